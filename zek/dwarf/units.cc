// Compilation and type units: unit headers checked against their
// sections, the objfile's unit tables, the containing-unit search, the
// generic unit read, full DIE loading with the unit's language, the
// expansion queue and the aging cache of loaded units.
#include "vof/arch.h"
#include "zek/arch/arch.h"
#include "zek/dwarf/units.h"

#include <algorithm>
#include <cinttypes>

#include "libmoru/dwarf_constants.h"
#include "vof/file.h"
#include "zek/dwarf/die.h"
#include "zek/dwarf/dwo.h"
#include "zek/lang/language.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/zek_vof.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {
// Turns the unit headers of the debug sections into per-unit records, finds the record for an
// offset, and loads a unit's DIEs when they are asked for. Headers are checked before a record is
// made, so later steps can rely on their offsets and sizes. A record outlives its loaded unit: the
// two point at each other, and destroying the loaded unit clears the record's pointer. Loaded
// units that are to be kept form a list threaded through them from the objfile's state, and aging
// drops those neither recently used nor referenced by one that was. The type units are best listed
// before the compilation units, for that scan leaves its results for the second.
const char zek_source_file[] = "zek/dwarf2/read";
}

// Frees the loaded unit, then the record as the type it was allocated as. The type-unit test comes
// first because a record from add_type_unit may have no section either, and must not be taken for
// a group, which is told by its null section.
void destroy_unit_record(dwarf2_per_cu_data *p) {
  delete p->cu;
  if (p->is_debug_types)
    delete as_signatured_type(p);
  else if (!p->section)
    delete reinterpret_cast<type_unit_group *>(p);
  else
    delete p;
}

// The constructor and destructor keep the record's pointer in step with the unit's life, so a
// plain delete of the unit leaves no stale pointer in its record. Constructing a second unit for
// the same record would overwrite that link, which is why the callers first assert that it is
// null.
dwarf2_cu::dwarf2_cu(dwarf2_per_cu_data *p) : per_cu(p) {
  obstack_init(&unit_obstack);
  p->cu = this;
}

dwarf2_cu::~dwarf2_cu() {
  per_cu->cu = nullptr;
  obstack_free(&unit_obstack, nullptr);
}

// A unit read on behalf of another has no builder of its own and uses that of the nearest unit up
// the chain of referring units; null when none of them has one.
buildsym_compunit *dwarf2_cu::get_builder() const {
  for (const dwarf2_cu *c = this; c; c = c->referring_unit)
    if (c->m_builder) return c->m_builder.get();
  return nullptr;
}

// Reads the length field at the cursor and tells through *size how many bytes it took: 4 for
// 32-bit DWARF, 12 for the 0xffffffff escape and the 8 bytes after it. A failed read is left for
// the caller to find in the cursor.
uint64_t read_unit_length(vof_cursor &in, unsigned *size) {
  size_t start = in.pos();
  uint64_t length = in.u32();
  if (length == 0xffffffff) {
    length = in.u64();
    *size = 12;
  } else if (length == 0) {
    // A first word of 0 is taken as the high half of a bare 8-byte length, so the cursor goes back
    // and reads both halves together.
    static_cast<void>(in.seek(start));
    length = in.u64();
    *size = 8;
  } else {
    *size = 4;
  }
  return length;
}

namespace {

[[noreturn]] void header_runs_off(const dwarf2_section_info *section) {
  section_overflow_error(section);
}

const char *unit_type_text(unsigned t) {
  switch (t) {
    case DW_UT_compile:
      return "DW_UT_compile (0x01)";
    case DW_UT_partial:
      return "DW_UT_partial (0x03)";
    case DW_UT_skeleton:
      return "DW_UT_skeleton (0x04)";
    case DW_UT_split_compile:
      return "DW_UT_split_compile (0x05)";
    default:
      return "";
  }
}

}  // namespace

// Decodes the header fields in the order they are stored and leaves the cursor at the first DIE.
// It raises an error for a header that runs off the section, a wrong version or a unit type that
// does not fit the kind. The caller must have set sect_off, which the messages use.
void read_comp_unit_head(comp_unit_head *h, vof_cursor &in, const dwarf2_section_info *section,
                         rcuh_kind kind) {
  const char *module = section_file_name(section);
  unsigned size;
  uint64_t length = read_unit_length(in, &size);
  if (in.failed()) header_runs_off(section);
  // Checked before it is narrowed: a 64-bit length past the section
  // would otherwise wrap to a small one that seems to fit.
  if (length > in.remaining() || length > UINT32_MAX)
    raise_error("Dwarf Error: bad length (0x%" PRIx64
                ") in compilation unit header (offset %s + 0) [in module %s]",
                length, prefixed_hex_string(h->sect_off), module);
  h->unit_length = uint32_t(length);
  h->initial_length_size = uint8_t(size);
  // The width of offsets follows from the form of the length: 4 bytes for a 4-byte length, 8 for
  // both the 12-byte and the 8-byte form.
  h->offset_size = size == 4 ? 4 : 8;
  h->version = in.u16();
  if (in.failed()) header_runs_off(section);
  if (h->version < 2 || h->version > 5)
    raise_error(
        "Dwarf Error: wrong version in compilation unit header (is %d, should be 2, 3, 4 "
        "or 5) [in module %s]",
        h->version, module);
  // Before version 5 the header has no unit type, so it comes from the kind of section read.
  // Version 5 stores it, and with it moves the address size in front of the abbreviation offset,
  // which is why that size is read in two places.
  if (h->version < 5) {
    h->unit_type = kind == rcuh_kind::TYPE ? DW_UT_type : DW_UT_compile;
  } else {
    h->unit_type = in.u8();
    if (in.failed()) header_runs_off(section);
    switch (h->unit_type) {
      case DW_UT_compile:
      case DW_UT_partial:
      case DW_UT_skeleton:
      case DW_UT_split_compile:
        if (kind == rcuh_kind::TYPE)
          raise_error(
              "Dwarf Error: wrong unit_type in compilation unit header (is %s, should be "
              "%s) [in module %s]",
              unit_type_text(h->unit_type), "DW_UT_type (0x02)", module);
        break;
      case DW_UT_type:
      case DW_UT_split_type:
        // A version 5 type unit lies among the compilation units in .debug_info, so a caller
        // asking for COMPILE can meet one; changing the kind makes the code below read its
        // signature and type offset.
        kind = rcuh_kind::TYPE;
        break;
      default:
        raise_error(
            "Dwarf Error: wrong unit_type in compilation unit header (is %#04x, should "
            "be one of: %s, %s, %s, %s or %s) [in module %s]",
            h->unit_type, "DW_UT_compile (0x01)", "DW_UT_skeleton (0x04)",
            "DW_UT_split_compile (0x05)", "DW_UT_type (0x02)", "DW_UT_split_type (0x06)", module);
    }
    h->address_size = in.u8();
  }
  h->abbrev_sect_off = read_offset_1(in, h->offset_size);
  if (h->version < 5) h->address_size = in.u8();
  if (in.failed()) header_runs_off(section);
  vof *owner = get_section_vof_owner(section);
  int sign = owner ? vof_sign_extends_vma(owner) : 0;
  if (sign < 0) zek_assert_not_reached("read_comp_unit_head: dwarf from non elf file");
  h->addresses_signed = uint8_t(sign);
  // These fields follow the common part of the header and must be consumed even by callers with no
  // use for them: the position after them is taken as the first DIE.
  if (kind == rcuh_kind::TYPE) {
    h->signature = in.u64();
    uint64_t type_offset = read_offset_1(in, h->offset_size);
    if (in.failed()) header_runs_off(section);
    if (type_offset > UINT32_MAX)
      raise_error(
          "Dwarf Error: Too big type_offset in compilation unit header (is %s) [in "
          "module %s]",
          unsigned_decimal_string(type_offset), module);
    h->type_cu_offset_in_tu = type_offset;
  } else if (h->unit_type == DW_UT_skeleton || h->unit_type == DW_UT_split_compile) {
    // Here the 8 bytes identify the split unit, in the same field that holds a type unit's
    // signature.
    h->signature = in.u64();
    if (in.failed()) header_runs_off(section);
  }
}

