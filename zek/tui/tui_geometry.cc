// The height arithmetic of the layouts, of resizing and of "winheight".
#include "zek/tui/tui_geometry.h"

namespace {

// The other defined layouts stack two windows above the status line, so callers must rule out
// UNDEFINED_LAYOUT before they take false to mean three windows.
bool two_window(tui_layout_type layout) { return layout == SRC_LAYOUT || layout == ASM_LAYOUT; }

// First and second window of a three-window layout.
tui_win_type first_window(tui_layout_type layout) {
  return layout == SPLIT_LAYOUT ? SRC_WIN : DATA_WIN;
}
tui_win_type second_window(tui_layout_type layout) {
  return layout == SPLIT_LAYOUT ? DISASSEM_WIN : tui_layout_code_window(layout);
}

// With code 15 and cmd 8, the code window has rows 0 to 14, the status line row 15 and the command
// window rows 16 to 23.
std::vector<tui_placement> two_window_rows(tui_layout_type layout, int code, int cmd) {
  return {
      {tui_layout_code_window(layout), code, 0}, {LOCATOR_WIN, 1, code}, {CMD_WIN, cmd, code + 1}};
}

// The second window shares the first's bottom border line.
std::vector<tui_placement> three_window_rows(tui_layout_type layout, int first, int second,
                                             int cmd) {
  // The shared border row counts once: heights 8 and 8 put the second window at row 7 and the
  // status line at row 15. Hence first + second + cmd equals the terminal height.
  int status = first - 1 + second;
  return {{first_window(layout), first, 0},
          {second_window(layout), second, first - 1},
          {LOCATOR_WIN, 1, status},
          {CMD_WIN, cmd, status + 1}};
}

// Heights 1 and 2 are kept; 0 or less becomes 3.
int at_least_one_or_three(int n) { return n < 1 ? 3 : n; }

}  // namespace

tui_win_type tui_layout_code_window(tui_layout_type layout) {
  return layout == SRC_LAYOUT || layout == SRC_REGS_LAYOUT || layout == SPLIT_LAYOUT ? SRC_WIN
                                                                                     : DISASSEM_WIN;
}

std::vector<tui_placement> tui_layout_geometry(tui_layout_type layout, int h, int cmd_height) {
  switch (layout) {
    case SRC_LAYOUT:
    case ASM_LAYOUT: {
      // A negative height asks for the default third: h 24 gives the command window 8 rows, and of
      // the other 16 the code window takes 15 and the status line one.
      int c = cmd_height >= 0 ? cmd_height : h / 3;
      int s = h - c;
      return {{LOCATOR_WIN, 1, s - 1}, {tui_layout_code_window(layout), s - 1, 0}, {CMD_WIN, c, s}};
    }
    case SPLIT_LAYOUT: {
      int c = cmd_height >= 0 ? cmd_height : h / 3;
      int s = (h - c) / 2;
      // The disassembly window gets the odd row. With h 24 and c 8, both have 8 rows; the second
      // starts at row 7, on the first's bottom border, and ends just above the status line.
      int a = h - c - s;
      return {{SRC_WIN, s, 0},
              {DISASSEM_WIN, a, s - 1},
              {LOCATOR_WIN, 1, h - c - 1},
              {CMD_WIN, c, h - c}};
    }
    case SRC_REGS_LAYOUT:
    case ASM_REGS_LAYOUT: {
      // The register layouts have no default command height: without one the result is empty.
      if (cmd_height < 0) return {};
      int t = h - cmd_height;
      return {{DATA_WIN, t / 2, 0},
              {tui_layout_code_window(layout), t - t / 2, t / 2 - 1},
              {LOCATOR_WIN, 1, t - 1},
              {CMD_WIN, cmd_height, t}};
    }
    case UNDEFINED_LAYOUT:
      break;
  }
  return {};
}

