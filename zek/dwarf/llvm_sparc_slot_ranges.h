// LLVM's SPARC back end writes its location labels before its delay-slot filler
// moves an instruction past a call or branch, so a range may start one
// instruction before the slot that loads its register, or run on past a
// slot that overwrites it.  The lookup of a location list reads the code
// and keeps only the pcs where such a range surely holds.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "zek/dwarf/unit_services.h"

struct dwarf2_cu;
struct loclist_entry;

struct pc_span {
  CORE_ADDR low, high;  // [low, high)
};
// Reads the instruction word at an address; false when it cannot.
using code_word_reader = std::function<bool(CORE_ADDR, uint32_t *)>;

// Where the list gives a value just before a range: one register (a
// DWARF number, 0-63), or the frame word at BASE (%fp or %sp) plus DISP;
// neither when REG and BASE are -1.
struct prior_place {
  int reg = -1;
  int base = -1;
  int64_t disp = 0;
};

// The parts of the range [LOW, HIGH), whose expression names the DWARF
// registers REGS (one bit each, 0-63), where it holds across the delay
// slots of the code in [CODE_LOW, CODE_HIGH) (its function).  BEFORE is
// where the list gives the value just before LOW, when the range names
// one register alone; else neither.
std::vector<pc_span> llvm_sparc_slot_spans(CORE_ADDR low, CORE_ADDR high, uint64_t regs,
                                           const prior_place &before, CORE_ADDR code_low,
                                           CORE_ADDR code_high, const code_word_reader &read);

// Whether ENTRY of BATON's list, which covers PC, holds there: the spans
// above for the registers its expression names, over the function holding
// PC, read from the target's code.  BEFORE is the list's range entry
// before ENTRY, or null.
bool llvm_sparc_slot_entry_holds(const dwarf2_loclist_baton *baton, const loclist_entry &entry,
                                 const loclist_entry *before, CORE_ADDR pc);
