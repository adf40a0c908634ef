// The DWARF reader's entry points: the reader registered for ELF files,
// its start-up and "maintenance set dwarf" settings, and the release of an
// objfile's DWARF state with all it holds.
#include "zek/dwarf/read.h"

#include <algorithm>
#include <vector>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/dwarf/dwo.h"
#include "zek/dwarf/dwp.h"
#include "zek/dwarf/expand.h"
#include "zek/dwarf/index_cache.h"
#include "zek/dwarf/index_names.h"
#include "zek/dwarf/index_quick.h"
#include "zek/dwarf/index_zek.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/psymbols.h"
#include "zek/dwarf/psymbols_deferred.h"
#include "zek/dwarf/units.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symfile.h"
#include "zek/support/ui.h"

// Sections are sorted into a per-objfile state when it is built, through locate_section, and the
// state's destructor later releases the unit records it owns and every queue entry that points at
// them. The reader object keeps no data: its overrides pass the objfile on to the functions that
// build, expand or look up partial symbols. Reading an ELF file starts in read_elf_debug_info,
// which has the state made first and then picks an index reader or the object itself. The settings
// commands write straight into dwarf_read_config, which is shared by all objfiles.
dwarf2_per_objfile::dwarf2_per_objfile(objfile *of_, const dwarf2_debug_sections *names,
                                       bool can_copy_relocations)
    : of(of_), copy_relocations_possible(can_copy_relocations) {
  // A null table stands for the ELF names, which is what read_elf_debug_info relies on when it
  // passes nullptr.
  if (!names) names = &dwarf2_elf_names;
  // An objfile with no file behind it still gets a state, but every section row stays empty.
  if (!of->ovof) return;
  // Taken once, before the walk, because each section is measured against it: one that claims to
  // be larger than the whole file is dropped with a warning.
  uint64_t file_size = vof_effective_file_size(of->ovof);
  for (vof_section *s = vof_first_section(of->ovof); s; s = s->next)
    locate_section(this, *names, s, file_size);
}

dwarf2_per_objfile::~dwarf2_per_objfile() {
  // Units queued outside an expansion (the location code follows DIEs
  // into other units) wait for the next one: not once they are gone.
  std::vector<dwarf2_queue_item> &queue = dwarf2_queue();
  // The queue is shared by all objfiles, so only this state's entries are removed. This has to
  // come first: the test reads item.per_cu->per_objfile, and the records behind per_cu are
  // destroyed at the end of this destructor.
  std::erase_if(queue,
                [this](const dwarf2_queue_item &item) { return item.per_cu->per_objfile == this; });
  // Cached units refer to their unit records through per_cu, so they go while those records still
  // exist.
  free_cached_units(this);
  // Only owned_units is walked. The lists all_comp_units and all_type_units hold plain pointers to
  // records and free nothing, so a record has to be in owned_units to be released, and in it once.
  for (dwarf2_per_cu_data *p : owned_units) destroy_unit_record(p);
}

// Both are defined here, not in the header, because index_cache_resource is only declared there
// and a unique_ptr needs the complete type to destroy what it holds.
supplementary_file::supplementary_file() = default;
supplementary_file::~supplementary_file() = default;

namespace {

// Runs when the prefix is typed without a setting after it, and lists the settings found under it.
void set_dwarf_cmd(const char *, int) {
  print_help_list(&set_dwarf_cmdlist, "maintenance set dwarf ", class_none, zek_stdout);
}

void show_dwarf_cmd(const char *, int from_tty) {
  show_settings_list(&show_dwarf_cmdlist, from_tty, "");
}

// The value arrives already formatted as text, hence %s for a number: with the default setting the
// line ends in "is 5."
void show_max_cache_age(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "The upper bound on the age of cached DWARF compilation units is %s.\n",
               value);
}

void show_always_disassemble(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Whether to always disassemble DWARF expressions is %s.\n", value);
}

// The value is the chosen word itself, "on", "off" or "all", so the sentence is built to end with
// it.
void show_llvm_corrections(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "The known faults of LLVM's SPARC DWARF are corrected: %s.\n", value);
}

void show_check_physname(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Whether to check \"physname\" is %s.\n", value);
}

}  // namespace

