// Symbols: the generic symbol record, its flags, the one-letter classes the
// listers show, and output symbol tables.
#pragma once

#include <cstdio>

#include "vof/types.h"

// Stabs name of a debugging-symbol type code ("SO", "FUN", "SLINE", ...), or
// null for codes without a name.
const char *vof_stab_type_name(int type);

enum : uint32_t {
  SYM_LOCAL = 0x1,
  SYM_GLOBAL = 0x2,
  SYM_DEBUGGING = 0x4,
  SYM_FUNCTION = 0x8,
  SYM_KEEP = 0x20,  // output even when stripping (linker)
  SYM_ELF_COMMON = 0x40,
  SYM_WEAK = 0x80,
  SYM_SECTION = 0x100,
  SYM_OLD_COMMON = 0x200,  // was common before the link defined it
  SYM_NOT_AT_END = 0x400,  // written with its input, not from the hash table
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

[[nodiscard]] bool vof_assign_symbol_table(vof *file, asymbol **symbols, unsigned count);
char vof_symbol_class_letter(const asymbol *symbol);
bool vof_class_letter_is_undefined(char letter);
void vof_fill_symbol_info(const asymbol *symbol, vof_symbol_info *info);
void vof_print_symbol_value_and_flags(vof *file, FILE *stream, const asymbol *symbol);
bool vof_symbol_is_local_label(vof *file, const asymbol *symbol);
