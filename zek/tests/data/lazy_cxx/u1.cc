/*
 * Widens the caller's shape by v through the one-argument put, which returns the new width.
 */
#include "shapes.h"
int unit1_entry(geo::Shape *s, int v) { return s->area() + s->put(v); }
