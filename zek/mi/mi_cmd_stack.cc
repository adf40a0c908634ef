// The stack commands: frames of the selected thread, their depth, their
// arguments and locals with or without values, frame selection and the
// selected frame's description.
#include <cstdlib>
#include <cstring>
#include <string>

#include "zek/api/frames.h"
#include "zek/api/handles.h"
#include "zek/api/value_ref.h"
#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_parse.h"
#include "zek/support/session_flags.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/support/warnings.h"
#include "zeksupport/common_types.h"
#include "zeksupport/errors.h"

namespace {

enum what_to_list { list_locals = 0, list_arguments = 1, list_all = 2 };

bool &frame_filters_enabled() {
  static bool on = false;
  return on;
}

}  // namespace

// The reset goes in with the installers, which the unit tests run too.
void _install_mi_cmd_stack() {
  register_session_reset([] { frame_filters_enabled() = false; });
}

namespace {

// The frame LEVEL levels out from the innermost (none past the end).
frame_handle frame_at_level(int level) {
  frame_handle frame = frame_handle::innermost();
  for (int i = 0; i < level && frame; ++i) frame = frame.caller();
  return frame;
}

void list_args_or_locals(what_to_list what, print_values values, frame_handle frame,
                         bool skip_unavailable) {
  const char *name = what == list_arguments ? "args" : what == list_all ? "variables" : "locals";
  ui_out *out = current_uiout;
  ui_out_emit_list list(out, name);
  frame_symbol_lists which = what == list_arguments ? frame_symbol_lists::arguments
                             : what == list_all     ? frame_symbol_lists::all
                                                    : frame_symbol_lists::locals;
  bool tuple = values != PRINT_NO_VALUES || what == list_all;
  for (const listed_variable &v :
       frame.variables(which, mi_values_shown(values), skip_unavailable)) {
    if (tuple) out->open_level(ui_out_type_tuple, nullptr);
    out->string_field("name", v.name.c_str());
    if (what == list_all && v.argument) out->signed_field("arg", 1);
    if (values == PRINT_SIMPLE_VALUES) out->string_field("type", v.type.c_str());
    if (v.has_value) out->string_field("value", v.value.c_str());
    if (tuple) out->close_level(ui_out_type_tuple);
  }
}

enum { NO_FRAME_FILTERS, SKIP_UNAVAILABLE };

void list_locals_or_variables(const char *prefix, what_to_list what, char **argv, int argc) {
  static const mi_option opts[] = {{"-no-frame-filters", NO_FRAME_FILTERS, 0},
                                   {"-skip-unavailable", SKIP_UNAVAILABLE, 0},
                                   {nullptr, 0, 0}};
  bool skip = false;
  bool no_filters = false;
  int oind = 0;
  if (argc > 1) {
    char *oarg = nullptr;
    for (;;) {
      int opt = mi_getopt_strict(prefix, argc - 1, argv, opts, &oind, &oarg);
      if (opt < 0) break;
      if (opt == SKIP_UNAVAILABLE) skip = true;
      if (opt == NO_FRAME_FILTERS) no_filters = true;
    }
  }
  if (argc == 0 || argc - oind != 1)
    raise_error("%s: Usage: [--no-frame-filters] [--skip-unavailable] PRINT_VALUES", prefix);
  print_values values = mi_read_print_values(argv[oind]);
  frame_handle frame = frame_handle::selected_or_raise();
  if (!no_filters && frame_filters_enabled()) {
    filtered_frame_parts parts;
    parts.level = parts.locals = true;
    parts.arguments = what == list_all;
    if (frame.print_filtered(parts, mi_values_shown(values), current_uiout, 0, 0)) return;
  }
  list_args_or_locals(what, values, frame, skip);
}

}  // namespace

void mi_enable_frame_filters_handler(const char *, char **, int argc) {
  if (argc != 0) raise_error("-enable-frame-filters: no arguments allowed");
  frame_filters_enabled() = true;
}

void mi_stack_list_frames_handler(const char *, char **argv, int argc) {
  static const mi_option opts[] = {{"-no-frame-filters", NO_FRAME_FILTERS, 0}, {nullptr, 0, 0}};
  int oind = 0;
  char *oarg = nullptr;
  bool no_filters = false;
  for (;;) {
    int opt = mi_getopt_strict("-stack-list-frames", argc, argv, opts, &oind, &oarg);
    if (opt < 0) break;
    if (opt == NO_FRAME_FILTERS) no_filters = true;
  }
  int left = argc - oind;
  if (left != 0 && left != 2)
    raise_error("-stack-list-frames: Usage: [--no-frame-filters] [FRAME_LOW FRAME_HIGH]");
  int low = -1, high = -1;
  if (left == 2) {
    low = static_cast<int>(std::strtol(argv[oind], nullptr, 10));
    high = static_cast<int>(std::strtol(argv[oind + 1], nullptr, 10));
  }
  frame_handle frame = frame_at_level(low > 0 ? low : 0);
  if (!frame) raise_error("-stack-list-frames: Not enough frames in stack.");
  ui_out_emit_list list(current_uiout, "stack");
  filtered_frame_parts parts;
  parts.level = parts.location = true;
  if (!no_filters && frame_filters_enabled() &&
      frame_handle::innermost().print_filtered(parts, frame_values_shown::none, current_uiout,
                                               low == -1 ? 0 : low, high))
    return;
  for (int level = low > 0 ? low : 0; frame && (high == -1 || level <= high);
       ++level, frame = frame.caller()) {
    check_quit();
    frame.print_listing_line(false);
  }
}

