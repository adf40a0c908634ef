// Value print options: the user's record with its fourteen settings built
// from one option table (the print command parses the same table into its
// own copy), and the radix settings, whose shadows are validated before the
// effective radix changes.
#include "zek/value/valprint_options.h"
#include "zek/support/session_reset.h"

#include <cstdint>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

// Holds the live value-printing settings and the input and output radix, and connects both to the
// set and show commands. Each row of the option table reaches its member through an accessor that
// takes a record pointer, so one table can serve the user's record or a copy of it. Printing code
// takes a copy of the user's record and adjusts that, which leaves the settings themselves alone.
// The radix commands take a longer path: the number lands in a shadow field, a callback checks it,
// and only then does the effective radix change. The output radix is also mirrored as a format
// letter in the user's record, so those two must change together.
value_print_options user_print_options;
radix_settings radix_config;
// The record is a function-local static, so it is constructed on the first call, whichever caller
// comes first. Later calls return the same object, which matters because the command tables are
// given the addresses of its two lists.
print_raw_command_lists &print_raw_lists() {
  static print_raw_command_lists record;
  return record;
}

namespace {

using zek::option::option_def;

// One show callback per option: its line with the value's text.
#define ZEK_SHOW_LINE(fn, text)                                        \
  void fn(ui_file *file, int, cmd_list_element *, const char *value) { \
    printf_paged(file, text, value);                                   \
  }
// Each text is used as a printf format and must hold exactly one %s, which receives the setting
// already rendered as a string.
ZEK_SHOW_LINE(show_addressprint, "Printing of addresses is %s.\n")
ZEK_SHOW_LINE(show_prettyformat_arrays, "Pretty formatting of arrays is %s.\n")
ZEK_SHOW_LINE(show_print_array_indexes, "Printing of array indexes is %s.\n")
ZEK_SHOW_LINE(show_print_max, "Limit on string chars or array elements to print is %s.\n")
ZEK_SHOW_LINE(show_print_max_depth, "Maximum print depth is %s.\n")
ZEK_SHOW_LINE(show_stop_print_at_null,
              "Printing of char arrays to stop at first null char is %s.\n")
ZEK_SHOW_LINE(show_objectprint, "Printing of object's derived type based on vtable info is %s.\n")
ZEK_SHOW_LINE(show_prettyformat_structs, "Pretty formatting of structures is %s.\n")
ZEK_SHOW_LINE(show_repeat_count_threshold, "Threshold for repeated print elements is %s.\n")
ZEK_SHOW_LINE(show_static_field_print, "Printing of C++ static members is %s.\n")
ZEK_SHOW_LINE(show_symbol_print, "Printing of symbols when printing pointers is %s.\n")
ZEK_SHOW_LINE(show_unionprint, "Printing of unions interior to structures is %s.\n")
ZEK_SHOW_LINE(show_vtblprint, "Printing of C++ virtual function tables is %s.\n")
ZEK_SHOW_LINE(show_input_radix, "Default input radix for entering numbers is %s.\n")
ZEK_SHOW_LINE(show_output_radix, "Default output radix for printing of values is %s.\n")
#undef ZEK_SHOW_LINE

value_print_options *opts_of(void *ctx) { return static_cast<value_print_options *>(ctx); }

// A lambda without captures converts to a plain function pointer, so the accessors can sit in a
// constant table. The void pointer drops the member's type, so the var_ kind in a row has to agree
// with the member named there. The context must point to a value_print_options, since opts_of
// casts it unchecked.
#define ZEK_FIELD(member) [](void *ctx) -> void * { return &opts_of(ctx)->member; }

}  // namespace

