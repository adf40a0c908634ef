// The Ada value printer on values made in place: references (null, to an
// undefined type), addresses of System.Address, discrete values of
// types that are not discrete, packed components marked as ignored, and
// descriptor-shaped records that are none, packed ranges read without a
// sign when they hold no negative value, string literals and floating-point
// spellings, and the annotations around components and packed elements.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "zek/ada/ada_lang.h"
#include "zek/lang/language.h"
#include "zek/support/pager.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui_file.h"
#include "zek/tests/type_test_env.h"
#include "zek/types/builtin_types.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

namespace zektest {
namespace {

// Fixture for printing values without a running program. Tests build types by hand, lay out raw
// bytes in big-endian order and compare the printed text. SetUp makes Ada the current language
// before any test prints; print() is the common path from bytes to text, and tests that need
// changed options or another printer entry point repeat its steps themselves.
class AdaValuePrintTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    _initialize_ada_exp();
    select_language(language_ada);
    // The array printer marks wrap points.
    width_setting_changed();
  }
  // An enumeration red, green, blue of the values 4, 5, 6.
  type *colors() {
    // The struct helper is called with no fields, so the length, field count and field table of
    // the enumeration are filled in by hand below.
    type *color = objfile_struct("pck__color", {}, TYPE_CODE_ENUM);
    TYPE_LENGTH(color) = 1;
    TYPE_NFIELDS(color) = 3;
    // The table comes zeroed from the type's own obstack, so it lives as long as the type and
    // whatever the loop leaves unset stays zero.
    TYPE_FIELDS(color) =
        static_cast<type_field *>(type_obstack_zalloc(color, 3 * sizeof(type_field)));
    const char *names[] = {"pck__red", "pck__green", "pck__blue"};
    for (int i = 0; i < 3; i++) {
      TYPE_FIELD(color, i).name = names[i];
      // Values start at 4, so a value is never equal to its position: green is position 1 but
      // value 5. A printer that mixed up the two would show the wrong literal or none.
      TYPE_FIELD(color, i).loc.enumval = i + 4;
    }
    return color;
  }
  // Wraps the bytes in a value of type t and prints it with a copy of the user's options into a
  // string. The bytes must cover the whole length of t.
  std::string print(type *t, const zek_byte *bytes) {
    value *v = value_from_bytes(t, bytes);
    value_print_options options;
    copy_user_print_options(&options);
    string_file out;
    ada_print_value_contents(t, 0, 0, &out, 0, v, &options);
    return out.string();
  }
};

TEST_F(AdaValuePrintTest, ReferencesPrintTheirObjectNotTheAddress) {
  const zek_byte zero[8] = {};
  EXPECT_EQ(print(reference_type_of(bt_->bt_int, TYPE_CODE_REF), zero), "(null)");
  type *undefined = objfile_struct("mystery", {}, TYPE_CODE_UNDEF);
  // The bytes are the same zeros that gave "(null)" above, so the undefined target type takes
  // precedence over the null address.
  EXPECT_EQ(print(reference_type_of(undefined, TYPE_CODE_REF), zero), "<ref to undefined type>");
}

TEST_F(AdaValuePrintTest, UnreadableComponentsLeaveTheRestOfTheRecord) {
  type *ref = reference_type_of(bt_->bt_int, TYPE_CODE_REF);
  // The reference takes bytes 0 to 3 and n bytes 4 to 7, so the bytes below give the address
  // 0x12345678 and n = 5.
  type *r = objfile_struct("pck__r", {field("p", ref, 0), field("n", bt_->bt_int, 32)});
  TYPE_LENGTH(r) = 8;
  // No program: the object the reference designates cannot be read.
  const zek_byte bytes[8] = {0x12, 0x34, 0x56, 0x78, 0, 0, 0, 5};
  std::string shown = print(r, bytes);
  // rfind from position 0 is a prefix test. Checking the start and the end separately leaves the
  // wording of the memory error open.
  EXPECT_EQ(shown.rfind("(p => <error reading variable: ", 0), 0u) << shown;
  EXPECT_NE(shown.find(">, n => 5)"), std::string::npos) << shown;
}

