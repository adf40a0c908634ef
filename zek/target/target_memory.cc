// Memory utilities over the transfer entry points: searching and
// verifying memory, the sorted memory map, and the plain reading of
// auxiliary-vector entries that the bottom layer answers with.
#include <algorithm>
#include <cstring>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/support/warnings.h"
#include "zek/target/target.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

static const char zek_source_file[] = "zek/target";

int simple_search_memory(target_ops *ops, CORE_ADDR start_addr, ULONGEST search_space_len,
                         const zek_byte *pattern, ULONGEST pattern_len, CORE_ADDR *found_addrp) {
  const unsigned chunk_size = 16000;
  unsigned buf_size = static_cast<unsigned>(chunk_size + pattern_len - 1);
  if (search_space_len < buf_size) buf_size = static_cast<unsigned>(search_space_len);
  std::vector<zek_byte> buf(buf_size);

  if (target_read_object_range(ops, TARGET_OBJECT_MEMORY, nullptr, buf.data(), start_addr,
                               buf_size) != static_cast<LONGEST>(buf_size)) {
    report_warning("Unable to access %s bytes of target memory at %s, halting search.",
                   unsigned_decimal_string(buf_size), prefixed_hex_string(start_addr));
    return -1;
  }
  while (search_space_len >= pattern_len) {
    ULONGEST nr = std::min<ULONGEST>(search_space_len, buf_size);
    auto found = std::search(buf.begin(), buf.begin() + nr, pattern, pattern + pattern_len);
    if (found != buf.begin() + nr || (pattern_len == 0)) {
      *found_addrp = start_addr + (found - buf.begin());
      return 1;
    }
    search_space_len = search_space_len > chunk_size ? search_space_len - chunk_size : 0;
    if (search_space_len >= pattern_len) {
      unsigned keep_len = buf_size - chunk_size;
      zek_assert_as(keep_len == pattern_len - 1, "keep_len == pattern_len - 1");
      std::memmove(buf.data(), buf.data() + chunk_size, keep_len);
      ULONGEST nr_to_read = std::min<ULONGEST>(search_space_len - keep_len, chunk_size);
      CORE_ADDR read_addr = start_addr + chunk_size + keep_len;
      if (target_read_object_range(ops, TARGET_OBJECT_MEMORY, nullptr, buf.data() + keep_len,
                                   read_addr,
                                   nr_to_read) != static_cast<LONGEST>(nr_to_read)) {
        report_warning("Unable to access %s bytes of target memory at %s, halting search.",
                       unsigned_decimal_string(nr_to_read), prefixed_hex_string(read_addr));
        return -1;
      }
      start_addr += chunk_size;
    }
  }
  return 0;
}

int compare_memory_by_reading(target_ops *ops, const zek_byte *data, CORE_ADDR memaddr,
                              ULONGEST size) {
  zek_byte buf[1024];
  ULONGEST done = 0;
  while (done < size) {
    ULONGEST piece = std::min<ULONGEST>(size - done, sizeof buf);
    ULONGEST moved = 0;
    target_xfer_status status = target_xfer_partial(ops, TARGET_OBJECT_MEMORY, nullptr, buf,
                                                    nullptr, memaddr + done, piece, &moved);
    if (status != TARGET_XFER_MOVED || std::memcmp(data + done, buf, moved) != 0) return 0;
    done += moved;
    check_quit();
  }
  return 1;
}

std::vector<memory_region> fetch_sorted_memory_map() {
  std::vector<memory_region> map = top_of_target_stack()->memory_map();
  if (map.empty()) return map;
  std::stable_sort(map.begin(), map.end());
  const memory_region *last = nullptr;
  int number = 0;
  for (memory_region &m : map) {
    m.number = number++;
    if (last != nullptr && last->hi != 0 && m.lo < last->hi) {
      report_warning("Overlapping regions in memory map: ignoring");
      return {};
    }
    last = &m;
  }
  return map;
}

int parse_auxv_entry_default(target_ops *, const zek_byte **readptr, const zek_byte *endptr,
                             CORE_ADDR *typep, CORE_ADDR *valp) {
  zekarch *arch = target_zekarch();
  size_t width = static_cast<size_t>(zekarch_ptr_bit(arch) / 8);
  if (*readptr == endptr) return 0;
  if (static_cast<size_t>(endptr - *readptr) < 2 * width) return -1;
  int order = zekarch_byte_order(arch);
  *typep = bytes_to_unsigned_integer(*readptr, width, order);
  *valp = bytes_to_unsigned_integer(*readptr + width, width, order);
  *readptr += 2 * width;
  return 1;
}
