// Partial symbol tables built by hand, as a reader would: duplicate
// symbols, sorted global slices, name and pc lookups that expand the right
// psymtab through the reader that built it, the address lookup of statics, the
// best function at a pc, and the members that match files and names.
#include "zek/symtab/psymtab.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "libmoru/hashtab.h"
#include "zek/arch/arch.h"
#include "zek/dwarf/units.h"
#include "zek/readers/dbxread.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/types/type_hooks.h"
#include "zek/symtab/addrmap.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/line_table.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/tests/symtab_test_env.h"

namespace {

class PsymtabTest : public zektest::SymtabTest {
 protected:
  void SetUp() override {
    SymtabTest::SetUp();
    of_ = add_file("/prog/a.out");
    of_->section_offsets.assign(1, 0);
    of_->sect_index_text = 0;
    of_->flags |= OBJF_QUICK_SYMS_READ;
    of_->set_debug_reader(&psym_reader);
    expanded().clear();
  }

  static std::vector<std::string> &expanded() {
    static std::vector<std::string> names;
    return names;
  }
  // A reader whose expansion makes a unit holding one global function per
  // name the psymtab lists, spanning the psymtab's text.
  struct listing_reader final : psymbol_reader {
    void expand_psymtab(partial_symtab *pst, objfile *of) const override { read_in(pst, of); }
  };
  static const listing_reader &unit_reader() {
    static const listing_reader reader;
    return reader;
  }
  static void read_in(partial_symtab *pst, objfile *of) {
    expanded().push_back(pst->filename);
    buildsym_compunit b(of, pst->filename, "/src", language_c, pst->raw_text_low);
    psymtab_storage &s = objfile_psymtabs(of);
    for (int i = 0; i < pst->global_count; ++i) {
      const partial_symbol *p = s.global_psymbol_list[static_cast<size_t>(pst->global_start + i)];
      symbol *sym = new_symbol(of);
      sym->linkage_name = p->linkage_name;
      sym->set_aclass_index(p->aclass);
      sym->domain = p->domain;
      append_pending_symbol(sym, b.global_symbols());
    }
    pst->cust = b.end_symtab_after_static_block(
        b.end_symtab_static_block(pst->raw_text_high, false, true), 0, false);
    pst->readin = true;
  }
  partial_symtab *unit(const char *file, uint64_t low, uint64_t high,
                       const std::vector<std::pair<const char *, uint64_t>> &functions,
                       const std::vector<std::pair<const char *, uint64_t>> &statics = {}) {
    partial_symtab *pst = begin_partial_symtab(of_, file, low);
    for (auto [name, addr] : functions)
      append_partial_symbol(name, true, VAR_DOMAIN, LOC_BLOCK, 0, SCOPE_GLOBAL, addr, language_c,
                            of_);
    for (auto [name, addr] : statics)
      append_partial_symbol(name, true, VAR_DOMAIN, LOC_STATIC, 0, SCOPE_STATIC, addr, language_c,
                            of_);
    psymtab_set_text_high(pst, high);
    finish_partial_symtab(of_, pst);
    pst->reader = &unit_reader();
    return pst;
  }

