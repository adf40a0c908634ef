// What the floors beneath the symbol tables ask of them: symbol, block and
// minimal-symbol lookups by name and pc, sections, object files, line
// positions, source listing and the overlay state.  The symbol tables
// install their answers once at load (zek/symtab); until then each ask
// says what is missing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zek/arch/symbols.h"

struct fn_fieldlist;
struct language_defn;
struct macro_source_file;
struct obstack;
struct type_field;

// Flags of the listing's printing of source lines.
enum source_print_flag {
  // A file that cannot be opened prints the line and file as fields.
  SOURCE_PRINT_QUIET = 1,
  // Each line is led by the displayed file name and ":".
  SOURCE_PRINT_FILE_NAME = 2,
};

// A name found as a member of the implicit object.
struct this_field_lookup_result {
  type *of_type = nullptr;
  type_field *field = nullptr;
  fn_fieldlist *method_list = nullptr;
};

// The file and line of a unit's inclusion tree that macros are looked up
// from.
struct macro_lookup_scope {
  macro_source_file *file = nullptr;
  int line = 0;
};

class symbol_lookup {
 public:
  virtual ~symbol_lookup() = default;
  // Symbols and blocks by name, scope and pc.
  virtual block_symbol lookup_symbol_in_scope(const char *name, const block *scope, int domain);
  virtual const block *block_at_pc(uint64_t pc);
  virtual bool block_map_at_pc(uint64_t pc, const block **found);
  virtual block_symbol lookup_symbol_in_block(const char *name, const block *b, int domain);
  virtual block_symbol lookup_symbol_in_static_block(const char *name, const block *b, int domain);
  virtual symbol *language_lookup_primitive_type_as_symbol(const language_defn *lang, zekarch *arch,
                                                           const char *name);
  virtual block_symbol lookup_global_linkage_symbol(const char *name, const block *b, int domain);
  virtual block_symbol lookup_static_linkage_symbol(const char *name, int domain);
  virtual block_symbol lookup_language_this(const char *this_name, const block *b);
  virtual block_symbol lookup_symbol_in_language_scope(const char *name, const block *b, int domain,
                                                       language lang,
                                                       this_field_lookup_result *this_field_hit);
  virtual const block *get_selected_block();
  virtual void iterate_over_file_blocks(bool (*callback)(const block *b, void *data), void *data);
  // Reads in every unit not yet read whose symbols list NAME, so that the
  // file blocks hold all its definitions, as after reading every unit.
  virtual void expand_units_listing(const char *name);
  virtual unsigned symbol_lookup_debug();
  virtual zekarch *block_architecture(const block *b);
  virtual objfile *objfile_of_block(const block *b);
  virtual std::vector<symbol *> block_symbol_list(const block *b);

  // The object files' minimal symbols.
  virtual bound_minimal_symbol lookup_minimal_symbol_by_name(const char *name);
  virtual bound_minimal_symbol lookup_minimal_symbol(const char *name, objfile *of);
  virtual bound_minimal_symbol minimal_symbol_at_pc(uint64_t pc);
  virtual bound_minimal_symbol minimal_symbol_at_pc_in_section(uint64_t pc, obj_section *section);
  virtual uint64_t get_msymbol_address(objfile *of, const minimal_symbol *msym);
  virtual uint64_t minimal_symbol_upper_bound(bound_minimal_symbol msym);
  virtual obj_section *msymbol_obj_section(bound_minimal_symbol msym);

  // Sections, object files, units and the program's entry and main.
  virtual compunit_symtab *compunit_at_pc(uint64_t pc);
  virtual language compunit_source_language(const compunit_symtab *cu);
  virtual bool executable_entry_point(uint64_t *addr);
  virtual const char *program_main_function_name();
  virtual obj_section *find_pc_section(uint64_t pc);
  virtual const char *objfile_name(const objfile *of);
  virtual std::vector<obj_section *> program_space_sections();
  virtual int program_space_objfile_count();
  virtual bool any_objfile_has_full_symbols();
  virtual bool any_objfile_has_partial_symbols();
  virtual language initial_language();
  virtual void add_extension_language(const char *extension, language lang);
  virtual zekarch *objfile_architecture(objfile *of);
  virtual obstack *objfile_obstack(objfile *of);

  // Source files, line tables and the listing position.
  virtual symtab_and_line find_line_at_pc_in_section(uint64_t pc, obj_section *section,
                                                     int notcurrent);
  virtual const char *symtab_display_file_name(symtab *st);
  virtual symtab_and_line source_line_at_pc(uint64_t pc, int notcurrent);
  virtual const linetable *symtab_linetable(symtab *st);
  virtual int print_source_lines(symtab *st, int first, int stop, int flags);
  virtual const char *symtab_file_name(symtab *st);
  virtual const char *symtab_fullname(symtab *st);
  virtual void set_current_source_symtab_and_line(const symtab_and_line &sal);
  virtual const char *solib_name_from_address(program_space *pspace, uint64_t pc);
  virtual symtab_and_line current_source_position();
  virtual symtab *find_symtab_by_file_name(const char *name);

  // Overlay sections and their mapped state.
  virtual int overlay_debugging();
  virtual bool is_overlay_section(const obj_section *section);
  virtual bool overlay_section_is_mapped(obj_section *section);
  virtual bool pc_in_overlay_load_range(uint64_t pc, const obj_section *section);
  virtual uint64_t overlay_load_address(uint64_t pc, const obj_section *section);
  virtual uint64_t overlay_run_address(uint64_t pc, const obj_section *section);
  virtual uint64_t overlay_address_for_symbol(uint64_t address, obj_section *section);
  virtual obj_section *overlay_section_at_pc(uint64_t pc);

  // The source's macros at a position.
  virtual std::unique_ptr<macro_lookup_scope> macro_scope_for_position(const symtab_and_line &sal);
  virtual std::unique_ptr<macro_lookup_scope> default_scope_for_macros();
  virtual char *expand_next_macro_token(const char **lexptr, macro_lookup_scope *scope);
};

// The symbol tables' answers, installed once at load; not session state.
void install_symbol_lookup(symbol_lookup &answers);
symbol_lookup &symbol_lookup_hooks();
