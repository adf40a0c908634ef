// Public interface of the object-file library: open files, target vectors,
// sections, symbols, relocations, architectures and link records.  Tools and
// the debugger include this; format back ends add libvof.h for internals.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>

struct chunk_arena;
struct stat;

using vof_vma = uint64_t;
using vof_size_type = uint64_t;
using vof_signed_vma = int64_t;
using file_ptr = int64_t;

struct vof;
struct vof_section;
using asection = vof_section;
struct asymbol;
struct vof_format_vector;
struct vof_arch_info;
struct vof_reloc_howto;
struct vof_reloc_entry;
struct vof_io_ops;
struct vof_link_info;
struct vof_link_hash_table;
struct vof_link_hash_entry;
struct vof_link_order;
struct vof_symbol_info;
struct vof_member_data;
struct vof_map_symbol;
struct vof_window;
struct vof_line_number;
struct vof_flag_info;

// ---------------------------------------------------------------------------
// Error codes and reporting
// ---------------------------------------------------------------------------

enum vof_error_code : int {
  vof_error_none = 0,
  vof_error_system_call,
  vof_error_invalid_target,
  vof_error_wrong_format,
  vof_error_wrong_object_format,
  vof_error_invalid_operation,
  vof_error_no_memory,
  vof_error_no_symbols,
  vof_error_no_armap,
  vof_error_no_more_archived_files,
  vof_error_malformed_archive,
  vof_error_missing_dso,
  vof_error_file_not_recognized,
  vof_error_file_ambiguously_recognized,
  vof_error_no_contents,
  vof_error_nonrepresentable_section,
  vof_error_no_debug_section,
  vof_error_bad_value,
  vof_error_file_truncated,
  vof_error_file_too_big,
  vof_error_sorry,
  vof_error_on_input,
  vof_error_invalid_error_code,
};

// Texts of the codes, in code order.
extern const char *const vof_errmsgs[23];

using vof_error_handler = void (*)(const char *format, va_list args);
using vof_assert_handler = void (*)(const char *format, const char *version,
                                    const char *file, int line);

void vof_set_error(vof_error_code code);
void vof_set_input_error(vof *input, vof_error_code code);
vof_error_code vof_last_error();
const char *vof_error_text(vof_error_code code);
void vof_print_error(const char *message);
vof_error_handler vof_install_error_handler(vof_error_handler handler);
void vof_set_program_name_for_errors(const char *name);
vof_assert_handler vof_install_assert_handler(vof_assert_handler handler);

// ---------------------------------------------------------------------------
// String hash tables and string tables
// ---------------------------------------------------------------------------

struct vof_hash_entry {
  vof_hash_entry *next;
  const char *string;
  uint64_t hash;
};

struct vof_hash_table;
using vof_hash_new_entry_fn = vof_hash_entry *(*)(vof_hash_entry *entry, vof_hash_table *table,
                                                 const char *key);

struct vof_hash_table {
  vof_hash_entry **buckets;
  vof_hash_new_entry_fn new_entry;
  chunk_arena *arena;
  uint32_t bucket_count;
  uint32_t entry_count;
  uint32_t entry_size;
  unsigned frozen : 1;
};

struct vof_string_table;

bool vof_hash_table_init_sized(vof_hash_table *table, vof_hash_new_entry_fn new_entry,
                               unsigned entry_size, unsigned bucket_count);
bool vof_hash_table_init(vof_hash_table *table, vof_hash_new_entry_fn new_entry,
                         unsigned entry_size);
void vof_hash_table_release(vof_hash_table *table);
vof_hash_entry *vof_hash_lookup(vof_hash_table *table, const char *key, bool create, bool copy);
vof_hash_entry *vof_hash_insert(vof_hash_table *table, const char *key, uint64_t hash);
void vof_hash_rename(vof_hash_table *table, const char *new_key, vof_hash_entry *entry);
void vof_hash_replace(vof_hash_table *table, vof_hash_entry *old_entry, vof_hash_entry *new_entry);
void *vof_hash_allocate(vof_hash_table *table, size_t size);
vof_hash_entry *vof_hash_new_entry(vof_hash_entry *entry, vof_hash_table *table, const char *key);
void vof_hash_for_each(vof_hash_table *table, bool (*function)(vof_hash_entry *, void *),
                       void *data);
void vof_hash_choose_default_size(size_t request);
// The hash of a key as the tables compute it (exposed for callers that
// insert with a precomputed hash).
uint64_t vof_hash_string(const char *key);

// ---------------------------------------------------------------------------
// Architectures
// ---------------------------------------------------------------------------

enum vof_architecture : uint32_t {
  vof_arch_unknown = 0,
  vof_arch_sparc = 5,
};

enum : unsigned long {
  vof_mach_sparc = 1,
  vof_mach_sparc_sparclet,
  vof_mach_sparc_sparclite,
  vof_mach_sparc_v8plus,
  vof_mach_sparc_v8plusa,
  vof_mach_sparc_sparclite_le,
  vof_mach_sparc_v9,
  vof_mach_sparc_v9a,
  vof_mach_sparc_v8plusb,
  vof_mach_sparc_v9b,
  vof_mach_sparc_v8plusc,
  vof_mach_sparc_v9c,
  vof_mach_sparc_v8plusd,
  vof_mach_sparc_v9d,
  vof_mach_sparc_v8pluse,
  vof_mach_sparc_v9e,
  vof_mach_sparc_v8plusv,
  vof_mach_sparc_v9v,
  vof_mach_sparc_v8plusm,
  vof_mach_sparc_v9m,
  vof_mach_sparc_v8plusm8,
  vof_mach_sparc_v9m8,
};

struct vof_arch_info {
  int32_t word_bits;
  int32_t address_bits;
  int32_t byte_bits;
  vof_architecture arch;
  unsigned long mach;
  const char *arch_name;
  const char *printable_name;
  uint32_t section_align_power;
  bool is_default;
  const vof_arch_info *(*compatible)(const vof_arch_info *, const vof_arch_info *);
  bool (*scan)(const vof_arch_info *, const char *);
  void *(*fill)(vof_size_type count, bool big_endian, bool code);
  const vof_arch_info *next;
  int32_t insn_reloc_reach;
};

extern const vof_arch_info vof_sparc_arch;
extern const vof_arch_info vof_default_arch_struct;

const vof_arch_info *vof_scan_arch(const char *name);
const char **vof_arch_name_list();
const vof_arch_info *vof_compatible_arch(const vof *a, const vof *b, bool accept_unknown);
const vof_arch_info *vof_find_arch_info(vof_architecture arch, unsigned long mach);
const char *vof_arch_mach_printable_name(vof_architecture arch, unsigned long mach);
unsigned vof_octets_per_byte_for_arch(vof_architecture arch, unsigned long mach);
bool vof_default_set_arch_and_mach(vof *file, vof_architecture arch, unsigned long mach);
void vof_assign_arch_info(vof *file, const vof_arch_info *info);
const vof_arch_info *vof_arch_info_of(const vof *file);
vof_architecture vof_arch_of(const vof *file);
unsigned long vof_mach_of(const vof *file);
unsigned vof_address_bits(const vof *file);
unsigned vof_bits_per_byte(const vof *file);
const char *vof_printable_arch_name(const vof *file);
unsigned vof_section_octets_per_byte(const vof *file, const vof_section *section);
const vof_arch_info *vof_default_compatible(const vof_arch_info *a, const vof_arch_info *b);
void *vof_default_fill(vof_size_type count, bool big_endian, bool code);
bool vof_default_scan(const vof_arch_info *info, const char *name);

