// Frame handles over a fake stack: a handle kept while the frame cache is
// rebuilt finds its frame again by id (the innermost by being innermost),
// and says when its frame is gone instead of reaching a freed entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zek/api/handles.h"
#include "zek/arch/arch_handles.h"
#include "zek/arch/dummy_frame.h"
#include "zek/arch/frame.h"
#include "zek/arch/frame_unwind.h"
#include "zek/arch/inline_frame.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/support/observable.h"
#include "zek/tests/frame_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/value.h"
#include "zeksupport/errors.h"

namespace zektest {
namespace {

constexpr int pc_reg = SPARC32_PC_REGNUM;
constexpr int sp_reg = SPARC_SP_REGNUM;

CORE_ADDR stack_of(int level) { return 0x10000 + 0x100 * static_cast<CORE_ADDR>(level); }
CORE_ADDR func_of(int level) { return 0x4000 + 0x10 * static_cast<CORE_ADDR>(level); }
CORE_ADDR save_of(int level) { return 0x20000 + 0x200 * static_cast<CORE_ADDR>(level); }

class FrameHandleTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    farch_ = frameless_copy_of(arch_.get());
    frames_ = std::make_unique<scoped_fake_frames>(farch_.get(), &target_, &stack_);
    prepend_frame_unwinder(farch_.get(), &fake_unwind);
    target_.set(pc_reg, static_cast<uint32_t>(func_of(0) + 4));
    target_.set(sp_reg, static_cast<uint32_t>(stack_of(0)));
    for (int level = 0; level < 3; ++level) {
      stack_.levels.push_back({stack_of(level), func_of(level), save_of(level)});
      for (int r = 0; r < 2 * SPARC32_D30_REGNUM; ++r)
        target_.put_words(save_of(level) + 4 * static_cast<CORE_ADDR>(r), {0});
      target_.put_words(save_of(level) + 4 * pc_reg,
                        {static_cast<uint32_t>(func_of(level + 1) + 8)});
      target_.put_words(save_of(level) + 4 * sp_reg, {static_cast<uint32_t>(stack_of(level + 1))});
    }
  }
  void TearDown() override {
    clear_inline_frame_state(minus_one_ptid);
    discard_all_dummy_frames();
    value_chain_release_all();
    frames_.reset();
    farch_.reset();
    TypeTest::TearDown();
  }
  // The message of what F raises; empty when it raises nothing.
  template <typename F>
  static std::string raised(F f) {
    try {
      f();
    } catch (const zek_exception_error &e) {
      return e.what();
    }
    return "";
  }
  std::unique_ptr<zekarch> farch_;
  register_target target_;
  fake_stack stack_;
  std::unique_ptr<scoped_fake_frames> frames_;
};

TEST_F(FrameHandleTest, FoundAgainAfterTheCacheIsRebuilt) {
  frame_handle innermost = frame_handle::innermost();
  frame_handle caller = innermost.caller().caller();
  ASSERT_TRUE(caller);
  reinit_frame_cache();
  // Both stand for the frames built anew, not the freed entries.
  ASSERT_TRUE(caller);
  EXPECT_EQ(caller.level(), 2);
  EXPECT_EQ(caller.pc(), func_of(2) + 8);
  EXPECT_EQ(caller, frame_handle::innermost().caller().caller());
  ASSERT_TRUE(innermost);
  EXPECT_EQ(innermost.pc(), func_of(0) + 4);
  EXPECT_EQ(innermost, frame_handle::innermost());
}

// The observers the front ends attach are told handles of the records the
// floors name: the caller's frame found again by identity, the architecture.
TEST_F(FrameHandleTest, ObserversAreToldHandles) {
  zek::observers::token token;
  arch_handle seen_arch;
  frame_handle seen_frame;
  int seen_regnum = -1;
  observe_architecture_changes([&](arch_handle arch) { seen_arch = arch; }, &token);
  observe_register_writes(
      [&](frame_handle frame, int regnum) {
        seen_frame = frame;
        seen_regnum = regnum;
      },
      &token);
  frame_info *caller = record_of(frame_handle::innermost().caller());
  ASSERT_NE(caller, nullptr);
  zek::observers::events.architecture_changed.notify(farch_.get());
  zek::observers::events.register_changed.notify(caller, 14);
  zek::observers::events.architecture_changed.remove_observer(token);
  zek::observers::events.register_changed.remove_observer(token);
  EXPECT_EQ(record_of(seen_arch), farch_.get());
  EXPECT_EQ(seen_regnum, 14);
  reinit_frame_cache();
  ASSERT_TRUE(seen_frame);
  EXPECT_EQ(seen_frame.level(), 1);
  EXPECT_EQ(seen_frame, frame_handle::innermost().caller());
}

TEST_F(FrameHandleTest, GoneFramesSaySo) {
  frame_handle innermost = frame_handle::innermost();
  // Its id known, the innermost frame is found by id like the others.
  frame_key innermost_key = innermost.key();
  frame_handle middle = innermost.caller();
  frame_handle outer = middle.caller();
  frame_handle made_up = frame_handle::made_up(0x7000, 0x4100);
  ASSERT_TRUE(outer);
  ASSERT_TRUE(made_up);
  // The program returns into the outer frame's caller: the two inner frames
  // and the made-up one are gone, the outer one stays.
  stack_.levels.erase(stack_.levels.begin(), stack_.levels.begin() + 2);
  target_.set(pc_reg, static_cast<uint32_t>(func_of(2) + 8));
  target_.set(sp_reg, static_cast<uint32_t>(stack_of(2)));
  reinit_frame_cache();

  struct row {
    const char *name;
    const frame_handle *handle;
    bool alive;
  } rows[] = {
      {"innermost", &innermost, false},
      {"middle", &middle, false},
      {"made up", &made_up, false},
      {"outer", &outer, true},
  };
  for (const row &r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(static_cast<bool>(*r.handle), r.alive);
    EXPECT_EQ(raised([&] { r.handle->pc(); }), r.alive ? "" : "Frame is invalid.");
  }
  EXPECT_EQ(outer.level(), 0);
  EXPECT_FALSE(frame_handle::of_key(innermost_key));
}

TEST_F(FrameHandleTest, NoneStaysNoneAndAllGoWithTheRegisters) {
  frame_handle none;
  EXPECT_FALSE(none);
  EXPECT_EQ(none.level(), -1);
  frame_handle caller = frame_handle::innermost().caller();
  ASSERT_TRUE(caller);
  // Without the thread's registers there are no frames to find it among.
  frames_.reset();
  EXPECT_FALSE(caller);
  EXPECT_FALSE(frame_handle::any());
}

}  // namespace
}  // namespace zektest
