// One assembly: the state of every module of the assembler for one run.
// A run starts from a fresh one, so nothing an earlier run left behind
// carries over; the modules reach the current one through `as_run()`.
#pragma once

#include <memory>
#include <string>

#include "assembler/as.h"
#include "assembler/config/sparc.h"
#include "assembler/expr.h"
#include "assembler/fixups.h"
#include "assembler/frags.h"
#include "assembler/input.h"
#include "assembler/listing.h"
#include "assembler/messages.h"
#include "assembler/read.h"
#include "assembler/symbols.h"
#include "assembler/write.h"

// A module whose state is made of records private to its file keeps it
// behind an owned pointer, made and destroyed in that file
// (module_state.h).
template <class T>
struct state_deleter {
  void operator()(T *state) const;
};
template <class T>
using owned_state = std::unique_ptr<T, state_deleter<T>>;
template <class T>
owned_state<T> make_state();

// The states private to their modules: each is made and destroyed in its
// module's file (module_state.h), the only place where it is complete.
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
  as_settings settings;
  messages_state messages;
  frags_state frags;
  symbols_state symbols;
  statement_reader_state reader;
  expressions_state expressions;
  input_state input;
  fixups_state fixups;
  writer_state writer;
  sparc_state sparc;
  listing_settings listing;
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

// The driver's start-up without options, for in-process runs: the tables,
// the output object OBJECT_NAME and the standard sections; false when the
// object cannot be made.  `assembler_finish` ends the assembly as the
// driver does and closes the object (written only when WRITE and no error
// was counted); then `new_assembly` makes the next run independent.
bool assembler_begin(const std::string &object_name);
void assembler_finish(bool write);
