// Open files: the file record and its flags, every way of opening and
// closing, arena allocation, positioned I/O, format identification, and the
// queries and settings that apply to a whole file.
#pragma once

#include <cstdio>

#include "vof/hash.h"
#include "vof/format_facts.h"
#include "vof/types.h"

// File flags.
enum : uint32_t {
  HAS_RELOC = 0x1,
  EXEC_P = 0x2,
  HAS_LINENO = 0x4,
  HAS_DEBUG = 0x8,
  HAS_SYMS = 0x10,
  HAS_LOCALS = 0x20,
  DYNAMIC = 0x40,
  WP_TEXT = 0x80,
  D_PAGED = 0x100,
  VOF_IS_RELAXABLE = 0x200,
  TRADITIONAL = 0x400,
  IN_MEMORY = 0x800,
  LINKER_CREATED = 0x1000,
  DETERMINISTIC = 0x2000,
  COMPRESS = 0x4000,
  DECOMPRESS = 0x8000,
  PLUGIN = 0x10000,
  COMPRESS_ELF_HEADER = 0x20000,
  CONVERT_COMMON = 0x40000,
  COMMON_AS_STT_COMMON = 0x80000,
  FULL_MEMBER_PATHS = 0x100000,
};

// Flags that survive between format probes.
constexpr uint32_t VOF_FLAGS_SAVED = 0xFD800;

struct vof_build_id {
  vof_size_type size;
  uint8_t data[1];
};

struct vof_read_window;
struct vof_write_behind;
struct vof_mapped_region;

struct vof {
  char *file_name;
  const vof_format_vector *vector;
  void *stream;
  const vof_io_ops *io_ops;
  vof *cache_prev;
  vof *cache_next;
  uint64_t position;
  int64_t modification_time;
  uint64_t known_size;  // while size_known: the size a stat gave
  uint32_t id;
  unsigned format : 3;
  unsigned direction : 2;
  uint32_t flags;
  unsigned cache_managed : 1;
  unsigned vector_defaulted : 1;
  unsigned opened_before : 1;
  unsigned mtime_known : 1;
  unsigned exports_hidden : 1;
  unsigned output_started : 1;
  unsigned has_symbol_map : 1;
  unsigned thin_archive : 1;
  unsigned members_uncached : 1;
  unsigned selective_member_search : 1;
  unsigned linker_output : 1;
  unsigned linker_input : 1;
  unsigned plugin_state : 2;
  unsigned lto_output_file : 1;
  unsigned lto_slim : 1;
  unsigned size_known : 1;         // known_size holds the stream's size
  unsigned stream_unseekable : 1;  // a pipe: read through its stream in order
  vof *plugin_dummy;
  uint64_t origin;
  uint64_t archive_entry_origin;
  vof_hash_table section_table;
  vof_section *first_section;
  vof_section *last_section;
  uint32_t section_count;
  int32_t archive_search_pass;
  vof_vma entry_address;
  asymbol **output_symbols;
  uint32_t symbol_count;
  uint32_t dynamic_symbol_count;
  const vof_arch_info *architecture;
  void *member_record;
  vof *containing_archive;
  vof *next_member;
  vof *first_member;
  vof *nested_archive_list;
  void *link_slot;
  void *format_data;
  void *client_data;
  chunk_arena *arena;
  const vof_build_id *build_id;
  vof_read_window *read_window;       // bytes read ahead of a file open for reading
  uint64_t read_next;                 // where the last positioned read ended
  vof_write_behind *write_behind;     // bytes not yet written to a regular output file
  vof_mapped_region *mapped_regions;  // input bytes mapped in place of copies
};

inline const char *vof_file_name(const vof *file) { return file->file_name; }
// What the file's target vector says; out of line, so that this header
// needs no operation table.
vof_flavour vof_flavour_of(const vof *file);
bool vof_big_endian(const vof *file);
bool vof_little_endian(const vof *file);
bool vof_header_big_endian(const vof *file);
const char *vof_vector_name(const vof *file);
// The character the format puts before symbol names, 0 for none.
char vof_leading_char(const vof *file);
inline vof_section *vof_first_section(const vof *file) { return file->first_section; }
inline unsigned vof_section_count(const vof *file) { return file->section_count; }
inline uint32_t vof_file_flags(const vof *file) { return file->flags; }
inline vof_format vof_format_of(const vof *file) { return static_cast<vof_format>(file->format); }
inline bool vof_is_thin_archive(const vof *file) { return file->thin_archive; }
inline vof_vma vof_start_address(const vof *file) { return file->entry_address; }
inline asymbol **vof_output_symbols(const vof *file) { return file->output_symbols; }
inline unsigned vof_symbol_count(const vof *file) { return file->symbol_count; }

// Callback I/O for files whose bytes come from elsewhere.
using vof_caller_open_fn = void *(*)(vof *file, void *open_argument);
using vof_caller_read_fn = int64_t (*)(vof *file, void *handle, void *buffer, int64_t count,
                                       int64_t offset);
using vof_caller_close_fn = int (*)(vof *file, void *handle);
using vof_caller_stat_fn = int (*)(vof *file, void *handle, struct stat *status);

