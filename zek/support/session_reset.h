// A fresh session's state.  Each module that keeps a process-wide record
// registers how to put it back to its start-up value, from its installer
// (a _install_<file>() on its module's row of modules.txt, which the unit
// tests run too); zek_session_reset() puts them all back, so that several
// scenarios (the unit tests' cases) run in one process without one's
// settings reaching the next.
#pragma once

#include <functional>
#include <optional>
#include <utility>

// An empty reset at the end of the list, which register_session_reset()
// fills in place: a function moved or copied into a list runs code of its
// own, a page of the program that start-up does not otherwise touch.
std::optional<std::function<void()>> &new_session_reset_slot();

// Adds a reset, run by every later zek_session_reset() in registration order.
template <typename F>
void register_session_reset(F &&reset) {
  new_session_reset_slot().emplace(std::forward<F>(reset));
}

// Runs every registered reset.
void zek_session_reset();

// Registers a reset that puts `record` back to the value it held at the
// first zek_session_reset(): the session as start-up left it, settings read
// at start-up included.
template <typename T>
void register_session_snapshot(T &record) {
  register_session_reset([&record, start = std::optional<T>()]() mutable {
    if (start)
      record = *start;
    else
      start = record;
  });
}

// Registers a reset that puts an owned text setting (malloc'd, freed by its
// setter) back to the text it held at the first zek_session_reset(): the
// current text is freed and a fresh copy put in, never the old pointer,
// which the setter may have freed since.
void register_session_text_snapshot(char *&text);
