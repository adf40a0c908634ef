// Split DWARF: clang's -gsplit-dwarf fixture split by our trasp, its
// skeleton reading the unit from s.dwo found by compilation directory or
// debug-file directory; hand-made skeletons and .dwo files for the index
// forms; and package files made here, good and hostile.
#include <fstream>
#include <sstream>
#include <string>

#include "zek/dwarf/dwo.h"
#include "zek/dwarf/dwp.h"
#include "zek/dwarf/expand.h"
#include "zek/dwarf/index_quick.h"
#include "zek/dwarf/index_zek.h"
#include "zek/lang/language.h"
#include "zek/lang/typeprint.h"
#include "zek/support/pager.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/macrotab.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/tests/dwarf_test_env.h"
#include "zek/top/main.h"
#include "zeksupport/print_utils.h"

namespace {

using namespace dwarftest;

using named_sections = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

// An ELF file holding the sections, as a split file or package would.
std::string elf_file(const named_sections &sections) {
  testsupport::ElfBuilder b(true, 2, 1);
  for (const auto &[name, bytes] : sections) {
    testsupport::ElfSectionDesc d;
    d.name = name;
    d.addralign = 1;
    d.data = bytes;
    b.add_section(d);
  }
  return b.build().as_string();
}

class DwarfSplitTest : public DwarfTest {
 protected:
  unit_macro_tables tables_;
  zektest::scoped_hooks<buildsym_macro_tables> tables_installed_{tables_};
  void SetUp() override {
    DwarfTest::SetUp();
    select_language(language_c);
    init_screen_size();
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
    zek_session.debug_file_directory.clear();
  }
  void TearDown() override {
    // Type units reached outside an expansion stay queued.
    dwarf2_queue_cleanup();
    DwarfTest::TearDown();
  }
  dwarf2_per_cu_data *load_typed_split_unit(bool with_lines, bool unreferenced_type = false);
  // The unit whose top DIE names a split file, loaded.
  dwarf2_per_cu_data *skeleton_unit(dwarf2_per_objfile *state) {
    create_all_comp_units(state);
    for (dwarf2_per_cu_data *p : state->all_comp_units) {
      load_full_comp_unit(p, false, language_minimal);
      dwarf2_cu *at = p->cu;
      if (p->cu->dwo_unit || dwo_name_attr(p->cu->unit_die, &at)) return p;
    }
    return nullptr;
  }
  // The warning starts a fresh line after the loader's own output.
  std::string warnings() {
    std::string text = complaints();
    text.erase(0, text.find_first_not_of('\n'));
    return text;
  }
  std::string warning_for(dwarf2_per_cu_data *p, const std::string &what) {
    return "warning: Could not find DWO CU " + what + " referenced by CU at offset " +
           prefixed_hex_string(p->sect_off) + " [in module <m>]\n";
  }
};

std::string read_text(const std::string &path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void replace_all(std::string &text, const std::string &from, const std::string &to,
                 bool first_only = false) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
    if (first_only) return;
  }
}

// Builds the clang fixture (after the edits) in the folder: the program
// "prog" and its split file "s.dwo", separated by trasp.
std::string build_split(testsupport::scratch_dir &dir, const std::string &assembly) {
  std::string source = dir.write("split.s", assembly);
  std::string object = dir.file("split.o"), prog = dir.file("prog"), dwo = dir.file("s.dwo");
  const std::string trasp = ZEK_TRASP_PROGRAM;
  const std::string commands[] = {
      std::string(ZEK_AS_PROGRAM) + " -Aleon -o " + object + " " + source,
      trasp + " --extract-dwo " + object + " " + dwo,
      trasp + " --strip-dwo " + object,
      std::string(ZEK_LD_PROGRAM) + " -T " ZEK_RUNTIME_SOURCE "/leon3.ld -o " + prog +
          " " ZEK_RUNTIME_BUILD "/start.o " + object + " " ZEK_RUNTIME_BUILD "/libleon3rt.a",
  };
  for (const std::string &c : commands) EXPECT_EQ(std::system((c + " 2>&1").c_str()), 0) << c;
  return prog;
}

constexpr uint64_t fixture_dwo_id = 0xccf63eb2813a11f7ull;

// The skeleton's unit is read from s.dwo: its name, symbols with
// addresses from .debug_addr, types, and macros from .debug_macinfo.dwo.
TEST_F(DwarfSplitTest, SkeletonReadsItsSplitFile) {
  testsupport::scratch_dir build("zek-dwarf-split");
  std::string text = read_text(ZEK_SPLIT_DIR "/split.s");
  replace_all(text, "\t.asciz\t\"/src\"", "\t.asciz\t\"" + build.path() + "\"");
  path_ = build_split(build, text);
  objfile *of = add_symbol_file_by_name(path_.c_str(), ADD_NO_READ, nullptr, 0);
  // The tests read the units themselves.
  of->flags |= OBJF_QUICK_SYMS_READ;
  ASSERT_TRUE(dwarf_objfile_has_info(of));
  dwarf2_per_cu_data *p = nullptr;
  try {
    p = skeleton_unit(dwarf_objfile_state(of));
  } catch (const zek_exception &e) {
    FAIL() << e.what();
  }
  ASSERT_NE(p, nullptr);
  dwarf2_cu *cu = p->cu;
  ASSERT_NE(cu->dwo_unit, nullptr) << complaints();
  EXPECT_EQ(cu->dwo_unit->signature, fixture_dwo_id);
  EXPECT_EQ(cu->dwo_unit->file->dwo_name, "s.dwo");
  dwarf2_cu *at = cu;
  EXPECT_STREQ(string_attr(cu->unit_die, DW_AT_name, &at), "s.c");
  at = cu;
  EXPECT_STREQ(string_attr(cu->unit_die, DW_AT_producer, &at), "Debian clang version 14.0.6");

  compunit_symtab *cust = nullptr;
  try {
    cust = dwarf_expand_unit(p, false);
  } catch (const zek_exception &e) {
    FAIL() << e.what() << complaints();
  }
  ASSERT_NE(cust, nullptr);
  const struct {
    const char *name;
    int block_index;
    const char *type;
    unsigned line;
  } symbols[] = {
      {"add", GLOBAL_BLOCK, "int (int, int)", 5},
      {"main", GLOBAL_BLOCK, "int (void)", 6},
      {"label", STATIC_BLOCK, "const char *", 4},
  };
  for (const auto &w : symbols) {
    SCOPED_TRACE(w.name);
    block_symbol found = lookup_symbol_in_objfile_symtabs(of, w.block_index, w.name, VAR_DOMAIN);
    ASSERT_NE(found.sym, nullptr);
    EXPECT_EQ(type_as_string(found.sym->sym_type), w.type);
    EXPECT_EQ(found.sym->line, w.line);
  }
  // Function addresses come through the address index and the skeleton's base.
  for (const char *fn : {"add", "main"}) {
    SCOPED_TRACE(fn);
    block_symbol found = lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, fn, VAR_DOMAIN);
    ASSERT_NE(found.sym, nullptr);
    bound_minimal_symbol msym = lookup_minimal_symbol(fn, nullptr, of);
    ASSERT_NE(msym.minsym, nullptr);
    EXPECT_EQ(found.sym->value.blk->start, msym.minsym->address);
  }
  ASSERT_NE(cust->macros, nullptr);
  const macro_definition *scale = lookup_macro_at(macro_main(cust->macros), 6, "SCALE");
  ASSERT_NE(scale, nullptr);
  EXPECT_STREQ(scale->replacement, "3");
}

