// The symbol-table builder over hand-built units: line rows and their end
// markers, subfiles and their languages, blocks finished inner-first into
// a blockvector, patched and clamped bounds with their complaints, range
// maps, the main file's table, and the lookups inside finished blocks.
#include "zek/symtab/buildsym.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/types/type_hooks.h"
#include "zek/symtab/block.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/tests/symtab_test_env.h"

namespace {

using rows = std::vector<std::pair<int, uint64_t>>;

class BuildsymTest : public zektest::SymtabTest {
 protected:
  void SetUp() override {
    SymtabTest::SetUp();
    of_ = add_file("/prog/a.out");
  }
  symbol *sym(const char *name, int aclass = LOC_STATIC, int domain = VAR_DOMAIN,
              language lang = language_c) {
    return SymtabTest::sym(of_, name, aclass, domain, lang);
  }

  std::unique_ptr<buildsym_compunit> builder(const char *name = "/src/t.c",
                                             const char *dir = "/src", language lang = language_c) {
    return std::make_unique<buildsym_compunit>(of_, name, dir, lang, 0x1000);
  }

  static rows rows_of(const symtab *st) {
    rows out;
    if (st->lines)
      for (int i = 0; i < st->lines->nitems; ++i)
        out.emplace_back(st->lines->item[i].line, st->lines->item[i].pc);
    return out;
  }

