// The exit-handler registry: a static block of 32 handlers, then further
// blocks of 32 chained in front as they fill, walked newest first at exit.
#include "libmoru/exit_handlers.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "libmoru/alloc.h"
#include "libmoru/exit_cleanup.h"

namespace {

constexpr int kHandlersPerBlock = 32;

struct handler_block {
  int count = 0;
  exit_handler slots[kHandlersPerBlock] = {};
  handler_block *older = nullptr;
};

handler_block first_block;
handler_block *newest = &first_block;
// Owns the blocks after the first, oldest first: the back is always the
// newest block when there is more than one.
std::vector<std::unique_ptr<handler_block>> later_blocks;
bool hook_installed = false;

}  // namespace

int add_exit_handler(exit_handler handler) {
  if (newest->count == kHandlersPerBlock) {
    std::unique_ptr<handler_block> block(new (std::nothrow) handler_block);
    if (block == nullptr) return -1;
    block->older = newest;
    try {
      later_blocks.push_back(std::move(block));
    } catch (const std::bad_alloc &) {
      return -1;
    }
    newest = later_blocks.back().get();
  }
  newest->slots[newest->count++] = handler;
  if (!hook_installed) {
    _xexit_cleanup = run_exit_handlers;
    hook_installed = true;
  }
  return 0;
}

void run_exit_handlers() {
  for (;;) {
    while (newest->count == 0 && newest != &first_block) {
      newest = newest->older;
      later_blocks.pop_back();
    }
    if (newest->count == 0) return;
    exit_handler handler = newest->slots[--newest->count];
    handler();
  }
}

void *memdup_zeroed(const void *source, size_t copy_length, size_t block_size) {
  // A copy longer than the block would overrun it; the block grows instead.
  size_t size = block_size < copy_length ? copy_length : block_size;
  void *block = checked_calloc(1, size);
  if (copy_length > 0) std::memcpy(block, source, copy_length);
  return block;
}
