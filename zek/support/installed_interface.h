// An interface a higher floor installs once at load, and the lower floors
// ask.  Until it is installed the interface's own defaults answer, each
// saying what this build lacks.  Installed at load, before any command
// runs: not session state.
#pragma once

#include "zeksupport/errors.h"

// The slot of INTERFACE's installed answers (its defaults until then).
template <typename Interface>
Interface *&installed_interface() {
  static Interface defaults;
  static Interface *answers = &defaults;
  return answers;
}

// The default of an ask that nothing installed answers.
[[noreturn]] inline void raise_not_supported(const char *what) {
  raise_error("%s is not supported by this build.", what);
}