// Reads the header at the cursor and adds the checks that need the sections: the abbreviations
// must start inside their section and the unit must end inside its own. On return sect_off and
// first_die_offset are set, the latter counted from the start of the unit.
void read_checked_unit_header(dwarf2_per_objfile *state, comp_unit_head *h,
                              dwarf2_section_info *section, dwarf2_section_info *abbrev_section,
                              vof_cursor &in, rcuh_kind kind) {
  size_t start = in.pos();
  h->sect_off = start;
  const char *module = section_file_name(section);
  read_comp_unit_head(h, in, section, kind);
  h->first_die_offset = uint32_t(in.pos() - start);
  if (h->abbrev_sect_off >= section_size(state->of, abbrev_section))
    raise_error(
        "Dwarf Error: bad offset (%s) in compilation unit header (offset %s + 6) [in "
        "module %s]",
        prefixed_hex_string(h->abbrev_sect_off), prefixed_hex_string(h->sect_off), module);
  if (h->sect_off + get_cu_length(*h) > section->size)
    raise_error(
        "Dwarf Error: bad length (0x%x) in compilation unit header (offset %s + 0) [in "
        "module %s]",
        h->unit_length, prefixed_hex_string(h->sect_off), module);
  // Addresses of other widths cannot be read; refused here, before any
  // value of the unit is decoded.
  if (h->address_size != 2 && h->address_size != 4 && h->address_size != 8)
    raise_error(
        "Dwarf Error: bad address size (%d) in compilation unit header (offset %s + %d) "
        "[in module %s]",
        h->address_size, prefixed_hex_string(h->sect_off),
        h->version >= 5 ? h->initial_length_size + 3 : h->initial_length_size + 2 + h->offset_size,
        module);
}

namespace {

// Reading a unit's header maps the pages around it: a scan of every
// header gives back those it has passed, for only the units read later
// need them.  Small sections are left alone.
class pages_behind {
 public:
  explicit pages_behind(dwarf2_section_info *section) : section_(section) {}
  pages_behind(const pages_behind &) = delete;
  pages_behind &operator=(const pages_behind &) = delete;
  // Once a scan has given back any pages, the tail after the last stride goes too; a section
  // shorter than one stride never gets that far and stays mapped.
  ~pages_behind() {
    if (released_ > 0) release(section_->size);
  }
  // Positions must not go backwards: the difference is unsigned, and a position below the released
  // end would look like a huge distance.
  void passed(size_t pos) {
    if (pos - released_ >= stride) release(pos);
  }

