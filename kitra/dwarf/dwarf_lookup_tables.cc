// The lookup tables printed set by set: public names and types (with and
// without a kind byte) and address ranges.  Each set names its unit by an
// offset into .debug_info, checked against the unit summaries when known.
#include <cinttypes>
#include <cstdio>

#include "kitra/dwarf/dwarf_units.h"
#include "kitra/dwarf/elf_support.h"
#include "vof/dwarf/units.h"

namespace {

// Prints the public name and address range tables, which are sequences of sets that each open with
// the same kind of head. walk_sets drives both displays: it reads a head with read_set_head, which
// also checks the unit offset, and hands the cursor to the display's own lambda. The lambda prints
// the entries and returns where the next set begins, so it also decides whether a damaged set ends
// the walk. ensure_unit_summaries has to run first, or the offset check has nothing to compare
// with.
bool pubnames_version_warned;  // once per run, not per file

void check_unit_offset(uint64_t offset, const char *section_name) {
  // Without usable summaries no offset could match, so the check stays silent instead of warning
  // about every set.
  if (unit_summary_count == 0 || unit_summary_count == unit_summaries_failed) return;
  for (uint32_t i = 0; i < unit_summary_count && i < unit_summaries.size(); ++i)
    if (unit_summaries[i].unit_offset == offset) return;
  warn(".debug_info offset of 0x%" PRIx64 " in %s section does not point to a CU header.\n", offset,
       section_name);
}

// The head every set of these tables opens with: initial length, version
// and the offset of its unit, checked.
struct set_head {
  // Does not count the length field itself, so a set spans `length + length_size` bytes.
  uint64_t length;
  unsigned offset_size, length_size;
  int version;
  uint64_t unit_offset;
};

set_head read_set_head(vof_cursor &r, const char *section_name) {
  dwarf_initial_length l = dwarf_read_initial_length(r);
  set_head h{l.length, l.offset_size, l.size, 0, 0};
  h.version = static_cast<int>(r.field(2));
  h.unit_offset = r.field(h.offset_size);
  check_unit_offset(h.unit_offset, section_name);
  return h;
}

// Shows the sets of a lookup section one by one: `show` gets a cursor past
// the set's head and returns where the next set begins (the section's end
// stops the walk).
template <class Show>
void walk_sets(const dwarf_loaded_section *sec, Show &&show) {
  vof_cursor whole = dwarf_cursor(*sec);
  const size_t end = whole.whole();
  // `show` must return more than `start`, or the same set would be read again without end.
  // Returning `end` abandons the rest of the section.
  for (size_t start = 0; start < end;) {
    vof_cursor r = whole.at(start, end);
    const set_head head = read_set_head(r, sec->name);
    start = show(r, head, start, end);
  }
}

// Indexed by three bits of the kind byte, so all eight slots are needed. Kind 0xb0 gives (0xb0 >>
// 4) & 7 = 3, "function", and its 0x80 bit prints as "s".
const char *const symbol_kind_names[8] = {"no info", "type",    "variable", "function",
                                          "other",   "unused5", "unused6",  "unused7"};

}  // namespace

