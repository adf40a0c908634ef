// The C++ ABI dispatch as start-up leaves it, for the ABI tests: an empty
// registry, the "set" and "show" prefixes, "auto" selected; and its removal.
#pragma once

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/lang/cp_abi.h"

namespace zektest {

inline void install_cp_abi_dispatch() {
  reset_cp_abi_registry();
  add_prefix_command("set", class_support, no_op_command_handler, "Set.", &cli_lists.setlist,
                     "set ", 0, &cli_lists.cmdlist);
  add_prefix_command("show", class_support, no_op_command_handler, "Show.", &cli_lists.showlist,
                     "show ", 0, &cli_lists.cmdlist);
  _initialize_cp_abi();
}

inline void remove_cp_abi_dispatch() {
  for (cmd_list *l : {&cli_lists.setlist, &cli_lists.showlist, &cli_lists.cmdlist})
    clear_command_list(l);
  reset_cp_abi_registry();
}

}  // namespace zektest
