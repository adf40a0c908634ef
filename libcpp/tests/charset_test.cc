// Character sets: the built-in UTF converters and iconv behind string
// literals of each kind, target characters of numeric escapes, input files
// in other character sets, byte-order marks and the basic character check.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "libcpp/internal.h"
#include "libcpp/pp_output.h"
#include "libcpp/tests/message_text.h"
#include "tests/support/scratch_dir.h"

namespace {

// The diagnostics of the session in use (one at a time).
std::string *current_diagnostics = nullptr;

// The diagnostic hook is a static function and finds its string through current_diagnostics, so
// two sessions alive at once would mix their messages.
struct session {
  line_maps table;
  cpp_preprocessor *pfile;
  std::string diagnostics;

  // Settings are left unapplied here: each test changes what it needs and then calls
  // cpp_apply_settings itself.
  explicit session(cpp_language language = LANG_EXT_C11) {
    line_maps_init(&table);
    pfile = cpp_new_preprocessor(language, nullptr, &table);
    current_diagnostics = &diagnostics;
    cpp_hooks_of(pfile)->diagnostic = capture;
  }
  // The pointer is cleared only after the preprocessor is gone, so a message made while deleting
  // it still has a string to go to.
  ~session() {
    cpp_delete_preprocessor(pfile);
    current_diagnostics = nullptr;
  }

  // Only errors and internal errors get a prefix; warnings, pedantic warnings and notes all look
  // alike in the expected text. Each message ends with one added newline.
  static bool capture(cpp_preprocessor *, int level, int, source_loc, unsigned, const char *format,
                      va_list *args) {
    std::string message = message_text(format, args);
    *current_diagnostics += std::string(level == LEVEL_INTERNAL ? "internal: "
                                        : level == LEVEL_ERROR  ? "error: "
                                                                : "") +
                            message + "\n";
    return true;
  }

  // The bytes of a translated literal, in hexadecimal.
  std::string translate(const std::string &literal, cpp_lexeme_kind kind) {
    cpp_counted_text from{uint32_t(literal.size()),
                          reinterpret_cast<const unsigned char *>(literal.c_str())};
    cpp_counted_text to{};
    // A failed conversion gives the word "failed", which no hexadecimal result can equal. On
    // success the terminating unit is included, so a narrow "a" gives 6100.
    if (!cpp_translate_strings(pfile, &from, 1, &to, kind)) return "failed";
    std::string hex;
    for (uint32_t i = 0; i < to.length; i++) {
      char b[4];
      snprintf(b, sizeof b, "%02x", to.text[i]);
      hex += b;
    }
    return hex;
  }
};

// The bytes are target memory in order. U+1F600 as UTF-16: less 10000 hex it is F600, whose upper
// ten bits give D83D and lower ten DE00. Big-endian that is d83dde00, little-endian 3dd800de, each
// followed by a zero unit.
struct literal_case {
  const char *name;
  const char *literal;
  cpp_lexeme_kind kind;
  bool big_endian;
  size_t wchar_precision;
  const char *bytes;
};

// Every result ends with its kind's terminating zero unit.
const literal_case literal_cases[] = {
    {"char16_big_endian_pair", "u\"\\U0001F600\"", CPP_STRING16, true, 32, "d83dde000000"},
    {"char16_big_endian_ffff", "u\"\\uFFFF\"", CPP_STRING16, true, 32, "ffff0000"},
    {"wide_16_little_endian", "L\"\\U0001F600a\"", CPP_WSTRING, false, 16, "3dd800de61000000"},
    {"char32_little_endian", "U\"\\u00e9\"", CPP_STRING32, false, 32, "e900000000000000"},
    {"wide_hex_big_endian", "L\"\\x12345678\"", CPP_WSTRING, true, 32, "1234567800000000"},
    {"narrow_utf8", "\"\\u00e9\xc3\xa9\"", CPP_STRING, true, 32, "c3a9c3a900"},
    {"narrow_octal_masked", "\"\\777\"", CPP_STRING, true, 32, "ff00"},
    {"utf8_string", "u8\"\\U0001F600\"", CPP_UTF8STRING, true, 32, "f09f988000"},
    {"raw_string_no_escapes", "R\"x(\\n)x\"", CPP_STRING, true, 32, "5c6e00"},
};

class literal_test : public testing::TestWithParam<literal_case> {};

TEST_P(literal_test, converts) {
  const literal_case &c = GetParam();
  session s;
  cpp_settings_of(s.pfile)->bytes_big_endian = c.big_endian;
  cpp_settings_of(s.pfile)->wchar_precision = c.wchar_precision;
  // Byte order and wide character width are set before this call so that the converters are chosen
  // with them in place.
  cpp_apply_settings(s.pfile);
  EXPECT_EQ(s.translate(c.literal, c.kind), c.bytes);
}

// The case name becomes part of the test name, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(cases, literal_test, testing::ValuesIn(literal_cases),
                         [](const testing::TestParamInfo<literal_case> &param) {
                           return std::string(param.param.name);
                         });