 private:
  // 4 MiB: pages are given back in batches of at least this size rather than after every header.
  static constexpr size_t stride = size_t(4) << 20;
  // Virtual sections and those without a buffer are skipped, but the mark still moves on, so the
  // same range is not tried again.
  void release(size_t end) {
    if (!section_->is_virtual && section_->buffer && end > released_ && end <= section_->size)
      zek_vof_release_section_pages(section_->s.section, section_->buffer + released_,
                                    end - released_);
    released_ = end;
  }
  dwarf2_section_info *section_;
  size_t released_ = 0;
};

// The record of the unit whose header H was read from SECTION, owned by
// the state.
dwarf2_per_cu_data *new_comp_unit(dwarf2_per_objfile *state, const comp_unit_head &h,
                                  dwarf2_section_info *section, bool supplementary) {
  dwarf2_per_cu_data *p;
  if (h.unit_type == DW_UT_type) {
    auto *sig = new signatured_type;
    sig->signature = h.signature;
    sig->type_offset_in_tu = h.type_cu_offset_in_tu;
    sig->per_cu.is_debug_types = true;
    p = &sig->per_cu;
  } else {
    p = new dwarf2_per_cu_data;
  }
  // Ownership lies in owned_units alone; the lists and tables elsewhere hold plain pointers, so a
  // record can be in several of them or in none.
  state->owned_units.push_back(p);
  p->sect_off = h.sect_off;
  p->length = get_cu_length(h);
  p->in_supplementary = supplementary;
  p->per_objfile = state;
  p->section = section;
  return p;
}

void log_reading_units(const dwarf2_section_info *section) {
  if (dwarf_read_config.debug_dwarf_read)
    zek_stdlog->print_formatted("Reading %s for %s\n", get_section_name(section),
                                section_file_name(section));
}

// Walks the section from header to header without touching the DIEs between them. The length
// includes its own field and is thus at least 4, so each step moves forward, and the header check
// has made sure that the end lies within the section. Records are appended in section order, which
// the containing-unit search relies on.
void read_units_of_section(dwarf2_per_objfile *state, dwarf2_section_info *section,
                           dwarf2_section_info *abbrev, bool supplementary) {
  log_reading_units(section);
  dwarf2_read_section(state->of, section);
  vof_cursor in = section_cursor(section);
  pages_behind behind(section);
  while (!in.at_end()) {
    behind.passed(in.pos());
    comp_unit_head h;
    read_checked_unit_header(state, &h, section, abbrev, in, rcuh_kind::COMPILE);
    dwarf2_per_cu_data *p = new_comp_unit(state, h, section, supplementary);
    state->all_comp_units.push_back(p);
    static_cast<void>(in.seek(size_t(h.sect_off + p->length)));
  }
}

// A type unit's type DIE lies among its DIEs: past the header, before
// the end.
bool type_offset_within_unit(const comp_unit_head &h) {
  return h.type_cu_offset_in_tu >= h.first_die_offset && h.type_cu_offset_in_tu < get_cu_length(h);
}

void complaint_type_offset(const comp_unit_head &h, const dwarf2_section_info *section) {
  complaint(
      "type offset %s of the type unit at %s is outside the unit; the unit is ignored "
      "[in module %s]",
      prefixed_hex_string(h.type_cu_offset_in_tu), prefixed_hex_string(h.sect_off),
      section_file_name(section));
}

// The first abbreviation number of a unit's top DIE.
uint64_t first_abbrev_number(const dwarf2_section_info *section, const comp_unit_head &h) {
  vof_cursor in = section_cursor(section);
  if (!in.seek(size_t(h.sect_off + h.first_die_offset))) return 0;
  return in.uleb();
}

// COMP_UNITS, unless null, gets the record of every unit read, as
// read_units_of_section would make it.
void create_debug_type_hash_table(
    dwarf2_per_objfile *state, dwarf2_section_info *section,
    std::unique_ptr<std::unordered_map<uint64_t, signatured_type *>> &table, rcuh_kind kind,
    std::vector<dwarf2_per_cu_data *> *comp_units) {
  objfile *of = state->of;
  if (dwarf_read_config.debug_dwarf_read)
    zek_stdlog->print_formatted("Reading %s for %s:\n", get_section_name(section),
                                section_file_name(section));
  dwarf2_read_section(of, section);
  if (!section->buffer) return;
  vof_cursor in = section_cursor(section);
  pages_behind behind(section);
  while (!in.at_end()) {
    behind.passed(in.pos());
    comp_unit_head h;
    read_checked_unit_header(state, &h, section, &state->abbrev, in, kind);
    // Recorded before the filters below, since the list of units must also hold empty units and
    // those whose type offset is refused.
    if (comp_units) comp_units->push_back(new_comp_unit(state, h, section, false));
    uint64_t end = h.sect_off + get_cu_length(h);
    // The cursor moves to the next header before any of the continue statements, so a skipped unit
    // cannot be read again.
    static_cast<void>(in.seek(size_t(end)));
    if (h.sect_off + h.first_die_offset >= end || first_abbrev_number(section, h) == 0 ||
        h.unit_type != DW_UT_type)
      continue;
    if (!type_offset_within_unit(h)) {
      complaint_type_offset(h, section);
      continue;
    }
    if (!table) {
      table = std::make_unique<std::unordered_map<uint64_t, signatured_type *>>();
      table->reserve(41);
    }
    auto *sig = new signatured_type;
    state->owned_units.push_back(&sig->per_cu);
    sig->signature = h.signature;
    sig->type_offset_in_tu = h.type_cu_offset_in_tu;
    sig->per_cu.is_debug_types = true;
    sig->per_cu.section = section;
    sig->per_cu.sect_off = h.sect_off;
    sig->per_cu.length = get_cu_length(h);
    sig->per_cu.per_objfile = state;
    // Two units with the same signature draw a complaint and the later one takes the slot. The
    // earlier record stays in owned_units and is freed with the others, though the table no longer
    // leads to it.
    signatured_type *&slot = (*table)[h.signature];
    if (slot)
      complaint(
          "debug type entry at offset %s is duplicate to the entry at offset %s, signature %s",
          prefixed_hex_string(h.sect_off), prefixed_hex_string(slot->per_cu.sect_off),
          prefixed_hex_string(h.signature));
    slot = sig;
    if (dwarf_read_config.debug_dwarf_read > 1)
      zek_stdlog->print_formatted("  offset %s, signature %s\n", prefixed_hex_string(h.sect_off),
                                  prefixed_hex_string(h.signature));
  }
}

}  // namespace

// Lists the units of .debug_info, taking the list left by create_all_type_units when there is one
// and scanning the section otherwise.
void create_all_comp_units(dwarf2_per_objfile *state) {
  zek_assert_as(state->all_comp_units.empty(), "dwarf2_per_objfile->all_comp_units.empty ()");
  if (state->scanned_comp_units) {
    log_reading_units(&state->info);
    state->all_comp_units = std::move(*state->scanned_comp_units);
    state->scanned_comp_units.reset();
  } else {
    read_units_of_section(state, &state->info, &state->abbrev, false);
  }
  // The supplementary file's units must come after the main file's:
  // dwarf2_find_containing_comp_unit searches the list as ordered by that flag first and by offset
  // second.
  if (supplementary_file *supp = get_supplementary_file(state))
    read_units_of_section(state, &supp->info, &supp->abbrev, true);
}

