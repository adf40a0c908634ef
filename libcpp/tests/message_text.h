// The text of a diagnostic the tests' hooks capture: the format with its
// arguments, which stay usable by the caller.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

inline std::string message_text(const char *format, va_list *args) {
  char message[512];
  va_list copy;
  va_copy(copy, *args);
  vsnprintf(message, sizeof message, format, copy);
  va_end(copy);
  return message;
}
