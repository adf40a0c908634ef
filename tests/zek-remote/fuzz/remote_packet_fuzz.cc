// Fuzz entry point for the remote client's receive path: the input is what
// a stub sends on the line (packets, notifications, acknowledgements, run
// lengths, escapes and garbage), read packet by packet until the line ends,
// and each packet's data is also unescaped as binary and decoded as hex.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "zek/remote/remote.h"
#include "zek/support/serial.h"
#include "zek/top/top.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static zek_fuzz_session session;
  session.out.clear();
  session.err.clear();
  // What one socket holds without a reader: the peer writes it all at once.
  if (size > 150000) return 0;
  int fds[2];
  if (open_socket_pipe(fds) != 0) return 0;
  size_t done = 0;
  while (done < size) {
    ssize_t n = write(fds[1], data + done, size - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  close(fds[1]);

  remote_target remote;
  remote.rs.remote_desc = allocate_serial_record(fds[0], find_serial_backend("pipe"));
  remote.rs.notifications = std::make_unique<remote_notif_state>();
  remote.rs.ack_disabled = size > 0 && (data[0] & 1);
  int saved_timeout = zek_session.remote_timeout;
  zek_session.remote_timeout = 0;
  try {
    for (;;) {
      int length = remote.receive_packet(false);
      if (length < 0) continue;
      std::vector<zek_byte> out(static_cast<size_t>(length) + 1);
      try {
        unescape_binary_data(reinterpret_cast<const zek_byte *>(remote.rs.buf.data()), length,
                             out.data(), static_cast<int>(out.size()));
      } catch (const zek_exception &) {
      }
      try {
        decode_hex_to_vector(remote.rs.buf.data());
      } catch (const zek_exception &) {
      }
      remote.rs.notifications->pending_event.reset();
    }
  } catch (const zek_exception &) {
  }
  zek_session.remote_timeout = saved_timeout;
  if (remote.rs.remote_desc != nullptr) {
    close_serial(remote.rs.remote_desc);
    remote.rs.remote_desc = nullptr;
  }
  return 0;
}
