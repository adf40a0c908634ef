// Signal catchpoints: "catch signal" stops when the program receives one
// of the chosen signals, whatever their stop and print settings say.
// Inserting one raises per-signal counts that make run control stop on
// those signals; nothing is written into the program.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/break_catch.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/completer.h"
#include "zek/infrun/infrun.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/support/utils.h"
#include "zek/support/annotate.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/value/valprint_options.h"
#include "zeksupport/errors.h"

// Turns the words of a "catch signal" command into a list of signals and an "all" flag, stores
// both in a catchpoint, and keeps one table of counts shared by all inserted signal catchpoints.
// Insertion and removal step the counts for the same set of signals and then hand the whole table
// to run control. When a signal arrives, breakpoint_hit applies the same selection rule to the
// wait status. An empty list without the flag means every signal but the two internal ones, a rule
// that insertion, removal and the hit test must all keep alike.
static const char zek_source_file[] = "zek/break-catch-sig";

namespace {

// The kind of "catch signal": inserted as counts of the signals caught.
struct signal_catchpoint_kind final : breakpoint_ops {
  bool is_catchpoint() const override { return true; }
  int insert_location(bp_location *bl) const override;
  int remove_location(bp_location *bl, remove_bp_reason reason) const override;
  int breakpoint_hit(const bp_location *bl, const address_space *aspace, CORE_ADDR bp_addr,
                     const target_waitstatus &ws) const override;
  print_stop_action print_it(bpstat *bs) const override;
  bool lists_own_columns() const override { return true; }
  bool print_one(breakpoint *b, bp_location **last_loc) const override;
  void print_mention(breakpoint *b) const override;
  void print_recreate(breakpoint *b, ui_file *fp) const override;
  int accounts_for_signal(breakpoint *b, zek_signal sig) const override;
};

std::vector<unsigned> &counts() {
  // Built on first use, so it is ready whenever the first caller arrives. The size makes every
  // signal below ZEK_SIGNAL_LAST a valid index.
  static std::vector<unsigned> c(ZEK_SIGNAL_LAST, 0);
  return c;
}

// These two are caught only when named or with "all"; a plain "catch signal" passes over them.
bool is_internal_signal(int sig) { return sig == ZEK_SIGNAL_INT || sig == ZEK_SIGNAL_TRAP; }

std::string signal_text(zek_signal sig) {
  const char *name = zek_signal_name(sig);
  // "?" is the name table's answer for a signal it has no name for; the number tells such signals
  // apart in messages.
  if (std::strcmp(name, "?") == 0) return std::to_string(static_cast<int>(sig));
  return name;
}

void pass_counts_on() {
  // The whole table goes over each time, so a count that has fallen back to 0 is passed on as
  // well.
  std::vector<int> flags(counts().begin(), counts().end());
  set_signal_catch_flags(flags);
}

int signal_catchpoint_kind::insert_location(bp_location *bl) const {
  auto *c = static_cast<signal_catchpoint *>(bl->owner);
  if (!c->signals_to_catch.empty()) {
    // Counts rather than flags let catchpoints overlap: two on SIGUSR1 make 2, and removing one
    // leaves 1, so the signal stays caught. A signal listed twice is counted twice here and taken
    // off twice in remove_location.
    for (zek_signal sig : c->signals_to_catch) ++counts()[sig];
  } else {
    for (int i = 0; i < ZEK_SIGNAL_LAST; ++i)
      if (c->catch_all || !is_internal_signal(i)) ++counts()[static_cast<size_t>(i)];
  }
  pass_counts_on();
  return 0;
}

// Undoes insert_location step by step, so the catchpoint's list and flag must not change while it
// is inserted, or the counts would no longer balance.
int signal_catchpoint_kind::remove_location(bp_location *bl, remove_bp_reason) const {
  auto *c = static_cast<signal_catchpoint *>(bl->owner);
  if (!c->signals_to_catch.empty()) {
    for (zek_signal sig : c->signals_to_catch) {
      // The counts are unsigned, so lowering one from 0 would wrap to a huge value and leave the
      // signal looking caught.
      if (counts()[sig] == 0)
        raise_internal_error(zek_source_file, 123, ZEK_ASSERTION_FORMAT, __PRETTY_FUNCTION__,
                             "signal_catch_counts[iter] > 0");
      --counts()[sig];
    }
  } else {
    for (int i = 0; i < ZEK_SIGNAL_LAST; ++i) {
      if (!c->catch_all && is_internal_signal(i)) continue;
      if (counts()[static_cast<size_t>(i)] == 0)
        raise_internal_error(zek_source_file, 133, ZEK_ASSERTION_FORMAT, __PRETTY_FUNCTION__,
                             "signal_catch_counts[i] > 0");
      --counts()[static_cast<size_t>(i)];
    }
  }
  pass_counts_on();
  return 0;
}

int signal_catchpoint_kind::breakpoint_hit(const bp_location *bl, const address_space *, CORE_ADDR,
                                           const target_waitstatus &ws) const {
  // Only a stop carries a signal in ws.value; for other kinds of event the cast below would
  // misread it.
  if (ws.kind != TARGET_WAITKIND_STOPPED) return 0;
  auto *c = static_cast<const signal_catchpoint *>(bl->owner);
  auto sig = static_cast<zek_signal>(ws.value);
  if (!c->signals_to_catch.empty()) {
    for (zek_signal s : c->signals_to_catch)
      if (s == sig) return 1;
    return 0;
  }
  // Reached with an empty list: for a plain "catch signal", SIGSEGV gives 1 and SIGTRAP 0, while
  // "all" gives 1 for both.
  return c->catch_all || !is_internal_signal(sig);
}

print_stop_action signal_catchpoint_kind::print_it(bpstat *bs) const {
  ptid_t ptid;
  target_waitstatus last;
  // breakpoint_hit does not record the signal, so it is taken from the last wait status, which
  // must still be that of this stop.
  get_last_wait_status(&ptid, &last);
  breakpoint *b = bs->breakpoint_at;
  annotation_catchpoint(b->number);
  print_thread_hit_prefix(current_uiout);
  printf_paged(zek_stdout, "Catchpoint %d (signal %s), ", b->number,
               signal_text(static_cast<zek_signal>(last.value)).c_str());
  return PRINT_STOP_SOURCE_AND_LOCATION;
}

bool signal_catchpoint_kind::print_one(breakpoint *b, bp_location **) const {
  ui_out *uiout = current_uiout;
  auto *c = static_cast<signal_catchpoint *>(b);
  if (user_print_options.addresses) uiout->skipped_field("addr");
  annotation_field(5);
  uiout->output_text(c->signals_to_catch.size() > 1 ? "signals \"" : "signal \"");
  if (!c->signals_to_catch.empty()) {
    std::string text;
    for (zek_signal sig : c->signals_to_catch) {
      if (!text.empty()) text += ' ';
      text += signal_text(sig);
    }
    uiout->string_field("what", text.c_str());
  } else {
    // No names are listed here, so a description stands in for them, styled as metadata to set it
    // apart from a real signal name.
    uiout->string_field("what", c->catch_all ? "<any signal>" : "<standard signals>",
                        metadata_style().style());
  }
  uiout->output_text("\" ");
  if (uiout->is_mi_like_p()) uiout->string_field("catch-type", "signal");
  return true;
}

void signal_catchpoint_kind::print_mention(breakpoint *b) const {
  auto *c = static_cast<signal_catchpoint *>(b);
  if (c->signals_to_catch.empty()) {
    printf_paged(zek_stdout,
                 c->catch_all ? "Catchpoint %d (any signal)" : "Catchpoint %d (standard signals)",
                 b->number);
    return;
  }
  printf_paged(zek_stdout,
               c->signals_to_catch.size() > 1 ? "Catchpoint %d (signals" : "Catchpoint %d (signal",
               b->number);
  for (zek_signal sig : c->signals_to_catch)
    printf_paged(zek_stdout, " %s", signal_text(sig).c_str());
  printf_paged(zek_stdout, ")");
}

void signal_catchpoint_kind::print_recreate(breakpoint *b, ui_file *fp) const {
  auto *c = static_cast<signal_catchpoint *>(b);
  fp->print_formatted(b->disposition == disp_del ? "tcatch signal" : "catch signal");
  // With neither a list nor "all" the bare command is written, which catch_signal_command reads
  // back as the same empty list and cleared flag.
  if (!c->signals_to_catch.empty()) {
    for (zek_signal sig : c->signals_to_catch) fp->print_formatted(" %s", signal_text(sig).c_str());
  } else if (c->catch_all) {
    fp->print_formatted(" all");
  }
  fp->print_formatted("\n");
}

int signal_catchpoint_kind::accounts_for_signal(breakpoint *, zek_signal) const { return 1; }

// The words of the argument as signals; "all" alone sets CATCH_ALL.
std::vector<zek_signal> parse_signal_list(const char *arg, bool *catch_all) {
  std::vector<zek_signal> result;
  *catch_all = false;
  zek_argv words(arg);
  char **argv = words.get();
  for (int i = 0; argv != nullptr && argv[i] != nullptr; ++i) {
    const char *word = argv[i];
    if (std::strcmp(word, "all") == 0) {
      // "all" has to be the only word: in "SIGINT all" it is found at index 1, and in "all SIGINT"
      // a second word follows, so both are refused.
      if (i != 0 || argv[1] != nullptr) raise_error("'all' cannot be caught with other signals");
      *catch_all = true;
      return result;
    }
    char *end = nullptr;
    // Base 0 accepts decimal, hexadecimal and octal, so "14" and "0xe" give the same number.
    long number = std::strtol(word, &end, 0);
    // The word counts as a number only if strtol used all of it; "14x" goes on to the name lookup.
    // An empty word would also leave end at the terminator, hence the first test.
    if (*word != '\0' && *end == '\0') {
      // The range is checked while the value is still a long, so a huge number becomes 0 instead
      // of being cut down to some unrelated int.
      result.push_back(numeric_signal_from_command(
          number < -1000 || number > 1000 ? 0 : static_cast<int>(number)));
      continue;
    }
    zek_signal sig = zek_signal_by_name(word);
    if (sig == ZEK_SIGNAL_UNKNOWN) raise_error("Unknown signal name '%s'.", word);
    result.push_back(sig);
  }
  return result;
}

constinit const signal_catchpoint_kind signal_catchpoint_ops{};

void catch_signal_command(const char *arg, int, cmd_list_element *command) {
  bool temp = catch_command_kind(command) == 1;
  if (arg == nullptr) arg = "";
  while (std::isspace(static_cast<unsigned char>(*arg))) ++arg;
  bool catch_all = false;
  std::vector<zek_signal> list;
  // Parsing can raise an error, and doing it before the catchpoint is made leaves nothing half
  // built. With no argument the list stays empty and the flag false.
  if (*arg != '\0') list = parse_signal_list(arg, &catch_all);
  auto c = std::make_unique<signal_catchpoint>();
  prepare_catchpoint(c.get(), current_architecture(), temp, nullptr, &signal_catchpoint_ops);
  // The selection must be complete before enrolment, as insertion reads it to choose which counts
  // to raise.
  c->signals_to_catch = std::move(list);
  c->catch_all = catch_all;
  enrol_breakpoint(0, std::move(c), 1);
}

}  // namespace

const std::vector<unsigned> &signal_catch_counts() { return counts(); }

void _initialize_break_catch_sig() {
  register_catch_subcommand("signal",
                            "Catch signals by their names and/or numbers.\n"
                            "Usage: catch signal [[NAME|NUMBER] [NAME|NUMBER]...|all]\n"
                            "Arguments say which signals to catch.  If no arguments\n"
                            "are given, every \"normal\" signal will be caught.\n"
                            "The argument \"all\" means to also catch signals used by ZEK.\n"
                            "Arguments, if given, should be one or more signal names\n"
                            "(if your system supports that), or signal numbers.",
                            catch_signal_command, signal_name_completer, catch_kind_data(0),
                            catch_kind_data(1));
}
