// Symbol tables by source file name: the matching of a typed name against a
// recorded one, the walk over matching file tables, and the seen-name set
// that listings and completion use to print each file once.
#include "zek/support/session_reset.h"
#include "zek/symtab/symtab_by_file.h"

#include <fnmatch.h>

#include <cstdlib>
#include <cstring>

#include "libmoru/alloc.h"
#include "libmoru/strutil.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/inferior/progspace.h"
#include "zek/support/utils.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/source.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

constexpr char zek_source_file[] = "zek/symtab";

bool basenames_may_differ = false;

namespace {

bool is_absolute(const char *name) { return name[0] == '/'; }

std::string real_path_of(const char *name) {
  char *real = resolve_real_path(name);
  std::string result = real ? real : name;
  std::free(real);
  return result;
}

void *seen_cache_alloc(size_t count, size_t size) { return checked_calloc(count, size); }

}  // namespace

bool file_name_ends_with_path(const char *file_name, const char *query) {
  size_t file_len = std::strlen(file_name);
  size_t query_len = std::strlen(query);
  if (query_len > file_len) return false;
  const char *tail = file_name + file_len - query_len;
  if (file_name_compare(tail, query) != 0) return false;
  if (file_len == query_len) return true;
  return !is_absolute(query) && tail[-1] == '/';
}

bool file_name_glob_matches_path(const char *file_name, const char *pattern) {
  int file_parts = count_path_components(file_name);
  int pattern_parts = count_path_components(pattern);
  if (pattern_parts > file_parts) return false;
  const char *tail = file_name;
  if (is_absolute(pattern)) {
    if (pattern_parts != file_parts) return false;
  } else {
    tail = strip_leading_path_elements(file_name, file_parts - pattern_parts);
  }
  return zek_filename_fnmatch(pattern, tail, FNM_FILE_NAME | FNM_NOESCAPE) == 0;
}

bool file_matches_any(const char *file_name, const std::vector<std::string> &names,
                      bool basenames) {
  if (names.empty()) return true;
  for (const std::string &name : names) {
    const char *query = basenames ? path_basename(name.c_str()) : name.c_str();
    if (file_name_ends_with_path(file_name, query)) return true;
  }
  return false;
}

bool iterate_over_some_symtabs(const char *name, const char *real_path, compunit_symtab *first,
                               compunit_symtab *after_last, const symtab_callback &callback) {
  const char *base = path_basename(name);
  for (compunit_symtab *cu = first; cu && cu != after_last; cu = cu->next)
    for (symtab *st = cu->filetabs; st; st = st->next) {
      if (file_name_ends_with_path(st->filename, name)) {
        if (callback(st)) return true;
        continue;
      }
      // Full paths open files and resolve links: not for a file that
      // cannot match by its base name.
      if (!basenames_may_differ && file_name_compare(base, path_basename(st->filename)) != 0)
        continue;
      const char *full = symtab_full_path(st);
      if (file_name_ends_with_path(full, name)) {
        if (callback(st)) return true;
        continue;
      }
      if (real_path) {
        zek_assert_as(is_absolute(real_path), "IS_ABSOLUTE_PATH (real_path)");
        zek_assert_as(is_absolute(name), "IS_ABSOLUTE_PATH (name)");
        if (file_name_compare(real_path_of(full).c_str(), real_path) == 0 && callback(st))
          return true;
      }
    }
  return false;
}

void iterate_over_symtabs(const char *name, const symtab_callback &callback) {
  std::string real_path;
  if (is_absolute(name)) {
    real_path = real_path_of(name);
    zek_assert_as(is_absolute(real_path.c_str()), "IS_ABSOLUTE_PATH (real_path.get ())");
  }
  const char *real = real_path.empty() ? nullptr : real_path.c_str();
  for (objfile *of : current_program_space()->objfiles)
    if (iterate_over_some_symtabs(name, real, of->compunits, nullptr, callback)) return;
  for (objfile *of : current_program_space()->objfiles)
    if (of->debug_reader()->map_symtabs_matching_filename(of, name, real, callback)) return;
}

symtab *find_symtab_by_file_name(const char *name) {
  symtab *found = nullptr;
  iterate_over_symtabs(name, [&found](symtab *st) {
    found = st;
    return true;
  });
  return found;
}

filename_seen_cache::filename_seen_cache()
    : m_tab(htab_create_with_allocator(100, file_name_hash, file_name_equal, nullptr,
                                       seen_cache_alloc, std::free)) {}

filename_seen_cache::~filename_seen_cache() { htab_destroy(m_tab); }

bool filename_seen_cache::seen(const char *name) {
  void **slot = htab_find_slot(m_tab, name, INSERT);
  if (*slot) return true;
  *slot = const_cast<char *>(name);
  return false;
}

void filename_seen_cache::clear() { htab_clear(m_tab); }

void _initialize_symtab_by_file() {
  add_setshow_boolean_setting(
      "basenames-may-differ", class_obscure, &basenames_may_differ,
      "Set whether a source file may have multiple base names.",
      "Show whether a source file may have multiple base names.",
      "(A \"base name\" is the name of a file with the directory part removed.\nExample: The "
      "base name of \"/home/user/hello.c\" is \"hello.c\".)\nIf set, ZEK will canonicalize file "
      "names (e.g., expand symlinks)\nbefore comparing them.  Canonicalization is an expensive "
      "operation,\nbut it allows the same file be known by more than one base name.\nIf not set "
      "(the default), all source files are assumed to have just\none base name, and zek will do "
      "file name comparisons more efficiently.",
      nullptr, nullptr, &cli_lists.setlist, &cli_lists.showlist);
}

void _install_symtab_by_file() { register_session_snapshot(basenames_may_differ); }
