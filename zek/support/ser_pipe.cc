// The "pipe" back end: a command run through the shell, talked to over a
// socket pair on its standard input and output, its standard error copied
// to the debugger's; and the "event" back end, a self-pipe that wakes the
// event loop from signal handlers and other threads.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "zek/support/serial.h"
#include "zek/support/utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

namespace {

constexpr char zek_source_file[] = "zek/ser-event";

struct pipe_state {
  pid_t pid;
};

struct event_state {
  int write_fd;
};

void set_nonblocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Everything the child needs is prepared here: between fork and exec the
// child only calls sigaction, sigprocmask, setsid, signal, close, dup2,
// execv and _exit.
int pipe_open_device(serial *record, const char *command) {
  int data[2], err[2];
  if (socketpair_close_on_exec(AF_UNIX, SOCK_STREAM, 0, data) < 0) return -1;
  if (socketpair_close_on_exec(AF_UNIX, SOCK_STREAM, 0, err) < 0) {
    close(data[0]);
    close(data[1]);
    return -1;
  }
  std::vector<int> to_close = collect_descriptors_to_close();
  std::erase_if(to_close, [&](int fd) { return fd <= 2 || fd == data[1] || fd == err[1]; });
  const char *argv[] = {"sh", "-c", command, nullptr};

  pid_t pid = fork();
  if (pid < 0) {
    int saved = errno;
    close(data[0]);
    close(data[1]);
    close(err[0]);
    close(err[1]);
    errno = saved;
    return -1;
  }
  if (pid == 0) {
    restore_initial_signal_state_in_child();
    if (setsid() < 0) signal(SIGINT, SIG_IGN);
    close(data[0]);
    close(err[0]);
    // dup2 clears close-on-exec on the copies.
    if (data[1] != 1) dup2(data[1], 1);
    dup2(1, 0);
    if (err[1] != 2) dup2(err[1], 2);
    close_most_descriptors(to_close);
    execv("/bin/sh", const_cast<char *const *>(argv));
    _exit(127);
  }

  close(data[1]);
  close(err[1]);
  int error_fd = err[0];
  if (fcntl(error_fd, F_SETFL, fcntl(error_fd, F_GETFL) | O_NONBLOCK) < 0) {
    close(error_fd);
    error_fd = -1;
  }
  auto *state = static_cast<pipe_state *>(malloc(sizeof(pipe_state)));
  state->pid = pid;
  record->state = state;
  record->fd = data[0];
  record->error_fd = error_fd;
  signal(SIGPIPE, SIG_IGN);
  return 0;
}

void pipe_close_device(serial *record) {
  close(record->fd);
  record->fd = -1;
  if (auto *state = static_cast<pipe_state *>(record->state)) {
    int status;
    if (wait_to_die_with_timeout(state->pid, &status, 5) == -1) {
      kill(state->pid, SIGTERM);
      wait_to_die_with_timeout(state->pid, &status, INT_MAX);
    }
    free(state);
    record->state = nullptr;
  }
  if (record->error_fd != -1) {
    close(record->error_fd);
    record->error_fd = -1;
  }
}

constexpr serial_backend_ops pipe_ops = {
    "pipe",
    pipe_open_device,
    pipe_close_device,
    nullptr,
    ser_base_read_char,
    ser_base_write_bytes,
    ser_base_discard_output,
    ser_base_discard_input,
    ser_base_send_break_signal,
    ser_base_enter_raw_mode,
    ser_base_get_tty_state,
    ser_base_duplicate_tty_state,
    ser_base_set_tty_state,
    ser_base_describe_tty_state,
    ser_base_set_baud_rate,
    ser_base_set_stop_bits,
    ser_base_set_parity,
    ser_base_wait_output_drained,
    ser_base_set_async,
    hardwire_read_raw,
    hardwire_write_raw,
    nullptr,
};

int event_open_device(serial *record, const char *) {
  auto *state = static_cast<event_state *>(malloc(sizeof(event_state)));
  int fds[2];
  if (pipe_close_on_exec(fds) < 0) {
    free(state);
    raise_internal_error(zek_source_file, __LINE__, "creating serial event pipe failed.");
  }
  set_nonblocking(fds[0]);
  set_nonblocking(fds[1]);
  record->fd = fds[0];
  state->write_fd = fds[1];
  record->state = state;
  return 0;
}

void event_close_device(serial *record) {
  auto *state = static_cast<event_state *>(record->state);
  close(record->fd);
  close(state->write_fd);
  record->fd = -1;
  free(state);
  record->state = nullptr;
}

constexpr serial_backend_ops event_ops = {
    "event", event_open_device, event_close_device,
    nullptr, nullptr,           nullptr,
    nullptr, nullptr,           nullptr,
    nullptr, nullptr,           nullptr,
    nullptr, nullptr,           nullptr,
    nullptr, nullptr,           nullptr,
    nullptr, nullptr,           nullptr,
    nullptr,
};

}  // namespace

void init_pipe_backend() { register_serial_backend(&pipe_ops); }

const serial_backend_ops *event_backend_ops() { return &event_ops; }

serial *new_serial_event() { return open_serial_with_backend(&event_ops); }

int serial_event_descriptor(serial *event) { return event->fd; }

void set_serial_event(serial *event) {
  auto *state = static_cast<event_state *>(event->state);
  static constexpr char plus = '+';
  while (write(state->write_fd, &plus, 1) < 0 && errno == EINTR) {
  }
}

void clear_serial_event(serial *event) {
  char c;
  for (;;) {
    ssize_t n = read(event->fd, &c, 1);
    if (n == 0 || (n < 0 && errno != EINTR)) break;
  }
}
