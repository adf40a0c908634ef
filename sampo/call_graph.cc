// Arcs between symbols from the profile's call records, the depth-first
// numbering that finds cycles of mutually calling functions, and the
// propagation of each function's time to its callers along the arcs.
#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

#include "libtools/tool_base.h"
#include "sampo/sampo.h"

namespace sampo {

profile_arc *arc_lookup(sampo_run &run, profile_symbol *parent, profile_symbol *child) {
  if (parent == nullptr || child == nullptr) {
    std::printf("[arc_lookup] parent == 0 || child == 0\n");
    return nullptr;
  }
  // Every arc's child came from sym_lookup (or is the function entry before
  // such a symbol), so its range is non-empty and apart from every other
  // symbol's: a range holds the child's only when it is the child's own.
  // Comparing the records saves a visit to each listed child's record.
  bool trace = run.debugging(LOOKUPDEBUG);
  for (profile_arc *a = parent->children; a != nullptr; a = a->next_child) {
    if (trace) std::printf("[arc_lookup]\t parent %s child %s\n", a->parent->name, a->child->name);
    if (a->child == child) return a;
  }
  return nullptr;
}

void arc_add(sampo_run &run, profile_symbol *parent, profile_symbol *child, unsigned long count) {
  if (run.debugging(TALLYDEBUG))
    std::printf("[arc_add] %lu arcs from %s to %s\n", count, parent->name, child->name);
  run.caller_sides_current = false;
  if (profile_arc *a = arc_lookup(run, parent, child)) {
    a->count += count;
    return;
  }
  profile_arc *a = run.arc_store.make();
  a->parent = parent;
  a->child = child;
  a->count = count;
  if (parent != child) run.arcs.push_back(a);
  a->next_child = parent->children;
  parent->children = a;
  a->next_parent = child->parents;
  child->parents = a;
  run.caller_start.clear();
}

namespace {

void tally_call(sampo_run &run, address from_pc, address self_pc, unsigned long count) {
  profile_symbol *parent = sym_lookup(run, run.symtab, from_pc);
  profile_symbol *hit = sym_lookup(run, run.symtab, self_pc);
  if (parent == nullptr || hit == nullptr) return;
  // A line symbol's call lands on its function's entry, which precedes it.
  uint32_t entry = run.symtab.entries[size_t(hit - run.symtab.begin())];
  if (entry == symbol_table::kNoEntry) return;
  profile_symbol *child = run.symtab.begin() + entry;
  bool keep = run.syms[INCL_ARCS].len() != 0 ? spec_arc_listed(run, INCL_ARCS, from_pc, child)
                                             : !spec_arc_listed(run, EXCL_ARCS, from_pc, child);
  if (!keep) return;
  // Traced, each call's lookup is printed as it happens.
  if (run.debugging(TALLYDEBUG | LOOKUPDEBUG)) {
    child->ncalls += count;
    if (run.debugging(TALLYDEBUG))
      std::printf("[cg_tally] arc from %s to %s traversed %lu times\n", parent->name, child->name,
                  count);
    arc_add(run, parent, child, count);
    return;
  }
  // The callee's count is added with the arcs, so that the records are not
  // visited in the calls' order.
  run.tallies.push_back({uint32_t(parent - run.symtab.begin()), entry, count});
}

// The pending calls looked up and tallied, in the order read.
void tally_pending(sampo_run &run) {
  for (; run.pending_count != 0; --run.pending_count) {
    const sampo_run::pending_call c = run.pending[run.pending_first];
    run.pending_first = (run.pending_first + 1) % sampo_run::kPendingCalls;
    tally_call(run, c.from, c.self, c.count);
  }
  run.pending_first = 0;
}

}  // namespace

void cg_tally(sampo_run &run, address from_pc, address self_pc, unsigned long count) {
  constexpr size_t kSlots = sampo_run::kPendingCalls;
  // Traced, each call's lookup is printed as it is read.
  if (run.debugging(TALLYDEBUG | LOOKUPDEBUG)) {
    tally_pending(run);
    tally_call(run, from_pc, self_pc, count);
    return;
  }
  if (run.pending_count == kSlots) {
    const sampo_run::pending_call c = run.pending[run.pending_first];
    run.pending_first = (run.pending_first + 1) % kSlots;
    --run.pending_count;
    tally_call(run, c.from, c.self, c.count);
  }
  run.pending[(run.pending_first + run.pending_count) % kSlots] = {from_pc, self_pc, count};
  ++run.pending_count;
  sym_lookup_ahead(run.symtab, from_pc, 0);
  sym_lookup_ahead(run.symtab, self_pc, 0);
  // Half way along, the ranges where the searches start.
  if (run.pending_count > kSlots / 2) {
    const sampo_run::pending_call &c =
        run.pending[(run.pending_first + run.pending_count - 1 - kSlots / 2) % kSlots];
    sym_lookup_ahead(run.symtab, c.from, 1);
    sym_lookup_ahead(run.symtab, c.self, 1);
  }
}

namespace {

// How far ahead the passes over the calls in sorted order ask for the calls
// they will read: those reads meet the calls in no order.
constexpr size_t kCallsAhead = 16;

// One of a caller's calls: the callee and the call's place in the order
// read, compared as one number.
struct callee_call {
  uint64_t key;  // callee << 32 | place
  uint32_t child() const { return uint32_t(key >> 32); }
  uint32_t at() const { return uint32_t(key); }
};

// A pair's first call: its place, callee and the pair's total count.
struct first_call {
  uint32_t at;
  uint32_t child;
  unsigned long count;
};

}  // namespace

void add_tallied_arcs(sampo_run &run) {
  tally_pending(run);
  std::vector<sampo_run::tally> calls = std::move(run.tallies);
  run.tallies.clear();
  if (calls.empty()) return;
  profile_symbol *syms = run.symtab.begin();
  for (const sampo_run::tally &t : calls) syms[t.child].ncalls += t.count;
  if (!run.arc_store.empty()) {
    for (const sampo_run::tally &t : calls) arc_add(run, syms + t.parent, syms + t.child, t.count);
    return;
  }
  // With no arcs yet, the arcs are those of the distinct (caller, callee)
  // pairs, made in the order each pair was first called, with the counts
  // summed: sorted by the pair, the calls of one pair lie together, first
  // call first.  Each caller's arcs are then laid out side by side in the
  // order of its list of children, so that walks along the lists read
  // neighbouring records; the lists come out as arc_add builds them.
  const size_t symbols = run.symtab.len();
  // Each caller's calls side by side, in the order read (a counting sort
  // reading the calls in turn), then each caller's few sorted by callee:
  // the calls of a pair lie together, first call first, and the rest of
  // the work reads one caller's calls at a time.
  std::vector<uint32_t> parent_start(symbols + 1, 0);
  for (const sampo_run::tally &t : calls) ++parent_start[t.parent + 1];
  for (size_t k = 0; k < symbols; ++k) parent_start[k + 1] += parent_start[k];
  std::vector<callee_call> by_parent(calls.size());
  {
    std::vector<uint32_t> fill(parent_start.begin(), parent_start.end() - 1);
    for (size_t i = 0; i < calls.size(); ++i)
      by_parent[fill[calls[i].parent]++].key = uint64_t(calls[i].child) << 32 | uint32_t(i);
  }
  std::vector<profile_arc *> by_first(calls.size(), nullptr);
  std::vector<first_call> firsts;
  size_t asked = 0;
  for (size_t p = 0; p < symbols; ++p) {
    const uint32_t b = parent_start[p], e = parent_start[p + 1];
    if (b == e) continue;
    for (; asked < std::min(by_parent.size(), size_t(e) + kCallsAhead); ++asked) {
      __builtin_prefetch(&calls[by_parent[asked].at()], 1);
      __builtin_prefetch(&by_first[by_parent[asked].at()], 1);
    }
    std::sort(by_parent.begin() + b, by_parent.begin() + e,
              [](const callee_call &l, const callee_call &r) { return l.key < r.key; });
    // The first call of each pair, holding the pair's total.
    firsts.clear();
    for (uint32_t k = b; k < e; ++k) {
      const callee_call c = by_parent[k];
      if (k != b && by_parent[k - 1].child() == c.child())
        firsts.back().count += calls[c.at()].count;
      else
        firsts.push_back({c.at(), c.child(), calls[c.at()].count});
    }
    // The list of children starts with the pair called first last.
    std::sort(firsts.begin(), firsts.end(),
              [](const first_call &l, const first_call &r) { return l.at > r.at; });
    profile_symbol *parent = syms + p;
    profile_arc **link = &parent->children;
    for (const first_call &f : firsts) {
      profile_arc *a = run.arc_store.make();
      a->parent = parent;
      a->child = syms + f.child;
      a->count = f.count;
      *link = a;
      link = &a->next_child;
      by_first[f.at] = a;
      // The count the index takes, read with the calls in turn.
      calls[f.at].count = f.count;
    }
  }
  by_parent = {};
  parent_start = {};
  // The lists of parents hold the arcs newest first, and are laid out side
  // by side in the index of callers as they are threaded: each callee's
  // arcs go to its slice from the end, in the order the pairs were first
  // called, reading the calls in turn rather than the arcs.
  run.caller_start.assign(symbols + 1, 0);
  for (size_t i = 0; i < calls.size(); ++i)
    if (by_first[i] != nullptr) ++run.caller_start[calls[i].child + 1];
  for (size_t k = 0; k < symbols; ++k) run.caller_start[k + 1] += run.caller_start[k];
  run.callers.assign(run.caller_start[symbols], nullptr);
  run.caller_from.assign(run.callers.size(), 0);
  run.caller_count.assign(run.callers.size(), 0);
  std::vector<uint32_t> fill(run.caller_start.begin() + 1, run.caller_start.end());
  for (size_t i = 0; i < calls.size(); ++i) {
    if (i + kCallsAhead < calls.size()) {
      // Near where a later call's arc will go.
      uint32_t later = fill[calls[i + kCallsAhead].child];
      if (later != 0) {
        __builtin_prefetch(&run.callers[later - 1], 1);
        __builtin_prefetch(&run.caller_from[later - 1], 1);
        __builtin_prefetch(&run.caller_count[later - 1], 1);
      }
    }
    profile_arc *a = by_first[i];
    if (a == nullptr) continue;
    uint32_t slot = --fill[calls[i].child];
    run.callers[slot] = a;
    run.caller_from[slot] = calls[i].parent;
    run.caller_count[slot] = calls[i].count;
    if (calls[i].parent != calls[i].child) run.arcs.push_back(a);
  }
  run.caller_sides_current = true;
  size_t arcs_asked = 0;
  for (size_t k = 0; k < symbols; ++k) {
    uint32_t b = run.caller_start[k], e = run.caller_start[k + 1];
    if (b == e) continue;
    for (; arcs_asked < std::min(run.callers.size(), e + kCallsAhead); ++arcs_asked)
      __builtin_prefetch(run.callers[arcs_asked], 1);
    syms[k].parents = run.callers[b];
    for (uint32_t j = b; j + 1 < e; ++j) run.callers[j]->next_parent = run.callers[j + 1];
  }
  run.callers_of_table = syms;
}

bool callers_indexed(const sampo_run &run) {
  return run.callers_of_table == run.symtab.base.data() &&
         run.caller_start.size() == run.symtab.len() + 1;
}

void index_callers(sampo_run &run) {
  profile_symbol *syms = run.symtab.begin();
  const size_t n = run.symtab.len();
  run.caller_start.assign(n + 1, 0);
  run.callers.clear();
  run.caller_from.clear();
  run.caller_count.clear();
  for (size_t i = 0; i < n; ++i) {
    for (profile_arc *a = syms[i].parents; a != nullptr; a = a->next_parent) {
      run.callers.push_back(a);
      bool inside = a->parent >= syms && a->parent < syms + n;
      run.caller_from.push_back(inside ? uint32_t(a->parent - syms) : symbol_table::kNoEntry);
      run.caller_count.push_back(a->count);
    }
    run.caller_start[i + 1] = uint32_t(run.callers.size());
  }
  run.callers_of_table = syms;
  run.caller_sides_current = true;
}

bool caller_sides_current(const sampo_run &run) {
  return callers_indexed(run) && run.caller_sides_current &&
         run.caller_from.size() == run.callers.size() &&
         run.caller_count.size() == run.callers.size();
}

std::span<profile_arc *> callers_of(sampo_run &run, const profile_symbol *symbol,
                                    std::vector<profile_arc *> &scratch) {
  const profile_symbol *syms = run.symtab.begin();
  if (callers_indexed(run) && symbol >= syms && symbol < syms + run.symtab.len()) {
    size_t i = size_t(symbol - syms);
    return {run.callers.data() + run.caller_start[i], run.callers.data() + run.caller_start[i + 1]};
  }
  scratch.clear();
  for (profile_arc *a = symbol->parents; a != nullptr; a = a->next_parent) scratch.push_back(a);
  return scratch;
}

namespace {

// A symbol on the visit path: its callees yet to visit, from the table's
// side list (next up to end), or along its list of children for a record
// outside the table.
struct dfn_frame {
  profile_symbol *sym;
  profile_arc *next_arc;
  size_t next, end;
};

// Depth-first numbering with cycle discovery.  Each symbol's place on the
// visit path, each cycle head's chain tail and the groups of path entries
// already merged into one cycle are kept on the side, so that a back arc
// costs no walk down the path or along a chain.
struct numbering {
  sampo_run &run;
  std::vector<dfn_frame> stack;  // the visit path; depth d is stack[d - 1]
  int counter = 0;
  // per depth: the symbol there, as in stack but packed, for the lookups of
  // path entries by depth, which meet the path in no order
  std::vector<profile_symbol *> path;
  std::vector<uint32_t> depth_of;      // per symbol: its depth on the path, 0 when off it
  std::vector<profile_symbol *> tail;  // per cycle head: the last member of its chain
  std::vector<uint32_t> group;         // per depth: a lower depth of the same merged group
  // per symbol: its top_order, apart from the records so that the test of
  // each arc's callee reads little memory
  std::vector<int> order_of;
  // per symbol of the table: its cycle_head, and its callees side by side
  // in the order of its list of children (callees[callee_start[i]] up to
  // callees[callee_start[i + 1]]), so that the walk, which comes back to a
  // symbol long after it left, does not go back to the records and arcs
  std::vector<profile_symbol *> heads;
  std::vector<profile_symbol *> callees;
  std::vector<size_t> callee_start;
  // per symbol: its cycle_next, so that the walks along a cycle's chain,
  // which meet the records in no order, read a small array
  std::vector<profile_symbol *> next_of;

