// The ready-made type tables of the SPARC architecture and of an object
// file, the primitive constructors' checks, flags and composite types, and
// the type dump's lines.
#include <gtest/gtest.h>

#include <string>

#include "zek/support/ui_file.h"
#include "zek/tests/type_test_env.h"
#include "zeksupport/print_utils.h"

namespace {

using zektest::TypeTest;

// Compares the ready-made types, the types built by the constructors and the text of the type dump
// with expected values. Each row pairs a pointer to a table member with what that type must look
// like, so one loop can check the architecture's whole table; a null name means the type must be
// unnamed. The later tests build their own types on the fixture's architecture or object file, and
// use asserts to match the exact text of a refused precondition. Dump tests write into a
// string_file and put host addresses into the lines they expect.
struct builtin_row {
  type *builtin_types::*member;
  int code;
  unsigned length;
  const char *name;
  bool is_unsigned;
};

// Big-endian SPARC: signed char, 32-bit int and long, 64-bit long long,
// 32-bit pointers, IEEE single and double, quad long double.
constexpr builtin_row builtin_rows[] = {
    {&builtin_types::bt_void, TYPE_CODE_VOID, 1, "void", false},
    {&builtin_types::bt_char, TYPE_CODE_INT, 1, "char", false},
    {&builtin_types::bt_short, TYPE_CODE_INT, 2, "short", false},
    {&builtin_types::bt_int, TYPE_CODE_INT, 4, "int", false},
    {&builtin_types::bt_long, TYPE_CODE_INT, 4, "long", false},
    {&builtin_types::bt_signed_char, TYPE_CODE_INT, 1, "signed char", false},
    {&builtin_types::bt_unsigned_char, TYPE_CODE_INT, 1, "unsigned char", true},
    {&builtin_types::bt_unsigned_short, TYPE_CODE_INT, 2, "unsigned short", true},
    {&builtin_types::bt_unsigned_int, TYPE_CODE_INT, 4, "unsigned int", true},
    {&builtin_types::bt_unsigned_long, TYPE_CODE_INT, 4, "unsigned long", true},
    {&builtin_types::bt_half, TYPE_CODE_FLT, 2, "half", false},
    {&builtin_types::bt_float, TYPE_CODE_FLT, 4, "float", false},
    {&builtin_types::bt_double, TYPE_CODE_FLT, 8, "double", false},
    {&builtin_types::bt_long_double, TYPE_CODE_FLT, 16, "long double", false},
    {&builtin_types::bt_complex, TYPE_CODE_COMPLEX, 8, "complex", false},
    {&builtin_types::bt_double_complex, TYPE_CODE_COMPLEX, 16, "double complex", false},
    {&builtin_types::bt_string, TYPE_CODE_STRING, 1, "string", false},
    {&builtin_types::bt_bool, TYPE_CODE_BOOL, 1, "bool", false},
    {&builtin_types::bt_long_long, TYPE_CODE_INT, 8, "long long", false},
    {&builtin_types::bt_unsigned_long_long, TYPE_CODE_INT, 8, "unsigned long long", true},
    {&builtin_types::bt_decfloat, TYPE_CODE_DECFLOAT, 4, "_Decimal32", false},
    {&builtin_types::bt_decdouble, TYPE_CODE_DECFLOAT, 8, "_Decimal64", false},
    {&builtin_types::bt_declong, TYPE_CODE_DECFLOAT, 16, "_Decimal128", false},
    {&builtin_types::bt_true_char, TYPE_CODE_CHAR, 1, "true character", false},
    {&builtin_types::bt_true_unsigned_char, TYPE_CODE_CHAR, 1, "true character", true},
    {&builtin_types::bt_int0, TYPE_CODE_INT, 0, "int0_t", false},
    {&builtin_types::bt_int8, TYPE_CODE_INT, 1, "int8_t", false},
    {&builtin_types::bt_uint8, TYPE_CODE_INT, 1, "uint8_t", true},
    {&builtin_types::bt_int16, TYPE_CODE_INT, 2, "int16_t", false},
    {&builtin_types::bt_uint16, TYPE_CODE_INT, 2, "uint16_t", true},
    {&builtin_types::bt_int24, TYPE_CODE_INT, 3, "int24_t", false},
    {&builtin_types::bt_uint24, TYPE_CODE_INT, 3, "uint24_t", true},
    {&builtin_types::bt_int32, TYPE_CODE_INT, 4, "int32_t", false},
    {&builtin_types::bt_uint32, TYPE_CODE_INT, 4, "uint32_t", true},
    {&builtin_types::bt_int64, TYPE_CODE_INT, 8, "int64_t", false},
    {&builtin_types::bt_uint64, TYPE_CODE_INT, 8, "uint64_t", true},
    {&builtin_types::bt_int128, TYPE_CODE_INT, 16, "int128_t", false},
    {&builtin_types::bt_uint128, TYPE_CODE_INT, 16, "uint128_t", true},
    {&builtin_types::bt_char16, TYPE_CODE_INT, 2, "char16_t", true},
    {&builtin_types::bt_char32, TYPE_CODE_INT, 4, "char32_t", true},
    {&builtin_types::bt_wchar, TYPE_CODE_INT, 2, "wchar_t", false},
    {&builtin_types::bt_data_ptr, TYPE_CODE_PTR, 4, nullptr, true},
    {&builtin_types::bt_func_ptr, TYPE_CODE_PTR, 4, nullptr, true},
    {&builtin_types::bt_func_func, TYPE_CODE_FUNC, 1, nullptr, false},
    {&builtin_types::bt_internal_fn, TYPE_CODE_INTERNAL_FUNCTION, 0, "<internal function>", false},
    {&builtin_types::bt_xmethod, TYPE_CODE_XMETHOD, 0, "<xmethod>", false},
};

TEST_F(TypeTest, ArchitectureTableHasEveryMember) {
  // The members are all type pointers, so the size gives their number. Together with the row count
  // below, this stops the build when a member is added without a row. It does not notice two rows
  // naming the same member.
  static_assert(sizeof(builtin_types) == 46 * sizeof(type *));
  static_assert(std::size(builtin_rows) == 46);
  for (const builtin_row &row : builtin_rows) {
    type *t = bt_->*row.member;
    SCOPED_TRACE(row.name ? row.name : "(unnamed)");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(TYPE_CODE(t), row.code);
    EXPECT_EQ(TYPE_LENGTH(t), row.length);
    if (row.name)
      EXPECT_STREQ(TYPE_NAME(t), row.name);
    else
      EXPECT_EQ(TYPE_NAME(t), nullptr);
    EXPECT_EQ(bool(TYPE_UNSIGNED(t)), row.is_unsigned);
    EXPECT_FALSE(TYPE_OBJFILE_OWNED(t));
    EXPECT_EQ(get_type_arch(t), arch_.get());
  }
  // Made once per architecture.
  EXPECT_EQ(arch_builtin_types(arch_.get()), bt_);
  // Plain char is a type of its own, marked as having no stated sign, even though it has the same
  // size and signedness as signed char here.
  EXPECT_TRUE(TYPE_NOSIGN(bt_->bt_char));
  EXPECT_NE(bt_->bt_char, bt_->bt_signed_char);
  // The one-byte integers are marked as numbers rather than text; int16_t is the contrast.
  EXPECT_TRUE(TYPE_NOTTEXT(bt_->bt_int8));
  EXPECT_TRUE(TYPE_NOTTEXT(bt_->bt_uint8));
  EXPECT_FALSE(TYPE_NOTTEXT(bt_->bt_int16));
  EXPECT_EQ(TYPE_TARGET_TYPE(bt_->bt_complex), bt_->bt_float);
  // A type has one pointer type, so asking for a pointer to void gives back the table's own node.
  EXPECT_EQ(bt_->bt_data_ptr, pointer_type_of(bt_->bt_void));
  EXPECT_EQ(TYPE_CODE(TYPE_TARGET_TYPE(bt_->bt_func_ptr)), TYPE_CODE_FUNC);
  // This is a function whose return type is the table's function pointer.
  EXPECT_EQ(TYPE_TARGET_TYPE(bt_->bt_func_func), bt_->bt_func_ptr);
  // The byte order of the architecture picks the big-endian variant of each format.
  EXPECT_EQ(floatformat_from_type(bt_->bt_float), &floatformat_ieee_single_big);
  EXPECT_EQ(floatformat_from_type(bt_->bt_double), &floatformat_ieee_double_big);
  EXPECT_EQ(floatformat_from_type(bt_->bt_long_double), &floatformat_ia64_quad_big);
}

TEST_F(TypeTest, UnsignedPlainCharOnAnotherArchitecture) {
  auto other = zekarch_create_sparc32();
  // Both settings must be changed before the first request for the table. It is made once per
  // architecture, so a later change would not reach the types.
  other->char_signed = false;
  other->byte_order = ZEKARCH_LITTLE;
  const builtin_types *ot = arch_builtin_types(other.get());
  EXPECT_TRUE(TYPE_UNSIGNED(ot->bt_char));
  // The no-sign mark tells that the name states no sign, so it stays on whether plain char is
  // signed or unsigned.
  EXPECT_TRUE(TYPE_NOSIGN(ot->bt_char));
  EXPECT_EQ(floatformat_from_type(ot->bt_double), &floatformat_ieee_double_little);
  EXPECT_NE(ot->bt_int, bt_->bt_int);
}

TEST_F(TypeTest, ObjfileTableIsOwnedAndCounted) {
  // Taken before the first request, because making the table is what raises the count.
  unsigned before = of_->n_types;
  const objfile_builtin_type_table *ot = objfile_builtin_types(of_.get());
  EXPECT_EQ(of_->n_types, before + 23);
  // A second request returns the same table instead of making another 23 types.
  EXPECT_EQ(objfile_builtin_types(of_.get()), ot);
  EXPECT_EQ(TYPE_OBJFILE(ot->ot_int), of_.get());
  EXPECT_STREQ(TYPE_NAME(ot->ot_core_addr), "__CORE_ADDR");
  EXPECT_TRUE(TYPE_UNSIGNED(ot->ot_core_addr));
  EXPECT_EQ(TYPE_LENGTH(ot->ot_core_addr), 4u);
  EXPECT_EQ(TYPE_CODE(ot->ot_error), TYPE_CODE_ERROR);
  EXPECT_STREQ(TYPE_NAME(ot->ot_nodebug_text), "<text variable, no debug info>");
  EXPECT_TRUE(TYPE_IFUNC(ot->ot_nodebug_text_ifunc));
  // The type for a GOT/PLT symbol without debug info leads to the plain text symbol's type.
  EXPECT_EQ(TYPE_TARGET_TYPE(ot->ot_nodebug_got_plt), ot->ot_nodebug_text);
  EXPECT_STREQ(TYPE_NAME(ot->ot_nodebug_tls), "<thread local variable, no debug info>");
  EXPECT_EQ(floatformat_from_type(ot->ot_long_double), &floatformat_ia64_quad_big);
  EXPECT_EQ(TYPE_LENGTH(ot->ot_long_long), 8u);
}

TEST_F(TypeTest, ConstructorChecks) {
  // 12 bits leave a remainder of 4 and are refused, while 0 bits pass the same check and give
  // length 0.
  EXPECT_TRUE(asserts([&] { arch_type(arch_.get(), TYPE_CODE_INT, 12, "odd"); },
                      "(bit % TARGET_CHAR_BIT) == 0"));
  EXPECT_EQ(TYPE_LENGTH(arch_type(arch_.get(), TYPE_CODE_INT, 0, "zero")), 0u);
  // An IEEE single needs 32 bits, so 16 are too few. The size -1 below means the format's own
  // size, which gives 4 bytes.
  EXPECT_TRUE(asserts([&] { arch_type_float(arch_.get(), 16, "tiny", floatformats_ieee_single); },
                      "bit >= floatformat->totalsize"));
  type *f = arch_type_float(arch_.get(), -1, "single", floatformats_ieee_single);
  EXPECT_EQ(TYPE_LENGTH(f), 4u);
  // The architecture copies the name; an object file keeps the given one.
  char name[] = "mine";
  // These two compare addresses, not text. A name given to an object-file type must therefore stay
  // alive as long as the type is used.
  EXPECT_NE(TYPE_NAME(arch_type_integer(arch_.get(), 8, 0, name)), name);
  EXPECT_EQ(TYPE_NAME(init_type_integer(of_.get(), 8, 0, name)), name);
  // A complex type holds two parts of its target type, here 2 * 8 bytes.
  type *cx = init_type_complex(of_.get(), "cd", objfile_builtin_types(of_.get())->ot_double);
  EXPECT_EQ(TYPE_LENGTH(cx), 16u);
}

TEST_F(TypeTest, CompositeFieldsAlignAndGrow) {
  // Alignment is in bytes, position in bits. The char ends at bit 8: alignment 4 moves the int to
  // bit 32 and the length to 4 + 4 = 8; alignment 0 leaves it at bit 8, so 1 + 4 = 5; alignment 2
  // gives bit 16 and 2 + 4 = 6. No padding is added at the end.
  struct {
    int alignment;
    int64_t bitpos;
    unsigned length;
  } const cases[] = {{4, 32, 8}, {0, 8, 5}, {2, 16, 6}};
  for (const auto &c : cases) {
    type *s = arch_composite_type(arch_.get(), "regs", TYPE_CODE_STRUCT);
    append_composite_type_field(s, "a", bt_->bt_char);
    append_composite_type_field_aligned(s, "b", bt_->bt_int, c.alignment);
    EXPECT_EQ(TYPE_NFIELDS(s), 2);
    EXPECT_EQ(TYPE_FIELD_BITPOS(s, 1), c.bitpos) << c.alignment;
    EXPECT_EQ(TYPE_LENGTH(s), c.length) << c.alignment;
    EXPECT_STREQ(TYPE_FIELD_NAME(s, 0), "a");
  }
  // Union members overlap, so the length is that of the largest. The short comes after the double
  // to show that a smaller member does not shrink it.
  type *u = arch_composite_type(arch_.get(), "u", TYPE_CODE_UNION);
  append_composite_type_field(u, "c", bt_->bt_char);
  append_composite_type_field(u, "d", bt_->bt_double);
  append_composite_type_field(u, "s", bt_->bt_short);
  EXPECT_EQ(TYPE_LENGTH(u), 8u);
  EXPECT_TRUE(asserts([&] { arch_composite_type(arch_.get(), "x", TYPE_CODE_ENUM); },
                      "code == TYPE_CODE_STRUCT || code == TYPE_CODE_UNION"));
}

TEST_F(TypeTest, FlagsTypeTakesOneFieldPerBit) {
  type *psr = arch_flags_type(arch_.get(), "psr_flags", 32);
  EXPECT_TRUE(TYPE_UNSIGNED(psr));
  for (int i = 0; i < 32; ++i) {
    // The string dies at the end of each round, so the type must keep its own copy; the name of
    // field 31 is read after the loop.
    std::string name = "b" + std::to_string(i);
    append_flags_type_flag(psr, i, name.c_str());
  }
  EXPECT_EQ(TYPE_NFIELDS(psr), 32);
  EXPECT_STREQ(TYPE_FIELD_NAME(psr, 31), "b31");
  EXPECT_EQ(TYPE_FIELD_TYPE(psr, 3), bt_->bt_bool);
  // The limit counts fields, not free bits: with 32 fields present, 32 + 1 exceeds the 32-bit
  // size, whatever start bit is given.
  EXPECT_TRUE(asserts([&] { append_flags_type_flag(psr, 0, "extra"); },
                      "TYPE_NFIELDS (type) + 1 <= type_bitsize"));
  type *small = arch_flags_type(arch_.get(), "f8", 8);
  // Valid start bits are 0 to 7, so 8 is the first one past the end.
  EXPECT_TRUE(asserts([&] { append_flags_type_field(small, 8, 1, bt_->bt_bool, "x"); },
                      "start_bitpos >= 0 && start_bitpos < type_bitsize"));
  EXPECT_TRUE(asserts([&] { append_flags_type_field(small, 0, 0, bt_->bt_bool, "x"); },
                      "nr_bits >= 1 && nr_bits <= type_bitsize"));
  EXPECT_TRUE(asserts([&] { append_flags_type_field(small, 0, 1, bt_->bt_bool, nullptr); },
                      "name != NULL"));
  EXPECT_TRUE(asserts([&] { append_flags_type_field(bt_->bt_int, 0, 1, bt_->bt_bool, "x"); },
                      "TYPE_CODE (type) == TYPE_CODE_FLAGS"));
  // The refused calls above added nothing, so this becomes field 0. It covers bits 4 to 6.
  append_flags_type_field(small, 4, 3, bt_->bt_uint8, "icc");
  EXPECT_EQ(TYPE_FIELD_BITPOS(small, 0), 4);
  EXPECT_EQ(TYPE_FIELD_BITSIZE(small, 0), 3u);
}

// Addresses differ from run to run, so expected lines are built from the live pointers.
std::string hp(const void *p) { return host_pointer_string(p); }

TEST_F(TypeTest, DumpOfIntGivesEveryLine) {
  string_file out;
  type *t = bt_->bt_int;
  dump_type_recursive(t, 2, &out);
  // The spaces argument of 2 indents each line. The zero pointer and reference lines hold only
  // because nothing has yet asked for a pointer or reference to int on this architecture, and the
  // type chain leads back to the type itself because it has no variants. With no flags set, the
  // flags line ends right after its label.
  std::string want = "  type node " + hp(t) + "\n" + "  name 'int' (" + hp(TYPE_NAME(t)) + ")\n" +
                     "  code 0x8 (TYPE_CODE_INT)\n" + "  length 4\n" + "  zekarch " +
                     hp(arch_.get()) + "\n" + "  target_type 0x0\n" + "  pointer_type 0x0\n" +
                     "  reference_type 0x0\n" + "  type_chain " + hp(t) + "\n" +
                     "  instance_flags 0x0\n" + "  flags\n" + "  nfields 0 0x0\n";
  EXPECT_EQ(out.string(), want);
}

TEST_F(TypeTest, DumpNamesFlagsRangesAndFormats) {
  string_file out;
  // The two ones ask for const and volatile. The variant still shows the unsigned and not-text
  // flags of uint8_t.
  type *cv = make_cv_type(1, 1, bt_->bt_uint8);
  dump_type_recursive(cv, 0, &out);
  EXPECT_NE(out.string().find("instance_flags 0x43 TYPE_CONST TYPE_VOLATILE\n"), std::string::npos);
  EXPECT_NE(out.string().find("flags TYPE_UNSIGNED TYPE_NOTTEXT\n"), std::string::npos);

  // The file gathers text, so it is emptied before each dump; otherwise a match could come from an
  // earlier one.
  out.clear();
  type *r = make_constant_range_type(nullptr, bt_->bt_int, -1, 7);
  // Only the kind of the bound is changed. Its value 7 stays and is printed, followed by the note
  // that it is undefined.
  TYPE_RANGE_DATA(r)->high.kind = PROP_UNDEFINED;
  dump_type_recursive(r, 0, &out);
  EXPECT_NE(out.string().find("code 0xc (TYPE_CODE_RANGE)\n"), std::string::npos);
  EXPECT_NE(out.string().find("\nlow -1  high 7 (undefined)\n"), std::string::npos);
  // The range's target type is dumped too, two spaces deeper than the range.
  EXPECT_NE(out.string().find("\n  type node " + hp(bt_->bt_int) + "\n"), std::string::npos);

  out.clear();
  dump_type_recursive(bt_->bt_double, 0, &out);
  EXPECT_NE(out.string().find("\nfloatformat floatformat_ieee_double_big\n"), std::string::npos);

  out.clear();
  dump_type_recursive(lvalue_reference_type_of(bt_->bt_int), 0, &out);
  EXPECT_NE(out.string().find("code 0x12 (TYPE_CODE_REF)\n"), std::string::npos);
  out.clear();
  dump_type_recursive(rvalue_reference_type_of(bt_->bt_int), 0, &out);
  // The dump has no name for this code or for decimal floats below, so the number is what tells
  // them apart.
  EXPECT_NE(out.string().find("code 0x13 (UNKNOWN TYPE CODE)\n"), std::string::npos);
  out.clear();
  dump_type_recursive(bt_->bt_decfloat, 0, &out);
  EXPECT_NE(out.string().find("code 0x19 (UNKNOWN TYPE CODE)\n"), std::string::npos);
  out.clear();
  dump_type_recursive(function_type_returning(bt_->bt_void), 0, &out);
  EXPECT_NE(out.string().find("\ncalling_convention 0\n"), std::string::npos);
}

TEST_F(TypeTest, DumpOfSelfReferentialStructShowsItOnce) {
  type *s = objfile_struct("list", {field("value", bt_->bt_int)});
  type *next = pointer_type_of(s);
  // Bit 32 is right after the 4-byte int.
  type_field f = field("next", next, 32);
  type *list = objfile_struct("list", {field("value", bt_->bt_int), f});
  // The pointer's target is the struct being dumped.
  TYPE_TARGET_TYPE(next) = list;
  string_file out;
  dump_type_recursive(list, 0, &out);
  const std::string &text = out.string();
  EXPECT_NE(text.find("  [1] bitpos 32 bitsize 0 type " + hp(next) + " name 'next' ("),
            std::string::npos);
  // The dump reaches the struct again through its next field. It prints this short note instead of
  // going in again, which would never end on such a cycle.
  std::string again = "type node " + hp(list) + " <same as already seen type>\n";
  size_t at = text.find(again);
  ASSERT_NE(at, std::string::npos);
  // Searching from one past the first match proves that the note appears once.
  EXPECT_EQ(text.find(again, at + 1), std::string::npos);
  // The last full heading of the struct is also the very start of the text, so there is only one.
  // The short note does not match, since its address is not followed by a newline.
  EXPECT_EQ(text.rfind("type node " + hp(list) + "\n"), 0u);
  // A struct given no C++ data of its own points to the shared default record.
  EXPECT_NE(text.find("\ncplus_stuff " + hp(&cplus_struct_default) + "\n"), std::string::npos);
}

TEST_F(TypeTest, BitVectorGroupsOfEight) {
  const unsigned char bits[] = {0x05, 0x80};
  string_file out;
  print_bit_vector(bits, 10, &out);
  // Bits are printed lowest first within each byte, and each group of eight starts with a space,
  // the first included. 0x05 has bits 0 and 2 set, giving 10100000; the remaining two of the ten
  // are the low bits of 0x80, both zero.
  EXPECT_EQ(out.string(), " 10100000 00");
  out.clear();
  print_bit_vector(bits, 16, &out);
  // With all 16 bits, the top bit of 0x80 is printed last.
  EXPECT_EQ(out.string(), " 10100000 00000001");
}

}  // namespace
