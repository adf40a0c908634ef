// The window commands (focus, scrolling, winheight, refresh, tabset, info
// win), the "tui" prefix with "enable" and "disable", and the "set tui" and
// "show tui" settings.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zek/api/commands.h"
#include "zek/api/styles.h"
#include "zek/support/pager.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/support/ui_out.h"
#include "zek/tui/tui.h"
#include "zek/tui/tui_data.h"
#include "zek/tui/tui_source.h"
#include "zeksupport/errors.h"
// Curses last: its remaining macros must not reach the headers above.
#include "zek/tui/tui_curses.h"

namespace {

constexpr char winheight_usage[] = "Usage: winheight WINDOW-NAME [+ | -] NUM-LINES\n";

// Never freed: the command table refers to them to the end.
struct settings_lists {
  cmd_list *set_tui = new_command_list();
  cmd_list *show_tui = new_command_list();
};

settings_lists &lists() {
  static settings_lists l;
  return l;
}

bool prefix_of(const char *arg, const char *word) {
  return std::strncmp(arg, word, std::strlen(arg)) == 0;
}

void keypad_for(tui_win_info *focus) {
  tui_cmd_window *cmd = tui_cmd_win();
  if (cmd && cmd->handle) keypad(cmd->handle, focus != cmd ? TRUE : FALSE);
}

void each_shown_window_tab_width_changed() {
  for (auto &w : tui_state().win_list)
    if (w && w->is_visible()) w->tab_width_changed();
}

void refresh_command(const char *, int) {
  tui_enable();
  clearok(curscr, TRUE);
  tui_refresh_all_windows();
}

void tabset_command(const char *arg, int) {
  if (!arg || !*arg) return;
  tui_enable();
  int n = std::atoi(arg);
  if (n < 1) {
    report_warning("Tab widths greater than 0 must be specified.");
    return;
  }
  tui_state().tab_width = n;
  tui_state().tab_width_setting = static_cast<unsigned int>(n);
  each_shown_window_tab_width_changed();
}

void info_win_command(const char *, int) {
  if (!tui_active()) {
    puts_unpaged("The TUI is not active.\n", zek_stdout);
    return;
  }
  ui_out *uiout = current_uiout;
  int rows = 0;
  for (auto &w : tui_state().win_list)
    if (w && w->is_visible()) ++rows;
  uiout->table_begin(3, rows, "tui-windows");
  uiout->table_header(10, align_left, "name", "Name");
  uiout->table_header(5, align_right, "lines", "Lines");
  uiout->table_header(10, align_left, "focus", "Focus");
  uiout->table_body();
  for (auto &w : tui_state().win_list) {
    if (!w || !w->is_visible()) continue;
    uiout->begin(ui_out_type_tuple, nullptr);
    uiout->string_field("name", w->window_name());
    uiout->signed_field("lines", w->height);
    if (w.get() == tui_focused_window())
      uiout->string_field("focus", "(has focus)");
    else
      uiout->skipped_field("focus");
    uiout->output_text("\n");
    uiout->end(ui_out_type_tuple);
  }
  uiout->table_end();
}

void focus_command(const char *arg, int) {
  tui_enable();
  if (!arg || !*arg)
    raise_error("Incorrect Number of Arguments.\n%s", "Usage: focus [WINDOW-NAME | next | prev]\n");
  tui_win_info *w;
  if (prefix_of(arg, "next"))
    w = tui_next_visible_window(tui_focused_window());
  else if (prefix_of(arg, "prev"))
    w = tui_previous_visible_window(tui_focused_window());
  else
    w = tui_window_by_name_prefix(arg, std::strlen(arg));
  if (!w) raise_error("Unrecognized window name \"%s\"", arg);
  if (!w->is_visible()) raise_error("Window \"%s\" is not visible", arg);
  tui_focus_window(w);
  keypad_for(w);
  printf_unpaged(zek_stdout, "Focus set to %s window.\n", w->window_name());
}

void winheight_command(const char *arg, int) {
  tui_enable();
  if (!arg || !std::strchr(arg, ' ')) {
    puts_unpaged(winheight_usage, zek_stdout);
    return;
  }
  const char *blank = std::strchr(arg, ' ');
  std::string name(arg, static_cast<size_t>(blank - arg));
  tui_win_info *w = tui_window_by_name_prefix(name.c_str(), name.size());
  if (!w) raise_error("Unrecognized window name \"%s\"", arg);
  if (!w->is_visible()) raise_error("Window \"%s\" is not visible", arg);
  const char *p = blank;
  while (*p == ' ' || *p == '\t') ++p;
  if (!*p) return;
  int height;
  if (*p == '+' || *p == '-') {
    bool plus = *p == '+';
    int n = std::atoi(p + 1);
    if (n < 1) {
      report_warning("Invalid window height specified.\n%s", winheight_usage);
      return;
    }
    height = plus ? w->height + n : w->height - n;
  } else {
    height = std::atoi(p);
  }
  if (height < 1 || !tui_set_window_height(w, height)) {
    report_warning("Invalid window height specified.\n%s", winheight_usage);
    return;
  }
  tui_sync_screen_size();
}

// The window and count of the scrolling commands.
tui_win_info *parse_scrolling_args(const char *arg, int *count) {
  tui_win_info *w = tui_focused_window();
  *count = 0;
  std::string name;
  if (arg && *arg) {
    if (std::isdigit(static_cast<unsigned char>(*arg))) {
      const char *blank = std::strchr(arg, ' ');
      *count = std::atoi(arg);
      if (blank) {
        while (*blank == ' ') ++blank;
        name = blank;
      }
    } else {
      const char *p = arg;
      while (*p == ' ') ++p;
      name = p;
    }
  }
  if (!name.empty()) {
    w = tui_window_by_name_prefix(name.c_str(), name.size());
    if (!w) raise_error("Unrecognized window `%s'", name.c_str());
    if (!w->is_visible()) raise_error("Window is not visible");
    if (w == tui_win(CMD_WIN)) {
      for (auto &c : tui_state().win_list)
        if (c) {
          w = c.get();
          break;
        }
    }
  }
  return w;
}

void scroll_forward_command(const char *arg, int) {
  tui_enable();
  int count = 0;
  tui_win_info *w = parse_scrolling_args(arg, &count);
  if (!arg || !*arg) count = 1;
  tui_scroll_forward(w, count);
}

void scroll_backward_command(const char *arg, int) {
  tui_enable();
  int count = 0;
  tui_win_info *w = parse_scrolling_args(arg, &count);
  if (!arg || !*arg) count = 1;
  tui_scroll_backward(w, count);
}

void scroll_left_command(const char *arg, int) {
  tui_enable();
  int count = 0;
  tui_win_info *w = parse_scrolling_args(arg, &count);
  tui_scroll_left(w, count);
}

void scroll_right_command(const char *arg, int) {
  tui_enable();
  int count = 0;
  tui_win_info *w = parse_scrolling_args(arg, &count);
  tui_scroll_right(w, count);
}

void window_name_completer(completion_tracker &tracker, bool next_prev, const char *text,
                           const char *word) {
  std::vector<const char *> names;
  for (auto &w : tui_state().win_list)
    if (w && w->is_visible()) names.push_back(w->window_name());
  if (names.empty()) names = {"src", "cmd"};
  if (next_prev) {
    names.push_back("next");
    names.push_back("prev");
  }
  names.push_back(nullptr);
  offer_matching_words(tracker, names.data(), text, word);
}

void focus_completer(command_ref, completion_tracker &tracker, const char *text, const char *word) {
  window_name_completer(tracker, true, text, word);
}

void winheight_completer(command_ref, completion_tracker &tracker, const char *text,
                         const char *word) {
  if (word != text) return;
  window_name_completer(tracker, false, text, word);
}

void border_setting_changed(const char *, int, command_ref) {
  if (tui_apply_border_settings() && tui_active()) tui_redraw_all_borders();
}

void tab_width_changed_setting(const char *, int, command_ref) {
  tui_state_record &s = tui_state();
  if (s.tab_width_setting == 0) {
    s.tab_width_setting = static_cast<unsigned int>(s.tab_width);
    raise_error("Tab width must not be 0");
  }
  s.tab_width = static_cast<int>(s.tab_width_setting);
  each_shown_window_tab_width_changed();
}

void compact_source_changed(const char *, int, command_ref) {
  if (auto *w = static_cast<tui_source_window_base *>(tui_win(SRC_WIN))) tui_refill(w);
}

void prefix_nothing(const char *, int) {}

}  // namespace

