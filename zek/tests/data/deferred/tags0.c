/*
 * Reaches item and cell through pointers only, so both can stay incomplete here.
 */
#include "tags.h"
struct holder {
  struct node *first;
  struct item *spare;
  union cell *slot;
  enum mode how;
};
struct holder h0;
int main(void) { return tags1_entry(h0.first ? 1 : 0) + tags2_entry(2); }
