// Choosing how an objfile's DWARF is served: read-now expansion, its own
// .debug_names or .zek_index section, or a .zek_index from the index
// cache, in that order.  A source that cannot be used leaves no units
// behind and the next one is tried; in the end partial symbols are built.
#include <optional>
#include <span>
#include <vector>

#include "libmoru/obstack.h"
#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/dwarf/index_cache.h"
#include "zek/dwarf/index_names.h"
#include "zek/dwarf/index_quick.h"
#include "zek/dwarf/index_zek.h"
#include "zek/dwarf/read.h"
#include "zek/dwarf/units.h"
#include "zek/support/exceptions.h"
#include "zek/symtab/addrmap.h"
#include "zek/symtab/build_id.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/support/ui.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

namespace {

constexpr char zek_source_file[] = "zek/dwarf-index-load";

// Puts the unit tables back to empty, as they were before the attempt.
void discard_units(dwarf2_per_objfile *state) {
  free_cached_units(state);
  for (dwarf2_per_cu_data *p : state->owned_units) destroy_unit_record(p);
  state->owned_units.clear();
  // This list holds the same pointers as owned_units, whose records the loop above has just
  // destroyed, so it is emptied without freeing anything again.
  state->all_comp_units.clear();
  state->all_type_units.clear();
  state->type_units_by_signature.reset();
}

// A section's bytes, or empty when it has none to give.
std::span<const uint8_t> section_bytes(objfile *of, dwarf2_section_info *section) {
  if (section_is_empty(section)) return {};
  vof_section *s = get_section_vof_section(section);
  // A section can be listed in the file without having any bytes there. It counts as absent, and
  // callers take the empty span as a sign to give up on this source.
  if (s != nullptr && !(s->flags & HAS_CONTENTS)) return {};
  dwarf2_read_section(of, section);
  if (section->buffer == nullptr) return {};
  // The span points into the section's buffer and copies nothing, so whatever keeps it depends on
  // that buffer staying in place.
  return {section->buffer, static_cast<size_t>(section->size)};
}

// Creates the record of one compilation unit and appends it to two lists: owned_units, from which
// discard_units destroys it, and all_comp_units, where its position is the number by which index
// data refers to it. Callers must therefore add units in index order. With FROM set, the offset
// counts within that file's .debug_info.
void add_comp_unit(dwarf2_per_objfile *state, uint64_t offset, uint64_t length,
                   supplementary_file *from = nullptr) {
  auto *p = new dwarf2_per_cu_data;
  state->owned_units.push_back(p);
  p->sect_off = offset;
  p->length = length;
  p->per_objfile = state;
  p->section = from ? &from->info : &state->info;
  p->in_supplementary = from != nullptr;
  state->all_comp_units.push_back(p);
}

// Units listed by an index must tile .debug_info in order: lookups by
// offset search them as sorted, and a unit past the section's end could
// never be read.
template <typename Units, typename Offset, typename Length>
bool units_fit_section(const Units &units, uint64_t section_size, Offset offset_of,
                       Length length_of) {
  uint64_t previous_end = 0;
  for (const auto &u : units) {
    uint64_t offset = offset_of(u), length = length_of(u);
    // Overlapping or unsorted units fail against previous_end, while a gap passes. The offset is
    // tested before the subtraction, which could wrap otherwise, and offset + length is not
    // computed until it is known to fit. In a section of 100 bytes, (0, 40) and (40, 60) pass. A
    // second unit (30, 20) fails because 30 < 40, and (50, 60) fails because only 50 bytes are
    // left.
    if (length == 0 || offset < previous_end || offset > section_size ||
        length > section_size - offset)
      return false;
    previous_end = offset + length;
  }
  return true;
}

// Installs the ranges ADD gives as the objfile's partial-symtab address map.
template <typename Fill>
void install_address_map(dwarf2_per_objfile *state, Fill fill) {
  objfile *of = state->of;
  obstack temporary;
  obstack_init(&temporary);
  // The map grows in a temporary obstack. The fixed copy made below lives in the storage's own
  // obstack, so the copy has to be made before the temporary one is freed.
  addrmap *mutable_map = addrmap_create_mutable(&temporary);
  bool any = false;
  fill([&](uint64_t low, uint64_t high, dwarf2_per_cu_data *unit) {
    // The high end is exclusive here but inclusive in the map: 0x1000 to 0x1020 is entered as
    // 0x1000 to 0x101f. Empty and reversed ranges are dropped, since their last address would lie
    // below the first.
    if (high <= low) return;
    addrmap_set_empty(mutable_map, low, high - 1, unit);
    any = true;
  });
  psymtab_storage &storage = objfile_psymtabs(of);
  // Without a single range the pointer becomes null, which also replaces a map set by an earlier
  // attempt.
  storage.psymtabs_addrmap =
      any ? addrmap_create_fixed(mutable_map, storage.get_obstack()) : nullptr;
  obstack_free(&temporary, nullptr);
}

// The last step of each successful setup, read-now included, where no index is loaded. The units
// must all be listed before this call.
void finish_index_setup(dwarf2_per_objfile *state) {
  state->using_index = true;
  give_units_quick_data(state);
}

// The index in BYTES; the supplementary file's index from its own
// section, or from the index cache with FROM_CACHE.
bool read_zek_index(dwarf2_per_objfile *state, std::span<const uint8_t> bytes,
                    bool from_cache = false) {
  objfile *of = state->of;
  const char *name = objfile_name(of);
  if (bytes.empty()) return false;
  supplementary_file *supp = nullptr;
  if (!readable_supplementary_file(state, &supp)) return false;
  zek_index_contents contents;
  // Keeps three cases apart for the decoder: no value when there is no supplementary file, an
  // empty span when there is one without an index, and otherwise the bytes of its index.
  std::optional<std::span<const uint8_t>> supp_bytes;
  if (supp && !from_cache) {
    supp_bytes = section_bytes(of, &supp->zek_index);
  } else if (supp) {
    // The supplementary file is looked up by its own build id, and its mapping is held by that
    // file's record, apart from the main file's.
    const vof_build_id *id = object_build_id(supp->handle);
    supp_bytes = id && id->size ? global_index_cache.lookup({id->data, size_t(id->size)},
                                                            &supp->index_cache_res)
                                : std::span<const uint8_t>();
  }
  // Decoding goes into a local object, and the unit tables stay untouched until all checks below
  // have passed.
  if (!decode_zek_index(name, bytes, dwarf_read_config.deprecated_index_allowed,
                        supp ? vof_file_name(supp->handle) : nullptr, supp_bytes,
                        state->types.size(), &contents))
    return false;
  dwarf2_read_section(of, &state->info);
  if (supp) dwarf2_read_section(of, &supp->info);
  // The main file's units first, then the supplementary file's, each
  // tiling its own .debug_info.
  auto main_end = std::find_if(contents.comp_units.begin(), contents.comp_units.end(),
                               [](const zek_index_cu_entry &u) { return u.from_supplementary; });
  auto offset_of = [](const zek_index_cu_entry &u) { return u.offset; };
  auto length_of = [](const zek_index_cu_entry &u) { return u.length; };
  // Offsets start again at zero in the second file, so each list is checked against its own
  // section. Without a supplementary file the limit is 0, and an entry marked as coming from one
  // fails because its nonzero length cannot fit.
  bool sound = units_fit_section(std::span(contents.comp_units.begin(), main_end), state->info.size,
                                 offset_of, length_of) &&
               units_fit_section(std::span(main_end, contents.comp_units.end()),
                                 supp ? supp->info.size : 0, offset_of, length_of);
  std::unordered_set<uint64_t> signatures;
  if (sound && !contents.type_units.empty()) {
    dwarf2_read_section(of, &state->types[0]);
    for (const zek_index_tu_entry &t : contents.type_units)
      sound = sound && t.offset < state->types[0].size && signatures.insert(t.signature).second;
  }
  if (!sound) {
    report_warning("Skipping corrupt .zek_index section in %s.", name);
    return false;
  }
  // The index names units by position in this list, so it must start out empty; one leftover unit
  // would shift all the numbers.
  zek_assert_as(state->all_comp_units.empty(), "dwarf2_per_objfile->all_comp_units.empty ()");
  state->all_comp_units.reserve(contents.comp_units.size());
  for (const zek_index_cu_entry &u : contents.comp_units)
    add_comp_unit(state, u.offset, u.length, u.from_supplementary ? supp : nullptr);
  zek_assert_as(state->all_type_units.empty(), "dwarf2_per_objfile->all_type_units.empty ()");
  state->all_type_units.reserve(contents.type_units.size());
  for (const zek_index_tu_entry &t : contents.type_units) {
    // Signature and offsets come straight from the index entry; no unit header is parsed here,
    // unlike in create_type_units_from_debug_names.
    signatured_type *sig = add_type_unit(state, t.signature);
    sig->per_cu.sect_off = t.offset;
    sig->per_cu.section = &state->types[0];
    sig->type_offset_in_tu = t.type_offset;
  }
  const mapped_index &index = *contents.index;
  install_address_map(state, [&](auto &&add) {
    // The table names units by number, so all_comp_units has to be complete by now. Its size is
    // passed as the limit for those numbers.
    read_zek_index_address_table(index, state->all_comp_units.size(),
                                 [&](uint64_t low, uint64_t high, uint32_t cu) {
                                   add(low, high, state->all_comp_units[cu]);
                                 });
  });
  state->loaded_zek_index = std::move(contents.index);
  finish_index_setup(state);
  return true;
}

// The type units a .debug_names lists, from their headers in the one
// .debug_types section; false when one cannot be read.
bool create_type_units_from_debug_names(dwarf2_per_objfile *state, const mapped_debug_names &map) {
  dwarf2_section_info *section = &state->types[0];
  dwarf2_read_section(state->of, section);
  dwarf2_read_section(state->of, &state->abbrev);
  zek_assert_as(state->all_type_units.empty(), "dwarf2_per_objfile->all_type_units.empty ()");
  state->all_type_units.reserve(map.local_type_unit_count);
  for (uint32_t i = 0; i < map.local_type_unit_count; ++i) {
    // The list gives nothing but offsets; length, signature and type offset come from the unit's
    // header. The loop stays below the count for which read_debug_names_section took the table's
    // bytes, so the entry is within bounds.
    uint64_t offset = map.offset_entry(map.tu_list, i);
    vof_cursor in = section_cursor(section);
    if (!in.seek(static_cast<size_t>(offset))) return false;
    comp_unit_head header;
    // A bad header can raise an exception, which read_debug_names catches. Units made before a
    // failure stay in the tables until that caller discards them.
    read_checked_unit_header(state, &header, section, &state->abbrev, in, rcuh_kind::TYPE);
    // The signature table may not exist before the first type unit is added, hence the test for
    // null. A second unit with the same signature rejects the whole list.
    if (state->type_units_by_signature && state->type_units_by_signature->count(header.signature))
      return false;
    signatured_type *sig = add_type_unit(state, header.signature);
    sig->per_cu.sect_off = offset;
    sig->per_cu.length = get_cu_length(header);
    sig->per_cu.section = section;
    sig->type_offset_in_tu = header.type_cu_offset_in_tu;
  }
  return true;
}

bool read_debug_names(dwarf2_per_objfile *state) {
  objfile *of = state->of;
  const char *name = objfile_name(of);
  std::span<const uint8_t> bytes = section_bytes(of, &state->debug_names);
  if (bytes.empty()) return false;
  bool big_endian = dwarf_objfile_big_endian(of);
  auto map = std::make_unique<mapped_debug_names>();
  map->objfile_name = name;
  if (!read_debug_names_section(name, bytes, big_endian, section_bytes(of, &state->str),
                                map.get()) ||
      map->name_count == 0)
    return false;
  // The section is read first because its size marks the end of the last unit.
  dwarf2_read_section(of, &state->info);
  std::vector<std::pair<uint64_t, uint64_t>> units;
  if (!debug_names_comp_units(*map, state->info.size, &units)) return false;
  // With a supplementary file, its own index must be read as well: it
  // lists that file's units.
  supplementary_file *supp = nullptr;
  if (!readable_supplementary_file(state, &supp)) return false;
  std::vector<std::pair<uint64_t, uint64_t>> supp_units;
  if (supp) {
    const char *supp_name = vof_file_name(supp->handle);
    mapped_debug_names supp_map;
    supp_map.objfile_name = supp_name;
    dwarf2_read_section(of, &supp->info);
    std::span<const uint8_t> supp_bytes = section_bytes(of, &supp->debug_names);
    // The supplementary index is needed just for its unit list: supp_map goes away at the end of
    // this block, while supp_units is kept.
    if (supp_bytes.empty() ||
        !read_debug_names_section(supp_name, supp_bytes, big_endian, section_bytes(of, &supp->str),
                                  &supp_map) ||
        !debug_names_comp_units(supp_map, supp->info.size, &supp_units)) {
      report_warning("could not read '.debug_names' section from %s; skipping", supp_name);
      return false;
    }
  }
  zek_assert_as(state->all_comp_units.empty(), "dwarf2_per_objfile->all_comp_units.empty ()");
  state->all_comp_units.reserve(units.size() + supp_units.size());
  // The main file's units come first, so that a CU number from the main index, which is checked
  // against that index's own count, is also the position in all_comp_units.
  for (auto [offset, length] : units) add_comp_unit(state, offset, length);
  for (auto [offset, length] : supp_units) add_comp_unit(state, offset, length, supp);
  if (map->local_type_unit_count != 0) {
    bool made = false;
    // An offset in the type unit list does not say which section it belongs to, so exactly one
    // .debug_types section is required. With none or several, made stays false and the whole index
    // is given up, compilation units included.
    if (state->types.size() == 1) {
      try {
        made = create_type_units_from_debug_names(state, *map);
      } catch (const zek_exception &ex) {
        report_exception(zek_stderr, ex);
      }
    }
    if (!made) {
      discard_units(state);
      return false;
    }
  }
  std::vector<uint64_t> offsets;
  offsets.reserve(state->all_comp_units.size());
  for (dwarf2_per_cu_data *p : state->all_comp_units) offsets.push_back(p->sect_off);
  std::span<const uint8_t> aranges = section_bytes(of, &state->debug_aranges);
  // Ranges are collected first and added once the reader reports success. If it rejects the
  // section, the index is still used, with no address map.
  install_address_map(state, [&](auto &&add) {
    std::vector<std::pair<std::pair<uint64_t, uint64_t>, size_t>> ranges;
    if (read_debug_aranges(name, aranges, big_endian, offsets, state->section_at_zero,
                           [&](uint64_t low, uint64_t high, size_t unit) {
                             ranges.push_back({{low, high}, unit});
                           }))
      for (const auto &[range, unit] : ranges)
        add(range.first, range.second, state->all_comp_units[unit]);
  });
  // Until here the map belongs to the local pointer, so each failing return above frees it.
  state->loaded_debug_names = std::move(map);
  finish_index_setup(state);
  return true;
}

// Every unit at once; the quick functions then find no index and every
// lookup is answered by the expanded units.
bool set_up_read_now(dwarf2_per_objfile *state) {
  try {
    create_all_comp_units(state);
    create_all_type_units(state);
  } catch (const zek_exception &ex) {
    // Units that cannot even be listed are left to the partial-symbol
    // reader, which reports and skips them without losing the objfile.
    report_exception(zek_stderr, ex);
    // Either call can fail halfway with units already listed, and the next reader must start from
    // empty tables.
    discard_units(state);
    return false;
  }
  finish_index_setup(state);
  return true;
}

}  // namespace

