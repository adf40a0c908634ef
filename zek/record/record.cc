// The record command family: "record" and its subcommands, "info record",
// the record settings, and the operations the record targets share.  The
// commands only find the record target at the record stratum and call its
// record operations; a target without one fails in the stack's default.
#include "zek/record/record.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "zek/breakpoint/breakpoint.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/completer.h"
#include "zek/arch/disasm.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/command_line.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zek/support/warnings.h"
#include "zek/value/eval.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

constexpr char zek_source_file[] = "zek/record";
// Stands for "unlimited" in both history sizes. It lies above INT_MAX, so commit_history_size and
// command_size_to_target_size test for it apart from their range check, and the second turns it
// into INT_MAX for the targets.
constexpr unsigned unlimited_size = UINT_MAX;

// The settings and command lists behind the whole command family. The reset registered by
// _install_record rewrites just the settings; the lists stay as they are, because their addresses
// were handed out when the commands were registered.
struct record_module {
  unsigned debug = 0;
  // Control variables bound to "set", and the values the commands use.
  unsigned insn_history_control = 10, insn_history = 10;
  unsigned call_history_control = 10, call_history = 10;
  cmd_list record_list, set_list, show_list, info_list, goto_list;
};

// A function-local static is built on the first call, so other modules may ask for the lists
// whatever the order of initialization. The accessors below return addresses into it, so it has to
// stay one object for the whole run.
record_module &module() {
  static record_module m;
  return m;
}

// fmt is used as the format string and has to hold exactly one %s, which name fills.
void trace(const char *fmt, const char *name) {
  if (record_debug() != 0) printf_unpaged(zek_stdlog, fmt, name);
}

const char *short_name(target_ops *t) { return t->identity().short_name; }

// Guards the operations below that take their argument off the stack: with a target of another
// stratum they would remove the wrong layer.
void assert_record_stratum(target_ops *t) {
  zek_assert_as(t->stratum() == record_stratum, "t->stratum () == record_stratum");
}

// ---------------------------------------------------------------------------
// Commands.

void record_command(const char *args, int from_tty) {
  (void)args;
  // Goes through the command interpreter, so plain "record" does just what typing the target
  // command does, with the same checks and errors. Its own argument is dropped.
  execute_command("target record-full", from_tty);
}

// The order matters: recording ends while the target is still on the stack, then the target is
// removed, and the observers hear of it last, when the stack no longer holds it. The 0 they get is
// the counterpart of the 1 that record_btrace_push_target sends.
void record_stop_command(const char *, int) {
  target_ops *t = record_target_or_error();
  record_target_stop_recording(t);
  record_target_unpush(t);
  printf_unpaged(zek_stdout, "Process record is stopped and all execution logs are deleted.\n");
  zek::observers::events.record_changed.notify(current_inferior(), 0, nullptr, nullptr);
}

void record_save_command(const char *args, int) {
  target_ops *t = record_target_or_error();
  char name[40];
  if (args == nullptr || *args == '\0') {
    // The 40 bytes suffice: the fixed part takes 11 characters, a 32-bit pid at most 11 with its
    // sign, and one is for the terminator. The buffer belongs to the function's scope, so args may
    // point to it until save_record returns.
    std::snprintf(name, sizeof name, "zek_record.%d", inferior_ptid.pid);
    args = name;
  }
  t->save_record(args);
}

void record_delete_command(const char *, int from_tty) {
  // Called for its error alone; the operations that follow go through the top of the stack
  // instead.
  record_target_or_error();
  target_ops *top = top_of_target_stack();
  // Without replay the position is the live end, so there is nothing ahead of it to delete.
  if (!top->record_is_replaying(inferior_ptid)) {
    printf_unpaged(zek_stdout, "Already at end of record list.\n");
    return;
  }
  if (!top->supports_delete_record()) {
    printf_unpaged(zek_stdout, "The current record target does not support this operation.\n");
    return;
  }
  // A script passes from_tty as 0 and is not asked; the short circuit skips the question.
  if (!from_tty ||
      ask_yes_no("Delete the log from this point forward and begin to record the running message "
                 "at current PC?"))
    top->delete_record();
}

