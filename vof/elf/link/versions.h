// Symbol versions of an ELF link's output: version-script nodes attached to
// symbols, the version definitions of .gnu.version_d and the needs of
// .gnu.version_r, their final .dynstr offsets, and each dynamic symbol's
// .gnu.version entry.
#ifndef VOF_ELF_LINK_VERSIONS_H
#define VOF_ELF_LINK_VERSIONS_H

#include <cstdint>

#include "vof/elf/link/elf_link.h"

// The .dynamic tags of the version sections (DT_VERSYM is in elf.h).
inline constexpr uint64_t vof_dt_verdef = 0x6ffffffc;
inline constexpr uint64_t vof_dt_verdefnum = 0x6ffffffd;
inline constexpr uint64_t vof_dt_verneed = 0x6ffffffe;
inline constexpr uint64_t vof_dt_verneednum = 0x6fffffff;

// Record sizes of 32- and 64-bit ELF alike.
inline constexpr uint64_t VERDEF_SIZE = 20, VERDAUX_SIZE = 8;
inline constexpr uint64_t VERNEED_SIZE = 16, VERNAUX_SIZE = 16;
inline constexpr unsigned VERSYM_HIDDEN_BIT = 0x8000;

// The walk of _vof_elf_assign_symbol_version.  `versions` is false in a
// link without dynamic sections: flags are settled and script nodes
// attached, but versioned names are left alone.
struct vof_elf_version_walk {
  vof_link_info *info;
  bool versions;
  bool failed;
};

[[nodiscard]] bool _vof_elf_assign_symbol_version(vof_elf_link_hash_entry *entry, void *walk);
// True when the entry was hidden because of its version (for back ends).
bool _vof_elf_hide_symbol_by_version(vof_link_info *info, vof_elf_link_hash_entry *entry);

// Literal global patterns with a regular versioned definition (name@V or
// name@@V) are marked versioned.
void _vof_elf_mark_versioned_patterns(vof *output, vof_link_info *info);
// "undefined version" for literal global patterns nothing used; false
// when any was reported.
[[nodiscard]] bool _vof_elf_check_undefined_versions(vof_link_info *info);

// .gnu.version_d.  `soname` and its .dynstr slot, or null to name the base
// version after the output file.
[[nodiscard]] bool _vof_elf_size_version_definitions(vof *output, vof_link_info *info,
                                                     const char *soname, uint64_t soname_slot);
// .gnu.version_r: one record per shared library whose versioned
// definitions the output's dynamic symbols use.
[[nodiscard]] bool _vof_elf_size_version_needs(vof *output, vof_link_info *info);
// The string indexes of both sections become .dynstr offsets; once, after
// .dynstr is finalised.
[[nodiscard]] bool _vof_elf_finalize_version_strings(vof *output, vof_link_info *info);

// The .gnu.version value of a dynamic symbol.
uint16_t _vof_elf_symbol_version_index(const vof_link_info *info,
                                       const vof_elf_link_hash_entry *entry);
// Writes it at the entry's dynamic index when .gnu.version has contents.
[[nodiscard]] bool _vof_elf_write_symbol_version(vof *output, vof_link_info *info,
                                                 const vof_elf_link_hash_entry *entry);

#endif  // VOF_ELF_LINK_VERSIONS_H
