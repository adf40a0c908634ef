// The COFF symbol-file reader over SPARC COFF files built byte by byte:
// minimal symbols by class and section, a function's block and lines from
// its .bf/.ef markers and line entries, lexical blocks, the "_globals_"
// unit after the last file, and the damage a table can carry (missing
// auxiliaries, unmatched markers, names and line pointers outside their
// tables, a string table that does not end in NUL, a truncated table).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/coff_builder.h"
#include "zek/readers/coffread.h"
#include "zek/readers/dbxread.h"
#include "zek/symtab/block.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/tests/dwarf_test_env.h"

namespace {

using coff_test::aux_block;
using coff_test::aux_file;
using coff_test::aux_function;
using coff_test::aux_record;

// Type words: int, a function returning int.
constexpr uint16_t T_INT = 4, FN_INT = 0x20 | 4;
constexpr uint8_t C_AUTO = 1, C_EXT = 2, C_STAT = 3, C_BLOCK = 100, C_FCN = 101, C_FILE = 103,
                  C_ULABEL = 7;
constexpr uint32_t TEXT = 0x1000, DATA = 0x2000;

class CoffReaderTest : public dwarftest::DwarfTest {
 protected:
  void SetUp() override {
    DwarfTest::SetUp();
    static bool registered = false;
    if (!registered) _initialize_coffread();
    registered = true;
  }

  // The file the image builds, read as a symbol file.
  objfile *load(const coff_test::image &img, const std::string &bytes_override = "") {
    path_ = dir_.write("prog.coff", bytes_override.empty() ? img.build() : bytes_override);
    err_.clear();
    return add_symbol_file_by_name(path_.c_str(), 0, nullptr, 0);
  }
  const minimal_symbol *msym(objfile *of, const char *name) {
    for (const minimal_symbol &m : of->shared_data->msymbols)
      if (std::strcmp(m.linkage_name, name) == 0) return &m;
    return nullptr;
  }

