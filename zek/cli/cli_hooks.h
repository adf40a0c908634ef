// What the command-table floor asks of the floors above it, beside the
// running and reading of command lines (zek/support/command_line.h): a
// command file's lines and logging through the interpreter, an
// expression's value, the convenience variables, the current architecture,
// the breakpoint commands of a script, the completers of symbols and
// expressions, and the script blocks of other languages (declared in
// extension_script.h, which the front ends reach).  Each floor that
// answers installs its interface once at load; until then each default
// gives the behaviour its comment names.
#pragma once

#include <cstdio>

#include "zek/cli/extension_script.h"
#include "zek/support/installed_interface.h"
#include "zek/support/ui_file.h"
#include "zeksupport/common_types.h"

class zekarch;
class completion_tracker;
struct command_line;

// The command loop (top).
class command_loop_interface {
 public:
  virtual ~command_loop_interface() = default;
  // Runs the lines of a command file; "No command loop." is raised.
  virtual void run_command_file_lines(FILE *stream);
  // Hands logging to the current interpreter, null stopping it.
  virtual void redirect_logging(ui_file_up logfile, bool logging_redirect, bool debug_redirect);
};
command_loop_interface &command_loop_hooks();

// The expression evaluator (value/eval).
class cli_expression_interface {
 public:
  virtual ~cli_expression_interface() = default;
  // An expression's value as an integer; "No expression evaluator." is
  // raised.
  virtual LONGEST parse_eval_to_long(const char *text);
  // Whether an expression's value is true; as above.
  virtual bool eval_condition(const char *text);
};
cli_expression_interface &cli_expression_hooks();

// The convenience variables and the value history (value/internalvar);
// "No convenience variables." is raised.
class convenience_variable_interface {
 public:
  virtual ~convenience_variable_interface() = default;
  // The integer of variable NAME, false when it has none.
  virtual bool internalvar_integer(const char *name, LONGEST *result);
  // The integer of the history reference at TEXT, *END set past it.
  virtual bool history_integer(const char *text, const char **end, LONGEST *result);
  // Sets variable NAME to an integer, or empties it.
  virtual void set_internalvar_integer(const char *name, LONGEST value);
  virtual void clear_internalvar(const char *name);
};
convenience_variable_interface &convenience_variable_hooks();

// The current architecture (arch); "No architectures." is raised.
class current_arch_interface {
 public:
  virtual ~current_arch_interface() = default;
  virtual zekarch *current_architecture();
};
current_arch_interface &current_arch_hooks();

// The breakpoints' "commands" of a script (breakpoint).
class script_breakpoint_interface {
 public:
  virtual ~script_breakpoint_interface() = default;
  // Attaches the block to breakpoints; "No breakpoints." is raised.
  virtual int commands_from_script(const char *arg, command_line *control);
};
script_breakpoint_interface &script_breakpoint_hooks();

// The completions of symbol names and of an expression ending at TEXT
// (symtab); "No symbol tables." is raised.
class symbol_completion_interface {
 public:
  virtual ~symbol_completion_interface() = default;
  virtual void complete_symbols(completion_tracker &tracker, const char *text, const char *word);
  virtual void complete_expression(completion_tracker &tracker, const char *text, const char *word);
};
symbol_completion_interface &symbol_completion_hooks();

// The compile feature (compile).
class compile_block_interface {
 public:
  virtual ~compile_block_interface() = default;
  // Compiles and runs a "compile" block in the inferior; "Command not
  // supported on this host." is raised.
  virtual void eval_compile_block(command_line *block);
};
compile_block_interface &compile_block_hooks();