int show_public_names_section(dwarf_loaded_section *sec, void *file, bool kind_byte) {
  ensure_unit_summaries(file);
  std::printf("Contents of the %s section:\n\n", sec->name);
  walk_sets(sec, [&](vof_cursor &r, const set_head &head, size_t start, size_t end) -> size_t {
    uint64_t unit_size = r.field(head.offset_size);
    uint64_t next = start + head.length + head.length_size;
    // A length with the top bit set, or one that wraps the sum, gives no usable next set; `next =
    // end` makes this the last one.
    if (static_cast<int64_t>(head.length) < 0 || next < start) {
      warn("Negative length for public name: 0x%" PRIx64 "\n", head.length);
      next = end;
    }
    std::printf("  Length:                              %" PRId64 "\n",
                static_cast<int64_t>(head.length));
    std::printf("  Version:                             %d\n", head.version);
    std::printf("  Offset into .debug_info section:     0x%" PRIx64 "\n", head.unit_offset);
    std::printf("  Size of area in .debug_info section: %" PRId64 "\n",
                static_cast<int64_t>(unit_size));
    if (head.version != 2 && head.version != 3) {
      if (!pubnames_version_warned) {
        pubnames_version_warned = true;
        warn("Only DWARF 2 and 3 pubnames are currently supported\n");
      }
      // The length is enough to pass over an unsupported set, so the walk goes on to the next.
      return size_t(next);
    }
    std::printf("\n%s\n", kind_byte ? "    Offset  Kind          Name" : "    Offset\tName");
    // The entries are bounded by the section, not by the set's length.
    while (r.pos() < end) {
      uint64_t die = r.field(head.offset_size);
      if (r.pos() >= end || die == 0) break;
      // Room for the name without its terminator. With 8 bytes left this is 7, or 6 once the kind
      // byte is taken. A name that runs to the section's end is cut to fit.
      size_t limit = end - r.pos() - 1;
      if (kind_byte) {
        unsigned kind = r.field_u8();
        limit = limit > 0 ? limit - 1 : 0;
        std::string_view name = r.string_field();
        if (name.size() > limit) name = name.substr(0, limit);
        std::printf("    %-6" PRIx64 "  %s,%-10s  %.*s\n", die, (kind & 0x80) ? "s" : "g",
                    symbol_kind_names[(kind >> 4) & 7], static_cast<int>(name.size()),
                    name.empty() ? "" : name.data());
        // string_field leaves the cursor at the name, so the step covers the text and its
        // terminator: 5 bytes for "main".
        r.step(name.size() + 1);
      } else {
        std::string_view name = r.string_field();
        if (name.size() > limit) name = name.substr(0, limit);
        std::printf("    %-6" PRIx64 "\t%.*s\n", die, static_cast<int>(name.size()),
                    name.empty() ? "" : name.data());
        r.step(name.size() + 1);
      }
    }
    return size_t(next);
  });
  std::printf("\n");
  return 1;
}

int show_address_ranges_section(dwarf_loaded_section *sec, void *file) {
  std::printf("Contents of the %s section:\n\n", sec->name);
  ensure_unit_summaries(file);
  walk_sets(sec, [&](vof_cursor &r, const set_head &head, size_t start, size_t end) -> size_t {
    unsigned pointer_size = r.field_u8();
    unsigned segment_size = r.field_u8();
    // The segment selector and the address are read as one number, so their joint size must be one
    // that a single field read can deliver.
    unsigned address_size = (pointer_size + segment_size) & 0xff;
    if (head.version != 2 && head.version != 3) {
      warn("Only DWARF 2 and 3 aranges are currently supported.\n");
      return end;
    }
    std::printf("  Length:                   %" PRId64 "\n", static_cast<int64_t>(head.length));
    std::printf("  Version:                  %d\n", head.version);
    std::printf("  Offset into .debug_info:  0x%" PRIx64 "\n", head.unit_offset);
    std::printf("  Pointer Size:             %u\n", pointer_size);
    std::printf("  Segment Size:             %u\n", segment_size);
    // Must come before the rounding below, which would divide by zero for a size of 0; the power
    // of two test alone would let 0 through.
    if (address_size == 0 || address_size > 8) {
      error("Invalid address size in %s section!\n", sec->name);
      return end;
    }
    if ((address_size & (address_size - 1)) != 0) {
      warn("Pointer size + Segment size is not a power of two.\n");
      return end;
    }
    std::printf("\n%s\n",
                address_size > 4 ? "    Address            Length" : "    Address    Length");
    size_t header = r.pos() - start;
    size_t step = 2 * address_size;
    // The first pair starts at a multiple of the pair size, counted from the set's start. A
    // 12-byte head with 8-byte addresses gives (12 + 15) / 16 * 16 = 16, so 4 bytes are skipped.
    size_t padded = (header + step - 1) / step * step;
    uint64_t set_end = start + head.length + head.length_size;
    if (set_end < start || set_end > end) {
      error("Excessive header length: %" PRIx64 "\n", head.length);
      return end;
    }
    r.set_pos(start + padded);
    // Only whole pairs are read. The first test keeps the subtraction from wrapping when the
    // padding already passes set_end.
    while (r.pos() < set_end && set_end - r.pos() >= step) {
      uint64_t address = r.field(address_size);
      uint64_t size = r.field(address_size);
      std::printf("    ");
      print_dwarf_value(address, address_size);
      print_dwarf_value(size, address_size);
      std::printf("\n");
    }
    return size_t(set_end);
  });
  std::printf("\n");
  return 1;
}
