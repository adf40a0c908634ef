// Abbreviation tables, read through the object-file library's one reader
// of .debug_abbrev declarations and kept in the table's arena.
#include "zek/dwarf/abbrev.h"

#include <cstring>
#include <span>

#include "libmoru/dwarf_constants.h"
#include "vof/dwarf/units.h"
#include "zek/dwarf/read.h"

abbrev_table::abbrev_table(uint64_t offset) : sect_off(offset) {
  obstack_init(&arena);
  buckets = static_cast<abbrev_entry **>(
      obstack_alloc(&arena, ABBREV_HASH_SIZE * sizeof(abbrev_entry *)));
  std::memset(buckets, 0, ABBREV_HASH_SIZE * sizeof(abbrev_entry *));
}

abbrev_table::~abbrev_table() { obstack_free(&arena, nullptr); }

abbrev_entry *abbrev_table::alloc_entry() {
  auto *e = static_cast<abbrev_entry *>(obstack_alloc(&arena, sizeof(abbrev_entry)));
  std::memset(e, 0, sizeof *e);
  return e;
}

namespace {
// Numbers below this are also found by index; a hostile large number
// stays in the buckets only.
constexpr uint32_t max_indexed_number = 16384;
}  // namespace

void abbrev_table::add_entry(uint32_t number, abbrev_entry *entry) {
  abbrev_entry **bucket = &buckets[number % ABBREV_HASH_SIZE];
  entry->next = *bucket;
  *bucket = entry;
  if (number < max_indexed_number) {
    if (number >= by_number.size()) by_number.resize(size_t(number) + 1, nullptr);
    by_number[number] = entry;
  }
}

abbrev_entry *abbrev_table::lookup_in_buckets(uint32_t number) const {
  if (number < max_indexed_number) return nullptr;
  for (abbrev_entry *e = buckets[number % ABBREV_HASH_SIZE]; e; e = e->next)
    if (e->number == number) return e;
  return nullptr;
}

abbrev_table_up read_abbrev_table(dwarf2_per_objfile *state, dwarf2_section_info *section,
                                  uint64_t offset, uint32_t last) {
  auto table = std::make_unique<abbrev_table>(offset);
  dwarf2_read_section(state->of, section);
  vof_cursor in = section_cursor(section);
  if (offset >= in.size()) return table;
  static_cast<void>(in.seek(size_t(offset)));
  abbrev_table *t = table.get();
  // A table without its terminating 0 ends where the next unit's table
  // repeats a number already read.
  dwarf_abbrev_end end = dwarf_read_abbrev_table(
      in, dwarf_reading::strict, true,
      [t, last](uint64_t number) {
        return t->lookup_entry(uint32_t(number)) != nullptr ||
               (last != 0 && t->lookup_entry(last) != nullptr);
      },
      [t](dwarf_abbrev_decl &&d) {
        abbrev_entry *e = t->alloc_entry();
        e->number = uint32_t(d.number);
        e->tag = uint32_t(d.tag);
        e->has_children = d.children;
        e->fixed_size = e->sibling_offset = -1;
        if (!d.specs.empty() && d.specs.back().attribute == 0) d.specs.pop_back();
        e->num_attrs = uint16_t(d.specs.size());
        e->attrs = static_cast<attr_spec *>(
            obstack_alloc(&t->arena, (d.specs.size() ? d.specs.size() : 1) * sizeof(attr_spec)));
        for (size_t i = 0; i < d.specs.size(); ++i) {
          const dwarf_attr_spec &s = d.specs[i];
          e->attrs[i] = {uint16_t(s.attribute), uint16_t(s.form), -1,
                         s.form == DW_FORM_implicit_const ? s.implicit_const : -1};
        }
        t->add_entry(e->number, e);
      });
  // With no number asked for, the reading depended on these bytes alone.
  if (end == dwarf_abbrev_end::terminator && last == 0) {
    t->byte_size = in.pos() - offset;
    t->read_from = section;
  }
  return table;
}

abbrev_table_up read_abbrev_table_reusing(dwarf2_per_objfile *state, dwarf2_section_info *section,
                                          uint64_t offset, abbrev_table_up *previous) {
  abbrev_table *old = previous->get();
  if (old && old->byte_size != 0 && old->read_from == section) {
    dwarf2_read_section(state->of, section);
    const vof_cursor in = section_cursor(section);
    std::span<const uint8_t> bytes = in.view();
    const uint64_t n = old->byte_size;
    if (old->sect_off == offset ||
        (offset < bytes.size() && n <= bytes.size() - offset && old->sect_off < bytes.size() &&
         n <= bytes.size() - old->sect_off &&
         std::memcmp(bytes.data() + offset, bytes.data() + old->sect_off, size_t(n)) == 0)) {
      old->sect_off = offset;
      return std::move(*previous);
    }
  }
  return read_abbrev_table(state, section, offset);
}
