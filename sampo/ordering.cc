// Suggested orders for the linker: functions (-r) and object files (-R),
// both from one greedy step that chains callers and callees along the
// most-used arcs.
#include <algorithm>
#include <cstring>

#include "libtools/tool_base.h"
#include "sampo/sampo.h"

namespace sampo {

namespace {

// Builds a link order by growing chains of symbols through their next and prev fields and printing
// the names chain by chain. order_and_print_by_arcs does the chaining. print_function_ordering
// sorts the arcs by count, hands it three lists in turn and then prints the leftovers;
// print_file_ordering makes one pass and then adds the remaining files. The passes share
// has_been_placed: on a symbol it keeps chaining and printing away from it, on an arc it means the
// arc is joined or to be skipped.
bool attached(const profile_symbol *s) { return s->next != nullptr || s->prev != nullptr; }

// Steps from the symbol to the start of its chain and to its end.
profile_symbol *chain_start(profile_symbol *s, int *steps) {
  *steps = 0;
  // Ends only because a chain is never closed into a ring; a lone symbol gives itself and zero
  // steps.
  while (s->prev != nullptr) {
    s = s->prev;
    ++*steps;
  }
  return s;
}
profile_symbol *chain_end(profile_symbol *s, int *steps) {
  *steps = 0;
  while (s->next != nullptr) {
    s = s->next;
    ++*steps;
  }
  return s;
}

// From one end of a chain gives the other, and for a lone symbol the symbol itself.
profile_symbol *far_end(profile_symbol *point) {
  int steps;
  return point->next != nullptr ? chain_end(point, &steps) : chain_start(point, &steps);
}

void order_and_print_by_arcs(report_buffer &out, std::vector<profile_arc *> &list, bool all,
                             std::vector<profile_arc *> *rare) {
  unsigned long long total = 0, sum = 0;
  // With all set the total stays 0, which turns off the 99% cutoff below.
  if (!all)
    for (profile_arc *a : list) total += a->count;
  for (profile_arc *a : list) {
    sum += a->count;
    if (a->has_been_placed) continue;
    profile_symbol *caller = a->parent, *callee = a->child;
    // The sum already holds this arc, so the one that crosses 99% is set aside too: counts 980, 15
    // and 5 give 98%, 99.5% and 100%, and only the first may join.
    if ((!all && total != 0 && double(sum) / double(total) > 0.99) || caller->has_been_placed ||
        callee->has_been_placed || (caller->next && caller->prev && callee->next && callee->prev)) {
      rare->push_back(a);
      continue;
    }
    profile_symbol *caller_point, *callee_point;
    int to_start, to_end;
    if (!attached(caller)) {
      profile_symbol *start = chain_start(callee, &to_start), *end = chain_end(callee, &to_end);
      // The lone caller goes to the end nearer the callee, a tie to the start: for chain A B C, a
      // caller of B gives X A B C, a caller of C gives A B C X.
      callee_point = to_start <= to_end ? start : end;
      caller_point = caller;
    } else if (!attached(callee)) {
      profile_symbol *start = chain_start(caller, &to_start), *end = chain_end(caller, &to_end);
      // Here a tie goes to the end, so that the callee follows its caller's chain.
      caller_point = to_end <= to_start ? end : start;
      callee_point = callee;
    } else {
      // Both symbols are in chains already, and chains are not merged.
      rare->push_back(a);
      continue;
    }
    // Catches a lone symbol that calls itself; linking it to itself would make the chain walks
    // endless.
    if (far_end(caller_point) == callee_point && far_end(callee_point) == caller_point) {
      rare->push_back(a);
      continue;
    }
    // A point with a next is the start of its chain, so the callee goes in front of it.
    if (caller_point->next != nullptr) {
      if (callee_point->next == nullptr) {
        callee_point->next = caller_point;
        caller_point->prev = callee_point;
        a->has_been_placed = 1;
      }
    } else if (caller_point->prev != nullptr) {
      if (callee_point->prev == nullptr) {
        caller_point->next = callee_point;
        callee_point->prev = caller_point;
        a->has_been_placed = 1;
      }
    } else {
      // A callee with a prev is the tail of its chain, so the caller is appended; otherwise, also
      // for two lone symbols, the caller comes first.
      if (callee_point->prev != nullptr) {
        callee_point->next = caller_point;
        caller_point->prev = callee_point;
      } else {
        caller_point->next = callee_point;
        callee_point->prev = caller_point;
      }
      a->has_been_placed = 1;
    }
  }
  for (profile_arc *a : list) {
    // The first arc to reach a chain prints all of it and marks its symbols, so the chain's other
    // arcs are passed over.
    if (a->parent->has_been_placed || a->child->has_been_placed || !attached(a->parent)) continue;
    int steps;
    for (profile_symbol *s = chain_start(a->parent, &steps); s != nullptr; s = s->next) {
      out.add("%s\n", s->name);
      s->has_been_placed = 1;
    }
  }
  if (all)
    for (profile_arc *a : list)
      if (!a->parent->has_been_placed && !a->child->has_been_placed) {
        out.add("%s\n", a->parent->name);
        a->parent->has_been_placed = 1;
      }
}

bool more_calls(const profile_arc *l, const profile_arc *r) { return l->count > r->count; }

}  // namespace

void print_function_ordering(sampo_run &run) {
  report_buffer out;
  std::vector<profile_symbol *> used, unused;
  for (profile_symbol &s : run.symtab.base) {
    // Marking uncalled symbols keeps them out of the chains; they are printed last.
    if (s.ncalls == 0) {
      s.has_been_placed = 1;
      unused.push_back(&s);
    } else {
      s.has_been_placed = 0;
      s.next = s.prev = nullptr;
      s.nuses = 0;
      used.push_back(&s);
    }
  }
  // The cutoffs on running sums need the largest counts first.
  std::stable_sort(run.arcs.begin(), run.arcs.end(), more_calls);
  unsigned long long total = 0, sum = 0;
  for (profile_arc *a : run.arcs) {
    total += a->count;
    a->has_been_placed = 0;
  }
  for (profile_arc *a : run.arcs) {
    sum += a->count;
    // Only arcs within the first 90% of calls count as uses: of 60, 25, 10 and 5, the first two.
    if (total != 0 && double(sum) / double(total) > 0.9) break;
    a->child->nuses++;
  }
  std::vector<profile_symbol *> by_use(used);
  std::stable_sort(
      by_use.begin(), by_use.end(),
      [](const profile_symbol *l, const profile_symbol *r) { return l->nuses > r->nuses; });
  std::vector<profile_symbol *> group;
  std::vector<profile_arc *> scratch;
  // At most one in eighty of the called symbols is taken, so fewer than 80 give none and 160 give
  // two.
  for (size_t i = 0; i < used.size() / 80; ++i) {
    profile_symbol *s = by_use[i];
    if (s->nuses == 5) break;
    for (profile_arc *a = s->children; a != nullptr; a = a->next_child) {
      if (a->child != s) scratch.push_back(a);
      // A marked arc is not joined later, though its count still enters the running sum.
      a->has_been_placed = 1;
    }
    for (profile_arc *a = s->parents; a != nullptr; a = a->next_parent) {
      if (a->parent != s) scratch.push_back(a);
      a->has_been_placed = 1;
    }
    s->has_been_placed = 1;
    group.push_back(s);
  }
  std::vector<profile_arc *> high;
  // An arc between two symbols of the group was gathered from both ends, hence the search for
  // duplicates.
  for (profile_arc *a : scratch)
    if (a->parent->has_been_placed && a->child->has_been_placed &&
        std::find(high.begin(), high.end(), a) == high.end())
      high.push_back(a);
  // Done after the gathering, which tests these marks; clearing them earlier would lose arcs that
  // share a symbol.
  for (profile_arc *a : high) a->parent->has_been_placed = a->child->has_been_placed = 0;
  for (profile_symbol *s : group)
    if (s->has_been_placed) out.add("%s\n", s->name);
  std::stable_sort(high.begin(), high.end(), more_calls);
  std::vector<profile_arc *> rare;
  order_and_print_by_arcs(out, high, true, &rare);
  order_and_print_by_arcs(out, run.arcs, false, &rare);
  std::vector<profile_arc *> rest;
  // Arcs set aside get another try without the cutoff; symbols still unprinted fall to the loop
  // below.
  order_and_print_by_arcs(out, rare, true, &rest);
  for (profile_symbol *s : used)
    if (!s->has_been_placed) out.add("%s\n", s->name);
  for (profile_symbol *s : unused) out.add("%s\n", s->name);
}

void print_file_ordering(sampo_run &run) {
  report_buffer out;
  // Arcs with an unmapped end are not joined, but still weigh in the 99% cutoff.
  for (profile_arc *a : run.arcs)
    if (!a->parent->mapped || !a->child->mapped) a->has_been_placed = 1;
  std::vector<profile_arc *> rare;
  order_and_print_by_arcs(out, run.arcs, false, &rare);
  for (profile_symbol &s : run.symtab.base)
    if (s.mapped && !s.has_been_placed) out.add("%s\n", s.name);
  // Sorting a copy leaves the run's map in its own order and brings equal file names together, so
  // each is looked at once.
  std::vector<function_map_entry> map(run.function_map);
  std::stable_sort(map.begin(), map.end(),
                   [](const function_map_entry &l, const function_map_entry &r) {
                     return l.file_name < r.file_name;
                   });
  const std::string *last = nullptr;
  for (const function_map_entry &e : map) {
    if (last != nullptr && *last == e.file_name) continue;
    last = &e.file_name;
    // A file that a mapped symbol is named after is left to the steps above.
    bool borne = false;
    for (const profile_symbol &s : run.symtab.base)
      if (s.mapped && e.file_name == s.name) borne = true;
    if (!borne) out.add("%s\n", e.file_name.c_str());
  }
}

}  // namespace sampo