// On true, *kind tells how the objfile is served. On false, *kind is left unset and no units
// remain. A failed attempt is followed by a discard before the next one, because the readers
// assert that the unit lists are empty.
bool dwarf_setup_objfile_reading(objfile *of, dwarf_index_kind *kind) {
  dwarf2_per_objfile *state = dwarf_objfile_state(of);
  zek_assert_as(state != nullptr, "dwarf2_per_objfile != NULL");
  // Read-now tries no index, not even after a failure, and leaves the cache counters alone.
  if (of->flags & OBJF_EXPAND_AT_LOAD) {
    if (set_up_read_now(state)) {
      *kind = dwarf_index_kind::ZEK_INDEX;
      return true;
    }
    return false;
  }
  if (read_debug_names(state)) {
    *kind = dwarf_index_kind::DEBUG_NAMES;
    return true;
  }
  discard_units(state);
  if (read_zek_index(state, section_bytes(of, &state->zek_index))) {
    *kind = dwarf_index_kind::ZEK_INDEX;
    return true;
  }
  discard_units(state);
  if (std::span<const uint8_t> id = objfile_build_id(of); !id.empty()) {
    std::span<const uint8_t> cached = global_index_cache.lookup(id, &state->index_cache_res);
    if (read_zek_index(state, cached, true)) {
      // The hit is counted after the index was accepted, so a cached file that is found but cannot
      // be used counts as a miss.
      global_index_cache.hit();
      *kind = dwarf_index_kind::ZEK_INDEX;
      return true;
    }
    discard_units(state);
    // The mapping is what the cached bytes point into, so it is released after the failed attempt
    // and must be kept after a successful one.
    state->index_cache_res.reset();
  }
  global_index_cache.miss();
  return false;
}
