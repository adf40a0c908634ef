// Symbol lookup over compunits built with the builder: scopes from local
// blocks out to other files' statics, the per-language domain rule, the
// symbol cache with its not-found answers, block iteration over included
// units, and using-directive records.
#include "zek/symtab/symtab_lookup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/infrun/progspace.h"
#include "zek/lang/language.h"
#include "zek/lang/type_seams.h"
#include "zek/support/observable.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/objfiles.h"
#include "zek/tests/zek_test_env.h"

namespace {

// Builds compunits with buildsym_compunit inside objfiles listed in the current program space,
// then checks what the lookup functions return. A test calls add_file first, makes symbols with
// sym, appends them to the builder's pending lists and ends the symtab before it looks anything
// up. build_a supplies a ready unit with a function and an inlined body. The program space, the
// symbol cache and the debug setting outlive a test, so the fixture puts them back afterwards.
class SymbolLookupTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    reset_type_seams();
    register_language_file_extensions();
    arch_ = zekarch_create_sparc32();
    symbol_lookup_debug() = 0;
  }
  void TearDown() override {
    // A test may turn debugging on and stop at a failed assertion before turning it off again.
    symbol_lookup_debug() = 0;
    auto &list = current_program_space()->objfiles;
    // The program space holds raw pointers, so they must leave its list before files_ destroys the
    // objfiles.
    for (auto &of : files_) std::erase(list, of.get());
    files_.clear();
    // The cache may still hold symbols of the objfiles just destroyed; flushing it keeps the next
    // test from being handed one.
    symbol_cache_flush(current_program_space());
    reset_type_seams();
    UiTest::TearDown();
  }
  objfile *add_file(const char *name) {
    files_.push_back(std::make_unique<objfile>(arch_.get(), name));
    current_program_space()->objfiles.push_back(files_.back().get());
    // Observers are told while the objfile is listed but still has no symbols; the test builds
    // those afterwards.
    zek::observers::new_objfile.notify(files_.back().get());
    return files_.back().get();
  }

 public:
  // Public because build_a, a free function, calls it. The symbol can't be found until the caller
  // appends it to one of a builder's pending lists.
  symbol *sym(objfile *of, const char *name, int aclass = LOC_STATIC, int domain = VAR_DOMAIN,
              language lang = language_c) {
    symbol *s = new_symbol(of);
    s->linkage_name = name;
    s->aclass = aclass;
    s->domain = domain;
    s->lang = lang;
    return s;
  }

 protected:
  // Declared before files_ so that it is destroyed after them: each objfile was constructed with a
  // pointer to it.
  std::unique_ptr<zekarch> arch_;
  std::vector<std::unique_ptr<objfile>> files_;
};

// One file: global g and v, static s and v (shadowing nothing), a function
// f [0x1000,0x1100) with parameter p and a local v, and inside it an
// inlined body [0x1040,0x1080) with its own local w.
struct file_a {
  compunit_symtab *cu;
  const block *f_block, *inlined_block;
  // Kept as pointers because two of the symbols are named v; tests compare addresses, not names.
  symbol *global_v, *static_s, *local_v, *param_p, *inner_w, *f;
};

