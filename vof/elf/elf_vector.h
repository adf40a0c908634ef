// Building the ELF32 target vectors: every slot of a vector from the parts
// that differ between them.  Only the sources that define a vector include
// this, as it brings in the operation table.
#ifndef VOF_ELF_ELF_VECTOR_H
#define VOF_ELF_ELF_VECTOR_H

#include "vof/byteorder.h"
#include "vof/elf/elf_vof.h"
#include "vof/target.h"

// A source describes one target in a vof_elf32_vector_parts and passes it to
// vof_elf32_make_vector, which starts from an empty vector, copies the parts into their slots,
// picks the byte accessors from the byte order and points the other slots at shared functions.
// Operations without an implementation get a stub of the right signature from vof_elf_invalid
// instead of a null pointer. The builder is constexpr, so a vector can be a compile-time constant
// that needs no start-up code. Names, back-end records and alternates are kept as plain pointers,
// so they must live as long as the vector.
struct vof_elf32_vector_parts {
  const char *name;
  vof_endian byte_order;
  uint8_t match_rank;
  // Typed here because elf_backend() later casts the vector's pointer back to this type without a
  // check.
  const vof_elf_backend *backend;
  // Just an address is stored, so two vectors can name each other if they are declared beforehand.
  const vof_format_vector *alternate;
  bool (*start_object)(vof *);
  bool (*section_created)(vof *, vof_section *);
  bool (*merge_private_file_data)(vof *, vof_link_info *);
  const vof_reloc_howto *(*howto_by_code)(vof *, vof_reloc_code);
  const vof_reloc_howto *(*howto_by_name)(vof *, const char *);
  bool (*relax_section)(vof *, vof_section *, vof_link_info *, bool *);
  // The one member with a default. Any other pointer left out of the initializer is null, and the
  // builder copies it into the vector unchecked.
  bool (*link_add_symbols)(vof *,
                           vof_link_info *) = &_vof_invalid_operation<bool, vof *, vof_link_info *>;
};

// Takes no arguments and returns a function pointer: vof_elf_invalid<bool, vof *>() has type bool
// (*)(vof *). R and A must match the slot's signature exactly, or the assignment does not compile.
template <typename R, typename... A>
constexpr R (*vof_elf_invalid())(A...) {
  return &_vof_invalid_operation<R, A...>;
}

