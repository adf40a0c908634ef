// What the machine interface asks of the Ada support: its exception
// catchpoints, the program's exceptions and its tasks.  The Ada support is a roof
// library too; its peers reach it only through the top floor, here.
#pragma once

#include <string>
#include <vector>

#include "zeksupport/common_types.h"

class zekarch;
class ui_out;
struct inferior;

// KIND: 0 raised exceptions, 1 unhandled ones, 2 failed assertions,
// 3 handlers.  Errors (no Ada run time, not started) pass through.
void ada_bridge_new_exception_catchpoint(zekarch *arch, int kind, const std::string &exception_name,
                                         const std::string &condition, bool temporary,
                                         bool enabled);

struct ada_bridge_exception {
  std::string name;
  CORE_ADDR address = 0;
};
// The exceptions whose names REGEXP (null: all) matches, in the Ada
// support's order.
std::vector<ada_bridge_exception> ada_bridge_exceptions_matching(const char *regexp);

// The task table of INF, every task or the one ARG numbers.
void ada_bridge_print_task_info(ui_out *uiout, const char *arg, inferior *inf);