std::vector<tui_placement> tui_resize_geometry(tui_layout_type layout, int r, int old_h,
                                               const tui_layout_heights &now) {
  int dh = r - old_h;
  std::vector<tui_placement> rows;
  if (two_window(layout)) {
    int n = now.first;
    if (dh != 0) {
      // The code window takes half the change and the command window the rest: going from 24 to 40
      // rows, a code height of 15 becomes 23 and the command window gets 40 - 23 - 1 = 16.
      n += dh / 2;
      if (n >= r - 4)
        n = r - 4;
      else if (n < 1)
        n = 3;
    }
    rows = two_window_rows(layout, n, r - n - 1);
  } else if (layout != UNDEFINED_LAYOUT) {
    // Each of the three windows takes about a third of the change. From 24 to 30 rows, heights 8,
    // 8 and 8 become 10, 10 and 10; the command window is computed from what is left, so it
    // absorbs the rounding.
    int s = dh / 3;
    int first = now.first, second = now.second;
    if (dh != 0) {
      first = now.first + now.second + 2 * s < r - 4 ? at_least_one_or_three(now.first + s)
                                                     : (r - 4) / 2;
      second = 2 * s + first + now.second < r - 4 ? at_least_one_or_three(now.second + s)
                                                  : (r - 4) / 2 + (r % 2 != 0 ? 1 : 0);
    }
    rows = three_window_rows(layout, first, second, r - (first - 1 + second) - 1);
  }
  // Heights that would not fit start the layout afresh on the new size.
  for (const tui_placement &p : rows)
    if (p.height < 1 || p.y < 0 || p.y + p.height > r) {
      // The command height is passed outright because a negative one would give the register
      // layouts no rows.
      return tui_layout_geometry(layout, r, r / 3);
    }
  return rows;
}

// Works on copies of the heights, so a refused change returns nullopt and leaves the caller's
// values as they were.
std::optional<std::vector<tui_placement>> tui_height_change(tui_layout_type layout, int h,
                                                            tui_win_type p, int v,
                                                            const tui_layout_heights &now,
                                                            int max_height) {
  if (v >= h) return std::nullopt;
  if (two_window(layout)) {
    int code = now.first, cmd = now.cmd;
    // References let one piece of code serve both windows; whatever mine gives up, other receives.
    // Raising code from 15 to 18 makes d -3 and takes cmd from 8 to 5.
    int &mine = p == CMD_WIN ? cmd : code;
    int &other = p == CMD_WIN ? code : cmd;
    if (v > max_height || v < 3 || mine + other > h) return std::nullopt;
    int d = mine - v;
    if (d != 0) {
      mine = v;
      other += d;
    }
    return two_window_rows(layout, code, cmd);
  }
  if (layout == UNDEFINED_LAYOUT) return std::nullopt;
  int h1 = now.first, h2 = now.second, cmd = now.cmd;
  bool is_first = p == first_window(layout);
  bool is_second = !is_first && p == second_window(layout);
  if (p != CMD_WIN && !is_first && !is_second) return std::nullopt;
  int current = p == CMD_WIN ? cmd : is_first ? h1 : h2;
  int d = current - v;
  if (v < 3) return std::nullopt;
  if (p == CMD_WIN) {
    // Both upper windows must be able to keep 3 rows; this also guarantees that the two loops
    // below end.
    if (h1 + h2 + d < 6) return std::nullopt;
  } else if (cmd + d < 1 && (is_first ? h2 : h1) + d < 3) {
    return std::nullopt;
  }
  if (d == 0) return three_window_rows(layout, h1, h2, cmd);
  if (p == CMD_WIN) {
    int f1 = d / 2, f2 = d / 2;
    if (d % 2 != 0) {
      // An odd difference gives its last row to one window. Shrinking cmd from 8 to 5 with h1 and
      // h2 both 8 makes d 3, f1 1 and f2 2, so the heights become 9, 10 and 5.
      int step = d > 0 ? 1 : -1;
      (h1 > h2 ? f1 : f2) += step;
    }
    // Moves rows between the shares without changing their sum. With h1 3, h2 9 and d -4, both
    // shares start at -2, then f1 becomes 0 and f2 -4.
    while (h1 + f1 < 3) {
      ++f1;
      --f2;
    }
    while (h2 + f2 < 3) {
      ++f2;
      --f1;
    }
    h1 += f1;
    h2 += f2;
    cmd = v;
  } else {
    // The command window pays first, down to one row, then the other upper window covers the
    // shortfall. With heights 5, 12 and 4, raising the first to 10 makes cmd + d -1, so the second
    // gives 2 rows: 10, 10 and 1.
    if (cmd + d < 1) {
      (is_first ? h2 : h1) -= 1 - (cmd + d);
      cmd = 1;
    } else {
      cmd += d;
    }
    (is_first ? h1 : h2) = v;
  }
  return three_window_rows(layout, h1, h2, cmd);
}

