// The top level: executing one command line with its repetition rules,
// hooks and output capture, the repeat state, the prompt and the top-level
// settings; reading one line of input; the quit path.
#pragma once

#include <span>

#include <string>

#include "zek/support/session_flags.h"
#include "zek/support/ui.h"  // zek_readline_wrapper

class ui_out;
class ui_file;
struct cmd_list_element;

void execute_command(const char *line, int from_tty);
void execute_command_into_file(ui_file *file, const char *line, int from_tty);
std::string execute_command_capture_string(const char *line, int from_tty, bool term_out);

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

const char *get_prompt_text();
void set_prompt_text(const char *text);

// Registers the top-level commands and settings.
void _initialize_top();

// One module initialiser of the fixed list: the module's name and its
// function, null while the module's subsystem is not built.
struct module_initialiser {
  const char *module;
  void (*init)();
};
// The 156 initialisers in their fixed order.
std::span<const module_initialiser> module_initialisers();
// Runs every initialiser of the list once, in order.
void initialize_all_units();
// Puts the repeat state back to its start (tests).
void reset_top_state();

// Leaves the debugger: final cleanups, then exit with the expression's
// value (0 without one).
[[noreturn]] void quit_debugger(const char *exp, int from_tty);
// The same with the status already worked out (null: the default one).
[[noreturn]] void quit_force(int *exit_arg, int from_tty);
bool quit_confirmation_text();
void print_version_banner(ui_file *stream, bool interactive);
void print_configuration(ui_file *stream);
// The version string of this build.
const char *zek_version_string();
