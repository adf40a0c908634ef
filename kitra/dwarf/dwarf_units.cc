// Units of the information sections: unit headers, abbreviation tables, the
// DIE tree, the abbreviation display and the unit summaries that the list
// displays read.
#include "kitra/dwarf/dwarf_units.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "kitra/dwarf/elf_support.h"
#include "libmoru/dwarf_constants.h"
#include "libmoru/dwarf_names.h"
#include "vof/dwarf/units.h"

// Walks the units of an information section to print them, to summarise them for other displays,
// or both. For each unit, walk_debug_info_units reads the header, loads the unit's abbreviation
// table into abbreviation_list and calls walk_dies. That looks up each entry's number in the list
// and hands the attributes to show_attribute_value. The list holds one table at a time and must be
// cleared before the next is read. ensure_unit_summaries runs the same walk without output.
std::vector<abbreviation_record> abbreviation_list;
// One element per unit in section order, sized before the walk and filled during it. Readers
// should go by unit_summary_count, which is set only at the end.
std::vector<unit_summary> unit_summaries;
// Zero means not gathered yet; unit_summaries_failed means that gathering was tried and gave
// nothing.
uint32_t unit_summary_count;
// Set anew for each entry before its attributes are read, and nonzero only for a compile unit.
int base_address_wanted;
// Cleared at each subprogram or entry point, so that it describes the current function only.
int frame_base_seen;

