// Minimal symbols: recording and installing (compaction, order, names on
// the worker pool) and the lookups by name, over objfiles without a file
// placed in the current program space.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/inferior/progspace.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/thread_pool.h"

namespace {

// Fixture whose tests record symbols into objfiles that have no file behind them, install them,
// and then read the finished table or look names up. files_ owns the objfiles while the current
// program space holds plain pointers to them, so that lookups given no objfile can reach them.
// Both that list and the worker thread count outlive a test, which is why TearDown puts them back.
class MinsymTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    install_minimal_symbol_names();
    arch_ = zekarch_create_sparc32();
  }
  void TearDown() override {
    // The list gives up its pointers while the objfiles still exist; clearing files_ first would
    // leave this loop with nothing to erase by.
    auto &list = current_program_space()->objfiles;
    for (auto &of : files_) std::erase(list, of.get());
    files_.clear();
    // Some tests raise the count to 4; without this reset the next test would install its names on
    // workers too.
    set_worker_threads(0);
    UiTest::TearDown();
  }
  // The returned pointer is borrowed: files_ keeps the object alive until TearDown. A file added
  // later comes later in the program space's list.
  objfile *add_file(const char *name) {
    files_.push_back(std::make_unique<objfile>(arch_.get(), name));
    current_program_space()->objfiles.push_back(files_.back().get());
    return files_.back().get();
  }
  // The index counts rows of the installed table, which are in sorted order, not in the order of
  // recording. The caller checks the table's size first, since nothing is checked here.
  static const char *name_at(objfile *of, size_t i) {
    return of->shared_data->msymbols[i].linkage_name;
  }

  // Declared before files_ because the objfiles are given this pointer: members are destroyed in
  // reverse order, so the objfiles go first.
  std::unique_ptr<zekarch> arch_;
  std::vector<std::unique_ptr<objfile>> files_;
};

TEST_F(MinsymTest, DuplicatesCompactAndTheSurvivorKeepsAKnownKind) {
  objfile *of = add_file("a");
  minimal_symbol_reader reader(of);
  reader.record_symbol("f", 1, true, 0x100, mst_text, 0);
  // Same name, address and section as the record before it, so the two become one row. Coming
  // second, it would turn the row into mst_unknown if the last record simply won.
  reader.record_symbol("f", 1, true, 0x100, mst_unknown, 0);
  reader.record_symbol("b", 1, true, 0x100, mst_text, 0);
  reader.record_symbol("f", 1, true, 0x100, mst_text, 1);  // another section
  reader.record_symbol("a", 1, true, 0x50, mst_data, 1);
  reader.install();
  auto &syms = of->shared_data->msymbols;
  // Five records less one duplicate. "a" at 0x50 leads, then the three at 0x100 in name order:
  // "b", "f", "f". The two "f" differ in section and both stay.
  ASSERT_EQ(syms.size(), 4u);
  EXPECT_STREQ(name_at(of, 0), "a");
  EXPECT_STREQ(name_at(of, 1), "b");
  EXPECT_STREQ(name_at(of, 2), "f");
  EXPECT_STREQ(name_at(of, 3), "f");
  // Which section's "f" comes first is left open, so the same kind is asked of both rows.
  for (size_t i = 2; i < 4; ++i) EXPECT_EQ(syms[i].type, mst_text) << i;
  // Counts records as they were made, before compaction, hence 5 beside a table of 4.
  EXPECT_EQ(of->shared_data->recorded_msymbol_count, 5);
}

// The table of one objfile, name and address a symbol, in order.
std::vector<std::pair<std::string, uint64_t>> table_of(objfile *of) {
  std::vector<std::pair<std::string, uint64_t>> rows;
  for (const minimal_symbol &m : of->shared_data->msymbols)
    rows.emplace_back(m.linkage_name, m.address);
  return rows;
}

