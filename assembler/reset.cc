// The one call that puts every module of the assembler back to its start
// state; the output file must have been closed (or never opened) before.
#include "assembler/reset.h"

#include "assembler/expr.h"
#include "assembler/input.h"

void assembler_reset() {
  messages_reset_state();
  reader_reset_state();
  conditional_reset_state();
  macros_reset_state();
  listing_reset_state();
  depend_reset_state();
  stabs_reset_state();
  cfi_reset_state();
  frame_opt_reset_state();
  dwarf_lines_reset_state();
  elf_directives_reset_state();
  sparc_reset_state();
  writer_reset_state();
  symbols_reset_state();
  frags_reset_state();
  line_cursor = nullptr;
  input_started = false;
}
