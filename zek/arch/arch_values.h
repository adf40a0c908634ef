// The values the architecture and its frames make: a frame's registers as
// lazy register values, a pointer to a target address, and how a function
// returns a value of a type.
#pragma once

#include "zek/arch/arch.h"
#include "zek/inferior/frame_id.h"
#include "zek/value_record/value_record.h"

struct frame_info;

value *value_of_register_lazy(frame_info *frame, int regnum);
value *register_value_in_frame(int regnum, frame_info *frame);
value *value_from_target_address(type *pointer_type, CORE_ADDR address);

// Return conventions (0 is the register convention).
return_value_kind return_value_convention(zekarch *arch, value *function, type *t);
bool returns_in_memory(zekarch *arch, value *function, type *t);
