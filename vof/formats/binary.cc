// The raw binary format: any file read as one ".data" block with start, end
// and size symbols; on output a memory image of the loadable sections placed
// by their load addresses.  Recognises a file only when named by the caller.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "vof/arch.h"
#include "vof/archive/libarchive.h"
#include "vof/byteorder.h"
#include "vof/core/libvof.h"
#include "vof/link/liblink.h"
#include "vof/target.h"

namespace {

constexpr uint32_t data_flags = HAS_CONTENTS | ALLOC | LOAD | DATA;

const vof_format_vector *binary_probe(vof *file) {
  if (file->vector_defaulted) {
    vof_set_error(vof_error_wrong_format);
    return nullptr;
  }
  file->symbol_count = 3;
  struct stat st;
  if (vof_stat(file, &st) != 0) {
    vof_set_error(vof_error_system_call);
    return nullptr;
  }
  vof_section *section = vof_new_section_with_flags(file, ".data", data_flags);
  if (!section) return nullptr;
  section->vma = 0;
  section->lma = 0;
  section->size = static_cast<vof_size_type>(st.st_size);
  section->file_offset = 0;
  file->format_data = section;
  return &binary_vec;
}

bool binary_start(vof *) { return true; }

bool binary_read_section(vof *file, vof_section *section, void *buffer, file_ptr offset,
                         vof_size_type count) {
  if (vof_set_file_position(file, section->file_offset + offset, SEEK_SET) != 0) return false;
  return vof_read_bytes(buffer, static_cast<int64_t>(count), file) == static_cast<int64_t>(count);
}

int64_t binary_symtab_size(vof *) { return 4 * sizeof(asymbol *); }

// "_binary_<file name>_<suffix>" with every non-alphanumeric byte made '_'.
const char *symbol_name(vof *file, const char *suffix) {
  std::string name =
      std::string("_binary_") + (file->file_name ? file->file_name : "") + "_" + suffix;
  char *copy = static_cast<char *>(vof_arena_alloc(file, name.size() + 1));
  if (!copy) return "";
  for (size_t i = 0; i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    copy[i] = isalnum(c) ? static_cast<char>(c) : '_';
  }
  copy[name.size()] = '\0';
  return copy;
}

int64_t binary_read_symtab(vof *file, asymbol **array) {
  auto *section = static_cast<vof_section *>(file->format_data);
  auto *symbols = static_cast<asymbol *>(vof_arena_zalloc_array(file, 3, sizeof(asymbol)));
  if (!symbols || !section) return -1;
  const char *suffixes[3] = {"start", "end", "size"};
  for (int i = 0; i < 3; ++i) {
    symbols[i].owner = file;
    symbols[i].name = symbol_name(file, suffixes[i]);
    symbols[i].flags = SYM_GLOBAL;
    symbols[i].value = i == 0 ? 0 : section->size;
    symbols[i].section = i == 2 ? vof_abs_section_ptr : section;
    array[i] = &symbols[i];
  }
  array[3] = nullptr;
  return 3;
}

void binary_symbol_info(vof *, asymbol *symbol, vof_symbol_info *info) {
  vof_fill_symbol_info(symbol, info);
}

bool wanted_in_image(const vof_section *s) {
  return (s->flags & HAS_CONTENTS) && (s->flags & ALLOC) && !(s->flags & NEVER_LOAD) &&
         s->size != 0;
}

bool binary_write_section(vof *file, vof_section *section, const void *data, file_ptr offset,
                          vof_size_type count) {
  if (count == 0) return true;
  if (!file->output_started) {
    bool found = false;
    vof_vma base = 0;
    for (vof_section *s = file->first_section; s; s = s->next) {
      if (!wanted_in_image(s) || !(s->flags & LOAD)) continue;
      if (!found || s->lma < base) base = s->lma;
      found = true;
    }
    for (vof_section *s = file->first_section; s; s = s->next) {
      s->file_offset =
          static_cast<file_ptr>((s->lma - base) * vof_section_octets_per_byte(file, s));
      if (wanted_in_image(s) && s->file_offset < 0)
        _vof_report_error("warning: writing section `%pA' at huge (ie negative) file offset", s);
    }
    file->output_started = 1;
  }
  if ((!(section->flags & LOAD) && !(section->flags & ALLOC)) || (section->flags & NEVER_LOAD))
    return true;
  return _vof_generic_set_section_contents(file, section, data, offset, count);
}

int binary_headers_size(vof *, vof_link_info *) { return 0; }

bool no_long_names(vof *, char **table, vof_size_type *length, const char **) {
  *table = nullptr;
  *length = 0;
  return true;
}

bool no_armap(vof *, unsigned, vof_map_symbol *, unsigned, int) { return true; }

}  // namespace

