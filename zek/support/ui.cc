// The UI record over C streams, the list of every UI, and the process-wide
// current and main UI.
#include "zek/support/ui.h"

#include <poll.h>
#include <readline/readline.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "zek/support/pager.h"
#include "zek/support/session_flags.h"
#include "zek/support/session_reset.h"
#include "zek/support/signal_flags.h"
#include "zek/support/support_hooks.h"
#include "zek/support/ui_builders.h"
#include "zeksupport/common_exceptions.h"

// The UIs are the front end's, made and freed by it; these name two of
// them, and let go of one as it is freed.
ui *current_ui = nullptr;
ui *main_ui = nullptr;

namespace {

struct ui_builders {
  // current_uiout as it was when the UI stopped being current.
  ui_out *current = nullptr;
  ui_out *top_level = nullptr;
};

struct ui_records {
  std::vector<ui *> list;
  int last_number = 0;
  std::map<const ui *, ui_builders> builders;
};

ui_records &records() {
  static ui_records r;
  return r;
}

}  // namespace

const std::vector<ui *> &ui_list() { return records().list; }

void interpreter_line_interface::handle_line(char *line) {
  std::free(line);
  raise_not_supported("An interpreter's own line handler");
}

interpreter_line_interface &interpreter_line_hooks() {
  return *installed_interface<interpreter_line_interface>();
}

void load_progress_report::report(const char *, unsigned long, unsigned long, unsigned long,
                                  unsigned long) {}

ui::ui(FILE *in, FILE *out, FILE *err)
    : instream(in),
      stdin_stream(in),
      outstream(out),
      errstream(err),
      m_out(std::make_unique<stdio_file>(out)),
      m_err(std::make_unique<stderr_file>(err)),
      m_log(std::make_unique<stderr_file>(err)),
      m_in(std::make_unique<stdio_file>(in)) {
  m_zek_stdout = m_out.get();
  m_zek_stderr = m_err.get();
  m_zek_stdlog = m_log.get();
  m_zek_stdin = m_in.get();
  m_zek_stdtarg = m_zek_stdout;
  m_zek_stdtargerr = m_zek_stderr;
  number = ++records().last_number;
  records().list.push_back(this);
}

load_progress_report &load_progress_report_hooks() {
  return *installed_interface<load_progress_report>();
}

ui::~ui() {
  std::vector<ui *> &list = records().list;
  auto it = std::find(list.begin(), list.end(), this);
  if (it != list.end()) list.erase(it);
  if (main_ui == this) main_ui = nullptr;
  records().builders.erase(this);
  if (current_ui == this) {
    current_ui = nullptr;
    set_current_ui(main_ui);
  }
}

void set_ui_top_level_builder(const ui *u, ui_out *builder) {
  records().builders[u].top_level = builder;
}

ui_out *ui_top_level_builder(const ui *u) {
  auto found = records().builders.find(u);
  return found == records().builders.end() ? nullptr : found->second.top_level;
}

scoped_restore_ui_streams::scoped_restore_ui_streams(ui *u)
    : m_ui(u),
      m_out(u->m_zek_stdout),
      m_err(u->m_zek_stderr),
      m_log(u->m_zek_stdlog),
      m_targ(u->m_zek_stdtarg),
      m_targerr(u->m_zek_stdtargerr) {}

scoped_restore_ui_streams::~scoped_restore_ui_streams() {
  m_ui->m_zek_stdout = m_out;
  m_ui->m_zek_stderr = m_err;
  m_ui->m_zek_stdlog = m_log;
  m_ui->m_zek_stdtarg = m_targ;
  m_ui->m_zek_stdtargerr = m_targerr;
}

bool console_prompt_blocked() { return current_ui->prompt_status == 0; }

bool ui::input_interactive_p() const {
  if (interactive_mode >= 0) return interactive_mode == 1;
  return instream && isatty(fileno(instream));
}

ui *set_current_ui(ui *u) {
  ui *old = current_ui;
  // Each UI has its own output builder: what one UI's command writes never
  // lands in another's.
  if (old != u) {
    std::map<const ui *, ui_builders> &all = records().builders;
    if (old) all[old].current = current_uiout;
    if (auto found = u ? all.find(u) : all.end(); found != all.end() && found->second.current)
      current_uiout = found->second.current;
  }
  current_ui = u;
  if (!main_ui) main_ui = u;
  return old;
}

