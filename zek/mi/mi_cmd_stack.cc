// The stack commands: frames of the selected thread, their depth, their
// arguments and locals with or without values, frame selection and the
// selected frame's description.
#include <cstdlib>
#include <cstring>
#include <string>

#include "zek/api/frames.h"
#include "zek/api/value_display.h"
#include "zek/arch/frame.h"
#include "zek/value/frame_print.h"
#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_parse.h"
#include "zek/support/session_flags.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/support/warnings.h"
#include "zek/value/eval.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/mi/mi-cmd-stack";

namespace {

frame_values_shown shown(print_values values) {
  switch (values) {
    case PRINT_ALL_VALUES:
      return frame_values_shown::all;
    case PRINT_SIMPLE_VALUES:
      return frame_values_shown::simple;
    case PRINT_NO_VALUES:
      break;
  }
  return frame_values_shown::none;
}

enum what_to_list { list_locals = 0, list_arguments = 1, list_all = 2 };

bool &frame_filters_enabled() {
  static bool on = false;
  return on;
}

const bool stack_reset_registered = [] {
  register_session_reset([] { frame_filters_enabled() = false; });
  return true;
}();

void print_frame_line(frame_info *frame) {
  print_frame_and_source(user_frame_print_options, frame, true, LOC_AND_ADDRESS, false, false);
}

// The frame FRAME_LOW levels out from the innermost (stopping at the end).
frame_info *frame_at_level(int level) {
  frame_info *frame = get_current_frame();
  for (int i = 0; i < level && frame != nullptr; ++i) frame = get_prev_frame(frame);
  return frame;
}

void list_arg_or_local(const frame_arg &arg, what_to_list what, print_values values,
                       bool skip_unavailable) {
  zek_assert_as(!arg.val || !arg.has_error, "!arg->val || !arg->error");
  if (skip_unavailable && arg.val != nullptr && listing_skips_unavailable(arg.val)) return;
  ui_out *out = current_uiout;
  bool tuple = values != PRINT_NO_VALUES || what == list_all;
  if (tuple) out->open_level(ui_out_type_tuple, nullptr);
  std::string name = symbol_print_name(arg.sym);
  if (arg.entry_kind == print_entry_values_only) name += "@entry";
  out->string_field("name", name.c_str());
  if (what == list_all && arg.sym->is_argument) out->signed_field("arg", 1);
  if (values == PRINT_SIMPLE_VALUES) {
    out->string_field("type", type_text(symbol_type(arg.sym)).c_str());
  }
  if (arg.has_error) {
    out->string_field("value",
                      printf_to_string("<error reading variable: %s>", arg.error.c_str()).c_str());
  } else if (arg.val != nullptr) {
    std::string text;
    try {
      text = listed_value_text(arg.val, arg.sym);
    } catch (const zek_exception &ex) {
      text = printf_to_string("<error reading variable: %s>", ex.what());
    }
    out->string_field("value", text.c_str());
  }
  if (tuple) out->close_level(ui_out_type_tuple);
}

void list_args_or_locals(what_to_list what, print_values values, frame_info *frame,
                         bool skip_unavailable) {
  const char *name = what == list_arguments ? "args" : what == list_all ? "variables" : "locals";
  ui_out_emit_list list(current_uiout, name);
  frame_symbol_lists which = what == list_arguments ? frame_symbol_lists::arguments
                             : what == list_all     ? frame_symbol_lists::all
                                                    : frame_symbol_lists::locals;
  for (const frame_symbol &fs : frame_symbols(frame, which)) {
    if (fs.argument) zek_assert_as(fs.read_from != nullptr, "sym2 != NULL");
    frame_arg arg, entry;
    arg.sym = entry.sym = fs.read_from;
    bool fill = values == PRINT_ALL_VALUES;
    if (values == PRINT_SIMPLE_VALUES) fill = simple_listing_shows(fs.declared_type);
    if (fill) {
      if (fs.argument)
        read_frame_arg(user_frame_print_options, fs.read_from, frame, &arg, &entry);
      else
        read_frame_local_value(fs.read_from, frame, &arg);
    }
    if (arg.entry_kind != print_entry_values_only)
      list_arg_or_local(arg, what, values, skip_unavailable);
    if (entry.entry_kind != print_entry_values_no)
      list_arg_or_local(entry, what, values, skip_unavailable);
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
  frame_info *frame = get_selected_frame(nullptr);
  if (!no_filters && frame_filters_enabled()) {
    filtered_frame_parts parts;
    parts.level = parts.locals = true;
    parts.arguments = what == list_all;
    if (print_filtered_frames(frame, parts, shown(values), current_uiout, 0, 0)) return;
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
  frame_info *frame = frame_at_level(low > 0 ? low : 0);
  if (frame == nullptr) raise_error("-stack-list-frames: Not enough frames in stack.");
  ui_out_emit_list list(current_uiout, "stack");
  filtered_frame_parts parts;
  parts.level = parts.location = true;
  if (!no_filters && frame_filters_enabled() &&
      print_filtered_frames(get_current_frame(), parts, frame_values_shown::none, current_uiout,
                            low == -1 ? 0 : low, high))
    return;
  for (int level = low > 0 ? low : 0; frame != nullptr && (high == -1 || level <= high);
       ++level, frame = get_prev_frame(frame)) {
    check_quit();
    print_frame_line(frame);
  }
}

void mi_stack_info_depth_handler(const char *, char **argv, int argc) {
  if (argc > 1) raise_error("-stack-info-depth: Usage: [MAX_DEPTH]");
  int max = argc == 1 ? static_cast<int>(std::strtol(argv[0], nullptr, 10)) : -1;
  int depth = 0;
  if (max == -1 || max > 0) {
    for (frame_info *frame = get_current_frame(); frame != nullptr && (max == -1 || depth < max);
         frame = get_prev_frame(frame)) {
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
  frame_info *frame = frame_at_level(level);
  if (frame == nullptr) raise_error("-stack-list-arguments: Not enough frames in stack.");
  ui_out *out = current_uiout;
  ui_out_emit_list list(out, "stack-args");
  filtered_frame_parts parts;
  parts.level = parts.arguments = true;
  if (!no_filters && frame_filters_enabled() &&
      print_filtered_frames(get_current_frame(), parts, shown(values), out, low == -1 ? 0 : low,
                            high))
    return;
  for (; frame != nullptr && (high == -1 || level <= high);
       ++level, frame = get_prev_frame(frame)) {
    check_quit();
    ui_out_emit_tuple tuple(out, "frame");
    out->signed_field("level", level);
    list_args_or_locals(list_arguments, values, frame, skip);
  }
}

void mi_stack_select_frame_handler(const char *, char **argv, int argc) {
  if (argc != 1) raise_error("-stack-select-frame: Usage: FRAME_SPEC");
  LONGEST level = parse_eval_to_long(argv[0]);
  int left = static_cast<int>(level);
  frame_info *frame = frame_levels_away(get_current_frame(), &left);
  if (frame == nullptr || left != 0) {
    CORE_ADDR stack = static_cast<CORE_ADDR>(level);
    frame = nullptr;
    for (frame_info *f = get_current_frame(); f != nullptr; f = get_prev_frame(f)) {
      if (get_frame_id(f).stack_addr != stack) continue;
      frame = f;
      for (frame_info *next = get_prev_frame(f);
           next != nullptr && get_frame_id(next).stack_addr == stack; next = get_prev_frame(next))
        frame = next;
      break;
    }
    if (frame == nullptr) frame = create_new_frame(stack, 0);
  }
  select_frame_and_report(frame);
}

void mi_stack_info_frame_handler(const char *, char **, int argc) {
  if (argc > 0) raise_error("-stack-info-frame: No arguments allowed");
  print_frame_and_source(user_frame_print_options, get_selected_frame(nullptr), true,
                         LOC_AND_ADDRESS, false, true);
}
