// The frame layer over a fake stack: frame id comparisons, the stop checks
// of unwinding and their reasons, the user's limits, popping, the unwinder
// order, dummy and inline frames, the pc-to-function lookups, register
// bytes, and traditional and trampoline frames.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zek/arch/blockframe.h"
#include "zek/arch/dummy_frame.h"
#include "zek/arch/frame.h"
#include "zek/arch/frame_base.h"
#include "zek/arch/frame_unwind.h"
#include "zek/arch/inline_frame.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/test_target.h"
#include "zek/arch/regcache.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/arch/trad_frame.h"
#include "zek/arch/tramp_frame.h"
#include "zek/arch/arch_defaults.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/infrun/infcall.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/frame_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/support/annotate.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"

namespace zektest {
namespace {

// ---- frame ids

struct id_case {
  const char *name;
  frame_id l, r;
  bool eq;
};

// The id is taken by value, so shared constants such as outer_frame_id stay as they are and only
// the returned copy carries the depth.
frame_id with_depth(frame_id id, int depth) {
  id.artificial_depth = depth;
  return id;
}

// An outer id that also has a code address marked present. The outer_ignores_code row expects it
// to equal the plain outer id, so two outer ids must compare equal before their code addresses can
// matter.
frame_id outer_with_code() {
  frame_id id = outer_frame_id;
  id.code_addr = 0x40;
  id.code_addr_p = 1;
  return id;
}

// A part missing on one side matches whatever the other side holds: stack 0x100 alone equals stack
// 0x100 with code 0x40, while codes 0x40 and 0x44, both present, differ. The null id is unequal
// even to itself. An unavailable stack is its own state: it matches another unavailable stack, but
// not a valid stack at address 0.
const id_case id_cases[] = {
    {"null_never_equal", null_frame_id, null_frame_id, false},
    {"outer_equals_itself", outer_frame_id, outer_frame_id, true},
    {"outer_ignores_code", outer_frame_id, outer_with_code(), true},
    {"outer_not_null", outer_frame_id, null_frame_id, false},
    {"missing_code_is_wild", make_frame_id_stack_only(0x100), make_frame_id(0x100, 0x40), true},
    {"codes_differ", make_frame_id(0x100, 0x40), make_frame_id(0x100, 0x44), false},
    {"stacks_differ", make_frame_id(0x100, 0x40), make_frame_id(0x104, 0x40), false},
    {"missing_special_is_wild", make_frame_id(0x100, 0x40), make_frame_id_special(0x100, 0x40, 7),
     true},
    {"specials_differ", make_frame_id_special(0x100, 0x40, 7),
     make_frame_id_special(0x100, 0x40, 8), false},
    {"depths_differ", make_frame_id(0x100, 0x40), with_depth(make_frame_id(0x100, 0x40), 1), false},
    {"unavailable_stacks_alike", make_frame_id_unavailable_stack(0x40),
     make_frame_id_unavailable_stack(0x40), true},
    {"unavailable_not_valid", make_frame_id_unavailable_stack(0x40), make_frame_id(0, 0x40), false},
    {"sentinels", sentinel_frame_id, sentinel_frame_id, true},
};

class FrameIdEq : public ::testing::TestWithParam<id_case> {};

// Each row is compared both ways round, because a missing part may stand on either side and the
// answer must not depend on which id comes first.
TEST_P(FrameIdEq, WildCards) {
  const id_case &c = GetParam();
  EXPECT_EQ(frame_id_eq(c.l, c.r), c.eq);
  EXPECT_EQ(frame_id_eq(c.r, c.l), c.eq);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameIdEq, ::testing::ValuesIn(id_cases),
                         [](const auto &p) { return std::string(p.param.name); });

TEST(FrameId, ValidityAndTraceForm) {
  EXPECT_FALSE(frame_id_p(null_frame_id));
  EXPECT_TRUE(frame_id_p(outer_frame_id));
  EXPECT_TRUE(frame_id_p(make_frame_id_unavailable_stack(0x40)));
  EXPECT_TRUE(frame_id_artificial_p(with_depth(make_frame_id(1, 2), 2)));
  // Parts that are present print as name=value and absent ones as !name. The artificial depth is
  // printed for the id with depth 2 and left out for the ids with depth 0. The outer id prints
  // special=0x0, so its special address counts as present although it is zero.
  EXPECT_EQ(frame_id_to_string(make_frame_id_special(0x100, 0x40, 7)),
            "{stack=0x100,code=0x40,special=0x7}");
  EXPECT_EQ(frame_id_to_string(with_depth(make_frame_id_stack_only(0x100), 2)),
            "{stack=0x100,!code,!special,artificial=2}");
  EXPECT_EQ(frame_id_to_string(outer_frame_id), "{!stack,!code,special=0x0}");
  EXPECT_EQ(frame_id_to_string(make_frame_id_unavailable_stack(0x40)),
            "{stack=<unavailable>,code=0x40,!special}");
}

// ---- a fake stack over the SPARC registers

constexpr int pc_reg = SPARC32_PC_REGNUM;
constexpr int sp_reg = SPARC_SP_REGNUM;

// Stack addresses rise with the level, so a caller's frame is outer to its callee's, which the
// inner-frame check needs. Level 1, for example, has its stack at 0x10100, its function at 0x4010
// and its save area at 0x20200.
CORE_ADDR stack_of(int level) { return 0x10000 + 0x100 * static_cast<CORE_ADDR>(level); }
CORE_ADDR func_of(int level) { return 0x4000 + 0x10 * static_cast<CORE_ADDR>(level); }
CORE_ADDR save_of(int level) { return 0x20000 + 0x200 * static_cast<CORE_ADDR>(level); }

class FrameTest : public TypeTest {
 protected:
  // The architecture copy has to exist before the fake frames that are given a pointer to it. The
  // target and the stack are passed by address while still empty; build and the tests fill them in
  // afterwards.
  void SetUp() override {
    TypeTest::SetUp();
    farch_ = frameless_copy_of(arch_.get());
    frames_ = std::make_unique<scoped_fake_frames>(farch_.get(), &target_, &stack_);
  }
  // Inline frame records, dummy frames, the function lookup cache and the value chain live outside
  // the fixture, so they are cleared here or one test's state would reach the next. The fake
  // frames go before the architecture they were given.
  void TearDown() override {
    clear_inline_frame_state(minus_one_ptid);
    discard_all_dummy_frames();
    clear_function_lookup_cache();
    value_chain_release_all();
    frames_.reset();
    farch_.reset();
    TypeTest::TearDown();
  }
  // A stack of n described levels; each saves its caller's pc and sp.
  void build(int n) {
    // Unwinders prepended later are asked before this one. Tests that bring their own unwinder
    // rely on that and prepend it after calling build.
    prepend_frame_unwinder(farch_.get(), &fake_unwind);
    // Frame 0 is stopped 4 bytes into its function, at 0x4004, and callers resume 8 bytes into
    // theirs, so a pc is never mistaken for a function start and the two kinds of frame can be
    // told apart.
    target_.set(pc_reg, static_cast<uint32_t>(func_of(0) + 4));
    target_.set(sp_reg, static_cast<uint32_t>(stack_of(0)));
    for (int level = 0; level < n; ++level) {
      // Register r of the caller is saved at save_of(level) + 4 * r. The zeros are written first,
      // because the pc and sp words stored after them would otherwise be wiped out.
      stack_.levels.push_back({stack_of(level), func_of(level), save_of(level)});
      // Every register, doubles included, has a saved slot.
      for (int r = 0; r < 2 * SPARC32_D30_REGNUM; ++r)
        target_.put_words(save_of(level) + 4 * static_cast<CORE_ADDR>(r), {0});
      // The last level also saves a pc and sp, for a level n that has no description. So build(1)
      // gives frame 0 with pc 0x4004 and a caller at 0x4018, and that caller is the outermost
      // frame.
      target_.put_words(save_of(level) + 4 * pc_reg,
                        {static_cast<uint32_t>(func_of(level + 1) + 8)});
      target_.put_words(save_of(level) + 4 * sp_reg, {static_cast<uint32_t>(stack_of(level + 1))});
    }
  }
  // The walk uses get_prev_frame, so the user's limits apply, and the result is null when the
  // chain ends before the wanted level. Tests that expect a frame should check for that before
  // using it.
  frame_info *frame_at(int level) {
    frame_info *f = get_current_frame();
    while (f && level-- > 0) f = get_prev_frame(f);
    return f;
  }
  std::unique_ptr<zekarch> farch_;
  register_target target_;
  fake_stack stack_;
  std::unique_ptr<scoped_fake_frames> frames_;
  std::optional<zektest::scoped_symbol_tables> tables_;
};

TEST_F(FrameTest, ChainOfCallers) {
  build(3);
  frame_info *f0 = get_current_frame();
  EXPECT_EQ(get_frame_level(f0), 0);
  EXPECT_EQ(get_frame_pc(f0), func_of(0) + 4);
  frame_info *f2 = frame_at(2);
  ASSERT_NE(f2, nullptr);
  EXPECT_EQ(get_frame_pc(f2), func_of(2) + 8);
  EXPECT_EQ(frame_stack_pointer(f2), stack_of(2));
  EXPECT_TRUE(frame_id_eq(get_frame_id(f2), make_frame_id(stack_of(2), func_of(2))));
  // A caller's lookup pc lies in the calling instruction.
  EXPECT_EQ(frame_block_lookup_pc(f2), func_of(2) + 7);
  // Frame 0 is not waiting for a call to return, so its pc 0x4004 is looked up as it stands. Frame
  // 2 resumes at 0x4028 and is looked up at 0x4027; the return address itself might already belong
  // to the next block or function.
  EXPECT_EQ(frame_block_lookup_pc(f0), func_of(0) + 4);
  // Built frames are found again by id, without walking.
  EXPECT_EQ(find_frame_by_id(get_frame_id(f2)), f2);
  // The sentinel lies below level 0 and is not part of the callers' chain, yet its id must still
  // lead back to it.
  EXPECT_EQ(find_frame_by_id(sentinel_frame_id), get_next_frame_sentinel_okay(f0));
  EXPECT_EQ(find_frame_by_id(make_frame_id(0x99999, 1)), nullptr);
  // The same frames until the cache is flushed.
  EXPECT_EQ(get_current_frame(), f0);
  // Frame pointers do not outlive a flush, so f0 and f2 are not used after this and frame 2 is
  // reached again from the new current frame.
  reinit_frame_cache();
  EXPECT_EQ(get_frame_pc(frame_at(2)), func_of(2) + 8);
}

// The first flush finds no frame built and prints nothing. Only get_current_frame gives the second
// flush something to invalidate, and so something to announce.
TEST_F(FrameTest, FlushAnnouncesOnlyFramesThatExisted) {
  build(1);
  zek_session.annotation_level = 2;
  reset_annotation_state();
  out_.clear();
  reinit_frame_cache();
  EXPECT_EQ(out_.string(), "");
  get_current_frame();
  reinit_frame_cache();
  zek_session.annotation_level = 0;
  EXPECT_NE(out_.string().find("frames-invalid"), std::string::npos);
}

TEST_F(FrameTest, BacktraceLimit) {
  build(3);
  // The limit counts frames, level 0 included: 1 leaves frame 0 alone, 2 adds frame 1 but refuses
  // frame 2. get_prev_frame_always ignores the limit, and a refusal is not remembered, since
  // raising the limit makes the same f0 yield its caller.
  user_set_backtrace_options.backtrace_limit = 1;
  frame_info *f0 = get_current_frame();
  EXPECT_EQ(get_prev_frame(f0), nullptr);
  ASSERT_NE(get_prev_frame_always(f0), nullptr);
  user_set_backtrace_options.backtrace_limit = 2;
  EXPECT_NE(get_prev_frame(f0), nullptr);
  // The trace says why no caller came back.
  frame_debug = 1;
  log_.clear();
  EXPECT_EQ(get_prev_frame(get_prev_frame(f0)), nullptr);
  frame_debug = 0;
  EXPECT_NE(log_.string().find("{ get_prev_frame (this_frame=1) -> // backtrace limit exceeded}\n"),
            std::string::npos)
      << log_.string();
}

TEST_F(FrameTest, TraceOfANewCaller) {
  build(2);
  frame_info *f0 = get_current_frame();
  // Frame 0's id is computed before tracing starts, so the log holds the search for its caller and
  // not this earlier work.
  get_frame_id(f0);
  frame_debug = 1;
  log_.clear();
  get_prev_frame_always(f0);
  frame_debug = 0;
  // The unwinder search read the caller's pc; its function is not known yet.
  EXPECT_NE(log_.string().find("{ get_prev_frame_always (this_frame=0) "), std::string::npos);
  EXPECT_NE(log_.string().find("{ frame_unwind_pc (this_frame=0) -> 0x4018 }\n"),
            std::string::npos);
  EXPECT_NE(log_.string().find("-> {level=1,type=NORMAL_FRAME,unwind=0x"), std::string::npos);
  // These are level 1's numbers from the fake stack: it resumes at 0x4010 + 8 = 0x4018, and its id
  // has stack 0x10100 and code 0x4010.
  EXPECT_NE(log_.string().find(",pc=0x4018,id={stack=0x10100,code=0x4010,!special},"
                               "func=<unknown>} }\n"),
            std::string::npos)
      << log_.string();
}

// The lookup lambdas below capture nothing, so they reach the test's local block through this
// pointer. It is meaningful only while that test runs.
block *main_block = nullptr;

// Main is placed at level 1, with its block at 0x4010-0x4020. Frame 1 resumes at 0x4018 and is
// looked up at 0x4017, which lies inside. The stack goes on beyond it, so a missing caller can
// only come from the stop at main, and the last check shows the option lifting it.
TEST_F(FrameTest, StopsAtMainUnlessPastMain) {
  build(3);
  static minimal_symbol main_sym;
  main_sym.linkage_name = "main";
  main_sym.address = func_of(1);
  static symbol main_fn;
  main_fn.linkage_name = "main";
  block body;
  body.start = func_of(1), body.end = func_of(1) + 0x10, body.function = &main_fn;
  main_block = &body;
  zektest::scoped_symbol_tables tables;
  tables.minimal_symbols = [](const char *name, objfile *) {
    return std::string(name) == "main" ? bound_minimal_symbol{&main_sym, nullptr}
                                       : bound_minimal_symbol{};
  };
  tables.blocks = [](uint64_t pc) -> const block * {
    return pc >= main_block->start && pc < main_block->end ? main_block : nullptr;
  };
  frame_info *f1 = frame_at(1);
  EXPECT_EQ(get_frame_func(f1), func_of(1));
  EXPECT_EQ(get_prev_frame(f1), nullptr);
  user_set_backtrace_options.backtrace_past_main = true;
  EXPECT_NE(get_prev_frame(f1), nullptr);
}

// Where unwinding stops and why, for stacks broken in different ways.
struct stop_case {
  const char *name;
  std::vector<fake_level> levels;
  int stops_at;
  const char *reason;
};

// Outermost describes only level 0, so frame 1 is the end. In same_id level 2 repeats the stack
// and function of level 1. In inner_id the stack falls from 0x10200 to 0x10100 where a caller's
// should rise; frame 1 is still handed out, and the check stops at it. In pc_saved_in_one_place
// level 1 uses level 0's save area, so both would find their caller's pc in the same slot and
// unwinding could never advance.
const stop_case stop_cases[] = {
    {"outermost", {{stack_of(0), func_of(0), save_of(0)}}, 1, "outermost"},
    {"same_id",
     {{stack_of(0), func_of(0), save_of(0)},
      {stack_of(1), func_of(1), save_of(1)},
      {stack_of(1), func_of(1), save_of(2)}},
     1,
     "previous frame identical to this frame (corrupt stack?)"},
    {"inner_id",
     {{stack_of(2), func_of(0), save_of(0)}, {stack_of(1), func_of(1), save_of(1)}},
     1,
     "previous frame inner to this frame (corrupt stack?)"},
    {"pc_saved_in_one_place",
     {{stack_of(0), func_of(0), save_of(0)},
      {stack_of(1), func_of(1), save_of(0)},
      {stack_of(2), func_of(2), save_of(2)}},
     1,
     "frame did not save the PC"},
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second Test base
// besides the one FrameTest already has.
class FrameStops : public FrameTest, public ::testing::WithParamInterface<stop_case> {};

TEST_P(FrameStops, ReasonAndText) {
  // Calling build first fills the save areas of levels 0 to 3 in memory, so the broken levels put
  // in afterwards still point at readable slots. The swap comes before any frame is made.
  build(4);
  stack_.levels = GetParam().levels;
  frame_info *last = get_current_frame();
  while (frame_info *prev = get_prev_frame(last)) last = prev;
  EXPECT_EQ(get_frame_level(last), GetParam().stops_at);
  EXPECT_STREQ(frame_stop_reason_string(last), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameStops, ::testing::ValuesIn(stop_cases),
                         [](const auto &p) { return std::string(p.param.name); });

// An unwinder whose stop check does not compute the frame's id.
unwind_stop_reason no_reason(frame_info *, void **) { return UNWIND_NO_REASON; }
const frame_unwind no_reason_unwind = {
    NORMAL_FRAME,         no_reason, fake_this_id, fake_prev_register, nullptr,
    frame_sniffer_always, nullptr,   nullptr};

TEST_F(FrameTest, CallerEqualToTheInnermostFrameIsACycleNotAnInternalError) {
  build(2);
  prepend_frame_unwinder(farch_.get(), &no_reason_unwind);
  // Both levels now have the id stack 0x10000, code 0x4000. As the stop check computes no id,
  // frame 0's own id may still be unknown when its caller's is compared with it; the duplicate has
  // to be noticed all the same.
  stack_.levels[1] = stack_.levels[0];
  // The caller is looked for before anything asked for frame 0's id.
  frame_info *f0 = get_current_frame();
  EXPECT_EQ(get_frame_unwind_stop_reason(f0), UNWIND_SAME_ID);
  // Dropping the duplicate caller must leave frame 0 itself usable, with its id intact.
  EXPECT_TRUE(frame_id_eq(get_frame_id(f0), make_frame_id(stack_of(0), func_of(0))));
  EXPECT_EQ(get_prev_frame(f0), nullptr);
}

// An unwinder whose ids come from memory that cannot be read past level 0.
void memory_id(frame_info *frame, void **, frame_id *id) {
  // Level 0 reads its stack address from its saved sp slot, which build filled with 0x10100. Every
  // other level reads 0xdead0000, which the tests never fill, so computing its id raises a memory
  // error.
  CORE_ADDR at = get_frame_level(frame) == 0 ? save_of(0) + 4 * sp_reg : 0xdead0000;
  *id = make_frame_id(frame_memory_unsigned(frame, at, 4), 0x40);
}
const frame_unwind memory_id_unwind = {
    NORMAL_FRAME, default_unwind_stop_reason, memory_id, fake_prev_register,
    nullptr,      frame_sniffer_always,       nullptr,   nullptr};

TEST_F(FrameTest, MemoryErrorKeepsItsMessage) {
  build(2);
  prepend_frame_unwinder(farch_.get(), &memory_id_unwind);
  frame_info *f0 = get_current_frame();
  // The error arises while frame 1's id is computed, but it is not thrown at whoever asks for the
  // caller. The caller is null, and frame 0 keeps both the stop reason and the text with the
  // address.
  EXPECT_EQ(get_prev_frame(f0), nullptr);
  EXPECT_EQ(get_frame_unwind_stop_reason(f0), UNWIND_MEMORY_ERROR);
  EXPECT_STREQ(frame_stop_reason_string(f0), "Cannot access memory at address 0xdead0000");
}

TEST_F(FrameTest, NoFramesWithoutRegistersOrThread) {
  build(1);
  // The three refusals are tried one at a time: no thread selected, then a selected thread that is
  // running, then a stopped thread without registers. Each condition is undone before the next is
  // set up, since it would hide the later message.
  switch_to_no_thread();
  EXPECT_EQ(error_of([] { get_current_frame(); }), "No thread selected.");
  EXPECT_EQ(error_of([] { get_selected_frame("No stack."); }), "No stack.");
  EXPECT_EQ(selected_frame_if_frames(), nullptr);
  switch_to_thread(frames_->thread());
  frames_->thread()->executing = true;
  EXPECT_EQ(error_of([] { get_current_frame(); }), "Selected thread is running.");
  frames_->thread()->executing = false;
  zektest::test_layer plain;
  // The plain layer is put on top of the register target and supplies no registers. The scoped
  // object takes it off again when the test ends.
  scoped_top_target none(&plain);
  EXPECT_EQ(error_of([] { get_current_frame(); }), "No registers.");
}

TEST_F(FrameTest, UnavailablePcHasNoFunction) {
  build(1);
  // The raw registers are indexed by number, so cutting the list to pc_reg entries drops the pc
  // and everything numbered above it, while the lower registers stay readable.
  target_.raw.resize(pc_reg);  // the target supplies no pc
  frame_info *f0 = get_current_frame();
  CORE_ADDR pc = 1, start = 0;
  EXPECT_FALSE(get_frame_pc_if_available(f0, &pc));
  EXPECT_FALSE(frame_function_start_if_available(f0, &start));
  // On failure the output is overwritten with all ones, not left at its old 0. The second call
  // must fail in the same way, so a remembered failure may not be taken for a known start.
  EXPECT_EQ(start, ~static_cast<CORE_ADDR>(0));
  EXPECT_FALSE(frame_function_start_if_available(f0, &start));
  EXPECT_EQ(error_of([&] { get_frame_func(f0); }), "PC not available");
}

TEST_F(FrameTest, NewFrameStandsAlone) {
  build(2);
  // The id comes from the two arguments, not from the fake stack's level 0 at 0x10000 and 0x4000.
  // The frame has level 0 but is not entered among the frames that a search by id finds.
  frame_info *f = create_new_frame(0x3000, 0x4444);
  EXPECT_EQ(get_frame_level(f), 0);
  EXPECT_EQ(get_frame_pc(f), 0x4444u);
  EXPECT_TRUE(frame_id_eq(get_frame_id(f), make_frame_id(0x3000, 0x4444)));
  EXPECT_NE(find_frame_by_id(make_frame_id(0x3000, 0x4444)), f);
}

TEST_F(FrameTest, PopRestoresTheCallersRegistersAndRefusesTheOutermost) {
  build(1);
  frame_info *f1 = frame_at(1);
  ASSERT_NE(f1, nullptr);
  // Popping a frame installs its caller's registers, and with build(1) frame 1 is outermost and
  // has no caller to take them from.
  EXPECT_EQ(error_of([&] { pop_frame(f1); }), "Cannot pop the initial frame.");
  pop_frame(get_current_frame());
  // Frame 0's caller becomes the live state: the thread's own pc register now holds 0x4018, and
  // the new current frame shows the same value. Frames fetched before the pop, such as f1, are
  // stale from here on.
  EXPECT_EQ(regcache_read_pc(current_thread_regcache()), func_of(1) + 8);
  EXPECT_EQ(get_frame_pc(get_current_frame()), func_of(1) + 8);
}

TEST_F(FrameTest, RegisterBytesAcrossRegisters) {
  build(1);
  target_.set(1, 0x11223344);
  target_.set(2, 0x55667788);
  frame_info *f0 = get_current_frame();
  uint8_t buf[4] = {};
  int optimized = 1, unavailable = 1;
  // The offset counts across consecutive registers. Registers 1 and 2 form the run 11 22 33 44 55
  // 66 77 88, so offset 6 skips register 1 and starts at the third byte of register 2, giving 77
  // 88. Offset 2 with length 4 takes half of each.
  ASSERT_TRUE(get_frame_register_bytes(f0, 1, 6, 2, buf, &optimized, &unavailable));
  EXPECT_EQ(buf[0], 0x77);
  EXPECT_EQ(buf[1], 0x88);
  EXPECT_EQ(optimized + unavailable, 0);
  ASSERT_TRUE(get_frame_register_bytes(f0, 1, 2, 4, buf, &optimized, &unavailable));
  EXPECT_EQ(std::vector<uint8_t>(buf, buf + 4), (std::vector<uint8_t>{0x33, 0x44, 0x55, 0x66}));
  // Twelve bytes are more than the registers from D30 onward hold, so the request is blamed on the
  // debug information and not cut short.
  EXPECT_EQ(error_of([&] {
              get_frame_register_bytes(f0, SPARC32_D30_REGNUM, 0, 12, buf, &optimized,
                                       &unavailable);
            }),
            "Bad debug information detected: Attempt to read 12 bytes from registers.");
  // Frame 1's registers are in frame 0's save area: writing goes there.
  frame_info *f1 = get_prev_frame(f0);
  const uint8_t word[4] = {1, 2, 3, 4};
  // Register 3 of frame 1 is saved at offset 4 * 3 = 12 of frame 0's save area, which is why the
  // bytes are looked for in memory there and not in the live registers.
  put_frame_register_bytes(f1, 3, 0, 4, word);
  EXPECT_EQ(target_.bytes[save_of(0) + 12], 1);
  EXPECT_EQ(target_.bytes[save_of(0) + 15], 4);
  // Parts of two registers: the rest of each keeps its bytes.
  const uint8_t pair[4] = {9, 8, 7, 6};
  // Offset 2 puts 9 8 into the last two bytes of register 3 and 7 6 into the first two of register
  // 4. Bytes 1 2 are left from the write before, and the closing zeros are what build stored.
  put_frame_register_bytes(f1, 3, 2, 4, pair);
  std::vector<uint8_t> saved;
  for (CORE_ADDR i = 0; i < 8; ++i) saved.push_back(target_.bytes[save_of(0) + 12 + i]);
  EXPECT_EQ(saved, (std::vector<uint8_t>{1, 2, 9, 8, 7, 6, 0, 0}));
}

// ---- the unwinder search

std::vector<std::string> &asked() {
  // The log lasts for the whole run, so each test that reads it clears it before its search
  // starts.
  static std::vector<std::string> names;
  return names;
}

// Each letter and answer makes a sniffer function of its own and, below, an unwinder object of its
// own. That lets the log name who was asked, and lets frame_unwinder_is tell which one was chosen.
template <char Name, bool Accepts>
bool recording_sniffer(const frame_unwind *, frame_info *, void **) {
  asked().push_back(std::string(1, Name));
  return Accepts;
}

template <char Name, bool Accepts>
const frame_unwind recording_unwind = {
    NORMAL_FRAME, default_unwind_stop_reason,       fake_this_id, fake_prev_register,
    nullptr,      recording_sniffer<Name, Accepts>, nullptr,      nullptr};

// It sets the cache pointer before raising the unavailable error. The search has to take that
// error as a refusal and go on to the next unwinder, even though this one has already touched the
// cache.
bool unavailable_sniffer(const frame_unwind *, frame_info *, void **cache) {
  asked().push_back("U");
  *cache = frame_cache_obstack_alloc(8);
  raise_error_with_code(ERRCODE_UNAVAILABLE, "not here");
}
// A plain error, unlike the unavailable one above, ends the search and reaches whoever asked for
// the frame's type.
bool failing_sniffer(const frame_unwind *, frame_info *, void **) {
  asked().push_back("E");
  raise_error("sniffer failed");
}
const frame_unwind unavailable_unwind = {
    NORMAL_FRAME, default_unwind_stop_reason, fake_this_id, fake_prev_register,
    nullptr,      unavailable_sniffer,        nullptr,      nullptr};
const frame_unwind failing_unwind = {NORMAL_FRAME, default_unwind_stop_reason,
                                     fake_this_id, fake_prev_register,
                                     nullptr,      failing_sniffer,
                                     nullptr,      nullptr};

TEST_F(FrameTest, PrependedNewestFirstThenAppendedInOrder) {
  // build is not called here, so fake_unwind is not in the list and cannot accept the frame before
  // the recording unwinders are asked.
  target_.set(pc_reg, 0x4000);
  asked().clear();
  prepend_frame_unwinder(farch_.get(), &recording_unwind<'A', false>);
  prepend_frame_unwinder(farch_.get(), &recording_unwind<'B', false>);
  append_frame_unwinder(farch_.get(), &recording_unwind<'C', false>);
  append_frame_unwinder(farch_.get(), &recording_unwind<'D', true>);
  prepend_frame_unwinder(farch_.get(), &unavailable_unwind);
  EXPECT_EQ(get_frame_type(get_current_frame()), NORMAL_FRAME);
  // U was prepended last and is asked first, then B before the older A. The appended C and D
  // follow in the order they were added, and D accepts, which ends the search.
  EXPECT_EQ(asked(), (std::vector<std::string>{"U", "B", "A", "C", "D"}));
  EXPECT_TRUE(frame_unwinder_is(get_current_frame(), &recording_unwind<'D', true>));
}

TEST_F(FrameTest, SnifferErrorReachesTheCallerAndTheSearchRunsAgain) {
  build(1);
  prepend_frame_unwinder(farch_.get(), &failing_unwind);
  asked().clear();
  EXPECT_EQ(error_of([] { get_frame_type(get_current_frame()); }), "sniffer failed");
  // The failure is not stored as a result: the second question runs the search again, which is why
  // E is logged twice.
  EXPECT_EQ(error_of([] { get_frame_type(get_current_frame()); }), "sniffer failed");
  EXPECT_EQ(asked(), (std::vector<std::string>{"E", "E"}));
}

// ---- dummy frames

std::vector<std::pair<int, int>> &dtor_calls() {
  static std::vector<std::pair<int, int>> calls;
  return calls;
}
// The data pointer carries a small number that tells which call was registered. The tests expect
// valid to be 1 when the dummy frame is popped and 0 when it is discarded.
void record_dtor(void *data, int valid) {
  dtor_calls().push_back({static_cast<int>(reinterpret_cast<intptr_t>(data)), valid});
}

// The caller's registers before a call: pc and sp.
std::unique_ptr<inferior_call_state> saved_state(zekarch *arch, CORE_ADDR pc, CORE_ADDR sp) {
  return std::make_unique<inferior_call_state>(
      std::make_unique<readonly_detached_regcache>(arch, [pc, sp](int regnum, zek_byte *buf) {
        // Only the pc and sp are known in the saved state; all other registers read as
        // unavailable. These two are what is needed to recognise the next dummy frame or to leave
        // the dummies.
        if (regnum != pc_reg && regnum != sp_reg) return REG_UNAVAILABLE;
        unsigned_integer_to_bytes(buf, 4, ZEKARCH_BIG, regnum == pc_reg ? pc : sp);
        return REG_VALID;
      }));
}

TEST_F(FrameTest, DummyFramesNest) {
  build(0);
  thread_info *t = frames_->thread();
  // The outer call was made from 0x5000 with sp 0x30000; the inner one
  // from inside the outer call's dummy location.
  push_dummy_frame(saved_state(farch_.get(), 0x5000, 0x30000), make_frame_id(0x2f000, 0x6000), t);
  push_dummy_frame(saved_state(farch_.get(), 0x6000, 0x2f000), make_frame_id(0x2e000, 0x7000), t);
  register_dummy_frame_dtor(make_frame_id(0x2f000, 0x6000), t, record_dtor,
                            reinterpret_cast<void *>(1));
  register_dummy_frame_dtor(make_frame_id(0x2e000, 0x7000), t, record_dtor,
                            reinterpret_cast<void *>(2));
  // The live pc 0x7000 and sp 0x2e000 match the inner dummy's id. Its saved registers give 0x6000
  // and 0x2f000, which match the outer dummy, and that one's saved registers give 0x5000 and
  // 0x30000, which match none. So the chain runs dummy, dummy, normal.
  target_.set(pc_reg, 0x7000);
  target_.set(sp_reg, 0x2e000);

  frame_info *f0 = get_current_frame();
  EXPECT_EQ(get_frame_type(f0), DUMMY_FRAME);
  frame_info *f1 = get_prev_frame(f0);
  ASSERT_NE(f1, nullptr);
  EXPECT_EQ(get_frame_type(f1), DUMMY_FRAME);
  EXPECT_EQ(get_frame_pc(f1), 0x6000u);
  frame_info *f2 = get_prev_frame(f1);
  ASSERT_NE(f2, nullptr);
  EXPECT_EQ(get_frame_type(f2), NORMAL_FRAME);
  EXPECT_EQ(get_frame_pc(f2), 0x5000u);

  EXPECT_TRUE(find_dummy_frame_dtor(record_dtor, reinterpret_cast<void *>(2)));
  // The function alone is not enough for a match: 3 was never registered as data, although
  // record_dtor was.
  EXPECT_FALSE(find_dummy_frame_dtor(record_dtor, reinterpret_cast<void *>(3)));
  // Popping the inner call leaves the outer one in place.
  pop_frame(f0);
  EXPECT_EQ(dtor_calls(), (std::vector<std::pair<int, int>>{{2, 1}}));
  f0 = get_current_frame();
  // Popping restored the registers saved for the inner call, so the thread now stands at the outer
  // dummy's location and f0 has to be fetched anew.
  EXPECT_EQ(get_frame_pc(f0), 0x6000u);
  EXPECT_EQ(get_frame_type(f0), DUMMY_FRAME);
  // Discarding drops the record without restoring registers, so the pc stays at 0x6000. The
  // frame's type was decided while the dummy was still there, hence the flush before it is asked
  // again; the same location is then an ordinary frame.
  discard_dummy_frame(make_frame_id(0x2f000, 0x6000), t);
  EXPECT_EQ(dtor_calls(), (std::vector<std::pair<int, int>>{{2, 1}, {1, 0}}));
  reinit_frame_cache();
  EXPECT_EQ(get_frame_type(get_current_frame()), NORMAL_FRAME);
  dtor_calls().clear();
}

int dummy_id_calls = 0;

TEST_F(FrameTest, NoCallInProgressAsksNoDummyId) {
  build(1);
  dummy_id_calls = 0;
  // The hook counts its calls and passes them on to the default. With no dummy recorded it must
  // not be called at all. One dummy with an unrelated id is enough to require the comparison, and
  // the frame still comes out as normal.
  farch_->dummy_id = [](zekarch *a, frame_info *f) {
    ++dummy_id_calls;
    return default_dummy_frame_id(a, f);
  };
  EXPECT_EQ(get_frame_type(get_current_frame()), NORMAL_FRAME);
  EXPECT_EQ(dummy_id_calls, 0);
  push_dummy_frame(saved_state(farch_.get(), 0x5000, 0x30000), make_frame_id(1, 2),
                   frames_->thread());
  reinit_frame_cache();
  EXPECT_EQ(get_frame_type(get_current_frame()), NORMAL_FRAME);
  EXPECT_GT(dummy_id_calls, 0);
}

TEST_F(FrameTest, DummyOfAnotherThreadIsNotMatched) {
  build(0);
  inferior *other_inf = create_inferior_object(1);
  thread_info *other = add_thread_silent(ptid_t{1, 2, 0});
  // The dummy's id equals that of the current stop, pc 0x7000 and sp 0x2e000, so nothing but its
  // owner, a thread of process 1 that is not selected, can keep it from matching.
  push_dummy_frame(saved_state(farch_.get(), 0x5000, 0x30000), make_frame_id(0x2e000, 0x7000),
                   other);
  target_.set(pc_reg, 0x7000);
  target_.set(sp_reg, 0x2e000);
  EXPECT_EQ(get_frame_type(get_current_frame()), NORMAL_FRAME);
  string_file dump;
  print_dummy_frames(&dump);
  EXPECT_NE(dump.string().find(": id={stack=0x2e000,code=0x7000,!special}, ptid=process 1\n"),
            std::string::npos);
  // The dummy belongs to the thread added above, so it is dropped before that thread's process is
  // deleted.
  discard_all_dummy_frames();
  exit_inferior_quietly(other_inf);
  delete_inferior(other_inf);
}

// ---- inline frames and blocks
//
// f (a real function) at 0x1000-0x1100 has g inlined at 0x1040-0x1080,
// which has h inlined at 0x1040-0x1060: a stop at 0x1040 is at the start
// of both.

struct inline_blocks {
  symbol f_sym, g_sym, h_sym;
  block global, f, g, h;
  // The blocks and symbols point at each other inside this one object, so it must stay where it
  // was built: a copy would still point into the original. The superblock links h, g, f, global
  // are the nesting, and only g and h are marked inlined.
  inline_blocks() {
    global.is_global = true;
    f = block{};
    f.start = 0x1000, f.end = 0x1100, f.function = &f_sym, f.superblock = &global;
    g.start = 0x1040, g.end = 0x1080, g.function = &g_sym, g.superblock = &f, g.inlined = true;
    h.start = 0x1040, h.end = 0x1060, h.function = &h_sym, h.superblock = &g, h.inlined = true;
    f_sym.linkage_name = "f", g_sym.linkage_name = "g", h_sym.linkage_name = "h";
    f_sym.value.blk = &f, g_sym.value.blk = &g, h_sym.value.blk = &h;
  }
};

inline_blocks *blocks_now = nullptr;
int block_lookups = 0;

// Only the innermost block is returned; the outer ones are reached through superblock. The ranges
// are half-open and tried from the inside out: 0x1040 gives h, 0x1060 gives g and 0x1080 gives f.
const block *innermost_at(uint64_t pc) {
  ++block_lookups;
  inline_blocks *b = blocks_now;
  if (pc >= 0x1040 && pc < 0x1060) return &b->h;
  if (pc >= 0x1060 && pc < 0x1080) return &b->g;
  if (pc >= 0x1000 && pc < 0x1100) return &b->f;
  return nullptr;
}

class InlineTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    blocks_now = &blocks_;
    tables_.emplace();
    tables_->blocks = innermost_at;
    build(1);
    // These changes come after build, which creates level 0 and sets the pc to 0x4004. The stop is
    // moved into f's code, to the address where both g and h begin.
    stack_.levels[0].func = 0x1000;
    stack_.by_pc = true;
    target_.set(pc_reg, 0x1040);
  }
  // Lists the functions from the innermost frame outward. The closing "?" in the tests is the
  // caller at 0x4018, for which there is no block and so no symbol.
  std::vector<std::string> chain() {
    std::vector<std::string> out;
    for (frame_info *f = get_current_frame(); f; f = get_prev_frame(f)) {
      symbol *s = get_frame_function_symbol(f);
      out.push_back(std::string(s ? s->linkage_name : "?") +
                    (get_frame_type(f) == INLINE_FRAME ? "(inline)" : ""));
    }
    return out;
  }
  inline_blocks blocks_;
};

TEST_F(InlineTest, WithoutSkippingEachInlinedFunctionHasAFrame) {
  EXPECT_EQ(chain(), (std::vector<std::string>{"h(inline)", "g(inline)", "f", "?"}));
  frame_info *h = get_current_frame();
  frame_info *g = get_prev_frame(h);
  frame_id real = get_frame_id(get_prev_frame(g));
  EXPECT_EQ(get_frame_id(g).stack_addr, real.stack_addr);
  EXPECT_EQ(get_frame_id(g).code_addr, 0x1040u);
  // The inline frames share the real frame's stack address, and g and h both start at 0x1040. The
  // artificial depth, counted from the real frame, is what tells them apart, and what makes h
  // inner to g.
  EXPECT_EQ(get_frame_id(g).artificial_depth, 1);
  EXPECT_EQ(get_frame_id(h).artificial_depth, 2);
  EXPECT_TRUE(frame_id_inner(farch_.get(), get_frame_id(h), get_frame_id(g)));
}

TEST_F(InlineTest, StopAtTheirStartHidesThemUntilSteppedInto) {
  thread_info *t = frames_->thread();
  reinit_frame_cache();
  skip_inline_frames(t, nullptr);
  EXPECT_EQ(inline_skipped_frames(t), 2);
  // The symbol is that of the outermost hidden function, the one that the next step into an inline
  // frame will show.
  EXPECT_EQ(inline_skipped_symbol(t), &blocks_.g_sym);
  EXPECT_EQ(chain(), (std::vector<std::string>{"f", "?"}));
  // The count covers hidden callees too: f is the first frame shown, yet two functions are inlined
  // at its pc.
  EXPECT_EQ(frame_inlined_callee_count(get_current_frame()), 2);
  // Each step reveals one more frame from the outside in, without moving the pc. After two steps
  // nothing is hidden, and a third is an internal error, so a caller must check the count first.
  step_into_inline_frame(t);
  EXPECT_EQ(chain(), (std::vector<std::string>{"g(inline)", "f", "?"}));
  step_into_inline_frame(t);
  EXPECT_EQ(chain(), (std::vector<std::string>{"h(inline)", "g(inline)", "f", "?"}));
  EXPECT_TRUE(
      asserts([&] { step_into_inline_frame(t); }, "state != NULL && state->skipped_frames > 0"));
  // A moved pc forgets the record.
  clear_inline_frame_state(t->ptid);
  skip_inline_frames(t, nullptr);
  // 0x1044 is still inside both inlined functions but is not the pc the record was made for, so
  // the count drops from 2 to 0 and their frames would be shown.
  target_.set(pc_reg, 0x1044);
  target_state_changed();
  EXPECT_EQ(inline_skipped_frames(t), 0);
}

TEST_F(InlineTest, UserBreakpointOnTheInlinedFunctionShowsIt) {
  breakpoint bp;
  bp.number = 1;
  bp.type = bp_breakpoint;
  bp_location *loc = new bp_location(&bp, bp_loc_software_breakpoint);
  // The location names h, the innermost function. Since h was asked for by name, nothing is
  // hidden, not even g around it.
  loc->symbol = &blocks_.h_sym;
  bpstat *hits = nullptr;
  bpstat **tail = &hits;
  // The new entry links itself into the chain through tail, so it is not leaked here:
  // bpstat_free_chain releases it by way of hits.
  new bpstat(loc, &tail);
  decref_bp_location(&loc);  // the entry holds it now
  skip_inline_frames(frames_->thread(), hits);
  bpstat_free_chain(&hits);
  EXPECT_EQ(inline_skipped_frames(frames_->thread()), 0);
  EXPECT_EQ(chain()[0], "h(inline)");
}

TEST_F(InlineTest, ClearingByProcessKeepsOtherProcesses) {
  thread_info *a = frames_->thread();
  inferior *other = create_inferior_object(7);
  thread_info *b = add_thread_silent(ptid_t{7, 1, 0});
  skip_inline_frames(a, nullptr);
  skip_inline_frames(b, nullptr);
  // A ptid with only the process part set stands for every thread of that process, so b's record
  // goes while a, in another process, keeps its count of 2.
  clear_inline_frame_state(ptid_t{7, 0, 0});
  EXPECT_EQ(inline_skipped_frames(a), 2);
  EXPECT_EQ(inline_skipped_frames(b), 0);
  exit_inferior_quietly(other);
  delete_inferior(other);
}

// Debug information that answers differently once read in more detail
// (a shallower block than the inline frames already made) is an ordinary
// error, never the internal-error question.
TEST_F(InlineTest, BlocksThatNoLongerNestAreBadDebugInformation) {
  frame_info *h = get_current_frame();
  // Asking for the type settles the frame as h's inline frame while the blocks still nest. With
  // the tables changed afterwards, one inline frame already exists at a pc where no inlined
  // function is found any more.
  get_frame_type(h);
  zektest::scoped_symbol_tables tables;
  tables.blocks = [](uint64_t) -> const block * { return &blocks_now->f; };
  // The next frame sees no inlined function at the pc.
  EXPECT_EQ(error_of([&] { get_frame_type(get_prev_frame_always(h)); }),
            "Bad debug information detected: more inline frames than inlined functions at "
            "0x1040.");
}

TEST_F(InlineTest, MoreHiddenFramesThanInlinedFunctionsIsBadDebugInformation) {
  thread_info *t = frames_->thread();
  skip_inline_frames(t, nullptr);
  zektest::scoped_symbol_tables tables;
  tables.blocks = [](uint64_t) -> const block * { return &blocks_now->g; };
  // The record of two hidden frames survives the flush because the pc has not moved, while the
  // frames are worked out again. The new tables show only g inlined at 0x1040, so 2 hidden frames
  // stand against 1 function.
  reinit_frame_cache();
  EXPECT_EQ(error_of([] { get_frame_type(get_current_frame()); }),
            "Bad debug information detected: more hidden inline frames than inlined functions "
            "at 0x1040.");
}

// ---- the function at a pc

struct split_function {
  symbol sym;
  block b;
  // The block's start and end span the hole between 0x120 and 0x300 as well; the ranges say what
  // is really covered. The symbol points at the member block, so the object must not be copied.
  split_function(std::vector<block_range> ranges) {
    sym.linkage_name = "split";
    b.start = 0x100, b.end = 0x340, b.function = &sym, b.ranges = std::move(ranges);
    sym.value.blk = &b;
  }
};
// The block lookup installed by the fixture reads through this pointer, so each test sets it
// before its first lookup.
split_function *split_now = nullptr;

class FunctionLookupTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    tables_.emplace();
    tables_->blocks = [](uint64_t pc) -> const block * {
      for (const block_range &r : split_now->b.ranges)
        if (pc >= r.start && pc < r.end) return &split_now->b;
      return nullptr;
    };
    tables_->compunits = [](uint64_t pc) {
      // The value 1 is a mere token for a unit being there. Nothing may follow the pointer, only
      // compare it with null.
      return pc < 0x1000 ? reinterpret_cast<compunit_symtab *>(1) : nullptr;
    };
  }
};

