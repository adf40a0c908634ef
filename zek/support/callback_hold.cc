// The callback hold and the deferred releases: a name of the running
// callback and a queue of releases that wait for the walks to end.
#include "zek/support/callback_hold.h"

#include <cstring>
#include <utility>
#include <vector>

#include "zek/support/session_reset.h"
#include "zeksupport/errors.h"

namespace {

// What a callback may not run while it holds frames, values, threads or an
// inferior being made: each of these frees them.  Full command names.
constexpr const char *refused_commands[] = {
    // Resuming and stepping: the frames and values of the stop go.
    "continue",
    "next",
    "step",
    "nexti",
    "stepi",
    "finish",
    "until",
    "advance",
    "jump",
    "signal",
    "return",
    "call",
    "start",
    "starti",
    "reverse-continue",
    "reverse-next",
    "reverse-step",
    "reverse-nexti",
    "reverse-stepi",
    "reverse-finish",
    // The frame cache and the registers read for it.
    "flushregs",
    "maintenance flush register-cache",
    // Symbols and inferiors.
    "add-symbol-file",
    "sharedlibrary",
    "remove-inferiors",
};

struct hold_state {
  const char *holder = nullptr;
  bool any_command = false;
  int release_depth = 0;
  std::vector<std::function<void()>> pending;
};

hold_state &state() {
  static hold_state s;
  return s;
}

void run_pending() {
  // A release may itself defer nothing more: the depth is zero here.
  while (!state().pending.empty()) {
    std::vector<std::function<void()>> batch = std::move(state().pending);
    state().pending.clear();
    for (auto &release : batch) release();
  }
}

}  // namespace

scoped_callback_hold::scoped_callback_hold(const char *holder, bool any_command)
    : m_saved(state().holder), m_saved_any(state().any_command) {
  state().holder = holder;
  state().any_command = any_command;
}

scoped_callback_hold::~scoped_callback_hold() {
  state().holder = m_saved;
  state().any_command = m_saved_any;
}

const char *callback_holder() { return state().holder; }

void refuse_while_callback_runs(const char *command) {
  if (state().holder != nullptr)
    raise_error("Cannot run \"%s\" while %s runs.", command, state().holder);
}

void refuse_command_while_callback_runs(const char *name) {
  if (state().holder == nullptr) return;
  bool refused = state().any_command;
  for (const char *command : refused_commands)
    if (std::strcmp(command, name) == 0) refused = true;
  if (refused) refuse_while_callback_runs(name);
}

scoped_deferred_release::scoped_deferred_release() { ++state().release_depth; }

scoped_deferred_release::~scoped_deferred_release() {
  if (--state().release_depth == 0) run_pending();
}

void release_when_unheld(std::function<void()> release) {
  if (state().release_depth > 0)
    state().pending.push_back(std::move(release));
  else
    release();
}

void _install_callback_hold() {
  register_session_reset([] {
    state().holder = nullptr;
    state().any_command = false;
    state().release_depth = 0;
    run_pending();
  });
}
