// The coverage reporter's results: summaries on standard output, one
// annotated report per source (written beside its name through a temporary
// and renamed), or the intermediate text file.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "libtools/tool_report.h"
#include "libmoru/signal_cleanup.h"
#include "libmoru/written_file.h"
#include "libdiag/diagnostic.h"
#include "ocra/tallo/tallo.h"

namespace tallo {

namespace {

// Formats printf-style into a std::string of whatever length the text needs. The attribute lets
// the compiler check the arguments against the format. The result is an owned copy, so a pointer
// from format_count_percent may be passed in and its buffer reused afterwards.
std::string fmt(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char *format, ...) {
  char small[256];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  // vsnprintf returns the length the full text needs, without the terminator. Up to 255 characters
  // fit the stack buffer; longer text is formatted a second time into an exact allocation.
  if (n >= 0 && size_t(n) < sizeof small) return std::string(small, size_t(n));
  std::string big(size_t(n) + 1, '\0');
  // The first vsnprintf used up the argument list, so it has to be started again before the second
  // pass.
  va_start(args, format);
  std::vsnprintf(big.data(), big.size(), format, args);
  va_end(args);
  // Drops the extra byte that was reserved for the terminator.
  big.resize(size_t(n));
  return big;
}

// The branch and call part needs both the caller's flag and the run's option. The grand total
// passes false, because produce_results fills in only the line fields of that summary.
void print_lines_summary(tallo_run &run, const cov_summary &s, bool branches) {
  if (s.lines != 0)
    print_notice(stdout, "Lines executed:%s of %d\n",
                 format_count_percent(s.lines_executed, s.lines, 2), s.lines);
  else
    print_notice(stdout, "No executable lines\n");
  if (!branches || !run.branch_probabilities) return;
  if (s.branches != 0) {
    print_notice(stdout, "Branches executed:%s of %d\n",
                 format_count_percent(s.branches_executed, s.branches, 2), s.branches);
    print_notice(stdout, "Taken at least once:%s of %d\n",
                 format_count_percent(s.branches_taken, s.branches, 2), s.branches);
  } else {
    print_notice(stdout, "No branches\n");
  }
  if (s.calls != 0)
    print_notice(stdout, "Calls executed:%s of %d\n",
                 format_count_percent(s.calls_executed, s.calls, 2), s.calls);
  else
    print_notice(stdout, "No calls\n");
}

void print_coverage_summary(tallo_run &run, const cov_summary &s, const char *title) {
  print_notice(stdout, "%s '%s'\n", title, s.name.c_str());
  print_lines_summary(run, s, true);
}

// One branch or call line; whether it printed.
bool print_branch_line(tallo_run &run, std::string &out, int index, const cov_arc *a) {
  // Negative decimals make format_count_percent print the raw count, while 0 gives a whole
  // percentage.
  int decimals = run.branch_counts ? -1 : 0;
  // The arc's count is how often the call did not come back, so the returns are the source block's
  // count less it: 10 runs with 1 on this arc print "returned 90%".
  if (a->is_call_non_return) {
    if (a->src->count != 0)
      out += fmt("call   %2d returned %s\n", index,
                 format_count_percent(count_sub(a->src->count, a->count), a->src->count, decimals));
    else
      out += fmt("call   %2d never executed\n", index);
  } else if (!a->is_unconditional) {
    // A source block that never ran has no ratio to show, so it gets its own wording instead of a
    // 0% that would look like an untaken branch.
    if (a->src->count != 0)
      out += fmt("branch %2d taken %s%s\n", index,
                 format_count_percent(a->count, a->src->count, decimals),
                 a->fall_through ? " (fallthrough)"
                 : a->is_throw   ? " (throw)"
                                 : "");
    else
      out += fmt("branch %2d never executed\n", index);
  } else if (run.unconditional_branches && !a->dst->is_call_return) {
    if (a->src->count != 0)
      out += fmt("unconditional %2d taken %s\n", index,
                 format_count_percent(a->count, a->src->count, decimals));
    else
      out += fmt("unconditional %2d never executed\n", index);
  } else {
    // Nothing was printed. Callers add the result to their running index, so a skipped arc uses up
    // no number.
    return false;
  }
  return true;
}

// Splits the file at newlines, so source line n is at index n - 1. An empty file sets ok and
// returns no lines, which keeps it distinct from one that can't be opened.
std::vector<std::string> read_source_lines(const std::string &name, bool *ok) {
  std::vector<std::string> lines;
  std::ifstream in(name, std::ios::binary);
  *ok = static_cast<bool>(in);
  if (!*ok) return lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Builds the whole annotated report in memory. accumulate_line_counts must already have run on the
// source: it puts the functions in ascending line order, which the walk below relies on, and
// settles the line counts.
std::string report_text(tallo_run &run, const cov_source &src) {
  std::string out;
  std::string shown = display_name(run, src);
  out += fmt("%9s:%5d:Source:%s\n", "-", 0, shown.c_str());
  // With several files in one run these fields would describe just one of them, so they are left
  // out.
  if (!run.multiple_files) {
    out += fmt("%9s:%5d:Graph:%s\n", "-", 0, run.notes_name.c_str());
    out += fmt("%9s:%5d:Data:%s\n", "-", 0, run.no_data_file ? "-" : run.counts_name.c_str());
    out += fmt("%9s:%5d:Runs:%u\n", "-", 0, run.object_runs);
  }
  out += fmt("%9s:%5d:Programs:%u\n", "-", 0, run.program_count);
  bool ok = false;
  std::vector<std::string> text = read_source_lines(src.name, &ok);
  // A missing source doesn't stop the report, as the counts are still printed with a placeholder
  // body. A file_time of 0 is what find_source_entry leaves behind after it finds the source newer
  // than the notes.
  if (!ok)
    print_notice(stderr, "Cannot open source file %s\n", src.name.c_str());
  else if (src.file_time == 0)
    out += fmt("%9s:%5d:Source is newer than graph\n", "-", 0);
  const cov_function *fn = src.functions;
  // Line numbers start at 1. The header rows above use 0, and num_lines is one past the highest
  // line known.
  unsigned n = 1;
  for (; n < src.num_lines; ++n) {
    if (run.branch_probabilities)
      for (; fn != nullptr && fn->line <= n; fn = fn->line_next) {
        // Functions with a smaller line, such as 0, are stepped over so that they can't hold up
        // the ones after them in the list.
        if (fn->line != n) continue;
        // Block 1 is the exit block. Fake arcs into it are not ordinary returns, so their counts
        // are taken off its total.
        int64_t returns = fn->blocks.size() > 1 ? fn->blocks[1].count : 0;
        if (fn->blocks.size() > 1)
          for (const cov_arc *a = fn->blocks[1].pred; a != nullptr; a = a->pred_next)
            if (a->fake) returns = count_sub(returns, a->count);
        int64_t calls = fn->blocks.empty() ? 0 : fn->blocks[0].count;
        // The line is put together in separate calls because format_count_percent has one static
        // buffer: two results in the same argument list would both show the last value.
        out += fmt("function %s", (run.demangled_names ? fn->demangled : fn->name).c_str());
        out += fmt(" called %s", format_count_percent(calls, 0, -1));
        out += fmt(" returned %s", format_count_percent(returns, calls, 0));
        // Entry and exit blocks are left out of the total, just as add_line_counts leaves them out
        // of blocks_executed, so a function with 7 blocks is measured against 5.
        out += fmt(
            " blocks executed %s\n",
            format_count_percent(fn->blocks_executed,
                                 fn->blocks.size() > 2 ? int64_t(fn->blocks.size() - 2) : 0, 0));
      }
    const cov_line &line = src.lines[n];
    const char *field;
    std::string count;
    // "-" marks a line without code. For a line that never ran, "#####" means that some block on
    // it can be reached without an exception, and "=====" that none can.
    if (!line.exists) {
      field = "-";
    } else if (line.count != 0) {
      count = format_count_percent(line.count, 0, -1);
      field = count.c_str();
    } else {
      field = line.unexceptional ? "#####" : "=====";
    }
    // The notes may know of lines beyond the end of the source as it is now; those get the
    // placeholder.
    const char *body = n - 1 < text.size() ? text[n - 1].c_str() : "/*EOF*/";
    out += fmt("%9s:%5u:%s\n", field, n, body);
    if (run.all_blocks) {
      int block_no = 0, branch_no = 0;
      for (const cov_block *b = line.blocks; b != nullptr; b = b->line_next) {
        // A block that merely receives control after a call is not listed and takes no block
        // number.
        if (b->is_call_return) continue;
        std::string c;
        const char *f;
        // A block can hang on a line that doesn't exist as code, since add_line_counts falls back
        // to the function's own line. The percent signs below are an argument, not a format, so
        // all five are printed.
        if (!line.exists)
          f = "-";
        else if (b->count != 0) {
          c = format_count_percent(b->count, 0, -1);
          f = c.c_str();
        } else
          f = b->exceptional ? "%%%%%" : "$$$$$";
        out += fmt("%9s:%5u-block %2d\n", f, n, block_no++);
        if (run.branch_probabilities)
          for (const cov_arc *a = b->succ; a != nullptr; a = a->succ_next)
            branch_no += print_branch_line(run, out, branch_no, a);
      }
    } else if (run.branch_probabilities) {
      int branch_no = 0;
      for (const cov_arc *a = line.branches; a != nullptr; a = a->line_next)
        branch_no += print_branch_line(run, out, branch_no, a);
    }
  }
  // Source text after the last known line is copied out without counts.
  for (; n - 1 < text.size(); ++n) out += fmt("%9s:%5u:%s\n", "-", n, text[n - 1].c_str());
  return out;
}

// Gives a written temporary its final name and a plain file's rights, or
// drops it after a failure; false when that failed too.
bool finish_written(const char *written, const std::string &name, bool failed) {
  // The same name means the output was written in place, so there is nothing to rename or delete.
  if (name == written) return !failed;
  // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives the
  // file mode 0644.
  mode_t mask = umask(0);
  umask(mask);
  if (!failed && (chmod(written, 0666 & ~mask) != 0 || std::rename(written, name.c_str()) != 0))
    failed = true;
  if (failed) unlink(written);
  // Comes last, when the temporary has been renamed or unlinked and no longer needs cleaning up.
  forget_pending_path(written);
  return !failed;
}

void write_report(tallo_run &run, const cov_source &src, const char *input) {
  std::string name = make_output_name(run, input, display_name(run, src));
  // A source without executable lines gets no report, and one already there under that name is
  // deleted so that it can't pass for current. A name that is written in place is left alone.
  if (src.coverage.lines == 0) {
    if (!written_in_place(name.c_str()) && unlink(name.c_str()) == 0)
      print_notice(stdout, "Removing '%s'\n", name.c_str());
    return;
  }
  std::string text = report_text(run, src);
  // The report is written beside its name and renamed once complete, so a
  // failed write leaves no half report.
  std::unique_ptr<char, void (*)(void *)> temp(make_output_target(name.c_str()), std::free);
  FILE *f = temp != nullptr ? std::fopen(temp.get(), "w") : nullptr;
  if (f == nullptr) {
    // When the target differs from the final name it is a temporary, which has to be given up here
    // because finish_written won't be reached.
    if (temp != nullptr && name != temp.get()) remove_pending_path(temp.get());
    print_notice(stderr, "Could not open output file '%s'\n", name.c_str());
    return;
  }
  print_notice(stdout, "Creating '%s'\n", name.c_str());
  bool failed = std::fwrite(text.data(), 1, text.size(), f) != text.size();
  // Buffered data may reach the disk only at the close, so a full disk can show up here first.
  if (std::fclose(f) != 0) failed = true;
  if (!finish_written(temp.get(), name, failed)) {
    print_notice(stderr, "Error writing output file '%s'\n", name.c_str());
  }
}

// Renders one source as plain records: a line per function, then a count for each executable line,
// followed by its branches if those were asked for. produce_results joins the sections of all
// reported sources into one file.
std::string intermediate_section(tallo_run &run, const cov_source &src) {
  std::string out = fmt("file:%s\n", src.name.c_str());
  for (const cov_function *fn = src.functions; fn != nullptr; fn = fn->line_next)
    out += fmt("function:%d,%s,%s\n", int(fn->line),
               format_count_percent(fn->blocks.empty() ? 0 : fn->blocks[0].count, 0, -1),
               (run.demangled_names ? fn->demangled : fn->name).c_str());
  for (size_t n = 1; n < src.lines.size(); ++n) {
    const cov_line &line = src.lines[n];
    if (!line.exists) continue;
    out += fmt("lcount:%u,%s\n", unsigned(n), format_count_percent(line.count, 0, -1));
    if (!run.branch_probabilities) continue;
    for (const cov_arc *a = line.branches; a != nullptr; a = a->line_next) {
      if (a->is_unconditional || a->is_call_non_return) continue;
      // A zero arc count has two meanings: "nottaken" if the source block ran and went elsewhere,
      // "notexec" if it never ran.
      const char *state = a->count > 0 ? "taken" : a->src->count != 0 ? "nottaken" : "notexec";
      out += fmt("branch:%d,%s\n", int(n), state);
    }
  }
  return out;
}

}  // namespace

// Returns top as a plain number when decimals is negative, otherwise top / bottom as a percentage.
// The pointer is to a static buffer that the next call overwrites.
const char *format_count_percent(int64_t top, int64_t bottom, int decimals) {
  // Each formatted value is used before the next one is made.
  static char count_buffer[20];
  if (decimals < 0) {
    std::snprintf(count_buffer, sizeof count_buffer, "%lld", (long long)top);
    return count_buffer;
  }
  float ratio = bottom != 0 ? float(top) / float(bottom) : 0.0f;
  // Works in units of the last printed digit: with 2 decimals the limit is 10000, so 1 of 3
  // becomes 3333 and prints as "33.33%".
  unsigned limit = 100;
  for (int i = 0; i < decimals; ++i) limit *= 10;
  float scaled = ratio * float(limit) + 0.5f;
  // Counts of a corrupt file can be negative or past the bottom.
  if (!(scaled >= 0.0f)) scaled = 0.0f;
  if (scaled > float(limit)) scaled = float(limit);
  unsigned value = unsigned(scaled);
  // Rounding may not hide a difference. 1 of 100000 shows 0.01% rather than zero, and 99999 of
  // 100000 shows 99.99%, so 100% appears only when top equals bottom.
  if (value == 0 && top != 0) value = 1;
  if (value >= limit && top != bottom) value = limit - 1;
  char digits[16];
  // The precision pads with zeros so that a digit stands before the point: 1 becomes "001" and
  // then "0.01".
  std::snprintf(digits, sizeof digits, "%.*u", decimals + 1, value);
  std::string t(digits);
  if (decimals > 0) t.insert(t.size() - size_t(decimals), ".");
  std::snprintf(count_buffer, sizeof count_buffer, "%s%%", t.c_str());
  return count_buffer;
}

// "Executed" asks whether the source block ran, "taken" whether this arc did. Unconditional arcs
// that are not call arcs count as neither.
void count_branch_in_summary(cov_summary *summary, const cov_arc *arc) {
  if (arc->is_call_non_return) {
    summary->calls++;
    if (arc->src->count != 0) summary->calls_executed++;
  } else if (!arc->is_unconditional) {
    summary->branches++;
    if (arc->src->count != 0) summary->branches_executed++;
    if (arc->count != 0) summary->branches_taken++;
  }
}

// Sizes the line tables, spreads the block counts of every function over them, then totals and
// reports each source. The order matters: add_line_counts ignores lines outside the tables, and
// accumulate_line_counts needs all functions to have been added.
void produce_results(tallo_run &run, const char *input) {
  // Line tables together stay within a budget (8 million lines): sources
  // past it, which no real program reaches, are reported without lines.
  size_t budget = size_t(1) << 23;
  for (cov_source &src : run.sources) {
    if (src.num_lines > budget) {
      print_notice(stderr, "%s:too many lines\n", src.name.c_str());
      src.num_lines = 0;
    }
    // Can't wrap below zero, because a source larger than what remains was just cut to 0 lines.
    budget -= src.num_lines;
    if (src.num_lines > 0) src.lines.assign(src.num_lines, cov_line{});
  }
  for (cov_function *fn : run.functions) {
    cov_summary summary;
    summary.name = run.demangled_names ? fn->demangled : fn->name;
    add_line_counts(run, run.function_summaries ? &summary : nullptr, fn);
    if (run.function_summaries) {
      print_coverage_summary(run, summary, "Function");
      print_notice(stdout, "\n");
    }
  }
  // Shows the input's source under the name the user gave. If that spelling isn't in the name map,
  // its canonical form is tried.
  if (input != nullptr) {
    std::string key = input;
    bool found = false;
    for (const name_map_entry &e : run.names)
      if (e.name == key) {
        run.sources[e.src].coverage.name = key;
        found = true;
        break;
      }
    if (!found) {
      std::string canonical = canonicalize_path(key);
      for (const name_map_entry &e : run.names)
        if (e.name == canonical) run.sources[e.src].coverage.name = key;
    }
  }
  std::string intermediate;
  std::string intermediate_name;
  FILE *inter = nullptr;
  std::unique_ptr<char, void (*)(void *)> inter_temp(nullptr, std::free);
  if (run.write_output_files && run.intermediate_format) {
    const char *base = input != nullptr ? input : "tallo";
    const char *slash = std::strrchr(base, '/');
    // Only the last path component is kept, so "dir/a.c" gives "a.c.tallo" in the current
    // directory.
    intermediate_name = std::string(slash ? slash + 1 : base) + ".tallo";
    inter_temp.reset(make_output_target(intermediate_name.c_str()));
    inter = inter_temp != nullptr ? std::fopen(inter_temp.get(), "w") : nullptr;
    if (inter == nullptr) {
      if (inter_temp != nullptr && intermediate_name != inter_temp.get())
        remove_pending_path(inter_temp.get());
      print_notice(stderr, "Cannot open intermediate output file %s\n", intermediate_name.c_str());
      // Leaves before the loop below, so no file summaries are printed and the run's totals stay
      // as they were.
      return;
    }
  }
  for (cov_source &src : run.sources) {
    // Tests the display name, so an absolute path whose source prefix was stripped still counts as
    // relative. Skipped sources don't enter the totals either.
    if (run.relative_only && !src.coverage.name.empty() && src.coverage.name[0] == '/') continue;
    accumulate_line_counts(run, src);
    print_coverage_summary(run, src.coverage, "File");
    run.total_lines += src.coverage.lines;
    run.total_executed += src.coverage.lines_executed;
    if (run.write_output_files) {
      if (run.intermediate_format)
        intermediate += intermediate_section(run, src);
      else
        write_report(run, src, input);
    }
    print_notice(stdout, "\n");
  }
  if (inter != nullptr) {
    bool failed =
        std::fwrite(intermediate.data(), 1, intermediate.size(), inter) != intermediate.size();
    if (std::fclose(inter) != 0) failed = true;
    if (!finish_written(inter_temp.get(), intermediate_name, failed)) {
      print_notice(stderr, "Error writing output file '%s'\n", intermediate_name.c_str());
    }
  }
  // The grand total is printed only by the call without an input; calls with one just add to the
  // run's totals.
  if (input == nullptr) {
    cov_summary total;
    total.lines = run.total_lines;
    total.lines_executed = run.total_executed;
    print_lines_summary(run, total, false);
  }
}

}  // namespace tallo
