// The walk that follows a SPARC function's incoming argument words: the
// window shift of SAVE, copies, calls, delay slots and annulled branches,
// paths that meet with different contents, frame slots spilled and
// reloaded or written through a pointer, and the end of the setup.
#include "zek/arch/sparc_arg_words.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/param_name.h"
#include "zek/tests/dwarf/sparc_insns.h"

namespace {

using namespace sparctest;

constexpr CORE_ADDR start = 0x40001000;
constexpr int other = -1, unknown = -2, unreached = -3, mixed = -4;

struct query {
  int index, reg;
  int held;  // an argument word, or other, unknown, unreached, mixed
};

struct walk_case {
  const char *name;
  std::vector<uint32_t> code;
  int setup_end, after_save;  // instruction indexes
  std::vector<query> queries;
};

const walk_case walk_cases[] = {
    {"save_shifts_window",
     {save(96), nop(), ret(), restore()},
     2,
     1,
     {{0, o1, 1}, {0, i0, other}, {1, i0, 0}, {1, i5, 5}, {1, o0, other}, {1, l0, other}}},
    {"copies_follow",
     {save(96), mov(i1, l0), mov(i0, i3), add_imm(i0, 1, i0), nop()},
     3,
     1,
     {{4, l0, 1}, {4, i3, 0}, {4, i0, other}, {3, i0, 0}}},
    {"call_clobbers_outs",
     {save(96), mov(i0, o0), call(100), mov(i1, o1), nop()},
     2,
     1,
     {{2, o0, 0}, {3, o1, other}, {4, o0, other}, {4, o1, other}, {4, i0, 0}}},
    {"slot_runs_before_target",
     {save(96), branch(8, false, 3), mov(i0, l0), mov(i1, l0), nop()},
     1,
     1,
     {{4, l0, 0}, {3, l0, unreached}}},
    {"annulled_slot_skipped",
     {save(96), branch(8, true, 3), mov(i0, l0), nop(), nop()},
     1,
     1,
     {{4, l0, other}, {2, l0, unreached}}},
    {"annulled_conditional",
     {save(96), cmp_imm(i2, 0), branch(9, true, 3), mov(i0, l0), mov(i1, l0), mov(i1, l1), nop()},
     1,
     1,
     // Taken: the slot ran; not taken: the slot was skipped.
     {{4, l0, other}, {5, l0, mixed}, {6, l1, 1}}},
    {"paths_disagree",
     {save(96), cmp_imm(i2, 0), branch(9, false, 3), nop(), mov(i3, i1), nop(), ret(), restore()},
     1,
     1,
     {{5, i1, mixed}, {5, i0, 0}, {4, i1, 1}}},
    {"spilled_and_reloaded",
     {save(96), st(i0, fp, -8), add_imm(i0, 1, i0), ld(fp, -8, l0), std_(i0, fp, -16),
      ldd(fp, -16, l2), nop()},
     2,
     1,
     {{4, l0, 0}, {4, i0, other}, {6, l2, other}, {6, l3, 1}}},
    {"frame_written_through_pointer",
     {save(96), st(i0, fp, -8), add_imm(fp, -8, l1), st(g0, l1, 0), ld(fp, -8, l0), nop()},
     2,
     1,
     {{5, l0, unknown}}},
    {"stack_argument_words",
     {save(96), ld(fp, 92, l0), ld(fp, 96, l1), nop()},
     4,
     1,
     {{3, l0, 6}, {3, l1, 7}}},
    {"leaf", {retl(), nop()}, 0, 0, {{0, o0, 0}, {1, o2, 2}}},
    {"jump_through_register",
     {save(96), jmp(i4), mov(i1, l0), nop(), ret(), restore()},
     1,
     1,
     {{3, l0, 1}, {0, l0, other}}},
};

class SparcArgWordsTest : public ::testing::TestWithParam<walk_case> {};

TEST_P(SparcArgWordsTest, FollowsTheArgumentWords) {
  const walk_case &c = GetParam();
  sparc_arg_words walk(start, c.code);
  EXPECT_EQ(walk.setup_end(), start + 4 * CORE_ADDR(c.setup_end));
  EXPECT_EQ(walk.after_save(), start + 4 * CORE_ADDR(c.after_save));
  for (const query &q : c.queries) {
    const sparc_word held = walk.at(start + 4 * CORE_ADDR(q.index), q.reg);
    const int got = held.kind == sparc_word::argument    ? held.word
                    : held.kind == sparc_word::unknown   ? unknown
                    : held.kind == sparc_word::unreached ? unreached
                    : held.kind == sparc_word::mixed     ? mixed
                                                         : other;
    EXPECT_EQ(got, q.held) << "register " << q.reg << " before instruction " << q.index;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SparcArgWordsTest, ::testing::ValuesIn(walk_cases),
                         testsupport::param_names(&walk_case::name));

// What the code just before a pc writes: the instruction there, or a call
// whose delay slot that is; outside the function nothing.
TEST(SparcArgWordsWrites, SeesTheInstructionOrCallBefore) {
  sparc_arg_words walk(start, {save(96), mov(i1, i5), call(40), nop(), nop()});
  EXPECT_TRUE(walk.written_before(start + 8, i5));
  EXPECT_FALSE(walk.written_before(start + 8, i1));
  EXPECT_TRUE(walk.written_before(start + 16, o0));
  EXPECT_FALSE(walk.written_before(start + 16, i0));
  EXPECT_FALSE(walk.written_before(start, i5));
  EXPECT_EQ(walk.at(start + 400, i0).kind, sparc_word::unknown);
}

// Which word of a doubleword store each frame slot holds: both after the
// store, one once a word store replaced the other, neither in a register
// loaded from them, and not one where only some paths stored.
TEST(SparcArgWordsPairs, MarksTheSlotsOfAWholeSpill) {
  sparc_arg_words walk(
      start, {save(96), std_(l0, fp, -16), st(g0, fp, -12), cmp_imm(i2, 0), branch(9, false, 3),
              nop(), std_(l0, fp, -24), ldd(fp, -16, l2), nop()});
  auto half = [&](int index, int disp) { return walk.slot_word(start + 4 * index, fp, disp).half; };
  EXPECT_EQ(half(2, -16), sparc_word::even_word);
  EXPECT_EQ(half(2, -12), sparc_word::odd_word);
  EXPECT_EQ(half(3, -16), sparc_word::even_word);
  EXPECT_EQ(half(3, -12), sparc_word::no_pair);
  EXPECT_EQ(half(7, -24), sparc_word::some_pair);
  EXPECT_EQ(half(7, -20), sparc_word::some_pair);
  EXPECT_EQ(half(7, -16), sparc_word::even_word);
  EXPECT_EQ(walk.at(start + 32, l2).half, sparc_word::no_pair);
  EXPECT_EQ(walk.at(start + 32, l2).kind, sparc_word::other);
}

}  // namespace
