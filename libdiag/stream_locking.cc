// Caller-managed locking of stdio streams (see stream_locking.h).
#include "libdiag/stream_locking.h"

#include <stdio_ext.h>

// Switches stdio streams, the three standard ones or one just opened, to caller-managed locking,
// so threads sharing one must call flockfile themselves; a failed open is passed on as null.
void unlock_standard_streams() {
  __fsetlocking(stdin, FSETLOCKING_BYCALLER);
  __fsetlocking(stdout, FSETLOCKING_BYCALLER);
  __fsetlocking(stderr, FSETLOCKING_BYCALLER);
}

FILE *fdopen_nolock(int fd, const char *mode) {
  FILE *f = fdopen(fd, mode);
  if (f != nullptr) __fsetlocking(f, FSETLOCKING_BYCALLER);
  return f;
}

FILE *fopen_nolock(const char *path, const char *mode) {
  FILE *f = std::fopen(path, mode);
  if (f != nullptr) __fsetlocking(f, FSETLOCKING_BYCALLER);
  return f;
}
