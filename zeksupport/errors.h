// Raising errors, warnings and internal problems from anywhere in the
// debugger.  The library only forwards: the debugger installs the handlers
// that print through its streams and ask the user (zek/support/warnings).
#pragma once

#include <cstdarg>

#include "zeksupport/attributes.h"
#include "zeksupport/common_exceptions.h"

[[noreturn]] void raise_error(const char *fmt, ...) ZEK_PRINTF(1, 2);
[[noreturn]] void raise_error_va(const char *fmt, va_list args) ZEK_PRINTF(1, 0);

// Reports an internal problem with its source (a path like "zek/utils")
// and, when the user goes on, throws the quit "Command aborted.".
[[noreturn]] void raise_internal_error(const char *file, int line, const char *fmt, ...)
    ZEK_PRINTF(3, 4);
[[noreturn]] void raise_internal_error_va(const char *file, int line, const char *fmt, va_list args)
    ZEK_PRINTF(3, 0);

void report_warning(const char *fmt, ...) ZEK_PRINTF(1, 2);
void report_warning_va(const char *fmt, va_list args) ZEK_PRINTF(1, 0);
void report_internal_warning(const char *file, int line, const char *fmt, ...) ZEK_PRINTF(3, 4);
void report_internal_warning_va(const char *file, int line, const char *fmt, va_list args)
    ZEK_PRINTF(3, 0);

// Where the calls above end: the debugger installs its own handlers
// (zeksupport/installed_interface.h).  Until it does, an internal
// problem prints to the C standard error and aborts (there is no user to
// ask yet) and a warning prints "warning: " and the text there.
class zek_problem_handlers {
 public:
  virtual ~zek_problem_handlers() = default;
  // Must not return: report, then throw the quit.
  virtual void internal_error(const char *file, int line, const char *fmt, va_list args);
  virtual void internal_warning(const char *file, int line, const char *fmt, va_list args);
  virtual void warning(const char *fmt, va_list args);
};

// The assertion format: function text and condition.
#define ZEK_ASSERTION_FORMAT "%s: Assertion `%s' failed."

// An assertion failure names its source as the debugger does (a path like
// "zek/ui-out"): each file using zek_assert defines zek_source_file.
#define zek_assert(expr)                                                          \
  ((expr) ? static_cast<void>(0)                                                  \
          : raise_internal_error(zek_source_file, __LINE__, ZEK_ASSERTION_FORMAT, \
                                 __PRETTY_FUNCTION__, #expr))

// The same, with the condition's text given where it is spelled apart
// from the code (spacing the message keeps).
#define zek_assert_as(expr, text)                                                 \
  ((expr) ? static_cast<void>(0)                                                  \
          : raise_internal_error(zek_source_file, __LINE__, ZEK_ASSERTION_FORMAT, \
                                 __PRETTY_FUNCTION__, text))

// An impossible state, reported as "failed internal consistency check".
#define zek_assert_not_reached(msg) \
  raise_internal_error(zek_source_file, __LINE__, "%s: %s", __PRETTY_FUNCTION__, msg)
