// The relocation name tables: every table is sorted by number with no number
// or name given twice, since the lookups search them by number.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "quarn/reloc_names.h"
#include "tests/support/param_name.h"

namespace {

class RelocTable : public ::testing::TestWithParam<size_t> {};

TEST_P(RelocTable, SortedWithoutDuplicates) {
  const reloc_name_table &table = k_reloc_name_tables[GetParam()];
  ASSERT_FALSE(table.entries.empty()) << table.label;
  std::set<std::string> names;
  for (size_t i = 0; i < table.entries.size(); ++i) {
    const reloc_name_entry &e = table.entries[i];
    ASSERT_NE(e.name, nullptr) << table.label << " entry " << i;
    if (i > 0) {
      EXPECT_LT(table.entries[i - 1].number, e.number) << table.label << " " << e.name;
    }
    EXPECT_TRUE(names.insert(e.name).second) << table.label << " repeats " << e.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Machines, RelocTable,
                         ::testing::Range<size_t>(0, k_reloc_name_table_count),
                         [](const ::testing::TestParamInfo<size_t> &param) {
                           return testsupport::param_name(k_reloc_name_tables[param.param].label);
                         });

struct NameCase {
  unsigned machine;
  uint32_t type;
  const char *name;  // null: no name
};

class RelocTypeName : public ::testing::TestWithParam<NameCase> {};

TEST_P(RelocTypeName, Looked) {
  const NameCase &c = GetParam();
  const char *got = reloc_type_name(c.machine, 0, 0, c.type);
  if (c.name == nullptr) {
    EXPECT_EQ(got, nullptr);
  } else {
    ASSERT_NE(got, nullptr);
    EXPECT_STREQ(got, c.name);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RelocTypeName,
    ::testing::Values(NameCase{2, 0, "R_SPARC_NONE"}, NameCase{2, 7, "R_SPARC_WDISP30"},
                      NameCase{18, 3, "R_SPARC_32"}, NameCase{43, 7, "R_SPARC_WDISP30"},
                      NameCase{2, 0xffff, nullptr}),
    [](const ::testing::TestParamInfo<NameCase> &param) {
      return "m" + std::to_string(param.param.machine) + "_t" + std::to_string(param.param.type);
    });

}  // namespace
