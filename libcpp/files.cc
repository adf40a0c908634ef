// Include files: choosing where a search starts, looking a name up through
// the directory chains with a cache per name and start directory, reading
// files, stacking them as buffers with their include-guard and once-only
// state, and the dependency list entries they make.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "libcpp/internal.h"
#include "libmoru/digest.h"

namespace {

// Gives one record per directory name, so the same name yields the same pointer; cached_entry
// relies on this, since it compares start directories by address. The sysp argument and the
// current quote chain count only when the record is created, so the chains have to be set before
// the first lookup.
cpp_search_dir *directory_for(cpp_preprocessor *pfile, const std::string &name, uint8_t sysp) {
  std::unique_ptr<cpp_search_dir> &slot = pfile->dir_cache[name];
  if (!slot) {
    slot.reset(new cpp_search_dir());
    // The record points at this copy, terminating zero included, and not at the map's key.
    unsigned char *bytes = _cpp_unaligned_bytes(pfile, name.size() + 1);
    memcpy(bytes, name.c_str(), name.size() + 1);
    slot->name = reinterpret_cast<char *>(bytes);
    slot->len = unsigned(name.size());
    slot->sysp = sysp;
    slot->next = pfile->quote_include;
  }
  return slot.get();
}

// Keeps the trailing slash: "a/b/c.h" gives "a/b/", and "c.h" gives an empty string, which
// joined() turns back into the plain name.
std::string dir_name_of(const std::string &path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

cpp_search_dir *_cpp_search_start(cpp_preprocessor *pfile, const char *name, int angle,
                                  include_kind kind) {
  // An absolute name needs no chain, whatever the kind of include, so it gets the one record that
  // stands for no search.
  if (name[0] == '/') return &pfile->no_search_path;
  cpp_include_file *file =
      pfile->buffer && pfile->buffer->file ? pfile->buffer->file : pfile->main_file;
  cpp_search_dir *dir = nullptr;
  // The search goes on behind the directory that supplied the current file. A file that came from
  // no directory, or by an absolute name, has no such place, and the include is then treated like
  // an ordinary one.
  if (kind == IK_INCLUDE_NEXT && file && file->dir && file->dir != &pfile->no_search_path)
    dir = file->dir->next;
  else if (angle)
    dir = pfile->bracket_include;
  else if (kind == IK_CMDLINE)
    return directory_for(pfile, "./", 0);
  else if (pfile->quote_ignores_source_dir)
    dir = pfile->quote_include;
  else
    return directory_for(pfile, file ? dir_name_of(file->path) : std::string(),
                         pfile->buffer ? pfile->buffer->sysp : 0);
  // Reached with null when the chosen chain is empty, or when the current file came from the last
  // directory and nothing follows it.
  if (dir == nullptr)
    cpp_report(pfile, LEVEL_ERROR, "no include path in which to search for %s", name);
  return dir;
}

// An empty path means standard input, descriptor 0. On failure only err_no changes, so file->path
// keeps what the caller put there for messages.
bool _cpp_open_path(cpp_include_file *file, const std::string &path, int *fd) {
  if (path.empty()) {
    *fd = 0;
    file->path = path;
    file->err_no = 0;
    return true;
  }
  int d = open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (d < 0) {
    // ENOENT is the one error that lets _cpp_find_file go on to the next directory. A path
    // component that is no directory counts as absence too, so it must not end the search.
    file->err_no = errno == ENOTDIR ? ENOENT : errno;
    return false;
  }
  struct stat st;
  // Opening a directory read-only succeeds, so it has to be sorted out here. It counts as missing,
  // and a real file of that name further down the chain can still be found.
  if (fstat(d, &st) == 0 && S_ISDIR(st.st_mode)) {
    close(d);
    file->err_no = ENOENT;
    return false;
  }
  // Standard input returned earlier and never gets have_stat, which keeps it out of the
  // comparisons by time, size or inode.
  if (fstat(d, &st) == 0) {
    file->have_stat = true;
    file->st = st;
  }
  file->path = path;
  file->err_no = 0;
  *fd = d;
  return true;
}

// Stays silent while in_has_include is nonzero, because there a missing file is an answer and not
// an error.
void report_missing(cpp_preprocessor *pfile, cpp_include_file *file, int angle) {
  if (pfile->in_has_include) return;
  const cpp_settings &s = pfile->settings;
  bool system = angle || (pfile->buffer && pfile->buffer->sysp);
  // Style 1 lists user headers only, since 1 > 0 holds but 1 > 1 does not; a style of 2 or more
  // lists system headers as well.
  bool deps_for_this = s.deps_style > (system ? 1 : 0);
  const char *text = strerror(file->err_no);
  // A missing file may be one the build has yet to make, so it becomes a prerequisite under the
  // name as written. It is an error only if the preprocessed text itself is wanted.
  if (s.deps_missing_files && deps_for_this && file->err_no == ENOENT) {
    deps_push_prerequisite(cpp_dependencies_of(pfile), file->name.c_str());
    if (s.deps_need_preprocessor_output)
      cpp_report(pfile, LEVEL_FATAL, "%s: %s", file->path.c_str(), text);
    return;
  }
  // Only one case is mild: dependencies are being made, this file would not be listed in them, and
  // no output is needed. With style 1, a missing <x.h> and no output wanted, that gives a warning.
  int level = (s.deps_style == 0 || deps_for_this || s.deps_need_preprocessor_output)
                  ? LEVEL_FATAL
                  : LEVEL_WARNING;
  cpp_report(pfile, level, "%s: %s", file->path.c_str(), text);
}

// What is read from a device or pipe stops at cpp_max_unsized_input.  A
// regular file says its size, which is checked before anything is
// allocated for it.
constexpr size_t max_unsized_input = cpp_max_unsized_input;
// 1 << 30 is 1073741824 bytes; a file of exactly that size still passes.
constexpr size_t max_regular_input = size_t(1) << 30;

// Reads the whole file into a buffer with 16 spare bytes after a final
// newline.
bool _cpp_read_file_contents(cpp_preprocessor *pfile, cpp_include_file *file, int fd) {
  // The descriptor stays open on every return, failures included. The callers close it, except for
  // 0, which is standard input.
  struct stat st;
  const char *shown = file->path.empty() ? "-" : file->path.c_str();  // standard input
  // Outputs are recognised by device and inode, so another spelling of the path or a hard link is
  // caught as well. This comes before any reading, since an output could grow while it is being
  // read.
  if (!pfile->written_files.empty() && fstat(fd, &st) == 0)
    for (const auto &out : pfile->written_files)
      if (st.st_dev == out.dev && st.st_ino == out.ino) {
        cpp_report_at(pfile, LEVEL_ERROR, 0, 0, "input file '%s' is the same as output file '%s'",
                      shown, out.name.c_str());
        // Only the first clash is kept, for cpp_written_file_read to hand out later; every clash
        // is reported.
        if (pfile->refused_read.empty()) {
          pfile->refused_read = shown;
          pfile->refused_written = out.name;
        }
        return false;
      }
  bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (fstat(fd, &st) == 0 && S_ISBLK(st.st_mode)) {
    cpp_report(pfile, LEVEL_ERROR, "%s is a block device", shown);
    return false;
  }
  if (regular && uintmax_t(st.st_size) > max_regular_input) {
    cpp_report(pfile, LEVEL_ERROR, "%s is too large (%lu bytes, more than %lu)", shown,
               (unsigned long)st.st_size, (unsigned long)max_regular_input);
    return false;
  }
  // A regular file gets its exact size at once. Anything else starts at 8192 bytes and doubles, to
  // 16384, 32768 and so on up to the limit.
  size_t capacity = regular ? size_t(st.st_size) : 8192;
  std::unique_ptr<unsigned char[]> data(new unsigned char[capacity + 16]);
  size_t total = 0;
  for (;;) {
    // A full buffer ends the reading of a regular file, so bytes appended after the fstat are
    // ignored. Other inputs must grow here, because a read with no room left would return 0 and
    // look like the end.
    if (total == capacity) {
      if (regular) break;
      if (capacity >= max_unsized_input) {
        // The diagnostics know no %zu.
        cpp_report(pfile, LEVEL_ERROR,
                   "%s is too large (more than %lu bytes from a device or pipe)", shown,
                   (unsigned long)max_unsized_input);
        return false;
      }
      size_t bigger = std::min(capacity * 2, max_unsized_input);
      std::unique_ptr<unsigned char[]> grown(new unsigned char[bigger + 16]);
      memcpy(grown.get(), data.get(), total);
      data = std::move(grown);
      capacity = bigger;
    }
    ssize_t n = read(fd, data.get() + total, capacity - total);
    if (n < 0) {
      // A signal interrupted the read before any data came; nothing is lost by trying again.
      if (errno == EINTR) continue;
      cpp_report(pfile, LEVEL_ERROR, "%s: %s", shown, strerror(errno));
      return false;
    }
    if (n == 0) break;
    total += size_t(n);
  }
  // The file shrank after its size was taken. What was read is still used, so this is only a
  // warning.
  if (regular && total < capacity)
    cpp_report(pfile, LEVEL_WARNING, "%s is shorter than expected", shown);
  size_t start = 0;
  const char *charset = pfile->settings.input_charset;
  // The recoder takes over the raw buffer and gives back the one to keep, updating both the length
  // and the offset at which the text begins.
  data = _cpp_recode_input(pfile, charset ? charset : _cpp_default_charset(), std::move(data),
                           total, &start, &total);
  file->contents = std::move(data);
  file->size = total;
  // The size still counts the bytes before this offset; _cpp_stack_file subtracts them when it
  // pushes the text.
  file->content_start = start;
  return true;
}

// joined("inc", "a.h") and joined("inc/", "a.h") both give "inc/a.h"; a null or empty directory
// leaves the name alone.
std::string joined(const char *dir, const std::string &name) {
  std::string path = dir ? dir : "";
  if (!path.empty() && path.back() != '/') path += '/';
  return path + name;
}

// A directory's remap file: source and target names, one pair a line; a
// relative target lies in the directory.
const std::vector<std::pair<std::string, std::string>> &remap_table(cpp_preprocessor *pfile,
                                                                    cpp_search_dir *dir) {
  auto found = pfile->remap_tables.find(dir);
  if (found != pfile->remap_tables.end()) return found->second;
  // The entry is made before the file is opened, so a directory without a remap file keeps an
  // empty table and is not tried again on each lookup.
  std::vector<std::pair<std::string, std::string>> &table = pfile->remap_tables[dir];
  FILE *f = fopen(joined(dir->name, "header.ocra").c_str(), "r");
  if (f == nullptr) return table;
  char *line = nullptr;
  size_t capacity = 0;
  while (getline(&line, &capacity, f) > 0) {
    const char *p = line;
    // Each call moves p past one word. A newline is not among the characters skipped, so on a line
    // with a single word the second call returns an empty string.
    auto word = [&p]() {
      while (*p == ' ' || *p == '\t' || *p == '\f' || *p == '\v' || *p == '\r') p++;
      const char *start = p;
      while (*p && !isspace(static_cast<unsigned char>(*p))) p++;
      return std::string(start, p);
    };
    std::string from = word();
    std::string to = word();
    // Blank lines and lines lacking a target are passed over; anything after the second word is
    // ignored.
    if (from.empty() || to.empty()) continue;
    table.emplace_back(from, to[0] == '/' ? to : joined(dir->name, to));
  }
  free(line);
  fclose(f);
  return table;
}

// The path a directory's remap files give the name, or empty.
std::string _cpp_remap_name(cpp_preprocessor *pfile, cpp_search_dir *dir, std::string name) {
  // Each round moves one leading directory from the name into dir. For "sys/a.h" in "inc", the
  // table of "inc" is searched for "sys/a.h", then that of "inc/sys" for "a.h". The first match
  // wins, and a name without a slash left ends the search.
  for (;;) {
    for (const auto &entry : remap_table(pfile, dir))
      if (entry.first == name) return entry.second;
    size_t slash = name.find('/');
    if (slash == std::string::npos || slash == 0) return std::string();
    // Going through directory_for gives the subdirectory a lasting record, under whose address its
    // own remap table is cached.
    dir = directory_for(pfile, joined(dir->name, name.substr(0, slash)), dir->sysp);
    name = name.substr(slash + 1);
  }
}

// Only the first file the main file includes (past implicit pre-includes)
// may come from a precompiled header.
bool first_include_of_main(const cpp_preprocessor *pfile) {
  // Walks back from the newest file. The file being searched for is not listed yet, so meeting the
  // main file before any explicit include means that this is the first one.
  for (auto it = pfile->all_files.rbegin(); it != pfile->all_files.rend(); ++it) {
    if ((*it)->main_file) return true;
    if (!(*it)->implicit) return false;
  }
  return true;
}

// Offers PATH.ocrh (or, when that is a directory, each of its entries) to
// the client's check hook; the first accepted one stands for the file.
bool probe_precompiled(cpp_preprocessor *pfile, cpp_include_file *file, const std::string &path) {
  // On success the descriptor stays open in the record, and the path is that of the header itself,
  // not of the precompiled file. _cpp_stack_file later passes both to the read hook.
  if (file->name.empty() || pfile->hooks.pch_check == nullptr || !first_include_of_main(pfile))
    return false;
  std::string base = path + ".ocrh";
  std::vector<std::string> candidates;
  struct stat st;
  if (stat(base.c_str(), &st) != 0) return false;
  if (S_ISDIR(st.st_mode)) {
    DIR *d = opendir(base.c_str());
    if (d == nullptr) return false;
    while (const dirent *entry = readdir(d))
      if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
        candidates.push_back(base + "/" + entry->d_name);
    closedir(d);
    // Directory order is the file system's: take them by name.
    std::sort(candidates.begin(), candidates.end());
  } else {
    candidates.push_back(base);
  }
  bool tried = false;
  for (const std::string &candidate : candidates) {
    int fd = open(candidate.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    tried = true;
    bool accepted = pfile->hooks.pch_check(pfile, candidate.c_str(), fd) != 0;
    // The dots show the include depth: at depth 3 an accepted candidate prints as "..! path" and a
    // refused one as "..x path".
    if (pfile->settings.print_include_names) {
      unsigned level = pfile->line_table ? pfile->line_table->depth : 0;
      std::string line(level > 1 ? level - 1 : 0, '.');
      line += accepted ? '!' : 'x';
      line += ' ' + candidate + '\n';
      fputs(line.c_str(), stderr);
    }
    if (!accepted) {
      close(fd);
      continue;
    }
    file->pch_path = candidate;
    file->fd = fd;
    file->path = path;
    file->err_no = 0;
    return true;
  }
  // Remembered only when candidates could be opened and all were refused. If the plain header then
  // turns out to be missing as well, report_not_found can add that explanation.
  if (tried) pfile->invalid_pch_seen = true;
  return false;
}

// False with err_no equal to ENOENT tells _cpp_find_file to try the next directory; false with any
// other error tells it to stop.
bool find_in_dir(cpp_preprocessor *pfile, cpp_include_file *file, cpp_search_dir *dir, int *fd) {
  std::string path;
  // A remapped path takes precedence over both the directory's own construct function and the
  // plain joining of names.
  if (pfile->settings.remap) path = _cpp_remap_name(pfile, dir, file->name);
  if (!path.empty()) {
  } else if (dir->construct) {
    // The constructed path comes back as malloc memory to be freed here; null means that this
    // directory cannot have the file.
    char *made = dir->construct(file->name.c_str(), dir);
    if (made == nullptr) {
      file->err_no = ENOENT;
      return false;
    }
    path = made;
    free(made);
  } else {
    path = joined(dir->name, file->name);
  }
  // The resolved path is taken only if it is shorter, as when "/usr/lib/../include/a.h" becomes
  // "/usr/include/a.h". For a file that does not exist realpath fails, and the path stays as it
  // was.
  if (pfile->settings.canonical_system_headers && dir->sysp) {
    char real[PATH_MAX];
    if (realpath(path.c_str(), real) && strlen(real) < path.size()) path = real;
  }
  // Paths that once failed with ENOENT are not opened again. A file created during the run at such
  // a path therefore stays unseen until the tables are cleared.
  if (pfile->nonexistent.count(path)) {
    file->err_no = ENOENT;
    return false;
  }
  // Tried before the header itself, so an accepted precompiled file is enough even if the header
  // cannot be opened.
  if (probe_precompiled(pfile, file, path)) return true;
  if (_cpp_open_path(file, path, fd)) return true;
  if (file->err_no == ENOENT) {
    pfile->nonexistent[path] = true;
    return false;
  }
  // Found but unreadable: reported, and the search ends here.
  file->path = path;
  // err_no still holds the real error, such as EACCES, and that is what makes the caller's loop
  // stop.
  report_missing(pfile, file, 0);
  return false;
}

}  // namespace

// The bracket chain is expected to be a tail of the quote chain. With a quote chain A, B, C and
// bracket at B, quoted names search all three and angled names only B and C.
void cpp_set_search_chains(cpp_preprocessor *pfile, cpp_search_dir *quote, cpp_search_dir *bracket,
                           int quote_ignores_source_dir) {
  pfile->quote_include = quote;
  // Stands if bracket is not met on the quote chain: angled names then search that whole chain.
  pfile->bracket_include = quote;
  for (cpp_search_dir *d = quote; d; d = d->next) {
    d->remap_table = nullptr;
    d->len = d->name ? unsigned(strlen(d->name)) : 0;
    if (d == bracket) pfile->bracket_include = bracket;
  }
  // These tables are keyed by directory address, which means nothing once the chains have been
  // replaced.
  pfile->remap_tables.clear();
  if (quote == nullptr) pfile->bracket_include = bracket;
  pfile->quote_ignores_source_dir = quote_ignores_source_dir != 0;
}

namespace {

// The entry lies inside a vector that cache_file may enlarge, so callers take its file pointer at
// once and do not keep the entry.
cpp_file_cache_entry *cached_entry(cpp_preprocessor *pfile, const char *name,
                                   const cpp_search_dir *start) {
  auto found = pfile->file_cache.find(name);
  if (found == pfile->file_cache.end()) return nullptr;
  for (cpp_file_cache_entry &entry : found->second)
    if (entry.start_dir == start) return &entry;
  return nullptr;
}

void cache_file(cpp_preprocessor *pfile, const char *name, cpp_search_dir *start,
                cpp_include_file *file) {
  // The location tells cpp_was_included_before when the name was first looked up from this
  // directory.
  pfile->file_cache[name].push_back(
      {start, pfile->line_table ? pfile->line_table->highest_location : 0, file});
}

// A missing file, after the client's missing-header hook had its say.
void report_not_found(cpp_preprocessor *pfile, cpp_include_file *file, int angle) {
  if (file->err_no == ENOENT) report_missing(pfile, file, angle);
  if (pfile->invalid_pch_seen) {
    cpp_report(pfile, LEVEL_ERROR, "one or more PCH files were found, but they were invalid");
    if (!pfile->settings.warn_invalid_pch)
      cpp_report(pfile, LEVEL_ERROR, "use -Winvalid-pch for more information");
  }
}

}  // namespace

// A file that cannot be found still yields a record, with err_no set, so callers must test that as
// well as null. Null is returned only for a null start or an absent implicit include. Records
// belong to all_files; the caches hold plain pointers to them.
cpp_include_file *_cpp_find_file(cpp_preprocessor *pfile, const char *name, cpp_search_dir *start,
                                 bool fake, int angle, bool implicit) {
  if (start == nullptr) {
    cpp_report(pfile, LEVEL_INTERNAL, "NULL directory in find_file");
    return nullptr;
  }
  if (cpp_file_cache_entry *entry = cached_entry(pfile, name, start)) return entry->file;
  std::unique_ptr<cpp_include_file> owned(new cpp_include_file());
  cpp_include_file *file = owned.get();
  file->name = name;
  file->path = name;
  file->dir = start;
  // With no buffer stacked there is nothing that could include this file, so it is taken to be the
  // main one.
  file->main_file = pfile->buffer == nullptr;
  file->implicit = implicit;
  // A fake file is listed and cached without the disk being touched.
  if (fake) {
    pfile->all_files.push_back(std::move(owned));
    cache_file(pfile, name, start, file);
    return file;
  }
  pfile->invalid_pch_seen = false;
  int fd = -1;
  cpp_search_dir *dir = start;
  bool found = false;
  // Chain heads passed on the way get the answer cached too; a head that
  // already has one ends the search with it.
  cpp_search_dir *heads[2] = {nullptr, nullptr};
  cpp_include_file *from_cache = nullptr;
  cpp_search_dir *cached_head = nullptr;
  for (;;) {
    if (find_in_dir(pfile, file, dir, &fd)) {
      found = true;
      break;
    }
    if (file->err_no != ENOENT) break;
    dir = dir->next;
    // Follows the search so that the record names the directory in use; at the end of the chain it
    // is null, and the hook below may supply one.
    file->dir = dir;
    if (dir == nullptr) {
      if (pfile->hooks.missing_header) {
        const char *path = pfile->hooks.missing_header(pfile, name, &file->dir);
        if (path != nullptr && _cpp_open_path(file, path, &fd)) {
          // Found by the client: listed but not cached.
          bool ok = _cpp_read_file_contents(pfile, file, fd);
          if (fd > 0) close(fd);
          if (!ok) file->dont_read = true;
          pfile->all_files.push_back(std::move(owned));
          return file;
        }
      }
      file->path = name;
      if (file->err_no == 0) file->err_no = ENOENT;
      // An absent implicit include is no error. The record is still held by owned, so it is
      // destroyed on return and leaves no trace in the list or the cache.
      if (implicit) return nullptr;
      report_not_found(pfile, file, angle);
      break;
    }
    // If a search from the source directory passes both chain heads before it finds the file, the
    // answer is stored for all three starting points, and a later search from any of them is
    // immediate.
    if (dir == pfile->bracket_include || dir == pfile->quote_include) {
      heads[dir == pfile->bracket_include ? 0 : 1] = dir;
      if (cpp_file_cache_entry *entry = cached_entry(pfile, name, dir)) {
        from_cache = entry->file;
        cached_head = dir;
        break;
      }
    }
  }
  if (from_cache) {
    // The new record is dropped in favour of the known one, so one file does not get two records
    // with separate guards and counts.
    file = from_cache;
  } else {
    if (found) {
      file->dir = dir;
      // With a precompiled header accepted, the text is not read; the open descriptor in the
      // record is used when the file is stacked.
      if (file->pch_path.empty()) {
        bool ok = _cpp_read_file_contents(pfile, file, fd);
        if (fd > 0) close(fd);
        if (!ok) file->dont_read = true;
      }
    }
    pfile->all_files.push_back(std::move(owned));
  }
  cache_file(pfile, name, start, file);
  // The start has just been cached, and the head that supplied the answer already had its entry;
  // storing either again would only add duplicates.
  for (cpp_search_dir *head : heads)
    if (head && head != start && head != cached_head) cache_file(pfile, name, head, file);
  return file;
}

namespace {

// One entry of a precompiled header's file table: size (host order), MD5
// digest, once-only byte, padding; compared as 32 bytes.
using pch_entry = std::array<uint8_t, 32>;

// Entries compare byte by byte, so their order follows the size's bytes in memory rather than its
// numeric value. That suffices, because saving, checking and searching all use the same order.
struct pch_file_table {
  std::vector<pch_entry> entries;  // sorted
  bool have_once_only = false;
};

// Read from the precompiled header in use; one per process, like the
// header itself.
std::unique_ptr<pch_file_table> pch_files;

// Opens the resolved path directly, without a search. A failed read sets dont_read, so
// _cpp_stack_file gives up on the file from then on.
bool read_contents_again(cpp_preprocessor *pfile, cpp_include_file *file) {
  int fd;
  std::string path = file->path;
  if (!_cpp_open_path(file, path, &fd)) return false;
  bool ok = _cpp_read_file_contents(pfile, file, fd);
  if (fd > 0) close(fd);
  if (!ok) file->dont_read = true;
  return ok;
}

// The first call needs the contents still in the record, before _cpp_stack_file hands them to a
// buffer; later calls return the stored digest.
const uint8_t *file_md5(cpp_include_file *file) {
  if (!file->have_md5) {
    md5_digest_buffer(file->contents.get(), file->size, file->md5);
    file->have_md5 = true;
  }
  return file->md5;
}

// Whether the precompiled header in use already included this file.
bool included_by_pch(cpp_include_file *file, bool import) {
  // A plain include can match only entries marked once-only, so without any of those the digest
  // need not be computed.
  if (!pch_files || !(import || pch_files->have_once_only)) return false;
  uint64_t size = uint64_t(file->st.st_size);
  // The bytes after the size stay zero, the lowest value, so lower_bound lands on the first entry
  // of this size, and the loop walks the rest of that size.
  pch_entry key{};
  memcpy(key.data(), &size, 8);
  auto it = std::lower_bound(pch_files->entries.begin(), pch_files->entries.end(), key);
  for (; it != pch_files->entries.end() && memcmp(it->data(), &size, 8) == 0; ++it)
    if (memcmp(it->data() + 8, file_md5(file), 16) == 0 && (import || (*it)[24])) return true;
  return false;
}

// Whether a once-only file (any file, for #import) already read is this
// one under another name: same time, size and bytes.
bool seen_under_another_name(cpp_preprocessor *pfile, cpp_include_file *file, bool import) {
  // Until some file is once-only there is nothing to match. For #import the flag is already set,
  // because _cpp_stack_file marks the file before it gets here.
  if (!pfile->seen_once_only || !file->have_stat) return false;
  for (const auto &owned : pfile->all_files) {
    cpp_include_file *other = owned.get();
    // Time and size are cheap to compare and rule out most candidates before any text has to be
    // read again.
    if (other == file || !(import || other->once_only) || other->err_no != 0 || !other->have_stat ||
        other->st.st_mtime != file->st.st_mtime || other->st.st_size != file->st.st_size)
      continue;
    const unsigned char *bytes;
    size_t size;
    cpp_include_file copy;
    if (other->contents) {
      bytes = other->contents.get();
      size = other->size;
    } else {
      // Its text went to a buffer: read it into a temporary record.
      copy.path = other->path;
      if (!read_contents_again(pfile, &copy)) continue;
      bytes = copy.contents.get();
      size = copy.size;
    }
    if (size == file->size && memcmp(bytes, file->contents.get(), size) == 0) return true;
  }
  return false;
}

}  // namespace

// True means that a buffer was pushed. False covers errors as well as files rightly skipped, so it
// must not be read as failure. The cheap tests come first, and the include budget is charged only
// after all reasons to skip have been ruled out.
bool _cpp_stack_file(cpp_preprocessor *pfile, cpp_include_file *file, bool import) {
  if (file->once_only) return false;
  if (import) {
    // Marked before the count is tested, so a file that was first included normally and is now
    // imported is closed to later plain includes too.
    _cpp_mark_once_only(pfile, file);
    if (file->stack_count) return false;
  }
  // The guard macro found on an earlier pass is defined now, so the whole file would expand to
  // nothing and need not be read.
  if (file->guard && file->guard->kind == IDK_MACRO) return false;
  if (!file->pch_path.empty()) {
    if (pfile->hooks.pch_read)
      pfile->hooks.pch_read(pfile, file->pch_path.c_str(), file->fd, file->path.c_str());
    else
      close(file->fd);
    // The descriptor has been handed to the hook or closed. Forgetting it keeps
    // _cpp_free_file_tables from closing it a second time.
    file->fd = -1;
    file->pch_path.clear();
    return false;
  }
  if (file->err_no != 0 || file->dont_read) return false;
  // Popped before: read it again.
  if (!file->contents && !read_contents_again(pfile, file)) return false;
  if (included_by_pch(file, import)) {
    if (!import) _cpp_mark_once_only(pfile, file);
    return false;
  }
  if (seen_under_another_name(pfile, file, import)) return false;
  // SIZE_MAX stands for no limit and is never counted down.
  if (pfile->include_budget != SIZE_MAX) {
    if (pfile->include_budget == 0) {
      cpp_report(pfile, LEVEL_ERROR, "#include limit reached");
      return false;
    }
    pfile->include_budget--;
  }
  uint8_t sysp = 0;
  if (pfile->buffer) sysp = pfile->buffer->sysp;
  // The higher level wins, so a header reached from a system header is one itself: levels 1 and 0
  // give 1, and levels 1 and 2 give 2.
  if (file->dir && file->dir->sysp > sysp) sysp = file->dir->sysp;
  const cpp_settings &s = pfile->settings;
  // Standard input (no path) is no file a rule can name.
  if (file->stack_count == 0 && s.deps_style > (sysp != 0 ? 1 : 0) && !file->path.empty() &&
      !(file->main_file && s.deps_ignore_main_file))
    deps_push_prerequisite(cpp_dependencies_of(pfile), file->path.c_str());
  // Raised only after the dependency test above, which relies on a count of 0 to list each file
  // once.
  file->stack_count++;
  size_t start = file->content_start;
  // The pointer passed here stays good when to_free takes over below, since moving the owner does
  // not move the array.
  cpp_input_buffer *buffer = cpp_push_input(pfile, file->contents.get() + start, file->size - start,
                                            s.preprocessed && !s.directives_only);
  // The buffer owns the text: a file stacked again while it is still being
  // read (an include of itself) is read afresh.
  buffer->to_free = std::move(file->contents);
  buffer->file = file;
  buffer->sysp = sysp;
  buffer->main_file = file == pfile->main_file;
  buffer->dir = file->dir;
  // Guard detection starts afresh for each file; _cpp_pop_file_buffer collects the result.
  pfile->mi_valid = true;
  pfile->mi_cmacro = nullptr;
  _cpp_note_file_change(pfile, LC_ENTER, file->path.c_str(), 1, sysp);
  return true;
}

// Writes a 16-byte header, with the count in bytes 0 to 7 and the once-only flag in byte 8, and
// then 32 bytes for each entry. Three files make 16 + 3 * 32 = 112 bytes.
bool _cpp_save_file_entries(cpp_preprocessor *pfile, FILE *stream) {
  std::vector<pch_entry> entries;
  bool any_once_only = false;
  for (const auto &owned : pfile->all_files) {
    cpp_include_file *file = owned.get();
    // Files only looked up, as by _cpp_has_header, were not part of the precompiled text and must
    // not count as included.
    if (file->err_no != 0 || file->dont_read || file->stack_count == 0) continue;
    pch_entry entry{};
    uint64_t size = uint64_t(file->st.st_size);
    memcpy(entry.data(), &size, 8);
    // The text of a stacked file has usually gone to its buffer, so the digest is then taken from
    // the file on disk.
    if (file->contents) {
      memcpy(entry.data() + 8, file_md5(file), 16);
    } else {
      FILE *f = fopen(file->path.c_str(), "rb");
      if (f == nullptr) {
        file->err_no = errno;
        report_missing(pfile, file, 0);
        return false;
      }
      int failed = md5_digest_stream(f, entry.data() + 8);
      fclose(f);
      if (failed) return false;
    }
    entry[24] = file->once_only;
    any_once_only |= file->once_only;
    entries.push_back(entry);
  }
  // _cpp_read_file_entries refuses a table that is out of order, and included_by_pch searches it
  // by halves.
  std::sort(entries.begin(), entries.end());
  std::vector<uint8_t> bytes(16 + entries.size() * sizeof(pch_entry), 0);
  uint64_t count = entries.size();
  memcpy(bytes.data(), &count, 8);
  bytes[8] = any_once_only;
  if (!entries.empty())
    memcpy(bytes.data() + 16, entries.data(), entries.size() * sizeof(pch_entry));
  return fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

// The old table is dropped first and the new one installed only when complete, so a damaged file
// leaves no table at all.
bool _cpp_read_file_entries(cpp_preprocessor *pfile, FILE *stream) {
  pch_files.reset();
  uint8_t header[16];
  auto refuse = [pfile]() {
    cpp_report(pfile, LEVEL_ERROR, "the file table of the precompiled header is damaged");
    return false;
  };
  if (fread(header, 1, sizeof header, stream) != sizeof header) return refuse();
  uint64_t count;
  memcpy(&count, header, 8);
  if (header[8] > 1) return refuse();
  std::unique_ptr<pch_file_table> table(new pch_file_table());
  table->have_once_only = header[8] != 0;
  // Grown as entries arrive: the count is not trusted for the allocation.
  for (uint64_t i = 0; i < count; i++) {
    pch_entry entry;
    // Equal neighbours are allowed, as two files may have the same size and digest; only an entry
    // smaller than the one before it is refused.
    if (fread(entry.data(), 1, entry.size(), stream) != entry.size() || entry[24] > 1 ||
        (!table->entries.empty() && entry < table->entries.back()))
      return refuse();
    table->entries.push_back(entry);
  }
  pch_files = std::move(table);
  return true;
}

const struct stat *_cpp_file_status(const cpp_include_file *file) { return &file->st; }

bool _cpp_stack_include(cpp_preprocessor *pfile, const char *name, int angle, include_kind kind) {
  cpp_search_dir *dir = _cpp_search_start(pfile, name, angle, kind);
  if (dir == nullptr) return false;
  cpp_include_file *file = _cpp_find_file(pfile, name, dir, false, angle, kind == IK_DEFAULT);
  if (file == nullptr) return false;
  bool decremented = false;
  if (file->pch_path.empty() && file->err_no == 0 && kind != IK_CMDLINE && kind != IK_DEFAULT &&
      pfile->line_table && pfile->line_table->highest_location > 1) {
    // Done before stacking, which records the file change, and undone below if nothing was
    // stacked, so that a skipped include leaves the location unchanged.
    pfile->line_table->highest_location--;
    decremented = true;
  }
  bool stacked = _cpp_stack_file(pfile, file, kind == IK_IMPORT);
  if (!stacked && decremented) pfile->line_table->highest_location++;
  return stacked;
}

// Unless the name is absolute, the search starts in "./" and goes on through the quote chain.
bool cpp_push_include(cpp_preprocessor *pfile, const char *name) {
  return _cpp_stack_include(pfile, name, 0, IK_CMDLINE);
}

// Searches the bracket chain, and an absent file is passed over without a message.
bool cpp_push_default_include(cpp_preprocessor *pfile, const char *name) {
  return _cpp_stack_include(pfile, name, 1, IK_DEFAULT);
}

void cpp_change_file(cpp_preprocessor *pfile, int reason, const char *name) {
  _cpp_note_file_change(pfile, lc_reason(reason), name, 1, 0);
}

// A lookup that succeeded is enough: the file need not have been stacked. Entries made after the
// given location do not count.
bool cpp_was_included_before(cpp_preprocessor *pfile, const char *name, source_loc location) {
  auto found = pfile->file_cache.find(name);
  if (found == pfile->file_cache.end()) return false;
  for (const cpp_file_cache_entry &entry : found->second)
    if (entry.file && entry.file->err_no == 0 && entry.location <= location) return true;
  return false;
}

bool cpp_was_included(cpp_preprocessor *pfile, const char *name) {
  return cpp_was_included_before(pfile, name, MAX_SOURCE_LOCATION);
}

void cpp_clear_file_cache(cpp_preprocessor *pfile) {
  // Stacked buffers point at their files: only forget what nothing uses.
  if (pfile->buffer) return;
  _cpp_free_file_tables(pfile);
  _cpp_init_file_tables(pfile);
  // The main file's record was destroyed with the list, so the pointer must go too.
  pfile->main_file = nullptr;
}

// The guard is set once and then kept, and only if the whole file was still seen as wrapped in it
// when it ended.
void _cpp_pop_file_buffer(cpp_preprocessor *pfile, cpp_include_file *file) {
  if (pfile->mi_valid && file->guard == nullptr) file->guard = pfile->mi_cmacro;
  // Keeps the finished file's guard state from being credited to the file being returned to.
  pfile->mi_valid = false;
}

void _cpp_fake_include(cpp_preprocessor *pfile, const char *name) {
  _cpp_find_file(pfile, name, &pfile->no_search_path, true, 0, false);
}

void _cpp_mark_once_only(cpp_preprocessor *pfile, cpp_include_file *file) {
  // This switch turns on the comparison in seen_under_another_name for every file stacked from
  // here on.
  pfile->seen_once_only = true;
  file->once_only = true;
}

void cpp_make_system_header(cpp_preprocessor *pfile, int system, int c_header) {
  // The levels are 0 for user code, 1 for a system header and 2 for a C system header. Files
  // included afterwards inherit at least this level from the buffer.
  int flags = system ? (c_header ? 2 : 1) : 0;
  if (pfile->buffer == nullptr) return;
  pfile->buffer->sysp = uint8_t(flags);
  const line_map *map = pfile->line_table ? line_maps_last_ordinary(pfile->line_table) : nullptr;
  unsigned line =
      map ? location_source_line(pfile->line_table, pfile->line_table->highest_line) : 1;
  // A rename to the same file at its current line changes only the system level in the line map.
  _cpp_note_file_change(pfile, LC_RENAME, map ? map->file : "", line, unsigned(flags));
}

bool _cpp_has_header(cpp_preprocessor *pfile, const char *name, int angle, include_kind kind) {
  cpp_search_dir *start = _cpp_search_start(pfile, name, angle, kind);
  if (start == nullptr) return false;
  // A counter rather than a flag, raised only around the lookup, since it silences the report of a
  // missing file.
  pfile->in_has_include++;
  cpp_include_file *file = _cpp_find_file(pfile, name, start, false, angle, false);
  pfile->in_has_include--;
  // A file that exists but cannot be read still counts as present.
  return file != nullptr && file->err_no != ENOENT;
}

// Returns 1 if the named file is newer than the current one, 0 if it is as old or older or there
// is no current file, and -1 if it cannot be had.
int _cpp_compare_file_date(cpp_preprocessor *pfile, const char *name, int angle) {
  cpp_search_dir *start = _cpp_search_start(pfile, name, angle, IK_INCLUDE);
  if (start == nullptr) return -1;
  // A missing file is the caller's to report.
  pfile->in_has_include++;
  cpp_include_file *file = _cpp_find_file(pfile, name, start, false, angle, false);
  pfile->in_has_include--;
  if (file == nullptr || file->err_no != 0) return -1;
  const cpp_include_file *current = pfile->buffer ? pfile->buffer->file : nullptr;
  return current && file->st.st_mtime > current->st.st_mtime ? 1 : 0;
}

// Names files that were stacked exactly once, where no repeat has shown whether they need a guard.
// Sorting makes the list independent of include order.
void _cpp_report_missing_guards(cpp_preprocessor *pfile) {
  std::vector<std::string> paths;
  for (const auto &file : pfile->all_files)
    if (file->stack_count == 1 && file->guard == nullptr && !file->once_only && !file->main_file)
      paths.push_back(file->path);
  if (paths.empty()) return;
  std::sort(paths.begin(), paths.end());
  fputs("Multiple include guards may be useful for:\n", stderr);
  for (const std::string &path : paths) fprintf(stderr, "%s\n", path.c_str());
}

void _cpp_init_file_tables(cpp_preprocessor *pfile) {
  pfile->file_cache.reserve(127);
  pfile->dir_cache.reserve(127);
  pfile->nonexistent.reserve(127);
}

void _cpp_free_file_tables(cpp_preprocessor *pfile) {
  // A precompiled candidate the read hook never took.
  for (const auto &file : pfile->all_files)
    if (file->fd > 0) close(file->fd);
  // These tables point at one another: cache entries hold files and directories, and remap tables
  // are keyed by directory. They are therefore emptied together, after the descriptors in the file
  // records have been closed.
  pfile->remap_tables.clear();
  pfile->file_cache.clear();
  pfile->dir_cache.clear();
  pfile->nonexistent.clear();
  pfile->all_files.clear();
}

const char *cpp_file_path(const cpp_include_file *file) { return file->path.c_str(); }
const char *_cpp_file_name(const cpp_include_file *file) { return file->name.c_str(); }

// The string lives in the record and is worked out on first use; a path without a slash gives an
// empty one.
const char *cpp_file_dir(cpp_include_file *file) {
  if (file->dir_name.empty()) file->dir_name = dir_name_of(file->path);
  return file->dir_name.c_str();
}

cpp_input_buffer *cpp_current_buffer(cpp_preprocessor *pfile) { return pfile->buffer; }
cpp_include_file *cpp_buffer_file(const cpp_input_buffer *buffer) { return buffer->file; }
cpp_input_buffer *cpp_buffer_prev(const cpp_input_buffer *buffer) { return buffer->prev; }

const char *_cpp_main_file_name(cpp_preprocessor *pfile) {
  return pfile->main_file ? pfile->main_file->path.c_str() : nullptr;
}

// The output must already exist when this is called, as its device and inode are taken now. Only
// regular files are kept, so a terminal or /dev/null may be both read and written.
void cpp_add_written_file(cpp_preprocessor *pfile, const char *name) {
  struct stat st;
  if (stat(name, &st) == 0 && S_ISREG(st.st_mode))
    pfile->written_files.push_back({name, st.st_dev, st.st_ino});
}

// The second name is set only when the result is not null.
const char *cpp_written_file_read(cpp_preprocessor *pfile, const char **written) {
  if (pfile->refused_read.empty()) return nullptr;
  *written = pfile->refused_written.c_str();
  return pfile->refused_read.c_str();
}

// Matches by device and inode, so the result is the path under which the file was opened, which
// may differ from the one asked about.
const char *cpp_file_read_as(cpp_preprocessor *pfile, const char *path) {
  struct stat out;
  if (stat(path, &out) != 0 || !S_ISREG(out.st_mode)) return nullptr;
  for (const auto &file : pfile->all_files)
    if (file->have_stat && file->st.st_dev == out.st_dev && file->st.st_ino == out.st_ino)
      return file->path.c_str();
  return nullptr;
}
