// What every tool shares whether or not it reads object files: the program
// name before messages, the message and fatal-error functions, the version
// text and the start-up steps that come before any option is read.
#pragma once

#include <cstdarg>

// Text before every message; each tool sets it from its first argument.
extern const char *program_name;

// Messages: standard output is flushed first so reports and messages keep
// their order.
void tool_vreport(const char *format, va_list args);
void tool_error(const char *format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void tool_fatal(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Start-up every tool begins with: locale for messages and character
// classes, program_name (also for the out-of-memory report) and response
// files.  Tools over the object-file library go on with start_tool.
void start_program(int *argc, char ***argv);

[[noreturn]] void print_tool_version(const char *tool_name);
