// Internals of the object-file library shared by its units and format back
// ends: I/O operation tables, error reporting with %pA/%pB, the generic slot
// implementations that fill target vectors, the process-wide counters, and the
// hooks through which a format answers the core about its private records.
// Only the records are included: a unit that calls an operation or fills a
// vector includes vof/target.h (or vof/dispatch.h, vof/link.h) itself.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <type_traits>
#include <vector>

#include "vof/errors.h"
#include "vof/file.h"
#include "vof/hash.h"
#include "vof/reloc.h"
#include "vof/section.h"
#include "vof/symbol.h"
#include "vof/types.h"

// Heap blocks are owned through vof_heap_ptr (vof/handle.h), so that a local
// owns what the C-style interfaces hand out and every exit path releases it.

// ---------------------------------------------------------------------------
// Error reporting
// ---------------------------------------------------------------------------

// Package text and release number printed by assertions and aborts.
const char *_vof_version_text();

// The whole last error (an error on an input names the input and its own
// code) with errno, kept across a step that may replace it.
struct vof_error_state {
  vof_error_code code;
  vof *input;
  vof_error_code input_code;
  int system_errno;
};
vof_error_state _vof_save_error();
void _vof_restore_error(const vof_error_state &state);

void _vof_report_error(const char *format, ...);
void _vof_report_assertion(const char *file, int line);
[[noreturn]] void _vof_internal_abort(const char *file, int line, const char *function);
void error_handler_internal(const char *format, va_list args);
// Says once per calling function that a deprecated entry point was used.
void _vof_warn_deprecated(const char *what, const char *file, int line, const char *function);

