// Tests of the character tables, checked strings, concatenation, file-name
// helpers, file removal, the working directory and CRC-32.
#include "libmoru/strutil.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "libmoru/safe_ctype.h"
#include "tests/support/param_name.h"

namespace {

// Checks small C-style helpers against literal tables of inputs and expected results. Strings and
// blocks the helpers allocate belong to the caller, so the tests release them with std::free. Some
// helpers depend on process-wide state that must be set up first: the hex table before it is read,
// the shared concatenation pointer before it is written through, and the environment and current
// directory before the working directory is first asked for. Tests that touch files work in a
// temporary directory made and removed by a fixture.
struct ClassCase {
  int byte;
  unsigned short mask;
};

TEST(CharacterClasses, MasksOfRepresentativeBytes) {
  // The bytes sit at the edges of classes: 'F' and 'G' differ only in 0x100 (0x390 against 0x290),
  // as do 'f' and 'g', while 'A' and 'a' exchange 0x080 for 0x008. The bytes from 128 up have no
  // bits at all.
  static const ClassCase cases[] = {
      {'\0', 0x802}, {'\t', 0x843}, {'\n', 0x442}, {'\v', 0x842}, {'\f', 0x842},
      {'\r', 0x442}, {' ', 0x851},  {'!', 0x030},  {'0', 0x114},  {'9', 0x114},
      {'A', 0x390},  {'F', 0x390},  {'G', 0x290},  {'Z', 0x290},  {'_', 0x230},
      {'a', 0x318},  {'f', 0x318},  {'g', 0x218},  {'z', 0x218},  {'~', 0x030},
      {127, 0x002},  {128, 0},      {200, 0},      {255, 0},      {31, 0x002},
  };
  // The byte is kept as an int, so 128 and above index the table directly and cannot turn negative
  // as a signed char would.
  for (const ClassCase &c : cases) EXPECT_EQ(_sch_istable[c.byte], c.mask) << "byte " << c.byte;
  EXPECT_TRUE(sch_isalpha('q'));
  EXPECT_FALSE(sch_isalpha('_'));
  EXPECT_TRUE(sch_isidnum('7'));
}

TEST(CharacterClasses, CaseMapsTouchOnlyAsciiLetters) {
  // Covers the whole table, so neighbours of the letters are checked too: 'Z' (90) becomes 122,
  // but '[' (91) stays 91.
  for (int c = 0; c < 256; ++c) {
    const int lower = c >= 'A' && c <= 'Z' ? c + 32 : c;
    const int upper = c >= 'a' && c <= 'z' ? c - 32 : c;
    EXPECT_EQ(_sch_tolower[c], lower) << c;
    EXPECT_EQ(_sch_toupper[c], upper) << c;
  }
}

TEST(CharacterClasses, HexValues) {
  // 99 marks a byte that is no hex digit; it lies outside 0 to 15, so it cannot be mistaken for a
  // value.
  static const std::pair<int, int> cases[] = {{'0', 0},  {'9', 9},  {'a', 10}, {'f', 15},
                                              {'A', 10}, {'F', 15}, {'g', 99}, {'G', 99},
                                              {' ', 99}, {0xff, 99}};
  init_hex_table();
  for (auto [byte, value] : cases) EXPECT_EQ(_hex_value[byte], value) << byte;
}

TEST(CheckedStrings, StrndupStopsAtMaxOrEnd) {
  // The limits cover nothing, a cut, the exact length and more than the length. Even a limit of 0
  // yields a string that has to be freed.
  static const struct {
    size_t max;
    const char *expected;
  } cases[] = {{0, ""}, {3, "abc"}, {6, "abcdef"}, {10, "abcdef"}};
  for (const auto &c : cases) {
    char *copy = checked_strndup("abcdef", c.max);
    EXPECT_STREQ(copy, c.expected);
    std::free(copy);
  }
  // The source need not be terminated within max.
  const char unterminated[3] = {'x', 'y', 'z'};
  char *copy = checked_strndup(unterminated, 2);
  EXPECT_STREQ(copy, "xy");
  std::free(copy);
}

TEST(CheckedStrings, MemdupZeroFillsTheTail) {
  const char source[4] = {1, 2, 3, 4};
  auto *block = static_cast<unsigned char *>(checked_memdup(source, 4, 8));
  const unsigned char expected[8] = {1, 2, 3, 4, 0, 0, 0, 0};
  // Compared as bytes, because a string comparison would stop at the first zero and miss the rest
  // of the tail.
  EXPECT_EQ(std::memcmp(block, expected, 8), 0);
  std::free(block);
}

TEST(Concatenation, AllForms) {
  // The null pointer ends the argument list; an empty string adds nothing and does not end it.
  EXPECT_EQ(total_strings_length("ab", "", "cde", nullptr), 5u);
  EXPECT_EQ(total_strings_length(nullptr), 0u);

  // With no strings at all the result is still an allocated empty string, not null.
  char *empty = concat_strings(nullptr);
  EXPECT_STREQ(empty, "");
  std::free(empty);

  char *joined = concat_strings("ab", "", "cde", nullptr);
  EXPECT_STREQ(joined, "abcde");

  // The old string is one of the inputs and is freed only afterwards.
  joined = concat_strings_replacing(joined, joined, "/", joined, nullptr);
  EXPECT_STREQ(joined, "abcde/abcde");
  std::free(joined);

  // No size is passed, so the caller must provide the room: "xyz" needs 4 bytes with its
  // terminator.
  char buffer[16];
  EXPECT_EQ(concat_into_buffer(buffer, "x", "yz", nullptr), buffer);
  EXPECT_STREQ(buffer, "xyz");

  char shared[16];
  // The destination is taken from this global, so it must be set before the call. It is reset
  // afterwards because shared is a local array and the pointer would outlive it.
  libmoru_concat_ptr = shared;
  EXPECT_EQ(concat_into_shared_buffer("1", "23", nullptr), shared);
  EXPECT_STREQ(shared, "123");
  libmoru_concat_ptr = nullptr;
}

TEST(FileNames, Basenames) {
  static const struct {
    const char *path, *unix_base, *dos_base;
  } cases[] = {
      {"/usr/lib/libc.a", "libc.a", "libc.a"},
      {"dir/", "", ""},
      {"plain", "plain", "plain"},
      {"c:foo", "c:foo", "foo"},
      {"c:\\dir\\file.o", "c:\\dir\\file.o", "file.o"},
      {"a\\b/c", "c", "c"},
      {"1:x", "1:x", "1:x"},
      {"", "", ""},
  };
  // The plain path_basename is held to the Unix column. Under DOS rules a backslash and a drive
  // prefix also separate, so "c:foo" gives "foo", but "1:x" stays whole because '1' is not a drive
  // letter.
  for (const auto &c : cases) {
    EXPECT_STREQ(path_basename(c.path), c.unix_base) << c.path;
    EXPECT_STREQ(path_basename_unix(c.path), c.unix_base) << c.path;
    EXPECT_STREQ(path_basename_dos(c.path), c.dos_base) << c.path;
  }
}

TEST(FileNames, HashFoldsCaseAndSlashesButEqualityDoesNot) {
  EXPECT_EQ(file_name_hash("C:\\Dir\\File.O"), file_name_hash("c:/dir/file.o"));
  // Unequal names may share a hash; a hash table only needs equal names to have equal hashes.
  EXPECT_FALSE(file_name_equal("C:\\Dir\\File.O", "c:/dir/file.o"));
  EXPECT_TRUE(file_name_equal("a/b", "a/b"));
  // This is -16 modulo 2^32. Pinning a number catches a change of the formula, which comparing two
  // hashes would not.
  EXPECT_EQ(file_name_hash("a"), 4294967280u);
  EXPECT_EQ(file_name_hash(""), 0u);
  EXPECT_LT(file_name_compare("a", "b"), 0);
  // Only "ab" is compared; the differing third characters lie beyond the limit.
  EXPECT_EQ(file_name_compare_prefix("abc", "abd", 2), 0);
}

class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so the pattern has to be a writable array and is copied
    // to dir_ only after the call.
    char pattern[] = "/tmp/strutil_testXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
  std::string path(const char *name) const { return dir_ + "/" + name; }
  std::string dir_;
};

