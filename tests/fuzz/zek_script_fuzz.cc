// Fuzz entry point for the debugger's command language: the input runs as a
// command file in batch mode, output into memory.  Commands that reach
// outside the process (shell, pipe, make, cd, source, dump, append,
// restore, logging, quit, new-ui, maint dump-me, and Python, which could
// do anything) are replaced by ones that
// do nothing, and every loop iteration draws on a budget so that "while 1"
// ends in a quit.
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/cli_out.h"
#include "zek/cli/cli_script.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/top/command_input.h"
#include "zek/top/main.h"
#include "zek/top/top.h"
#include "zek/support/ui.h"
#include "zeksupport/common_exceptions.h"

namespace {

int loop_budget = 0;

void budget_quit_handler() {
  if (--loop_budget < 0) raise_quit("Quit");
}

void disable(const char *name, cmd_list *list) {
  add_command(name, class_support, no_op_command_handler, "Disabled while fuzzing.", list);
}

struct fuzz_debugger : zek_fuzz_session {
  fuzz_debugger() {
    for (const char *name :
         {"shell", "pipe", "make", "cd", "source", "dump", "append", "restore", "quit",
          "define-prefix", "new-ui", "python", "py", "python-interactive", "pi"})
      disable(name, &cli_lists.cmdlist);
    // "set logging on" writes a file: its list is the "set logging" prefix's.
    const char *logging = "logging";
    disable("on", lookup_command_1(&logging, &cli_lists.setlist, nullptr, 1)->prefixlist);
    disable("dump-me", &cli_lists.maintenancelist);  // it kills the process on purpose
    zek_warnings.quit_handler = budget_quit_handler;
    // Script blocks of an extension language are read, never run.
    read_script_blocks_only();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static fuzz_debugger debugger;
  debugger.out.clear();
  debugger.err.clear();
  loop_budget = 1000;
  script_config.max_user_call_depth = 64;
  std::string text(reinterpret_cast<const char *>(data), size);
  FILE *stream = fmemopen(text.data(), text.size() ? text.size() : 1, "r");
  if (!stream) return 0;
  try {
    run_script_file(stream, "fuzz");
  } catch (const zek_exception &) {
  }
  std::fclose(stream);
  return 0;
}
