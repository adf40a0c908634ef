// The script lexer: token streams per mode (longest match, earliest rule on
// a tie), numbers, comments and line counting, invalid characters, the
// input stack and the bounded mode stack.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ld/link_run.h"
#include "ld/script/lexer.h"
#include "ld/tests/script/script_test_support.h"
#include "tests/support/param_name.h"

namespace {

using ldtest::run_capturing;

// The tokens of TEXT in MODE, as "NAME(a.o) ',' INT(8)".
std::string tokens(lexer_mode mode, const std::string &text) {
  lex_push_string(text, "t", 1);
  // Each mode is entered through its own function, which saves the previous mode on the mode
  // stack. The single pop at the end of this function matches that one push.
  switch (mode) {
    case lexer_mode::script:
      lex_enter_script();
      break;
    case lexer_mode::input_list:
      lex_enter_input_list();
      break;
    case lexer_mode::expression:
      lex_enter_expression();
      break;
    case lexer_mode::both:
      lex_enter_both();
      break;
    case lexer_mode::defsym:
      lex_enter_defsym();
      break;
    case lexer_mode::mri:
      lex_enter_mri();
      break;
    case lexer_mode::version_start:
      lex_enter_version_start();
      break;
    case lexer_mode::version_script:
      lex_enter_version_script();
      break;
    // A mode not listed above leaves the current mode as it is. The pop at the end still runs,
    // which does no harm when the stack is empty.
    default:
      break;
  }
  std::string out;
  // Zero means that the last input has ended. The end of an included input is a token of its own,
  // tok::END, and would not stop this loop.
  for (int t = yylex(); t != 0; t = yylex()) {
    if (!out.empty()) out += ' ';
    // Codes below 256 are single characters standing for themselves; named tokens lie above them.
    if (t < 256) {
      out += '\'';
      out += static_cast<char>(t);
      out += '\'';
      continue;
    }
    out += script_token_name(t);
    // An LNAME is printed without its option letters: "-lc" gives LNAME(c).
    if (t == tok::NAME || t == tok::LNAME || t == tok::VERS_TAG || t == tok::VERS_IDENTIFIER) {
      out += "(" + the_link().lexer->yylval.name + ")";
    } else if (t == tok::INT) {
      out += "(" + std::to_string(the_link().lexer->yylval.integer);
      // The digits as written are added only when the lexer kept them: in script mode 0x10 gives
      // INT(16,10), but 010 gives just INT(8).
      if (the_link().lexer->yylval.has_digits) out += "," + the_link().lexer->yylval.digits;
      out += ")";
    }
  }
  lex_pop_mode();
  return out;
}

// One row: a text, the mode it is read in, and the exact tokens and messages it must give. Since
// err is compared whole, an unexpected message fails the row.
struct lex_case {
  const char *name;
  lexer_mode mode;
  const char *text;
  const char *tokens;
  const char *err;
};

// Runs each row as a test of its own on the shared script fixture.
class lexer_modes : public ldtest::script_test, public ::testing::WithParamInterface<lex_case> {};

TEST_P(lexer_modes, tokens) {
  const lex_case &c = GetParam();
  // Declared outside the lambda because run_capturing hands back only the outcome and the
  // messages, not the token text.
  std::string got;
  auto r = run_capturing([&] { got = tokens(c.mode, c.text); });
  ASSERT_FALSE(r.fatal) << r.err;
  EXPECT_EQ(got, c.tokens);
  EXPECT_EQ(r.err, c.err);
}

// The same text can give different tokens in different modes: "1fh" is a name in script mode but
// 31 in expression mode, where "1f" splits into 1 and the name f. There, words of hex letters
// ending in b, d or h count as numbers too, so "ffh" is 255 and "add" is 0, while "abc" stays a
// name. Size suffixes multiply: 12K is 12 * 1024 = 12288, and 0x10M is 16 * 1048576 = 16777216.
const lex_case lex_cases[] = {
    {"list_comma_joins_name", lexer_mode::input_list, "a.o, b.o", "NAME(a.o,) NAME(b.o)", ""},
    {"list_blank_before_comma", lexer_mode::input_list, "a.o ,b.o", "NAME(a.o) ',' NAME(b.o)", ""},
    {"list_sysroot_name_and_library", lexer_mode::input_list, "=/lib/crt0.o -lc AS_NEEDED ( )",
     "NAME(=/lib/crt0.o) LNAME(c) AS_NEEDED '(' ')'", ""},
    {"script_short_region_words", lexer_mode::script, "o l org1 len",
     "ORIGIN LENGTH NAME(org1) LENGTH", ""},
    {"script_keyword_needs_whole_word", lexer_mode::script, "ALIGN ALIGNMOD SORT",
     "ALIGN_K NAME(ALIGNMOD) SORT_BY_NAME", ""},
    {"script_operators_against_names", lexer_mode::script, "-= - -x = a=1",
     "MINUSEQ '-' NAME(-x) '=' NAME(a=1)", ""},
    {"script_numbers", lexer_mode::script, "010 12K 0x10M 0x10 $1f",
     "INT(8) INT(12288) INT(16777216) INT(16,10) INT(31)", ""},
    {"script_radix_words_are_names", lexer_mode::script, "1fh 1f ffh add",
     "NAME(1fh) NAME(1f) NAME(ffh) NAME(add)", ""},
    {"script_caret_is_a_word_character", lexer_mode::script, "a^b *(.text)",
     "NAME(a^b) '*' '(' NAME(.text) ')'", ""},
    {"script_quoted_name", lexer_mode::script, "\"a b\" x", "NAME(a b) NAME(x)", ""},
    {"expression_radix_forms", lexer_mode::expression, "1fh 1f 10b 0x $ff",
     "INT(31) INT(1) NAME(f) INT(2) INT(0) INT(255)", ""},
    {"expression_hex_words_are_numbers", lexer_mode::expression, "ffh add bad dead bb abc b _add",
     "INT(255) INT(0) INT(0) INT(0) INT(0) NAME(abc) NAME(b) NAME(_add)", ""},
    {"expression_minus_inside_name", lexer_mode::expression, "a-b a - b",
     "NAME(a-b) NAME(a) '-' NAME(b)", ""},
    {"expression_short_region_words_are_names", lexer_mode::expression, "o org MAX LOG2CEIL",
     "NAME(o) NAME(org) MAX_K LOG2CEIL", ""},
    {"expression_caret_is_invalid", lexer_mode::expression, "a ^ b", "NAME(a) NAME(b)",
     "ld:t:1: ignoring invalid character `^' in expression\n"},
    {"both_mode_extra_keywords", lexer_mode::both, "LOG2CEIL MAX MIN a=1 b,c -lm",
     "LOG2CEIL MAX_K MIN_K NAME(a=1) NAME(b,c) LNAME(m)", ""},
    {"defsym_blank_is_invalid", lexer_mode::defsym, "x =1", "NAME(x) '=' INT(1)",
     "ld:t:1: ignoring invalid character ` ' in expression\n"},
    {"mri_newlines_and_case", lexer_mode::mri, "SECT .text 4\nsect x\n",
     "SECT NAME(.text) INT(4) NEWLINE SECT NAME(x) NEWLINE", ""},
    {"mri_mixed_case_is_a_name", lexer_mode::mri, "Sect", "NAME(Sect)", ""},
    {"mri_list_takes_the_line", lexer_mode::mri, "LISTING all this\nEND\n",
     "LIST NEWLINE ENDWORD NEWLINE", ""},
    {"mri_hash_comment_swallows_newline", lexer_mode::mri, "a # c\nb\n", "NAME(a) NAME(b) NEWLINE",
     ""},
    {"mri_star_and_semicolon_comments", lexer_mode::mri, "* c\na ; c\n", "NEWLINE NAME(a) NEWLINE",
     ""},
    {"mri_radix_number", lexer_mode::mri, "0fh", "INT(15)", ""},
    {"version_tags_and_nodes", lexer_mode::version_script,
     "VERS_1.1 { global: foo::bar; local: *; } VERS_1.0;",
     "VERS_TAG(VERS_1.1) '{' GLOBAL ':' VERS_IDENTIFIER(foo::bar) ';' LOCAL ':' "
     "VERS_IDENTIFIER(*) ';' '}' VERS_TAG(VERS_1.0) ';'",
     ""},
    {"version_single_colon_ends_identifier", lexer_mode::version_script, "{ foo:bar # c\n }",
     "'{' VERS_IDENTIFIER(foo) ':' VERS_IDENTIFIER(bar) '}'", ""},
    {"version_nested_braces", lexer_mode::version_script, "{ extern \"C++\" { a; }; } X",
     "'{' EXTERN NAME(C++) '{' VERS_IDENTIFIER(a) ';' '}' ';' '}' VERS_TAG(X)", ""},
    {"version_start_then_script", lexer_mode::version_start, "/* c */ { V {", "'{' VERS_TAG(V) '{'",
     ""},
    {"block_comment_starts_a_word", lexer_mode::script, "/*x*/y", "NAME(y)", ""},
    {"invalid_in_script", lexer_mode::script, "a @ \x01", "NAME(a)",
     "ld:t:1: ignoring invalid character `@' in script\n"
     "ld:t:1: ignoring invalid character `\\001' in script\n"},
};

// The row names become part of the test names, so each must be unique.
INSTANTIATE_TEST_SUITE_P(lexer, lexer_modes, ::testing::ValuesIn(lex_cases),
                         testsupport::param_names(&lex_case::name));

class script_lexer : public ldtest::script_test {};

TEST_F(script_lexer, first_token_names_the_input_kind) {
  const std::pair<int, int> kinds[] = {
      {script_input_script, tok::INPUT_SCRIPT},
      {script_input_mri, tok::INPUT_MRI_SCRIPT},
      {script_input_version, tok::INPUT_VERSION_SCRIPT},
      {script_input_dynamic_list, tok::INPUT_DYNAMIC_LIST},
      {script_input_defsym, tok::INPUT_DEFSYM},
  };
  for (auto [kind, token] : kinds) {
    // No text is pushed: a pending kind alone makes the next yylex() return the marker token that
    // picks the grammar.
    the_link().lexer->script_input_kind = kind;
    EXPECT_EQ(yylex(), token);
    // The kind is cleared once its token is given, so the marker comes only once per input.
    EXPECT_EQ(the_link().lexer->script_input_kind, script_input_none);
  }
}

TEST_F(script_lexer, lines_counted_in_comments_and_quotes) {
  // The lines run like this: a is on 1, the comment covers 2 and 3, the quoted name starts on 4
  // and ends on 5, and b is on 6.
  lex_push_string("a\n/* one\ntwo */\n\"x\ny\"\nb", "t", 1);
  lex_enter_script();
  EXPECT_EQ(yylex(), tok::NAME);
  // The newline after a has not been read yet, so the count is still 1.
  EXPECT_EQ(the_link().lexer->script_line_number, 1u);
  EXPECT_EQ(yylex(), tok::NAME);  // the quoted name, read to its end on line 5
  EXPECT_EQ(the_link().lexer->yylval.name, "x\ny");
  EXPECT_EQ(the_link().lexer->script_line_number, 5u);
  EXPECT_EQ(yylex(), tok::NAME);
  EXPECT_EQ(the_link().lexer->yylval.name, "b");
  EXPECT_EQ(the_link().lexer->script_line_number, 6u);
}

TEST_F(script_lexer, end_of_included_input_returns_end_and_restores_line) {
  lex_push_string("outer1\nouter2", "outer", 1);
  lex_enter_script();
  EXPECT_EQ(yylex(), tok::NAME);  // outer1
  // Pushed in the middle of the outer text, with a starting line of 7 so that the two line counts
  // cannot be confused.
  lex_push_string("inner", "inner", 7);
  EXPECT_STREQ(lex_current_file_name(), "inner");
  EXPECT_EQ(yylex(), tok::NAME);
  EXPECT_EQ(the_link().lexer->script_line_number, 7u);
  // The end of an inner input is reported as END, not as 0, and by then the outer name and line
  // are already back.
  EXPECT_EQ(yylex(), tok::END);
  EXPECT_STREQ(lex_current_file_name(), "outer");
  // Only outer1 has been read from the outer input, and the newline behind it is still waiting, so
  // its line is 1.
  EXPECT_EQ(the_link().lexer->script_line_number, 1u);
  EXPECT_EQ(yylex(), tok::NAME);
  EXPECT_EQ(the_link().lexer->yylval.name, "outer2");
  EXPECT_EQ(yylex(), 0);
  EXPECT_STREQ(lex_current_file_name(), "outer");  // the name outlives the input
}

TEST_F(script_lexer, eof_in_comment_is_fatal) {
  // The name before the comment is read normally; the error comes only when the comment runs into
  // the end of the input.
  auto r = run_capturing([] { tokens(lexer_mode::script, "a /* never closed"); });
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, "ld: EOF in comment\n");
}

