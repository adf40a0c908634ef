// The serial interface: choosing a back end, network names, buffered reads
// with time-outs and sticky results, the session log, asynchronous mode,
// serial events, terminal settings and the main-thread queue.
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "tests/support/param_name.h"
#include "tests/support/scratch_dir.h"
#include "zek/support/event_loop.h"
#include "zek/support/run_on_main_thread.h"
#include "zek/support/serial.h"
#include "zek/tests/zek_test_env.h"

namespace {

class SerialTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    reset_event_loop_state();
    reset_serial_state();
    _initialize_serial();
  }
  void TearDown() override {
    reset_main_thread_queue();
    reset_serial_state();
    reset_event_loop_state();
    if (peer_ >= 0) close(peer_);
    UiTest::TearDown();
  }
  // A record of the pipe back end over one end of a socket pair; the other
  // end is peer_.
  serial *socket_record() {
    int fds[2];
    EXPECT_EQ(open_socket_pipe(fds), 0);
    peer_ = fds[1];
    return allocate_serial_record(fds[0], find_serial_backend("pipe"));
  }
  std::string log_text() { return testsupport::scratch_dir::read_path(log_path_); }

  testsupport::scratch_dir dir_{"serial"};
  std::string log_path_ = dir_.file("remote.log");
  int peer_ = -1;
};

struct HostPortCase {
  const char *name;
  int family;
  const char *host;
  const char *port;
  int result_family;
  int socktype;
};

const HostPortCase host_port_cases[] = {
    {"tcp:host:1234", AF_UNSPEC, "host", "1234", AF_UNSPEC, SOCK_STREAM},
    {"host:1234", AF_UNSPEC, "host", "1234", AF_UNSPEC, SOCK_STREAM},
    {"tcp4:host:1234", AF_UNSPEC, "host", "1234", AF_INET, SOCK_STREAM},
    {"udp:host:1234", AF_UNSPEC, "host", "1234", AF_UNSPEC, SOCK_DGRAM},
    {"udp6:host:9", AF_UNSPEC, "host", "9", AF_INET6, SOCK_DGRAM},
    {"[::1]:1234", AF_UNSPEC, "::1", "1234", AF_INET6, SOCK_STREAM},
    {"[::1]", AF_UNSPEC, "::1", "", AF_INET6, SOCK_STREAM},
    {":1234", AF_UNSPEC, "localhost", "1234", AF_UNSPEC, SOCK_STREAM},
    {"fe80::1:99", AF_UNSPEC, "fe80::1", "99", AF_UNSPEC, SOCK_STREAM},
    {"/dev/ttyS0:", AF_UNSPEC, "/dev/ttyS0", "", AF_UNSPEC, SOCK_STREAM},
};

class HostPortTest : public SerialTest, public ::testing::WithParamInterface<HostPortCase> {};

TEST_P(HostPortTest, Splits) {
  const HostPortCase &c = GetParam();
  addrinfo hints = {};
  hints.ai_family = c.family;
  hints.ai_socktype = SOCK_STREAM;
  connection_spec spec = split_connection_spec(c.name, &hints);
  EXPECT_EQ(spec.host, c.host);
  EXPECT_EQ(spec.port, c.port);
  EXPECT_EQ(hints.ai_family, c.result_family);
  EXPECT_EQ(hints.ai_socktype, c.socktype);
  if (c.socktype == SOCK_DGRAM) {
    EXPECT_EQ(hints.ai_protocol, IPPROTO_UDP);
  }
}

INSTANTIATE_TEST_SUITE_P(Names, HostPortTest, ::testing::ValuesIn(host_port_cases),
                         [](const auto &p) { return testsupport::param_name(p.param.name); });

TEST_F(SerialTest, BackEndsRegisterInOrderOnce) {
  _initialize_serial();
  EXPECT_STREQ(find_serial_backend("hardwire")->name, "hardwire");
  EXPECT_STREQ(find_serial_backend("local")->name, "local");
  EXPECT_EQ(find_serial_backend("event"), nullptr);
  EXPECT_EQ(find_serial_backend("terminal"), nullptr);
}

