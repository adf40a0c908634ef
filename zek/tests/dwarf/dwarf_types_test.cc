// Types read from DIEs: the globals of the types fixture as the C type
// printer shows them, and hand-made DIEs for the doubtful cases
// (alignments, a self-referential typedef, pointer cycles and sizes,
// qualified arrays, enumerators).
#include <map>
#include <string>

#include "zek/dwarf/loclist.h"
#include "zek/dwarf/read_type.h"
#include "zek/types/dyntype.h"
#include "zek/lang/language.h"
#include "zek/lang/tolk_v3_abi.h"
#include "zek/lang/typeprint.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/tests/cp_abi_env.h"
#include "zek/tests/dwarf_test_env.h"
#include "zeksupport/print_utils.h"

namespace {

using namespace dwarftest;

// Adds to the base fixture the state that a printed type depends on: C as the current language,
// and a screen without limits of width or height. A DIE is named by its byte offset alone and
// looked up in the hash of the unit it was loaded into.
class DwarfTypesTest : public DwarfTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so whatever it sets, the language and screen size chosen here
    // are the ones in force during a test.
    DwarfTest::SetUp();
    select_language(language_c);
    init_screen_size();  // the type printer marks wrap points
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
  }
  // The unit's DIE at the offset.
  static die_info *die_at(dwarf2_cu *cu, uint64_t offset) {
    die_info *die = cu->die_hash->find(offset);
    // EXPECT_NE does not stop the test: a failed lookup is recorded with its offset, and the null
    // pointer still goes back to the caller.
    EXPECT_NE(die, nullptr) << offset;
    return die;
  }
};

// The globals of types.c (zek/tests/programs) as declared there.
TEST_F(DwarfTypesTest, FixtureGlobals) {
  testsupport::scratch_dir build("zek-dwarf-types");
  dwarf2_cu *cu = fixture_unit(build, &path_, ZEK_FIXTURE_DIR "/types.s", "types.c");
  ASSERT_NE(cu, nullptr);
  // The map is both the expected result and the filter for the walk below. The strings are in C
  // declarator order with the name left out: g_fns, an array of two pointers to functions, has its
  // [2] inside the parentheses, and g_matrix keeps both dimensions in source order.
  const std::map<std::string, std::string> want = {
      {"g_char", "char"},
      {"g_schar", "signed char"},
      {"g_uchar", "unsigned char"},
      {"g_short", "short"},
      {"g_ushort", "unsigned short"},
      {"g", "int"},
      {"g_uint", "unsigned int"},
      {"g_long", "long"},
      {"g_ulong", "unsigned long"},
      {"g_llong", "long long"},
      {"g_ullong", "unsigned long long"},
      {"g_bool", "_Bool"},
      {"g_float", "float"},
      {"g_double", "double"},
      {"g_ldouble", "long double"},
      {"g_complex", "complex"},
      {"g_const", "const int"},
      {"g_volatile", "volatile int"},
      {"g_cv", "const volatile unsigned int"},
      {"g_arr", "int [4]"},
      {"g_matrix", "int [2][3]"},
      {"g_string", "char [6]"},
      {"g_str_ptr", "const char *"},
      {"g_embedded", "char [8]"},
      {"g_wide", "wchar_t [5]"},
      {"g_bss", "int [3]"},
      {"s_calls", "int"},
      {"g_color", "enum color"},
      {"g_flags", "enum flags"},
      {"g_flags_unknown", "enum flags"},
      {"g_fn", "int (*)(int, int)"},
      {"g_fns", "int (*[2])(int, int)"},
      {"g_void_ptr", "void *"},
      {"g_int_ptr", "int *"},
      {"g_int_pp", "int **"},
      {"g_sum", "long long"},
  };
  std::map<std::string, std::string> got;
  // Only the unit's direct children are walked, so a variable nested in a function would not be
  // seen here.
  for (die_info *c = cu->unit_die->child; c; c = c->sibling) {
    if (c->tag != DW_TAG_variable) continue;
    const char *name = dwarf_die_name(c, cu);
    // The null test has to come first, because want.count builds a std::string from the pointer. A
    // name outside the map is passed over, so other globals in the fixture do not matter, while an
    // expected one that is absent leaves a gap in got and fails the comparison.
    if (!name || !want.count(name)) continue;
    got[name] = type_as_string(dwarf_die_type(c, cu));
  }
  EXPECT_EQ(got, want);
  // Each DIE's type is read once: the same DIE gives the same type.
  for (die_info *c = cu->unit_die->child; c; c = c->sibling)
    if (const char *name = dwarf_die_name(c, cu);
        c->tag == DW_TAG_variable && name && std::string(name) == "g_arr") {
      // The second call must return the same pointer, not merely an equal type, since the tests
      // below compare types by address. The length is 4 elements of 4 bytes, so 16.
      type *first = dwarf_die_type(c, cu);
      EXPECT_EQ(dwarf_die_type(c, cu), first);
      EXPECT_EQ(TYPE_LENGTH(first), 16u);
    }
  EXPECT_EQ(complaints(), "");
}

