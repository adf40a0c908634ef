// The DWARF reader's units, abbreviations, DIEs and line headers over
// small hand-made sections in an ELF program (hostile headers, forms and
// tables among them), and over the symbol-file fixture program that our
// as and ld build from clang's assembly.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "zek/dwarf/expand.h"
#include "zek/dwarf/line_header.h"
#include "zek/dwarf/loclist.h"
#include "zek/dwarf/ranges.h"
#include "zek/symtab/zek_vof.h"
#include "zek/tests/dwarf_test_env.h"

namespace {

using namespace dwarftest;
using DwarfUnitsTest = DwarfTest;

// A C unit: a base type, a variable of it, and a function with a
// parameter, laid out by hand so the offsets are known.
const std::vector<decl> c_abbrevs = {
    {1,
     DW_TAG_compile_unit,
     true,
     {{DW_AT_producer, DW_FORM_string},
      {DW_AT_language, DW_FORM_data2},
      {DW_AT_name, DW_FORM_strp}}},
    {2, DW_TAG_base_type, false, {{DW_AT_name, DW_FORM_string}, {DW_AT_byte_size, DW_FORM_data1}}},
    {3, DW_TAG_variable, false, {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref4}}},
    {4, DW_TAG_subprogram, true, {{DW_AT_sibling, DW_FORM_ref4}, {DW_AT_name, DW_FORM_string}}},
    {5, DW_TAG_formal_parameter, false, {{DW_AT_name, DW_FORM_string}}},
};

// With `backwards`, f's DW_AT_sibling points back at the unit's top DIE.
sections c_unit(bool backwards = false) {
  sections s;
  s.abbrev = abbrevs(c_abbrevs);
  s.str = dw().str("").str("t.c").v;  // "t.c" at offset 1
  // The 11 bytes of a 32-bit version 4 header. They are added to positions in d, which starts
  // after the header, to get offsets within the unit.
  const size_t header = 11;
  dw d;
  d.uleb(1).str("cc 1").u16(DW_LANG_C99).u32(1);
  // The top DIE takes 1 + 5 + 2 + 4 = 12 bytes, so "int" is at 23. It is recorded before the DIE
  // is written, as both variables refer to it.
  uint32_t int_at = uint32_t(header + d.size());
  d.uleb(2).str("int").u8(4);
  d.uleb(3).str("g").u32(int_at);
  d.uleb(4);
  // Where the sibling's four bytes go within d. Its value is known only after f's children are
  // written, so it is filled in afterwards.
  size_t sibling_field = d.size();
  d.u32(0).str("f");
  d.uleb(5).str("a");
  d.u8(0);
  // Forwards this is the offset just after the null entry that ends f's children, 47, where "h"
  // begins. Backwards it is 11, which lies before f itself at 36.
  uint32_t sibling = backwards ? uint32_t(header) : uint32_t(header + d.size());
  // Written high byte first, as the other fields of this big-endian unit are.
  for (int i = 0; i < 4; ++i) d.v[sibling_field + size_t(i)] = uint8_t(sibling >> (24 - 8 * i));
  d.uleb(3).str("h").u32(int_at);
  d.u8(0);
  s.info = unit(4, d.v);
  return s;
}

TEST_F(DwarfUnitsTest, FullUnitTreeAndLanguage) {
  dwarf2_per_objfile *state = load(c_unit());
  dwarf2_cu *cu = load_first(state);
  ASSERT_NE(cu, nullptr);
  die_info *top = cu->unit_die;
  EXPECT_EQ(top->tag, DW_TAG_compile_unit);
  EXPECT_EQ(cu->lang, language_c);
  EXPECT_STREQ(cu->producer, "cc 1");
  // The attribute lookups take the address of the unit pointer and may move it to the unit in
  // which they found the value, so it starts from cu again before a lookup whose result depends on
  // it.
  dwarf2_cu *at = cu;
  EXPECT_STREQ(string_attr(top, DW_AT_name, &at), "t.c");
  // Children in file order, each pointing back at its parent.
  std::vector<std::string> names;
  for (die_info *c = top->child; c; c = c->sibling) {
    EXPECT_EQ(c->parent, top);
    at = cu;
    names.push_back(string_attr(c, DW_AT_name, &at));
  }
  // The parameter "a" is not among the names: it belongs to f and is reached only through f's
  // child pointer.
  EXPECT_EQ(names, (std::vector<std::string>{"int", "g", "f", "h"}));
  die_info *g = top->child->sibling;
  attribute *type = find_die_attr(g, DW_AT_type, &at);
  ASSERT_NE(type, nullptr);
  die_info *target = follow_die_reference(g, type, &at);
  EXPECT_EQ(target, top->child);
  die_info *f = g->sibling;
  ASSERT_NE(f->child, nullptr);
  EXPECT_EQ(f->child->parent, f);
  // The null entry after "a" ends the list and gets no DIE of its own.
  EXPECT_EQ(f->child->sibling, nullptr);
  // Every DIE is found by its offset.
  EXPECT_EQ(cu->die_hash->size(), 6u);
  EXPECT_EQ(complaints(), "");
}

// Which sections an objfile's DWARF is read from.
TEST_F(DwarfUnitsTest, LocatingSections) {
  const std::vector<uint8_t> some = {1, 2, 3, 4};
  // A list of these, not a map, describes the file: the order of the sections counts, and one name
  // may occur twice.
  struct named {
    const char *name;
    std::vector<uint8_t> bytes;
  };
  // Builds the ELF file in memory. With huge, the size field of that section's header, 20 bytes
  // into a 32-bit section header, is overwritten after the build, so the contents stay as they
  // were and only the claim is false.
  auto image = [&](const std::vector<named> &list, const char *huge = nullptr) {
    testsupport::ElfBuilder b(true, 2, 2);
    for (const named &n : list) {
      testsupport::ElfSectionDesc d;
      d.name = n.name;
      d.addralign = 1;
      d.data = n.bytes;
      b.add_section(d);
    }
    testsupport::ElfImage built = b.build();
    // A section header claiming more bytes than the file has.
    if (huge) built.set_shdr32(built.section_index(huge), 20, 0x7ffffff0);
    return built.as_string();
  };
  // Every block writes the same file name, so each frees its objfile before the next one writes
  // "prog" again.
  auto state_of = [&](const std::string &bytes) {
    path_ = dir_.write("prog", bytes);
    return add_symbol_file_by_name(path_.c_str(), ADD_NO_READ, nullptr, 0);
  };
  {
    // The compressed spelling of the name is accepted for .debug_info. The pairs of equal names
    // show two rules: .debug_types sections are all kept, while a second .debug_line replaces the
    // first, as its size of 1 shows.
    objfile *of = state_of(image({{".zdebug_info", some},
                                  {".debug_abbrev", some},
                                  {".debug_types", some},
                                  {".debug_types", {5, 6}},
                                  {".debug_line", some},
                                  {".debug_line", {7}}}));
    EXPECT_TRUE(dwarf_objfile_has_info(of));
    dwarf2_per_objfile *state = dwarf_objfile_state(of);
    EXPECT_STREQ(get_section_name(&state->info), ".zdebug_info");
    ASSERT_EQ(state->types.size(), 2u);  // in file order
    EXPECT_EQ(state->types[0].size, 4u);
    EXPECT_EQ(state->types[1].size, 2u);
    EXPECT_EQ(state->line.size, 1u);  // the later one
    // Left without values on purpose of the check: for an absent section the call itself has to
    // set the pointer to null and the size to 0.
    vof_section *section;
    const uint8_t *buffer;
    vof_size_type size;
    dwarf2_get_section_info(of, 0, &section, &buffer, &size);
    EXPECT_EQ(section, nullptr);  // no .debug_frame
    EXPECT_EQ(size, 0u);
    free_all_objfiles();
  }
  {
    objfile *of = state_of(image({{".debug_info", some}}));
    EXPECT_FALSE(dwarf_objfile_has_info(of));  // no .debug_abbrev
    free_all_objfiles();
  }
  {
    path_ = dir_.write("prog", image({{".debug_info", some}, {".debug_abbrev", some}}));
    vof *handle = zek_vof_open(path_.c_str(), nullptr, -1);
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(vof_test_format(handle, vof_object));
    // The objfile is made directly so that it can carry OBJF_SKIP_DEBUG_INFO. Both needed sections
    // are present, so it is the flag alone that leaves it without DWARF state.
    auto *of = new objfile(handle, path_.c_str(), OBJF_SKIP_DEBUG_INFO);
    zek_vof_unref(handle);
    EXPECT_FALSE(dwarf_objfile_has_info(of));
    EXPECT_EQ(dwarf_objfile_state(of), nullptr);
    delete of;
  }
  {
    err_.clear();
    objfile *of = state_of(image({{".debug_info", some}, {".debug_abbrev", some}}, ".debug_info"));
    // Dropping .debug_info leaves only .debug_abbrev, so the objfile counts as one without DWARF.
    EXPECT_FALSE(dwarf_objfile_has_info(of));
    // The warning starts a fresh line after the loader's own output.
    std::string warned = module_free(err_.string());
    warned.erase(0, warned.find_first_not_of('\n'));
    EXPECT_EQ(warned,
              "warning: Discarding section .debug_info which has a section size (7ffffff0) larger "
              "than the file size [in module <m>]\n");
    free_all_objfiles();
  }
}