// Collects the type units of .debug_info and of the separate type sections into one table, then
// into a sorted list. Returns false when there are none, leaving the list and the signature table
// as they were.
bool create_all_type_units(dwarf2_per_objfile *state) {
  std::unique_ptr<std::unordered_map<uint64_t, signatured_type *>> table;
  // Before the units are listed the scan of .debug_info's headers lists
  // them too, for create_all_comp_units: each page of the section is then
  // mapped by one scan, not two.
  std::optional<std::vector<dwarf2_per_cu_data *>> comp_units;
  // An engaged but empty list still counts as a finished scan for create_all_comp_units. When the
  // units are already listed nothing is collected, as a second set of records would go unused.
  if (state->all_comp_units.empty()) comp_units.emplace();
  create_debug_type_hash_table(state, &state->info, table, rcuh_kind::COMPILE,
                               comp_units ? &*comp_units : nullptr);
  state->scanned_comp_units = std::move(comp_units);
  for (dwarf2_section_info &types : state->types)
    create_debug_type_hash_table(state, &types, table, rcuh_kind::TYPE, nullptr);
  if (!table) return false;
  zek_assert_as(state->all_type_units.empty(), "dwarf2_per_objfile->all_type_units.empty ()");
  state->all_type_units.reserve(table->size());
  for (auto &entry : *table) state->all_type_units.push_back(entry.second);
  // The table's order is the hash's; units are listed by offset instead,
  // which is stable from run to run.
  std::sort(state->all_type_units.begin(), state->all_type_units.end(),
            [](const signatured_type *a, const signatured_type *b) {
              return a->per_cu.section != b->per_cu.section
                         ? a->per_cu.section < b->per_cu.section
                         : a->per_cu.sect_off < b->per_cu.sect_off;
            });
  // Moved last, because the list above is filled from the table.
  state->type_units_by_signature = std::move(table);
  return true;
}

// Adds a type unit found after the tables were made. The new record has a signature but no
// section, offset or length; the caller has to supply these before the unit is read. The signature
// must not be in the table yet.
signatured_type *add_type_unit(dwarf2_per_objfile *state, uint64_t signature) {
  // Counts the times the list is full and the push below has to reallocate it.
  if (state->all_type_units.size() == state->all_type_units.capacity()) ++state->type_unit_stats[4];
  auto *sig = new signatured_type;
  state->owned_units.push_back(&sig->per_cu);
  sig->per_cu.is_debug_types = true;
  sig->per_cu.per_objfile = state;
  sig->signature = signature;
  state->all_type_units.push_back(sig);
  if (!state->type_units_by_signature)
    state->type_units_by_signature =
        std::make_unique<std::unordered_map<uint64_t, signatured_type *>>();
  signatured_type *&slot = (*state->type_units_by_signature)[signature];
  zek_assert_as(slot == nullptr, "*slot == NULL");
  slot = sig;
  return sig;
}

// Finds the unit that covers an offset by binary search. With units at 0 (length 0x40) and 0x40
// (length 0x60), offset 0x50 passes the first, which ends at 0x40, and stops at the second, which
// ends at 0xa0. Offset 0xa0 is past both and raises an error.
dwarf2_per_cu_data *dwarf2_find_containing_comp_unit(uint64_t offset, bool in_supplementary,
                                                     dwarf2_per_objfile *state) {
  const auto &units = state->all_comp_units;
  const char *module = objfile_name(state->of);
  if (units.empty())
    raise_error("Dwarf Error: could not find partial DIE containing offset %s [in module %s]",
                prefixed_hex_string(offset), module);
  // The first unit whose flag is greater, or equal with an end past the offset.
  auto it = std::partition_point(units.begin(), units.end(), [&](const dwarf2_per_cu_data *u) {
    // When the flags differ the offsets belong to different files and cannot be compared, so the
    // flag alone decides the side.
    if (u->in_supplementary != in_supplementary) return u->in_supplementary < in_supplementary;
    return u->sect_off + u->length <= offset;
  });
  // Past the end, the last unit stands in so that the checks below have a record to look at; the
  // final length check then refuses the offset.
  if (it == units.end()) it = units.end() - 1;
  size_t low = size_t(it - units.begin());
  dwarf2_per_cu_data *u = units[low];
  if (u->in_supplementary != in_supplementary || (u->sect_off > offset && low == 0))
    raise_error("Dwarf Error: could not find partial DIE containing offset %s [in module %s]",
                prefixed_hex_string(offset), module);
  // The offset lies before this unit but not before the first one, so the preceding unit, which
  // starts at or before it, is the answer.
  if (u->sect_off > offset) {
    zek_assert_as(units[low - 1]->sect_off <= offset,
                  "dwarf2_per_objfile->all_comp_units[low-1]->sect_off <= sect_off");
    return units[low - 1];
  }
  if (low == units.size() - 1 && offset >= u->sect_off + u->length)
    raise_error("invalid dwarf2 offset %s", prefixed_hex_string(offset));
  return u;
}

namespace {

// What one unit read owns: the unit it made and the abbreviations it read.
struct unit_read {
  std::unique_ptr<dwarf2_cu> made;
  abbrev_table_up abbrevs;
};

// A unit's abbreviations: the supplementary file's for a unit read from it.
dwarf2_section_info *unit_abbrev_section(dwarf2_per_cu_data *p) {
  dwarf2_per_objfile *state = p->per_objfile;
  if (p->in_supplementary)
    if (supplementary_file *supp = get_supplementary_file(state)) return &supp->abbrev;
  return &state->abbrev;
}

// The header of a unit read again, or its first DIE position when known.
size_t position_unit(dwarf2_per_cu_data *p, dwarf2_cu *cu, bool reread_header) {
  dwarf2_per_objfile *state = p->per_objfile;
  if (cu->header.first_die_offset != 0 && !reread_header)
    return size_t(p->sect_off + cu->header.first_die_offset);
  vof_cursor in = section_cursor(p->section);
  static_cast<void>(in.seek(size_t(p->sect_off)));
  read_checked_unit_header(state, &cu->header, p->section, unit_abbrev_section(p), in,
                           p->is_debug_types ? rcuh_kind::TYPE : rcuh_kind::COMPILE);
  if (p->is_debug_types) {
    signatured_type *sig = as_signatured_type(p);
    // Units named by an index were not checked when the tables were made.
    if (!type_offset_within_unit(cu->header))
      raise_error(
          "Dwarf Error: type offset %s of the type unit at %s is outside the unit [in "
          "module %s]",
          prefixed_hex_string(cu->header.type_cu_offset_in_tu), prefixed_hex_string(p->sect_off),
          section_file_name(p->section));
    zek_assert_as(sig->signature == cu->header.signature,
                  "sig_type->signature == cu->header.signature");
    zek_assert_as(sig->type_offset_in_tu == cu->header.type_cu_offset_in_tu,
                  "sig_type->type_offset_in_tu == cu->header.type_cu_offset_in_tu");
    zek_assert_as(p->sect_off == cu->header.sect_off, "this_cu->sect_off == cu->header.sect_off");
    // For a type unit the length is stored rather than compared, and the type's place in the
    // section is derived: a unit at 0x100 with type offset 0x1d has its type at 0x11d.
    p->length = get_cu_length(cu->header);
    sig->type_offset_in_section = p->sect_off + sig->type_offset_in_tu;
  } else {
    zek_assert_as(p->sect_off == cu->header.sect_off, "this_cu->sect_off == cu->header.sect_off");
    zek_assert_as(p->length == get_cu_length(cu->header),
                  "this_cu->length == get_cu_length (&cu->header)");
  }
  p->version = cu->header.version;
  return in.pos();
}

// A unit made by a read with keep goes to the head of the cache.
void keep_unit(dwarf2_per_objfile *state, dwarf2_per_cu_data *p, std::unique_ptr<dwarf2_cu> &made,
               bool keep) {
  if (!made || !keep) return;
  dwarf2_cu *kept = made.release();
  kept->cached_next = state->cached_units ? state->cached_units->cu : nullptr;
  state->cached_units = p;
}

// A unit without DIEs: the header fills it, or its first abbreviation number is the 0 of a null
// entry. Such a unit is skipped before its abbreviations are read.
bool is_dummy_unit(dwarf2_per_cu_data *p, size_t pos) {
  if (pos >= p->sect_off + p->length) return true;
  vof_cursor in = section_cursor(p->section);
  return !in.seek(pos) || in.uleb() == 0;
}

}  // namespace

