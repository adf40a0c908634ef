// Ada variant choices: the discriminant values a variant's field name
// lists ("S" value, "R" low "T" high, "O" others).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "zek/ada/ada_components.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/value.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

namespace {

struct choice_case {
  const char *name;
  int64_t discriminant;
  bool matches;
};

const choice_case choice_cases[] = {
    {"S1R5T7", 1, true},  {"S1R5T7", 6, true},  {"S1R5T7", 5, true},  {"S1R5T7", 7, true},
    {"S1R5T7", 8, false}, {"S1R5T7", 9, false}, {"S1R5T7", 2, false}, {"O", 9, true},
    {"S3m", -3, true},    {"S3m", 3, false},    {"R2mT2", -1, true},  {"R2mT2", 3, false},
    {"S1O", 42, true},    {"S1x", 1, true},     {"Sx1", 1, false},    {"R5", 5, false},
    {"R5T", 5, false},    {"", 0, false},       {"V1S1", 1, false},   {nullptr, 0, false},
};

TEST(AdaVariantChoices, DiscriminantValuesSelectTheirVariant) {
  for (const choice_case &c : choice_cases)
    EXPECT_EQ(ada_variant_choices_match(c.name, c.discriminant), c.matches)
        << (c.name ? c.name : "(null)") << " with " << c.discriminant;
}

class AdaComponents : public zektest::TypeTest {
 protected:
  type *record(const char *name, std::initializer_list<type_field> fields, uint64_t length,
               int code = TYPE_CODE_STRUCT) {
    type *t = objfile_struct(name, fields, code);
    TYPE_LENGTH(t) = length;
    allocate_vaza_aux(t);
    return t;
  }
  // The message of the error CALL raises, or "" when it raises none.
  static std::string error_of(const std::function<void()> &call) {
    try {
      call();
    } catch (const zek_exception_error &e) {
      return e.what();
    }
    return "";
  }
  void SetUp() override {
    TypeTest::SetUp();
    integer_ = init_type_integer(of_.get(), 32, 0, "integer");
    character_ = init_type_character(of_.get(), 8, 1, "character");
    type *wide = record("pck__r__s1", {field("x", integer_, 0)}, 4);
    type *narrow = record("pck__r__s2", {field("x", character_, 0)}, 1);
    variants_ = record("pck__r___d___XVN", {field("S1", wide, 0), field("S2", narrow, 0)}, 4,
                       TYPE_CODE_UNION);
    variant_record_ =
        record("pck__r", {field("d", integer_, 0), field("variants", variants_, 32)}, 8);
  }
  type *integer_ = nullptr, *character_ = nullptr, *variants_ = nullptr, *variant_record_ = nullptr;
};

// The type of a component is searched in a variant part from its last
// variant, its layout from the first; the record's own components come
// before its parent part's.
TEST_F(AdaComponents, TypesLayoutsAndParentsByName) {
  EXPECT_EQ(ada_field_type_by_name(variant_record_, "x", false, false), character_);
  type *layout = nullptr;
  ASSERT_TRUE(
      ada_find_field_layout("x", variant_record_, 0, &layout, nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(layout, integer_);
  EXPECT_EQ(ada_field_type_by_name(variant_record_, "S2", false, false),
            TYPE_FIELD_TYPE(variants_, 1));
  EXPECT_EQ(ada_discriminant_type_of_variant(variants_, variant_record_), integer_);

  type *parent = record("pck__p", {field("n", character_, 0)}, 1);
  type *child = record("pck__c", {field("_parent", parent, 0), field("n", integer_, 32)}, 8);
  EXPECT_EQ(ada_field_type_by_name(child, "n", false, false), integer_);
  EXPECT_EQ(ada_field_type_by_name(pointer_type_of(child), "n", true, false), integer_);
  EXPECT_EQ(ada_field_type_by_name(pointer_type_of(child), "n", false, true), nullptr);
  EXPECT_EQ(error_of([&] { ada_field_type_by_name(integer_, "n", false, false); }),
            "Type integer is not a structure or union type");
  EXPECT_EQ(error_of([&] { ada_field_type_by_name(nullptr, "n", false, false); }),
            "Type (null) is not a structure or union type");
  EXPECT_NE(error_of([&] {
              ada_field_type_by_name(child, "zz", false, false);
            }).find(" has no component named zz"),
            std::string::npos);
  EXPECT_EQ(ada_field_type_by_name(child, "zz", false, true), nullptr);

  EXPECT_EQ(ada_field_index_by_name(variant_record_, "variants", false), 1);
  EXPECT_EQ(ada_field_index_by_name(variant_record_, "x", true), -1);
  EXPECT_EQ(error_of([&] { ada_field_index_by_name(variant_record_, "x", false); }),
            "Unable to find field x in struct pck__r.  Aborting");
}

// Components by position go into wrappers (not into RETVAL) and stop at a
// variant part; by name through wrappers.
TEST_F(AdaComponents, ValuesByPositionAndName) {
  type *rep = record("pck__w", {field("b", integer_, 0)}, 4);
  type *plain =
      record("pck__q",
             {field("a", integer_, 0), field("RETVAL", integer_, 32), field("REP", rep, 64)}, 12);
  const zek_byte bytes[12] = {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3};
  value *v = value_from_bytes(plain, bytes);
  for (int n = 0; n < 3; n++) {
    int index = n;
    value *field = ada_field_value_by_position(&index, v, 0, plain);
    ASSERT_NE(field, nullptr) << n;
    EXPECT_EQ(value_to_longest(field), n + 1);
  }
  int past = 3;
  EXPECT_EQ(ada_field_value_by_position(&past, v, 0, plain), nullptr);
  value *b = ada_find_field_value("b", v, 0, plain);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(value_to_longest(b), 3);
  EXPECT_EQ(ada_find_field_value("zz", v, 0, plain), nullptr);

  const zek_byte variant_bytes[8] = {0, 0, 0, 1, 0, 0, 0, 5};
  value *r = value_from_bytes(variant_record_, variant_bytes);
  int first = 0;
  EXPECT_EQ(value_to_longest(ada_field_value_by_position(&first, r, 0, variant_record_)), 1);
  EXPECT_EQ(error_of([&] {
              int second = 1;
              ada_field_value_by_position(&second, r, 0, variant_record_);
            }),
            "Cannot assign this kind of variant record");
}

// Which of two types of one name is meant, and where nested aligners put
// their object.
TEST_F(AdaComponents, PreferredTypesAndAlignedContents) {
  type *named = record("pck__t", {field("a", integer_, 0)}, 4);
  type *nameless = record(nullptr, {field("a", integer_, 0)}, 4);
  type *renaming = record("pck__t___XR", {field("a", integer_, 0)}, 4);
  type *void_type = init_type(of_.get(), TYPE_CODE_VOID, 8, "void");
  struct prefer_case {
    type *a, *b;
    bool preferred;
  } cases[] = {
      {named, nullptr, true},   {nullptr, named, false},  {named, void_type, true},
      {named, nameless, true},  {nameless, named, false}, {renaming, named, true},
      {named, renaming, false}, {named, named, false},
  };
  for (const prefer_case &c : cases)
    EXPECT_EQ(ada_prefer_type_over(c.a, c.b), c.preferred)
        << (c.a && TYPE_NAME(c.a) ? TYPE_NAME(c.a) : "-") << " over "
        << (c.b && TYPE_NAME(c.b) ? TYPE_NAME(c.b) : "-");

  type *inner = record("pck__inner", {field("F", integer_, 32)}, 8);
  type *outer = record("pck__outer", {field("F", inner, 64)}, 16);
  const zek_byte bytes[16] = {};
  EXPECT_EQ(ada_aligned_contents(outer, bytes), bytes + 12);
  EXPECT_EQ(ada_aligned_contents(integer_, bytes), bytes);
  EXPECT_EQ(ada_aligned_contents(outer, nullptr), nullptr);
}

// The choices of a variant's field name read one at a time, as the
// matcher and the type printer both read them.
TEST(AdaVariantChoices, DecodedOneAtATime) {
  using k = ada_variant_choice;
  struct step {
    k::kind_t kind;
    int64_t low, high;
  };
  struct decode_case {
    const char *name;
    std::vector<step> steps;  // the last is the end or the bad choice
    size_t stop;              // where the position stays
  } cases[] = {
      {"S1R5T7O", {{k::value, 1, 1}, {k::range, 5, 7}, {k::others, 0, 0}, {k::end, 0, 0}}, 7},
      {"S3m_x", {{k::value, -3, -3}, {k::end, 0, 0}}, 3},
      {"R2mT2", {{k::range, -2, 2}, {k::end, 0, 0}}, 5},
      {"", {{k::end, 0, 0}}, 0},
      {"S1x", {{k::value, 1, 1}, {k::bad, 0, 0}}, 2},
      {"Sx", {{k::bad, 0, 0}}, 0},
      {"R5", {{k::bad, 0, 0}}, 0},
      {"R5T", {{k::bad, 0, 0}}, 0},
      {"V1S1", {{k::bad, 0, 0}}, 0},
  };
  for (const decode_case &c : cases) {
    size_t pos = 0;
    for (size_t i = 0; i < c.steps.size(); i++) {
      ada_variant_choice got = ada_next_variant_choice(c.name, &pos);
      EXPECT_EQ(got.kind, c.steps[i].kind) << c.name << " choice " << i;
      if (got.kind == k::value || got.kind == k::range) {
        EXPECT_EQ(got.low, c.steps[i].low) << c.name << " choice " << i;
        EXPECT_EQ(got.high, c.steps[i].high) << c.name << " choice " << i;
      }
    }
    EXPECT_EQ(pos, c.stop) << c.name;
  }
}

}  // namespace
