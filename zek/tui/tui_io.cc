// Output into the command window: the character writer (annotation lines
// swallowed, tab stops of 8), escapes turned into curses colours, pairs
// and attributes, and the reverse video of the execution-point line.
#include <map>
#include <tuple>

#include "zek/support/ui_style.h"
#include "zek/tui/tui_data.h"
#include "zeksupport/errors.h"
// Curses last: its remaining macros must not reach the headers above.
#include "zek/tui/tui_curses.h"

// Turns text into curses calls on a window. tui_emit_to_window walks the text byte by byte: escape
// sequences become a style for tui_apply_style, other bytes go to tui_write_char. The record
// behind styling() outlives each call, so a colour or a half-read annotation carries over into the
// next piece of text, whichever window that goes to. Colours and pairs get curses numbers on first
// use and keep them until tui_reset_colours. tui_set_reverse_video brackets a line: on saves the
// colours, off puts them back.
static const char zek_source_file[] = "zek/tui/tui-io";

namespace {

struct colour_key {
  bool simple;
  int value;
  int r, g, b;
  bool operator<(const colour_key &o) const {
    return std::tie(simple, value, r, g, b) < std::tie(o.simple, o.value, o.r, o.g, o.b);
  }
};

struct styling_state {
  ui_file_style last_style;
  int last_pair = -1;
  bool reverse = false;
  ui_file_style::color saved_fg, saved_bg;
  std::map<colour_key, int> colours;
  std::map<std::pair<int, int>, int> pairs;
  // One byte 26 makes this 0 and a second in a row makes it 1, the value at which tui_write_char
  // swallows the rest of the line.
  int annotation = -1;
};

styling_state &styling() {
  static styling_state s;
  return s;
}

colour_key key_of(const ui_file_style::color &c) {
  if (c.is_simple()) return {true, c.get_value(), 0, 0, 0};
  uint8_t rgb[3];
  c.get_rgb(rgb);
  return {false, -1, rgb[0], rgb[1], rgb[2]};
}

// Returns false when no curses number can be had; tui_apply_style then leaves the text in pair 0.
bool colour_number(const ui_file_style::color &c, int *number) {
  if (c.is_none()) {
    *number = -1;
    return true;
  }
  if (c.is_basic()) {
    *number = c.get_value();
    return true;
  }
  styling_state &s = styling();
  colour_key key = key_of(c);
  auto it = s.colours.find(key);
  if (it != s.colours.end()) {
    *number = it->second;
    return true;
  }
  // Numbers are handed out in order from 8 up: with two colours stored the next is 10.
  int next = static_cast<int>(s.colours.size()) + 8;
  if (next >= COLORS || !can_change_color()) return false;
  uint8_t rgb[3];
  c.get_rgb(rgb);
  // Curses takes components from 0 to 1000: 255 becomes 1000, 128 becomes 501.
  auto scale = [](uint8_t v) { return static_cast<short>(v * 1000 / 255); };
  if (init_color(static_cast<short>(next), scale(rgb[0]), scale(rgb[1]), scale(rgb[2])) == ERR)
    return false;
  // Stored only once init_color has succeeded, so a failure uses up no number.
  s.colours.emplace(key, next);
  *number = next;
  return true;
}

}  // namespace

void tui_apply_style(WINDOW *w, const ui_file_style &style) {
  if (!w) return;
  styling_state &s = styling();
  // Attributes add up on a window, so those of the previous style must go off first.
  wattroff(w, A_BOLD | A_DIM | A_REVERSE);
  if (s.last_pair != -1) wattroff(w, COLOR_PAIR(s.last_pair));
  wattron(w, COLOR_PAIR(0));
  const ui_file_style::color &fg = style.get_foreground();
  const ui_file_style::color &bg = style.get_background();
  int fgn = -1, bgn = -1;
  if (has_colors() && (!fg.is_none() || !bg.is_none()) && colour_number(fg, &fgn) &&
      colour_number(bg, &bgn)) {
    int pair = 0;
    auto it = s.pairs.find({fgn, bgn});
    if (it != s.pairs.end()) {
      pair = it->second;
    } else if (static_cast<int>(s.pairs.size()) + 1 < COLOR_PAIRS) {
      // Pair 0 is curses' own default, so the first pair here is 1. With the table full, pair
      // stays 0 and the text loses its colours.
      pair = static_cast<int>(s.pairs.size()) + 1;
      init_pair(static_cast<short>(pair), static_cast<short>(fgn), static_cast<short>(bgn));
      s.pairs.emplace(std::make_pair(fgn, bgn), pair);
    }
    if (s.last_pair != -1) wattroff(w, COLOR_PAIR(s.last_pair));
    wattron(w, COLOR_PAIR(pair));
    s.last_pair = pair;
  }
  switch (style.get_intensity()) {
    case ui_file_style::NORMAL:
      break;
    case ui_file_style::BOLD:
      wattron(w, A_BOLD);
      break;
    case ui_file_style::DIM:
      wattron(w, A_DIM);
      break;
    default:
      raise_internal_error(zek_source_file, __LINE__, "invalid intensity");
  }
  if (style.is_reverse()) wattron(w, A_REVERSE);
  s.last_style = style;
}

