// Decoding the JIT descriptor and code entries from target memory.
#include "zek/compile/jit_descriptor.h"

#include <set>

#include "zek/arch/arch.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/target/target.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// A symbol file past this is refused: no JIT image of a LEON3 program
// comes near it, and a hostile size must not size a host buffer.
constexpr uint64_t max_jit_symfile_size = uint64_t{256} << 20;

uint64_t decode(const jit_layout &layout, const uint8_t *p, unsigned size) {
  uint64_t v = 0;
  for (unsigned i = 0; i < size; ++i)
    v |= static_cast<uint64_t>(p[i]) << (8 * (layout.big_endian ? size - 1 - i : i));
  return v;
}

}  // namespace

jit_layout jit_layout_of(zekarch *arch) {
  jit_layout layout;
  layout.ptr_size = static_cast<unsigned>(zekarch_ptr_bit(arch) / 8);
  layout.big_endian = zekarch_byte_order(arch) == ZEKARCH_BIG;
  return layout;
}

bool jit_read_descriptor(const jit_layout &layout, const jit_memory_reader &read, uint64_t addr,
                         jit_descriptor *out) {
  std::vector<uint8_t> buf(layout.descriptor_size());
  if (!read(addr, buf.data(), buf.size())) {
    printf_paged(zek_stdout, "Unable to read JIT descriptor from remote memory\n");
    return false;
  }
  out->version = static_cast<uint32_t>(decode(layout, buf.data(), 4));
  out->action_flag = static_cast<uint32_t>(decode(layout, buf.data() + 4, 4));
  out->relevant_entry = decode(layout, buf.data() + 8, layout.ptr_size);
  out->first_entry = decode(layout, buf.data() + 8 + layout.ptr_size, layout.ptr_size);
  return true;
}

jit_code_entry jit_read_code_entry(const jit_layout &layout, const jit_memory_reader &read,
                                   uint64_t addr) {
  std::vector<uint8_t> buf(layout.entry_size());
  if (!read(addr, buf.data(), buf.size()))
    raise_error("Unable to read JIT code entry from remote memory!");
  jit_code_entry entry;
  entry.next_entry = decode(layout, buf.data(), layout.ptr_size);
  entry.prev_entry = decode(layout, buf.data() + layout.ptr_size, layout.ptr_size);
  entry.symfile_addr = decode(layout, buf.data() + 2 * layout.ptr_size, layout.ptr_size);
  entry.symfile_size = decode(layout, buf.data() + layout.entry_size() - 8, 8);
  return entry;
}

void jit_walk_code_entries(const jit_layout &layout, const jit_memory_reader &read, uint64_t first,
                           const std::function<void(uint64_t, const jit_code_entry &)> &visit) {
  std::set<uint64_t> seen;
  for (uint64_t addr = first; addr != 0;) {
    if (!seen.insert(addr).second) {
      report_warning("JIT code entry %s is on the list twice; ignoring the rest of the list.",
                     prefixed_hex_string(addr));
      break;
    }
    jit_code_entry entry = jit_read_code_entry(layout, read, addr);
    visit(addr, entry);
    addr = entry.next_entry;
  }
}

std::vector<std::pair<uint64_t, jit_code_entry>> jit_code_entries(const jit_layout &layout,
                                                                  const jit_memory_reader &read,
                                                                  uint64_t first) {
  std::vector<std::pair<uint64_t, jit_code_entry>> entries;
  jit_walk_code_entries(layout, read, first, [&entries](uint64_t addr, const jit_code_entry &e) {
    entries.emplace_back(addr, e);
  });
  return entries;
}

bool jit_symfile_size_acceptable(const jit_layout &layout, const jit_code_entry &entry) {
  uint64_t space = layout.ptr_size >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * layout.ptr_size));
  bool fits = entry.symfile_size <= max_jit_symfile_size &&
              (layout.ptr_size >= 8 || entry.symfile_size <= space - entry.symfile_addr);
  if (!fits)
    report_warning("JITed symbol file at %s of %s bytes is too large; ignoring it.",
                   prefixed_hex_string(entry.symfile_addr),
                   unsigned_decimal_string(entry.symfile_size));
  return fits;
}

jit_memory_reader jit_target_memory() {
  return [](uint64_t addr, uint8_t *buf, size_t len) {
    try {
      return target_read_memory_exact(addr, buf, len) == 0;
    } catch (const zek_exception &) {
      return false;
    }
  };
}
