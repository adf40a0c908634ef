// The target stack: placing and removing layers by stratum, the bottom
// layer's answers, the walks, and the tracing layer's lines.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "zek/target/target.h"
#include "zek/target/target_fileio.h"
#include "zek/target/target_terminal.h"
#include "zek/tests/test_target.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/common_exceptions.h"

namespace zektest {
namespace {

// A layer of a chosen stratum that counts its shutdowns.
class counted_layer : public target_ops {
 public:
  counted_layer(strata s, const char *name) : m_stratum(s), m_id{name, name, ""} {}
  strata stratum() const override { return m_stratum; }
  const target_identity &identity() const override { return m_id; }
  // Counts and releases nothing, so a test can keep the layer as a local variable and read the
  // count after the stack has closed it.
  void shutdown() override { ++shutdowns; }
  int shutdowns = 0;

 private:
  strata m_stratum;
  target_identity m_id;
};

class TargetStackTest : public UiTest {
 protected:
  void TearDown() override {
    // The trace level is global. Left on, it would make later tests write trace lines into logs
    // that they compare exactly.
    target_config.target_debug_level = 0;
    UiTest::TearDown();
  }
  scoped_restore_target_stack restore_;
};

TEST_F(TargetStackTest, InstallReplacesTheOccupantAndKeepsTheTop) {
  counted_layer exec1(executable_stratum, "exec1"), exec2(executable_stratum, "exec2");
  counted_layer record(record_stratum, "record");
  // One layer fits in each stratum, so the later push of exec2 has to displace exec1 even though
  // neither is on top.
  push_target_onto_stack(&exec1);
  push_target_onto_stack(&record);
  EXPECT_EQ(top_of_target_stack(), &record);
  // A layer below the top goes in the middle and closes the one it replaces.
  push_target_onto_stack(&exec2);
  EXPECT_EQ(exec1.shutdowns, 1);
  EXPECT_EQ(top_of_target_stack(), &record);
  // The link from the layer above has to follow the replacement; otherwise calls passed down by
  // record would reach a layer that is already closed.
  EXPECT_EQ(record.target_below(), &exec2);
  // Removing the top skips the empty strata between.
  EXPECT_TRUE(remove_target_from_stack(&record));
  EXPECT_EQ(top_of_target_stack()->stratum(), executable_stratum);
  EXPECT_EQ(record.shutdowns, 1);
  // A layer that is not on the stack is neither removed nor closed.
  EXPECT_FALSE(remove_target_from_stack(&record));
  EXPECT_EQ(record.shutdowns, 1);
  // Below exec2 comes the bottom layer, and below that a null pointer, which is how a walk down
  // the stack knows where to stop.
  EXPECT_EQ(exec2.target_below()->stratum(), stub_stratum);
  EXPECT_EQ(exec2.target_below()->target_below(), nullptr);
}

TEST_F(TargetStackTest, TheBottomLayerCannotBeRemoved) {
  target_ops *dummy = top_of_target_stack();
  ASSERT_EQ(dummy->stratum(), stub_stratum);
  // Taking out the bottom layer is a programming mistake and raises an internal error, unlike
  // removing an absent layer, which simply returns false.
  EXPECT_NE(internal_error_of([&] {
              remove_target_from_stack(dummy);
            }).find("Attempt to unpush the dummy target"),
            std::string::npos);
  // Popping everything stops above the bottom layer, so the stack is never left empty.
  pop_all_targets();
  EXPECT_EQ(top_of_target_stack(), dummy);
}

// The bottom layer is where a call ends when no other layer handles it. Its answers fall into
// three kinds: an error for actions that need a process, a neutral value for queries, and a
// failure code for transfers and file operations.
TEST_F(TargetStackTest, BottomLayerAnswers) {
  target_ops *t = top_of_target_stack();
  const char *no_process = "You can't do that without a process to debug.";
  EXPECT_EQ(error_of([&] { t->kill(); }), no_process);
  EXPECT_EQ(error_of([&] { t->resume(ptid_t{42, 0, 0}, 1, ZEK_SIGNAL_TRAP); }), no_process);
  EXPECT_EQ(error_of([&] { t->insert_breakpoint(nullptr, nullptr); }), no_process);
  EXPECT_EQ(error_of([&] { t->load(nullptr, 0); }), "You can't do that when your target is `None'");
  EXPECT_EQ(error_of([&] { t->rcmd("x", nullptr); }),
            "\"monitor\" command not supported by this target.");
  target_waitstatus ws;
  // Set to something other than the expected result, so that TARGET_WAITKIND_IGNORE must have been
  // stored by wait.
  ws.kind = TARGET_WAITKIND_EXITED;
  EXPECT_EQ(t->wait(ptid_t{1, 0, 0}, &ws, 0), minus_one_ptid);
  EXPECT_EQ(ws.kind, TARGET_WAITKIND_IGNORE);
  EXPECT_EQ(t->pid_to_str(ptid_t{42, 0, 0}), "process 42");
  // All bits set stands for no limit on the size of a transfer.
  EXPECT_EQ(t->get_memory_xfer_limit(), ~ULONGEST(0));
  zek_byte b;
  ULONGEST n = 0;
  EXPECT_EQ(t->xfer_partial(TARGET_OBJECT_MEMORY, nullptr, &b, nullptr, 0, 1, &n),
            TARGET_XFER_E_IO);
  int err = 0;
  EXPECT_EQ(t->open_file(nullptr, "f", 0, 0, false, &err), -1);
  EXPECT_EQ(err, FILEIO_ENOSYS);
  // Cleared so that the code left by open_file cannot satisfy the check on readlink_file.
  err = 0;
  EXPECT_FALSE(t->readlink_file(nullptr, "f", &err).has_value());
  EXPECT_EQ(err, FILEIO_ENOSYS);
}

TEST_F(TargetStackTest, WatchpointRangeAtTheBottom) {
  struct row {
    CORE_ADDR addr, start;
    int length;
    bool inside;
  };
  // The range runs from start up to, but not including, start + length. For 0x100 and length 4 it
  // ends at 0x103; with length 0 it holds no address, not even start itself.
  const row rows[] = {{0x100, 0x100, 1, true},
                      {0x101, 0x100, 1, false},
                      {0x100, 0x100, 0, false},
                      {0xff, 0x100, 4, false},
                      {0x103, 0x100, 4, true}};
  for (const row &r : rows)
    EXPECT_EQ(top_of_target_stack()->watchpoint_addr_within_range(r.addr, r.start, r.length),
              r.inside)
        << std::hex << r.addr << " in " << r.start << "+" << r.length;
}

TEST_F(TargetStackTest, ForwardedCallsReachTheLayerThatAnswers) {
  // The threads layer pushed above this one does not override pid_to_str, so the call is forwarded
  // down to proc. Only the tid is used in the text, which gives "Thread 7" for {1, 0, 7}.
  class pid_layer : public counted_layer {
   public:
    pid_layer() : counted_layer(process_stratum, "proc") {}
    std::string pid_to_str(ptid_t p) override { return "Thread " + std::to_string(p.tid); }
  } proc;
  counted_layer threads(threads_stratum, "threads");
  push_target_onto_stack(&proc);
  push_target_onto_stack(&threads);
  EXPECT_EQ(top_target_pid_to_str(ptid_t{1, 0, 7}), "Thread 7");
  // Wrong-target errors name the top layer.
  EXPECT_EQ(error_of([] { top_target_load(nullptr, 0); }),
            "You can't do that when your target is `threads'");
}

TEST_F(TargetStackTest, RunAndAttachNeedALayerThatCan) {
  EXPECT_EQ(error_of([] { target_for_run(); }), "Don't know how to run.  Try \"help target\".");
  EXPECT_EQ(error_of([] { target_for_attach(); }),
            "Don't know how to attach.  Try \"help target\".");
  EXPECT_EQ(error_of([] { target_check_can_run(); }),
            "The \"None\" target does not support \"run\".  Try \"help target\" or \"continue\".");
  EXPECT_FALSE(target_info_proc("", 0));
  counted_layer record(record_stratum, "record");
  push_target_onto_stack(&record);
  // Layers above the process stratum are passed over.
  EXPECT_EQ(error_of([] { target_check_can_run(); }),
            "The \"None\" target does not support \"run\".  Try \"help target\" or \"continue\".");
}

TEST_F(TargetStackTest, SuppliesWalksAskEveryLayer) {
  test_layer_with_registers proc;
  counted_layer record(record_stratum, "record");
  // Asked before anything is pushed, to show that the bottom layer does not claim registers.
  EXPECT_FALSE(target_supplies_registers());
  push_target_onto_stack(&proc);
  push_target_onto_stack(&record);
  // The record layer on top supplies none of this itself, so a true answer means that the walk
  // went on to proc beneath it.
  EXPECT_TRUE(target_supplies_registers());
  EXPECT_TRUE(target_supplies_memory());
  EXPECT_FALSE(target_supplies_all_memory());
}

TEST_F(TargetStackTest, DebugLayerTracesAndKeepsTheNameBeneath) {
  counted_layer exec(executable_stratum, "exec");
  push_target_onto_stack(&exec);
  target_config.target_debug_level = 1;
  sync_debug_target_layer();
  EXPECT_EQ(log_.string(), "");
  // Set again: the layer is closed and put back, still only one.
  sync_debug_target_layer();
  // One line shows that one debug layer was closed. Its own shutdown is traced because the layer
  // is still the tracer at that moment.
  EXPECT_EQ(log_.string(), "target_close ()\n");
  log_.clear();
  target_ops *top = top_of_target_stack();
  ASSERT_EQ(top->stratum(), debug_target_stratum);
  // The debug layer reports the identity of the layer below it, so messages that name the top
  // target read the same with tracing on or off.
  EXPECT_STREQ(top->identity().short_name, "exec");
  EXPECT_EQ(top->target_below(), &exec);
  // Per-layer queries are the base's answers and are not traced.
  EXPECT_FALSE(top->supports_attach());
  EXPECT_EQ(log_.string(), "");

  EXPECT_EQ(error_of([] { top_target_load(nullptr, 0); }),
            "You can't do that when your target is `exec'");
  // The entry line is written before the call is passed down and the exit line after it returns.
  // load throws, so no "<-" line follows; the same holds for resume below.
  EXPECT_EQ(log_.string(), "-> exec->load (...)\n");

  log_.clear();
  const unsigned char none[4] = {};
  top->pass_signals(none);
  EXPECT_EQ(log_.string(), "-> exec->pass_signals (...)\n<- exec->pass_signals ({ })\n");

  log_.clear();
  EXPECT_EQ(error_of([&] {
              top->resume(ptid_t{42, 0, 0}, 1, ZEK_SIGNAL_TRAP);
            }),
            "You can't do that without a process to debug.");
  EXPECT_EQ(log_.string(), "-> exec->resume (...)\n");

  log_.clear();
  target_waitstatus ws;
  top->wait(ptid_t{3, 0, 0}, &ws, 0);
  // Arguments are printed on the exit line, after the call, so the status shown is the one the
  // bottom layer has just stored.
  EXPECT_EQ(log_.string(),
            "-> exec->wait (...)\n<- exec->wait (3, status->kind = ignore, ) = -1\n");

  log_.clear();
  EXPECT_TRUE(top->watchpoint_addr_within_range(0x10, 0x10, 4));
  EXPECT_EQ(log_.string(),
            "-> exec->watchpoint_addr_within_range (...)\n<- exec->watchpoint_addr_within_range "
            "(0x0000000000000010, 0x0000000000000010, 4) = true\n");

  target_config.target_debug_level = 0;
  sync_debug_target_layer();
  // Turning the level to 0 removes the tracer and leaves the layer that it covered in place.
  EXPECT_EQ(top_of_target_stack(), &exec);
  sync_debug_target_layer();  // already off: harmless
}

TEST_F(TargetStackTest, OpeningATargetDropsTheDebugLayer) {
  counted_layer exec(executable_stratum, "exec"), proc(process_stratum, "proc");
  push_target_onto_stack(&exec);
  push_target_onto_stack(&proc);
  target_config.target_debug_level = 1;
  sync_debug_target_layer();
  // Opening at level 0 clears the process layer and the debug layer above it, while exec stays.
  // The shutdown count of 1 shows that proc was really closed and not just unlinked.
  prepare_to_open_target(0);
  EXPECT_EQ(top_of_target_stack(), &exec);
  EXPECT_EQ(proc.shutdowns, 1);
}

TEST_F(TargetStackTest, WaitStatusTexts) {
  struct row {
    int kind, value;
    // value is read according to the kind: an exit status for the two exit kinds, a signal number
    // for a stop.
    const char *text;
  };
  const row rows[] = {
      {TARGET_WAITKIND_EXITED, 3, "status->kind = exited, status = 3"},
      {TARGET_WAITKIND_STOPPED, ZEK_SIGNAL_TRAP,
       "status->kind = stopped, signal = ZEK_SIGNAL_TRAP"},
      {TARGET_WAITKIND_THREAD_EXITED, 3, "status->kind = thread exited, status = 3"},
      {16, 0, "status->kind = unknown???"},
  };
  for (const row &r : rows) {
    target_waitstatus ws;
    ws.kind = static_cast<target_waitkind>(r.kind);
    ws.value = r.value;
    EXPECT_EQ(describe_target_waitstatus(ws), r.text);
  }
}

// A layer that records the terminal hand-overs asked of it.
class terminal_layer : public counted_layer {
 public:
  terminal_layer() : counted_layer(process_stratum, "term") {}
  void terminal_inferior() override { calls += "inferior "; }
  void terminal_save_inferior() override { calls += "save "; }
  void terminal_ours() override { calls += "ours "; }
  void terminal_ours_for_output() override { calls += "output "; }
  std::string calls;
};

TEST_F(TargetStackTest, TerminalHandOver) {
  terminal_layer term;
  push_target_onto_stack(&term);
  console_->prompt_status = 1;  // no foreground command: the debugger keeps it
  target_terminal::give_to_inferior();
  EXPECT_EQ(target_terminal::state(), ours);
  console_->prompt_status = 0;
  target_terminal::take_for_output();  // already ours: nothing
  target_terminal::give_to_inferior();
  EXPECT_EQ(target_terminal::state(), held_by_inferior);
  target_terminal::take_for_output();
  EXPECT_EQ(target_terminal::inferior_state(), ours_for_output);
  target_terminal::return_to_inferiors();
  target_terminal::take_back();
  target_terminal::take_back();  // twice: one switch
  // The sequence step by step: give_to_inferior adds "inferior", take_for_output "save output",
  // return_to_inferiors "inferior", and the first take_back "save ours". The inferior's settings
  // are saved before the terminal is taken from it, as they would be overwritten otherwise.
  EXPECT_EQ(term.calls, "inferior save output inferior save ours ");
  EXPECT_EQ(target_terminal::state(), ours);
  // Another interface current: nothing reaches the target.
  ui other(stdin, stdout, stderr);
  // The previous interface is kept and put back before other goes out of scope, so the current
  // interface never points at a destroyed object.
  ui *saved = set_current_ui(&other);
  target_terminal::give_to_inferior();
  set_current_ui(saved);
  EXPECT_EQ(term.calls, "inferior save output inferior save ours ");
  console_->prompt_status = 1;
}

// Files of text by name; the layer's descriptors start at 100.
class file_layer : public counted_layer {
 public:
  file_layer() : counted_layer(process_stratum, "files") {}
  int open_file(inferior *, const char *name, int, int, bool, int *err) override {
    // count is used for the lookup because files[name] would create an empty entry and make the
    // missing file exist.
    if (files.count(name) == 0) {
      *err = 2;
      return -1;
    }
    // Entries are added and never removed, so position plus 100 stays a valid descriptor for each
    // open: the first gets 100, the second 101. Opening one name twice gives two descriptors.
    open.push_back(name);
    return 100 + static_cast<int>(open.size()) - 1;
  }
  int pread_file(int fd, zek_byte *buf, int len, ULONGEST offset, int *) override {
    const std::string &text = files[open[fd - 100]];
    // Offset at or past the end returns 0, the signal for end of file. It also keeps the
    // subtraction below from wrapping, since both operands are unsigned. For "alpha" at offset 3
    // with len 10, the copy is 5 - 3 = 2 bytes.
    if (offset >= text.size()) return 0;
    int n = std::min<int>(len, static_cast<int>(text.size() - offset));
    std::memcpy(buf, text.data() + offset, n);
    return n;
  }
  // Leaves the list alone: erasing an entry would shift the positions on which later descriptors
  // depend.
  int close_file(int, int *) override { return 0; }
  std::map<std::string, std::string> files;
  std::vector<std::string> open;
};

TEST_F(TargetStackTest, FileDescriptorsAreReusedLowestFirst) {
  // The descriptor table outlives a single test, so it is emptied here to make numbering start at
  // 0 and again at the end for whoever comes next.
  reset_fileio_handles();
  int err = 0;
  EXPECT_EQ(error_of([&] { target_fileio_open_plain(nullptr, "a", 0, 0, &err); }),
            "Don't know how to file I/O.  Try \"help target\".");
  file_layer files;
  // The explicit length of 3 is needed for "nul"; built from the literal alone, the string would
  // stop at the null and hold just "x".
  files.files = {{"a", "alpha"}, {"empty", ""}, {"nul", std::string("x\0y", 3)}};
  push_target_onto_stack(&files);
  std::vector<int> fds;
  for (int i = 0; i < 3; ++i) fds.push_back(target_fileio_open_plain(nullptr, "a", 0, 0, &err));
  // Callers get small numbers from the debugger's own table, not the layer's 100, 101 and 102.
  EXPECT_EQ(fds, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(target_fileio_close(1, &err), 0);
  // A slot that is already free is refused with -1 and code 9, and is not closed a second time.
  EXPECT_EQ(target_fileio_close(1, &err), -1);
  EXPECT_EQ(err, 9);
  // Slot 1 was freed above while 0 and 2 are in use, so it is handed out first. The next open
  // finds no gap and takes 3.
  EXPECT_EQ(target_fileio_open_plain(nullptr, "a", 0, 0, &err), 1);
  EXPECT_EQ(target_fileio_open_plain(nullptr, "a", 0, 0, &err), 3);
  EXPECT_EQ(target_fileio_open_plain(nullptr, "missing", 0, 0, &err), -1);
  EXPECT_EQ(err, 2);
  EXPECT_EQ(*target_fileio_read_file_text(nullptr, "a"), "alpha");
  std::vector<zek_byte> bytes;
  EXPECT_EQ(target_fileio_read_file_bytes(nullptr, "empty", &bytes), 0);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(*target_fileio_read_file_text(nullptr, "empty"), "");
  // The embedded null produces a warning but does not shorten the text: all 3 bytes are returned.
  EXPECT_EQ(target_fileio_read_file_text(nullptr, "nul")->size(), 3u);
  EXPECT_NE(err_.string().find("target file nul contained unexpected null characters"),
            std::string::npos);
  // The layer goes: its open descriptors fail with the I/O error.
  EXPECT_TRUE(remove_target_from_stack(&files));
  zek_byte b;
  EXPECT_EQ(target_fileio_pread(0, &b, 1, 0, &err), -1);
  EXPECT_EQ(err, 5);
  // Closing still succeeds after the layer has gone, so a caller can release its slot even though
  // reads through it fail.
  EXPECT_EQ(target_fileio_close(0, &err), 0);
  reset_fileio_handles();
}

}  // namespace
}  // namespace zektest
