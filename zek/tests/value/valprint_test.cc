// Value printing over hand-built types and the memory fake: every type
// code through the generic and C printers, repeats and element limits,
// markers for unavailable and optimized-out contents, the number printers,
// strings and characters, and C++ objects with bases, statics and member
// pointers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "zek/types/builtin_types.h"
#include "zek/value/c_chars.h"
#include "zek/lang/c_valprint.h"
#include "zek/lang/cp_abi.h"
#include "zek/lang/cp_valprint.h"
#include "zek/lang/language.h"
#include "zek/support/pager.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/support/annotate.h"
#include "zek/value/internalvar.h"
#include "zek/value/target_float.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_string.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"

namespace zektest {
namespace {

// Fixture for printing values built by hand on a big-endian architecture. Tests make a type, fill
// a value with words() or bytes(), and compare the text from top() or common(). Options and the
// C++ printer's state are global, so they are reset on both sides of a test.
class ValPrintTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    max_value_size() = 1 << 20;
    set_screen_dimensions(UINT_MAX, UINT_MAX);
    reset_valprint_options();
    reset_cp_valprint_state();
    // Remembers where the value chain stood, so that TearDown can release the values a test made.
    mark_ = value_chain_mark();
  }
  void TearDown() override {
    // Internal variables are global too; WholeValueMarkers registers _strlen, which would
    // otherwise still be there for later tests.
    clear_all_internalvars();
    value_chain_release_to_mark(mark_);
    value_chain_release_all();
    reset_valprint_options();
    reset_cp_valprint_state();
    // AnnotationsAroundElementsAndFields raises the level to 2, and markers left on would break
    // the exact texts expected elsewhere.
    zek_session.annotation_level = 0;
    TypeTest::TearDown();
  }

  // The print command's form of V under the options.
  std::string top(value *v, const value_print_options &o) {
    out_.clear();
    try {
      print_value_top_level(v, &out_, &o);
    } catch (const zek_exception &ex) {
      // An escaping error is put in << >> after whatever had been printed, followed by the error
      // stream. A failed comparison then shows how far printing got.
      return out_.string() + "<<" + ex.what() + ">>" + err_.string();
    }
    return out_.string();
  }
  std::string top(value *v) { return top(v, opts()); }
  // The form of V nested in another value.
  std::string common(value *v, const value_print_options &o) {
    out_.clear();
    // Unlike top(), this adds no type prefix and does not follow references: a reference to an int
    // gives "@0x1000" here and "(int &) @0x1000: 42" there.
    value_print_common(v, &out_, 0, &o, current_language());
    return out_.string();
  }
  static value_print_options opts() {
    // Returns a copy, so a test can change its options without touching the user's record.
    value_print_options o = user_print_options;
    return o;
  }

  // A value of type T made of big-endian 32-bit words.
  value *words(type *t, std::vector<int32_t> ws) {
    std::vector<zek_byte> b(TYPE_LENGTH(check_typedef(t)), 0);
    // Words that don't fit whole are dropped and bytes without a word stay zero. For a 6-byte type
    // the first word ends at byte 3 and is stored; the second would end at byte 7 and is not.
    for (size_t i = 0; i < ws.size() && 4 * i + 3 < b.size(); ++i)
      signed_integer_to_bytes(&b[4 * i], 4, 0, ws[i]);
    return value_from_bytes(t, b.data());
  }
  value *bytes(type *t, const std::vector<zek_byte> &b) {
    std::vector<zek_byte> full(TYPE_LENGTH(check_typedef(t)), 0);
    // Copies at most the type's length. A shorter list leaves zeros at the end, which the
    // character array tests use as terminators.
    std::copy(b.begin(), b.begin() + std::min(b.size(), full.size()), full.begin());
    return value_from_bytes(t, full.data());
  }
  // Bounds are inclusive, so n elements run from 0 to n - 1; n = 0 would give an upper bound of
  // -1.
  type *ints(int n) { return array_type_for_range(bt_->bt_int, 0, n - 1); }
  type *chars(int n, type *element = nullptr) {
    return array_type_for_range(element ? element : bt_->bt_char, 0, n - 1);
  }

  // A struct of the arch-owned types, laid out as given.
  type *record(const char *name, std::initializer_list<type_field> fields, uint64_t length,
               int code = TYPE_CODE_STRUCT) {
    type *t = objfile_struct(name, fields, code);
    // The length is taken as given and not worked out from the fields, which lets a test place a
    // field beyond the end of its structure.
    TYPE_LENGTH(t) = length;
    return t;
  }
  static type_field bits(const char *name, type *t, int64_t bitpos, unsigned bitsize) {
    // Both numbers are in bits. With big-endian numbering, position 64 with size 4 is the high
    // half of byte 8 and position 68 is the low half.
    type_field f = field(name, t, bitpos);
    f.bitsize = bitsize;
    return f;
  }

  const value *mark_ = nullptr;
};

// ---- arrays: repeats and limits

struct array_case {
  // Becomes part of the gtest name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char *name;
  std::vector<int32_t> elements;
  // A run is compressed when it is longer than this, not when it equals it: ten sevens print
  // singly at 10 and compress at 9.
  unsigned repeats;
  unsigned max_elements;
  const char *expect;
};

// A compressed run counts against the element limit as the threshold, not as its length. In
// run_counts_as_threshold_things four 5s count as 2, then 1 and 2 bring the total to the limit of
// 4, and 3 becomes the ellipsis. A threshold of UINT_MAX turns compression off.
const array_case array_cases[] = {
    {"ten_equal_at_threshold_print_singly", std::vector<int32_t>(10, 7), 10, 200,
     "{7, 7, 7, 7, 7, 7, 7, 7, 7, 7}"},
    {"eleven_equal_compress", std::vector<int32_t>(11, 7), 10, 200, "{7 <repeats 11 times>}"},
    {"ten_equal_below_threshold_compress", std::vector<int32_t>(10, 7), 9, 200,
     "{7 <repeats 10 times>}"},
    {"run_between_singles", {1, 2, 2, 2, 2, 3}, 3, 200, "{1, 2 <repeats 4 times>, 3}"},
    {"limit_stops_with_ellipsis", {1, 2, 3, 4, 5}, 10, 3, "{1, 2, 3...}"},
    {"run_counts_as_threshold_things",
     {5, 5, 5, 5, 1, 2, 3},
     2,
     4,
     "{5 <repeats 4 times>, 1, 2...}"},
    {"no_limit_value_never_compresses", std::vector<int32_t>(12, 0), UINT_MAX, 200,
     "{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}"},
    {"short_runs_below_threshold", {1, 1, 2, 2, 2}, 2, 200, "{1, 1, 2 <repeats 3 times>}"},
    {"run_shorter_than_threshold_prints_singly", std::vector<int32_t>(12, 3), 50, 200,
     "{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}"},
    {"negative_elements", {-1, -2147483647 - 1}, 10, 200, "{-1, -2147483648}"},
};

class ArrayPrint : public ValPrintTest, public ::testing::WithParamInterface<array_case> {};

