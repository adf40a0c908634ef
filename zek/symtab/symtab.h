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

// Global symbols, the block's own file first.
block_symbol lookup_global_linkage_symbol(const char *name, const block *b, int domain);
// The static blocks of every file.
block_symbol lookup_static_linkage_symbol(const char *name, int domain);

bound_minimal_symbol lookup_minimal_symbol_by_name(const char *name);
// The name in that object file only (all files when null).
bound_minimal_symbol lookup_minimal_symbol(const char *name, objfile *of);
// The minimal symbol whose range holds the pc.
bound_minimal_symbol minimal_symbol_at_pc(uint64_t pc);
// The compunit holding the pc and its language.
compunit_symtab *compunit_at_pc(uint64_t pc);
language compunit_source_language(const compunit_symtab *cu);
bool executable_entry_point(uint64_t *addr);

// The main function's name and language, determined on first use.  Without
// a name from the debug readers, the languages that search for it
// themselves (roof_language_interface) are asked in a fixed order: Ada, D,
// Go, Pascal.
const char *program_main_function_name();
language program_main_language();
void set_program_main_name(const char *name, language lang);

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
