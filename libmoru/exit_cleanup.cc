// The process-wide exit hook and the exit that runs it.
#include "libmoru/exit_cleanup.h"

#include <cstdlib>

extern "C" {
void (*_xexit_cleanup)(void) = nullptr;
}

void exit_with_cleanup(int status)
{
  if (_xexit_cleanup != nullptr)
    _xexit_cleanup();
  std::exit(status);
}