file_a build_a(SymbolLookupTest *t, objfile *of) {
  buildsym_compunit b(of, "/src/a.c", "/src", language_c, 0x1000);
  file_a out{};
  out.f = t->sym(of, "f", LOC_BLOCK);
  out.global_v = t->sym(of, "v");
  out.static_s = t->sym(of, "s");
  // The list chosen decides the block: global_symbols end up in the unit's global block,
  // file_symbols in its static block.
  append_pending_symbol(out.f, b.global_symbols());
  append_pending_symbol(out.global_v, b.global_symbols());
  append_pending_symbol(out.static_s, b.file_symbols());

  context_stack *ctx = b.push_context(0, 0x1000);
  ctx->name = out.f;
  out.param_p = t->sym(of, "p", LOC_ARG);
  // The class and the argument flag are separate fields, so a parameter needs both set.
  out.param_p->is_argument = true;
  append_pending_symbol(out.param_p, b.local_symbols());
  out.local_v = t->sym(of, "v", LOC_LOCAL);
  append_pending_symbol(out.local_v, b.local_symbols());
  // This symbol names the inlined block but is put in no pending list, so a lookup of helper would
  // not find it.
  symbol *inlined_fn = t->sym(of, "helper", LOC_BLOCK);
  ctx = b.push_context(1, 0x1040);
  ctx->name = inlined_fn;
  out.inner_w = t->sym(of, "w", LOC_LOCAL);
  append_pending_symbol(out.inner_w, b.local_symbols());
  context_stack inner = b.pop_context();
  // The inner body is finished first, while the pending locals hold just w. Putting inner.locals
  // back afterwards restores p and v, which the second finish_block then turns into the locals of
  // f.
  block *ib = b.finish_block(inner.name, inner.blocks_at_entry, nullptr, 0x1040, 0x1080);
  // Marks the body as a function boundary for lookups: from here p is hidden although f's block
  // encloses this one.
  ib->inlined = true;
  *b.local_symbols() = inner.locals;
  context_stack outer = b.pop_context();
  block *fb = b.finish_block(outer.name, outer.blocks_at_entry, nullptr, 0x1000, 0x1100);
  *b.local_symbols() = outer.locals;
  // Ends the unit after both blocks are finished. The end address 0x1200 lies beyond the end of f
  // at 0x1100.
  out.cu = b.end_symtab(0x1200, 0);
  out.f_block = fb;
  out.inlined_block = ib;
  return out;
}

TEST_F(SymbolLookupTest, ScopesFromLocalsOutward) {
  objfile *of = add_file("/prog/a.out");
  file_a a = build_a(this, of);
  // A second file with its own static o.
  buildsym_compunit other(of, "/src/b.c", "/src", language_c, 0x2000);
  // Reachable from a.c just through the last step of the search, the statics of other files.
  symbol *o = sym(of, "o");
  append_pending_symbol(o, other.file_symbols());
  other.end_symtab(0x2100, 0);

  struct {
    const char *name;
    const block *from;
    symbol *expected;
  } cases[] = {
      {"v", a.f_block, a.local_v},          // a local shadows the global
      {"v", nullptr, a.global_v},           // no scope: the global
      {"p", a.f_block, a.param_p},          // the parameter
      {"w", a.inlined_block, a.inner_w},    // the inlined body's own
      {"p", a.inlined_block, nullptr},      // the caller's locals are hidden
      {"s", a.inlined_block, a.static_s},   // but the file's statics are not
      {"o", a.f_block, o},                  // another file's static, last
      {"nowhere", a.f_block, nullptr},
  };
  // Domain and language are the same in each row, so the name and the starting block alone decide
  // the result. For s from the inlined body, the search passes over f's locals and goes on to the
  // static block.
  for (const auto &c : cases)
    EXPECT_EQ(lookup_symbol_in_language_scope(c.name, c.from, VAR_DOMAIN, language_c, nullptr).sym,
              c.expected)
        << c.name;
}

// Both tags sit in the same C++ unit, so it is the language of the symbol, not of the unit, that
// lets S answer a VAR_DOMAIN lookup while T needs STRUCT_DOMAIN.
TEST_F(SymbolLookupTest, TagsAnswerVariableLookupsInCplusPlusOnly) {
  objfile *of = add_file("/prog/a.out");
  buildsym_compunit b(of, "/src/a.cc", "/src", language_cplus, 0x1000);
  symbol *cxx_tag = sym(of, "S", LOC_TYPEDEF, STRUCT_DOMAIN, language_cplus);
  symbol *c_tag = sym(of, "T", LOC_TYPEDEF, STRUCT_DOMAIN, language_c);
  append_pending_symbol(cxx_tag, b.file_symbols());
  append_pending_symbol(c_tag, b.file_symbols());
  b.end_symtab(0x1100, 0);
  EXPECT_EQ(lookup_static_linkage_symbol("S", VAR_DOMAIN).sym, cxx_tag);
  EXPECT_EQ(lookup_static_linkage_symbol("T", VAR_DOMAIN).sym, nullptr);
  EXPECT_EQ(lookup_static_linkage_symbol("T", STRUCT_DOMAIN).sym, c_tag);
}

