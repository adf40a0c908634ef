// Annotations: marker lines, each a newline, two control-Z bytes, the
// marker's name and arguments, for programs that drive the console.  Level 0
// prints none; markers print above level 1 or at level 2 exactly, as each
// marker's entry in the table says.
#pragma once

#include "zek/support/exceptions.h"  // the error and quit markers
#include "zek/support/session_flags.h"
#include "zeksupport/attributes.h"

// Markers without arguments, as (function suffix, text, printed at):
// 'a' above level 1, '2' at level 2 exactly.
#define ZEK_ANNOTATION_MARKERS(X)                          \
  X(starting, "starting", 'a')                             \
  X(stopped, "stopped", 'a')                               \
  X(signalled, "signalled", 'a')                           \
  X(signal, "signal", 'a')                                 \
  X(new_thread, "new-thread", 'a')                         \
  X(thread_changed, "thread-changed", 'a')                 \
  X(signal_name, "signal-name", '2')                       \
  X(signal_name_end, "signal-name-end", '2')               \
  X(signal_string, "signal-string", '2')                   \
  X(signal_string_end, "signal-string-end", '2')           \
  X(breakpoints_headers, "breakpoints-headers", '2')       \
  X(breakpoints_table, "breakpoints-table", '2')           \
  X(breakpoints_table_end, "breakpoints-table-end", '2')   \
  X(record, "record", '2')                                 \
  X(field_name_end, "field-name-end", '2')                 \
  X(field_value, "field-value", '2')                       \
  X(field_end, "field-end", '2')                           \
  X(value_history_value, "value-history-value", '2')       \
  X(value_history_end, "value-history-end", '2')           \
  X(value_end, "value-end", '2')                           \
  X(display_begin, "display-begin", '2')                   \
  X(display_number_end, "display-number-end", '2')         \
  X(display_format, "display-format", '2')                 \
  X(display_expression, "display-expression", '2')         \
  X(display_expression_end, "display-expression-end", '2') \
  X(display_value, "display-value", '2')                   \
  X(display_end, "display-end", '2')                       \
  X(arg_begin, "arg-begin", '2')                           \
  X(arg_name_end, "arg-name-end", '2')                     \
  X(arg_end, "arg-end", '2')                               \
  X(function_call, "function-call", '2')                   \
  X(signal_handler_caller, "signal-handler-caller", '2')   \
  X(frame_address, "frame-address", '2')                   \
  X(frame_address_end, "frame-address-end", '2')           \
  X(frame_function_name, "frame-function-name", '2')       \
  X(frame_args, "frame-args", '2')                         \
  X(frame_source_begin, "frame-source-begin", '2')         \
  X(frame_source_file, "frame-source-file", '2')           \
  X(frame_source_file_end, "frame-source-file-end", '2')   \
  X(frame_source_line, "frame-source-line", '2')           \
  X(frame_source_end, "frame-source-end", '2')             \
  X(frame_where, "frame-where", '2')                       \
  X(frame_end, "frame-end", '2')                           \
  X(elt_rep_end, "elt-rep-end", '2')                       \
  X(elt, "elt", '2')                                       \
  X(array_section_end, "array-section-end", '2')

#define ZEK_DECLARE_ANNOTATION(suffix, text, when) void annotation_##suffix();
ZEK_ANNOTATION_MARKERS(ZEK_DECLARE_ANNOTATION)
#undef ZEK_DECLARE_ANNOTATION

void annotation_breakpoint(int number);
void annotation_catchpoint(int number);
void annotation_watchpoint(int number);
void annotation_exited(int status);
void annotation_field(int number);
void annotation_elt_rep(unsigned repeats);
// The markers that end with a type's value flags: zek/types/type_annotate.h.
void annotation_frame_begin(int level, const char *address_text);
void annotation_thread_exited(int thread_number, int inferior_number);
// Once between prompts while a command runs: at level 2 exactly.
void annotation_breakpoints_invalid();
void annotation_frames_invalid();
// Called when a prompt is displayed.
void reset_annotation_state();
// Around a once-only marker the terminal is taken for the debugger's output
// and then given back as it was, also when printing fails: take returns the
// state it found, restore puts it back.  Installed by the top level, which
// sees the target; the defaults: the marker prints with no hand-over.
class annotation_terminal_interface {
 public:
  virtual ~annotation_terminal_interface() = default;
  virtual int take();
  virtual void restore(int state);
};
annotation_terminal_interface &annotation_terminal_hooks();
// One marker of the FMT text, printed at WHEN ('a' or '2' as in the table).
void print_annotation_marker(char when, const char *fmt, ...) ZEK_PRINTF(2, 3);
