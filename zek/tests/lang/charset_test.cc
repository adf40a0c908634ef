// Character sets: the name list and its fallback, the settings and their
// "auto" texts, conversion with and without escapes, and the wide-character
// iterator over valid, invalid and cut-off input.
#include "zek/value/charset.h"

#include <gtest/gtest.h>

#include <string>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_cmds.h"
#include "zek/support/cli_out.h"
#include "zek/support/utils.h"
#include "zek/tests/zek_test_env.h"
#include "zek/top/top.h"
#include "zeksupport/common_exceptions.h"

namespace {

// Runs the character set code through its set and show commands, the conversion function, the
// wide-character iterator and the escape parser. SetUp builds a small command table and a CLI
// output object over the fixture's buffer, then registers the charset commands in that table;
// TearDown takes both down again. Tests change settings with run() and read the effect through the
// current_* functions or the printed text. Errors are turned into strings so that their wording
// can be compared.
class CharsetTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    cli_styling = false;
    init_screen_size();
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
    builder_ = std::make_unique<cli_ui_out>(&out_);
    current_uiout = builder_.get();
    // The set and show prefixes must exist before _initialize_charset runs, because the charset
    // commands are reached through their lists.
    add_prefix_command("set", class_support, no_op_command_handler, "Set.", &cli_lists.setlist,
                       "set ", 0, &cli_lists.cmdlist);
    add_prefix_command("show", class_support, no_op_command_handler, "Show.", &cli_lists.showlist,
                       "show ", 0, &cli_lists.cmdlist);
    _initialize_charset();
    // Pins the host name behind "auto", so the expected texts don't depend on the locale of the
    // machine running the tests.
    set_auto_host_charset_name("UTF-8");
  }
  void TearDown() override {
    for (cmd_list *l : {&cli_lists.setlist, &cli_lists.showlist, &cli_lists.cmdlist})
      clear_command_list(l);
    // The global points into builder_, which dies with the fixture; clearing it here keeps it from
    // dangling.
    current_uiout = nullptr;
    UiTest::TearDown();
  }
  std::string run(const char *line) {
    // Emptied first, so the result holds the output of this line alone.
    out_.clear();
    try {
      execute_command(line, 1);
    } catch (const zek_exception &ex) {
      return std::string("error: ") + ex.what();
    }
    return out_.string();
  }
  static std::string error_of(const std::function<void()> &call) {
    try {
      call();
    } catch (const zek_exception &ex) {
      return ex.what();
    }
    return "";
  }
  static std::string convert(const char *from, const char *to, const std::string &in,
                             transliterations translit, int width = 1) {
    // The leading mark shows that conversion appends to the string and leaves earlier contents
    // alone; every expected result starts with it.
    std::string out = "<";
    convert_string_encoding(from, to, reinterpret_cast<const unsigned char *>(in.data()), in.size(),
                            width, &out, translit);
    return out;
  }
  std::unique_ptr<cli_ui_out> builder_;
};

TEST_F(CharsetTest, SettingsAndAutoTexts) {
  EXPECT_EQ(run("show charset"),
            "The host character set is \"auto; currently UTF-8\".\n"
            "The target character set is \"auto; currently UTF-8\".\n"
            "The target wide character set is \"auto; currently UTF-32\".\n");
  EXPECT_EQ(run("set target-charset EBCDIC-US"), "");
  EXPECT_STREQ(current_target_charset(current_architecture()), "EBCDIC-US");
  EXPECT_EQ(run("show target-charset"), "The target character set is \"EBCDIC-US\".\n");
  // "charset" sets both.
  run("set charset ISO-8859-1");
  EXPECT_STREQ(current_host_charset(), "ISO-8859-1");
  EXPECT_STREQ(current_target_charset(current_architecture()), "ISO-8859-1");
  // With the target on auto it follows the host set, so once the host is back on auto as well, the
  // target reads UTF-8.
  run("set target-charset auto");
  run("set host-charset auto");
  EXPECT_STREQ(current_target_charset(current_architecture()), "UTF-8");
  EXPECT_EQ(run("set target-charset NO-SUCH-SET"), "error: Undefined item: \"NO-SUCH-SET\".");
  // A host name of 646 is reported as ASCII, so the setting shows a name different from the one
  // passed in.
  set_auto_host_charset_name("646");
  EXPECT_EQ(run("show host-charset"), "The host character set is \"auto; currently ASCII\".\n");
  set_auto_host_charset_name("");
  EXPECT_STREQ(auto_host_charset_name(), "ASCII");
}

