// clang's SPARC locations completed from the ABI as they are read: the
// returned local read through the struct-return slot, and the 64-bit
// argument split between %i5 and the caller's stack given its second word.
// Other producers, other shapes and locations already complete are left as
// written.
#include <string>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "zek/dwarf/unit_services.h"
#include "zek/tests/dwarf/local_locations.h"
#include "zek/tests/dwarf_test_env.h"
#include "tests/support/param_name.h"

namespace {

using namespace dwarftest;
using bytes = std::vector<uint8_t>;

constexpr const char *clang = "Debian clang version 14.0.6";
constexpr const char *other = "another C compiler 1.0";
constexpr uint8_t reg(int n) { return uint8_t(DW_OP_reg0 + n); }
constexpr uint8_t breg(int n) { return uint8_t(DW_OP_breg0 + n); }
// %sp, %i4, %i5 and %fp are DWARF registers 14, 28, 29 and 30.
constexpr int sp = 14, i4 = 28, i5 = 29, fp = 30;
const bytes slot = {DW_OP_fbreg, 0xc0, 0x00};  // fbreg +64
const bytes through_slot = {DW_OP_fbreg, 0xc0, 0x00, DW_OP_deref};
// One expression for the whole function rather than a list.
constexpr uint32_t whole = 0xffffffff;
const bytes split = {reg(i5), DW_OP_piece, 4, breg(fp), 0xdc, 0x00, DW_OP_piece, 4};  // +92

// One function f (0x40000000, 0x40 bytes) returning RETURNS, with the
// frame base given, and one variable or parameter v.
struct location_case {
  const char *name;
  const char *producer;
  const char *returns;  // "struct" or "int"
  bytes frame_base;
  bool parameter;         // v is a parameter (else a local variable)
  const char *type;       // of v: "struct", "int", "long long", "double"
  uint32_t list_start;    // a list's first entry starts this far into f, or whole
  std::vector<bytes> in;  // one expression, or a list's entries
  std::vector<bytes> out;
};

const location_case cases[] = {
    // The returned local: through the slot over %fp, or %sp in a leaf.
    {"returned_over_fp", clang, "struct", {reg(fp)}, false, "struct", 0, {slot}, {through_slot}},
    {"returned_over_sp", clang, "struct", {reg(sp)}, false, "struct", 0, {slot}, {through_slot}},
    {"returned_already_through",
     clang,
     "struct",
     {reg(fp)},
     false,
     "struct",
     0,
     {through_slot},
     {through_slot}},
    {"returned_other_producer", other, "struct", {reg(fp)}, false, "struct", 0, {slot}, {slot}},
    {"returned_other_offset",
     clang,
     "struct",
     {reg(fp)},
     false,
     "struct",
     0,
     {{DW_OP_fbreg, 0xc8, 0x00}},
     {{DW_OP_fbreg, 0xc8, 0x00}}},
    {"returns_no_struct", clang, "int", {reg(fp)}, false, "struct", 0, {slot}, {slot}},
    {"local_of_other_type", clang, "struct", {reg(fp)}, false, "int", 0, {slot}, {slot}},
    {"frame_base_cfa", clang, "struct", {DW_OP_call_frame_cfa}, false, "struct", 0, {slot}, {slot}},
    {"returned_parameter",
     clang,
     "struct",
     {reg(fp)},
     true,
     "struct",
     0,
     {slot, slot},
     {slot, slot}},
    // The split argument: its first entry from the entry on, %i5 alone.
    {"split_long_long",
     clang,
     "int",
     {reg(fp)},
     true,
     "long long",
     0,
     {{reg(i5)}, {breg(fp), 0x78}},
     {split, {breg(fp), 0x78}}},
    {"split_double", clang, "int", {reg(fp)}, true, "double", 0, {{reg(i5)}}, {split}},
    {"split_whole_function", clang, "int", {reg(fp)}, true, "double", whole, {{reg(i5)}}, {split}},
    {"split_whole_other_register",
     clang,
     "int",
     {reg(fp)},
     true,
     "double",
     whole,
     {{reg(i4)}},
     {{reg(i4)}}},
    {"split_later_entry", clang, "int", {reg(fp)}, true, "long long", 4, {{reg(i5)}}, {{reg(i5)}}},
    {"split_other_register",
     clang,
     "int",
     {reg(fp)},
     true,
     "long long",
     0,
     {{reg(i4)}},
     {{reg(i4)}}},
    {"split_not_wide", clang, "int", {reg(fp)}, true, "int", 0, {{reg(i5)}}, {{reg(i5)}}},
    {"split_record", clang, "int", {reg(fp)}, true, "struct", 0, {{reg(i5)}}, {{reg(i5)}}},
    {"split_other_producer",
     other,
     "int",
     {reg(fp)},
     true,
     "long long",
     0,
     {{reg(i5)}},
     {{reg(i5)}}},
    {"split_local",
     clang,
     "int",
     {reg(fp)},
     false,
     "long long",
     0,
     {{reg(i5)}, {reg(i4)}},
     {{reg(i5)}, {reg(i4)}}},
};

sections unit_of(const location_case &c) {
  const bool list = c.list_start != whole && (c.parameter || c.in.size() > 1);
  const std::vector<decl> ab = {
      {1,
       DW_TAG_compile_unit,
       true,
       {{DW_AT_producer, DW_FORM_string},
        {DW_AT_name, DW_FORM_string},
        {DW_AT_language, DW_FORM_data2},
        {DW_AT_low_pc, DW_FORM_addr}}},
      {2,
       DW_TAG_base_type,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_encoding, DW_FORM_data1},
        {DW_AT_byte_size, DW_FORM_data1}}},
      {3, DW_TAG_structure_type, false, {{DW_AT_byte_size, DW_FORM_data1}}},
      {4,
       DW_TAG_subprogram,
       true,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4},
        {DW_AT_frame_base, DW_FORM_exprloc},
        {DW_AT_type, DW_FORM_ref4}}},
      {5,
       c.parameter ? DW_TAG_formal_parameter : DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_location, list ? DW_FORM_sec_offset : DW_FORM_exprloc}}},
  };
  constexpr size_t header = 11;
  dw d;
  d.uleb(1).str(c.producer).str("a.c").u16(DW_LANG_C99).u32(0x40000000);
  const uint32_t integer = uint32_t(header + d.size());
  d.uleb(2).str("int").u8(DW_ATE_signed).u8(4);
  const uint32_t wide = uint32_t(header + d.size());
  d.uleb(2).str("long long").u8(DW_ATE_signed).u8(8);
  const uint32_t floating = uint32_t(header + d.size());
  d.uleb(2).str("double").u8(DW_ATE_float).u8(8);
  const uint32_t record = uint32_t(header + d.size());
  d.uleb(3).u8(8);
  const std::string type = c.type;
  const uint32_t v_type = type == "int"      ? integer
                          : type == "struct" ? record
                          : type == "double" ? floating
                                             : wide;
  d.uleb(4).str("f").u32(0x40000000).u32(0x40).uleb(c.frame_base.size());
  for (uint8_t b : c.frame_base) d.u8(b);
  d.u32(std::string(c.returns) == "struct" ? record : integer);
  d.uleb(5).str("v").u32(v_type);
  sections s;
  if (list) {
    d.u32(0);
    dw loc;
    uint32_t at = c.list_start;
    for (const bytes &e : c.in) {
      loc.u32(at).u32(at + 8).u16(uint16_t(e.size()));
      for (uint8_t b : e) loc.u8(b);
      at += 8;
    }
    loc.u32(0).u32(0);
    s.loc = loc.v;
  } else {
    d.uleb(c.in[0].size());
    for (uint8_t b : c.in[0]) d.u8(b);
  }
  d.u8(0).u8(0);
  s.abbrev = abbrevs(ab);
  s.info = unit(4, d.v);
  return s;
}

class ClangSparcLocationTest : public DwarfLocalTest,
                               public ::testing::WithParamInterface<location_case> {};

TEST_P(ClangSparcLocationTest, CompletesOnlyTheKnownShape) {
  symbol *v = v_of_f(unit_of(GetParam()));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(location_of(v), GetParam().out);
  EXPECT_EQ(complaints(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, ClangSparcLocationTest, ::testing::ValuesIn(cases),
                         testsupport::param_names(&location_case::name));

}  // namespace
