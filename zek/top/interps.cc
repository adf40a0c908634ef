// The interpreter registry: names and the top-level choice.
#include "zek/top/interps.h"

#include <cstring>

#include "zeksupport/errors.h"

namespace {
std::string &top_level_name() {
  static std::string name;
  return name;
}
}  // namespace

bool interpreter_registered(const char *name) { return std::strcmp(name, "console") == 0; }

void set_top_level_interpreter(const char *name) {
  if (!interpreter_registered(name)) raise_error("Interpreter `%s' unrecognized", name);
  top_level_name() = name;
}

const char *top_level_interpreter_name() { return top_level_name().c_str(); }
