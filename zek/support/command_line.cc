// The repeat state of the command line, and the command-line hooks of the
// top level with their fallbacks: see command_line.h.
#include "zek/support/command_line.h"

#include <cstring>
#include <utility>

#include "zek/support/callback_hold.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_flags.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zeksupport/errors.h"

// The repeat state came from the top level; its internal errors keep its name.
static const char zek_source_file[] = "zek/top";

namespace {

// The repeat state: one record, reset in one place.
struct repeat_state {
  std::string saved_command_line;
  std::string previous_saved_command_line;
  const char *repeat_arguments = nullptr;
  const char *previous_repeat_arguments = nullptr;
  int dont_repeat_suppressed = 0;
};

repeat_state &state() {
  static repeat_state s;
  return s;
}

const char *skip_blanks(const char *p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

}  // namespace

cli_suppress_notification_flags cli_suppress_notification;

void reset_command_repeat_state() {
  repeat_state &s = state();
  s.saved_command_line.clear();
  s.previous_saved_command_line.clear();
  s.repeat_arguments = nullptr;
  s.previous_repeat_arguments = nullptr;
  s.dont_repeat_suppressed = 0;
}

void dont_repeat_command() {
  repeat_state &s = state();
  if (s.dont_repeat_suppressed || zek_session.server_command) return;
  // Lines from a command file never reach the saved line.
  if (current_ui && current_ui->instream != current_ui->stdin_stream) return;
  s.saved_command_line.clear();
  s.repeat_arguments = nullptr;
}

scoped_suppress_dont_repeat::scoped_suppress_dont_repeat()
    : m_saved(state().dont_repeat_suppressed) {
  state().dont_repeat_suppressed = 1;
}

scoped_suppress_dont_repeat::~scoped_suppress_dont_repeat() {
  state().dont_repeat_suppressed = m_saved;
}

void set_command_repeat_arguments(const char *args) { state().repeat_arguments = args; }

const char *remembered_command_line() { return state().saved_command_line.c_str(); }

void remember_command_line(const char *line) {
  repeat_state &s = state();
  s.previous_saved_command_line = std::move(s.saved_command_line);
  s.previous_repeat_arguments = s.repeat_arguments;
  s.saved_command_line = line;
  s.repeat_arguments = nullptr;
}

const char *repeat_previous_command() {
  dont_repeat_command();
  repeat_state &s = state();
  std::swap(s.saved_command_line, s.previous_saved_command_line);
  std::swap(s.repeat_arguments, s.previous_repeat_arguments);
  const char *line = skip_blanks(s.saved_command_line.c_str());
  if (!*line) raise_error("No previous command to relaunch");
  return line;
}

void clear_saved_command_line(const char *, int) { state().saved_command_line.clear(); }

scoped_command_repeat_arguments::scoped_command_repeat_arguments()
    : m_saved(state().repeat_arguments) {
  state().repeat_arguments = nullptr;
}

scoped_command_repeat_arguments::~scoped_command_repeat_arguments() {
  state().repeat_arguments = m_saved;
}

void scoped_command_repeat_arguments::apply(const char *line, const char *args) const {
  repeat_state &s = state();
  if (!s.repeat_arguments || line != s.saved_command_line.c_str()) return;
  size_t args_offset = static_cast<size_t>(args - line);
  // The command dropped the saved line while it ran (dont-repeat): the
  // buffer is the same but no longer holds the line that ran.
  if (args_offset > s.saved_command_line.size()) return;
  zek_assert_as(std::strlen(args) >= std::strlen(s.repeat_arguments),
                "strlen (args_pointer) >= strlen (repeat_arguments)");
  s.saved_command_line.replace(args_offset, std::string::npos, s.repeat_arguments);
}

// ---------------------------------------------------------------------------
// What the top level answers.

void command_runner_interface::execute_command(const char *, int) {
  raise_not_supported("Running a command line");
}

command_runner_interface &command_runner_hooks() {
  return *installed_interface<command_runner_interface>();
}
const char *command_reader_interface::read_command_line(const char *, const char *) {
  raise_not_supported("Reading a command line");
}

command_reader_interface &command_reader_hooks() {
  return *installed_interface<command_reader_interface>();
}
void console_input_interface::disable_console_input() {
  raise_not_supported("The console's input");
}

console_input_interface &console_input_hooks() {
  return *installed_interface<console_input_interface>();
}
void console_input_interface::reenable_console_input() {
  raise_not_supported("The console's input");
}
void console_input_interface::reinstall_line_editor() {
  raise_not_supported("The console's input");
}
interp *command_interpreter_interface::interp_for_current_command() {
  raise_not_supported("The interpreter of a command");
}

command_interpreter_interface &command_interpreter_hooks() {
  return *installed_interface<command_interpreter_interface>();
}

void execute_command(const char *line, int from_tty) {
  // What the command deletes stays allocated until the walks it started end.
  scoped_deferred_release keep_deleted;
  command_runner_hooks().execute_command(line, from_tty);
}
void execute_command_into_file(ui_file *file, const char *line, int from_tty) {
  batch_mode_scope batch;
  ui *u = current_ui;
  ui_out *uiout = current_uiout;
  scoped_restore_ui_streams restore_streams(u);
  scope_exit restore_builder([=] {
    if (uiout) uiout->redirect_output(nullptr);
  });
  if (uiout) uiout->redirect_output(file);
  u->m_zek_stdout = file;
  u->m_zek_stderr = file;
  u->m_zek_stdlog = file;
  u->m_zek_stdtarg = file;
  u->m_zek_stdtargerr = file;
  execute_command(line, from_tty);
}

std::string execute_command_capture_string(const char *line, int from_tty, bool term_out) {
  string_file capture(term_out);
  execute_command_into_file(&capture, line, from_tty);
  return capture.release();
}

const char *read_command_line(const char *prompt, const char *annotation_suffix) {
  secondary_prompt_scope nested;
  return command_reader_hooks().read_command_line(prompt, annotation_suffix);
}

interp *interp_for_current_command() {
  return command_interpreter_hooks().interp_for_current_command();
}

void disable_console_input() { console_input_hooks().disable_console_input(); }

void reenable_console_input() { console_input_hooks().reenable_console_input(); }

void zek_rl_callback_handler_reinstall() { console_input_hooks().reinstall_line_editor(); }

void _install_command_line() {
  // A fresh session repeats nothing and reports every change.
  register_session_reset([] {
    reset_command_repeat_state();
    cli_suppress_notification = cli_suppress_notification_flags{};
  });
}
