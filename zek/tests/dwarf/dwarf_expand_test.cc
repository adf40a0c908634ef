// Units expanded into full symbol tables: the symbol-file fixture's unit
// found through the symbol lookups with its types, blocks, addresses and
// lines, and hand-made variable DIEs for the choice of class and block.
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>

#include "zek/dwarf/die_services.h"
#include "zek/dwarf/expand.h"
#include "zek/dwarf/index_quick.h"
#include "zek/dwarf/index_write.h"
#include "zek/dwarf/index_zek.h"
#include "zek/dwarf/loclist.h"
#include "zek/dwarf/unit_services.h"
#include "zek/lang/language.h"
#include "zek/lang/typeprint.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/symtab/block.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/tests/dwarf_test_env.h"
#include "zeksupport/print_utils.h"

namespace {

using namespace dwarftest;

// Adds one step to the symbol-table fixture: from hand-built section bytes to an objfile whose
// first unit is already expanded. Tests that need the unit or its reader state before expansion
// call load and load_first themselves.
class DwarfExpandTest : public DwarfSymtabTest {
 protected:
  // Loads the sections and expands their first unit; its objfile.
  objfile *expand_first(const sections &s) {
    dwarf2_per_objfile *state = load(s);
    dwarf2_cu *cu = load_first(state);
    try {
      // Failures are recorded with ADD_FAILURE because the fatal gtest macros return void and do
      // not compile in a function that returns a pointer. The test therefore carries on after a
      // failed expansion, and callers must assert on what they look up before using it.
      if (dwarf_expand_unit(cu->per_cu, false) == nullptr) ADD_FAILURE() << "no compunit";
    } catch (const zek_exception &e) {
      ADD_FAILURE() << e.what() << complaints();
    }
    // Returned even when the expansion failed, so a non-null objfile does not prove that its unit
    // was expanded.
    return state->of;
  }
};

// The unit of t.c: main, add and g in the global block, scale in the
// static block, add's parameters in its own block, and rows for t.c.
TEST_F(DwarfExpandTest, FixtureUnit) {
  testsupport::scratch_dir build("zek-dwarf-expand");
  dwarf2_cu *cu = fixture_unit(build, &path_, ZEK_SYMFILE_DIR "/t.s", "t.c");
  ASSERT_NE(cu, nullptr);
  objfile *of = cu->of();
  compunit_symtab *cust = nullptr;
  try {
    // The unit is expanded once, directly from its per_cu, and the checks below read the resulting
    // compunit. An exception ends the test with the complaints gathered so far, which usually say
    // more than the error alone.
    cust = dwarf_expand_unit(cu->per_cu, false);
  } catch (const zek_exception &e) {
    FAIL() << e.what() << complaints();
  }
  ASSERT_NE(cust, nullptr);
  EXPECT_STREQ(cust->debugformat, "DWARF 4");
  ASSERT_NE(cust->filetabs, nullptr);
  EXPECT_STREQ(cust->filetabs->filename, "t.c");
  ASSERT_NE(cust->filetabs->lines, nullptr);
  // Asks just for the presence of line rows, not their number, so a change in how many rows the
  // fixture's line table has does not break the test.
  EXPECT_GT(cust->filetabs->lines->nitems, 0);

  // One expected symbol: the block it must be found in, its address class, its type as the type
  // printer writes it, and its declaration line in the source.
  struct want {
    const char *name;
    int block_index;
    int aclass;
    const char *type;
    unsigned line;
  };
  // The class follows from the kind of symbol: functions are LOC_BLOCK and carry a block,
  // variables with a fixed address are LOC_STATIC and carry that address. scale is the one name
  // expected in the static block.
  const want cases[] = {
      {"main", GLOBAL_BLOCK, LOC_BLOCK, "int (void)", 7},
      {"add", GLOBAL_BLOCK, LOC_BLOCK, "int (int, int)", 6},
      {"g", GLOBAL_BLOCK, LOC_STATIC, "int", 3},
      {"counter", GLOBAL_BLOCK, LOC_STATIC, "int", 4},
      {"scale", STATIC_BLOCK, LOC_BLOCK, "int (int)", 5},
  };
  for (const want &w : cases) {
    SCOPED_TRACE(w.name);
    block_symbol found = lookup_symbol_in_objfile_symtabs(of, w.block_index, w.name, VAR_DOMAIN);
    ASSERT_NE(found.sym, nullptr);
    symbol *sym = found.sym;
    EXPECT_EQ(sym->aclass(), w.aclass);
    EXPECT_EQ(type_as_string(sym->sym_type), w.type);
    EXPECT_EQ(sym->line, w.line);
    // Compares pointers, not names: the symbol must refer to the very file table that heads the
    // compunit, not to another one with an equal name.
    EXPECT_EQ(sym->sym_symtab, cust->filetabs);
    // The address agrees with the ELF symbol of the same name.
    bound_minimal_symbol msym = lookup_minimal_symbol(w.name, nullptr, of);
    ASSERT_NE(msym.minsym, nullptr);
    // value holds different things for different classes, so the class must be tested before
    // reading it. A function's address is the start of its block; a variable's is stored directly.
    // Reading blk for g would treat an address as a pointer.
    uint64_t address = sym->aclass() == LOC_BLOCK ? sym->value.blk->start : sym->value.address;
    EXPECT_EQ(address, msym.minsym->address);
  }
  // Functions are not in the other block.
  EXPECT_EQ(lookup_symbol_in_objfile_symtabs(of, STATIC_BLOCK, "main", VAR_DOMAIN).sym, nullptr);
  EXPECT_EQ(lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, "scale", VAR_DOMAIN).sym, nullptr);

  // add's block holds its arguments, not the unit's blocks.
  symbol *add = lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, "add", VAR_DOMAIN).sym;
  // Stops the test here if the lookup failed, since the next statements read the function's block
  // through the symbol.
  ASSERT_NE(add, nullptr);
  const block *body = add->value.blk;
  // The link must hold both ways: the symbol's value leads to the block, and the block's function
  // leads back to the same symbol.
  EXPECT_EQ(body->function, add);
  for (const char *arg : {"a", "b"}) {
    SCOPED_TRACE(arg);
    block_symbol p = lookup_symbol_in_block(arg, body, VAR_DOMAIN);
    ASSERT_NE(p.sym, nullptr);
    EXPECT_TRUE(p.sym->is_argument);
    EXPECT_EQ(type_as_string(p.sym->sym_type), "int");
  }
  // A name that is not one of add's parameters finds nothing in its block, and below, a
  // parameter's name finds nothing in the global block, so parameters do not leak outwards.
  EXPECT_EQ(lookup_symbol_in_block("v", body, VAR_DOMAIN).sym, nullptr);
  EXPECT_EQ(lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, "a", VAR_DOMAIN).sym, nullptr);
  EXPECT_EQ(complaints(), "");
}

// Named types and enumerators of types.c: in C they stay in the static
// block, tags in their own domain and enumerators as constants.
TEST_F(DwarfExpandTest, FixtureTypeSymbols) {
  testsupport::scratch_dir build("zek-dwarf-expand");
  dwarf2_cu *cu = fixture_unit(build, &path_, ZEK_FIXTURE_DIR "/types.s", "types.c");
  ASSERT_NE(cu, nullptr);
  objfile *of = cu->of();
  ASSERT_NE(dwarf_expand_unit(cu->per_cu, false), nullptr);
  // One expected symbol. Unlike the table for t.c it carries a domain, because a tag and a
  // variable of the same name live apart, and a value that is compared for LOC_CONST rows alone;
  // the 0 in the other rows is filler.
  struct want {
    const char *name;
    int domain;
    int aclass;
    const char *type;
    int64_t value;  // for constants
  };
  // The enumerator values come from the fixture: GREEN is 5 and BLUE 6, so a reader that counted
  // positions from 0 would give 1 and 2 and fail.
  const want cases[] = {
      {"RED", VAR_DOMAIN, LOC_CONST, "enum color", 0},
      {"GREEN", VAR_DOMAIN, LOC_CONST, "enum color", 5},
      {"BLUE", VAR_DOMAIN, LOC_CONST, "enum color", 6},
      {"FLAG_C", VAR_DOMAIN, LOC_CONST, "enum flags", 4},
      {"color", STRUCT_DOMAIN, LOC_TYPEDEF, "enum color", 0},
      {"wchar_t", VAR_DOMAIN, LOC_TYPEDEF, "wchar_t", 0},
      {"int", VAR_DOMAIN, LOC_TYPEDEF, "int", 0},
      {"g_color", VAR_DOMAIN, LOC_STATIC, "enum color", 0},
  };
  for (const want &w : cases) {
    SCOPED_TRACE(w.name);
    // g_color is the single variable in the table and the single row expected in the global block;
    // types, tags and enumerators are looked for in the static one.
    int index = std::string(w.name) == "g_color" ? GLOBAL_BLOCK : STATIC_BLOCK;
    symbol *sym = lookup_symbol_in_objfile_symtabs(of, index, w.name, w.domain).sym;
    ASSERT_NE(sym, nullptr);
    EXPECT_EQ(sym->aclass(), w.aclass);
    EXPECT_EQ(type_as_string(sym->sym_type), w.type);
    if (w.aclass == LOC_CONST) {
      EXPECT_EQ(sym->value.ivalue, w.value);
    }
    // The sum of the two block indexes minus the one just used gives the other one: with index
    // STATIC_BLOCK the result is GLOBAL_BLOCK, and the reverse. Each name must be absent there.
    EXPECT_EQ(
        lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK + STATIC_BLOCK - index, w.name, w.domain)
            .sym,
        nullptr);
  }
  // The tag is not a variable.
  EXPECT_EQ(lookup_symbol_in_objfile_symtabs(of, STATIC_BLOCK, "color", VAR_DOMAIN).sym, nullptr);
}

