// Trampoline frames: a description of a fixed instruction sequence (a
// signal return trampoline, say) made into an unwinder that recognises
// those instructions around the pc.
#pragma once

#include "zek/arch/frame_unwind.h"
#include "zek/arch/trad_frame.h"

// Ends the pattern list.
constexpr ULONGEST TRAMP_SENTINEL_INSN = ~static_cast<ULONGEST>(0);

struct tramp_frame_insn {
  ULONGEST bytes;
  ULONGEST mask;
};

// Supplied by an architecture or OS ABI module and not copied.
struct tramp_frame {
  frame_type type;
  int insn_size;  // at most 8
  tramp_frame_insn insn[48];
  // Fills the record for a frame whose trampoline starts at func.
  void (*init)(const tramp_frame *self, frame_info *this_frame, trad_frame_record *record,
               CORE_ADDR func);
  // May refuse the frame, or move the pc the patterns are matched at.
  bool (*validate)(const tramp_frame *self, frame_info *this_frame, CORE_ADDR *pc);
};

void tramp_frame_prepend_unwinder(zekarch *arch, const tramp_frame *desc);
