// Partial symbols from hand-made DIEs: the names, classes, lists and
// addresses each kind of DIE gives, one psymtab per unit with its text
// range and address map, C++ scopes, and hostile units that are dropped
// with their message while the other units keep their psymtabs.
#include <span>
#include <string>
#include <vector>

#include "zek/dwarf/psymbols.h"
#include "zek/dwarf/psymbols_deferred.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/tests/dwarf_test_env.h"
#include "zek/symtab/symtab_lookup.h"

namespace {

using namespace dwarftest;

// Abbreviation numbers of the tables below.
enum : unsigned {
  A_CU = 1,          // compile unit: name, comp_dir, language, low_pc, high_pc; children
  A_CU_BARE,         // compile unit: name, language; children
  A_FUNC,            // subprogram: name, external, low_pc, high_pc
  A_STATIC_FUNC,     // subprogram: name, low_pc, high_pc
  A_VAR_LOC,         // variable: name, external, location
  A_VAR_TYPE,        // variable: name, external, type
  A_VAR_STATIC,      // variable: name, type (no location)
  A_BASE,            // base type: name, byte_size
  A_ENUM,            // enumeration: name, byte_size; children
  A_ENUMERATOR,      // enumerator: name, const_value
  A_STRUCT_DECL,     // structure: name, declaration
  A_TYPEDEF,         // typedef: name, type
  A_NAMESPACE,       // namespace: name; children
  A_NAMESPACE_ANON,  // namespace; children
  A_FUNC_SIBLING,    // subprogram: name, external, low_pc, high_pc, sibling; children
  A_VAR_STRP,        // variable: name (strp), external, type
  A_DECL_LINK,       // variable: declaration link (ref4), external, declaration
  A_CU_LINKED,       // compile unit: name, language, declaration link (ref_addr); children
  A_STRUCT_LINKAGE,  // structure: linkage name, byte_size
  A_PARTIAL,         // partial unit; children
  A_IMPORT,          // imported unit: import (ref_addr)
  A_CU_RANGES,       // compile unit: name, language, low_pc (base), ranges (sec_offset); children
  A_FUNC_MAIN,       // subprogram: name, external, low_pc, high_pc, main_subprogram
  A_STRUCT_SCOPE,    // structure: name, byte_size; children
  A_METHOD_DECL,     // subprogram: name, declaration
  A_FUNC_OF_DECL,    // subprogram: the declaration it defines (ref4), low_pc, high_pc
};

std::vector<uint8_t> table() {
  return abbrevs({
      {A_CU,
       DW_TAG_compile_unit,
       true,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_comp_dir, DW_FORM_string},
        {DW_AT_language, DW_FORM_data1},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4}}},
      {A_CU_BARE,
       DW_TAG_compile_unit,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_language, DW_FORM_data1}}},
      {A_FUNC,
       DW_TAG_subprogram,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_external, DW_FORM_flag_present},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4}}},
      {A_STATIC_FUNC,
       DW_TAG_subprogram,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4}}},
      {A_VAR_LOC,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_external, DW_FORM_flag_present},
        {DW_AT_location, DW_FORM_exprloc}}},
      {A_VAR_TYPE,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_external, DW_FORM_flag_present},
        {DW_AT_type, DW_FORM_ref4}}},
      {A_VAR_STATIC,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref4}}},
      {A_BASE,
       DW_TAG_base_type,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_byte_size, DW_FORM_data1}}},
      {A_ENUM,
       DW_TAG_enumeration_type,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_byte_size, DW_FORM_data1}}},
      {A_ENUMERATOR,
       DW_TAG_enumerator,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_const_value, DW_FORM_data1}}},
      {A_STRUCT_DECL,
       DW_TAG_structure_type,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_declaration, DW_FORM_flag_present}}},
      {A_TYPEDEF,
       DW_TAG_typedef,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref4}}},
      {A_NAMESPACE, DW_TAG_namespace, true, {{DW_AT_name, DW_FORM_string}}},
      {A_NAMESPACE_ANON, DW_TAG_namespace, true, {}},
      {A_FUNC_SIBLING,
       DW_TAG_subprogram,
       true,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_external, DW_FORM_flag_present},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4},
        {DW_AT_sibling, DW_FORM_ref4}}},
      {A_VAR_STRP,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_strp},
        {DW_AT_external, DW_FORM_flag_present},
        {DW_AT_type, DW_FORM_ref4}}},
      {A_DECL_LINK,
       DW_TAG_variable,
       false,
       {{DW_AT_specification, DW_FORM_ref4},
        {DW_AT_external, DW_FORM_flag_present},
        {DW_AT_declaration, DW_FORM_flag_present}}},
      {A_STRUCT_LINKAGE,
       DW_TAG_structure_type,
       false,
       {{DW_AT_linkage_name, DW_FORM_string}, {DW_AT_byte_size, DW_FORM_data1}}},
      {A_PARTIAL, DW_TAG_partial_unit, true, {}},
      {A_IMPORT, DW_TAG_imported_unit, false, {{DW_AT_import, DW_FORM_ref_addr}}},
      {A_CU_RANGES,
       DW_TAG_compile_unit,
       true,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_language, DW_FORM_data1},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_ranges, DW_FORM_sec_offset}}},
      {A_CU_LINKED,
       DW_TAG_compile_unit,
       true,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_language, DW_FORM_data1},
        {DW_AT_specification, DW_FORM_ref_addr}}},
      {A_FUNC_MAIN,
       DW_TAG_subprogram,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_external, DW_FORM_flag_present},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4},
        {DW_AT_main_subprogram, DW_FORM_flag_present}}},
      {A_STRUCT_SCOPE,
       DW_TAG_structure_type,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_byte_size, DW_FORM_data1}}},
      {A_METHOD_DECL,
       DW_TAG_subprogram,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_declaration, DW_FORM_flag_present}}},
      {A_FUNC_OF_DECL,
       DW_TAG_subprogram,
       false,
       {{DW_AT_specification, DW_FORM_ref4},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4}}},
  });
}

