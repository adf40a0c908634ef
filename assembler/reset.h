// Returning the assembler to its start state, so that one process can
// assemble several inputs one after another with nothing carried over (the
// whole-assembler fuzz target does).  Each piece is defined beside the
// state it clears; `assembler_reset` runs them all.
#pragma once

#include <string>

void assembler_reset();

// The driver's start-up without options, for in-process runs: the tables,
// the output object OBJECT_NAME and the standard sections; false when the
// object cannot be made.  `assembler_finish` ends the assembly as the
// driver does and closes the object (written only when WRITE and no error
// was counted); then `assembler_reset` makes the next run independent.
bool assembler_begin(const std::string &object_name);
void assembler_finish(bool write);

void cfi_reset_state();
void data_reset_state();
void conditional_reset_state();
void depend_reset_state();
void dwarf_lines_reset_state();
void elf_directives_reset_state();
void frame_opt_reset_state();
void listing_reset_state();
void macros_reset_state();
void stabs_reset_state();