// Hand-made type DIEs.
const std::vector<decl> type_abbrevs = {
    {1, DW_TAG_compile_unit, true, {{DW_AT_language, DW_FORM_data2}}},
    {2,
     DW_TAG_base_type,
     false,
     {{DW_AT_name, DW_FORM_string},
      {DW_AT_encoding, DW_FORM_data1},
      {DW_AT_byte_size, DW_FORM_data1}}},
    {3,
     DW_TAG_base_type,
     false,
     {{DW_AT_name, DW_FORM_string},
      {DW_AT_encoding, DW_FORM_data1},
      {DW_AT_byte_size, DW_FORM_data1},
      {DW_AT_alignment, DW_FORM_sdata}}},
    {4,
     DW_TAG_base_type,
     false,
     {{DW_AT_name, DW_FORM_string},
      {DW_AT_encoding, DW_FORM_data1},
      {DW_AT_byte_size, DW_FORM_data1},
      {DW_AT_alignment, DW_FORM_block1}}},
    {5, DW_TAG_typedef, false, {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref4}}},
    {6, DW_TAG_pointer_type, false, {{DW_AT_type, DW_FORM_ref4}}},
    {7, DW_TAG_const_type, false, {{DW_AT_type, DW_FORM_ref4}}},
    {8, DW_TAG_pointer_type, false, {{DW_AT_type, DW_FORM_ref4}, {DW_AT_byte_size, DW_FORM_data1}}},
    {9, DW_TAG_array_type, true, {{DW_AT_type, DW_FORM_ref4}}},
    {10, DW_TAG_subrange_type, false, {{DW_AT_count, DW_FORM_data1}}},
    {11,
     DW_TAG_enumeration_type,
     true,
     {{DW_AT_name, DW_FORM_string}, {DW_AT_byte_size, DW_FORM_data1}}},
    {12,
     DW_TAG_enumerator,
     false,
     {{DW_AT_name, DW_FORM_string}, {DW_AT_const_value, DW_FORM_sdata}}},
    {13, DW_TAG_volatile_type, false, {{DW_AT_type, DW_FORM_ref4}}},
    {14,
     DW_TAG_structure_type,
     false,
     {{DW_AT_name, DW_FORM_string}, {DW_AT_byte_size, DW_FORM_data1}}},
    {15,
     DW_TAG_ptr_to_member_type,
     false,
     {{DW_AT_type, DW_FORM_ref4}, {DW_AT_containing_type, DW_FORM_ref4}}},
    {16, DW_TAG_subroutine_type, false, {{DW_AT_type, DW_FORM_ref4}}},
    {17, DW_TAG_module, false, {{DW_AT_name, DW_FORM_string}}},
    {18, DW_TAG_ptr_to_member_type, false, {{DW_AT_type, DW_FORM_ref4}}},
    {19, DW_TAG_set_type, false, {{DW_AT_type, DW_FORM_ref4}}},
    {20, DW_TAG_set_type, false, {{DW_AT_type, DW_FORM_ref4}, {DW_AT_byte_size, DW_FORM_data1}}},
};