namespace {

// Never reset, so the limit of three warnings holds for the whole run and not per section.
unsigned bogus_marker_warnings;

// A unit header as the dump shows it: the shared fields, and the signature
// and type offset of a type unit.
struct unit_header : dwarf_unit_header {
  uint64_t signature_high = 0, signature_low = 0;
  uint64_t type_offset = 0;
};

// Every unit is read in the layout of versions 2 to 4; other versions are
// refused after their header is shown.
unit_header read_unit_header(vof_cursor &r, bool type_units) {
  unit_header h;
  dwarf_read_initial_length(r, h);
  h.version = static_cast<unsigned>(r.field(2));
  dwarf_read_unit_header_fields(r, h, false);
  if (type_units) {
    r.field64(&h.signature_high, &h.signature_low);
    // The width of this field follows from the initial length, which therefore has to be read
    // first.
    h.type_offset = r.field(h.offset_size);
  }
  return h;
}

// The number of units, or SIZE_MAX after a warning about a bad length.
size_t count_units(const dwarf_loaded_section *sec) {
  vof_cursor r = dwarf_cursor(*sec);
  size_t units = 0;
  while (r.more()) {
    size_t start = r.pos();
    uint64_t length = r.field(4);
    uint64_t shown = length;
    // In DWARF this value announces a 64-bit length in the next 8 bytes. The other values from
    // 0xfffffff0 up are reserved.
    if (length == 0xffffffff) {
      length = r.field(8);
      shown = length;
    } else if (length >= 0xfffffff0) {
      warn("Reserved length value (0x%s) found in section %s\n", dwarf_value_text('x', length, 0),
           sec->name);
      return SIZE_MAX;
    }
    r.step(length);
    // Refuses a zero length, one with the top bit set, and a step that wrapped around to before
    // the unit.
    if (static_cast<int64_t>(length) <= 0 || r.pos() < start) {
      warn("Corrupt unit length (0x%s) found in section %s\n", dwarf_value_text('x', shown, 0),
           sec->name);
      return SIZE_MAX;
    }
    ++units;
  }
  return units;
}

// Summaries are gathered once, and never from type units. A recorded failure also counts as
// nonzero, so it is not retried here.
bool summaries_wanted(bool summaries_only, bool type_units) {
  return (summaries_only || dwarf_options.show_debug_loc || dwarf_options.show_debug_ranges) &&
         unit_summary_count == 0 && !type_units;
}

void print_unit_header(const unit_header &h, uint64_t unit_offset, bool type_units,
                       const package_unit_set *set) {
  std::printf("  Compilation Unit @ offset 0x%s:\n", dwarf_value_text('x', unit_offset, 0));
  std::printf("   Length:        0x%s (%s)\n", dwarf_value_text('x', h.length, 0),
              h.offset_size == 8 ? "64-bit" : "32-bit");
  std::printf("   Version:       %d\n", h.version);
  std::printf("   Abbrev Offset: 0x%s\n", dwarf_value_text('x', h.abbrev_offset, 0));
  std::printf("   Pointer Size:  %d\n", h.address_size);
  if (type_units) {
    char buf[64];
    std::printf("   Signature:     0x%s\n",
                dwarf_value64_text(h.signature_high, h.signature_low, buf));
    std::printf("   Type Offset:   0x%s\n", dwarf_value_text('x', h.type_offset, 0));
  }
  if (set != nullptr) {
    std::printf("   Section contributions:\n");
    const char *const labels[] = {
        "    .debug_abbrev.dwo:       0x%s  0x%s\n", "    .debug_line.dwo:         0x%s  0x%s\n",
        "    .debug_loc.dwo:          0x%s  0x%s\n", "    .debug_str_offsets.dwo:  0x%s  0x%s\n"};
    // In the same order as the labels above; the two arrays are read with one index.
    const unsigned kinds[] = {pkg_abbrev, pkg_line, pkg_loc, pkg_str_off};
    for (int i = 0; i < 4; ++i)
      std::printf(labels[i], dwarf_value_text('x', set->offsets[kinds[i]], 0),
                  dwarf_value_text('x', set->sizes[kinds[i]], 0));
  }
}

// Peeks through new cursors, so the caller's position does not change.
bool only_zeros_to(const vof_cursor &r, size_t from, size_t to) {
  for (size_t p = from; p < to; ++p)
    if (r.at(p, to).peek_field(1) != 0) return false;
  return true;
}

// What stays the same for all entries of one unit. The pointers are borrowed from the caller and
// need to last only for the walk.
struct die_walk {
  dwarf_loaded_section *sec;
  bool printing;
  // Attributes are decoded without being printed, as in a summaries-only walk.
  bool quiet_base;
  bool type_units;
  // SIZE_MAX when no summaries are gathered; being out of range, it yields a null target in
  // walk_dies.
  size_t unit_number;
  uint64_t unit_offset;
  const unit_header *h;
  const package_unit_set *set;
};

// Returns 1 to go on with the next unit, 0 to abandon the section and 2 to
// end the walk at once (the --dwarf-start subtree is over).
int walk_dies(const die_walk &w, vof_cursor r) {
  // saved_level is the depth of the entry that --dwarf-start names, and -1 until that entry is
  // reached. last_level is the depth of the previous entry considered for printing.
  int level = 0, last_level = 0, saved_level = -1;
  bool at_section_end = r.size() == r.whole();
  while (r.more()) {
    size_t die_offset = r.pos();
    uint64_t number = r.uleb_field();
    if (number == 0) {
      // Zeros that fill the end of the section after the last entry are padding. Without this test
      // each one would be reported as a bogus sibling marker.
      if (level == 0 && at_section_end && only_zeros_to(r, r.pos(), r.size())) return 1;
      if (w.printing && die_offset >= dwarf_options.start_entry &&
          (dwarf_options.depth_limit == -1 || level < dwarf_options.depth_limit))
        std::printf(" <%d><%zx>: Abbrev Number: 0\n", level, die_offset);
      // A zero number closes a list of siblings, so the walk returns to the parent's depth.
      --level;
      if (level < 0 && bogus_marker_warnings < 3) {
        warn("Bogus end-of-siblings marker detected at offset %zx in %s section\n", die_offset,
             w.sec->name);
        if (++bogus_marker_warnings == 3)
          warn("Further warnings about bogus end-of-sibling markers suppressed\n");
      }
      // With the start entry at depth 1, the walk ends when a marker brings the depth to 0. Later
      // siblings of the start entry are therefore still walked.
      if (dwarf_options.start_entry != 0 && level < saved_level) return 2;
      continue;
    }
    bool shown = false;
    // Entries before the start are not printed, but their attributes are still decoded below,
    // since only that finds the next entry.
    if (w.printing && !(dwarf_options.start_entry != 0 && die_offset < dwarf_options.start_entry)) {
      if (die_offset == dwarf_options.start_entry) saved_level = level;
      if (dwarf_options.depth_limit == -1 || dwarf_options.depth_limit > level) {
        std::printf(" <%d><%zx>: Abbrev Number: %" PRIu64, level, die_offset, number);
        shown = true;
      } else if (dwarf_options.depth_limit > last_level) {
        // Printed once for a run of entries that are too deep. With a limit of 2, the first entry
        // at depth 2 after one at depth 1 prints this line, and the next at depth 2 does not, as
        // last_level is then 2.
        std::printf(" <%d><%zx>: ...\n", level, die_offset);
      }
      last_level = level;
    }
    const abbreviation_record *abbrev = find_abbreviation(number);
    if (abbrev == nullptr) {
      if (shown) {
        std::printf("\n");
        std::fflush(stdout);
      }
      warn("DIE at offset 0x%zx refers to abbreviation number %" PRIu64 " which does not exist\n",
           die_offset, number);
      // Without its abbreviation the entry's length is unknown, so there is no way to find the
      // entry after it.
      return 0;
    }
    if (shown) std::printf(" (%s)\n", tag_name_text(abbrev->tag));
    base_address_wanted = abbrev->tag == DW_TAG_compile_unit;
    if (abbrev->tag == DW_TAG_subprogram || abbrev->tag == DW_TAG_entry_point) frame_base_seen = 0;
    unit_summary *target =
        w.unit_number < unit_summaries.size() ? &unit_summaries[w.unit_number] : nullptr;
    for (const abbreviation_attribute &attr : abbrev->attributes) {
      // A zero attribute closes the list and has no value in the entry.
      if (attr.attribute == 0) break;
      if (shown) std::printf("    <%zx>", r.pos());
      bool quiet = w.quiet_base || !shown;
      if (!quiet) std::printf("   %-18s:", attribute_name_text(attr.attribute));
      // Called even when quiet, because it returns where the next value starts and receives the
      // summary to fill. Type units pass no summary.
      size_t next = show_attribute_value(
          attr.attribute, attr.form, r.at(r.pos(), r.whole()), w.unit_offset, w.h->address_size,
          w.h->offset_size, w.h->version, w.type_units ? nullptr : target, quiet, w.sec, w.set);
      if (!quiet) std::printf("\n");
      r.set_pos(next);
    }
    if (abbrev->has_children) ++level;
  }
  return 1;
}

}  // namespace