// Variables by their location, constant value and declaration.
TEST_F(DwarfExpandTest, VariableClasses) {
  // Each entry gives an abbreviation number, a tag, whether the DIE has children, and its
  // attributes with their forms. The DIE bytes written below must supply values in exactly this
  // order and width, since nothing in the bytes marks where an attribute starts; changing an entry
  // means changing each DIE that uses its number.
  const std::vector<decl> ab = {
      {1,
       DW_TAG_compile_unit,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_language, DW_FORM_data2}}},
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
        {DW_AT_const_value, DW_FORM_data1}}},
      {4,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_const_value, DW_FORM_sdata}}},
      {5,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_const_value, DW_FORM_addr}}},
      {6,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_external, DW_FORM_flag},
        {DW_AT_declaration, DW_FORM_flag}}},
      {7, DW_TAG_variable, false, {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref4}}},
      {8,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_external, DW_FORM_flag},
        {DW_AT_location, DW_FORM_exprloc}}},
      {9,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_decl_file, DW_FORM_data1}}},
      {10, DW_TAG_variable, false, {{DW_AT_type, DW_FORM_ref4}}},
      {11,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_location, DW_FORM_exprloc}}},
      {12,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_external, DW_FORM_flag},
        {DW_AT_declaration, DW_FORM_flag}}},
  };
  // Size of a 32-bit DWARF 4 unit header: 4 bytes of length, 2 of version, 4 of abbreviation
  // offset and 1 of address size. DW_FORM_ref4 counts from the start of that header, while d holds
  // just the DIEs, so offsets into d need 11 added.
  constexpr size_t header = 11;
  dw d;
  d.uleb(1).str("v.c").u16(DW_LANG_C99);
  // Taken before the DIE is appended, so it is the offset of its first byte. The unit's DIE takes
  // 1 byte of abbreviation number, 4 of "v.c" with its terminator and 2 of language, so this type
  // is at 11 + 7 = 18.
  uint32_t schar = uint32_t(header + d.size());
  d.uleb(2).str("signed char").u8(DW_ATE_signed_char).u8(1);
  uint32_t shrt = uint32_t(header + d.size());
  d.uleb(2).str("short").u8(DW_ATE_signed).u8(2);
  uint32_t integer = uint32_t(header + d.size());
  d.uleb(2).str("int").u8(DW_ATE_signed).u8(4);
  // The byte 0xff in a signed one-byte type: read as -1 it would be sign-extended, read as plain
  // data it is 255. The next DIE gives -1 through sdata, whose encoding carries the sign.
  d.uleb(3).str("c_data1").u32(schar).u8(0xff);
  d.uleb(4).str("c_sdata").u32(schar).sleb(-1);
  // The type is a 2-byte short but the address form takes 4 bytes. That mismatch is intended and
  // gives the first of the two complaints expected at the end.
  d.uleb(5).str("c_addr").u32(shrt).u32(0x40000010);
  d.uleb(6).str("ext_decl").u32(integer).u8(1).u8(1);
  // A variable with neither location, constant nor declaration flag: it exists in the source but
  // has no place, so it is expected as optimized out.
  d.uleb(7).str("optimised").u32(integer);
  // The expression length 5 is the opcode plus a 4-byte address. This DIE and the next share an
  // abbreviation and differ in the address alone: address 0 must give no symbol, 0x40000010 a
  // static one.
  d.uleb(8).str("at_zero").u32(integer).u8(1).uleb(5).u8(DW_OP_addr).u32(0);
  d.uleb(8).str("in_text").u32(integer).u8(1).uleb(5).u8(DW_OP_addr).u32(0x40000010);
  // Length 2 is the opcode and one byte of signed LEB128 for -8. A frame-relative place cannot be
  // reduced to a fixed address, so it must stay a computed location.
  d.uleb(11).str("on_stack").u32(integer).uleb(2).u8(DW_OP_fbreg).sleb(-8);
  // A location that is present but zero bytes long counts as no location, like a missing
  // attribute: the symbol is kept as optimized out.
  d.uleb(11).str("empty_loc").u32(integer).uleb(0);
  // Names file 9 although the unit has no line table at all. The index draws a complaint, but the
  // variable itself must still be entered.
  d.uleb(9).str("bad_file").u32(integer).u8(9);
  // A variable without a name. There is nothing to look up, so the test covers it through the
  // exact complaint text at the end: reading it must add no message.
  d.uleb(10).u32(integer);
  // A declaration with neither type nor location. ext_decl, which has a type, becomes an
  // unresolved symbol; this one is expected in neither block.
  d.uleb(12).str("untyped_decl").u8(1).u8(1);
  // The zero byte ends the unit DIE's list of children, which its abbreviation promises; without
  // it the reader would look for another sibling past the data.
  d.u8(0);
  sections s;
  s.abbrev = abbrevs(ab);
  s.info = unit(4, d.v);
  dwarf2_per_objfile *state = load(s);
  objfile *of = state->of;
  dwarf2_cu *cu = load_first(state);
  try {
    ASSERT_NE(dwarf_expand_unit(cu->per_cu, false), nullptr);
  } catch (const zek_exception &e) {
    FAIL() << e.what() << complaints();
  }

  // The class is ignored for rows whose block index is -1, where the test is just that the name
  // was entered nowhere.
  struct want {
    const char *name;
    int block_index;  // -1: in neither block
    int aclass;
  };
  const want cases[] = {
      {"c_data1", STATIC_BLOCK, LOC_CONST},
      {"c_sdata", STATIC_BLOCK, LOC_CONST},
      {"c_addr", STATIC_BLOCK, LOC_COMPUTED},
      {"ext_decl", GLOBAL_BLOCK, LOC_UNRESOLVED},
      {"optimised", STATIC_BLOCK, LOC_OPTIMIZED_OUT},
      {"at_zero", -1, 0},
      {"in_text", GLOBAL_BLOCK, LOC_STATIC},
      {"on_stack", STATIC_BLOCK, LOC_COMPUTED},
      {"empty_loc", STATIC_BLOCK, LOC_OPTIMIZED_OUT},
      {"bad_file", STATIC_BLOCK, LOC_OPTIMIZED_OUT},
      {"untyped_decl", -1, 0},
  };
  for (const want &w : cases) {
    SCOPED_TRACE(w.name);
    // Both blocks are searched for each row, so that a symbol entered in the wrong block, or in
    // both, fails as clearly as a missing one.
    symbol *in_global = lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, w.name, VAR_DOMAIN).sym;
    symbol *in_static = lookup_symbol_in_objfile_symtabs(of, STATIC_BLOCK, w.name, VAR_DOMAIN).sym;
    if (w.block_index < 0) {
      EXPECT_EQ(in_global, nullptr);
      EXPECT_EQ(in_static, nullptr);
      continue;
    }
    symbol *sym = w.block_index == GLOBAL_BLOCK ? in_global : in_static;
    ASSERT_NE(sym, nullptr);
    EXPECT_EQ(w.block_index == GLOBAL_BLOCK ? in_static : in_global, nullptr);
    EXPECT_EQ(sym->aclass(), w.aclass);
  }
  // Used after the loop, whose assertions have already ended the test if one of these names is
  // missing. The results can therefore be dereferenced here without another null check.
  auto find = [&](const char *name, int index) {
    return lookup_symbol_in_objfile_symtabs(of, index, name, VAR_DOMAIN).sym;
  };
  // A one-byte constant is not sign-extended; sdata is signed.
  EXPECT_EQ(find("c_data1", STATIC_BLOCK)->value.ivalue, 255);
  EXPECT_EQ(find("c_sdata", STATIC_BLOCK)->value.ivalue, -1);
  EXPECT_EQ(find("in_text", GLOBAL_BLOCK)->value.address, 0x40000010u);
  // An address constant is the address pushed as a value.
  auto *baton =
      static_cast<const dwarf2_locexpr_baton *>(find("c_addr", STATIC_BLOCK)->location_baton);
  ASSERT_NE(baton, nullptr);
  // The baton holds a bare pointer and a size. Copying the bytes into a vector lets gtest compare
  // them as a whole and print both sides on failure.
  const std::vector<uint8_t> expr(baton->data, baton->data + baton->size);
  // The four address bytes are in the target's order, most significant first. DW_OP_stack_value
  // makes the pushed number the variable's value; without it the expression would mean the
  // variable is stored at 0x40000010.
  EXPECT_EQ(expr, (std::vector<uint8_t>{DW_OP_addr, 0x40, 0, 0, 0x10, DW_OP_stack_value}));
  // Compared as a whole string, so an additional complaint fails too. The order is that of the
  // DIEs: c_addr is written before bad_file.
  EXPECT_EQ(complaints(),
            "During symbol reading: const value length mismatch for 'c_addr', got 4, expected 2\n"
            "During symbol reading: file index out of range\n");
}

