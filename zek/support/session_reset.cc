// The resets of the process-wide records, kept in a function-local list so
// that registrations from installers run at load (the benches' and fuzz
// targets') find it built.
#include "zek/support/session_reset.h"

#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "libmoru/strutil.h"

namespace {

// A deque: growing it moves none of the resets.
std::deque<std::optional<std::function<void()>>> &resets() {
  static std::deque<std::optional<std::function<void()>>> list;
  return list;
}

}  // namespace

std::optional<std::function<void()>> &new_session_reset_slot() { return resets().emplace_back(); }

void zek_session_reset() {
  for (const std::optional<std::function<void()>> &reset : resets())
    if (reset) (*reset)();
}

void register_session_text_snapshot(char *&text) {
  register_session_reset([&text, taken = false, start = std::optional<std::string>()]() mutable {
    if (!taken) {
      taken = true;
      if (text != nullptr) start = text;
      return;
    }
    if (start ? text != nullptr && *start == text : text == nullptr) return;
    std::free(text);
    text = start ? checked_strdup(start->c_str()) : nullptr;
  });
}