TEST_F(SymbolLookupTest, ResolvedBeatsUnresolvedAndLocalsBeatParameters) {
  objfile *of = add_file("/prog/a.out");
  buildsym_compunit b(of, "/src/a.c", "/src", language_c, 0x1000);
  symbol *unresolved = sym(of, "x", LOC_UNRESOLVED);
  symbol *resolved = sym(of, "x", LOC_STATIC);
  // The unresolved x goes in before the resolved one, and below the parameter a before the local
  // a, so each block holds two candidates for one name.
  append_pending_symbol(unresolved, b.file_symbols());
  append_pending_symbol(resolved, b.file_symbols());
  symbol *fn = sym(of, "fn", LOC_BLOCK);
  context_stack *ctx = b.push_context(0, 0x1000);
  ctx->name = fn;
  symbol *param = sym(of, "a", LOC_ARG);
  param->is_argument = true;
  symbol *local = sym(of, "a", LOC_LOCAL);
  append_pending_symbol(param, b.local_symbols());
  append_pending_symbol(local, b.local_symbols());
  context_stack popped = b.pop_context();
  const block *fb = b.finish_block(fn, popped.blocks_at_entry, nullptr, 0x1000, 0x1010);
  compunit_symtab *cu = b.end_symtab(0x1100, 0);
  // Asks a single block directly, with no outward walk, so the result shows just the choice
  // between the two symbols in it.
  EXPECT_EQ(block_lookup_name(cu->bv->blocks[STATIC_BLOCK], "x", symbol_name_match_full,
                              VAR_DOMAIN),
            resolved);
  EXPECT_EQ(block_lookup_name(fb, "a", symbol_name_match_full, VAR_DOMAIN), local);
}

TEST_F(SymbolLookupTest, NotFoundIsCachedUntilAnObjfileComes) {
  objfile *of = add_file("/prog/a.out");
  build_a(this, of);
  symbol_lookup_debug() = 1;
  log_.clear();
  EXPECT_EQ(lookup_static_linkage_symbol("absent", VAR_DOMAIN).sym, nullptr);
  // A miss may log other lines as well, so the text is searched for. The hit below is compared
  // whole: one line and nothing else, which shows that no search followed.
  EXPECT_NE(log_.string().find("Static block symbol cache miss for absent, VAR_DOMAIN\n"),
            std::string::npos);
  log_.clear();
  EXPECT_EQ(lookup_static_linkage_symbol("absent", VAR_DOMAIN).sym, nullptr);
  EXPECT_EQ(log_.string(), "Static block symbol cache hit (not found) for absent, VAR_DOMAIN\n");

  symbol_cache_stats global{}, statics{};
  ASSERT_TRUE(symbol_cache_statistics(current_program_space(), &global, &statics));
  // The two lookups above account for both counts: the first missed and stored its not-found
  // answer, the second was served from it.
  EXPECT_EQ(statics.hits, 1u);
  EXPECT_EQ(statics.misses, 1u);

  // A new objfile may define it: the cache is flushed.
  objfile *second = add_file("/prog/lib.so");
  buildsym_compunit b(second, "/src/c.c", "/src", language_c, 0x3000);
  symbol *now = sym(second, "absent");
  append_pending_symbol(now, b.file_symbols());
  b.end_symtab(0x3100, 0);
  // add_file announced this objfile while it was empty. Announcing it again once its unit is
  // complete drops whatever not-found answer was cached before.
  zek::observers::new_objfile.notify(second);
  symbol_lookup_debug() = 0;
  EXPECT_EQ(lookup_static_linkage_symbol("absent", VAR_DOMAIN).sym, now);
}

