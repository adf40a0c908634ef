// Terminal input on the event loop: the console's descriptor handler, the
// line editor in callback mode, the prompt, and signals whose work is done
// on the main thread from the loop.
#pragma once

// Signals: handlers that only set flags and mark asynchronous handlers;
// called once at start-up after the modules are initialised.
void install_signal_handlers();
// The SIGSEGV hook of the calling thread: set only while the demangler
// runs under its crash guard.  Without it a SIGSEGV aborts the process.
extern thread_local void (*thread_local_segv_handler)(int);
// While command lines are read with job control, the terminal's stop key
// goes to the handler that shows the prompt again after continuation; at
// other times it has its default action.
void route_stop_signal(bool to_handler);
// The process-wide SIGSEGV handler (on the alternate signal stack).
void install_segv_handler();
// Registers the main UI's input with the event loop, shows the first prompt
// and runs the loop until the debugger quits.
[[noreturn]] void run_console_event_loop();

// A quit request (Ctrl-C): the flag is set from signal context and consumed
// by the default interrupt action, which raises "Quit".
void set_quit_flag();
bool check_quit_flag();
void default_interrupt_action();
void mark_async_signal_pending();
void clear_async_signal_pending();

// The line editor's line handler, installed while a prompt waits.
void zek_rl_callback_handler_install(const char *prompt);
void zek_rl_callback_handler_remove();
void zek_rl_callback_handler_reinstall();
bool zek_rl_callback_handler_installed();

// Shows the primary prompt (null) or a secondary one as given.
void display_zek_prompt(const char *prompt);
void reenable_console_input();
void disable_console_input();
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
// Whether a synchronous command holds the console (no prompt until it ends).
bool console_prompt_blocked();
// Back to the start-up state, without touching the event loop (tests).
void reset_event_top_state();
