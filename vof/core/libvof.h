// Internals of the object-file library shared by its units and format back
// ends: I/O operation tables, error reporting with %pA/%pB, the generic slot
// implementations that fill target vectors, and the process-wide counters.
#pragma once

#include <sys/stat.h>

#include <type_traits>

#include "vof/vof.h"

// ---------------------------------------------------------------------------
// Error reporting
// ---------------------------------------------------------------------------

// Package text and release number printed by assertions and aborts.
const char *_vof_version_text();

void _vof_report_error(const char *format, ...);
void _vof_report_assertion(const char *file, int line);
[[noreturn]] void _vof_internal_abort(const char *file, int line, const char *function);
void error_handler_internal(const char *format, va_list args);

#define VOF_ASSERT(condition)                                                    \
  do {                                                                           \
    if (!(condition)) _vof_report_assertion(__FILE__, __LINE__);                 \
  } while (0)
#define VOF_FAIL() _vof_report_assertion(__FILE__, __LINE__)
#define VOF_ABORT(function) _vof_internal_abort(__FILE__, __LINE__, function)

// ---------------------------------------------------------------------------
// I/O operations
// ---------------------------------------------------------------------------

struct vof_io_ops {
  int64_t (*read)(vof *file, void *buffer, int64_t count);
  int64_t (*write)(vof *file, const void *buffer, int64_t count);
  int64_t (*tell)(vof *file);
  int (*seek)(vof *file, file_ptr offset, int whence);
  int (*close)(vof *file);
  int (*flush)(vof *file);
  int (*stat)(vof *file, struct stat *status);
  void *(*map)(vof *file, void *address_hint, vof_size_type length, int protection,
               int map_flags, file_ptr offset, void **mapped_base, vof_size_type *mapped_length);
};

struct vof_memory_stream {
  vof_size_type size;
  uint8_t *data;
};

struct vof_caller_stream {
  void *handle;
  vof_caller_read_fn read_at;
  vof_caller_close_fn close;
  vof_caller_stat_fn stat;
  uint64_t position;
};

extern const vof_io_ops _vof_cache_iovec;
extern const vof_io_ops _vof_memory_iovec;
extern const vof_io_ops _vof_caller_iovec;

enum : int {
  LOOKUP_NO_REOPEN = 1,
  LOOKUP_NO_SEEK = 2,
  LOOKUP_NO_SEEK_ERROR = 4,
};

FILE *_vof_fopen_cloexec(const char *name, const char *mode);
bool vof_cache_add(vof *file);
FILE *vof_cache_open_file(vof *file);
FILE *vof_cache_lookup_worker(vof *file, int flags);
int vof_cache_open_limit();
// Number of cached files whose stream is open.
int _vof_cache_open_count();

// ---------------------------------------------------------------------------
// Open files
// ---------------------------------------------------------------------------

// Reserved ids still to hand out, counting down from the top of the range.
extern unsigned vof_use_reserved_id;

vof *_vof_new_file_object();
vof *_vof_new_member_object(vof *archive);
void _vof_delete_file_object(vof *file);
bool _vof_free_cached_info(vof *file);

// ---------------------------------------------------------------------------
// Target vectors and identification
// ---------------------------------------------------------------------------

extern const vof_format_vector *const _vof_target_vector[];
extern const size_t _vof_target_vector_entries;
extern const vof_format_vector *const _vof_associated_vector[];
extern const vof_format_vector *vof_default_vector;

const vof_format_vector *_vof_find_target_by_name(const char *name);

// Generic slot implementations.  Each adapts to the slot it fills.
template <typename R, typename... A>
R _vof_invalid_operation(A...) {
  vof_set_error(vof_error_invalid_operation);
  if constexpr (!std::is_void_v<R>) return R{};
}
template <typename R, typename... A>
R _vof_invalid_operation_minus_one(A...) {
  vof_set_error(vof_error_invalid_operation);
  return static_cast<R>(-1);
}
template <typename R, typename... A>
R _vof_wrong_format(A...) {
  vof_set_error(vof_error_wrong_format);
  return R{};
}
template <typename R, typename... A>
R _vof_true(A...) {
  return static_cast<R>(true);
}
template <typename R, typename... A>
R _vof_zero(A...) {
  if constexpr (!std::is_void_v<R>) return R{};
}
template <typename... A>
void _vof_nothing(A...) {}

