// Restored execution logs: cores written by tests/zek-record/mklog.py with
// a log section, opened while the SPARC architecture describes a register
// note of all 72 registers (it describes none of its own).  Replay over
// the restored copies, the record-core target's refusals, hostile logs,
// and saving a log again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "vof/file.h"
#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/record/record.h"
#include "zek/record/record_full_log.h"
#include "zek/symtab/zek_vof.h"
#include "zek/target/exec.h"
#include "zek/tests/run/run_fixture.h"

namespace zektest {
namespace {

// Drives "record full restore" and "record save" through the console on cores that make_log builds
// from text entries, then checks the pc, the variable counter, the log's bytes and the printed
// text. The fixture patches two hooks of the architecture, one describing the register note and
// one writing it; they must agree on 72 registers of 4 bytes. Tests build a log, restore it, and
// then replay, query or save it. A table of bad logs checks that a failed restore leaves neither a
// record target nor entries behind.
const regcache_map_entry all_registers_map[] = {{72, 0, 0}, {0, 0, 0}};
const regset all_registers = {all_registers_map};

// Offers the callback a single note of 72 * 4 = 288 bytes. register_note must write the same
// layout, or a saved core would not match this description.
void note_of_all_registers(zekarch *, iterate_over_regset_sections_cb *cb, void *data,
                           const regcache *) {
  cb(".reg2", 288, 288, &all_registers, "all", data);
}

// The core writer's notes: the one register note, from the current
// thread's registers.
char *register_note(zekarch *, vof *, int *size) {
  // A big-endian note header: name size 5, data size 1 * 256 + 32 = 288, type 2, then CORE with
  // its ending zero, padded from 5 to 8 bytes. The 288 is fixed here and has to match the 72
  // registers of the loop.
  std::vector<uint8_t> note = {0, 0, 0, 5, 0, 0, 1, 32, 0, 0, 0, 2, 'C', 'O', 'R', 'E', 0, 0, 0, 0};
  regcache *regs = current_thread_regcache();
  for (int r = 0; r < 72; ++r) {
    zek_byte b[4] = {};
    regs->raw_read(r, b);
    note.insert(note.end(), b, b + 4);
  }
  char *out = new char[note.size()];
  std::memcpy(out, note.data(), note.size());
  *size = static_cast<int>(note.size());
  return out;
}

std::string hex8(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08x", v);
  return buf;
}

// The patched hooks, the record limit and the execution direction all outlive a test, so TearDown
// resets them.
class RecordCore : public RunControl {
 protected:
  void SetUp() override {
    RunControl::SetUp();
    // The core target takes the process stratum itself: the stack holds
    // the executable alone, put back as it was afterwards.
    top_.reset();
    top_ = std::make_unique<scoped_top_target>(exec_target_ops());
    arch_ = target_zekarch();
    ASSERT_NE(arch_, nullptr);
    saved_regsets_ = arch_->iterate_over_regset_sections;
    saved_notes_ = arch_->make_corefile_notes;
    arch_->iterate_over_regset_sections = note_of_all_registers;
    arch_->make_corefile_notes = register_note;
    bound_minimal_symbol m = lookup_minimal_symbol_by_name("counter");
    ASSERT_NE(m.minsym, nullptr);
    counter_ = m.minsym->address;
    start_ = row_of(30);
  }
  void TearDown() override {
    // A test may end in reverse, so the direction is reset first. The recording is stopped before
    // core-file without an argument drops the core, and both happen while the patched hooks are
    // still in place.
    run("set exec-direction forward");
    if (active_record_target() != nullptr) run("record stop");
    run("core-file");
    run("set record full insn-number-max 200000");
    arch_->iterate_over_regset_sections = saved_regsets_;
    arch_->make_corefile_notes = saved_notes_;
    RunControl::TearDown();
  }
  // A log of N instructions from main's line 30: each moves pc and npc on
  // by 4 and sets counter to its number.
  std::vector<std::string> steps(int n) const {
    std::vector<std::string> entries;
    for (int k = 1; k <= n; ++k) {
      // For k = 1 the group holds pc start_ + 4, npc start_ + 8 and counter 1, the state after
      // that instruction. The state before it comes from the core's own registers and memory.
      uint32_t pc = static_cast<uint32_t>(start_) + 4 * static_cast<uint32_t>(k);
      entries.push_back("reg:68:" + hex8(pc));
      entries.push_back("reg:69:" + hex8(pc + 4));
      entries.push_back("mem:" + std::to_string(counter_) + ":" + hex8(static_cast<uint32_t>(k)));
      entries.push_back("end:0:" + std::to_string(k));
    }
    return entries;
  }
  // Runs the generator script and returns the core's path. Entries go unquoted into a shell
  // command, so they must hold no spaces or shell characters. A failing script is reported but
  // does not end the test. The default name gives the same path on every call, so a test that
  // needs two files passes a name.
  std::string make_log(const std::vector<std::string> &entries, const std::string &options = "",
                       const char *name = "log.core") {
    debugger &d = debugger::get();
    std::string path = d.dir.file(name);
    std::string cmd = std::string(ZEK_TEST_PYTHON) + " " ZEK_MKLOG " " + path +
                      " --regs 68=" + std::to_string(start_) + ",69=" + std::to_string(start_ + 4) +
                      " --load " + std::to_string(counter_) + ":00000000 " + options;
    for (const std::string &e : entries) cmd += " " + e;
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return path;
  }
  CORE_ADDR pc() { return regcache_read_pc(current_thread_regcache()); }
  std::string restore(const std::string &path) {
    return run(("record full restore " + path).c_str());
  }
  // An empty result stands for a file that does not open, is no core, lacks the section or cannot
  // be read. Two such results compare equal, so tests also check a size or that the bytes are not
  // empty.
  static std::vector<uint8_t> log_section(const std::string &path) {
    vof *handle = zek_vof_open(path.c_str(), nullptr, -1);
    if (handle == nullptr || !vof_test_format(handle, vof_core)) return {};
    vof_section *s = vof_section_by_name(handle, "null0");
    std::vector<uint8_t> bytes;
    if (s != nullptr) {
      bytes.resize(s->size);
      if (!vof_get_section_contents(handle, s, bytes.data(), 0, s->size)) bytes.clear();
    }
    zek_vof_unref(handle);
    return bytes;
  }

