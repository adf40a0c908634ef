// The stack commands: backtrace with its options and qualifiers, the frame
// and select-frame families that pick a frame by level, stack address,
// explicit addresses or function, up and down, return, frame apply, faas
// and func; and their registration with the info frame family.
#include "zek/commands/stack.h"
#include "zek/commands/frame_filters.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zek/arch/arch.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/value/frame_print.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_option.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/types/types.h"
#include "zek/support/command_line.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/common_utils.h"
#include "zek/arch/regcache.h"
#include "zek/arch/dummy_frame.h"
#include "zek/value/eval.h"
#include "zek/value/expression.h"
#include "zek/value/parse.h"
#include "zek/value/value_access.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value.h"
#include "zek/value/parse_eval.h"
#include "zek/symtab/symtab.h"
#include "zeksupport/errors.h"
#include "zek/symtab/symtab_lookup.h"

static const char zek_source_file[] = "zek/stack";

namespace {

// Installs a copy of the backtrace limits for the scope's life.
class scoped_backtrace_options {
 public:
  explicit scoped_backtrace_options(const set_backtrace_options &opts)
      : m_saved(user_set_backtrace_options) {
    user_set_backtrace_options = opts;
  }
  ~scoped_backtrace_options() { user_set_backtrace_options = m_saved; }
  scoped_backtrace_options(const scoped_backtrace_options &) = delete;
  scoped_backtrace_options &operator=(const scoped_backtrace_options &) = delete;

 private:
  set_backtrace_options m_saved;
};

// A count or level expression as an int; values beyond the range of an int
// stop at its ends, so that negating one stays in range.
int frame_count_argument(const char *exp) {
  LONGEST v = parse_eval_to_long(exp);
  if (v > INT_MAX) return INT_MAX;
  if (v < -INT_MAX) return -INT_MAX;
  return static_cast<int>(v);
}

}  // namespace

// ---------------------------------------------------------------------------
// Frame selection.

frame_info *frame_at_relative_level(frame_info *frame, int *level_offset_ptr) {
  while (*level_offset_ptr > 0) {
    frame_info *prev = get_prev_frame(frame);
    if (prev == nullptr) break;
    --*level_offset_ptr;
    frame = prev;
  }
  while (*level_offset_ptr < 0) {
    frame_info *next = get_next_frame(frame);
    if (next == nullptr) break;
    ++*level_offset_ptr;
    frame = next;
  }
  return frame;
}

frame_info *frame_at_stack_address(CORE_ADDR stack_addr) {
  frame_id id = make_frame_id_stack_only(stack_addr);
  for (frame_info *f = get_current_frame(); f != nullptr; f = get_prev_frame(f)) {
    if (!frame_id_eq(id, get_frame_id(f))) continue;
    // Frames of inlined calls share the stack address: the outermost of
    // the run is the real frame.
    for (frame_info *outer = get_prev_frame(f);
         outer != nullptr && frame_id_eq(id, get_frame_id(outer)); outer = get_prev_frame(f))
      f = outer;
    return f;
  }
  return nullptr;
}

frame_info *find_frame_for_function(const char *function_name) {
  zek_assert(function_name != nullptr);
  struct function_bounds {
    CORE_ADDR low = 0, high = 0;
  } bounds;
  // The function's entry decoded from its name: its symbol, else the
  // minimal symbol of that name.
  CORE_ADDR entry = 0;
  block_symbol bs = lookup_symbol_in_scope(function_name, get_selected_block(), VAR_DOMAIN);
  if (bs.sym != nullptr && bs.sym->aclass() == LOC_BLOCK && bs.sym->value.blk != nullptr) {
    entry = block_entry_pc(bs.sym->value.blk);
  } else {
    bound_minimal_symbol msym = lookup_minimal_symbol_by_name(function_name);
    if (msym.minsym != nullptr) entry = get_msymbol_address(msym.of, msym.minsym);
  }
  if (entry != 0 && !find_pc_partial_function(entry, nullptr, &bounds.low, &bounds.high))
    bounds = {};

  frame_info *frame = get_current_frame();
  for (;;) {
    CORE_ADDR pc = get_frame_pc(frame);
    if (bounds.low <= pc && pc < bounds.high) return frame;
    int level = 1;
    frame = frame_at_relative_level(frame, &level);
    if (level != 0) return nullptr;
  }
}

frame_info *outermost_frames_start(int count) {
  zek_assert(count > 0);
  frame_info *current = get_current_frame();
  frame_info *lead = current;
  for (int i = 0; i < count && lead != nullptr; ++i) {
    check_quit();
    lead = get_prev_frame(lead);
  }
  while (lead != nullptr) {
    check_quit();
    current = get_prev_frame(current);
    lead = get_prev_frame(lead);
  }
  return current;
}

