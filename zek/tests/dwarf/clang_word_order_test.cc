// The word pieces of clang's 64-bit SPARC arguments put in memory order as
// a parameter's location is read: single expressions and location lists,
// the pair the argument came in or was copied to, and every location that
// is not the argument's left as written, as are other producers' units.
#include <string>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "zek/dwarf/expand.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/loclist.h"
#include "zek/dwarf/unit_services.h"
#include "zek/symtab/block.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/tests/dwarf_test_env.h"
#include "tests/support/param_name.h"

namespace {

using namespace dwarftest;
using bytes = std::vector<uint8_t>;

constexpr uint8_t piece = DW_OP_piece;
constexpr uint8_t reg(int n) { return uint8_t(DW_OP_reg0 + n); }
// %i0 .. %i5 and %o0 are DWARF registers 24 .. 29 and 8.
constexpr int i0 = 24, i1 = 25, i2 = 26, i3 = 27, i4 = 28, o1 = 9, o2 = 10;

struct piece_case {
  const char *name;
  const char *producer;
  bool int_before;        // an int parameter before the 64-bit one
  const char *type;       // of the parameter: "long long", "int" or "struct"
  std::vector<bytes> in;  // one expression, or the entries of a location list
  std::vector<bytes> out;
};

const piece_case piece_cases[] = {
    {"expression",
     "clang version 14.0.6",
     false,
     "long long",
     {{reg(i1), piece, 4, reg(i0), piece, 4}},
     {{reg(i0), piece, 4, reg(i1), piece, 4}}},
    {"second_word",
     "Debian clang version 14.0.6",
     true,
     "long long",
     {{reg(i2), piece, 4, reg(i1), piece, 4}},
     {{reg(i1), piece, 4, reg(i2), piece, 4}}},
    {"leaf",
     "clang version 14.0.6",
     true,
     "long long",
     {{reg(o2), piece, 4, reg(o1), piece, 4}},
     {{reg(o1), piece, 4, reg(o2), piece, 4}}},
    // One word of the registers it came in: the low word's, the high word's.
    {"low_word_alone",
     "clang version 14.0.6",
     false,
     "long long",
     {{reg(i1), piece, 4}},
     {{piece, 4, reg(i1), piece, 4}}},
    {"high_word_alone",
     "clang version 14.0.6",
     true,
     "long long",
     {{piece, 4, reg(i1), piece, 4}},
     {{reg(i1), piece, 4}}},
    // A word alone in a register it did not come in: no argument's.
    {"other_word_alone",
     "clang version 14.0.6",
     false,
     "long long",
     {{reg(i3), piece, 4}},
     {{reg(i3), piece, 4}}},
    {"memory_order",
     "clang version 14.0.6",
     false,
     "long long",
     {{reg(i0), piece, 4, reg(i1), piece, 4}},
     {{reg(i0), piece, 4, reg(i1), piece, 4}}},
    {"not_a_pair",
     "clang version 14.0.6",
     false,
     "long long",
     {{reg(i3), piece, 4, reg(i0), piece, 4}},
     {{reg(i3), piece, 4, reg(i0), piece, 4}}},
    {"other_producer",
     "GNU C17 12.2.0",
     false,
     "long long",
     {{reg(i1), piece, 4, reg(i0), piece, 4}},
     {{reg(i1), piece, 4, reg(i0), piece, 4}}},
    {"rustc",
     "clang LLVM (rustc version 1.95.0)",
     false,
     "long long",
     {{reg(i1), piece, 4, reg(i0), piece, 4}},
     {{reg(i1), piece, 4, reg(i0), piece, 4}}},
    {"record",
     "clang version 14.0.6",
     false,
     "struct",
     {{reg(i1), piece, 4, reg(i0), piece, 4}},
     {{reg(i1), piece, 4, reg(i0), piece, 4}}},
    // Lists: the argument copied to %i3:%i4, its low word first alone; a
    // value computed later in its high word's register; and a register that
    // left and came back, which holds a new value.
    {"list_copied",
     "clang version 14.0.6",
     false,
     "long long",
     {{reg(i4), piece, 4},
      {reg(i4), piece, 4, reg(i3), piece, 4},
      {reg(i4), piece, 4},
      {reg(i3), piece, 4, reg(i4), piece, 4}},
     {{piece, 4, reg(i4), piece, 4},
      {reg(i3), piece, 4, reg(i4), piece, 4},
      {piece, 4, reg(i4), piece, 4},
      {reg(i3), piece, 4, reg(i4), piece, 4}}},
    {"list_back_again",
     "clang version 14.0.6",
     false,
     "long long",
     {{reg(i1), piece, 4, reg(i0), piece, 4}, {reg(i1), piece, 4}, {piece, 4, reg(i0), piece, 4}},
     {{reg(i0), piece, 4, reg(i1), piece, 4},
      {piece, 4, reg(i1), piece, 4},
      {piece, 4, reg(i0), piece, 4}}},
    {"list_other_first",
     "clang version 14.0.6",
     false,
     "long long",
     {{DW_OP_lit1, DW_OP_stack_value}, {reg(i1), piece, 4, reg(i0), piece, 4}},
     {{DW_OP_lit1, DW_OP_stack_value}, {reg(i1), piece, 4, reg(i0), piece, 4}}},
};

// A unit of one function f (0x40000000, 0x40 bytes) whose parameters are
// an int, when asked, and v, located as the case says.
sections unit_of(const piece_case &c) {
  const bool list = c.in.size() > 1;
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
        {DW_AT_high_pc, DW_FORM_data4}}},
      {5,
       DW_TAG_formal_parameter,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_location, list ? DW_FORM_sec_offset : DW_FORM_exprloc}}},
      {6,
       DW_TAG_formal_parameter,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref4}}},
  };
  constexpr size_t header = 11;
  dw d;
  d.uleb(1).str(c.producer).str("a.c").u16(DW_LANG_C99).u32(0x40000000);
  const uint32_t integer = uint32_t(header + d.size());
  d.uleb(2).str("int").u8(DW_ATE_signed).u8(4);
  const uint32_t wide = uint32_t(header + d.size());
  d.uleb(2).str("long long").u8(DW_ATE_signed).u8(8);
  const uint32_t record = uint32_t(header + d.size());
  d.uleb(3).u8(8);
  const std::string type = c.type;
  const uint32_t v_type = type == "int" ? integer : type == "struct" ? record : wide;
  d.uleb(4).str("f").u32(0x40000000).u32(0x40);
  if (c.int_before) d.uleb(6).str("n").u32(integer);
  d.uleb(5).str("v").u32(v_type);
  sections s;
  if (list) {
    d.u32(0);
    dw loc;
    uint32_t at = 0;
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

// The expressions of v's location, in order.
std::vector<bytes> location_of(const symbol *v) {
  std::vector<bytes> out;
  if (v->location_baton == nullptr) return out;
  if (v->impl_index == dwarf_symbol_impls().locexpr) {
    const dwarf2_locexpr_baton *b = symbol_locexpr_baton(v);
    out.emplace_back(b->data, b->data + b->size);
    return out;
  }
  loclist_walker walk(symbol_loclist_baton(v));
  for (;;) {
    loclist_entry e = walk.next("corrupt");
    if (e.kind == DEBUG_LOC_END_OF_LIST) return out;
    if (e.kind != DEBUG_LOC_BASE_ADDRESS) out.emplace_back(e.expr, e.expr + e.expr_length);
  }
}

class ArgWordOrderTest : public DwarfSymtabTest, public ::testing::WithParamInterface<piece_case> {
 protected:
  // The parameter v of f in the unit of S, read in full.
  symbol *parameter_v(const sections &s) {
    dwarf2_per_objfile *state = load(s);
    try {
      if (dwarf_expand_unit(load_first(state)->per_cu, false) == nullptr) return nullptr;
    } catch (const zek_exception &e) {
      ADD_FAILURE() << e.what() << complaints();
      return nullptr;
    }
    symbol *f = lookup_symbol_in_objfile_symtabs(state->of, STATIC_BLOCK, "f", VAR_DOMAIN).sym;
    if (f == nullptr) return nullptr;
    for (symbol *sym : block_symbols(f->value.blk))
      if (std::string(sym->linkage_name) == "v") return sym;
    return nullptr;
  }
};

// A list cut short inside its second entry is left as it is, for its
// readers to refuse.
TEST_F(ArgWordOrderTest, LeavesADamagedListAlone) {
  const piece_case c = {"cut",
                        "clang version 14.0.6",
                        false,
                        "long long",
                        {{reg(i1), piece, 4, reg(i0), piece, 4}, {reg(i1), piece, 4}},
                        {}};
  sections s = unit_of(c);
  s.loc.resize(s.loc.size() - 12);
  symbol *v = parameter_v(s);
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->impl_index, dwarf_symbol_impls().loclist);
  EXPECT_EQ(symbol_loclist_baton(v)->data, dwarf_objfile_state(v->owner)->loc.buffer);
  EXPECT_THROW(location_of(v), zek_exception);
}

TEST_P(ArgWordOrderTest, ReadsTheArgumentInMemoryOrder) {
  symbol *v = parameter_v(unit_of(GetParam()));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(location_of(v), GetParam().out);
  EXPECT_EQ(complaints(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, ArgWordOrderTest, ::testing::ValuesIn(piece_cases),
                         testsupport::param_names(&piece_case::name));

}  // namespace
