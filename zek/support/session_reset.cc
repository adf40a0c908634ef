// The resets of the process-wide records, kept in a function-local list so
// that registrations from static constructors find it built.
#include "zek/support/session_reset.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::function<void()>> &resets() {
  static std::vector<std::function<void()>> list;
  return list;
}

}  // namespace

void register_session_reset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void zek_session_reset() {
  for (const std::function<void()> &reset : resets()) reset();
}
