// What the command-table floor asks of the floors above it, beside the
// running and reading of command lines (zek/support/command_line.h): a
// command file's lines, an expression's value, the convenience variables,
// the current architecture, the breakpoint commands of a script, logging
// through the interpreter, and the completers of symbols and expressions.
// The floor that answers installs its hook when its module is loaded;
// until then each falls back on the behaviour its comment gives.
#pragma once

#include <cstdio>

#include "zek/support/ui_file.h"
#include "zeksupport/common_types.h"

class zekarch;
class completion_tracker;
struct command_line;

struct cli_upcalls {
  // Runs the lines of a command file (top); "No command loop." is raised.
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

  // Runs a script block of an extension language (the extension dispatch);
  // "Python scripting is not supported in this copy of ZEK." is raised.
  void (*eval_extension_block)(command_line *block) = nullptr;
  // Runs the open script FILE by its name's suffix, true when a language
  // other than the command language took it (the extension dispatch);
  // false, the file is read as commands.
  bool (*source_extension_script)(FILE *stream, const char *file) = nullptr;
  // Compiles and runs a "compile" block in the inferior (compile); "Command
  // not supported on this host." is raised.
  void (*eval_compile_block)(command_line *block) = nullptr;
};

// The installed hooks (one record for the process; main thread only).
cli_upcalls &cli_upcall_hooks();

// The hooks with their fallbacks.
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
void cli_eval_extension_block(command_line *block);
void cli_eval_compile_block(command_line *block);
bool cli_source_extension_script(FILE *stream, const char *file);
