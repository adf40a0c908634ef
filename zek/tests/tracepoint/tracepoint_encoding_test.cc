// The action strings a collection list encodes to: the register mask, the
// merged memory ranges and the packing of ranges and expressions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zek/tracepoint/tracepoint_actions.h"

namespace {

// Collection lists are built by hand and the strings they encode to are compared, either whole or
// by length. Expressions are runs of one-byte operations, since only their length matters for
// packing. Encoding and range merging are tested apart: to_strings is given ranges as they stand,
// and finish_ranges is called only in the last test.
agent_expr_up expression_of_length(int n) {
  agent_expr_up ax = std::make_unique<agent_expr>();
  for (int i = 0; i < n; ++i) ax_byte(ax.get(), aop_pop);
  return ax;
}

// Encodes one list made from these parts. Ranges keep the order they are given in, because
// finish_ranges is not called here.
std::vector<std::string> strings_of(const std::vector<uint8_t> &mask,
                                    const std::vector<collect_range> &ranges,
                                    const std::vector<int> &expression_lengths,
                                    bool static_data = false) {
  collection_list list;
  list.register_mask = mask;
  list.memory_ranges = ranges;
  for (int n : expression_lengths) list.add_agent_expression(expression_of_length(n));
  list.static_data = static_data;
  return list.to_strings();
}

TEST(CollectionStrings, RegisterMaskFromTheHighestByteDown) {
  // The bytes are written from last to first, so {01, 02} becomes 0201. Zero bytes at the high end
  // are left out, {01, 00, 00} giving just 01, and a mask of zeros gives no string at all.
  EXPECT_EQ(strings_of({0x01, 0x02}, {}, {}), (std::vector<std::string>{"R0201"}));
  EXPECT_EQ(strings_of({0x01, 0x00, 0x00}, {}, {}), (std::vector<std::string>{"R01"}));
  EXPECT_TRUE(strings_of({0x00, 0x00}, {}, {}).empty());
  // The static data mark is a string of its own and comes before the registers.
  EXPECT_EQ(strings_of({0x80}, {}, {}, true), (std::vector<std::string>{"L", "R80"}));
}

TEST(CollectionStrings, RangesAndExpressionsArePacked) {
  // Ten characters a range: sixteen fill 160, so the seventeenth starts anew.
  std::vector<collect_range> ranges;
  // The ranges lie 16 bytes apart but are only 4 long, so no two touch. The last, with i = 16,
  // starts at 0x1100.
  for (int i = 0; i < 17; ++i) ranges.push_back({-1, 0x1000 + 0x10 * i, 0x1004 + 0x10 * i});
  std::vector<std::string> packed = strings_of({}, ranges, {});
  ASSERT_EQ(packed.size(), 2u);
  EXPECT_EQ(packed[0].size(), 160u);
  EXPECT_EQ(packed[0].substr(0, 20), "M-1,1000,4M-1,1010,4");
  EXPECT_EQ(packed[1], "M-1,1100,4");

  // A range is written as base register, start and length, all in hex except the base -1. Register
  // 14 is E, the offset -96 is its 64-bit pattern ending in a0, and -80 less -96 is 16, written
  // 10.
  EXPECT_EQ(strings_of({}, {{14, -96, -80}, {-1, 0x40000000, 0x40000100}}, {}),
            (std::vector<std::string>{"ME,ffffffffffffffa0,10M-1,40000000,100"}));

  // An expression of n bytes takes 10 + 2n characters: X, eight digits of length, a comma and two
  // digits a byte. So 87 bytes make 184, 88 make 186 and 1 makes 12.
  struct row {
    const char *what;
    std::vector<int> lengths;
    std::vector<size_t> sizes;
  } rows[] = {
      {"87 bytes fill an empty string exactly", {87, 1}, {184, 12}},
      {"88 bytes stand alone, longer than the limit", {1, 88, 1}, {12, 186, 12}},
      {"small ones share", {3, 4}, {16, 18}},
  };
  for (const row &r : rows) {
    std::vector<std::string> out = strings_of({}, {}, r.lengths);
    std::vector<size_t> sizes;
    for (const std::string &s : out) sizes.push_back(s.size());
    // This row's sizes are those of the two pieces, 16 and 18, but they share one string of 34
    // characters. Comparing sizes would fail, so the text is compared instead.
    if (r.lengths == std::vector<int>{3, 4}) {
      ASSERT_EQ(out.size(), 1u) << r.what;
      EXPECT_EQ(out[0], "X00000003,292929X00000004,29292929");
      continue;
    }
    EXPECT_EQ(sizes, r.sizes) << r.what;
  }
  // A range followed by an expression too long to join it.
  std::vector<std::string> mixed = strings_of({}, {{-1, 0x1000, 0x1004}}, {87});
  // The range's 10 characters and the expression's 184 would make 194, so they are split.
  ASSERT_EQ(mixed.size(), 2u);
  EXPECT_EQ(mixed[0], "M-1,1000,4");
  EXPECT_EQ(mixed[1].substr(0, 10), "X00000057,");
}

TEST(CollectionRanges, SortedAndMerged) {
  collection_list list;
  // Eight ranges in mixed order become five. Ends are exclusive, so ranges that touch are joined:
  // 0x1000-0x1004 and 0x1004-0x1010 make one, which also takes in 0x1008-0x100c without its end
  // moving back. For register 14, 8-12 and 12-16 make 8-16.
  list.memory_ranges = {{-1, 0x2000, 0x2008},
                        {14, 8, 12},
                        {-1, 0x1000, 0x1004},
                        {-1, 0x1004, 0x1010},
                        {-1, 0x1008, 0x100c},
                        {14, 12, 16},
                        {-1, static_cast<LONGEST>(0xffffffff80000000ULL),
                         static_cast<LONGEST>(0xffffffff80000004ULL)},
                        {30, 8, 12}};
  list.finish_ranges();
  ASSERT_EQ(list.memory_ranges.size(), 5u);
  auto same = [](const collect_range &a, int base, LONGEST start, LONGEST end) {
    return a.basereg == base && a.start == start && a.end == end;
  };
  EXPECT_TRUE(same(list.memory_ranges[0], -1, 0x1000, 0x1010));
  EXPECT_TRUE(same(list.memory_ranges[1], -1, 0x2000, 0x2008));
  // Compared unsigned when absolute: the high address sorts last.
  EXPECT_EQ(list.memory_ranges[2].basereg, -1);
  // As a signed number this start is negative, and a signed sort would have put it first, ahead of
  // 0x1000.
  EXPECT_EQ(static_cast<ULONGEST>(list.memory_ranges[2].start), 0xffffffff80000000ULL);
  EXPECT_TRUE(same(list.memory_ranges[3], 14, 8, 16));
  // Another base register never merges, adjacent or not.
  EXPECT_TRUE(same(list.memory_ranges[4], 30, 8, 12));
}

}  // namespace