// Where the split file is looked for, and what a skeleton whose file is
// missing, or names another unit, gives.
TEST_F(DwarfSplitTest, FindingTheSplitFile) {
  const struct {
    const char *what;
    bool comp_dir_is_build;  // else the fixture's /src
    bool dirs_are_build;     // the debug-file directories; else empty
    bool keep_dwo;
    uint64_t skeleton_id;
    bool found;
  } cases[] = {
      {"under the compilation directory", true, false, true, fixture_dwo_id, true},
      {"on the debug-file directories", false, true, true, fixture_dwo_id, true},
      {"nowhere, without debug-file directories", false, false, true, fixture_dwo_id, false},
      {"the file is gone", true, true, false, fixture_dwo_id, false},
      {"the file holds another unit", true, false, true, 0x0123456789abcdefull, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    free_all_objfiles();
    err_.clear();
    testsupport::scratch_dir build("zek-dwarf-split");
    std::string text = read_text(ZEK_SPLIT_DIR "/split.s");
    if (c.comp_dir_is_build)
      replace_all(text, "\t.asciz\t\"/src\"", "\t.asciz\t\"" + build.path() + "\"");
    if (c.skeleton_id != fixture_dwo_id) {
      // The skeleton's identifier comes first; the split unit's own copy
      // in .debug_info.dwo stays.
      replace_all(text, "\t.word\t3438689970\n\t.word\t2168066551\n",
                  "\t.word\t" + std::to_string(c.skeleton_id >> 32) + "\n\t.word\t" +
                      std::to_string(c.skeleton_id & 0xffffffff) + "\n",
                  true);
    }
    path_ = build_split(build, text);
    if (!c.keep_dwo) std::remove(build.file("s.dwo").c_str());
    zek_session.debug_file_directory = c.dirs_are_build ? build.path() : "";
    objfile *of = add_symbol_file_by_name(path_.c_str(), ADD_NO_READ, nullptr, 0);
    // The tests read the units themselves.
    of->flags |= OBJF_QUICK_SYMS_READ;
    ASSERT_TRUE(dwarf_objfile_has_info(of));
    dwarf2_per_cu_data *p = skeleton_unit(dwarf_objfile_state(of));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->cu->dwo_unit != nullptr, c.found);
    char id[32];
    std::snprintf(id, sizeof id, "0x%016llx", static_cast<unsigned long long>(c.skeleton_id));
    EXPECT_EQ(warnings(), c.found ? "" : warning_for(p, std::string("s.dwo(") + id + ")"));
    zek_session.debug_file_directory.clear();
  }
}

// Hand-made skeletons and split files: DIE bytes of a DWARF 4 skeleton
// naming `dwo` with an identifier, and of a split unit whose name is a
// string index.
struct split_bytes {
  std::vector<uint8_t> skeleton_abbrev, skeleton_info;
  named_sections dwo;
};

// The abbreviation of the named int every split unit here holds.
decl base_type_decl(unsigned number) {
  return {number,
          DW_TAG_base_type,
          false,
          {{DW_AT_name, DW_FORM_string},
           {DW_AT_byte_size, DW_FORM_data1},
           {DW_AT_encoding, DW_FORM_data1}}};
}

// A split unit's abbreviations: the unit, named by a string index, and
// the one child every unit here has (a split unit with nothing after its
// top DIE is a dummy).
std::vector<uint8_t> package_abbrev() {
  return abbrevs({{1,
                   DW_TAG_compile_unit,
                   true,
                   {{DW_AT_name, DW_FORM_GNU_str_index}, {DW_AT_GNU_dwo_id, DW_FORM_data8}}},
                  base_type_decl(2)});
}

std::vector<uint8_t> split_children() {
  return dw().uleb(2).str("int").u8(4).u8(DW_ATE_signed).u8(0).v;
}

split_bytes split_unit(uint64_t dwo_id, bool skeleton_has_id, uint64_t name_index,
                       const std::vector<uint32_t> &offsets, const std::string &strings,
                       const std::string &dir) {
  split_bytes b;
  std::vector<std::pair<unsigned, unsigned>> specs = {{DW_AT_GNU_dwo_name, DW_FORM_string},
                                                      {DW_AT_comp_dir, DW_FORM_string}};
  if (skeleton_has_id) specs.push_back({DW_AT_GNU_dwo_id, DW_FORM_data8});
  b.skeleton_abbrev = abbrevs({{1, DW_TAG_compile_unit, false, specs}});
  dw die;
  die.uleb(1).str("h.dwo").str(dir);
  if (skeleton_has_id) die.u64(dwo_id);
  b.skeleton_info = unit(4, die.v);
  std::vector<uint8_t> abbrev = package_abbrev();
  dw split;
  split.uleb(1).uleb(name_index).u64(dwo_id).raw(split_children());
  dw table;
  for (uint32_t o : offsets) table.u32(o);
  b.dwo = {{".debug_info.dwo", unit(4, split.v)},
           {".debug_abbrev.dwo", abbrev},
           {".debug_str.dwo", std::vector<uint8_t>(strings.begin(), strings.end())},
           {".debug_str_offsets.dwo", table.v}};
  return b;
}

// "zero\0one\0two\0three\0": the offsets of the four strings.
const std::string four_strings =
    std::string("zero") + '\0' + "one" + '\0' + "two" + '\0' + "three" + '\0';
const std::vector<uint32_t> four_offsets = {0, 5, 9, 13};

