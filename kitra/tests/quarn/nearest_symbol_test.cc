// The lookup that names unwind ranges: the closest function symbol at or
// below an address, within one section when one is given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quarn/quarn.h"
#include "tests/support/param_name.h"

namespace {

struct NearestCase {
  const char *name;
  unsigned machine;
  uint16_t section;
  uint64_t address;
  const char *expect_name;  // null: none
  uint64_t expect_offset;
};

class NearestSymbol : public ::testing::TestWithParam<NearestCase> {
 protected:
  void TearDown() override { fs = file_state{}; }
};

TEST_P(NearestSymbol, FindsClosestBelow) {
  const NearestCase &c = GetParam();
  fs = file_state{};
  fs.file_header.e_machine = static_cast<uint16_t>(c.machine);
  static const char names[] = "\0alpha\0beta\0gamma\0";
  std::span<const uint8_t> strings(reinterpret_cast<const uint8_t *>(names), sizeof names - 1);
  auto sym = [](uint64_t name, uint64_t value, uint32_t shndx) {
    symbol_record s;
    s.st_name = name, s.st_value = value, s.st_shndx = shndx, s.st_info = 0x12;
    return s;
  };
  // Sorted by value; beta is an ARM Thumb address (bit 0 set).
  std::vector<symbol_record> symbols = {sym(1, 0x100, 1), sym(7, 0x201, 1), sym(12, 0x300, 2),
                                        sym(40, 0x400, 1)};
  const char *name = nullptr;
  uint64_t offset = 0;
  nearest_symbol_below(symbols, strings, c.section, c.address, &name, &offset);
  if (c.expect_name) {
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, c.expect_name);
  } else {
    EXPECT_EQ(name, nullptr);
  }
  EXPECT_EQ(offset, c.expect_offset);
}

const NearestCase k_cases[] = {
    {"exact match", 2, 0, 0x100, "alpha", 0},
    {"inside first", 2, 0, 0x180, "alpha", 0x80},
    {"below everything", 2, 0, 0x50, nullptr, 0x50},
    {"other section skipped", 2, 2, 0x180, nullptr, 0x180},
    {"wanted section", 2, 2, 0x310, "gamma", 0x10},
    {"arm ignores thumb bit", 40, 0, 0x201, "beta", 0},
    {"name out of range", 2, 0, 0x404, "<corrupt>", 4},
    {"too far away", 2, 0, 0x400 + 0x100000, nullptr, 0x100400},
};

INSTANTIATE_TEST_SUITE_P(Table, NearestSymbol, ::testing::ValuesIn(k_cases),
                         [](const auto &c) { return testsupport::param_name(c.param.name); });

}  // namespace
