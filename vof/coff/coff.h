// The COFF back end shared by its units: file record layouts and their
// in-memory twins, the native symbol table, COFF symbols and line caches,
// the per-file and per-section data, and the back-end record through which
// the generic COFF code reaches the SPARC specifics (vof/sparc/coff_sparc*).
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "vof/arch.h"
#include "vof/coff_symbols.h"
#include "vof/core/libvof.h"
#include "vof/support/bytes.h"

// ---------------------------------------------------------------------------
// File layout
// ---------------------------------------------------------------------------

inline constexpr unsigned COFF_FILE_HEADER_SIZE = 20;
// Two 2-byte fields and six 4-byte ones: 2 * 2 + 6 * 4 = 28. The twin in memory holds the latter
// in 64 bits, so values have to fit 32 bits when written.
inline constexpr unsigned COFF_OPTIONAL_HEADER_SIZE = 28;
inline constexpr unsigned COFF_SECTION_HEADER_SIZE = 40;
// Symbols and their auxiliary entries share one run of indices and one size, so entry n starts n *
// 20 bytes into the table: entry 5 at byte 100. The two sizes must stay equal for that to hold.
inline constexpr unsigned COFF_SYMBOL_SIZE = 20;
inline constexpr unsigned COFF_AUX_SIZE = 20;
// Larger than the common 10-byte COFF relocation, as the record also carries an addend.
inline constexpr unsigned COFF_RELOC_SIZE = 16;
// Four bytes of address or symbol index and two of line number, so a line in the file cannot
// exceed 65535 although the record in memory has 32 bits for it.
inline constexpr unsigned COFF_LINE_SIZE = 6;
// A name of exactly eight characters fills the field and has no closing null, so it must be read
// with this limit and not as a C string.
inline constexpr unsigned COFF_SECTION_NAME_LENGTH = 8;
inline constexpr unsigned COFF_MAX_SECTIONS = 32768;

// File-header flags.
enum : uint16_t {
  // The NO_ flags work in the negative: a set bit says that the relocations, line numbers or local
  // symbols are absent.
  COFF_F_NO_RELOCS = 0x0001,
  COFF_F_EXEC = 0x0002,
  COFF_F_NO_LINES = 0x0004,
  COFF_F_NO_LOCALS = 0x0008,
  // The byte order of the target is told by two separate bits, not by one bit being set or clear.
  COFF_F_LITTLE = 0x0100,
  COFF_F_BIG = 0x0200,
};

// Section type flags.
enum : uint32_t {
  COFF_STYP_NOLOAD = 0x0002,
  COFF_STYP_PAD = 0x0008,
  COFF_STYP_TEXT = 0x0020,
  COFF_STYP_DATA = 0x0040,
  COFF_STYP_BSS = 0x0080,
  COFF_STYP_INFO = 0x0200,
  COFF_STYP_LIB = 0x0800,
  // Contains the bit of COFF_STYP_TEXT (0x8020 & 0x0020 is not zero), so a plain test for text
  // matches literal sections too. Test for this value by comparing the full mask.
  COFF_STYP_LIT = 0x8020,
};

// ---------------------------------------------------------------------------
// In-memory records
// ---------------------------------------------------------------------------

struct coff_file_header {
  uint16_t magic;
  uint16_t section_count;
  int64_t time_stamp;
  // The string table follows the symbols directly: a table at 1000 with 10 entries of 20 bytes
  // puts it at 1200.
  int64_t symtab_offset;
  // Counts auxiliary entries as well as symbols, so it is an upper bound for the number of symbols
  // and not the number itself.
  int64_t symbol_count;
  // Tells where the section headers start, which is after the file header and this many bytes: 20
  // + 28 = 48 with the full optional header, 20 when there is none.
  uint16_t optional_header_size;
  uint16_t flags;
};

struct coff_optional_header {
  uint16_t magic;
  uint16_t version;
  uint64_t text_size;
  uint64_t data_size;
  uint64_t bss_size;
  uint64_t entry;
  uint64_t text_start;
  uint64_t data_start;
};

