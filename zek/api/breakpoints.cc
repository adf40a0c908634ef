// What the front ends see of breakpoints: see breakpoints.h.
#include "zek/api/breakpoints.h"

#include "zek/api/handles.h"
#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/break_catch.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/breakpoint/line_location.h"
#include "zek/breakpoint/line_location_lexer.h"
#include "zek/breakpoint/location.h"
#include "zek/cli/cli_script.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/support/cli_out.h"
#include "zek/support/installed_interface.h"
#include "zek/support/observable.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/symtab_handles.h"
#include "zek/arch/arch_handles.h"
#include "zeksupport/errors.h"

// Lets front ends read, change and create breakpoints without holding breakpoint pointers. A
// breakpoint_handle carries just an identity, which rec turns back into the live record on each
// use, raising an error once the breakpoint is gone. The creation functions turn a request into an
// event location plus options and pass both to create_breakpoint. Events and script questions
// travel the other way: internal hooks and observers receive a breakpoint pointer, wrap it with
// handle_of and pass it on. _install_breakpoints has to run before the script hooks are reached.
std::vector<breakpoint_place> breakpoint_places(breakpoint_handle skip) {
  std::vector<breakpoint_place> places;
  for (breakpoint *b = all_breakpoints(); b; b = b->next) {
    // An empty handle has identity 0, the value handle_of gives for no breakpoint, so passing one
    // is the way to leave nothing out.
    if (b->identity == skip.identity()) continue;
    // One entry per location: a breakpoint with three locations yields three places with the same
    // state and hit flag, and one with no location yet yields none.
    for (bp_location *loc = b->loc; loc; loc = loc->next) {
      breakpoint_place p;
      p.state =
          b->enable_state == bp_disabled ? breakpoint_state::disabled : breakpoint_state::enabled;
      p.hit = b->hit_count != 0;
      p.conditional = !b->cond_string.empty();
      p.hardware = is_hardware_breakpoint(b);
      p.file = handle_of(loc->symtab);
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
// Scripts see these values as plain numbers and kind() casts to the enum unchecked, so both enums
// must agree; renumbering either one stops the build here.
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

// The handle of B (none for null), and the breakpoint of B, which must be
// there still.
breakpoint_handle handle_of(const breakpoint *b) {
  return breakpoint_handle::identified(b ? b->identity : 0);
}

// Looks the identity up afresh each time, so a handle kept past the breakpoint's deletion leads to
// an error instead of a dangling pointer. Don't store the result across anything that may delete
// breakpoints.
breakpoint *rec(const breakpoint_handle &handle) {
  breakpoint *b = breakpoint_with_identity(handle.identity());
  if (!b) raise_error("Breakpoint no longer exists.");
  return b;
}

// TEXT without its leading blanks, as the commands read it.
std::string skip_leading_blanks(const char *text) {
  while (*text == ' ' || *text == '\t') ++text;
  return text;
}

}  // namespace

breakpoint_handle breakpoint_handle::first() { return handle_of(all_breakpoints()); }

breakpoint_handle breakpoint_handle::numbered(int number) {
  return handle_of(breakpoint_by_number(number));
}

// Accepts any number without checking it; whether a breakpoint answers to it is found out later,
// by operator bool or rec.
breakpoint_handle breakpoint_handle::identified(unsigned long identity) {
  breakpoint_handle b;
  b.identity_ = identity;
  return b;
}

// The way to test a handle without risking an error, since it looks the identity up itself and
// doesn't go through rec.
breakpoint_handle::operator bool() const { return breakpoint_with_identity(identity_) != nullptr; }

// The last breakpoint gives an empty handle, which tests false and ends a loop. When removing
// during a walk, fetch next() first: after remove() this call raises.
breakpoint_handle breakpoint_handle::next() const { return handle_of(rec(*this)->next); }

int breakpoint_handle::number() const { return rec(*this)->number; }

// Numbers above zero belong to the user's breakpoints; zero and negative ones count as internal.
bool breakpoint_handle::user() const { return rec(*this)->number > 0; }

breakpoint_kind breakpoint_handle::kind() const {
  return static_cast<breakpoint_kind>(bptype_row_of(rec(*this)->type).script_number);
}

bool breakpoint_handle::is_watchpoint() const { return ::is_watchpoint(rec(*this)); }

void breakpoint_handle::print() const { print_breakpoint_record(rec(*this)); }

void *breakpoint_handle::script_object() const { return rec(*this)->python_object; }

// Keeps the bare pointer and touches no reference count, so the caller must keep the object alive
// while it is bound.
void breakpoint_handle::bind_script_object(void *object) const {
  rec(*this)->python_object = object;
}

arch_handle breakpoint_handle::arch() const { return handle_of(rec(*this)->arch); }

program_space_handle breakpoint_handle::space() const {
  const program_space *space = rec(*this)->pspace;
  return program_space_handle::identified(space ? space->identity : 0);
}

frame_key breakpoint_handle::frame() const { return frame_key(rec(*this)->frame_id); }

// The space is looked up by identity, so the record holds whatever program space has that identity
// now.
void breakpoint_handle::tie_to_frame(const frame_key &frame, program_space_handle space) const {
  breakpoint *b = rec(*this);
  b->frame_id = frame.id();
  b->pspace = program_space_with_identity(space.identity());
}

bool breakpoint_handle::enabled() const { return rec(*this)->enable_state == bp_enabled; }

void breakpoint_handle::set_enabled(bool enabled) const {
  if (enabled)
    switch_breakpoint_on(rec(*this));
  else
    switch_breakpoint_off(rec(*this));
}

// Both dispositions count, whether deletion comes at the hit or at the next stop; any other one
// means the breakpoint stays.
bool breakpoint_handle::temporary() const {
  bpdisp disposition = rec(*this)->disposition;
  return disposition == disp_del || disposition == disp_del_at_stop;
}

// No locations means the place hasn't been resolved, the same breakpoints that breakpoint_places
// passes over.
bool breakpoint_handle::pending() const { return rec(*this)->loc == nullptr; }

bool breakpoint_handle::silent() const { return rec(*this)->silent; }

void breakpoint_handle::set_silent(bool silent) const { set_breakpoint_silent(rec(*this), silent); }

int breakpoint_handle::thread() const { return rec(*this)->thread; }

void breakpoint_handle::set_thread(int thread) const { set_breakpoint_thread(rec(*this), thread); }

int breakpoint_handle::task() const { return rec(*this)->task; }

void breakpoint_handle::clear_task() const { set_breakpoint_task(rec(*this), 0); }

int breakpoint_handle::ignore_count() const { return rec(*this)->ignore_count; }

// Goes by breakpoint number, not by record, because that is what apply_ignore_count takes.
void breakpoint_handle::set_ignore_count(int count) const {
  apply_ignore_count(rec(*this)->number, count, 0);
}

int breakpoint_handle::hit_count() const { return rec(*this)->hit_count; }

void breakpoint_handle::clear_hit_count() const { rec(*this)->hit_count = 0; }

std::string breakpoint_handle::location_text() const {
  const char *text =
      rec(*this)->location ? event_location_to_string(rec(*this)->location.get()) : nullptr;
  // Either a missing location or a null text becomes an empty string, since a std::string can't be
  // built from null.
  return text ? text : "";
}

// The cast is unchecked, so call this only when is_watchpoint() holds; on another breakpoint it
// would read memory that isn't a watchpoint's.
std::string breakpoint_handle::expression_text() const {
  return static_cast<const watchpoint *>(rec(*this))->exp_text;
}

std::string breakpoint_handle::condition() const { return rec(*this)->cond_string; }

void breakpoint_handle::set_condition(const std::string &text) const {
  // Has to come before the replacement, so that a refusal leaves the old condition in place.
  refuse_condition_beside_stop_method(rec(*this));
  replace_breakpoint_condition(rec(*this), text.c_str(), 0);
}

bool breakpoint_handle::has_commands() const { return rec(*this)->commands != nullptr; }

std::string breakpoint_handle::commands_text() const {
  string_file stb;
  // Writes through the pointer to stb, which must therefore be declared first and outlive it.
  cli_ui_out out(&stb);
  print_command_line_tree(&out, rec(*this)->commands.get(), 0);
  return stb.string();
}

void breakpoint_handle::set_commands_text(const std::string &text) const {
  std::vector<std::string> lines;
  size_t start = 0;
  // Splits at newlines and drops empty lines. For "a\n\nb", start goes 0, 2, 3 and then 5, giving
  // "a" and "b". The test is <= because start passes the end only after the last piece has been
  // handled.
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string::npos) nl = text.size();
    if (nl > start) lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  size_t next = 0;
  // The reader hands out pointers into lines, which stay valid because the vector no longer
  // changes, and returns null once all are used up, which ends the input.
  set_commands(
      [&]() -> const char * { return next < lines.size() ? lines[next++].c_str() : nullptr; });
}

void breakpoint_handle::set_commands(const std::function<const char *()> &read) const {
  set_breakpoint_command_list(rec(*this), read_command_lines_with(read, 1));
}

void breakpoint_handle::remove() const { delete_breakpoint(rec(*this)); }

void create_script_breakpoint(arch_handle arch, const script_breakpoint_spec &spec) {
  symbol_name_match_type match = spec.qualified ? symbol_name_match_full : symbol_name_match_wild;
  event_location_up location;
  if (spec.spec) {
    // The copy must live until parsing ends, as p points into it and is moved along by the parser.
    std::string copy = skip_leading_blanks(spec.spec);
    const char *p = copy.c_str();
    location = parse_event_location(&p, current_language(), match);
  } else {
    // Reached only without a spec text; when one is given, source, function, label and line are
    // ignored.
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
  // A location that can't be resolved yet is kept as a pending breakpoint instead of failing.
  options.pending_break = AUTO_BOOLEAN_TRUE;
  options.ops = kind_ops_for_location(location.get(), false);
  options.internal = spec.internal;
  create_breakpoint(record_of(arch), location.get(), options);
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
  create_breakpoint(record_of(arch), location.get(), options);
}

// Entries whose breakpoint is null are left out, so the result may be shorter than the chain, or
// empty.
std::vector<breakpoint_handle> stop_chain_breakpoints(const bpstat *chain) {
  std::vector<breakpoint_handle> hit;
  for (const bpstat *bs = chain; bs; bs = bs->next)
    if (bs->breakpoint_at) hit.push_back(handle_of(bs->breakpoint_at));
  return hit;
}

// Looks at the head alone: if its breakpoint is null the handle is empty, even when a later entry
// has one.
breakpoint_handle stop_chain_first_breakpoint(const bpstat *chain) {
  return handle_of(chain ? chain->breakpoint_at : nullptr);
}

void observe_breakpoints(breakpoint_change change, std::function<void(breakpoint_handle)> f,
                         const zek::observers::token *token) {
  // Owns the callback and is moved into exactly one observer list, as each case returns after
  // registering.
  auto told = [f = std::move(f)](breakpoint *b) { f(handle_of(b)); };
  auto &events = zek::observers::events;
  switch (change) {
    case breakpoint_change::created:
      events.breakpoint_created.add_observer(std::move(told), token);
      return;
    case breakpoint_change::deleted:
      events.breakpoint_deleted.add_observer(std::move(told), token);
      return;
    case breakpoint_change::modified:
      events.breakpoint_modified.add_observer(std::move(told), token);
      return;
  }
}

// With no script support installed, these defaults let every stop stand, report no stop method and
// release nothing.
bool breakpoint_script_answers::stops(breakpoint_handle) { return true; }
const char *breakpoint_script_answers::stop_method_title(breakpoint_handle) { return nullptr; }
void breakpoint_script_answers::release(breakpoint_handle) {}

breakpoint_script_answers &breakpoint_script_answer_hooks() {
  return *installed_interface<breakpoint_script_answers>();
}

// The two hook objects are static because they must outlive this call. They look up
// breakpoint_script_answer_hooks() at each question, so answers installed later are still picked
// up.
void _install_breakpoints() {
  // The breakpoints' own hooks, answered by the scripts' answers above with
  // the breakpoint as a handle.
  static struct : breakpoint_script_interface {
    bool stops(breakpoint *b) override {
      return breakpoint_script_answer_hooks().stops(handle_of(b));
    }
    const char *stop_method_title(breakpoint *b) override {
      return breakpoint_script_answer_hooks().stop_method_title(handle_of(b));
    }
  } scripts;
  install_hooks<breakpoint_script_interface>(scripts);
  static struct : breakpoint_release_interface {
    void release(breakpoint *b) override { breakpoint_script_answer_hooks().release(handle_of(b)); }
  } releaser;
  install_hooks<breakpoint_release_interface>(releaser);
}

// Moves *text past what the parser consumed, so the caller can go on from there. Text that gives
// no location yields an empty list, while one location may yield several lines.
std::vector<code_line> decode_location_text(const char **text, const language_defn *language) {
  event_location_up location = parse_event_location_basic(text, language, symbol_name_match_wild);
  if (!location) return {};
  std::vector<code_line> lines;
  for (const symtab_and_line &sal : decode_line_1(location.get(), 0, nullptr, nullptr, 0))
    lines.push_back(code_line_of(sal));
  return lines;
}

// The parsed value is dropped; the call matters only for the error that bad text raises.
void check_breakpoint_line(const char *text) { parse_line_offset_text(text); }

void create_requested_breakpoint(const breakpoint_request &request, const char *word) {
  bptype type = bp_breakpoint;
  const breakpoint_ops *ops = &ordinary_breakpoint_ops;
  switch (request.kind) {
    case breakpoint_request_kind::software:
      break;
    case breakpoint_request_kind::hardware:
      // Hardware differs by type and keeps the ordinary operations; dprintf and the tracepoints do
      // the reverse, changing the operations while the wanted type stays bp_breakpoint.
      type = bp_hardware_breakpoint;
      break;
    case breakpoint_request_kind::dprintf:
      ops = &dprintf_breakpoint_ops;
      break;
    case breakpoint_request_kind::tracepoint:
      ops = &tracepoint_ops;
      break;
    case breakpoint_request_kind::fast_tracepoint:
      ops = &fast_tracepoint_ops;
      break;
  }
  event_location_up location;
  if (request.linespec) {
    // The basic form: "*ADDRESS" and probe texts as well as linespecs.
    const char *p = request.linespec->c_str();
    location = parse_event_location_basic(&p, current_language(), symbol_name_match_wild);
    // The parser stops where the location ends, so anything left would otherwise be silently
    // ignored.
    if (*p != '\0') raise_error("Garbage '%s' at end of location", p);
  } else {
    // A file alone names no place in it. With word "break" the message starts "-break-insert:", so
    // word must be the command's middle part.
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
  // Borrowed from the request, as is the extra text, so the request must outlive the
  // create_breakpoint call. Null means no condition.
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
  // The count is written straight into the record, so observers learn of it only from this notice,
  // which must follow the write.
  zek::observers::events.breakpoint_modified.notify(t);
  return true;
}
