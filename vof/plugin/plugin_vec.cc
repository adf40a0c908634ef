// The "plugin" target vector: recognition through a plug-in's claim, the
// reported symbols presented as ordinary ones in two fixed "plug" sections,
// and the ELF archive slots so that archives of such objects read and write.
#include <cstdio>

#include "vof/archive/libarchive.h"
#include "vof/byteorder.h"
#include "vof/link/liblink.h"
#include "vof/plugin/libplugin.h"
#include "vof/target.h"

namespace {

// Section symbols of the fixed sections, as the standard sections have.
extern asymbol plug_symbols[2];

constexpr vof_section make_plug_section(int id, uint32_t flags, vof_section *self,
                                        asymbol *symbol) {
  vof_section s{};
  s.name = "plug";
  s.id = id;
  s.flags = flags;
  s.output_section = self;
  s.symbol = symbol;
  s.symbol_slot = &self->symbol;
  return s;
}

}  // namespace

// Ids below the first ordinary section id are the fixed sections'.
constinit vof_section _vof_plugin_code_section = make_plug_section(
    8, ALLOC | LOAD | CODE | HAS_CONTENTS, &_vof_plugin_code_section, &plug_symbols[0]);
constinit vof_section _vof_plugin_common_section =
    make_plug_section(9, IS_COMMON, &_vof_plugin_common_section, &plug_symbols[1]);

namespace {

constinit asymbol plug_symbols[2] = {
    {nullptr, "plug", 0, SYM_SECTION, &_vof_plugin_code_section, {}},
    {nullptr, "plug", 0, SYM_SECTION, &_vof_plugin_common_section, {}},
};

const vof_format_vector *plugin_object_probe(vof *file) {
  if (!_vof_plugin_recognises(file)) {
    vof_set_error(vof_error_wrong_format);
    return nullptr;
  }
  return &plugin_vec;
}

const vof_plugin_data *plugin_data(const vof *file) {
  return static_cast<const vof_plugin_data *>(file->format_data);
}

int64_t plugin_symtab_size(vof *file) {
  const vof_plugin_data *data = plugin_data(file);
  int64_t count = data ? data->symbol_count : 0;
  if (count < 0) {
    VOF_FAIL();
    vof_set_error(vof_error_bad_value);
    return -1;
  }
  return (count + 1) * static_cast<int64_t>(sizeof(asymbol *));
}

int64_t plugin_read_symtab(vof *file, asymbol **array) {
  const vof_plugin_data *data = plugin_data(file);
  int count = data ? data->symbol_count : 0;
  for (int i = 0; i < count; ++i) {
    const vof_plugin_symbol &record = data->symbols[i];
    auto *symbol = static_cast<asymbol *>(vof_arena_zalloc(file, sizeof(asymbol)));
    if (!symbol) return -1;
    symbol->owner = file;
    symbol->name = record.name;
    symbol->value = 0;
    symbol->client_data.p = const_cast<vof_plugin_symbol *>(&record);
    symbol->flags = SYM_GLOBAL;
    switch (record.kind) {
      case PLUGIN_SYMBOL_WEAK_DEFINED:
        symbol->flags |= SYM_WEAK;
        [[fallthrough]];
      case PLUGIN_SYMBOL_DEFINED:
        symbol->section = &_vof_plugin_code_section;
        break;
      case PLUGIN_SYMBOL_WEAK_UNDEFINED:
        symbol->flags |= SYM_WEAK;
        [[fallthrough]];
      case PLUGIN_SYMBOL_UNDEFINED:
        symbol->section = vof_und_section_ptr;
        break;
      case PLUGIN_SYMBOL_COMMON:
        // A common symbol's value is its size, as everywhere in a link;
        // 0 would allocate nothing for it.
        symbol->section = &_vof_plugin_common_section;
        symbol->value = record.size;
        break;
      default:
        VOF_FAIL();
        symbol->section = vof_und_section_ptr;
        break;
    }
    array[i] = symbol;
  }
  array[count] = nullptr;
  return count;
}

void plugin_symbol_info(vof *, asymbol *symbol, vof_symbol_info *info) {
  vof_fill_symbol_info(symbol, info);
}

// Slots that mean nothing for an object only a plug-in understands: a
// caller reaching them is a library fault, answered neutrally.
void plugin_print_symbol(vof *, FILE *, asymbol *, vof_print_symbol_type) { VOF_FAIL(); }
int plugin_headers_size(vof *, vof_link_info *) {
  VOF_FAIL();
  return 0;
}
char *plugin_core_command(vof *) {
  VOF_FAIL();
  return nullptr;
}
int plugin_core_number(vof *) {
  VOF_FAIL();
  return 0;
}
bool plugin_copy_file_data(vof *, vof *) {
  VOF_FAIL();
  return true;
}
bool plugin_copy_section_data(vof *, vof_section *, vof *, vof_section *) {
  VOF_FAIL();
  return true;
}
bool plugin_copy_symbol_data(vof *, asymbol *, vof *, asymbol *) {
  VOF_FAIL();
  return true;
}
bool plugin_print_private_data(vof *, FILE *) {
  VOF_FAIL();
  return true;
}

}  // namespace

