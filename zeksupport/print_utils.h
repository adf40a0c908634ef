// Numbers and addresses as text in a ring of sixteen 50-byte cells, so that
// messages never allocate for them.  A result lives until sixteen more
// cells have been handed out.
#pragma once

#include <cstddef>
#include <cstdint>

// Every write into a cell is bounded by this size.
inline constexpr size_t PRINT_CELL_SIZE = 50;

char *next_print_cell();
const char *unsigned_decimal_string(uint64_t value);
const char *signed_decimal_string(int64_t value);
const char *padded_hex_string(uint64_t value, int size);
const char *hex_digits_string(uint64_t value, int size);
const char *prefixed_hex_string(uint64_t value);
const char *hex_string_custom(uint64_t value, int width);
const char *integer_string(uint64_t value, int radix, bool is_signed, int width, bool c_format);
const char *padded_address_string(uint64_t addr);
const char *address_string(uint64_t addr);
const char *host_pointer_string(const void *ptr);
// Puts the ring back to its start (the next cell handed out is cell 1).
void reset_print_cells();