TEST_F(DwarfSplitTest, StringIndexForms) {
  const struct {
    const char *what;
    uint64_t index;
    std::vector<uint32_t> offsets;
    std::string name, error;
  } cases[] = {
      {"index 3 is the entry at byte 12", 3, four_offsets, "three", ""},
      {"index 0", 0, four_offsets, "zero", ""},
      {"an index past the offsets table", 4, four_offsets, "",
       "DW_FORM_GNU_str_index or DW_FORM_strx pointing outside of .debug_str_offsets.dwo "
       "section in CU at offset 0x0 [in module <m>]"},
      {"a huge index", uint64_t(1) << 62, four_offsets, "",
       "DW_FORM_GNU_str_index or DW_FORM_strx pointing outside of .debug_str_offsets.dwo "
       "section in CU at offset 0x0 [in module <m>]"},
      {"an entry past the strings",
       1,
       {0, 400},
       "",
       "Offset from DW_FORM_GNU_str_index or DW_FORM_strx pointing outside of .debug_str.dwo "
       "section in CU at offset 0x0 [in module <m>]"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    free_all_objfiles();
    testsupport::scratch_dir build("zek-dwarf-split");
    split_bytes b = split_unit(0x1234, true, c.index, c.offsets, four_strings, build.path());
    build.write("h.dwo", elf_file(b.dwo));
    sections s;
    s.abbrev = b.skeleton_abbrev;
    s.info = b.skeleton_info;
    dwarf2_per_objfile *state = load(s);
    create_all_comp_units(state);
    dwarf2_per_cu_data *p = state->all_comp_units.at(0);
    std::string error = error_of([&] { load_full_comp_unit(p, false, language_minimal); });
    EXPECT_EQ(error, c.error);
    if (!c.error.empty()) continue;
    ASSERT_NE(p->cu->dwo_unit, nullptr);
    dwarf2_cu *at = p->cu;
    EXPECT_EQ(string_attr(p->cu->unit_die, DW_AT_name, &at), c.name);
  }
}

// Type units of a split file beside the hand-made unit "zero": the DIE of
// a type unit with children, a structure, a type unit alone, an abbreviation
// number nothing declares.
constexpr unsigned A_TYPE_UNIT = 3, A_STRUCT = 4, A_EMPTY_TYPE_UNIT = 5, A_UNDECLARED = 9;

// A version 4 type unit: its type right after the unit's DIE.
std::vector<uint8_t> type_unit(uint64_t signature, const std::vector<uint8_t> &dies) {
  const uint32_t header = 4 + 2 + 4 + 1 + 8 + 4;
  dw u;
  u.u32(header - 4 + dies.size()).u16(4).u32(0).u8(4).u64(signature).u32(header + 3).raw(dies);
  return u.v;
}

std::vector<uint8_t> one_struct(const char *name, unsigned size) {
  return dw().uleb(A_TYPE_UNIT).u16(DW_LANG_C99).uleb(A_STRUCT).str(name).u8(size).u8(0).v;
}

// Writes h.dwo with the type units into the folder; the skeleton's sections.
sections split_with_type_units(testsupport::scratch_dir &dir, const std::vector<uint8_t> &types) {
  split_bytes b = split_unit(0x1234, true, 0, four_offsets, four_strings, dir.path());
  std::vector<uint8_t> abbrev =
      abbrevs({{1,
                DW_TAG_compile_unit,
                true,
                {{DW_AT_name, DW_FORM_GNU_str_index}, {DW_AT_GNU_dwo_id, DW_FORM_data8}}},
               base_type_decl(2),
               {A_TYPE_UNIT, DW_TAG_type_unit, true, {{DW_AT_language, DW_FORM_data2}}},
               {A_STRUCT,
                DW_TAG_structure_type,
                false,
                {{DW_AT_name, DW_FORM_string}, {DW_AT_byte_size, DW_FORM_data1}}},
               {A_EMPTY_TYPE_UNIT, DW_TAG_type_unit, false, {{DW_AT_language, DW_FORM_data2}}}});
  for (auto &[name, bytes] : b.dwo)
    if (name == ".debug_abbrev.dwo") bytes = abbrev;
  b.dwo.push_back({".debug_types.dwo", types});
  dir.write("h.dwo", elf_file(b.dwo));
  sections s;
  s.abbrev = b.skeleton_abbrev;
  s.info = b.skeleton_info;
  return s;
}

// The psymtabs in the order they were made (the list is newest first).
std::vector<partial_symtab *> psymtabs_of(objfile *of) {
  std::vector<partial_symtab *> all;
  for (partial_symtab *p = objfile_psymtabs(of).psymtabs; p; p = p->next)
    all.insert(all.begin(), p);
  return all;
}

// The one partial symbol of a type unit's psymtab, or null.
const partial_symbol *only_symbol(objfile *of, const partial_symtab *tu) {
  if (tu->global_count + tu->static_count != 1) return nullptr;
  psymtab_storage &storage = objfile_psymtabs(of);
  return tu->global_count ? storage.global_psymbol_list[size_t(tu->global_start)]
                          : storage.static_psymbol_list[size_t(tu->static_start)];
}

// The type units of a split file have no skeleton: after the skeleton's
// unit opened the file, each one that has DIEs gets an anonymous psymtab,
// and those without a line table form one group.
TEST_F(DwarfSplitTest, SkeletonlessTypeUnits) {
  dw types;
  types.raw(type_unit(0xb0b, one_struct("tu_pair", 8)));
  types.raw(type_unit(0xa0a, one_struct("tu_point", 4)));
  types.raw(type_unit(0xc0c, dw().uleb(A_EMPTY_TYPE_UNIT).u16(DW_LANG_C99).v));
  objfile *of = load(split_with_type_units(dir_, types.v))->of;
  ensure_partial_symbols(of, false);
  EXPECT_EQ(complaints(), "");

  std::vector<partial_symtab *> all = psymtabs_of(of);
  // The unit, then the group, made by its first type unit, and the type
  // units in section order.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_STREQ(all[0]->filename, "zero");
  const char *names[] = {"tu_pair", "tu_point"};
  for (int i = 0; i < 2; ++i) {
    partial_symtab *tu = all[size_t(i) + 2];
    SCOPED_TRACE(names[i]);
    EXPECT_STREQ(tu->filename, "");
    EXPECT_TRUE(tu->anonymous);
    const partial_symbol *p = only_symbol(of, tu);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->linkage_name, names[i]);
    EXPECT_EQ(p->domain, STRUCT_DOMAIN);
    EXPECT_EQ(p->aclass, LOC_TYPEDEF);
  }
  partial_symtab *group = all[1];
  EXPECT_STREQ(group->filename, "<type_units_0>");
  ASSERT_EQ(group->dependency_count, 2);
  EXPECT_EQ(group->dependencies[0], all[2]);
  EXPECT_EQ(group->dependencies[1], all[3]);
}

