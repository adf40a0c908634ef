// What the stack listings ask of the extension languages' frame filters,
// typed: the parts of each frame a listing prints, how it shows argument
// and local values, and the filters' answer.  The extension dispatch
// installs its answers at load; unset, no filter is registered and the
// listings print the frames themselves.
#pragma once

#include "zek/api/handles.h"

class ui_out;

enum class frame_filter_answer {
  error,
  printed,
  // The caller prints the frames itself.
  no_filters,
};

// How argument and local values are shown.
enum class frame_values { none, mi_all, mi_simple, cli_scalars, cli_all, cli_presence };

struct frame_filter_request {
  bool level = false;
  bool location = false;
  bool args = false;
  bool locals = false;
  // Stops one frame past the range with "(More stack frames follow...)".
  bool more_frames = false;
  bool hide_elided = false;
  frame_values values = frame_values::none;
};

class frame_filter_interface {
 public:
  virtual ~frame_filter_interface() = default;
  // The frames FRAME_LOW .. FRAME_HIGH from FRAME printed through the
  // filters.
  virtual frame_filter_answer run(frame_handle frame, const frame_filter_request &request,
                                  ui_out *out, int frame_low, int frame_high);
};

// The installed answers, or the defaults.
frame_filter_interface &frame_filter_hooks();
// IMPL lives as long as the process; the stack listings ask it from then on.
void install_frame_filter_api(frame_filter_interface *impl);