// Reads a unit's header, abbreviations and top DIE, moves on to the split unit if the top DIE
// names one, and calls the reader with the result. The reader is not called for an empty unit, for
// a partial unit when skip_partial is set, or when the split unit cannot be read. In those cases a
// unit made here is destroyed again, and the record's cu is null once more.
void init_cutu_and_read_dies(dwarf2_per_cu_data *p, abbrev_table *table, bool use_existing,
                             bool keep, bool skip_partial, die_reader_func reader, void *data) {
  dwarf2_per_objfile *state = p->per_objfile;
  if (dwarf_read_config.debug_dwarf_die)
    zek_stdlog->print_formatted("Reading %s unit at offset %s\n",
                                p->is_debug_types ? "type" : "comp",
                                prefixed_hex_string(p->sect_off));
  // An existing unit may belong to the cache, so asking for one without keep would leave it
  // unclear who frees it.
  zek_assert_as(!use_existing || keep, "keep");
  if (p->reading_dwo_directly) {
    zek_assert_as(p->is_debug_types, "this_cu->is_debug_types");
    zek_assert_as(table == nullptr, "abbrev_table == NULL");
  }
  dwarf2_read_section(state->of, p->section);
  unit_read owned;
  dwarf2_cu *cu;
  if (use_existing && p->cu) {
    cu = p->cu;
  } else {
    zek_assert_as(p->cu == nullptr, "this_cu->cu == NULL");
    owned.made = std::make_unique<dwarf2_cu>(p);
    cu = owned.made.get();
  }
  die_reader_specs specs;
  die_info *top;
  bool has_children;
  size_t pos;
  if (p->reading_dwo_directly) {
    // A type unit of a split file, with no skeleton: the file's
    // compilation directory stands in for the skeleton's.
    signatured_type *sig = as_signatured_type(p);
    zek_assert_as(sig->dwo_unit != nullptr, "sig_type->dwo_unit != NULL");
    if (!owned.made)
      zek_assert_as(cu->dwo_unit == sig->dwo_unit, "this_cu->cu->dwo_unit == sig_type->dwo_unit");
    dwo_file *file = sig->dwo_unit->file;
    if (!read_cutu_die_from_dwo(cu, sig->dwo_unit, nullptr,
                                file->has_comp_dir ? file->comp_dir.c_str() : nullptr, &specs, &pos,
                                &top, &has_children, &owned.abbrevs))
      return;
    reader(&specs, pos, top, has_children, data);
    keep_unit(state, p, owned.made, keep);
    return;
  }
  // A unit loaded from a split file holds that file's header: the
  // skeleton is read again.
  pos = position_unit(p, cu, cu->dwo_unit != nullptr);
  if (is_dummy_unit(p, pos)) return;
  // A table passed in is borrowed and must be the one at this unit's abbreviation offset, since
  // the numbers in the DIEs mean nothing in another table.
  if (table) {
    zek_assert_as(cu->header.abbrev_sect_off == table->sect_off,
                  "cu->header.abbrev_sect_off == abbrev_table->sect_off");
  } else {
    owned.abbrevs = read_abbrev_table(state, unit_abbrev_section(p), cu->header.abbrev_sect_off);
    table = owned.abbrevs.get();
  }
  init_cu_die_reader(&specs, cu, p->section, table);
  read_unit_index_bases(&specs, pos);
  pos = read_die_traced(&specs, pos, &top, &has_children);
  if (!top) return;
  // Leaves before the reader and before keep_unit, so a partial unit skipped here does not enter
  // the cache.
  if (skip_partial && top->tag == DW_TAG_partial_unit) return;
  dwarf2_cu *named = cu;
  if (dwo_name_attr(top, &named)) {
    if (has_children)
      complaint("compilation unit with DW_AT_GNU_dwo_name has children (offset %s) [in module %s]",
                prefixed_hex_string(p->sect_off), section_file_name(p->section));
    // The skeleton's split unit stands in for it; without one the
    // skeleton itself is read.
    if (dwo_unit *d = lookup_dwo_unit(p, cu, top))
      if (!read_cutu_die_from_dwo(cu, d, top, nullptr, &specs, &pos, &top, &has_children,
                                  &owned.abbrevs))
        return;
  }
  reader(&specs, pos, top, has_children, data);
  // Comes after the reader, so a unit whose reader raises an error is freed by its owner and does
  // not enter the cache half read.
  keep_unit(state, p, owned.made, keep);
}

