// What the front ends show of sources and code: see source.h.
#include "zek/api/source.h"

#include "zek/breakpoint/line_location.h"
#include "zek/commands/cli_listing.h"
#include "zek/support/installed_interface.h"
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
class windows_source final : public frame_source_interface {
 public:
  bool shown_elsewhere() override { return windows_on; }
  bool windows_on = false;
};

windows_source &frame_source() {
  static windows_source answers;
  return answers;
}

const bool frame_source_installed = [] {
  install_hooks<frame_source_interface>(frame_source());
  return true;
}();
}  // namespace

void set_frame_source_shown_by_windows(bool windows) { frame_source().windows_on = windows; }

std::vector<symtab_and_line> location_lines(const char *text) {
  return decode_line_with_current_source(text, DECODE_LINE_FUNFIRSTLINE);
}
