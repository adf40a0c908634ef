// The list of this build's emulation tables (elf32_sparc, in
// sparc_emulation.cc), the dispatch operation of each slot with its default,
// and emulation selection and listing.
#include "ld/emul/emulation.h"

#include <cstdlib>
#include <cstring>

#include "ld/lang/statements.h"
#include "ld/lang/symbols.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/search.h"
#include "libmoru/owned_state_make.h"
#include "vof/vof.h"

const emulation_ops *const emulation_list[] = {&elf32_sparc_emulation, nullptr};

void select_emulation(const char *name) {
  const char *wanted = std::strncmp(name, "gld", 3) == 0 ? name + 3 : name;
  for (const emulation_ops *const *e = emulation_list; *e != nullptr; ++e) {
    if (std::strcmp((*e)->name, wanted) == 0) {
      the_link().emulation->current_emulation = *e;
      return;
    }
  }
  ld_report("%P: unrecognised emulation mode: %s\n", name);
  ld_report("Supported emulations: ");
  list_emulations(stderr);
  ld_report("%F\n");
}

void list_emulations(FILE *stream) {
  std::string out;
  for (const emulation_ops *const *e = emulation_list; *e != nullptr; ++e) {
    if (!out.empty()) out += ' ';
    out += (*e)->name;
  }
  std::fputs(out.c_str(), stream);
}

void list_emulation_options(FILE *stream) {
  bool printed = false;
  for (const emulation_ops *const *e = emulation_list; *e != nullptr; ++e) {
    if ((*e)->print_extra_options == nullptr) continue;
    std::fprintf(stream, "%s: \n", (*e)->name);
    (*e)->print_extra_options(stream);
    printed = true;
  }
  if (!printed) std::fputs("  no emulation specific options.\n", stream);
}

// Dispatch.

void emulation_init_defaults() {
  if (the_link().emulation->current_emulation->init_defaults != nullptr)
    the_link().emulation->current_emulation->init_defaults();
}

void emulation_syslib_command(const char *name) {
  if (the_link().emulation->current_emulation->syslib_command != nullptr)
    the_link().emulation->current_emulation->syslib_command(name);
  else
    default_syslib_command(name);
}

void emulation_hll_command(const char *name) {
  if (the_link().emulation->current_emulation->hll_command != nullptr)
    the_link().emulation->current_emulation->hll_command(name);
  else
    default_hll_command(name);
}

void emulation_scripts_parsed() {
  if (the_link().emulation->current_emulation->scripts_parsed != nullptr)
    the_link().emulation->current_emulation->scripts_parsed();
  else
    default_scripts_parsed();
}

void emulation_inputs_loaded() {
  if (the_link().emulation->current_emulation->inputs_loaded != nullptr)
    the_link().emulation->current_emulation->inputs_loaded();
}

void emulation_layout_done() {
  if (the_link().emulation->current_emulation->layout_done != nullptr)
    the_link().emulation->current_emulation->layout_done();
}

void emulation_output_arch_setup() {
  if (the_link().emulation->current_emulation->output_arch_setup != nullptr)
    the_link().emulation->current_emulation->output_arch_setup();
  else
    default_output_arch_setup();
}

const char *emulation_target_name_for(int argc, char **argv) {
  if (the_link().emulation->current_emulation->target_name_for != nullptr)
    return the_link().emulation->current_emulation->target_name_for(argc, argv);
  return default_target_name_for(argc, argv);
}

void emulation_layout_starting() {
  if (the_link().emulation->current_emulation->layout_starting != nullptr)
    the_link().emulation->current_emulation->layout_starting();
}

const char *emulation_script_text(bool *is_file) {
  *is_file = false;
  if (the_link().emulation->current_emulation->script_text != nullptr)
    return the_link().emulation->current_emulation->script_text(is_file);
  return nullptr;
}

void emulation_link_finishing() {
  if (the_link().emulation->current_emulation->link_finishing != nullptr)
    the_link().emulation->current_emulation->link_finishing();
  else
    default_link_finishing();
}

void emulation_add_output_sections() {
  if (the_link().emulation->current_emulation->add_output_sections != nullptr)
    the_link().emulation->current_emulation->add_output_sections();
}

bool emulation_open_shared_library(const char *arch, const search_dir_entry *dir,
                                   input_statement *input) {
  if (the_link().emulation->current_emulation->open_shared_library == nullptr) return false;
  return the_link().emulation->current_emulation->open_shared_library(arch, dir, input);
}

output_section_statement *emulation_orphan_placement(vof_section *section, const char *name,
                                                     int constraint) {
  if (the_link().emulation->current_emulation->orphan_placement == nullptr) return nullptr;
  return the_link().emulation->current_emulation->orphan_placement(section, name, constraint);
}

