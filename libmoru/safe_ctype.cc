// Out-of-line part of the character tables: the tables themselves are
// constant data in safe_ctype.h.
#include "libmoru/safe_ctype.h"

void init_hex_table() {}
