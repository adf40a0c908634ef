// The order in which the printer tries rows: each rule of the comparison on
// small made-up rows, and over the whole table on every machine a
// consistent order that never reports a bad row.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "opcodes/sparc_dis.h"
#include "opcodes/sparc_opcodes.h"
#include "tests/support/param_name.h"

namespace {

// Sets the architecture set the comparison reads, and puts the printer's
// own back afterwards.
class ArchMask {
 public:
  explicit ArchMask(uint16_t mask) : saved_(sparc_current_arch_mask) {
    sparc_current_arch_mask = mask;
  }
  ~ArchMask() { sparc_current_arch_mask = saved_; }

 private:
  uint16_t saved_;
};

int sign(int v) { return (v > 0) - (v < 0); }

struct order_case {
  const char *what;
  sparc_opcode_entry first, second;  // first must go first
};

class SparcRowOrder : public testing::TestWithParam<order_case> {};

TEST_P(SparcRowOrder, FirstRowGoesFirst) {
  const order_case &c = GetParam();
  ArchMask mask(0x000c);
  testing::internal::CaptureStderr();
  EXPECT_LT(sparc_opcode_order(&c.first, &c.second), 0);
  EXPECT_GT(sparc_opcode_order(&c.second, &c.first), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

constexpr int16_t all = 0x7fff, v9 = 0x7fc0, m8 = 0x4000;

INSTANTIATE_TEST_SUITE_P(
    Rules, SparcRowOrder,
    testing::Values(order_case{"usable before unusable",
                               {"x", 0x80000000, 0x40000000, "", 0, 0, 0, all},
                               {"y", 0x80000001, 0x40000000, "", 0, 0, 0, v9}},
                    order_case{"two unusable rows by architecture set",
                               {"x", 0x80000000, 0, "", 0, 0, 0, m8},
                               {"y", 0x80000001, 0, "", 0, 0, 0, v9}},
                    order_case{"lowest match bit only one row has",
                               {"x", 0x80000001, 0, "", 0, 0, 0, all},
                               {"y", 0x80000002, 0, "", 0, 0, 0, all}},
                    order_case{"then the lowest zero bit only one row has",
                               {"x", 0x80000000, 0x10, "", 0, 0, 0, all},
                               {"y", 0x80000000, 0x20, "", 0, 0, 0, all}},
                    order_case{"instruction before alias",
                               {"y", 0x80000000, 0, "", 0, 0, 0, all},
                               {"x", 0x80000000, 0, "", SPARC_ALIAS, 0, 0, all}},
                    order_case{
                        "preferred alias before another alias",
                        {"y", 0x80000000, 0, "", SPARC_ALIAS | SPARC_PREFERRED_ALIAS, 0, 0, all},
                        {"x", 0x80000000, 0, "", SPARC_ALIAS, 0, 0, all}},
                    order_case{"aliases by name",
                               {"a", 0x80000000, 0, "", SPARC_ALIAS, 0, 0, all},
                               {"b", 0x80000000, 0, "", SPARC_ALIAS, 0, 0, all}},
                    order_case{"shorter spelling",
                               {"x", 0x80000000, 0, "1,d", 0, 0, 0, all},
                               {"x", 0x80000000, 0, "1,#,d", 0, 0, 0, all}},
                    order_case{"register plus immediate before immediate plus register",
                               {"x", 0x80000000, 0, "[1+i],d", 0, 0, 0, all},
                               {"x", 0x80000000, 0, "[i+1],d", 0, 0, 0, all}},
                    order_case{"immediate first goes last",
                               {"x", 0x80000000, 0, "1,i,d", 0, 0, 0, all},
                               {"x", 0x80000000, 0, "i,1,d", 0, 0, 0, all}}),
    testsupport::param_names(&order_case::what));

TEST(SparcRowOrder, ReportsRowsThatFixABitBothWays) {
  ArchMask mask(0x000c);
  const sparc_opcode_entry bad{"bad", 0x80000001, 0x00000003, "", 0, 0, 0, all};
  const sparc_opcode_entry good{"good", 0x80000000, 0x00000002, "", 0, 0, 0, all};
  testing::internal::CaptureStderr();
  // Once the overlap is dropped both rows fix bit 1 to zero; bit 0 decides.
  EXPECT_LT(sparc_opcode_order(&bad, &good), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "internal error: bad sparc-opcode: \"bad\", 0x80000001, 0x00000003\n");

  const sparc_opcode_entry one{"one", 0x80000000, 0, "", 0, 0, 0, all};
  const sparc_opcode_entry two{"two", 0x80000000, 0, "", 0, 0, 0, all};
  testing::internal::CaptureStderr();
  EXPECT_EQ(sparc_opcode_order(&one, &two), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "internal error: bad sparc-opcode: \"one\" == \"two\"\n");
}

// On every machine the table sorts without a report, and the comparison is
// consistent (a before b exactly when b after a) among the rows of one
// bucket: two instructions never share an encoding under different names,
// and no encoding has two preferred aliases.
TEST(SparcRowOrder, TableOrdersConsistentlyOnEveryMachine) {
  std::vector<std::vector<const sparc_opcode_entry *>> buckets(256);
  for (int i = 0; i < sparc_num_opcodes; ++i)
    buckets[sparc_bucket_of(static_cast<uint32_t>(sparc_opcodes[i].match_bits))].push_back(
        &sparc_opcodes[i]);
  std::vector<uint16_t> masks(std::begin(sparc_mach_arch_masks), std::end(sparc_mach_arch_masks));
  std::sort(masks.begin(), masks.end());
  masks.erase(std::unique(masks.begin(), masks.end()), masks.end());
  for (uint16_t m : masks) {
    ArchMask mask(m);
    testing::internal::CaptureStderr();
    int inconsistent = 0;
    for (const auto &rows : buckets)
      for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j) {
          int ab = sign(sparc_opcode_order(rows[i], rows[j]));
          int ba = sign(sparc_opcode_order(rows[j], rows[i]));
          if (ab != -ba && ++inconsistent <= 5)
            ADD_FAILURE() << std::hex << m << ": " << rows[i]->name << " " << rows[i]->operands
                          << " / " << rows[j]->name << " " << rows[j]->operands;
        }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "machine set " << std::hex << m;
    EXPECT_EQ(inconsistent, 0);
  }
}

}  // namespace
