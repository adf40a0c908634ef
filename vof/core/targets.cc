// The compiled-in target list and the hooks of each format family, lookup of
// vectors by name, TOLKTARGET or configuration triplet, the default vector,
// flavour names, the core-file query wrappers and the generic "no
// relocations" slots.
#include <cstdlib>
#include <cstring>
#include <fnmatch.h>
#include <string>

#include "libmoru/strutil.h"
#include "vof/alloc.h"
#include "vof/core/libvof.h"
#include "vof/handle.h"
#include "vof/target.h"

// Vectors whose formats are not built yet are left out of the list rather
// than pretending to recognise anything.
const vof_format_vector *const _vof_target_vector[] = {
    &sparc_elf32_vec, &elf32_le_vec, &elf32_be_vec,   &sparc_aout_sunos_be_vec,
    &sparc_coff_vec,  &srec_vec,     &symbolsrec_vec, &verilog_vec,
    &tekhex_vec,      &binary_vec,   &ihex_vec,       &plugin_vec,
    nullptr,
};
// The count includes the closing null, so vof_target_name_list can size its result from it and
// still have room for its own terminator.
const size_t _vof_target_vector_entries = sizeof _vof_target_vector / sizeof _vof_target_vector[0];

const vof_format_vector *const _vof_associated_vector[] = {nullptr};

// vof_choose_default_target replaces this, and vof_find_target reads it when no name is given, so
// a change affects later lookups across the program.
const vof_format_vector *vof_default_vector = &sparc_elf32_vec;

namespace {

// The format families whose files carry private records the core asks about.
struct family_hooks {
  vof_flavour family;
  const vof_format_hooks *hooks;
};

constexpr family_hooks format_hooks[] = {
    {FLAVOUR_ELF, &_vof_elf_format_hooks},
};

}  // namespace

// Once a back-end record is present the answer depends on format_family alone; a family with no
// row in format_hooks gets null, which callers must accept.
const vof_format_hooks *_vof_format_hooks_of(const vof_format_vector *vector) {
  // The hooks read the vector's back-end record; a vector without one is
  // answered generically.
  if (!vector || !vector->backend) return nullptr;
  for (const family_hooks &f : format_hooks)
    if (f.family == vector->format_family) return f.hooks;
  return nullptr;
}

namespace {

struct triplet {
  const char *pattern;
  const vof_format_vector *vector;  // null: borrow the next entry's
};

// Order matters: rows are tried from the top, and a null vector takes the next filled one below
// it, so a null row must have a filled row after it. The name sparc-unknown-linux-gnu matches row
// 0, whose vector is null, and so gets sparc_elf32_vec from row 1.
const triplet triplets[] = {
    {"sparc-*-linux-*", nullptr},
    {"sparcv*-*-linux-*", &sparc_elf32_vec},
    {"sparc*-*-*", &sparc_elf32_vec},
};

// Indexed directly by vof_flavour, so the order here must follow the enum's values; a new flavour
// needs its name at the same position.
constexpr const char *flavour_names[] = {
    "unknown file format",
    "a.out",
    "COFF",
    "ECOFF",
    "XCOFF",
    "ELF",
    "Tekhex",
    "Srec",
    "Verilog",
    "Ihex",
    "SOM",
    "OS9K",
    "Versados",
    "MSDOS",
    "Ovax",
    "Evax",
    "mmo",
    "MACH_O",
    "PEF",
    "PEF_XLIB",
    "SYM",
};

}  // namespace

// Exact format names win over triplet patterns. A miss returns null with vof_error_invalid_target
// set. The name must not be null, since strcmp and fnmatch both read it.
const vof_format_vector *_vof_find_target_by_name(const char *name) {
  for (const vof_format_vector *const *v = _vof_target_vector; *v; ++v)
    if (strcmp((*v)->format_name, name) == 0) return *v;
  constexpr size_t count = sizeof triplets / sizeof triplets[0];
  for (size_t i = 0; i < count; ++i) {
    if (fnmatch(triplets[i].pattern, name, 0) != 0) continue;
    for (size_t j = i; j < count; ++j)
      if (triplets[j].vector) return triplets[j].vector;
  }
  vof_set_error(vof_error_invalid_target);
  return nullptr;
}

// An explicit name beats TOLKTARGET; with neither, or with the word default, the default vector is
// selected. When file is given it receives the vector and a flag telling whether it was defaulted.
// On an unknown name its vector is left as it was, though the flag is already cleared.
const vof_format_vector *vof_find_target(const char *target_name, vof *file) {
  const char *name = target_name ? target_name : getenv("TOLKTARGET");
  if (name && strcmp(name, "default") != 0) {
    if (file) file->vector_defaulted = 0;
    const vof_format_vector *vector = _vof_find_target_by_name(name);
    if (!vector) return nullptr;
    if (file) file->vector = vector;
    return vector;
  }
  const vof_format_vector *vector = vof_default_vector ? vof_default_vector : _vof_target_vector[0];
  if (file) {
    file->vector = vector;
    file->vector_defaulted = 1;
  }
  return vector;
}

bool vof_choose_default_target(const char *name) {
  if (vof_default_vector && strcmp(vof_default_vector->format_name, name) == 0) return true;
  const vof_format_vector *vector = _vof_find_target_by_name(name);
  if (!vector) return false;
  vof_default_vector = vector;
  return true;
}

