// The lower half of the DWARF reader: finding and loading the debug sections
// of a file or of its separate debug file, placing the sections of a
// relocatable object at distinct addresses for the length of a query, and
// reading unit headers, abbreviation tables, attribute values and range
// lists.  Every byte is read through a bounds-checked cursor limited to the
// section or unit it belongs to.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "libmoru/dwarf_constants.h"
#include "vof/alloc.h"
#include "vof/compress.h"
#include "vof/debug.h"
#include "vof/dwarf/dwarf2.h"
#include "vof/dwarf/form_value.h"
#include "vof/dwarf/units.h"
#include "vof/handle.h"
#include "vof/link.h"
#include "vof/plugin.h"

// Debug information is opened once per file and then read unit by unit from a cached buffer.
// _vof_dwarf2_load_debug_info builds the state, picks the file that holds the debug sections,
// gives clashing sections their temporary addresses and loads the info bytes. dwarf_next_unit then
// takes one unit per call from info_pos, finds its abbreviation table and decodes the attributes
// of its top entry. Other sections are loaded when an attribute first needs them, through
// dwarf_load_section, and stay in the file record. Whoever asks for placing must call
// dwarf_unplace_sections after the query, because the next load compares section addresses with
// those saved before placing.
const dwarf_debug_section_name dwarf_debug_section_names[24] = {
    {".debug_abbrev", ".zdebug_abbrev"},
    {".debug_aranges", ".zdebug_aranges"},
    {".debug_frame", ".zdebug_frame"},
    {".debug_info", ".zdebug_info"},
    {".debug_info", ".zdebug_info"},
    {".debug_line", ".zdebug_line"},
    {".debug_loc", ".zdebug_loc"},
    {".debug_macinfo", ".zdebug_macinfo"},
    {".debug_macro", ".zdebug_macro"},
    {".debug_pubnames", ".zdebug_pubnames"},
    {".debug_pubtypes", ".zdebug_pubtypes"},
    {".debug_ranges", ".zdebug_ranges"},
    {".debug_static_func", ".zdebug_static_func"},
    {".debug_static_vars", ".zdebug_static_vars"},
    {".debug_str", ".zdebug_str"},
    {".debug_str", ".zdebug_str"},
    {".debug_line_str", ".zdebug_line_str"},
    {".debug_types", ".zdebug_types"},
    {".debug_sfnames", ".zdebug_sfnames"},
    {".debug_srcinfo", ".zebug_srcinfo"},
    {".debug_funcnames", ".zdebug_funcnames"},
    {".debug_typenames", ".zdebug_typenames"},
    {".debug_varnames", ".zdebug_varnames"},
    {".debug_weaknames", ".zdebug_weaknames"},
};

// The message is formatted here first and handed on through "%s", so a percent sign inside the
// finished text is not read as a format again. Text beyond 511 characters is cut off. The error
// code is set after reporting and becomes vof_error_bad_value, whatever it was before.
void dwarf_error(const char *format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  _vof_report_error("%s", text);
  vof_set_error(vof_error_bad_value);
}

// These are the forms for which dwarf_decode_attribute fills `str`. Ask this before using `str`,
// and still expect null, since an empty or unterminated string in a string section decodes to
// null.
bool dwarf_is_string_form(uint32_t form) {
  return form == DW_FORM_string || form == DW_FORM_strp || form == DW_FORM_line_strp ||
         form == DW_FORM_GNU_strp_alt;
}

// The counterpart for `block` and `block_size`: a block of length 0 passes this test too, but its
// `block` is null.
bool dwarf_is_block_form(uint32_t form) {
  return form == DW_FORM_block1 || form == DW_FORM_block2 || form == DW_FORM_block4 ||
         form == DW_FORM_block || form == DW_FORM_exprloc;
}

// A language code that is not listed, 0 included, answers false.
bool dwarf_language_uses_plain_names(uint64_t language) {
  switch (language) {
    case DW_LANG_C89:
    case DW_LANG_C:
    case DW_LANG_Ada83:
    case DW_LANG_Cobol74:
    case DW_LANG_Cobol85:
    case DW_LANG_Fortran77:
    case DW_LANG_Pascal83:
    case DW_LANG_C99:
    case DW_LANG_Ada95:
    case DW_LANG_PLI:
    case DW_LANG_UPC:
    case DW_LANG_C11:
      return true;
    default:
      return false;
  }
}

// ---------------------------------------------------------------------------
// Abbreviation tables
// ---------------------------------------------------------------------------

const dwarf_abbrev *dwarf_abbrev_table::find(uint64_t number) const {
  // An empty dense slot does not settle the matter. Number 30 added first goes to sparse_, and
  // dense_ may later grow past 30 for another entry, leaving a null at 30, so the lookup must go
  // on to sparse_.
  if (number < dense_.size() && dense_[size_t(number)] != nullptr) return dense_[size_t(number)];
  auto it = sparse_.find(number);
  return it == sparse_.end() ? nullptr : it->second;
}

