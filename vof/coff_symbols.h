// COFF symbol entries as the debug-information readers see them: the native
// symbol and auxiliary entries of a symbol read from a "coff-sparc" file, the
// storage classes and section numbers they use, and changing a symbol's
// storage class.  The back end itself lives in vof/coff/.
#pragma once

#include <cstdint>

#include "vof/types.h"

struct coff_native_entry;
struct coff_symbol;

// Bytes of a file name held in an auxiliary entry.
inline constexpr unsigned COFF_FILE_NAME_LENGTH = 14;

// Section numbers with a meaning of their own.
enum : int {
  COFF_N_DEBUG = -2,
  COFF_N_ABS = -1,
  COFF_N_UNDEF = 0,
};

// Storage classes.
enum : uint8_t {
  COFF_C_NULL = 0,
  COFF_C_AUTO = 1,
  COFF_C_EXT = 2,
  COFF_C_STAT = 3,
  COFF_C_REG = 4,
  COFF_C_LABEL = 6,
  COFF_C_MOS = 8,
  COFF_C_ARG = 9,
  COFF_C_STRTAG = 10,
  COFF_C_MOU = 11,
  COFF_C_UNTAG = 12,
  COFF_C_TPDEF = 13,
  COFF_C_ENTAG = 15,
  COFF_C_MOE = 16,
  COFF_C_REGPARM = 17,
  COFF_C_FIELD = 18,
  COFF_C_AUTOARG = 19,
  COFF_C_STATLAB = 20,
  COFF_C_EXTLAB = 21,
  COFF_C_SYSTEM = 23,
  COFF_C_BLOCK = 100,
  COFF_C_FCN = 101,
  COFF_C_EOS = 102,
  COFF_C_FILE = 103,
  COFF_C_HIDDEN = 106,
  COFF_C_NT_WEAK = 111,
  COFF_C_LEAFSTAT = 113,
  COFF_C_WEAKEXT = 127,
  COFF_C_THUMBEXT = 130,
  COFF_C_THUMBSTAT = 131,
  COFF_C_THUMBLABEL = 134,
  COFF_C_THUMBEXTFUNC = 150,
  COFF_C_THUMBSTATFUNC = 151,
  COFF_C_EFCN = 255,
};

inline constexpr uint16_t COFF_BASE_TYPE_MASK = 0x0F;
inline constexpr unsigned COFF_BASE_TYPE_BITS = 4;
inline constexpr uint16_t COFF_DERIVED_TYPE_MASK = 0x30;
inline constexpr unsigned COFF_DERIVED_TYPE_BITS = 2;
inline constexpr uint16_t COFF_DT_FCN = 2;

inline bool coff_is_function_type(unsigned type) {
  return ((type & COFF_DERIVED_TYPE_MASK) >> COFF_BASE_TYPE_BITS) == COFF_DT_FCN;
}
inline bool coff_is_tag_class(unsigned sclass) {
  return sclass == COFF_C_STRTAG || sclass == COFF_C_UNTAG || sclass == COFF_C_ENTAG;
}

// A symbol entry.  In the file the name is in place or an offset; once the
// table is in memory `name` points at its text.
struct coff_symbol_entry {
  char short_name[8];
  bool name_is_offset;
  uint64_t name_offset;
  const char *name;
  coff_symbol *cached;  // the symbol-cache entry, once the cache is built
  uint64_t value;
  int32_t section_number;
  uint16_t type;
  uint8_t storage_class;
  uint8_t aux_count;
  uint16_t file_flags;
};

// An auxiliary entry: the union of the layouts, by owner.
struct coff_aux_entry {
  // File symbols.
  char file_name[COFF_FILE_NAME_LENGTH + 1];
  bool file_name_is_offset;
  uint64_t file_name_offset;
  // Section symbols.
  uint64_t section_length;
  uint32_t reloc_count;
  uint32_t line_count;
  uint32_t checksum;
  int32_t associated_section;
  uint8_t selection;
  // All others.
  uint64_t tag_index;
  uint32_t function_size;
  uint16_t declaration_line;
  uint16_t object_size;
  uint64_t line_pointer;
  uint64_t end_index;
  uint16_t dimensions[4];
  uint16_t transfer_vector_index;
  coff_native_entry *tag_ref;
  coff_native_entry *end_ref;
  coff_native_entry *length_ref;
};

// A symbol's native entry (a reference-valued value reported as its index
// in the native table); false with "invalid operation" for other symbols.
[[nodiscard]] bool vof_coff_get_syment(vof *file, asymbol *symbol, coff_symbol_entry *out);
// Auxiliary entry `index` (0 is the one after the symbol); references
// become native-table indexes.  False with "invalid operation" when the
// symbol has no such entry.
[[nodiscard]] bool vof_coff_get_auxent(vof *file, asymbol *symbol, int index, coff_aux_entry *out);
// Calls FN with each line entry of a function symbol after the one that
// starts the function: its line (counted from the function's first line)
// and its offset in the symbol's section.  Returns the number of entries;
// 0 for a symbol without line numbers.
uint32_t vof_coff_for_each_line(vof *file, asymbol *symbol,
                                void (*fn)(uint32_t line, uint64_t offset, void *data), void *data);
// What a reader of the raw symbol table needs of a COFF file: the record
// sizes, the type word's masks and shifts, where the table starts and how
// many entries (auxiliaries included) it holds.
struct vof_coff_layout {
  unsigned symbol_size;
  unsigned aux_size;
  unsigned line_size;
  unsigned base_type_mask;
  unsigned base_type_bits;
  unsigned derived_type_mask;
  unsigned derived_type_bits;
  int64_t symtab_position;
  uint64_t entry_count;
};
// False with "wrong format" for a file that is not COFF.
[[nodiscard]] bool vof_coff_layout_of(vof *file, vof_coff_layout *out);

// A line-number entry: the address, or with line 0 the function symbol's
// index.
struct vof_coff_line {
  uint64_t address;
  uint32_t line;
};

// The raw records in a COFF file's byte order: RAW holds at least the
// layout's size for the record.  An auxiliary entry is decoded for the
// symbol's type and class, INDEX of its COUNT auxiliaries.
void vof_coff_swap_symbol_in(vof *file, const uint8_t *raw, coff_symbol_entry *out);
void vof_coff_swap_aux_in(vof *file, const uint8_t *raw, unsigned type, unsigned sclass,
                          unsigned index, unsigned count, coff_aux_entry *out);
void vof_coff_swap_line_in(vof *file, const uint8_t *raw, vof_coff_line *out);

// Sets a COFF symbol's storage class, giving it a native entry if needed.
[[nodiscard]] bool vof_coff_set_symbol_class(vof *file, asymbol *symbol, unsigned sclass);
