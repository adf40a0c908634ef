// Switching the text windows on and off, the first-time curses set-up, the
// key modes with the SingleKey and control-X keymaps, the "tui" prefix
// with "enable" and "disable", and the hooks the core calls.
#include "zek/tui/tui.h"

#include <readline/readline.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "zek/api/commands.h"
#include "zek/api/handles.h"
#include "zek/api/terminal.h"
#include "zek/support/command_line.h"
#include "zek/support/exceptions.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui.h"
#include "zek/support/support_hooks.h"
#include "zek/tui/tui_data.h"
#include "zek/tui/tui_layout.h"
#include "zek/tui/tui_source.h"
#include "zek/tui/tui_status.h"
#include "zeksupport/errors.h"
// Curses last: its remaining macros must not reach the headers above.
#include "zek/tui/tui_curses.h"

namespace {

// standard stays null until tui_install_keymaps has run, and the other functions test it to learn
// whether the keymaps exist.
struct keymap_record {
  Keymap single_key = nullptr;
  Keymap ctlx = nullptr;
  Keymap standard = nullptr;
  SCREEN *screen = nullptr;
  // Never freed: the command table refers to it to the end.
  cmd_list *tui_list = new_command_list();
};

keymap_record &keys() {
  static keymap_record r;
  return r;
}

const char *term_text() {
  const char *t = std::getenv("TERM");
  return t ? t : "<unset>";
}

// The checks that need no curses come first, so a wrong interpreter or a redirected output raises
// before the terminal is touched. Later failures leave through the scope guard in tui_switch_on,
// and since first_time is cleared on the last line, the next attempt runs the whole set-up again.
void first_time_setup() {
  const char *interp = tui_interpreter_hooks().top_level_interpreter_name();
  if (!interp || std::strcmp(interp, "tui") != 0)
    raise_error("Cannot enable the TUI when the interpreter is '%s'", interp ? interp : "");
  if (!zek_stdout->is_terminal() || !isatty(STDOUT_FILENO))
    raise_error("Cannot enable the TUI when output is not a terminal");
  // newterm returns null for a terminal it can't open, where initscr would end the process.
  SCREEN *screen = newterm(nullptr, stdout, stdin);
  if (!screen) raise_error("Cannot enable the TUI: error opening terminal [TERM=%s]", term_text());
  if (has_colors()) {
    use_default_colors();
    start_color();
  }
  char cup[] = "cup";
  const char *cap = tigetstr(cup);
  // tigetstr gives null for a capability the terminal lacks and (char *)-1 for a name that is not
  // a string capability; an empty string is refused as well.
  if (!cap || cap == reinterpret_cast<char *>(-1) || !*cap) {
    endwin();
    delscreen(screen);
    raise_error("Cannot enable the TUI: terminal doesn't support cursor addressing [TERM=%s]",
                term_text());
  }
  keys().screen = screen;
  cbreak();
  noecho();
  nodelay(stdscr, FALSE);
  nl();
  keypad(stdscr, TRUE);
  tui_state_record &s = tui_state();
  s.term_height = LINES;
  s.term_width = COLS;
  // Saves the modes set above as curses' program modes, which a refresh after endwin brings back.
  def_prog_mode();
  tui_show_frame(frame_handle());
  // The layout comes before the focus: tui_focus_window ignores a null window, so the source
  // window has to exist by then.
  tui_set_layout(SRC_LAYOUT);
  tui_focus_window(tui_win(SRC_WIN));
  if (tui_cmd_window *cmd = tui_cmd_win()) {
    if (cmd->handle) {
      keypad(cmd->handle, TRUE);
      wrefresh(cmd->handle);
    }
  }
  s.first_time = false;
}

// The start-up hook while the windows are on.
int startup_hook() {
  // Tells readline that the prompt is already on display, so it doesn't print its own;
  // tui_redraw_input_line draws it.
  rl_already_prompted = 1;
  tui_line_started();
  // Ends KEY_MODE_ONE_COMMAND: after the one command, the next top-level line goes back to single
  // keys. A secondary prompt is left out, so an answer can be typed in full.
  if (tui_state().key_mode != KEY_MODE_COMMAND && !ui_in_secondary_prompt(current_ui))
    tui_select_key_mode(KEY_MODE_SINGLE_KEY);
  tui_redraw_input_line();
  return 0;
}

// ---------------------------------------------------------------------------
// Readline commands.

int switch_mode_command(int, int) {
  // Readline calls this through a C function pointer, so an error is reported here and not thrown
  // through readline's frames. The commands below therefore can't rely on the switch having
  // worked.
  try {
    if (tui_active()) {
      tui_switch_off();
      rl_prep_terminal(0);
    } else {
      rl_deprep_terminal();
      tui_switch_on();
    }
  } catch (const zek_exception &ex) {
    report_exception(zek_stderr, ex);
    if (!tui_active()) rl_prep_terminal(0);
  }
  // Drops the half-typed text and accepts an empty line, so the readline call in progress returns
  // and the next one starts in the new display mode.
  if (rl_end) rl_kill_text(0, rl_end);
  rl_newline(1, '\n');
  // Without this the empty line would repeat the last command.
  dont_repeat_command();
  return 0;
}

int next_keymap_command(int, int) {
  if (!tui_active()) switch_mode_command(0, 0);
  // KEY_MODE_ONE_COMMAND counts as single-key here, so it goes to KEY_MODE_COMMAND too.
  tui_select_key_mode(tui_state().key_mode == KEY_MODE_COMMAND ? KEY_MODE_SINGLE_KEY
                                                               : KEY_MODE_COMMAND);
  return 0;
}

int delete_other_windows_command(int, int) {
  if (!tui_active()) switch_mode_command(0, 0);
  // The switch may have failed with its error already reported; then there is no layout to change.
  if (!tui_active()) return 0;
  tui_set_layout(tui_one_window_rule(tui_state().current_layout));
  return 0;
}

int change_windows_command(int, int) {
  if (!tui_active()) switch_mode_command(0, 0);
  if (!tui_active()) return 0;
  tui_set_layout(tui_change_windows_rotation(tui_state().current_layout));
  return 0;
}

int other_window_command(int, int) {
  if (!tui_active()) switch_mode_command(0, 0);
  tui_win_info *f = tui_focused_window();
  if (!f) return 0;
  tui_win_info *next = tui_next_visible_window(f);
  if (!next) return 0;
  tui_focus_window(next);
  // With keypad on, curses reads an arrow key as one key code. With it off the raw escape sequence
  // comes through, which readline can use for history and editing while the command window has the
  // focus.
  if (tui_cmd_window *cmd = tui_cmd_win())
    if (cmd->handle) keypad(cmd->handle, next != cmd ? TRUE : FALSE);
  return 0;
}

struct single_key_entry {
  int key;
  const char *command;
};
// The walk stops at the null command, so new entries go before the last one. 'c' and 'q' are
// absent: single_key_command tests for 'c' itself, and tui_install_keymaps binds 'q' to
// next_keymap_command.
constexpr single_key_entry single_key_table[] = {
    {'d', "down"},        {'f', "finish"}, {'n', "next"},  {'o', "nexti"},
    {'r', "run"},         {'s', "step"},   {'i', "stepi"}, {'u', "up"},
    {'v', "info locals"}, {'w', "where"},  {0, nullptr},
};

int single_key_command(int, int key) {
  reset_page_counters();
  const char *command = key == 'c' ? "continue" : nullptr;
  for (const single_key_entry *e = single_key_table; !command && e->command; ++e)
    if (e->key == key) command = e->command;
  if (!command) return 0;
  // Types the command and accepts the line, so 'n' runs as if the user had entered "next".
  rl_insert_text(command);
  rl_newline(1, '\n');
  tui_select_key_mode(KEY_MODE_ONE_COMMAND);
  return 0;
}

// A printable key with no command of its own starts an ordinary line. The keymap changes before
// the insert, so after 'p' the rest of "print x" reaches the standard bindings.
int command_mode_key(int count, int key) {
  tui_select_key_mode(KEY_MODE_ONE_COMMAND);
  return rl_insert(count, key);
}

}  // namespace

