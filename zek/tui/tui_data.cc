// The window objects, the window list and its walks, the focus and the
// border characters and attributes.
#include "zek/tui/tui_data.h"

#include <cstring>

#include "zek/api/styles.h"
#include "zek/support/ui_style.h"
#include "zek/support/session_reset.h"
// Curses last: its remaining macros must not reach the headers above.
#include "zek/tui/tui_curses.h"

// Keeps the windows as owning pointers in one shared record, tui_state(), and draws them through
// curses. A window is visible exactly while it has a curses handle: placing it creates or resizes
// the handle, and hiding it deletes the handle but keeps the object. Borders are drawn from values
// that tui_apply_border_settings computes from the setting names, so a changed setting shows after
// that call and a redraw. The focus is a bare pointer into the list and is cleared when its window
// is deleted here.
const char *const tui_border_kind_enums[] = {"space", "ascii", "acs", nullptr};
// These names must match the keys of mode_translate below; a name missing there would draw with
// attribute 0.
const char *const tui_border_mode_enums[] = {"normal",        "standout", "reverse",       "half",
                                             "half-standout", "bold",     "bold-standout", nullptr};

tui_state_record &tui_state() {
  static tui_state_record r;
  return r;
}

// ---------------------------------------------------------------------------
// The base window.

tui_gen_win_info::~tui_gen_win_info() { delete_curses_window(); }

// Clearing the handle makes a second call harmless and marks the window as not visible.
void tui_gen_win_info::delete_curses_window() {
  if (handle) delwin(handle);
  handle = nullptr;
}

void tui_gen_win_info::create_curses_window() {
  delete_curses_window();
  // Curses takes a zero size for "to the edge": never ask for one.
  if (height < 1 || width < 1) return;
  handle = newwin(height, width, y, x);
  if (handle) scrollok(handle, TRUE);
}

void tui_gen_win_info::refresh() {
  if (handle) wrefresh(handle);
}

void tui_gen_win_info::set_visible(bool visible) {
  if (visible == is_visible()) return;
  if (visible)
    create_curses_window();
  else
    delete_curses_window();
}

// The early return needs a handle: a hidden window placed at its old position still has to be
// created.
void tui_gen_win_info::place(int h, int w, int px, int py) {
  if (width == w && height == h && x == px && y == py && handle) return;
  width = w;
  height = h;
  // Takes off the top and bottom border rows: height 10 leaves 8. Height 2 leaves 0, and 1 or less
  // gives 1.
  inner_height = h > 1 ? h - 2 : 1;
  x = px;
  y = py;
  if (handle && h >= 1 && w >= 1) {
    // The size changes before the position because mvwin refuses a place where the window would
    // run off the screen.
    wresize(handle, h, w);
    mvwin(handle, py, px);
    wmove(handle, 0, 0);
  } else {
    // For a size below 1 this deletes the old handle and makes none, so the window becomes hidden.
    create_curses_window();
  }
  redraw_contents();
}

// ---------------------------------------------------------------------------
// Major windows.

void tui_win_info::redraw_contents() { tui_show_border_state(this); }

// Draws a plain border on the new window; when place() is the caller, redraw_contents then applies
// the real highlight state.
void tui_win_info::create_curses_window() {
  tui_gen_win_info::create_curses_window();
  if (handle && has_border()) tui_draw_border(this, false);
}

// On a 24-row terminal this is 22, which leaves one row for the status line and one for the
// command window.
int tui_win_info::max_height() const { return tui_state().term_height - 2; }

// Unlike the base version this has no early return and redraws nothing, so the text already in the
// window stays. One row is taken off inner_height, not two, as there is no border.
void tui_cmd_window::place(int h, int w, int px, int py) {
  width = w;
  height = h;
  inner_height = h >= 2 ? h - 1 : 1;
  x = px;
  y = py;
  if (!handle || h < 1 || w < 1) {
    create_curses_window();
  } else {
    wresize(handle, h, w);
    mvwin(handle, py, px);
    wmove(handle, 0, 0);
  }
  // A shrunken window may have lost the cursor's row: row 9 in a window now 6 high becomes 5.
  if (cursor_row >= h) cursor_row = h > 0 ? h - 1 : 0;
}

// On a 24-row terminal this is 20, which leaves the status line and three rows for a code window.
int tui_cmd_window::max_height() const { return tui_state().term_height - 4; }

// ---------------------------------------------------------------------------
// The list and the focus.

tui_win_info *tui_win(tui_win_type t) {
  if (t < 0 || t >= MAX_MAJOR_WINDOWS) return nullptr;
  return tui_state().win_list[t].get();
}

// The cast relies on the CMD_WIN slot holding nothing but a tui_cmd_window.
tui_cmd_window *tui_cmd_win() { return static_cast<tui_cmd_window *>(tui_win(CMD_WIN)); }

tui_win_info *tui_focused_window() { return tui_state().focus; }

void tui_highlight_window(tui_win_info *w, bool on) {
  if (!w || !w->has_border() || !w->handle) return;
  tui_draw_border(w, on);
  w->refresh();
  w->is_highlighted = on;
}