// A unit of type DIEs, each entry's offset kept by name.
struct type_unit_bytes {
  // The unit's bytes after its header. Offsets into this buffer are therefore smaller than the DIE
  // offsets by the header's length.
  dw d;
  // Offset of each named DIE from the start of the unit. The unit is the first in its section, so
  // the same number serves as a DW_FORM_ref4 value, as a key of the DIE hash and as the offset
  // printed in a complaint.
  std::map<std::string, uint32_t> at;
  // A 32-bit version 4 unit header: 4 bytes of length, 2 of version, 4 of abbreviation offset and
  // 1 of address size.
  static constexpr size_t header = 11;
  uint32_t here() const { return uint32_t(header + d.size()); }
  // Has to be called just before the DIE's abbreviation number is written. After a top DIE of one
  // number byte and a two-byte language, for example, the next DIE is marked at 11 + 3 = 14.
  void mark(const std::string &name) { at[name] = here(); }
};

// A set's length covers its element type's range unless the DIE gives one.
TEST_F(DwarfTypesTest, SetTypes) {
  type_unit_bytes u;
  u.d.uleb(1).u16(DW_LANG_Pascal83);
  u.mark("enum");
  u.d.uleb(11).str("hue").u8(1);
  // The values are 0, 1 and 11. The gap is deliberate input: a length taken from the number of
  // enumerators would need 3 bits and one byte, a length taken from the highest value needs 12
  // bits.
  for (const char *name : {"RED", "GREEN", "BLUE"})
    u.d.uleb(12).str(name).sleb(name[0] == 'R' ? 0 : name[0] == 'G' ? 1 : 11);
  // Ends the enumerators. Without this null entry the set DIEs that follow would be read as
  // children of the enumeration.
  u.d.u8(0);
  u.mark("set");
  u.d.uleb(19).u32(u.at["enum"]);
  u.mark("sized set");
  u.d.uleb(20).u32(u.at["enum"]).u8(4);
  u.d.u8(0);
  sections s;
  s.abbrev = abbrevs(type_abbrevs);
  s.info = unit(4, u.d.v);
  dwarf2_per_objfile *state = load(s);
  dwarf2_cu *cu = load_first(state);
  // Drops whatever loading the file printed, so that the check below covers only the reading of
  // the two types.
  err_.clear();
  type *set = dwarf_read_type(die_at(cu, u.at["set"]), cu);
  type *sized = dwarf_read_type(die_at(cu, u.at["sized set"]), cu);
  EXPECT_EQ(complaints(), "");
  ASSERT_NE(set, nullptr);
  ASSERT_NE(sized, nullptr);
  EXPECT_EQ(TYPE_CODE(set), TYPE_CODE_SET);
  // 12 bits round up to 2 bytes.
  EXPECT_EQ(TYPE_LENGTH(set), 2u);  // twelve members, 0 to 11
  // The set's element type is the very type object that reading the enumeration gives, not a copy
  // of it.
  EXPECT_EQ(TYPE_FIELD_TYPE(set, 0), dwarf_read_type(die_at(cu, u.at["enum"]), cu));
  EXPECT_EQ(TYPE_LENGTH(sized), 4u);
}