struct coff_section_header {
  // Not closed by a null when all eight bytes are used; coff_copy_name takes a maximum length for
  // such fields.
  char name[COFF_SECTION_NAME_LENGTH];
  uint64_t physical_address;
  uint64_t virtual_address;
  uint64_t size;
  int64_t contents_offset;
  int64_t reloc_offset;
  int64_t line_offset;
  uint32_t reloc_count;
  uint32_t line_count;
  uint32_t flags;
};

struct coff_line_record {
  uint64_t address;  // a symbol index when line is 0
  uint32_t line;
};

struct coff_reloc_record {
  uint64_t address;
  // An index into the raw table, auxiliary entries included, so it must pass through the
  // conversion table to reach a coff_symbol.
  int64_t symbol_index;
  uint16_t type;
  int64_t addend;
};

struct coff_native_entry;
// Declared ahead because the line entry points to a symbol and the symbol points back to its line
// entries.
struct coff_symbol;

// One slot of the raw symbol table, either a symbol or one of the auxiliary entries that follow
// it. Keeping a slot for each raw entry lets file indices be used directly as positions in the
// array.
struct coff_native_entry {
  coff_symbol_entry symbol;
  coff_aux_entry aux;
  coff_native_entry *value_ref;
  // Decides which of the two members above is meaningful; test it before reading either.
  bool is_symbol;
  // This flag and the following ones mark fields that refer to another entry by pointer instead of
  // by number. Pointers stay right when symbols are renumbered for output, but must be turned back
  // into indices before the entry is written.
  bool value_is_reference;
  bool tag_is_reference;
  bool end_is_reference;
  bool length_is_reference;
  bool line_is_pointer;
  // The entry's index in the output table, which may differ from its position in the input.
  // References to this entry are written with this number.
  uint32_t output_index;
};

// One entry of a section's line cache; the cache ends with line 0 and no
// function.
struct coff_line_entry {
  int32_t line;  // 0 starts a function
  coff_symbol *function;
  vof_vma offset;
};

// The generic symbol is the first member, so its address is also that of the whole record. Putting
// a field before it would break conversions that build on this.
struct coff_symbol {
  asymbol symbol;
  coff_native_entry *native;
  coff_line_entry *lines;
  bool lines_done;
};

// A section's COFF data.
struct coff_section_data {
  coff_reloc_record *relocs;
  // This and the next three fields describe one position in the line cache: its offset, its index,
  // and the function and line base in force there. They belong together, and changing one alone
  // would pair an offset with the wrong function.
  vof_vma line_offset;
  uint32_t line_stop;
  const char *line_function;
  uint32_t line_base;
  const char *comdat_key;
};

struct coff_object_data {
  coff_symbol *symbols;
  // Maps raw table indices to positions in `symbols`, needed because auxiliary entries use up raw
  // indices. If raw symbol 0 has two auxiliary entries, the next symbol is raw index 3 but
  // position 1.
  uint32_t *conversion;
  // Raw entries, auxiliary ones included; use this, not the number of symbols, to bound an index
  // taken from the file.
  uint64_t raw_count;
  uint64_t conversion_size;
  coff_native_entry *native;
  file_ptr symtab_offset;
  file_ptr reloc_base;
  // A symbol's type packs a base type and a derived type into one number, and these four values
  // say how to take it apart. With the usual COFF split, 0x24 is base type 4 (int) with derived
  // type 2 (function).
  uint16_t base_type_mask;
  uint16_t base_type_bits;
  uint16_t derived_type_mask;
  uint16_t derived_type_bits;
  // Record sizes are kept per file, so code that steps through raw tables should use these and not
  // the constants above.
  unsigned symbol_size;
  unsigned aux_size;
  unsigned line_size;
  char *strings;
  // Offsets into `strings` come from the file and have to be compared with this length before use.
  uint64_t string_length;
  bool keep_strings;
  bool pe;
  int64_t time_stamp;
  bool symbols_failed;
  vof_link_info *link_info;
  // Untyped because the stabs and DWARF readers each keep their own state here, which only they
  // can interpret.
  void *stabs_state;
  void *dwarf2_state;
  // Output: sections placed, and the symbol written at each entry index
  // (null for auxiliary entries), for checking relocation symbols.
  bool sections_placed;
  asymbol **numbered;
  // Number of slots in `numbered`; an index at or beyond it names no written symbol.
  uint64_t numbered_count;
};

