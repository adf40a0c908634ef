// Logging: the settings, starting and stopping, and the rerouting of the
// current UI's streams to the log file (alone, or beside the terminal).
#include "zek/cli/cli_logging.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "libmoru/strutil.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/cli_hooks.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/support/warnings.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"

namespace {

// Keeps the logging settings in one shared record and switches output to a log file and back. The
// set commands write the record's fields, start_logging reads them once to open the file and
// reroute the streams, and stop_logging undoes the rerouting. Because the fields are read at the
// start, a change made while logging is on waits for the next start, which is what
// warn_logging_active tells the user. The active name marks whether a log is open and is kept
// apart from the configured name, so the two may differ.
struct logging_state {
  // Owned heap text released with std::free, so whatever is stored here must come from malloc or
  // checked_strdup, never a literal.
  char *file_name = nullptr;
  bool overwrite = false;
  bool redirect = false;
  bool debug_redirect = false;
  std::string active;  // empty: logging is off
};

// The settings are registered with the addresses of this record's fields, so it has to be a single
// object that stays in place for the whole session.
logging_state &state() {
  static logging_state s;
  return s;
}

void start_logging(const char *args, int from_tty) {
  logging_state &s = state();
  // The name is stored before the check for a running log. With a.txt open, "set logging on b.txt"
  // reports a.txt as already in use, yet b.txt becomes the file for the next start.
  if (args && *args) {
    std::free(s.file_name);
    s.file_name = checked_strdup(args);
  }
  if (!s.active.empty()) {
    printf_unpaged(zek_stdout, "Already logging to %s.\n", s.active.c_str());
    return;
  }
  auto log = std::make_unique<no_terminal_escape_file>();
  // A failed open raises here, before active is set or any stream is touched, so logging simply
  // stays off; a new file name given as the argument is kept.
  if (!log->open_path(s.file_name, s.overwrite ? "w" : "a")) raise_errno_error("set logging");
  // These notices are printed before the streams change, so they reach the terminal even when
  // output is about to go to the log alone.
  if (from_tty) {
    printf_unpaged(zek_stdout,
                   s.redirect ? "Redirecting output to %s.\n" : "Copying output to %s.\n",
                   s.file_name);
    printf_unpaged(
        zek_stdout,
        s.debug_redirect ? "Redirecting debug output to %s.\n" : "Copying debug output to %s.\n",
        s.file_name);
  }
  s.active = s.file_name;
  // Pushes out text still pending from before the switch, so that it does not land in the log.
  flush_stream(zek_stdout);
  // The interpreter reroutes the UI's streams and keeps the log file.
  command_loop_hooks().redirect_logging(std::move(log), s.redirect, s.debug_redirect);
  // This must follow the rerouting, since zek_stdout is read again here to pick up the stream now
  // in place. Machine-interface output is left out.
  if (current_uiout && !current_uiout->is_mi_like_p()) current_uiout->redirect_output(zek_stdout);
}

// Undoes start_logging in order: pending text is flushed while the log is still attached, then the
// streams are restored, then the uiout redirection is dropped. The closing notice therefore goes
// to the restored output, and active is cleared last because that notice prints it. When no log is
// open the command does nothing.
void stop_logging(const char *, int from_tty) {
  logging_state &s = state();
  if (s.active.empty()) return;
  flush_stream(zek_stdout);
  command_loop_hooks().redirect_logging(nullptr, false, false);
  if (current_uiout && !current_uiout->is_mi_like_p()) current_uiout->redirect_output(nullptr);
  if (from_tty) printf_unpaged(zek_stdout, "Done logging to %s.\n", s.active.c_str());
  s.active.clear();
}

void set_logging_command(const char *, int) {
  printf_unpaged(zek_stdout,
                 "\"set logging\" lets you log output to a file.\n"
                 "Usage: set logging on [FILENAME]\n"
                 "       set logging off\n"
                 "       set logging file FILENAME\n"
                 "       set logging overwrite [on|off]\n"
                 "       set logging redirect [on|off]\n");
}

void show_logging_command(const char *, int) {
  logging_state &s = state();
  if (!s.active.empty())
    printf_unpaged(zek_stdout, "Currently logging to \"%s\".\n", s.active.c_str());
  // With a log open to a.txt and the file setting changed to b.txt, both this line and the one
  // above are printed; while the names agree, the first is enough. The comparison reads file_name
  // as a C string, so it must not be null.
  if (s.active.empty() || s.active != s.file_name)
    printf_unpaged(zek_stdout, "Future logs will be written to %s.\n", s.file_name);
  puts_unpaged(s.overwrite ? "Logs will overwrite the log file.\n"
                           : "Logs will be appended to the log file.\n",
               zek_stdout);
  puts_unpaged(s.redirect ? "Output will be sent only to the log file.\n"
                          : "Output will be logged and displayed.\n",
               zek_stdout);
  puts_unpaged(s.debug_redirect ? "Debug output will be sent only to the log file.\n"
                                : "Debug output will be logged and displayed.\n",
               zek_stdout);
}

// Attached to the three on/off settings, it warns after a change that the open log does not
// follow. The "file" setting is registered without it.
void warn_logging_active(const char *, int, cmd_list_element *) {
  logging_state &s = state();
  if (!s.active.empty())
    report_warning(
        "Currently logging to %s.  Turn the logging off and on to make the new setting "
        "effective.",
        s.active.c_str());
}

void show_overwrite(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Whether logging overwrites or appends to the log file is %s.\n", value);
}

void show_redirect(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "The logging output mode is %s.\n", value);
}

