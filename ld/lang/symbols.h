// The entry symbol and the undefined symbols the command line and scripts
// ask for (ENTRY, -e, EXTERN, -u); the layout pass enters them in the link.
#pragma once

#include "ld/lang/statements.h"

extern const char *entry_symbol;
extern bool entry_from_command_line;
extern name_node *undefined_symbol_list;  // newest first
extern bool undefined_from_command_line;

void set_entry_symbol(const char *name, bool from_command_line);
void add_undefined_symbol(const char *name, bool from_command_line);

void symbols_reset();