// ---------------------------------------------------------------------------
// Sections
// ---------------------------------------------------------------------------

enum : uint32_t {
  ALLOC = 0x1,
  LOAD = 0x2,
  RELOC = 0x4,
  READONLY = 0x8,
  CODE = 0x10,
  DATA = 0x20,
  ROM = 0x40,
  CONSTRUCTOR = 0x80,
  HAS_CONTENTS = 0x100,
  NEVER_LOAD = 0x200,
  THREAD_LOCAL = 0x400,
  IS_COMMON = 0x1000,
  DEBUGGING = 0x2000,
  CONTENTS_IN_MEMORY = 0x4000,
  EXCLUDE = 0x8000,
  SORT_ENTRIES = 0x10000,
  LINK_ONCE = 0x20000,
  LINK_DUPLICATES = 0xC0000,
  LINK_ONCE_DISCARD = 0,
  LINK_ONCE_ONE_ONLY = 0x40000,
  LINK_ONCE_SAME_SIZE = 0x80000,
  LINK_ONCE_SAME_CONTENTS = 0xC0000,
  CREATED_BY_LINKER = 0x100000,
  KEEP = 0x200000,
  SMALL_DATA = 0x400000,
  MERGE = 0x800000,
  STRINGS = 0x1000000,
  GROUP = 0x2000000,
  COFF_SHARED_LIBRARY = 0x4000000,
  SHARED = 0x8000000,
  BLOCK = 0x10000000,
  CLINK = 0x20000000,
  OCTETS = 0x40000000,
};

// compress_status values.
enum : unsigned {
  COMPRESS_NONE = 0,
  COMPRESS_DONE = 1,
  COMPRESS_PENDING = 2,
};

// info_type values.
enum : unsigned {
  INFO_NONE = 0,
  INFO_STABS = 1,
  INFO_MERGE = 2,
  INFO_EH_FRAME = 3,
  INFO_JUST_SYMS = 4,
  INFO_TARGET = 5,
  INFO_EH_FRAME_ENTRY = 6,
};

struct vof_section {
  const char *name;
  int32_t id;
  int32_t index;
  vof_section *next;
  vof_section *prev;
  uint32_t flags;
  unsigned vma_set_by_user : 1;
  unsigned linker_mark : 1;
  unsigned has_linker_input : 1;
  unsigned gc_mark : 1;
  unsigned compress_status : 2;
  unsigned segment_mark : 1;
  unsigned info_type : 3;
  unsigned uses_rela : 1;
  unsigned target_flag0 : 1;
  unsigned target_flag1 : 1;
  unsigned target_flag2 : 1;
  unsigned target_flag3 : 1;
  unsigned target_flag4 : 1;
  unsigned target_flag5 : 1;
  vof_vma vma;
  vof_vma lma;
  vof_size_type size;
  vof_size_type raw_size;
  vof_size_type compressed_size;
  void *relax_table;
  int32_t relax_count;
  vof_vma output_offset;
  vof_section *output_section;
  uint32_t alignment_power;
  vof_reloc_entry *relocs;
  vof_reloc_entry **output_relocs;
  uint32_t reloc_count;
  file_ptr file_offset;
  file_ptr reloc_file_offset;
  file_ptr line_file_offset;
  void *client_data;
  uint8_t *contents;
  void *line_numbers;
  uint32_t line_count;
  uint32_t entry_size;
  vof_section *kept_section;
  file_ptr moving_line_file_offset;
  int32_t target_index;
  void *format_data;
  void *constructor_list;
  vof *owner;
  asymbol *symbol;
  asymbol **symbol_slot;
  void *map_head;
  void *map_tail;
};

// The standard sections: *COM*, *UND*, *ABS*, *IND*.
extern vof_section _vof_std_section[4];
extern vof_section _vof_elf_large_com_section;
#define vof_com_section_ptr (&_vof_std_section[0])
#define vof_und_section_ptr (&_vof_std_section[1])
#define vof_abs_section_ptr (&_vof_std_section[2])
#define vof_ind_section_ptr (&_vof_std_section[3])

inline bool vof_is_und_section(const vof_section *s) { return s == vof_und_section_ptr; }
inline bool vof_is_abs_section(const vof_section *s) { return s == vof_abs_section_ptr; }
inline bool vof_is_ind_section(const vof_section *s) { return s == vof_ind_section_ptr; }
inline bool vof_is_com_section(const vof_section *s) {
  return s != nullptr && (s->flags & IS_COMMON) != 0;
}
inline bool vof_is_const_section(const vof_section *s) {
  return s >= &_vof_std_section[0] && s < &_vof_std_section[4];
}

vof_section *vof_section_find_or_create(vof *file, const char *name);
vof_section *vof_new_section_with_flags(vof *file, const char *name, uint32_t flags);
vof_section *vof_new_section(vof *file, const char *name);
vof_section *vof_new_section_always_with_flags(vof *file, const char *name, uint32_t flags);
vof_section *vof_new_section_always(vof *file, const char *name);
vof_section *vof_section_by_name(vof *file, const char *name);
vof_section *vof_next_section_with_same_name(vof *file, vof_section *section);
vof_section *vof_linker_created_section(vof *file, const char *name);
vof_section *vof_section_by_name_matching(vof *file, const char *name,
                                          bool (*predicate)(vof *, vof_section *, void *),
                                          void *data);
char *vof_get_unique_section_name(vof *file, const char *templ, int *counter);
void vof_map_over_sections(vof *file, void (*function)(vof *, vof_section *, void *), void *data);
vof_section *vof_find_section_if(vof *file, bool (*predicate)(vof *, vof_section *, void *),
                                 void *data);
void vof_clear_section_list(vof *file);
bool vof_set_section_flags(vof_section *section, uint32_t flags);
void vof_section_rename(vof_section *section, const char *new_name);
bool vof_set_section_size(vof_section *section, vof_size_type size);
bool vof_set_section_contents(vof *file, vof_section *section, const void *buffer,
                              file_ptr offset, vof_size_type count);
bool vof_get_section_contents(vof *file, vof_section *section, void *buffer, file_ptr offset,
                              vof_size_type count);
bool vof_read_section_into_new_buffer(vof *file, vof_section *section, uint8_t **buffer);

// ---------------------------------------------------------------------------
// Symbols
// ---------------------------------------------------------------------------

// Stabs name of a debugging-symbol type code ("SO", "FUN", "SLINE", ...), or
// null for codes without a name.
const char *vof_stab_type_name(int type);

enum : uint32_t {
  SYM_LOCAL = 0x1,
  SYM_GLOBAL = 0x2,
  SYM_DEBUGGING = 0x4,
  SYM_FUNCTION = 0x8,
  SYM_ELF_COMMON = 0x40,
  SYM_WEAK = 0x80,
  SYM_SECTION = 0x100,
  SYM_CONSTRUCTOR = 0x800,
  SYM_WARNING = 0x1000,
  SYM_INDIRECT = 0x2000,
  SYM_FILE = 0x4000,
  SYM_DYNAMIC = 0x8000,
  SYM_OBJECT = 0x10000,
  SYM_THREAD_LOCAL = 0x40000,
  SYM_RELC = 0x80000,
  SYM_SRELC = 0x100000,
  SYM_SYNTHETIC = 0x200000,
  SYM_INDIRECT_FUNCTION = 0x400000,
  SYM_UNIQUE = 0x800000,
};