  explicit numbering(sampo_run &r)
      : run(r),
        depth_of(r.symtab.len() + 1, 0),
        tail(r.symtab.len() + 1, nullptr),
        group(1, 0),
        order_of(r.symtab.len() + 1, 0),
        next_of(r.symtab.len() + 1, nullptr) {
    heads.reserve(r.symtab.len());
    callee_start.reserve(r.symtab.len() + 1);
    for (profile_symbol &s : r.symtab.base) {
      heads.push_back(s.cycle_head);
      callee_start.push_back(callees.size());
      for (profile_arc *a = s.children; a != nullptr; a = a->next_child)
        callees.push_back(a->child);
    }
    callee_start.push_back(callees.size());
  }

  // The one record outside the table, the callee of calls found through
  // registers, has the last slot.
  size_t index(const profile_symbol *s) const {
    const profile_symbol *base = run.symtab.begin();
    return s >= base && s < base + run.symtab.len() ? size_t(s - base) : run.symtab.len();
  }

  // How many arcs S has to callees, 4 for a record outside the table.
  size_t callees_of(const profile_symbol *s) const {
    size_t i = index(s);
    return i < heads.size() ? callee_start[i + 1] - callee_start[i] : 4;
  }

  profile_symbol *next_in_chain(const profile_symbol *s) const { return next_of[index(s)]; }

