// The commands that act on existing breakpoints by number: delete, clear,
// enable (once, count, delete), disable, and the condition, commands and
// ignore commands with the operations behind them.
#include <algorithm>
#include <cstring>

#include "zek/value/frame_print.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/cli_hooks.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/infrun.h"
#include "zek/target/target.h"
#include "zek/support/exceptions.h"
#include "zek/support/installed_interface.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/symtab/overlay.h"
#include "zek/symtab/source.h"
#include "zek/symtab/source_listing.h"
#include "zek/support/command_line.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/parse.h"
#include "zek/value/value_scalar.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

const char *const what_names[2][6] = {
    {"Negative breakpoint number '%.*s'", "Bad breakpoint number '%.*s'",
     "Bad breakpoint number at or near: '%s'", "Inverted breakpoint range at '%.*s'", "", ""},
    {"Negative breakpoint location number '%.*s'", "Bad breakpoint location number '%.*s'",
     "Bad breakpoint location number at or near: '%s'",
     "Inverted breakpoint location range at '%.*s'", "", ""},
};

int parse_breakpoint_id_number(int what, const char *text, int trailer, const char **end_out) {
  const char *p = text;
  int num = parse_number_with_trailer(&p, trailer);
  int len = static_cast<int>(p - text);
  if (num < 0) raise_error(what_names[what][0], len, text);
  if (num == 0) raise_error(what_names[what][1], len, text);
  if (end_out != nullptr) *end_out = p;
  return num;
}

std::pair<int, int> parse_breakpoint_id_range(int what, const std::string &word, size_t offset) {
  const char *start = word.c_str() + offset;
  const char *dash = std::strchr(start, '-');
  if (dash == nullptr) {
    int n = parse_breakpoint_id_number(what, start, 0, nullptr);
    return {n, n};
  }
  if (dash[1] == '\0') raise_error(what_names[what][2], start);
  std::string first_text(start, static_cast<size_t>(dash - start));
  int first = parse_breakpoint_id_number(what, first_text.c_str(), 0, nullptr);
  const char *end = nullptr;
  int last = parse_breakpoint_id_number(what, dash + 1, 0, &end);
  if (last < first) raise_error(what_names[what][3], static_cast<int>(end - start), start);
  return {first, last};
}

// In all-stop mode a target running the program in the background takes
// no request but the interrupt (the remote stub answers nothing else until
// the stop): a change to the breakpoints planted there could not be made
// whole, so the command is refused before it changes anything.
void refuse_change_while_running() {
  if (target_is_non_stop_p() || !any_thread_running()) return;
  target_ops *top = top_of_target_stack();
  if (top == nullptr || !(top->is_async_p() || top->can_async_p()) || console_prompt_blocked())
    return;
  raise_error(
      "Cannot execute this command while the target is running.\nUse the \"interrupt\" "
      "command to stop the target\nand then try again.");
}

void enable_location_range(int bp_num, int first, int last, bool enable) {
  if (first > last) return;
  // Stops at LAST itself: a range may end at the greatest int.
  for (int i = first;; ++i) {
    check_quit();
    breakpoint *b = breakpoint_by_number(bp_num);
    if (b == nullptr) raise_error("Bad breakpoint number '%d'", bp_num);
    if (i == 0) raise_error("Bad breakpoint location number '%d'", 0);
    bp_location *loc = b->loc;
    for (int n = 1; loc != nullptr && n < i; ++n) loc = loc->next;
    if (loc == nullptr) raise_error("Bad breakpoint location number '%d'", i);
    if (loc->enabled != enable) {
      loc->enabled = enable;
      flag_location_condition_changed(loc);
    }
    update_global_location_list(ugll_no_insertion);
    zek::observers::events.breakpoint_modified.notify(b);
    if (i == last) break;
  }
}

