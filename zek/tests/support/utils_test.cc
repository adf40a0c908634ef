// Quoted characters, C escapes, protocol dumps, addresses, process ids,
// waiting for children, path arithmetic, bit copying and blanks.
#include <gtest/gtest.h>

#include <fnmatch.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "zek/arch/arch.h"
#include "zek/value/charset.h"
#include "zek/support/utils.h"
#include "zek/tests/zek_test_env.h"

namespace {

using zektest::UiTest;

// Collects what emit_quoted_char writes into a string stream, so the result can be compared as
// text.
std::string quoted(int c, int quoter) {
  string_file s;
  emit_quoted_char(c, putc_unpaged, &s, quoter);
  return s.string();
}

struct QuoteCase {
  int c;
  int quoter;
  bool sevenbit;
  const char *out;
};

TEST_F(UiTest, EmitQuotedChar) {
  // With a quoter of 0 a backslash stays single, while control characters are still escaped. Those
  // without a letter here, such as 11, become three octal digits. The byte 200 goes out raw unless
  // seven-bit output is on, and then as \310, since 3 * 64 + 8 = 200.
  const QuoteCase cases[] = {
      {'"', '"', false, "\\\""}, {'\\', '"', false, "\\\\"}, {200, '"', false, "\xc8"},
      {200, '"', true, "\\310"}, {1, '"', false, "\\001"},   {'\\', 0, false, "\\"},
      {'\n', 0, false, "\\n"},   {27, 0, false, "\\e"},      {7, 0, false, "\\a"},
      {'\v', 0, false, "\\013"}, {127, 0, false, "\\177"},   {'a', '\'', false, "a"},
  };
  for (const auto &c : cases) {
    sevenbit_strings = c.sevenbit;
    EXPECT_EQ(quoted(c.c, c.quoter), c.out) << c.c;
  }
  // The setting is global and would otherwise carry over into later tests.
  sevenbit_strings = false;
  string_file s;
  s.put_quoted_string("a\"b", '"');
  EXPECT_EQ(s.string(), "a\\\"b");
}

struct EscapeCase {
  const char *text;
  int value;
  const char *rest;
};

TEST(ParseCEscape, Table) {
  // At most three octal digits are read: "1018" gives 65 and leaves the "8", and "777" gives 511
  // without being cut to a byte. An escaped newline gives -2 and is consumed, while empty text
  // gives 0. The letters "x", "u" and "e" stand for themselves. The byte 0xe9 comes back as a
  // signed char, 233 - 256 = -23.
  const EscapeCase cases[] = {
      {"101", 65, ""}, {"1018", 65, "8"}, {"777", 511, ""},   {"n", 10, ""},
      {"e", 'e', ""},  {"", 0, ""},       {"\nx", -2, "x"},   {"\xe9", -23, ""},
      {"a", 7, ""},    {"v", 11, ""},     {"x41", 'x', "41"}, {"u0041", 'u', "0041"},
  };
  // Host and target both ISO-8859-1: every byte converts to itself.
  auto arch = zekarch_create_sparc32();
  set_auto_host_charset_name("ISO-8859-1");
  for (const auto &c : cases) {
    // The parser moves this copy past what it consumed, which leaves the table's text intact for
    // the failure messages.
    const char *p = c.text;
    EXPECT_EQ(parse_c_escape(arch.get(), &p), c.value) << c.text;
    EXPECT_STREQ(p, c.rest) << c.text;
  }
}

TEST_F(UiTest, TextToCoreAddress) {
  EXPECT_EQ(text_to_core_address("0x1F"), 31u);
  EXPECT_EQ(text_to_core_address("42"), 42u);
  // A prefix without digits gives 0, as empty text does, and is not an error.
  EXPECT_EQ(text_to_core_address("0x"), 0u);
  EXPECT_EQ(text_to_core_address(""), 0u);
  EXPECT_THROW(text_to_core_address("4x2"), zek_exception_error);
  try {
    text_to_core_address("0xG");
  } catch (const zek_exception_error &e) {
    EXPECT_STREQ(e.what(), "invalid hex \"0xG\"");
  }
}

TEST_F(UiTest, ParseProcessId) {
  EXPECT_EQ(parse_process_id("0x10"), 16);
  // A leading zero means octal, as in C.
  EXPECT_EQ(parse_process_id("010"), 8);
  try {
    parse_process_id("12abc");
  } catch (const zek_exception_error &e) {
    EXPECT_STREQ(e.what(), "Illegal process-id: 12abc.");
  }
  EXPECT_THROW(parse_process_id(""), zek_exception_error);
  try {
    parse_process_id(nullptr);
  } catch (const zek_exception_error &e) {
    EXPECT_STREQ(e.what(), "Argument required (process-id to attach).");
  }
}

TEST(Addresses, SignificantAndPadded) {
  // Bits above the given width are replaced by copies of its top bit. In 0x180 bit 7 is set, so
  // the low byte 0x80 is extended with ones; in 0x17f it is clear and 0x7f remains.
  EXPECT_EQ(address_significant_part(8, 0x180), 0xffffffffffffff80ULL);
  EXPECT_EQ(address_significant_part(8, 0x17f), 0x7fULL);
  EXPECT_EQ(address_significant_part(64, 0x180), 0x180ULL);
  // The value is cut to 32 bits before printing, which drops the leading 0x12.
  EXPECT_STREQ(target_address_string(32, 0x1234567890ULL), "0x34567890");
  EXPECT_STREQ(padded_target_address_string(32, 0x10), "0x00000010");
  EXPECT_STREQ(padded_target_address_string(64, 0x10), "0x0000000000000010");
}

TEST(Paths, Components) {
  struct {
    const char *path;
    int count;
  } counts[] = {{"/", 1}, {"a", 1}, {"a/b", 2}, {"/a/b", 3}, {"a/b/", 1}, {"", 0}};
  // A leading slash counts as a component of its own, so "/a/b" gives 3. With a trailing slash
  // "a/b/" gives 1, less than "a/b".
  for (const auto &c : counts) EXPECT_EQ(count_path_components(c.path), c.count) << c.path;
  EXPECT_STREQ(strip_leading_path_elements("a/b/c", 1), "b/c");
  EXPECT_STREQ(strip_leading_path_elements("a/b/c", 3), "");
  // Removing exactly as many elements as there are leaves an empty string. Asking for one more
  // gives null, which callers have to check for.
  EXPECT_EQ(strip_leading_path_elements("a/b/c", 4), nullptr);
  EXPECT_STREQ(strip_leading_path_elements("a/b/c", 0), "a/b/c");
  // The result leaves out the separator, so a file in the root directory and a bare name both give
  // an empty string.
  EXPECT_EQ(directory_part("/foo"), "");
  EXPECT_EQ(directory_part("a//b"), "a");
  EXPECT_EQ(directory_part("a/b/c"), "a/b");
  EXPECT_EQ(directory_part("c"), "");
}

TEST(Paths, ReplaceComponent) {
  // The string is on the heap and passed by address because the replacement can be longer than the
  // original. "$cwdy" stays as it is, since only a whole component matches.
  char *text = strdup("$cwd:/x/$cwdy:$cwd/z");
  replace_path_component(&text, "$cwd", "/home");
  EXPECT_STREQ(text, "/home:/x/$cwdy:/home/z");
  std::free(text);
}

TEST_F(UiTest, FnmatchNeedsFlags) {
  EXPECT_EQ(zek_filename_fnmatch("*.c", "a.c", FNM_FILE_NAME | FNM_NOESCAPE), 0);
  // FNM_FILE_NAME is a precondition. Leaving it out is an internal error, not a failed match.
  EXPECT_THROW(zek_filename_fnmatch("*.c", "a.c", FNM_NOESCAPE), zek_exception_quit);
}

TEST(CopyBits, BothOrders) {
  uint8_t src = 0xE0, dst = 0x00;
  // Without the last argument set, bits count from the lowest, so bits 5 to 7 of 0xE0 are three
  // ones and give 0x07. With it set they count from the highest, and the same offset picks the
  // three low zeros.
  copy_bits(&dst, 0, &src, 5, 3, false);
  EXPECT_EQ(dst, 0x07);
  dst = 0x00;
  copy_bits(&dst, 0, &src, 5, 3, true);
  EXPECT_EQ(dst, 0x00);
  uint8_t s2[2] = {0xff, 0xff}, d2[2] = {0x00, 0x00};
  // Eight bits placed at offset 4 straddle two bytes: the high half of the first and the low half
  // of the second. The other halves must keep their zeros.
  copy_bits(d2, 4, s2, 0, 8, false);
  EXPECT_EQ(d2[0], 0xf0);
  EXPECT_EQ(d2[1], 0x0f);
  uint8_t keep = 0xAA;
  copy_bits(&keep, 0, &src, 0, 0, false);
  EXPECT_EQ(keep, 0xAA);
}

TEST(Spaces, CacheGrowsAndShares) {
  EXPECT_STREQ(spaces_string(0), "");
  const char *five = spaces_string(5);
  EXPECT_STREQ(five, "     ");
  const char *three = spaces_string(3);
  EXPECT_STREQ(three, "   ");
  // A shorter run is the tail of the longer one already built. The longer length is asked for
  // first, so both pointers lead into the same buffer.
  EXPECT_EQ(three, five + 2);
}

TEST(WaitToDie, ZeroTimeoutPolls) {
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The child sleeps until it is killed, so it is certain to be alive at the first wait.
    pause();
    _exit(0);
  }
  int status;
  // A time-out of 0 looks once and returns -1 for a child still running, without blocking.
  EXPECT_EQ(wait_to_die_with_timeout(pid, &status, 0), -1);
  kill(pid, SIGKILL);
  // Leaves time for the kill to take effect, and also reaps the child.
  EXPECT_EQ(wait_to_die_with_timeout(pid, &status, 5), pid);
}

