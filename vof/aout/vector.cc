// The "a.out-sunos-big" target vector: big-endian SunOS a.out objects,
// executables, archives of them and SunOS core files, with the slots this
// back end fills and the core's generic operations elsewhere.
#include "vof/aout/sunos_link.h"
#include "vof/archive/libarchive.h"
#include "vof/byteorder.h"
#include "vof/target.h"

namespace {

// Deduces nothing: the caller spells out the slot's return and argument types, and gets back a
// pointer to the matching instantiation of the failing stub. A wrong type list does not compile,
// because a function pointer does not convert to one of another signature.
template <typename R, typename... A>
constexpr R (*invalid())(A...) {
  return &_vof_invalid_operation<R, A...>;
}

// Fills the probe slot for vof_unknown. It fails without reading the file, so asking for the
// unknown format cannot yield a match, and the error is the ordinary wrong-format one.
const vof_format_vector *probe_unknown(vof *) {
  vof_set_error(vof_error_wrong_format);
  return nullptr;
}

// The core's test: 'L' starts a local label under a leading underscore.
bool is_local_label(vof *file, const char *name) {
  return _vof_generic_is_local_label_name(file, name);
}

// Ignores both arguments, because a.out has one fixed header and no program header table whose
// size would depend on the link.
int headers_size(vof *, vof_link_info *) { return AOUT_HEADER_SIZE; }

// Runs at compile time to give a constant table. The braces zero the whole vector first, so a slot
// that no line below assigns stays null or zero. Slots are set by name, so reordering the fields
// of the struct cannot shift an operation into the wrong one.
constexpr vof_format_vector make_vector() {
  vof_format_vector v{};
  v.format_name = "a.out-sunos-big";
  v.format_family = FLAVOUR_AOUT;
  // Both byte orders are big, and the accessors below have to agree with them: each data slot and
  // its header slot share one big-endian function.
  v.data_byte_order = ENDIAN_BIG;
  v.header_byte_order = ENDIAN_BIG;
  // The writer acts on several of these flags: D_PAGED and WP_TEXT choose the magic, EXEC_P turns
  // on the address check, HAS_RELOC affects the default text address, and DYNAMIC sets the top bit
  // of a_info.
  v.file_flag_mask = HAS_RELOC | EXEC_P | HAS_LINENO | HAS_DEBUG | HAS_SYMS | HAS_LOCALS | DYNAMIC |
                     WP_TEXT | D_PAGED;
  v.section_flag_mask = ALLOC | LOAD | RELOC | CODE | DATA | HAS_CONTENTS;
  // Symbols from C carry this prefix in the object file, so main appears as _main.
  v.leading_char = '_';
  v.member_name_pad = ' ';
  // One byte short of the 16-byte name field of an archive header, which leaves room for the "/"
  // that ends a name. When reading, max_plain_name uses the same limit.
  v.member_name_max = 15;
  v.match_rank = 0;
  v.data_get64 = v.header_get64 = vof_get_be64;
  v.data_get_signed64 = v.header_get_signed64 = vof_get_signed_be64;
  v.data_put64 = v.header_put64 = vof_put_be64;
  v.data_get32 = v.header_get32 = vof_get_be32;
  v.data_get_signed32 = v.header_get_signed32 = vof_get_signed_be32;
  v.data_put32 = v.header_put32 = vof_put_be32;
  v.data_get16 = v.header_get16 = vof_get_be16;
  v.data_get_signed16 = v.header_get_signed16 = vof_get_signed_be16;
  v.data_put16 = v.header_put16 = vof_put_be16;

  // The three operation arrays from here on are indexed by the file format, so each needs an entry
  // for unknown, object, archive and core. A probe answers with a vector or null, the other two
  // with a bool.
  v.op_probe_format[vof_unknown] = probe_unknown;
  v.op_probe_format[vof_object] = sunos_object_p;
  v.op_probe_format[vof_archive] = vof_archive_probe;
  v.op_probe_format[vof_core] = sunos_core_file_p;
  v.op_start_format[vof_unknown] = invalid<bool, vof *>();
  v.op_start_format[vof_object] = aout_make_object;
  v.op_start_format[vof_archive] = _vof_start_archive;
  // Core files can be recognised and read but not created, so starting one and writing one out
  // both go to the failing stub.
  v.op_start_format[vof_core] = invalid<bool, vof *>();
  v.op_write_out[vof_unknown] = invalid<bool, vof *>();
  v.op_write_out[vof_object] = sunos_write_object_contents;
  v.op_write_out[vof_archive] = _vof_write_archive;
  v.op_write_out[vof_core] = invalid<bool, vof *>();

  v.op_close_cleanup = aout_32_close_and_cleanup;
  v.op_free_cached = aout_32_free_cached_info;
  v.op_section_created = aout_32_new_section_hook;
  v.op_read_section = _vof_generic_get_section_contents;
  v.op_read_section_window = _vof_generic_get_section_contents_in_window;
  // An operation with nothing to do for a.out gets the succeeding stub, not invalid(), since a
  // failure here would stop a caller such as a copy that has lost nothing.
  v.op_copy_private_file_data = _vof_true<bool, vof *, vof *>;
  v.op_merge_private_file_data = sunos_merge_private_file_data;
  v.op_init_private_section_data =
      _vof_true<bool, vof *, vof_section *, vof *, vof_section *, vof_link_info *>;
  v.op_copy_private_section_data = sunos_copy_private_section_data;
  v.op_copy_private_symbol_data = _vof_true<bool, vof *, asymbol *, vof *, asymbol *>;
  v.op_copy_private_header_data = _vof_true<bool, vof *, vof *>;
  v.op_set_private_flags = _vof_true<bool, vof *, uint32_t>;
  v.op_print_private_data = _vof_true<bool, vof *, FILE *>;
  v.op_core_command = sunos_core_failing_command;
  v.op_core_signal = sunos_core_failing_signal;
  v.op_core_matches_exec = sunos_core_file_matches_executable_p;
  v.op_core_pid = invalid<int, vof *>();

  // vof_archive_probe calls this slot and the next through the file's vector, so a vector that
  // recognises archives needs both filled.
  v.op_read_armap = vof_read_armap;
  v.op_read_long_names = _vof_read_long_names;
  v.op_build_long_names = _vof_build_long_names_sysv;
  // Belongs with the long-name table builder above: a name left whole may not fit its header and
  // then needs a place in that table.
  v.op_fit_member_name = vof_dont_truncate_arname;
  v.op_write_armap = _vof_write_sysv_armap;
  v.op_read_member_header = _vof_read_member_header;
  v.op_write_member_header = _vof_write_member_header;
  // Walks by file position and comes back to op_read_member_header for each header it has to
  // parse, so these slots must describe the same archive layout.
  v.op_next_member = _vof_next_member_generic;
  v.op_member_at_index = _vof_member_at_index;
  v.op_stat_member = _vof_stat_member;
  v.op_update_armap_time = _vof_true<bool, vof *>;

  v.op_symtab_size = aout_32_get_symtab_upper_bound;
  v.op_read_symtab = aout_32_canonicalize_symtab;
  v.op_new_symbol = aout_32_make_empty_symbol;
  v.op_print_symbol = aout_32_print_symbol;
  v.op_symbol_info = aout_32_get_symbol_info;
  v.op_symbol_version_string = invalid<const char *, vof *, asymbol *, bool *>();
  v.op_is_local_label_name = is_local_label;
  v.op_is_special_symbol = invalid<bool, vof *, asymbol *>();
  // Null here, unlike the stubs around it, so a caller must test the slot before calling through
  // it. The same holds for op_new_debug_symbol.
  v.op_line_number = nullptr;
  v.op_nearest_line = aout_32_find_nearest_line;
  v.op_find_line = invalid<bool, vof *, asymbol **, asymbol *, const char **, unsigned *>();
  v.op_inliner_info = invalid<bool, vof *, const char **, const char **, unsigned *>();
  v.op_new_debug_symbol = nullptr;
  v.op_read_compact_symbols = aout_32_read_minisymbols;
  v.op_compact_to_symbol = aout_32_minisymbol_to_symbol;

  v.op_reloc_vector_size = aout_32_get_reloc_upper_bound;
  v.op_read_relocs = aout_32_canonicalize_reloc;
  v.op_assign_relocs = _vof_generic_assign_relocs;
  v.op_howto_by_code = aout_32_reloc_type_lookup;
  v.op_howto_by_name = aout_32_reloc_name_lookup;
  v.op_set_arch_mach = aout_32_set_arch_mach;
  // More than a plain write: the first call settles the sizes, addresses and file offsets of text,
  // data and BSS.
  v.op_write_section = aout_32_set_section_contents;

  v.op_headers_size = headers_size;
  v.op_relocated_contents = vof_generic_relocated_contents;
  v.op_relax_section = _vof_generic_relax_section;
  v.op_new_link_hash_table = sunos_link_hash_table_create;
  v.op_link_add_symbols = aout_32_link_add_symbols;
  v.op_link_just_symbols = _vof_generic_link_just_symbols;
  v.op_copy_link_symbol_type = _vof_nothing<vof *, vof_link_hash_entry *, vof_link_hash_entry *>;
  v.op_final_link = sunos_final_link;
  v.op_link_split_section = _vof_zero<bool, vof *, vof_section *>;
  v.op_link_check_relocs = _vof_true<bool, vof *, vof_link_info *>;
  v.op_gc_sections = _vof_generic_gc_sections;
  v.op_section_flags_lookup = _vof_generic_lookup_section_flags;
  v.op_merge_sections = _vof_generic_merge_sections;
  v.op_is_group_section = _vof_zero<bool, vof *, const vof_section *>;
  v.op_group_name = _vof_generic_group_name;
  v.op_discard_group = _vof_true<bool, vof *, vof_section *>;
  v.op_section_already_linked = _vof_generic_section_already_linked;
  v.op_define_common = vof_generic_define_common;
  v.op_hide_link_symbol = _vof_nothing<vof *, vof_link_info *, vof_link_hash_entry *>;
  v.op_define_start_stop = vof_generic_define_start_stop;

  v.op_dynamic_symtab_size = sunos_get_dynamic_symtab_upper_bound;
  v.op_read_dynamic_symtab = sunos_canonicalize_dynamic_symtab;
  // The result is a 64-bit count, so failure has to be -1; a zero would read as a file with no
  // synthetic symbols.
  v.op_synthetic_symtab = &_vof_invalid_operation_minus_one<int64_t, vof *, int64_t, asymbol **,
                                                            int64_t, asymbol **, asymbol **>;
  v.op_dynamic_reloc_size = sunos_get_dynamic_reloc_upper_bound;
  v.op_read_dynamic_relocs = sunos_canonicalize_dynamic_reloc;
  v.alternate_vector = nullptr;
  // Only the address is kept. The backend record must have static storage, or this constant could
  // not be initialised at compile time.
  v.backend = &sunos_backend;
  return v;
}

}  // namespace

// A constexpr object at namespace scope has internal linkage unless an earlier declaration says
// extern, so the included header that declares this vector has to stay included for other files to
// link to it.
constexpr vof_format_vector sparc_aout_sunos_be_vec = make_vector();