const char *tui_interpreter_interface::top_level_interpreter_name() {
  raise_not_supported("Naming the top-level interpreter");
}

tui_interpreter_interface &tui_interpreter_hooks() {
  return *installed_interface<tui_interpreter_interface>();
}

bool tui_active() { return tui_state().active != 0; }

cmd_list *tui_subcommands() { return keys().tui_list; }

// KEY_MODE_ONE_COMMAND uses the same keymap as KEY_MODE_COMMAND; they differ in startup_hook,
// which turns the former back into single keys. Before the keymaps are installed, the mode is
// recorded and readline's keymap stays as it is.
void tui_select_key_mode(tui_key_mode mode) {
  tui_state().key_mode = mode;
  keymap_record &k = keys();
  if (mode == KEY_MODE_SINGLE_KEY && k.single_key)
    rl_set_keymap(k.single_key);
  else if (k.standard)
    rl_set_keymap(k.standard);
  if (tui_active()) tui_redraw_status_line();
}

void tui_install_keymaps() {
  keymap_record &k = keys();
  // A second call would make new keymaps and could take SingleKey for the standard one.
  if (k.standard) return;
  rl_add_defun("tui-switch-mode", switch_mode_command, -1);
  rl_add_defun("next-keymap", next_keymap_command, -1);
  rl_add_defun("tui-delete-other-windows", delete_other_windows_command, -1);
  rl_add_defun("tui-change-windows", change_windows_command, -1);
  rl_add_defun("tui-other-window", other_window_command, -1);
  k.single_key = rl_make_bare_keymap();
  k.ctlx = rl_make_bare_keymap();
  char name[] = "SingleKey";
  rl_set_keymap_name(name, k.single_key);
  k.standard = rl_get_keymap();
  // The same keys work after control-X in both modes: the emacs map serves ordinary typing, k.ctlx
  // the SingleKey map.
  for (Keymap map : {emacs_ctlx_keymap, k.ctlx}) {
    rl_bind_key_in_map('a', switch_mode_command, map);
    rl_bind_key_in_map('A', switch_mode_command, map);
    rl_bind_key_in_map(CTRL('A'), switch_mode_command, map);
    rl_bind_key_in_map('1', delete_other_windows_command, map);
    rl_bind_key_in_map('2', change_windows_command, map);
    rl_bind_key_in_map('o', other_window_command, map);
    rl_bind_key_in_map('s', next_keymap_command, map);
  }
  // Printable characters first get the fallback; the bindings below replace it for the command
  // keys, so they must come after.
  for (int c = ' '; c <= '~'; ++c) rl_bind_key_in_map(c, command_mode_key, k.single_key);
  rl_bind_key_in_map('c', single_key_command, k.single_key);
  for (const single_key_entry *e = single_key_table; e->command; ++e)
    rl_bind_key_in_map(e->key, single_key_command, k.single_key);
  rl_bind_key_in_map('q', next_keymap_command, k.single_key);
  char ctlx[] = "\\C-x";
  rl_generic_bind(ISKMAP, ctlx, reinterpret_cast<char *>(k.ctlx), k.single_key);
}

