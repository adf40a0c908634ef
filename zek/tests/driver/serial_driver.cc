// A test-only driver of the serial interface: opens one connection name the
// way the remote client does and reads, writes or sets the line as its
// options say, printing what it got.  Its cases are in serial_driver.cases.
//
//   serial_driver [options] NAME
//   --no-retry           tcp auto-retry off
//   --log FILE --base B  remotelogfile and remotelogbase
//   --write TEXT         write TEXT, then read back as many bytes
//   --read N             read N bytes (5 s time-out each)
//   --baud N             set the line speed (repeatable)
//   --show-log           after closing, print the log file
//   --pty                NAME is ignored: open the slave of a new pty pair
//   --refused            NAME is HOST: connect to HOST:PORT with a port that
//                        was free a moment ago, and say how fast it failed
//   --socket-length N    NAME is a folder: listen on a Unix socket whose path
//                        there is N bytes long and open that path
//   --interrupt-after MS a quit request from another thread after MS
//                        milliseconds; reads wait without a time-out
//   --brackets           NAME is written with < and > for [ and ] (CMake
//                        reads brackets in case tables as list brackets)
#include <fcntl.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "zek/support/exceptions.h"
#include "zek/support/serial.h"
#include "zek/support/warnings.h"
#include "zek/top/event_top.h"
#include "zek/support/ui.h"
#include "zeksupport/common_exceptions.h"

namespace {

int free_tcp_port() {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = {};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
  socklen_t length = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr *>(&a), &length);
  close(s);
  return ntohs(a.sin_port);
}

// The socket is bound from inside its folder, so that the whole path may
// be longer than a socket address holds.
std::string listen_unix(const std::string &dir, size_t length, int *listener) {
  std::string path = dir + "/";
  path += std::string(length > path.size() ? length - path.size() : 1, 's');
  std::string name = path.substr(dir.size() + 1);
  char cwd[4096];
  if (!getcwd(cwd, sizeof cwd) || chdir(dir.c_str()) != 0) return path;
  *listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a = {};
  a.sun_family = AF_UNIX;
  std::strncpy(a.sun_path, name.c_str(), sizeof a.sun_path - 1);
  if (name.size() < sizeof a.sun_path &&
      bind(*listener, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0)
    listen(*listener, 1);
  if (chdir(cwd) != 0) return path;
  return path;
}

void print_read(int c) {
  if (c >= 0)
    std::putchar(c);
  else
    std::printf("<%d>", c);
}

int run(int argc, char **argv) {
  bool show_log = false, use_pty = false, refused = false, brackets = false;
  const char *log = nullptr, *write_text = nullptr;
  int read_count = 0;
  int interrupt_ms = -1;
  size_t socket_length = 0;
  std::vector<int> bauds;
  int i = 1;
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
    std::string opt = argv[i];
    if (opt == "--no-retry") {
      set_tcp_auto_retry(false);
    } else if (opt == "--log") {
      log = argv[++i];
    } else if (opt == "--base") {
      set_serial_log_base(argv[++i]);
    } else if (opt == "--write") {
      write_text = argv[++i];
    } else if (opt == "--read") {
      read_count = std::atoi(argv[++i]);
    } else if (opt == "--baud") {
      bauds.push_back(std::atoi(argv[++i]));
    } else if (opt == "--show-log") {
      show_log = true;
    } else if (opt == "--pty") {
      use_pty = true;
    } else if (opt == "--interrupt-after") {
      interrupt_ms = std::atoi(argv[++i]);
    } else if (opt == "--brackets") {
      brackets = true;
    } else if (opt == "--refused") {
      refused = true;
    } else if (opt == "--socket-length") {
      socket_length = static_cast<size_t>(std::atoi(argv[++i]));
    }
  }
  if (i >= argc) return 2;
  std::string name = argv[i];
  if (brackets)
    for (char &c : name) c = c == '<' ? '[' : c == '>' ? ']' : c;
  int pty_master = -1, listener = -1;
  if (use_pty) {
    pty_master = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(pty_master);
    unlockpt(pty_master);
    name = ptsname(pty_master);
  }
  if (refused) name += ":" + std::to_string(free_tcp_port());
  if (socket_length) name = listen_unix(name, socket_length, &listener);
  if (log) set_serial_log_file(log);

  auto start = std::chrono::steady_clock::now();
  serial *record = open_serial(name.c_str());
  if (!record) {
    int err = errno;
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("open failed: %s%s\n", err == ECONNREFUSED ? "ECONNREFUSED " : "",
                std::strerror(err));
    if (refused) std::printf("%s\n", seconds < 1.0 ? "at once" : "after retrying");
    return 1;
  }
  std::printf("opened\n");
  for (int rate : bauds) std::printf("baud %d: %d\n", rate, serial_set_baud_rate(record, rate));
  if (write_text) {
    serial_write_bytes(record, write_text, std::strlen(write_text));
    for (size_t n = 0; n < std::strlen(write_text); ++n) print_read(serial_read_char(record, 5));
    std::printf("\n");
  }
  if (interrupt_ms >= 0) {
    // The request wakes the wait at once, not at its next one-second step.
    install_signal_handlers();
    std::thread([interrupt_ms] {
      std::this_thread::sleep_for(std::chrono::milliseconds(interrupt_ms));
      set_quit_flag();
    }).detach();
    auto asked = std::chrono::steady_clock::now();
    try {
      serial_read_char(record, -1);
    } catch (const zek_exception_quit &ex) {
      double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
      std::printf("%s %s\n", ex.what(), seconds < 0.5 ? "at once" : "late");
    }
  }
  for (int n = 0; n < read_count; ++n) print_read(serial_read_char(record, 5));
  if (read_count) std::printf("\n");
  std::fflush(stdout);
  close_serial(record);
  if (pty_master >= 0) close(pty_master);
  if (listener >= 0) close(listener);
  if (show_log && log) {
    if (FILE *f = std::fopen(log, "rb")) {
      int c;
      std::printf("log:[");
      while ((c = std::fgetc(f)) != EOF) std::putchar(c);
      std::printf("]\n");
      std::fclose(f);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  ui console(stdin, stdout, stderr);
  set_current_ui(&console);
  install_problem_handlers();
  _initialize_serial();
  try {
    return run(argc, argv);
  } catch (const zek_exception &ex) {
    report_exception(zek_stderr, ex);
    return 1;
  }
}
