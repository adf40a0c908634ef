// Serial throughput: bytes read one at a time through serial_read_char (the
// remote client's path) and written in blocks through serial_write_bytes,
// over a piped command and over a TCP connection to a local peer.
//
//   serial_bench [MiB]     (default 64)
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "zek/support/serial.h"
#include "zek/support/warnings.h"
#include "zek/support/ui.h"

namespace {

using clock_type = std::chrono::steady_clock;

double mib_per_second(size_t bytes, clock_type::time_point start) {
  double seconds = std::chrono::duration<double>(clock_type::now() - start).count();
  return static_cast<double>(bytes) / (1024.0 * 1024.0) / seconds;
}

size_t read_all(serial *record) {
  size_t count = 0;
  while (serial_read_char(record, 10) >= 0) ++count;
  return count;
}

void write_blocks(serial *record, size_t bytes) {
  std::vector<char> block(65536, 'x');
  for (size_t done = 0; done < bytes; done += block.size())
    serial_write_bytes(record, block.data(), block.size());
}

// A loopback listener on a free port; the peer thread sends or drains.
int listen_loopback(int *port) {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = {};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
  socklen_t length = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr *>(&a), &length);
  listen(s, 1);
  *port = ntohs(a.sin_port);
  return s;
}

void tcp_case(size_t bytes, bool peer_sends) {
  int port;
  int listener = listen_loopback(&port);
  std::thread peer([&] {
    int c = accept(listener, nullptr, nullptr);
    std::vector<char> block(65536, 'y');
    if (peer_sends) {
      for (size_t done = 0; done < bytes;) {
        ssize_t n = write(c, block.data(), block.size());
        if (n <= 0) break;
        done += static_cast<size_t>(n);
      }
    } else {
      while (read(c, block.data(), block.size()) > 0) {
      }
    }
    close(c);
  });
  std::string name = "127.0.0.1:" + std::to_string(port);
  serial *record = open_serial(name.c_str());
  auto start = clock_type::now();
  if (peer_sends) {
    size_t got = read_all(record);
    std::printf("tcp read:   %8.1f MiB/s (%zu bytes)\n", mib_per_second(got, start), got);
    close_serial(record);
  } else {
    write_blocks(record, bytes);
    close_serial(record);
    std::printf("tcp write:  %8.1f MiB/s\n", mib_per_second(bytes, start));
  }
  peer.join();
  close(listener);
}

}  // namespace

int main(int argc, char **argv) {
  ui console(stdin, stdout, stderr);
  set_current_ui(&console);
  install_problem_handlers();
  _initialize_serial();
  size_t mib = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 64;
  size_t bytes = mib << 20;

  std::string command = "|head -c " + std::to_string(bytes) + " /dev/zero";
  serial *pipe = open_serial(command.c_str());
  auto start = clock_type::now();
  size_t got = read_all(pipe);
  std::printf("pipe read:  %8.1f MiB/s (%zu bytes)\n", mib_per_second(got, start), got);
  close_serial(pipe);

  pipe = open_serial("|cat > /dev/null");
  start = clock_type::now();
  write_blocks(pipe, bytes);
  close_serial(pipe);
  std::printf("pipe write: %8.1f MiB/s\n", mib_per_second(bytes, start));

  tcp_case(bytes, true);
  tcp_case(bytes, false);
  return 0;
}
