// An interface a higher floor installs once at start-up, and the lower
// floors ask.  Until it is installed its own defaults answer, each saying
// what this build lacks.  The modules' installers put it in before any
// module initialises: not session state.  Here, beneath the debugger, so
// that the support library's own hooks are interfaces too.
#pragma once

#include <type_traits>

// INTERFACE's own defaults.
template <typename Interface>
Interface &interface_defaults() {
  static Interface defaults;
  return defaults;
}

// The slot of INTERFACE's installed answers (its defaults until then).
template <typename Interface>
Interface *&installed_interface() {
  static Interface *answers = &interface_defaults<Interface>();
  return answers;
}

// Puts ANSWERS in as INTERFACE's, for the process (named, not deduced: the
// answers are of a class derived from it).
template <typename Interface>
void install_hooks(std::type_identity_t<Interface> &answers) {
  installed_interface<Interface>() = &answers;
}