TEST_F(AdaValuePrintTest, AccessesShowTheirTypeUnlessToCharacters) {
  // Just the start of the text is compared. The first two rows are both 8 bits wide and differ in
  // sign: the signed one counts as a character and gets no "(access ...)" prefix, the unsigned one
  // does.
  struct row {
    type *target;
    const char *start;
  } rows[] = {{arch_type_integer(arch_.get(), 8, 0, "pck__c"), "0x"},
              {arch_type_integer(arch_.get(), 8, 1, "pck__u"), "(access pck.u) 0x"},
              {bt_->bt_int, "(access int) 0x"}};
  for (const row &r : rows) {
    type *pointer = pointer_type_of(r.target);
    value_print_options options;
    copy_user_print_options(&options);
    string_file out;
    ada_print_value_top(value_from_integer(pointer, 0x40001000), &out, &options);
    EXPECT_EQ(out.string().rfind(r.start, 0), 0u) << out.string();
  }
}

// A reference the debug information computes: its object is made, not read.
type *computed_object_type = nullptr;
// The hook that yields the referenced object. It ignores its argument and gives four big-endian
// bytes, 42, the type computed_object_type, which the test has to set first.
value *computed_object(value *) {
  static const zek_byte bytes[4] = {0, 0, 0, 42};
  return value_from_bytes(computed_object_type, bytes);
}
// Reading the computed value does nothing, so no target memory is touched and the reference's own
// contents carry no useful address.
void no_read(value *) {}

TEST_F(AdaValuePrintTest, ComputedReferencesPrintTheObjectTheyFollow) {
  // The third slot is the one that follows a reference. The table is static because values made
  // with it refer to it by address.
  static const lval_funcs funcs = {no_read, nullptr, computed_object, nullptr,
                                   nullptr, nullptr, nullptr};
  computed_object_type = bt_->bt_int;
  type *ref = reference_type_of(bt_->bt_int, TYPE_CODE_REF);
  value *v = new_computed_value(ref, &funcs, nullptr);
  // Fetching runs no_read and leaves the value no longer lazy before it is printed. The 42
  // expected below can then come from computed_object alone.
  value_fetch_lazy(v);
  value_print_options options;
  copy_user_print_options(&options);
  string_file out;
  ada_print_value_contents(ref, 0, 0, &out, 0, v, &options);
  EXPECT_EQ(out.string(), "42");
}

TEST_F(AdaValuePrintTest, SystemAddressPrintsAsAnAddress) {
  // Apart from its name this is an ordinary 32-bit unsigned integer, which would otherwise print
  // in decimal as 1073745920.
  type *address = arch_type_integer(arch_.get(), 32, 1, "system__address");
  const zek_byte bytes[4] = {0x40, 0x00, 0x10, 0x00};
  EXPECT_EQ(print(address, bytes), "(system.address) 0x40001000");
}

TEST_F(AdaValuePrintTest, ScalarsOfNoDiscreteKind) {
  // One stream serves all three calls, so the final comparison with "1" also proves that the two
  // failing calls wrote nothing before they threw.
  string_file out;
  type *flags = objfile_struct("f", {}, TYPE_CODE_FLAGS);
  // A try block is used, not EXPECT_THROW, because the message is checked too; ADD_FAILURE catches
  // the case where the call returns normally.
  try {
    ada_print_scalar(flags, 1, &out);
    ADD_FAILURE() << "no error";
  } catch (const zek_exception_error &ex) {
    EXPECT_STREQ(ex.what(), "Invalid type code in symbol table.");
  }
  type *complex = objfile_struct("c", {}, TYPE_CODE_COMPLEX);
  try {
    ada_print_scalar(complex, 1, &out);
    ADD_FAILURE() << "no error";
  } catch (const zek_exception_error &ex) {
    EXPECT_STREQ(ex.what(), "Invalid type code in symbol table.");
  }
  // A pointer (damaged debug information) prints as its number, with no
  // warning.
  ada_print_scalar(pointer_type_of(bt_->bt_int), 1, &out);
  EXPECT_EQ(out.string(), "1");
  EXPECT_EQ(err_.string(), "");
}

