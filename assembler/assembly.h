// One assembly: the state of every module of the assembler for one run.
// A run starts from a fresh one, so nothing an earlier run left behind
// carries over; the modules reach the current one through `as_run()`.
#pragma once

#include <memory>

// Every module keeps its state behind an owned pointer, made and destroyed
// in the module's file (module_state.h), so this record names the states
// without depending on the headers that complete them.
#include "libmoru/owned_state.h"

// The states: each is made and destroyed in its module's file
// (module_state.h).  Those other modules read are completed in their
// module's header, the rest only in its file.
struct as_settings;
struct messages_state;
struct frags_state;
struct symbols_state;
struct statement_reader_state;
struct expressions_state;
struct input_state;
struct fixups_state;
struct writer_state;
struct sparc_state;
struct listing_settings;
struct cfi_state;
struct conditional_state;
struct data_state;
struct depend_state;
struct dwarf_lines_state;
struct elf_directives_state;
struct explicit_relocs_state;
struct frame_opt_state;
struct listing_state;
struct macros_state;
struct output_files_state;
struct stabs_state;

extern template struct state_deleter<as_settings>;
extern template owned_state<as_settings> make_state<as_settings>();
extern template struct state_deleter<messages_state>;
extern template owned_state<messages_state> make_state<messages_state>();
extern template struct state_deleter<frags_state>;
extern template owned_state<frags_state> make_state<frags_state>();
extern template struct state_deleter<symbols_state>;
extern template owned_state<symbols_state> make_state<symbols_state>();
extern template struct state_deleter<statement_reader_state>;
extern template owned_state<statement_reader_state> make_state<statement_reader_state>();
extern template struct state_deleter<expressions_state>;
extern template owned_state<expressions_state> make_state<expressions_state>();
extern template struct state_deleter<input_state>;
extern template owned_state<input_state> make_state<input_state>();
extern template struct state_deleter<fixups_state>;
extern template owned_state<fixups_state> make_state<fixups_state>();
extern template struct state_deleter<writer_state>;
extern template owned_state<writer_state> make_state<writer_state>();
extern template struct state_deleter<sparc_state>;
extern template owned_state<sparc_state> make_state<sparc_state>();
extern template struct state_deleter<listing_settings>;
extern template owned_state<listing_settings> make_state<listing_settings>();
extern template struct state_deleter<cfi_state>;
extern template owned_state<cfi_state> make_state<cfi_state>();
extern template struct state_deleter<conditional_state>;
extern template owned_state<conditional_state> make_state<conditional_state>();
extern template struct state_deleter<data_state>;
extern template owned_state<data_state> make_state<data_state>();
extern template struct state_deleter<depend_state>;
extern template owned_state<depend_state> make_state<depend_state>();
extern template struct state_deleter<dwarf_lines_state>;
extern template owned_state<dwarf_lines_state> make_state<dwarf_lines_state>();
extern template struct state_deleter<elf_directives_state>;
extern template owned_state<elf_directives_state> make_state<elf_directives_state>();
extern template struct state_deleter<explicit_relocs_state>;
extern template owned_state<explicit_relocs_state> make_state<explicit_relocs_state>();
extern template struct state_deleter<frame_opt_state>;
extern template owned_state<frame_opt_state> make_state<frame_opt_state>();
extern template struct state_deleter<listing_state>;
extern template owned_state<listing_state> make_state<listing_state>();
extern template struct state_deleter<macros_state>;
extern template owned_state<macros_state> make_state<macros_state>();
extern template struct state_deleter<output_files_state>;
extern template owned_state<output_files_state> make_state<output_files_state>();
extern template struct state_deleter<stabs_state>;
extern template owned_state<stabs_state> make_state<stabs_state>();

struct assembly {
  owned_state<as_settings> settings = make_state<as_settings>();
  owned_state<messages_state> messages = make_state<messages_state>();
  owned_state<frags_state> frags = make_state<frags_state>();
  owned_state<symbols_state> symbols = make_state<symbols_state>();
  owned_state<statement_reader_state> reader = make_state<statement_reader_state>();
  owned_state<expressions_state> expressions = make_state<expressions_state>();
  owned_state<input_state> input = make_state<input_state>();
  owned_state<fixups_state> fixups = make_state<fixups_state>();
  owned_state<writer_state> writer = make_state<writer_state>();
  owned_state<sparc_state> sparc = make_state<sparc_state>();
  owned_state<listing_settings> listing = make_state<listing_settings>();
  owned_state<cfi_state> cfi = make_state<cfi_state>();
  owned_state<conditional_state> conditionals = make_state<conditional_state>();
  owned_state<data_state> data = make_state<data_state>();
  owned_state<depend_state> depend = make_state<depend_state>();
  owned_state<dwarf_lines_state> dwarf_lines = make_state<dwarf_lines_state>();
  owned_state<elf_directives_state> elf_directives = make_state<elf_directives_state>();
  owned_state<explicit_relocs_state> explicit_relocs = make_state<explicit_relocs_state>();
  owned_state<frame_opt_state> frame_opt = make_state<frame_opt_state>();
  owned_state<listing_state> listing_run = make_state<listing_state>();
  owned_state<macros_state> macros = make_state<macros_state>();
  owned_state<output_files_state> output_files = make_state<output_files_state>();
  owned_state<stabs_state> stabs = make_state<stabs_state>();
};

// The run being assembled (null until the first is made).
extern std::unique_ptr<assembly> current_assembly;
inline assembly &as_run() { return *current_assembly; }

// Makes a fresh assembly the current one; the one before (whose output
// must have been closed) is destroyed.
void new_assembly();
