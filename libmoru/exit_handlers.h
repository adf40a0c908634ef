// Functions to run when the program exits, newest first, through the
// clean-up hook of exit_with_cleanup; and a copy into a larger zero-filled
// block.  The archiver, the assembler and the linker register their
// clean-up of unfinished outputs here.
#pragma once

#include <cstddef>

using exit_handler = void (*)();

// Registers HANDLER; 0, or -1 when no block for it could be allocated (it is
// then not registered).  The first registration makes run_exit_handlers the
// hook that exit_with_cleanup runs.
[[nodiscard]] int add_exit_handler(exit_handler handler);

// Calls every registered handler once, the last registered first.  Each is
// taken off before it runs, so a handler that exits or runs the registry
// again is not called twice; handlers it registers run next.
void run_exit_handlers();

// A zero-filled heap block (free with free) of BLOCK_SIZE bytes, or of
// COPY_LENGTH when that is larger, that starts with COPY_LENGTH bytes of
// SOURCE.  Never null.
void *memdup_zeroed(const void *source, size_t copy_length, size_t block_size);