struct asymbol {
  vof *owner;
  const char *name;
  vof_vma value;
  uint32_t flags;
  vof_section *section;
  union {
    void *p;
    vof_vma i;
  } client_data;
};

struct vof_symbol_info {
  vof_vma value;
  char class_letter;
  const char *name;
  uint8_t stab_type;
  char stab_other;
  int16_t stab_desc;
  const char *stab_name;
};

// How op_print_symbol prints.
enum vof_print_symbol_type : int {
  vof_print_symbol_name = 0,
  vof_print_symbol_more,
  vof_print_symbol_all,
};

bool vof_assign_symbol_table(vof *file, asymbol **symbols, unsigned count);
char vof_symbol_class_letter(const asymbol *symbol);
bool vof_class_letter_is_undefined(char letter);
void vof_fill_symbol_info(const asymbol *symbol, vof_symbol_info *info);
void vof_print_symbol_value_and_flags(vof *file, FILE *stream, const asymbol *symbol);
bool vof_symbol_is_local_label(vof *file, const asymbol *symbol);

// ---------------------------------------------------------------------------
// Relocations
// ---------------------------------------------------------------------------

enum vof_overflow_check : unsigned {
  OVERFLOW_NONE = 0,
  OVERFLOW_BITFIELD = 1,
  OVERFLOW_SIGNED = 2,
  OVERFLOW_UNSIGNED = 3,
};

enum vof_reloc_status : int {
  RELOC_OK = 2,
  RELOC_OVERFLOW = 3,
  RELOC_OUT_OF_RANGE = 4,
  RELOC_CONTINUE = 5,
  RELOC_NOT_SUPPORTED = 6,
  RELOC_OTHER = 7,
  RELOC_UNDEFINED = 8,
  RELOC_DANGEROUS = 9,
};

struct vof_reloc_entry {
  asymbol **symbol_ref;
  vof_vma address;
  vof_vma addend;
  const vof_reloc_howto *howto;
};

using vof_reloc_special_fn = vof_reloc_status (*)(vof *file, vof_reloc_entry *entry,
                                                  asymbol *symbol, void *data,
                                                  vof_section *input_section, vof *output,
                                                  char **error_message);

struct vof_reloc_howto {
  uint32_t type;
  unsigned size_code : 3;
  unsigned bit_size : 7;
  unsigned right_shift : 6;
  unsigned bit_position : 6;
  unsigned overflow_check : 2;
  unsigned negate : 1;
  unsigned pc_relative : 1;
  unsigned in_place : 1;
  unsigned pc_offset : 1;
  uint64_t src_mask;
  uint64_t dst_mask;
  vof_reloc_special_fn special_function;
  const char *name;
};

// Builds a howto in constant tables; size_code 0 byte, 1 half, 2 word,
// 3 none, 4 doubleword, 5 three bytes.
constexpr vof_reloc_howto vof_make_howto(uint32_t type, unsigned right_shift, unsigned size_code,
                                         unsigned bit_size, bool pc_relative,
                                         unsigned bit_position, vof_overflow_check overflow,
                                         vof_reloc_special_fn special, const char *name,
                                         bool in_place, uint64_t src_mask, uint64_t dst_mask,
                                         bool pc_offset) {
  vof_reloc_howto h{};
  h.type = type;
  h.size_code = size_code;
  h.bit_size = bit_size;
  h.right_shift = right_shift;
  h.bit_position = bit_position;
  h.overflow_check = overflow;
  h.negate = 0;
  h.pc_relative = pc_relative;
  h.in_place = in_place;
  h.pc_offset = pc_offset;
  h.src_mask = src_mask;
  h.dst_mask = dst_mask;
  h.special_function = special;
  h.name = name;
  return h;
}

// Generic relocation codes.  Codes without a name here belong to
// processors this toolchain does not carry; they keep their numbers.
enum vof_reloc_code : int {
  VOF_RELOC_UNINITIALIZED = 0,
  VOF_RELOC_64 = 1,
  VOF_RELOC_32,
  VOF_RELOC_26,
  VOF_RELOC_24,
  VOF_RELOC_16,
  VOF_RELOC_14,
  VOF_RELOC_8,
  VOF_RELOC_64_PCREL,
  VOF_RELOC_32_PCREL,
  VOF_RELOC_24_PCREL,
  VOF_RELOC_16_PCREL,
  VOF_RELOC_12_PCREL,
  VOF_RELOC_8_PCREL,
  VOF_RELOC_32_SECREL,
  VOF_RELOC_32_GOT_PCREL,
  VOF_RELOC_16_GOT_PCREL,
  VOF_RELOC_8_GOT_PCREL,
  VOF_RELOC_32_GOTOFF,
  VOF_RELOC_16_GOTOFF,
  VOF_RELOC_LO16_GOTOFF,
  VOF_RELOC_HI16_GOTOFF,
  VOF_RELOC_HI16_S_GOTOFF,
  VOF_RELOC_8_GOTOFF,
  VOF_RELOC_64_PLT_PCREL,
  VOF_RELOC_32_PLT_PCREL,
  VOF_RELOC_24_PLT_PCREL,
  VOF_RELOC_16_PLT_PCREL,
  VOF_RELOC_8_PLT_PCREL,
  VOF_RELOC_64_PLTOFF,
  VOF_RELOC_32_PLTOFF,
  VOF_RELOC_16_PLTOFF,
  VOF_RELOC_LO16_PLTOFF,
  VOF_RELOC_HI16_PLTOFF,
  VOF_RELOC_HI16_S_PLTOFF,
  VOF_RELOC_8_PLTOFF,
  VOF_RELOC_SIZE32,
  VOF_RELOC_SIZE64,
  // 38-55: 68000 codes.
  VOF_RELOC_32_BASEREL = 56,
  VOF_RELOC_16_BASEREL,
  VOF_RELOC_LO16_BASEREL,
  VOF_RELOC_HI16_BASEREL,
  VOF_RELOC_HI16_S_BASEREL,
  VOF_RELOC_8_BASEREL,
  VOF_RELOC_RVA,
  VOF_RELOC_8_FFnn,
  VOF_RELOC_32_PCREL_S2,
  VOF_RELOC_16_PCREL_S2,
  VOF_RELOC_23_PCREL_S2,
  VOF_RELOC_HI22,
  VOF_RELOC_LO10,
  VOF_RELOC_GPREL16,
  VOF_RELOC_GPREL32,
  VOF_RELOC_NONE,
  VOF_RELOC_SPARC_WDISP22,
  VOF_RELOC_SPARC22,
  VOF_RELOC_SPARC13,
  VOF_RELOC_SPARC_GOT10,
  VOF_RELOC_SPARC_GOT13,
  VOF_RELOC_SPARC_GOT22,
  VOF_RELOC_SPARC_PC10,
  VOF_RELOC_SPARC_PC22,
  VOF_RELOC_SPARC_WPLT30,
  VOF_RELOC_SPARC_COPY,
  VOF_RELOC_SPARC_GLOB_DAT,
  VOF_RELOC_SPARC_JMP_SLOT,
  VOF_RELOC_SPARC_RELATIVE,
  VOF_RELOC_SPARC_UA16,
  VOF_RELOC_SPARC_UA32,
  VOF_RELOC_SPARC_UA64,
  VOF_RELOC_SPARC_GOTDATA_HIX22,
  VOF_RELOC_SPARC_GOTDATA_LOX10,
  VOF_RELOC_SPARC_GOTDATA_OP_HIX22,
  VOF_RELOC_SPARC_GOTDATA_OP_LOX10,
  VOF_RELOC_SPARC_GOTDATA_OP,
  VOF_RELOC_SPARC_JMP_IREL,
  VOF_RELOC_SPARC_IRELATIVE,
  VOF_RELOC_SPARC_BASE13,
  VOF_RELOC_SPARC_BASE22,
  VOF_RELOC_SPARC_10,
  VOF_RELOC_SPARC_11,
  VOF_RELOC_SPARC_OLO10,
  VOF_RELOC_SPARC_HH22,
  VOF_RELOC_SPARC_HM10,
  VOF_RELOC_SPARC_LM22,
  VOF_RELOC_SPARC_PC_HH22,
  VOF_RELOC_SPARC_PC_HM10,
  VOF_RELOC_SPARC_PC_LM22,
  VOF_RELOC_SPARC_WDISP16,
  VOF_RELOC_SPARC_WDISP19,
  VOF_RELOC_SPARC_7,
  VOF_RELOC_SPARC_6,
  VOF_RELOC_SPARC_5,
  VOF_RELOC_SPARC_PLT32,
  VOF_RELOC_SPARC_PLT64,
  VOF_RELOC_SPARC_HIX22,
  VOF_RELOC_SPARC_LOX10,
  VOF_RELOC_SPARC_H44,
  VOF_RELOC_SPARC_M44,
  VOF_RELOC_SPARC_L44,
  VOF_RELOC_SPARC_REGISTER,
  VOF_RELOC_SPARC_H34,
  VOF_RELOC_SPARC_SIZE32,
  VOF_RELOC_SPARC_SIZE64,
  VOF_RELOC_SPARC_WDISP10,
  VOF_RELOC_SPARC_REV32,
  VOF_RELOC_SPARC_TLS_GD_HI22,
  VOF_RELOC_SPARC_TLS_GD_LO10,
  VOF_RELOC_SPARC_TLS_GD_ADD,
  VOF_RELOC_SPARC_TLS_GD_CALL,
  VOF_RELOC_SPARC_TLS_LDM_HI22,
  VOF_RELOC_SPARC_TLS_LDM_LO10,
  VOF_RELOC_SPARC_TLS_LDM_ADD,
  VOF_RELOC_SPARC_TLS_LDM_CALL,
  VOF_RELOC_SPARC_TLS_LDO_HIX22,
  VOF_RELOC_SPARC_TLS_LDO_LOX10,
  VOF_RELOC_SPARC_TLS_LDO_ADD,
  VOF_RELOC_SPARC_TLS_IE_HI22,
  VOF_RELOC_SPARC_TLS_IE_LO10,
  VOF_RELOC_SPARC_TLS_IE_LD,
  VOF_RELOC_SPARC_TLS_IE_LDX,
  VOF_RELOC_SPARC_TLS_IE_ADD,
  VOF_RELOC_SPARC_TLS_LE_HIX22,
  VOF_RELOC_SPARC_TLS_LE_LOX10,
  VOF_RELOC_SPARC_TLS_DTPMOD32,
  VOF_RELOC_SPARC_TLS_DTPMOD64,
  VOF_RELOC_SPARC_TLS_DTPOFF32,
  VOF_RELOC_SPARC_TLS_DTPOFF64,
  VOF_RELOC_SPARC_TLS_TPOFF32,
  VOF_RELOC_SPARC_TLS_TPOFF64,
  VOF_RELOC_CTOR = 586,
  VOF_RELOC_VTABLE_INHERIT = 1497,
  VOF_RELOC_VTABLE_ENTRY = 1498,
  VOF_RELOC_UNUSED = 2354,
};

