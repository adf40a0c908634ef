// The record command family against a fake record target that logs the
// record operations it is asked for: the history commands' modifiers,
// sizes and argument forms, "record save" and "record goto", and the
// start and stop calls made for the scripting layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zek/arch/frame.h"
#include "zek/arch/frame_unwind.h"
#include "zek/record/record.h"
#include "zek/tests/run/run_fixture.h"

namespace zektest {
namespace {

// An unwinder that only notes it was asked.
struct asked_unwinder {
  static int &asked() {
    static int n = 0;
    return n;
  }
  static bool sniff(const frame_unwind *, frame_info *, void **) {
    ++asked();
    return false;
  }
};
const frame_unwind declining_unwinder = {NORMAL_FRAME,          nullptr, nullptr, nullptr, nullptr,
                                         asked_unwinder::sniff, nullptr, nullptr};

class fake_record_target final : public target_ops {
 public:
  strata stratum() const override { return record_stratum; }
  const target_identity &identity() const override {
    static const target_identity id{"record-fake", "Fake record target", ""};
    return id;
  }
  void insn_history(int size, zek_disassembly_flags flags) override {
    log.push_back("insn " + std::to_string(size) + " flags " + std::to_string(flags));
  }
  void insn_history_from(ULONGEST from, int size, zek_disassembly_flags flags) override {
    log.push_back("insn from " + std::to_string(from) + " " + std::to_string(size) + " flags " +
                  std::to_string(flags));
  }
  void insn_history_range(ULONGEST begin, ULONGEST end, zek_disassembly_flags flags) override {
    log.push_back("insn range " + std::to_string(begin) + " " + std::to_string(end) + " flags " +
                  std::to_string(flags));
  }
  void call_history(int size, unsigned flags) override {
    log.push_back("call " + std::to_string(size) + " flags " + std::to_string(flags));
  }
  void call_history_from(ULONGEST from, int size, unsigned flags) override {
    log.push_back("call from " + std::to_string(from) + " " + std::to_string(size) + " flags " +
                  std::to_string(flags));
  }
  void save_record(const char *filename) override {
    log.push_back(std::string("save ") + filename);
  }
  void goto_record(ULONGEST insn) override { log.push_back("goto " + std::to_string(insn)); }
  void info_record() override { log.push_back("info"); }
  const frame_unwind *get_unwinder() override { return &declining_unwinder; }
  const frame_unwind *get_tailcall_unwinder() override { return &declining_unwinder; }
  std::vector<std::string> log;
};

class RecordCommands : public RunControl {
 protected:
  void SetUp() override {
    RunControl::SetUp();
    fake_.start(row_of(30), 4711);
    push_target_onto_stack(&record_);
  }
  void TearDown() override {
    remove_target_from_stack(&record_);
    run("set record instruction-history-size 10");
    RunControl::TearDown();
  }
  std::string last() const { return record_.log.empty() ? "" : record_.log.back(); }
  fake_record_target record_;
};

struct history_case {
  const char *command;
  const char *call;  // what the target is asked, or the error
};

TEST_F(RecordCommands, HistoryArgumentsReachTheTarget) {
  const history_case cases[] = {
      {"record instruction-history", "insn 10 flags 0"},
      {"record instruction-history +", "insn 10 flags 0"},
      {"record instruction-history -", "insn -10 flags 0"},
      {"record instruction-history /rf", "insn 10 flags 6"},
      {"record instruction-history /r /f", "insn 10 flags 6"},
      {"record instruction-history /m 3", "insn from 3 10 flags 40"},
      {"record instruction-history /p 10,+5", "insn from 10 5 flags 16"},
      {"record instruction-history 10,-5", "insn from 10 -5 flags 0"},
      {"record instruction-history 10,20", "insn range 10 20 flags 0"},
      {"record instruction-history 10 20", "error: Junk after argument: 20."},
      {"record instruction-history abc", "error: Expected positive number, got: abc."},
      {"record instruction-history /", "error: Missing modifier."},
      {"record instruction-history /x", "error: Invalid modifier: x."},
      {"record instruction-history /l", "error: Invalid modifier: l."},
      {"record function-call-history /ilc", "call 10 flags 7"},
      {"record function-call-history 4,+2", "call from 4 2 flags 0"},
      {"record function-call-history /r", "error: Invalid modifier: r."},
  };
  for (const history_case &c : cases) {
    record_.log.clear();
    std::string out = run(c.command);
    std::string got = out.rfind("error: ", 0) == 0 ? out : last();
    EXPECT_EQ(got, c.call) << c.command;
  }
}

TEST_F(RecordCommands, UnlimitedSizeIsTheLargestInt) {
  run("set record instruction-history-size unlimited");
  run("record instruction-history");
  EXPECT_EQ(last(), "insn 2147483647 flags 0");
  run("record instruction-history -");
  EXPECT_EQ(last(), "insn -2147483647 flags 0");
}

TEST_F(RecordCommands, SaveGotoAndInfo) {
  run("record save");
  EXPECT_EQ(last(), "save zek_record.4711");
  run("record save out.log");
  EXPECT_EQ(last(), "save out.log");
  run("record goto 3 + 4");
  EXPECT_EQ(last(), "goto 7");
  EXPECT_EQ(run("record goto begin now"), "error: Junk after argument: now.");
  EXPECT_EQ(run("info record"), "Active record target: record-fake\n");
  EXPECT_EQ(last(), "info");
  EXPECT_EQ(run("record delete"), "Already at end of record list.\n");
}

TEST_F(RecordCommands, TheFrameCodeAsksTheRecordTargetsUnwindersFirst) {
  asked_unwinder::asked() = 0;
  target_state_changed();
  // Both of them, then the architecture's own finds the frame.
  EXPECT_NE(run("frame").find("main"), std::string::npos);
  EXPECT_GE(asked_unwinder::asked(), 2);
}

TEST_F(RecordCommands, StartingForTheScriptingLayerChecksItsArguments) {
  struct row {
    const char *method, *format, *error;
  };
  const row rows[] = {
      {"full", "bts", "Invalid format."},
      {nullptr, "pt", "Invalid format."},
      {"btrace", "xyz", "Invalid format."},
      {"other", nullptr, "Invalid method."},
      {"full", nullptr,
       "The process is already being recorded.  Use \"record stop\" to stop recording first."},
  };
  for (const row &r : rows) {
    std::string error;
    try {
      record_start_method(r.method, r.format, 0);
    } catch (const zek_exception &ex) {
      error = ex.what();
    }
    EXPECT_EQ(error, r.error) << (r.method ? r.method : "null") << " "
                              << (r.format ? r.format : "null");
  }
}

}  // namespace
}  // namespace zektest
