// Operands of .ifc/.ifnc: where a text ends, what is kept of its quotes and
// blanks, and where the cursor is left for the next operand.
#include <gtest/gtest.h>

#include <string>

#include "assembler/assembly.h"
#include "assembler/conditional.h"
#include "assembler/expr.h"
#include "assembler/read.h"

namespace {

struct comparison_case {
  const char *name;
  const char *input;
  char terminator;
  const char *text;  // what is compared
  const char *rest;  // where the cursor stops
};

const comparison_case comparison_cases[] = {
    {"plain_to_comma", "foo,bar", ',', "foo", ",bar"},
    {"one_blank_skipped", " foo,bar", ',', "foo", ",bar"},
    {"trailing_blanks_removed", "foo \t,bar", ',', "foo", ",bar"},
    {"stops_at_statement_end", "foo\nnext", ',', "foo", "\nnext"},
    {"second_runs_to_semicolon", "a b;x", ';', "a b", ";x"},
    {"quoted_keeps_quotes", "'a b',x", ',', "'a b'", ",x"},
    {"doubled_quote_is_one", "'a''b',x", ',', "'a'b'", ",x"},
    {"blank_after_quote_skipped", "'a' ,x", ',', "'a'", ",x"},
    {"unterminated_quote", "'ab\nx", ',', "'ab", "\nx"},
    {"comma_inside_quotes", "'a,b',c", ',', "'a,b'", ",c"},
    {"empty", ",x", ',', "", ",x"},
};

class ComparisonText : public testing::TestWithParam<comparison_case> {};

TEST_P(ComparisonText, ReadsOneOperand) {
  char *&line_cursor = as_run().reader->line_cursor;
  const comparison_case &c = GetParam();
  std::string buffer = c.input;
  line_cursor = buffer.data();
  EXPECT_EQ(read_comparison_text(c.terminator), c.text);
  EXPECT_STREQ(line_cursor, c.rest);
}

INSTANTIATE_TEST_SUITE_P(Ifc, ComparisonText, testing::ValuesIn(comparison_cases),
                         [](const testing::TestParamInfo<comparison_case> &p) {
                           return std::string(p.param.name);
                         });

}  // namespace