void enable_or_disable_command(const char *args, bool enable) {
  refuse_change_while_running();
  if (args == nullptr || *args == '\0') {
    for (breakpoint *b = all_breakpoints(), *next; b != nullptr; b = next) {
      next = b->next;
      if (!breakpoint_is_user_visible(b)) continue;
      if (enable)
        switch_breakpoint_on(b);
      else
        switch_breakpoint_off(b);
    }
    return;
  }
  const char *p = args;
  for (;;) {
    while (is_blank(*p)) ++p;
    if (*p == '\0') break;
    std::string word = extract_argument_word(&p);
    size_t dot = word.find('.');
    if (dot == std::string::npos) {
      auto [first, last] = parse_breakpoint_id_range(0, word, 0);
      for_each_breakpoint_in_range(first, last,
                                   enable ? switch_breakpoint_on : switch_breakpoint_off);
      continue;
    }
    if (dot == 0 || dot + 1 == word.size())
      raise_error("Bad breakpoint number at or near: '%s'", word.c_str());
    int bp_num = parse_breakpoint_id_number(0, word.c_str(), '.', nullptr);
    auto [first, last] = parse_breakpoint_id_range(1, word, dot + 1);
    enable_location_range(bp_num, first, last, enable);
  }
}

void delete_with_related(breakpoint *b) { for_each_related_breakpoint(b, delete_breakpoint); }

void enable_listed(const char *args, bpdisp disposition, int count) {
  refuse_change_while_running();
  for_each_breakpoint_in_list(args, [&](breakpoint *b) {
    for_each_related_breakpoint(b, [&](breakpoint *member) {
      enable_breakpoint_with_disposition(member, disposition, count);
    });
  });
}

}  // namespace

void for_each_breakpoint_in_range(int first, int last,
                                  const std::function<void(breakpoint *)> &fn) {
  if (first == 0) {
    report_warning("bad breakpoint number at or near '%d'", 0);
    return;
  }
  if (first > last) return;
  // Stops at LAST itself: a range may end at the greatest int.
  for (int n = first;; ++n) {
    check_quit();
    breakpoint *b = breakpoint_by_number(n);
    if (b != nullptr)
      fn(b);
    else
      stdout_printf_paged("No breakpoint number %d.\n", n);
    if (n == last) break;
  }
}

void for_each_breakpoint_in_list(const char *args, const std::function<void(breakpoint *)> &fn) {
  if (args == nullptr || *args == '\0') error_argument_required("one or more breakpoint numbers");
  number_or_range_parser parser(args);
  while (!parser.finished_p()) {
    int n = parser.next_number();
    for_each_breakpoint_in_range(n, n, fn);
  }
}

void for_each_related_breakpoint(breakpoint *b, const std::function<void(breakpoint *)> &fn) {
  breakpoint *related = b;
  for (;;) {
    breakpoint *next = related->related_breakpoint;
    bool last = next == related || next == b;
    fn(related);
    if (last) break;
    related = next;
  }
}

void enable_breakpoint_with_disposition(breakpoint *b, bpdisp disposition, int count) {
  if (is_hardware_breakpoint(b)) {
    int ok = top_of_target_stack()->can_use_hw_breakpoint(bp_hardware_breakpoint,
                                                          hardware_breakpoints_in_use() + 1, 0);
    if (ok == 0) raise_error("No hardware breakpoint support in the target.");
    if (ok < 0) raise_error("Hardware breakpoints used exceeds limit.");
  }
  if (is_watchpoint(b)) {
    enable_state orig = b->enable_state;
    try {
      b->enable_state = bp_enabled;
      update_watchpoint(static_cast<watchpoint *>(b), true);
    } catch (const zek_exception_error &ex) {
      b->enable_state = orig;
      report_exception_prefixed(zek_stderr, ex, "Cannot enable watchpoint %d: ", b->number);
      return;
    }
  }
  b->enable_state = bp_enabled;
  mark_breakpoint_conditions_modified(b);
  b->disposition = disposition;
  b->enable_count = count;
  update_global_location_list(ugll_insert_if_wanted);
  zek::observers::events.breakpoint_modified.notify(b);
}

void switch_breakpoint_on(breakpoint *b) {
  enable_breakpoint_with_disposition(b, b->disposition, 0);
}

void switch_breakpoint_off_now(breakpoint *b) {
  b->enable_state = bp_disabled;
  mark_breakpoint_conditions_modified(b);
  update_global_location_list(ugll_no_insertion);
  zek::observers::events.breakpoint_modified.notify(b);
}

