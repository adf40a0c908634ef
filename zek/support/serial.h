// Serial connections: one record for every byte stream the remote client
// talks over (terminal line, TCP or UDP socket, piped command, local
// socket), bound to a back end's table of operations; the session log and
// the serial settings.  The back ends themselves are in ser_*.cc.
#pragma once

#include <cstdarg>
#include <string>

#include "zeksupport/attributes.h"

class ui_file;
struct serial;

constexpr int SERIAL_RESULT_ERROR = -1;
constexpr int SERIAL_RESULT_TIMEOUT = -2;
constexpr int SERIAL_RESULT_EOF = -3;
constexpr int SERIAL_LOG_BREAK = 1235;

constexpr int SERIAL_WATCHING_FD = -1;
constexpr int SERIAL_IDLE = -2;

constexpr int SERIAL_BUFFER_SIZE = 8192;

using serial_tty_state = void;
using serial_async_handler = void (*)(serial *record, void *context);

struct serial_backend_ops {
  const char *name;
  int (*open_device)(serial *, const char *name);
  void (*close_device)(serial *);
  int (*adopt_fd)(serial *, int fd);
  int (*read_char)(serial *, int timeout);
  int (*write_bytes)(serial *, const void *bytes, size_t count);
  int (*discard_output)(serial *);
  int (*discard_input)(serial *);
  int (*send_break_signal)(serial *);
  void (*enter_raw_mode)(serial *);
  serial_tty_state *(*get_tty_state)(serial *);
  serial_tty_state *(*duplicate_tty_state)(serial *, serial_tty_state *);
  int (*set_tty_state)(serial *, serial_tty_state *);
  void (*describe_tty_state)(serial *, serial_tty_state *, ui_file *);
  int (*set_baud_rate)(serial *, int rate);
  int (*set_stop_bits)(serial *, int code);
  int (*set_parity)(serial *, int parity);
  int (*wait_output_drained)(serial *);
  void (*set_async)(serial *, int on);
  int (*read_raw)(serial *, size_t count);
  int (*write_raw)(serial *, const void *bytes, size_t count);
  int (*bytes_available)(serial *, int fd);
};

struct serial {
  int refcnt;
  int fd;
  int error_fd;
  const serial_backend_ops *ops;
  void *state;
  int bufcnt;
  unsigned char *bufp;
  unsigned char buf[SERIAL_BUFFER_SIZE];
  serial *next;
  int debug_p;
  int async_state;
  void *async_context;
  serial_async_handler async_handler;
};

// Opening and closing.
serial *open_serial(const char *name);
serial *open_serial_with_backend(const serial_backend_ops *ops);
serial *open_serial_on_descriptor(int fd);
serial *allocate_serial_record(int fd, const serial_backend_ops *ops);
void close_serial(serial *record);
void detach_serial(serial *record);
int open_serial_pipe_pair(serial *records[2]);
serial *find_serial_by_descriptor(int fd);
bool serial_is_open(serial *record);
void serial_add_ref(serial *record);
void serial_release_ref(serial *record);

void register_serial_backend(const serial_backend_ops *ops);
const serial_backend_ops *find_serial_backend(const char *name);

// Front ends.
int serial_read_char(serial *record, int timeout);
int serial_write_bytes(serial *record, const void *bytes, size_t count);
// The bytes read from the line that no read has taken, without waiting
// (0 when there are none, or when each byte must pass serial_read_char for
// the log or the debug trace); serial_take_buffered_input takes COUNT of them.
size_t serial_buffered_input(serial *record, const unsigned char **bytes);
void serial_take_buffered_input(serial *record, size_t count);
// Gives back the byte the last read returned, for the next read to return
// again; false when the back end cannot.
bool serial_unread_char(serial *record);

