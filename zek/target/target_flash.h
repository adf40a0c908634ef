// Writing blocks of memory some of which lie in flash: routed by region,
// whole erase blocks erased first, erased but unwritten flash optionally
// kept, and the target told when flashing is done.
#pragma once

#include <vector>

#include "zek/target/target.h"

struct memory_write_request {
  CORE_ADDR begin = 0;
  CORE_ADDR end = 0;  // one past the last byte; never 0
  const zek_byte *data = nullptr;
  void *progress_data = nullptr;
};

enum flash_preserve_mode { preserve_flash, discard_flash };
using flash_progress_fn = void (*)(ULONGEST done, void *progress_data);

int target_write_memory_blocks(const std::vector<memory_write_request> &requests,
                               flash_preserve_mode mode, flash_progress_fn progress);
void block_boundaries(CORE_ADDR address, CORE_ADDR *begin, CORE_ADDR *end);
