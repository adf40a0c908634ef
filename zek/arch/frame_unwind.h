// Unwinder tables: the operations that recognise a kind of frame and
// produce its id and its caller's registers, and the per-architecture
// ordered list of them with the search that gives each frame its unwinder.
// The values unwinders report a caller's register with are in
// unwind_values.h.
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

// The dummy frames' and the inline frames' unwinders, which head every
// architecture's list in that order; their modules set them at load, before
// any architecture's list is made.
struct builtin_frame_unwinders {
  const frame_unwind *dummy = nullptr;
  const frame_unwind *inline_frames = nullptr;
};
builtin_frame_unwinders &frame_unwind_builtins();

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

void _initialize_frame_unwind();
