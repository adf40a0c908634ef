// Source files are read whole into memory; the statement reader walks the
// scrubbed text and keeps the line numbers through the message module.
#include "assembler/input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "assembler/messages.h"

bool input_started = false;

std::string input_display_name(const std::string &name) {
  return name.empty() ? "{standard input}" : name;
}

bool read_source_file(const std::string &name, std::string *text, bool report) {
  FILE *f = name.empty() ? stdin : std::fopen(name.c_str(), "rb");
  if (f == nullptr) {
    if (report) as_error("can't open %s for reading: %s", name.c_str(), std::strerror(errno));
    return false;
  }
  text->clear();
  char buffer[32768];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text->append(buffer, n);
  bool failed = std::ferror(f) != 0;
  if (f != stdin) std::fclose(f);
  if (failed) {
    if (report) as_error("can't read from %s: %s", name.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}