// An unchecked cast: the file must already hold COFF data. The result can be modified even though
// the file is passed as const.
inline coff_object_data *coff_data(const vof *file) {
  return static_cast<coff_object_data *>(file->format_data);
}
// Null as long as the section has no COFF data, so callers must test it or create the data with
// coff_section_data_create first.
inline coff_section_data *coff_section_data_of(const vof_section *section) {
  return static_cast<coff_section_data *>(section->format_data);
}

// ---------------------------------------------------------------------------
// The back-end record
// ---------------------------------------------------------------------------

struct coff_backend {
  // The layout of an auxiliary entry depends on the symbol that owns it, so the reader is given
  // that symbol's type and storage class and the entry's place among its siblings.
  void (*aux_in)(vof_cursor &in, unsigned type, unsigned sclass, unsigned index, unsigned count,
                 coff_aux_entry *out);
  void (*symbol_in)(vof_cursor &in, coff_symbol_entry *out);
  void (*line_in)(vof_cursor &in, coff_line_record *out);
  // The writers are given no buffer size. The caller must provide room in `out` for the matching
  // record size listed further down.
  unsigned (*aux_out)(const coff_aux_entry *in, unsigned type, unsigned sclass, unsigned index,
                      unsigned count, uint8_t *out);
  unsigned (*symbol_out)(const coff_symbol_entry *in, uint8_t *out);
  unsigned (*line_out)(const coff_line_record *in, uint8_t *out);
  unsigned (*reloc_out)(const coff_reloc_record *in, uint8_t *out);
  unsigned (*file_header_out)(const coff_file_header *in, uint8_t *out);
  unsigned (*optional_header_out)(const coff_optional_header *in, uint8_t *out);
  unsigned (*section_header_out)(const coff_section_header *in, uint8_t *out);
  unsigned file_header_size;
  unsigned optional_header_size;
  unsigned section_header_size;
  unsigned symbol_size;
  unsigned aux_size;
  unsigned reloc_size;
  unsigned line_size;
  unsigned file_name_length;
  bool long_file_names;
  bool long_section_names;
  // Fits coff_no_long_section_names, for a back end that does not offer a choice.
  bool (*set_long_section_names)(vof *file, int enable);
  unsigned default_section_alignment_power;
  bool force_symnames_in_strings;
  unsigned debug_string_prefix_length;
  unsigned max_sections;
  void (*file_header_in)(vof_cursor &in, coff_file_header *out);
  void (*optional_header_in)(vof_cursor &in, coff_optional_header *out);
  void (*section_header_in)(vof_cursor &in, coff_section_header *out);
  void (*reloc_in)(vof_cursor &in, coff_reloc_record *out);
  bool (*magic_ok)(const coff_file_header *header);
  bool (*arch_from_header)(vof *file, const coff_file_header *header);
  bool (*setup_object_data)(vof *file, const coff_file_header *header,
                            const coff_optional_header *optional);
  bool (*section_flags_from_header)(vof *file, const coff_section_header *header, const char *name,
                                    vof_section *section, uint32_t *flags);
  void (*set_section_alignment)(vof *file, vof_section *section, const coff_section_header *h);
  bool (*load_symbols)(vof *file);
  bool (*names_in_debug_section)(vof *file, const coff_symbol_entry *entry);
  bool (*aux_hook)(vof *file, vof_section *section, coff_native_entry *owner, unsigned index,
                   coff_native_entry *aux);
  bool (*print_aux)(vof *file, FILE *stream, coff_native_entry *owner, coff_native_entry *aux,
                    unsigned index);
  // These two take no arguments and serve 16-bit relocation. A back end without it can put in the
  // dummy functions below, which do not return: calling one ends the run.
  void (*reloc16_extra_cases)();
  int (*reloc16_estimate)();
  // Returns one of the coff_kind values as a plain int, which is why that enum has int as its
  // underlying type.
  int (*symbol_kind)(vof *file, const coff_symbol_entry *entry);
  bool (*place_sections)(vof *file);
  bool (*start_final_link)(vof *output, vof_link_info *info);
  bool (*relocate_section)(vof *output, vof_link_info *info, vof *input, vof_section *section);
  const vof_reloc_howto *(*howto_for_type)(unsigned type);
  // Two results: the return value tells success or failure, and `adjusted` whether the index was
  // changed. An unchanged index is not an error.
  bool (*adjust_symbol_index)(vof *output, vof_link_info *info, vof *input, vof_section *section,
                              coff_reloc_record *reloc, bool *adjusted);
  bool (*add_one_symbol)(vof_link_info *info, vof *input, const char *name, uint32_t flags,
                         vof_section *section, vof_vma value, const char *string, bool copy,
                         bool collect, vof_link_hash_entry **entry);
  bool (*output_started)(vof *file);
  bool (*postscript_ok)(vof *file, vof_link_info *info);
  bool (*print_private_data)(vof *file, FILE *stream);
};

