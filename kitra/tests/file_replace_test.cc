// Tests of file replacement: rename where the destination allows it (mode
// and set-id bits restored), copying through symbolic and hard links, and
// failures that must not lose the only whole copy of the new contents.
#include "libmoru/written_file.h"
#include "kitra/common/file_replace.h"

#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "libtools/tool_base.h"

namespace {

class FileReplace : public testing::Test {
 protected:
  void SetUp() override {
    program_name = "replace-test";
    const char *tmp = std::getenv("TMPDIR");
    dir_ = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/replaceXXXXXX";
    ASSERT_NE(mkdtemp(dir_.data()), nullptr);
  }
  void TearDown() override {
    nftw(
        dir_.c_str(),
        [](const char *p, const struct stat *, int, struct FTW *) { return std::remove(p); }, 16,
        FTW_DEPTH | FTW_PHYS);
  }

  std::string path(const std::string &name) const { return dir_ + "/" + name; }
  std::string write(const std::string &name, const std::string &text, mode_t mode = 0644) const {
    std::string p = path(name);
    std::ofstream(p, std::ios::binary) << text;
    chmod(p.c_str(), mode);
    return p;
  }
  static std::string read(const std::string &p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  static bool exists(const std::string &p) {
    struct stat st;
    return lstat(p.c_str(), &st) == 0;
  }
  static mode_t mode_of(const std::string &p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }

  std::string dir_;
};

TEST_F(FileReplace, RenamesIntoNewDestination) {
  std::string temp = write("st1", "new");
  std::string dest = path("out");
  EXPECT_EQ(replace_output_file(temp.c_str(), dest.c_str(), false), 0);
  EXPECT_EQ(read(dest), "new");
  EXPECT_FALSE(exists(temp));
}

TEST_F(FileReplace, RenameRestoresModeOfReplacedFile) {
  std::string temp = write("st1", "new", 0600);
  std::string dest = write("out", "old", 0640);
  EXPECT_EQ(replace_output_file(temp.c_str(), dest.c_str(), false), 0);
  EXPECT_EQ(read(dest), "new");
  EXPECT_EQ(mode_of(dest), 0640u);
}

// The owner is restored (it is the running user), so the set-user-id bit
// comes back as well.
TEST_F(FileReplace, RenameRestoresSetIdWithOwner) {
  std::string temp = write("st1", "new", 0600);
  std::string dest = write("out", "old", 0755);
  ASSERT_EQ(chmod(dest.c_str(), 04755), 0);
  EXPECT_EQ(replace_output_file(temp.c_str(), dest.c_str(), false), 0);
  EXPECT_EQ(mode_of(dest), 04755u);
}

TEST_F(FileReplace, SymbolicLinkStaysALink) {
  std::string target = write("target", "old");
  std::string link = path("link");
  ASSERT_EQ(symlink("target", link.c_str()), 0);
  std::string temp = write("st1", "new contents");
  EXPECT_EQ(replace_output_file(temp.c_str(), link.c_str(), false), 0);
  struct stat st;
  ASSERT_EQ(lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(read(target), "new contents");
  EXPECT_FALSE(exists(temp));
}

TEST_F(FileReplace, HardLinksBothSeeNewContents) {
  std::string first = write("first", "old old old");
  std::string second = path("second");
  ASSERT_EQ(link(first.c_str(), second.c_str()), 0);
  std::string temp = write("st1", "new");
  EXPECT_EQ(replace_output_file(temp.c_str(), first.c_str(), false), 0);
  EXPECT_EQ(read(first), "new");
  EXPECT_EQ(read(second), "new");
}

// Without the owner's write bit the destination is copied into: who may
// write it gets the new contents and the mode stays; who may not gets the
// message and the old contents.
TEST_F(FileReplace, ReadOnlyDestinationIsCopiedInto) {
  std::string dest = write("out", "old", 0444);
  std::string temp = write("st1", "new");
  bool may_write = access(dest.c_str(), W_OK) == 0;
  testing::internal::CaptureStderr();
  int result = replace_output_file(temp.c_str(), dest.c_str(), false);
  std::string messages = testing::internal::GetCapturedStderr();
  if (may_write) {
    EXPECT_EQ(result, 0);
    EXPECT_EQ(read(dest), "new");
    EXPECT_EQ(messages, "");
  } else {
    EXPECT_NE(result, 0);
    EXPECT_EQ(read(dest), "old");
    EXPECT_EQ(messages,
              "replace-test: unable to copy file '" + dest + "'; reason: Permission denied\n");
  }
  EXPECT_EQ(mode_of(dest), 0444u);
  EXPECT_FALSE(exists(temp));
}

// A destination that fills up while it is copied into is partly
// overwritten: the temporary is then the only whole copy and stays.
TEST_F(FileReplace, FullDeviceKeepsTheTemporary) {
  if (!exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::string dest = path("out");
  ASSERT_EQ(symlink("/dev/full", dest.c_str()), 0);
  std::string temp = write("st1", std::string(20000, 'x'));
  testing::internal::CaptureStderr();
  int result = replace_output_file(temp.c_str(), dest.c_str(), false);
  std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_NE(result, 0);
  EXPECT_EQ(read(temp), std::string(20000, 'x'));
  EXPECT_EQ(messages, "replace-test: unable to copy file '" + dest +
                          "'; reason: No space left on device\n"
                          "replace-test: '" +
                          dest +
                          "' may be incomplete; its new contents are "
                          "kept in '" +
                          temp + "'\n");
}

// A copy that fails before the destination is opened changes nothing of
// it, so the temporary goes.
TEST_F(FileReplace, CopyThatCannotOpenRemovesTheTemporary) {
  std::string dest = path("dangling");
  ASSERT_EQ(symlink("no-such-dir/file", dest.c_str()), 0);
  std::string temp = write("st1", "new");
  testing::internal::CaptureStderr();
  EXPECT_NE(replace_output_file(temp.c_str(), dest.c_str(), false), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "replace-test: unable to copy file '" + dest +
                                                        "'; reason: No such file or directory\n");
  EXPECT_FALSE(exists(temp));
}

TEST_F(FileReplace, FailedRenameRemovesTheTemporary) {
  std::string temp = write("st1", "new");
  std::string dest = path("no-such-dir/out");
  testing::internal::CaptureStderr();
  EXPECT_NE(replace_output_file(temp.c_str(), dest.c_str(), false), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "replace-test: unable to rename '" + dest + "'; reason: No such file or directory\n");
  EXPECT_FALSE(exists(temp));
}

TEST_F(FileReplace, CopyDatesWhenAsked) {
  std::string target = write("target", "old");
  struct stat wanted {};
  wanted.st_atime = 1000;
  wanted.st_mtime = 2000;
  copy_file_times(target.c_str(), &wanted);
  struct stat st;
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_atime, 1000);
  EXPECT_EQ(st.st_mtime, 2000);
}

TEST_F(FileReplace, CopyDatesReportsFailure) {
  std::string missing = path("missing");
  struct stat wanted {};
  testing::internal::CaptureStderr();
  copy_file_times(missing.c_str(), &wanted);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "replace-test: " + missing + ": cannot set time: No such file or directory\n");
}

TEST_F(FileReplace, CopyBytesAcrossBlocksKeepsDestinationMode) {
  std::string contents;
  for (int i = 0; i < 3000; ++i) contents += "block" + std::to_string(i);
  std::string source = write("source", contents);
  std::string dest = write("dest", "old", 0600);
  EXPECT_EQ(copy_file_bytes(source.c_str(), dest.c_str()), 0);
  EXPECT_EQ(read(dest), contents);
  EXPECT_EQ(mode_of(dest), 0600u);
}

TEST_F(FileReplace, CopyBytesFromMissingSourceKeepsErrno) {
  std::string dest = write("dest", "old");
  std::string missing = path("missing");
  errno = 0;
  EXPECT_EQ(copy_file_bytes(missing.c_str(), dest.c_str()), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(read(dest), "old");
}

// An output is told from the inputs by what it is, not by its name: a hard
// or symbolic link to an input is that input; a file not yet made, or one
// that is no ordinary file, is none.
TEST_F(FileReplace, OutputSameAsInputThroughLinks) {
  std::string a = write("a", "A");
  std::string b = write("b", "B");
  std::string hard = path("hard");
  std::string soft = path("soft");
  ASSERT_EQ(link(a.c_str(), hard.c_str()), 0);
  ASSERT_EQ(symlink(a.c_str(), soft.c_str()), 0);
  std::vector<const char *> inputs{b.c_str(), a.c_str()};
  EXPECT_EQ(output_clashes_with(a.c_str(), inputs), a.c_str());
  EXPECT_EQ(output_clashes_with(hard.c_str(), inputs), a.c_str());
  EXPECT_EQ(output_clashes_with(soft.c_str(), inputs), a.c_str());
  EXPECT_EQ(output_clashes_with(b.c_str(), std::vector<const char *>{a.c_str()}), nullptr);
  EXPECT_EQ(output_clashes_with(path("new").c_str(), inputs), nullptr);
  EXPECT_EQ(output_clashes_with("/dev/null", std::vector<const char *>{"/dev/null"}), nullptr);
}

}  // namespace
