// Block writes through the top target's partial memory transfers, one
// progress call per write.
#include "zek/target/memory_blocks_seam.h"

#include <algorithm>

#include "zek/target/target.h"

int target_write_memory_blocks(const std::vector<memory_write_request> &requests,
                               flash_preserve_mode, write_progress_fn progress) {
  constexpr uint64_t chunk = 4096;
  for (const memory_write_request &r : requests) {
    if (progress) progress(0, r.baton);
    for (uint64_t at = r.begin; at < r.end;) {
      uint64_t got = 0;
      target_xfer_status status =
          target_xfer_partial(top_of_target_stack(), TARGET_OBJECT_MEMORY, nullptr, nullptr,
                              r.data + (at - r.begin), at, std::min(chunk, r.end - at), &got);
      if (status != TARGET_XFER_OK || got == 0) return -1;
      at += got;
      if (progress) progress(got, r.baton);
    }
  }
  return 0;
}
