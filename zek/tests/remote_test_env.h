// The remote client over one end of a socket pair, the test playing the
// stub on the other end: bytes written from a thread, what the client wrote
// read back.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "zek/remote/remote.h"
#include "zek/support/serial.h"
#include "zek/tests/zek_test_env.h"
#include "zek/top/top.h"

namespace zektest {

inline std::string framed(const std::string &data) {
  unsigned sum = 0;
  for (unsigned char c : data) sum += c;
  char tail[4];
  std::snprintf(tail, sizeof tail, "#%02x", sum & 0xff);
  return "$" + data + tail;
}

class RemotePacketTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    reset_serial_state();
    _initialize_serial();
    name_packet_table();
    int fds[2];
    ASSERT_EQ(open_socket_pipe(fds), 0);
    peer_ = fds[1];
    remote_.rs.remote_desc = allocate_serial_record(fds[0], find_serial_backend("pipe"));
    remote_.rs.notifications = std::make_unique<remote_notif_state>();
    saved_timeout_ = zek_session.remote_timeout;
    zek_session.remote_timeout = 1;
  }
  void TearDown() override {
    // A writer blocked on a client that stopped reading gets EPIPE and ends.
    if (peer_ >= 0) shutdown(peer_, SHUT_RDWR);
    join();
    zek_session.remote_timeout = saved_timeout_;
    zek_session.remote_debug = 0;
    remote_config.remote_packet_max_chars = 512;
    if (peer_ >= 0) close(peer_);
    reset_serial_state();
    remote_.rs.remote_desc = nullptr;
    UiTest::TearDown();
  }

  // What the stub sends, written from a thread so that large packets do not
  // fill the socket before the client reads.
  void stub_sends(const std::string &bytes) {
    writer_ = std::thread([this, bytes] {
      size_t done = 0;
      while (done < bytes.size()) {
        ssize_t n = send(peer_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
      }
    });
  }
  // BYTES once the client's first request has come: the client reads what
  // is on the line before it sends, and takes an answer there for one of an
  // earlier request.
  void stub_sends_after_request(const std::string &bytes) {
    join();
    writer_ = std::thread([this, bytes] {
      if (!wait_for_request(1)) return;
      size_t done = 0;
      while (done < bytes.size()) {
        ssize_t n = send(peer_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
      }
    });
  }
  // The stub acknowledges and answers the client's requests in turn with
  // REPLIES, each once its request has come: a stub that answered ahead
  // would leave input on the line, which the client takes for a line out
  // of step.  An answer after console output ("O" and hex digits) answers
  // the same request.
  void stub_answers_in_turn(std::vector<std::string> replies) {
    join();
    writer_ = std::thread([this, replies = std::move(replies)] {
      bool after_console = false;
      for (const std::string &r : replies) {
        if (!after_console && !wait_for_request(++answered_)) return;
        std::string bytes = "+" + framed(r);
        size_t done = 0;
        while (done < bytes.size()) {
          ssize_t n = send(peer_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
          if (n <= 0) return;
          done += static_cast<size_t>(n);
        }
        after_console = r.size() > 1 && r[0] == 'O' && r != "OK";
      }
    });
  }
  // A request whose first copy the stub leaves unacknowledged, so that
  // the client sends it again: FIRST once the second copy has come, and
  // NEXT once the request after it has.
  void answer_twice(const std::string &first, const std::string &next) {
    join();
    writer_ = std::thread([this, first, next] {
      for (auto [count, bytes] : {std::pair{2, first}, std::pair{3, next}}) {
        if (!wait_for_request(static_cast<size_t>(count))) return;
        if (send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL) <= 0) return;
      }
    });
  }
  void join() {
    if (writer_.joinable()) writer_.join();
  }
  // Everything the client has written so far.
  std::string client_wrote() {
    join();
    std::string out;
    out.swap(seen_);
    char buf[4096];
    for (;;) {
      ssize_t n = recv(peer_, buf, sizeof buf, MSG_DONTWAIT);
      if (n <= 0) break;
      out.append(buf, static_cast<size_t>(n));
    }
    return out;
  }

  // Reads what the client writes until it has sent COUNT requests in all;
  // false when the line closes, or nothing comes for far longer than any
  // case needs.
  bool wait_for_request(size_t count) {
    while (requests_seen_ < count) {
      pollfd p{peer_, POLLIN, 0};
      if (poll(&p, 1, 20000) <= 0) return false;
      char buf[4096];
      ssize_t n = recv(peer_, buf, sizeof buf, 0);
      if (n <= 0) return false;
      seen_.append(buf, static_cast<size_t>(n));
      requests_seen_ += static_cast<size_t>(std::count(buf, buf + n, '#'));
    }
    return true;
  }

  remote_target remote_;
  // What the answering stub read of the client's bytes, the requests
  // among them, and the requests it answered.
  std::string seen_;
  size_t requests_seen_ = 0;
  size_t answered_ = 0;
  int peer_ = -1;
  int saved_timeout_ = 2;
  std::thread writer_;
};

}  // namespace zektest
