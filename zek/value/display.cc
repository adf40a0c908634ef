// The numbered list of auto-displays, parsed again whenever their
// expression was dropped; one that no longer parses is disabled.
#include "zek/value/display.h"
#include "zek/support/session_reset.h"

#include <cstring>
#include <memory>
#include <string>

#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/support/annotate.h"
#include "zek/support/command_line.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/examine.h"
#include "zek/value/parse.h"
#include "zek/value/print_format.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

// Keeps a numbered list of expressions and shows them on request. display_command parses an
// expression and appends it; do_displays walks the list, and do_one_display parses again where
// needed, checks the scope, evaluates and prints. The parsed form is a cache over exp_string: an
// architecture change or a freed objfile drops it, and the next showing rebuilds it from the text.
// While a display is being shown its number stands in current_display_number, which is how
// disable_current_display finds what to turn off.
static const char zek_source_file[] = "zek/printcmd";

namespace {

// exp and blk are set together and dropped together, because blk is the block recorded by the
// parse that made exp. exp_string is kept for the whole life of the display, since it is what a
// later parse starts from.
struct display {
  std::string exp_string;
  expression_up exp;
  int number = 0;
  format_data format;
  // Null means that the parse recorded no block, and the display is then shown whatever frame is
  // selected.
  const block *blk = nullptr;
  bool enabled = true;
};

// The displays in creation order, the last number given and the display
// being shown (-1: none).  A session reset clears them.
struct display_state {
  // The displays are held by pointer, so the raw pointers from find_display and in display_command
  // stay valid when the vector grows; they end when the entry is erased.
  std::vector<std::unique_ptr<display>> display_chain;
  // Raised before use, so the first display is number 1. Deleting does not lower it: after 1, 2
  // and 3, deleting 3 still makes the next one 4.
  int display_number = 0;
  int current_display_number = -1;
};
display_state displays;

// A nonzero size marks a memory examine. display_command gives the 'i' and 's' formats the size
// 'b' for this reason, so they count as examines even when the user typed no size letter.
bool is_examine_display(const display &d) { return d.format.size != 0; }

// Whether the selected frame's block lies within the display's block.
bool display_in_scope(const display &d) {
  if (!d.blk) return true;
  frame_info *frame = selected_frame_if_frames();
  // Without a frame a display tied to a block cannot be in scope, while one without a block has
  // already been accepted above.
  if (!frame) return false;
  const block *here = get_frame_block(frame, nullptr);
  return block_contained_in(here, d.blk, true);
}

void do_one_display(display *d) {
  if (!d->enabled) return;
  // A parsed expression belongs to the architecture it was parsed for. After a change it is
  // dropped here, and the parse below makes a new one from the text.
  if (d->exp && d->exp->arch != current_architecture()) {
    d->exp.reset();
    d->blk = nullptr;
  }
  if (!d->exp) {
    try {
      innermost_block_recorder tracker;
      d->exp = parse_whole_expression(d->exp_string.c_str(), &tracker);
      d->blk = tracker.recorded;
    } catch (const zek_exception &e) {
      // A display that fails to parse is disabled, not deleted: the warning does not come back at
      // each stop, and the entry can be enabled later, which brings a new attempt.
      d->enabled = false;
      report_warning("Unable to display \"%s\": %s", d->exp_string.c_str(), e.what());
      return;
    }
  }
  // This test has to follow the parse, which is what sets blk. A display out of scope is passed
  // over silently and stays enabled, so it shows again once a fitting frame is selected.
  if (d->blk && !display_in_scope(*d)) return;

  // Restores the earlier number on every way out, exceptions included, so that a display which was
  // interrupted does not remain marked as the current one.
  scoped_restore_value restore_number(displays.current_display_number, d->number);
  scoped_value_mark mark;

  annotation_display_begin();
  stdout_printf_paged("%d", d->number);
  annotation_display_number_end();
  stdout_printf_paged(": ");
  if (is_examine_display(*d)) {
    annotation_display_format();
    stdout_printf_paged("x/");
    // A count of 1 is left out of the heading: one hex word reads "x/xw", four read "x/4xw".
    if (d->format.count != 1) stdout_printf_paged("%d", d->format.count);
    stdout_printf_paged("%c", d->format.format);
    // For 'i' and 's' the size is the 'b' that display_command filled in, so it is not shown as if
    // the user had asked for it.
    if (d->format.format != 'i' && d->format.format != 's')
      stdout_printf_paged("%c", d->format.size);
    stdout_printf_paged(" ");
    annotation_display_expression();
    stdout_puts_paged(d->exp_string.c_str());
    annotation_display_expression_end();
    // Several units, or an instruction, start on a line of their own; a single unit of another
    // format follows the expression on the same line.
    if (d->format.count != 1 || d->format.format == 'i')
      stdout_printf_paged("\n");
    else
      stdout_printf_paged("  ");
    annotation_display_value();
    // An evaluation error is printed where the value would stand and the display stays enabled,
    // unlike after a failed parse. An address that cannot be read now is tried again at the next
    // showing.
    try {
      value *val = evaluate_full_expression(d->exp.get());
      CORE_ADDR addr = value_to_address(val);
      examine_memory_units(d->format.count, d->format.format, d->format.size, d->exp->arch, addr);
    } catch (const zek_exception_error &e) {
      printf_styled_paged(zek_stdout, metadata_style().style(), "<error: %s>", e.what());
      stdout_printf_paged("\n");
    }
  } else {
    annotation_display_format();
    if (d->format.format) stdout_printf_paged("/%c ", d->format.format);
    annotation_display_expression();
    stdout_puts_paged(d->exp_string.c_str());
    annotation_display_expression_end();
    stdout_printf_paged(" = ");
    annotation_display_value();
    value_print_options opts;
    // Format and raw are overridden in a local copy, so the user's print settings are not changed
    // by a display.
    copy_user_print_options(&opts);
    opts.format = d->format.format;
    opts.raw = d->format.raw;
    try {
      value *val = evaluate_full_expression(d->exp.get());
      print_formatted(val, d->format.size, &opts, zek_stdout);
    } catch (const zek_exception_error &e) {
      printf_styled_paged(zek_stdout, metadata_style().style(), "<error: %s>", e.what());
    }
    stdout_printf_paged("\n");
  }
  annotation_display_end();
  flush_stream(zek_stdout);
}

void display_command(const char *arg, int from_tty) {
  if (!arg || !*arg) {
    do_displays();
    return;
  }
  format_data fmt;
  fmt.count = 0;
  const char *exp = arg;
  if (*exp == '/') {
    ++exp;
    fmt = decode_format(&exp, 0, 0);
    // A size without a format letter means hex, so "/w" acts as "/xw" and examines memory.
    if (fmt.size && fmt.format == 0) fmt.format = 'x';
    if (fmt.format == 'i' || fmt.format == 's') fmt.size = 'b';
  }
  innermost_block_recorder tracker;
  // The parse comes before the list is touched: if it raises, no display is added and no number is
  // used up.
  expression_up expr = parse_whole_expression(exp, &tracker);

  auto d = std::make_unique<display>();
  d->exp_string = exp;
  d->exp = std::move(expr);
  d->blk = tracker.recorded;
  d->format = fmt;
  d->number = ++displays.display_number;
  display *made = d.get();
  displays.display_chain.push_back(std::move(d));
  // Only a command typed by the user shows the new display at once; one run otherwise waits for
  // the next do_displays.
  if (from_tty) do_one_display(made);
  dont_repeat_command();
}

display *find_display(int number) {
  for (auto &d : displays.display_chain)
    if (d->number == number) return d.get();
  return nullptr;
}

// Applies ACTION to each display the number list names.
template <typename F>
void map_display_numbers(const char *args, F action) {
  if (!args || !*args) error_argument_required("one or more display numbers");
  number_or_range_parser parser(args);
  while (!parser.finished_p()) {
    // The token is remembered before next_number moves on, so the warning can point at the text
    // that was rejected.
    const char *p = parser.cur_tok();
    int num = parser.next_number();
    // Zero is no display number, since numbering starts at 1. It is reported and the rest of the
    // list is still processed.
    if (num == 0) {
      report_warning("bad display number at or near '%s'", p);
      continue;
    }
    // Looked up anew for each number, because the action may have deleted displays: "undisplay 2
    // 2" deletes once and then reports that there is no number 2.
    display *d = find_display(num);
    if (!d)
      printf_unpaged(zek_stdout, "No display number %d.\n", num);
    else
      action(d);
  }
}

void delete_display(display *d) {
  zek_assert_as(d != nullptr, "display != NULL");
  // Matching by address removes just this entry and destroys the display, so D must not be used
  // afterwards.
  std::erase_if(displays.display_chain,
                [d](const std::unique_ptr<display> &e) { return e.get() == d; });
}

void undisplay_command(const char *args, int) {
  dont_repeat_command();
  if (!args || !*args) {
    if (ask_yes_no("Delete all auto-display expressions? ")) clear_displays();
    return;
  }
  map_display_numbers(args, delete_display);
}

void enable_disable_display(const char *args, bool enable) {
  if (!args || !*args) {
    // Enabling sets the flag alone; an expression that failed to parse earlier is tried again when
    // it is next shown.
    for (auto &d : displays.display_chain) d->enabled = enable;
    return;
  }
  map_display_numbers(args, [enable](display *d) { d->enabled = enable; });
}

void enable_display_command(const char *args, int) { enable_disable_display(args, true); }
void disable_display_command(const char *args, int) { enable_disable_display(args, false); }

void info_display_command(const char *, int) {
  if (displays.display_chain.empty()) {
    printf_unpaged(zek_stdout, "There are no auto-display expressions now.\n");
    return;
  }
  stdout_printf_paged("Auto-display expressions now in effect:\nNum Enb Expression\n");
  for (auto &d : displays.display_chain) {
    stdout_printf_paged("%d:   %c  ", d->number, d->enabled ? 'y' : 'n');
    if (is_examine_display(*d))
      stdout_printf_paged("/%d%c%c ", d->format.count, d->format.format, d->format.size);
    else if (d->format.format)
      stdout_printf_paged("/%c ", d->format.format);
    stdout_puts_paged(d->exp_string.c_str());
    // A display whose parsed form was dropped has no block at this point, so it gets no remark
    // about the context until it has been parsed again.
    if (d->blk && !display_in_scope(*d))
      stdout_printf_paged(" (cannot be evaluated in the current context)");
    stdout_printf_paged("\n");
  }
}

}  // namespace

