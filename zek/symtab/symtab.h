// What variable reading needs of the symbol model: symbols with their
// address classes and implementation operations, and lexical blocks.
// Until symbol tables load nothing creates symbols and every lookup finds
// none; the symbol layer replaces this record and keeps the names.
#pragma once

#include <cstdint>

#include "zek/lang/type_seams.h"

struct type;
struct value;
struct frame_info;
struct objfile;
class zekarch;

enum address_class {
  LOC_UNDEF = 0,
  LOC_CONST = 1,
  LOC_STATIC = 2,
  LOC_REGISTER = 3,
  LOC_ARG = 4,
  LOC_REF_ARG = 5,
  LOC_REGPARM_ADDR = 6,
  LOC_LOCAL = 7,
  LOC_TYPEDEF = 8,
  LOC_LABEL = 9,
  LOC_BLOCK = 10,
  LOC_CONST_BYTES = 11,
  LOC_UNRESOLVED = 12,
  LOC_OPTIMIZED_OUT = 13,
  LOC_COMPUTED = 14,
  LOC_COMMON_BLOCK = 15,
};

enum symbol_needs_kind { NEEDS_NOTHING = 0, NEEDS_REGISTERS = 1, NEEDS_FRAME = 2 };

struct symbol;
struct block;

struct symbol_computed_ops {
  value *(*read_variable)(symbol *sym, frame_info *frame);
  symbol_needs_kind (*get_symbol_read_needs)(symbol *sym);
};

struct symbol_register_ops {
  int (*register_number)(symbol *sym, zekarch *arch);
};

struct symbol_block_ops {
  uint64_t (*get_frame_base)(symbol *function, frame_info *frame);
};

struct symbol {
  const char *linkage_name = nullptr;
  const char *source_name = nullptr;
  type *sym_type = nullptr;
  int aclass = LOC_UNDEF;
  union {
    int64_t ivalue;
    uint64_t address;
    const unsigned char *bytes;
    const block *blk;
  } value{};
  const symbol_computed_ops *ops_computed = nullptr;
  const symbol_register_ops *ops_register = nullptr;
  const symbol_block_ops *ops_block = nullptr;
  objfile *owner = nullptr;
};

struct block {
  uint64_t start = 0;
  uint64_t end = 0;
  symbol *function = nullptr;
  const block *superblock = nullptr;
  bool is_global = false;
  bool is_static = false;
  bool inlined = false;
};

inline const char *symbol_source_name(const symbol *sym) {
  return sym->source_name ? sym->source_name : sym->linkage_name;
}
inline type *symbol_type(const symbol *sym) { return sym->sym_type; }
inline const block *block_superblock(const block *b) { return b->superblock; }
inline symbol *block_function(const block *b) { return b->function; }
inline bool block_is_global_or_static(const block *b) { return b->is_global || b->is_static; }

// Lookups (domain as lookup_domain numbers it); each finds nothing until
// symbol tables load.
struct block_symbol {
  symbol *sym = nullptr;
  const block *blk = nullptr;
};
block_symbol lookup_symbol_in_scope(const char *name, const block *scope, int domain);
// The innermost block holding the pc, or null.
const block *block_at_pc(uint64_t pc);
struct minimal_symbol;
struct bound_minimal_symbol {
  minimal_symbol *minsym = nullptr;
  objfile *of = nullptr;
};
bound_minimal_symbol lookup_minimal_symbol_by_name(const char *name);
uint64_t get_msymbol_address(objfile *of, const minimal_symbol *msym);
block_symbol cp_lookup_symbol_namespace(const char *scope, const char *name, const block *b,
                                        int domain);