// A record made into the reserved block keeps what its maker writes while
// the next is made: the ELF reader gives a trampoline the size of the
// symbol before it.
TEST_F(MinsymTest, AReservedRecordStaysOpenWhileTheNextIsMade) {
  objfile *of = add_file("open");
  minimal_symbol_reader reader(of);
  // Room for f and g together, so that f can still be written after g is made. The third record
  // goes past this block, and neither pointer is used once it is made.
  reader.reserve(2);
  minimal_symbol *f = reader.record_symbol("f", 1, true, 0x30, mst_text, 0);
  minimal_symbol *g = reader.record_symbol("g", 1, true, 0x20, mst_solib_trampoline, 0);
  f->size = 8;
  f->has_size = true;
  f->filename = "f.c";
  g->size = f->size;
  g->made_by_reader = true;
  minimal_symbol *h = reader.record_symbol("h", 1, true, 0x10, mst_data, 1);
  h->maybe_copied = true;
  reader.install();
  const auto &syms = of->shared_data->msymbols;
  ASSERT_EQ(syms.size(), 3u);
  // The addresses run against the recording order, so the rows come out as h (0x10), g (0x20), f
  // (0x30). What was written through each pointer has to travel with its record through the sort.
  EXPECT_STREQ(syms[0].linkage_name, "h");
  EXPECT_TRUE(syms[0].maybe_copied);
  EXPECT_EQ(syms[0].section_index, 1);
  EXPECT_EQ(syms[1].size, 8u);
  EXPECT_TRUE(syms[1].made_by_reader);
  EXPECT_EQ(syms[1].type, mst_solib_trampoline);
  EXPECT_EQ(syms[2].size, 8u);
  EXPECT_TRUE(syms[2].has_size);
  EXPECT_STREQ(syms[2].filename, "f.c");
  EXPECT_EQ(syms[2].names_storage, of->shared_data);
}

// Records past the reserved block grow it; a second install merges
// with the table: each way, one table sorted by address then name, with
// the duplicates gone wherever they were recorded.
TEST_F(MinsymTest, ReservedBlockBunchesAndASecondInstallMakeOneTable) {
  // 300 names in a scattered order, each with a duplicate of one symbol.
  auto record_all = [](minimal_symbol_reader &reader, int first, int step) {
    for (int i = first; i < 300; i += step) {
      // 37 and 300 share no factor, so 300 values of i give each k once, scattered: 0, 37, 74 and
      // so on. An even i gives an even k, so a run with step 2 records just the even or just the
      // odd names.
      int k = (i * 37) % 300;
      std::string name = "s" + std::to_string(k);
      reader.record_symbol(name.c_str(), name.size(), true, 0x1000 + 0x40 * k, mst_text, 0);
      // Made once a turn, so the copies lie among the other records and come together only when
      // sorted. At 0x10 the surviving one precedes "s0" at 0x1000.
      reader.record_symbol("same", 4, true, 0x10, mst_data, 1);
    }
  };
  objfile *reserved = add_file("reserved");
  {
    minimal_symbol_reader reader(reserved);
    // 600 records go into a block of 150, so it has to grow while recording.
    reader.reserve(150);
    record_all(reader, 0, 1);
    reader.install();
  }
  objfile *merged = add_file("merged");
  // Each half makes 300 records over a reserve of 200. The second install has to interleave odd
  // names with the even ones already in the table and drop a "same" that the first install also
  // left there.
  for (int half : {0, 1}) {
    minimal_symbol_reader reader(merged);
    reader.reserve(200);
    record_all(reader, half, 2);
    reader.install();
  }
  std::vector<std::pair<std::string, uint64_t>> want{{"same", 0x10}};
  for (int k = 0; k < 300; ++k) want.emplace_back("s" + std::to_string(k), 0x1000 + 0x40 * k);
  EXPECT_EQ(table_of(reserved), want);
  EXPECT_EQ(table_of(merged), want);
  // 300 turns of two records each; the table itself keeps 301 rows.
  EXPECT_EQ(reserved->shared_data->recorded_msymbol_count, 600);
  // k = 299 is odd, so this symbol came with the second install: finding it shows that lookups
  // cover the merged table. Its address is 0x1000 + 0x4ac0 = 0x5ac0.
  EXPECT_EQ(lookup_minimal_symbol("s299", nullptr, merged).minsym->address, 0x1000u + 0x40 * 299);
  EXPECT_EQ(lookup_minimal_symbol("same", nullptr, reserved).minsym->type, mst_data);
}

// Addresses past 32 bits sort as the narrow ones: by address, then by
// name.
TEST_F(MinsymTest, WideAddressesSortByAddressThenName) {
  objfile *of = add_file("wide");
  minimal_symbol_reader reader(of);
  // The low 32 bits of this value are zero, so a sort key cut to 32 bits would put "a", "b" and
  // "z" before "low" at 0x20.
  const uint64_t high = uint64_t(1) << 40;
  reader.record_symbol("z", 1, true, high + 8, mst_text, 0);
  reader.record_symbol("b", 1, true, high, mst_text, 0);
  reader.record_symbol("a", 1, true, high, mst_text, 0);
  reader.record_symbol("low", 3, true, 0x20, mst_text, 0);
  // Repeats the "a" made two records earlier, with "low" between them: five records, four rows.
  reader.record_symbol("a", 1, true, high, mst_text, 0);
  reader.install();
  EXPECT_EQ(table_of(of), (std::vector<std::pair<std::string, uint64_t>>{
                              {"low", 0x20}, {"a", high}, {"b", high}, {"z", high + 8}}));
}

