// A test's own answers to an installed interface, put in for the test's
// scope; the answers it replaced come back at its end.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

#include "zek/support/installed_interface.h"
#include "zeksupport/errors.h"

namespace zektest {

// Puts back at its end the answers installed at its start.
template <typename Interface>
class kept_hooks {
 public:
  kept_hooks() : saved_(installed_interface<Interface>()) {}
  ~kept_hooks() { installed_interface<Interface>() = saved_; }
  kept_hooks(const kept_hooks &) = delete;
  kept_hooks &operator=(const kept_hooks &) = delete;

 private:
  Interface *saved_;
};

// ANSWERS installed for its scope.
template <typename Interface>
class scoped_hooks : kept_hooks<Interface> {
 public:
  explicit scoped_hooks(Interface &answers) { installed_interface<Interface>() = &answers; }
};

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
