// What the delay slot of a control transfer will store: each store form
// with the registers the slot reads (the link a call or jmpl writes
// first), annulled slots by the condition codes, and the stores that
// cannot be established.  Encodings as llvm-mc gives them.
#include "zek/arch/sparc_slot_store.h"

#include <gtest/gtest.h>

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
  i4 = 28,
  f1 = SPARC_F0_REGNUM + 1,
  f2 = SPARC_F0_REGNUM + 2,
  f3 = SPARC_F0_REGNUM + 3,
  psr = SPARC32_PSR_REGNUM,
  fsr = SPARC32_FSR_REGNUM,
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

}  // namespace
