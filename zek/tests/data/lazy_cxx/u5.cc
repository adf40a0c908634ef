// The inline namespace's definitions; a using directive names its
// members through lib.
#include "shapes.h"
namespace lib {
inline namespace v2 {
Gear g_gear = {12};
int twice(int x) { return x * 2; }
}  // namespace v2
}  // namespace lib
using namespace lib;
int unit5_entry(Gear *g, int v) {
  Gear local = *g;
  return g->spin(v) + twice(v) + local.teeth + g_gear.teeth;
}
