// A branch trace's history computed from Branch Trace Store blocks over a
// fake program: a classifier that reports calls, returns and other jumps
// the way a SPARC one would (call, ret/retl, jmpl), fake function symbols
// by address range, and four-byte instructions.  Segments, levels and
// links; gaps and their bridging; the iterators; stitching a delta read.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "zek/record/btrace.h"
#include "zek/symtab/minsyms.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/errors.h"

namespace {

// main [0x100, 0x200), foo [0x200, 0x300), bar [0x300, 0x400).
struct fake_program {
  minimal_symbol main_sym, foo_sym, bar_sym;
  std::map<CORE_ADDR, btrace_insn_class> classes;
  CORE_ADDR bad_length_at = 0;
  btrace_code_lookup code;

  fake_program() {
    main_sym.linkage_name = "main";
    foo_sym.linkage_name = "foo";
    bar_sym.linkage_name = "bar";
    code.msym_at = [this](CORE_ADDR pc) -> minimal_symbol * {
      if (pc >= 0x100 && pc < 0x200) return &main_sym;
      if (pc >= 0x200 && pc < 0x300) return &foo_sym;
      if (pc >= 0x300 && pc < 0x400) return &bar_sym;
      return nullptr;
    };
    code.function_at = [](CORE_ADDR) -> symbol * { return nullptr; };
    code.function_start = [](CORE_ADDR pc) -> CORE_ADDR {
      return pc >= 0x100 && pc < 0x400 ? pc & ~CORE_ADDR{0xff} : 0;
    };
    code.insn_length = [this](CORE_ADDR pc) {
      if (pc == bad_length_at)
        raise_error("Cannot access memory at address 0x%llx", static_cast<unsigned long long>(pc));
      return 4;
    };
    code.classify = [this](CORE_ADDR pc) {
      auto it = classes.find(pc);
      return it == classes.end() ? BTRACE_INSN_OTHER : it->second;
    };
  }
};

// One segment as "name level up prev next flags", the level normalised by
// the thread's offset; a gap as "gap(E)".
std::string describe(const btrace_thread_info &bt) {
  std::string out;
  for (const btrace_function &f : bt.functions) {
    if (!out.empty()) out += " | ";
    if (f.errcode != 0) {
      out += "gap(" + std::to_string(f.errcode) + ")";
      continue;
    }
    out += f.msym != nullptr ? f.msym->linkage_name : "??";
    out += " " + std::to_string(f.level + bt.level) + " " + std::to_string(f.up) + " " +
           std::to_string(f.prev) + " " + std::to_string(f.next) + " " + std::to_string(f.flags);
  }
  return out;
}

class BtraceTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    zektest::UiTest::SetUp();
    btrace_set_lookup(&prog_.code);
  }
  void TearDown() override {
    btrace_set_lookup(nullptr);
    zektest::UiTest::TearDown();
  }
  // Blocks in the order the target sends them: newest first.
  void compute(std::vector<btrace_block> blocks) {
    btrace_data data;
    data.format = BTRACE_FORMAT_BTS;
    data.blocks = std::move(blocks);
    btrace_compute_trace(&bt_, &data, nullptr);
  }
  fake_program prog_;
  btrace_thread_info bt_;
};

struct trace_case {
  const char *name;
  std::map<CORE_ADDR, btrace_insn_class> classes;
  std::vector<btrace_block> blocks;  // newest first
  const char *segments;
  unsigned ngaps;
  const char *warning;  // in the warnings, or null for none
};

class BtraceCompute : public BtraceTest, public ::testing::WithParamInterface<trace_case> {};

