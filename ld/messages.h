// The linker's one message formatter and its entry points.  Besides the C
// directives it knows the linker's own: %A section, %B file, %C %D %G %H
// source locations, %E the library's last error, %I input statement, %P the
// program name, %R relocation, %S script position (of an expression node,
// or of the current script input when null), %T symbol name, %V %W %v
// addresses, and the two that decide the link's fate: %X marks it failed
// (make_executable cleared), %F stops it with status 1 once the message is
// out.  Every message is formatted whole and written at once.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "vof/types.h"

// Formats FORMAT with ARGS onto STREAM.  WARNING is true for reports (under
// --fatal-warnings they fail the link).  Does not return after %F.
void ld_vformat(FILE *stream, const char *format, va_list args, bool warning);

// Onto standard error, standard output flushed first; a warning or error.
void ld_report(const char *format, ...);
// Onto standard output; information.
void ld_info(const char *format, ...);
// Onto STREAM; information.
void ld_fprint(FILE *stream, const char *format, ...);
// Into the map file, nothing when none is open.  The format "%!" takes a
// library name, a referencing file and a symbol name and only queues an
// as-needed note for the map.
void ld_map_info(const char *format, ...);
void map_print_space();
// The formatted text without writing it (a piece of one line); %X takes
// effect, %F belongs in the report that writes the line.
std::string ld_sprint(const char *format, ...);
// The input's symbols as read for the link's reports, cached per file; the
// array ends with a null.  Stops the link when they cannot be read.
asymbol **input_symbols(vof *file);
void map_print_newline();

// Stops the link: "internal error FILE LINE".
[[noreturn]] void ld_assert_failed(const char *file, int line);
// Stops the link with the aborting-at report; FUNCTION may be null.
[[noreturn]] void ld_internal_error(const char *file, int line, const char *function);

#define ld_assert(cond) ((cond) ? (void)0 : ld_assert_failed(__FILE__, __LINE__))
#define ld_abort() ld_internal_error(__FILE__, __LINE__, __func__)

// A shared library that was linked only because a symbol needed it.
struct as_needed_note {
  std::string library;
  vof *referencing_file;
  std::string symbol;
};

// The location last printed with its "In function" header.
struct function_memo {
  vof *file = nullptr;
  std::string source;  // empty when the line lookup gave no source name
  bool has_source = false;
  std::string function;
  bool set = false;
};

// The formatter's state in a link.
struct message_state {
  std::vector<as_needed_note> as_needed_notes;
  function_memo memo;
  // Symbols of each input, read once for the line lookups.  Keyed by the
  // file's id, never reused, rather than its address, which a file opened
  // after another was closed may take over.
  std::unordered_map<uint32_t, std::vector<asymbol *>> input_symbols;
};