  profile_symbol *head_of(const profile_symbol *s) const {
    size_t i = index(s);
    return i < heads.size() ? heads[i] : s->cycle_head;
  }

  void set_head(profile_symbol *s, profile_symbol *head) {
    s->cycle_head = head;
    size_t i = index(s);
    if (i < heads.size()) heads[i] = head;
  }

  size_t group_root(size_t d) {
    size_t root = d;
    while (group[root] != root) root = group[root];
    while (group[d] != root) {
      size_t next = group[d];
      group[d] = uint32_t(root);
      d = next;
    }
    return root;
  }

  void pre_visit(profile_symbol *sym) {
    size_t i = index(sym);
    if (i < heads.size())
      stack.push_back({sym, nullptr, callee_start[i], callee_start[i + 1]});
    else
      stack.push_back({sym, sym->children, 0, 0});
    path.push_back(sym);
    size_t depth = stack.size();
    depth_of[i] = uint32_t(depth);
    if (group.size() <= depth) group.resize(depth + 1);
    group[depth] = uint32_t(depth);
    sym->top_order = -1;
    order_of[index(sym)] = -1;
    if (run.debugging(DFNDEBUG)) {
      std::printf("[pre_visit]\t\t%d:", int(depth));
      std::printf("%s\n", sym->name);
    }
  }

