// Event catchpoints and fork following against the scripted process
// target: fork, vfork, exec and signal events reported by the catchpoints
// that want them, the requests the catchpoints make of the target, and
// which process the debugger keeps after a fork.
#include "zek/breakpoint/break_catch.h"
#include "zek/infrun/inferior.h"
#include "zek/infrun/progspace.h"
#include "zek/tests/process_fork_fake.h"
#include "zek/tests/run/run_fixture.h"

namespace zektest {
namespace {

class EventCatch : public RunControl {
 protected:
  void SetUp() override {
    RunControl::SetUp();
    layer_top_ = std::make_unique<scoped_top_target>(&layer_);
  }
  void TearDown() override {
    run("delete");
    RunControl::TearDown();
  }
  static fake_event forked(target_waitkind kind, int child, CORE_ADDR pc) {
    fake_event e = event_of(kind);
    e.related = ptid_t{child, child, 0};
    e.pc = pc;
    return e;
  }

  catch_events_layer layer_{&fake_.log};
  std::unique_ptr<scoped_top_target> layer_top_;
};

struct report_case {
  const char *name;
  std::vector<const char *> commands;
  fake_event event;
  // The target's requests for the catchpoints, made around the resume.
  std::vector<std::string> insert;
  std::vector<std::string> remove;
  const char *report;
};

class CatchReport : public EventCatch, public ::testing::WithParamInterface<report_case> {};

// Each event stops at line 32 of main and is reported with the frame.
TEST_P(CatchReport, StopsAndReportsTheEvent) {
  const report_case &c = GetParam();
  CORE_ADDR start = row_of(30), at = row_of(32);
  fake_.start(start);
  for (const char *command : c.commands) run(command);
  fake_event e = c.event;
  e.pc = at;
  fake_.events = {e};
  EXPECT_EQ(resume_all(), std::string(c.report) + "main () at prog.c:32\n32\t    counter = counter + 1;\n");
  std::vector<std::string> log = c.insert;
  log.push_back("continue at " + hex(start));
  log.insert(log.end(), c.remove.begin(), c.remove.end());
  EXPECT_EQ(fake_.log, log);
}

fake_event with_child(target_waitkind kind, int child) {
  fake_event e = event_of(kind);
  e.related = ptid_t{child, child, 0};
  return e;
}

fake_event execd(const char *path) {
  fake_event e = event_of(TARGET_WAITKIND_EXECD);
  e.exec_path = path;
  return e;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CatchReport,
    ::testing::Values(
        report_case{"fork", {"catch fork"}, with_child(TARGET_WAITKIND_FORKED, 43),
                    {"insert fork 42"}, {"remove fork 42"}, "\nCatchpoint 1 (forked process 43), "},
        report_case{"vfork", {"catch fork", "catch vfork"}, with_child(TARGET_WAITKIND_VFORKED, 44),
                    {"insert fork 42", "insert vfork 42"}, {"remove fork 42", "remove vfork 42"},
                    "\nCatchpoint 2 (vforked process 44), "},
        report_case{"temporary_fork", {"tcatch fork"}, with_child(TARGET_WAITKIND_FORKED, 43),
                    {"insert fork 42"}, {"remove fork 42"},
                    "\nTemporary catchpoint 1 (forked process 43), "},
        report_case{"signal", {"catch signal SIGUSR1"}, stop_at(0, ZEK_SIGNAL_USR1), {}, {},
                    "\nCatchpoint 1 (signal SIGUSR1), "},
        // The catchpoint stops whatever the signal's own settings say.
        report_case{"silent_signal",
                    {"handle SIGUSR2 nostop noprint", "catch signal SIGUSR1 SIGUSR2"},
                    stop_at(0, ZEK_SIGNAL_USR2), {}, {}, "\nCatchpoint 1 (signal SIGUSR2), "},
        // Without a list the debugger's own signals are not caught...
        report_case{"standard_signals_skip_interrupt", {"catch signal"},
                    stop_at(0, ZEK_SIGNAL_INT), {}, {},
                    "\nProgram received signal SIGINT, Interrupt.\n"},
        // ...but "all" catches them too.
        report_case{"all_signals", {"catch signal all"}, stop_at(0, ZEK_SIGNAL_INT), {}, {},
                    "\nCatchpoint 1 (signal SIGINT), "}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(EventCatch, AForkHitIsListedWithTheChild) {
  fake_.start(row_of(30));
  run("catch fork");
  fake_.events = {forked(TARGET_WAITKIND_FORKED, 43, row_of(32))};
  resume_all();
  EXPECT_EQ(static_cast<fork_catchpoint *>(breakpoint_by_number(1))->child_ptid.pid, 43);
  EXPECT_EQ(run("info breakpoints"),
            "Num     Type           Disp Enb Address    What\n"
            "1       catchpoint     keep y              fork, process 43 \n"
            "\tcatchpoint already hit 1 time\n");
}

TEST_F(EventCatch, ATemporaryCatchpointIsDeletedAtItsStop) {
  fake_.start(row_of(30));
  run("tcatch vfork");
  fake_.events = {forked(TARGET_WAITKIND_VFORKED, 43, row_of(32))};
  resume_all();
  EXPECT_EQ(breakpoint_by_number(1), nullptr);
}

TEST_F(EventCatch, AForkNobodyCatchesIsFollowedAndRunOn) {
  CORE_ADDR start = row_of(30);
  fake_.start(start);
  run("catch vfork");
  fake_.events = {forked(TARGET_WAITKIND_FORKED, 43, start), exit_with(0)};
  EXPECT_EQ(resume_all(), "[Inferior 1 (process 42) exited normally]\n");
  EXPECT_EQ(breakpoint_by_number(1)->hit_count, 0);
}

TEST_F(EventCatch, AnExecHitRecordsTheProgram) {
  CORE_ADDR start = row_of(30);
  fake_.start(start);
  run("catch exec");
  fake_event e = execd("/bin/other");
  e.pc = row_of(32);
  fake_.events = {e};
  std::string out = resume_all();
  EXPECT_NE(out.find("process 42 is executing new program: /bin/other\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\nCatchpoint 1 (exec'd /bin/other), "), std::string::npos) << out;
  EXPECT_EQ(run("info breakpoints"),
            "Num     Type           Disp Enb Address    What\n"
            "1       catchpoint     keep y              exec, program \"/bin/other\" \n"
            "\tcatchpoint already hit 1 time\n");
}

TEST_F(EventCatch, AConditionDecidesTheStop) {
  CORE_ADDR start = row_of(30);
  fake_.start(start);
  run("catch fork if 1 == 2");
  fake_.events = {forked(TARGET_WAITKIND_FORKED, 43, start), exit_with(0)};
  EXPECT_EQ(resume_all(), "[Inferior 1 (process 42) exited normally]\n");
}

TEST_F(EventCatch, ATargetWithoutForkReportsDisablesTheCatchpoint) {
  layer_.answer = 1;
  fake_.start(row_of(30));
  run("catch fork");
  fake_.events = {exit_with(0)};
  resume_all();
  EXPECT_EQ(breakpoint_by_number(1)->enable_state, bp_disabled);
  EXPECT_NE(debugger::get().err.string().find(
                "Error inserting catchpoint 1: Your system does not support this type\nof "
                "catchpoint."),
            std::string::npos)
      << debugger::get().err.string();
}

// Two catchpoints on one signal: it stays caught until both are gone.
TEST_F(EventCatch, SignalCountsFollowTheInsertedCatchpoints) {
  fake_.start(row_of(30));
  run("set breakpoint always-inserted on");
  run("catch signal SIGUSR1");
  run("catch signal SIGUSR1 SIGUSR2");
  EXPECT_EQ(signal_catch_counts()[ZEK_SIGNAL_USR1], 2u);
  EXPECT_EQ(signal_catch_counts()[ZEK_SIGNAL_USR2], 1u);
  run("delete 2");
  EXPECT_EQ(signal_catch_counts()[ZEK_SIGNAL_USR1], 1u);
  EXPECT_EQ(signal_catch_counts()[ZEK_SIGNAL_USR2], 0u);
  run("disable 1");
  EXPECT_EQ(signal_catch_counts()[ZEK_SIGNAL_USR1], 0u);
  run("set breakpoint always-inserted off");
}

}  // namespace
}  // namespace zektest