TEST_F(SerialTest, NamesChooseTheirBackEnds) {
  serial *pipe = open_serial("|  cat");
  ASSERT_NE(pipe, nullptr);
  EXPECT_STREQ(pipe->ops->name, "pipe");
  close_serial(pipe);

  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  grantpt(master);
  unlockpt(master);
  serial *tty = open_serial(ptsname(master));
  ASSERT_NE(tty, nullptr);
  EXPECT_STREQ(tty->ops->name, "hardwire");
  close_serial(tty);
  close(master);

  std::string path = dir_.file("sock");
  int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a = {};
  a.sun_family = AF_UNIX;
  std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
  listen(listener, 1);
  serial *local = open_serial(path.c_str());
  ASSERT_NE(local, nullptr);
  EXPECT_STREQ(local->ops->name, "local");
  close_serial(local);
  close(listener);
}

TEST_F(SerialTest, ReadsTimeOutAndEndOfFileSticks) {
  serial *r = socket_record();
  EXPECT_EQ(serial_read_char(r, 0), SERIAL_RESULT_TIMEOUT);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(serial_read_char(r, 1), SERIAL_RESULT_TIMEOUT);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
  ASSERT_EQ(write(peer_, "ab", 2), 2);
  EXPECT_EQ(serial_read_char(r, -1), 'a');
  EXPECT_EQ(r->bufcnt, 1);
  EXPECT_EQ(serial_read_char(r, 0), 'b');
  close(peer_);
  peer_ = -1;
  EXPECT_EQ(serial_read_char(r, 0), SERIAL_RESULT_EOF);
  // Sticky: the descriptor is not read again.
  int fd = r->fd;
  r->fd = -1;
  EXPECT_EQ(serial_read_char(r, 0), SERIAL_RESULT_EOF);
  EXPECT_EQ(serial_discard_input(r), -1);
  r->fd = fd;
  close_serial(r);
}

TEST_F(SerialTest, SessionLogInHexAndAscii) {
  set_serial_log_file(log_path_.c_str());
  ASSERT_TRUE(set_serial_log_base("hex"));
  EXPECT_FALSE(set_serial_log_base("binary"));
  serial *r = open_serial("|cat");
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(serial_write_bytes(r, "ab", 2), 0);
  EXPECT_EQ(serial_read_char(r, 5), 'a');
  EXPECT_EQ(serial_read_char(r, 5), 'b');
  EXPECT_EQ(serial_read_char(r, 0), SERIAL_RESULT_TIMEOUT);
  serial_send_break_signal(r);
  log_serial_command("qSupported");
  close_serial(r);
  EXPECT_EQ(log_text(),
            "\nw  61 62\nr  61 62 <Timeout: 0 seconds>\nw  <Break>\nc qSupported\nEnd of log\n");

  // A later open starts a new log over the old one.
  ASSERT_TRUE(set_serial_log_base("ascii"));
  r = open_serial("|printf 'A\\n\\001'");
  ASSERT_NE(r, nullptr);
  for (int i = 0; i < 4; ++i) serial_read_char(r, 5);
  close_serial(r);
  EXPECT_EQ(log_text(), "\nr A\\n\\x01<Eof>\nEnd of log\n");
}

TEST_F(SerialTest, OctalLog) {
  set_serial_log_file(log_path_.c_str());
  ASSERT_TRUE(set_serial_log_base("octal"));
  serial *r = open_serial("|printf A");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(serial_read_char(r, 5), 'A');
  close_serial(r);
  EXPECT_EQ(log_text(), "\nr  101\nEnd of log\n");
}

TEST_F(SerialTest, UnwritableLogFileFailsTheOpen) {
  set_serial_log_file(dir_.file("no/such/dir/log").c_str());
  try {
    open_serial("|cat");
    FAIL();
  } catch (const zek_exception &ex) {
    EXPECT_NE(std::string(ex.what()).find("No such file or directory"), std::string::npos);
  }
  EXPECT_EQ(find_serial_by_descriptor(-1), nullptr);
}

TEST_F(SerialTest, PipeCommandErrorOutputReachesTheErrorStream) {
  serial *r = open_serial("|echo one >&2; echo two >&2; sleep 1; printf x");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(serial_read_char(r, 5), 'x');
  EXPECT_EQ(err_.string(), "one\ntwo\n");
  EXPECT_EQ(serial_read_char(r, 5), SERIAL_RESULT_EOF);
  EXPECT_EQ(r->error_fd, -1);
  close_serial(r);
}