void emulation_script_symbols() {
  if (the_link().emulation->current_emulation->script_symbols != nullptr)
    the_link().emulation->current_emulation->script_symbols();
}

bool emulation_extra_arguments(int argc, char **argv) {
  if (the_link().emulation->current_emulation->extra_arguments == nullptr) return false;
  return the_link().emulation->current_emulation->extra_arguments(argc, argv);
}

void emulation_extra_options(std::string &short_options, std::vector<option> &long_options,
                             std::vector<option> &two_dash_options) {
  if (the_link().emulation->current_emulation->extra_options != nullptr)
    the_link().emulation->current_emulation->extra_options(short_options, long_options,
                                                           two_dash_options);
}

bool emulation_handle_extra_option(int code) {
  if (the_link().emulation->current_emulation->handle_extra_option == nullptr) return false;
  return the_link().emulation->current_emulation->handle_extra_option(code);
}

bool emulation_unknown_input(input_statement *input) {
  if (the_link().emulation->current_emulation->unknown_input == nullptr) return false;
  return the_link().emulation->current_emulation->unknown_input(input);
}

bool emulation_known_input(input_statement *input) {
  if (the_link().emulation->current_emulation->known_input == nullptr) return false;
  return the_link().emulation->current_emulation->known_input(input);
}

int emulation_more_library_names(const char *name, input_statement *input) {
  if (the_link().emulation->current_emulation->more_library_names == nullptr) return 0;
  return the_link().emulation->current_emulation->more_library_names(name, input);
}

vof_version_pattern *emulation_version_pattern_hook(vof_version_pattern *pattern) {
  if (the_link().emulation->current_emulation->version_pattern_hook == nullptr) return pattern;
  return the_link().emulation->current_emulation->version_pattern_hook(pattern);
}

void emulation_map_file_extra(vof *output, vof_link_info *info, FILE *stream) {
  if (the_link().emulation->current_emulation->map_file_extra != nullptr)
    the_link().emulation->current_emulation->map_file_extra(output, info, stream);
}

// Defaults.

const char *default_target_name_for(int, char **) {
  const char *from_environment = std::getenv("TOLKTARGET");
  if (from_environment != nullptr) return from_environment;
  return the_link().emulation->current_emulation->default_target;
}

// Both name the current script position.
constexpr const expression_tree *here = nullptr;

void default_syslib_command(const char *) { ld_info("%S SYSLIB ignored\n", here); }

void default_hll_command(const char *) { ld_info("%S HLL ignored\n", here); }

void default_output_arch_setup() {
  link_run &link = the_link();
  vof *output = link.link_info.output_file;
  // A machine the output cannot take shows when the output is written.
  (void)vof_set_arch_mach(output, link.search->output_architecture, link.search->output_machine);
  const char *target = output->vector->format_name;
  vof_set_emulation_max_page_size(target, link.config.maxpagesize);
  vof_set_emulation_common_page_size(target, link.config.commonpagesize);
}

namespace {

// Only symbols of an output section that was excluded and taken off the
// output's list move: without such a section, no walk over the symbols.
bool any_output_section_dropped() {
  vof *out = the_link().link_info.output_file;
  for (output_section_statement *os = the_link().statements->output_section_list.head;
       os != nullptr; os = os->next_output) {
    vof_section *s = os->section;
    if (s == nullptr || s == vof_abs_section_ptr || s->owner != out || (s->flags & EXCLUDE) == 0)
      continue;
    bool listed = s->next != nullptr ? s->next->prev == s : out->last_section == s;
    if (!listed) return true;
  }
  return false;
}

}  // namespace

void default_link_finishing() {
  if (!vof_link_relocatable(&the_link().link_info) && any_output_section_dropped())
    _vof_fix_symbols_in_excluded_sections(the_link().link_info.output_file, &the_link().link_info);
}

void default_scripts_parsed() {
  symbol_state &symbols = *the_link().symbols;
  if (symbols.entry_symbol == nullptr) return;
  bool executable = the_link().link_info.output_kind == output_executable;
  if (!executable && !symbols.entry_from_command_line) return;
  if (symbols.entry_from_command_line) {
    // A command-line entry that reads as a whole number is an address.
    const char *end = nullptr;
    (void)vof_vma_from_string(symbols.entry_symbol, &end, 0);
    if (end != nullptr && end != symbols.entry_symbol && *end == '\0') return;
  }
  add_undefined_symbol(symbols.entry_symbol, true);
}

void default_nothing() {}

template struct state_deleter<emulation_state>;
template owned_state<emulation_state> make_state<emulation_state>();
