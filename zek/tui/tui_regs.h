// The register window: one register group of the selected frame as a grid
// of cells, values changed since the last check in standout, and the
// "tui reg" command that picks the group.
#pragma once

#include <memory>

class tui_win_info;
class frame_handle;

std::unique_ptr<tui_win_info> tui_make_data_window();
// Shows the window's current group (the general group at first).
void tui_show_registers_current();
void tui_check_register_values(frame_handle frame);
// The grid of cell texts in a window WIDTH columns wide: the column count
// and the cell width.
void tui_register_grid(int width, int longest, int *columns, int *cell_width);
void _initialize_tui_regs();
