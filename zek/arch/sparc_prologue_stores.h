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

// The plan of WORDS, the instructions from the stop to the prologue's end
// (the first at the stop); SAVE_DONE when the function's save ran before
// the stop, %sp then SP_OFFSET bytes from the frame's %fp.  A function
// without a save in the prologue keeps no frame of its own: none.
sparc_prologue_plan sparc_plan_prologue_stores(const std::vector<uint32_t> &words, bool save_done,
                                               int32_t sp_offset = 0);
