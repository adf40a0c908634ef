// The stores a function's prologue has still to make when the thread stops
// inside it.  Unoptimised code gives its arguments homes in the frame and
// describes them there for the whole function, but fills those homes only
// at the prologue's end: stopped on the function's first instructions
// (`break *f`, stepi), a home holds a stale word while the argument is
// still in a register.  The straight code from the stop to the prologue's
// end tells, byte by byte, which register or older frame word each home
// will receive; what it cannot tell is optimized out.  Reads of the
// program's values lay those bytes over memory (sparc_slot_store.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

// Where one byte the prologue stores comes from, as things stand at the
// stop: a byte of a register (numbered as DWARF and the architecture
// number them, %g0-%i7 then %f0-%f31; byte 0 the most significant), a byte
// of memory at an offset from the frame's own %fp, or nothing known.
struct sparc_prologue_byte {
  enum kind_t { stop_register, stop_memory, unknown };
  kind_t kind = unknown;
  int regnum = 0;
  int index = 0;       // the register's byte
  int32_t offset = 0;  // the memory byte, from the frame's %fp
};

// What the code from the stop to the prologue's end stores into the frame.
struct sparc_prologue_plan {
  enum kind_t {
    none,     // nothing is stored that a variable could see
    bytes,    // BYTES go to the frame, by offset from its %fp
    unknown,  // the code could not be followed: the frame's homes are not known
  };
  kind_t kind = none;
  // The frame's %fp is %sp at the stop (its save is still to come), else
  // %fp itself.
  bool save_ahead = false;
  // The lowest offset from %fp the frame may hold, when the save is still
  // to come: the reach of what an unknown plan hides.
  int32_t lowest = 0;
  std::map<int32_t, sparc_prologue_byte> stored;
};

// What the stop tells beyond the code.  With VALUES, the registers'
// values at the stop (%g0-%i7), an address the code computes from a
// register holding one in the frame (a realigned %sp's, a copy of it, an
// or of its low bits) is followed.  From BODY on (an index into the
// words: where the line table ends the prologue) only the run of stores
// that fills the arguments' homes is followed: copies, address arithmetic
// and stores of ARGUMENTS' words (stop registers, by bit, that hold
// incoming arguments) into the frame.  The plan ends before anything
// else; a store of an argument's word where the plan cannot follow makes
// it unknown.
struct sparc_prologue_stop {
  bool save_done = false;
  int32_t sp_offset = 0;
  bool values_known = false;
  uint32_t values[32] = {};
  size_t body = SIZE_MAX;
  uint64_t arguments = 0;
};

// The plan of WORDS, the instructions from the stop to the prologue's end
// (the first at the stop); SAVE_DONE when the function's save ran before
// the stop, %sp then SP_OFFSET bytes from the frame's %fp.  A function
// without a save in the prologue keeps no frame of its own: none.
sparc_prologue_plan sparc_plan_prologue_stores(const std::vector<uint32_t> &words, bool save_done,
                                               int32_t sp_offset = 0);
sparc_prologue_plan sparc_plan_prologue_stores(const std::vector<uint32_t> &words,
                                               const sparc_prologue_stop &stop);

// The registers (by bit, as the stop numbers them) that hold incoming
// arguments' words after the straight code BEFORE from the function's
// entry to the stop: %o0-%o5 before a save, %i0-%i5 after it, and their
// copies; none past code it cannot follow.
uint64_t sparc_argument_registers(const std::vector<uint32_t> &before);

// Whether WORD may be part of the run of home stores past the body's
// start: a store, a copy, or arithmetic with a constant.
bool sparc_homes_run_word(uint32_t word);
