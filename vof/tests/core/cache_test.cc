// Positioned I/O and the descriptor cache: archive members clamped to their
// extent, the bounded set of open streams with reopening at the saved
// position, in-memory and caller-callback streams.
#include <algorithm>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "vof/tests/core_fixtures.h"

using vof_test::temp_file;

namespace {

// The archive code's member record starts with the header and data size.
struct fake_member_record {
  const char *header;
  uint64_t data_size;
};

TEST(MemberIo, ReadsAreClampedToTheMember) {
  std::string bytes(300, 'a');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i);
  temp_file f(bytes);
  vof *archive = vof_open_for_reading(f.path(), "binary");
  ASSERT_NE(archive, nullptr);
  vof *member = _vof_new_member_object(archive);
  ASSERT_NE(member, nullptr);
  member->origin = 100;
  auto *record = static_cast<fake_member_record *>(calloc(1, sizeof(fake_member_record)));
  record->data_size = 120;
  member->member_record = record;

  uint8_t buffer[100];
  ASSERT_EQ(vof_set_file_position(member, 90, SEEK_SET), 0);
  EXPECT_EQ(vof_read_bytes(buffer, 100, member), 30);
  EXPECT_EQ(buffer[0], 190);
  EXPECT_EQ(vof_file_position(member), 120);
  vof_set_error(vof_error_none);
  EXPECT_EQ(vof_read_bytes(buffer, 1, member), -1);
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_EQ(vof_effective_file_size(member), 120u);
  _vof_delete_file_object(member);
  EXPECT_TRUE(vof_close_without_writing(archive));
}

TEST(CacheLimit, FromTheDescriptorLimit) {
  // Only the first call computes the limit; it must be at least 10.
  EXPECT_GE(vof_cache_open_limit(), 10);
  struct rlimit rl;
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &rl), 0);
  if (rl.rlim_cur != RLIM_INFINITY && rl.rlim_cur / 8 >= 10) {
    EXPECT_EQ(vof_cache_open_limit(), static_cast<int>(rl.rlim_cur / 8));
  }
}

TEST(Cache, LeastRecentlyUsedIsClosedAndReopenedAtItsPosition) {
  const int limit = vof_cache_open_limit();
  const int count = limit + 1;
  std::vector<std::unique_ptr<temp_file>> files;
  std::vector<vof *> opened;
  for (int i = 0; i < count; ++i) {
    files.push_back(std::make_unique<temp_file>(std::string("0123456789") + char('a' + i % 26)));
    vof *file = vof_open_for_reading(files.back()->path(), "binary");
    ASSERT_NE(file, nullptr);
    opened.push_back(file);
    if (i == 0) {
      char c[3];
      ASSERT_EQ(vof_read_bytes(c, 3, file), 3);
    }
  }
  EXPECT_LE(_vof_cache_open_count(), limit);
  // The first file lost its stream; reading reopens it where it was.
  EXPECT_EQ(opened[0]->stream, nullptr);
  char c;
  ASSERT_EQ(vof_read_bytes(&c, 1, opened[0]), 1);
  EXPECT_EQ(c, '3');
  EXPECT_NE(opened[0]->stream, nullptr);
  for (vof *file : opened) EXPECT_TRUE(vof_close_without_writing(file));
  EXPECT_EQ(_vof_cache_open_count(), 0);
}

TEST(Cache, AdoptedStreamsAreNeverClosedByTheCache) {
  const int limit = vof_cache_open_limit();
  std::vector<std::unique_ptr<temp_file>> files;
  std::vector<vof *> opened;
  for (int i = 0; i <= limit; ++i) {
    files.push_back(std::make_unique<temp_file>("x"));
    FILE *stream = fopen(files.back()->path(), "r");
    ASSERT_NE(stream, nullptr);
    vof *file = vof_open_stream(files.back()->path(), "binary", stream);
    ASSERT_NE(file, nullptr);
    opened.push_back(file);
  }
  EXPECT_EQ(_vof_cache_open_count(), limit + 1);
  for (vof *file : opened) EXPECT_NE(file->stream, nullptr);
  for (vof *file : opened) EXPECT_TRUE(vof_close_without_writing(file));
}

TEST(Cache, ReleasedOutputReopensWithoutTruncating) {
  temp_file f;
  vof *file = vof_openw(f.path(), "binary");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(vof_write_bytes("hello", 5, file), 5);
  ASSERT_TRUE(vof_cache_release_all());
  EXPECT_EQ(file->stream, nullptr);
  ASSERT_EQ(vof_write_bytes(" world", 6, file), 6);
  ASSERT_TRUE(vof_assign_format(file, vof_object));
  EXPECT_TRUE(vof_close_file(file));
  EXPECT_EQ(f.read_all(), "hello world");
}