// A DIE already being processed is an internal error, not a loop.
TEST_F(DwarfExpandTest, DieInProcess) {
  // A unit DIE without children needs no closing zero byte, so the name is the unit's last datum.
  const std::vector<decl> ab = {
      {1, DW_TAG_compile_unit, false, {{DW_AT_name, DW_FORM_string}}},
  };
  dw d;
  d.uleb(1).str("u.c");
  sections s;
  s.abbrev = abbrevs(ab);
  s.info = unit(4, d.v);
  dwarf2_cu *cu = load_first(load(s));
  // Sets the mark by hand to stand for a DIE reached again while it is still being processed,
  // which well-formed input would not show.
  cu->unit_die->in_process = true;
  // internal_error_of hands back the text of the error raised by the call. Looking for the failed
  // condition inside it ties the test to this check, not to some other internal error.
  EXPECT_NE(
      internal_error_of([&] { dwarf_process_die(cu->unit_die, cu); }).find("!m_die->in_process"),
      std::string::npos);
  // Clears the mark set above, so the DIE is left as it was before the test.
  cu->unit_die->in_process = false;
}

// A function template instance: its template parameters are its template
// arguments (a type and a constant), in no block of the unit.
TEST_F(DwarfExpandTest, FunctionTemplateArguments) {
  // The function's abbreviation has children, which hold the template parameters: a type parameter
  // has just a name and a type, a value parameter also a constant.
  const std::vector<decl> ab = {
      {1,
       DW_TAG_compile_unit,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_language, DW_FORM_data2}}},
      {2,
       DW_TAG_base_type,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_encoding, DW_FORM_data1},
        {DW_AT_byte_size, DW_FORM_data1}}},
      {3,
       DW_TAG_subprogram,
       true,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_external, DW_FORM_flag_present},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4}}},
      {4,
       DW_TAG_template_type_parameter,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref4}}},
      {5,
       DW_TAG_template_value_parameter,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_const_value, DW_FORM_data1}}},
  };
  constexpr size_t header = 11;
  dw d;
  d.uleb(1).str("t.cc").u16(DW_LANG_C_plus_plus);
  // 11 bytes of header and 8 of unit DIE put the int at 19. Both template parameters refer to it
  // through this offset.
  uint32_t integer = uint32_t(header + d.size());
  d.uleb(2).str("int").u8(DW_ATE_signed).u8(4);
  // In DWARF 4 a high_pc of a constant form is a length, not an address, so this function covers
  // 0x40000000 up to but not including 0x40000010. DW_FORM_flag_present takes no bytes, so
  // external has no value here.
  d.uleb(3).str("f<int, 3>").u32(0x40000000).u32(0x10);
  d.uleb(4).str("T").u32(integer);
  d.uleb(5).str("N").u32(integer).u8(3);
  // Two closing zeros: the first ends the function's children, the second the unit's. With one
  // missing, the unit's list of children would be left open.
  d.u8(0);
  d.u8(0);
  sections s;
  s.abbrev = abbrevs(ab);
  s.info = unit(4, d.v);
  objfile *of = expand_first(s);
  symbol *fn = lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, "f<int, 3>", VAR_DOMAIN).sym;
  ASSERT_NE(fn, nullptr) << complaints();
  std::span<symbol *const> args = symbol_template_arguments(fn);
  // Asserted before the elements are read, because indexing a span past its size is undefined
  // behaviour.
  ASSERT_EQ(args.size(), 2u);
  symbol *t = args[0], *n = args[1];
  // The arguments come in the order of their DIEs, T then N. A type argument is a typedef symbol
  // in the tag domain; the constant argument carries its value, 3, like an enumerator.
  EXPECT_STREQ(t->linkage_name, "T");
  EXPECT_EQ(t->aclass(), LOC_TYPEDEF);
  EXPECT_EQ(t->domain, STRUCT_DOMAIN);
  EXPECT_STREQ(TYPE_NAME(t->sym_type), "int");
  EXPECT_STREQ(n->linkage_name, "N");
  EXPECT_EQ(n->aclass(), LOC_CONST);
  EXPECT_EQ(n->value.ivalue, 3);
  // Neither is a symbol of the function's block or of the unit's.
  for (const block *b = fn->value.blk; b; b = b->superblock)
    for (symbol *sym : block_symbols(b)) {
      // The outer loop climbs by superblock from the function's own block until there is none, so
      // the enclosing blocks are covered as well as the function's.
      EXPECT_STRNE(sym->linkage_name, "T");
      EXPECT_STRNE(sym->linkage_name, "N");
    }
  EXPECT_EQ(complaints(), "");
}

// C++ enumerators are named in the scope around their enumeration, and
// within a declared-class enumeration by that enumeration too.
TEST_F(DwarfExpandTest, CplusEnumeratorNames) {
  // The two enumeration abbreviations differ in DW_AT_enum_class alone. That flag is what decides
  // whether the enumeration's name becomes part of its enumerators' names.
  const std::vector<decl> ab = {
      {1,
       DW_TAG_compile_unit,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_language, DW_FORM_data2}}},
      {2, DW_TAG_namespace, true, {{DW_AT_name, DW_FORM_string}}},
      {3,
       DW_TAG_enumeration_type,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_byte_size, DW_FORM_data1}}},
      {4,
       DW_TAG_enumeration_type,
       true,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_byte_size, DW_FORM_data1},
        {DW_AT_enum_class, DW_FORM_flag_present}}},
      {5,
       DW_TAG_enumerator,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_const_value, DW_FORM_data1}}},
  };
  dw d;
  d.uleb(1).str("e.cc").u16(DW_LANG_C_plus_plus);
  d.uleb(2).str("N");
  // E is a plain enumeration inside namespace N, so its enumerator A belongs to N itself and is
  // expected as N::A.
  d.uleb(3).str("E").u8(4);
  d.uleb(5).str("A").u8(1);
  d.u8(0);
  // F is a declared-class enumeration in the same namespace, so its enumerator B is expected one
  // level deeper, as N::F::B.
  d.uleb(4).str("F").u8(4);
  d.uleb(5).str("B").u8(2);
  d.u8(0);
  // Ends the children of N, after the zero that ended F. G and its enumerator C therefore sit
  // directly in the unit and need no prefix; a zero too few here would make the name N::C.
  d.u8(0);
  d.uleb(3).str("G").u8(4);
  d.uleb(5).str("C").u8(3);
  d.u8(0);
  d.u8(0);
  sections s;
  s.abbrev = abbrevs(ab);
  s.info = unit(4, d.v);
  select_language(language_cplus);
  objfile *of = expand_first(s);
  struct want {
    const char *name;
    int64_t value;
  };
  // The enumerators are looked for in the global block, unlike those of the C fixture, which stay
  // in the static block.
  for (const want &w : {want{"N::A", 1}, want{"N::F::B", 2}, want{"C", 3}}) {
    SCOPED_TRACE(w.name);
    symbol *sym = lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, w.name, VAR_DOMAIN).sym;
    ASSERT_NE(sym, nullptr) << complaints();
    EXPECT_EQ(sym->aclass(), LOC_CONST);
    EXPECT_EQ(sym->value.ivalue, w.value);
  }
  // The enumeration's tag gets the same qualified name in two places: as the symbol's name, by
  // which it is found, and as the name of its type.
  symbol *f = lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, "N::F", STRUCT_DOMAIN).sym;
  ASSERT_NE(f, nullptr);
  EXPECT_STREQ(TYPE_NAME(f->sym_type), "N::F");
  // Names that a wrong scope rule would produce: A without its namespace, F::B with the namespace
  // lost, and N::B, which is what B would be called if F were treated as a plain enumeration.
  for (const char *unqualified : {"A", "F::B", "N::B"})
    EXPECT_EQ(lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, unqualified, VAR_DOMAIN).sym,
              nullptr)
        << unqualified;
  EXPECT_EQ(complaints(), "");
}

