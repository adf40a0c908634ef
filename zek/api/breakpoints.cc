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

std::vector<breakpoint_place> breakpoint_places(breakpoint_handle skip) {
  std::vector<breakpoint_place> places;
  for (breakpoint *b = all_breakpoints(); b; b = b->next) {
    if (b == skip.get()) continue;
    for (bp_location *loc = b->loc; loc; loc = loc->next) {
      breakpoint_place p;
      p.state =
          b->enable_state == bp_disabled ? breakpoint_state::disabled : breakpoint_state::enabled;
      p.hit = b->hit_count != 0;
      p.conditional = !b->cond_string.empty();
      p.hardware = b->type == bp_hardware_breakpoint;
      p.file = source_file(loc->symtab);
      p.line = loc->line_number;
      p.address = loc->address;
      places.push_back(p);
    }
  }
  return places;
}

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

breakpoint_handle breakpoint_handle::first() { return breakpoint_handle(all_breakpoints()); }

breakpoint_handle breakpoint_handle::numbered(int number) {
  return breakpoint_handle(breakpoint_by_number(number));
}

breakpoint_handle breakpoint_handle::next() const { return breakpoint_handle(b_->next); }

int breakpoint_handle::number() const { return b_->number; }

bool breakpoint_handle::user() const { return b_->number > 0; }