// Both indexes hold pointers into abbrevs_, so that container must not move its elements as it
// grows.
void dwarf_abbrev_table::add(dwarf_abbrev abbrev) {
  abbrevs_.push_back(std::move(abbrev));
  const dwarf_abbrev *added = &abbrevs_.back();
  // The dense index grows only in proportion to the entries present, so one huge number cannot
  // force a huge allocation. With the first entry in place the limit is 2 * 1 + 16 = 18: number 18
  // goes into dense_, number 19 into sparse_.
  if (added->number <= 2 * abbrevs_.size() + 16) {
    if (added->number >= dense_.size()) dense_.resize(size_t(added->number) + 1, nullptr);
    dense_[size_t(added->number)] = added;
  } else {
    sparse_[added->number] = added;
  }
}

namespace {

// The string at `offset` of a loaded section; null when it is empty or
// runs to the end without a terminator.
const char *string_at(const dwarf_buffer &buffer, uint64_t offset) {
  if (offset >= buffer.size) return nullptr;
  const uint8_t *start = buffer.bytes() + offset;
  // The terminator is searched for within the section before the pointer is given out, so callers
  // can use the result as a C string without a length.
  if (std::memchr(start, 0, buffer.size - size_t(offset)) == nullptr || *start == 0) return nullptr;
  return reinterpret_cast<const char *>(start);
}

// Tables are cached by their offset, so units that share an offset share one table. The cache owns
// it and the caller gets a plain pointer, which units keep; the cache must therefore outlive them.
dwarf_abbrev_table *read_abbrev_table(dwarf_debug_state *state, dwarf_file_record *record,
                                      uint64_t offset) {
  auto cached = record->abbrev_cache.find(offset);
  if (cached != record->abbrev_cache.end()) return cached->second.get();
  if (!dwarf_load_section(state, record, dwarf_row_abbrev, offset, &record->abbrev)) return nullptr;
  vof_cursor in(record->abbrev.bytes(), record->abbrev.size, vof_big_endian(record->file));
  // dwarf_load_section accepts offset 0 even for an empty section, so the offset is held to the
  // section's size before seeking.
  static_cast<void>(in.seek(size_t(std::min<uint64_t>(offset, record->abbrev.size))));
  size_t start = in.pos();
  auto table = std::make_unique<dwarf_abbrev_table>();
  // The reader's status is dropped on purpose: declarations handed over before a failure stay in
  // the table, and one that is missing shows up as a failed lookup when an entry uses its number.
  static_cast<void>(dwarf_read_abbrev_table(
      in, dwarf_reading::strict, true, [&](uint64_t number) { return table->contains(number); },
      [&](dwarf_abbrev_decl &&d) {
        dwarf_abbrev abbrev;
        abbrev.number = d.number;
        abbrev.tag = d.tag;
        abbrev.has_children = d.children != 0;
        for (const dwarf_attr_spec &spec : d.specs) {
          if (spec.attribute == 0) break;
          dwarf_attr_form attr_form;
          // For forms other than implicit_const the field holds the filler -1, which is not a
          // value from the file.
          attr_form.implicit_const = spec.form == DW_FORM_implicit_const ? spec.implicit_const : -1;
          // Names and forms past 32 bits are no DWARF's: the form is
          // reported as unhandled when an entry uses it.
          attr_form.name = uint32_t(std::min<uint64_t>(spec.attribute, UINT32_MAX));
          attr_form.form = uint32_t(std::min<uint64_t>(spec.form, UINT32_MAX));
          abbrev.attributes.push_back(attr_form);
        }
        table->add(std::move(abbrev));
      }));
  // Distinct offsets can point into the same bytes, each giving a new table that the cache cannot
  // share. The bytes read are added up over the whole record, so many overlapping tables end in an
  // error instead of endless work. The refused table is not cached.
  if (!dwarf_within_budget(&record->abbrev_bytes_read, in.pos() - start, record->abbrev.size)) {
    dwarf_error("DWARF error: abbreviation tables are read over and over");
    return nullptr;
  }
  dwarf_abbrev_table *result = table.get();
  record->abbrev_cache.emplace(offset, std::move(table));
  return result;
}

// A section already mapped into an output file counts at its place there; otherwise its own vma is
// used. For the latter kind the result changes while assign_section_addresses has the sections
// placed.
vof_vma section_address(const vof_section *section) {
  return section->output_section != nullptr ? section->output_section->vma + section->output_offset
                                            : section->vma;
}

// A nonzero raw_size takes precedence over size. Loading, joining and placing all take the size
// from here, which keeps their offsets in step.
vof_size_type section_read_size(const vof_section *section) {
  return section->raw_size != 0 ? section->raw_size : section->size;
}

bool is_info_section_name(const char *name) {
  return name != nullptr && (std::strcmp(name, ".debug_info") == 0 ||
                             std::strncmp(name, ".gnu.linkonce.wi.", 17) == 0);
}

// The order of preference is the plain name, then the compressed one, then the first link-once
// section. next_info_section accepts all three kinds in file order, starting after the section it
// is given.
vof_section *first_info_section(vof *file) {
  vof_section *s = vof_section_by_name(file, dwarf_debug_section_names[dwarf_row_info].plain);
  if (s == nullptr)
    s = vof_section_by_name(file, dwarf_debug_section_names[dwarf_row_info].compressed);
  if (s != nullptr) return s;
  for (s = file->first_section; s != nullptr; s = s->next)
    if (s->name != nullptr && std::strncmp(s->name, ".gnu.linkonce.wi.", 17) == 0) return s;
  return nullptr;
}

vof_section *next_info_section(vof_section *after) {
  for (vof_section *s = after->next; s != nullptr; s = s->next) {
    if (s->name == nullptr) continue;
    if (std::strcmp(s->name, dwarf_debug_section_names[dwarf_row_info].plain) == 0 ||
        std::strcmp(s->name, dwarf_debug_section_names[dwarf_row_info].compressed) == 0 ||
        std::strncmp(s->name, ".gnu.linkonce.wi.", 17) == 0)
      return s;
  }
  return nullptr;
}

// A section's bytes, relocated when symbols are at hand.
vof_heap_ptr<uint8_t> section_bytes(vof *file, vof_section *section, asymbol **symbols,
                                    bool relocate) {
  if (relocate)
    return vof_heap_ptr<uint8_t>(
        vof_relocated_section_contents_simple(file, section, nullptr, symbols));
  uint8_t *data = nullptr;
  if (!vof_get_full_section_contents(file, section, &data)) return nullptr;
  // A successful read may leave no buffer. One zeroed byte stands in for it, so that a null result
  // of this function means failure and nothing else.
  if (data == nullptr) data = static_cast<uint8_t *>(vof_allocate_zeroed(1));
  return vof_heap_ptr<uint8_t>(data);
}

// Several .debug_info sections (a relocatable object with link-once
// groups) become one buffer, each relocated in section order.
bool load_info_sections(dwarf_file_record *record, vof_section *first) {
  std::vector<uint8_t> all;
  for (vof_section *s = first; s != nullptr; s = next_info_section(s)) {
    vof_size_type size = section_read_size(s);
    if (size == 0) continue;
    vof_heap_ptr<uint8_t> bytes = section_bytes(record->file, s, record->symbols, true);
    if (bytes == nullptr) return false;
    // The sum is tested for wrapping around before the insert, and an overflow is reported as
    // running out of memory.
    if (all.size() + size < all.size()) {
      vof_set_error(vof_error_no_memory);
      return false;
    }
    all.insert(all.end(), bytes.get(), bytes.get() + size);
  }
  record->info.loaded = true;
  record->info.size = all.size();
  // The extra byte keeps the request above zero when every section was empty, so a null pointer
  // here can only mean that the allocation failed.
  record->info.data.reset(static_cast<uint8_t *>(vof_allocate(all.size() + 1)));
  if (record->info.data == nullptr) return false;
  if (!all.empty()) std::memcpy(record->info.data.get(), all.data(), all.size());
  return true;
}

bool section_takes_part(const vof *owner, const vof *file, const vof_section *s) {
  // Only sections at address 0 may be placed. dwarf_unplace_sections relies on this: it puts back
  // 0 without having saved the old value.
  if (s->vma != 0) return false;
  if (s->output_section != nullptr && s->output_section != s && (s->flags & DEBUGGING) == 0)
    return false;
  // Allocated sections count only in the file being queried, while info sections count in the
  // separate debug file as well.
  return ((s->flags & ALLOC) != 0 && file == owner) || is_info_section_name(s->name);
}

// Gives the sections of a relocatable object distinct addresses for the
// length of a query, so that code in .text and .data at offset 0 is told
// apart and the .debug_info sections follow one another.
void assign_section_addresses(dwarf_debug_state *state) {
  // placed_count has three states: 0 for not worked out yet, -1 for nothing to place, and a
  // positive count when `placed` holds the layout. A later query writes the same addresses back,
  // so the info bytes relocated against them in the first query still match.
  if (state->placed_count > 0) {
    for (auto &[section, address] : state->placed) section->vma = address;
    return;
  }
  if (state->placed_count < 0) return;
  vof *files[2] = {state->owner, state->main.file != state->owner ? state->main.file : nullptr};
  size_t count = 0;
  for (vof *f : files)
    if (f != nullptr)
      for (vof_section *s = f->first_section; s != nullptr; s = s->next)
        if (section_takes_part(state->owner, f, s)) ++count;
  // A single section cannot clash with another, so it stays at 0, and the -1 spares later queries
  // the count.
  if (count <= 1) {
    state->placed_count = -1;
    return;
  }
  // Two address lines run side by side, one for allocated sections and one for info sections. The
  // info sections are laid end to end without alignment, in the way load_info_sections joins their
  // bytes.
  vof_vma last_vma = 0, last_dwarf = 0;
  for (vof *f : files) {
    if (f == nullptr) continue;
    for (vof_section *s = f->first_section; s != nullptr; s = s->next) {
      if (!section_takes_part(state->owner, f, s)) continue;
      vof_size_type size = section_read_size(s);
      vof_vma address;
      if (is_info_section_name(s->name)) {
        address = last_dwarf;
        last_dwarf += size;
      } else {
        vof_vma align = s->alignment_power < 64 ? vof_vma{1} << s->alignment_power : 1;
        // The start is rounded up to the section's alignment. If the previous section ended at
        // 0x13 and this one has alignment power 3, then (0x13 + 7) & ~7 gives 0x18. A power of 64
        // or more would make the shift undefined and counts as alignment 1.
        address = (last_vma + align - 1) & ~(align - 1);
        last_vma = address + size;
      }
      s->vma = address;
      state->placed.emplace_back(s, address);
    }
  }
  state->placed_count = int(state->placed.size());
  if (files[1] == nullptr) return;
  // The separate debug file takes over the addresses of the queried file's sections. Both lists
  // are walked in step, pair by pair, up to the debug file's first debugging section; a pair whose
  // names differ is passed over and both lists move on.
  vof_section *d = files[1]->first_section;
  for (vof_section *s = state->owner->first_section; s != nullptr && d != nullptr;
       s = s->next, d = d->next) {
    if ((d->flags & DEBUGGING) != 0) break;
    if (s->name == nullptr || d->name == nullptr || std::strcmp(s->name, d->name) != 0) continue;
    d->output_section = s->output_section;
    d->output_offset = s->output_offset;
    d->vma = s->vma;
  }
}

// The addresses are compared with the list saved before any placing. The section count is checked
// first, so an added or removed section also makes the cached state stale.
bool same_addresses(const dwarf_debug_state *state, vof *file) {
  if (state->saved_addresses.size() != file->section_count) return false;
  size_t i = 0;
  for (vof_section *s = file->first_section; s != nullptr; s = s->next, ++i)
    if (i >= state->saved_addresses.size() || state->saved_addresses[i] != section_address(s))
      return false;
  return i == state->saved_addresses.size();
}

// Opens the separate debug file of a file without .debug_info.
vof *open_separate_debug_file(vof *file) {
  // The build id is tried before the debug link. The opened file belongs to the caller, and it is
  // closed here if it turns out to be no object file, has no info section or its symbols cannot be
  // loaded.
  vof_heap_ptr<char> path(vof_follow_build_id_debuglink(file, kDwarfDebugDirectory));
  if (path == nullptr) path.reset(vof_follow_debuglink(file, kDwarfDebugDirectory));
  if (path == nullptr) return nullptr;
  vof *debug_file = vof_open_for_reading(path.get(), nullptr);
  if (debug_file == nullptr) return nullptr;
  // The flag is set before the format is tested, so that it is already in force when the file's
  // sections are set up.
  debug_file->flags |= DECOMPRESS;
  if (!vof_test_format(debug_file, vof_object) || first_info_section(debug_file) == nullptr ||
      !vof_generic_link_load_symbols(debug_file)) {
    static_cast<void>(vof_close_file(debug_file));
    return nullptr;
  }
  return debug_file;
}

}  // namespace

