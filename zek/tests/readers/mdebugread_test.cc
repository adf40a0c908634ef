// The ECOFF reader over symbolic information laid out by the test back end
// in a section of an ELF executable: minimal symbols and partial tables per
// file descriptor, expansion into functions with their blocks, frame
// records and line tables, aggregates through the type decoder, and tables
// damaged inside a header that still parses.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/ecoff_builder.h"
#include "tests/support/elf_builder.h"
#include "zek/types/types.h"
#include "zek/readers/mdebugread.h"
#include "zek/readers/mdebugread_symbols.h"
#include "zek/readers/mdebugread_types.h"
#include "zek/symtab/block.h"
#include "zek/symtab/line_table.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/tests/dwarf_test_env.h"

namespace {

using ecoff_test::tir;

constexpr uint32_t TEXT = 0x10000, DATA = 0x20000, BSS = 0x30000;

// prog.c: main (an argument, a nested block with a local), a static
// counter, struct point, the static helper; then a file without symbols,
// and types.c with one typedef.  main's lines: 10 at +0 (two
// instructions), 12 at +8, 13 at +0xc (three), 12 at +0x18.
ecoff_test::image program() {
  ecoff_test::image img;
  ecoff_test::file prog;
  prog.name = "prog.c";
  prog.adr = TEXT;
  prog.aux = {9, tir(btInt), tir(btInt), tir(btInt), tir(btInt), tir(btInt), 16, tir(btVoid)};
  prog.syms = {
      {"prog.c", 0, stFile, scText, 17},
      {"main", int32_t(TEXT), stProc, scText, 0},
      {"argc", 68, stParam, scAbs, 2},
      {"", 0, stBlock, scText, 7},
      {"", 8, stBlock, scText, 6},
      {"inner", -4, stLocal, scAbs, 3},
      {"", 0x18, stEnd, scText, 4},
      {"", 0, stEnd, scText, 3},
      {"main", 0x20, stEnd, scText, 1},
      {"counter", int32_t(DATA), stStatic, scData, 4},
      {"point", 8, stStruct, scInfo, 14},
      {"x", 0, stMember, scInfo, 5},
      {"y", 32, stMember, scInfo, 5},
      {"point", 0, stEnd, scInfo, 10},
      {"helper", int32_t(TEXT + 0x20), stStaticProc, scText, 6},
      {"helper", 0x10, stEnd, scText, 14},
      {"prog.c", 0, stEnd, scText, 0},
  };
  ecoff_test::proc main_proc;
  main_proc.adr = TEXT;
  main_proc.isym = 1;
  main_proc.lnLow = 10;
  main_proc.lnHigh = 13;
  main_proc.lines = {0x01, 0x20, 0x12, 0xf1};
  main_proc.frameoffset = 96;
  ecoff_test::proc helper_proc;
  helper_proc.adr = TEXT + 0x20;
  helper_proc.isym = 14;
  helper_proc.lnLow = 20;
  helper_proc.lnHigh = 21;
  helper_proc.lines = {0x03};
  prog.procs = {main_proc, helper_proc};
  // Entry 0 is the file itself; types.c (2) is a dependency, the empty
  // file (1) has no table.
  prog.rfds = {0, 2, 1};
  ecoff_test::file empty;
  empty.name = "empty.c";
  ecoff_test::file types;
  types.name = "types.c";
  types.aux = {tir(btUInt)};
  types.syms = {{"size_type", 0, stTypedef, scInfo, 0}};
  img.files = {prog, empty, types};
  img.externals = {
      {"main", 0, int32_t(TEXT), stProc, scText, 0},
      {"g_total", 0, int32_t(DATA + 4), stGlobal, scData, 4},
      {"c_block", 0, 16, stGlobal, scCommon, 4},
      {"undef_fn", -1, 0, stProc, scUndefined, indexNil},
      {"here", 0, int32_t(TEXT + 0x10), stLabel, scText, indexNil},
  };
  return img;
}

class EcoffReaderTest : public dwarftest::DwarfTest {
 protected:
  void SetUp() override {
    DwarfTest::SetUp();
    _initialize_mdebugread_types();
  }
  void TearDown() override {
    DwarfTest::TearDown();
    ecoff_state() = ecoff_reader_state{};
  }

