// The a.out table positions programs ask for: where the symbol and string
// tables are, a file of another flavour refused, and tables that would
// pass the file's end refused rather than read.
#include <gtest/gtest.h>

#include "tests/support/aout_builder.h"
#include "tests/support/elf_builder.h"
#include "tests/support/param_name.h"
#include "vof/tests/aout/aout_fixtures.h"

namespace {

using aout_test::opened;

aout_build::image sample() {
  aout_build::image im;
  im.text = std::string(16, '\0');
  im.data = std::string(8, '\0');
  im.symbols = {{"u.c", aout_build::N_SO, 0, 0}, {"main:F1", aout_build::N_FUN, 0, 0}};
  return im;
}

TEST(AoutTables, PositionsFollowTheHeader) {
  opened f(sample().bytes());
  ASSERT_TRUE(f);
  vof_aout_tables t{};
  ASSERT_TRUE(vof_aout_symbol_tables(f.file, &t));
  // Header 32, text 16, data 8: the symbols at 56, two entries, then the
  // strings "u.c" and "main:F1" after the size word.
  EXPECT_EQ(t.symbol_offset, 56u);
  EXPECT_EQ(t.symbol_size, 24u);
  EXPECT_EQ(t.entry_size, 12u);
  EXPECT_EQ(t.string_offset, 80u);
  EXPECT_EQ(t.string_size, 4u + 4u + 8u);
}

TEST(AoutTables, NoStringTableIsSizeZero) {
  aout_build::image im;
  im.text = std::string(8, '\0');
  im.with_strings = false;
  opened f(im.bytes());
  ASSERT_TRUE(f);
  vof_aout_tables t{};
  ASSERT_TRUE(vof_aout_symbol_tables(f.file, &t));
  EXPECT_EQ(t.symbol_size, 0u);
  EXPECT_EQ(t.string_size, 0u);
}

TEST(AoutTables, AnotherFlavourIsRefused) {
  testsupport::ElfBuilder b;
  b.add_progbits(".text", 6, {0, 0, 0, 0});
  opened f(b.build().as_string(), nullptr);
  ASSERT_TRUE(f);
  vof_aout_tables t{};
  EXPECT_FALSE(vof_aout_symbol_tables(f.file, &t));
  EXPECT_EQ(vof_last_error(), vof_error_wrong_format);
}

// The opener already refuses such headers; the accessor holds its own
// bounds for a header changed after opening.
struct hostile_case {
  const char *name;
  file_ptr sym_offset_delta;
  uint64_t a_syms;
  file_ptr str_offset_delta;
};

class AoutHostileTables : public testing::TestWithParam<hostile_case> {};

TEST_P(AoutHostileTables, PastTheEndIsTruncated) {
  const hostile_case &c = GetParam();
  opened f(sample().bytes());
  ASSERT_TRUE(f);
  aout_private_data *d = aout_data(f.file);
  d->sym_offset += c.sym_offset_delta;
  d->header.a_syms = c.a_syms;
  d->str_offset += c.str_offset_delta;
  vof_aout_tables t{};
  EXPECT_FALSE(vof_aout_symbol_tables(f.file, &t));
  EXPECT_EQ(vof_last_error(), vof_error_file_truncated);
}

INSTANTIATE_TEST_SUITE_P(Aout, AoutHostileTables,
                         testing::Values(hostile_case{"symbols_start_past_end", 1000, 24, 0},
                                         hostile_case{"symbols_run_past_end", 0, 0xfffffff0u, 0},
                                         hostile_case{"symbols_wrap", 0, UINT64_MAX - 8, 0},
                                         hostile_case{"strings_start_past_end", 0, 24, 1000},
                                         hostile_case{"string_size_word_past_end", 0, 24, -8}),
                         [](const auto &p) { return testsupport::param_name(p.param.name); });

TEST(AoutTables, HostileStringSizeFailsToOpen) {
  aout_build::image im = sample();
  im.string_size_word = 0x10000;
  opened f(im.bytes());
  EXPECT_FALSE(f);
}

}  // namespace
