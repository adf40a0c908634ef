// The stabs reader over programs our as and ld build from hand-written
// stabs: partial symtabs per unit (names, text ranges, directories,
// header dependencies), expansion into lines, blocks and symbols, and
// damaged entries that complain without stopping the reading.
#include <cstring>
#include <string>
#include <vector>

#include "zek/types/types.h"
#include "zek/readers/dbxread.h"
#include "zek/readers/stabsread.h"
#include "zek/symtab/block.h"
#include "zek/symtab/elfread.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/dwarf_test_env.h"

namespace {

using StabsReaderTest = dwarftest::DwarfTest;

// A program around the given stabs: main of 5 instructions (20 bytes) and
// the global g.
std::string program_text(const std::string &stabs) {
  return stabs + R"S(
	.text
	.global	main
	.type	main,#function
	.align	4
main:
	save	%sp, -96, %sp
	nop
	nop
	ret
	restore
.Lend:
	.size	main, .Lend-main
	.data
	.align	4
	.global	g
g:
	.word	1
)S";
}

// The opening stabs of a unit with int as (0,1).
const std::string unit_head = R"S(
	.stabs	"/src/",100,0,0,main
	.stabs	"u.c",100,0,0,main
	.stabs	"int:t(0,1)=r(0,1);-2147483648;2147483647;",128,0,0,0
)S";

class Loaded {
 public:
  // *path gets the program's path.
  Loaded(std::string *path, testsupport::scratch_dir &dir, const std::string &stabs) {
    const std::string source = dir.write("u.s", program_text(stabs));
    *path = dwarftest::build_fixture(dir, source);
    of = add_symbol_file_by_name(path->c_str(), 0, nullptr, 0);
  }
  std::vector<partial_symtab *> psymtabs() const {
    std::vector<partial_symtab *> all;
    if (of->partial_symtabs)
      for (partial_symtab *p = of->partial_symtabs->psymtabs; p; p = p->next)
        all.insert(all.begin(), p);
    return all;
  }
  partial_symtab *named(const char *name) const {
    for (partial_symtab *p : psymtabs())
      if (std::strcmp(p->filename, name) == 0) return p;
    return nullptr;
  }
  uint64_t address_of(const char *name) const {
    bound_minimal_symbol m = lookup_minimal_symbol(name, of);
    return m.minsym ? get_msymbol_address(of, m.minsym) : 0;
  }
  objfile *of = nullptr;
};

// "line@offset" rows of the unit's first file, offsets from main.
std::string rows(const compunit_symtab *cust, uint64_t main) {
  std::string s;
  for (const symtab *st = cust->filetabs; st; st = st->next) {
    if (st->lines == nullptr) continue;
    s += std::string(s.empty() ? "" : " ") + st->filename + ":";
    for (int i = 0; i < st->lines->nitems; ++i)
      s += " " + std::to_string(st->lines->item[i].line) + "@" +
           std::to_string(st->lines->item[i].pc - main);
  }
  return s;
}

// Each block past the static one: [start,end) from main, its symbols.
std::string blocks(const compunit_symtab *cust, uint64_t main) {
  std::string s;
  for (int i = FIRST_LOCAL_BLOCK; i < cust->bv->nblocks; ++i) {
    const block *b = cust->bv->blocks[i];
    s += std::string(s.empty() ? "" : " ") + "[" + std::to_string(b->start - main) + "," +
         std::to_string(b->end - main) + ")";
    if (b->function) s += std::string("fn ") + b->function->linkage_name;
    for (symbol *sym : block_symbols(b)) s += std::string(" ") + sym->linkage_name;
  }
  return s;
}