  objfile *of_ = nullptr;
};

TEST_F(PsymtabTest, DuplicateGlobalsListedOnceStaticsTwice) {
  partial_symtab *pst = unit("a.c", 0x1000, 0x1100, {{"f", 0x1000}, {"f", 0x1000}, {"g", 0x1010}},
                             {{"s", 0x2000}, {"s", 0x2000}});
  EXPECT_EQ(pst->global_count, 2);
  EXPECT_EQ(pst->static_count, 2);
  psymtab_storage &s = objfile_psymtabs(of_);
  EXPECT_EQ(s.static_psymbol_list[0], s.static_psymbol_list[1]);
}

TEST_F(PsymtabTest, GlobalSliceIsSortedAndSearched) {
  partial_symtab *pst =
      unit("a.c", 0x1000, 0x1100, {{"zeta", 0x1000}, {"alpha", 0x1010}, {"mid", 0x1020}});
  psymtab_storage &s = objfile_psymtabs(of_);
  std::vector<std::string> order;
  for (int i = 0; i < pst->global_count; ++i)
    order.push_back(s.global_psymbol_list[static_cast<size_t>(i)]->linkage_name);
  EXPECT_EQ(order, (std::vector<std::string>{"alpha", "mid", "zeta"}));
  for (const char *name : {"alpha", "mid", "zeta"})
    EXPECT_NE(find_partial_symbol_in_psymtab(of_, pst, name, true, VAR_DOMAIN), nullptr) << name;
  EXPECT_EQ(find_partial_symbol_in_psymtab(of_, pst, "beta", true, VAR_DOMAIN), nullptr);
  EXPECT_EQ(find_partial_symbol_in_psymtab(of_, pst, "mid", true, STRUCT_DOMAIN), nullptr);
}

// Names sharing a prefix, differing in case or in blanks: the sort gives
// the order of the whitespace-ignoring comparison, case deciding last.
TEST_F(PsymtabTest, GlobalSliceOrderOfSharedPrefixes) {
  partial_symtab *pst = unit("a.c", 0x1000, 0x1100,
                             {{"f12_3", 0x1000},
                              {"f12_30", 0x1004},
                              {"F12_3", 0x1008},
                              {"f1 2_4", 0x100c},
                              {"f12(int)", 0x1010},
                              {"f12_", 0x1014},
                              {"f12_2", 0x1018}});
  psymtab_storage &s = objfile_psymtabs(of_);
  std::vector<std::string> order;
  for (int i = 0; i < pst->global_count; ++i)
    order.push_back(s.global_psymbol_list[static_cast<size_t>(i)]->linkage_name);
  EXPECT_EQ(order, (std::vector<std::string>{"f12(int)", "f12_", "f12_2", "F12_3", "f12_3",
                                             "f12_30", "f1 2_4"}));
}

// The cache's hash is Jenkins' hash chained over the value, the language,
// domain and class as 4-byte numbers and the name's pointer.
TEST_F(PsymtabTest, PartialSymbolHashChainsItsFields) {
  static const char names[] = "abc";
  const struct {
    uint64_t address;
    language lang;
    unsigned char domain, aclass;
    const char *name;
  } cases[] = {
      {0, language_c, VAR_DOMAIN, LOC_STATIC, names},
      {0x40001234, language_cplus, STRUCT_DOMAIN, LOC_TYPEDEF, names + 1},
      {0xffffffff00000001ull, language_ada, VAR_DOMAIN, LOC_BLOCK, names + 2},
  };
  for (const auto &c : cases) {
    partial_symbol p{};
    p.raw_address = c.address;
    p.lang = c.lang;
    p.domain = c.domain;
    p.aclass = c.aclass;
    p.linkage_name = c.name;
    uint32_t lang = uint32_t(c.lang), domain = c.domain, aclass = c.aclass;
    hashval_t h = jenkins_hash(&c.address, sizeof c.address, 0);
    h = jenkins_hash(&lang, sizeof lang, h);
    h = jenkins_hash(&domain, sizeof domain, h);
    h = jenkins_hash(&aclass, sizeof aclass, h);
    h = jenkins_hash(&c.name, sizeof c.name, h);
    EXPECT_EQ(partial_symbol_hash(&p, sizeof p), uint32_t(h)) << c.address;
  }
}

TEST_F(PsymtabTest, NameLookupExpandsOnlyItsUnit) {
  unit("a.c", 0x1000, 0x1100, {{"fa", 0x1000}});
  unit("b.c", 0x1100, 0x1200, {{"fb", 0x1100}});
  compunit_symtab *cust = psym_reader.lookup_symbol(of_, GLOBAL_BLOCK, "fb", VAR_DOMAIN);
  ASSERT_NE(cust, nullptr);
  EXPECT_EQ(expanded(), (std::vector<std::string>{"b.c"}));
  EXPECT_EQ(psym_reader.lookup_symbol(of_, GLOBAL_BLOCK, "nothing", VAR_DOMAIN), nullptr);
  EXPECT_EQ(expanded().size(), 1u);
  // Through the general lookup: the quick functions answer after the
  // expanded tables do not.
  EXPECT_NE(lookup_global_or_static_symbol("fa", GLOBAL_BLOCK, nullptr, VAR_DOMAIN).sym, nullptr);
  EXPECT_EQ(expanded(), (std::vector<std::string>{"b.c", "a.c"}));
}

TEST_F(PsymtabTest, PcLookupFindsTheUnitByTextRangeOrAddressMap) {
  unit("a.c", 0x1000, 0x1100, {{"fa", 0x1000}});
  partial_symtab *b = unit("b.c", 0x1100, 0x1200, {{"fb", 0x1100}});
  EXPECT_EQ(psymtab_at_pc(of_, 0x1180, nullptr, {}), b);
  EXPECT_EQ(psymtab_at_pc(of_, 0x1200, nullptr, {}), nullptr);
  compunit_symtab *cust = compunit_at_pc_in_section(0x1180, nullptr);
  ASSERT_NE(cust, nullptr);
  EXPECT_EQ(cust, b->cust);
  EXPECT_EQ(expanded(), (std::vector<std::string>{"b.c"}));

  // A map answers even where text ranges of other psymtabs overlap.
  partial_symtab *wide = unit("wide.c", 0x0, 0x10000, {});
  (void)wide;
  psymtab_storage &s = objfile_psymtabs(of_);
  obstack ob;
  obstack_init(&ob);
  addrmap *map = addrmap_create_mutable(&ob);
  addrmap_set_empty(map, 0x1100, 0x11ff, b);
  s.psymtabs_addrmap = addrmap_create_fixed(map, &ob);
  EXPECT_EQ(psymtab_at_pc(of_, 0x1180, nullptr, {}), b);
  s.psymtabs_addrmap = nullptr;
  obstack_free(&ob, nullptr);
}

TEST_F(PsymtabTest, StaticDataByAddress) {
  unit("a.c", 0x1000, 0x1100, {{"fa", 0x1000}}, {{"counter", 0x2000}});
  unit("b.c", 0x1100, 0x1200, {{"fb", 0x1100}}, {{"total", 0x2010}});
  compunit_symtab *cust = psym_reader.find_compunit_symtab_by_address(of_, 0x2010);
  ASSERT_NE(cust, nullptr);
  EXPECT_EQ(expanded(), (std::vector<std::string>{"b.c"}));
  EXPECT_EQ(psym_reader.find_compunit_symtab_by_address(of_, 0x2004), nullptr);
}

TEST_F(PsymtabTest, ExpandAllAndStatistics) {
  unit("a.c", 0x1000, 0x1100, {{"fa", 0x1000}});
  unit("b.c", 0x1100, 0x1200, {{"fb", 0x1100}});
  psym_reader.print_stats(of_);
  EXPECT_EQ(out_.string(), "  Number of psym tables (not yet expanded): 2\n");
  psym_reader.expand_all_symtabs(of_);
  out_.clear();
  psym_reader.print_stats(of_);
  EXPECT_EQ(out_.string(), "  Number of psym tables (not yet expanded): 0\n");
  // Once read in, a psymtab is not read again.
  psym_reader.expand_all_symtabs(of_);
  EXPECT_EQ(expanded().size(), 2u);
}

TEST_F(PsymtabTest, SharedTableExpandsItsUser) {
  partial_symtab *includer = unit("main.c", 0x1000, 0x1100, {{"m", 0x1000}});
  partial_symtab *shared = unit("part.c", 0x1000, 0x1000, {});
  shared->user = includer;
  EXPECT_NE(psymtab_to_symtab(of_, shared), nullptr);
  EXPECT_EQ(expanded(), (std::vector<std::string>{"main.c"}));
}

// An objfile may hold the tables of several readers (stabs and DWARF in
// one file): each expands through the reader that built it, whatever the
// objfile's own reader, and a table no reader built is never expanded.
TEST_F(PsymtabTest, EachTableExpandsThroughTheReaderThatBuiltIt) {
  static std::vector<std::string> by_other;
  by_other.clear();
  struct other_reader final : psymbol_reader {
    void expand_psymtab(partial_symtab *pst, objfile *of) const override {
      by_other.push_back(pst->filename);
      read_in(pst, of);
    }
  };
  static const other_reader other;
  partial_symtab *a = unit("a.c", 0x1000, 0x1100, {{"fa", 0x1000}});
  partial_symtab *b = unit("b.c", 0x1100, 0x1200, {{"fb", 0x1100}});
  partial_symtab *none = unit("none.c", 0x1200, 0x1300, {{"fn", 0x1200}});
  b->reader = &other;
  none->reader = nullptr;
  ASSERT_EQ(of_->debug_reader(), &psym_reader);
  EXPECT_EQ(psymtab_to_symtab(of_, none), nullptr);
  EXPECT_NE(psymtab_to_symtab(of_, b), nullptr);
  EXPECT_NE(psymtab_to_symtab(of_, a), nullptr);
  EXPECT_EQ(expanded(), (std::vector<std::string>{"b.c", "a.c"}));
  EXPECT_EQ(by_other, std::vector<std::string>{"b.c"});
  // The general lookup dispatches the same way.
  EXPECT_EQ(psym_reader.lookup_symbol(of_, GLOBAL_BLOCK, "fn", VAR_DOMAIN), nullptr);
  EXPECT_EQ(expanded().size(), 2u);
}

// The last psymtab in list order (the first made) whose name is no header
// is the default source file; names of two characters or fewer count.
TEST_F(PsymtabTest, LastSourceSymtab) {
  const struct {
    std::vector<const char *> made;  // in the order the reader made them
    const char *want;                // null: none
  } cases[] = {
      {{"a.c", "foo.h"}, "a.c"},
      {{"foo.h", "a.c", "b.c"}, "a.c"},
      {{".h", "a.h"}, ".h"},
      {{"<<C++-namespaces>>", "b.c"}, "b.c"},
      {{"a.h", "<<C++-namespaces>>"}, nullptr},
  };
  int n = 0;
  for (const auto &c : cases) {
    // Each case reads its own objfile.
    of_ = add_file(("/prog/case" + std::to_string(n++)).c_str());
    of_->section_offsets.assign(1, 0);
    of_->sect_index_text = 0;
    of_->flags |= OBJF_QUICK_SYMS_READ;
    of_->set_debug_reader(&psym_reader);
    expanded().clear();
    uint64_t low = 0x1000;
    for (const char *name : c.made) {
      unit(name, low, low + 0x100, {});
      low += 0x100;
    }
    symtab *st = psym_reader.find_last_source_symtab(of_);
    if (!c.want) {
      EXPECT_EQ(st, nullptr) << c.made[0];
      EXPECT_TRUE(expanded().empty());
      continue;
    }
    ASSERT_NE(st, nullptr) << c.want;
    EXPECT_STREQ(st->filename, c.want);
    EXPECT_EQ(expanded(), (std::vector<std::string>{c.want}));
  }
}

// Expanding by matchers: the search kind and the symbol matcher pick the
// units, a file matcher narrows them, and each unit expanded is notified.
TEST_F(PsymtabTest, ExpandSymtabsMatching) {
  unit("a.c", 0x1000, 0x1100, {{"fa", 0x1000}}, {{"va", 0x2000}});
  unit("b.c", 0x1100, 0x1200, {{"fb", 0x1100}});
  std::vector<std::string> notified;
  quick_expansion_notifier notify = [&](compunit_symtab *cust) {
    notified.push_back(cust->filetabs->filename);
  };
  quick_symbol_matcher only_fb = [](const char *name) { return std::string(name) == "fb"; };
  quick_file_matcher not_b = [](const char *file, bool) { return std::string(file) != "b.c"; };
  const lookup_name_info &all = lookup_name_info::match_everything();

  psym_reader.expand_symtabs_matching(of_, &not_b, &all, &only_fb, &notify, FUNCTIONS_DOMAIN);
  EXPECT_TRUE(expanded().empty());
  psym_reader.expand_symtabs_matching(of_, nullptr, &all, &only_fb, &notify, VARIABLES_DOMAIN);
  EXPECT_TRUE(expanded().empty());
  psym_reader.expand_symtabs_matching(of_, nullptr, &all, &only_fb, &notify, FUNCTIONS_DOMAIN);
  EXPECT_EQ(expanded(), (std::vector<std::string>{"b.c"}));
  EXPECT_EQ(notified, (std::vector<std::string>{"b.c"}));
  // Variables: va is static data of a.c.
  psym_reader.expand_symtabs_matching(of_, nullptr, &all, nullptr, &notify, VARIABLES_DOMAIN);
  EXPECT_EQ(expanded(), (std::vector<std::string>{"b.c", "a.c"}));
}

// File names of the units not read yet, and the units a file name names.
TEST_F(PsymtabTest, FileNames) {
  unit("dir/a.c", 0x1000, 0x1100, {{"fa", 0x1000}});
  unit("b.c", 0x1100, 0x1200, {{"fb", 0x1100}});
  partial_symtab *anonymous = unit("<group>", 0x1200, 0x1200, {});
  anonymous->anonymous = true;
  std::vector<std::string> names;
  auto list = [&] {
    names.clear();
    psym_reader.map_symbol_filenames(
        of_, [&](const char *name, const char *) { names.push_back(name); }, false);
  };
  list();
  EXPECT_EQ(names, (std::vector<std::string>{"b.c", "dir/a.c"}));

  std::vector<std::string> seen;
  auto collect = [&](symtab *st) {
    seen.push_back(st->filename);
    return true;
  };
  EXPECT_FALSE(psym_reader.map_symtabs_matching_filename(of_, "c.c", nullptr, collect));
  EXPECT_TRUE(expanded().empty());
  EXPECT_TRUE(psym_reader.map_symtabs_matching_filename(of_, "a.c", nullptr, collect));
  EXPECT_EQ(seen, (std::vector<std::string>{"dir/a.c"}));
  EXPECT_EQ(expanded(), (std::vector<std::string>{"dir/a.c"}));
  // An expanded unit is not named again.
  list();
  EXPECT_EQ(names, (std::vector<std::string>{"b.c"}));
  EXPECT_FALSE(psym_reader.map_symtabs_matching_filename(of_, "a.c", nullptr, collect));
}

// A table's record is asked for by its kind: the kind it was made with
// answers, another gives null to the question and an internal error to
// the cast, and a table without a record gives null to both.
TEST_F(PsymtabTest, RecordKindIsCheckedWhereItIsCast) {
  partial_symtab *dwarf = unit("d.c", 0x1000, 0x1100, {{"f", 0x1000}});
  partial_symtab *stabs = unit("s.c", 0x2000, 0x2100, {{"g", 0x2000}});
  partial_symtab *none = unit("h.h", 0x3000, 0x3000, {});
  dwarf2_per_cu_data per_cu;
  stabs_unit_locator locator{};
  dwarf->read_in_data = &per_cu;
  stabs->read_in_data = &locator;
  EXPECT_EQ(per_cu.record_kind(), psymtab_record_kind::dwarf_unit);
  EXPECT_EQ(locator.record_kind(), psymtab_record_kind::stabs_unit);
  EXPECT_EQ(stabs_unit_locator(locator).record_kind(), psymtab_record_kind::stabs_unit);

  EXPECT_TRUE(psymtab_record_is<dwarf2_per_cu_data>(dwarf));
  EXPECT_FALSE(psymtab_record_is<stabs_unit_locator>(dwarf));
  EXPECT_TRUE(psymtab_record_is<const stabs_unit_locator>(stabs));
  EXPECT_FALSE(psymtab_record_is<dwarf2_per_cu_data>(none));
  EXPECT_EQ(psymtab_record_if<stabs_unit_locator>(stabs), &locator);
  EXPECT_EQ(psymtab_record_if<stabs_unit_locator>(dwarf), nullptr);
  EXPECT_EQ(psymtab_record_if<dwarf2_per_cu_data>(none), nullptr);
  EXPECT_EQ(psymtab_record<dwarf2_per_cu_data>(dwarf), &per_cu);
  EXPECT_EQ(psymtab_record<const stabs_unit_locator>(stabs), &locator);
  EXPECT_EQ(psymtab_record<stabs_unit_locator>(none), nullptr);

  EXPECT_NE(internal_error_of([&] { (void)psymtab_record<stabs_unit_locator>(dwarf); })
                .find("partial symtab d.c holds a DWARF unit record where a stabs unit record "
                      "was asked for"),
            std::string::npos)
      << err_.string();
  EXPECT_NE(internal_error_of([&] {
              (void)psymtab_record<const dwarf2_per_cu_data>(stabs);
            }).find("holds a stabs unit record where a DWARF unit record"),
            std::string::npos)
      << err_.string();
  dwarf->read_in_data = stabs->read_in_data = nullptr;
}

}  // namespace
