// The process-wide exit hook and the exit that runs it.
#include "libmoru/exit_cleanup.h"

#include <cstdlib>

extern "C" {
void (*_xexit_cleanup)(void) = nullptr;
}

void exit_with_cleanup(int status) {
  // Taken before running it, so a hook that itself ends up here (running out
  // of memory while cleaning up, say) exits instead of recursing forever.
  void (*cleanup)(void) = _xexit_cleanup;
  _xexit_cleanup = nullptr;
  if (cleanup != nullptr) cleanup();
  std::exit(status);
}