TEST_F(CharsetTest, WideCharsetFollowsByteOrder) {
  std::unique_ptr<zekarch> little = zekarch_create_sparc32();
  // The current architecture is big-endian; this copy is switched to little so that one setting,
  // UTF-32, can be seen to gain BE or LE from the architecture passed in.
  little->byte_order = ZEKARCH_LITTLE;
  EXPECT_STREQ(current_target_wide_charset(current_architecture()), "UTF-32BE");
  EXPECT_STREQ(current_target_wide_charset(little.get()), "UTF-32LE");
  run("set target-wide-charset UCS-2");
  EXPECT_STREQ(current_target_wide_charset(current_architecture()), "UCS-2BE");
  // No variant: the setting as it is.
  run("set target-wide-charset ISO-8859-1");
  EXPECT_STREQ(current_target_wide_charset(current_architecture()), "ISO-8859-1");
}

TEST_F(CharsetTest, NameListFallsBackToBuiltIn) {
  // A program that can't be run leaves the built-in list as the source of names.
  charset_build_names("zek-test-no-such-program");
  const char *const *names = charset_names();
  size_t n = 0;
  while (names[n] != nullptr) ++n;
  // The extra one is "auto", which comes before the built-in names; the closing null is not
  // counted.
  EXPECT_EQ(n, 1 + charset_builtin_name_count);
  EXPECT_STREQ(names[0], "auto");
  EXPECT_STREQ(names[1], "437");
  EXPECT_STREQ(names[n - 1], "YU");
}

TEST_F(CharsetTest, Conversions) {
  // With equal sets the bytes are copied unchecked: 0xff is not valid UTF-8 and still comes
  // through.
  EXPECT_EQ(convert("UTF-8", "UTF-8", "\xff\x01", translit_none), "<\xff\x01");
  EXPECT_EQ(convert("ASCII", "EBCDIC-US", "hi", translit_none), "<\x88\x89");
  // The literal is split because a hex escape takes every hex digit after it, and the b would be
  // read as part of it. With translit_char the bad byte becomes an octal escape, 0xff = \377.
  EXPECT_EQ(convert("UTF-8", "ASCII",
                    "a\xff"
                    "b",
                    translit_char),
            "<a\\377b");
  EXPECT_EQ(error_of([] { convert("UTF-8", "ASCII", "\xff", translit_none); }),
            "Could not convert character to `ASCII' character set");
  // Growing output: one byte in, four out, many times.
  EXPECT_EQ(convert("ASCII", "UTF-32BE", std::string(100, 'x'), translit_none).size(), 401u);
  // A cut-off sequence at the end is dropped.
  EXPECT_EQ(convert("UTF-8", "UTF-16BE", "A\xe2\x82", translit_none), std::string("<\0A", 3));
  EXPECT_EQ(error_of([] { convert("NO-SUCH", "ASCII", "x", translit_none); }),
            "Converting character sets: Invalid argument.");
}

