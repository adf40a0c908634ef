// Ada fixed-point conversions: a stored integer times the scale its type
// name encodes, and numbers back to the nearest multiple below.
#include <gtest/gtest.h>

#include "zek/ada/ada_scalars.h"
#include "zek/types/dwarf_property_hooks.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/value.h"
#include "zek/value/value_scalar.h"

namespace zektest {
namespace {

// Checks how Ada scalar types are recognised and converted, using types built by hand. The
// fixture's three types are all signed 32-bit integers, so only their names tell the fixed-point
// ones from the plain one. Conversion tests pass numbers through the scale in both directions, and
// later tests ask for bounds, moduli, deltas and character or address status. Bounds computed at
// run time are supplied by a small evaluator, installed only for the test that needs it.
class AdaFixedPoint : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    // With a single pair of numbers in the name, 1/10 serves as both delta and scale.
    tenths_ = init_type_integer(of_.get(), 32, 0, "pck__t___XF_1_10");
    // Delta 1/10, scale 1/100.
    hundredths_ = init_type_integer(of_.get(), 32, 0, "pck__h___XF_1_10_1_100");
    integer_ = init_type_integer(of_.get(), 32, 0, "integer");
  }
  type *tenths_ = nullptr, *hundredths_ = nullptr, *integer_ = nullptr;
};

TEST_F(AdaFixedPoint, ConversionsGoThroughTheScale) {
  type *dbl = bt_->bt_double;
  // The stored integer is the number divided by the scale: 2.5 / 0.1 is 25, and in hundredths 2.5
  // / 0.01 is 250.
  EXPECT_EQ(value_to_longest(ada_numeric_to_fixed(tenths_, value_from_host_double(dbl, 2.5))), 25);
  EXPECT_EQ(value_to_longest(ada_numeric_to_fixed(hundredths_, value_from_host_double(dbl, 2.5))),
            250);
  // 0.35 lies on a multiple of a tenth only approximately; it truncates.
  EXPECT_EQ(value_to_longest(ada_numeric_to_fixed(tenths_, value_from_host_double(dbl, 0.35))), 3);
  // An integer source is scaled as well, and the sign is kept: -7 / 0.1 is -70.
  EXPECT_EQ(value_to_longest(ada_numeric_to_fixed(tenths_, value_from_integer(integer_, -7))), -70);
  // Fixed to fixed: 2.5 in tenths is 250 hundredths.
  EXPECT_EQ(value_to_longest(ada_numeric_to_fixed(hundredths_, value_from_integer(tenths_, 25))),
            250);
  // 1234 hundredths are 12.34, and the fraction is dropped on the way to an integer.
  EXPECT_EQ(value_to_longest(ada_fixed_to_numeric(integer_, value_from_integer(hundredths_, 1234))),
            12);
  // The general cast picks the conversion by type: integer to integer leaves 5 alone, while
  // integer to tenths stores 50.
  EXPECT_EQ(value_to_longest(ada_cast_value(integer_, value_from_integer(integer_, 5))), 5);
  EXPECT_EQ(value_to_longest(ada_cast_value(tenths_, value_from_integer(integer_, 5))), 50);
}

TEST_F(AdaFixedPoint, NumbersPastSixtyFourBitsAreRefused) {
  EXPECT_THROW(ada_numeric_to_fixed(tenths_, value_from_host_double(bt_->bt_double, 1e300)),
               zek_exception_error);
  // The lower side needs its own check: scaled, this is -1e20, while signed 64-bit numbers end
  // near -9.2e18. Converting such a value to an integer in C++ would be undefined, so an error
  // must come first.
  EXPECT_THROW(ada_numeric_to_fixed(tenths_, value_from_host_double(bt_->bt_double, -1e19)),
               zek_exception_error);
}

