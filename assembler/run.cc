// The start and end of an assembly run in process (the tests and fuzz
// targets), as the driver does them.
#include "assembler/run.h"

#include "assembler/assembly.h"
#include "assembler/cfi.h"
#include "assembler/conditional.h"
#include "assembler/config/sparc.h"
#include "assembler/dwarf_lines.h"
#include "assembler/frags.h"
#include "assembler/input.h"
#include "assembler/macros.h"
#include "assembler/messages.h"
#include "assembler/read.h"
#include "assembler/stabs.h"
#include "assembler/statements.h"
#include "assembler/symbols.h"
#include "assembler/write.h"
#include "vof/vof.h"

namespace {
// Handed to the macro processor as its expression callback; it answers false and leaves the
// position and the result untouched.
bool no_macro_expression(const std::string &, size_t *, int64_t *) { return false; }
}  // namespace

void start_standard_sections() {
  section_info *text = make_section(".text", ALLOC | LOAD | RELOC | READONLY | CODE);
  make_section(".data", ALLOC | LOAD | RELOC | DATA);
  section_info *bss = make_section(".bss", ALLOC);
  bss->is_bss = true;
  // Making .data and .bss must not decide the current section, so .text is selected explicitly
  // before the target's start-up runs.
  subseg_set(text, 0);
  md_init_target();
}

bool assembler_begin(const std::string &object_name) {
  as_run().settings->output_file_name = object_name;
  init_symbol_tables();
  subsegs_init();
  init_statement_reader();
  start_macro_processor(false, false, no_macro_expression);
  as_run().frags->output_file = vof_openw(object_name.c_str(), md_target_format());
  if (as_run().frags->output_file == nullptr) return false;
  // If this fails, the opened file stays in output_file, and assembler_finish(false) can still
  // release it.
  if (!vof_assign_format(as_run().frags->output_file, vof_object) ||
      !vof_set_arch_mach(as_run().frags->output_file, vof_arch_sparc, vof_mach_sparc) ||
      !vof_assign_file_flags(as_run().frags->output_file, HAS_RELOC | HAS_SYMS))
    return false;
  line_tables_init();
  start_standard_sections();
  return true;
}

void assembler_finish(bool write) {
  if (as_run().frags->output_file != nullptr && write) {
    check_open_conditionals(-1);
    // Messages from the steps below belong to no source line, so the location is cleared once the
    // open conditionals have been checked.
    clear_source_location();
    md_finish_target();
    dwarf2_finish();
    cfi_write_frames();
    stabs_finish();
    if (as_run().input->input_started) finish_object_file(false);
  }
  vof *file = as_run().frags->output_file;
  // Cleared only after the finishing steps, which may need the file, and before the close, so a
  // second call finds null and returns.
  as_run().frags->output_file = nullptr;
  if (file == nullptr) return;
  // The count is read this late so that errors reported by the finishing steps also prevent the
  // object from being written.
  if (write && as_error_count() == 0)
    (void)vof_close_file(file);
  else
    vof_close_without_writing(file);
}
