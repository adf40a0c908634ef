// Heap allocation that records "memory exhausted" as the last error
// instead of ending the process.
#pragma once

#include "vof/types.h"

[[nodiscard]] void *vof_allocate(vof_size_type size);
[[nodiscard]] void *vof_allocate_zeroed(vof_size_type size);
[[nodiscard]] void *vof_allocate_array(vof_size_type count, vof_size_type size);
[[nodiscard]] void *vof_allocate_zeroed_array(vof_size_type count, vof_size_type size);
[[nodiscard]] void *vof_reallocate(void *block, vof_size_type size);
[[nodiscard]] void *vof_reallocate_array(void *block, vof_size_type count, vof_size_type size);
[[nodiscard]] void *vof_reallocate_or_free(void *block, vof_size_type size);
