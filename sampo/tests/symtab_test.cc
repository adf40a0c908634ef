// The analyser's symbol table: which of several symbols at one address
// stays, how ranges end, and the address lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sampo/sampo.h"

namespace {

using sampo::profile_symbol;

profile_symbol sym(const char *name, sampo::address addr, bool global, bool func) {
  profile_symbol s;
  s.name = name;
  s.addr = addr;
  s.is_static = !global;
  s.is_func = func;
  return s;
}

struct finalize_case {
  const char *name;
  std::vector<profile_symbol> input;
  std::vector<std::string> kept;
};

class FinalizeTest : public testing::TestWithParam<finalize_case> {};

TEST_P(FinalizeTest, KeepsOnePerAddress) {
  sampo::sampo_run run;
  run.symtab.base = GetParam().input;
  sampo::symtab_finalize(run, run.symtab);
  std::vector<std::string> names;
  for (const profile_symbol &s : run.symtab.base) names.push_back(s.name);
  EXPECT_EQ(names, GetParam().kept);
}

const finalize_case kFinalize[] = {
    {"global_over_static",
     {sym("start", 0x100, false, true), sym("_start", 0x100, true, true)},
     {"_start"}},
    {"plain_name_over_underscores",
     {sym("__x", 0x100, true, true), sym("x", 0x100, true, true)},
     {"x"}},
    {"function_over_object", {sym("d", 0x100, true, false), sym("f", 0x100, true, true)}, {"f"}},
    {"single_underscore_over_double",
     {sym("__y", 0x100, true, false), sym("_y", 0x100, true, false)},
     {"_y"}},
    {"sorted_by_address", {sym("b", 0x200, true, true), sym("a", 0x100, true, true)}, {"a", "b"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FinalizeTest, testing::ValuesIn(kFinalize),
                         [](const testing::TestParamInfo<finalize_case> &i) {
                           return i.param.name;
                         });

TEST(Finalize, EndsAtTheNextSymbolAndDropsReversedRanges) {
  sampo::sampo_run run;
  profile_symbol bad = sym("bad", 0x300, true, true);
  bad.end_addr = 0x2ff;  // ends before it starts
  run.symtab.base = {sym("a", 0x100, true, true), bad, sym("c", 0x400, true, true)};
  sampo::symtab_finalize(run, run.symtab);
  ASSERT_EQ(run.symtab.len(), 2u);
  EXPECT_STREQ(run.symtab.base[0].name, "a");
  EXPECT_EQ(run.symtab.base[0].end_addr, 0x2ffu);
  EXPECT_STREQ(run.symtab.base[1].name, "c");
}

TEST(Lookup, RangesAndGaps) {
  sampo::sampo_run run;
  profile_symbol a = sym("a", 0x100, true, true), b = sym("b", 0x200, true, true);
  a.end_addr = 0x17f;  // a gap before b
  b.end_addr = 0x27f;
  run.symtab.base = {a, b};
  EXPECT_EQ(sampo::sym_lookup(run, run.symtab, 0xff), nullptr);
  EXPECT_STREQ(sampo::sym_lookup(run, run.symtab, 0x100)->name, "a");
  EXPECT_STREQ(sampo::sym_lookup(run, run.symtab, 0x17f)->name, "a");
  EXPECT_EQ(sampo::sym_lookup(run, run.symtab, 0x180), nullptr);  // one past a's end
  EXPECT_STREQ(sampo::sym_lookup(run, run.symtab, 0x27f)->name, "b");
  EXPECT_EQ(sampo::sym_lookup(run, run.symtab, 0x280), nullptr);
  sampo::symbol_table empty;
  EXPECT_EQ(sampo::sym_lookup(run, empty, 0x100), nullptr);
}

}  // namespace
