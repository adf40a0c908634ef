// Registers the SPARC architecture family once per test program, whichever
// suite asks first: a second registration is an internal error.
#pragma once

#include <cstdlib>
#include <cstring>

#include "zek/arch/arch_utils.h"
#include "zek/arch/sparc_tdep.h"

namespace zektest {

inline void ensure_sparc_architecture() {
  static const bool registered = [] {
    const char **names = zekarch_architecture_names();
    bool sparc = false;
    for (const char **n = names; *n; ++n) sparc = sparc || std::strncmp(*n, "sparc", 5) == 0;
    std::free(names);
    if (!sparc) _initialize_sparc_tdep();
    return true;
  }();
  (void)registered;
}

}  // namespace zektest
