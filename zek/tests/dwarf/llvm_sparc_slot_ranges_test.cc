// clang's SPARC location ranges across filled delay slots: the parts of a
// range that hold, for small functions laid out word by word from 0x1000,
// and the lookup of a list over code in the target's memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "zek/dwarf/llvm_sparc_slot_ranges.h"

namespace zektest {
namespace {

constexpr int g0 = 0, g1 = 1, o0 = 8, o1 = 9, o2 = 10, sp = 14, i0 = 24, i1 = 25, i2 = 26, i3 = 27,
              i4 = 28, fp = 30;
constexpr uint64_t r(int n) { return uint64_t{1} << n; }

constexpr uint32_t f3(int rd, uint32_t op3, int rs1, int rs2) {
  return 2u << 30 | uint32_t(rd) << 25 | op3 << 19 | uint32_t(rs1) << 14 | uint32_t(rs2);
}
constexpr uint32_t f3i(int rd, uint32_t op3, int rs1, int simm) {
  return 2u << 30 | uint32_t(rd) << 25 | op3 << 19 | uint32_t(rs1) << 14 | 1u << 13 |
         (uint32_t(simm) & 0x1fff);
}
constexpr uint32_t branch(uint32_t cond, bool annul, int disp) {
  return uint32_t(annul) << 29 | cond << 25 | 2u << 22 | (uint32_t(disp / 4) & 0x3fffff);
}
constexpr uint32_t call(int disp) { return 0x40000000u | (uint32_t(disp / 4) & 0x3fffffff); }
constexpr uint32_t mov(int rs, int rd) { return f3(rd, 0x02, g0, rs); }
constexpr uint32_t xor_(int a, int b, int rd) { return f3(rd, 0x03, a, b); }
constexpr uint32_t cmp(int a) { return f3i(g0, 0x14, a, 0); }
constexpr uint32_t bne(int disp) { return branch(9, false, disp); }
constexpr uint32_t bne_a(int disp) { return branch(9, true, disp); }
constexpr uint32_t ba(int disp) { return branch(8, false, disp); }
constexpr uint32_t ba_a(int disp) { return branch(8, true, disp); }
constexpr uint32_t save = f3i(sp, 0x3c, sp, -96);
constexpr uint32_t nop = 0x01000000u;
constexpr uint32_t ret = f3i(g0, 0x38, 31, 8);
constexpr uint32_t restore = f3(g0, 0x3d, g0, g0);
constexpr uint32_t jmp_g1 = f3(g0, 0x38, g1, g0);
// ld [base - 20], rd; ld [%fp - 20], rd; st rd, [%fp - 20]
constexpr uint32_t ld_at(int base_reg, int rd) {
  return 3u << 30 | uint32_t(rd) << 25 | uint32_t(base_reg) << 14 | 1u << 13 | 0x1fec;
}
constexpr uint32_t ld_fp(int rd) { return ld_at(fp, rd); }
constexpr uint32_t st_fp(int rd) {
  return 3u << 30 | uint32_t(rd) << 25 | 0x04u << 19 | uint32_t(fp) << 14 | 1u << 13 | 0x1fec;
}
// The frame word [%fp - 20], and another.
constexpr prior_place fp_20 = {-1, fp, -20}, fp_24 = {-1, fp, -24};

constexpr CORE_ADDR base = 0x1000;

struct spans_case {
  const char *name;
  std::vector<uint32_t> code;  // from base
  CORE_ADDR low, high;
  uint64_t regs;
  prior_place before;  // where the list gives the value just before
  std::vector<pc_span> holds;
};

void PrintTo(const spans_case &c, std::ostream *os) { *os << c.name; }

std::string text(const std::vector<pc_span> &spans) {
  std::string s;
  char buf[64];
  for (const pc_span &p : spans) {
    std::snprintf(buf, sizeof buf, "[%#llx,%#llx) ", static_cast<unsigned long long>(p.low),
                  static_cast<unsigned long long>(p.high));
    s += buf;
  }
  return s;
}

class DelaySlotSpans : public ::testing::TestWithParam<spans_case> {};

TEST_P(DelaySlotSpans, Holds) {
  const spans_case &c = GetParam();
  std::map<CORE_ADDR, uint32_t> words;
  for (size_t i = 0; i < c.code.size(); ++i) words[base + 4 * i] = c.code[i];
  auto read = [&](CORE_ADDR a, uint32_t *w) {
    auto it = words.find(a);
    if (it == words.end()) return false;
    *w = it->second;
    return true;
  };
  EXPECT_EQ(text(llvm_sparc_slot_spans(c.low, c.high, c.regs, c.before, base,
                                       base + 4 * c.code.size(), read)),
            text(c.holds));
}

// The calls go out of the function; their targets are never read.
INSTANTIATE_TEST_SUITE_P(
    Code, DelaySlotSpans,
    ::testing::Values(
        // The slot moves x's value into %i4: at the call and its slot %i4
        // holds the old contents; a caller's lookup pc (the call + 7) is
        // past the slot.
        spans_case{"starts_after_the_slot_that_stores",
                   {save, mov(i0, o0), call(0x100), mov(i3, i4), mov(i4, o0), ret, restore},
                   0x1008,
                   0x101c,
                   r(i4),
                   {},
                   {{0x100d, 0x101c}}},
        spans_case{"slot_storing_another_register",
                   {save, mov(i0, o0), call(0x100), mov(i3, i4), mov(i4, o0), ret, restore},
                   0x1008,
                   0x101c,
                   r(i1) | r(i2),
                   {},
                   {{0x1008, 0x101c}}},
        spans_case{"starts_at_a_plain_instruction",
                   {save, mov(i0, o0), call(0x100), mov(i3, i4), mov(i4, o0), ret, restore},
                   0x1010,
                   0x101c,
                   r(i4),
                   {},
                   {{0x1010, 0x101c}}},
        // %i0 is overwritten in the branch's slot; the move may have come
        // from just after the slot of the call before, so the range ends
        // there.
        spans_case{"ends_where_the_overwriting_move_may_come_from",
                   {save, call(0x100), mov(i0, o0), call(0x100), mov(i0, o0), cmp(o0), bne(0x10),
                    mov(o0, i0), mov(g0, o1), ret, restore},
                   0x1000,
                   0x102c,
                   r(i0),
                   {},
                   {{0x1000, 0x1014}}},
        // The slot reads %o2, which 0x1008 writes: it stood after 0x1008.
        spans_case{
            "ends_after_what_the_slot_depends_on",
            {save, mov(i1, o1), mov(i2, o2), cmp(i3), bne(0x10), xor_(o1, o2, i0), ret, restore},
            0x1004,
            0x1020,
            r(i0),
            {},
            {{0x1004, 0x100c}}},
        spans_case{
            "nothing_holds_where_the_move_may_come_from_anywhere",
            {save, mov(i1, o1), mov(i2, o2), cmp(i3), bne(0x10), xor_(o1, o2, i0), ret, restore},
            0x100c,
            0x1020,
            r(i0),
            {},
            {}},
        // The list has the value in %o0 up to 0x1008, then in %i0: the
        // slot's copy, moved over the load and the compare, is its move.
        spans_case{"moved_in_by_a_later_slot",
                   {save, call(0x100), mov(i1, o0), ld_fp(i2), cmp(i2), bne(0x10), mov(o0, i0),
                    mov(i0, o0), ret, restore},
                   0x100c,
                   0x1028,
                   r(i0),
                   {o0},
                   {{0x1019, 0x1028}}},
        // Here the copy reads a register the load before it writes.
        spans_case{"copy_that_depends_on_the_range",
                   {save, call(0x100), mov(i1, o0), ld_fp(o0), cmp(i2), bne(0x10), mov(o0, i0),
                    mov(i0, o0), ret, restore},
                   0x100c,
                   0x1028,
                   r(i0),
                   {o0},
                   {{0x100c, 0x1010}}},
        // The list has the value in [%fp-20] up to 0x100c, then in %i0:
        // the branch's slot reloads it from there, on both paths.
        spans_case{
            "reloaded_by_a_later_slot",
            {save, call(0x100), nop, cmp(o0), bne(0x10), ld_fp(i0), mov(i0, o0), nop, ret, restore},
            0x100c,
            0x1028,
            r(i0),
            fp_20,
            {{0x1015, 0x1028}}},
        // From another slot, through another base register, or past a
        // store that may write the slot: a later value.
        spans_case{
            "reloaded_from_another_slot",
            {save, call(0x100), nop, cmp(o0), bne(0x10), ld_fp(i0), mov(i0, o0), nop, ret, restore},
            0x100c,
            0x1028,
            r(i0),
            fp_24,
            {}},
        spans_case{"reloaded_through_another_base",
                   {save, call(0x100), nop, cmp(o0), bne(0x10), ld_at(i2, i0), mov(i0, o0), nop,
                    ret, restore},
                   0x100c,
                   0x1028,
                   r(i0),
                   fp_20,
                   {}},
        spans_case{"reloaded_past_a_store",
                   {save, call(0x100), nop, st_fp(i1), cmp(o0), bne(0x10), ld_fp(i0), mov(i0, o0),
                    nop, ret, restore},
                   0x100c,
                   0x102c,
                   r(i0),
                   fp_20,
                   {}},
        // The slot stores the result on the way to the shared return
        // before the range: a return leaves the function, so the range
        // holds up to where the move may come from, and past the slot
        // where the branch annuls it on the way on.
        spans_case{"branch_back_to_the_return",
                   {save, ba(0x10), nop, ret, restore, mov(i2, o1), mov(i1, o0), cmp(o1),
                    bne(-0x14), mov(o0, i0), nop, nop},
                   0x1014,
                   0x1030,
                   r(i0),
                   {},
                   {{0x1014, 0x101c}}},
        spans_case{"annulled_branch_back_to_the_return",
                   {save, ba(0x10), nop, ret, restore, mov(i2, o1), mov(i1, o0), cmp(o1),
                    bne_a(-0x14), mov(o0, i0), nop, nop},
                   0x1014,
                   0x1030,
                   r(i0),
                   {},
                   {{0x1014, 0x101c}, {0x1025, 0x1030}}},
        // Both ways on from the slot end in the return at 0x101c; the
        // block after it is reached only from the branch before.
        spans_case{"join_past_a_return",
                   {save, cmp(i1), bne(0x1c), nop, cmp(i2), bne(0x08), mov(i3, i0), ret, restore,
                    mov(i0, o0), ret, restore},
                   0x1000,
                   0x1030,
                   r(i0),
                   {},
                   {{0x1000, 0x1010}, {0x1024, 0x1030}}},
        spans_case{"annulled_slot_stores_on_one_path",
                   {save, cmp(i3), bne_a(0x10), mov(i3, i4), ret, restore},
                   0x1008,
                   0x1018,
                   r(i4),
                   {},
                   {}},
        spans_case{"annulled_branch_always_runs_no_slot",
                   {save, cmp(i3), ba_a(0x10), mov(i3, i4), ret, restore},
                   0x1008,
                   0x1018,
                   r(i4),
                   {},
                   {{0x1008, 0x1018}}},
        // A plain restore stores nothing of the frame; one that computes
        // the result may have been the instruction before the return.
        spans_case{
            "return_slots",
            {save, cmp(i1), bne(0x10), nop, ret, f3i(o0, 0x3d, i0, 1), mov(i1, o0), ret, restore},
            0x1000,
            0x1024,
            r(i0),
            {},
            {{0x1000, 0x1010}, {0x1015, 0x1024}}},
        // Once the loop has run, %i0 holds the slot's value; before the
        // loop nothing comes back.
        spans_case{"loop_back_over_the_overwritten_register",
                   {save, mov(i1, o0), cmp(o0), bne(-4), mov(o0, i0), ret, restore},
                   0x1000,
                   0x101c,
                   r(i0),
                   {},
                   {{0x1000, 0x1008}}},
        spans_case{"outer_loop_back_before_the_inner_one",
                   {save, mov(i1, o0), cmp(o0), bne(-4), mov(o0, i0), cmp(i1), bne(-0x14), nop, ret,
                    restore},
                   0x1000,
                   0x1028,
                   r(i0),
                   {},
                   {{0x1000, 0x1004}}},
        // The slot overwrites %i0 on the way forward; the loop around
        // comes back to 0x1004, before the slot's instruction may stand.
        spans_case{"loop_around_a_forward_branch",
                   {save, mov(i1, o1), cmp(i3), bne(0x0c), xor_(o1, o1, i0), nop, cmp(i1),
                    bne(-0x18), nop, ret, restore},
                   0x1000,
                   0x102c,
                   r(i0),
                   {},
                   {{0x1000, 0x1004}}},
        // The branch's slot reaches 0x1018 only; 0x1010 is another path.
        spans_case{"branch_always_into_the_range",
                   {save, mov(i1, o1), ba(0x10), xor_(o1, o1, i0), mov(i2, o0), nop, ret, restore},
                   0x1000,
                   0x1020,
                   r(i0),
                   {},
                   {{0x1000, 0x1008}, {0x100d, 0x1018}}},
        spans_case{"jump_through_a_register",
                   {save, ld_fp(g1), jmp_g1, mov(i3, i0), ret, restore},
                   0x1000,
                   0x1018,
                   r(i0),
                   {},
                   {}},
        // A slot that cannot be read leaves the range as the list gives it.
        spans_case{"slot_past_the_readable_code",
                   {save, call(0x100)},
                   0x1000,
                   0x1040,
                   r(i0),
                   {},
                   {{0x1000, 0x1040}}}),
    [](const ::testing::TestParamInfo<spans_case> &p) { return std::string(p.param.name); });

}  // namespace
}  // namespace zektest
