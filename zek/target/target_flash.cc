// Flash-aware writes: requests are split by memory region, the erase
// blocks the flash parts touch are merged and erased, and what an erase
// would lose is read back first when it is to be kept.
#include "zek/target/target_flash.h"

#include <algorithm>
#include <memory>

#include "zek/target/memattr.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/target";

void block_boundaries(CORE_ADDR address, CORE_ADDR *begin, CORE_ADDR *end) {
  memory_region *m = lookup_memory_region(address);
  zek_assert_as(m->attrib.mode == MEM_FLASH, "m->attrib.mode == MEM_FLASH");
  // The memory-map reader refuses a flash region without a usable size.
  zek_assert_as(m->attrib.blocksize > 0, "m->attrib.blocksize > 0");
  CORE_ADDR size = static_cast<CORE_ADDR>(m->attrib.blocksize);
  CORE_ADDR start = m->lo + (address - m->lo) / size * size;
  if (begin != nullptr) *begin = start;
  if (end != nullptr) *end = start + size;
}

namespace {

bool by_begin(const memory_write_request &a, const memory_write_request &b) {
  return a.begin < b.begin;
}

void split_regular_and_flash(const std::vector<memory_write_request> &sorted,
                             std::vector<memory_write_request> &regular,
                             std::vector<memory_write_request> &flash) {
  CORE_ADDR cur = 0;
  for (;;) {
    memory_region *region = lookup_memory_region(cur);
    CORE_ADDR lo = region->lo, hi = region->hi;
    auto &list = region->attrib.mode == MEM_FLASH ? flash : regular;
    for (const memory_write_request &r : sorted) {
      if (r.end <= lo || (hi != 0 && r.begin >= hi)) continue;
      memory_write_request part = r;
      if (part.begin < lo) {
        part.data += lo - part.begin;
        part.begin = lo;
      }
      if (hi != 0 && part.end > hi) part.end = hi;
      list.push_back(part);
    }
    if (hi == 0) break;
    cur = hi;
  }
}

std::vector<memory_write_request> erase_ranges(const std::vector<memory_write_request> &flash) {
  std::vector<memory_write_request> erase;
  for (const memory_write_request &r : flash) {
    CORE_ADDR begin, end;
    block_boundaries(r.begin, &begin, nullptr);
    block_boundaries(r.end - 1, nullptr, &end);
    if (!erase.empty() && erase.back().end >= begin)
      erase.back().end = std::max(erase.back().end, end);
    else
      erase.push_back({begin, end, nullptr, nullptr});
  }
  return erase;
}

std::vector<memory_write_request> unwritten_parts(const std::vector<memory_write_request> &erase,
                                                  const std::vector<memory_write_request> &flash) {
  std::vector<memory_write_request> parts;
  size_t w = 0;
  for (memory_write_request e : erase) {
    bool done = false;
    while (!done && w < flash.size()) {
      const memory_write_request &r = flash[w];
      if (r.end <= e.begin) {
        ++w;
      } else if (r.begin >= e.end) {
        parts.push_back(e);
        done = true;
      } else if (r.begin <= e.begin && r.end >= e.end) {
        done = true;
      } else if (r.begin > e.begin) {
        parts.push_back({e.begin, r.begin, nullptr, nullptr});
        e.begin = r.begin;
      } else {
        e.begin = r.end;
        ++w;
      }
    }
    if (!done && e.begin < e.end) parts.push_back(e);
  }
  return parts;
}

}  // namespace

int target_write_memory_blocks(const std::vector<memory_write_request> &requests,
                               flash_preserve_mode mode, flash_progress_fn progress) {
  std::vector<memory_write_request> sorted = requests;
  for (const memory_write_request &r : sorted) zek_assert_as(r.end != 0, "r.end != 0");
  std::stable_sort(sorted.begin(), sorted.end(), by_begin);

  std::vector<memory_write_request> regular, flash;
  split_regular_and_flash(sorted, regular, flash);
  std::vector<memory_write_request> erase = erase_ranges(flash);

  std::vector<std::unique_ptr<zek_byte[]>> kept;
  if (mode == preserve_flash) {
    std::vector<memory_write_request> parts = unwritten_parts(erase, flash);
    for (memory_write_request &p : parts) {
      zek_assert_as(p.data == nullptr, "p.data == NULL");
      auto buf = std::make_unique<zek_byte[]>(p.end - p.begin);
      int status = target_read_memory_exact(p.begin, buf.get(), p.end - p.begin);
      if (status != 0) return status;
      p.data = buf.get();
      kept.push_back(std::move(buf));
      flash.push_back(p);
    }
    if (!parts.empty()) std::stable_sort(flash.begin(), flash.end(), by_begin);
  }

  for (const memory_write_request &r : regular) {
    LONGEST len = static_cast<LONGEST>(r.end - r.begin);
    if (target_write_object_range_with_progress(top_of_target_stack(), TARGET_OBJECT_MEMORY,
                                                nullptr, r.data, r.begin, len, progress,
                                                r.progress_data) != len)
      return -1;
  }
  if (!erase.empty()) {
    for (const memory_write_request &e : erase)
      top_target_flash_erase(e.begin, static_cast<LONGEST>(e.end - e.begin));
    for (const memory_write_request &r : flash) {
      LONGEST len = static_cast<LONGEST>(r.end - r.begin);
      if (target_write_object_range_with_progress(top_of_target_stack(), TARGET_OBJECT_FLASH,
                                                  nullptr, r.data, r.begin, len, progress,
                                                  r.progress_data) != len)
        raise_error("Error writing data to flash");
    }
    top_target_flash_done();
  }
  return 0;
}
