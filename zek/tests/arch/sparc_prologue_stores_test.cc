// What a prologue will still store when the thread stops inside it: each
// byte of the frame's homes by the register or older word it comes from,
// across the save's window change, copies, reloads and pairs; and what the
// plan cannot follow.  Encodings as llvm-mc gives them.
#include "zek/arch/sparc_prologue_stores.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr uint32_t save_96 = 0x9de3bfa0,  // save %sp, -96, %sp
    st_i0_m4 = 0xf027bffc,                // st %i0, [%fp-4]
    mov_i0_i2 = 0xb4100018,               // mov %i0, %i2
    st_i2_m4 = 0xf427bffc,                // st %i2, [%fp-4]
    st_i4_m48 = 0xf827bfd0,               // st %i4, [%fp-48]
    ld_m48_i3 = 0xf607bfd0,               // ld [%fp-48], %i3
    st_i3_m8 = 0xf627bff8,                // st %i3, [%fp-8]
    std_i0_m16 = 0xf03fbff0,              // std %i0, [%fp-16]
    stb_i5_m25 = 0xfa2fbfe7,              // stb %i5, [%fp-25]
    sth_i0_m28 = 0xf037bfe4,              // sth %i0, [%fp-28]
    ld_92_i0 = 0xf007a05c,                // ld [%fp+92], %i0
    std_i2_m40 = 0xf43fbfd8,              // std %i2, [%fp-40]
    ldd_m40_f0 = 0xc11fbfd8,              // ldd [%fp-40], %f0
    std_f0_m24 = 0xc13fbfe8,              // std %f0, [%fp-24]
    call = 0x40000000,                    // call .
    nop = 0x01000000,                     // nop
    st_i0_o1 = 0xf0224000,                // st %i0, [%o1]
    add_i0_1 = 0xb0062001,                // add %i0, 1, %i0
    sethi_g1 = 0x03000004,                // sethi %hi(4096), %g1
    xor_g1 = 0x82187c18,                  // xor %g1, -1000, %g1
    save_g1 = 0x9de38001,                 // save %sp, %g1, %sp
    restore = 0x81e80000,                 // restore
    st_g0_m4 = 0xc027bffc,
                   st_i0_sp92 = 0xf023a05c;  // st %g0, [%fp-4]

constexpr int g0 = 0, o0 = 8, i0 = 24, i1 = 25, i2 = 26, i3 = 27, i4 = 28;

// One byte of a plan as text: "rN.B" (register N's byte B), "m+O"
// (memory at the frame's %fp + O at the stop) or "?".
std::string text_of(const sparc_prologue_byte &b) {
  switch (b.kind) {
    case sparc_prologue_byte::stop_register:
      return "r" + std::to_string(b.regnum) + "." + std::to_string(b.index);
    case sparc_prologue_byte::stop_memory:
      return "m" + std::to_string(b.offset);
    case sparc_prologue_byte::unknown:
      break;
  }
  return "?";
}

// The bytes at OFFSET.. for LENGTH, "-" where the plan stores nothing.
std::string bytes_at(const sparc_prologue_plan &plan, int32_t offset, int length) {
  std::string out;
  for (int i = 0; i < length; ++i) {
    auto it = plan.stored.find(offset + i);
    out += (i ? " " : "") + (it == plan.stored.end() ? std::string("-") : text_of(it->second));
  }
  return out;
}

std::string reg_word(int r) {
  return "r" + std::to_string(r) + ".0 r" + std::to_string(r) + ".1 r" + std::to_string(r) +
         ".2 r" + std::to_string(r) + ".3";
}

struct plan_case {
  const char *name;
  std::vector<uint32_t> words;
  bool save_done;
  sparc_prologue_plan::kind_t kind;
  bool save_ahead;
  int32_t offset;  // the bytes looked at, for a plan of bytes
  int length;
  std::string bytes;
  int32_t sp_offset = -96;  // %sp from the frame's %fp once the save ran
};

