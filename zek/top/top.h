// The top level's process-wide settings and services the support layer
// relies on: batch mode, confirmation, the current output builder, reading
// one line of input and the repeat flag.  The command interpreter owns them.
#pragma once

class ui_out;

// -batch was given: no pager, no questions, unlimited screen.
extern bool batch_flag;
// "set confirm": ask before dangerous operations.
extern bool confirm;
// The command being run came from a server prefix: never ask.
extern bool server_command;
// The output builder commands write their results to.
extern ui_out *current_uiout;

// Reads one line from the current UI's input after printing the prompt to
// its standard output; a heap string without the newline (free it), or null
// at end of input.
char *zek_readline_wrapper(const char *prompt);
// The command now running is not repeated by an empty line.
void dont_repeat_command();

// Leaves the debugger: final cleanups, then exit with the expression's
// value (0 without one).
[[noreturn]] void quit_debugger(const char *exp, int from_tty);
