// The call-graph report: each printed function with its callers above and
// its callees below, cycles as wholes with their members, then the index of
// every function and cycle by name.
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "libtools/tool_base.h"
#include "sampo/sampo.h"

namespace sampo {

namespace {

// What a line of the graph prints of the symbol at an arc's other end, for
// the table's records side by side and made once the graph is assembled, so
// that the lines, which meet the records in no order, read a small entry
// rather than the record and its cycle head's.
struct end_tag {
  uint32_t name_at;  // its shown name in run.shown_names, when names are plain
  uint32_t name_length;
  int index;
  int cycle_num;
  unsigned long head_calls;  // its cycle head's calls
  uint32_t children;         // its arcs to callees
  bool printed;              // its print flag
};

// TAGS is parallel to the symbol table: the tag of the symbol at base + i is tags[i], so a pointer
// alone finds it. Symbols that lie outside the table have no tag, and the accessors below then
// read the symbol's own record. The tags are a copy: a change to a symbol's index, cycle, calls or
// print flag after make_end_tags does not reach them.
struct end_tags {
  const profile_symbol *base = nullptr;
  std::vector<end_tag> tags;
  bool plain_names = false;

  const end_tag *find(const profile_symbol *s) const {
    return s >= base && s < base + tags.size() ? &tags[size_t(s - base)] : nullptr;
  }
  int cycle_of(const profile_symbol *s) const {
    const end_tag *t = find(s);
    return t != nullptr ? t->cycle_num : s->cycle_num;
  }
  // The fallback reads cycle_head without a test, so a symbol outside the table must have one. For
  // symbols in the table make_end_tags has already settled the null case.
  unsigned long head_calls(const profile_symbol *s) const {
    const end_tag *t = find(s);
    return t != nullptr ? t->head_calls : s->cycle_head->ncalls;
  }
};

// Has to run after the cycles, indexes, print flags and arcs are final. The later sorting of arcs
// does no harm: it changes the order of a symbol's children but not their number, which is all
// that is kept here of the list.
end_tags make_end_tags(sampo_run &run) {
  end_tags e;
  e.base = run.symtab.begin();
  e.plain_names = names_plain(run);
  e.tags.resize(run.symtab.len());
  for (size_t i = 0; i < run.symtab.len(); ++i) {
    const profile_symbol &s = run.symtab.base[i];
    end_tag &t = e.tags[i];
    if (e.plain_names) {
      const sampo_run::shown_name &shown = table_name(run, i);
      t.name_at = shown.at;
      t.name_length = shown.length;
    }
    t.index = s.index;
    t.cycle_num = s.cycle_num;
    // Calls into a cycle are counted against the cycle as a whole, so a member carries its head's
    // count. A symbol without a head stands for itself.
    t.head_calls = s.cycle_head != nullptr ? s.cycle_head->ncalls : s.ncalls;
    t.printed = s.print_flag != 0;
    t.children = 0;
    for (const profile_arc *a = s.children; a != nullptr; a = a->next_child) ++t.children;
  }
  return e;
}

// print_symbol_name_and_index, from the symbol's entry when it has one.
void print_end(sampo_run &run, report_buffer &out, const end_tags &e, const profile_symbol *s) {
  const end_tag *t = e.find(s);
  if (t == nullptr || !e.plain_names) {
    print_symbol_name_and_index(run, out, s);
    return;
  }
  out.add_text(run.shown_names.data() + t->name_at, t->name_length);
  add_cycle_and_index(out, t->cycle_num, t->index, t->printed);
}

// Printing an entry reads its record, the arcs of its callers and its
// callees, and the packed entries at their other ends, which the order of the
// report meets in no order: each is asked for a few entries ahead, in three
// steps, each reading what the step before asked for.
void prefetch_entry(const sampo_run &run, const end_tags &e, const profile_symbol *s, int step) {
  const profile_symbol *syms = run.symtab.base.data();
  bool indexed = callers_indexed(run) && s >= syms && s < syms + run.symtab.len();
  size_t i = indexed ? size_t(s - syms) : 0;
  switch (step) {
    case 0:
      prefetch_lines(s, sizeof *s);
      prefetch_table_name(run, s, 0);
      if (indexed) __builtin_prefetch(run.callers.data() + run.caller_start[i]);
      break;
    case 1:
      prefetch_table_name(run, s, 1);
      // The callers of symbol i are the half-open range from caller_start[i] to caller_start[i +
      // 1], and step 0 asked for the start of it. Here the pointers are read, and the arcs they
      // lead to are asked for.
      if (indexed)
        for (uint32_t j = run.caller_start[i]; j < run.caller_start[i + 1]; ++j)
          __builtin_prefetch(run.callers[j]);
      // A caller's arcs made from one profile file lie together, from the
      // list's first.
      if (s->children != nullptr) {
        const end_tag *t = e.find(s);
        // The tag gives the number of arcs without walking the list, which would wait on the very
        // memory being asked for. At most 64 arcs are fetched, to bound the work for functions
        // with very many callees; without a tag the guess is 4. A wrong guess costs only time,
        // since a prefetch changes no result.
        prefetch_lines(s->children,
                       (t != nullptr ? std::min(t->children, 64u) : 4) * sizeof(profile_arc));
      }
      break;
    default:
      if (indexed)
        for (uint32_t j = run.caller_start[i]; j < run.caller_start[i + 1]; ++j)
          if (const end_tag *t = e.find(run.callers[j]->parent)) __builtin_prefetch(t);
      // Walking the list reads each arc, which is why this waits until the step before has asked
      // for them.
      for (const profile_arc *a = s->children; a != nullptr; a = a->next_child)
        if (const end_tag *t = e.find(a->child)) __builtin_prefetch(t);
      break;
  }
}

// Cycle number 0 means "in no cycle", so two functions that both have 0 must not count as sharing
// one.
bool in_one_cycle(int left, int right) { return left != 0 && right != 0 && left == right; }

// What the order of arcs reads of an arc.
struct arc_key {
  int kind;  // 0 a call to itself, 1 a call within a cycle, 2 any other
  double total;
  unsigned long count;
};

// With the cycles of the arc's two ends.
arc_key key_from(const profile_arc *a, int parent_cycle, int child_cycle) {
  // The self call is tested first, so a cycle member that calls itself gets kind 0 and not 1.
  int kind = a->parent == a->child ? 0 : in_one_cycle(parent_cycle, child_cycle) ? 1 : 2;
  return {kind, a->time + a->child_time, a->count};
}

arc_key key_of(const end_tags &e, const profile_arc *a) {
  return key_from(a, e.cycle_of(a->parent), e.cycle_of(a->child));
}

// The lowest are self calls, then calls within a cycle, then the rest. Within a cycle only the
// counts are compared, because print_parents and print_children show no times for those arcs. For
// the rest the total time decides and the count breaks ties: an arc with total 5 and 1 call is
// greater than one with total 3 and 900 calls.
int cmp_keys(const arc_key &left, const arc_key &right) {
  if (left.kind == 0) return -1;
  if (right.kind == 0) return 1;
  if (left.kind == 1 || right.kind == 1) {
    if (left.kind != right.kind) return left.kind == 1 ? -1 : 1;
  } else if (left.total != right.total) {
    return left.total < right.total ? -1 : 1;
  }
  return left.count < right.count ? -1 : left.count > right.count ? 1 : 0;
}

// Used only when arc sorting is traced. It takes the cycle numbers from the records rather than
// from the tags, and both routes end in key_from and cmp_keys, so a change to the order belongs
// there if the traced and untraced reports are to agree.
int cmp_arc(sampo_run &run, const profile_arc *left, const profile_arc *right) {
  if (run.debugging(TIMEDEBUG)) {
    std::printf("[cmp_arc] %s calls %s %f + %f %lu/%lu\n", left->parent->name, left->child->name,
                left->time, left->child_time, left->count, left->child->ncalls);
    std::printf("[cmp_arc] %s calls %s %f + %f %lu/%lu\n", right->parent->name, right->child->name,
                right->time, right->child_time, right->count, right->child->ncalls);
    std::printf("\n");
  }
  auto key = [](const profile_arc *a) {
    return key_from(a, a->parent->cycle_num, a->child->cycle_num);
  };
  return cmp_keys(key(left), key(right));
}

// Inserting each arc before the first one it is not greater than (parents)
// or not less than (children) leaves equal arcs in reverse order: the same
// as a stable sort of the reversed list, done here in n log n.  ARCS holds
// the list in its order; they are sorted and linked anew.  Untraced, the
// keys are read once, each arc's in turn, rather than at every comparison.
template <profile_arc *profile_arc::*Next>
profile_arc *sorted_arcs(sampo_run &run, const end_tags &e, std::span<profile_arc *> arcs,
                         bool ascending) {
  std::reverse(arcs.begin(), arcs.end());
  // The traced sort works on the arcs themselves and goes through cmp_arc, so that each comparison
  // made is printed. The other branch sorts pairs of key and arc and must give the same order.
  if (run.debugging(TIMEDEBUG)) {
    std::stable_sort(arcs.begin(), arcs.end(), [&](const profile_arc *l, const profile_arc *r) {
      int c = cmp_arc(run, l, r);
      return ascending ? c < 0 : c > 0;
    });
  } else {
    std::vector<std::pair<arc_key, profile_arc *>> keyed;
    keyed.reserve(arcs.size());
    for (profile_arc *a : arcs) keyed.emplace_back(key_of(e, a), a);
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto &l, const auto &r) {
      int c = cmp_keys(l.first, r.first);
      return ascending ? c < 0 : c > 0;
    });
    // The order is written back into the caller's span, not just into the links, so whatever array
    // the span views ends up sorted too.
    for (size_t i = 0; i < arcs.size(); ++i) arcs[i] = keyed[i].second;
  }
  // Linking from the last arc to the first lets each arc point at the one already placed after it,
  // and ends the list with null. Each link is overwritten, so ARCS has to hold the whole list: an
  // arc left out would drop out of it. An empty span gives a null head.
  profile_arc *head = nullptr;
  for (auto it = arcs.rbegin(); it != arcs.rend(); ++it) {
    (*it)->*Next = head;
    head = *it;
  }
  return head;
}