  zekarch *arch_ = nullptr;
  decltype(zekarch::iterate_over_regset_sections) saved_regsets_ = nullptr;
  decltype(zekarch::make_corefile_notes) saved_notes_ = nullptr;
  CORE_ADDR counter_ = 0, start_ = 0;
};

TEST_F(RecordCore, RestoresAndReplaysBothWays) {
  std::string path = make_log(steps(3));
  std::string out = restore(path);
  EXPECT_NE(out.find("Restored records from core file " + path + ".\n#0  main () at prog.c:30\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("30\t"), std::string::npos) << out;
  // Position 0 lies before instruction 1, so the current number starts below the lowest recorded
  // one.
  EXPECT_EQ(run("info record"),
            "Active record target: record-core\nReplay mode:\n"
            "Lowest recorded instruction number is 1.\n"
            "Current instruction number is 0.\n"
            "Highest recorded instruction number is 3.\n"
            "Log contains 3 instructions.\n"
            "Max logged instructions is 200000.\n");
  EXPECT_EQ(pc(), start_);
  run("stepi");
  EXPECT_EQ(pc(), start_ + 4);
  EXPECT_EQ(run("print counter"), "$1 = 1\n");
  // Undoing instruction 1 brings back the 0 that the core's memory holds for counter.
  run("reverse-stepi");
  EXPECT_EQ(pc(), start_);
  EXPECT_EQ(run("print counter"), "$2 = 0\n");
  out = run("record goto 3");
  EXPECT_EQ(out.rfind("Go forward to insn number 3\n", 0), 0u) << out;
  EXPECT_EQ(run("print counter"), "$3 = 3\n");
  run("record goto begin");
  // The log runs out after instruction 3, at start_ + 3 * 4, and this message is printed for the
  // forward end too.
  out = run("continue");
  EXPECT_NE(out.find("No more reverse-execution history.\n"), std::string::npos) << out;
  EXPECT_EQ(pc(), start_ + 12);
  // x reads the replayed copy, not the core file.
  EXPECT_NE(run(("x/wx " + std::to_string(counter_)).c_str()).find("0x00000003"),
            std::string::npos);
}

// Instruction 2 brings the pc to start_ + 8, one short of the end at start_ + 12. A missed
// breakpoint would show as the later pc and the message about history.
TEST_F(RecordCore, ABreakpointInTheLogStopsTheReplay) {
  restore(make_log(steps(3)));
  run(("break *" + std::to_string(start_ + 8)).c_str());
  std::string out = run("continue");
  EXPECT_EQ(pc(), start_ + 8) << out;
  EXPECT_EQ(out.find("No more reverse-execution history."), std::string::npos) << out;
}

TEST_F(RecordCore, TheRestoredProgramRefusesChanges) {
  restore(make_log(steps(2)));
  EXPECT_EQ(run("set var counter = 1"), "error: You can't do that without a process to debug.");
  EXPECT_EQ(run("set var $pc = 0"), "error: You can't do that without a process to debug.");
  EXPECT_EQ(run("record instruction-history"),
            "error: You can't do that when your target is `record-core'");
  run("set exec-direction reverse");
  EXPECT_EQ(run("reverse-next"),
            "error: Already in reverse mode.  Use 'next' or 'set exec-dir forward'.");
}

// The limit grows from 2 to the log's length of 3; no instruction is dropped to make the log fit.
TEST_F(RecordCore, ALongLogRaisesTheLimit) {
  run("set record full insn-number-max 2");
  debugger &d = debugger::get();
  d.err.clear();
  restore(make_log(steps(3)));
  EXPECT_NE(d.err.string().find("warning: Auto increase record/replay buffer limit to 3.\n"),
            std::string::npos)
      << d.err.string();
  EXPECT_EQ(record_full_log().insn_max_num, 3u);
}

// The target still becomes record-core, but in record mode: without entries there is no position
// to replay from.
TEST_F(RecordCore, ACoreWithoutALogRestoresAnEmptyLog) {
  restore(make_log({}, "--no-log"));
  EXPECT_EQ(run("info record"),
            "Active record target: record-core\nRecord mode:\n"
            "No instructions have been logged.\nMax logged instructions is 200000.\n");
}

TEST_F(RecordCore, SavingInReplayKeepsTheStateAndTheLog) {
  std::string path = make_log(steps(3));
  restore(path);
  // Position 2 means pc start_ + 8 and counter 2. The save must keep that position, and still
  // write the same bytes as the source file, whose log starts from position 0.
  run("record goto 2");
  const CORE_ADDR before = pc();
  const std::string info_before = run("info record");
  debugger &d = debugger::get();
  const std::string out_path = d.dir.file("out.core");
  std::string said = run(("record save " + out_path).c_str());
  EXPECT_EQ(said, "Saved core file " + out_path + " with execution log.\n") << d.err.string();
  EXPECT_EQ(pc(), before);
  EXPECT_EQ(run("print counter"), "$1 = 2\n");
  EXPECT_EQ(run("info record"), info_before);
  std::vector<uint8_t> saved = log_section(out_path);
  EXPECT_FALSE(saved.empty());
  EXPECT_EQ(saved, log_section(path));
}

TEST_F(RecordCore, TheLogSectionOfOneInstruction) {
  // One 4-byte register and 4 bytes of memory: 4 + 9 + 17 + 9 bytes.
  std::string path = make_log({"reg:68:" + hex8(static_cast<uint32_t>(start_ + 4)),
                               "mem:" + std::to_string(counter_) + ":00000001", "end:0:1"});
  EXPECT_EQ(log_section(path).size(), 39u);
  restore(path);
  debugger &d = debugger::get();
  const std::string out_path = d.dir.file("one.core");
  run(("record save " + out_path).c_str());
  EXPECT_EQ(log_section(out_path), log_section(path)) << d.err.string();
  const std::string empty_path = d.dir.file("empty.core");
  run("record stop");
  run("core-file");
  restore(make_log({}, "", "nolog.core"));
  run(("record save " + empty_path).c_str());
  // Without entries only the leading 4 bytes are left, the first term of the 39 above.
  EXPECT_EQ(log_section(empty_path).size(), 4u) << d.err.string();
}

TEST_F(RecordCore, AFailedSaveLeavesTheFileAsItWas) {
  restore(make_log(steps(1)));
  debugger &d = debugger::get();
  const std::string out_path = d.dir.file("keep.core");
  {
    std::ofstream f(out_path);
    f << "precious";
  }
  // Notes the core writer cannot make fail it after the temporary file
  // is open.
  arch_->make_corefile_notes = nullptr;
  std::string said = run(("record save " + out_path).c_str());
  // The hook goes back before the checks, so nothing after the save meets the null one.
  arch_->make_corefile_notes = register_note;
  EXPECT_EQ(said.rfind("error: ", 0), 0u) << said;
  EXPECT_EQ(file_text(out_path), "precious");
  EXPECT_EQ(pc(), start_);
}

// Scripts over a restored log: the full method names itself, answers no
// other query, and the recording ends for scripts as for the commands.
TEST_F(RecordCore, ScriptsSeeARestoredLogAsAFullRecording) {
  restore(make_log(steps(3)));
  run("python import _zek");
  // ask turns a call's outcome into text: the repr of its result, or the exception's type name and
  // message. The call comes wrapped in a function so that it raises inside the try.
  run("python exec(\"def ask(f):\\n try:\\n  return repr(f())\\n except Exception as e:\\n"
      "  return type(e).__name__ + ': ' + str(e)\")");
  EXPECT_EQ(run("python r = _zek.current_recording(); _zek.write('%s %s %s\\n' % "
                "(type(r).__name__, r.method, r.format))"),
            "Record full full\n");
  // Six queries, one line each: five attributes and goto. The lambda reads a while ask runs, in
  // the same round of the loop, so each line answers for its own attribute.
  const char *refused =
      "python _zek.write('\\n'.join(ask(lambda: getattr(r, a)) for a in ('replay_position', "
      "'instruction_history', 'function_call_history', 'begin', 'end')) + '\\n' + "
      "ask(lambda: r.goto(None)) + '\\n')";
  const std::string not_implemented =
      "NotImplementedError: Not implemented.\nNotImplementedError: Not implemented.\n"
      "NotImplementedError: Not implemented.\nNotImplementedError: Not implemented.\n"
      "NotImplementedError: Not implemented.\nNotImplementedError: Not implemented.\n";
  EXPECT_EQ(run(refused), not_implemented);
  // Replaying does not change what the recording answers.
  run("stepi");
  ASSERT_EQ(pc(), start_ + 4);
  EXPECT_EQ(run("python r = _zek.current_recording(); _zek.write(r.method + ' ' + r.format + "
                "'\\n')"),
            "full full\n");
  EXPECT_EQ(run(refused), not_implemented);
  // The leading "error: " is the Python exception's type name put there by ask, not the console's
  // prefix, and the newline is the script's own.
  EXPECT_EQ(run("python _zek.write(ask(lambda: _zek.start_recording('full')) + '\\n')"),
            "error: The process is already being recorded.  Use \"record stop\" to stop "
            "recording first.\n");
  // The expression stops the recording before it asks for the current one, hence None twice.
  EXPECT_EQ(run("python _zek.write(ask(_zek.stop_recording) + ' ' + "
                "repr(_zek.current_recording()) + '\\n')"),
            "None None\n");
  EXPECT_EQ(active_record_target(), nullptr);
  EXPECT_EQ(run("python _zek.write(ask(_zek.stop_recording) + '\\n')"),
            "error: No record target is currently active.\n"
            "Use one of the \"target record-<TAB><TAB>\" commands first.\n");
}

// Entries and options go to make_log. The error text leaves out the console's "error: " prefix and
// is used as a format whose one argument is the path.
struct hostile_case {
  const char *name;
  std::vector<std::string> entries;
  const char *options;
  const char *error;  // %s is the file
};

class HostileLog : public RecordCore, public ::testing::WithParamInterface<hostile_case> {};

TEST_P(HostileLog, FailsCleanly) {
  std::string path = make_log(GetParam().entries, GetParam().options);
  char expected[512];
  std::snprintf(expected, sizeof expected, GetParam().error, path.c_str());
  // The library's reason ends a read failure.
  std::string said = restore(path);
  // Only the cut case's text ends in a quote. The reason that follows it is not fixed here, so
  // just the beginning is compared; the other texts must match in full.
  if (std::string(expected).back() == '\'')
    EXPECT_EQ(said.rfind(std::string("error: ") + expected, 0), 0u) << said;
  else
    EXPECT_EQ(said, std::string("error: ") + expected);
  EXPECT_EQ(active_record_target(), nullptr);
  // Entries read before the failure must go too: tag3 has a complete end entry ahead of the bad
  // one.
  EXPECT_EQ(record_full_log().first.next, nullptr);
  EXPECT_EQ(record_full_log().insn_num, 0u);
}

#define FORMAT_ERROR "Version mis-match or file format error in core file %s."
// Register 72 is the first number past 0 to 71. In negative, 0xffffffff is -1 as a signed 32-bit
// length. The pastend entry claims 20 bytes but brings 2.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileLog,
    ::testing::Values(
        hostile_case{"tag3", {"end:0:1", "raw:03"}, "", "Bad entry type in core file %s."},
        hostile_case{"magic", {"end:0:1"}, "--magic 20091017", FORMAT_ERROR},
        hostile_case{"register60000", {"reg:60000:00000000", "end:0:1"}, "", FORMAT_ERROR},
        hostile_case{"register72", {"reg:72:00000000", "end:0:1"}, "", FORMAT_ERROR},
        hostile_case{"huge", {"memlen:0x40000000:0x7fffffff:00", "end:0:1"}, "", FORMAT_ERROR},
        hostile_case{"negative", {"memlen:0x40000000:0xffffffff:00", "end:0:1"}, "", FORMAT_ERROR},
        hostile_case{"pastend", {"memlen:0x40000000:20:0000"}, "", FORMAT_ERROR},
        hostile_case{"cut",
                     {"end:0:1", "reg:68:00000000", "cut:16"},
                     "",
                     "Failed to read 4 bytes from core file %s ('"}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace zektest