constexpr unsigned header_size = 11;  // a version 4 unit header

// The DIE bytes of one unit, with offsets relative to the unit for refs.
struct dies : dw {
  uint32_t here() const { return uint32_t(header_size + size()); }
};

void cu_die(dies &d, const char *name, unsigned lang, uint32_t low, uint32_t length) {
  d.uleb(A_CU).str(name).str("/src").u8(lang).u32(low).u32(length);
}

std::string listing(objfile *of, partial_symtab *pst) {
  psymtab_storage &s = objfile_psymtabs(of);
  std::string out;
  auto add = [&](bool global) {
    const auto &list = global ? s.global_psymbol_list : s.static_psymbol_list;
    int start = global ? pst->global_start : pst->static_start;
    int count = global ? pst->global_count : pst->static_count;
    for (int i = start; i < start + count; ++i) {
      const partial_symbol *p = list[size_t(i)];
      char line[200];
      std::snprintf(line, sizeof line, "%c %s d%d c%d 0x%llx\n", global ? 'G' : 'S',
                    p->linkage_name, p->domain, p->aclass, (unsigned long long)p->raw_address);
      out += line;
    }
  };
  add(true);
  add(false);
  return out;
}

class DwarfPsymbolsTest : public DwarfTest {
 protected:
  // Loads the units and builds their psymtabs; the objfile.
  objfile *build(const std::vector<std::vector<uint8_t>> &units,
                 const std::vector<uint8_t> &str = {}, const std::vector<uint8_t> &ranges = {}) {
    sections s;
    for (const auto &u : units) s.info.insert(s.info.end(), u.begin(), u.end());
    s.abbrev = table();
    s.str = str;
    s.ranges = ranges;
    dwarf2_per_objfile *state = load(s);
    objfile *of = state->of;
    ensure_partial_symbols(of, false);
    return of;
  }
  // The psymtabs in unit order (the list is newest first).
  std::vector<partial_symtab *> psymtabs(objfile *of) {
    std::vector<partial_symtab *> all;
    for (partial_symtab *p = objfile_psymtabs(of).psymtabs; p; p = p->next)
      all.insert(all.begin(), p);
    return all;
  }
};

// Every kind of DIE of a C unit: the list, domain, class and address it
// gets, and the kinds that give no symbol at all.
// A lookup's name and the DIE names it can match share a key: the last
// component of a qualified name, before its template arguments or
// parameters, blanks not counted; names of several words (and the words of
// built-in types, which C++ spells several ways) share one key.
TEST(PsymbolNameKey, MatchingNamesShareAKey) {
  const std::vector<std::vector<std::string_view>> groups = {
      {"f7_3", "ns::f7_3", "::f7_3", "f7_3(int)", "f7_3<int>", "a<b::c>::f7_3", "f7_3 ",
       "(anonymous namespace)::f7_3", "S<int>::f7_3(long, char)", "f7_3[abi:cxx11]"},
      {"unsigned int", "unsigned", "long unsigned int", "int", "char", "signed char"},
      {"~S", "S::~S"},
      {"(anonymous namespace)", "<lambda>", "(anonymous struct)"},
  };
  for (const auto &group : groups)
    for (std::string_view name : group) {
      EXPECT_NE(dwarf_psymbol_name_key(name), 0u) << name;
      EXPECT_EQ(dwarf_psymbol_name_key(name), dwarf_psymbol_name_key(group.front())) << name;
    }
  const std::string_view apart[] = {"f7_3", "f7_30", "F7_3", "f7", "g", "S", "shared_point"};
  for (std::string_view a : apart)
    for (std::string_view b : apart)
      if (a != b) EXPECT_NE(dwarf_psymbol_name_key(a), dwarf_psymbol_name_key(b)) << a << " " << b;
}

TEST(PsymbolNameKey, NamesOfAnyKey) {
  for (std::string_view name :
       {"", "operator+", "S::operator<", "operator new", "my_operator_count", "f<int", "f>", "g)"})
    EXPECT_EQ(dwarf_psymbol_name_key(name), 0u) << name;
}

