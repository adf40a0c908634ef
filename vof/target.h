// Target vectors: the table of operations behind every format and byte
// order.  The compiled-in vectors and their lookup are in vof/target_list.h.
#pragma once

#include <cstdio>

#include "vof/arch.h"
#include "vof/format_facts.h"
#include "vof/reloc.h"
#include "vof/symbol.h"
#include "vof/target_list.h"
#include "vof/types.h"

using vof_get_fn = vof_vma (*)(const void *);
using vof_get_signed_fn = vof_signed_vma (*)(const void *);
using vof_put_fn = void (*)(vof_vma, void *);

struct vof_format_vector {
  const char *format_name;
  vof_flavour format_family;
  vof_endian data_byte_order;
  vof_endian header_byte_order;
  uint32_t file_flag_mask;
  uint32_t section_flag_mask;
  char leading_char;
  char member_name_pad;
  uint8_t member_name_max;
  uint8_t match_rank;

  vof_get_fn data_get64;
  vof_get_signed_fn data_get_signed64;
  vof_put_fn data_put64;
  vof_get_fn data_get32;
  vof_get_signed_fn data_get_signed32;
  vof_put_fn data_put32;
  vof_get_fn data_get16;
  vof_get_signed_fn data_get_signed16;
  vof_put_fn data_put16;
  vof_get_fn header_get64;
  vof_get_signed_fn header_get_signed64;
  vof_put_fn header_put64;
  vof_get_fn header_get32;
  vof_get_signed_fn header_get_signed32;
  vof_put_fn header_put32;
  vof_get_fn header_get16;
  vof_get_signed_fn header_get_signed16;
  vof_put_fn header_put16;

  // Indexed by vof_format.
  const vof_format_vector *(*op_probe_format[4])(vof *);
  bool (*op_start_format[4])(vof *);
  bool (*op_write_out[4])(vof *);

  bool (*op_close_cleanup)(vof *);
  bool (*op_free_cached)(vof *);
  bool (*op_section_created)(vof *, vof_section *);
  bool (*op_read_section)(vof *, vof_section *, void *buffer, file_ptr offset, vof_size_type count);
  bool (*op_read_section_window)(vof *, vof_section *, vof_window *, file_ptr offset,
                                 vof_size_type count);

  bool (*op_copy_private_file_data)(vof *input, vof *output);
  bool (*op_merge_private_file_data)(vof *input, vof_link_info *info);
  bool (*op_init_private_section_data)(vof *input, vof_section *input_section, vof *output,
                                       vof_section *output_section, vof_link_info *info);
  bool (*op_copy_private_section_data)(vof *input, vof_section *input_section, vof *output,
                                       vof_section *output_section);
  bool (*op_copy_private_symbol_data)(vof *input, asymbol *input_symbol, vof *output,
                                      asymbol *output_symbol);
  bool (*op_copy_private_header_data)(vof *input, vof *output);
  bool (*op_set_private_flags)(vof *, uint32_t flags);
  bool (*op_print_private_data)(vof *, FILE *stream);

  char *(*op_core_command)(vof *core);
  int (*op_core_signal)(vof *core);
  bool (*op_core_matches_exec)(vof *core, vof *exec);
  int (*op_core_pid)(vof *core);

  // Archives.
  bool (*op_read_armap)(vof *);
  bool (*op_read_long_names)(vof *);
  bool (*op_build_long_names)(vof *archive, char **table, vof_size_type *length, const char **name);
  void (*op_fit_member_name)(vof *archive, const char *path, char *header);
  bool (*op_write_armap)(vof *archive, unsigned long_names_size, vof_map_symbol *map,
                         unsigned count, int string_offset);
  vof_member_data *(*op_read_member_header)(vof *);
  bool (*op_write_member_header)(vof *archive, vof *member);
  vof *(*op_next_member)(vof *archive, vof *last);
  vof *(*op_member_at_index)(vof *archive, unsigned long index);
  int (*op_stat_member)(vof *member, struct stat *status);
  bool (*op_update_armap_time)(vof *archive);

