// The analyser's symbol table: which of several symbols at one address
// stays, how ranges end, and the address lookup.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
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

// Forty global functions at one address, with their copies as static
// functions and as objects, names in no order: the first global function
// given stays, which only a sort keeping equals in their order gives.
std::vector<profile_symbol> many_alike() {
  static const char *const kNames[] = {"m7", "k2", "z9", "a1", "q4", "b8", "x3", "c5", "w0", "d6",
                                       "v2", "e9", "u4", "f1", "t8", "g3", "s5", "h0", "r6", "i2",
                                       "p9", "j4", "o1", "l8", "n3", "y5", "m0", "k6", "z2", "a9",
                                       "q1", "b4", "x8", "c3", "w5", "d0", "v6", "e2", "u9", "f4"};
  std::vector<profile_symbol> out;
  for (int kind = 0; kind < 3; ++kind)
    for (const char *name : kNames) out.push_back(sym(name, 0x100, kind == 0, kind != 2));
  // The globals, then the statics, each from the last name to the first.
  std::reverse(out.begin(), out.begin() + 80);
  std::rotate(out.begin(), out.begin() + 40, out.begin() + 80);
  return out;
}

const finalize_case kFinalize[] = {
    {"first_of_many_alike", many_alike(), {"f4"}},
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

struct lookup_case {
  const char *name;
  std::vector<std::pair<sampo::address, sampo::address>> ranges;  // low, high
};

class LookupTest : public testing::TestWithParam<lookup_case> {};

// Every address around the ranges finds what the traced lookup, a binary
// search, finds: tables of ranges apart (of mixed widths, touching, with
// gaps, one wide), and of ranges that overlap or are out of order.
TEST_P(LookupTest, FindsWhatTheSearchFinds) {
  sampo::sampo_run run;
  std::vector<std::string> names;
  for (size_t i = 0; i < GetParam().ranges.size(); ++i)
    names.push_back(std::string("s").append(std::to_string(i)));
  for (size_t i = 0; i < GetParam().ranges.size(); ++i) {
    profile_symbol s = sym(names[i].c_str(), GetParam().ranges[i].first, true, true);
    s.end_addr = GetParam().ranges[i].second;
    run.symtab.base.push_back(s);
  }
  sampo::address first = GetParam().ranges.front().first;
  sampo::address last = first;
  for (const auto &r : GetParam().ranges) last = std::max(last, r.second);
  for (sampo::address a = first > 0x20 ? first - 0x20 : 0; a <= last + 0x20; ++a) {
    run.debug_level = 0;
    profile_symbol *fast = sampo::sym_lookup(run, run.symtab, a);
    run.debug_level = sampo::LOOKUPDEBUG;
    testing::internal::CaptureStdout();
    profile_symbol *searched = sampo::sym_lookup(run, run.symtab, a);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(fast, searched) << "address 0x" << std::hex << a;
  }
}

const lookup_case kLookups[] = {
    {"apart", {{0x100, 0x13f}, {0x140, 0x140}, {0x150, 0x1ff}, {0x400, 0x1000}, {0x1001, 0x1003}}},
    {"one", {{0x10, 0x10}}},
    {"from_zero", {{0x0, 0x7}, {0x8, 0x8}, {0x20, 0x2f}}},
    {"overlapping", {{0x100, 0x1ff}, {0x180, 0x2ff}, {0x200, 0x240}, {0x300, 0x3ff}}},
    {"out_of_order", {{0x300, 0x3ff}, {0x100, 0x1ff}, {0x200, 0x2ff}}},
    {"empty_range", {{0x100, 0x17f}, {0x200, 0x1ff}, {0x180, 0x1ff}}},
};

INSTANTIATE_TEST_SUITE_P(Tables, LookupTest, testing::ValuesIn(kLookups),
                         [](const testing::TestParamInfo<lookup_case> &i) { return i.param.name; });

}  // namespace
