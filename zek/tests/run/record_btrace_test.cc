// Branch tracing over the execution fixture: a layer above the scripted
// process target traces its threads and serves a table of blocks built
// from the program's own instructions, and a classifier stands in for the
// call, return and jump predicates SPARC lacks.  A SPARC transfer takes
// effect after its delay slot, so the classifier gives the delay slot the
// class of the transfer before it.  Frames of a replaying thread (tail
// calls, returns into callers whose call is not in the trace), the
// histories with source lines, and the moves of several threads in
// all-stop and non-stop mode with the event loop told of pending moves.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "zek/arch/frame.h"
#include "zek/arch/frame_unwind.h"
#include "zek/record/btrace.h"
#include "zek/record/record.h"
#include "zek/tests/run/run_fixture.h"
#include "zek/symtab/line_table.h"

namespace zektest {
namespace {

// Traces every thread with one table of blocks (newest first).  A delta
// read before the first full one fails, as for a stub that has forgotten
// the thread; later deltas bring nothing new.
class btrace_layer final : public target_ops {
 public:
  strata stratum() const override { return threads_stratum; }
  const target_identity &identity() const override {
    static const target_identity id{"btrace-fake", "Branch-tracing layer", ""};
    return id;
  }
  btrace_target_info *enable_btrace(ptid_t ptid, const btrace_config *c) override {
    conf.format = c->format;
    conf.bts_size = c->bts_size;
    // The handle is the thread's "served" flag.
    return reinterpret_cast<btrace_target_info *>(&served[ptid.lwp]);
  }
  void disable_btrace(btrace_target_info *) override { log.push_back("disable"); }
  void teardown_btrace(btrace_target_info *) override { log.push_back("teardown"); }
  unsigned read_btrace(btrace_data *data, btrace_target_info *tinfo, unsigned type) override {
    bool &thread_served = *reinterpret_cast<bool *>(tinfo);
    data->format = BTRACE_FORMAT_BTS;
    if (type == BTRACE_READ_ALL) {
      data->blocks = blocks;
      thread_served = true;
      return 0;
    }
    if (!thread_served) return 1;
    data->blocks = {{0, blocks.front().end}};
    return 0;
  }
  const btrace_config *btrace_conf(const btrace_target_info *) override { return &conf; }
  bool can_async_p() override { return async_capable; }
  bool is_async_p() override { return async_capable && async_on; }
  void async(int enable) override {
    async_on = enable != 0;
    log.push_back("async " + std::to_string(enable));
  }
  bool supports_non_stop() override { return non_stop_capable; }

