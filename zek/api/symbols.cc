// How the front ends show symbols: see symbols.h.
#include "zek/api/symbols.h"

#include "zek/lang/demangle.h"

bool print_demangled_names() { return demangle(); }