// Hostile type units in the split file: a signature given twice keeps the
// later unit with a complaint; a unit whose DIEs cannot be read is an error
// that leaves the objfile without DWARF partial symbols, not a crash.
TEST_F(DwarfSplitTest, HostileSkeletonlessTypeUnits) {
  const struct {
    const char *what;
    std::vector<std::vector<uint8_t>> units;
    std::string messages;
    std::vector<std::string> type_names;
    size_t psymtabs;
  } cases[] = {
      {"a signature twice",
       {type_unit(0xa0a, one_struct("first", 4)), type_unit(0xa0a, one_struct("second", 4))},
       "During symbol reading: debug type entry at offset 0x23 is duplicate to the entry at "
       "offset 0x0, signature 0x0000000000000a0a\n",
       {"second"},
       3},
      {"an abbreviation nothing declares",
       {type_unit(0xa0a, dw().uleb(A_TYPE_UNIT).u16(DW_LANG_C99).uleb(A_UNDECLARED).u8(0).v)},
       "Dwarf Error: Could not find abbrev number 9 in TU at offset 0x0 [in module "
       "<dir>/h.dwo]\n",
       {},
       0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    free_all_objfiles();
    err_.clear();
    testsupport::scratch_dir build("zek-dwarf-split");
    dw types;
    for (const auto &u : c.units) types.raw(u);
    objfile *of = load(split_with_type_units(build, types.v))->of;
    ensure_partial_symbols(of, false);
    std::string messages = complaints();
    for (size_t at; (at = messages.find(build.path())) != std::string::npos;)
      messages.replace(at, build.path().size(), "<dir>");
    EXPECT_EQ(messages, c.messages);
    std::vector<std::string> found;
    for (partial_symtab *p : psymtabs_of(of))
      if (p->anonymous)
        if (const partial_symbol *sym = only_symbol(of, p)) found.push_back(sym->linkage_name);
    EXPECT_EQ(found, c.type_names);
    EXPECT_EQ(psymtabs_of(of).size(), c.psymtabs);
  }
}

// Damaged split files: the unit is refused with the header's error, or
// the split file gives no unit and the skeleton is read alone.
TEST_F(DwarfSplitTest, HostileSplitFiles) {
  split_bytes good = split_unit(0x1234, true, 0, four_offsets, four_strings, dir_.path());
  const std::vector<uint8_t> &split_info = good.dwo[0].second;
  std::vector<uint8_t> no_id_abbrev = abbrevs(
      {{1, DW_TAG_compile_unit, true, {{DW_AT_name, DW_FORM_GNU_str_index}}}, base_type_decl(2)});
  const std::string dwo = dir_.file("h.dwo");
  const struct {
    const char *what;
    std::vector<uint8_t> info, abbrev;
    bool object_file;
    std::string error, said;
  } cases[] = {
      {"a split unit of version 6", unit(6, dw().uleb(1).v), good.dwo[1].second, true,
       "Dwarf Error: wrong version in compilation unit header (is 6, should be 2, 3, 4 or 5) "
       "[in module " +
           dwo + "]",
       ""},
      {"a split unit longer than its section",
       [&] {
         std::vector<uint8_t> b = split_info;
         b[3] += 40;
         return b;
       }(),
       good.dwo[1].second, true,
       "Dwarf Error: bad length (0x" +
           [&] {
             char hex[16];
             std::snprintf(hex, sizeof hex, "%x", unsigned(split_info[3]) + 40);
             return std::string(hex);
           }() +
           ") in compilation unit header (offset 0x0 + 0) [in module " + dwo + "]",
       ""},
      {"a split file that is no object file",
       {},
       {},
       false,
       "",
       "warning: Could not find DWO CU h.dwo(0x0000000000001234) referenced by CU at offset 0x0 "
       "[in module <m>]\n"},
      {"a split unit without its identifier", unit(4, dw().uleb(1).uleb(0).raw(split_children()).v),
       no_id_abbrev, true, "",
       "During symbol reading: Dwarf Error: debug entry at offset 0x0 is missing its dwo_id "
       "[in module h.dwo]\n"
       // The warning starts its own line after the complaint.
       "\nwarning: Could not find DWO CU h.dwo(0x0000000000001234) referenced by CU at offset 0x0 "
       "[in module <m>]\n"},
      {"two split units with one identifier",
       [&] {
         std::vector<uint8_t> b = split_info;
         b.insert(b.end(), split_info.begin(), split_info.end());
         return b;
       }(),
       good.dwo[1].second, true, "",
       "During symbol reading: debug cu entry at offset " +
           std::string(prefixed_hex_string(split_info.size())) +
           " is duplicate to the entry at offset 0x0, signature 0x0000000000001234\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    free_all_objfiles();
    err_.clear();
    named_sections file = good.dwo;
    file[0].second = c.info;
    file[1].second = c.abbrev;
    std::remove(dwo.c_str());
    dir_.write("h.dwo", c.object_file ? elf_file(file) : "not an object file\n");
    sections s;
    s.abbrev = good.skeleton_abbrev;
    s.info = good.skeleton_info;
    dwarf2_per_objfile *state = load(s);
    create_all_comp_units(state);
    std::string error = error_of(
        [&] { load_full_comp_unit(state->all_comp_units.at(0), false, language_minimal); });
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(warnings(), c.said);
  }
}

// Through a name index, a split unit's type signature finds the type unit
// of its split file's .debug_types.dwo, read straight from that file.
// Bytes of a split unit with a variable typed by signature (and one whose
// signature names nothing), and of the type unit that signature names.
constexpr uint64_t tu_sig = 0xabcdef0011223344ull;
constexpr uint64_t unreferenced_sig = 0x5566778899aabbccull;
constexpr uint32_t tu_header = 4 + 2 + 4 + 1 + 8 + 4;

// With lines, the type unit names a line table and the type DIE a file.
std::vector<uint8_t> typed_abbrev(bool with_lines = false) {
  decl type_unit{3, DW_TAG_type_unit, true, {}};
  decl base = base_type_decl(4);
  if (with_lines) {
    type_unit.specs.push_back({DW_AT_stmt_list, DW_FORM_sec_offset});
    base.specs.push_back({DW_AT_decl_file, DW_FORM_data1});
  }
  return abbrevs(
      {{1,
        DW_TAG_compile_unit,
        true,
        {{DW_AT_name, DW_FORM_GNU_str_index}, {DW_AT_GNU_dwo_id, DW_FORM_data8}}},
       {2, DW_TAG_variable, false, {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref_sig8}}},
       type_unit,
       base});
}

std::vector<uint8_t> typed_split_unit(uint64_t id) {
  dw split;
  split.uleb(1).uleb(1).u64(id);
  split.uleb(2).str("by_sig").u64(tu_sig).uleb(2).str("unknown").u64(0x77).u8(0);
  return unit(4, split.v);
}

// The type DIE follows the type unit's own DIE (and its line offset 0).
std::vector<uint8_t> type_unit_bytes(uint64_t header_signature = tu_sig, bool with_lines = false) {
  dw tu_dies;
  tu_dies.uleb(3);
  if (with_lines) tu_dies.u32(0);
  tu_dies.uleb(4).str("tu_int").u8(4).u8(DW_ATE_signed);
  if (with_lines) tu_dies.u8(1);
  tu_dies.u8(0);
  dw tu;
  tu.u32(tu_header - 4 + tu_dies.size())
      .u16(4)
      .u32(0)
      .u8(4)
      .u64(header_signature)
      .u32(tu_header + 1 + (with_lines ? 4 : 0))
      .raw(tu_dies.v);
  return tu.v;
}

// The variable's type through its signature: the type DIE's name.
std::string type_by_signature(dwarf2_cu *cu) {
  die_info *var = cu->unit_die->child;
  if (!var) return "<no variable>";
  dwarf2_cu *at = cu;
  die_info *type = follow_reference_attr(var, &var->attrs[1], &at);
  return type && type->tag == DW_TAG_base_type ? type->attrs[0].u.str : "<not the type>";
}

// The program of a skeleton whose split unit has a variable typed by
// signature, and the split file with that type unit (and, with lines, a
// line table it names; with an unreferenced type, a second type unit no
// DIE names); the skeleton's unit record, under a name index.
dwarf2_per_cu_data *DwarfSplitTest::load_typed_split_unit(bool with_lines, bool unreferenced_type) {
  const uint64_t id = 0x1234;
  split_bytes b = split_unit(id, true, 0, four_offsets, four_strings, dir_.path());
  b.dwo[0].second = typed_split_unit(id);
  b.dwo[1].second = typed_abbrev(with_lines);
  std::vector<uint8_t> types = type_unit_bytes(tu_sig, with_lines);
  if (unreferenced_type) {
    std::vector<uint8_t> more = type_unit_bytes(unreferenced_sig, with_lines);
    types.insert(types.end(), more.begin(), more.end());
  }
  b.dwo.push_back({".debug_types.dwo", types});
  if (with_lines) b.dwo.push_back({".debug_line.dwo", one_file_line_table("tu.h")});
  dir_.write("h.dwo", elf_file(b.dwo));
  sections s;
  s.abbrev = b.skeleton_abbrev;
  s.info = b.skeleton_info;
  dwarf2_per_objfile *state = load(s);
  state->using_index = true;
  create_all_comp_units(state);
  return state->all_comp_units.at(0);
}

TEST_F(DwarfSplitTest, TypeUnitsOfTheSplitFile) {
  dwarf2_per_cu_data *p = load_typed_split_unit(false);
  try {
    load_full_comp_unit(p, false, language_minimal);
    ASSERT_NE(p->cu->dwo_unit, nullptr);
    EXPECT_EQ(type_by_signature(p->cu), "tu_int");
    signatured_type *sig = find_signatured_type(p->cu, tu_sig);
    ASSERT_NE(sig, nullptr);
    EXPECT_TRUE(sig->per_cu.reading_dwo_directly);
    EXPECT_EQ(sig->type_offset_in_section, tu_header + 1);
    // A signature the split file lacks is no type unit.
    EXPECT_EQ(find_signatured_type(p->cu, 0x77), nullptr);
  } catch (const zek_exception &e) {
    FAIL() << e.what();
  }
  EXPECT_EQ(complaints(), "");
}

// A split type unit's line table is its split file's: the type's symbol
// lands in the file that table names, in the compunit of its group.
TEST_F(DwarfSplitTest, SplitTypeUnitExpandsWithItsFilesLineTable) {
  dwarf2_per_cu_data *p = load_typed_split_unit(true);
  compunit_symtab *cust = nullptr;
  try {
    load_full_comp_unit(p, false, language_minimal);
    ASSERT_EQ(type_by_signature(p->cu), "tu_int");
    signatured_type *sig = find_signatured_type(p->cu, tu_sig);
    ASSERT_NE(sig, nullptr);
    cust = dwarf_expand_unit(&sig->per_cu, false);
  } catch (const zek_exception &e) {
    FAIL() << e.what();
  }
  ASSERT_NE(cust, nullptr);
  const block *statics = cust->bv->blocks[STATIC_BLOCK];
  symbol *sym = block_lookup_symbol_primary(statics, "tu_int", VAR_DOMAIN);
  ASSERT_NE(sym, nullptr);
  ASSERT_NE(sym->sym_symtab, nullptr);
  EXPECT_STREQ(sym->sym_symtab->filename, "tu.h");
  EXPECT_EQ(complaints(), "");
}

// Under a .zek_index of version 7 or before, expanding a split unit
// expands every type unit of its split file too, named or not, and takes
// them as includes; from version 8 the index lists them itself.
TEST_F(DwarfSplitTest, OldIndexesExpandEveryTypeUnitOfTheSplitFile) {
  for (uint32_t version : {7u, 8u}) {
    SCOPED_TRACE(version);
    free_all_objfiles();
    err_.clear();
    dwarf2_per_cu_data *p = load_typed_split_unit(false, true);
    dwarf2_per_objfile *state = p->per_objfile;
    state->loaded_zek_index = std::make_unique<mapped_index>();
    state->loaded_zek_index->version = version;
    give_units_quick_data(state);
    compunit_symtab *cust = nullptr;
    try {
      cust = dw2_instantiate_symtab(p, false);
    } catch (const zek_exception &e) {
      FAIL() << e.what() << complaints();
    }
    ASSERT_NE(cust, nullptr);
    auto &table = state->type_units_by_signature;
    bool made = table && table->count(unreferenced_sig);
    EXPECT_EQ(made, version <= 7);
    if (made) {
      signatured_type *other = table->at(unreferenced_sig);
      ASSERT_NE(unit_quick(&other->per_cu)->compunit, nullptr);
      ASSERT_NE(cust->includes, nullptr);
      EXPECT_EQ(cust->includes[0], unit_quick(&other->per_cu)->compunit);
    }
    // The split unit's second variable names a signature no unit has.
    EXPECT_EQ(complaints(),
              "During symbol reading: Dwarf Error: Cannot find signatured DIE 0x77 referenced "
              "from DIE at 0x25 [in module <m>]\n");
  }
}

// A skeleton naming the program itself as its split file: the program has
// no split units, and the file is not made to keep itself open.
TEST_F(DwarfSplitTest, SkeletonNamingItsOwnFile) {
  sections s;
  s.abbrev = abbrevs({{1,
                       DW_TAG_compile_unit,
                       false,
                       {{DW_AT_GNU_dwo_name, DW_FORM_string},
                        {DW_AT_comp_dir, DW_FORM_string},
                        {DW_AT_GNU_dwo_id, DW_FORM_data8}}}});
  s.info = unit(4, dw().uleb(1).str("prog").str(dir_.path()).u64(0x1234).v);
  dwarf2_per_objfile *state = load(s);
  create_all_comp_units(state);
  dwarf2_per_cu_data *p = state->all_comp_units.at(0);
  EXPECT_EQ(error_of([&] { load_full_comp_unit(p, false, language_minimal); }), "");
  EXPECT_EQ(p->cu->dwo_unit, nullptr);
  EXPECT_EQ(warnings(), warning_for(p, "prog(0x0000000000001234)"));
  EXPECT_TRUE(zek_vof_data(state->of->ovof)->included_handles.empty());
}

// A DWARF 4 skeleton must carry its identifier.
TEST_F(DwarfSplitTest, SkeletonWithoutIdentifier) {
  split_bytes b = split_unit(0x1234, false, 0, four_offsets, four_strings, dir_.path());
  sections s;
  s.abbrev = b.skeleton_abbrev;
  s.info = b.skeleton_info;
  dwarf2_per_objfile *state = load(s);
  create_all_comp_units(state);
  EXPECT_EQ(
      error_of([&] { load_full_comp_unit(state->all_comp_units.at(0), false, language_minimal); }),
      "Dwarf Error: missing dwo_id for dwo_name h.dwo [in module <m>]");
}

// A version 5 skeleton carries the identifier in its header; its split
// unit names itself through DW_FORM_strx1 after the offsets table's
// header, and its .debug_macro.dwo defines through string indexes.
TEST_F(DwarfSplitTest, VersionFiveSplitUnit) {
  const uint64_t id = 0xfeedfacecafe0005ull;
  auto v5_unit = [](unsigned unit_type, uint64_t dwo_id, const std::vector<uint8_t> &dies) {
    return dw()
        .u32(2 + 1 + 1 + 4 + 8 + dies.size())
        .u16(5)
        .u8(unit_type)
        .u8(4)
        .u32(0)
        .u64(dwo_id)
        .raw(dies)
        .v;
  };
  sections s;
  s.abbrev = abbrevs({{1,
                       DW_TAG_skeleton_unit,
                       false,
                       {{DW_AT_dwo_name, DW_FORM_string},
                        {DW_AT_comp_dir, DW_FORM_string},
                        {DW_AT_stmt_list, DW_FORM_sec_offset}}}});
  s.info = v5_unit(DW_UT_skeleton, id, dw().uleb(1).str("five.dwo").str(dir_.path()).u32(0).v);
  // t.c as file 1 of a version 4 table.
  s.line = one_file_line_table("t.c");
  const std::string strings =
      std::string("five.c") + '\0' + "VIA_INDEX 5" + '\0' + "VIA_INDEX" + '\0';
  // Header (length, version 5, padding), then the entries.
  dw offsets;
  offsets.u32(4 + 3 * 4).u16(5).u16(0).u32(0).u32(7).u32(19);
  dw macro;
  macro.u16(5).u8(0).u8(DW_MACRO_start_file).uleb(0).uleb(1);
  macro.u8(DW_MACRO_define_strx).uleb(2).uleb(1).u8(DW_MACRO_undef_strx).uleb(4).uleb(2);
  macro.u8(DW_MACRO_end_file).u8(0);
  named_sections dwo = {
      {".debug_info.dwo",
       v5_unit(DW_UT_split_compile, id, dw().uleb(1).u8(0).u32(0).raw(split_children()).v)},
      {".debug_abbrev.dwo",
       abbrevs({{1,
                 DW_TAG_compile_unit,
                 true,
                 {{DW_AT_name, DW_FORM_strx1}, {DW_AT_macros, DW_FORM_sec_offset}}},
                base_type_decl(2)})},
      {".debug_str.dwo", std::vector<uint8_t>(strings.begin(), strings.end())},
      {".debug_str_offsets.dwo", offsets.v},
      {".debug_macro.dwo", macro.v},
  };
  dir_.write("five.dwo", elf_file(dwo));
  dwarf2_per_objfile *state = load(s);
  create_all_comp_units(state);
  dwarf2_per_cu_data *p = state->all_comp_units.at(0);
  compunit_symtab *cust = nullptr;
  try {
    cust = dwarf_expand_unit(p, false);
  } catch (const zek_exception &e) {
    FAIL() << e.what();
  }
  ASSERT_NE(p->cu, nullptr);
  ASSERT_NE(p->cu->dwo_unit, nullptr) << complaints();
  EXPECT_EQ(p->cu->dwo_unit->signature, id);
  dwarf2_cu *at = p->cu;
  EXPECT_STREQ(string_attr(p->cu->unit_die, DW_AT_name, &at), "five.c");
  ASSERT_NE(cust, nullptr);
  ASSERT_NE(cust->macros, nullptr);
  macro_source_file *main = macro_main(cust->macros);
  EXPECT_STREQ(main->file_name, "t.c");
  const macro_definition *d = lookup_macro_at(main, 3, "VIA_INDEX");
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->replacement, "5");
  EXPECT_EQ(lookup_macro_at(main, 5, "VIA_INDEX"), nullptr);
  EXPECT_EQ(complaints(), "");
}

