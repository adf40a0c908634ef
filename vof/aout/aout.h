// Internals of the SunOS a.out back end: the exec header and file layout,
// the per-file a.out data, a.out symbols, the relocation tables, the link
// hash entries and the SunOS dynamic and core records, shared by the units
// of vof/aout/ and its tests.  Everything lives on the file's arena.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "vof/arch.h"
#include "vof/core/libvof.h"
#include "vof/link/liblink.h"

extern const vof_format_vector sparc_aout_sunos_be_vec;

// ---------------------------------------------------------------------------
// Exec header and layout
// ---------------------------------------------------------------------------

constexpr unsigned AOUT_HEADER_SIZE = 32;
constexpr unsigned AOUT_SYMBOL_SIZE = 12;
constexpr unsigned AOUT_STD_RELOC_SIZE = 8;
constexpr unsigned AOUT_EXT_RELOC_SIZE = 12;
constexpr vof_vma AOUT_PAGE_SIZE = 0x2000;
constexpr vof_vma AOUT_TEXT_START = AOUT_PAGE_SIZE + AOUT_HEADER_SIZE;

enum : unsigned {
  AOUT_OMAGIC = 0x107,
  AOUT_NMAGIC = 0x108,
  AOUT_ZMAGIC = 0x10b,
  AOUT_QMAGIC = 0xcc,
  AOUT_OLD_IMPURE = 0x10d,
};

struct aout_exec_header {
  uint64_t a_info;
  uint64_t a_text;
  uint64_t a_data;
  uint64_t a_bss;
  uint64_t a_syms;
  uint64_t a_entry;
  uint64_t a_trsize;
  uint64_t a_drsize;
};

inline unsigned aout_magic(const aout_exec_header &h) { return unsigned(h.a_info & 0xffff); }
inline unsigned aout_machine(const aout_exec_header &h) {
  return unsigned((h.a_info >> 16) & 0xff);
}

enum aout_magic_kind : uint8_t { aout_undecided = 0, aout_kind_z, aout_kind_o, aout_kind_n };
enum aout_subformat : uint8_t { aout_subformat_default = 0, aout_subformat_q };

// Where the parts of a file read lie, from its header alone.
struct aout_layout {
  vof_vma text_vma;
  vof_size_type text_size;
  file_ptr text_offset;
  vof_vma data_vma;
  file_ptr data_offset;
  vof_vma bss_vma;
  file_ptr treloc_offset;
  file_ptr dreloc_offset;
  file_ptr sym_offset;
  file_ptr str_offset;
};
// False for a ZMAGIC header whose text is counted with the header yet holds
// fewer than 32 bytes (it would have a negative size).
bool aout_compute_layout(const aout_exec_header &h, aout_layout *out);
// The layout a reader of FILE takes from H: that of aout_compute_layout,
// moved with the entry point where the format does so.
bool aout_header_layout(vof *file, const aout_exec_header &h, aout_layout *out);

void aout_32_swap_exec_header_in(std::span<const uint8_t, AOUT_HEADER_SIZE> bytes,
                                 aout_exec_header *out);
void aout_32_swap_exec_header_out(const aout_exec_header &h, uint8_t out[AOUT_HEADER_SIZE]);

// The machine-type code for an architecture; *unknown says the pair has none.
unsigned aout_32_machine_type(vof_architecture arch, unsigned long mach, bool *unknown);

// ---------------------------------------------------------------------------
// Symbols
// ---------------------------------------------------------------------------

struct aout_symbol {
  asymbol symbol;
  int16_t desc;
  int8_t other;
  uint8_t type;
};

enum : uint8_t {
  N_UNDF = 0x00,
  N_EXT = 0x01,
  N_ABS = 0x02,
  N_TEXT = 0x04,
  N_DATA = 0x06,
  N_BSS = 0x08,
  N_INDR = 0x0a,
  N_FN_SEQ = 0x0c,
  N_WEAKU = 0x0d,
  N_WEAKA = 0x0e,
  N_WEAKT = 0x0f,
  N_WEAKD = 0x10,
  N_WEAKB = 0x11,
  N_COMM = 0x12,
  N_SETA = 0x14,
  N_SETT = 0x16,
  N_SETD = 0x18,
  N_SETB = 0x1a,
  N_SETV = 0x1c,
  N_WARNING = 0x1e,
  N_FN = 0x1f,
  N_TYPE = 0x1e,
  N_STAB = 0xe0,
};

// One raw nlist record, decoded.
struct aout_raw_symbol {
  uint32_t strx;
  uint8_t type;
  int8_t other;
  int16_t desc;
  int32_t value;
};

// ---------------------------------------------------------------------------
// Per-file data
// ---------------------------------------------------------------------------

struct aout_backend_record;
struct sunos_dynamic_info;

