// The slots of an ELF vector that links: symbol side and final link.  Only
// the sources that define a linking vector include this.
#ifndef VOF_ELF_LINK_LINK_VECTOR_H
#define VOF_ELF_LINK_LINK_VECTOR_H

#include "vof/elf/elf_vector.h"
#include "vof/elf/link/elf_link.h"
#include "vof/elf/link/final_link.h"
#include "vof/target.h"

constexpr vof_format_vector vof_elf_with_link_slots(vof_format_vector v) {
  v.op_new_link_hash_table = vof_elf_link_hash_table_create;
  v.op_link_add_symbols = vof_elf_add_input_symbols;
  v.op_link_just_symbols = _vof_generic_link_just_symbols;
  v.op_copy_link_symbol_type = _vof_elf_copy_link_symbol_type;
  v.op_gc_sections = _vof_elf_collect_garbage;
  v.op_section_flags_lookup = _vof_elf_match_section_flag_list;
  v.op_merge_sections = _vof_elf_merge_sections;
  v.op_section_already_linked = _vof_elf_link_once_test;
  v.op_define_common = vof_generic_define_common;
  v.op_hide_link_symbol = _vof_elf_make_symbol_local;
  v.op_define_start_stop = vof_elf_define_bound_symbol;
  return v;
}

// The final-link slot of an ELF vector that links.
constexpr vof_format_vector vof_elf_with_final_link(vof_format_vector v) {
  v.op_final_link = vof_elf_final_link;
  return v;
}

#endif  // VOF_ELF_LINK_LINK_VECTOR_H
