// The memory data cache: fixed-size aligned lines filled by reads, written
// through, recycled in allocation order, looked up in a splay tree, and
// emptied whenever memory may have changed behind the debugger's back.
#pragma once

#include <cstdint>

#include "zek/target/target.h"

struct memory_cache;

memory_cache *new_memory_cache();
void free_memory_cache(memory_cache *cache);
void cache_invalidate(memory_cache *cache);
void cache_invalidate_line(memory_cache *cache, CORE_ADDR addr);
target_xfer_status cache_read_memory_partial(target_ops *ops, memory_cache *cache,
                                             CORE_ADDR memaddr, zek_byte *myaddr, ULONGEST len,
                                             ULONGEST *xfered_len);
void cache_update_after_write(memory_cache *cache, target_xfer_status status, CORE_ADDR memaddr,
                              const zek_byte *myaddr, ULONGEST len);

memory_cache *current_memory_cache();
memory_cache *current_memory_cache_or_new();
bool current_memory_cache_exists();
void invalidate_target_memory_cache();
bool stack_cache_in_effect();

void _initialize_dcache();
