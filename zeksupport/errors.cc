// Forwarding of errors, warnings and internal problems to the handlers the
// debugger installs, with defaults for use before (or without) it.
#include "zeksupport/errors.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "zeksupport/common_utils.h"
#include "zeksupport/installed_interface.h"

void zek_problem_handlers::internal_error(const char *file, int line, const char *fmt,
                                          va_list args) {
  std::string reason = vprintf_to_string(fmt, args);
  std::fprintf(stderr,
               "%s:%d: internal-error: %s\nA problem internal to ZEK has been detected,\n"
               "further debugging may prove unreliable.\n",
               file, line, reason.c_str());
  std::abort();
}

void zek_problem_handlers::internal_warning(const char *file, int line, const char *fmt,
                                            va_list args) {
  std::string reason = vprintf_to_string(fmt, args);
  std::fprintf(stderr, "%s:%d: internal-warning: %s\n", file, line, reason.c_str());
}

void zek_problem_handlers::warning(const char *fmt, va_list args) {
  std::string text = vprintf_to_string(fmt, args);
  std::fprintf(stderr, "warning: %s\n", text.c_str());
}

namespace {
zek_problem_handlers &problem_handler_hooks() {
  return *installed_interface<zek_problem_handlers>();
}
}  // namespace

void raise_error_va(const char *fmt, va_list args) {
  raise_error_with_code_va(ERRCODE_GENERIC, fmt, args);
}

void raise_error(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  raise_error_va(fmt, args);
}

void raise_internal_error_va(const char *file, int line, const char *fmt, va_list args) {
  problem_handler_hooks().internal_error(file, line, fmt, args);
  // A handler that returns breaks its contract; end the command anyway.
  raise_quit("Command aborted.");
}

void raise_internal_error(const char *file, int line, const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  raise_internal_error_va(file, line, fmt, args);
}

void report_warning_va(const char *fmt, va_list args) {
  problem_handler_hooks().warning(fmt, args);
}

void report_warning(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  report_warning_va(fmt, args);
  va_end(args);
}

void report_internal_warning_va(const char *file, int line, const char *fmt, va_list args) {
  problem_handler_hooks().internal_warning(file, line, fmt, args);
}

void report_internal_warning(const char *file, int line, const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  report_internal_warning_va(file, line, fmt, args);
  va_end(args);
}