  // An executable with text, data and bss and the symbolic information in
  // a section named SECTION; nothing read from it yet.
  objfile *load(const std::vector<uint8_t> &mdebug, const char *section = ".ecoff",
                uint16_t elf_type = 2) {
    testsupport::ElfBuilder b(true, 2, elf_type);
    testsupport::ElfSectionDesc text;
    text.name = ".text";
    text.flags = 6;
    text.addr = TEXT;
    text.data.assign(0x100, 0);
    const int text_index = b.add_section(text);
    // An object file has relocations.
    if (elf_type == 1) b.add_reloc(text_index, {0, 0, 3, 0});
    testsupport::ElfSectionDesc data;
    data.name = ".data";
    data.flags = 3;
    data.addr = DATA;
    data.data.assign(0x10, 0);
    b.add_section(data);
    testsupport::ElfSectionDesc bss;
    bss.name = ".bss";
    bss.type = 8;
    bss.flags = 3;
    bss.addr = BSS;
    bss.nobits_size = 0x10;
    b.add_section(bss);
    b.add_progbits(section, 0, mdebug);
    b.set_no_symtab(elf_type != 1);
    path_ = dir_.write("prog" + std::to_string(++files_), b.build().as_string());
    objfile *of = add_symbol_file_by_name(path_.c_str(), ADD_NO_READ, nullptr, 0);
    section_ = vof_section_by_name(of->ovof, section);
    // The reader runs inside the file's symbol read, before the minimal
    // symbols are marked loaded.
    of->shared_data->msymbols_loaded = false;
    return of;
  }
  // Reads the symbolic information as the ECOFF symbol-file reader does.
  objfile *read(const ecoff_test::image &img, uint16_t elf_type = 2) {
    objfile *of = load(img.build(), ".ecoff", elf_type);
    minimal_symbol_reader reader(of);
    auto *info = new (obstack_alloc(&of->objfile_obstack, sizeof(ecoff_symbolic_info)))
        ecoff_symbolic_info();
    EXPECT_TRUE(ecoff_test::swap_table().read_debug_info(of->ovof, section_, info));
    mdebug_build_partial_symtabs(reader, of, &ecoff_test::swap_table(), info);
    reader.install();
    return of;
  }
  static std::vector<partial_symtab *> tables(objfile *of) {
    std::vector<partial_symtab *> all;
    if (of->partial_symtabs)
      for (partial_symtab *p = of->partial_symtabs->psymtabs; p; p = p->next)
        all.insert(all.begin(), p);
    return all;
  }
  static partial_symtab *table(objfile *of, const char *name) {
    for (partial_symtab *p : tables(of))
      if (std::strcmp(p->filename, name) == 0) return p;
    return nullptr;
  }
  // "name/domain/class" of each partial symbol of the table, globals then
  // statics.
  static std::string psymbols(objfile *of, partial_symtab *pst) {
    psymtab_storage &s = objfile_psymtabs(of);
    std::string out;
    auto add = [&](const partial_symbol *p, const char *where) {
      out += std::string(where) + p->linkage_name + "/" + std::to_string(p->domain) + "/" +
             std::to_string(p->aclass) + " ";
    };
    for (int i = 0; i < pst->global_count; ++i)
      add(s.global_psymbol_list[pst->global_start + i], "G:");
    for (int i = 0; i < pst->static_count; ++i)
      add(s.static_psymbol_list[pst->static_start + i], "S:");
    return out;
  }
  static const minimal_symbol *msym(objfile *of, const char *name) {
    for (const minimal_symbol &m : of->shared_data->msymbols)
      if (std::strcmp(m.linkage_name, name) == 0) return &m;
    return nullptr;
  }
  static compunit_symtab *expand(objfile *of, const char *name) {
    partial_symtab *pst = table(of, name);
    return pst ? psymtab_to_symtab(of, pst) : nullptr;
  }
  static std::string rows(const compunit_symtab *cust) {
    std::string s;
    const linetable *lt = cust->filetabs->lines;
    for (int i = 0; lt && i < lt->nitems; ++i)
      s += std::to_string(lt->item[i].line) + "@" + std::to_string(lt->item[i].pc - TEXT) + " ";
    return s;
  }