extern const vof_reloc_howto vof_howto_vrt32;
extern const vof_reloc_howto vof_howto_unused;

const vof_reloc_howto *vof_howto_for_reloc_code(vof *file, vof_reloc_code code);
const vof_reloc_howto *vof_howto_for_reloc_name(vof *file, const char *name);
const vof_reloc_howto *vof_default_howto_for_code(vof *file, vof_reloc_code code);
const char *vof_reloc_code_name(int code);
unsigned vof_get_reloc_size(const vof_reloc_howto *howto);
bool vof_reloc_offset_in_range(const vof_reloc_howto *howto, vof *file,
                               const vof_section *section, vof_size_type octet_offset);
vof_reloc_status vof_check_overflow(vof_overflow_check kind, unsigned bit_size,
                                    unsigned right_shift, unsigned address_bits, vof_vma value);
vof_reloc_status vof_perform_relocation(vof *file, vof_reloc_entry *entry, void *data,
                                        vof_section *input_section, vof *output,
                                        char **error_message);
vof_reloc_status vof_install_relocation(vof *file, vof_reloc_entry *entry, void *data_start,
                                        vof_vma data_start_offset, vof_section *input_section,
                                        char **error_message);
uint8_t *vof_generic_relocated_contents(vof *output, vof_link_info *info,
                                        vof_link_order *link_order, uint8_t *data,
                                        bool relocatable, asymbol **symbols);
uint8_t *vof_get_relocated_section_contents(vof *output, vof_link_info *info,
                                            vof_link_order *link_order, uint8_t *data,
                                            bool relocatable, asymbol **symbols);

// ---------------------------------------------------------------------------
// Target vectors
// ---------------------------------------------------------------------------

enum vof_flavour : uint32_t {
  FLAVOUR_UNKNOWN = 0,
  FLAVOUR_AOUT,
  FLAVOUR_COFF,
  FLAVOUR_ECOFF,
  FLAVOUR_XCOFF,
  FLAVOUR_ELF,
  FLAVOUR_TEKHEX,
  FLAVOUR_SREC,
  FLAVOUR_VERILOG,
  FLAVOUR_IHEX,
  FLAVOUR_SOM,
  FLAVOUR_OS9K,
  FLAVOUR_VERSADOS,
  FLAVOUR_MSDOS,
  FLAVOUR_OVAX,
  FLAVOUR_EVAX,
  FLAVOUR_MMO,
  FLAVOUR_MACH_O,
  FLAVOUR_PEF,
  FLAVOUR_PEF_XLIB,
  FLAVOUR_SYM,
};

enum vof_endian : uint32_t {
  ENDIAN_BIG = 0,
  ENDIAN_LITTLE = 1,
  ENDIAN_UNKNOWN = 2,
};

enum vof_format : unsigned {
  vof_unknown = 0,
  vof_object = 1,
  vof_archive = 2,
  vof_core = 3,
  vof_format_end = 4,
};

enum vof_direction : unsigned {
  no_direction = 0,
  read_direction = 1,
  write_direction = 2,
  both_direction = 3,
};

using vof_get_fn = vof_vma (*)(const void *);
using vof_get_signed_fn = vof_signed_vma (*)(const void *);
using vof_put_fn = void (*)(vof_vma, void *);

struct vof_format_vector {
  const char *format_name;
  vof_flavour format_family;
  vof_endian data_byte_order;
  vof_endian header_byte_order;
  uint32_t file_flag_mask;
  uint32_t section_flag_mask;
  char leading_char;
  char member_name_pad;
  uint8_t member_name_max;
  uint8_t match_rank;

  vof_get_fn data_get64;
  vof_get_signed_fn data_get_signed64;
  vof_put_fn data_put64;
  vof_get_fn data_get32;
  vof_get_signed_fn data_get_signed32;
  vof_put_fn data_put32;
  vof_get_fn data_get16;
  vof_get_signed_fn data_get_signed16;
  vof_put_fn data_put16;
  vof_get_fn header_get64;
  vof_get_signed_fn header_get_signed64;
  vof_put_fn header_put64;
  vof_get_fn header_get32;
  vof_get_signed_fn header_get_signed32;
  vof_put_fn header_put32;
  vof_get_fn header_get16;
  vof_get_signed_fn header_get_signed16;
  vof_put_fn header_put16;

