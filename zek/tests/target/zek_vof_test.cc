// Shared object-file handles for "target:" names: read through the
// target's file I/O in as many transfers as the target needs, its errors
// as system-call errors, never shared; the host path when the target's
// files are the host's; and archive members that keep their archive.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "tests/support/scratch_dir.h"
#include "vof/vof.h"
#include "zek/symtab/symtab_hooks.h"
#include "zek/symtab/zek_vof.h"
#include "zek/target/target_fileio.h"
#include "zek/target/target_vof_io.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/test_target.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/errors.h"

namespace zektest {
namespace {

constexpr int FILEIO_ENOENT = 2;
constexpr int FILEIO_EIO = 5;

// A target with files of its own, read at most `chunk` bytes a transfer.
class file_target : public test_layer {
 public:
  bool filesystem_is_local() override { return local; }
  int open_file(inferior *, const char *filename, int flags, int mode, bool warn_if_slow,
                int *target_errno) override {
    opened.push_back(std::string(filename) + " " + std::to_string(flags) + " " +
                     std::to_string(mode) + (warn_if_slow ? " slow" : ""));
    auto it = files.find(filename);
    if (it == files.end()) {
      *target_errno = open_errno;
      return -1;
    }
    open_fds[next_fd] = it->second;
    return next_fd++;
  }
  int pread_file(int fd, zek_byte *buf, int len, ULONGEST offset, int *target_errno) override {
    const std::string &bytes = open_fds.at(fd);
    if (offset >= fail_from) {
      *target_errno = FILEIO_EIO;
      return -1;
    }
    if (offset >= bytes.size()) return 0;
    size_t n = std::min<size_t>({static_cast<size_t>(len), chunk, bytes.size() - offset});
    std::memcpy(buf, bytes.data() + offset, n);
    return static_cast<int>(n) + (overclaim ? len : 0);
  }
  int fstat_file(int fd, struct stat *sb, int *) override {
    if (fstat_raises) raise_error("Remote connection closed");
    std::memset(sb, 0, sizeof *sb);
    sb->st_size = static_cast<off_t>(open_fds.at(fd).size());
    sb->st_mode = S_IFREG | 0644;
    return 0;
  }
  int close_file(int fd, int *) override {
    open_fds.erase(fd);
    ++closes;
    return 0;
  }

  bool local = false;
  bool fstat_raises = false;
  bool overclaim = false;
  std::map<std::string, std::string> files;
  std::map<int, std::string> open_fds;
  std::vector<std::string> opened;
  size_t chunk = 7;
  ULONGEST fail_from = ~ULONGEST(0);
  int open_errno = FILEIO_ENOENT;
  int next_fd = 3;
  int closes = 0;
};

std::string small_elf() {
  testsupport::ElfBuilder b(true, 2, 1);
  b.add_progbits(".text", 6, std::vector<uint8_t>(0x40, 0x91));
  return b.build().as_string();
}

// An archive of one member, without a symbol index.
std::string archive_of(const std::string &member) {
  char header[61];
  std::snprintf(header, sizeof header, "%-16s%-12s%-6s%-6s%-8s%-10zu`\n", "a.o/", "0", "0", "0",
                "644", member.size());
  std::string text = std::string("!<arch>\n") + header + member;
  if (text.size() % 2) text += '\n';
  return text;
}

class ZekVofTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    install_target_vof_io();
    target_.files["/lib/a.o"] = small_elf();
  }
  void TearDown() override {
    reset_fileio_handles();
    UiTest::TearDown();
  }
  file_target target_;
  scoped_top_target top_{&target_};
  kept_hooks<target_file_interface> saved_hooks_;
  testsupport::scratch_dir dir_{"zek-vof"};
};

TEST_F(ZekVofTest, TargetFilesAreReadThroughTheTargetInPieces) {
  zek_vof_ref_ptr handle(zek_vof_open("target:/lib/a.o", nullptr, -1));
  ASSERT_TRUE(handle);
  EXPECT_STREQ(vof_file_name(handle.get()), "target:/lib/a.o");
  ASSERT_TRUE(vof_test_format(handle.get(), vof_object));
  vof_section *text = vof_section_by_name(handle.get(), ".text");
  ASSERT_NE(text, nullptr);
  vof_size_type size = 0;
  const uint8_t *bytes = zek_vof_map_section(text, &size);
  ASSERT_EQ(size, 0x40u);
  EXPECT_EQ(bytes[0x3f], 0x91);
  // Opened read-only, without the prefix, with the slow-transfer warning.
  EXPECT_EQ(target_.opened, std::vector<std::string>{"/lib/a.o 0 0 slow"});
  // A second open is a handle of its own: the target's file may have changed.
  zek_vof_ref_ptr again(zek_vof_open("target:/lib/a.o", nullptr, -1));
  ASSERT_TRUE(again);
  EXPECT_NE(again.get(), handle.get());
  handle = zek_vof_ref_ptr();
  again = zek_vof_ref_ptr();
  EXPECT_EQ(target_.closes, 2);
  EXPECT_TRUE(target_.open_fds.empty());
}

