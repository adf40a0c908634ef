/*
 * Doubles in a static helper, which therefore does not clash with u0's.
 */
#include "common.h"
struct shared_point p1;
static int helper(int v) { return v * 2; }
int unit1_entry(int seed) {
  struct shared_point q = {seed, 1};
  return helper(q.x + p1.y);
}
