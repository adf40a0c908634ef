// Floating-point literals of the data directives, converted to IEEE single
// or double in the target's byte order.
#pragma once

#include <cstdint>

// Reads one literal of type LETTER ('f' single, 'd' double) at *CURSOR into
// BYTES (at least 16); returns its size, or -1 after reporting an error.
int read_float_literal(char letter, char **cursor, uint8_t *bytes);
