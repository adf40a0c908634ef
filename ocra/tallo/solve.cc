// Recovering every block and arc count of a function from the measured
// counts of the arcs off the spanning tree, the blocks reached only through
// exceptions, and the counts of source lines.
#include <algorithm>
#include <limits>

#include "libdiag/diagnostic.h"
#include "ocra/tallo/tallo.h"

namespace tallo {

namespace {

// Stands in for the number of unknown arcs on the open side of the entry and exit blocks, so that
// side never looks solved.
constexpr int64_t kAllOnes = -1;

// Reverses a list in place. The link to follow is a template argument, so the same code serves
// successor and predecessor lists.
template <cov_arc *cov_arc::*Next>
cov_arc *reverse_arcs(cov_arc *list) {
  cov_arc *prev = nullptr;
  while (list != nullptr) {
    cov_arc *next = list->*Next;
    list->*Next = prev;
    prev = list;
    list = next;
  }
  return prev;
}

// Both work lists of solve_flow_graph go through the same link field, so a block may be on only
// one of them at a time. The on_..._chain flags kept by the caller guard that.
void push_chain(cov_block *&chain, cov_block *b) {
  b->chain = chain;
  chain = b;
}

}  // namespace

// Relies on flow conservation: a block's count equals the sum over its incoming arcs and also over
// its outgoing ones. Measured arcs are filled in first, then blocks and the remaining arcs are
// worked out from each other until nothing changes. From the first pass on, num_succ and num_pred
// hold the number of arcs whose count is still unknown.
void solve_flow_graph(tallo_run &run, cov_function *fn) {
  const char *notes = run.notes_name.c_str();
  for (cov_block &b : fn->blocks) {
    // Must come before the counters are handed out, since those are matched to arcs by their
    // position in the lists.
    b.succ = reverse_arcs<&cov_arc::succ_next>(b.succ);
    b.pred = reverse_arcs<&cov_arc::pred_next>(b.pred);
  }
  if (fn->blocks.size() < 2) {
    print_notice(stderr, "%s:'%s' lacks entry and/or exit blocks\n", notes, fn->name.c_str());
    return;
  }
  // The entry block has no incoming arcs. With num_pred left at 0, the solver would add up the
  // empty list and settle on a count of 0. The exit block's successors are treated the same way
  // below.
  if (fn->blocks[0].num_pred != 0)
    print_notice(stderr, "%s:'%s' has arcs to entry block\n", notes, fn->name.c_str());
  else
    fn->blocks[0].num_pred = kAllOnes;
  if (fn->blocks[1].num_succ != 0)
    print_notice(stderr, "%s:'%s' has arcs from exit block\n", notes, fn->name.c_str());
  else
    fn->blocks[1].num_succ = kAllOnes;

  size_t next_counter = 0;
  cov_block *invalid = nullptr, *valid = nullptr;
  for (cov_block &b : fn->blocks) {
    int non_fake = 0;
    cov_arc *only = nullptr;
    for (cov_arc *a = b.succ; a != nullptr; a = a->succ_next) {
      if (!a->fake) {
        ++non_fake;
        only = a;
      }
      // Arcs off the spanning tree are the measured ones and take their counters in list order.
      // Each one lowers the number of unknowns at both of its ends.
      if (!a->on_tree) {
        if (next_counter < fn->counts.size()) a->count = fn->counts[next_counter];
        // Advances even beyond the end of the counts, where an arc keeps the count it had and is
        // still marked as known.
        ++next_counter;
        a->count_valid = true;
        b.num_succ--;
        a->dst->num_pred--;
      }
    }
    // One real way out means there is no decision to report. If the block is a call site and falls
    // through to a block that nothing else enters, that block is only the return point, and the
    // reports leave it out.
    if (non_fake == 1) {
      only->is_unconditional = true;
      if (b.is_call_site && only->fall_through && only->dst->pred == only &&
          only->pred_next == nullptr)
        only->dst->is_call_return = true;
    }
    // Successors in ascending order of destination.
    if (b.succ != nullptr) {
      bool swapped = true;
      while (swapped) {
        swapped = false;
        // A bubble sort on the links themselves; p points at the link that leads to the current
        // arc, so a swap at the head needs no special case. It may run only after the counters
        // were assigned, as they depend on the earlier order.
        for (cov_arc **p = &b.succ; (*p)->succ_next != nullptr; p = &(*p)->succ_next) {
          cov_arc *a = *p, *n = a->succ_next;
          if (a->dst->id > n->dst->id) {
            a->succ_next = n->succ_next;
            n->succ_next = a;
            *p = n;
            swapped = true;
          }
        }
      }
    }
    push_chain(invalid, &b);
    b.on_invalid_chain = true;
  }

  // The invalid list holds blocks whose count may now be computable, the valid list blocks whose
  // count may settle a last unknown arc. Each step can feed either list, so both are drained in
  // turn.
  while (invalid != nullptr || valid != nullptr) {
    while (invalid != nullptr) {
      cov_block *b = invalid;
      invalid = b->chain;
      b->chain = nullptr;
      b->on_invalid_chain = false;
      int64_t total = 0;
      // All arcs on one side are known, so their sum is the block's count. A block with unknowns
      // on both sides is dropped here and comes back when one of its sides reaches 0.
      if (b->num_succ == 0) {
        for (cov_arc *a = b->succ; a != nullptr; a = a->succ_next)
          total = count_add(total, a->count);
      } else if (b->num_pred == 0) {
        for (cov_arc *a = b->pred; a != nullptr; a = a->pred_next)
          total = count_add(total, a->count);
      } else {
        continue;
      }
      b->count = total;
      b->count_valid = true;
      push_chain(valid, b);
      b->on_valid_chain = true;
    }
    while (valid != nullptr) {
      cov_block *b = valid;
      valid = b->chain;
      b->chain = nullptr;
      b->on_valid_chain = false;
      // With the block's count known and one outgoing arc missing, that arc gets the remainder: a
      // count of 10 with a known arc of 7 leaves 3.
      if (b->num_succ == 1) {
        int64_t total = b->count;
        cov_arc *unknown = nullptr;
        for (cov_arc *a = b->succ; a != nullptr; a = a->succ_next) {
          if (a->count_valid)
            total = count_sub(total, a->count);
          else
            unknown = a;
        }
        if (unknown != nullptr) {
          unknown->count = total;
          unknown->count_valid = true;
          b->num_succ = 0;
          cov_block *d = unknown->dst;
          d->num_pred--;
          // The new arc count may help its destination. If that block's count is known, it is
          // worth a visit when one incoming arc is left; if not, when none is left.
          if (d->count_valid) {
            if (d->num_pred == 1 && !d->on_valid_chain) {
              push_chain(valid, d);
              d->on_valid_chain = true;
            }
          } else if (d->num_pred == 0 && !d->on_invalid_chain) {
            push_chain(invalid, d);
            d->on_invalid_chain = true;
          }
        }
      }
      // The same deduction on the incoming side, passing news on to the source block.
      if (b->num_pred == 1) {
        int64_t total = b->count;
        cov_arc *unknown = nullptr;
        for (cov_arc *a = b->pred; a != nullptr; a = a->pred_next) {
          if (a->count_valid)
            total = count_sub(total, a->count);
          else
            unknown = a;
        }
        if (unknown != nullptr) {
          unknown->count = total;
          unknown->count_valid = true;
          b->num_pred = 0;
          cov_block *s = unknown->src;
          s->num_succ--;
          if (s->count_valid) {
            if (s->num_succ == 1 && !s->on_valid_chain) {
              push_chain(valid, s);
              s->on_valid_chain = true;
            }
          } else if (s->num_succ == 0 && !s->on_invalid_chain) {
            push_chain(invalid, s);
            s->on_invalid_chain = true;
          }
        }
      }
    }
  }
  // One message per function is enough. Whatever counts were recovered stay in place and the
  // function is still reported.
  for (cov_block &b : fn->blocks)
    if (!b.count_valid) {
      print_notice(stderr, "%s:graph is unsolvable for '%s'\n", notes, fn->name.c_str());
      break;
    }
}

// Marks every block, then clears the mark on those reachable from the entry without a throw or
// fake arc. The mark doubles as the "not yet visited" test, so each block goes on the stack at
// most once and loops end.
void mark_exception_blocks(cov_function *fn) {
  for (cov_block &b : fn->blocks) b.exceptional = true;
  if (fn->blocks.empty()) return;
  std::vector<cov_block *> stack{&fn->blocks[0]};
  fn->blocks[0].exceptional = false;
  while (!stack.empty()) {
    cov_block *b = stack.back();
    stack.pop_back();
    for (cov_arc *a = b->succ; a != nullptr; a = a->succ_next)
      if (!a->fake && !a->is_throw && a->dst->exceptional) {
        a->dst->exceptional = false;
        stack.push_back(a->dst);
      }
  }
}

// Adds each block's count to the lines it covers and hangs the block, or its arcs, on its last
// line. The summary may be null. It runs once per function, since it consumes the line encodings.
void add_line_counts(tallo_run &run, cov_summary *summary, cov_function *fn) {
  cov_line *line = nullptr;
  bool any = false;
  for (size_t ix = 0; ix < fn->blocks.size(); ++ix) {
    cov_block &b = fn->blocks[ix];
    // Blocks 0 and 1 are the entry and exit and are not counted as code.
    if (ix >= 2 && b.count != 0) fn->blocks_executed++;
    cov_source *src = nullptr;
    for (size_t i = 0; i < b.encoding.size(); ++i) {
      if (b.encoding[i] == 0 && i + 1 < b.encoding.size()) {
        src = &run.sources[b.encoding[++i]];
        continue;
      }
      // Covers sources whose table was left empty for exceeding the line budget.
      if (src == nullptr || b.encoding[i] >= src->lines.size()) continue;
      line = &src->lines[b.encoding[i]];
      any = true;
      if (summary != nullptr) {
        // Both tests look at the line as it was before this block, so they have to precede the
        // updates below.
        if (!line->exists) summary->lines++;
        if (line->count == 0 && b.count != 0) summary->lines_executed++;
      }
      line->exists = true;
      if (!b.exceptional) line->unexceptional = true;
      line->count = count_add(line->count, b.count);
    }
    b.encoding.clear();
    b.encoding.shrink_to_fit();
    if (ix < 2) continue;
    // The line carries over from earlier blocks, so a block without lines joins the last one seen.
    // Before any line was seen, the function's own line is used.
    cov_line *target = line;
    if (target == nullptr) {
      cov_source &own = run.sources[fn->src];
      if (fn->line < own.lines.size()) target = &own.lines[fn->line];
    }
    if (target == nullptr) continue;
    // Blocks and arcs are pushed on the front and so end up backwards; accumulate_line_counts
    // turns them round.
    if (run.all_blocks) {
      b.line_next = target->blocks;
      target->blocks = &b;
    } else if (run.branch_probabilities) {
      for (cov_arc *a = b.succ; a != nullptr; a = a->succ_next) {
        a->line_next = target->branches;
        target->branches = a;
        if (summary != nullptr && !a->is_unconditional) count_branch_in_summary(summary, a);
      }
    }
  }
  if (!any)
    print_notice(stderr, "%s:no lines for '%s'\n", run.notes_name.c_str(), fn->name.c_str());
}

namespace {

// Adds to the line the loops that lie within it: each elementary cycle
// among the line's blocks runs as often as its least-run arc.
// The search is bounded: a hostile graph with many blocks on one line could
// otherwise make the number of paths explode.
constexpr long kCycleSearchSteps = 1000000;

// Depth-first search from each block of the line for paths that lead back to it. Path, cursor and
// on_path move together: path is always one shorter than the other two when a step begins. The
// step limit covers all starts together.
int64_t line_cycles(cov_block *first_block, long tag) {
  int64_t extra = 0;
  long steps = 0;
  for (cov_block *start = first_block; start != nullptr; start = start->line_next) {
    if (start->line_tag != tag) continue;
    std::vector<cov_arc *> path;
    std::vector<cov_arc *> cursor{start->succ};
    std::vector<cov_block *> on_path{start};
    while (!cursor.empty() && ++steps < kCycleSearchSteps) {
      cov_arc *&a = cursor.back();
      // Passes over spent arcs, arcs that leave the line, and arcs to a block already on the path,
      // unless that block is the start and so closes a cycle.
      while (a != nullptr && (a->used || a->dst->line_tag != tag ||
                              (a->dst != start &&
                               std::find(on_path.begin(), on_path.end(), a->dst) != on_path.end())))
        a = a->succ_next;
      if (a == nullptr) {
        cursor.pop_back();
        on_path.pop_back();
        if (!path.empty()) path.pop_back();
        continue;
      }
      // Copied because a refers into cursor, and the push_back below may move its elements.
      cov_arc *arc = a;
      a = a->succ_next;
      if (arc->dst == start) {
        path.push_back(arc);
        size_t smallest = 0;
        for (size_t k = 1; k < path.size(); ++k)
          if (path[k]->cs_count < path[smallest]->cs_count) smallest = k;
        // Taking the smallest count off every arc keeps the same runs from being counted twice.
        // Arcs of 5 and 3 add 3 and are left with 2 and 0.
        int64_t amount = path[smallest]->cs_count;
        extra = count_add(extra, amount);
        for (cov_arc *p : path) p->cs_count = count_sub(p->cs_count, amount);
        path[smallest]->used = true;
        // Unwind to the source of the spent arc.
        path.resize(smallest);
        cursor.resize(smallest + 1);
        on_path.resize(smallest + 1);
        continue;
      }
      path.push_back(arc);
      cursor.push_back(arc->dst->succ);
      on_path.push_back(arc->dst);
    }
    // Cycles through this block have been handled. Tags are at least 1, so 0 keeps it out of the
    // searches from later blocks.
    start->line_tag = 0;  // fully explored
  }
  return extra;
}

}  // namespace

// Puts the lists built back to front into order, settles line counts and fills the source's
// coverage. A second call would reverse the lists again and double the totals.
void accumulate_line_counts(tallo_run &run, cov_source &src) {
  cov_function *rev = nullptr;
  for (cov_function *f = src.functions, *next; f != nullptr; f = next) {
    next = f->line_next;
    f->line_next = rev;
    rev = f;
  }
  // process_functions keeps this list in descending line order, so the reversal leaves it
  // ascending, as the reports need.
  src.functions = rev;
  for (size_t ix = 0; ix < src.lines.size(); ++ix) {
    cov_line &line = src.lines[ix];
    if (!run.all_blocks) {
      cov_arc *r = nullptr;
      for (cov_arc *a = line.branches, *next; a != nullptr; a = next) {
        next = a->line_next;
        a->line_next = r;
        r = a;
        count_branch_in_summary(&src.coverage, a);
      }
      line.branches = r;
    } else if (line.blocks != nullptr) {
      cov_block *r = nullptr;
      for (cov_block *b = line.blocks, *next; b != nullptr; b = next) {
        next = b->line_next;
        b->line_next = r;
        r = b;
      }
      line.blocks = r;
      long tag = long(ix) + 1;
      for (cov_block *b = line.blocks; b != nullptr; b = b->line_next) b->line_tag = tag;
      // Replaces the plain sum of block counts, which is too high when control passes through
      // several blocks of a line. A line entered once, with two blocks in a loop whose arcs each
      // ran 9 times, gives 1 + 9 = 10, not 10 + 9 = 19.
      int64_t count = 0;
      for (cov_block *b = line.blocks; b != nullptr; b = b->line_next) {
        for (cov_arc *a = b->pred; a != nullptr; a = a->pred_next) {
          if (a->src->line_tag != tag) count = count_add(count, a->count);
          if (run.branch_probabilities) count_branch_in_summary(&src.coverage, a);
        }
        // line_cycles uses up cs_count, leaving the real count intact for the reports.
        for (cov_arc *a = b->succ; a != nullptr; a = a->succ_next) a->cs_count = a->count;
      }
      count = count_add(count, line_cycles(line.blocks, tag));
      line.count = count;
    }
    if (line.exists) {
      src.coverage.lines++;
      if (line.count != 0) src.coverage.lines_executed++;
    }
  }
}

}  // namespace tallo
