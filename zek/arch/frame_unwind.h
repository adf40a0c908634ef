// Unwinder tables: the operations that recognise a kind of frame and
// produce its id and its caller's registers, the per-architecture ordered
// list of them with the search that gives each frame its unwinder, and the
// value constructors unwinders report a caller's register with.
#pragma once

#include "zek/arch/frame.h"

struct frame_unwind;

using frame_unwind_stop_reason_ftype = unwind_stop_reason (*)(frame_info *this_frame,
                                                              void **this_cache);
using frame_this_id_ftype = void (*)(frame_info *this_frame, void **this_cache, frame_id *this_id);
using frame_prev_register_ftype = value *(*)(frame_info *this_frame, void **this_cache, int regnum);
using frame_sniffer_ftype = bool (*)(const frame_unwind *self, frame_info *this_frame,
                                     void **this_cache);
using frame_dealloc_cache_ftype = void (*)(frame_info *self, void *this_cache);
using frame_prev_arch_ftype = zekarch *(*)(frame_info *this_frame, void **this_cache);

// One unwinder.  The cache slot is the frame's own: the unwinder allocates
// its per-frame cache there on first use (frame_cache_obstack_alloc).
struct frame_unwind {
  frame_type type;
  frame_unwind_stop_reason_ftype stop_reason;
  frame_this_id_ftype this_id;
  frame_prev_register_ftype prev_register;
  const void *unwind_data;
  frame_sniffer_ftype sniffer;
  frame_dealloc_cache_ftype dealloc_cache;
  frame_prev_arch_ftype prev_arch;
};

// Directly after the built-in dummy and inline unwinders, before every one
// added earlier: the last prepended is tried first.
void prepend_frame_unwinder(zekarch *arch, const frame_unwind *unwinder);
// At the end of the list: tried in the order added.
void append_frame_unwinder(zekarch *arch, const frame_unwind *unwinder);

// Gives the frame its unwinder: the top target's, then the architecture's
// list from the head.
void frame_unwind_find_by_frame(frame_info *this_frame, void **this_cache);
bool try_frame_unwinder(frame_info *this_frame, void **this_cache, const frame_unwind *unwinder);

bool frame_sniffer_always(const frame_unwind *self, frame_info *this_frame, void **this_cache);
unwind_stop_reason default_unwind_stop_reason(frame_info *this_frame, void **this_cache);

// The architecture's defaults for unwind_pc and unwind_sp.
CORE_ADDR default_unwind_pc_hook(zekarch *arch, frame_info *next_frame);
CORE_ADDR default_unwind_sp_hook(zekarch *arch, frame_info *next_frame);

// Values of a caller's register, in the caller's architecture.
value *unwind_value_optimized_out(frame_info *frame, int regnum);
value *unwind_value_in_register(frame_info *frame, int regnum, int other_regnum);
value *unwind_value_in_memory(frame_info *frame, int regnum, CORE_ADDR addr);
value *unwind_value_constant(frame_info *frame, int regnum, ULONGEST val);
value *unwind_value_from_bytes(frame_info *frame, int regnum, const zek_byte *buf);
value *unwind_value_address(frame_info *frame, int regnum, CORE_ADDR addr);

void _initialize_frame_unwind();