TEST_F(AdaFixedPoint, DiscreteBoundsByKindAndOtherTypesRefused) {
  type *u8 = init_type_integer(of_.get(), 8, 1, "unsigned_8");
  type *i16 = init_type_integer(of_.get(), 16, 0, "short_integer");
  // Without a range type the bounds follow from size and sign: 8 unsigned bits give 0 to 255, 16
  // signed bits give -32768 to 32767.
  EXPECT_EQ(ada_discrete_type_low_bound(u8), 0);
  EXPECT_EQ(ada_discrete_type_high_bound(u8), 255);
  EXPECT_EQ(ada_discrete_type_low_bound(i16), -32768);
  EXPECT_EQ(ada_discrete_type_high_bound(i16), 32767);
  // A character type is signed or not as an integer of its size is.
  type *signed_char = init_type_character(of_.get(), 8, 0, "signed_char");
  type *wide = init_type_character(of_.get(), 16, 1, "wide_character");
  EXPECT_EQ(ada_discrete_type_low_bound(signed_char), -128);
  EXPECT_EQ(ada_discrete_type_high_bound(signed_char), 127);
  EXPECT_EQ(ada_discrete_type_low_bound(wide), 0);
  EXPECT_EQ(ada_discrete_type_high_bound(wide), 65535);
  // A range answers with its own bounds, not those of its 32-bit base.
  type *range = make_constant_range_type(nullptr, integer_, -3, 9);
  EXPECT_EQ(ada_discrete_type_low_bound(range), -3);
  EXPECT_EQ(ada_discrete_type_high_bound(range), 9);
  // Records and floating-point types have no discrete bounds, and asking for them is an error
  // instead of a made-up number.
  type *record = objfile_struct("pck__r", {field("a", integer_, 0)});
  EXPECT_THROW(ada_discrete_type_low_bound(record), zek_exception_error);
  EXPECT_THROW(ada_discrete_type_high_bound(bt_->bt_double), zek_exception_error);
}

// A range whose bounds the program computes: the bounds are those the
// evaluator gives; one it cannot evaluate is refused, never read as a
// number from the expression's storage.
bool evaluate_fake_bound(const dynamic_prop *prop, frame_info *, const property_addr_info *,
                         uint64_t *out) {
  // Constant bounds are handled here too, because one range may mix a constant low bound with a
  // computed high one. Signed numbers travel as their unsigned 64-bit pattern.
  if (prop->kind == PROP_CONST) {
    *out = static_cast<uint64_t>(prop->data.const_val);
    return true;
  }
  // A null baton plays the bound that cannot be evaluated; the output is then left untouched.
  if (prop->kind != PROP_LOCEXPR || !prop->data.baton) return false;
  *out = static_cast<uint64_t>(*static_cast<const int64_t *>(prop->data.baton));
  return true;
}

TEST_F(AdaFixedPoint, ComputedRangeBoundsAreEvaluatedOrRefused) {
  zektest::scoped_property_evaluator evaluator(evaluate_fake_bound);
  // The property stores only this variable's address, so it must outlive the queries on the range
  // below.
  int64_t twelve = 12;
  auto computed = [](void *baton) {
    dynamic_prop p{};
    p.kind = PROP_LOCEXPR;
    p.data.baton = baton;
    return p;
  };
  dynamic_prop low{}, high = computed(&twelve), unknown = computed(nullptr);
  low.kind = PROP_CONST;
  low.data.const_val = 2;
  type *range = create_range_type(nullptr, integer_, &low, &high, 0);
  EXPECT_EQ(ada_discrete_type_low_bound(range), 2);
  EXPECT_EQ(ada_discrete_type_high_bound(range), 12);
  // The modulus is one more than the evaluated high bound, 12 + 1.
  EXPECT_EQ(ada_modulus_of(range), 13u);
  type *unknowable = create_range_type(nullptr, integer_, &unknown, &high, 0);
  // Only the bound that is asked for has to be known: the low one fails here, yet the high one of
  // the same range still gives 12.
  EXPECT_EQ(error_of([&] { ada_discrete_type_low_bound(unknowable); }),
            "Unexpected type in ada_discrete_type_low_bound.");
  EXPECT_EQ(ada_discrete_type_high_bound(unknowable), 12);
}

