// The machine-interface interpreter: its record streams, its builders and
// the state command execution and the event records share.
#pragma once

#include <memory>
#include <string>

#include "zek/mi/mi_out.h"
#include "zek/support/cli_out.h"
#include "zek/api/interpreters.h"

class cli_ui_out;

class mi_interp final : public interp {
 public:
  explicit mi_interp(const char *name) : interp(name) {}

  void init(bool top_level) override;
  void activate() override;
  void deactivate() override;
  zek_exception run_command(const char *command) override;
  ui_out *output_builder() override;
  void redirect_logging(ui_file_up logfile, bool logging_redirect, bool debug_redirect) override;
  void pre_command_loop() override;

  std::unique_ptr<mi_console_file> console_stream;
  std::unique_ptr<mi_console_file> error_stream;
  mi_console_file *log_stream = nullptr;
  std::unique_ptr<mi_console_file> target_stream;
  std::unique_ptr<mi_console_file> notify_stream;
  ui_file *raw_output = nullptr;
  ui_file *raw_log = nullptr;
  ui_file *saved_raw_output = nullptr;
  ui_file_up logging_stream;
  std::unique_ptr<mi_ui_out> mi_uiout;
  std::unique_ptr<cli_ui_out> console_uiout;

 private:
  void point_streams_at(ui_file *destination);
};

// The state one command line and the event records share.
struct mi_shared_state {
  // The token of the command running now (empty when none runs).
  std::string current_token;
  bool token_set = false;
  int running_result_record_printed = 0;
  int mi_proceeded = 0;
  // The UI that read the command running now: its "^running" goes there.
  struct ui *command_ui = nullptr;
  int mi_debug_p = 0;
};
mi_shared_state &mi_state();

// The current UI's top-level interpreter when it is an MI one, else the
// current command's when that is; null otherwise.
mi_interp *mi_interp_for_events();
// The interpreter of the command running now, as an MI one (or null).
mi_interp *mi_current_command_interp();
void mi_print_prompt(mi_interp *mi);
void mi_input_line_handler(char *line);

// Command execution.
void mi_run_input_line(const char *line, bool from_tty);
// Runs one MI command line inside the MI command being executed, which
// writes the result record; errors propagate to it.
void mi_run_nested_line(const char *line);
void mi_run_pass_through_command(const char *cli_command, int takes_args, const char *args);
void mi_print_timing(ui_file *stream);
// "mi-async" is on and the top target can run asynchronously.
bool mi_async_active();
bool mi_async_in_force();
// Runs CLI_COMMAND with the first argument and, when asynchronous, "&".
void mi_run_async_cli_command(const char *cli_command, char **argv, int argc);

struct mi_parsed_command;
mi_parsed_command *mi_current_command();

// Start-up: the command hash, then the interpreters and their observers,
// then the "mi-async" setting.
void mi_initialize_command_table();
void mi_interp_initialize();
void mi_main_initialize();
void mi_environment_initialize();
// Attaches the event records' observers.
void mi_attach_observers();