  testsupport::scratch_dir dir_{"zek-ecoff"};
  vof_section *section_ = nullptr;
  int files_ = 0;
};

TEST_F(EcoffReaderTest, PartialTablesPerFileDescriptor) {
  objfile *of = read(program());
  std::string names;
  for (partial_symtab *p : tables(of)) names += std::string("[") + p->filename + "]";
  // The placeholder of descriptor -1 first; the file without symbols has
  // no table.
  EXPECT_EQ(names, "[][prog.c][types.c]");
  partial_symtab *prog = table(of, "prog.c");
  ASSERT_NE(prog, nullptr);
  EXPECT_EQ(psymbols(of, prog),
            "G:g_total/1/2 G:here/1/9 G:main/1/10 "
            "S:counter/1/2 S:point/2/8 S:helper/1/10 ");
  EXPECT_EQ(prog->raw_text_low, TEXT);
  EXPECT_EQ(prog->raw_text_high, TEXT + 0x30);
  ASSERT_EQ(prog->dependency_count, 1);
  EXPECT_EQ(prog->dependencies[0], table(of, "types.c"));
  EXPECT_EQ(psymbols(of, table(of, "types.c")), "S:size_type/1/8 ");
  EXPECT_EQ(complaints(), "");
}

TEST_F(EcoffReaderTest, ProceduresLowerTheTextStartOnlyInFilesWithoutRelocations) {
  for (const uint16_t elf_type : {2, 1}) {
    SCOPED_TRACE(elf_type);
    ecoff_test::image img = program();
    img.files[0].adr = TEXT + 0x80;
    objfile *of = read(img, elf_type);
    partial_symtab *pst = table(of, "prog.c");
    ASSERT_NE(pst, nullptr);
    EXPECT_EQ(pst->raw_text_low, elf_type == 1 ? TEXT + 0x80 : TEXT);
    free_all_objfiles();
  }
}

TEST_F(EcoffReaderTest, MinimalSymbolsByTypeAndClass) {
  objfile *of = read(program());
  const struct {
    const char *name;
    minimal_symbol_type type;  // mst_unknown: none
    uint64_t address;
  } cases[] = {
      {"main", mst_text, TEXT},
      {"helper", mst_file_text, TEXT + 0x20},
      {"counter", mst_file_data, DATA},
      {"g_total", mst_data, DATA + 4},
      {"here", mst_file_text, TEXT + 0x10},
      // A common symbol's value is its size; an undefined one is elsewhere.
      {"c_block", mst_unknown, 0},
      {"undef_fn", mst_unknown, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const minimal_symbol *m = msym(of, c.name);
    if (c.type == mst_unknown) {
      EXPECT_EQ(m, nullptr);
      continue;
    }
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->type, c.type);
    EXPECT_EQ(m->address, c.address);
  }
}

// An ELF file's ".mdebug" section: its externals are the ELF symbol
// table's business, the locals' statics still give minimal symbols.
TEST_F(EcoffReaderTest, ElfMdebugSectionLeavesExternalsToTheElfSymbols) {
  objfile *of = load(program().build(), ".mdebug");
  elf_mdebug_build_partial_symtabs(of, &ecoff_test::swap_table(), section_);
  EXPECT_EQ(msym(of, "main"), nullptr);
  EXPECT_EQ(msym(of, "g_total"), nullptr);
  ASSERT_NE(msym(of, "helper"), nullptr);
  EXPECT_NE(table(of, "prog.c"), nullptr);
}

TEST_F(EcoffReaderTest, ExpansionGivesFunctionsBlocksAndLines) {
  objfile *of = read(program());
  compunit_symtab *cust = expand(of, "prog.c");
  ASSERT_NE(cust, nullptr);
  EXPECT_STREQ(cust->debugformat, "ECOFF");
  EXPECT_EQ(rows(cust), "10@0 12@8 13@12 12@24 20@32 ");

  block_symbol main_sym = lookup_symbol_in_objfile(of, GLOBAL_BLOCK, "main", VAR_DOMAIN);
  ASSERT_NE(main_sym.sym, nullptr);
  const block *fn = main_sym.sym->value.blk;
  EXPECT_EQ(fn->start, TEXT);
  EXPECT_EQ(fn->end, TEXT + 0x20);
  // main returns int and takes its one argument.
  type *ft = main_sym.sym->sym_type;
  ASSERT_EQ(TYPE_CODE(ft), TYPE_CODE_FUNC);
  EXPECT_EQ(TYPE_CODE(TYPE_TARGET_TYPE(ft)), TYPE_CODE_INT);
  ASSERT_EQ(TYPE_NFIELDS(ft), 1);
  // The outer block opens in the function and makes none of its own; the
  // nested one starts at the procedure address plus its value.
  std::string fn_names, inner_names;
  for (symbol *s : block_symbols(fn)) fn_names += std::string(s->linkage_name) + " ";
  EXPECT_EQ(fn_names.find("argc") != std::string::npos, true) << fn_names;
  const block *inner = nullptr;
  for (int i = FIRST_LOCAL_BLOCK; i < cust->bv->nblocks; ++i)
    if (cust->bv->blocks[i]->superblock == fn) inner = cust->bv->blocks[i];
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->start, TEXT + 8);
  EXPECT_EQ(inner->end, TEXT + 0x18);
  for (symbol *s : block_symbols(inner)) inner_names += std::string(s->linkage_name) + " ";
  EXPECT_EQ(inner_names, "inner ");
  // The frame record: the descriptor, with the block's start for its adr.
  symbol *efi = ecoff_lookup_block_symbol(ecoff_efi_symbol_name, fn, LABEL_DOMAIN, LOC_CONST);
  ASSERT_NE(efi, nullptr);
  const auto *info = reinterpret_cast<const ecoff_proc_info *>(efi->value.bytes);
  EXPECT_EQ(info->numargs, 1);
  EXPECT_EQ(info->pdr.frameoffset, 96);
  EXPECT_EQ(info->pdr.framereg, 30);
  EXPECT_EQ(info->pdr.adr, TEXT);
  // Globals and statics.
  block_symbol total = lookup_symbol_in_objfile(of, GLOBAL_BLOCK, "g_total", VAR_DOMAIN);
  ASSERT_NE(total.sym, nullptr);
  EXPECT_EQ(total.sym->value.address, DATA + 4);
  block_symbol counter = lookup_symbol_in_objfile(of, STATIC_BLOCK, "counter", VAR_DOMAIN);
  ASSERT_NE(counter.sym, nullptr);
  EXPECT_EQ(counter.sym->value.address, DATA);
  EXPECT_EQ(lookup_symbol_in_objfile(of, GLOBAL_BLOCK, "c_block", VAR_DOMAIN).sym, nullptr);
  // The global block spans the functions.
  EXPECT_EQ(cust->bv->blocks[GLOBAL_BLOCK]->start, TEXT);
  EXPECT_EQ(cust->bv->blocks[GLOBAL_BLOCK]->end, TEXT + 0x30);
}