TEST_F(AdaValuePrintTest, ScalarsOfRangesPrintAsTheirBase) {
  type *letters = arch_type_character(arch_.get(), 8, 1, "character");
  type *upper = make_constant_range_type(nullptr, letters, 'A', 'Z');
  // Once its target is set to itself, this range has no base to reach, so a search for the base
  // must notice the cycle or it would never end.
  type *loop = make_constant_range_type(nullptr, bt_->bt_int, 0, 9);
  // Broken debug information: a range of itself.
  TYPE_TARGET_TYPE(loop) = loop;
  // A typedef naming nothing (a self-referring one, cut by the reader) and
  // a range over it: the plain number, no internal error.
  type *nothing = objfile_struct("pck__nothing", {}, TYPE_CODE_TYPEDEF);
  // Built over int and retargeted afterwards, so the range constructor itself does not meet the
  // empty typedef.
  type *over_nothing = make_constant_range_type(nullptr, bt_->bt_int, 1, 3);
  TYPE_TARGET_TYPE(over_nothing) = nothing;
  // The scalar printer gives just the literal for a character, 'Q', whereas printing a value's
  // contents gives "81 'Q'". A null type falls back to the signed decimal number.
  struct row {
    type *t;
    int64_t v;
    const char *shown;
  } rows[] = {{upper, 'Q', "'Q'"},
              {loop, 7, "7"},
              {nullptr, -5, "-5"},
              {nothing, 6, "6"},
              {over_nothing, 2, "2"}};
  for (const row &r : rows) {
    string_file out;
    ada_print_scalar(r.t, r.v, &out);
    EXPECT_EQ(out.string(), r.shown);
  }
  EXPECT_EQ(err_.string(), "");
}

