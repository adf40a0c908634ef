// What every descriptor-based back end shares: read-ahead into the record's
// buffer with a timeout waited out in one-second steps, the side error
// descriptor copied to the error stream, complete writes, and the
// asynchronous mode driven by the event loop.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "zek/support/event_loop.h"
#include "zek/support/pager.h"
#include "zek/support/serial.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/support/support_hooks.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

constexpr char zek_source_file[] = "zek/ser-base";
constexpr int ZEK_MI_MSG_WIDTH = 80;

void debug_state(serial *record, const char *fmt) {
  if (serial_debug_enabled(record) && current_ui) printf_unpaged(zek_stdlog, fmt, record->fd);
}

void run_serial_async_handler(serial *record) {
  serial_add_ref(record);
  record->async_handler(record, record->async_context);
  bool open = serial_is_open(record);
  serial_release_ref(record);
  if (open) reschedule_serial(record);
}

void on_serial_timer(void *context) {
  auto *record = static_cast<serial *>(context);
  record->async_state = SERIAL_IDLE;
  run_serial_async_handler(record);
}

int read_raw_retrying(serial *record) {
  int n;
  do {
    n = record->ops->read_raw(record, SERIAL_BUFFER_SIZE);
  } while (n < 0 && errno == EINTR);
  return n;
}

void on_serial_input_ready(int error, void *context) {
  auto *record = static_cast<serial *>(context);
  if (error) {
    record->bufcnt = SERIAL_RESULT_ERROR;
  } else if (record->bufcnt == 0) {
    int n = read_raw_retrying(record);
    if (n == 0) {
      record->bufcnt = SERIAL_RESULT_EOF;
    } else if (n < 0) {
      record->bufcnt = SERIAL_RESULT_ERROR;
    } else {
      record->bufcnt = n;
      record->bufp = record->buf;
    }
  }
  run_serial_async_handler(record);
}

void handle_error_descriptor(int, void *context) {
  ser_base_read_error_fd(static_cast<serial *>(context), 0);
}

int ser_base_fill_and_read(serial *record, int timeout) {
  int step = timeout == 0 ? 0 : 1;
  int status;
  for (;;) {
    if (deprecated_ui_loop_hook && deprecated_ui_loop_hook(0)) return SERIAL_RESULT_TIMEOUT;
    status = ser_base_wait_input(record, step);
    if (timeout > 0) timeout -= step;
    if (status != SERIAL_RESULT_TIMEOUT) break;
    if (timeout == 0) return SERIAL_RESULT_TIMEOUT;
    if (record->error_fd != -1) ser_base_read_error_fd(record, 0);
  }
  if (status < 0) return SERIAL_RESULT_ERROR;
  int n = read_raw_retrying(record);
  if (n == 0) return SERIAL_RESULT_EOF;
  if (n < 0) return SERIAL_RESULT_ERROR;
  record->bufcnt = n - 1;
  record->bufp = record->buf + 1;
  return record->buf[0];
}

serial_tty_state *new_dummy_state() { return calloc(1, 4); }

}  // namespace

int ser_base_wait_input(serial *record, int seconds) {
  for (;;) {
    pollfd p = {record->fd, POLLIN | POLLPRI, 0};
    check_quit();
    int n = select_interruptible(&p, 1, seconds * 1000);
    if (n > 0) return 0;
    if (n == 0) return SERIAL_RESULT_TIMEOUT;
    if (errno != EINTR) return SERIAL_RESULT_ERROR;
  }
}

int ser_base_read_char(serial *record, int timeout) {
  int result;
  if (record->bufcnt > 0) {
    --record->bufcnt;
    result = *record->bufp++;
  } else if (record->bufcnt < 0) {
    result = record->bufcnt;
  } else {
    result = ser_base_fill_and_read(record, timeout);
    if (result == SERIAL_RESULT_EOF || result == SERIAL_RESULT_ERROR) record->bufcnt = result;
    // The side descriptor is read once per refill, not once per byte: a
    // system call per byte would cut a piped connection's speed a
    // thousandfold, and the wait above serves it at least once a second.
    if (record->error_fd != -1) ser_base_read_error_fd(record, 1);
  }
  reschedule_serial(record);
  return result;
}

