// The frame-filter hook of the stack listings: empty until the extension
// dispatch installs its runner.
#include "zek/commands/frame_filters.h"

namespace {
frame_filter_runner &runner() {
  static frame_filter_runner installed = nullptr;
  return installed;
}
}  // namespace

void set_frame_filter_runner(frame_filter_runner r) { runner() = r; }

ext_lang_bt_status apply_frame_filters(frame_info *frame, int flags, int args_type, ui_out *out,
                                       int frame_low, int frame_high) {
  if (!runner()) return EXT_LANG_BT_NO_FILTERS;
  return runner()(frame, flags, args_type, out, frame_low, frame_high);
}
