// Fuzz entry point for the File-I/O requests a program on the stub sends:
// the input, up to its first NUL, is parsed as a request and, for the calls
// that touch no host file (console output, seeks, status, time, refused
// system calls), handled against a small program memory, the reply going
// to a socket that is drained each round.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "zek/remote/remote.h"
#include "zek/remote/remote_fileio.h"
#include "zek/support/serial.h"
#include "zek/tests/memory_fake.h"

namespace {

// Open, unlink, rename and read would act on the host's files or wait for
// console input: those are parsed only.
bool handled_safely(fileio_call_kind call) {
  switch (call) {
    case FILEIO_CALL_OPEN:
    case FILEIO_CALL_UNLINK:
    case FILEIO_CALL_RENAME:
    case FILEIO_CALL_READ:
      return false;
    default:
      return true;
  }
}

struct fileio_fuzz_world {
  zektest::memory_fake memory;
  remote_target remote;
  int peer = -1;

  fileio_fuzz_world() {
    memory.chunk = 4096;
    for (uint64_t a = 0x1000; a < 0x1100; ++a)
      memory.bytes[a] = static_cast<uint8_t>(a == 0x10ff ? 0 : 'a' + a % 26);
    int fds[2];
    if (open_socket_pipe(fds) != 0) return;
    peer = fds[1];
    remote.rs.remote_desc = allocate_serial_record(fds[0], find_serial_backend("pipe"));
    remote.rs.ack_disabled = true;
  }
  void drain() {
    char buf[4096];
    while (recv(peer, buf, sizeof buf, MSG_DONTWAIT) > 0) {
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static zek_fuzz_session session;
  static fileio_fuzz_world world;
  session.out.clear();
  session.err.clear();
  std::string text(reinterpret_cast<const char *>(data), size);
  text = text.c_str();

  fileio_request request;
  bool parsed = parse_fileio_request(text.c_str(), &request);
  if (world.peer < 0 || (parsed && !handled_safely(request.call))) return 0;
  scoped_top_target top(&world.memory);
  try {
    handle_fileio_request(&world.remote, ("F" + text).c_str(), size % 7 == 0);
  } catch (const zek_exception &) {
  }
  world.drain();
  reset_fileio_state();
  return 0;
}
