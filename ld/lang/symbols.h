// The entry symbol and the undefined symbols the command line and scripts
// ask for (ENTRY, -e, EXTERN, -u); the layout pass enters them in the link.
#pragma once

#include "ld/lang/statements.h"

// The entry and undefined symbols of a link.
struct symbol_state {
  const char *entry_symbol = nullptr;
  bool entry_from_command_line = false;
  name_node *undefined_symbol_list = nullptr;  // newest first
  bool undefined_from_command_line = false;
  // Enters a name into the link's table: the layout sets it once the
  // output is open, and names that arrive later go in at once.
  void (*enter_undefined)(const char *name) = nullptr;
};

void set_entry_symbol(const char *name, bool from_command_line);
void add_undefined_symbol(const char *name, bool from_command_line);
