// The console's answers for the front ends: see console.h.
#include "zek/api/console.h"

#include "zeksupport/errors.h"

namespace {

console_interface *&installed() {
  static console_interface defaults;
  static console_interface *impl = &defaults;
  return impl;
}

}  // namespace

void console_interface::attach_input(bool) {
  raise_error("Reading the console's input is not supported by this build.");
}

void console_interface::detach_input() {
  raise_error("Reading the console's input is not supported by this build.");
}

void console_interface::show_prompt() {
  raise_error("The console's prompt is not supported by this build.");
}

void console_interface::quit(int *, int) {
  raise_error("Quitting is not supported by this build.");
}

console_interface &console_api() { return *installed(); }

void install_console_api(console_interface *impl) { installed() = impl; }