  std::vector<btrace_block> blocks;
  btrace_config conf;
  std::map<long, bool> served;
  bool async_capable = false, async_on = false, non_stop_capable = false;
  std::vector<std::string> log;
};

uint32_t word_at(CORE_ADDR pc) {
  zek_byte b[4];
  if (target_read_memory_exact(pc, b, 4) != 0) return 0;
  return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
}

bool is_call(uint32_t insn) { return (insn >> 30) == 1; }
bool is_jmpl(uint32_t insn) { return (insn >> 30) == 2 && ((insn >> 19) & 0x3f) == 0x38; }
// ret and retl: jmpl %i7+8 or %o7+8, discarding the link.
bool is_return(uint32_t insn) {
  unsigned rs1 = (insn >> 14) & 0x1f, rd = (insn >> 25) & 0x1f;
  return is_jmpl(insn) && rd == 0 && (rs1 == 15 || rs1 == 31) && (insn & 0x3fff) == 0x2008;
}

CORE_ADDR start_of(const char *function) {
  bound_minimal_symbol m = lookup_minimal_symbol_by_name(function);
  return m.minsym != nullptr ? m.minsym->address : 0;
}

// The first instruction of FUNCTION for which PRED holds.
template <typename Pred>
CORE_ADDR find_in(const char *function, Pred pred) {
  const char *name = nullptr;
  CORE_ADDR start = 0, end = 0;
  if (!find_pc_partial_function(start_of(function), &name, &start, &end)) return 0;
  for (CORE_ADDR pc = start; pc < end; pc += 4)
    if (pred(word_at(pc))) return pc;
  return 0;
}

const char *function_of(frame_info *frame) {
  symbol *sym = get_frame_function_symbol(frame);
  return sym != nullptr ? sym->linkage_name : "??";
}

class RecordBtrace : public RunControl {
 protected:
  void SetUp() override {
    RunControl::SetUp();
    lookup_ = btrace_default_lookup();
    lookup_.classify = [this](CORE_ADDR pc) {
      auto it = jumps_.find(pc);
      if (it != jumps_.end()) return BTRACE_INSN_JUMP;
      uint32_t before = word_at(pc - 4);
      if (is_call(before)) return BTRACE_INSN_CALL;
      if (is_return(before)) return BTRACE_INSN_RETURN;
      if (is_jmpl(before)) return BTRACE_INSN_JUMP;
      return BTRACE_INSN_OTHER;
    };
    btrace_set_lookup(&lookup_);
    main_calls_chain_ = call_site_of("chain");
    chain_ = start_of("chain");
    twice_ = start_of("twice");
    add_ = start_of("add");
    twice_calls_add_ = find_in("twice", is_call);
    twice_returns_ = find_in("twice", is_return);
    add_returns_ = find_in("add", is_return);
    ASSERT_NE(main_calls_chain_, 0u);
    ASSERT_NE(twice_calls_add_, 0u);
    ASSERT_NE(twice_returns_, 0u);
    ASSERT_NE(add_returns_, 0u);
  }
  void TearDown() override {
    run_control.execution_direction = EXEC_FORWARD;
    run_control.non_stop = false;
    run("set debug record 0");
    run("set record instruction-history-size 10");
    run("set record function-call-history-size 10");
    if (active_record_target() != nullptr) run("record stop");
    if (pushed_) unpush_target_or_fail(&layer_);
    btrace_set_lookup(nullptr);
    RunControl::TearDown();
  }
  // Starts the thread at the newest block's end and records.
  void record(std::vector<btrace_block> blocks) {
    layer_.blocks = std::move(blocks);
    fake_.start(layer_.blocks.front().end);
    push_target_onto_stack(&layer_);
    pushed_ = true;
    ASSERT_EQ(run("record btrace"), "");
  }
  // main calls chain, which jumps to twice's entry (a tail call); twice
  // calls add, add returns, and twice returns past chain into main.
  void record_tail_call() {
    jumps_[chain_ + 4] = true;
    record({{main_calls_chain_ + 8, main_calls_chain_ + 8},
            {twice_returns_, twice_returns_ + 4},
            {add_, add_returns_ + 4},
            {twice_, twice_calls_add_ + 4},
            {chain_, chain_ + 4},
            {main_calls_chain_, main_calls_chain_ + 4}});
  }
  // The instruction number of PC's first execution.
  unsigned number_of(CORE_ADDR pc) {
    unsigned n = 1;
    for (auto b = layer_.blocks.rbegin(); b != layer_.blocks.rend(); ++b)
      for (CORE_ADDR p = b->begin; p <= b->end; p += 4, ++n)
        if (p == pc) return n;
    ADD_FAILURE() << "pc not in the trace";
    return 0;
  }
  std::string go_to(CORE_ADDR pc) {
    return run(("record goto " + std::to_string(number_of(pc))).c_str());
  }

