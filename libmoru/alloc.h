// Allocation that never returns null.  Running out of memory goes to a
// per-program handler: the tools print one message and exit with status 1;
// the debugger installs a handler that raises its internal error.
#pragma once

#include <cstddef>
#include <string_view>

void *checked_malloc(size_t size);
void *checked_realloc(void *block, size_t size);
void *checked_calloc(size_t count, size_t size);

// Records the name printed by the tools' out-of-memory message, and the
// program break at the first call (the message reports the growth since).
void set_allocation_program_name(const char *name);

// Never returns: calls the installed handler, which must not return either.
[[noreturn]] void report_out_of_memory(size_t size);

using out_of_memory_handler = void (*)(size_t size);
// Installs a handler (null restores the tools' message); returns the old one.
out_of_memory_handler set_out_of_memory_handler(out_of_memory_handler handler);

// Asks the system to back the whole 2 MiB pages of a large block just
// allocated, not yet touched, with large pages, and to map them at once:
// a block filled at once then costs a few faults, not one per 4 KiB
// page, and where no large page is free, one request maps its small
// pages.  Smaller blocks, and a system without the requests, are left as
// they are.
// The request is left out while the system has too few free 2 MiB
// blocks for the block: it would make the system compact memory first,
// which stalls the caller for longer than the large pages save.  It is
// also given up, for the rest of the block and of the process, once a
// large page takes longer to map than its small pages would (the host
// had taken it back).
void advise_large_pages(void *block, size_t size);
// The free 2 MiB blocks a text in the form of /proc/buddyinfo counts (a
// line a zone: its free blocks by order, 4 KiB pages times 2 to the
// order); a block of order 10 is two.  Lines of another form count none.
size_t free_large_blocks(std::string_view buddyinfo);
// The same request to map a large block's whole 2 MiB stretches at once,
// in small pages: where the host takes back the guest's free memory in
// large blocks, a large page is slower to get than the small ones.
void populate_block(void *block, size_t size);
