// What the debugger's fuzz targets share: one batch-mode debugger per
// process, its output kept in memory, internal problems reported without
// quitting, so that each input runs against the same initialised modules.
#ifndef TESTS_FUZZ_ZEK_FUZZ_SESSION_H
#define TESTS_FUZZ_ZEK_FUZZ_SESSION_H

#include <cstdio>

#include "zek/cli/cli_hooks.h"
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

  // Script blocks of an extension language are read, never run; script
  // files still go to their language.
  static void read_script_blocks_only() {
    static struct : extension_script_interface {
      extension_script_interface *installed = &extension_script_hooks();
      void eval_extension_block(command_line *) override {}
      bool source_extension_script(FILE *stream, const char *file) override {
        return installed->source_extension_script(stream, file);
      }
    } blocks_unrun;
    install_hooks<extension_script_interface>(blocks_unrun);
  }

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
