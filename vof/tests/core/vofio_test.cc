// The file size the readers check offsets against: kept per open input
// stream (one stat, not one per section header), never stale for a file
// being written, and taken again when the stream is reopened.
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "vof/tests/core_fixtures.h"

using vof_test::temp_file;

namespace {

void append_on_disk(const char *path, const std::string &bytes) {
  int fd = open(path, O_WRONLY | O_APPEND);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  close(fd);
}

TEST(EffectiveFileSize, InputKeepsItsSizeUntilReopened) {
  temp_file f("0123456789");
  vof *file = vof_open_for_reading(f.path(), "binary");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(vof_effective_file_size(file), 10u);
  // A change behind the open stream's back is not looked for on every call.
  append_on_disk(f.path(), "abcde");
  EXPECT_EQ(vof_effective_file_size(file), 10u);
  // Once the cache closed the stream, the reopened file is asked again.
  ASSERT_TRUE(vof_cache_release_all());
  char c;
  ASSERT_EQ(vof_set_file_position(file, 12, SEEK_SET), 0);
  ASSERT_EQ(vof_read_bytes(&c, 1, file), 1);
  EXPECT_EQ(c, 'c');
  EXPECT_EQ(vof_effective_file_size(file), 15u);
  EXPECT_TRUE(vof_close_without_writing(file));
}

TEST(EffectiveFileSize, OutputFollowsItsWrites) {
  temp_file f;
  vof *file = vof_openw(f.path(), "binary");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(vof_write_bytes("hello", 5, file), 5);
  ASSERT_EQ(vof_flush(file), 0);
  EXPECT_EQ(vof_effective_file_size(file), 5u);
  ASSERT_EQ(vof_write_bytes(" world", 6, file), 6);
  ASSERT_EQ(vof_flush(file), 0);
  EXPECT_EQ(vof_effective_file_size(file), 11u);
  ASSERT_TRUE(vof_assign_format(file, vof_object));
  EXPECT_TRUE(vof_close_file(file));
}

}  // namespace
