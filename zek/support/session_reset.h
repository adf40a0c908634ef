// A fresh session's state.  Each module that keeps a process-wide record
// registers how to put it back to its start-up value; zek_session_reset()
// puts them all back, so that several scenarios (the unit tests' cases) run
// in one process without one's settings reaching the next.
#pragma once

#include <functional>

// Adds a reset, run by every later zek_session_reset() in registration order.
void register_session_reset(std::function<void()> reset);

// Runs every registered reset.
void zek_session_reset();

// Registers its reset when constructed: a module declares one at namespace
// scope beside the record it owns.
struct session_reset_registration {
  explicit session_reset_registration(std::function<void()> reset) {
    register_session_reset(std::move(reset));
  }
};
