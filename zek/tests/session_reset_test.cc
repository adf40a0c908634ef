// The session reset runs every registered reset, in registration order, each
// time it is called; the listener has already run it before this case.
#include <gtest/gtest.h>

#include <string>

#include "zek/support/session_reset.h"

namespace {

std::string &trail() {
  static std::string text;
  return text;
}

}  // namespace

TEST(SessionResetTest, RunsEveryResetInOrderEachTime) {
  static const bool registered = [] {
    register_session_reset([] { trail() += 'a'; });
    register_session_reset([] { trail() += 'b'; });
    return true;
  }();
  (void)registered;
  trail().clear();
  zek_session_reset();
  zek_session_reset();
  EXPECT_EQ(trail(), "abab");
}