TEST_F(UiTest, EscapedDebugDump) {
  puts_escaped_debug("[", "a\tb\n", "]");
  puts_escaped_debug("[", "c", "]");
  // The dump remembers the open line between calls. The newline ending the first text closed its
  // line, so the second call began a new one; a different prefix now closes that with its "]".
  // This last line stays open, and so its ">" is absent from the expected log.
  puts_escaped_debug("<", "d\x01", ">");
  EXPECT_EQ(log_.string(), "[a\\tb\\n]\n[c]\n<d\\x01");
}

TEST(Strings, PrefixAndEqual) {
  EXPECT_TRUE(is_prefix_of("ab", "abc"));
  EXPECT_FALSE(is_prefix_of("abc", "ab"));
  // A null prefix is accepted and matches nothing here.
  EXPECT_FALSE(is_prefix_of(nullptr, "ab"));
  EXPECT_TRUE(strings_equal("x", "x"));
}

}  // namespace

namespace {

TEST(ZekArgv, Reparse) {
  zek_argv args("a 'b c' d");
  ASSERT_EQ(args.count(), 3);
  // The quotes group the words and are removed, so "b c" is a single argument.
  EXPECT_STREQ(args.get()[1], "b c");
  args.reparse("x");
  EXPECT_EQ(args.count(), 1);
  // Null text leaves no vector at all, so get() returns null instead of an empty list.
  args.reparse(nullptr);
  EXPECT_EQ(args.get(), nullptr);
}

}  // namespace
