// Memory utilities over the transfer entry points: strings, the readable
// parts of a range, searching and verifying memory, the sorted memory map,
// "flash-erase", and the plain reading of auxiliary-vector entries that
// the bottom layer answers with.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_cmds.h"
#include "zek/support/ui_out.h"
#include "zek/support/warnings.h"
#include "zek/support/session_flags.h"
#include "zek/target/target.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

// Builds larger memory services on transfers that may fail or move fewer bytes than asked.
// Searching and string reading treat a short count as a failure, while verifying carries on from
// whatever each transfer moved. read_memory_robust walks the memory regions of a range and, when a
// whole piece fails, has read_whatever_is_readable bisect it. The flash command erases the regions
// that fetch_sorted_memory_map lists and then signals completion once.
static const char zek_source_file[] = "zek/target";

int simple_search_memory(target_ops *ops, CORE_ADDR start_addr, ULONGEST search_space_len,
                         const zek_byte *pattern, ULONGEST pattern_len, CORE_ADDR *found_addrp) {
  const unsigned chunk_size = 16000;
  // The extra pattern_len - 1 bytes let a match that straddles two chunks lie whole in the buffer.
  // A 4-byte pattern gets 16003 bytes, so one scan covers matches starting at offsets 0 to 15999.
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
    // One chunk of start positions is ruled out, so the space shrinks by a chunk and not by the
    // buffer size. With 20000 bytes and a 4-byte pattern, 4000 remain: 3 are carried over by the
    // memmove and 3997 are read from start_addr + 16003.
    search_space_len = search_space_len > chunk_size ? search_space_len - chunk_size : 0;
    if (search_space_len >= pattern_len) {
      unsigned keep_len = buf_size - chunk_size;
      // Holds because a buffer cut down to a smaller search space leaves fewer than pattern_len
      // bytes after one chunk, so only a full-size buffer gets here.
      zek_assert_as(keep_len == pattern_len - 1, "keep_len == pattern_len - 1");
      std::memmove(buf.data(), buf.data() + chunk_size, keep_len);
      ULONGEST nr_to_read = std::min<ULONGEST>(search_space_len - keep_len, chunk_size);
      CORE_ADDR read_addr = start_addr + chunk_size + keep_len;
      if (target_read_object_range(ops, TARGET_OBJECT_MEMORY, nullptr, buf.data() + keep_len,
                                   read_addr, nr_to_read) != static_cast<LONGEST>(nr_to_read)) {
        report_warning("Unable to access %s bytes of target memory at %s, halting search.",
                       unsigned_decimal_string(nr_to_read), prefixed_hex_string(read_addr));
        return -1;
      }
      start_addr += chunk_size;
    }
  }
  return 0;
}

// Returns 1 when every byte matches, also for size 0; a mismatch and a failed transfer both give
// 0.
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
    // Once sorted, only neighbours need comparing. Regions may touch, as hi is exclusive: after
    // [0x0, 0x1000) a lo of 0x1000 passes, while 0xfff discards the whole map.
    if (last != nullptr && last->hi != 0 && m.lo < last->hi) {
      report_warning("Overlapping regions in memory map: ignoring");
      return {};
    }
    last = &m;
  }
  return map;
}

// Returns 1 for an entry, 0 at the exact end and -1 for a remainder too short; *readptr moves only
// on 1. With 8-byte pointers an entry takes 16 bytes, type first, so 10 bytes left give -1.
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

// Returns the number of bytes read, the NUL included if one was met. After a failed read the bytes
// before it are still handed over, with -1 in *errptr.
int target_read_string(CORE_ADDR addr, std::unique_ptr<char[]> *string, int len, int *errptr) {
  zek_assert_as(string != nullptr, "string");
  std::vector<char> buf;
  buf.reserve(4);
  int count = 0, error = 0;
  while (len > 0) {
    // Reading aligned words keeps a read from reaching beyond the word that holds the wanted
    // bytes. From 0x1003, skip is 3 and one byte is used; the next pass takes up to four from
    // 0x1004.
    int skip = static_cast<int>(addr % 4);
    int chunk = std::min(len, 4 - skip);
    zek_byte word[4];
    if (target_read_object_range(top_of_target_stack(), TARGET_OBJECT_MEMORY, nullptr, word,
                                 addr - skip, 4) != 4) {
      // The aligned word is not all readable: this byte alone, then.
      chunk = 1;
      skip = 0;
      if (target_read_object_range(top_of_target_stack(), TARGET_OBJECT_MEMORY, nullptr, word, addr,
                                   1) != 1) {
        error = -1;
        break;
      }
    }
    bool ended = false;
    for (int i = 0; i < chunk; ++i) {
      char c = static_cast<char>(word[skip + i]);
      buf.push_back(c);
      if (c == '\0') {
        count += i + 1;
        ended = true;
        break;
      }
    }
    if (ended) break;
    addr += chunk;
    len -= chunk;
    count += chunk;
  }
  // make_unique zero-fills the array, so the extra byte terminates the string even when len ran
  // out or a read failed before a NUL.
  auto out = std::make_unique<char[]>(buf.size() + 1);
  std::copy(buf.begin(), buf.end(), out.get());
  *string = std::move(out);
  if (errptr != nullptr) *errptr = error;
  return count;
}

