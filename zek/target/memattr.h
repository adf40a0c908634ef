// Memory regions: what kind of memory lies at an address (access mode,
// width, cacheability, flash block size), from the target's memory map or
// the user's "mem" commands, and the address ranges of mem_range.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "zeksupport/common_types.h"

enum region_access_mode { MEM_NONE, MEM_RW, MEM_RO, MEM_WO, MEM_FLASH };
enum region_access_width { MEM_WIDTH_UNSPECIFIED, MEM_WIDTH_8, MEM_WIDTH_16, MEM_WIDTH_32,
                           MEM_WIDTH_64 };

struct memory_attributes {
  region_access_mode mode = MEM_RW;
  region_access_width width = MEM_WIDTH_UNSPECIFIED;
  bool cache = false;
  int32_t blocksize = -1;

  bool operator==(const memory_attributes &) const = default;
};

struct memory_region {
  CORE_ADDR lo = 0;
  CORE_ADDR hi = 0;  // one past the end; 0 runs to the top of the address space
  int number = 0;
  bool enabled = true;
  memory_attributes attrib;

  memory_region() = default;
  memory_region(CORE_ADDR lo_, CORE_ADDR hi_) : lo(lo_), hi(hi_) {}
  memory_region(CORE_ADDR lo_, CORE_ADDR hi_, const memory_attributes &a)
      : lo(lo_), hi(hi_), attrib(a) {}
  bool operator<(const memory_region &other) const { return lo < other.lo; }
};

struct mem_range {
  CORE_ADDR start = 0;
  int length = 0;
  bool operator<(const mem_range &other) const { return start < other.start; }
  bool operator==(const mem_range &other) const = default;
};

// The region holding ADDR, or the one gap record describing the hole
// around it; never null, and the next lookup may overwrite the gap.
memory_region *lookup_memory_region(CORE_ADDR addr);
bool use_target_regions();
void fetch_target_regions();
void invalidate_target_regions();
void switch_to_user_regions(int from_tty);
// A memory-map document as a list of regions; empty on any error.
std::vector<memory_region> parse_memory_map(std::string_view text);

bool mem_ranges_overlap(CORE_ADDR start1, int len1, CORE_ADDR start2, int len2);
bool address_in_mem_range(CORE_ADDR address, const mem_range &range);
void normalize_mem_ranges(std::vector<mem_range> &ranges);

void _initialize_mem();