TEST_F(CharsetTest, IteratorSteps) {
  // Six bytes: a at 0, a two-byte character at 1, a byte that can't start one at 3, and at 4 the
  // first two bytes of a three-byte sequence.
  const std::string text = "a\xc3\xa9\xff\xe2\x82";
  wchar_iterator it(reinterpret_cast<const unsigned char *>(text.data()), text.size(), "UTF-8", 1);
  struct step {
    wchar_iterate_result result;
    int count;
    zek_wchar_t ch;
    size_t offset, len;
  } steps[] = {{wchar_iterate_ok, 1, 'a', 0, 1},
               {wchar_iterate_ok, 1, 0xe9, 1, 2},
               {wchar_iterate_invalid, 0, 0, 3, 1},
               {wchar_iterate_incomplete, 0, 0, 4, 2}};
  for (const step &s : steps) {
    wchar_iterate_result result;
    zek_wchar_t *chars = nullptr;
    const unsigned char *ptr = nullptr;
    size_t len = 0;
    EXPECT_EQ(it.next_chunk(&result, &chars, &ptr, &len), s.count);
    EXPECT_EQ(result, s.result);
    // The returned pointer points into the caller's buffer, not a copy, so the text must outlive
    // the iterator's use.
    EXPECT_EQ(ptr - reinterpret_cast<const unsigned char *>(text.data()),
              static_cast<ptrdiff_t>(s.offset));
    EXPECT_EQ(len, s.len);
    // A count of 0 means a bad or cut-off chunk, for which there is no character to read; the end
    // is reported as -1, not 0.
    if (s.count > 0) {
      EXPECT_EQ(chars[0], s.ch);
    }
  }
  wchar_iterate_result result;
  zek_wchar_t *chars;
  const unsigned char *ptr;
  size_t len;
  EXPECT_EQ(it.next_chunk(&result, &chars, &ptr, &len), -1);
  EXPECT_EQ(result, wchar_iterate_eof);
  // An unknown set fails in the constructor, before any input is looked at.
  EXPECT_EQ(error_of([] { wchar_iterator bad(nullptr, 0, "NO-SUCH", 1); }),
            "Converting character sets: Invalid argument.");
}

TEST_F(CharsetTest, EbcdicTargetBytes) {
  run("set target-charset EBCDIC-US");
  const unsigned char ebcdic[] = {0xc8, 0x89};  // "Hi"
  wchar_iterator it(ebcdic, 2, current_target_charset(current_architecture()), 1);
  wchar_iterate_result result;
  zek_wchar_t *chars;
  const unsigned char *ptr;
  size_t len;
  // The loop below stops on any count of 0 or less, so a bad chunk would end it early and show up
  // as a short string.
  std::u32string got;
  while (it.next_chunk(&result, &chars, &ptr, &len) > 0) got += static_cast<char32_t>(chars[0]);
  EXPECT_EQ(got, U"Hi");
}

// An escaped character is the target set's: "e" in EBCDIC is 0x85, and a
// byte the target set lacks is an error that names the set.
TEST_F(CharsetTest, EscapesTakeTheTargetSet) {
  run("set target-charset EBCDIC-US");
  const char *p = "e";
  // p stands after the backslash. The result is sign-extended, so 0x85 (133) comes back as -123,
  // hence the cast.
  EXPECT_EQ(parse_c_escape(current_architecture(), &p), static_cast<signed char>(0x85));
  run("set target-charset ASCII");
  p = "\xe9";
  EXPECT_EQ(error_of([&p] { parse_c_escape(current_architecture(), &p); }),
            "The escape sequence `\\\xe9' is equivalent to plain `\xe9', which has no "
            "equivalent\nin the `ASCII' character set.");
  run("set target-charset auto");
}

TEST_F(CharsetTest, HexAndControlLetters) {
  EXPECT_EQ(host_hex_value('7'), 7);
  EXPECT_EQ(host_hex_value('b'), 11);
  EXPECT_EQ(host_hex_value('F'), 15);
  // A failed assertion arrives as an exception with its text in err_. It names the range A to F
  // since digits and lower-case letters are tested before it.
  EXPECT_NE(error_of([] { host_hex_value('g'); }), "");
  EXPECT_NE(err_.string().find("Assertion `c >= 'A' && c <= 'F'' failed."), std::string::npos);
  // The question mark is a special case giving 127. The other two match the low five bits of the
  // letter: 0x61 gives 1 and 0x5b gives 27.
  EXPECT_EQ(host_letter_to_control('?'), 127);
  EXPECT_EQ(host_letter_to_control('a'), 1);
  EXPECT_EQ(host_letter_to_control('['), 27);
}

}  // namespace
