// Every message of the assembler goes to standard error through here; the
// counts decide the exit status and whether the object survives.
#include "assembler/messages.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "assembler/as.h"
#include "assembler/assembly.h"
#include "assembler/module_state.h"
#include "libmoru/exit_cleanup.h"
#include <toolchain_config.h>

namespace {

// Formats, prints and counts the assembler's messages. Warnings and errors go through issue, which
// adds a location, prints the header once and passes the text to an optional hook; notes, fatal
// errors and failed assertions print directly after print_location. The counts, the current
// location and the flags live in the run's messages_state, so a run must exist before anything is
// reported. The fatal paths also drop the outputs before they exit.
messages_state &run_state() { return *as_run().messages; }

// Text beyond 1999 characters is cut off. The arguments are used up here, so callers do no more
// than va_end afterwards.
std::string format_message(const char *format, va_list args) {
  char buffer[2000];
  std::vsnprintf(buffer, sizeof buffer, format, args);
  return buffer;
}

// Prints at most once per run. With a null file it names the current location's file, if one is
// known.
void print_header(const char *file) {
  source_location &location = run_state().location;
  if (run_state().header_printed) return;
  run_state().header_printed = true;
  if (file == nullptr && location.known) file = location.file.c_str();
  if (file != nullptr) std::fprintf(stderr, "%s: ", file);
  std::fputs("Assembler messages:\n", stderr);
}

// A line of 0 means the file as a whole, so just the name is printed. With no known location there
// is only the header.
void print_location() {
  source_location &location = run_state().location;
  print_header(nullptr);
  if (!location.known) return;
  if (location.line != 0)
    std::fprintf(stderr, "%s:%u: ", location.file.c_str(), location.line);
  else
    std::fprintf(stderr, "%s: ", location.file.c_str());
}

void issue(const char *kind, const char *file, unsigned line, const std::string &text) {
  source_location &location = run_state().location;
  std::string where_file;
  if (file == nullptr && location.known) {
    // Copied so that file keeps pointing at valid text whatever happens to the location meanwhile.
    where_file = location.file;
    line = location.line;
    file = where_file.c_str();
  }
  print_header(file);
  std::string out;
  if (file == nullptr)
    out = std::string(kind) + text + "\n";
  else if (line != 0)
    out = std::string(file) + ":" + std::to_string(line) + ": " + kind + text + "\n";
  else
    out = std::string(file) + ": " + kind + text + "\n";
  std::fputs(out.c_str(), stderr);
  if (run_state().note_message != nullptr) run_state().note_message(kind, text);
}

// The outputs are temporaries until the run succeeds: a fatal error drops
// them and leaves the user's files as they were.
void remove_output() {
  // Makes close_output_at_exit discard the object instead of finishing it; the hook below, if set,
  // takes care of the outputs.
  as_run().settings->keep_output = false;
  if (run_state().discard_outputs != nullptr) run_state().discard_outputs();
}

}  // namespace

// Returns a copy, so a caller can keep it while the location changes.
source_location current_source_location() { return run_state().location; }
void set_source_location(const std::string &file, unsigned line) {
  source_location &location = run_state().location;
  location.file = file;
  location.line = line;
  location.known = true;
}
// Only the flag is cleared; the old file and line stay stored but are no longer printed.
void clear_source_location() { run_state().location.known = false; }

void as_warning(const char *format, ...) {
  // Returns before the count, so suppressed warnings can't trigger --fatal-warnings.
  if (as_run().settings->warnings_suppressed) return;
  va_list args;
  va_start(args, format);
  std::string text = format_message(format, args);
  va_end(args);
  ++run_state().warnings_reported;
  issue("Warning: ", nullptr, 0, text);
}

void as_warning_at(const char *file, unsigned line, const char *format, ...) {
  if (as_run().settings->warnings_suppressed) return;
  va_list args;
  va_start(args, format);
  std::string text = format_message(format, args);
  va_end(args);
  ++run_state().warnings_reported;
  issue("Warning: ", file, line, text);
}

