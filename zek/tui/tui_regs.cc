// The register window and "tui reg".
#include "zek/tui/tui_regs.h"

#include <cstring>
#include <string>
#include <vector>

#include "zek/api/commands.h"
#include "zek/api/handles.h"
#include "zek/api/registers.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zek/tui/tui.h"
#include "zek/tui/tui_data.h"
#include "zek/tui/tui_layout.h"
#include "zeksupport/errors.h"
// Curses last: its remaining macros must not reach the headers above.
#include "zek/tui/tui_curses.h"

namespace {

// A grid position with the register's last text and the curses window that shows it. The handle is
// null while the cell is scrolled out of view or has no width, so draw_cell and refresh use it as
// the test for being on screen.
struct cell {
  int regnum = -1;
  std::string name;
  bool changed = false;
  bool has_text = false;
  std::string text;
  WINDOW *handle = nullptr;
  int x = 0, y = 0, width = 0;
};

// All registers of the group live in items, but only the cells from first_cell on that fit get a
// curses window. Cell windows are raw handles that the vector does not free, so delete_cells must
// run before items is replaced or layout_from assigns new handles.
class tui_data_window final : public tui_win_info {
 public:
  tui_data_window() : tui_win_info(DATA_WIN) {}
  ~tui_data_window() override { delete_cells(); }
  const char *window_name() const override { return "regs"; }
  void redraw_contents() override;
  void refresh() override;
  void scroll_lines(int n) override;

  void show_group(register_group group);
  void check_values(frame_handle frame);
  void delete_cells() {
    for (cell &c : items) {
      if (c.handle) delwin(c.handle);
      c.handle = nullptr;
    }
  }
  void draw_cell(cell &c);
  void layout_from(size_t first);
  void erase_with(const char *message);

