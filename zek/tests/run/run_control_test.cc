// Run control against the scripted process target: the execution fixture
// (zek/tests/data/prog) built by our as and ld and loaded with "file",
// one thread stopped in it, and a table of events answering its resumes.
// The whole debugger is initialised once, as the program does, so the
// console prints the stops through its observers.
#include <gtest/gtest.h>

#include "zek/support/observable.h"
#include "zek/support/scope_exit.h"
#include "zek/tests/run/run_fixture.h"
#include "zek/symtab/line_table.h"

namespace zektest {
namespace {

struct exit_case {
  const char *name;
  fake_event event;
  const char *report;
};

class ExitReport : public RunControl, public ::testing::WithParamInterface<exit_case> {};

TEST_P(ExitReport, PrintsTheEndOfTheProcess) {
  CORE_ADDR pc = row_of(32);
  fake_.start(pc);
  fake_.events = {GetParam().event};
  EXPECT_EQ(run("stepi"), GetParam().report);
  EXPECT_EQ(fake_.log,
            (std::vector<std::string>{"insert " + hex(pc + 4), "continue at " + hex(pc), "mourn"}));
  EXPECT_EQ(current_inferior()->pid, 0);
  EXPECT_EQ(run("stepi"), "error: The program is not being run.");
}

// The exit code is printed in octal with a leading zero.
INSTANTIATE_TEST_SUITE_P(
    Table, ExitReport,
    ::testing::Values(
        exit_case{"code1", exit_with(1), "[Inferior 1 (process 42) exited with code 01]\n"},
        exit_case{"code8", exit_with(8), "[Inferior 1 (process 42) exited with code 010]\n"},
        exit_case{"normally", exit_with(0), "[Inferior 1 (process 42) exited normally]\n"},
        exit_case{"killed", killed_by(ZEK_SIGNAL_SEGV),
                  "\nProgram terminated with signal SIGSEGV, Segmentation fault.\n"
                  "The program no longer exists.\n"}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(RunControl, ExitCodeSetsTheConvenienceVariable) {
  fake_.start(row_of(32));
  fake_.events = {exit_with(3)};
  run("stepi");
  EXPECT_EQ(run("print $_exitcode"), "$1 = 3\n");
  EXPECT_EQ(run("print $_exitsignal"), "$2 = void\n");
  EXPECT_TRUE(current_inferior()->exit_code_valid);
}

TEST_F(RunControl, SegmentationFaultStopsWithTheFrameAndLine) {
  CORE_ADDR at = row_of(31);
  fake_.start(row_of(30));
  fake_.events = {stop_at(at, ZEK_SIGNAL_SEGV)};
  EXPECT_EQ(run("stepi"),
            "\nProgram received signal SIGSEGV, Segmentation fault.\n"
            "main () at prog.c:31\n"
            "31\t  for (i = 0; i < limit; i++)\n");
  EXPECT_EQ(inferior_thread()->suspend.stop_pc, at);
  // The signal is kept for the next resume.
  EXPECT_EQ(inferior_thread()->suspend.stop_signal, ZEK_SIGNAL_SEGV);
}

TEST_F(RunControl, StepKeepsGoingInsideTheLineAndStopsAtTheNext) {
  CORE_ADDR line32 = row_of(32);
  CORE_ADDR next = row_of(31, line32);
  fake_.start(line32);
  fake_.events = {stop_at(line32 + 4), stop_at(line32 + 8), stop_at(next)};
  EXPECT_EQ(run("step"), "31\t  for (i = 0; i < limit; i++)\n");
  EXPECT_EQ(fake_.log, steps_from({line32, line32 + 4, line32 + 8}));
  thread_info *tp = inferior_thread();
  EXPECT_TRUE(tp->control.stopped_by_step);
  ASSERT_NE(tp->fsm, nullptr);
  EXPECT_TRUE(tp->fsm->is_finished());
}

TEST_F(RunControl, StepiInTheMiddleOfALineShowsTheAddress) {
  CORE_ADDR line32 = row_of(32);
  fake_.start(line32);
  fake_.events = {stop_at(line32 + 4)};
  char address[16];
  std::snprintf(address, sizeof address, "0x%08llx", static_cast<unsigned long long>(line32 + 4));
  EXPECT_EQ(run("stepi"), std::string(address) + "\t32\t    counter = counter + 1;\n");
  EXPECT_EQ(fake_.log, steps_from({line32}));
}

// "until" at the loop's increment runs the loop to its end: the condition
// and the body lie before the increment's line end, inside the range that
// starts at the function's entry.
TEST_F(RunControl, UntilRunsThroughCodeBeforeTheCurrentLine) {
  CORE_ADDR line32 = row_of(32);
  CORE_ADDR increment = row_of(31, line32);
  CORE_ADDR condition = row_of(31);
  CORE_ADDR line33 = row_of(33);
  fake_.start(increment);
  fake_.events = {stop_at(condition), stop_at(line32), stop_at(increment), stop_at(line33)};
  EXPECT_EQ(run("until"), "33\t  total += chain(counter);\n");
  EXPECT_EQ(resumes(), 4u);
}

// Past the end of the current line it stops as "next" would.
TEST_F(RunControl, UntilStopsAtALineAfterTheCurrentOne) {
  CORE_ADDR line32 = row_of(32);
  fake_.start(line32);
  fake_.events = {stop_at(line32 + 4), stop_at(row_of(31, line32))};
  EXPECT_EQ(run("until"), "31\t  for (i = 0; i < limit; i++)\n");
}

TEST_F(RunControl, SteppingTracesItsDecisions) {
  CORE_ADDR line32 = row_of(32);
  CORE_ADDR next = row_of(31, line32);
  fake_.start(line32);
  fake_.events = {stop_at(line32 + 4), stop_at(next)};
  run("set debug infrun 1");
  debugger::get().err.clear();
  run("next");
  run("set debug infrun 0");
  std::string log = debugger::get().err.string();
  symtab_and_line sal = find_line_at_pc_in_section(line32, nullptr, 0);
  EXPECT_NE(log.find("infrun: stepping inside range [" + hex(sal.pc) + "-" + hex(sal.end) + "]\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("infrun: stepped to a different line\n"), std::string::npos) << log;
  EXPECT_NE(log.find("infrun: target_wait (-1.0.0, status) =\n"), std::string::npos) << log;
}

TEST_F(RunControl, StepCountStepsThatManyLines) {
  CORE_ADDR line32 = row_of(32);
  CORE_ADDR line31 = row_of(31, line32);
  fake_.start(line32);
  // Line 31's increment, then back round to its condition's row.
  fake_.events = {stop_at(line31), stop_at(line32)};
  EXPECT_EQ(run("step 2"), "32\t    counter = counter + 1;\n");
  EXPECT_EQ(resumes(), 2u);
}

TEST_F(RunControl, StepStoppedBySignalEndsTheCountUnfinished) {
  CORE_ADDR line32 = row_of(32);
  fake_.start(line32);
  run("handle SIGUSR1 stop print");
  fake_.events = {stop_at(line32 + 4, ZEK_SIGNAL_USR1)};
  std::string out = run("step 3");
  EXPECT_EQ(out.substr(0, out.find('\n', 1) + 1),
            "\nProgram received signal SIGUSR1, User defined signal 1.\n");
  ASSERT_NE(inferior_thread()->fsm, nullptr);
  EXPECT_FALSE(inferior_thread()->fsm->is_finished());
  run("handle SIGUSR1 nostop noprint pass");
}

TEST_F(RunControl, StepZeroDoesNotRun) {
  fake_.start(row_of(32));
  run("step 0");
  EXPECT_TRUE(fake_.log.empty());
  ASSERT_NE(inferior_thread()->fsm, nullptr);
  EXPECT_TRUE(inferior_thread()->fsm->is_finished());
}

TEST_F(RunControl, PassedSignalIsReportedAndDeliveredOnResume) {
  CORE_ADDR pc = row_of(32);
  fake_.start(pc);
  run("handle SIGUSR1 nostop print pass");
  fake_.events = {stop_at(pc + 4, ZEK_SIGNAL_USR1), exit_with(0)};
  EXPECT_EQ(resume_all(),
            "\nProgram received signal SIGUSR1, User defined signal 1.\n"
            "[Inferior 1 (process 42) exited normally]\n");
  EXPECT_EQ(fake_.log,
            (std::vector<std::string>{"continue at " + hex(pc),
                                      "continue at " + hex(pc + 4) + " with SIGUSR1", "mourn"}));
  run("handle SIGUSR1 nostop noprint pass");
}

TEST_F(RunControl, ResumeTellsTheTargetWhichSignalsPassSilently) {
  fake_.start(row_of(32));
  run("handle SIGUSR1 nostop noprint pass");
  fake_.events = {exit_with(0)};
  resume_all();
  ASSERT_GT(fake_.silently_passed.size(), static_cast<size_t>(ZEK_SIGNAL_USR1));
  EXPECT_EQ(fake_.silently_passed[ZEK_SIGNAL_USR1], 1);
  // Stopping, printing or not passing keeps a signal reported.
  EXPECT_EQ(fake_.silently_passed[ZEK_SIGNAL_INT], 0);
  EXPECT_EQ(fake_.silently_passed[ZEK_SIGNAL_SEGV], 0);
}

TEST_F(RunControl, IgnoredSignalIsNotDelivered) {
  CORE_ADDR pc = row_of(32);
  fake_.start(pc);
  run("handle SIGUSR2 nostop noprint nopass");
  fake_.events = {stop_at(pc + 4, ZEK_SIGNAL_USR2), exit_with(0)};
  EXPECT_EQ(resume_all(), "[Inferior 1 (process 42) exited normally]\n");
  EXPECT_EQ(fake_.log, (std::vector<std::string>{"continue at " + hex(pc),
                                                 "continue at " + hex(pc + 4), "mourn"}));
  run("handle SIGUSR2 nostop noprint pass");
}

TEST_F(RunControl, ForkSyscallAndSpuriousEventsResumeInOrder) {
  CORE_ADDR pc = row_of(32);
  fake_.start(pc);
  fake_event fork = event_of(TARGET_WAITKIND_FORKED);
  fork.related = ptid_t{43, 43, 0};
  fake_.events = {event_of(TARGET_WAITKIND_ENTERED_SYSCALL, 4),
                  event_of(TARGET_WAITKIND_EXITED_SYSCALL, 4), fork,
                  event_of(TARGET_WAITKIND_SPURIOUS), exit_with(0)};
  EXPECT_EQ(resume_all(), "[Inferior 1 (process 42) exited normally]\n");
  std::string c = "continue at " + hex(pc);
  EXPECT_EQ(fake_.log,
            (std::vector<std::string>{c, c, c, "follow fork child=0 detach=1", c, c, "mourn"}));
}

TEST_F(RunControl, ExecAnnouncesTheNewProgram) {
  CORE_ADDR pc = row_of(32);
  fake_.start(pc);
  fake_event exec = event_of(TARGET_WAITKIND_EXECD);
  exec.exec_path = "/bin/other";
  fake_.events = {exec, exit_with(0)};
  EXPECT_EQ(resume_all(),
            "process 42 is executing new program: /bin/other\n"
            "[Inferior 1 (process 42) exited normally]\n");
}

TEST_F(RunControl, APendingStatusIsHandedOutWithoutWaiting) {
  CORE_ADDR pc = row_of(32);
  thread_info *tp = fake_.start(pc);
  tp->resumed = 1;
  tp->suspend.waitstatus_pending_p = 1;
  tp->suspend.pending_waitstatus.kind = TARGET_WAITKIND_STOPPED;
  tp->suspend.pending_waitstatus.value = ZEK_SIGNAL_USR1;
  target_waitstatus ws;
  EXPECT_EQ(do_target_wait(minus_one_ptid, &ws, 0), tp->ptid);
  EXPECT_EQ(ws.kind, TARGET_WAITKIND_STOPPED);
  EXPECT_EQ(ws.value, ZEK_SIGNAL_USR1);
  EXPECT_EQ(tp->suspend.waitstatus_pending_p, 0);
  EXPECT_TRUE(fake_.log.empty());
  // With none pending the target is asked.
  fake_.events = {stop_at(pc + 4)};
  EXPECT_EQ(do_target_wait(minus_one_ptid, &ws, 0), tp->ptid);
  EXPECT_TRUE(fake_.events.empty());
}

TEST_F(RunControl, APendingBreakpointStopWhoseBreakpointIsGoneIsSpurious) {
  CORE_ADDR pc = row_of(32);
  thread_info *tp = fake_.start(pc);
  tp->resumed = 1;
  tp->suspend.waitstatus_pending_p = 1;
  tp->suspend.pending_waitstatus.kind = TARGET_WAITKIND_STOPPED;
  tp->suspend.pending_waitstatus.value = ZEK_SIGNAL_TRAP;
  tp->suspend.stop_cause = 1;
  tp->suspend.stop_pc = pc;
  target_waitstatus ws;
  do_target_wait(minus_one_ptid, &ws, 0);
  EXPECT_EQ(ws.kind, TARGET_WAITKIND_SPURIOUS);
  EXPECT_EQ(tp->suspend.stop_cause, 0);
}

TEST_F(RunControl, ASignalForAThreadWithAPendingEventIsDropped) {
  thread_info *tp = fake_.start(row_of(32));
  tp->suspend.waitstatus_pending_p = 1;
  tp->suspend.pending_waitstatus.kind = TARGET_WAITKIND_STOPPED;
  debugger::get().err.clear();
  resume(ZEK_SIGNAL_USR1);
  EXPECT_TRUE(tp->resumed);
  EXPECT_TRUE(fake_.log.empty());
  EXPECT_NE(debugger::get().err.string().find("Couldn't deliver signal SIGUSR1 to LWP 42."),
            std::string::npos)
      << debugger::get().err.string();
  tp->resumed = 0;
  tp->suspend.waitstatus_pending_p = 0;
}

// ---------------------------------------------------------------------------
// With breakpoints.

TEST_F(RunControl, BreakpointStopPrintsItsNumberFrameAndLine) {
  fake_.start(row_of(28));
  run("break main");
  CORE_ADDR at = breakpoint_address(1);
  ASSERT_NE(at, 0u);
  fake_.events = {stop_at(at)};
  EXPECT_EQ(resume_all(), "\nBreakpoint 1, main () at prog.c:30\n30\t  int total = add(2, 3);\n");
  // Inserted for the run, taken out at the stop.
  EXPECT_EQ(fake_.log,
            (std::vector<std::string>{"insert " + hex(at), "continue at " + hex(row_of(28)),
                                      "remove " + hex(at)}));
  EXPECT_EQ(breakpoint_by_number(1)->hit_count, 1);
}

TEST_F(RunControl, TemporaryBreakpointIsDeletedAtItsStop) {
  fake_.start(row_of(28));
  run("tbreak main");
  CORE_ADDR at = breakpoint_address(1);
  fake_.events = {stop_at(at)};
  EXPECT_EQ(resume_all(),
            "\nTemporary breakpoint 1, main () at prog.c:30\n30\t  int total = add(2, 3);\n");
  EXPECT_EQ(breakpoint_by_number(1), nullptr);
}

struct decision_case {
  const char *name;
  const char *setup;        // run after "break main"
  int stops_before_report;  // hits that resume silently
};

class BreakpointDecision : public RunControl,
                           public ::testing::WithParamInterface<decision_case> {};

// Each hit that does not stop steps over the breakpoint (removed), puts
// it back and continues.
TEST_P(BreakpointDecision, DecidesWhichHitStops) {
  CORE_ADDR start = row_of(28);
  fake_.start(start);
  run("break main");
  run(GetParam().setup);
  CORE_ADDR at = breakpoint_address(1);
  for (int i = 0; i <= GetParam().stops_before_report; ++i) {
    fake_.events.push_back(stop_at(at));
    if (i < GetParam().stops_before_report) fake_.events.push_back(stop_at(at + 4));
  }
  fake_.events.push_back(exit_with(0));
  std::string out = resume_all();
  if (GetParam().stops_before_report < 0) {
    EXPECT_EQ(out, "[Inferior 1 (process 42) exited normally]\n");
  } else {
    EXPECT_EQ(out, "\nBreakpoint 1, main () at prog.c:30\n30\t  int total = add(2, 3);\n");
    EXPECT_EQ(breakpoint_by_number(1)->hit_count, GetParam().stops_before_report + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BreakpointDecision,
    ::testing::Values(decision_case{"plain", "echo", 0},
                      decision_case{"ignored_twice", "ignore 1 2", 2},
                      // counter is 0 in the program's memory.
                      decision_case{"condition_true", "condition 1 counter == 0", 0},
                      decision_case{"condition_false", "condition 1 counter > 3", -1}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(RunControl, ContinuingFromABreakpointStepsOverItFirst) {
  fake_.start(row_of(28));
  run("break main");
  CORE_ADDR at = breakpoint_address(1);
  fake_.events = {stop_at(at)};
  resume_all();
  fake_.log.clear();
  // The thread is at the breakpoint it stopped at: one step with it out,
  // then it goes back in before the program runs on.
  fake_.events = {stop_at(at + 4), exit_with(0)};
  EXPECT_EQ(resume_all(), "[Inferior 1 (process 42) exited normally]\n");
  EXPECT_EQ(fake_.log, (std::vector<std::string>{"insert " + hex(at + 4), "continue at " + hex(at),
                                                 "remove " + hex(at + 4), "insert " + hex(at),
                                                 "continue at " + hex(at + 4), "mourn"}));
}

TEST_F(RunControl, FinishPlantsItsBreakpointAtTheCallersResumeAddress) {
  CORE_ADDR call = call_site_of("add");
  ASSERT_NE(call, 0u);
  const char *name = nullptr;
  CORE_ADDR add_start = 0, add_end = 0;
  ASSERT_TRUE(find_pc_partial_function(lookup_minimal_symbol_by_name("add").minsym->address, &name,
                                       &add_start, &add_end));
  // In add after its save: %i7 holds the call's address.
  CORE_ADDR body = add_start + 4;
  for (CORE_ADDR pc = add_start; pc < add_end; pc += 4)
    if (find_line_at_pc_in_section(pc, nullptr, 0).line == 13) {
      body = pc;
      break;
    }
  fake_.start(body);
  // add's window: %i7 holds the call's address; main's own window is
  // saved at main's %sp, which is add's %fp (%i6 at + 56, %i7 at + 60).
  uint32_t add_fp = fake_.registers[SPARC_FP_REGNUM];
  uint32_t main_fp = static_cast<uint32_t>(process_events_fake::stack_high - 0x100);
  fake_.registers[SPARC_I7_REGNUM] = static_cast<uint32_t>(call);
  fake_.put_word(add_fp + 56, main_fp);
  fake_.put_word(add_fp + 60, 0x40000100);
  // Back in main after add's restore: its %o0 is add's %i0.
  fake_event back = stop_at(call + 8);
  back.registers = {{SPARC_SP_REGNUM, add_fp}, {SPARC_FP_REGNUM, main_fp}, {SPARC_O0_REGNUM, 5}};
  fake_.events = {back};
  std::string out = run("finish");
  ASSERT_FALSE(fake_.log.empty());
  EXPECT_EQ(fake_.log.front(), "insert " + hex(call + 8));
  char address[16];
  std::snprintf(address, sizeof address, "0x%08llx", static_cast<unsigned long long>(call + 8));
  ASSERT_NE(inferior_thread()->fsm, nullptr);
  finish_result *result = inferior_thread()->fsm->result_value();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(out, std::string(address) +
                     " in main () at prog.c:30\n30\t  int total = add(2, 3);\n"
                     "Value returned is $" +
                     std::to_string(result->history_index) + " = 5\n");
  // The momentary breakpoint is gone with the command.
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) EXPECT_NE(b->type, bp_finish);
}

// "step" at a line that calls a function with line information enters it:
// at the callee's first instruction a step-resume breakpoint goes after its
// prologue, and the stop there ends the step.
TEST_F(RunControl, StepEntersACalledFunctionAfterItsPrologue) {
  CORE_ADDR call = call_site_of("add");
  ASSERT_EQ(call, row_of(30));
  CORE_ADDR add = lookup_minimal_symbol_by_name("add").minsym->address;
  CORE_ADDR body = 0;
  for (CORE_ADDR pc = add; pc < add + 64 && body == 0; pc += 4)
    if (find_line_at_pc_in_section(pc, nullptr, 0).line == 13) body = pc;
  fake_.start(call);
  uint32_t main_sp = fake_.registers[SPARC_SP_REGNUM];
  uint32_t main_fp = fake_.registers[SPARC_FP_REGNUM];
  fake_event delay = stop_at(call + 4);
  delay.registers = {{SPARC_O7_REGNUM, static_cast<uint32_t>(call)}};
  // After add's save: its %fp is main's %sp, main's window is saved there.
  fake_event in_body = stop_at(body);
  in_body.registers = {{SPARC_SP_REGNUM, main_sp - 104},
                       {SPARC_FP_REGNUM, main_sp},
                       {SPARC_I7_REGNUM, static_cast<uint32_t>(call)}};
  in_body.memory = {
      {main_sp + 56, main_fp}, {main_sp + 60, 0x40000010}, {main_sp - 4, 2}, {main_sp - 8, 3}};
  fake_.events = {delay, stop_at(add), in_body};
  EXPECT_EQ(run("step"), "add (a=2, b=3) at prog.c:13\n13\t  int sum = a + b;\n");
  std::vector<std::string> inserts;
  for (const std::string &line : fake_.log)
    if (line.rfind("insert ", 0) == 0) inserts.push_back(line);
  ASSERT_FALSE(inserts.empty());
  EXPECT_EQ(inserts.back(), "insert " + hex(body));
  EXPECT_EQ(inferior_thread()->control.step_resume_breakpoint, nullptr);
}

// "step" over a call of a function on the skip list does not stop in it:
// at its first instruction a step-resume breakpoint goes at the caller's
// resume address, and stepping goes on in main to the next line.
TEST_F(RunControl, StepIntoASkippedFunctionStepsOverIt) {
  CORE_ADDR call = call_site_of("add");
  ASSERT_EQ(call, row_of(30));
  CORE_ADDR add = lookup_minimal_symbol_by_name("add").minsym->address;
  run("skip function add");
  fake_.start(call);
  fake_event delay = stop_at(call + 4);
  delay.registers = {{SPARC_O7_REGNUM, static_cast<uint32_t>(call)}};
  fake_event entry = stop_at(add);
  entry.registers = {{SPARC_O7_REGNUM, static_cast<uint32_t>(call)}};
  fake_.events = {delay, entry, stop_at(call + 8), stop_at(row_of(31))};
  EXPECT_EQ(run("step"), "31\t  for (i = 0; i < limit; i++)\n");
  std::vector<std::string> inserts;
  for (const std::string &line : fake_.log)
    if (line.rfind("insert ", 0) == 0) inserts.push_back(line);
  // Single steps plant their own breakpoints; none goes inside add.
  EXPECT_NE(std::find(inserts.begin(), inserts.end(), "insert " + hex(call + 8)), inserts.end());
  for (CORE_ADDR pc = add; pc < add + 64; pc += 4)
    EXPECT_EQ(std::find(inserts.begin(), inserts.end(), "insert " + hex(pc)), inserts.end());
  EXPECT_EQ(inferior_thread()->control.step_resume_breakpoint, nullptr);
  run("skip delete");
}

// advance plants one breakpoint at the location and one at the caller's
// resume address (main's %i7 + 8), and stops at whichever is hit first.
TEST_F(RunControl, AdvancePlantsItsBreakpointsAtTheLocationAndTheCaller) {
  CORE_ADDR line32 = row_of(32);
  CORE_ADDR line33 = row_of(33);
  fake_.start(line32);
  const uint32_t caller_pc = 0x40000100;
  uint32_t main_fp = fake_.registers[SPARC_FP_REGNUM];
  fake_.registers[SPARC_I7_REGNUM] = caller_pc;
  fake_.put_word(main_fp + 56, static_cast<uint32_t>(process_events_fake::stack_high - 0x40));
  fake_.put_word(main_fp + 60, 0x40000010);
  fake_.events = {stop_at(line33)};
  EXPECT_EQ(run("advance 33"), "main () at prog.c:33\n33\t  total += chain(counter);\n");
  std::vector<std::string> inserts;
  for (const std::string &line : fake_.log)
    if (line.rfind("insert ", 0) == 0) inserts.push_back(line);
  std::sort(inserts.begin(), inserts.end());
  std::vector<std::string> expected = {"insert " + hex(caller_pc + 8), "insert " + hex(line33)};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(inserts, expected);
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) EXPECT_NE(b->type, bp_until);
}

// A breakpoint hit before advance's location ends the command there: the
// stop is reported, and the location and caller breakpoints go with it.
TEST_F(RunControl, AdvanceStopsAtABreakpointHitOnTheWay) {
  fake_.start(row_of(32));
  uint32_t main_fp = fake_.registers[SPARC_FP_REGNUM];
  fake_.registers[SPARC_I7_REGNUM] = 0x40000100;
  fake_.put_word(main_fp + 56, static_cast<uint32_t>(process_events_fake::stack_high - 0x40));
  fake_.put_word(main_fp + 60, 0x40000010);
  run("break 33");
  CORE_ADDR at = breakpoint_address(1);
  ASSERT_NE(at, 0u);
  fake_.events = {stop_at(at)};
  EXPECT_EQ(run("advance 34"),
            "\nBreakpoint 1, main () at prog.c:33\n33\t  total += chain(counter);\n");
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) EXPECT_NE(b->type, bp_until);
}

// A thread that exits leaves its momentary breakpoints to be deleted at the
// next stop, and keeps no pointer to them.
TEST_F(RunControl, AnExitedThreadsMomentaryBreakpointsGoAtTheNextStop) {
  fake_.start(row_of(32));
  thread_info *other = add_thread_silent(ptid_t{42, 43, 0});
  zekarch *arch = get_frame_arch(get_current_frame());
  momentary_breakpoint_up resume =
      set_momentary_breakpoint_at_address(arch, row_of(33), bp_step_resume);
  breakpoint *b = resume.release();
  b->thread = other->global_num;
  other->control.step_resume_breakpoint = b;
  mark_thread_exited(other, true);
  EXPECT_EQ(other->control.step_resume_breakpoint, nullptr);
  EXPECT_EQ(b->disposition, disp_del_at_stop);
}

TEST_F(RunControl, AStopInAnotherThreadSwitchesToIt) {
  CORE_ADDR pc = row_of(32);
  fake_.start(pc);
  thread_info *other = add_thread_silent(ptid_t{42, 43, 0});
  fake_event e = stop_at(pc, ZEK_SIGNAL_SEGV);
  e.thread = other->ptid;
  fake_.events = {e};
  // The signal is announced before the switch; the thread is named by its
  // number, the switch by the target's text.
  EXPECT_EQ(resume_all(), std::string("\nThread ") + thread_id_text(other) +
                              " received signal SIGSEGV, Segmentation fault.\n"
                              "[Switching to LWP 43]\n"
                              "main () at prog.c:32\n32\t    counter = counter + 1;\n");
  EXPECT_EQ(inferior_thread(), other);
  // Every thread ran (all-stop) and every one is stopped again.
  for (thread_info *tp : all_threads_list()) EXPECT_EQ(tp->state, THREAD_STOPPED);
}

// The switch and the end of resumed threads reach every interpreter as
// events; the console's text is its own report of them.
TEST_F(RunControl, StopReportsReachTheObservers) {
  namespace o = zek::observers;
  o::token t;
  std::vector<std::string> seen;
  o::events.stop_thread_switched.add_observer(
      [&](const ptid_t &ptid) { seen.push_back("switched " + std::to_string(ptid.lwp)); }, &t);
  o::events.no_resumed.add_observer([&] { seen.push_back("no resumed"); }, &t);
  scope_exit detach([&] {
    o::events.stop_thread_switched.remove_observer(t);
    o::events.no_resumed.remove_observer(t);
  });
  CORE_ADDR pc = row_of(32);
  fake_.start(pc);
  thread_info *other = add_thread_silent(ptid_t{42, 43, 0});
  fake_event e = stop_at(pc, ZEK_SIGNAL_TRAP);
  e.thread = other->ptid;
  fake_.events = {e};
  EXPECT_NE(resume_all().find("[Switching to LWP 43]\n"), std::string::npos);
  EXPECT_EQ(seen, std::vector<std::string>{"switched 43"});
  seen.clear();
  EXPECT_EQ(resume_all(), "No unwaited-for children left.\n");
  EXPECT_EQ(seen, std::vector<std::string>{"no resumed"});
}

TEST_F(RunControl, SuspendAndControlStateComeBackAfterACall) {
  CORE_ADDR pc = row_of(32);
  thread_info *tp = fake_.start(pc);
  tp->suspend.stop_signal = ZEK_SIGNAL_SEGV;
  tp->control.step_range_low = pc;
  tp->control.step_range_high = pc + 8;
  suspend_state_snapshot *suspend = save_suspend_state();
  control_state_snapshot *control = save_control_state();
  // The call must not deliver the stop's signal.
  EXPECT_EQ(tp->suspend.stop_signal, ZEK_SIGNAL_0);
  regcache_write_pc(current_thread_regcache(), pc + 100);
  clear_proceed_status_thread(tp);
  EXPECT_EQ(tp->control.step_range_high, 0u);
  restore_control_state(control);
  restore_suspend_state(suspend);
  EXPECT_EQ(tp->suspend.stop_signal, ZEK_SIGNAL_SEGV);
  EXPECT_EQ(tp->control.step_range_low, pc);
  EXPECT_EQ(tp->control.step_range_high, pc + 8);
  EXPECT_EQ(regcache_read_pc(current_thread_regcache()), pc);
}

// Between the resume and its stop the thread has no frames: a command
// that needs none (an escape asks for the current architecture) runs
// without reading its registers, and one that needs them says so.
TEST_F(RunControl, AResumedThreadHasNoFramesUntilItsStop) {
  CORE_ADDR pc = row_of(32);
  thread_info *tp = fake_.start(pc);
  fake_.events = {stop_at(pc + 4)};
  clear_proceed_status(0);
  all_uis_start_sync_execution();
  proceed(static_cast<CORE_ADDR>(-1), ZEK_SIGNAL_DEFAULT);
  EXPECT_TRUE(tp->executing);
  EXPECT_FALSE(frames_available());
  int fetches = fake_.register_fetches;
  EXPECT_EQ(run("echo a\\tb\\n"), "a\tb\n");
  EXPECT_EQ(fake_.register_fetches, fetches);
  try {
    get_current_frame();
    ADD_FAILURE() << "a frame of a running thread";
  } catch (const zek_exception &ex) {
    EXPECT_STREQ(ex.what(), "Selected thread is running.");
  }
  wait_sync_command_done();
  EXPECT_FALSE(tp->executing);
  EXPECT_TRUE(frames_available());
}

// With no thread left to resume the target says so, and a waiting
// command ends instead of waiting for ever.
TEST_F(RunControl, NoResumedThreadEndsTheWait) {
  fake_.start(row_of(32));
  EXPECT_EQ(resume_all(), "No unwaited-for children left.\n");
  EXPECT_EQ(fake_.log.back(), "wait with no event left");
  EXPECT_EQ(inferior_thread()->state, THREAD_STOPPED);
}

// Continuations run newest first when the command completes; one queued
// while they run waits for the next completion.
TEST_F(RunControl, ContinuationsRunNewestFirstOnce) {
  fake_.start(row_of(32));
  static std::string order;
  order.clear();
  queue_inferior_continuation([](void *, int) { order += "first "; }, nullptr, nullptr);
  queue_inferior_continuation(
      [](void *, int) {
        order += "second ";
        queue_inferior_continuation([](void *, int) { order += "later "; }, nullptr, nullptr);
      },
      nullptr, nullptr);
  dispatch_inferior_event(INF_EVENT_COMMAND_DONE, nullptr);
  EXPECT_EQ(order, "second first ");
  dispatch_inferior_event(INF_EVENT_COMMAND_DONE, nullptr);
  EXPECT_EQ(order, "second first later ");
}

struct error_case {
  const char *name;
  const char *command;
  const char *error;
};

class CommandError : public RunControl, public ::testing::WithParamInterface<error_case> {};

TEST_P(CommandError, IsRefused) {
  fake_.start(row_of(32));
  EXPECT_EQ(run(GetParam().command), std::string("error: ") + GetParam().error);
  EXPECT_TRUE(fake_.log.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandError,
    ::testing::Values(error_case{"finish_argument", "finish 1",
                                 "The \"finish\" command does not take any arguments."},
                      error_case{"advance_no_location", "advance",
                                 "Argument required (a location)."},
                      error_case{"background_on_sync_target", "step &",
                                 "Asynchronous execution not supported on this target."}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(RunControl, RunningThreadRefusesStepping) {
  thread_info *tp = fake_.start(row_of(32));
  tp->state = THREAD_RUNNING;
  EXPECT_EQ(run("next"),
            "error: Cannot execute this command while the selected thread is running.");
  tp->state = THREAD_STOPPED;
}

}  // namespace
}  // namespace zektest
