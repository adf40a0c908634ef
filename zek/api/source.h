// What the front ends show of sources and code.
#pragma once

#include <cstdint>
#include <vector>

#include "zek/commands/text_window_listing.h"

struct symtab_and_line;

// The text windows' disassembly window, which "disassemble" fills in place
// of its listing while the window is shown: the text interface installs its
// answers to text_window_listing_interface
// (zek/commands/text_window_listing.h) at load.

// While the text windows are on they show a frame's source line
// themselves, in place of the frame printer.
void set_frame_source_shown_by_windows(bool windows);

// The lines a location names (a line, a function, an address), read from
// the current source position; a function's is its first line past the
// prologue.
std::vector<symtab_and_line> location_lines(const char *text);
