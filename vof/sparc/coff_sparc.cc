// The "coff-sparc" target vector: SPARC COFF objects and executables through
// the generic COFF code of vof/coff/, with the SPARC magic numbers and
// architecture, and the back-end record of sizes and hooks.
#include "vof/arch.h"
#include "vof/archive/libarchive.h"
#include "vof/byteorder.h"
#include "vof/coff/coff.h"
#include "vof/link/liblink.h"
#include "vof/target.h"

namespace {

// Lets generic COFF code handle big-endian SPARC files by supplying two constant tables and a few
// small hooks. Callers enter through sparc_coff_vec, whose slots are mostly shared coff_ or _vof_
// functions, and its backend pointer leads to coff_sparc_backend, which holds the record sizes,
// the record readers and writers and the SPARC checks. On reading, coff_sparc_magic_ok tests the
// header's magic number and coff_sparc_arch_from_header turns it into an architecture. On writing,
// coff_sparc_set_arch_mach limits what the output may be. Both tables are const, so no state is
// kept between calls.
constexpr uint16_t sparc_magic = 0x0160;
constexpr uint16_t sparc_magic_old = 0x010D;

// Deliberately does nothing: a section header has no say in alignment here, so a section keeps the
// alignment it already had. The back-end record gives the default as a power of two, 3, which
// means 8 bytes.
void no_section_alignment(vof *, vof_section *, const coff_section_header *) {}
// Answers false for each symbol without looking at it, so neither argument needs to be valid.
bool no_names_in_debug_section(vof *, const coff_symbol_entry *) { return false; }

const vof_format_vector *archive_probe(vof *file) { return vof_archive_probe(file); }

// Fills both the dynamic symbol and the dynamic relocation size slots. It returns -1 with an error
// set, not 0, so that a caller can tell "not supported by this format" from "supported, but there
// are none".
int64_t no_dynamic_symbols(vof *) {
  vof_set_error(vof_error_invalid_operation);
  return -1;
}

}  // namespace

// Accepts either of the two magic numbers. The header must already be in host byte order, since
// the field is compared as a plain integer: the file bytes 01 60 have to arrive as 0x0160.
bool coff_sparc_magic_ok(const coff_file_header *header) {
  return header->magic == sparc_magic || header->magic == sparc_magic_old;
}

// Does not refuse a header itself. With an unlisted magic it still records an architecture, the
// fixed value 1 with machine 0, and returns whatever the default setter says; turning a file away
// because of its magic is left to coff_sparc_magic_ok.
bool coff_sparc_arch_from_header(vof *file, const coff_file_header *header) {
  if (coff_sparc_magic_ok(header)) return vof_default_set_arch_and_mach(file, vof_arch_sparc, 0);
  return vof_default_set_arch_and_mach(file, static_cast<vof_architecture>(1), 0);
}

// Fails in two ways: the default setter may refuse the pair, in which case this function sets no
// error of its own, or the setter accepts it but the architecture is neither SPARC nor unknown,
// which gives vof_error_bad_value.
bool coff_sparc_set_arch_mach(vof *file, vof_architecture arch, unsigned long mach) {
  if (!vof_default_set_arch_and_mach(file, arch, mach)) return false;
  // The unknown architecture is let through along with SPARC, so an output whose architecture has
  // not been settled can still use this vector.
  if (arch != vof_arch_unknown && arch != vof_arch_sparc) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  return true;
}

// Each size here belongs with the reader and writer of the same record, so changing one of them
// means changing all three. Hooks set to nullptr have no SPARC version, and code that uses such a
// slot has to test it before calling. C++ requires designated initialisers to follow the order in
// which the members are declared, so a new entry cannot be put just anywhere.
const coff_backend coff_sparc_backend = {
    .aux_in = coff_read_aux_record,
    .symbol_in = coff_read_symbol_record,
    .line_in = coff_read_line_record,
    .aux_out = coff_write_aux_record,
    .symbol_out = coff_write_symbol_record,
    .line_out = coff_write_line_record,
    .reloc_out = coff_write_reloc_record,
    .file_header_out = coff_write_file_header,
    .optional_header_out = coff_write_optional_header,
    .section_header_out = coff_write_section_header,
    .file_header_size = COFF_FILE_HEADER_SIZE,
    .optional_header_size = COFF_OPTIONAL_HEADER_SIZE,
    .section_header_size = COFF_SECTION_HEADER_SIZE,
    .symbol_size = COFF_SYMBOL_SIZE,
    .aux_size = COFF_AUX_SIZE,
    .reloc_size = COFF_RELOC_SIZE,
    .line_size = COFF_LINE_SIZE,
    .file_name_length = COFF_FILE_NAME_LENGTH,
    .long_file_names = false,
    .long_section_names = false,
    .set_long_section_names = coff_no_long_section_names,
    .default_section_alignment_power = 3,
    .force_symnames_in_strings = false,
    .debug_string_prefix_length = 2,
    .max_sections = COFF_MAX_SECTIONS,
    .file_header_in = coff_read_file_header,
    .optional_header_in = coff_read_optional_header,
    .section_header_in = coff_read_section_header,
    .reloc_in = coff_read_reloc_record,
    .magic_ok = coff_sparc_magic_ok,
    .arch_from_header = coff_sparc_arch_from_header,
    .setup_object_data = coff_setup_object_data,
    .section_flags_from_header = coff_section_flags_from_header,
    .set_section_alignment = no_section_alignment,
    .load_symbols = coff_load_symbols_once,
    .names_in_debug_section = no_names_in_debug_section,
    .aux_hook = nullptr,
    .print_aux = coff_print_aux_hook,
    .reloc16_extra_cases = dummy_reloc16_extra_cases,
    .reloc16_estimate = dummy_reloc16_estimate,
    .symbol_kind = coff_symbol_kind,
    .place_sections = coff_place_sections,
    .start_final_link = nullptr,
    .relocate_section = nullptr,
    .howto_for_type = coff_sparc_howto_for_type,
    .adjust_symbol_index = nullptr,
    .add_one_symbol = _vof_generic_link_add_one_symbol,
    .output_started = coff_link_output_started,
    .postscript_ok = coff_link_postscript_ok,
    .print_private_data = nullptr,
};

