/*
 * Returns 4 from main: unit1_entry(0) gives 0, unit2_entry(2) gives 3, helper adds 1.
 */
#include "common.h"
struct shared_point origin;
static int helper(int v) { return v + 1; }
int main(void) { return helper(unit1_entry(origin.x) + unit2_entry(2)); }
