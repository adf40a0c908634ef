// Finding symbol tables by the loose file names users type: path-suffix and
// glob matching, the walk over every file table a name matches, the
// "basenames-may-differ" setting and the set of file names already seen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "libmoru/hashtab.h"

struct compunit_symtab;
struct symtab;

// The "basenames-may-differ" setting.
extern bool basenames_may_differ;

// Whether QUERY names FILE_NAME: its tail, starting at a directory
// boundary, or the whole name for an absolute query.
bool file_name_ends_with_path(const char *file_name, const char *query);
// Whether the glob PATTERN names FILE_NAME (relative patterns match the
// last components).
bool file_name_glob_matches_path(const char *file_name, const char *pattern);
// True when NAMES is empty or one of them (reduced to its base name with
// BASENAMES) names FILE_NAME.
bool file_matches_any(const char *file_name, const std::vector<std::string> &names, bool basenames);

// Called with each matching file table; true stops the walk.
using symtab_callback = std::function<bool(symtab *st)>;
// The file tables NAME names in the compunits from FIRST up to AFTER_LAST;
// true when the callback stopped the walk.
bool iterate_over_some_symtabs(const char *name, const char *real_path, compunit_symtab *first,
                               compunit_symtab *after_last, const symtab_callback &callback);
// Every objfile's file tables that NAME names, expanded ones first.
void iterate_over_symtabs(const char *name, const symtab_callback &callback);
symtab *find_symtab_by_file_name(const char *name);

// File names seen so far in one listing (not copied: the caller keeps them).
class filename_seen_cache {
 public:
  filename_seen_cache();
  ~filename_seen_cache();
  filename_seen_cache(const filename_seen_cache &) = delete;
  filename_seen_cache &operator=(const filename_seen_cache &) = delete;
  // True when NAME was recorded already; otherwise records it.
  bool seen(const char *name);
  void clear();

 private:
  htab_t m_tab;
};

void _initialize_symtab_by_file();