  std::vector<cell> items;
  int column_count = 1;
  register_group current_group;
  size_t first_cell = 0;
};

tui_data_window *data_win() { return static_cast<tui_data_window *>(tui_win(DATA_WIN)); }

// Tab stops fall every 8 bytes from the start of the text: "ab\tc" puts c at column 8. The do loop
// adds at least one space, so a tab already at column 8 moves on to 16. Without this, the text's
// size could not serve as its width on screen.
std::string expand_tabs(const std::string &s) {
  std::string out;
  for (char c : s) {
    if (c == '\t') {
      do out += ' ';
      while (out.size() % 8 != 0);
    } else {
      out += c;
    }
  }
  return out;
}

std::string format_register(frame_handle frame, int regnum) {
  string_file out;
  frame.print_register(regnum, &out);
  std::string text = out.string();
  // A trailing newline would count towards the column width and be written into a window one row
  // high.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return expand_tabs(text);
}

void tui_data_window::erase_with(const char *message) {
  if (!handle) return;
  werase(handle);
  // werase wipes the border too, so it is drawn again before any message.
  tui_show_border_state(this);
  // Below 3 rows or columns there is no room inside the border.
  if (message && height >= 3 && width >= 3) {
    int half = (width - 2) / 2;
    int len = static_cast<int>(std::strlen(message));
    int col = len < half ? half - len : 1;
    // The count stops the text before the right border: with width 20 and col 1, at most 18
    // characters fill columns 1 to 18.
    mvwaddnstr(handle, height / 2, col, message, std::max(0, width - 1 - col));
  }
  wrefresh(handle);
}

void tui_data_window::draw_cell(cell &c) {
  if (!c.handle) return;
  scrollok(c.handle, FALSE);
  if (c.changed) wattron(c.handle, A_STANDOUT);
  wmove(c.handle, 0, 0);
  // The blanks are written with standout already on, so a changed cell is highlighted across its
  // padding too. The last column stays unwritten as a gap to the next cell: width 10 gives 9
  // blanks.
  for (int i = 0; i + 1 < c.width; ++i) waddch(c.handle, ' ');
  wmove(c.handle, 0, 0);
  if (c.has_text) waddnstr(c.handle, c.text.c_str(), std::max(0, c.width - 1));
  if (c.changed) wattroff(c.handle, A_STANDOUT);
  touchwin(c.handle);
  wrefresh(c.handle);
}

// Creates windows for the cells from index first on, row by row, until the rows or the items run
// out. Callers must have deleted the old cell windows and erased the frame.
void tui_data_window::layout_from(size_t first) {
  size_t longest = 0;
  // Measured over all items, not just the visible ones, so scrolling does not change the column
  // widths.
  for (const cell &c : items) longest = std::max(longest, c.text.size());
  int w = 0;
  tui_register_grid(width, static_cast<int>(longest), &column_count, &w);
  first_cell = first;
  size_t k = first;
  // Row 0 and row height - 1 belong to the border.
  for (int row = 1; row <= inner_height && row < height - 1 && k < items.size(); ++row)
    for (int j = 0; j < column_count && k < items.size(); ++j, ++k) {
      cell &c = items[k];
      c.x = x + 1 + w * j;
      c.y = y + row;
      c.width = w;
      // newwin takes a width of 0 as "up to the screen edge", so such a cell gets no window.
      if (w >= 1) c.handle = newwin(1, w, c.y, c.x);
      draw_cell(c);
    }
}

void tui_data_window::redraw_contents() {
  if (!handle) return;
  delete_cells();
  if (items.empty()) {
    erase_with("[ Register Values Unavailable ]");
    return;
  }
  erase_with(nullptr);
  layout_from(first_cell < items.size() ? first_cell : 0);
}

// The frame goes out first because it covers the same screen area as the cells. Touching each cell
// then makes curses write it again even though its own text has not changed.
void tui_data_window::refresh() {
  if (handle) wrefresh(handle);
  for (cell &c : items)
    if (c.handle) {
      touchwin(c.handle);
      wrefresh(c.handle);
    }
}

// Moves by whole grid rows and stops at the last full page. With 50 items in 3 columns and height
// 12 there are 17 rows and last_page is 7; from first_cell 18, n = 5 asks for row 11, gets row 7
// and starts at item 21.
void tui_data_window::scroll_lines(int n) {
  if (items.empty() || column_count < 1) return;
  int line = static_cast<int>(first_cell) / column_count + n;
  int last_line = (static_cast<int>(items.size()) + column_count - 1) / column_count;
  int last_page = std::max(0, last_line - (height - 2));
  if (line > last_page) line = last_page;
  if (line < 0) line = 0;
  delete_cells();
  erase_with(nullptr);
  layout_from(static_cast<size_t>(line * column_count));
}

void tui_data_window::show_group(register_group group) {
  if (!group) group = register_group::general();
  if (frame_handle frame = frame_handle::selected()) {
    arch_handle arch = frame.arch();
    // Showing the same group again keeps the cells and the scroll position and only reads the
    // values anew.
    bool refresh_only = group == current_group;
    title = std::string("Register group: ") + group.name();
    const std::vector<int> regs = arch.registers_in(group);
    if (!refresh_only) {
      delete_cells();
      items.assign(regs.size(), {});
      first_cell = 0;
    }
    for (size_t i = 0; i < regs.size() && i < items.size(); ++i) {
      cell &c = items[i];
      c.regnum = regs[i];
      c.name = arch.register_name(regs[i]);
      c.text = format_register(frame, regs[i]);
      c.has_text = true;
      // Values just shown are the baseline, so nothing is highlighted until check_values finds a
      // difference.
      c.changed = false;
    }
    current_group = group;
  } else {
    // Forgetting the group keeps the next call with a frame from passing as a refresh, which would
    // leave the emptied items empty.
    current_group = register_group();
    delete_cells();
    items.clear();
  }
  redraw_contents();
}

// Compares each register with the text stored last time, so a highlight lasts until the next check
// that finds the value unchanged. The grid is not laid out again: a longer value is cut at the
// cell's present width. Without a frame, the old values and highlights stay.
void tui_data_window::check_values(frame_handle frame) {
  if (items.empty()) {
    show_group(current_group);
    return;
  }
  if (!frame) return;
  for (cell &c : items) {
    bool was = c.changed;
    c.changed = false;
    std::string text = format_register(frame, c.regnum);
    if (!c.has_text || text != c.text) c.changed = true;
    c.text = text;
    c.has_text = true;
    // A cell highlighted before must be drawn even if its value is now steady, or the standout
    // would remain.
    if (c.changed || was) draw_cell(c);
  }
}

void tui_reg_command(const char *arg, int) {
  arch_handle arch = arch_handle::selected();
  if (!arg || !*arg) {
    std::string text =
        "\"tui reg\" must be followed by the name of either a register group,\nor one of "
        "'next' or 'prev'.  Known register groups are:\n";
    bool first = true;
    for (const char *n : arch.group_names()) {
      if (!first) text += ", ";
      text += n;
      first = false;
    }
    text += "\n";
    puts_unpaged(text.c_str(), zek_stdout);
    return;
  }
  // The window is brought up before the argument is matched, so an unknown group name raises its
  // error with the windows already on.
  tui_enable();
  if (!tui_win(DATA_WIN) || !tui_win(DATA_WIN)->is_visible())
    tui_set_layout(tui_register_layout_rule(tui_state().current_layout));
  tui_data_window *w = data_win();
  if (!w) return;
  size_t len = std::strlen(arg);
  register_group candidate;
  const register_group current = w->current_group;
  // Only the typed length is compared, so "n" works as "next". Stepping needs a current group;
  // without one the word is matched as a group name only.
  if (current && std::strncmp(arg, "next", len) == 0) {
    candidate = arch.group_after(current);
    // Stepping past the last group wraps round to the first.
    if (!candidate) candidate = arch.group_after(register_group());
  } else if (current && std::strncmp(arg, "prev", len) == 0) {
    candidate = arch.group_before(current);
    if (!candidate) candidate = arch.group_before(register_group());
  }
  // This runs after "next" and "prev" as well: if a group's name also begins with the typed text,
  // the candidate is already set and the word is ambiguous.
  for (register_group g = arch.group_after(register_group()); g; g = arch.group_after(g)) {
    if (std::strncmp(g.name(), arg, len) != 0) continue;
    if (candidate) raise_error("ambiguous register group name '%s'", arg);
    candidate = g;
  }
  if (!candidate) raise_error("unknown register group '%s'", arg);
  w->show_group(candidate);
}

}  // namespace

