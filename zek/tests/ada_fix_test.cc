// The static form of an Ada variable-size record (its template with the
// per-object components at their declared types) is made once per type.
#include <gtest/gtest.h>

#include "zek/ada/ada_fix.h"
#include "zek/tests/type_test_env.h"

namespace zektest {
namespace {

class AdaStaticForm : public TypeTest {};

TEST_F(AdaStaticForm, MadeOnceAndNotMadeAgainFromItself) {
  type *integer = init_type_integer(of_.get(), 32, 0, "integer");
  type *chars = make_array_type(nullptr, integer, make_constant_range_type(nullptr, integer, 1, 1));
  type *templ = objfile_struct(
      "pck__r___XVE", {field("n", integer, 0), field("s___XVL", pointer_type_of(chars), 32)});
  TYPE_LENGTH(templ) = 4;
  type *first = ada_static_fixed_type(templ);
  ASSERT_NE(first, templ);
  EXPECT_EQ(TYPE_FIELD_TYPE(first, 1), chars);
  EXPECT_TRUE(TYPE_FIXED_INSTANCE(first));
  EXPECT_EQ(ada_static_fixed_type(templ), first);
  EXPECT_EQ(ada_static_fixed_type(first), first);
  // A record without a template is its own static form.
  type *plain = objfile_struct("pck__p", {field("n", integer, 0)});
  EXPECT_EQ(ada_static_fixed_type(plain), plain);
}

// Static ranges: integers by their size (those past 32 bits stay as they
// are), encoded bounds from the name.
TEST_F(AdaStaticForm, RangesFromIntegersAndEncodings) {
  struct range_case {
    type *t;
    bool kept;
    int64_t low, high;
  } cases[] = {
      {init_type_integer(of_.get(), 8, 0, "short_short_integer"), false, -128, 127},
      {init_type_integer(of_.get(), 8, 1, "unsigned_8"), false, 0, 255},
      {init_type_integer(of_.get(), 64, 0, "long_long_integer"), true, 0, 0},
      {init_type_integer(of_.get(), 32, 0, "pck__t___XDLU_10m__10"), false, -10, 10},
      {init_type_integer(of_.get(), 32, 0, "pck__t___XDLU_1__10"), false, 1, 10},
  };
  for (const range_case &c : cases) {
    type *r = to_fixed_range_type(c.t);
    if (c.kept) {
      EXPECT_EQ(r, c.t) << TYPE_NAME(c.t);
      continue;
    }
    int64_t low = 0, high = 0;
    ASSERT_EQ(TYPE_CODE(r), TYPE_CODE_RANGE) << TYPE_NAME(c.t);
    ASSERT_GE(discrete_type_bounds(r, &low, &high), 0);
    EXPECT_EQ(low, c.low) << TYPE_NAME(c.t);
    EXPECT_EQ(high, c.high) << TYPE_NAME(c.t);
  }
  EXPECT_THROW(to_fixed_range_type(nullptr), zek_exception_error);
}

}  // namespace
}  // namespace zektest
