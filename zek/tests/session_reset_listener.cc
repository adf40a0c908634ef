// Every case of the debugger's unit tests starts from a fresh session: the
// process-wide records the modules registered are put back first, so cases
// pass in any order and in any shard.
#include <gtest/gtest.h>

#include "zek/support/session_reset.h"

namespace {

class session_reset_listener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo &) override { zek_session_reset(); }
};

// Appended before main runs; the listener list owns it.
const bool listener_installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new session_reset_listener);
  return true;
}();

}  // namespace