  void post_visit() {
    profile_symbol *sym = stack.back().sym;
    if (head_of(sym) == sym) {
      ++counter;
      for (profile_symbol *m = sym; m != nullptr; m = next_in_chain(m)) {
        m->top_order = counter;
        order_of[index(m)] = counter;
        if (run.debugging(DFNDEBUG))
          std::printf("[post_visit]\t\tmember %s -> cg.top_order = %d\n", m->name, counter);
      }
    }
    depth_of[index(sym)] = 0;
    stack.pop_back();
    path.pop_back();
  }

  profile_symbol *chain_tail(profile_symbol *head) {
    profile_symbol *&t = tail[index(head)];
    if (t == nullptr) t = head;
    return t;
  }

  void find_cycle(profile_symbol *child) {
    size_t top = stack.size();
    // The topmost entry that is the child, or the head of the child's cycle.
    size_t found = depth_of[index(child)];
    profile_symbol *child_head = head_of(child);
    if (child_head != child) found = std::max(found, size_t(depth_of[index(child_head)]));
    if (found == 0) fatal("[find_cycle] couldn't find head of cycle\n");
    if (found == top) return;
    profile_symbol *head = head_of(path[found - 1]);
    size_t floor = group_root(found);
    // The groups above the found entry, glommed from the lowest up.
    std::vector<size_t> roots;
    for (size_t d = top; d > found;) {
      size_t root = group_root(d);
      if (root <= floor) break;  // already merged with the found entry
      roots.push_back(root);
      d = root - 1;
    }
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
      profile_symbol *member = path[*it - 1];
      profile_symbol *member_head = head_of(member);
      if (member_head == member) {
        profile_symbol *t = chain_tail(head);
        t->cycle_next = member;
        next_of[index(t)] = member;
        set_head(member, head);
        profile_symbol *last = member;
        for (profile_symbol *m = next_in_chain(member); m != nullptr; m = next_in_chain(m)) {
          set_head(m, head);
          last = m;
        }
        tail[index(head)] = last;
        if (run.debugging(DFNDEBUG))
          std::printf("[find_cycle] glomming %s onto %s\n", member->name, head->name);
      } else if (member_head != head) {
        fatal("[find_cycle] glommed, but not to head\n");
      }
      group[*it] = uint32_t(floor);
    }
  }

