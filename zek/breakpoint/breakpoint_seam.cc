// No breakpoints exist until the breakpoint layer does.
#include "zek/breakpoint/breakpoint_seam.h"

#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/breakpoint";

breakpoint *first_breakpoint_matching(bool (*)(breakpoint *, void *), void *) { return nullptr; }

void delete_breakpoint(breakpoint *b) { zek_assert_as(b == nullptr, "no breakpoints exist"); }
