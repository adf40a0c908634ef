// The console interpreters' common part: the console, whose commands run
// through the command tables with its own console builder, and the base
// the interpreters over it (the text-window one) share.
#pragma once

#include <memory>

#include "zek/api/interpreters.h"

class cli_ui_out;

// The base of the console interpreters: line editing allowed, logging by
// rerouting the UI's streams, the prompt before the command loop.
class cli_interp_base : public interp {
 public:
  using interp::interp;
  void redirect_logging(ui_file_up logfile, bool logging_redirect, bool debug_redirect) override;
  void pre_command_loop() override;
  bool allows_line_editing() override { return true; }
};

// The console: commands run through the command tables, output through its
// own console builder over the UI's standard output.
class cli_interp : public cli_interp_base {
 public:
  explicit cli_interp(const char *name);
  ~cli_interp() override;

  void activate() override;
  void deactivate() override;
  zek_exception run_command(const char *command) override;
  ui_out *output_builder() override;

 private:
  std::unique_ptr<cli_ui_out> m_builder;
};

interp *make_console_interp(const char *name);
