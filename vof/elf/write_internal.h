// Small helpers shared by the units of the ELF writer (write_sections.cc,
// write_symtab.cc, segments.cc, layout.cc, copy_headers.cc); not part of the
// library's interface.
#ifndef VOF_ELF_WRITE_INTERNAL_H
#define VOF_ELF_WRITE_INTERNAL_H

#include "vof/elf/elf_vof.h"
#include "vof/link.h"

namespace elf_write {

// Link settings the writer consults.  Those the front end's link record
// does not carry yet read as "not asked for".
inline bool resolves_groups(const vof_link_info *info) { return info->resolve_groups; }
inline bool compresses_debug(const vof_link_info *) { return false; }
inline bool emits_relocs(const vof_link_info *info) { return info->keep_relocs; }
inline bool wants_relro(const vof_link_info *) { return false; }
inline bool separate_code(const vof_link_info *) { return false; }
inline bool loads_program_headers(const vof_link_info *) { return false; }
inline int64_t stack_size(const vof_link_info *info) { return info->stack_size; }

inline const vof_elf_size_info *size_info(const vof *file) { return elf_backend(file)->size_info; }

// The largest value a file field holds in this class (0xffffffff for ELF32).
inline uint64_t field_limit(const vof *file) {
  return size_info(file)->arch_size == 32 ? 0xffffffffu : ~uint64_t(0);
}

inline file_ptr file_alignment(const vof *file) {
  return file_ptr(1) << size_info(file)->log_file_align;
}

inline bool name_starts(const char *name, const char *prefix) {
  while (*prefix != '\0')
    if (*name++ != *prefix++) return false;
  return true;
}

inline bool is_ctf_name(const char *name) {
  return name_starts(name, ".ctf") && (name[4] == '\0' || name[4] == '.');
}

// Records that this output did not come out whole, so that closing removes it.
void mark_failed(vof *file);

}  // namespace elf_write

#endif  // VOF_ELF_WRITE_INTERNAL_H
