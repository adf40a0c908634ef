// The sentinel frame below the innermost frame: unwinding a register from
// it reads the thread's register cache.
#pragma once

#include "zek/arch/frame_unwind.h"

class regcache;

// The sentinel's cache: the register cache, on the frame obstack.
void *sentinel_frame_cache_new(regcache *regs);
extern const frame_unwind sentinel_frame_unwind;
