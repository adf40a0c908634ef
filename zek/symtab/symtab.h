// What variable reading needs of the symbol model: symbols with their
// address classes and implementation operations, and lexical blocks.
// Until symbol tables load nothing creates symbols and every lookup finds
// none; the symbol layer replaces this record and keeps the names.
#pragma once

#include <cstdint>
#include <vector>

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

class ui_file;
struct symbol_computed_ops {
  value *(*read_variable)(symbol *sym, frame_info *frame);
  symbol_needs_kind (*get_symbol_read_needs)(symbol *sym);
  // Says where the variable lives at the pc ("info address").
  void (*describe_location)(symbol *sym, uint64_t pc, ui_file *stream) = nullptr;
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
  bool is_argument = false;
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
  objfile *of = nullptr;  // the owner (the main file for a separate debug file)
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
enum minimal_symbol_type {
  mst_unknown = 0,
  mst_text,
  mst_text_gnu_ifunc,
  mst_data_gnu_ifunc,
  mst_slot_got_plt,
  mst_data,
  mst_bss,
  mst_abs,
  mst_solib_trampoline,
  mst_file_text,
  mst_file_data,
  mst_file_bss,
};
struct obj_section;
// What address queries use of a minimal symbol.
struct minimal_symbol {
  const char *linkage_name = nullptr;
  const char *demangled_name = nullptr;  // null when it does not demangle
  uint64_t address = 0;
  uint64_t size = 0;
  bool has_size = false;
  minimal_symbol_type type = mst_unknown;
  obj_section *section = nullptr;
};
inline const char *msymbol_print_name(const minimal_symbol *m) {
  return m->demangled_name ? m->demangled_name : m->linkage_name;
}
struct bound_minimal_symbol {
  minimal_symbol *minsym = nullptr;
  objfile *of = nullptr;
};
bound_minimal_symbol lookup_minimal_symbol_by_name(const char *name);
uint64_t get_msymbol_address(objfile *of, const minimal_symbol *msym);
block_symbol cp_lookup_symbol_namespace(const char *scope, const char *name, const block *b,
                                        int domain);

// Sections of object files, as address queries see them.
struct obj_section {
  objfile *of = nullptr;
  const char *name = nullptr;
  uint64_t addr = 0;
  uint64_t endaddr = 0;
  bool is_overlay = false;
  bool mapped = true;
};

// Address lookups.  A null hook finds nothing (no symbols are loaded);
// tests and the symbol tables fill them.
struct symbol_address_hooks {
  bound_minimal_symbol (*minimal_symbol_at_pc_in_section)(uint64_t pc,
                                                          obj_section *section) = nullptr;
  obj_section *(*find_pc_section)(uint64_t pc) = nullptr;
  const block *(*block_at_pc)(uint64_t pc) = nullptr;
  // Every section of every object file of the current program space
  // (separate debug files skipped), and how many object files there are.
  std::vector<obj_section *> (*program_space_sections)() = nullptr;
  int (*program_space_objfile_count)() = nullptr;
};
symbol_address_hooks set_symbol_address_hooks(const symbol_address_hooks &hooks);

// The best minimal symbol at or before the pc in the section (any section
// when null).
bound_minimal_symbol minimal_symbol_at_pc_in_section(uint64_t pc, obj_section *section);
obj_section *find_pc_section(uint64_t pc);
const block *block_at_pc(uint64_t pc);
// The innermost enclosing function that is not inlined.
symbol *block_containing_function(const block *b);
// Whether A lies inside B; without nesting, a function block that is not
// inlined ends the walk.
bool block_contained_in(const block *a, const block *b, bool allow_nested);
objfile *objfile_of_block(const block *b);
std::vector<obj_section *> program_space_sections();
int program_space_objfile_count();
// True when some object file has full or partial symbols.
bool any_objfile_has_full_symbols();
bool any_objfile_has_partial_symbols();

struct symtab;
struct symtab_and_line {
  symtab *st = nullptr;
  int line = 0;
  uint64_t pc = 0;
  uint64_t end = 0;
};
symtab_and_line find_line_at_pc_in_section(uint64_t pc, obj_section *section, int notcurrent);
const char *symtab_display_file_name(symtab *st);

// Overlays.  With overlay debugging off no overlay is reported and
// addresses pass unchanged.
extern int overlay_debugging;
obj_section *overlay_section_at_pc(uint64_t pc);
bool is_overlay_section(const obj_section *section);
bool overlay_section_is_mapped(const obj_section *section);
bool pc_in_overlay_load_range(uint64_t pc, const obj_section *section);
uint64_t overlay_run_address(uint64_t pc, const obj_section *section);
uint64_t overlay_load_address(uint64_t pc, const obj_section *section);
uint64_t overlay_mapped_address(uint64_t pc, const obj_section *section);
