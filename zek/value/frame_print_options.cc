// The frame-printing settings and the option tables of the stack commands:
// one table serves "set print ..." and the dash options of backtrace, so
// both read the same texts and accept the same values.
#include <cstdlib>
#include <iterator>
#include <vector>

#include "zek/arch/frame.h"
#include "zek/value/frame_print.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/value/valprint_options.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/stack";

const char print_frame_arguments_all[] = "all";
const char print_frame_arguments_scalars[] = "scalars";
const char print_frame_arguments_none[] = "none";
const char print_frame_arguments_presence[] = "presence";
const char *const print_frame_arguments_choices[] = {
    print_frame_arguments_all, print_frame_arguments_scalars, print_frame_arguments_none,
    print_frame_arguments_presence, nullptr};

const char print_entry_values_no[] = "no";
const char print_entry_values_only[] = "only";
const char print_entry_values_preferred[] = "preferred";
const char print_entry_values_if_needed[] = "if-needed";
const char print_entry_values_both[] = "both";
const char print_entry_values_compact[] = "compact";
const char print_entry_values_default[] = "default";
const char *const print_entry_values_choices[] = {
    print_entry_values_no,        print_entry_values_only,
    print_entry_values_preferred, print_entry_values_if_needed,
    print_entry_values_both,      print_entry_values_compact,
    print_entry_values_default,   nullptr};

const char print_frame_info_auto[] = "auto";
const char print_frame_info_source_line[] = "source-line";
const char print_frame_info_location[] = "location";
const char print_frame_info_source_and_location[] = "source-and-location";
const char print_frame_info_location_and_address[] = "location-and-address";
const char print_frame_info_short_location[] = "short-location";
const char *const print_frame_info_choices[] = {print_frame_info_auto,
                                                print_frame_info_source_line,
                                                print_frame_info_location,
                                                print_frame_info_source_and_location,
                                                print_frame_info_location_and_address,
                                                print_frame_info_short_location,
                                                nullptr};

frame_print_options user_frame_print_options;
auto_boolean disassemble_next_line = AUTO_BOOLEAN_FALSE;

using zek::option::option_def;

namespace {

template <typename Record, auto Member>
void *field_of(void *ctx) {
  return &(static_cast<Record *>(ctx)->*Member);
}

struct print_what_of_choice {
  const char *choice;
  bool present;
  print_what what;
};
constexpr print_what_of_choice frame_info_to_print_what[] = {
    {print_frame_info_auto, false, LOCATION},
    {print_frame_info_source_line, true, SRC_LINE},
    {print_frame_info_location, true, LOCATION},
    {print_frame_info_source_and_location, true, SRC_AND_LOC},
    {print_frame_info_location_and_address, true, LOC_AND_ADDRESS},
    {print_frame_info_short_location, true, SHORT_LOCATION},
};

}  // namespace

const option_def frame_print_option_defs[4] = {
    {"entry-values", var_enum, field_of<frame_print_options, &frame_print_options::entry_values>,
     print_entry_values_choices, true, nullptr,
     "Set printing of function arguments at function entry.",
     "Show printing of function arguments at function entry.",
     "ZEK can sometimes determine the values of function arguments at entry,\n"
     "in addition to their current values.  This option tells ZEK whether\n"
     "to print the current value, the value at entry (marked as val@entry),\n"
     "or both.  Note that one or both of these values may be <optimized out>."},
    {"frame-arguments", var_enum,
     field_of<frame_print_options, &frame_print_options::frame_arguments>,
     print_frame_arguments_choices, true, nullptr, "Set printing of non-scalar frame arguments.",
     "Show printing of non-scalar frame arguments.", nullptr},
    {"raw-frame-arguments", var_boolean,
     field_of<frame_print_options, &frame_print_options::raw_frame_arguments>, nullptr, true,
     nullptr, "Set whether to print frame arguments in raw form.",
     "Show whether to print frame arguments in raw form.",
     "If set, frame arguments are printed in raw form, bypassing any\n"
     "pretty-printers for that value."},
    {"frame-info", var_enum, field_of<frame_print_options, &frame_print_options::frame_info>,
     print_frame_info_choices, true, nullptr, "Set printing of frame information.",
     "Show printing of frame information.", nullptr},
};

const option_def backtrace_command_option_defs[3] = {
    {"full", var_boolean, field_of<backtrace_cmd_options, &backtrace_cmd_options::full>, nullptr,
     false, nullptr, "Print values of local variables.", nullptr, nullptr},
    {"no-filters", var_boolean, field_of<backtrace_cmd_options, &backtrace_cmd_options::no_filters>,
     nullptr, false, nullptr, "Prohibit frame filters from executing on a backtrace.", nullptr,
     nullptr},
    {"hide", var_boolean, field_of<backtrace_cmd_options, &backtrace_cmd_options::hide>, nullptr,
     false, nullptr, "Causes Python frame filter elided frames to not be printed.", nullptr,
     nullptr},
};

