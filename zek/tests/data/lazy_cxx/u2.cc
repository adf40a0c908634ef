/*
 * Adds area and tsum without changing q: s = 4, v = 2 gives 17 + 8 = 25.
 */
#include "shapes.h"
int unit2_entry(geo::deep::Sq *q, int v) { return q->area() + geo::deep::tsum<int>(q->s, v); }
