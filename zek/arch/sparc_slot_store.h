// A store waiting in the delay slot of the instruction the current thread
// stopped on.  A compiler fills a slot with an instruction from before the
// transfer, and its line table gives the slot the transfer's row: stopped
// on the transfer, memory still holds the old bytes while the program, by
// its own order, holds the new ones.  Reads of the program's values lay
// the pending store over what memory gave; raw memory commands keep the
// hardware's bytes.
#pragma once

#include <cstdint>
#include <functional>

#include "zek/arch/arch.h"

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

// Lays the current thread's pending slot store over BUFFER, LENGTH bytes
// read at MEMADDR for V (whose bits from BIT_OFFSET BUFFER holds): the
// stored bytes where they are known, optimized out where not.  Nothing
// when no store is pending, when no program runs, or under a
// sparc_hardware_memory_view.
void sparc_overlay_slot_store(value *v, LONGEST bit_offset, CORE_ADDR memaddr, zek_byte *buffer,
                              LONGEST length);

// While one lives, values read from memory show the hardware's bytes: the
// view of the examine command and of watchpoints, which follow memory as
// it changes.
class sparc_hardware_memory_view {
 public:
  sparc_hardware_memory_view();
  ~sparc_hardware_memory_view();
  sparc_hardware_memory_view(const sparc_hardware_memory_view &) = delete;
  sparc_hardware_memory_view &operator=(const sparc_hardware_memory_view &) = delete;
};
