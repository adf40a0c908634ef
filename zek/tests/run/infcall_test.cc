// Inferior function calls against the scripted process target: where the
// dummy frame and its return breakpoint go on the SPARC stack, the value
// fetched at the return, and what a call that does not come back leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zek/arch/dummy_frame.h"
#include "zek/arch/frame.h"
#include "zek/infrun/infcall.h"
#include "zek/tests/run/run_fixture.h"
#include "zek/value/internalvar.h"

namespace zektest {
namespace {

class InferiorCall : public RunControl {
 protected:
  void SetUp() override {
    RunControl::SetUp();
    caller_pc_ = row_of(32);
    fake_.start(caller_pc_);
    caller_sp_ = fake_.registers[SPARC_SP_REGNUM];
    // The caller's sp is already aligned, so the dummy frame goes one
    // alignment unit below it and the return breakpoint just under that.
    dummy_bp_ = caller_sp_ - 8 - 4;
    add_ = lookup_minimal_symbol_by_name("add").minsym->address;
  }
  void TearDown() override {
    infcall_config.unwind_on_signal_p = false;
    infcall_config.may_call_functions_p = true;
    // An abandoned call leaves its dummy frame behind.
    discard_all_dummy_frames();
    // Other suites count their values from $1.
    clear_value_history();
    RunControl::TearDown();
  }
  uint32_t stack_word(CORE_ADDR addr) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | fake_.stack[addr + static_cast<CORE_ADDR>(i)];
    return v;
  }
  std::vector<std::string> inserts() const {
    std::vector<std::string> out;
    for (const std::string &line : fake_.log)
      if (line.rfind("insert ", 0) == 0) out.push_back(line);
    return out;
  }

