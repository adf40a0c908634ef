// Ada symbol lookup over a fake symbol table: renaming directives (and
// one that names itself), stubs beside their full types, and the cache of
// global lookups, refilled after an objfile comes or goes.
#include "zek/ada/ada_lookup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "zek/ada/ada_lang.h"
#include "zek/arch/arch_utils.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/support/observable.h"
#include "zek/support/session_reset.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"
#include "vof/section.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/tests/installed_hooks.h"
#include "zeksupport/errors.h"
#include "zek/value/parse.h"

namespace zektest {
namespace {

// Runs Ada name lookup against a hand-built symbol table and checks what is found and, for cached
// lookups, whether the debug reader is walked again. The fixture makes one fake file with a global
// block, a static block and a body block made on the static one; tests add symbols to these, then
// ask by name. The lookup cache and the program space's list of objfiles outlive a test, so the
// cache is emptied at both ends and of_ is taken off the list. The derived fixture further down
// ties the symbols to an objfile and a file, so that results can be kept.
class AdaLookupTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    _initialize_ada_exp();
    select_language(language_ada);
    fake_ = std::make_unique<symtab_fake>();
    file_ = fake_->add_file();
    body_ = fake_->new_block(file_.static_block);
    ada_lookup_cache_clear();
  }
  // Goes in the reverse order of the set-up, with the base last because of_ is still needed here.
  // std::erase does nothing when of_ was never listed, so tests that did not push it need no case
  // of their own.
  void TearDown() override {
    std::erase(current_program_space()->objfiles, of_.get());
    ada_lookup_cache_clear();
    fake_.reset();
    TypeTest::TearDown();
  }
  symbol *add(block *b, const char *name, type *t, int aclass = LOC_STATIC) {
    return fake_->add(b, name, t, aclass, VAR_DOMAIN, language_ada);
  }
  // The text is what a user types ("pck.g") and the results are linkage names ("pck__g"), in the
  // order the lookup gave them. An empty vector means that nothing was found.
  std::vector<std::string> names(const char *text, const block *b) {
    std::vector<std::string> out;
    for (const block_symbol &c : ada_lookup_symbol_candidates(text, b, VAR_DOMAIN))
      out.push_back(c.sym->linkage_name);
    return out;
  }

  std::unique_ptr<symtab_fake> fake_;
  symtab_fake::file file_{};
  block *body_ = nullptr;
};

TEST_F(AdaLookupTest, RenamingDirectivesNameTheirDeclaration) {
  symbol *x = add(file_.static_block, "pck__x", bt_->bt_int);
  fake_->add_using(body_, "", "", "y", "pck__x");
  // An alias naming itself is followed once, not forever.
  using_direct *self = fake_->add_using(body_, "", "", "z", "z");
  std::vector<block_symbol> found = ada_lookup_symbol_candidates("y", body_, VAR_DOMAIN);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].sym, x);
  EXPECT_EQ(names("z", body_), std::vector<std::string>{});
  // The mark on the directive must be down again once the lookup has ended.
  EXPECT_FALSE(self->searched);
  // A directive of a namespace is not a renaming.
  fake_->add_using(body_, "", "other", "w", "pck__x");
  EXPECT_EQ(names("w", body_), std::vector<std::string>{});
}

// The first pair differs in address (0x100 and 0x200), so a shared address cannot be what merges
// them: the stub gives way to the full type of the same name. The second pair has one complete
// type and differs only in address, and both symbols stay.
TEST_F(AdaLookupTest, StubsAndPartsOfOneEntityGiveOneCandidate) {
  type *stub = objfile_struct("pck__rec", {});
  TYPE_STUB(stub) = 1;
  type *full = objfile_struct("pck__rec", {field("a", bt_->bt_int)});
  symbol *a = add(body_, "pck__r", stub);
  a->value.address = 0x100;
  symbol *b = add(body_, "pck__r", full);
  b->value.address = 0x200;
  std::vector<block_symbol> found = ada_lookup_symbol_candidates("pck.r", body_, VAR_DOMAIN);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].sym, b);
  // Two variables of one name at two addresses are two.
  symbol *c = add(body_, "pck__v", bt_->bt_int);
  c->value.address = 0x10;
  symbol *d = add(body_, "pck__v", bt_->bt_int);
  d->value.address = 0x20;
  EXPECT_EQ(names("pck.v", body_).size(), 2u);
}

