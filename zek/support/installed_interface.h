// The installed interfaces of the debugger (zeksupport/installed_interface.h)
// and the refusal their defaults give where this build lacks an answer.
#pragma once

#include "zeksupport/errors.h"
#include "zeksupport/installed_interface.h"

// The default of an ask that nothing installed answers.
[[noreturn]] inline void raise_not_supported(const char *what) {
  raise_error("%s is not supported by this build.", what);
}