TEST_F(StabsReaderTest, FixtureProgram) {
  testsupport::scratch_dir dir("zek-stabs");
  path_ = dwarftest::build_fixture(dir, ZEK_STABS_DIR "/prog.s");
  objfile *of = add_symbol_file_by_name(path_.c_str(), 0, nullptr, 0);
  ASSERT_NE(of->partial_symtabs, nullptr);
  partial_symtab *pst = of->partial_symtabs->psymtabs;
  ASSERT_NE(pst, nullptr);
  EXPECT_EQ(pst->next, nullptr);
  // The ELF reader chose the stabs reader, which expands what it built.
  EXPECT_EQ(of->object_reader(), &elf_reader);
  EXPECT_EQ(of->debug_reader(), &stabs_debug_reader);
  EXPECT_EQ(pst->reader, &stabs_debug_reader);
  EXPECT_STREQ(pst->filename, "prog.c");
  EXPECT_STREQ(pst->dirname, "/src/");
  bound_minimal_symbol m = lookup_minimal_symbol("main", of);
  ASSERT_NE(m.minsym, nullptr);
  const uint64_t main = get_msymbol_address(of, m.minsym);
  EXPECT_EQ(psymtab_text_low(of, pst), main);
  EXPECT_EQ(psymtab_text_high(of, pst), main + 28);
  EXPECT_NE(find_partial_symbol_in_psymtab(of, pst, "main", true, VAR_DOMAIN), nullptr);
  EXPECT_NE(find_partial_symbol_in_psymtab(of, pst, "g", true, VAR_DOMAIN), nullptr);
  EXPECT_NE(find_partial_symbol_in_psymtab(of, pst, "point", false, STRUCT_DOMAIN), nullptr);
  compunit_symtab *cust = psymtab_to_symtab(of, pst);
  ASSERT_NE(cust, nullptr);
  EXPECT_STREQ(cust->debugformat, "stabs");
  EXPECT_EQ(rows(cust, main), "prog.c: 5@0 6@4 7@16 0@28");
  // Braces at the function's own level add no block: the local is the
  // function's.
  EXPECT_EQ(blocks(cust, main), "[0,28)fn main local");
  symbol *g = block_find_symbol(cust->bv->blocks[GLOBAL_BLOCK], "g", VAR_DOMAIN,
                                block_match_non_opaque_type_preferred, nullptr);
  ASSERT_NE(g, nullptr);
  bound_minimal_symbol gm = lookup_minimal_symbol("g", of);
  ASSERT_NE(gm.minsym, nullptr);
  EXPECT_EQ(g->aclass(), LOC_STATIC);
  EXPECT_EQ(g->value.address, get_msymbol_address(of, gm.minsym));
  ASSERT_EQ(cust->bv->nblocks, FIRST_LOCAL_BLOCK + 1);
  const block *local_block = cust->bv->blocks[FIRST_LOCAL_BLOCK];
  symbol *local = nullptr;
  for (symbol *sym : block_symbols(local_block))
    if (std::strcmp(sym->linkage_name, "local") == 0) local = sym;
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->aclass(), LOC_LOCAL);
  EXPECT_EQ(local->value.ivalue, -4);
  EXPECT_EQ(complaints(), "");
}