// Hostile unit headers: each refuses the unit with its message.
TEST_F(DwarfUnitsTest, HostileHeaders) {
  // A sound DIE and its end. Each case below changes only the header around it, so the message can
  // come from nothing else.
  const std::vector<uint8_t> body = dw().uleb(2).str("int").u8(4).u8(0).v;
  // Replaces the unit's four length bytes. The new length may be longer than the old: a 64-bit one
  // is the escape 0xffffffff followed by 8 bytes.
  auto with_length = [](std::vector<uint8_t> u, std::vector<uint8_t> length) {
    u.erase(u.begin(), u.begin() + 4);
    u.insert(u.begin(), length.begin(), length.end());
    return u;
  };
  const struct {
    const char *what;
    std::vector<uint8_t> info;
    const char *error;
  } cases[] = {
      {"version 6", unit(6, body),
       "Dwarf Error: wrong version in compilation unit header (is 6, should be 2, 3, 4 or 5) [in "
       "module <m>]"},
      {"version 1", unit(1, body),
       "Dwarf Error: wrong version in compilation unit header (is 1, should be 2, 3, 4 or 5) [in "
       "module <m>]"},
      {"unit type 0x80", unit5(body, 0x80),
       "Dwarf Error: wrong unit_type in compilation unit header (is 0x80, should be one of: "
       "DW_UT_compile (0x01), DW_UT_skeleton (0x04), DW_UT_split_compile (0x05), DW_UT_type "
       "(0x02) or DW_UT_split_type (0x06)) [in module <m>]"},
      // 0x1_0000_0010 narrowed to 32 bits would seem to fit.
      {"64-bit length past the section",
       with_length(unit(4, body), dw().u32(0xffffffff).u64(0x100000010ull).v),
       "Dwarf Error: bad length (0x100000010) in compilation unit header (offset 0x0 + 0) [in "
       "module <m>]"},
      {"length past the section", with_length(unit(4, body), dw().u32(0x40).v),
       "Dwarf Error: bad length (0x40) in compilation unit header (offset 0x0 + 0) [in module "
       "<m>]"},
      {"abbreviation offset past its section", unit(4, body, 0x1000),
       "Dwarf Error: bad offset (0x1000) in compilation unit header (offset 0x0 + 6) [in module "
       "<m>]"},
      {"address size 3", unit(4, body, 0, 3),
       "Dwarf Error: bad address size (3) in compilation unit header (offset 0x0 + 10) [in module "
       "<m>]"},
      {"cut-off header",
       {0, 0, 0, 3, 0, 4, 0},
       "Dwarf Error: debug info runs off end of .debug_info section [in module <m>]"},
  };
  for (const auto &c : cases) {
    sections s;
    s.abbrev = abbrevs(c_abbrevs);
    s.info = c.info;
    dwarf2_per_objfile *state = load(s);
    // The headers are walked before a DIE is read, so the error has to come from listing the units
    // already.
    EXPECT_EQ(error_of([&] { create_all_comp_units(state); }), c.error) << c.what;
    free_all_objfiles();
  }
}

// Hostile DIE bytes: each ends the unit's read with its message.
TEST_F(DwarfUnitsTest, HostileDies) {
  const struct {
    const char *what;
    std::vector<decl> decls;
    std::vector<uint8_t> info;
    const char *error;
  } cases[] = {
      {"unknown abbreviation", c_abbrevs, unit(4, dw().uleb(9).v),
       "Dwarf Error: could not find abbrev number 9 [in module <m>]"},
      {"string without its NUL",
       {{1, DW_TAG_compile_unit, false, {{DW_AT_name, DW_FORM_string}}}},
       unit(4, dw().uleb(1).u8('t').u8('.').u8('c').v),
       "Dwarf Error: debug info runs off end of .debug_info section [in module <m>]"},
      {"block longer than the section",
       {{1, DW_TAG_compile_unit, false, {{DW_AT_location, DW_FORM_block1}}}},
       unit(4, dw().uleb(1).u8(200).u8(1).u8(2).v),
       "Dwarf Error: debug info runs off end of .debug_info section [in module <m>]"},
      {"exprloc length past 64 bits of room",
       {{1, DW_TAG_compile_unit, false, {{DW_AT_location, DW_FORM_exprloc}}}},
       unit(4, dw().uleb(1).uleb(0xffffffffffffull).v),
       "Dwarf Error: debug info runs off end of .debug_info section [in module <m>]"},
      {"LEB128 cut off",
       {{1, DW_TAG_compile_unit, false, {{DW_AT_language, DW_FORM_udata}}}},
       unit(4, dw().uleb(1).u8(0x80).u8(0x80).v),
       "Dwarf Error: debug info runs off end of .debug_info section [in module <m>]"},
      {"string index outside split DWARF",
       {{1, DW_TAG_compile_unit, false, {{DW_AT_name, DW_FORM_strx1}}}},
       unit5(dw().uleb(1).u8(0).v),
       "Dwarf Error: DW_FORM_strx1 found in non-DWO CU [in module <m>]"},
      {"address index outside split DWARF",
       {{1, DW_TAG_compile_unit, false, {{DW_AT_low_pc, DW_FORM_addrx}}}},
       unit5(dw().uleb(1).uleb(0).v),
       "Dwarf Error: DW_FORM_addrx found in non-DWO CU [in module <m>]"},
      {"range list index",
       {{1, DW_TAG_compile_unit, false, {{DW_AT_ranges, DW_FORM_rnglistx}}}},
       unit5(dw().uleb(1).uleb(0).v),
       "Dwarf Error: Cannot handle DW_FORM_rnglistx in DWARF reader [in module <m>]"},
      {"location list index",
       {{1, DW_TAG_compile_unit, false, {{DW_AT_location, DW_FORM_loclistx}}}},
       unit5(dw().uleb(1).uleb(0).v),
       "Dwarf Error: Cannot handle DW_FORM_loclistx in DWARF reader [in module <m>]"},
      {"one-byte address index without its base",
       {{1, DW_TAG_compile_unit, false, {{DW_AT_low_pc, DW_FORM_addrx1}}}},
       unit5(dw().uleb(1).u8(0).v),
       "Dwarf Error: DW_FORM_addrx1 found in non-DWO CU [in module <m>]"},
      {"indirect form naming itself",
       {{1, DW_TAG_compile_unit, false, {{DW_AT_name, DW_FORM_indirect}}}},
       unit(4, dw().uleb(1).uleb(DW_FORM_indirect).uleb(DW_FORM_indirect).v),
       "Dwarf Error: Cannot handle DW_FORM_indirect in DWARF reader [in module <m>]"},
      {"strp past .debug_str",
       {{1, DW_TAG_compile_unit, false, {{DW_AT_name, DW_FORM_strp}}}},
       unit(4, dw().uleb(1).u32(0x500).v),
       "DW_FORM_strp pointing outside of .debug_str section [in module <m>]"},
  };
  // Each case brings its own abbreviations, mostly a single unit DIE with one attribute, so the
  // first value read is the bad one.
  for (const auto &c : cases) {
    sections s;
    s.abbrev = abbrevs(c.decls);
    s.info = c.info;
    // Two bytes of strings, so the offset 0x500 of the last case lies well past the end.
    s.str = dw().str("x").v;
    dwarf2_per_objfile *state = load(s);
    // Outside error_of, because the headers are sound here: an error at this step would be a
    // failure of the test and not the expected message.
    create_all_comp_units(state);
    EXPECT_EQ(error_of([&] {
                load_full_comp_unit(state->all_comp_units.at(0), false, language_minimal);
              }),
              c.error)
        << c.what;
    // The failed read leaves no unit behind.
    EXPECT_EQ(state->all_comp_units[0]->cu, nullptr) << c.what;
    // The list of cached units is checked as well as the unit's own pointer. An entry left there
    // would still be reachable by later aging.
    EXPECT_EQ(state->cached_units, nullptr) << c.what;
    free_all_objfiles();
  }
}

