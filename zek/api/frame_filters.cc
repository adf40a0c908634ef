// The extension languages' frame filters for the stack listings: see
// frame_filters.h.
#include "zek/api/frame_filters.h"

#include "zek/commands/frame_filters.h"
#include "zek/support/installed_interface.h"
#include "zek/arch/arch_handles.h"

namespace {

frame_values values_of(int args_type) {
  switch (args_type) {
    case MI_PRINT_ALL_VALUES:
      return frame_values::mi_all;
    case MI_PRINT_SIMPLE_VALUES:
      return frame_values::mi_simple;
    case CLI_SCALAR_VALUES:
      return frame_values::cli_scalars;
    case CLI_ALL_VALUES:
      return frame_values::cli_all;
    case CLI_PRESENCE:
      return frame_values::cli_presence;
    default:
      return frame_values::none;
  }
}

ext_lang_bt_status status_of(frame_filter_answer answer) {
  switch (answer) {
    case frame_filter_answer::error:
      return EXT_LANG_BT_ERROR;
    case frame_filter_answer::printed:
      return EXT_LANG_BT_OK;
    case frame_filter_answer::no_filters:
      return EXT_LANG_BT_NO_FILTERS;
  }
  return EXT_LANG_BT_NO_FILTERS;
}

ext_lang_bt_status run_installed(frame_info *frame, int flags, int args_type, ui_out *out,
                                 int frame_low, int frame_high) {
  frame_filter_request request;
  request.level = (flags & PRINT_FRAME_LEVEL) != 0;
  request.location = (flags & PRINT_FRAME_LOCATION) != 0;
  request.args = (flags & PRINT_FRAME_ARGS) != 0;
  request.locals = (flags & PRINT_FRAME_LOCALS) != 0;
  request.more_frames = (flags & PRINT_MORE_FRAMES) != 0;
  request.hide_elided = (flags & PRINT_HIDE_ELIDED) != 0;
  request.values = values_of(args_type);
  return status_of(frame_filter_hooks().run(handle_of(frame), request, out, frame_low, frame_high));
}

}  // namespace

frame_filter_answer frame_filter_interface::run(frame_handle, const frame_filter_request &,
                                                ui_out *, int, int) {
  return frame_filter_answer::no_filters;
}

frame_filter_interface &frame_filter_hooks() {
  return *installed_interface<frame_filter_interface>();
}

void install_frame_filter_api(frame_filter_interface *impl) {
  install_hooks<frame_filter_interface>(*impl);
  static class : public frame_filter_runner {
    ext_lang_bt_status run(frame_info *frame, int flags, int args_type, ui_out *out, int frame_low,
                           int frame_high) override {
      return run_installed(frame, flags, args_type, out, frame_low, frame_high);
    }
  } runner;
  install_hooks<frame_filter_runner>(runner);
}
