// Trace frames: selecting one (the tfind family), the variables that
// follow the selection, tdump, and the trace state variable commands.
#include "zek/tracepoint/trace_frames.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/value/frame_print.h"
#include "zek/arch/regcache.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/breakpoint/breakpoint_record.h"
#include "zek/breakpoint/line_location.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/cli_utils.h"
#include "zek/remote/remote.h"
#include "zek/support/command_line.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/session_flags.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zek/support/ui_out.h"
#include "zek/support/warnings.h"
#include "zek/symtab/line_table.h"
#include "zek/symtab/source.h"
#include "zek/symtab/symtab.h"
#include "zek/target/dcache.h"
#include "zek/target/target.h"
#include "zek/target/trace_status.h"
#include "zek/tracepoint/trace_run.h"
#include "zek/tracepoint/trace_state.h"
#include "zek/tracepoint/tracepoint_actions.h"
#include "zek/value/eval.h"
#include "zek/value/internalvar.h"
#include "zek/value/value.h"
#include "zek/value/symbolic_address.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zek/value/parse_eval.h"
#include "zek/types/builtin_types.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

// Moves the debugger between recorded trace frames and keeps the trace state variables. Each tfind
// command works out a search kind with its number or addresses and ends in select_traceframe,
// which asks the target for the frame, drops cached state, tells observers and sets the
// convenience variables. tdump then uses that selection to replay the tracepoint's collect
// actions. Trace state variables live in the one list behind tsvs(), which a session reset
// empties. Two helpers near the end serve recorded frames: one tests a frame against a search, the
// other supplies its registers.
static const char zek_source_file[] = "zek/tracepoint";

