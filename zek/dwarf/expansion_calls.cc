// The expansion's calls for the readers beneath it, set at installation.
#include "zek/dwarf/expansion_calls.h"

dwarf_expansion_calls &expansion_calls() {
  static dwarf_expansion_calls calls;
  return calls;
}
