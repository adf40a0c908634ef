// Frame bases: how a frame's base, locals and arguments addresses are
// found, with a per-architecture list of sniffers and a default that
// answers the stack address of the frame's id.
#pragma once

#include "zek/arch/frame.h"

using frame_this_base_ftype = CORE_ADDR (*)(frame_info *this_frame, void **this_base_cache);

struct frame_base_methods {
  // When this is the frame's own unwinder the two share its cache.
  const frame_unwind *unwind;
  frame_this_base_ftype this_base;
  frame_this_base_ftype this_locals;
  frame_this_base_ftype this_args;
};

using frame_base_sniffer_ftype = const frame_base_methods *(*)(frame_info *this_frame);

void append_frame_base_sniffer(zekarch *arch, frame_base_sniffer_ftype sniffer);
void set_default_frame_base(zekarch *arch, const frame_base_methods *methods);
// The first sniffer's answer, else the default.
const frame_base_methods *find_frame_base_of(frame_info *this_frame);

void _initialize_frame_base();