// An objfile whose global symbols come one at a time from the fake, each
// walk counted.
struct counted_reader {
  // Counts calls of the reader, not symbols. One lookup may call it more than once, so the test
  // compares with an earlier count and never with a fixed number.
  int walks = 0;
  // While this is null the reader finds nothing.
  symbol *global = nullptr;
  const block *global_block = nullptr;
};
// The state stands outside the reader because map_matching_symbols is const and could not change a
// plain member. Being static it also outlives the test, which therefore starts by resetting it.
counted_reader &reader() {
  static counted_reader r;
  return r;
}

TEST_F(AdaLookupTest, GlobalLookupsAreCachedUntilObjfilesChange) {
  reader() = counted_reader();
  struct counting final : debug_info_reader {
    // Offers the one symbol only on a global walk, and only if the matcher chosen for the
    // looked-up name accepts it. The call with a null symbol closes the walk and is made even when
    // nothing matched.
    void map_matching_symbols(objfile *, const lookup_name_info &name, int, int global,
                              const quick_block_symbol_callback &callback,
                              int (*)(const char *, const char *)) const override {
      reader().walks++;
      symbol *sym = reader().global;
      if (global && sym && ada_symbol_name_matcher_for(name)(sym->linkage_name, name, nullptr))
        callback(sym, reader().global_block);
      callback(nullptr, nullptr);
    }
  };
  static const counting fake;
  of_->set_debug_reader(&fake);
  current_program_space()->objfiles.push_back(of_.get());
  ada_lookup_initialize();

  // Found nothing: a second lookup does not walk again.
  EXPECT_EQ(names("pck.g", nullptr), std::vector<std::string>{});
  int walks = reader().walks;
  // Without this the equal counts below could both be zero and would prove nothing about the
  // cache.
  EXPECT_GT(walks, 0);
  EXPECT_EQ(names("pck.g", nullptr), std::vector<std::string>{});
  EXPECT_EQ(reader().walks, walks);

  // A new objfile empties the cache: the name is found now.
  reader().global = add(file_.global, "pck__g", bt_->bt_int);
  reader().global_block = file_.global;
  // The symbol is already in place, but until this notice the stored miss for "pck.g" would still
  // be the answer.
  zek::observers::events.new_objfile.notify(of_.get());
  EXPECT_EQ(names("pck.g", nullptr), std::vector<std::string>{"pck__g"});
  EXPECT_GT(reader().walks, walks);
  walks = reader().walks;
  // Only a symbol of a file's global or static block is kept: this one
  // belongs to no file, so the next lookup walks again.
  EXPECT_EQ(names("pck.g", nullptr), std::vector<std::string>{"pck__g"});
  EXPECT_GT(reader().walks, walks);

  // The other domain is another entry.
  walks = reader().walks;
  EXPECT_EQ(ada_cached_lookup("pck__nothing", nullptr, VAR_DOMAIN), nullptr);
  EXPECT_GT(reader().walks, walks);
  walks = reader().walks;
  EXPECT_EQ(ada_cached_lookup("pck__nothing", nullptr, VAR_DOMAIN), nullptr);
  EXPECT_EQ(reader().walks, walks);
  EXPECT_EQ(ada_cached_lookup("pck__nothing", nullptr, STRUCT_DOMAIN), nullptr);
  EXPECT_GT(reader().walks, walks);
  walks = reader().walks;
  // Only the notice is sent. The objfile stays in the program space, so a lookup the cache cannot
  // answer still reaches the reader and raises the count.
  zek::observers::events.free_objfile.notify(of_.get());
  EXPECT_EQ(ada_cached_lookup("pck__nothing", nullptr, VAR_DOMAIN), nullptr);
  EXPECT_GT(reader().walks, walks);
  of_->set_debug_reader(nullptr);
}