TEST_F(MinsymTest, CompilerMarkersAreNotCodeSymbols) {
  objfile *of = add_file("a");
  minimal_symbol_reader reader(of);
  // Null means that no record was made, so callers that write to the result must be ready for it.
  EXPECT_EQ(reader.record_symbol("ocra_compiled.", 14, true, 0x10, mst_file_text, 0), nullptr);
  EXPECT_EQ(reader.record_symbol("__tolk_compiled_c", 17, true, 0x10, mst_file_text, 0), nullptr);
  // The same name is kept when its kind is data: the kind counts as well as the spelling. This is
  // the one row left after install.
  EXPECT_NE(reader.record_symbol("ocra_compiled.", 14, true, 0x10, mst_file_data, 0), nullptr);
  reader.install();
  EXPECT_EQ(of->shared_data->msymbols.size(), 1u);
}

TEST_F(MinsymTest, LookupPrefersExternalThenFileLocalThenTrampoline) {
  objfile *of = add_file("a");
  minimal_symbol_reader reader(of);
  reader.record_symbol("puts", 4, true, 0x10, mst_solib_trampoline, 0);
  // The file name is set on the returned record before install, and the lookups below use it to
  // tell the two "helper" symbols apart.
  reader.record_symbol("helper", 6, true, 0x20, mst_file_text, 0)->filename = "one.c";
  reader.record_symbol("helper", 6, true, 0x30, mst_file_text, 0)->filename = "two.c";
  reader.record_symbol("exit", 4, true, 0x40, mst_solib_trampoline, 0);
  reader.install();
  objfile *lib = add_file("lib");
  minimal_symbol_reader lib_reader(lib);
  lib_reader.record_symbol("puts", 4, true, 0x500, mst_text, 0);
  lib_reader.install();

  // The file searched first has "puts" as a trampoline. The search must go on past it to the real
  // function in the second file, and fall back on a trampoline only when nothing better turns up,
  // as for "exit".
  bound_minimal_symbol puts = lookup_minimal_symbol("puts", nullptr, nullptr);
  ASSERT_NE(puts.minsym, nullptr);
  EXPECT_EQ(puts.minsym->type, mst_text);
  EXPECT_EQ(puts.of, lib);
  EXPECT_EQ(lookup_minimal_symbol("puts", nullptr, of).minsym->type, mst_solib_trampoline);
  EXPECT_EQ(lookup_minimal_symbol("exit", nullptr, nullptr).minsym->type, mst_solib_trampoline);
  // The directory in the requested name does not matter: "src/one.c" matches a symbol recorded
  // under "one.c".
  EXPECT_EQ(lookup_minimal_symbol("helper", "src/one.c", nullptr).minsym->address, 0x20u);
  EXPECT_EQ(lookup_minimal_symbol("helper", "two.c", nullptr).minsym->address, 0x30u);
  // Naming a source file is a condition, not a hint: with no match the answer is null, not one of
  // the other "helper" symbols.
  EXPECT_EQ(lookup_minimal_symbol("helper", "three.c", nullptr).minsym, nullptr);
  EXPECT_EQ(lookup_minimal_symbol("nosuch", nullptr, nullptr).minsym, nullptr);
}

TEST_F(MinsymTest, MangledNamesAreFoundByTheirSourceName) {
  objfile *of = add_file("a");
  minimal_symbol_reader reader(of);
  reader.record_symbol("_Z3addii", 8, true, 0x10, mst_text, 0);
  reader.record_symbol("main", 4, true, 0x20, mst_text, 0);
  reader.install();
  bound_minimal_symbol m = lookup_minimal_symbol("add", nullptr, nullptr);
  ASSERT_NE(m.minsym, nullptr);
  EXPECT_STREQ(m.minsym->linkage_name, "_Z3addii");
  EXPECT_STREQ(msymbol_demangled_name(m.minsym), "add(int, int)");
  EXPECT_EQ(msymbol_language(m.minsym), language_cplus);
  // With parameters, without them, or as the linkage name, the lookup must reach the very same
  // row, hence the comparison of pointers.
  EXPECT_EQ(lookup_minimal_symbol("add(int, int)", nullptr, nullptr).minsym, m.minsym);
  EXPECT_EQ(lookup_minimal_symbol("_Z3addii", nullptr, nullptr).minsym, m.minsym);
  // A plain name has no demangled form and gives null here, not its linkage name.
  EXPECT_EQ(msymbol_demangled_name(lookup_minimal_symbol("main", nullptr, nullptr).minsym),
            nullptr);
}

