// The emulation: one table of target hooks called at fixed points of a link,
// a dispatch operation per slot that supplies the default when a slot is
// empty, selection by name (-m), and the SPARC ELF table of this build.
#pragma once

#include <getopt.h>

#include <cstdio>
#include <string>
#include <vector>

#include "vof/link.h"

struct input_statement;
struct output_section_statement;
struct search_dir_entry;

struct emulation_ops {
  void (*init_defaults)();                                // 0
  void (*syslib_command)(const char *name);               // 1
  void (*hll_command)(const char *name);                  // 2
  void (*scripts_parsed)();                               // 3
  void (*inputs_loaded)();                                // 4
  void (*layout_done)();                                  // 5
  void (*output_arch_setup)();                            // 6
  const char *(*target_name_for)(int argc, char **argv);  // 7
  void (*layout_starting)();                              // 8
  // 9: the built-in script; *is_file says whether the answer names a file.
  const char *(*script_text)(bool *is_file);
  const char *name;               // 10
  const char *default_target;     // 11
  void (*link_finishing)();       // 12
  void (*add_output_sections)();  // 13
  bool (*open_shared_library)(const char *arch, const search_dir_entry *dir,
                              input_statement *input);  // 14
  output_section_statement *(*orphan_placement)(vof_section *section, const char *name,
                                                int constraint);  // 15
  void (*script_symbols)();                                       // 16
  bool (*extra_arguments)(int argc, char **argv);                 // 17
  // 18: may extend the short options, the long options taken with one or
  // two dashes, and those taken only with two.
  void (*extra_options)(std::string &short_options, std::vector<option> &long_options,
                        std::vector<option> &two_dash_options);
  bool (*handle_extra_option)(int code);                                       // 19
  bool (*unknown_input)(input_statement *input);                               // 20
  void (*print_extra_options)(FILE *stream);                                   // 21
  bool (*known_input)(input_statement *input);                                 // 22
  int (*more_library_names)(const char *name, input_statement *input);         // 23
  vof_version_pattern *(*version_pattern_hook)(vof_version_pattern *pattern);  // 24
  void (*map_file_extra)(vof *output, vof_link_info *info, FILE *stream);      // 25
};

// Null-terminated; this build lists only elf32_sparc.
extern const emulation_ops *const emulation_list[];
// The SPARC table (sparc_emulation.cc).
extern const emulation_ops elf32_sparc_emulation;

// The emulation of a link, and the SPARC emulation options its hooks read.
struct emulation_state {
  const emulation_ops *current_emulation = &elf32_sparc_emulation;
  std::string build_id_style;  // empty: no build ID
  std::string audit_list;      // --audit, joined by the rpath separator
  std::string depaudit_list;   // --depaudit, -P
};

// Selects by name; a leading "gld" is skipped.  An unknown name stops the
// link with the list of supported emulations.
void select_emulation(const char *name);
// The names separated by single blanks.
void list_emulations(FILE *stream);
void list_emulation_options(FILE *stream);

// Dispatch, one per slot.
void emulation_init_defaults();
void emulation_syslib_command(const char *name);
void emulation_hll_command(const char *name);
void emulation_scripts_parsed();
void emulation_inputs_loaded();
void emulation_layout_done();
void emulation_output_arch_setup();
const char *emulation_target_name_for(int argc, char **argv);
void emulation_layout_starting();
const char *emulation_script_text(bool *is_file);
void emulation_link_finishing();
void emulation_add_output_sections();
bool emulation_open_shared_library(const char *arch, const search_dir_entry *dir,
                                   input_statement *input);
output_section_statement *emulation_orphan_placement(vof_section *section, const char *name,
                                                     int constraint);
void emulation_script_symbols();
bool emulation_extra_arguments(int argc, char **argv);
void emulation_extra_options(std::string &short_options, std::vector<option> &long_options,
                             std::vector<option> &two_dash_options);
bool emulation_handle_extra_option(int code);
bool emulation_unknown_input(input_statement *input);
bool emulation_known_input(input_statement *input);
int emulation_more_library_names(const char *name, input_statement *input);
vof_version_pattern *emulation_version_pattern_hook(vof_version_pattern *pattern);
void emulation_map_file_extra(vof *output, vof_link_info *info, FILE *stream);

// Default operations; the SPARC table holds some and calls others.
const char *default_target_name_for(int argc, char **argv);
void default_syslib_command(const char *name);
void default_hll_command(const char *name);
void default_output_arch_setup();
void default_link_finishing();
void default_scripts_parsed();
void default_nothing();

// SPARC emulation options (sparc_options.cc).
void sparc_extra_options(std::string &short_options, std::vector<option> &long_options,
                         std::vector<option> &two_dash_options);
bool sparc_handle_extra_option(int code);
void append_to_path_list(std::string &list, const char *name);
// The help block of the ELF options (--help).
extern const char sparc_options_help[];

// Shared-library dependencies (needed.cc).
bool sparc_open_shared_library(const char *arch, const search_dir_entry *dir,
                               input_statement *input);
// The DT_NEEDED step of the inputs-loaded hook.
void resolve_needed_libraries();
// The dynamic-library class of a shared library (as-needed 1, DT_NEEDED 2,
// no-add-needed 4, no-needed 8); 0 for any other file.
void set_dynamic_library_class(vof *file, int library_class);
int dynamic_library_class(vof *file);