namespace {

// The DWARF reader registered for ELF files, and the reader of a file
// whose DWARF no name index serves: partial symbols, built on first need.
class dwarf_elf_reader final : public psymbol_reader {
 public:
  bool reads_psymbols() const override { return true; }
  // The check also creates the state when there is none, so the builder can count on finding one.
  // A file without DWARF is passed over quietly.
  void read_psymbols(objfile *of) const override {
    if (dwarf_objfile_has_info(of)) dwarf_build_partial_symtabs(of);
  }
  void expand_psymtab(partial_symtab *pst, objfile *of) const override {
    read_dwarf_psymtab(pst, of);
  }
  bool has_deferred_psymtabs(objfile *of) const override { return dwarf_psymtabs_deferred(of); }
  // A file with DWARF is read through a name index when it has one and no
  // other reader gave it quick symbols, else through partial symbols.
  const debug_info_reader *read_elf_debug_info(objfile *of) const override {
    // Null tells the caller that there is no DWARF to read. The final true is the permission to
    // copy relocations; it matters when this call is the one that creates the state, since the
    // constructor stores it.
    if (!dwarf_objfile_has_info(of, nullptr, true)) return nullptr;
    // Left unset on purpose: it is read only after dwarf_setup_objfile_reading has returned true,
    // and that is when it has been filled in.
    dwarf_index_kind kind;
    // The order of the two tests counts. When another reader has already given the file quick
    // symbols, the index setup is not run at all.
    if (!objfile_has_quick_symbols(of) && dwarf_setup_objfile_reading(of, &kind))
      return kind == dwarf_index_kind::ZEK_INDEX ? &elf_zek_index_reader : &elf_debug_names_reader;
    // No index serves the file, so this same object goes back as its reader and read_psymbols does
    // the work.
    return this;
  }

 protected:
  // This and the three overrides after it are protected, so they are reached through the
  // psymbol_reader base and not by calling this class directly.
  void build_deferred_psymtabs(objfile *of, const char *name, separate_tags tags) const override {
    dwarf_build_deferred_psymtabs(of, name, tags);
  }
  void build_deferred_psymtabs_for_files(
      objfile *of, const std::function<bool(const char *)> &may_match) const override {
    dwarf_build_deferred_psymtabs_for_files(of, may_match);
  }
  partial_symtab *deferred_psymtab_at_pc(objfile *of, uint64_t raw_pc) const override {
    return dwarf_deferred_psymtab_at_pc(of, raw_pc);
  }
  partial_symtab *deferred_psymtab_of_unit_range(objfile *of, uint64_t raw_pc) const override {
    return dwarf_deferred_psymtab_of_unit_range(of, raw_pc);
  }
};

// One constant object serves every ELF objfile. That works because the class has no fields;
// anything kept per file belongs in dwarf2_per_objfile.
const dwarf_elf_reader dwarf_reader_instance;

}  // namespace

// The class is private to this source, so other modules see the object only through this reference
// to its base type.
const debug_info_reader &elf_dwarf_psymbol_reader = dwarf_reader_instance;

