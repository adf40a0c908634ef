// The quit flag, the wake-up event and the SIGSEGV hook: see signal_flags.h.
#include "zek/support/signal_flags.h"

#include <csignal>
#include <cstdlib>

#include "zek/support/serial.h"

namespace {

// Written from signal context: a plain flag of the signal-safe type.
volatile sig_atomic_t &quit_flag() {
  static volatile sig_atomic_t flag = 0;
  return flag;
}

// Null until set_interrupt_wakeup_event() is called, and until then marking and clearing a pending
// signal do nothing.
serial *&wakeup_event() {
  static serial *event = nullptr;
  return event;
}

}  // namespace

void set_quit_flag() {
  // The flag goes up before the event is marked, so a poll that the event wakes already finds the
  // request when it calls check_quit_flag().
  quit_flag() = 1;
  mark_async_signal_pending();
}

bool check_quit_flag() {
  if (!quit_flag()) return false;
  quit_flag() = 0;
  clear_async_signal_pending();
  return true;
}

void clear_quit_flag() { quit_flag() = 0; }

void mark_async_signal_pending() {
  if (serial *event = wakeup_event()) set_serial_event(event);
}

void clear_async_signal_pending() {
  if (serial *event = wakeup_event()) clear_serial_event(event);
}

void set_interrupt_wakeup_event(serial *event) { wakeup_event() = event; }

serial *interrupt_wakeup_event() { return wakeup_event(); }

segv_handler_fn &thread_segv_handler() {
  thread_local segv_handler_fn handler = nullptr;
  return handler;
}

namespace {
void on_sigsegv(int sig) {
  install_segv_handler();
  if (thread_segv_handler() == nullptr) std::abort();
  thread_segv_handler()(sig);
}
}  // namespace

void install_segv_handler() {
  struct sigaction sa {};
  sa.sa_handler = on_sigsegv;
  sigemptyset(&sa.sa_mask);
  // Runs the handler on the thread's alternate stack, so it can still run when the fault is an
  // exhausted stack. A thread that has set none up with sigaltstack gets it on its ordinary stack.
  sa.sa_flags = SA_ONSTACK;
  sigaction(SIGSEGV, &sa, nullptr);
}
