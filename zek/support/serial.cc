// Serial records, the back-end registry and the choice of back end from a
// connection name, the front-end operations, the session log and the
// serial settings.
#include "zek/support/serial.h"

#include <sys/socket.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/support/ui.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

namespace {

constexpr char zek_source_file[] = "zek/serial";

// The serial interface's process-wide records, reset together.
struct serial_record_state {
  // Searched from the front, so with two tables of the same name the one registered first wins.
  std::vector<const serial_backend_ops *> serial_backends;
  // Head of a singly linked list through serial::next, newest record first.
  serial *open_serials = nullptr;
  std::string serial_log_file;
  bool serial_log_file_set = false;
  // One log for all connections; a non-null stream is what the operations test to decide whether
  // to log.
  std::unique_ptr<stdio_file> serial_log_stream;
  // The direction mark last written: 'r', 'w' or 'c', or 0 when the next item must start a new
  // line.
  int serial_log_kind = 0;
  // Points at one of the literals in log_bases, so nothing has to be freed.
  const char *serial_log_base = "ascii";
  int baud_rate = -1;
  const char *serial_parity_setting = "none";
  // Derived from serial_parity_setting by update_serial_parity; change the two together.
  int serial_parity = 0;
  unsigned serial_debug_level = 0;
};

// The object is allocated once and never deleted, so it is still usable while other static objects
// are destroyed at exit. reset_serial_state rebuilds it at the same address.
serial_record_state &serial_state() {
  static serial_record_state *record = new serial_record_state;
  return *record;
}

constexpr const char *log_bases[] = {"hex", "octal", "ascii"};
constexpr const char *parities[] = {"none", "odd", "even"};

// The zeroed allocation leaves the buffer empty and the handler, context and debug flag clear. The
// single reference is the opener's, dropped when the record is closed. A non-null bufp also marks
// the record as open.
serial *new_record(const serial_backend_ops *ops) {
  auto *record = static_cast<serial *>(checked_calloc(1, sizeof(serial)));
  record->refcnt = 1;
  record->fd = -1;
  record->error_fd = -1;
  record->ops = ops;
  record->bufp = record->buf;
  record->async_state = SERIAL_IDLE;
  return record;
}

void link_record(serial *record) {
  record->next = serial_state().open_serials;
  serial_state().open_serials = record;
}

// Walks the links rather than the records, so the head needs no special case. A record that is not
// in the list changes nothing.
void unlink_record(serial *record) {
  for (serial **link = &serial_state().open_serials; *link; link = &(*link)->next)
    if (*link == record) {
      *link = record->next;
      return;
    }
}

// Writes one item, starting a line with the direction letter only when the direction changes.
// Sending the bytes of "$g" after a read gives a new line "w $g" in ascii, while hex puts a space
// before each byte, as in "w  24 67".
void log_serial_char(ui_file *stream, int kind, int value, int timeout) {
  serial_record_state &s = serial_state();
  std::string text;
  if (kind != s.serial_log_kind) {
    printf_append_to_string(text, "\n%c ", kind);
    s.serial_log_kind = kind;
  }
  bool ascii = std::strcmp(s.serial_log_base, "ascii") == 0;
  if (!ascii) text += ' ';
  // Results and the break mark are told apart by value alone. Bytes are 0 to 255, so they cannot
  // collide with -1 to -3 or with 1235.
  switch (value) {
    case SERIAL_RESULT_TIMEOUT:
      printf_append_to_string(text, "<Timeout: %d seconds>", timeout);
      break;
    case SERIAL_RESULT_ERROR:
      // Reads errno as the failed operation left it, so callers must log before doing anything
      // that could change it.
      printf_append_to_string(text, "<Error: %s>", safe_errno_text(errno));
      break;
    case SERIAL_RESULT_EOF:
      text += "<Eof>";
      break;
    case SERIAL_LOG_BREAK:
      text += "<Break>";
      break;
    default:
      if (std::strcmp(s.serial_log_base, "hex") == 0) {
        // The fixed width keeps bytes separable: 10 is 0a here and 012 in octal.
        printf_append_to_string(text, "%02x", value & 0xff);
      } else if (std::strcmp(s.serial_log_base, "octal") == 0) {
        printf_append_to_string(text, "%03o", value & 0xff);
      } else {
        switch (value) {
          case '\\':
            text += "\\\\";
            break;
          case '\b':
            text += "\\b";
            break;
          case '\f':
            text += "\\f";
            break;
          case '\n':
            text += "\\n";
            break;
          case '\r':
            text += "\\r";
            break;
          case '\t':
            text += "\\t";
            break;
          case '\v':
            text += "\\v";
            break;
          default:
            // An unprintable byte becomes a hex escape, for example 1 becomes \x01. The backslash
            // was doubled above, so a real one cannot be taken for an escape.
            if (std::isprint(value))
              text += static_cast<char>(value);
            else
              printf_append_to_string(text, "\\x%02x", value & 0xff);
        }
      }
  }
  stream->write_bytes(text.data(), static_cast<long>(text.size()));
}

struct record_freer {
  void operator()(serial *record) const { free(record); }
};

serial *open_serial_common(const serial_backend_ops *ops, const char *name) {
  // Owned here until linked: a back end may raise from its open.
  std::unique_ptr<serial, record_freer> owned(new_record(ops));
  if (ops->open_device(owned.get(), name) != 0) {
    // Freeing the record may change errno, which the caller needs to explain the failed open.
    int saved = errno;
    owned.reset();
    errno = saved;
    return nullptr;
  }
  serial *record = owned.release();
  link_record(record);
  serial_record_state &s = serial_state();
  // Mode "w" empties the file, so each connection opened this way starts the log afresh. Records
  // made by allocate_serial_record do not pass here and open no log.
  if (s.serial_log_file_set) {
    // A log already open is ended quietly and replaced.
    auto stream = std::make_unique<stdio_file>();
    if (!stream->open_path(s.serial_log_file.c_str(), "w")) {
      int saved = errno;
      // The record is linked and its device open by now, so it needs a full close before the error
      // is raised. That close may alter errno, hence the saved copy.
      close_serial(record);
      errno = saved;
      raise_errno_error(s.serial_log_file.c_str());
    }
    s.serial_log_stream = std::move(stream);
    s.serial_log_kind = 0;
  }
  return record;
}

// Common end of close_serial and detach_serial, which differ only in whether the device is closed.
// The log is shared, so closing whichever record comes first ends it.
void close_serial_record(serial *record, bool close_device) {
  serial_record_state &s = serial_state();
  if (s.serial_log_stream) {
    s.serial_log_stream->write_string("\nEnd of log\n");
    s.serial_log_kind = 0;
    s.serial_log_stream.reset();
  }
  // The handler is cleared before the back end is told, and this happens while the descriptor is
  // still open, so that event watching ends before the number can be reused.
  if (record->async_handler) {
    record->async_handler = nullptr;
    record->async_context = nullptr;
    if (record->ops->set_async) record->ops->set_async(record, 0);
  }
  if (close_device) record->ops->close_device(record);
  // Other holders of a reference may still look at the record; the null bufp lets serial_is_open
  // tell them it is closed.
  record->bufp = nullptr;
  unlink_record(record);
  // Must stay last, since it frees the record when no other reference remains.
  serial_release_ref(record);
}

void debug_trace_item(serial *record, int kind, int value, int timeout) {
  (void)record;
  // Without a current interface there is nowhere to send the trace, so the item is dropped.
  ui_file *log = current_ui ? zek_stdlog : nullptr;
  if (!log) return;
  log->write_string("[");
  log_serial_char(log, kind, value, timeout);
  log->write_string("]");
  log->flush_output();
}

}  // namespace

