// The MI interpreter: its streams become the UI's while it is current, its
// input lines go to command execution, and "-interpreter-exec" runs lines
// in another interpreter.
#include "zek/api/target_io.h"
#include "zek/api/threads.h"
#include "zek/mi/mi_interp.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "zek/mi/mi_cmds.h"
#include "zek/support/cli_out.h"
#include "zek/support/command_line.h"
#include "zek/support/scope_exit.h"
#include "zek/support/exceptions.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/api/console.h"
#include "zeksupport/errors.h"

// Registered factories build MI interpreter objects, and two hook objects carry input lines and
// download progress from the rest of the program into this code. init wraps the UI's output in
// prefixed streams and must come before activate, which makes those wrappers the UI's own streams.
// An input line goes through the line handler to mi_run_input_line, and a new prompt follows only
// when the UI's prompt status still asks for one. Prompts and records bypass the wrappers and go
// to raw_output, so redirecting the log changes raw_output and the wrappers together.
static const char zek_source_file[] = "zek/mi/mi-interp";

namespace {

constexpr int prompt_needed = 1, prompt_shown = 2;

interp *make_mi_interp(const char *name) { return new mi_interp(name); }

int mi_query_always_yes(const char *, va_list) { return 1; }

// The download's progress: each new section once, then at most two
// updates a second, each a "+download" record with the command's token.
struct load_progress_state {
  std::string last_section;
  bool announced = false;
  // Starts at the clock's epoch, so the first full record normally passes the 500 ms test at once.
  std::chrono::steady_clock::time_point last_update{};
};

load_progress_state &load_progress() {
  static load_progress_state s;
  return s;
}

void mi_report_load_progress(const char *section, unsigned long sent, unsigned long size,
                             unsigned long total_sent, unsigned long total_size) {
  interp *current = ui_current_interpreter();
  auto *mi = dynamic_cast<mi_interp *>(current);
  if (!mi) return;
  std::unique_ptr<mi_ui_out> builder = mi_make_output_builder(mi->name());
  if (!builder) return;
  ui_out *saved = current_uiout;
  current_uiout = builder.get();
  // Declared after the builder, so it runs first on the way out, even on an exception, and
  // current_uiout never points to a destroyed builder.
  scope_exit restore([saved] { current_uiout = saved; });
  load_progress_state &s = load_progress();
  mi_shared_state &st = mi_state();
  auto emit = [&](bool full) {
    {
      ui_out_emit_tuple tuple(builder.get(), nullptr);
      builder->string_field("section", section);
      if (full) builder->signed_field("section-sent", static_cast<int64_t>(sent));
      builder->signed_field("section-size", static_cast<int64_t>(size));
      if (full) builder->signed_field("total-sent", static_cast<int64_t>(total_sent));
      builder->signed_field("total-size", static_cast<int64_t>(total_size));
    }
    if (st.token_set) mi->raw_output->write_string(st.current_token.c_str());
    mi->raw_output->write_string("+download");
    mi_write_output(builder.get(), mi->raw_output);
    mi->raw_output->write_string("\n");
    mi->raw_output->flush_output();
  };
  if (!s.announced || s.last_section != section) {
    s.last_section = section;
    s.announced = true;
    emit(false);
  }
  auto now = std::chrono::steady_clock::now();
  // After a full record at 1000 ms, a call at 1500 ms gives no full record and one at 1501 ms
  // does. Short records leave last_update alone.
  if (now - s.last_update > std::chrono::milliseconds(500)) {
    s.last_update = now;
    emit(true);
  }
}

}  // namespace

mi_shared_state &mi_state() {
  static mi_shared_state s;
  return s;
}

// The wrappers stay the same objects, so pointers the UI holds to them remain valid while their
// text goes elsewhere.
void mi_interp::point_streams_at(ui_file *destination) {
  console_stream->set_destination(destination);
  error_stream->set_destination(destination);
  target_stream->set_destination(destination);
  notify_stream->set_destination(destination);
}

void mi_interp::init(bool top_level) {
  // Taken before activate replaces m_zek_stdout; afterwards this would pick up a wrapper instead
  // of the UI's real output.
  raw_output = current_ui->m_zek_stdout;
  console_stream = std::make_unique<mi_console_file>(raw_output, "~", '"');
  error_stream = std::make_unique<mi_console_file>(raw_output, "&", '"');
  log_stream = error_stream.get();
  target_stream = std::make_unique<mi_console_file>(raw_output, "@", '"');
  notify_stream = std::make_unique<mi_console_file>(raw_output, "=", 0);
  mi_uiout = mi_make_output_builder(name());
  zek_assert_as(mi_uiout != nullptr, "mi->mi_uiout != nullptr");
  console_uiout.reset(new_cli_ui_out(console_stream.get()));
  if (!top_level) return;
  for (inferior_handle inf : inferior_handle::all()) {
    terminal_for_notices terminal;
    notify_stream->print_formatted("thread-group-added,id=\"i%d\"", inf.number());
    notify_stream->flush_output();
  }
}

