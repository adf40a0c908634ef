// The console interpreters over the registry of zek/api/interpreters.h:
// the console and the text-window one, and the start-up's choice of the
// top-level interpreter.
#pragma once

#include "zek/api/interpreters.h"
#include "zek/support/command_line.h"

// The base of the console interpreters: line editing allowed, logging by
// rerouting the UI's streams, the prompt before the command loop.
class cli_interp_base : public interp {
 public:
  using interp::interp;
  void redirect_logging(ui_file_up logfile, bool logging_redirect, bool debug_redirect) override;
  void pre_command_loop() override;
  bool allows_line_editing() override { return true; }
};

// The start-up's name for the top-level interpreter: the text-window one
// stands in for the console while it is registered.
void set_top_level_interpreter(const char *name);

void _initialize_cli_interp();
void _initialize_tui_interp();
