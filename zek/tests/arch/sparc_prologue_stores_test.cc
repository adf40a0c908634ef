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

// ldc's function taking a vector and an int: the realigned %sp's homes are
// filled only past the line table's end of the prologue, through a copy
// of %sp + 96 or-ed with 8.
constexpr uint32_t save_112 = 0x9de3bf90,  // save %sp, -112, %sp
    andn_sp = 0x9c2ba00f,                  // andn %sp, 15, %sp
    mov_i0_g2 = 0x84100018,                // mov %i0, %g2
    mov_i1_g3 = 0x86100019,                // mov %i1, %g3
    mov_i2_l0 = 0xa010001a,                // mov %i2, %l0
    mov_i3_l1 = 0xa210001b,                // mov %i3, %l1
    add_sp_96_i1 = 0xb203a060,             // add %sp, 96, %i1
    or_i1_8_i2 = 0xb4166008,               // or %i1, 8, %i2
    std_l0_i2 = 0xe03e8000,                // std %l0, [%i2]
    std_g2_sp96 = 0xc43ba060,              // std %g2, [%sp+96]
    st_i4_sp92 = 0xf823a05c,               // st %i4, [%sp+92]
    ld_sp96_i0 = 0xf003a060,               // ld [%sp+96], %i0
    st_o0_m8 = 0xd027bff8,                 // st %o0, [%fp-8]
    st_i0_m12 = 0xf027bff4,                // st %i0, [%fp-12]
    st_i1_m4 = 0xf227bffc,                 // st %i1, [%fp-4]
    st_i0_92 = 0xf027a05c,                 // st %i0, [%fp+92]
    st_i1_m8 = 0xf227bff8,                 // st %i1, [%fp-8]
    ld_m4_o0 = 0xd007bffc,                 // ld [%fp-4], %o0
    st_i0_m8 = 0xf027bff8,                 // st %i0, [%fp-8]
    st_i0_i1 = 0xf0264000;                 // st %i0, [%i1]

constexpr int g2 = 2, g3 = 3, l0 = 16, l1 = 17;

uint64_t bits(std::initializer_list<int> regs) {
  uint64_t b = 0;
  for (int r : regs) b |= uint64_t{1} << r;
  return b;
}