  objfile *of_ = nullptr;
};

TEST_F(BuildsymTest, EmptyUnitEndsWithNoCompunitUnlessRequired) {
  auto b = builder();
  EXPECT_EQ(b->end_symtab(0x1100, 0), nullptr);
  EXPECT_EQ(of_->compunits, nullptr);

  auto required = builder();
  block *static_block = required->end_symtab_static_block(0x1100, false, true);
  ASSERT_NE(static_block, nullptr);
  compunit_symtab *cu = required->end_symtab_after_static_block(static_block, 0, false);
  ASSERT_NE(cu, nullptr);
  EXPECT_EQ(cu->bv->nblocks, 2);
  EXPECT_EQ(of_->compunits, cu);
}

struct line_case {
  const char *name;
  bool unordered;
  rows recorded;
  rows expected;
};

class LineRows : public BuildsymTest, public ::testing::WithParamInterface<line_case> {};

TEST_P(LineRows, EndInTheFileTable) {
  const line_case &c = GetParam();
  if (c.unordered) of_->flags |= OBJF_UNORDERED_FUNCS;
  auto b = builder();
  for (auto [line, pc] : c.recorded) b->record_line(b->get_current_subfile(), line, pc);
  compunit_symtab *cu = b->end_symtab(0x2000, 0);
  ASSERT_NE(cu, nullptr);
  EXPECT_EQ(rows_of(cu->filetabs), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Builder, LineRows,
    ::testing::Values(line_case{"EndMarkerDropsEmptyLine",
                                false,
                                {{5, 0x100}, {6, 0x104}, {7, 0x108}, {0, 0x108}},
                                {{5, 0x100}, {6, 0x104}, {0, 0x108}}},
                      line_case{"EndMarkerAfterOtherPcAppends",
                                false,
                                {{4, 0x1f0}, {0, 0x200}},
                                {{4, 0x1f0}, {0, 0x200}}},
                      line_case{"UnattributedLineNeverRecorded",
                                false,
                                {{3, 0x10}, {65535, 0x14}, {4, 0x18}},
                                {{3, 0x10}, {4, 0x18}}},
                      line_case{"UnorderedSortedByPc",
                                true,
                                {{10, 0x20}, {0, 0x30}, {5, 0x10}},
                                {{5, 0x10}, {10, 0x20}, {0, 0x30}}},
                      line_case{"UnorderedEndMarkerFirstAtEqualPc",
                                true,
                                {{3, 0x40}, {9, 0x44}, {0, 0x40}},
                                {{0, 0x40}, {3, 0x40}, {9, 0x44}}},
                      line_case{"OrderedKeptAsRecorded",
                                false,
                                {{10, 0x20}, {5, 0x10}},
                                {{10, 0x20}, {5, 0x10}}}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(BuildsymTest, LineRowsPastTheFirstAllocationAllArrive) {
  auto b = builder();
  for (int i = 1; i <= 2500; ++i)
    b->record_line(b->get_current_subfile(), i, 0x1000 + 4 * static_cast<uint64_t>(i));
  compunit_symtab *cu = b->end_symtab(0x4000, 0);
  rows got = rows_of(cu->filetabs);
  ASSERT_EQ(got.size(), 2500u);
  EXPECT_EQ(got.back(), (std::pair<int, uint64_t>{2500, 0x1000 + 4 * 2500}));
}

TEST_F(BuildsymTest, SubfilesMatchThroughTheCompilationDirectory) {
  auto b = builder("/src/main.c", "/src");
  b->start_subfile("a.c");
  subfile *relative = b->get_current_subfile();
  b->start_subfile("/src/a.c");
  EXPECT_EQ(b->get_current_subfile(), relative);
  b->start_subfile("/other/a.c");
  EXPECT_NE(b->get_current_subfile(), relative);
}

TEST_F(BuildsymTest, SubfileLanguagesFollowCplusPlus) {
  auto b = builder("/src/main.c", "/src");
  subfile *main_file = b->get_current_subfile();
  EXPECT_EQ(main_file->lang, language_c);
  b->start_subfile("x.cc");
  EXPECT_EQ(b->get_current_subfile()->lang, language_cplus);
  // The C file read before it is C++ too.
  EXPECT_EQ(main_file->lang, language_cplus);
  b->start_subfile("foo.h");
  EXPECT_EQ(b->get_current_subfile()->lang, language_cplus);
  b->start_subfile("foo.c");
  EXPECT_EQ(b->get_current_subfile()->lang, language_cplus);
}

TEST_F(BuildsymTest, MainFileTakesTheLinesOfItsOnlyAlias) {
  auto b = builder("dir/main.c", "/src");
  b->start_subfile("other/main.c");
  b->record_line(b->get_current_subfile(), 7, 0x1000);
  b->start_subfile("util.h");
  b->record_line(b->get_current_subfile(), 2, 0x1010);
  compunit_symtab *cu = b->end_symtab(0x1100, 0);
  ASSERT_NE(cu, nullptr);
  EXPECT_STREQ(cu->filetabs->filename, "dir/main.c");
  EXPECT_EQ(rows_of(cu->filetabs), (rows{{7, 0x1000}}));
  int tables = 0;
  for (symtab *st = cu->filetabs; st; st = st->next) ++tables;
  EXPECT_EQ(tables, 2);
}

TEST_F(BuildsymTest, TwoAliasesLeaveTheMainFileWithoutLines) {
  auto b = builder("dir/main.c", "/src");
  b->start_subfile("x/main.c");
  b->record_line(b->get_current_subfile(), 7, 0x1000);
  b->start_subfile("y/main.c");
  b->record_line(b->get_current_subfile(), 8, 0x1008);
  compunit_symtab *cu = b->end_symtab(0x1100, 0);
  EXPECT_STREQ(cu->filetabs->filename, "dir/main.c");
  EXPECT_EQ(cu->filetabs->lines, nullptr);
  int tables = 0;
  for (symtab *st = cu->filetabs; st; st = st->next) ++tables;
  EXPECT_EQ(tables, 3);
}

TEST_F(BuildsymTest, UnitRecordsItsTexts) {
  auto b = builder();
  b->set_producer_text("TOLK C 4.7.2");
  b->set_debug_format_text("DWARF 4");
  b->record_line(b->get_current_subfile(), 1, 0x1000);
  compunit_symtab *cu = b->end_symtab(0x1100, 3);
  EXPECT_STREQ(cu->name, "t.c");
  EXPECT_STREQ(cu->producer, "TOLK C 4.7.2");
  EXPECT_STREQ(cu->debugformat, "DWARF 4");
  EXPECT_STREQ(cu->dirname, "/src");
  EXPECT_EQ(cu->line_section_index, 3);
  EXPECT_EQ(cu->filetabs->compunit, cu);
  EXPECT_EQ(cu->filetabs->lang, language_c);
}

// Two functions, the second with a nested scope; globals and statics.
struct two_functions {
  compunit_symtab *cu;
  symbol *f, *g, *x, *y, *inner_local;
};

class BlockTree : public BuildsymTest {
 protected:
  two_functions build(bool unordered = false) {
    if (unordered) of_->flags |= OBJF_UNORDERED_FUNCS;
    auto b = builder();
    two_functions out{};
    out.f = sym("f", LOC_BLOCK);
    out.g = sym("g", LOC_BLOCK);
    out.x = sym("x");
    out.y = sym("y");
    out.inner_local = sym("i", LOC_LOCAL);
    append_pending_symbol(out.f, b->global_symbols());
    append_pending_symbol(out.g, b->global_symbols());
    append_pending_symbol(out.x, b->global_symbols());
    append_pending_symbol(out.y, b->file_symbols());

    auto function = [&](symbol *fn, uint64_t start, uint64_t end, bool nested) {
      context_stack *ctx = b->push_context(0, start);
      ctx->name = fn;
      symbol *arg = sym("a", LOC_ARG);
      arg->is_argument = true;
      append_pending_symbol(arg, b->local_symbols());
      if (nested) {
        b->push_context(1, start + 0x10);
        append_pending_symbol(out.inner_local, b->local_symbols());
        context_stack inner = b->pop_context();
        b->finish_block(nullptr, inner.blocks_at_entry, nullptr, start + 0x10, start + 0x20);
        *b->local_symbols() = inner.locals;
      }
      context_stack outer = b->pop_context();
      b->finish_block(outer.name, outer.blocks_at_entry, nullptr, start, end);
      *b->local_symbols() = outer.locals;
    };
    if (unordered) {
      function(out.g, 0x1040, 0x1080, true);
      function(out.f, 0x1000, 0x1040, false);
    } else {
      function(out.f, 0x1000, 0x1040, false);
      function(out.g, 0x1040, 0x1080, true);
    }
    out.cu = b->end_symtab(0x1100, 0);
    return out;
  }
};

TEST_F(BlockTree, BlockvectorHoldsGlobalStaticThenBlocksByStart) {
  for (bool unordered : {false, true}) {
    two_functions t = build(unordered);
    const blockvector *bv = t.cu->bv;
    ASSERT_EQ(bv->nblocks, 5) << unordered;
    const block *global = bv->blocks[GLOBAL_BLOCK];
    const block *stat = bv->blocks[STATIC_BLOCK];
    EXPECT_EQ(global->superblock, nullptr);
    EXPECT_TRUE(global->is_global);
    EXPECT_EQ(stat->superblock, global);
    EXPECT_EQ(get_block_compunit_symtab(global), t.cu);
    EXPECT_EQ(bv->blocks[2]->function, t.f);
    EXPECT_EQ(bv->blocks[3]->function, t.g);
    EXPECT_EQ(bv->blocks[4]->superblock, bv->blocks[3]);
    EXPECT_EQ(bv->blocks[2]->superblock, stat);
    EXPECT_EQ(t.f->value.blk, bv->blocks[2]);
    EXPECT_EQ(t.inner_local->sym_symtab, t.cu->filetabs);
    EXPECT_EQ(block_static_scope(bv->blocks[4]), stat);
    EXPECT_EQ(block_static_scope(global), nullptr);
    EXPECT_EQ(block_static_scope(stat), stat);
    EXPECT_EQ(block_containing_function(bv->blocks[4]), t.g);
    EXPECT_STREQ(block_namespace_scope(bv->blocks[4]), "");
  }
}

TEST_F(BlockTree, BlockAtPcIsTheInnermost) {
  two_functions t = build();
  const blockvector *bv = t.cu->bv;
  struct {
    uint64_t pc;
    const block *expected;
  } cases[] = {{0x1000, bv->blocks[2]}, {0x103c, bv->blocks[2]}, {0x1040, bv->blocks[3]},
               {0x1050, bv->blocks[4]}, {0x105f, bv->blocks[4]}, {0x1060, bv->blocks[3]},
               {0x1090, bv->blocks[1]}, {0x1100, nullptr}};
  for (const auto &c : cases)
    EXPECT_EQ(find_block_in_blockvector(bv, c.pc), c.expected) << std::hex << c.pc;
  EXPECT_EQ(bv->map, nullptr);
}

TEST_F(BlockTree, LookupsInsideBlocks) {
  two_functions t = build();
  const blockvector *bv = t.cu->bv;
  EXPECT_EQ(block_lookup_symbol_primary(bv->blocks[GLOBAL_BLOCK], "x", VAR_DOMAIN), t.x);
  EXPECT_EQ(block_lookup_symbol_primary(bv->blocks[STATIC_BLOCK], "y", VAR_DOMAIN), t.y);
  EXPECT_EQ(block_lookup_symbol_primary(bv->blocks[STATIC_BLOCK], "x", VAR_DOMAIN), nullptr);
  EXPECT_EQ(block_lookup_name(bv->blocks[4], "i", symbol_name_match_full, VAR_DOMAIN),
            t.inner_local);
  symbol *a = block_lookup_name(bv->blocks[3], "a", symbol_name_match_full, VAR_DOMAIN);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->is_argument);
}

TEST_F(BuildsymTest, EmptyNestedBlocksWithTheSameStartGiveTheInnermost) {
  auto b = builder();
  b->push_context(0, 0x1000);
  b->push_context(1, 0x1000);
  context_stack inner = b->pop_context();
  block *in = b->finish_block(nullptr, inner.blocks_at_entry, nullptr, 0x1000, 0x1010);
  context_stack outer = b->pop_context();
  block *out = b->finish_block(nullptr, outer.blocks_at_entry, nullptr, 0x1000, 0x1020);
  compunit_symtab *cu = b->end_symtab(0x1100, 0);
  EXPECT_EQ(find_block_in_blockvector(cu->bv, 0x1008), in);
  EXPECT_EQ(find_block_in_blockvector(cu->bv, 0x1018), out);
}

TEST_F(BuildsymTest, TwoBlockVectorAnswersTheStaticBlockBelowItsEnd) {
  auto b = builder();
  append_pending_symbol(sym("v"), b->file_symbols());
  compunit_symtab *cu = b->end_symtab(0x1100, 0);
  ASSERT_EQ(cu->bv->nblocks, 2);
  // Callers chose the unit by pc: the start is not checked again.
  EXPECT_EQ(find_block_in_blockvector(cu->bv, 0x10), cu->bv->blocks[STATIC_BLOCK]);
  EXPECT_EQ(find_block_in_blockvector(cu->bv, 0x10ff), cu->bv->blocks[STATIC_BLOCK]);
  EXPECT_EQ(find_block_in_blockvector(cu->bv, 0x1100), nullptr);
}

struct bounds_case {
  const char *name;
  int limit;
  bool with_function;
  const char *message;
};

class ReversedBounds : public BuildsymTest, public ::testing::WithParamInterface<bounds_case> {};

TEST_P(ReversedBounds, PatchedToAnEmptyBlock) {
  const bounds_case &c = GetParam();
  stop_whining() = c.limit;
  auto b = builder();
  symbol *fn = c.with_function ? sym("fn", LOC_BLOCK) : nullptr;
  context_stack *ctx = b->push_context(0, 0x1080);
  ctx->name = fn;
  context_stack popped = b->pop_context();
  block *blk = b->finish_block(popped.name, popped.blocks_at_entry, nullptr, 0x1080, 0x1040);
  EXPECT_EQ(blk->start, 0x1080u);
  EXPECT_EQ(blk->end, 0x1080u);
  EXPECT_EQ(err_.string(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Builder, ReversedBounds,
    ::testing::Values(
        bounds_case{"Silent", 0, true, ""},
        bounds_case{"Function", 1, true,
                    "During symbol reading: block end address less than block start address in "
                    "fn (patched it)\n"},
        bounds_case{"Anonymous", 1, false,
                    "During symbol reading: block end address 0x1040 less than block start "
                    "address 0x1080 (patched it)\n"}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(BuildsymTest, InnerBlockOutsideItsParentIsClamped) {
  stop_whining() = 5;
  auto b = builder();
  b->push_context(0, 0x1000);
  b->push_context(1, 0x0ff0);
  context_stack inner = b->pop_context();
  block *in = b->finish_block(nullptr, inner.blocks_at_entry, nullptr, 0x0ff0, 0x1030);
  context_stack outer = b->pop_context();
  block *out = b->finish_block(nullptr, outer.blocks_at_entry, nullptr, 0x1000, 0x1020);
  EXPECT_EQ(in->superblock, out);
  EXPECT_EQ(in->start, 0x1000u);
  EXPECT_EQ(in->end, 0x1020u);
  EXPECT_EQ(err_.string(),
            "During symbol reading: inner block (0xff0-0x1030) not inside outer block "
            "(0x1000-0x1020)\n");
}

TEST_F(BuildsymTest, UnbalancedContextsAreEmptiedWithAComplaint) {
  stop_whining() = 1;
  auto b = builder();
  b->push_context(0, 0x1000);
  b->push_context(1, 0x1010);
  b->push_context(2, 0x1020);
  compunit_symtab *cu = b->end_symtab(0x1100, 0);
  ASSERT_NE(cu, nullptr);
  EXPECT_EQ(err_.string(), "During symbol reading: Context stack not empty in end_symtab\n");
  EXPECT_EQ(cu->bv->nblocks, 3);
}

TEST_F(BuildsymTest, OneDifferingRangeGivesTheBlockvectorAMap) {
  for (bool differ : {false, true}) {
    auto b = builder();
    b->push_context(0, 0x1000);
    context_stack ctx = b->pop_context();
    block *blk = b->finish_block(nullptr, ctx.blocks_at_entry, nullptr, 0x1000, 0x1040);
    if (differ) {
      b->record_block_range(blk, 0x1000, 0x100f);
      b->record_block_range(blk, 0x1030, 0x103f);
    } else {
      b->record_block_range(blk, 0x1000, 0x103f);
    }
    compunit_symtab *cu = b->end_symtab(0x1100, 0);
    if (!differ) {
      EXPECT_EQ(cu->bv->map, nullptr);
      continue;
    }
    ASSERT_NE(cu->bv->map, nullptr);
    EXPECT_EQ(find_block_in_blockvector(cu->bv, 0x1008), blk);
    // The hole between the two ranges belongs to no block.
    EXPECT_EQ(find_block_in_blockvector(cu->bv, 0x1020), nullptr);
  }
}

TEST_F(BuildsymTest, PendingListsKeepEverySymbolAndSkipAliases) {
  pending *list = nullptr;
  std::vector<std::string> names;
  for (int i = 0; i < 250; ++i) names.push_back("s" + std::to_string(i));
  for (const std::string &n : names) append_pending_symbol(sym(n.c_str()), &list);
  append_pending_symbol(sym("#alias"), &list);
  EXPECT_NE(find_pending_symbol(list, "s0", 2), nullptr);
  EXPECT_NE(find_pending_symbol(list, "s249", 4), nullptr);
  // The length bounds the name: "s24" of length 2 is "s2".
  EXPECT_EQ(find_pending_symbol(list, "s24", 2), find_pending_symbol(list, "s2", 2));
  EXPECT_EQ(find_pending_symbol(list, "s250", 4), nullptr);
  EXPECT_EQ(find_pending_symbol(list, "#alias", 6), nullptr);
  int count = 0;
  for (pending *link = list; link; link = link->next) count += link->nsyms;
  EXPECT_EQ(count, 250);
  free_pending_list(&list);
  EXPECT_EQ(list, nullptr);
}

TEST_F(BuildsymTest, CurrentBuilderLayer) {
  EXPECT_EQ(current_source_file_name(), nullptr);
  compunit_symtab *cu = start_symtab(of_, "/src/u.c", "/src", 0x1000, language_c);
  EXPECT_EQ(buildsym_compunit_symtab(), cu);
  EXPECT_STREQ(current_source_file_name(), "/src/u.c");
  record_line(get_current_subfile(), 1, 0x1000);
  EXPECT_EQ(end_symtab(0x1010, 0), cu);
  EXPECT_EQ(current_source_file_name(), nullptr);
  EXPECT_NE(internal_error_of([] { get_buildsym_compunit(); }).find("buildsym_compunit != nullptr"),
            std::string::npos);
  EXPECT_NE(internal_error_of([] {
              set_last_source_file("x.c");
            }).find("buildsym_compunit != nullptr || name == nullptr"),
            std::string::npos);
}

}  // namespace
