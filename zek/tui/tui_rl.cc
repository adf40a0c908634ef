// The line editor and the debugger's streams re-wired while the windows
// are on: keys read through curses from the command window (the scrolling
// keys go to the focused window), the input line drawn there, the editor's
// own output brought back through a pipe, completion lists drawn in the
// window, and the streams and builder that write into it.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <readline/readline.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zek/api/commands.h"
#include "zek/support/cli_out.h"
#include "zek/support/event_loop.h"
#include "zek/support/match_list_displayer.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_flags.h"
#include "zek/support/signal_flags.h"
#include "zek/support/support_hooks.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/support/session_reset.h"
#include "zek/tui/tui.h"
#include "zek/tui/tui_data.h"
#include "zek/tui/tui_source.h"
#include "zeksupport/errors.h"
// Curses last: its remaining macros must not reach the headers above.
#include "zek/tui/tui_curses.h"

static const char zek_source_file[] = "zek/tui/tui-io";

// The editor's echo flag: while the windows draw the line, the editor's own
// display must not write it out.
extern "C" int _rl_echoing_p;
// The handler of the line being edited at the prompt, put back after an
// answer read meanwhile.
extern "C" rl_vcpfunc_t *rl_linefunc;

namespace {

// The stream over standard output or error that writes into the command
// window.
class tui_file final : public stdio_file {
 public:
  explicit tui_file(FILE *f) : stdio_file(f) {}
  void write_bytes(const char *buf, long length) override {
    if (length <= 0) return;
    tui_emit(std::string_view(buf, static_cast<size_t>(length)));
    after_write();
  }
  void write_string(const char *text) override {
    tui_emit(text);
    after_write();
  }
  void flush_output() override {
    if (this == zek_stdout) refresh_command_window();
    stdio_file::flush_output();
  }
  bool is_terminal() override { return true; }
  bool supports_style_escapes() override { return true; }

 private:
  void after_write() {
    if (this != zek_stdout) refresh_command_window();
  }
  static void refresh_command_window() {
    if (tui_cmd_window *cmd = tui_cmd_win())
      if (cmd->handle) wrefresh(cmd->handle);
    std::fflush(stdout);
  }
};

// The builder while the windows are on: a printed source position ("line",
// then "fullname") moves the source window and prints nothing.
class tui_ui_out final : public cli_ui_out {
 public:
  explicit tui_ui_out(ui_file *stream) : cli_ui_out(stream, 0) {}

 protected:
  void do_signed_field(int fldno, int width, ui_alignment align, const char *fldname,
                       int64_t value) override {
    if (suppressed()) return;
    if (m_fields_on_line == 0 && fldname && std::strcmp(fldname, "line") == 0) {
      m_fields_on_line = 1;
      m_pending_line = static_cast<int>(value);
      return;
    }
    ++m_fields_on_line;
    cli_ui_out::do_signed_field(fldno, width, align, fldname, value);
  }
  void do_string_field(int fldno, int width, ui_alignment align, const char *fldname,
                       const char *string, const ui_file_style &style) override {
    if (suppressed()) return;
    ++m_fields_on_line;
    if (fldname && m_pending_line > 0 && std::strcmp(fldname, "fullname") == 0) {
      tui_show_source_line(string, m_pending_line);
      return;
    }
    cli_ui_out::do_string_field(fldno, width, align, fldname, string, style);
  }
  void do_formatted_field(int fldno, int width, ui_alignment align, const char *fldname,
                          const ui_file_style &style, const char *format, va_list args) override {
    if (suppressed()) return;
    ++m_fields_on_line;
    cli_ui_out::do_formatted_field(fldno, width, align, fldname, style, format, args);
  }
  void do_output_text(const char *text) override {
    if (suppressed()) return;
    ++m_fields_on_line;
    bool newline = std::strchr(text, '\n') != nullptr;
    if (m_pending_line > 0) {
      if (newline) m_pending_line = m_fields_on_line = 0;
      return;
    }
    if (newline) m_fields_on_line = 0;
    cli_ui_out::do_output_text(text);
  }

