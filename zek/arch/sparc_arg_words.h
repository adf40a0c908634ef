// Which of a SPARC function's incoming argument words each integer register
// holds before each of its instructions: a forward walk over the code
// (delay slots, annulled branches, calls, the register window and the
// frame's word slots) that lets the reader prove which register of a pair
// holds a 64-bit argument's high word.
#pragma once

#include <cstdint>
#include <vector>

#include "zek/arch/arch.h"

// What a register holds.
struct sparc_word {
  enum kind_t : uint8_t {
    unreached,  // no path of the walk gets there
    argument,   // an incoming argument word, unchanged
    other,      // a value the function made or loaded: no argument word
    frame,      // an address in the function's frame
    mixed,      // paths disagree: no one argument word on all of them
    unknown,    // a frame slot written through a pointer, or a frame
                // address on some paths only
  };
  kind_t kind = unreached;
  // For an argument: its place among the argument words (0 to 5 arrive in
  // %o0 to %o5, the 7th on at %sp+92).
  uint8_t word = 0;
  // For a frame slot: written by a doubleword store as the even register's
  // word (lower address) or the odd one's, or by one on some paths only.
  enum half_t : uint8_t { no_pair, even_word, odd_word, some_pair } half = no_pair;
  bool operator==(const sparc_word &o) const {
    return kind == o.kind && (kind != argument || word == o.word) && half == o.half;
  }
};

class sparc_arg_words {
 public:
  // CODE: the function's instruction words, the first at START.
  sparc_arg_words(CORE_ADDR start, std::vector<uint32_t> code);
  // What REG (0 to 31, %g0 to %i7) holds before the instruction at PC;
  // unknown outside the function.
  sparc_word at(CORE_ADDR pc, int reg) const;
  // What the frame word at BASE (%fp or %sp) plus DISP holds before the
  // instruction at PC; unknown where that address is not a known slot.
  sparc_word slot_word(CORE_ADDR pc, int base, long disp) const;
  // The address of the first instruction past the argument setup at the
  // function's start (SAVE, register copies, frame-slot stores and loads).
  CORE_ADDR setup_end() const { return m_setup_end; }
  // The address past the SAVE of that setup (the start when it has none):
  // locations of the function's start name the registers SAVE fills.
  CORE_ADDR after_save() const { return m_after_save; }
  // Whether the code just before PC (the instruction before it, or a call
  // whose delay slot that is) writes REG.
  bool written_before(CORE_ADDR pc, int reg) const;
  // Whether the instruction at PC is a call.
  bool call_at(CORE_ADDR pc) const;

  // The walk's view before one instruction.
  struct slot {
    int offset;  // from %sp at the function's entry
    sparc_word held;
  };
  struct state {
    bool reached = false;
    sparc_word regs[32];
    // %sp's and %fp's offsets from %sp at the entry, where known.
    bool sp_known = true, fp_known = false;
    int sp_offset = 0, fp_offset = 0;
    // The frame's word slots written so far (by offset); a slot not listed
    // holds what it held at the entry, or unknown once a store through a
    // pointer may have written the frame.
    std::vector<slot> slots;
    bool slots_unknown = false;
    // A frame address went into memory or to a callee.
    bool frame_escaped = false;
  };

 private:
  CORE_ADDR m_start;
  std::vector<uint32_t> m_code;
  std::vector<state> m_in;
  CORE_ADDR m_setup_end = 0, m_after_save = 0;
};