// Units and their edges, each a program of its own.
TEST_F(StabsReaderTest, Units) {
  const struct {
    const char *name;
    std::string stabs;
    const char *psymtabs;  // file names in order
    const char *rows;      // of the unit u.c
    const char *blocks;    // "E" is the unit's end
    const char *complaints;
  } cases[] = {
      {"lines relative to the function", unit_head + R"S(
	.stabs	"main:F(0,1)",36,0,0,main
	.stabn	68,0,3,4
	.stabn	68,0,4,16
	.stabs	"",36,0,0,20
)S",
       "u.c", "u.c: 3@4 4@16 0@20", "[0,20)fn main", ""},
      {"our compiler's marker puts a function's first line at its start", unit_head + R"S(
	.stabs	"ocra2_compiled.",60,0,0,0
	.stabs	"main:F(0,1)",36,0,0,main
	.stabn	68,0,3,4
	.stabn	68,0,4,16
	.stabs	"",36,0,0,20
)S",
       "u.c", "u.c: 3@0 4@16 0@20", "[0,20)fn main", ""},
      {"nested blocks", unit_head + R"S(
	.stabs	"main:F(0,1)",36,0,0,main
	.stabs	"a:(0,1)",128,0,0,-4
	.stabn	192,0,1,4
	.stabs	"b:(0,1)",128,0,0,-8
	.stabn	192,0,2,8
	.stabn	224,0,2,12
	.stabn	224,0,1,16
	.stabs	"",36,0,0,20
)S",
       // Braces at depth 1 are the function's own body.
       "u.c", "", "[0,20)fn main a [8,12) b", ""},
      {"a right brace without a left one", unit_head + R"S(
	.stabs	"main:F(0,1)",36,0,0,main
	.stabn	224,0,1,16
	.stabn	224,0,1,16
	.stabs	"",36,0,0,20
)S",
       // Neither may close the function's own context: the function's end
       // does, and the function keeps its block.
       "u.c", "", "[0,20)fn main",
       "During symbol reading: N_LBRAC/N_RBRAC symbol mismatch at symtab pos 5\n"
       "During symbol reading: N_LBRAC/N_RBRAC symbol mismatch at symtab pos 6\n"},
      {"a stab before the first source file is ignored",
       "\t.stabs\t\"early:G(0,1)\",32,0,0,0\n" + unit_head + R"S(
	.stabs	"main:F(0,1)",36,0,0,main
	.stabs	"",36,0,0,20
)S",
       "u.c", "", "[0,20)fn main", ""},
      {"a second file name in a row is ignored; an empty one ends the unit",
       R"S(
	.stabs	"u.c",100,0,0,main
	.stabs	"v.c",100,0,0,main
	.stabs	"int:t(0,1)=r(0,1);-2147483648;2147483647;",128,0,0,0
	.stabs	"main:F(0,1)",36,0,0,main
	.stabs	"",36,0,0,20
	.stabs	"",100,0,0,.Lend
	.stabs	"w.c",100,0,0,.Lend
	.stabs	"x:G(0,1)",32,0,0,0
)S",
       "u.c w.c", "", "[0,20)fn main", ""},
      {"a source-line file naming the unit adds nothing; another is an include", unit_head + R"S(
	.stabs	"u.c",132,0,0,main
	.stabs	"x.h",132,0,0,main
	.stabs	"main:F(0,1)",36,0,0,main
	.stabs	"",36,0,0,20
)S",
       "u.c x.h", "", "[0,20)fn main", ""},
      {"a unit of a file name alone leaves no partial symtab",
       R"S(
	.stabs	"e.c",100,0,0,main
	.stabs	"-O2",60,0,0,0
	.stabs	"",100,0,0,main
)S" + unit_head +
           R"S(
	.stabs	"main:F(0,1)",36,0,0,main
	.stabs	"",36,0,0,20
)S",
       "u.c", "", "[0,20)fn main", ""},
      {"a unit without an end ends with the file", unit_head + R"S(
	.stabs	"main:F(0,1)",36,0,0,main
	.stabn	68,0,3,4
	.stabs	"",36,0,0,20
)S",
       "u.c", "u.c: 3@4 0@20", "[0,20)fn main", ""},
      {"a local between a brace pair is discarded", unit_head + R"S(
	.stabs	"main:F(0,1)",36,0,0,main
	.stabn	192,0,1,4
	.stabn	192,0,2,8
	.stabs	"late:(0,1)",128,0,0,-4
	.stabn	224,0,2,12
	.stabn	224,0,1,16
	.stabs	"",36,0,0,20
)S",
       // The symbol comes after its block's left brace, so no block owns it;
       // the sanitizer build checks its list is freed.
       "u.c", "", "[0,20)fn main",
       "During symbol reading: misplaced N_LBRAC entry; discarding local symbols which have no "
       "enclosing block\n"},
      {"a left brace with no end", unit_head + R"S(
	.stabs	"main:F(0,1)",36,0,0,main
	.stabn	192,0,1,4
	.stabn	192,0,2,8
	.stabs	"x:(0,1)",128,0,0,-4
	.stabs	"",36,0,0,20
)S",
       // The function's end closes the innermost brace; the rest end with
       // the unit.
       "u.c", "", "[0,E)fn main [4,E) [8,28) x", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::scratch_dir dir("zek-stabs-unit");
    Loaded l(&path_, dir, c.stabs);
    err_.clear();
    std::string names;
    for (partial_symtab *p : l.psymtabs())
      names += std::string(names.empty() ? "" : " ") + p->filename;
    EXPECT_EQ(names, c.psymtabs);
    partial_symtab *u = l.named("u.c");
    ASSERT_NE(u, nullptr);
    compunit_symtab *cust = psymtab_to_symtab(l.of, u);
    ASSERT_NE(cust, nullptr);
    EXPECT_EQ(rows(cust, l.address_of("main")), c.rows);
    std::string expected = c.blocks;
    const std::string unit_end =
        std::to_string(cust->bv->blocks[GLOBAL_BLOCK]->end - l.address_of("main"));
    for (size_t at; (at = expected.find('E')) != std::string::npos;)
      expected.replace(at, 1, unit_end);
    EXPECT_EQ(blocks(cust, l.address_of("main")), expected);
    EXPECT_EQ(complaints(), c.complaints);
    free_all_objfiles();
  }
}