int64_t _vof_no_relocs_size(vof *file, vof_section *section);
int64_t _vof_no_relocs_read(vof *file, vof_section *section, vof_reloc_entry **array,
                            asymbol **symbols);

// ---------------------------------------------------------------------------
// Sections
// ---------------------------------------------------------------------------

// Process-wide section id counter; 0-3 belong to the standard sections.
extern int _vof_section_id;

vof_section *_vof_section_init(vof *file, vof_section *section);
bool _vof_generic_section_created(vof *file, vof_section *section);
vof_hash_entry *_vof_section_hash_new_entry(vof_hash_entry *entry, vof_hash_table *table,
                                            const char *name);
bool _vof_generic_is_group_section(vof *file, const vof_section *section);
const char *_vof_generic_group_name(vof *file, const vof_section *section);
bool _vof_generic_discard_group(vof *file, vof_section *section);

// Sections are embedded in their hash entries.
struct vof_section_hash_entry {
  vof_hash_entry root;
  vof_section section;
};

// ---------------------------------------------------------------------------
// String tables
// ---------------------------------------------------------------------------

struct vof_string_table_entry {
  vof_hash_entry root;
  uint64_t offset;
  vof_string_table_entry *next_in_order;
};

struct vof_string_table {
  vof_hash_table table;
  vof_size_type total_size;
  vof_string_table_entry *first_entry;
  vof_string_table_entry *last_entry;
  int32_t length_prefixed;
};

vof_string_table *_vof_string_table_create();
vof_string_table *_vof_string_table_create_prefixed();
void _vof_string_table_release(vof_string_table *table);
uint64_t _vof_string_table_add(vof_string_table *table, const char *string, bool share,
                               bool copy);
vof_size_type _vof_string_table_size(const vof_string_table *table);
bool _vof_string_table_write(vof *file, vof_string_table *table);

// ---------------------------------------------------------------------------
// Symbols
// ---------------------------------------------------------------------------

asymbol *_vof_generic_new_symbol(vof *file);
int64_t _vof_generic_read_compact_symbols(vof *file, bool dynamic, void **data,
                                          unsigned *entry_size);
asymbol *_vof_generic_compact_symbol_to_symbol(vof *file, bool dynamic, const void *data,
                                               const void *entry, asymbol *storage);

int64_t _vof_no_symbols_read(vof *file, asymbol **array);
void _vof_no_symbols_print(vof *file, FILE *stream, asymbol *symbol, vof_print_symbol_type how);
void _vof_no_symbols_info(vof *file, asymbol *symbol, vof_symbol_info *info);
const char *_vof_no_symbols_version_string(vof *file, asymbol *symbol, bool *hidden);
bool _vof_no_symbols_local_label(vof *file, const char *name);
vof_line_number *_vof_no_symbols_line_number(vof *file, asymbol *symbol);
bool _vof_no_symbols_nearest_line(vof *file, asymbol **symbols, vof_section *section,
                                  vof_vma offset, const char **file_name,
                                  const char **function_name, unsigned *line,
                                  unsigned *discriminator);
bool _vof_no_symbols_find_line(vof *file, asymbol **symbols, asymbol *symbol,
                               const char **file_name, unsigned *line);
bool _vof_no_symbols_inliner_info(vof *file, const char **file_name, const char **function_name,
                                  unsigned *line);
asymbol *_vof_no_symbols_debug_symbol(vof *file, void *data, unsigned long size);
int64_t _vof_no_symbols_compact_read(vof *file, bool dynamic, void **data,
                                     unsigned *entry_size);
asymbol *_vof_no_symbols_compact_to_symbol(vof *file, bool dynamic, const void *data,
                                           const void *entry, asymbol *storage);