namespace {

const char *skip_blanks(const char *p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

target_ops *top() { return top_of_target_stack(); }

LONGEST parse_and_eval_long(const char *text) {
  return value_to_longest(parse_eval_expression(text));
}
CORE_ADDR parse_and_eval_address(const char *text) {
  return value_to_address(parse_eval_expression(text));
}
std::string plongest(LONGEST v) { return std::to_string(static_cast<long long>(v)); }

std::vector<std::string> split_words(const char *text) {
  std::vector<std::string> words;
  for (const char *p = skip_blanks(text); *p != '\0'; p = skip_blanks(p)) {
    const char *start = p;
    while (*p != '\0' && *p != ' ' && *p != '\t') ++p;
    words.emplace_back(start, static_cast<size_t>(p - start));
  }
  return words;
}

void set_traceframe_number_variable(int number) {
  set_internalvar_integer(lookup_internalvar("trace_frame"), number);
}

void set_tracepoint_number_variable(int number) {
  set_internalvar_integer(lookup_internalvar("tracepoint"), number);
}

// Translates the target's numbering back to a tracepoint here, where number and number_on_target
// may differ. Returns null when nothing in the list matches.
tracepoint *tracepoint_by_target_number(int number) {
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    if (breakpoint_is_tracepoint_kind(b) &&
        static_cast<tracepoint *>(b)->number_on_target == number)
      return static_cast<tracepoint *>(b);
  return nullptr;
}

void refuse_while_trace_running() {
  trace_status *ts = trace_status_record();
  // A trace file may carry a status that says running, yet its frames can still be looked at, so
  // only a live run is refused.
  if (ts->running && ts->trace_file == nullptr)
    raise_error("May not look at trace frames while trace is running.");
}

void set_source_variables(frame_info *frame) {
  internalvar *line = lookup_internalvar("trace_line");
  internalvar *func = lookup_internalvar("trace_func");
  internalvar *file = lookup_internalvar("trace_file");
  CORE_ADDR pc = 0;
  // No frame, or a frame whose PC was not collected, gives line -1 and clears function and file,
  // so values from the previous frame do not linger.
  if (frame == nullptr || !get_frame_pc_if_available(frame, &pc)) {
    set_internalvar_integer(line, -1);
    clear_internalvar(func);
    clear_internalvar(file);
    return;
  }
  symtab_and_line sal = find_line_at_pc_in_section(pc, nullptr, 0);
  set_internalvar_integer(line, sal.line);
  symbol *function = find_function_at_pc(pc);
  if (function != nullptr && function->linkage_name != nullptr)
    internalvar_set_string(func, function->linkage_name);
  else
    clear_internalvar(func);
  if (sal.st != nullptr)
    internalvar_set_string(file, symtab_display_file_name(sal.st));
  else
    clear_internalvar(file);
}

}  // namespace

// Switches the target to a frame by number without notifying observers. Whatever number the target
// answers with becomes the selection, even after the warning, so the debugger's record agrees with
// the target. The current tracepoint number is left alone.
void select_traceframe_number(int number) {
  int tracepoint = -1;
  int got = top()->trace_find(tfind_by_number, number, 0, 0, &tracepoint);
  if (got != number) report_warning("could not change traceframe");
  selected_traceframe_number() = got;
  discard_traceframe_info();
  set_traceframe_number_variable(got);
  // Registers and frames read so far belong to the previous selection and would otherwise be shown
  // as the new frame's.
  invalidate_all_regcaches();
  reinit_frame_cache();
}

// Finds a frame by any tfind kind and makes it current. Number -1 with tfind_by_number means
// return to live debugging; for other requests a target answer of -1 means not found, which is an
// error at the terminal but in a script runs on and leaves $trace_frame at -1, so a loop can test
// for the end.
void select_traceframe(int kind, int number, CORE_ADDR addr1, CORE_ADDR addr2, int from_tty) {
  bool deselect = kind == tfind_by_number && number == -1;
  frame_id old_id{};
  bool had_frame = false;
  if (!deselect && (frames_available() || selected_traceframe_number() >= 0)) {
    // A trace frame that collected no registers has no frame to compare.
    try {
      old_id = get_frame_id(get_current_frame());
      had_frame = true;
    } catch (const zek_exception_error &) {
    }
  }
  int target_tracepoint = -1;
  int frame =
      top()->trace_find(static_cast<unsigned>(kind), number, addr1, addr2, &target_tracepoint);
  if (!deselect && frame == -1) {
    if (from_tty) raise_error("Target failed to find requested trace frame.");
    if (zek_session.info_verbose) stdout_puts_paged("End of trace buffer.\n");
  }
  tracepoint *t = tracepoint_by_target_number(target_tracepoint);
  // Both caches go before get_current_frame is called below, which could otherwise answer from the
  // old selection.
  reinit_frame_cache();
  invalidate_target_memory_cache();
  current_tracepoint_number() = t != nullptr ? t->number : target_tracepoint;
  set_tracepoint_number_variable(current_tracepoint_number());
  if (frame != selected_traceframe_number()) {
    // Observers hear of the change while the old number is still recorded. The second test skips
    // the switch if an observer has already made it.
    zek::observers::events.traceframe_changed.notify(frame, current_tracepoint_number());
    if (frame != selected_traceframe_number()) select_traceframe_number(frame);
  }
  set_traceframe_number_variable(frame);
  set_source_variables(frame == -1 ? nullptr : get_current_frame());
  if (frame >= 0)
    stdout_printf_paged("Found trace frame %d, tracepoint %d\n", frame,
                        current_tracepoint_number());
  else if (deselect)
    stdout_puts_paged("No longer looking at any trace frame\n");
  else
    stdout_puts_paged("No trace frame found\n");
  if (from_tty && (frames_available() || selected_traceframe_number() >= 0)) {
    frame_info *current = get_current_frame();
    // Staying in the same frame prints only the source line; a new one, or no earlier frame to
    // compare with, adds the location.
    bool same = had_frame && frame_id_eq(get_frame_id(current), old_id);
    print_stack_frame_safe(current, true, same ? SRC_LINE : SRC_AND_LOC, true);
  }
}

namespace {

void tfind_command(const char *args, int from_tty) {
  refuse_while_trace_running();
  int number;
  int current = selected_traceframe_number();
  if (args == nullptr || *args == '\0') {
    // With nothing selected this starts at frame 0; from frame 4 it goes to 5.
    number = current == -1 ? 0 : current + 1;
  } else if (std::strcmp(args, "-") == 0) {
    if (current == -1) raise_error("not debugging trace buffer");
    // Only a terminal user gets this error at frame 0; a script goes on with number -1, which
    // deselects the frame.
    if (from_tty && current == 0) raise_error("already at start of trace buffer");
    number = current - 1;
  } else if (std::strcmp(args, "-1") == 0) {
    number = -1;
  } else {
    number = static_cast<int>(parse_and_eval_long(args));
    if (number < -1) raise_error("invalid input (%d is less than zero)", number);
  }
  select_traceframe(tfind_by_number, number, 0, 0, from_tty);
}

// Has no check for a running trace, unlike the other tfind commands: it selects no trace frame,
// only leaves one.
void tfind_end_command(const char *, int from_tty) {
  select_traceframe(tfind_by_number, -1, 0, 0, from_tty);
}

void tfind_start_command(const char *, int from_tty) {
  refuse_while_trace_running();
  select_traceframe(tfind_by_number, 0, 0, 0, from_tty);
}

void tfind_pc_command(const char *args, int from_tty) {
  refuse_while_trace_running();
  CORE_ADDR pc = args == nullptr || *args == '\0' ? regcache_read_pc(current_thread_regcache())
                                                  : parse_and_eval_address(args);
  select_traceframe(tfind_by_pc, 0, pc, 0, from_tty);
}

void tfind_tracepoint_command(const char *args, int from_tty) {
  refuse_while_trace_running();
  int number;
  if (args == nullptr || *args == '\0') {
    if (current_tracepoint_number() == -1)
      raise_error("No current tracepoint -- please supply an argument.");
    number = current_tracepoint_number();
  } else {
    number = static_cast<int>(parse_and_eval_long(args));
  }
  // The search is given the target's numbering; a number unknown here is passed on as typed.
  if (tracepoint *t = tracepoint_by_number(number)) number = t->number_on_target;
  select_traceframe(tfind_by_tracepoint, number, 0, 0, from_tty);
}

void tfind_line_command(const char *args, int from_tty) {
  refuse_while_trace_running();
  symtab_and_line sal;
  bool given = args != nullptr && *args != '\0';
  if (given) {
    std::vector<symtab_and_line> sals =
        decode_line_with_current_source(args, DECODE_LINE_FUNFIRSTLINE);
    if (!sals.empty()) sal = sals.front();
  } else {
    sal = find_line_at_pc_in_section(get_frame_pc(get_current_frame()), nullptr, 0);
  }
  if (sal.st == nullptr) raise_error("No line number information available.");
  // The range found ends just past the line's code, while the search bounds are inclusive, hence
  // the end - 1 in the final call: a line from 0x1000 to 0x1010 is searched as 0x1000 to 0x100f.
  uint64_t start = 0, end = 0;
  if (sal.line <= 0 || !line_address_range(sal, &start, &end))
    raise_error("Line number %d is out of range for \"%s\".", sal.line,
                symtab_display_file_name(sal.st));
  // The line has an address but no machine code of its own, so the line found at that address is
  // tried instead; the second line_address_range call overwrites start and end with its range.
  if (start == end) {
    zekarch *arch = current_architecture();
    stdout_printf_paged("Line %d of \"%s\"", sal.line, symtab_display_file_name(sal.st));
    mark_wrap_point("  ");
    stdout_puts_paged(" is at address ");
    print_address_with_symbol(arch, start, zek_stdout);
    mark_wrap_point("  ");
    stdout_puts_paged(" but contains no code.\n");
    symtab_and_line next = find_line_at_pc_in_section(start, nullptr, 0);
    if (next.line > 0 && line_address_range(next, &start, &end) && start < end)
      stdout_printf_paged("Attempting to find line %d instead.\n", next.line);
    else
      raise_error("Cannot find a good line.");
  }
  // With a line named, a frame inside it; without, the next one outside the
  // current line.
  select_traceframe(given ? tfind_in_range : tfind_outside_range, 0, start, end - 1, from_tty);
}

void tfind_range_1(const char *args, int from_tty, int kind, const char *usage) {
  refuse_while_trace_running();
  if (args == nullptr || *args == '\0') {
    stdout_puts_paged(usage);
    return;
  }
  CORE_ADDR start, stop;
  if (const char *comma = std::strchr(args, ',')) {
    std::string first(args, static_cast<size_t>(comma - args));
    start = parse_and_eval_address(first.c_str());
    stop = parse_and_eval_address(skip_blanks(comma + 1));
  } else {
    start = parse_and_eval_address(args);
    stop = start + 1;
  }
  select_traceframe(kind, 0, start, stop, from_tty);
}

void tfind_range_command(const char *args, int from_tty) {
  tfind_range_1(args, from_tty, tfind_in_range, "Usage: tfind range STARTADDR, ENDADDR\n");
}

void tfind_outside_command(const char *args, int from_tty) {
  tfind_range_1(args, from_tty, tfind_outside_range, "Usage: tfind outside STARTADDR, ENDADDR\n");
}

// ---- trace state variables

struct tsv_state {
  // Held by pointer so that the addresses given out by find_trace_state_variable and
  // new_trace_state_variable stay valid as the vector grows.
  std::vector<std::unique_ptr<trace_state_variable>> list;
  // Counts up and is not wound back by deletions, so a number is not reused before a session
  // reset.
  int next_number = 1;
};

tsv_state &tsvs() {
  static tsv_state s;
  return s;
}

// Creates a variable, or changes the initial value of an existing one while leaving its number and
// current value alone. "$hits = 5" gives the name hits and initial value 5; "$hits" alone gives 0,
// also for a variable that had another initial value.
void tvariable_command(const char *args, int) {
  if (args == nullptr || *args == '\0') error_argument_required("Syntax is $NAME [ = EXPR ]");
  const char *p = skip_blanks(args);
  if (*p != '$') raise_error("Name of trace variable should start with '$'");
  const char *start = ++p;
  while (std::isalnum(static_cast<unsigned char>(*p)) || *p == '_') ++p;
  std::string name(start, static_cast<size_t>(p - start));
  p = skip_blanks(p);
  if (*p != '\0' && *p != '=') raise_error("Syntax must be $NAME [ = EXPR ]");
  check_tsv_name(name.c_str());
  // Evaluated before anything is looked up or created, so an expression that raises an error
  // leaves the list unchanged.
  LONGEST initial = *p == '=' ? parse_and_eval_long(p + 1) : 0;
  if (trace_state_variable *tsv = lookup_tsv_by_name(name.c_str())) {
    if (tsv->initial_value != initial) {
      tsv->initial_value = initial;
      zek::observers::events.tsv_modified.notify(tsv);
    }
    stdout_printf_paged("Trace state variable $%s now has initial value %s.\n", name.c_str(),
                        plongest(initial).c_str());
    return;
  }
  trace_state_variable *tsv = new_trace_state_variable(name.c_str());
  tsv->initial_value = initial;
  zek::observers::events.tsv_created.notify(tsv);
  stdout_printf_paged("Trace state variable $%s created, with initial value %s.\n", name.c_str(),
                      plongest(initial).c_str());
}

void delete_trace_variable_command(const char *args, int from_tty) {
  dont_repeat_command();
  tsv_state &s = tsvs();
  if (args == nullptr || *args == '\0') {
    if (ask_yes_no("Delete all trace state variables? ")) {
      s.list.clear();
      // A null pointer stands for all variables at once.
      zek::observers::events.tsv_deleted.notify(nullptr);
    }
    return;
  }
  (void)from_tty;
  std::vector<std::string> words = split_words(args);
  for (const std::string &w : words) {
    if (w.empty() || w[0] != '$') {
      report_warning("Name \"%s\" not prefixed with '$', ignoring", w.c_str());
      continue;
    }
    std::string name = w.substr(1);
    auto it =
        std::find_if(s.list.begin(), s.list.end(), [&](const auto &v) { return v->name == name; });
    if (it == s.list.end()) {
      report_warning("No trace variable named \"$%s\", not deleting", name.c_str());
      continue;
    }
    // Sent before the erase, because the pointer dies with the list entry.
    zek::observers::events.tsv_deleted.notify(it->get());
    s.list.erase(it);
  }
}

void info_tvariables_command(const char *, int) { list_trace_state_variables(); }

// ---- tdump

void dump_actions(command_line *action, bool stepping_actions, bool stepping_frame) {
  // Walks one action list and prints what its collect lines gathered. stepping_actions tells
  // whether the list is a while-stepping body, stepping_frame whether the selected frame is taken
  // to come from stepping; lines are shown only when the two agree, since otherwise they did not
  // produce this frame.
  for (; action != nullptr; action = action->next) {
    const char *p = skip_blanks(action->line.c_str());
    if (*p == '\0' || *p == '#') continue;
    cmd_list_element *c = lookup_command_1(&p, &cli_lists.cmdlist, nullptr, 1);
    if (c == nullptr || c == CMD_LIST_AMBIGUOUS)
      raise_error("Bad action list item: %s", action->line.c_str());
    if (is_while_stepping_command(c)) {
      zek_assert_as(action->body_list_1 == nullptr, "action->body_list_1 == nullptr");
      dump_actions(action->body_list_0.get(), true, stepping_frame);
      continue;
    }
    if (!is_collect_command(c) || stepping_actions != stepping_frame) continue;
    int limit = 0;
    p = skip_blanks(p);
    // Steps over modifiers, which play no part in printing: "/s buf, n" leaves the items buf and
    // n.
    if (*p == '/') {
      ++p;
      while (*p != '\0' && *p != ' ' && *p != '\t') ++p;
      (void)limit;
    }
    while (*p != '\0') {
      while (*p == ',' || *p == ' ' || *p == '\t') ++p;
      if (*p == '\0') break;
      const char *end = std::strchr(p, ',');
      std::string item(p, end != nullptr ? static_cast<size_t>(end - p) : std::strlen(p));
      while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
      // These are prefix tests that ignore case, so $reg, $regs and $REGS all list the registers.
      // $_ret prints nothing, and whatever fits none of them is evaluated as an expression.
      if (strncasecmp(item.c_str(), "$reg", 4) == 0)
        execute_command("info registers", 1);
      else if (strncasecmp(item.c_str(), "$_ret", 5) == 0)
        ;
      else if (strncasecmp(item.c_str(), "$loc", 4) == 0)
        execute_command("info locals", 1);
      else if (strncasecmp(item.c_str(), "$arg", 4) == 0)
        execute_command("info args", 1);
      else {
        stdout_printf_paged("%s = ", item.c_str());
        execute_command(("output " + item).c_str(), 1);
        stdout_puts_paged("\n");
      }
      p = end != nullptr ? end : p + std::strlen(p);
    }
  }
}

void tdump_command(const char *, int) {
  int number = current_tracepoint_number();
  if (number == -1) raise_error("No current trace frame.");
  tracepoint *t = tracepoint_by_number(number);
  if (t == nullptr) raise_error("No known tracepoint matches 'current' tracepoint #%d.", number);
  CORE_ADDR pc = regcache_read_pc(current_thread_regcache());
  bool stepping = true;
  // A frame counts as stepped unless its PC is one of the tracepoint's own addresses. With
  // locations 0x400 and 0x500, a PC of 0x404 selects the while-stepping actions and 0x500 the
  // top-level ones.
  for (bp_location *loc = t->loc; loc != nullptr; loc = loc->next)
    if (loc->address == pc) stepping = false;
  stdout_printf_paged("Data collected at tracepoint %d, trace frame %d:\n", number,
                      selected_traceframe_number());
  // Held in a local so the list lasts through the walk. Default collections count as top-level
  // actions, so they show only for a frame not taken as stepped.
  counted_command_line defaults = default_collect_actions(t);
  dump_actions(defaults.get(), false, stepping);
  dump_actions(t->commands.get(), false, stepping);
}

}  // namespace

namespace {

// "$_sdata": the selected frame's static trace data as characters, or void
// when the target has none to give.
value *make_sdata_value(zekarch *arch, internalvar *, void *) {
  const builtin_types *bt = arch_builtin_types(arch);
  std::optional<std::vector<zek_byte>> data =
      target_read_object_bytes(top(), TARGET_OBJECT_STATICTRACE, nullptr);
  if (!data || data->empty()) return new_value(bt->bt_void);
  return value_from_char_array(reinterpret_cast<const char *>(data->data()),
                               static_cast<int>(data->size()), bt->bt_true_char);
}

const internalvar_funcs sdata_funcs = {make_sdata_value, nullptr, nullptr};

}  // namespace

void list_trace_state_variables() {
  tsv_state &s = tsvs();
  // Values are fetched before the table opens, so an error raised by the target cannot cut a table
  // short. value_known records the outcome for the second loop.
  for (auto &v : s.list) {
    LONGEST value = 0;
    v->value_known = top()->get_trace_state_variable_value(v->number, &value);
    if (v->value_known) v->value = value;
  }
  ui_out *out = current_uiout;
  // Decides the wording for a value the target did not give: <unknown> during a run or with a
  // frame selected, <undefined> when there is neither.
  bool live = trace_status_record()->running || selected_traceframe_number() >= 0;
  {
    ui_out_emit_table table(out, 3, static_cast<int>(s.list.size()), "trace-variables");
    out->table_header(15, align_left, "name", "Name");
    out->table_header(11, align_left, "initial", "Initial");
    out->table_header(11, align_left, "current", "Current");
    out->table_body();
    for (auto &v : s.list) {
      ui_out_emit_tuple row(out, "variable");
      out->string_field_plain("name", "$" + v->name);
      out->string_field_plain("initial", plongest(v->initial_value));
      if (v->value_known)
        out->string_field_plain("current", plongest(v->value));
      else if (!out->is_mi_like_p())
        out->string_field("current", live ? "<unknown>" : "<undefined>", metadata_style().style());
      else
        out->skipped_field("current");
      out->output_text("\n");
    }
  }
  if (s.list.empty()) out->output_text("No trace state variables.\n");
}

// The name comes without its '$'. The pointer belongs to the list and is good until the variable
// is deleted or the session is reset.
trace_state_variable *find_trace_state_variable(const char *name) {
  for (auto &v : tsvs().list)
    if (v->name == name) return v.get();
  return nullptr;
}

// Writes commands that tvariable can read back, such as "tvariable $hits = 5". An initial value of
// 0 is omitted because tvariable assumes it.
void save_tsv_definitions(string_file *out) {
  for_each_tsv([out](const trace_state_variable &v) {
    out->print_formatted("tvariable $%s", v.name.c_str());
    if (v.initial_value != 0) out->print_formatted(" = %s", signed_decimal_string(v.initial_value));
    out->print_formatted("\n");
  });
}

// f must not create or delete variables, as that would invalidate the running loop.
void for_each_tsv(const std::function<void(const trace_state_variable &)> &f) {
  for (auto &v : tsvs().list) f(*v);
}

// Appends without checking the name, looking for a duplicate or notifying observers;
// tvariable_command does these around the call. The list keeps ownership of the result.
trace_state_variable *new_trace_state_variable(const char *name) {
  tsv_state &s = tsvs();
  auto v = std::make_unique<trace_state_variable>();
  v->name = name;
  v->number = s.next_number++;
  s.list.push_back(std::move(v));
  return s.list.back().get();
}

// Takes the name without '$' and raises an error unless it is made of letters, digits and
// underscores with at least one non-digit: 12 is refused, 1a and _1 pass.
void check_tsv_name(const char *name) {
  if (*name == '\0') raise_error("Must supply a non-empty variable name");
  bool digits_only = true;
  for (const char *p = name; *p != '\0'; ++p) {
    if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '_')
      raise_error("$%s is not a valid trace state variable name", name);
    if (!std::isdigit(static_cast<unsigned char>(*p))) digits_only = false;
  }
  if (digits_only) raise_error("$%s is not a valid trace state variable name", name);
}

