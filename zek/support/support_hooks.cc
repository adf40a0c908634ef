// The support floor's hooks into the floors above: see support_hooks.h.
#include "zek/support/support_hooks.h"

#include <cerrno>

#include "zek/support/installed_interface.h"
#include "zek/support/ui_style.h"

// A poll cut short by a signal starts again with the whole timeout_ms, so a wait of 1000 ms
// interrupted after 900 can last 1900 in all. This default therefore never returns with EINTR;
// other poll errors go back to the caller.
int quit_interface::poll_interruptible(pollfd *fds, size_t count, int timeout_ms) {
  int n;
  do {
    n = poll(fds, count, timeout_ms);
  } while (n < 0 && errno == EINTR);
  return n;
}
void quit_interface::quit_debugger() {}
quit_interface &quit_hooks() { return *installed_interface<quit_interface>(); }

const ui_file_style &output_style_interface::address_style() { raise_not_supported("Styling"); }
// Goes through the virtual address_style(), so an interface that overrides just that one serves
// both styles; with neither overridden, both raise.
const ui_file_style &output_style_interface::highlight_style() { return address_style(); }
output_style_interface &output_style_hooks() {
  return *installed_interface<output_style_interface>();
}

const char *target_charset_interface::host_char_to_target(zekarch *, unsigned char, std::string *) {
  raise_not_supported("The target character set");
}
target_charset_interface &target_charset_hooks() {
  return *installed_interface<target_charset_interface>();
}

// The false return leaves the width and height unwritten, so a caller must not read them after it.
bool text_window_interface::command_size(int *, int *) { return false; }
bool text_window_interface::read_line(const char *, bool, char **) { return false; }
text_window_interface &text_window_hooks() { return *installed_interface<text_window_interface>(); }

int select_interruptible(pollfd *fds, size_t count, int timeout_ms) {
  return quit_hooks().poll_interruptible(fds, count, timeout_ms);
}

const ui_file_style &address_style() { return output_style_hooks().address_style(); }

const ui_file_style &highlight_style() { return output_style_hooks().highlight_style(); }
