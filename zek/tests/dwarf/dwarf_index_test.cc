// Serving an objfile's DWARF through a name index: read-now mode, an
// index written from partial symbols and read back (as a section and from
// the index cache), and hostile index bytes that must be refused or
// skipped without harm.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "libmoru/strutil.h"
#include "vof/file.h"

#include "zek/dwarf/expand.h"
#include "zek/dwarf/index_cache.h"
#include "zek/dwarf/index_names.h"
#include "zek/dwarf/index_quick.h"
#include "zek/dwarf/index_write.h"
#include "zek/dwarf/index_zek.h"
#include "zek/lang/language.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/symtab/addrmap.h"
#include "zek/symtab/block.h"
#include "zek/symtab/build_id.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/tests/dwarf_test_env.h"
#include "tests/support/device_nodes.h"
#include "zek/symtab/symfile_debug.h"

namespace {

using namespace dwarftest;

std::set<std::string> files_in(const std::string &dir) {
  std::set<std::string> names;
  if (DIR *d = opendir(dir.c_str())) {
    while (dirent *e = readdir(d))
      if (e->d_name[0] != '.') names.insert(e->d_name);
    closedir(d);
  }
  return names;
}

std::string read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class DwarfIndexTest : public DwarfTest {
 protected:
  void SetUp() override {
    DwarfTest::SetUp();
    select_language(language_c);
    init_screen_size();
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
  }

  // The tests give the partial symbols themselves: loading must not
  // build them from the DIEs.
  objfile *load_file(const std::string &path, unsigned flags = 0) {
    path_ = path;
    objfile *of = add_symbol_file_by_name(path.c_str(), ADD_NO_READ, nullptr, flags);
    if (of != nullptr) of->flags |= OBJF_QUICK_SYMS_READ;
    return of;
  }

  // Partial symbols for the fixture's unit of t.c, as the partial-symbol
  // reader would make them: its functions and data with the minimal
  // symbols' addresses, and the unit's text in the address map.
  void give_partial_symbols(objfile *of, language lang = language_c) {
    dwarf2_per_objfile *state = dwarf_objfile_state(of);
    ASSERT_TRUE(state->all_comp_units.empty());
    dwarf2_cu *cu = load_unit_named(state, "t.c");
    ASSERT_NE(cu, nullptr);
    dwarf2_per_cu_data *unit = cu->per_cu;
    free_cached_units(state);
    struct want {
      const char *name;
      int aclass;
      psymbol_scope scope;
    };
    const want symbols[] = {{"main", LOC_BLOCK, SCOPE_GLOBAL},
                            {"add", LOC_BLOCK, SCOPE_GLOBAL},
                            {"scale", LOC_BLOCK, SCOPE_STATIC},
                            {"g", LOC_STATIC, SCOPE_GLOBAL},
                            {"counter", LOC_STATIC, SCOPE_GLOBAL}};
    uint64_t low = ~uint64_t{0}, high = 0;
    for (const want &w : symbols) {
      bound_minimal_symbol m = lookup_minimal_symbol(w.name, nullptr, of);
      ASSERT_NE(m.minsym, nullptr) << w.name;
      uint64_t at = get_msymbol_address(of, m.minsym);
      if (w.aclass == LOC_BLOCK) {
        low = std::min(low, at);
        high = std::max(high, at + m.minsym->size);
      }
      addresses_[w.name] = at;
    }
    partial_symtab *pst = begin_partial_symtab(of, "t.c", low);
    for (const want &w : symbols)
      append_partial_symbol(w.name, true, VAR_DOMAIN, w.aclass, short(of->sect_index_text), w.scope,
                            addresses_[w.name], lang, of);
    psymtab_set_text_high(pst, high);
    finish_partial_symtab(of, pst);
    unit->v = pst;
    obstack temporary;
    obstack_init(&temporary);
    addrmap *map = addrmap_create_mutable(&temporary);
    addrmap_set_empty(map, low, high - 1, pst);
    psymtab_storage &s = objfile_psymtabs(of);
    s.psymtabs_addrmap = addrmap_create_fixed(map, s.get_obstack());
    obstack_free(&temporary, nullptr);
  }

  // What a lookup finds once the objfile's quick functions had their say:
  // the symbol's class and address, or nothing.
  std::string answer(objfile *of, int block_index, const char *name) {
    of->debug_reader()->lookup_symbol(of, block_index, name, VAR_DOMAIN);
    block_symbol found = lookup_symbol_in_objfile_symtabs(of, block_index, name, VAR_DOMAIN);
    if (found.sym == nullptr) return "none";
    uint64_t at = found.sym->aclass() == LOC_BLOCK ? block_entry_pc(found.sym->value.blk)
                                                   : found.sym->value.address;
    return std::to_string(found.sym->aclass()) + "@" + std::to_string(at);
  }

  std::map<std::string, uint64_t> addresses_;
};

TEST_F(DwarfIndexTest, ReadNowExpandsEveryUnitWithoutAnIndex) {
  testsupport::scratch_dir build("zek-index-readnow");
  objfile *of = load_file(build_fixture(build), OBJF_EXPAND_AT_LOAD);
  ASSERT_EQ(of->debug_reader(), &elf_zek_index_reader) << err_.string();
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  EXPECT_TRUE(state->using_index);
  ASSERT_FALSE(state->all_comp_units.empty());
  for (dwarf2_per_cu_data *unit : state->all_comp_units) EXPECT_TRUE(unit_quick(unit)->expanded);
  EXPECT_NE(lookup_symbol_in_objfile_symtabs(of, STATIC_BLOCK, "scale", VAR_DOMAIN).sym, nullptr);
  // Nothing is left to the quick functions.
  EXPECT_EQ(of->debug_reader()->lookup_symbol(of, GLOBAL_BLOCK, "add", VAR_DOMAIN), nullptr);
  out_.clear();
  of->debug_reader()->dump(of);
  of->debug_reader()->print_stats(of);
  std::string units = std::to_string(state->all_comp_units.size());
  EXPECT_EQ(out_.string(), ".zek_index: faked for \"readnow\"\n\n  Number of read CUs: " + units +
                               "\n  Number of unread CUs: 0\n");
}

// An index file name that is a FIFO or a device keeps its node: the bytes
// go into it, and no temporary is left beside it.
TEST_F(DwarfIndexTest, IndexIntoFifoOrDeviceWritesInPlace) {
  testsupport::scratch_dir build("zek-index-nodes");
  std::string prog = build_fixture(build);
  objfile *lazy = load_file(prog);
  give_partial_symbols(lazy);
  std::string out_dir = build.make_dir("out");
  {
    testsupport::fifo_reader fifo(out_dir + "/prog.zek-index");
    ASSERT_TRUE(fifo.ok());
    write_index_files(dwarf_objfile_state(lazy), out_dir.c_str(), "prog", nullptr,
                      index_file_kind::zek_index);
    EXPECT_TRUE(testsupport::is_fifo(out_dir + "/prog.zek-index"));
    EXPECT_FALSE(fifo.drain().empty());
  }
  EXPECT_EQ(files_in(out_dir), (std::set<std::string>{"prog.zek-index"}));
  std::string null = out_dir + "/prog.debug_names";
  if (!testsupport::make_null_device(null)) GTEST_SKIP() << "mknod needs root";
  write_index_files(dwarf_objfile_state(lazy), out_dir.c_str(), "prog", nullptr,
                    index_file_kind::debug_names);
  EXPECT_TRUE(testsupport::is_char_device(null));
}

// An index written from partial symbols, added to a copy of the program
// as a section and read back: lookups through it give what the expanded
// symbols of a read-now load give, and only the unit asked about is read.
TEST_F(DwarfIndexTest, WrittenIndexReadsBackAsSection) {
  testsupport::scratch_dir build("zek-index-trip");
  std::string prog = build_fixture(build);
  objfile *lazy = load_file(prog);
  ASSERT_EQ(lazy->debug_reader(), &elf_dwarf_psymbol_reader);
  give_partial_symbols(lazy);
  std::string out_dir = build.make_dir("out");
  for (index_file_kind kind : {index_file_kind::zek_index, index_file_kind::debug_names})
    write_index_files(dwarf_objfile_state(lazy), out_dir.c_str(), "prog", nullptr, kind);
  // Only the final files: the temporary names were renamed.
  EXPECT_EQ(files_in(out_dir),
            (std::set<std::string>{"prog.zek-index", "prog.debug_names", "prog.debug_str"}));
  // Every name is already a string of the program's .debug_str.
  EXPECT_EQ(read_file(out_dir + "/prog.debug_str"), "");
  free_all_objfiles();

  struct copy {
    const char *section;
    const char *file;
    const debug_info_reader *reader;
    const char *dump;
    bool pc_map;  // .debug_names takes its address map from .debug_aranges
  };
  const copy copies[] = {
      {".zek_index", "prog.zek-index", &elf_zek_index_reader, ".zek_index: version 8\n\n", true},
      {".debug_names", "prog.debug_names", &elf_debug_names_reader, ".debug_names: exists\n\n",
       false},
  };
  objfile *now = load_file(prog, OBJF_EXPAND_AT_LOAD);
  for (const copy &c : copies) {
    SCOPED_TRACE(c.section);
    std::string indexed = build.file(std::string("prog") + c.section);
    std::string trasp = std::string(ZEK_TRASP_PROGRAM) + " --add-section " + c.section + "=" +
                        out_dir + "/" + c.file + " " + prog + " " + indexed;
    ASSERT_EQ(std::system((trasp + " 2>&1").c_str()), 0);
    objfile *of = load_file(indexed);
    ASSERT_EQ(of->debug_reader(), c.reader) << err_.string();
    dwarf2_per_objfile *state = dwarf_objfile_state(of);
    out_.clear();
    of->debug_reader()->dump(of);
    EXPECT_EQ(out_.string(), c.dump);
    for (auto [block_index, name] : {std::pair{GLOBAL_BLOCK, "add"},
                                     {GLOBAL_BLOCK, "main"},
                                     {GLOBAL_BLOCK, "g"},
                                     {STATIC_BLOCK, "scale"},
                                     {GLOBAL_BLOCK, "scale"},
                                     {GLOBAL_BLOCK, "nothing"}}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(answer(of, block_index, name), answer(now, block_index, name));
    }
    // Only the unit of t.c was read.
    size_t read = 0;
    for (dwarf2_per_cu_data *unit : state->all_comp_units) read += unit_quick(unit)->expanded;
    EXPECT_EQ(read, 1u);
    // The address map leads from a pc to the unit's compunit; the program
    // has no .debug_aranges to give the DWARF 5 index one.
    compunit_symtab *cust =
        of->debug_reader()->find_pc_sect_compunit_symtab(of, {}, addresses_["add"] + 4, nullptr, 0);
    if (c.pc_map) {
      ASSERT_NE(cust, nullptr);
      EXPECT_STREQ(cust->filetabs->filename, "t.c");
    } else {
      EXPECT_EQ(cust, nullptr);
    }
    EXPECT_EQ(complaints(), "");
  }
}

// Writing refuses an objfile read through an index, writes nothing for one
// without partial symbols, and keeps Ada out of the .zek_index form.
TEST_F(DwarfIndexTest, WriterRefusals) {
  testsupport::scratch_dir build("zek-index-refuse");
  std::string prog = build_fixture(build);
  std::string out_dir = build.make_dir("out");
  objfile *now = load_file(prog, OBJF_EXPAND_AT_LOAD);
  EXPECT_EQ(error_of([&] {
              write_index_files(dwarf_objfile_state(now), out_dir.c_str(), "prog", nullptr,
                                index_file_kind::zek_index);
            }),
            "Cannot use an index to create the index");
  free_all_objfiles();
  objfile *lazy = load_file(prog);
  write_index_files(dwarf_objfile_state(lazy), out_dir.c_str(), "prog", nullptr,
                    index_file_kind::zek_index);
  EXPECT_TRUE(files_in(out_dir).empty());
  // Ada symbols only go into the DWARF 5 index; the refused write leaves
  // no temporary file behind.
  give_partial_symbols(lazy, language_ada);
  EXPECT_EQ(error_of([&] {
              write_index_files(dwarf_objfile_state(lazy), out_dir.c_str(), "prog", nullptr,
                                index_file_kind::zek_index);
            }),
            "Ada is not currently supported by the index; use the DWARF 5 index instead");
  EXPECT_TRUE(files_in(out_dir).empty());
  write_index_files(dwarf_objfile_state(lazy), out_dir.c_str(), "prog", nullptr,
                    index_file_kind::debug_names);
  EXPECT_EQ(files_in(out_dir), (std::set<std::string>{"prog.debug_names", "prog.debug_str"}));
}

// The index cache: a miss stores nothing by itself; after a store a second
// load of the same build id is a hit served by the cached index; damaged
// cache files are refused (with the reader's warning where it has one) and
// the load goes on with partial symbols.
TEST_F(DwarfIndexTest, CacheMissStoreHitAndDamagedFiles) {
  testsupport::scratch_dir build("zek-index-cache");
  std::string prog = build_fixture(build, ZEK_SYMFILE_DIR "/t.s", "--build-id");
  std::string cache_dir = build.file("cache/nested");
  global_index_cache.set_directory(cache_dir);
  global_index_cache.enable();
  unsigned hits = global_index_cache.n_hits(), misses = global_index_cache.n_misses();

  objfile *of = load_file(prog);
  EXPECT_EQ(of->debug_reader(), &elf_dwarf_psymbol_reader);
  EXPECT_EQ(global_index_cache.n_misses(), misses + 1);
  give_partial_symbols(of);
  global_index_cache.store(dwarf_objfile_state(of));
  std::set<std::string> stored = files_in(cache_dir);
  ASSERT_EQ(stored.size(), 1u);
  const std::string name = *stored.begin();
  const vof_build_id *id = object_build_id(of->ovof);
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(name, build_id_to_string({id->data, size_t(id->size)}) + ".zek-index");
  const std::string cached = read_file(cache_dir + "/" + name);
  free_all_objfiles();

  of = load_file(prog);
  EXPECT_EQ(of->debug_reader(), &elf_zek_index_reader) << err_.string();
  EXPECT_EQ(global_index_cache.n_hits(), hits + 1);
  EXPECT_NE(dwarf_objfile_state(of)->index_cache_res, nullptr);
  EXPECT_EQ(answer(of, GLOBAL_BLOCK, "add"),
            std::to_string(LOC_BLOCK) + "@" + std::to_string(addresses_["add"]));
  free_all_objfiles();

  struct damage {
    const char *what;
    std::string bytes;
    const char *warning;
  };
  const damage cases[] = {
      {"empty", "", ""},
      {"truncated header", cached.substr(0, 10),
       "\nwarning: Skipping corrupt .zek_index section in <m>.\n"},
      {"pool cut off", cached.substr(0, cached.size() - 3),
       "\nwarning: Skipping corrupt .zek_index section in <m>.\n"},
  };
  for (const damage &d : cases) {
    SCOPED_TRACE(d.what);
    {
      std::ofstream out(cache_dir + "/" + name, std::ios::binary | std::ios::trunc);
      out << d.bytes;
    }
    err_.clear();
    hits = global_index_cache.n_hits();
    misses = global_index_cache.n_misses();
    of = load_file(prog);
    EXPECT_EQ(of->debug_reader(), &elf_dwarf_psymbol_reader);
    EXPECT_EQ(module_free(err_.string()), d.warning);
    EXPECT_EQ(global_index_cache.n_hits(), hits);
    EXPECT_EQ(global_index_cache.n_misses(), misses + 1);
    EXPECT_EQ(dwarf_objfile_state(of)->index_cache_res, nullptr);
    free_all_objfiles();
  }

  // Disabled, the cache is neither read nor counted.
  global_index_cache.disable();
  hits = global_index_cache.n_hits();
  misses = global_index_cache.n_misses();
  of = load_file(prog);
  EXPECT_EQ(global_index_cache.n_hits() + global_index_cache.n_misses(), hits + misses);
}

// A unit's file names come from its line header once, shared by every
// unit of that line table, and a full name expands the unit that has it.
TEST_F(DwarfIndexTest, FileNamesOfAUnitAndExpansionByFullName) {
  testsupport::scratch_dir build("zek-index-files");
  std::string prog = build_fixture(build);
  objfile *lazy = load_file(prog);
  give_partial_symbols(lazy);
  std::string out_dir = build.make_dir("out");
  write_index_files(dwarf_objfile_state(lazy), out_dir.c_str(), "prog", nullptr,
                    index_file_kind::zek_index);
  free_all_objfiles();
  std::string indexed = build.file("prog.idx");
  std::string trasp = std::string(ZEK_TRASP_PROGRAM) + " --add-section .zek_index=" + out_dir +
                      "/prog.zek-index " + prog + " " + indexed;
  ASSERT_EQ(std::system((trasp + " 2>&1").c_str()), 0);
  objfile *of = load_file(indexed);
  ASSERT_EQ(of->debug_reader(), &elf_zek_index_reader);
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  ASSERT_EQ(state->all_comp_units.size(), 1u);
  dwarf2_per_cu_data *unit = state->all_comp_units[0];
  quick_file_names *names = dw2_get_file_names(unit);
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(dw2_get_file_names(unit), names);
  const std::string full = "./t.c";
  ASSERT_GE(names->names.size(), 2u);
  EXPECT_EQ(names->names[0], "t.c");
  EXPECT_NE(std::find(names->names.begin() + 1, names->names.end(), full), names->names.end());
  // Real paths are made on demand and forgotten with the cached sources.
  EXPECT_FALSE(real_path_of(names, 1).empty());
  of->debug_reader()->forget_cached_source_info(of);
  EXPECT_TRUE(names->real_paths[1].empty());

  of->debug_reader()->expand_symtabs_with_fullname(of, "/elsewhere/t.c");
  EXPECT_FALSE(unit_quick(unit)->expanded);
  of->debug_reader()->expand_symtabs_with_fullname(of, full.c_str());
  EXPECT_TRUE(unit_quick(unit)->expanded);
  out_.clear();
  of->debug_reader()->print_stats(of);
  EXPECT_EQ(out_.string(), "  Number of read CUs: 1\n  Number of unread CUs: 0\n");
}

// A small program of hand-made DWARF: one unit with a function f at
// 0x40000000, and the index bytes that describe it.
sections one_function_unit() {
  sections s;
  s.abbrev = abbrevs({{1, DW_TAG_compile_unit, true, {{DW_AT_name, DW_FORM_string}}},
                      {2,
                       DW_TAG_subprogram,
                       false,
                       {{DW_AT_name, DW_FORM_string},
                        {DW_AT_external, DW_FORM_flag_present},
                        {DW_AT_low_pc, DW_FORM_addr},
                        {DW_AT_high_pc, DW_FORM_data4}}}});
  dw dies;
  dies.uleb(1).str("a.c");
  dies.uleb(2).str("f").u32(0x40000000).u32(0x10);
  dies.u8(0);
  s.info = unit(4, dies.v);
  return s;
}

struct zek_index_parts {
  data_buf cu_list, addresses, symbol_table, pool;
};

zek_index_parts zek_index_of(const sections &s) {
  zek_index_parts p;
  mapped_symtab symtab;
  symtab.add_index_entry("f", false, ZEK_INDEX_SYMBOL_KIND_FUNCTION, 0);
  symtab.write_hash_table(&p.symbol_table, &p.pool);
  p.cu_list.append_uint(8, false, 0);
  p.cu_list.append_uint(8, false, s.info.size());
  write_address_area(&p.addresses, {{0x40000000, 0}, {0x40000010, std::nullopt}});
  return p;
}

std::vector<uint8_t> assemble(const zek_index_parts &p) {
  data_buf out;
  write_zekindex_1(&out, p.cu_list, {}, p.addresses, p.symbol_table, p.pool);
  return out.bytes();
}

void put_le32(std::vector<uint8_t> &bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.at(at + size_t(i)) = uint8_t(value >> (8 * i));
}

uint32_t get_le32(const std::vector<uint8_t> &bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | bytes.at(at + size_t(i));
  return v;
}

// The byte offset of the one used slot of the symbol table.
size_t used_slot(const std::vector<uint8_t> &bytes) {
  uint32_t table = get_le32(bytes, 16), pool = get_le32(bytes, 20);
  for (size_t at = table; at < pool; at += 8)
    if (get_le32(bytes, at) != 0 || get_le32(bytes, at + 4) != 0) return at;
  return 0;
}

TEST_F(DwarfIndexTest, HostileZekIndexFallsBack) {
  const sections base = one_function_unit();
  struct hostile {
    const char *what;
    std::function<std::vector<uint8_t>()> bytes;
    bool used;
  };
  const hostile cases[] = {
      {"sound", [&] { return assemble(zek_index_of(base)); }, true},
      {"slot name past the pool",
       [&] {
         std::vector<uint8_t> b = assemble(zek_index_of(base));
         put_le32(b, used_slot(b), uint32_t(b.size()));
         return b;
       },
       false},
      {"vector count past the pool",
       [&] {
         std::vector<uint8_t> b = assemble(zek_index_of(base));
         put_le32(b, get_le32(b, 20) + get_le32(b, used_slot(b) + 4), 0x40000000);
         return b;
       },
       false},
      {"CU list longer than the units",
       [&] {
         zek_index_parts p = zek_index_of(base);
         p.cu_list.append_uint(8, false, base.info.size());
         p.cu_list.append_uint(8, false, 0x20);
         return assemble(p);
       },
       false},
      {"units overlapping",
       [&] {
         zek_index_parts p = zek_index_of(base);
         p.cu_list.append_uint(8, false, 4);
         p.cu_list.append_uint(8, false, 4);
         return assemble(p);
       },
       false},
      {"symbol table offset past the file",
       [&] {
         std::vector<uint8_t> b = assemble(zek_index_of(base));
         put_le32(b, 20, uint32_t(b.size() + 8));
         return b;
       },
       false},
  };
  for (const hostile &h : cases) {
    SCOPED_TRACE(h.what);
    sections s = base;
    s.extra.push_back({".zek_index", h.bytes()});
    err_.clear();
    dwarf2_per_objfile *state = load(s);
    objfile *of = state->of;
    if (h.used) {
      ASSERT_EQ(of->debug_reader(), &elf_zek_index_reader) << complaints();
      EXPECT_NE(of->debug_reader()->lookup_symbol(of, GLOBAL_BLOCK, "f", VAR_DOMAIN), nullptr);
      EXPECT_NE(of->debug_reader()->find_pc_sect_compunit_symtab(of, {}, 0x40000008, nullptr, 0),
                nullptr);
      EXPECT_EQ(complaints(), "");
    } else {
      EXPECT_EQ(of->debug_reader(), &elf_dwarf_psymbol_reader);
      EXPECT_EQ(complaints(), "\nwarning: Skipping corrupt .zek_index section in <m>.\n");
      EXPECT_TRUE(state->all_comp_units.empty());
      EXPECT_FALSE(state->using_index);
    }
    free_all_objfiles();
  }
}

// A .debug_names whose bucket names an entry past the name table: the
// index is used, and the lookup that meets the bucket finds nothing with a
// complaint instead of reading past the table.
TEST_F(DwarfIndexTest, DebugNamesBucketPastNameTable) {
  for (bool hostile : {false, true}) {
    SCOPED_TRACE(hostile ? "hostile" : "sound");
    sections s = one_function_unit();
    debug_names names(true, false, {}, "prog");
    names.insert("f", DW_TAG_subprogram, 0, false, unit_kind::compile);
    names.build();
    data_buf index;
    names.write(&index, {0}, {});
    std::vector<uint8_t> bytes = index.bytes();
    // Header (40 bytes) and a CU list of one 4-byte offset, then buckets.
    if (hostile) bytes.at(44 + 3) = 5;
    s.str = names.added_strings().bytes();
    s.extra.push_back({".debug_names", bytes});
    err_.clear();
    dwarf2_per_objfile *state = load(s);
    objfile *of = state->of;
    ASSERT_EQ(of->debug_reader(), &elf_debug_names_reader) << complaints();
    compunit_symtab *cust = of->debug_reader()->lookup_symbol(of, GLOBAL_BLOCK, "f", VAR_DOMAIN);
    if (hostile) {
      EXPECT_EQ(cust, nullptr);
      EXPECT_EQ(complaints(),
                "During symbol reading: Wrong .debug_names with name index 4 but name_count=1 [in "
                "module <m>]\n");
    } else {
      EXPECT_NE(cust, nullptr);
      EXPECT_EQ(complaints(), "");
    }
    free_all_objfiles();
  }
}

// An address area that gives a pc to a unit whose code lies elsewhere:
// the pc finds no compunit, and nothing fails.
TEST_F(DwarfIndexTest, AddressAreaNamingTheWrongUnit) {
  sections s = one_function_unit();
  zek_index_parts p = zek_index_of(s);
  p.addresses = data_buf();
  write_address_area(&p.addresses, {{0x50000000, 0}, {0x50000010, std::nullopt}});
  s.extra.push_back({".zek_index", assemble(p)});
  objfile *of = load(s)->of;
  ASSERT_EQ(of->debug_reader(), &elf_zek_index_reader);
  EXPECT_EQ(of->debug_reader()->find_pc_sect_compunit_symtab(of, {}, 0x50000004, nullptr, 0),
            nullptr);
  EXPECT_EQ(of->debug_reader()->find_pc_sect_compunit_symtab(of, {}, 0x40000004, nullptr, 0),
            nullptr);
  EXPECT_EQ(complaints(), "");
}

// The sources are tried in order: .debug_names first, so that a file with
// both never reads its .zek_index, but one without names is passed over
// silently.
TEST_F(DwarfIndexTest, DebugNamesBeforeZekIndex) {
  auto debug_names_of = [](bool with_name) {
    debug_names names(true, false, {}, "prog");
    if (with_name) names.insert("f", DW_TAG_subprogram, 0, false, unit_kind::compile);
    names.build();
    data_buf index;
    names.write(&index, {0}, {});
    return std::pair{index.bytes(), names.added_strings().bytes()};
  };
  struct order {
    const char *what;
    bool names, name_in_it, zek_index;
    const debug_info_reader *reader;
  };
  const order cases[] = {
      {"both", true, true, true, &elf_debug_names_reader},
      {"names without a name", true, false, true, &elf_zek_index_reader},
      {"only .zek_index", false, false, true, &elf_zek_index_reader},
      {"only .debug_names", true, true, false, &elf_debug_names_reader},
  };
  for (const order &o : cases) {
    SCOPED_TRACE(o.what);
    sections s = one_function_unit();
    if (o.names) {
      auto [index, strings] = debug_names_of(o.name_in_it);
      s.str = strings;
      s.extra.push_back({".debug_names", index});
    }
    if (o.zek_index) s.extra.push_back({".zek_index", assemble(zek_index_of(s))});
    err_.clear();
    dwarf2_per_objfile *state = load(s);
    EXPECT_EQ(state->of->debug_reader(), o.reader);
    EXPECT_EQ(state->loaded_zek_index != nullptr, o.reader == &elf_zek_index_reader);
    EXPECT_EQ(complaints(), "");
    free_all_objfiles();
  }
}

// Read-now on units that cannot even be listed keeps the objfile: the
// error is told and partial symbols are left to deal with the DWARF.
TEST_F(DwarfIndexTest, ReadNowOnUnlistableUnitsKeepsTheObjfile) {
  sections s = one_function_unit();
  s.info[5] = 6;  // version 6
  path_ = dir_.write("prog", program(s));
  objfile *of = add_symbol_file_by_name(path_.c_str(), 0, nullptr, OBJF_EXPAND_AT_LOAD);
  ASSERT_NE(of, nullptr);
  EXPECT_EQ(of->debug_reader(), &elf_dwarf_psymbol_reader);
  EXPECT_FALSE(dwarf_objfile_state(of)->using_index);
  EXPECT_NE(complaints().find("Dwarf Error: wrong version in compilation unit header (is 6"),
            std::string::npos)
      << complaints();
}

// The ELF reader asks for DWARF through the registry: with no DWARF reader
// registered, a file with DWARF is read through its (empty) partial
// symtabs and has no quick symbols; with it, the same file is read through
// DWARF's partial symbols.  Either way the object reader is ELF's.
TEST_F(DwarfIndexTest, DwarfIsReadThroughTheRegisteredReader) {
  std::string path = dir_.write("prog", program(one_function_unit()));
  const debug_info_reader *registered = &debug_reader_for(debug_info_kind::dwarf);
  {
    register_debug_reader(debug_info_kind::dwarf, nullptr);
    scope_exit restore([&] { register_debug_reader(debug_info_kind::dwarf, registered); });
    EXPECT_EQ(&debug_reader_for(debug_info_kind::dwarf), &no_debug_reader);
    objfile *of = add_symbol_file_by_name(path.c_str(), 0, nullptr, 0);
    ASSERT_NE(of, nullptr);
    EXPECT_EQ(of->object_reader(), &elf_reader);
    EXPECT_EQ(of->debug_reader(), &psym_reader);
    EXPECT_FALSE(objfile_has_quick_symbols(of));
  }
  objfile *of = add_symbol_file_by_name(path.c_str(), 0, nullptr, 0);
  ASSERT_NE(of, nullptr);
  EXPECT_EQ(of->object_reader(), &elf_reader);
  EXPECT_EQ(of->debug_reader(), &elf_dwarf_psymbol_reader);
  EXPECT_TRUE(objfile_has_quick_symbols(of));
}

// Traced, a load whose DWARF reader the ELF reader chooses logs each
// reader's calls in order: the object reader's, the check for quick
// symbols made before the choice (answered by the partial symtabs, none
// yet), then the partial symbols read through the reader chosen.
TEST_F(DwarfIndexTest, TracedLoadLogsEachReadersCalls) {
  std::string path = dir_.write("prog", program(one_function_unit()));
  {
    // Tracing registers its objfile key on first use; objfiles made from
    // then on have its slot.
    objfile first(nullptr, nullptr, OBJF_NOT_FILENAME);
    EXPECT_FALSE(symfile_debug_installed(&first));
  }
  debug_symfile = true;
  scope_exit untrace([] { debug_symfile = false; });
  objfile *of = add_symbol_file_by_name(path.c_str(), 0, nullptr, 0);
  ASSERT_NE(of, nullptr);
  std::vector<std::string> lines;
  std::istringstream log(log_.string());
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 5u) << log_.string();
  EXPECT_EQ(lines[0], "sf->sym_init (prog)");
  EXPECT_EQ(lines[1].rfind("sf->sym_offsets (prog, 0x", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2], "sf->sym_read (prog, 0x0)");
  EXPECT_EQ(lines[3], "qf->has_symbols (prog) = 0");
  EXPECT_EQ(lines[4], "sf->sym_read_psymbols (prog)");
  uninstall_symfile_debug_logging(of);
  EXPECT_EQ(of->debug_reader(), &elf_dwarf_psymbol_reader);
}

