// The coverage reporter's source table: canonical names, the map of every
// name a source was met under, display names and report file names.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "libdiag/diagnostic.h"
#include "ocra/tallo/tallo.h"

namespace tallo {

// Strips the source prefix only at a component boundary: "/a/b" shortens "/a/b/c.c" to "c.c" but
// leaves "/a/bc/d.c" as it is.
std::string display_name(const tallo_run &run, const cov_source &src) {
  const std::string &p = run.source_prefix;
  if (!p.empty() && src.name.compare(0, p.size(), p) == 0 && src.name.size() > p.size() &&
      src.name[p.size()] == '/')
    return src.name.substr(p.size() + 1);
  return src.name;
}

// Drops empty and "." components, and folds ".." where the file system shows that to be sound.
// "a//./b" becomes "a/b", and an empty path stays empty.
std::string canonicalize_path(const std::string &path) {
  std::vector<std::string> parts;
  size_t keep = 0;  // components before this index may not be removed
  bool absolute = !path.empty() && path[0] == '/';
  size_t i = 0;
  std::string built = absolute ? "/" : "";
  while (i < path.size()) {
    while (i < path.size() && path[i] == '/') ++i;
    size_t j = path.find('/', i);
    if (j == std::string::npos) j = path.size();
    std::string part = path.substr(i, j - i);
    i = j;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // Going up from a symbolic link leads to the parent of its target, so "a/../b" becomes "b"
      // only if a exists and is not a link.
      bool removable = parts.size() > keep;
      if (removable) {
        std::string so_far = absolute ? "/" : "";
        for (size_t k = 0; k < parts.size(); ++k) so_far += (k ? "/" : "") + parts[k];
        struct stat st;
        if (stat(so_far.c_str(), &st) != 0 || lstat(so_far.c_str(), &st) != 0 ||
            S_ISLNK(st.st_mode))
          removable = false;
      }
      if (removable) {
        parts.pop_back();
      } else {
        parts.push_back("..");
        // Everything up to this ".." is now fixed, so a later ".." can't cancel it.
        keep = parts.size();
      }
      continue;
    }
    parts.push_back(part);
  }
  std::string out = absolute ? "/" : "";
  for (size_t k = 0; k < parts.size(); ++k) out += (k ? "/" : "") + parts[k];
  return out;
}

namespace {

// Turns a path into a single file name. With paths preserved, "../src/a.c" becomes "^#src#a.c";
// otherwise only "a.c" is left.
std::string mangle_name(const tallo_run &run, const std::string &name) {
  if (!run.preserve_paths) {
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
  }
  std::string out;
  size_t i = 0;
  while (i <= name.size()) {
    size_t j = name.find('/', i);
    bool last = j == std::string::npos;
    std::string part = name.substr(i, (last ? name.size() : j) - i);
    out += part == ".." ? "^" : part;
    if (last) break;
    out += "#";
    i = j + 1;
  }
  return out;
}

void sort_names(tallo_run &run) {
  std::stable_sort(
      run.names.begin(), run.names.end(),
      [](const name_map_entry &a, const name_map_entry &b) { return a.name < b.name; });
}

// Binary search, so it needs the names as sort_names leaves them. The pointer refers into the
// table and must be used before a name is added.
const name_map_entry *lookup_name(const tallo_run &run, const std::string &name) {
  auto it =
      std::lower_bound(run.names.begin(), run.names.end(), name,
                       [](const name_map_entry &e, const std::string &n) { return e.name < n; });
  return it != run.names.end() && it->name == name ? &*it : nullptr;
}

}  // namespace

std::string make_output_name(const tallo_run &run, const char *input, const std::string &display) {
  std::string out;
  // Keeps apart the reports of a header shared by several inputs: "src/a.c" with "inc/b.h" gives
  // "a.c##b.h.tallo" when paths are not preserved. The input's own source gets no prefix.
  if (run.long_file_names && input != nullptr && display != input)
    out = mangle_name(run, input) + "##";
  return out + mangle_name(run, display) + ".tallo";
}

// Returns the index of the source, adding it at first sight. The name is tried as given, then in
// canonical form, so different spellings share one entry.
unsigned find_source_entry(tallo_run &run, const char *name) {
  unsigned idx;
  if (const name_map_entry *e = lookup_name(run, name)) {
    idx = e->src;
  } else {
    std::string canonical = canonicalize_path(name);
    if (const name_map_entry *c = lookup_name(run, canonical)) {
      idx = c->src;
    } else {
      run.sources.emplace_back();
      cov_source &src = run.sources.back();
      src.name = canonical;
      src.coverage.name = display_name(run, src);
      struct stat st;
      if (stat(canonical.c_str(), &st) == 0) src.file_time = (long long)st.st_mtime;
      idx = unsigned(run.sources.size() - 1);
      run.names.push_back({canonical, idx});
    }
    // Remembers this spelling too, so that the next lookup needs no file system calls. The table
    // must be sorted again before anyone searches it.
    if (canonical != name) run.names.push_back({name, idx});
    sort_names(run);
  }
  cov_source &src = run.sources[idx];
  if (src.file_time > run.notes_time && run.notes_time != 0) {
    print_notice(stderr, "%s:source file is newer than notes file '%s'\n", name,
                 run.notes_name.c_str());
    if (!run.newer_note_given) {
      print_notice(stderr, "(the message is only displayed one per source file)\n");
      run.newer_note_given = true;
    }
    // Keeps the warning from being repeated for this source, and tells report_text to put its note
    // in the report.
    src.file_time = 0;
  }
  return idx;
}

namespace {

// Lines each source reaches through the function's blocks.
void note_lines(tallo_run &run, cov_function *fn) {
  unsigned current = fn->src;
  unsigned max_line = fn->line;
  auto raise = [&](unsigned src, unsigned line) {
    if (run.sources[src].num_lines < line + 1) run.sources[src].num_lines = line + 1;
  };
  for (cov_block &b : fn->blocks) {
    for (size_t i = 0; i < b.encoding.size(); ++i) {
      if (b.encoding[i] == 0 && i + 1 < b.encoding.size()) {
        unsigned next = b.encoding[++i];
        // The highest line belongs to the source being left, so it is recorded there before the
        // tracking starts afresh for the next one.
        if (next != current) {
          raise(current, max_line);
          current = next;
          max_line = 0;
        }
      } else if (b.encoding[i] > max_line) {
        max_line = b.encoding[i];
      }
    }
  }
  raise(current, max_line);
}

}  // namespace

// Files each function under its source, sizes the line range and solves the counts. All of this
// has to be done before produce_results, which allocates the tables from num_lines.
void process_functions(tallo_run &run, std::vector<cov_function *> &fns) {
  for (cov_function *fn : fns) {
    if (!fn->has_counts) {
      // A function without counts is left out altogether, unless there is no data file at all:
      // then zeros are filled in and its code shows as never run.
      if (!run.no_data_file) continue;
      fn->counts.assign(fn->num_counts, 0);
      fn->has_counts = true;
    }
    cov_source &src = run.sources[fn->src];
    // Inserts in descending line order. Among equal lines the newer function goes first, so the
    // later reversal restores the order of arrival.
    cov_function **place = &src.functions;
    while (*place != nullptr && (*place)->line > fn->line) place = &(*place)->line_next;
    fn->line_next = *place;
    *place = fn;
    note_lines(run, fn);
    solve_flow_graph(run, fn);
    // Needed only where something is caught.
    if (fn->has_catch) mark_exception_blocks(fn);
    run.functions.push_back(fn);
  }
}

}  // namespace tallo
