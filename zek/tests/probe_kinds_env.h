// Registers the static probe kinds and their commands once per test program,
// whichever suite asks first: location parsing needs the kinds' keywords.
#pragma once

#include "zek/breakpoint/dtrace_probe.h"
#include "zek/breakpoint/probe.h"
#include "zek/breakpoint/stap_probe.h"

namespace zektest {

inline void ensure_probe_kinds() {
  static const bool registered = [] {
    _initialize_stap_probe();
    _initialize_dtrace_probe();
    _initialize_probe();
    return true;
  }();
  (void)registered;
}

}  // namespace zektest