TEST_F(MinsymTest, EachLanguageClaimsOnlyItsOwnPrefix) {
  struct row {
    const char *linkage;
    language lang;
    const char *demangled;
  };
  // A prefix with nothing after it ("_i", "_D", "_Z") claims no language, nor does one that is not
  // at the very start, as in "__Z3addii".
  const row rows[] = {
      {"main", language_auto, nullptr},
      {"_", language_auto, nullptr},
      {"_i", language_auto, nullptr},
      {"_ix_Foo__bar", language_auto, nullptr},
      {"_i_Foo__bar", language_objc, "-[Foo bar]"},
      {"_c_Foo__new", language_objc, "+[Foo new]"},
      {"_Dmain", language_auto, nullptr},
      {"_D", language_auto, nullptr},
      {"_Z3addii", language_cplus, "add(int, int)"},
      {"_Z", language_auto, nullptr},
      {"__Z3addii", language_auto, nullptr},
      {"x_Z3addii", language_auto, nullptr},
  };
  // One pass names the symbols without workers and one with four; both must agree with the same
  // rows.
  for (int threads : {0, 4}) {
    set_worker_threads(threads);
    objfile *of = add_file(threads ? "parallel" : "serial");
    minimal_symbol_reader reader(of);
    // Addresses rise by 4 from 0x104 in the order of the rows, so the sort changes nothing and
    // syms[i] can be checked against rows[i].
    uint64_t address = 0x100;
    for (const row &r : rows)
      reader.record_symbol(r.linkage, std::strlen(r.linkage), true, address += 4, mst_text, 0);
    reader.install();
    auto &syms = of->shared_data->msymbols;
    ASSERT_EQ(syms.size(), std::size(rows));
    for (size_t i = 0; i < syms.size(); ++i) {
      SCOPED_TRACE(std::string(rows[i].linkage) + " with threads " + std::to_string(threads));
      EXPECT_STREQ(syms[i].linkage_name, rows[i].linkage);
      EXPECT_EQ(msymbol_language(&syms[i]), rows[i].lang);
      if (rows[i].demangled)
        EXPECT_STREQ(msymbol_demangled_name(&syms[i]), rows[i].demangled);
      else
        EXPECT_EQ(msymbol_demangled_name(&syms[i]), nullptr);
    }
  }
}

TEST_F(MinsymTest, WorkerThreadCountDoesNotChangeTheTable) {
  auto read = [&](int threads, const char *name) {
    // Has to precede install, which is where the names are worked out on the pool.
    set_worker_threads(threads);
    objfile *of = add_file(name);
    minimal_symbol_reader reader(of);
    // Enough symbols for several chunks, C++ names among them.
    for (int i = 0; i < 500; ++i) {
      std::string plain = "f" + std::to_string(i);
      // The length prefix follows the digits of i: 7 gives "_Z2f7v" and 123 gives "_Z4f123v",
      // which demangle to "f7()" and "f123()".
      std::string mangled = "_Z" + std::to_string(plain.size()) + plain + "v";
      // 500 names share 97 addresses, five or six to each (f0, f97 and f194 all sit at 0x1000), so
      // much of the order rests on the tie broken by name. Chunks merged carelessly would show
      // here.
      reader.record_symbol(plain.c_str(), plain.size(), true, 0x1000 + 8 * (i % 97), mst_text, 0);
      reader.record_symbol(mangled.c_str(), mangled.size(), true, 0x4000 + 4 * i, mst_text, 0);
    }
    reader.install();
    return of;
  };
  objfile *serial = read(0, "serial");
  objfile *parallel = read(4, "parallel");
  auto &a = serial->shared_data->msymbols;
  auto &b = parallel->shared_data->msymbols;
  // Fatal on a mismatch, since the loop indexes both tables by the same i.
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_STREQ(a[i].linkage_name, b[i].linkage_name) << i;
    EXPECT_EQ(a[i].address, b[i].address) << i;
    EXPECT_EQ(msymbol_language(&a[i]), msymbol_language(&b[i])) << i;
    const char *da = msymbol_demangled_name(&a[i]), *db = msymbol_demangled_name(&b[i]);
    ASSERT_EQ(da == nullptr, db == nullptr) << i;
    if (da) {
      EXPECT_STREQ(da, db) << i;
    }
  }
  EXPECT_STREQ(lookup_minimal_symbol("f7()", nullptr, parallel).minsym->linkage_name, "_Z2f7v");
}

