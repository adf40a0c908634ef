// What a target is given for one breakpoint location: the placed
// instruction, the program's bytes it covers, and target-side conditions
// and commands.  The targets insert and remove these; the breakpoints
// above own them.
#pragma once

#include <vector>

#include "zeksupport/common_types.h"

struct address_space;
struct agent_expr;

struct bp_target_info {
  address_space *placed_space = nullptr;
  CORE_ADDR placed_address = 0;  // where the instruction went
  CORE_ADDR reqstd_address = 0;  // where it was asked for
  int length = 0;
  zek_byte shadow_contents[16] = {};
  int shadow_len = 0;
  int kind = 0;
  std::vector<agent_expr *> target_conditions;
  std::vector<agent_expr *> target_commands;
  int keep_after_disconnect = 0;
};
