// The maintenance commands of branch tracing: the raw blocks a thread has
// accumulated, printed a window at a time or discarded, apart from the
// history computed from them.
#include "zek/record/btrace_maint.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/inferior/zekthread.h"
#include "zek/record/btrace.h"
#include "zek/support/command_line.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// Holds the skip-pad setting and the sub-command lists. The command tables and the setting keep
// pointers into this object, so it must neither move nor be rebuilt once the commands are
// registered.
struct maint_state {
  bool skip_pad = true;
  cmd_list btrace_list, set_list, show_list, set_pt_list, show_pt_list;
};

// A function-local static is built on first call, so registration can use the lists whatever the
// order in which other static objects are set up.
maint_state &state() {
  static maint_state s;
  return s;
}

// Tests for the null ptid first, so a command typed with no thread selected ends in a plain error
// before inferior_thread() is asked.
thread_info *current_or_error() {
  if (inferior_ptid == null_ptid) raise_error("No thread.");
  return inferior_thread();
}

// Accepts null and the empty string alike. The test looks at the first character only, so even a
// lone blank counts as an argument.
void no_argument(const char *args) {
  if (args != nullptr && *args != '\0') raise_error("Invalid argument.");
}

// A number after optional blanks, at most 32 bits.
unsigned get_number(const char **arg) {
  // Works on a copy of the pointer. The caller's position moves only on success, to the first
  // character after the digits, so "5,8" leaves it at the comma.
  const char *p = *arg;
  while (*p == ' ' || *p == '\t') ++p;
  // The cast keeps a negative char out of isdigit, which is undefined for such values.
  if (!std::isdigit(static_cast<unsigned char>(*p)))
    raise_error("Expected positive number, got: %s.", p);
  unsigned long long n = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    n = n * 10 + static_cast<unsigned>(*p - '0');
    // Checked after each digit, so n is at most 0xffffffff before the next multiplication and the
    // 64-bit sum can't wrap. 4294967295 passes, 4294967296 is refused.
    if (n > 0xffffffffull) raise_error("Number too big.");
    ++p;
  }
  *arg = p;
  return static_cast<unsigned>(n);
}

const char *skip_blanks(const char *p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

// Ends argument parsing: blanks may follow the last number, anything else is an error. Since
// get_number stops at the first non-digit, "5x" is caught here.
void no_chunk(const char *p) {
  p = skip_blanks(p);
  if (*p != '\0') raise_error("Junk after argument: %s.", p);
}

unsigned min_u(unsigned a, unsigned b) { return a < b ? a : b; }

// Prints a half-open window [from, to) of raw block indices and saves it in the thread's record
// for the next "+" or "-". Errors are raised before the window is stored, so a rejected argument
// leaves the old one in place.
void packet_history_command(const char *arg, int from_tty) {
  thread_info *tp = current_or_error();
  btrace_thread_info *bt = btrace_info(tp);
  // Only BTS data has blocks to list here; with any other format the count stays 0 and the command
  // reports no trace.
  unsigned end =
      bt->data.format == BTRACE_FORMAT_BTS ? static_cast<unsigned>(bt->data.blocks.size()) : 0;
  if (end == 0) {
    printf_unpaged(zek_stdout, "No trace.\n");
    return;
  }
  unsigned from = bt->packet_begin, to = bt->packet_end;
  if (arg == nullptr || *arg == '\0' || std::strcmp(arg, "+") == 0) {
    from = to;
    // With 25 blocks and a fresh 0..0 window, repeated calls give 0..10, 10..20, 20..25, then the
    // empty 25..25. The saved end may lie past the present count, and the comparison keeps the
    // unsigned subtraction from wrapping.
    to = from + min_u(10, end > from ? end - from : 0);
  } else if (std::strcmp(arg, "-") == 0) {
    to = from;
    // Steps back from the start of the last window, stopping at 0: after 10..20 comes 0..10, and
    // after 4..14 comes 0..4.
    from = to - min_u(10, to);
  } else {
    const char *p = arg;
    from = get_number(&p);
    // Guarantees from < end, which the end - from subtractions below rely on.
    if (from >= end) raise_error("'%u' is out of range.", from);
    p = skip_blanks(p);
    if (*p == ',') {
      p = skip_blanks(p + 1);
      if (*p == '+') {
        ++p;
        unsigned k = get_number(&p);
        // The distance counts the starting packet: "5,+3" prints 5, 6 and 7, cut short at the last
        // block.
        to = from + min_u(k, end - from);
      } else if (*p == '-') {
        ++p;
        unsigned k = get_number(&p);
        // Backwards the starting packet is included too, and is printed last: "5,-3" gives to = 6
        // and from = 3, so 3, 4 and 5. A distance larger than to stops at packet 0.
        to = from + 1;
        from = to - min_u(k, to);
      } else {
        unsigned m = get_number(&p);
        // The second number is inclusive, hence the + 1: "5,8" prints 5 to 8. Comparing with end
        // first also means m + 1 can't overflow.
        to = m < end ? m + 1 : end;
      }
    } else {
      to = from + min_u(10, end - from);
    }
    no_chunk(p);
    // Repeating an explicit range would print the same packets again, whereas the empty, "+" and
    // "-" forms move on each time and stay repeatable.
    dont_repeat_command();
  }
  (void)from_tty;
  // The extra test against end matters for "-", whose window comes from saved bounds that are not
  // checked against the current block count.
  for (unsigned i = from; i < to && i < end; ++i)
    printf_unpaged(zek_stdout, "%u\tbegin: %s, end: %s\n", i,
                   prefixed_hex_string(bt->data.blocks[i].begin),
                   prefixed_hex_string(bt->data.blocks[i].end));
  bt->packet_begin = from;
  bt->packet_end = to;
}

void clear_packet_history_command(const char *args, int) {
  no_argument(args);
  btrace_thread_info *bt = btrace_info(current_or_error());
  // The saved window indexes the blocks dropped on the next line, so it goes back to 0..0 with
  // them. The function segments are not touched.
  bt->packet_begin = bt->packet_end = 0;
  btrace_data_clear(&bt->data);
}

void clear_command(const char *args, int) {
  no_argument(args);
  btrace_clear(current_or_error());
}

void info_btrace_command(const char *args, int) {
  no_argument(args);
  btrace_thread_info *bt = btrace_info(current_or_error());
  const btrace_config *conf = btrace_conf(bt);
  if (conf == nullptr) raise_error("No btrace configuration.");
  printf_unpaged(zek_stdout, "Format: %s.\n", btrace_format_string(conf->format));
  // The configured format and the format of the held data are separate fields. The packet count is
  // read from the blocks only when both are BTS, and is 0 when just the configuration is.
  if (conf->format == BTRACE_FORMAT_BTS)
    printf_unpaged(zek_stdout, "Number of packets: %zu.\n",
                   bt->data.format == BTRACE_FORMAT_BTS ? bt->data.blocks.size() : size_t{0});
}

void btrace_prefix_command(const char *, int) {
  print_help_list(&state().btrace_list, "maintenance btrace ", class_none, zek_stdout);
}

void set_btrace_command(const char *, int) {
  print_help_list(&state().set_list, "maintenance set btrace ", class_none, zek_stdout);
}

// Unlike the bare set prefix, which prints help, the bare show prefix lists the current values of
// the settings below it.
void show_btrace_command(const char *, int from_tty) {
  show_settings_list(&state().show_list, from_tty, "");
}

void set_pt_command(const char *, int) {
  print_help_list(&state().set_pt_list, "maintenance set btrace pt ", class_none, zek_stdout);
}

void show_pt_command(const char *, int from_tty) {
  show_settings_list(&state().show_pt_list, from_tty, "");
}

void show_skip_pad(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_unpaged(file, "Skip PAD packets is %s.\n", value);
}

}  // namespace