// The values of the forms, and the doubtful ones repaired with a complaint.
TEST_F(DwarfUnitsTest, AttributeValues) {
  sections s;
  // The language is a constant held by the abbreviation, so the top DIE has no bytes for it. In
  // the second entry DW_FORM_flag_present also takes no bytes, and DW_FORM_indirect takes its real
  // form from the DIE.
  s.abbrev = abbrevs({{1,
                       DW_TAG_compile_unit,
                       true,
                       {{DW_AT_name, DW_FORM_string}, {DW_AT_language, DW_FORM_implicit_const}},
                       DW_LANG_C_plus_plus},
                      {2,
                       DW_TAG_structure_type,
                       false,
                       {{DW_AT_byte_size, DW_FORM_data4},
                        {DW_AT_declaration, DW_FORM_flag_present},
                        {DW_AT_sibling, DW_FORM_ref2},
                        {DW_AT_const_value, DW_FORM_indirect},
                        {DW_AT_upper_bound, DW_FORM_sdata},
                        {DW_AT_name, DW_FORM_string}}},
                      {3,
                       DW_TAG_structure_type,
                       false,
                       {{DW_AT_byte_size, DW_FORM_data8}, {DW_AT_name, DW_FORM_string}}}});
  dw d;
  d.uleb(1).str("");  // an empty string is stored as null
  // In order: the size, nothing for the flag, the two-byte reference, the real form of the
  // constant with its value -7 after it, the bound -300 and the name.
  d.uleb(2).u32(0xffffffff).u16(0x10).uleb(DW_FORM_implicit_const).sleb(-7).sleb(-300).str("s");
  // The same 32 one-bits as above, but in 8 bytes, where they are an ordinary large number.
  d.uleb(3).u64(0xffffffff).str("t");
  d.u8(0);
  s.info = unit5(d.v);
  dwarf2_per_objfile *state = load(s);
  dwarf2_cu *cu = load_first(state);
  die_info *top = cu->unit_die;
  EXPECT_EQ(top->attrs[0].u.str, nullptr);
  EXPECT_EQ(cu->lang, language_cplus);  // from the abbreviation's constant
  die_info *a = top->child;
  EXPECT_EQ(a->attrs[0].u.unsnd, 0u);  // 0xffffffff as data4: treated as 0
  // The flag reads as 1 although the DIE holds no byte for it.
  EXPECT_EQ(a->attrs[1].u.unsnd, 1u);
  EXPECT_EQ(a->attrs[2].u.unsnd, 0x10u);  // unit-relative 0x10 in the unit at 0
  // The form recorded is the one that was found in the data, not DW_FORM_indirect, so later code
  // can judge the value by its form.
  EXPECT_EQ(a->attrs[3].form, DW_FORM_implicit_const);
  EXPECT_EQ(a->attrs[3].u.snd, -7);  // its constant read from the DIE data
  EXPECT_EQ(constant_attr_value(&a->attrs[4], 0), -300);
  EXPECT_EQ(a->sibling->attrs[0].u.unsnd, 0xffffffffu);  // data8 stays as read
  // One complaint for the two sizes: it was the data4 that was repaired.
  EXPECT_EQ(complaints(),
            "During symbol reading: Suspicious DW_AT_byte_size value treated as zero instead of "
            "0xffffffff\n");
}

// skip_die over a subtree: a good sibling jumps, a backward one is
// complained about and the DIE is still skipped attribute by attribute.
TEST_F(DwarfUnitsTest, SkipDie) {
  for (bool backwards : {false, true}) {
    dwarf2_per_objfile *state = load(c_unit(backwards));
    create_all_comp_units(state);
    dwarf2_per_cu_data *p = state->all_comp_units[0];
    // The callback captures nothing, so what it collects travels through the void pointer it is
    // handed.
    struct result {
      std::vector<std::string> names;
    } r;
    init_cutu_and_read_dies(
        p, nullptr, false, false, false,
        [](const die_reader_specs *reader, size_t pos, die_info *, bool, void *data) {
          auto *out = static_cast<result *>(data);
          for (;;) {
            unsigned length;
            const abbrev_entry *abbrev = peek_abbreviation(reader, pos, &length);
            // A null abbreviation is the 0 entry that ends the top DIE's children, and it is what
            // ends the loop.
            if (!abbrev) break;
            out->names.push_back(std::to_string(abbrev->tag));
            // Skipping starts after the abbreviation number, which peek_abbreviation has measured
            // but not consumed, hence pos + length.
            pos = skip_die(reader, pos + length, abbrev);
          }
        },
        &r);
    // The same four tags are expected both ways. The parameter of f is absent in the backward case
    // too, which shows that its children were skipped along with it.
    EXPECT_EQ(r.names, (std::vector<std::string>{
                           std::to_string(DW_TAG_base_type), std::to_string(DW_TAG_variable),
                           std::to_string(DW_TAG_subprogram), std::to_string(DW_TAG_variable)}))
        << backwards;
    EXPECT_EQ(complaints(),
              backwards ? "During symbol reading: DW_AT_sibling points backwards\n" : "");
    EXPECT_EQ(p->cu, nullptr);  // nothing kept
    err_.clear();
    free_all_objfiles();
  }
}

// Skipping refuses what reading refuses: a form the reader cannot use
// ends the scan with its error, not with a skip past it.  A list index
// is usable once the unit DIE gives its list base.
TEST_F(DwarfUnitsTest, SkipRefusesUnusableForms) {
  // base says whether the unit DIE gives the two list bases. The two list index forms appear with
  // and without them, and only the base changes the outcome.
  const struct {
    unsigned form;
    bool base;
    bool refused;
  } cases[] = {
      {DW_FORM_rnglistx, false, true}, {DW_FORM_loclistx, false, true},
      {DW_FORM_ref_sup4, false, true}, {DW_FORM_rnglistx, true, false},
      {DW_FORM_loclistx, true, false}, {DW_FORM_addrx2, false, false},
  };
  for (const auto &c : cases) {
    unsigned form = c.form;
    sections s;
    std::vector<std::pair<unsigned, unsigned>> top;
    // The attributes and the two values written further down depend on the same flag. If they did
    // not agree, the bases would be read as the next DIE.
    if (c.base)
      top = {{DW_AT_rnglists_base, DW_FORM_sec_offset}, {DW_AT_loclists_base, DW_FORM_sec_offset}};
    s.abbrev = abbrevs({{1, DW_TAG_compile_unit, true, top},
                        {2, DW_TAG_lexical_block, false, {{DW_AT_ranges, form}}}});
    dw d;
    d.uleb(1);
    if (c.base) d.u32(12).u32(12);
    // Four zero bytes serve every form in the table: one is taken by a list index, two by
    // DW_FORM_addrx2, four by DW_FORM_ref_sup4. The first one left over reads as the null entry
    // that ends the children.
    s.info = unit5(d.uleb(2).u32(0).u8(0).v);
    dwarf2_per_objfile *state = load(s);
    create_all_comp_units(state);
    // The text is empty when nothing was thrown. There is no .debug_rnglists or .debug_loclists
    // here, so in the accepted cases the index is stepped over without being looked up.
    std::string error = error_of([&] {
      init_cutu_and_read_dies(
          state->all_comp_units[0], nullptr, false, false, false,
          [](const die_reader_specs *reader, size_t pos, die_info *, bool, void *) {
            skip_die_children(reader, pos);
          },
          nullptr);
    });
    EXPECT_EQ(error, c.refused ? std::string("Dwarf Error: Cannot handle ") + form_name(form) +
                                     " in DWARF reader [in module <m>]"
                               : std::string())
        << form_name(form) << " " << c.base;
    free_all_objfiles();
  }
}