vof *vof_open_mode(const char *name, const char *target, const char *mode, int descriptor);
vof *vof_open_for_reading(const char *name, const char *target);
vof *vof_fdopenr(const char *name, const char *target, int descriptor);
vof *vof_open_stream(const char *name, const char *target, FILE *stream);
vof *vof_open_with_callbacks(const char *name, const char *target, vof_caller_open_fn open,
                             void *open_argument, vof_caller_read_fn read_at,
                             vof_caller_close_fn close, vof_caller_stat_fn stat);
vof *vof_openw(const char *name, const char *target);
vof *vof_create_empty(const char *name, vof *templ);
// The next file object made takes an id from the reserved range, so that
// the ordinary ids of the files read stay as they were.
void vof_reserve_next_file_id();
[[nodiscard]] bool vof_make_memory_writable(vof *file);
[[nodiscard]] bool vof_reopen_memory_readable(vof *file);
[[nodiscard]] bool vof_close_file(vof *file);
bool vof_close_without_writing(vof *file);
void vof_replace_file_name(vof *file, char *name);

void *vof_arena_alloc(vof *file, vof_size_type size);
void *vof_arena_zalloc(vof *file, vof_size_type size);
void *vof_arena_alloc_array(vof *file, vof_size_type count, vof_size_type size);
void *vof_arena_zalloc_array(vof *file, vof_size_type count, vof_size_type size);
void vof_arena_release(vof *file, void *block);

unsigned vof_library_init();

// Positioned I/O.
[[nodiscard]] int64_t vof_read_bytes(void *buffer, int64_t count, vof *file);
[[nodiscard]] int64_t vof_write_bytes(const void *buffer, int64_t count, vof *file);
int64_t vof_file_position(vof *file);
[[nodiscard]] int vof_set_file_position(vof *file, file_ptr offset, int whence);
int vof_flush(vof *file);
[[nodiscard]] int vof_stat(vof *file, struct stat *status);
void *vof_map_file_region(vof *file, void *address_hint, vof_size_type length, int protection,
                          int map_flags, file_ptr offset, void **mapped_base,
                          vof_size_type *mapped_length);
// `size` bytes at `offset` of `file`, mapped private and writable in place of
// a copy, when the file's bytes are on disk and hold them all; null when not
// (the caller reads them).  Unmapped when the file's arena goes.
const uint8_t *vof_map_file_bytes(vof *file, uint64_t offset, uint64_t size);
void _vof_unmap_file_bytes(vof *file);
int64_t vof_modification_time(vof *file);
uint64_t vof_stat_size(vof *file);
uint64_t vof_effective_file_size(vof *file);
[[nodiscard]] bool vof_cache_release(vof *file);
[[nodiscard]] bool vof_cache_release_all();

// ---------------------------------------------------------------------------
// Format identification
// ---------------------------------------------------------------------------

[[nodiscard]] bool vof_identify_format(vof *file, vof_format format, char ***matching);
[[nodiscard]] bool vof_test_format(vof *file, vof_format format);
[[nodiscard]] bool vof_assign_format(vof *file, vof_format format);
const char *vof_format_name(vof_format format);

// ---------------------------------------------------------------------------
// File queries and settings
// ---------------------------------------------------------------------------

[[nodiscard]] int64_t vof_reloc_vector_size(vof *file, vof_section *section);
[[nodiscard]] int64_t vof_read_section_relocs(vof *file, vof_section *section,
                                              vof_reloc_entry **array, asymbol **symbols);
[[nodiscard]] bool vof_assign_file_flags(vof *file, uint32_t flags);
int vof_arch_size(vof *file);
int vof_sign_extends_vma(vof *file);
void vof_format_vma(vof *file, char *buffer, vof_vma value);
void vof_print_vma(vof *file, FILE *stream, vof_vma value);
[[nodiscard]] bool vof_set_entry_address(vof *file, vof_vma address);
vof_vma vof_vma_from_string(const char *text, const char **end, int base);
unsigned vof_gp_size(vof *file);
void vof_assign_gp_size(vof *file, unsigned size);
[[nodiscard]] bool vof_record_phdr(vof *file, unsigned long type, bool flags_valid, uint32_t flags,
                                   bool address_valid, vof_vma physical_address,
                                   bool includes_file_header, bool includes_program_headers,
                                   unsigned count, vof_section **sections);
[[nodiscard]] bool vof_use_alternative_machine_code(vof *file, int alternative);
vof_vma vof_emulation_max_page_size(const char *target_name);
void vof_set_emulation_max_page_size(const char *target_name, vof_vma size);
vof_vma vof_emulation_common_page_size(const char *target_name, bool relro);
void vof_set_emulation_common_page_size(const char *target_name, vof_vma size);
char *vof_demangle_symbol(vof *file, const char *name, int options);

// Where an a.out file keeps its symbol table (entries of ENTRY_SIZE bytes)
// and its string table (SIZE counts the leading size word; 0 when there is
// none).  False, with the library error set, for a file of another flavour
// (wrong format) or one whose tables pass the file's end (truncated).
struct vof_aout_tables {
  uint64_t symbol_offset, symbol_size, string_offset, string_size;
  unsigned entry_size;
};
[[nodiscard]] bool vof_aout_symbol_tables(vof *file, vof_aout_tables *out);
