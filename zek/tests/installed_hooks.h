// A test's own answers to an installed interface, put in for the test's
// scope (zeksupport/scoped_hooks.h), and the tests' problem handlers.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

#include "zek/support/installed_interface.h"
#include "zeksupport/errors.h"
#include "zeksupport/scoped_hooks.h"

namespace zektest {

// The program's own scoped answers (zeksupport/scoped_hooks.h).
using ::kept_hooks;
using ::scoped_hooks;

// Whether a floor installed answers of its own over the defaults.
template <typename Interface>
bool hooks_installed() {
  return installed_interface<Interface>() != &interface_defaults<Interface>();
}

// Internal errors thrown as their text (a std::string), for a test that
// catches one raised beneath it.
class throwing_problem_handlers final : public zek_problem_handlers {
 public:
  void internal_error(const char *, int, const char *fmt, va_list args) override {
    char text[256];
    std::vsnprintf(text, sizeof text, fmt, args);
    throw std::string(text);
  }
};

}  // namespace zektest
