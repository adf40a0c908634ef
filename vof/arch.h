// Architecture records: the SPARC machines, name lookup and compatibility,
// and the architecture of an open file.
#pragma once

#include "vof/types.h"

enum vof_architecture : uint32_t {
  vof_arch_unknown = 0,
  vof_arch_sparc = 5,
};

// The underlying type is that of the mach field below. Values count up from 1, so sparclet is 2,
// sparclite 3 and v9 is 7; inserting a name in the middle renumbers all that follow.
enum : unsigned long {
  vof_mach_sparc = 1,
  vof_mach_sparc_sparclet,
  vof_mach_sparc_sparclite,
  vof_mach_sparc_v8plus,
  vof_mach_sparc_v8plusa,
  vof_mach_sparc_sparclite_le,
  vof_mach_sparc_v9,
  vof_mach_sparc_v9a,
  vof_mach_sparc_v8plusb,
  vof_mach_sparc_v9b,
  vof_mach_sparc_v8plusc,
  vof_mach_sparc_v9c,
  vof_mach_sparc_v8plusd,
  vof_mach_sparc_v9d,
  vof_mach_sparc_v8pluse,
  vof_mach_sparc_v9e,
  vof_mach_sparc_v8plusv,
  vof_mach_sparc_v9v,
  vof_mach_sparc_v8plusm,
  vof_mach_sparc_v9m,
  vof_mach_sparc_v8plusm8,
  vof_mach_sparc_v9m8,
};

// Describes one machine of an architecture, identified by the pair arch and mach. The three
// function pointers let a record bring its own rules for compatibility, name matching and fill
// bytes.
struct vof_arch_info {
  int32_t word_bits;
  int32_t address_bits;
  int32_t byte_bits;
  vof_architecture arch;
  unsigned long mach;
  const char *arch_name;
  const char *printable_name;
  uint32_t section_align_power;
  bool is_default;
  // Answers with a record, not a bool, so a caller learns which of the machines to use.
  const vof_arch_info *(*compatible)(const vof_arch_info *, const vof_arch_info *);
  bool (*scan)(const vof_arch_info *, const char *);
  void *(*fill)(vof_size_type count, bool big_endian, bool code);
  // Links records into a list of constants, so the chain is fixed when the records are defined.
  const vof_arch_info *next;
  int32_t insn_reloc_reach;
};

extern const vof_arch_info vof_sparc_arch;
extern const vof_arch_info vof_default_arch_struct;

const vof_arch_info *vof_scan_arch(const char *name);
const char **vof_arch_name_list();
const vof_arch_info *vof_compatible_arch(const vof *a, const vof *b, bool accept_unknown);
const vof_arch_info *vof_find_arch_info(vof_architecture arch, unsigned long mach);
const char *vof_arch_mach_printable_name(vof_architecture arch, unsigned long mach);
unsigned vof_octets_per_byte_for_arch(vof_architecture arch, unsigned long mach);
// The result may not be ignored: the compiler warns a caller that drops a failure.
[[nodiscard]] bool vof_default_set_arch_and_mach(vof *file, vof_architecture arch,
                                                 unsigned long mach);
void vof_assign_arch_info(vof *file, const vof_arch_info *info);
const vof_arch_info *vof_arch_info_of(const vof *file);
vof_architecture vof_arch_of(const vof *file);
unsigned long vof_mach_of(const vof *file);
unsigned vof_address_bits(const vof *file);
unsigned vof_bits_per_byte(const vof *file);
const char *vof_printable_arch_name(const vof *file);
unsigned vof_section_octets_per_byte(const vof *file, const vof_section *section);
// This function and the two after it have the signatures of the compatible, fill and scan pointers
// above, so a record can use them directly.
const vof_arch_info *vof_default_compatible(const vof_arch_info *a, const vof_arch_info *b);
void *vof_default_fill(vof_size_type count, bool big_endian, bool code);
bool vof_default_scan(const vof_arch_info *info, const char *name);