void clear_abbreviation_list() { abbreviation_list.clear(); }

// The first record wins if a number occurs twice. The pointer refers to abbreviation_list and is
// valid only until the list changes.
const abbreviation_record *find_abbreviation(uint64_t number) {
  for (const abbreviation_record &a : abbreviation_list)
    if (a.number == number) return &a;
  return nullptr;
}

// Returns the position after the table's terminator, or SIZE_MAX on failure. Declarations read
// before a failure stay in the list.
size_t read_abbreviation_table(const vof_cursor &whole, size_t start, size_t end) {
  // Numbers are unique only within one table, so reading a second one on top would mix up the
  // lookups. Callers clear the list first.
  if (!abbreviation_list.empty()) return SIZE_MAX;
  vof_cursor r = whole.at(start, end);
  if (!r.more()) {
    error(".debug_abbrev section not zero terminated\n");
    return SIZE_MAX;
  }
  // A DW_FORM_implicit_const pair carries its constant in the table: it is
  // read (and not shown) so that the pairs after it stay in step.
  dwarf_abbrev_end stop = dwarf_read_abbrev_table(
      r, dwarf_reading::lenient, true, [](uint64_t) { return false; },
      [](dwarf_abbrev_decl &&d) {
        abbreviation_record rec{d.number, d.tag, d.children, {}};
        for (const dwarf_attr_spec &spec : d.specs)
          rec.attributes.push_back({spec.attribute, spec.form});
        abbreviation_list.push_back(std::move(rec));
      });
  switch (stop) {
    case dwarf_abbrev_end::terminator:
      return r.pos();
    case dwarf_abbrev_end::cut_off_pairs:
      // A table cut off inside an attribute/form pair is not terminated.
      error(".debug_abbrev section not zero terminated\n");
      return SIZE_MAX;
    default:
      return SIZE_MAX;
  }
}

const char *tag_name_text(uint64_t tag) {
  static char buffer[100];
  // The lookup takes an unsigned int. Without the range test 0x100000011 would be cut to 0x11 and
  // shown under that tag's name.
  const char *name = tag <= 0xffffffff ? dwarf_tag_name(static_cast<unsigned>(tag)) : nullptr;
  if (name != nullptr) return name;
  std::snprintf(buffer, sizeof buffer, "Unknown TAG value: %" PRIx64, tag);
  return buffer;
}

