// Stand-ins for the stages after the scripts until the layout part provides
// them.  The layout stand-in opens every input, so missing files are named
// as a real link names them, then stops the link: without a layout nothing
// may be written.  The others are never reached past it.
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/messages.h"
#include "ld/search.h"

void process_link_statements() {
  for (input_statement *input = input_statement_chain.head; input != nullptr;
       input = input->next_input) {
    if (input->has(input_flag_real)) open_input_file(input);
  }
  if ((current_input_flags.bits & input_flag_missing) != 0) ld_report("%F");
  ld_report("%P%F: cannot lay out %s: this linker has no layout pass yet\n",
            output_filename.c_str());
}

void write_output_file() { ld_report("%P%F: cannot write the output: no layout pass yet\n"); }

void write_map_file() { ld_report("%P%F: cannot write the map file: no layout pass yet\n"); }

void write_cross_reference_table(FILE *) {
  ld_report("%P%F: --cref is not supported by this linker yet\n");
}

void check_nocrossrefs() { ld_report("%P%F: NOCROSSREFS is not supported by this linker yet\n"); }

void print_memory_usage() {
  ld_report("%P%F: --print-memory-usage is not supported by this linker yet\n");
}
