// The -a sub-options: letters to bits, the default set, "=FILE" and a bad
// letter.
#include <gtest/gtest.h>

#include "assembler/assembly.h"
#include "assembler/listing.h"
#include "tests/support/param_name.h"

namespace {

// When bad is not 0 the parse must fail and report that letter; flags and file are then not
// compared.
struct OptionCase {
  const char *name;
  const char *argument;  // null: -a alone
  int flags;
  const char *file;
  char bad;
};

// 11 is the default set, used for a bare -a and also when only a file is given. The first "=" ends
// the letters and the rest is the name as it stands, so "l=q=z" gives the file "q=z".
const OptionCase option_cases[] = {
    {"alone_means_hls", nullptr, 11, "", 0},
    {"letters", "lm", listing_bit_lines | listing_bit_macros, "", 0},
    {"every_letter", "cdghlmns", 255, "", 0},
    {"file_only_gives_default", "=out.lst", 11, "out.lst", 0},
    {"letters_then_file", "ld=x.lst", listing_bit_lines | listing_bit_no_debug, "x.lst", 0},
    {"file_ends_the_scan", "l=q=z", listing_bit_lines, "q=z", 0},
    {"bad_letter", "lz", 0, "", 'z'},
};

class ListingOptions : public testing::TestWithParam<OptionCase> {};

// The settings belong to the run and outlive a single case, so they are put back to their defaults
// before and after each parse.
TEST_P(ListingOptions, Parse) {
  const OptionCase &c = GetParam();
  *as_run().listing = listing_settings{};
  char bad = 0;
  bool ok = listing_parse_options(c.argument, &bad);
  EXPECT_EQ(ok, c.bad == 0);
  EXPECT_EQ(bad, c.bad);
  if (ok) {
    EXPECT_EQ(as_run().listing->flags, c.flags);
    EXPECT_EQ(as_run().listing->output_name, c.file);
  }
  *as_run().listing = listing_settings{};
}

INSTANTIATE_TEST_SUITE_P(Cases, ListingOptions, testing::ValuesIn(option_cases),
                         [](const testing::TestParamInfo<OptionCase> &p) {
                           return testsupport::param_name(p.param.name);
                         });

}  // namespace
