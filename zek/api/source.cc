// What the front ends show of sources and code: see source.h.
#include "zek/api/source.h"

#include <utility>

#include "zek/api/handles.h"
#include "zek/arch/arch_handles.h"
#include "zek/breakpoint/line_location.h"
#include "zek/support/installed_interface.h"
#include "zek/value/frame_print.h"

namespace {
class windows_source final : public frame_source_interface {
 public:
  bool shown_elsewhere() override {
    if (windows_on) line_handed = true;
    return windows_on;
  }
  bool windows_on = false;
  // A frame's line went to the windows since they last looked.
  bool line_handed = false;
};

// The window's answers, handed the architecture as the front ends hold it.
class window_listing final : public text_window_listing_interface {
 public:
  explicit window_listing(disassembly_window_answers &answers) : answers_(answers) {}
  bool show_code(zekarch *arch, uint64_t address) override {
    return answers_.show_code(handle_of(arch), address);
  }
  uint64_t code_start(zekarch *arch, uint64_t low, uint64_t pc) override {
    return answers_.code_start(handle_of(arch), low, pc);
  }

 private:
  disassembly_window_answers &answers_;
};

windows_source &frame_source() {
  static windows_source answers;
  return answers;
}

}  // namespace

void _install_source() { install_hooks<frame_source_interface>(frame_source()); }

void install_disassembly_window(disassembly_window_answers &answers) {
  static window_listing listing(answers);
  install_hooks<text_window_listing_interface>(listing);
}

void set_frame_source_shown_by_windows(bool windows) {
  frame_source().windows_on = windows;
  frame_source().line_handed = false;
}

bool take_frame_line_for_windows() { return std::exchange(frame_source().line_handed, false); }

std::vector<symtab_and_line> location_lines(const char *text) {
  return decode_line_with_current_source(text, DECODE_LINE_FUNFIRSTLINE);
}
