// The single program space of this debugger until execution control adds
// inferiors of their own.
#include "zek/infrun/progspace.h"

// Made on first use and never destroyed: objfiles may outlive the exit
// handlers, so the list stays valid to the end.
program_space *current_program_space() {
  static program_space *space = new program_space;
  return space;
}
