// Basic-block execution counts (-C) and source files annotated with the
// count of each line (-A), to standard output or one "-ann" file per source.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "libmoru/signal_cleanup.h"
#include "libtools/tool_base.h"
#include "libtools/tool_report.h"
#include "sampo/sampo.h"

namespace sampo {

namespace {

// The result points into path itself, so it is valid only as long as path is. "src/a.c" gives
// "a.c"; a path ending in '/' gives an empty string.
const char *last_component(const char *path) {
  const char *slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

void block_line(report_buffer &out, const profile_symbol *s, address addr, unsigned long count) {
  out.add("%s:%d: (%s:0x%lx) %lu executions\n", s->file ? s->file->name.c_str() : "<unknown>",
          s->line, s->name, (unsigned long)addr, count);
}

// The prefix of one source line: its counts, or blanks.
std::string line_prefix(sampo_run &run, int width, int line, source_file *sf) {
  std::string blank(size_t(width), ' ');
  // num_lines is the highest line that a selected symbol names, so the rest of a longer source
  // gets blanks and counts as not executable.
  if (line > sf->num_lines) return blank;
  profile_symbol *b = sf->line[size_t(line - 1)];
  if (b == nullptr) return blank;
  ++run.executable_lines;
  std::string text;
  bool set = false;
  unsigned long line_count = 0;
  if (b->is_func) {
    // last_count remembers the count printed most recently and outlives this call, so a later line
    // with no count of its own can repeat it when all lines are annotated.
    text = std::to_string(b->ncalls);
    run.last_count = b->ncalls;
    line_count = b->ncalls;
    set = true;
  } else if (run.annotate_all_lines && block_address(b, 0) != 0 && block_address(b, 0) > b->addr) {
    // The line's first block starts after the symbol's address, so the code before that block
    // still runs under the count carried from earlier lines.
    text = std::to_string(run.last_count);
    line_count = run.last_count;
    set = true;
  }
  // Slots are filled from the front and the first zero address ends them. For a line that is no
  // function entry, blocks run 3 and 5 times give the text "3,5" and a line_count of 8.
  for (int i = 0; i < kBlockSlots && block_address(b, i) != 0; ++i) {
    bool repeat = run.annotate_all_lines && b->blocks->calls[i] == run.last_count && !text.empty();
    run.last_count = b->blocks->calls[i];
    line_count += run.last_count;
    set = true;
    // A count equal to the one just before it is not printed twice, but it has already been added
    // to line_count.
    if (repeat) continue;
    if (!text.empty()) text += ",";
    text += std::to_string(run.last_count);
  }
  if (run.annotate_all_lines && text.empty()) {
    text = std::to_string(run.last_count);
    line_count = run.last_count;
    set = true;
  }
  if (!set) return blank;
  ++run.executed_lines;
  // The threshold is tested against the sum, not the separate counts: with a minimum of 1, just a
  // line whose sum is 0 shows "#####".
  if (line_count < run.block_min_count) text = "#####";
  text += " -> ";
  // The prefix is exactly width characters, so the source text stays aligned. At width 16, "3,5 ->
  // " gets nine leading spaces, while a long list of counts is cut and may lose its arrow.
  if (text.size() >= size_t(width)) return text.substr(0, size_t(width));
  return std::string(size_t(width) - text.size(), ' ') + text;
}

// Opens the source along the search path; -1 after the message.
int open_source(sampo_run &run, source_file *sf) {
  const std::string &name = sf->name;
  // The order here is the order of preference. With the search directory "d", "src/a.c" is tried
  // as "src/a.c", "d/src/a.c" and then "d/a.c"; an absolute name skips the middle form.
  std::vector<std::string> candidates{name};
  if (name.empty() || name[0] != '/')
    for (const std::string &dir : run.source_search_list) candidates.push_back(dir + "/" + name);
  if (name.find('/') != std::string::npos)
    for (const std::string &dir : run.source_search_list)
      candidates.push_back(dir + "/" + last_component(name.c_str()));
  // This value stands if every candidate is skipped for its length; otherwise the last failed open
  // decides which message is printed.
  int error = ENOENT;
  for (const std::string &path : candidates) {
    if (path.size() > 1023) continue;
    if (run.debugging(SRCDEBUG))
      std::printf("[annotate_source]: looking for %s, trying %s\n", name.c_str(), path.c_str());
    int fd = open(path.c_str(), O_RDONLY);
    if (fd >= 0) return fd;
    error = errno;
  }
  // Standard output is buffered apart from stderr, so it is flushed first to keep the message
  // after the text already printed.
  std::fflush(stdout);
  if (error == ENOENT)
    std::fprintf(stderr, "%s: could not locate `%s'\n", program_name, name.c_str());
  else
    std::fprintf(stderr, "%s: %s\n", name.c_str(), std::strerror(error));
  return -1;
}

// Copies one source with its prefixes; false when the file was skipped.
bool annotate_source(sampo_run &run, source_file *sf, FILE **out_stream, std::string *temp_name,
                     bool *first_file) {
  int fd = open_source(run, sf);
  if (fd < 0) return false;
  FILE *out = stdout;
  std::string out_name;
  if (run.annotation_files) {
    out_name = std::string(last_component(sf->name.c_str())) + "-ann";
    // Written beside the target and renamed once complete.
    std::unique_ptr<char, void (*)(void *)> temp(make_output_target(out_name.c_str()), std::free);
    out = temp != nullptr ? std::fopen(temp.get(), "w") : nullptr;
    if (temp != nullptr) *temp_name = temp.get();
    if (out == nullptr) {
      // When the two names are equal the output is the target itself, written in place, and must
      // not be removed.
      if (temp != nullptr && out_name != temp.get()) remove_pending_path(temp.get());
      std::fprintf(stderr, "%s: %s\n", out_name.c_str(), std::strerror(errno));
      close(fd);
      return false;
    }
  } else {
    std::string head;
    // A newline separates this file from the previous one, and a form feed is added if the run has
    // already printed something.
    if (!*first_file) head += "\n";
    if (!run.first_output) head += "\f\n";
    run.first_output = false;
    head += "*** File " + sf->name + ":\n";
    std::fwrite(head.data(), 1, head.size(), stdout);
  }
  *first_file = false;
  std::string text;
  char buf[8192];
  // This is kept across reads, so a line split between two buffers gets one prefix. A prefix is
  // made only once a byte of the line has arrived, so a final newline is not followed by an empty
  // prefixed line.
  bool at_line_start = true;
  int line = 1;
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t i = 0; i < n; ++i) {
      if (at_line_start) {
        text += line_prefix(run, 16, line, sf);
        at_line_start = false;
      }
      text += buf[i];
      if (buf[i] == '\n') {
        ++line;
        at_line_start = true;
      }
    }
    std::fwrite(text.data(), 1, text.size(), out);
    text.clear();
  }
  close(fd);
  *out_stream = out;
  // The stream is handed over still open, because the caller appends the summary and then closes
  // it unless it is stdout.
  return true;
}

}  // namespace

