// Writing a list of memory blocks with progress, as the load command asks
// of the target layer.  Until memory regions and flash exist every block
// is regular memory; the memory-map work replaces the body and keeps the
// names.
#pragma once

#include <cstdint>
#include <vector>

struct memory_write_request {
  uint64_t begin = 0;
  uint64_t end = 0;
  const uint8_t *data = nullptr;
  void *baton = nullptr;  // handed to the progress callback
};

enum flash_preserve_mode { flash_discard, flash_preserve };

using write_progress_fn = void (*)(uint64_t bytes, void *baton);

// 0 on success; non-zero when a write came up short.  The progress
// callback sees 0 before each block and then the bytes of each write.
int target_write_memory_blocks(const std::vector<memory_write_request> &requests,
                               flash_preserve_mode mode, write_progress_fn progress);