TEST_F(MinsymTest, NamesAreDemangledWhenFirstAsked) {
  objfile *of = add_file("a");
  minimal_symbol_reader reader(of);
  reader.record_symbol("_Z3addii", 8, true, 0x10, mst_text, 0);
  reader.record_symbol("_Z3subii", 8, true, 0x20, mst_text, 0);
  reader.record_symbol("_ZN2ns3addEv", 12, true, 0x30, mst_text, 0);
  reader.record_symbol("plain", 5, true, 0x40, mst_text, 0);
  reader.install();
  auto &syms = of->shared_data->msymbols;
  ASSERT_EQ(syms.size(), 4u);
  // Install leaves the C++ names for later; "plain" has nothing to demangle and is done at once.
  // These checks must come before any call that asks for a name, since asking sets the flag.
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(syms[i].names_done) << i;
  EXPECT_TRUE(syms[3].names_done);
  // A lookup demangles the names that spell what it looks for, and only
  // those.
  bound_minimal_symbol add = lookup_minimal_symbol("add", nullptr, nullptr);
  ASSERT_EQ(add.minsym, &syms[0]);
  EXPECT_FALSE(syms[1].names_done);
  // "_ZN2ns3addEv" spells "add" too, so it had to be demangled to learn that it is ns::add,
  // although it is not the answer.
  EXPECT_TRUE(syms[2].names_done);
  EXPECT_EQ(lookup_minimal_symbol("mul", nullptr, nullptr).minsym, nullptr);
  EXPECT_FALSE(syms[1].names_done);
  // "ub" is in "_Z3subii" but spelled as no name there.
  EXPECT_EQ(lookup_minimal_symbol("ub", nullptr, nullptr).minsym, nullptr);
  EXPECT_FALSE(syms[1].names_done);
  // Asking for the print name demangles the one symbol that the lookups had passed over.
  EXPECT_STREQ(msymbol_print_name(&syms[1]), "sub(int, int)");
  EXPECT_EQ(msymbol_language(&syms[2]), language_cplus);
  // With no demangled form, the print name is the linkage name.
  EXPECT_STREQ(msymbol_print_name(&syms[3]), "plain");
}

// Lookups that pass over names undemangled answer as the table of every
// demangled name does, which a name of no needle (an operator) makes.
TEST_F(MinsymTest, LookupsWithoutTheTableAnswerAsWithIt) {
  auto read = [&](const char *file) {
    objfile *of = add_file(file);
    minimal_symbol_reader reader(of);
    uint64_t address = 0x100;
    for (const char *name :
         {"_Z3addii", "_Z3addv", "_ZN2ns3addEv", "_ZN2ns3subEi", "_ZN1AC2Ev", "_ZN1AplERKS_",
          "_Z1fIiEvT_", "_ZL6helperv", "_Z6helperv", "_ZNSs4sizeEv", "_ZZ4mainE1x", "main",
          // A name whose length follows another's digits, a clone, a D name.
          "_ZN12_GLOBAL__N_13fooEv", "_ZN4f7_33barEv", "_Z4stepv.cold", "_D4test5probeFZv"}) {
      // Two of the names demangle to "helper()", one file-local and one external, so both ways of
      // searching also have to make the same choice between kinds. Rising addresses give each file
      // the same row order.
      minimal_symbol *m =
          reader.record_symbol(name, std::strlen(name), true, address += 4,
                               std::strcmp(name, "_ZL6helperv") == 0 ? mst_file_text : mst_text, 0);
      m->filename = "t.cc";
    }
    reader.install();
    return of;
  };
  objfile *tabled = read("tabled");
  // Run for its effect: an operator has no identifier to scan for, so this search builds the table
  // of demangled names that later lookups in this file use.
  lookup_minimal_symbol("operator+", nullptr, tabled);
  ASSERT_TRUE(tabled->shared_data->demangled_hash_built);
  // Each name on a file of its own, within the searches made before the
  // table is.
  const std::set<std::string> found = {"f7_3::bar", "step", "test.probe"};
  auto check = [&](const char *name) {
    SCOPED_TRACE(name);
    objfile *scanned = read((std::string("scanned ") + name).c_str());
    bound_minimal_symbol a = lookup_minimal_symbol(name, nullptr, scanned);
    bound_minimal_symbol b = lookup_minimal_symbol(name, nullptr, tabled);
    EXPECT_EQ(a.minsym == nullptr, b.minsym == nullptr);
    if (found.count(name)) EXPECT_NE(a.minsym, nullptr);
    if (a.minsym && b.minsym) {
      // The symbols live in two different tables, so their row numbers are compared, not their
      // pointers.
      EXPECT_EQ(a.minsym - scanned->shared_data->msymbols.data(),
                b.minsym - tabled->shared_data->msymbols.data());
    }
    // Had the scan built the table, the comparison above would have set the table against itself.
    EXPECT_FALSE(scanned->shared_data->demangled_hash_built);
  };
  for (const char *name :
       {"add", "add(int, int)", "add()", "ns::add", "ns::add()", "ns::sub", "A::A", "A::A()",
        "f<int>", "f", "helper", "helper()", "main::x", "std::string::size", "sub", "nosuch"})
    check(name);
  for (const char *name : {"(anonymous namespace)::foo", "foo", "f7_3::bar", "bar", "step",
                           "test.probe", "probe", "dd"})
    check(name);
}

