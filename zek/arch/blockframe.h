// From a frame to its block and function: the innermost block a frame
// executes, the frame's source position and the frame executing a block;
// the lookups from a pc alone are in function_lookup.h.
#pragma once

#include "zek/arch/frame.h"
#include "zek/arch/function_lookup.h"

struct obj_section;
struct type;

symbol *get_frame_function_symbol(frame_info *frame);
// The source position of the frame; an inlined call's is its call site.
symtab_and_line find_frame_sal(frame_info *frame);