// Octal escapes take at most three digits: \1012 is 41 and then the character 2 (32). Values too
// large keep their low bits: \400 is 256 and leaves 00, \x141 leaves 41, and in a wide string
// \x123456789 leaves 23456789.
struct escape_case {
  const char *name;
  const char *literal;
  bool pedantic;
  const char *bytes;
  const char *diagnostics;
};

// Narrow strings (8-bit mask) unless the literal is wide.  The hook sees
// pedantic warnings in either mode; the ones for \e and the brackets are
// made in pedantic mode only.
const escape_case escape_cases[] = {
    {"simple_letters", "\"\\a\\b\\f\\n\\r\\t\\v\"", false, "07080c0a0d090b00", ""},
    {"quotes_and_backslash", "\"\\'\\\"\\?\\\\\"", false, "27223f5c00", ""},
    {"e_pedantic", "\"\\e\"", true, "1b00", "non-ISO-standard escape sequence, '\\e'\n"},
    {"E_not_pedantic", "\"\\E\"", false, "1b00", ""},
    {"paren_pedantic", "\"\\(\"", true, "2800", "unknown escape sequence: '\\('\n"},
    {"brace_not_pedantic", "\"\\{\"", false, "7b00", ""},
    {"unknown_letter", "\"\\q\"", false, "7100", "unknown escape sequence: '\\q'\n"},
    {"eight_is_unknown", "\"\\8\"", false, "3800", "unknown escape sequence: '\\8'\n"},
    {"unknown_control_in_octal", "\"\\\x01\"", false, "0100", "unknown escape sequence: '\\001'\n"},
    {"octal_three_digits_most", "\"\\1012\"", false, "413200", ""},
    {"octal_out_of_range", "\"\\400\"", false, "0000", "octal escape sequence out of range\n"},
    {"hex_out_of_range", "\"\\x141\"", false, "4100", "hex escape sequence out of range\n"},
    {"hex_past_32_bits", "L\"\\x123456789\"", false, "2345678900000000",
     "hex escape sequence out of range\n"},
    {"hex_32_bits_fit", "L\"\\x0012345678\"", false, "1234567800000000", ""},
    {"hex_without_digits", "\"\\xg\"", false, "6700",
     "error: \\x used with no following hex digits\n"},
};

class escape_test : public testing::TestWithParam<escape_case> {};

TEST_P(escape_test, bytes_and_diagnostics) {
  const escape_case &c = GetParam();
  session s;
  cpp_settings_of(s.pfile)->pedantic = c.pedantic;
  // Big-endian order lets the wide results read like the escape itself, 12345678 rather than
  // 78563412. Narrow strings have one-byte units and are not affected.
  cpp_settings_of(s.pfile)->bytes_big_endian = true;
  cpp_settings_of(s.pfile)->wchar_precision = 32;
  cpp_apply_settings(s.pfile);
  const bool wide = c.literal[0] == 'L';
  EXPECT_EQ(s.translate(c.literal, wide ? CPP_WSTRING : CPP_STRING), c.bytes);
  // The whole text is compared, so an extra or repeated message fails a case as surely as a
  // missing one.
  EXPECT_EQ(s.diagnostics, c.diagnostics);
}

INSTANTIATE_TEST_SUITE_P(cases, escape_test, testing::ValuesIn(escape_cases),
                         [](const testing::TestParamInfo<escape_case> &param) {
                           return std::string(param.param.name);
                         });

// An overlong "/" (C0 AF) is no UTF-8: the conversion fails with a message.
TEST(charset, overlong_utf8_fails) {
  session s;
  cpp_apply_settings(s.pfile);
  s.translate("u\"\xc0\xaf\"", CPP_STRING16);
  // Only the fixed start of the message is checked, because the reason that follows the colon is
  // not part of what this test settles.
  EXPECT_NE(s.diagnostics.find("error: converting to execution character set: "), std::string::npos)
      << s.diagnostics;
}

// An execution set iconv knows: narrow strings come out in it.
TEST(charset, narrow_set_through_iconv) {
  session s;
  cpp_settings_of(s.pfile)->narrow_charset = "ISO-8859-1";
  cpp_apply_settings(s.pfile);
  // The literal holds the same letter twice, once as UTF-8 bytes and once as an escape. Both must
  // come out as the single byte e9, followed by the terminator.
  EXPECT_EQ(s.translate("\"\xc3\xa9\\u00e9\"", CPP_STRING), "e9e900");
  EXPECT_EQ(s.diagnostics, "");
}