TEST_F(EcoffReaderTest, LineLookupThroughTheSymtab) {
  objfile *of = read(program());
  ASSERT_NE(of, nullptr);
  const struct {
    uint64_t pc;
    int line;
  } cases[] = {{TEXT, 10},        {TEXT + 4, 10},    {TEXT + 8, 12},
               {TEXT + 0x14, 13}, {TEXT + 0x1c, 12}, {TEXT + 0x24, 20}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.pc);
    symtab_and_line sal = source_line_at_pc_in_section(c.pc, nullptr, 0);
    EXPECT_EQ(sal.line, c.line);
    ASSERT_NE(sal.st, nullptr);
    EXPECT_STREQ(sal.st->filename, "prog.c");
  }
}

TEST_F(EcoffReaderTest, StructFieldsAndTypedefThroughTheTypeDecoder) {
  objfile *of = read(program());
  expand(of, "prog.c");
  block_symbol point = lookup_symbol_in_objfile(of, STATIC_BLOCK, "point", STRUCT_DOMAIN);
  ASSERT_NE(point.sym, nullptr);
  type *t = point.sym->sym_type;
  EXPECT_EQ(TYPE_CODE(t), TYPE_CODE_STRUCT);
  EXPECT_EQ(TYPE_LENGTH(t), 8u);
  ASSERT_EQ(TYPE_NFIELDS(t), 2);
  EXPECT_STREQ(TYPE_FIELD_NAME(t, 1), "y");
  EXPECT_EQ(TYPE_FIELD_BITPOS(t, 1), 32);
  EXPECT_EQ(TYPE_CODE(TYPE_FIELD_TYPE(t, 1)), TYPE_CODE_INT);
  // types.c was expanded as prog.c's dependency.
  block_symbol size = lookup_symbol_in_objfile(of, STATIC_BLOCK, "size_type", VAR_DOMAIN);
  ASSERT_NE(size.sym, nullptr);
  EXPECT_STREQ(TYPE_NAME(size.sym->sym_type), "unsigned int");
}