// Valid only for a file whose vector is a COFF one, since other formats keep a different record in
// the same place.
inline const coff_backend *coff_backend_of(const vof *file) {
  return static_cast<const coff_backend *>(_vof_vector_backend(file));
}

// ---------------------------------------------------------------------------
// Record converters (records.cc)
// ---------------------------------------------------------------------------

void coff_read_file_header(vof_cursor &in, coff_file_header *out);
// The converters have the signatures of the slots in coff_backend, so a back end with the standard
// layout can name them directly.
unsigned coff_write_file_header(const coff_file_header *in, uint8_t *out);
void coff_read_optional_header(vof_cursor &in, coff_optional_header *out);
unsigned coff_write_optional_header(const coff_optional_header *in, uint8_t *out);
void coff_read_section_header(vof_cursor &in, coff_section_header *out);
unsigned coff_write_section_header(const coff_section_header *in, uint8_t *out);
void coff_read_symbol_record(vof_cursor &in, coff_symbol_entry *out);
unsigned coff_write_symbol_record(const coff_symbol_entry *in, uint8_t *out);
// Must be given the same type, storage class and position as were used when the entry was written,
// or the bytes are read under another layout.
void coff_read_aux_record(vof_cursor &in, unsigned type, unsigned sclass, unsigned index,
                          unsigned count, coff_aux_entry *out);
unsigned coff_write_aux_record(const coff_aux_entry *in, unsigned type, unsigned sclass,
                               unsigned index, unsigned count, uint8_t *out);
void coff_read_line_record(vof_cursor &in, coff_line_record *out);
unsigned coff_write_line_record(const coff_line_record *in, uint8_t *out);
void coff_read_reloc_record(vof_cursor &in, coff_reloc_record *out);
unsigned coff_write_reloc_record(const coff_reloc_record *in, uint8_t *out);

// ---------------------------------------------------------------------------
// Format set-up (format.cc)
// ---------------------------------------------------------------------------

bool coff_new_object_data(vof *file);
bool coff_setup_object_data(vof *file, const coff_file_header *header,
                            const coff_optional_header *optional);
bool coff_section_created(vof *file, vof_section *section);
bool coff_section_flags_from_header(vof *file, const coff_section_header *header, const char *name,
                                    vof_section *section, uint32_t *flags);
uint32_t coff_section_type_flags(const vof_section *section);
bool coff_print_aux_hook(vof *file, FILE *stream, coff_native_entry *owner, coff_native_entry *aux,
                         unsigned index);
