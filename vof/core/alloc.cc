// Heap allocation for the library: sizes that cannot be real and failed
// allocations record "memory exhausted" instead of ending the process.
#include <cstdint>
#include <cstdlib>

#include "vof/core/libvof.h"

namespace {

bool size_too_big(vof_size_type size) { return static_cast<int64_t>(size) < 0; }

bool array_size(vof_size_type count, vof_size_type size, vof_size_type *total) {
  if ((count > 0xFFFFFFFFu || size > 0xFFFFFFFFu) && size != 0 &&
      __builtin_mul_overflow(count, size, total))
    return false;
  *total = count * size;
  return true;
}

}  // namespace

void *vof_allocate(vof_size_type size) {
  if (size_too_big(size)) {
    vof_set_error(vof_error_no_memory);
    return nullptr;
  }
  void *block = malloc(size);
  if (!block && size != 0) vof_set_error(vof_error_no_memory);
  return block;
}

void *vof_allocate_zeroed(vof_size_type size) {
  if (size_too_big(size)) {
    vof_set_error(vof_error_no_memory);
    return nullptr;
  }
  void *block = calloc(1, size ? size : 1);
  if (!block) vof_set_error(vof_error_no_memory);
  return block;
}

void *vof_allocate_array(vof_size_type count, vof_size_type size) {
  vof_size_type total;
  if (!array_size(count, size, &total)) {
    vof_set_error(vof_error_no_memory);
    return nullptr;
  }
  return vof_allocate(total);
}

void *vof_allocate_zeroed_array(vof_size_type count, vof_size_type size) {
  vof_size_type total;
  if (!array_size(count, size, &total)) {
    vof_set_error(vof_error_no_memory);
    return nullptr;
  }
  return vof_allocate_zeroed(total);
}

void *vof_reallocate(void *block, vof_size_type size) {
  if (!block) return vof_allocate(size);
  if (size_too_big(size)) {
    vof_set_error(vof_error_no_memory);
    return nullptr;
  }
  void *grown = realloc(block, size ? size : 1);
  if (!grown) vof_set_error(vof_error_no_memory);
  return grown;
}

void *vof_reallocate_array(void *block, vof_size_type count, vof_size_type size) {
  vof_size_type total;
  if (!array_size(count, size, &total)) {
    vof_set_error(vof_error_no_memory);
    return nullptr;
  }
  return vof_reallocate(block, total);
}

void *vof_reallocate_or_free(void *block, vof_size_type size) {
  void *grown = vof_reallocate(block, size);
  if (!grown && block && size != 0) free(block);
  return grown;
}