void record_goto_command(const char *args, int) { record_goto_instruction(args); }

void require_no_argument(const char *args) {
  if (args != nullptr && *args != '\0') raise_error("Junk after argument: %s.", args);
}

// The argument is checked before the target, so "record goto begin 5" reports the junk even when
// nothing is being recorded.
void record_goto_begin_command(const char *args, int) {
  require_no_argument(args);
  record_target_or_error();
  top_of_target_stack()->goto_record_begin();
}

void record_goto_end_command(const char *args, int) {
  require_no_argument(args);
  record_target_or_error();
  top_of_target_stack()->goto_record_end();
}

const char *skip_blanks(const char *p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

// Moves *text past the digits and leaves what follows to the caller: "12,+5" gives 12 and leaves
// ",+5". Without a digit it raises an error and leaves *text alone. Signs are not accepted, so
// "-3" fails here.
uint64_t parse_history_number(const char **text) {
  const char *p = skip_blanks(*text);
  if (!std::isdigit(static_cast<unsigned char>(*p)))
    raise_error("Expected positive number, got: %s.", p);
  uint64_t value = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) value = value * 10 + (*p++ - '0');
  *text = p;
  return value;
}

// Reads the distance after a comma. run_history has consumed the sign already and applies it
// afterwards, so a second sign, as in "10,+-5", is an error.
int parse_history_count(const char **text) {
  const char *p = skip_blanks(*text);
  if (!std::isdigit(static_cast<unsigned char>(*p)))
    raise_error("Expected positive number, got: %s.", p);
  int64_t value = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    value = static_cast<int64_t>(static_cast<uint64_t>(value) * 10 + (*p++ - '0'));
  }
  *text = p;
  return static_cast<int>(value);
}

void require_end(const char *p) {
  p = skip_blanks(p);
  if (*p != '\0') raise_error("Junk after argument: %s.", p);
}

// The shared argument forms of the two history commands.
struct history_ops {
  // A negative size asks for the part before the last one shown, a positive size for the part
  // after it.
  void (*relative)(int size, unsigned flags);
  // The sign of size gives the direction from begin: "10,-5" arrives as begin 10 and size -5.
  void (*from)(uint64_t begin, int size, unsigned flags);
  // Both ends come as typed. Their order is not checked on this side; the branch-trace target
  // raises an error when end lies before begin.
  void (*range)(uint64_t begin, uint64_t end, unsigned flags);
};

// Turns the argument into one of three calls. With a size setting of 10, an empty argument or "+"
// becomes relative(10), "-" relative(-10), "/r 20" from(20, 10), "20,+5" from(20, 5) and "20,30"
// range(20, 30). Modifiers have to come first, since they are parsed once, before all else.
void run_history(const char *args, bool call_history, unsigned size_setting,
                 const history_ops &ops) {
  // Comes before the parsing, so a user without a recording is told that and not about syntax.
  record_target_or_error();
  const char *p = args != nullptr ? args : "";
  unsigned flags = parse_history_modifiers(&p, call_history);
  int size = command_size_to_target_size(size_setting);
  // The whole rest has to be "+"; "+5" falls through and is refused by parse_history_number.
  if (*p == '\0' || std::strcmp(p, "+") == 0) {
    ops.relative(size, flags);
    return;
  }
  if (std::strcmp(p, "-") == 0) {
    // size lies between 0 and INT_MAX here, so the negation cannot overflow.
    ops.relative(-size, flags);
    return;
  }
  uint64_t begin = parse_history_number(&p);
  p = skip_blanks(p);
  if (*p == ',') {
    p = skip_blanks(p + 1);
    if (*p == '+' || *p == '-') {
      bool negative = *p == '-';
      ++p;
      int count = parse_history_count(&p);
      require_end(p);
      ops.from(begin, negative ? -count : count, flags);
    } else {
      uint64_t end = parse_history_number(&p);
      require_end(p);
      ops.range(begin, end, flags);
    }
  } else {
    require_end(p);
    ops.from(begin, size, flags);
  }
  // Reached only by the forms that name a number. The relative forms have returned above and stay
  // repeatable, which lets the user page on through the history.
  dont_repeat_command();
}