// A unit whose reading ends in an error leaves a reference to a type it
// never defined; the next program's units must not try to resolve it (the
// type went with the first program's objfile: the sanitizer build sees the
// use of freed memory).
TEST_F(StabsReaderTest, AUnitEndedByAnErrorLeavesNoStubBehind) {
  {
    testsupport::scratch_dir dir("zek-stabs-error");
    Loaded l(&path_, dir, unit_head + R"S(
	.stabs	"v:G(0,9)",32,0,0,0
	.stabs	"-x",128,0,0,0
)S");
    partial_symtab *u = l.named("u.c");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(error_of([&] { psymtab_to_symtab(l.of, u); }), "invalid symbol name \"-x\"");
    free_all_objfiles();
  }
  testsupport::scratch_dir dir("zek-stabs-after-error");
  // This program defines the type number the first one left undefined.
  Loaded l(&path_, dir, unit_head + R"S(
	.stabs	"t:t(0,9)=(0,1)",128,0,0,0
	.stabs	"main:F(0,1)",36,0,0,main
	.stabs	"",36,0,0,20
)S");
  partial_symtab *u = l.named("u.c");
  ASSERT_NE(u, nullptr);
  compunit_symtab *cust = psymtab_to_symtab(l.of, u);
  ASSERT_NE(cust, nullptr);
  EXPECT_EQ(blocks(cust, l.address_of("main")), "[0,20)fn main");
  free_all_objfiles();
}

// A header included by one unit and excluded by a later one: the later
// unit depends on the first, and its header type numbers name the types
// the first defined.
TEST_F(StabsReaderTest, SharedHeaders) {
  testsupport::scratch_dir dir("zek-stabs-headers");
  // The linker turns the second unit's copy of the header into an N_EXCL
  // with the instance it computes for the first.
  Loaded l(&path_, dir, R"S(
	.stabs	"a.c",100,0,0,main
	.stabs	"a.h",130,0,0,0
	.stabs	"pair:T(1,1)=s8x:-1,0,32;y:-1,32,32;;",128,0,0,0
	.stabs	"",162,0,0,0
	.stabs	"main:F-1",36,0,0,main
	.stabs	"",36,0,0,20
	.stabs	"",100,0,0,.Lend
	.stabs	"b.c",100,0,0,.Lend
	.stabs	"a.h",130,0,0,0
	.stabs	"pair:T(1,1)=s8x:-1,0,32;y:-1,32,32;;",128,0,0,0
	.stabs	"",162,0,0,0
	.stabs	"other.h",194,0,0,9
	.stabs	"p:G(1,1)",32,0,0,0
)S");
  EXPECT_EQ(complaints(),
            "During symbol reading: \"repeated\" header file other.h not previously seen, at "
            "symtab pos 10\n");
  partial_symtab *a = l.named("a.c"), *b = l.named("b.c"), *h = l.named("a.h");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(b->dependency_count, 1);
  EXPECT_EQ(b->dependencies[0], a);
  EXPECT_EQ(h->user, a);
  err_.clear();
  compunit_symtab *cust = psymtab_to_symtab(l.of, b);
  ASSERT_NE(cust, nullptr);
  EXPECT_TRUE(a->readin);
  symbol *p = block_find_symbol(cust->bv->blocks[GLOBAL_BLOCK], "p", VAR_DOMAIN,
                                block_match_non_opaque_type_preferred, nullptr);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(TYPE_CODE(p->sym_type), TYPE_CODE_STRUCT);
  EXPECT_STREQ(TYPE_NAME(p->sym_type), "pair");
  EXPECT_EQ(complaints(),
            "During symbol reading: \"repeated\" header file other.h not previously seen, at "
            "symtab pos 10\n");
}