// `pos` counts from the start of the info buffer, not of the unit, and reading stops at the unit's
// end. A position that cannot be reached gives a cursor at the end rather than an error.
vof_cursor dwarf_unit_cursor(const dwarf_unit *unit, size_t pos) {
  vof_cursor in(unit->record->info.bytes(), unit->end, unit->big_endian);
  if (!in.seek(pos)) dwarf_cursor_to_end(in);
  return in;
}

bool dwarf_load_section(dwarf_debug_state *state, dwarf_file_record *record, unsigned row,
                        uint64_t offset, dwarf_buffer *buffer) {
  const dwarf_debug_section_name &name = state->names[row];
  // The bytes are read on the first call only, but the offset is checked on every call. `buffer`
  // must be the one that belongs to `row`, since a loaded buffer is not compared with the
  // section's name.
  if (!buffer->loaded) {
    vof *file = record->file;
    vof_section *section = file != nullptr ? vof_section_by_name(file, name.plain) : nullptr;
    if (section == nullptr && file != nullptr) section = vof_section_by_name(file, name.compressed);
    if (section == nullptr) {
      dwarf_error("DWARF error: can't find %s section.", name.plain);
      return false;
    }
    vof_size_type size = section_read_size(section);
    if (size == ~vof_size_type{0}) {
      vof_set_error(vof_error_no_memory);
      return false;
    }
    vof_heap_ptr<uint8_t> bytes =
        section_bytes(file, section, record->symbols, record->symbols != nullptr);
    if (bytes == nullptr) return false;
    buffer->data = std::move(bytes);
    buffer->size = size_t(size);
    buffer->loaded = true;
  }
  // Offset 0 is let through even for an empty section, so callers must still bound their reads.
  // With a size of 16, offset 15 passes and 16 is refused.
  if (offset != 0 && offset >= buffer->size) {
    dwarf_error("DWARF error: offset (%lu) greater than or equal to %s size (%lu)",
                static_cast<unsigned long>(offset), name.plain,
                static_cast<unsigned long>(buffer->size));
    return false;
  }
  return true;
}