// Every slot of an ELF32 vector; the parts above are what differs between them.
// Slots whose operations arrive with later work (writing, archives, linking)
// fail with "invalid operation" until then.
constexpr vof_format_vector vof_elf32_make_vector(const vof_elf32_vector_parts &parts) {
  // Value-initialised, so a slot added to vof_format_vector but not set below gets no stub; it
  // stays null unless that type gives it a default.
  vof_format_vector v{};
  v.format_name = parts.name;
  v.format_family = FLAVOUR_ELF;
  v.data_byte_order = parts.byte_order;
  v.header_byte_order = parts.byte_order;
  v.file_flag_mask = 0xEC1FF;
  v.section_flag_mask = 0x3C1A13F;
  v.leading_char = 0;
  // The name field of an ar header is 16 bytes, so 15 characters leave room for the closing '/'.
  v.member_name_pad = '/';
  v.member_name_max = 15;
  v.match_rank = parts.match_rank;
  // One flag serves both data and headers, since both orders come from the same part. Every value
  // other than ENDIAN_BIG selects the little-endian accessors. For example, the bytes 12 34 read
  // as 0x1234 in big-endian order and as 0x3412 in little-endian order.
  bool big = parts.byte_order == ENDIAN_BIG;
  v.data_get64 = v.header_get64 = big ? vof_get_be64 : vof_get_le64;
  v.data_get_signed64 = v.header_get_signed64 = big ? vof_get_signed_be64 : vof_get_signed_le64;
  v.data_put64 = v.header_put64 = big ? vof_put_be64 : vof_put_le64;
  v.data_get32 = v.header_get32 = big ? vof_get_be32 : vof_get_le32;
  v.data_get_signed32 = v.header_get_signed32 = big ? vof_get_signed_be32 : vof_get_signed_le32;
  v.data_put32 = v.header_put32 = big ? vof_put_be32 : vof_put_le32;
  v.data_get16 = v.header_get16 = big ? vof_get_be16 : vof_get_le16;
  v.data_get_signed16 = v.header_get_signed16 = big ? vof_get_signed_be16 : vof_get_signed_le16;
  v.data_put16 = v.header_put16 = big ? vof_put_be16 : vof_put_le16;

  // The format tables are indexed by enumerator, so these entries do not depend on the
  // enumerators' numeric order.
  v.op_probe_format[vof_unknown] = _vof_wrong_format<const vof_format_vector *, vof *>;
  v.op_probe_format[vof_object] = vof_elf32_object_probe;
  v.op_probe_format[vof_archive] = vof_archive_probe;
  v.op_probe_format[vof_core] = vof_elf32_core_probe;
  v.op_start_format[vof_unknown] = vof_elf_invalid<bool, vof *>();
  v.op_start_format[vof_object] = parts.start_object;
  v.op_start_format[vof_archive] = _vof_start_archive;
  v.op_start_format[vof_core] = vof_elf_start_core;
  // This fill has to come before the three assignments below, which replace the stub for objects,
  // cores and archives; run after them, it would wipe them out.
  for (auto &slot : v.op_write_out) slot = vof_elf_invalid<bool, vof *>();
  v.op_write_out[vof_object] = _vof_elf_write_object_out;
  v.op_write_out[vof_core] = _vof_elf_write_core_out;
  v.op_write_out[vof_archive] = _vof_write_archive;

  // Closing goes through _vof_elf_close_output, not the similarly named _vof_elf_close_cleanup
  // that elf_vof.h also declares.
  v.op_close_cleanup = _vof_elf_close_output;
  v.op_free_cached = _vof_free_cached_info;
  v.op_section_created = parts.section_created;
  v.op_read_section = _vof_generic_get_section_contents;
  v.op_read_section_window = _vof_generic_get_section_contents_in_window;
  v.op_copy_private_file_data = vof_elf_copy_private_file_data;
  v.op_merge_private_file_data = parts.merge_private_file_data;
  v.op_init_private_section_data = _vof_elf_init_copied_section;
  v.op_copy_private_section_data = _vof_elf_copy_section_data;
  v.op_copy_private_symbol_data = _vof_elf_copy_symbol_data;
  v.op_copy_private_header_data = _vof_elf_copy_header_data;
  v.op_set_private_flags = _vof_true<bool, vof *, uint32_t>;
  v.op_print_private_data = _vof_elf_print_private_data;
  v.op_core_command = vof_elf32_core_command;
  v.op_core_signal = vof_elf32_core_signal;
  v.op_core_matches_exec = vof_elf32_core_matches_executable;
  v.op_core_pid = vof_elf32_core_pid;

  v.op_read_armap = vof_read_armap;
  v.op_read_long_names = _vof_read_long_names;
  // Long names and the archive symbol index both use the System V form, in keeping with the '/'
  // padding above.
  v.op_build_long_names = _vof_build_long_names_sysv;
  v.op_fit_member_name = vof_dont_truncate_arname;
  v.op_write_armap = _vof_write_sysv_armap;
  v.op_read_member_header = _vof_read_member_header;
  v.op_write_member_header = _vof_write_member_header;
  v.op_next_member = _vof_next_member_generic;
  v.op_member_at_index = _vof_member_at_index;
  v.op_stat_member = _vof_stat_member;
  v.op_update_armap_time = _vof_true<bool, vof *>;

  v.op_symtab_size = _vof_elf_symtab_size;
  v.op_read_symtab = _vof_elf_read_symtab;
  v.op_new_symbol = _vof_elf_new_symbol;
  v.op_print_symbol = _vof_elf_print_symbol;
  v.op_symbol_info = _vof_elf_symbol_info;
  v.op_symbol_version_string = _vof_elf_symbol_version_string;
  v.op_is_local_label_name = _vof_elf_local_label_test;
  v.op_is_special_symbol = _vof_zero<bool, vof *, asymbol *>;
  v.op_line_number = _vof_elf_get_lineno;
  v.op_nearest_line = _vof_elf_nearest_line;
  v.op_find_line = _vof_elf_line_of_symbol;
  v.op_inliner_info = _vof_elf_inliner_info;
  v.op_new_debug_symbol = vof_elf_invalid<asymbol *, vof *, void *, unsigned long>();
  v.op_read_compact_symbols = _vof_generic_read_compact_symbols;
  v.op_compact_to_symbol = _vof_generic_compact_symbol_to_symbol;

  v.op_reloc_vector_size = _vof_elf_reloc_vector_size;
  v.op_read_relocs = _vof_elf_read_relocs;
  v.op_assign_relocs = _vof_generic_assign_relocs;
  // ELF relocation numbers are defined separately for each machine, so the lookups come from the
  // parts while the table readers are shared.
  v.op_howto_by_code = parts.howto_by_code;
  v.op_howto_by_name = parts.howto_by_name;
  v.op_set_arch_mach = _vof_elf_choose_arch_mach;
  v.op_write_section = _vof_elf_set_section_contents;

  v.op_headers_size = _vof_elf_sizeof_headers;
  v.op_relocated_contents = vof_generic_relocated_contents;
  v.op_relax_section = parts.relax_section;
  v.op_new_link_hash_table = vof_elf_invalid<vof_link_hash_table *, vof *>();
  v.op_link_add_symbols = parts.link_add_symbols;
  // A void slot has no result through which its caller could see that the operation failed.
  v.op_link_just_symbols = vof_elf_invalid<void, vof_section *, vof_link_info *>();
  v.op_copy_link_symbol_type =
      vof_elf_invalid<void, vof *, vof_link_hash_entry *, vof_link_hash_entry *>();
  v.op_final_link = vof_elf_invalid<bool, vof *, vof_link_info *>();
  v.op_link_split_section = vof_elf_invalid<bool, vof *, vof_section *>();
  v.op_link_check_relocs = vof_elf_invalid<bool, vof *, vof_link_info *>();
  v.op_gc_sections = vof_elf_invalid<bool, vof *, vof_link_info *>();
  v.op_section_flags_lookup =
      vof_elf_invalid<bool, vof_link_info *, vof_flag_info *, vof_section *>();
  v.op_merge_sections = vof_elf_invalid<bool, vof *, vof_link_info *>();
  v.op_is_group_section = vof_elf_is_group_section;
  v.op_group_name = vof_elf_group_name;
  v.op_discard_group = vof_elf_invalid<bool, vof *, vof_section *>();
  v.op_section_already_linked = vof_elf_invalid<bool, vof *, vof_section *, vof_link_info *>();
  v.op_define_common = vof_elf_invalid<bool, vof *, vof_link_info *, vof_link_hash_entry *>();
  v.op_hide_link_symbol = vof_elf_invalid<void, vof *, vof_link_info *, vof_link_hash_entry *>();
  v.op_define_start_stop =
      vof_elf_invalid<vof_link_hash_entry *, vof_link_info *, const char *, vof_section *>();

  v.op_dynamic_symtab_size = _vof_elf_dynamic_symtab_size;
  v.op_read_dynamic_symtab = _vof_elf_read_dynamic_symtab;
  v.op_synthetic_symtab = _vof_elf_synthetic_symbols;
  v.op_dynamic_reloc_size = _vof_elf_dynamic_reloc_size;
  v.op_read_dynamic_relocs = _vof_elf_read_dynamic_relocs;
  v.alternate_vector = parts.alternate;
  // elf_backend() reads this back for each file. Without a record the core does not use the ELF
  // hooks, and the file class query answers 0.
  v.backend = parts.backend;
  return v;
}

#endif  // VOF_ELF_ELF_VECTOR_H
