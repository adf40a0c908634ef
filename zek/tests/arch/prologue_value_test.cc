// Prologue values: the exact arithmetic, the identity tests, array
// references and the stack-area model with its overlaps and wrap-around.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "zek/arch/prologue_value.h"
#include "zek/tests/type_test_env.h"

namespace {

// Constants and offsets print as signed numbers, so a wrapped uint64_t reads as a small negative.
// The plus sign stays in front of it: register 7 with k equal to uint64_t(-4) gives "r7+-4".
std::string show(pv_t v) {
  switch (v.kind) {
    case pv_kind_unknown:
      return "?";
    case pv_kind_constant:
      return std::to_string(static_cast<int64_t>(v.k));
    default:
      return "r" + std::to_string(v.reg) + "+" + std::to_string(static_cast<int64_t>(v.k));
  }
}

const pv_t r7_8 = pv_make_register(7, 8);
const uint64_t ones = ~uint64_t(0);

// A result stays known only while it can be written as a constant or as one register plus a
// constant. So r7 + r7 is unknown, while subtracting r7+2 from r7+8 cancels the register and
// leaves 6. For the bitwise and, a zero mask gives 0 even for an unknown operand.
TEST(PrologueValue, Arithmetic) {
  static const struct {
    const char *what;
    pv_t got;
    const char *want;
  } rows[] = {
      {"4 + r7+8", pv_sum(pv_make_constant(4), r7_8), "r7+12"},
      {"r7+8 + 4", pv_sum(r7_8, pv_make_constant(4)), "r7+12"},
      {"r7 + r7", pv_sum(r7_8, r7_8), "?"},
      {"2 + 3", pv_sum(pv_make_constant(2), pv_make_constant(3)), "5"},
      {"? + 1", pv_sum(pv_make_unknown(), pv_make_constant(1)), "?"},
      {"r7+8 + -12", pv_sum_constant(r7_8, uint64_t(-12)), "r7+-4"},
      {"r7+8 - r7+2", pv_difference(r7_8, pv_make_register(7, 2)), "6"},
      {"r7 - r8", pv_difference(pv_make_register(7, 0), pv_make_register(8, 0)), "?"},
      {"r7+8 - 10", pv_difference(r7_8, pv_make_constant(10)), "r7+-2"},
      {"3 - 5", pv_difference(pv_make_constant(3), pv_make_constant(5)), "-2"},
      {"1 - r7", pv_difference(pv_make_constant(1), r7_8), "?"},
      {"r7 & ones", pv_bitwise_and(pv_make_register(7, 0), pv_make_constant(ones)), "r7+0"},
      {"ones & r7", pv_bitwise_and(pv_make_constant(ones), pv_make_register(7, 0)), "r7+0"},
      {"r7 & 0", pv_bitwise_and(pv_make_register(7, 0), pv_make_constant(0)), "0"},
      {"? & 0", pv_bitwise_and(pv_make_unknown(), pv_make_constant(0)), "0"},
      {"r7 & -8", pv_bitwise_and(pv_make_register(7, 0), pv_make_constant(uint64_t(-8))), "?"},
      {"12 & 10", pv_bitwise_and(pv_make_constant(12), pv_make_constant(10)), "8"},
      {"r7+8 & r7+8", pv_bitwise_and(r7_8, r7_8), "r7+8"},
      {"r7+8 & r7+4", pv_bitwise_and(r7_8, pv_make_register(7, 4)), "?"},
  };
  for (const auto &r : rows) EXPECT_EQ(show(r.got), r.want) << r.what;
}

TEST(PrologueValue, IdentityTests) {
  // Identity compares the descriptions, not what the machine would hold, so two unknowns count as
  // identical.
  EXPECT_TRUE(pv_is_identical(pv_make_unknown(), pv_make_unknown()));
  EXPECT_FALSE(pv_is_identical(pv_make_constant(0), pv_make_unknown()));
  EXPECT_TRUE(pv_is_identical(pv_make_constant(5), pv_make_constant(5)));
  EXPECT_FALSE(pv_is_identical(r7_8, pv_make_register(8, 8)));
  EXPECT_TRUE(pv_is_register_value(r7_8, 7));
  // The number 7 matches, but the kind decides: a constant is not a register's value.
  EXPECT_FALSE(pv_is_register_value(pv_make_constant(7), 7));
  EXPECT_TRUE(pv_is_register_plus(r7_8, 7, 8));
  EXPECT_FALSE(pv_is_register_plus(r7_8, 7, 0));
  EXPECT_TRUE(pv_is_constant_value(pv_make_constant(0)));
}

// The array is four elements of 4 bytes at r14+100, covering offsets 100 to 115. Offset 108 gives
// index (108 - 100) / 4 = 2. Offsets 116 and 96 lie wholly outside; 98 straddles the start, 102 is
// misaligned and 104 has the wrong size, hence maybe.
TEST(PrologueValue, ArrayReferences) {
  const pv_t array = pv_make_register(14, 100);
  static const struct {
    uint64_t at, size;
    pv_answer want;
    int index;
  } rows[] = {
      {108, 4, pv_definitely_yes, 2}, {100, 4, pv_definitely_yes, 0},
      {116, 4, pv_definitely_no, -1}, {96, 4, pv_definitely_no, -1},
      {98, 4, pv_maybe, -1},          {102, 4, pv_maybe, -1},
      {104, 2, pv_maybe, -1},
  };
  for (const auto &r : rows) {
    // Reset for each row, so an expected -1 shows that the index is written only on a definite
    // yes.
    int index = -1;
    EXPECT_EQ(pv_array_reference(pv_make_register(14, r.at), r.size, array, 4, 4, &index), r.want)
        << r.at << "/" << r.size;
    EXPECT_EQ(index, r.index) << r.at;
  }
  int index = -1;
  // With another base register the distance to the array is unknown, so the answer is maybe and
  // not no.
  EXPECT_EQ(pv_array_reference(pv_make_register(8, 100), 4, array, 4, 4, &index), pv_maybe);
}

// What the area holds, walked from its current entry.
std::vector<std::pair<uint64_t, std::string>> contents(const pv_stack_area &area) {
  std::vector<std::pair<uint64_t, std::string>> out;
  // The lambda captures nothing, so the vector travels through the closure pointer and must be
  // cast back to its exact type.
  area.scan(
      [](void *closure, pv_t addr, uint64_t size, pv_t value) {
        // Only the offset is recorded, not the base: r14+0x40 and the constant 0x40 would look
        // alike here.
        static_cast<std::vector<std::pair<uint64_t, std::string>> *>(closure)->push_back(
            {addr.k, std::to_string(size) + ":" + show(value)});
      },
      &out);
  return out;
}

const int sp = 14;
// The tests build their areas on this same register; a store through any other base would empty
// them.
pv_t at(uint64_t k) { return pv_make_register(sp, k); }

TEST(PrologueValue, StoresReplaceWhatTheyOverlap) {
  pv_stack_area area(sp, 32);
  area.store(at(8), 4, pv_make_register(16, 0));
  EXPECT_EQ(show(area.fetch(at(8), 4)), "r16+0");
  EXPECT_EQ(show(area.fetch(at(8), 8)), "?");  // size differs
  // Bytes 4 to 11 cover the entry at 8 to 11, which is dropped whole. A later 4-byte fetch at 8 is
  // unknown, as no part is cut out of a larger entry.
  area.store(at(4), 8, pv_make_register(17, 0));
  EXPECT_EQ(show(area.fetch(at(8), 4)), "?");
  EXPECT_EQ(show(area.fetch(at(4), 8)), "r17+0");
  EXPECT_EQ(contents(area).size(), 1u);
  // Neighbours that do not overlap stay; an unknown value only erases.
  area.store(at(12), 4, pv_make_constant(3));
  area.store(at(0), 4, pv_make_constant(1));
  area.store(at(12), 4, pv_make_unknown());
  EXPECT_EQ(show(area.fetch(at(12), 4)), "?");
  EXPECT_EQ(show(area.fetch(at(0), 4)), "1");
  EXPECT_EQ(show(area.fetch(at(4), 8)), "r17+0");
  // Fetches through another register or a constant know nothing.
  EXPECT_EQ(show(area.fetch(pv_make_register(30, 4), 8)), "?");
}

TEST(PrologueValue, StoreThroughAnotherAddressEmptiesTheArea) {
  pv_stack_area area(sp, 32);
  area.store(at(0), 4, pv_make_constant(1));
  area.store(at(4), 4, pv_make_constant(2));
  // A constant address has no known distance from the stack register, so it might hit either slot.
  // Both are forgotten and the new store is the one entry left.
  area.store(pv_make_constant(0x40), 4, pv_make_constant(9));
  auto left = contents(area);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], (std::pair<uint64_t, std::string>{0x40, "4:9"}));
  EXPECT_TRUE(area.store_would_clobber(pv_make_unknown()));
  EXPECT_TRUE(area.store_would_clobber(pv_make_register(30, 0)));
  // The answer depends on the register the area was built with, not on the constant-based entry it
  // holds now.
  EXPECT_FALSE(area.store_would_clobber(at(uint64_t(-96))));
  area.clear();
  EXPECT_TRUE(contents(area).empty());
  EXPECT_EQ(show(area.fetch(at(0x40), 4)), "?");
}