// Skipping steps over the attributes an abbreviation sizes by itself in
// one move and jumps through a DW_AT_sibling found at a fixed place; the
// end reached, the complaints and the errors are those of skipping
// attribute by attribute.
TEST_F(DwarfUnitsTest, SkipBySizesOfTheAbbreviation) {
  // Each entry stands for one way of skipping: all sizes fixed, a sibling at a fixed place, a
  // string in between, and values that hold their own lengths. The number 20000 needs three LEB128
  // bytes, so a skip that took every number for one byte would lose its place.
  const std::vector<decl> decls = {
      {1, DW_TAG_compile_unit, true, {}},
      // Every size fixed by the form or the unit: 4 + 1 + 0 + 4 + 8 bytes.
      {2,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_strp},
        {DW_AT_decl_line, DW_FORM_data1},
        {DW_AT_external, DW_FORM_flag_present},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_const_value, DW_FORM_data8}}},
      // A sibling after fixed attributes, children that are not read.
      {3,
       DW_TAG_subprogram,
       true,
       {{DW_AT_name, DW_FORM_strp}, {DW_AT_sibling, DW_FORM_ref4}, {DW_AT_low_pc, DW_FORM_addr}}},
      // A string among fixed sizes: stepped over attribute by attribute.
      {4,
       DW_TAG_variable,
       false,
       {{DW_AT_decl_line, DW_FORM_data2},
        {DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4}}},
      {20000, DW_TAG_variable, false, {{DW_AT_decl_line, DW_FORM_data2}}},
      {5,
       DW_TAG_variable,
       false,
       {{DW_AT_const_value, DW_FORM_indirect}, {DW_AT_decl_line, DW_FORM_data2}}},
      // Values whose bytes decide their sizes, between fixed ones.
      {6,
       DW_TAG_variable,
       false,
       {{DW_AT_location, DW_FORM_exprloc},
        {DW_AT_name, DW_FORM_strp},
        {DW_AT_decl_line, DW_FORM_udata},
        {DW_AT_const_value, DW_FORM_block1},
        {DW_AT_decl_file, DW_FORM_data1}}},
      {7,
       DW_TAG_variable,
       false,
       {{DW_AT_const_value, DW_FORM_sdata},
        {DW_AT_name, DW_FORM_string},
        {DW_AT_location, DW_FORM_block},
        {DW_AT_type, DW_FORM_ref4}}},
      {8,
       DW_TAG_subprogram,
       true,
       {{DW_AT_name, DW_FORM_strp}, {DW_AT_frame_base, DW_FORM_exprloc}}},
  };
  const size_t header = 11;  // a version 4 unit's header
  // One DIE of abbreviation 2: a byte of number and 17 of values, with nothing written for the
  // flag.
  auto variable = [](dw &d) { d.uleb(2).u32(0).u8(1).u32(0x40000000).u64(7); };
  const struct {
    const char *what;
    std::function<std::vector<uint8_t>(bool)> dies;  // true: the end expected
    const char *complaints;
    const char *error;
  } cases[] = {
      {"fixed sizes",
       [&](bool) {
         dw d;
         d.uleb(1);
         variable(d);
         variable(d);
         d.u8(0);
         return d.v;
       },
       "", ""},
      {"jump through the sibling",
       [&](bool) {
         dw d;
         d.uleb(1).uleb(3).u32(0);
         // Position of the reference within d, kept so that it can be patched once the target is
         // known.
         size_t sibling = d.size();
         d.u32(0).u32(0x40000000);
         // Bytes no abbreviation explains: the jump passes over them.
         d.u8(0x7f).u8(0x7f).u8(0x7f);
         // The three odd bytes end at 17 in d, so the sibling is at 11 + 17 = 28. Abbreviation
         // 0x7f is not declared, so a skip that went through the children would fail there.
         uint32_t to = uint32_t(header + d.size());
         for (int i = 0; i < 4; ++i) d.v[sibling + size_t(i)] = uint8_t(to >> (24 - 8 * i));
         variable(d);
         d.u8(0);
         return d.v;
       },
       "", ""},
      {"sibling pointing backwards",
       [&](bool) {
         dw d;
         // The sibling names offset 11, the unit's top DIE, which lies before the subprogram. It
         // is not followed, so the child below has to be skipped by its attributes.
         d.uleb(1).uleb(3).u32(0).u32(uint32_t(header)).u32(0x40000000);
         variable(d);  // a child, skipped with the subprogram
         // Ends the subprogram's children, and the null entry after it ends the unit's. Both are
         // needed as the sibling is of no use.
         d.u8(0);
         d.u8(0);
         return d.v;
       },
       "During symbol reading: DW_AT_sibling points backwards\n", ""},
      {"a string among fixed sizes",
       [&](bool) {
         dw d;
         // The two bytes before the string and the four after it are fixed, but the string's own
         // length is found only by looking for its NUL.
         d.uleb(1).uleb(4).u16(3).str("name").u32(0);
         d.uleb(20000).u16(4);
         d.u8(0);
         return d.v;
       },
       "", ""},
      // Skipped as it is read: the constant follows the form in the data.
      {"an implicit constant through DW_FORM_indirect",
       [&](bool) {
         dw d;
         // The form is read from the DIE, and as it is DW_FORM_implicit_const the value -300
         // follows it there. The two bytes after it belong to the next attribute.
         d.uleb(1).uleb(5).uleb(DW_FORM_implicit_const).sleb(-300).u16(4);
         d.u8(0);
         return d.v;
       },
       "", ""},
      {"values sized by their bytes, in a function's children and after it",
       [&](bool) {
         dw d;
         // The function has a one-byte frame base and no sibling, so the only way past it is
         // through the two variables inside.
         d.uleb(1).uleb(8).u32(0).uleb(1).u8(0x55);
         // An expression of 2 bytes, the name, 300 in two LEB128 bytes, a block of 3 bytes and the
         // one-byte file number.
         d.uleb(6).uleb(2).u8(0x91).u8(0x7c).u32(0).uleb(300).u8(3).u8(1).u8(2).u8(3).u8(1);
         // The block's length of 130 does not fit in seven bits, so the length itself takes two
         // bytes ahead of the 130 that follow.
         d.uleb(7).sleb(-300).str("local").uleb(130);
         for (int i = 0; i < 130; ++i) d.u8(0x96);
         d.u32(0);
         d.u8(0);
         // After the function, the same abbreviation with an empty expression and an empty block:
         // a length of 0 has to move on by the length byte alone.
         d.uleb(6).uleb(0).u32(0).uleb(1).u8(0).u8(1);
         d.u8(0);
         return d.v;
       },
       "", ""},
      {"an expression longer than the section",
       [&](bool) {
         dw d;
         // The expression claims 50 bytes and the section ends after one.
         d.uleb(1).uleb(6).uleb(50).u8(0x91);
         return d.v;
       },
       "", "Dwarf Error: debug info runs off end of .debug_info section [in module <m>]"},
      {"a string without its end",
       [&](bool) {
         dw d;
         d.uleb(1).uleb(7).sleb(5).u8('a').u8('b');
         return d.v;
       },
       "", "Dwarf Error: debug info runs off end of .debug_info section [in module <m>]"},
      {"a number cut off by the section's end",
       [&](bool) {
         dw d;
         // The last byte has its continuation bit set and nothing after it. The expected message
         // is that of the LEB128 reader, unlike the one for the other cut-off cases.
         d.uleb(1).uleb(6).uleb(1).u8(0x91).u32(0).u8(0x80);
         return d.v;
       },
       "", "DWARF expression error: ran off end of buffer reading leb128 value"},
      {"a block's bytes past the fixed value after it",
       [&](bool) {
         dw d;
         // The block claims two bytes and only one is left, so neither the block nor the one-byte
         // value behind it fits.
         d.uleb(1).uleb(6).uleb(1).u8(0x91).u32(0).uleb(1).u8(2).u8(1);
         return d.v;
       },
       "", "Dwarf Error: debug info runs off end of .debug_info section [in module <m>]"},
      {"fixed sizes cut off by the section's end",
       [&](bool) {
         dw d;
         // 5 of the 17 bytes of values are there. A step over all of them at once has to notice
         // the end just as single steps would.
         d.uleb(1).uleb(2).u32(0).u8(1);
         return d.v;
       },
       "", "Dwarf Error: debug info runs off end of .debug_info section [in module <m>]"},
  };
  for (const auto &c : cases) {
    sections s;
    s.abbrev = abbrevs(decls);
    s.info = unit(4, c.dies(false));
    dwarf2_per_objfile *state = load(s);
    create_all_comp_units(state);
    // The callback writes the position reached here. It stays 0 when the skip throws.
    size_t end = 0;
    std::string error = error_of([&] {
      init_cutu_and_read_dies(
          state->all_comp_units[0], nullptr, false, false, false,
          [](const die_reader_specs *reader, size_t pos, die_info *, bool, void *data) {
            *static_cast<size_t *>(data) = skip_die_children(reader, pos);
          },
          &end);
    });
    EXPECT_EQ(error, c.error) << c.what;
    // Only a skip that succeeds has an end to compare. It is the size of the section, as the null
    // entry closing the top DIE is the last byte.
    if (!*c.error) {
      EXPECT_EQ(end, s.info.size()) << c.what;
    }
    EXPECT_EQ(complaints(), c.complaints) << c.what;
    err_.clear();
    free_all_objfiles();
  }
}

// find_die_attr follows specifications; a cycle of them ends with a complaint.
TEST_F(DwarfUnitsTest, SpecificationChains) {
  // The offsets beside the DIEs follow from the header's 11 bytes and the sizes: 1 for the top
  // DIE, 6 for the named one and 5 for each link. The references are those numbers written out, so
  // a DIE added in between would shift them all.
  sections s;
  s.abbrev = abbrevs({{1, DW_TAG_compile_unit, true, {}},
                      {2, DW_TAG_subprogram, false, {{DW_AT_name, DW_FORM_string}}},
                      {3, DW_TAG_subprogram, false, {{DW_AT_specification, DW_FORM_ref4}}},
                      {4, DW_TAG_subprogram, false, {{DW_AT_abstract_origin, DW_FORM_ref4}}}});
  dw d;
  d.uleb(1);              // 0x0b
  d.uleb(2).str("decl");  // 0x0c
  d.uleb(3).u32(0x0c);    // 0x12: declaration link to decl
  d.uleb(4).u32(0x12);    // 0x17: origin of the definition
  d.uleb(3).u32(0x21);    // 0x1c: into a loop
  d.uleb(4).u32(0x1c);    // 0x21
  d.u8(0);
  s.info = unit(4, d.v);
  dwarf2_per_objfile *state = load(s);
  dwarf2_cu *cu = load_first(state);
  auto die_at = [&](uint64_t off) {
    die_info *die = cu->die_hash->find(off);
    EXPECT_NE(die, nullptr) << off;
    return die;
  };
  dwarf2_cu *at = cu;
  // Two links are followed, 0x17 to 0x12 by abstract origin and 0x12 to 0x0c by specification,
  // before a name is found.
  EXPECT_STREQ(string_attr(die_at(0x17), DW_AT_name, &at), "decl");
  EXPECT_EQ(complaints(), "");
  at = cu;
  // 0x1c leads to 0x21 and that one back to 0x1c. The complaint names 0x21, whose link returns to
  // a DIE already visited.
  EXPECT_EQ(find_die_attr(die_at(0x1c), DW_AT_name, &at), nullptr);
  EXPECT_EQ(complaints(),
            "During symbol reading: DW_AT_abstract_origin of DIE at 0x21 leads into a cycle [in "
            "module <m>]\n");
}

