// Location lists, range lists and the address table.  None has a header of
// its own, so each is printed in the order of the offsets the DIEs recorded
// in the unit summaries, and checked for holes and overlaps.
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <vector>

#include "kitra/dwarf/dwarf_units.h"
#include "kitra/dwarf/elf_support.h"

namespace {

// Prints location lists, range lists and address tables for a DWARF dump. The three display
// functions start with open_list_display, which has unit_summaries filled; the offsets, pointer
// sizes and base addresses recorded there say where to read and how. For the lists, the place
// where one stopped is compared with the next offset to report holes and overlaps. Pairs from the
// version 2 to 4 sections share show_list_pair, and both kinds of location list share
// print_list_expression. The summaries must stay put during a display, since pointers and
// references into them are held.
bool all_ones_address(uint64_t value, unsigned pointer_size) {
  // A shift by 64 would be undefined, so 8-byte values are compared whole. For 4 bytes the mask is
  // 0xffffffff, and sign-extended upper bits do not matter.
  if (pointer_size >= 8) return value == ~uint64_t{0};
  uint64_t mask = (uint64_t{1} << (8 * pointer_size)) - 1;
  return (value & mask) == mask;
}

// Common opening: false when the display has nothing to show.
bool open_list_display(dwarf_loaded_section *sec, void *file) {
  if (sec->size == 0 || !sec->loaded()) {
    std::printf("\nThe %s section is empty.\n", sec->name);
    return false;
  }
  if (ensure_unit_summaries(file) == 0) {
    warn("Unable to load/parse the .debug_info section, so cannot interpret the %s section.\n",
         sec->name);
    return false;
  }
  return true;
}

// The 2-byte expression length and the expression; false when either passes
// the section end.  On success `pos` is just past the expression.
bool print_list_expression(vof_cursor &r, const unit_summary &u, int frame_base_flag,
                           uint64_t list_offset, const dwarf_loaded_section *sec) {
  if (r.left() < 2) {
    warn("Location list starting at offset 0x%" PRIx64 " is not terminated.\n", list_offset);
    return false;
  }
  uint64_t length = r.field(2);
  if (length > r.left()) {
    warn("Location list starting at offset 0x%" PRIx64 " is not terminated.\n", list_offset);
    return false;
  }
  std::printf("(");
  int uses_frame = show_location_expression(r, r.pos(), u.pointer_size, u.offset_size, u.version,
                                            length, u.unit_offset, sec);
  std::printf(")");
  if (uses_frame && !frame_base_flag) std::printf(" [without DW_AT_frame_base]");
  // The stored length decides where the next entry starts, whatever the decoder made of the
  // operations inside.
  r.step(length);
  return true;
}

// A begin/end pair of a version 2 to 4 list, shown: the end of the list
// (`ends`), a new base address (all ones, then the base), or an entry's
// bounds with the base added.
enum class list_pair { end, base, bounds };

// The caller works out `ends`, because two zeros are not a terminator in every section. `base` is
// the caller's running base: a base address pair replaces it for the rest of the list. With base
// 0x1000 the pair 0x10, 0x20 prints as 0x1010, 0x1020.
list_pair show_list_pair(uint64_t begin, uint64_t end, unsigned ps, bool ends, uint64_t &base) {
  if (ends) {
    std::printf("<End of list>\n");
    return list_pair::end;
  }
  if (all_ones_address(begin, ps) && !all_ones_address(end, ps)) {
    print_dwarf_value(begin, ps);
    print_dwarf_value(end, ps);
    std::printf("(base address)\n");
    base = end;
    return list_pair::base;
  }
  print_dwarf_value(begin + base, ps);
  print_dwarf_value(end + base, ps);
  return list_pair::bounds;
}

// One list of .debug_loc; returns where it stopped.
size_t show_plain_list(const vof_cursor &whole, uint32_t unit, uint64_t list_offset,
                       int frame_base_flag, const dwarf_loaded_section *sec) {
  // Both early returns give back the list's own offset, so the caller counts no bytes as read.
  if (unit >= unit_summary_count) {
    warn("No debug information available for loc lists of entry: %u\n", unit);
    return size_t(list_offset);
  }
  const unit_summary &u = unit_summaries[unit];
  // The size serves as field width and in the length test below, which could never stop the loop
  // if it were 0.
  if (u.pointer_size < 2 || u.pointer_size > 8) {
    warn("Invalid pointer size (%d) in debug info for entry %d\n", u.pointer_size, unit);
    return size_t(list_offset);
  }
  unsigned ps = u.pointer_size;
  // A local copy, so a base address pair in one list does not carry over to the next.
  uint64_t base = u.base_address;
  vof_cursor r = whole.at(size_t(list_offset), whole.whole());
  for (;;) {
    if (r.left() < 2 * ps) {
      warn("Location list starting at offset 0x%" PRIx64 " is not terminated.\n", list_offset);
      break;
    }
    size_t at = r.pos();
    std::printf("    %8.8zx ", at);
    uint64_t begin = r.field(ps);
    uint64_t end = r.field(ps);
    // A relocatable object can store an address as 0 and keep its real value in a relocation. Two
    // zeros therefore end the list only when neither field, at `at` or at `at + ps`, has a
    // relocation.
    bool ends =
        begin == 0 && end == 0 && !dwarf_has_reloc_at(sec, at) && !dwarf_has_reloc_at(sec, at + ps);
    list_pair pair = show_list_pair(begin, end, ps, ends, base);
    if (pair == list_pair::end) break;
    // No expression follows a base address pair; reading one would take the next pair's bytes for
    // a length.
    if (pair == list_pair::base) continue;
    if (!print_list_expression(r, u, frame_base_flag, list_offset, sec)) break;
    if (begin == end)
      std::printf(" (start == end)");
    else if (begin > end)
      std::printf(" (start > end)");
    std::printf("\n");
  }
  return r.pos();
}

// One list of .debug_loc.dwo; returns where it stopped.
size_t show_split_list(const vof_cursor &whole, uint32_t unit, uint64_t list_offset,
                       int frame_base_flag, const dwarf_loaded_section *sec) {
  if (unit >= unit_summary_count) {
    warn("No debug information for loc lists of entry: %u\n", unit);
    return size_t(list_offset);
  }
  const unit_summary &u = unit_summaries[unit];
  if (u.pointer_size < 2 || u.pointer_size > 8) {
    warn("Invalid pointer size (%d) in debug info for entry %d\n", u.pointer_size, unit);
    return size_t(list_offset);
  }
  vof_cursor r = whole.at(size_t(list_offset), whole.whole());
  for (;;) {
    std::printf("    %8.8zx ", r.pos());
    if (!r.more()) {
      warn("Location list starting at offset 0x%" PRIx64 " is not terminated.\n", list_offset);
      break;
    }
    // One byte selects the entry's layout. Unlike show_plain_list, no base is tracked or added
    // here: the 4-byte values are printed as stored.
    unsigned kind = r.field_u8();
    if (kind == 0) {
      std::printf("<End of list>\n");
      break;
    }
    if (kind == 1) {
      print_bracketed_index(r.uleb_field());
      std::printf("         (base address selection entry)\n");
      continue;
    }
    if (kind == 2) {
      print_bracketed_index(r.uleb_field());
      print_bracketed_index(r.uleb_field());
    } else if (kind == 3) {
      print_bracketed_index(r.uleb_field());
      std::printf("%08" PRIx64 " ", r.field(4));
    } else if (kind == 4) {
      // Two statements, because the evaluation order of function arguments is unspecified and `a`
      // must be read first.
      uint64_t a = r.field(4);
      uint64_t b = r.field(4);
      std::printf("%08" PRIx64 " %08" PRIx64 " ", a, b);
    } else {
      // The size of an unknown entry cannot be told, so the next one cannot be found.
      warn("Unknown location list entry type 0x%x.\n", kind);
      break;
    }
    if (!print_list_expression(r, u, frame_base_flag, list_offset, sec)) break;
    std::printf("\n");
  }
  return r.pos();
}

}  // namespace

