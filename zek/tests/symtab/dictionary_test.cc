// Dictionaries of block symbols: bucket counts of fixed hashed tables,
// growth of expandable ones, declaration order of linear ones, one
// dictionary per language, and matching iteration across dictionaries.
#include "zek/symtab/dictionary.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "libmoru/obstack.h"
#include "zek/symtab/buildsym.h"
#include "zek/tests/installed_hooks.h"
#include "zeksupport/errors.h"

namespace {

class DictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override { obstack_init(&ob_); }
  void TearDown() override {
    free_pending_list(&pending_);
    obstack_free(&ob_, nullptr);
  }
  symbol *make(const char *name, language lang = language_c) {
    names_.emplace_back(name);
    symbol &s = symbols_.emplace_back();
    s.linkage_name = names_.back().c_str();
    s.lang = lang;
    return &s;
  }
  void pend(symbol *s) { append_pending_symbol(s, &pending_); }
  static std::vector<std::string> names_of(const multidictionary *md) {
    std::vector<std::string> out;
    mdict_iterator it;
    for (symbol *s = multidict_first(md, &it); s; s = multidict_next(&it))
      out.push_back(s->linkage_name);
    return out;
  }
  static std::vector<symbol *> matches(const multidictionary *md, const char *name) {
    lookup_name_info lookup(name, symbol_name_match_full);
    std::vector<symbol *> out;
    mdict_iterator it;
    for (symbol *s = multidict_first_match(md, lookup, &it); s;
         s = multidict_next_match(lookup, &it))
      out.push_back(s);
    return out;
  }

  obstack ob_;
  pending *pending_ = nullptr;
  std::deque<symbol> symbols_;
  std::deque<std::string> names_;
};

TEST_F(DictionaryTest, FixedHashedBucketCountIsAFifthPlusOne) {
  struct {
    int symbols;
    int buckets;
  } cases[] = {{0, 1}, {4, 1}, {5, 2}, {10, 3}, {99, 20}};
  for (const auto &c : cases) {
    free_pending_list(&pending_);
    for (int i = 0; i < c.symbols; ++i) pend(make(("v" + std::to_string(i)).c_str()));
    multidictionary *md = multidict_from_pending_hashed(&ob_, pending_);
    if (c.symbols == 0) {
      EXPECT_EQ(multidict_size(md), 0);
      continue;
    }
    EXPECT_EQ(multidict_size(md), c.buckets) << c.symbols;
    EXPECT_EQ(names_of(md).size(), static_cast<size_t>(c.symbols));
    for (int i = 0; i < c.symbols; ++i) {
      std::string name = "v" + std::to_string(i);
      ASSERT_EQ(matches(md, name.c_str()).size(), 1u) << name;
    }
  }
}

TEST_F(DictionaryTest, ExpandableHashedGrowsAtTheFiftiethSymbol) {
  multidictionary *md = multidict_new_hashed_expandable(language_c);
  for (int i = 0; i < 49; ++i) multidict_add_symbol(md, make(("n" + std::to_string(i)).c_str()));
  EXPECT_EQ(md->dictionaries[0]->nbuckets, 10);
  multidict_add_symbol(md, make("n49"));
  EXPECT_EQ(md->dictionaries[0]->nbuckets, 21);
  EXPECT_EQ(multidict_size(md), 50);
  for (int i = 0; i < 50; ++i) {
    std::string name = "n" + std::to_string(i);
    EXPECT_EQ(matches(md, name.c_str()).size(), 1u) << name;
  }
  multidict_free(md);
}

TEST_F(DictionaryTest, LinearKeepsDeclarationOrder) {
  for (const char *n : {"first", "second", "third"}) pend(make(n));
  multidictionary *md = multidict_from_pending_linear(&ob_, pending_);
  EXPECT_EQ(names_of(md), (std::vector<std::string>{"first", "second", "third"}));

  multidictionary *grown = multidict_new_linear_expandable(language_c);
  std::vector<std::string> expected;
  for (int i = 0; i < 25; ++i) {
    expected.push_back("p" + std::to_string(i));
    multidict_add_symbol(grown, make(expected.back().c_str()));
  }
  EXPECT_EQ(names_of(grown), expected);
  multidict_free(grown);
}

TEST_F(DictionaryTest, OneDictionaryPerLanguage) {
  symbol *c_sym = make("f");
  symbol *cxx_sym = make("f", language_cplus);
  cxx_sym->source_name = "f(int)";
  symbol *other = make("g", language_cplus);
  other->source_name = "g()";
  pend(c_sym);
  pend(cxx_sym);
  pend(other);
  multidictionary *md = multidict_from_pending_hashed(&ob_, pending_);
  EXPECT_EQ(md->count, 2);
  // "f(int)" reaches the C++ symbol through the C++ hash and matcher; the C
  // symbol of that spelling is found through its own dictionary.
  EXPECT_EQ(matches(md, "f(int)"), (std::vector<symbol *>{cxx_sym}));
  std::vector<symbol *> both = matches(md, "f");
  EXPECT_EQ(std::set<symbol *>(both.begin(), both.end()), (std::set<symbol *>{c_sym, cxx_sym}));
  EXPECT_EQ(both.size(), 2u);
}

TEST_F(DictionaryTest, MatchesInTheSecondDictionaryComeOnceEach) {
  multidictionary *md = multidict_new_linear_expandable(language_c);
  multidict_add_symbol(md, make("a"));
  symbol *x1 = make("x", language_asm);
  symbol *x2 = make("x", language_asm);
  multidict_add_symbol(md, x1);
  multidict_add_symbol(md, x2);
  EXPECT_EQ(md->count, 2);
  EXPECT_EQ(md->dictionaries[1]->ops->kind, DICT_LINEAR_EXPANDABLE);
  EXPECT_EQ(matches(md, "x"), (std::vector<symbol *>{x1, x2}));
  EXPECT_TRUE(matches(md, "y").empty());
  multidict_free(md);
}

TEST_F(DictionaryTest, AddingToAFixedDictionaryIsAnInternalError) {
  pend(make("a"));
  multidictionary *md = multidict_from_pending_hashed(&ob_, pending_);
  std::string message;
  {
    zektest::throwing_problem_handlers handlers;
    zektest::scoped_hooks<zek_problem_handlers> installed(handlers);
    try {
      multidict_add_symbol(md, make("b", language_cplus));
    } catch (const std::string &text) {
      message = text;
    }
  }
  EXPECT_NE(message.find("attempted to expand non-expandable multidictionary"), std::string::npos)
      << message;
}

}  // namespace