vof_vma read_address(const dwarf_unit *unit, vof_cursor &in) {
  unsigned size = unit->address_size;
  // An odd size aborts the program instead of failing softly. dwarf_next_unit lets only units with
  // 2, 4 or 8 through, and a unit made in another way must keep to the same sizes.
  if (size != 2 && size != 4 && size != 8) VOF_ABORT("read_address");
  if (!in.has(size)) {
    dwarf_cursor_to_end(in);
    return 0;
  }
  // On targets that sign-extend addresses, the 4-byte value 0x80000000 becomes 0xffffffff80000000,
  // in line with what DW_FORM_addr gives in dwarf_decode_attribute.
  return unit->sign_extend ? vof_vma(in.sval(size)) : in.uval(size);
}

dwarf_file_record *dwarf_alt_record(dwarf_debug_state *state) {
  if (!state->alt_tried) {
    // This is marked before the attempt, so a supplementary file that is missing or unreadable is
    // looked for once and not again for each string that refers to it.
    state->alt_tried = true;
    vof_heap_ptr<char> path(vof_follow_alt_debuglink(state->main.file, kDwarfDebugDirectory));
    if (path != nullptr) {
      vof *alt = vof_open_for_reading(path.get(), nullptr);
      if (alt != nullptr && !vof_test_format(alt, vof_object)) {
        static_cast<void>(vof_close_file(alt));
        alt = nullptr;
      }
      state->alt.file = alt;
    }
  }
  return state->alt.file != nullptr ? &state->alt : nullptr;
}