const option_def frame_apply_option_defs[3] = {
    {"q", var_boolean, field_of<qcs_flags, &qcs_flags::quiet>, nullptr, false, nullptr,
     "Disables printing the frame location information.", nullptr, nullptr},
    {"c", var_boolean, field_of<qcs_flags, &qcs_flags::cont>, nullptr, false, nullptr,
     "Print any error raised by COMMAND and continue.", nullptr, nullptr},
    {"s", var_boolean, field_of<qcs_flags, &qcs_flags::silent>, nullptr, false, nullptr,
     "Silently ignore any errors or empty output produced by COMMAND.", nullptr, nullptr},
};

const option_def info_print_option_defs[2] = {
    {"q", var_boolean, field_of<info_print_options, &info_print_options::quiet>, nullptr, true,
     nullptr, nullptr, nullptr, nullptr},
    {"t", var_string, field_of<info_print_options, &info_print_options::type_regexp>, nullptr, true,
     nullptr, nullptr, nullptr, nullptr},
};

info_print_options::~info_print_options() { std::free(type_regexp); }

zek::option::option_def_group make_frame_print_options_def_group(frame_print_options *opts) {
  return {frame_print_option_defs, std::size(frame_print_option_defs), opts};
}
zek::option::option_def_group make_backtrace_options_def_group(backtrace_cmd_options *opts) {
  return {backtrace_command_option_defs, std::size(backtrace_command_option_defs), opts};
}
zek::option::option_def_group make_frame_apply_options_def_group(qcs_flags *flags) {
  return {frame_apply_option_defs, std::size(frame_apply_option_defs), flags};
}
zek::option::option_def_group make_info_print_options_def_group(info_print_options *opts) {
  return {info_print_option_defs, std::size(info_print_option_defs), opts};
}
zek::option::option_def_group make_backtrace_limits_def_group(set_backtrace_options *opts) {
  return {set_backtrace_option_defs, 2, opts};
}

void frame_apply_all_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                               const char *) {
  qcs_flags flags;
  set_backtrace_options set_bt_opts;
  std::vector<zek::option::option_def_group> groups = {
      make_frame_apply_options_def_group(&flags), make_backtrace_limits_def_group(&set_bt_opts)};
  if (zek::option::complete_command_options(
          tracker, &text, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND, groups))
    return;
  complete_nested_command_line(tracker, text);
}

bool frame_info_print_what(const char *choice, print_what *what) {
  for (const print_what_of_choice &e : frame_info_to_print_what) {
    if (e.choice != choice) continue;
    if (e.present) *what = e.what;
    return e.present;
  }
  raise_internal_error(zek_source_file, __LINE__, "Unexpected print frame-info value `%s'.",
                       choice);
}

bool user_frame_info_print_what(print_what *what) {
  return frame_info_print_what(user_frame_print_options.frame_info, what);
}

namespace {

void show_disassemble_next_line(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Debugger's willingness to use disassemble-next-line is %s.\n", value);
}

}  // namespace

void reset_frame_print_state() {
  user_frame_print_options = frame_print_options();
  disassemble_next_line = AUTO_BOOLEAN_FALSE;
  clear_last_displayed_location();
}

void _initialize_frame_print() {
  zek::option::add_setshow_cmds_for_options(
      class_stack, &user_frame_print_options, frame_print_option_defs,
      std::size(frame_print_option_defs), &cli_lists.setprintlist, &cli_lists.showprintlist);

  // The old spelling "set print raw frame-arguments".
  cmd_list_element *set_raw = add_setshow_boolean_setting(
      "frame-arguments", class_none, &user_frame_print_options.raw_frame_arguments,
      "Set whether to print frame arguments in raw form.",
      "Show whether to print frame arguments in raw form.",
      "If set, frame arguments are printed in raw form, bypassing any\n"
      "pretty-printers for that value.",
      nullptr, nullptr, &print_raw_lists().setprintrawlist, &print_raw_lists().showprintrawlist);
  deprecate_command(set_raw, "set print raw-frame-arguments");

  add_setshow_auto_boolean_setting(
      "disassemble-next-line", class_stack, &disassemble_next_line,
      "Set whether to disassemble next source line or insn when execution stops.",
      "Show whether to disassemble next source line or insn when execution stops.",
      "If ON, ZEK will display disassembly of the next source line, in addition\n"
      "to displaying the source line itself.  If the next source line cannot\n"
      "be displayed (e.g., source is unavailable or there's no line info), ZEK\n"
      "will display disassembly of next instruction instead of showing the\n"
      "source line.\n"
      "If AUTO, display disassembly of next instruction only if the source line\n"
      "cannot be displayed.\n"
      "If OFF (which is the default), never display the disassembly of the next\n"
      "source line.",
      nullptr, show_disassemble_next_line, &cli_lists.setlist, &cli_lists.showlist);
}

void _install_frame_print_options() {
  // The frame-printing settings and the last location shown are the session's.
  register_session_reset(reset_frame_print_state);
}
