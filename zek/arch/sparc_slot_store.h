// A store or register write waiting in the delay slot of the instruction
// the current thread stopped on.  A compiler fills a slot with an
// instruction from before the transfer, and its line table gives the slot
// the transfer's row: stopped on the transfer, memory and registers still
// hold the old contents while the program, by its own order, holds the
// new ones.  Reads of the program's values lay the pending write over
// what the target gave; raw memory and register commands keep the
// hardware's.
#pragma once

#include <cstdint>
#include <functional>

#include "zek/arch/arch.h"

struct frame_info;
struct value;

// What the slot of one control transfer will store.
struct sparc_slot_store {
  enum kind_t {
    none,     // no store runs in the slot
    exact,    // BYTES go to ADDRESS
    unknown,  // something may go to ADDRESS that cannot be established
  };
  kind_t kind = none;
  CORE_ADDR address = 0;
  unsigned length = 0;
  zek_byte bytes[8] = {};
};

// Reads the value of a register of the stopped thread, numbered as the
// architecture numbers them; false when it is unavailable.
using sparc_register_reader = std::function<bool(int regnum, uint32_t *value)>;

// The store of SLOT (the word at PC + 4) when the word CTI at PC is a
// control transfer; none when CTI transfers nothing or the slot does not
// store.  The registers are read as the slot sees them: after a call or
// jmpl wrote its link register.
sparc_slot_store sparc_decode_slot_store(uint32_t cti, uint32_t slot, CORE_ADDR pc,
                                         const sparc_register_reader &registers);

// The store of INSN when it is the slot of a transfer that has already
// run (the thread stopped in the slot, the link written).
sparc_slot_store sparc_decode_store_in_slot(uint32_t insn, const sparc_register_reader &registers);

// What the slot of one control transfer will leave in the registers it
// writes (numbered as DWARF and the architecture number them: %g0-%i7,
// then %f0-%f31), read from this frame's window.
struct sparc_slot_write {
  enum kind_t {
    none,     // no register of the frame is written
    exact,    // VALUES go to REGS
    load,     // REGS get the LENGTH bytes at ADDRESS (sign-extended when SIGNED)
    unknown,  // REGS may be written with what cannot be established
  };
  kind_t kind = none;
  uint64_t regs = 0;  // one bit each; a pair's two for ldd and lddf
  int first = 0;      // the register of VALUES[0], or of the load's first word
  uint32_t values[2] = {};
  CORE_ADDR address = 0;
  unsigned length = 0;
  bool is_signed = false;
};

// The registers SLOT writes when CTI at PC is a control transfer whose
// slot runs; read as sparc_decode_slot_store reads them.
sparc_slot_write sparc_decode_slot_write(uint32_t cti, uint32_t slot, CORE_ADDR pc,
                                         const sparc_register_reader &registers);
// The same for INSN, the slot of a transfer already taken.
sparc_slot_write sparc_decode_write_in_slot(uint32_t insn, const sparc_register_reader &registers);

// Reads LENGTH bytes of memory at an address; false when it cannot.
using sparc_memory_reader = std::function<bool(CORE_ADDR, zek_byte *, unsigned)>;

// What register REGNUM holds once the slot of W has run.
enum class sparc_slot_register { untouched, known, unknown };
sparc_slot_register sparc_slot_register_value(const sparc_slot_write &w, int regnum,
                                              const sparc_memory_reader &memory, uint32_t *value);

// The architecture's view of the stop's pending slot (see the members
// register_in_window, slot_register_bytes, slot_memory_overlay and
// hardware_view of zekarch_members.def).

// Lays what the current thread's pending slot will leave in register
// REGNUM over BUFFER, LENGTH bytes of the register from byte OFFSET, as
// FRAME's variables see it: frame 0 and the inlined frames at its pc.
// False when the slot writes the register with a value that cannot be
// established (the bytes are then optimized out).
bool sparc_slot_register_bytes(zekarch *arch, frame_info *frame, int regnum, LONGEST offset,
                               zek_byte *buffer, LONGEST length);

// REGNUM as FRAME's locations name it, read in the window it has: before
// the function's save its %i registers are still %o ones.  REGNUM itself
// everywhere else.
int sparc_register_in_window(zekarch *arch, frame_info *frame, int regnum);

// Lays the current thread's pending slot store over BUFFER, LENGTH bytes
// read at MEMADDR for V (whose bits from BIT_OFFSET BUFFER holds): the
// stored bytes where they are known, optimized out where not.  Nothing
// when no store is pending, when no program runs, or in a hardware view.
void sparc_overlay_slot_store(zekarch *arch, value *v, LONGEST bit_offset, CORE_ADDR memaddr,
                              zek_byte *buffer, LONGEST length);

// Enters (STEP 1) or leaves (STEP -1) a view in which the three above
// leave the hardware's contents as they are.
void sparc_hardware_view(zekarch *arch, int step);
