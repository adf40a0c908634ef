// What the command-table floor asks of the floors above it: running a
// command line, reading the lines of a block, an expression's value, the
// convenience variables, the current architecture, the breakpoint commands
// of a script, logging through the interpreter, and the completers of
// symbols and expressions.  The floor that answers installs its hook when
// its module is loaded; until then each falls back on the behaviour its
// comment gives.
#pragma once

#include <cstdio>

#include "zek/support/ui_file.h"
#include "zeksupport/common_types.h"

class zekarch;
class completion_tracker;
struct command_line;

struct cli_upcalls {
  // Runs a command line as if typed (top); "No command loop." is raised.
  void (*execute_command)(const char *line, int from_tty) = nullptr;
  // The same, its output sent to FILE (top); as above.
  void (*execute_command_into_file)(ui_file *file, const char *line, int from_tty) = nullptr;
  // The last command line, to be run again (top); "No previous command to
  // relaunch" is raised.
  const char *(*repeat_previous_command)() = nullptr;
  // The arguments an empty line runs the current command with again (top);
  // nothing.
  void (*set_repeat_arguments)(const char *args) = nullptr;
  // One line of a command block, with PROMPT when interactive (top); the
  // end of the input.
  const char *(*read_command_line)(const char *prompt, const char *annotation_suffix) = nullptr;
  // Runs the lines of a command file (top); as for execute_command.
  void (*run_command_file_lines)(FILE *stream) = nullptr;
  // Hands logging to the current interpreter, null stopping it (top); the
  // log file is closed.
  void (*redirect_logging)(ui_file_up logfile, bool logging_redirect,
                           bool debug_redirect) = nullptr;

  // An expression's value as an integer (value); "No expression evaluator."
  // is raised.
  LONGEST (*parse_eval_to_long)(const char *text) = nullptr;
  // Whether an expression's value is true (value); as above.
  bool (*eval_condition)(const char *text) = nullptr;
  // The integer of convenience variable NAME, false when it has none (value);
  // false.
  bool (*internalvar_integer)(const char *name, LONGEST *result) = nullptr;
  // The integer of the history reference at TEXT, *END set past it (value);
  // false.
  bool (*history_integer)(const char *text, const char **end, LONGEST *result) = nullptr;
  // Sets convenience variable NAME to an integer, or empties it (value);
  // nothing.
  void (*set_internalvar_integer)(const char *name, LONGEST value) = nullptr;
  void (*clear_internalvar)(const char *name) = nullptr;

  // The current architecture (arch); none.
  zekarch *(*current_architecture)() = nullptr;

  // Attaches the block of a script's "commands" to breakpoints (breakpoint);
  // "No breakpoints." is raised.
  int (*commands_from_script)(const char *arg, command_line *control) = nullptr;

  // The completions of symbol names and of an expression ending at TEXT
  // (symtab); none.
  void (*complete_symbols)(completion_tracker &tracker, const char *text,
                           const char *word) = nullptr;
  void (*complete_expression)(completion_tracker &tracker, const char *text,
                              const char *word) = nullptr;
};

// The installed hooks (one record for the process; main thread only).
cli_upcalls &cli_upcall_hooks();

// The hooks with their fallbacks.
void cli_execute_command(const char *line, int from_tty);
void cli_execute_command_into_file(ui_file *file, const char *line, int from_tty);
const char *cli_repeat_previous_command();
void cli_set_repeat_arguments(const char *args);
const char *cli_read_command_line(const char *prompt, const char *annotation_suffix);
void cli_run_command_file_lines(FILE *stream);
void cli_redirect_logging(ui_file_up logfile, bool logging_redirect, bool debug_redirect);
LONGEST cli_parse_eval_to_long(const char *text);
bool cli_eval_condition(const char *text);
bool cli_internalvar_integer(const char *name, LONGEST *result);
bool cli_history_integer(const char *text, const char **end, LONGEST *result);
void cli_set_internalvar_integer(const char *name, LONGEST value);
void cli_clear_internalvar(const char *name);
zekarch *cli_current_architecture();
int cli_commands_from_script(const char *arg, command_line *control);
