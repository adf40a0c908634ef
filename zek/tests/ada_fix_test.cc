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

}  // namespace
}  // namespace zektest
