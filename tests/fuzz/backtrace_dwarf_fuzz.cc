// Fuzz entry point for the backtrace reader's DWARF lookup: the input has
// the shape of the dwarf_lines seeds (a flag byte, then for .debug_info,
// .debug_abbrev, .debug_line, .debug_str, .debug_ranges and two older
// sections a 16-bit big-endian length and the bytes), optionally followed by
// .debug_line_str, .debug_str_offsets, .debug_addr and .debug_rnglists in
// the same form; read in the byte order the flag's bit 1 picks (set:
// little-endian).  The module is built and a
// spread of pcs looked up; every problem must end as a message.
#include <cstdint>
#include <cstring>
#include <vector>

#include "libbacktrace/internal.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

void ignore_error(void *, const char *, int) {}
int count_frame(void *data, uintptr_t, const char *file, int, const char *function) {
  // Touch the texts: they must be terminated inside the input.
  size_t *n = static_cast<size_t *>(data);
  if (file) *n += strlen(file);
  if (function) *n += strlen(function);
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  // The two older sections (5 and 6) are skipped.
  static const int order[] = {
      DEBUG_INFO, DEBUG_ABBREV,   DEBUG_LINE,        DEBUG_STR,  DEBUG_RANGES,  -1,
      -1,         DEBUG_LINE_STR, DEBUG_STR_OFFSETS, DEBUG_ADDR, DEBUG_RNGLISTS};
  bool little = data[0] & 2;
  size_t pos = 1;
  // Copies, so that a read past a section's end is caught.
  std::vector<std::vector<unsigned char>> copies(DEBUG_MAX);
  dwarf_sections sections{};
  for (size_t i = 0; i < 11 && pos + 2 <= size; i++) {
    size_t len = size_t(data[pos]) << 8 | data[pos + 1];
    pos += 2;
    if (len > size - pos) len = size - pos;
    if (order[i] >= 0) {
      auto which = size_t(order[i]);
      copies[which].assign(data + pos, data + pos + len);
      sections.data[which] = copies[which].data();
      sections.size[which] = len;
    }
    pos += len;
  }
  bt_state *state = bt_create_state(nullptr, 0, ignore_error, nullptr);
  if (!state) return 0;
  bt_fileline_fn fn = nullptr;
  size_t seen = 0;
  if (dwarf_add_module(state, 0, &sections, !little, ignore_error, nullptr, &fn)) {
    for (uintptr_t pc : {0x0ul, 0x4ul, 0x10ul, 0x40ul, 0x100ul, 0x1000ul, 0x10000ul, 0x40000000ul})
      fn(state, pc, count_frame, ignore_error, &seen);
  }
  bt_release_state(state);
  return 0;
}
