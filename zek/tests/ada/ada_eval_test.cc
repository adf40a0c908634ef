// Ada evaluation's type helpers: the base a chain of ranges stands on,
// found through typedefs and without looping on a range over itself.
#include <gtest/gtest.h>

#include "zek/ada/ada_scalars.h"
#include "zek/tests/type_test_env.h"

namespace zektest {
namespace {

class AdaRangeBase : public TypeTest {};

TEST_F(AdaRangeBase, RangesAndTypedefsLeadToWhatTheyRangeOver) {
  type *integer = init_type_integer(of_.get(), 32, 0, "integer");
  type *outer = make_constant_range_type(nullptr, integer, 1, 10);
  type *inner = make_constant_range_type(nullptr, outer, 2, 5);
  EXPECT_EQ(ada_range_base_type(inner), integer);
  EXPECT_EQ(ada_range_base_type(typedef_of("pck__small", inner)), integer);
  EXPECT_EQ(ada_range_base_type(integer), integer);
  EXPECT_EQ(ada_range_base_type(nullptr), nullptr);
  // A range over itself (as corrupt debug information may give) is its
  // own base.
  type *self = make_constant_range_type(nullptr, integer, 0, 1);
  TYPE_TARGET_TYPE(self) = self;
  EXPECT_EQ(ada_range_base_type(self), self);
}

}  // namespace
}  // namespace zektest