void tui_register_grid(int width, int longest, int *columns, int *cell_width) {
  // The extra column is the gap between cells, and it keeps the divisor above zero when all texts
  // are empty. Width 80 and longest 20 give w = 21, 78 / 21 = 3 columns, and the spare space
  // widens each cell to 26. If not even one text fits, a single column narrower than the text is
  // used.
  int w = longest + 1;
  int n = (width - 2) / w;
  if (n < 1) n = 1;
  *columns = n;
  *cell_width = (width - 2) / n;
}

std::unique_ptr<tui_win_info> tui_make_data_window() { return std::make_unique<tui_data_window>(); }

void tui_show_registers_current() {
  if (tui_data_window *w = data_win()) w->show_group(w->current_group);
}

void tui_check_register_values(frame_handle frame) {
  if (tui_data_window *w = data_win()) w->check_values(frame);
}

namespace {

// The register groups, and the two words that step through them.
void tui_reg_completer(command_ref, completion_tracker &tracker, const char *text,
                       const char *word) {
  complete_register_group_names(tracker, text, word);
  size_t length = std::strlen(word);
  for (const char *extra : {"next", "prev"})
    if (std::strncmp(extra, word, length) == 0) offer_completion(tracker, extra);
}

}  // namespace

void _initialize_tui_regs() {
  command_ref c = add_command_to("reg", command_category::text_windows, tui_reg_command,
                                 "TUI command to control the register window.", tui_subcommands());
  set_command_completion(c, tui_reg_completer);
}
