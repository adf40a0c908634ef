// Internal problems as catchable quits for the support library's tests: the
// quit's message is the problem's reason.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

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

class ProblemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    warnings_seen().clear();
    old_ = set_zek_problem_handlers({throwing_internal_error, nullptr, recording_warning});
  }
  void TearDown() override { set_zek_problem_handlers(old_); }

 private:
  zek_problem_handlers old_{};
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