// Works in two passes. The first finds the first unit with lists, the largest number of lists in a
// unit and whether offsets ever go down. The second prints, with `position` carrying the end of
// one list to the check before the next.
int show_location_list_section(dwarf_loaded_section *sec, void *file) {
  if (!open_list_display(sec, file)) return 0;
  bool split = dwarf_is_dwo_name(sec->name);
  uint32_t units = std::min<uint32_t>(unit_summary_count, uint32_t(unit_summaries.size()));
  size_t largest = 0;
  uint32_t first_unit = units;
  bool in_order = true;
  uint64_t previous = 0;
  for (uint32_t i = 0; i < units; ++i) {
    const unit_summary &u = unit_summaries[i];
    largest = std::max(largest, u.location_offsets.size());
    if (!u.location_offsets.empty() && first_unit == units) first_unit = i;
    for (uint64_t off : u.location_offsets) {
      if (off < previous) in_order = false;
      previous = off;
    }
  }
  // Without any list the display still goes on: the loop prints nothing and the whole section is
  // reported as unused at the end.
  if (first_unit == units) {
    error("No location lists in .debug_info section!\n");
    first_unit = 0;
  }
  if (first_unit < units && !unit_summaries[first_unit].location_offsets.empty() &&
      unit_summaries[first_unit].location_offsets[0] != 0)
    warn("Location lists in %s section start at 0x%" PRIx64 "\n", sec->name,
         unit_summaries[first_unit].location_offsets[0]);

  std::printf("Contents of the %s section:\n\n", sec->name);
  if (dwarf_has_reloc_at(sec, 0))
    std::printf(
        " Warning: This section has relocations - addresses seen here may not be accurate.\n\n");
  std::printf("    Offset   Begin            End              Expression\n");

  vof_cursor whole = dwarf_cursor(*sec);
  // Holds indexes and not offsets, because the same index also picks the list's flag in
  // frame_base_flags.
  std::vector<size_t> order;
  order.reserve(largest);
  size_t position = 0;
  bool first_list = true;
  for (uint32_t i = first_unit; i < units; ++i) {
    const unit_summary &u = unit_summaries[i];
    order.clear();
    for (size_t k = 0; k < u.location_offsets.size(); ++k) order.push_back(k);
    if (!in_order)
      std::sort(order.begin(), order.end(),
                [&u](size_t a, size_t b) { return u.location_offsets[a] < u.location_offsets[b]; });
    bool have_previous = false;
    uint64_t previous_offset = 0;
    for (size_t k : order) {
      uint64_t start = u.location_offsets[k];
      // Several DIEs may name one list; in order, equal offsets are neighbours, so a unit shows it
      // once.
      if (have_previous && start == previous_offset) continue;
      have_previous = true;
      previous_offset = start;
      // The first list has no predecessor. Later, a list that ended at 0x40 leaves a hole before
      // one at 0x50 and overlaps one at 0x30.
      if (!first_list) {
        if (position < start)
          warn("There is a hole [0x%zx - 0x%" PRIx64 "] in .debug_loc section.\n", position, start);
        else if (position > start)
          warn("There is an overlap [0x%zx - 0x%" PRIx64 "] in .debug_loc section.\n", position,
               start);
      }
      first_list = false;
      // Set before the size test, so a skipped list still leaves its offset for the next
      // comparison.
      position = size_t(start);
      if (start >= whole.whole()) {
        warn("Offset 0x%" PRIx64 " is bigger than .debug_loc section size.\n", start);
        continue;
      }
      int flag = k < u.frame_base_flags.size() ? u.frame_base_flags[k] : 0;
      position = split ? show_split_list(whole, i, start, flag, sec)
                       : show_plain_list(whole, i, start, flag, sec);
    }
  }
  // A skipped offset can leave `position` past the section; the test keeps the subtraction from
  // wrapping.
  if (position < whole.whole())
    warn("There are %ld unused bytes at the end of section %s\n",
         static_cast<long>(whole.whole() - position), sec->name);
  std::printf("\n");
  return 1;
}

