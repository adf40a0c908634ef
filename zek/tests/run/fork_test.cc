// Catchpoints and fork following against the scripted process target:
// fork, vfork, exec, signal and system-call events reported by the
// catchpoints that want them, the requests the catchpoints make of the
// target, exception catchpoints at the runtime's entry points, and which
// process the debugger keeps after a fork.
#include "zek/breakpoint/break_catch.h"
#include "zek/breakpoint/location.h"
#include "zeksupport/common_exceptions.h"
#include "zek/inferior/inferior.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/inferior/progspace.h"
#include "zek/support/installed_interface.h"
#include "zek/support/xml_syscall.h"
#include "zek/symtab/solib.h"
#include "zek/tests/process_fork_fake.h"
#include "zek/tests/run/run_fixture.h"

namespace zektest {
namespace {

// Fixture for the event catchpoints. The layer sits on top of the scripted target and writes to
// the same log, so a test can compare the order of catch requests and resumes in one list.
class EventCatch : public RunControl {
 protected:
  void SetUp() override {
    RunControl::SetUp();
    layer_top_ = std::make_unique<scoped_top_target>(&layer_);
  }
  void TearDown() override {
    // The catchpoints go while the layer is still on the target stack, since removing one may make
    // a request of it.
    run("delete");
    RunControl::TearDown();
  }
  static fake_event forked(target_waitkind kind, int child, CORE_ADDR pc) {
    fake_event e = event_of(kind);
    // The child's process and thread ids are the same number, so child 43 becomes 43, 43, 0.
    e.related = ptid_t{child, child, 0};
    e.pc = pc;
    return e;
  }

  // What "save breakpoints FILE" writes; the file is removed again.
  std::string saved_script(const std::string &file) {
    run(("save breakpoints " + file).c_str());
    std::string text;
    // A file that cannot be opened gives an empty string, which then fails the caller's comparison
    // with the expected script.
    if (FILE *f = std::fopen(file.c_str(), "r")) {
      char buf[512];
      for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
      std::fclose(f);
    }
    std::remove(file.c_str());
    return text;
  }

