// Re-setting breakpoint locations without symbols: replacing a
// breakpoint's locations (ranged breakpoints, pending locations kept, a
// condition that no longer parses, the change notice), and what an exec
// and a new run of the inferior delete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zek/arch/sparc_tdep.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/breakpoint/probe.h"
#include "zek/support/cli_out.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/observable.h"
#include "zek/target/inf_child.h"
#include "zek/tests/frame_fake.h"
#include "zek/tests/type_test_env.h"

namespace zektest {
namespace {

// Register and memory target whose breakpoint insertions and removals go
// into a log shared with the probe below; an insertion can be made to fail.
class logging_target : public memory_breakpoint_target<register_target> {
 public:
  // Writes to the log before looking at fail, so a refused insertion still leaves "insert "
  // behind. The nonzero return reports the failure, and the base class is not called in that case.
  int insert_breakpoint(zekarch *arch, bp_target_info *bp) override {
    log += "insert ";
    if (fail) return 1;
    return memory_breakpoint_target<register_target>::insert_breakpoint(arch, bp);
  }
  // Removal ignores fail and goes through to the base class.
  int remove_breakpoint(zekarch *arch, bp_target_info *bp, remove_bp_reason reason) override {
    log += "remove ";
    return memory_breakpoint_target<register_target>::remove_breakpoint(arch, bp, reason);
  }
  // Each entry ends in a blank, so a run of calls reads as one string and a single comparison
  // checks both their number and their order.
  std::string log;
  bool fail = false;
};

// A probe whose semaphore calls write to the target's own log, which is what makes their order
// relative to insertions and removals visible. The other overrides give fixed, empty answers.
class counting_probe : public probe {
 public:
  // The log is borrowed, not owned, so the string must outlive the probe. The address 0x4010 is
  // also where the probe test puts its breakpoint.
  explicit counting_probe(std::string *shared_log)
      : probe("start", "tolk", 0x4010, nullptr), log(shared_log) {}
  CORE_ADDR address_in_objfile(objfile *) override { return address; }
  unsigned get_argument_count(zekarch *) override { return 0; }
  bool arguments_evaluable() override { return false; }
  value *argument_value(unsigned, frame_info *) override { return nullptr; }
  void argument_to_agent(agent_expr *, axs_value *, unsigned) override {}
  void semaphore_up(objfile *, zekarch *) override { *log += "up "; }
  void semaphore_down(objfile *, zekarch *) override { *log += "down "; }
  const static_probe_ops *kind_ops() const override { return nullptr; }
  std::string *log;
};

class ResetTest : public TypeTest {
 protected:
  // The architecture copy comes first because the fake frames and the prepended unwinder both use
  // it. The stack pointer register is set to 0x10000, the same value that opens the pushed stack
  // level.
  void SetUp() override {
    TypeTest::SetUp();
    farch_ = frameless_copy_of(arch_.get());
    frames_ = std::make_unique<scoped_fake_frames>(farch_.get(), &target_, &stack_);
    builder_ = std::make_unique<cli_ui_out>(&out_);
    current_uiout = builder_.get();
    prepend_frame_unwinder(farch_.get(), &fake_unwind);
    stack_.levels.push_back({0x10000, 0x4000, 0});
    target_.set(SPARC32_PC_REGNUM, 0x4004);
    target_.set(SPARC_SP_REGNUM, 0x10000);
    // The callback captures this fixture, so token_ has to be kept to detach it again in TearDown.
    zek::observers::events.breakpoint_modified.add_observer(
        [this](breakpoint *b) { modified_.push_back(b->number); }, &token_);
  }
  // The observer goes first, so that nothing released afterwards can call back into the fixture.
  // The frames hold a plain pointer to the architecture and are therefore destroyed before it.
  void TearDown() override {
    zek::observers::events.breakpoint_modified.remove_observer(token_);
    value_chain_release_all();
    frames_.reset();
    farch_.reset();
    TypeTest::TearDown();
  }

  // Fills in only the program space and the address. With no symtab or line, the tests work purely
  // on addresses.
  symtab_and_line at(CORE_ADDR pc) {
    symtab_and_line sal;
    sal.pspace = current_program_space();
    sal.pc = pc;
    return sal;
  }
  // The closing list update puts the new location into bp_chain.global_locations, which several
  // tests walk, without inserting it. Types other than bp_breakpoint pass 1 instead of 0 to
  // number_breakpoint.
  breakpoint *make(CORE_ADDR pc, bptype type = bp_breakpoint) {
    breakpoint *b = make_raw_breakpoint(farch_.get(), at(pc), type, &ordinary_breakpoint_ops);
    b->disposition = disp_keep;
    number_breakpoint(b, type == bp_breakpoint ? 0 : 1);
    update_global_location_list(ugll_no_insertion);
    return b;
  }
  // As a re-set does it: the list update that follows releases the
  // locations taken away.
  void replace(breakpoint *b, const std::vector<symtab_and_line> &sals,
               const std::vector<symtab_and_line> &ends = {}) {
    replace_breakpoint_locations(b, current_program_space(), sals, ends);
    update_global_location_list(ugll_no_insertion);
  }
  // Keeps the order of the location chain, so comparisons check order as well as content.
  static std::vector<CORE_ADDR> addresses(const breakpoint *b) {
    std::vector<CORE_ADDR> out;
    for (const bp_location *l = b->loc; l != nullptr; l = l->next) out.push_back(l->address);
    return out;
  }
  static std::vector<bptype> kinds_left() {
    std::vector<bptype> out;
    for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) out.push_back(b->type);
    return out;
  }

