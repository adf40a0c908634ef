// The values an unwinder reports a caller's register with.
#pragma once

#include "zeksupport/common_types.h"

struct frame_info;
struct value;

// Values of a caller's register, in the caller's architecture.
value *unwind_value_optimized_out(frame_info *frame, int regnum);
value *unwind_value_in_register(frame_info *frame, int regnum, int other_regnum);
value *unwind_value_in_memory(frame_info *frame, int regnum, CORE_ADDR addr);
value *unwind_value_constant(frame_info *frame, int regnum, ULONGEST val);
value *unwind_value_from_bytes(frame_info *frame, int regnum, const zek_byte *buf);
value *unwind_value_address(frame_info *frame, int regnum, CORE_ADDR addr);