  btrace_layer layer_;
  bool pushed_ = false;
  btrace_code_lookup lookup_;
  std::map<CORE_ADDR, bool> jumps_;
  CORE_ADDR main_calls_chain_ = 0, chain_ = 0, twice_ = 0, add_ = 0;
  CORE_ADDR twice_calls_add_ = 0, twice_returns_ = 0, add_returns_ = 0;
};

TEST_F(RecordBtrace, ATailCallerIsATailCallFrameAboveItsCallee) {
  record_tail_call();
  go_to(add_ + 8);
  frame_info *f0 = get_current_frame();
  EXPECT_STREQ(function_of(f0), "add");
  EXPECT_EQ(get_frame_pc(f0), add_ + 8);
  frame_info *f1 = get_prev_frame(f0);
  ASSERT_NE(f1, nullptr);
  EXPECT_STREQ(function_of(f1), "twice");
  EXPECT_EQ(get_frame_type(f1), NORMAL_FRAME);
  // The return address: past the call's delay slot.
  EXPECT_EQ(get_frame_pc(f1), twice_calls_add_ + 8);
  frame_info *f2 = get_prev_frame(f1);
  ASSERT_NE(f2, nullptr);
  EXPECT_STREQ(function_of(f2), "chain");
  EXPECT_EQ(get_frame_type(f2), TAILCALL_FRAME);
  frame_info *f3 = get_prev_frame(f2);
  ASSERT_NE(f3, nullptr);
  EXPECT_STREQ(function_of(f3), "main");
  EXPECT_EQ(get_frame_type(f3), NORMAL_FRAME);
  EXPECT_EQ(get_frame_pc(f3), main_calls_chain_ + 8);
  // The recorded call stack begins in main.
  EXPECT_EQ(get_prev_frame(f3), nullptr);
  EXPECT_EQ(get_frame_unwind_stop_reason(f3), UNWIND_UNAVAILABLE);
  std::string bt = run("bt");
  EXPECT_NE(bt.find("#2 "), std::string::npos) << bt;
  EXPECT_NE(bt.find(" chain ("), std::string::npos) << bt;
  EXPECT_EQ(bt.find("#4 "), std::string::npos) << bt;
}

TEST_F(RecordBtrace, OneInstanceOfAFunctionKeepsOneFrameId) {
  record_tail_call();
  go_to(twice_ + 8);
  frame_id before_call = get_frame_id(get_current_frame());
  go_to(twice_returns_);
  frame_id after_return = get_frame_id(get_current_frame());
  EXPECT_TRUE(frame_id_eq(before_call, after_return));
  go_to(chain_ + 4);
  EXPECT_FALSE(frame_id_eq(before_call, get_frame_id(get_current_frame())));
}

TEST_F(RecordBtrace, AReturnIntoAnUnrecordedCallerUnwindsToItsFirstInstruction) {
  // The trace begins inside add, which returns into twice.
  record({{twice_returns_, twice_returns_}, {add_ + 20, add_returns_ + 4}});
  go_to(add_ + 24);
  frame_info *f1 = get_prev_frame(get_current_frame());
  ASSERT_NE(f1, nullptr);
  EXPECT_STREQ(function_of(f1), "twice");
  EXPECT_EQ(get_frame_pc(f1), twice_returns_);
  EXPECT_EQ(get_prev_frame(f1), nullptr);
  // Only the pc is known in an outer frame.
  run("frame 1");
  EXPECT_EQ(run("print $o0"), "error: Registers are not available in btrace record history");
  EXPECT_NE(run("print $pc").find("<twice+20>"), std::string::npos);
  // twice holds only the current instruction, which the level offset
  // leaves out: add prints unindented, and the listing ends before twice.
  EXPECT_EQ(run("record function-call-history /c"), "1\tadd\n");
}

TEST_F(RecordBtrace, InstructionHistoryInterleavesSourceLines) {
  record_tail_call();
  // add's body: its first rows are the function's opening line 12 and the
  // sum of line 13.
  std::string listing =
      run(("record instruction-history /m " + std::to_string(number_of(add_)) + ",+3").c_str());
  symtab_and_line first = find_line_at_pc_in_section(add_, nullptr, 0);
  ASSERT_NE(first.line, 0);
  EXPECT_NE(listing.find(std::to_string(first.line) + "\t{"), std::string::npos) << listing;
  EXPECT_NE(listing.find("prog.c:"), std::string::npos) << listing;
  // Each source line once, before its instructions.
  size_t line_at = listing.find("\t{"), insn_at = listing.find("\tadd+0");
  EXPECT_LT(line_at, insn_at) << listing;
  EXPECT_EQ(listing.find("\t{", line_at + 1), std::string::npos) << listing;
  // /s is the same listing; without a modifier no source appears.
  EXPECT_EQ(
      run(("record instruction-history /s " + std::to_string(number_of(add_)) + ",+3").c_str()),
      listing);
  std::string plain =
      run(("record instruction-history " + std::to_string(number_of(add_)) + ",+3").c_str());
  EXPECT_EQ(plain.find("\t{"), std::string::npos) << plain;
}

TEST_F(RecordBtrace, CallHistoryShowsEachSegmentsLineRange) {
  record_tail_call();
  std::string calls = run("record function-call-history /l");
  // Segments: main, chain, twice, add, twice, main.
  auto line_of = [](CORE_ADDR pc) {
    return std::to_string(find_line_at_pc_in_section(pc, nullptr, 0).line);
  };
  std::string add_range = line_of(add_) + "," + line_of(add_returns_ + 4);
  EXPECT_NE(calls.find("4\tadd\tat prog.c:" + add_range + "\n"), std::string::npos) << calls;
  // A segment within one line shows it alone; the last segment, the
  // current instruction alone, is not listed.
  EXPECT_NE(calls.find("5\ttwice\tat prog.c:" + line_of(twice_returns_) + "\n"), std::string::npos)
      << calls;
  EXPECT_EQ(calls.find("6\t"), std::string::npos) << calls;
  // Each callee two blanks deeper than its caller.
  EXPECT_EQ(run("record function-call-history /c 1,5"),
            "1\tmain\n2\t  chain\n3\t    twice\n4\t      add\n5\t    twice\n");
  EXPECT_EQ(run("record function-call-history /li 4,4"),
            "4\tadd\tinst 10,19\tat prog.c:" + add_range + "\n");
}

// SPARC itself names no calls, returns or jumps: every change of function
// is a switch, the history is flat and a replayed backtrace is one frame.
TEST_F(RecordBtrace, WithoutTheClassifierEveryChangeIsASwitch) {
  btrace_set_lookup(nullptr);
  record_tail_call();
  EXPECT_EQ(run("record function-call-history /c"),
            "1\tmain\n2\tchain\n3\ttwice\n4\tadd\n5\ttwice\n");
  go_to(add_ + 8);
  frame_info *f0 = get_current_frame();
  EXPECT_STREQ(function_of(f0), "add");
  EXPECT_EQ(get_prev_frame(f0), nullptr);
  EXPECT_EQ(get_frame_unwind_stop_reason(f0), UNWIND_UNAVAILABLE);
}

// The target's open takes a list of thread numbers, ranges included.
TEST_F(RecordBtrace, OpeningTracesTheListedThreadsOnly) {
  layer_.blocks = {{add_ + 4, add_ + 4}};
  thread_info *first = fake_.start(add_ + 4);
  thread_info *second = add_thread_silent(ptid_t{42, 43, 0});
  push_target_onto_stack(&layer_);
  pushed_ = true;
  std::string list = std::to_string(second->global_num) + "-" + std::to_string(second->global_num);
  EXPECT_EQ(run(("target record-btrace " + list).c_str()), "");
  btrace_thread_info *bt = btrace_info_if_any(first);
  EXPECT_TRUE(bt == nullptr || bt->target == nullptr);
  ASSERT_NE(btrace_info_if_any(second), nullptr);
  EXPECT_NE(btrace_info_if_any(second)->target, nullptr);
}

// Stepping back over a call from the live position: the stepping frame
// ids are those of the replayed frames, so the call is stepped over and
// the step ends in main at the start of the call's line.
TEST_F(RecordBtrace, ReverseNextStepsBackOverACall) {
  CORE_ADDR line_start = row_of(33);
  ASSERT_LT(line_start, main_calls_chain_);
  jumps_[chain_ + 4] = true;
  record({{main_calls_chain_ + 8, main_calls_chain_ + 8},
          {twice_returns_, twice_returns_ + 4},
          {add_, add_returns_ + 4},
          {twice_, twice_calls_add_ + 4},
          {chain_, chain_ + 4},
          {line_start, main_calls_chain_ + 4}});
  std::string out = run("reverse-next");
  frame_info *f0 = get_current_frame();
  EXPECT_STREQ(function_of(f0), "main") << out;
  EXPECT_EQ(get_frame_pc(f0), line_start) << out;
  EXPECT_EQ(out.find("No more reverse-execution history"), std::string::npos) << out;
  EXPECT_TRUE(btrace_is_replaying(inferior_thread()));
}

// The range forms of both histories and their paging, over the 22
// instructions and 6 segments of the tail-call trace.
TEST_F(RecordBtrace, HistoryRangesAndPaging) {
  record_tail_call();
  auto numbers = [](const std::string &text) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
      size_t tab = text.find('\t', pos), nl = text.find('\n', pos);
      if (nl == std::string::npos) break;
      std::string head = text.substr(pos, std::min(tab, nl) - pos);
      size_t digits = head.find_first_not_of(" =>");
      if (digits != std::string::npos) out += (out.empty() ? "" : " ") + head.substr(digits);
      pos = nl + 1;
    }
    return out;
  };
  run("set record instruction-history-size 3");
  run("set record function-call-history-size 2");
  EXPECT_EQ(numbers(run("record instruction-history 5,7")), "5 6 7");
  EXPECT_EQ(numbers(run("record instruction-history 5,+2")), "5 6");
  EXPECT_EQ(numbers(run("record instruction-history 5,-2")), "4 5");
  // The current instruction 22 is not part of the record.
  EXPECT_EQ(numbers(run("record instruction-history 20")), "20 21");
  // Paging on from the last listing, then back.
  EXPECT_EQ(numbers(run("record instruction-history 3")), "3 4 5");
  EXPECT_EQ(numbers(run("record instruction-history +")), "6 7 8");
  EXPECT_EQ(numbers(run("record instruction-history -")), "3 4 5");
  EXPECT_EQ(numbers(run("record instruction-history -")), "1 2");
  EXPECT_EQ(run("record instruction-history -"), "At the start of the branch trace record.\n");
  EXPECT_EQ(run("record instruction-history 5,"), "error: Expected positive number, got: .");
  EXPECT_EQ(run("record instruction-history ,7"), "error: Expected positive number, got: ,7.");
  EXPECT_EQ(run("record instruction-history 7,5"), "error: Bad range.");
  EXPECT_EQ(run("record instruction-history 30,40"), "error: Range out of bounds.");
  EXPECT_EQ(numbers(run("record function-call-history 2,3")), "2 3");
  EXPECT_EQ(numbers(run("record function-call-history +")), "4 5");
  // Segment 6 holds only the current instruction.
  EXPECT_EQ(run("record function-call-history +"), "At the end of the branch trace record.\n");
  EXPECT_EQ(numbers(run("record function-call-history 5,+9")), "5");
  EXPECT_EQ(numbers(run("record function-call-history -")), "3 4");
  EXPECT_EQ(run("record function-call-history 4,"), "error: Expected positive number, got: .");
}

