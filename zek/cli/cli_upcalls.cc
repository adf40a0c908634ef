// The command-table floor's hooks into the floors above: see cli_upcalls.h.
#include "zek/cli/cli_upcalls.h"

#include <utility>

#include "zeksupport/errors.h"

// Lets the command tables call upward through function pointers that higher layers fill in,
// without depending on those layers. One static record, built at first use, holds the pointers, so
// a module may install its hook during static initialisation. Each wrapper tests its pointer on
// every call. Where the caller cannot go on without an answer, the wrapper raises an error, which
// must not return because the null pointer would be called next. The others quietly do nothing or
// return false or null.
cli_upcalls &cli_upcall_hooks() {
  static cli_upcalls hooks;
  return hooks;
}

void cli_run_command_file_lines(FILE *stream) {
  if (!cli_upcall_hooks().run_command_file_lines) raise_error("No command loop.");
  cli_upcall_hooks().run_command_file_lines(stream);
}

// The log file is taken by value, so with no hook installed it is destroyed when this call ends.
// The caller has given it up either way.
void cli_redirect_logging(ui_file_up logfile, bool logging_redirect, bool debug_redirect) {
  if (cli_upcall_hooks().redirect_logging)
    cli_upcall_hooks().redirect_logging(std::move(logfile), logging_redirect, debug_redirect);
}

LONGEST cli_parse_eval_to_long(const char *text) {
  if (!cli_upcall_hooks().parse_eval_to_long) raise_error("No expression evaluator.");
  return cli_upcall_hooks().parse_eval_to_long(text);
}

bool cli_eval_condition(const char *text) {
  if (!cli_upcall_hooks().eval_condition) raise_error("No expression evaluator.");
  return cli_upcall_hooks().eval_condition(text);
}

// With no hook this returns false and leaves *RESULT unwritten, so test the return value before
// reading it. cli_history_integer does the same with *END and *RESULT.
bool cli_internalvar_integer(const char *name, LONGEST *result) {
  return cli_upcall_hooks().internalvar_integer &&
         cli_upcall_hooks().internalvar_integer(name, result);
}

bool cli_history_integer(const char *text, const char **end, LONGEST *result) {
  return cli_upcall_hooks().history_integer &&
         cli_upcall_hooks().history_integer(text, end, result);
}

void cli_set_internalvar_integer(const char *name, LONGEST value) {
  if (cli_upcall_hooks().set_internalvar_integer)
    cli_upcall_hooks().set_internalvar_integer(name, value);
}

void cli_clear_internalvar(const char *name) {
  if (cli_upcall_hooks().clear_internalvar) cli_upcall_hooks().clear_internalvar(name);
}

// Callers have to be ready for null, which is the answer until a hook is installed.
zekarch *cli_current_architecture() {
  return cli_upcall_hooks().current_architecture ? cli_upcall_hooks().current_architecture()
                                                 : nullptr;
}

int cli_commands_from_script(const char *arg, command_line *control) {
  if (!cli_upcall_hooks().commands_from_script) raise_error("No breakpoints.");
  return cli_upcall_hooks().commands_from_script(arg, control);
}

void cli_eval_extension_block(command_line *block) {
  if (!cli_upcall_hooks().eval_extension_block)
    raise_error("Python scripting is not supported in this copy of ZEK.");
  cli_upcall_hooks().eval_extension_block(block);
}

void cli_eval_compile_block(command_line *block) {
  if (!cli_upcall_hooks().eval_compile_block) raise_error("Command not supported on this host.");
  cli_upcall_hooks().eval_compile_block(block);
}

bool cli_source_extension_script(FILE *stream, const char *file) {
  return cli_upcall_hooks().source_extension_script &&
         cli_upcall_hooks().source_extension_script(stream, file);
}