void mi_interp::activate() {
  console_hooks().attach_input(false);
  current_ui->own_line_handler = true;
  current_ui->m_zek_stdout = console_stream.get();
  current_ui->m_zek_stderr = error_stream.get();
  current_ui->m_zek_stdlog = log_stream;
  current_ui->m_zek_stdtarg = target_stream.get();
  current_ui->m_zek_stdtargerr = target_stream.get();
}

// Only the input side is undone; the UI's stream pointers stay as activate set them.
void mi_interp::deactivate() {
  console_hooks().detach_input();
  current_ui->own_line_handler = false;
}

// Errors of the line have already been answered with an error record, so the caller gets a default
// exception object.
zek_exception mi_interp::run_command(const char *command) {
  mi_run_input_line(command, current_ui->instream == current_ui->stdin_stream);
  return zek_exception();
}

ui_out *mi_interp::output_builder() { return mi_uiout.get(); }

void mi_interp::pre_command_loop() {
  sevenbit_strings = true;
  mi_print_prompt(this);
}

// A null logfile ends logging. There is one slot for the saved stream, so each start needs its
// stop before the next start, or the original output is lost.
void mi_interp::redirect_logging(ui_file_up logfile, bool logging_redirect, bool debug_redirect) {
  if (logfile) {
    saved_raw_output = raw_output;
    ui_file *file = logfile.get();
    if (logging_redirect) {
      logging_stream = std::move(logfile);
      raw_output = file;
    } else {
      logging_stream = std::make_unique<tee_file>(raw_output, std::move(logfile));
      raw_output = logging_stream.get();
    }
    raw_log = debug_redirect ? file : raw_output;
  } else {
    logging_stream.reset();
    raw_output = saved_raw_output;
    saved_raw_output = nullptr;
  }
  point_streams_at(raw_output);
}

// Events look at the top-level interpreter first; mi_current_command_interp looks at the command's
// first. The two can differ while one interpreter runs a line for another.
mi_interp *mi_interp_for_events() {
  if (auto *mi = dynamic_cast<mi_interp *>(ui_top_level_interpreter())) return mi;
  return dynamic_cast<mi_interp *>(interp_for_current_command());
}

mi_interp *mi_current_command_interp() {
  if (auto *mi = dynamic_cast<mi_interp *>(interp_for_current_command())) return mi;
  return dynamic_cast<mi_interp *>(ui_current_interpreter());
}

void mi_print_prompt(mi_interp *mi) {
  mi->raw_output->write_string("(zek) \n");
  mi->raw_output->flush_output();
  current_ui->prompt_status = prompt_shown;
}

void mi_input_line_handler(char *line) {
  // Set before the line runs: a prompt printed meanwhile changes it to prompt_shown, and the test
  // below then prints no second one.
  current_ui->prompt_status = prompt_needed;
  // The line must come from malloc or its kin; it is freed here, also when the command throws.
  std::unique_ptr<char, decltype(&std::free)> owned(line, &std::free);
  mi_run_input_line(line, current_ui->instream == current_ui->stdin_stream);
  if (current_ui->prompt_status == prompt_needed) {
    if (auto *mi = dynamic_cast<mi_interp *>(ui_top_level_interpreter())) mi_print_prompt(mi);
  }
}

void mi_run_interpreter_exec(const char *, char **argv, int argc) {
  if (argc < 2) raise_error("-interpreter-exec: Usage: -interpreter-exec interp command");
  interp *target = find_interpreter(current_ui, argv[0]);
  if (!target) raise_error("-interpreter-exec: could not find interpreter \"%s\"", argv[0]);
  query_hook_fn saved_hook = zek_warnings.deprecated_query_hook;
  // While the lines run, queries through this hook get yes; the old hook returns even when
  // raise_error leaves the function.
  zek_warnings.deprecated_query_hook = mi_query_always_yes;
  scope_exit restore_hook([saved_hook] { zek_warnings.deprecated_query_hook = saved_hook; });
  // An MI line inside an MI command is part of that command: its fields go
  // into the outer command's one result record.
  bool nested_mi = dynamic_cast<mi_interp *>(target) != nullptr;
  // Lines run in order and the first failure stops the rest: with three lines and an error in the
  // second, the third does not run.
  for (int i = 1; i < argc; ++i) {
    if (nested_mi) {
      mi_run_nested_line(argv[i]);
      continue;
    }
    zek_exception e = interp_exec_as_current(target, argv[i]);
    if (e.reason < 0) raise_error("%s", e.what());
  }
}

void mi_interp_initialize() {
  register_interpreter_factory("mi1", make_mi_interp);
  register_interpreter_factory("mi2", make_mi_interp);
  register_interpreter_factory("mi3", make_mi_interp);
  register_interpreter_factory("mi", make_mi_interp);
  mi_attach_observers();
  // Static, since the hooks are called long after this function returns.
  static struct : interpreter_line_interface {
    void handle_line(char *line) override { mi_input_line_handler(line); }
  } lines;
  install_hooks<interpreter_line_interface>(lines);
  static struct : load_progress_report {
    void report(const char *section, unsigned long sent, unsigned long size,
                unsigned long total_sent, unsigned long total_size) override {
      mi_report_load_progress(section, sent, size, total_sent, total_size);
    }
  } progress;
  install_hooks<load_progress_report>(progress);
}