void _initialize_tui_win() {
  tui_state_record &s = tui_state();
  settings_lists &l = lists();
  _initialize_tui_resize_setting();
  constexpr command_category windows = command_category::text_windows;
  cmd_list *top = command_list_of(command_list_kind::top);
  add_prefix_command_to("tui", windows, prefix_nothing, "TUI configuration variables.", l.set_tui,
                        "set tui ", false, command_list_of(command_list_kind::set));
  add_prefix_command_to("tui", windows, prefix_nothing, "TUI configuration variables.", l.show_tui,
                        "show tui ", false, command_list_of(command_list_kind::show));
  add_command_to("refresh", windows, refresh_command, "Refresh the terminal display.", top);
  command_ref c =
      add_command_to("tabset", windows, tabset_command,
                     "Set the width (in characters) of tab stops.\nUsage: tabset N", top);
  c.deprecate_for("set tui tab-width");
  c = add_command_to(
      "winheight", windows, winheight_command,
      "Set or modify the height of a specified window.\nUsage: winheight WINDOW-NAME [+ | -] "
      "NUM-LINES\nWindow names are:\n   src  : the source window\n   cmd  : the command "
      "window\n   asm  : the disassembly window\n   regs : the register display",
      top);
  set_command_completion(c, winheight_completer);
  add_alias_to("wh", "winheight", windows, false, top);
  add_info_command_named("win", info_win_command, "List of all displayed windows.");
  c = add_command_to(
      "focus", windows, focus_command,
      "Set focus to named window or next/prev window.\nUsage: focus [WINDOW-NAME | next | "
      "prev]\nValid Window names are:\n   src  : the source window\n   asm  : the disassembly "
      "window\n   regs : the register display\n   cmd  : the command window",
      top);
  set_command_completion(c, focus_completer);
  add_alias_to("fs", "focus", windows, false, top);
  add_command_to("+", windows, scroll_forward_command, "Scroll window forward.\nUsage: + [WIN] [N]",
                 top);
  add_command_to("-", windows, scroll_backward_command,
                 "Scroll window backward.\nUsage: - [WIN] [N]", top);
  add_command_to("<", windows, scroll_left_command,
                 "Scroll window text to the left.\nUsage: < [WIN] [N]", top);
  add_command_to(">", windows, scroll_right_command,
                 "Scroll window text to the right.\nUsage: > [WIN] [N]", top);

  add_setting(
      "border-kind", windows, setting_kind::enumeration, &s.border_kind,
      {"Set the kind of border for TUI windows.", "Show the kind of border for TUI windows.",
       "This variable controls the border of TUI windows:\n   space           use a white "
       "space\n   ascii           use ascii characters + - | for the border\n   acs            "
       " use the Alternate Character Set"},
      border_setting_changed,
      [](ui_file *file, int, command_ref, const char *value) {
        printf_paged(file, "The kind of border for TUI windows is \"%s\".\n", value);
      },
      l.set_tui, l.show_tui, tui_border_kind_enums);
  static constexpr char mode_doc[] =
      "   normal          normal display\n   standout        use highlight mode of terminal\n  "
      " reverse         use reverse video mode\n   half            use half bright\n   "
      "half-standout   use half bright and standout mode\n   bold            use extra bright "
      "or bold\n   bold-standout   use extra bright or bold with standout mode";
  static const std::string border_mode_doc =
      std::string("This variable controls the attributes to use for the window borders:\n") +
      mode_doc;
  static const std::string active_mode_doc =
      std::string("This variable controls the attributes to use for the active window border:\n") +
      mode_doc;
  add_setting(
      "border-mode", windows, setting_kind::enumeration, &s.border_mode,
      {"Set the attribute mode to use for the TUI window borders.",
       "Show the attribute mode to use for the TUI window borders.", border_mode_doc.c_str()},
      border_setting_changed,
      [](ui_file *file, int, command_ref, const char *value) {
        printf_paged(file, "The attribute mode to use for the TUI window borders is \"%s\".\n",
                     value);
      },
      l.set_tui, l.show_tui, tui_border_mode_enums);
  add_setting(
      "active-border-mode", windows, setting_kind::enumeration, &s.active_border_mode,
      {"Set the attribute mode to use for the active TUI window border.",
       "Show the attribute mode to use for the active TUI window border.", active_mode_doc.c_str()},
      border_setting_changed,
      [](ui_file *file, int, command_ref, const char *value) {
        printf_paged(
            file, "The attribute mode to use for the active TUI window border is \"%s\".\n", value);
      },
      l.set_tui, l.show_tui, tui_border_mode_enums);
  add_setting(
      "tab-width", windows, setting_kind::zuinteger, &s.tab_width_setting,
      {"Set the tab width, in characters, for the TUI.",
       "Show the tab witdh, in characters, for the TUI.",
       "This variable controls how many spaces are used to display a tab character."},
      tab_width_changed_setting,
      [](ui_file *file, int, command_ref, const char *value) {
        printf_paged(file, "TUI tab width is %s spaces.\n", value);
      },
      l.set_tui, l.show_tui);
  add_setting(
      "compact-source", windows, setting_kind::boolean, &s.compact_source,
      {"Set whether the TUI source window is compact.",
       "Show whether the TUI source window is compact.",
       "This variable controls whether the TUI source window is shown\nin a compact form.  The "
       "compact form puts the source closer to\nthe line numbers and uses less horizontal space."},
      compact_source_changed,
      [](ui_file *file, int, command_ref, const char *value) {
        printf_paged(file, "TUI source window compactness is %s.\n", value);
      },
      l.set_tui, l.show_tui);
  style_changes(text_style::window_border).add_observer([] {
    if (tui_active()) tui_redraw_all_borders();
  });
  style_changes(text_style::active_window_border).add_observer([] {
    if (tui_active()) tui_redraw_all_borders();
  });
}