TEST_P(ArrayPrint, RepeatsAndLimits) {
  const array_case &c = GetParam();
  value_print_options o = opts();
  o.repeat_threshold = c.repeats;
  o.max_elements = c.max_elements;
  value *v = words(ints(static_cast<int>(c.elements.size())), c.elements);
  EXPECT_EQ(top(v, o), c.expect);
}

INSTANTIATE_TEST_SUITE_P(Arrays, ArrayPrint, ::testing::ValuesIn(array_cases),
                         [](const auto &p) { return std::string(p.param.name); });

TEST_F(ValPrintTest, PrettyArraysAndIndexes) {
  value *v = words(ints(3), {1, 2, 3});
  value_print_options o = opts();
  o.array_indexes = true;
  EXPECT_EQ(top(v, o), "{[0] = 1, [1] = 2, [2] = 3}");
  o.array_indexes = false;
  o.pretty_arrays = true;
  // The first element stays on the brace's line and the others start new lines, with the whole
  // indented by two blanks.
  EXPECT_EQ(top(v, o), "  {1,\n  2,\n  3}");
}

TEST_F(ValPrintTest, ArraysOfStructsCompareWholeElements) {
  type *s = record("pt", {field("x", bt_->bt_int), field("y", bt_->bt_int, 32)}, 8);
  type *arr = array_type_for_range(s, 0, 3);
  // The words alternate 1, 2, so no two neighbours are equal. The run of three exists only when
  // 8-byte elements are compared, and three is above the threshold of 2.
  value *v = words(arr, {1, 2, 1, 2, 1, 2, 3, 4});
  value_print_options o = opts();
  o.repeat_threshold = 2;
  EXPECT_EQ(top(v, o), "{{x = 1, y = 2} <repeats 3 times>, {x = 3, y = 4}}");
}

TEST_F(ValPrintTest, UnavailableAndOptimizedOutElementsAndRunsSplitOnMarks) {
  value *v = words(ints(4), {9, 9, 9, 9});
  // This call counts in bytes and the next in bits, so they mark elements 1 and 2. The contents
  // are 9 throughout: comparing bytes alone would find a run of four, which the threshold of 1
  // would compress.
  value_mark_bytes_unavailable(v, 4, 4);
  value_mark_bits_optimized_out(v, 8 * 8, 32);
  value_print_options o = opts();
  o.repeat_threshold = 1;
  EXPECT_EQ(top(v, o), "{9, <unavailable>, <optimized out>, 9}");
}

TEST_F(ValPrintTest, WholeValueMarkers) {
  value *gone = new_optimized_out_value(bt_->bt_int);
  EXPECT_EQ(top(gone), "<optimized out>");
  value *reg = new_optimized_out_value(bt_->bt_int);
  // The same missing contents read as "<not saved>" once the value is said to live in a register.
  value_lval_ref(reg) = lval_register;
  EXPECT_EQ(top(reg), "<not saved>");
  value *dark = value_from_integer(bt_->bt_int, 1);
  // The mark covers the int's four bytes, so one marker replaces the whole value.
  value_mark_bytes_unavailable(dark, 0, 4);
  EXPECT_EQ(top(dark), "<unavailable>");
  // A null value is accepted and gets a marker of its own.
  EXPECT_EQ(top(nullptr), "<address of value unknown>");
  // The handler's null result plays no part, because printing such a value gives just the
  // function's name.
  register_internal_function(
      "_strlen", "Length.",
      [](zekarch *, const language_defn *, void *, int, value **) -> value * { return nullptr; },
      nullptr);
  value *fn = internalvar_value(arch_.get(), lookup_internalvar("_strlen"));
  EXPECT_EQ(top(fn), "<internal function _strlen>");

  // Summary mode shows aggregates as "..." even when they are missing.
  type *s = record("s", {field("a", bt_->bt_int)}, 4);
  value_print_options o = opts();
  // The summary check comes before the one for missing contents, so an optimized-out struct gives
  // "..." as well. Scalars still print their value.
  o.summary = true;
  EXPECT_EQ(top(new_optimized_out_value(s), o), "...");
  EXPECT_EQ(top(words(s, {1}), o), "...");
  EXPECT_EQ(top(value_from_integer(bt_->bt_int, 4), o), "4");
}

// A computed location whose second word is a pointer that exists only in
// the debugger.
const lval_funcs synthetic_funcs = {
    [](value *v) { std::memset(value_get_raw_contents(v), 0, 8); },
    nullptr,
    nullptr,
    nullptr,
    [](const value *, LONGEST offset, int) { return offset >= 32 ? 1 : 0; },
    nullptr,
    nullptr,
};

TEST_F(ValPrintTest, SyntheticPointersAreMarked) {
  type *s = record("s", {field("n", bt_->bt_int), field("p", pointer_type_of(bt_->bt_int), 32)}, 8);
  // The read hook fills the 8 bytes with zeros and the pointer check says yes from bit 32 on. So
  // n, at bit 0, prints as 0, while p, at bit 32, gets the marker instead of a null address.
  value *v = new_computed_value(s, &synthetic_funcs, nullptr);
  EXPECT_EQ(top(v), "{n = 0, p = <synthetic pointer>}");
}

TEST_F(ValPrintTest, DepthLimitUsesTheLanguageEllipsis) {
  type *inner = record("in", {field("a", bt_->bt_int)}, 4);
  type *outer = record("out", {field("i", inner), field("b", bt_->bt_int, 32)}, 8);
  value_print_options o = opts();
  // Depth counts nested aggregates: the outer struct is at 0 and prints, the inner one is at 1 and
  // is replaced. Scalars such as b are not cut off; at limit 0 the outermost struct goes too.
  o.max_depth = 1;
  EXPECT_EQ(top(words(outer, {1, 2}), o), "{i = {...}, b = 2}");
  o.max_depth = 0;
  EXPECT_EQ(top(words(outer, {1, 2}), o), "{...}");
}

// ---- scalars through the generic printer

TEST_F(ValPrintTest, EnumsAndFlagEnums) {
  type *e = alloc_type(of_.get());
  type_set_code(e, TYPE_CODE_ENUM);
  TYPE_LENGTH(e) = 4;
  TYPE_NAME(e) = "fl";
  type_field a{}, b{};
  a.name = "A";
  // The enumerators are 1 and 4, separate bits, so the same type can serve first as a plain enum
  // and then as a flag enum.
  a.loc.enumval = 1;
  a.loc_kind = FIELD_LOC_KIND_ENUMVAL;
  b.name = "B";
  b.loc.enumval = 4;
  b.loc_kind = FIELD_LOC_KIND_ENUMVAL;
  TYPE_NFIELDS(e) = 2;
  // The fields are allocated from the type's own storage and so last as long as the type does.
  TYPE_FIELDS(e) = static_cast<type_field *>(type_obstack_zalloc(e, 2 * sizeof(type_field)));
  TYPE_FIELD(e, 0) = a;
  TYPE_FIELD(e, 1) = b;
  EXPECT_EQ(top(value_from_integer(e, 4)), "B");
  // 5 matches no single enumerator, so a plain enum falls back to the number. With the flag set
  // below, the same 5 is split into 1 and 4.
  EXPECT_EQ(top(value_from_integer(e, 5)), "5");
  e->main_type->flag_flag_enum = 1;
  EXPECT_EQ(top(value_from_integer(e, 5)), "(A | B)");
  // 9 is 1 + 8: A accounts for the 1, and the 8 that no enumerator covers is shown as a number.
  EXPECT_EQ(top(value_from_integer(e, 9)), "(A | unknown: 8)");
  EXPECT_EQ(top(value_from_integer(e, 0)), "(unknown: 0)");
  // With no enumerators left, no bit can be named and the whole value is reported as unknown.
  TYPE_NFIELDS(e) = 0;
  EXPECT_EQ(top(value_from_integer(e, 3)), "(unknown: 3)");
}

