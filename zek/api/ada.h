// What the front ends ask of the Ada support: its exception catchpoints,
// the program's exceptions and its tasks.  The Ada support installs its
// answers when it initialises; unset, each says that it is missing.
#pragma once

#include <string>
#include <vector>

#include "zeksupport/common_types.h"

class arch_handle;
class ui_out;
class inferior_handle;

// What an Ada exception catchpoint stops at.
enum class ada_catch_kind { raised, unhandled, assertion, handlers };

struct ada_exception_entry {
  std::string name;
  CORE_ADDR address = 0;
};

class ada_interface {
 public:
  virtual ~ada_interface() = default;
  // Errors (no Ada run time, not started) pass through.
  virtual void new_exception_catchpoint(arch_handle arch, ada_catch_kind kind,
                                        const std::string &exception_name,
                                        const std::string &condition, bool temporary, bool enabled);
  // The exceptions whose names REGEXP (null: all) matches, in the Ada
  // support's order.
  virtual std::vector<ada_exception_entry> exceptions_matching(const char *regexp);
  // The task table of INF, every task or the one ARG numbers.
  virtual void print_task_info(ui_out *uiout, const char *arg, inferior_handle inf);
};

// The installed answers, or the defaults (installed with install_hooks).
ada_interface &ada_hooks();
