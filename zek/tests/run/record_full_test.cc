// Full recording over the scripted process target, with a toy
// process-record hook on the SPARC architecture (which has none of its
// own) that logs the pc, the npc and one stack word: the log's numbers and
// limit, replay backwards and forwards over the logged values, jumps,
// truncation, and the debugger's own writes while recording.
#include <gtest/gtest.h>

#include <string>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/record/record.h"
#include "zek/support/observable.h"
#include "zek/record/record_full.h"
#include "zek/record/record_full_log.h"
#include "zek/tests/run/run_fixture.h"

namespace zektest {
namespace {

// Records steps of a scripted process and replays them, checking the pc, one stack word and the
// numbers that "info record" prints. step_times queues a stop event and runs "stepi"; the toy hook
// logs the old values, and the event then supplies the new ones. Replay commands move between
// those states without using further events. The hook sits in the architecture object and the
// limits in the debugger, both shared between tests, so TearDown puts them back.
constexpr CORE_ADDR watched_word = process_events_fake::stack_low + 0x10;

// Logs the values an instruction is about to change, which is what lets replay undo it. The end
// entry closes the group of three and counts as one instruction. A failed log call returns -1
// before the end is written, so the group is not closed.
int toy_process_record(zekarch *, regcache *regs, CORE_ADDR) {
  if (record_full_log_register(regs, SPARC32_PC_REGNUM) != 0 ||
      record_full_log_register(regs, SPARC32_NPC_REGNUM) != 0 ||
      record_full_log_memory(watched_word, 4) != 0)
    return -1;
  return record_full_log_end();
}

class RecordFull : public RunControl {
 protected:
  void SetUp() override {
    RunControl::SetUp();
    arch_ = target_zekarch();
    ASSERT_NE(arch_, nullptr);
    saved_hook_ = arch_->process_record;
    arch_->process_record = toy_process_record;
    start_ = row_of(30);
    fake_.start(start_);
  }
  // The recording is stopped while the toy hook is still installed. Both settings are reset
  // because tests lower the limit, and reaching it can turn stop-at-limit off.
  void TearDown() override {
    if (active_record_target() != nullptr) run("record stop");
    run("set record full insn-number-max 200000");
    run("set record full stop-at-limit on");
    arch_->process_record = saved_hook_;
    RunControl::TearDown();
  }
  // N stepis of one instruction each, the word taking the values 1.. N.
  void step_times(int n) {
    // Counting restarts at 1 on each call, so a second step_times(1) lands on start_ + 4 with the
    // word 1 again. Only the instruction numbers in the log go on.
    for (int i = 1; i <= n; ++i) {
      fake_event e = stop_at(start_ + 4 * static_cast<CORE_ADDR>(i));
      e.memory = {{watched_word, static_cast<uint32_t>(i)}};
      fake_.events.push_back(e);
      run("stepi");
    }
  }
  // Puts the bytes together in big-endian order, the lowest address giving the highest byte.
  uint32_t word() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
      v = (v << 8) | fake_.stack[watched_word + static_cast<CORE_ADDR>(i)];
    return v;
  }
  // Reads the fake process's own register, so it shows whether replay's writes reached the target
  // beneath.
  CORE_ADDR pc() const { return fake_.registers[SPARC32_PC_REGNUM]; }
  // Builds the expected text of "info record" up to the count; callers add the line with the
  // limit. A null current means record mode, which prints no current number.
  static std::string info(const char *lowest, const char *highest, const char *count,
                          const char *current = nullptr) {
    std::string text = std::string("Active record target: record-full\n") +
                       (current ? "Replay mode:\n" : "Record mode:\n") +
                       "Lowest recorded instruction number is " + lowest + ".\n";
    if (current) text += std::string("Current instruction number is ") + current + ".\n";
    return text + "Highest recorded instruction number is " + highest + ".\nLog contains " + count +
           " instructions.\n";
  }