int serial_write_formatted(serial *record, const char *fmt, ...) ZEK_PRINTF(2, 3);
int serial_discard_output(serial *record);
int serial_discard_input(serial *record);
int serial_send_break_signal(serial *record);
void serial_enter_raw_mode(serial *record);
serial_tty_state *serial_get_tty_state(serial *record);
serial_tty_state *serial_duplicate_tty_state(serial *record, serial_tty_state *state);
int serial_set_tty_state(serial *record, serial_tty_state *state);
void serial_describe_tty_state(serial *record, serial_tty_state *state, ui_file *stream);
int serial_set_baud_rate(serial *record, int rate);
int serial_set_stop_bits(serial *record, int code);
int serial_set_parity(serial *record, int parity);
int serial_wait_output_drained(serial *record);
bool serial_can_async(serial *record);
bool serial_is_async(serial *record);
void serial_set_async_handler(serial *record, serial_async_handler handler, void *context);
void serial_set_debug(serial *record, int flag);
bool serial_debug_enabled(serial *record);
void log_serial_command(const char *command);

// Settings: "remotelogfile" (null when unset), "remotelogbase" ("hex",
// "octal" or "ascii"), "serial baud" (-1 = keep the line's speed), "serial
// parity" ("none", "odd", "even") and "debug serial".
const char *serial_log_file_setting();
void set_serial_log_file(const char *path);
const char *serial_log_base_setting();
// Refuses (returns false) anything but the three bases.
bool set_serial_log_base(const char *base);
int serial_baud_rate_setting();
void set_serial_baud_rate_setting(int rate);
const char *serial_parity_setting_text();
bool set_serial_parity_setting(const char *text);
int serial_parity_value();
unsigned serial_debug_level_setting();
void set_serial_debug_level(unsigned level);
// Keeps the parity number equal to the setting's text.
void update_serial_parity();

// Start-up: the four back ends in their fixed order (terminal, pipe, tcp,
// local), once.  The command module registers "set serial", "set
// remotelogfile", "set remotelogbase", "set debug serial", "set remoteflow"
// and "set tcp" over the accessors here when it builds its tables.
void _initialize_serial();
// Closes every open record and the session log and empties the registry
// (tests).
void reset_serial_state();

// Generic descriptor operations shared by the back ends.
int ser_base_read_char(serial *record, int timeout);
int ser_base_write_bytes(serial *record, const void *bytes, size_t count);
int ser_base_discard_input(serial *record);
int ser_base_discard_output(serial *record);
int ser_base_send_break_signal(serial *record);
int ser_base_wait_output_drained(serial *record);
int ser_base_set_tty_state(serial *record, serial_tty_state *state);
int ser_base_set_baud_rate(serial *record, int rate);
int ser_base_set_stop_bits(serial *record, int code);
int ser_base_set_parity(serial *record, int parity);
void ser_base_enter_raw_mode(serial *record);
void ser_base_describe_tty_state(serial *record, serial_tty_state *state, ui_file *stream);
serial_tty_state *ser_base_get_tty_state(serial *record);
serial_tty_state *ser_base_duplicate_tty_state(serial *record, serial_tty_state *state);
void ser_base_set_async(serial *record, int on);
void ser_base_read_error_fd(serial *record, int close_on_eof);
int ser_base_wait_input(serial *record, int seconds);
void reschedule_serial(serial *record);

// The terminal back end and its "remoteflow" setting.
int hardwire_read_raw(serial *record, size_t count);
int hardwire_write_raw(serial *record, const void *bytes, size_t count);
bool serial_hardware_flow_setting();
void set_serial_hardware_flow(bool on);
void init_hardwire_backend();

// Network names, the tcp back end and its settings.
struct connection_spec {
  std::string host;
  std::string port;
};
struct addrinfo;
connection_spec split_connection_spec(const char *name, struct addrinfo *hints);
connection_spec split_host_and_port(const char *text, struct addrinfo *hints);
bool tcp_auto_retry_setting();
void set_tcp_auto_retry(bool on);
// 0 means "unlimited".
unsigned tcp_connect_timeout_setting();
void set_tcp_connect_timeout(unsigned seconds);
int open_socket_pipe(int fds[2]);
void init_tcp_backend();
void init_pipe_backend();
void init_local_backend();

// Wake-up events: a self-pipe in a serial record.
serial *new_serial_event();
int serial_event_descriptor(serial *event);
void set_serial_event(serial *event);
void clear_serial_event(serial *event);
const serial_backend_ops *event_backend_ops();

// The user interface's "stop now" hook, asked during long waits.
extern int (*deprecated_ui_loop_hook)(int);