void switch_breakpoint_off(breakpoint *b) {
  if (is_watchpoint_scope(b)) return;
  switch_breakpoint_off_now(b);
}

void enable_breakpoints_command(const char *args, int) { enable_or_disable_command(args, true); }
void disable_breakpoints_command(const char *args, int) { enable_or_disable_command(args, false); }
void enable_for_one_hit_command(const char *args, int) { enable_listed(args, disp_disable, 1); }
void enable_then_delete_command(const char *args, int) { enable_listed(args, disp_del, 1); }

void enable_for_count_command(const char *args, int) {
  if (args == nullptr || *args == '\0') error_argument_required("hit count");
  const char *p = args;
  int count = parse_number_argument(&p);
  enable_listed(p, disp_disable, count);
}

void delete_user_breakpoints(const char *args, int from_tty, bool (*filter)(const breakpoint *),
                             const char *question) {
  dont_repeat_command();
  // Listed numbers are deleted whatever their kind.
  if (args != nullptr && *args != '\0') {
    for_each_breakpoint_in_list(args, delete_with_related);
    return;
  }
  auto wanted = [filter](const breakpoint *b) {
    return breakpoint_is_user_visible(b) && (filter == nullptr || filter(b));
  };
  bool any = false;
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    if (wanted(b)) any = true;
  if (!any) return;
  if (from_tty && !ask_yes_no("%s", question)) return;
  for (breakpoint *b = all_breakpoints(), *next; b != nullptr; b = next) {
    next = b->next;
    if (wanted(b)) delete_breakpoint(b);
  }
}

void delete_breakpoints_command(const char *args, int from_tty) {
  refuse_change_while_running();
  delete_user_breakpoints(args, from_tty, nullptr, "Delete all breakpoints? ");
}

void clear_location_command(const char *arg, int from_tty) {
  refuse_change_while_running();
  std::vector<symtab_and_line> sals;
  bool default_match = false;
  if (arg != nullptr && *arg != '\0') {
    sals = decode_line_with_current_source(arg, DECODE_LINE_FUNFIRSTLINE | DECODE_LINE_LIST_MODE);
    if (sals.empty()) raise_error("No breakpoint at %s.", arg);
  } else {
    if (!last_displayed_location_valid() || last_displayed_symtab() == nullptr)
      raise_error("No source file specified.");
    symtab_and_line sal;
    sal.pspace = last_displayed_program_space();
    sal.st = last_displayed_symtab();
    sal.line = last_displayed_line();
    sal.pc = last_displayed_pc();
    sals.push_back(sal);
    default_match = true;
  }

  std::vector<breakpoint *> found;
  for (const symtab_and_line &sal : sals) {
    const char *sal_fullname = sal.st != nullptr ? symtab_full_path(sal.st) : nullptr;
    for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) {
      if (breakpoint_is_deleted(b) || is_watchpoint(b)) continue;
      for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next) {
        bool pc_match = !sal.line_is_explicit && sal.pc != 0 && loc->pspace == sal.pspace &&
                        loc->address == sal.pc &&
                        (loc->section == nullptr || !is_overlay_section(loc->section) ||
                         loc->section == sal.section);
        bool line_match = false;
        if ((default_match || sal.line_is_explicit) && loc->symtab != nullptr &&
            sal_fullname != nullptr && sal.pspace == loc->pspace && loc->line_number == sal.line) {
          const char *loc_fullname = symtab_full_path(loc->symtab);
          line_match = loc_fullname != nullptr && std::strcmp(loc_fullname, sal_fullname) == 0;
        }
        if (pc_match || line_match) {
          found.push_back(b);
          break;
        }
      }
    }
  }
  if (found.empty()) {
    if (arg != nullptr && *arg != '\0') raise_error("No breakpoint at %s.", arg);
    raise_error("No breakpoint at this line.");
  }
  std::sort(found.begin(), found.end(), [](breakpoint *a, breakpoint *b) {
    return a->number != b->number ? a->number < b->number : a < b;
  });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  if (found.size() > 1) from_tty = 1;
  if (from_tty)
    stdout_puts_paged(found.size() == 1 ? "Deleted breakpoint " : "Deleted breakpoints ");
  for (breakpoint *b : found) {
    if (from_tty) stdout_printf_paged("%d ", b->number);
    delete_breakpoint(b);
  }
  if (from_tty) stdout_puts_paged("\n");
}