  // Indexed by vof_format.
  const vof_format_vector *(*op_probe_format[4])(vof *);
  bool (*op_start_format[4])(vof *);
  bool (*op_write_out[4])(vof *);

  bool (*op_close_cleanup)(vof *);
  bool (*op_free_cached)(vof *);
  bool (*op_section_created)(vof *, vof_section *);
  bool (*op_read_section)(vof *, vof_section *, void *buffer, file_ptr offset,
                          vof_size_type count);
  bool (*op_read_section_window)(vof *, vof_section *, vof_window *, file_ptr offset,
                                 vof_size_type count);

  bool (*op_copy_private_file_data)(vof *input, vof *output);
  bool (*op_merge_private_file_data)(vof *input, vof_link_info *info);
  bool (*op_init_private_section_data)(vof *input, vof_section *input_section, vof *output,
                                       vof_section *output_section, vof_link_info *info);
  bool (*op_copy_private_section_data)(vof *input, vof_section *input_section, vof *output,
                                       vof_section *output_section);
  bool (*op_copy_private_symbol_data)(vof *input, asymbol *input_symbol, vof *output,
                                      asymbol *output_symbol);
  bool (*op_copy_private_header_data)(vof *input, vof *output);
  bool (*op_set_private_flags)(vof *, uint32_t flags);
  bool (*op_print_private_data)(vof *, FILE *stream);

  char *(*op_core_command)(vof *core);
  int (*op_core_signal)(vof *core);
  bool (*op_core_matches_exec)(vof *core, vof *exec);
  int (*op_core_pid)(vof *core);

  // Archives.
  bool (*op_read_armap)(vof *);
  bool (*op_read_long_names)(vof *);
  bool (*op_build_long_names)(vof *archive, char **table, vof_size_type *length,
                              const char **name);
  void (*op_fit_member_name)(vof *archive, const char *path, char *header);
  bool (*op_write_armap)(vof *archive, unsigned long_names_size, vof_map_symbol *map,
                         unsigned count, int string_offset);
  vof_member_data *(*op_read_member_header)(vof *);
  bool (*op_write_member_header)(vof *archive, vof *member);
  vof *(*op_next_member)(vof *archive, vof *last);
  vof *(*op_member_at_index)(vof *archive, unsigned long index);
  int (*op_stat_member)(vof *member, struct stat *status);
  bool (*op_update_armap_time)(vof *archive);

  // Symbols and line numbers.
  int64_t (*op_symtab_size)(vof *);
  int64_t (*op_read_symtab)(vof *, asymbol **array);
  asymbol *(*op_new_symbol)(vof *);
  void (*op_print_symbol)(vof *, FILE *stream, asymbol *symbol, vof_print_symbol_type how);
  void (*op_symbol_info)(vof *, asymbol *symbol, vof_symbol_info *info);
  const char *(*op_symbol_version_string)(vof *, asymbol *symbol, bool *hidden);
  bool (*op_is_local_label_name)(vof *, const char *name);
  bool (*op_is_special_symbol)(vof *, asymbol *symbol);
  vof_line_number *(*op_line_number)(vof *, asymbol *symbol);
  bool (*op_nearest_line)(vof *, asymbol **symbols, vof_section *section, vof_vma offset,
                          const char **file_name, const char **function_name, unsigned *line,
                          unsigned *discriminator);
  bool (*op_find_line)(vof *, asymbol **symbols, asymbol *symbol, const char **file_name,
                       unsigned *line);
  bool (*op_inliner_info)(vof *, const char **file_name, const char **function_name,
                          unsigned *line);
  asymbol *(*op_new_debug_symbol)(vof *, void *data, unsigned long size);
  int64_t (*op_read_compact_symbols)(vof *, bool dynamic, void **data, unsigned *entry_size);
  asymbol *(*op_compact_to_symbol)(vof *, bool dynamic, const void *data, const void *entry,
                                   asymbol *storage);

  // Relocations.
  int64_t (*op_reloc_vector_size)(vof *, vof_section *section);
  int64_t (*op_read_relocs)(vof *, vof_section *section, vof_reloc_entry **array,
                            asymbol **symbols);
  void (*op_assign_relocs)(vof *, vof_section *section, vof_reloc_entry **relocs,
                           unsigned count);
  const vof_reloc_howto *(*op_howto_by_code)(vof *, vof_reloc_code code);
  const vof_reloc_howto *(*op_howto_by_name)(vof *, const char *name);

  // Writing.
  bool (*op_set_arch_mach)(vof *, vof_architecture arch, unsigned long mach);
  bool (*op_write_section)(vof *, vof_section *section, const void *buffer, file_ptr offset,
                           vof_size_type count);

  // Linking.
  int (*op_headers_size)(vof *, vof_link_info *info);
  uint8_t *(*op_relocated_contents)(vof *output, vof_link_info *info,
                                    vof_link_order *link_order, uint8_t *data,
                                    bool relocatable, asymbol **symbols);
  bool (*op_relax_section)(vof *, vof_section *section, vof_link_info *info, bool *again);
  vof_link_hash_table *(*op_new_link_hash_table)(vof *output);
  bool (*op_link_add_symbols)(vof *, vof_link_info *info);
  void (*op_link_just_symbols)(vof_section *section, vof_link_info *info);
  void (*op_copy_link_symbol_type)(vof *output, vof_link_hash_entry *destination,
                                   vof_link_hash_entry *source);
  bool (*op_final_link)(vof *output, vof_link_info *info);
  bool (*op_link_split_section)(vof *, vof_section *section);
  bool (*op_link_check_relocs)(vof *, vof_link_info *info);
  bool (*op_gc_sections)(vof *output, vof_link_info *info);
  bool (*op_section_flags_lookup)(vof_link_info *info, vof_flag_info *flags,
                                  vof_section *section);
  bool (*op_merge_sections)(vof *output, vof_link_info *info);
  bool (*op_is_group_section)(vof *, const vof_section *section);
  const char *(*op_group_name)(vof *, const vof_section *section);
  bool (*op_discard_group)(vof *, vof_section *section);
  bool (*op_section_already_linked)(vof *, vof_section *section, vof_link_info *info);
  bool (*op_define_common)(vof *output, vof_link_info *info, vof_link_hash_entry *entry);
  void (*op_hide_link_symbol)(vof *output, vof_link_info *info, vof_link_hash_entry *entry);
  vof_link_hash_entry *(*op_define_start_stop)(vof_link_info *info, const char *name,
                                               vof_section *section);

  // Dynamic symbols and relocations.
  int64_t (*op_dynamic_symtab_size)(vof *);
  int64_t (*op_read_dynamic_symtab)(vof *, asymbol **array);
  int64_t (*op_synthetic_symtab)(vof *, int64_t symbol_count, asymbol **symbols,
                                 int64_t dynamic_count, asymbol **dynamic_symbols,
                                 asymbol **out);
  int64_t (*op_dynamic_reloc_size)(vof *);
  int64_t (*op_read_dynamic_relocs)(vof *, vof_reloc_entry **array, asymbol **symbols);

  const vof_format_vector *alternate_vector;
  const void *backend;
};

// The compiled-in vectors.
extern const vof_format_vector sparc_elf32_vec;
extern const vof_format_vector elf32_le_vec;
extern const vof_format_vector elf32_be_vec;
extern const vof_format_vector binary_vec;

