/*
 * Completes item and cell; tags2_entry(2) returns 4 + 4 + 1 + 0 = 9, since slot starts zeroed.
 */
#include "tags.h"
struct item { int weight; };
union cell { int i; char c[4]; };
int cell(int v) { return v * 2; }
struct item spare = {4};
union cell slot;
int tags2_entry(int seed) {
  struct node n = {0, seed};
  return cell(n.value) + spare.weight + (int)MODE_ON + slot.i;
}