TEST_F(SymbolLookupTest, FoundAnswersComeFromTheCache) {
  objfile *of = add_file("/prog/a.out");
  file_a a = build_a(this, of);
  // The first call misses and stores the symbol, the second hits, which gives the counts of one
  // each below.
  EXPECT_EQ(lookup_global_or_static_symbol("v", GLOBAL_BLOCK, nullptr, VAR_DOMAIN).sym,
            a.global_v);
  EXPECT_EQ(lookup_global_or_static_symbol("v", GLOBAL_BLOCK, nullptr, VAR_DOMAIN).sym,
            a.global_v);
  symbol_cache_stats global{}, statics{};
  ASSERT_TRUE(symbol_cache_statistics(current_program_space(), &global, &statics));
  EXPECT_EQ(global.hits, 1u);
  EXPECT_EQ(global.misses, 1u);
  // An objfile may be given just with GLOBAL_BLOCK. Here it is not null and the block is
  // STATIC_BLOCK, so both halves of the condition are false and the internal error is raised.
  EXPECT_NE(internal_error_of([&] {
              lookup_global_or_static_symbol("v", STATIC_BLOCK, of, VAR_DOMAIN);
            }).find("objfile == nullptr || block_index == GLOBAL_BLOCK"),
            std::string::npos);
}

TEST_F(SymbolLookupTest, GlobalBlockIteratesItsIncludedUnitsInOrder) {
  objfile *of = add_file("/prog/a.out");
  // The units share one address range; what ties them together is the include list and the user
  // links set below.
  auto unit = [&](const char *file, const char *name) {
    buildsym_compunit b(of, file, "/src", language_c, 0x1000);
    append_pending_symbol(sym(of, name), b.global_symbols());
    return b.end_symtab(0x1100, 0);
  };
  compunit_symtab *main_cu = unit("/src/m.c", "own");
  compunit_symtab *inc1 = unit("/src/i1.h", "first");
  compunit_symtab *inc2 = unit("/src/i2.h", "second");
  // The null ends the list. The unit keeps a pointer to this local array, so the array must stay
  // in scope while the blocks are iterated.
  compunit_symtab *includes[] = {inc1, inc2, nullptr};
  main_cu->includes = includes;
  // The link back to the including unit is what lets iteration that starts at inc2 cover all three
  // units.
  inc1->user = main_cu;
  inc2->user = main_cu;

  std::vector<std::string> names;
  for (symbol *s : block_symbols(main_cu->bv->blocks[GLOBAL_BLOCK])) names.push_back(s->linkage_name);
  EXPECT_EQ(names, (std::vector<std::string>{"own", "first", "second"}));
  // An included unit's block iterates through its including unit.
  names.clear();
  for (symbol *s : block_symbols(inc2->bv->blocks[GLOBAL_BLOCK])) names.push_back(s->linkage_name);
  EXPECT_EQ(names, (std::vector<std::string>{"own", "first", "second"}));
  lookup_name_info second("second", symbol_name_match_full);
  block_iterator it;
  // The match lies in the last included unit, so the search has to go past own and first. It also
  // sets up the iterator that the advance below continues from, finding no further match.
  EXPECT_EQ(std::string(block_iterator_start_matching(main_cu->bv->blocks[GLOBAL_BLOCK], second,
                                                      &it)
                            ->linkage_name),
            "second");
  EXPECT_EQ(block_iterator_advance_matching(second, &it), nullptr);
}

TEST_F(SymbolLookupTest, UsingDirectivesAreRecordedOnce) {
  objfile *of = add_file("/prog/a.out");
  using_direct *list = nullptr;
  record_using_directive(&list, "", "std", nullptr, nullptr, {}, true, of);
  record_using_directive(&list, "", "std", nullptr, nullptr, {}, true, of);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->next, nullptr);
  // Differs from the earlier record in its excluded names, so it is added, and at the head: list
  // is now the new record and list->next the old one.
  record_using_directive(&list, "", "std", nullptr, nullptr, {"vector"}, false, of);
  ASSERT_NE(list->next, nullptr);
  ASSERT_EQ(list->excluded_names.size(), 1u);
  EXPECT_STREQ(list->excluded_names[0], "vector");
  EXPECT_EQ(list->next->next, nullptr);
}

}  // namespace