void do_displays() {
  // The size is read again on each turn and entries are reached by index, so the loop itself copes
  // with a list that grows while a display is being evaluated.
  for (size_t i = 0; i < displays.display_chain.size(); ++i)
    do_one_display(displays.display_chain[i].get());
}

// The number counter is left as it is, so later displays continue the old numbering;
// reset_display_state starts from 1 again.
void clear_displays() { displays.display_chain.clear(); }

void reset_display_state() { displays = display_state(); }

void disable_current_display() {
  if (displays.current_display_number == -1) return;
  // The display may have been deleted while it was being shown, in which case only the message is
  // given.
  if (display *d = find_display(displays.current_display_number)) d->enabled = false;
  printf_unpaged(zek_stderr, "Disabling display %d to avoid infinite recursion.\n",
                 displays.current_display_number);
  // Clearing the number makes a second call do nothing.
  displays.current_display_number = -1;
}

void clear_dangling_display_expressions(objfile *of) {
  if (!of) return;
  for (auto &d : displays.display_chain) {
    // The expression and its block are tested separately, since either may refer to the objfile
    // being freed. Both are then dropped, as pointers into its symbols would dangle, and the text
    // remains for a new parse.
    bool uses = d->exp && exp_uses_objfile(d->exp.get(), of);
    if (d->blk && symbol_lookup_hooks().objfile_of_block(d->blk) == of) uses = true;
    if (uses) {
      d->exp.reset();
      d->blk = nullptr;
    }
  }
}