const vof_format_vector *vof_find_target(const char *target_name, vof *file);
bool vof_choose_default_target(const char *name);
const char **vof_target_name_list();
const vof_format_vector *vof_find_target_matching(
    int (*predicate)(const vof_format_vector *, void *), void *data);
const vof_format_vector *vof_get_target_info(const char *target_name, vof *file,
                                             bool *is_big_endian, int *underscoring,
                                             const char **default_arch);
const char *vof_flavour_name(vof_flavour flavour);
const char *vof_core_failing_command(vof *file);
int vof_core_failing_signal(vof *file);
int vof_core_pid(vof *file);
bool vof_core_matches_executable(vof *core, vof *exec);
bool vof_generic_core_matches_executable(vof *core, vof *exec);

// ---------------------------------------------------------------------------
// Open files
// ---------------------------------------------------------------------------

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

struct vof {
  char *file_name;
  const vof_format_vector *vector;
  void *stream;
  const vof_io_ops *io_ops;
  vof *cache_prev;
  vof *cache_next;
  uint64_t position;
  int64_t modification_time;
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
};

inline const char *vof_file_name(const vof *file) { return file->file_name; }
inline vof_flavour vof_flavour_of(const vof *file) { return file->vector->format_family; }
inline bool vof_big_endian(const vof *file) { return file->vector->data_byte_order == ENDIAN_BIG; }
inline bool vof_little_endian(const vof *file) {
  return file->vector->data_byte_order == ENDIAN_LITTLE;
}
inline bool vof_header_big_endian(const vof *file) {
  return file->vector->header_byte_order == ENDIAN_BIG;
}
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
bool vof_make_memory_writable(vof *file);
bool vof_reopen_memory_readable(vof *file);
bool vof_close_file(vof *file);
bool vof_close_without_writing(vof *file);
void vof_replace_file_name(vof *file, char *name);

void *vof_arena_alloc(vof *file, vof_size_type size);
void *vof_arena_zalloc(vof *file, vof_size_type size);
void *vof_arena_alloc_array(vof *file, vof_size_type count, vof_size_type size);
void *vof_arena_zalloc_array(vof *file, vof_size_type count, vof_size_type size);
void vof_arena_release(vof *file, void *block);

unsigned vof_library_init();

// Positioned I/O.
int64_t vof_read_bytes(void *buffer, int64_t count, vof *file);
int64_t vof_write_bytes(const void *buffer, int64_t count, vof *file);
int64_t vof_file_position(vof *file);
int vof_set_file_position(vof *file, file_ptr offset, int whence);
int vof_flush(vof *file);
int vof_stat(vof *file, struct stat *status);
void *vof_map_file_region(vof *file, void *address_hint, vof_size_type length, int protection,
                          int map_flags, file_ptr offset, void **mapped_base,
                          vof_size_type *mapped_length);
int64_t vof_modification_time(vof *file);
uint64_t vof_stat_size(vof *file);
uint64_t vof_effective_file_size(vof *file);
bool vof_cache_release(vof *file);
bool vof_cache_release_all();

// ---------------------------------------------------------------------------
// Format identification
// ---------------------------------------------------------------------------

bool vof_identify_format(vof *file, vof_format format, char ***matching);
bool vof_test_format(vof *file, vof_format format);
bool vof_assign_format(vof *file, vof_format format);
const char *vof_format_name(vof_format format);

// ---------------------------------------------------------------------------
// File queries and settings
// ---------------------------------------------------------------------------

int64_t vof_reloc_vector_size(vof *file, vof_section *section);
int64_t vof_read_section_relocs(vof *file, vof_section *section, vof_reloc_entry **array,
                                asymbol **symbols);
bool vof_assign_file_flags(vof *file, uint32_t flags);
int vof_arch_size(vof *file);
int vof_sign_extends_vma(vof *file);
void vof_format_vma(vof *file, char *buffer, vof_vma value);
void vof_print_vma(vof *file, FILE *stream, vof_vma value);
bool vof_set_entry_address(vof *file, vof_vma address);
vof_vma vof_vma_from_string(const char *text, const char **end, int base);
unsigned vof_gp_size(vof *file);
void vof_assign_gp_size(vof *file, unsigned size);
bool vof_record_phdr(vof *file, unsigned long type, bool flags_valid, uint32_t flags,
                     bool address_valid, vof_vma physical_address, bool includes_file_header,
                     bool includes_program_headers, unsigned count, vof_section **sections);
bool vof_use_alternative_machine_code(vof *file, int alternative);
vof_vma vof_emulation_max_page_size(const char *target_name);
void vof_set_emulation_max_page_size(const char *target_name, vof_vma size);
vof_vma vof_emulation_common_page_size(const char *target_name, bool relro);
void vof_set_emulation_common_page_size(const char *target_name, vof_vma size);
char *vof_demangle_symbol(vof *file, const char *name, int options);

// ---------------------------------------------------------------------------
// Byte order and small helpers
// ---------------------------------------------------------------------------

void *vof_allocate(vof_size_type size);
void *vof_allocate_zeroed(vof_size_type size);
void *vof_allocate_array(vof_size_type count, vof_size_type size);
void *vof_allocate_zeroed_array(vof_size_type count, vof_size_type size);
void *vof_reallocate(void *block, vof_size_type size);
void *vof_reallocate_array(void *block, vof_size_type count, vof_size_type size);
void *vof_reallocate_or_free(void *block, vof_size_type size);

vof_vma vof_get_be16(const void *p);
vof_vma vof_get_le16(const void *p);
vof_signed_vma vof_get_signed_be16(const void *p);
vof_signed_vma vof_get_signed_le16(const void *p);
void vof_put_be16(vof_vma value, void *p);
void vof_put_le16(vof_vma value, void *p);
vof_vma vof_get_be24(const void *p);
vof_vma vof_get_le24(const void *p);
void vof_put_be24(vof_vma value, void *p);
void vof_put_le24(vof_vma value, void *p);
vof_vma vof_get_be32(const void *p);
vof_vma vof_get_le32(const void *p);
vof_signed_vma vof_get_signed_be32(const void *p);
vof_signed_vma vof_get_signed_le32(const void *p);
void vof_put_be32(vof_vma value, void *p);
void vof_put_le32(vof_vma value, void *p);
vof_vma vof_get_be64(const void *p);
vof_vma vof_get_le64(const void *p);
vof_signed_vma vof_get_signed_be64(const void *p);
vof_signed_vma vof_get_signed_le64(const void *p);
void vof_put_be64(vof_vma value, void *p);
void vof_put_le64(vof_vma value, void *p);
void vof_put_bits(uint64_t value, void *p, int bits, bool big_endian);
uint64_t vof_get_bits(const void *p, int bits, bool big_endian);
bool vof_write_be32_to_file(vof *file, vof_vma value);

vof_vma vof_read_unsigned_leb128(vof *file, const uint8_t *data, unsigned *length);
vof_signed_vma vof_read_signed_leb128(vof *file, const uint8_t *data, unsigned *length);
vof_vma vof_safe_read_leb128(vof *file, const uint8_t *data, unsigned *length, bool is_signed,
                             const uint8_t *end);
unsigned vof_ceil_log2(vof_vma x);

// Section contents with decompression (compressed debug sections).
int vof_compression_header_size(vof *file, vof_section *section);
bool vof_check_compression_header(vof *file, const uint8_t *header, vof_section *section,
                                  vof_size_type *uncompressed_size,
                                  unsigned *alignment_power);