bool dwarf_decode_attribute(dwarf_attribute *attr, uint32_t form, int64_t implicit_const,
                            dwarf_unit *unit, vof_cursor &in) {
  attr->form = form;
  attr->u = 0;
  attr->s = 0;
  attr->str = nullptr;
  attr->block = nullptr;
  attr->block_size = 0;
  dwarf_debug_state *state = unit->state;
  const dwarf_form_unit widths{unit->address_size, unit->offset_size, unit->version};
  // False means a form that cannot be read, after which the position of the next attribute is
  // unknown and the caller must stop. Running out of bytes returns true with form 0, and callers
  // have to test for that before using the value.
  for (;;) {
    // DW_FORM_flag_present takes no bytes, so it may rightly stand at the very end of a unit.
    if (in.at_end() && form != DW_FORM_flag_present) {
      dwarf_error("DWARF error: info pointer extends beyond end of attributes");
      attr->form = 0;
      return true;
    }
    attr->form = form;
    if (form == DW_FORM_indirect) {
      // A chain of indirections is followed in a loop, never by recursion;
      // each step reads a byte at least.
      uint64_t next = 0;
      if (dwarf_read_indirect_form(in, dwarf_reading::strict, &next, &implicit_const) !=
          dwarf_form_status::ok)
        dwarf_cursor_to_end(in);
      // The form is clamped, not cut to 32 bits: 0x100000008 would otherwise turn into 8, which is
      // DW_FORM_string. After a failed read the cursor is at the end, so the next pass leaves
      // through the check at the top of the loop.
      form = next > UINT32_MAX ? UINT32_MAX : uint32_t(next);
      continue;
    }
    dwarf_form_value v;
    dwarf_form_status status =
        dwarf_read_form_value(in, form, implicit_const, widths, dwarf_reading::strict, &v, 0);
    // A value cut off by the end reads as zero.
    if (status == dwarf_form_status::truncated) dwarf_cursor_to_end(in);
    // Form 0 leads to the default case, while attr->form keeps the real number for the message.
    if (status != dwarf_form_status::ok && status != dwarf_form_status::truncated) form = 0;
    switch (form) {
      case DW_FORM_addr:
        attr->u = v.u;
        if (unit->sign_extend && unit->address_size < 8) {
          uint64_t sign = uint64_t{1} << (unit->address_size * 8 - 1);
          // Flipping the sign bit and subtracting it extends the sign without a branch. For 4
          // bytes, 0x80000010 becomes 0x10, and minus 0x80000000 that is 0xffffffff80000010; 0x10
          // comes out unchanged.
          attr->u = (v.u ^ sign) - sign;
        }
        return true;
      // The plain values, whose size the form and the unit decide.
      case DW_FORM_data1:
      case DW_FORM_data2:
      case DW_FORM_data4:
      case DW_FORM_data8:
      case DW_FORM_ref1:
      case DW_FORM_ref2:
      case DW_FORM_ref4:
      case DW_FORM_ref8:
      case DW_FORM_ref_sig8:
      case DW_FORM_flag:
      case DW_FORM_ref_addr:
      case DW_FORM_sec_offset:
      case DW_FORM_GNU_ref_alt:
      case DW_FORM_udata:
      case DW_FORM_ref_udata:
        attr->u = v.u;
        return true;
      case DW_FORM_block1:
      case DW_FORM_block2:
      case DW_FORM_block4:
      case DW_FORM_block:
      case DW_FORM_exprloc:
        attr->block_size = v.bytes.size();
        attr->block = v.bytes.empty() ? nullptr : v.bytes.data();
        return true;
      case DW_FORM_sdata:
        attr->s = v.s;
        attr->u = uint64_t(attr->s);
        return true;
      case DW_FORM_string:
        attr->str = v.bytes.empty() ? nullptr : reinterpret_cast<const char *>(v.bytes.data());
        return true;
      case DW_FORM_strp:
      case DW_FORM_line_strp:
      case DW_FORM_GNU_strp_alt: {
        uint64_t offset = v.u;
        dwarf_file_record *record = unit->record;
        unsigned row = form == DW_FORM_strp ? dwarf_row_str : dwarf_row_line_str;
        dwarf_buffer *buffer = form == DW_FORM_strp ? &record->str : &record->line_str;
        if (form == DW_FORM_GNU_strp_alt) {
          record = dwarf_alt_record(state);
          // Without a supplementary file the string stays null, but decoding goes on, as the
          // offset has already been read past. A section that fails to load or an offset out of
          // range is treated in the same way below.
          if (record == nullptr) return true;
          row = dwarf_row_str_alt;
          buffer = &record->str;
        }
        if (dwarf_load_section(state, record, row, offset, buffer))
          attr->str = string_at(*buffer, offset);
        return true;
      }
      case DW_FORM_flag_present:
        attr->u = 1;
        return true;
      case DW_FORM_implicit_const:
        // The value comes from the abbreviation table, not from the entry's bytes. It is presented
        // as DW_FORM_sdata so that users of the attribute need no case of their own for it.
        attr->form = DW_FORM_sdata;
        attr->s = implicit_const;
        attr->u = uint64_t(implicit_const);
        return true;
      default:
        // The index forms of DWARF 5 and the supplementary-file forms are
        // not read here.
        dwarf_error("DWARF error: invalid or unhandled FORM value: %#x", attr->form);
        return false;
    }
  }
}

