// Diagnostics of the assembler: counted warnings and errors with the source
// location, fatal errors that remove the output, and the standard
// out-of-range texts used by the target's fixup code.
#pragma once

#include <cstdint>
#include <string>

[[gnu::format(printf, 1, 2)]] void as_warning(const char *format, ...);
[[gnu::format(printf, 3, 4)]] void as_warning_at(const char *file, unsigned line,
                                                 const char *format, ...);
[[gnu::format(printf, 1, 2)]] void as_error(const char *format, ...);
[[gnu::format(printf, 3, 4)]] void as_error_at(const char *file, unsigned line, const char *format,
                                               ...);
[[gnu::format(printf, 1, 2)]] void as_note(const char *format, ...);
[[noreturn, gnu::format(printf, 1, 2)]] void as_fatal_error(const char *format, ...);
[[noreturn]] void as_assertion_failed(const char *file, int line, const char *function);
int as_warning_count();
int as_error_count();
void as_value_out_of_range(const char *prefix, int64_t value, int64_t minimum, int64_t maximum,
                           const char *file, unsigned line, bool is_error);

// The location messages name: set by the input stack.
struct source_location {
  std::string file;
  unsigned line = 0;
  bool known = false;
};
source_location current_source_location();
void set_source_location(const std::string &file, unsigned line);
void clear_source_location();

// The messages' part of an assembly: the counts decide the exit status.
struct messages_state {
  bool version_printed = false;
  int warnings_reported = 0;
  int errors_reported = 0;
  bool header_printed = false;
  source_location location;
  // Answers of the modules above, which this one cannot name: set by the
  // listing once it holds a line to note messages on, and by the outputs
  // once one is begun.  KIND is "Warning: " or "Error: ".
  void (*note_message)(const char *kind, const std::string &text) = nullptr;
  void (*discard_outputs)() = nullptr;
};

#define as_assert(cond) ((cond) ? (void)0 : as_assertion_failed(__FILE__, __LINE__, __func__))

// The driver's version line (-v, -V), printed at most once.
void print_version_line();
void print_version_line_once();