  // Iterative, so a long chain of calls cannot exhaust the stack.
  void dfn(profile_symbol *root) {
    if (root->top_order != 0) return;
    pre_visit(root);
    while (!stack.empty()) {
      dfn_frame &f = stack.back();
      profile_symbol *child;
      if (f.next < f.end) {
        // What the test of a callee a few arcs on will read.
        if (f.next + 4 < f.end) {
          size_t later = index(callees[f.next + 4]);
          __builtin_prefetch(&order_of[later]);
          __builtin_prefetch(&depth_of[later]);
          __builtin_prefetch(&heads[std::min(later, heads.size() - 1)]);
        }
        child = callees[f.next++];
      } else if (f.next_arc != nullptr) {
        child = f.next_arc->child;
        f.next_arc = f.next_arc->next_child;
      } else {
        post_visit();
        continue;
      }
      if (run.debugging(DFNDEBUG)) std::printf("[dfn] dfn( %s)\n", child->name);
      int order = order_of[index(child)];
      if (order == -1)
        find_cycle(child);
      else if (order == 0)
        pre_visit(child);
    }
  }
};

// One of a symbol's callers: its index in the table (kNoEntry outside it),
// its record, and the arc's count.
struct caller_ref {
  uint32_t from;
  const profile_symbol *record;
  unsigned long count;
};

// F(caller_ref) for each arc of symbol's list of parents, in its order: from
// the index's side arrays when they hold them, visiting no arc.
template <typename F>
void for_each_caller(sampo_run &run, const profile_symbol *symbol,
                     std::vector<profile_arc *> &scratch, F f) {
  const profile_symbol *syms = run.symtab.begin();
  const size_t n = run.symtab.len();
  bool inside = symbol >= syms && symbol < syms + n;
  if (inside && caller_sides_current(run)) {
    size_t i = size_t(symbol - syms);
    for (uint32_t j = run.caller_start[i]; j < run.caller_start[i + 1]; ++j) {
      uint32_t from = run.caller_from[j];
      f(caller_ref{from, from != symbol_table::kNoEntry ? syms + from : run.callers[j]->parent,
                   run.caller_count[j]});
    }
    return;
  }
  for (profile_arc *a : callers_of(run, symbol, scratch)) {
    bool from_inside = a->parent >= syms && a->parent < syms + n;
    f(caller_ref{from_inside ? uint32_t(a->parent - syms) : symbol_table::kNoEntry, a->parent,
                 a->count});
  }
}

// The cycle number, print flag and time fraction of each symbol of the
// table, side by side and written with the records', so that the walks over
// callers read small arrays instead of each caller's record.  The cycle
// numbers are apart from the rest: the walks over a cycle's members read
// little else of their callers.
struct caller_fields {
  struct flags {
    int print_flag = 0;
    double prop_fract = 0;
  };
  const profile_symbol *syms;
  std::vector<int> cycle_of;
  std::vector<flags> flags_of;

  // Each cycle's members in the order of its chain, made with the cycles:
  // cycle n's are members[member_start[n - 1]] up to members[member_start[n]].
  std::vector<profile_symbol *> members;
  std::vector<size_t> member_start{0};
  const bool sides;

  explicit caller_fields(sampo_run &run)
      : syms(run.symtab.begin()),
        cycle_of(run.symtab.len()),
        flags_of(run.symtab.len()),
        sides(caller_sides_current(run)) {}

  std::span<profile_symbol *const> cycle_members(int n) const {
    return {members.data() + member_start[size_t(n) - 1], members.data() + member_start[size_t(n)]};
  }

  // What a walk over a symbol's callers reads of the symbol and its callers.
  enum reads {
    RECORD_AND_FLAGS,  // the symbol's record, the callers' flags
    CYCLES,            // the callers' cycles alone
  };