const char *attribute_name_text(uint64_t attribute) {
  static char buffer[100];
  if (attribute == 0) return "DW_AT value: 0";
  // Two vendors use this number for different attributes, so both names are shown.
  if (attribute == 0x2001) return "DW_AT_MIPS_fde or DW_AT_HP_unmodifiable";
  const char *name =
      attribute <= 0xffffffff ? dwarf_attr_name(static_cast<unsigned>(attribute)) : nullptr;
  if (name != nullptr) return name;
  std::snprintf(buffer, sizeof buffer, "Unknown AT value: %" PRIx64, attribute);
  return buffer;
}

const char *form_name_text(uint64_t form) {
  // A buffer of its own, apart from the one for attributes, lets one printf show an unknown
  // attribute and an unknown form together.
  static char buffer[100];
  if (form == 0) return "DW_FORM value: 0";
  const char *name = form <= 0xffffffff ? dwarf_form_name(static_cast<unsigned>(form)) : nullptr;
  if (name != nullptr) return name;
  std::snprintf(buffer, sizeof buffer, "Unknown FORM value: %" PRIx64, form);
  return buffer;
}

int show_abbreviation_section(dwarf_loaded_section *sec, void *) {
  std::printf("Contents of the %s section:\n\n", sec->name);
  vof_cursor r = dwarf_cursor(*sec);
  size_t pos = 0;
  while (pos != SIZE_MAX && pos < r.whole()) {
    clear_abbreviation_list();
    size_t table_start = pos;
    pos = read_abbreviation_table(r, pos, r.whole());
    // A table without declarations gets no heading. After a failure, what was read is still
    // printed and the loop then ends, as pos is SIZE_MAX.
    if (abbreviation_list.empty()) continue;
    std::printf("  Number TAG (0x%zx)\n", table_start);
    for (const abbreviation_record &a : abbreviation_list) {
      std::printf("   %" PRId64 "      %s    [%s]\n", static_cast<int64_t>(a.number),
                  tag_name_text(a.tag), a.has_children ? "has children" : "no children");
      for (const abbreviation_attribute &s : a.attributes)
        std::printf("    %-18s %s\n", attribute_name_text(s.attribute), form_name_text(s.form));
    }
  }
  // Leaves the list empty, so that a later read is not refused.
  clear_abbreviation_list();
  std::printf("\n");
  return 1;
}