// Two replaying threads stepped backwards at once.
class RecordBtraceThreads : public RecordBtrace {
 protected:
  void two_threads(bool non_stop_mode) {
    layer_.async_capable = true;
    layer_.non_stop_capable = non_stop_mode;
    record_tail_call();
    second_ = add_thread_silent(ptid_t{42, 43, 0});
    switch_to_thread(thread_by_ptid(fake_.ptid));
    run_control.non_stop = non_stop_mode;
    run_control.execution_direction = EXEC_REVERSE;
    run("set debug record 1");
    debugger::get().err.clear();
    layer_.log.clear();
    top_of_target_stack()->resume(minus_one_ptid, 1, ZEK_SIGNAL_0);
  }
  ptid_t wait(target_waitstatus *st) { return top_of_target_stack()->wait(minus_one_ptid, st, 0); }
  std::string debug_log() const { return debugger::get().err.string(); }
  thread_info *second_ = nullptr;
};

TEST_F(RecordBtraceThreads, NonStopStepsEveryThreadAndTellsTheEventLoop) {
  two_threads(true);
  // Resuming switches the target to asynchronous mode.
  EXPECT_EQ(layer_.log, std::vector<std::string>{"async 1"});
  target_waitstatus st;
  EXPECT_EQ(wait(&st), fake_.ptid);
  EXPECT_EQ(st.kind, TARGET_WAITKIND_STOPPED);
  EXPECT_EQ(st.value, ZEK_SIGNAL_TRAP);
  EXPECT_NE(debug_log().find("[record-btrace] movers pending\n"), std::string::npos) << debug_log();
  // The other thread made its own reverse step and reports next.
  EXPECT_EQ(wait(&st), second_->ptid);
  EXPECT_EQ(st.kind, TARGET_WAITKIND_STOPPED);
  EXPECT_TRUE(btrace_is_replaying(second_));
  EXPECT_EQ(wait(&st), null_ptid);
  EXPECT_EQ(st.kind, TARGET_WAITKIND_NO_RESUMED);
}