 private:
  bool suppressed() const { return output_suppressed(); }
  int m_pending_line = 0;
  int m_fields_on_line = 0;
};

struct io_record {
  int pipe_read = -1, pipe_write = -1;
  FILE *pipe_stream = nullptr;
  std::unique_ptr<tui_file> out, err;
  std::unique_ptr<tui_ui_out> builder;
  ui_out *old_uiout = nullptr;
  bool initialised = false;
  // Saved while on.
  rl_voidfunc_t *redisplay = nullptr;
  rl_voidfunc_t *deprep = nullptr;
  rl_vintfunc_t *prep = nullptr;
  rl_getc_func_t *getc = nullptr;
  rl_compdisp_func_t *display_matches = nullptr;
  FILE *outstream = nullptr;
  ui_file *saved_stdout = nullptr, *saved_stderr = nullptr;
  std::string prompt;
  volatile std::sig_atomic_t continued = 0;
  // The line was accepted: until the editor starts the next one.
  bool accepted = false;
  int echoing = 0;
  async_signal_handler *cont_token = nullptr;
  // A Ctrl-C came while a page prompt waited for its answer.
  bool answer_interrupted = false;
  // The continue handler and the pipe's reader belong to the event loop,
  // which a session reset empties: they are hooked again afterwards.
  bool loop_hooked = false;
  struct sigaction old_cont {};
};

io_record &io() {
  static io_record r;
  return r;
}

void drain_readline_pipe() {
  io_record &r = io();
  if (r.pipe_read < 0) return;
  char buf[256];
  for (;;) {
    ssize_t n = ::read(r.pipe_read, buf, sizeof buf - 1);
    if (n <= 0) break;
    if (tui_active()) tui_emit_to_window(nullptr, std::string_view(buf, static_cast<size_t>(n)));
  }
}

void pipe_readable(int, void *) { drain_readline_pipe(); }

// The editor's output stream: writes go to the non-blocking pipe; a full
// pipe is drained into the window and the write retried, so a large burst
// never blocks the only thread.
ssize_t pipe_cookie_write(void *, const char *buf, size_t size) {
  io_record &r = io();
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(r.pipe_write, buf + done, size - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      drain_readline_pipe();
      continue;
    }
    return done > 0 ? static_cast<ssize_t>(done) : -1;
  }
  return static_cast<ssize_t>(done);
}

void prep_terminal(int) {
  io_record &r = io();
  r.accepted = false;
  r.prompt = rl_prompt ? rl_prompt : "";
}

void deprep_terminal() {}

int read_key_or_interrupt(FILE *f);

// A key from the window.  A terminal another program left non-blocking
// (an emulator's console in the same terminal) fails a read until a key is
// typed, which is not the end of input: wait for the key and read again.  Curses keeps
// the failed read's error for the next call, which is taken once after
// each wait.  A Ctrl-C meanwhile ends only the page prompt's wait.
int wait_for_key(WINDOW *w) {
  bool waited = false;
  for (;;) {
    errno = 0;
    nonl();
    int ch = wgetch(w);
    nl();
    if (ch != ERR) return ch;
    bool no_key = errno == EAGAIN || errno == EWOULDBLOCK;
    if (!no_key && !waited) return ch;
    waited = false;
    if (!no_key) continue;
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (select_interruptible(&p, 1, -1) >= 0) {
      waited = true;
      continue;
    }
    if (errno != EINTR) return ERR;
    if (rl_getc_function == read_key_or_interrupt) {
      io().answer_interrupted = true;
      return ERR;
    }
  }
}

int read_key_plain(FILE *) {
  tui_cmd_window *cmd = tui_cmd_win();
  if (!cmd || !cmd->handle) return EOF;
  return wait_for_key(cmd->handle);
}