// A chain longer than the lookup keeps in place: a name at its end is
// found, and a loop back to its first links or to its last ones ends with
// the complaint naming the DIE that closes it.
TEST_F(DwarfUnitsTest, LongSpecificationChains) {
  constexpr uint32_t links = 40;
  // The first link comes after the header and a top DIE of one byte, at 0x0c, and each takes 5
  // bytes. Link 39, the last, is at 0xcf.
  auto at_link = [](uint32_t k) { return 0x0cu + 5 * k; };
  // -1 is the chain without a loop. The other values are the link to which the last one returns:
  // the first, an early one, one in the middle and the one just before the last.
  for (int64_t back : {-1, 0, 3, 17, 38}) {
    sections s;
    s.abbrev = abbrevs({{1, DW_TAG_compile_unit, true, {}},
                        {2, DW_TAG_subprogram, false, {{DW_AT_name, DW_FORM_string}}},
                        {3, DW_TAG_subprogram, false, {{DW_AT_specification, DW_FORM_ref4}}}});
    dw d;
    d.uleb(1);
    // Each links to the next; the last to the named DIE after it, or back.
    for (uint32_t k = 0; k < links; ++k)
      d.uleb(3).u32(k + 1 < links || back < 0 ? at_link(k + 1) : at_link(uint32_t(back)));
    // With back at -1 the last link refers to at_link(40), 0xd4, which is this DIE. In the loops
    // it is there but nothing refers to it.
    d.uleb(2).str("decl");
    d.u8(0);
    s.info = unit(4, d.v);
    dwarf2_per_objfile *state = load(s);
    dwarf2_cu *cu = load_first(state);
    die_info *first = cu->die_hash->find(at_link(0));
    ASSERT_NE(first, nullptr);
    dwarf2_cu *at = cu;
    if (back < 0) {
      EXPECT_STREQ(string_attr(first, DW_AT_name, &at), "decl");
      EXPECT_EQ(complaints(), "");
    } else {
      EXPECT_EQ(find_die_attr(first, DW_AT_name, &at), nullptr) << back;
      char closing[80];
      // Wherever the loop returns to, it is the last link that closes it, so the expected offset
      // is 0xcf in every round.
      std::snprintf(closing, sizeof closing,
                    "During symbol reading: DW_AT_specification of DIE at 0x%x leads into a cycle",
                    at_link(links - 1));
      EXPECT_EQ(complaints(), std::string(closing) + " [in module <m>]\n") << back;
    }
    err_.clear();
    free_all_objfiles();
  }
}

// References are relative to their own unit: a ref4 of 0x14 in the unit
// at 0x12 leads to the DIE at 0x26 of that unit, not to one of the first.
TEST_F(DwarfUnitsTest, UnitRelativeReferences) {
  sections s;
  s.abbrev = abbrevs(c_abbrevs);
  s.str = dw().str("u.c").v;
  // 11 bytes of header, 6 of the DIE and the null entry make 18, so the second unit starts at
  // 0x12.
  std::vector<uint8_t> first = unit(4, dw().uleb(2).str("int").u8(4).u8(0).v);
  // The top DIE at 0x1d, "chr" at 0x26, "v" at 0x2c.
  std::vector<uint8_t> second = unit(4, dw().uleb(1)
                                            .str("p")
                                            .u16(DW_LANG_C99)
                                            .u32(0)
                                            .uleb(2)
                                            .str("chr")
                                            .u8(1)
                                            .uleb(3)
                                            .str("v")
                                            .u32(0x14)
                                            .u8(0)
                                            .v);
  s.info = first;
  s.info.insert(s.info.end(), second.begin(), second.end());
  dwarf2_per_objfile *state = load(s);
  create_all_comp_units(state);
  ASSERT_EQ(state->all_comp_units.size(), 2u);
  dwarf2_per_cu_data *p = state->all_comp_units[1];
  // The offsets used below are valid only if the second unit starts here, so the test stops
  // otherwise.
  ASSERT_EQ(p->sect_off, 0x12u);
  load_full_comp_unit(p, false, language_minimal);
  die_info *v = p->cu->die_hash->find(0x2c);
  ASSERT_NE(v, nullptr);
  dwarf2_cu *at = p->cu;
  attribute *type = find_die_attr(v, DW_AT_type, &at);
  ASSERT_NE(type, nullptr);
  // The attribute is already relative to the section when it is stored: 0x12 for the unit plus the
  // 0x14 of the DIE.
  EXPECT_EQ(type->u.unsnd, 0x26u);
  die_info *target = follow_die_reference(v, type, &at);
  // Following the reference leaves the unit pointer on the same unit, because the target is one of
  // its own DIEs.
  EXPECT_EQ(at, p->cu);
  at = p->cu;
  EXPECT_STREQ(string_attr(target, DW_AT_name, &at), "chr");
}

// A unit of a header and a single 0 is a dummy: no reader sees it.
TEST_F(DwarfUnitsTest, DummyUnit) {
  sections s;
  s.abbrev = abbrevs(c_abbrevs);
  s.info = unit(4, dw().u8(0).v);
  dwarf2_per_objfile *state = load(s);
  create_all_comp_units(state);
  bool called = false;
  // The call has to return normally, and the flag shows that it did so without running the
  // callback.
  init_cutu_and_read_dies(
      state->all_comp_units.at(0), nullptr, false, false, false,
      [](const die_reader_specs *, size_t, die_info *, bool, void *data) {
        *static_cast<bool *>(data) = true;
      },
      &called);
  EXPECT_FALSE(called);
}

// The containing unit of an offset: starts are inclusive, ends exclusive.
TEST_F(DwarfUnitsTest, ContainingUnit) {
  sections s;
  s.abbrev = abbrevs(c_abbrevs);
  // 18 bytes, so the units cover 0 to 0x11 and 0x12 to 0x23. The cases below take the first and
  // last byte of each, and 0x24 as the first offset past both.
  std::vector<uint8_t> one = unit(4, dw().uleb(2).str("int").u8(4).u8(0).v);
  s.info = one;
  s.info.insert(s.info.end(), one.begin(), one.end());  // two units of 18 bytes
  dwarf2_per_objfile *state = load(s);
  create_all_comp_units(state);
  ASSERT_EQ(state->all_comp_units.size(), 2u);
  const struct {
    uint64_t offset;
    int unit;  // -1: the error
  } cases[] = {{0, 0}, {0x11, 0}, {0x12, 1}, {0x23, 1}, {0x24, -1}};
  for (const auto &c : cases) {
    if (c.unit < 0) {
      EXPECT_EQ(error_of([&] { dwarf2_find_containing_comp_unit(c.offset, false, state); }),
                "invalid dwarf2 offset 0x24");
      continue;
    }
    EXPECT_EQ(dwarf2_find_containing_comp_unit(c.offset, false, state),
              state->all_comp_units[size_t(c.unit)])
        << c.offset;
  }
  // With true as the second argument offset 0 is not found, although with false it lies in the
  // first unit.
  EXPECT_EQ(error_of([&] { dwarf2_find_containing_comp_unit(0, true, state); }),
            "Dwarf Error: could not find partial DIE containing offset 0x0 [in module <m>]");
}

// An abbreviation table without its terminator ends where the next
// unit's table repeats a number.
TEST_F(DwarfUnitsTest, UnterminatedAbbreviationTable) {
  sections s;
  // The false at the end leaves off the terminating 0, so the bytes of the second table follow on
  // directly.
  std::vector<uint8_t> first =
      abbrevs({{1, DW_TAG_compile_unit, true, {}},
               {2, DW_TAG_base_type, false, {{DW_AT_name, DW_FORM_string}}}},
              false);
  std::vector<uint8_t> second =
      abbrevs({{2, DW_TAG_variable, false, {}}, {3, DW_TAG_variable, false, {}}});
  s.abbrev = first;
  s.abbrev.insert(s.abbrev.end(), second.begin(), second.end());
  s.info = unit(4, dw().uleb(1).u8(0).v);
  dwarf2_per_objfile *state = load(s);
  // Reading starts at 0 and takes 1 and 2, then meets 2 again and stops. Number 2 keeps its first
  // meaning, a base type, and 3 is never added.
  abbrev_table_up table = read_abbrev_table(state, &state->abbrev, 0);
  ASSERT_NE(table->lookup_entry(2), nullptr);
  EXPECT_EQ(table->lookup_entry(2)->tag, unsigned(DW_TAG_base_type));
  EXPECT_EQ(table->lookup_entry(3), nullptr);
}

// A table read as far as one number holds the entries up to it; a number
// it lacks (or none) reads the table whole.
TEST_F(DwarfUnitsTest, AbbreviationTableReadAsFarAsANumber) {
  sections s;
  // The numbers are out of order on purpose: how far a read gets depends on the place in the table
  // and not on the size of the number.
  s.abbrev = abbrevs({{3, DW_TAG_compile_unit, true, {}},
                      {1, DW_TAG_base_type, false, {{DW_AT_name, DW_FORM_string}}},
                      {2, DW_TAG_variable, false, {}}});
  s.info = unit(4, dw().uleb(3).u8(0).v);
  dwarf2_per_objfile *state = load(s);
  // Stopping at 3 holds only the first entry, stopping at 1 holds 3 and 1, and 2 is the last, so
  // all are held. 0 asks for no number and 9 is not in the table, so both run to its end.
  struct {
    uint32_t last;
    const char *present;  // numbers 1, 2, 3: 'y' when held
  } cases[] = {{3, "nny"}, {1, "yny"}, {2, "yyy"}, {0, "yyy"}, {9, "yyy"}};
  for (const auto &c : cases) {
    abbrev_table_up table = read_abbrev_table(state, &state->abbrev, 0, c.last);
    std::string held;
    for (uint32_t n = 1; n <= 3; ++n) held += table->lookup_entry(n) ? 'y' : 'n';
    EXPECT_EQ(held, c.present) << c.last;
  }
  ASSERT_NE(read_abbrev_table(state, &state->abbrev, 0, 1)->lookup_entry(1), nullptr);
  EXPECT_EQ(read_abbrev_table(state, &state->abbrev, 0, 1)->lookup_entry(1)->tag,
            unsigned(DW_TAG_base_type));
}