  // Asks for what a walk over S's callers reads, a few turns ahead: in step
  // 0 its record and its callers' slices, in step 1 the callers' fields.
  void ask(const sampo_run &run, const profile_symbol *s, int step, reads what) const {
    bool inside = s >= syms && s < syms + cycle_of.size();
    if (step == 0 && what == RECORD_AND_FLAGS) prefetch_lines(s, sizeof *s);
    if (!inside || !sides) return;
    size_t k = size_t(s - syms);
    uint32_t b = run.caller_start[k], e = run.caller_start[k + 1];
    if (step == 0) {
      prefetch_lines(run.caller_from.data() + b, (e - b) * sizeof(uint32_t));
      prefetch_lines(run.caller_count.data() + b, (e - b) * sizeof(unsigned long));
      return;
    }
    for (uint32_t j = b; j < e; ++j) {
      uint32_t from = run.caller_from[j];
      if (from == symbol_table::kNoEntry) continue;
      if (what == CYCLES)
        __builtin_prefetch(&cycle_of[from]);
      else
        __builtin_prefetch(&flags_of[from]);
    }
  }

  // F(member) for each of cycle n's members, asking ahead for their callers.
  template <typename F>
  void for_each_member(const sampo_run &run, int n, F f) const {
    std::span<profile_symbol *const> m = cycle_members(n);
    for (size_t k = 0; k < m.size(); ++k) {
      if (k + 6 < m.size()) ask(run, m[k + 6], 0, CYCLES);
      if (k + 2 < m.size()) ask(run, m[k + 2], 1, CYCLES);
      f(m[k]);
    }
  }

