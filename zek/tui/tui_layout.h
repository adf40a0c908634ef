// Layouts: which windows are on the terminal and where, switching layouts
// while keeping the code position and focus, and the "layout" command.
#pragma once

#include <vector>

#include "zek/tui/tui_geometry.h"

class tui_win_info;

// Creates the windows PLACEMENTS name when missing and places them at the
// terminal's width.
void tui_apply_placements(const std::vector<tui_placement> &placements);
void tui_show_layout(tui_layout_type layout);
void tui_set_layout(tui_layout_type layout);
void tui_add_window_to_layout(tui_win_type kind);
// The heights of the current layout's windows, as the resize rules see them.
tui_layout_heights tui_current_heights();
// The layout a "layout" argument names, from CURRENT; raises the
// command's errors.
tui_layout_type tui_parse_layout_argument(const char *arg, tui_layout_type current);
void _initialize_tui_layout();