// Byte order is stated twice, by the two ENDIAN_BIG fields and by the eighteen get and put slots,
// and these must agree. The three braced format arrays share one order: the second element deals
// with objects and the third with archives, while the first and fourth refuse. Names of archive
// members may have 15 characters because the '/' that ends them takes the last of the 16 bytes in
// an ar header's name field. Slots holding _vof_true have nothing to do for this format and report
// success.
const vof_format_vector sparc_coff_vec = {
    .format_name = "coff-sparc",
    .format_family = FLAVOUR_COFF,
    .data_byte_order = ENDIAN_BIG,
    .header_byte_order = ENDIAN_BIG,
    .file_flag_mask =
        HAS_RELOC | EXEC_P | HAS_LINENO | HAS_DEBUG | HAS_SYMS | HAS_LOCALS | WP_TEXT | D_PAGED,
    .section_flag_mask = HAS_CONTENTS | ALLOC | LOAD | RELOC,
    .leading_char = '_',
    .member_name_pad = '/',
    .member_name_max = 15,
    .match_rank = 1,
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
    .op_probe_format = {_vof_wrong_format, coff_recognize_object, archive_probe, _vof_wrong_format},
    .op_start_format = {_vof_invalid_operation, coff_new_object_data, _vof_start_archive,
                        _vof_invalid_operation},
    .op_write_out = {_vof_invalid_operation, coff_write_object, _vof_write_archive,
                     _vof_invalid_operation},
    .op_close_cleanup = coff_close_cleanup,
    .op_free_cached = _vof_true,
    .op_section_created = coff_section_created,
    .op_read_section = _vof_generic_get_section_contents,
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
    .op_symtab_size = coff_symtab_size,
    .op_read_symtab = coff_read_symtab,
    .op_new_symbol = coff_new_symbol,
    .op_print_symbol = coff_print_symbol_entry,
    .op_symbol_info = coff_symbol_info,
    .op_symbol_version_string = _vof_no_symbols_version_string,
    .op_is_local_label_name = _vof_coff_is_local_label,
    .op_is_special_symbol = _vof_zero,
    .op_line_number = coff_symbol_lines,
    .op_nearest_line = coff_nearest_line,
    .op_find_line = _vof_zero,
    .op_inliner_info = coff_inliner_info,
    .op_new_debug_symbol = coff_new_debug_symbol,
    .op_read_compact_symbols = _vof_generic_read_compact_symbols,
    .op_compact_to_symbol = _vof_generic_compact_symbol_to_symbol,
    .op_reloc_vector_size = coff_reloc_vector_size,
    .op_read_relocs = coff_read_relocs,
    .op_assign_relocs = _vof_generic_assign_relocs,
    .op_howto_by_code = coff_sparc_howto_for_code,
    .op_howto_by_name = coff_sparc_howto_for_name,
    .op_set_arch_mach = coff_sparc_set_arch_mach,
    .op_write_section = coff_write_section_bytes,
    .op_headers_size = coff_headers_size,
    .op_relocated_contents = vof_generic_relocated_contents,
    .op_relax_section = _vof_generic_relax_section,
    .op_new_link_hash_table = vof_generic_link_hash_table_create,
    .op_link_add_symbols = _vof_generic_link_add_symbols,
    .op_link_just_symbols = _vof_generic_link_just_symbols,
    .op_copy_link_symbol_type = _vof_nothing,
    .op_final_link = _vof_generic_final_link,
    .op_link_split_section = _vof_zero,
    .op_link_check_relocs = _vof_true,
    .op_gc_sections = vof_coff_gc_sections,
    .op_section_flags_lookup = _vof_generic_lookup_section_flags,
    .op_merge_sections = _vof_generic_merge_sections,
    .op_is_group_section = _vof_generic_is_group_section,
    .op_group_name = _vof_generic_group_name,
    .op_discard_group = _vof_generic_discard_group,
    .op_section_already_linked = _vof_coff_section_already_linked,
    .op_define_common = vof_generic_define_common,
    .op_hide_link_symbol = _vof_nothing,
    .op_define_start_stop = vof_generic_define_start_stop,
    .op_dynamic_symtab_size = no_dynamic_symbols,
    .op_read_dynamic_symtab = _vof_no_symbols_read,
    .op_synthetic_symtab = _vof_no_symbols_synthetic,
    .op_dynamic_reloc_size = no_dynamic_symbols,
    .op_read_dynamic_relocs = _vof_no_dynamic_relocs,
    .alternate_vector = nullptr,
    .backend = &coff_sparc_backend,
};
