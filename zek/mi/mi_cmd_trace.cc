// The trace commands: trace state variables, runs and their status, saving
// the collected data, selecting a trace frame and what a frame collected.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "zek/api/run_control.h"
#include "zek/api/source.h"
#include "zek/api/source_files.h"
#include "zek/api/target_io.h"
#include "zek/api/tracing.h"
#include "zek/api/handles.h"
#include "zek/api/value_ref.h"
#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_parse.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

namespace {

// Drives trace experiments by checking and converting MI arguments, then handing the work to the
// object returned by tracing_hooks(). The usual path is to define variables, start and stop a run,
// and then select a recorded trace frame and ask what it collected. The selected trace frame is
// state shared between commands: the find handler sets it, and the frame-collected handler reads
// registers, variables and memory through it.
int decimal_argument(const char *text) { return static_cast<int>(std::strtol(text, nullptr, 10)); }

// With no values requested the name is written as a bare field; the other modes wrap each item in
// a tuple. The simple mode starts from the type alone, and val then decides whether its value is
// listed too. The level is opened and closed by hand because the tuple is conditional, so both
// tests must stay in step.
void print_collected_item(const std::string &text, print_values values) {
  value_ref val = values == PRINT_SIMPLE_VALUES ? value_ref::evaluate_type(text.c_str())
                                                : value_ref::evaluate(text.c_str());
  ui_out *out = current_uiout;
  bool tuple = values != PRINT_NO_VALUES;
  if (tuple) out->open_level(ui_out_type_tuple, nullptr);
  out->string_field("name", text.c_str());
  bool with_value = values == PRINT_ALL_VALUES;
  if (values == PRINT_SIMPLE_VALUES) {
    out->string_field("type", val.type().text().c_str());
    with_value = val.simple_listed();
  }
  if (with_value) out->string_field("value", val.listed_text().c_str());
  if (tuple) out->close_level(ui_out_type_tuple);
}

}  // namespace

void mi_trace_define_variable_handler(const char *, char **argv, int argc) {
  if (argc != 1 && argc != 2) raise_error("Usage: -trace-define-variable VARIABLE [VALUE]");
  const char *name = argv[0];
  if (*name != '$') raise_error("Name of trace variable should start with '$'");
  ++name;
  // The name is passed on without its '$', so "$hits" is checked and defined as "hits". The check
  // comes before the initial value is evaluated, and so a refused name causes no evaluation. The
  // value defaults to 0.
  tracing_hooks().check_variable_name(name);
  define_trace_variable(name, argc == 2 ? value_ref::evaluate(argv[1]).as_integer() : 0);
}

void mi_trace_list_variables_handler(const char *, char **, int argc) {
  if (argc != 0) raise_error("-trace-list-variables: no arguments allowed");
  tracing_hooks().list_variables();
}

void mi_trace_start_handler(const char *, char **, int) { tracing_hooks().start(); }

void mi_trace_status_handler(const char *, char **, int) { tracing_hooks().status_fields(false); }

void mi_trace_stop_handler(const char *, char **, int) {
  // Stopping first means the status written next describes the ended run. The true flag sets this
  // report apart from the plain status query, which passes false.
  tracing_hooks().stop();
  tracing_hooks().status_fields(true);
}

void mi_trace_save_handler(const char *, char **argv, int argc) {
  // These names have no dash of their own, so they are typed as -r and -ctf, whereas table entries
  // that begin with a dash, as in the frame-collected command, are typed with two.
  static const mi_option opts[] = {{"r", 0, 0}, {"ctf", 1, 0}, {nullptr, 0, 0}};
  bool target_saves = false, ctf = false;
  int oind = 0;
  char *oarg = nullptr;
  for (;;) {
    int opt = mi_getopt_strict("-trace-save", argc, argv, opts, &oind, &oarg);
    if (opt < 0) break;
    if (opt == 0) target_saves = true;
    if (opt == 1) ctf = true;
  }
  if (argc - oind != 1)
    raise_error("Exactly one argument required (file in which to save trace data)");
  tracing_hooks().save(argv[oind], target_saves,
                       ctf ? trace_save_format::ctf : trace_save_format::tfile);
}