int64_t _vof_no_symbols_synthetic(vof *file, int64_t count, asymbol **symbols,
                                  int64_t dynamic_count, asymbol **dynamic_symbols,
                                  asymbol **out);

// ---------------------------------------------------------------------------
// Relocations
// ---------------------------------------------------------------------------

vof_vma read_reloc(vof *file, const uint8_t *location, const vof_reloc_howto *howto);
void write_reloc(vof *file, vof_vma value, uint8_t *location, const vof_reloc_howto *howto);
vof_reloc_status _vof_apply_final_reloc(const vof_reloc_howto *howto, vof *input,
                                        vof_section *input_section, uint8_t *contents,
                                        vof_vma address, vof_vma value, vof_vma addend);
vof_reloc_status _vof_relocate_contents(const vof_reloc_howto *howto, vof *file, vof_vma value,
                                        uint8_t *location);
vof_reloc_status _vof_clear_contents(const vof_reloc_howto *howto, vof *file,
                                     vof_section *input_section, uint8_t *contents,
                                     vof_size_type octet_offset);
void _vof_generic_assign_relocs(vof *file, vof_section *section, vof_reloc_entry **relocs,
                                unsigned count);
bool _vof_unrecognized_reloc(vof *file, vof_section *section, unsigned number);

// Generic link slots of the simple formats.
bool _vof_generic_relax_section(vof *file, vof_section *section, vof_link_info *info,
                                bool *again);
bool _vof_generic_gc_sections(vof *output, vof_link_info *info);
bool _vof_generic_merge_sections(vof *output, vof_link_info *info);
bool _vof_generic_lookup_section_flags(vof_link_info *info, vof_flag_info *flags,
                                       vof_section *section);
const vof_reloc_howto *_vof_no_howto_by_code(vof *file, vof_reloc_code code);
const vof_reloc_howto *_vof_no_howto_by_name(vof *file, const char *name);
int64_t _vof_no_dynamic_relocs(vof *file, vof_reloc_entry **array, asymbol **symbols);

// ---------------------------------------------------------------------------
// Byte order helpers and generic contents slots
// ---------------------------------------------------------------------------

bool _vof_generic_get_section_contents(vof *file, vof_section *section, void *buffer,
                                       file_ptr offset, vof_size_type count);
bool _vof_generic_set_section_contents(vof *file, vof_section *section, const void *buffer,
                                       file_ptr offset, vof_size_type count);
bool _vof_generic_get_section_contents_in_window(vof *file, vof_section *section,
                                                 vof_window *window, file_ptr offset,
                                                 vof_size_type count);
bool _vof_generic_is_local_label_name(vof *file, const char *name);
void _vof_warn_deprecated(const char *what, const char *file, int line, const char *function);

// ---------------------------------------------------------------------------
// File settings kept in format data
// ---------------------------------------------------------------------------

vof_vma _vof_get_gp_value(vof *file);
void _vof_set_gp_value(vof *file, vof_vma value);

// ---------------------------------------------------------------------------
// Links
// ---------------------------------------------------------------------------

bool _vof_link_hash_table_setup(vof_link_hash_table *table, vof *output,
                                vof_hash_new_entry_fn new_entry, unsigned entry_size);
void _vof_link_hash_table_free(vof *output);
vof_hash_entry *_vof_link_hash_new_entry(vof_hash_entry *entry, vof_hash_table *table,
                                         const char *name);
vof_hash_entry *_vof_generic_link_hash_new_entry(vof_hash_entry *entry, vof_hash_table *table,
                                                 const char *name);

// ---------------------------------------------------------------------------
// Questions the core asks of ELF files' private data
// ---------------------------------------------------------------------------

// Group signature of a section that belongs to a group, else null.
const char *_vof_elf_section_group_name(const vof_section *section);
// Whether the section's ELF header carries SHF_COMPRESSED; and changing it.
bool _vof_elf_section_is_compressed(const vof_section *section);
void _vof_elf_section_set_compressed(vof_section *section, bool compressed);
// ELF class (1 or 2) of an ELF file's vector.
int _vof_elf_file_class(const vof *file);
