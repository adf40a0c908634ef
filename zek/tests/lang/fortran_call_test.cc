// Fortran's side of inferior calls: which type an argument is converted to
// (a pointer argument stays a pointer, anything else takes the parameter's
// type), and the Fortran types each architecture gets.
#include <gtest/gtest.h>

#include "zek/lang/fortran/f_lang.h"
#include "zek/tests/type_test_env.h"
#include "zek/types/types.h"
#include "zek/value/value.h"
#include "zek/value/value_scalar.h"

namespace {

class FortranCallTest : public zektest::TypeTest {};

TEST_F(FortranCallTest, PointerArgumentsStayPointers) {
  type *pint = pointer_type_of(bt_->bt_int);
  value *pointer = value_from_integer(bt_->bt_unsigned_int, 0x1000);
  value_set_type(pointer, pint);
  EXPECT_EQ(f_keep_pointer_parameter(pointer, bt_->bt_long), pint);
  value *plain = value_from_integer(bt_->bt_int, 7);
  EXPECT_EQ(f_keep_pointer_parameter(plain, bt_->bt_long), bt_->bt_long);
}

TEST_F(FortranCallTest, TypesOfTheArchitecture) {
  const f_builtin_types_record *ft = f_builtin_types(arch_.get());
  EXPECT_EQ(ft, f_builtin_types(arch_.get()));
  EXPECT_STREQ(TYPE_NAME(ft->builtin_integer_s8), "integer*8");
  EXPECT_EQ(TYPE_LENGTH(ft->builtin_integer_s8), 8u);
  EXPECT_EQ(TYPE_CODE(ft->builtin_logical), TYPE_CODE_BOOL);
  EXPECT_EQ(TYPE_LENGTH(ft->builtin_logical_s2), 2u);
  // SPARC's long double is 128 bits wide: real*16 is a float, not an error.
  EXPECT_EQ(TYPE_CODE(ft->builtin_real_s16), TYPE_CODE_FLT);
  EXPECT_EQ(TYPE_TARGET_TYPE(ft->builtin_complex_s16), ft->builtin_real_s8);
}

}  // namespace