void _initialize_btrace_maint() {
  // A second call returns at once, so no command is added twice to the lists.
  static bool done = false;
  if (done) return;
  done = true;
  maint_state &s = state();
  add_command("btrace", class_internals, info_btrace_command, "Info about branch tracing data.",
              &cli_lists.maintenanceinfolist);
  add_prefix_command("btrace", class_internals, btrace_prefix_command,
                     "Branch tracing maintenance commands.", &s.btrace_list, "maintenance btrace ",
                     0, &cli_lists.maintenancelist);
  add_command("packet-history", class_internals, packet_history_command,
              "Print the raw branch tracing data.\n"
              "With no argument, print ten more packets after the previous ten-line print.\n"
              "With '-' as argument print ten packets before a previous ten-line print.\n"
              "One argument specifies the starting packet of a ten-line print.\n"
              "Two arguments with comma between specify starting and ending packets to print.\n"
              "Preceded with '+'/'-' the second argument specifies the distance from the first.",
              &s.btrace_list);
  add_command("clear-packet-history", class_internals, clear_packet_history_command,
              "Clears the branch tracing packet history.\n"
              "Discards the raw branch tracing data but not the execution history data.",
              &s.btrace_list);
  add_command("clear", class_internals, clear_command,
              "Clears the branch tracing data.\n"
              "Discards the raw branch tracing data and the execution history data.\n"
              "The next 'record' command will fetch the branch tracing data anew.",
              &s.btrace_list);
  add_prefix_command("btrace", class_internals, set_btrace_command,
                     "Set branch tracing specific variables.", &s.set_list,
                     "maintenance set btrace ", 0, &cli_lists.maintenance_set_cmdlist);
  add_prefix_command("btrace", class_internals, show_btrace_command,
                     "Show branch tracing specific variables.", &s.show_list,
                     "maintenance show btrace ", 0, &cli_lists.maintenance_show_cmdlist);
  // Hangs under set_list, the list filled by the "btrace" set prefix above, which makes the full
  // path "maintenance set btrace pt".
  add_prefix_command("pt", class_internals, set_pt_command,
                     "Set Intel Processor Trace specific variables.", &s.set_pt_list,
                     "maintenance set btrace pt ", 0, &s.set_list);
  add_prefix_command("pt", class_internals, show_pt_command,
                     "Show Intel Processor Trace specific variables.", &s.show_pt_list,
                     "maintenance show btrace pt ", 0, &s.show_list);
  // Registers one setting in both pt lists, bound directly to the skip_pad field by address.
  add_setshow_boolean_setting(
      "skip-pad", class_internals, &s.skip_pad,
      "Set whether PAD packets should be skipped in the btrace packet history.",
      "Show whether PAD packets should be skipped in the btrace packet history.",
      "When enabled, PAD packets are ignored in the btrace packet history.", nullptr, show_skip_pad,
      &s.set_pt_list, &s.show_pt_list);
}

void _install_btrace_maint() {
  // Restores only the setting's default. Resetting the whole state would empty the command lists,
  // and the done flag would keep them from being filled again.
  register_session_reset([] { state().skip_pad = true; });
}
