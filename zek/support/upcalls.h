// What the support floor asks of the floors above it while it runs: the
// interruptible poll, the quit of the command loop, two named styles and
// the target character set.  The floor that answers installs its hook when
// its module is loaded; until then each falls back on the plain behaviour
// its comment gives.
#pragma once

#include <poll.h>

#include <cstddef>
#include <string>

class zekarch;
struct ui_file_style;

struct support_upcalls {
  // poll, woken early by the user's interrupt (top/event_top); plain poll.
  int (*poll_interruptible)(pollfd *fds, size_t count, int timeout_ms) = nullptr;
  // Leaves the debugger as "quit" does (top); the quit is raised instead.
  void (*quit_debugger)() = nullptr;
  // The "address" and "highlight" styles as set (cli/cli_style); no style.
  const ui_file_style &(*address_style)() = nullptr;
  const ui_file_style &(*highlight_style)() = nullptr;
  // A host character in the target character set of ARCH: sets *CONVERTED
  // (empty when the set has none) and returns the set's name (value/charset);
  // the byte as it is.
  const char *(*host_char_to_target)(zekarch *arch, unsigned char c,
                                     std::string *converted) = nullptr;
  // The command window's width and height while the text windows are on
  // (tui); false, the terminal's size is used.
  bool (*text_window_command_size)(int *width, int *height) = nullptr;
  // Reads an answer (a query's, the page prompt's) after PROMPT in the
  // command window while the text windows hold the terminal (tui): sets
  // *LINE (heap, null at end of input) and returns true; false, the
  // console's own reading.
  bool (*text_window_read_line)(const char *prompt, char **line) = nullptr;
};

// The installed hooks (one record for the process; main thread only).
support_upcalls &support_upcall_hooks();

// poll over FDS that returns -1 with errno EINTR when the user interrupts.
int select_interruptible(pollfd *fds, size_t count, int timeout_ms);
