// Software breakpoints written into target memory: the architecture's
// default insert and remove hooks, the target-level entry points that
// route to them, and the check that an inserted instruction is still there.
#pragma once

#include "zek/target/target.h"

int insert_breakpoint_in_memory(zekarch *arch, bp_target_info *bp);
int remove_breakpoint_from_memory(zekarch *arch, bp_target_info *bp);
int target_memory_insert_breakpoint(target_ops *ops, zekarch *arch, bp_target_info *bp);
int target_memory_remove_breakpoint(target_ops *ops, zekarch *arch, bp_target_info *bp,
                                    remove_bp_reason reason);
bool breakpoint_still_in_memory(zekarch *arch, bp_target_info *bp);