struct aout_private_data {
  aout_exec_header header;
  aout_symbol *symbols;
  uint32_t symbol_count;
  vof_section *text;
  vof_section *data;
  vof_section *bss;
  file_ptr sym_offset;
  file_ptr str_offset;
  vof_vma page_size;
  vof_vma segment_size;
  vof_vma zmagic_disk_block_size;
  unsigned header_size;
  aout_magic_kind kind;
  aout_subformat subformat;
  unsigned reloc_entry_size;
  unsigned symbol_entry_size;
  // Raw symbols and strings, as read (Parts shared with the linker).
  aout_raw_symbol *raw_symbols;
  uint32_t raw_symbol_count;
  char *strings;
  uint64_t string_size;
  vof_link_hash_entry **symbol_hashes;
  sunos_dynamic_info *dynamic_info;
  char *line_buffer;
  // Relocation file offsets of text and data, for files read.
  file_ptr treloc_offset;
  file_ptr dreloc_offset;
  // Set by the final link, which writes symbols, strings and relocations
  // itself: closing the output then writes the header alone.
  bool link_wrote_symbols;
  // GOT offsets of local symbols (SunOS dynamic linking), one per raw symbol.
  vof_vma *local_got_offsets;
};

inline aout_private_data *aout_data(const vof *file) {
  return static_cast<aout_private_data *>(file->format_data);
}
inline bool aout_is_aout(const vof *file) {
  return file && file->vector && vof_flavour_of(file) == FLAVOUR_AOUT &&
         file->format == vof_object && file->format_data != nullptr;
}

// Back-end record: the SunOS values and hooks.
struct aout_backend_record {
  bool zmagic_mapped_contiguous;
  bool text_includes_header;
  bool entry_is_text_address;
  uint8_t exec_header_flags;
  vof_vma default_text_vma;
  bool exec_header_not_counted;
  bool (*set_sizes)(vof *file);
};

extern const aout_backend_record sunos_backend;

inline const aout_backend_record *aout_backend(const vof *file) {
  return static_cast<const aout_backend_record *>(_vof_vector_backend(file));
}

// ---------------------------------------------------------------------------
// Format operations (header.cc, write.cc)
// ---------------------------------------------------------------------------

const vof_format_vector *sunos_object_p(vof *file);
const vof_format_vector *aout_32_some_aout_object_p(vof *file, const aout_exec_header &header,
                                                    const vof_format_vector *(*callback)(vof *));
bool aout_32_make_sections(vof *file);
bool aout_32_set_arch_mach(vof *file, vof_architecture arch, unsigned long mach);
bool aout_32_new_section_hook(vof *file, vof_section *section);
bool aout_make_object(vof *file);
bool sunos_write_object_contents(vof *file);
bool aout_32_set_section_contents(vof *file, vof_section *section, const void *data,
                                  file_ptr offset, vof_size_type count);
bool aout_32_adjust_sizes_and_vmas(vof *file);
bool aout_32_free_cached_info(vof *file);
bool aout_32_close_and_cleanup(vof *file);
bool sunos_merge_private_file_data(vof *input, vof_link_info *info);
bool sunos_copy_private_section_data(vof *input, vof_section *isec, vof *output, vof_section *osec);
// A section other than text, data and BSS that may be written into the text
// part of a demand-paged output.
bool aout_section_merges_into_text(vof *file, const vof_section *section);
// The section-type code (4, 6, 8, or 2 for absolute and others) of an output section.
unsigned aout_section_code(const vof *file, const vof_section *section);

// ---------------------------------------------------------------------------
// Symbols (symbols.cc, nearest_line.cc)
// ---------------------------------------------------------------------------

aout_raw_symbol aout_decode_raw_symbol(std::span<const uint8_t, AOUT_SYMBOL_SIZE> bytes);
bool aout_get_external_symbols(vof *file);
bool aout_translate_symbol_table(vof *file, aout_symbol *out, const aout_raw_symbol *raw,
                                 uint32_t count, const char *strings, uint64_t string_size,
                                 bool dynamic);
bool aout_32_slurp_symbol_table(vof *file);
int64_t aout_32_get_symtab_upper_bound(vof *file);
int64_t aout_32_canonicalize_symtab(vof *file, asymbol **out);
asymbol *aout_32_make_empty_symbol(vof *file);
void aout_32_print_symbol(vof *file, FILE *stream, asymbol *symbol, vof_print_symbol_type how);
void aout_32_get_symbol_info(vof *file, asymbol *symbol, vof_symbol_info *info);
int64_t aout_32_read_minisymbols(vof *file, bool dynamic, void **data, unsigned *entry_size);
asymbol *aout_32_minisymbol_to_symbol(vof *file, bool dynamic, const void *data, const void *entry,
                                      asymbol *storage);
bool aout_32_write_syms(vof *file);
// Whether an output symbol gets an nlist record, and how many do.
bool aout_symbol_is_written(const asymbol *symbol);
uint32_t aout_written_symbol_count(const vof *file);
bool aout_32_find_nearest_line(vof *file, asymbol **symbols, vof_section *section, vof_vma offset,
                               const char **file_name, const char **function_name, unsigned *line,
                               unsigned *discriminator);

