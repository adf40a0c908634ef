// Printing one stack frame: the frame line, its source line, its arguments
// (with their values at function entry), the frame-printing settings and
// the option tables of the stack commands, and the record of the location
// shown last.
#pragma once

#include <cstdint>
#include <string>

#include "zek/arch/symbols.h"
#include "zek/cli/cli_option.h"
#include "zeksupport/language_code.h"

struct frame_info;
struct value;
struct symbol;
struct symtab;
struct program_space;
class ui_file;
class ui_out;
class zekarch;

// The choice texts; settings hold a pointer to one of them and compare by
// identity.
// Whether something else shows a frame's source line (the text windows,
// while they are on), in place of the frame printer printing it.
// Installed by the front ends' interface.
class frame_source_interface {
 public:
  virtual ~frame_source_interface() = default;
  virtual bool shown_elsewhere();
};
frame_source_interface &frame_source_hooks();

extern const char print_frame_arguments_all[];
extern const char print_frame_arguments_scalars[];
extern const char print_frame_arguments_none[];
extern const char print_frame_arguments_presence[];
extern const char *const print_frame_arguments_choices[];

extern const char print_entry_values_no[];
extern const char print_entry_values_only[];
extern const char print_entry_values_preferred[];
extern const char print_entry_values_if_needed[];
extern const char print_entry_values_both[];
extern const char print_entry_values_compact[];
extern const char print_entry_values_default[];
extern const char *const print_entry_values_choices[];

extern const char print_frame_info_auto[];
extern const char print_frame_info_source_line[];
extern const char print_frame_info_location[];
extern const char print_frame_info_source_and_location[];
extern const char print_frame_info_location_and_address[];
extern const char print_frame_info_short_location[];
extern const char *const print_frame_info_choices[];

struct frame_print_options {
  const char *frame_arguments = print_frame_arguments_scalars;
  const char *frame_info = print_frame_info_auto;
  const char *entry_values = print_entry_values_default;
  bool raw_frame_arguments = false;
};

// The user's settings; commands work on copies.
extern frame_print_options user_frame_print_options;

// What a caller asks to print of a frame.
enum print_what : int {
  SRC_LINE = -1,
  LOCATION = 0,
  SRC_AND_LOC = 1,
  LOC_AND_ADDRESS = 2,
  SHORT_LOCATION = 3,
};

// The frame-printing options (entry-values, frame-arguments,
// raw-frame-arguments, frame-info).
extern const zek::option::option_def frame_print_option_defs[4];
zek::option::option_def_group make_frame_print_options_def_group(frame_print_options *opts);

// Flags of the backtrace command.
struct backtrace_cmd_options {
  bool full = false;
  bool no_filters = false;
  bool hide = false;
};
extern const zek::option::option_def backtrace_command_option_defs[3];
zek::option::option_def_group make_backtrace_options_def_group(backtrace_cmd_options *opts);

// Flags of the commands that apply a command to frames (the record is
// qcs_flags of cli_utils).
struct qcs_flags;
extern const zek::option::option_def frame_apply_option_defs[3];
zek::option::option_def_group make_frame_apply_options_def_group(qcs_flags *flags);
// The "past-main" and "past-entry" options as one group.
struct set_backtrace_options;
zek::option::option_def_group make_backtrace_limits_def_group(set_backtrace_options *opts);
// Completes the options of "frame apply all" and then a command line; the
// thread commands that hand their command to it complete the same way.
class completion_tracker;
struct cmd_list_element;
void frame_apply_all_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                               const char *word);

// Options of info locals and info args.
struct info_print_options {
  bool quiet = false;
  char *type_regexp = nullptr;
  info_print_options() = default;
  ~info_print_options();
  info_print_options(const info_print_options &) = delete;
  info_print_options &operator=(const info_print_options &) = delete;
};
extern const zek::option::option_def info_print_option_defs[2];
zek::option::option_def_group make_info_print_options_def_group(info_print_options *opts);

// The print-what value a frame-info choice stands for; false for "auto"
// (keep what the caller asked).  Any other pointer is an internal error.
bool frame_info_print_what(const char *choice, print_what *what);
bool user_frame_info_print_what(print_what *what);

// One argument or local ready for printing; never both a value and an
// error.
struct frame_arg {
  symbol *sym = nullptr;
  value *val = nullptr;
  std::string error;
  bool has_error = false;
  const char *entry_kind = print_entry_values_no;
};

// The last location shown with the set-current-source flag.
bool last_displayed_location_valid();
program_space *last_displayed_program_space();
uint64_t last_displayed_pc();
symtab *last_displayed_symtab();
int last_displayed_line();
symtab_and_line last_displayed_location();
void set_last_displayed_location(program_space *pspace, uint64_t pc, symtab *st, int line);
void clear_last_displayed_location();

// "disassemble-next-line".
extern auto_boolean disassemble_next_line;

// Printers.
void print_stack_frame_safe(frame_info *frame, bool print_level, print_what what,
                            bool set_current_sal);
void print_stack_frame_to_output(ui_out *uiout, frame_info *frame, bool print_level,
                                 print_what what, bool set_current_sal);
void print_frame_and_source(const frame_print_options &opts, frame_info *frame, bool print_level,
                            print_what what, bool print_args, bool set_current_sal);
void print_frame_args(const frame_print_options &opts, symbol *func, frame_info *frame, int num,
                      ui_file *stream);
void read_frame_arg(const frame_print_options &opts, symbol *sym, frame_info *frame,
                    frame_arg *argp, frame_arg *entryargp);
void print_frame_arg(const frame_print_options &opts, const frame_arg &arg);
void read_frame_local_value(symbol *sym, frame_info *frame, frame_arg *argp);
bool frame_show_address(frame_info *frame, const symtab_and_line &sal);
// A symbol's name as printed: its source name while demangling is on, else
// its linkage name.
const char *symbol_print_name(const symbol *sym);
// The printable name of the frame's function ("" when none is known).
std::string frame_function_name(frame_info *frame, language *funlang, symbol **funcp);
void set_current_source_from_frame(frame_info *frame);

// Registers the frame-printing settings and "disassemble-next-line".
void _initialize_frame_print();
// Back to the defaults (tests run several scenarios in one process).
void reset_frame_print_state();