// The fixed-point encoding is read from the name, through nameless ranges;
// too few numbers or a zero denominator give no delta and a scale of 1.
TEST_F(AdaFixedPoint, EncodingsDeltasAndScales) {
  auto nameless_over = [&](type *target) {
    type *r = make_constant_range_type(nullptr, target, 0, 9);
    // Clearing the name leaves the target as the only place where the encoding can be found.
    TYPE_NAME(r) = nullptr;
    return r;
  };
  struct encoding_case {
    type *t;
    bool encoded, has_delta;
    long double delta, scale;
  } cases[] = {
      {tenths_, true, true, 0.1L, 0.1L},
      {hundredths_, true, true, 0.1L, 0.01L},
      {nameless_over(tenths_), true, true, 0.1L, 0.1L},
      {nameless_over(nameless_over(hundredths_)), true, true, 0.1L, 0.01L},
      {init_type_integer(of_.get(), 32, 0, "pck__g___XF_1"), true, false, 0, 1},
      {init_type_integer(of_.get(), 32, 0, "pck__z___XF_1_0"), true, false, 0, 1},
      {init_type(of_.get(), TYPE_CODE_FLT, 64, "pck__d___XF_1_10"), false, false, 0, 1},
      {integer_, false, false, 0, 1},
  };
  for (const encoding_case &c : cases) {
    SCOPED_TRACE(TYPE_NAME(c.t) ? TYPE_NAME(c.t) : "<nameless>");
    // The name alone does not decide: a floating-point type with "___XF_1_10" is not encoded,
    // while an integer type with the incomplete "___XF_1" is, though it has no delta.
    EXPECT_EQ(ada_is_encoded_fixed_point(c.t), c.encoded);
    long double delta = 0;
    EXPECT_EQ(ada_fixed_point_delta(c.t, &delta), c.has_delta);
    // When no delta is reported, the output is not part of the expected result and is not
    // compared.
    if (c.has_delta) {
      EXPECT_NEAR(static_cast<double>(delta), static_cast<double>(c.delta), 1e-12);
    }
    // The scale is checked in every row, since types without a usable encoding must still give 1,
    // a factor that changes nothing.
    EXPECT_NEAR(static_cast<double>(ada_fixed_point_scale(c.t)), static_cast<double>(c.scale),
                1e-12);
  }
}

TEST_F(AdaFixedPoint, ModularCharacterAndAddressTypes) {
  type *u8 = init_type_integer(of_.get(), 8, 1, "unsigned_8");
  type *modular = make_constant_range_type(nullptr, u8, 0, 255);
  type *signed_range = make_constant_range_type(nullptr, integer_, 0, 255);
  // A modular type is a range whose base, looked for through further ranges, is unsigned. The same
  // bounds 0 to 255 over a signed integer do not qualify, nor does the unsigned integer by itself.
  EXPECT_TRUE(ada_is_modular(modular));
  EXPECT_TRUE(ada_is_modular(make_constant_range_type(nullptr, modular, 0, 15)));
  EXPECT_FALSE(ada_is_modular(signed_range));
  EXPECT_FALSE(ada_is_modular(u8));
  EXPECT_EQ(ada_modulus_of(modular), 256u);
  type *wide = make_constant_range_type(nullptr, integer_, 0, 65535);
  // The name makes this integer range a character type; with a boolean below, the name "character"
  // is not enough.
  TYPE_NAME(wide) = "wide_character";
  EXPECT_TRUE(ada_is_character(init_type_character(of_.get(), 8, 1, "x")));
  EXPECT_TRUE(ada_is_character(init_type_integer(of_.get(), 8, 1, "character")));
  EXPECT_TRUE(ada_is_character(wide));
  EXPECT_FALSE(ada_is_character(integer_));
  EXPECT_FALSE(ada_is_character(init_type_boolean(of_.get(), 8, 1, "character")));
  EXPECT_TRUE(ada_is_system_address(init_type_pointer(of_.get(), 32, "system__address", u8)));
  EXPECT_FALSE(ada_is_system_address(integer_));
}

}  // namespace
}  // namespace zektest
