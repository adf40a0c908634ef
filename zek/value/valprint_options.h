// The record that steers every value printer, the user's copy of it that
// the "set print" settings fill, the option table shared by those settings
// and the print command's dash options, and the input and output radices.
#pragma once

#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_option.h"

enum { pretty_format_off = 0, pretty_format_on = 1, pretty_format_default = 2 };

struct value_print_options {
  int pretty_format = pretty_format_default;
  bool pretty_arrays = false;
  bool pretty_structs = false;
  bool vtbl = false;
  bool unions = true;
  bool addresses = true;
  bool actual_objects = false;
  unsigned int max_elements = 200;
  unsigned int repeat_threshold = 10;
  int output_format = 0;
  int format = 0;
  bool null_stop = false;
  bool array_indexes = false;
  bool deref_refs = false;
  bool static_members = true;
  bool pascal_static_members = true;
  bool raw = false;
  bool summary = false;
  bool symbols = true;
  int max_depth = 20;
  bool finish_print = true;
};

// The user's options; printers copy them and adjust the copy.
extern value_print_options user_print_options;

// The radixes of input and output, and the settings' copies.  A fresh
// session has those start-up left.
struct radix_settings {
  unsigned int output_radix = 10;
  unsigned int output_radix_setting = 10;
  unsigned int input_radix = 10;
  unsigned int input_radix_setting = 10;
};
extern radix_settings radix_config;
// Sets the radix, refusing one below 2; ANNOUNCE says the new one.
void set_output_radix_1(bool announce, unsigned int radix);
void set_input_radix_1(bool announce, unsigned int radix);

// The prefix lists of "set print raw" and "show print raw", filled at
// start-up: a command table, not session state.
struct print_raw_command_lists {
  cmd_list setprintrawlist;
  cmd_list showprintrawlist;
};
print_raw_command_lists &print_raw_lists();

// The fourteen options, in table order.
extern const zek::option::option_def value_print_option_defs[14];

void copy_user_print_options(value_print_options *opts);
void copy_print_options_without_pretty(value_print_options *opts);
void copy_print_options_with_format(value_print_options *opts, int format);

// The table over OPTS (null: for help and completion only).
zek::option::option_def_group make_value_print_options_def_group(value_print_options *opts);

// Registers "set/show print", "set/show print raw", the fourteen settings
// and the radix settings ("set/show radix" are in radix_cmds.cc).
void _initialize_valprint_options();
// Back to the defaults (tests run several scenarios in one process).
void reset_valprint_options();