// Reads one unit for the length of the reader call, without going from a skeleton to its split
// unit. The unit is local and is destroyed on return, so the reader must not keep pointers into
// it. The record must have no loaded unit at the start.
void init_cutu_and_read_dies_no_follow(dwarf2_per_cu_data *p, dwo_file *file,
                                       die_reader_func reader, void *data, bool top_only,
                                       abbrev_table_up *reuse) {
  dwarf2_per_objfile *state = p->per_objfile;
  if (dwarf_read_config.debug_dwarf_die)
    zek_stdlog->print_formatted("Reading %s unit at offset %s\n",
                                p->is_debug_types ? "type" : "comp",
                                prefixed_hex_string(p->sect_off));
  zek_assert_as(p->cu == nullptr, "this_cu->cu == NULL");
  dwarf2_section_info *abbrev_section = file ? &file->sections.abbrev : unit_abbrev_section(p);
  dwarf2_read_section(state->of, p->section);
  auto cu = std::make_unique<dwarf2_cu>(p);
  vof_cursor in = section_cursor(p->section);
  if (!in.seek(size_t(p->sect_off))) section_overflow_error(p->section);
  read_checked_unit_header(state, &cu->header, p->section, abbrev_section, in,
                           p->is_debug_types ? rcuh_kind::TYPE : rcuh_kind::COMPILE);
  p->length = get_cu_length(cu->header);
  size_t pos = in.pos();
  if (is_dummy_unit(p, pos)) return;
  uint32_t last = 0;
  // Asks for the abbreviations only up to the top DIE's own, as nothing else of the unit is to be
  // decoded. The copied cursor leaves the real position at the number, where the DIE is read from
  // later.
  if (top_only) {
    // The top DIE's number; one the table lacks reads the table whole.
    vof_cursor at = in;
    unsigned length;
    uint64_t number = read_uleb128(at, &length);
    if (!at.failed() && number > 0 && number <= UINT32_MAX) last = uint32_t(number);
  }
  // A table cut short for a top DIE must not be passed on to a later unit, which may need the
  // abbreviations it lacks; hence reuse is ignored with top_only here and below.
  abbrev_table_up table =
      reuse && !top_only
          ? read_abbrev_table_reusing(state, abbrev_section, cu->header.abbrev_sect_off, reuse)
          : read_abbrev_table(state, abbrev_section, cu->header.abbrev_sect_off, last);
  die_reader_specs specs;
  init_cu_die_reader(&specs, cu.get(), p->section, table.get());
  specs.dwo_file = file;
  if (!file) read_unit_index_bases(&specs, pos);
  die_info *top;
  bool has_children;
  pos = read_die_traced(&specs, pos, &top, &has_children);
  if (top) reader(&specs, pos, top, has_children, data);
  // Handed over after the reader is done, since specs points at the table until then.
  if (reuse && !top_only) *reuse = std::move(table);
}

namespace {

// The reader callback behind a full load: builds the DIE tree and its offset index, then fills in
// the facts of the unit that come from the top DIE. The language to assume without DW_AT_language
// arrives through data.
void load_full_reader(const die_reader_specs *reader, size_t pos, die_info *top, bool has_children,
                      void *data) {
  dwarf2_cu *cu = reader->unit;
  zek_assert_as(cu->die_hash == nullptr, "cu->die_hash == NULL");
  // The size is an estimate of one DIE for every 12 bytes, so a unit of 1200 bytes starts with
  // room for 100.
  cu->die_hash = std::make_unique<die_hash_table>(size_t(cu->header.unit_length / 12));
  cu->die_hash->insert(top);
  if (has_children) {
    size_t end;
    top->child = read_die_tree(reader, pos, &end, top);
  }
  // A non-null unit_die is also the sign that the DIEs are loaded, which queue_unit_if_needed
  // tests.
  cu->unit_die = top;
  prepare_unit_language(cu, top, *static_cast<language *>(data));
  find_unit_base_address(top, cu);
}

}  // namespace

// Takes over a unit object that already exists for the record, provided its DIEs have not been
// loaded, and keeps the result in the cache. The address of pretend can be passed because the
// reader runs before this call returns.
void load_full_comp_unit(dwarf2_per_cu_data *p, bool skip_partial, language pretend) {
  zek_assert_as(!p->is_debug_types, "! this_cu->is_debug_types");
  init_cutu_and_read_dies(p, nullptr, true, true, skip_partial, load_full_reader, &pretend);
}

// Loads a type unit into a new unit object that goes to the cache; unlike a compilation unit it
// must have none beforehand.
void read_signatured_type(signatured_type *sig) {
  zek_assert_as(sig->per_cu.is_debug_types, "per_cu->is_debug_types");
  zek_assert_as(sig->per_cu.cu == nullptr, "per_cu->cu == NULL");
  language lang = language_minimal;
  init_cutu_and_read_dies(&sig->per_cu, nullptr, false, true, false, load_full_reader, &lang);
  sig->per_cu.type_unit_read = true;
}

void load_full_type_unit(dwarf2_per_cu_data *p) {
  // A null section marks a type-unit group, which stands for several units and has no DIEs of its
  // own to load.
  zek_assert_as(p->section != nullptr, "! IS_TYPE_UNIT_GROUP (per_cu)");
  zek_assert_as(p->is_debug_types, "per_cu->is_debug_types");
  zek_assert_as(p->cu == nullptr, "per_cu->cu == NULL");
  read_signatured_type(as_signatured_type(p));
  zek_assert_as(p->cu != nullptr, "per_cu->cu != NULL");
}

void load_unit(dwarf2_per_cu_data *p, bool skip_partial) {
  if (p->is_debug_types)
    load_full_type_unit(p);
  else
    load_full_comp_unit(p, skip_partial, language_minimal);
}

// Maps a DW_AT_language code to the debugger's language. Several codes share one result, and
// unknown codes give language_minimal rather than an error.
language dwarf_language_of(uint64_t dw_lang) {
  switch (dw_lang) {
    case DW_LANG_C89:
    case DW_LANG_C:
    case DW_LANG_C99:
    case DW_LANG_UPC:
    case DW_LANG_C11:
      return language_c;
    case DW_LANG_C_plus_plus:
    case DW_LANG_ObjC_plus_plus:
    case DW_LANG_Java:
    case DW_LANG_C_plus_plus_11:
    case DW_LANG_C_plus_plus_14:
      return language_cplus;
    case DW_LANG_Ada83:
    case DW_LANG_Ada95:
      return language_ada;
    case DW_LANG_Fortran77:
    case DW_LANG_Fortran90:
    case DW_LANG_Fortran95:
    case DW_LANG_Fortran03:
    case DW_LANG_Fortran08:
      return language_fortran;
    case DW_LANG_Pascal83:
      return language_pascal;
    case DW_LANG_Modula2:
      return language_m2;
    case DW_LANG_ObjC:
      return language_objc;
    case DW_LANG_D:
      return language_d;
    case DW_LANG_Go:
      return language_go;
    case DW_LANG_Rust:
    case 0x9000:
      return language_rust;
    case DW_LANG_OpenCL:
      return language_opencl;
    case DW_LANG_Mips_Assembler:
      return language_asm;
    default:
      return language_minimal;
  }
}