// Damaged text in the strings: a hostile type number, a struct body cut
// short, nesting that never ends and a string continued past the last
// entry all complain or fail cleanly.
TEST_F(StabsReaderTest, HostileStrings) {
  const struct {
    const char *name;
    std::string stab;
    const char *complaint;
  } cases[] = {
      {"type number far out of range", "\t.stabs\t\"h:G(0,2147483647)\",32,0,0,0\n",
       "Invalid symbol data: type number (0,2147483647) out of range at symtab pos 6."},
      {"struct body cut short", "\t.stabs\t\"s:T(0,2)=s8a\",128,0,0,0\n",
       "couldn't parse type; debugger out of date?"},
      {"struct member cut short", "\t.stabs\t\"s:T(0,2)=s8a:(0,1)\",128,0,0,0\n",
       "bad structure-type format"},
      {"nesting with no end", "\t.stabs\t\"d:G(0,2)=" + std::string(2000, '*') + "\",32,0,0,0\n",
       "couldn't parse type; debugger out of date?"},
      {"continued past the last entry", "\t.stabs\t\"e:T(0,3)=s4a:(0,1),0,32;\\\\\",128,0,0,0\n",
       "Premature end of file reading symbol table"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::scratch_dir dir("zek-stabs-hostile");
    Loaded l(
        &path_, dir,
        unit_head + "\t.stabs\t\"main:F(0,1)\",36,0,0,main\n\t.stabs\t\"\",36,0,0,20\n" + c.stab);
    err_.clear();
    partial_symtab *u = l.named("u.c");
    ASSERT_NE(u, nullptr);
    std::string failure;
    try {
      psymtab_to_symtab(l.of, u);
    } catch (const zek_exception &ex) {
      failure = ex.what();
    }
    EXPECT_NE((complaints() + failure).find(c.complaint), std::string::npos) << complaints();
    free_all_objfiles();
  }
}

// An object not yet linked: its stab bytes are read as they stand.
TEST_F(StabsReaderTest, RelocatableObject) {
  testsupport::scratch_dir dir("zek-stabs-object");
  path_ = dir.file("prog.o");
  ASSERT_EQ(std::system((std::string(ZEK_AS_PROGRAM) + " -Aleon -o " + path_ +
                         " " ZEK_STABS_DIR "/prog.s 2>&1")
                            .c_str()),
            0);
  objfile *of = add_symbol_file_by_name(path_.c_str(), 0, nullptr, 0);
  ASSERT_NE(of->partial_symtabs, nullptr);
  partial_symtab *pst = of->partial_symtabs->psymtabs;
  ASSERT_NE(pst, nullptr);
  EXPECT_STREQ(pst->filename, "prog.c");
  compunit_symtab *cust = psymtab_to_symtab(of, pst);
  ASSERT_NE(cust, nullptr);
  EXPECT_NE(block_find_symbol(cust->bv->blocks[GLOBAL_BLOCK], "main", VAR_DOMAIN,
                              block_match_non_opaque_type_preferred, nullptr),
            nullptr);
}

}  // namespace
