// ENTRY, -e, EXTERN and -u as the command line and scripts give them; the
// layout pass enters the undefined names into the link.
#include "ld/lang/symbols.h"

#include "ld/link_run.h"
#include "libmoru/owned_state_make.h"

void set_entry_symbol(const char *name, bool from_command_line) {
  symbol_state &symbols = *the_link().symbols;
  // A script's ENTRY does not override -e.
  if (!from_command_line && symbols.entry_from_command_line) return;
  symbols.entry_symbol = statement_strdup(name);
  symbols.entry_from_command_line = from_command_line;
}

void add_undefined_symbol(const char *name, bool from_command_line) {
  symbol_state &symbols = *the_link().symbols;
  if (from_command_line) symbols.undefined_from_command_line = true;
  auto *n = statement_alloc<name_node>();
  n->name = statement_strdup(name);
  n->next = symbols.undefined_symbol_list;
  symbols.undefined_symbol_list = n;
  // Names that arrive once the output is open (EXTERN in a script read as
  // an input file, the emulation's hooks) would miss the layout pass's
  // entry of the list: enter them now.
  if (symbols.enter_undefined != nullptr && the_link().link_info.output_file != nullptr &&
      the_link().link_info.hash != nullptr)
    symbols.enter_undefined(n->name);
}

template struct state_deleter<symbol_state>;
template owned_state<symbol_state> make_state<symbol_state>();
