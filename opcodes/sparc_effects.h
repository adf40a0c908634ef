// What a SPARC V8 instruction does to the registers and to the flow of
// control, read from its fields: the registers it surely reads and writes,
// those it may write, and the kind of transfer its delay slot belongs to.
// The debugger reads location ranges across filled delay slots with it.
#pragma once

#include <cstdint>

// How a word transfers control; none for every other instruction.
enum class sparc_transfer : uint8_t {
  none,
  call,         // call, or jmpl that links: comes back after its delay slot
  conditional,  // a branch on a condition other than always and never
  always,       // branch always: goes to the target only
  never,        // branch never: falls through
  ret,          // jmpl %i7/%o7 + 8 or + 12 into %g0, and rett: leaves the function
  jump,         // any other jmpl into %g0: a target held in a register
};

// Registers as DWARF numbers them on SPARC, one bit each: %g0-%i7 are
// 0-31, %f0-%f31 are 32-63.  %g0 is never written.
struct sparc_insn_effects {
  sparc_transfer transfer = sparc_transfer::none;
  bool annulled = false;  // a branch's annul bit
  bool known = true;      // false for a word V8 does not define
  bool window = false;    // save, restore and rett rename the windowed registers
  uint64_t reads = 0;
  uint64_t writes = 0;
  uint64_t may_write = 0;    // holds writes; every register for an unknown word
  int64_t displacement = 0;  // in bytes, from the transfer, for call and branches
  // For a plain copy of one register into another (mov, fmovs): the
  // register copied; -1 for anything else.
  int copy_of = -1;
  // Whether a memory word may store: the stores, ldstub and swap by their
  // opcode's low bits, in every address space (and so a few undefined words).
  bool stores = false;
  // For a word load at a constant offset (ld [%rs1 + simm13]): the base
  // register and the offset; -1 for anything else.
  int load_base = -1;
  int64_t load_offset = 0;
};

sparc_insn_effects sparc_effects_of(uint32_t word);

// Whether the delay slot of a transfer may run: all but branch always and
// branch never with the annul bit set.
constexpr bool sparc_slot_may_run(const sparc_insn_effects &e) {
  return e.transfer != sparc_transfer::none &&
         !(e.annulled &&
           (e.transfer == sparc_transfer::always || e.transfer == sparc_transfer::never));
}
