// The user interface record: the streams and input of one console.  The
// support layer reaches the current one through current_ui; the command
// interpreter fills the rest of the record in.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "zek/support/installed_interface.h"
#include "zek/support/ui_file.h"

// The handler of the lines read without the editor for an interpreter of its
// own (the machine interface installs it at load): it owns LINE, a malloc'ed
// line, or null at the end of the input.
class interpreter_line_interface {
 public:
  virtual ~interpreter_line_interface() = default;
  virtual void handle_line(char *line);
};
interpreter_line_interface &interpreter_line_hooks();

// An interpreter's own report of a "load" in progress (the machine
// interface installs it at load): by default the console's progress lines
// are the only report.
class load_progress_report {
 public:
  virtual ~load_progress_report() = default;
  virtual void report(const char *section, unsigned long section_sent, unsigned long section_size,
                      unsigned long total_sent, unsigned long total_size);
};
load_progress_report &load_progress_report_hooks();

struct ui {
  // Over the C streams given: stdout, stderr (flushing stdout first), and
  // the log stream on stderr's FILE.
  // The record joins ui_list, numbered one past the highest number given.
  ui(FILE *instream, FILE *outstream, FILE *errstream);
  ~ui();
  ui(const ui &) = delete;
  ui &operator=(const ui &) = delete;

  FILE *instream;
  FILE *stdin_stream;
  FILE *outstream;
  FILE *errstream;

  // The streams in use: replaced by redirections (logging, to_string).
  ui_file *m_zek_stdout;
  ui_file *m_zek_stderr;
  ui_file *m_zek_stdlog;
  ui_file *m_zek_stdin;
  // The program's own output (a remote stub's console output): standard
  // output and error unless an interpreter sends it elsewhere.
  ui_file *m_zek_stdtarg;
  ui_file *m_zek_stdtargerr;

  int number;
  // Execution commands return at once and run in the background.
  bool runs_async = false;

  // Input: whether it goes through the line editor (the main UI only),
  // whether its descriptor is watched, the prompt's state (0 blocked, 1
  // needed, 2 on the screen) and a line continued with a backslash.
  bool uses_line_editor = false;
  // Whether a complete line read without the editor goes to the handler of
  // an interpreter of its own (interpreter_line_interface) rather than the
  // console's: set while that interpreter is active.
  bool own_line_handler = false;
  bool input_registered = false;
  // The plain reader has made the input stream unbuffered.
  bool input_unbuffered = false;
  int prompt_status = 1;
  std::string continuation_buffer;
  // Nested line reads in progress (queries, command bodies): the line that
  // ends them is an answer, not a command.
  int secondary_prompt_depth = 0;

  // "set interactive-mode": -1 auto (a terminal is), 0 off, 1 on.
  int interactive_mode = -1;
  // Whether the input is interactive (a terminal, or forced by the user).
  bool input_interactive_p() const;

 private:
  std::unique_ptr<stdio_file> m_out;
  std::unique_ptr<stderr_file> m_err;
  std::unique_ptr<stderr_file> m_log;
  std::unique_ptr<stdio_file> m_in;
};

// The UI commands run on, and the one over the process's standard streams.
extern ui *current_ui;
extern ui *main_ui;
// Every UI, in creation order.
const std::vector<ui *> &ui_list();
// Whether a synchronous command holds the current UI's console (no prompt
// until it ends).
bool console_prompt_blocked();

// The current UI's streams, looked up each time they are used.
#define zek_stdout (current_ui->m_zek_stdout)
#define zek_stderr (current_ui->m_zek_stderr)
#define zek_stdlog (current_ui->m_zek_stdlog)
#define zek_stdin (current_ui->m_zek_stdin)
#define zek_stdtarg (current_ui->m_zek_stdtarg)
#define zek_stdtargerr (current_ui->m_zek_stdtargerr)

// The streams a UI writes through, kept for a while and put back as they
// were (a capture into a file, a nested interpreter that takes them over).
class scoped_restore_ui_streams {
 public:
  explicit scoped_restore_ui_streams(ui *u);
  ~scoped_restore_ui_streams();
  scoped_restore_ui_streams(const scoped_restore_ui_streams &) = delete;
  scoped_restore_ui_streams &operator=(const scoped_restore_ui_streams &) = delete;

 private:
  ui *m_ui;
  ui_file *m_out, *m_err, *m_log, *m_targ, *m_targerr;
};

// Makes u the current (and, when there is none, the main) UI; returns the
// previous current one.  Tests install a UI over their own streams with it.
ui *set_current_ui(ui *u);

// Reads one line from the current UI's input after printing the prompt to
// its standard output; a heap string without the newline (free it), or null
// at end of input.  At the terminal a Ctrl-C raises the quit "Quit"; in the
// text windows only with INTERRUPT_ENDS (the page prompt), a query's
// answer being read on there.
char *zek_readline_wrapper(const char *prompt, bool interrupt_ends);

// Whether u waits in a nested prompt.
bool ui_in_secondary_prompt(const ui *u);
// Counts a nested prompt of the current UI for its lifetime.
class secondary_prompt_scope {
 public:
  secondary_prompt_scope();
  ~secondary_prompt_scope();
  secondary_prompt_scope(const secondary_prompt_scope &) = delete;
  secondary_prompt_scope &operator=(const secondary_prompt_scope &) = delete;

 private:
  ui *m_ui;
};