// lstat looks at the link itself, so a link counts as existing whatever it points to, and its
// removal can be told from that of its target.
bool exists_no_follow(const std::string &p) {
  struct stat st;
  return lstat(p.c_str(), &st) == 0;
}

TEST_F(TempDir, UnlinkRegularFileRemovesOnlyFilesAndLinks) {
  const std::string file = path("file"), link = path("link"), sub = path("sub");
  FILE *f = std::fopen(file.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);

  EXPECT_EQ(unlink_regular_file(sub.c_str()), 1);
  EXPECT_TRUE(exists_no_follow(sub));
  // The link is removed while its target still exists, which shows that the call does not follow
  // it.
  EXPECT_EQ(unlink_regular_file(link.c_str()), 0);
  EXPECT_FALSE(exists_no_follow(link));
  EXPECT_TRUE(exists_no_follow(file));
  EXPECT_EQ(unlink_regular_file(file.c_str()), 0);
  EXPECT_FALSE(exists_no_follow(file));
  // The file is already gone, and a missing name gives the same result 1 as the directory did.
  EXPECT_EQ(unlink_regular_file(file.c_str()), 1);
}

TEST_F(TempDir, RealPathsResolveLinks) {
  const std::string file = path("file"), link = path("link");
  FILE *f = std::fopen(file.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  EXPECT_TRUE(file_name_same_real_path(file.c_str(), link.c_str()));
  EXPECT_FALSE(file_name_same_real_path(file.c_str(), dir_.c_str()));
  // A path that cannot be resolved comes back as an allocated copy of the input, so it is freed
  // like a resolved one.
  char *missing = realpath_copy("/no/such/file");
  EXPECT_STREQ(missing, "/no/such/file");
  std::free(missing);
}

TEST(Descriptors, OpenAndClosed) {
  EXPECT_TRUE(descriptor_is_open(2));
  EXPECT_FALSE(descriptor_is_open(-1));
  EXPECT_FALSE(descriptor_is_open(987654));
}

TEST(CpuTime, NonNegativeAndMonotonic) {
  const int64_t before = process_cpu_time_usec();
  // The volatile variable keeps the compiler from dropping the loop, which must burn enough
  // processor time for the microsecond count to rise. The sum may wrap, which is defined for
  // unsigned.
  volatile unsigned sink = 0;
  for (unsigned i = 0; i < 20000000; ++i) sink = sink + i;
  EXPECT_GE(before, 0);
  EXPECT_GT(process_cpu_time_usec(), before);
}

// The directory is cached for the life of the process, so each case runs in
// a fresh process of its own.
struct CwdCase {
  const char *name;
  const char *pwd;  // null: unset
  const char *chdir_to;
  bool expect_pwd_string;
};

class WorkingDirectory : public ::testing::TestWithParam<CwdCase> {};

TEST_P(WorkingDirectory, PwdTrustedOnlyWhenItNamesDot) {
  // In this style the child runs the test program afresh instead of continuing from a fork, so it
  // cannot inherit a directory cached earlier.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const CwdCase c = GetParam();
  auto body = [&c]() {
    // The directory and PWD are set before the first query, since that query fixes the cached
    // answer. The distinct exit codes tell which step failed.
    if (chdir(c.chdir_to) != 0) std::_Exit(3);
    if (c.pwd != nullptr)
      setenv("PWD", c.pwd, 1);
    else
      unsetenv("PWD");
    const char *pwd_env = std::getenv("PWD");
    const char *dir = current_working_directory();
    char real[4096];
    if (dir == nullptr || getcwd(real, sizeof real) == nullptr) std::_Exit(4);
    // Compares pointers, not text: a PWD that is accepted must be returned as the environment's
    // own string.
    if (c.expect_pwd_string) std::_Exit(dir == pwd_env ? 0 : 5);
    // Otherwise the text must match getcwd, the pointer must not be PWD's, and a second call must
    // return the same cached pointer.
    std::_Exit(std::strcmp(dir, real) == 0 && dir != pwd_env && current_working_directory() == dir
                   ? 0
                   : 6);
  };
  EXPECT_EXIT(body(), ::testing::ExitedWithCode(0), "");
}

// "/tmp/../tmp" is accepted though getcwd would spell it differently, "/" names another directory
// than the current one, and "tmp" is not absolute.
INSTANTIATE_TEST_SUITE_P(Cases, WorkingDirectory,
                         ::testing::Values(CwdCase{"same", "/tmp/../tmp", "/tmp", true},
                                           CwdCase{"other", "/", "/tmp", false},
                                           CwdCase{"relative", "tmp", "/", false},
                                           CwdCase{"unset", nullptr, "/tmp", false}),
                         testsupport::param_names(&CwdCase::name));

TEST(Crc32, MsbFirstWithoutFinalInversion) {
  const auto *digits = reinterpret_cast<const unsigned char *>("123456789");
  EXPECT_EQ(crc32_checksum(digits, 9, 0xffffffff), 0x0376e6e7u);
  // With no bytes the starting value comes back unchanged. As nothing is inverted at the end, the
  // result for one piece can serve as the start for the next.
  EXPECT_EQ(crc32_checksum(digits, 0, 0x12345678), 0x12345678u);
  const unsigned char one = 1;
  // From a start of 0, the single byte 1 leaves exactly the generator polynomial, which pins both
  // the polynomial and the bit order.
  EXPECT_EQ(crc32_checksum(&one, 1, 0), 0x04C11DB7u);
  EXPECT_EQ(crc32_table[0x80], 0x690CE0EEu);
}

}  // namespace