void insn_history_command(const char *args, int) {
  // The lambdas capture nothing and so convert to the plain function pointers of history_ops. Each
  // looks up the top of the stack when it is called, so no target pointer is kept between
  // commands.
  static const history_ops ops = {
      [](int size, unsigned flags) { top_of_target_stack()->insn_history(size, flags); },
      [](uint64_t b, int size, unsigned flags) {
        top_of_target_stack()->insn_history_from(b, size, flags);
      },
      [](uint64_t b, uint64_t e, unsigned flags) {
        top_of_target_stack()->insn_history_range(b, e, flags);
      }};
  run_history(args, false, module().insn_history, ops);
}

void call_history_command(const char *args, int) {
  static const history_ops ops = {
      [](int size, unsigned flags) { top_of_target_stack()->call_history(size, flags); },
      [](uint64_t b, int size, unsigned flags) {
        top_of_target_stack()->call_history_from(b, size, flags);
      },
      [](uint64_t b, uint64_t e, unsigned flags) {
        top_of_target_stack()->call_history_range(b, e, flags);
      }};
  run_history(args, true, module().call_history, ops);
}

void info_record_command(const char *, int) {
  // Having no recording is a valid answer here, so this takes the lookup that may return null and
  // not the one that raises an error.
  target_ops *t = active_record_target();
  if (t == nullptr) {
    printf_unpaged(zek_stdout, "No record target is currently active.\n");
    return;
  }
  printf_unpaged(zek_stdout, "Active record target: %s\n", short_name(t));
  t->info_record();
}

void set_record_command(const char *, int) {
  printf_unpaged(zek_stdout, "\"set record\" must be followed by an appropriate subcommand.\n");
  print_help_list(&module().set_list, "set record ", class_none, zek_stdout);
}

void show_record_command(const char *, int from_tty) {
  show_settings_list(&module().show_list, from_tty, "");
}

// The set hook of both history sizes.
void commit_history_size(unsigned *control, unsigned *committed) {
  // With 32-bit integers, 3000000000 is above 2147483647 and is refused, while 4294967295 passes
  // as "unlimited". The commands read the committed value, so a refused size does not reach a
  // target.
  if (*control > static_cast<unsigned>(INT_MAX) && *control != unlimited_size) {
    // Copied before the control variable is put back, or the message would show the old size. The
    // variable is put back before the error leaves, so that "show" does not report a refused
    // value.
    unsigned rejected = *control;
    *control = *committed;
    raise_error("integer %u out of range", rejected);
  }
  *committed = *control;
}

void set_insn_history_size(const char *, int, cmd_list_element *) {
  commit_history_size(&module().insn_history_control, &module().insn_history);
}

void set_call_history_size(const char *, int, cmd_list_element *) {
  commit_history_size(&module().call_history_control, &module().call_history);
}

void show_record_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Debugging of process record target is %s.\n", value);
}

}  // namespace

// ---------------------------------------------------------------------------
// Shared operations.

unsigned &record_debug() { return module().debug; }
cmd_list *record_cmdlist() { return &module().record_list; }
cmd_list *set_record_cmdlist() { return &module().set_list; }
cmd_list *show_record_cmdlist() { return &module().show_list; }
cmd_list *info_record_cmdlist() { return &module().info_list; }
cmd_list *record_goto_cmdlist() { return &module().goto_list; }
unsigned record_insn_history_size() { return module().insn_history; }
unsigned record_call_history_size() { return module().call_history; }

target_ops *active_record_target() { return target_at_stratum(record_stratum); }

// Does not return null: it raises the error instead, so callers may use the result unchecked or
// call it just as a test.
target_ops *record_target_or_error() {
  target_ops *t = active_record_target();
  if (t == nullptr)
    raise_error(
        "No record target is currently active.\n"
        "Use one of the \"target record-<TAB><TAB>\" commands first.");
  return t;
}

// The opposite test, for starting: record_btrace_open calls it before it enables tracing on a
// thread.
void record_check_not_recording() {
  if (active_record_target() != nullptr)
    raise_error(
        "The process is already being recorded.  Use \"record stop\" to stop recording first.");
}

