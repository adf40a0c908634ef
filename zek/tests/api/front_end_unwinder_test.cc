// A front end's unwinder over a fake stack: it is asked first and once per
// frame however often it is put in front, the frame it claims gets its id
// and its saved and lost caller registers, and its records go back to it
// when the frame cache goes.
#include <gtest/gtest.h>

#include <memory>

#include "zek/api/handles.h"
#include "zek/api/unwinders.h"
#include "zek/api/value_ref.h"
#include "zek/arch/dummy_frame.h"
#include "zek/arch/frame.h"
#include "zek/arch/frame_unwind.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/tests/frame_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"
#include "zek/arch/arch_handles.h"

namespace zektest {
namespace {

constexpr int pc_reg = SPARC32_PC_REGNUM;
constexpr int sp_reg = SPARC_SP_REGNUM;
constexpr CORE_ADDR claimed_stack = 0x5000, claimed_code = 0x6000, caller_pc = 0x4444;

// Claims the innermost frame only; the caller's pc was saved, the rest
// was not.
class counting_unwinder : public front_end_unwinder {
 public:
  bool claim(arch_handle arch, frame_handle this_frame, void **cache) override {
    ++claims;
    seen_arch = record_of(arch);
    if (this_frame.level() != 0) return false;
    *cache = &record;
    return true;
  }
  void frame_id_of(void *cache, frame_key *id) override {
    EXPECT_EQ(cache, &record);
    *id = frame_key::of_code(claimed_stack, claimed_code);
  }
  value_ref caller_register(frame_handle frame, void *cache, int regnum) override {
    EXPECT_EQ(cache, &record);
    if (regnum != pc_reg) return frame.lost_caller_register(regnum);
    const zek_byte saved[4] = {0, 0, caller_pc >> 8, caller_pc & 0xff};
    return frame.saved_caller_register(regnum, saved);
  }
  void release_cache(void *cache) override {
    EXPECT_EQ(cache, &record);
    ++releases;
  }
  int claims = 0, releases = 0;
  zekarch *seen_arch = nullptr;
  int record = 0;
};

class FrontEndUnwinderTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    farch_ = frameless_copy_of(arch_.get());
    frames_ = std::make_unique<scoped_fake_frames>(farch_.get(), &target_, &stack_);
    // Below the front end's unwinder, every frame is the fake stack's.
    append_frame_unwinder(farch_.get(), &fake_unwind);
    target_.set(pc_reg, 0x4004);
    target_.set(sp_reg, 0x10000);
    stack_.levels = {{0x10000, 0x4000, 0}, {0x10100, 0x4400, 0}};
  }
  void TearDown() override {
    discard_all_dummy_frames();
    value_chain_release_all();
    frames_.reset();
    farch_.reset();
    TypeTest::TearDown();
  }
  std::unique_ptr<zekarch> farch_;
  register_target target_;
  fake_stack stack_;
  std::unique_ptr<scoped_fake_frames> frames_;
};

TEST_F(FrontEndUnwinderTest, AskedFirstAndOncePerFrame) {
  counting_unwinder unwinder;
  prepend_front_end_unwinder(handle_of(farch_.get()), &unwinder);
  prepend_front_end_unwinder(handle_of(farch_.get()), &unwinder);
  frame_info *f0 = get_current_frame();
  EXPECT_TRUE(frame_id_eq(get_frame_id(f0), make_frame_id(claimed_stack, claimed_code)));
  EXPECT_EQ(unwinder.claims, 1);
  EXPECT_EQ(unwinder.seen_arch, farch_.get());

  frame_info *f1 = get_prev_frame(f0);
  ASSERT_NE(f1, nullptr);
  EXPECT_EQ(get_frame_pc(f1), caller_pc);
  EXPECT_TRUE(value_is_optimized_out(frame_unwind_register_value(f0, sp_reg)));
  // The caller was offered to it once and went to the fake stack's.
  get_frame_id(f1);
  EXPECT_EQ(unwinder.claims, 2);

  EXPECT_EQ(unwinder.releases, 0);
  reinit_frame_cache();
  EXPECT_EQ(unwinder.releases, 1);
}

}  // namespace
}  // namespace zektest