void tui_focus_window(tui_win_info *w) {
  if (!w) return;
  tui_state_record &s = tui_state();
  if (s.focus && s.focus != w) {
    // Set by hand because tui_highlight_window returns early, flag untouched, for a window without
    // a border or a handle, such as the command window.
    s.focus->is_highlighted = false;
    tui_highlight_window(s.focus, false);
  }
  s.focus = w;
  w->is_highlighted = true;
  tui_highlight_window(w, true);
}

void tui_show_border_state(tui_win_info *w) {
  if (w && w->has_border()) tui_highlight_window(w, w->is_highlighted);
}

std::string tui_border_title(const std::string &title, int width) {
  // The title starts at column 3 and must leave the last column to the corner, hence 4 less.
  // "/home/src/main.c" (16 characters) in width 14 has 10 columns and shows as ".../main.c".
  int max = width - 4;
  if (max <= 0) return "";
  if (static_cast<int>(title.size()) <= max) return title;
  // No room for any of the title after the dots: width 6 gives "..".
  if (max <= 3) return std::string("...").substr(0, static_cast<size_t>(max));
  return "..." + title.substr(title.size() - static_cast<size_t>(max - 3));
}

void tui_draw_border(tui_win_info *w, bool highlight) {
  if (!w || !w->handle) return;
  tui_state_record &s = tui_state();
  int attrs = highlight ? s.active_border_attrs : s.border_attrs;
  // Style first, then the attributes on top of it; both are taken off at the end so that later
  // text in the window is plain.
  tui_apply_style(w->handle, style_of(highlight ? text_style::active_window_border
                                                : text_style::window_border));
  wattron(w->handle, attrs);
  wborder(w->handle, s.border_vline, s.border_vline, s.border_hline, s.border_hline,
          s.border_ulcorner, s.border_urcorner, s.border_llcorner, s.border_lrcorner);
  std::string shown = tui_border_title(w->title, w->width);
  if (!shown.empty()) mvwaddnstr(w->handle, 0, 3, shown.c_str(), static_cast<int>(shown.size()));
  wattroff(w->handle, attrs);
  tui_apply_style(w->handle, ui_file_style());
}

tui_win_info *tui_next_visible_window(tui_win_info *w) {
  if (!w) return nullptr;
  int t = w->type;
  // Walks the slots in a circle and stops on coming back to t, so the window itself is never
  // returned: null means no other one is visible.
  for (int i = (t + 1) % MAX_MAJOR_WINDOWS; i != t; i = (i + 1) % MAX_MAJOR_WINDOWS) {
    tui_win_info *c = tui_win(static_cast<tui_win_type>(i));
    if (c && c->is_visible()) return c;
  }
  return nullptr;
}

tui_win_info *tui_previous_visible_window(tui_win_info *w) {
  if (!w) return nullptr;
  int t = w->type;
  // Adding MAX_MAJOR_WINDOWS - 1 steps back without a negative remainder: with four slots, 0 goes
  // to 3.
  for (int i = (t + MAX_MAJOR_WINDOWS - 1) % MAX_MAJOR_WINDOWS; i != t;
       i = (i + MAX_MAJOR_WINDOWS - 1) % MAX_MAJOR_WINDOWS) {
    tui_win_info *c = tui_win(static_cast<tui_win_type>(i));
    if (c && c->is_visible()) return c;
  }
  return nullptr;
}

// The first match in slot order wins, and case counts. An empty prefix would match every window,
// so it finds none.
tui_win_info *tui_window_by_name_prefix(const char *text, size_t len) {
  if (len == 0) return nullptr;
  for (auto &w : tui_state().win_list) {
    if (!w) continue;
    const char *name = w->window_name();
    if (std::strlen(name) >= len && std::strncmp(name, text, len) == 0) return w.get();
  }
  return nullptr;
}

void tui_delete_invisible_windows() {
  tui_state_record &s = tui_state();
  for (int i = 0; i < MAX_MAJOR_WINDOWS; ++i) {
    tui_win_info *w = s.win_list[i].get();
    if (!w || w->is_visible()) continue;
    // The command window outlives the others even without a handle, along with its cursor_row.
    if (i == CMD_WIN) continue;
    // The focus doesn't own the window, so it is cleared before reset() frees the object.
    if (s.focus == w) s.focus = nullptr;
    s.win_list[i].reset();
  }
}

void tui_hide_all_windows() {
  for (auto &w : tui_state().win_list)
    if (w) w->set_visible(false);
}

// The command window's own refresh() does nothing, so its handle is queued directly. It comes
// last, which leaves the terminal cursor in it after doupdate.
void tui_refresh_all_windows() {
  for (auto &w : tui_state().win_list)
    if (w && w->is_visible()) w->refresh();
  tui_locator_win().refresh();
  tui_cmd_window *cmd = tui_cmd_win();
  if (cmd && cmd->handle) wnoutrefresh(cmd->handle);
  doupdate();
}