// A nested function's static link is a location expression of the
// address type kept for its block; a form that is no expression or
// constant draws a complaint and gives no link.
TEST_F(DwarfExpandTest, StaticLinkOfANestedFunction) {
  // The last two abbreviations describe the same kind of nested function and differ in the form of
  // the static link: an expression in one, a reference to a DIE in the other.
  const std::vector<decl> ab = {
      {1,
       DW_TAG_compile_unit,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_language, DW_FORM_data2}}},
      {2,
       DW_TAG_subprogram,
       true,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_external, DW_FORM_flag_present},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4}}},
      {3,
       DW_TAG_subprogram,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4},
        {DW_AT_static_link, DW_FORM_exprloc}}},
      {4,
       DW_TAG_subprogram,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4},
        {DW_AT_static_link, DW_FORM_ref4}}},
  };
  dw d;
  d.uleb(1).str("n.c").u16(DW_LANG_C99);
  // outer covers 0x40000000 to 0x40000040. The ranges of its two children, 0x10 bytes each from
  // 0x40000010 and 0x40000020, lie inside it and do not overlap, so their blocks nest properly.
  d.uleb(2).str("outer").u32(0x40000000).u32(0x40);
  // The link's expression is 2 bytes long: the opcode and the offset 8, which fits in a single
  // LEB128 byte.
  d.uleb(3).str("inner").u32(0x40000010).u32(0x10).uleb(2).u8(DW_OP_fbreg).sleb(8);
  // Offset 11 is the first byte after the header, which is the unit's own DIE.
  d.uleb(4).str("odd").u32(0x40000020).u32(0x10).u32(11);
  d.u8(0);
  d.u8(0);
  sections s;
  s.abbrev = abbrevs(ab);
  s.info = unit(4, d.v);
  objfile *of = expand_first(s);
  symbol *outer = lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, "outer", VAR_DOMAIN).sym;
  ASSERT_NE(outer, nullptr);
  const block *inner = nullptr, *odd = nullptr;
  // inner and odd are not external, so a global lookup would not give them; their blocks are found
  // by walking the block vector instead. The objfile has one unit, so the first compunit is the
  // right one.
  const blockvector *bv = of->compunits->bv;
  for (int i = 0; i < bv->nblocks; ++i) {
    const block *b = bv->blocks[i];
    // Blocks that belong to no function have a null function pointer and must be skipped before
    // the name is read through it.
    if (b->function == nullptr) continue;
    if (std::string(b->function->linkage_name) == "inner") inner = b;
    if (std::string(b->function->linkage_name) == "odd") odd = b;
  }
  ASSERT_TRUE(inner && odd);
  const dynamic_prop *link = block_static_link_prop(inner);
  ASSERT_NE(link, nullptr);
  // The kind says how data is to be read; the cast of the baton below is valid for a location
  // expression and not for a constant property.
  EXPECT_EQ(link->kind, PROP_LOCEXPR);
  auto *baton = static_cast<const dwarf2_property_baton *>(link->data.baton);
  EXPECT_EQ(std::vector<uint8_t>(baton->locexpr.data, baton->locexpr.data + baton->locexpr.size),
            (std::vector<uint8_t>{DW_OP_fbreg, 8}));
  // The expression yields an address, so its result must have the unit's address type. The pointer
  // must be the one dwarf_unit_addr_type returns for the unit, not merely an equal type.
  EXPECT_EQ(baton->property_type,
            dwarf_unit_addr_type(dwarf_objfile_state(of)->all_comp_units.at(0)));
  // outer has no static link attribute, so nothing is recorded for its block and the query gives
  // null.
  EXPECT_EQ(block_static_link_prop(outer->value.blk), nullptr);
  // Odd's link names the unit's DIE, which holds no location: no link.
  EXPECT_EQ(block_static_link_prop(odd), nullptr);
  // The reference in odd also passes in silence: it costs the function its link but adds no
  // message.
  EXPECT_EQ(complaints(), "");
}

// A module DIE gives a module symbol in the global block, of its module
// type, and its members are read inside it.
TEST_F(DwarfExpandTest, ModuleSymbol) {
  const std::vector<decl> ab = {
      {1,
       DW_TAG_compile_unit,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_language, DW_FORM_data2}}},
      {2, DW_TAG_module, true, {{DW_AT_name, DW_FORM_string}}},
      {3,
       DW_TAG_subprogram,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_external, DW_FORM_flag_present},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4}}},
  };
  dw d;
  d.uleb(1).str("m.f90").u16(DW_LANG_Fortran90);
  d.uleb(2).str("geometry");
  // Written between the module's DIE and its closing zero, so the function is a child of the
  // module and is reached only by descending into it.
  d.uleb(3).str("area").u32(0x40000000).u32(0x10);
  d.u8(0);
  d.u8(0);
  sections s;
  s.abbrev = abbrevs(ab);
  s.info = unit(4, d.v);
  objfile *of = expand_first(s);
  // The module is looked up in its own domain, where variables and types of the same name would
  // not be found.
  symbol *mod = lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, "geometry", MODULE_DOMAIN).sym;
  ASSERT_NE(mod, nullptr) << complaints();
  EXPECT_EQ(mod->aclass(), LOC_TYPEDEF);
  EXPECT_EQ(mod->domain, MODULE_DOMAIN);
  ASSERT_NE(mod->sym_type, nullptr);
  EXPECT_EQ(TYPE_CODE(mod->sym_type), TYPE_CODE_MODULE);
  // The member function was read with the unit.
  int functions = 0;
  // Counts functions by class, each comparison adding 0 or 1. Counting does not depend on whether
  // the member's name is stored with a module prefix.
  for (symbol *sym : block_symbols(of->compunits->bv->blocks[GLOBAL_BLOCK]))
    functions += sym->aclass() == LOC_BLOCK;
  EXPECT_EQ(functions, 1);
  EXPECT_EQ(complaints(), "");
}

// Fortran COMMON blocks: the members placed by their own locations, by a
// constant offset and by an expression from the block's location; members
// the block cannot place; a block without children.  And the reader's
// string types and the allocated property's form.
TEST_F(DwarfExpandTest, FortranCommonBlocksAndStrings) {
  // Abbreviations 7 to 10 describe the same variable placed in four ways: by its own location, by
  // a one-byte offset, by an offset expression and by a 4-byte form. 4 to 6 do the same for the
  // block: an expression, a 4-byte form and no location.
  const std::vector<decl> ab = {
      {1,
       DW_TAG_compile_unit,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_language, DW_FORM_data2}}},
      {2,
       DW_TAG_base_type,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_encoding, DW_FORM_data1},
        {DW_AT_byte_size, DW_FORM_data1}}},
      {3,
       DW_TAG_subprogram,
       true,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_external, DW_FORM_flag_present},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4}}},
      {4,
       DW_TAG_common_block,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_location, DW_FORM_exprloc}}},
      {5,
       DW_TAG_common_block,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_location, DW_FORM_data4}}},
      {6, DW_TAG_common_block, false, {{DW_AT_name, DW_FORM_string}}},
      {7,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_location, DW_FORM_exprloc}}},
      {8,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_data_member_location, DW_FORM_data1}}},
      {9,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_data_member_location, DW_FORM_exprloc}}},
      {10,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_data_member_location, DW_FORM_data4}}},
      {11, DW_TAG_string_type, false, {}},
      {12, DW_TAG_string_type, false, {{DW_AT_byte_size, DW_FORM_data1}}},
      {13, DW_TAG_array_type, true, {{DW_AT_type, DW_FORM_ref4}, {DW_AT_allocated, DW_FORM_data1}}},
      {14, DW_TAG_subrange_type, false, {{DW_AT_upper_bound, DW_FORM_data1}}},
      {15,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_external, DW_FORM_flag_present},
        {DW_AT_location, DW_FORM_exprloc}}},
  };
  constexpr size_t header = 11;
  dw d;
  d.uleb(1).str("c.f90").u16(DW_LANG_Fortran90);
  uint32_t integer = uint32_t(header + d.size());
  d.uleb(2).str("integer").u8(DW_ATE_signed).u8(4);
  uint32_t one = uint32_t(header + d.size());
  // A string type without a size. The expected bounds further down show that it is read as one
  // character long.
  d.uleb(11);
  uint32_t eight = uint32_t(header + d.size());
  d.uleb(12).u8(8);
  uint32_t flagged = uint32_t(header + d.size());
  // The allocated attribute is given here as a plain data byte, a form the reader rejects for it.
  // The array must still be built, just without the property.
  d.uleb(13).u32(integer).u8(1);
  d.uleb(14).u8(3);
  d.u8(0);
  d.uleb(15).str("s1").u32(one).uleb(5).u8(DW_OP_addr).u32(0x40000200);
  d.uleb(15).str("s8").u32(eight).uleb(5).u8(DW_OP_addr).u32(0x40000210);
  d.uleb(15).str("arr").u32(flagged).uleb(5).u8(DW_OP_addr).u32(0x40000220);
  d.uleb(3).str("sub").u32(0x40000000).u32(0x10);
  // The block's DIE offset, 99 with the DIEs written above, is kept because the members' computed
  // expressions refer back to it.
  uint32_t blk = uint32_t(header + d.size());
  d.uleb(4).str("blk").uleb(5).u8(DW_OP_addr).u32(0x40000100);
  // This member has a location of its own and does not need the block's; it happens to lie at the
  // block's start, 0x40000100.
  d.uleb(7).str("ci").u32(integer).uleb(5).u8(DW_OP_addr).u32(0x40000100);
  d.uleb(8).str("cr").u32(integer).u8(8);
  d.uleb(9).str("cb").u32(integer).uleb(1).u8(DW_OP_lit4);
  // The 4-byte form is taken as an offset into a section and not as the number 12, so unlike the
  // one-byte 8 of cr it gives this member no place.
  d.uleb(10).str("cs").u32(integer).u32(12);
  d.u8(0);
  // Here the block's own location has the 4-byte form. Its member lv has a usable offset, 0, but
  // nothing to add it to.
  d.uleb(5).str("loose").u32(0);
  d.uleb(8).str("lv").u32(integer).u8(0);
  d.u8(0);
  // A common block without children. It is expected to leave no symbol, which is why two blocks
  // and not three are counted below.
  d.uleb(6).str("none");
  d.u8(0);
  d.u8(0);
  sections s;
  s.abbrev = abbrevs(ab);
  s.info = unit(4, d.v);
  objfile *of = expand_first(s);
  symbol *sub = lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, "sub", VAR_DOMAIN).sym;
  ASSERT_NE(sub, nullptr) << complaints();
  // Gathers the common block symbols by name from the function's own block, since they are entered
  // where the DIE stands and not in the global block.
  std::map<std::string, symbol *> blocks;
  for (symbol *sym : block_symbols(sub->value.blk))
    if (sym->domain == COMMON_BLOCK_DOMAIN) blocks[sym->linkage_name] = sym;
  ASSERT_EQ(blocks.size(), 2u);
  // Presence is tested with count because indexing a map with a missing key would insert a null
  // symbol, and the reads that follow would dereference it.
  ASSERT_TRUE(blocks.count("blk") && blocks.count("loose"));
  EXPECT_EQ(blocks["blk"]->aclass(), LOC_COMMON_BLOCK);
  const common_block *members = blocks["blk"]->value.common;
  ASSERT_NE(members, nullptr);
  // Members that cannot be placed still count as entries, so that the list keeps the full
  // declaration order; cs is the fourth although it ends up optimized out.
  ASSERT_EQ(members->n_entries, 4u);
  std::vector<std::string> names;
  for (size_t i = 0; i < members->n_entries; ++i)
    names.push_back(members->contents[i]->linkage_name);
  EXPECT_EQ(names, (std::vector<std::string>{"ci", "cr", "cb", "cs"}));
  EXPECT_EQ(members->contents[0]->aclass(), LOC_STATIC);
  // The block's own location, then the member's offset, added.
  auto expr_of = [](const symbol *sym) {
    // A symbol without a baton gives an empty vector, so a missing expression shows up as a failed
    // comparison and not as a crash.
    auto *baton = static_cast<const dwarf2_locexpr_baton *>(sym->location_baton);
    return baton ? std::vector<uint8_t>(baton->data, baton->data + baton->size)
                 : std::vector<uint8_t>{};
  };
  // DW_OP_call4 runs the location expression of the DIE at the given unit offset, which leaves the
  // block's address on the stack. The offset is spelled out byte by byte, most significant first:
  // 99 becomes 0, 0, 0, 0x63.
  const std::vector<uint8_t> call = {DW_OP_call4, uint8_t(blk >> 24), uint8_t(blk >> 16),
                                     uint8_t(blk >> 8), uint8_t(blk)};
  std::vector<uint8_t> by_offset = call;
  // The constant offset 8 is pushed as a full address-sized operand and added, so cr comes out at
  // 0x40000100 + 8 = 0x40000108.
  by_offset.insert(by_offset.end(), {DW_OP_addr, 0, 0, 0, 8, DW_OP_plus});
  EXPECT_EQ(members->contents[1]->aclass(), LOC_COMPUTED);
  EXPECT_EQ(expr_of(members->contents[1]), by_offset);
  std::vector<uint8_t> by_expression = call;
  // An offset given as an expression is copied in as it stands and then added: cb comes out at
  // 0x40000100 + 4 = 0x40000104.
  by_expression.insert(by_expression.end(), {DW_OP_lit4, DW_OP_plus});
  EXPECT_EQ(expr_of(members->contents[2]), by_expression);
  // A section offset places nothing; neither does a block without location.
  EXPECT_EQ(members->contents[3]->aclass(), LOC_OPTIMIZED_OUT);
  // The member of an unplaced block is kept in the list too, but with no address it can be shown
  // only as optimized out.
  ASSERT_EQ(blocks["loose"]->value.common->n_entries, 1u);
  EXPECT_EQ(blocks["loose"]->value.common->contents[0]->aclass(), LOC_OPTIMIZED_OUT);

  auto type_of = [&](const char *name) {
    symbol *sym = lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, name, VAR_DOMAIN).sym;
    // Typedefs are resolved before the type code is looked at. A missing symbol gives null, which
    // the callers assert against.
    return sym ? check_typedef(sym->sym_type) : nullptr;
  };
  for (auto [name, length] : {std::pair<const char *, int64_t>{"s1", 1}, {"s8", 8}}) {
    SCOPED_TRACE(name);
    type *t = type_of(name);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(TYPE_CODE(t), TYPE_CODE_STRING);
    int64_t low = 0, high = 0;
    // A negative result means the bounds are not known, in which case low and high cannot be
    // relied on. Fortran strings count from 1, so the upper bound equals the length: 1 to 1 for s1
    // and 1 to 8 for s8.
    ASSERT_GE(discrete_type_bounds(TYPE_INDEX_TYPE(t), &low, &high), 0);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, length);
  }
  ASSERT_NE(type_of("arr"), nullptr);
  EXPECT_EQ(find_dynamic_property(DYN_PROP_ALLOCATED, type_of("arr")), nullptr);
  std::string complained = complaints();
  // The message names the DIE by its offset in the section. The unit is the first in .debug_info,
  // so that equals the offset taken above: 34, printed as 0x22.
  EXPECT_NE(complained.find("DW_AT_allocated has the wrong form (DW_FORM_data1) at DIE " +
                            std::string(prefixed_hex_string(flagged))),
            std::string::npos)
      << complained;
  EXPECT_NE(complained.find("Variable in common block has DW_AT_data_member_location - DIE at "),
            std::string::npos);
  // The loose block's location and the cs member's offset.
  size_t too_complex = 0;
  // Counts the occurrences by searching again from one past each hit. Exactly two are expected, so
  // a further member wrongly judged too complex would also fail.
  for (size_t at = complained.find("location expression too complex"); at != std::string::npos;
       at = complained.find("location expression too complex", at + 1))
    ++too_complex;
  EXPECT_EQ(too_complex, 2u) << complained;
}