// Sets the unit's language and producer from its top DIE. A missing attribute gives the pretend
// language, but an attribute with an unknown code gives language_minimal.
void prepare_unit_language(dwarf2_cu *cu, die_info *top, language pretend) {
  dwarf2_cu *at = cu;
  attribute *attr = find_die_attr(top, DW_AT_language, &at);
  cu->lang = attr ? dwarf_language_of(uint64_t(constant_attr_value(attr, 0))) : pretend;
  // Objective-C++ is mapped to C++ above, so this flag is what still tells the two apart.
  cu->objc_messages =
      attr && uint64_t(constant_attr_value(attr, 0)) == uint64_t(DW_LANG_ObjC_plus_plus);
  cu->language_def = language_by_code(cu->lang);
  // The first lookup may have moved at to another unit while following references, so the second
  // has to start from this one again.
  at = cu;
  cu->producer = string_attr(top, DW_AT_producer, &at);
}

std::vector<dwarf2_queue_item> &dwarf2_queue() {
  static std::vector<dwarf2_queue_item> queue;
  return queue;
}

void queue_unit(dwarf2_per_cu_data *p, language pretend) {
  p->queued = true;
  dwarf2_queue().push_back({p, pretend});
}

// Returns true when the caller has to load the unit. During partial reading nothing is queued and
// the answer just tells whether the DIEs are absent; otherwise the unit is queued unless it is
// queued or loaded already.
bool queue_unit_if_needed(dwarf2_cu *dependent, dwarf2_per_cu_data *p, language pretend) {
  if (p->per_objfile->reading_partial_symbols) return !p->cu || !p->cu->unit_die;
  // Recorded before the early returns below, because aging needs the reference even when the unit
  // is already loaded: it keeps p for as long as the dependent unit is kept.
  if (dependent) {
    if (!dependent->referenced_units)
      dependent->referenced_units = std::make_unique<std::unordered_set<dwarf2_per_cu_data *>>();
    dependent->referenced_units->insert(p);
  }
  if (p->queued) return false;
  if (p->cu) {
    // Counts as a use and restarts the unit's age, so the next aging pass does not drop it for
    // being old.
    p->cu->age = 0;
    return false;
  }
  queue_unit(p, pretend);
  return true;
}

// Empties the queue after expansion, whether or not it was finished. Items still flagged as queued
// were not dealt with, so their loaded units are freed; an item whose flag is already clear keeps
// its unit.
void dwarf2_queue_cleanup() {
  for (dwarf2_queue_item &item : dwarf2_queue()) {
    if (item.per_cu->queued && item.per_cu->cu) free_cached_unit(item.per_cu);
    item.per_cu->queued = false;
  }
  dwarf2_queue().clear();
}

namespace {

dwarf2_per_cu_data *next_cached(dwarf2_per_cu_data *p) {
  dwarf2_cu *next = p->cu->cached_next;
  return next ? next->per_cu : nullptr;
}

// Marks the unit and every loaded unit that can be reached through its references. The work list
// takes the place of recursion, so long chains do not use up the call stack, and the mark stops
// cycles.
void mark_with_references(dwarf2_cu *cu) {
  std::vector<dwarf2_cu *> work{cu};
  while (!work.empty()) {
    dwarf2_cu *c = work.back();
    work.pop_back();
    if (c->keep_mark) continue;
    c->keep_mark = true;
    if (c->referenced_units)
      for (dwarf2_per_cu_data *r : *c->referenced_units)
        if (r->cu && !r->cu->keep_mark) work.push_back(r->cu);
  }
}

}  // namespace

// A mark and sweep over the cached units. With a maximum age of 5, a unit of age 5 becomes 6 and
// is dropped, unless a unit still young enough refers to it directly or through others.
void age_cached_units(dwarf2_per_objfile *state) {
  // Needs a pass of its own: marking one unit may mark others further down the list, and clearing
  // those later would lose the mark.
  for (dwarf2_per_cu_data *p = state->cached_units; p; p = next_cached(p)) p->cu->keep_mark = false;
  for (dwarf2_per_cu_data *p = state->cached_units; p; p = next_cached(p)) {
    ++p->cu->age;
    if (p->cu->age <= dwarf_read_config.max_cache_age) mark_with_references(p->cu);
  }
  dwarf2_per_cu_data *prev = nullptr;
  for (dwarf2_per_cu_data *p = state->cached_units; p;) {
    // The link is stored in the loaded unit and goes away with it, so the next record is fetched
    // before the delete.
    dwarf2_per_cu_data *next = next_cached(p);
    if (p->cu->keep_mark) {
      prev = p;
    } else {
      if (prev)
        prev->cu->cached_next = next ? next->cu : nullptr;
      else
        state->cached_units = next;
      // Frees the loaded unit but not its record, whose cu becomes null, so the unit can be loaded
      // again later.
      delete p->cu;
    }
    p = next;
  }
}

void free_cached_units(dwarf2_per_objfile *state) {
  dwarf2_per_cu_data *p = state->cached_units;
  while (p) {
    dwarf2_per_cu_data *next = next_cached(p);
    delete p->cu;
    p = next;
  }
  state->cached_units = nullptr;
}

// Unlinks one unit from the cached list and frees it. A record that is not in the list is left
// alone, even if it has a loaded unit.
void free_cached_unit(dwarf2_per_cu_data *target) {
  dwarf2_per_objfile *state = target->per_objfile;
  dwarf2_per_cu_data *prev = nullptr;
  for (dwarf2_per_cu_data *p = state->cached_units; p; prev = p, p = next_cached(p)) {
    if (p != target) continue;
    dwarf2_per_cu_data *next = next_cached(p);
    if (prev)
      prev->cu->cached_next = next ? next->cu : nullptr;
    else
      state->cached_units = next;
    delete p->cu;
    return;
  }
}