// The index of callers, when it holds the child's, is sorted with the list.
void sort_parents(sampo_run &run, const end_tags &e, profile_symbol *child) {
  // Cleared before the callers change their order, so that the flag is not left standing for the
  // old one.
  run.caller_sides_current = false;
  // The span from callers_of may view this vector, so it has to live until sorted_arcs has
  // returned.
  std::vector<profile_arc *> scratch;
  child->parents =
      sorted_arcs<&profile_arc::next_parent>(run, e, callers_of(run, child, scratch), true);
}

// Descending order puts the heaviest callee right under the function's own line, with calls within
// the cycle and to itself at the end. Callers are sorted the other way, which brings the heaviest
// one right above that line. The arcs stay where they are in memory; only their next_child links
// change.
void sort_children(sampo_run &run, const end_tags &e, profile_symbol *parent) {
  std::vector<profile_arc *> arcs;
  for (profile_arc *a = parent->children; a != nullptr; a = a->next_child) arcs.push_back(a);
  parent->children = sorted_arcs<&profile_arc::next_child>(run, e, arcs, false);
}

// The layouts differ only in the width of the descendants column.
struct layout {
  int child_width;
};

constexpr layout kNormal = {7};
// The width has to match the %11.11s fields in the headings that print_call_graph writes for this
// style.
constexpr layout kBsd = {11};

