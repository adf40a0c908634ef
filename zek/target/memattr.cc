// Memory regions: the target's and the user's lists, the lookup that the
// memory path makes for every transfer, and address ranges.
#include "zek/target/memattr.h"

#include <algorithm>

#include "zek/support/warnings.h"
#include "zek/target/target.h"

namespace {

struct region_lists {
  std::vector<memory_region> target_regions;
  bool target_regions_valid = false;
  std::vector<memory_region> user_regions;
  bool user_active = false;
  int last_region_number = 0;
  memory_region gap;
};

region_lists &lists() {
  static region_lists l;
  return l;
}

std::vector<memory_region> &active_regions() {
  region_lists &l = lists();
  return l.user_active ? l.user_regions : l.target_regions;
}

}  // namespace

bool inaccessible_by_default = true;

bool use_target_regions() { return !lists().user_active; }

void fetch_target_regions() {
  region_lists &l = lists();
  if (l.user_active || l.target_regions_valid) return;
  l.target_regions_valid = true;
  l.target_regions = fetch_sorted_memory_map();
}

void invalidate_target_regions() {
  region_lists &l = lists();
  if (!l.target_regions_valid) return;
  l.target_regions_valid = false;
  l.target_regions.clear();
}

memory_region *lookup_memory_region(CORE_ADDR addr) {
  fetch_target_regions();
  CORE_ADDR lo = 0, hi = 0;
  std::vector<memory_region> &regions = active_regions();
  for (memory_region &m : regions) {
    if (!m.enabled) continue;
    if (m.lo <= addr && (addr < m.hi || m.hi == 0)) return &m;
    if (addr >= m.hi && lo < m.hi) lo = m.hi;
    if (addr <= m.lo && (hi == 0 || hi > m.lo)) hi = m.lo;
  }
  memory_region &gap = lists().gap;
  gap = memory_region(lo, hi);
  if (inaccessible_by_default && !regions.empty()) gap.attrib.mode = MEM_NONE;
  return &gap;
}

bool mem_ranges_overlap(CORE_ADDR start1, int len1, CORE_ADDR start2, int len2) {
  CORE_ADDR h = std::max(start1, start2);
  CORE_ADDR l = std::min(start1 + len1, start2 + len2);
  return h < l;
}

bool address_in_mem_range(CORE_ADDR address, const mem_range &r) {
  return r.start <= address && address - r.start < static_cast<CORE_ADDR>(r.length);
}

void normalize_mem_ranges(std::vector<mem_range> &ranges) {
  if (ranges.empty()) return;
  std::sort(ranges.begin(), ranges.end());
  size_t a = 0;
  for (size_t b = 1; b < ranges.size(); ++b) {
    mem_range &ra = ranges[a];
    const mem_range &rb = ranges[b];
    if (rb.start <= ra.start + ra.length) {
      ra.length = std::max(ra.length, static_cast<int>(rb.start - ra.start + rb.length));
    } else {
      ranges[++a] = rb;
    }
  }
  ranges.resize(a + 1);
}
