/*
 * Instantiates tsum for int and long; v = 3 makes them 5 and 7.
 */
#include "shapes.h"
int unit3_entry(Box<int> *b, geo::Shape *s, int v) {
  return b->get() + s->put(v, v + 1) + geo::deep::tsum<int>(v, 1) +
         int(geo::deep::tsum<long>(v, 2));
}
