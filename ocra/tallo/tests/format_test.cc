// The coverage reporter's percentages and canonical paths.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "ocra/tallo/tallo.h"
#include "tests/support/scratch_dir.h"

namespace {

struct percent_case {
  const char *name;
  int64_t top, bottom;
  int decimals;
  const char *text;
};

constexpr percent_case kPercents[] = {
    {"third", 1, 3, 2, "33.33%"},
    {"two_thirds_whole", 2, 3, 0, "67%"},
    {"tiny_shows_a_step", 1, 1000000, 2, "0.01%"},
    {"almost_all", 99999, 100000, 2, "99.99%"},
    {"all", 5, 5, 2, "100.00%"},
    {"none", 0, 7, 2, "0.00%"},
    {"no_bottom_smallest_step", 3, 0, 0, "1%"},
    {"count", 12345, 0, -1, "12345"},
    {"quarter_whole", 1, 4, 0, "25%"},
};

class PercentTest : public testing::TestWithParam<percent_case> {};

TEST_P(PercentTest, Formats) {
  const percent_case &c = GetParam();
  EXPECT_STREQ(tallo::format_count_percent(c.top, c.bottom, c.decimals), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, PercentTest, testing::ValuesIn(kPercents),
                         [](const testing::TestParamInfo<percent_case> &i) {
                           return i.param.name;
                         });

TEST(CanonicalPath, DotsAndSlashes) {
  EXPECT_EQ(tallo::canonicalize_path("a//b/./c.c"), "a/b/c.c");
  EXPECT_EQ(tallo::canonicalize_path("/x/./y"), "/x/y");
  // Nothing before it may be removed: the ".." stays, and so does what it
  // protects.
  EXPECT_EQ(tallo::canonicalize_path("../include/a.h"), "../include/a.h");
  // "../../b" does not exist here: its ".." stays too.
  EXPECT_EQ(tallo::canonicalize_path("../../b/../c"), "../../b/../c");
}

TEST(CanonicalPath, DotDotRemovesAnExistingFolder) {
  testsupport::scratch_dir dir;
  std::string base = dir.path();
  ASSERT_EQ(0, ::mkdir((base + "/a").c_str(), 0755));
  ASSERT_EQ(0, ::mkdir((base + "/a/b").c_str(), 0755));
  EXPECT_EQ(tallo::canonicalize_path(base + "/a/./b/../c.c"), base + "/a/c.c");
  // A component that does not exist keeps its "..".
  EXPECT_EQ(tallo::canonicalize_path(base + "/a/missing/../c.c"), base + "/a/missing/../c.c");
}

TEST(OutputName, PreservedAndLongNames) {
  tallo::tallo_run run;
  EXPECT_EQ(tallo::make_output_name(run, nullptr, "src/x.c"), "x.c.tallo");
  run.preserve_paths = true;
  EXPECT_EQ(tallo::make_output_name(run, nullptr, "../include/a.h"), "^#include#a.h.tallo");
  EXPECT_EQ(tallo::make_output_name(run, nullptr, "/usr/include/stdio.h"),
            "#usr#include#stdio.h.tallo");
  run.preserve_paths = false;
  run.long_file_names = true;
  EXPECT_EQ(tallo::make_output_name(run, "foo.c", "a.h"), "foo.c##a.h.tallo");
  EXPECT_EQ(tallo::make_output_name(run, "foo.c", "foo.c"), "foo.c.tallo");
}

}  // namespace
