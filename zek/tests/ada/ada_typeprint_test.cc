// The Ada type printer on types made in place: unchecked unions, function
// types (with and without a known result), enumerations with their
// representation, index ranges that cover their whole base, records with
// nothing to show, and variant choices decoded from their names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zek/ada/ada_lang.h"
#include "zek/support/pager.h"
#include "zek/types/builtin_types.h"
#include "zek/support/ui_file.h"
#include "zek/tests/type_test_env.h"

namespace zektest {
namespace {

// Prints hand-built types with the Ada type printer and compares the whole text, layout included.
// A helper captures the output as a string, and its show argument selects the detail: 1 for the
// full description, 0 for the name where there is one, -1 for an abbreviated form. Another helper
// assembles function types, for which the fixture's record builder alone is not enough. The tests
// then cover unions, functions, records, variant parts, enumerations and arrays, with names and
// encodings chosen to force a particular branch of the printer.
class AdaTypePrintTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    // The type printer marks wrap points.
    width_setting_changed();
  }
  std::string print(type *t, int show, const char *name = "") {
    string_file out;
    ada_print_type_description(t, name, &out, show, 0, nullptr);
    return out.string();
  }
  type *function(type *result, std::initializer_list<type *> params) {
    std::vector<type_field> fields;
    // Parameters are given no names, so the printer has to number them itself as a1, a2 and so on.
    for (type *p : params) fields.push_back(field(nullptr, p));
    type *t = objfile_struct(nullptr, {}, TYPE_CODE_FUNC);
    TYPE_NFIELDS(t) = static_cast<short>(fields.size());
    // The field array is allocated with the type because the local vector is gone on return. An
    // empty list still reserves one entry, which keeps the request above zero bytes.
    TYPE_FIELDS(t) = static_cast<type_field *>(
        type_obstack_zalloc(t, sizeof(type_field) * (fields.empty() ? 1 : fields.size())));
    for (size_t i = 0; i < fields.size(); i++) TYPE_FIELD(t, i) = fields[i];
    // A null result stays null here; it means the return type is unknown, which differs from void.
    TYPE_TARGET_TYPE(t) = result;
    return t;
  }
};

TEST_F(AdaTypePrintTest, UncheckedUnionsListEachMemberAsAVariant) {
  // Nothing names a discriminant for this union, so both the case and its choices are printed as
  // "?".
  type *u = objfile_struct(nullptr, {field("x", bt_->bt_int), field("y", bt_->bt_float)},
                           TYPE_CODE_UNION);
  EXPECT_EQ(print(u, 1),
            "record (?) is\n"
            "    case ? is\n"
            "        when ? =>\n"
            "            x: int;\n"
            "        when ? =>\n"
            "            y: float;\n"
            "    end case;\n"
            "end record");
  EXPECT_EQ(print(u, -1), "record (?) is ... end record");
  EXPECT_EQ(print(objfile_struct(nullptr, {}, TYPE_CODE_UNION), 1),
            "record (?) is null; end record");
}

TEST_F(AdaTypePrintTest, FunctionsByResultAndParameters) {
  EXPECT_EQ(print(function(bt_->bt_int, {bt_->bt_int, bt_->bt_int}), 1),
            "function (a1: int; a2: int) return int");
  // A void result turns the type into a procedure, and an empty parameter list prints no
  // parentheses.
  EXPECT_EQ(print(function(bt_->bt_void, {}), 1), "procedure");
  EXPECT_EQ(print(function(nullptr, {bt_->bt_int}), 1),
            "function (a1: int) return <unknown return type>");
  // A function's own name follows its keyword, not a colon.
  EXPECT_EQ(print(function(bt_->bt_void, {}), 1, "p"), "procedure p");
}

TEST_F(AdaTypePrintTest, RecordsWithoutComponentsToShow) {
  type *empty = objfile_struct("pck__empty", {});
  type *stub = objfile_struct("pck__stub", {});
  TYPE_STUB(stub) = 1;
  // A declared type whose only component is an internal one.
  type *hidden = objfile_struct("pck__hidden", {field("_x", bt_->bt_int)});
  // Marked as a stub like the one before, but it has a component, even if a hidden one. It
  // therefore prints as an empty record and not as incomplete.
  TYPE_STUB(hidden) = 1;
  struct row {
    type *t;
    const char *shown;
  } rows[] = {{empty, "record null; end record"},
              {stub, "record <incomplete type> end record"},
              {hidden, "record null; end record"}};
  for (const row &r : rows) EXPECT_EQ(print(r.t, 1), r.shown);
  // A type with a name prints that name, decoded, in place of an abbreviated record.
  EXPECT_EQ(print(empty, -1, "x"), "x: pck.empty");
}