// Packed line bytes of one procedure (first line 10, at TEXT): the rows.
TEST_F(EcoffReaderTest, PackedLineNumbers) {
  const struct {
    const char *name;
    std::vector<uint8_t> bytes;
    const char *rows;
  } cases[] = {
      {"a 16-bit delta", {0x00, 0x80, 0x01, 0x00}, "10@0 266@4 "},
      {"a negative delta over four instructions", {0x00, 0xf3, 0xe0}, "10@0 9@4 7@20 "},
      {"an unchanged line adds no row", {0x01, 0x00, 0x00}, "10@0 "},
      {"a delta to line 0 records line 1", {0x00, 0x80, 0xff, 0xf6}, "10@0 1@4 "},
      {"a 16-bit delta cut by the end", {0x00, 0x80, 0x01}, "10@0 "},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    ecoff_test::image img = program();
    img.files[0].procs.resize(1);
    img.files[0].procs[0].lines = c.bytes;
    objfile *of = read(img);
    compunit_symtab *cust = expand(of, "prog.c");
    ASSERT_NE(cust, nullptr);
    EXPECT_EQ(rows(cust), c.rows);
    free_all_objfiles();
  }
}

TEST_F(EcoffReaderTest, ProceduresOutOfAddressOrderAndWithoutLines) {
  ecoff_test::image img = program();
  // helper's descriptor first; main's has no lines, so its bytes end where
  // helper's... begin: helper keeps its own.
  std::swap(img.files[0].procs[0], img.files[0].procs[1]);
  img.files[0].procs[1].iline = ilineNil;
  objfile *of = read(img);
  compunit_symtab *cust = expand(of, "prog.c");
  ASSERT_NE(cust, nullptr);
  EXPECT_EQ(rows(cust), "20@32 ");
}