void vof_update_compression_header(vof *file, uint8_t *header, vof_section *section);
bool vof_is_section_compressed_with_header(vof *file, vof_section *section, int *header_size,
                                           vof_size_type *uncompressed_size,
                                           unsigned *alignment_power);
bool vof_is_section_compressed(vof *file, vof_section *section);
bool vof_init_section_decompress_status(vof *file, vof_section *section);
bool vof_get_full_section_contents(vof *file, vof_section *section, uint8_t **buffer);
void vof_keep_section_contents(vof_section *section, uint8_t *buffer);
vof_size_type vof_compress_section_contents(vof *file, vof_section *section, uint8_t *buffer,
                                            vof_size_type uncompressed_size);
bool vof_prepare_section_compression(vof *file, vof_section *section);
bool vof_compress_section(vof *file, vof_section *section, uint8_t *buffer);
vof_size_type vof_converted_section_size(vof *input, vof_section *section, vof *output,
                                         vof_size_type size);
bool vof_reencode_section_contents(vof *input, vof_section *section, vof *output,
                                   uint8_t **buffer, vof_size_type *size);

// ---------------------------------------------------------------------------
// Links
// ---------------------------------------------------------------------------

enum vof_output_kind : unsigned {
  output_executable = 0,
  output_pie = 1,
  output_relocatable = 2,
  output_shared = 3,
};

enum vof_strip_kind : unsigned {
  strip_none = 0,
  strip_debugger = 1,
  strip_some = 2,
  strip_all = 3,
};

enum vof_discard_kind : unsigned {
  discard_sec_merge = 0,
  discard_none = 1,
  discard_l = 2,
  discard_all = 3,
};

enum vof_link_hash_type : uint8_t {
  link_hash_new = 0,
  link_hash_undefined,
  link_hash_undefweak,
  link_hash_defined,
  link_hash_defweak,
  link_hash_common,
  link_hash_indirect,
  link_hash_warning,
};

struct vof_link_common {
  unsigned alignment_power;
  vof_section *section;
};

struct vof_link_hash_entry {
  vof_hash_entry root;
  vof_link_hash_type type;
  unsigned non_plugin_ref_regular : 1;
  unsigned non_plugin_ref_dynamic : 1;
  unsigned linker_defined : 1;
  unsigned script_defined_early : 1;
  vof_link_hash_entry *next;
  union {
    struct {
      vof *file;
    } undef;
    struct {
      vof_section *section;
      vof_vma value;
    } def;
    struct {
      vof_link_hash_entry *link;
      const char *warning;
    } indirect;
    struct {
      vof_link_common *info;
      vof_size_type size;
    } common;
  } u;
};

struct vof_generic_link_hash_entry {
  vof_link_hash_entry root;
  int written;
  asymbol *symbol;
};

enum : int {
  link_hash_table_generic = 0,
  link_hash_table_elf = 1,
};

struct vof_link_hash_table {
  vof_hash_table table;
  vof_link_hash_entry *undefined_head;
  vof_link_hash_entry *undefined_tail;
  void (*free_function)(vof *output);
  int kind;
};

struct vof_link_callbacks {
  bool (*on_archive_member)(vof_link_info *, vof *member, const char *name, vof **substitute);
  void (*on_multiple_definition)(vof_link_info *, vof_link_hash_entry *entry, vof *file,
                                 vof_section *section, vof_vma value);
  void (*on_multiple_common)(vof_link_info *, vof_link_hash_entry *entry, vof *file,
                             vof_link_hash_type kind, vof_vma size);
  void (*on_set_element)(vof_link_info *, vof_link_hash_entry *entry, vof_reloc_code code,
                         vof *file, vof_section *section, vof_vma value);
  void (*on_constructor)(vof_link_info *, bool constructor, const char *name, vof *file,
                         vof_section *section, vof_vma value);
  void (*on_warning)(vof_link_info *, const char *warning, const char *symbol, vof *file,
                     vof_section *section, vof_vma address);
  void (*on_undefined)(vof_link_info *, const char *name, vof *file, vof_section *section,
                       vof_vma address, bool is_error);
  void (*on_reloc_overflow)(vof_link_info *, vof_link_hash_entry *entry, const char *name,
                            const char *reloc_name, vof_vma addend, vof *file,
                            vof_section *section, vof_vma address);
  void (*on_reloc_dangerous)(vof_link_info *, const char *message, vof *file,
                             vof_section *section, vof_vma address);
  void (*on_unattached_reloc)(vof_link_info *, const char *name, vof *file,
                              vof_section *section, vof_vma address);
  bool (*on_notice)(vof_link_info *, vof_link_hash_entry *entry,
                    vof_link_hash_entry *indirect_target, vof *file, vof_section *section,
                    vof_vma value, uint32_t flags);
  void (*report_error)(vof_link_info *, const char *format, ...);
  void (*reserved)(vof_link_info *, const char *format, ...);
  void (*report_note)(vof_link_info *, const char *format, ...);
  bool (*override_segment)(vof_link_info *, vof *output, vof_section *section,
                           vof_section *previous, bool new_segment);
  void (*examine_symbol_strings)(vof_link_info *, void *symbols, vof_size_type count,
                                 vof_string_table *strings);
  void (*write_type_section)(vof_link_info *);
};

// The link settings and state, owned by the linker front end.  Settings read
// only by the ELF linker follow the generic ones.
struct vof_link_info {
  unsigned output_kind : 2;  // vof_output_kind
  unsigned notice_all : 1;
  unsigned lto_plugin_active : 1;
  unsigned big_endian : 1;
  unsigned strip : 2;    // vof_strip_kind
  unsigned discard : 2;  // vof_discard_kind
  char wrap_char;
  const vof_link_callbacks *callbacks;
  vof_link_hash_table *hash;
  vof_hash_table *keep_hash;
  vof_hash_table *notice_hash;
  vof_hash_table *wrap_hash;
  vof *output_file;
  vof *input_files;
  vof_section *object_symbols_section;
  int auto_import;
};

inline bool vof_link_relocatable(const vof_link_info *info) {
  return info->output_kind == output_relocatable;
}

// One part of an output section; a section's parts run from map_head.
enum vof_link_order_kind : int {
  link_order_undefined = 0,
  link_order_indirect = 1,
  link_order_data = 2,
  link_order_section_reloc = 3,
  link_order_symbol_reloc = 4,
};

struct vof_link_order_reloc {
  vof_reloc_code code;
  union {
    vof_section *section;
    const char *name;
  } target;
  vof_vma addend;
};

struct vof_link_order {
  vof_link_order *next;
  int kind;
  vof_vma offset;
  vof_size_type size;
  union {
    struct {
      vof_section *section;
    } indirect;
    struct {
      unsigned size;
      uint8_t *contents;
    } data;
    struct {
      vof_link_order_reloc *p;
    } reloc;
  } u;
};

vof_link_hash_table *vof_generic_link_hash_table_create(vof *output);
vof_link_hash_entry *vof_link_hash_lookup(vof_link_hash_table *table, const char *name,
                                          bool create, bool copy, bool follow);
vof_link_hash_entry *vof_link_hash_lookup_wrapped(vof *file, vof_link_info *info,
                                                  const char *name, bool create, bool copy,
                                                  bool follow);
vof_link_hash_entry *vof_link_unwrap_lookup(vof_link_info *info, vof *input,
                                            vof_link_hash_entry *entry);
void vof_link_hash_for_each(vof_link_hash_table *table,
                            bool (*function)(vof_link_hash_entry *, void *), void *data);