frame_info *leading_innermost_frame(int level) {
  zek_assert(level >= 0);
  frame_info *leading = get_current_frame();
  while (leading != nullptr && level > 0) {
    check_quit();
    leading = get_prev_frame(leading);
    --level;
  }
  return leading;
}

void select_frame_and_notify(frame_info *frame) {
  frame_info *prev = selected_frame_or_null();
  make_frame_selected(frame);
  if (selected_frame_or_null() != prev)
    zek::observers::events.user_selected_context_changed.notify(USER_SELECTED_FRAME);
}

namespace {

// The console's announcement of a newly selected frame: the frame line and
// its source line.
void announce_selected_frame(ui_out *uiout) {
  if (!frames_available()) return;
  print_stack_frame_to_output(uiout, get_selected_frame(nullptr), true, SRC_AND_LOC, true);
}

}  // namespace

void select_and_announce_frame(frame_info *frame) {
  frame_info *prev = selected_frame_or_null();
  make_frame_selected(frame);
  if (selected_frame_or_null() != prev)
    zek::observers::events.user_selected_context_changed.notify(USER_SELECTED_FRAME);
  else if (current_uiout != nullptr)
    announce_selected_frame(current_uiout);
}

void select_frame_for_machine_interface(frame_info *frame) { select_frame_and_notify(frame); }

// ---------------------------------------------------------------------------
// The frame-selecting subcommands of frame, select-frame and info frame.

