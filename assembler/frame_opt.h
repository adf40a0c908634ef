// Frame data optimisation: frame information written by hand (or by a
// compiler) as plain data in .eh_frame or .debug_frame has its four-byte
// DW_CFA_advance_loc4 steps shrunk to the smallest advance that fits, and
// frame-advance frags (`cfa` state) carry the steps known only after
// relaxation, for these sections and for the assembler's own CFI.
#pragma once

#include <cstdint>

#include "assembler/as.h"

// Sees a datum before the data emitter writes it; SIZE is the byte count
// (-1 for a LEB128 value) and may be lowered.  True when the value has been
// absorbed and must not be written.
bool eh_frame_watch_data(const expression_value &e, int *size);

// A frame-advance frag for the distance TO − FROM, scaled by
// CODE_ALIGNMENT, patching the opcode byte at OPCODE_OFFSET of OPCODE_FRAG.
void frame_advance_frag(asm_symbol *distance, unsigned code_alignment, frag *opcode_frag,
                        int64_t opcode_offset);

// Relaxation hooks for frags in the cfa state.
int64_t eh_frame_estimate_size_before_relax(frag *f);
int64_t eh_frame_frag_growth(frag *f);
void eh_frame_convert_frag(frag *f);

// Operand bytes an advance of DISTANCE code units needs (0, 1, 2 or 4).
unsigned frame_advance_operand_size(int64_t distance);
