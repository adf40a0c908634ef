// The main thread's event loop: watched descriptors, async signal and event
// handlers and timers, served one event per iteration with a fair turn for
// each kind of source.  Blocks in poll (or select) when nothing is pending.
#pragma once

#include <sys/select.h>

class ui_file;

constexpr int FILE_READABLE = 2;
constexpr int FILE_WRITABLE = 4;
constexpr int FILE_EXCEPTION = 8;

using file_handler_func = void (*)(int error, void *client_data);
using async_handler_func = void (*)(void *client_data);
using timer_handler_func = void (*)(void *client_data);

struct async_signal_handler;
struct async_event_handler;

// Descriptors.  With select in use a descriptor past FD_SETSIZE cannot be
// watched: registering one raises "select: Invalid argument.".
void register_file_handler(int fd, file_handler_func callback, void *client_data);
void create_or_update_file_handler(int fd, int mask, file_handler_func callback, void *client_data);
void unregister_file_handler(int fd);

// Async signal handlers; set_async_signal_handler_ready is signal-safe.
async_signal_handler *new_async_signal_handler(async_handler_func callback, void *client_data);
void set_async_signal_handler_ready(async_signal_handler *handler);
void clear_async_signal_handler_ready(async_signal_handler *handler);
bool async_signal_handler_is_ready(async_signal_handler *handler);
void delete_async_signal_handler(async_signal_handler **handler);
// Creates the wake-up event and watches it; once, at start-up.
void init_async_signal_handlers();
int invoke_ready_async_signal_handlers();

// Async event handlers (main thread only).
async_event_handler *new_async_event_handler(async_handler_func callback, void *client_data);
void set_async_event_handler_ready(async_event_handler *handler);
void clear_async_event_handler_ready(async_event_handler *handler);
void delete_async_event_handler(async_event_handler **handler);

// Timers: ids count up from 1 and are never reused.
int add_timer(int milliseconds, timer_handler_func callback, void *client_data);
void remove_timer(int id);

// Waits up to TIMEOUT_MS for FD to become readable, waking early when one
// of the loop's own descriptors (the UIs' input) is ready or the user
// interrupts.  A wait outside the loop uses it so that the loop's input is
// served while it waits.
enum class descriptor_wake { ready, loop_input, interrupted, timed_out };
descriptor_wake wait_for_descriptor_or_loop_input(int fd, int timeout_ms);

int run_one_event();
void run_event_loop();
int zek_wait_for_event(int block);

int host_select(int count, fd_set *readfds, fd_set *writefds, fd_set *exceptfds,
                struct timeval *timeout);
int host_console_puts(const char *text, ui_file *file);

// What the command interpreter installs: run after an exception escaped a
// handler (re-enable console input, prompt needed), and the line editor's
// per-character hook left behind by that exception.
extern void (*event_loop_error_recovery)();
extern void (*after_char_processing_hook)();

// State seen by tests: whether poll is in use and what num_fds holds.
bool event_loop_uses_poll();
int event_loop_num_fds();
// Frees every handler and timer and puts the loop back to its start
// (tests); the wake-up event is closed too.
void reset_event_loop_state();