void _initialize_display() {
  add_info_command("display", info_display_command,
                   "Expressions to display when program stops, with code numbers.\nUsage: info "
                   "display");
  add_top_command(
      "undisplay", class_data, undisplay_command,
      "Cancel some expressions to be displayed when program stops.\nUsage: undisplay [NUM]...\n"
      "Arguments are the code numbers of the expressions to stop displaying.\nNo argument means "
      "cancel all automatic-display expressions.\n\"delete display\" has the same effect as "
      "this command.\nDo \"info display\" to see current list of code numbers.");
  cmd_list_element *c = add_top_command(
      "display", class_data, display_command,
      "Print value of expression EXP each time the program stops.\nUsage: display[/FMT] EXP\n"
      "/FMT may be used before EXP as in the \"print\" command.\n/FMT \"i\" or \"s\" or "
      "including a size-letter is allowed,\nas in the \"x\" command, and then EXP is used to "
      "get the address to examine\nand examining is done as in the \"x\" command.\n\nWith no "
      "argument, display all currently requested auto-display expressions.\nUse \"undisplay\" "
      "to cancel display requests previously made.");
  set_command_completer(c, expression_text_completer);
  add_command("display", class_data, enable_display_command,
              "Enable some expressions to be displayed when program stops.\nUsage: enable "
              "display [NUM]...\nArguments are the code numbers of the expressions to resume "
              "displaying.\nNo argument means enable all automatic-display expressions.\nDo "
              "\"info display\" to see current list of code numbers.",
              &cli_lists.enablelist);
  add_command("display", class_data, disable_display_command,
              "Disable some expressions to be displayed when program stops.\nUsage: disable "
              "display [NUM]...\nArguments are the code numbers of the expressions to stop "
              "displaying.\nNo argument means disable all automatic-display expressions.\nDo "
              "\"info display\" to see current list of code numbers.",
              &cli_lists.disablelist);
  add_command("display", class_data, undisplay_command,
              "Cancel some expressions to be displayed when program stops.\nUsage: delete "
              "display [NUM]...\nArguments are the code numbers of the expressions to stop "
              "displaying.\nNo argument means cancel all automatic-display expressions.\nDo "
              "\"info display\" to see current list of code numbers.",
              &cli_lists.deletelist);
  // Ties the cleanup to the event for a freed objfile, so cached expressions do not outlive the
  // symbols they point to.
  zek::observers::events.free_objfile.add_observer(clear_dangling_display_expressions);
}

void _install_display() {
  // A fresh session has no displays.
  register_session_reset(reset_display_state);
}