// Ranges are half open, and an empty one is dropped. With [0x10, 0x20) in the list, adding [0x20,
// 0x30) stretches it to [0x10, 0x30). The list is neither sorted nor fully merged, so a lookup
// must walk all of it.
bool address_range_add(dwarf_unit *unit, dwarf_range_list *list, vof_vma low, vof_vma high) {
  if (low == high) return true;
  // A high of 0 in the embedded first element marks an empty list.
  if (list->first.high == 0) {
    list->first.low = low;
    list->first.high = high;
    return true;
  }
  // Only the first ranges of a long list are tried for extension: a list of
  // n ranges is then built in n steps rather than n * n / 2, and which
  // addresses it covers is the same either way.
  int tried = 0;
  for (dwarf_range *r = &list->first; r != nullptr && tried < 64; r = r->next, ++tried) {
    if (r->high == low) {
      r->high = high;
      return true;
    }
    if (r->low == high) {
      r->low = low;
      return true;
    }
  }
  // A new range goes in right after the first element, so the newest ones are tried first for
  // extension. The list keeps a pointer into range_pool, which must therefore not move its
  // elements.
  unit->range_pool.push_back({list->first.next, low, high});
  list->first.next = &unit->range_pool.back();
  return true;
}

// False is returned for a list without its closing pair of zeros; the ranges read up to that point
// have already been added.
bool dwarf_read_ranges(dwarf_unit *unit, dwarf_range_list *list, uint64_t offset) {
  dwarf_file_record *record = unit->record;
  if (!dwarf_load_section(unit->state, record, dwarf_row_ranges, offset, &record->ranges))
    return false;
  vof_cursor in(record->ranges.bytes(), record->ranges.size, unit->big_endian);
  if (!in.seek(size_t(offset))) return false;
  unsigned size = unit->address_size;
  // Eight bytes are handled apart because shifting a 64-bit value by 64 is undefined. For 4 bytes
  // the mask is 0xffffffff, and masking is needed below because read_address may have extended the
  // sign.
  vof_vma all_ones = size >= 8 ? ~vof_vma{0} : (vof_vma{1} << (size * 8)) - 1;
  vof_vma base = unit->base_address;
  for (;;) {
    if (!in.has(2 * size)) return false;
    vof_vma low = read_address(unit, in);
    vof_vma high = read_address(unit, in);
    if (low == 0 && high == 0) return true;
    // Each pair is charged to the whole record, with the number of pairs the section can hold as
    // the measure, so many units pointing at one long list cannot multiply the work without limit.
    if (!dwarf_within_budget(&record->ranges_read, 1, record->ranges.size / (2 * size))) {
      dwarf_error("DWARF error: range lists are read over and over");
      return false;
    }
    // A low of all ones makes the pair a base address selection. With 4-byte addresses,
    // (0xffffffff, 0x5000) followed by (0x10, 0x20) adds 0x5010 to 0x5020.
    if ((low & all_ones) == all_ones && (high & all_ones) != all_ones) {
      base = high;
      continue;
    }
    if (!address_range_add(unit, list, base + low, base + high)) return false;
  }
}

