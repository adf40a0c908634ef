// Owning handles: an open file closes when its holder goes, the checked
// close writes out and releases the object exactly once even when the write
// or the close fails (a second release is an ASan report), and name lists
// are freed when replaced or dropped.
#include <cerrno>
#include <cstring>

#include "vof/handle.h"
#include "vof/target.h"
#include "vof/tests/core_fixtures.h"

using vof_test::temp_file;

namespace {

// What a counting vector saw.
int writes = 0;
int closes = 0;
bool write_fails = false;
vof *failed_input = nullptr;  // when set, the write fails reading it

bool counted_write(vof *) {
  ++writes;
  if (!write_fails) return true;
  if (failed_input != nullptr)
    vof_set_input_error(failed_input, vof_error_file_truncated);
  else
    vof_set_error(vof_error_invalid_operation);
  return false;
}

bool counted_close(vof *file) {
  ++closes;
  return binary_vec.op_close_cleanup(file);
}

class FileHandle : public testing::Test {
 protected:
  void SetUp() override {
    writes = closes = 0;
    write_fails = false;
    failed_input = nullptr;
    counting_ = vof_test::toy_vector("counting");
    counting_.op_write_out[vof_object] = counted_write;
    counting_.op_close_cleanup = counted_close;
  }
  // An output of the binary format, counted from here on.
  vof_file_ptr open_output() {
    vof_file_ptr file(vof_openw(out_.path(), "binary"));
    EXPECT_NE(file, nullptr);
    if (file == nullptr) return file;
    EXPECT_TRUE(vof_assign_format(file.get(), vof_object));
    file->vector = &counting_;
    return file;
  }

  vof_format_vector counting_;
  temp_file out_;
};

TEST_F(FileHandle, ClosesWithoutWritingOnScopeExit) {
  {
    vof_file_ptr file = open_output();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(closes, 0);
  }
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(closes, 1);
}

TEST_F(FileHandle, CheckedCloseWritesThenCloses) {
  vof_file_ptr file = open_output();
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(vof_close_checked(std::move(file)));
  EXPECT_EQ(file, nullptr);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(closes, 1);
}

// The library's own close leaves the object open after a failed write; the
// handle's close releases it once and keeps the write's error.
TEST_F(FileHandle, CheckedCloseReleasesOnceAfterFailedWrite) {
  write_fails = true;
  vof_file_ptr file = open_output();
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(vof_close_checked(std::move(file)));
  EXPECT_EQ(file, nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(closes, 1);
}

// An error met reading an input while writing (an archive member, say)
// names the input; the close must not lose it.
TEST_F(FileHandle, CheckedCloseKeepsAnInputError) {
  temp_file in("bytes", "member");
  vof_file_ptr input(vof_open_for_reading(in.path(), "binary"));
  ASSERT_NE(input, nullptr);
  write_fails = true;
  failed_input = input.get();
  vof_file_ptr file = open_output();
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(vof_close_checked(std::move(file)));
  EXPECT_EQ(vof_last_error(), vof_error_on_input);
  EXPECT_EQ(vof_error_text(vof_last_error()),
            "error reading " + std::string(in.path()) + ": file truncated");
  EXPECT_EQ(closes, 1);
}

// A close that fails has released the object already: the checked close
// reports it and releases nothing more.
TEST_F(FileHandle, CheckedCloseReportsFailedClose) {
  struct source {
    static void *open(vof *, void *arg) { return arg; }
    static int64_t read(vof *, void *, void *, int64_t, int64_t) { return 0; }
    static int close(vof *, void *handle) {
      ++*static_cast<int *>(handle);
      errno = EIO;
      return -1;
    }
  };
  int stream_closes = 0;
  vof_file_ptr file(vof_open_with_callbacks("stream", "binary", source::open, &stream_closes,
                                            source::read, source::close, nullptr));
  ASSERT_NE(file, nullptr);
  file->vector = &counting_;
  EXPECT_FALSE(vof_close_checked(std::move(file)));
  EXPECT_EQ(vof_last_error(), vof_error_system_call);
  EXPECT_STREQ(vof_error_text(vof_last_error()), std::strerror(EIO));
  EXPECT_EQ(stream_closes, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(writes, 0);
}

TEST_F(FileHandle, UnwrittenCloseSkipsTheWrite) {
  vof_file_ptr file = open_output();
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(vof_close_unwritten(std::move(file)));
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(closes, 1);
}

// A list handed out into a slot already holding one frees the first (a
// leak would fail the run under the leak checker).
TEST(NameList, SlotReleasesWhatItHeld) {
  vof_name_list names(vof_target_name_list());
  ASSERT_NE(names.get(), nullptr);
  bool has_binary = false;
  for (const char **p = names.get(); *p != nullptr; ++p)
    has_binary = has_binary || std::strcmp(*p, "binary") == 0;
  EXPECT_TRUE(has_binary);
  *names.out() = vof_arch_name_list();
  EXPECT_NE(names.get(), nullptr);
  vof_name_list moved = std::move(names);
  EXPECT_EQ(names.get(), nullptr);
  EXPECT_NE(moved.get(), nullptr);
}

}  // namespace
