// The command line as every floor sees it: the line an empty line repeats
// and what a command may do to that; running a line, reading one, the
// console's input and the interpreter a command came from, which the top
// level answers through the hooks it installs when it is loaded.  Until
// then each falls back on the plain behaviour its comment gives.
#pragma once

#include <string>

#include "zek/support/installed_interface.h"

class interp;
class ui_file;

// Repetition of the last line by an empty line.
void dont_repeat_command();
class scoped_suppress_dont_repeat {
 public:
  scoped_suppress_dont_repeat();
  ~scoped_suppress_dont_repeat();
  scoped_suppress_dont_repeat(const scoped_suppress_dont_repeat &) = delete;
  scoped_suppress_dont_repeat &operator=(const scoped_suppress_dont_repeat &) = delete;

 private:
  int m_saved;
};
void set_command_repeat_arguments(const char *args);
const char *remembered_command_line();
void remember_command_line(const char *line);
const char *repeat_previous_command();
void clear_saved_command_line(const char *args, int from_tty);

// While one command line runs: the arguments a command set for its
// repetition are its own, and the saved line ends with them afterwards.
class scoped_command_repeat_arguments {
 public:
  scoped_command_repeat_arguments();
  ~scoped_command_repeat_arguments();
  scoped_command_repeat_arguments(const scoped_command_repeat_arguments &) = delete;
  scoped_command_repeat_arguments &operator=(const scoped_command_repeat_arguments &) = delete;

  // LINE ran with its arguments at ARGS: when LINE is the saved line and
  // the command set repeat arguments, they replace the saved arguments.
  void apply(const char *line, const char *args) const;

 private:
  const char *m_saved;
};

// The repeat state back to its start (tests).
void reset_command_repeat_state();

// Set by commands that want no console report of what they change.
struct cli_suppress_notification_flags {
  int user_selected_context = 0;
};
extern cli_suppress_notification_flags cli_suppress_notification;

// Running one command line with its repetition rules and hooks.
void execute_command(const char *line, int from_tty);
// The same with every stream of the current UI going to FILE.
void execute_command_into_file(ui_file *file, const char *line, int from_tty);
std::string execute_command_capture_string(const char *line, int from_tty, bool term_out);

// The next complete line, or null at end of input.  The text stays valid
// until the next call.
const char *read_command_line(const char *prompt, const char *annotation_suffix);

// The interpreter that runs the current command.
interp *interp_for_current_command();

// A synchronous command holds the console while it runs: its input is no
// longer watched, then watched again with the prompt needed.
void disable_console_input();
void reenable_console_input();
// The line editor's handler installed again when it is not.
void zek_rl_callback_handler_reinstall();

// What the top level answers, each installed once at load by the module
// that answers it; until then each raises, naming what is missing.

// Runs a line (top/top).
class command_runner_interface {
 public:
  virtual ~command_runner_interface() = default;
  virtual void execute_command(const char *line, int from_tty);
};
command_runner_interface &command_runner_hooks();

// Reads a line from the current UI (top/command_input).
class command_reader_interface {
 public:
  virtual ~command_reader_interface() = default;
  virtual const char *read_command_line(const char *prompt, const char *annotation_suffix);
};
command_reader_interface &command_reader_hooks();

// The console's input watch and line editor (top/event_top).
class console_input_interface {
 public:
  virtual ~console_input_interface() = default;
  virtual void disable_console_input();
  virtual void reenable_console_input();
  virtual void reinstall_line_editor();
};
console_input_interface &console_input_hooks();

// The interpreter of the current command (api/interpreters).
class command_interpreter_interface {
 public:
  virtual ~command_interpreter_interface() = default;
  virtual interp *interp_for_current_command();
};
command_interpreter_interface &command_interpreter_hooks();