// The members that walk the index's names and the units' file names, over
// both index forms: nothing is expanded that the question does not need,
// and what is expanded is told once.
TEST_F(DwarfIndexTest, MatchingMembersOverBothIndexes) {
  testsupport::scratch_dir build("zek-index-members");
  std::string prog = build_fixture(build);
  objfile *lazy = load_file(prog);
  give_partial_symbols(lazy);
  std::string out_dir = build.make_dir("out");
  for (index_file_kind kind : {index_file_kind::zek_index, index_file_kind::debug_names})
    write_index_files(dwarf_objfile_state(lazy), out_dir.c_str(), "prog", nullptr, kind);
  free_all_objfiles();
  const std::string full = "./t.c";
  for (auto [section, file, debug_names] : {std::tuple{".zek_index", "prog.zek-index", false},
                                            std::tuple{".debug_names", "prog.debug_names", true}}) {
    SCOPED_TRACE(section);
    std::string indexed = build.file(std::string("prog") + section);
    std::string trasp = std::string(ZEK_TRASP_PROGRAM) + " --add-section " + section + "=" +
                        out_dir + "/" + file + " " + prog + " " + indexed;
    ASSERT_EQ(std::system((trasp + " 2>&1").c_str()), 0);
    const bool names_index = debug_names;  // a lambda may not take a binding in every compiler
    auto fresh = [&] {
      free_all_objfiles();
      objfile *of = load_file(indexed);
      EXPECT_EQ(of->debug_reader(), names_index ? &elf_debug_names_reader : &elf_zek_index_reader);
      return of;
    };
    auto expanded = [](objfile *of) {
      return unit_quick(dwarf_objfile_state(of)->all_comp_units.at(0))->expanded;
    };
    const debug_info_reader *reader = nullptr;

    // File names come from the line table without expanding; a second
    // call after the unit was expanded reports the same names.
    objfile *of = fresh();
    reader = of->debug_reader();
    std::vector<std::string> names, again;
    reader->map_symbol_filenames(
        of,
        [&](const char *name, const char *fullname) {
          names.push_back(name);
          EXPECT_NE(fullname, nullptr);
        },
        true);
    EXPECT_FALSE(expanded(of));
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0], "t.c");
    EXPECT_NE(std::find(names.begin(), names.end(), full), names.end());
    reader->expand_all_symtabs(of);
    reader->map_symbol_filenames(
        of,
        [&](const char *name, const char *fullname) {
          again.push_back(name);
          EXPECT_EQ(fullname, nullptr);
        },
        false);
    EXPECT_EQ(again, names);

    // A file name that matches no unit expands nothing; t.c expands its
    // unit and the callback sees its file table and can stop the walk.
    of = fresh();
    std::vector<std::string> tables;
    auto record = [&](symtab *st) {
      tables.push_back(st->filename);
      return true;
    };
    EXPECT_FALSE(reader->map_symtabs_matching_filename(of, "nosuch.c", nullptr, record));
    EXPECT_FALSE(expanded(of));
    EXPECT_TRUE(reader->map_symtabs_matching_filename(of, "t.c", nullptr, record));
    EXPECT_TRUE(expanded(of));
    EXPECT_EQ(tables, std::vector<std::string>{"t.c"});
    // An expanded unit is not the member's to visit again.
    EXPECT_FALSE(reader->map_symtabs_matching_filename(of, "t.c", nullptr, record));

    // The last source file is the last unit's.
    of = fresh();
    symtab *last = reader->find_last_source_symtab(of);
    ASSERT_NE(last, nullptr);
    EXPECT_STREQ(last->filename, "t.c");

    // Searches: a file matcher refusing t.c, a kind the name is not of and
    // a name the index lacks expand nothing; a match expands and notifies
    // once.
    of = fresh();
    int notified = 0;
    quick_expansion_notifier notify = [&](compunit_symtab *cust) {
      ++notified;
      ASSERT_NE(cust, nullptr);
      EXPECT_STREQ(cust->filetabs->filename, "t.c");
    };
    quick_file_matcher other_files = [](const char *name, bool) {
      return std::strcmp(path_basename(name), "u.c") == 0;
    };
    quick_file_matcher t_c = [](const char *name, bool) {
      return std::strcmp(path_basename(name), "t.c") == 0;
    };
    lookup_name_info scale("scale", symbol_name_match_full);
    lookup_name_info missing("nothing", symbol_name_match_full);
    reader->expand_symtabs_matching(of, &other_files, &scale, nullptr, &notify, FUNCTIONS_DOMAIN);
    reader->expand_symtabs_matching(of, nullptr, &scale, nullptr, &notify, VARIABLES_DOMAIN);
    reader->expand_symtabs_matching(of, nullptr, &missing, nullptr, &notify, ALL_DOMAIN);
    EXPECT_FALSE(expanded(of));
    quick_symbol_matcher refuse = [](const char *) { return false; };
    reader->expand_symtabs_matching(of, &t_c, &scale, &refuse, &notify, FUNCTIONS_DOMAIN);
    EXPECT_FALSE(expanded(of));
    reader->expand_symtabs_matching(of, &t_c, &scale, nullptr, &notify, FUNCTIONS_DOMAIN);
    EXPECT_TRUE(expanded(of));
    reader->expand_symtabs_matching(of, nullptr, &scale, nullptr, &notify, FUNCTIONS_DOMAIN);
    EXPECT_EQ(notified, 1);

    // Matching symbols: .debug_names hands over the global "add"; the
    // .zek_index form has nothing to give.
    of = fresh();
    std::vector<std::string> found;
    reader->map_matching_symbols(
        of, lookup_name_info("add", symbol_name_match_full), VAR_DOMAIN, 1,
        [&](symbol *sym, const block *) {
          found.push_back(sym->linkage_name);
          return true;
        },
        nullptr);
    EXPECT_EQ(found, debug_names ? std::vector<std::string>{"add"} : std::vector<std::string>{});
    EXPECT_EQ(expanded(of), debug_names);
    EXPECT_EQ(complaints(), "");
  }
}

}  // namespace