// For a separate debug file this is the objfile it was split from, which is the one the rest of
// the debugger knows the program by.
objfile *dwarf_unit_objfile(const dwarf2_per_cu_data *p) {
  objfile *of = p->per_objfile->of;
  return of->separate_debug_objfile_backlink ? of->separate_debug_objfile_backlink : of;
}

uint64_t dwarf_unit_text_offset(const dwarf2_per_cu_data *p) {
  objfile *of = p->per_objfile->of;
  if (of->sect_index_text < 0)
    raise_internal_error(zek_source_file, __LINE__, "sect_index_text not initialized");
  return objfile_section_offset(of, of->sect_index_text);
}

int dwarf_unit_version(const dwarf2_per_cu_data *p) { return p->version; }

dwarf2_per_cu_data *dwarf2_per_objfile::get_cu(int index) const {
  zek_assert_as(index >= 0 && size_t(index) < all_comp_units.size(),
                "index >= 0 && index < this->all_comp_units.size ()");
  return all_comp_units[size_t(index)];
}

signatured_type *dwarf2_per_objfile::get_tu(int index) const {
  zek_assert_as(index >= 0 && size_t(index) < all_type_units.size(),
                "index >= 0 && index < this->all_type_units.size ()");
  return all_type_units[size_t(index)];
}

// Numbers both lists as one, compilation units first: with 3 of them, index 4 is type unit 1.
dwarf2_per_cu_data *dwarf2_per_objfile::get_cutu(int index) const {
  if (index >= 0 && size_t(index) < all_comp_units.size()) return all_comp_units[size_t(index)];
  size_t t = size_t(index) - all_comp_units.size();
  // A negative index wraps to a large t above; the signed test catches it before the list is used.
  zek_assert_as(index >= 0 && t < all_type_units.size(), "index < this->all_type_units.size ()");
  return &all_type_units[t]->per_cu;
}

uint64_t read_address(vof_cursor &in, const comp_unit_head &header, unsigned *length) {
  // Unit headers with other sizes are refused when read, so this is an
  // invariant of the reader.
  unsigned size = header.address_size;
  if (size != 2 && size != 4 && size != 8)
    raise_internal_error(zek_source_file, __LINE__,
                         header.addresses_signed
                             ? "read_address: bad switch, signed [in module %s]"
                             : "read_address: bad switch, unsigned [in module %s]",
                         "");
  if (length) *length = size;
  // When addresses are signed, a 4-byte 0x80000000 becomes 0xffffffff80000000, so it compares
  // equal to the same address held in 64 bits elsewhere.
  return header.addresses_signed ? uint64_t(in.sval(size)) : in.uval(size);
}

// DW_AT_entry_pc wins over DW_AT_low_pc when both are present. The separate flag is needed because
// 0 is a possible base address and cannot stand for an absent one.
void find_unit_base_address(die_info *die, dwarf2_cu *cu) {
  cu->base_address = 0;
  cu->base_address_known = false;
  attribute *attr = die_attr(die, DW_AT_entry_pc, cu);
  if (!attr) attr = die_attr(die, DW_AT_low_pc, cu);
  if (!attr) return;
  cu->base_address = attr->u.addr;
  cu->base_address_known = true;
}

// Works out the facts that depend on the producer string and stores them in the unit. It needs
// cu->producer, so prepare_unit_language has to run first; otherwise the result for a missing
// string would be kept.
void check_unit_producer(dwarf2_cu *cu) {
  const producer_facts &f = cu->producer_info = parse_producer(cu->producer);
  switch (f.front_end) {
    case producer_front_end::tolk:
      // Without a version number the before flags keep their initial values, as there is nothing
      // to compare.
      if (!f.version.known()) break;
      // Version 4.5 sets the first flag and not the second; version 4.2 sets both.
      cu->producer_ocraxx_before_4_6 = !f.version.at_least(4, 6);
      cu->producer_ocra_before_4_3 = !f.version.at_least(4, 3);
      break;
    case producer_front_end::intel:
      if (!f.version.known()) break;
      cu->producer_intel = true;
      cu->producer_intel_before_14 = f.version.major < 14;
      break;
    case producer_front_end::codewarrior:
      cu->producer_codewarrior = true;
      break;
    default:
      break;
  }
  // Tested apart from the switch, since different front ends can share this back end. The
  // architecture comes from the objfile, not from the producer string.
  if (f.back_end == producer_back_end::llvm) {
    zekarch *arch = objfile_architecture(cu->of());
    const vof_arch_info *info = arch ? zekarch_vof_arch_info(arch) : nullptr;
    cu->llvm_sparc32 = info != nullptr && info->arch == vof_arch_sparc &&
                       info->address_bits == 32 && zekarch_byte_order(arch) == ZEKARCH_BIG;
  }
  // The string is parsed once for each unit; unit_producer and llvm_sparc32_unit_writes test this
  // flag before they use the stored facts.
  cu->producer_checked = true;
}

const producer_facts &unit_producer(dwarf2_cu *cu) {
  if (!cu->producer_checked) check_unit_producer(cu);
  return cu->producer_info;
}

// Tells whether the unit's producer writes the given form of output, which is false for units
// outside 32-bit big-endian SPARC and when the corrections are off.
bool llvm_sparc32_unit_writes(dwarf2_cu *cu, llvm_sparc_output what) {
  const char *mode = dwarf_read_config.llvm_corrections;
  // Compares pointers, not text: the setting must hold the very constants named here, and an equal
  // string at another address would not match.
  if (mode == llvm_corrections_off) return false;
  if (!cu->producer_checked) check_unit_producer(cu);
  if (!cu->llvm_sparc32) return false;
  if (mode == llvm_corrections_all &&
      cu->producer_info.front_end == producer_front_end::compiler_step) {
    // Read as if clang had written the unit alone.
    producer_facts as_clang = cu->producer_info;
    as_clang.step_revision = 0;
    return producer_writes(as_clang, what);
  }
  return producer_writes(cu->producer_info, what);
}
