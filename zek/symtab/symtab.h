// The symbol tables' lookups over the symbol records (zek/arch/symbols.h):
// symbols by name and scope, blocks, minimal symbols and sections by pc,
// the main function and source positions.  The floors beneath reach them
// through zek/arch/symbol_lookup.h, which this floor answers.
// Minimal symbols and sections come from the loaded objfiles; until full
// symbol tables load nothing creates symbols and those lookups find none.
// Tests install fake tables over the symbol_table_interface and the
// symbol_address_interface, which take precedence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "zek/arch/symbols.h"
#include "zek/lang/lookup_name.h"
#include "zek/support/installed_interface.h"
#include "zek/types/type_hooks.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/overlay.h"
#include "zeksupport/language_code.h"

struct language_defn;
struct type;
struct value;
struct frame_info;
struct objfile;
class zekarch;

// Lookups (domain as lookup_domain numbers it); each finds nothing until
// symbol tables load.
block_symbol lookup_symbol_in_scope(const char *name, const block *scope, int domain);
// The innermost block holding the pc, or null.
const block *block_at_pc(uint64_t pc);
// The block the pc's address map holds for the pc; false without a map.
bool block_map_at_pc(uint64_t pc, const block **found);
// The symbol of that search name among the block's own symbols.
block_symbol lookup_symbol_in_block(const char *name, const block *b, int domain);
block_symbol lookup_symbol_in_static_block(const char *name, const block *b, int domain);
// The language's primitive type of that name as a typedef symbol of the
// variable domain, made once per type; null when the language has none.
symbol *language_lookup_primitive_type_as_symbol(const language_defn *lang, zekarch *arch,
                                                 const char *name);
// Global symbols, the block's own file first.
block_symbol lookup_global_linkage_symbol(const char *name, const block *b, int domain);
// The static blocks of every file.
block_symbol lookup_static_linkage_symbol(const char *name, int domain);
// The language's "this" visible from the block (up to its function).
block_symbol lookup_language_this(const char *this_name, const block *b);

bound_minimal_symbol lookup_minimal_symbol_by_name(const char *name);
// The name in that object file only (all files when null).
bound_minimal_symbol lookup_minimal_symbol(const char *name, objfile *of);
// The minimal symbol whose range holds the pc.
bound_minimal_symbol minimal_symbol_at_pc(uint64_t pc);
// The address of a minimal symbol in its objfile: the raw address plus its
// section's offset, or the main program's copy of copy-relocated data.
uint64_t get_msymbol_address(objfile *of, const minimal_symbol *msym);
// The compunit holding the pc and its language.
compunit_symtab *compunit_at_pc(uint64_t pc);
language compunit_source_language(const compunit_symtab *cu);
bool executable_entry_point(uint64_t *addr);

// The objfile section a bound minimal symbol lies in, or null.
obj_section *msymbol_obj_section(bound_minimal_symbol msym);
// Whether two objfile sections denote the same section (an executable's
// and its separate debug file's).
bool matching_obj_sections(const obj_section *first, const obj_section *second);
// The main function's name and language, determined on first use.  Without
// a name from the debug readers, the languages that search for it
// themselves (roof_language_interface) are asked in a fixed order: Ada, D,
// Go, Pascal.
const char *program_main_function_name();
language program_main_language();
void set_program_main_name(const char *name, language lang);
// Whether a unit's producer is one of ARM's ADS or RealView compilers.
bool producer_is_arm_realview(const char *producer);
// Symbol-table creation tracing ("set debug symtab-create").
unsigned &symtab_create_debug();

// The innermost block of the selected scope (the selected frame's, else
// the current source file's), or null.
const block *get_selected_block();
// Calls back with each global block, then each static block, of every
// symbol table, until the callback returns true.
void iterate_over_file_blocks(bool (*callback)(const block *b, void *data), void *data);

// The lookups above as the loaded symbol tables answer them; tests install
// fake tables over them (the functions above ask the installed ones).
class symbol_table_interface {
 public:
  virtual ~symbol_table_interface() = default;
  virtual block_symbol lookup_symbol_in_scope(const char *name, const block *scope, int domain);
  virtual block_symbol lookup_global_linkage_symbol(const char *name, const block *b, int domain);
  virtual block_symbol lookup_static_linkage_symbol(const char *name, int domain);
  virtual bound_minimal_symbol lookup_minimal_symbol(const char *name, objfile *of);
  virtual bound_minimal_symbol minimal_symbol_at_pc(uint64_t pc);
  virtual const block *selected_block();
  virtual void iterate_over_file_blocks(bool (*callback)(const block *b, void *data), void *data);
  virtual const block *block_at_pc(uint64_t pc);
  // The block the pc's address map holds for the pc (*FOUND null
  // beforehand); false without a map.
  virtual bool block_map_at_pc(uint64_t pc, const block **found);
  virtual compunit_symtab *compunit_at_pc(uint64_t pc);
  virtual language compunit_source_language(const compunit_symtab *cu);
  // The executable's entry point; false when unknown (the default).
  virtual bool executable_entry_point(uint64_t *addr);
};
symbol_table_interface &symbol_table_hooks();

// The "symbol-lookup" debug level.
unsigned &symbol_lookup_debug();

// Fills in the section index of a symbol of an objfile from its address
// when it is unknown (OF: its objfile, or null for the symbol's own).
symbol *fixup_symbol_section(symbol *sym, objfile *of);
// The section a symbol at ADDRESS lies in: the minimal symbol's of that
// name and address, else the first section holding the unrelocated
// address, else the first section.
void set_symbol_section_from_address(symbol *sym, uint64_t address, objfile *of);
// The section of the objfile holding an unrelocated address, or -1.
int objfile_section_holding(objfile *of, uint64_t address);

// Reads FILE as the main symbol file (FLAGS: symfile_add_flags).
void load_main_symbol_file(const char *file, int flags);

// Address lookups as the loaded object files answer them; tests install
// their own over them.
class symbol_address_interface {
 public:
  virtual ~symbol_address_interface() = default;
  virtual bound_minimal_symbol minimal_symbol_at_pc_in_section(uint64_t pc, obj_section *section);
  virtual obj_section *find_pc_section(uint64_t pc);
  // Every section of every object file of the current program space
  // (separate debug files skipped), and how many object files there are.
  virtual std::vector<obj_section *> program_space_sections();
  virtual int program_space_objfile_count();
};
symbol_address_interface &symbol_address_hooks();

// The best minimal symbol at or before the pc in the section (any section
// when null).
bound_minimal_symbol minimal_symbol_at_pc_in_section(uint64_t pc, obj_section *section);
obj_section *find_pc_section(uint64_t pc);
objfile *objfile_of_block(const block *b);
zekarch *block_architecture(const block *b);
std::vector<obj_section *> program_space_sections();
int program_space_objfile_count();
// True when some object file has full or partial symbols.
bool any_objfile_has_full_symbols();
bool any_objfile_has_partial_symbols();

symtab_and_line find_line_at_pc_in_section(uint64_t pc, obj_section *section, int notcurrent);
const char *symtab_display_file_name(symtab *st);
