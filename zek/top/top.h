// The top level: executing one command line with its repetition rules and
// hooks (declared with the repeat state in zek/support/command_line.h), the
// prompt and the top-level settings; the quit path.
#pragma once

#include <span>

#include <string>

#include "zek/support/command_line.h"  // execute_command and the repeat state
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"  // zek_readline_wrapper

class ui_out;
class ui_file;
struct cmd_list_element;

const char *get_prompt_text();
void set_prompt_text(const char *text);

// Registers the top-level commands and settings.
void _initialize_top();

// One module initialiser of the fixed list: the module's name and its
// function, null when the module has nothing to initialise.
struct module_initialiser {
  const char *module;
  void (*init)();
};
// The 156 initialisers in their fixed order.
std::span<const module_initialiser> module_initialisers();
// Runs every initialiser of the list once, in order, after the installers.
void initialize_all_units();
// Runs the modules' installers once, in the modules' order: the interfaces
// they answer are then installed, with no command or setting made.
void install_all_units();
// Puts the repeat state and the source position back to their start (tests).
void reset_top_state();

// Leaves the debugger: the terminal taken back, every live inferior killed
// or detached, the targets popped, the history saved, the final clean-ups
// run, then exit with the expression's value (0 without one).
[[noreturn]] void quit_debugger(const char *exp, int from_tty);
// The same with the status already worked out (null: the default one).
[[noreturn]] void quit_force(int *exit_arg, int from_tty);
// The quit command without its question (a hang-up).
void quit_without_confirm();
bool quit_confirmation_text();
void print_version_banner(ui_file *stream, bool interactive);
void print_configuration(ui_file *stream);
// The version string of this build.
const char *zek_version_string();