TEST_F(SerialTest, PipeChildKeepsOnlyItsStandardDescriptors) {
  // The child's shell lists its descriptors: 0, 1 and 2, and the one ls
  // itself opens to read the folder.
  int extra = open("/dev/null", O_RDONLY);
  serial *r = open_serial("|ls /proc/self/fd | tr '\\n' ' '");
  ASSERT_NE(r, nullptr);
  std::string text;
  for (int c; (c = serial_read_char(r, 5)) >= 0;) text += static_cast<char>(c);
  close_serial(r);
  close(extra);
  EXPECT_EQ(text, "0 1 2 3 ");
}

int refused_port() {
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

// With auto-retry on, a refused port is tried again until the time-out,
// and then reported refused.
// Every wait of the open counts, the connect's own included: on loopback
// the refusal is seen at once, so with a 1 s time-out the open spends two
// sleeps of 0.2 s and one of 1 s.
TEST_F(SerialTest, RefusedConnectionRetriesUntilTheTimeOut) {
  set_tcp_auto_retry(true);
  set_tcp_connect_timeout(1);
  std::string name = "127.0.0.1:" + std::to_string(refused_port());
  auto start = std::chrono::steady_clock::now();
  errno = 0;
  EXPECT_EQ(open_serial(name.c_str()), nullptr);
  EXPECT_EQ(errno, ECONNREFUSED);
  auto spent = std::chrono::steady_clock::now() - start;
  EXPECT_GE(spent, std::chrono::milliseconds(1300));
  EXPECT_LT(spent, std::chrono::seconds(60));  // a hang guard
}

TEST_F(SerialTest, UserInterfaceHookStopsTheRetries) {
  set_tcp_auto_retry(true);
  deprecated_ui_loop_hook = [](int) { return 1; };
  std::string name = "127.0.0.1:" + std::to_string(refused_port());
  errno = 0;
  EXPECT_EQ(open_serial(name.c_str()), nullptr);
  deprecated_ui_loop_hook = nullptr;
  EXPECT_EQ(errno, EINTR);
}

TEST_F(SerialTest, ConnectsOverTcpWithoutDelay) {
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = {};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
  socklen_t length = sizeof a;
  getsockname(listener, reinterpret_cast<sockaddr *>(&a), &length);
  listen(listener, 1);
  std::string name = "tcp4::" + std::to_string(ntohs(a.sin_port));
  serial *r = open_serial(name.c_str());
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->ops->name, "tcp");
  int peer = accept(listener, nullptr, nullptr);
  int nodelay = 0;
  socklen_t size = sizeof nodelay;
  getsockopt(r->fd, IPPROTO_TCP, TCP_NODELAY, &nodelay, &size);
  EXPECT_NE(nodelay, 0);
  EXPECT_EQ(serial_send_break_signal(r), 0);
  unsigned char got[2] = {};
  EXPECT_EQ(read(peer, got, 2), 2);
  EXPECT_EQ(got[0], 0xff);
  EXPECT_EQ(got[1], 0xf3);
  close(peer);
  EXPECT_EQ(serial_read_char(r, 5), SERIAL_RESULT_EOF);
  close_serial(r);
  close(listener);
}

TEST_F(SerialTest, SerialEventSetTwiceClearedOnce) {
  serial *event = new_serial_event();
  set_serial_event(event);
  set_serial_event(event);
  clear_serial_event(event);
  char c;
  EXPECT_EQ(read(serial_event_descriptor(event), &c, 1), -1);
  set_serial_event(event);
  EXPECT_EQ(read(serial_event_descriptor(event), &c, 1), 1);
  EXPECT_EQ(c, '+');
  close_serial(event);
}

int async_calls = 0;
std::string async_read;

void read_one(serial *record, void *) {
  ++async_calls;
  int c = serial_read_char(record, 0);
  if (c >= 0) async_read += static_cast<char>(c);
}

TEST_F(SerialTest, AsyncHandlerRunsUntilEverythingIsRead) {
  async_calls = 0;
  async_read.clear();
  serial *r = socket_record();
  ASSERT_TRUE(serial_can_async(r));
  serial_set_async_handler(r, read_one, nullptr);
  EXPECT_TRUE(serial_is_async(r));
  EXPECT_EQ(r->async_state, SERIAL_WATCHING_FD);
  ASSERT_EQ(write(peer_, "0123456789", 10), 10);
  while (async_read.size() < 10) ASSERT_EQ(run_one_event(), 1);
  EXPECT_EQ(async_read, "0123456789");
  EXPECT_EQ(async_calls, 10);
  EXPECT_EQ(r->async_state, SERIAL_WATCHING_FD);
  serial_set_async_handler(r, nullptr, nullptr);
  EXPECT_EQ(event_loop_num_fds(), 0);
  close_serial(r);
}