  // layer_top_ points at layer_ and is declared after it, so it is destroyed first and the layer
  // outlives its place on the stack.
  catch_events_layer layer_{&fake_.log};
  std::unique_ptr<scoped_top_target> layer_top_;
};

// One row of the CatchReport table. The event carries no useful pc, because the table is built
// before the fixture has looked up the program's lines; the test fills it in.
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
  // The parameter is const, so the address goes into a copy.
  fake_event e = c.event;
  e.pc = at;
  fake_.events = {e};
  EXPECT_EQ(resume_all(),
            std::string(c.report) + "main () at prog.c:32\n32\t    counter = counter + 1;\n");
  // The expected log is the insertions, the one resume, then the removals. It is compared whole,
  // so an extra request or a second resume fails the case.
  std::vector<std::string> log = c.insert;
  log.push_back("continue at " + hex(start));
  log.insert(log.end(), c.remove.begin(), c.remove.end());
  EXPECT_EQ(fake_.log, log);
}

// Builds the event for a table row, where the protected helper of EventCatch cannot be reached.
// The pc is left for the test to set.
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

// In the vfork row both catchpoints are inserted and removed, but only number 2 wants the event
// and is named in the report. The signal rows expect no requests in the log, just the resume.
INSTANTIATE_TEST_SUITE_P(
    Table, CatchReport,
    ::testing::Values(report_case{"fork",
                                  {"catch fork"},
                                  with_child(TARGET_WAITKIND_FORKED, 43),
                                  {"insert fork 42"},
                                  {"remove fork 42"},
                                  "\nCatchpoint 1 (forked process 43), "},
                      report_case{"vfork",
                                  {"catch fork", "catch vfork"},
                                  with_child(TARGET_WAITKIND_VFORKED, 44),
                                  {"insert fork 42", "insert vfork 42"},
                                  {"remove fork 42", "remove vfork 42"},
                                  "\nCatchpoint 2 (vforked process 44), "},
                      report_case{"temporary_fork",
                                  {"tcatch fork"},
                                  with_child(TARGET_WAITKIND_FORKED, 43),
                                  {"insert fork 42"},
                                  {"remove fork 42"},
                                  "\nTemporary catchpoint 1 (forked process 43), "},
                      report_case{"signal",
                                  {"catch signal SIGUSR1"},
                                  stop_at(0, ZEK_SIGNAL_USR1),
                                  {},
                                  {},
                                  "\nCatchpoint 1 (signal SIGUSR1), "},
                      // The catchpoint stops whatever the signal's own settings say.
                      report_case{"silent_signal",
                                  {"handle SIGUSR2 nostop noprint", "catch signal SIGUSR1 SIGUSR2"},
                                  stop_at(0, ZEK_SIGNAL_USR2),
                                  {},
                                  {},
                                  "\nCatchpoint 1 (signal SIGUSR2), "},
                      // Without a list the debugger's own signals are not caught...
                      report_case{"standard_signals_skip_interrupt",
                                  {"catch signal"},
                                  stop_at(0, ZEK_SIGNAL_INT),
                                  {},
                                  {},
                                  "\nProgram received signal SIGINT, Interrupt.\n"},
                      // ...but "all" catches them too.
                      report_case{"all_signals",
                                  {"catch signal all"},
                                  stop_at(0, ZEK_SIGNAL_INT),
                                  {},
                                  {},
                                  "\nCatchpoint 1 (signal SIGINT), "}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(EventCatch, AForkHitIsListedWithTheChild) {
  fake_.start(row_of(30));
  run("catch fork");
  fake_.events = {forked(TARGET_WAITKIND_FORKED, 43, row_of(32))};
  resume_all();
  // The catchpoint remembers the child from its last hit, and the listing below takes the "process
  // 43" text from there.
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
  // The exit event after the fork is what ends the resume: the fork matches no catchpoint, so the
  // program is run on until it exits. A wrong stop would leave the exit unread and change the
  // output.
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
  // The two messages are searched for one by one, so other text printed around the exec does not
  // matter.
  EXPECT_NE(out.find("process 42 is executing new program: /bin/other\n"), std::string::npos)
      << out;
  EXPECT_NE(out.find("\nCatchpoint 1 (exec'd /bin/other), "), std::string::npos) << out;
  EXPECT_EQ(run("info breakpoints"),
            "Num     Type           Disp Enb Address    What\n"
            "1       catchpoint     keep y              exec, program \"/bin/other\" \n"
            "\tcatchpoint already hit 1 time\n");
}

TEST_F(EventCatch, AConditionDecidesTheStop) {
  CORE_ADDR start = row_of(30);
  fake_.start(start);
  // The condition is a constant, so its result does not depend on the program's variables. The
  // catchpoint matches the fork, the condition turns the stop down, and the program runs on to its
  // exit.
  run("catch fork if 1 == 2");
  fake_.events = {forked(TARGET_WAITKIND_FORKED, 43, start), exit_with(0)};
  EXPECT_EQ(resume_all(), "[Inferior 1 (process 42) exited normally]\n");
}

TEST_F(EventCatch, ATargetWithoutForkReportsDisablesTheCatchpoint) {
  // The layer now answers 1 to the insertion request, which the debugger takes as "not supported".
  // The catchpoint is then disabled rather than deleted, which is why it can still be looked up by
  // number after the run.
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
  // With this setting the catchpoints are inserted as soon as they are made, so the counts can be
  // read without resuming the program.
  run("set breakpoint always-inserted on");
  run("catch signal SIGUSR1");
  run("catch signal SIGUSR1 SIGUSR2");
  EXPECT_EQ(signal_catch_counts()[ZEK_SIGNAL_USR1], 2u);
  EXPECT_EQ(signal_catch_counts()[ZEK_SIGNAL_USR2], 1u);
  // Catchpoint 2 gives back one count for each of its signals: SIGUSR1 goes from 2 to 1 and
  // SIGUSR2 from 1 to 0.
  run("delete 2");
  EXPECT_EQ(signal_catch_counts()[ZEK_SIGNAL_USR1], 1u);
  EXPECT_EQ(signal_catch_counts()[ZEK_SIGNAL_USR2], 0u);
  // Disabling takes the catchpoint out of the target just as deleting does, so the last count
  // drops to 0.
  run("disable 1");
  EXPECT_EQ(signal_catch_counts()[ZEK_SIGNAL_USR1], 0u);
  run("set breakpoint always-inserted off");
}

// System calls on an architecture given a system-call hook and a table
// read from a data directory of the test's own.
std::string &syscall_data_directory() {
  static std::string dir;
  return dir;
}

// Connects the system-call table reader to the architecture's own fields, and points its data
// directory at the test's scratch directory.
class arch_syscall_services final : public xml_syscall_services {
 public:
  const char *xml_syscall_file(zekarch *a) override { return zekarch_xml_syscall_file(a); }
  void set_xml_syscall_file(zekarch *a, const char *name) override {
    set_zekarch_xml_syscall_file(a, name);
  }
  syscalls_info *syscalls_info_of(zekarch *a) override { return zekarch_syscalls_info(a); }
  // The architecture's table is owned through this setter: the old one is deleted before the new
  // pointer is stored. Passing null just frees it, as TearDown does. INFO must not be the table
  // already stored, which would be deleted and then kept.
  void set_syscalls_info(zekarch *a, syscalls_info *info) override {
    delete zekarch_syscalls_info(a);
    set_zekarch_syscalls_info(a, info);
  }
  // The pointer is into the static string, so it holds only until the next assignment to that
  // string.
  const char *zek_datadir() override { return syscall_data_directory().c_str(); }
};

// The tests need the hook to be present, not its answer: the events carry their own numbers, so a
// report can name call 4 although this returns 0.
LONGEST no_syscall_number(zekarch *, thread_info *) { return 0; }

// Fixture that gives the target's architecture a small system-call table. It replaces an interface
// and architecture fields that outlive the test, so TearDown has to put each of them back.
class SyscallCatch : public EventCatch {
 protected:
  void SetUp() override {
    EventCatch::SetUp();
    arch_ = target_zekarch();
    set_zekarch_get_syscall_number(arch_, no_syscall_number);
    // The installed services are saved before they are replaced; TearDown restores this pointer.
    old_ = installed_interface<xml_syscall_services>();
    installed_interface<xml_syscall_services>() = &arch_services_;
    syscall_data_directory() = data_.path();
    // The entries are chosen for the tests: two calls share the group "process", "write" is in
    // another, and "huge" has a number too large to serve as an index. No entry has number 9,
    // which the tests use as an unknown call.
    data_.write("test-syscalls.xml",
                "<syscalls_info>\n"
                "  <syscall name=\"exit\" number=\"1\" groups=\"process\"/>\n"
                "  <syscall name=\"write\" number=\"4\" groups=\"descriptor\"/>\n"
                "  <syscall name=\"vfork\" number=\"66\" groups=\"process\"/>\n"
                "  <syscall name=\"huge\" number=\"2000000000\"/>\n"
                "</syscalls_info>\n");
    set_syscall_file_name(arch_, "test-syscalls.xml");
  }
  void TearDown() override {
    // The base runs first because it deletes the catchpoints, and that must happen while the
    // table, the hook and the services they may use are still in place. The services go last,
    // after the table has been freed through them.
    EventCatch::TearDown();
    arch_services_.set_syscalls_info(arch_, nullptr);
    set_zekarch_xml_syscall_file(arch_, nullptr);
    set_zekarch_get_syscall_number(arch_, nullptr);
    installed_interface<xml_syscall_services>() = old_;
  }
  zekarch *arch_ = nullptr;
  arch_syscall_services arch_services_;
  xml_syscall_services *old_ = nullptr;
  testsupport::scratch_dir data_{"zek-syscalls"};
};

// The counts vector of a request: SIZE entries, VALUE at each index given.
std::string counts_text(size_t size, std::initializer_list<size_t> caught, int value) {
  // SIZE is one more than the highest number caught, and each index must be below it. For example,
  // 5 with {4} and value 1 gives "0,0,0,0,1"; value 0 gives five zeros, as after a removal.
  std::vector<int> counts(size, 0);
  for (size_t i : caught) counts[i] = value;
  std::string text;
  for (size_t i = 0; i < counts.size(); ++i) text += (i ? "," : "") + std::to_string(counts[i]);
  return text;
}

// One row of the SyscallReport table. The request strings hold just the part after "needed" or
// "not needed"; the test adds the process number and the resume between them.
struct syscall_case {
  const char *name;
  const char *command;
  const char *mention;
  fake_event event;
  // The target's requests at insertion and at removal.
  std::string insert;
  std::string remove;
  const char *report;
};

class SyscallReport : public SyscallCatch, public ::testing::WithParamInterface<syscall_case> {};

TEST_P(SyscallReport, MentionsRequestsAndReports) {
  const syscall_case &c = GetParam();
  CORE_ADDR start = row_of(30);
  fake_.start(start);
  // The mention is compared too, since it shows how the argument was resolved: "write" becomes
  // 'write' [4], while 0x9 has no name and is shown in decimal.
  EXPECT_EQ(run(c.command), c.mention);
  fake_event e = c.event;
  e.pc = row_of(32);
  fake_.events = {e};
  EXPECT_EQ(resume_all(),
            std::string(c.report) + "main () at prog.c:32\n32\t    counter = counter + 1;\n");
  // The whole log is compared: one request before the resume, one after the stop. The second still
  // sends a vector of the first one's length, with the counts back at zero.
  EXPECT_EQ(fake_.log,
            (std::vector<std::string>{"syscalls 42 needed " + c.insert, "continue at " + hex(start),
                                      "syscalls 42 not needed " + c.remove}));
}

// Catching any call sets the flag and leaves the counts empty. A list does the reverse: the group
// "process" resolves to 1 and 66, so its vector has 67 entries with two of them set.
INSTANTIATE_TEST_SUITE_P(
    Table, SyscallReport,
    ::testing::Values(
        syscall_case{"any", "catch syscall", "Catchpoint 1 (any syscall)\n",
                     event_of(TARGET_WAITKIND_ENTERED_SYSCALL, 4),
                     "any=1 counts=", "any=0 counts=", "\nCatchpoint 1 (call to syscall write), "},
        syscall_case{
            "name_on_return", "tcatch syscall write", "Catchpoint 1 (syscall 'write' [4])\n",
            event_of(TARGET_WAITKIND_EXITED_SYSCALL, 4), "any=0 counts=" + counts_text(5, {4}, 1),
            "any=0 counts=" + counts_text(5, {4}, 0),
            "\nTemporary catchpoint 1 (returned from syscall write), "},
        // A number the table does not know is shown as the number.
        syscall_case{
            "unknown_number", "catch syscall 0x9", "Catchpoint 1 (syscall 9)\n",
            event_of(TARGET_WAITKIND_ENTERED_SYSCALL, 9), "any=0 counts=" + counts_text(10, {9}, 1),
            "any=0 counts=" + counts_text(10, {9}, 0), "\nCatchpoint 1 (call to syscall 9), "},
        syscall_case{"group", "catch syscall g:process",
                     "Catchpoint 1 (syscalls 'exit' [1] 'vfork' [66])\n",
                     event_of(TARGET_WAITKIND_ENTERED_SYSCALL, 66),
                     "any=0 counts=" + counts_text(67, {1, 66}, 1),
                     "any=0 counts=" + counts_text(67, {1, 66}, 0),
                     "\nCatchpoint 1 (call to syscall vfork), "}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(SyscallCatch, ACallNotListedRunsOn) {
  CORE_ADDR start = row_of(30);
  fake_.start(start);
  run("catch syscall write");
  // Call 1 is "exit" in the table and the catchpoint lists only 4, so the first event does not
  // stop and the second ends the run.
  fake_.events = {event_of(TARGET_WAITKIND_ENTERED_SYSCALL, 1), exit_with(0)};
  EXPECT_EQ(resume_all(), "[Inferior 1 (process 42) exited normally]\n");
  // The catchpoint outlives the process, so its number still counts as caught until the catchpoint
  // is disabled.
  EXPECT_TRUE(syscall_number_caught(4));
  EXPECT_FALSE(syscall_number_caught(1));
  run("disable 1");
  EXPECT_FALSE(syscall_number_caught(4));
}

TEST_F(SyscallCatch, ArgumentErrorsCreateNothing) {
  fake_.start(row_of(30));
  EXPECT_EQ(run("catch syscall nosuch"), "error: Unknown syscall name 'nosuch'.");
  // The valid "write" before the bad group must not leave a catchpoint for half of the list, which
  // the check at the end would find.
  EXPECT_EQ(run("catch syscall write group:nogroup"), "error: Unknown syscall group 'nogroup'.");
  EXPECT_EQ(run("catch syscall -1"), "error: Unknown syscall number '-1'.");
  // 4000000000 does not fit a signed 32-bit int, whose largest value is 2147483647. It is refused
  // with the text as typed, not with a wrapped number.
  EXPECT_EQ(run("catch syscall 4000000000"), "error: Unknown syscall number '4000000000'.");
  EXPECT_EQ(all_breakpoints(), nullptr);
}

TEST_F(SyscallCatch, ListingAndSavedLines) {
  fake_.start(row_of(30));
  // The order as typed is kept in the listing and in the script, neither sorted by number nor by
  // name. 9 is unknown to the table and stays a number among the names.
  run("catch syscall write 9 exit");
  run("tcatch syscall");
  EXPECT_EQ(run("info breakpoints"),
            "Num     Type           Disp Enb Address    What\n"
            "1       catchpoint     keep y              syscalls \"write, 9, exit\" \n"
            "2       catchpoint     del  y              syscall \"<any syscall>\" \n");
  EXPECT_EQ(saved_script(data_.path() + "/bp.cmd"), "catch syscall write 9 exit\ntcatch syscall\n");
}

// Two catchpoints on one number keep the target reporting it until both
// are gone.
TEST_F(SyscallCatch, CountsFollowTheInsertedCatchpoints) {
  fake_.start(row_of(30));
  run("set breakpoint always-inserted on");
  // One catchpoint is given by number and the other by name. Both mean call 4, so its entry rises
  // to 2.
  run("catch syscall 4");
  run("catch syscall write");
  EXPECT_EQ(fake_.log.back(), "syscalls 42 needed any=0 counts=" + counts_text(5, {4}, 2));
  run("delete 1");
  EXPECT_EQ(fake_.log.back(), "syscalls 42 needed any=0 counts=" + counts_text(5, {4}, 1));
  EXPECT_TRUE(syscall_catching_active());
  run("delete 2");
  // Only the last removal changes the request to "not needed"; the one before still says "needed",
  // with a count of 1.
  EXPECT_EQ(fake_.log.back(), "syscalls 42 not needed any=0 counts=" + counts_text(5, {4}, 0));
  EXPECT_FALSE(syscall_catching_active());
  run("set breakpoint always-inserted off");
}

// A number from the table far past any real one is caught but not made
// an index of the counts sent to the target.
TEST_F(SyscallCatch, AHugeNumberFromTheTableIsNotCounted) {
  fake_.start(row_of(30));
  run("set breakpoint always-inserted on");
  EXPECT_EQ(run("catch syscall huge"), "Catchpoint 1 (syscall 'huge' [2000000000])\n");
  // As an index the number would need a vector of two thousand million ints, about 8 GB at four
  // bytes each. The counts therefore stay empty in the request, while the debugger's own check
  // below still finds the number.
  EXPECT_EQ(fake_.log.back(), "syscalls 42 needed any=0 counts=");
  EXPECT_TRUE(syscall_number_caught(2000000000));
  run("delete 1");
  EXPECT_EQ(fake_.log.back(), "syscalls 42 not needed any=0 counts=");
  run("set breakpoint always-inserted off");
}

// Without a table only numbers are known, and the warnings say so once.
TEST_F(SyscallCatch, WithoutATableNumbersStillWork) {
  // Takes back the name SetUp gave, before the first command that needs the table.
  set_zekarch_xml_syscall_file(arch_, nullptr);
  fake_.start(row_of(30));
  EXPECT_EQ(run("catch syscall write"), "error: Unknown syscall name 'write'.");
  EXPECT_EQ(run("catch syscall 4"), "Catchpoint 1 (syscall 4)\n");
  // The whole error stream is compared after two commands, so warnings repeated by the second
  // would fail here.
  EXPECT_EQ(debugger::get().err.string(),
            "\nwarning: There is no XML file to open.\n"
            "\nwarning: ZEK will not be able to display syscall names nor to verify if\n"
            "any provided syscall numbers are valid.\n");
}

// Fork following: which inferiors and threads remain after a fork event,
// with the settings "follow-fork-mode" and "detach-on-fork".
class ForkFollow : public EventCatch {
 protected:
  void TearDown() override {
    inferior *first = all_inferiors().front();
    // The loop walks a copy, because delete_inferior changes the list itself. The first inferior
    // is skipped: it is the one the next steps fall back on.
    for (inferior *inf : std::vector<inferior *>(all_inferiors())) {
      if (inf == first) continue;
      // An inferior that still has a process must be ended before it can be deleted. It is made
      // current for that, and no thread stays selected, since its threads are about to go.
      if (inf->pid != 0) {
        set_current_inferior(inf);
        switch_to_no_thread();
        exit_inferior_quietly(inf);
      }
      // The inferior being deleted must not be the current one, so the first inferior and its
      // program space are selected before the call.
      set_current_inferior(first);
      set_current_program_space(first->pspace);
      delete_inferior(inf);
    }
    set_current_inferior(first);
    set_current_program_space(first->pspace);
    // The base class's tear-down expects a selected thread where there is one; a parent that was
    // detached has pid 0 and is left without.
    if (first->pid != 0 && !first->threads.empty()) switch_to_thread(first->threads.front());
    run("set follow-fork-mode parent");
    run("set detach-on-fork on");
    EventCatch::TearDown();
  }
  static fake_event in(fake_event e, int pid) {
    // After the child is followed, its events have to come from its own thread. in(exit_with(0),
    // 43) makes the exit that of process 43.
    e.thread = ptid_t{pid, pid, 0};
    return e;
  }
  // The fork messages go to the error stream, apart from the text that resume_all returns.
  std::string log_text() { return debugger::get().err.string(); }
};

TEST_F(ForkFollow, TheParentDetachesTheChild) {
  CORE_ADDR pc = row_of(30);
  fake_.start(pc);
  // The fork is reported at the address the program started from, and the default settings keep
  // the parent. The child is let go without becoming an inferior, so the list still has one entry.
  fake_.events = {forked(TARGET_WAITKIND_FORKED, 43, pc), exit_with(0)};
  EXPECT_EQ(resume_all(), "[Inferior 1 (process 42) exited normally]\n");
  EXPECT_EQ(log_text(), "[Detaching after fork from child process 43]\n");
  EXPECT_EQ(all_inferiors().size(), 1u);
}

TEST_F(ForkFollow, TheChildIsFollowedAndTheParentKept) {
  CORE_ADDR pc = row_of(30);
  fake_.start(pc);
  run("set follow-fork-mode child");
  run("set detach-on-fork off");
  fake_.events = {forked(TARGET_WAITKIND_FORKED, 43, pc), in(exit_with(0), 43)};
  std::string out = resume_all();
  EXPECT_EQ(log_text(), "[Attaching after LWP 42 fork to child LWP 43]\n");
  ASSERT_EQ(all_inferiors().size(), 2u);
  inferior *parent = all_inferiors()[0], *child = all_inferiors()[1];
  // Inferior numbers are never reused in one process: take the child's.
  std::string n = std::to_string(child->number);
  EXPECT_EQ(out, "[New inferior " + n + " (process 43)]\n[Inferior " + n +
                     " (process 43) exited normally]\n");
  // The parent keeps its pid because detaching is off; the next test shows 0 there.
  EXPECT_EQ(parent->pid, 42);
  // The child ran in a program space of its own holding the parent's files.
  EXPECT_NE(child->pspace, parent->pspace);
  EXPECT_EQ(child->pspace->exec_filename, parent->pspace->exec_filename);
  EXPECT_EQ(current_inferior(), child);
  std::string c = "continue at " + hex(pc);
  // Both resumes are at the same address, because the child goes on from where the fork was
  // reported. The "mourn" belongs to the child's exit.
  EXPECT_EQ(fake_.log, (std::vector<std::string>{c, "follow fork child=1 detach=0", c, "mourn"}));
}

TEST_F(ForkFollow, TheChildIsFollowedAndTheParentDetached) {
  CORE_ADDR pc = row_of(30);
  fake_.start(pc);
  run("set follow-fork-mode child");
  fake_.events = {forked(TARGET_WAITKIND_FORKED, 43, pc), in(exit_with(0), 43)};
  std::string out = resume_all();
  EXPECT_NE(out.find("[Inferior 1 (process 42) detached]\n"), std::string::npos) << out;
  EXPECT_EQ(log_text(),
            "[Attaching after LWP 42 fork to child LWP 43]\n"
            "[Detaching after fork from parent process 42]\n");
  // Detaching clears the parent's pid but keeps its entry in the list, still at index 0.
  EXPECT_EQ(all_inferiors()[0]->pid, 0);
  std::string c = "continue at " + hex(pc);
  EXPECT_EQ(fake_.log,
            (std::vector<std::string>{c, "detach 42", "follow fork child=1 detach=1", c, "mourn"}));
}

// A step that forks goes on in the followed child, with the parent's
// stepping range.
TEST_F(ForkFollow, AStepGoesOnInTheFollowedChild) {
  CORE_ADDR line32 = row_of(32);
  CORE_ADDR next = row_of(31, line32);
  fake_.start(line32);
  run("set follow-fork-mode child");
  fake_.events = {forked(TARGET_WAITKIND_FORKED, 43, line32 + 4), in(stop_at(line32 + 8), 43),
                  in(stop_at(next), 43)};
  std::string out = run("step");
  std::string n = std::to_string(current_inferior()->number);
  // The stop is in another thread than the step began in: the frame is
  // shown with the line.
  EXPECT_EQ(out, "[New inferior " + n +
                     " (process 43)]\n[Inferior 1 (process 42) detached]\n"
                     "[Switching to LWP 43]\nmain () at prog.c:31\n"
                     "31\t  for (i = 0; i < limit; i++)\n");
  thread_info *tp = inferior_thread();
  EXPECT_EQ(tp->ptid.pid, 43);
  // Shows that the child's thread finished a step, and did not just stop for some other reason.
  EXPECT_TRUE(tp->control.stopped_by_step);
  EXPECT_EQ(all_inferiors()[0]->pid, 0);
}

// A vfork child holds its parent until it execs; then the parent goes.
TEST_F(ForkFollow, AVforkParentIsDetachedWhenTheChildExecs) {
  CORE_ADDR pc = row_of(30);
  fake_.start(pc);
  run("set follow-fork-mode child");
  fake_event exec = in(execd("/bin/other"), 43);
  // The exec comes between the fork and the exit, since it is what releases the parent.
  fake_.events = {forked(TARGET_WAITKIND_VFORKED, 43, pc), exec, in(exit_with(0), 43)};
  std::string out = resume_all();
  EXPECT_NE(out.find("process 43 is executing new program: /bin/other\n"), std::string::npos)
      << out;
  EXPECT_EQ(log_text(),
            "[Attaching after LWP 42 vfork to child LWP 43]\n"
            "[Detaching vfork parent process 42 after child exec]\n");
  inferior *parent = all_inferiors()[0];
  EXPECT_EQ(parent->pid, 0);
  EXPECT_EQ(parent->vfork_child, nullptr);
  std::string c = "continue at " + hex(pc);
  // Here "detach 42" comes after the child's first resume, where for a plain fork it comes before
  // the follow request. The third resume carries on after the exec.
  EXPECT_EQ(fake_.log, (std::vector<std::string>{c, "follow fork child=1 detach=1", c, "detach 42",
                                                 c, "mourn"}));
}

// Keeping both sides of a vfork stopped in the foreground would hang the
// parent: the resume is refused and the fork stays pending.
TEST_F(ForkFollow, AVforkKeptOnBothSidesInTheForegroundIsRefused) {
  CORE_ADDR pc = row_of(30);
  thread_info *tp = fake_.start(pc);
  run("set detach-on-fork off");
  run("catch vfork");
  fake_.events = {forked(TARGET_WAITKIND_VFORKED, 43, row_of(32))};
  // This resume stops at the catchpoint, with the vfork not yet followed. The log and the error
  // text are then cleared, so that what is checked below comes from the second resume alone.
  resume_all();
  fake_.log.clear();
  debugger::get().err.clear();
  resume_all();
  EXPECT_EQ(log_text(),
            "Can not resume the parent process over vfork in the foreground while\n"
            "holding the child stopped.  Try \"set detach-on-fork\" or \"set "
            "schedule-multiple\".\n");
  // The event stays recorded on the parent's thread, so the user can change a setting and resume
  // again. The empty log shows that the refusal came before any request to the target.
  EXPECT_EQ(tp->pending_follow.kind, TARGET_WAITKIND_VFORKED);
  EXPECT_EQ(all_inferiors().size(), 1u);
  EXPECT_EQ(fake_.log, std::vector<std::string>{});
}

// Exception catchpoints on a program without a C++ runtime: the runtime
// function is looked up through the kind's decoder, which here finds
// nothing (the catchpoint waits) unless a test gives it an address.
std::vector<std::string> &functions_asked() {
  // The list lives as long as the test program, so ExceptionCatch empties it before each test.
  static std::vector<std::string> asked;
  return asked;
}

std::vector<symtab_and_line> no_runtime(breakpoint *, const event_location *location,
                                        program_space *) {
  const explicit_location *asked = get_explicit_location_const(location);
  // The name is recorded before the error is raised, so a failed lookup still leaves its trace.
  // "?" stands for a location that names no function.
  functions_asked().push_back(asked != nullptr && asked->function_name ? *asked->function_name
                                                                       : "?");
  // This always raises, so nothing is returned. The "not found" code lets the catchpoint be kept
  // without a location, where another error might be passed on.
  raise_error_with_code(ERRCODE_NOT_FOUND, "Function \"%s\" not defined.",
                        functions_asked().back().c_str());
}

// The exception catchpoints' own kind, with the runtime function looked up
// through no_runtime.
struct no_runtime_kind final : exception_catchpoint_kind {
  std::vector<symtab_and_line> decode_location(breakpoint *b, const event_location *location,
                                               program_space *pspace) const override {
    return no_runtime(b, location, pspace);
  }
};
// A single object with static lifetime, because the catchpoints keep a plain pointer to it.
const no_runtime_kind no_runtime_ops{};

class ExceptionCatch : public EventCatch {
 protected:
  void SetUp() override {
    EventCatch::SetUp();
    functions_asked().clear();
  }
  // Runs COMMAND; an exception catchpoint it made takes the kind above and
  // looks for its runtime function again, as its creation did.
  std::string run(const char *command) {
    std::string out = EventCatch::run(command);
    // Catchpoints already switched are skipped, so each is looked up once through this kind
    // however many commands follow. Three catch commands therefore leave exactly three names in
    // functions_asked.
    for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
      if (breakpoint_is_exception_catchpoint(b) &&
          dynamic_cast<const no_runtime_kind *>(b->ops) == nullptr) {
        // The kind has to be replaced before re_set, which looks the function up through it.
        b->ops = &no_runtime_ops;
        b->ops->re_set(b);
      }
    return out;
  }
  // Gives catchpoint NUMBER the location a runtime function would have.
  void place_at(int number, CORE_ADDR pc) {
    symtab_and_line sal;
    sal.pc = pc;
    // The location needs a program space as well as an address, because the same address can mean
    // different code in different programs.
    sal.pspace = current_program_space();
    add_location_to_breakpoint(breakpoint_by_number(number), &sal);
    // Updates the debugger's list without inserting anything yet; the insertion is left to the
    // resume.
    update_global_location_list(ugll_no_insertion);
  }
};

TEST_F(ExceptionCatch, EachKindLooksForItsRuntimeFunction) {
  EXPECT_EQ(run("catch throw"), "Catchpoint 1 (throw)\n");
  EXPECT_EQ(run("tcatch rethrow"), "Temporary catchpoint 2 (rethrow)\n");
  EXPECT_EQ(run("catch catch"), "Catchpoint 3 (catch)\n");
  EXPECT_EQ(functions_asked(),
            (std::vector<std::string>{"__cxa_throw", "__cxa_rethrow", "__cxa_begin_catch"}));
  EXPECT_TRUE(breakpoint_is_exception_catchpoint(breakpoint_by_number(1)));
  // A failed lookup leaves the catchpoint in place with no location, waiting for the runtime.
  EXPECT_EQ(breakpoint_by_number(1)->loc, nullptr);
}

TEST_F(ExceptionCatch, FiltersConditionsListingAndSavedLines) {
  run("catch throw out_of_range");
  run("tcatch rethrow foo bar");
  run("catch catch if counter > 3");
  // The "if" clause is split from the filter, so this catchpoint has a condition and an empty
  // filter. In the second command the words after "rethrow" stay together as one filter, space
  // included.
  auto *c = static_cast<exception_catchpoint *>(breakpoint_by_number(3));
  EXPECT_EQ(c->type_regexp_text, "");
  EXPECT_EQ(c->cond_string, "counter > 3");
  EXPECT_EQ(static_cast<exception_catchpoint *>(breakpoint_by_number(2))->type_regexp_text,
            "foo bar");
  EXPECT_EQ(run("info breakpoints"),
            "Num     Type           Disp Enb Address    What\n"
            "1       catchpoint     keep y              exception throw\n"
            "\tmatching: out_of_range\n"
            "2       catchpoint     del  y              exception rethrow\n"
            "\tmatching: foo bar\n"
            "3       catchpoint     keep y              exception catch\n"
            "\tstop only if counter > 3\n");
  // The filter is saved on the command's own line, while the condition becomes a line of its own
  // that refers to the new catchpoint through $bpnum.
  EXPECT_EQ(saved_script(debugger::get().dir.file("exceptions.cmd")),
            "catch throw out_of_range\n"
            "tcatch rethrow foo bar\n"
            "catch catch\n"
            "  condition $bpnum counter > 3\n");
}

TEST_F(ExceptionCatch, ArgumentErrorsCreateNothing) {
  EXPECT_EQ(run("catch throw if"), "error: Junk at end of arguments.");
  // The C++ literal is the two characters \( , which open a group in a basic regular expression.
  // Nothing closes it, so the pattern does not compile.
  EXPECT_EQ(run("catch catch \\("), "error: invalid type-matching regexp: Unmatched ( or \\(");
  EXPECT_EQ(all_breakpoints(), nullptr);
  EXPECT_EQ(functions_asked(), std::vector<std::string>{});
}

// At the runtime function there is no probe: the stop is reported, and
// the exception object is not to be had.
TEST_F(ExceptionCatch, AStopAtTheRuntimeFunction) {
  CORE_ADDR at = row_of(32);
  fake_.start(row_of(30));
  run("catch throw");
  place_at(1, at);
  fake_.events = {stop_at(at)};
  EXPECT_EQ(resume_all(),
            "\nCatchpoint 1 (exception thrown), main () at prog.c:32\n"
            "32\t    counter = counter + 1;\n");
  EXPECT_EQ(run("print $_exception"),
            "error: did not find exception probe (does libstdcxx have SDT probes?)");
}

// A type filter needs the probe's type argument: without it the error is
// printed and the stop stands.
TEST_F(ExceptionCatch, AFilterThatCannotReadTheTypeStillStops) {
  CORE_ADDR at = row_of(32);
  fake_.start(row_of(30));
  run("tcatch catch out_of_range");
  place_at(1, at);
  fake_.events = {stop_at(at)};
  EXPECT_EQ(resume_all(),
            "\nTemporary catchpoint 1 (exception caught), main () at prog.c:32\n"
            "32\t    counter = counter + 1;\n");
  // The failed filter check goes to the error stream, apart from the stop report. The catchpoint
  // is gone afterwards, so the stop counted as a full hit for a temporary one.
  EXPECT_EQ(debugger::get().err.string(),
            "did not find exception probe (does libstdcxx have SDT probes?)\n");
  EXPECT_EQ(breakpoint_by_number(1), nullptr);
}

// Library catchpoints at a library event: the program space's lists of
// what the event added and removed decide the stop.
class LibraryCatch : public EventCatch {
 protected:
  void TearDown() override {
    // The list holds a pointer to so_, a member of this fixture, so it has to be emptied before
    // the fixture is destroyed.
    current_program_space()->added_libraries.clear();
    current_program_space()->deleted_library_names.clear();
    EventCatch::TearDown();
  }
  // Makes NAME the single library the event added, replacing the list rather than adding to it. A
  // name longer than the field is cut short.
  void loaded(const char *name) {
    std::snprintf(so_.reported_name, sizeof so_.reported_name, "%s", name);
    current_program_space()->added_libraries = {&so_};
  }
  so_list so_;
};

// One row of the LibraryReport table.
struct library_case {
  const char *name;
  const char *command;
  const char *added;    // null: the event added nothing
  const char *removed;  // null: the event removed nothing
  const char *report;   // null: the program runs on to its exit
};

class LibraryReport : public LibraryCatch, public ::testing::WithParamInterface<library_case> {};

TEST_P(LibraryReport, StopsOnlyForQualifyingLibraries) {
  const library_case &c = GetParam();
  CORE_ADDR start = row_of(30);
  fake_.start(start);
  run(c.command);
  // The lists are filled after the program is started and before the resume, whose library event
  // reads them.
  if (c.added) loaded(c.added);
  if (c.removed) current_program_space()->deleted_library_names = {c.removed};
  fake_event e = event_of(TARGET_WAITKIND_LOADED);
  e.pc = row_of(32);
  // The exit is read only when the catchpoint lets the library event pass, and its message is then
  // what tells the two outcomes apart.
  fake_.events = {e, exit_with(0)};
  EXPECT_EQ(resume_all(), c.report ? std::string(c.report) +
                                         "main () at prog.c:32\n32\t    counter = counter + 1;\n"
                                   : "[Inferior 1 (process 42) exited normally]\n");
}

// "load_nothing" has no filter and still does not stop, since the event added no library.
// "unload_not_load" shows that an unload catchpoint ignores what was added.
INSTANTIATE_TEST_SUITE_P(
    Table, LibraryReport,
    ::testing::Values(
        library_case{"load_matching", "catch load libm", "/lib/libm.so.6", nullptr,
                     "\nCatchpoint 1\n  Inferior loaded /lib/libm.so.6\n"},
        library_case{"load_other", "catch load libm", "/lib/libc.so.6", nullptr, nullptr},
        library_case{"load_nothing", "catch load", nullptr, nullptr, nullptr},
        library_case{"unload_any", "tcatch unload", nullptr, "/lib/libz.so",
                     "\nTemporary catchpoint 1\n  Inferior unloaded /lib/libz.so\n"},
        library_case{"unload_not_load", "catch unload", "/lib/libm.so.6", nullptr, nullptr}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(LibraryCatch, TheSharedLibraryStopMessage) {
  run("catch load");
  EXPECT_EQ(run("info breakpoints"),
            "Num     Type           Disp Enb Address    What\n"
            "1       catchpoint     keep y              load of library\n");
  debugger &d = debugger::get();
  // Drops the output so far, so that the comparison sees the stop message alone.
  d.out.clear();
  print_shlib_event_stop(false);
  EXPECT_EQ(d.out.string(),
            "Stopped due to shared library event (no libraries added or removed)\n");
  loaded("/lib/libm.so.6");
  current_program_space()->deleted_library_names = {"/lib/liba.so", "/lib/libb.so"};
  d.out.clear();
  print_shlib_event_stop(false);
  // Removed libraries are printed before added ones whatever order the lists were filled in, and a
  // second name in a list is indented without repeating the label.
  EXPECT_EQ(d.out.string(),
            "Stopped due to shared library event:\n"
            "  Inferior unloaded /lib/liba.so\n"
            "    /lib/libb.so\n"
            "  Inferior loaded /lib/libm.so.6\n");
}

}  // namespace
}  // namespace zektest