// ---- Package files

// A package's units: each a split compilation unit named by a string
// index, all sharing one abbreviation table and one offsets table.
struct package_unit {
  uint64_t signature;
  uint64_t name_index;
};

std::vector<uint8_t> package_info(const std::vector<package_unit> &units,
                                  std::vector<uint32_t> *offsets, std::vector<uint32_t> *sizes) {
  dw info;
  for (const package_unit &u : units) {
    dw split;
    split.uleb(1).uleb(u.name_index).u64(u.signature).raw(split_children());
    std::vector<uint8_t> bytes = unit(4, split.v);
    offsets->push_back(uint32_t(info.size()));
    sizes->push_back(uint32_t(bytes.size()));
    info.raw(bytes);
  }
  return info.v;
}

// Index bytes: header, hash table with units in the slots given (unit
// number = position in `rows` + 1), then the version's pool.
struct index_layout {
  uint32_t version = 2, nr_columns = 0, nr_units = 0, nr_slots = 0;
  std::vector<std::pair<uint64_t, uint32_t>> slots;  // (signature, unit number) per slot
  std::vector<uint32_t> pool;                        // what follows the unit table
};

std::vector<uint8_t> index_bytes(const index_layout &l) {
  dw b;
  b.u32(l.version).u32(l.nr_columns).u32(l.nr_units).u32(l.nr_slots);
  for (uint32_t i = 0; i < l.nr_slots; ++i) b.u64(i < l.slots.size() ? l.slots[i].first : 0);
  for (uint32_t i = 0; i < l.nr_slots; ++i) b.u32(i < l.slots.size() ? l.slots[i].second : 0);
  for (uint32_t w : l.pool) b.u32(w);
  return b.v;
}

