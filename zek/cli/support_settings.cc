// The user settings of the support layer.  Where the layer keeps a value
// behind its accessors, a setting here holds the value the command framework
// edits and hands every change on through the accessor; the pager's, the
// observers' and the internal problems' settings edit the layer's own
// variables and records.
#include "zek/cli/support_settings.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "libmoru/strutil.h"
#include "zek/support/ui.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/serial.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/support/xml_support.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/thread_pool.h"

namespace {

// Registers the set and show commands for the serial line, TCP, XML parsing, worker threads,
// observers, the pager and internal problems. For the first four, the framework writes a new value
// into the shared support_settings record and then calls an apply function, which passes it to the
// layer's setter. sync_support_settings() carries values the other way; init_serial_commands()
// calls it first, so it should run ahead of the other init functions that use the record. The
// remaining settings give the framework the address of the layer's own variable, so nothing is
// copied.
const char *const parity_enums[] = {"none", "odd", "even", nullptr};
// Both word lists must end in a null pointer, which is where enum_entry() stops.
const char *const log_base_enums[] = {"hex", "octal", "ascii", nullptr};

// The initial values hold only until the first sync_support_settings(). Registration hands out the
// addresses of these fields and lists, so the record must stay in place as long as the commands
// exist.
struct support_settings {
  int baud_rate = -1;
  // Must point at an entry of parity_enums, not at an equal word stored elsewhere; log_base has
  // the same tie to log_base_enums.
  const char *parity = parity_enums[0];
  // Owned here and either null or allocated with malloc, because sync_support_settings() passes it
  // to free().
  char *log_file = nullptr;
  const char *log_base = log_base_enums[2];
  unsigned debug_serial = 0;
  bool hardware_flow = false;
  bool tcp_auto_retry = true;
  unsigned tcp_connect_timeout = 15;
  bool xml_debug = false;
  int worker_thread_count = 0;
  cmd_list serial_set_list;
  cmd_list serial_show_list;
  cmd_list tcp_set_list;
  cmd_list tcp_show_list;
};

// One record for the whole process, built on first use and never moved, so the pointers given to
// the command tables stay valid.
support_settings &settings() {
  static support_settings s;
  return s;
}

// The enum settings point into these lists; the layer's own text may be
// another copy of the same word.
const char *enum_entry(const char *const *list, const char *text) {
  // Compares by content but returns the list's own pointer: the text "even" gives parity_enums[2].
  // A null text or an unlisted word gives null, which callers must test for.
  for (; *list; ++list)
    if (text && std::strcmp(*list, text) == 0) return *list;
  return nullptr;
}

// Changes nothing; it only tells the user that a sub-command is needed and lists those registered
// on serial_set_list.
void set_serial_cmd(const char *, int) {
  printf_unpaged(zek_stdout, "\"set serial\" must be followed by the name of a command.\n");
  print_help_list(&settings().serial_set_list, "set serial ", class_none, zek_stdout);
}

void show_serial_cmd(const char *, int from_tty) {
  show_settings_list(&settings().serial_show_list, from_tty, "");
}

void set_tcp_cmd(const char *, int) {
  print_help_list(&settings().tcp_set_list, "set tcp ", class_none, zek_stdout);
}

// Lists the sub-commands with their help, whereas show_serial_cmd() prints the settings
// themselves.
void show_tcp_cmd(const char *, int) {
  print_help_list(&settings().tcp_show_list, "show tcp ", class_none, zek_stdout);
}

// The arguments are ignored because the framework has already stored the parsed value in the
// record when this hook runs. The other apply functions rely on the same order.
void apply_baud(const char *, int, cmd_list_element *) {
  set_serial_baud_rate_setting(settings().baud_rate);
}

// The value arrives already turned into text, so the show functions here only wrap it in a
// sentence and need not read the record.
void show_baud(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Baud rate for remote serial I/O is %s.\n", value);
}

void apply_parity(const char *, int, cmd_list_element *) {
  set_serial_parity_setting(settings().parity);
}

void apply_log_file(const char *, int, cmd_list_element *) {
  const char *f = settings().log_file;
  // An empty name is passed on as null, the same form in which sync_support_settings() receives an
  // unset file name from the layer.
  set_serial_log_file(f && *f ? f : nullptr);
}

void apply_log_base(const char *, int, cmd_list_element *) {
  set_serial_log_base(settings().log_base);
}

void apply_debug_serial(const char *, int, cmd_list_element *) {
  set_serial_debug_level(settings().debug_serial);
}

void apply_hardware_flow(const char *, int, cmd_list_element *) {
  set_serial_hardware_flow(settings().hardware_flow);
}

void show_hardware_flow(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Hardware flow control is %s.\n", value);
}

void apply_tcp_auto_retry(const char *, int, cmd_list_element *) {
  set_tcp_auto_retry(settings().tcp_auto_retry);
}

void apply_tcp_connect_timeout(const char *, int, cmd_list_element *) {
  set_tcp_connect_timeout(settings().tcp_connect_timeout);
}

void apply_xml_debug(const char *, int, cmd_list_element *) { set_xml_debug(settings().xml_debug); }

void show_xml_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "XML debugging is %s.\n", value);
}