void mi_trace_find_handler(const char *, char **argv, int argc) {
  if (argc == 0) raise_error("trace selection mode is required");
  const char *mode = argv[0];
  // Handled before the running check, so leaving trace frames is possible during a run. It also
  // returns early and thus prints no frame.
  if (std::strcmp(mode, "none") == 0) {
    tracing_hooks().select(trace_find_kind::number, -1, 0, 0, false);
    return;
  }
  tracing_hooks().check_not_running();
  // The count includes the mode word: need(2) asks for the mode and one argument, need(3) for the
  // mode and two. Surplus arguments fail with the same message as missing ones.
  auto need = [argc](int count, const char *message) {
    if (argc != count) raise_error("%s", message);
  };
  if (std::strcmp(mode, "frame-number") == 0) {
    need(2, "frame number is required");
    tracing_hooks().select(trace_find_kind::number, decimal_argument(argv[1]), 0, 0, true);
  } else if (std::strcmp(mode, "tracepoint-number") == 0) {
    need(2, "tracepoint number is required");
    tracing_hooks().select(trace_find_kind::tracepoint, decimal_argument(argv[1]), 0, 0, true);
  } else if (std::strcmp(mode, "pc") == 0) {
    need(2, "PC is required");
    tracing_hooks().select(trace_find_kind::pc, 0, value_ref::evaluate(argv[1]).as_address(), 0,
                           true);
  } else if (std::strcmp(mode, "pc-inside-range") == 0 ||
             std::strcmp(mode, "pc-outside-range") == 0) {
    need(3, "Start and end PC are required");
    CORE_ADDR start = value_ref::evaluate(argv[1]).as_address();
    CORE_ADDR end = value_ref::evaluate(argv[2]).as_address();
    // Index 3 is the first letter after "pc-", 'i' for the inside mode and 'o' for the outside
    // one, which tells the two accepted names apart.
    tracing_hooks().select(mode[3] == 'i' ? trace_find_kind::inside : trace_find_kind::outside, 0,
                           start, end, true);
  } else if (std::strcmp(mode, "line") == 0) {
    need(2, "Line is required");
    uint64_t start = 0, end = 0;
    // The line's range excludes its end, while the selection takes the last address, hence end - 1
    // below: 0x1000 to 0x1010 is searched as 0x1000 to 0x100f. Refusing start >= end keeps that
    // subtraction from wrapping or giving a reversed range.
    if (!location_line_range(argv[1], &start, &end) || start >= end)
      raise_error("Could not find the specified line");
    tracing_hooks().select(trace_find_kind::inside, 0, start, end - 1, true);
  } else {
    raise_error("Invalid mode '%s'", mode);
  }
  // selected_or_raise would turn a successful search into an error when there is no frame to show,
  // so printing is tried just when a frame exists or a trace frame is selected.
  if (frame_handle::any() || tracing_hooks().frame_number() >= 0)
    frame_handle::selected_or_raise().print_line(frame_line_parts::location_and_address);
}

void mi_trace_frame_collected_handler(const char *, char **argv, int argc) {
  static const mi_option opts[] = {{"-var-print-values", 0, 1},
                                   {"-comp-print-values", 1, 1},
                                   {"-registers-format", 2, 1},
                                   {"-memory-contents", 3, 0},
                                   {nullptr, 0, 0}};
  print_values var_values = PRINT_ALL_VALUES, comp_values = PRINT_ALL_VALUES;
  int registers_format = 'x';
  bool memory_contents = false;
  int oind = 0;
  char *oarg = nullptr;
  for (;;) {
    int opt = mi_getopt_strict("-trace-frame-collected", argc, argv, opts, &oind, &oarg);
    if (opt < 0) break;
    switch (opt) {
      case 0:
        var_values = mi_read_print_values(oarg);
        break;
      case 1:
        comp_values = mi_read_print_values(oarg);
        break;
      case 2:
        // Only the first character counts, so "d" and "decimal" ask for the same format.
        // Hexadecimal, 'x', is the default.
        registers_format = oarg[0];
        break;
      case 3:
        memory_contents = true;
        break;
      default:
        break;
    }
  }
  // No positional arguments are accepted, so option parsing has to have consumed everything.
  if (oind != argc)
    raise_error(
        "Usage: -trace-frame-collected [--var-print-values PRINT_VALUES] [--comp-print-values "
        "PRINT_VALUES] [--registers-format FORMAT][--memory-contents]");
  bool stepping = false;
  // stepping is filled in here and needed by collected() below, so this call has to come first.
  trace_location loc = tracing_hooks().frame_location(&stepping);
  // Created before the innermost frame is selected, so that the user's own selection is put back
  // when the handler ends, by an error as well as by a normal return.
  thread_selection_keeper restore;
  frame_handle::innermost().select();
  std::vector<std::string> variables, expressions;
  tracing_hooks().collected(loc, stepping, &variables, &expressions);
  traceframe_contents *contents = tracing_hooks().frame_contents();
  ui_out *out = current_uiout;
  {
    ui_out_emit_list list(out, "explicit-variables");
    for (const std::string &name : variables) print_collected_item(name, var_values);
  }
  {
    ui_out_emit_list list(out, "computed-expressions");
    for (const std::string &text : expressions) print_collected_item(text, comp_values);
  }
  {
    ui_out_emit_list list(out, "registers");
    frame_handle frame = frame_handle::selected_or_raise();
    arch_handle arch = frame.arch();
    // Register numbers can have gaps. Each one below the count is tested, and those the
    // architecture lacks are passed over.
    for (int regnum = 0; regnum < arch.register_count(); ++regnum)
      if (arch.has_register(regnum)) mi_write_register(frame, regnum, registers_format, true);
  }
  {
    ui_out_emit_list list(out, "tvars");
    for (int number : collected_variables(contents)) {
      ui_out_emit_tuple tuple(out, nullptr);
      trace_variable tsv = refresh_trace_variable(number);
      // A number that no longer resolves to a variable still gets its tuple, with both fields
      // marked as skipped, so the entries stay uniform. The '$' removed at definition is put back
      // for display.
      if (tsv) {
        out->string_field("name", ("$" + tsv.name()).c_str());
        out->signed_field("current", tsv.value());
      } else {
        out->skipped_field("name");
        out->skipped_field("current");
      }
    }
  }
  {
    ui_out_emit_list list(out, "memory");
    int bits = arch_handle::program().address_bits();
    for (const collected_block &r : collected_blocks(contents)) {
      ui_out_emit_tuple tuple(out, nullptr);
      out->address_field("address", bits, r.start);
      out->signed_field("length", r.length);
      // Without -memory-contents a block is described by address and length alone, and no memory
      // is read.
      if (!memory_contents) continue;
      std::string hex;
      // A failed read marks the field as skipped instead of raising, so one unreadable block
      // doesn't cost the reply the blocks after it.
      if (read_memory_as_hex(r.start, r.length, &hex))
        out->string_field("contents", hex.c_str());
      else
        out->skipped_field("contents");
    }
  }
}