TEST_F(FunctionLookupTest, SplitFunctionRanges) {
  split_function fn({{0x100, 0x120}, {0x300, 0x340}});
  split_now = &fn;
  const char *name = nullptr;
  CORE_ADDR start = 0, end = 0;
  // The partial lookup reports the range that holds the pc, 0x300-0x340. The entry lookup reports
  // the range that holds the function's entry, 0x100-0x120, for the same pc, and the function's
  // start is the entry in either case.
  ASSERT_TRUE(find_pc_partial_function(0x310, &name, &start, &end));
  EXPECT_STREQ(name, "split");
  EXPECT_EQ(start, 0x300u);
  EXPECT_EQ(end, 0x340u);
  ASSERT_TRUE(find_function_entry_range_from_pc(0x310, &name, &start, &end));
  EXPECT_EQ(start, 0x100u);
  EXPECT_EQ(end, 0x120u);
  EXPECT_EQ(function_start_at_pc(0x310), 0x100u);
  // Outside every section and function: nothing, and every output cleared.
  EXPECT_FALSE(find_pc_partial_function(0x2000, &name, &start, &end));
  EXPECT_EQ(name, nullptr);
  EXPECT_EQ(start + end, 0u);
}

TEST_F(FunctionLookupTest, EntryOutsideEveryRangeIsBadDebugInformation) {
  // An empty first range: the entry pc lies in no range.
  split_function fn({{0x100, 0x100}, {0x300, 0x340}});
  split_now = &fn;
  CORE_ADDR start = 0, end = 0;
  // The pc 0x310 lies in the second range, so the function itself is found. It is the search for
  // the range with the entry that fails, as 0x100-0x100 holds no address.
  EXPECT_EQ(error_of([&] { find_function_entry_range_from_pc(0x310, nullptr, &start, &end); }),
            "Bad debug information detected: no range of function split holds its entry 0x100.");
}