TEST_F(AdaLookupTest, NonlocalLookupFindsProgramTypesBeforePrimitiveOnes) {
  zekarch *old = target_zekarch();
  // The hook takes no architecture argument, so the fixture's is made the target's while primitive
  // types are looked up. This is global state, hence the old value kept above.
  set_target_zekarch(arch_.get());
  const language_defn *ada = &ada_language_record;
  block_symbol primitive = ada->la_nonlocal_symbol_lookup(ada, "integer", body_, VAR_DOMAIN);
  ASSERT_NE(primitive.sym, nullptr);
  EXPECT_EQ(primitive.sym->aclass(), LOC_TYPEDEF);
  EXPECT_STREQ(TYPE_NAME(symbol_type(primitive.sym)), "integer");
  // Asked again, the same symbol.
  EXPECT_EQ(ada->la_nonlocal_symbol_lookup(ada, "integer", body_, VAR_DOMAIN).sym, primitive.sym);
  EXPECT_EQ(ada->la_nonlocal_symbol_lookup(ada, "integer", body_, STRUCT_DOMAIN).sym, nullptr);
  EXPECT_EQ(ada->la_nonlocal_symbol_lookup(ada, "no_such_type", body_, VAR_DOMAIN).sym, nullptr);
  // Declared as a short, unlike the primitive type, and added after the primitive one was already
  // found twice: the earlier answers must not hide the program's own declaration.
  symbol *own = add(file_.static_block, "integer", bt_->bt_short, LOC_TYPEDEF);
  EXPECT_EQ(ada->la_nonlocal_symbol_lookup(ada, "integer", body_, VAR_DOMAIN).sym, own);
  // What is local to the body is not seen from outside it.
  add(body_, "local_only", bt_->bt_int);
  EXPECT_EQ(ada->la_nonlocal_symbol_lookup(ada, "local_only", body_, VAR_DOMAIN).sym, nullptr);
  set_target_zekarch(old);
}

// The type named is the pointer's target, not the pointer, and the address is padded to sixteen
// hex digits: 0x40001000 gives 0x0000000040001000. The caller owns the text and releases it with
// free.
TEST_F(AdaLookupTest, WatchedLocationIsNamedByTypeAndAddress) {
  type *pointer = pointer_type_of(bt_->bt_int);
  char *text = ada_language_record.la_watch_location_text(pointer, 0x40001000);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "{int} 0x0000000040001000");
  std::free(text);
}

// An objfile whose global block comes from the fake, walked by domain,
// each walk counted; its symbols belong to a file of the objfile.
struct owned_reader {
  int walks = 0;
  const block *global_block = nullptr;
};
owned_reader &owned() {
  static owned_reader r;
  return r;
}

class AdaTypeLookupTest : public AdaLookupTest {
 protected:
  // Links st_ to cu_, cu_ to bv_ and bv_ to the two blocks, so that a symbol can be traced to a
  // file whose global block holds it. The cache keeps only such symbols. The base must run first,
  // since it makes file_, and the static reader state is reset because it survives from test to
  // test.
  void SetUp() override {
    AdaLookupTest::SetUp();
    owned() = owned_reader();
    owned().global_block = file_.global;
    of_->set_debug_reader(&fake_);
    current_program_space()->objfiles.push_back(of_.get());
    blocks_[GLOBAL_BLOCK] = file_.global;
    blocks_[STATIC_BLOCK] = file_.static_block;
    bv_.nblocks = 2;
    bv_.blocks = blocks_;
    cu_.bv = &bv_;
    st_.compunit = &cu_;
  }
  // The reader is a member of this fixture while the objfile belongs to the base, so it is
  // detached before the base takes over.
  void TearDown() override {
    of_->set_debug_reader(nullptr);
    AdaLookupTest::TearDown();
  }
  // The inherited helper adds symbols in VAR_DOMAIN only, so the wanted domain is set afterwards.
  // The owner and the symtab are what tie the symbol to the objfile and its file.
  symbol *global(const char *name, type *t, int aclass, int domain) {
    symbol *sym = add(file_.global, name, t, aclass);
    sym->domain = static_cast<uint8_t>(domain);
    sym->owner = of_.get();
    sym->sym_symtab = &st_;
    return sym;
  }