// A name read from a string section gets its key in the same pass that
// finds its end: the key of the name as a whole, whatever follows the NUL;
// a string with no NUL before the section's end is refused.
TEST(PsymbolNameKey, KeyOfAStringInPlace) {
  for (std::string_view name :
       {"f7_3", "int", "unsigned", "_Complex", "table1234_9", "my_operator_count", "S::f7_3",
        "f7_3(int)", "unsigned int", "operator+", "", "x$y", "\xc3\xa9t\xc3\xa9"}) {
    std::string bytes(name);
    bytes += '\0';
    bytes += "tail";
    std::string_view got;
    uint64_t key = 7;
    auto span = std::span(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    ASSERT_TRUE(names_string_key(span, &got, &key)) << name;
    EXPECT_EQ(got, name);
    if (!name.empty()) EXPECT_EQ(key, dwarf_psymbol_name_key(name)) << name;
    std::string_view untouched;
    EXPECT_FALSE(names_string_key(span.first(name.size()), &untouched, &key)) << name;
  }
}

TEST_F(DwarfPsymbolsTest, CUnitSymbols) {
  dies d;
  cu_die(d, "a.c", DW_LANG_C99, 0x40000000, 0x30);
  uint32_t int_at = d.here();
  d.uleb(A_BASE).str("int").u8(4);
  d.uleb(A_FUNC).str("f").u32(0x40000000).u32(0x10);
  d.uleb(A_STATIC_FUNC).str("s").u32(0x40000010).u32(0x10);
  d.uleb(A_VAR_LOC).str("gv").uleb(5).u8(DW_OP_addr).u32(0x40000020);
  d.uleb(A_VAR_TYPE).str("ext_decl").u32(int_at);
  d.uleb(A_VAR_STATIC).str("no_location").u32(int_at);
  d.uleb(A_ENUM).str("E").u8(4);
  d.uleb(A_ENUMERATOR).str("A").u8(0);
  d.u8(0);
  d.uleb(A_STRUCT_DECL).str("declared_only");
  d.uleb(A_TYPEDEF).str("T").u32(int_at);
  d.u8(0);
  objfile *of = build({unit(4, d.v)});
  auto all = psymtabs(of);
  ASSERT_EQ(all.size(), 1u) << complaints();
  partial_symtab *pst = all[0];
  EXPECT_STREQ(pst->filename, "a.c");
  EXPECT_STREQ(pst->dirname, "/src");
  EXPECT_EQ(pst->raw_text_low, 0x40000000u);
  EXPECT_EQ(pst->raw_text_high, 0x40000030u);
  EXPECT_TRUE(pst->psymtabs_addrmap_supported);
  // Globals sorted by name; statics in reader order: the simple types and
  // enumerators entered while loading come before the scanned DIEs.
  EXPECT_EQ(listing(of, pst),
            "G ext_decl d1 c2 0x0\n"
            "G f d1 c10 0x40000000\n"
            "G gv d1 c2 0x40000020\n"
            "S int d1 c8 0x0\n"
            "S A d1 c1 0x0\n"
            "S T d1 c8 0x0\n"
            "S s d1 c10 0x40000010\n"
            "S E d2 c8 0x0\n");
  EXPECT_EQ(psymtab_at_pc(of, 0x40000008, nullptr, {}), pst);
  EXPECT_EQ(psymtab_at_pc(of, 0x40000030, nullptr, {}), nullptr);
  EXPECT_EQ(complaints(), "");
}

// The function a unit marks as the main program names the objfile's
// main, among the symbols entered before and after it.
TEST_F(DwarfPsymbolsTest, MainSubprogramNamesMain) {
  dies d;
  cu_die(d, "m.f90", DW_LANG_Fortran90, 0x40000000, 0x30);
  d.uleb(A_FUNC).str("before").u32(0x40000000).u32(0x10);
  d.uleb(A_FUNC_MAIN).str("prog").u32(0x40000010).u32(0x10);
  d.uleb(A_FUNC).str("after").u32(0x40000020).u32(0x10);
  d.u8(0);
  objfile *of = build({unit(4, d.v)});
  auto all = psymtabs(of);
  ASSERT_EQ(all.size(), 1u) << complaints();
  EXPECT_STREQ(of->shared_data->main_name, "prog");
  EXPECT_EQ(of->shared_data->main_language, language_fortran);
  EXPECT_EQ(listing(of, all[0]),
            "G after d1 c10 0x40000020\n"
            "G before d1 c10 0x40000000\n"
            "G prog d1 c10 0x40000010\n");
  EXPECT_EQ(complaints(), "");
}

// One psymtab per unit; a unit without a pc range of its own takes the
// range its functions cover, and the address map sends each function's
// addresses to its own unit.
TEST_F(DwarfPsymbolsTest, PsymtabPerUnit) {
  dies a;
  cu_die(a, "a.c", DW_LANG_C99, 0x40000000, 0x10);
  a.uleb(A_FUNC).str("fa").u32(0x40000000).u32(0x10);
  a.u8(0);
  dies b;
  b.uleb(A_CU_BARE).str("b.c").u8(DW_LANG_C99);
  b.uleb(A_FUNC).str("fb1").u32(0x40000020).u32(0x8);
  b.uleb(A_FUNC).str("fb2").u32(0x40000010).u32(0x8);
  b.u8(0);
  objfile *of = build({unit(4, a.v), unit(4, b.v)});
  auto all = psymtabs(of);
  ASSERT_EQ(all.size(), 2u) << complaints();
  EXPECT_STREQ(all[1]->filename, "b.c");
  EXPECT_EQ(all[1]->raw_text_low, 0x40000010u);
  EXPECT_EQ(all[1]->raw_text_high, 0x40000028u);
  EXPECT_EQ(psymtab_at_pc(of, 0x40000004, nullptr, {}), all[0]);
  EXPECT_EQ(psymtab_at_pc(of, 0x40000014, nullptr, {}), all[1]);
  EXPECT_EQ(psymtab_at_pc(of, 0x40000024, nullptr, {}), all[1]);
  // Between fb2 and fb1 no function lies: the map has no unit there.
  EXPECT_EQ(psymtab_at_pc(of, 0x4000001c, nullptr, {}), nullptr);
}

// A unit described by a range list is in the address map by each of its
// ranges, so that the unit between them keeps its own addresses; a list
// outside the section draws a complaint and gives its unit no addresses.
TEST_F(DwarfPsymbolsTest, RangeListUnitMapsEachRange) {
  dw ranges;
  ranges.u32(0x40000000).u32(0x40000010).u32(0x40000020).u32(0x40000030).u32(0).u32(0);
  dies a;
  a.uleb(A_CU_RANGES).str("a.c").u8(DW_LANG_C99).u32(0).u32(0);
  a.uleb(A_FUNC).str("fa1").u32(0x40000000).u32(0x10);
  a.uleb(A_FUNC).str("fa2").u32(0x40000020).u32(0x10);
  a.u8(0);
  dies b;
  cu_die(b, "b.c", DW_LANG_C99, 0x40000010, 0x10);
  b.uleb(A_FUNC).str("fb").u32(0x40000010).u32(0x10);
  b.u8(0);
  dies c;
  c.uleb(A_CU_RANGES).str("c.c").u8(DW_LANG_C99).u32(0).u32(0x1000);
  c.uleb(A_FUNC).str("fc").u32(0x40000034).u32(0x4);
  c.u8(0);
  objfile *of = build({unit(4, a.v), unit(4, b.v), unit(4, c.v)}, {}, ranges.v);
  auto all = psymtabs(of);
  ASSERT_EQ(all.size(), 3u) << complaints();
  EXPECT_EQ(all[0]->raw_text_low, 0x40000000u);
  EXPECT_EQ(all[0]->raw_text_high, 0x40000030u);
  for (auto [pc, want] : {std::pair{0x40000004u, all[0]},
                          {0x4000000fu, all[0]},
                          {0x40000010u, all[1]},
                          {0x4000001cu, all[1]},
                          {0x40000020u, all[0]},
                          {0x4000002cu, all[0]},
                          {0x40000030u, nullptr}}) {
    SCOPED_TRACE(pc);
    EXPECT_EQ(psymtab_at_pc(of, pc, nullptr, {}), want);
  }
  // c.c's list is outside the section: no map entry comes from it; its
  // function still gives it its bounds.
  EXPECT_EQ(complaints(),
            "During symbol reading: Offset 4096 out of bounds for DW_AT_ranges attribute\n");
  EXPECT_EQ(all[2]->raw_text_low, 0x40000034u);
}

// C++ names: an anonymous namespace qualifies, a namespace named "::"
// does not, a file-level enumerator is global and not qualified by its
// enumeration, and a nameless structure is named after the base of its
// demangled linkage name.
TEST_F(DwarfPsymbolsTest, CplusScopes) {
  dies d;
  cu_die(d, "a.cc", DW_LANG_C_plus_plus, 0x40000000, 0x10);
  uint32_t int_at = d.here();
  d.uleb(A_BASE).str("int").u8(4);
  d.uleb(A_NAMESPACE_ANON);
  d.uleb(A_VAR_TYPE).str("x").u32(int_at);
  d.u8(0);
  d.uleb(A_NAMESPACE).str("::");
  d.uleb(A_VAR_TYPE).str("y").u32(int_at);
  d.u8(0);
  d.uleb(A_NAMESPACE).str("outer");
  d.uleb(A_NAMESPACE).str("inner");
  d.uleb(A_FUNC).str("g").u32(0x40000000).u32(0x10);
  d.u8(0);
  d.u8(0);
  d.uleb(A_ENUM).str("E").u8(4);
  d.uleb(A_ENUMERATOR).str("A").u8(0);
  d.u8(0);
  d.uleb(A_STRUCT_LINKAGE).str("N5outer6hiddenE").u8(4);
  d.u8(0);
  objfile *of = build({unit(4, d.v)});
  auto all = psymtabs(of);
  ASSERT_EQ(all.size(), 1u) << complaints();
  std::string text = listing(of, all[0]);
  for (const char *want :
       {"G (anonymous namespace) d1 c8 0x0\n", "G (anonymous namespace)::x d1 c2 0x0\n",
        "G y d1 c2 0x0\n", "G outer::inner::g d1 c10 0x40000000\n", "G A d1 c1 0x0\n",
        "G E d2 c8 0x0\n", "G outer::inner d1 c8 0x0\n", "G hidden d2 c8 0x0\n"})
    EXPECT_NE(text.find(want), std::string::npos) << want << "in\n" << text;
  EXPECT_EQ(text.find("::y"), std::string::npos) << text;
  EXPECT_EQ(text.find("E::A"), std::string::npos) << text;
}

// An Objective-C method defined against its declaration in its class is
// named as it stands: "-[Crate load]" already names the class.
TEST_F(DwarfPsymbolsTest, ObjcMethodsOfTheirClass) {
  dies d;
  cu_die(d, "crate.m", DW_LANG_ObjC, 0x40000000, 0x20);
  d.uleb(A_STRUCT_SCOPE).str("Crate").u8(8);
  const uint32_t load = d.here();
  d.uleb(A_METHOD_DECL).str("-[Crate load]");
  const uint32_t capacity = d.here();
  d.uleb(A_METHOD_DECL).str("+[Crate capacity]");
  d.u8(0);
  d.uleb(A_FUNC_OF_DECL).u32(load).u32(0x40000000).u32(0x10);
  d.uleb(A_FUNC_OF_DECL).u32(capacity).u32(0x40000010).u32(0x10);
  d.u8(0);
  objfile *of = build({unit(4, d.v)});
  auto all = psymtabs(of);
  ASSERT_EQ(all.size(), 1u) << complaints();
  std::string text = listing(of, all[0]);
  for (const char *want :
       {"S -[Crate load] d1 c10 0x40000000\n", "S +[Crate capacity] d1 c10 0x40000010\n"})
    EXPECT_NE(text.find(want), std::string::npos) << want << "in\n" << text;
  EXPECT_EQ(text.find("Crate::"), std::string::npos) << text;
}

// Unit DIEs that name each other as their declarations: each unit is
// read on its own, without loading the other from inside its read.
TEST_F(DwarfPsymbolsTest, UnitDiesLinkedAcrossUnits) {
  dies a;
  a.uleb(A_CU_LINKED).str("a.c").u8(DW_LANG_C99);
  size_t link_at = a.size();
  a.u32(0);
  a.uleb(A_FUNC).str("fa").u32(0x40000000).u32(0x10);
  a.u8(0);
  std::vector<uint8_t> first = unit(4, a.v);
  dies b;
  b.uleb(A_CU_LINKED).str("b.c").u8(DW_LANG_C99).u32(header_size);
  b.uleb(A_FUNC).str("fb").u32(0x40000010).u32(0x10);
  b.u8(0);
  // The first unit's link goes to the second unit's DIE.
  uint32_t second_die = uint32_t(first.size() + header_size);
  for (int i = 0; i < 4; ++i)
    first[header_size + link_at + i] = uint8_t(second_die >> (24 - 8 * i));
  objfile *of = build({first, unit(4, b.v)});
  auto all = psymtabs(of);
  ASSERT_EQ(all.size(), 2u) << complaints();
  EXPECT_STREQ(all[0]->filename, "a.c");
  EXPECT_STREQ(all[1]->filename, "b.c");
  for (partial_symtab *pst : all) ASSERT_NO_THROW(psymtab_to_symtab(of, pst)) << complaints();
}

// A unit whose first DIE is no unit DIE has a psymtab, but expands to no
// compunit, with a complaint rather than a crash.
TEST_F(DwarfPsymbolsTest, UnitWithoutUnitDie) {
  dies d;
  d.uleb(A_VAR_LOC).str("v").uleb(5).u8(DW_OP_addr).u32(0x40000020);
  objfile *of = build({unit(4, d.v)});
  auto all = psymtabs(of);
  ASSERT_EQ(all.size(), 1u) << complaints();
  EXPECT_EQ(psymtab_to_symtab(of, all[0]), nullptr);
  EXPECT_NE(complaints().find("unit at 0x0 does not begin with a unit DIE but with "
                              "DW_TAG_variable [in module <m>]"),
            std::string::npos)
      << complaints();
}

// A long chain of partial units, each importing the next: every unit in
// the chain gets its psymtab, shared with the unit importing it, and the
// chain costs no native stack.
TEST_F(DwarfPsymbolsTest, ImportChain) {
  constexpr unsigned chain = 20000;
  constexpr uint32_t partial_size = header_size + 1 + 1 + 4 + 1;  // the unit below
  dies top;
  cu_die(top, "top.c", DW_LANG_C99, 0x40000000, 0x10);
  top.uleb(A_IMPORT);
  size_t import_at = top.size();
  top.u32(0);
  top.uleb(A_FUNC).str("f").u32(0x40000000).u32(0x10);
  top.u8(0);
  std::vector<uint8_t> first = unit(4, top.v);
  uint32_t next = uint32_t(first.size() + header_size);
  for (int i = 0; i < 4; ++i) first[header_size + import_at + i] = uint8_t(next >> (24 - 8 * i));
  std::vector<std::vector<uint8_t>> units{first};
  for (unsigned i = 0; i < chain; ++i) {
    dies p;
    p.uleb(A_PARTIAL);
    // The last one imports itself, which is ignored.
    uint32_t here = uint32_t(first.size() + i * partial_size);
    p.uleb(A_IMPORT).u32(i + 1 < chain ? here + partial_size + header_size : here + header_size);
    p.u8(0);
    units.push_back(unit(4, p.v));
    ASSERT_EQ(units.back().size(), partial_size);
  }
  objfile *of = build(units);
  auto all = psymtabs(of);
  ASSERT_EQ(all.size(), chain + 1) << complaints();
  partial_symtab *top_pst = nullptr;
  for (partial_symtab *p : all)
    if (std::string(p->filename) == "top.c") top_pst = p;
  ASSERT_NE(top_pst, nullptr);
  ASSERT_EQ(top_pst->dependency_count, 1);
  EXPECT_EQ(top_pst->dependencies[0]->user, top_pst);
  size_t shared = 0;
  for (partial_symtab *p : all) shared += p->user != nullptr;
  EXPECT_EQ(shared, size_t(chain));
}

// Hostile units: each is dropped with its message or read past its fault
// with a complaint; a good unit before it keeps its psymtab every time.
struct hostile_case {
  const char *name;
  // Appends the hostile unit's DIEs after its unit DIE.
  void (*dies_of)(dies &d);
  bool unit_kept;
  const char *symbol;  // one the kept unit still has, or null
  const char *message;
};

void cut_tree(dies &d) {
  d.uleb(A_FUNC).str("lost").u32(0x40000020).u32(0x4);
  // No end of the children: the section ends inside the tree.
}
void backward_sibling(dies &d) {
  uint32_t self = d.here();
  d.uleb(A_FUNC_SIBLING).str("kept").u32(0x40000020).u32(0x4).u32(self);
  d.u8(0);
  d.u8(0);
}
void string_outside(dies &d) {
  d.uleb(A_VAR_STRP).u32(0x1000).u32(0);
  d.u8(0);
}
void unknown_abbreviation(dies &d) { d.uleb(99).u8(0); }
void declaration_cycle(dies &d) {
  uint32_t first = d.here();
  // Each nameless DIE names the other as its declaration.
  d.uleb(A_DECL_LINK).u32(first + 5);
  d.uleb(A_DECL_LINK).u32(first);
  d.uleb(A_FUNC).str("kept").u32(0x40000020).u32(0x4);
  d.u8(0);
}
void inverted_range(dies &d) {
  d.uleb(A_STATIC_FUNC).str("kept").u32(0x40000020).u32(0);
  d.u8(0);
}

class HostileUnit : public DwarfPsymbolsTest, public ::testing::WithParamInterface<hostile_case> {};

TEST_P(HostileUnit, DroppedOrRead) {
  const hostile_case &c = GetParam();
  dies good;
  cu_die(good, "good.c", DW_LANG_C99, 0x40000000, 0x10);
  good.uleb(A_FUNC).str("fine").u32(0x40000000).u32(0x10);
  good.u8(0);
  dies bad;
  bad.uleb(A_CU_BARE).str("bad.c").u8(DW_LANG_C99);
  c.dies_of(bad);
  objfile *of = nullptr;
  ASSERT_NO_THROW(of = build({unit(4, good.v), unit(4, bad.v)}, {'s', 0}));
  auto all = psymtabs(of);
  ASSERT_GE(all.size(), 1u);
  EXPECT_STREQ(all[0]->filename, "good.c");
  EXPECT_NE(listing(of, all[0]).find("G fine "), std::string::npos);
  EXPECT_EQ(all.size(), c.unit_kept ? 2u : 1u) << complaints();
  if (c.unit_kept && c.symbol) {
    EXPECT_NE(listing(of, all[1]).find(c.symbol), std::string::npos) << listing(of, all[1]);
  }
  EXPECT_NE(complaints().find(c.message), std::string::npos) << complaints();
}

const hostile_case hostile_cases[] = {
    {"CutTree", cut_tree, false, nullptr,
     "debug info runs off end of .debug_info section [in module <m>]"},
    {"BackwardSibling", backward_sibling, true, "G kept ", "DW_AT_sibling points backwards"},
    {"NameOutsideStrings", string_outside, false, nullptr,
     "DW_FORM_strp pointing outside of .debug_str section [in module <m>]"},
    {"UnknownAbbreviation", unknown_abbreviation, false, nullptr,
     "Dwarf Error: Could not find abbrev number 99 in CU at offset 0x"},
    {"DeclarationCycle", declaration_cycle, true, "G kept ", ""},
    // A function without a usable range and not inlined gives no symbol.
    {"InvertedRange", inverted_range, true, nullptr,
     "DW_AT_low_pc 0x40000020 is not < DW_AT_high_pc 0x40000020 for DIE at 0x"},
};

INSTANTIATE_TEST_SUITE_P(Units, HostileUnit, ::testing::ValuesIn(hostile_cases),
                         [](const auto &param_info) { return std::string(param_info.param.name); });

// The language chosen when a program is loaded: its main function's, else
// C.  Where the unit whose own range holds main's minimal symbol defines
// main as a global, that unit alone is read for it; any other case goes
// through the pass over every unit's names and must choose as that does.
struct main_language_case {
  const char *name;
  std::vector<std::vector<uint8_t>> (*units)();
  // main's minimal symbol: none (0), global (1) or local (2).
  int main_symbol;
  language expected;
  bool pass_pending;
};

std::vector<std::vector<uint8_t>> c_main_first() {
  dies a, b;
  cu_die(a, "a.c", DW_LANG_C99, 0x40000000, 0x20);
  a.uleb(A_FUNC).str("fa").u32(0x40000000).u32(0x10);
  a.uleb(A_FUNC).str("main").u32(0x40000010).u32(0x10).u8(0);
  cu_die(b, "b.c", DW_LANG_C99, 0x40000020, 0x10);
  b.uleb(A_FUNC).str("fb").u32(0x40000020).u32(0x10).u8(0);
  return {unit(4, a.v), unit(4, b.v)};
}

// main in a C++ unit after a C one: its own language, not the first unit's.
std::vector<std::vector<uint8_t>> cxx_main_second() {
  dies a, b;
  cu_die(a, "a.c", DW_LANG_C99, 0x40000000, 0x10);
  a.uleb(A_FUNC).str("fa").u32(0x40000000).u32(0x10).u8(0);
  cu_die(b, "b.cc", DW_LANG_C_plus_plus, 0x40000010, 0x10);
  b.uleb(A_FUNC).str("main").u32(0x40000010).u32(0x10).u8(0);
  return {unit(4, a.v), unit(4, b.v)};
}

// The unit with main gives no range of its own.
std::vector<std::vector<uint8_t>> main_unit_without_range() {
  dies a, b;
  cu_die(a, "a.c", DW_LANG_C99, 0x40000000, 0x10);
  a.uleb(A_FUNC).str("fa").u32(0x40000000).u32(0x10).u8(0);
  b.uleb(A_CU_BARE).str("b.cc").u8(DW_LANG_C_plus_plus);
  b.uleb(A_FUNC).str("main").u32(0x40000010).u32(0x10).u8(0);
  return {unit(4, a.v), unit(4, b.v)};
}

// The range holding main's address is a C++ unit's that has no main; a
// C unit without a range of its own defines it.
std::vector<std::vector<uint8_t>> main_beside_the_range() {
  dies a, b;
  cu_die(a, "a.cc", DW_LANG_C_plus_plus, 0x40000000, 0x20);
  a.uleb(A_FUNC).str("fa").u32(0x40000000).u32(0x10).u8(0);
  b.uleb(A_CU_BARE).str("b.c").u8(DW_LANG_C99);
  b.uleb(A_FUNC).str("main").u32(0x40000010).u32(0x10).u8(0);
  return {unit(4, a.v), unit(4, b.v)};
}

// A static main in the unit of the address: the lookup of globals finds
// none, the statics' lookup this one.
std::vector<std::vector<uint8_t>> static_main() {
  dies a, b;
  cu_die(a, "a.c", DW_LANG_C99, 0x40000000, 0x10);
  a.uleb(A_FUNC).str("fa").u32(0x40000000).u32(0x10).u8(0);
  cu_die(b, "b.cc", DW_LANG_C_plus_plus, 0x40000010, 0x10);
  b.uleb(A_STATIC_FUNC).str("main").u32(0x40000010).u32(0x10).u8(0);
  return {unit(4, a.v), unit(4, b.v)};
}

// A Fortran main program: the unit of main's address names it.
std::vector<std::vector<uint8_t>> fortran_main() {
  dies a;
  cu_die(a, "m.f90", DW_LANG_Fortran90, 0x40000000, 0x20);
  a.uleb(A_FUNC_MAIN).str("prog").u32(0x40000000).u32(0x10);
  a.uleb(A_FUNC).str("main").u32(0x40000010).u32(0x10).u8(0);
  return {unit(4, a.v)};
}

// An assembly unit holds main's address and no symbols.
std::vector<std::vector<uint8_t>> assembly_main() {
  dies a;
  cu_die(a, "start.S", DW_LANG_Mips_Assembler, 0x40000000, 0x20);
  a.u8(0);
  return {unit(4, a.v)};
}

// A unit that cannot be read before main's: the scan of top DIEs stops
// at it, and the build of every unit drops it with its message.
std::vector<std::vector<uint8_t>> damaged_unit_first() {
  dies a, b;
  a.uleb(99).u8(0);
  cu_die(b, "b.cc", DW_LANG_C_plus_plus, 0x40000000, 0x20);
  b.uleb(A_FUNC).str("fa").u32(0x40000000).u32(0x10);
  b.uleb(A_FUNC).str("main").u32(0x40000010).u32(0x10).u8(0);
  return {unit(4, a.v), unit(4, b.v)};
}

std::vector<std::vector<uint8_t>> no_units() { return {}; }

class MainLanguage : public DwarfTest, public ::testing::WithParamInterface<main_language_case> {
 protected:
  void SetUp() override {
    DwarfTest::SetUp();
    // Complaints would have every table built at load.
    stop_whining() = 0;
    old_language_ = select_language(language_minimal);
    set_program_main_name(nullptr, language_unknown);
  }
  void TearDown() override {
    set_program_main_name(nullptr, language_unknown);
    select_language(old_language_);
    DwarfTest::TearDown();
  }
  // Writes the units as a program whose only symbol is main at 0x40000000
  // (MAIN_SIZE bytes) and loads it.
  objfile *load_program(const std::vector<std::vector<uint8_t>> &units, uint32_t main_size) {
    sections s;
    for (const auto &u : units) s.info.insert(s.info.end(), u.begin(), u.end());
    s.abbrev = table();
    std::vector<testsupport::ElfSymbolDesc> symbols;
    symbols.push_back({"main", 0x40000000, main_size, 1, 2, 0, 1});
    path_ = dir_.write("prog", program(s, symbols));
    add_main_symbol_file(path_.c_str(), 0, 0, 0);
    return current_program_space()->symfile_objfile;
  }
  // Which units are built so far, in order: 1 for built, 0 for not.
  static std::string built_units(const dwarf2_per_objfile *state) {
    std::string out;
    for (dwarf2_per_cu_data *p : state->all_comp_units) out += p->v ? '1' : '0';
    return out;
  }
  language old_language_ = language_c;
};

TEST_P(MainLanguage, ChosenAtLoad) {
  const main_language_case &c = GetParam();
  sections s;
  for (const auto &u : c.units()) s.info.insert(s.info.end(), u.begin(), u.end());
  if (!s.info.empty()) s.abbrev = table();
  std::vector<testsupport::ElfSymbolDesc> symbols;
  // fa, then main at the second function's address.
  symbols.push_back({"fa", 0x40000000, 0x10, 1, 2, 0, 1});
  if (c.main_symbol != 0)
    symbols.push_back({"main", 0x40000010, 0x10, uint8_t(c.main_symbol == 1 ? 1 : 0), 2, 0, 1});
  path_ = dir_.write("prog", program(s, symbols));
  add_main_symbol_file(path_.c_str(), 0, 0, 0);
  EXPECT_EQ(current_language()->la_language, c.expected)
      << language_name_of(current_language()->la_language);
  objfile *of = current_program_space()->symfile_objfile;
  ASSERT_NE(of, nullptr);
  EXPECT_EQ(dwarf_names_pass_pending(of), c.pass_pending);
  // Said once, by the build that drops the unit.
  std::string said = complaints();
  size_t first = said.find("could not find abbrev number 99");
  if (c.units == damaged_unit_first) {
    EXPECT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find("could not find abbrev number 99", first + 1), std::string::npos) << said;
  } else {
    EXPECT_EQ(said, "");
  }
}