namespace {

using frame_action = void (*)(frame_info *frame, bool selected_frame_p);

void frame_family_select(frame_info *frame, bool) { select_and_announce_frame(frame); }
void select_frame_family_select(frame_info *frame, bool) { select_frame_and_notify(frame); }
void info_frame_family_print(frame_info *frame, bool selected_frame_p) {
  info_frame_command_core(frame, selected_frame_p);
}

frame_info *frame_at_level_text(const char *arg) {
  int level = frame_count_argument(arg);
  frame_info *fid = frame_at_relative_level(get_current_frame(), &level);
  if (level != 0) raise_error("No frame at level %s.", arg);
  return fid;
}

frame_info *frame_at_address_text(const char *arg) {
  CORE_ADDR addr = parse_eval_to_address(arg);
  frame_info *fid = frame_at_stack_address(addr);
  if (fid == nullptr) raise_error("No frame at address %s.", arg);
  return fid;
}

frame_info *frame_view_text(const char *args) {
  if (args == nullptr || *args == '\0') raise_error("Missing address argument to view a frame");
  zek_argv argv(args);
  CORE_ADDR addr[2] = {0, 0};
  if (argv.count() == 2) {
    addr[0] = parse_eval_to_address(argv.get()[0]);
    addr[1] = parse_eval_to_address(argv.get()[1]);
  } else {
    addr[0] = parse_eval_to_address(argv.get()[0]);
  }
  return create_new_frame(addr[0], addr[1]);
}

frame_info *frame_for_function_text(const char *arg) {
  if (arg == nullptr || *arg == '\0') raise_error("Missing function name argument");
  frame_info *fid = find_frame_for_function(arg);
  if (fid == nullptr) raise_error("No frame for function \"%s\".", arg);
  return fid;
}

// The four subcommands and the default of one family.
template <frame_action Action>
struct frame_command_helper {
  static void level(const char *arg, int) { Action(frame_at_level_text(arg), false); }
  static void address(const char *arg, int) { Action(frame_at_address_text(arg), false); }
  static void view(const char *arg, int) { Action(frame_view_text(arg), false); }
  static void function(const char *arg, int) { Action(frame_for_function_text(arg), false); }
  static void base_command(const char *arg, int from_tty) {
    if (arg == nullptr) {
      Action(get_selected_frame("No stack."), true);
      return;
    }
    level(arg, from_tty);
  }
};

// ---------------------------------------------------------------------------
// up and down.

frame_info *moved_frame(const char *count_exp, int count) {
  frame_info *frame = get_selected_frame("No stack.");
  int level = count;
  frame = frame_at_relative_level(frame, &level);
  if (level != 0 && count_exp == nullptr) {
    if (count > 0) raise_error("Initial frame selected; you cannot go up.");
    raise_error("Bottom (innermost) frame selected; you cannot go down.");
  }
  return frame;
}

void up_silently_base(const char *count_exp) {
  int count = count_exp ? frame_count_argument(count_exp) : 1;
  make_frame_selected(moved_frame(count_exp, count));
}

void down_silently_base(const char *count_exp) {
  int count = count_exp ? -frame_count_argument(count_exp) : -1;
  make_frame_selected(moved_frame(count_exp, count));
}

void up_silently_command(const char *count_exp, int) { up_silently_base(count_exp); }
void down_silently_command(const char *count_exp, int) { down_silently_base(count_exp); }

void up_command(const char *count_exp, int) {
  up_silently_base(count_exp);
  zek::observers::events.user_selected_context_changed.notify(USER_SELECTED_FRAME);
}

void down_command(const char *count_exp, int) {
  down_silently_base(count_exp);
  zek::observers::events.user_selected_context_changed.notify(USER_SELECTED_FRAME);
}

// ---------------------------------------------------------------------------
// backtrace.

// A word of the old qualifiers, abbreviated to any non-empty prefix; the
// text after it, or null when the word is none of them.
const char *parse_backtrace_qualifier(const char *arg, backtrace_cmd_options *bt_opts) {
  const char *end = skip_to_whitespace(arg);
  size_t len = static_cast<size_t>(end - arg);
  if (len == 0) return nullptr;
  if (std::strncmp(arg, "no-filters", len) == 0 && len <= std::strlen("no-filters")) {
    bt_opts->no_filters = true;
  } else if (std::strncmp(arg, "full", len) == 0 && len <= std::strlen("full")) {
    bt_opts->full = true;
  } else if (std::strncmp(arg, "hide", len) == 0 && len <= std::strlen("hide")) {
    bt_opts->hide = true;
  } else {
    return nullptr;
  }
  return skip_whitespace(end);
}

const char *parse_backtrace_qualifiers(const char *arg, backtrace_cmd_options *bt_opts) {
  for (;;) {
    const char *rest = parse_backtrace_qualifier(arg, bt_opts);
    if (rest == nullptr) return arg;
    arg = rest;
  }
}

void backtrace_command_1(const frame_print_options &fp_opts, const backtrace_cmd_options &bt_opts,
                         const char *count_exp, int from_tty) {
  if (!frames_available()) raise_error("No stack.");

  int count = -1;
  if (count_exp != nullptr) count = frame_count_argument(count_exp);

  if (!bt_opts.no_filters) {
    int frame_low = 0, frame_high = -1;
    if (count_exp != nullptr) {
      if (count < 0) {
        frame_low = count;
        frame_high = 0;
      } else {
        frame_high = count - 1;
      }
    }
    int flags = PRINT_FRAME_LEVEL | PRINT_FRAME_LOCATION | PRINT_FRAME_ARGS;
    if (bt_opts.full) flags |= PRINT_FRAME_LOCALS;
    if (bt_opts.hide) flags |= PRINT_HIDE_ELIDED;
    if (from_tty) flags |= PRINT_MORE_FRAMES;
    int args_type = NO_VALUES;
    if (fp_opts.frame_arguments == print_frame_arguments_scalars)
      args_type = CLI_SCALAR_VALUES;
    else if (fp_opts.frame_arguments == print_frame_arguments_all)
      args_type = CLI_ALL_VALUES;
    else if (fp_opts.frame_arguments == print_frame_arguments_presence)
      args_type = CLI_PRESENCE;
    if (apply_frame_filters(get_current_frame(), flags, args_type, current_uiout, frame_low,
                            frame_high) != EXT_LANG_BT_NO_FILTERS)
      return;
  }

  frame_info *trailing;
  if (count_exp != nullptr && count < 0) {
    trailing = outermost_frames_start(-count);
    count = -1;
  } else {
    trailing = get_current_frame();
  }

  frame_info *fi = trailing;
  for (; fi != nullptr && count-- != 0; fi = get_prev_frame(fi)) {
    check_quit();
    print_frame_and_source(fp_opts, fi, true, LOCATION, true, false);
    if (bt_opts.full) {
      frame_id frame_id = get_frame_id(fi);
      print_frame_locals(fi, false, nullptr, nullptr, 1, zek_stdout);
      fi = find_frame_by_id(frame_id);
      if (fi == nullptr) {
        report_warning("Unable to restore previously selected frame.");
        return;
      }
    }
    trailing = fi;
  }

  if (fi != nullptr && from_tty) printf_paged(zek_stdout, "(More stack frames follow...)\n");

  if (fi == nullptr && trailing != nullptr) {
    unwind_stop_reason reason = get_frame_unwind_stop_reason(trailing);
    if (reason >= UNWIND_FIRST_ERROR)
      printf_paged(zek_stdout, "Backtrace stopped: %s\n", frame_stop_reason_string(trailing));
  }
}

void backtrace_command(const char *arg, int from_tty) {
  frame_print_options fp_opts = user_frame_print_options;
  backtrace_cmd_options bt_opts;
  set_backtrace_options set_bt_opts = user_set_backtrace_options;

  std::vector<zek::option::option_def_group> groups = {
      make_frame_print_options_def_group(&fp_opts), make_backtrace_limits_def_group(&set_bt_opts),
      make_backtrace_options_def_group(&bt_opts)};
  zek::option::process_command_options(&arg, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND,
                                       groups);
  if (arg != nullptr && *arg != '\0') arg = parse_backtrace_qualifiers(arg, &bt_opts);
  // Nothing left after the options and qualifiers: no count.
  if (arg != nullptr && *arg == '\0') arg = nullptr;
  scoped_backtrace_options restore(set_bt_opts);
  backtrace_command_1(fp_opts, bt_opts, arg, from_tty);
}

// ---------------------------------------------------------------------------
// frame apply and faas.

void frame_apply_command_count(const char *which_command, const char *cmd, int from_tty,
                               frame_info *trailing, int count) {
  qcs_flags flags;
  set_backtrace_options set_bt_opts = user_set_backtrace_options;
  std::vector<zek::option::option_def_group> groups = {
      make_frame_apply_options_def_group(&flags), make_backtrace_limits_def_group(&set_bt_opts)};
  zek::option::process_command_options(&cmd, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND,
                                       groups);
  check_qcs_flags(which_command, &flags);
  if (cmd == nullptr || *cmd == '\0')
    raise_error("Please specify a command to apply on the selected frames");

  selected_frame_restorer restore_selection;
  scoped_backtrace_options restore_limits(set_bt_opts);

  for (frame_info *fi = trailing; fi != nullptr && count-- != 0;) {
    check_quit();
    make_frame_selected(fi);
    try {
      std::string cmd_result;
      {
        selected_frame_restorer restore_inner;
        cmd_result = execute_command_capture_string(cmd, from_tty, zek_stdout->acts_as_terminal());
      }
      fi = get_selected_frame("frame apply unable to get selected frame.");
      if (!flags.silent || !cmd_result.empty()) {
        if (!flags.quiet) print_stack_frame_safe(fi, true, LOCATION, false);
        printf_paged(zek_stdout, "%s", cmd_result.c_str());
      }
    } catch (const zek_exception_error &ex) {
      fi = get_selected_frame("frame apply unable to get selected frame.");
      if (!flags.silent) {
        if (!flags.quiet) print_stack_frame_safe(fi, true, LOCATION, false);
        if (!flags.cont) throw;
        printf_paged(zek_stdout, "%s\n", ex.what());
      }
    }
    fi = get_prev_frame(fi);
  }
}

void frame_apply_all_command(const char *cmd, int from_tty) {
  if (!frames_available()) raise_error("No stack.");
  frame_apply_command_count("frame apply all", cmd, from_tty, get_current_frame(), INT_MAX);
}

void frame_apply_command(const char *cmd, int from_tty) {
  if (!frames_available()) raise_error("No stack.");
  if (cmd == nullptr) raise_error("Missing COUNT argument.");
  int count = parse_number_with_trailer(&cmd, 0);
  if (count == 0) raise_error("Invalid COUNT argument.");
  if (count == INT_MIN) count = -INT_MAX;
  frame_info *trailing = count < 0 ? outermost_frames_start(-count) : get_current_frame();
  if (count < 0) count = INT_MAX;
  frame_apply_command_count("frame apply", cmd, from_tty, trailing, count);
}

void frame_apply_level_command(const char *cmd, int from_tty) {
  if (!frames_available()) raise_error("No stack.");
  bool level_found = false;
  const char *levels_str = cmd;
  number_or_range_parser levels(levels_str);

  // Where the command starts: after the last level of the list.
  while (!levels.finished_p()) {
    const char *before = levels.cur_tok();
    levels.next_number();
    level_found = true;
    if (levels.in_range()) levels.skip_range();
    if (levels.cur_tok() == before) break;
  }
  cmd = levels.cur_tok();
  if (!level_found || cmd == levels_str) raise_error("Missing or invalid LEVEL... argument");

  // Then one run per level or range, in the order written.
  levels.init(levels_str);
  while (!levels.finished_p()) {
    int level_beg = levels.next_number();
    int n_frames = 1;
    if (levels.in_range()) {
      // Counted from the range's ends, not walked: a range may be huge.
      int64_t span = int64_t{levels.end_value()} - level_beg + 1;
      n_frames = span > INT_MAX ? INT_MAX : static_cast<int>(span);
      levels.skip_range();
    }
    frame_apply_command_count("frame apply level", cmd, from_tty,
                              leading_innermost_frame(level_beg), n_frames);
  }
}

void faas_command(const char *cmd, int from_tty) {
  if (cmd == nullptr || *cmd == '\0')
    raise_error("Please specify a command to apply on all frames");
  std::string expanded = std::string("frame apply all -s ") + cmd;
  execute_command(expanded.c_str(), from_tty);
}

// ---------------------------------------------------------------------------
// return and func.

void return_command(const char *retval_exp, int from_tty) {
  frame_info *thisframe = get_selected_frame("No selected frame.");
  symbol *thisfun = get_frame_function_symbol(thisframe);
  zekarch *arch = get_frame_arch(thisframe);

  if (get_frame_type(get_current_frame()) == INLINE_FRAME)
    raise_error("Can not force return from an inlined function.");

  value *return_value = nullptr;
  value *function = nullptr;
  const char *query_prefix = "";
  if (retval_exp != nullptr) {
    expression_up retval_expr = parse_whole_expression(retval_exp);
    type *return_type = nullptr;
    return_value = evaluate_full_expression(retval_expr.get());
    if (thisfun != nullptr && symbol_type(thisfun) != nullptr)
      return_type = TYPE_TARGET_TYPE(symbol_type(thisfun));
    if (return_type == nullptr) {
      exp_opcode first = retval_expr->nelts > 0 ? retval_expr->elts[0].opcode : OP_NULL;
      if (first != UNOP_CAST && first != UNOP_CAST_TYPE)
        raise_error(
            "Return value type not available for selected stack frame.\n"
            "Please use an explicit cast of the value to return.");
      return_type = value_type(return_value);
    }
    return_type = check_typedef(return_type);
    return_value = value_cast(return_type, return_value);
    if (value_lazy(return_value)) value_fetch_lazy(return_value);
    if (thisfun != nullptr) function = read_var_value(thisfun, nullptr, thisframe);

    return_value_kind rv_conv = RETURN_VALUE_REGISTER_CONVENTION;
    if (TYPE_CODE(return_type) == TYPE_CODE_VOID) {
      return_value = nullptr;
    } else if (thisfun != nullptr) {
      if (TYPE_CODE(return_type) == TYPE_CODE_ERROR) raise_error("Function return type unknown.");
      rv_conv = zekarch_return_value_p(arch)
                    ? zekarch_return_value(arch, function, return_type, nullptr, nullptr, nullptr)
                    : RETURN_VALUE_STRUCT_CONVENTION;
      if (rv_conv == RETURN_VALUE_STRUCT_CONVENTION ||
          rv_conv == RETURN_VALUE_ABI_RETURNS_ADDRESS) {
        query_prefix =
            "The location at which to store the function's return value is unknown.\n"
            "If you continue, the return value that you specified will be ignored.\n";
        return_value = nullptr;
      }
    }
  }

  if (from_tty) {
    int confirmed;
    if (thisfun == nullptr) {
      confirmed = ask_yes_no("%sMake selected stack frame return now? ", query_prefix);
    } else {
      if (symbol_type(thisfun) != nullptr && TYPE_CODE(symbol_type(thisfun)) == TYPE_CODE_FUNC &&
          TYPE_FUNC_SPECIFIC(symbol_type(thisfun)) != nullptr &&
          TYPE_FUNC_SPECIFIC(symbol_type(thisfun))->is_noreturn)
        report_warning("Function does not return normally to caller.");
      confirmed = ask_yes_no("%sMake %s return now? ", query_prefix, symbol_print_name(thisfun));
    }
    if (!confirmed) raise_error("Not confirmed");
  }

  pop_frame(get_selected_frame("No selected frame."));

  if (return_value != nullptr) {
    type *return_type = value_type(return_value);
    regcache *regs = current_thread_regcache();
    zekarch *cache_arch = regs->arch();
    zek_assert(zekarch_return_value_p(cache_arch));
    return_value_kind conv = zekarch_return_value(cache_arch, function, return_type, regs, nullptr,
                                                  value_get_contents(return_value));
    zek_assert(conv != RETURN_VALUE_STRUCT_CONVENTION && conv != RETURN_VALUE_ABI_RETURNS_ADDRESS);
  }

  if (get_frame_type(get_current_frame()) == DUMMY_FRAME) pop_frame(get_current_frame());

  make_frame_selected(get_current_frame());
  if (from_tty)
    print_stack_frame_safe(get_selected_frame("No selected frame."), true, SRC_AND_LOC, true);
}

void func_command(const char *arg, int) {
  if (arg == nullptr) return;
  frame_info *frame = find_frame_for_function(arg);
  if (frame == nullptr) raise_error("'%s' not within current stack frame.", arg);
  if (frame != get_selected_frame(nullptr)) {
    make_frame_selected(frame);
    print_stack_frame_safe(get_selected_frame(nullptr), true, SRC_AND_LOC, true);
  }
}

// ---------------------------------------------------------------------------
// Completion.

void backtrace_command_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                                 const char *) {
  frame_print_options fp_opts;
  backtrace_cmd_options bt_opts;
  set_backtrace_options set_bt_opts;
  std::vector<zek::option::option_def_group> groups = {
      make_frame_print_options_def_group(&fp_opts), make_backtrace_limits_def_group(&set_bt_opts),
      make_backtrace_options_def_group(&bt_opts)};
  if (zek::option::complete_command_options(
          tracker, &text, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND, groups))
    return;
  if (*skip_to_whitespace(text) == '\0') {
    static const char *const backtrace_cmd_qualifier_choices[] = {"full", "no-filters", "hide",
                                                                  nullptr};
    size_t before = tracker.size();
    complete_on_enum_texts(tracker, backtrace_cmd_qualifier_choices, text, text);
    if (tracker.size() != before) return;
  } else {
    const char *p = parse_backtrace_qualifiers(text, &bt_opts);
    if (p != text) {
      tracker.advance_custom_word_point_by(static_cast<int>(p - text));
      text = p;
    }
  }
  const char *word = advance_to_expression_word(tracker, text);
  expression_text_completer(nullptr, tracker, text, word);
}