  // The global block's symbols, each walk counted.
  struct owned_symbols final : debug_info_reader {
    // Walks that are not global are counted too, though they offer nothing. The block iterator
    // takes a plain function and a void pointer, so the callback's address travels as data; the
    // const_cast only lets it pass as void and the lambda restores the const. Returning true keeps
    // the iteration going, so further matches are offered as well.
    void map_matching_symbols(objfile *, const lookup_name_info &name, int domain, int global,
                              const quick_block_symbol_callback &callback,
                              int (*)(const char *, const char *)) const override {
      owned().walks++;
      if (global)
        iterate_over_block_symbols(
            owned().global_block, name, domain,
            [](block_symbol found, void *data) {
              (*static_cast<const quick_block_symbol_callback *>(data))(found.sym, found.blk);
              return true;
            },
            const_cast<quick_block_symbol_callback *>(&callback));
      callback(nullptr, nullptr);
    }
  };
  // Hides the base's member of the same name: in this fixture the name means the reader, while the
  // inherited add still reaches the symbol table.
  owned_symbols fake_;
  block *blocks_[2] = {};
  blockvector bv_;
  compunit_symtab cu_;
  symtab st_;
};

TEST_F(AdaTypeLookupTest, TypesByNameComeFromTheCacheAfterTheFirstLookup) {
  type *rec = objfile_struct("pck__rec", {field("a", bt_->bt_int)});
  global("pck__t", bt_->bt_short, LOC_TYPEDEF, VAR_DOMAIN);
  global("pck__rec", rec, LOC_TYPEDEF, STRUCT_DOMAIN);
  // A variable is no type, whatever its name.
  global("pck__v", bt_->bt_int, LOC_STATIC, VAR_DOMAIN);
  EXPECT_EQ(ada_find_type_by_name("pck__t"), bt_->bt_short);
  EXPECT_EQ(ada_find_type_by_name("pck__rec"), rec);
  EXPECT_EQ(ada_find_type_by_name("pck__v"), nullptr);
  EXPECT_EQ(ada_find_type_by_name("pck__none"), nullptr);
  // Taken after two hits and two misses, so the equal count below shows that a miss is remembered
  // as well as a type from either domain.
  int walks = owned().walks;
  EXPECT_EQ(ada_find_type_by_name("pck__t"), bt_->bt_short);
  EXPECT_EQ(ada_find_type_by_name("pck__rec"), rec);
  EXPECT_EQ(ada_find_type_by_name("pck__none"), nullptr);
  EXPECT_EQ(owned().walks, walks);
  // Matched verbatim: neither folded nor wild.
  EXPECT_EQ(ada_find_type_by_name("PCK__T"), nullptr);
  EXPECT_EQ(ada_find_type_by_name("t"), nullptr);
}

