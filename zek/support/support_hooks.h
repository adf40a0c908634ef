// What the support floor asks of the floors above it while it runs: the
// interruptible poll and the quit of the command loop, two named styles,
// the target character set and the text windows.  Each floor that answers
// installs its interface once at load; until then each default gives the
// plain behaviour its comment names.
#pragma once

#include <poll.h>

#include <cstddef>
#include <string>

#include "zek/support/installed_interface.h"

class zekarch;
struct ui_file_style;

// The user's interrupt and quit (top/event_top).
class quit_interface {
 public:
  virtual ~quit_interface() = default;
  // poll, woken early by the user's interrupt; a plain poll.
  virtual int poll_interruptible(pollfd *fds, size_t count, int timeout_ms);
  // Leaves the debugger as "quit" does; nothing, the quit is raised instead.
  virtual void quit_debugger();
};
quit_interface &quit_hooks();

// The "address" and "highlight" styles as set (cli/cli_style).
class output_style_interface {
 public:
  virtual ~output_style_interface() = default;
  virtual const ui_file_style &address_style();
  virtual const ui_file_style &highlight_style();
};
output_style_interface &output_style_hooks();

// The target character set (value/charset).
class target_charset_interface {
 public:
  virtual ~target_charset_interface() = default;
  // A host character in the target character set of ARCH: sets *CONVERTED
  // (empty when the set has none) and returns the set's name.
  virtual const char *host_char_to_target(zekarch *arch, unsigned char c, std::string *converted);
};
target_charset_interface &target_charset_hooks();

// The text windows while they hold the terminal (tui).
class text_window_interface {
 public:
  virtual ~text_window_interface() = default;
  // The command window's width and height; false, the terminal's size is
  // used.
  virtual bool command_size(int *width, int *height);
  // Reads an answer (a query's, the page prompt's) after PROMPT in the
  // command window: sets *LINE (heap, null at end of input) and returns
  // true; false, the console's own reading.  INTERRUPT_ENDS: a Ctrl-C
  // raises the quit in place of the answer.
  virtual bool read_line(const char *prompt, bool interrupt_ends, char **line);
};
text_window_interface &text_window_hooks();

// poll over FDS that returns -1 with errno EINTR when the user interrupts.
int select_interruptible(pollfd *fds, size_t count, int timeout_ms);
