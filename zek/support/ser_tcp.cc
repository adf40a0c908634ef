// The socket back ends: "tcp" (TCP or UDP, with non-blocking connects,
// retry of refused connections and a time-out) with the parsing of
// network connection names, and "local" (a Unix-domain socket).
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#include "zek/support/pager.h"
#include "zek/support/serial.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"
#include "zeksupport/print_utils.h"

namespace {

struct tcp_settings {
  bool tcp_auto_retry = true;
  unsigned tcp_connect_timeout = 15;
};

tcp_settings &tcp_state() {
  static tcp_settings settings;
  return settings;
}

struct connection_prefix {
  const char *prefix;
  int family;
  int socktype;
};

constexpr connection_prefix connection_prefixes[] = {
    {"udp:", AF_UNSPEC, SOCK_DGRAM}, {"tcp:", AF_UNSPEC, SOCK_STREAM},
    {"udp4:", AF_INET, SOCK_DGRAM},  {"tcp4:", AF_INET, SOCK_STREAM},
    {"udp6:", AF_INET6, SOCK_DGRAM}, {"tcp6:", AF_INET6, SOCK_STREAM},
};

struct address_list_releaser {
  void operator()(addrinfo *list) const { freeaddrinfo(list); }
};
using address_list_up = std::unique_ptr<addrinfo, address_list_releaser>;

// Sleeps 0.2 s for the first second, then 1 s per wait, and enforces the
// time-out.  poll, not select: the socket may be past FD_SETSIZE.
int tcp_wait_connect(int sock, unsigned *counter) {
  if (deprecated_ui_loop_hook && deprecated_ui_loop_hook(0)) {
    errno = EINTR;
    return -1;
  }
  unsigned timeout = tcp_state().tcp_connect_timeout;
  if (timeout != 0 && *counter > 5 * timeout) {
    errno = ETIMEDOUT;
    return -1;
  }
  int wait_ms = *counter < 5 ? 200 : 1000;
  int n;
  if (sock >= 0) {
    pollfd p = {sock, POLLIN | POLLOUT | POLLPRI, 0};
    n = poll(&p, 1, wait_ms);
  } else {
    n = poll(nullptr, 0, wait_ms);
  }
  if (n > 0 || *counter < 5)
    *counter += 1;
  else
    *counter += 5;
  return n;
}

int tcp_try_address(const addrinfo *address, unsigned *counter) {
  int sock = socket_close_on_exec(address->ai_family, address->ai_socktype, address->ai_protocol);
  if (sock < 0) return -1;
  fcntl(sock, F_SETFL, fcntl(sock, F_GETFL) | O_NONBLOCK);
  if (connect(sock, address->ai_addr, address->ai_addrlen) != 0) {
    int err = errno;
    if (err != EINPROGRESS) {
      close(sock);
      errno = err;
      return -1;
    }
    int n;
    while ((n = tcp_wait_connect(sock, counter)) == 0) {
    }
    if (n < 0) {
      err = errno;
      close(sock);
      errno = err;
      return -1;
    }
  }
  int pending = 0;
  socklen_t length = sizeof pending;
  if (getsockopt(sock, SOL_SOCKET, SO_ERROR, &pending, &length) != 0 || pending != 0) {
    int err = pending ? pending : errno;
    close(sock);
    errno = err;
    return -1;
  }
  return sock;
}

void tcp_close_device(serial *record) {
  if (record->fd == -1) return;
  close(record->fd);
  record->fd = -1;
}

int tcp_open_device(serial *record, const char *name) {
  addrinfo hints = {};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  connection_spec spec = split_connection_spec(name, &hints);
  if (spec.port.empty()) raise_error("Missing port on hostname '%s'", name);

  addrinfo *resolved = nullptr;
  int r = getaddrinfo(spec.host.c_str(), spec.port.c_str(), &hints, &resolved);
  if (r != 0) {
    printf_unpaged(zek_stderr, "%s: cannot resolve name: %s\n", name, gai_strerror(r));
    errno = ENOENT;
    return -1;
  }
  address_list_up list(resolved);
  record->fd = -1;
  unsigned counter = 0;
  const addrinfo *connected = nullptr;
  int last_error = 0;
  bool ever_refused = false;
  for (;;) {
    bool refused = false;
    for (const addrinfo *a = list.get(); a; a = a->ai_next) {
      int sock = tcp_try_address(a, &counter);
      if (sock >= 0) {
        record->fd = sock;
        connected = a;
        break;
      }
      last_error = errno;
      if (last_error == ECONNREFUSED) refused = true;
    }
    if (connected || !tcp_state().tcp_auto_retry || !refused) break;
    if (tcp_wait_connect(-1, &counter) < 0) {
      last_error = errno;
      break;
    }
    ever_refused = true;
  }
  // Out of time after refusals: the refusal is what to report, not the
  // time-out.
  if (!connected && ever_refused && last_error == ETIMEDOUT) last_error = ECONNREFUSED;
  if (!connected) {
    tcp_close_device(record);
    errno = last_error;
    return -1;
  }
  fcntl(record->fd, F_SETFL, fcntl(record->fd, F_GETFL) & ~O_NONBLOCK);
  if (connected->ai_protocol == IPPROTO_TCP) {
    int on = 1;
    setsockopt(record->fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  signal(SIGPIPE, SIG_IGN);
  return 0;
}

int tcp_read_raw(serial *record, size_t count) {
  return static_cast<int>(recv(record->fd, record->buf, count, 0));
}

int tcp_write_raw(serial *record, const void *bytes, size_t count) {
  return static_cast<int>(send(record->fd, bytes, count, 0));
}

int tcp_send_break_signal(serial *record) {
  static constexpr unsigned char telnet_break[2] = {0xff, 0xf3};
  return serial_write_bytes(record, telnet_break, 2);
}

constexpr size_t max_socket_path = sizeof(sockaddr_un{}.sun_path) - 1;

int local_open_device(serial *record, const char *path) {
  if (std::strlen(path) > max_socket_path) {
    report_warning("The socket name is too long.  It may be no longer than %s bytes.",
                   unsigned_decimal_string(max_socket_path));
    // The caller reports the failure from errno: never "Success".
    errno = ENAMETOOLONG;
    return -1;
  }
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path, max_socket_path);
  int sock = socket_close_on_exec(AF_UNIX, SOCK_STREAM, 0);
  if (sock < 0) return -1;
  if (connect(sock, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
    int err = errno;
    close(sock);
    record->fd = -1;
    errno = err;
    return -1;
  }
  record->fd = sock;
  return 0;
}

int local_read_raw(serial *record, size_t count) {
  return static_cast<int>(recv(record->fd, record->buf, count, 0));
}

int local_write_raw(serial *record, const void *bytes, size_t count) {
  return static_cast<int>(send(record->fd, bytes, count, 0));
}

#define SER_BASE_MIDDLE \
  nullptr, ser_base_read_char, ser_base_write_bytes, ser_base_discard_output, ser_base_discard_input

#define SER_BASE_TTY                                                               \
  ser_base_enter_raw_mode, ser_base_get_tty_state, ser_base_duplicate_tty_state,   \
      ser_base_set_tty_state, ser_base_describe_tty_state, ser_base_set_baud_rate, \
      ser_base_set_stop_bits, ser_base_set_parity, ser_base_wait_output_drained,   \
      ser_base_set_async

constexpr serial_backend_ops tcp_ops = {
    "tcp",        tcp_open_device, tcp_close_device, SER_BASE_MIDDLE, tcp_send_break_signal,
    SER_BASE_TTY, tcp_read_raw,    tcp_write_raw,    nullptr,
};

constexpr serial_backend_ops local_ops = {
    "local",      local_open_device, tcp_close_device, SER_BASE_MIDDLE, ser_base_send_break_signal,
    SER_BASE_TTY, local_read_raw,    local_write_raw,  nullptr,
};

}  // namespace

connection_spec split_host_and_port(const char *text, addrinfo *hints) {
  std::string spec = text;
  bool ipv6 =
      hints->ai_family == AF_INET6 ||
      (hints->ai_family != AF_INET && (spec.starts_with('[') || spec.find(':') != spec.rfind(':')));
  bool no_port = false;
  if (ipv6) {
    if (spec.starts_with('[')) {
      size_t close = spec.find(']');
      if (close == std::string::npos) raise_error("Missing close bracket in hostname '%s'", text);
      hints->ai_family = AF_INET6;
      if (close + 1 < spec.size() && spec[close + 1] != ':')
        raise_error("Invalid cruft after close bracket in '%s'", text);
      no_port = close + 1 == spec.size();
      spec.erase(close, 1);
      spec.erase(0, 1);
    } else if (spec.find(']') != std::string::npos) {
      raise_error("Missing open bracket in hostname '%s'", text);
    }
  }
  connection_spec result;
  size_t colon = no_port ? std::string::npos : spec.rfind(':');
  if (colon == std::string::npos) {
    result.host = spec;
  } else {
    result.host = spec.substr(0, colon);
    result.port = spec.substr(colon + 1);
  }
  if (result.host.empty()) result.host = "localhost";
  return result;
}

connection_spec split_connection_spec(const char *name, addrinfo *hints) {
  for (const connection_prefix &p : connection_prefixes) {
    size_t length = std::strlen(p.prefix);
    if (std::strncmp(name, p.prefix, length) == 0) {
      name += length;
      hints->ai_family = p.family;
      hints->ai_socktype = p.socktype;
      hints->ai_protocol = p.socktype == SOCK_DGRAM ? IPPROTO_UDP : IPPROTO_TCP;
      break;
    }
  }
  return split_host_and_port(name, hints);
}

bool tcp_auto_retry_setting() { return tcp_state().tcp_auto_retry; }
void set_tcp_auto_retry(bool on) { tcp_state().tcp_auto_retry = on; }
unsigned tcp_connect_timeout_setting() { return tcp_state().tcp_connect_timeout; }
void set_tcp_connect_timeout(unsigned seconds) { tcp_state().tcp_connect_timeout = seconds; }

int open_socket_pipe(int fds[2]) {
  if (socketpair_close_on_exec(AF_UNIX, SOCK_STREAM, 0, fds) < 0) return -1;
  signal(SIGPIPE, SIG_IGN);
  return 0;
}

void init_tcp_backend() { register_serial_backend(&tcp_ops); }
void init_local_backend() { register_serial_backend(&local_ops); }