void register_trace_frame_commands() {
  // Static because the command tables keep referring to it after this returns.
  static cmd_list tfindlist;
  cmd_list_element *tfind =
      add_prefix_command("tfind", class_tracepoints, tfind_command,
                         "Select a trace frame.\n"
                         "No argument means forward by one frame; '-' means backward by one "
                         "frame.",
                         &tfindlist, "tfind ", 1, &cli_lists.cmdlist);
  (void)tfind;
  add_command("outside", class_tracepoints, tfind_outside_command,
              "Select a trace frame whose PC is outside the given range (exclusive).\n"
              "Usage: tfind outside ADDR1, ADDR2",
              &tfindlist);
  add_command("range", class_tracepoints, tfind_range_command,
              "Select a trace frame whose PC is in the given range (inclusive).\n"
              "Usage: tfind range ADDR1, ADDR2",
              &tfindlist);
  add_command("line", class_tracepoints, tfind_line_command,
              "Select a trace frame by source line.\n"
              "Argument can be a line number (with optional source file),\n"
              "a function name, or '*' followed by an address.\n"
              "Default argument is 'the next source line that was traced'.",
              &tfindlist);
  add_command("tracepoint", class_tracepoints, tfind_tracepoint_command,
              "Select a trace frame by tracepoint number.\n"
              "Default is the tracepoint for the current trace frame.",
              &tfindlist);
  add_command("pc", class_tracepoints, tfind_pc_command,
              "Select a trace frame by PC.\n"
              "Default is the current PC, or the PC of the current trace frame.",
              &tfindlist);
  cmd_list_element *end =
      add_command("end", class_tracepoints, tfind_end_command,
                  "De-select any trace frame and resume 'live' debugging.", &tfindlist);
  add_alias_cmd("none", end, class_tracepoints, 0, &tfindlist);
  add_command("start", class_tracepoints, tfind_start_command,
              "Select the first trace frame in the trace buffer.", &tfindlist);
  add_top_command("tdump", class_tracepoints, tdump_command,
                  "Print everything collected at the current tracepoint.");
  add_top_command("tvariable", class_tracepoints, tvariable_command,
                  "Define a trace state variable.\n"
                  "Argument is a $-prefixed name, optionally followed\n"
                  "by '=' and an expression that sets the initial value\n"
                  "at the start of tracing.");
  add_command("tvariable", class_tracepoints, delete_trace_variable_command,
              "Delete one or more trace state variables.\n"
              "Arguments are the names of the variables to delete.\n"
              "If no arguments are supplied, delete all variables.",
              &cli_lists.deletelist);
  new_lazy_internalvar("_sdata", &sdata_funcs, nullptr);
  add_info_command("tvariables", info_tvariables_command,
                   "Status of trace state variables and their values.");
}