// Adds the reader's commands to the command lists; the guard below lets that happen once per
// session.
void _initialize_dwarf2_read() {
  // Placed ahead of the guard, so it runs on every call and not just the first.
  register_dwarf_symbol_impls();
  // The call-frame layer adds its setting to these lists first.
  static bool registered = false;
  if (registered) return;
  // Set before the commands are added, so a repeated call cannot enter the same names in the lists
  // twice.
  registered = true;
  // The prefix and its settings are tied together by set_dwarf_cmdlist alone: each setting added
  // to that list later appears under "maintenance set dwarf".
  add_prefix_command("dwarf", class_internals, set_dwarf_cmd,
                     "Set DWARF specific variables.\n"
                     "Configure DWARF variables such as the cache size.",
                     &set_dwarf_cmdlist, "maintenance set dwarf ", 0,
                     &cli_lists.maintenance_set_cmdlist);
  add_prefix_command("dwarf", class_internals, show_dwarf_cmd,
                     "Show DWARF specific variables.\n"
                     "Show DWARF variables such as the cache size.",
                     &show_dwarf_cmdlist, "maintenance show dwarf ", 0,
                     &cli_lists.maintenance_show_cmdlist);
  // The signed zinteger kind matches the int field max_cache_age; the debug levels further down
  // are unsigned and use zuinteger. The kind and the field type have to change together.
  add_setshow_zinteger_setting(
      "max-cache-age", class_obscure, &dwarf_read_config.max_cache_age,
      "Set the upper bound on the age of cached DWARF compilation units.",
      "Show the upper bound on the age of cached DWARF compilation units.",
      "A higher limit means that cached compilation units will be stored\n"
      "in memory longer, and more total memory will be used.  Zero disables\n"
      "caching, which can slow down startup.",
      nullptr, show_max_cache_age, &set_dwarf_cmdlist, &show_dwarf_cmdlist);
  add_setshow_boolean_setting(
      "always-disassemble", class_obscure, &dwarf_read_config.dwarf_always_disassemble,
      "Set whether `info address' always disassembles DWARF expressions.",
      "Show whether `info address' always disassembles DWARF expressions.",
      "When enabled, DWARF expressions are always printed in an assembly-like\n"
      "syntax.  When disabled, expressions will be printed in a more\n"
      "conversational style, when possible.",
      nullptr, show_always_disassemble, &set_dwarf_cmdlist, &show_dwarf_cmdlist);
  // The table lists the named constants, so a choice stores the same pointer the field has as its
  // default. It is static because the setting picks from it long after this function has returned,
  // and the null marks its end.
  static constexpr const char *llvm_corrections_names[] = {
      llvm_corrections_on, llvm_corrections_off, llvm_corrections_all, nullptr};
  add_setshow_enum_setting(
      "llvm-corrections", class_obscure, llvm_corrections_names,
      &dwarf_read_config.llvm_corrections,
      "Set where the known faults of LLVM's SPARC DWARF are corrected.",
      "Show where the known faults of LLVM's SPARC DWARF are corrected.",
      "The locations LLVM's 32-bit SPARC back end writes are read around its\n"
      "known faults (register pairs named low word first, ranges across filled\n"
      "delay slots, slots without their deref):\n"
      "  on   in every unit its front ends wrote, except those the compiler\n"
      "       step already rewrote;\n"
      "  off  nowhere: every location is read as written;\n"
      "  all  in those units too, which need none.\n"
      "Warning: symbols already read keep the reading they had; set this\n"
      "before zek reads the file.",
      nullptr, show_llvm_corrections, &set_dwarf_cmdlist, &show_dwarf_cmdlist);
  // This and the next three settings go on the debug lists, so they are typed as "set debug
  // dwarf-read" and not under "maintenance set dwarf".
  add_setshow_zuinteger_setting(
      "dwarf-read", class_none, &dwarf_read_config.debug_dwarf_read,
      "Set debugging of the DWARF reader.", "Show debugging of the DWARF reader.",
      "When enabled (non-zero), debugging messages are printed during DWARF\n"
      "reading and symtab expansion.  A value of 1 (one) provides basic\n"
      "information.  A value greater than 1 provides more verbose information.",
      nullptr, nullptr, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
  add_setshow_zuinteger_setting(
      "dwarf-die", class_none, &dwarf_read_config.debug_dwarf_die,
      "Set debugging of the DWARF DIE reader.", "Show debugging of the DWARF DIE reader.",
      "When enabled (non-zero), DIEs are dumped after they are read in.\n"
      "The value is the maximum depth to print.",
      nullptr, nullptr, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
  add_setshow_zuinteger_setting(
      "dwarf-line", class_none, &dwarf_read_config.debug_dwarf_line,
      "Set debugging of the dwarf line reader.", "Show debugging of the dwarf line reader.",
      "When enabled (non-zero), line number entries are dumped as they are read in.\n"
      "A value of 1 (one) provides basic information.\n"
      "A value greater than 1 provides more verbose information.",
      nullptr, nullptr, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
  add_setshow_boolean_setting("check-physname", class_none, &dwarf_read_config.physname_cross_check,
                              "Set cross-checking of \"physname\" code against demangler.",
                              "Show cross-checking of \"physname\" code against demangler.",
                              "When enabled, ZEK's internal \"physname\" code is checked against\n"
                              "the demangler.",
                              nullptr, show_check_physname, &cli_lists.setdebuglist,
                              &cli_lists.showdebuglist);
  // This one goes on the top-level lists, as "set use-deprecated-index-sections". The choice
  // between index and partial symbols is made as a file is read, so a later change does not switch
  // a file already set up.
  add_setshow_boolean_setting("use-deprecated-index-sections", class_none,
                              &dwarf_read_config.deprecated_index_allowed,
                              "Set whether to use deprecated zek_index sections.",
                              "Show whether to use deprecated zek_index sections.",
                              "When enabled, deprecated .zek_index sections are used anyway.\n"
                              "Normally they are ignored either because of a missing feature or\n"
                              "performance issue.\n"
                              "Warning: This option must be enabled before zek reads the file.",
                              nullptr, nullptr, &cli_lists.setlist, &cli_lists.showlist);
}
