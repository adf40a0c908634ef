// The callback hold and the deferred releases: a name of the running
// callback and a queue of releases that wait for the walks to end.
#include "zek/support/callback_hold.h"

#include <utility>
#include <vector>

#include "zek/support/session_reset.h"
#include "zeksupport/errors.h"

namespace {

struct hold_state {
  const char *holder = nullptr;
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

const session_reset_registration hold_reset([] {
  state().holder = nullptr;
  state().release_depth = 0;
  run_pending();
});

}  // namespace

scoped_callback_hold::scoped_callback_hold(const char *holder) : m_saved(state().holder) {
  state().holder = holder;
}

scoped_callback_hold::~scoped_callback_hold() { state().holder = m_saved; }

const char *callback_holder() { return state().holder; }

void refuse_while_callback_runs(const char *command) {
  if (state().holder != nullptr)
    raise_error("Cannot run \"%s\" while %s runs.", command, state().holder);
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
