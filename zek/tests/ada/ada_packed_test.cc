// The bit mover of Ada packed arrays: fields at any bit of any length into
// byte-aligned values, for both byte orders, with and without sign.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "zek/ada/ada_packed.h"
#include "zek/types/dwarf_property_hooks.h"
#include "zek/types/dyntype.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"

namespace {

struct unpack_case {
  const char *what;
  std::vector<zek_byte> source;
  int bit_offset, bit_size, target_length;
  bool big_endian, is_signed, is_scalar;
  std::vector<zek_byte> expected;
};

const unpack_case unpack_cases[] = {
    // 111 010 100 011: the elements -1, 2, -4, 3 of three bits.
    {"first element, signed", {0xea, 0x30}, 0, 3, 4, true, true, true, {0xff, 0xff, 0xff, 0xff}},
    {"second element, signed", {0xea, 0x30}, 3, 3, 4, true, true, true, {0, 0, 0, 2}},
    {"third element, across bytes", {0xea, 0x30}, 6, 3, 1, true, true, true, {0xfc}},
    {"fourth element", {0xea, 0x30}, 9, 3, 1, true, true, true, {0x3}},
    {"unsigned all ones", {0xea, 0x30}, 0, 3, 2, true, false, true, {0, 7}},
    // Element 10 of a bit string is bit 9 from the start.
    {"tenth flag", {0xb0, 0x40}, 9, 1, 1, true, false, true, {1}},
    {"twelve bits, right-justified", {0xab, 0xcd}, 4, 12, 2, true, false, true, {0x0b, 0xcd}},
    // Data other than scalars is left-justified, the rest left alone.
    {"record bits, left-justified", {0xab, 0xcd}, 4, 12, 3, true, false, false, {0xbc, 0xd0, 0}},
    {"little-endian signed", {0x38}, 3, 3, 2, false, true, true, {0xff, 0xff}},
    {"little-endian unsigned", {0x38}, 3, 3, 2, false, false, true, {7, 0}},
    {"little-endian across bytes", {0xc0, 0x01}, 6, 3, 1, false, false, true, {7}},
};

TEST(AdaUnpackBits, FieldsLandRightJustifiedOrLeftJustified) {
  for (const unpack_case &c : unpack_cases) {
    std::vector<zek_byte> target(static_cast<size_t>(c.target_length), 0);
    ada_unpack_bits(c.source.data(), c.bit_offset, c.bit_size, target.data(), c.target_length,
                    c.big_endian, c.is_signed, c.is_scalar);
    EXPECT_EQ(target, c.expected) << c.what;
  }
}

TEST(AdaUnpackBits, TooSmallATargetIsRefused) {
  zek_byte source[4] = {0xff, 0xff, 0xff, 0xff};
  zek_byte target[1] = {0};
  EXPECT_THROW(ada_unpack_bits(source, 0, 12, target, 1, true, false, true), zek_exception_error);
}

// Storing into a part of an object's bytes (big-endian SPARC): only the
// part's bits change.
class AdaAssignToComponent : public zektest::TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    int_ = init_type_integer(of_.get(), 32, 0, "integer");
    byte_ = init_type_integer(of_.get(), 8, 1, "byte");
    type *range = make_constant_range_type(nullptr, int_, 0, 3);
    bytes_ = make_array_type(nullptr, byte_, range);
  }
  type *int_ = nullptr, *byte_ = nullptr, *bytes_ = nullptr;
};

TEST_F(AdaAssignToComponent, OnlyTheComponentsBitsChange) {
  const zek_byte start[4] = {0xff, 0x00, 0xff, 0x00};
  struct store_case {
    int64_t byte;
    int bit, bits;
    int64_t number;
    std::vector<zek_byte> expected;
  } cases[] = {
      // Three bits from bit 2 of the second byte: 110.
      {1, 2, 3, -2, {0xff, 0x30, 0xff, 0x00}},
      // Across a byte boundary: 0101 into the last two bits of the
      // first byte and the first two of the second.
      {0, 6, 4, 5, {0xfd, 0x40, 0xff, 0x00}},
      {2, 0, 8, 0x5a, {0xff, 0x00, 0x5a, 0x00}},
  };
  for (const store_case &c : cases) {
    value *container = value_from_bytes(bytes_, start);
    value *part = ada_packed_component_value(container, nullptr, 0, c.byte, c.bit, c.bits, int_);
    ada_assign_to_component(container, part, value_from_integer(int_, c.number));
    const zek_byte *got = value_get_contents(container);
    EXPECT_EQ(std::vector<zek_byte>(got, got + 4), c.expected) << c.byte << ":" << c.bit;
  }
}

TEST_F(AdaAssignToComponent, APartOutsideTheObjectIsRefused) {
  const zek_byte start[4] = {0, 0, 0, 0};
  value *container = value_from_bytes(bytes_, start);
  value *part = ada_packed_component_value(container, nullptr, 0, 3, 0, 8, int_);
  value_set_offset(part, 4);
  EXPECT_THROW(ada_assign_to_component(container, part, value_from_integer(int_, 1)),
               zek_exception_error);
  const zek_byte *got = value_get_contents(container);
  EXPECT_EQ(std::vector<zek_byte>(got, got + 4), std::vector<zek_byte>(4, 0));
}

// What a computed bound evaluates to here: the number its baton holds.
bool evaluate_baton(const dynamic_prop *prop, frame_info *, const property_addr_info *,
                    uint64_t *out) {
  if (prop->kind == PROP_CONST) {
    *out = static_cast<uint64_t>(prop->data.const_val);
    return true;
  }
  if (prop->kind != PROP_LOCEXPR || !prop->data.baton) return false;
  *out = static_cast<uint64_t>(*static_cast<const int64_t *>(prop->data.baton));
  return true;
}

// A component whose type's size its data gives is measured first and
// takes no more bits than that size.
TEST_F(AdaAssignToComponent, ComponentOfADynamicTypeIsMeasured) {
  zektest::scoped_property_evaluator evaluator(evaluate_baton);
  int64_t two = 2;
  dynamic_prop low{}, high{};
  low.kind = PROP_CONST;
  low.data.const_val = 1;
  high.kind = PROP_LOCEXPR;
  high.data.baton = &two;
  type *chars = make_array_type(nullptr, byte_, create_range_type(nullptr, int_, &low, &high, 0));
  ASSERT_TRUE(type_is_dynamic(chars));
  const zek_byte bytes[4] = {'a', 'b', 0xff, 0xff};
  value *v = ada_packed_component_value(nullptr, bytes, sizeof bytes, 0, 0, 32, chars);
  ASSERT_EQ(TYPE_LENGTH(check_typedef(value_type(v))), 2u);
  EXPECT_EQ(value_get_bitsize(v), 16);
  const zek_byte *got = value_get_contents(v);
  EXPECT_EQ(got[0], 'a');
  EXPECT_EQ(got[1], 'b');
}

}  // namespace