// A descriptor whose locals are stabs (local 1 is "@stabs"): the scan
// reads them as the stabs reader would, continued strings joined.
ecoff_test::image stabs_program() {
  auto stab = [](const char *text, int type, int32_t value = 0) {
    return ecoff_test::sym{text, value, stNil, scInfo, ecoff_stab_base + unsigned(type)};
  };
  ecoff_test::image img;
  ecoff_test::file f;
  f.name = "s.c";
  f.adr = TEXT;
  f.syms = {
      {"s.c", 0, stFile, scText, 0},
      {"@stabs", 0, stNil, scInfo, 0},
      stab("s.c", 0x64, int32_t(TEXT)),
      stab("int:t1=r1;-2147483648;2147483647;", 0x80),
      stab("main:F1", 0x24, int32_t(TEXT)),
      stab("g:G1", 0x20, int32_t(DATA)),
      stab("inc.h", 0x84),
      stab("color:T2=eRED:0,\\", 0x80),
      stab("BLUE:1,;", 0x80),
      stab("odd", 0x70),
      stab("", 0xe0, int32_t(TEXT + 0x40)),
  };
  img.files = {f};
  return img;
}

TEST_F(EcoffReaderTest, StabsDescriptor) {
  objfile *of = read(stabs_program());
  std::string names;
  for (partial_symtab *p : tables(of)) names += std::string("[") + p->filename + "]";
  // The included file gets a table that reads its includer's.
  EXPECT_EQ(names, "[][s.c][inc.h]");
  partial_symtab *pst = table(of, "s.c");
  ASSERT_NE(pst, nullptr);
  EXPECT_EQ(psymbols(of, pst), "G:g/1/2 G:main/1/10 S:int/1/8 S:color/2/8 S:RED/1/1 S:BLUE/1/1 ");
  EXPECT_EQ(pst->raw_text_high, TEXT + 0x40);
  EXPECT_EQ(table(of, "inc.h")->user, pst);
  EXPECT_EQ(complaints(), "During symbol reading: unknown symbol type 0x70\n");
  // Expanded by the stabs reader's symbol processing.
  ASSERT_NE(psymtab_to_symtab(of, pst), nullptr);
  block_symbol g = lookup_symbol_in_objfile(of, GLOBAL_BLOCK, "g", VAR_DOMAIN);
  ASSERT_NE(g.sym, nullptr);
  EXPECT_EQ(TYPE_CODE(g.sym->sym_type), TYPE_CODE_INT);
}

// Records with their own rules: a procedure outside the text, "malloc"
// returning void, a "$t" argument, an anonymous struct, an empty one, and
// an enumeration spelled as a block whose members have no types.
ecoff_test::image edge_program() {
  ecoff_test::image img;
  ecoff_test::file f;
  f.name = "e.c";
  f.adr = TEXT;
  f.aux = {2, tir(btInt), 7, tir(btVoid), tir(btInt)};
  f.syms = {
      {"e.c", 0, stFile, scText, 17},
      {"data_proc", int32_t(DATA), stProc, scData, 0},
      {"", 0, stEnd, scText, 1},
      {"after", int32_t(DATA + 8), stStatic, scData, 1},
      {"malloc", int32_t(TEXT), stProc, scText, 2},
      {"$t", 68, stParam, scAbs, 4},
      {"malloc", 0x10, stEnd, scText, 4},
      {"", 4, stStruct, scInfo, 10},
      {"a", 0, stMember, scInfo, 4},
      {"", 0, stEnd, scInfo, 7},
      {"opaque", 0, stStruct, scInfo, 12},
      {"opaque", 0, stEnd, scInfo, 10},
      {"colors", 0, stBlock, scInfo, 16},
      {"RED", 0, stMember, scInfo, indexNil},
      {"BLUE", 1, stMember, scInfo, indexNil},
      {"colors", 0, stEnd, scInfo, 12},
      {"e.c", 0, stEnd, scText, 0},
  };
  ecoff_test::proc p;
  p.adr = TEXT;
  p.isym = 4;
  p.lnLow = 5;
  p.lnHigh = 6;
  p.lines = {0x03};
  f.procs = {p};
  img.files = {f};
  img.externals = {{"malloc", 0, int32_t(TEXT), stProc, scText, 2}};
  return img;
}