void vof_link_append_undefined(vof_link_hash_table *table, vof_link_hash_entry *entry);
void vof_link_repair_undefined_list(vof_link_hash_table *table);

// ---------------------------------------------------------------------------
// Dispatch to the file's vector
// ---------------------------------------------------------------------------

inline asymbol *vof_make_empty_symbol(vof *file) { return file->vector->op_new_symbol(file); }
inline int64_t vof_symtab_size(vof *file) { return file->vector->op_symtab_size(file); }
inline int64_t vof_read_symtab(vof *file, asymbol **array) {
  return file->vector->op_read_symtab(file, array);
}
inline int64_t vof_dynamic_symtab_size(vof *file) {
  return file->vector->op_dynamic_symtab_size(file);
}
inline int64_t vof_read_dynamic_symtab(vof *file, asymbol **array) {
  return file->vector->op_read_dynamic_symtab(file, array);
}
inline int64_t vof_synthetic_symtab(vof *file, int64_t count, asymbol **symbols,
                                    int64_t dynamic_count, asymbol **dynamic_symbols,
                                    asymbol **out) {
  return file->vector->op_synthetic_symtab(file, count, symbols, dynamic_count, dynamic_symbols,
                                           out);
}
inline int64_t vof_dynamic_reloc_size(vof *file) {
  return file->vector->op_dynamic_reloc_size(file);
}
inline int64_t vof_read_dynamic_relocs(vof *file, vof_reloc_entry **array, asymbol **symbols) {
  return file->vector->op_read_dynamic_relocs(file, array, symbols);
}
inline void vof_assign_relocs(vof *file, vof_section *section, vof_reloc_entry **relocs,
                              unsigned count) {
  file->vector->op_assign_relocs(file, section, relocs, count);
}
inline bool vof_set_arch_mach(vof *file, vof_architecture arch, unsigned long mach) {
  return file->vector->op_set_arch_mach(file, arch, mach);
}
inline void vof_print_symbol(vof *file, FILE *stream, asymbol *symbol,
                             vof_print_symbol_type how) {
  file->vector->op_print_symbol(file, stream, symbol, how);
}
inline void vof_symbol_info_of(vof *file, asymbol *symbol, vof_symbol_info *info) {
  file->vector->op_symbol_info(file, symbol, info);
}
inline bool vof_name_is_local_label(vof *file, const char *name) {
  return file->vector->op_is_local_label_name(file, name);
}
inline bool vof_nearest_line(vof *file, asymbol **symbols, vof_section *section,
                             vof_vma offset, const char **file_name, const char **function_name,
                             unsigned *line, unsigned *discriminator) {
  return file->vector->op_nearest_line(file, symbols, section, offset, file_name, function_name,
                                       line, discriminator);
}
inline bool vof_find_line(vof *file, asymbol **symbols, asymbol *symbol, const char **file_name,
                          unsigned *line) {
  return file->vector->op_find_line(file, symbols, symbol, file_name, line);
}
inline bool vof_inliner_info(vof *file, const char **file_name, const char **function_name,
                             unsigned *line) {
  return file->vector->op_inliner_info(file, file_name, function_name, line);
}
inline bool vof_copy_private_file_data(vof *input, vof *output) {
  return output->vector->op_copy_private_file_data(input, output);
}
inline bool vof_copy_private_header_data(vof *input, vof *output) {
  return output->vector->op_copy_private_header_data(input, output);
}
inline bool vof_copy_section_private_data(vof *input, vof_section *input_section, vof *output,
                                          vof_section *output_section) {
  return output->vector->op_copy_private_section_data(input, input_section, output,
                                                      output_section);
}
inline bool vof_copy_private_symbol_data(vof *input, asymbol *input_symbol, vof *output,
                                         asymbol *output_symbol) {
  return output->vector->op_copy_private_symbol_data(input, input_symbol, output,
                                                     output_symbol);
}
inline bool vof_merge_file_private_data(vof *input, vof_link_info *info) {
  return info->output_file->vector->op_merge_private_file_data(input, info);
}
inline bool vof_set_private_flags(vof *file, uint32_t flags) {
  return file->vector->op_set_private_flags(file, flags);
}
inline bool vof_print_private_data(vof *file, FILE *stream) {
  return file->vector->op_print_private_data(file, stream);
}
inline int vof_sizeof_headers(vof *file, vof_link_info *info) {
  return file->vector->op_headers_size(file, info);
}
inline bool vof_relax_one_section(vof *file, vof_section *section, vof_link_info *info,
                                  bool *again) {
  return file->vector->op_relax_section(file, section, info, again);
}
inline vof_link_hash_table *vof_create_link_hash_table(vof *output) {
  return output->vector->op_new_link_hash_table(output);
}
inline bool vof_add_symbols_to_link(vof *file, vof_link_info *info) {
  return file->vector->op_link_add_symbols(file, info);
}
inline bool vof_run_final_link(vof *output, vof_link_info *info) {
  return output->vector->op_final_link(output, info);
}
inline bool vof_gc_sections(vof *output, vof_link_info *info) {
  return output->vector->op_gc_sections(output, info);
}
inline bool vof_merge_sections(vof *output, vof_link_info *info) {
  return output->vector->op_merge_sections(output, info);
}
inline bool vof_link_check_relocs(vof *file, vof_link_info *info) {
  return file->vector->op_link_check_relocs(file, info);
}
inline bool vof_is_group_section(vof *file, const vof_section *section) {
  return file->vector->op_is_group_section(file, section);
}
inline const char *vof_group_name(vof *file, const vof_section *section) {
  return file->vector->op_group_name(file, section);
}
inline bool vof_discard_group(vof *file, vof_section *section) {
  return file->vector->op_discard_group(file, section);
}
inline bool vof_section_already_linked(vof *file, vof_section *section, vof_link_info *info) {
  return file->vector->op_section_already_linked(file, section, info);
}
inline bool vof_define_common(vof *output, vof_link_info *info, vof_link_hash_entry *entry) {
  return output->vector->op_define_common(output, info, entry);
}
inline vof_link_hash_entry *vof_define_start_stop(vof_link_info *info, const char *name,
                                                  vof_section *section) {
  return info->output_file->vector->op_define_start_stop(info, name, section);
}
inline void vof_copy_link_symbol_type(vof *output, vof_link_hash_entry *destination,
                                      vof_link_hash_entry *source) {
  output->vector->op_copy_link_symbol_type(output, destination, source);
}
inline void vof_hide_link_symbol(vof *output, vof_link_info *info, vof_link_hash_entry *entry) {
  output->vector->op_hide_link_symbol(output, info, entry);
}
inline vof *vof_get_elt_at_index(vof *archive, unsigned long index) {
  return archive->vector->op_member_at_index(archive, index);
}
inline unsigned vof_octets_per_byte(const vof *file) {
  return vof_octets_per_byte_for_arch(file->architecture->arch, file->architecture->mach);
}
inline bool vof_assign_arch_mach(vof *file, vof_architecture arch, unsigned long mach) {
  return vof_set_arch_mach(file, arch, mach);
}
inline int64_t vof_read_relocs(vof *file, vof_section *section, vof_reloc_entry **array,
                               asymbol **symbols) {
  return vof_read_section_relocs(file, section, array, symbols);
}
inline uint8_t *vof_relocated_section_contents(vof *output, vof_link_info *info,
                                               vof_link_order *link_order, uint8_t *data,
                                               bool relocatable, asymbol **symbols) {
  return vof_get_relocated_section_contents(output, info, link_order, data, relocatable,
                                            symbols);
}