  CORE_ADDR caller_pc_ = 0, caller_sp_ = 0, dummy_bp_ = 0, add_ = 0;
};

TEST_F(InferiorCall, ReturnsTheValueAtTheDummyBreakpoint) {
  fake_event back = stop_at(dummy_bp_);
  back.registers = {{SPARC_O0_REGNUM, 9}};
  fake_.events = {back};
  std::string out = run("print add(4,5)");
  EXPECT_NE(out.find(" = 9\n"), std::string::npos) << out;
  EXPECT_EQ(out.rfind("$", 0), 0u) << out;
  EXPECT_EQ(fake_.log,
            (std::vector<std::string>{"insert " + hex(dummy_bp_), "continue at " + hex(add_),
                                      "remove " + hex(dummy_bp_)}));
  // The breakpoint instruction written where the callee returns to.
  EXPECT_EQ(stack_word(dummy_bp_), 0x91d02001u);
  // The arguments' stack slots: below the dummy frame, past the callee's
  // 16-word window save area and the hidden structure-return word.
  const CORE_ADDR args_sp = ((caller_sp_ - 12 - 24 - 4) & ~CORE_ADDR(7)) - 64;
  EXPECT_EQ(stack_word(args_sp + 68), 4u);
  EXPECT_EQ(stack_word(args_sp + 72), 5u);
  // The caller's registers are back and no call breakpoint is left.
  EXPECT_EQ(fake_.registers[SPARC32_PC_REGNUM], caller_pc_);
  EXPECT_EQ(fake_.registers[SPARC_SP_REGNUM], caller_sp_);
  EXPECT_EQ(fake_.registers[SPARC_O7_REGNUM], 0u);
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    EXPECT_NE(b->type, bp_call_dummy);
  // The call is not announced as a stop.
  EXPECT_EQ(out.find("Breakpoint"), std::string::npos);
}

TEST_F(InferiorCall, TwoCallsFromOneFrameUseTheSameAddresses) {
  for (uint32_t value : {9u, 11u}) {
    fake_.log.clear();
    fake_event back = stop_at(dummy_bp_);
    back.registers = {{SPARC_O0_REGNUM, value}};
    fake_.events = {back};
    std::string out = run("print add(4,5)");
    EXPECT_NE(out.find(" = " + std::to_string(value) + "\n"), std::string::npos) << out;
    EXPECT_EQ(inserts(), (std::vector<std::string>{"insert " + hex(dummy_bp_)}));
  }
}

struct argument_case {
  const char *name;
  bool coerce_float;
  const char *call;
  // The argument words the callee finds on the stack.
  std::vector<uint32_t> words;
};

void PrintTo(const argument_case &c, std::ostream *os) { *os << c.name; }

class ArgumentCoercion : public InferiorCall,
                         public ::testing::WithParamInterface<argument_case> {};

// Arguments take the parameter's type; without a prototype a float is
// widened to a double only while coerce-float-to-double is on.
TEST_P(ArgumentCoercion, PassesTheWordsOfTheCoercedType) {
  const argument_case &c = GetParam();
  infcall_config.coerce_float_to_double_p = c.coerce_float;
  fake_event back = stop_at(dummy_bp_);
  back.registers = {{SPARC_O0_REGNUM, 1}};
  fake_.events = {back};
  std::string out = run(c.call);
  infcall_config.coerce_float_to_double_p = true;
  EXPECT_NE(out.find(" = 1\n"), std::string::npos) << out;
  const CORE_ADDR args_sp = ((caller_sp_ - 12 - 24 - 4) & ~CORE_ADDR(7)) - 64;
  std::vector<uint32_t> words;
  for (size_t i = 0; i < c.words.size(); ++i)
    words.push_back(stack_word(args_sp + 68 + 4 * static_cast<CORE_ADDR>(i)));
  EXPECT_EQ(words, c.words);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArgumentCoercion,
    ::testing::Values(
        argument_case{"prototyped_int", true, "print add(1.5, 2.75)", {1, 2}},
        argument_case{"unprototyped_float_widened",
                      true,
                      "print ((int (*)()) add)((float) 1.5)",
                      {0x3ff80000, 0}},
        argument_case{
            "unprototyped_float_kept", false, "print ((int (*)()) add)((float) 1.5)", {0x3fc00000}},
        argument_case{
            "char_widened_to_int", true, "print add('A', (short) -2)", {0x41, 0xfffffffe}}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

struct abandoned_case {
  const char *name;
  bool unwind_on_signal;
  bool break_in_add;
  fake_event event;
  const char *error;
  // Whether the caller's registers are back.
  bool restored;
};

void PrintTo(const abandoned_case &c, std::ostream *os) { *os << c.name; }

class AbandonedCall : public InferiorCall, public ::testing::WithParamInterface<abandoned_case> {};

TEST_P(AbandonedCall, SaysWhyAndUnwindsOrStays) {
  const abandoned_case &c = GetParam();
  infcall_config.unwind_on_signal_p = c.unwind_on_signal;
  if (c.break_in_add) run("break *add");
  fake_.log.clear();
  fake_event e = c.event;
  if (e.kind == TARGET_WAITKIND_STOPPED) e.pc = add_;
  fake_.events = {e};
  std::string err = run("print add(4,5)");
  EXPECT_EQ(err, std::string("error: ") + c.error);
  if (e.kind != TARGET_WAITKIND_STOPPED) {
    EXPECT_EQ(current_inferior()->pid, 0);
    return;
  }
  if (c.restored) {
    EXPECT_EQ(fake_.registers[SPARC32_PC_REGNUM], caller_pc_);
    EXPECT_EQ(fake_.registers[SPARC_SP_REGNUM], caller_sp_);
    for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
      EXPECT_NE(b->type, bp_call_dummy);
  } else {
    // Left in the called function; its return breakpoint waits there.
    EXPECT_EQ(fake_.registers[SPARC32_PC_REGNUM], add_);
    bool dummy_kept = false;
    for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
      dummy_kept |= b->type == bp_call_dummy && b->loc != nullptr && b->loc->address == dummy_bp_;
    EXPECT_TRUE(dummy_kept);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AbandonedCall,
    ::testing::Values(
        abandoned_case{"signal_stays", false, false, stop_at(0, ZEK_SIGNAL_SEGV),
                       "The program being debugged was signaled while in a function called "
                       "from ZEK.\n"
                       "ZEK remains in the frame where the signal was received.\n"
                       "To change this behavior use \"set unwindonsignal on\".\n"
                       "Evaluation of the expression containing the function\n"
                       "(add) will be abandoned.\n"
                       "When the function is done executing, ZEK will silently stop.",
                       false},
        abandoned_case{"signal_unwinds", true, false, stop_at(0, ZEK_SIGNAL_SEGV),
                       "The program being debugged was signaled while in a function called "
                       "from ZEK.\n"
                       "ZEK has restored the context to what it was before the call.\n"
                       "To change this behavior use \"set unwindonsignal off\".\n"
                       "Evaluation of the expression containing the function\n"
                       "(add) will be abandoned.",
                       true},
        abandoned_case{"breakpoint_inside", true, true, stop_at(0),
                       "The program being debugged stopped while in a function called from "
                       "ZEK.\n"
                       "Evaluation of the expression containing the function\n"
                       "(add) will be abandoned.\n"
                       "When the function is done executing, ZEK will silently stop.",
                       false},
        abandoned_case{"exited", false, false, exit_with(0),
                       "The program being debugged exited while in a function called from "
                       "ZEK.\n"
                       "Evaluation of the expression containing the function\n"
                       "(add) will be abandoned.",
                       false}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

struct refused_case {
  const char *name;
  const char *command;
  const char *error;
};

void PrintTo(const refused_case &c, std::ostream *os) { *os << c.name; }

class RefusedCall : public InferiorCall, public ::testing::WithParamInterface<refused_case> {};

// Refused before anything is changed: no breakpoint, no resume.
TEST_P(RefusedCall, ChangesNothing) {
  infcall_config.may_call_functions_p = std::string(GetParam().name) != "may_call_off";
  std::vector<uint32_t> before = fake_.registers;
  EXPECT_EQ(run(GetParam().command), std::string("error: ") + GetParam().error);
  EXPECT_TRUE(fake_.log.empty());
  EXPECT_EQ(fake_.registers, before);
  EXPECT_TRUE(fake_.stack.empty() || stack_word(dummy_bp_) != 0x91d02001u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedCall,
    ::testing::Values(
        refused_case{"may_call_off", "print add(4,5)",
                     "Cannot call functions in the program: may-call-functions is off."},
        refused_case{"too_few_arguments", "print add(4)", "Too few arguments in function call."},
        refused_case{"not_a_function", "print s(1)",
                     "Invalid data type for function to be called."}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

// Stopped at a breakpoint in add, a call of add stops at the same place:
// the state kept for the first stop must not survive the call's resume.
TEST_F(InferiorCall, ACallStoppingWhereTheLastStopWasReportsTheStop) {
  run("break *add");
  fake_.events = {stop_at(add_)};
  resume_all();
  ASSERT_EQ(fake_.registers[SPARC32_PC_REGNUM], add_);
  fake_.events = {stop_at(add_)};
  std::string err = run("print add(4,5)");
  EXPECT_EQ(err.rfind("error: The program being debugged stopped while in a function called from "
                      "ZEK.\n",
                      0),
            0u)
      << err;
}

// With the program's trap table in place, a fault of the callee stops at
// its handler's entry (misaligned access: trap 7), the call abandoned
// rather than the handler left to end the program; the breakpoints on the
// handlers last only as long as the call.
TEST_F(InferiorCall, AFaultInTheCalleeStopsAtItsHandler) {
  const CORE_ADDR table = process_events_fake::stack_low;
  fake_.registers[SPARC32_TBR_REGNUM] = static_cast<uint32_t>(table);
  fake_.events = {stop_at(table + 0x70)};
  std::string err = run("print add(4,5)");
  EXPECT_EQ(err.rfind("error: The program being debugged stopped while in a function called from "
                      "ZEK.\n",
                      0),
            0u)
      << err;
  EXPECT_EQ(fake_.registers[SPARC32_PC_REGNUM], table + 0x70);
  const std::vector<std::string> made = inserts();
  EXPECT_NE(std::find(made.begin(), made.end(), "insert " + hex(table + 0x20)), made.end());
  EXPECT_EQ(made.size(), 12u);
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    EXPECT_NE(b->type, bp_call_fault);
}

// Handlers in memory that takes no breakpoint are passed over: the call
// runs as without them.
TEST_F(InferiorCall, HandlersTakingNoBreakpointAreLeftOut) {
  fake_.registers[SPARC32_TBR_REGNUM] = 0x10000;
  fake_event back = stop_at(dummy_bp_);
  back.registers = {{SPARC_O0_REGNUM, 9}};
  fake_.events = {back};
  std::string out = run("print add(4,5)");
  EXPECT_NE(out.find(" = 9\n"), std::string::npos) << out;
}

TEST_F(InferiorCall, NamesAFunctionWithoutSymbolsByAddress) {
  char buf[24];
  EXPECT_STREQ(get_function_name(0x10, buf, sizeof buf), "at 0x10");
  EXPECT_STREQ(get_function_name(add_, buf, sizeof buf), "add");
}

}  // namespace
}  // namespace zektest
