// Address queries over the loaded object files: the section and the
// minimal symbol at a pc, the sections of the program space and the
// sections of symbols.  Tests install their own answers.
#include "zek/symtab/symbol_address.h"

#include <cstring>

#include "vof/file.h"
#include "vof/section.h"
#include "zek/inferior/progspace.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zeksupport/errors.h"

namespace {

constexpr char zek_source_file[] = "zek/symtab";

}  // namespace

obj_section *msymbol_obj_section(bound_minimal_symbol msym) {
  if (!msym.minsym) return nullptr;
  if (msym.minsym->section) return msym.minsym->section;
  auto index = static_cast<size_t>(msym.minsym->section_index);
  if (!msym.of || msym.minsym->section_index < 0 || index >= msym.of->sections.size())
    return nullptr;
  return &msym.of->sections[index];
}

bool matching_obj_sections(const obj_section *first, const obj_section *second) {
  const vof_section *a = first ? first->the_vof_section : nullptr;
  const vof_section *b = second ? second->the_vof_section : nullptr;
  if (a == b) return true;
  if (!a || !b) return false;
  if (!a->owner || !b->owner) return false;
  if (a->owner == b->owner) return false;
  if (a->size != b->size) return false;
  if (a->vma - vof_start_address(a->owner) != b->vma - vof_start_address(b->owner)) return false;
  if (!a->name || !b->name || std::strcmp(a->name, b->name) != 0) return false;
  objfile *obj = first->of;
  zek_assert_as(obj != nullptr, "obj != NULL");
  if (obj->separate_debug_objfile && obj->separate_debug_objfile->ovof == b->owner) return true;
  if (obj->separate_debug_objfile_backlink &&
      obj->separate_debug_objfile_backlink->ovof == b->owner)
    return true;
  return false;
}

symbol *fixup_symbol_section(symbol *sym, objfile *of) {
  // Symbols of no objfile (an architecture's) have no section.
  if (!sym || !sym->owner) return sym;
  zek_assert_as(of || sym->sym_symtab, "objfile || symbol_symtab (sym)");
  if (!of) of = sym->owner;
  if (sym->section_index >= 0) return sym;
  uint64_t address = 0;
  switch (sym->aclass()) {
    case LOC_STATIC:
    case LOC_LABEL:
      address = sym->value.address;
      break;
    case LOC_BLOCK:
      if (!sym->value.blk) return sym;
      address = block_entry_pc(sym->value.blk);
      break;
    default:
      return sym;
  }
  set_symbol_section_from_address(sym, address, of);
  return sym;
}

void set_symbol_section_from_address(symbol *sym, uint64_t address, objfile *of) {
  if (sym->linkage_name) {
    bound_minimal_symbol msym = find_msymbol_at_address_named(address, sym->linkage_name, of);
    if (msym.minsym && msym.minsym->section_index >= 0) {
      sym->section_index = msym.minsym->section_index;
      return;
    }
  }
  int held = objfile_section_holding(of, address);
  if (held < 0)
    for (size_t i = 0; i < of->sections.size() && held < 0; ++i)
      if (of->sections[i].the_vof_section) held = static_cast<int>(i);
  sym->section_index = held < 0 ? 0 : held;
}

int objfile_section_holding(objfile *of, uint64_t address) {
  for (size_t i = 0; i < of->sections.size(); ++i) {
    const obj_section &s = of->sections[i];
    if (!s.the_vof_section || i >= of->section_offsets.size()) continue;
    uint64_t offset = of->section_offsets[i];
    if (s.addr - offset <= address && address < s.endaddr - offset) return static_cast<int>(i);
  }
  return -1;
}

// Address queries: the loaded object files answer unless a test installs
// its own.
symbol_address_interface &symbol_address_hooks() {
  return *installed_interface<symbol_address_interface>();
}

bound_minimal_symbol symbol_address_interface::minimal_symbol_at_pc_in_section(
    uint64_t pc, obj_section *section) {
  return minimal_symbol_at_pc_in_section_preferring(pc, section, PREFER_TEXT);
}
bound_minimal_symbol minimal_symbol_at_pc_in_section(uint64_t pc, obj_section *section) {
  return symbol_address_hooks().minimal_symbol_at_pc_in_section(pc, section);
}
obj_section *symbol_address_interface::find_pc_section(uint64_t pc) {
  return find_pc_section_in_map(pc);
}
obj_section *find_pc_section(uint64_t pc) { return symbol_address_hooks().find_pc_section(pc); }
std::vector<obj_section *> program_space_sections() {
  return symbol_address_hooks().program_space_sections();
}
std::vector<obj_section *> symbol_address_interface::program_space_sections() {
  std::vector<obj_section *> out;
  for (objfile *of : current_program_space()->objfiles) {
    if (of->separate_debug_objfile_backlink) continue;
    for (obj_section &os : of->sections)
      if (os.the_vof_section && !vof_is_const_section(os.the_vof_section)) out.push_back(&os);
  }
  return out;
}
int symbol_address_interface::program_space_objfile_count() {
  return static_cast<int>(current_program_space()->objfiles.size());
}
int program_space_objfile_count() { return symbol_address_hooks().program_space_objfile_count(); }

bool pc_in_named_section(uint64_t pc, const char *name) {
  obj_section *s = find_pc_section(pc);
  return s && s->name && std::strcmp(s->name, name) == 0;
}