// The bound is written out: a fifteenth row would not compile, but removing a row without lowering
// the bound would leave a zeroed entry at the end that is still counted by std::size. The
// raw-values row is the one without a show callback.
const option_def value_print_option_defs[14] = {
    {"address", var_boolean, ZEK_FIELD(addresses), nullptr, true, show_addressprint,
     "Set printing of addresses.", "Show printing of addresses.", nullptr},
    {"array", var_boolean, ZEK_FIELD(pretty_arrays), nullptr, true, show_prettyformat_arrays,
     "Set pretty formatting of arrays.", "Show pretty formatting of arrays.", nullptr},
    {"array-indexes", var_boolean, ZEK_FIELD(array_indexes), nullptr, true,
     show_print_array_indexes, "Set printing of array indexes.", "Show printing of array indexes.",
     nullptr},
    {"elements", var_uinteger, ZEK_FIELD(max_elements), nullptr, true, show_print_max,
     "Set limit on string chars or array elements to print.",
     "Show limit on string chars or array elements to print.",
     "\"unlimited\" causes there to be no limit."},
    {"max-depth", var_zuinteger_unlimited, ZEK_FIELD(max_depth), nullptr, true,
     show_print_max_depth, "Set maximum print depth for nested structures, unions and arrays.",
     "Show maximum print depth for nested structures, unions, and arrays.",
     "When structures, unions, or arrays are nested beyond this depth then they\n"
     "will be replaced with either '{...}' or '(...)' depending on the language.\n"
     "Use \"unlimited\" to print the complete structure."},
    {"null-stop", var_boolean, ZEK_FIELD(null_stop), nullptr, true, show_stop_print_at_null,
     "Set printing of char arrays to stop at first null char.",
     "Show printing of char arrays to stop at first null char.", nullptr},
    {"object", var_boolean, ZEK_FIELD(actual_objects), nullptr, true, show_objectprint,
     "Set printing of C++ objects as their derived type found through the virtual table.",
     "Show printing of C++ objects as their derived type found through the virtual table.",
     nullptr},
    {"pretty", var_boolean, ZEK_FIELD(pretty_structs), nullptr, true, show_prettyformat_structs,
     "Set pretty formatting of structures.", "Show pretty formatting of structures.", nullptr},
    {"raw-values", var_boolean, ZEK_FIELD(raw), nullptr, true, nullptr,
     "Set whether to print values in raw form.", "Show whether to print values in raw form.",
     "If set, values are printed in raw form, bypassing any\npretty-printers for that value."},
    {"repeats", var_uinteger, ZEK_FIELD(repeat_threshold), nullptr, true,
     show_repeat_count_threshold, "Set threshold for repeated print elements.",
     "Show threshold for repeated print elements.",
     "\"unlimited\" causes all elements to be individually printed."},
    {"static-members", var_boolean, ZEK_FIELD(static_members), nullptr, true,
     show_static_field_print, "Set printing of C++ static members.",
     "Show printing of C++ static members.", nullptr},
    {"symbol", var_boolean, ZEK_FIELD(symbols), nullptr, true, show_symbol_print,
     "Set printing of symbol names when printing pointers.",
     "Show printing of symbol names when printing pointers.", nullptr},
    {"union", var_boolean, ZEK_FIELD(unions), nullptr, true, show_unionprint,
     "Set printing of unions interior to structures.",
     "Show printing of unions interior to structures.", nullptr},
    {"vtbl", var_boolean, ZEK_FIELD(vtbl), nullptr, true, show_vtblprint,
     "Set printing of C++ virtual function tables.",
     "Show printing of C++ virtual function tables.", nullptr},
};
#undef ZEK_FIELD

void copy_user_print_options(value_print_options *opts) { *opts = user_print_options; }

void copy_print_options_without_pretty(value_print_options *opts) {
  *opts = user_print_options;
  // Changed in the caller's copy only; the other settings still follow the user's record.
  opts->pretty_format = pretty_format_off;
}

void copy_print_options_with_format(value_print_options *opts, int format) {
  *opts = user_print_options;
  // This sets the format of one request. The output_format member, which carries the output radix,
  // keeps the value copied from the user's record.
  opts->format = format;
}

zek::option::option_def_group make_value_print_options_def_group(value_print_options *opts) {
  // The record travels as the context later handed to the accessors, so parsing writes straight
  // into it. It must outlive any use of the group.
  return {value_print_option_defs, std::size(value_print_option_defs), opts};
}

namespace {

void set_output_radix(const char *, int from_tty, cmd_list_element *) {
  // The callback ignores its text argument, because the number has already been stored in the
  // shadow field the command is bound to.
  set_output_radix_1(from_tty != 0, radix_config.output_radix_setting);
}

void set_input_radix(const char *, int from_tty, cmd_list_element *) {
  set_input_radix_1(from_tty != 0, radix_config.input_radix_setting);
}

// Handles the bare prefix without a subcommand: it changes no setting and lists what may follow.
void set_print(const char *, int) {
  printf_unpaged(zek_stdout, "\"set print\" must be followed by the name of a print subcommand.\n");
  print_help_list(&cli_lists.setprintlist, "set print ", class_none, zek_stdout);
}

void show_print(const char *, int from_tty) {
  show_settings_list(&cli_lists.showprintlist, from_tty, "");
}

void set_print_raw(const char *, int) {
  printf_unpaged(zek_stdout,
                 "\"set print raw\" must be followed by the name of a \"print raw\" subcommand.\n");
  // The raw subcommands live in their own list, separate from the one that "set print" shows.
  print_help_list(&print_raw_lists().setprintrawlist, "set print raw ", class_none, zek_stdout);
}

void show_print_raw(const char *, int from_tty) {
  show_settings_list(&print_raw_lists().showprintrawlist, from_tty, "");
}

}  // namespace