TEST_F(script_lexer, invalid_character_in_assumed_script_is_fatal) {
  // With this flag set, a character that no rule accepts ends the run with the message for an
  // unknown file format. Without it, the same kind of character is only reported and skipped, as
  // the invalid_in_script row shows.
  the_link().lexer->assumed_script = true;
  auto r = run_capturing([] {
    // The literal is split because a \x escape takes in all the hex digits that follow it, and the
    // E of "ELF" is one.
    tokens(lexer_mode::script,
           "\x7f"
           "ELF");
  });
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, "t: file not recognized: file format not recognized\n");
}

TEST_F(script_lexer, input_list_copies_stray_characters_to_stdout) {
  ::testing::internal::CaptureStdout();
  // In this mode characters that match no rule are copied to stdout instead of being reported, so
  // stdout is captured here. The blanks around them are dropped: "@ 1" comes out as "@1".
  std::string got = tokens(lexer_mode::input_list, "a.o @ 1 b.o");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "@1");
  EXPECT_EQ(got, "NAME(a.o) NAME(b.o)");
}

TEST_F(script_lexer, ten_strings_nest_and_the_eleventh_stops) {
  // None of these strings is read, so all ten inputs remain on the stack and the next push is the
  // first one over the limit.
  for (int i = 0; i < 10; ++i) lex_push_string("x", "s", 1);
  EXPECT_EQ(lex_input_depth(), 10);
  auto r = run_capturing([] { lex_push_string("x", "s", 1); });
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, ": macros nested too deeply\n");
}

