// The SPARC emulation of this build: its table of hooks and the small
// hooks kept here (start-up defaults, after-parse, built-in script choice and
// recognized inputs); the layout hooks are in sparc_layout.cc, the options
// in sparc_options.cc, the shared-library dependencies in needed.cc.
#include "ld/emul/sparc_emulation.h"

#include "ld/emul/emulation.h"
#include "ld/emul/sparc_layout.h"
#include "ld/lang/statements.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/search.h"
#include "vof/arch.h"
#include "vof/file.h"
#include "vof/link.h"

const emulation_ops elf32_sparc_emulation = {
    sparc_init_defaults,
    default_syslib_command,
    default_hll_command,
    sparc_scripts_parsed,
    sparc_inputs_loaded,
    sparc_layout_done,
    default_output_arch_setup,
    default_target_name_for,
    sparc_layout_starting,
    sparc_script_text,
    "elf32_sparc",
    "elf32-sparc",
    default_link_finishing,
    nullptr,  // add_output_sections
    sparc_open_shared_library,
    sparc_orphan_placement,
    nullptr,  // script_symbols
    nullptr,  // extra_arguments
    sparc_extra_options,
    sparc_handle_extra_option,
    nullptr,  // unknown_input
    nullptr,  // print_extra_options
    sparc_known_input,
    nullptr,  // more_library_names
    nullptr,  // version_pattern_hook
    nullptr,  // map_file_extra
};

void sparc_init_defaults() {
  set_output_arch("sparc", vof_scan_arch("sparc"));
  the_link().current_input_flags.bits |= input_flag_dynamic;
  the_link().config.has_shared = true;
  the_link().config.separate_code = false;
}

void sparc_scripts_parsed() {
  if (the_link().link_info.output_kind == output_pie)
    the_link().link_info.dynamic_flags_1 |= DF_1_PIE;
  default_scripts_parsed();
}

namespace {

// Which built-in script a link gets: the first row whose conditions hold.
struct script_choice {
  unsigned output_kinds;  // bit per vof_output_kind; 0 any
  bool needs_combreloc;
  bool needs_now_relro;
  builtin_script script;
};

constexpr unsigned kind_bit(vof_output_kind kind) { return 1u << kind; }

constexpr script_choice dynamic_script_choices[] = {
    {kind_bit(output_pie), true, true, builtin_script::pie_combreloc_now_relro},
    {kind_bit(output_pie), true, false, builtin_script::pie_combreloc},
    {kind_bit(output_pie), false, false, builtin_script::pie},
    {kind_bit(output_shared), true, true, builtin_script::shared_combreloc_now_relro},
    {kind_bit(output_shared), true, false, builtin_script::shared_combreloc},
    {kind_bit(output_shared), false, false, builtin_script::shared},
    {0, true, true, builtin_script::combreloc_now_relro},
    {0, true, false, builtin_script::combreloc},
    {0, false, false, builtin_script::base},
};

}  // namespace

builtin_script choose_builtin_script() {
  link_run &link = the_link();
  if (link.link_info.output_kind == output_relocatable)
    return link.config.build_constructors ? builtin_script::relocatable_ctors
                                          : builtin_script::relocatable;
  if (!link.config.text_read_only) return builtin_script::omagic;
  if (!link.config.magic_demand_paged) return builtin_script::nmagic;
  bool combreloc = link.link_info.combine_relocs;
  bool now_relro =
      combreloc && link.link_extra.relro && (link.link_info.dynamic_flags & DF_BIND_NOW) != 0;
  for (const script_choice &choice : dynamic_script_choices) {
    if (choice.output_kinds != 0 && (choice.output_kinds & kind_bit(static_cast<vof_output_kind>(
                                                               link.link_info.output_kind))) == 0)
      continue;
    if (choice.needs_combreloc && !combreloc) continue;
    if (choice.needs_now_relro && !now_relro) continue;
    return choice.script;
  }
  return builtin_script::base;
}

const char *sparc_script_text(bool *is_file) {
  *is_file = false;
  return builtin_script_text(choose_builtin_script());
}

bool sparc_known_input(input_statement *input) {
  vof *file = input->the_file;
  if (file == nullptr) return false;
  int library_class = 0;
  if (input->has(input_flag_as_needed)) library_class |= 1;
  if (!input->has(input_flag_add_needed)) library_class |= 4;
  bool shared_object = (vof_file_flags(file) & DYNAMIC) != 0;
  if (input->has(input_flag_just_syms) && shared_object)
    ld_report("%P%F: --just-symbols may not be used on DSO: %B\n", file);
  if (library_class != 0 && shared_object) set_dynamic_library_class(file, library_class);
  return false;
}
