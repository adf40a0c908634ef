// What the front ends show of sources and code.
#pragma once

#include <cstdint>
#include <vector>

struct symtab_and_line;
struct zekarch;

// The text windows' disassembly window, which "disassemble" fills in place
// of its listing while the window is shown.
struct disassembly_window {
  bool (*shown)() = nullptr;
  void (*show_code)(zekarch *arch, uint64_t address) = nullptr;
  // A start at or after LOW that keeps PC in view.
  uint64_t (*code_start)(zekarch *arch, uint64_t low, uint64_t pc) = nullptr;
};
void install_disassembly_window(const disassembly_window &window);
// While the text windows are on they show a frame's source line
// themselves, in place of the frame printer.
void set_frame_source_shown_by_windows(bool windows);

// The lines a location names (a line, a function, an address), read from
// the current source position; a function's is its first line past the
// prologue.
std::vector<symtab_and_line> location_lines(const char *text);