  bool inside(const profile_symbol *s) const { return s >= syms && s < syms + cycle_of.size(); }
  int cycle_num(const caller_ref &c) const {
    return c.from != symbol_table::kNoEntry ? cycle_of[c.from] : c.record->cycle_num;
  }
  int print_flag(const caller_ref &c) const {
    return c.from != symbol_table::kNoEntry ? flags_of[c.from].print_flag : c.record->print_flag;
  }
  double prop_fract(const caller_ref &c) const {
    return c.from != symbol_table::kNoEntry ? flags_of[c.from].prop_fract : c.record->prop_fract;
  }
  void set_cycle(profile_symbol *s, int n) {
    s->cycle_num = n;
    if (inside(s)) cycle_of[size_t(s - syms)] = n;
  }
  // After the record's print flag or fraction changed.
  void sync_flags(const profile_symbol *s) {
    if (inside(s)) flags_of[size_t(s - syms)] = {s->print_flag, s->prop_fract};
  }
};

void cycle_link(sampo_run &run, const numbering &numbers, caller_fields &fields) {
  int count = 0;
  for (profile_symbol &s : run.symtab.base)
    if (s.cycle_head == &s && s.cycle_next != nullptr) ++count;
  run.num_cycles = count;
  run.cycle_headers.assign(size_t(count) + 1, profile_symbol{});
  std::vector<profile_arc *> scratch;
  int n = 0;
  for (profile_symbol &s : run.symtab.base) {
    if (!(s.cycle_head == &s && s.cycle_next != nullptr)) continue;
    ++n;
    profile_symbol *cyc = &run.cycle_headers[size_t(n)];
    cyc->print_flag = 1;
    cyc->cycle_num = n;
    cyc->cycle_head = cyc;
    cyc->cycle_next = &s;
    if (run.debugging(CYCLEDEBUG))
      std::printf("[cycle_link] %s is the head of cycle %d\n", s.name, n);
    for (profile_symbol *m = &s; m != nullptr; m = numbers.next_in_chain(m)) {
      fields.set_cycle(m, n);
      m->cycle_head = cyc;
      fields.members.push_back(m);
    }
    fields.member_start.push_back(fields.members.size());
    fields.for_each_member(run, n, [&](profile_symbol *m) {
      for_each_caller(run, m, scratch, [&](const caller_ref &c) {
        if (c.record == m) return;
        if (fields.cycle_num(c) == n)
          cyc->self_calls += c.count;
        else
          cyc->ncalls += c.count;
      });
    });
  }
}

void inherit_flags(sampo_run &run, caller_fields &fields, profile_symbol *child,
                   std::vector<profile_arc *> &scratch) {
  profile_symbol *head = child->cycle_head;
  if (head == child) {
    child->print_flag = 0;
    child->prop_fract = 0;
    for_each_caller(run, child, scratch, [&](const caller_ref &c) {
      if (c.record == child) return;
      child->print_flag |= fields.print_flag(c);
      if (child->ncalls != 0)
        child->prop_fract += fields.prop_fract(c) * double(c.count) / double(child->ncalls);
    });
    fields.sync_flags(child);
  } else {
    head->print_flag = 0;
    head->prop_fract = 0;
    // head is a cycle's own record, whose members carry its number.
    fields.for_each_member(run, head->cycle_num, [&](profile_symbol *m) {
      for_each_caller(run, m, scratch, [&](const caller_ref &c) {
        bool member = c.from != symbol_table::kNoEntry ? fields.cycle_num(c) == head->cycle_num
                                                       : c.record->cycle_head == head;
        if (member) return;
        head->print_flag |= fields.print_flag(c);
        if (head->ncalls != 0)
          head->prop_fract += fields.prop_fract(c) * double(c.count) / double(head->ncalls);
      });
    });
    std::span<profile_symbol *const> members = fields.cycle_members(head->cycle_num);
    for (size_t k = 0; k < members.size(); ++k) {
      if (k + 8 < members.size()) prefetch_lines(members[k + 8], sizeof(profile_symbol));
      profile_symbol *m = members[k];
      m->print_flag = head->print_flag;
      m->prop_fract = head->prop_fract;
      fields.sync_flags(m);
    }
  }
}

bool in_table(sampo_run &run, int table, profile_symbol *s) {
  return sym_lookup(run, run.syms[table], s->addr) != nullptr;
}

void propagate_flags(sampo_run &run, caller_fields &fields,
                     const std::vector<profile_symbol *> &top_sorted) {
  profile_symbol *old_head = nullptr;
  std::vector<profile_arc *> scratch;
  for (size_t i = top_sorted.size(); i-- > 0;) {
    if (i >= 6) fields.ask(run, top_sorted[i - 6], 0, caller_fields::RECORD_AND_FLAGS);
    if (i >= 2) fields.ask(run, top_sorted[i - 2], 1, caller_fields::RECORD_AND_FLAGS);
    profile_symbol *child = top_sorted[i];
    if (child->cycle_head != old_head) {
      old_head = child->cycle_head;
      inherit_flags(run, fields, child, scratch);
    }
    if (run.debugging(PROPDEBUG))
      std::printf("[prop_flags] %sinherits print-flag %d and prop-fract %f\n", child->name,
                  child->print_flag, child->prop_fract);
    if (!child->print_flag) {
      if (run.syms[INCL_GRAPH].len() != 0 ? in_table(run, INCL_GRAPH, child)
                                          : !in_table(run, EXCL_GRAPH, child))
        child->print_flag = 1;
    } else if (!in_table(run, INCL_GRAPH, child) && in_table(run, EXCL_GRAPH, child)) {
      child->print_flag = 0;
    }
    if (child->prop_fract == 0.0) {
      if (run.syms[INCL_TIME].len() != 0 ? in_table(run, INCL_TIME, child)
                                         : !in_table(run, EXCL_TIME, child))
        child->prop_fract = 1.0;
    } else if (!in_table(run, INCL_TIME, child) && in_table(run, EXCL_TIME, child)) {
      child->prop_fract = 0.0;
    }
    fields.sync_flags(child);
    child->prop_self = child->time * child->prop_fract;
    run.print_time += child->prop_self;
    if (run.debugging(PROPDEBUG)) {
      std::printf(" ends up with printflag %d and prop-fract %f\n", child->print_flag,
                  child->prop_fract);
      std::printf("[prop_flags] time %f propself %f print_time %f\n", child->time, child->prop_self,
                  run.print_time);
    }
  }
}

void propagate_time(sampo_run &run, profile_symbol *parent) {
  if (parent->prop_fract == 0.0) return;
  for (profile_arc *a = parent->children; a != nullptr; a = a->next_child) {
    profile_symbol *child = a->child;
    if (a->count == 0 || child == parent || child->prop_fract == 0.0) continue;
    profile_symbol *target;
    if (child->cycle_head != child) {
      if (parent->cycle_num == child->cycle_num) continue;
      if (parent->top_order <= child->top_order)
        std::fprintf(stderr, "[propagate] toporder botches\n");
      target = child->cycle_head;
    } else {
      if (parent->top_order <= child->top_order) {
        std::fprintf(stderr, "[propagate] toporder botches\n");
        continue;
      }
      target = child;
    }
    if (target->ncalls == 0) continue;
    double f = double(a->count) / double(target->ncalls);
    a->time = target->time * f;
    a->child_time = target->child_time * f;
    double share = a->time + a->child_time;
    parent->child_time += share;
    double prop_share = parent->prop_fract * share;
    parent->prop_child += prop_share;
    if (parent->cycle_head != parent) {
      parent->cycle_head->child_time += share;
      parent->cycle_head->prop_child += prop_share;
    }
    a->time *= parent->prop_fract;
    a->child_time *= parent->prop_fract;
    if (run.debugging(PROPDEBUG)) {
      std::printf("[prop_time] child \t%s with %f %f %lu/%lu\n", child->name, child->time,
                  child->child_time, a->count, child->ncalls);
      std::printf("[prop_time] parent\t%s\n[prop_time] share %f\n", parent->name, share);
    }
  }
}

// Order of the call graph: more propagated time first.
struct total_key {
  double total;
  const char *name;
  unsigned long ncalls;
  bool cycle;       // a cycle as a whole
  bool underscore;  // a name starting with '_'
};

total_key total_key_of(const profile_symbol *s) {
  return {s->prop_self + s->prop_child, s->name, s->ncalls, s->name == nullptr && s->cycle_num != 0,
          s->name != nullptr && s->name[0] == '_'};
}

bool total_before(const total_key &l, const total_key &r) {
  if (l.total != r.total) return l.total > r.total;
  if (l.cycle != r.cycle) return l.cycle;
  if ((l.name == nullptr) != (r.name == nullptr)) return l.name == nullptr;
  if (l.name == nullptr) return false;
  if (l.underscore != r.underscore) return !l.underscore;
  if (l.ncalls != r.ncalls) return l.ncalls > r.ncalls;
  return std::strcmp(l.name, r.name) < 0;
}

}  // namespace