void mi_stack_info_depth_handler(const char *, char **argv, int argc) {
  if (argc > 1) raise_error("-stack-info-depth: Usage: [MAX_DEPTH]");
  int max = argc == 1 ? static_cast<int>(std::strtol(argv[0], nullptr, 10)) : -1;
  int depth = 0;
  if (max == -1 || max > 0) {
    for (frame_handle frame = frame_handle::innermost(); frame && (max == -1 || depth < max);
         frame = frame.caller()) {
      check_quit();
      ++depth;
    }
  }
  current_uiout->signed_field("depth", depth);
}

void mi_stack_list_locals_handler(const char *, char **argv, int argc) {
  list_locals_or_variables("-stack-list-locals", list_locals, argv, argc);
}

void mi_stack_list_variables_handler(const char *, char **argv, int argc) {
  list_locals_or_variables("-stack-list-variables", list_all, argv, argc);
}

void mi_stack_list_arguments_handler(const char *, char **argv, int argc) {
  static const mi_option opts[] = {{"-no-frame-filters", NO_FRAME_FILTERS, 0},
                                   {"-skip-unavailable", SKIP_UNAVAILABLE, 0},
                                   {nullptr, 0, 0}};
  bool skip = false;
  bool no_filters = false;
  int oind = 0;
  char *oarg = nullptr;
  for (;;) {
    int opt = mi_getopt_lenient("-stack-list-args", argc, argv, opts, &oind, &oarg);
    if (opt < 0) break;
    if (opt == SKIP_UNAVAILABLE) skip = true;
    if (opt == NO_FRAME_FILTERS) no_filters = true;
  }
  int left = argc - oind;
  if (left != 1 && left != 3)
    raise_error(
        "-stack-list-arguments: Usage: [--no-frame-filters] [--skip-unavailable] PRINT_VALUES "
        "[FRAME_LOW FRAME_HIGH]");
  print_values values = mi_read_print_values(argv[oind]);
  int low = -1, high = -1;
  if (left == 3) {
    low = static_cast<int>(std::strtol(argv[oind + 1], nullptr, 10));
    high = static_cast<int>(std::strtol(argv[oind + 2], nullptr, 10));
  }
  int level = low > 0 ? low : 0;
  frame_handle frame = frame_at_level(level);
  if (!frame) raise_error("-stack-list-arguments: Not enough frames in stack.");
  ui_out *out = current_uiout;
  ui_out_emit_list list(out, "stack-args");
  filtered_frame_parts parts;
  parts.level = parts.arguments = true;
  if (!no_filters && frame_filters_enabled() &&
      frame_handle::innermost().print_filtered(parts, mi_values_shown(values), out,
                                               low == -1 ? 0 : low, high))
    return;
  for (; frame && (high == -1 || level <= high); ++level, frame = frame.caller()) {
    check_quit();
    ui_out_emit_tuple tuple(out, "frame");
    out->signed_field("level", level);
    list_args_or_locals(list_arguments, values, frame, skip);
  }
}

void mi_stack_select_frame_handler(const char *, char **argv, int argc) {
  if (argc != 1) raise_error("-stack-select-frame: Usage: FRAME_SPEC");
  LONGEST level = value_ref::evaluate(argv[0]).as_integer();
  int left = static_cast<int>(level);
  frame_handle frame = frame_handle::innermost().levels_away(&left);
  if (!frame || left != 0) {
    CORE_ADDR stack = static_cast<CORE_ADDR>(level);
    frame = frame_handle();
    for (frame_handle f = frame_handle::innermost(); f; f = f.caller()) {
      if (f.stack_address() != stack) continue;
      frame = f;
      for (frame_handle next = f.caller(); next && next.stack_address() == stack;
           next = next.caller())
        frame = next;
      break;
    }
    if (!frame) frame = frame_handle::made_up(stack, 0);
  }
  frame.select_and_report();
}

void mi_stack_info_frame_handler(const char *, char **, int argc) {
  if (argc > 0) raise_error("-stack-info-frame: No arguments allowed");
  frame_handle::selected_or_raise().print_listing_line(true);
}