// Units that import partial units: A imports q.h then p.h, q.h and p.h
// import each other, B imports p.h and itself.  Each partial unit is
// expanded once, however many importers reach it, and every unit reached
// becomes an include of the importer, once, in depth-first import order,
// so that the importer's blocks see its symbols.  Lazily (partial
// symbols) and all at once.
std::vector<uint8_t> importing_units() {
  // The import uses DW_FORM_ref_addr, an offset from the start of .debug_info, because it has to
  // reach other units. The variables' types use ref4, which counts from the start of their own
  // unit.
  const std::vector<decl> ab = {
      {1,
       DW_TAG_compile_unit,
       true,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_language, DW_FORM_data1},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4}}},
      {2,
       DW_TAG_partial_unit,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_language, DW_FORM_data1}}},
      {3, DW_TAG_imported_unit, false, {{DW_AT_import, DW_FORM_ref_addr}}},
      {4,
       DW_TAG_subprogram,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_external, DW_FORM_flag_present},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4}}},
      {5,
       DW_TAG_base_type,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_encoding, DW_FORM_data1},
        {DW_AT_byte_size, DW_FORM_data1}}},
      {6,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_location, DW_FORM_exprloc}}},
  };
  return abbrevs(ab);
}

// The two ways to load: with units expanded when a lookup asks for them, or with every unit
// expanded as the file is added. The results must not depend on which is used.
enum class import_load { lazy, readnow };

class DwarfImportTest : public DwarfSymtabTest,
                        public ::testing::WithParamInterface<import_load> {};