// With max-cache-age 1 a kept unit outlives one aging, not two; a unit it
// references stays as long as it does.
// A unit whose top DIE (not a unit DIE) has its language looked up
// through a reference into a unit that cannot be read: the expansion
// fails, and no unit is left queued for a later one.  A unit queued
// outside an expansion (as the location code does) leaves the queue with
// its objfile.
TEST_F(DwarfUnitsTest, FailedExpansionLeavesNothingQueued) {
  sections s;
  s.abbrev = abbrevs({{1,
                       DW_TAG_variable,
                       true,
                       {{DW_AT_name, DW_FORM_string}, {DW_AT_specification, DW_FORM_ref_addr}}}});
  dw first;
  first.uleb(1).str("a.c");
  // The reference needs the second unit's offset, which is not known until the first is complete.
  // It is written as 0 and patched below.
  size_t target_field = first.size();
  first.u32(0).u8(0);
  std::vector<uint8_t> a = unit(4, first.v);
  // The second unit's top DIE has an abbreviation the table lacks.
  uint32_t b_top = uint32_t(a.size() + 11);
  for (int i = 0; i < 4; ++i) a[11 + target_field + size_t(i)] = uint8_t(b_top >> (24 - 8 * i));
  // Its header is sound, so the unit is listed. Only reading its DIE fails.
  std::vector<uint8_t> b = unit(4, dw().uleb(9).v);
  s.info = a;
  s.info.insert(s.info.end(), b.begin(), b.end());
  dwarf2_per_objfile *state = load(s);
  state->of->flags |= OBJF_QUICK_SYMS_READ;
  create_all_comp_units(state);
  ASSERT_EQ(state->all_comp_units.size(), 2u);
  EXPECT_EQ(error_of([&] { dwarf_expand_unit(state->all_comp_units[0], false); }),
            "Dwarf Error: could not find abbrev number 9 [in module <m>]")
      << complaints();
  EXPECT_TRUE(dwarf2_queue().empty());
  // The flag on the unit has to be cleared along with the queue. If it stayed set, the unit would
  // pass for one that is still waiting.
  EXPECT_FALSE(state->all_comp_units[1]->queued);

  // Put in the queue directly, with no expansion around it to clean up. Freeing the objfile has to
  // take the entry out, as it would otherwise point to a unit that is gone.
  queue_unit(state->all_comp_units[1], language_c);
  free_all_objfiles();
  EXPECT_TRUE(dwarf2_queue().empty());
}

// Follows the ages of three units through four rounds. Each round adds 1, and a unit is freed once
// its age is above the limit of 1, unless a unit that stays depends on it. The comments at the
// calls give the ages after each round.
TEST_F(DwarfUnitsTest, CacheAging) {
  sections s;
  s.abbrev = abbrevs(c_abbrevs);
  std::vector<uint8_t> one = unit(4, dw().uleb(2).str("int").u8(4).u8(0).v);
  s.info = one;
  s.info.insert(s.info.end(), one.begin(), one.end());
  s.info.insert(s.info.end(), one.begin(), one.end());
  dwarf2_per_objfile *state = load(s);
  create_all_comp_units(state);
  dwarf_read_config.max_cache_age = 1;
  dwarf2_per_cu_data *a = state->all_comp_units[0], *b = state->all_comp_units[1],
                     *c = state->all_comp_units[2];
  load_full_comp_unit(a, false, language_minimal);
  load_full_comp_unit(b, false, language_minimal);
  // a and b are now at 1, which is not above the limit. c is loaded after this and starts a round
  // behind them.
  age_cached_units(state);
  load_full_comp_unit(c, false, language_minimal);
  // The result is false because a is loaded already and need not be queued. The call is made for
  // its effects: it records that c needs a, and it sets a's age back.
  EXPECT_FALSE(queue_unit_if_needed(c->cu, a, language_minimal));  // c refers to a: a's age 0
  dwarf2_queue_cleanup();
  age_cached_units(state);  // b: 2, freed; a: 1; c: 1
  EXPECT_NE(a->cu, nullptr);
  EXPECT_EQ(b->cu, nullptr);
  EXPECT_NE(c->cu, nullptr);
  // Puts c behind a, which otherwise has the same age. Without this both would pass the limit in
  // the next round, and a unit kept only by its dependent would not be seen.
  c->cu->age = 0;
  age_cached_units(state);  // a: 2 but kept by c
  EXPECT_NE(a->cu, nullptr);
  age_cached_units(state);  // c: 2, both go
  EXPECT_EQ(a->cu, nullptr);
  EXPECT_EQ(c->cu, nullptr);
  EXPECT_EQ(state->cached_units, nullptr);
}

// Line-number headers.
std::vector<uint8_t> line_v4(uint8_t line_range, uint8_t opcode_base,
                             const std::vector<uint8_t> &tables, unsigned version = 4) {
  // The header is built from the inside out, since each length field counts the bytes that come
  // after it.
  dw body;
  body.u8(4);  // minimum instruction length
  // The maximum of operations per instruction exists from version 4 on, so earlier versions are
  // one byte shorter here.
  if (version >= 4) body.u8(1);
  // The default for is_stmt, then the line base of -5 stored as a signed byte, the line range and
  // the opcode base.
  body.u8(1).u8(uint8_t(-5)).u8(line_range).u8(opcode_base);
  // One operand count for each standard opcode from 1 to opcode_base - 1, with one operand for
  // opcodes 2 and 3. An opcode base of 0 or 1 writes none.
  for (unsigned i = 1; i < opcode_base; ++i) body.u8(i == 2 || i == 3 ? 1 : 0);
  body.raw(tables);
  dw h;
  // The header length covers the rest of the header exactly, so the line program starts where the
  // unit ends and is empty.
  h.u16(version).u32(body.size()).raw(body.v);
  dw l;
  l.u32(h.size()).raw(h.v);
  return l.v;
}

// Wraps a line table in the smallest program that can reach it: one unit DIE without children
// whose DW_AT_stmt_list is 0. The unit is of version 4 whatever the version of the line table.
sections with_line(std::vector<uint8_t> line) {
  sections s;
  s.abbrev = abbrevs({{1, DW_TAG_compile_unit, false, {{DW_AT_stmt_list, DW_FORM_sec_offset}}}});
  s.info = unit(4, dw().uleb(1).u32(0).v);
  s.line = std::move(line);
  return s;
}

TEST_F(DwarfUnitsTest, LineHeaderTables) {
  // Two directories and their end, then three files and theirs. Each file has its name, directory
  // number, time and length.
  std::vector<uint8_t> tables = dw().str("inc")
                                    .str("/abs")
                                    .u8(0)
                                    .str("t.c")
                                    .uleb(0)
                                    .uleb(0)
                                    .uleb(0)
                                    .str("x.h")
                                    .uleb(1)
                                    .uleb(7)
                                    .uleb(9)
                                    .str("y.h")
                                    .uleb(2)
                                    .uleb(0)
                                    .uleb(0)
                                    .u8(0)
                                    .v;
  dwarf2_per_objfile *state = load(with_line(line_v4(14, 13, tables)));
  dwarf2_cu *cu = load_first(state);
  line_header_up lh = decode_line_header(0, cu);
  ASSERT_NE(lh, nullptr);
  EXPECT_EQ(lh->line_range, 14);
  EXPECT_EQ(lh->line_base, -5);
  // As many entries as the opcode base, one more than the header stores, so that the vector can be
  // indexed by the opcode itself.
  EXPECT_EQ(lh->standard_opcode_lengths.size(), 13u);
  EXPECT_EQ(lh->standard_opcode_lengths[2], 1);
  ASSERT_EQ(lh->file_names.size(), 3u);
  EXPECT_EQ(lh->file_name_at(0), nullptr);  // 1-based before version 5
  EXPECT_STREQ(lh->file_name_at(1)->name, "t.c");
  // Directory 0 is the compilation directory, which a table before version 5 does not list, so
  // there is no string for it.
  EXPECT_EQ(lh->file_dir(*lh->file_name_at(1)), nullptr);
  EXPECT_STREQ(lh->file_dir(*lh->file_name_at(2)), "inc");
  EXPECT_STREQ(lh->file_dir(*lh->file_name_at(3)), "/abs");
  EXPECT_EQ(lh->file_name_at(2)->mod_time, 7u);
  // One past the last file gives null and not an entry beyond the vector.
  EXPECT_EQ(lh->file_name_at(4), nullptr);
  EXPECT_EQ(lh->program_start, lh->program_end);  // no opcodes
  EXPECT_EQ(complaints(), "");
}