TEST(SparcPrologueStores, ArgumentRegisters) {
  EXPECT_EQ(sparc_argument_registers({}), bits({8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(sparc_argument_registers({save_96}), bits({i0, i1, i2, i3, i4, 29}));
  // Copies carry an argument; a computed word and a load end it.
  EXPECT_EQ(sparc_argument_registers(
                {save_112, andn_sp, mov_i0_g2, mov_i1_g3, mov_i2_l0, mov_i3_l1, add_sp_96_i1}),
            bits({g2, g3, l0, l1, i0, i2, i3, i4, 29}));
  EXPECT_EQ(sparc_argument_registers({save_96, ld_m48_i3, add_i0_1}), bits({i1, i2, i4, 29}));
  EXPECT_EQ(sparc_argument_registers({save_96, call, nop}), 0u);
}

// The values at the stop: %fp, the realigned %sp 120 below it, %i1 its
// homes' address.
sparc_prologue_stop ldc_stop() {
  sparc_prologue_stop stop;
  stop.save_done = true;
  stop.values[30] = 0x1008;
  stop.values[14] = 0x0f90;
  stop.values[i1] = 0x0f90 + 96;
  stop.values_known = true;
  stop.sp_offset = -120;
  stop.body = 0;
  stop.arguments = sparc_argument_registers(
      {save_112, andn_sp, mov_i0_g2, mov_i1_g3, mov_i2_l0, mov_i3_l1, add_sp_96_i1});
  return stop;
}

struct run_case {
  const char *name;
  std::vector<uint32_t> words;
  sparc_prologue_stop stop;
  sparc_prologue_plan::kind_t kind;
  int32_t offset;
  int length;
  std::string bytes;
};

TEST(SparcPrologueStores, HomesRun) {
  const std::vector<uint32_t> ldc_run = {or_i1_8_i2, std_l0_i2,  std_g2_sp96,
                                         st_i4_sp92, ld_sp96_i0, std_i0_m16};
  sparc_prologue_stop after_save;
  after_save.save_done = true;
  after_save.sp_offset = -96;
  after_save.body = 0;
  after_save.arguments = bits({i0, i1});
  sparc_prologue_stop unvalued = ldc_stop();
  unvalued.values_known = false;
  sparc_prologue_stop in_prologue = after_save;
  in_prologue.body = 1;
  sparc_prologue_stop pointer_in_frame = after_save;
  pointer_in_frame.body = SIZE_MAX;
  pointer_in_frame.values_known = true;
  pointer_in_frame.values[30] = 0x1000;
  pointer_in_frame.values[14] = 0x1000 - 96;
  pointer_in_frame.values[i1] = 0x1000 - 20;
  sparc_prologue_stop pointer_out = pointer_in_frame;
  pointer_out.body = 0;
  pointer_out.values[i1] = 0x5000;
  const run_case cases[] = {
      // The vector's four words and the int, the load after them ending the run.
      {"ldc's homes", ldc_run, ldc_stop(), sparc_prologue_plan::bytes, -28, 24,
       reg_word(i4) + " " + reg_word(g2) + " " + reg_word(g3) + " " + reg_word(l0) + " " +
           reg_word(l1) + " - - - -"},
      // Without the stop's values the or's address is not known.
      {"an address not followed", ldc_run, unvalued, sparc_prologue_plan::unknown, 0, 0, ""},
      {"a word not an argument's ends the run",
       {st_i0_m4, st_o0_m8, st_i0_m12},
       after_save,
       sparc_prologue_plan::bytes,
       -12,
       12,
       "- - - - - - - - " + reg_word(i0)},
      {"a load ends the run",
       {ld_m4_o0, st_i0_m8},
       after_save,
       sparc_prologue_plan::none,
       0,
       0,
       ""},
      {"a home stored twice",
       {st_i0_m4, st_i1_m4},
       after_save,
       sparc_prologue_plan::bytes,
       -4,
       4,
       reg_word(i0)},
      {"outside the frame", {st_i0_92}, after_save, sparc_prologue_plan::none, 0, 0, ""},
      {"a computed word", {add_i0_1, st_i0_m4}, after_save, sparc_prologue_plan::none, 0, 0, ""},
      {"a store through an argument's pointer",
       {st_i0_i1},
       after_save,
       sparc_prologue_plan::unknown,
       0,
       0,
       ""},
      // An argument stored through a pointer elsewhere is no home.
      {"a pointer out of the frame ends the run",
       {st_i0_i1, st_i1_m8},
       pointer_out,
       sparc_prologue_plan::none,
       0,
       0,
       ""},
      // The prologue's own stores, then the run's.
      {"the run after the prologue",
       {st_o0_m8, st_i1_m4},
       in_prologue,
       sparc_prologue_plan::bytes,
       -8,
       8,
       reg_word(o0) + " " + reg_word(i1)},
      // A register pointing into the frame is followed in the prologue too.
      {"a pointer into the frame",
       {st_i0_i1},
       pointer_in_frame,
       sparc_prologue_plan::bytes,
       -20,
       4,
       reg_word(i0)},
  };
  for (const run_case &c : cases) {
    SCOPED_TRACE(c.name);
    const sparc_prologue_plan plan = sparc_plan_prologue_stores(c.words, c.stop);
    EXPECT_EQ(plan.kind, c.kind);
    if (c.kind == sparc_prologue_plan::bytes)
      EXPECT_EQ(bytes_at(plan, c.offset, c.length), c.bytes);
  }
}

}  // namespace
