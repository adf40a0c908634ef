// What the front ends show of sources and code.
#pragma once

#include <cstdint>
#include <vector>

#include "zek/commands/text_window_listing.h"

struct symtab_and_line;

class arch_handle;

// The text windows' disassembly window, which "disassemble" fills in place
// of its listing while the window is shown: the text interface installs its
// answers at load, and they answer text_window_listing_interface
// (zek/commands/text_window_listing.h) with the architecture as a handle.
class disassembly_window_answers {
 public:
  virtual ~disassembly_window_answers() = default;
  // Whether the window is shown and took the code at ADDRESS.
  virtual bool show_code(arch_handle arch, uint64_t address) = 0;
  // Where a function's listing starts: at or after LOW, keeping PC in view.
  virtual uint64_t code_start(arch_handle arch, uint64_t low, uint64_t pc) = 0;
};
// ANSWERS (kept, not owned) become the listing commands' window.
void install_disassembly_window(disassembly_window_answers &answers);

// While the text windows are on they show a frame's source line
// themselves, in place of the frame printer.
void set_frame_source_shown_by_windows(bool windows);
// Whether the frame printer has handed the windows a frame's line to show
// since the last call ("frame", "update", a stop): then they go back to
// the frame even when its position is the one they already had.
bool take_frame_line_for_windows();

// The lines a location names (a line, a function, an address), read from
// the current source position; a function's is its first line past the
// prologue.
std::vector<symtab_and_line> location_lines(const char *text);
