// The source cache: at most five file texts, the last used at the end,
// and the line offsets of every file read until the cache is cleared.
#include "zek/symtab/source_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "zek/support/scope_exit.h"
#include "zek/support/session_reset.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/source.h"
#include "zeksupport/errors.h"

constexpr char zek_source_file[] = "zek/source-cache";

source_cache g_source_cache;

namespace {

// When the debugger last saw the symbol table's object file change.
int64_t reference_mtime(const symtab *st) {
  objfile *of = st->compunit ? st->compunit->objfile_owner : nullptr;
  if (of && of->ovof) return of->mtime;
  return 0;
}

}  // namespace

std::vector<int64_t> source_line_offsets(const std::string &text) {
  std::vector<int64_t> offsets{0};
  for (size_t pos = text.find('\n'); pos != std::string::npos && pos + 1 < text.size();
       pos = text.find('\n', pos + 1))
    offsets.push_back(static_cast<int64_t>(pos + 1));
  offsets.shrink_to_fit();
  return offsets;
}

std::string source_cache::read_source_text(symtab *st, const std::string &fullname,
                                           std::vector<int64_t> *line_starts) {
  int fd = open_symtab_source(st);
  scope_exit close_fd([fd] {
    if (fd >= 0) close(fd);
  });
  if (fd < 0) raise_errno_error(symtab_display_file_name(st));
  struct stat info;
  if (fstat(fd, &info) < 0) raise_errno_error(symtab_display_file_name(st));
  std::string text(static_cast<size_t>(info.st_size), '\0');
  long got = read_fully(fd, text.data(), text.size());
  if (got < 0) raise_errno_error(symtab_display_file_name(st));
  // A file that shrank since fstat keeps only what was read.
  text.resize(static_cast<size_t>(got));

  int64_t reference = reference_mtime(st);
  if (reference != 0 && reference < static_cast<int64_t>(info.st_mtime))
    report_warning("Source file is more recent than executable.");

  *line_starts = source_line_offsets(text);
  m_offset_cache.emplace(fullname, *line_starts);
  return text;
}

bool source_cache::ensure(symtab *st) {
  std::string fullname = symtab_full_path(st);
  for (size_t i = 0; i < m_texts.size(); ++i) {
    if (m_texts[i].fullname != fullname) continue;
    zek_assert_as(m_offset_cache.find(fullname) != m_offset_cache.end(),
                  "m_offset_cache.find (fullname) != m_offset_cache.end ()");
    if (i + 1 != m_texts.size()) std::swap(m_texts[i], m_texts.back());
    return true;
  }
  std::vector<int64_t> line_starts;
  std::string text = read_source_text(st, fullname, &line_starts);
  m_texts.push_back({std::move(fullname), std::move(text), std::move(line_starts)});
  if (m_texts.size() > max_entries) m_texts.erase(m_texts.begin());
  return true;
}

bool source_cache::get_lines(symtab *st, int first, int last, std::string *lines) {
  if (first < 1 || last < 1 || first > last) return false;
  if (!ensure(st)) return false;
  const cached_source_text &cached = m_texts.back();
  const std::string &text = cached.contents;
  // The line starts give the range at once: the same bytes a walk from
  // line 1 would find.
  const std::vector<int64_t> &starts = cached.line_starts;
  if (static_cast<size_t>(first) > starts.size()) return false;
  size_t start = static_cast<size_t>(starts[first - 1]);
  if (start == text.size()) return false;
  size_t end =
      static_cast<size_t>(last) < starts.size() ? static_cast<size_t>(starts[last]) : text.size();
  lines->assign(text, start, end - start);
  return true;
}

bool source_cache::get_line_charpos(symtab *st, const std::vector<int64_t> **offsets) {
  try {
    std::string fullname = symtab_full_path(st);
    auto it = m_offset_cache.find(fullname);
    if (it == m_offset_cache.end()) {
      ensure(st);
      it = m_offset_cache.find(fullname);
      zek_assert_as(it != m_offset_cache.end(), "iter != m_offset_cache.end ()");
    }
    *offsets = &it->second;
    return true;
  } catch (const zek_exception_error &) {
    return false;
  }
}

void source_cache::clear() {
  m_texts.clear();
  m_offset_cache.clear();
}

void _install_source_cache() {
  // The files may have changed since: a fresh session reads them again.
  register_session_reset([] { g_source_cache.clear(); });
}
