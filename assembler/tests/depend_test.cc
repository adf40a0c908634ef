// Make quoting of dependency names: blanks and tabs escaped, backslashes
// before them (or at the end) doubled, "$" doubled.
#include <gtest/gtest.h>

#include "assembler/depend.h"
#include "tests/support/param_name.h"

namespace {

struct QuoteCase {
  const char *name;
  const char *input;
  const char *quoted;
};

const QuoteCase quote_cases[] = {
    {"plain", "a.s", "a.s"},
    {"blank", "my file.s", "my\\ file.s"},
    {"tab", "a\tb", "a\\\tb"},
    {"dollar", "x$y", "x$$y"},
    {"trailing_backslash", "dir\\", "dir\\\\"},
    {"backslash_before_blank", "a\\ b", "a\\\\\\ b"},
    {"inner_backslash_kept", "a\\b", "a\\b"},
    {"empty", "", ""},
};

class Quote : public testing::TestWithParam<QuoteCase> {};

TEST_P(Quote, ForMake) { EXPECT_EQ(make_quoted_name(GetParam().input), GetParam().quoted); }

INSTANTIATE_TEST_SUITE_P(Cases, Quote, testing::ValuesIn(quote_cases),
                         [](const testing::TestParamInfo<QuoteCase> &p) {
                           return testsupport::param_name(p.param.name);
                         });

}  // namespace
