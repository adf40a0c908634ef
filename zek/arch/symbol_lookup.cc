// The symbol tables' answers to the floors beneath: see symbol_lookup.h.
#include "zek/arch/symbol_lookup.h"

#include "zek/support/installed_interface.h"

block_symbol symbol_lookup::lookup_symbol_in_scope(const char *, const block *, int) {
  raise_not_supported("Symbol lookup");
}
const block *symbol_lookup::block_at_pc(uint64_t) { raise_not_supported("Symbol lookup"); }
bool symbol_lookup::block_map_at_pc(uint64_t, const block **) {
  raise_not_supported("Symbol lookup");
}
block_symbol symbol_lookup::lookup_symbol_in_block(const char *, const block *, int) {
  raise_not_supported("Symbol lookup");
}
block_symbol symbol_lookup::lookup_symbol_in_static_block(const char *, const block *, int) {
  raise_not_supported("Symbol lookup");
}
symbol *symbol_lookup::language_lookup_primitive_type_as_symbol(const language_defn *, zekarch *,
                                                                const char *) {
  raise_not_supported("Symbol lookup");
}
block_symbol symbol_lookup::lookup_global_linkage_symbol(const char *, const block *, int) {
  raise_not_supported("Symbol lookup");
}
block_symbol symbol_lookup::lookup_static_linkage_symbol(const char *, int) {
  raise_not_supported("Symbol lookup");
}
block_symbol symbol_lookup::lookup_language_this(const char *, const block *) {
  raise_not_supported("Symbol lookup");
}
block_symbol symbol_lookup::lookup_symbol_in_language_scope(const char *, const block *, int,
                                                            language, this_field_lookup_result *) {
  raise_not_supported("Symbol lookup");
}
const block *symbol_lookup::get_selected_block() { raise_not_supported("Symbol lookup"); }
void symbol_lookup::iterate_over_file_blocks(bool (*)(const block *, void *), void *) {
  raise_not_supported("Symbol lookup");
}
void symbol_lookup::expand_units_listing(const char *) { raise_not_supported("Symbol lookup"); }
unsigned symbol_lookup::symbol_lookup_debug() { raise_not_supported("Symbol lookup"); }
zekarch *symbol_lookup::block_architecture(const block *) { raise_not_supported("Symbol lookup"); }
objfile *symbol_lookup::objfile_of_block(const block *) { raise_not_supported("Symbol lookup"); }
std::vector<symbol *> symbol_lookup::block_symbol_list(const block *) {
  raise_not_supported("Symbol lookup");
}
bound_minimal_symbol symbol_lookup::lookup_minimal_symbol_by_name(const char *) {
  raise_not_supported("Minimal symbol lookup");
}
bound_minimal_symbol symbol_lookup::lookup_minimal_symbol(const char *, objfile *) {
  raise_not_supported("Minimal symbol lookup");
}
bound_minimal_symbol symbol_lookup::minimal_symbol_at_pc(uint64_t) {
  raise_not_supported("Minimal symbol lookup");
}
bound_minimal_symbol symbol_lookup::minimal_symbol_at_pc_in_section(uint64_t, obj_section *) {
  raise_not_supported("Minimal symbol lookup");
}
uint64_t symbol_lookup::get_msymbol_address(objfile *, const minimal_symbol *) {
  raise_not_supported("Minimal symbol lookup");
}
uint64_t symbol_lookup::minimal_symbol_upper_bound(bound_minimal_symbol) {
  raise_not_supported("Minimal symbol lookup");
}
obj_section *symbol_lookup::msymbol_obj_section(bound_minimal_symbol) {
  raise_not_supported("Minimal symbol lookup");
}
compunit_symtab *symbol_lookup::compunit_at_pc(uint64_t) {
  raise_not_supported("Object-file lookup");
}
language symbol_lookup::compunit_source_language(const compunit_symtab *) {
  raise_not_supported("Object-file lookup");
}
bool symbol_lookup::executable_entry_point(uint64_t *) {
  raise_not_supported("Object-file lookup");
}
const char *symbol_lookup::program_main_function_name() {
  raise_not_supported("Object-file lookup");
}
obj_section *symbol_lookup::find_pc_section(uint64_t) { raise_not_supported("Object-file lookup"); }
const char *symbol_lookup::objfile_name(const objfile *) {
  raise_not_supported("Object-file lookup");
}
std::vector<obj_section *> symbol_lookup::program_space_sections() {
  raise_not_supported("Object-file lookup");
}
int symbol_lookup::program_space_objfile_count() { raise_not_supported("Object-file lookup"); }
bool symbol_lookup::any_objfile_has_full_symbols() { raise_not_supported("Object-file lookup"); }
bool symbol_lookup::any_objfile_has_partial_symbols() { raise_not_supported("Object-file lookup"); }
language symbol_lookup::initial_language() { raise_not_supported("Object-file lookup"); }
void symbol_lookup::add_extension_language(const char *, language) {
  raise_not_supported("Object-file lookup");
}
zekarch *symbol_lookup::objfile_architecture(objfile *) {
  raise_not_supported("Object-file lookup");
}
obstack *symbol_lookup::objfile_obstack(objfile *) { raise_not_supported("Object-file lookup"); }
symtab_and_line symbol_lookup::find_line_at_pc_in_section(uint64_t, obj_section *, int) {
  raise_not_supported("Source lookup");
}
const char *symbol_lookup::symtab_display_file_name(symtab *) {
  raise_not_supported("Source lookup");
}
symtab_and_line symbol_lookup::source_line_at_pc(uint64_t, int) {
  raise_not_supported("Source lookup");
}
const linetable *symbol_lookup::symtab_linetable(symtab *) { raise_not_supported("Source lookup"); }
int symbol_lookup::print_source_lines(symtab *, int, int, int) {
  raise_not_supported("Source lookup");
}
const char *symbol_lookup::symtab_file_name(symtab *) { raise_not_supported("Source lookup"); }
const char *symbol_lookup::symtab_fullname(symtab *) { raise_not_supported("Source lookup"); }
void symbol_lookup::set_current_source_symtab_and_line(const symtab_and_line &) {
  raise_not_supported("Source lookup");
}
const char *symbol_lookup::solib_name_from_address(program_space *, uint64_t) {
  raise_not_supported("Source lookup");
}
symtab_and_line symbol_lookup::current_source_position() { raise_not_supported("Source lookup"); }
symtab *symbol_lookup::find_symtab_by_file_name(const char *) {
  raise_not_supported("Source lookup");
}
int symbol_lookup::overlay_debugging() { raise_not_supported("Overlay debugging"); }
bool symbol_lookup::is_overlay_section(const obj_section *) {
  raise_not_supported("Overlay debugging");
}
bool symbol_lookup::overlay_section_is_mapped(obj_section *) {
  raise_not_supported("Overlay debugging");
}
bool symbol_lookup::pc_in_overlay_load_range(uint64_t, const obj_section *) {
  raise_not_supported("Overlay debugging");
}
uint64_t symbol_lookup::overlay_load_address(uint64_t, const obj_section *) {
  raise_not_supported("Overlay debugging");
}
uint64_t symbol_lookup::overlay_run_address(uint64_t, const obj_section *) {
  raise_not_supported("Overlay debugging");
}
uint64_t symbol_lookup::overlay_address_for_symbol(uint64_t, obj_section *) {
  raise_not_supported("Overlay debugging");
}
obj_section *symbol_lookup::overlay_section_at_pc(uint64_t) {
  raise_not_supported("Overlay debugging");
}
std::unique_ptr<macro_lookup_scope> symbol_lookup::macro_scope_for_position(
    const symtab_and_line &) {
  raise_not_supported("Macro expansion");
}
std::unique_ptr<macro_lookup_scope> symbol_lookup::default_scope_for_macros() {
  raise_not_supported("Macro expansion");
}
char *symbol_lookup::expand_next_macro_token(const char **, macro_lookup_scope *) {
  raise_not_supported("Macro expansion");
}

void install_symbol_lookup(symbol_lookup &answers) { install_hooks<symbol_lookup>(answers); }
symbol_lookup &symbol_lookup_hooks() { return *installed_interface<symbol_lookup>(); }
