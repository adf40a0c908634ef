// What the front ends show of a frame.
#pragma once

struct symbol;

// Whether a frame's argument and local lists show SYM: the classes whose
// symbols have a value in the frame (statics, registers, arguments,
// locals, computed locations), never types, labels or constants.
bool frame_lists_symbol(const symbol *sym);
