// Symbol lookup over compunits built with the builder: scopes from local
// blocks out to other files' statics, the per-language domain rule, the
// symbol cache with its not-found answers, block iteration over included
// units, and using-directive records.
#include "zek/symtab/symtab_lookup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/inferior/progspace.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/cp_abi.h"
#include "zek/lang/language.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"
#include "zek/support/observable.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symbol_names.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/symtab_test_env.h"
#include "zek/symtab/symtab.h"

namespace {

using SymbolLookupTest = zektest::SymtabTest;

// One file: global g and v, static s and v (shadowing nothing), a function
// f [0x1000,0x1100) with parameter p and a local v, and inside it an
// inlined body [0x1040,0x1080) with its own local w.
struct file_a {
  compunit_symtab *cu;
  // Both are the pointers finish_block returned, so a test can start a lookup at either nesting
  // depth: in f itself, or in the body inlined at [0x1040,0x1080).
  const block *f_block, *inlined_block;
  // Tests compare these by address, which tells global_v from local_v although both are named "v".
  symbol *global_v, *static_s, *local_v, *param_p, *inner_w, *f;
};

// The order of builder calls matters: file-level symbols are queued first, contexts are pushed
// outer to inner and popped inner to outer, a block is finished right after its context is popped,
// and end_symtab comes last, once both blocks exist.
file_a build_a(zektest::SymtabTest *t, objfile *of) {
  buildsym_compunit b(of, "/src/a.c", "/src", language_c, 0x1000);
  file_a out{};
  out.f = t->sym(of, "f", LOC_BLOCK);
  out.global_v = t->sym(of, "v");
  out.static_s = t->sym(of, "s");
  // The list a symbol is appended to decides its scope: f and v go to the unit's global block, s
  // to its static block. The symbol itself is not marked either way.
  append_pending_symbol(out.f, b.global_symbols());
  append_pending_symbol(out.global_v, b.global_symbols());
  append_pending_symbol(out.static_s, b.file_symbols());

  context_stack *ctx = b.push_context(0, 0x1000);
  ctx->name = out.f;
  out.param_p = t->sym(of, "p", LOC_ARG);
  // The flag is set by hand in addition to LOC_ARG, since sym is given just the address class.
  out.param_p->is_argument = true;
  append_pending_symbol(out.param_p, b.local_symbols());
  out.local_v = t->sym(of, "v", LOC_LOCAL);
  append_pending_symbol(out.local_v, b.local_symbols());
  symbol *inlined_fn = t->sym(of, "helper", LOC_BLOCK);
  // Pushing sets p and v aside in the new context, so the local list collects w alone. They come
  // back as inner.locals when the context is popped.
  ctx = b.push_context(1, 0x1040);
  ctx->name = inlined_fn;
  out.inner_w = t->sym(of, "w", LOC_LOCAL);
  append_pending_symbol(out.inner_w, b.local_symbols());
  context_stack inner = b.pop_context();
  // This must run while the local list still holds w. Restoring inner.locals first would put p and
  // v in the inlined block and leave w out, and the lookup of p from there would no longer come
  // back empty.
  block *ib = b.finish_block(inner.name, inner.blocks_at_entry, nullptr, 0x1040, 0x1080);
  // This mark is what the rows starting at inlined_block test: the search leaves the function's
  // scopes here, so p of the enclosing f is not seen while the static s still is.
  ib->inlined = true;
  *b.local_symbols() = inner.locals;
  context_stack outer = b.pop_context();
  // The local list again holds p and v at this point, so they land in f's block. Its range
  // [0x1000,0x1100) must enclose the inlined [0x1040,0x1080).
  block *fb = b.finish_block(outer.name, outer.blocks_at_entry, nullptr, 0x1000, 0x1100);
  *b.local_symbols() = outer.locals;
  // The unit ends at 0x1200, past f's end at 0x1100. The block pointers taken earlier are handed
  // out after this call and used as lookup starting points, so end_symtab has to keep the same
  // block objects.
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
  symbol *o = sym(of, "o");
  // Being in the second unit's static block, o can be reached from a.c's f_block just by the last
  // step of the search, the one through other files' statics.
  append_pending_symbol(o, other.file_symbols());
  other.end_symtab(0x2100, 0);

  // A null expectation means the search ran through all scopes in vain. That makes the row for p
  // from the inlined body meaningful: no file-level symbol is named p, so a hit could come from
  // nowhere but the enclosing function.
  struct {
    const char *name;
    const block *from;
    symbol *expected;
  } cases[] = {
      {"v", a.f_block, a.local_v},         // a local shadows the global
      {"v", nullptr, a.global_v},          // no scope: the global
      {"p", a.f_block, a.param_p},         // the parameter
      {"w", a.inlined_block, a.inner_w},   // the inlined body's own
      {"p", a.inlined_block, nullptr},     // the caller's locals are hidden
      {"s", a.inlined_block, a.static_s},  // but the file's statics are not
      {"o", a.f_block, o},                 // another file's static, last
      {"nowhere", a.f_block, nullptr},
  };
  for (const auto &c : cases)
    EXPECT_EQ(lookup_symbol_in_language_scope(c.name, c.from, VAR_DOMAIN, language_c, nullptr).sym,
              c.expected)
        << c.name;
}

TEST_F(SymbolLookupTest, TagsAnswerVariableLookupsInCplusPlusOnly) {
  objfile *of = add_file("/prog/a.out");
  buildsym_compunit b(of, "/src/a.cc", "/src", language_cplus, 0x1000);
  // Both symbols are STRUCT_DOMAIN tags in the same C++ unit and differ in their own language. The
  // rule therefore has to look at the symbol's language, not the unit's.
  symbol *cxx_tag = sym(of, "S", LOC_TYPEDEF, STRUCT_DOMAIN, language_cplus);
  symbol *c_tag = sym(of, "T", LOC_TYPEDEF, STRUCT_DOMAIN, language_c);
  append_pending_symbol(cxx_tag, b.file_symbols());
  append_pending_symbol(c_tag, b.file_symbols());
  b.end_symtab(0x1100, 0);
  EXPECT_EQ(lookup_static_linkage_symbol("S", VAR_DOMAIN).sym, cxx_tag);
  EXPECT_EQ(lookup_static_linkage_symbol("T", VAR_DOMAIN).sym, nullptr);
  // T was just looked up in VAR_DOMAIN and not found. That answer must not be reused here, so a
  // cached result has to be tied to the domain as well as to the name.
  EXPECT_EQ(lookup_static_linkage_symbol("T", STRUCT_DOMAIN).sym, c_tag);
}

TEST_F(SymbolLookupTest, ResolvedBeatsUnresolvedAndLocalsBeatParameters) {
  objfile *of = add_file("/prog/a.out");
  buildsym_compunit b(of, "/src/a.c", "/src", language_c, 0x1000);
  // Both x symbols go in one static block, so scope cannot decide between them and the address
  // class has to: LOC_STATIC wins over LOC_UNRESOLVED.
  symbol *unresolved = sym(of, "x", LOC_UNRESOLVED);
  symbol *resolved = sym(of, "x", LOC_STATIC);
  append_pending_symbol(unresolved, b.file_symbols());
  append_pending_symbol(resolved, b.file_symbols());
  symbol *fn = sym(of, "fn", LOC_BLOCK);
  context_stack *ctx = b.push_context(0, 0x1000);
  ctx->name = fn;
  symbol *param = sym(of, "a", LOC_ARG);
  // The parameter and the local share the name "a" and the same function block. There is no inner
  // scope to shadow the outer one, and the lookup must prefer the symbol that is not an argument.
  param->is_argument = true;
  symbol *local = sym(of, "a", LOC_LOCAL);
  append_pending_symbol(param, b.local_symbols());
  append_pending_symbol(local, b.local_symbols());
  context_stack popped = b.pop_context();
  const block *fb = b.finish_block(fn, popped.blocks_at_entry, nullptr, 0x1000, 0x1010);
  compunit_symtab *cu = b.end_symtab(0x1100, 0);
  EXPECT_EQ(
      block_lookup_name(cu->bv->blocks[STATIC_BLOCK], "x", symbol_name_match_full, VAR_DOMAIN),
      resolved);
  EXPECT_EQ(block_lookup_name(fb, "a", symbol_name_match_full, VAR_DOMAIN), local);
}

TEST_F(SymbolLookupTest, NotFoundIsCachedUntilAnObjfileComes) {
  objfile *of = add_file("/prog/a.out");
  build_a(this, of);
  // Debug messages are switched on after the unit is built and the log is then cleared, so the
  // checks below see just what the lookups write.
  symbol_lookup_debug() = 1;
  log_.clear();
  EXPECT_EQ(lookup_static_linkage_symbol("absent", VAR_DOMAIN).sym, nullptr);
  EXPECT_NE(log_.string().find("Static block symbol cache miss for absent, VAR_DOMAIN\n"),
            std::string::npos);
  log_.clear();
  EXPECT_EQ(lookup_static_linkage_symbol("absent", VAR_DOMAIN).sym, nullptr);
  // The first lookup is checked by searching the log, since a miss may write more lines. A hit
  // must write this line and nothing else, which shows that no block was searched again.
  EXPECT_EQ(log_.string(), "Static block symbol cache hit (not found) for absent, VAR_DOMAIN\n");

  symbol_cache_stats global{}, statics{};
  ASSERT_TRUE(symbol_cache_statistics(current_program_space(), &global, &statics));
  // Two lookups of "absent" were made: the first counts as the miss, the second as the hit,
  // although the answer was "not found" both times.
  EXPECT_EQ(statics.hits, 1u);
  EXPECT_EQ(statics.misses, 1u);

  // A new objfile may define it: the cache is flushed.
  objfile *second = add_file("/prog/lib.so");
  buildsym_compunit b(second, "/src/c.c", "/src", language_c, 0x3000);
  symbol *now = sym(second, "absent");
  append_pending_symbol(now, b.file_symbols());
  b.end_symtab(0x3100, 0);
  // The event is raised by hand once the new unit is complete. It has to come after the last
  // lookup that could store "not found" and before the one that should see the new symbol.
  zek::observers::events.new_objfile.notify(second);
  // The setting outlives this test, so it is turned off again.
  symbol_lookup_debug() = 0;
  EXPECT_EQ(lookup_static_linkage_symbol("absent", VAR_DOMAIN).sym, now);
}

TEST_F(SymbolLookupTest, FoundAnswersComeFromTheCache) {
  objfile *of = add_file("/prog/a.out");
  file_a a = build_a(this, of);
  EXPECT_EQ(lookup_global_or_static_symbol("v", GLOBAL_BLOCK, nullptr, VAR_DOMAIN).sym, a.global_v);
  // The first call misses and stores its answer; this one must be served from the slot, giving one
  // miss and one hit. The exact counts also require that building the unit makes no cached global
  // lookup.
  EXPECT_EQ(lookup_global_or_static_symbol("v", GLOBAL_BLOCK, nullptr, VAR_DOMAIN).sym, a.global_v);
  symbol_cache_stats global{}, statics{};
  ASSERT_TRUE(symbol_cache_statistics(current_program_space(), &global, &statics));
  EXPECT_EQ(global.hits, 1u);
  EXPECT_EQ(global.misses, 1u);
  // An objfile may be named together with GLOBAL_BLOCK but not with STATIC_BLOCK. The check looks
  // for the text of the failed condition, so rewording that condition in the lookup code breaks
  // this test.
  EXPECT_NE(internal_error_of([&] {
              lookup_global_or_static_symbol("v", STATIC_BLOCK, of, VAR_DOMAIN);
            }).find("objfile == nullptr || block_index == GLOBAL_BLOCK"),
            std::string::npos);
}

TEST_F(SymbolLookupTest, GlobalBlockIteratesItsIncludedUnitsInOrder) {
  objfile *of = add_file("/prog/a.out");
  // Each unit gets a single global symbol, so a name in the result tells which unit's block it
  // came from. The units share the start address 0x1000, which plays no part in iterating over
  // symbols.
  auto unit = [&](const char *file, const char *name) {
    buildsym_compunit b(of, file, "/src", language_c, 0x1000);
    append_pending_symbol(sym(of, name), b.global_symbols());
    return b.end_symtab(0x1100, 0);
  };
  compunit_symtab *main_cu = unit("/src/m.c", "own");
  compunit_symtab *inc1 = unit("/src/i1.h", "first");
  compunit_symtab *inc2 = unit("/src/i2.h", "second");
  // The list has no count and ends at the null entry. The unit keeps a pointer to this local
  // array, so iteration must happen while the array is in scope.
  compunit_symtab *includes[] = {inc1, inc2, nullptr};
  main_cu->includes = includes;
  // The links are needed in both directions: includes leads from the main unit down, and user
  // leads from an included unit back up to the main one, where iteration starts.
  inc1->user = main_cu;
  inc2->user = main_cu;

  std::vector<std::string> names;
  for (symbol *s : block_symbols(main_cu->bv->blocks[GLOBAL_BLOCK]))
    names.push_back(s->linkage_name);
  // The unit's own symbols come first, then those of the included units in the order of the array.
  EXPECT_EQ(names, (std::vector<std::string>{"own", "first", "second"}));
  // An included unit's block iterates through its including unit.
  names.clear();
  for (symbol *s : block_symbols(inc2->bv->blocks[GLOBAL_BLOCK])) names.push_back(s->linkage_name);
  EXPECT_EQ(names, (std::vector<std::string>{"own", "first", "second"}));
  lookup_name_info second("second", symbol_name_match_full);
  block_iterator it;
  // The match is in the last included unit, so the iterator has to pass the blocks holding "own"
  // and "first" without returning anything. Its position is kept in it, which the advance call
  // below continues from.
  EXPECT_EQ(
      std::string(block_iterator_start_matching(main_cu->bv->blocks[GLOBAL_BLOCK], second, &it)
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
  // The second call repeated the first with equal arguments, so the list must still have one
  // entry.
  EXPECT_EQ(list->next, nullptr);
  record_using_directive(&list, "", "std", nullptr, nullptr, {"vector"}, false, of);
  ASSERT_NE(list->next, nullptr);
  // The new record is put at the head: list is now the one excluding "vector", and list->next is
  // the earlier record.
  ASSERT_EQ(list->excluded_names.size(), 1u);
  EXPECT_STREQ(list->excluded_names[0], "vector");
  EXPECT_EQ(list->next->next, nullptr);
}

TEST_F(SymbolLookupTest, TypeLayerFindsTypedefsAndCompleteStructs) {
  objfile *of = add_file("/prog/a.out");
  type *integer = init_type_integer(of, 32, 0, "int");
  type *opaque = init_type(of, TYPE_CODE_STRUCT, 0, "point");
  // The stub and the complete type are both named "point", so the search must tell them apart by
  // this mark and pass over the stub.
  TYPE_STUB(opaque) = 1;
  type *complete = init_type(of, TYPE_CODE_STRUCT, 64, "point");
  // The memory is zeroed, so the members not set below start at zero. It belongs to the type's
  // obstack and is not freed here. The field count set below must agree with the single entry
  // allocated.
  auto *fields = static_cast<type_field *>(type_obstack_zalloc(complete, sizeof(type_field)));
  fields[0].name = "x";
  fields[0].field_type = integer;
  TYPE_FIELDS(complete) = fields;
  TYPE_NFIELDS(complete) = 1;

  // The opaque declaration is global; the definition is file-local in
  // another unit, found in the static pass.
  buildsym_compunit first(of, "/src/a.c", "/src", language_c, 0x1000);
  symbol *decl = sym(of, "point", LOC_TYPEDEF, STRUCT_DOMAIN);
  decl->sym_type = opaque;
  append_pending_symbol(decl, first.global_symbols());
  symbol *alias = sym(of, "count_t", LOC_TYPEDEF);
  alias->sym_type = integer;
  append_pending_symbol(alias, first.file_symbols());
  first.end_symtab(0x1100, 0);
  buildsym_compunit second(of, "/src/b.c", "/src", language_c, 0x2000);
  symbol *def = sym(of, "point", LOC_TYPEDEF, STRUCT_DOMAIN);
  def->sym_type = complete;
  append_pending_symbol(def, second.file_symbols());
  second.end_symtab(0x2100, 0);

  ASSERT_TRUE(zektest::hooks_installed<type_lookup_interface>());
  type_lookup_interface &hooks = current_type_lookup_hooks();
  EXPECT_EQ(hooks.find_transparent_type("point"), complete);
  EXPECT_EQ(hooks.find_transparent_type("line"), nullptr);
  // Starting from false shows that the true checked below was written by the call. With a null
  // block there is no local scope to start from, and count_t is found as a static of a.c.
  bool is_typedef = false;
  EXPECT_EQ(hooks.lookup_symbol_type("count_t", nullptr, VAR_DOMAIN, &is_typedef), integer);
  EXPECT_TRUE(is_typedef);
}

TEST(SymbolNames, DefaultHashKeepsTheLastAdaComponent) {
  struct {
    const char *name, *same_as;
  } cases[] = {{"_ada_pck__foo", "foo"},
               {"pck__tTKB", "t"},
               {"foo.bar", "foo"},
               {"p1__p2__name", "name"},
               {"Value", "value"}};
  // Names that a lookup may treat as equal must have equal hashes, or a hashed search would look
  // in the wrong bucket. So "_ada_pck__foo" hashes like "foo", "pck__tTKB" drops its suffix,
  // "foo.bar" stops at the dot and "Value" is folded to lower case.
  for (const auto &c : cases)
    EXPECT_EQ(default_symbol_name_hash(c.name), default_symbol_name_hash(c.same_as)) << c.name;
  // A constant hash would pass all the rows above; this pair rules that out.
  EXPECT_NE(default_symbol_name_hash("alpha"), default_symbol_name_hash("beta"));
}

// Many names, past every growth of the table: each is still found as the
// record it was given, a prefix and the empty name among them.
TEST_F(SymbolLookupTest, InternedNamesSurviveTheTableGrowing) {
  objfile *of = add_file("/prog/a.out");
  std::vector<const demangled_name_record *> records;
  // With the two names here and n0 to n4999 the table receives 5002 entries, and "n" is a prefix
  // of 5000 of them.
  std::vector<std::string> names{"", "n"};
  for (int i = 0; i < 5000; ++i) names.push_back("n" + std::to_string(i));
  for (const std::string &name : names) {
    language lang = language_c;
    records.push_back(symbol_store_names(of->shared_data, name, true, &lang));
  }
  for (size_t i = 0; i < names.size(); ++i) {
    language lang = language_c;
    // The copy has its own storage, so the entry must be found by its characters and not by their
    // address.
    std::string copy = names[i];
    // Comparing pointers shows that records stay where they are when the table grows. Symbols may
    // hold pointers into a record, so moving one would leave those dangling.
    ASSERT_EQ(symbol_store_names(of->shared_data, copy, true, &lang), records[i]) << names[i];
    EXPECT_EQ(std::string(records[i]->mangled, records[i]->length), names[i]);
  }
  EXPECT_NE(records[0], records[1]);
}

TEST_F(SymbolLookupTest, LinkageNamesAreInternedOncePerFile) {
  objfile *of = add_file("/prog/a.out");
  // The name reads as _Z, a three-letter name "add", then two parameters of type i, which
  // demangles to add(int, int).
  std::string buffer = "_Z3addii";
  language first_lang = language_auto;
  const demangled_name_record *first =
      symbol_store_names(of->shared_data, buffer, true, &first_lang);
  buffer = "xxxxxxxx";  // the copy outlives the caller's text
  language second_lang = language_unknown;
  // A literal lasts for the whole run, so no copy is requested. The name is already in the table,
  // and the language, passed in as unknown, comes back as C++.
  const demangled_name_record *second =
      symbol_store_names(of->shared_data, "_Z3addii", false, &second_lang);
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first->mangled, "_Z3addii");
  EXPECT_EQ(first_lang, language_cplus);
  EXPECT_EQ(second_lang, language_cplus);
  ASSERT_NE(first->demangled, nullptr);
  EXPECT_STREQ(first->demangled, "add(int, int)");

  // No language claims a plain name: it keeps auto, and a C symbol of the
  // same name keeps C.
  language plain = language_auto;
  const demangled_name_record *record = symbol_store_names(of->shared_data, "main", true, &plain);
  EXPECT_EQ(plain, language_auto);
  EXPECT_EQ(record->demangled, nullptr);
  language c = language_c;
  EXPECT_EQ(symbol_store_names(of->shared_data, "main", true, &c), record);
  EXPECT_EQ(c, language_c);

  symbol *s = sym(of, "", LOC_BLOCK, VAR_DOMAIN, language_auto);
  symbol_set_names(s, "_Z3addii", true, of->shared_data);
  // Both sides are char pointers, so this compares addresses: the symbol refers to the interned
  // text instead of holding a copy.
  EXPECT_EQ(s->linkage_name, first->mangled);
  EXPECT_STREQ(symbol_source_name(s), "add(int, int)");
}

TEST_F(SymbolLookupTest, OldStyleMethodNames) {
  objfile *of = add_file("/prog/a.out");
  type *cls = init_type(of, TYPE_CODE_STRUCT, 32, "Foo");
  // The C++ part must be attached before the loop below stores method lists through
  // TYPE_CPLUS_SPECIFIC.
  attach_cplus_specific_data(cls);
  // An ABI whose only special names are operators and "__ct"/"__dt" ones.
  cxx_abi_ops saved = current_cp_abi;
  // The ABI table is global, so it was copied first and is put back at the end. Testing n[0] first
  // also matters for memory: for "i" the test stops there, before n[2], which lies past the
  // terminator.
  current_cp_abi.is_constructor_name = [](const char *n) -> int {
    return n[0] == '_' && n[2] == 'c';
  };
  current_cp_abi.is_destructor_name = [](const char *n) -> int {
    return n[0] == '_' && n[2] == 'd';
  };
  current_cp_abi.is_operator_name = [](const char *n) {
    return std::strncmp(n, "operator", 8) == 0 ? 1 : 0;
  };
  // The built name is the method, "__", C and V for the qualifiers, the length and name of the
  // class, then the physname. So const bar(int) of Foo gives "bar__C3Fooi". Physnames that are
  // already complete, such as "_ZN3Foo3barEi" and "__dt__3Foo", come back unchanged.
  struct {
    const char *method, *physname;
    bool is_const, is_volatile;
    const char *expected;
  } cases[] = {
      {"bar", "i", false, false, "bar__3Fooi"},
      {"bar", "i", true, false, "bar__C3Fooi"},
      {"bar", "i", true, true, "bar__CV3Fooi"},
      {"Foo", "i", false, false, "__3Fooi"},               // a constructor
      {"bar", "t3Bar1Zi", false, false, "bar__t3Bar1Zi"},  // template class: no class name
      {"bar", "_ZN3Foo3barEi", false, false, "_ZN3Foo3barEi"},
      {"operator+", "i", false, false, "i"},
      {"~Foo", "__dt__3Foo", false, false, "__dt__3Foo"},
  };
  for (const auto &c : cases) {
    fn_field f{};
    f.physname = c.physname;
    f.is_const = c.is_const;
    f.is_volatile = c.is_volatile;
    // The class has one method list with one overload, which the indices 0, 0 below select. Both f
    // and list live for a single round, so the class is pointed at new ones each time.
    fn_fieldlist list{c.method, 1, &f};
    TYPE_CPLUS_SPECIFIC(cls)->fn_fieldlists = &list;
    TYPE_CPLUS_SPECIFIC(cls)->nfn_fields = 1;
    char *name = build_old_style_method_physname(cls, 0, 0);
    EXPECT_STREQ(name, c.expected) << c.method << " " << c.physname;
    // The name is allocated for the caller, who releases it with free.
    std::free(name);
  }
  // The last round's list is out of scope, so the class must not keep pointing at it.
  TYPE_CPLUS_SPECIFIC(cls)->fn_fieldlists = nullptr;
  TYPE_CPLUS_SPECIFIC(cls)->nfn_fields = 0;
  current_cp_abi = saved;
}

}  // namespace