TEST_F(EcoffReaderTest, SymbolRecordsWithTheirOwnRules) {
  objfile *of = read(edge_program());
  partial_symtab *pst = table(of, "e.c");
  ASSERT_NE(pst, nullptr);
  // The data procedure alone is passed over; the empty struct and the
  // anonymous one make no type names.
  EXPECT_EQ(psymbols(of, pst), "G:malloc/1/10 S:after/1/2 S:colors/2/8 S:RED/1/1 S:BLUE/1/1 ");
  ASSERT_NE(psymtab_to_symtab(of, pst), nullptr);
  EXPECT_EQ(lookup_symbol_in_objfile(of, GLOBAL_BLOCK, "data_proc", VAR_DOMAIN).sym, nullptr);
  block_symbol m = lookup_symbol_in_objfile(of, GLOBAL_BLOCK, "malloc", VAR_DOMAIN);
  ASSERT_NE(m.sym, nullptr);
  type *ret = TYPE_TARGET_TYPE(m.sym->sym_type);
  ASSERT_EQ(TYPE_CODE(ret), TYPE_CODE_PTR);
  EXPECT_EQ(TYPE_CODE(TYPE_TARGET_TYPE(ret)), TYPE_CODE_VOID);
  std::string args;
  for (symbol *s : block_symbols(m.sym->value.blk))
    if (s->is_argument) args += s->linkage_name;
  EXPECT_EQ(args, "this");
  EXPECT_EQ(lookup_symbol_in_objfile(of, STATIC_BLOCK, "opaque", STRUCT_DOMAIN).sym, nullptr);
  block_symbol colors = lookup_symbol_in_objfile(of, STATIC_BLOCK, "colors", STRUCT_DOMAIN);
  ASSERT_NE(colors.sym, nullptr);
  type *e = colors.sym->sym_type;
  EXPECT_EQ(TYPE_CODE(e), TYPE_CODE_ENUM);
  EXPECT_EQ(TYPE_LENGTH(e), 4u);
  EXPECT_TRUE(TYPE_UNSIGNED(e));
  ASSERT_EQ(TYPE_NFIELDS(e), 2);
  EXPECT_EQ(TYPE_FIELD(e, 1).loc.enumval, 1);
  block_symbol blue = lookup_symbol_in_objfile(of, STATIC_BLOCK, "BLUE", VAR_DOMAIN);
  ASSERT_NE(blue.sym, nullptr);
  EXPECT_EQ(blue.sym->aclass(), LOC_CONST);
  EXPECT_EQ(complaints(), "");
}

TEST_F(EcoffReaderTest, TablesThatDependOnEachOtherExpandOnce) {
  ecoff_test::image img;
  for (const char *name : {"a.c", "b.c"}) {
    ecoff_test::file f;
    f.name = name;
    f.aux = {tir(btInt)};
    f.syms = {{std::string("v_") + name[0], int32_t(DATA), stStatic, scData, 0}};
    f.rfds = name[0] == 'a' ? std::vector<int32_t>{0, 1} : std::vector<int32_t>{1, 0};
    img.files.push_back(f);
  }
  objfile *of = read(img);
  ASSERT_NE(psymtab_to_symtab(of, table(of, "a.c")), nullptr);
  EXPECT_TRUE(table(of, "b.c")->readin);
  EXPECT_NE(table(of, "b.c")->cust, nullptr);
  int units = 0;
  for (compunit_symtab *c = of->compunits; c; c = c->next) ++units;
  EXPECT_EQ(units, 2);
}

