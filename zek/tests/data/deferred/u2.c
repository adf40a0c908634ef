/*
 * Returns seed + 1 whatever g2 holds, because g2 reaches only q.y.
 */
#include "common.h"
enum mode { M_OFF, M_ON };
typedef struct shared_point point_t;
int g2 = 5;
int unit2_entry(int seed) {
  point_t q = {seed, g2};
  return q.x + (int)M_ON;
}
