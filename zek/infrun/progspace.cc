// The single program space of this debugger until execution control adds
// inferiors of their own.
#include "zek/infrun/progspace.h"

program_space *current_program_space() {
  static program_space space;
  return &space;
}
