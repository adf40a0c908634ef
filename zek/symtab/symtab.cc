// Symbol lookups: minimal symbols and sections from the loaded objfiles,
// full symbols from whatever table is installed (none until full symbol
// tables load, or a fake one in tests); the main function's record.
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
#include "zeksupport/errors.h"
#include "zek/symtab/symbol_names.h"
#include "zek/symtab/line_table.h"

symbol_table_interface &symbol_table_hooks() {
  return *installed_interface<symbol_table_interface>();
}

// ---------------------------------------------------------------------------

const block *symbol_table_interface::block_at_pc(uint64_t pc) {
  const block *b = nullptr;
  return blockvector_at_pc(pc, &b) ? b : nullptr;
}
const block *block_at_pc(uint64_t pc) { return symbol_table_hooks().block_at_pc(pc); }

bool symbol_table_interface::block_map_at_pc(uint64_t pc, const block **found) {
  const block *b = nullptr;
  const blockvector *bv = blockvector_at_pc(pc, &b);
  if (bv == nullptr || bv->map == nullptr) return false;
  *found = b;
  return true;
}
bool block_map_at_pc(uint64_t pc, const block **found) {
  *found = nullptr;
  return symbol_table_hooks().block_map_at_pc(pc, found);
}

compunit_symtab *symbol_table_interface::compunit_at_pc(uint64_t pc) {
  obj_section *section = overlay_section_at_pc(pc);
  return compunit_at_pc_in_section(
      pc, section && overlay_section_is_mapped(section) ? section : nullptr);
}
compunit_symtab *compunit_at_pc(uint64_t pc) { return symbol_table_hooks().compunit_at_pc(pc); }

language symbol_table_interface::compunit_source_language(const compunit_symtab *cu) {
  return cu && cu->filetabs ? cu->filetabs->lang : language_unknown;
}
language compunit_source_language(const compunit_symtab *cu) {
  return symbol_table_hooks().compunit_source_language(cu);
}

bool symbol_table_interface::executable_entry_point(uint64_t *) { return false; }
bool executable_entry_point(uint64_t *addr) {
  return symbol_table_hooks().executable_entry_point(addr);
}

bound_minimal_symbol lookup_minimal_symbol_by_name(const char *name) {
  return lookup_minimal_symbol(name, nullptr);
}

bound_minimal_symbol symbol_table_interface::lookup_minimal_symbol(const char *name, objfile *of) {
  return ::lookup_minimal_symbol(name, nullptr, of);
}
bound_minimal_symbol lookup_minimal_symbol(const char *name, objfile *of) {
  return symbol_table_hooks().lookup_minimal_symbol(name, of);
}

bound_minimal_symbol symbol_table_interface::minimal_symbol_at_pc(uint64_t pc) {
  return minimal_symbol_at_pc_in_section_preferring(pc, nullptr, PREFER_TEXT);
}
bound_minimal_symbol minimal_symbol_at_pc(uint64_t pc) {
  return symbol_table_hooks().minimal_symbol_at_pc(pc);
}

// ---- The main function

namespace {

// The languages that can name the main program themselves, in the order
// they are asked.
constexpr language main_name_asks[] = {language_ada, language_d, language_go, language_pascal};

}  // namespace

const char *program_main_function_name() {
  program_space *ps = current_program_space();
  if (!ps->main_known) {
    ps->main_known = true;
    ps->main_name = "main";
    ps->main_language = language_unknown;
    bool found = false;
    for (objfile *of : ps->objfiles)
      if (of->shared_data->main_name) {
        ps->main_name = of->shared_data->main_name;
        ps->main_language = of->shared_data->main_language;
        found = true;
        break;
      }
    for (language lang : main_name_asks) {
      if (found) break;
      const char *name = roof_language(lang)->main_program_name();
      if (!name) continue;
      ps->main_name = name;
      ps->main_language = lang;
      found = true;
    }
  }
  return ps->main_name.c_str();
}

language program_main_language() {
  program_main_function_name();
  return current_program_space()->main_language;
}

void set_program_main_name(const char *name, language lang) {
  program_space *ps = current_program_space();
  ps->main_known = name != nullptr;
  ps->main_name = name ? name : "";
  ps->main_language = lang;
}

const block *symbol_table_interface::selected_block() {
  frame_info *frame = selected_frame_if_frames();
  return frame ? get_frame_block(frame, nullptr) : nullptr;
}
const block *get_selected_block() { return symbol_table_hooks().selected_block(); }

void iterate_over_file_blocks(bool (*callback)(const block *b, void *data), void *data) {
  symbol_table_hooks().iterate_over_file_blocks(callback, data);
}
void symbol_table_interface::iterate_over_file_blocks(bool (*callback)(const block *b, void *data),
                                                      void *data) {
  for (int index : {GLOBAL_BLOCK, STATIC_BLOCK})
    for (objfile *of : current_program_space()->objfiles)
      for (compunit_symtab *cust = of->compunits; cust; cust = cust->next)
        if (cust->bv && callback(cust->bv->blocks[index], data)) return;
}

block_symbol lookup_symbol_in_scope(const char *name, const block *scope, int domain) {
  return symbol_table_hooks().lookup_symbol_in_scope(name, scope, domain);
}
block_symbol lookup_global_linkage_symbol(const char *name, const block *b, int domain) {
  return symbol_table_hooks().lookup_global_linkage_symbol(name, b, domain);
}
block_symbol lookup_static_linkage_symbol(const char *name, int domain) {
  return symbol_table_hooks().lookup_static_linkage_symbol(name, domain);
}
