// No symbol tables are loaded: every lookup finds nothing, unless a test
// or fake fills the address hooks.
#include "zek/symtab/symtab.h"

block_symbol lookup_symbol_in_scope(const char *, const block *, int) { return {}; }
bound_minimal_symbol lookup_minimal_symbol_by_name(const char *) { return {}; }
uint64_t get_msymbol_address(objfile *, const minimal_symbol *msym) { return msym->address; }
block_symbol cp_lookup_symbol_namespace(const char *, const char *, const block *, int) {
  return {};
}

namespace {
symbol_address_hooks &address_hooks() {
  static symbol_address_hooks hooks;
  return hooks;
}
}  // namespace

symbol_address_hooks set_symbol_address_hooks(const symbol_address_hooks &hooks) {
  symbol_address_hooks old = address_hooks();
  address_hooks() = hooks;
  return old;
}

bound_minimal_symbol minimal_symbol_at_pc_in_section(uint64_t pc, obj_section *section) {
  auto fn = address_hooks().minimal_symbol_at_pc_in_section;
  return fn ? fn(pc, section) : bound_minimal_symbol{};
}
obj_section *find_pc_section(uint64_t pc) {
  auto fn = address_hooks().find_pc_section;
  return fn ? fn(pc) : nullptr;
}
const block *block_at_pc(uint64_t pc) {
  auto fn = address_hooks().block_at_pc;
  return fn ? fn(pc) : nullptr;
}
symbol *block_containing_function(const block *b) {
  for (; b; b = b->superblock)
    if (b->function && !b->inlined) return b->function;
  return nullptr;
}
bool block_contained_in(const block *a, const block *b, bool allow_nested) {
  if (!a || !b) return false;
  for (; a; a = a->superblock) {
    if (a == b) return true;
    if (a->function && !a->inlined && !allow_nested) return false;
  }
  return false;
}
objfile *objfile_of_block(const block *b) { return b ? b->of : nullptr; }
std::vector<obj_section *> program_space_sections() {
  auto fn = address_hooks().program_space_sections;
  return fn ? fn() : std::vector<obj_section *>{};
}
int program_space_objfile_count() {
  auto fn = address_hooks().program_space_objfile_count;
  return fn ? fn() : 0;
}
bool any_objfile_has_full_symbols() { return false; }
bool any_objfile_has_partial_symbols() { return false; }

symtab_and_line find_line_at_pc_in_section(uint64_t, obj_section *, int) { return {}; }
const char *symtab_display_file_name(symtab *) { return nullptr; }

int overlay_debugging = 0;
obj_section *overlay_section_at_pc(uint64_t) { return nullptr; }
bool is_overlay_section(const obj_section *section) {
  return overlay_debugging && section && section->is_overlay;
}
bool overlay_section_is_mapped(const obj_section *section) {
  return !is_overlay_section(section) || section->mapped;
}
bool pc_in_overlay_load_range(uint64_t, const obj_section *) { return false; }
uint64_t overlay_run_address(uint64_t pc, const obj_section *) { return pc; }
uint64_t overlay_load_address(uint64_t pc, const obj_section *) { return pc; }
uint64_t overlay_mapped_address(uint64_t pc, const obj_section *) { return pc; }
