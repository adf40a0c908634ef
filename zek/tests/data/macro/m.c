/*
 * Sizes values with the header's LIMIT, 10, while main expands the later 20 and returns 42.
 */
#include "mac.h"
#define TWICE(x) (2 * (x))
#define GREETING "hi"
int values[LIMIT];
int biggest(int a, int b) { return MAX(a, b); }
#undef LIMIT
#define LIMIT 20
int main(void) { return TWICE(LIMIT) + biggest(1, 2); }