bool dwarf_read_abbrev_number(dwarf_unit *unit, vof_cursor &in, uint64_t *number,
                              const dwarf_abbrev **abbrev) {
  *number = dwarf_read_uleb(in);
  *abbrev = nullptr;
  // Number 0 is a null entry: the call succeeds with a null abbreviation, so callers must look at
  // the number before they use the pointer.
  if (*number == 0) return true;
  *abbrev = unit->abbrevs->find(*number);
  return *abbrev != nullptr;
}

dwarf_unit *dwarf_next_unit(dwarf_debug_state *state, dwarf_file_record *record) {
  const size_t total = record->info.size;
  if (record->info_pos >= total) return nullptr;
  // From here on any failure leaves the rest of the buffer unread.
  const size_t header_pos = record->info_pos;
  // info_pos is moved to unit_end only once the unit is complete. A caller that loops until null
  // therefore ends after a broken unit instead of meeting it again.
  record->info_pos = total;
  vof *file = record->file;
  bool big = vof_big_endian(file);
  vof_cursor in(record->info.bytes(), total, big);
  static_cast<void>(in.seek(header_pos));

  uint64_t length = in.u32();
  unsigned offset_size = 4;
  if (length == 0xffffffff) {
    length = in.u64();
    offset_size = 8;
  } else if (length == 0) {
    // A first word of 0 is taken as the upper half of an 8-byte length written without the escape,
    // upper half first; the next word is then the length. Plain zero padding gives 0 here as well
    // and ends the walk below.
    length = in.u32();
    offset_size = 8;
  }
  if (in.failed() || length == 0 || length > in.remaining()) return nullptr;
  // The length does not count its own field: a 4-byte field at 0 that holds 0x20 puts the end at
  // 0x24. A second cursor with this limit keeps the unit's reads out of the next unit.
  const size_t unit_end = in.pos() + size_t(length);
  vof_cursor unit_in(record->info.bytes(), unit_end, big);
  static_cast<void>(unit_in.seek(in.pos()));

  uint16_t version = unit_in.u16();
  if (unit_in.failed() || version < 2 || version > 5) {
    // Version 0 ends the walk without a message; other versions out of range are reported.
    if (version != 0)
      dwarf_error(
          "DWARF error: found dwarf version '%u', this reader only handles version 2, 3, "
          "4 and 5 information",
          unsigned(version));
    return nullptr;
  }
  dwarf_unit_header h;
  h.version = version;
  h.offset_size = offset_size;
  // Version and offset size must be in the header first, since the order and width of the
  // remaining fields depend on them.
  dwarf_read_unit_header_fields(unit_in, h);
  // A type unit carries an 8-byte signature and a type offset after the common fields, 12 bytes in
  // all with 4-byte offsets and 16 with 8-byte ones. The step may run past the end, which the next
  // line checks.
  if (h.unit_type == DW_UT_type) unit_in.step(8 + offset_size);
  if (unit_in.pos() > unit_in.size()) return nullptr;
  const unsigned address_size = h.address_size;
  const uint64_t abbrev_offset = h.abbrev_offset;
  if (address_size > 8) {
    dwarf_error(
        "DWARF error: found address size '%u', this reader can not handle sizes greater "
        "than '%u'",
        address_size, 8u);
    return nullptr;
  }
  if (address_size != 2 && address_size != 4 && address_size != 8) {
    dwarf_error(
        "DWARF error: found address size '%u', this reader can only handle address sizes "
        "'2', '4' and '8'",
        address_size);
    return nullptr;
  }

  const dwarf_abbrev_table *abbrevs = read_abbrev_table(state, record, abbrev_offset);
  if (abbrevs == nullptr) return nullptr;

  auto unit = std::make_unique<dwarf_unit>();
  unit->record = record;
  unit->state = state;
  unit->file = file;
  unit->abbrevs = abbrevs;
  unit->header_pos = header_pos;
  unit->end = unit_end;
  unit->version = version;
  unit->address_size = uint8_t(address_size);
  unit->offset_size = uint8_t(offset_size);
  unit->big_endian = big;
  unit->sign_extend = vof_sign_extends_vma(file) > 0;

  uint64_t number = 0;
  const dwarf_abbrev *abbrev = nullptr;
  if (!dwarf_read_abbrev_number(unit.get(), unit_in, &number, &abbrev)) {
    dwarf_error("DWARF error: could not find abbrev number %u", unsigned(number));
    return nullptr;
  }
  if (number == 0) return nullptr;

  vof_vma low = 0, high = 0;
  // The two bounds may come in either order, so a relative high is only noted in the loop and
  // added to low after it.
  bool high_relative = false;
  for (const dwarf_attr_form &attr_form : abbrev->attributes) {
    dwarf_attribute attr;
    attr.name = attr_form.name;
    if (!dwarf_decode_attribute(&attr, attr_form.form, attr_form.implicit_const, unit.get(),
                                unit_in))
      return nullptr;
    // Form 0 means the bytes ran out, and the attribute has no value to use.
    if (attr.form == 0) continue;
    switch (attr.name) {
      case DW_AT_name:
        if (dwarf_is_string_form(attr.form)) unit->name = attr.str;
        break;
      case DW_AT_stmt_list:
        unit->line_offset = attr.u;
        unit->has_line_program = true;
        break;
      case DW_AT_low_pc:
        low = attr.u;
        if (abbrev->tag == DW_TAG_compile_unit) unit->base_address = low;
        break;
      case DW_AT_high_pc:
        high = attr.u;
        high_relative = attr.form != DW_FORM_addr;
        break;
      case DW_AT_language:
        unit->language = attr.u;
        break;
      case DW_AT_ranges:
        if (!dwarf_read_ranges(unit.get(), &unit->ranges, attr.u)) return nullptr;
        break;
      case DW_AT_comp_dir: {
        if (!dwarf_is_string_form(attr.form)) {
          _vof_report_error(
              "DWARF error: DW_AT_comp_dir attribute encountered with a non-string form");
          break;
        }
        const char *dir = attr.str;
        if (dir != nullptr) {
          // "host.:/path" names a directory on another machine.
          const char *colon = std::strchr(dir, ':');
          // "host.:/usr/src" becomes "/usr/src". The result still points into the decoded string;
          // nothing is copied.
          if (colon != nullptr && colon != dir && colon[-1] == '.' && colon[1] == '/')
            dir = colon + 1;
        }
        unit->comp_dir = dir;
        break;
      }
      default:
        break;
    }
  }
  // A high_pc that is not in address form is a length: low 0x1000 and high 0x40 give 0x1040. A
  // length of 0 makes both bounds equal, and address_range_add then drops the range.
  if (high_relative) high += low;
  if (high != 0 && !address_range_add(unit.get(), &unit->ranges, low, high)) return nullptr;
  unit->first_child = unit_in.pos();
  unit->has_children = abbrev->has_children;

  unit->index = record->units.size();
  // The record owns the unit through a pointer, so the address returned stays valid when the
  // vector grows.
  record->units.push_back(std::move(unit));
  record->info_pos = unit_end;
  return record->units.back().get();
}