TEST_P(DwarfImportTest, PartialUnitsBecomeIncludes) {
  constexpr uint32_t header = 11;
  // A partial unit: a static variable and one import.
  auto partial = [&](const char *name, const char *var, uint32_t var_at, uint32_t import_of) {
    // Builds a whole unit, header included. Its operands are fixed in width, so its size depends
    // on the lengths of name and var and not on the address or the import's target.
    dw d;
    d.uleb(2).str(name).u8(DW_LANG_C99);
    uint32_t integer = uint32_t(header + d.size());
    d.uleb(5).str("int").u8(DW_ATE_signed).u8(4);
    d.uleb(6).str(var).u32(integer).uleb(5).u8(DW_OP_addr).u32(var_at);
    d.uleb(3).u32(import_of);
    d.u8(0);
    return unit(4, d.v);
  };
  // Both partial units have the same size, so their offsets are known
  // before they are written.
  uint32_t p_at = 0;
  // Each partial unit holds an offset to the other, so neither could be written first without
  // knowing the other's place. A trial unit with zeros gives the common size; the names p.h and
  // q.h, p_v and q_v must stay equal in length for this to hold.
  uint32_t size = uint32_t(partial("p.h", "p_v", 0, 0).size());
  // Offsets follow the order in which the units are joined below: p at 0, q after one size, a
  // after two. Changing that order means changing these sums.
  uint32_t q_at = size, a_at = 2 * size;
  std::vector<uint8_t> p = partial("p.h", "p_v", 0x40000030, q_at);
  std::vector<uint8_t> q = partial("q.h", "q_v", 0x40000034, p_at);
  dw a;
  a.uleb(1).str("a.c").u8(DW_LANG_C99).u32(0x40000000).u32(0x10);
  // Imports q first and p second. The targets are the units' first bytes, where their headers
  // start, not the DIEs behind the headers.
  a.uleb(3).u32(q_at).uleb(3).u32(p_at);
  a.uleb(4).str("fa").u32(0x40000000).u32(0x10);
  a.u8(0);
  std::vector<uint8_t> a_unit = unit(4, a.v);
  // b needs its own offset before it is written, because it imports itself.
  uint32_t b_at = a_at + uint32_t(a_unit.size());
  dw b;
  b.uleb(1).str("b.c").u8(DW_LANG_C99).u32(0x40000010).u32(0x10);
  b.uleb(3).u32(p_at).uleb(3).u32(b_at);
  b.uleb(4).str("fb").u32(0x40000010).u32(0x10);
  b.u8(0);
  sections s;
  s.abbrev = importing_units();
  s.info = p;
  s.info.insert(s.info.end(), q.begin(), q.end());
  s.info.insert(s.info.end(), a_unit.begin(), a_unit.end());
  std::vector<uint8_t> b_unit = unit(4, b.v);
  s.info.insert(s.info.end(), b_unit.begin(), b_unit.end());

  path_ = dir_.write("prog", program(s));
  bool readnow = GetParam() == import_load::readnow;
  // The flag is converted to unsigned so that both arms of the conditional have the same type.
  objfile *of = add_symbol_file_by_name(path_.c_str(), 0, nullptr,
                                        readnow ? unsigned{OBJF_EXPAND_AT_LOAD} : 0u);
  ASSERT_NE(of, nullptr);
  for (const char *name : {"fa", "fb"}) {
    SCOPED_TRACE(name);
    // Asking the reader for the name makes a lazily loaded unit get expanded. The result is not
    // used; the check that follows looks in the symbol tables this leaves behind.
    of->debug_reader()->lookup_symbol(of, GLOBAL_BLOCK, name, VAR_DOMAIN);
    EXPECT_NE(lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, name, VAR_DOMAIN).sym, nullptr);
  }
  // The map finds units by file name, while count tallies them separately: a partial unit expanded
  // twice would collapse into one map entry but raise the count to 5.
  std::map<std::string, compunit_symtab *> by_name;
  int count = 0;
  for (compunit_symtab *cust = of->compunits; cust; cust = cust->next, ++count)
    by_name[cust->filetabs ? cust->filetabs->filename : "?"] = cust;
  EXPECT_EQ(count, 4) << complaints();
  compunit_symtab *cu_a = by_name["a.c"], *cu_b = by_name["b.c"];
  compunit_symtab *cu_p = by_name["p.h"], *cu_q = by_name["q.h"];
  // Indexing the map gives null for a missing file, so the four pointers are checked together
  // before they are followed.
  ASSERT_TRUE(cu_a && cu_b && cu_p && cu_q);
  auto includes = [](compunit_symtab *cust) {
    std::vector<compunit_symtab *> list;
    // The list of includes ends with a null pointer, and a unit without includes has no list at
    // all, hence both tests in the condition.
    for (compunit_symtab **inc = cust->includes; inc && *inc; ++inc) list.push_back(*inc);
    return list;
  };
  // Traced from a: it imports q, q imports p, p imports q again, which is already listed; then a's
  // own import of p is already listed too. That gives q, p.
  EXPECT_EQ(includes(cu_a), (std::vector<compunit_symtab *>{cu_q, cu_p}));
  // From b the order is reversed: p first, then q through p. b's import of itself adds nothing.
  EXPECT_EQ(includes(cu_b), (std::vector<compunit_symtab *>{cu_p, cu_q}));
  EXPECT_EQ(cu_a->user, nullptr);
  // user records who first brought a unit in: q was imported by a, and p was reached through q
  // before a's own import of it. The later imports from b leave both unchanged.
  EXPECT_EQ(cu_q->user, cu_a);
  EXPECT_EQ(cu_p->user, cu_q);
  // The importer's static block reaches the included units' variables.
  for (auto [cust, name, found] : {std::tuple{cu_a, "p_v", true},
                                   {cu_a, "q_v", true},
                                   {cu_b, "p_v", true},
                                   {cu_b, "q_v", true},
                                   {cu_b, "no_v", false}}) {
    SCOPED_TRACE(std::string(cust->filetabs->filename) + " " + name);
    // Starts false for each row and is set through the callback's data pointer, since the callback
    // captures nothing. The row with no_v shows that the callback is not run for just any name.
    bool seen = false;
    iterate_over_block_symbols(
        cust->bv->blocks[STATIC_BLOCK], lookup_name_info(name, symbol_name_match_full), VAR_DOMAIN,
        [](block_symbol, void *data) {
          *static_cast<bool *>(data) = true;
          return false;
        },
        &seen);
    EXPECT_EQ(seen, found);
  }
  EXPECT_EQ(complaints(), "");
}

// An import naming no unit (past the section) or the importer itself.
// Expanded, the importer keeps its own symbols and gets no includes; the
// bad offset is a complaint.  Partial symbols drop the unit whose import
// names no unit, with the same message.
TEST_P(DwarfImportTest, HostileImports) {
  bool readnow = GetParam() == import_load::readnow;
  // One bad import: its target offset, whether the importer's function is still found afterwards,
  // and the exact complaint text. The last two depend on the way of loading for the offset past
  // the section.
  struct hostile {
    const char *name;
    uint32_t target;
    bool found;
    const char *complaint;
  };
  // 0x10000 lies far beyond the one small unit in the section. The unit starts at 0, so target 0
  // is the importer itself, which is ignored without a message in both ways of loading.
  const hostile cases[] = {
      {"past the section", 0x10000, readnow,
       readnow ? "During symbol reading: invalid dwarf2 offset 0x10000\n"
               : "invalid dwarf2 offset 0x10000\n"},
      {"itself", 0, true, ""},
  };
  for (const hostile &h : cases) {
    SCOPED_TRACE(h.name);
    // Each case starts afresh: the old objfile is dropped before its file is overwritten, and the
    // captured text and complaint counters are cleared so that the first case cannot affect what
    // the second one is compared with.
    free_all_objfiles();
    err_.clear();
    reset_complaint_counters();
    dw a;
    a.uleb(1).str("a.c").u8(DW_LANG_C99).u32(0x40000000).u32(0x10);
    a.uleb(3).u32(h.target);
    a.uleb(4).str("fa").u32(0x40000000).u32(0x10);
    a.u8(0);
    sections s;
    s.abbrev = importing_units();
    s.info = unit(4, a.v);
    path_ = dir_.write("prog", program(s));
    objfile *of = add_symbol_file_by_name(path_.c_str(), 0, nullptr,
                                          readnow ? unsigned{OBJF_EXPAND_AT_LOAD} : 0u);
    ASSERT_NE(of, nullptr);
    of->debug_reader()->lookup_symbol(of, GLOBAL_BLOCK, "fa", VAR_DOMAIN);
    EXPECT_EQ(lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, "fa", VAR_DOMAIN).sym != nullptr,
              h.found);
    // When the unit was dropped there are no compunits and the loop does nothing; the check
    // matters in the cases where the importer was expanded.
    for (compunit_symtab *cust = of->compunits; cust; cust = cust->next)
      EXPECT_EQ(cust->includes, nullptr);
    EXPECT_EQ(complaints(), h.complaint);
  }
}

INSTANTIATE_TEST_SUITE_P(Loads, DwarfImportTest,
                         ::testing::Values(import_load::lazy, import_load::readnow),
                         [](const auto &param_info) {
                           return param_info.param == import_load::lazy ? "lazy" : "readnow";
                         });

}  // namespace

namespace {

// A unit whose variable's type is in a type unit, read under a .zek_index
// of a version: before version 8 an index lists no type unit's symbols of
// its own, so the type unit comes in as one of the unit's includes.
class TypeUnitIncludeTest : public DwarfSymtabTest, public ::testing::WithParamInterface<int> {};

TEST_P(TypeUnitIncludeTest, OldIndexesIncludeTheTypeUnitsReferred) {
  // The one link between the two sections: the variable's type attribute and the type unit's
  // header both carry this number, and the reader matches them by it.
  constexpr uint64_t signature = 0x1122334455667788ull;
  sections s;
  s.abbrev = abbrevs(
      {{1,
        DW_TAG_compile_unit,
        true,
        {{DW_AT_name, DW_FORM_string}, {DW_AT_language, DW_FORM_data1}}},
       {2, DW_TAG_variable, false, {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref_sig8}}},
       {3, DW_TAG_type_unit, true, {{DW_AT_language, DW_FORM_data1}}},
       {4,
        DW_TAG_base_type,
        false,
        {{DW_AT_name, DW_FORM_string},
         {DW_AT_encoding, DW_FORM_data1},
         {DW_AT_byte_size, DW_FORM_data1}}}});
  s.info = unit(4, dw().uleb(1).str("a.c").u8(DW_LANG_C99).uleb(2).str("v").u64(signature).u8(0).v);
  // The type DIE follows the header (23 bytes) and the unit's own DIE.
  dw dies;
  // The unit's DIE takes 2 bytes, abbreviation number and language, so the base type starts at 23
  // + 2 = 25. That is the type offset written in the header below, and it must change if the
  // unit's DIE grows.
  dies.uleb(3).u8(DW_LANG_C99).uleb(4).str("tu_int").u8(DW_ATE_signed).u8(4).u8(0);
  dw types;
  // The length counts what follows the length field: version 2, abbreviation offset 4, address
  // size 1, signature 8, type offset 4, then 13 bytes of DIEs, 32 in all. The field's own 4 bytes
  // complete the 23-byte header.
  types.u32(2 + 4 + 1 + 8 + 4 + dies.size()).u16(4).u32(0).u8(4).u64(signature).u32(25);
  types.raw(dies.v);
  s.extra.push_back({".debug_types", types.v});
  dwarf2_per_objfile *state = load(s);
  // From here the test sets up by hand what reading an index would: the unit lists, the
  // using_index mark, an index object and the units' quick data. The index object is given just a
  // version, which is the one thing that varies.
  state->of->flags |= OBJF_QUICK_SYMS_READ;
  create_all_comp_units(state);
  ASSERT_TRUE(create_all_type_units(state));
  state->using_index = true;
  state->loaded_zek_index = std::make_unique<mapped_index>();
  state->loaded_zek_index->version = uint32_t(GetParam());
  // Comes after both unit lists have been made, because it is the units in those lists that
  // receive the data.
  give_units_quick_data(state);
  compunit_symtab *cust = nullptr;
  try {
    cust = dw2_instantiate_symtab(state->all_comp_units.at(0), false);
  } catch (const zek_exception &e) {
    FAIL() << e.what() << complaints();
  }
  ASSERT_NE(cust, nullptr);
  // Nothing here asks for the type unit directly; it must have been expanded as a result of
  // expanding the unit whose variable refers to it, whichever index version is in use.
  compunit_symtab *type_cust = unit_quick(&state->all_type_units.at(0)->per_cu)->compunit;
  ASSERT_NE(type_cust, nullptr) << "the type unit is expanded with the unit";
  std::vector<compunit_symtab *> includes;
  for (compunit_symtab **inc = cust->includes; inc && *inc; ++inc) includes.push_back(*inc);
  // The versions differ in the include list alone: with 7 the type unit is listed as an include,
  // with 8 the list is empty although the type unit has been expanded too.
  if (GetParam() <= 7)
    EXPECT_EQ(includes, std::vector<compunit_symtab *>{type_cust});
  else
    EXPECT_TRUE(includes.empty());
  EXPECT_EQ(complaints(), "");
}