// Ends the recording but leaves the target on the stack; callers follow up with
// record_target_unpush.
void record_target_stop_recording(target_ops *t) {
  trace("record: stop %s\n", short_name(t));
  t->stop_recording();
}

// The name is read for the trace before the removal, while the target is still in place.
void record_target_unpush(target_ops *t) {
  trace("record: unpush %s\n", short_name(t));
  remove_target_from_stack(t);
}

// The request goes on to the new top of the stack only after the record target has left it;
// otherwise it could come straight back here.
void record_disconnect(target_ops *t, const char *args, int from_tty) {
  assert_record_stratum(t);
  trace("record: disconnect %s\n", short_name(t));
  record_target_stop_recording(t);
  record_target_unpush(t);
  top_target_disconnect(args, from_tty);
}

// The branch-trace target's own detach calls this function. Were it still on top at the last line,
// that call would enter its detach again without end.
void record_detach(target_ops *t, inferior *inf, int from_tty) {
  assert_record_stratum(t);
  trace("record: detach %s\n", short_name(t));
  record_target_stop_recording(t);
  record_target_unpush(t);
  top_of_target_stack()->detach(inf, from_tty);
}

// Unlike record_detach, this does not call stop_recording: the inferior is gone, so the target is
// just removed and the layers below do their own mourning.
void record_mourn_inferior(target_ops *t) {
  assert_record_stratum(t);
  trace("record: mourn inferior %s\n", short_name(t));
  record_target_unpush(t);
  target_mourn_inferior(inferior_ptid);
}

// As with mourning, recording is not stopped first; the threads are about to die with the process.
void record_kill(target_ops *t) {
  assert_record_stratum(t);
  trace("record: kill %s\n", short_name(t));
  record_target_unpush(t);
  top_target_kill();
}

// Hands a failure back as a nonzero result and does not raise an error, so the caller decides what
// it means. The message appears at a nonzero debug level only. The architecture is not used.
int record_memory_read(zekarch *, CORE_ADDR addr, zek_byte *buf, long len) {
  int ret = target_read_memory_exact(addr, buf, len);
  if (ret != 0 && record_debug() != 0)
    printf_unpaged(zek_stdlog, "record: error reading memory at addr %s len = %ld.\n\n",
                   prefixed_hex_string(addr), len);
  return ret;
}

// Writes *reason on both paths, so a caller's older value does not survive. A location counts as a
// hardware breakpoint if one is inserted there, otherwise as a software one.
bool record_breakpoint_stop_reason(const address_space *aspace, CORE_ADDR pc,
                                   record_stop_reason *reason) {
  if (inserted_breakpoint_at(aspace, pc)) {
    *reason = hardware_breakpoint_inserted_at(aspace, pc) ? record_stop_reason::hw_breakpoint
                                                          : record_stop_reason::sw_breakpoint;
    return true;
  }
  *reason = record_stop_reason::none;
  return false;
}

// Builds a "record" command line and runs it. A null method means the default one, and a format is
// accepted for "btrace" alone: "btrace" with "pt" runs "record btrace pt", while "full" with "pt"
// is an error. The line is put together from fixed strings, so no text of the caller's gets into
// the command.
void record_start_method(const char *method, const char *format, int from_tty) {
  std::string line;
  if (method == nullptr) {
    if (format != nullptr) raise_error("Invalid format.");
    line = "record";
  } else if (std::strcmp(method, "full") == 0) {
    if (format != nullptr) raise_error("Invalid format.");
    line = "record full";
  } else if (std::strcmp(method, "btrace") == 0) {
    if (format == nullptr)
      line = "record btrace";
    else if (std::strcmp(format, "bts") == 0)
      line = "record btrace bts";
    else if (std::strcmp(format, "pt") == 0)
      line = "record btrace pt";
    else
      raise_error("Invalid format.");
  } else {
    raise_error("Invalid method.");
  }
  execute_command_capture_string(line.c_str(), from_tty, false);
}

void record_stop_via_command(int from_tty) {
  execute_command_capture_string("record stop", from_tty, false);
}

