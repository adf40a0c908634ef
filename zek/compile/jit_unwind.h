// The unwinder of JIT-generated frames through the loaded reader.
#pragma once

#include "zek/compile/jit_reader.h"

class detached_regcache;
struct frame_info;
class zekarch;

// Callbacks over FRAME's registers (of ARCH) that supply the caller's into
// CACHE (taken over); *PRIV_OUT is released with the function after.
jit_unwind_callbacks jit_make_unwind_callbacks_for_tests(zekarch *arch, frame_info *frame,
                                                         detached_regcache *cache, void **priv_out);
void jit_release_unwind_private_for_tests(void *priv);
