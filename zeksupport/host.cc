// Host services.  Close-on-exec is asked of the open call and, until that
// is known to work, set again on the descriptor.
#include "zeksupport/host.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

namespace {

constexpr char zek_source_file[] = "zeksupport/filestuff";

// 0 unknown, 1 the open flag works, -1 it does not.
int trust_close_on_exec = 0;
// Set once fopen has rejected the "e" mode letter.
bool fopen_rejects_e = false;

void maybe_mark(int fd) {
  if (fd >= 0 && trust_close_on_exec != 1) mark_close_on_exec(fd);
}

}  // namespace

void mark_close_on_exec(int fd) {
  int flags = fcntl(fd, F_GETFD, 0);
  if (flags < 0) return;
  if (trust_close_on_exec == 0) trust_close_on_exec = (flags & FD_CLOEXEC) ? 1 : -1;
  fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
}

int open_close_on_exec(const char *path, int flags, mode_t mode) {
  int fd = open(path, flags | O_CLOEXEC, mode);
  maybe_mark(fd);
  return fd;
}

FILE *fopen_close_on_exec(const char *path, const char *mode) {
  FILE *f = nullptr;
  if (!fopen_rejects_e) {
    std::string with_e = std::string(mode) + "e";
    f = std::fopen(path, with_e.c_str());
    if (!f && errno == EINVAL) {
      f = std::fopen(path, mode);
      if (f) fopen_rejects_e = true;
    }
  } else {
    f = std::fopen(path, mode);
  }
  if (f) maybe_mark(fileno(f));
  return f;
}

int socket_close_on_exec(int family, int type, int protocol) {
  int fd = socket(family, type | SOCK_CLOEXEC, protocol);
  maybe_mark(fd);
  return fd;
}

int socketpair_close_on_exec(int family, int type, int protocol, int fds[2]) {
  int result = socketpair(family, type | SOCK_CLOEXEC, protocol, fds);
  if (result == 0) {
    maybe_mark(fds[0]);
    maybe_mark(fds[1]);
  }
  return result;
}

int pipe_close_on_exec(int fds[2]) {
  int result = pipe2(fds, O_CLOEXEC);
  if (result == 0) {
    maybe_mark(fds[0]);
    maybe_mark(fds[1]);
  }
  return result;
}

const char *safe_errno_text(int errnum) {
  thread_local char buffer[1024];
  // The GNU strerror_r returns its text, which may or may not be in buffer.
  char *text = strerror_r(errnum, buffer, sizeof buffer);
  if (!text || std::strncmp(text, "Unknown error", 13) == 0) {
    std::snprintf(buffer, sizeof buffer, "(undocumented errno %d)", errnum);
    return buffer;
  }
  return text;
}