const main_language_case main_language_cases[] = {
    {"CMainInFirstUnit", c_main_first, 1, language_c, true},
    {"CxxMainInSecondUnit", cxx_main_second, 1, language_cplus, true},
    {"MainUnitWithoutRange", main_unit_without_range, 1, language_cplus, false},
    {"MainBesideTheRange", main_beside_the_range, 1, language_c, false},
    {"StaticMain", static_main, 1, language_cplus, false},
    {"LocalMainSymbol", cxx_main_second, 2, language_cplus, false},
    {"Stripped", cxx_main_second, 0, language_cplus, false},
    {"FortranMainProgram", fortran_main, 1, language_fortran, false},
    {"AssemblyUnit", assembly_main, 1, language_c, false},
    {"NoDebugInfo", no_units, 1, language_c, false},
    {"DamagedUnitFirst", damaged_unit_first, 1, language_cplus, false},
};

INSTANTIATE_TEST_SUITE_P(Programs, MainLanguage, ::testing::ValuesIn(main_language_cases),
                         [](const auto &param_info) { return std::string(param_info.param.name); });

// A file-name lookup (the expression parser makes one for a name it does
// not know) builds only the units that could hold the file: each unit's
// own name is read from its top DIE, and the tables it builds answer as a
// build of every unit would.
TEST_F(MainLanguage, FileNameLookupBuildsItsUnits) {
  dies a, b, c;
  cu_die(a, "dir/a.c", DW_LANG_C99, 0x40000000, 0x20);
  a.uleb(A_FUNC).str("main").u32(0x40000000).u32(0x20).u8(0);
  cu_die(b, "b.c", DW_LANG_C99, 0x40000020, 0x10);
  b.uleb(A_FUNC).str("fb").u32(0x40000020).u32(0x10).u8(0);
  cu_die(c, "c.c", DW_LANG_C99, 0x40000030, 0x10);
  c.uleb(A_FUNC).str("fc").u32(0x40000030).u32(0x10).u8(0);
  objfile *of = load_program({unit(4, a.v), unit(4, b.v), unit(4, c.v)}, 0x20);
  ASSERT_NE(of, nullptr);
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  ASSERT_NE(state, nullptr);
  ASSERT_EQ(state->all_comp_units.size(), 3u);
  auto built = [&] { return built_units(state); };
  // main's unit, built at load for the language.
  EXPECT_EQ(built(), "100");
  EXPECT_EQ(find_symtab_by_file_name("nowhere.c"), nullptr);
  EXPECT_EQ(built(), "100");
  symtab *found = find_symtab_by_file_name("c.c");
  ASSERT_NE(found, nullptr);
  EXPECT_STREQ(found->filename, "c.c");
  EXPECT_EQ(built(), "101");
  found = find_symtab_by_file_name("a.c");
  ASSERT_NE(found, nullptr);
  EXPECT_STREQ(found->filename, "dir/a.c");
  EXPECT_EQ(built(), "101");
  EXPECT_EQ(complaints(), "");
}