void frame_apply_level_cmd_completer(cmd_list_element *c, completion_tracker &tracker,
                                     const char *text, const char *word) {
  const char *cmd = text;
  number_or_range_parser levels(cmd);
  try {
    while (!levels.finished_p()) {
      levels.next_number();
      if (levels.in_range()) levels.skip_range();
    }
  } catch (const zek_exception_error &) {
    // A dash may begin an option: stop skipping here.
  }
  cmd = levels.cur_tok();
  if (cmd == text) return;
  if (cmd[-1] != ' ' && cmd[-1] != '\t') return;
  tracker.advance_custom_word_point_by(static_cast<int>(cmd - text));
  frame_apply_all_completer(c, tracker, cmd, word);
}

void frame_apply_cmd_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                               const char *word) {
  const char *cmd = text;
  int count = parse_number_with_trailer(&cmd, 0);
  if (count == 0) return;
  if (cmd == text || (cmd[-1] != ' ' && cmd[-1] != '\t')) return;
  tracker.advance_custom_word_point_by(static_cast<int>(cmd - text));
  frame_apply_all_completer(c, tracker, cmd, word);
}

void frame_function_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                              const char *) {
  const char *word = advance_to_expression_word(tracker, text);
  expression_text_completer(c, tracker, text, word);
}

