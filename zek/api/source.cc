// What the front ends show of sources and code: see source.h.
#include "zek/api/source.h"

#include "zek/breakpoint/line_location.h"
#include "zek/support/installed_interface.h"
#include "zek/value/frame_print.h"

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

}  // namespace

void _install_source() { install_hooks<frame_source_interface>(frame_source()); }

void set_frame_source_shown_by_windows(bool windows) { frame_source().windows_on = windows; }

std::vector<symtab_and_line> location_lines(const char *text) {
  return decode_line_with_current_source(text, DECODE_LINE_FUNFIRSTLINE);
}