TEST_P(BtraceCompute, Segments) {
  const trace_case &c = GetParam();
  prog_.classes = c.classes;
  prog_.bad_length_at = 0x118;
  compute(c.blocks);
  EXPECT_EQ(describe(bt_), c.segments);
  EXPECT_EQ(bt_.ngaps, c.ngaps);
  if (c.warning == nullptr)
    EXPECT_EQ(err_.string(), "");
  else
    EXPECT_NE(err_.string().find(c.warning), std::string::npos) << err_.string();
  // Numbers and offsets follow the vector; a gap counts one instruction.
  unsigned offset = 1;
  for (size_t i = 0; i < bt_.functions.size(); ++i) {
    EXPECT_EQ(bt_.functions[i].number, i + 1);
    EXPECT_EQ(bt_.functions[i].insn_offset, offset);
    offset += bt_.functions[i].errcode != 0 ? 1 : bt_.functions[i].insn.size();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BtraceCompute,
    ::testing::Values(
        trace_case{"call_and_return",
                   {{0x108, BTRACE_INSN_CALL}, {0x208, BTRACE_INSN_RETURN}},
                   {{0x10c, 0x110}, {0x200, 0x208}, {0x100, 0x108}},
                   "main 0 0 0 3 0 | foo 1 1 0 0 0 | main 0 0 1 0 0",
                   0,
                   nullptr},
        // A call to the next instruction stays in its function.
        trace_case{"call_next_insn",
                   {{0x104, BTRACE_INSN_CALL}},
                   {{0x100, 0x10c}},
                   "main 0 0 0 0 0",
                   0,
                   nullptr},
        // The return's call is not in the trace: the caller is one level up
        // and the callee links to it as returned to.
        trace_case{"return_without_call",
                   {{0x208, BTRACE_INSN_RETURN}},
                   {{0x10c, 0x110}, {0x200, 0x208}},
                   "foo 1 2 0 0 1 | main 0 0 0 0 0",
                   0,
                   nullptr},
        // Without call and return classes every change is a switch.
        trace_case{"flat_switch",
                   {},
                   {{0x10c, 0x110}, {0x200, 0x208}, {0x100, 0x108}},
                   "main 0 0 0 0 0 | foo 0 0 0 0 0 | main 0 0 0 0 0",
                   0,
                   nullptr},
        // A jump to a function's first instruction is a tail call.
        trace_case{"tail_call",
                   {{0x108, BTRACE_INSN_CALL}, {0x204, BTRACE_INSN_JUMP}},
                   {{0x300, 0x304}, {0x200, 0x204}, {0x100, 0x108}},
                   "main 0 0 0 0 0 | foo 1 1 0 0 0 | bar 2 2 0 0 2",
                   0,
                   nullptr},
        trace_case{"end_below_begin",
                   {},
                   {{0x104, 0x108}, {0x120, 0x110}, {0x100, 0x104}},
                   "main 0 0 0 3 0 | gap(1) | main 0 0 1 0 0",
                   1,
                   "Recorded trace may be corrupted at instruction 2 (pc = 0x120)."},
        trace_case{"unknown_length",
                   {},
                   {{0x140, 0x144}, {0x110, 0x130}},
                   "main 0 0 0 3 0 | gap(2) | main 0 0 1 0 0",
                   1,
                   "Recorded trace may be incomplete at instruction 3 (pc = 0x118)."},
        // Gaps at either end of the trace have nothing to bridge to.
        trace_case{"gap_at_end",
                   {},
                   {{0x120, 0x110}, {0x100, 0x108}},
                   "main 0 0 0 0 0 | gap(1)",
                   1,
                   "Recorded trace may be corrupted at instruction 3 (pc = 0x120)."},
        trace_case{"gap_at_start",
                   {},
                   {{0x100, 0x108}, {0x120, 0x110}},
                   "gap(1) | main 0 0 0 0 0",
                   1,
                   "Recorded trace may be corrupted at instruction 0 (pc = 0x120)."},
        // Of two gaps in a row only the left one bridges, joining the
        // segments on either side of both.
        trace_case{"two_gaps_in_a_row",
                   {},
                   {{0x104, 0x108}, {0x130, 0x110}, {0x120, 0x110}, {0x100, 0x104}},
                   "main 0 0 0 4 0 | gap(1) | gap(1) | main 0 0 1 0 0",
                   2,
                   "Recorded trace may be corrupted at instruction 3 (pc = 0x130)."},
        // A gap inside foo: the call stacks on both sides agree on foo and
        // main, so the gap is bridged and both instances joined.
        trace_case{"bridged_gap",
                   {{0x108, BTRACE_INSN_CALL}, {0x218, BTRACE_INSN_RETURN}},
                   {{0x10c, 0x110}, {0x210, 0x218}, {0x220, 0x200}, {0x200, 0x204}, {0x100, 0x108}},
                   "main 0 0 0 5 0 | foo 1 1 0 4 0 | gap(1) | foo 1 5 2 0 1 | main 0 0 1 0 0",
                   1,
                   "Recorded trace may be corrupted"}),
    testsupport::param_names(&trace_case::name));

TEST_F(BtraceTest, ProcessorTraceIsAnOrdinaryError) {
  btrace_data data;
  data.format = BTRACE_FORMAT_PT;
  data.pt.data = {1, 2};
  data.pt.size = 2;
  try {
    btrace_compute_trace(&bt_, &data, nullptr);
    FAIL() << "no error";
  } catch (const zek_exception_error &ex) {
    EXPECT_STREQ(ex.what(), "Intel Processor Trace support was disabled at compile time.");
  }
  EXPECT_TRUE(bt_.functions.empty());
}

// A stub's block far longer than any program is cut, not walked to its end.
TEST_F(BtraceTest, HugeBlockIsCut) {
  prog_.code.msym_at = [this](CORE_ADDR) { return &prog_.main_sym; };
  compute({{0x100, ~CORE_ADDR{0}}});
  ASSERT_EQ(bt_.functions.size(), 2u);
  EXPECT_EQ(bt_.functions[1].errcode, 1);
  EXPECT_LT(bt_.functions[0].insn.size(), 1u << 24);
  EXPECT_NE(err_.string().find("Recorded trace may be corrupted"), std::string::npos);
}

// A 32-bit program's block that ends past its address space is corrupt at
// once, without a walk through memory towards it.
TEST_F(BtraceTest, BlockPastAddressSpaceIsNotWalked) {
  prog_.code.highest_address = [] { return CORE_ADDR{0xffffffff}; };
  unsigned long lengths_asked = 0;
  prog_.code.insn_length = [&lengths_asked](CORE_ADDR) {
    ++lengths_asked;
    return 4;
  };
  compute({{0x104, 0x108}, {0x100, CORE_ADDR{0xfffffffffffffff0}}});
  EXPECT_EQ(describe(bt_), "gap(1) | main 0 0 0 0 0");
  EXPECT_EQ(lengths_asked, 2u);
  EXPECT_NE(err_.string().find("Recorded trace may be corrupted at instruction 0 (pc = 0x100)."),
            std::string::npos)
      << err_.string();
}

TEST_F(BtraceTest, InstructionIterators) {
  // main 0x100..0x108 (3), gap, main 0x104..0x10c (3): numbers 1-3, 4, 5-7.
  compute({{0x104, 0x10c}, {0x120, 0x110}, {0x100, 0x108}});
  ASSERT_EQ(bt_.functions.size(), 3u);
  btrace_insn_iterator it, end;
  btrace_insn_begin(&it, &bt_);
  btrace_insn_end(&end, &bt_);
  EXPECT_EQ(btrace_insn_number(&it), 1u);
  EXPECT_EQ(btrace_insn_number(&end), 7u);
  EXPECT_EQ(btrace_insn_next(&it, 3), 3u);
  EXPECT_EQ(btrace_insn_number(&it), 4u);
  EXPECT_EQ(btrace_insn_get(&it), nullptr);
  EXPECT_EQ(btrace_insn_get_error(&it), 1);
  // Past the end: stops on the last instruction.
  EXPECT_EQ(btrace_insn_next(&it, 100), 3u);
  EXPECT_EQ(btrace_insn_cmp(&it, &end), 0);
  EXPECT_EQ(btrace_insn_prev(&it, 4), 4u);
  EXPECT_EQ(btrace_insn_number(&it), 3u);
  EXPECT_EQ(btrace_insn_prev(&it, 100), 2u);
  EXPECT_EQ(btrace_insn_number(&it), 1u);
  for (unsigned n : {1u, 3u, 4u, 5u, 7u}) {
    ASSERT_TRUE(btrace_find_insn_by_number(&it, &bt_, n)) << n;
    EXPECT_EQ(btrace_insn_number(&it), n);
  }
  EXPECT_FALSE(btrace_find_insn_by_number(&it, &bt_, 0));
  EXPECT_FALSE(btrace_find_insn_by_number(&it, &bt_, 8));
  ASSERT_TRUE(btrace_find_insn_by_number(&it, &bt_, 6));
  ASSERT_NE(btrace_insn_get(&it), nullptr);
  EXPECT_EQ(btrace_insn_get(&it)->pc, 0x108u);
}

TEST_F(BtraceTest, CallIterators) {
  prog_.classes = {{0x108, BTRACE_INSN_CALL}, {0x208, BTRACE_INSN_RETURN}};
  // main, foo, main ending with the single current instruction.
  compute({{0x10c, 0x10c}, {0x200, 0x208}, {0x100, 0x108}});
  ASSERT_EQ(bt_.functions.size(), 3u);
  btrace_call_iterator it, end;
  btrace_call_end(&end, &bt_);
  EXPECT_EQ(btrace_call_number(&end), 3u);
  it = end;
  EXPECT_EQ(btrace_call_prev(&it, 1), 1u);
  EXPECT_EQ(btrace_call_number(&it), 2u);
  EXPECT_EQ(btrace_call_prev(&it, 5), 1u);
  EXPECT_EQ(btrace_call_number(&it), 1u);
  EXPECT_EQ(btrace_call_next(&it, 1), 1u);
  EXPECT_EQ(btrace_call_next(&it, 1), 1u);
  EXPECT_EQ(btrace_call_cmp(&it, &end), 0);
  EXPECT_EQ(btrace_call_next(&it, 1), 0u);
  EXPECT_FALSE(btrace_find_call_by_number(&it, &bt_, 0));
  EXPECT_FALSE(btrace_find_call_by_number(&it, &bt_, 4));
  ASSERT_TRUE(btrace_find_call_by_number(&it, &bt_, 2));
  EXPECT_STREQ(btrace_call_get(&it)->msym->linkage_name, "foo");
}

TEST_F(BtraceTest, JustEnabledTraceIsEmpty) {
  compute({{0x104, 0x104}});
  ASSERT_EQ(bt_.functions.size(), 1u);
  btrace_insn_iterator begin, end;
  btrace_insn_begin(&begin, &bt_);
  btrace_insn_end(&end, &bt_);
  EXPECT_EQ(btrace_insn_cmp(&begin, &end), 0);
}

struct stitch_case {
  const char *name;
  std::vector<btrace_block> held;   // computed first, newest first
  std::vector<btrace_block> delta;  // newest first
  bool ok;
  std::vector<CORE_ADDR> pcs;  // every instruction after the stitched computation
};

class BtraceStitch : public BtraceTest, public ::testing::WithParamInterface<stitch_case> {};

TEST_P(BtraceStitch, Delta) {
  const stitch_case &c = GetParam();
  compute(c.held);
  btrace_data delta;
  delta.format = BTRACE_FORMAT_BTS;
  delta.blocks = c.delta;
  ASSERT_EQ(btrace_stitch_trace(&delta, &bt_), c.ok);
  if (!c.ok) return;
  btrace_compute_trace(&bt_, &delta, nullptr);
  std::vector<CORE_ADDR> pcs;
  for (const btrace_function &f : bt_.functions)
    for (const btrace_insn &i : f.insn) pcs.push_back(i.pc);
  EXPECT_EQ(pcs, c.pcs);
  EXPECT_EQ(bt_.ngaps, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BtraceStitch,
    ::testing::Values(
        stitch_case{"partial_block",
                    {{0x100, 0x104}},
                    {{0x110, 0x114}, {0, 0x108}},
                    true,
                    {0x100, 0x104, 0x108, 0x110, 0x114}},
        // Only the partial block at the unchanged pc: nothing new.
        stitch_case{"no_progress", {{0x100, 0x104}}, {{0, 0x104}}, true, {0x100, 0x104}},
        // A trace of the current instruction alone is replaced, not left as
        // an empty first segment.
        stitch_case{"single_insn", {{0x104, 0x104}}, {{0, 0x10c}}, true, {0x104, 0x108, 0x10c}},
        stitch_case{"behind", {{0x100, 0x108}}, {{0, 0x104}}, false, {}}),
    testsupport::param_names(&stitch_case::name));

TEST(BtraceDecodeError, Texts) {
  EXPECT_STREQ(btrace_decode_error(BTRACE_FORMAT_BTS, 1), "instruction overflow");
  EXPECT_STREQ(btrace_decode_error(BTRACE_FORMAT_BTS, 2), "unknown instruction");
  EXPECT_STREQ(btrace_decode_error(BTRACE_FORMAT_BTS, 7), "unknown");
  EXPECT_STREQ(btrace_decode_error(BTRACE_FORMAT_PT, 1), "unknown");
}

}  // namespace
