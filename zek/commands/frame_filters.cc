// The frame-filter hook of the stack listings: no filter applies until the
// front ends' interface installs the extension dispatch's runner.
#include "zek/commands/frame_filters.h"

#include "zek/support/installed_interface.h"

ext_lang_bt_status frame_filter_runner::run(frame_info *, int, int, ui_out *, int, int) {
  return EXT_LANG_BT_NO_FILTERS;
}

frame_filter_runner &frame_filter_runner_hooks() {
  return *installed_interface<frame_filter_runner>();
}

ext_lang_bt_status apply_frame_filters(frame_info *frame, int flags, int args_type, ui_out *out,
                                       int frame_low, int frame_high) {
  return frame_filter_runner_hooks().run(frame, flags, args_type, out, frame_low, frame_high);
}