int tui_read_key(FILE *) {
  drain_readline_pipe();
  tui_cmd_window *cmd = tui_cmd_win();
  if (!cmd || !cmd->handle) return EOF;
  WINDOW *w = cmd->handle;
  int ch = wait_for_key(w);
  if (ch == ERR) return EOF;
  if (ch == '\n' || ch == '\r') {
    // Typed ahead, the line may be undrawn; after the newline the
    // editor's redraws of the accepted line are not shown.
    tui_redraw_input_line();
    io().accepted = true;
    if (rl_end != 0 || ui_in_secondary_prompt(current_ui)) {
      int width = cmd->width > 0 ? cmd->width : 1;
      // From the point's row: cursor_row is the prompt's first row, above
      // the rows a long line wrapped onto.
      int col = getcurx(w) + rl_end - rl_point;
      int row = getcury(w) + col / width;
      if (row >= cmd->height) row = cmd->height - 1;
      if (row < 0) row = 0;
      wmove(w, row, col % width);
      tui_emit_char('\n');
    } else {
      wmove(w, getcury(w), 0);
      wclrtoeol(w);
      wrefresh(w);
      napms(20);
    }
  }
  tui_win_info *f = tui_focused_window();
  if (ch == 12) {
    tui_redraw_screen();
    if (f && f->can_scroll()) return 0;
    return ch;
  }
  if (f && f->can_scroll()) {
    switch (ch) {
      case KEY_DOWN:
      case KEY_SF:
        tui_scroll_forward(f, 1);
        return 0;
      case KEY_UP:
      case KEY_SR:
        tui_scroll_backward(f, 1);
        return 0;
      case KEY_LEFT:
        tui_scroll_right(f, 1);
        return 0;
      case KEY_RIGHT:
        tui_scroll_left(f, 1);
        return 0;
      case KEY_NPAGE:
        tui_scroll_forward(f, 0);
        return 0;
      case KEY_PPAGE:
        tui_scroll_backward(f, 0);
        return 0;
      default:
        break;
    }
  }
  if (ch == KEY_BACKSPACE) return 8;
  if (ch == 27) {
    nodelay(w, TRUE);
    nonl();
    int next = wgetch(w);
    nl();
    nodelay(w, FALSE);
    if (next != ERR) ungetch(next);
    return 27;
  }
  // Keys curses decoded that the editor has no name for are dropped.
  if (ch > 255) return 0;
  return ch;
}

// The page prompt's keys: the wait for one also wakes at a Ctrl-C, which
// ends the answer (the editor hears end of input) as the console's does.
int read_key_or_interrupt(FILE *f) {
  if (io().answer_interrupted) return EOF;
  pollfd p{fileno(stdin), POLLIN, 0};
  if (select_interruptible(&p, 1, -1) < 0 && errno == EINTR) {
    io().answer_interrupted = true;
    return EOF;
  }
  return tui_read_key(f);
}

void display_matches(char **matches, int count, int longest) {
  match_list_displayer d;
  rl_get_screen_size(&d.height, &d.width);
  d.crlf = [](match_list_displayer *) { tui_emit_char('\n'); };
  d.putch = [](match_list_displayer *, int c) { tui_emit_char(c); };
  d.puts = [](match_list_displayer *, const char *text) { tui_emit(text); };
  d.flush = [](match_list_displayer *) {
    if (tui_cmd_window *cmd = tui_cmd_win())
      if (cmd->handle) wrefresh(cmd->handle);
  };
  d.erase_entire_line = [](match_list_displayer *) {
    tui_cmd_window *cmd = tui_cmd_win();
    if (!cmd || !cmd->handle) return;
    wmove(cmd->handle, getcury(cmd->handle), 0);
    wclrtoeol(cmd->handle);
    wmove(cmd->handle, getcury(cmd->handle), 0);
  };
  d.beep = [](match_list_displayer *) { beep(); };
  d.read_key = [](match_list_displayer *) {
    rl_getc_func_t *saved = rl_getc_function;
    rl_getc_function = read_key_plain;
    int c = rl_read_key();
    rl_getc_function = saved;
    return c;
  };
  display_match_list(matches, count, longest, &d);
}

void on_sigcont(int) {
  // Curses and the allocator are not safe here: the loop does the work.
  io().continued = 1;
  if (io().cont_token) set_async_signal_handler_ready(io().cont_token);
}

void after_continue(void *) {
  io().continued = 0;
  if (!tui_active()) return;
  resetty();
  tui_redraw_screen();
  tui_redraw_input_line();
}

}  // namespace