int (*deprecated_ui_loop_hook)(int) = nullptr;

// The order of the tests decides ambiguous names. "| cmd a:b" is a pipe although it contains a
// colon, and a path with a colon goes to tcp without being looked up. A name that does not exist
// falls through to hardwire, whose open then fails.
serial *open_serial(const char *name) {
  const char *backend = nullptr;
  const char *open_name = name;
  struct stat st;
  if (name[0] == '|') {
    backend = "pipe";
    open_name = skip_whitespace(name + 1);
  } else if (std::strchr(name, ':')) {
    backend = "tcp";
  } else if (stat(name, &st) == 0 && S_ISSOCK(st.st_mode)) {
    backend = "local";
  } else {
    backend = "hardwire";
  }
  const serial_backend_ops *ops = find_serial_backend(backend);
  if (!ops) return nullptr;
  return open_serial_common(ops, open_name);
}

// The back end's open receives a null name and must accept that.
serial *open_serial_with_backend(const serial_backend_ops *ops) {
  return open_serial_common(ops, nullptr);
}

serial *open_serial_on_descriptor(int fd) { return allocate_serial_record(fd, nullptr); }

// Wraps a descriptor that is already open. With no table given, a back end named "terminal" is
// preferred and "hardwire" is the fallback; null is returned only when neither is registered.
serial *allocate_serial_record(int fd, const serial_backend_ops *ops) {
  if (!ops) {
    ops = find_serial_backend("terminal");
    if (!ops) ops = find_serial_backend("hardwire");
    if (!ops) return nullptr;
  }
  serial *record = new_record(ops);
  link_record(record);
  // A back end with adopt_fd decides itself where the descriptor goes; otherwise it is simply
  // stored.
  if (ops->adopt_fd)
    ops->adopt_fd(record, fd);
  else
    record->fd = fd;
  return record;
}