block *inner_block_now = nullptr;

TEST_F(FunctionLookupTest, PcOutsideItsFunctionsRangesIsBadDebugInformation) {
  // A lexical block at 0x200 inside a function whose ranges leave it out.
  split_function fn({{0x100, 0x120}, {0x300, 0x340}});
  split_now = &fn;
  block inner;
  // The superblock makes the split function the owner of 0x204 even though neither of its ranges
  // holds that address, so there is no range to report.
  inner.start = 0x200, inner.end = 0x210, inner.superblock = &fn.b;
  inner_block_now = &inner;
  zektest::scoped_symbol_tables tables;
  tables.blocks = [](uint64_t pc) -> const block * {
    return pc >= 0x200 && pc < 0x210 ? inner_block_now : nullptr;
  };
  tables.compunits = [](uint64_t) { return reinterpret_cast<compunit_symtab *>(1); };
  EXPECT_EQ(error_of([] { find_pc_partial_function(0x204, nullptr, nullptr, nullptr); }),
            "Bad debug information detected: no range of function split holds 0x204.");
}

// A text section at 0x100-0x1000 with a function at 0x200-0x400 that has
// debug information, and minimal symbols "near" (0x300-0x340, inside the
// function), "far" (0x500-0x520) and "stray" (0x1f00, outside every
// section).
struct partial_case {
  const char *name;
  CORE_ADDR pc;
  bool found;
  const char *function;
  CORE_ADDR start, end;
  bool has_block;
};