// Version 2 pool: column ids, then per unit its offsets, then its sizes.
std::vector<uint32_t> v2_pool(const std::vector<uint32_t> &ids,
                              const std::vector<std::vector<uint32_t>> &offsets,
                              const std::vector<std::vector<uint32_t>> &sizes) {
  std::vector<uint32_t> pool = ids;
  for (const auto &row : offsets) pool.insert(pool.end(), row.begin(), row.end());
  for (const auto &row : sizes) pool.insert(pool.end(), row.begin(), row.end());
  return pool;
}

// Signatures chosen for the probe: both start at slot 1 of 4; the second
// steps by 3 to slot 0.
constexpr uint64_t sig_a = 0x0000000100000001ull, sig_b = 0x0000000200000005ull,
                   sig_missing = 0x0000000000000003ull;

class DwarfPackageTest : public DwarfSplitTest {
 protected:
  // The program "prog" with a skeleton per signature, and prog.dwp.
  dwarf2_per_objfile *load_with_package(const std::vector<uint64_t> &skeletons,
                                        const named_sections &package) {
    std::vector<uint8_t> info;
    for (uint64_t s : skeletons) {
      dw die;
      die.uleb(1).str("gone.dwo").u64(s);
      std::vector<uint8_t> u = unit(4, die.v);
      info.insert(info.end(), u.begin(), u.end());
    }
    sections s;
    s.abbrev =
        abbrevs({{1,
                  DW_TAG_compile_unit,
                  false,
                  {{DW_AT_GNU_dwo_name, DW_FORM_string}, {DW_AT_GNU_dwo_id, DW_FORM_data8}}}});
    s.info = info;
    // A fresh folder each time: the handle cache must not hand back an
    // earlier package of the same name.
    folder_ = std::make_unique<testsupport::scratch_dir>("zek-dwp");
    folder_->write("prog.dwp", elf_file(package));
    path_ = folder_->write("prog", program(s));
    objfile *of = add_symbol_file_by_name(path_.c_str(), ADD_NO_READ, nullptr, 0);
    // The tests read the units themselves.
    of->flags |= OBJF_QUICK_SYMS_READ;
    EXPECT_TRUE(dwarf_objfile_has_info(of));
    dwarf2_per_objfile *state = dwarf_objfile_state(of);
    create_all_comp_units(state);
    return state;
  }
  void TearDown() override {
    DwarfSplitTest::TearDown();
    folder_.reset();
  }
  std::unique_ptr<testsupport::scratch_dir> folder_;
  std::string unit_name(dwarf2_per_cu_data *p) {
    if (p->cu) free_cached_unit(p);
    load_full_comp_unit(p, false, language_minimal);
    if (!p->cu->dwo_unit) return "<skeleton>";
    dwarf2_cu *at = p->cu;
    const char *name = string_attr(p->cu->unit_die, DW_AT_name, &at);
    return name ? name : "";
  }
};

// A version 2 package of two units found by signature, the second by the
// probe's secondary step, sharing one virtual file; a signature it lacks
// gives the warning naming the package and opens no split file.
TEST_F(DwarfPackageTest, VersionTwoLookups) {
  std::vector<uint32_t> offsets, sizes;
  std::vector<uint8_t> info = package_info({{sig_a, 1}, {sig_b, 2}}, &offsets, &sizes);
  std::vector<uint8_t> abbrev = package_abbrev();
  index_layout l;
  l.nr_columns = 3;
  l.nr_units = 2;
  l.nr_slots = 4;
  l.slots = {{sig_b, 2}, {sig_a, 1}, {0, 0}, {0, 0}};
  l.pool = v2_pool(
      {DW_SECT_INFO, DW_SECT_ABBREV, DW_SECT_STR_OFFSETS}, {{offsets[0], 0, 0}, {offsets[1], 0, 0}},
      {{sizes[0], uint32_t(abbrev.size()), 16}, {sizes[1], uint32_t(abbrev.size()), 16}});
  dw str_offsets;
  for (uint32_t o : four_offsets) str_offsets.u32(o);
  dwarf2_per_objfile *state = load_with_package(
      {sig_a, sig_b, sig_missing}, {{".debug_info.dwo", info},
                                    {".debug_abbrev.dwo", abbrev},
                                    {".debug_str.dwo", {four_strings.begin(), four_strings.end()}},
                                    {".debug_str_offsets.dwo", str_offsets.v},
                                    {".debug_cu_index", index_bytes(l)}});
  ASSERT_EQ(state->all_comp_units.size(), 3u);
  dwarf2_per_cu_data *a = state->all_comp_units[0], *b = state->all_comp_units[1],
                     *missing = state->all_comp_units[2];
  try {
    EXPECT_EQ(unit_name(a), "one");
    EXPECT_EQ(unit_name(b), "two");
    EXPECT_EQ(unit_name(missing), "<skeleton>");
  } catch (const zek_exception &e) {
    FAIL() << e.what();
  }
  EXPECT_EQ(warnings(), std::string("warning: Could not find DWO CU gone.dwo(0x0000000000000003) "
                                    "[in DWP file prog.dwp] referenced by CU at offset ") +
                            prefixed_hex_string(missing->sect_off) + " [in module <m>]\n");
  ASSERT_NE(state->dwp, nullptr);
  EXPECT_EQ(state->dwp->version, 2u);
  dwo_unit *ua = find_unit_in_package(state, state->dwp.get(), nullptr, sig_a, false);
  dwo_unit *ub = find_unit_in_package(state, state->dwp.get(), nullptr, sig_b, false);
  ASSERT_NE(ua, nullptr);
  ASSERT_NE(ub, nullptr);
  EXPECT_EQ(ua->file, ub->file);
  EXPECT_EQ(ua->file->dwo_name, "virtual-dwo/0-0-0-0");
  EXPECT_EQ(ua->section->size, sizes[0]);
  EXPECT_EQ(ub->section->virtual_offset, offsets[1]);
}