void close_serial(serial *record) { close_serial_record(record, true); }
void detach_serial(serial *record) { close_serial_record(record, false); }

int open_serial_pipe_pair(serial *records[2]) {
  const serial_backend_ops *ops = find_serial_backend("pipe");
  if (!ops) {
    errno = ENOSYS;
    return -1;
  }
  int fds[2];
  if (open_socket_pipe(fds) < 0) return -1;
  // The table is known to be non-null, so neither call can take the null return of
  // allocate_serial_record.
  records[0] = allocate_serial_record(fds[0], ops);
  records[1] = allocate_serial_record(fds[1], ops);
  return 0;
}

// Closed and detached records are no longer in the list, so they are not found even if someone
// still holds them.
serial *find_serial_by_descriptor(int fd) {
  for (serial *r = serial_state().open_serials; r; r = r->next)
    if (r->fd == fd) return r;
  return nullptr;
}

bool serial_is_open(serial *record) { return record->bufp != nullptr; }
void serial_add_ref(serial *record) { ++record->refcnt; }
// The memory goes only with the last reference. Dropping one does not close the device, so the
// opener must use close_serial or detach_serial instead.
void serial_release_ref(serial *record) {
  zek_assert(record->refcnt > 0);
  if (--record->refcnt == 0) free(record);
}

// Only the pointer is kept, so the table must live as long as the registry.
void register_serial_backend(const serial_backend_ops *ops) {
  serial_state().serial_backends.push_back(ops);
}

const serial_backend_ops *find_serial_backend(const char *name) {
  for (const serial_backend_ops *ops : serial_state().serial_backends)
    if (std::strcmp(ops->name, name) == 0) return ops;
  return nullptr;
}

// Timeouts, errors and end of file are logged as well as bytes. Logging follows the read directly,
// so that an error's errno is still the right one.
int serial_read_char(serial *record, int timeout) {
  int value = record->ops->read_char(record, timeout);
  serial_record_state &s = serial_state();
  if (s.serial_log_stream) {
    log_serial_char(s.serial_log_stream.get(), 'r', value, timeout);
    s.serial_log_stream->flush_output();
  }
  if (serial_debug_enabled(record)) debug_trace_item(record, 'r', value, timeout);
  return value;
}

// The pointer leads into the record's own buffer and holds only until the next read refills it.
// When 0 is returned, *bytes is not set.
size_t serial_buffered_input(serial *record, const unsigned char **bytes) {
  // The log and the debug trace show each byte as it is taken: those take
  // the byte-at-a-time path.
  if (record->ops->read_char != ser_base_read_char || record->bufcnt <= 0 ||
      serial_state().serial_log_stream || serial_debug_enabled(record))
    return 0;
  *bytes = record->bufp;
  return static_cast<size_t>(record->bufcnt);
}