TEST_F(ValPrintTest, BooleansCharsFloatsComplexVoid) {
  EXPECT_EQ(top(value_from_integer(bt_->bt_bool, 1)), "true");
  EXPECT_EQ(top(value_from_integer(bt_->bt_bool, 0)), "false");
  // A boolean other than 0 or 1 shows its number, so that odd contents aren't passed off as
  // "true".
  EXPECT_EQ(top(value_from_integer(bt_->bt_bool, 2)), "2");
  EXPECT_EQ(top(value_from_integer(bt_->bt_true_char, 65)), "65 'A'");
  EXPECT_EQ(top(value_from_host_double(bt_->bt_double, 1.5)), "1.5");
  // A complex value is two floats side by side: the real part in bytes 0 to 3, the imaginary part
  // in bytes 4 to 7.
  std::vector<zek_byte> parts(8);
  target_float_from_string(parts.data(), bt_->bt_float, "1");
  target_float_from_string(parts.data() + 4, bt_->bt_float, "2.5");
  EXPECT_EQ(top(bytes(bt_->bt_complex, parts)), "1 + 2.5 * I");
  EXPECT_EQ(top(new_value(bt_->bt_void)), "void");
}

TEST_F(ValPrintTest, FlagsRegisters) {
  type *f = arch_flags_type(arch_.get(), "psr", 32);
  append_flags_type_flag(f, 0, "C");
  append_flags_type_flag(f, 1, "V");
  append_flags_type_field(f, 4, 3, bt_->bt_uint32, "PIL");
  // 0x51 is binary 101 0001. Bit 0 is set and gives C, bit 1 is clear and leaves V out, and the
  // three bits from bit 4 hold 5. A field wider than one bit is listed even when zero, as the next
  // line shows.
  EXPECT_EQ(top(value_from_integer(f, 0x51)), "[ C PIL=5 ]");
  EXPECT_EQ(top(value_from_integer(f, 0)), "[ PIL=0 ]");
}

TEST_F(ValPrintTest, ReferencesShowAddressAndReferent) {
  memory_fake mem;
  scoped_top_target with(&mem);
  mem.put(0x1000, {0, 0, 0, 42});
  type *ref = lvalue_reference_type_of(bt_->bt_int);
  // The reference's contents are the address itself, 0x1000 in big-endian bytes. The 42 comes from
  // the fake memory.
  value *r = bytes(ref, {0, 0, 0x10, 0});
  EXPECT_EQ(top(r), "(int &) @0x1000: 42");
  value_print_options o = opts();
  o.addresses = false;
  // Without addresses the "@0x1000: " goes away, but the type prefix and the referent stay.
  EXPECT_EQ(top(r, o), "(int &) 42");
  // Nested, references are not followed unless asked.
  EXPECT_EQ(common(r, opts()), "@0x1000");
}

TEST_F(ValPrintTest, PointersAndFunctions) {
  type *pi = pointer_type_of(bt_->bt_int);
  // No fake memory is set up yet: an int pointer prints its address without reading what it points
  // to.
  EXPECT_EQ(top(value_from_target_address(pi, 0x1234)), "(int *) 0x1234");
  type *fn = function_type_returning(bt_->bt_int);
  type *pf = pointer_type_of(fn);
  EXPECT_EQ(top(value_from_target_address(pf, 0x4000)), "(int (*)()) 0x4000");
  memory_fake mem;
  scoped_top_target with(&mem);
  mem.put(0x4000, {1, 2, 3, 4});
  EXPECT_EQ(top(value_lazy_at(fn, 0x4000)), "{int ()} 0x4000");
  value_print_options o = opts();
  o.addresses = false;
  // With addresses off just the prefix is left, including its trailing blank.
  EXPECT_EQ(top(value_from_target_address(pi, 0x1234), o), "(int *) ");
}

TEST_F(ValPrintTest, UnhandledCodesBecomeAnErrorMarkerInPlace) {
  // A namespace is not something a value can be printed as. The failure is confined to the member,
  // so k after it must still appear.
  type *odd = record("odd", {}, 4, TYPE_CODE_NAMESPACE);
  type *s = record("s", {field("n", odd), field("k", bt_->bt_int, 32)}, 8);
  EXPECT_EQ(top(words(s, {1, 2})), "{n = <error reading variable>, k = 2}");
  // A member that claims to lie past the end of its structure.
  type *hostile = record("h", {field("far", bt_->bt_int, 8 * 4096)}, 4);
  EXPECT_EQ(top(words(hostile, {1})), "{far = <error reading variable>}");
}

TEST_F(ValPrintTest, LanguagesWithoutPrintersFail) {
  // The core's stand-in of a language whose record is not linked in.
  const language_defn *standin = language_table[language_m2];
  value_print_options o = opts();
  value *one = value_from_integer(bt_->bt_int, 1);
  EXPECT_EQ(error_of([&] { standin->la_print_value_top(one, &out_, &o); }),
            "Language not supported.");
}

TEST_F(ValPrintTest, UnknownLanguageFailsWithItsText) {
  select_language(language_unknown);
  value_print_options o = opts();
  value *one = value_from_integer(bt_->bt_int, 1);
  // print_value_top_level goes through the selected language, so the error is the unknown
  // language's own.
  EXPECT_EQ(error_of([&] { print_value_top_level(one, &out_, &o); }),
            "internal error - unimplemented function unk_lang_value_print called.");
}

// ---- the number printers

struct image_case {
  const char *name;
  std::vector<zek_byte> image;
  // 0 means most significant byte first, 1 least significant first.
  int order;
  char kind;  // b o d D(signed) x X(padded) t T(padded)
  const char *expect;
};

