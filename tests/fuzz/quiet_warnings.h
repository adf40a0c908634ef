// The debugger's warnings dropped, for the fuzzers whose inputs warn on
// most runs; internal problems still abort.
#pragma once

#include <cstdarg>

#include "zeksupport/errors.h"
#include "zeksupport/installed_interface.h"

inline void silence_zek_warnings() {
  static struct : zek_problem_handlers {
    void warning(const char *, va_list) override {}
  } quiet;
  install_hooks<zek_problem_handlers>(quiet);
}
