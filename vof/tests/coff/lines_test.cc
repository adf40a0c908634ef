// Source lines of COFF objects from their file symbols and line-number
// tables: the function around an offset, its line from the ".bf" base, the
// end of the last function, the resumed walk and the file chosen among
// several file symbols.
#include "tests/support/param_name.h"
#include "vof/tests/coff/coff_fixtures.h"

using namespace coff_test;

namespace {

struct line_case {
  const char *name;
  vof_vma offset;
  const char *function;  // null: none
  unsigned line;
};

class CoffNearestLine : public testing::TestWithParam<line_case> {};

TEST_P(CoffNearestLine, FromLineTable) {
  opened f(sample_object().build());
  ASSERT_TRUE(f.read_symbols());
  const char *file = nullptr, *function = nullptr;
  unsigned line = 99, discriminator = 99;
  ASSERT_TRUE(vof_nearest_line(f.file(), f.symbols().data(), f.section(".text"), GetParam().offset,
                               &file, &function, &line, &discriminator));
  EXPECT_STREQ(file, "sample.c");
  if (GetParam().function)
    EXPECT_STREQ(function, GetParam().function);
  else
    EXPECT_EQ(function, nullptr);
  EXPECT_EQ(line, GetParam().line);
  EXPECT_EQ(discriminator, 0u);
}

// main: .bf base 10, lines 1 at 0 and 2 at 8; helper_function: base 20,
// lines 1 at 0x10 and 2 at 0x18.
INSTANTIATE_TEST_SUITE_P(Cases, CoffNearestLine,
                         testing::Values(line_case{"first_line", 0, "main", 10},
                                         line_case{"inside", 4, "main", 10},
                                         line_case{"second_line", 8, "main", 11},
                                         line_case{"second_function", 0x10, "helper_function", 20},
                                         line_case{"last_line", 0x18, "helper_function", 21},
                                         line_case{"just_in_reach", 0x110, "helper_function", 21},
                                         line_case{"past_last_function", 0x111, nullptr, 0}),
                         testsupport::param_names(&line_case::name));

TEST(CoffNearestLine, SecondQueryResumesFromCache) {
  opened f(sample_object().build());
  ASSERT_TRUE(f.read_symbols());
  vof_section *text = f.section(".text");
  const char *file, *function;
  unsigned line;
  ASSERT_TRUE(
      vof_nearest_line(f.file(), f.symbols().data(), text, 0x10, &file, &function, &line, nullptr));
  coff_section_data *cache = coff_section_data_of(text);
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->line_offset, 0x10u);
  EXPECT_EQ(cache->line_stop, 4u);
  EXPECT_STREQ(cache->line_function, "helper_function");
  EXPECT_EQ(cache->line_base, 20u);
  // Resumed at entry 4 with the cached function and base.
  ASSERT_TRUE(
      vof_nearest_line(f.file(), f.symbols().data(), text, 0x18, &file, &function, &line, nullptr));
  EXPECT_STREQ(function, "helper_function");
  EXPECT_EQ(line, 21u);
  // A smaller offset walks from the start again.
  ASSERT_TRUE(
      vof_nearest_line(f.file(), f.symbols().data(), text, 8, &file, &function, &line, nullptr));
  EXPECT_STREQ(function, "main");
  EXPECT_EQ(line, 11u);
}

TEST(CoffNearestLine, WalkStoppedAtFirstEntryCachesNoResumePoint) {
  image img = sample_object();
  // The first function starts at 8: offset 4 stops the walk at entry 0.
  img.symbols[1].value = 8;
  img.sections[0].lines = {{2, 0}, {8, 1}};
  opened f(img.build());
  ASSERT_TRUE(f.read_symbols());
  vof_section *text = f.section(".text");
  const char *file, *function;
  unsigned line;
  ASSERT_TRUE(
      vof_nearest_line(f.file(), f.symbols().data(), text, 4, &file, &function, &line, nullptr));
  EXPECT_EQ(function, nullptr);
  EXPECT_EQ(coff_section_data_of(text)->line_stop, 0u);
  ASSERT_TRUE(
      vof_nearest_line(f.file(), f.symbols().data(), text, 8, &file, &function, &line, nullptr));
  EXPECT_STREQ(function, "main");
  EXPECT_EQ(line, 10u);
}

TEST(CoffNearestLine, NearestFileSymbolWins) {
  image img;
  img.sections.push_back({".text", 0x20, 0, std::vector<uint8_t>(0x40, 0)});
  // Two files chained through their values: a.c (next at entry 3) and b.c.
  img.symbols.push_back({".file", 3, -2, 0, 103, {aux_file("a.c")}});
  img.symbols.push_back({"fa", 0, 1, 0x20, 2});
  img.symbols.push_back({".file", 0, -2, 0, 103, {aux_file("b.c")}});
  img.symbols.push_back({"fb", 0x20, 1, 0x20, 2});
  opened f(img.build());
  ASSERT_TRUE(f.read_symbols());
  const char *file, *function;
  unsigned line;
  ASSERT_TRUE(vof_nearest_line(f.file(), f.symbols().data(), f.section(".text"), 0x10, &file,
                               &function, &line, nullptr));
  EXPECT_STREQ(file, "a.c");
  ASSERT_TRUE(vof_nearest_line(f.file(), f.symbols().data(), f.section(".text"), 0x24, &file,
                               &function, &line, nullptr));
  EXPECT_STREQ(file, "b.c");
}

TEST(CoffNearestLine, FileChainThatLoopsEnds) {
  image img;
  img.sections.push_back({".text", 0x20, 0, std::vector<uint8_t>(0x10, 0)});
  img.symbols.push_back({".file", 0, -2, 0, 103, {aux_file("self.c")}});
  img.symbols.push_back({"f", 0, 1, 0x20, 2});
  opened f(img.build());
  ASSERT_TRUE(f.read_symbols());
  const char *file, *function;
  unsigned line;
  ASSERT_TRUE(vof_nearest_line(f.file(), f.symbols().data(), f.section(".text"), 4, &file,
                               &function, &line, nullptr));
  EXPECT_STREQ(file, "self.c");
  EXPECT_EQ(function, nullptr);
}

}  // namespace