// One unit holds all the odd DIEs, and each is read by itself after the error output is cleared,
// so a complaint can be pinned to one DIE. As a DIE's type is kept once read, the checks ask for
// the complaint first and for the type's properties after it.
TEST_F(DwarfTypesTest, DoubtfulTypes) {
  type_unit_bytes u;
  u.d.uleb(1).u16(DW_LANG_C99);
  u.mark("int");
  u.d.uleb(2).str("int").u8(DW_ATE_signed).u8(4);
  const int64_t alignments[] = {16, 0, 3, -4};
  for (int64_t a : alignments) {
    // The key carries the sign as well, so the last one is "align -4". Abbreviation 3 gives the
    // alignment as DW_FORM_sdata, which can hold that negative value.
    u.mark("align " + std::to_string(a));
    u.d.uleb(3).str("aligned").u8(DW_ATE_signed).u8(4).sleb(a);
  }
  u.mark("align block");
  // The block is one byte long and holds 0x10. The number would be a valid alignment of 16, so it
  // is the form alone that gets it refused.
  u.d.uleb(4).str("aligned").u8(DW_ATE_signed).u8(4).u8(1).u8(0x10);
  u.mark("self typedef");
  // mark has already stored this DIE's own offset, so the reference leads back to the typedef
  // itself.
  u.d.uleb(5).str("loop_t").u32(u.at["self typedef"]);
  u.mark("pointer cycle");  // a pointer to a const of itself
  uint32_t pointer_at = u.here();
  // The pointer DIE takes 5 bytes, one for its number and four for the reference, so pointer_at +
  // 5 is the const DIE written next, which refers back to pointer_at.
  u.d.uleb(6).u32(pointer_at + 5);
  u.d.uleb(7).u32(pointer_at);
  u.mark("wide pointer");
  // 8 bytes differ from the 4 that an ordinary pointer has in this unit.
  u.d.uleb(8).u32(u.at["int"]).u8(8);
  u.mark("array");
  u.d.uleb(9).u32(u.at["int"]);
  u.d.uleb(10).u8(3);
  u.d.u8(0);
  u.mark("const array");
  u.d.uleb(7).u32(u.at["array"]);
  u.mark("volatile array");
  u.d.uleb(13).u32(u.at["array"]);
  u.mark("enum");
  // One negative enumerator is enough to make the whole enumeration signed, and 300 shows that a
  // value above one byte is kept whole.
  u.d.uleb(11).str("sign").u8(4);
  u.d.uleb(12).str("NEG").sleb(-1);
  u.d.uleb(12).str("POS").sleb(300);
  // Two null entries in a row: this one closes the enumeration, the next closes the unit's top
  // DIE.
  u.d.u8(0);
  u.d.u8(0);
  sections s;
  s.abbrev = abbrevs(type_abbrevs);
  s.info = unit(4, u.d.v);
  dwarf2_per_objfile *state = load(s);
  dwarf2_cu *cu = load_first(state);
  // at() throws on a name that was never marked, where operator[] would add it with offset 0 and
  // look up a DIE there.
  auto type_of = [&](const std::string &name) {
    return dwarf_read_type(die_at(cu, u.at.at(name)), cu);
  };
  // Clears, reads, then collects, in that order. The text returned is that of this one read, and
  // it is empty if the type was already read without a complaint being repeated.
  auto complaint_of = [&](const std::string &name) {
    err_.clear();
    type_of(name);
    return complaints();
  };
  EXPECT_EQ(complaint_of("align 16"), "");
  EXPECT_EQ(type_raw_align(type_of("align 16")), 16u);
  const struct {
    const char *name, *complaint;
  } alignment_cases[] = {
      {"align 0", "DW_AT_alignment value must not be zero"},
      {"align 3", "DW_AT_alignment value must be a power of 2"},
      {"align -4", "DW_AT_alignment value must not be negative"},
      {"align block", "DW_AT_alignment must have constant form"},
  };
  for (const auto &c : alignment_cases) {
    // The complaint names the DIE by the same offset that mark stored, which ties each message to
    // its own case.
    EXPECT_EQ(complaint_of(c.name), std::string("During symbol reading: ") + c.complaint +
                                        " - DIE at " + prefixed_hex_string(u.at[c.name]) +
                                        " [in module <m>]\n")
        << c.name;
    // A refused alignment costs only the alignment: the type is still made, and 0 means that none
    // was recorded.
    EXPECT_EQ(type_raw_align(type_of(c.name)), 0u) << c.name;
  }
  EXPECT_EQ(complaint_of("self typedef"),
            "During symbol reading: Self-referential DW_TAG_typedef - DIE at " +
                std::string(prefixed_hex_string(u.at["self typedef"])) + " [in module <m>]\n");
  // The typedef exists but has no target, so code that follows targets comes to an end instead of
  // going round for ever.
  EXPECT_EQ(TYPE_TARGET_TYPE(type_of("self typedef")), nullptr);
  // The cycle ends at the DIE it started from, with a complaint.
  EXPECT_EQ(complaint_of("pointer cycle"),
            "During symbol reading: type of DIE at " +
                std::string(prefixed_hex_string(u.at["pointer cycle"])) +
                " refers back to itself [in module <m>]\n");
  EXPECT_EQ(complaint_of("wide pointer"), "During symbol reading: invalid pointer size 8\n");
  // The odd size is complained about but still applied to this pointer type. The check after it
  // shows that the usual pointer to int was not resized in doing so.
  type *wide = type_of("wide pointer");
  EXPECT_EQ(TYPE_LENGTH(wide), 8u);
  EXPECT_EQ(TYPE_LENGTH(pointer_type_of(type_of("int"))), 4u);  // the shared pointer keeps its size
  EXPECT_EQ(type_as_string(type_of("array")), "int [3]");
  // A qualified array is an array of qualified elements.
  for (const char *name : {"const array", "volatile array"}) {
    type *t = type_of(name);
    EXPECT_EQ(TYPE_CODE(t), TYPE_CODE_ARRAY) << name;
    // The qualifier must be found on the element type alone. A flag left on the array as well
    // would qualify it twice.
    EXPECT_FALSE(TYPE_CONST(t) || TYPE_VOLATILE(t)) << name;
  }
  EXPECT_TRUE(TYPE_CONST(TYPE_TARGET_TYPE(type_of("const array"))));
  EXPECT_TRUE(TYPE_VOLATILE(TYPE_TARGET_TYPE(type_of("volatile array"))));
  type *e = type_of("enum");
  // Stops the test unless both fields exist, because the checks below index them directly.
  ASSERT_EQ(TYPE_NFIELDS(e), 2);
  EXPECT_STREQ(TYPE_FIELD_NAME(e, 0), "NEG");
  EXPECT_EQ(TYPE_FIELD(e, 0).loc.enumval, -1);
  EXPECT_EQ(TYPE_FIELD(e, 1).loc.enumval, 300);
  EXPECT_FALSE(TYPE_UNSIGNED(e));
}

