// The input scrubber over whole texts: blanks, comments, labels, character
// constants, strings and preprocessor line markers.
#include <gtest/gtest.h>

#include <string>

#include "assembler/scrub.h"
#include "tests/support/param_name.h"

namespace {

// Runs whole source texts through scrub_text and compares the result character by character, so a
// blank too many fails like a wrong token. Each row of the table is one test, and its name becomes
// the test name.
struct ScrubCase {
  const char *name;
  const char *input;
  const char *output;
};

// Newlines survive so that later messages keep their line numbers: a comment holding two newlines
// still yields both, and #define leaves an empty line. A # at the line start followed by a number
// counts as a line marker, which is why "# 6-byte nop" becomes .linefile 6. A character constant
// needs no closing quote: 'a gives 97.
const ScrubCase scrub_cases[] = {
    {"label_operands", "label:   add  %o1 , %o2,%o3 ! c\n", "label:add %o1,%o2,%o3\n"},
    {"leading_blanks", "  mov 1, %o0\n", " mov 1,%o0\n"},
    {"blank_before_colon", "foo   :\n", "foo:\n"},
    {"char_unclosed", ".byte 'a\n", ".byte 97\n"},
    {"char_escape", ".byte '\\n'\n", ".byte 10\n"},
    {"char_escape_letters", ".byte '\\b','\\f','\\r','\\t'\n", ".byte 8,12,13,9\n"},
    // No \v, no numeric escapes: the character after the backslash stands.
    {"char_escape_v_is_itself", ".byte '\\v'\n", ".byte 118\n"},
    {"char_escape_digit_is_itself", ".byte '\\1'\n", ".byte 49\n"},
    {"string_keeps_comment_chars", ".ascii \"a!b;c\"\n", ".ascii \"a!b;c\"\n"},
    {"block_comment_keeps_lines", "nop /* a\nb\nc */\nnop\n", "nop \n\n\nnop\n"},
    {"line_marker", "# 5 \"x.c\"\n", "\t.linefile 5 \"x.c\"\n"},
    {"line_marker_flags", "# 5 \"x.c\" 1 3\n", "\t.linefile 5 \"x.c\"1 3\n"},
    {"hash_number_comment", "# 6-byte nop\n", "\t.linefile 6\n"},
    {"hash_comment", "#define X\nnop\n", "\nnop\n"},
    {"hash_in_operand", "mov #1\n", "mov #1\n"},
};

class Scrub : public testing::TestWithParam<ScrubCase> {};

TEST_P(Scrub, Text) { EXPECT_EQ(scrub_text(GetParam().input), GetParam().output); }

INSTANTIATE_TEST_SUITE_P(Cases, Scrub, testing::ValuesIn(scrub_cases),
                         [](const testing::TestParamInfo<ScrubCase> &p) {
                           return testsupport::param_name(p.param.name);
                         });

}  // namespace