TEST(charset, unknown_set_is_reported) {
  session s;
  cpp_settings_of(s.pfile)->narrow_charset = "NO-SUCH-SET";
  cpp_apply_settings(s.pfile);
  // The message is already there before any string is translated, so it comes from applying the
  // settings. Translation afterwards still works and leaves the ASCII letter as it was.
  EXPECT_EQ(s.diagnostics, "error: conversion from UTF-8 to NO-SUCH-SET not supported by iconv\n");
  EXPECT_EQ(s.translate("\"a\"", CPP_STRING), "6100");
}

TEST(charset, basic_character_in_target) {
  session s;
  cpp_apply_settings(s.pfile);
  EXPECT_EQ(cpp_basic_char_in_target(s.pfile, 'a'), 'a');
  EXPECT_EQ(cpp_basic_char_in_target(s.pfile, 0x7F), 0);
  // A character outside the basic set gives 0 along with an internal error. The message brings a
  // newline of its own and capture adds another, hence the two.
  EXPECT_EQ(s.diagnostics, "internal: character 0x7f is not in the basic source character set\n\n");
}

// The bytes are a std::string because UTF-16 text holds zero bytes, at which a C string would end.
// Those rows pass their length: 8 bytes for four units, 3 for one unit and half of another.
struct input_case {
  const char *name;
  std::string bytes;
  const char *charset;
  const char *output;
  const char *diagnostics;
};

const input_case input_cases[] = {
    {"byte_order_mark", std::string("\xef\xbb\xbfx y\n"), "UTF-8", "x y\n", ""},
    {"latin1_through_iconv", std::string("s = \"\xe9\";\n"), "ISO-8859-1", "s = \"\xc3\xa9\";\n",
     ""},
    {"utf16_little_endian", std::string("a\0 \0b\0\n\0", 8), "UTF-16LE", "a b\n", ""},
    {"utf16_cut_short", std::string("a\0b", 3), "UTF-16LE", "a\n",
     "error: failure to convert UTF-16LE to UTF-8\n"},
    {"unknown_set_read_as_is", std::string("a b\n"), "NO-SUCH-SET", "a b\n",
     "error: conversion from NO-SUCH-SET to UTF-8 not supported by iconv\n"},
    // The text keeps its last line ending: a backslash and a carriage return.
    {"lone_carriage_return_at_end", std::string("a\\\r"), "UTF-8", "a\n",
     "backslash-newline at end of file\n"},
};

class input_test : public testing::TestWithParam<input_case> {};

TEST_P(input_test, reads) {
  const input_case &c = GetParam();
  testsupport::scratch_dir dir("libcpp-charset");
  std::string path = dir.file("in.c");
  // Binary mode writes the bytes exactly as the case gives them, including a lone carriage return
  // or half a UTF-16 unit.
  FILE *f = fopen(path.c_str(), "wb");
  fwrite(c.bytes.data(), 1, c.bytes.size(), f);
  fclose(f);
  session s;
  cpp_settings_of(s.pfile)->input_charset = c.charset;
  char *buffer = nullptr;
  size_t size = 0;
  FILE *out = open_memstream(&buffer, &size);
  pp_output_options po;
  // Markers would put the scratch directory's path into the output, which differs from the
  // expected text.
  po.line_markers = false;
  pp_output output(s.pfile, out, po);
  pp_output_install(&output);
  // Has to follow pp_output_install, which sets a diagnostic hook of its own, and to come before
  // cpp_apply_settings, which can already report an unknown character set.
  cpp_hooks_of(s.pfile)->diagnostic = session::capture;
  cpp_apply_settings(s.pfile);
  // If the file cannot be opened nothing is scanned, and the comparison with the expected output
  // fails. pp_output_finish ends the last line, so even input cut off before its line ending gives
  // "a\n".
  if (cpp_open_main_file(s.pfile, path.c_str())) {
    pp_output_scan(&output);
    pp_output_finish(&output);
  }
  cpp_finish_run(s.pfile, nullptr);
  // open_memstream brings buffer and size up to date only on a flush or close, so the text is
  // copied after this. The buffer then belongs to the test, which frees it.
  fclose(out);
  std::string text(buffer, size);
  free(buffer);
  EXPECT_EQ(text, c.output);
  EXPECT_EQ(s.diagnostics, c.diagnostics);
}

INSTANTIATE_TEST_SUITE_P(cases, input_test, testing::ValuesIn(input_cases),
                         [](const testing::TestParamInfo<input_case> &param) {
                           return std::string(param.param.name);
                         });

}  // namespace
