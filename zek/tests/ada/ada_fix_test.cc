// The static form of an Ada variable-size record (its template with the
// per-object components at their declared types) is made once per type.
#include <gtest/gtest.h>

#include <string>

#include "zek/ada/ada_fix.h"
#include "zek/value/value_fetch.h"
#include "zek/tests/type_test_env.h"

namespace zektest {
namespace {

class AdaStaticForm : public TypeTest {
 protected:
  // A record or union of the objfile with that length, marked as Ada's.
  type *record(const char *name, std::initializer_list<type_field> fields, uint64_t length,
               int code = TYPE_CODE_STRUCT) {
    type *t = objfile_struct(name, fields, code);
    TYPE_LENGTH(t) = length;
    allocate_vaza_aux(t);
    return t;
  }
};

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

// A variant whose record has a variant part of its own: both are chosen
// by the enclosing record's discriminants.
TEST_F(AdaStaticForm, NestedVariantPartsFollowTheOuterDiscriminants) {
  type *integer = init_type_integer(of_.get(), 32, 0, "integer");
  type *with_b = record("pck__r__b", {field("b", integer, 0)}, 4);
  type *with_c = record("pck__r__c", {field("c", integer, 0)}, 4);
  type *inner = record("pck__r__s1___k___XVN", {field("S1", with_b, 0), field("S2", with_c, 0)}, 4,
                       TYPE_CODE_UNION);
  type *first = record("pck__r__s1", {field("a", integer, 0), field("inner", inner, 32)}, 8);
  type *other = record("pck__r__o", {field("z", integer, 0)}, 4);
  type *outer_variants = record("pck__r___discr___XVN",
                                {field("S1", first, 0), field("O", other, 0)}, 8, TYPE_CODE_UNION);
  type *r = record(
      "pck__r",
      {field("discr", integer, 0), field("k", integer, 32), field("variants", outer_variants, 64)},
      16);
  struct nested_case {
    int discr, k;
    type *outer_branch;  // the type of the outer variant, null when fixed
    type *inner_branch;  // the inner variant chosen, null when removed
  } cases[] = {
      {1, 2, nullptr, with_c},
      {1, 1, nullptr, with_b},
      {1, 7, nullptr, nullptr},
      {9, 1, other, nullptr},
  };
  for (const nested_case &c : cases) {
    zek_byte bytes[16] = {};
    bytes[3] = static_cast<zek_byte>(c.discr);
    bytes[7] = static_cast<zek_byte>(c.k);
    type *fixed = ada_fixed_type_of(r, bytes, sizeof bytes);
    ASSERT_NE(fixed, r);
    ASSERT_EQ(TYPE_NFIELDS(fixed), 3);
    EXPECT_STREQ(TYPE_FIELD_NAME(fixed, 2), "S");
    type *branch = TYPE_FIELD_TYPE(fixed, 2);
    if (c.outer_branch) {
      EXPECT_EQ(branch, c.outer_branch);
      continue;
    }
    ASSERT_NE(branch, first) << c.discr << " " << c.k;
    if (!c.inner_branch) {
      EXPECT_EQ(TYPE_NFIELDS(branch), 1) << c.k;
      EXPECT_EQ(TYPE_LENGTH(branch), 4u);
      continue;
    }
    ASSERT_EQ(TYPE_NFIELDS(branch), 2);
    EXPECT_STREQ(TYPE_FIELD_NAME(branch, 1), "S");
    EXPECT_EQ(TYPE_FIELD_TYPE(branch, 1), c.inner_branch) << c.k;
    EXPECT_EQ(TYPE_LENGTH(branch), 8u);
    EXPECT_EQ(TYPE_LENGTH(fixed), 16u);
  }
}

// An index description that only repeats the array's static bounds is
// ignored; one that gives other bounds makes a new array.
TEST_F(AdaStaticForm, RedundantIndexDescriptions) {
  type *integer = init_type_integer(of_.get(), 32, 0, "integer");
  auto encoded = [&](const char *name) {
    type *r = make_constant_range_type(nullptr, integer, 0, 0);
    TYPE_NAME(r) = name;
    return r;
  };
  struct description_case {
    const char *encoding;
    bool redundant;
  } cases[] = {
      {"pck__i___XDLU_1__10", true},
      {"pck__i___XDLU_1__12", false},
      {"pck__i___XDLU_1m__10", false},
  };
  for (const description_case &c : cases) {
    type *index = make_constant_range_type(nullptr, integer, 1, 10);
    type *array = make_array_type(nullptr, integer, index);
    TYPE_NAME(array) = "pck__a";
    type *description = objfile_struct("pck__a___XA", {field(c.encoding, encoded(c.encoding), 0)});
    // Found along the array's descriptive type, as the reader records it.
    allocate_vaza_aux(array);
    array->main_type->type_specific.vaza_stuff->descriptive_type = description;
    EXPECT_EQ(ada_is_redundant_range_encoding(index, TYPE_FIELD_TYPE(description, 0)), c.redundant)
        << c.encoding;
    type *fixed = ada_fix_array_type(array);
    EXPECT_EQ(fixed == array, c.redundant) << c.encoding;
  }
  EXPECT_THROW(ada_is_redundant_range_encoding(integer, integer), zek_exception_error);
}

// Through aligners to the object they hold: a nameless object takes the
// aligner's name, a named one is itself.
TEST_F(AdaStaticForm, StaticUnwrappingThroughAligners) {
  type *integer = init_type_integer(of_.get(), 32, 0, "integer");
  type *nameless = objfile_struct(nullptr, {field("a", integer, 0)});
  TYPE_LENGTH(nameless) = 4;
  type *outer = objfile_struct("pck__al", {field("F", nameless, 32)});
  TYPE_LENGTH(outer) = 8;
  type *unwrapped = ada_static_unwrap_type(outer);
  ASSERT_NE(unwrapped, nullptr);
  EXPECT_STREQ(TYPE_NAME(unwrapped), "pck__al");
  EXPECT_EQ(TYPE_NFIELDS(unwrapped), 1);
  EXPECT_EQ(TYPE_LENGTH(unwrapped), 4u);
  EXPECT_EQ(TYPE_NAME(nameless), nullptr);
  type *named = objfile_struct("pck__n", {field("a", integer, 0)});
  type *twice = objfile_struct("pck__al2",
                               {field("F", objfile_struct("pck__al1", {field("F", named, 0)}), 0)});
  EXPECT_EQ(ada_static_unwrap_type(twice), named);
  EXPECT_EQ(ada_static_unwrap_type(integer), integer);
}

// The static form looks through every component: a per-object component
// takes its target's own static form, an aligned one the object it holds,
// a union its parallel variants; a record that holds itself ends.
TEST_F(AdaStaticForm, ComponentsTakeTheirStaticForms) {
  type *integer = init_type_integer(of_.get(), 32, 0, "integer");
  auto with_parallel = [&](type *t, type *parallel) {
    allocate_vaza_aux(t);
    t->main_type->type_specific.vaza_stuff->descriptive_type = parallel;
    return t;
  };
  type *chars = make_array_type(nullptr, integer, make_constant_range_type(nullptr, integer, 1, 1));
  type *sub_template = objfile_struct(
      "pck__sub___XVE", {field("m", integer, 0), field("t___XVL", pointer_type_of(chars), 32)});
  type *sub = with_parallel(objfile_struct("pck__sub", {field("m", integer, 0)}), sub_template);
  type *held = objfile_struct(nullptr, {field("a", integer, 0)});
  TYPE_LENGTH(held) = 4;
  type *pad = objfile_struct("pck__q__p___PAD", {field("F", held, 0)});
  type *templ = objfile_struct("pck__q___XVE",
                               {field("n", integer, 0), field("s___XVL", pointer_type_of(sub), 32),
                                field("p", pad, 64), field("k", integer, 96)});
  TYPE_LENGTH(templ) = 4;
  type *q = with_parallel(objfile_struct("pck__q", {field("n", integer, 0)}), templ);
  type *r = ada_static_fixed_type(q);
  ASSERT_EQ(TYPE_NFIELDS(r), 4);
  EXPECT_EQ(TYPE_CODE(r), TYPE_CODE_STRUCT);
  EXPECT_TRUE(TYPE_FIXED_INSTANCE(r));
  EXPECT_EQ(TYPE_LENGTH(r), 0u);
  EXPECT_EQ(TYPE_FIELD_TYPE(r, 1), ada_static_fixed_type(sub));
  EXPECT_EQ(TYPE_FIELD_TYPE(TYPE_FIELD_TYPE(r, 1), 1), chars);
  type *unwrapped = TYPE_FIELD_TYPE(r, 2);
  EXPECT_STREQ(TYPE_NAME(unwrapped), "pck__q__p___PAD");
  EXPECT_EQ(TYPE_NFIELDS(unwrapped), 1);
  EXPECT_STREQ(TYPE_FIELD_NAME(unwrapped, 0), "a");
  EXPECT_EQ(TYPE_FIELD_TYPE(r, 3), integer);
  EXPECT_STREQ(TYPE_FIELD_NAME(r, 2), "p");
  // The template's own fields are untouched.
  EXPECT_EQ(TYPE_FIELD_TYPE(templ, 2), pad);

  type *variants = objfile_struct("pck__u___XVU", {field("S1", pad, 0), field("S2", integer, 0)},
                                  TYPE_CODE_UNION);
  type *u =
      with_parallel(objfile_struct("pck__u", {field("S1", integer, 0)}, TYPE_CODE_UNION), variants);
  type *su = ada_static_fixed_type(u);
  ASSERT_EQ(TYPE_NFIELDS(su), 2);
  EXPECT_EQ(TYPE_CODE(su), TYPE_CODE_UNION);
  EXPECT_EQ(TYPE_NFIELDS(TYPE_FIELD_TYPE(su, 0)), 1);
  EXPECT_EQ(TYPE_FIELD_TYPE(su, 1), integer);

  // Hostile nesting: a record whose per-object component is itself, and an
  // aligner that holds itself.
  type *selfish =
      objfile_struct("pck__s___XVE", {field("n", integer, 0), field("s___XVL", nullptr, 32)});
  TYPE_FIELD_TYPE(selfish, 1) = pointer_type_of(selfish);
  type *self_form = ada_static_fixed_type(selfish);
  ASSERT_EQ(TYPE_NFIELDS(self_form), 2);
  EXPECT_EQ(TYPE_FIELD_TYPE(self_form, 1), selfish);
  type *loop = objfile_struct("pck__l___PAD", {field("F", nullptr, 0)});
  TYPE_FIELD_TYPE(loop, 0) = loop;
  EXPECT_EQ(ada_static_unwrap_type(loop), loop);
  type *holds_loop = objfile_struct("pck__h", {field("l", loop, 0)});
  EXPECT_EQ(ada_static_fixed_type(holds_loop), holds_loop);
}

// Laid out without its per-object fields, a template keeps only the fields
// before the first of them: the run time's task control block is read so.
TEST_F(AdaStaticForm, TemplateWithoutDynamicFieldsKeepsTheLeadingOnes) {
  type *integer = init_type_integer(of_.get(), 32, 0, "integer");
  type *chars = make_array_type(nullptr, integer, make_constant_range_type(nullptr, integer, 1, 2));
  // Template fields follow one another: their positions are offsets.
  type *templ = objfile_struct(
      "pck__t___XVE", {field("a", integer, 0), field("b", integer, 0),
                       field("s___XVL", pointer_type_of(chars), 0), field("c", integer, 0)});
  TYPE_LENGTH(templ) = 4;
  type *leading = ada_fix_record_template(templ, nullptr, 0, false);
  ASSERT_EQ(TYPE_NFIELDS(leading), 2);
  EXPECT_STREQ(TYPE_FIELD_NAME(leading, 1), "b");
  EXPECT_EQ(TYPE_LENGTH(leading), 8u);
  zek_byte bytes[24] = {};
  type *whole = ada_fix_record_template(templ, bytes, sizeof bytes);
  ASSERT_EQ(TYPE_NFIELDS(whole), 4);
  EXPECT_EQ(TYPE_FIELD_BITPOS(whole, 3), 128);
  EXPECT_EQ(TYPE_LENGTH(whole), 20u);
}

// An array named with a trailing "P" has its index description under the
// name without it.
TEST_F(AdaStaticForm, DescriptionOfAnArrayNamedWithP) {
  type *integer = init_type_integer(of_.get(), 32, 0, "integer");
  type *encoding = make_constant_range_type(nullptr, integer, 0, 0);
  TYPE_NAME(encoding) = "pck__i___XDLU_2__5";
  type *description = objfile_struct("pck__a___XA", {field("pck__i___XDLU_2__5", encoding, 0)});
  for (const char *name : {"pck__aP", "pck__aQ"}) {
    type *array =
        make_array_type(nullptr, integer, make_constant_range_type(nullptr, integer, 1, 10));
    TYPE_NAME(array) = name;
    allocate_vaza_aux(array);
    array->main_type->type_specific.vaza_stuff->descriptive_type = description;
    type *fixed = ada_fix_array_type(array);
    int64_t low = 0, high = 0;
    ASSERT_EQ(discrete_type_bounds(TYPE_INDEX_TYPE(fixed), &low, &high), 1) << name;
    bool described = std::string(name) == "pck__aP";
    EXPECT_EQ(low, described ? 2 : 1) << name;
    EXPECT_EQ(high, described ? 5 : 10) << name;
    EXPECT_STREQ(TYPE_NAME(fixed), name);
    // The main entry fixes an array as well.
    type *again = ada_fixed_type_of(array, nullptr, 0);
    ASSERT_EQ(discrete_type_bounds(TYPE_INDEX_TYPE(again), &low, &high), 1) << name;
    EXPECT_EQ(low, described ? 2 : 1) << name;
  }
}

// Hostile debug information: an array that is its own element is refused
// once the nesting is absurd, not followed until the stack ends.
TEST_F(AdaStaticForm, ArrayThatIsItsOwnElement) {
  type *integer = init_type_integer(of_.get(), 32, 0, "integer");
  type *array = make_array_type(nullptr, integer, make_constant_range_type(nullptr, integer, 1, 2));
  TYPE_NAME(array) = "pck__loop";
  TYPE_TARGET_TYPE(array) = array;
  allocate_vaza_aux(array);
  EXPECT_EQ(error_of([&] { ada_fix_array_type(array); }),
            "The layout of pck__loop contains itself.");
}

// A union is fixed only as a part of the record holding it: the variant
// that record's discriminant selects, an empty record when none does, the
// union itself without the record or when the record has no such
// discriminant.
TEST_F(AdaStaticForm, UnionFixedByTheRecordHoldingIt) {
  type *integer = init_type_integer(of_.get(), 32, 0, "integer");
  type *one = record("pck__r__one", {field("a", integer, 0)}, 4);
  type *other = record("pck__r__other", {field("b", integer, 0)}, 4);
  type *variants = record("pck__r___discr___XVN", {field("S1", one, 0), field("O", other, 0)}, 4,
                          TYPE_CODE_UNION);
  type *only_one = record("pck__s___discr___XVN", {field("S1", one, 0)}, 4, TYPE_CODE_UNION);
  type *r = record("pck__r", {field("discr", integer, 0), field("variants", variants, 32)}, 8);
  type *unrelated = record("pck__q", {field("k", integer, 0)}, 4);
  struct union_case {
    type *u;
    type *holder;
    int discr;
    type *expected;  // null: an empty record
  } cases[] = {
      {variants, r, 1, one},
      {variants, r, 7, other},
      {only_one, r, 7, nullptr},
      {variants, unrelated, 1, variants},
  };
  for (const union_case &c : cases) {
    zek_byte bytes[8] = {};
    bytes[3] = static_cast<zek_byte>(c.discr);
    ada_record_context holder{c.holder, bytes, sizeof bytes};
    type *fixed = ada_fixed_type_of(c.u, bytes + 4, 4, &holder);
    if (c.expected) {
      EXPECT_EQ(fixed, c.expected) << c.discr;
    } else {
      EXPECT_STREQ(TYPE_NAME(fixed), "<empty>");
      EXPECT_EQ(TYPE_NFIELDS(fixed), 0);
      EXPECT_EQ(TYPE_LENGTH(fixed), 0u);
    }
    EXPECT_EQ(ada_fixed_type_of(c.u, bytes + 4, 4), c.u) << c.discr;
  }
}

}  // namespace
}  // namespace zektest