// ---------------------------------------------------------------------------
// Relocations (relocs.cc, reloc_tables.cc)
// ---------------------------------------------------------------------------

constexpr unsigned AOUT_STD_HOWTO_COUNT = 41;
constexpr unsigned AOUT_EXT_HOWTO_COUNT = 27;
extern const vof_reloc_howto aout_32_std_howto_table[AOUT_STD_HOWTO_COUNT];
extern const vof_reloc_howto aout_32_ext_howto_table[AOUT_EXT_HOWTO_COUNT];

// Decoded fields of one relocation record of either format.
struct aout_raw_reloc {
  int32_t address;
  uint32_t index;
  bool external;
  // Standard format.
  bool pcrel, baserel, jmptable, relative;
  unsigned length;
  // Extended format.
  unsigned type;
  int32_t addend;
};
aout_raw_reloc aout_decode_std_reloc(std::span<const uint8_t> bytes, bool big_endian);
aout_raw_reloc aout_decode_ext_reloc(std::span<const uint8_t> bytes, bool big_endian);
void aout_encode_std_reloc(const aout_raw_reloc &r, bool big_endian, uint8_t out[8]);
void aout_encode_ext_reloc(const aout_raw_reloc &r, bool big_endian, uint8_t out[12]);
const vof_reloc_howto *aout_std_howto(const aout_raw_reloc &r);
const vof_reloc_howto *aout_ext_howto(unsigned type);

void aout_32_swap_std_reloc_in(vof *file, std::span<const uint8_t> record, vof_reloc_entry *out,
                               asymbol **symbols, uint64_t symbol_count);
void aout_32_swap_ext_reloc_in(vof *file, std::span<const uint8_t> record, vof_reloc_entry *out,
                               asymbol **symbols, uint64_t symbol_count);
bool aout_32_swap_std_reloc_out(vof *file, const vof_reloc_entry *entry, uint8_t out[8]);
bool aout_32_swap_ext_reloc_out(vof *file, const vof_reloc_entry *entry, uint8_t out[12]);
int64_t aout_32_get_reloc_upper_bound(vof *file, vof_section *section);
int64_t aout_32_canonicalize_reloc(vof *file, vof_section *section, vof_reloc_entry **out,
                                   asymbol **symbols);
bool aout_32_slurp_reloc_table(vof *file, vof_section *section, asymbol **symbols);
bool aout_32_squirt_out_relocs(vof *file, vof_section *section);
const vof_reloc_howto *aout_32_reloc_type_lookup(vof *file, vof_reloc_code code);
const vof_reloc_howto *aout_32_reloc_name_lookup(vof *file, const char *name);

// ---------------------------------------------------------------------------
// SunOS dynamic information (sunos_dynamic.cc)
// ---------------------------------------------------------------------------

struct sunos_dynamic_info {
  bool valid;
  uint32_t ld_loaded, ld_need, ld_rules, ld_got, ld_plt, ld_rel, ld_hash, ld_stab, ld_stab_hash,
      ld_buckets, ld_symbols, ld_symb_size, ld_text, ld_plt_sz;
  uint64_t dynsym_count;
  uint64_t dynrel_count;
  aout_raw_symbol *dynsym;
  char *dynstr;
  aout_symbol *canonical_dynsym;
  vof_reloc_entry *canonical_dynrel;
};

bool sunos_read_dynamic_info(vof *file);
bool sunos_slurp_dynamic_symtab(vof *file);
int64_t sunos_get_dynamic_symtab_upper_bound(vof *file);
int64_t sunos_canonicalize_dynamic_symtab(vof *file, asymbol **out);
int64_t sunos_get_dynamic_reloc_upper_bound(vof *file);
int64_t sunos_canonicalize_dynamic_reloc(vof *file, vof_reloc_entry **out, asymbol **symbols);

// ---------------------------------------------------------------------------
// SunOS core files (core_file.cc)
// ---------------------------------------------------------------------------

struct sunos_core_record {
  uint32_t magic;
  uint32_t length;
  file_ptr reg_pos;
  unsigned reg_size;
  aout_exec_header exec;
  int32_t signal;
  uint32_t text_size;
  uint32_t data_size;
  vof_vma data_address;
  uint32_t stack_size;
  vof_vma stack_top;
  char command[17];
  file_ptr fp_pos;
  unsigned fp_size;
  uint32_t exception_code;
};

inline sunos_core_record *sunos_core_of(const vof *file) {
  return static_cast<sunos_core_record *>(file->format_data);
}

const vof_format_vector *sunos_core_file_p(vof *file);
char *sunos_core_failing_command(vof *file);
int sunos_core_failing_signal(vof *file);
bool sunos_core_file_matches_executable_p(vof *core, vof *exec);

// ---------------------------------------------------------------------------
// Linking (link.cc)
// ---------------------------------------------------------------------------

vof_link_hash_table *aout_32_link_hash_table_create(vof *output);
bool aout_32_link_add_symbols(vof *input, vof_link_info *info);
bool sunos_final_link(vof *output, vof_link_info *info);
