// Returning the assembler to its start state, so that one process can
// assemble several inputs one after another with nothing carried over (the
// whole-assembler fuzz target does).  Each piece is defined beside the
// state it clears; `assembler_reset` runs them all.
#pragma once

void assembler_reset();

void cfi_reset_state();
void conditional_reset_state();
void depend_reset_state();
void dwarf_lines_reset_state();
void elf_directives_reset_state();
void frags_reset_state();
void frame_opt_reset_state();
void listing_reset_state();
void macros_reset_state();
void messages_reset_state();
void reader_reset_state();
void sparc_reset_state();
void stabs_reset_state();
void symbols_reset_state();
void writer_reset_state();