TEST(Cache, ShortReadIsFileTruncated) {
  temp_file f("abc");
  vof *file = vof_open_for_reading(f.path(), "binary");
  ASSERT_NE(file, nullptr);
  char buffer[10];
  vof_set_error(vof_error_none);
  EXPECT_EQ(vof_read_bytes(buffer, 10, file), 3);
  EXPECT_EQ(vof_last_error(), vof_error_file_truncated);
  EXPECT_TRUE(vof_close_without_writing(file));
}

// Input files are read at the library's own position through a window read
// ahead: each read of a sequence must give the file's bytes, whether it is
// inside the window, crosses its end, is larger than it, or runs off the end.
std::string patterned(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
  return bytes;
}

struct positioned_read_case {
  int64_t offset;
  int64_t count;
  int64_t expected;  // bytes read; fewer than asked means a truncated file
};

constexpr size_t patterned_size = 200000;

constexpr positioned_read_case read_sequence[] = {
    {0, 16, 16},             // fills the window
    {40, 100, 100},          // inside it
    {65530, 20, 20},         // crosses its end
    {10, 70000, 70000},      // larger than a window
    {150000, 1, 1},          // far on
    {149999, 3, 3},          // back by one
    {0, 4, 4},               // back to the start
    {100000, 8, 8},          // scattered: a small window
    {116380, 10, 10},        // crosses that window's end
    {116390, 5000, 5000},    // continues the last read: a whole window
    {30000, 8, 8},           // a second place read in turn: another window
    {121390, 100, 100},      // back in the whole window
    {30008, 40, 40},         // and in the second
    {160000, 20000, 20000},  // scattered and as large as a small window: read straight
    {50000, 4, 4},           // a third window
    {70000, 4, 4},           // a fourth place replaces the window used longest ago
    {30010, 4, 4},           // the second place again
    {50002, 4, 4},           // and the third
    {199990, 20, 10},        // off the end
    {0, 200000, 200000},     // the whole file
    {199999, 1, 1},          // the last byte
};

void expect_reads_match(vof *file, const std::string &bytes) {
  for (const positioned_read_case &c : read_sequence) {
    SCOPED_TRACE(c.offset);
    std::vector<char> buffer(static_cast<size_t>(c.count));
    ASSERT_EQ(vof_set_file_position(file, c.offset, SEEK_SET), 0);
    vof_set_error(vof_error_none);
    ASSERT_EQ(vof_read_bytes(buffer.data(), c.count, file), c.expected);
    EXPECT_EQ(vof_last_error(), c.expected < c.count ? vof_error_file_truncated : vof_error_none);
    EXPECT_EQ(std::string(buffer.data(), static_cast<size_t>(c.expected)),
              bytes.substr(static_cast<size_t>(c.offset), static_cast<size_t>(c.expected)));
    EXPECT_EQ(vof_file_position(file), c.offset + c.expected);
  }
}

TEST(PositionedRead, SequenceGivesTheFileBytes) {
  std::string bytes = patterned(patterned_size);
  temp_file f(bytes);
  vof *file = vof_open_for_reading(f.path(), "binary");
  ASSERT_NE(file, nullptr);
  expect_reads_match(file, bytes);
  EXPECT_TRUE(vof_close_without_writing(file));
}

TEST(PositionedRead, InterleavedFilesKeepTheirPlace) {
  // Four files read in turn: each loses its window to the others and must
  // read the same bytes again; a relative seek starts where the last read ended.
  std::vector<std::string> contents;
  std::vector<std::unique_ptr<temp_file>> files;
  std::vector<vof *> opened;
  for (int i = 0; i < 4; ++i) {
    contents.push_back(patterned(patterned_size).substr(static_cast<size_t>(i) * 1000));
    files.push_back(std::make_unique<temp_file>(contents.back()));
    opened.push_back(vof_open_for_reading(files.back()->path(), "binary"));
    ASSERT_NE(opened.back(), nullptr);
  }
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < 4; ++i) {
      char buffer[8];
      int64_t at = 1000 * round + 3 * i;
      ASSERT_EQ(vof_set_file_position(opened[i], at, SEEK_SET), 0);
      ASSERT_EQ(vof_read_bytes(buffer, 4, opened[i]), 4);
      ASSERT_EQ(vof_set_file_position(opened[i], 2, SEEK_CUR), 0);
      ASSERT_EQ(vof_read_bytes(buffer + 4, 4, opened[i]), 4);
      EXPECT_EQ(std::string(buffer, 4), contents[i].substr(static_cast<size_t>(at), 4));
      EXPECT_EQ(std::string(buffer + 4, 4), contents[i].substr(static_cast<size_t>(at) + 6, 4));
    }
  for (vof *file : opened) EXPECT_TRUE(vof_close_without_writing(file));
}