bool ui_in_secondary_prompt(const ui *u) { return u != nullptr && u->secondary_prompt_depth > 0; }

secondary_prompt_scope::secondary_prompt_scope() : m_ui(current_ui) {
  if (m_ui) ++m_ui->secondary_prompt_depth;
}

secondary_prompt_scope::~secondary_prompt_scope() {
  if (m_ui) --m_ui->secondary_prompt_depth;
}

namespace {

// While its prompt is up the line editor keeps the terminal in its own mode
// (no echo, Enter sends a carriage return): an answer asked for by output
// that came meanwhile is read in the terminal's ordinary mode, and the
// editor's mode comes back after.
class ordinary_terminal_mode {
 public:
  explicit ordinary_terminal_mode(bool editor_terminal)
      : m_editor_mode(editor_terminal && RL_ISSTATE(RL_STATE_TERMPREPPED)) {
    if (m_editor_mode) (*rl_deprep_term_function)();
  }
  ~ordinary_terminal_mode() {
    if (m_editor_mode) (*rl_prep_term_function)(1);
  }
  ordinary_terminal_mode(const ordinary_terminal_mode &) = delete;
  ordinary_terminal_mode &operator=(const ordinary_terminal_mode &) = delete;

 private:
  bool m_editor_mode;
};

// Waits until a terminal has a line to read; Ctrl-C meanwhile is the quit
// of the question, whatever else the interrupt was meant for (a script
// language running the output).
void wait_for_terminal_line(int fd) {
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    int n = select_interruptible(&p, 1, -1);
    if (n > 0) return;
    if (n < 0 && errno == EINTR) {
      // Taken with its wake-up: a later prompt waits again.
      check_quit_flag();
      // The terminal echoed the interrupt on the prompt's line.
      zek_stdout->write_string("\n");
      raise_quit("Quit");
    }
    if (n < 0) return;
  }
}

}  // namespace

char *zek_readline_wrapper(const char *prompt, bool interrupt_ends) {
  secondary_prompt_scope nested;
  // While the text windows hold the terminal the answer is theirs to read.
  flush_stream(zek_stdout);
  if (char *answer = nullptr;
      text_window_hooks().read_line(prompt ? prompt : "", interrupt_ends, &answer))
    return answer;
  ordinary_terminal_mode mode(current_ui->uses_line_editor);
  // The prompt is the line editor's: it does not go through the pager.
  if (prompt && *prompt) {
    flush_stream(zek_stdout);
    zek_stdout->write_string(prompt);
    zek_stdout->flush_output();
  }
  // The answer is the user's: from the UI's own input, never from the
  // script or the canned commands being run in its place.
  FILE *in = current_ui->stdin_stream ? current_ui->stdin_stream : stdin;
  // A terminal in its ordinary mode hands over a line per read, so nothing
  // of a next line waits in the stream's buffer while the wait polls.
  int fd = fileno(in);
  if (fd >= 0 && isatty(fd)) wait_for_terminal_line(fd);
  std::string text;
  bool got_any = false;
  for (;;) {
    errno = 0;
    int c = std::fgetc(in);
    // A terminal another program left non-blocking fails a read until a
    // key is typed: that is no end of input.
    if (c == EOF && std::ferror(in) && (errno == EAGAIN || errno == EWOULDBLOCK) && fd >= 0) {
      std::clearerr(in);
      wait_for_terminal_line(fd);
      continue;
    }
    if (c == EOF) break;
    got_any = true;
    if (c == '\n') break;
    text += static_cast<char>(c);
  }
  if (!got_any) return nullptr;
  if (!text.empty() && text.back() == '\r') text.pop_back();
  char *line = static_cast<char *>(std::malloc(text.size() + 1));
  if (!line) return nullptr;
  std::memcpy(line, text.c_str(), text.size() + 1);
  return line;
}

void _install_ui() {
  // A fresh session reads from its main UI.
  register_session_reset([] {
    if (main_ui != nullptr) current_ui = main_ui;
  });
}