TEST_F(DwarfUnitsTest, LineHeaderVersion5) {
  dw tables;
  // Directories: path as line_strp.  Files: path string, directory udata, MD5.
  tables.u8(1).uleb(DW_LNCT_path).uleb(DW_FORM_line_strp).uleb(2).u32(0).u32(5);
  tables.u8(3)
      .uleb(DW_LNCT_path)
      .uleb(DW_FORM_string)
      .uleb(DW_LNCT_directory_index)
      .uleb(DW_FORM_udata)
      .uleb(DW_LNCT_MD5)
      .uleb(DW_FORM_data16);
  tables.uleb(2).str("t.c").uleb(0);
  // The checksum is not checked below, but its 16 bytes must be stepped over exactly, or the
  // second file's name would be read from within them.
  for (int i = 0; i < 16; ++i) tables.u8(0xaa);
  tables.str("u.h").uleb(1);
  for (int i = 0; i < 16; ++i) tables.u8(0xbb);
  dw body;
  body.u8(4).u8(1).u8(1).u8(uint8_t(-5)).u8(14).u8(13);
  for (unsigned i = 1; i < 13; ++i) body.u8(0);
  body.raw(tables.v);
  dw h;
  // Version 5 puts the address size and the segment selector size between the version and the
  // header length.
  h.u16(5).u8(4).u8(0).u32(body.size()).raw(body.v);
  sections s = with_line(dw().u32(h.size()).raw(h.v).v);
  s.line_str = dw().str("/src").str("inc").v;
  dwarf2_per_objfile *state = load(s);
  dwarf2_cu *cu = load_first(state);
  line_header_up lh = decode_line_header(0, cu);
  ASSERT_NE(lh, nullptr);
  // Numbering from 0 goes by the line table's version: the unit that refers to it is a version 4
  // one.
  ASSERT_NE(lh->file_name_at(0), nullptr);  // 0-based from version 5
  EXPECT_STREQ(lh->file_name_at(0)->name, "t.c");
  EXPECT_STREQ(lh->file_dir(*lh->file_name_at(0)), "/src");
  EXPECT_STREQ(lh->file_dir(*lh->file_name_at(1)), "inc");
  EXPECT_EQ(lh->file_name_at(2), nullptr);
}

// Headers the decoder could not run, or that run off the section: no
// header, one complaint, no crash.
TEST_F(DwarfUnitsTest, HostileLineHeaders) {
  std::vector<uint8_t> files = dw().u8(0).str("t.c").uleb(0).uleb(0).uleb(0).u8(0).v;
  std::vector<uint8_t> good = line_v4(14, 13, files);
  // Overwrites bytes in place and keeps the size, so the length fields that are not patched stay
  // true. In a 32-bit table the version is at 4 and the maximum of operations at 11.
  auto patched = [](std::vector<uint8_t> b, size_t at, std::vector<uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), b.begin() + long(at));
    return b;
  };
  std::vector<uint8_t> cut = good;
  // The 5 bytes removed are the name's NUL, the three numbers and the end of the files.
  cut.resize(cut.size() - 5);  // inside the file entry: no NUL before the end
  // header tells whether a header is still returned. Cut-off tables and a maximum of 0 operations
  // are complained about and still give one, and the rest give none.
  const struct {
    const char *what;
    std::vector<uint8_t> line;
    bool header;
    std::string complaints;  // one per line
  } cases[] = {
      {"line range 0", line_v4(0, 13, files), false,
       "line_range 0 in `.debug_line' section header at offset 0x0"},
      {"opcode base 0", line_v4(14, 0, files), false,
       "opcode_base 0 in `.debug_line' section header at offset 0x0"},
      {"version 6", patched(good, 4, {0, 6}), false, "unsupported version in .debug_line section"},
      {"length past the section", patched(good, 0, {0, 0, 1, 0}), false,
       "statement list doesn't fit in .debug_line section"},
      {"64-bit length past the section",
       dw().u32(0xffffffff)
           .u64(0x100000008ull)
           .raw(std::vector<uint8_t>(good.begin() + 4, good.end()))
           .v,
       false,
       "intermixed 32-bit and 64-bit DWARF sections\nstatement list doesn't fit in .debug_line "
       "section"},
      {"tables cut off",
       [&] {
         std::vector<uint8_t> b = cut;
         // Corrects the low byte of the big-endian unit length to the shortened size. Otherwise
         // the unit would be refused as too long for its section before its tables were looked at.
         b[3] = uint8_t(b.size() - 4);
         return b;
       }(),
       true, "line number info header doesn't fit in `.debug_line' section"},
      {"fields cut off",
       {0, 0, 0, 4, 0, 4, 0, 0},
       false,
       "line number info header doesn't fit in `.debug_line' section"},
      {"max ops 0", patched(good, 11, {0}), true,
       "invalid maximum_ops_per_instruction in `.debug_line' section"},
  };
  for (const auto &c : cases) {
    dwarf2_per_objfile *state = load(with_line(c.line));
    dwarf2_cu *cu = load_first(state);
    line_header_up lh = decode_line_header(0, cu);
    EXPECT_EQ(lh != nullptr, c.header) << c.what;
    std::string want;
    // A case lists its messages one to a line without the common prefix, which is added here. An
    // overlong 64-bit table gives two.
    std::istringstream lines(c.complaints);
    for (std::string line; std::getline(lines, line);)
      want += "During symbol reading: " + line + "\n";
    EXPECT_EQ(complaints(), want) << c.what;
    err_.clear();
    free_all_objfiles();
  }
}

// A DWARF 5 unit whose index forms go through the bases its unit DIE
// gives, the string base after the name that uses it.  Each table holds a
// contribution of another unit first, so a base not applied reads that.
sections indexed_unit() {
  sections s;
  s.abbrev = abbrevs({{1,
                       DW_TAG_compile_unit,
                       true,
                       {{DW_AT_name, DW_FORM_strx1},
                        {DW_AT_language, DW_FORM_data2},
                        {DW_AT_str_offsets_base, DW_FORM_sec_offset},
                        {DW_AT_addr_base, DW_FORM_sec_offset},
                        {DW_AT_low_pc, DW_FORM_addrx},
                        {DW_AT_high_pc, DW_FORM_data4},
                        {DW_AT_rnglists_base, DW_FORM_sec_offset},
                        {DW_AT_loclists_base, DW_FORM_sec_offset}}},
                      {2,
                       DW_TAG_subprogram,
                       true,
                       {{DW_AT_name, DW_FORM_strx2},
                        {DW_AT_low_pc, DW_FORM_addrx1},
                        {DW_AT_high_pc, DW_FORM_data4}}},
                      {3, DW_TAG_lexical_block, false, {{DW_AT_ranges, DW_FORM_rnglistx}}},
                      {4,
                       DW_TAG_variable,
                       false,
                       {{DW_AT_name, DW_FORM_strx4}, {DW_AT_location, DW_FORM_loclistx}}}});
  s.str = dw().str("").str("t.c").str("v").str("f").v;  // 1 "t.c", 5 "v", 7 "f"
  // Another unit's offsets (one entry), then this unit's at 20.
  std::vector<uint8_t> str_offsets =
      dw().u32(8).u16(5).u16(0).u32(5).u32(12).u16(5).u16(0).u32(7).u32(1).u32(5).v;
  // Another unit's addresses at 8, this unit's at 24.
  s.addr = dw().u32(12)
               .u16(5)
               .u8(4)
               .u8(0)
               .u32(0x40000000)
               .u32(0x40000004)
               .u32(16)
               .u16(5)
               .u8(4)
               .u8(0)
               .u32(0x40000010)
               .u32(0x40000020)
               .u32(0x40000030)
               .v;
  // This unit's table at 12 (one offset, 4: the list at 16): four bytes
  // from address 1, then a pair from address 2 as the base.
  s.rnglists = dw().u32(0)
                   .u16(5)
                   .u8(4)
                   .u8(0)
                   .u32(1)
                   .u32(4)
                   .u8(3)
                   .uleb(1)
                   .uleb(8)
                   .u8(1)
                   .uleb(2)
                   .u8(4)
                   .uleb(0)
                   .uleb(8)
                   .u8(0)
                   .v;
  // The length counts what follows its own four bytes. The table is short enough for the low byte
  // to hold it.
  s.rnglists[3] = uint8_t(s.rnglists.size() - 4);
  // The list at 16: DW_OP_reg1 for four bytes from address 2.
  std::vector<uint8_t> loclists =
      dw().u32(0).u16(5).u8(4).u8(0).u32(1).u32(4).u8(3).uleb(2).uleb(4).uleb(1).u8(0x51).u8(0).v;
  loclists[3] = uint8_t(loclists.size() - 4);
  s.extra = {{".debug_str_offsets", str_offsets}, {".debug_loclists", loclists}};
  dw d;
  // Name index 1, the language, the string base 20, the address base 24, address index 0, the size
  // 0x40 and the two list bases of 12. The name comes before the base it needs, so it cannot be
  // resolved in the order of reading.
  d.uleb(1).u8(1).u16(DW_LANG_C99).u32(20).u32(24).uleb(0).u32(0x40).u32(12).u32(12);
  // String 0 is "f" and address 1 is 0x40000020, each counted from this unit's base.
  d.uleb(2).u16(0).u8(1).u32(0x10);
  d.uleb(3).uleb(0);
  // String 2 is "v" at offset 5 of .debug_str, and its location is the first list of this unit.
  d.uleb(4).u32(2).uleb(0);
  d.u8(0).u8(0);
  s.info = unit5(d.v);
  return s;
}

