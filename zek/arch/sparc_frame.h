// SPARC frames: the record each frame's prologue scan leaves, the 32-bit
// unwinder and frame base built on it, and the id of a dummy frame.
#pragma once

#include "zek/arch/frame.h"
#include "zek/arch/frame_base.h"
#include "zek/arch/frame_unwind.h"
#include "zek/arch/sparc_prologue.h"

sparc_frame_record *sparc_frame_cache_of(frame_info *this_frame, void **this_cache);
sparc_frame_record *sparc32_frame_cache_of(frame_info *this_frame, void **this_cache);

void sparc32_unwind_frame_id(frame_info *this_frame, void **this_cache, frame_id *this_id);
value *sparc32_unwind_register(frame_info *this_frame, void **this_cache, int regnum);
// The prologue record of a frame that the prologue unwinder unwinds, else null.
const sparc_frame_record *sparc32_frame_record(frame_info *frame);
CORE_ADDR sparc32_frame_base_of(frame_info *this_frame, void **this_cache);

extern const frame_unwind sparc32_frame_unwinder;
extern const frame_base_methods sparc32_frame_base_methods;

frame_id sparc_dummy_frame_id(zekarch *arch, frame_info *this_frame);