// A version 1 package names whole sections by ELF section number.
TEST_F(DwarfPackageTest, VersionOneSectionLists) {
  std::vector<uint32_t> offsets, sizes;
  std::vector<uint8_t> info = package_info({{sig_a, 3}}, &offsets, &sizes);
  dw str_offsets;
  for (uint32_t o : four_offsets) str_offsets.u32(o);
  // Sections 1 to 4 in the order given; the list of unit 1 starts at pool
  // entry 1 (entry 0 is unused).
  index_layout l;
  l.version = 1;
  l.nr_units = 1;
  l.nr_slots = 2;
  l.slots = {{0, 0}, {sig_a, 1}};
  l.pool = {0, 1, 2, 4, 0};
  dwarf2_per_objfile *state =
      load_with_package({sig_a}, {{".debug_info.dwo", info},
                                  {".debug_abbrev.dwo", package_abbrev()},
                                  {".debug_str.dwo", {four_strings.begin(), four_strings.end()}},
                                  {".debug_str_offsets.dwo", str_offsets.v},
                                  {".debug_cu_index", index_bytes(l)}});
  try {
    EXPECT_EQ(unit_name(state->all_comp_units.at(0)), "three");
  } catch (const zek_exception &e) {
    FAIL() << e.what();
  }
  EXPECT_EQ(complaints(), "");
  ASSERT_NE(state->dwp, nullptr);
  EXPECT_EQ(state->dwp->version, 1u);
}