// Returns 0 when the section is abandoned and 1 otherwise. One walk can print and gather summaries
// at the same time.
int walk_debug_info_units(dwarf_loaded_section *sec, void *file, dwarf_section_id abbrev_entry,
                          bool summaries_only, bool type_units) {
  bool summarise = summaries_wanted(summaries_only, type_units);
  if (summarise) {
    size_t units = count_units(sec);
    if (units == SIZE_MAX) return 0;
    if (units == 0) {
      error("No comp units in %s section ?\n", sec->name);
      return 0;
    }
    // Each unit takes at least one byte of the section, so this is bounded.
    unit_summaries.assign(units, unit_summary{});
  }
  bool printing = !summaries_only;
  if (printing) {
    if (dwarf_options.start_entry == 0) std::printf("Contents of the %s section:\n\n", sec->name);
    // Sections that attribute values may refer to; a summaries-only walk does not fetch them.
    for (dwarf_section_id id :
         {dwarf_str, dwarf_str_dwo, dwarf_str_offsets, dwarf_str_offsets_dwo, dwarf_addr})
      dwarf_fetch(id, file);
  }
  dwarf_fetch(abbrev_entry, file);
  dwarf_loaded_section &abbrevs = dwarf_section(abbrev_entry);
  if (!abbrevs.loaded()) {
    warn("Unable to locate %s section!\n", abbrevs.plain_name);
    return 0;
  }
  vof_cursor abbrev_reader = dwarf_cursor(abbrevs);

  vof_cursor r = dwarf_cursor(*sec);
  size_t unit_number = 0;
  for (; r.more(); ++unit_number) {
    size_t unit_offset = r.pos();
    unit_header h = read_unit_header(r, type_units);
    size_t die_start = r.pos();
    const package_unit_set *set = find_package_set(unit_offset, type_units);
    // In a package the unit's abbreviations lie in its own contribution to the section; otherwise
    // the whole section is used from offset 0.
    uint64_t abbrev_base = set ? set->offsets[pkg_abbrev] : 0;
    uint64_t abbrev_size = set ? set->sizes[pkg_abbrev] : abbrevs.size;
    // Replaced before the summary and the walk use it, so both work with the corrected size.
    if (h.address_size < 2 || h.address_size > 8) {
      warn("Invalid pointer size (%d) in compunit header, using %d instead\n", h.address_size,
           h.offset_size);
      h.address_size = h.offset_size;
    }
    if (summarise && unit_number < unit_summaries.size()) {
      unit_summary &s = unit_summaries[unit_number];
      s = unit_summary{};
      s.pointer_size = h.address_size;
      s.offset_size = h.offset_size;
      s.version = h.version;
      s.unit_offset = unit_offset;
    }
    if (printing && dwarf_options.start_entry == 0)
      print_unit_header(h, unit_offset, type_units, set);
    uint64_t room = r.whole() - unit_offset;
    // Split in two so that no sum can wrap for a huge length. With 100 bytes of room, a length of
    // 98 passes the first test, but 4 bytes of initial length exceed the 2 that remain.
    if (h.length > room || h.initial_length_size > room - h.length) {
      warn(
          "Debug info is corrupted, length of CU at %s extends beyond end of section (length = "
          "%s)\n",
          dwarf_value_text('x', unit_offset, 0), dwarf_value_text('x', h.length, 0));
      // Units already read stay valid, and the count below still covers them.
      break;
    }
    size_t unit_end = unit_offset + h.initial_length_size + size_t(h.length);
    // Moved to the next unit before the version is checked, so that an unsupported unit can be
    // skipped.
    r.set_pos(unit_end);
    if (h.version < 2 || h.version > 4) {
      warn("CU at offset %s contains corrupt or unsupported version number: %d.\n",
           dwarf_value_text('x', unit_offset, 0), h.version);
      continue;
    }
    clear_abbreviation_list();
    // The offset is relative to the unit's contribution. After either warning the list stays
    // empty, so walk_dies gives up at the first entry with a nonzero number.
    if (h.abbrev_offset >= abbrev_size)
      warn("Debug info is corrupted, abbrev offset (%" PRIx64
           ") is larger than abbrev section size (%" PRIx64 ")\n",
           h.abbrev_offset, abbrev_size);
    else if (abbrev_base > abbrevs.size || abbrev_size > abbrevs.size - abbrev_base)
      warn("Debug info is corrupted, abbrev size (%" PRIx64
           ") is larger than abbrev section size (%" PRIx64 ")\n",
           abbrev_base + abbrev_size, abbrevs.size);
    else
      read_abbreviation_table(abbrev_reader, size_t(abbrev_base + h.abbrev_offset),
                              size_t(abbrev_base + abbrev_size));
    die_walk w{
        sec, printing, summaries_only, type_units, summarise ? unit_number : SIZE_MAX, unit_offset,
        &h,  set};
    int result = walk_dies(w, r.at(die_start, unit_end));
    // Both early returns come before the count is set, so a walk that was cut short publishes no
    // summaries.
    if (result == 0) return 0;
    if (result == 2) return 1;
  }
  // The walk can end early at a corrupt length, so the count is of units actually reached.
  if (summarise)
    unit_summary_count = static_cast<uint32_t>(std::min(unit_number, unit_summaries.size()));
  if (printing) std::printf("\n");
  return 1;
}

// Returns the number of summaries, or 0 if there are none. The .dwo section is tried only when the
// main one gives nothing.
uint32_t ensure_unit_summaries(void *file) {
  // Tested before the general count, so that the failure mark is never returned as a number of
  // units.
  if (unit_summary_count == unit_summaries_failed) return 0;
  if (unit_summary_count > 0) return unit_summary_count;
  // Has to come before the walk, which asks find_package_set for each unit's contribution.
  load_package_indexes(file);
  if (dwarf_fetch(dwarf_info, file) &&
      walk_debug_info_units(&dwarf_section(dwarf_info), file, dwarf_abbrev, true, false) &&
      unit_summary_count > 0)
    return unit_summary_count;
  if (dwarf_fetch(dwarf_info_dwo, file) &&
      walk_debug_info_units(&dwarf_section(dwarf_info_dwo), file, dwarf_abbrev_dwo, true, false) &&
      unit_summary_count > 0)
    return unit_summary_count;
  // Remembered so that later calls return at once instead of walking and warning again.
  unit_summary_count = unit_summaries_failed;
  return 0;
}

// Also clears a recorded failure, so the next file gets its own attempt.
void reset_unit_summaries() {
  unit_summaries.clear();
  unit_summary_count = 0;
  reset_package_indexes();
}
