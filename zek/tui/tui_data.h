// The window objects of the text interface: the base window over a curses
// window, the major window with its border and title, the command window,
// the four-slot window list with the focus, the border settings, and the
// subsystem's shared state (terminal size, activity, layout, key mode).
#pragma once

#include <array>
#include <csignal>
#include <memory>
#include <string>

#include "zek/tui/tui_geometry.h"

struct _win_st;
using tui_curses_window = struct _win_st;

class tui_gen_win_info {
 public:
  explicit tui_gen_win_info(tui_win_type t) : type(t) {}
  virtual ~tui_gen_win_info();
  tui_gen_win_info(const tui_gen_win_info &) = delete;
  tui_gen_win_info &operator=(const tui_gen_win_info &) = delete;

  virtual void redraw_contents() {}
  virtual void create_curses_window();
  virtual void refresh();
  virtual void set_visible(bool visible);
  virtual const char *window_name() const { return ""; }
  virtual void place(int height, int width, int x, int y);

  bool is_visible() const { return handle != nullptr; }
  void delete_curses_window();

  tui_curses_window *handle = nullptr;
  tui_win_type type;
  int width = 0, height = 0;
  int x = 0, y = 0;
  int inner_height = 0;
};

class tui_win_info : public tui_gen_win_info {
 public:
  using tui_gen_win_info::tui_gen_win_info;

  void redraw_contents() override;
  void create_curses_window() override;
  virtual void scroll_lines(int) {}
  virtual void scroll_columns(int) {}
  virtual int max_height() const;
  virtual void tab_width_changed() {}
  virtual bool can_scroll() const { return true; }
  virtual bool has_border() const { return true; }

  std::string title;
  bool is_highlighted = false;
};

class tui_cmd_window final : public tui_win_info {
 public:
  tui_cmd_window() : tui_win_info(CMD_WIN) {}
  void refresh() override {}
  void set_visible(bool) override {}
  const char *window_name() const override { return "cmd"; }
  void place(int height, int width, int x, int y) override;
  int max_height() const override;
  bool can_scroll() const override { return false; }
  bool has_border() const override { return false; }

  int cursor_row = 0;
};

// The shared state of the subsystem (one record for the process).
struct tui_state_record {
  std::array<std::unique_ptr<tui_win_info>, MAX_MAJOR_WINDOWS> win_list;
  tui_win_info *focus = nullptr;
  int term_height = 0, term_width = 0;
  volatile std::sig_atomic_t resized = 0;
  int active = 0;
  bool first_time = true;
  tui_layout_type current_layout = UNDEFINED_LAYOUT;
  int key_mode = 0;
  // The windows are laid out (the terminal is at least the usable size).
  bool laid_out = false;

  const char *border_kind = "acs";
  const char *border_mode = "normal";
  const char *active_border_mode = "bold-standout";
  int border_attrs = 0, active_border_attrs = 0;
  unsigned long border_ulcorner = '+', border_urcorner = '+', border_llcorner = '+',
                border_lrcorner = '+', border_hline = '-', border_vline = '|';

  int tab_width = 8;
  unsigned int tab_width_setting = 8;
  bool compact_source = false;
  bool resize_message = false;
  int resize_count = 0;
};

tui_state_record &tui_state();

inline bool tui_is_active() { return tui_state().active != 0; }

tui_win_info *tui_win(tui_win_type t);
tui_cmd_window *tui_cmd_win();
tui_win_info *tui_focused_window();
void tui_focus_window(tui_win_info *w);
void tui_highlight_window(tui_win_info *w, bool on);
void tui_show_border_state(tui_win_info *w);
void tui_draw_border(tui_win_info *w, bool highlight);
tui_win_info *tui_next_visible_window(tui_win_info *w);
tui_win_info *tui_previous_visible_window(tui_win_info *w);
tui_win_info *tui_window_by_name_prefix(const char *text, size_t len);
void tui_delete_invisible_windows();
void tui_hide_all_windows();
void tui_refresh_all_windows();
void tui_redraw_screen();
void tui_redraw_all_borders();
bool tui_apply_border_settings();
void tui_scroll_forward(tui_win_info *w, int n);
void tui_scroll_backward(tui_win_info *w, int n);
void tui_scroll_left(tui_win_info *w, int n);
void tui_scroll_right(tui_win_info *w, int n);

// The title as the top border shows it in WIDTH columns ("..." and the
// tail when it is too long; nothing when the window is too narrow).
std::string tui_border_title(const std::string &title, int width);
// The attribute word of a border mode's name (0 for a name not known).
int tui_border_mode_attrs(const char *mode);

extern const char *const tui_border_kind_enums[];
extern const char *const tui_border_mode_enums[];
