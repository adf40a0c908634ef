// Histogram samples spread over the symbols whose text the bins cover, and
// the flat profile that lists each symbol's share of the run time.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "libtools/tool_base.h"
#include "sampo/sampo.h"

namespace sampo {

namespace {

// Spreads histogram ticks over symbols in proportion to how much of each bin a symbol covers, then
// prints the times as a sorted table. Symbols first get scaled addresses, which count two-byte
// units, because the spreading works on those and not on byte addresses. Symbol times and the run
// total stay in ticks in the shared run state and become seconds only on printing, through the
// clock rate. Crediting and printing apply the same flat include and exclude test, so a symbol
// those patterns leave out is missing from both the table and the total behind the percentages.
struct time_unit {
  char prefix;
  double scale;
};

// Rows run from the coarsest unit to the finest, and scale turns seconds into the unit: 0.0025 s
// times 1e+03 is 2.5 ms. The flat profile also picks milliseconds by index 5, so the row order
// matters.
constexpr time_unit kUnits[] = {{'T', 1e-12}, {'G', 1e-09}, {'M', 1e-06}, {'K', 1e-03},
                                {' ', 1},     {'m', 1e+03}, {'u', 1e+06}, {'n', 1e+09},
                                {'p', 1e+12}, {'f', 1e+15}, {'a', 1e+18}};

// Recomputes each scaled address from the byte address before any push, so a second call does not
// push twice. With a nonzero offset_to_code, a symbol moves forward only if that puts it in a
// later bin; the gap then counts for the symbol before it.
void scale_and_align_entries(sampo_run &run) {
  for (profile_symbol &sym : run.symtab.base) {
    sym.scaled_addr = sym.addr / 2;
    if (run.offset_to_code == 0) continue;
    for (const histogram &h : run.histograms) {
      if (sym.addr < h.lowpc || sym.addr >= h.highpc) continue;
      address entry_bin = address(double(sym.scaled_addr - h.lowpc / 2) / run.hist_scale);
      address code_bin = address(
          double(sym.scaled_addr + address(run.offset_to_code / 2) - h.lowpc / 2) / run.hist_scale);
      // With hist_scale 8, lowpc 0x1000, addr 0x100c and an offset of 4, the entry is unit 6 (bin
      // 0) and the code unit 8 (bin 1), so 0x806 becomes 0x808.
      if (code_bin > entry_bin) {
        if (run.debugging(SAMPLEDEBUG))
          std::printf("[scale_and_align_entries] pushing 0x%lx to 0x%lx\n",
                      (unsigned long)sym.scaled_addr,
                      (unsigned long)(sym.scaled_addr + address(run.offset_to_code / 2)));
        sym.scaled_addr += address(run.offset_to_code / 2);
      }
    }
  }
}

void print_flat_explanation(report_buffer &out) {
  out.add_text(
      "\n"
      " %         the percentage of the total running time of the\n"
      "time       program that was spent in this function's own code.\n"
      "\n"
      "cumulative the seconds of this function added to those of every\n"
      " seconds   function listed above it: a running total.\n"
      "\n"
      " self      the seconds spent in this function's own code, not\n"
      "seconds    counting what it called.  The listing is sorted by\n"
      "           this column first.\n"
      "\n"
      "calls      how many times the function was called, when its\n"
      "           calls were counted; blank otherwise.\n"
      "\n"
      " self      the function's own time divided by its calls, in\n"
      "ms/call    the unit shown in the column title; blank without\n"
      "           counted calls.\n"
      "\n"
      " total     the function's own time and the time of what it\n"
      "ms/call    called on its behalf, divided by its calls; blank\n"
      "           without counted calls.\n"
      "\n"
      "name       the function's name; rows of equal time are sorted\n"
      "           by it.  A number in brackets is the function's entry\n"
      "           in the call graph; in parentheses, where the entry\n"
      "           would be if the function were printed there.\n"
      "\f\n");
}

}  // namespace

// Ranges are half open: lowpc is inside and highpc is not, so of two adjoining records only the
// upper one claims the shared address.
bool histogram_covers_address(const sampo_run &run, address addr) {
  for (const histogram &h : run.histograms)
    if (h.lowpc <= addr && addr < h.highpc) return true;
  return false;
}

// Narrows the range in place to its part inside a record: 0x100 to 0x200 against a record from
// 0x180 to 0x400 becomes 0x180 to 0x200. Without an overlap both ends become the old *low, an
// empty range.
void clip_to_histogram(const sampo_run &run, address *low, address *high) {
  int found = 0;
  address new_low = *low, new_high = *low;
  for (const histogram &h : run.histograms) {
    address lo = std::max(*low, h.lowpc), hi = std::min(*high, h.highpc);
    if (lo < hi) {
      if (++found > 1)
        fatal("%s: found a symbol that covers several histogram records", program_name);
      new_low = lo;
      new_high = hi;
    }
  }
  *low = new_low;
  *high = new_high;
}

// Adds to symbol times and total_time without clearing them, so it must run once per set of
// histograms. Symbols have to be in ascending scaled address order, since each one is taken to end
// where the next begins.
void assign_samples(sampo_run &run) {
  scale_and_align_entries(run);
  std::vector<profile_symbol> &syms = run.symtab.base;
  size_t nsyms = syms.size();
  for (const histogram &h : run.histograms) {
    address L = h.lowpc / 2;
    size_t cursor = 0;
    for (unsigned i = 0; i < h.num_bins; ++i) {
      int32_t c = h.sample[i];
      if (c == 0) continue;
      address bin_low = L + address(run.hist_scale * i);
      // Uses the same expression as the start of bin i + 1, so neighbouring bins meet exactly,
      // whatever the truncation does.
      address bin_high = L + address(run.hist_scale * (i + 1));
      // The whole bin counts here, even ticks that no symbol covers, so the percentages may add up
      // to less than 100.
      run.total_time += c;
      if (run.debugging(SAMPLEDEBUG))
        std::printf("[assign_samples] bin_low_pc=0x%lx, bin_high_pc=0x%lx, bin_count=%u\n",
                    (unsigned long)(2 * bin_low), (unsigned long)(2 * bin_high), unsigned(c));
      for (size_t j = cursor; j < nsyms; ++j) {
        address sym_low = syms[j].scaled_addr;
        // The last symbol ends where its own range ends.
        address sym_high = j + 1 < nsyms ? syms[j + 1].scaled_addr : (syms[j].end_addr + 1) / 2;
        if (bin_high < sym_low) break;
        // The next nonempty bin starts at or after this bin_high, and symbols before j end by
        // then, so the search can resume here.
        cursor = j;
        if (bin_low >= sym_high) continue;
        address overlap_low = std::max(bin_low, sym_low),
                overlap_high = std::min(bin_high, sym_high);
        if (overlap_high <= overlap_low) continue;
        long overlap = long(overlap_high - overlap_low);
        // With hist_scale 8 and 10 ticks, a symbol covering 6 units of the bin gets 7.5 ticks and
        // one covering the other 2 gets 2.5.
        double credit = double(overlap) * c / run.hist_scale;
        if (run.debugging(SAMPLEDEBUG))
          std::printf("[assign_samples] [0x%lx,0x%lx) %s gets %f ticks %ld overlap\n",
                      (unsigned long)(2 * sym_low), (unsigned long)(2 * sym_high), syms[j].name,
                      credit, overlap);
        if (spec_selected(run, INCL_FLAT, EXCL_FLAT, &syms[j]))
          syms[j].time += credit;
        else
          run.total_time -= credit;
      }
    }
    if (run.debugging(SAMPLEDEBUG)) std::printf("[assign_samples] total_time %f\n", run.total_time);
  }
}

void print_flat_profile(sampo_run &run) {
  report_buffer out;
  start_report(run, out);
  double accumulated = 0;
  if (run.bsd_style_output) {
    if (run.print_descriptions) {
      out.add_text("\n\n\nflat profile:\n");
      print_flat_explanation(out);
    }
  } else {
    out.add_text("Flat profile:\n");
  }
  std::vector<profile_symbol *> order;
  order.reserve(run.symtab.len());
  for (profile_symbol &s : run.symtab.base) order.push_back(&s);
  struct flat_key {
    double time;
    unsigned long ncalls;
    const char *name;
  };
  // Longest time first, then most calls, then name, which keeps rows without time or calls in a
  // predictable order.
  stable_sort_by_key(
      order,
      [](const profile_symbol *s) {
        return flat_key{s->time, s->ncalls, s->name};
      },
      [](const flat_key &l, const flat_key &r) {
        if (l.time != r.time) return l.time > r.time;
        if (l.ncalls != r.ncalls) return l.ncalls > r.ncalls;
        return std::strcmp(l.name, r.name) < 0;
      });
  const time_unit *unit = &kUnits[0];
  if (run.bsd_style_output) {
    unit = &kUnits[5];
  } else {
    double largest = 0;
    bool any = false;
    for (size_t k = 0; k < order.size(); ++k) {
      if (k + 8 < order.size()) prefetch_lines(order[k + 8], sizeof(profile_symbol));
      const profile_symbol *s = order[k];
      if (s->ncalls == 0) continue;
      double per_call = (s->time + s->child_time) / double(s->ncalls);
      if (!any || per_call > largest) largest = per_call;
      any = true;
    }
    if (any && largest > 0) {
      largest /= double(run.clock_rate);
      // Takes the first unit that brings the largest per-call time into 1 to 999: 0.0025 s fails
      // at every row down to seconds and fits at 2.5 ms. If none fits, the first row stays
      // selected.
      for (const time_unit &u : kUnits) {
        double v = u.scale * largest;
        if (v >= 1 && v < 1000) {
          unit = &u;
          break;
        }
      }
    }
  }
  // Exactly big enough for seven characters, as in "ms/call", and the terminating null.
  char label[8];
  std::snprintf(label, sizeof label, "%c%c/call", unit->prefix, run.hist_dimension_abbrev);
  if (run.bsd_style_output) {
    out.add("\ngranularity: each sample hit covers %ld byte(s)", long(run.hist_scale) * 2);
    if (run.total_time > 0)
      out.add(" for %.2f%% of %.2f %s\n\n", 100.0 / run.total_time,
              run.total_time / double(run.clock_rate), run.hist_dimension);
  } else {
    out.add("\nEach sample counts as %g %s.\n", 1.0 / double(run.clock_rate), run.hist_dimension);
  }
  // The total becomes 1 so that later divisions by it are defined; the change stays in the run
  // state after this report.
  if (run.total_time <= 0) {
    out.add_text(" no time accumulated\n\n");
    run.total_time = 1;
  }
  out.add("%5.5s %10.10s %8.8s %8.8s %8.8s %8.8s  %-8.8s\n", "%  ", "cumulative", "self  ", "",
          "self  ", "total ", "");
  out.add("%5.5s %9.9s  %8.8s %8.8s %8.8s %8.8s  %-8.8s\n", "time", run.hist_dimension,
          run.hist_dimension, "calls", label, label, "name");
  double rate = double(run.clock_rate);
  for (size_t k = 0; k < order.size(); ++k) {
    prefetch_printed(run, order, k, 8, 4);
    profile_symbol *s = order[k];
    if (!spec_selected(run, INCL_FLAT, EXCL_FLAT, s)) continue;
    if (run.ignore_zeros && s->ncalls == 0 && s->time == 0) continue;
    // Comes after both filters, so the running total covers just the printed rows.
    accumulated += s->time;
    double percent = run.total_time > 0 ? 100.0 * s->time / run.total_time : 0.0;
    if (run.bsd_style_output)
      out.add("%5.1f %10.2f %8.2f", percent, accumulated / rate, s->time / rate);
    else
      out.add("%6.2f %9.2f %8.2f", percent, accumulated / rate, s->time / rate);
    if (s->ncalls != 0)
      out.add(" %8lu %8.2f %8.2f  ", s->ncalls, unit->scale * s->time / rate / double(s->ncalls),
              unit->scale * (s->time + s->child_time) / rate / double(s->ncalls));
    else
      out.add(" %8.8s %8.8s %8.8s  ", "", "", "");
    if (run.bsd_style_output)
      print_symbol_name_and_index(run, out, s);
    else
      print_symbol_name(run, out, s);
    out.add_text("\n");
  }
  if (run.print_descriptions && !run.bsd_style_output) print_flat_explanation(out);
}

}  // namespace sampo
