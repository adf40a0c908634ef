// What the location parser needs of static probes, which are not here yet:
// a text that starts with a probe keyword is refused as unsupported rather
// than read as a linespec.  The probe module's own lookup replaces this.
#pragma once

#include <cstring>

#include "zeksupport/errors.h"

struct static_probe_ops;

inline const static_probe_ops *static_probe_ops_for_location(const char *text) {
  static const char *const keywords[] = {"-p",      "-probe",  "-pstap",
                                         "-probe-stap", "-pdtrace", "-probe-dtrace"};
  for (const char *keyword : keywords) {
    size_t n = std::strlen(keyword);
    if (std::strncmp(text, keyword, n) == 0 && (text[n] == ' ' || text[n] == '\t'))
      raise_error("not supported");
  }
  return nullptr;
}
