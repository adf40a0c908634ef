// The command-table floor's hooks into the floors above: see cli_hooks.h.
#include "zek/cli/cli_hooks.h"

#include "zek/support/installed_interface.h"
#include "zeksupport/errors.h"

// Raises an error from each default hook method and hands out the object that currently answers
// each hook interface. A caller goes through an accessor such as command_loop_hooks(), which asks
// installed_interface for the object and then dispatches virtually, so an override in that object
// takes the place of the body here, and a method it leaves alone still raises. These functions
// keep no state of their own.
void command_loop_interface::run_command_file_lines(FILE *) { raise_error("No command loop."); }
void command_loop_interface::redirect_logging(ui_file_up, bool, bool) {
  raise_error("No command loop.");
}
// The pointer is dereferenced unchecked, so the lookup has to yield an object even before a
// command loop is installed.
command_loop_interface &command_loop_hooks() {
  return *installed_interface<command_loop_interface>();
}

// No return statement is needed because raise_error does not come back; a body that can finish
// normally must return a value.
LONGEST cli_expression_interface::parse_eval_to_long(const char *) {
  raise_error("No expression evaluator.");
}
bool cli_expression_interface::eval_condition(const char *) {
  raise_error("No expression evaluator.");
}
cli_expression_interface &cli_expression_hooks() {
  return *installed_interface<cli_expression_interface>();
}

// Raising is distinct from returning false, which tells the caller that the variable exists as a
// concept but holds no integer. *result is left untouched.
bool convenience_variable_interface::internalvar_integer(const char *, LONGEST *) {
  raise_error("No convenience variables.");
}
bool convenience_variable_interface::history_integer(const char *, const char **, LONGEST *) {
  raise_error("No convenience variables.");
}
void convenience_variable_interface::set_internalvar_integer(const char *, LONGEST) {
  raise_error("No convenience variables.");
}
void convenience_variable_interface::clear_internalvar(const char *) {
  raise_error("No convenience variables.");
}
convenience_variable_interface &convenience_variable_hooks() {
  return *installed_interface<convenience_variable_interface>();
}

zekarch *current_arch_interface::current_architecture() { raise_error("No architectures."); }
current_arch_interface &current_arch_hooks() {
  return *installed_interface<current_arch_interface>();
}

int script_breakpoint_interface::commands_from_script(const char *, command_line *) {
  raise_error("No breakpoints.");
}
script_breakpoint_interface &script_breakpoint_hooks() {
  return *installed_interface<script_breakpoint_interface>();
}

// The raise comes before any candidate is added, so the tracker stays as the caller passed it.
void symbol_completion_interface::complete_symbols(completion_tracker &, const char *,
                                                   const char *) {
  raise_error("No symbol tables.");
}
void symbol_completion_interface::complete_expression(completion_tracker &, const char *,
                                                      const char *) {
  raise_error("No symbol tables.");
}
symbol_completion_interface &symbol_completion_hooks() {
  return *installed_interface<symbol_completion_interface>();
}

void extension_script_interface::eval_extension_block(command_line *) {
  raise_error("Python scripting is not supported in this copy of ZEK.");
}
bool extension_script_interface::source_extension_script(FILE *, const char *) {
  raise_error("Python scripting is not supported in this copy of ZEK.");
}
extension_script_interface &extension_script_hooks() {
  return *installed_interface<extension_script_interface>();
}

void compile_block_interface::eval_compile_block(command_line *) {
  raise_error("Command not supported on this host.");
}
compile_block_interface &compile_block_hooks() {
  return *installed_interface<compile_block_interface>();
}