std::vector<profile_symbol *> cg_assemble(sampo_run &run) {
  add_tallied_arcs(run);
  for (profile_symbol &s : run.symtab.base) {
    s.child_time = 0;
    profile_arc *self = nullptr;
    for (profile_arc *a = s.children; a != nullptr; a = a->next_child)
      if (a->child == &s) self = a;
    if (self != nullptr) {
      s.ncalls -= self->count;
      s.self_calls = self->count;
    } else {
      s.self_calls = 0;
    }
    s.prop_fract = s.prop_self = s.prop_child = 0;
    s.print_flag = 0;
    s.top_order = 0;
    s.cycle_num = 0;
    s.cycle_head = &s;
    s.cycle_next = nullptr;
  }
  // Calls found in the code; the last symbol's scan ends with its range.
  if (run.static_call_graph)
    for (size_t i = 0; i < run.symtab.len() && run.static_call_graph; ++i) {
      profile_symbol &s = run.symtab.base[i];
      address high = i + 1 < run.symtab.len() ? run.symtab.base[i + 1].addr : s.end_addr + 1;
      find_calls_in_range(run, &s, s.addr, high);
    }
  if (!callers_indexed(run)) index_callers(run);
  numbering numbers(run);
  for (profile_symbol &s : run.symtab.base)
    if (s.top_order == 0) numbers.dfn(&s);
  caller_fields fields(run);
  cycle_link(run, numbers, fields);
  std::vector<profile_symbol *> top_sorted;
  top_sorted.reserve(run.symtab.len());
  for (profile_symbol &s : run.symtab.base) top_sorted.push_back(&s);
  stable_sort_by_key(
      top_sorted, [](const profile_symbol *s) { return s->top_order; }, std::less<int>());
  if (run.debugging(DFNDEBUG)) {
    std::printf("[cg_assemble] topological sort listing\n");
    for (profile_symbol *s : top_sorted) {
      std::printf("[cg_assemble] ");
      std::printf("%d:", s->top_order);
      std::printf("%s\n", s->name);
    }
  }
  propagate_flags(run, fields, top_sorted);
  for (int n = 1; n <= run.num_cycles; ++n) {
    profile_symbol *cyc = &run.cycle_headers[size_t(n)];
    // The members in the chain's order, as listed with the cycles, asked
    // for ahead rather than chased along the chain.
    std::span<profile_symbol *const> members = fields.cycle_members(n);
    for (size_t k = 0; k < members.size(); ++k) {
      if (k + 8 < members.size()) __builtin_prefetch(&members[k + 8]->time);
      if (k + 8 < members.size()) __builtin_prefetch(&members[k + 8]->prop_fract);
      if (members[k]->prop_fract != 0.0) cyc->time += members[k]->time;
    }
    cyc->prop_self = cyc->prop_fract * cyc->time;
  }
  // A parent's record, its arcs, then their callees' records, a few turns
  // ahead of the parent's.
  for (size_t i = 0; i < top_sorted.size(); ++i) {
    if (i + 6 < top_sorted.size()) prefetch_lines(top_sorted[i + 6], sizeof(profile_symbol));
    if (i + 3 < top_sorted.size() && top_sorted[i + 3]->children != nullptr)
      prefetch_lines(
          top_sorted[i + 3]->children,
          std::min<size_t>(numbers.callees_of(top_sorted[i + 3]), 64) * sizeof(profile_arc));
    if (i + 1 < top_sorted.size())
      for (const profile_arc *a = top_sorted[i + 1]->children; a != nullptr; a = a->next_child)
        prefetch_lines(a->child, sizeof(profile_symbol));
    propagate_time(run, top_sorted[i]);
  }

  std::vector<profile_symbol *> order;
  order.reserve(run.symtab.len() + size_t(run.num_cycles));
  for (profile_symbol &s : run.symtab.base) order.push_back(&s);
  for (int n = 1; n <= run.num_cycles; ++n) order.push_back(&run.cycle_headers[size_t(n)]);
  stable_sort_by_key(order, total_key_of, total_before);
  for (size_t i = 0; i < order.size(); ++i) order[i]->index = int(i) + 1;
  return order;
}

}  // namespace sampo
