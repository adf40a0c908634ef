// SPARC ELF: relocation numbers, the relocation table and the SPARC hooks of
// the "elf32-sparc" vector.  The table lives in elfxx_sparc.cc, the vector and
// its file hooks in elf32_sparc.cc.
#ifndef VOF_ELF_SPARC_H
#define VOF_ELF_SPARC_H

#include "vof/elf/elf_vof.h"

// Names the SPARC relocations and declares the hooks that turn a relocation's number, generic code
// or name into its howto row. Most enumerator values double as indices into the main table, so the
// enumeration and the table must keep the same order. A relocation being read gets its howto
// through the set_howto hook; the apply functions are reached later through the pointer stored in
// that row. The remaining declarations are the file-level hooks and the backend description of the
// vector.
enum sparc_elf_reloc_type : unsigned {
  R_SPARC_NONE = 0,
  R_SPARC_8,
  R_SPARC_16,
  R_SPARC_32,
  R_SPARC_DISP8,
  R_SPARC_DISP16,
  R_SPARC_DISP32,
  R_SPARC_WDISP30,
  R_SPARC_WDISP22,
  R_SPARC_HI22,
  R_SPARC_22,
  R_SPARC_13,
  R_SPARC_LO10,
  R_SPARC_GOT10,
  R_SPARC_GOT13,
  R_SPARC_GOT22,
  R_SPARC_PC10,
  R_SPARC_PC22,
  R_SPARC_WPLT30,
  R_SPARC_COPY,
  R_SPARC_GLOB_DAT,
  R_SPARC_JMP_SLOT,
  R_SPARC_RELATIVE,
  R_SPARC_UA32,
  R_SPARC_PLT32,
  R_SPARC_HIPLT22,
  R_SPARC_LOPLT10,
  R_SPARC_PCPLT32,
  R_SPARC_PCPLT22,
  R_SPARC_PCPLT10,
  R_SPARC_10,
  R_SPARC_11,
  R_SPARC_64,
  R_SPARC_OLO10,
  R_SPARC_HH22,
  R_SPARC_HM10,
  R_SPARC_LM22,
  R_SPARC_PC_HH22,
  R_SPARC_PC_HM10,
  R_SPARC_PC_LM22,
  R_SPARC_WDISP16,
  R_SPARC_WDISP19,
  R_SPARC_UNUSED_42,
  R_SPARC_7,
  R_SPARC_5,
  R_SPARC_6,
  R_SPARC_DISP64,
  R_SPARC_PLT64,
  R_SPARC_HIX22,
  R_SPARC_LOX10,
  R_SPARC_H44,
  R_SPARC_M44,
  R_SPARC_L44,
  R_SPARC_REGISTER,
  R_SPARC_UA64,
  R_SPARC_UA16,
  R_SPARC_TLS_GD_HI22,
  R_SPARC_TLS_GD_LO10,
  R_SPARC_TLS_GD_ADD,
  R_SPARC_TLS_GD_CALL,
  R_SPARC_TLS_LDM_HI22,
  R_SPARC_TLS_LDM_LO10,
  R_SPARC_TLS_LDM_ADD,
  R_SPARC_TLS_LDM_CALL,
  R_SPARC_TLS_LDO_HIX22,
  R_SPARC_TLS_LDO_LOX10,
  R_SPARC_TLS_LDO_ADD,
  R_SPARC_TLS_IE_HI22,
  R_SPARC_TLS_IE_LO10,
  R_SPARC_TLS_IE_LD,
  R_SPARC_TLS_IE_LDX,
  R_SPARC_TLS_IE_ADD,
  R_SPARC_TLS_LE_HIX22,
  R_SPARC_TLS_LE_LOX10,
  R_SPARC_TLS_DTPMOD32,
  R_SPARC_TLS_DTPMOD64,
  R_SPARC_TLS_DTPOFF32,
  R_SPARC_TLS_DTPOFF64,
  R_SPARC_TLS_TPOFF32,
  R_SPARC_TLS_TPOFF64,
  R_SPARC_GOTDATA_HIX22,
  R_SPARC_GOTDATA_LOX10,
  R_SPARC_GOTDATA_OP_HIX22,
  R_SPARC_GOTDATA_OP_LOX10,
  R_SPARC_GOTDATA_OP,
  R_SPARC_H34,
  R_SPARC_SIZE32,
  R_SPARC_SIZE64,
  R_SPARC_WDISP10,
  // One past the last table row, 89 here because R_SPARC_WDISP10 is 88. It is the bound tested
  // before the table is indexed, so it has to stay equal to the array size.
  R_SPARC_max_std,
  // Numbering jumps here and runs on to 252 for R_SPARC_REV32. These values are far outside the
  // table, so each has a howto object of its own.
  R_SPARC_JMP_IREL = 248,
  R_SPARC_IRELATIVE,
  R_SPARC_GNU_VTINHERIT,
  R_SPARC_GNU_VTENTRY,
  R_SPARC_REV32,
};

