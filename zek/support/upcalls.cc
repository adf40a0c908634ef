// The support floor's hooks into the floors above: see upcalls.h.
#include "zek/support/upcalls.h"

#include <cerrno>

#include "zek/support/ui_style.h"

support_upcalls &support_upcall_hooks() {
  static support_upcalls hooks;
  return hooks;
}

int select_interruptible(pollfd *fds, size_t count, int timeout_ms) {
  if (support_upcall_hooks().poll_interruptible)
    return support_upcall_hooks().poll_interruptible(fds, count, timeout_ms);
  int n;
  do {
    n = poll(fds, count, timeout_ms);
  } while (n < 0 && errno == EINTR);
  return n;
}

const ui_file_style &address_style() {
  static const ui_file_style plain;
  return support_upcall_hooks().address_style ? support_upcall_hooks().address_style() : plain;
}

const ui_file_style &highlight_style() {
  static const ui_file_style plain;
  return support_upcall_hooks().highlight_style ? support_upcall_hooks().highlight_style() : plain;
}