// ---- Conditions ----

void replace_breakpoint_condition(breakpoint *b, const char *exp, int from_tty) {
  b->cond_string.clear();
  watchpoint *w = is_watchpoint(b) ? static_cast<watchpoint *>(b) : nullptr;
  if (w != nullptr) {
    w->cond_parsed.reset();
    w->cond_block = nullptr;
  } else {
    for (bp_location *loc = b->loc; loc != nullptr; loc = loc->next) loc->cond.reset();
  }
  if (exp == nullptr || *exp == '\0') {
    if (from_tty) stdout_printf_paged("Breakpoint %d now unconditional.\n", b->number);
  } else {
    b->cond_string = exp;
    b->condition_not_parsed = 0;
    if (w != nullptr) {
      const char *arg = exp;
      innermost_block_recorder tracker;
      w->cond_parsed = parse_expression_prefix(&arg, 0, nullptr, 0, &tracker);
      if (*arg != '\0') raise_error("Junk at end of expression");
      w->cond_block = tracker.recorded;
    }
    for (bp_location *loc = w != nullptr ? nullptr : b->loc; loc != nullptr; loc = loc->next) {
      const char *arg = exp;
      loc->cond = parse_expression_prefix(&arg, loc->address,
                                          condition_scope(loc->address, loc->symbol), 0);
      if (*arg != '\0') raise_error("Junk at end of expression");
    }
  }
  mark_breakpoint_conditions_modified(b);
  zek::observers::events.breakpoint_modified.notify(b);
}

void set_condition_command(const char *arg, int from_tty) {
  if (arg == nullptr || *arg == '\0') error_argument_required("breakpoint number");
  const char *p = arg;
  int bnum = parse_number_argument(&p);
  if (bnum == 0) raise_error("Bad breakpoint argument: '%s'", arg);
  breakpoint *b = breakpoint_by_number(bnum);
  if (b == nullptr) raise_error("No breakpoint number %d.", bnum);
  refuse_condition_beside_stop_method(b);
  refuse_change_while_running();
  while (is_blank(*p)) ++p;
  replace_breakpoint_condition(b, p, from_tty);
  if (is_code_breakpoint_kind(b)) update_global_location_list(ugll_insert_if_wanted);
}

// ---- Command lists ----

namespace {

void reject_tracepoint_only_commands(command_line *cmd) {
  for (; cmd != nullptr; cmd = cmd->next) {
    if (cmd->control_type == while_stepping_control)
      raise_error("The 'while-stepping' command can only be used for tracepoints");
    reject_tracepoint_only_commands(cmd->body_list_0.get());
    reject_tracepoint_only_commands(cmd->body_list_1.get());
    if (cmd->line.compare(0, 8, "collect ") == 0)
      raise_error("The 'collect' command can only be used for tracepoints");
    if (cmd->line.compare(0, 6, "teval ") == 0)
      raise_error("The 'teval' command can only be used for tracepoints");
  }
}

void commands_command_1(const char *arg, int from_tty, command_line *control) {
  std::string list = arg != nullptr ? arg : "";
  size_t start = list.find_first_not_of(" \t");
  if (start == std::string::npos) {
    if (bp_chain.last_breakpoint_number - bp_chain.previous_breakpoint_number > 1)
      list = printf_to_string("%d-%d", bp_chain.previous_breakpoint_number + 1,
                              bp_chain.last_breakpoint_number);
    else if (bp_chain.last_breakpoint_number > 0)
      list = printf_to_string("%d", bp_chain.last_breakpoint_number);
    else
      list.clear();
  }
  counted_command_line cmd;
  bool have_cmd = false;
  for_each_breakpoint_in_list(list.c_str(), [&](breakpoint *b) {
    if (!have_cmd) {
      if (control != nullptr) {
        cmd = control->body_list_0;
      } else {
        std::string prompt =
            printf_to_string("Type commands for breakpoint(s) %s, one per line.", list.c_str());
        cmd = read_command_lines_prompted(prompt.c_str(), from_tty, 1);
      }
      have_cmd = true;
    }
    if (b->commands != cmd) {
      validate_commands_for_breakpoint(b, cmd.get());
      b->commands = cmd;
      zek::observers::events.breakpoint_modified.notify(b);
    }
  });
}

}  // namespace