// The registration of one frame-selection family.
cmd_list_element *add_family_command(const char *name, int theclass, cmd_simple_func fun,
                                     const char *doc, cmd_list *list, int *suppressor) {
  if (suppressor != nullptr)
    return add_command_suppressing_notification(name, theclass, fun, doc, list, suppressor);
  return add_command(name, theclass, fun, doc, list);
}

// The four subcommands of one frame-selection family: address, view,
// function and level, with their documents in that order.
template <frame_action Action>
void add_frame_family(cmd_list *list, int theclass, const char *const docs[4], int *suppressor) {
  using helper = frame_command_helper<Action>;
  add_family_command("address", theclass, helper::address, docs[0], list, suppressor);
  add_family_command("view", theclass, helper::view, docs[1], list, suppressor);
  cmd_list_element *c =
      add_family_command("function", theclass, helper::function, docs[2], list, suppressor);
  set_command_completer(c, frame_function_completer);
  add_family_command("level", theclass, helper::level, docs[3], list, suppressor);
}

// The prefix commands' lists, filled at start-up: a command table, not
// session state.
struct stack_command_lists {
  cmd_list frame_cmd_list;
  cmd_list select_frame_cmd_list;
  cmd_list info_frame_cmd_list;
  cmd_list frame_apply_cmd_list;
};
static stack_command_lists &stack_lists() {
  static stack_command_lists record;
  return record;
}

}  // namespace