  testsupport::scratch_dir dir_{"zek-coff"};
};

// The file offset of the first section's line entries in the built bytes.
uint32_t line_table_at(const std::string &bytes) {
  const size_t at = 20 + 0 + 28;
  return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
         uint32_t(uint8_t(bytes[at + 2])) << 8 | uint8_t(bytes[at + 3]);
}

// main at TEXT (0x10 bytes, lines 10 and 11 past its start), with a local
// in an inner block; a global and a static in .data; names the minimal
// symbols must skip or keep; after the file, a global in "_globals_".
coff_test::image program(uint32_t line_pointer, uint16_t last_line = 3) {
  coff_test::image img;
  img.sections.push_back({".text", 0x20, TEXT, std::vector<uint8_t>(0x10, 0), 0, {}, {}});
  img.sections.push_back({".data", 0x40, DATA, std::vector<uint8_t>(8, 0), 0, {}, {}});
  // Main's entry (symbol index 2), then lines 1 and 2 of its body.
  img.sections[0].lines = {{2, 0}, {TEXT + 4, 1}, {TEXT + 8, 2}};
  // 0: the file; its value is the index past this file's symbols (22).
  img.symbols.push_back({".file", 22, -2, 0, C_FILE, {aux_file("src/prog.c")}});
  // 2: main, 4: .bf, 6: a block with a local, 9: .eb, 11: .ef
  img.symbols.push_back({"main", TEXT, 1, FN_INT, C_EXT, {aux_function(0, 0x10, line_pointer, 0)}});
  img.symbols.push_back({".bf", TEXT, 1, 0, C_FCN, {aux_block(10)}});
  img.symbols.push_back({".bb", TEXT + 4, 1, 0, C_BLOCK, {aux_block(11)}});
  img.symbols.push_back({"inner", uint32_t(-8), -1, T_INT, C_AUTO});
  img.symbols.push_back({".eb", TEXT + 0xc, 1, 0, C_BLOCK, {aux_block(11)}});
  img.symbols.push_back({".ef", TEXT + 0xc, 1, 0, C_FCN, {aux_block(last_line)}});
  // 13: counter, 14: a static, 15-17: names the minimal symbols skip or keep
  img.symbols.push_back({"counter", DATA, 2, T_INT, C_EXT});
  img.symbols.push_back({"s_total", DATA + 4, 2, T_INT, C_STAT});
  img.symbols.push_back({"__fu12__", TEXT + 8, 1, 0, C_EXT});
  img.symbols.push_back({"__fu12_", TEXT + 8, 1, 0, C_EXT});
  img.symbols.push_back({"@skip", TEXT + 8, 1, 0, C_EXT});
  // 18: a compiler label, ignored; 19: a class the reader complains about
  img.symbols.push_back({"LBB%1", TEXT, 1, 0, C_STAT});
  img.symbols.push_back({"odd", 0, 1, 0, C_ULABEL});
  img.symbols.push_back({".text", TEXT, 1, 0, C_STAT, {coff_test::aux_section(0x10, 0, 3)}});
  // 22: past the file
  img.symbols.push_back({"late", DATA, 2, T_INT, C_EXT});
  return img;
}

coff_test::image placed_program(uint16_t last_line = 3) {
  std::string bytes = program(0).build();
  return program(line_table_at(bytes), last_line);
}

TEST_F(CoffReaderTest, MinimalSymbolsByClassAndSection) {
  objfile *of = load(placed_program());
  ASSERT_NE(of, nullptr);
  // The target's leading underscore is dropped from the names kept.
  const struct {
    const char *name;
    minimal_symbol_type type;  // mst_unknown: not recorded
    uint64_t address;
  } cases[] = {
      {"main", mst_text, TEXT},
      {"counter", mst_data, DATA},
      {"s_total", mst_file_data, DATA + 4},
      {"_fu12_", mst_text, TEXT + 8},
      {"late", mst_data, DATA},
      {"_fu12__", mst_unknown, 0},
      {"@skip", mst_unknown, 0},
      {"LBB%1", mst_unknown, 0},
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
  EXPECT_EQ(complaints(), "During symbol reading: Bad n_sclass for symbol odd\n");
}

TEST_F(CoffReaderTest, FunctionBlockLinesAndGlobals) {
  objfile *of = load(placed_program());
  ASSERT_NE(of, nullptr);
  std::vector<std::string> units;
  compunit_symtab *prog = nullptr;
  for (compunit_symtab *cust = of->compunits; cust; cust = cust->next) {
    units.insert(units.begin(), cust->filetabs->filename);
    if (std::strcmp(cust->filetabs->filename, "prog.c") == 0) prog = cust;
  }
  EXPECT_EQ(units, (std::vector<std::string>{"prog.c", "_globals_"}));
  ASSERT_NE(prog, nullptr);
  EXPECT_STREQ(prog->debugformat, "COFF");
  // The function's block, and the inner block with its local.
  ASSERT_GE(prog->bv->nblocks, 4);
  const block *fn = prog->bv->blocks[FIRST_LOCAL_BLOCK];
  ASSERT_NE(fn->function, nullptr);
  EXPECT_STREQ(fn->function->linkage_name, "main");
  EXPECT_EQ(fn->start, TEXT);
  EXPECT_EQ(fn->end, TEXT + 0x10);
  const block *inner = prog->bv->blocks[FIRST_LOCAL_BLOCK + 1];
  EXPECT_EQ(inner->start, TEXT + 4);
  EXPECT_EQ(inner->end, TEXT + 0xc);
  std::string names;
  for (symbol *sym : block_symbols(inner)) names += sym->linkage_name;
  EXPECT_EQ(names, "inner");
  // Line n of the entries is the function's first line + n - 1.
  std::string rows;
  const linetable *lt = prog->filetabs->lines;
  ASSERT_NE(lt, nullptr);
  for (int i = 0; i < lt->nitems; ++i)
    rows += std::to_string(lt->item[i].line) + "@" + std::to_string(lt->item[i].pc - TEXT) + " ";
  EXPECT_EQ(rows.substr(0, 10), "10@4 11@8 ");
  // Typed globals become symbols with their addresses.
  block_symbol counter = lookup_symbol_in_objfile(of, GLOBAL_BLOCK, "counter", VAR_DOMAIN);
  ASSERT_NE(counter.sym, nullptr);
  EXPECT_EQ(counter.sym->value.address, DATA);
}

TEST_F(CoffReaderTest, AOneLineFunctionHasOneRowAtItsStart) {
  objfile *of = load(placed_program(1));
  ASSERT_NE(of, nullptr);
  for (compunit_symtab *cust = of->compunits; cust; cust = cust->next) {
    if (std::strcmp(cust->filetabs->filename, "prog.c") != 0) continue;
    const linetable *lt = cust->filetabs->lines;
    ASSERT_NE(lt, nullptr);
    ASSERT_GE(lt->nitems, 1);
    EXPECT_EQ(lt->item[0].line, 10);
    EXPECT_EQ(lt->item[0].pc, TEXT);
    EXPECT_TRUE(lt->nitems == 1 || lt->item[1].line == 0);
  }
}

// Damage inside a table whose headers still parse: each gives its
// complaint or error and never reads outside the bytes.
TEST_F(CoffReaderTest, DamagedTables) {
  struct damage_case {
    const char *name;
    void (*change)(coff_test::image &img);
    const char *complaints;
    const char *error;  // "" when the read succeeds
  };
  const damage_case cases[] = {
      {"a .bf without its auxiliary entry",
       [](coff_test::image &img) { img.symbols[2].aux.clear(); },
       "During symbol reading: `.bf' symbol 4 has no aux entry\n"
       "During symbol reading: Bad n_sclass for symbol odd\n",
       ""},
      {"an .ef with no .bf", [](coff_test::image &img) { img.symbols[2].name = ".bx"; }, "",
       "Bad coff function information."},
      {"a line pointer past the table",
       [](coff_test::image &img) { img.symbols[1].aux[0] = aux_function(0, 0x10, 3, 0); },
       "During symbol reading: Line number pointer 3 lower than start of line numbers\n"
       "During symbol reading: Bad n_sclass for symbol odd\n",
       ""},
      {"a long name outside the string table",
       [](coff_test::image &img) {
         static const uint8_t raw[8] = {0, 0, 0, 0, 0, 0, 0x40, 0};
         img.symbols[7].raw_name = raw;
       },
       "During symbol reading: bad string table offset 16384 in symbol 13\n"
       "During symbol reading: Bad n_sclass for symbol odd\n",
       ""},
      {"a table longer than the file",
       [](coff_test::image &img) { img.symbol_count_override = 400; }, "", "file truncated"},
      {"a lexical block outside any function",
       [](coff_test::image &img) {
         img.symbols[2].name = ".bx";
         img.symbols[6].name = ".ex";
       },
       "During symbol reading: Bad n_sclass for symbol odd\n", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    coff_test::image img = placed_program();
    c.change(img);
    std::string message;
    try {
      load(img);
    } catch (const zek_exception &ex) {
      message = ex.what();
    }
    if (*c.error == '\0') {
      EXPECT_EQ(message, "");
      EXPECT_EQ(complaints(), c.complaints);
    } else {
      EXPECT_NE(message.find(c.error), std::string::npos) << message;
    }
    free_all_objfiles();
  }
}

TEST_F(CoffReaderTest, AStringTableThatDoesNotEndInNulIsRefused) {
  coff_test::image img = placed_program();
  img.symbols[7].name = "a_long_counter_name";
  std::string bytes = img.build();
  bytes.back() = 'x';
  std::string message;
  try {
    load(img, bytes);
  } catch (const zek_exception &ex) {
    message = ex.what();
  }
  EXPECT_NE(message.find("can't get string table"), std::string::npos) << message;
}

// Stabs in COFF: the ".stab" sections go to the stabs reader as one
// table, placed at the text section; without ".stabstr" the file is
// refused.
std::vector<uint8_t> stab(uint32_t strx, uint8_t type, uint16_t desc, uint32_t value) {
  return {uint8_t(strx >> 24),
          uint8_t(strx >> 16),
          uint8_t(strx >> 8),
          uint8_t(strx),
          type,
          0,
          uint8_t(desc >> 8),
          uint8_t(desc),
          uint8_t(value >> 24),
          uint8_t(value >> 16),
          uint8_t(value >> 8),
          uint8_t(value)};
}

coff_test::image with_stabs(bool strings) {
  coff_test::image img = placed_program();
  // Strings: "", "u.c", "main:F1"; entries split over two sections.
  const std::string text = std::string("\0u.c\0main:F1\0", 14);
  std::vector<uint8_t> first = stab(1, 100, 0, TEXT);
  std::vector<uint8_t> second = stab(5, 36, 3, TEXT);
  for (uint8_t b : stab(0, 100, 0, TEXT + 0x10)) second.push_back(b);
  img.sections.push_back({".stab", 0x200, 0, first, 0, {}, {}});
  img.sections.push_back({".stab1", 0x200, 0, second, 0, {}, {}});
  if (strings)
    img.sections.push_back(
        {".stabstr", 0x200, 0, std::vector<uint8_t>(text.begin(), text.end()), 0, {}, {}});
  return img;
}

TEST_F(CoffReaderTest, StabSectionsAreReadAsOneTable) {
  objfile *of = load(with_stabs(true));
  ASSERT_NE(of, nullptr);
  ASSERT_NE(of->partial_symtabs, nullptr);
  std::string names;
  for (partial_symtab *p = of->partial_symtabs->psymtabs; p; p = p->next)
    names += std::string(p->filename) + " ";
  EXPECT_EQ(names, "u.c ");
  // The objfile answers from its partial symtabs, and the stabs reader
  // expands the one it built.
  EXPECT_EQ(of->debug_reader(), &psym_reader);
  EXPECT_EQ(of->partial_symtabs->psymtabs->reader, &stabs_debug_reader);
}

TEST_F(CoffReaderTest, StabsWithoutTheirStringsAreRefused) {
  std::string message;
  try {
    load(with_stabs(false));
  } catch (const zek_exception &ex) {
    message = ex.what();
  }
  EXPECT_NE(message.find("is corrupted.\nThe file has a `.stabs' section, but no `.stabstr' "
                         "section."),
            std::string::npos)
      << message;
}

}  // namespace