// clearok on curscr makes the next update repaint the whole terminal, even parts that curses
// believes unchanged.
void tui_redraw_screen() {
  if (curscr) clearok(curscr, TRUE);
  tui_refresh_all_windows();
}

void tui_redraw_all_borders() {
  for (auto &w : tui_state().win_list)
    if (w) tui_show_border_state(w.get());
  doupdate();
}

namespace {

struct name_value {
  const char *name;
  int value;
};

// The closing entry with the null name carries the default, so an unknown or null name yields that
// entry's value.
int lookup(const name_value *table, const char *name) {
  for (; table->name; ++table)
    if (name && std::strcmp(table->name, name) == 0) return table->value;
  return table->value;
}

// The six tables of border characters; -1 is the line-drawing character.
constexpr name_value kind_corner[] = {{"space", ' '}, {"ascii", '+'}, {"acs", -1}, {nullptr, '+'}};
constexpr name_value kind_hline[] = {{"space", ' '}, {"ascii", '-'}, {"acs", -1}, {nullptr, '-'}};
constexpr name_value kind_vline[] = {{"space", ' '}, {"ascii", '|'}, {"acs", -1}, {nullptr, '|'}};

// The combined modes are the OR of two single ones: 0x100000 for "half" and 0x10000 for "standout"
// make 0x110000.
constexpr name_value mode_translate[] = {{"normal", 0},
                                         {"standout", 0x10000},
                                         {"reverse", 0x40000},
                                         {"half", 0x100000},
                                         {"half-standout", 0x110000},
                                         {"bold", 0x200000},
                                         {"bold-standout", 0x210000},
                                         {nullptr, 0}};

unsigned long border_char(int value, chtype line_drawing) {
  return value < 0 ? line_drawing : static_cast<unsigned long>(value);
}

}  // namespace

int tui_border_mode_attrs(const char *mode) { return lookup(mode_translate, mode); }

bool tui_apply_border_settings() {
  tui_state_record &s = tui_state();
  bool changed = false;
  int attrs = lookup(mode_translate, s.border_mode);
  if (attrs != s.border_attrs) {
    s.border_attrs = attrs;
    changed = true;
  }
  attrs = lookup(mode_translate, s.active_border_mode);
  if (attrs != s.active_border_attrs) {
    s.active_border_attrs = attrs;
    changed = true;
  }
  // Without a screen the line-drawing map is empty: fall back on ASCII.
  bool acs = acs_map[static_cast<unsigned char>('j')] != 0;
  auto ld = [acs](chtype c, char plain) -> chtype { return acs ? c : static_cast<chtype>(plain); };
  int lr = lookup(kind_corner, s.border_kind);
  // One corner stands for the whole kind, since it differs between "space" and "ascii". For "acs"
  // the lookup gives -1, which can't be compared with the stored character, so each call then
  // reports a change.
  if (lr < 0 || static_cast<unsigned long>(lr) != s.border_lrcorner) {
    s.border_lrcorner = border_char(lr, ld(ACS_LRCORNER, '+'));
    changed = true;
  }
  s.border_ulcorner = border_char(lookup(kind_corner, s.border_kind), ld(ACS_ULCORNER, '+'));
  s.border_urcorner = border_char(lookup(kind_corner, s.border_kind), ld(ACS_URCORNER, '+'));
  s.border_llcorner = border_char(lookup(kind_corner, s.border_kind), ld(ACS_LLCORNER, '+'));
  s.border_hline = border_char(lookup(kind_hline, s.border_kind), ld(ACS_HLINE, '-'));
  s.border_vline = border_char(lookup(kind_vline, s.border_kind), ld(ACS_VLINE, '|'));
  return changed;
}

void tui_scroll_forward(tui_win_info *w, int n) {
  if (!w) return;
  // With n 0 this is a page less one line: a window 10 high shows 8 lines and moves by 7, so one
  // line stays as context.
  w->scroll_lines(n == 0 ? w->height - 3 : n);
}
void tui_scroll_backward(tui_win_info *w, int n) {
  if (!w) return;
  w->scroll_lines(-(n == 0 ? w->height - 3 : n));
}
// A positive column count moves the text to the left; tui_scroll_right passes the negative.
void tui_scroll_left(tui_win_info *w, int n) {
  if (w) w->scroll_columns(n == 0 ? 1 : n);
}
void tui_scroll_right(tui_win_info *w, int n) {
  if (w) w->scroll_columns(-(n == 0 ? 1 : n));
}

void _install_tui_data() {
  // Settings go back to their defaults between sessions; the windows of a
  // live screen stay with it.
  register_session_reset([] {
    tui_state_record &s = tui_state();
    // The drawn borders would no longer match the settings if these changed under a live screen.
    if (s.active) return;
    s.border_kind = "acs";
    s.border_mode = "normal";
    s.active_border_mode = "bold-standout";
    s.tab_width = 8;
    s.tab_width_setting = 8;
    s.compact_source = false;
    s.resize_message = false;
  });
}