namespace {

void hook_event_loop(io_record &r) {
  if (r.loop_hooked) return;
  r.cont_token = new_async_signal_handler(after_continue, nullptr);
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = on_sigcont;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGCONT, &sa, &r.old_cont);
  register_file_handler(r.pipe_read, pipe_readable, nullptr);
  r.loop_hooked = true;
}

}  // namespace

void tui_initialize_io() {
  io_record &r = io();
  if (r.initialised) {
    hook_event_loop(r);
    return;
  }
  r.out = std::make_unique<tui_file>(stdout);
  r.err = std::make_unique<tui_file>(stderr);
  r.builder = std::make_unique<tui_ui_out>(r.out.get());
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) raise_error("Cannot create pipe for readline");
  cookie_io_functions_t funcs{};
  funcs.write = pipe_cookie_write;
  FILE *stream = fopencookie(nullptr, "w", funcs);
  if (!stream) {
    ::close(fds[0]);
    ::close(fds[1]);
    raise_error("Cannot redirect readline output");
  }
  setvbuf(stream, nullptr, _IOLBF, BUFSIZ);
  ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
  ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  r.pipe_read = fds[0];
  r.pipe_write = fds[1];
  r.pipe_stream = stream;
  r.initialised = true;
  hook_event_loop(r);
}

FILE *tui_readline_stream() {
  tui_initialize_io();
  return io().pipe_stream;
}

std::unique_ptr<cli_ui_out> tui_make_output_builder(ui_file *stream) {
  return std::make_unique<tui_ui_out>(stream);
}

ui_out *tui_output_builder() { return tui_active() && io().builder ? io().builder.get() : nullptr; }

void tui_setup_io(int mode) {
  io_record &r = io();
  if (!r.initialised) tui_initialize_io();
  if (mode) {
    r.redisplay = rl_redisplay_function;
    r.deprep = rl_deprep_term_function;
    r.prep = rl_prep_term_function;
    r.getc = rl_getc_function;
    r.display_matches = rl_completion_display_matches_hook;
    r.outstream = rl_outstream;
    rl_redisplay_function = tui_redraw_input_line;
    rl_deprep_term_function = deprep_terminal;
    rl_prep_term_function = prep_terminal;
    rl_getc_function = tui_read_key;
    rl_completion_display_matches_hook = display_matches;
    rl_outstream = r.pipe_stream;
    r.echoing = _rl_echoing_p;
    _rl_echoing_p = 0;
    rl_set_prompt(nullptr);
    rl_already_prompted = 0;
    r.saved_stdout = zek_stdout;
    r.saved_stderr = zek_stderr;
    r.old_uiout = current_uiout;
    if (!r.old_uiout) raise_internal_error(zek_source_file, __LINE__, "tui_old_uiout != nullptr");
    zek_stdout = r.out.get();
    zek_stderr = r.err.get();
    current_uiout = r.builder.get();
    savetty();
  } else {
    if (r.saved_stdout) zek_stdout = r.saved_stdout;
    if (r.saved_stderr) zek_stderr = r.saved_stderr;
    if (r.old_uiout) current_uiout = r.old_uiout;
    rl_redisplay_function = r.redisplay ? r.redisplay : rl_redisplay;
    // Switched on before the editor first ran, the saved values are unset:
    // the editor's own defaults then.
    rl_deprep_term_function = r.deprep ? r.deprep : rl_deprep_terminal;
    rl_prep_term_function = r.prep ? r.prep : rl_prep_terminal;
    rl_getc_function = r.getc ? r.getc : rl_getc;
    rl_completion_display_matches_hook = r.display_matches;
    rl_outstream = r.outstream ? r.outstream : stdout;
    // The same for the echo flag: the terminal's own echo says better.
    _rl_echoing_p = r.echoing;
    struct termios modes;
    if (!r.echoing && isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &modes) == 0)
      _rl_echoing_p = (modes.c_lflag & ECHO) != 0;
    rl_already_prompted = 0;
    savetty();
    tui_reset_colours();
  }
}

void tui_line_started() { io().accepted = false; }

