// What the delay slot of a control transfer will store, and what it
// leaves in the registers it writes: each form with the registers the
// slot reads (the link a call or jmpl writes first), annulled slots by the
// condition codes, and what cannot be established.  Encodings as llvm-mc
// gives them.
#include "zek/arch/sparc_slot_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "zek/arch/sparc_tdep.h"

namespace {

constexpr uint32_t pc = 0x40001000;
constexpr uint32_t psr_ef = 1u << 12;
constexpr uint32_t psr_z = 1u << 22;

// call .+256, ba .+8, bne,a .+8, ba,a .+8, fbe,a .+8, cb1,a .+8,
// jmpl %g1,%l0, rett %i7+8, add %o1,%o0,%o2.
constexpr uint32_t call = 0x40000040, ba = 0x10800002, bne_a = 0x32800002, ba_a = 0x30800002,
                   fbe_a = 0x33800002, cb1_a = 0x29c00002, jmpl_l0 = 0xa1c04000, rett = 0x81cfe008,
                   add = 0x94024008;

enum regs : int {
  g0 = 0,
  g1 = 1,
  o0 = 8,
  o1 = 9,
  o2 = 10,
  o3 = 11,
  sp = 14,
  o7 = 15,
  l0 = 16,
  fp = 30,
  i0 = 24,
  i3 = 27,
  i4 = 28,
  f1 = SPARC_F0_REGNUM + 1,
  f2 = SPARC_F0_REGNUM + 2,
  f3 = SPARC_F0_REGNUM + 3,
  psr = SPARC32_PSR_REGNUM,
  fsr = SPARC32_FSR_REGNUM,
  y = SPARC32_Y_REGNUM,
};

struct slot_case {
  const char *name;
  uint32_t cti, slot;
  std::map<int, uint32_t> registers;  // absent: unavailable
  sparc_slot_store::kind_t kind;
  CORE_ADDR address;
  std::vector<zek_byte> bytes;  // the length of an unknown store, its bytes of an exact one
  bool in_slot = false;         // stopped in the slot, its transfer taken: CTI unused
};

const std::map<int, uint32_t> board = {
    {g1, 0x40002000}, {o0, 0x40008000}, {o1, 0x11223344}, {o2, 0x55667788},
    {o3, 0x99aabbcc}, {sp, 0x403ffe00}, {o7, 0x40000abc}, {l0, 0x01020304},
    {fp, 0x403fff00}, {i0, 0x40008010}, {i4, 0xffffffff}, {f1, 0x3f800000},
    {f2, 0x40000000}, {f3, 0x00000001}, {psr, psr_ef},    {fsr, 0},
};

std::map<int, uint32_t> with(std::map<int, uint32_t> r, int regnum, uint32_t v) {
  r[regnum] = v;
  return r;
}
std::map<int, uint32_t> without(std::map<int, uint32_t> r, int regnum) {
  r.erase(regnum);
  return r;
}

const slot_case slot_cases[] = {
    // st %i4,[%i0]: the member stored through this.
    {"call_st",
     call,
     0xf8260000,
     board,
     sparc_slot_store::exact,
     0x40008010,
     {0xff, 0xff, 0xff, 0xff}},
    // st %o7,[%sp+64]: the call's link is the call's own address.
    {"call_st_link",
     call,
     0xde23a040,
     board,
     sparc_slot_store::exact,
     0x403ffe40,
     {0x40, 0x00, 0x10, 0x00}},
    // stb %l0,[%o0+3] after jmpl %g1,%l0: the low byte of the link.
    {"jmpl_stb_link", jmpl_l0, 0xe02a2003, board, sparc_slot_store::exact, 0x40008003, {0x00}},
    // sth %o1,[%o0+2]
    {"ba_sth", ba, 0xd2322002, board, sparc_slot_store::exact, 0x40008002, {0x33, 0x44}},
    // std %o2,[%fp-16]: the pair, even register first.
    {"call_std",
     call,
     0xd43fbff0,
     board,
     sparc_slot_store::exact,
     0x403ffef0,
     {0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc}},
    // std %f2,[%o0]
    {"ba_stdf",
     ba,
     0xc53a0000,
     board,
     sparc_slot_store::exact,
     0x40008000,
     {0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}},
    // st %f1,[%o0] with the FPU off traps instead of storing.
    {"stf_fpu_off",
     call,
     0xc3220000,
     with(board, psr, 0),
     sparc_slot_store::unknown,
     0x40008000,
     {0, 0, 0, 0}},
    // st %fsr,[%o0]
    {"call_stfsr",
     call,
     0xc12a0000,
     with(board, fsr, 0x00000c00),
     sparc_slot_store::exact,
     0x40008000,
     {0x00, 0x00, 0x0c, 0x00}},
    // ldstub [%o0+1],%g1 and swap [%o0],%g2 store too.
    {"call_ldstub", call, 0xc26a2001, board, sparc_slot_store::exact, 0x40008001, {0xff}},
    {"call_swap",
     call,
     0xc47a0000,
     with(board, 2, 0xcafef00d),
     sparc_slot_store::exact,
     0x40008000,
     {0xca, 0xfe, 0xf0, 0x0d}},
    // An annulling branch runs its slot only when taken: bne,a by Z.
    {"bne_a_taken",
     bne_a,
     0xf8260000,
     board,
     sparc_slot_store::exact,
     0x40008010,
     {0xff, 0xff, 0xff, 0xff}},
    {"bne_a_not_taken",
     bne_a,
     0xf8260000,
     with(board, psr, psr_ef | psr_z),
     sparc_slot_store::none,
     0,
     {}},
    {"ba_a", ba_a, 0xf8260000, board, sparc_slot_store::none, 0, {}},
    // fbe,a by fcc: equal (0) takes it, less (1) does not.
    {"fbe_a_taken",
     fbe_a,
     0xf8260000,
     board,
     sparc_slot_store::exact,
     0x40008010,
     {0xff, 0xff, 0xff, 0xff}},
    {"fbe_a_not_taken",
     fbe_a,
     0xf8260000,
     with(board, fsr, 1u << 10),
     sparc_slot_store::none,
     0,
     {}},
    // The coprocessor's conditions are not known here.
    {"cb_a", cb1_a, 0xf8260000, board, sparc_slot_store::unknown, 0x40008010, {0, 0, 0, 0}},
    {"bne_a_no_psr",
     bne_a,
     0xf8260000,
     without(board, psr),
     sparc_slot_store::unknown,
     0x40008010,
     {0, 0, 0, 0}},
    // stba %o1,[%o0+%o2] 11 and casa [%o0] 10,%o1,%o2: another space.
    {"alternate_space",
     call,
     0xd2aa016a,
     with(board, o2, 5),
     sparc_slot_store::unknown,
     0x40008005,
     {0}},
    {"casa", call, 0xd5e20149, board, sparc_slot_store::unknown, 0x40008000, {0, 0, 0, 0}},
    // st %c1,[%o0]: the coprocessor's register.
    {"coprocessor", call, 0xc3a20000, board, sparc_slot_store::unknown, 0x40008000, {0, 0, 0, 0}},
    // st %i4,[%i0+2] misaligned, std %o1,[%o0] odd: each traps.
    {"misaligned", call, 0xf8262002, board, sparc_slot_store::unknown, 0x40008012, {0, 0, 0, 0}},
    {"odd_pair",
     call,
     0xd23a0000,
     board,
     sparc_slot_store::unknown,
     0x40008000,
     {0, 0, 0, 0, 0, 0, 0, 0}},
    {"data_unavailable",
     call,
     0xf8260000,
     without(board, i4),
     sparc_slot_store::unknown,
     0x40008010,
     {0, 0, 0, 0}},
    // Where nothing is pending.
    {"address_unavailable", call, 0xf8260000, without(board, i0), sparc_slot_store::none, 0, {}},
    {"slot_not_store", call, 0x90100009, board, sparc_slot_store::none, 0, {}},
    {"no_transfer", add, 0xf8260000, board, sparc_slot_store::none, 0, {}},
    {"rett", rett, 0xf8260000, board, sparc_slot_store::none, 0, {}},
    // Stopped in the slot: %o7 already holds the link.
    {"in_slot_st_link",
     0,
     0xde23a040,
     board,
     sparc_slot_store::exact,
     0x403ffe40,
     {0x40, 0x00, 0x0a, 0xbc},
     true},
    {"in_slot_alternate",
     0,
     0xd2aa016a,
     with(board, o2, 5),
     sparc_slot_store::unknown,
     0x40008005,
     {0},
     true},
    {"in_slot_not_store", 0, 0x90100009, board, sparc_slot_store::none, 0, {}, true},
};

class SparcSlotStoreTest : public ::testing::TestWithParam<slot_case> {};

TEST_P(SparcSlotStoreTest, Decodes) {
  const slot_case &c = GetParam();
  sparc_register_reader reader = [&c](int regnum, uint32_t *v) {
    auto it = c.registers.find(regnum);
    if (it == c.registers.end()) return false;
    *v = it->second;
    return true;
  };
  sparc_slot_store s = c.in_slot ? sparc_decode_store_in_slot(c.slot, reader)
                                 : sparc_decode_slot_store(c.cti, c.slot, pc, reader);
  ASSERT_EQ(s.kind, c.kind);
  if (c.kind == sparc_slot_store::none) return;
  EXPECT_EQ(s.address, c.address);
  ASSERT_EQ(s.length, c.bytes.size());
  if (c.kind == sparc_slot_store::exact)
    EXPECT_EQ(std::vector<zek_byte>(s.bytes, s.bytes + s.length), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Slots, SparcSlotStoreTest, ::testing::ValuesIn(slot_cases),
                         [](const ::testing::TestParamInfo<slot_case> &info) {
                           return std::string(info.param.name);
                         });

// jmpl %i7+8,%g0: a return, with restore in its slot.
constexpr uint32_t ret = 0x81c7e008;
constexpr uint32_t psr_c = 1u << 20;

// What one register holds once the slot has run.
struct register_after {
  int regnum;
  sparc_slot_register result;
  uint32_t value = 0;
};

struct write_case {
  const char *name;
  uint32_t cti, slot;
  std::map<int, uint32_t> registers;  // absent: unavailable
  std::vector<register_after> after;
  bool in_slot = false;
};

constexpr auto untouched = sparc_slot_register::untouched;
constexpr auto known = sparc_slot_register::known;
constexpr auto unknown = sparc_slot_register::unknown;

// The eight readable bytes at %o0.
const zek_byte memory_at_o0[8] = {0x00, 0x80, 0xff, 0xfe, 0x12, 0x34, 0x56, 0x78};

const write_case write_cases[] = {
    // smul %i0,3,%i3: the local computed in the call's slot.
    {"call_smul", call, 0xb65e2003, with(board, i0, 7), {{i3, known, 21}, {i0, untouched}}},
    {"call_smul_negative",
     call,
     0xb65e2003,
     with(board, i0, 0xfffffffb),
     {{i3, known, 0xfffffff1}}},
    // mov %o7,%o0 reads the link the call wrote; mov 5,%o7 overwrites it.
    {"call_mov_link", call, 0x9010000f, board, {{o0, known, pc}, {o7, untouched}}},
    {"call_mov_to_link", call, 0x9e102005, board, {{o7, known, 5}}},
    {"ba_add", ba, 0x94024008, board, {{o2, known, 0x5122b344}, {o1, untouched}}},
    {"sub", ba, 0x9022400a, board, {{o0, known, 0xbbbbbbbc}}},
    {"xnor", ba, 0x903a400a, board, {{o0, known, 0xbbbbbb33}}},
    {"andn", ba, 0x902a400a, board, {{o0, known, 0x00000044}}},
    {"orn_immediate", ba, 0x90326000, board, {{o0, known, 0xffffffff}}},
    {"sra_count_from_register",
     ba,
     0x913f0009,
     with(board, i4, 0x80000000),
     {{o0, known, 0xf8000000}}},
    {"srl", ba, 0x91372004, with(board, i4, 0x80000000), {{o0, known, 0x08000000}}},
    {"sll_count_modulo_32", ba, 0x912a401c, with(board, i4, 33), {{o0, known, 0x22446688}}},
    {"sethi", ba, 0x11048d15, board, {{o0, known, 0x12345400}}},
    {"umul_low_word", ba, 0x9057001c, board, {{o0, known, 1}}},
    // sdiv and udiv divide Y:rs1; the quotient saturates; by zero they trap.
    {"sdiv_negative",
     ba,
     0x907a6007,
     with(with(board, o1, 0xffffff9c), y, 0xffffffff),
     {{o0, known, 0xfffffff2}}},
    {"sdiv_y_high",
     ba,
     0x907a6007,
     with(with(board, o1, 0xffffff9c), y, 0),
     {{o0, known, 0x24924916}}},
    {"sdiv_overflow",
     ba,
     0x907a6007,
     with(with(board, o1, 0), y, 0x7fffffff),
     {{o0, known, 0x7fffffff}}},
    {"sdiv_underflow",
     ba,
     0x907a6007,
     with(with(board, o1, 0), y, 0x80000000),
     {{o0, known, 0x80000000}}},
    {"udiv_overflow",
     ba,
     0x9072400a,
     with(with(with(board, o1, 0), o2, 1), y, 1),
     {{o0, known, 0xffffffff}}},
    {"udiv", ba, 0x9072400a, with(board, y, 0), {{o0, known, 0}}},
    {"sdiv_by_zero", ba, 0x907a4000, with(board, y, 0), {{o0, unknown}}},
    {"sdiv_y_unavailable", ba, 0x907a6007, board, {{o0, unknown}}},
    {"addxcc_carry", ba, 0x90c2400a, with(board, psr, psr_c), {{o0, known, 0x6688aacd}}},
    {"subx_carry", ba, 0x9062400a, with(board, psr, psr_c), {{o0, known, 0xbbbbbbbb}}},
    {"operand_unavailable", call, 0x9022400a, without(board, o2), {{o0, unknown}, {o1, untouched}}},
    {"rd_y", ba, 0x91400000, with(board, y, 0x1234), {{o0, known, 0x1234}}},
    {"rd_asr", ba, 0x91444000, board, {{o0, unknown}}},
    // Loads: from readable, aligned memory, extended by their forms.
    {"ld", call, 0xd2022004, board, {{o1, known, 0x12345678}}},
    {"ldsb", call, 0xd24a2001, board, {{o1, known, 0xffffff80}}},
    {"lduh", call, 0xd2122002, board, {{o1, known, 0x0000fffe}}},
    {"ldub", call, 0xd20a2003, board, {{o1, known, 0x000000fe}}},
    {"ldd_pair",
     call,
     0xd41a0000,
     board,
     {{o2, known, 0x0080fffe}, {o3, known, 0x12345678}, {o1, untouched}}},
    {"swap_old_word", call, 0xd27a0000, board, {{o1, known, 0x0080fffe}}},
    {"ld_misaligned", call, 0xd2022002, board, {{o1, unknown}}},
    {"ld_unreadable", call, 0xd2023ffc, board, {{o1, unknown}}},
    {"casa", call, 0xd5e20149, board, {{o2, unknown}}},
    {"ldf", call, 0xc7020000, board, {{f3, known, 0x0080fffe}}},
    {"ldf_fpu_off", call, 0xc7020000, with(board, psr, 0), {{f3, unknown}}},
    {"lddf_pair", call, 0xc51a0000, board, {{f2, known, 0x0080fffe}, {f3, known, 0x12345678}}},
    // The FP moves are exact; arithmetic rounds, and is not done here.
    {"fmovs", call, 0x87a00021, board, {{f3, known, 0x3f800000}}},
    {"fnegs", call, 0x87a000a1, board, {{f3, known, 0xbf800000}}},
    {"fabss", call, 0x87a00122, with(board, f2, 0xc0000000), {{f3, known, 0x40000000}}},
    {"fadds", call, 0x87a04822, board, {{f3, unknown}, {f1, untouched}}},
    // restore in a return's slot: the caller's %o0 is this window's %i0.
    {"ret_restore", ret, 0x91ea2001, board, {{i0, known, 0x40008001}, {o0, untouched}}},
    // Slots that do not run, or may not.
    {"bne_a_not_taken", bne_a, 0x9010000f, with(board, psr, psr_z), {{o0, untouched}}},
    {"bne_a_taken", bne_a, 0x9010000f, board, {{o0, known, 0x40000abc}}},
    {"bne_a_psr_unavailable", bne_a, 0x9010000f, without(board, psr), {{o0, unknown}}},
    {"ba_a", ba_a, 0x9010000f, board, {{o0, untouched}}},
    {"nop", call, 0x01000000, board, {{g0, untouched}, {o0, untouched}}},
    {"no_transfer", add, 0x9010000f, board, {{o0, untouched}}},
    // Stopped in the slot: %o7 already holds the link.
    {"in_slot_mov_link", 0, 0x9010000f, board, {{o0, known, 0x40000abc}}, true},
};

class SparcSlotWriteTest : public ::testing::TestWithParam<write_case> {};

TEST_P(SparcSlotWriteTest, Decodes) {
  const write_case &c = GetParam();
  sparc_register_reader reader = [&c](int regnum, uint32_t *v) {
    auto it = c.registers.find(regnum);
    if (it == c.registers.end()) return false;
    *v = it->second;
    return true;
  };
  const uint32_t base = c.registers.at(o0);
  sparc_memory_reader memory = [base](CORE_ADDR at, zek_byte *to, unsigned n) {
    if (at < base || at + n > base + sizeof memory_at_o0) return false;
    std::copy_n(memory_at_o0 + (at - base), n, to);
    return true;
  };
  sparc_slot_write w = c.in_slot ? sparc_decode_write_in_slot(c.slot, reader)
                                 : sparc_decode_slot_write(c.cti, c.slot, pc, reader);
  for (const register_after &r : c.after) {
    uint32_t v = 0;
    EXPECT_EQ(sparc_slot_register_value(w, r.regnum, memory, &v), r.result) << r.regnum;
    if (r.result == known) EXPECT_EQ(v, r.value) << r.regnum;
  }
}

INSTANTIATE_TEST_SUITE_P(Slots, SparcSlotWriteTest, ::testing::ValuesIn(write_cases),
                         [](const ::testing::TestParamInfo<write_case> &info) {
                           return std::string(info.param.name);
                         });

}  // namespace
