// The stabs reader over a.out files, whose symbol table holds the stabs and
// whose string table holds their strings: a partial symtab per source file,
// expansion into functions, blocks, lines and types, lookups by pc and by
// line, and damaged headers and tables that fail cleanly.
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/aout_builder.h"
#include "zek/types/types.h"
#include "zek/readers/dbxread.h"
#include "zek/symtab/block.h"
#include "zek/symtab/line_table.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/dwarf_test_env.h"

namespace {

using namespace aout_build;

// Shared ground for the a.out tests: an image built in memory is written to a scratch file and
// loaded through the ordinary symbol-file entry point, so the tests see what a real load gives.
class AoutStabsTest : public dwarftest::DwarfTest {
 protected:
  void SetUp() override {
    DwarfTest::SetUp();
    static bool registered = false;
    // SetUp runs before every test, but the static flag outlives the fixture object, so the reader
    // is initialized once per process.
    if (!registered) _initialize_dbxread();
    registered = true;
  }
  // The file name is the same on every call, so a second load in one test overwrites the first
  // image. The looping tests therefore call free_all_objfiles between their cases.
  objfile *load(const image &im) {
    path_ = dir_.write("prog", im.bytes());
    return add_symbol_file_by_name(path_.c_str(), 0, nullptr, 0);
  }
  // Inserting at the front reverses the linked list. The list holds the newest partial symtab
  // first, so the result comes out in file order, "add.c other.c" for two_units. A null
  // partial_symtabs gives an empty vector.
  std::vector<partial_symtab *> psymtabs(objfile *of) const {
    std::vector<partial_symtab *> all;
    if (of->partial_symtabs)
      for (partial_symtab *p = of->partial_symtabs->psymtabs; p; p = p->next)
        all.insert(all.begin(), p);
    return all;
  }
  // Matches the whole file name and gives null when no unit has it, so callers assert on the
  // result before using it.
  partial_symtab *named(objfile *of, const char *name) const {
    for (partial_symtab *p : psymtabs(of))
      if (std::strcmp(p->filename, name) == 0) return p;
    return nullptr;
  }
  testsupport::scratch_dir dir_{"zek-stabs-aout"};
};

TEST_F(AoutStabsTest, APartialSymtabPerSourceFile) {
  objfile *of = load(two_units());
  std::string names;
  for (partial_symtab *p : psymtabs(of))
    names += std::string(names.empty() ? "" : " ") + p->filename;
  EXPECT_EQ(names, "add.c other.c");
  partial_symtab *add = named(of, "add.c"), *other = named(of, "other.c");
  ASSERT_NE(add, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(of->debug_reader(), &stabs_debug_reader);
  EXPECT_EQ(add->reader, &stabs_debug_reader);
  EXPECT_EQ(other->reader, &stabs_debug_reader);
  EXPECT_STREQ(add->dirname, "/src/");
  EXPECT_EQ(other->dirname, nullptr);
  // The ranges are half open and adjoin: add.c covers [0x0,0x40) and other.c starts at the very
  // 0x40 where add.c ends.
  EXPECT_EQ(psymtab_text_low(of, add), 0x0u);
  EXPECT_EQ(psymtab_text_high(of, add), 0x40u);
  EXPECT_EQ(psymtab_text_low(of, other), 0x40u);
  EXPECT_EQ(psymtab_text_high(of, other), 0x60u);
  for (const char *fn : {"add", "main", "g"})
    EXPECT_NE(find_partial_symbol_in_psymtab(of, add, fn, true, VAR_DOMAIN), nullptr) << fn;
  EXPECT_NE(find_partial_symbol_in_psymtab(of, add, "point", false, STRUCT_DOMAIN), nullptr);
  // The fourth argument picks the global or the static list. "other" is global too, but it must be
  // found only in the unit that defines it.
  EXPECT_EQ(find_partial_symbol_in_psymtab(of, add, "other", true, VAR_DOMAIN), nullptr);
  EXPECT_NE(find_partial_symbol_in_psymtab(of, other, "other", true, VAR_DOMAIN), nullptr);
  // The linker symbols are minimal symbols without their leading "_".
  bound_minimal_symbol g = lookup_minimal_symbol("g", of);
  ASSERT_NE(g.minsym, nullptr);
  EXPECT_EQ(get_msymbol_address(of, g.minsym), 0x60u);
  EXPECT_EQ(complaints(), "");
}

// Writes each row as "line@pc" with the pc in decimal, so 0x14 shows as 20. The pc needs no base
// taken off because the text of these images starts at 0.
std::string rows(const compunit_symtab *cust) {
  std::string s;
  for (const symtab *st = cust->filetabs; st; st = st->next) {
    // A file of the unit may have no line table; it adds nothing to the string.
    if (st->lines == nullptr) continue;
    for (int i = 0; i < st->lines->nitems; ++i)
      s += std::string(s.empty() ? "" : " ") + std::to_string(st->lines->item[i].line) + "@" +
           std::to_string(st->lines->item[i].pc);
  }
  return s;
}

std::string blocks(const compunit_symtab *cust) {
  std::string s;
  // Starting at FIRST_LOCAL_BLOCK leaves out the global and static blocks, whose symbols the tests
  // look up by name instead.
  for (int i = FIRST_LOCAL_BLOCK; i < cust->bv->nblocks; ++i) {
    const block *b = cust->bv->blocks[i];
    s += std::string(s.empty() ? "" : " ") + "[" + std::to_string(b->start) + "," +
         std::to_string(b->end) + ")";
    // Only a function's own block has this set, so a nested block prints as a bare range, such as
    // "[8,16) t".
    if (b->function) s += std::string("fn ") + b->function->linkage_name;
    for (symbol *sym : block_symbols(b)) s += std::string(" ") + sym->linkage_name;
  }
  return s;
}

TEST_F(AoutStabsTest, ExpansionGivesFunctionsBlocksLinesAndTypes) {
  objfile *of = load(two_units());
  partial_symtab *add = named(of, "add.c");
  ASSERT_NE(add, nullptr);
  // Up to here the unit has only its partial symtab; this call reads its stabs in full and builds
  // the blocks, lines and types checked below.
  compunit_symtab *cust = psymtab_to_symtab(of, add);
  ASSERT_NE(cust, nullptr);
  EXPECT_STREQ(cust->debugformat, "stabs");
  EXPECT_EQ(rows(cust), "3@0 4@8 5@20 0@32 9@32 10@40 0@64");
  EXPECT_EQ(blocks(cust), "[0,32)fn add a b s [8,16) t [32,64)fn main");
  const block *fn = cust->bv->blocks[FIRST_LOCAL_BLOCK];
  // The first local block is add's, holding a, b and s. The variable t belongs to the nested block
  // and does not turn up here.
  for (symbol *sym : block_symbols(fn)) {
    SCOPED_TRACE(sym->linkage_name);
    if (std::strcmp(sym->linkage_name, "s") == 0) {
      EXPECT_EQ(sym->aclass(), LOC_LOCAL);
      // A local's value is its signed offset in the frame, not an address.
      EXPECT_EQ(sym->value.ivalue, -4);
    } else {
      EXPECT_EQ(sym->aclass(), LOC_ARG);
    }
  }
  symbol *g = block_find_symbol(cust->bv->blocks[GLOBAL_BLOCK], "g", VAR_DOMAIN,
                                block_match_non_opaque_type_preferred, nullptr);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->aclass(), LOC_STATIC);
  // The full symbol must agree with the minimal symbol for g, which the partial symtab test also
  // finds at 0x60.
  EXPECT_EQ(g->value.address, 0x60u);
  ASSERT_EQ(TYPE_CODE(g->sym_type), TYPE_CODE_STRUCT);
  EXPECT_STREQ(TYPE_NAME(g->sym_type), "point");
  EXPECT_EQ(TYPE_LENGTH(g->sym_type), 8u);
  ASSERT_EQ(TYPE_NFIELDS(g->sym_type), 2);
  EXPECT_STREQ(TYPE_FIELD_NAME(g->sym_type, 1), "y");
  EXPECT_EQ(complaints(), "");
}

// What "info line" asks: the line at a pc, and the pc of a line.
TEST_F(AoutStabsTest, LookupsByPcAndLine) {
  // Nothing here expands a unit by hand: the lookups start from a bare pc and have to get from the
  // partial symtabs to the full ones themselves.
  load(two_units());
  const struct {
    uint64_t pc;
    const char *file;
    int line;
  } at_pc[] = {{0x0, "add.c", 3}, {0xc, "add.c", 4}, {0x24, "add.c", 9}, {0x44, "other.c", 20}};
  for (const auto &c : at_pc) {
    SCOPED_TRACE(c.pc);
    // A pc between two rows takes the row before it: 0xc is 12, which lies between 4@8 and 5@20,
    // so the line is 4.
    symtab_and_line sal = source_line_at_pc_in_section(c.pc, nullptr, 0);
    ASSERT_NE(sal.st, nullptr);
    EXPECT_STREQ(sal.st->filename, c.file);
    EXPECT_EQ(sal.line, c.line);
  }
  symtab_and_line sal = source_line_at_pc_in_section(0x8, nullptr, 0);
  ASSERT_NE(sal.st, nullptr);
  uint64_t pc = 0;
  ASSERT_TRUE(line_start_pc(sal.st, 10, &pc));
  EXPECT_EQ(pc, 0x28u);
  uint64_t start = 0, end = 0;
  ASSERT_TRUE(line_range_at_pc(0x8, &start, &end));
  EXPECT_EQ(start, 0x8u);
  EXPECT_EQ(end, 0x14u);
}

// One string table serves the whole file: an N_UNDF entry with string
// index 1 starts no new object file's strings, and the text symbol just
// before a unit may be our compiler's marker, which puts each function's
// first line at the function's start.
TEST_F(AoutStabsTest, OneStringTableAndTheCompilerMarker) {
  const struct {
    const char *name;
    std::vector<entry> before;  // the entries before the unit's N_SO
    const char *rows;
  } cases[] = {
      {"object files' string sizes",
       {{"", N_UNDF, 0, 0x100, 0, 1}, {"", N_UNDF, 0, 0x100, 0, 1}},
       "3@4 0@16"},
      {"the marker", {{"ocra2_compiled.", N_TEXT}}, "3@0 0@16"},
      {"the newer marker", {{"___tolk_compiled_v3", N_TEXT}}, "3@0 0@16"},
      {"the older marker", {{"ocra_compiled.", N_TEXT}}, "3@4 0@16"},
      {"another text symbol", {{"_helper", N_TEXT}}, "3@4 0@16"},
      {"a marker two entries before",
       {{"ocra2_compiled.", N_TEXT}, {"_helper", N_TEXT}},
       "3@4 0@16"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    image im;
    im.text = std::string(0x10, '\0');
    im.symbols = c.before;
    im.symbols.insert(im.symbols.end(), {{"m.c", N_SO},
                                         {int_type, N_LSYM},
                                         {"main:F(0,1)", N_FUN},
                                         {"", N_SLINE, 3, 4},
                                         {"", N_FUN, 0, 0x10},
                                         {"_main", N_TEXT | N_EXT}});
    objfile *of = load(im);
    partial_symtab *m = named(of, "m.c");
    ASSERT_NE(m, nullptr);
    compunit_symtab *cust = psymtab_to_symtab(of, m);
    ASSERT_NE(cust, nullptr);
    EXPECT_EQ(rows(cust), c.rows);
    EXPECT_EQ(complaints(), "");
    free_all_objfiles();
  }
}

// A file without symbols reads without error and gives no units, whether
// or not a string table of its size word alone follows.
TEST_F(AoutStabsTest, NoSymbolsNoUnits) {
  for (bool with_strings : {false, true}) {
    SCOPED_TRACE(with_strings);
    image im;
    im.text = std::string(8, '\0');
    im.with_strings = with_strings;
    objfile *of = load(im);
    // The load itself must succeed; having no units is a normal result and not an error.
    ASSERT_NE(of, nullptr);
    EXPECT_TRUE(psymtabs(of).empty());
    EXPECT_EQ(complaints(), "");
    free_all_objfiles();
  }
}

// Damaged tables that the reader gets past with a complaint.
TEST_F(AoutStabsTest, DamagedEntriesComplain) {
  const struct {
    const char *name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*damage)(image &);
    const char *complaint;  // empty: none
  } cases[] = {
      {"a string index past the string table",
       [](image &im) { im.symbols[21].raw_strx = 0x7fff0000; },
       "During symbol reading: bad string table offset in symbol 21\n"},
      {"a symbol table that is no whole number of entries",
       [](image &im) { im.symbol_tail = std::string(5, '\x44'); }, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    image im = two_units();
    c.damage(im);
    objfile *of = load(im);
    // Checked before the expansion, so the text compared is what the first scan of the symbols
    // complained about.
    EXPECT_EQ(complaints(), c.complaint);
    partial_symtab *add = named(of, "add.c");
    ASSERT_NE(add, nullptr);
    compunit_symtab *cust = psymtab_to_symtab(of, add);
    ASSERT_NE(cust, nullptr);
    // These are the rows of the undamaged image: neither kind of damage may cost add.c a line.
    EXPECT_EQ(rows(cust), "3@0 4@8 5@20 0@32 9@32 10@40 0@64");
    free_all_objfiles();
    // Complaint text gathers in err_ from case to case; left there, the first case's complaint
    // would fail the second, which expects none.
    err_.clear();
  }
}

// Headers and string tables that end the reading with an error.
TEST_F(AoutStabsTest, HostileFilesFail) {
  const struct {
    const char *name;
    void (*damage)(image &);
    const char *error;
  } cases[] = {
      {"a symbol table past the file's end", [](image &im) { im.a_syms = 0x100000; },
       "can't read symbols: file truncated."},
      {"a string table past the file's end", [](image &im) { im.string_size_word = 0x100000; },
       "can't read symbols: file truncated."},
      {"a string table smaller than its header",
       [](image &im) {
         // Every string index becomes 0, so none of them points past a table of four bytes and the
         // size itself is what gets reported.
         for (entry &e : im.symbols) e.raw_strx = 0;
         // An a.out string table's size counts its own four-byte size word, so 4 leaves no room
         // for any string.
         im.string_size_word = 4;
       },
       "ridiculous string table size (4 bytes)."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    image im = two_units();
    c.damage(im);
    const std::string failure = error_of([&] { load(im); });
    // Searches for the expected text instead of comparing the whole message, so wording around it
    // does not matter. An empty message, from a load that did not fail, does not match.
    EXPECT_NE(failure.find(c.error), std::string::npos) << failure;
    free_all_objfiles();
  }
}

}  // namespace