// SPARC e_flags bits.
inline constexpr uint32_t EF_SPARC_32PLUS_MASK = 0xffff00;
// This bit and the four flags after it all fall inside the mask 0xffff00, which covers bits 8 to
// 23; the highest of them, 0x800000, is bit 23.
inline constexpr uint32_t EF_SPARC_32PLUS = 0x100;
inline constexpr uint32_t EF_SPARC_SUN_US1 = 0x200;
inline constexpr uint32_t EF_SPARC_HAL_R1 = 0x400;
inline constexpr uint32_t EF_SPARC_SUN_US3 = 0x800;
inline constexpr uint32_t EF_SPARC_LEDATA = 0x800000;
// Object attribute tags, not e_flags bits: 4 and 8 identify attributes and are not meant to be
// combined as masks.
inline constexpr unsigned Tag_GNU_Sparc_HWCAPS = 4;
inline constexpr unsigned Tag_GNU_Sparc_HWCAPS2 = 8;

// Classes of dynamic relocations, in the order the final link sorts them.
enum : int {
  // The default class, given to relocations with no case of their own, such as R_SPARC_GLOB_DAT.
  reloc_class_normal = 0,
  reloc_class_relative = 1,
  reloc_class_copy = 2,
  reloc_class_ifunc = 3,
  reloc_class_plt = 4,
};

// Rows 0-88 by relocation number; five more rows reached only by lookup.
extern const vof_reloc_howto sparc_elf_howtos[89];
extern const vof_reloc_howto sparc_jmp_irel_howto;
extern const vof_reloc_howto sparc_irelative_howto;
extern const vof_reloc_howto sparc_vtinherit_howto;
extern const vof_reloc_howto sparc_vtentry_howto;
extern const vof_reloc_howto sparc_rev32_howto;

// Generic code to relocation number, as walked by _vof_sparc_elf_howto_for_code.
struct sparc_reloc_map {
  // The search key. The walk stops at the first match, so a second entry with the same code would
  // never be reached.
  vof_reloc_code code;
  // An R_SPARC number that may be 248 or more, so it must be resolved to a row and not used
  // directly as a table index.
  unsigned type;
};
extern const sparc_reloc_map sparc_reloc_code_map[88];

// Returns null for a code without a mapping, after reporting it and setting the error.
const vof_reloc_howto *_vof_sparc_elf_howto_for_code(vof *file, vof_reloc_code code);
// Ignores case and returns null for an unknown name without reporting anything.
const vof_reloc_howto *_vof_sparc_elf_howto_for_name(vof *file, const char *name);
const vof_reloc_howto *_vof_sparc_elf_howto_for_type(vof *file, unsigned type);
// Reports "unsupported relocation type" for the file and sets "bad value";
// always false.
bool _vof_sparc_elf_unsupported_type(vof *file, unsigned type);
// Fills in entry->howto from the type held in rel->r_info. On an unknown type the howto is left
// null and the result is false.
bool _vof_sparc_elf_set_howto(vof *file, vof_reloc_entry *entry, const elf_reloc_record *rel);
int elf32_sparc_reloc_type_class(vof_link_info *info, vof_section *rel_section,
                                 const elf_reloc_record *rela);

// This function and the four after it share one signature because they are stored in the special
// function slot of howto rows.
vof_reloc_status sparc_reloc_wdisp16_apply(vof *, vof_reloc_entry *, asymbol *, void *,
                                           vof_section *, vof *, char **);
vof_reloc_status sparc_reloc_wdisp10_apply(vof *, vof_reloc_entry *, asymbol *, void *,
                                           vof_section *, vof *, char **);
vof_reloc_status sparc_reloc_hix22_apply(vof *, vof_reloc_entry *, asymbol *, void *, vof_section *,
                                         vof *, char **);
vof_reloc_status sparc_reloc_lox10_apply(vof *, vof_reloc_entry *, asymbol *, void *, vof_section *,
                                         vof *, char **);
vof_reloc_status sparc_reloc_unsupported(vof *, vof_reloc_entry *, asymbol *, void *, vof_section *,
                                         vof *, char **);

// The object side of the SPARC vector.
bool _vof_sparc_elf_object_p(vof *file);
bool elf32_sparc_final_write(vof *file);
void sparc_final_write_processing(vof *file);
bool elf32_sparc_merge_private_data(vof *input, vof_link_info *info);
bool _vof_sparc_elf_merge_attributes(vof *input, vof_link_info *info);
bool elf32_sparc_read_psinfo(vof *file, elf_note_record *note);
bool _vof_sparc_elf_new_file_data(vof *file);
bool _vof_sparc_elf_new_section_hook(vof *file, vof_section *section);

extern const vof_elf_backend elf32_sparc_backend;

#endif  // VOF_ELF_SPARC_H