TEST(PrologueValue, OffsetsWrapWithTheAddressMask) {
  // -4 and 0xfffffffc are one slot of a 32-bit area: the second store
  // replaces the first.
  pv_stack_area area(sp, 32);
  // As 64 bits this offset is 0xfffffffffffffffc; the 32-bit mask makes it 0xfffffffc.
  area.store(at(uint64_t(-4)), 4, pv_make_constant(7));
  area.store(at(0xfffffffc), 4, pv_make_constant(8));
  auto one = contents(area);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0], (std::pair<uint64_t, std::string>{0xfffffffc, "4:8"}));
  // An 8-byte store at -4 wraps past the end and covers offset 0.
  pv_stack_area wrap(sp, 32);
  wrap.store(at(0), 4, pv_make_constant(1));
  // The bytes run from 0xfffffffc to 0xffffffff and on through 0 to 3, so overlap has to be judged
  // modulo 2^32.
  wrap.store(at(0xfffffffc), 8, pv_make_constant(2));
  auto left = contents(wrap);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].second, "8:2");
  // A 64-bit area keeps offsets apart that a 32-bit one would merge.
  pv_stack_area wide(sp, 64);
  wide.store(at(0), 4, pv_make_constant(1));
  wide.store(at(uint64_t(1) << 32), 4, pv_make_constant(2));
  EXPECT_EQ(contents(wide).size(), 2u);
  pv_stack_area narrow(sp, 32);
  narrow.store(at(0), 4, pv_make_constant(1));
  // Masked to 32 bits, 1 << 32 is 0, so this replaces the store before it.
  narrow.store(at(uint64_t(1) << 32), 4, pv_make_constant(2));
  EXPECT_EQ(contents(narrow).size(), 1u);
}

class PrologueValueArch : public zektest::TypeTest {};

TEST_F(PrologueValueArch, RegisterSlotsNeedTheRegisterSizeAndNoOffset) {
  pv_stack_area area(sp, 32);
  uint64_t offset = 0;
  EXPECT_FALSE(area.find_register_slot(arch_.get(), 16, &offset));
  // The three stores do not overlap, so all stay in the area and the search itself must reject the
  // first two.
  area.store(at(uint64_t(-64)), 4, pv_make_register(17, 4));  // l1 + 4
  area.store(at(uint64_t(-60)), 2, pv_make_register(16, 0));  // too small for l0
  area.store(at(uint64_t(-56)), 4, pv_make_register(16, 0));
  EXPECT_TRUE(area.find_register_slot(arch_.get(), 16, &offset));
  // The offset comes back in full 64-bit form, not cut to 0xffffffc8.
  EXPECT_EQ(offset, uint64_t(-56));
  // A null offset pointer is accepted whether or not a slot is found.
  EXPECT_FALSE(area.find_register_slot(arch_.get(), 17, nullptr));
  EXPECT_TRUE(area.find_register_slot(arch_.get(), 16, nullptr));
}

}  // namespace