const vof_format_vector plugin_vec = {
    .format_name = "plugin",
    .format_family = FLAVOUR_UNKNOWN,
    .data_byte_order = ENDIAN_LITTLE,
    .header_byte_order = ENDIAN_LITTLE,
    .file_flag_mask = 0x1FF,
    .section_flag_mask = 0x177,
    .leading_char = 0,
    .member_name_pad = '/',
    .member_name_max = 15,
    .match_rank = 255,
    .data_get64 = vof_get_le64,
    .data_get_signed64 = vof_get_signed_le64,
    .data_put64 = vof_put_le64,
    .data_get32 = vof_get_le32,
    .data_get_signed32 = vof_get_signed_le32,
    .data_put32 = vof_put_le32,
    .data_get16 = vof_get_le16,
    .data_get_signed16 = vof_get_signed_le16,
    .data_put16 = vof_put_le16,
    .header_get64 = vof_get_le64,
    .header_get_signed64 = vof_get_signed_le64,
    .header_put64 = vof_put_le64,
    .header_get32 = vof_get_le32,
    .header_get_signed32 = vof_get_signed_le32,
    .header_put32 = vof_put_le32,
    .header_get16 = vof_get_le16,
    .header_get_signed16 = vof_get_signed_le16,
    .header_put16 = vof_put_le16,
    .op_probe_format = {_vof_wrong_format, plugin_object_probe, vof_archive_probe,
                        _vof_wrong_format},
    .op_start_format = {_vof_invalid_operation, _vof_invalid_operation, _vof_start_archive,
                        _vof_invalid_operation},
    .op_write_out = {_vof_invalid_operation, _vof_invalid_operation, _vof_write_archive,
                     _vof_invalid_operation},
    .op_close_cleanup = _vof_archive_close_cleanup,
    .op_free_cached = _vof_true,
    .op_section_created = _vof_generic_section_created,
    .op_read_section = _vof_generic_get_section_contents,
    .op_read_section_window = _vof_generic_get_section_contents_in_window,
    .op_copy_private_file_data = plugin_copy_file_data,
    .op_merge_private_file_data = _vof_true,
    .op_init_private_section_data = _vof_true,
    .op_copy_private_section_data = plugin_copy_section_data,
    .op_copy_private_symbol_data = plugin_copy_symbol_data,
    .op_copy_private_header_data = _vof_true,
    .op_set_private_flags = _vof_true,
    .op_print_private_data = plugin_print_private_data,
    .op_core_command = plugin_core_command,
    .op_core_signal = plugin_core_number,
    .op_core_matches_exec = _vof_invalid_operation,
    .op_core_pid = plugin_core_number,
    .op_read_armap = vof_read_armap,
    .op_read_long_names = _vof_read_long_names,
    .op_build_long_names = _vof_build_long_names_sysv,
    .op_fit_member_name = vof_dont_truncate_arname,
    .op_write_armap = _vof_write_sysv_armap,
    .op_read_member_header = _vof_read_member_header,
    .op_write_member_header = _vof_write_member_header,
    .op_next_member = _vof_next_member_generic,
    .op_member_at_index = _vof_member_at_index,
    .op_stat_member = _vof_stat_member,
    .op_update_armap_time = _vof_true,
    .op_symtab_size = plugin_symtab_size,
    .op_read_symtab = plugin_read_symtab,
    .op_new_symbol = _vof_generic_new_symbol,
    .op_print_symbol = plugin_print_symbol,
    .op_symbol_info = plugin_symbol_info,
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
    .op_write_section = _vof_invalid_operation,
    .op_headers_size = plugin_headers_size,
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