breakpoint_kind breakpoint_handle::kind() const {
  switch (b_->type) {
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

bool breakpoint_handle::is_watchpoint() const { return ::is_watchpoint(b_); }

void breakpoint_handle::print() const { print_breakpoint_record(b_); }

void *breakpoint_handle::script_object() const { return b_->python_object; }

void breakpoint_handle::bind_script_object(void *object) const { b_->python_object = object; }

arch_handle breakpoint_handle::arch() const { return arch_handle(b_->arch); }

program_space_handle breakpoint_handle::space() const { return program_space_handle(b_->pspace); }

frame_key breakpoint_handle::frame() const { return frame_key(b_->frame_id); }

void breakpoint_handle::tie_to_frame(const frame_key &frame, program_space_handle space) const {
  b_->frame_id = frame.id();
  b_->pspace = space.get();
}

bool breakpoint_handle::enabled() const { return b_->enable_state == bp_enabled; }

void breakpoint_handle::set_enabled(bool enabled) const {
  if (enabled)
    switch_breakpoint_on(b_);
  else
    switch_breakpoint_off(b_);
}

bool breakpoint_handle::temporary() const {
  return b_->disposition == disp_del || b_->disposition == disp_del_at_stop;
}

bool breakpoint_handle::pending() const { return b_->loc == nullptr; }

bool breakpoint_handle::silent() const { return b_->silent; }

void breakpoint_handle::set_silent(bool silent) const { set_breakpoint_silent(b_, silent); }

int breakpoint_handle::thread() const { return b_->thread; }

void breakpoint_handle::set_thread(int thread) const { set_breakpoint_thread(b_, thread); }

int breakpoint_handle::task() const { return b_->task; }

void breakpoint_handle::clear_task() const { set_breakpoint_task(b_, 0); }

int breakpoint_handle::ignore_count() const { return b_->ignore_count; }

void breakpoint_handle::set_ignore_count(int count) const {
  apply_ignore_count(b_->number, count, 0);
}

int breakpoint_handle::hit_count() const { return b_->hit_count; }

void breakpoint_handle::clear_hit_count() const { b_->hit_count = 0; }

std::string breakpoint_handle::location_text() const {
  const char *text = b_->location ? event_location_to_string(b_->location.get()) : nullptr;
  return text ? text : "";
}

std::string breakpoint_handle::expression_text() const {
  return static_cast<const watchpoint *>(b_)->exp_text;
}

std::string breakpoint_handle::condition() const { return b_->cond_string; }

void breakpoint_handle::set_condition(const std::string &text) const {
  refuse_condition_beside_stop_method(b_);
  replace_breakpoint_condition(b_, text.c_str(), 0);
}

bool breakpoint_handle::has_commands() const { return b_->commands != nullptr; }

std::string breakpoint_handle::commands_text() const {
  string_file stb;
  cli_ui_out out(&stb);
  print_command_line_tree(&out, b_->commands.get(), 0);
  return stb.string();
}

void breakpoint_handle::set_commands_text(const std::string &text) const {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string::npos) nl = text.size();
    if (nl > start) lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  size_t next = 0;
  set_commands(
      [&]() -> const char * { return next < lines.size() ? lines[next++].c_str() : nullptr; });
}

void breakpoint_handle::set_commands(const std::function<const char *()> &read) const {
  set_breakpoint_command_list(b_, read_command_lines_with(read, 1));
}

void breakpoint_handle::remove() const { delete_breakpoint(b_); }

void create_script_breakpoint(arch_handle arch, const script_breakpoint_spec &spec) {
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
  breakpoint_create_options options;
  options.temporary = spec.temporary;
  options.pending_break = AUTO_BOOLEAN_TRUE;
  options.ops = kind_ops_for_location(location.get(), false);
  options.internal = spec.internal;
  create_breakpoint(arch.get(), location.get(), options);
}

void create_script_watchpoint(const char *expression, watch_access access, bool internal) {
  watch_with_access(skip_leading_blanks(expression).c_str(), access, internal);
}

void create_address_breakpoint(arch_handle arch, uint64_t address, int thread, bool internal) {
  event_location_up location = make_address_location(address, nullptr, 0);
  breakpoint_create_options options;
  options.thread = thread;
  options.temporary = true;
  options.pending_break = AUTO_BOOLEAN_TRUE;
  options.internal = internal;
  create_breakpoint(arch.get(), location.get(), options);
}

std::vector<breakpoint_handle> stop_chain_breakpoints(const bpstat *chain) {
  std::vector<breakpoint_handle> hit;
  for (const bpstat *bs = chain; bs; bs = bs->next)
    if (bs->breakpoint_at) hit.emplace_back(bs->breakpoint_at);
  return hit;
}

breakpoint_handle stop_chain_first_breakpoint(const bpstat *chain) {
  return breakpoint_handle(chain ? chain->breakpoint_at : nullptr);
}

bool breakpoint_script_answers::stops(breakpoint_handle) { return true; }
const char *breakpoint_script_answers::stop_method_title(breakpoint_handle) { return nullptr; }
void breakpoint_script_answers::release(breakpoint_handle) {}

breakpoint_script_answers &breakpoint_script_answer_hooks() {
  return *installed_interface<breakpoint_script_answers>();
}

void _install_breakpoints() {
  // The breakpoints' own hooks, answered by the scripts' answers above with
  // the breakpoint as a handle.
  static struct : breakpoint_script_interface {
    bool stops(breakpoint *b) override {
      return breakpoint_script_answer_hooks().stops(breakpoint_handle(b));
    }
    const char *stop_method_title(breakpoint *b) override {
      return breakpoint_script_answer_hooks().stop_method_title(breakpoint_handle(b));
    }
  } scripts;
  install_hooks<breakpoint_script_interface>(scripts);
  static struct : breakpoint_release_interface {
    void release(breakpoint *b) override {
      breakpoint_script_answer_hooks().release(breakpoint_handle(b));
    }
  } releaser;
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
  const breakpoint_ops *ops = &bkpt_breakpoint_ops;
  switch (request.kind) {
    case breakpoint_request_kind::software:
      break;
    case breakpoint_request_kind::hardware:
      type = bp_hardware_breakpoint;
      break;
    case breakpoint_request_kind::dprintf:
      type = bp_dprintf;
      ops = &dprintf_breakpoint_ops;
      break;
    case breakpoint_request_kind::tracepoint:
      type = bp_tracepoint;
      ops = &tracepoint_breakpoint_ops;
      break;
    case breakpoint_request_kind::fast_tracepoint:
      type = bp_fast_tracepoint;
      ops = &tracepoint_breakpoint_ops;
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
  breakpoint_create_options options;
  options.cond_string = request.condition ? request.condition->c_str() : nullptr;
  options.thread = request.thread;
  options.extra_string = request.extra.c_str();
  options.temporary = request.temporary;
  options.type_wanted = type;
  options.ignore_count = request.ignore_count;
  options.pending_break = request.keep_unresolved ? AUTO_BOOLEAN_TRUE : AUTO_BOOLEAN_FALSE;
  options.ops = ops;
  options.enabled = request.enabled;
  create_breakpoint(current_architecture(), location.get(), options);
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

bool set_tracepoint_pass_count(int number, int count) {
  tracepoint *t = tracepoint_by_number(number);
  if (!t) return false;
  t->pass_count = count;
  zek::observers::events.breakpoint_modified.notify(t);
  return true;
}
