// The state of one link: the settings records, the driver's state and each
// module's own state, made fresh for every link (and every unit test), so
// that starting a link over is constructing a new one.  Code reaches the
// link in progress through the_link(): one pointer, no lookup.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ld/callbacks.h"
#include "ld/emul/emulation.h"
#include "ld/emul/sparc_layout.h"
#include "ld/lang/cref.h"
#include "ld/lang/layout.h"
#include "ld/lang/map_file.h"
#include "ld/lang/mapping.h"
#include "ld/lang/orphans.h"
#include "ld/lang/regions.h"
#include "ld/lang/sizing.h"
#include "ld/lang/statements.h"
#include "ld/lang/symbols.h"
#include "ld/lang/versions.h"
#include "ld/ld.h"
#include "ld/messages.h"
#include "ld/options.h"
#include "ld/plugin.h"
#include "ld/script/expressions.h"
#include "ld/script/grammar.h"
#include "ld/script/lexer.h"
#include "ld/script/mri.h"
#include "ld/search.h"
#include "ld/written_files.h"

struct link_run {
  // Becomes the link in progress until it is destroyed; the one it
  // replaced (if any) is the current one again afterwards.
  link_run();
  ~link_run();
  link_run(const link_run &) = delete;
  link_run &operator=(const link_run &) = delete;

  // The settings records.
  vof_link_info link_info = default_link_info();
  link_settings_extra link_extra;
  linker_config config;
  command_line_settings command_line;
  input_flags_record current_input_flags;
  std::vector<input_flags_record> pushed_input_flags;  // --push-state, the latest last

  // The driver's state.
  bool demangling = std::getenv("COLLECT_NO_DEMANGLE") == nullptr;
  std::string sysroot;  // the text after the first --sysroot=
  std::string canonical_sysroot;
  int canonical_sysroot_length = -1;      // -1 without a sysroot
  bool version_printed = false;           // -v, -V, --verbose
  bool has_input_file = false;            // an input statement was made
  bool trace_files = false;               // -t
  bool verbose = false;                   // --verbose
  std::string output_filename = "a.out";  // until -o or the script names another
  bool delete_output_file_on_failure = false;
  FILE *saved_script_handle = nullptr;     // the most recently opened script
  FILE *previous_script_handle = nullptr;  // kept while a -T script is parsed
  const char *default_target = nullptr;    // the emulation's default target name

  // The driver's modules.
  message_state messages;
  option_state options;
  callback_state callbacks;
  plugin_state plugins;
  search_state search;
  written_file_list written_files;

  // The emulation.
  emulation_state emulation;
  sparc_layout_state sparc_layout;

  // The statement list and the layout (every record lives in the
  // statements' arena).
  statement_state statements;
  symbol_state symbols;
  version_state versions;
  mapping_state mapping;
  orphan_state orphans;
  region_state regions;
  sizing_state sizing;
  layout_state layout;
  map_file_state map_file;
  cref_state cref;

  // The script reader.
  lexer_state lexer;
  grammar_state grammar;
  evaluator_state expressions;
  mri_state mri;

 private:
  link_run *replaced_;
};

// The link in progress (process-wide: one link runs at a time).
extern link_run *current_link_run;

inline link_run &the_link() { return *current_link_run; }