// Fills a required slot in the back-end record; marked as not returning, so code after a call is
// never reached.
[[noreturn]] void dummy_reloc16_extra_cases();
[[noreturn]] int dummy_reloc16_estimate();
bool coff_no_long_section_names(vof *file, int enable);
bool coff_close_cleanup(vof *file);

// ---------------------------------------------------------------------------
// Reading (read.cc, symbols.cc)
// ---------------------------------------------------------------------------

const vof_format_vector *coff_recognize_object(vof *file);
const vof_format_vector *coff_accept_object(vof *file, unsigned section_count,
                                            const coff_file_header *header,
                                            const coff_optional_header *optional);
// The raw symbol table, read for the native table and released after it.
bool _vof_coff_load_external_symbols(vof *file, std::vector<uint8_t> &raw);
coff_native_entry *coff_read_native_symbols(vof *file);
const char *_vof_coff_load_string_table(vof *file);
bool _vof_coff_release_symbol_buffers(vof *file);
// A short name lies in the entry itself, up to eight characters without a closing null, so the
// buffer has nine bytes to add one. The result may point into the buffer and then lasts no longer
// than it does.
const char *_vof_coff_symbol_name(vof *file, const coff_symbol_entry *entry, char buffer[9]);
bool coff_load_symbols(vof *file);
bool coff_load_symbols_once(vof *file);
enum coff_kind : int { coff_kind_global, coff_kind_common, coff_kind_undefined, coff_kind_local };
int coff_symbol_kind(vof *file, const coff_symbol_entry *entry);
// The number is signed because COFF gives meaning to values below 1: sections count from 1, 0 is
// undefined, -1 absolute and -2 debugging.
vof_section *coff_section_by_index(vof *file, int section_number);
void *coff_read_block(vof *file, file_ptr position, vof_size_type size);
char *coff_copy_name(vof *file, const char *text, size_t maximum);
// Has the untyped form that qsort calls for, so nothing checks that the array holds the elements
// it expects.
int coff_compare_function_lines(const void *a, const void *b);
// The COFF symbol behind a generic one, or null when it is not one.
coff_symbol *coff_symbol_from(asymbol *symbol);
// Index of a native entry in its file's table.
int64_t coff_native_index(vof *file, const coff_native_entry *entry);

// ---------------------------------------------------------------------------
// Symbol services (symbol_services.cc)
// ---------------------------------------------------------------------------

int64_t coff_symtab_size(vof *file);
// The caller provides the array, sized in bytes by coff_symtab_size; ask for the size first and
// treat a negative answer as an error.
int64_t coff_read_symtab(vof *file, asymbol **array);
asymbol *coff_new_symbol(vof *file);
asymbol *coff_new_debug_symbol(vof *file, void *ptr, unsigned long size);
vof_line_number *coff_symbol_lines(vof *file, asymbol *symbol);
void coff_symbol_info(vof *file, asymbol *symbol, vof_symbol_info *info);
bool _vof_coff_is_local_label(vof *file, const char *name);
void coff_print_symbol_entry(vof *file, FILE *stream, asymbol *symbol, vof_print_symbol_type how);

// ---------------------------------------------------------------------------
// Relocations (relocs.cc)
// ---------------------------------------------------------------------------

int64_t coff_reloc_vector_size(vof *file, vof_section *section);
int64_t coff_read_relocs(vof *file, vof_section *section, vof_reloc_entry **array,
                         asymbol **symbols);
coff_reloc_record *_vof_coff_internal_relocs(vof *file, vof_section *section, bool cache,
                                             uint8_t *raw, bool copy, coff_reloc_record *records);
// Takes the first undefined index that coff_number_symbols reports, so the symbols must be
// numbered before relocations are written.
bool coff_write_relocs(vof *file, uint64_t first_undefined);

// ---------------------------------------------------------------------------
// Writing (write.cc)
// ---------------------------------------------------------------------------

