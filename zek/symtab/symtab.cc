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

namespace {

constexpr char zek_source_file[] = "zek/symtab";

}  // namespace

symbol_table_interface &symbol_table_hooks() {
  return *installed_interface<symbol_table_interface>();
}

// ---------------------------------------------------------------------------

unsigned &symbol_lookup_debug() {
  static unsigned level = 0;
  return level;
}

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

bool producer_is_arm_realview(const char *producer) {
  static const char *const prefixes[] = {
      "ARM C Compiler, ADS",     "Thumb C Compiler, ADS",          "ARM C++ Compiler, ADS",
      "Thumb C++ Compiler, ADS", "ARM/Thumb C/C++ Compiler, RVCT", "ARM C/C++ Compiler, RVCT",
  };
  if (!producer) return false;
  for (const char *p : prefixes)
    if (std::strncmp(producer, p, std::strlen(p)) == 0) return true;
  return false;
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

unsigned lookup_name_info::search_name_hash(language lang) const {
  auto index = static_cast<size_t>(lang);
  if (!m_hash_done[index]) {
    m_hash[index] = language_search_name_hash(lang, language_lookup_name(lang).c_str());
    m_hash_done[index] = true;
  }
  return m_hash[index];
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
bool any_objfile_has_full_symbols() {
  for (objfile *of : current_program_space()->objfiles)
    if (objfile_has_compunits(of)) return true;
  return false;
}
bool any_objfile_has_partial_symbols() {
  for (objfile *of : current_program_space()->objfiles)
    if (objfile_has_quick_symbols(of)) return true;
  return false;
}

symtab_and_line find_line_at_pc_in_section(uint64_t pc, obj_section *section, int notcurrent) {
  return source_line_at_pc_in_section(pc, section, notcurrent);
}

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