// Pointers to members: to data (its class and member type), to a
// function made a method of the class; a module is a type of its own; a
// member pointer without its class is the reader's error.
TEST_F(DwarfTypesTest, MemberPointersAndModules) {
  // Method pointers take their size from the C++ ABI.
  zektest::install_cp_abi_dispatch();
  _initialize_tolk_v3_abi();
  // Runs however the test is left, including the early return of a failed ASSERT, so the C++ ABI
  // does not stay installed for the tests after this one.
  scope_exit remove_abi([] { zektest::remove_cp_abi_dispatch(); });
  type_unit_bytes u;
  u.d.uleb(1).u16(DW_LANG_C_plus_plus);
  u.mark("int");
  u.d.uleb(2).str("int").u8(DW_ATE_signed).u8(4);
  u.mark("S");
  u.d.uleb(14).str("S").u8(4);
  u.mark("data member pointer");
  // The DIE gives the member's type first and the class second, in the order of abbreviation 15.
  // The method pointer below uses the same abbreviation: only the kind of type referred to tells
  // the two apart.
  u.d.uleb(15).u32(u.at["int"]).u32(u.at["S"]);
  u.mark("function");
  u.d.uleb(16).u32(u.at["int"]);
  u.mark("method pointer");
  u.d.uleb(15).u32(u.at["function"]).u32(u.at["S"]);
  u.mark("module");
  u.d.uleb(17).str("mod");
  u.mark("classless");
  // Abbreviation 18 has the member's type but no DW_AT_containing_type. Reading this DIE throws,
  // unlike the doubtful cases above, which complain and go on.
  u.d.uleb(18).u32(u.at["int"]);
  u.d.u8(0);
  sections s;
  s.abbrev = abbrevs(type_abbrevs);
  s.info = unit(4, u.d.v);
  dwarf2_cu *cu = load_first(load(s));
  auto type_of = [&](const std::string &name) {
    return dwarf_read_type(die_at(cu, u.at.at(name)), cu);
  };
  type *s_type = type_of("S");
  type *data = type_of("data member pointer");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(TYPE_CODE(data), TYPE_CODE_MEMBERPTR);
  EXPECT_EQ(internal_type_self_type(data), s_type);
  EXPECT_EQ(TYPE_TARGET_TYPE(data), type_of("int"));
  type *method = type_of("method pointer");
  ASSERT_NE(method, nullptr);
  EXPECT_EQ(TYPE_CODE(method), TYPE_CODE_METHODPTR);
  // The chain is method pointer, method, return type. The plain function type of the DIE has been
  // turned into a method that knows S as its class and still returns int.
  type *called = TYPE_TARGET_TYPE(method);
  EXPECT_EQ(TYPE_CODE(called), TYPE_CODE_METHOD);
  EXPECT_EQ(internal_type_self_type(called), s_type);
  EXPECT_EQ(TYPE_TARGET_TYPE(called), type_of("int"));
  type *mod = type_of("module");
  ASSERT_NE(mod, nullptr);
  EXPECT_EQ(TYPE_CODE(mod), TYPE_CODE_MODULE);
  EXPECT_STREQ(TYPE_NAME(mod), "mod");
  EXPECT_EQ(TYPE_LENGTH(mod), 0u);
  EXPECT_EQ(error_of([&] { type_of("classless"); }),
            "Dwarf Error: Problem turning containing type into zek type [in module <m>]");
  EXPECT_EQ(complaints(), "");
}