TEST(SparcPrologueStores, Plans) {
  const plan_case cases[] = {
      // Before the save the argument is still the caller's %o0.
      {"save ahead",
       {save_96, st_i0_m4},
       false,
       sparc_prologue_plan::bytes,
       true,
       -4,
       4,
       reg_word(o0)},
      {"after the save", {st_i0_m4}, true, sparc_prologue_plan::bytes, false, -4, 4, reg_word(i0)},
      {"through a copy",
       {mov_i0_i2, st_i2_m4},
       true,
       sparc_prologue_plan::bytes,
       false,
       -4,
       4,
       reg_word(i0)},
      {"stored, reloaded, stored",
       {st_i4_m48, ld_m48_i3, st_i3_m8},
       true,
       sparc_prologue_plan::bytes,
       false,
       -8,
       4,
       reg_word(i4)},
      {"a pair",
       {std_i0_m16},
       true,
       sparc_prologue_plan::bytes,
       false,
       -16,
       8,
       reg_word(i0) + " " + reg_word(i1)},
      {"a byte and a half-word",
       {stb_i5_m25, sth_i0_m28},
       true,
       sparc_prologue_plan::bytes,
       false,
       -28,
       4,
       "r24.2 r24.3 - r29.3"},
      {"from the caller's stack",
       {ld_92_i0, st_i0_m4},
       true,
       sparc_prologue_plan::bytes,
       false,
       -4,
       4,
       "m92 m93 m94 m95"},
      {"through the float registers",
       {std_i2_m40, ldd_m40_f0, std_f0_m24},
       true,
       sparc_prologue_plan::bytes,
       false,
       -24,
       8,
       reg_word(i2) + " " + reg_word(i3)},
      {"a computed value",
       {add_i0_1, st_i0_m4},
       true,
       sparc_prologue_plan::bytes,
       false,
       -4,
       4,
       "? ? ? ?"},
      {"zero", {st_g0_m4}, true, sparc_prologue_plan::bytes, false, -4, 4, reg_word(g0)},
      // A large frame's size in %g1: the save is still found ahead.
      {"a large frame",
       {sethi_g1, xor_g1, save_g1, st_i0_m4},
       false,
       sparc_prologue_plan::bytes,
       true,
       -4,
       4,
       reg_word(o0)},
      // An outgoing argument's word, below the frame.
      {"through %sp after the save",
       {st_i0_sp92},
       true,
       sparc_prologue_plan::bytes,
       false,
       -4,
       4,
       reg_word(i0),
       -96},
      {"nothing stored", {mov_i0_i2}, true, sparc_prologue_plan::none, false, 0, 0, ""},
      {"no frame of its own", {st_i0_m4}, false, sparc_prologue_plan::none, false, 0, 0, ""},
      {"a call", {call, nop, st_i0_m4}, true, sparc_prologue_plan::unknown, false, 0, 0, ""},
      {"a store through a pointer",
       {st_i0_o1, st_i0_m4},
       true,
       sparc_prologue_plan::unknown,
       false,
       0,
       0,
       ""},
      {"a restore",
       {save_96, restore, st_i0_m4},
       false,
       sparc_prologue_plan::unknown,
       true,
       0,
       0,
       ""},
      {"an undefined word",
       {0x00c00000, st_i0_m4},
       true,
       sparc_prologue_plan::unknown,
       false,
       0,
       0,
       ""},
  };
  for (const plan_case &c : cases) {
    SCOPED_TRACE(c.name);
    const sparc_prologue_plan plan = sparc_plan_prologue_stores(c.words, c.save_done, c.sp_offset);
    EXPECT_EQ(plan.kind, c.kind);
    if (plan.kind == sparc_prologue_plan::none) continue;
    EXPECT_EQ(plan.save_ahead, c.save_ahead);
    if (c.kind == sparc_prologue_plan::bytes)
      EXPECT_EQ(bytes_at(plan, c.offset, c.length), c.bytes);
  }
}

// The reach of an unknown plan before a save: the frame's size from the
// save's immediate, 64 KiB when it comes in a register.
TEST(SparcPrologueStores, LowestOffset) {
  EXPECT_EQ(sparc_plan_prologue_stores({save_96, call, nop}, false).lowest, -96);
  EXPECT_EQ(sparc_plan_prologue_stores({sethi_g1, xor_g1, save_g1, call, nop}, false).lowest,
            -65536);
}

}  // namespace