// The text is an expression, so "10+5" goes to instruction 15. A negative value turns into a huge
// unsigned number, which the branch-trace target refuses as out of range. Evaluation comes before
// the target check, so an error in the expression is reported first.
void record_goto_instruction(const char *text) {
  if (text == nullptr || *text == '\0')
    raise_error("Command requires an argument (insn number to go to).");
  ULONGEST insn = static_cast<ULONGEST>(parse_eval_to_long(text));
  record_target_or_error();
  top_of_target_stack()->goto_record(insn);
}

// 10 stays 10 and "unlimited" becomes INT_MAX, whose negation still fits an int. The assertion
// relies on commit_history_size having kept out the values in between.
int command_size_to_target_size(unsigned size) {
  zek_assert_as(size <= static_cast<unsigned>(INT_MAX) || size == unlimited_size,
                "size <= INT_MAX || size == UINT_MAX");
  return size == unlimited_size ? INT_MAX : static_cast<int>(size);
}

// Reads any number of "/" groups and gathers their bits. "/rs /p 7" yields the bits of r, s and p
// and leaves *text at "7". *text moves only on success.
unsigned parse_history_modifiers(const char **text, bool call_history) {
  const char *p = *text;
  unsigned flags = 0;
  while (*p == '/') {
    ++p;
    if (*p == '\0') raise_error("Missing modifier.");
    for (; *p != '\0' && !std::isspace(static_cast<unsigned char>(*p)); ++p) {
      // A slash inside a group is skipped, so "/r/s" means the same as "/rs".
      if (*p == '/') continue;
      unsigned bit = 0;
      if (call_history) {
        switch (*p) {
          case 'l':
            // The values 1, 2 and 4 travel through the target interface as bare bits and have to
            // stay equal to the call_history_flag values in record_btrace.cc.
            bit = 1;
            break;
          case 'i':
            bit = 2;
            break;
          case 'c':
            bit = 4;
            break;
        }
      } else {
        switch (*p) {
          case 'm':
          case 's':
            bit = DIS_SOURCE | DIS_FILENAME;
            break;
          case 'r':
            bit = DIS_RAW_INSN;
            break;
          case 'f':
            bit = DIS_OMIT_FNAME;
            break;
          case 'p':
            bit = DIS_OMIT_PC;
            break;
        }
      }
      // A letter counts only in its own command's set: "/l" is refused for instructions and "/m"
      // for function calls.
      if (bit == 0) raise_error("Invalid modifier: %c.", *p);
      flags |= bit;
    }
    p = skip_blanks(p);
  }
  *text = p;
  return flags;
}