// The count must not exceed what serial_buffered_input returned, as it is not checked here.
// Rescheduling comes last because it depends on the updated buffer count.
void serial_take_buffered_input(serial *record, size_t count) {
  record->bufp += count;
  record->bufcnt -= static_cast<int>(count);
  reschedule_serial(record);
}

// The byte is still in the buffer, so stepping back is enough. After three bytes were read and all
// taken, bufp is buf + 3 and bufcnt 0; this makes them buf + 2 and 1. It refuses when nothing has
// been taken since the buffer's start or when bufcnt is negative.
bool serial_unread_char(serial *record) {
  if (record->ops->read_char != ser_base_read_char || record->bufcnt < 0 ||
      record->bufp == nullptr || record->bufp <= record->buf)
    return false;
  --record->bufp;
  ++record->bufcnt;
  reschedule_serial(record);
  return true;
}

// Logging comes before the write, so the log shows what was asked to be sent even if the write
// then fails.
int serial_write_bytes(serial *record, const void *bytes, size_t count) {
  serial_record_state &s = serial_state();
  const auto *p = static_cast<const unsigned char *>(bytes);
  if (s.serial_log_stream) {
    for (size_t i = 0; i < count; ++i) log_serial_char(s.serial_log_stream.get(), 'w', p[i], 0);
    s.serial_log_stream->flush_output();
  }
  if (serial_debug_enabled(record))
    for (size_t i = 0; i < count; ++i) debug_trace_item(record, 'w', p[i], 0);
  return record->ops->write_bytes(record, bytes, count);
}

// The text is formatted in full first, so it reaches the log and the back end as one write. The
// terminating null is not sent.
int serial_write_formatted(serial *record, const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = vprintf_to_string(fmt, args);
  va_end(args);
  return serial_write_bytes(record, text.data(), text.size());
}

int serial_discard_output(serial *record) { return record->ops->discard_output(record); }
int serial_discard_input(serial *record) { return record->ops->discard_input(record); }

// The break goes to the session log under a value no byte can have; the debug trace does not show
// it.
int serial_send_break_signal(serial *record) {
  serial_record_state &s = serial_state();
  if (s.serial_log_stream) {
    log_serial_char(s.serial_log_stream.get(), 'w', SERIAL_LOG_BREAK, 0);
    s.serial_log_stream->flush_output();
  }
  return record->ops->send_break_signal(record);
}

void serial_enter_raw_mode(serial *record) { record->ops->enter_raw_mode(record); }
serial_tty_state *serial_get_tty_state(serial *record) {
  return record->ops->get_tty_state(record);
}
serial_tty_state *serial_duplicate_tty_state(serial *record, serial_tty_state *state) {
  return record->ops->duplicate_tty_state(record, state);
}
int serial_set_tty_state(serial *record, serial_tty_state *state) {
  return record->ops->set_tty_state(record, state);
}
void serial_describe_tty_state(serial *record, serial_tty_state *state, ui_file *stream) {
  record->ops->describe_tty_state(record, state, stream);
}
int serial_set_baud_rate(serial *record, int rate) {
  return record->ops->set_baud_rate(record, rate);
}
int serial_set_stop_bits(serial *record, int code) {
  return record->ops->set_stop_bits(record, code);
}
int serial_set_parity(serial *record, int parity) {
  return record->ops->set_parity(record, parity);
}
int serial_wait_output_drained(serial *record) { return record->ops->wait_output_drained(record); }

// A null set_async is how a back end says it cannot deliver events.
bool serial_can_async(serial *record) { return record->ops->set_async != nullptr; }
bool serial_is_async(serial *record) {
  return record->ops->set_async != nullptr && record->async_handler != nullptr;
}