// A chain of selections is looked up only in its prefixes no longer than
// the longest name of the objfile: the walks do not grow with the chain.
TEST_F(AdaTypeLookupTest, LongSelectionChainsLookUpOnlyPrefixesOfNameLength) {
  global("pck__x", bt_->bt_int, LOC_STATIC, VAR_DOMAIN);
  std::string long_name = "pck";
  // Gives a name of 3 + 40 * 6 = 243 characters, the longest in the objfile.
  for (int i = 0; i < 40; i++) long_name += "__part";
  global(long_name.c_str(), bt_->bt_int, LOC_STATIC, VAR_DOMAIN);
  of_->compunits = &cu_;
  auto walks_for = [&](const std::string &text) {
    // Both chains share their leading prefixes. With the cache left filled, the second would be
    // answered from it and the counts could not be compared.
    ada_lookup_cache_clear();
    int before = owned().walks;
    parse_whole_expression(text.c_str());
    return owned().walks - before;
  };
  auto chain = [](std::string head, int n) {
    for (int i = 0; i < n; i++) head += ".ada.tags";
    return head;
  };
  int short_walks = walks_for(chain("pck.x", 30));
  EXPECT_GT(short_walks, 0);
  // Thirty rounds already make 5 + 30 * 9 = 275 characters, more than the longest name has. The
  // other 2970 rounds therefore add only prefixes that are too long to look up.
  EXPECT_EQ(walks_for(chain("pck.x", 3000)), short_walks);
  // A name longer than the bound's floor is still found, and so is a
  // selection from it.
  std::string dotted = "pck";
  for (int i = 0; i < 40; i++) dotted += ".part";
  EXPECT_NO_THROW(parse_whole_expression(dotted.c_str()));
  EXPECT_EQ(walks_for(chain(dotted, 3000)), walks_for(chain(dotted, 30)));
  // cu_ is a member of this fixture and the objfile belongs to the base, so the link is undone
  // here.
  of_->compunits = nullptr;
}

TEST_F(AdaTypeLookupTest, CachedResultsAnswerOnlyLookupsMatchedTheSameWay) {
  symbol *g = global("pck__g", bt_->bt_int, LOC_STATIC, VAR_DOMAIN);
  global("pck__h", bt_->bt_int, LOC_STATIC, VAR_DOMAIN);
  // Typed as g, the one entity ending so; as a linkage name, nothing.
  EXPECT_EQ(names("g", nullptr), std::vector<std::string>{"pck__g"});
  EXPECT_EQ(ada_cached_lookup("g", nullptr, VAR_DOMAIN), nullptr);
  // Asked again because the miss just stored has the same text and domain; it must not replace the
  // earlier hit.
  EXPECT_EQ(names("g", nullptr), std::vector<std::string>{"pck__g"});
  EXPECT_EQ(ada_cached_lookup("pck__g", nullptr, VAR_DOMAIN), g);
  // In the other order too.
  EXPECT_EQ(ada_cached_lookup("h", nullptr, VAR_DOMAIN), nullptr);
  // Here the miss is stored first. Were the way of matching not part of the entry, this lookup
  // would find nothing.
  EXPECT_EQ(names("h", nullptr), std::vector<std::string>{"pck__h"});
}

TEST_F(AdaTypeLookupTest, EncodedLookupNeedsSomewhereToStoreItsResult) {
  symbol *v = global("pck__v", bt_->bt_int, LOC_STATIC, VAR_DOMAIN);
  block_symbol found;
  ada_lookup_encoded_symbol("pck__v", nullptr, VAR_DOMAIN, &found);
  EXPECT_EQ(found.sym, v);
  std::string message;
  {
    // These handlers throw the problem's text as a std::string, which lets the test read it and go
    // on. The inner scope puts the former handlers back before the check. If nothing is thrown,
    // message stays empty and the check fails.
    zektest::throwing_problem_handlers handlers;
    zektest::scoped_hooks<zek_problem_handlers> installed(handlers);
    try {
      ada_lookup_encoded_symbol("pck__v", nullptr, VAR_DOMAIN, nullptr);
    } catch (const std::string &text) {
      message = text;
    }
  }
  EXPECT_NE(message.find("out != NULL"), std::string::npos) << message;
}

