// System-call catchpoints (being built).
#include "zek/breakpoint/break_catch.h"
breakpoint_ops syscall_catchpoint_ops;
void fill_syscall_catchpoint_ops() { syscall_catchpoint_ops = base_breakpoint_ops; }
bool syscall_catching_active() { return false; }
bool syscall_number_caught(int) { return false; }
void _initialize_break_catch_syscall() {}
