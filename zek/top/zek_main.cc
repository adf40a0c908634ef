// Start-up: the main UI over the standard streams, the support layer's
// handlers, then the command line.  Commands arrive with the interpreter.
#include <clocale>
#include <cstdio>

#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/top/main.h"
#include "zek/top/ui.h"
#include "zeksupport/common_exceptions.h"

int zek_main(int, char **) {
  std::setlocale(LC_ALL, "");
  install_allocation_failure_hook();
  install_problem_handlers();
  static ui main_console(stdin, stdout, stderr);
  set_current_ui(&main_console);
  init_screen_size();
  flush_stream(main_console.m_zek_stdout);
  return 0;
}
