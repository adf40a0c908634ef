// Terminal input on the event loop: the console's descriptor handler, the
// line editor in callback mode, the prompt, and signals whose work is done
// on the main thread from the loop.
#pragma once

#include "zek/support/command_line.h"  // the console input watch, the editor's reinstall
#include "zek/support/signal_flags.h"  // the quit flag and the SIGSEGV hook

// Signals: handlers that only set flags and mark asynchronous handlers;
// called once at start-up after the modules are initialised.
void install_signal_handlers();
// While command lines are read with job control, the terminal's stop key
// goes to the handler that shows the prompt again after continuation; at
// other times it has its default action.
void route_stop_signal(bool to_handler);
// Registers the main UI's input with the event loop, shows the first prompt
// and runs the loop until the debugger quits.
[[noreturn]] void run_console_event_loop();

// Consumes a quit request (zek/support/signal_flags.h) and raises "Quit".
void default_interrupt_action();

// The line editor's line handler, installed while a prompt waits.
void zek_rl_callback_handler_install(const char *prompt);
void zek_rl_callback_handler_remove();
bool zek_rl_callback_handler_installed();

// Shows the primary prompt (null) or a secondary one as given.
void display_zek_prompt(const char *prompt);
// Prepares the current UI for input when a console interpreter becomes
// current: the line editor when editing is allowed, the input is a terminal
// and the UI is the main one; the input is watched once the command loop
// runs.  The disabling half removes the editor's handler and the input.
void setup_console_readline(bool editing);
void disable_console_readline();
// Ends a UI made by new-ui whose input failed: its interpreters, the record
// and its terminal's stream.
struct ui;
void destroy_secondary_ui(ui *u);
// "set editing": switches the current UI between the line editor and plain
// reading, when the interpreters allow editing.
void change_line_handler(bool editing);
bool current_ui_uses_line_editor();
// Back to the start-up state, without touching the event loop (tests).
void reset_event_top_state();