TEST_F(RecordBtraceThreads, AllStopReportsOneThreadAndCancelsTheOthers) {
  two_threads(false);
  target_waitstatus st;
  EXPECT_EQ(wait(&st), fake_.ptid);
  EXPECT_EQ(st.kind, TARGET_WAITKIND_STOPPED);
  EXPECT_NE(debug_log().find(std::string("[record-btrace] cancel resume thread ") +
                             thread_id_text(second_) + " (LWP 43): 8 (reverse-cont)\n"),
            std::string::npos)
      << debug_log();
  EXPECT_FALSE(btrace_is_replaying(second_));
  EXPECT_EQ(wait(&st), null_ptid);
  EXPECT_EQ(st.kind, TARGET_WAITKIND_NO_RESUMED);
}

// In all-stop mode a thread that reaches the end of its trace first keeps
// waiting there while another still moves; the breakpoint the other meets
// is the event, and the first is live again afterwards.
TEST_F(RecordBtrace, AForwardContinueReportsTheBreakpointBeforeTheEnd) {
  record_tail_call();
  thread_info *first = inferior_thread();
  thread_info *second = add_thread_silent(ptid_t{42, 43, 0});
  switch_to_thread(second);
  go_to(chain_);
  switch_to_thread(first);
  go_to(twice_returns_);
  run(("break *" + std::to_string(add_ + 8)).c_str());
  // Replaying locks the scheduler to one thread by default.
  run("set scheduler-locking off");
  std::string out = run("continue");
  run("set scheduler-locking replay");
  EXPECT_EQ(inferior_thread(), second) << out;
  EXPECT_NE(out.find("Breakpoint 1, "), std::string::npos) << out;
  EXPECT_EQ(regcache_read_pc(thread_regcache(second)), add_ + 8) << out;
  EXPECT_FALSE(btrace_is_replaying(first)) << out;
  EXPECT_TRUE(btrace_is_replaying(second)) << out;
}

