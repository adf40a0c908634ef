// What the front ends see of breakpoints: see breakpoints.h.
#include "zek/api/breakpoints.h"

#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/break_catch.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/breakpoint/line_location_lexer.h"
#include "zek/breakpoint/location.h"
#include "zek/cli/cli_script.h"
#include "zek/support/observable.h"
#include "zeksupport/errors.h"

std::vector<breakpoint_place> breakpoint_places(const breakpoint *skip) {
  std::vector<breakpoint_place> places;
  for (breakpoint *b = all_breakpoints(); b; b = b->next) {
    if (b == skip) continue;
    for (bp_location *loc = b->loc; loc; loc = loc->next) {
      breakpoint_place p;
      p.state =
          b->enable_state == bp_disabled ? breakpoint_state::disabled : breakpoint_state::enabled;
      p.hit = b->hit_count != 0;
      p.conditional = !b->cond_string.empty();
      p.hardware = b->type == bp_hardware_breakpoint;
      p.file = loc->symtab;
      p.line = loc->line_number;
      p.address = loc->address;
      places.push_back(p);
    }
  }
  return places;
}

bool user_breakpoint(const breakpoint *b) { return b->number > 0; }

int breakpoint_number(const breakpoint *b) { return b->number; }

void print_breakpoint(breakpoint *b) { print_breakpoint_record(b); }

void run_hit_breakpoint_commands() { run_breakpoint_command_lists(); }

void set_uniform_breakpoint_places(bool uniform) {
  fix_multi_location_breakpoint_output_globally() = uniform;
}

void check_breakpoint_line(const char *text) { parse_line_offset_text(text); }

void create_requested_breakpoint(const breakpoint_request &request, const char *word) {
  bptype type = bp_breakpoint;
  const breakpoint_ops *ops = &bkpt_breakpoint_ops;
  switch (request.kind) {
    case breakpoint_kind::software:
      break;
    case breakpoint_kind::hardware:
      type = bp_hardware_breakpoint;
      break;
    case breakpoint_kind::dprintf:
      type = bp_dprintf;
      ops = &dprintf_breakpoint_ops;
      break;
    case breakpoint_kind::tracepoint:
      type = bp_tracepoint;
      ops = &tracepoint_breakpoint_ops;
      break;
    case breakpoint_kind::fast_tracepoint:
      type = bp_fast_tracepoint;
      ops = &tracepoint_breakpoint_ops;
      break;
  }
  event_location_up location;
  if (request.linespec) {
    const char *p = request.linespec->c_str();
    location = make_linespec_location(&p, symbol_name_match_wild);
    if (*p != '\0') raise_error("Garbage '%s' at end of location", p);
  } else {
    if (request.source && !request.function && !request.label && !request.line)
      raise_error("-%s-insert: --source option requires --function, --label, or --line", word);
    explicit_location parts;
    parts.source_filename = request.source;
    parts.function_name = request.function;
    parts.label_name = request.label;
    if (request.line) parts.line = parse_line_offset_text(request.line->c_str());
    location = make_explicit_location(&parts);
  }
  create_breakpoint(current_architecture(), location.get(),
                    request.condition ? request.condition->c_str() : nullptr, request.thread,
                    request.extra.c_str(), 0, request.temporary ? 1 : 0, type, request.ignore_count,
                    request.keep_unresolved ? AUTO_BOOLEAN_TRUE : AUTO_BOOLEAN_FALSE, ops, 0,
                    request.enabled ? 1 : 0, 0, 0);
}

void create_watchpoint(const char *expression, watchpoint_kind kind) {
  switch (kind) {
    case watchpoint_kind::write:
      watch_command_entry(expression, 0);
      break;
    case watchpoint_kind::read:
      rwatch_command_entry(expression, 0);
      break;
    case watchpoint_kind::access:
      awatch_command_entry(expression, 0);
      break;
  }
}

void create_library_event_catchpoint(const char *library, library_event event, bool temporary,
                                     bool enabled) {
  create_library_catchpoint(library, event == library_event::load, temporary, enabled);
}

void create_exception_catchpoint(exception_event event, const char *regex, bool temporary) {
  // The catchpoint layer numbers the events in this order.
  int kind = event == exception_event::thrown ? 0 : event == exception_event::rethrown ? 1 : 2;
  catch_cxx_exception_event(kind, regex, temporary, 0);
}

breakpoint *find_breakpoint(int number) { return breakpoint_by_number(number); }

void set_breakpoint_commands(breakpoint *b, const std::function<const char *()> &read) {
  set_breakpoint_command_list(b, read_command_lines_with(read, 1));
}

bool set_tracepoint_pass_count(int number, int count) {
  tracepoint *t = tracepoint_by_number(number);
  if (!t) return false;
  t->pass_count = count;
  zek::observers::breakpoint_modified.notify(t);
  return true;
}