// Damage inside a header that still parses: each gives its complaint and
// the read goes on without leaving its tables.
TEST_F(EcoffReaderTest, DamagedTables) {
  struct damage_case {
    const char *name;
    std::function<void(ecoff_test::image &)> change;
    const char *complaints;
    const char *tables;  // the partial tables left
  };
  const damage_case cases[] = {
      {"a descriptor's symbols past the end of the table",
       [](ecoff_test::image &img) { img.files[2].csym_extra = 5; },
       "During symbol reading: file descriptor 2: its local symbols lie outside their table\n",
       "[][prog.c]"},
      {"a procedure's line offset outside its file",
       [](ecoff_test::image &img) { img.files[0].procs[0].line_offset = 0x4000; },
       "During symbol reading: line numbers of the procedure at 0x10000 lie outside their file\n",
       "[][prog.c][types.c]"},
      {"an auxiliary index past the table",
       [](ecoff_test::image &img) { img.files[0].syms[1].index = 0x400; },
       // The scan goes on at the next symbol; the expansion finds no
       // return type either.
       "During symbol reading: bad aux index at symbol main\n"
       "During symbol reading: unknown local symbol argc\n"
       "During symbol reading: with type 3\n"
       "During symbol reading: bad aux index at symbol main\n",
       "[][prog.c][types.c]"},
      {"a block index that does not move on",
       [](ecoff_test::image &img) { img.files[0].syms[10].index = 3; },
       "During symbol reading: bad aux index at block symbol point\n"
       "During symbol reading: unknown local symbol x\n"
       "During symbol reading: with type 9\n"
       "During symbol reading: unknown local symbol y\n"
       "During symbol reading: with type 9\n",
       "[][prog.c][types.c]"},
      {"a line count whose double passes the int range",
       [](ecoff_test::image &img) { img.files[0].cline = 0x4000000e; }, "", "[][prog.c][types.c]"},
      {"an external of no descriptor", [](ecoff_test::image &img) { img.externals[1].ifd = 7; },
       "During symbol reading: bad ifd for external symbol: 7 (max 3)\n", "[][prog.c][types.c]"},
      {"a relative file outside the descriptors",
       [](ecoff_test::image &img) { img.files[0].rfds[1] = 9; },
       "During symbol reading: bad file number 9\n", "[][prog.c][types.c]"},
      {"the external table past the section",
       [](ecoff_test::image &img) {
         img.header_patch.push_back({ecoff_test::h_cbExtOffset, 0x7ffffff0});
       },
       "During symbol reading: ECOFF external symbol table outside the symbolic information\n",
       "[][prog.c][types.c]"},
      {"a string index past the external strings",
       [](ecoff_test::image &img) {
         img.header_patch.push_back({ecoff_test::h_issExtMax, 3});
       },
       // "main" at 1 does not end inside the table either.
       "During symbol reading: bad iss for external symbol: 1 (max 3)\n"
       "During symbol reading: bad iss for external symbol: 6 (max 3)\n"
       "During symbol reading: bad iss for external symbol: 14 (max 3)\n"
       "During symbol reading: bad iss for external symbol: 22 (max 3)\n"
       "During symbol reading: bad iss for external symbol: 31 (max 3)\n",
       "[][prog.c][types.c]"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    ecoff_test::image img = program();
    c.change(img);
    objfile *of = read(img);
    std::string names;
    for (partial_symtab *p : tables(of)) names += std::string("[") + p->filename + "]";
    EXPECT_EQ(names, c.tables);
    // Every table expands without reading outside its bytes.
    for (partial_symtab *p : tables(of)) psymtab_to_symtab(of, p);
    EXPECT_EQ(complaints(), c.complaints);
    err_.clear();
    free_all_objfiles();
  }
}

TEST_F(EcoffReaderTest, ASectionShorterThanTheHeaderIsAnError) {
  objfile *of = load(std::vector<uint8_t>(40, 0), ".mdebug");
  std::string message;
  try {
    elf_mdebug_build_partial_symtabs(of, &ecoff_test::swap_table(), section_);
  } catch (const zek_exception &ex) {
    message = ex.what();
  }
  EXPECT_EQ(message, "Error reading ECOFF debugging information: file in wrong format");
}

}  // namespace
