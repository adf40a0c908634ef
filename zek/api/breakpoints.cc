// What the front ends see of breakpoints: see breakpoints.h.
#include "zek/api/breakpoints.h"

#include "zek/api/handles.h"
#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/break_catch.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/breakpoint/line_location.h"
#include "zek/breakpoint/line_location_lexer.h"
#include "zek/breakpoint/location_completer.h"
#include "zek/breakpoint/location.h"
#include "zek/cli/cli_script.h"
#include "zek/lang/language.h"
#include "zek/support/cli_out.h"
#include "zek/support/installed_interface.h"
#include "zek/support/observable.h"
#include "zek/support/ui_file.h"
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

// --- Breakpoints as scripts hold them ---------------------------------------

static_assert(static_cast<int>(breakpoint_kind::breakpoint) == bp_breakpoint);
static_assert(static_cast<int>(breakpoint_kind::watchpoint) == bp_watchpoint);
static_assert(static_cast<int>(breakpoint_kind::hardware_watchpoint) == bp_hardware_watchpoint);
static_assert(static_cast<int>(breakpoint_kind::read_watchpoint) == bp_read_watchpoint);
static_assert(static_cast<int>(breakpoint_kind::access_watchpoint) == bp_access_watchpoint);

namespace {

// The watch command of ACCESS on EXPRESSION.
void watch_with_access(const char *expression, watch_access access, bool internal) {
  switch (access) {
    case watch_access::write:
      watch_command_entry(expression, internal);
      return;
    case watch_access::read:
      rwatch_command_entry(expression, internal);
      return;
    case watch_access::access:
      awatch_command_entry(expression, internal);
      return;
  }
}

// TEXT without its leading blanks, as the commands read it.
std::string skip_leading_blanks(const char *text) {
  while (*text == ' ' || *text == '\t') ++text;
  return text;
}

}  // namespace

breakpoint *first_breakpoint() { return all_breakpoints(); }

breakpoint *breakpoint_after(const breakpoint *b) { return b->next; }

breakpoint *breakpoint_numbered(int number) { return breakpoint_by_number(number); }

breakpoint_kind breakpoint_kind_of(const breakpoint *b) {
  switch (b->type) {
    case bp_none:
      return breakpoint_kind::none;
    case bp_breakpoint:
      return breakpoint_kind::breakpoint;
    case bp_watchpoint:
      return breakpoint_kind::watchpoint;
    case bp_hardware_watchpoint:
      return breakpoint_kind::hardware_watchpoint;
    case bp_read_watchpoint:
      return breakpoint_kind::read_watchpoint;
    case bp_access_watchpoint:
      return breakpoint_kind::access_watchpoint;
    default:
      return breakpoint_kind::other;
  }
}

bool breakpoint_is_watchpoint(const breakpoint *b) { return is_watchpoint(b); }

void *breakpoint_script_object(const breakpoint *b) { return b->python_object; }

void bind_breakpoint_script_object(breakpoint *b, void *object) { b->python_object = object; }

zekarch *breakpoint_arch(const breakpoint *b) { return b->arch; }

program_space *breakpoint_program_space(const breakpoint *b) { return b->pspace; }

frame_key breakpoint_frame(const breakpoint *b) { return frame_key(b->frame_id); }

void tie_breakpoint_to_frame(breakpoint *b, const frame_key &frame, program_space *space) {
  b->frame_id = frame.id();
  b->pspace = space;
}

bool breakpoint_enabled(const breakpoint *b) { return b->enable_state == bp_enabled; }

void set_breakpoint_enabled(breakpoint *b, bool enabled) {
  if (enabled)
    switch_breakpoint_on(b);
  else
    switch_breakpoint_off(b);
}

bool breakpoint_temporary(const breakpoint *b) {
  return b->disposition == disp_del || b->disposition == disp_del_at_stop;
}

bool breakpoint_pending(const breakpoint *b) { return b->loc == nullptr; }

bool breakpoint_silent(const breakpoint *b) { return b->silent; }

int breakpoint_thread(const breakpoint *b) { return b->thread; }

int breakpoint_task(const breakpoint *b) { return b->task; }

void clear_breakpoint_task(breakpoint *b) { set_breakpoint_task(b, 0); }

int breakpoint_ignore_count(const breakpoint *b) { return b->ignore_count; }

void set_breakpoint_ignore_count(breakpoint *b, int count) {
  apply_ignore_count(b->number, count, 0);
}

int breakpoint_hit_count(const breakpoint *b) { return b->hit_count; }

void clear_breakpoint_hit_count(breakpoint *b) { b->hit_count = 0; }

std::string breakpoint_location_text(const breakpoint *b) {
  const char *text = b->location ? event_location_to_string(b->location.get()) : nullptr;
  return text ? text : "";
}

std::string watchpoint_expression_text(const breakpoint *b) {
  return static_cast<const watchpoint *>(b)->exp_text;
}

std::string breakpoint_condition_text(const breakpoint *b) { return b->cond_string; }

void set_breakpoint_condition_text(breakpoint *b, const std::string &text) {
  refuse_condition_beside_stop_method(b);
  replace_breakpoint_condition(b, text.c_str(), 0);
}

bool breakpoint_has_commands(const breakpoint *b) { return b->commands != nullptr; }

std::string breakpoint_commands_text(const breakpoint *b) {
  string_file stb;
  cli_ui_out out(&stb);
  print_command_line_tree(&out, b->commands.get(), 0);
  return stb.string();
}

