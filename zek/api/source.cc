// What the front ends show of sources and code: see source.h.
#include "zek/api/source.h"

#include "zek/breakpoint/line_location.h"
#include "zek/commands/cli_listing.h"
#include "zek/value/frame_print.h"

void install_disassembly_window(const disassembly_window &window) {
  text_window_listing_hooks &l = text_window_listing();
  l.disassembly_window_shown = window.shown;
  l.text_window_show_code = window.show_code;
  l.text_window_code_start = window.code_start;
}

namespace {
void windows_show_source(symtab *, int, int, int) {}
}  // namespace

void set_frame_source_shown_by_windows(bool windows) {
  deprecated_print_frame_info_listing_hook() = windows ? windows_show_source : nullptr;
}

std::vector<symtab_and_line> location_lines(const char *text) {
  return decode_line_with_current_source(text, DECODE_LINE_FUNFIRSTLINE);
}