void dwarf_unplace_sections(dwarf_debug_state *state) {
  // `placed` and placed_count are left as they are, so that the next query can restore the same
  // layout.
  for (auto &[section, address] : state->placed) section->vma = 0;
}

bool _vof_dwarf2_load_debug_info(vof *file, vof *debug_file, const dwarf_debug_section_name *names,
                                 asymbol **symbols, void **state_slot, bool place) {
  auto *state = static_cast<dwarf_debug_state *>(*state_slot);
  if (state != nullptr) {
    if (state->owner == file && same_addresses(state, file)) {
      // A search that found nothing is remembered too: as long as the addresses stay the same,
      // later calls fail at once without looking for a debug file again.
      if (!state->found) return false;
      if (place) assign_section_addresses(state);
      return true;
    }
    _vof_dwarf2_cleanup(file, state_slot);
  }
  auto fresh = std::make_unique<dwarf_debug_state>();
  state = fresh.get();
  state->owner = file;
  state->names = names;
  state->main.symbols = symbols;
  // The addresses have to be saved before placing changes them. The state goes into the caller's
  // slot before the search starts, so the early returns below leave it there for cleanup and for
  // the next call.
  for (vof_section *s = file->first_section; s != nullptr; s = s->next)
    state->saved_addresses.push_back(section_address(s));
  *state_slot = fresh.release();

  vof *source = debug_file != nullptr ? debug_file : file;
  vof_section *info = first_info_section(source);
  if (info == nullptr && source == file) {
    source = open_separate_debug_file(file);
    if (source == nullptr) return false;
    state->close_on_cleanup = true;
    // The caller's symbols belong to the queried file. The debug file is relocated with its own,
    // which open_separate_debug_file has loaded.
    state->main.symbols = source->output_symbols;
    info = first_info_section(source);
  }
  if (info == nullptr) return false;
  state->main.file = source;
  // main.file must be set by now, because placing covers the sections of both files. Placing in
  // turn comes before loading, since relocation works the section addresses into the bytes.
  if (place) assign_section_addresses(state);

  bool loaded = next_info_section(info) == nullptr
                    ? dwarf_load_section(state, &state->main, dwarf_row_info, 0, &state->main.info)
                    : load_info_sections(&state->main, info);
  if (!loaded) {
    // A failed load takes the placing back itself. After success the sections stay placed, and the
    // caller has to undo that at the end of its query.
    dwarf_unplace_sections(state);
    return false;
  }
  state->main.info_pos = 0;
  state->found = true;
  return true;
}
