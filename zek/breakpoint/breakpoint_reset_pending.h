// Replacing a breakpoint's locations comes with re-setting breakpoints
// when the symbols change; until it is joined here it is not supported.
#pragma once

#include <vector>

#include "zek/breakpoint/breakpoint.h"
#include "zeksupport/errors.h"

inline void replace_breakpoint_locations(breakpoint *, program_space *,
                                         const std::vector<symtab_and_line> &,
                                         const std::vector<symtab_and_line> &) {
  raise_error("not supported");
}