int ser_base_write_bytes(serial *record, const void *bytes, size_t count) {
  const auto *p = static_cast<const char *>(bytes);
  while (count > 0) {
    check_quit();
    int n = record->ops->write_raw(record, p, count);
    if (n < 0) {
      if (errno == EINTR) continue;
      return 1;
    }
    p += n;
    count -= static_cast<size_t>(n);
  }
  return 0;
}

int ser_base_discard_input(serial *record) {
  if (record->bufcnt < 0) return SERIAL_RESULT_ERROR;
  record->bufcnt = 0;
  record->bufp = record->buf;
  return 0;
}

int ser_base_discard_output(serial *) { return 0; }
int ser_base_send_break_signal(serial *) { return 0; }
int ser_base_wait_output_drained(serial *) { return 0; }
int ser_base_set_tty_state(serial *, serial_tty_state *) { return 0; }
int ser_base_set_baud_rate(serial *, int) { return 0; }
int ser_base_set_stop_bits(serial *, int) { return 0; }
int ser_base_set_parity(serial *, int) { return 0; }
void ser_base_enter_raw_mode(serial *) {}
void ser_base_describe_tty_state(serial *, serial_tty_state *, ui_file *) {}
serial_tty_state *ser_base_get_tty_state(serial *) { return new_dummy_state(); }
serial_tty_state *ser_base_duplicate_tty_state(serial *, serial_tty_state *) {
  return new_dummy_state();
}

void ser_base_read_error_fd(serial *record, int close_on_eof) {
  while (record->error_fd != -1) {
    int to_read = ZEK_MI_MSG_WIDTH;
    if (record->ops->bytes_available) {
      int available = record->ops->bytes_available(record, record->error_fd);
      if (available != -1) {
        if (available == 0) break;
        if (available < to_read) to_read = available;
      }
    }
    char buf[ZEK_MI_MSG_WIDTH + 1];
    ssize_t s = read(record->error_fd, buf, static_cast<size_t>(to_read));
    if (s < 0) break;
    if (s == 0) {
      if (close_on_eof) {
        if (serial_is_async(record)) unregister_file_handler(record->error_fd);
        close(record->error_fd);
        record->error_fd = -1;
      }
      break;
    }
    zek_assert_as(s > 0 && s <= ZEK_MI_MSG_WIDTH, "s > 0 && s <= ZEK_MI_MSG_WIDTH");
    buf[s] = '\0';
    // One newline per output line, for the machine interface.
    char *current = buf;
    char *newline;
    while ((newline = std::strchr(current, '\n')) != nullptr) {
      *newline = '\0';
      puts_unpaged(current, zek_stderr);
      puts_unpaged("\n", zek_stderr);
      current = newline + 1;
    }
    puts_unpaged(current, zek_stderr);
  }
}

void reschedule_serial(serial *record) {
  if (!serial_is_async(record)) return;
  int state = record->async_state;
  bool pending = record->bufcnt != 0;
  if (state == SERIAL_WATCHING_FD) {
    if (pending) {
      unregister_file_handler(record->fd);
      record->async_state = add_timer(0, on_serial_timer, record);
      debug_state(record, "[fd%d->timer-scheduled]\n");
    }
  } else if (state == SERIAL_IDLE) {
    if (pending) {
      record->async_state = add_timer(0, on_serial_timer, record);
    } else {
      register_file_handler(record->fd, on_serial_input_ready, record);
      record->async_state = SERIAL_WATCHING_FD;
      debug_state(record, "[fd%d->fd-scheduled]\n");
    }
  } else if (!pending) {
    remove_timer(state);
    register_file_handler(record->fd, on_serial_input_ready, record);
    record->async_state = SERIAL_WATCHING_FD;
    debug_state(record, "[fd%d->fd-scheduled]\n");
  }
}

void ser_base_set_async(serial *record, int on) {
  if (on) {
    record->async_state = SERIAL_IDLE;
    debug_state(record, "[fd%d->asynchronous]\n");
    reschedule_serial(record);
    if (record->error_fd != -1)
      register_file_handler(record->error_fd, handle_error_descriptor, record);
  } else {
    debug_state(record, "[fd%d->synchronous]\n");
    if (record->async_state == SERIAL_WATCHING_FD)
      unregister_file_handler(record->fd);
    else if (record->async_state > 0)
      remove_timer(record->async_state);
    record->async_state = SERIAL_IDLE;
    if (record->error_fd != -1) unregister_file_handler(record->error_fd);
  }
}