// Damaged index tables and rows: each an error naming the package, never
// a read outside the index section or the package's sections.
TEST_F(DwarfPackageTest, HostileIndexes) {
  std::vector<uint32_t> offsets, sizes;
  std::vector<uint8_t> info = package_info({{sig_a, 1}}, &offsets, &sizes);
  std::vector<uint8_t> abbrev = package_abbrev();
  const uint32_t asize = uint32_t(abbrev.size());
  auto v2 = [&](std::vector<uint32_t> ids, std::vector<uint32_t> row_offsets,
                std::vector<uint32_t> row_sizes, uint32_t slots = 2, uint32_t units = 1) {
    index_layout l;
    l.nr_columns = uint32_t(ids.size());
    l.nr_units = units;
    l.nr_slots = slots;
    l.slots = {{0, 0}, {sig_a, 1}};
    l.pool = v2_pool(ids, {row_offsets}, {row_sizes});
    return index_bytes(l);
  };
  const std::vector<uint32_t> good_ids = {DW_SECT_INFO, DW_SECT_ABBREV};
  const std::string m = "<m>.dwp";
  const struct {
    const char *what;
    std::vector<uint8_t> cu_index, tu_index;
    std::string error, complaint;
  } cases[] = {
      {"eight columns",
       v2({1, 3, 4, 5, 6, 7, 8, 2}, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, 16),
       {},
       "Dwarf Error: bad DWP hash table, too many columns in section table [in module " + m + "]",
       ""},
      {"three slots",
       v2(good_ids, {0, 0}, {sizes[0], asize}, 3),
       {},
       "Dwarf Error: number of slots in DWP hash table (3) is not power of 2 [in module " + m + "]",
       ""},
      {"one column",
       v2({DW_SECT_INFO}, {0}, {sizes[0]}),
       {},
       "Dwarf Error: bad DWP hash table, too few columns in section table [in module " + m + "]",
       ""},
      {"a section id of 9",
       v2({DW_SECT_INFO, 9}, {0, 0}, {sizes[0], asize}),
       {},
       "Dwarf Error: bad DWP hash table, bad section id 9 in section table [in module " + m + "]",
       ""},
      {"a section id twice",
       v2({DW_SECT_INFO, DW_SECT_INFO}, {0, 0}, {sizes[0], asize}),
       {},
       "Dwarf Error: bad DWP hash table, duplicate section id 1 in section table [in module " + m +
           "]",
       ""},
      {"info and types",
       v2({DW_SECT_INFO, DW_SECT_TYPES, DW_SECT_ABBREV}, {0, 0, 0}, {1, 1, 1}),
       {},
       "Dwarf Error: bad DWP hash table, missing/duplicate DWO info/types section [in module " + m +
           "]",
       ""},
      {"no abbreviations",
       v2({DW_SECT_INFO, DW_SECT_LINE}, {0, 0}, {sizes[0], 0}),
       {},
       "Dwarf Error: bad DWP hash table, missing DWO abbrev section [in module " + m + "]",
       ""},
      {"sizes past the section",
       [&] {
         std::vector<uint8_t> b = v2(good_ids, {0, 0}, {sizes[0], asize});
         b.resize(b.size() - 2);
         return b;
       }(),
       {},
       "Dwarf Error: DWP index section is corrupt (too small) [in module " + m + "]",
       ""},
      {"a header cut short",
       {0, 0, 0, 2, 0, 0},
       {},
       "Dwarf Error: DWP index section is corrupt (too small) [in module " + m + "]",
       ""},
      {"a slot count the section cannot hold",
       dw().u32(2).u32(2).u32(1).u32(uint32_t(1) << 30).v,
       {},
       "Dwarf Error: DWP index section is corrupt (too small) [in module " + m + "]",
       ""},
      {"version 3",
       index_bytes({3, 0, 0, 0, {}, {}}),
       {},
       "Dwarf Error: unsupported DWP file version (3) [in module " + m + "]",
       ""},
      // A version 5 index opens with a 2-byte version and 2 bytes of
      // padding, read as one word.
      {"version 5",
       dw().u16(5).u16(0).u32(0).u32(0).u32(0).v,
       {},
       "Dwarf Error: unsupported DWP file version (327680) [in module " + m + "]",
       ""},
      {"CU index version 1, TU index version 2", index_bytes({1, 0, 0, 0, {}, {}}),
       index_bytes({2, 0, 0, 0, {}, {}}),
       "Dwarf Error: DWP file CU version 1 doesn't match TU version 2 [in DWP file <m>.dwp]", ""},
      {"empty, all counts 0", index_bytes({2, 0, 0, 0, {}, {}}), {}, "", ""},
      {"empty with units but no slots",
       index_bytes({2, 2, 1, 0, {}, {}}),
       {},
       "",
       "During symbol reading: Empty DWP but nr_slots,nr_units,nr_columns not all zero "
       "[in modules " +
           m + "]\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    free_all_objfiles();
    err_.clear();
    named_sections package = {
        {".debug_info.dwo", info}, {".debug_abbrev.dwo", abbrev}, {".debug_cu_index", c.cu_index}};
    if (!c.tu_index.empty()) package.push_back({".debug_tu_index", c.tu_index});
    dwarf2_per_objfile *state = load_with_package({sig_a}, package);
    EXPECT_EQ(error_of([&] { get_dwp_file(state); }), c.error);
    EXPECT_EQ(complaints(), c.complaint);
  }
}

// Rows that point outside the pool or the package's sections.
TEST_F(DwarfPackageTest, HostileRows) {
  std::vector<uint32_t> offsets, sizes;
  std::vector<uint8_t> info = package_info({{sig_a, 1}}, &offsets, &sizes);
  std::vector<uint8_t> abbrev = package_abbrev();
  const uint32_t asize = uint32_t(abbrev.size());
  const std::string m = "<m>.dwp";
  auto v2 = [&](uint32_t unit_number, std::vector<uint32_t> row_offsets,
                std::vector<uint32_t> row_sizes) {
    index_layout l;
    l.nr_columns = 2;
    l.nr_units = 1;
    l.nr_slots = 2;
    l.slots = {{0, 0}, {sig_a, unit_number}};
    l.pool = v2_pool({DW_SECT_INFO, DW_SECT_ABBREV}, {row_offsets}, {row_sizes});
    return index_bytes(l);
  };
  auto v1 = [&](std::vector<uint32_t> pool, uint32_t unit_number = 1) {
    index_layout l;
    l.version = 1;
    l.nr_units = 1;
    l.nr_slots = 2;
    l.slots = {{0, 0}, {sig_a, unit_number}};
    l.pool = pool;
    return index_bytes(l);
  };
  const struct {
    const char *what;
    std::vector<uint8_t> cu_index;
    std::string error;
  } cases[] = {
      {"a unit offset past the info section", v2(1, {4096, 0}, {sizes[0], asize}),
       "Dwarf Error: Bad DWP V2 section info, doesn't fit in section .debug_info.dwo "
       "[in module " +
           m + "]"},
      {"a size past the abbreviation section", v2(1, {0, 0}, {sizes[0], asize + 1}),
       "Dwarf Error: Bad DWP V2 section info, doesn't fit in section .debug_abbrev.dwo "
       "[in module " +
           m + "]"},
      {"unit number 0", v2(0, {0, 0}, {sizes[0], asize}),
       "Dwarf Error: DWP index section is corrupt (too small) [in module " + m + "]"},
      {"a unit number past the table", v2(7, {0, 0}, {sizes[0], asize}),
       "Dwarf Error: DWP index section is corrupt (too small) [in module " + m + "]"},
      {"version 1: a section list past the pool", v1({0, 1, 2}, 100),
       "Dwarf Error: DWP index section is corrupt (too small) [in module " + m + "]"},
      {"version 1: a section number too large", v1({0, 1, 60, 0}),
       "Dwarf Error: bad DWP hash table, section number too large [in module " + m + "]"},
      {"version 1: the index section itself", v1({0, 1, 3, 0}),
       "Dwarf Error: bad DWP hash table, invalid section found [in module " + m + "]"},
      {"version 1: abbreviations twice", v1({0, 1, 2, 2, 0}),
       "Dwarf Error: bad DWP hash table, invalid section found [in module " + m + "]"},
      {"version 1: no abbreviations", v1({0, 1, 0}),
       "Dwarf Error: bad DWP hash table, missing DWO sections [in module " + m + "]"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    free_all_objfiles();
    err_.clear();
    dwarf2_per_objfile *state = load_with_package({sig_a}, {{".debug_info.dwo", info},
                                                            {".debug_abbrev.dwo", abbrev},
                                                            {".debug_cu_index", c.cu_index}});
    EXPECT_EQ(error_of([&] { unit_name(state->all_comp_units.at(0)); }), c.error);
  }
}

// A package's type units come through its TU index, sliced out of its
// .debug_types.dwo; a unit whose header names another signature than its
// index row is refused.
TEST_F(DwarfPackageTest, TypeUnitsThroughTheIndex) {
  const struct {
    const char *what;
    uint64_t header_signature;
    std::string type, error;
  } cases[] = {
      {"the row's unit", tu_sig, "tu_int", ""},
      {"a unit of another signature", 0x5555, "",
       "Dwarf Error: signature mismatch 0xabcdef0011223344 vs 0x0000000000005555 while reading "
       "TU at offset 0x0 [in module virtual-dwo/0-0-0-0]"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The type unit read last time is still queued for expansion.
    dwarf2_queue_cleanup();
    free_all_objfiles();
    err_.clear();
    std::vector<uint8_t> info = typed_split_unit(sig_a),
                         types = type_unit_bytes(c.header_signature);
    // Some bytes before the type unit: its slice does not start the section.
    std::vector<uint8_t> padded(8, 0);
    padded.insert(padded.end(), types.begin(), types.end());
    std::vector<uint8_t> abbrev = typed_abbrev();
    const uint32_t asize = uint32_t(abbrev.size());
    dw str_offsets;
    for (uint32_t o : four_offsets) str_offsets.u32(o);
    auto index = [&](uint32_t first_column, uint64_t sig, uint32_t offset, uint32_t size) {
      index_layout l;
      l.nr_columns = 3;
      l.nr_units = 1;
      l.nr_slots = 4;
      l.slots.assign(4, {0, 0});
      l.slots[sig & 3] = {sig, 1};
      l.pool = v2_pool({first_column, DW_SECT_ABBREV, DW_SECT_STR_OFFSETS}, {{offset, 0, 0}},
                       {{size, asize, 16}});
      return index_bytes(l);
    };
    dwarf2_per_objfile *state = load_with_package(
        {sig_a}, {{".debug_info.dwo", info},
                  {".debug_types.dwo", padded},
                  {".debug_abbrev.dwo", abbrev},
                  {".debug_str.dwo", {four_strings.begin(), four_strings.end()}},
                  {".debug_str_offsets.dwo", str_offsets.v},
                  {".debug_cu_index", index(DW_SECT_INFO, sig_a, 0, uint32_t(info.size()))},
                  {".debug_tu_index", index(DW_SECT_TYPES, tu_sig, 8, uint32_t(types.size()))}});
    state->using_index = true;
    dwarf2_per_cu_data *p = state->all_comp_units.at(0);
    std::string type;
    std::string error = error_of([&] {
      EXPECT_EQ(unit_name(p), "one");
      type = type_by_signature(p->cu);
    });
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(type, c.type);
    if (!c.error.empty()) continue;
    signatured_type *sig = find_signatured_type(p->cu, tu_sig);
    ASSERT_NE(sig, nullptr);
    EXPECT_EQ(sig->dwo_unit->section->virtual_offset, 8u);
    EXPECT_EQ(find_signatured_type(p->cu, 0x77), nullptr);
    EXPECT_EQ(complaints(), "");
  }
}

// A package of another object format than ELF cannot name its sections
// by index: it is no package, and the skeleton is read alone.
TEST_F(DwarfPackageTest, PackageThatIsNotElf) {
  dwarf2_per_objfile *state = load_with_package({sig_a}, {});
  // S-records: a header record and an end record.
  folder_->write("prog.dwp", "S00600004844521B\nS9030000FC\n");
  EXPECT_EQ(error_of([&] { EXPECT_EQ(unit_name(state->all_comp_units.at(0)), "<skeleton>"); }), "");
  EXPECT_EQ(state->dwp, nullptr);
}

// The probe gives up after visiting every slot of a full table.
TEST_F(DwarfPackageTest, FullTableLookupEnds) {
  index_layout l;
  l.nr_columns = 2;
  l.nr_units = 1;
  l.nr_slots = 2;
  l.slots = {{sig_b, 1}, {sig_a, 1}};
  l.pool = v2_pool({DW_SECT_INFO, DW_SECT_ABBREV}, {{0, 0}}, {{0, 0}});
  dwarf2_per_objfile *state = load_with_package(
      {sig_missing | (uint64_t(4) << 32)},
      {{".debug_abbrev.dwo", package_abbrev()}, {".debug_cu_index", index_bytes(l)}});
  EXPECT_EQ(error_of([&] { unit_name(state->all_comp_units.at(0)); }),
            "Dwarf Error: bad DWP hash table, lookup didn't terminate [in module <m>.dwp]");
}

}  // namespace
