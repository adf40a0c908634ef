// The state of one link: the settings records, the driver's state and each
// module's own state, made fresh for every link (and every unit test), so
// that starting a link over is constructing a new one.  Code reaches the
// link in progress through the_link(): one pointer, no lookup.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ld/ld.h"
#include "libmoru/owned_state.h"

// Each module keeps its state behind an owned pointer, made and destroyed
// in the module's file (libmoru/owned_state_make.h), so that the record
// names the states without the headers that complete them.
struct message_state;
struct option_state;
struct callback_state;
struct plugin_state;
struct search_state;
struct written_file_list;
struct emulation_state;
struct sparc_layout_state;
struct statement_state;
struct symbol_state;
struct version_state;
struct mapping_state;
struct orphan_state;
struct region_state;
struct sizing_state;
struct layout_state;
struct map_file_state;
struct cref_state;
struct lexer_state;
struct grammar_state;
struct evaluator_state;
struct mri_state;

// Made and destroyed in each module's file only.
extern template struct state_deleter<message_state>;
extern template owned_state<message_state> make_state<message_state>();
extern template struct state_deleter<option_state>;
extern template owned_state<option_state> make_state<option_state>();
extern template struct state_deleter<callback_state>;
extern template owned_state<callback_state> make_state<callback_state>();
extern template struct state_deleter<plugin_state>;
extern template owned_state<plugin_state> make_state<plugin_state>();
extern template struct state_deleter<search_state>;
extern template owned_state<search_state> make_state<search_state>();
extern template struct state_deleter<written_file_list>;
extern template owned_state<written_file_list> make_state<written_file_list>();
extern template struct state_deleter<emulation_state>;
extern template owned_state<emulation_state> make_state<emulation_state>();
extern template struct state_deleter<sparc_layout_state>;
extern template owned_state<sparc_layout_state> make_state<sparc_layout_state>();
extern template struct state_deleter<statement_state>;
extern template owned_state<statement_state> make_state<statement_state>();
extern template struct state_deleter<symbol_state>;
extern template owned_state<symbol_state> make_state<symbol_state>();
extern template struct state_deleter<version_state>;
extern template owned_state<version_state> make_state<version_state>();
extern template struct state_deleter<mapping_state>;
extern template owned_state<mapping_state> make_state<mapping_state>();
extern template struct state_deleter<orphan_state>;
extern template owned_state<orphan_state> make_state<orphan_state>();
extern template struct state_deleter<region_state>;
extern template owned_state<region_state> make_state<region_state>();
extern template struct state_deleter<sizing_state>;
extern template owned_state<sizing_state> make_state<sizing_state>();
extern template struct state_deleter<layout_state>;
extern template owned_state<layout_state> make_state<layout_state>();
extern template struct state_deleter<map_file_state>;
extern template owned_state<map_file_state> make_state<map_file_state>();
extern template struct state_deleter<cref_state>;
extern template owned_state<cref_state> make_state<cref_state>();
extern template struct state_deleter<lexer_state>;
extern template owned_state<lexer_state> make_state<lexer_state>();
extern template struct state_deleter<grammar_state>;
extern template owned_state<grammar_state> make_state<grammar_state>();
extern template struct state_deleter<evaluator_state>;
extern template owned_state<evaluator_state> make_state<evaluator_state>();
extern template struct state_deleter<mri_state>;
extern template owned_state<mri_state> make_state<mri_state>();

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
  owned_state<message_state> messages = make_state<message_state>();
  owned_state<option_state> options = make_state<option_state>();
  owned_state<callback_state> callbacks = make_state<callback_state>();
  owned_state<plugin_state> plugins = make_state<plugin_state>();
  owned_state<search_state> search = make_state<search_state>();
  owned_state<written_file_list> written_files = make_state<written_file_list>();

  // The emulation.
  owned_state<emulation_state> emulation = make_state<emulation_state>();
  owned_state<sparc_layout_state> sparc_layout = make_state<sparc_layout_state>();

  // The statement list and the layout (every record lives in the
  // statements' arena).
  owned_state<statement_state> statements = make_state<statement_state>();
  owned_state<symbol_state> symbols = make_state<symbol_state>();
  owned_state<version_state> versions = make_state<version_state>();
  owned_state<mapping_state> mapping = make_state<mapping_state>();
  owned_state<orphan_state> orphans = make_state<orphan_state>();
  owned_state<region_state> regions = make_state<region_state>();
  owned_state<sizing_state> sizing = make_state<sizing_state>();
  owned_state<layout_state> layout = make_state<layout_state>();
  owned_state<map_file_state> map_file = make_state<map_file_state>();
  owned_state<cref_state> cref = make_state<cref_state>();

  // The script reader.
  owned_state<lexer_state> lexer = make_state<lexer_state>();
  owned_state<grammar_state> grammar = make_state<grammar_state>();
  owned_state<evaluator_state> expressions = make_state<evaluator_state>();
  owned_state<mri_state> mri = make_state<mri_state>();

 private:
  link_run *replaced_;
};

// The link in progress (process-wide: one link runs at a time).
extern link_run *current_link_run;

inline link_run &the_link() { return *current_link_run; }
