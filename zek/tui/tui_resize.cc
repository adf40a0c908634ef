// Terminal size changes, handled on the event loop, and window heights
// changed by "winheight"; the pager learns the command window's size.
#include <readline/readline.h>

#include "zek/api/commands.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/tui/tui.h"
#include "zek/tui/tui_data.h"
#include "zek/tui/tui_layout.h"
#include "zek/tui/tui_source.h"
// Curses last: its remaining macros must not reach the headers above.
#include "zek/tui/tui_curses.h"

void tui_initialize_resizing() {
  // The terminal-size signal has one handler, the event loop's, whose
  // callback is tui_on_resize.
}

// On false the two outputs are left untouched, so the caller must not read them.
bool tui_command_window_size(int *width, int *height) {
  tui_cmd_window *cmd = tui_cmd_win();
  if (!tui_active() || !cmd) return false;
  *width = cmd->width;
  *height = cmd->height;
  return true;
}

// With the windows on, the pager's page is the command window, held to at least 1 by 1. With them
// off, the size is worked out anew, once a terminal size has been recorded. Windows on but no
// command window changes nothing.
void tui_sync_screen_size() {
  tui_state_record &s = tui_state();
  tui_cmd_window *cmd = tui_cmd_win();
  if (tui_active() && cmd) {
    set_screen_dimensions(static_cast<unsigned int>(std::max(cmd->height, 1)),
                          static_cast<unsigned int>(std::max(cmd->width, 1)));
  } else if (s.term_height > 0 && s.term_width > 0 && !tui_active()) {
    init_screen_size();
  }
}

// Brings curses, the recorded size and the windows into line with the size the line editor
// reports, so rl_resize_terminal must have run first. An unchanged size returns before anything is
// touched.
void tui_relayout_after_resize() {
  tui_state_record &s = tui_state();
  int r = 0, k = 0;
  rl_get_screen_size(&r, &k);
  if (r == s.term_height && k == s.term_width) return;
  tui_win_info *focus = tui_focused_window();
  tui_cmd_window *cmd = tui_cmd_win();
  if (r >= 1 && k >= 1) resize_term(r, k);
  // Keypad decoding is off in the command window during the change if another window has the
  // focus, and the last step turns it on again.
  if (cmd && cmd->handle && focus != cmd) keypad(cmd->handle, FALSE);
  // Saved before it is overwritten, because tui_resize_geometry needs both the old and the new
  // height.
  int old_h = s.term_height;
  s.term_height = r;
  s.term_width = k;
  erase();
  wnoutrefresh(stdscr);
  // The terminal may have moved or cut its text, so the next refresh must repaint the whole screen
  // instead of only the differences.
  clearok(curscr, TRUE);
  if (!tui_size_usable(r, k)) {
    tui_show_layout(s.current_layout);
  } else if (!s.laid_out) {
    // Back from a terminal too small for windows: the layout afresh.
    tui_layout_type layout = s.current_layout;
    tui_show_layout(layout);
    if (focus) tui_focus_window(tui_win(static_cast<tui_win_type>(focus->type)));
    for (tui_win_type t : {SRC_WIN, DISASSEM_WIN, DATA_WIN})
      if (tui_win_info *w = tui_win(t)) w->redraw_contents();
  } else {
    // The heights are read before the placements alter them, as they are the starting point for
    // the new split.
    tui_layout_heights now = tui_current_heights();
    tui_apply_placements(tui_resize_geometry(s.current_layout, r, old_h, now));
    tui_delete_invisible_windows();
  }
  // If the focused window did not survive the change, the layout's code window takes over.
  if (!tui_focused_window() && tui_win(tui_layout_code_window(s.current_layout)))
    tui_focus_window(tui_win(tui_layout_code_window(s.current_layout)));
  // Fetched again, since laying out may have changed which command window exists.
  cmd = tui_cmd_win();
  if (cmd && cmd->handle && tui_focused_window() != cmd) keypad(cmd->handle, TRUE);
}

void tui_on_resize() {
  tui_state_record &s = tui_state();
  s.resized = 1;
  // With the windows off only the pager's size is updated, and the resized flag stays set.
  if (!tui_active()) {
    init_screen_size();
    return;
  }
  rl_resize_terminal();
  s.resized = 0;
  // The order matters: the windows get their new sizes, then are redrawn, and only then does the
  // pager take the command window's height.
  tui_relayout_after_resize();
  tui_redraw_screen();
  tui_sync_screen_size();
  if (s.resize_message) {
    // The count is printed before it goes up, so the number shown is that of the resizes reported
    // earlier.
    printf_unpaged(zek_stdout, "@@ resize done %d, size = %dx%d\n", s.resize_count, s.term_width,
                   s.term_height);
    ++s.resize_count;
  }
  tui_redraw_input_line();
}

// Returns false if there is no window, nothing is laid out or tui_height_change refuses the
// height; in those cases no window is altered.
bool tui_set_window_height(tui_win_info *w, int v) {
  tui_state_record &s = tui_state();
  if (!w || !s.laid_out) return false;
  tui_win_type kind = static_cast<tui_win_type>(w->type);
  auto rows = tui_height_change(s.current_layout, s.term_height, kind, v, tui_current_heights(),
                                w->max_height());
  if (!rows) return false;
  // Tested after the check above, so asking for the present height succeeds without moving any
  // window.
  if (v == w->height) return true;
  tui_apply_placements(*rows);
  // A visible source or disassembly window without content gets its placeholder drawn again at the
  // new size.
  for (tui_win_type t : {SRC_WIN, DISASSEM_WIN})
    if (auto *c = static_cast<tui_source_window_base *>(tui_win(t)))
      if (c->is_visible() && c->content.empty()) c->show_no_contents();
  return true;
}

// The setting writes straight into the TUI state that tui_on_resize reads, so a change takes
// effect at the next resize.
void _initialize_tui_resize_setting() {
  tui_state_record &s = tui_state();
  add_setting(
      "tui-resize-message", command_category::maintenance, setting_kind::boolean, &s.resize_message,
      {"Set TUI resize messaging.", "Show TUI resize messaging.",
       "When enabled ZEK will print a message when the terminal is resized."},
      nullptr,
      [](ui_file *file, int, command_ref, const char *value) {
        printf_paged(file, "TUI resize messaging is %s.\n", value);
      },
      command_list_of(command_list_kind::set_maintenance),
      command_list_of(command_list_kind::show_maintenance));
}