// The alias calls refer to "record" by its text, so each follows the call that adds the command.
// Subcommands go into the lists of record_module that the prefix commands were given.
void _initialize_record() {
  record_module &m = module();
  cmd_list_element *c =
      add_prefix_command("record", class_obscure, record_command, "Start recording.",
                         &m.record_list, "record ", 0, &cli_lists.cmdlist);
  set_command_completer(c, filename_completer);
  add_top_alias("rec", "record", class_obscure, 1);

  add_prefix_command("record", class_support, set_record_command, "Set record options.",
                     &m.set_list, "set record ", 0, &cli_lists.setlist);
  add_alias_of("rec", "record", class_obscure, 1, &cli_lists.setlist);
  add_prefix_command("record", class_support, show_record_command, "Show record options.",
                     &m.show_list, "show record ", 0, &cli_lists.showlist);
  add_alias_of("rec", "record", class_obscure, 1, &cli_lists.showlist);
  add_prefix_command("record", class_support, info_record_command, "Info record options.",
                     &m.info_list, "info record ", 0, &cli_lists.infolist);
  add_info_alias("rec", "record", 1);

  c = add_command("save", class_obscure, record_save_command,
                  "Save the execution log to a file.\nUsage: record save [FILENAME]\n"
                  "Default filename is 'zek_record.PROCESS_ID'.",
                  &m.record_list);
  set_command_completer(c, filename_completer);
  c = add_command("delete", class_obscure, record_delete_command,
                  "Delete the rest of execution log and start recording it anew.", &m.record_list);
  add_alias_cmd("d", c, class_obscure, 1, &m.record_list);
  add_alias_cmd("del", c, class_obscure, 1, &m.record_list);
  c = add_command("stop", class_obscure, record_stop_command, "Stop the record/replay target.",
                  &m.record_list);
  add_alias_cmd("s", c, class_obscure, 1, &m.record_list);

  add_prefix_command("goto", class_obscure, record_goto_command,
                     "Restore the program to its state at instruction number N.\n"
                     "Argument is instruction number, as shown by 'info record'.",
                     &m.goto_list, "record goto ", 1, &m.record_list);
  c = add_command("begin", class_obscure, record_goto_begin_command,
                  "Go to the beginning of the execution log.", &m.goto_list);
  add_alias_cmd("start", c, class_obscure, 1, &m.goto_list);
  add_command("end", class_obscure, record_goto_end_command, "Go to the end of the execution log.",
              &m.goto_list);

  add_command(
      "instruction-history", class_obscure, insn_history_command,
      "Print disassembled instructions stored in the execution log.\n"
      "With a /m or /s modifier, source lines are included (if available).\n"
      "With a /r modifier, raw instructions in hex are included.\n"
      "With a /f modifier, function names are omitted.\n"
      "With a /p modifier, current position markers are omitted.\n"
      "With no argument, disassembles ten more instructions after the previous disassembly.\n"
      "\"record instruction-history -\" disassembles ten instructions before a previous "
      "disassembly.\n"
      "One argument specifies an instruction number as shown by 'info record', and ten "
      "instructions are disassembled after that instruction.\n"
      "Two arguments with comma between them specify starting and ending instruction numbers to "
      "disassemble.\n"
      "If the second argument is preceded by '+' or '-', it specifies the distance from the "
      "first argument.\n"
      "The number of instructions to disassemble can be defined with \"set record "
      "instruction-history-size\".",
      &m.record_list);
  add_command(
      "function-call-history", class_obscure, call_history_command,
      "Prints the execution history at function granularity.\n"
      "It prints one line for each sequence of instructions that belong to the same function.\n"
      "Without modifiers, it prints the function name.\n"
      "With a /l modifier, the source file and line number range is included.\n"
      "With a /i modifier, the instruction number range is included.\n"
      "With a /c modifier, the output is indented based on the call stack depth.\n"
      "With no argument, prints ten more lines after the previous ten-line print.\n"
      "\"record function-call-history -\" prints ten lines before a previous ten-line print.\n"
      "One argument specifies a function number as shown by 'info record', and ten lines are "
      "printed after that function.\n"
      "Two arguments with comma between them specify a range of functions to print.\n"
      "If the second argument is preceded by '+' or '-', it specifies the distance from the "
      "first argument.\n"
      "The number of functions to print can be defined with \"set record "
      "function-call-history-size\".",
      &m.record_list);

  // Bound to the control variable, not to the value in use; the hook moves an accepted size
  // across.
  add_setshow_uinteger_setting(
      "instruction-history-size", class_none, &m.insn_history_control,
      "Set number of instructions to print in \"record instruction-history\".",
      "Show number of instructions to print in \"record instruction-history\".",
      "A size of \"unlimited\" means unlimited instructions.  The default is 10.",
      set_insn_history_size, nullptr, &m.set_list, &m.show_list);
  add_setshow_uinteger_setting(
      "function-call-history-size", class_none, &m.call_history_control,
      "Set number of function to print in \"record function-call-history\".",
      "Show number of functions to print in \"record function-call-history\".",
      "A size of \"unlimited\" means unlimited lines.  The default is 10.", set_call_history_size,
      nullptr, &m.set_list, &m.show_list);
  add_setshow_zuinteger_setting(
      "record", class_none, &m.debug, "Set debugging of record/replay feature.",
      "Show debugging of record/replay feature.",
      "When enabled, debugging output for record/replay feature is "
      "displayed.",
      nullptr, show_record_debug, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
}

void _install_record() {
  // Repeats the initial values of record_module, so a changed default has to be changed in both
  // places. Control and committed values are reset as pairs, or "show" would disagree with what
  // the commands use.
  register_session_reset([] {
    record_module &m = module();
    m.debug = 0;
    m.insn_history_control = m.insn_history = 10;
    m.call_history_control = m.call_history = 10;
  });
}