namespace {

// Each line goes to the tracing layer's check; "while-stepping" may
// appear once, not nested, and not on fast or static tracepoints.
void check_tracepoint_actions(breakpoint *b, command_line *cmd, bool nested) {
  bool stepping_seen = false;
  for (; cmd != nullptr; cmd = cmd->next) {
    tracepoint_action_hooks().check_action_line(cmd->line.c_str(), b);
    if (cmd->control_type != while_stepping_control) continue;
    if (tracepoint_kind_of(b).is_fast())
      raise_error("The 'while-stepping' command cannot be used for fast tracepoint");
    if (tracepoint_kind_of(b).probes_marker())
      raise_error("The 'while-stepping' command cannot be used for static tracepoint");
    if (nested) raise_error("The 'while-stepping' command cannot be nested");
    if (stepping_seen) raise_error("The 'while-stepping' command can be used only once");
    stepping_seen = true;
    check_tracepoint_actions(b, cmd->body_list_0.get(), true);
  }
}

}  // namespace

void tracepoint_action_interface::check_action_line(const char *, breakpoint *) {
  raise_not_supported("Tracepoint actions");
}

tracepoint_action_interface &tracepoint_action_hooks() {
  return *installed_interface<tracepoint_action_interface>();
}

void validate_commands_for_breakpoint(breakpoint *b, command_line *commands) {
  if (breakpoint_is_tracepoint_kind(b)) {
    check_tracepoint_actions(b, commands, false);
    return;
  }
  reject_tracepoint_only_commands(commands);
}

void set_breakpoint_command_list(breakpoint *b, counted_command_line commands) {
  validate_commands_for_breakpoint(b, commands.get());
  b->commands = std::move(commands);
  zek::observers::events.breakpoint_modified.notify(b);
}

command_line *breakpoint_command_list(breakpoint *b) { return b->commands.get(); }

void commands_typed_command(const char *arg, int from_tty) {
  commands_command_1(arg, from_tty, nullptr);
}

int commands_from_script(const char *arg, command_line *control) {
  commands_command_1(arg, 0, control);
  return 0;
}

// ---- Ignore counts ----

void apply_ignore_count(int bptnum, int count, int from_tty) {
  breakpoint *b = breakpoint_by_number(bptnum);
  if (b == nullptr) raise_error("No breakpoint number %d.", bptnum);
  if (breakpoint_is_tracepoint_kind(b)) {
    if (from_tty && count > 0)
      stdout_printf_paged("Ignore count ignored for tracepoint %d.", bptnum);
    return;
  }
  b->ignore_count = std::max(count, 0);
  if (from_tty) {
    if (count <= 0)
      stdout_printf_paged("Will stop next time breakpoint %d is reached.", bptnum);
    else if (count == 1)
      stdout_printf_paged("Will ignore next crossing of breakpoint %d.", bptnum);
    else
      stdout_printf_paged("Will ignore next %d crossings of breakpoint %d.", count, bptnum);
  }
  zek::observers::events.breakpoint_modified.notify(b);
}

void set_ignore_command(const char *args, int from_tty) {
  if (args == nullptr || *args == '\0') error_argument_required("a breakpoint number");
  const char *p = args;
  int num = parse_number_argument(&p);
  if (num == 0) raise_error("bad breakpoint number: '%s'", args);
  while (is_blank(*p)) ++p;
  if (*p == '\0') raise_error("Second argument (specified ignore-count) is missing.");
  int count = static_cast<int>(parse_eval_to_long(p));
  apply_ignore_count(num, count, from_tty);
  if (from_tty) stdout_puts_paged("\n");
}

namespace {

// A script's "commands" block reaches the breakpoints here.
class script_commands final : public script_breakpoint_interface {
 public:
  int commands_from_script(const char *arg, command_line *control) override {
    return ::commands_from_script(arg, control);
  }
};

}  // namespace

void _install_breakpoint_commands() {
  static script_commands answers;
  install_hooks<script_breakpoint_interface>(answers);
}
