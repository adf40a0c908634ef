// What the debugger's fuzz targets share: one batch-mode debugger per
// process, its output kept in memory, internal problems reported without
// quitting, so that each input runs against the same initialised modules.
#ifndef TESTS_FUZZ_ZEK_FUZZ_SESSION_H
#define TESTS_FUZZ_ZEK_FUZZ_SESSION_H

#include <cstdio>

#include "zek/support/cli_out.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/top/main.h"
#include "zek/top/top.h"
#include "zek/support/ui.h"

struct zek_fuzz_session {
  string_file out, err;
  ui console{stdin, stdout, stderr};
  cli_ui_out builder{&out};

  zek_fuzz_session() {
    install_problem_handlers();
    internal_error_problem().should_quit = internal_problem_no;
    internal_error_problem().should_dump_core = internal_problem_no;
    internal_warning_problem().should_quit = internal_problem_no;
    internal_warning_problem().should_dump_core = internal_problem_no;
    console.m_zek_stdout = &out;
    console.m_zek_stderr = &err;
    console.m_zek_stdlog = &err;
    set_current_ui(&console);
    main_ui = &console;
    current_uiout = &builder;
    zek_session.batch_flag = true;
    zek_initialize_modules();
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
  }
};

#endif  // TESTS_FUZZ_ZEK_FUZZ_SESSION_H