TEST(PositionedRead, SeekBeforeTheStartFails) {
  temp_file f("abcdef");
  vof *file = vof_open_for_reading(f.path(), "binary");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(vof_set_file_position(file, 2, SEEK_SET), 0);
  vof_set_error(vof_error_none);
  EXPECT_NE(vof_set_file_position(file, -3, SEEK_CUR), 0);
  EXPECT_EQ(vof_last_error(), vof_error_file_truncated);
  EXPECT_NE(vof_set_file_position(file, -1, SEEK_SET), 0);
  EXPECT_EQ(vof_file_position(file), 2);
  char c;
  ASSERT_EQ(vof_read_bytes(&c, 1, file), 1);
  EXPECT_EQ(c, 'c');
  EXPECT_TRUE(vof_close_without_writing(file));
}

// An output file is written through write-behind runs: writes scattered
// over more places than there are runs, continuing, overwriting and
// bridging runs, larger than a run, past the end (a hole), with reads,
// a size query and the stream's release between them, must leave the same
// bytes as writing each in place.
TEST(WriteBehind, ScatteredWritesGiveTheSameBytes) {
  temp_file f;
  vof *file = vof_openw(f.path(), "binary");
  ASSERT_NE(file, nullptr);
  std::string model;
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t bound) {
    seed = seed * 1103515245 + 12345;
    return (seed >> 8) % bound;
  };
  for (int i = 0; i < 3000; ++i) {
    SCOPED_TRACE(i);
    uint64_t at;
    uint32_t pick = next(10);
    if (pick < 6)
      at = next(40) * 20000 + next(64) * 8;  // one of many places
    else if (pick < 9)
      at = model.empty() ? 0 : next(static_cast<uint32_t>(model.size()));
    else
      at = model.size() + next(3000);  // past the end
    size_t size = next(20) == 0 ? 70000 + next(5000) : 1 + next(300);
    std::string bytes(size, '\0');
    for (char &c : bytes) c = static_cast<char>(next(256));
    ASSERT_EQ(vof_set_file_position(file, static_cast<file_ptr>(at), SEEK_SET), 0);
    ASSERT_EQ(vof_write_bytes(bytes.data(), static_cast<int64_t>(size), file),
              static_cast<int64_t>(size));
    if (model.size() < at + size) model.resize(at + size, '\0');
    model.replace(at, size, bytes);
    EXPECT_EQ(vof_file_position(file), static_cast<int64_t>(at + size));
    if (i % 500 == 250) {
      uint64_t from = next(static_cast<uint32_t>(model.size()));
      size_t count = std::min<size_t>(5000, model.size() - from);
      std::vector<char> back(count);
      ASSERT_EQ(vof_set_file_position(file, static_cast<file_ptr>(from), SEEK_SET), 0);
      ASSERT_EQ(vof_read_bytes(back.data(), static_cast<int64_t>(count), file),
                static_cast<int64_t>(count));
      EXPECT_EQ(std::string(back.data(), count), model.substr(from, count));
      struct stat status;
      ASSERT_EQ(vof_stat(file, &status), 0);
      EXPECT_EQ(static_cast<uint64_t>(status.st_size), model.size());
    }
    if (i % 700 == 350) {
      ASSERT_TRUE(vof_cache_release_all());
    }
  }
  ASSERT_TRUE(vof_assign_format(file, vof_object));
  EXPECT_TRUE(vof_close_file(file));
  EXPECT_EQ(f.read_all(), model);
}