// The guard is created before the call, so the record is refreshed both on a normal return and
// when set_worker_threads() throws. If the user asks for 500 threads and the pool stays at 8, the
// record ends at 8, and the show command reports what is really in force.
void apply_worker_thread_count() {
  // A count the pool refused leaves the setting at the pool's.
  scope_exit sync([] { settings().worker_thread_count = worker_threads_setting(); });
  set_worker_threads(settings().worker_thread_count);
}

void apply_worker_threads(const char *, int, cmd_list_element *) { apply_worker_thread_count(); }

}  // namespace

// Copies the layer's current values into the record without calling any setter. It is needed after
// a value has been changed other than through the commands, or the show commands would go on
// printing the old one.
void sync_support_settings() {
  support_settings &s = settings();
  s.baud_rate = serial_baud_rate_setting();
  // A word that is not in the list leaves the previous pointer in place, so the field does not
  // become null; the log base below is treated alike.
  if (const char *p = enum_entry(parity_enums, serial_parity_setting_text())) s.parity = p;
  // free() accepts null, so the first sync needs no test here.
  std::free(s.log_file);
  const char *f = serial_log_file_setting();
  // A private copy is needed because the next sync frees it. strdup() must not be given null,
  // hence the test; no log file is kept as null.
  s.log_file = f ? strdup(f) : nullptr;
  if (const char *b = enum_entry(log_base_enums, serial_log_base_setting())) s.log_base = b;
  s.debug_serial = serial_debug_level_setting();
  s.hardware_flow = serial_hardware_flow_setting();
  s.tcp_auto_retry = tcp_auto_retry_setting();
  s.tcp_connect_timeout = tcp_connect_timeout_setting();
  s.xml_debug = xml_debug_setting();
  s.worker_thread_count = worker_threads_setting();
}