// At 0x310 both fn, from 0x200, and near, from 0x300, apply, and the later start wins; no block is
// returned, because the answer did not come from debug information. At 0x2000 the symbol lookup
// would offer stray, but the address lies in no section, so nothing is found.
const partial_case partial_cases[] = {
    {"debug_info_only", 0x250, true, "fn", 0x200, 0x400, true},
    {"nearer_minimal_symbol_wins", 0x310, true, "near", 0x300, 0x340, false},
    {"minimal_symbol_only", 0x505, true, "far", 0x500, 0x520, false},
    {"outside_every_section", 0x2000, false, nullptr, 0, 0, false},
};

class PartialFunction : public FrameTest, public ::testing::WithParamInterface<partial_case> {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // The section, symbols and block are static so that the lambdas below, which capture nothing,
    // can refer to them. Their fields are set again for every case.
    static obj_section text;
    text.name = ".text", text.addr = 0x100, text.endaddr = 0x1000;
    static symbol fn_sym;
    fn_sym.linkage_name = "fn";
    static block fn_block;
    fn_block.start = 0x200, fn_block.end = 0x400, fn_block.function = &fn_sym;
    static minimal_symbol near_sym, far_sym, stray_sym;
    near_sym = {.linkage_name = "near",
                .lazy_demangled_name = nullptr,
                .address = 0x300,
                .size = 0x40,
                .section = &text,
                .type = mst_text,
                .has_size = true};
    far_sym = {.linkage_name = "far",
               .lazy_demangled_name = nullptr,
               .address = 0x500,
               .size = 0x20,
               .section = &text,
               .type = mst_text,
               .has_size = true};
    stray_sym = {.linkage_name = "stray",
                 .lazy_demangled_name = nullptr,
                 .address = 0x1f00,
                 .size = 0x10,
                 .section = nullptr,
                 .type = mst_text,
                 .has_size = true};
    tables_.emplace();
    tables_->blocks = [](uint64_t pc) -> const block * {
      return pc >= 0x200 && pc < 0x400 ? &fn_block : nullptr;
    };
    tables_->compunits = [](uint64_t pc) {
      return pc < 0x1000 ? reinterpret_cast<compunit_symtab *>(1) : nullptr;
    };
    addresses_.emplace();
    addresses_->sections_at = [](uint64_t pc) -> obj_section * {
      return pc >= text.addr && pc < text.endaddr ? &text : nullptr;
    };
    addresses_->symbols_at = [](uint64_t pc, obj_section *) {
      // The thresholds run from high to low, so the last symbol that starts at or below the pc is
      // picked. Its size is not looked at here: 0x450 still gives near, although near ends at
      // 0x340.
      minimal_symbol *m = pc >= 0x1f00  ? &stray_sym
                          : pc >= 0x500 ? &far_sym
                          : pc >= 0x300 ? &near_sym
                                        : nullptr;
      return bound_minimal_symbol{m, nullptr};
    };
  }
  std::optional<zektest::scoped_symbol_addresses> addresses_;
};