// The empty index and %time columns of a parent's or child's line:
// "%6.6s %5.5s " of two empty strings.
void add_blank_index_columns(report_buffer &out) { out.add_spaces(13); }

// "%7.2f %W.2f " of the self and descendants times.
void add_times(report_buffer &out, const layout &l, double self, double child) {
  out.add_fixed(self, 7, 2);
  out.add_spaces(1);
  out.add_fixed(child, l.child_width, 2);
  out.add_spaces(1);
}

// "%7lu" then "+%-7lu" of the self calls, or 8 spaces when there are none.
void add_calls(report_buffer &out, unsigned long calls, unsigned long self_calls) {
  out.add_unsigned(calls, 7);
  if (self_calls != 0) {
    out.add_text("+");
    out.add_unsigned(self_calls, 7, true);
  } else {
    out.add_spaces(8);
  }
}

// The blanks stand in for what add_timed prints: 8 + width + 1 for the two times, then 1 + 7 + 5
// for the slash, the total and the gap. Both come to 42 + width columns, 49 in the normal layout
// and 53 in the BSD one, so names line up whichever is used.
void add_count_only(report_buffer &out, const layout &l, unsigned long count) {
  add_blank_index_columns(out);
  out.add_spaces(8 + l.child_width + 1);
  out.add_unsigned(count, 7);
  out.add_spaces(1 + 7 + 5);
}