void tui_switch_on() {
  tui_state_record &s = tui_state();
  sync_line_editor_screen_size();
  // A set-up that fails half-way gives the terminal back as it was: the
  // line editor's modes, carriage returns and all.
  scope_exit undo([&s] {
    // active is set late, so an error after that point needs the full tui_switch_off, while an
    // earlier one takes back just the hooks and the screen.
    if (s.active) {
      tui_switch_off();
      return;
    }
    tui_detach_hooks();
    rl_startup_hook = nullptr;
    if (!isendwin()) endwin();
    keep_terminal_modes_as_debuggers();
  });
  if (s.first_time) {
    first_time_setup();
  } else {
    // The present modes become the ones that the next endwin restores, and clearok forces a full
    // repaint over whatever was printed while the windows were off.
    def_shell_mode();
    clearok(stdscr, TRUE);
  }
  tui_attach_hooks();
  rl_startup_hook = startup_hook;
  if (tui_apply_border_settings()) tui_redraw_all_borders();
  tui_setup_io(1);
  s.active = 1;
  if (s.resized) {
    // Cleared before the relayout, so that a size change signalled during it is still noticed.
    s.resized = 0;
    tui_relayout_after_resize();
  }
  if (frame_handle f = frame_handle::selected()) tui_show_frame(f);
  tui_select_key_mode(static_cast<tui_key_mode>(s.key_mode));
  tui_redraw_screen();
  keep_terminal_modes_as_debuggers();
  tui_sync_screen_size();
  undo.release();
}

// key_mode is left as it is, so that tui_switch_on can select it again; just the keymap goes back
// to the standard one.
void tui_switch_off() {
  keymap_record &k = keys();
  if (k.standard) rl_set_keymap(k.standard);
  tui_detach_hooks();
  rl_startup_hook = nullptr;
  rl_already_prompted = 0;
  endwin();
  tui_setup_io(0);
  keep_terminal_modes_as_debuggers();
  tui_state().active = 0;
  tui_sync_screen_size();
}

void tui_enable() {
  if (!tui_active()) tui_switch_on();
}

void tui_disable() {
  if (tui_active()) tui_switch_off();
}

void tui_leave_if_active() {
  if (tui_active()) tui_switch_off();
}

namespace {

void tui_command(const char *, int) {
  puts_unpaged("\"tui\" must be followed by the name of a tui command.\n", zek_stdout);
  print_command_list_help(tui_subcommands(), "tui ", zek_stdout);
}

void enable_command(const char *, int) { tui_enable(); }
void disable_command(const char *, int) { tui_disable(); }

}  // namespace

void _initialize_tui() {
  constexpr command_category windows = command_category::text_windows;
  add_prefix_command_to("tui", windows, tui_command, "Text User Interface commands.",
                        tui_subcommands(), "tui ", false, command_list_of(command_list_kind::top));
  add_command_to("enable", windows, enable_command, "Enable TUI display mode.", tui_subcommands());
  add_command_to("disable", windows, disable_command, "Disable TUI display mode.",
                 tui_subcommands());
}

// Returns a reference, so callers also set the flag through it.
bool &tui_start_enabled() {
  static bool start_enabled = false;
  return start_enabled;
}