// Returns a heap array ending in null. The strings belong to the vectors, so a caller releases the
// array and not the names.
const char **vof_target_name_list() {
  auto **names = static_cast<const char **>(
      vof_allocate_array(_vof_target_vector_entries, sizeof(const char *)));
  if (!names) return nullptr;
  size_t n = 0;
  for (size_t i = 0; _vof_target_vector[i]; ++i) {
    if (i > 0 && _vof_target_vector[i] == _vof_target_vector[0]) continue;
    names[n++] = _vof_target_vector[i]->format_name;
  }
  names[n] = nullptr;
  return names;
}

const vof_format_vector *vof_find_target_matching(int (*predicate)(const vof_format_vector *,
                                                                   void *),
                                                  void *data) {
  for (const vof_format_vector *const *v = _vof_target_vector; *v; ++v)
    if (predicate(*v, data)) return *v;
  return nullptr;
}

namespace {

// A list entry matches when the candidate occurs first at its start or just
// after a ':' and runs to its end.
bool arch_entry_matches(const char *entry, const char *candidate) {
  const char *found = strstr(entry, candidate);
  if (!found) return false;
  if (found != entry && found[-1] != ':') return false;
  return found[strlen(candidate)] == '\0';
}

const char *match_arch_name(const char **list, const char *candidate) {
  for (const char **p = list; *p; ++p)
    if (arch_entry_matches(*p, candidate)) return *p;
  return nullptr;
}

}  // namespace

// The outputs are optional and get neutral values before the lookup, so they are defined even when
// null is returned. Passing file also changes its vector, through vof_find_target.
const vof_format_vector *vof_get_target_info(const char *target_name, vof *file,
                                             bool *is_big_endian, int *underscoring,
                                             const char **default_arch) {
  if (is_big_endian) *is_big_endian = false;
  if (underscoring) *underscoring = -1;
  if (default_arch) *default_arch = nullptr;
  const vof_format_vector *vector = vof_find_target(target_name, file);
  if (!vector) return nullptr;
  if (is_big_endian) *is_big_endian = vector->data_byte_order == ENDIAN_BIG;
  if (underscoring) *underscoring = vector->leading_char;
  if (default_arch) {
    vof_heap_ptr<const char *[]> owned_list(vof_arch_name_list());
    if (const char **list = owned_list.get()) {
      const char *name = vector->format_name;
      const char *dash = strchr(name, '-');
      const char *found = nullptr;
      if (!dash) {
        found = match_arch_name(list, name);
      } else {
        // For a dashed name the part after the first dash is tried, then shortened at its last
        // dash until something matches. For a format named elf32-foo-bar the attempts are foo-bar
        // and then foo.
        std::string part(dash + 1);
        found = match_arch_name(list, part.c_str());
        if (!found) {
          std::string cut = part.substr(0, 49);
          for (size_t last; !found && (last = cut.rfind('-')) != std::string::npos;) {
            cut.resize(last);
            found = match_arch_name(list, cut.c_str());
          }
        }
      }
      *default_arch = found;
    }
  }
  return vector;
}

const char *vof_flavour_name(vof_flavour flavour) {
  // The cast to unsigned makes a negative value large, so one comparison rejects both ends of the
  // range.
  if (static_cast<unsigned>(flavour) >= sizeof flavour_names / sizeof flavour_names[0])
    VOF_ABORT("vof_flavour_name");
  return flavour_names[flavour];
}

const char *vof_core_failing_command(vof *file) {
  if (file->format != vof_core) {
    vof_set_error(vof_error_invalid_operation);
    return nullptr;
  }
  return file->vector->op_core_command(file);
}

int vof_core_failing_signal(vof *file) {
  if (file->format != vof_core) {
    vof_set_error(vof_error_invalid_operation);
    return 0;
  }
  return file->vector->op_core_signal(file);
}

int vof_core_pid(vof *file) {
  if (file->format != vof_core) {
    vof_set_error(vof_error_invalid_operation);
    return 0;
  }
  return file->vector->op_core_pid(file);
}

bool vof_core_matches_executable(vof *core, vof *exec) {
  if (core->format != vof_core || exec->format != vof_object) {
    vof_set_error(vof_error_wrong_format);
    return false;
  }
  return core->vector->op_core_matches_exec(core, exec);
}

// Leans towards a match: a null file, an unknown command or a missing file name gives true, and
// only two known base names that differ give false. A command of /usr/bin/ls and a file build/ls
// compare as ls and ls.
bool vof_generic_core_matches_executable(vof *core, vof *exec) {
  if (!core || !exec) return true;
  const char *command = vof_core_failing_command(core);
  if (!command || !exec->file_name) return true;
  const char *slash = strrchr(command, '/');
  const char *core_name = slash ? slash + 1 : command;
  slash = strrchr(exec->file_name, '/');
  const char *exec_name = slash ? slash + 1 : exec->file_name;
  return file_name_compare(core_name, exec_name) == 0;
}

// Eight bytes is one 64-bit pointer, enough for the null that _vof_no_relocs_read stores in
// array[0]; the two must stay in step.
int64_t _vof_no_relocs_size(vof *, vof_section *) { return 8; }

int64_t _vof_no_relocs_read(vof *, vof_section *, vof_reloc_entry **array, asymbol **) {
  array[0] = nullptr;
  return 0;
}