// Offsets of all units are sorted together, so lists of different units may alternate. Each entry
// keeps its unit for the pointer size and base address. Finding no lists still returns 1; 0 means
// the opening failed.
int show_range_list_section(dwarf_loaded_section *sec, void *file) {
  if (!open_list_display(sec, file)) return 0;
  struct range_entry {
    uint64_t offset;
    const unit_summary *unit;
  };
  uint32_t units = std::min<uint32_t>(unit_summary_count, uint32_t(unit_summaries.size()));
  std::vector<range_entry> entries;
  for (uint32_t i = 0; i < units; ++i)
    for (uint64_t off : unit_summaries[i].range_offsets)
      entries.push_back({off, &unit_summaries[i]});
  if (entries.empty()) {
    std::printf("No range lists in .debug_info section.\n");
    return 1;
  }
  std::sort(entries.begin(), entries.end(),
            [](const range_entry &a, const range_entry &b) { return a.offset < b.offset; });
  if (dwarf_options.extra_checks && entries[0].offset != 0)
    warn("Range lists in %s section start at 0x%" PRIx64 "\n", sec->name, entries[0].offset);
  std::printf("Contents of the %s section:\n\n", sec->name);
  std::printf("    Offset   Begin    End\n");

  vof_cursor whole = dwarf_cursor(*sec);
  size_t previous_end = 0;
  uint64_t previous_start = 0;
  for (size_t n = 0; n < entries.size(); ++n) {
    const range_entry &e = entries[n];
    unsigned ps = e.unit->pointer_size;
    // Skipping here leaves previous_end alone, so the next check is against the last list that was
    // read.
    if (ps < 2 || ps > 8) {
      warn("Corrupt pointer size (%d) in debug entry at offset %8.8" PRIx64 "\n", ps, e.offset);
      continue;
    }
    if (dwarf_options.extra_checks && n > 0) {
      if (previous_end < e.offset) {
        warn("There is a hole [0x%zx - 0x%" PRIx64 "] in %s section.\n", previous_end, e.offset,
             sec->name);
      } else if (previous_end > e.offset) {
        // The same list named twice is no overlap: one at 0x20 that ended at 0x40 comes up again
        // with offset 0x20 and is passed over.
        if (e.offset == previous_start) continue;
        warn("There is an overlap [0x%zx - 0x%" PRIx64 "] in %s section.\n", previous_end, e.offset,
             sec->name);
      }
    }
    previous_start = e.offset;
    uint64_t base = e.unit->base_address;
    // An offset past the section becomes the section's end, where the loop reads nothing.
    vof_cursor r =
        whole.at(e.offset < whole.whole() ? size_t(e.offset) : whole.whole(), whole.whole());
    while (r.more()) {
      uint64_t begin = r.field(ps);
      if (!r.more()) break;
      uint64_t end = static_cast<uint64_t>(r.sfield(ps));
      std::printf("    %8.8" PRIx64 " ", e.offset);
      list_pair pair = show_list_pair(begin, end, ps, begin == 0 && end == 0, base);
      if (pair == list_pair::end) break;
      if (pair == list_pair::base) continue;
      if (begin == end)
        std::printf("(start == end)");
      else if (begin > end)
        std::printf("(start > end)");
      std::printf("\n");
    }
    previous_end = r.pos() > whole.whole() ? whole.whole() : r.pos();
  }
  std::printf("\n");
  return 1;
}

