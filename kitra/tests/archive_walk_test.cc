// Tests of the tools' archive walk over archives written here byte by byte:
// members come out in order, the end of the list is not a failure, and a
// damaged member header stops the walk as a failure.
#include "kitra/common/archive_walk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "tests/support/vof_memory.h"

namespace {

// One member: the 60-byte header and the data, padded to an even length.
std::string member(const std::string &name, const std::string &data) {
  char header[61];
  std::snprintf(header, sizeof header, "%-16s%-12s%-6s%-6s%-8s%-10zu`\n", (name + "/").c_str(), "0",
                "0", "0", "644", data.size());
  std::string bytes(header, 60);
  bytes += data;
  if (data.size() % 2 != 0) bytes += '\n';
  return bytes;
}

class ArchiveWalk : public testing::Test {
 protected:
  void SetUp() override {
    vof_library_init();
    ASSERT_TRUE(vof_choose_default_target("sparc-unknown-rtems4.11"));
  }
  void TearDown() override {
    if (archive_ != nullptr) static_cast<void>(vof_close_file(archive_));
  }
  vof *open(const std::string &bytes) {
    archive_ = testsupport::open_bytes(bytes, nullptr, "lib.a");
    EXPECT_NE(archive_, nullptr);
    EXPECT_TRUE(vof_identify_format(archive_, vof_archive, nullptr));
    return archive_;
  }
  // The member names the walk hands out.
  std::vector<std::string> names(archive_walk &walk) {
    std::vector<std::string> seen;
    while (vof *m = walk.next()) seen.emplace_back(m->file_name);
    return seen;
  }
  std::string object_ = testsupport::make_call_object().as_string();
  vof *archive_ = nullptr;
};

TEST_F(ArchiveWalk, MembersInOrderThenTheEnd) {
  vof *archive = open("!<arch>\n" + member("one.o", object_) + member("two.o", object_ + "x"));
  archive_walk walk(archive, true);
  EXPECT_EQ(names(walk), (std::vector<std::string>{"one.o", "two.o"}));
  EXPECT_FALSE(walk.failed());
  EXPECT_FALSE(walk.repeated());
  EXPECT_EQ(walk.next(), nullptr) << "the walk stays at its end";
}

TEST_F(ArchiveWalk, AnEmptyArchiveEndsAtOnce) {
  archive_walk walk(open("!<arch>\n"), false);
  EXPECT_EQ(walk.next(), nullptr);
  EXPECT_FALSE(walk.failed());
}

TEST_F(ArchiveWalk, ADamagedHeaderIsAFailure) {
  std::string second = member("two.o", object_);
  second[58] = 'X';  // the header's end mark
  archive_walk walk(open("!<arch>\n" + member("one.o", object_) + second), true);
  EXPECT_EQ(names(walk), (std::vector<std::string>{"one.o"}));
  EXPECT_TRUE(walk.failed());
  EXPECT_NE(vof_last_error(), vof_error_no_more_archived_files);
}

}  // namespace