// Bounds held elsewhere: a reference names the variable whose location, or
// the member whose offset in the object, gives the bound.  A reference the
// reader cannot follow, or to a DIE that holds no bound, is a complaint and
// leaves the bound unknown.
TEST_F(DwarfTypesTest, BoundsThroughReferences) {
  const std::vector<decl> bound_abbrevs = {
      {1, DW_TAG_compile_unit, true, {{DW_AT_language, DW_FORM_data2}}},
      {2,
       DW_TAG_base_type,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_encoding, DW_FORM_data1},
        {DW_AT_byte_size, DW_FORM_data1}}},
      {3,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_location, DW_FORM_exprloc}}},
      {4,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_location, DW_FORM_sec_offset}}},
      {5,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref4}, {DW_AT_location, DW_FORM_data1}}},
      {6, DW_TAG_variable, false, {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref4}}},
      {7,
       DW_TAG_structure_type,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_byte_size, DW_FORM_data1}}},
      {8,
       DW_TAG_member,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_data_member_location, DW_FORM_data1}}},
      {9, DW_TAG_array_type, true, {{DW_AT_type, DW_FORM_ref4}}},
      {10, DW_TAG_subrange_type, false, {{DW_AT_upper_bound, DW_FORM_ref4}}},
      {11, DW_TAG_subrange_type, false, {{DW_AT_count, DW_FORM_ref4}}},
  };
  type_unit_bytes u;
  u.d.uleb(1).u16(DW_LANG_C99);
  u.mark("int");
  u.d.uleb(2).str("int").u8(DW_ATE_signed).u8(4);
  // DW_OP_addr with its four-byte big-endian operand, 0x10000040 as bytes 40 00 00 10 read in
  // order: address 0x40000010.
  const std::vector<uint8_t> n_location = {DW_OP_addr, 0x40, 0x00, 0x00, 0x10};
  u.mark("n");
  u.d.uleb(3).str("n").u32(u.at["int"]).uleb(n_location.size()).raw(n_location);
  u.mark("listed");
  u.d.uleb(4).str("listed").u32(u.at["int"]).u32(0);
  u.mark("bad form");
  // The location is a one-byte constant, which is neither an expression nor an offset of a list.
  u.d.uleb(5).str("odd").u32(u.at["int"]).u8(1);
  u.mark("no location");
  u.d.uleb(6).str("gone").u32(u.at["int"]);
  u.mark("S");
  u.d.uleb(7).str("S").u8(8);
  u.mark("len");
  u.d.uleb(8).str("len").u32(u.at["int"]).u8(4);
  u.d.u8(0);
  // Each row becomes one array whose single subrange refers to target, by DW_AT_upper_bound with
  // abbreviation 10 or by DW_AT_count with 11. The last two targets have no DIE: one lies a byte
  // inside "n", the other beyond the only unit.
  const struct {
    const char *name;
    unsigned abbrev;
    uint32_t target;
  } arrays[] = {
      {"upper by variable", 10, u.at["n"]},
      {"upper by list", 10, u.at["listed"]},
      {"upper by member", 10, u.at["len"]},
      {"count by variable", 11, u.at["n"]},
      {"count by member", 11, u.at["len"]},
      {"location of bad form", 10, u.at["bad form"]},
      {"variable without location", 10, u.at["no location"]},
      {"a type", 10, u.at["int"]},
      {"inside a DIE", 10, u.at["n"] + 1},
      {"past every unit", 11, 0x10000},
  };
  // The complaints name the subrange DIE that holds the reference, not the array around it, so its
  // offset is kept apart. It is 5 bytes after the array's.
  std::map<std::string, uint32_t> subrange_at;
  for (const auto &a : arrays) {
    u.mark(a.name);
    u.d.uleb(9).u32(u.at["int"]);
    subrange_at[a.name] = u.here();
    u.d.uleb(a.abbrev).u32(a.target);
    u.d.u8(0);
  }
  u.d.u8(0);
  sections s;
  s.abbrev = abbrevs(bound_abbrevs);
  s.info = unit(4, u.d.v);
  // One entry: 0x40000000 to 0x40000010, the bound in %o0.
  s.loc = dw().u32(0x40000000).u32(0x40000010).u16(1).u8(DW_OP_reg8).u32(0).u32(0).v;
  dwarf2_cu *cu = load_first(load(s));
  auto bounds_of = [&](const std::string &name) {
    type *array = dwarf_read_type(die_at(cu, u.at.at(name)), cu);
    EXPECT_EQ(TYPE_CODE(array), TYPE_CODE_ARRAY) << name;
    return TYPE_RANGE_DATA(TYPE_INDEX_TYPE(array));
  };
  // Meaningful only for the kinds of bound that store a baton, which is why the callers assert the
  // kind before they use it.
  auto baton_of = [](const dynamic_prop &p) {
    return static_cast<const dwarf2_property_baton *>(p.data.baton);
  };
  type *int_type = dwarf_read_type(die_at(cu, u.at["int"]), cu);
  type *s_type = dwarf_read_type(die_at(cu, u.at["S"]), cu);

  for (const char *name : {"upper by variable", "count by variable"}) {
    SCOPED_TRACE(name);
    const range_bounds_record *r = bounds_of(name);
    ASSERT_EQ(r->high.kind, PROP_LOCEXPR);
    // The value itself is not adjusted when read from a count. This flag tells the user of the
    // bound that it is a number of elements and not the last index.
    EXPECT_EQ(r->flag_upper_bound_is_count, std::string(name).starts_with("count"));
    const dwarf2_property_baton *b = baton_of(r->high);
    EXPECT_EQ(b->property_type, int_type);
    // The location is the bound's address: the bound is read from there.
    EXPECT_TRUE(b->locexpr.is_reference);
    EXPECT_EQ(std::vector<uint8_t>(b->locexpr.data, b->locexpr.data + b->locexpr.size), n_location);
    // The DIE gives no lower bound, so the default for C applies, 0.
    EXPECT_EQ(r->low.kind, PROP_CONST);
    EXPECT_EQ(r->low.data.const_val, 0);
  }
  {
    const range_bounds_record *r = bounds_of("upper by list");
    ASSERT_EQ(r->high.kind, PROP_LOCLIST);
    const dwarf2_property_baton *b = baton_of(r->high);
    EXPECT_EQ(b->property_type, int_type);
    size_t size = 0;
    // 0x40000004 lies inside the entry's range, 0x40000000 up to 0x40000010, so its one-byte
    // expression is found.
    const zek_byte *expr = dwarf2_find_location_expression(&b->loclist, &size, 0x40000004);
    ASSERT_NE(expr, nullptr);
    EXPECT_EQ(size, 1u);
    EXPECT_EQ(expr[0], DW_OP_reg8);
  }
  // A member's bound is read from the object the type describes.
  const std::vector<uint8_t> object = {0, 0, 0, 0, 0, 0, 0, 7};
  for (const char *name : {"upper by member", "count by member"}) {
    SCOPED_TRACE(name);
    const range_bounds_record *r = bounds_of(name);
    ASSERT_EQ(r->high.kind, PROP_ADDR_OFFSET);
    EXPECT_EQ(r->flag_upper_bound_is_count, std::string(name).starts_with("count"));
    const dwarf2_property_baton *b = baton_of(r->high);
    EXPECT_EQ(b->property_type, s_type);
    EXPECT_EQ(b->offset_info.offset, 4);
    EXPECT_EQ(b->offset_info.offset_type, int_type);
    // The object's contents are passed in along with its type and address. The member at offset 4
    // covers the bytes 0, 0, 0, 7, which is 7 in big-endian order.
    property_addr_info in_s{s_type, object.data(), 0x40001000, nullptr};
    uint64_t bound = 0;
    ASSERT_TRUE(dwarf2_evaluate_property_value(&r->high, nullptr, &in_s, &bound));
    EXPECT_EQ(bound, 7u);
  }
  // Checked before the refused references are read, as those do complain.
  EXPECT_EQ(complaints(), "");

  // Of the refused cases only "past every unit" uses the count abbreviation, so the others are
  // reported under upper_bound.
  auto unresolved = [&](const std::string &name) {
    return "During symbol reading: Unresolved DW_AT_" +
           std::string(name == "past every unit" ? "count" : "upper_bound") + " - DIE at " +
           prefixed_hex_string(subrange_at[name]) + " [in module <m>]\n";
  };
  // The text is what is printed before the "Unresolved" line. It is empty where the reference
  // reaches a real DIE that simply holds no bound.
  const struct {
    const char *name;
    std::string complaint;
  } refused[] = {
      {"location of bad form",
       "During symbol reading: invalid attribute class or form for 'DW_AT_location' in "
       "'dynamic property'\n"},
      {"variable without location", ""},
      {"a type", ""},
      {"inside a DIE", "During symbol reading: Dwarf Error: Cannot find DIE at " +
                           std::string(prefixed_hex_string(u.at["n"] + 1)) +
                           " referenced from DIE at " +
                           prefixed_hex_string(subrange_at["inside a DIE"]) + " [in module <m>]\n"},
      {"past every unit", "During symbol reading: invalid dwarf2 offset 0x10000\n"},
  };
  for (const auto &c : refused) {
    SCOPED_TRACE(c.name);
    err_.clear();
    const range_bounds_record *r = bounds_of(c.name);
    // The array and its range are still built, and only the upper bound is left undefined.
    EXPECT_EQ(r->high.kind, PROP_UNDEFINED);
    EXPECT_EQ(complaints(), c.complaint + unresolved(c.name));
  }
}

}  // namespace
