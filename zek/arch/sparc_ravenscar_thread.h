// Registers of SPARC Ravenscar tasks that are not running: where each one
// was saved (the task's control block, or the window save area at its
// saved stack pointer) and how it moves to and from a register cache.
#pragma once

class zekarch;

// The byte offset of each raw register in the saved context (-1: not saved).
extern const int sparc_task_context_offsets[72];

void register_sparc_ravenscar_ops(zekarch *arch);
