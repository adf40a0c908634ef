// Inline frames: one artificial frame for each inlined function whose block
// holds the pc, stacked on the real frame they live in, and the per-thread
// record of inline frames hidden at a stop so that a step can enter them
// one at a time.
#pragma once

#include "zek/arch/frame_unwind.h"
#include "zeksupport/ptid.h"

struct thread_info;
struct bpstat;

// At a stop, after the frame cache was flushed: hides the inlined
// functions the pc is at the start of (unless a user breakpoint for one
// stopped the thread).
void skip_inline_frames(thread_info *thread, bpstat *stop_chain);
void step_into_inline_frame(thread_info *thread);
int inline_skipped_frames(thread_info *thread);
symbol *inline_skipped_symbol(thread_info *thread);
int frame_inlined_callee_count(frame_info *frame);
void clear_inline_frame_state(ptid_t ptid);

extern const frame_unwind inline_frame_unwind;

// Puts the unwinder at the head of the lists and installs the answers to
// the frame-cache questions of the records below.
void _install_inline_frame();