void print_block_counts(sampo_run &run) {
  report_buffer out;
  start_report(run, out);
  std::vector<profile_symbol *> list;
  for (profile_symbol &s : run.symtab.base)
    if (spec_selected(run, INCL_EXEC, EXCL_EXEC, &s)) list.push_back(&s);
  std::stable_sort(list.begin(), list.end(), [](const profile_symbol *l, const profile_symbol *r) {
    if (l->file != nullptr && r->file != nullptr) {
      int c = std::strcmp(l->file->name.c_str(), r->file->name.c_str());
      if (c != 0) return c < 0;
      if (l->line != r->line) return l->line < r->line;
    }
    return l->addr < r->addr;
  });
  for (const profile_symbol *s : list) {
    // The symbol's own count comes first, then one row for each block in its slots; with
    // ignore_zeros set, each row is dropped on its own count.
    if (s->ncalls != 0 || !run.ignore_zeros) block_line(out, s, s->addr, s->ncalls);
    for (int i = 0; i < kBlockSlots && block_address(s, i) != 0; ++i)
      if (s->blocks->calls[i] != 0 || !run.ignore_zeros)
        block_line(out, s, s->blocks->addr[i], s->blocks->calls[i]);
  }
}

// Works in passes that depend on their order: the highest line of each file must be known before
// its line table is sized, and the tables must be complete before any source is printed.
void write_annotated_sources(sampo_run &run) {
  std::vector<profile_symbol *> taken;
  for (profile_symbol &s : run.symtab.base)
    if (s.file != nullptr && spec_selected(run, INCL_ANNO, EXCL_ANNO, &s)) {
      taken.push_back(&s);
      s.file->num_lines = std::max(s.file->num_lines, s.line);
    }
  for (source_file *f = run.first_src_file; f != nullptr; f = f->next)
    if (f->num_lines > 0) f->line.assign(size_t(f->num_lines), nullptr);
  for (profile_symbol *s : taken) {
    source_file *f = s->file;
    // The file's total includes symbols without a usable line number, which the next test keeps
    // out of the table.
    f->ncalls += s->ncalls;
    if (s->line < 1) continue;
    profile_symbol *&slot = f->line[size_t(s->line - 1)];
    if (slot == nullptr) {
      slot = s;
    } else if (slot->addr != 0) {
      // A second symbol on the line must not change the first one's record in the symbol table, so
      // the sum goes into a copy, marked by address 0. Symbols with 2, 3 and 4 calls leave the
      // slot at 2, then a copy holding 5, then 9. The slot keeps a pointer into line_copies, so
      // its elements have to stay where they are.
      run.line_copies.push_back(*slot);
      profile_symbol *copy = &run.line_copies.back();
      copy->addr = 0;
      copy->ncalls += s->ncalls;
      slot = copy;
    } else {
      slot->ncalls += s->ncalls;
    }
  }
  bool first_file = true;
  for (source_file *f = run.first_src_file; f != nullptr; f = f->next) {
    if (f->num_lines == 0 || (run.ignore_zeros && f->ncalls == 0)) continue;
    // line_prefix raises both counters while the source is copied, so they are cleared per file
    // and read only after annotate_source returns.
    run.executable_lines = 0;
    run.executed_lines = 0;
    FILE *out = nullptr;
    std::string temp;
    if (!annotate_source(run, f, &out, &temp, &first_file)) continue;
    // Written where the annotated source goes, however long it grows.
    report_buffer tail(out);
    if (run.block_table_length > 0) {
      tail.add("\n\nTop %d Lines:\n\n     Line      Count\n\n", run.block_table_length);
      // The pointers are sorted in a copy, leaving f->line indexed by line number.
      std::vector<profile_symbol *> lines(f->line);
      std::stable_sort(lines.begin(), lines.end(),
                       [](const profile_symbol *l, const profile_symbol *r) {
                         if ((l == nullptr) != (r == nullptr)) return r == nullptr;
                         if (l == nullptr) return false;
                         if (l->ncalls != r->ncalls) return l->ncalls > r->ncalls;
                         return l->line < r->line;
                       });
      for (int i = 0; i < run.block_table_length && size_t(i) < lines.size(); ++i) {
        // Empty slots sort last and counts descend, so nothing after the first null or zero entry
        // is worth printing.
        if (lines[size_t(i)] == nullptr || lines[size_t(i)]->ncalls == 0) break;
        tail.add("%9d %10lu\n", lines[size_t(i)]->line, lines[size_t(i)]->ncalls);
      }
    }
    tail.add("\nExecution Summary:\n\n");
    tail.add("%9ld   Executable lines in this file\n", run.executable_lines);
    tail.add("%9ld   Lines executed\n", run.executed_lines);
    tail.add("%9.2f   Percent of the file executed\n",
             run.executable_lines != 0
                 ? 100.0 * double(run.executed_lines) / double(run.executable_lines)
                 : 100.0);
    tail.add("\n%9lu   Total number of line executions\n", f->ncalls);
    tail.add("%9.2f   Average executions per line\n",
             run.executable_lines != 0 ? double(f->ncalls) / double(run.executable_lines) : 0.0);
    // The summary has to reach the stream before its error state is read and it is closed.
    tail.flush();
    if (out != stdout) {
      std::string target = std::string(last_component(f->name.c_str())) + "-ann";
      bool failed = std::ferror(out) != 0;
      // Closing writes out what stdio still buffers, so an error such as a full disk may show up
      // only here.
      if (std::fclose(out) != 0) failed = true;
      // umask can be read only by setting it, so it is put back at once. A mask of 022 gives the
      // finished file mode 0644.
      mode_t mask = umask(0);
      umask(mask);
      if (temp == target) {
        // A device or FIFO, written in place.
        if (failed)
          std::fprintf(stderr, "%s: %s\n", target.c_str(), std::strerror(errno ? errno : EIO));
      } else if (failed || chmod(temp.c_str(), 0666 & ~mask) != 0 ||
                 std::rename(temp.c_str(), target.c_str()) != 0) {
        std::fprintf(stderr, "%s: %s\n", target.c_str(), std::strerror(errno ? errno : EIO));
        unlink(temp.c_str());
      }
      forget_pending_path(temp.c_str());
    }
  }
}

}  // namespace sampo
