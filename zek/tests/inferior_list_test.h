// The fixture of the tests over the inferior list and its threads.
#pragma once

#include <memory>

#include "zek/inferior/inferior.h"
#include "zek/support/session_reset.h"
#include "zek/target/target.h"
#include "zek/tests/test_target.h"
#include "zek/tests/zek_test_env.h"

namespace zektest {

// A test over a fresh inferior list (each case starts from a fresh
// session), with a LAYER on top of the target stack for its whole run.
template <typename Layer = test_layer>
class InferiorListTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    top_ = std::make_unique<scoped_top_target>(&target_);
  }
  void TearDown() override {
    // The lists go back while the layer is still on the stack.
    zek_session_reset();
    top_.reset();
    UiTest::TearDown();
  }
  Layer target_;
  std::unique_ptr<scoped_top_target> top_;
};

}  // namespace zektest