// The back end is told only when the handler goes from absent to present or back; replacing one
// handler with another just changes the fields. They are stored first, so set_async already finds
// the new handler in the record.
void serial_set_async_handler(serial *record, serial_async_handler handler, void *context) {
  bool was_on = record->async_handler != nullptr;
  record->async_handler = handler;
  record->async_context = context;
  bool now_on = handler != nullptr;
  if (was_on != now_on && record->ops->set_async) record->ops->set_async(record, now_on);
}

void serial_set_debug(serial *record, int flag) { record->debug_p = flag; }
// Either the record's own flag or the global level is enough to turn tracing on.
bool serial_debug_enabled(serial *record) {
  return record->debug_p || serial_state().serial_debug_level != 0;
}

// Writes its own mark and records 'c' as the last direction, so the next byte read or written
// begins a new line.
void log_serial_command(const char *command) {
  serial_record_state &s = serial_state();
  if (!s.serial_log_stream) return;
  s.serial_log_kind = 'c';
  s.serial_log_stream->write_string("\nc ");
  s.serial_log_stream->write_string(command);
  s.serial_log_stream->flush_output();
}

// The pointer belongs to the stored string and is invalid after the next set_serial_log_file.
const char *serial_log_file_setting() {
  serial_record_state &s = serial_state();
  return s.serial_log_file_set ? s.serial_log_file.c_str() : nullptr;
}

// Takes effect when a connection is next opened; a log already being written continues under its
// old name. Null unsets the file, which the separate flag keeps distinct from an empty path.
void set_serial_log_file(const char *path) {
  serial_record_state &s = serial_state();
  s.serial_log_file_set = path != nullptr;
  s.serial_log_file = path ? path : "";
}

const char *serial_log_base_setting() { return serial_state().serial_log_base; }

// Stores the table's literal rather than the argument, so the caller's text need not outlive the
// call. The match is exact, including case.
bool set_serial_log_base(const char *base) {
  for (const char *b : log_bases)
    if (std::strcmp(b, base) == 0) {
      serial_state().serial_log_base = b;
      return true;
    }
  return false;
}

int serial_baud_rate_setting() { return serial_state().baud_rate; }
void set_serial_baud_rate_setting(int rate) { serial_state().baud_rate = rate; }
const char *serial_parity_setting_text() { return serial_state().serial_parity_setting; }

// Unknown text leaves both the setting and its number unchanged.
bool set_serial_parity_setting(const char *text) {
  for (const char *p : parities)
    if (std::strcmp(p, text) == 0) {
      serial_state().serial_parity_setting = p;
      update_serial_parity();
      return true;
    }
  return false;
}

void update_serial_parity() {
  serial_record_state &s = serial_state();
  if (std::strcmp(s.serial_parity_setting, "odd") == 0)
    s.serial_parity = 1;
  else if (std::strcmp(s.serial_parity_setting, "even") == 0)
    s.serial_parity = 2;
  else
    s.serial_parity = 0;
}

int serial_parity_value() { return serial_state().serial_parity; }
unsigned serial_debug_level_setting() { return serial_state().serial_debug_level; }
void set_serial_debug_level(unsigned level) { serial_state().serial_debug_level = level; }

// A registry that is not empty counts as initialized, so a back end registered earlier would keep
// these four out.
void _initialize_serial() {
  if (!serial_state().serial_backends.empty()) return;
  init_hardwire_backend();
  init_pipe_backend();
  init_tcp_backend();
  init_local_backend();
}

// Each close_serial unlinks the head, so the loop ends even for records that others still
// reference; those are freed at their last release.
void reset_serial_state() {
  serial_record_state &s = serial_state();
  while (s.open_serials) close_serial(s.open_serials);
  // Rebuilding in place keeps the pointer inside serial_state valid. The registry is empty
  // afterwards, so _initialize_serial will register the back ends again.
  s.~serial_record_state();
  new (&s) serial_record_state;
  // These settings are kept outside the state object, so rebuilding it does not touch them and
  // they are set one by one.
  set_serial_hardware_flow(false);
  set_tcp_auto_retry(true);
  set_tcp_connect_timeout(15);
}

void _install_serial() {
  // A front end's, installed at start-up; a fresh session has it so.
  register_session_snapshot(deprecated_ui_loop_hook);
}
