// Switching the text windows on and off, the key modes with the SingleKey
// and control-X keymaps, and what the core asks of the text interface: the
// command window's size, whether the disassembly window is shown, and
// leaving the windows before the debugger ends.
#pragma once

#include <memory>

#include <cstdint>
#include <cstdio>

#include "zek/support/installed_interface.h"

class zekarch;
struct cmd_list;

enum tui_key_mode : int { KEY_MODE_COMMAND = 0, KEY_MODE_SINGLE_KEY = 1, KEY_MODE_ONE_COMMAND = 2 };

// Switches the windows on unless they are; raises the activation errors.
void tui_enable();
void tui_disable();
void tui_switch_on();
void tui_switch_off();
void tui_select_key_mode(tui_key_mode mode);
void tui_install_keymaps();
bool tui_active();
void tui_leave_if_active();

// The "tui" prefix's subcommands.
cmd_list *tui_subcommands();

// Resizing (a terminal-size change noticed by one signal handler that
// marks one event of the loop).
void tui_initialize_resizing();
void tui_on_resize();
void tui_relayout_after_resize();
void tui_sync_screen_size();
bool tui_command_window_size(int *width, int *height);
bool tui_set_window_height(class tui_win_info *w, int height);

// Line editing and output while the windows are on.
void tui_initialize_io();
// The line editor's output stream while the windows are on (the pipe).
FILE *tui_readline_stream();
void tui_setup_io(int mode);
void tui_redraw_input_line();
// Takes the prompt and the input line off the command window, so that
// output comes in their place; the next redraw brings them back.
void tui_clear_input_line();
// A new input line starts: the input line is drawn again.
void tui_line_started();
// An answer to a query or the page prompt, read in the command window while
// the windows are on: sets *LINE (null at end of input) and returns true;
// false when the windows are off.  With INTERRUPT_ENDS a Ctrl-C raises the
// quit "Quit" in place of an answer.
bool tui_read_answer(const char *prompt, bool interrupt_ends, char **line);
// The builder while the windows are on; null while they are off.
class ui_out;
ui_out *tui_output_builder();
// A builder of that kind over a stream of the caller's.
class cli_ui_out;
class ui_file;
std::unique_ptr<cli_ui_out> tui_make_output_builder(ui_file *stream);
// The observers and the frame printer's hook while the windows are on.
void tui_attach_hooks();
void tui_detach_hooks();
// Whether the interpreter started with the windows requested.
bool &tui_start_enabled();

void _initialize_tui();
void _initialize_tui_hooks();
// Registers the text-window interpreter.
void _initialize_tui_interp();
void _initialize_tui_win();
void _initialize_tui_resize_setting();

// What the text interface asks of the interpreters, installed with the
// text-window interpreter.
class tui_interpreter_interface {
 public:
  virtual ~tui_interpreter_interface() = default;
  // The current UI's top-level interpreter's name.
  virtual const char *top_level_interpreter_name();
};
tui_interpreter_interface &tui_interpreter_hooks();