void set_breakpoint_commands_text(breakpoint *b, const std::string &text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string::npos) nl = text.size();
    if (nl > start) lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  size_t next = 0;
  set_breakpoint_commands(
      b, [&]() -> const char * { return next < lines.size() ? lines[next++].c_str() : nullptr; });
}

void delete_breakpoint_now(breakpoint *b) { delete_breakpoint(b); }

void create_script_breakpoint(zekarch *arch, const script_breakpoint_spec &spec) {
  symbol_name_match_type match = spec.qualified ? symbol_name_match_full : symbol_name_match_wild;
  event_location_up location;
  if (spec.spec) {
    std::string copy = skip_leading_blanks(spec.spec);
    const char *p = copy.c_str();
    location = parse_event_location(&p, current_language(), match);
  } else {
    explicit_location explicit_loc;
    init_explicit_location(&explicit_loc);
    if (spec.source) explicit_loc.source_filename = spec.source;
    if (spec.function) explicit_loc.function_name = spec.function;
    if (spec.label) explicit_loc.label_name = spec.label;
    explicit_loc.func_name_match_type = match;
    if (spec.line) explicit_loc.line = parse_line_offset_text(spec.line);
    location = make_explicit_location(&explicit_loc);
  }
  create_breakpoint(arch, location.get(), nullptr, -1, nullptr, 0, spec.temporary, bp_breakpoint, 0,
                    AUTO_BOOLEAN_TRUE, kind_ops_for_location(location.get(), false), 0, 1,
                    spec.internal, 0);
}

void create_script_watchpoint(const char *expression, watch_access access, bool internal) {
  watch_with_access(skip_leading_blanks(expression).c_str(), access, internal);
}

void create_address_breakpoint(zekarch *arch, uint64_t address, int thread, bool internal) {
  event_location_up location = make_address_location(address, nullptr, 0);
  create_breakpoint(arch, location.get(), nullptr, thread, nullptr, 0, 1, bp_breakpoint, 0,
                    AUTO_BOOLEAN_TRUE, &breakpoint_kinds().bkpt_breakpoint_ops, 0, 1, internal, 0);
}

std::vector<breakpoint *> stop_chain_breakpoints(const bpstat *chain) {
  std::vector<breakpoint *> hit;
  for (const bpstat *bs = chain; bs; bs = bs->next)
    if (bs->breakpoint_at) hit.push_back(bs->breakpoint_at);
  return hit;
}

breakpoint *stop_chain_first_breakpoint(const bpstat *chain) {
  return chain ? chain->breakpoint_at : nullptr;
}

void install_breakpoint_script_hooks(int (*stop_verdict)(breakpoint *b),
                                     const char *(*stop_method_title)(breakpoint *b)) {
  static struct : breakpoint_script_interface {
    int (*verdict)(breakpoint *b);
    const char *(*title)(breakpoint *b);
    bool stops(breakpoint *b) override { return verdict(b) != 0; }
    const char *stop_method_title(breakpoint *b) override { return title(b); }
  } scripts;
  scripts.verdict = stop_verdict;
  scripts.title = stop_method_title;
  install_hooks<breakpoint_script_interface>(scripts);
}

void install_breakpoint_release_hook(void (*release)(breakpoint *b)) {
  static struct : breakpoint_release_interface {
    void (*release_objects)(breakpoint *b);
    void release(breakpoint *b) override { release_objects(b); }
  } releaser;
  releaser.release_objects = release;
  install_hooks<breakpoint_release_interface>(releaser);
}

std::vector<code_line> decode_location_text(const char **text, const language_defn *language) {
  event_location_up location = parse_event_location_basic(text, language, symbol_name_match_wild);
  if (!location) return {};
  std::vector<code_line> lines;
  for (const symtab_and_line &sal : decode_line_1(location.get(), 0, nullptr, nullptr, 0))
    lines.push_back(code_line_of(sal));
  return lines;
}

location_completer_fn location_completer() { return location_spec_completer; }
void check_breakpoint_line(const char *text) { parse_line_offset_text(text); }

void create_requested_breakpoint(const breakpoint_request &request, const char *word) {
  bptype type = bp_breakpoint;
  const breakpoint_ops *ops = &breakpoint_kinds().bkpt_breakpoint_ops;
  switch (request.kind) {
    case breakpoint_request_kind::software:
      break;
    case breakpoint_request_kind::hardware:
      type = bp_hardware_breakpoint;
      break;
    case breakpoint_request_kind::dprintf:
      type = bp_dprintf;
      ops = &breakpoint_kinds().dprintf_breakpoint_ops;
      break;
    case breakpoint_request_kind::tracepoint:
      type = bp_tracepoint;
      ops = &breakpoint_kinds().tracepoint_breakpoint_ops;
      break;
    case breakpoint_request_kind::fast_tracepoint:
      type = bp_fast_tracepoint;
      ops = &breakpoint_kinds().tracepoint_breakpoint_ops;
      break;
  }
  event_location_up location;
  if (request.linespec) {
    // The basic form: "*ADDRESS" and probe texts as well as linespecs.
    const char *p = request.linespec->c_str();
    location = parse_event_location_basic(&p, current_language(), symbol_name_match_wild);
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

void create_watchpoint(const char *expression, watch_access access) {
  watch_with_access(expression, access, false);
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

void set_breakpoint_commands(breakpoint *b, const std::function<const char *()> &read) {
  set_breakpoint_command_list(b, read_command_lines_with(read, 1));
}

bool set_tracepoint_pass_count(int number, int count) {
  tracepoint *t = tracepoint_by_number(number);
  if (!t) return false;
  t->pass_count = count;
  zek::observers::events.breakpoint_modified.notify(t);
  return true;
}
