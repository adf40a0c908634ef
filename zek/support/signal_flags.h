// What the debugger's own signal handlers leave for the code that acts on
// them: the user's quit request (Ctrl-C) with the serial event that wakes a
// waiting poll while a signal is pending, and the SIGSEGV hook of a thread.
#pragma once

struct serial;

// A quit request: the flag is set from signal context and consumed by
// whoever acts on it (the default interrupt action raises "Quit").
void set_quit_flag();
bool check_quit_flag();
// Lowers the flag and leaves the wake-up event as it is.
void clear_quit_flag();
void mark_async_signal_pending();
void clear_async_signal_pending();
// The event marked while a signal is pending, made by the top level when it
// installs its signal handlers; null before.
void set_interrupt_wakeup_event(serial *event);
serial *interrupt_wakeup_event();

// The SIGSEGV hook of the calling thread: set only while the demangler
// runs under its crash guard, so per thread and not session state.
// Without it a SIGSEGV aborts the process.
using segv_handler_fn = void (*)(int);
segv_handler_fn &thread_segv_handler();
// The process-wide SIGSEGV handler (on the alternate signal stack).
void install_segv_handler();