namespace {

// The readable part of a failed chunk [begin, end): one side answered, so
// halve toward the other until the first failing unit is found.
void read_whatever_is_readable(target_ops *ops, CORE_ADDR begin, CORE_ADDR end,
                               std::vector<memory_read_result> &result) {
  if (end - begin <= 1) return;
  std::vector<zek_byte> buf(end - begin);
  bool forward;
  CORE_ADDR cb, ce;
  ULONGEST moved = 0;
  // A readable end sets the direction of the bisection. If neither end answers, nothing is
  // recorded, even if bytes in the middle could be read.
  if (target_xfer_partial(ops, TARGET_OBJECT_MEMORY, nullptr, buf.data(), nullptr, begin, 1,
                          &moved) == TARGET_XFER_MOVED) {
    forward = true;
    cb = begin + 1;
    ce = end;
  } else if (target_xfer_partial(ops, TARGET_OBJECT_MEMORY, nullptr, buf.data() + buf.size() - 1,
                                 nullptr, end - 1, 1, &moved) == TARGET_XFER_MOVED) {
    forward = false;
    cb = begin;
    ce = end - 1;
  } else {
    return;
  }
  // Going forward, [begin, cb) has been read and the first failure lies in [cb, ce); going
  // backward the roles swap. If only the first five bytes of [0x100, 0x108) are readable, mid is
  // 0x104, 0x106, then 0x105, and [0x100, 0x105) is kept.
  while (ce - cb > 1) {
    CORE_ADDR mid = cb + (ce - cb) / 2;
    CORE_ADDR first = forward ? cb : mid, last = forward ? mid : ce;
    LONGEST want = static_cast<LONGEST>(last - first);
    bool all = target_read_object_range(ops, TARGET_OBJECT_MEMORY, nullptr,
                                        buf.data() + (first - begin), first, want) == want;
    if (forward)
      (all ? cb : ce) = mid;
    else
      (all ? ce : cb) = mid;
  }
  if (forward) {
    if (cb > begin)
      result.push_back({begin, cb, std::vector<zek_byte>(buf.begin(), buf.begin() + (cb - begin))});
  } else if (ce < end) {
    result.push_back({ce, end, std::vector<zek_byte>(buf.begin() + (ce - begin), buf.end())});
  }
}

}  // namespace

// Blocks come back in ascending address order, and a gap between them marks bytes that were
// skipped or could not be read.
std::vector<memory_read_result> read_memory_robust(target_ops *ops, CORE_ADDR offset, LONGEST len) {
  std::vector<memory_read_result> result;
  LONGEST total = 0;
  while (total < len) {
    CORE_ADDR at = offset + total;
    memory_region *region = lookup_memory_region(at);
    zek_assert_as(region != nullptr, "region");
    // A hi of 0 means no upper bound, so the region covers the rest of the request.
    LONGEST region_len = region->hi != 0 ? static_cast<LONGEST>(region->hi - at) : len - total;
    if (region->attrib.mode == MEM_NONE || region->attrib.mode == MEM_WO) {
      total += region_len;
    } else {
      LONGEST to_read = std::min(len - total, region_len);
      std::vector<zek_byte> buf(to_read);
      LONGEST n =
          target_read_object_range(ops, TARGET_OBJECT_MEMORY, nullptr, buf.data(), at, to_read);
      if (n > 0) {
        buf.resize(n);
        result.push_back({at, at + n, std::move(buf)});
        // After a short read the loop resumes just behind the bytes obtained, so the failing spot
        // gets a try of its own.
        total += n;
      } else {
        read_whatever_is_readable(ops, at, at + to_read, result);
        total += to_read;
      }
    }
    check_quit();
  }
  return result;
}

void top_target_flash_erase(ULONGEST address, LONGEST length) {
  top_of_target_stack()->flash_erase(address, length);
}

void top_target_flash_done() { top_of_target_stack()->flash_done(); }

namespace {

void flash_erase_command(const char *, int) {
  bool found = false;
  zekarch *arch = target_zekarch();
  ui_out *uiout = current_uiout;
  for (const memory_region &m : fetch_sorted_memory_map()) {
    if (m.attrib.mode != MEM_FLASH) continue;
    found = true;
    top_target_flash_erase(m.lo, static_cast<LONGEST>(m.hi - m.lo));
    ui_out_emit_tuple tuple(uiout, "erased-regions");
    uiout->print_message("Erasing flash memory region at address ");
    uiout->address_field("address", zekarch_addr_bit(arch), m.lo);
    uiout->print_message(", size = ");
    uiout->string_field("size", prefixed_hex_string(m.hi - m.lo));
    uiout->print_message("\n");
  }
  // Completion is signalled after the last erase, and not at all without one. A map rejected for
  // overlaps arrives empty and ends in the message too.
  if (found)
    top_target_flash_done();
  else
    uiout->print_message("No flash memory regions found.\n");
}

}  // namespace

void init_flash_erase_command() {
  add_command("flash-erase", class_none, flash_erase_command, "Erase all flash memory regions.",
              &cli_lists.cmdlist);
}
