// The records an architecture lookup passes to a family's init function and
// to the OS ABI refinements: what is known of the target, and the
// architectures made so far.
#pragma once

#include "zek/arch/arch.h"

// What a lookup knows of the target.
struct zekarch_info {
  const struct vof_arch_info *vof_arch_info = nullptr;
  int byte_order = ZEKARCH_UNKNOWN;
  int byte_order_for_code = ZEKARCH_UNKNOWN;
  vof *avof = nullptr;
  void *tdep_info = nullptr;
  zek_osabi osabi = ZEK_OSABI_UNKNOWN;
  const struct target_desc *target_desc = nullptr;
};

// Architectures a family's init function created, most recently used first.
struct zekarch_list {
  zekarch *arch;
  zekarch_list *next;
};