TEST(MinsymNeedle, IsTheIdentifierEndingTheName) {
  // Trailing parameters, template arguments, tags and blanks are dropped, and the identifier then
  // at the end is the needle: "ns::f<int>(int)" becomes "ns::f" and gives "f". An empty needle
  // means that a mangled name need not spell the word, as with operators, built-in types and
  // std::string, which mangling abbreviates, or that no well-formed identifier ends the name.
  const std::pair<const char *, const char *> rows[] = {
      {"f7_3", "f7_3"},
      {"ns::f<int>(int)", "f"},
      {"A :: b ", "b"},
      {"f[abi:cxx11]", "f"},
      {"A<B::C>::d", "d"},
      {"~A", "A"},
      {"D main", "main"},
      {"main.main", "main"},
      {"vtable for A", "A"},
      {"std::terminate()", "terminate"},
      {"operator+", ""},
      {"A::operator==", ""},
      {"std::string", ""},
      {"typeinfo for unsigned", ""},
      {"main::string literal", ""},
      {"f(", ""},
      {"f)", ""},
      {"A::", ""},
      {"x 9", ""},
      {"", ""},
  };
  for (const auto &[name, needle] : rows)
    EXPECT_EQ(minimal_symbol_name_needle(name), std::string_view(needle)) << name;
}

TEST(MinsymHash, FoldsCaseAndStopsAtParameters) {
  // One step is hash * 67 + character - 113 from zero. For 'a' that is 97 - 113 = -16, which wraps
  // to 4294967280 as an unsigned value.
  EXPECT_EQ(minimal_symbol_name_hash("a"), static_cast<uint32_t>('a' - 113));
  EXPECT_EQ(minimal_symbol_name_hash("MAIN"), minimal_symbol_name_hash("main"));
  // The _iw form skips the blank and stops at the parenthesis, leaving "f".
  EXPECT_EQ(minimal_symbol_name_hash_iw("f (int)"), minimal_symbol_name_hash("f"));
  // Odd and even lengths alike: each character folded in after the ones
  // before, as the blank-skipping hash does.
  const uint32_t abc = ((uint32_t('a') - 113) * 67 + 'b' - 113) * 67 + 'c' - 113;
  EXPECT_EQ(minimal_symbol_name_hash("abc"), abc);
  EXPECT_EQ(minimal_symbol_name_hash("abcd"), abc * 67 + 'd' - 113);
  // With no blanks or parameters to skip, the two functions must agree on a name, underscores,
  // digits and capitals included.
  for (const char *name : {"_Z4f7_3v", "c12__Z9hot_counti", "Mixed_Case1"})
    EXPECT_EQ(minimal_symbol_name_hash(name), minimal_symbol_name_hash_iw(name)) << name;
  // This kind has no name of its own and gets a placeholder, not null. Wrapping it in std::string
  // compares the text and not the pointers.
  EXPECT_EQ(msymbol_type_name(mst_data_gnu_ifunc), std::string("mst_???"));
}

}  // namespace