void show_logging_filename(ui_file *file, int, cmd_list_element *, const char *value) {
  puts_paged("The current logfile is \"", file);
  puts_styled_paged(value, file_name_style().style(), file);
  puts_paged("\".\n", file);
}

}  // namespace

// The prefix commands' lists, filled at start-up: a command table, not
// session state.
struct cli_logging_command_lists {
  cmd_list set_logging_cmdlist;
  cmd_list show_logging_cmdlist;
};
static cli_logging_command_lists &cli_logging_lists() {
  static cli_logging_command_lists record;
  return record;
}

// Creates the two "logging" prefixes first, then fills their lists with the settings and the on
// and off commands. "on" and "off" go into the set list alone.
void _initialize_cli_logging() {
  add_prefix_command("logging", class_support, set_logging_command, "Set logging options.",
                     &cli_logging_lists().set_logging_cmdlist, "set logging ", 0,
                     &cli_lists.setlist);
  add_prefix_command("logging", class_support, show_logging_command, "Show logging options.",
                     &cli_logging_lists().show_logging_cmdlist, "show logging ", 0,
                     &cli_lists.showlist);
  logging_state &s = state();
  add_setshow_boolean_setting("overwrite", class_support, &s.overwrite,
                              "Set whether logging overwrites or appends to the log file.",
                              "Show whether logging overwrites or appends to the log file.",
                              "If set, logging overrides the log file.", warn_logging_active,
                              show_overwrite, &cli_logging_lists().set_logging_cmdlist,
                              &cli_logging_lists().show_logging_cmdlist);
  add_setshow_boolean_setting("redirect", class_support, &s.redirect,
                              "Set the logging output mode.", "Show the logging output mode.",
                              "If redirect is off, output will go to both the screen and the log "
                              "file.\nIf redirect is on, output will go only to the log file.",
                              warn_logging_active, show_redirect,
                              &cli_logging_lists().set_logging_cmdlist,
                              &cli_logging_lists().show_logging_cmdlist);
  add_setshow_boolean_setting(
      "debugredirect", class_support, &s.debug_redirect, "Set the logging debug output mode.",
      "Show the logging debug output mode.",
      "If debug redirect is off, debug will go to both the screen and the "
      "log file.\nIf debug redirect is on, debug will go only to the log "
      "file.",
      warn_logging_active, show_redirect, &cli_logging_lists().set_logging_cmdlist,
      &cli_logging_lists().show_logging_cmdlist);
  add_setshow_filename_setting(
      "file", class_support, &s.file_name, "Set the current logfile.", "Show the current logfile.",
      "The logfile is used when directing ZEK's output.", nullptr, show_logging_filename,
      &cli_logging_lists().set_logging_cmdlist, &cli_logging_lists().show_logging_cmdlist);
  add_command("on", class_support, start_logging, "Enable logging.",
              &cli_logging_lists().set_logging_cmdlist);
  add_command("off", class_support, stop_logging, "Disable logging.",
              &cli_logging_lists().set_logging_cmdlist);
  // Seeds the default name as a heap copy, because start_logging frees the old name when it gets a
  // new one. Freeing first is harmless on a null pointer and avoids a leak if a name is already
  // there.
  std::free(s.file_name);
  s.file_name = checked_strdup("zek.txt");
}