TEST_F(DwarfUnitsTest, IndexFormsThroughUnitBases) {
  dwarf2_per_objfile *state = load(indexed_unit());
  dwarf2_cu *cu = load_first(state);
  ASSERT_NE(cu, nullptr);
  die_info *top = cu->unit_die;
  dwarf2_cu *at = cu;
  EXPECT_STREQ(string_attr(top, DW_AT_name, &at), "t.c");
  EXPECT_EQ(cu->lang, language_c);
  // Address 0 from the base at 24. Without the base the index would not lead to this unit's part
  // of the table.
  EXPECT_EQ(own_attr(top, DW_AT_low_pc)->u.addr, 0x40000010u);
  die_info *f = top->child;
  ASSERT_NE(f, nullptr);
  EXPECT_STREQ(string_attr(f, DW_AT_name, &at), "f");
  EXPECT_EQ(own_attr(f, DW_AT_low_pc)->u.addr, 0x40000020u);
  die_info *block = f->child;
  ASSERT_NE(block, nullptr);
  attribute *ranges = own_attr(block, DW_AT_ranges);
  ASSERT_NE(ranges, nullptr);
  // The table at 12 holds the offset 4, and the offset counts from the table, so the list is at
  // 16.
  EXPECT_EQ(ranges_offset(block, ranges, cu), 16u);
  std::vector<std::pair<uint64_t, uint64_t>> got;
  EXPECT_TRUE(dwarf_ranges_process(ranges_offset(block, ranges, cu), cu,
                                   [&](uint64_t b, uint64_t e) { got.emplace_back(b, e); }));
  // The first range is address 1, 0x40000020, with 8 bytes. Address 2, 0x40000030, then becomes
  // the base of the pair 0 and 8.
  EXPECT_EQ(got, (std::vector<std::pair<uint64_t, uint64_t>>{{0x40000020, 0x40000028},
                                                             {0x40000030, 0x40000038}}));
  die_info *v = block->sibling;
  ASSERT_NE(v, nullptr);
  EXPECT_STREQ(string_attr(v, DW_AT_name, &at), "v");
  attribute *location = own_attr(v, DW_AT_location);
  ASSERT_NE(location, nullptr);
  // The index has already been turned into an offset within .debug_loclists when the DIE was read,
  // again 12 + 4.
  EXPECT_EQ(location->u.unsnd, 16u);
  EXPECT_TRUE(attr_is_location_list(location, cu));
  dwarf2_loclist_baton list;
  fill_in_loclist_baton(cu, &list, location);
  size_t length = 0;
  const zek_byte *expr = dwarf2_find_location_expression(&list, &length, 0x40000032);
  ASSERT_NE(expr, nullptr);
  EXPECT_EQ(length, 1u);
  EXPECT_EQ(expr[0], 0x51);
  // The entry covers 4 bytes from 0x40000030, so 0x40000034 is the first address without an
  // expression.
  EXPECT_EQ(dwarf2_find_location_expression(&list, &length, 0x40000034), nullptr);
  EXPECT_EQ(complaints(), "");
}

// Index forms that reach past their tables end the unit's read.
TEST_F(DwarfUnitsTest, IndexFormsPastTheirTables) {
  // String index 3 starts at 20 + 3 * 4 = 32, just where the section ends. The range list table
  // has a single offset, so 1 is already too high. The last value is 0x100000000, which would look
  // like the valid index 0 if it were cut to 32 bits.
  const struct {
    const char *what;
    unsigned form;
    std::vector<uint8_t> value;
    const char *error;
  } cases[] = {
      {"string index",
       DW_FORM_strx1,
       {3},
       "Dwarf Error: DW_FORM_strx1 pointing outside of .debug_str_offsets section in CU at offset "
       "0x0 [in module <m>]"},
      {"range list index",
       DW_FORM_rnglistx,
       {1},
       "Dwarf Error: DW_FORM_rnglistx pointing outside of .debug_rnglists section in CU at offset "
       "0x0 [in module <m>]"},
      {"location list index",
       DW_FORM_loclistx,
       {0x80, 0x80, 0x80, 0x80, 0x10},
       "Dwarf Error: DW_FORM_loclistx pointing outside of .debug_loclists section in CU at offset "
       "0x0 [in module <m>]"},
  };
  for (const auto &c : cases) {
    // The tables are those of the test above. Only the unit is replaced, by one that gives its
    // bases first and then one value in the form under test.
    sections s = indexed_unit();
    s.abbrev = abbrevs({{1,
                         DW_TAG_compile_unit,
                         false,
                         {{DW_AT_str_offsets_base, DW_FORM_sec_offset},
                          {DW_AT_rnglists_base, DW_FORM_sec_offset},
                          {DW_AT_loclists_base, DW_FORM_sec_offset},
                          {DW_AT_name, c.form}}}});
    s.info = unit5(dw().uleb(1).u32(20).u32(12).u32(12).raw(c.value).v);
    dwarf2_per_objfile *state = load(s);
    create_all_comp_units(state);
    EXPECT_EQ(error_of([&] {
                load_full_comp_unit(state->all_comp_units.at(0), false, language_minimal);
              }),
              c.error)
        << c.what;
    free_all_objfiles();
  }
}

// clang's DWARF 5 unit with its string offsets base taken away: a unit
// without the base cannot name its strings by index and is refused.
TEST_F(DwarfUnitsTest, Dwarf5IndexForms) {
  std::string bytes;
  {
    std::ifstream in(ZEK_DWARF5_DIR "/t5.o", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Stops here if the object could not be read, as the search below would then fail for the wrong
  // reason.
  ASSERT_FALSE(bytes.empty());
  // The unit's abbreviation: producer, language, name, then the string
  // offsets base, renamed to DW_AT_description.
  const std::string base = {0x03, 0x25, 0x72, 0x17};
  size_t at = bytes.find(base);
  ASSERT_NE(at, std::string::npos);
  // The pattern must occur once only, or the byte changed might belong to another abbreviation.
  ASSERT_EQ(bytes.find(base, at + 1), std::string::npos);
  // Only the attribute's number changes. Its form stays, so the DIE's bytes are still divided as
  // before and nothing but the meaning of that value is lost.
  bytes[at + 2] = char(DW_AT_description);
  path_ = dir_.write("t5.o", bytes);
  objfile *of = add_symbol_file_by_name(path_.c_str(), ADD_NO_READ, nullptr, 0);
  ASSERT_TRUE(dwarf_objfile_has_info(of));
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  create_all_comp_units(state);
  ASSERT_EQ(state->all_comp_units.size(), 1u);
  EXPECT_EQ(
      error_of([&] { load_full_comp_unit(state->all_comp_units[0], false, language_minimal); }),
      "Dwarf Error: DW_FORM_strx1 found in non-DWO CU [in module <m>]");
  EXPECT_EQ(state->all_comp_units[0]->cu, nullptr);
}

// The same object as clang wrote it reads whole.
TEST_F(DwarfUnitsTest, Dwarf5Unit) {
  std::string bytes;
  {
    std::ifstream in(ZEK_DWARF5_DIR "/t5.o", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_FALSE(bytes.empty());
  path_ = dir_.write("t5.o", bytes);
  objfile *of = add_symbol_file_by_name(path_.c_str(), ADD_NO_READ, nullptr, 0);
  ASSERT_TRUE(dwarf_objfile_has_info(of));
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  dwarf2_cu *cu = load_first(state);
  ASSERT_NE(cu, nullptr);
  EXPECT_EQ(cu->header.version, 5);
  EXPECT_EQ(cu->lang, language_c);
  std::vector<std::string> names;
  for (die_info *c = cu->unit_die->child; c; c = c->sibling) {
    // A pointer of its own for each DIE, so a lookup that moves it to another unit does not affect
    // the next.
    dwarf2_cu *named = cu;
    if (c->tag == DW_TAG_variable || c->tag == DW_TAG_subprogram)
      names.push_back(string_attr(c, DW_AT_name, &named));
  }
  // Types are among the children too, but only variables and functions are collected, in the order
  // of the file.
  EXPECT_EQ(names, (std::vector<std::string>{"g", "counter", "add", "scale", "main"}));
  EXPECT_EQ(complaints(), "");
}

// The symbol-file fixture, assembled and linked by our tools.
TEST_F(DwarfUnitsTest, FixtureProgram) {
  testsupport::scratch_dir build("zek-dwarf-fixture");
  std::string prog = build_fixture(build);
  path_ = prog;
  objfile *of = add_symbol_file_by_name(prog.c_str(), ADD_NO_READ, nullptr, 0);
  ASSERT_TRUE(dwarf_objfile_has_info(of));
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  // The unit is picked by name, so the test does not depend on its place in the linked program.
  dwarf2_cu *cu = load_unit_named(state, "t.c");
  ASSERT_NE(cu, nullptr);
  EXPECT_EQ(cu->header.version, 4);
  EXPECT_EQ(cu->lang, language_c);
  std::vector<std::string> names;
  for (die_info *c = cu->unit_die->child; c; c = c->sibling) {
    dwarf2_cu *at = cu;
    if (c->tag == DW_TAG_variable || c->tag == DW_TAG_subprogram)
      names.push_back(string_attr(c, DW_AT_name, &at));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"g", "counter", "add", "scale", "main"}));
  dwarf2_cu *at = cu;
  attribute *stmt = find_die_attr(cu->unit_die, DW_AT_stmt_list, &at);
  ASSERT_NE(stmt, nullptr);
  // The offset comes from the unit itself, as a linked .debug_line may hold the tables of several
  // units.
  line_header_up lh = decode_line_header(stmt->u.unsnd, cu);
  ASSERT_NE(lh, nullptr);
  ASSERT_NE(lh->file_name_at(1), nullptr);
  EXPECT_STREQ(lh->file_name_at(1)->name, "t.c");
  // Unlike the hand-made headers, this table has a line program behind it.
  EXPECT_LT(lh->program_start, lh->program_end);
  EXPECT_EQ(complaints(), "");
}

}  // namespace