void add_timed(report_buffer &out, const layout &l, double self, double child, unsigned long count,
               unsigned long calls) {
  add_blank_index_columns(out);
  add_times(out, l, self, child);
  out.add_unsigned(count, 7);
  out.add_text("/");
  out.add_unsigned(calls, 7, true);
  out.add_spaces(5);
}

// "%-6.6s %5.1f %7.2f %W.2f" of a primary line.
void add_primary(report_buffer &out, const layout &l, int index, double percent, double self,
                 double child) {
  char text[32];
  std::snprintf(text, sizeof text, "[%d]", index);
  out.add_field(text, 6, true);
  out.add_spaces(1);
  out.add_fixed(percent, 5, 1);
  out.add_spaces(1);
  out.add_fixed(self, 7, 2);
  out.add_spaces(1);
  out.add_fixed(child, l.child_width, 2);
}

void print_parents(sampo_run &run, report_buffer &out, const layout &l, const end_tags &e,
                   profile_symbol *child) {
  // A member of a cycle shows its callers' counts out of the calls to the whole cycle, not to
  // itself alone.
  profile_symbol *head = child->cycle_head != nullptr ? child->cycle_head : child;
  if (child->parents == nullptr) {
    // Adds up to the same 42 + width columns as a caller's line, so the text falls in the name
    // column.
    out.add_spaces(6 + 1 + 5 + 1 + 7 + 1 + l.child_width + 1 + 7 + 1 + 7 + 5);
    out.add_text("<spontaneous>\n");
    return;
  }
  sort_parents(run, e, child);
  // Times are kept in clock ticks; dividing by the rate gives the seconds that are printed.
  double rate = double(run.clock_rate);
  for (profile_arc *a = child->parents; a != nullptr; a = a->next_parent) {
    profile_symbol *parent = a->parent;
    // Time is not passed along a self call or a call inside a cycle, so such a line has a count
    // only. The test for 0 keeps two functions outside all cycles from being taken for members of
    // one.
    if (child == parent || (child->cycle_num != 0 && e.cycle_of(parent) == child->cycle_num))
      add_count_only(out, l, a->count);
    else
      add_timed(out, l, a->time / rate, a->child_time / rate, a->count, head->ncalls);
    print_end(run, out, e, parent);
    out.add_text("\n");
  }
}

// The mirror of print_parents: here the count is set against the calls to the callee's cycle head,
// or to the callee itself when it has none. The list is sorted first, as the loop follows the new
// links.
void print_children(sampo_run &run, report_buffer &out, const layout &l, const end_tags &e,
                    profile_symbol *parent) {
  sort_children(run, e, parent);
  double rate = double(run.clock_rate);
  for (profile_arc *a = parent->children; a != nullptr; a = a->next_child) {
    profile_symbol *child = a->child;
    int child_cycle = e.cycle_of(child);
    if (child == parent || (child_cycle != 0 && child_cycle == parent->cycle_num))
      add_count_only(out, l, a->count);
    else
      add_timed(out, l, a->time / rate, a->child_time / rate, a->count, e.head_calls(child));
    print_end(run, out, e, child);
    out.add_text("\n");
  }
}

void print_line(sampo_run &run, report_buffer &out, const layout &l, profile_symbol *s) {
  double rate = double(run.clock_rate);
  // The share uses ticks on both sides, so the rate plays no part. With 30 ticks of its own, 20
  // from callees and a print_time of 200, the line shows 25.0; at 100 ticks a second the times are
  // 0.30 and 0.20. The caller must make sure print_time is not zero.
  add_primary(out, l, s->index, 100.0 * (s->prop_self + s->prop_child) / run.print_time,
              s->prop_self / rate, s->prop_child / rate);
  out.add_spaces(1);
  // A function with no recorded calls gets 15 blanks, the width add_calls would fill, so its name
  // keeps its column.
  if (s->ncalls + s->self_calls != 0)
    add_calls(out, s->ncalls, s->self_calls);
  else
    out.add_spaces(15);
  out.add_spaces(1);
  print_symbol_name_and_index(run, out, s);
  out.add_text("\n");
}