// The radix is checked before anything changes; the shadow shows the old
// value again after a refusal.
void set_output_radix_1(bool announce, unsigned int radix) {
  // Only 16, 10 and 8 have a matching output format. Decimal is stored as 0 rather than as a
  // letter.
  switch (radix) {
    case 16:
      user_print_options.output_format = 'x';
      break;
    case 10:
      user_print_options.output_format = 0;
      break;
    case 8:
      user_print_options.output_format = 'o';
      break;
    default:
      // The shadow must be restored before raise_error, which leaves the function. With radix 10
      // in effect, a request for 12 puts 12 in the shadow, arrives here, sets it back to 10 and
      // reports the error; the assignments below are not reached.
      radix_config.output_radix_setting = radix_config.output_radix;
      raise_error("Unsupported output radix ``decimal %u''; output radix unchanged.", radix);
  }
  radix_config.output_radix = radix;
  // Already equal when the set command made the call, but a direct caller passes a radix the
  // shadow has not seen.
  radix_config.output_radix_setting = radix;
  // The same number is shown in three bases: for 16 the line reads decimal 16, hex 10, octal 20.
  if (announce)
    stdout_printf_paged("Output radix now set to decimal %u, hex %x, octal %o.\n", radix, radix,
                        radix);
}

void set_input_radix_1(bool announce, unsigned int radix) {
  // Refuses just 0 and 1. Any larger number is accepted, so 3 is a valid input radix although it
  // is refused for output.
  if (radix < 2) {
    // As with the output radix, the old value goes back into the shadow before the error ends the
    // call.
    radix_config.input_radix_setting = radix_config.input_radix;
    raise_error("Nonsense input radix ``decimal %u''; input radix unchanged.", radix);
  }
  radix_config.input_radix = radix;
  radix_config.input_radix_setting = radix;
  if (announce)
    stdout_printf_paged("Input radix now set to decimal %u, hex %x, octal %o.\n", radix, radix,
                        radix);
}

void reset_valprint_options() {
  // Assigning a fresh record restores the default of every member, including those that have no
  // row in the option table.
  user_print_options = value_print_options();
  // Effective radix and shadow are set together, so the show commands agree with what is in
  // effect. Direct assignment also skips the announcement.
  radix_config.output_radix = radix_config.output_radix_setting = 10;
  radix_config.input_radix = radix_config.input_radix_setting = 10;
}

void _initialize_valprint_options() {
  // The prefix commands come first because the aliases below need the returned elements, and the
  // option and raw commands are added to the lists named here.
  cmd_list_element *set_print_cmd = add_prefix_command(
      "print", class_none, set_print, "Generic command for setting how things print.",
      &cli_lists.setprintlist, "set print ", 0, &cli_lists.setlist);
  add_alias_cmd("p", set_print_cmd, class_support, 1, &cli_lists.setlist);
  add_alias_cmd("pr", set_print_cmd, class_support, 1, &cli_lists.setlist);
  cmd_list_element *show_print_cmd = add_prefix_command(
      "print", class_none, show_print, "Generic command for showing print settings.",
      &cli_lists.showprintlist, "show print ", 0, &cli_lists.showlist);
  add_alias_cmd("p", show_print_cmd, class_support, 1, &cli_lists.showlist);
  add_alias_cmd("pr", show_print_cmd, class_support, 1, &cli_lists.showlist);

  // The null second argument means that no replacement command is named.
  deprecate_command(
      add_prefix_command("raw", class_none, set_print_raw,
                         "Generic command for setting what things to print in \"raw\" mode.",
                         &print_raw_lists().setprintrawlist, "set print raw ", 0,
                         &cli_lists.setprintlist),
      nullptr);
  deprecate_command(add_prefix_command("raw", class_none, show_print_raw,
                                       "Generic command for showing \"print raw\" settings.",
                                       &print_raw_lists().showprintrawlist, "show print raw ", 0,
                                       &cli_lists.showprintlist),
                    nullptr);

  // Binds the table to the user's own record, so "set print elements 50" writes 50 into its
  // max_elements through the accessor. No callback defined here checks these values.
  zek::option::add_setshow_cmds_for_options(
      class_support, &user_print_options, value_print_option_defs,
      std::size(value_print_option_defs), &cli_lists.setprintlist, &cli_lists.showprintlist);

  // Bound to the shadow, not to the effective radix. Otherwise a refused number such as 1 would
  // already be in effect by the time set_input_radix saw it.
  add_setshow_zuinteger_setting("input-radix", class_support, &radix_config.input_radix_setting,
                                "Set default input radix for entering numbers.",
                                "Show default input radix for entering numbers.", nullptr,
                                set_input_radix, show_input_radix, &cli_lists.setlist,
                                &cli_lists.showlist);
  // Showing this setting reads the shadow too, which is why a refusal has to put the old number
  // back.
  add_setshow_zuinteger_setting("output-radix", class_support, &radix_config.output_radix_setting,
                                "Set default output radix for printing of values.",
                                "Show default output radix for printing of values.", nullptr,
                                set_output_radix, show_output_radix, &cli_lists.setlist,
                                &cli_lists.showlist);
}

// Registers the whole radix record, so effective values and shadows are handled as one unit.
void _install_valprint_options() { register_session_snapshot(radix_config); }
