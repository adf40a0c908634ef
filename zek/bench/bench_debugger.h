// The whole debugger for the benchmarks that run commands: initialised as
// the program is, in batch mode, its console printing into a string that
// the benchmark clears as it goes.
#pragma once

#include <cstdio>

#include "vof/vof.h"
#include "zek/support/cli_out.h"
#include "zek/support/ui_file.h"
#include "zek/top/interps.h"
#include "zek/top/main.h"
#include "zek/top/top.h"
#include "zek/support/ui.h"

inline string_file &start_bench_debugger() {
  static ui console(stdin, stdout, stderr);
  set_current_ui(&console);
  main_ui = &console;
  static string_file out;
  console.m_zek_stdout = &out;
  static cli_ui_out builder(&out);
  current_uiout = &builder;
  vof_library_init();
  zek_session.batch_flag = true;
  zek_initialize_modules();
  set_top_level_interpreter("console");
  return out;
}