bool coff_place_sections(vof *file);
bool coff_write_section_bytes(vof *file, vof_section *section, const void *bytes, file_ptr offset,
                              vof_size_type count);
bool coff_write_object(vof *file);
int coff_headers_size(vof *file, vof_link_info *info);
unsigned coff_count_line_numbers(vof *file);
bool coff_number_symbols(vof *file, uint64_t *first_undefined);
// Turns pointers between native entries back into table indices. It therefore belongs after the
// numbering and before coff_write_symbol_table.
bool coff_resolve_symbol_references(vof *file);
bool coff_write_symbol_table(vof *file);
bool coff_write_line_numbers(vof *file);
void coff_silent_error_handler(const char *format, va_list args);
bool coff_link_output_started(vof *file);
bool coff_link_postscript_ok(vof *file, vof_link_info *info);

// ---------------------------------------------------------------------------
// Line lookup, garbage collection, link-once sections (lines.cc, gc.cc)
// ---------------------------------------------------------------------------

bool coff_nearest_line(vof *file, asymbol **symbols, vof_section *section, vof_vma offset,
                       const char **file_name, const char **function_name, unsigned *line,
                       unsigned *discriminator);
// Like the plain lookup but with the names of the DWARF sections supplied by the caller; it
// reports no discriminator.
bool coff_nearest_line_with_sections(vof *file, asymbol **symbols, vof_section *section,
                                     vof_vma offset, const char **file_name,
                                     const char **function_name, unsigned *line,
                                     const void *dwarf_sections);
// Takes no section or offset, so it continues from what the preceding line lookup left in the
// file's data.
bool coff_inliner_info(vof *file, const char **file_name, const char **function_name,
                       unsigned *line);
coff_section_data *coff_section_data_create(vof *file, vof_section *section);
bool vof_coff_gc_sections(vof *file, vof_link_info *info);
bool _vof_coff_section_already_linked(vof *file, vof_section *section, vof_link_info *info);
// Has the type of coff_gc_mark_hook and can be passed as such. A relocation's target comes either
// as a hash entry, for a global symbol, or as a native entry, for a local one.
vof_section *coff_gc_section_for_reloc(vof_section *section, vof_link_info *info,
                                       const coff_reloc_record *reloc, vof_link_hash_entry *entry,
                                       const coff_native_entry *native);
using coff_gc_mark_hook = vof_section *(*)(vof_section *, vof_link_info *,
                                           const coff_reloc_record *, vof_link_hash_entry *,
                                           const coff_native_entry *);
bool coff_gc_mark_section(vof_link_info *info, vof_section *section, coff_gc_mark_hook hook);
// The untyped second argument makes it fit as a callback for walking the link hash table.
bool coff_gc_hide_symbol(vof_link_hash_entry *entry, void *data);

// ---------------------------------------------------------------------------
// SPARC specifics (vof/sparc/coff_sparc*.cc)
// ---------------------------------------------------------------------------

extern const coff_backend coff_sparc_backend;
bool coff_sparc_magic_ok(const coff_file_header *header);
bool coff_sparc_arch_from_header(vof *file, const coff_file_header *header);
bool coff_sparc_set_arch_mach(vof *file, vof_architecture arch, unsigned long mach);
const vof_reloc_howto *coff_sparc_howto_for_code(vof *file, vof_reloc_code code);
const vof_reloc_howto *coff_sparc_howto_for_name(vof *file, const char *name);
const vof_reloc_howto *coff_sparc_howto_for_type(unsigned type);
vof_reloc_status coff_sparc_reloc_hook(vof *file, vof_reloc_entry *entry, asymbol *symbol,
                                       void *data, vof_section *input_section, vof *output,
                                       char **error_message);
// Bounds the table below. A relocation type read from a file has to be compared with it before it
// is used as an index.
inline constexpr unsigned COFF_SPARC_RELOC_TYPES = 24;
extern const vof_reloc_howto coff_sparc_howto_table[COFF_SPARC_RELOC_TYPES];