// No length is read for a table: each runs to the next unit's base, the last to the section's end.
// That is why the bases are checked and sorted before anything is printed.
int show_address_table_section(dwarf_loaded_section *sec, void *file) {
  if (!open_list_display(sec, file)) return 0;
  std::printf("Contents of the %s section:\n\n", sec->name);
  uint32_t units = std::min<uint32_t>(unit_summary_count, uint32_t(unit_summaries.size()));
  std::vector<const unit_summary *> order;
  for (uint32_t i = 0; i < units; ++i) {
    const unit_summary &u = unit_summaries[i];
    if (u.address_base == 0xffffffff) continue;
    if (u.address_base >= sec->size) {
      warn("Corrupt address base (%" PRIx64 ") found in debug section %u\n", u.address_base, i);
      continue;
    }
    order.push_back(&u);
  }
  std::sort(order.begin(), order.end(), [](const unit_summary *a, const unit_summary *b) {
    return a->address_base < b->address_base;
  });
  vof_cursor whole = dwarf_cursor(*sec);
  for (size_t n = 0; n < order.size(); ++n) {
    const unit_summary &u = *order[n];
    // With bases 0x8 and 0x28 and 8-byte pointers, the first table holds (0x28 - 0x8) / 8 = 4
    // addresses, indexes 0 to 3. Where units share a base, only the last in the order gets rows.
    uint64_t stop = n + 1 < order.size() ? order[n + 1]->address_base : sec->size;
    std::printf("  For compilation unit at offset 0x%" PRIx64 ":\n", u.unit_offset);
    std::printf("\tIndex\tAddress\n");
    // A pointer size of 0 would never step forward.
    unsigned ps = u.pointer_size ? u.pointer_size : 4;
    vof_cursor r = whole.at(size_t(u.address_base), whole.whole());
    for (int index = 0; r.pos() < stop && r.more(); ++index) {
      std::printf("\t%d:\t", index);
      print_dwarf_value(r.field(ps), ps);
      std::printf("\n");
    }
  }
  std::printf("\n");
  return 1;
}