// Returns to the caller so that assembly goes on and can report more; main checks the count at the
// end.
void as_error(const char *format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = format_message(format, args);
  va_end(args);
  ++run_state().errors_reported;
  issue("Error: ", nullptr, 0, text);
}

void as_error_at(const char *file, unsigned line, const char *format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = format_message(format, args);
  va_end(args);
  ++run_state().errors_reported;
  issue("Error: ", file, line, text);
}

// Carries no severity word, isn't counted and is printed even when warnings are suppressed.
void as_note(const char *format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = format_message(format, args);
  va_end(args);
  print_location();
  std::fprintf(stderr, "%s\n", text.c_str());
}

void as_fatal_error(const char *format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = format_message(format, args);
  va_end(args);
  print_location();
  std::fprintf(stderr, "Fatal error: %s\n", text.c_str());
  // Must come before the exit, since the exit handlers look at keep_output.
  remove_output();
  exit_with_cleanup(1);
}

void as_assertion_failed(const char *file, int line, const char *function) {
  print_location();
  std::fputs("Internal error!\n", stderr);
  if (function != nullptr)
    std::fprintf(stderr, "Assertion failure in %s at %s:%d.\n", function, file, line);
  else
    std::fprintf(stderr, "Assertion failure at %s:%d.\n", file, line);
  std::fputs("Please report this bug.\n", stderr);
  remove_output();
  exit_with_cleanup(1);
}

int as_warning_count() { return run_state().warnings_reported; }
int as_error_count() { return run_state().errors_reported; }

// Chooses among three wordings. A value inside the limits can only have been refused for its
// alignment, so that case names the required multiple.
void as_value_out_of_range(const char *prefix, int64_t value, int64_t minimum, int64_t maximum,
                           const char *file, unsigned line, bool is_error) {
  if (prefix == nullptr) prefix = "";
  char text[200];
  if (value >= minimum && value <= maximum) {
    as_assert(maximum >= 2);
    // maximum & -maximum isolates the lowest set bit, which is the step the limit implies: a
    // maximum of 124 gives 4, so a value of 6 is reported as not a multiple of 4.
    std::snprintf(text, sizeof text, "%s out of domain (%d is not a multiple of %d)", prefix,
                  int(value), int(maximum & -maximum));
  } else if (value > -1024 && value < 1024 && minimum > -1024 && minimum < 1024 &&
             maximum > -1024 && maximum < 1024) {
    std::snprintf(text, sizeof text, "%s out of range (%d is not between %d and %d)", prefix,
                  int(value), int(minimum), int(maximum));
  } else {
    // Used as soon as one of the three numbers lies outside -1023 to 1023. Negative numbers appear
    // in two's complement, -1 as 0xffffffffffffffff.
    std::snprintf(text, sizeof text,
                  "%s out of range (0x%016llx is not between 0x%016llx and 0x%016llx)", prefix,
                  (unsigned long long)value, (unsigned long long)minimum,
                  (unsigned long long)maximum);
  }
  // Passed through "%s" because the finished text may contain a percent sign from the prefix.
  if (is_error)
    as_error_at(file, line, "%s", text);
  else
    as_warning_at(file, line, "%s", text);
}

void print_version_line() {
  // Assembler and library versions follow the package release.
  std::fprintf(stderr, "TOLK assembler version %s (%s) using VOF version %s\n", "1.0",
               TOOLCHAIN_TARGET_NAME, "1.0");
  run_state().version_printed = true;
}

// The flag is also set by a direct call of print_version_line, after which this prints nothing.
void print_version_line_once() {
  if (!run_state().version_printed) print_version_line();
}

// Explicit instantiations, which place the code that makes and deletes a messages_state in this
// object file.
template struct state_deleter<messages_state>;
template owned_state<messages_state> make_state<messages_state>();
