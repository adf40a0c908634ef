// What the disassemble command asks of the text windows: their disassembly
// window takes the code in place of the printed listing while it is shown.
// Apart from the listing commands, so that the text interface can answer it
// through the api alone.
#pragma once

#include <cstdint>

class zekarch;

// The text windows' disassembly window, for "disassemble" (installed by the
// text interface); while the window is not shown the listing is printed.
class text_window_listing_interface {
 public:
  virtual ~text_window_listing_interface() = default;
  // Whether the window is shown and took the code at ADDRESS.
  virtual bool show_code(zekarch *arch, uint64_t address);
  // Where a function's listing starts: at or after LOW, keeping PC in view
  // while the window is shown.
  virtual uint64_t code_start(zekarch *arch, uint64_t low, uint64_t pc);
};
text_window_listing_interface &text_window_listing_hooks();
