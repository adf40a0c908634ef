// Addresses of thread-local variables for the current thread: the
// architecture finds the load module, the architecture or the top target
// the address, and their failures come back in words naming the file.
#pragma once

#include "zeksupport/common_types.h"

struct objfile;

// The address of the variable at OFFSET in OBJFILE's thread-local storage.
CORE_ADDR resolve_thread_local_address(objfile *of, CORE_ADDR offset);