// The cycle's symbol is the head of a chain through cycle_next that holds its members. The chain
// is sorted and relinked for good, so later walks over it meet the members in the printed order.
void print_cycle(sampo_run &run, report_buffer &out, const layout &l, profile_symbol *cyc) {
  double rate = double(run.clock_rate);
  add_primary(out, l, cyc->index, 100.0 * (cyc->prop_self + cyc->prop_child) / run.print_time,
              cyc->prop_self / rate, cyc->prop_child / rate);
  out.add_spaces(1);
  add_calls(out, cyc->ncalls, cyc->self_calls);
  out.add(" <cycle %d as a whole> [%d]\n", cyc->cycle_num, cyc->index);

  // Members by descending time, then calls; equal members keep their order
  // (the stable sort is what inserting each before the first it beats gives).
  using member_key = std::pair<double, unsigned long>;  // time, then calls
  auto key = [](const profile_symbol *m) {
    return member_key{m->prop_self + m->prop_child, m->ncalls + m->self_calls};
  };
  auto greater = [](const member_key &a, const member_key &b) {
    if (a.first != b.first) return a.first > b.first;
    return a.second > b.second;
  };
  std::vector<profile_symbol *> members;
  // Starts at cycle_next, so the cycle's own symbol is not listed among its members.
  for (profile_symbol *m = cyc->cycle_next; m != nullptr; m = m->cycle_next) members.push_back(m);
  stable_sort_by_key(members, key, greater);
  profile_symbol *sorted = nullptr;
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    (*it)->cycle_next = sorted;
    sorted = *it;
  }
  cyc->cycle_next = sorted;
  for (size_t k = 0; k < members.size(); ++k) {
    prefetch_printed(run, members, k, 4, 2);
    profile_symbol *m = members[k];
    add_blank_index_columns(out);
    add_times(out, l, m->prop_self / rate, m->prop_child / rate);
    add_calls(out, m->ncalls, m->self_calls);
    out.add_text("     ");
    print_symbol_name_and_index(run, out, m);
    out.add_text("\n");
  }
}

// Goes out before the table and ends with a form feed, while print_explanation follows the table.
// Both describe the columns in words, so a change to the columns needs a change to the texts as
// well.
void print_bsd_explanation(report_buffer &out) {
  out.add_text(
      "\n\n\ncall graph profile:\n"
      "          The sum of self and descendents is the major sort\n"
      "          for this listing.\n"
      "\n"
      "function entries:\n"
      "\n"
      "index     the entry's number, so that names elsewhere can refer to it.\n"
      "%time     the share of the total time spent in this function and its\n"
      "          descendents.\n"
      "self      the time spent in this function itself.\n"
      "descendents\n"
      "          the time this function's callees spent on its behalf.\n"
      "called    how often the function was called, and after a `+' how often\n"
      "          it called itself.\n"
      "self      how often the function called itself.\n"
      "name      the function's name.\n"
      "index     the entry's number again.\n"
      "\n"
      "parent listings:\n"
      "\n"
      "self*     the share of this function's own time charged to this caller.\n"
      "descendents*\n"
      "          the share of its descendents' time charged to this caller.\n"
      "called**  the calls this caller made to the function, out of all the\n"
      "          function's calls not from itself.\n"
      "total*    those calls from every caller together.\n"
      "parents   the caller's name and entry number.\n"
      "\n"
      "children listings:\n"
      "\n"
      "self*     the share of the callee's own time charged to this function.\n"
      "descendents*\n"
      "          the share of the callee's descendents' time charged here.\n"
      "called**  the calls from this function to the callee, out of all the\n"
      "          callee's calls not from itself.\n"
      "total*    the callee's calls from every caller together.\n"
      "children  the callee's name and entry number.\n"
      "\n"
      "* fields are left out for calls between members of one cycle.\n"
      "** a count of 0 marks a call found in the code that was never made.\n"
      "\n"
      "cycle listings:\n"
      "          a cycle is listed as a whole, with the time of all its members\n"
      "          and its calls from outside, followed by each member.\n"
      "\f\n");
}