  // Symbols and line numbers.
  int64_t (*op_symtab_size)(vof *);
  int64_t (*op_read_symtab)(vof *, asymbol **array);
  asymbol *(*op_new_symbol)(vof *);
  void (*op_print_symbol)(vof *, FILE *stream, asymbol *symbol, vof_print_symbol_type how);
  void (*op_symbol_info)(vof *, asymbol *symbol, vof_symbol_info *info);
  const char *(*op_symbol_version_string)(vof *, asymbol *symbol, bool *hidden);
  bool (*op_is_local_label_name)(vof *, const char *name);
  bool (*op_is_special_symbol)(vof *, asymbol *symbol);
  vof_line_number *(*op_line_number)(vof *, asymbol *symbol);
  bool (*op_nearest_line)(vof *, asymbol **symbols, vof_section *section, vof_vma offset,
                          const char **file_name, const char **function_name, unsigned *line,
                          unsigned *discriminator);
  bool (*op_find_line)(vof *, asymbol **symbols, asymbol *symbol, const char **file_name,
                       unsigned *line);
  bool (*op_inliner_info)(vof *, const char **file_name, const char **function_name,
                          unsigned *line);
  asymbol *(*op_new_debug_symbol)(vof *, void *data, unsigned long size);
  int64_t (*op_read_compact_symbols)(vof *, bool dynamic, void **data, unsigned *entry_size);
  asymbol *(*op_compact_to_symbol)(vof *, bool dynamic, const void *data, const void *entry,
                                   asymbol *storage);

  // Relocations.
  int64_t (*op_reloc_vector_size)(vof *, vof_section *section);
  int64_t (*op_read_relocs)(vof *, vof_section *section, vof_reloc_entry **array,
                            asymbol **symbols);
  void (*op_assign_relocs)(vof *, vof_section *section, vof_reloc_entry **relocs, unsigned count);
  const vof_reloc_howto *(*op_howto_by_code)(vof *, vof_reloc_code code);
  const vof_reloc_howto *(*op_howto_by_name)(vof *, const char *name);

  // Writing.
  bool (*op_set_arch_mach)(vof *, vof_architecture arch, unsigned long mach);
  bool (*op_write_section)(vof *, vof_section *section, const void *buffer, file_ptr offset,
                           vof_size_type count);

  // Linking.
  int (*op_headers_size)(vof *, vof_link_info *info);
  uint8_t *(*op_relocated_contents)(vof *output, vof_link_info *info, vof_link_order *link_order,
                                    uint8_t *data, bool relocatable, asymbol **symbols);
  bool (*op_relax_section)(vof *, vof_section *section, vof_link_info *info, bool *again);
  vof_link_hash_table *(*op_new_link_hash_table)(vof *output);
  bool (*op_link_add_symbols)(vof *, vof_link_info *info);
  void (*op_link_just_symbols)(vof_section *section, vof_link_info *info);
  void (*op_copy_link_symbol_type)(vof *output, vof_link_hash_entry *destination,
                                   vof_link_hash_entry *source);
  bool (*op_final_link)(vof *output, vof_link_info *info);
  bool (*op_link_split_section)(vof *, vof_section *section);
  bool (*op_link_check_relocs)(vof *, vof_link_info *info);
  bool (*op_gc_sections)(vof *output, vof_link_info *info);
  bool (*op_section_flags_lookup)(vof_link_info *info, vof_flag_info *flags, vof_section *section);
  bool (*op_merge_sections)(vof *output, vof_link_info *info);
  bool (*op_is_group_section)(vof *, const vof_section *section);
  const char *(*op_group_name)(vof *, const vof_section *section);
  bool (*op_discard_group)(vof *, vof_section *section);
  bool (*op_section_already_linked)(vof *, vof_section *section, vof_link_info *info);
  bool (*op_define_common)(vof *output, vof_link_info *info, vof_link_hash_entry *entry);
  void (*op_hide_link_symbol)(vof *output, vof_link_info *info, vof_link_hash_entry *entry);
  vof_link_hash_entry *(*op_define_start_stop)(vof_link_info *info, const char *name,
                                               vof_section *section);

  // Dynamic symbols and relocations.
  int64_t (*op_dynamic_symtab_size)(vof *);
  int64_t (*op_read_dynamic_symtab)(vof *, asymbol **array);
  int64_t (*op_synthetic_symtab)(vof *, int64_t symbol_count, asymbol **symbols,
                                 int64_t dynamic_count, asymbol **dynamic_symbols, asymbol **out);
  int64_t (*op_dynamic_reloc_size)(vof *);
  int64_t (*op_read_dynamic_relocs)(vof *, vof_reloc_entry **array, asymbol **symbols);

  const vof_format_vector *alternate_vector;
  const void *backend;
};
