// The one process start with its retries (pex_start.h).  Built position
// independent as well, for the plug-ins that start children.
#include "libmoru/pex_start.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

pid_t pex_starter::start(pex_child_fn child, void *data) {
  const pid_t pid = vfork();
  if (pid == 0) {
    child(data);
    _exit(127);  // a child function that came back
  }
  return pid;
}

void pex_starter::pause(unsigned seconds) { sleep(seconds); }

pex_starter &pex_system_starter() {
  static pex_starter system;
  return system;
}

pid_t pex_start_process(pex_child_fn child, void *data, pex_starter &starter) {
  unsigned pause = 1;
  for (int attempt = 0; attempt < 4; ++attempt) {
    const pid_t pid = starter.start(child, data);
    if (pid >= 0) return pid;
    const int error = errno;
    starter.pause(pause);
    pause *= 2;
    errno = error;
  }
  return -1;
}

std::string pex_start_failure(const char *program, int error) {
  return std::string("cannot start ") + program + ": " + std::strerror(error);
}
