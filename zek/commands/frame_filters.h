// What the stack listings (backtrace here, the machine interface's stack
// commands above) ask of the extension languages' frame filters: the flags
// and argument styles of a request, its result, and the hook through which
// the extension dispatch answers.  Until one is installed no filter is
// registered and the callers print the frames themselves.
#pragma once

struct frame_info;
class ui_out;

enum ext_lang_bt_status {
  EXT_LANG_BT_ERROR = -1,
  EXT_LANG_BT_OK = 1,
  // The caller prints the frames itself.
  EXT_LANG_BT_NO_FILTERS = 2,
};

enum frame_filter_flag {
  PRINT_FRAME_LEVEL = 1,
  PRINT_FRAME_LOCATION = 2,
  PRINT_FRAME_ARGS = 4,
  PRINT_FRAME_LOCALS = 8,
  PRINT_MORE_FRAMES = 16,
  PRINT_HIDE_ELIDED = 32,
};

// How argument and local values are shown.
enum ext_lang_frame_args {
  NO_VALUES = 0,
  MI_PRINT_ALL_VALUES = 1,
  MI_PRINT_SIMPLE_VALUES = 2,
  CLI_SCALAR_VALUES = 3,
  CLI_ALL_VALUES = 4,
  CLI_PRESENCE = 5,
};

// The extension dispatch's runner of the filters, installed by the front
// ends' interface; the default: no filter applies.
class frame_filter_runner {
 public:
  virtual ~frame_filter_runner() = default;
  virtual ext_lang_bt_status run(frame_info *frame, int flags, int args_type, ui_out *out,
                                 int frame_low, int frame_high);
};
frame_filter_runner &frame_filter_runner_hooks();
// The frames FRAME_LOW .. FRAME_HIGH from FRAME printed through the
// filters; EXT_LANG_BT_NO_FILTERS when none applies.
ext_lang_bt_status apply_frame_filters(frame_info *frame, int flags, int args_type, ui_out *out,
                                       int frame_low, int frame_high);
