// The open-file object: ids, opening by name and descriptor, closing with
// write-out and executable permissions, arena allocation, in-memory files and
// the checked read of a file range.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "vof/target.h"
#include "vof/tests/core_fixtures.h"

using vof_test::temp_file;

namespace {

TEST(OpenFile, IdsCountUpAndReservedIdsDown) {
  vof *a = _vof_new_file_object();
  vof *b = _vof_new_file_object();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(b->id, a->id + 1);
  // Asks for the next two objects to take reserved ids, which count down from the top of the
  // 32-bit range. Once both are used up, ordinary numbering goes on where it stopped, so c follows
  // b directly.
  vof_use_reserved_id = 2;
  vof *r1 = _vof_new_file_object();
  vof *r2 = _vof_new_file_object();
  vof *c = _vof_new_file_object();
  EXPECT_EQ(r1->id, 0xFFFFFFFFu);
  EXPECT_EQ(r2->id, 0xFFFFFFFEu);
  EXPECT_EQ(c->id, b->id + 1);
  for (vof *f : {a, b, r1, r2, c}) _vof_delete_file_object(f);
}

TEST(OpenFile, MissingFileIsSystemCallError) {
  vof_set_error(vof_error_none);
  EXPECT_EQ(vof_open_for_reading("/nonexistent/dir/file.o", nullptr), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_system_call);
  // The library must not disturb errno while it cleans up after the failed open, because the text
  // of a system call error is made from it.
  EXPECT_EQ(errno, ENOENT);
}

TEST(OpenFile, UnknownTargetClosesGivenDescriptor) {
  temp_file f("x");
  int fd = open(f.path(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // The descriptor passes to the library even when the open fails, so the caller must not close it
  // again. The fcntl call below fails because the descriptor is already closed.
  EXPECT_EQ(vof_fdopenr(f.path(), "no-such-target", fd), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_invalid_target);
  EXPECT_EQ(fcntl(fd, F_GETFD), -1);
}

// A write-only descriptor is also treated as open for both directions; only O_RDONLY gives a pure
// reader.
TEST(OpenFile, DescriptorAccessModeChoosesDirection) {
  temp_file f("abc");
  struct mode_case {
    int flags;
    unsigned direction;
  } cases[] = {{O_RDONLY, read_direction}, {O_WRONLY, both_direction}, {O_RDWR, both_direction}};
  for (const mode_case &c : cases) {
    int fd = open(f.path(), c.flags);
    ASSERT_GE(fd, 0);
    vof *file = vof_fdopenr(f.path(), "binary", fd);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->direction, c.direction);
    // A file opened from the caller's descriptor stays outside the descriptor cache.
    EXPECT_FALSE(file->cache_managed);
    EXPECT_TRUE(file->opened_before);
    EXPECT_TRUE(vof_close_without_writing(file));
  }
}

TEST(OpenFile, StreamIsNotClosedOnFailure) {
  temp_file f("abc");
  FILE *stream = fopen(f.path(), "r");
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(vof_open_stream(f.path(), "nope", stream), nullptr);
  // Unlike a descriptor, a stream stays with the caller when the open fails. Reading the first
  // byte shows that it is still open and has not been moved.
  EXPECT_EQ(fgetc(stream), 'a');
  fclose(stream);
}

// The parameter is a umask and the permission bits expected after the close.
class ExecutableMode : public testing::TestWithParam<std::tuple<mode_t, mode_t>> {};

TEST_P(ExecutableMode, ClosingAddsExecuteBitsTheUmaskAllows) {
  auto [mask, expected] = GetParam();
  temp_file f;
  // The umask belongs to the whole process, so it is changed just around the library calls and put
  // back before anything else creates a file.
  mode_t old = umask(mask);
  vof *file = vof_openw(f.path(), "binary");
  umask(old);
  ASSERT_NE(file, nullptr);
  // Fixes the starting mode at 0644 whatever the open left, so that any execute bit seen later was
  // added by the close.
  chmod(f.path(), 0644);
  ASSERT_TRUE(vof_assign_format(file, vof_object));
  file->flags |= EXEC_P;
  old = umask(mask);
  EXPECT_TRUE(vof_close_file(file));
  umask(old);
  struct stat st;
  ASSERT_EQ(stat(f.path(), &st), 0);
  // The close adds 0111 less the bits in the umask. With 022 all three execute bits pass and 0644
  // becomes 0755; with 077 only the owner's passes, giving 0744.
  EXPECT_EQ(st.st_mode & 0777, expected);
}

INSTANTIATE_TEST_SUITE_P(Umasks, ExecutableMode,
                         testing::Values(std::make_tuple(mode_t{022}, mode_t{0755}),
                                         std::make_tuple(mode_t{077}, mode_t{0744})),
                         [](const testing::TestParamInfo<std::tuple<mode_t, mode_t>> &p) {
                           // The umask is printed in octal with three digits, as in "umask_022",
                           // which fits the buffer and uses only characters allowed in a test
                           // name.
                           char name[16];
                           std::snprintf(name, sizeof name, "umask_%03o",
                                         unsigned(std::get<0>(p.param)));
                           return std::string(name);
                         });

TEST(OpenFile, FileOpenedForUpdateIsNeverMadeExecutable) {
  temp_file f("data");
  chmod(f.path(), 0644);
  vof *file = vof_open_mode(f.path(), "binary", "r+", -1);
  ASSERT_NE(file, nullptr);
  // The flag that makes a new output executable has no effect on a file that existed before and
  // was opened with "r+".
  file->flags |= EXEC_P;
  EXPECT_TRUE(vof_close_without_writing(file));
  struct stat st;
  ASSERT_EQ(stat(f.path(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(OpenFile, FailedWriteOutKeepsObjectOpen) {
  vof_format_vector failing = vof_test::toy_vector("failing");
  failing.op_write_out[vof_object] = _vof_invalid_operation;
  temp_file f;
  vof *file = vof_openw(f.path(), "binary");
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(vof_assign_format(file, vof_object));
  // Swapped in after the format is assigned, so that only the write-out meets the failing entry.
  // The vector is a local and has to outlive its use by the file.
  file->vector = &failing;
  EXPECT_FALSE(vof_close_file(file));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  // The failed close left the file with the caller. With a working vector back in place the same
  // object can be closed again, this time releasing it.
  file->vector = &binary_vec;
  EXPECT_TRUE(vof_close_file(file));
}

TEST(OpenFile, FailedCleanupStillReleasesObject) {
  vof_format_vector failing = vof_test::toy_vector("failing");
  failing.op_close_cleanup = [](vof *) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  };
  temp_file f;
  vof *file = vof_openw(f.path(), "binary");
  ASSERT_NE(file, nullptr);
  // Counted while the file is open, so a proper release must bring the number down by exactly one.
  int open_with_file = _vof_cache_open_count();
  file->vector = &failing;
  vof_set_error(vof_error_none);
  // In contrast to a failed write-out, a failed cleanup still releases the object, so the pointer
  // must not be used or closed again after this false result.
  EXPECT_FALSE(vof_close_without_writing(file));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  // Its descriptor is closed and the object freed (the leak checker sees the rest).
  EXPECT_EQ(_vof_cache_open_count(), open_with_file - 1);
}

TEST(Arena, SizesAndOverflow) {
  vof *file = _vof_new_file_object();
  ASSERT_NE(file, nullptr);
  void *a = vof_arena_alloc(file, 0);
  void *b = vof_arena_alloc(file, 0);
  EXPECT_NE(a, nullptr);
  EXPECT_NE(a, b);
  // A request for zero bytes still takes up 8, so each call returns a distinct address.
  EXPECT_EQ(static_cast<char *>(b) - static_cast<char *>(a), 8);
  vof_set_error(vof_error_none);
  EXPECT_EQ(vof_arena_alloc(file, 1ull << 63), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_no_memory);
  vof_set_error(vof_error_none);
  // The product is 2 to the 66th, which wraps to 0 in 64 bits. Without an overflow check this
  // would pass as an empty allocation and return a block far too small for the array.
  EXPECT_EQ(vof_arena_zalloc_array(file, 1ull << 33, 1ull << 33), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_no_memory);
  auto *z = static_cast<uint8_t *>(vof_arena_zalloc_array(file, 10, 10));
  ASSERT_NE(z, nullptr);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(z[i], 0);
  // Releasing back to a block lets the next allocation reuse its place.
  vof_arena_release(file, z);
  EXPECT_EQ(vof_arena_alloc(file, 16), z);
  _vof_delete_file_object(file);
}

TEST(InMemory, WriteThenReadBack) {
  // Without a template the new file takes the default vector and is already an object, so no
  // format has to be assigned before writing.
  vof *file = vof_create_empty("mem", nullptr);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->format, vof_object);
  EXPECT_EQ(file->vector, &sparc_elf32_vec);
  ASSERT_TRUE(vof_make_memory_writable(file));
  // Making a file writable in memory works once. A second call is refused, and the bytes written
  // below go to the stream made by the first.
  EXPECT_FALSE(vof_make_memory_writable(file));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_EQ(vof_write_bytes("0123456789", 10, file), 10);
  auto *m = static_cast<vof_memory_stream *>(file->stream);
  EXPECT_EQ(m->size, 10u);
  // The buffer is larger than the 10 bytes written, and the spare room up to 128 must be zero
  // because a later seek can make it part of the file.
  for (int i = 10; i < 128; ++i) EXPECT_EQ(m->data[i], 0);
  // Seeking past the end of a writable memory file extends it at once, without a write: the size
  // goes from 10 to 300.
  ASSERT_EQ(vof_set_file_position(file, 300, SEEK_SET), 0);
  EXPECT_EQ(m->size, 300u);
  EXPECT_EQ(vof_file_position(file), 300);
  EXPECT_TRUE(vof_close_without_writing(file));
}

// A long run written in small pieces, as the ELF layout writes the zeros of
// a segment's gap: growing the buffer a little at a time copied it on every
// piece, so 64 MiB in 4 KiB writes took hours under the sanitizers.
TEST(InMemory, SmallWritesGrowInLinearTime) {
  vof *file = vof_create_empty("mem", nullptr);
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(vof_make_memory_writable(file));
  static const char piece[4096] = {};
  // 64 MiB is 16384 pieces of 4096 bytes. Growth has to be in proportion to the size already held
  // to keep the total copying linear.
  constexpr int64_t total = int64_t(64) << 20;
  for (int64_t done = 0; done < total; done += sizeof piece)
    ASSERT_EQ(vof_write_bytes(piece, sizeof piece, file), int64_t(sizeof piece));
  // One byte past the round total, so that a last growth step is checked too: the old bytes stay
  // in place and the new one lands at index total.
  EXPECT_EQ(vof_write_bytes("x", 1, file), 1);
  auto *m = static_cast<vof_memory_stream *>(file->stream);
  ASSERT_EQ(m->size, vof_size_type(total) + 1);
  EXPECT_EQ(m->data[total - 1], 0);
  EXPECT_EQ(m->data[total], 'x');
  // Room past the end that a seek takes in is cleared.
  ASSERT_EQ(vof_set_file_position(file, total + 100, SEEK_SET), 0);
  EXPECT_EQ(m->data[total + 99], 0);
  EXPECT_TRUE(vof_close_without_writing(file));
}

TEST(InMemory, ReopenNeedsAnInMemoryOutput) {
  temp_file f("abc");
  vof *file = vof_open_for_reading(f.path(), "binary");
  ASSERT_NE(file, nullptr);
  // A file on disk has no memory buffer to turn round. The refusal leaves it open and usable, so
  // it is closed in the usual way.
  EXPECT_FALSE(vof_reopen_memory_readable(file));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_TRUE(vof_close_without_writing(file));
}

// The returned size lets a caller compare the section record it was compiled with against the
// library's.
TEST(LibraryInit, ReportsSectionRecordSize) { EXPECT_EQ(vof_library_init(), sizeof(vof_section)); }

}  // namespace

namespace {

TEST(InMemory, ReopenedOutputReadsItsBytes) {
  vof *templ = vof_test::new_object(&binary_vec);
  vof *file = vof_create_empty("image", templ);
  // The template is needed only while the new file is being made, so it can go before the file
  // does.
  _vof_delete_file_object(templ);
  ASSERT_TRUE(vof_make_memory_writable(file));
  vof_section *s = vof_new_section_with_flags(file, ".data", HAS_CONTENTS | ALLOC | LOAD);
  // The size comes before the contents, since the bytes written must fit inside the section.
  ASSERT_TRUE(vof_set_section_size(s, 5));
  ASSERT_TRUE(vof_set_section_contents(file, s, "bytes", 0, 5));
  // Reopening runs a format search over the bytes, and anything it prints is dropped.
  testing::internal::CaptureStderr();
  ASSERT_TRUE(vof_reopen_memory_readable(file));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(file->direction, read_direction);
  EXPECT_TRUE(file->flags & IN_MEMORY);
  EXPECT_TRUE(file->vector_defaulted);
  EXPECT_EQ(file->format, vof_unknown);  // no vector of the search takes raw bytes
  // The search has read from the file and moved its position, so reading starts over from the
  // beginning.
  ASSERT_EQ(vof_set_file_position(file, 0, SEEK_SET), 0);
  // One byte more than is read, which keeps the text terminated for the string comparison.
  char buffer[6] = {};
  EXPECT_EQ(vof_read_bytes(buffer, 5, file), 5);
  EXPECT_STREQ(buffer, "bytes");
  EXPECT_TRUE(vof_close_without_writing(file));
}

}  // namespace

namespace {

// A file of 100 bytes, byte i holding i.
std::string hundred_bytes() {
  std::string bytes(100, 0);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i);
  return bytes;
}

struct range_case {
  std::string name;
  file_ptr offset;
  vof_size_type size;
  bool ok;
};

class ReadRange : public testing::TestWithParam<range_case> {};

TEST_P(ReadRange, InsideTheFileOrRefused) {
  const range_case &c = GetParam();
  temp_file f(hundred_bytes());
  vof *file = vof_open_for_reading(f.path(), "binary");
  ASSERT_NE(file, nullptr);
  // Filled beforehand so that the check for an empty vector after a refusal shows that old
  // contents are cleared.
  std::vector<uint8_t> out{1, 2, 3};
  vof_set_error(vof_error_none);
  bool ok = _vof_read_range(file, c.offset, c.size, out);
  EXPECT_EQ(ok, c.ok);
  if (ok) {
    ASSERT_EQ(out.size(), c.size);
    if (c.size != 0) {
      // Each byte holds its own offset, so the first byte read tells where the read began: the
      // range at 10 must start with 10.
      EXPECT_EQ(out[0], uint8_t(c.offset));
    }
  } else {
    // Refused before allocating: a size the file cannot hold is never tried.
    EXPECT_EQ(vof_last_error(), vof_error_file_truncated);
    EXPECT_TRUE(out.empty());
  }
  // Into memory the caller holds: the same verdict, and nothing written
  // when the range is refused (the buffer is only as large as the file).
  std::vector<uint8_t> held(100, 0xee);
  vof_set_error(vof_error_none);
  bool held_ok = _vof_read_range_to(file, c.offset, c.size, held.data());
  EXPECT_EQ(held_ok, c.ok);
  if (held_ok && c.size != 0) {
    EXPECT_EQ(held[0], uint8_t(c.offset));
    EXPECT_EQ(held[c.size - 1], uint8_t(c.offset + int64_t(c.size) - 1));
  }
  if (held_ok && c.size < held.size()) {
    // The byte just after the range keeps its filler, which shows that no more than the requested
    // size was stored. The whole-file case has no such byte and is skipped.
    EXPECT_EQ(held[c.size], 0xee);
  }
  if (!held_ok) {
    EXPECT_EQ(vof_last_error(), vof_error_file_truncated);
    EXPECT_EQ(held, std::vector<uint8_t>(100, 0xee));
  }
  EXPECT_TRUE(vof_close_without_writing(file));
}

// The wrapping size is 2 to the 64th less 4. Added to offset 8 it wraps round to 4, which looks
// like an end inside the file, so the bound cannot be checked by a plain sum. An empty range is
// accepted at offset 100, the very end, but not at 101.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadRange,
    testing::Values(range_case{"whole file", 0, 100, true}, range_case{"tail", 10, 90, true},
                    range_case{"empty at end", 100, 0, true},
                    range_case{"one past the end", 10, 91, false},
                    range_case{"offset past the end", 101, 0, false},
                    range_case{"negative offset", -1, 4, false},
                    range_case{"a terabyte", 0, vof_size_type(1) << 40, false},
                    range_case{"wrapping size", 8, ~vof_size_type(0) - 3, false}),
    testsupport::param_names(&range_case::name));

// The archive code's member record starts with the header and data size.
struct member_head {
  const char *header;
  uint64_t data_size;
};

TEST(ReadRangeMember, TheMemberBoundsTheRange) {
  temp_file f(hundred_bytes());
  vof *archive = vof_open_for_reading(f.path(), "binary");
  ASSERT_NE(archive, nullptr);
  vof *member = _vof_new_member_object(archive);
  ASSERT_NE(member, nullptr);
  // Offsets given for a member count from its origin, so offset 5 is byte 45 of the archive and 15
  // bytes from there end with byte 59.
  member->origin = 40;
  // Zeroed, so the header pointer is null and only the data size is set. The record is handed to
  // the member and not freed by the test.
  auto *record = static_cast<member_head *>(calloc(1, sizeof(member_head)));
  record->data_size = 20;
  member->member_record = record;
  std::vector<uint8_t> out;
  ASSERT_TRUE(_vof_read_range(member, 5, 15, out));
  EXPECT_EQ(out.front(), 45);
  EXPECT_EQ(out.back(), 59);
  // Bytes of the archive after the member are not the member's.
  vof_set_error(vof_error_none);
  // 5 plus 16 is 21, one more than the member's 20 bytes, although the archive itself goes on to
  // 100.
  EXPECT_FALSE(_vof_read_range(member, 5, 16, out));
  EXPECT_EQ(vof_last_error(), vof_error_file_truncated);
  uint8_t held[16] = {};
  ASSERT_TRUE(_vof_read_range_to(member, 5, 15, held));
  EXPECT_EQ(held[0], 45);
  EXPECT_EQ(held[14], 59);
  vof_set_error(vof_error_none);
  EXPECT_FALSE(_vof_read_range_to(member, 5, 16, held));
  EXPECT_EQ(vof_last_error(), vof_error_file_truncated);
  // The member reads through its archive, so it is deleted first.
  _vof_delete_file_object(member);
  EXPECT_TRUE(vof_close_without_writing(archive));
}

// A stream whose size is unknown (no stat) is read a step at a time, so a
// size it does not hold ends in "file truncated", not in a huge buffer.
TEST(ReadRangeUnknownSize, GrowsOnlyAsBytesArrive) {
  struct source {
    static void *open(vof *, void *arg) { return arg; }
    static int64_t read(vof *, void *handle, void *buffer, int64_t count, int64_t offset) {
      auto *bytes = static_cast<std::string *>(handle);
      if (offset < 0 || uint64_t(offset) >= bytes->size()) return 0;
      // Returns fewer bytes than asked for near the end, and 0 at the end, which is how the reader
      // learns that the stream has run out.
      int64_t n = std::min<int64_t>(count, int64_t(bytes->size()) - offset);
      std::memcpy(buffer, bytes->data() + offset, size_t(n));
      return n;
    }
    static int close(vof *, void *) { return 0; }
  };
  std::string bytes = hundred_bytes();
  // The last argument is the stat callback. With none given the effective size is 0, which here
  // means unknown and not empty. The string serves as the stream's handle and must outlive the
  // file.
  vof *file = vof_open_with_callbacks("stream", "binary", source::open, &bytes, source::read,
                                      source::close, nullptr);
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(vof_effective_file_size(file), 0u);
  std::vector<uint8_t> out;
  // Ends exactly at the last byte, so it succeeds although the size is not known in advance.
  ASSERT_TRUE(_vof_read_range(file, 90, 10, out));
  EXPECT_EQ(out[9], 99);
  vof_set_error(vof_error_none);
  EXPECT_FALSE(_vof_read_range(file, 0, vof_size_type(1) << 40, out));
  EXPECT_EQ(vof_last_error(), vof_error_file_truncated);
  EXPECT_TRUE(out.empty());
  // Memory held ahead is never sized from a range no file size bounds.
  uint8_t held[10] = {};
  vof_set_error(vof_error_none);
  // The same range was read into a vector above. Here it is refused, as there is no file size to
  // check the caller's fixed memory against.
  EXPECT_FALSE(_vof_read_range_to(file, 90, 10, held));
  EXPECT_EQ(vof_last_error(), vof_error_file_truncated);
  EXPECT_TRUE(vof_close_without_writing(file));
}

// A close that fails is a failed system call, with the call's own error:
// a caller reporting it must not print "no error".
TEST(OpenFile, FailedCloseIsReportedAsSystemCall) {
  struct source {
    static void *open(vof *, void *arg) { return arg; }
    static int64_t read(vof *, void *, void *, int64_t, int64_t) { return 0; }
    static int close(vof *, void *) {
      errno = EFBIG;
      return -1;
    }
  };
  // Its address is passed through as the stream's handle; the callbacks never look at the value.
  int handle = 0;
  vof *file = vof_open_with_callbacks("stream", "binary", source::open, &handle, source::read,
                                      source::close, nullptr);
  ASSERT_NE(file, nullptr);
  // Cleared first, so that the error found afterwards can only come from the close.
  vof_set_error(vof_error_none);
  EXPECT_FALSE(vof_close_without_writing(file));
  EXPECT_EQ(vof_last_error(), vof_error_system_call);
  // The errno set by the callback has to survive the rest of the close, since the text is made
  // from it when asked for.
  EXPECT_STREQ(vof_error_text(vof_last_error()), std::strerror(EFBIG));
}

}  // namespace