TEST_F(ZekVofTest, TargetErrorsAreSystemCallErrors) {
  const struct {
    int fileio_errno;
    int host_errno;
  } opens[] = {{FILEIO_ENOENT, ENOENT}, {13, EACCES}, {91, ENAMETOOLONG}, {9999, -1}};
  for (const auto &c : opens) {
    target_.open_errno = c.fileio_errno;
    errno = 0;
    EXPECT_EQ(zek_vof_open("target:/nothing", nullptr, -1), nullptr) << c.fileio_errno;
    EXPECT_EQ(vof_last_error(), vof_error_system_call);
    EXPECT_EQ(errno, c.host_errno) << c.fileio_errno;
  }
  // A read that fails past the first bytes fails the format check, and the
  // descriptor is closed with the handle.
  target_.fail_from = 16;
  zek_vof_ref_ptr handle(zek_vof_open("target:/lib/a.o", nullptr, -1));
  ASSERT_TRUE(handle);
  errno = 0;
  EXPECT_FALSE(vof_test_format(handle.get(), vof_object));
  EXPECT_EQ(vof_last_error(), vof_error_system_call);
  EXPECT_EQ(errno, EIO);
  handle = zek_vof_ref_ptr();
  EXPECT_TRUE(target_.open_fds.empty());

  // A transfer that claims more bytes than were asked for is an error.
  target_.fail_from = ~ULONGEST(0);
  target_.overclaim = true;
  handle = zek_vof_ref_ptr(zek_vof_open("target:/lib/a.o", nullptr, -1));
  ASSERT_TRUE(handle);
  errno = 0;
  EXPECT_FALSE(vof_test_format(handle.get(), vof_object));
  EXPECT_EQ(errno, EIO);
}

// A target that fails while the new handle is stat'ed leaves no handle and
// no open descriptor behind.
TEST_F(ZekVofTest, AnErrorWhileOpeningClosesTheTargetFile) {
  target_.fstat_raises = true;
  EXPECT_EQ(error_of([] { zek_vof_open("target:/lib/a.o", nullptr, -1); }),
            "Remote connection closed");
  EXPECT_EQ(target_.opened.size(), 1u);
  EXPECT_TRUE(target_.open_fds.empty());
}

// A file cut short reads as a short file, not as an error of the target.
TEST_F(ZekVofTest, AShortFileIsNotAnObject) {
  target_.files["/lib/short.o"] = small_elf().substr(0, 40);
  zek_vof_ref_ptr handle(zek_vof_open("target:/lib/short.o", nullptr, -1));
  ASSERT_TRUE(handle);
  EXPECT_FALSE(vof_test_format(handle.get(), vof_object));
  EXPECT_NE(vof_last_error(), vof_error_system_call);
}

TEST_F(ZekVofTest, ALocalFileSystemMeansTheHostPath) {
  target_.local = true;
  std::string path = dir_.write("host.o", small_elf());
  zek_vof_ref_ptr handle(zek_vof_open(("target:" + path).c_str(), nullptr, -1));
  ASSERT_TRUE(handle);
  EXPECT_EQ(vof_file_name(handle.get()), path);
  EXPECT_TRUE(target_.opened.empty());
  // Host files are shared.
  zek_vof_ref_ptr again(zek_vof_open(path.c_str(), nullptr, -1));
  EXPECT_EQ(again.get(), handle.get());
  EXPECT_EQ(zek_vof_data(handle.get())->refc, 2);
}

TEST_F(ZekVofTest, OwnOpensAreNeverShared) {
  std::string path = dir_.write("own.o", small_elf());
  zek_vof_ref_ptr first = zek_vof_open_read(path.c_str(), nullptr);
  zek_vof_ref_ptr second = zek_vof_open_read(path.c_str(), nullptr);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(zek_vof_data(first.get())->refc, 1);
  EXPECT_FALSE(zek_vof_open_read(dir_.file("missing").c_str(), nullptr));
  // On a descriptor of the caller's, in the mode given.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  zek_vof_ref_ptr by_fd = zek_vof_open_with_mode(path.c_str(), nullptr, "rb", fd);
  ASSERT_TRUE(by_fd);
  EXPECT_NE(by_fd.get(), first.get());
  EXPECT_TRUE(vof_test_format(by_fd.get(), vof_object));
  // For writing: a handle of its own too.
  zek_vof_ref_ptr out = zek_vof_open_write(dir_.file("out.o").c_str(), nullptr);
  ASSERT_TRUE(out);
  EXPECT_EQ(zek_vof_data(out.get())->refc, 1);
}

TEST_F(ZekVofTest, ArchiveMembersHoldTheirArchive) {
  std::string path = dir_.write("lib.a", archive_of(small_elf()));
  vof *archive = zek_vof_open(path.c_str(), nullptr, -1);
  ASSERT_NE(archive, nullptr);
  ASSERT_TRUE(vof_test_format(archive, vof_archive));
  zek_vof_ref_ptr member = zek_vof_next_archive_member(archive, nullptr);
  ASSERT_TRUE(member);
  EXPECT_EQ(zek_vof_data(member.get())->archive_vof, archive);
  EXPECT_EQ(zek_vof_data(archive)->refc, 2);
  EXPECT_TRUE(vof_test_format(member.get(), vof_object));
  EXPECT_FALSE(zek_vof_next_archive_member(archive, member.get()));
  // Marking again with the same archive only adds a reference to the member.
  zek_vof_mark_parent(member.get(), archive);
  EXPECT_EQ(zek_vof_data(member.get())->refc, 2);
  EXPECT_EQ(zek_vof_data(archive)->refc, 2);
  zek_vof_unref(member.get());
  // Another parent is a fault of the caller.
  vof *other = zek_vof_open(dir_.write("other.a", archive_of(small_elf())).c_str(), nullptr, -1);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(internal_error_of([&] {
              zek_vof_mark_parent(member.get(), other);
            }).find("gdata->archive_vof == parent"),
            std::string::npos);
  zek_vof_unref(member.get());
  zek_vof_unref(other);
  // The archive outlives its own reference while the member lives.
  zek_vof_unref(archive);
  EXPECT_EQ(zek_vof_data(archive)->refc, 1);
  member = zek_vof_ref_ptr();
}

}  // namespace
}  // namespace zektest