// Images are byte strings of any length, so digits have to carry over byte borders: 0x01ff is nine
// one bits, hence 0777 in octal. The nine-byte cases go past 64 bits: a one followed by eight zero
// bytes is 2 to the 64th, 18446744073709551616.
const image_case image_cases[] = {
    {"hex_drops_leading_zero_bytes", {0x00, 0x05}, 0, 'x', "0x5"},
    {"hex_padded", {0x00, 0x05}, 0, 'X', "0x0005"},
    {"hex_little_endian", {0x05, 0x01}, 1, 'x', "0x105"},
    {"hex_zero_keeps_a_byte", {0, 0, 0}, 0, 'x', "0x0"},
    {"octal_zero", {0, 0}, 0, 'o', "0"},
    {"octal_eight", {0x00, 0x08}, 0, 'o', "010"},
    {"octal_carries_across_bytes", {0x01, 0xff}, 0, 'o', "0777"},
    {"binary_zero", {0, 0}, 0, 't', "0"},
    {"binary_five", {0x00, 0x05}, 0, 't', "101"},
    {"binary_padded", {0x05}, 0, 'T', "00000101"},
    {"decimal_unsigned", {0xff, 0xff, 0xff, 0xff}, 0, 'd', "4294967295"},
    {"decimal_signed_minus_one", {0xff, 0xff, 0xff, 0xff}, 0, 'D', "-1"},
    {"decimal_signed_minimum", {0x80, 0, 0, 0}, 0, 'D', "-2147483648"},
    {"decimal_sixteen_bytes",
     {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
      0xff},
     0,
     'd',
     "340282366920938463463374607431768211455"},
    {"decimal_zero", {0, 0}, 1, 'D', "0"},
    {"decimal_eight_byte_minimum", {0x80, 0, 0, 0, 0, 0, 0, 0}, 0, 'D', "-9223372036854775808"},
    {"decimal_little_endian_signed", {0xfe, 0xff}, 1, 'D', "-2"},
    {"decimal_nine_bytes_signed",
     {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xfe},
     0,
     'D',
     "-2"},
    {"decimal_nine_bytes_unsigned", {1, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 'd', "18446744073709551616"},
};

class ImagePrint : public ValPrintTest, public ::testing::WithParamInterface<image_case> {};

TEST_P(ImagePrint, Text) {
  const image_case &c = GetParam();
  out_.clear();
  const zek_byte *b = c.image.data();
  size_t n = c.image.size();
  // The final flag means zero padding for hex and binary but signedness for decimal. A kind
  // missing from this switch prints nothing, and its case then fails against its expected text.
  switch (c.kind) {
    case 'x':
      print_bytes_as_hex(&out_, b, n, c.order, false);
      break;
    case 'X':
      print_bytes_as_hex(&out_, b, n, c.order, true);
      break;
    case 'o':
      print_bytes_as_octal(&out_, b, n, c.order);
      break;
    case 't':
      print_bytes_as_binary(&out_, b, n, c.order, false);
      break;
    case 'T':
      print_bytes_as_binary(&out_, b, n, c.order, true);
      break;
    case 'd':
      print_bytes_as_decimal(&out_, b, n, c.order, false);
      break;
    case 'D':
      print_bytes_as_decimal(&out_, b, n, c.order, true);
      break;
  }
  EXPECT_EQ(out_.string(), c.expect);
}

INSTANTIATE_TEST_SUITE_P(Images, ImagePrint, ::testing::ValuesIn(image_cases),
                         [](const auto &p) { return std::string(p.param.name); });

TEST_F(ValPrintTest, IntegerFormatsAndNarrowing) {
  // The size letters b, h, w and g pad to 1, 2, 4 and 8 bytes and add 0x even when c_style is
  // false. For x, c_style decides on the prefix: 255 gives "0xff" or "ff".
  const struct {
    int format;
    bool c_style;
    LONGEST value;
    const char *expect;
  } cases[] = {
      {'d', false, -5, "-5"},
      {'u', false, -1, "18446744073709551615"},
      {'x', true, 255, "0xff"},
      {'x', false, 255, "ff"},
      {'o', true, 8, "010"},
      {'b', false, 5, "0x05"},
      {'h', false, 5, "0x0005"},
      {'w', false, 5, "0x00000005"},
      {'g', false, 5, "0x0000000000000005"},
  };
  for (const auto &c : cases) {
    out_.clear();
    print_integer_in_format(&out_, c.format, c.c_style, c.value);
    EXPECT_EQ(out_.string(), c.expect) << static_cast<char>(c.format);
  }
  // An unknown format letter is an internal error. Its text may arrive through the assertion or on
  // the error stream, and either one is accepted.
  EXPECT_TRUE(asserts([&] { print_integer_in_format(&out_, 'q', false, 1); },
                      "failed internal consistency check") ||
              err_.string().find("failed internal consistency check") != std::string::npos);
  EXPECT_EQ(narrow_longest_to_int(-7), -7);
  // 2 to the 40th doesn't fit an int and must raise an error, not lose its high bits.
  EXPECT_EQ(error_of([] { narrow_longest_to_int(LONGEST(1) << 40); }), "Value out of range.");
}

// ---- strings and characters

struct string_case {
  const char *name;
  // A std::string rather than a C string, since the cases with embedded NULs need an explicit
  // length.
  std::string text;
  unsigned max_elements;
  const char *expect;
};

// The repeat threshold is the default of 10, so ten a's stay quoted and twenty compress. A digit
// straight after a numeric escape is escaped too: byte 1 followed by '5' gives \001\065. Byte 0xe9
// is octal 351.
const string_case string_cases[] = {
    {"twenty_a_compress", std::string(20, 'a'), 200, "'a' <repeats 20 times>"},
    {"ten_a_stay_plain", std::string(10, 'a'), 200, "\"aaaaaaaaaa\""},
    {"run_inside_text", "ab" + std::string(15, 'x') + "cd", 200,
     "\"ab\", 'x' <repeats 15 times>, \"cd\""},
    {"quote_and_newline_escaped", "say \"hi\"\n", 200, "\"say \\\"hi\\\"\\n\""},
    {"digit_after_escape_escaped",
     std::string("\001"
                 "5",
                 2),
     200, "\"\\001\\065\""},
    {"embedded_nul", std::string("a\0b", 3), 200, "\"a\\000b\""},
    {"longer_than_limit", "abcdef", 4, "\"abcd\"..."},
    {"empty", "", 200, "\"\""},
    {"zero_limit_shows_only_the_ellipsis", "abc", 0, "..."},
    {"backslash", "a\\b", 200, "\"a\\\\b\""},
    {"high_byte_escaped_in_ascii", "\xe9", 200, "\"\\351\""},
};

class StringPrint : public ValPrintTest, public ::testing::WithParamInterface<string_case> {};

TEST_P(StringPrint, QuotedWithRepeats) {
  const string_case &c = GetParam();
  value_print_options o = opts();
  o.max_elements = c.max_elements;
  out_.clear();
  // ASCII is named explicitly, so that byte 0xe9 is not a valid character and has to be escaped.
  // The 0 before the options means the ellipsis is not forced.
  c_print_string_literal(&out_, bt_->bt_char, reinterpret_cast<const uint8_t *>(c.text.data()),
                         static_cast<unsigned>(c.text.size()), "ASCII", 0, &o);
  EXPECT_EQ(out_.string(), c.expect);
}

INSTANTIATE_TEST_SUITE_P(Strings, StringPrint, ::testing::ValuesIn(string_cases),
                         [](const auto &p) { return std::string(p.param.name); });

TEST_F(ValPrintTest, IncompleteSequenceEndsTheString) {
  value_print_options o = opts();
  // In UTF-8, 0xc3 opens a two-byte sequence whose second byte is absent here. The text before it
  // is closed with its quote, and the stray byte follows outside as octal 303.
  const uint8_t text[] = {'o', 'k', 0xc3};
  out_.clear();
  print_string_generic(&out_, bt_->bt_char, text, 3, "UTF-8", false, '"', true, &o);
  EXPECT_EQ(out_.string(), "\"ok\", <incomplete sequence \\303>");
}

TEST_F(ValPrintTest, CharacterKindsAndLiterals) {
  // The outer name says nothing about characters; the kind is found one typedef further in, at
  // wchar_t.
  type *mychar = typedef_of("mychar", typedef_of("wchar_t", bt_->bt_int));
  EXPECT_EQ(c_char_kind_of(mychar, arch_.get(), nullptr), C_WIDE_CHAR);
  // An integer type without a name must get past the comparisons with wide character names and end
  // as a plain char.
  type *anon = init_type_integer(of_.get(), 8, 0, nullptr);
  EXPECT_EQ(c_char_kind_of(anon, arch_.get(), nullptr), C_CHAR);
  const char *charset = nullptr;
  // The charset pointer is optional, as the null ones above show. When given, it receives the
  // encoding with the byte order of the architecture, here big-endian.
  EXPECT_EQ(c_char_kind_of(bt_->bt_char16, arch_.get(), &charset), C_CHAR_16);
  EXPECT_STREQ(charset, "UTF-16BE");
  EXPECT_STREQ(charset_for_c_string_kind(C_STRING_32, arch_.get()), "UTF-32BE");

  out_.clear();
  c_print_char_literal('A', bt_->bt_char16, &out_);
  EXPECT_EQ(out_.string(), "u'A'");
  out_.clear();
  // A quote is escaped only where it would end the literal: the single quote here is, the double
  // quote further down is not.
  c_print_char_literal('\'', bt_->bt_char, &out_);
  EXPECT_EQ(out_.string(), "'\\''");
  out_.clear();
  c_print_char_literal(0, bt_->bt_char, &out_);
  EXPECT_EQ(out_.string(), "'\\000'");
  out_.clear();
  c_print_char_literal('"', bt_->bt_char, &out_);
  EXPECT_EQ(out_.string(), "'\"'");
  out_.clear();
  c_print_char_literal('\n', bt_->bt_char, &out_);
  EXPECT_EQ(out_.string(), "'\\n'");
  // Big-endian 16-bit units through UTF-16BE.
  const uint8_t utf16[] = {0, 'h', 0, 'i', 0, 0};
  value_print_options o = opts();
  out_.clear();
  // The length is in 16-bit units, not bytes: six bytes make three units. The last one is zero and
  // is dropped as the terminator.
  c_print_string_literal(&out_, bt_->bt_char16, utf16, 3, nullptr, 0, &o);
  EXPECT_EQ(out_.string(), "u\"hi\"");
  // A code unit that is not text escapes as one number.
  const uint8_t bad16[] = {0xd8, 0x00, 0, 'x'};
  out_.clear();
  // 0xd800 is the first half of a surrogate pair, and the 'x' after it is no second half. The unit
  // becomes a single escape and the 'x' still prints as text.
  c_print_string_literal(&out_, bt_->bt_char16, bad16, 2, nullptr, 0, &o);
  EXPECT_EQ(out_.string(), "u\"\\xd800x\"");
  // A typedef that comes back to itself is not followed for ever.
  type *loop = typedef_of("loop", nullptr);
  // Making the typedef its own target needs two steps, since the type must exist before it can
  // point to itself.
  TYPE_TARGET_TYPE(loop) = loop;
  EXPECT_EQ(c_char_kind_of(loop, arch_.get(), nullptr), C_CHAR);
}

TEST_F(ValPrintTest, TextualTypes) {
  // The NOTTEXT flag marks a one-byte type meant as a number. An explicit 's' format overrules the
  // flag, and 'x' overrules the character nature of a plain char.
  type *int8 = make_qualified_type(bt_->bt_signed_char, TYPE_INSTANCE_FLAG_NOTTEXT, nullptr);
  EXPECT_TRUE(c_textual_element_type(bt_->bt_char, 0));
  EXPECT_FALSE(c_textual_element_type(int8, 0));
  EXPECT_TRUE(c_textual_element_type(int8, 's'));
  EXPECT_FALSE(c_textual_element_type(bt_->bt_char, 'x'));
  EXPECT_FALSE(c_textual_element_type(bt_->bt_int, 0));
  EXPECT_TRUE(c_textual_element_type(typedef_of("char32_t", bt_->bt_unsigned_int), 0));
  EXPECT_TRUE(c_string_type_test(chars(4)));
  EXPECT_TRUE(c_string_type_test(pointer_type_of(bt_->bt_char)));
  // A reference to a character array counts as a string too, while an array whose upper bound is
  // below its lower bound does not.
  EXPECT_TRUE(c_string_type_test(lvalue_reference_type_of(chars(2))));
  EXPECT_FALSE(c_string_type_test(ints(2)));
  EXPECT_FALSE(c_string_type_test(chars(0)));
}

// Which element types print as text: the character types by their code or
// length, the wide ones by their names, through typedefs; names that only
// look like those do not count.
TEST_F(ValPrintTest, TextualElementTypesByKindAndName) {
  // Has the right name but the wrong kind of type: a wide character name counts on an integer, not
  // on a struct, even when a typedef such as char16_t leads to it.
  type *struct_named = init_type(of_.get(), TYPE_CODE_STRUCT, 32, "wchar_t");
  struct row {
    const char *what;
    type *t;
    bool textual;
  };
  // The rejected integers are near misses: "wchar" and "char32_t_" differ from a real name by a
  // few letters. A 32-bit int named "char" is refused because narrow characters go by code or
  // length, not by name.
  const row rows[] = {
      {"char", bt_->bt_char, true},
      {"signed char", bt_->bt_signed_char, true},
      {"unsigned char", bt_->bt_unsigned_char, true},
      {"wchar_t", bt_->bt_wchar, true},
      {"char16_t", bt_->bt_char16, true},
      {"char32_t", bt_->bt_char32, true},
      {"typedef of char", typedef_of("mychar", bt_->bt_char), true},
      {"typedef of unsigned char", typedef_of("byte", bt_->bt_unsigned_char), true},
      {"typedef of typedef of wchar_t", typedef_of("w", typedef_of("wchar_t", bt_->bt_int)), true},
      {"typedef of char16_t", typedef_of("u16", bt_->bt_char16), true},
      {"int named wchar_t", init_type_integer(of_.get(), 32, 0, "wchar_t"), true},
      {"int named char16_t", init_type_integer(of_.get(), 16, 1, "char16_t"), true},
      {"int", bt_->bt_int, false},
      {"int named char", init_type_integer(of_.get(), 32, 0, "char"), false},
      {"int named wchar", init_type_integer(of_.get(), 32, 0, "wchar"), false},
      {"int named char32_t_", init_type_integer(of_.get(), 32, 1, "char32_t_"), false},
      {"int named c", init_type_integer(of_.get(), 32, 0, "c"), false},
      {"int named nothing", init_type_integer(of_.get(), 32, 0, ""), false},
      {"typedef char16_t of a struct", typedef_of("char16_t", struct_named), false},
      {"struct named wchar_t", struct_named, false},
  };
  // The type's description goes into the failure message, since the rows share this one
  // expectation.
  for (const row &r : rows) EXPECT_EQ(c_textual_element_type(r.t, 0), r.textual) << r.what;
}

// ---- the C printer

TEST_F(ValPrintTest, CharactersAndSmallIntegers) {
  EXPECT_EQ(top(value_from_integer(bt_->bt_char, 65)), "65 'A'");
  type *int8 = make_qualified_type(bt_->bt_signed_char, TYPE_INSTANCE_FLAG_NOTTEXT, nullptr);
  EXPECT_EQ(top(value_from_integer(int8, 65)), "65");
  // A byte above 127 is shown as its number and as an octal escape: 200 is octal 310.
  EXPECT_EQ(top(value_from_integer(bt_->bt_unsigned_char, 200)), "200 '\\310'");
}

TEST_F(ValPrintTest, CharacterArraysAsStrings) {
  // Three letters and seven zeros. With null_stop on, printing ends at the first zero; with it
  // off, one zero is dropped as the terminator and the other six are shown.
  value *abc = bytes(chars(10), {'a', 'b', 'c'});
  value_print_options o = opts();
  o.null_stop = true;
  EXPECT_EQ(top(abc, o), "\"abc\"");
  o.null_stop = false;
  EXPECT_EQ(top(abc, o), "\"abc\\000\\000\\000\\000\\000\\000\"");

  value *xs = bytes(chars(300), std::vector<zek_byte>(300, 'x'));
  o.null_stop = true;
  // The limit of 200 applies before the run is counted, so 300 equal characters read as 200
  // repeats with an ellipsis for the rest.
  EXPECT_EQ(top(xs, o), "'x' <repeats 200 times>...");
  // The threshold is raised as well as the limit lowered, so that the five characters come out as
  // plain quoted text.
  o.repeat_threshold = UINT_MAX;
  o.max_elements = 5;
  EXPECT_EQ(top(xs, o), "\"xxxxx\"...");
}

TEST_F(ValPrintTest, StringFormatAndArraysOfUnknownLength) {
  value *ab = bytes(chars(3), {'a', 'b'});
  value_print_options o = opts();
  o.format = 's';
  out_.clear();
  // Called directly, because this checks the formatted scalar printer itself with an array and the
  // 's' format.
  val_print_scalar_formatted(chars(3), 0, ab, &o, 0, &out_);
  // The zero at the end is the terminator.
  EXPECT_EQ(out_.string(), "\"ab\"");
  memory_fake mem;
  scoped_top_target with(&mem);
  mem.put(0x1000, {0});
  // An array without a length prints as a pointer to its first element.
  EXPECT_EQ(top(value_lazy_at(array_type_for_range(bt_->bt_int, 0, -1), 0x1000)), "0x1000");
}

TEST_F(ValPrintTest, CharacterPointersReadTheString) {
  memory_fake mem;
  scoped_top_target with(&mem);
  mem.put(0x1000, {'h', 'i', 0});
  // No zero follows, so reading runs off the mapped bytes. The three characters that were read are
  // still printed, and the error names 0x2003, the first address that failed.
  mem.put(0x2000, {'a', 'b', 'c'});
  EXPECT_EQ(top(value_from_target_address(pointer_type_of(bt_->bt_char), 0x1000)), "0x1000 \"hi\"");
  // A plain char pointer prints without a type prefix, while an unsigned char pointer keeps it.
  EXPECT_EQ(top(value_from_target_address(pointer_type_of(bt_->bt_unsigned_char), 0x1000)),
            "(unsigned char *) 0x1000 \"hi\"");
  // A null pointer shows only its address; no read is tried and so no error appears.
  EXPECT_EQ(top(value_from_target_address(pointer_type_of(bt_->bt_char), 0)), "0x0");
  EXPECT_EQ(top(value_from_target_address(pointer_type_of(bt_->bt_char), 0x2000)),
            "0x2000 \"abc\"<error: Cannot access memory at address 0x2003>");
  EXPECT_EQ(top(value_from_target_address(pointer_type_of(bt_->bt_char), 0x3000)),
            "0x3000 <error: Cannot access memory at address 0x3000>");
}

TEST_F(ValPrintTest, InferiorStringsWithLengthsAndLimits) {
  memory_fake mem;
  scoped_top_target with(&mem);
  mem.put(0x1000, {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 0});
  value_print_options o = opts();
  out_.clear();
  // Length -1 means read up to the terminator. The result counts the characters fetched,
  // terminator included: ten letters and the zero make 11.
  EXPECT_EQ(print_inferior_string(bt_->bt_char, nullptr, 0x1000, -1, &out_, &o), 11);
  EXPECT_EQ(out_.string(), "\"abcdefghij\"");
  o.max_elements = 4;
  out_.clear();
  // The element limit stops the read at four characters with more to come, hence the ellipsis. An
  // explicit length of 3, below, is a complete string and has none.
  EXPECT_EQ(print_inferior_string(bt_->bt_char, nullptr, 0x1000, -1, &out_, &o), 4);
  EXPECT_EQ(out_.string(), "\"abcd\"...");
  o.max_elements = 200;
  out_.clear();
  EXPECT_EQ(print_inferior_string(bt_->bt_char, nullptr, 0x1000, 3, &out_, &o), 3);
  EXPECT_EQ(out_.string(), "\"abc\"");
  out_.clear();
  // Twenty characters are asked for at 0x1005, but the mapped bytes end after 0x100a. Six are
  // read, five letters and the zero, and the error is reported at 0x100b.
  print_inferior_string(bt_->bt_char, nullptr, 0x1005, 20, &out_, &o);
  // A forced ellipsis keeps the terminator that was read.
  EXPECT_EQ(out_.string(), "\"fghij\\000\"...<error: Cannot access memory at address 0x100b>");
  // A string type without an element type (damaged debug information).
  EXPECT_THROW(print_inferior_string(nullptr, nullptr, 0x1000, 3, &out_, &o), zek_exception_error);
}

TEST_F(ValPrintTest, StructsUnionsAndBitFields) {
  type *u = record("u", {field("i", bt_->bt_int), field("c", bt_->bt_char)}, 4, TYPE_CODE_UNION);
  type *s = record("s",
                   {field("n", bt_->bt_int), field("u", u, 32),
                    bits("lo", bt_->bt_unsigned_int, 64, 4), bits("hi", bt_->bt_int, 68, 4)},
                   12);
  // Byte 4 is 0x41 and the three after it are zero, so the union reads as 0x41000000 = 1090519040
  // through i and as 65 through c. Byte 8 is 0xf3: its high half gives lo = 15, unsigned, and its
  // low half gives hi = 3. Bytes 9 to 11 stay zero.
  value *v = bytes(s, {0, 0, 0, 7, 0x41, 0, 0, 0, 0xf3});
  EXPECT_EQ(top(v), "{n = 7, u = {i = 1090519040, c = 65 'A'}, lo = 15, hi = 3}");
  value_print_options o = opts();
  // Only unions inside another value are replaced by "{...}"; the other fields print as before.
  o.unions = false;
  EXPECT_EQ(top(v, o), "{n = 7, u = {...}, lo = 15, hi = 3}");
  // At the top a union prints whatever the setting.
  EXPECT_EQ(top(value_component_at(v, u, 4), o), "{i = 1090519040, c = 65 'A'}");
  o.unions = true;
  o.pretty_structs = true;
  EXPECT_EQ(top(v, o),
            "{\n  n = 7,\n  u = {\n    i = 1090519040,\n    c = 65 'A'\n  },\n  lo = 15,\n"
            "  hi = 3\n}");
}

TEST_F(ValPrintTest, AnnotationsAroundElementsAndFields) {
  zek_session.annotation_level = 2;
  value_print_options o = opts();
  out_.clear();
  // The console's standard output is pointed at out_ too, so that markers and value text land in
  // one string in the order they are written.
  console_->m_zek_stdout = &out_;
  type *s = record("s", {field("a", bt_->bt_int)}, 4);
  print_value_top_level(words(s, {1}), &out_, &o);
  EXPECT_EQ(out_.string(),
            "{\n\032\032field-begin -\na\n\032\032field-name-end\n = \n\032\032field-value\n1\n"
            "\032\032field-end\n}");
}

// ---- C++ objects

// A C++ ABI for the tests: a base's offset is its field's byte position;
// a virtual base's is read from the object at that position.
int fake_baseclass_offset(type *t, int index, const unsigned char *valaddr, int64_t embedded_offset,
                          uint64_t, const value *) {
  // Where the base's field lies in the object's bytes. For a virtual base the big-endian word
  // stored there is the offset to use, counted from the start of T.
  int64_t at = embedded_offset + TYPE_FIELD_BITPOS(t, index) / 8;
  if (BASETYPE_VIA_VIRTUAL(t, index))
    return static_cast<int>(bytes_to_signed_integer(valaddr + at, 4, 0));
  // An ordinary base is found from the type alone, and the result is relative to T, without
  // embedded_offset.
  return static_cast<int>(TYPE_FIELD_BITPOS(t, index) / 8);
}

// Adds C++ to the value fixture: the language is C++ and the ABI is a fake whose hooks a test can
// replace. klass() and static_at() build classes with bases and static members by hand.
class CxxPrintTest : public ValPrintTest {
 protected:
  void SetUp() override {
    ValPrintTest::SetUp();
    select_language(language_cplus);
    // The registry is emptied first, so that "fake" is the ABI found by the name selected below.
    reset_cp_abi_registry();
    abi_.short_name = "fake";
    abi_.longname = "fake ABI";
    abi_.doc = "for tests";
    abi_.baseclass_offset = fake_baseclass_offset;
    add_cp_abi(&abi_);
    select_cp_abi("fake");
  }
  void TearDown() override {
    // The registry was given the address of abi_, a member of this fixture, so it is emptied
    // before that member goes away.
    reset_cp_abi_registry();
    ValPrintTest::TearDown();
  }
  // A class whose first fields are its bases (VIRTUALS marks them).
  type *klass(const char *name, std::initializer_list<type_field> fields, uint64_t length,
              int n_bases = 0, std::initializer_list<int> virtuals = {}) {
    type *t = record(name, fields, length);
    attach_cplus_specific_data(t);
    // Bases have no list of their own: the first n_bases fields are the bases, so callers must put
    // them ahead of the data members.
    TYPE_CPLUS_SPECIFIC(t)->n_baseclasses = static_cast<short>(n_bases);
    unsigned char *vbits = static_cast<unsigned char *>(type_obstack_zalloc(t, 8));
    // One bit for each field: field 0 sets bit 0 of byte 0, field 10 would set bit 2 of byte 1.
    // The 8 bytes cover indexes 0 to 63.
    for (int v : virtuals) vbits[v >> 3] |= static_cast<unsigned char>(1 << (v & 7));
    TYPE_CPLUS_SPECIFIC(t)->virtual_field_bits = vbits;
    return t;
  }
  static type_field static_at(const char *name, type *t, uint64_t address) {
    type_field f = field(name, t);
    // This kind of location makes the field a static member: it has an address in memory and no
    // offset in the object.
    f.loc_kind = FIELD_LOC_KIND_PHYSADDR;
    f.loc.physaddr = address;
    return f;
  }
  // Zero-initialized, so hooks that a test doesn't set are null.
  cxx_abi_ops abi_{};
};

TEST_F(CxxPrintTest, BasesAndNoDataFields) {
  type *a = klass("A", {field("a", bt_->bt_int)}, 4);
  type *b = klass("B", {field("", a), field("b", bt_->bt_int, 32)}, 8, 1);
  EXPECT_EQ(top(words(b, {1, 2})), "{<A> = {a = 1}, b = 2}");
  // A class with a base but no fields of its own still gets the "no data" note after the base.
  type *only = klass("Only", {field("", a)}, 4, 1);
  EXPECT_EQ(top(words(only, {5})), "{<A> = {a = 5}, <No data fields>}");
  value_print_options o = opts();
  o.pretty_structs = true;
  // The blank after the base's closing comma is part of the expected text.
  EXPECT_EQ(top(words(b, {1, 2}), o),
            "{\n  <A> = {\n    a = 1\n  }, \n  members of B:\n  b = 2\n}");
  o.pretty_structs = false;
  o.max_depth = 1;
  EXPECT_EQ(top(words(b, {1, 2}), o), "{<A> = {...}, b = 2}");
  // A base that its debug information places outside the object.
  type *far = klass("F", {field("", a, 8 * 64), field("b", bt_->bt_int, 32)}, 8, 1);
  EXPECT_EQ(top(words(far, {1, 2})), "{<A> = <invalid address>, b = 2}");
  type *empty = klass("E", {}, 1);
  EXPECT_EQ(top(bytes(empty, {})), "{<No data fields>}");
}

TEST_F(CxxPrintTest, DiamondPrintsTheVirtualBaseOnce) {
  type *a = klass("A", {field("a", bt_->bt_int)}, 4);
  // B and C keep the offset of their virtual A in their first word.
  type *b = klass("B", {field("", a, 0), field("b", bt_->bt_int, 32)}, 8, 1, {0});
  type *c = klass("C", {field("", a, 0), field("c", bt_->bt_int, 32)}, 8, 1, {0});
  type *d = klass("D", {field("", b, 0), field("", c, 64), field("d", bt_->bt_int, 160)}, 24, 2);
  // B starts at byte 0 and its first word is 16; C starts at byte 8 and its first word is 8. Both
  // lead to byte 16, the fifth word, where the shared A holds 5. A is printed under B and left out
  // under C.
  value *v = words(d, {16, 1, 8, 2, 5, 3});
  EXPECT_EQ(top(v), "{<B> = {<A> = {a = 5}, b = 1}, <C> = {c = 2}, d = 3}");
}

TEST_F(CxxPrintTest, VirtualBaseOutsideTheObjectIsReadFromMemory) {
  memory_fake mem;
  scoped_top_target with(&mem);
  type *a = klass("A", {field("a", bt_->bt_int)}, 4);
  type *b = klass("B", {field("", a, 0), field("b", bt_->bt_int, 32)}, 8, 1, {0});
  // The first word puts A 100 bytes on, at 0x2064, beyond the 8-byte object, so its contents have
  // to come from memory.
  mem.put(0x2000, {0, 0, 0, 100, 0, 0, 0, 1});
  mem.put(0x2064, {0, 0, 0, 9});
  EXPECT_EQ(top(value_lazy_at(b, 0x2000)), "{<A> = {a = 9}, b = 1}");
  // Here the offset is 0x1000, which leads to 0x4000, where nothing is mapped. The base is marked
  // invalid and b is still printed.
  mem.put(0x3000, {0, 0, 0x10, 0, 0, 0, 0, 1});
  EXPECT_EQ(top(value_lazy_at(b, 0x3000)), "{<A> = <invalid address>, b = 1}");
}

TEST_F(CxxPrintTest, StaticMembers) {
  memory_fake mem;
  scoped_top_target with(&mem);
  type *s = klass("S", {field("x", bt_->bt_int)}, 4);
  // S::self is an S; S::count an int.
  type_field self = static_at("self", s, 0x5000);
  type_field count = static_at("count", bt_->bt_int, 0x5004);
  // The self member has the type S, so S must exist before the field can be made. The class is
  // therefore created with x alone and its field table replaced by a larger one.
  TYPE_NFIELDS(s) = 3;
  type_field *fs = static_cast<type_field *>(type_obstack_zalloc(s, 3 * sizeof(type_field)));
  fs[0] = TYPE_FIELD(s, 0);
  fs[1] = self;
  fs[2] = count;
  TYPE_FIELDS(s) = fs;
  // The word 4 at 0x5000 is x of the static S, and the word 6 at 0x5004 is count.
  mem.put(0x5000, {0, 0, 0, 4, 0, 0, 0, 6});
  // S contains itself through self. The first self is printed in full, and the one inside it is
  // cut short by the marker, or printing would not end.
  EXPECT_EQ(top(words(s, {3})),
            "{x = 3, static self = {x = 4, static self = <same as static member of an already "
            "seen type>, static count = 6}, static count = 6}");
  value_print_options o = opts();
  o.static_members = false;
  EXPECT_EQ(top(words(s, {3}), o), "{x = 3}");
  // A static member the program lacks reads as an error in place.
  fs[2].loc.physaddr = 0x9000;
  EXPECT_EQ(top(words(s, {3}), o), "{x = 3}");
  o.static_members = true;
  // Looks for the failing member alone, since self comes before it in the output.
  EXPECT_NE(top(words(s, {3}), o)
                .find("static count = <error reading variable: Cannot access memory at address "
                      "0x9000>"),
            std::string::npos);
}

TEST_F(CxxPrintTest, MemberPointers) {
  type *a = klass("A", {field("a", bt_->bt_int)}, 4);
  type *s =
      klass("S", {field("", a), field("x", bt_->bt_int, 32), field("y", bt_->bt_int, 64)}, 12, 1);
  type *mp = memberptr_type_of(bt_->bt_int, s);
  // A member pointer holds a byte offset in the class: A::a is at 0, x at 4 and y at 8.
  EXPECT_EQ(top(words(mp, {4})), "&S::x");
  // Offset 0 falls in the base, so the search goes down into A and names the member by its own
  // class. As 0 is a real member, null is stored as -1.
  EXPECT_EQ(top(words(mp, {0})), "&A::a");
  EXPECT_EQ(top(words(mp, {-1})), "NULL");
  // No member starts at byte 6, which is inside x, so the plain number is shown.
  EXPECT_EQ(top(words(mp, {6})), "6");
}

type *&fake_runtime_class() {
  // Held in a function's static because the hook below is a lambda without captures and can't see
  // the test's locals. Null stands for "no run-time class known".
  static type *t = nullptr;
  return t;
}

TEST_F(CxxPrintTest, ObjectsPrintAsTheirRunTimeClass) {
  type *base = klass("Base", {field("x", bt_->bt_int)}, 4);
  type *derived = klass("Derived", {field("", base), field("y", bt_->bt_int, 32)}, 8, 1);
  // Whatever value it is given, the hook reports a full object at offset 0 and the class the test
  // chose last.
  abi_.runtime_type = [](value *, int *full, int64_t *top, int *using_enc) {
    *full = 1;
    *top = 0;
    *using_enc = 0;
    return fake_runtime_class();
  };
  abi_.print_method_pointer = [](const unsigned char *, type *, ui_file *stream) {
    puts_paged("<method>", stream);
  };
  // The ABI is selected again after its hooks were changed, before the first value is printed.
  select_cp_abi("fake");
  fake_runtime_class() = derived;
  value_print_options o = opts();
  // Until actual_objects is set, the run-time class is ignored and the static type decides what
  // prints.
  EXPECT_EQ(top(words(base, {1}), o), "{x = 1}");
  o.actual_objects = true;
  EXPECT_EQ(top(words(base, {1}), o), "(Derived) {<Base> = {x = 1}, y = 0}");
  // Without a run-time class, an enclosing type that differs is named with "?".
  fake_runtime_class() = nullptr;
  value *v = words(base, {1});
  // With no answer from the ABI, the enclosing type is the one hint of a larger object; the
  // question mark shows that it isn't confirmed.
  value_set_enclosing_type(v, derived);
  EXPECT_EQ(top(v, o), "(Derived ?) {<Base> = {x = 1}, y = 0}");
  // Pointers and references to objects keep their static type when the
  // ABI finds no run-time one.
  memory_fake mem;
  scoped_top_target with(&mem);
  mem.put(0x1000, {0, 0, 0, 7});
  EXPECT_EQ(top(value_from_target_address(pointer_type_of(base), 0x1000), o), "(Base *) 0x1000");
  value *ref = bytes(lvalue_reference_type_of(base), {0, 0, 0x10, 0});
  EXPECT_EQ(top(ref, o), "(Base &) @0x1000: {x = 7}");
  // Pointers to methods are the ABI's to print.
  type *mp = alloc_type(of_.get());
  type_set_code(mp, TYPE_CODE_METHODPTR);
  TYPE_LENGTH(mp) = 8;
  type *holder = klass("H", {field("m", mp)}, 8);
  // The zero words don't matter: the text comes from the hook, which shows that the printer hands
  // method pointers over to the ABI.
  EXPECT_EQ(top(words(holder, {0, 0})), "{m = <method>}");
}

TEST_F(CxxPrintTest, VirtualTableTypes) {
  // The entry type is recognized by its name. A member counts as a table pointer when it points to
  // such an entry or to an array of them, and a pointer to int does not.
  type *entry = record("__vtbl_ptr_type", {}, 4);
  type *table = pointer_type_of(array_type_for_range(entry, 0, 3));
  EXPECT_TRUE(is_vtbl_ptr_type_name(entry));
  EXPECT_TRUE(is_vtbl_member_type(table));
  EXPECT_TRUE(is_vtbl_member_type(pointer_type_of(entry)));
  EXPECT_FALSE(is_vtbl_member_type(pointer_type_of(bt_->bt_int)));
}

}  // namespace
}  // namespace zektest
