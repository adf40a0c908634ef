// The height arithmetic of the text windows, apart from curses: where each
// layout puts its windows, how a terminal size change re-shares the lines
// and how a "winheight" change spreads over the neighbours.  The window
// code applies the placements; the unit tests check them as tables.
#pragma once

#include <optional>
#include <vector>

// The window kinds; the first four are the slots of the window list.
enum tui_win_type : int {
  SRC_WIN = 0,
  DISASSEM_WIN = 1,
  DATA_WIN = 2,
  CMD_WIN = 3,
  MAX_MAJOR_WINDOWS = 4,
  LOCATOR_WIN = 5,
  DATA_ITEM_WIN = 6,
};

enum tui_layout_type : int {
  SRC_LAYOUT = 0,
  ASM_LAYOUT = 1,
  SPLIT_LAYOUT = 2,
  SRC_REGS_LAYOUT = 3,
  ASM_REGS_LAYOUT = 4,
  UNDEFINED_LAYOUT = 5,
};

// One window's rows: its kind, height and top row (width and column are the
// terminal's and 0).
struct tui_placement {
  tui_win_type kind;
  int height;
  int y;
  bool operator==(const tui_placement &) const = default;
};

// Below this size the windows are not laid out: only the command window is
// kept, over the whole terminal.
inline constexpr int tui_min_rows = 9;
inline constexpr int tui_min_cols = 20;
inline bool tui_size_usable(int rows, int cols) {
  return rows >= tui_min_rows && cols >= tui_min_cols;
}

// The code window of a layout: source for the source layouts, disassembly
// otherwise.
tui_win_type tui_layout_code_window(tui_layout_type layout);

// The windows of LAYOUT on a terminal of H lines, top to bottom in the
// order they are placed; CMD_HEIGHT is the command window's height, or -1
// when there is none.  The register layouts need the command
// window: without it they place nothing.
std::vector<tui_placement> tui_layout_geometry(tui_layout_type layout, int h, int cmd_height);

// The current heights of a layout's windows: the code window (first) alone
// in the two-window layouts; in the others first and second as the resize
// rules name them (split: source, disassembly; register layouts: registers,
// code).
struct tui_layout_heights {
  int first = 0;
  int second = 0;
  int cmd = 0;
};

// The windows of LAYOUT after the terminal went from OLD_H lines to R.
std::vector<tui_placement> tui_resize_geometry(tui_layout_type layout, int r, int old_h,
                                               const tui_layout_heights &now);

// The windows after window P is given height V on a terminal of H lines;
// nothing when the change is refused.  MAX_HEIGHT is P's `max_height`.
std::optional<std::vector<tui_placement>> tui_height_change(tui_layout_type layout, int h,
                                                            tui_win_type p, int v,
                                                            const tui_layout_heights &now,
                                                            int max_height);

// The rotations of the control-X keys and the "layout" command's words.
tui_layout_type tui_change_windows_rotation(tui_layout_type layout);
tui_layout_type tui_one_window_rule(tui_layout_type layout);
tui_layout_type tui_register_layout_rule(tui_layout_type layout);
tui_layout_type tui_next_layout(tui_layout_type layout);
tui_layout_type tui_prev_layout(tui_layout_type layout);
// The layout that shows KIND, from LAYOUT (LAYOUT itself when it does).
tui_layout_type tui_layout_with_window(tui_layout_type layout, tui_win_type kind);