TEST_F(script_lexer, ten_files_nest_and_the_eleventh_stops) {
  FILE *stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  std::fputs("x", stream);
  for (int i = 0; i < 10; ++i) {
    // Each push reads the stream through to its end, so it must be wound back before it can serve
    // again as the next file.
    std::rewind(stream);
    lex_push_script_file(stream, "f", false);
  }
  std::rewind(stream);
  // Files meet the same limit of ten as strings do, but the message speaks of includes instead of
  // macros.
  auto r = run_capturing([&] { lex_push_script_file(stream, "f", false); });
  std::fclose(stream);
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, ":includes nested too deeply\n");
}

TEST_F(script_lexer, file_input_reads_its_stream) {
  FILE *stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  // The blanks push the word far into the file, so it is found only if everything is read and not
  // just a first block.
  std::string big(20000, ' ');
  big += "last";
  std::fputs(big.c_str(), stream);
  std::rewind(stream);
  lex_push_script_file(stream, "f", false);
  std::fclose(stream);  // read whole: the stream may go
  lex_enter_script();
  EXPECT_EQ(yylex(), tok::NAME);
  EXPECT_EQ(the_link().lexer->yylval.name, "last");
}

// The mode stack holds 20 saved modes; a 21st push is a clean fatal
// error, not a write past the stack.
TEST_F(script_lexer, mode_stack_overflow_is_a_syntax_error) {
  lex_push_string("x", "deep.ld", 3);
  // Entering the mode that is already current still saves an entry, so twenty calls fill the
  // stack.
  for (int i = 0; i < 20; ++i) lex_enter_script();
  EXPECT_EQ(lex_mode_depth(), 20);
  // No token is read here: the error comes from entering the mode, and it names the file and line
  // of the current input.
  auto r = run_capturing([] { lex_enter_expression(); });
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, "ld:deep.ld:3: syntax error\n");
  // The refused push must leave the depth unchanged.
  EXPECT_EQ(lex_mode_depth(), 20);
}

TEST_F(script_lexer, pop_of_empty_mode_stack_is_harmless) {
  lex_pop_mode();
  // The depth stays at 0 and does not go negative, and the mode stays initial, so a surplus pop
  // cannot upset later pushes.
  EXPECT_EQ(lex_mode_depth(), 0);
  EXPECT_EQ(lex_current_mode(), lexer_mode::initial);
}

}  // namespace