void print_explanation(report_buffer &out) {
  out.add_text(
      "\n"
      " This table describes the call tree of the program, and was sorted by\n"
      " the total time spent in each function and its children.\n"
      "\n"
      " Each entry is a group of lines, between lines of dashes.  The line\n"
      " with the index number at its left is the function's own (primary)\n"
      " line; the lines above it are its callers, the lines below its callees.\n"
      "\n"
      " On the primary line:\n"
      "     index\tthe entry's number; names elsewhere carry it in brackets.\n"
      "     % time\tthe share of the total time spent in the function and\n"
      "\t\tits children.\n"
      "     self\ttime spent in the function itself.\n"
      "     children\ttime its children spent on its behalf.\n"
      "     called\thow often it was called; after a `+', how often it\n"
      "\t\tcalled itself.\n"
      "     name\tthe function's name, with its entry number.\n"
      "\n"
      " On a caller's line:\n"
      "     self\tthe share of the function's own time charged to the caller.\n"
      "     children\tthe share of its children's time charged to the caller.\n"
      "     called\tthe caller's calls, then a `/' and all the function's\n"
      "\t\tcalls not from itself.\n"
      "     name\tthe caller's name and entry number.\n"
      " A function with no recorded caller shows <spontaneous> instead.\n"
      "\n"
      " On a callee's line:\n"
      "     self\tthe share of the callee's own time charged to the function.\n"
      "     children\tthe share of the callee's children's time charged here.\n"
      "     called\tthe function's calls to the callee, then a `/' and all the\n"
      "\t\tcallee's calls not from itself.\n"
      "     name\tthe callee's name and entry number.\n"
      "\n"
      " Functions that call one another form a cycle: the cycle has an entry\n"
      " of its own (<cycle N as a whole>) listing its members, and calls\n"
      " between members show counts only.\n"
      "\f\n");
}

}  // namespace

// ORDER decides the sequence of entries and is used up: it comes back empty. The function also
// changes RUN, by relinking arcs and cycle members, and by setting print_time to 1 when there was
// no time.
void print_call_graph(sampo_run &run, std::vector<profile_symbol *> &order) {
  report_buffer out;
  const layout &l = run.bsd_style_output ? kBsd : kNormal;
  if (run.print_descriptions && run.bsd_style_output) print_bsd_explanation(out);
  start_report(run, out);
  if (!run.bsd_style_output)
    out.add_text(run.print_descriptions ? "\t\t     Call graph (explanation follows)\n\n"
                                        : "\t\t\tCall graph\n\n");
  out.add("\ngranularity: each sample hit covers %ld byte(s)", long(run.hist_scale) * 2);
  if (run.print_time > 0) {
    // The first figure is what one tick is worth: with 200 ticks at 100 a second the line says
    // 0.50% of 2.00 seconds.
    out.add(" for %.2f%% of %.2f seconds\n\n", 100.0 / run.print_time,
            run.print_time / double(run.clock_rate));
  } else {
    out.add_text(" no time propagated\n\n");
    // The primary lines divide by print_time, and 1 keeps that defined; times of zero then show as
    // 0.0 percent.
    run.print_time = 1;
  }
  if (run.bsd_style_output) {
    out.add("%6.6s %5.5s %7.7s %11.11s %7.7s/%-7.7s     %-8.8s\n", "", "", "", "", "called",
            "total", "parents");
    out.add("%-6.6s %5.5s %7.7s %11.11s %7.7s+%-7.7s %-8.8s\t%5.5s\n", "index", "%time", "self",
            "descendants", "called", "self", "name", "index");
    out.add("%6.6s %5.5s %7.7s %11.11s %7.7s/%-7.7s     %-8.8s\n", "", "", "", "", "called",
            "total", "children");
    out.add_text("\n");
  } else {
    out.add_text("index % time    self  children    called     name\n");
  }
  const end_tags tags = make_end_tags(run);
  // Entry 10 is asked for in step 0 while entry 4 is printed, in step 1 at entry 7 and in step 2
  // at entry 9. The distances must fall from step to step, since each step reads what the one
  // before fetched.
  constexpr size_t kAhead[] = {6, 3, 1};
  for (size_t k = 0; k < order.size(); ++k) {
    for (int step = 0; step < 3; ++step)
      if (k + kAhead[step] < order.size()) prefetch_entry(run, tags, order[k + kAhead[step]], step);
    profile_symbol *s = order[k];
    // An entry is left out only if it has neither calls, self calls nor time of any kind. Both
    // skips come before the line of dashes, so an omitted entry leaves no empty group.
    if (run.ignore_zeros && s->ncalls == 0 && s->self_calls == 0 && s->prop_self == 0 &&
        s->prop_child == 0)
      continue;
    if (!s->print_flag || (run.line_granularity && !s->is_func)) continue;
    // A missing name together with a cycle number marks the cycle as a whole. Its members have the
    // number too, but also a name, and are printed as ordinary functions.
    if (s->name == nullptr && s->cycle_num != 0) {
      print_cycle(run, out, l, s);
    } else {
      print_parents(run, out, l, tags, s);
      print_line(run, out, l, s);
      print_children(run, out, l, tags, s);
    }
    if (run.bsd_style_output) out.add_text("\n");
    out.add_text("-----------------------------------------------\n");
    if (run.bsd_style_output) out.add_text("\n");
  }
  if (run.print_descriptions && !run.bsd_style_output) print_explanation(out);
  // Clearing alone would keep the vector's memory; shrink_to_fit asks for it to be given back.
  order.clear();
  order.shrink_to_fit();
}

