// Declarator pieces applied to a base type in the order the parser leaves
// them: qualifiers on the pointer made next, arrays of known and unknown
// size, bounds past 32 bits, functions, nested stacks and address spaces.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "zek/types/type_stack.h"
#include "zek/tests/type_test_env.h"

namespace {

using zektest::TypeTest;

TEST_F(TypeTest, ConstInsertedAboveThePointerQualifiesIt) {
  type_stack stack;
  stack.insert(tp_pointer);
  // Pieces are taken from the top. Const comes off before the pointer, is held as pending, and
  // lands on the pointer made next instead of on char.
  stack.insert(tp_const);
  type *t = stack.follow_types(bt_->bt_char);
  EXPECT_EQ(TYPE_CODE(t), TYPE_CODE_PTR);
  EXPECT_TRUE(TYPE_CONST(t));
  EXPECT_EQ(TYPE_TARGET_TYPE(t), bt_->bt_char);
  // The same pointer as the one built directly, because both pointer types and qualified variants
  // are looked up before new ones are made.
  EXPECT_EQ(t, make_cv_type(1, 0, pointer_type_of(bt_->bt_char)));
  EXPECT_TRUE(stack.empty());
}

TEST_F(TypeTest, PointerToArrayOfThreePointersToConstChar) {
  // Over the base "const char": the innermost piece is on the bottom.
  type_stack stack;
  stack.push(tp_pointer);
  // The count goes under its tp_array, so that it is the next thing taken once the array piece has
  // been popped.
  stack.push(3);
  stack.push(tp_array);
  stack.push(tp_pointer);
  type *t = stack.follow_types(make_cv_type(1, 0, bt_->bt_char));
  ASSERT_EQ(TYPE_CODE(t), TYPE_CODE_PTR);
  EXPECT_FALSE(TYPE_CONST(t));
  type *array = TYPE_TARGET_TYPE(t);
  ASSERT_EQ(TYPE_CODE(array), TYPE_CODE_ARRAY);
  // Three pointers of 4 bytes each.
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
  // A count of -1 stands for empty brackets.
  stack.push(-1);
  stack.push(tp_array);
  type *t = stack.follow_types(bt_->bt_int);
  ASSERT_EQ(TYPE_CODE(t), TYPE_CODE_ARRAY);
  EXPECT_EQ(TYPE_RANGE_DATA(TYPE_INDEX_TYPE(t))->high.kind, PROP_UNDEFINED);
  EXPECT_EQ(TYPE_RANGE_DATA(TYPE_INDEX_TYPE(t))->low.kind, PROP_CONST);
  int64_t low = 0, high = 0;
  // A result of 0 says the bounds are not known, in contrast to the 1 returned for known ones.
  EXPECT_EQ(array_type_bounds(t, &low, &high), 0);
}

// A bound past 32 bits is kept whole; one whose size in bytes no type can
// hold is an error, never a wrapped, smaller array.
TEST_F(TypeTest, ArrayBoundsKeepTheirWidth) {
  // 0x100000001 cut to 32 bits would become 1, which the first row would catch. INT64_MAX / 4 + 1
  // is 2^61, and that many ints come to 2^63 bytes, one more than INT64_MAX.
  const struct {
    type *element;
    int64_t count;
    uint64_t length;  // 0: too large
  } cases[] = {
      {bt_->bt_char, 0x100000001, 0x100000001},
      {bt_->bt_char, INT64_MAX, uint64_t(INT64_MAX)},
      {bt_->bt_int, INT64_MAX / 4, uint64_t(INT64_MAX / 4) * 4},
      {bt_->bt_int, INT64_MAX / 4 + 1, 0},
      {bt_->bt_char, 0, 0},
  };
  for (const auto &c : cases) {
    type_stack stack;
    stack.push(c.count);
    stack.push(tp_array);
    try {
      type *t = stack.follow_types(c.element);
      int64_t low = -1, high = -1;
      ASSERT_EQ(array_type_bounds(t, &low, &high), 1);
      EXPECT_EQ(low, 0);
      // For a count of 0 the range is 0..-1, an empty array and not an error.
      EXPECT_EQ(high, c.count - 1);
      EXPECT_EQ(TYPE_LENGTH(t), c.length) << c.count;
      // Length 0 serves both for too large and for the truly empty array, so an accepted type with
      // length 0 is right only when the count is 0.
      EXPECT_TRUE(c.length != 0 || c.count == 0) << c.count << " accepted";
    } catch (const zek_exception_error &ex) {
      EXPECT_EQ(c.length, 0u) << c.count;
      EXPECT_STREQ(ex.what(),
                   "Array length is too large: its size in bytes does not fit in 64 bits.");
    }
  }
}

TEST_F(TypeTest, InstanceFlagsStopAtTheEndMarker) {
  type_stack stack;
  stack.push(tp_pointer);
  stack.push(tp_end);
  stack.push(tp_volatile);
  stack.push(tp_const);
  // Const is 1 and volatile is 2, together 3. The end marker is consumed as well, leaving just the
  // pointer below it.
  EXPECT_EQ(stack.follow_type_instance_flags(), 0x03u);
  EXPECT_EQ(stack.size(), 1u);
  EXPECT_EQ(stack.pop(), tp_pointer);
  // An empty stack answers with tp_end, and with 0 when a number is asked for, instead of failing.
  EXPECT_EQ(stack.pop(), tp_end);
  EXPECT_EQ(stack.pop_int(), 0);
  // A pointer is not a qualifier, so reading flags from here is an internal error; the check
  // accepts either an assertion or the printed text.
  stack.push(tp_pointer);
  EXPECT_TRUE(asserts([&] { stack.follow_type_instance_flags(); }, "") ||
              err_.string().find("unrecognized tp_ value in follow_types") != std::string::npos);
}

TEST_F(TypeTest, FunctionPieces) {
  // A lone void means no parameters, so the function is prototyped and has zero fields.
  std::vector<type *> void_only{bt_->bt_void};
  type_stack stack;
  stack.push(&void_only);
  stack.push(tp_function_with_arguments);
  type *f = stack.follow_types(bt_->bt_int);
  EXPECT_EQ(TYPE_CODE(f), TYPE_CODE_FUNC);
  EXPECT_EQ(TYPE_NFIELDS(f), 0);
  EXPECT_TRUE(TYPE_PROTOTYPED(f));

  // A null at the end stands for the ellipsis: it sets the varargs flag and is not counted as a
  // field.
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

  // No parameter list goes with this piece, and the function is left unprototyped.
  stack.push(tp_function);
  type *plain = stack.follow_types(bt_->bt_char);
  EXPECT_EQ(TYPE_CODE(plain), TYPE_CODE_FUNC);
  EXPECT_FALSE(TYPE_PROTOTYPED(plain));
}

TEST_F(TypeTest, NestedStacksDetachAndAppend) {
  type_stack inner;
  inner.push(tp_pointer);
  // The pieces move to a new stack owned by held, which leaves inner empty and ready for reuse.
  std::unique_ptr<type_stack> held = inner.create();
  EXPECT_TRUE(inner.empty());
  EXPECT_EQ(held->size(), 1u);

  type_stack outer;
  outer.push(4);
  outer.push(tp_array);
  // Only a plain pointer is pushed, so held has to stay alive until follow_types has read it.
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
  // The pieces of b go on top of those of a and are applied first: a reference is made, then a
  // pointer to it.
  a.append(&b);
  EXPECT_EQ(a.size(), 2u);
  EXPECT_EQ(TYPE_CODE(a.follow_types(bt_->bt_int)), TYPE_CODE_PTR);
}

TEST_F(TypeTest, AddressSpaceQualifiesThePointer) {
  type_stack stack;
  stack.insert(tp_pointer);
  // Like const, the address space is kept pending and qualifies the pointer made next, not int.
  stack.insert(arch_.get(), "data");
  type *t = stack.follow_types(bt_->bt_int);
  EXPECT_EQ(TYPE_CODE(t), TYPE_CODE_PTR);
  EXPECT_EQ(t->instance_flags, TYPE_INSTANCE_FLAG_DATA_SPACE);
  EXPECT_EQ(error_of([&] { stack.insert(arch_.get(), "far"); }),
            "Unknown address space specifier: \"far\"");
  // The unknown name is refused before anything is added to the stack.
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
  // The stack is empty, so 0 is the only valid slot: a position may equal the size but not exceed
  // it.
  EXPECT_TRUE(asserts([&] { stack.insert_into(5, type_stack_elt::of_int(1)); },
                      "slot <= m_elements.size ()"));
  // Unlike pop and pop_int, taking a parameter list from an empty stack has no neutral answer and
  // asserts.
  EXPECT_TRUE(asserts([&] { stack.pop_typelist(); }, "!m_elements.empty ()"));
}

}  // namespace
