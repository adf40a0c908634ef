// Operations that go straight to the file's target vector: symbol and
// relocation reading, private data, and the link steps.
#pragma once

#include <cstdio>

#include "vof/arch.h"
#include "vof/file.h"
#include "vof/link.h"
#include "vof/reloc.h"
#include "vof/target.h"
#include "vof/types.h"

// Forwards calls to the function slots of a target vector, so that callers need not know a file's
// format. The choice of vector is what matters: reading goes by the file at hand, copying private
// data by the output, and link steps by either the input or the output file. Arguments and results
// pass through unchecked, so the file, its vector and the slot must all be set before a call. The
// last four functions take another route, through the architecture or through other library
// functions.
inline asymbol *vof_make_empty_symbol(vof *file) { return file->vector->op_new_symbol(file); }
[[nodiscard]] inline int64_t vof_symtab_size(vof *file) {
  return file->vector->op_symtab_size(file);
}
[[nodiscard]] inline int64_t vof_read_symtab(vof *file, asymbol **array) {
  return file->vector->op_read_symtab(file, array);
}
[[nodiscard]] inline int64_t vof_dynamic_symtab_size(vof *file) {
  return file->vector->op_dynamic_symtab_size(file);
}
[[nodiscard]] inline int64_t vof_read_dynamic_symtab(vof *file, asymbol **array) {
  return file->vector->op_read_dynamic_symtab(file, array);
}
// Takes the ordinary and the dynamic symbols as two arrays, each with its own count. Swapping the
// pairs still compiles, as their types are the same.
[[nodiscard]] inline int64_t vof_synthetic_symtab(vof *file, int64_t count, asymbol **symbols,
                                                  int64_t dynamic_count, asymbol **dynamic_symbols,
                                                  asymbol **out) {
  return file->vector->op_synthetic_symtab(file, count, symbols, dynamic_count, dynamic_symbols,
                                           out);
}
[[nodiscard]] inline int64_t vof_dynamic_reloc_size(vof *file) {
  return file->vector->op_dynamic_reloc_size(file);
}
[[nodiscard]] inline int64_t vof_read_dynamic_relocs(vof *file, vof_reloc_entry **array,
                                                     asymbol **symbols) {
  return file->vector->op_read_dynamic_relocs(file, array, symbols);
}
// Returns nothing, so a caller gets no sign of failure from the call itself.
inline void vof_assign_relocs(vof *file, vof_section *section, vof_reloc_entry **relocs,
                              unsigned count) {
  file->vector->op_assign_relocs(file, section, relocs, count);
}
[[nodiscard]] inline bool vof_set_arch_mach(vof *file, vof_architecture arch, unsigned long mach) {
  return file->vector->op_set_arch_mach(file, arch, mach);
}
inline void vof_print_symbol(vof *file, FILE *stream, asymbol *symbol, vof_print_symbol_type how) {
  file->vector->op_print_symbol(file, stream, symbol, how);
}
inline void vof_symbol_info_of(vof *file, asymbol *symbol, vof_symbol_info *info) {
  file->vector->op_symbol_info(file, symbol, info);
}
inline bool vof_name_is_local_label(vof *file, const char *name) {
  return file->vector->op_is_local_label_name(file, name);
}
// The answers come back through the four pointers, which are handed on as they are. Nothing here
// gives them a value first, so look at them only after a true result, or set them beforehand.
[[nodiscard]] inline bool vof_nearest_line(vof *file, asymbol **symbols, vof_section *section,
                                           vof_vma offset, const char **file_name,
                                           const char **function_name, unsigned *line,
                                           unsigned *discriminator) {
  return file->vector->op_nearest_line(file, symbols, section, offset, file_name, function_name,
                                       line, discriminator);
}
// Starts from a symbol, where vof_nearest_line starts from a section and an offset.
[[nodiscard]] inline bool vof_find_line(vof *file, asymbol **symbols, asymbol *symbol,
                                        const char **file_name, unsigned *line) {
  return file->vector->op_find_line(file, symbols, symbol, file_name, line);
}
// Passes no section, offset or symbol, so the answer can only rest on what the vector already
// keeps for this file, such as the state of an earlier line lookup.
[[nodiscard]] inline bool vof_inliner_info(vof *file, const char **file_name,
                                           const char **function_name, unsigned *line) {
  return file->vector->op_inliner_info(file, file_name, function_name, line);
}
// The output's vector does the work although the input comes first in the call. The input may be
// of another format, so a slot must not take its private data for its own kind without checking.
[[nodiscard]] inline bool vof_copy_private_file_data(vof *input, vof *output) {
  return output->vector->op_copy_private_file_data(input, output);
}
[[nodiscard]] inline bool vof_copy_private_header_data(vof *input, vof *output) {
  return output->vector->op_copy_private_header_data(input, output);
}
// Each section travels with its file, and the output's vector is used again, as for the file and
// header data.
[[nodiscard]] inline bool vof_copy_section_private_data(vof *input, vof_section *input_section,
                                                        vof *output, vof_section *output_section) {
  return output->vector->op_copy_private_section_data(input, input_section, output, output_section);
}
[[nodiscard]] inline bool vof_copy_private_symbol_data(vof *input, asymbol *input_symbol,
                                                       vof *output, asymbol *output_symbol) {
  return output->vector->op_copy_private_symbol_data(input, input_symbol, output, output_symbol);
}
// There is no output argument: the vector is found through info->output_file, which must be set
// before inputs are merged.
[[nodiscard]] inline bool vof_merge_file_private_data(vof *input, vof_link_info *info) {
  return info->output_file->vector->op_merge_private_file_data(input, info);
}
[[nodiscard]] inline bool vof_set_private_flags(vof *file, uint32_t flags) {
  return file->vector->op_set_private_flags(file, flags);
}
[[nodiscard]] inline bool vof_print_private_data(vof *file, FILE *stream) {
  return file->vector->op_print_private_data(file, stream);
}
[[nodiscard]] inline int vof_sizeof_headers(vof *file, vof_link_info *info) {
  return file->vector->op_headers_size(file, info);
}
// The result and the again flag are two separate answers. The flag is not cleared here, so a
// caller looping on it should reset it before each pass.
[[nodiscard]] inline bool vof_relax_one_section(vof *file, vof_section *section,
                                                vof_link_info *info, bool *again) {
  return file->vector->op_relax_section(file, section, info, again);
}
// The table comes from the output's vector, the same one that later runs vof_run_final_link on
// that output.
inline vof_link_hash_table *vof_create_link_hash_table(vof *output) {
  return output->vector->op_new_link_hash_table(output);
}
// Goes by the vector of the file given, not the output's, so inputs of different formats in one
// link each use their own reader.
[[nodiscard]] inline bool vof_add_symbols_to_link(vof *file, vof_link_info *info) {
  return file->vector->op_link_add_symbols(file, info);
}
// Uses the output's vector, so one format governs this step whatever the inputs were.
[[nodiscard]] inline bool vof_run_final_link(vof *output, vof_link_info *info) {
  return output->vector->op_final_link(output, info);
}
[[nodiscard]] inline bool vof_gc_sections(vof *output, vof_link_info *info) {
  return output->vector->op_gc_sections(output, info);
}
[[nodiscard]] inline bool vof_merge_sections(vof *output, vof_link_info *info) {
  return output->vector->op_merge_sections(output, info);
}
// Chosen by the file given, as in vof_add_symbols_to_link, while the collecting and merging of
// sections above go by the output.
[[nodiscard]] inline bool vof_link_check_relocs(vof *file, vof_link_info *info) {
  return file->vector->op_link_check_relocs(file, info);
}
inline bool vof_is_group_section(vof *file, const vof_section *section) {
  return file->vector->op_is_group_section(file, section);
}
inline const char *vof_group_name(vof *file, const vof_section *section) {
  return file->vector->op_group_name(file, section);
}
[[nodiscard]] inline bool vof_discard_group(vof *file, vof_section *section) {
  return file->vector->op_discard_group(file, section);
}
[[nodiscard]] inline bool vof_section_already_linked(vof *file, vof_section *section,
                                                     vof_link_info *info) {
  return file->vector->op_section_already_linked(file, section, info);
}
[[nodiscard]] inline bool vof_define_common(vof *output, vof_link_info *info,
                                            vof_link_hash_entry *entry) {
  return output->vector->op_define_common(output, info, entry);
}
// Has no file argument and takes the vector from info->output_file, so that field must be set here
// too.
inline vof_link_hash_entry *vof_define_start_stop(vof_link_info *info, const char *name,
                                                  vof_section *section) {
  return info->output_file->vector->op_define_start_stop(info, name, section);
}
// The destination comes before the source, the reverse of the private-data copies above, where the
// input comes first. Both entries have the same type, so a swap would compile.
inline void vof_copy_link_symbol_type(vof *output, vof_link_hash_entry *destination,
                                      vof_link_hash_entry *source) {
  output->vector->op_copy_link_symbol_type(output, destination, source);
}
inline void vof_hide_link_symbol(vof *output, vof_link_info *info, vof_link_hash_entry *entry) {
  output->vector->op_hide_link_symbol(output, info, entry);
}
// The archive's vector finds the member, and the index goes on without a range check here.
inline vof *vof_get_elt_at_index(vof *archive, unsigned long index) {
  return archive->vector->op_member_at_index(archive, index);
}
// Reads the architecture record instead of a vector slot, so file->architecture must not be null.
// The answer depends on both the architecture and the machine number.
inline unsigned vof_octets_per_byte(const vof *file) {
  return vof_octets_per_byte_for_arch(file->architecture->arch, file->architecture->mach);
}
// A second name for vof_set_arch_mach with the same arguments and result; a change to that
// function reaches callers of both.
[[nodiscard]] inline bool vof_assign_arch_mach(vof *file, vof_architecture arch,
                                               unsigned long mach) {
  return vof_set_arch_mach(file, arch, mach);
}
// Calls a library function rather than a slot directly, so work added there applies to callers of
// this name as well.
[[nodiscard]] inline int64_t vof_read_relocs(vof *file, vof_section *section,
                                             vof_reloc_entry **array, asymbol **symbols) {
  return vof_read_section_relocs(file, section, array, symbols);
}
// The output is passed first, while the section to relocate is reached through link_order. The
// data and symbols pointers go on untouched, so the rules for null and for ownership are those of
// the function called.
inline uint8_t *vof_relocated_section_contents(vof *output, vof_link_info *info,
                                               vof_link_order *link_order, uint8_t *data,
                                               bool relocatable, asymbol **symbols) {
  return vof_get_relocated_section_contents(output, info, link_order, data, relocatable, symbols);
}