void print_call_graph_index(sampo_run &run) {
  report_buffer out;
  std::vector<profile_symbol *> list;
  for (profile_symbol &s : run.symtab.base) {
    if (run.ignore_zeros && s.ncalls == 0 && s.time == 0) continue;
    list.push_back(&s);
  }
  // The sort is stable, so functions of the same name stay in table order.
  stable_sort_by_key(
      list, [](const profile_symbol *s) { return name_key_of(s->name); }, name_before);
  // Cycles are numbered from 1, and so is the use of cycle_headers. They are added after the sort
  // because they have no name to sort by, and so close the list in order of number.
  for (int n = 1; n <= run.num_cycles; ++n) list.push_back(&run.cycle_headers[size_t(n)]);
  out.add_text("\f\nIndex by function name\n\n");
  size_t count = list.size();
  // Rounded up, so that three columns hold everything. Seven entries make 3 rows, and since J
  // moves on by ROWS, row 0 shows entries 0, 3 and 6 and row 1 shows 1 and 4: names read down the
  // columns. An empty list gives no rows.
  size_t rows = (count + 2) / 3;
  int width = (run.output_width - 1) / 3;
  for (size_t r = 0; r < rows; ++r) {
    // COL counts the characters used so far and START is where the current column begins. With an
    // output width of 80 the columns begin at 0, 26 and 52.
    int col = 0, start = 0;
    for (size_t j = r; j < count; j += rows) {
      // The entries a few rows on, in this column.
      prefetch_printed(run, list, j, 4, 2);
      profile_symbol *s = list[j];
      char tag[32];
      // Square brackets mark a symbol whose print flag is set, round ones a symbol that
      // print_call_graph passes over, so a reader knows whether to look for an entry.
      std::snprintf(tag, sizeof tag, s->print_flag ? "[%d]" : "(%d)", s->index);
      bool cycle = s->name == nullptr && s->cycle_num != 0;
      if (run.bsd_style_output) {
        if (cycle) {
          char name[32];
          std::snprintf(name, sizeof name, "<cycle %d>", s->cycle_num);
          out.add("%6.6s %-19.19s", tag, name);
        } else {
          // This style needs no running column count: each cell is 6 + 1 + 19 characters, and
          // longer names are cut.
          out.add("%6.6s %-19.19s", tag, s->name);
        }
      } else {
        col += int(std::strlen(tag));
        // Pads so that tags end in line, five characters into the column: "[12]" in the first
        // column gets one space before it. If an earlier name ran past that point the loop adds
        // nothing, and the cell simply begins further right.
        for (; col < start + 5; ++col) out.add_text(" ");
        out.add(" %s ", tag);
        if (cycle) {
          char name[32];
          int n = std::snprintf(name, sizeof name, "<cycle %d>", s->cycle_num);
          out.add_text(name);
          col += n;
        } else {
          col += print_symbol_name(run, out, s);
          // Static functions in different files can share a name, so the file is shown to tell
          // them apart.
          if (!run.line_granularity && s->is_static && s->file != nullptr) {
            const char *file = s->file->name.c_str();
            if (!run.print_path) {
              // Without print_path only the part after the last slash is kept: "a/b.c" becomes
              // "b.c", and a name without a slash stays whole.
              const char *slash = std::strrchr(file, '/');
              if (slash != nullptr) file = slash + 1;
            }
            out.add(" (%s)", file);
            // The 3 is for the space and the two parentheses.
            col += int(std::strlen(file)) + 3;
          }
        }
      }
      start += width;
    }
    out.add_text("\n");
  }
}

}  // namespace sampo
