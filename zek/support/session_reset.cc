// The resets of the process-wide records, kept in a function-local list so
// that registrations from static constructors find it built.
#include "zek/support/session_reset.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "libmoru/strutil.h"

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