TEST_F(AdaTypeLookupTest, FirstSymbolFoundHasItsSection) {
  // Two sections; the variable lies in the second.
  vof_section text{}, data{};
  of_->sections.resize(2);
  // With offsets of zero the section bounds are compared with the symbols' addresses as they
  // stand.
  of_->section_offsets.assign(2, 0);
  of_->sections[0] = {of_.get(), ".text", 0x1000, 0x2000, &text, 0};
  of_->sections[1] = {of_.get(), ".data", 0x4000, 0x5000, &data, 0};
  symbol *v = global("pck__v", bt_->bt_int, LOC_STATIC, VAR_DOMAIN);
  v->value.address = 0x4010;
  // Outside every section: the first one.
  symbol *w = global("pck__w", bt_->bt_int, LOC_STATIC, VAR_DOMAIN);
  w->value.address = 0x9000;
  EXPECT_EQ(ada_lookup_first_symbol("pck.v", nullptr, VAR_DOMAIN).sym, v);
  // The lookup fills in the index as it returns the symbol: 0x4010 lies between 0x4000 and 0x5000,
  // the bounds of section 1.
  EXPECT_EQ(v->section_index, 1);
  EXPECT_EQ(ada_lookup_first_symbol("pck.w", nullptr, VAR_DOMAIN).sym, w);
  EXPECT_EQ(w->section_index, 0);
  // The sections point to the two local vof_section objects, so they are dropped before those go
  // out of scope.
  of_->sections.clear();
  of_->section_offsets.clear();
}

TEST_F(AdaTypeLookupTest, MinimalSymbolsMatchWildFromTheLastObjfile) {
  auto msym = [](const char *name, minimal_symbol_type kind) {
    minimal_symbol m;
    m.linkage_name = name;
    m.type = kind;
    return m;
  };
  objfile other(arch_.get(), "other");
  of_->shared_data->msymbols = {msym("pck__count", mst_data), msym("_ada_main", mst_text)};
  other.shared_data->msymbols = {msym("count", mst_solib_trampoline), msym("lib__count", mst_data)};
  current_program_space()->objfiles.push_back(&other);
  // Both objfiles have a match, and the one listed last wins. Within it the trampoline is passed
  // over, although its name is exactly "count", in favour of the data symbol lib__count.
  bound_minimal_symbol found = ada_lookup_minimal_symbol("count");
  EXPECT_EQ(found.of, &other);
  ASSERT_NE(found.minsym, nullptr);
  EXPECT_STREQ(found.minsym->linkage_name, "lib__count");
  found = ada_lookup_minimal_symbol("pck__count");
  EXPECT_EQ(found.of, of_.get());
  // The main program's symbol is found without its "_ada_" prefix.
  EXPECT_EQ(ada_lookup_minimal_symbol("main").minsym, &of_->shared_data->msymbols[1]);
  EXPECT_EQ(ada_lookup_minimal_symbol("message").minsym, nullptr);
  // A wild match must begin at a component of the name, so a mere ending of "count" finds nothing.
  EXPECT_EQ(ada_lookup_minimal_symbol("ount").minsym, nullptr);
  // The list holds a bare pointer to a local object, which has to leave it before the test
  // returns.
  std::erase(current_program_space()->objfiles, &other);
  of_->shared_data->msymbols.clear();
}

// An overload suffix such as "__2" and a space before the parameters leave names equal, while
// "___XVE" or one more letter puts the symbol after the text. Upper case sorts before lower.
TEST(AdaNameOrder, CaseFirstThenSuffixesAndParameters) {
  const struct {
    const char *symbol, *text;
    int sign;
  } rows[] = {
      {"pck__f", "pck__f", 0},
      {"PCK__F", "pck__f", -1},
      {"pck__f__2", "pck__f", 0},
      {"pck__f___XVE", "pck__f", 1},
      {"pck__fx", "pck__f", 1},
      {"pck__a", "pck__b", -1},
      {"pck__f (int)", "pck__f(int)", 0},
  };
  for (const auto &r : rows) {
    // Only the sign of the result matters, so it is reduced to -1, 0 or 1: a result of 5 would
    // give 1 - 0 = 1.
    int c = ada_compare_names(r.symbol, r.text);
    EXPECT_EQ((c > 0) - (c < 0), r.sign) << r.symbol << " " << r.text;
  }
}

}  // namespace
}  // namespace zektest
