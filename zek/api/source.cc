// What the front ends show of sources and code: see source.h.
#include "zek/api/source.h"

#include "zek/breakpoint/line_location.h"
#include "zek/commands/cli_listing.h"
#include "zek/value/frame_print.h"

namespace {

// The front end's window, asked only while it says it is shown.
class window_listing final : public text_window_listing_interface {
 public:
  disassembly_window window;
  bool show_code(zekarch *arch, uint64_t address) override {
    if (!shown() || window.show_code == nullptr) return false;
    window.show_code(arch, address);
    return true;
  }
  uint64_t code_start(zekarch *arch, uint64_t low, uint64_t pc) override {
    if (!shown() || window.code_start == nullptr) return low;
    return window.code_start(arch, low, pc);
  }

 private:
  bool shown() const { return window.shown != nullptr && window.shown(); }
};

}  // namespace

void install_disassembly_window(const disassembly_window &window) {
  static window_listing listing;
  listing.window = window;
  install_hooks<text_window_listing_interface>(listing);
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
