// The file size the readers check offsets against: kept per open input
// stream (one stat, not one per section header), never stale for a file
// being written, and taken again when the stream is reopened.
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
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

bool mapped_now(const char *path) {
  std::ifstream maps("/proc/self/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str().find(path) != std::string::npos;
}

// Bytes mapped in place of a copy: the file's own at any offset, private
// to the reader, refused past the file's end or for a file being written,
// a refusal leaving no error, and the mapping gone with the file.
TEST(MappedFileBytes, MapsWhatTheFileHoldsUntilItCloses) {
  std::string bytes(3 * 4096 + 100, '\0');
  for (size_t k = 0; k < bytes.size(); ++k) bytes[k] = char('a' + k % 26);
  temp_file f(bytes);
  vof *file = vof_open_for_reading(f.path(), "binary");
  ASSERT_NE(file, nullptr);
  const uint8_t *p = vof_map_file_bytes(file, 4000, 5000);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(p), 5000), bytes.substr(4000, 5000));
  const_cast<uint8_t *>(p)[0] = '!';
  const uint8_t *whole = vof_map_file_bytes(file, 0, bytes.size());
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole[4000], 'a' + 4000 % 26);
  EXPECT_TRUE(mapped_now(f.path()));
  struct {
    uint64_t offset, size;
  } refused[] = {{0, bytes.size() + 1}, {bytes.size(), 1}, {1, 0}, {~uint64_t{0}, 2}};
  for (const auto &r : refused) {
    vof_set_error(vof_error_none);
    EXPECT_EQ(vof_map_file_bytes(file, r.offset, r.size), nullptr) << r.offset << "+" << r.size;
    EXPECT_EQ(vof_last_error(), vof_error_none);
  }
  EXPECT_TRUE(vof_close_without_writing(file));
  EXPECT_FALSE(mapped_now(f.path()));
  std::ifstream again(f.path(), std::ios::binary);
  std::stringstream text;
  text << again.rdbuf();
  EXPECT_EQ(text.str(), bytes);

  temp_file out;
  vof *written = vof_openw(out.path(), "binary");
  ASSERT_NE(written, nullptr);
  ASSERT_EQ(vof_write_bytes(bytes.data(), int64_t(bytes.size()), written), int64_t(bytes.size()));
  ASSERT_EQ(vof_flush(written), 0);
  EXPECT_EQ(vof_map_file_bytes(written, 0, 100), nullptr);
  ASSERT_TRUE(vof_assign_format(written, vof_object));
  EXPECT_TRUE(vof_close_file(written));
}

}  // namespace