  std::unique_ptr<cli_ui_out> builder_;
  std::unique_ptr<zekarch> farch_;
  logging_target target_;
  fake_stack stack_;
  // Declared after the architecture, target and stack it points to. Members are destroyed in
  // reverse order, so it goes before them even if TearDown has not reset it.
  std::unique_ptr<scoped_fake_frames> frames_;
  zek::observers::token token_;
  // One entry per notice, not per breakpoint, so a notice sent twice shows up as a second element.
  std::vector<int> modified_;
};

TEST_F(ResetTest, NewPositionsReplaceTheLocationsAndAreAnnouncedOnce) {
  breakpoint *b = make(0x4010);
  replace(b, {at(0x4020), at(0x4030)});
  EXPECT_EQ(addresses(b), (std::vector<CORE_ADDR>{0x4020, 0x4030}));
  // Two locations came and one went, yet the list must hold the number just once.
  EXPECT_EQ(modified_, std::vector<int>{b->number});
  // The same positions again change nothing and say nothing.
  modified_.clear();
  replace(b, {at(0x4020), at(0x4030)});
  EXPECT_TRUE(modified_.empty());
  // Exactly the two current locations: 0x4010 has left the global list, and repeating the same
  // positions has added no duplicates.
  EXPECT_EQ(bp_chain.global_locations.size(), 2u);
}

TEST_F(ResetTest, NothingFoundKeepsLocationsWhoseLibraryIsGone) {
  breakpoint *b = make(0x4010);
  // Marks the location as belonging to an unloaded library, the state in which an empty result
  // must not discard it. The cleared enabled flag lets the test see that the location is left as
  // it was.
  b->loc->shlib_disabled = true;
  b->loc->enabled = false;
  replace(b, {});
  ASSERT_EQ(addresses(b), std::vector<CORE_ADDR>{0x4010});
  EXPECT_FALSE(b->loc->enabled);
  EXPECT_TRUE(modified_.empty());
  // A location that is not pending goes when nothing is found.
  b->loc->shlib_disabled = false;
  replace(b, {});
  // Losing its last location does not delete the breakpoint, whose number is still read on the
  // next line.
  EXPECT_EQ(b->loc, nullptr);
  EXPECT_EQ(modified_, std::vector<int>{b->number});
}

TEST_F(ResetTest, RangedBreakpointWithTwoStartsIsDisabled) {
  breakpoint *b = make(0x4010);
  // Two starts against one end leave no single range to set, so the replacement is refused.
  replace(b, {at(0x4020), at(0x4040)}, {at(0x4030)});
  EXPECT_EQ(b->enable_state, bp_disabled);
  EXPECT_EQ(out_.string(), "Could not reset ranged breakpoint " + std::to_string(b->number) +
                               ": multiple locations found\n");
  // The refusal comes before any location is touched: the old 0x4010 stays and neither 0x4020 nor
  // 0x4040 is added.
  EXPECT_EQ(addresses(b), std::vector<CORE_ADDR>{0x4010});
}

TEST_F(ResetTest, RangedBreakpointCoversStartToEnd) {
  breakpoint *b = make(0x4010);
  replace(b, {at(0x4020)}, {at(0x402c)});
  ASSERT_NE(b->loc, nullptr);
  EXPECT_EQ(b->loc->address, 0x4020u);
  // The end address is included: 0x402c - 0x4020 + 1 = 0xd.
  EXPECT_EQ(b->loc->length, 0xd);
}

TEST_F(ResetTest, AConditionThatNoLongerParsesDisablesOnlyThatLocation) {
  breakpoint *b = make(0x4010);
  // No symbol of this name is defined by the test, so parsing the condition for the new location
  // fails.
  b->cond_string = "nosuchvar > 1";
  replace(b, {at(0x4020)});
  ASSERT_NE(b->loc, nullptr);
  // The new location is still created, but switched off. The breakpoint itself stays enabled, so
  // other locations would not suffer from one bad parse.
  EXPECT_FALSE(b->loc->enabled);
  EXPECT_EQ(b->enable_state, bp_enabled);
  EXPECT_NE(err_.string().find("warning: failed to reevaluate condition for breakpoint " +
                               std::to_string(b->number) + ": "),
            std::string::npos)
      << err_.string();
}

TEST_F(ResetTest, ExecKeepsFinishAndBreakpointsWithoutAProgramSpace) {
  breakpoint *user = make(0x4010);
  for (bptype t : {bp_finish, bp_step_resume, bp_longjmp, bp_single_step, bp_longjmp_master,
                   bp_shlib_event, bp_until}) {
    breakpoint *b = make(0x4020, t);
    // Only the breakpoints made in this loop are given a program space here; the user's is left as
    // make() created it.
    b->pspace = current_program_space();
  }
  // Five of the seven kinds made in the loop go: step-resume, longjmp, single-step, longjmp-master
  // and shlib-event.
  update_breakpoints_after_exec();
  // An until breakpoint is none of the deleted kinds.
  EXPECT_EQ(kinds_left(), (std::vector<bptype>{bp_breakpoint, bp_finish, bp_until}));
  EXPECT_EQ(all_breakpoints(), user);
}

TEST_F(ResetTest, ANewRunDropsTheLastRunsMomentaryBreakpoints) {
  make(0x4010);
  for (bptype t : {bp_call_dummy, bp_step_resume, bp_single_step, bp_longjmp_call_dummy,
                   bp_watchpoint_scope, bp_shlib_event, bp_finish})
    make(0x4020, t);
  // Set by hand, with nothing written through the target, to imitate locations left marked from
  // the previous run.
  for (bp_location *l : bp_chain.global_locations) l->inserted = true;
  reset_breakpoints_for_new_inferior(0);
  EXPECT_EQ(kinds_left(), (std::vector<bptype>{bp_breakpoint, bp_finish}));
  for (bp_location *l : bp_chain.global_locations) EXPECT_FALSE(l->inserted);
  // Locations deleted while marked as inserted must not linger on the moribund list either.
  EXPECT_TRUE(bp_chain.moribund_locations.empty());
}

TEST_F(ResetTest, AThreadsOwnBreakpointIsHiddenWhenTheThreadExits) {
  thread_info *tp = frames_->thread();
  breakpoint *mine = make(0x4010);
  breakpoint *other = make(0x4020);
  set_breakpoint_thread(mine, tp->global_num);
  // Saved beforehand because hiding sets the number to 0, while the message and the final lookup
  // need the old one.
  const int number = mine->number;
  hide_breakpoints_of_exited_thread(tp, 0);
  EXPECT_EQ(out_.string(), "Thread-specific breakpoint " + std::to_string(number) +
                               " deleted - thread " + thread_id_text(tp) +
                               " no longer in the thread list.\n");
  // The breakpoint is only hidden and marked for deletion at the next stop, so the pointer may
  // still be read here.
  EXPECT_EQ(mine->number, 0);
  EXPECT_EQ(mine->disposition, disp_del_at_stop);
  EXPECT_EQ(other->disposition, disp_keep);
  EXPECT_EQ(breakpoint_by_number(number), nullptr);
}

// The semaphore goes up only after the breakpoint is in, and down before
// it comes out.
TEST_F(ResetTest, AProbeBreakpointCountsItselfInTheSemaphoreWhileInserted) {
  // Gives the target's memory defined contents over the four bytes of one SPARC instruction,
  // 0x4010 to 0x4013, where the breakpoint goes.
  for (CORE_ADDR a = 0x4010; a < 0x4014; ++a) target_.bytes[a] = 0;
  counting_probe p(&target_.log);
  symtab_and_line sal = at(0x4010);
  // Must be set before the breakpoint is made, since the location gets its probe from this
  // position.
  sal.prob = &p;
  breakpoint *b = make_raw_breakpoint(farch_.get(), sal, bp_breakpoint, &probe_breakpoint_ops);
  number_breakpoint(b, 0);
  update_global_location_list(ugll_no_insertion);
  ASSERT_EQ(b->loc->probe, &p);
  insert_all_breakpoints();
  EXPECT_TRUE(b->loc->inserted);
  EXPECT_EQ(remove_all_breakpoints(), 0);
  EXPECT_EQ(target_.log, "insert up down remove ");
  target_.log.clear();
  // From here the target logs the attempt and then returns 1.
  target_.fail = true;
  std::string error;
  try {
    insert_all_breakpoints();
  } catch (const zek_exception_error &ex) {
    error = ex.what();
  }
  // If nothing was thrown, error is still empty and this check fails, so a missing exception is
  // caught too.
  EXPECT_NE(error.find("Cannot insert breakpoint " + std::to_string(b->number)), std::string::npos)
      << error;
  EXPECT_FALSE(b->loc->inserted);
  target_.fail = false;
  // No "up " follows: a failed insertion must leave the semaphore alone, or its count would never
  // be brought back down.
  EXPECT_EQ(target_.log, "insert ");
}

}  // namespace
}  // namespace zektest