void close_self(serial *record, void *) {
  ++async_calls;
  close_serial(record);
}

TEST_F(SerialTest, AsyncHandlerThatClosesItsRecord) {
  async_calls = 0;
  serial *r = socket_record();
  serial_set_async_handler(r, close_self, nullptr);
  ASSERT_EQ(write(peer_, "z", 1), 1);
  ASSERT_EQ(run_one_event(), 1);
  EXPECT_EQ(async_calls, 1);
  EXPECT_EQ(event_loop_num_fds(), 0);
}

int set_async_calls = 0;
void count_set_async(serial *, int) { ++set_async_calls; }
void ignore_handler(serial *, void *) {}
void other_handler(serial *, void *) {}

TEST_F(SerialTest, ReplacingTheAsyncHandlerDoesNotSwitchAgain) {
  serial_backend_ops ops = *find_serial_backend("pipe");
  ops.name = "counting";
  ops.set_async = count_set_async;
  ops.close_device = [](serial *) {};
  set_async_calls = 0;
  serial *r = allocate_serial_record(-1, &ops);
  serial_set_async_handler(r, ignore_handler, nullptr);
  serial_set_async_handler(r, other_handler, nullptr);
  EXPECT_EQ(set_async_calls, 1);
  close_serial(r);
  EXPECT_EQ(set_async_calls, 2);
}

TEST_F(SerialTest, Settings) {
  EXPECT_EQ(serial_baud_rate_setting(), -1);
  EXPECT_TRUE(set_serial_parity_setting("odd"));
  EXPECT_EQ(serial_parity_value(), 1);
  EXPECT_TRUE(set_serial_parity_setting("even"));
  EXPECT_EQ(serial_parity_value(), 2);
  EXPECT_FALSE(set_serial_parity_setting("mark"));
  EXPECT_STREQ(serial_parity_setting_text(), "even");
  EXPECT_EQ(tcp_connect_timeout_setting(), 15u);
  EXPECT_TRUE(tcp_auto_retry_setting());
  EXPECT_STREQ(serial_log_base_setting(), "ascii");
  EXPECT_EQ(serial_log_file_setting(), nullptr);
}

TEST_F(SerialTest, TerminalStopBitsParityAndRawMode) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  grantpt(master);
  unlockpt(master);
  serial *tty = open_serial(ptsname(master));
  ASSERT_NE(tty, nullptr);
  EXPECT_EQ(serial_set_stop_bits(tty, 2), 0);
  EXPECT_EQ(serial_set_stop_bits(tty, 4), 1);
  EXPECT_EQ(serial_set_parity(tty, 1), 0);
  EXPECT_EQ(serial_set_parity(tty, 3), -1);
  EXPECT_NE(err_.string().find("Incorrect parity value: 3"), std::string::npos);
  serial_enter_raw_mode(tty);
  void *state = serial_get_tty_state(tty);
  ASSERT_NE(state, nullptr);
  string_file text;
  serial_describe_tty_state(tty, state, &text);
  EXPECT_EQ(text.string().rfind("c_iflag = 0x0, c_oflag = 0x0,\n", 0), 0u);
  EXPECT_EQ(serial_set_tty_state(tty, state), 0);
  free(state);
  close_serial(tty);
  close(master);
}

// Callbacks queued from another thread run on the loop's thread in order;
// one queued while they run waits for the next pass; one that throws does
// not stop the others.
TEST_F(SerialTest, MainThreadQueue) {
  init_main_thread_queue();
  std::string order;
  std::thread worker([&] {
    queue_on_main_thread([&] { order += "a"; });
    queue_on_main_thread([&] {
      order += "b";
      queue_on_main_thread([&] { order += "d"; });
      throw 1;
    });
    queue_on_main_thread([&] { order += "c"; });
  });
  worker.join();
  ASSERT_EQ(run_one_event(), 1);
  EXPECT_EQ(order, "abc");
  ASSERT_EQ(run_one_event(), 1);
  EXPECT_EQ(order, "abcd");
}

}  // namespace
