// Shared libraries in a SPARC link: -l names tried as lib<name>.so in each
// search directory with the DT_NEEDED name the output will record, and the
// DT_NEEDED step of the inputs-loaded hook, which finds the libraries that
// loaded shared libraries need in the -rpath-link list and the script's
// search directories and adds their symbols to the link.
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "ld/emul/emulation.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/search.h"
#include "libmoru/strutil.h"
#include "vof/vof.h"

namespace {

bool is_shared_object(vof *file) {
  return file != nullptr && vof_format_of(file) == vof_object &&
         (vof_file_flags(file) & DYNAMIC) != 0;
}

bool has_class(vof *file, int bits) {
  return file != nullptr && (vof_elf_dynamic_library_class(file) & bits) != 0;
}

// The name the link recorded for a shared library it added: its DT_SONAME,
// else the name it was opened under.
const char *dt_soname(vof *file) { return is_shared_object(file) ? vof_elf_soname(file) : nullptr; }

const char *soname_or_base_name(vof *file) {
  const char *soname = dt_soname(file);
  return path_basename(soname != nullptr ? soname : vof_file_name(file));
}

// The length of NAME up to and including ".so.", or 0 when NAME has a
// directory part or no ".so." (only such names carry a version to compare).
size_t versioned_stem_length(const char *name) {
  if (std::strchr(name, '/') != nullptr) return 0;
  const char *suffix = std::strstr(name, ".so.");
  return suffix == nullptr ? 0 : static_cast<size_t>(suffix - name) + 4;
}

// Libraries this search added.  Like every input they stay open until the
// process ends, since the link's symbols point into them; the list is never
// destroyed, so that they stay reachable from it to the end.
std::vector<vof *> &added_libraries() {
  static auto *files = new std::vector<vof *>;
  return *files;
}

// The state of one DT_NEEDED entry's search, shared by the input walks.
struct needed_search {
  vof_link_needed_entry *entry = nullptr;
  input_statement *found = nullptr;
  dev_t device = 0;
  ino_t inode = 0;
  bool same_file = false;
  vof_link_needed_entry *candidate_needs = nullptr;
  const char *candidate_soname = nullptr;
  bool conflict = false;
};

void find_needed_input(input_statement *input, void *data) {
  auto *s = static_cast<needed_search *>(data);
  if (s->found != nullptr && !has_class(s->found->the_file, LIB_CLASS_AS_NEEDED)) return;
  if (input->filename == nullptr || input->the_file == nullptr) return;
  if (s->found != nullptr && has_class(input->the_file, LIB_CLASS_AS_NEEDED)) return;
  const char *name = s->entry->name;
  bool match = file_name_compare(input->filename, name) == 0;
  // The input flag of the directory search is cleared once the file is
  // found, so a -l input is what "found in the search directories" means.
  if (!match && input->has(input_flag_library)) {
    const char *slash = std::strrchr(input->filename, '/');
    match = slash != nullptr && file_name_compare(slash + 1, name) == 0;
  }
  if (!match) {
    const char *soname = dt_soname(input->the_file);
    match = soname != nullptr && file_name_compare(soname, name) == 0;
  }
  if (match) s->found = input;
}

void note_same_library(input_statement *input, void *data) {
  auto *s = static_cast<needed_search *>(data);
  if (s->same_file) return;
  vof *file = input->the_file;
  if (file == nullptr || has_class(file, LIB_CLASS_AS_NEEDED)) return;
  struct stat status;
  if (vof_stat(file, &status) != 0) {
    ld_report("%P:%B: vof_stat failed: %E\n", file);
    return;
  }
  if (status.st_dev == s->device && status.st_ino == s->inode && status.st_ino != 0) {
    s->same_file = true;
    return;
  }
  const char *name = s->entry->name;
  size_t stem = versioned_stem_length(name);
  if (stem == 0) return;
  const char *soname = soname_or_base_name(file);
  if (file_name_compare_prefix(soname, name, stem) == 0)
    ld_report("%P: warning: %s, needed by %B, may conflict with %s\n", name, s->entry->needed_by,
              soname);
}

void check_needed_versions(input_statement *input, void *data) {
  auto *s = static_cast<needed_search *>(data);
  if (s->conflict || !is_shared_object(input->the_file)) return;
  const char *soname = soname_or_base_name(input->the_file);
  for (vof_link_needed_entry *l = s->candidate_needs; l != nullptr; l = l->next) {
    if (std::strcmp(l->name, soname) == 0) continue;
    size_t stem = versioned_stem_length(l->name);
    if (stem == 0) continue;
    if (file_name_compare_prefix(soname, l->name, stem) == 0) {
      s->conflict = true;
      return;
    }
  }
}

// Opens PATH as the library that S's entry names and adds it to the link.
// True when the entry is satisfied, also by a file already in the link.
bool try_needed_library(needed_search *s, const char *path, bool force) {
  vof *output = the_link().link_info.output_file;
  check_file_read(path);
  vof_file_ptr held(vof_open_for_reading(path, output->vector->format_name));
  vof *file = held.get();
  if (file == nullptr) return false;
  file->flags |= DECOMPRESS;
  if (!vof_test_format(file, vof_object) || (vof_file_flags(file) & DYNAMIC) == 0 ||
      file->vector != output->vector)
    return false;
  if (!force) {
    vof_link_needed_entry *needs = nullptr;
    if (!vof_elf_get_vof_needed_list(file, &needs))
      ld_report("%F%P:%B: vof_elf_get_vof_needed_list failed: %E\n", file);
    if (needs != nullptr) {
      // A candidate built against another version of a library already in
      // the link is passed over in the first round.
      s->candidate_needs = needs;
      s->conflict = false;
      for_each_input_file(check_needed_versions, s);
      s->candidate_needs = nullptr;
      if (s->conflict) return false;
    }
  }
  struct stat status;
  if (vof_stat(file, &status) != 0) ld_report("%F%P:%B: vof_stat failed: %E\n", file);
  s->device = status.st_dev;
  s->inode = status.st_ino;
  const char *soname = path_basename(vof_file_name(file));
  if (the_link().verbose) ld_info("found %s at %s\n", soname, path);
  s->same_file = false;
  for_each_input_file(note_same_library, s);
  // The very file is linked already (a link to it, say): nothing to add.
  if (s->same_file) return true;
  vof_elf_set_needed_name(file, soname);
  int library_class = LIB_CLASS_FROM_NEEDED;
  if (has_class(s->entry->needed_by, LIB_CLASS_NO_ADD_NEEDED))
    library_class |= LIB_CLASS_NO_ADD_NEEDED | LIB_CLASS_NO_NEEDED;
  vof_elf_set_dynamic_library_class(file, library_class);
  added_libraries().push_back(held.release());
  if (!vof_add_symbols_to_link(file, &the_link().link_info))
    ld_report("%F%B: error adding symbols: %E\n", file);
  return true;
}

// One round of the directory search for S's entry.
bool search_needed_library(needed_search *s, bool force) {
  const char *name = s->entry->name;
  if (name[0] == '/') {
    if (try_needed_library(s, name, force)) return true;
  } else if (!the_link().command_line.rpath_link.empty()) {
    std::string_view list = the_link().command_line.rpath_link;
    for (;;) {
      size_t end = list.find(the_link().config.rpath_separator);
      std::string_view element = list.substr(0, end);
      std::string path = element.empty() ? std::string(name) : std::string(element) + "/" + name;
      if (try_needed_library(s, path.c_str(), force)) return true;
      if (end == std::string_view::npos) break;
      list.remove_prefix(end + 1);
    }
  }
  for (const search_dir_entry &dir : the_link().search->search_dirs) {
    if (dir.from_command_line) continue;
    std::string path = dir.name + "/" + name;
    if (try_needed_library(s, path.c_str(), force)) return true;
  }
  return false;
}

// Whether an entry before STOP already asks for NAME on behalf of a library
// that is in the link for good.
bool asked_before(vof_link_needed_entry *list, vof_link_needed_entry *stop, const char *name) {
  for (vof_link_needed_entry *l = list; l != stop; l = l->next)
    if (std::strcmp(l->name, name) == 0 &&
        (l->needed_by == nullptr || !has_class(l->needed_by, LIB_CLASS_AS_NEEDED)))
      return true;
  return false;
}

}  // namespace