TEST_F(AdaValuePrintTest, StringLiterals) {
  type *narrow = arch_type_character(arch_.get(), 8, 1, "character");
  type *wide = arch_type_character(arch_.get(), 16, 1, "wide_character");
  // max becomes the element limit, counted in characters: five characters with a limit of 3 print
  // as "abc" followed by dots. Runs are told apart by length, so eleven equal characters leave the
  // quotes and become a repeat count.
  struct row {
    const char *name;
    type *element;
    std::vector<zek_byte> bytes;
    unsigned max;
    const char *shown;
  } rows[] = {
      {"newline", narrow, {'a', 'b', '\n', 'c'}, 200, "\"ab[\"0a\"]c\""},
      {"quote-doubled", narrow, {'a', '"', 'b'}, 200, "\"a\"\"b\""},
      {"empty", narrow, {}, 200, "\"\""},
      {"wide", wide, {0x26, 0x3a, 0, 'z'}, 200, "\"[\"263a\"]z\""},
      {"repeats",
       narrow,
       {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'y'},
       200,
       "'x' <repeats 11 times>, \"y\""},
      {"repeats-between",
       narrow,
       {'a', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'},
       200,
       "\"a\", 'x' <repeats 11 times>"},
      {"limit", narrow, {'a', 'b', 'c', 'd', 'e'}, 3, "\"abc\"..."},
  };
  for (const row &r : rows) {
    value_print_options options;
    copy_user_print_options(&options);
    options.max_elements = r.max;
    string_file out;
    // The printer takes a count of characters, not bytes: the wide row has 4 bytes at width 2, so
    // 2 characters, 0x263a and 'z'. In the empty row data() may be null, which is fine as the
    // count is 0.
    unsigned width = static_cast<unsigned>(TYPE_LENGTH(r.element));
    ada_print_string_literal(&out, r.element, r.bytes.data(),
                             static_cast<unsigned>(r.bytes.size() / width), nullptr, 0, &options);
    EXPECT_EQ(out.string(), r.shown) << r.name;
  }
  // A string type whose characters have no width is refused, not divided by.
  type *none = arch_type_character(arch_.get(), 0, 1, "character");
  type *empty =
      make_array_type(nullptr, none, make_constant_range_type(nullptr, bt_->bt_int, 1, 4));
  // C++ has no arrays of length zero, so one unused byte stands behind a value whose elements
  // occupy none.
  const zek_byte nothing[1] = {};
  // The error appears as text in the output; it does not escape from print() as an exception.
  EXPECT_EQ(print(empty, nothing),
            "<error reading variable: Cannot print a string of 0-byte characters>");
  // A double quote is itself between apostrophes.
  string_file out;
  ada_print_char_literal('"', narrow, &out);
  EXPECT_EQ(out.string(), "'\"'");
}

TEST_F(AdaValuePrintTest, FloatingPointInAdaSpelling) {
  type *real = bt_->bt_double;
  // Finite values always show a fraction, even before an exponent, so 1e20 becomes "1.0e+20";
  // infinities and NaN get none.
  struct row {
    double v;
    const char *shown;
  } rows[] = {{3.0, "3.0"},
              {2.5, "2.5"},
              {1e20, "1.0e+20"},
              {-std::numeric_limits<double>::infinity(), "-Inf"},
              {std::numeric_limits<double>::infinity(), "Inf"},
              // The common text keeps the payload; the sign goes.
              {-std::numeric_limits<double>::quiet_NaN(), "NaN(0x8000000000000)"}};
  for (const row &r : rows) {
    zek_byte bytes[8];
    uint64_t bits;
    // Copying the bits avoids an aliasing violation and makes the loop independent of host byte
    // order: 3.0 is 0x4008000000000000, so bytes[0] is 0x40 and bytes[1] is 0x08.
    std::memcpy(&bits, &r.v, 8);
    // The target is big-endian.
    for (int i = 0; i < 8; i++) bytes[i] = static_cast<zek_byte>(bits >> (56 - 8 * i));
    EXPECT_EQ(print(real, bytes), r.shown) << r.v;
  }
}

TEST_F(AdaValuePrintTest, RangesOfEnumerationsAndCharactersPrintAsTheirBase) {
  type *color = colors();
  type *letters = arch_type_character(arch_.get(), 8, 1, "character");
  // A range stored wider than its base is converted to it first.
  type *wide = make_constant_range_type(nullptr, color, 5, 6);
  // The enumeration is one byte long, so the value 5 sits in the last of these four bytes. Reading
  // just the first byte would give 0, which is no literal of the type.
  TYPE_LENGTH(wide) = 4;
  struct row {
    type *t;
    std::vector<zek_byte> bytes;
    const char *shown;
  } rows[] = {{make_constant_range_type(nullptr, letters, 'A', 'Z'), {'Q'}, "81 'Q'"},
              {make_constant_range_type(nullptr, color, 5, 6), {6}, "blue"},
              {wide, {0, 0, 0, 5}, "green"},
              {make_constant_range_type(nullptr, bt_->bt_int, 1, 10), {0, 0, 0, 7}, "7"}};
  for (const row &r : rows) EXPECT_EQ(print(r.t, r.bytes.data()), r.shown);
}

TEST_F(AdaValuePrintTest, LowerBoundsShownWhenNotTheDefault) {
  type *color = colors();
  type *boolean = arch_type_boolean(arch_.get(), 8, 1, "boolean");
  // The default lower bound depends on the index type: 1 for integers, the first literal for
  // enumerations. So the color range starting at value 4 shows no bound, while the integer range
  // starting at 0 does.
  struct row {
    type *index;
    bool indexes;
    const char *shown;
  } rows[] = {
      {make_constant_range_type(nullptr, bt_->bt_int, 1, 3), false, "(7, 8, 9)"},
      {make_constant_range_type(nullptr, bt_->bt_int, 0, 2), false, "(0 => 7, 8, 9)"},
      {make_constant_range_type(nullptr, color, 4, 6), false, "(7, 8, 9)"},
      {make_constant_range_type(nullptr, boolean, 0, 1), false, "(7, 8)"},
      // A later start of an enumeration is its literal.
      {make_constant_range_type(nullptr, color, 5, 6), false, "(green => 7, 8)"},
      // With indexes shown, every element has its own and there is no
      // lower bound.
      {make_constant_range_type(nullptr, bt_->bt_int, 0, 2), true, "(0 => 7, 1 => 8, 2 => 9)"},
  };
  // Enough for three 4-byte elements; the arrays with two index values use the first eight bytes.
  const zek_byte bytes[12] = {0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 9};
  for (const row &r : rows) {
    type *a = make_array_type(nullptr, bt_->bt_int, r.index);
    value_print_options options;
    copy_user_print_options(&options);
    options.array_indexes = r.indexes;
    string_file out;
    ada_print_value_contents(a, 0, 0, &out, 0, value_from_bytes(a, bytes), &options);
    EXPECT_EQ(out.string(), r.shown);
  }
}

TEST_F(AdaValuePrintTest, IgnoredPackedComponentsAreNotRead) {
  // f takes bits 0 to 2 and g bits 3 to 5, so 0x68, binary 011 010 00, gives 3 and 2. h has no
  // bitsize and is therefore an ordinary, unpacked component.
  type_field f = field("f", bt_->bt_int, 0), g = field("g", bt_->bt_int, 3),
             h = field("h", bt_->bt_int, 8);
  f.bitsize = 3;
  g.bitsize = 3;
  type *r = objfile_struct("pck__r", {f, g, h});
  TYPE_LENGTH(r) = 12;
  // f = 3, g = 2 (from the top bits of the first byte), h = 7.
  const zek_byte bytes[12] = {0x68, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
  // Moves h from bit 8 to bit 64, the start of byte 8, where the bytes hold 7. This must precede
  // the first print.
  TYPE_FIELD(r, 2).loc.bitpos = 64;
  EXPECT_EQ(print(r, bytes), "(f => 3, g => 2, h => 7)");
  // The ignore bits live in the C++-specific part of the type, so that part has to be attached
  // before the pointer to them can be stored.
  attach_cplus_specific_data(r);
  auto *bits = static_cast<unsigned char *>(type_obstack_zalloc(r, 1));
  // One bit per field, counted from the lowest: 0x02 marks field 1, g, and the 0x04 used later
  // marks field 2, h. A single byte is enough for three fields.
  bits[0] = 0x02;
  TYPE_CPLUS_SPECIFIC(r)->ignore_field_bits = bits;
  EXPECT_EQ(print(r, bytes), "(f => 3, g => <optimized out or zero length>, h => 7)");
  // Only a packed component is left out so.
  bits[0] = 0x04;
  EXPECT_EQ(print(r, bytes), "(f => 3, g => 2, h => 7)");
}

TEST_F(AdaValuePrintTest, AlignedComponentsPrintTheObjectInside) {
  // The wrapper's F lies 4 bytes in and p starts at byte 4 of the holder, so the object is read
  // from byte 8, which holds 7. The 99 before it is padding and must not show, nor may F appear as
  // a nested record.
  type *pad = objfile_struct("pck__al___PAD", {field("F", bt_->bt_int, 32)});
  TYPE_LENGTH(pad) = 8;
  type *holder = objfile_struct("pck__holder", {field("n", bt_->bt_int, 0), field("p", pad, 32)});
  TYPE_LENGTH(holder) = 12;
  const zek_byte bytes[12] = {0, 0, 0, 1, 0, 0, 0, 99, 0, 0, 0, 7};
  EXPECT_EQ(print(holder, bytes), "(n => 1, p => 7)");
}

TEST_F(AdaValuePrintTest, AnnotationsAroundComponentsAndPackedElements) {
  type *point =
      objfile_struct("pck__point", {field("x", bt_->bt_int, 0), field("y", bt_->bt_int, 32)});
  TYPE_LENGTH(point) = 8;
  type *boolean = arch_type_boolean(arch_.get(), 8, 1, "boolean");
  type *flags =
      make_array_type(nullptr, boolean, make_constant_range_type(nullptr, bt_->bt_int, 1, 3));
  // Three one-bit elements: true, true, false.
  TYPE_FIELD_BITSIZE(flags, 0) = 1;
  // Three one-bit elements fit in one byte, filled from the top: 0xc0 is binary 110 and then
  // unused zeros.
  TYPE_LENGTH(flags) = 1;
  const zek_byte point_bytes[8] = {0, 0, 0, 1, 0, 0, 0, 2}, flag_bytes[1] = {0xc0};
  value_print_options options;
  copy_user_print_options(&options);
  // With a threshold of 1 even the run of two true elements is collapsed, which brings out the
  // repeat annotations; the single false still gets the plain element marker.
  options.repeat_threshold = 1;
  // The annotation level is global session state, so it is saved here and put back before the
  // comparison to keep it from reaching later tests.
  int old_level = zek_session.annotation_level;
  zek_session.annotation_level = 2;
  // The markers go to the console, so the values are printed there too.
  ada_print_value_contents(point, 0, 0, &out_, 0, value_from_bytes(point, point_bytes), &options);
  ada_print_value_contents(flags, 0, 0, &out_, 0, value_from_bytes(flags, flag_bytes), &options);
  zek_session.annotation_level = old_level;
  // Both values went to the same stream, so the expected text is the record directly followed by
  // the array.
  EXPECT_EQ(out_.string(),
            "(\n\032\032field-begin -\nx\n\032\032field-name-end\n => \n\032\032field-value\n1"
            "\n\032\032field-end\n, \n\032\032field-begin -\ny\n\032\032field-name-end\n => "
            "\n\032\032field-value\n2\n\032\032field-end\n)"
            "(\n\032\032array-section-begin 0 -\ntrue\n\032\032elt-rep 2\n <repeats 2 times>"
            "\n\032\032elt-rep-end\n, false\n\032\032elt\n\n\032\032array-section-end\n)");
}

TEST_F(AdaValuePrintTest, VariantsInsideAWrapperFollowTheWrappersDiscriminant) {
  zekarch *arch = arch_.get();
  type *integer = arch_type_integer(arch, 32, 0, "integer");
  // Fields are appended one by one, so their offsets come from the append routine: one after
  // another in a record, all at the start in a union.
  auto record = [&](const char *name, std::initializer_list<std::pair<const char *, type *>> fields,
                    int code = TYPE_CODE_STRUCT) {
    type *r = arch_composite_type(arch, name, code);
    for (const auto &f : fields) append_composite_type_field(r, f.first, f.second);
    return r;
  };
  // The union's name carries its discriminant, e, and each field name carries the choices: S5 is
  // taken when e is 5, O for anything else.
  type *inner = record(
      "pck__w___e___XVN",
      {{"S5", record("pck__w__x", {{"x", integer}})}, {"O", record("pck__w__y", {{"y", integer}})}},
      TYPE_CODE_UNION);
  // The wrapper's own discriminant e chooses its variant, not the outer
  // record's component of the same name.
  type *w = record("pck__w", {{"e", integer}, {"v2", inner}});
  allocate_vaza_aux(w);
  // The component named REP is a wrapper: its contents print inline, so w's e and x appear in the
  // same list as top's components.
  type *branch = record("pck__top__b", {{"REP", w}});
  allocate_vaza_aux(branch);
  type *outer = record("pck__top___d___XVN", {{"S1", branch}}, TYPE_CODE_UNION);
  // Trace: d = 1 selects S1, whose wrapper starts at byte 8; its e = 5 selects S5 and so x = 55.
  // Had the outer e = 9 been used, the O variant would have printed y => 55.
  type *top = record("pck__top", {{"e", integer}, {"d", integer}, {"variants", outer}});
  allocate_vaza_aux(top);
  // e = 9, d = 1, then the wrapper: e = 5, x = 55.
  const zek_byte bytes[16] = {0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 55};
  std::vector<zek_byte> contents(bytes, bytes + sizeof bytes);
  // Gives the buffer exactly the length the appended layout came to; any bytes added are zero.
  contents.resize(TYPE_LENGTH(top));
  EXPECT_EQ(print(top, contents.data()), "(e => 9, d => 1, e => 5, x => 55)");
}

TEST_F(AdaValuePrintTest, MalformedDescriptorsInsideARecord) {
  // The bounds record has no fields at all, so although the names and the two pointers have the
  // shape of an array descriptor, no index range can be found. It prints as "(...?)" and the
  // enclosing record still prints in full.
  type *bounds = objfile_struct("pck__t___XUB", {});
  type *bad = objfile_struct("pck__t___XUP", {field("P_ARRAY", pointer_type_of(bt_->bt_int), 0),
                                              field("P_BOUNDS", pointer_type_of(bounds), 32)});
  TYPE_LENGTH(bad) = 8;
  type *outer = objfile_struct("pck__o", {field("n", bt_->bt_int, 0), field("d", bad, 32)});
  TYPE_LENGTH(outer) = 12;
  // The bytes not listed are zero, so n is 4 and both pointers in d are null.
  const zek_byte bytes[12] = {0, 0, 0, 4};
  EXPECT_EQ(print(outer, bytes), "(n => 4, d => (...?))");
}

TEST_F(AdaValuePrintTest, PackedRangesWithoutNegativesHaveNoSignBit) {
  // Ranges whose unsigned flag the reader left unset (as it does for a
  // bound it cannot compute when it builds the type).
  type *byte = arch_type_integer(arch_.get(), 8, 0, "pck__byte");
  type *level = make_constant_range_type(nullptr, byte, 0, 255);
  type *delta = make_constant_range_type(nullptr, byte, -8, 7);
  // Cleared by hand so that the printer has to work out the sign from the bounds: 0 to 255 holds
  // no negative value, -8 to 7 does.
  TYPE_UNSIGNED(level) = 0;
  TYPE_UNSIGNED(delta) = 0;
  type_field l = field("l", level, 4), d = field("d", delta, 12);
  l.bitsize = 8;
  d.bitsize = 4;
  type *r = objfile_struct("pck__r", {l, d});
  TYPE_LENGTH(r) = 2;
  // l = 255 (bits 4 .. 11), d = -1 (bits 12 .. 15).
  const zek_byte bytes[2] = {0x0f, 0xff};
  EXPECT_EQ(print(r, bytes), "(l => 255, d => -1)");
  // Printing corrects the flag on the type itself, so these two checks must come after the print
  // above.
  EXPECT_TRUE(TYPE_UNSIGNED(level));
  EXPECT_FALSE(TYPE_UNSIGNED(delta));
}

}  // namespace
}  // namespace zektest