// A C tag (struct, union, enum) has a namespace of its own: a lookup of
// any other name builds only the units that have the name as something
// else, or as a C++ class, which its plain name finds; a lookup of the tag
// builds them all.  A DIE that takes its name from a tag through a link is
// found by that name as any other.
TEST_F(MainLanguage, CTagsApartFromOtherNames) {
  dies a, b, c, d, e;
  cu_die(a, "a.c", DW_LANG_C99, 0x40000000, 0x10);
  a.uleb(A_FUNC).str("main").u32(0x40000000).u32(0x10).u8(0);
  cu_die(b, "b.c", DW_LANG_C99, 0x40000010, 0x10);
  b.uleb(A_STRUCT_SCOPE).str("node").u8(8).u8(0);
  b.uleb(A_FUNC).str("fb").u32(0x40000010).u32(0x10).u8(0);
  cu_die(c, "c.c", DW_LANG_C99, 0x40000020, 0x10);
  uint32_t int_at = c.here();
  c.uleb(A_BASE).str("int").u8(4);
  c.uleb(A_VAR_TYPE).str("node").u32(int_at).u8(0);
  cu_die(d, "d.cc", DW_LANG_C_plus_plus, 0x40000030, 0x10);
  d.uleb(A_STRUCT_SCOPE).str("node").u8(8).u8(0).u8(0);
  cu_die(e, "e.c", DW_LANG_C99, 0x40000040, 0x10);
  uint32_t tag_at = e.here();
  e.uleb(A_STRUCT_SCOPE).str("link").u8(8).u8(0);
  e.uleb(A_FUNC_OF_DECL).u32(tag_at).u32(0x40000040).u32(0x10).u8(0);
  objfile *of =
      load_program({unit(4, a.v), unit(4, b.v), unit(4, c.v), unit(4, d.v), unit(4, e.v)}, 0x10);
  ASSERT_NE(of, nullptr);
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  ASSERT_NE(state, nullptr);
  ASSERT_EQ(state->all_comp_units.size(), 5u);
  auto built = [&] { return built_units(state); };
  EXPECT_EQ(built(), "10000");
  block_symbol found = lookup_symbol_in_scope("node", nullptr, VAR_DOMAIN);
  ASSERT_NE(found.sym, nullptr);
  EXPECT_EQ(built(), "10110");
  dwarf_build_deferred_psymtabs(of, "link", separate_tags::ignored);
  EXPECT_EQ(built(), "10111");
  // Asked of the tables themselves: the symtabs expanded so far hold the
  // C++ unit's node.
  compunit_symtab *cust =
      of->debug_reader()->lookup_symbol(of, STATIC_BLOCK, "node", STRUCT_DOMAIN);
  ASSERT_NE(cust, nullptr);
  EXPECT_EQ(built(), "11111");
  ASSERT_NE(cust->filetabs, nullptr);
  EXPECT_STREQ(cust->filetabs->filename, "b.c");
}

}  // namespace