#define VOF_ASSERT(condition)                                    \
  do {                                                           \
    if (!(condition)) _vof_report_assertion(__FILE__, __LINE__); \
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
  void *(*map)(vof *file, void *address_hint, vof_size_type length, int protection, int map_flags,
               file_ptr offset, void **mapped_base, vof_size_type *mapped_length);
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

// The one checked way to bring `size` bytes at `offset` of a file (or archive
// member) into memory: a range that does not lie inside the file is refused
// with "file truncated" before anything is allocated; when the size of the
// file is unknown the buffer grows only as bytes arrive.  `out` holds exactly
// the range on success.
[[nodiscard]] bool _vof_read_range(vof *file, file_ptr offset, vof_size_type size,
                                   std::vector<uint8_t> &out);
// The same range read into `size` bytes the caller already holds at `dest`
// (nothing cleared first), with the same checks and errors.  Only for a
// file whose size is known, so that `size` was bounded before `dest` was
// allocated.
[[nodiscard]] bool _vof_read_range_to(vof *file, file_ptr offset, vof_size_type size, void *dest);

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
// A file object being built: deleted (with its arena and name) unless released.
struct vof_file_object_delete {
  void operator()(vof *file) const { _vof_delete_file_object(file); }
};
using vof_file_object_ptr = std::unique_ptr<vof, vof_file_object_delete>;
bool _vof_free_cached_info(vof *file);
// Removes an archive member from its archive's member cache (archive code).
void _vof_unlink_member_from_cache(vof *member);

// ---------------------------------------------------------------------------
// Target vectors and identification
// ---------------------------------------------------------------------------

extern const vof_format_vector *const _vof_target_vector[];
extern const size_t _vof_target_vector_entries;
extern const vof_format_vector *const _vof_associated_vector[];
extern const vof_format_vector *vof_default_vector;
// The SunOS a.out vector (vof/aout/).
extern const vof_format_vector sparc_aout_sunos_be_vec;
// The SPARC COFF vector (vof/coff/, vof/sparc/coff_sparc.cc).
extern const vof_format_vector sparc_coff_vec;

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
uint64_t _vof_string_table_add(vof_string_table *table, const char *string, bool share, bool copy);
vof_size_type _vof_string_table_size(const vof_string_table *table);
bool _vof_string_table_write(vof *file, vof_string_table *table);

// ---------------------------------------------------------------------------
// Symbols
// ---------------------------------------------------------------------------

asymbol *_vof_generic_new_symbol(vof *file);
bool _vof_generic_is_local_label_name(vof *file, const char *name);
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
int64_t _vof_no_symbols_compact_read(vof *file, bool dynamic, void **data, unsigned *entry_size);
asymbol *_vof_no_symbols_compact_to_symbol(vof *file, bool dynamic, const void *data,
                                           const void *entry, asymbol *storage);
int64_t _vof_no_symbols_synthetic(vof *file, int64_t count, asymbol **symbols,
                                  int64_t dynamic_count, asymbol **dynamic_symbols, asymbol **out);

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
bool _vof_generic_relax_section(vof *file, vof_section *section, vof_link_info *info, bool *again);
bool _vof_generic_gc_sections(vof *output, vof_link_info *info);
bool _vof_generic_merge_sections(vof *output, vof_link_info *info);
bool _vof_generic_lookup_section_flags(vof_link_info *info, vof_flag_info *flags,
                                       vof_section *section);
const vof_reloc_howto *_vof_no_howto_by_code(vof *file, vof_reloc_code code);
const vof_reloc_howto *_vof_no_howto_by_name(vof *file, const char *name);
int64_t _vof_no_dynamic_relocs(vof *file, vof_reloc_entry **array, asymbol **symbols);

// ---------------------------------------------------------------------------
// Generic section-contents slots
// ---------------------------------------------------------------------------

bool _vof_generic_get_section_contents(vof *file, vof_section *section, void *buffer,
                                       file_ptr offset, vof_size_type count);
bool _vof_generic_set_section_contents(vof *file, vof_section *section, const void *buffer,
                                       file_ptr offset, vof_size_type count);
bool _vof_generic_get_section_contents_in_window(vof *file, vof_section *section,
                                                 vof_window *window, file_ptr offset,
                                                 vof_size_type count);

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
// Questions the core asks of a format's private records
// ---------------------------------------------------------------------------

// A format family whose files carry private records (section groups, the
// compression flag, the file class, the gp value, machine codes, page sizes)
// answers the core's questions about them through one of these, so that the
// core never looks inside those records.  A vector whose family has no hooks,
// or that has no back-end record, gets the generic answers; so does a null
// member.
struct vof_format_hooks {
  // Diagnostics: the group a section belongs to, printed as "name[group]".
  const char *(*section_group_name)(const vof_section *section);

  // Compressed sections: the size of the standard header (0 when the section,
  // or with no section the file, does not use it), reading and writing it,
  // and the size and bytes of a section copied to a file of another class.
  int (*compression_header_size)(const vof *file, const vof_section *section);
  bool (*read_compression_header)(vof *file, const uint8_t *header, vof_section *section,
                                  vof_size_type *uncompressed_size, unsigned *alignment_power);
  void (*write_compression_header)(vof *file, uint8_t *header, vof_section *section);
  vof_size_type (*converted_section_size)(vof *input, vof_section *section, vof *output,
                                          vof_size_type size);
  bool (*reencode_section_contents)(vof *input, vof_section *section, vof *output, uint8_t **buffer,
                                    vof_size_type *size);

  // File queries and settings.
  int (*arch_size)(const vof *file);
  int (*sign_extends_vma)(const vof *file);
  bool (*has_32bit_addresses)(const vof *file);
  vof_vma (*gp_value)(const vof *file);
  void (*set_gp_value)(vof *file, vof_vma value);
  bool (*record_segment)(vof *file, unsigned long type, bool flags_valid, uint32_t flags,
                         bool address_valid, vof_vma physical_address, bool includes_file_header,
                         bool includes_program_headers, unsigned count, vof_section **sections);
  bool (*use_alternative_machine_code)(vof *file, int alternative);
  // The back end's page sizes, before a linker emulation changes them.
  void (*page_sizes)(const vof_format_vector *vector, vof_vma *max_page_size,
                     vof_vma *common_page_size, vof_vma *relro_page_size);
};

// The back-end record of the file's vector, for the back end's own casts;
// out of line, so that the back ends' headers need no operation table.
const void *_vof_vector_backend(const vof *file);

// The hooks of the vector's family, or null (see above).
const vof_format_hooks *_vof_format_hooks_of(const vof_format_vector *vector);

// The families that have hooks.
extern const vof_format_hooks _vof_elf_format_hooks;