// Segments point at an object file's symbols: its removal clears the
// trace of every live thread, and the next request reads it anew.
TEST_F(RecordBtrace, RemovingAnObjectFileClearsTheTraces) {
  record_tail_call();
  thread_info *tp = inferior_thread();
  run("info record");
  ASSERT_FALSE(btrace_info(tp)->functions.empty());
  go_to(add_ + 8);
  run("set debug record 1");
  debugger::get().err.clear();
  // An exited thread's record is left alone.
  thread_info *gone = add_thread_silent(ptid_t{42, 44, 0});
  btrace_info(gone)->functions.resize(1);
  gone->state = THREAD_EXITED;
  btrace_forget_objfile();
  EXPECT_TRUE(btrace_info(tp)->functions.empty());
  EXPECT_EQ(btrace_info(gone)->functions.size(), 1u);
  // Its exit proper, announced, lets its record go with it.
  gone->state = THREAD_STOPPED;
  mark_thread_exited(gone, true);
  EXPECT_EQ(btrace_info_if_any(gone), nullptr);
  EXPECT_FALSE(btrace_is_replaying(tp));
  EXPECT_NE(debugger::get().err.string().find(std::string("[btrace] free objfile\n") +
                                              "[btrace] clear thread " + thread_id_text(tp) +
                                              " (LWP 42)\n"),
            std::string::npos)
      << debugger::get().err.string();
  run("set debug record 0");
  std::string info = run("info record");
  EXPECT_NE(info.find("Recorded 21 instructions in 5 functions (0 gaps)"), std::string::npos)
      << info;
}