  zekarch *arch_ = nullptr;
  decltype(zekarch::process_record) saved_hook_ = nullptr;
  CORE_ADDR start_ = 0;
};

TEST_F(RecordFull, OpenChecksTheArchitectureAndASecondRecording) {
  arch_->process_record = nullptr;
  EXPECT_EQ(run("record full"),
            "error: Process record: the current architecture doesn't support record function.");
  EXPECT_EQ(active_record_target(), nullptr);
  arch_->process_record = toy_process_record;
  EXPECT_EQ(run("record"), "");
  EXPECT_EQ(run("info record"),
            "Active record target: record-full\nRecord mode:\n"
            "No instructions have been logged.\n"
            "Max logged instructions is 200000.\n");
  EXPECT_EQ(run("record full"),
            "error: The process is already being recorded.  Use \"record stop\" to stop "
            "recording first.");
  EXPECT_EQ(run("record stop"), "Process record is stopped and all execution logs are deleted.\n");
  EXPECT_EQ(run("info record"), "No record target is currently active.\n");
}

TEST_F(RecordFull, StartAndStopAreAnnounced) {
  std::vector<std::string> seen;
  const zek::observers::token token{};
  zek::observers::events.record_changed.add_observer(
      [&seen](inferior *inf, int started, const char *method, const char *format) {
        seen.push_back(std::to_string(inf != nullptr ? inf->number : -1) + " " +
                       std::to_string(started) + " " + (method ? method : "null") + " " +
                       (format ? format : "null"));
      },
      &token);
  run("record full");
  run("record stop");
  // The observer holds a reference to seen and is known by the token's address, so it must go
  // before both leave scope.
  zek::observers::events.record_changed.remove_observer(token);
  EXPECT_EQ(seen, (std::vector<std::string>{"1 1 full null", "1 0 null null"}));
}

TEST_F(RecordFull, ReplayUndoesAndRedoesLoggedValues) {
  ASSERT_EQ(run("record full"), "");
  step_times(3);
  EXPECT_EQ(pc(), start_ + 12);
  EXPECT_EQ(run("info record"), info("1", "3", "3") + "Max logged instructions is 200000.\n");

  // One instruction back: the values from before the third.
  run("reverse-stepi");
  // Three steps left pc start_ + 12 and the word 3. Undoing the third gives start_ + 8 and 2, and
  // the log keeps all three instructions while the current number drops to 2.
  EXPECT_EQ(pc(), start_ + 8);
  EXPECT_EQ(word(), 2u);
  EXPECT_EQ(run("info record"), info("1", "3", "3", "2") + "Max logged instructions is 200000.\n");

  std::string out = run("record goto begin");
  EXPECT_EQ(out.rfind("Go backward to insn number 0\n", 0), 0u) << out;
  EXPECT_EQ(pc(), start_);
  EXPECT_EQ(word(), 0u);
  EXPECT_EQ(run("record goto begin"), "error: Already at target insn.");
  // The log ends at 3, so 7 is refused and the position stays at 0 for the jump that follows.
  EXPECT_EQ(run("record goto 7"), "error: Target insn not found.");

  out = run("record goto 3");
  EXPECT_EQ(out.rfind("Go forward to insn number 3\n", 0), 0u) << out;
  EXPECT_EQ(pc(), start_ + 12);
  EXPECT_EQ(word(), 3u);
  // Nothing ran in the process beneath while replaying.
  EXPECT_EQ(fake_.events.size(), 0u);
}

TEST_F(RecordFull, ContinuingOffEitherEndStopsWithNoHistory) {
  ASSERT_EQ(run("record full"), "");
  step_times(3);
  std::string out = run("reverse-continue");
  EXPECT_NE(out.find("No more reverse-execution history.\n"), std::string::npos) << out;
  EXPECT_EQ(pc(), start_);
  EXPECT_EQ(word(), 0u);
  out = run("continue");
  EXPECT_NE(out.find("No more reverse-execution history.\n"), std::string::npos) << out;
  EXPECT_EQ(pc(), start_ + 12);
  EXPECT_EQ(word(), 3u);
  // At the end of the log again: recording, not replaying.
  EXPECT_EQ(run("info record"), info("1", "3", "3") + "Max logged instructions is 200000.\n");
}

TEST_F(RecordFull, TheLimitAsksOnceThenDropsTheOldest) {
  ASSERT_EQ(run("record full"), "");
  run("set record full insn-number-max 3");
  step_times(3);
  debugger &d = debugger::get();
  d.err.clear();
  const std::string question =
      "Do you want to auto delete previous execution log entries when record/replay buffer "
      "becomes full (record full stop-at-limit)?";
  fake_.events.push_back(stop_at(start_ + 16));
  // Instruction 4 meets the full log of 3. The question is looked for in the output and the error
  // stream together. Once it is answered, instruction 1 is dropped and 2 to 4 remain; the next
  // step drops 2 without asking.
  std::string said = run("stepi") + d.err.string();
  EXPECT_NE(said.find(question), std::string::npos) << said;
  EXPECT_EQ(run("info record"), info("2", "4", "3") + "Max logged instructions is 3.\n");
  fake_.events.push_back(stop_at(start_ + 20));
  d.err.clear();
  said = run("stepi") + d.err.string();
  EXPECT_EQ(said.find(question), std::string::npos) << said;
  EXPECT_EQ(run("info record"), info("3", "5", "3") + "Max logged instructions is 3.\n");
}

TEST_F(RecordFull, LoweringTheLimitDropsTheOldestAtOnce) {
  ASSERT_EQ(run("record full"), "");
  step_times(4);
  // Four instructions are logged, so 1 and 2 go at once, without waiting for another step.
  run("set record full insn-number-max 2");
  EXPECT_EQ(run("info record"), info("3", "4", "2") + "Max logged instructions is 2.\n");
  run("set record full insn-number-max unlimited");
  EXPECT_EQ(record_full_log().insn_max_num, 0xffffffffu);
}

TEST_F(RecordFull, DeletingTheRestTruncatesAndNumbersGoOn) {
  ASSERT_EQ(run("record full"), "");
  step_times(9);
  run("record goto 5");
  // Instructions 6 to 9 are deleted. Position 5 is now the end of the log, so the session is back
  // in record mode.
  EXPECT_EQ(run("record delete"), "");
  EXPECT_EQ(run("info record"), info("1", "5", "5") + "Max logged instructions is 200000.\n");
  EXPECT_EQ(run("record delete"), "Already at end of record list.\n");
  // The process is at start_ + 20 after the jump, so the next stop is taken from the pc and not
  // from the nine steps. Its number is 6, not 10.
  fake_.events.push_back(stop_at(pc() + 4));
  run("stepi");
  EXPECT_EQ(run("info record"), info("1", "6", "6") + "Max logged instructions is 200000.\n");
}

TEST_F(RecordFull, DebuggerWritesWhileRecordingAreLogged) {
  ASSERT_EQ(run("record full"), "");
  step_times(1);
  // A register write by the user forms a group of its own and takes number 2, as if it were an
  // instruction, so that replay can undo it.
  run("set var $l0 = 5");
  EXPECT_EQ(run("info record"), info("1", "2", "2") + "Max logged instructions is 200000.\n");
  // The group holds the one register and its end.
  record_full_entry *end = record_full_log().list;
  ASSERT_NE(end->prev, nullptr);
  EXPECT_EQ(end->prev->type, record_full_reg);
  EXPECT_EQ(end->prev->num, SPARC_L0_REGNUM);
  EXPECT_EQ(end->prev->prev->type, record_full_end);
  // A write at address 0 logs nothing but the end.
  ASSERT_TRUE(record_full_log_memory_change(0, 4));
  // The new end follows the old one directly, with no memory entry between them, yet it still
  // takes number 3.
  EXPECT_EQ(record_full_log().list->prev, end);
  EXPECT_EQ(record_full_log().list->insn_num, 3u);
}

TEST_F(RecordFull, BookmarksNumberOnAndJumpBack) {
  ASSERT_EQ(run("record full"), "");
  std::string mark = run("bookmark");
  EXPECT_EQ(mark.rfind("Saved bookmark 1 at 0x", 0), 0u) << mark;
  step_times(1);
  run("bookmark");
  step_times(1);
  run("bookmark");
  // Bookmark 7 does not exist, and the command still prints nothing here. The number 2 is not used
  // again: the next bookmark is 4.
  EXPECT_EQ(run("delete bookmark 2 7"), "");
  step_times(1);
  run("bookmark");
  std::string list = run("info bookmarks");
  EXPECT_NE(list.find("   1       "), std::string::npos) << list;
  // The quoted value is the instruction number at the bookmark. Bookmark 3 follows '0' directly
  // because 2 is gone.
  EXPECT_NE(list.find("    '0'\n   3       "), std::string::npos) << list;
  EXPECT_NE(list.find("    '2'\n   4       "), std::string::npos) << list;
  EXPECT_EQ(list.find("   2       "), std::string::npos) << list;
  EXPECT_EQ(run("info bookmarks 5"), "No bookmark #5\n");
  std::string out = run("goto-bookmark 1");
  EXPECT_EQ(out.rfind("Go backward to insn number 0\n", 0), 0u) << out;
  EXPECT_EQ(pc(), start_);
  EXPECT_EQ(run("goto-bookmark \"3"), "error: Unbalanced quotes: \"3");
  // A quoted argument is an instruction number, not a bookmark number: '3' goes to instruction 3,
  // while bookmark 3 stands for instruction 2.
  out = run("goto-bookmark '3'");
  EXPECT_EQ(out.rfind("Go forward to insn number 3\n", 0), 0u) << out;
  EXPECT_EQ(run("goto-bookmark 9"), "error: goto-bookmark: no bookmark found for '9'.");
}

TEST_F(RecordFull, ReverseCommandsRefuseASecondReverse) {
  ASSERT_EQ(run("record full"), "");
  step_times(1);
  run("set exec-direction reverse");
  EXPECT_EQ(run("reverse-next"),
            "error: Already in reverse mode.  Use 'next' or 'set exec-dir forward'.");
  // This fixture's TearDown does not reset the direction, so the test does it itself.
  run("set exec-direction forward");
}

}  // namespace
}  // namespace zektest