TEST_P(PartialFunction, NameAndRange) {
  const partial_case &c = GetParam();
  // The outputs start with wrong values, so the row that finds nothing also proves that a failed
  // lookup clears them.
  const char *name = "x";
  CORE_ADDR start = 1, end = 1;
  const block *b = nullptr;
  EXPECT_EQ(find_pc_partial_function(c.pc, &name, &start, &end, &b), c.found);
  EXPECT_STREQ(name, c.function);
  EXPECT_EQ(start, c.start);
  EXPECT_EQ(end, c.end);
  EXPECT_EQ(b != nullptr, c.has_block);
  // A second question inside the range is answered alike (from the cache).
  if (c.found) {
    // The end is exclusive, so end - 1 is the last address that must still give the same function,
    // 0x33f in the case of near.
    EXPECT_TRUE(find_pc_partial_function(c.end - 1, &name, &start, &end));
    EXPECT_EQ(start, c.start);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PartialFunction, ::testing::ValuesIn(partial_cases),
                         [](const auto &p) { return std::string(p.param.name); });

// ---- traditional and trampoline frames

TEST_F(FrameTest, RegisterMapSlots) {
  build(1);
  target_.set(3, 0x0a0b0c0d);
  target_.put(0x5000, {0xab, 0xcd, 0x11, 0x22, 0x33, 0x44});
  frame_info *f0 = get_current_frame();
  trad_frame_record *record = trad_cache_new(f0);
  // The slots lie back to back from 0x5000: register 1 in two bytes, register 2 in four bytes at
  // 0x5002. Register 4 would start at 0x5006, just where the size of 6 given below ends, so it is
  // left alone. The entry of zeros ends the map.
  static const regcache_map_entry map[] = {{1, 1, 2}, {1, 2, 4}, {1, 4, 4}, {0, 0, 0}};
  trad_cache_set_regmap(record, map, 0x5000, 6);
  auto read = [&](int regnum) {
    value *v = trad_cache_prev_register(record, f0, regnum);
    return bytes_to_unsigned_integer(value_get_contents(v), 4, ZEKARCH_BIG);
  };
  EXPECT_EQ(read(1), 0xabcdu);      // a 2-byte slot holds the value itself
  EXPECT_EQ(read(2), 0x11223344u);  // a full slot is where the register lives
  EXPECT_TRUE(trad_saved_is_addr(record->prev_regs, 2));
  EXPECT_TRUE(trad_saved_is_realreg(record->prev_regs, 4));  // past the size: untouched
  EXPECT_EQ(read(3), 0x0a0b0c0du);                           // untouched: the frame's own
  // An unknown register must come back as optimized out, which keeps it apart from one that was
  // merely never mentioned and still reads as the frame's own.
  trad_cache_set_unknown(record, 5);
  EXPECT_TRUE(value_is_optimized_out(trad_cache_prev_register(record, f0, 5)));
}

// The fixed stack 0x7000 occurs nowhere in the fake stack, so an id with it proves that this
// function made it. func is the address where the matched instructions begin, not the pc.
void tramp_init(const tramp_frame *, frame_info *, trad_frame_record *record, CORE_ADDR func) {
  trad_cache_set_id(record, make_frame_id(0x7000, func));
}

tramp_frame three_insns() {
  tramp_frame t{};
  t.type = SIGTRAMP_FRAME;
  t.insn_size = 4;
  // The mask of all ones compares every bit of the instruction word. The sentinel entry after the
  // third instruction ends the pattern, so the rest of the array is not compared.
  t.insn[0] = {0x82102001, ~0ull};
  t.insn[1] = {0x91d02010, ~0ull};
  t.insn[2] = {0x01000000, ~0ull};
  t.insn[3] = {TRAMP_SENTINEL_INSN, 0};
  t.init = tramp_init;
  return t;
}

TEST_F(FrameTest, TrampolineFoundAroundThePc) {
  build(1);
  static const tramp_frame tramp = three_insns();
  tramp_frame_prepend_unwinder(farch_.get(), &tramp);
  target_.put_words(0x6000, {0x82102001, 0x91d02010, 0x01000000});
  // The pc is at the second instruction, so the search has to step back to 0x6000 and match the
  // sequence from its start. That start becomes the code address of the frame's id.
  target_.set(pc_reg, 0x6004);
  frame_info *f0 = get_current_frame();
  EXPECT_EQ(get_frame_type(f0), SIGTRAMP_FRAME);
  EXPECT_TRUE(frame_id_eq(get_frame_id(f0), make_frame_id(0x7000, 0x6000)));
  // Elsewhere the patterns do not match.
  target_.set(pc_reg, func_of(0));
  target_state_changed();
  EXPECT_EQ(get_frame_type(get_current_frame()), NORMAL_FRAME);
}

TEST_F(FrameTest, TrampolineDescriptionsAreChecked) {
  static tramp_frame endless = three_insns();
  // Every entry is overwritten, the sentinel included, so counting the instructions reaches the
  // end of the array and the assertion fires.
  for (auto &insn : endless.insn) insn = {1, 1};
  EXPECT_TRUE(asserts([&] { tramp_frame_prepend_unwinder(farch_.get(), &endless); },
                      "ARRAY_SIZE (tramp_frame->insn) > i"));
  static tramp_frame wide = three_insns();
  wide.insn_size = 16;
  EXPECT_TRUE(asserts([&] { tramp_frame_prepend_unwinder(farch_.get(), &wide); },
                      "tramp_frame->insn_size <= sizeof (tramp_frame->insn[0].bytes)"));
}

TEST_F(FrameTest, FrameBaseDefaultsToTheIdsStack) {
  build(2);
  frame_info *f1 = frame_at(1);
  EXPECT_EQ(frame_base_address(f1), stack_of(1));
  // The base, locals and arguments functions return 1, 2 and 3, so a mix-up between them would
  // show in the result.
  static const frame_base_methods fixed = {nullptr,
                                           [](frame_info *, void **) -> CORE_ADDR { return 1; },
                                           [](frame_info *, void **) -> CORE_ADDR { return 2; },
                                           [](frame_info *, void **) -> CORE_ADDR { return 3; }};
  append_frame_base_sniffer(farch_.get(), [](frame_info *) { return &fixed; });
  // Frame 1 already answered with its default base, so the frames are rebuilt to let the new
  // sniffer be asked, and f1 is fetched again because the old pointer is no longer valid.
  reinit_frame_cache();
  f1 = frame_at(1);
  EXPECT_EQ(frame_locals_address(f1), 2u);
  EXPECT_EQ(frame_args_address(f1), 3u);
}

}  // namespace
}  // namespace zektest