void init_serial_commands() {
  support_settings &s = settings();
  // Fills the whole record, including the TCP, XML and worker thread fields, so that values the
  // layer held before the commands existed are kept and shown.
  sync_support_settings();
  add_prefix_command("serial", class_internals, set_serial_cmd,
                     "Set default serial/parallel port configuration.", &s.serial_set_list,
                     "set serial ", 0, &cli_lists.setlist);
  add_prefix_command("serial", class_internals, show_serial_cmd,
                     "Show default serial/parallel port configuration.", &s.serial_show_list,
                     "show serial ", 0, &cli_lists.showlist);
  // The last two functions are the set hook and the show hook: apply_baud runs after a change,
  // show_baud words the answer. Where a registration passes null, that step has no function of its
  // own here.
  add_setshow_integer_setting("baud", class_none, &s.baud_rate,
                              "Set baud rate for remote serial I/O.",
                              "Show baud rate for remote serial I/O.",
                              "This value is used to set the speed of the serial port when "
                              "debugging\nusing remote targets.",
                              apply_baud, show_baud, &s.serial_set_list, &s.serial_show_list);
  add_setshow_enum_setting("parity", class_none, parity_enums, &s.parity,
                           "Set parity for remote serial I/O.",
                           "Show parity for remote serial I/O.", nullptr, apply_parity, nullptr,
                           &s.serial_set_list, &s.serial_show_list);
  // This goes on the top-level lists, so the user types "set remotelogfile" without the serial
  // prefix. The same holds for remotelogbase and remoteflow below.
  add_setshow_filename_setting("remotelogfile", class_none, &s.log_file,
                               "Set filename for remote session recording.",
                               "Show filename for remote session recording.",
                               "This file is used to record the remote session for future "
                               "playback\nby zekserver.",
                               apply_log_file, nullptr, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_enum_setting("remotelogbase", class_none, log_base_enums, &s.log_base,
                           "Set numerical base for remote session logging.",
                           "Show numerical base for remote session logging.", nullptr,
                           apply_log_base, nullptr, &cli_lists.setlist, &cli_lists.showlist);
  // Shares the name "serial" with the prefix above without a clash, because it is on the debug
  // lists: "set debug serial 1" comes here, "set serial baud 9600" goes to the prefix.
  add_setshow_zuinteger_setting(
      "serial", class_internals, &s.debug_serial, "Set serial debugging.", "Show serial debugging.",
      "When non-zero, serial port debugging is enabled.", apply_debug_serial, nullptr,
      &cli_lists.setdebuglist, &cli_lists.showdebuglist);
  add_setshow_boolean_setting("remoteflow", class_none, &s.hardware_flow,
                              "Set use of hardware flow control for remote serial I/O.",
                              "Show use of hardware flow control for remote serial I/O.",
                              "Enable or disable hardware flow control (RTS/CTS) on the serial "
                              "port\nwhen debugging using remote targets.",
                              apply_hardware_flow, show_hardware_flow, &cli_lists.setlist,
                              &cli_lists.showlist);
}

void init_tcp_commands() {
  support_settings &s = settings();
  // One literal serves as help for both the set and the show prefix, so its wording has to fit
  // both.
  const char *doc =
      "TCP protocol specific variables.\nConfigure variables specific to remote TCP connections.";
  add_prefix_command("tcp", class_internals, set_tcp_cmd, doc, &s.tcp_set_list, "set tcp ", 0,
                     &cli_lists.setlist);
  add_prefix_command("tcp", class_internals, show_tcp_cmd, doc, &s.tcp_show_list, "show tcp ", 0,
                     &cli_lists.showlist);
  add_setshow_boolean_setting("auto-retry", class_obscure, &s.tcp_auto_retry,
                              "Set auto-retry on socket connect.",
                              "Show auto-retry on socket connect.", nullptr, apply_tcp_auto_retry,
                              nullptr, &s.tcp_set_list, &s.tcp_show_list);
  // The 15 seconds in the help text repeat the initial value in support_settings, while the value
  // in force is the one read from the layer by the sync. A change of the default has to be made in
  // the help too.
  add_setshow_uinteger_setting(
      "connect-timeout", class_obscure, &s.tcp_connect_timeout,
      "Set timeout limit in seconds for socket connection.",
      "Show timeout limit in seconds for socket connection.",
      "If set to \"unlimited\", ZEK will keep attempting to establish a\nconnection forever, "
      "unless interrupted with Ctrl-c.\nThe default is 15 seconds.",
      apply_tcp_connect_timeout, nullptr, &s.tcp_set_list, &s.tcp_show_list);
}

void init_xml_commands() {
  add_setshow_boolean_setting(
      "xml", class_internals, &settings().xml_debug, "Set XML parser debugging.",
      "Show XML parser debugging.", "When set, debugging messages for XML parsers are displayed.",
      apply_xml_debug, show_xml_debug, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
}

void init_worker_thread_commands() {
  add_setshow_zuinteger_unlimited_setting(
      "worker-threads", class_internals, &settings().worker_thread_count,
      "Set the number of worker threads ZEK can use.",
      "Show the number of worker threads ZEK can use.",
      "Set the number of worker threads ZEK can use.", apply_worker_threads, nullptr,
      &cli_lists.maintenance_set_cmdlist, &cli_lists.maintenance_show_cmdlist);
  // Gives the pool its count at once instead of waiting for the user to change it, then reads back
  // what the pool took. If sync_support_settings() has not run by now, the record still holds its
  // initial 0, and that is what the pool is given.
  apply_worker_thread_count();
}

// The observers' debug trace.

namespace {

void show_observer_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Observer debugging is %s.\n", value);
}

}  // namespace

// The framework edits observer_debug in place, so there is no set hook and no field in
// support_settings to keep in step.
void _initialize_observable() {
  add_setshow_zuinteger_setting(
      "observer", class_internals, &zek::observers::observer_debug, "Set observer debugging.",
      "Show observer debugging.", "When non-zero, observer debugging is enabled.", nullptr,
      show_observer_debug, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
}

// The pager's and the printer's settings and the internal problems' commands.

namespace {

// Built from the shared mode constants rather than from new literals, so that the choices offered
// to the user are the same ones the internal problem records use.
const char *const internal_problem_modes[] = {internal_problem_ask, internal_problem_yes,
                                              internal_problem_no, nullptr};

// A prefix has to be registered with a function, but this one has nothing to do: the work is done
// by the "quit" and "corefile" settings beneath it.
void internal_problem_prefix_command(const char *, int) {}

// The "maintenance set/show NAME" sub-command list of each problem kind and
// its prefix text, which the command tables reference for good.
struct internal_problem_lists {
  cmd_list list;
  // Must not be assigned again after registration, since the command table holds its c_str() and
  // an assignment may free or move that buffer.
  std::string prefix_text;
};

internal_problem_lists &internal_problem_list(const internal_problem *problem, bool show) {
  // Static, so the lists and texts outlive the calls that register them. The row is chosen by the
  // address of the problem: 0 for the internal error, 1 for the internal warning, 2 for anything
  // else. A further kind of problem would therefore land in row 2 as well and overwrite the texts
  // there, so it needs a row and a test of its own.
  static internal_problem_lists lists[3][2];
  int which = problem == &internal_error_problem()     ? 0
              : problem == &internal_warning_problem() ? 1
                                                       : 2;
  return lists[which][show ? 1 : 0];
}

}  // namespace

// Call this once for each problem, because a second call would reassign prefix texts that the
// command tables already point to. The problem itself must also last as long as the commands,
// which edit its fields directly.
void add_internal_problem_commands(internal_problem *problem) {
  const char *name = problem->name;
  internal_problem_lists &set = internal_problem_list(problem, false);
  internal_problem_lists &show = internal_problem_list(problem, true);
  // Both texts must be complete before the registrations below take their c_str(). The trailing
  // space is part of the prefix: a problem named "abc" gives "maintenance set abc ".
  set.prefix_text = std::string("maintenance set ") + name + " ";
  show.prefix_text = std::string("maintenance show ") + name + " ";
  cmd_list_element *c = add_prefix_command(
      name, class_internals, internal_problem_prefix_command,
      checked_strdup(
          printf_to_string("Configure what ZEK does when %s is detected.", name).c_str()),
      &set.list, set.prefix_text.c_str(), 0, &cli_lists.maintenance_set_cmdlist);
  // Marks the help text as the command's own, because it was allocated by checked_strdup() just
  // above. A command whose help is a string literal must not carry this mark.
  c->doc_owned = 1;
  c = add_prefix_command(
      name, class_internals, internal_problem_prefix_command,
      checked_strdup(printf_to_string("Show what ZEK does when %s is detected.", name).c_str()),
      &show.list, show.prefix_text.c_str(), 0, &cli_lists.maintenance_show_cmdlist);
  c->doc_owned = 1;
  // The set and show texts are copied by the registration.
  if (problem->user_settable_should_quit) {
    add_setshow_enum_setting(
        "quit", class_internals, internal_problem_modes, &problem->should_quit,
        printf_to_string("Set whether ZEK should quit when an %s is detected.", name).c_str(),
        printf_to_string("Show whether ZEK will quit when an %s is detected.", name).c_str(),
        nullptr, nullptr, nullptr, &set.list, &show.list);
  }
  if (problem->user_settable_should_dump_core) {
    add_setshow_enum_setting(
        "corefile", class_internals, internal_problem_modes, &problem->should_dump_core,
        printf_to_string("Set whether ZEK should create a core file of ZEK when %s is detected.",
                         name)
            .c_str(),
        printf_to_string("Show whether ZEK will create a core file of ZEK when %s is detected.",
                         name)
            .c_str(),
        nullptr, nullptr, nullptr, &set.list, &show.list);
  }
}

namespace {

// By now the framework has written the new number straight into pager_config, so the hook passes
// no value and only tells the pager that it changed. The height hook works the same way.
void set_width_command(const char *, int, cmd_list_element *) { width_setting_changed(); }
void set_height_command(const char *, int, cmd_list_element *) { height_setting_changed(); }

void show_chars_per_line(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Number of characters zek thinks are in a line is %s.\n", value);
}

void show_lines_per_page(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Number of lines zek thinks are in a page is %s.\n", value);
}

void show_pagination_enabled(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "State of pagination is %s.\n", value);
}

void show_sevenbit_strings(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Printing of 8-bit characters in strings as \\nnn is %s.\n", value);
}

void show_debug_timestamp(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Timestamping debugging messages is %s.\n", value);
}

}  // namespace

void _initialize_utils() {
  add_setshow_uinteger_setting(
      "width", class_support, &pager_config.chars_per_line,
      "Set number of characters where ZEK should wrap lines of its output.",
      "Show number of characters where ZEK should wrap lines of its output.",
      "This affects where ZEK wraps its output to fit the screen width.\nSetting this to "
      "\"unlimited\" or zero prevents ZEK from wrapping its output.",
      set_width_command, show_chars_per_line, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_uinteger_setting(
      "height", class_support, &pager_config.lines_per_page,
      "Set number of lines in a page for ZEK output pagination.",
      "Show number of lines in a page for ZEK output pagination.",
      "This affects the number of lines after which ZEK will pause\nits output and ask you "
      "whether to continue.\nSetting this to \"unlimited\" or zero causes ZEK never pause "
      "during output.",
      set_height_command, show_lines_per_page, &cli_lists.setlist, &cli_lists.showlist);
  // Unlike width and height, this has no set hook: storing the flag in pager_config is all that a
  // change does here.
  add_setshow_boolean_setting(
      "pagination", class_support, &pager_config.pagination_enabled,
      "Set state of ZEK output pagination.", "Show state of ZEK output pagination.",
      "When pagination is ON, ZEK pauses at end of each screenful of\nits output and asks you "
      "whether to continue.\nTurning pagination off is an alternative to \"set height "
      "unlimited\".",
      nullptr, show_pagination_enabled, &cli_lists.setlist, &cli_lists.showlist);
  // On the "print" lists, which the value printers' prefix commands show.
  add_setshow_boolean_setting("sevenbit-strings", class_support, &sevenbit_strings,
                              "Set printing of 8-bit characters in strings as \\nnn.",
                              "Show printing of 8-bit characters in strings as \\nnn.", nullptr,
                              nullptr, show_sevenbit_strings, &cli_lists.setprintlist,
                              &cli_lists.showprintlist);
  // Registered on the debug lists, so it is reached as "set debug timestamp", although the flag
  // itself is kept with the pager's settings.
  add_setshow_boolean_setting(
      "timestamp", class_internals, &pager_config.debug_timestamps_enabled,
      "Set timestamping of debugging messages.", "Show timestamping of debugging messages.",
      "When set, debugging messages will be marked with seconds and "
      "microseconds.",
      nullptr, show_debug_timestamp, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
  // Each of the three problems takes its own row in internal_problem_list(), so the order of these
  // calls does not affect which lists they use.
  add_internal_problem_commands(&internal_error_problem());
  add_internal_problem_commands(&internal_warning_problem());
  add_internal_problem_commands(&demangler_warning_problem());
}
