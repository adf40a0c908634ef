// The arcs made from a profile's calls: tallied calls made into arcs at once
// must give the lists arc_add builds one call after another.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "sampo/sampo.h"

namespace {

using sampo::address;
using sampo::profile_arc;
using sampo::profile_symbol;

constexpr int kFunctions = 12;

address entry_of(int i) { return 0x1000 + 0x10 * address(i); }

void make_functions(sampo::sampo_run &run, int functions = kFunctions) {
  for (int i = 0; i < functions; ++i) {
    profile_symbol s;
    s.name = run.keep_name(std::string("f").append(std::to_string(i)));
    s.addr = entry_of(i);
    s.end_addr = s.addr + 0xf;
    s.is_func = 1;
    run.symtab.base.push_back(s);
  }
  sampo::symtab_finalize(run, run.symtab);
}

struct call {
  int from, to;
  unsigned long count;
};

// Calls with repeats of one pair far apart, calls of a function to itself,
// and callers with many callees; over more functions, callers with none and
// pairs called once.
std::vector<call> calls(int functions = kFunctions, int count = 400) {
  std::vector<call> out;
  uint32_t x = 12345;
  for (int i = 0; i < count; ++i) {
    x = x * 1103515245u + 12345u;
    int from = int((x >> 8) % uint32_t(functions)), to = int((x >> 16) % uint32_t(functions));
    out.push_back({from, to, 1 + (x >> 24) % 7});
  }
  return out;
}

using arc_view = std::tuple<long, long, unsigned long>;

// Everything the reports read of the arcs, as symbol indexes.
struct graph_view {
  std::vector<std::vector<arc_view>> children, parents;
  std::vector<arc_view> arcs;
  std::vector<unsigned long> ncalls;
  bool operator==(const graph_view &) const = default;
};

graph_view view_of(sampo::sampo_run &run) {
  graph_view v;
  profile_symbol *base = run.symtab.begin();
  auto view = [base](const profile_arc *a) {
    return arc_view{a->parent - base, a->child - base, a->count};
  };
  for (profile_symbol &s : run.symtab.base) {
    v.children.emplace_back();
    for (profile_arc *a = s.children; a != nullptr; a = a->next_child)
      v.children.back().push_back(view(a));
    v.parents.emplace_back();
    for (profile_arc *a = s.parents; a != nullptr; a = a->next_parent)
      v.parents.back().push_back(view(a));
    v.ncalls.push_back(s.ncalls);
  }
  for (profile_arc *a : run.arcs) v.arcs.push_back(view(a));
  return v;
}

struct batch_case {
  const char *name;
  int functions;
  int calls;
  int split;  // where the calls are split into two batches (as two profile files would be), 0 for
              // one
};

// Named in messages by its name, not its bytes.
void PrintTo(const batch_case &c, std::ostream *os) { *os << c.name; }

class TalliedArcs : public testing::TestWithParam<batch_case> {};

TEST_P(TalliedArcs, ComeOutAsArcAddMakesThem) {
  const batch_case &param = GetParam();
  const std::vector<call> all = calls(param.functions, param.calls);
  sampo::sampo_run expected;
  make_functions(expected, param.functions);
  for (const call &c : all) {
    profile_symbol *child = &expected.symtab.base[size_t(c.to)];
    child->ncalls += c.count;
    sampo::arc_add(expected, &expected.symtab.base[size_t(c.from)], child, c.count);
  }

  sampo::sampo_run run;
  make_functions(run, param.functions);
  size_t split = size_t(param.split);
  for (size_t i = 0; i < all.size(); ++i) {
    if (i == split) sampo::add_tallied_arcs(run);
    sampo::cg_tally(run, entry_of(all[i].from) + 4, entry_of(all[i].to), all[i].count);
  }
  sampo::add_tallied_arcs(run);
  EXPECT_TRUE(run.tallies.empty());
  EXPECT_TRUE(view_of(run) == view_of(expected));
}

INSTANTIATE_TEST_SUITE_P(Batches, TalliedArcs,
                         testing::Values(batch_case{"one_batch", kFunctions, 400, 0},
                                         batch_case{"split_at_1", kFunctions, 400, 1},
                                         batch_case{"split_at_150", kFunctions, 400, 150},
                                         batch_case{"sparse_one_batch", 3000, 2500, 0},
                                         batch_case{"dense_one_batch", 300, 20000, 0}),
                         [](const testing::TestParamInfo<batch_case> &i) { return i.param.name; });

// The side index of each symbol's callers must hold its list of parents,
// in the list's order, whichever way the arcs were made; an arc added
// after the index was made must not be missed.
TEST(CallersIndex, HoldsEachListOfParents) {
  const std::vector<call> all = calls();
  sampo::sampo_run run;
  make_functions(run);
  // A function the calls never reach, for arcs of pairs never called.
  profile_symbol lone;
  lone.name = run.keep_name("lone");
  lone.addr = entry_of(kFunctions);
  lone.end_addr = lone.addr + 0xf;
  lone.is_func = 1;
  run.symtab.base.push_back(lone);
  sampo::symtab_finalize(run, run.symtab);
  auto check = [&run](const char *when) {
    std::vector<profile_arc *> scratch;
    for (profile_symbol &s : run.symtab.base) {
      std::vector<profile_arc *> listed;
      for (profile_arc *a = s.parents; a != nullptr; a = a->next_parent) listed.push_back(a);
      std::span<profile_arc *> indexed = sampo::callers_of(run, &s, scratch);
      EXPECT_EQ(listed, std::vector<profile_arc *>(indexed.begin(), indexed.end()))
          << s.name << " " << when;
    }
    // The side arrays, while they claim to, hold each slot's caller and count.
    if (!sampo::caller_sides_current(run)) return;
    for (size_t j = 0; j < run.callers.size(); ++j) {
      const profile_arc *a = run.callers[j];
      EXPECT_EQ(run.caller_from[j], uint32_t(a->parent - run.symtab.begin())) << j << " " << when;
      EXPECT_EQ(run.caller_count[j], a->count) << j << " " << when;
    }
  };
  for (size_t i = 0; i < all.size(); ++i) {
    if (i == 150) {
      sampo::add_tallied_arcs(run);
      EXPECT_TRUE(sampo::callers_indexed(run));
      check("made with the first arcs");
    }
    sampo::cg_tally(run, entry_of(all[i].from) + 4, entry_of(all[i].to), all[i].count);
  }
  sampo::add_tallied_arcs(run);
  profile_symbol *f0 = &run.symtab.base[0];
  profile_symbol *last = &run.symtab.base[kFunctions];
  sampo::arc_add(run, last, f0, 3);
  EXPECT_FALSE(sampo::callers_indexed(run));
  sampo::index_callers(run);
  check("after indexing");
  ASSERT_EQ(run.callers.size(), run.arc_store.size());
  sampo::arc_add(run, f0, last, 1);
  check("after a new arc");
  // A count added to an arc already indexed leaves the index's lists as
  // they were, and the side arrays behind.
  sampo::index_callers(run);
  EXPECT_TRUE(sampo::caller_sides_current(run));
  sampo::arc_add(run, f0, last, 2);
  EXPECT_FALSE(sampo::caller_sides_current(run));
  check("after a count added");
  sampo::index_callers(run);
  check("indexed again");
}

// A call lands on the nearest function entry at or before the symbol
// holding its address; with none before it, the call is dropped.
TEST(TalliedCalls, LandOnTheFunctionEntry) {
  sampo::sampo_run run;
  auto add = [&run](const char *name, address addr, bool is_func) {
    profile_symbol s;
    s.name = run.keep_name(name);
    s.addr = addr;
    s.end_addr = addr + 0xf;
    s.is_func = is_func ? 1 : 0;
    run.symtab.base.push_back(s);
  };
  add("data", 0x1000, false);
  add("f", 0x1010, true);
  add("f_line", 0x1020, false);
  add("f_line2", 0x1030, false);
  add("g", 0x1040, true);
  sampo::symtab_finalize(run, run.symtab);
  sampo::cg_tally(run, 0x1044, 0x1034, 2);  // into f's lines: f
  sampo::cg_tally(run, 0x1044, 0x1004, 5);  // before any function: dropped
  sampo::cg_tally(run, 0x1014, 0x1040, 7);  // g itself
  sampo::add_tallied_arcs(run);
  std::vector<std::tuple<std::string, std::string, unsigned long>> arcs;
  for (profile_arc *a : run.arcs) arcs.emplace_back(a->parent->name, a->child->name, a->count);
  using row = std::tuple<std::string, std::string, unsigned long>;
  EXPECT_EQ(arcs, (std::vector<row>{{"g", "f", 2}, {"f", "g", 7}}));
  std::vector<unsigned long> ncalls;
  for (const profile_symbol &s : run.symtab.base) ncalls.push_back(s.ncalls);
  EXPECT_EQ(ncalls, (std::vector<unsigned long>{0, 2, 0, 0, 7}));
}

// The callee of calls through registers is a record outside the table; the
// numbering must take it as any other callee, after its caller's callees.
TEST(Numbering, TakesTheCalleeOutsideTheTable) {
  sampo::sampo_run run;
  make_functions(run);
  run.indirect_child = std::make_unique<profile_symbol>();
  profile_symbol *outside = run.indirect_child.get();
  outside->name = "<indirect child>";
  outside->prop_fract = 1;
  outside->cycle_head = outside;
  profile_symbol *f = run.symtab.begin();
  sampo::arc_add(run, &f[1], &f[0], 2);
  sampo::arc_add(run, &f[0], outside, 0);
  sampo::arc_add(run, &f[0], &f[2], 1);
  std::vector<profile_symbol *> order = sampo::cg_assemble(run);
  EXPECT_EQ(order.size(), run.symtab.len());
  EXPECT_GT(outside->top_order, 0);
  EXPECT_LT(outside->top_order, f[0].top_order);
  EXPECT_LT(f[2].top_order, f[0].top_order);
  EXPECT_LT(f[0].top_order, f[1].top_order);
}

}  // namespace