bool tui_read_answer(const char *prompt, bool interrupt_ends, char **line) {
  // Only the terminal's own answers: another UI reads as it does without
  // the windows.  A script or canned commands running in the terminal's
  // place still get their answers from the terminal.
  if (!tui_active() || current_ui != main_ui) return false;
  // A prompt shown meanwhile gives its line up and comes back afterwards.
  rl_vcpfunc_t *editing = nullptr;
  std::string editing_prompt;
  if (RL_ISSTATE(RL_STATE_CALLBACK)) {
    editing = rl_linefunc;
    editing_prompt = rl_prompt ? rl_prompt : "";
    rl_callback_handler_remove();
  }
  // The editor's own signal handlers would end the read at a Ctrl-C; the
  // debugger's note it and, but for the page prompt, the answer is still read.
  int catch_signals = rl_catch_signals;
  rl_catch_signals = 0;
  rl_getc_func_t *getc = rl_getc_function;
  io().answer_interrupted = false;
  if (interrupt_ends) rl_getc_function = read_key_or_interrupt;
  scope_exit restore([&] {
    rl_catch_signals = catch_signals;
    rl_getc_function = getc;
    if (editing) rl_callback_handler_install(editing_prompt.c_str(), editing);
  });
  *line = readline(prompt);
  if (io().answer_interrupted) {
    std::free(*line);
    *line = nullptr;
    // Taken with its wake-up: a later prompt waits again.
    check_quit_flag();
    // The quit's message goes below the prompt.
    tui_emit_char('\n');
    raise_quit("Quit");
  }
  return true;
}

void tui_clear_input_line() {
  tui_cmd_window *cmd = tui_cmd_win();
  if (!cmd || !cmd->handle || io().accepted) return;
  wmove(cmd->handle, std::max(0, cmd->cursor_row), 0);
  wclrtobot(cmd->handle);
}

void tui_redraw_input_line() {
  tui_cmd_window *cmd = tui_cmd_win();
  if (!cmd || !cmd->handle) return;
  WINDOW *w = cmd->handle;
  if (io().accepted) return;
  tui_state_record &s = tui_state();
  if (s.key_mode == KEY_MODE_ONE_COMMAND && rl_end == 0 && !ui_in_secondary_prompt(current_ui))
    tui_select_key_mode(KEY_MODE_SINGLE_KEY);
  const std::string prompt = s.key_mode == KEY_MODE_SINGLE_KEY ? std::string() : io().prompt;
  if (cmd->cursor_row < 0) cmd->cursor_row = 0;
  if (cmd->cursor_row >= cmd->height) cmd->cursor_row = std::max(0, cmd->height - 1);
  wmove(w, cmd->cursor_row, 0);
  int lines = 1;
  tui_emit_to_window(w, prompt, &lines);
  int prev_col = getcurx(w);
  int point_row = -1, point_col = -1;
  for (int i = 0; i <= rl_end; ++i) {
    if (i == rl_point) {
      point_row = getcury(w);
      point_col = getcurx(w);
    }
    if (i == rl_end) break;
    unsigned char c = static_cast<unsigned char>(rl_line_buffer[i]);
    if (c == 127) {
      waddch(w, '^');
      waddch(w, '?');
    } else if (c < 32) {
      waddch(w, '^');
      waddch(w, c + 64);
    } else {
      waddch(w, c);
    }
    if (c == '\n') cmd->cursor_row = getcury(w);
    if (getcurx(w) < prev_col) ++lines;
    prev_col = getcurx(w);
  }
  wclrtobot(w);
  cmd->cursor_row = getcury(w);
  if (point_row >= 0) wmove(w, point_row, point_col);
  // The first row of the prompt, never above the window's top.
  cmd->cursor_row = std::max(0, cmd->cursor_row - (lines - 1));
  wrefresh(w);
  std::fflush(stdout);
}

void _install_tui_rl() {
  register_session_reset([] {
    io_record &r = io();
    if (!r.loop_hooked) return;
    sigaction(SIGCONT, &r.old_cont, nullptr);
    r.cont_token = nullptr;
    r.loop_hooked = false;
  });
}