// 7 and 8 are the two sides of the boundary, so a comparison that is off by one fails in one of
// them.
INSTANTIATE_TEST_SUITE_P(Versions, TypeUnitIncludeTest, ::testing::Values(7, 8),
                         [](const ::testing::TestParamInfo<int> &param) {
                           return "version_" + std::to_string(param.param);
                         });

}  // namespace

namespace {

// A program whose unit imports a partial unit of the supplementary file
// its .gnu_debugaltlink names, and names a variable and its type from
// there.

// The supplementary file: a partial unit with a base type whose name is in
// its own .debug_str, and the variable's name there too.
std::string supplementary_file_bytes(uint8_t id_seed, const std::vector<uint8_t> &zek_index = {},
                                     bool bad_abbreviation = false) {
  sections s;
  // An index is added as a section of its own and leaves the others as they are, so the offsets
  // used between the two files hold with or without it.
  if (!zek_index.empty()) s.extra.push_back({".zek_index", zek_index});
  s.abbrev = abbrevs(
      {{1,
        DW_TAG_partial_unit,
        true,
        {{DW_AT_language, DW_FORM_data1}, {DW_AT_stmt_list, DW_FORM_sec_offset}}},
       {2,
        DW_TAG_typedef,
        false,
        {{DW_AT_name, DW_FORM_strp}, {DW_AT_type, DW_FORM_ref4}, {DW_AT_decl_file, DW_FORM_data1}}},
       {3,
        DW_TAG_base_type,
        false,
        {{DW_AT_name, DW_FORM_string},
         {DW_AT_encoding, DW_FORM_data1},
         {DW_AT_byte_size, DW_FORM_data1}}}});
  // The typedef at 17 names the int at 27.
  dw d;
  // 11 bytes of header and 6 of this DIE put the typedef at 17; the typedef's own 10 bytes put the
  // int at 27. The linking program relies on 11 and 17, so a change here must be carried over
  // there.
  d.uleb(1).u8(DW_LANG_C99).u32(0);
  d.uleb(2).u32(1).u32(27).u8(1);
  // d holds no header, so the byte at unit offset 27 is d.v[27 - 11], index 16: the abbreviation
  // number of this DIE. The table goes up to 3, which makes 9 unknown.
  d.uleb(3).str("int").u8(DW_ATE_signed).u8(4).u8(0);
  // Hostile: the int's abbreviation number is one the table lacks.
  if (bad_abbreviation) d.v[27 - 11] = 9;
  s.info = unit(4, d.v);
  // The string offsets follow from the lengths with their terminators: the empty string at 0,
  // shared_int at 1, from_sup at 1 + 11 = 12. The last is not used in this file; the program takes
  // its variable's name from it.
  s.str = dw().str("").str("shared_int").str("from_sup").v;
  // Its line table names the header the typedef is declared in.
  s.line = one_file_line_table("shared.h");
  // The identifier is derived from the seed. The program's link must be made with the same seed
  // for this file to be accepted as the one it names.
  s.extra.push_back({".note.gnu.build-id", build_id_note(id_seed)});
  return program(s);
}

// The program naming LINK_NAME with the identifier of ID_SEED.
std::string linking_program(const char *link_name, uint8_t id_seed,
                            const std::vector<uint8_t> &zek_index = {}) {
  sections s;
  if (!zek_index.empty()) s.extra.push_back({".zek_index", zek_index});
  // The GNU alt forms hold offsets into the supplementary file's sections, not this program's: the
  // variable's name and type and the import's target lie there. The program has no .debug_str of
  // its own.
  s.abbrev = abbrevs({{1,
                       DW_TAG_compile_unit,
                       true,
                       {{DW_AT_name, DW_FORM_string}, {DW_AT_language, DW_FORM_data1}}},
                      {2, DW_TAG_imported_unit, false, {{DW_AT_import, DW_FORM_GNU_ref_alt}}},
                      {3,
                       DW_TAG_variable,
                       false,
                       {{DW_AT_name, DW_FORM_GNU_strp_alt},
                        {DW_AT_type, DW_FORM_GNU_ref_alt},
                        {DW_AT_external, DW_FORM_flag_present},
                        {DW_AT_location, DW_FORM_exprloc}}}});
  // The partial unit's DIE is at 11 in the supplementary file, its
  // typedef at 17; the variable's name at 12 of its strings.
  dw d;
  d.uleb(1).str("m.c").u8(DW_LANG_C99).uleb(2).u32(11);
  d.uleb(3).u32(12).u32(17).uleb(5).u8(DW_OP_addr).u32(0x40000010).u8(0);
  s.info = unit(4, d.v);
  s.extra.push_back({".gnu_debugaltlink", alt_debug_link(link_name, id_seed)});
  return program(s);
}

// Its units, strings and references are read lazily and with every unit
// at once.
class SupplementaryFileTest : public DwarfSymtabTest,
                              public ::testing::WithParamInterface<unsigned> {};

TEST_P(SupplementaryFileTest, UnitsStringsAndReferencesComeFromIt) {
  // Both files go into the same directory and the link holds a bare file name. The seeds agree, so
  // this is the case where the file is found and accepted.
  dir_.write("sup.debug", supplementary_file_bytes(0x40));
  path_ = dir_.write("prog", linking_program("sup.debug", 0x40));
  objfile *of = add_symbol_file_by_name(path_.c_str(), 0, nullptr, GetParam());
  ASSERT_NE(of, nullptr);
  block_symbol found = lookup_symbol_in_objfile(of, GLOBAL_BLOCK, "from_sup", VAR_DOMAIN);
  ASSERT_NE(found.sym, nullptr) << complaints();
  ASSERT_NE(found.sym->sym_type, nullptr);
  EXPECT_STREQ(TYPE_NAME(found.sym->sym_type), "shared_int");
  // The typedef has a name but leaves its size to the type behind it, so it is resolved to the
  // 4-byte int first. This also shows that the ref4 inside the supplementary unit was counted from
  // that unit.
  EXPECT_EQ(TYPE_LENGTH(check_typedef(found.sym->sym_type)), 4u);
  // The typedef's file comes from the supplementary file's line table.
  block_symbol shared = lookup_symbol_in_objfile(of, STATIC_BLOCK, "shared_int", VAR_DOMAIN);
  ASSERT_NE(shared.sym, nullptr);
  ASSERT_NE(shared.sym->sym_symtab, nullptr);
  EXPECT_STREQ(shared.sym->sym_symtab->filename, "shared.h");
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  // The two files' units share one list, the program's first and the supplementary file's after
  // it. The mark on each unit tells which file its offsets belong to.
  ASSERT_EQ(state->all_comp_units.size(), 2u);
  EXPECT_FALSE(state->all_comp_units[0]->in_supplementary);
  EXPECT_TRUE(state->all_comp_units[1]->in_supplementary);
  EXPECT_EQ(complaints(), "");
}

INSTANTIATE_TEST_SUITE_P(Loads, SupplementaryFileTest,
                         ::testing::Values(0u, unsigned{OBJF_EXPAND_AT_LOAD}),
                         [](const ::testing::TestParamInfo<unsigned> &param) {
                           return param.param == 0 ? std::string("lazy") : std::string("readnow");
                         });

// "save zek-index" writes the supplementary file's index beside the
// program's; with each index in its file, the units come from the indexes,
// the supplementary file's marked as its own, and give the same symbols.
TEST_F(DwarfExpandTest, SupplementaryFileIndexes) {
  dir_.write("sup.debug", supplementary_file_bytes(0x40));
  path_ = dir_.write("prog", linking_program("sup.debug", 0x40));
  objfile *of = add_symbol_file_by_name(path_.c_str(), 0, nullptr, 0);
  ASSERT_NE(of, nullptr);
  testsupport::scratch_dir out("zek-supplementary-index");
  try {
    // The first pass, without indexes, has partial symbols from which the indexes are written. The
    // names given here decide the names of the files that are read back below.
    write_index_files(dwarf_objfile_state(of), out.path().c_str(), "prog", "sup.debug",
                      index_file_kind::zek_index);
  } catch (const zek_exception &e) {
    FAIL() << e.what();
  }
  auto bytes_of = [](const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, which the two assertions below turn into
    // a failure.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  };
  std::vector<uint8_t> main_index = bytes_of(out.file("prog.zek-index"));
  std::vector<uint8_t> supp_index = bytes_of(out.file("sup.debug.zek-index"));
  ASSERT_FALSE(main_index.empty());
  ASSERT_FALSE(supp_index.empty());
  // The objfile is dropped before its files are rewritten under the same names. The new files have
  // the same DIEs and seed and differ by the added index sections.
  free_all_objfiles();
  dir_.write("sup.debug", supplementary_file_bytes(0x40, supp_index));
  path_ = dir_.write("prog", linking_program("sup.debug", 0x40, main_index));
  of = add_symbol_file_by_name(path_.c_str(), 0, nullptr, 0);
  ASSERT_NE(of, nullptr);
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  // Without this check the test could pass by reading the units in the ordinary way, since the
  // lookups below give the same symbols with or without an index.
  ASSERT_NE(state->loaded_zek_index, nullptr) << complaints();
  ASSERT_EQ(state->all_comp_units.size(), 2u);
  EXPECT_TRUE(state->all_comp_units[1]->in_supplementary);
  block_symbol found = lookup_symbol_in_objfile(of, GLOBAL_BLOCK, "from_sup", VAR_DOMAIN);
  ASSERT_NE(found.sym, nullptr) << complaints();
  EXPECT_STREQ(TYPE_NAME(found.sym->sym_type), "shared_int");
  EXPECT_EQ(complaints(), "");
}

// A supplementary unit the reader cannot read: the lookup fails with the
// unit's error, naming the supplementary file, and nothing crashes.
TEST_F(DwarfExpandTest, SupplementaryFileWithABadUnit) {
  // write returns the file's path, which is kept because the error must mention it. The empty
  // braces pass no index so that the last parameter can be set.
  std::string sup = dir_.write("sup.debug", supplementary_file_bytes(0x40, {}, true));
  path_ = dir_.write("prog", linking_program("sup.debug", 0x40));
  objfile *of = add_symbol_file_by_name(path_.c_str(), 0, nullptr, 0);
  ASSERT_NE(of, nullptr);
  std::string error =
      error_of([&] { (void)lookup_symbol_in_objfile(of, GLOBAL_BLOCK, "from_sup", VAR_DOMAIN); });
  // The message may arrive as an exception or as reported text; joining both lets the test ask
  // what was said without fixing the way it was said.
  std::string said = complaints() + error;
  // Leaves out the first letter so that the word matches whether capitalised or not. 9 is the
  // number patched into the supplementary unit.
  EXPECT_NE(said.find("bbrev number 9"), std::string::npos) << said;
  EXPECT_NE(said.find(sup), std::string::npos) << said;
}

// A link naming no file there is, one with another identifier, or a pipe
// (never opened, so never waited on): the units are not read, with the
// reason, and the objfile stays.
TEST_F(DwarfExpandTest, SupplementaryFileThatIsNotThere) {
  dir_.write("sup.debug", supplementary_file_bytes(0x40));
  // Opening a pipe for reading waits until something opens it for writing, and nothing here does,
  // so a reader that opened it would hang the test.
  ASSERT_EQ(::mkfifo(dir_.file("pipe.debug").c_str(), 0600), 0);
  // The file on disk is made with seed 0x40. The first two rows fail by the file named; the third
  // names the right file but asks for seed 0x41, so it is found and then turned down with an
  // additional message.
  const struct {
    const char *what;
    const char *link;
    uint8_t id_seed;
    const char *said;
  } cases[] = {
      {"missing", "gone.debug", 0x40, "could not find '.gnu_debugaltlink' file for <m>\n"},
      {"a pipe", "pipe.debug", 0x40, "could not find '.gnu_debugaltlink' file for <m>\n"},
      {"another identifier", "sup.debug", 0x41,
       "has a different build-id, file skipped\ncould not find '.gnu_debugaltlink' file for "
       "<m>\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    free_all_objfiles();
    err_.clear();
    path_ = dir_.write("prog", linking_program(c.link, c.id_seed));
    objfile *of = add_symbol_file_by_name(path_.c_str(), 0, nullptr, 0);
    ASSERT_NE(of, nullptr);
    // With the supplementary file absent the variable's name cannot be read, so the lookup gives
    // null. It must do so without an exception, which would end the test.
    EXPECT_EQ(lookup_symbol_in_objfile(of, GLOBAL_BLOCK, "from_sup", VAR_DOMAIN).sym, nullptr);
    std::string said = complaints();
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
  }
}

}  // namespace

// Damaged constants and base types are complaints: an enumerator whose
// string constant cannot be read (an empty inline string, an empty string
// of .debug_str) is optimized out, and a complex type whose size does not
// halve into whole bytes is an error type, read eagerly or through a
// variable's type.
TEST_F(DwarfExpandTest, DamagedConstantsAndComplexSizes) {
  // The three enumerator abbreviations differ in the form of the constant alone: a byte, an inline
  // string and an offset into .debug_str.
  const std::vector<decl> ab = {
      {1,
       DW_TAG_compile_unit,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_language, DW_FORM_data2}}},
      {2,
       DW_TAG_enumeration_type,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_byte_size, DW_FORM_data1}}},
      {3,
       DW_TAG_enumerator,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_const_value, DW_FORM_data1}}},
      {4,
       DW_TAG_enumerator,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_const_value, DW_FORM_string}}},
      {5,
       DW_TAG_enumerator,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_const_value, DW_FORM_strp}}},
      {6,
       DW_TAG_base_type,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_encoding, DW_FORM_data1},
        {DW_AT_byte_size, DW_FORM_data1}}},
      {7,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_location, DW_FORM_exprloc}}},
  };
  constexpr size_t header = 11;
  dw d;
  d.uleb(1).str("k.c").u16(DW_LANG_C99);
  d.uleb(2).str("e").u8(1);
  d.uleb(3).str("GOOD").u8(1);
  // The constant is an inline string of just a terminator. The next DIE gives offset 0 of a
  // .debug_str that holds a single zero byte, so both constants are empty strings reached in
  // different ways.
  d.uleb(4).str("EMPTY").str("");
  d.uleb(5).str("FROM_STR").u32(0);
  d.u8(0);
  std::map<int, uint32_t> complex_at;
  for (int size : {1, 3, 8}) {
    // The offsets are kept by size because the variables refer to these types and the complaints
    // name them: the DIEs are 8 bytes each and start at 52, 60 and 68.
    complex_at[size] = uint32_t(header + d.size());
    d.uleb(6).str("cplx").u8(DW_ATE_complex_float).u8(uint8_t(size));
  }
  for (int size : {1, 3, 8})
    d.uleb(7)
        .str(("v" + std::to_string(size)).c_str())
        .u32(complex_at[size])
        .uleb(5)
        .u8(DW_OP_addr)
        .u32(0x40001000 + uint32_t(size));
  d.u8(0);
  sections s;
  s.abbrev = abbrevs(ab);
  s.info = unit(4, d.v);
  s.str = {0};
  objfile *of = expand_first(s);
  symbol *good = lookup_symbol_in_objfile_symtabs(of, STATIC_BLOCK, "GOOD", VAR_DOMAIN).sym;
  ASSERT_NE(good, nullptr) << complaints();
  EXPECT_EQ(good->aclass(), LOC_CONST);
  EXPECT_EQ(good->value.ivalue, 1);
  for (const char *name : {"EMPTY", "FROM_STR"}) {
    symbol *sym = lookup_symbol_in_objfile_symtabs(of, STATIC_BLOCK, name, VAR_DOMAIN).sym;
    ASSERT_NE(sym, nullptr) << name;
    EXPECT_EQ(sym->aclass(), LOC_OPTIMIZED_OUT) << name;
  }
  for (int size : {1, 3, 8}) {
    std::string name = "v" + std::to_string(size);
    symbol *v = lookup_symbol_in_objfile_symtabs(of, STATIC_BLOCK, name.c_str(), VAR_DOMAIN).sym;
    ASSERT_NE(v, nullptr) << name;
    ASSERT_NE(v->sym_type, nullptr) << name;
    // A complex number is two halves of equal size: 8 bytes make two of 4, while 1 and 3 do not
    // divide. The variable keeps a non-null type in each case, an error type for the odd sizes.
    EXPECT_EQ(TYPE_CODE(v->sym_type), size == 8 ? TYPE_CODE_COMPLEX : TYPE_CODE_ERROR) << name;
  }
  // Builds the full message for one size, with the DIE's offset in hex: 52 is printed as 0x34 for
  // size 1. Each bad type is expected to complain once, although it is reached both as a DIE of
  // the unit and through its variable.
  auto odd = [&](int size) {
    return "During symbol reading: complex base type 'cplx' at " +
           std::string(prefixed_hex_string(complex_at[size])) + " has a size of " +
           std::to_string(size) + " bytes, not two whole halves [in module <m>]\n";
  };
  // The enumeration's own values first, then the enumerators' symbols.
  EXPECT_EQ(complaints(),
            "During symbol reading: Attribute value is not a constant (DW_FORM_string)\n"
            "During symbol reading: Attribute value is not a constant (DW_FORM_strp)\n"
            "During symbol reading: const value string for 'EMPTY' cannot be read, form "
            "'DW_FORM_string'\n"
            "During symbol reading: const value string for 'FROM_STR' cannot be read, form "
            "'DW_FORM_strp'\n" +
                odd(1) + odd(3));
}
