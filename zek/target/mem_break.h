// Software breakpoints written into target memory: the target-level entry
// points that route to the architecture's insert and remove hooks (their
// defaults are in zek/arch/arch_defaults.h), and the check that an
// inserted instruction is still there.
#pragma once

#include "zek/target/target.h"

int target_memory_insert_breakpoint(target_ops *ops, zekarch *arch, bp_target_info *bp);
int target_memory_remove_breakpoint(target_ops *ops, zekarch *arch, bp_target_info *bp,
                                    remove_bp_reason reason);
bool breakpoint_still_in_memory(zekarch *arch, bp_target_info *bp);
