// Declarator pieces applied to a base type in the order the parser leaves
// them: qualifiers on the pointer made next, arrays of known and unknown
// size, functions, nested stacks and address spaces.
#include <gtest/gtest.h>

#include <vector>

#include "zek/types/type_stack.h"
#include "zek/tests/type_test_env.h"

namespace {

using zektest::TypeTest;

TEST_F(TypeTest, ConstInsertedAboveThePointerQualifiesIt) {
  type_stack stack;
  stack.insert(tp_pointer);
  stack.insert(tp_const);
  type *t = stack.follow_types(bt_->bt_char);
  EXPECT_EQ(TYPE_CODE(t), TYPE_CODE_PTR);
  EXPECT_TRUE(TYPE_CONST(t));
  EXPECT_EQ(TYPE_TARGET_TYPE(t), bt_->bt_char);
  EXPECT_EQ(t, make_cv_type(1, 0, pointer_type_of(bt_->bt_char)));
  EXPECT_TRUE(stack.empty());
}

TEST_F(TypeTest, PointerToArrayOfThreePointersToConstChar) {
  // Over the base "const char": the innermost piece is on the bottom.
  type_stack stack;
  stack.push(tp_pointer);
  stack.push(3);
  stack.push(tp_array);
  stack.push(tp_pointer);
  type *t = stack.follow_types(make_cv_type(1, 0, bt_->bt_char));
  ASSERT_EQ(TYPE_CODE(t), TYPE_CODE_PTR);
  EXPECT_FALSE(TYPE_CONST(t));
  type *array = TYPE_TARGET_TYPE(t);
  ASSERT_EQ(TYPE_CODE(array), TYPE_CODE_ARRAY);
  EXPECT_EQ(TYPE_LENGTH(array), 12u);
  type *elt = TYPE_TARGET_TYPE(array);
  EXPECT_EQ(TYPE_CODE(elt), TYPE_CODE_PTR);
  EXPECT_EQ(TYPE_TARGET_TYPE(elt), make_cv_type(1, 0, bt_->bt_char));
  // Pointers come from the cache: the same declarator gives the same type.
  stack.push(tp_pointer);
  EXPECT_EQ(stack.follow_types(make_cv_type(1, 0, bt_->bt_char)), elt);
}

TEST_F(TypeTest, ArrayOfUnknownSizeHasAnUndefinedHighBound) {
  type_stack stack;
  stack.push(-1);
  stack.push(tp_array);
  type *t = stack.follow_types(bt_->bt_int);
  ASSERT_EQ(TYPE_CODE(t), TYPE_CODE_ARRAY);
  EXPECT_EQ(TYPE_RANGE_DATA(TYPE_INDEX_TYPE(t))->high.kind, PROP_UNDEFINED);
  EXPECT_EQ(TYPE_RANGE_DATA(TYPE_INDEX_TYPE(t))->low.kind, PROP_CONST);
  int64_t low = 0, high = 0;
  EXPECT_EQ(array_type_bounds(t, &low, &high), 0);
}

TEST_F(TypeTest, InstanceFlagsStopAtTheEndMarker) {
  type_stack stack;
  stack.push(tp_pointer);
  stack.push(tp_end);
  stack.push(tp_volatile);
  stack.push(tp_const);
  EXPECT_EQ(stack.follow_type_instance_flags(), 0x03u);
  EXPECT_EQ(stack.size(), 1u);
  EXPECT_EQ(stack.pop(), tp_pointer);
  EXPECT_EQ(stack.pop(), tp_end);
  EXPECT_EQ(stack.pop_int(), 0);
  stack.push(tp_pointer);
  EXPECT_TRUE(asserts([&] { stack.follow_type_instance_flags(); }, "") ||
              err_.string().find("unrecognized tp_ value in follow_types") != std::string::npos);
}

TEST_F(TypeTest, FunctionPieces) {
  std::vector<type *> void_only{bt_->bt_void};
  type_stack stack;
  stack.push(&void_only);
  stack.push(tp_function_with_arguments);
  type *f = stack.follow_types(bt_->bt_int);
  EXPECT_EQ(TYPE_CODE(f), TYPE_CODE_FUNC);
  EXPECT_EQ(TYPE_NFIELDS(f), 0);
  EXPECT_TRUE(TYPE_PROTOTYPED(f));

  std::vector<type *> varargs{bt_->bt_int, nullptr};
  stack.push(tp_pointer);
  stack.push(&varargs);
  stack.push(tp_function_with_arguments);
  type *fp = stack.follow_types(bt_->bt_long);
  // int (...)* read inside out: a function first, then a pointer to it.
  EXPECT_EQ(TYPE_CODE(fp), TYPE_CODE_PTR);
  type *fn = TYPE_TARGET_TYPE(fp);
  EXPECT_EQ(TYPE_NFIELDS(fn), 1);
  EXPECT_TRUE(TYPE_VARARGS(fn));

  stack.push(tp_function);
  type *plain = stack.follow_types(bt_->bt_char);
  EXPECT_EQ(TYPE_CODE(plain), TYPE_CODE_FUNC);
  EXPECT_FALSE(TYPE_PROTOTYPED(plain));
}

TEST_F(TypeTest, NestedStacksDetachAndAppend) {
  type_stack inner;
  inner.push(tp_pointer);
  std::unique_ptr<type_stack> held = inner.create();
  EXPECT_TRUE(inner.empty());
  EXPECT_EQ(held->size(), 1u);

  type_stack outer;
  outer.push(4);
  outer.push(tp_array);
  outer.push(held.get());
  outer.push(tp_type_stack);
  // The nested stack applies first: an array of four pointers to int.
  type *t = outer.follow_types(bt_->bt_int);
  ASSERT_EQ(TYPE_CODE(t), TYPE_CODE_ARRAY);
  EXPECT_EQ(TYPE_LENGTH(t), 16u);
  EXPECT_EQ(TYPE_TARGET_TYPE(t), pointer_type_of(bt_->bt_int));

  type_stack a, b;
  a.push(tp_pointer);
  b.push(tp_reference);
  a.append(&b);
  EXPECT_EQ(a.size(), 2u);
  EXPECT_EQ(TYPE_CODE(a.follow_types(bt_->bt_int)), TYPE_CODE_PTR);
}

TEST_F(TypeTest, AddressSpaceQualifiesThePointer) {
  type_stack stack;
  stack.insert(tp_pointer);
  stack.insert(arch_.get(), "data");
  type *t = stack.follow_types(bt_->bt_int);
  EXPECT_EQ(TYPE_CODE(t), TYPE_CODE_PTR);
  EXPECT_EQ(t->instance_flags, TYPE_INSTANCE_FLAG_DATA_SPACE);
  EXPECT_EQ(error_of([&] { stack.insert(arch_.get(), "far"); }),
            "Unknown address space specifier: \"far\"");
  EXPECT_TRUE(stack.empty());

  // References take the pending qualifiers too.
  stack.insert(tp_reference);
  stack.insert(tp_volatile);
  type *r = stack.follow_types(bt_->bt_int);
  EXPECT_EQ(TYPE_CODE(r), TYPE_CODE_REF);
  EXPECT_TRUE(TYPE_VOLATILE(r));
  EXPECT_TRUE(asserts([&] { stack.insert(tp_array); },
                      "tp == tp_pointer || tp == tp_reference || tp == tp_rvalue_reference || "
                      "tp == tp_const || tp == tp_volatile"));
  EXPECT_TRUE(asserts([&] { stack.insert_into(5, type_stack_elt::of_int(1)); },
                      "slot <= m_elements.size ()"));
  EXPECT_TRUE(asserts([&] { stack.pop_typelist(); }, "!m_elements.empty ()"));
}

}  // namespace
