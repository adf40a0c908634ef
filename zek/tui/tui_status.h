// The status line between the code windows and the command window: the
// target, the process, the key mode, the function, line and pc, narrowed
// field by field on small terminals; and the position it keeps, which the
// code windows compare against to mark the execution point.
#pragma once

#include <cstdint>
#include <string>

#include "zek/api/handles.h"

// The fields of the line before they are fitted to a width.
struct tui_status_fields {
  std::string target;
  std::string process;
  bool single_key = false;
  std::string function;
  int line = 0;
  std::string pc;  // "??" when none
};

// The text of exactly WIDTH columns.
std::string tui_status_line_text(const tui_status_fields &f, int width);
// The pc as an address of arch (masked to its width), "??" without one.
std::string tui_status_pc_text(arch_handle arch, uint64_t pc);

// The stored position.
struct tui_status_position {
  std::string fullname;
  std::string function;
  int line = 0;
  uint64_t pc = 0;
  arch_handle arch;
};
tui_status_position &tui_status();

bool tui_set_status_position(arch_handle arch, const char *fullname, const char *function, int line,
                             uint64_t pc);
void tui_set_status_file(const char *fullname);
void tui_redraw_status_line();
// Shows FRAME (null: none) in the status line and the code windows; true
// when the position changed.
bool tui_show_frame(frame_handle frame);
void _initialize_tui_status();
