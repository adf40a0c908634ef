// The reduction of a simple DWARF location expression (a constant, an
// address, a register number or an offset built from them) to one number
// without a running program: member offsets, virtual-table slots.
#pragma once

#include <cstddef>
#include <cstdint>

struct dwarf2_cu;

// The value on top of the expression's stack; 0 (after a complaint) for
// what it cannot reduce.
uint64_t decode_simple_location(const uint8_t *data, size_t size, dwarf2_cu *cu);