// After the first step the rotation cycles through the split, assembly-register and
// source-register layouts; the one-window layouts are entry points it doesn't come back to.
tui_layout_type tui_change_windows_rotation(tui_layout_type layout) {
  switch (layout) {
    case SRC_LAYOUT:
    case ASM_LAYOUT:
    case SRC_REGS_LAYOUT:
      return SPLIT_LAYOUT;
    case SPLIT_LAYOUT:
      return ASM_REGS_LAYOUT;
    case ASM_REGS_LAYOUT:
      return SRC_REGS_LAYOUT;
    case UNDEFINED_LAYOUT:
      break;
  }
  return SRC_LAYOUT;
}

tui_layout_type tui_one_window_rule(tui_layout_type layout) {
  return layout == ASM_LAYOUT || layout == ASM_REGS_LAYOUT ? ASM_LAYOUT : SRC_LAYOUT;
}

tui_layout_type tui_register_layout_rule(tui_layout_type layout) {
  return layout == SRC_LAYOUT || layout == SRC_REGS_LAYOUT ? SRC_REGS_LAYOUT : ASM_REGS_LAYOUT;
}

tui_layout_type tui_next_layout(tui_layout_type layout) {
  if (layout == ASM_REGS_LAYOUT || layout == UNDEFINED_LAYOUT) return SRC_LAYOUT;
  // Stepping by value relies on the enumerators being consecutive, with SRC_LAYOUT first and
  // ASM_REGS_LAYOUT last.
  return static_cast<tui_layout_type>(layout + 1);
}

tui_layout_type tui_prev_layout(tui_layout_type layout) {
  if (layout == SRC_LAYOUT) return ASM_REGS_LAYOUT;
  return static_cast<tui_layout_type>(layout - 1);
}

// A layout that already shows the window is kept. Otherwise the registers stay if they were on
// show: asking for the source window in ASM_REGS_LAYOUT gives SRC_REGS_LAYOUT. Other window kinds
// change nothing.
tui_layout_type tui_layout_with_window(tui_layout_type layout, tui_win_type kind) {
  switch (kind) {
    case SRC_WIN:
      if (layout == SRC_LAYOUT || layout == SPLIT_LAYOUT || layout == SRC_REGS_LAYOUT)
        return layout;
      return layout == ASM_REGS_LAYOUT ? SRC_REGS_LAYOUT : SRC_LAYOUT;
    case DISASSEM_WIN:
      if (layout == ASM_LAYOUT || layout == SPLIT_LAYOUT || layout == ASM_REGS_LAYOUT)
        return layout;
      return layout == SRC_REGS_LAYOUT ? ASM_REGS_LAYOUT : ASM_LAYOUT;
    case DATA_WIN:
      if (layout == SRC_REGS_LAYOUT || layout == ASM_REGS_LAYOUT) return layout;
      return layout == ASM_LAYOUT ? ASM_REGS_LAYOUT : SRC_REGS_LAYOUT;
    default:
      break;
  }
  return layout;
}