// Tells whether a recorded frame answers a search. A number matches exactly, wherever the
// selection stands; the other kinds accept only frames after the selected one, so repeating a
// search moves forward, and with -1 selected it can start at frame 0. address is called only for
// the kinds that compare addresses.
bool trace_file_frame_matches(unsigned type, int num, CORE_ADDR addr1, CORE_ADDR addr2, int frame,
                              int number, const std::function<CORE_ADDR()> &address) {
  if (type == tfind_by_number) return frame == num;
  if (frame <= selected_traceframe_number()) return false;
  switch (type) {
    case tfind_by_pc:
      return address() == addr1;
    case tfind_by_tracepoint: {
      tracepoint *t = tracepoint_by_number(num);
      return t != nullptr && t->number_on_target == number;
    }
    case tfind_in_range: {
      CORE_ADDR addr = address();
      // Both ends count: for 0x1000 to 0x100f, an address of 0x100f matches here, while 0x1010
      // matches only the outside search, which is the exact opposite.
      return addr1 <= addr && addr <= addr2;
    }
    case tfind_outside_range: {
      CORE_ADDR addr = address();
      return addr < addr1 || addr > addr2;
    }
    default:
      raise_internal_error(zek_source_file, __LINE__, "unknown tfind type");
  }
}

// Fills regs from a frame's collected register block, or tries to guess the PC when block is null.
// With a block, regno picks one register, or -1 all that are not yet known.
void supply_traceframe_registers(regcache *regs, int regno, const zek_byte *block,
                                 long long block_size) {
  zekarch *arch = regs->arch();
  if (block != nullptr) {
    for (int r = 0; r < zekarch_num_regs(arch); ++r) {
      int number = 0;
      long long offset = 0;
      if (!remote_register_number_and_offset(arch, r, &number, &offset)) continue;
      int size = register_size(arch, r);
      // Stops at the first register that does not fit whole: offset 128 with size 8 needs 136
      // bytes, so a block of 132 ends the loop and later registers stay unsupplied.
      if (offset + size > block_size) break;
      if (regs->register_status_of(r) != REG_UNKNOWN) continue;
      if (regno == -1 || regno == r) {
        regs->supply_raw_register(r, block + offset);
        if (regno == r) break;
      }
    }
    return;
  }
  // Every register is first supplied without contents, whatever regno asks for; the guess at the
  // end then replaces what it can.
  for (int r = 0; r < zekarch_num_regs(arch); ++r) regs->supply_raw_register(r, nullptr);
  tracepoint *t = tracepoint_by_number(current_tracepoint_number());
  if (t == nullptr || t->loc == nullptr) return;
  // With no registers collected, nothing here tells which location was hit, so the PC can be
  // inferred only from a single one.
  if (t->loc->next != nullptr) {
    report_warning("Tracepoint %d has multiple locations, cannot infer $pc", t->number);
    return;
  }
  // A stepping frame may have been taken at some later instruction, not at the tracepoint's
  // address.
  if (t->step_count > 0) {
    report_warning("Tracepoint %d does while-stepping, cannot infer $pc", t->number);
    return;
  }
  zekarch_guess_tracepoint_registers(arch, regs, t->loc->address);
}

void _install_trace_frames() {
  // Replaces list and counter together, so numbering starts at 1 again. No tsv_deleted event is
  // sent.
  register_session_reset([] { tsvs() = tsv_state(); });
}