// The raw blocks of ten one-instruction reads, oldest first, a window at
// a time.
TEST_F(RecordBtrace, PacketHistoryWindowsAndRanges) {
  std::vector<btrace_block> blocks;
  for (int i = 9; i >= 0; --i) blocks.push_back({add_ + 4 * i, add_ + 4 * i});
  record(blocks);
  run("info record");
  auto packets = [this](int from, int to) {
    std::string out;
    for (int i = from; i <= to; ++i) {
      char line[96];
      std::snprintf(line, sizeof line, "%d\tbegin: 0x%llx, end: 0x%llx\n", i,
                    static_cast<unsigned long long>(add_ + 4 * i),
                    static_cast<unsigned long long>(add_ + 4 * i));
      out += line;
    }
    return out;
  };
  EXPECT_EQ(run("maintenance info btrace"),
            "Format: Branch Trace Store.\nNumber of packets: 10.\n");
  EXPECT_EQ(run("maintenance btrace packet-history 3,-2"), packets(2, 3));
  EXPECT_EQ(run("maintenance btrace packet-history 3,100"), packets(3, 9));
  EXPECT_EQ(run("maintenance btrace packet-history 4,+3"), packets(4, 6));
  EXPECT_EQ(run("maintenance btrace packet-history 8"), packets(8, 9));
  EXPECT_EQ(run("maintenance btrace packet-history 10"), "error: '10' is out of range.");
  EXPECT_EQ(run("maintenance btrace packet-history 12"), "error: '12' is out of range.");
  EXPECT_EQ(run("maintenance btrace packet-history 4294967296"), "error: Number too big.");
  EXPECT_EQ(run("maintenance btrace packet-history x"), "error: Expected positive number, got: x.");
  EXPECT_EQ(run("maintenance btrace packet-history 2,5 x"), "error: Junk after argument: x.");
  // Paging on from the last print [8, 10): nothing is left; back ten.
  EXPECT_EQ(run("maintenance btrace packet-history"), "");
  EXPECT_EQ(run("maintenance btrace packet-history -"), packets(0, 9));
  EXPECT_EQ(run("maintenance btrace packet-history -"), "");
  // Discarding the raw blocks keeps the history.
  EXPECT_EQ(run("maintenance btrace clear-packet-history"), "");
  EXPECT_EQ(run("maintenance info btrace"), "Format: Branch Trace Store.\nNumber of packets: 0.\n");
  EXPECT_EQ(run("maintenance btrace packet-history"), "No trace.\n");
  EXPECT_NE(run("record instruction-history 1,2").find("<add+4>"), std::string::npos);
  EXPECT_EQ(run("maintenance btrace clear-packet-history 1"), "error: Invalid argument.");
}

}  // namespace
}  // namespace zektest
