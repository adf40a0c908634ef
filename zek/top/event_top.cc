// Terminal input on the event loop.  The console's descriptor is watched by
// the loop; when readable, one character goes to the line editor (callback
// mode) or one line is read plainly.  Commands run with the editor's handler
// removed, so the terminal is in its normal mode while they run and no error
// ever unwinds through the editor's code.
#include "zek/top/event_top.h"

#include <readline/readline.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "zek/cli/cli_script.h"
#include "zek/cli/maint_stats.h"
#include "zek/support/event_loop.h"
#include "zek/support/exceptions.h"
#include "zek/python/extension_lang.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/run_on_main_thread.h"
#include "zek/support/scope_exit.h"
#include "zek/support/serial.h"
#include "zek/support/warnings.h"
#include "zek/support/annotate.h"
#include "zek/target/target.h"
#include "zek/target/target_terminal.h"
#include "zek/top/command_input.h"
#include "zek/top/interps.h"
#include "zek/top/top.h"
#include "zek/tui/tui.h"
#include "zek/support/ui.h"
#include "zek/support/support_hooks.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/event-top";

namespace {

// A UI's prompt state.
constexpr int prompt_blocked = 0, prompt_needed = 1, prompt_prompted = 2;

// The descriptor the loop watches for a UI is that of the UI's own input,
// never the script or user command read in its place for a while: that one
// may be closed, or be no stream at all, by the time the watch is renewed.
int console_input_descriptor(const ui *u) {
  return fileno(u->stdin_stream != nullptr ? u->stdin_stream : stdin);
}

struct event_top_state {
  bool callback_handler_installed = false;
  // The command loop runs: console input may be watched.
  bool loop_started = false;
  // An error raised by a command run from the editor's line handler, thrown
  // again once the editor has returned.
  std::exception_ptr saved_exception;
  bool sighup_was_ignored = false;
  async_signal_handler *sigint_token = nullptr;
  async_signal_handler *sigterm_token = nullptr;
  async_signal_handler *sigquit_token = nullptr;
  async_signal_handler *sighup_token = nullptr;
  async_signal_handler *sigwinch_token = nullptr;
  async_signal_handler *sigfpe_token = nullptr;
  async_signal_handler *sigtstp_token = nullptr;
};

event_top_state &state() {
  static event_top_state s;
  return s;
}

void console_line_handler(char *line);
void watch_console_input_again();

// ---------------------------------------------------------------------------
// Input readers.

void editor_line_callback(char *line) {
  event_top_state &s = state();
  s.saved_exception = nullptr;
  // The command runs with the terminal in its normal mode; the next prompt
  // installs the handler again.
  zek_rl_callback_handler_remove();
  try {
    console_line_handler(line);
  } catch (...) {
    s.saved_exception = std::current_exception();
  }
}

void read_char_with_editor() {
  event_top_state &s = state();
  s.saved_exception = nullptr;
  rl_callback_read_char();
  if (after_char_processing_hook) after_char_processing_hook();
  if (s.saved_exception) {
    std::exception_ptr e = s.saved_exception;
    s.saved_exception = nullptr;
    std::rethrow_exception(e);
  }
}

void handle_line_read_without_editor(char *line) {
  if (current_ui->own_line_handler)
    interpreter_line_hooks().handle_line(line);
  else
    console_line_handler(line);
}

void read_line_without_editor() {
  // The line comes from the descriptor the loop watched.
  FILE *in = current_ui->stdin_stream ? current_ui->stdin_stream : stdin;
  // Unbuffered, terminals too, so that what follows the line stays in the
  // descriptor and the loop sees it: lines that arrive in one write are
  // each read and run in turn.
  if (!current_ui->input_unbuffered) {
    std::setvbuf(in, nullptr, _IONBF, 0);
    current_ui->input_unbuffered = true;
  }
  std::string text;
  bool got_any = false;
  for (;;) {
    int c = std::fgetc(in);
    if (c == EOF) {
      if (!got_any) {
        handle_line_read_without_editor(nullptr);
        return;
      }
      break;
    }
    got_any = true;
    if (c == '\n') {
      if (!text.empty() && text.back() == '\r') text.pop_back();
      break;
    }
    text += static_cast<char>(c);
  }
  char *line = static_cast<char *>(std::malloc(text.size() + 1));
  if (!line) raise_error("virtual memory exhausted.");
  std::memcpy(line, text.c_str(), text.size() + 1);
  handle_line_read_without_editor(line);
}

void console_input_ready(int error, void *data) {
  ui *u = data ? static_cast<ui *>(data) : main_ui;
  if (error) {
    set_current_ui(main_ui);
    unregister_file_handler(console_input_descriptor(u));
    u->input_registered = false;
    if (u != main_ui) {
      destroy_secondary_ui(u);
      return;
    }
    printf_unpaged(zek_stdout, "error detected on stdin\n");
    quit_force(nullptr, 0);
  }
  set_current_ui(u);
  // A Ctrl-C typed just before more input is acted on first.
  check_quit();
  if (current_ui->uses_line_editor)
    read_char_with_editor();
  else
    read_line_without_editor();
}

void run_input_command(const char *line) {
  reset_page_counters();
  scoped_command_stats stats(true);
  reset_command_trace_depth();
  command_handler(line);
}

// One line from either reader: joined at trailing backslashes, recorded in
// the history, remembered for repetition by an empty line, and run.
void console_line_handler(char *raw) {
  if (!raw) {
    // End of input quits, as if "quit" were typed.
    current_ui->continuation_buffer.clear();
    if (current_ui->input_interactive_p()) stdout_puts_unpaged("quit\n");
    quit_force(nullptr, 1);
  }
  std::string piece(raw);
  std::free(raw);
  if (!piece.empty() && piece.back() == '\\') {
    piece.pop_back();
    current_ui->continuation_buffer += piece;
    display_zek_prompt("");
    return;
  }
  std::string full = current_ui->continuation_buffer + piece;
  current_ui->continuation_buffer.clear();
  const char *text = full.c_str();
  if (full.compare(0, 7, "server ") == 0) {
    zek_session.server_command = true;
    text += 7;
  } else {
    zek_session.server_command = false;
    if (current_ui->input_interactive_p()) {
      expand_history_in_line(full);
      text = full.c_str();
      if (!full.empty()) add_line_to_history(full.c_str());
    }
  }
  if (text[std::strspn(text, " \t")] != '\0') remember_command_line(text);
  current_ui->prompt_status = prompt_needed;
  run_input_command(remembered_command_line());
  if (current_ui->prompt_status != prompt_prompted) display_zek_prompt(nullptr);
}

// After an error that reached the loop: the line typed so far is dropped and
// the prompt is needed again; the console's command-error observer shows it.
// A command that blocked the input and then failed gives the input back, or
// nothing typed would be read again.
void recover_console_after_error() {
  current_ui->continuation_buffer.clear();
  watch_console_input_again();
  current_ui->prompt_status = prompt_needed;
}

// ---------------------------------------------------------------------------
// Signals.

void on_sigint(int) {
  // A script language running now takes the interrupt itself, unless the
  // debugger waits for an answer (a page prompt of the script's output):
  // then it is the answer's.
  if (ui_in_secondary_prompt(current_ui) || !ext_lang_take_interrupt()) set_quit_flag();
  set_async_signal_handler_ready(state().sigint_token);
}

void on_sigterm(int) {
  note_termination_request();
  // Also heard by a wait that never returns to the event loop (a blocked
  // read of a remote reply): its next quit check leaves.
  zek_warnings.sync_quit_force_run = true;
  set_quit_flag();
  set_async_signal_handler_ready(state().sigterm_token);
}

void on_sigquit(int) { set_async_signal_handler_ready(state().sigquit_token); }
void on_sighup(int) { set_async_signal_handler_ready(state().sighup_token); }
void on_sigwinch(int) { set_async_signal_handler_ready(state().sigwinch_token); }
void on_sigtstp(int) { set_async_signal_handler_ready(state().sigtstp_token); }

// A SIGFPE sent to the debugger becomes an error at the loop.  One raised
// by a faulting instruction would fault again on return and never reach the
// loop: that one takes its default action instead of hanging.
void on_sigfpe(int, siginfo_t *info, void *) {
  if (info && info->si_code > 0) {
    signal(SIGFPE, SIG_DFL);
    return;
  }
  set_async_signal_handler_ready(state().sigfpe_token);
}

void handle_sigfpe(void *) { raise_error("Erroneous arithmetic operation."); }

void async_handle_sigint(void *) { check_quit(); }

void async_handle_sigterm(void *) {
  // Leave the editor first, so that the terminal is given back as it was.
  if (state().callback_handler_installed) zek_rl_callback_handler_remove();
  clear_quit_flag();
  quit_force(nullptr, 0);
}

void async_do_nothing(void *) {}

// After the terminal's stop key: the debugger stops for real, and on
// continuation shows the prompt again without repeating the last command.
void resume_after_stop_signal(void *) {
  std::string prompt = get_prompt_text();
  signal(SIGTSTP, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  raise(SIGTSTP);
  route_stop_signal(true);
  printf_unpaged(zek_stdout, "%s", prompt.c_str());
  flush_stream(zek_stdout);
  dont_repeat_command();
}

void handle_hangup(void *) {
  if (state().callback_handler_installed) zek_rl_callback_handler_remove();
  try {
    quit_without_confirm();
  } catch (const zek_exception &ex) {
    report_exception_prefixed(zek_stderr, ex, "Could not kill the program being debugged: ");
  }
  // Only when that quit failed: the hang-up ends the debugger all the same.
  try {
    pop_all_targets();
  } catch (const zek_exception &) {
  }
  signal(SIGHUP, SIG_DFL);
  raise(SIGHUP);
}

void handle_window_change(void *) {
  // The line editor does not follow the terminal itself: the windows are
  // re-laid out when on, and the pager's size read again.
  tui_on_resize();
}

void install_handler(int sig, void (*handler)(int)) {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(sig, &sa, nullptr);
}

}  // namespace

void default_interrupt_action() {
  if (!check_quit_flag()) return;
  // While the program holds the terminal (an asynchronous target runs in
  // the foreground) the Ctrl-C is the program's: the target interrupts it.
  if (target_terminal::state() == held_by_inferior && target_supplies_execution_current()) {
    top_target_pass_ctrlc();
    return;
  }
  quit_now();
}

namespace {

// poll over FDS that also wakes when the user interrupts: then -1 with
// errno EINTR.  An interrupted poll is retried.  poll rather than select,
// so that a descriptor past FD_SETSIZE can be waited on.  The support
// floor's select_interruptible comes here.
int poll_waking_on_interrupt(pollfd *fds, size_t count, int timeout_ms) {
  std::vector<pollfd> all(fds, fds + count);
  serial *event = interrupt_wakeup_event();
  if (event) all.push_back({event->fd, POLLIN, 0});
  int n;
  do {
    n = poll(all.data(), all.size(), timeout_ms);
  } while (n < 0 && errno == EINTR);
  if (n == 1 && event && all.back().revents) {
    errno = EINTR;
    return -1;
  }
  for (size_t i = 0; i < count; ++i) fds[i].revents = all[i].revents;
  return n;
}

// The support floor's poll wakes on the interrupt, and its forced quit
// leaves as "quit" does.
class interrupt_answers final : public quit_interface {
 public:
  int poll_interruptible(pollfd *fds, size_t count, int timeout_ms) override {
    return poll_waking_on_interrupt(fds, count, timeout_ms);
  }
  void quit_debugger() override { ::quit_debugger(nullptr, 0); }
};

}  // namespace

void install_signal_handlers() {
  event_top_state &s = state();
  init_async_signal_handlers();
  set_interrupt_wakeup_event(new_serial_event());
  zek_warnings.quit_handler = default_interrupt_action;

  s.sigint_token = new_async_signal_handler(async_handle_sigint, nullptr);
  install_handler(SIGINT, on_sigint);
  s.sigterm_token = new_async_signal_handler(async_handle_sigterm, nullptr);
  install_handler(SIGTERM, on_sigterm);
  signal(SIGTRAP, SIG_DFL);
  s.sigquit_token = new_async_signal_handler(async_do_nothing, nullptr);
  install_handler(SIGQUIT, on_sigquit);
  struct sigaction old;
  sigaction(SIGHUP, nullptr, &old);
  s.sighup_was_ignored = old.sa_handler == SIG_IGN;
  s.sighup_token =
      new_async_signal_handler(s.sighup_was_ignored ? async_do_nothing : handle_hangup, nullptr);
  install_handler(SIGHUP, on_sighup);
  s.sigwinch_token = new_async_signal_handler(handle_window_change, nullptr);
  install_handler(SIGWINCH, on_sigwinch);
  s.sigfpe_token = new_async_signal_handler(handle_sigfpe, nullptr);
  struct sigaction fpe;
  std::memset(&fpe, 0, sizeof fpe);
  fpe.sa_sigaction = on_sigfpe;
  sigemptyset(&fpe.sa_mask);
  fpe.sa_flags = SA_RESTART | SA_SIGINFO;
  sigaction(SIGFPE, &fpe, nullptr);
  s.sigtstp_token = new_async_signal_handler(resume_after_stop_signal, nullptr);
  install_segv_handler();
}

void route_stop_signal(bool to_handler) {
  if (to_handler && state().sigtstp_token)
    install_handler(SIGTSTP, on_sigtstp);
  else
    signal(SIGTSTP, SIG_DFL);
}

void zek_rl_callback_handler_install(const char *prompt) {
  event_top_state &s = state();
  zek_assert_as(current_ui == main_ui, "current_ui == main_ui");
  zek_assert_as(!s.callback_handler_installed, "!callback_handler_installed");
  rl_callback_handler_install(prompt, editor_line_callback);
  s.callback_handler_installed = true;
}

void zek_rl_callback_handler_remove() {
  zek_assert_as(current_ui == main_ui, "current_ui == main_ui");
  rl_callback_handler_remove();
  state().callback_handler_installed = false;
}

namespace {

void reinstall_line_editor() {
  zek_assert_as(current_ui == main_ui, "current_ui == main_ui");
  if (!state().callback_handler_installed) zek_rl_callback_handler_install(nullptr);
}

}  // namespace

bool zek_rl_callback_handler_installed() { return state().callback_handler_installed; }

void display_zek_prompt(const char *prompt) {
  event_top_state &s = state();
  reset_annotation_state();
  reset_command_trace_depth();
  std::string text;
  if (!prompt) {
    if (current_ui->prompt_status == prompt_prompted)
      raise_internal_error(zek_source_file, __LINE__, "double prompt");
    if (current_ui->prompt_status == prompt_blocked) {
      if (current_ui->uses_line_editor && s.callback_handler_installed)
        zek_rl_callback_handler_remove();
      return;
    }
    // The script languages may replace the prompt first.  An observer that
    // fails (windows that cannot read the frame's registers) has its error
    // told, and the prompt is shown all the same.
    try {
      zek::observers::events.before_prompt.notify(get_prompt_text());
    } catch (const zek_exception &ex) {
      report_exception(zek_stderr, ex);
    }
    text = get_prompt_text();
    if (zek_session.annotation_level >= 2)
      text = "\n\032\032pre-prompt\n" + text + "\n\032\032prompt\n";
    current_ui->prompt_status = prompt_prompted;
  } else {
    text = prompt;
  }
  if (current_ui->uses_line_editor) {
    if (s.callback_handler_installed) zek_rl_callback_handler_remove();
    flush_stream(zek_stdout);
    zek_stdout->flush_output();
    zek_rl_callback_handler_install(text.c_str());
  } else {
    stdout_puts_unpaged(text.c_str());
    flush_stream(zek_stdout);
    zek_stdout->flush_output();
  }
}

namespace {

void watch_console_input_again() {
  if (current_ui->prompt_status != prompt_blocked) return;
  if (!current_ui->input_registered) {
    register_file_handler(console_input_descriptor(current_ui), console_input_ready, current_ui);
    current_ui->input_registered = true;
  }
  current_ui->prompt_status = prompt_needed;
}

void stop_watching_console_input() {
  current_ui->prompt_status = prompt_blocked;
  if (current_ui->input_registered) {
    unregister_file_handler(console_input_descriptor(current_ui));
    current_ui->input_registered = false;
  }
}

// Output of an event while the editor shows the prompt: the editor's line
// is taken off the screen (or the command window) first, so that the
// output starts in its place, and drawn again below the output.
void run_beside_prompt(const std::function<void()> &work) {
  event_top_state &s = state();
  auto prompt_up = [&s] {
    return current_ui == main_ui && current_ui->uses_line_editor && s.callback_handler_installed &&
           current_ui->prompt_status == prompt_prompted;
  };
  if (!prompt_up()) {
    work();
    return;
  }
  bool windows = tui_active();
  if (windows) {
    tui_clear_input_line();
  } else {
    rl_clear_visible_line();
    std::fflush(rl_outstream);
  }
  scope_exit again([&] {
    // The work may have left the prompt, or switched the windows.
    if (!prompt_up() || tui_active() != windows) return;
    flush_stream(zek_stdout);
    flush_stream(zek_stderr);
    if (windows) {
      tui_redraw_input_line();
    } else {
      rl_forced_update_display();
      std::fflush(rl_outstream);
    }
  });
  work();
}

class console_input final : public console_input_interface {
  void disable_console_input() override { stop_watching_console_input(); }
  void reenable_console_input() override { watch_console_input_again(); }
  void reinstall_line_editor() override { ::reinstall_line_editor(); }
};

class posted_callables final : public main_thread_queue_interface {
  void run_beside_prompt(const std::function<void()> &work) override { ::run_beside_prompt(work); }
};

}  // namespace

void _install_event_top() {
  static interrupt_answers answers;
  install_hooks<quit_interface>(answers);
  // The floors beneath reach the console's input here.
  static console_input console_input_answers;
  install_hooks<console_input_interface>(console_input_answers);
  static posted_callables posted;
  install_hooks<main_thread_queue_interface>(posted);
}

void reset_event_top_state() {
  current_ui->prompt_status = prompt_needed;
  current_ui->continuation_buffer.clear();
  clear_quit_flag();
}

namespace {

FILE *console_input_stream() { return current_ui->instream ? current_ui->instream : stdin; }

// The main UI's input is watched once the command loop runs; a UI made
// later is watched at once.
void register_console_input() {
  event_top_state &s = state();
  if (current_ui->input_registered || (current_ui == main_ui && !s.loop_started)) return;
  register_file_handler(console_input_descriptor(current_ui), console_input_ready, current_ui);
  current_ui->input_registered = true;
}

}  // namespace

void setup_console_readline(bool editing) {
  FILE *in = console_input_stream();
  current_ui->uses_line_editor = editing && current_ui == main_ui && !zek_session.batch_flag &&
                                 main_ui->input_interactive_p() && isatty(fileno(in));
  if (current_ui->uses_line_editor) rl_instream = in;
  register_console_input();
}

void disable_console_readline() {
  event_top_state &s = state();
  if (current_ui->uses_line_editor && s.callback_handler_installed)
    zek_rl_callback_handler_remove();
  if (current_ui->input_registered) {
    unregister_file_handler(console_input_descriptor(current_ui));
    current_ui->input_registered = false;
  }
}

void change_line_handler(bool editing) {
  event_top_state &s = state();
  if (current_ui != main_ui) return;
  if (!interp_allows_line_editing(ui_top_level_interpreter()) ||
      !interp_allows_line_editing(interp_for_current_command()))
    return;
  if (!editing && current_ui->uses_line_editor && s.callback_handler_installed)
    zek_rl_callback_handler_remove();
  current_ui->uses_line_editor = editing;
  if (editing) rl_instream = console_input_stream();
}

bool current_ui_uses_line_editor() { return current_ui == main_ui && current_ui->uses_line_editor; }

void destroy_secondary_ui(ui *u) {
  FILE *in = u->stdin_stream;
  FILE *out = u->outstream;
  forget_ui_interpreters(u);
  delete u;
  if (out && out != in) std::fclose(out);
  if (in) std::fclose(in);
}

void run_console_event_loop() {
  event_top_state &s = state();
  set_current_ui(main_ui);
  s.loop_started = true;
  // Nested loops recover the same way before the console shows its prompt.
  event_loop_error_recovery = recover_console_after_error;
  // The console interpreter chose the reader when it became current.
  register_console_input();
  current_ui->prompt_status = prompt_needed;
  interp *top = ui_top_level_interpreter();
  if (top)
    top->pre_command_loop();
  else
    display_zek_prompt(nullptr);
  for (;;) {
    try {
      // Between events: whatever ran short of memory has given up its own.
      keep_allocation_reserve();
      if (run_one_event() < 0) break;
    } catch (const zek_exception &ex) {
      // Ctrl-C at the prompt: the typed text stays on its line, the message
      // and the new prompt go below it.
      if (s.callback_handler_installed) {
        zek_rl_callback_handler_remove();
        stdout_puts_unpaged("\n");
        flush_stream(zek_stdout);
      }
      // No command was there to give up a line that broke in this event.
      try {
        pop_targets_left_for_safety();
      } catch (const zek_exception &pop_error) {
        report_exception(zek_stderr, pop_error);
      }
      report_exception(zek_stderr, ex);
      // The recovery runs outside the loop's try: an error of its own is
      // told here, or it would leave the loop and end the debugger.
      try {
        recover_console_after_error();
        zek::observers::events.command_error.notify();
      } catch (const zek_exception &again) {
        report_exception(zek_stderr, again);
      }
    }
  }
  // No descriptor is left to watch: as at end of input.
  quit_force(nullptr, 0);
}
