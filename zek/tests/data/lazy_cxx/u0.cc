// The main function's unit: it uses none of the header's code.
#include "shapes.h"
geo::Shape g_shape = {2, 3};
geo::deep::Sq g_sq = {4};
Box<int> g_box = {5};
int main(void) {
  return unit1_entry(&g_shape, 1) + unit2_entry(&g_sq, 2) + unit3_entry(&g_box, &g_shape, 3) +
         unit4_entry(4) + unit5_entry(&lib::g_gear, 5);
}
