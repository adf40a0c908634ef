// The console interpreters' common part: see console_interp.h.
#include "zek/api/console_interp.h"

#include <utility>

#include "zek/api/console.h"
#include "zek/support/cli_out.h"
#include "zek/support/command_line.h"
#include "zek/support/exceptions.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/interps";

namespace {

// The streams saved while logging runs, and the one logging created or took
// over (a tee owns the log file with it).  One set for the process.
struct saved_logging_streams {
  ui *logged_ui = nullptr;
  ui_file *out = nullptr;
  ui_file *err = nullptr;
  ui_file *log = nullptr;
  ui_file *targ = nullptr;
  ui_file *targerr = nullptr;
  ui_file_up to_destroy;
};

saved_logging_streams &saved_streams() {
  static saved_logging_streams s;
  return s;
}

}  // namespace

cli_interp::cli_interp(const char *name)
    : cli_interp_base(name), m_builder(new_cli_ui_out(zek_stdout)) {}

cli_interp::~cli_interp() = default;

void cli_interp::activate() {
  ui_file *previous = cli_ui_out_set_stream(m_builder.get(), zek_stdout);
  // The input set-up may replace standard output; the builder follows it
  // unless it was writing somewhere else.
  console_hooks().attach_input(true);
  cli_ui_out_set_stream(m_builder.get(), previous == zek_stdout ? zek_stdout : previous);
}

void cli_interp::deactivate() { console_hooks().detach_input(); }

zek_exception cli_interp::run_command(const char *command) {
  ui_out *saved = current_uiout;
  ui_file *saved_stream = cli_ui_out_set_stream(m_builder.get(), zek_stdout);
  current_uiout = m_builder.get();
  zek_exception result;
  try {
    execute_command(command, 1);
  } catch (const zek_exception &ex) {
    report_exception(zek_stderr, ex);
    result = ex;
  }
  cli_ui_out_set_stream(m_builder.get(), saved_stream);
  current_uiout = saved;
  return result;
}

ui_out *cli_interp::output_builder() { return m_builder.get(); }

interp *make_console_interp(const char *name) { return new cli_interp(name); }

void cli_interp_base::redirect_logging(ui_file_up logfile, bool logging_redirect,
                                       bool debug_redirect) {
  saved_logging_streams &saved = saved_streams();
  if (logfile) {
    zek_assert_as(!saved.to_destroy, "saved_filestack == NULL");
    ui *u = current_ui;
    saved.logged_ui = u;
    saved.out = u->m_zek_stdout;
    saved.err = u->m_zek_stderr;
    saved.log = u->m_zek_stdlog;
    saved.targ = u->m_zek_stdtarg;
    saved.targerr = u->m_zek_stdtargerr;
    if (logging_redirect && debug_redirect) {
      ui_file *log = logfile.get();
      saved.to_destroy = std::move(logfile);
      u->m_zek_stdout = log;
      u->m_zek_stderr = log;
      u->m_zek_stdlog = log;
    } else {
      ui_file *log = logfile.get();
      saved.to_destroy = std::make_unique<tee_file>(saved.out, std::move(logfile));
      ui_file *tee = saved.to_destroy.get();
      u->m_zek_stdout = logging_redirect ? log : tee;
      u->m_zek_stderr = logging_redirect ? log : tee;
      u->m_zek_stdlog = debug_redirect ? log : tee;
    }
    // The program's output is logged with the debugger's.
    u->m_zek_stdtarg = u->m_zek_stdout;
    u->m_zek_stdtargerr = u->m_zek_stderr;
    return;
  }
  if (!saved.logged_ui) return;
  ui *u = saved.logged_ui;
  u->m_zek_stdout = saved.out;
  u->m_zek_stderr = saved.err;
  u->m_zek_stdlog = saved.log;
  u->m_zek_stdtarg = saved.targ;
  u->m_zek_stdtargerr = saved.targerr;
  if (saved.to_destroy) saved.to_destroy->flush_output();
  saved.to_destroy.reset();
  saved = saved_logging_streams{};
}

void cli_interp_base::pre_command_loop() { console_hooks().show_prompt(); }