TEST_F(AdaTypePrintTest, VariantChoicesDecodedFromTheirNames) {
  zekarch *arch = arch_.get();
  type *integer = arch_type_integer(arch, 32, 0, "integer");
  auto branch = [&](const char *name, const char *component) {
    type *b = arch_composite_type(arch, name, TYPE_CODE_STRUCT);
    append_composite_type_field(b, component, integer);
    return b;
  };
  // The discriminant shown after "case" comes out of this name: the part between "pck__v___" and
  // "___XVN" is "discr".
  type *variants = arch_composite_type(arch, "pck__v___discr___XVN", TYPE_CODE_UNION);
  // The member's name encodes its choices: S introduces a single value, so "S1S3" prints as 1 | 3.
  append_composite_type_field(variants, "S1S3", branch("pck__v__b1", "one"));
  // R and T enclose a range and O stands for others, which gives 2 .. 5 | others. The leading V7
  // adds no choice to the output.
  append_composite_type_field(variants, "V7R2T5O", branch("pck__v__b2", "two"));
  // This name does not decode as choices, so the printer shows "?" and lists the member under its
  // own name and type.
  append_composite_type_field(variants, "Zq", branch("pck__v__b3", "three"));
  // A branch without components must still print its choice, followed by "null;".
  append_composite_type_field(variants, "S4",
                              arch_composite_type(arch, "pck__v__b4", TYPE_CODE_STRUCT));
  type *v = arch_composite_type(arch, "pck__v", TYPE_CODE_STRUCT);
  append_composite_type_field(v, "discr", integer);
  append_composite_type_field(v, "variants", variants);
  // Marks the record as the Ada compiler's.
  allocate_vaza_aux(v);
  EXPECT_EQ(print(v, 1),
            "record\n"
            "    discr: integer;\n"
            "    case discr is\n"
            "        when 1 | 3 =>\n"
            "            one: integer;\n"
            "        when 2 .. 5 | others =>\n"
            "            two: integer;\n"
            "        when ? =>\n"
            "            Zq: pck.v.b3;\n"
            "        when 4 => null;\n"
            "    end case;\n"
            "end record");
}

TEST_F(AdaTypePrintTest, EnumerationsShowValuesThatBreakTheSequence) {
  type *e = objfile_struct("pck__e", {}, TYPE_CODE_ENUM);
  // The builder is given no fields, so the size, count and field array are filled in by hand
  // before printing.
  TYPE_LENGTH(e) = 1;
  TYPE_NFIELDS(e) = 4;
  TYPE_FIELDS(e) = static_cast<type_field *>(type_obstack_zalloc(e, 4 * sizeof(type_field)));
  const char *names[] = {"pck__a", "pck__b", "pck__c", "QU41"};
  // A value is printed only where it is not one more than its predecessor, counting from 0. So 1
  // is shown for a, 2 is left out for b, 5 is shown for c, and 6 is left out for 'A'.
  const int64_t values[] = {1, 2, 5, 6};
  for (int i = 0; i < 4; i++) {
    TYPE_FIELD(e, i).name = names[i];
    TYPE_FIELD(e, i).loc.enumval = values[i];
  }
  EXPECT_EQ(print(e, 1), "(a => 1, b, c => 5, 'A')");
  EXPECT_EQ(print(e, 0), "pck.e");
  // Abbreviated only when there is no name to print instead.
  TYPE_NAME(e) = nullptr;
  EXPECT_EQ(print(e, -1), "(...)");
}

TEST_F(AdaTypePrintTest, IndexRangesCoveringTheirBaseShowTheBase) {
  type *character = arch_type_character(arch_.get(), 8, 1, "character");
  type *integer = arch_type_integer(arch_.get(), 32, 0, "integer");
  // The base name replaces the bounds only when the range covers the base completely: 0 to 255
  // does so for an unsigned 8-bit character, 'a' to 'z' does not. Bounds are printed in the form
  // of the base type, hence the quoted letters.
  struct row {
    type *index;
    const char *shown;
  } rows[] = {
      {make_constant_range_type(nullptr, character, 0, 255), "array (character) of integer"},
      {make_constant_range_type(nullptr, character, 'a', 'z'), "array ('a' .. 'z') of integer"},
      {make_constant_range_type(nullptr, integer, 1, 3), "array (1 .. 3) of integer"},
  };
  for (const row &r : rows)
    EXPECT_EQ(print(make_array_type(nullptr, integer, r.index), 1), r.shown);
}

}  // namespace
}  // namespace zektest