void tui_reset_colours() {
  styling_state &s = styling();
  s.last_pair = -1;
  s.last_style = ui_file_style();
  s.colours.clear();
  s.pairs.clear();
}

void tui_set_reverse_video(WINDOW *w, bool on) {
  styling_state &s = styling();
  ui_file_style style = s.last_style;
  style.set_reverse(on);
  s.reverse = on;
  if (on) {
    // Escapes inside the reversed line change last_style; the colours from before it are kept for
    // the matching call with false.
    s.saved_fg = style.get_foreground();
    s.saved_bg = style.get_background();
  } else {
    style.set_foreground(s.saved_fg);
    style.set_background(s.saved_bg);
  }
  tui_apply_style(w, style);
}

void tui_write_char(WINDOW *w, int c) {
  styling_state &s = styling();
  if (c == 26) {
    ++s.annotation;
    return;
  }
  if (s.annotation == 1) {
    if (c == '\n') s.annotation = -1;
    return;
  }
  s.annotation = -1;
  if (c == '\t') {
    int col = getcurx(w);
    // Writes before testing, so a tab at column 8 gives eight spaces and one at column 5 gives
    // three. Column 0 means the line wrapped, which ends the tab.
    do {
      waddch(w, ' ');
      ++col;
    } while (col % 8 != 0 && getcurx(w) != 0);
    return;
  }
  waddch(w, static_cast<chtype>(static_cast<unsigned char>(c)));
}

void tui_emit_to_window(WINDOW *w, std::string_view text, int *lines) {
  tui_cmd_window *cmd = tui_cmd_win();
  if (!w && cmd) w = cmd->handle;
  if (!w) return;
  styling_state &s = styling();
  bool newline = false;
  // Escapes are parsed from a terminated copy.
  std::string copy(text);
  for (size_t i = 0; i < copy.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(copy[i]);
    if (c == 1 || c == 2) continue;
    if (c == 27) {
      ui_file_style style = s.last_style;
      size_t n = 0;
      if (style.parse(copy.c_str() + i, &n) && n > 0) {
        if (s.reverse) {
          if (!style.is_default()) {
            // Reverse video swaps the colours once more when drawing, so the swap here lets the
            // text appear in the colours the escape asked for.
            ui_file_style::color fg = style.get_foreground();
            style.set_foreground(style.get_background());
            style.set_background(fg);
          }
          style.set_reverse(true);
        }
        tui_apply_style(w, style);
        // The loop adds the last 1: a sequence of 5 bytes at index 3 resumes at 8.
        i += n - 1;
        continue;
      }
      // A sequence that is measured but not accepted is dropped whole; with n at 0 the escape byte
      // is written like any other.
      if (n > 0) {
        i += n - 1;
        continue;
      }
    }
    if (c == '\n') newline = true;
    int before = getcurx(w);
    tui_write_char(w, c);
    // A cursor no further right means a newline or a wrap; the equal case catches a newline at
    // column 0. The count adds to the caller's value.
    if (lines && getcurx(w) <= before) ++*lines;
  }
  if (cmd && w == cmd->handle) cmd->cursor_row = getcury(w);
  if (newline) wrefresh(w);
}

void tui_emit(std::string_view text, WINDOW *w) { tui_emit_to_window(w, text); }

// Neither parses escapes nor refreshes the window.
void tui_emit_char(int c) {
  tui_cmd_window *cmd = tui_cmd_win();
  if (!cmd || !cmd->handle) return;
  tui_write_char(cmd->handle, c);
  cmd->cursor_row = getcury(cmd->handle);
}
