// The converted debugging-information report, which has no stabs, IEEE-695
// or COFF reader to draw on in this build and so finds no information.
#include "kitra/vexil.h"

bool dump_debugging_info(vof *) {
  // No reader of the generic debugging model is linked, so every object
  // counts as having none; the DWARF displays that would replace it are
  // not part of this build either.
  return false;
}