void set_dynamic_library_class(vof *file, int library_class) {
  vof_elf_set_dynamic_library_class(file, library_class);
}

int dynamic_library_class(vof *file) { return vof_elf_dynamic_library_class(file); }

bool sparc_open_shared_library(const char *arch, const search_dir_entry *dir,
                               input_statement *input) {
  if (!input->has(input_flag_library)) return false;
  std::string name = input->filename;
  std::string path = dir->name + "/";
  if (input->has(input_flag_full_name))
    path += name;
  else
    path = path + "lib" + name + arch + ".so";
  if (!try_open_input_file(path.c_str(), input)) return false;
  input->filename = statement_strdup(path);
  vof *file = input->the_file;
  if (is_shared_object(file)) {
    if (!input->has(input_flag_library) || !input->has(input_flag_search_dirs)) ld_abort();
    // -l:NAME records NAME itself; -lNAME the file's base name.
    const char *needed =
        input->has(input_flag_full_name) ? statement_strdup(name) : path_basename(input->filename);
    vof_elf_set_needed_name(file, needed);
  }
  return true;
}

void resolve_needed_libraries() {
  if (the_link().link_info.hash == nullptr ||
      the_link().link_info.hash->kind != link_hash_table_elf)
    return;
  if (the_link().link_info.output_file == nullptr) return;
  vof_link_needed_entry *list =
      vof_elf_link_needed_list(the_link().link_info.output_file, &the_link().link_info);
  // Libraries added here append their own needs to the list, so the walk
  // reaches them too.
  for (vof_link_needed_entry *entry = list; entry != nullptr; entry = entry->next) {
    vof *needed_by = entry->needed_by;
    if (has_class(needed_by, LIB_CLASS_AS_NEEDED)) continue;
    if (has_class(needed_by, LIB_CLASS_NO_ADD_NEEDED) &&
        the_link().link_info.unresolved_in_libraries == 1)
      continue;
    if (asked_before(list, entry, entry->name)) continue;
    needed_search s;
    s.entry = entry;
    for_each_input_file(find_needed_input, &s);
    if (s.found != nullptr && !has_class(s.found->the_file, LIB_CLASS_AS_NEEDED)) continue;
    if (the_link().verbose) ld_info("%s needed by %B\n", entry->name, needed_by);
    if (s.found != nullptr && try_needed_library(&s, s.found->filename, true)) continue;
    bool satisfied = false;
    for (int force = 0; force < 2 && !satisfied; ++force)
      satisfied = search_needed_library(&s, force != 0);
    if (!satisfied)
      ld_report("%P: warning: %s, needed by %B, not found (try using -rpath or -rpath-link)\n",
                entry->name, needed_by);
  }
}
