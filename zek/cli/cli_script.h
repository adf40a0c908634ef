// Command scripts and user-defined commands: blocks of command lines read
// up to "end", the while/if control structures, define, define-prefix and
// document, hooks, $argc/$argN substitution, tracing and command files.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

struct cmd_list_element;
class ui_file;
class ui_out;

enum command_control_type {
  simple_control = 0,
  break_control = 1,
  continue_control = 2,
  while_control = 3,
  if_control = 4,
  commands_control = 5,
  python_control = 6,
  compile_control = 7,
  guile_control = 8,
  while_stepping_control = 9,
  define_control = 10,
  invalid_control = 11,
};

struct command_line;
using counted_command_line = std::shared_ptr<command_line>;

struct command_line {
  // The rest of the block; freed with the head (iteratively, so a long
  // block does not recurse).
  command_line *next = nullptr;
  std::string line;
  command_control_type control_type = simple_control;
  int scope = 0;
  void *scope_data = nullptr;
  counted_command_line body_list_0;
  counted_command_line body_list_1;
};

void free_command_line_tree(command_line **lptr);
// Owns a chain through its first node.
counted_command_line make_counted_command_line(command_line *first);

command_line *build_command_line(command_control_type type, const char *args);
using line_reader_func = std::function<const char *()>;
using line_validator_func = std::function<void(const char *)>;
const char *read_next_command_line();
// Makes ELEMENT's lines open a nested block, as "while" does (the
// tracing layer's "while-stepping").
void set_while_stepping_command(cmd_list_element *element);

counted_command_line read_command_lines_prompted(const char *prompt, int from_tty, int parse,
                                                 const line_validator_func &validator = {});
counted_command_line read_command_lines_with(const line_reader_func &reader, int parse,
                                             const line_validator_func &validator = {});
void execute_user_command(command_line *cmdlines, int from_tty);
std::string execute_user_command_capture(command_line *cmdlines, int from_tty);
command_control_type run_control_command(command_line *cmd, int from_tty);
command_control_type run_control_command_untraced(command_line *cmd);
// Reads a block of TYPE from the current input up to its "end"; null after
// the warning when the block is malformed.
counted_command_line build_control_command_line(command_control_type type, const char *arg);
// The body's lines run as not typed at the terminal, however C was given.
void invoke_user_defined_command(cmd_list_element *c, const char *args);
void execute_cmd_pre_hook(cmd_list_element *c);
void execute_cmd_post_hook(cmd_list_element *c);
void print_command_line_tree(ui_out *uiout, command_line *cmd, unsigned int depth);
void show_user_definition(cmd_list_element *c, const char *prefix, const char *name,
                          ui_file *stream);
std::string expand_user_args(const char *line);
void print_command_trace(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
bool trace_commands_enabled();
void reset_command_trace_depth();
void run_script_file(FILE *stream, const char *file);

// Settings of this module and of the basic commands that scripts read.
// Tracing and echoing commands, and how deep user commands may nest.  A
// fresh session has those start-up left.
struct script_settings {
  bool trace_commands = false;
  int source_verbose = 0;
  unsigned int max_user_call_depth = 1024;
};
extern script_settings script_config;
void init_user_call_depth_default();

void _initialize_cli_script();
// Puts the module's nesting state back to its start (tests).
void reset_script_state();
