// Exception catchpoints (being built).
#include "zek/breakpoint/break_catch.h"
breakpoint_ops exception_catchpoint_ops;
void fill_exception_catchpoint_ops() { exception_catchpoint_ops = base_breakpoint_ops; }
void _initialize_break_catch_throw() {}