// One write larger than the pieces the system is handed, starting and
// ending inside a piece, reaches the file whole and in place.
TEST(WriteBehind, LargeWriteGoesOutInPiecesInPlace) {
  temp_file f;
  vof *file = vof_openw(f.path(), "binary");
  ASSERT_NE(file, nullptr);
  std::string bytes(3 * 262144 + 12345, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  ASSERT_EQ(vof_set_file_position(file, 777, SEEK_SET), 0);
  ASSERT_EQ(vof_write_bytes(bytes.data(), static_cast<int64_t>(bytes.size()), file),
            static_cast<int64_t>(bytes.size()));
  ASSERT_TRUE(vof_assign_format(file, vof_object));
  EXPECT_TRUE(vof_close_file(file));
  EXPECT_EQ(f.read_all(), std::string(777, '\0') + bytes);
}

// Bytes held back and refused by the system when they are written out are
// a failed close, as a failed write is.
TEST(WriteBehind, RefusedWriteFailsTheClose) {
  temp_file f;
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto *old_handler = signal(SIGXFSZ, SIG_IGN);
  vof *file = vof_openw(f.path(), "binary");
  ASSERT_NE(file, nullptr);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string bytes(100, 'x');
  for (int i = 0; i < 80; ++i)
    ASSERT_EQ(vof_write_bytes(bytes.data(), static_cast<int64_t>(bytes.size()), file), 100);
  ASSERT_TRUE(vof_assign_format(file, vof_object));
  vof_set_error(vof_error_none);
  bool closed = vof_close_file(file);
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(closed);
  EXPECT_EQ(vof_last_error(), vof_error_system_call);
}

TEST(PositionedRead, PipeIsReadInOrderAndRefusesSeeks) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ASSERT_EQ(write(ends[1], "0123456789", 10), 10);
  close(ends[1]);
  vof *file = vof_fdopenr("pipe", "binary", ends[0]);
  ASSERT_NE(file, nullptr);
  char buffer[4];
  ASSERT_EQ(vof_read_bytes(buffer, 4, file), 4);
  EXPECT_EQ(std::string(buffer, 4), "0123");
  ASSERT_EQ(vof_read_bytes(buffer, 2, file), 2);
  EXPECT_EQ(std::string(buffer, 2), "45");
  EXPECT_NE(vof_set_file_position(file, 1, SEEK_SET), 0);
  EXPECT_TRUE(vof_close_without_writing(file));
}

TEST(MemoryStream, ReadOnlySeekPastEndIsTruncated) {
  vof *file = vof_create_empty("mem", nullptr);
  ASSERT_TRUE(vof_make_memory_writable(file));
  ASSERT_EQ(vof_write_bytes("abcdef", 6, file), 6);
  file->direction = read_direction;
  vof_set_error(vof_error_none);
  EXPECT_EQ(vof_set_file_position(file, 50, SEEK_SET), -1);
  EXPECT_EQ(vof_last_error(), vof_error_file_truncated);
  EXPECT_EQ(file->position, 6u);
  ASSERT_EQ(vof_set_file_position(file, 2, SEEK_SET), 0);
  char buffer[10] = {};
  EXPECT_EQ(vof_read_bytes(buffer, 10, file), 4);
  EXPECT_STREQ(buffer, "cdef");
  struct stat st;
  ASSERT_EQ(vof_stat(file, &st), 0);
  EXPECT_EQ(st.st_size, 6);
  EXPECT_TRUE(vof_close_without_writing(file));
}

struct caller_state {
  std::string bytes;
  int closes = 0;
};

TEST(CallerStream, ReadsThroughCallbacks) {
  caller_state state{"caller bytes"};
  vof *file = vof_open_with_callbacks(
      "remote", "binary", [](vof *, void *arg) { return arg; }, &state,
      [](vof *, void *handle, void *buffer, int64_t count, int64_t offset) -> int64_t {
        auto *s = static_cast<caller_state *>(handle);
        if (offset >= static_cast<int64_t>(s->bytes.size())) return 0;
        int64_t n = std::min<int64_t>(count, static_cast<int64_t>(s->bytes.size()) - offset);
        memcpy(buffer, s->bytes.data() + offset, static_cast<size_t>(n));
        return n;
      },
      [](vof *, void *handle) {
        ++static_cast<caller_state *>(handle)->closes;
        return 0;
      },
      nullptr);
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(vof_set_file_position(file, 7, SEEK_SET), 0);
  char buffer[6] = {};
  EXPECT_EQ(vof_read_bytes(buffer, 5, file), 5);
  EXPECT_STREQ(buffer, "bytes");
  EXPECT_EQ(vof_write_bytes("x", 1, file), -1);
  EXPECT_TRUE(vof_close_without_writing(file));
  EXPECT_EQ(state.closes, 1);
}

TEST(CallerStream, NullHandleFailsTheOpen) {
  EXPECT_EQ(
      vof_open_with_callbacks(
          "remote", "binary", [](vof *, void *) -> void * { return nullptr; }, nullptr,
          [](vof *, void *, void *, int64_t, int64_t) -> int64_t { return -1; }, nullptr, nullptr),
      nullptr);
}

}  // namespace
