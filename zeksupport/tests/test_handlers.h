// Internal problems as catchable quits for the support library's tests: the
// quit's message is the problem's reason.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/installed_interface.h"

namespace zekstest {

[[noreturn]] inline void throwing_internal_error(const char *, int, const char *fmt, va_list args) {
  std::string text = vprintf_to_string(fmt, args);
  throw zek_exception_quit(zek_exception(RETURN_QUIT, ERRCODE_NONE, "%s", text.c_str()));
}

inline void recording_warning(const char *fmt, va_list args);

// The warnings reported while a test runs.
inline std::string &warnings_seen() {
  static std::string seen;
  return seen;
}

inline void recording_warning(const char *fmt, va_list args) {
  warnings_seen() += vprintf_to_string(fmt, args) + "\n";
}

// Internal errors thrown, warnings recorded, internal warnings as the
// library reports them.
class test_problem_handlers final : public zek_problem_handlers {
 public:
  void internal_error(const char *file, int line, const char *fmt, va_list args) override {
    throwing_internal_error(file, line, fmt, args);
  }
  void warning(const char *fmt, va_list args) override { recording_warning(fmt, args); }
};

class ProblemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    warnings_seen().clear();
    old_ = installed_interface<zek_problem_handlers>();
    install_hooks<zek_problem_handlers>(handlers_);
  }
  void TearDown() override { installed_interface<zek_problem_handlers>() = old_; }

 private:
  test_problem_handlers handlers_;
  zek_problem_handlers *old_ = nullptr;
};

// The message of the internal problem or error the call raises, or "".
template <typename F>
std::string raised(F call) {
  try {
    call();
  } catch (const zek_exception &e) {
    return e.what();
  }
  return "";
}

}  // namespace zekstest