const vof_format_vector binary_vec = {
    .format_name = "binary",
    .format_family = FLAVOUR_UNKNOWN,
    .data_byte_order = ENDIAN_UNKNOWN,
    .header_byte_order = ENDIAN_UNKNOWN,
    .file_flag_mask = EXEC_P,
    .section_flag_mask = 0x17B,
    .leading_char = 0,
    .member_name_pad = ' ',
    .member_name_max = 16,
    .match_rank = 255,
    .data_get64 = vof_get_be64,
    .data_get_signed64 = vof_get_signed_be64,
    .data_put64 = vof_put_be64,
    .data_get32 = vof_get_be32,
    .data_get_signed32 = vof_get_signed_be32,
    .data_put32 = vof_put_be32,
    .data_get16 = vof_get_be16,
    .data_get_signed16 = vof_get_signed_be16,
    .data_put16 = vof_put_be16,
    .header_get64 = vof_get_be64,
    .header_get_signed64 = vof_get_signed_be64,
    .header_put64 = vof_put_be64,
    .header_get32 = vof_get_be32,
    .header_get_signed32 = vof_get_signed_be32,
    .header_put32 = vof_put_be32,
    .header_get16 = vof_get_be16,
    .header_get_signed16 = vof_get_signed_be16,
    .header_put16 = vof_put_be16,
    .op_probe_format = {_vof_wrong_format, binary_probe, _vof_wrong_format, _vof_wrong_format},
    .op_start_format = {_vof_invalid_operation, binary_start, _vof_invalid_operation,
                        _vof_invalid_operation},
    .op_write_out = {_vof_invalid_operation, _vof_true, _vof_invalid_operation,
                     _vof_invalid_operation},
    // Frees the link hash table when the file was a link's output.
    .op_close_cleanup = _vof_archive_close_cleanup,
    .op_free_cached = _vof_true,
    .op_section_created = _vof_generic_section_created,
    .op_read_section = binary_read_section,
    .op_read_section_window = _vof_generic_get_section_contents_in_window,
    .op_copy_private_file_data = _vof_true,
    .op_merge_private_file_data = _vof_true,
    .op_init_private_section_data = _vof_true,
    .op_copy_private_section_data = _vof_true,
    .op_copy_private_symbol_data = _vof_true,
    .op_copy_private_header_data = _vof_true,
    .op_set_private_flags = _vof_true,
    .op_print_private_data = _vof_true,
    .op_core_command = _vof_invalid_operation,
    .op_core_signal = _vof_invalid_operation,
    .op_core_matches_exec = _vof_invalid_operation,
    .op_core_pid = _vof_invalid_operation,
    .op_read_armap = _vof_invalid_operation,
    .op_read_long_names = _vof_invalid_operation,
    .op_build_long_names = no_long_names,
    .op_fit_member_name = _vof_nothing,
    .op_write_armap = no_armap,
    .op_read_member_header = _vof_invalid_operation,
    .op_write_member_header = _vof_invalid_operation,
    .op_next_member = _vof_invalid_operation,
    .op_member_at_index = _vof_invalid_operation,
    .op_stat_member = _vof_invalid_operation_minus_one,
    .op_update_armap_time = _vof_invalid_operation,
    .op_symtab_size = binary_symtab_size,
    .op_read_symtab = binary_read_symtab,
    .op_new_symbol = _vof_generic_new_symbol,
    .op_print_symbol = _vof_no_symbols_print,
    .op_symbol_info = binary_symbol_info,
    .op_symbol_version_string = _vof_no_symbols_version_string,
    .op_is_local_label_name = _vof_generic_is_local_label_name,
    .op_is_special_symbol = _vof_zero,
    .op_line_number = _vof_no_symbols_line_number,
    .op_nearest_line = _vof_no_symbols_nearest_line,
    .op_find_line = _vof_no_symbols_find_line,
    .op_inliner_info = _vof_no_symbols_inliner_info,
    .op_new_debug_symbol = _vof_no_symbols_debug_symbol,
    .op_read_compact_symbols = _vof_generic_read_compact_symbols,
    .op_compact_to_symbol = _vof_generic_compact_symbol_to_symbol,
    .op_reloc_vector_size = _vof_no_relocs_size,
    .op_read_relocs = _vof_no_relocs_read,
    .op_assign_relocs = _vof_nothing,
    .op_howto_by_code = _vof_no_howto_by_code,
    .op_howto_by_name = _vof_no_howto_by_name,
    .op_set_arch_mach = vof_default_set_arch_and_mach,
    .op_write_section = binary_write_section,
    .op_headers_size = binary_headers_size,
    .op_relocated_contents = vof_generic_relocated_contents,
    .op_relax_section = _vof_generic_relax_section,
    .op_new_link_hash_table = vof_generic_link_hash_table_create,
    .op_link_add_symbols = _vof_generic_link_add_symbols,
    .op_link_just_symbols = _vof_generic_link_just_symbols,
    .op_copy_link_symbol_type = _vof_nothing,
    .op_final_link = _vof_generic_final_link,
    .op_link_split_section = _vof_zero,
    .op_link_check_relocs = _vof_true,
    .op_gc_sections = _vof_generic_gc_sections,
    .op_section_flags_lookup = _vof_generic_lookup_section_flags,
    .op_merge_sections = _vof_generic_merge_sections,
    .op_is_group_section = _vof_generic_is_group_section,
    .op_group_name = _vof_generic_group_name,
    .op_discard_group = _vof_generic_discard_group,
    .op_section_already_linked = _vof_generic_section_already_linked,
    .op_define_common = vof_generic_define_common,
    .op_hide_link_symbol = _vof_nothing,
    .op_define_start_stop = vof_generic_define_start_stop,
    .op_dynamic_symtab_size = _vof_invalid_operation_minus_one,
    .op_read_dynamic_symtab = _vof_no_symbols_read,
    .op_synthetic_symtab = _vof_no_symbols_synthetic,
    .op_dynamic_reloc_size = _vof_invalid_operation_minus_one,
    .op_read_dynamic_relocs = _vof_no_dynamic_relocs,
    .alternate_vector = nullptr,
    .backend = nullptr,
};
