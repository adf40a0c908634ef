// Answers to an installed interface put in for a scope: the answers they
// replaced come back at its end, however the scope is left.  For a module
// that must answer otherwise for a while, and for the tests' own answers.
#pragma once

#include "zeksupport/installed_interface.h"

// Puts back at its end the answers installed at its start.
template <typename Interface>
class kept_hooks {
 public:
  kept_hooks() : saved_(installed_interface<Interface>()) {}
  ~kept_hooks() { installed_interface<Interface>() = saved_; }
  kept_hooks(const kept_hooks &) = delete;
  kept_hooks &operator=(const kept_hooks &) = delete;

 private:
  Interface *saved_;
};

// ANSWERS installed for its scope.
template <typename Interface>
class scoped_hooks : kept_hooks<Interface> {
 public:
  explicit scoped_hooks(Interface &answers) { installed_interface<Interface>() = &answers; }
};
