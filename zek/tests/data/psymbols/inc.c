/* The include fixture: main calls a function defined in inc.h. */
#include "inc.h"
int total;
int main(void) {
  total = twice(3);
  return total;
}
