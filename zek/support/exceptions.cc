// Printing of caught exceptions for the event loop, start-up and scripts.
#include "zek/support/exceptions.h"

#include <cstring>
#include <string>

#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

// Prints an exception in two steps: flush_before_error brings pending output out ahead of the
// message, then print_exception_text writes the text and the closing annotation. Both report
// functions print nothing unless the reason is negative and a message is present. Annotations
// appear only at levels above 1.
constexpr char zek_source_file[] = "zek/exceptions";

void flush_before_error() {
  if (deprecated_error_begin_hook) deprecated_error_begin_hook();
  // No target can hand the terminal back yet: nothing to save here.
  if (pager_is_ready()) mark_wrap_point("");
  flush_stream(zek_stdout);
  flush_stream(zek_stderr);
  annotation_error_begin();
}

void print_exception_text(ui_file *file, const zek_exception &ex) {
  const char *text = ex.what();
  // Each complete line is written directly and only the rest goes through the pager: "a\nb" writes
  // "a\n", then pages "b" and a newline. A reason other than quit or error raises an internal
  // error after the text is out.
  while (const char *nl = std::strchr(text, '\n')) {
    file->write_bytes(text, nl - text + 1);
    text = nl + 1;
  }
  puts_paged(text, file);
  printf_paged(file, "\n");
  if (ex.reason == RETURN_QUIT)
    annotation_quit();
  else if (ex.reason == RETURN_ERROR)
    annotation_error();
  else
    raise_internal_error(zek_source_file, __LINE__, "Bad switch.");
}

}  // namespace

void (*deprecated_error_begin_hook)() = nullptr;

void annotation_error_begin() {
  if (zek_session.annotation_level > 1) puts_paged("\n\032\032error-begin\n", zek_stderr);
}

void annotation_quit() {
  if (zek_session.annotation_level > 1) puts_paged("\n\032\032quit\n", zek_stdout);
}

void annotation_error() {
  if (zek_session.annotation_level > 1) puts_paged("\n\032\032error\n", zek_stdout);
}

void report_exception(ui_file *file, const zek_exception &ex) {
  if (ex.reason < 0 && ex.message) {
    flush_before_error();
    print_exception_text(file, ex);
  }
}

void report_exception_prefixed(ui_file *file, const zek_exception &ex, const char *prefix, ...) {
  if (ex.reason < 0 && ex.message) {
    flush_before_error();
    va_list args;
    va_start(args, prefix);
    // Printed after the flush and directly before the message; any separator must be part of the
    // prefix.
    vprintf_paged(file, prefix, args);
    va_end(args);
    print_exception_text(file, ex);
  }
}

void _install_exceptions() {
  // A front end's, installed at start-up; a fresh session has it so.
  register_session_snapshot(deprecated_error_begin_hook);
}
