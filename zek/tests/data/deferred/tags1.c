/*
 * Reuses node and mode as variables, which C allows because tags have their own namespace.
 */
#include "tags.h"
int node = 7;
typedef int item;
item mode = 3;
int tags1_entry(int seed) { return seed + node + mode; }