void register_info_frame_commands() {
  using helper = frame_command_helper<info_frame_family_print>;
  add_prefix_command(
      "frame", class_status, helper::base_command,
      "All about the selected stack frame.\n"
      "With no arguments, displays information about the currently selected stack\n"
      "frame.  Alternatively a frame may be named as the \"frame\" command takes it:\n"
      "the information is then printed about that frame.",
      &stack_lists().info_frame_cmd_list, "info frame ", 1, &cli_lists.infolist);
  add_info_alias("f", "frame", 1);
  static const char *const docs[4] = {
      "Print information about a stack frame selected by stack address.\n\n"
      "Usage: info frame address STACK-ADDRESS",
      "Print information about a stack frame outside the current backtrace.\n\n"
      "Usage: info frame view STACK-ADDRESS\n"
      "       info frame view STACK-ADDRESS PC-ADDRESS",
      "Print information about a stack frame selected by function name.\n\n"
      "Usage: info frame function NAME",
      "Print information about a stack frame selected by level.\n\n"
      "Usage: info frame level LEVEL"};
  add_frame_family<info_frame_family_print>(&stack_lists().info_frame_cmd_list, class_stack, docs,
                                            nullptr);
}

void _initialize_stack() {
  _initialize_frame_print();

  add_top_command("return", class_stack, return_command,
                  "Make selected stack frame return to its caller.\n"
                  "Control remains in the debugger, but when you continue\n"
                  "execution will resume in the frame above the one now selected.\n"
                  "If an argument is given, it is an expression for the value to return.");

  add_top_command("up", class_stack, up_command,
                  "Select and print stack frame that called this one.\n"
                  "An argument says how many frames up to go.");
  add_top_command("up-silently", class_support, up_silently_command,
                  "Same as the `up' command, but does not print anything.\n"
                  "This is useful in command scripts.");
  add_top_command("down", class_stack, down_command,
                  "Select and print stack frame called by this one.\n"
                  "An argument says how many frames down to go.");
  add_top_alias("do", "down", class_stack, 1);
  add_top_alias("dow", "down", class_stack, 1);
  add_top_command("down-silently", class_support, down_silently_command,
                  "Same as the `down' command, but does not print anything.\n"
                  "This is useful in command scripts.");

  using frame_helper = frame_command_helper<frame_family_select>;
  add_prefix_command(
      "frame", class_stack, frame_helper::base_command,
      "Select and print a stack frame.\n"
      "With no argument, print the selected stack frame.  (See also \"info frame\").\n"
      "A single numerical argument specifies the frame to select.",
      &stack_lists().frame_cmd_list, "frame ", 1, &cli_lists.cmdlist);
  add_top_alias("f", "frame", class_stack, 1);
  static const char *const frame_docs[4] = {
      "Select and print a stack frame by stack address.\n\n"
      "Usage: frame address STACK-ADDRESS",
      "View a stack frame that might be outside the current backtrace.\n\n"
      "Usage: frame view STACK-ADDRESS\n"
      "       frame view STACK-ADDRESS PC-ADDRESS",
      "Select and print a stack frame by function name.\n\n"
      "Usage: frame function NAME\n\n"
      "The innermost frame that visited function NAME is selected.",
      "Select and print a stack frame by level.\n\n"
      "Usage: frame level LEVEL"};
  add_frame_family<frame_family_select>(&stack_lists().frame_cmd_list, class_stack, frame_docs,
                                        nullptr);

  // The frame apply help texts are built once with the options' documents.
  qcs_flags no_flags;
  set_backtrace_options no_limits;
  std::vector<zek::option::option_def_group> apply_groups = {
      make_frame_apply_options_def_group(&no_flags), make_backtrace_limits_def_group(&no_limits)};
  static const std::string frame_apply_doc = zek::option::expand_options_help(
      "Apply a command to a number of frames.\n"
      "Usage: frame apply COUNT [OPTION]... COMMAND\n"
      "With a negative COUNT argument, applies the command on outermost -COUNT frames.\n"
      "Prints the frame location information followed by COMMAND output.\n\n"
      "By default, an error raised during the execution of COMMAND\n"
      "aborts \"frame apply\".\n\n"
      "Options:\n%OPTIONS%",
      apply_groups);
  static const std::string frame_apply_all_doc = zek::option::expand_options_help(
      "Apply a command to all frames.\n\n"
      "Usage: frame apply all [OPTION]... COMMAND\n"
      "Prints the frame location information followed by COMMAND output.\n\n"
      "By default, an error raised during the execution of COMMAND\n"
      "aborts \"frame apply\".\n\n"
      "Options:\n%OPTIONS%",
      apply_groups);
  static const std::string frame_apply_level_doc = zek::option::expand_options_help(
      "Apply a command to a list of frames.\n\n"
      "Usage: frame apply level LEVEL... [OPTION]... COMMAND\n"
      "LEVEL is a space-separated list of levels of frames to apply COMMAND on.\n"
      "Prints the frame location information followed by COMMAND output.\n\n"
      "By default, an error raised during the execution of COMMAND\n"
      "aborts \"frame apply\".\n\n"
      "Options:\n%OPTIONS%",
      apply_groups);

  cmd_list_element *apply = add_prefix_command(
      "apply", class_stack, frame_apply_command, frame_apply_doc.c_str(),
      &stack_lists().frame_apply_cmd_list, "frame apply ", 1, &stack_lists().frame_cmd_list);
  set_command_completer(apply, frame_apply_cmd_completer);
  set_command_completer_brkchars(apply, frame_apply_cmd_completer);
  cmd_list_element *c =
      add_command("all", class_stack, frame_apply_all_command, frame_apply_all_doc.c_str(),
                  &stack_lists().frame_apply_cmd_list);
  set_command_completer(c, frame_apply_all_completer);
  set_command_completer_brkchars(c, frame_apply_all_completer);
  c = add_command("level", class_stack, frame_apply_level_command, frame_apply_level_doc.c_str(),
                  &stack_lists().frame_apply_cmd_list);
  set_command_completer(c, frame_apply_level_cmd_completer);
  set_command_completer_brkchars(c, frame_apply_level_cmd_completer);

  c = add_top_command("faas", class_stack, faas_command,
                      "Apply a command to all frames (ignoring errors and empty output).\n"
                      "Usage: faas [OPTION]... COMMAND\n"
                      "shortcut for 'frame apply all -s [OPTION]... COMMAND'\n"
                      "See \"help frame apply all\" for available options.");
  set_command_completer(c, frame_apply_all_completer);
  set_command_completer_brkchars(c, frame_apply_all_completer);

  using select_helper = frame_command_helper<select_frame_family_select>;
  add_prefix_command_suppressing_notification(
      "select-frame", class_stack, select_helper::base_command,
      "Select a stack frame without printing anything.\n"
      "A single numerical argument specifies the frame to select.",
      &stack_lists().select_frame_cmd_list, "select-frame ", 1, &cli_lists.cmdlist,
      &cli_suppress_notification.user_selected_context);
  static const char *const select_docs[4] = {
      "Select a stack frame by stack address.\n\n"
      "Usage: select-frame address STACK-ADDRESS",
      "Select a stack frame that might be outside the current backtrace.\n\n"
      "Usage: select-frame view STACK-ADDRESS\n"
      "       select-frame view STACK-ADDRESS PC-ADDRESS",
      "Select a stack frame by function name.\n\n"
      "Usage: select-frame function NAME",
      "Select a stack frame by level.\n\n"
      "Usage: select-frame level LEVEL"};
  add_frame_family<select_frame_family_select>(&stack_lists().select_frame_cmd_list, class_stack,
                                               select_docs,
                                               &cli_suppress_notification.user_selected_context);

  frame_print_options no_fp;
  backtrace_cmd_options no_bt;
  std::vector<zek::option::option_def_group> bt_groups = {
      make_frame_print_options_def_group(&no_fp), make_backtrace_limits_def_group(&no_limits),
      make_backtrace_options_def_group(&no_bt)};
  static const std::string backtrace_doc = zek::option::expand_options_help(
      "Print backtrace of all stack frames, or innermost COUNT frames.\n"
      "Usage: backtrace [OPTION]... [QUALIFIER]... [COUNT | -COUNT]\n\n"
      "Options:\n%OPTIONS%\n\n"
      "For backward compatibility, the following qualifiers are supported:\n\n"
      "   full       - same as -full option.\n"
      "   no-filters - same as -no-filters option.\n"
      "   hide       - same as -hide.\n\n"
      "With a negative COUNT, print outermost -COUNT frames.",
      bt_groups);
  cmd_list_element *bt =
      add_top_command("backtrace", class_stack, backtrace_command, backtrace_doc.c_str());
  set_command_completer(bt, backtrace_command_completer);
  set_command_completer_brkchars(bt, backtrace_command_completer);
  add_top_alias("bt", "backtrace", class_stack, 0);
  add_top_alias("where", "backtrace", class_aliases, 0);
  c = add_info_command("stack", backtrace_command,
                       "Backtrace of the stack, or innermost COUNT frames.");
  set_command_completer(c, backtrace_command_completer);
  set_command_completer_brkchars(c, backtrace_command_completer);
  add_info_alias("s", "stack", 1);

  register_info_frame_commands();
  register_info_locals_and_args_commands();

  if (zek_session.dbx_commands)
    add_top_command("func", class_stack, func_command,
                    "Select the stack frame that contains NAME.\n"
                    "Usage: func NAME");
}
