// The answers the floors beneath get to their symbol lookups
// (zek/arch/symbol_lookup.h): every lookup of the symbol tables, the
// listing's and the macros' included.
#include "zek/symtab/symtab.h"
#include <sys/stat.h>
#include <cstdlib>
#include <cstring>
#include "vof/file.h"
#include "vof/section.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/cp_support.h"
#include "zek/lang/language.h"
#include "zek/support/warnings.h"
#include "zek/symtab/block.h"
#include "zek/symtab/line_table.h"
#include "zek/symtab/macroexp.h"
#include "zek/symtab/macroscope.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symbol_names.h"
#include "zek/symtab/overlay.h"
#include "zek/symtab/listing_hooks.h"
#include "zek/symtab/source_listing.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab_lookup.h"
#include "zeksupport/errors.h"
#include "zek/symtab/symbol_address.h"
#include "zek/symtab/source.h"
#include "zek/symtab/filename_language.h"

// The floors beneath ask the symbol tables through these answers.
namespace {

class symbol_table_answers : public symbol_lookup {
 public:
  block_symbol lookup_symbol_in_scope(const char *name, const block *scope, int domain) override {
    return ::lookup_symbol_in_scope(name, scope, domain);
  }
  const block *block_at_pc(uint64_t pc) override { return ::block_at_pc(pc); }
  bool block_map_at_pc(uint64_t pc, const block **found) override {
    return ::block_map_at_pc(pc, found);
  }
  block_symbol lookup_symbol_in_block(const char *name, const block *b, int domain) override {
    return ::lookup_symbol_in_block(name, b, domain);
  }
  block_symbol lookup_symbol_in_static_block(const char *name, const block *b,
                                             int domain) override {
    return ::lookup_symbol_in_static_block(name, b, domain);
  }
  symbol *language_lookup_primitive_type_as_symbol(const language_defn *lang, zekarch *arch,
                                                   const char *name) override {
    return ::language_lookup_primitive_type_as_symbol(lang, arch, name);
  }
  block_symbol lookup_global_linkage_symbol(const char *name, const block *b, int domain) override {
    return ::lookup_global_linkage_symbol(name, b, domain);
  }
  block_symbol lookup_static_linkage_symbol(const char *name, int domain) override {
    return ::lookup_static_linkage_symbol(name, domain);
  }
  block_symbol lookup_language_this(const char *this_name, const block *b) override {
    return ::lookup_language_this(this_name, b);
  }
  block_symbol lookup_symbol_in_language_scope(const char *name, const block *b, int domain,
                                               language lang,
                                               this_field_lookup_result *this_field_hit) override {
    return ::lookup_symbol_in_language_scope(name, b, domain, lang, this_field_hit);
  }
  const block *get_selected_block() override { return ::get_selected_block(); }
  void iterate_over_file_blocks(bool (*callback)(const block *b, void *data), void *data) override {
    return ::iterate_over_file_blocks(callback, data);
  }
  void expand_units_listing(const char *name) override {
    for (objfile *of : current_program_space()->objfiles)
      if (of->has_reader()) of->debug_reader()->expand_symtabs_for_function(of, name);
  }
  unsigned symbol_lookup_debug() override { return ::symbol_lookup_debug(); }
  zekarch *block_architecture(const block *b) override { return ::block_architecture(b); }
  objfile *objfile_of_block(const block *b) override { return ::objfile_of_block(b); }
  std::vector<symbol *> block_symbol_list(const block *b) override {
    std::vector<symbol *> list;
    for (symbol *sym : block_symbols(b)) list.push_back(sym);
    return list;
  }
  bound_minimal_symbol lookup_minimal_symbol_by_name(const char *name) override {
    return ::lookup_minimal_symbol_by_name(name);
  }
  bound_minimal_symbol lookup_minimal_symbol(const char *name, objfile *of) override {
    return ::lookup_minimal_symbol(name, of);
  }
  bound_minimal_symbol minimal_symbol_at_pc(uint64_t pc) override {
    return ::minimal_symbol_at_pc(pc);
  }
  bound_minimal_symbol minimal_symbol_at_pc_in_section(uint64_t pc, obj_section *section) override {
    return ::minimal_symbol_at_pc_in_section(pc, section);
  }
  uint64_t get_msymbol_address(objfile *of, const minimal_symbol *msym) override {
    return ::get_msymbol_address(of, msym);
  }
  uint64_t minimal_symbol_upper_bound(bound_minimal_symbol msym) override {
    return ::minimal_symbol_upper_bound(msym);
  }
  obj_section *msymbol_obj_section(bound_minimal_symbol msym) override {
    return ::msymbol_obj_section(msym);
  }
  compunit_symtab *compunit_at_pc(uint64_t pc) override { return ::compunit_at_pc(pc); }
  language compunit_source_language(const compunit_symtab *cu) override {
    return ::compunit_source_language(cu);
  }
  bool executable_entry_point(uint64_t *addr) override { return ::executable_entry_point(addr); }
  const char *program_main_function_name() override { return ::program_main_function_name(); }
  obj_section *find_pc_section(uint64_t pc) override { return ::find_pc_section(pc); }
  const char *objfile_name(const objfile *of) override { return ::objfile_name(of); }
  std::vector<obj_section *> program_space_sections() override {
    return ::program_space_sections();
  }
  int program_space_objfile_count() override { return ::program_space_objfile_count(); }
  bool any_objfile_has_full_symbols() override { return ::any_objfile_has_full_symbols(); }
  bool any_objfile_has_partial_symbols() override { return ::any_objfile_has_partial_symbols(); }
  language initial_language() override { return ::initial_language(); }
  void add_extension_language(const char *extension, language lang) override {
    return ::add_extension_language(extension, lang);
  }
  zekarch *objfile_architecture(objfile *of) override { return ::objfile_architecture(of); }
  obstack *objfile_obstack(objfile *of) override { return &of->objfile_obstack; }
  symtab_and_line find_line_at_pc_in_section(uint64_t pc, obj_section *section,
                                             int notcurrent) override {
    return ::find_line_at_pc_in_section(pc, section, notcurrent);
  }
  const char *symtab_display_file_name(symtab *st) override {
    return ::symtab_display_file_name(st);
  }
  symtab_and_line source_line_at_pc(uint64_t pc, int notcurrent) override {
    return ::source_line_at_pc(pc, notcurrent);
  }
  const linetable *symtab_linetable(symtab *st) override { return ::symtab_linetable(st); }
  int print_source_lines(symtab *st, int first, int stop, int flags) override {
    return ::print_source_lines(st, first, stop, flags);
  }
  const char *symtab_file_name(symtab *st) override { return ::symtab_file_name(st); }
  const char *symtab_fullname(symtab *st) override { return ::symtab_fullname(st); }
  void set_current_source_symtab_and_line(const symtab_and_line &sal) override {
    return ::set_current_source_symtab_and_line(sal);
  }
  const char *solib_name_from_address(program_space *pspace, uint64_t pc) override {
    return ::solib_name_from_address(pspace, pc);
  }
  symtab_and_line current_source_position() override { return ::current_source_position(); }
  symtab *find_symtab_by_file_name(const char *name) override {
    return ::find_symtab_by_file_name(name);
  }
  int overlay_debugging() override { return overlay_config.overlay_debugging; }
  bool is_overlay_section(const obj_section *section) override {
    return ::is_overlay_section(section);
  }
  bool overlay_section_is_mapped(obj_section *section) override {
    return ::overlay_section_is_mapped(section);
  }
  bool pc_in_overlay_load_range(uint64_t pc, const obj_section *section) override {
    return ::pc_in_overlay_load_range(pc, section);
  }
  uint64_t overlay_load_address(uint64_t pc, const obj_section *section) override {
    return ::overlay_load_address(pc, section);
  }
  uint64_t overlay_run_address(uint64_t pc, const obj_section *section) override {
    return ::overlay_run_address(pc, section);
  }
  uint64_t overlay_address_for_symbol(uint64_t address, obj_section *section) override {
    return ::overlay_address_for_symbol(address, section);
  }
  obj_section *overlay_section_at_pc(uint64_t pc) override { return ::overlay_section_at_pc(pc); }
  std::unique_ptr<macro_lookup_scope> macro_scope_for_position(
      const symtab_and_line &sal) override {
    return ::macro_scope_for_position(sal);
  }
  std::unique_ptr<macro_lookup_scope> default_scope_for_macros() override {
    return ::default_scope_for_macros();
  }
  char *expand_next_macro_token(const char **lexptr, macro_lookup_scope *scope) override {
    return ::expand_next_macro_token(lexptr, standard_macro_lookup, scope);
  }
};

}  // namespace

void _install_symtab() {
  static symbol_table_answers answers;
  install_symbol_lookup(answers);
}
