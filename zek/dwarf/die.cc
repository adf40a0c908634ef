// DIEs read in place from a unit's section through the bounded cursor:
// attribute values by form (sizes from the object-file library's form
// table), single DIEs and whole trees, skipping, attribute lookup and
// references, and the DIE dump.  Bytes that run off the section end the
// read of the unit with an error; doubtful values give complaints.
#include "zek/dwarf/die.h"

#include <cinttypes>
#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "libmoru/dwarf_names.h"
#include "vof/dwarf/form_value.h"
#include "zek/arch/arch.h"
#include "zek/dwarf/dwo.h"
#include "zek/dwarf/index_zek.h"
#include "zek/dwarf/dwp.h"
#include "zek/dwarf/unit_services.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {
const char zek_source_file[] = "zek/dwarf2/read";

const char *unit_module(const die_reader_specs *reader) {
  return section_file_name(reader->section);
}

[[noreturn]] void cannot_handle(const char *module, unsigned form) {
  raise_error("Dwarf Error: Cannot handle %s in DWARF reader [in module %s]", form_name(form),
              module);
}

// A cursor over the reader's section at pos.
vof_cursor cursor_at(const die_reader_specs *reader, size_t pos) {
  vof_cursor in = reader->bytes;
  if (!in.seek(pos)) section_overflow_error(reader->section);
  return in;
}

// Ends the read when a value ran off the section.
void check(const die_reader_specs *reader, const vof_cursor &in) {
  if (in.failed()) section_overflow_error(reader->section);
}

const char *unknown_name(const char *kind, unsigned value) {
  char *cell = next_print_cell();
  std::snprintf(cell, PRINT_CELL_SIZE, "DW_%s_<unknown: %u>", kind, value);
  return cell;
}

}  // namespace

bool attribute::form_is_string() const {
  switch (form) {
    case DW_FORM_strp:
    case DW_FORM_line_strp:
    case DW_FORM_string:
    case DW_FORM_strx:
    case DW_FORM_strx1:
    case DW_FORM_strx2:
    case DW_FORM_strx3:
    case DW_FORM_strx4:
    case DW_FORM_GNU_str_index:
    case DW_FORM_GNU_strp_alt:
      return true;
    default:
      return false;
  }
}

bool attribute::form_is_ref() const {
  switch (form) {
    case DW_FORM_ref_addr:
    case DW_FORM_ref1:
    case DW_FORM_ref2:
    case DW_FORM_ref4:
    case DW_FORM_ref8:
    case DW_FORM_ref_udata:
    case DW_FORM_GNU_ref_alt:
      return true;
    default:
      return false;
  }
}

bool attribute::form_is_block() const {
  return form == DW_FORM_block1 || form == DW_FORM_block2 || form == DW_FORM_block4 ||
         form == DW_FORM_block || form == DW_FORM_exprloc;
}

bool attribute::form_is_constant() const {
  switch (form) {
    case DW_FORM_sdata:
    case DW_FORM_udata:
    case DW_FORM_data1:
    case DW_FORM_data2:
    case DW_FORM_data4:
    case DW_FORM_data8:
    case DW_FORM_implicit_const:
      return true;
    default:
      return false;
  }
}

bool form_is_list_offset(unsigned form) {
  return form == DW_FORM_data4 || form == DW_FORM_data8 || form == DW_FORM_sec_offset ||
         form == DW_FORM_rnglistx || form == DW_FORM_loclistx;
}

die_hash_table::die_hash_table(size_t expected) {
  size_t n = 16;
  while (n < expected * 2) n *= 2;
  slots_.assign(n, nullptr);
}

size_t die_hash_table::slot_of(uint64_t offset) const {
  // Offsets grow by small steps: a multiplicative hash spreads them.
  return size_t((offset * 0x9e3779b97f4a7c15ull) >> 20) & (slots_.size() - 1);
}

void die_hash_table::grow() {
  std::vector<die_info *> old = std::move(slots_);
  slots_.assign(old.size() * 2, nullptr);
  count_ = 0;
  for (die_info *die : old)
    if (die) insert(die);
}

void die_hash_table::insert(die_info *die) {
  if ((count_ + 1) * 2 > slots_.size()) grow();
  for (size_t i = slot_of(die->sect_off);; i = (i + 1) & (slots_.size() - 1)) {
    if (!slots_[i]) {
      slots_[i] = die;
      ++count_;
      return;
    }
    if (slots_[i]->sect_off == die->sect_off) {
      slots_[i] = die;
      return;
    }
  }
}

die_info *die_hash_table::find(uint64_t offset) const {
  for (size_t i = slot_of(offset);; i = (i + 1) & (slots_.size() - 1)) {
    if (!slots_[i]) return nullptr;
    if (slots_[i]->sect_off == offset) return slots_[i];
  }
}

void init_cu_die_reader(die_reader_specs *reader, dwarf2_cu *cu, dwarf2_section_info *section,
                        abbrev_table *abbrevs) {
  zek_assert_as(section->readin && section->buffer != nullptr,
                "section->readin && section->buffer != NULL");
  reader->file = get_section_vof_owner(section);
  reader->unit = cu;
  reader->section = section;
  reader->bytes = section_cursor(section);
  reader->comp_dir = nullptr;
  reader->abbrevs = abbrevs;
}

const abbrev_entry *peek_abbreviation(const die_reader_specs *reader, size_t pos,
                                      unsigned *length) {
  // Most numbers take one byte and name an entry found by index.
  std::span<const uint8_t> bytes = reader->bytes.view();
  if (pos < bytes.size() && bytes[pos] < 0x80) {
    // A 0 ends a list of children.
    if (bytes[pos] == 0) {
      *length = 1;
      return nullptr;
    }
    if (const abbrev_entry *abbrev = reader->abbrevs->lookup_entry(bytes[pos])) {
      *length = 1;
      return abbrev;
    }
  }
  vof_cursor in = cursor_at(reader, pos);
  uint64_t number = read_uleb128(in, length);
  check(reader, in);
  if (number == 0) return nullptr;
  const abbrev_entry *abbrev =
      number > UINT32_MAX ? nullptr : reader->abbrevs->lookup_entry(uint32_t(number));
  if (!abbrev) {
    const comp_unit_head &h = reader->unit->header;
    raise_error("Dwarf Error: Could not find abbrev number %d in %s at offset 0x%" PRIx64
                " [in module %s]",
                int(number), reader->unit->per_cu->is_debug_types ? "TU" : "CU", h.sect_off,
                unit_module(reader));
  }
  return abbrev;
}

namespace {

// A string of .debug_str or .debug_line_str by offset.
const char *offset_string(const die_reader_specs *reader, uint64_t offset, unsigned form) {
  dwarf2_per_objfile *state = reader->unit->per_cu->per_objfile;
  if (form == DW_FORM_line_strp)
    return read_string_at_section_offset(state->of, offset, &state->line_str, "DW_FORM_line_strp",
                                         ".debug_line_str");
  return read_string_at_section_offset(state->of, offset, &state->str, "DW_FORM_strp",
                                       ".debug_str");
}

attribute_block *new_block(const die_reader_specs *reader, std::span<const uint8_t> bytes) {
  auto *blk = static_cast<attribute_block *>(
      obstack_alloc(&reader->unit->unit_obstack, sizeof(attribute_block)));
  blk->size = bytes.size();
  blk->data = bytes.data();
  return blk;
}

}  // namespace

namespace {

// The entry of a unit's offset table (unit_base gives where the unit's
// entries start) at index, bounds-checked against the section.
uint64_t offset_table_entry(const die_reader_specs *reader, dwarf2_section_info *section,
                            const char *section_name, uint64_t unit_base, uint64_t index,
                            unsigned form) {
  dwarf2_cu *cu = reader->unit;
  const comp_unit_head &h = cu->header;
  dwarf2_read_section(cu->of(), section);
  const char *unit = prefixed_hex_string(h.sect_off);
  if (!section->buffer)
    raise_error("Dwarf Error: %s used without %s section in CU at offset %s [in module %s]",
                form_name(form), section_name, unit, unit_module(reader));
  uint64_t size = h.offset_size;
  // A list table's header counts its offsets in the word before them.
  uint64_t count = UINT64_MAX;
  if (section != &cu->per_cu->per_objfile->str_offsets && unit_base >= 4 &&
      unit_base <= section->size) {
    vof_cursor counted = section_cursor(section);
    static_cast<void>(counted.seek(size_t(unit_base - 4)));
    count = counted.u32();
  }
  if (unit_base > section->size || index >= (section->size - unit_base) / size || index >= count)
    raise_error("Dwarf Error: %s pointing outside of %s section in CU at offset %s [in module %s]",
                form_name(form), section_name, unit, unit_module(reader));
  vof_cursor in = section_cursor(section);
  static_cast<void>(in.seek(size_t(unit_base + index * size)));
  uint64_t entry = read_offset_1(in, h.offset_size);
  check(reader, in);
  return entry;
}

// A string of an ordinary unit through .debug_str_offsets.
const char *unit_string_at_index(const die_reader_specs *reader, uint64_t index, unsigned form) {
  dwarf2_cu *cu = reader->unit;
  dwarf2_per_objfile *state = cu->per_cu->per_objfile;
  uint64_t offset = offset_table_entry(reader, &state->str_offsets, ".debug_str_offsets",
                                       cu->str_offsets_base, index, form);
  return offset_string(reader, offset, DW_FORM_strp);
}

// A range or location list's section offset: the entries of the unit's
// offset table count from its base.
uint64_t list_offset_at_index(const die_reader_specs *reader, uint64_t index, unsigned form) {
  dwarf2_cu *cu = reader->unit;
  dwarf2_per_objfile *state = cu->per_cu->per_objfile;
  bool ranges = form == DW_FORM_rnglistx;
  uint64_t base = ranges ? cu->rnglists_base : cu->loclists_base;
  uint64_t entry =
      offset_table_entry(reader, ranges ? &state->rnglists : &state->loclists,
                         ranges ? ".debug_rnglists" : ".debug_loclists", base, index, form);
  return base + entry;
}

}  // namespace

namespace {

// The unit's widths as the form decoder takes them.
dwarf_form_unit form_unit(const comp_unit_head &h) {
  return {h.address_size, h.offset_size, h.version};
}

// An address-sized value as the unit reads addresses: sign-extended in the
// units of a file whose addresses are signed.
uint64_t unit_address(const comp_unit_head &h, uint64_t raw) {
  if (!h.addresses_signed || h.address_size >= 8) return raw;
  uint64_t sign = uint64_t{1} << (h.address_size * 8 - 1);
  uint64_t bits = raw & ((sign << 1) - 1);
  return (bits ^ sign) - sign;
}

// Refuses, before any byte of it is read, a value the reader cannot use.
void refuse_unusable(const die_reader_specs *reader, unsigned form);

[[noreturn, gnu::noinline, gnu::cold]] void value_error(const die_reader_specs *reader,
                                                        unsigned form, dwarf_form_status status) {
  if (status == dwarf_form_status::truncated) section_overflow_error(reader->section);
  cannot_handle(unit_module(reader), form);
}

// Reads one value by the shared decoder; bytes that run off the section
// end the read of the unit, unknown forms are refused.  In line, so that
// a read of a constant form keeps only that form's case of the decoder.
[[gnu::always_inline]] inline dwarf_form_value read_value(const die_reader_specs *reader,
                                                          unsigned form, int64_t implicit_const,
                                                          vof_cursor &in) {
  dwarf_form_value v;
  dwarf_form_status status = dwarf_read_form_value(
      in, form, implicit_const, form_unit(reader->unit->header), dwarf_reading::strict, &v, 0);
  if (status != dwarf_form_status::ok) [[unlikely]]
    value_error(reader, form, status);
  return v;
}

void set_address_index(const die_reader_specs *reader, attribute *attr, uint64_t index) {
  dwarf2_cu *cu = reader->unit;
  attr->u.addr = read_address_table_entry(cu->per_cu->per_objfile, index, cu->addr_base,
                                          cu->header.address_size);
}

void set_string_index(const die_reader_specs *reader, attribute *attr, uint64_t index,
                      unsigned form) {
  attr->u.str = reader->dwo_file ? read_string_by_index(reader, index)
                                 : unit_string_at_index(reader, index, form);
  attr->string_is_canonical = 0;
}

void set_offset_string(const die_reader_specs *reader, attribute *attr, uint64_t offset,
                       unsigned form) {
  // A supplementary file's own units name its own strings.
  if (form != DW_FORM_GNU_strp_alt && !reader->unit->per_cu->in_supplementary) {
    attr->u.str = offset_string(reader, offset, form);
    attr->string_is_canonical = 0;
    return;
  }
  dwarf2_per_objfile *state = reader->unit->per_cu->per_objfile;
  supplementary_file *supp = get_supplementary_file(state);
  if (!supp)
    raise_error("Dwarf Error: %s used without a supplementary file [in module %s]", form_name(form),
                unit_module(reader));
  attr->u.str = read_supplementary_string(state, supp, offset);
  attr->string_is_canonical = 0;
}

// Decodes one value at the cursor, which moves past it.  Every case reads
// its own form, so the form is dispatched on once.
void decode_value(const die_reader_specs *reader, attribute *attr, unsigned form,
                  int64_t implicit_const, vof_cursor &in) {
  dwarf2_cu *cu = reader->unit;
  const comp_unit_head &h = cu->header;
  attr->form = form & 0x7fff;
  if (form == DW_FORM_indirect) {
    uint64_t real = 0;
    int64_t constant = implicit_const;
    if (dwarf_read_indirect_form(in, dwarf_reading::strict, &real, &constant) !=
        dwarf_form_status::ok)
      section_overflow_error(reader->section);
    // An indirect form naming itself would recurse without end.
    if (real == DW_FORM_indirect || real > 0xffff)
      cannot_handle(unit_module(reader), unsigned(real));
    decode_value(reader, attr, unsigned(real), constant, in);
    return;
  }
  // The forms that may be refused came with DWARF 5 or as extensions, all
  // numbered from DW_FORM_strx on.
  if (form >= DW_FORM_strx) refuse_unusable(reader, form);
  switch (form) {
    case DW_FORM_addr: {
      uint64_t a = unit_address(h, read_value(reader, DW_FORM_addr, implicit_const, in).u);
      zekarch *arch = cu->of()->arch;
      attr->u.addr = arch ? zekarch_adjust_dwarf2_addr(arch, a) : a;
      break;
    }
    case DW_FORM_block1:
      attr->u.blk = new_block(reader, read_value(reader, DW_FORM_block1, implicit_const, in).bytes);
      break;
    case DW_FORM_block2:
      attr->u.blk = new_block(reader, read_value(reader, DW_FORM_block2, implicit_const, in).bytes);
      break;
    case DW_FORM_block4:
      attr->u.blk = new_block(reader, read_value(reader, DW_FORM_block4, implicit_const, in).bytes);
      break;
    case DW_FORM_block:
      attr->u.blk = new_block(reader, read_value(reader, DW_FORM_block, implicit_const, in).bytes);
      break;
    case DW_FORM_exprloc:
      attr->u.blk =
          new_block(reader, read_value(reader, DW_FORM_exprloc, implicit_const, in).bytes);
      break;
    case DW_FORM_data16:
      attr->u.blk = new_block(reader, read_value(reader, DW_FORM_data16, implicit_const, in).bytes);
      break;
    case DW_FORM_sdata:
      attr->u.snd = read_value(reader, DW_FORM_sdata, implicit_const, in).s;
      break;
    case DW_FORM_implicit_const:
      attr->u.snd = implicit_const;
      break;
    case DW_FORM_string: {
      std::span<const uint8_t> text = read_value(reader, DW_FORM_string, implicit_const, in).bytes;
      attr->u.str = text.empty() ? nullptr : reinterpret_cast<const char *>(text.data());
      attr->string_is_canonical = 0;
      break;
    }
    case DW_FORM_strp:
      set_offset_string(reader, attr, read_value(reader, DW_FORM_strp, implicit_const, in).u, form);
      break;
    case DW_FORM_line_strp:
      set_offset_string(reader, attr, read_value(reader, DW_FORM_line_strp, implicit_const, in).u,
                        form);
      break;
    case DW_FORM_GNU_strp_alt:
      set_offset_string(reader, attr,
                        read_value(reader, DW_FORM_GNU_strp_alt, implicit_const, in).u, form);
      break;
    case DW_FORM_ref_addr: {
      uint64_t v = read_value(reader, DW_FORM_ref_addr, implicit_const, in).u;
      attr->u.unsnd = h.version == 2 ? unit_address(h, v) : v;
      break;
    }
    case DW_FORM_ref1:
      attr->u.unsnd = read_value(reader, DW_FORM_ref1, implicit_const, in).u + h.sect_off;
      break;
    case DW_FORM_ref2:
      attr->u.unsnd = read_value(reader, DW_FORM_ref2, implicit_const, in).u + h.sect_off;
      break;
    case DW_FORM_ref4:
      attr->u.unsnd = read_value(reader, DW_FORM_ref4, implicit_const, in).u + h.sect_off;
      break;
    case DW_FORM_ref8:
      attr->u.unsnd = read_value(reader, DW_FORM_ref8, implicit_const, in).u + h.sect_off;
      break;
    case DW_FORM_ref_udata:
      attr->u.unsnd = read_value(reader, DW_FORM_ref_udata, implicit_const, in).u + h.sect_off;
      break;
    case DW_FORM_ref_sig8:
      attr->u.signature = read_value(reader, DW_FORM_ref_sig8, implicit_const, in).u;
      break;
    case DW_FORM_addrx:
      set_address_index(reader, attr, read_value(reader, DW_FORM_addrx, implicit_const, in).u);
      break;
    case DW_FORM_GNU_addr_index:
      set_address_index(reader, attr,
                        read_value(reader, DW_FORM_GNU_addr_index, implicit_const, in).u);
      break;
    case DW_FORM_addrx1:
      set_address_index(reader, attr, read_value(reader, DW_FORM_addrx1, implicit_const, in).u);
      break;
    case DW_FORM_addrx2:
      set_address_index(reader, attr, read_value(reader, DW_FORM_addrx2, implicit_const, in).u);
      break;
    case DW_FORM_addrx3:
      set_address_index(reader, attr, read_value(reader, DW_FORM_addrx3, implicit_const, in).u);
      break;
    case DW_FORM_addrx4:
      set_address_index(reader, attr, read_value(reader, DW_FORM_addrx4, implicit_const, in).u);
      break;
    case DW_FORM_strx:
      set_string_index(reader, attr, read_value(reader, DW_FORM_strx, implicit_const, in).u, form);
      break;
    case DW_FORM_GNU_str_index:
      set_string_index(reader, attr,
                       read_value(reader, DW_FORM_GNU_str_index, implicit_const, in).u, form);
      break;
    case DW_FORM_strx1:
      set_string_index(reader, attr, read_value(reader, DW_FORM_strx1, implicit_const, in).u, form);
      break;
    case DW_FORM_strx2:
      set_string_index(reader, attr, read_value(reader, DW_FORM_strx2, implicit_const, in).u, form);
      break;
    case DW_FORM_strx3:
      set_string_index(reader, attr, read_value(reader, DW_FORM_strx3, implicit_const, in).u, form);
      break;
    case DW_FORM_strx4:
      set_string_index(reader, attr, read_value(reader, DW_FORM_strx4, implicit_const, in).u, form);
      break;
    // The value kept is the list's offset in its section.
    case DW_FORM_rnglistx:
      attr->u.unsnd = list_offset_at_index(
          reader, read_value(reader, DW_FORM_rnglistx, implicit_const, in).u, form);
      break;
    case DW_FORM_loclistx:
      attr->u.unsnd = list_offset_at_index(
          reader, read_value(reader, DW_FORM_loclistx, implicit_const, in).u, form);
      break;
    // The plain numbers.
    case DW_FORM_data1:
      attr->u.unsnd = read_value(reader, DW_FORM_data1, implicit_const, in).u;
      break;
    case DW_FORM_data2:
      attr->u.unsnd = read_value(reader, DW_FORM_data2, implicit_const, in).u;
      break;
    case DW_FORM_data4:
      attr->u.unsnd = read_value(reader, DW_FORM_data4, implicit_const, in).u;
      if (attr->name == DW_AT_byte_size && attr->u.unsnd >= 0xffffffff) {
        complaint("Suspicious DW_AT_byte_size value treated as zero instead of %s",
                  prefixed_hex_string(attr->u.unsnd));
        attr->u.unsnd = 0;
      }
      break;
    case DW_FORM_data8:
      attr->u.unsnd = read_value(reader, DW_FORM_data8, implicit_const, in).u;
      break;
    case DW_FORM_flag:
      attr->u.unsnd = read_value(reader, DW_FORM_flag, implicit_const, in).u;
      break;
    case DW_FORM_flag_present:
      attr->u.unsnd = 1;
      break;
    case DW_FORM_udata:
      attr->u.unsnd = read_value(reader, DW_FORM_udata, implicit_const, in).u;
      break;
    case DW_FORM_sec_offset:
      attr->u.unsnd = read_value(reader, DW_FORM_sec_offset, implicit_const, in).u;
      break;
    case DW_FORM_GNU_ref_alt:
      attr->u.unsnd = read_value(reader, DW_FORM_GNU_ref_alt, implicit_const, in).u;
      break;
    default:
      // Unknown forms, which the decoder refuses.
      attr->u.unsnd = read_value(reader, form, implicit_const, in).u;
      break;
  }
}

}  // namespace

size_t decode_attribute(const die_reader_specs *reader, attribute *attr, unsigned form,
                        int64_t implicit_const, size_t pos) {
  vof_cursor in = cursor_at(reader, pos);
  decode_value(reader, attr, form, implicit_const, in);
  return in.pos();
}

namespace {

bool is_unit_base(unsigned name) {
  return name == DW_AT_str_offsets_base || name == DW_AT_addr_base || name == DW_AT_rnglists_base ||
         name == DW_AT_loclists_base;
}

}  // namespace

void read_unit_index_bases(const die_reader_specs *reader, size_t pos) {
  dwarf2_cu *cu = reader->unit;
  // Faults of the DIE are left to its read, which reports them.
  vof_cursor in = reader->bytes;
  if (!in.seek(pos)) return;
  uint64_t number = in.uleb();
  if (in.failed() || number == 0 || number > UINT32_MAX) return;
  const abbrev_entry *abbrev = reader->abbrevs->lookup_entry(uint32_t(number));
  if (!abbrev || std::none_of(abbrev->attrs, abbrev->attrs + abbrev->num_attrs,
                              [](const attr_spec &spec) { return is_unit_base(spec.name); }))
    return;
  pos = in.pos();
  for (unsigned i = 0; i < abbrev->num_attrs; ++i) {
    const attr_spec &spec = abbrev->attrs[i];
    uint64_t *base = nullptr;
    bool *known = nullptr;
    switch (spec.name) {
      case DW_AT_str_offsets_base:
        base = &cu->str_offsets_base, known = &cu->has_str_offsets_base;
        break;
      case DW_AT_addr_base:
        base = &cu->addr_base, known = &cu->has_addr_base;
        break;
      case DW_AT_rnglists_base:
        base = &cu->rnglists_base, known = &cu->has_rnglists_base;
        break;
      case DW_AT_loclists_base:
        base = &cu->loclists_base, known = &cu->has_loclists_base;
        break;
      default:
        break;
    }
    if (!base || spec.form != DW_FORM_sec_offset) {
      // Not refused here: an index form before its base (DW_AT_ranges as
      // a rnglistx ahead of DW_AT_rnglists_base) is read once the bases are.
      vof_cursor at = reader->bytes;
      if (!at.seek(pos) || dwarf_skip_form_value(at, spec.form, form_unit(reader->unit->header)) !=
                               dwarf_form_status::ok)
        return;
      pos = at.pos();
      continue;
    }
    attribute a{};
    a.name = spec.name;
    pos = decode_attribute(reader, &a, spec.form, spec.implicit_const, pos);
    *base = a.u.unsnd;
    *known = true;
  }
}

size_t read_die(const die_reader_specs *reader, size_t pos, die_info **diep, bool *has_children,
                int extra) {
  size_t offset = pos;
  vof_cursor in = cursor_at(reader, pos);
  uint64_t number = in.uleb();
  check(reader, in);
  if (number == 0) {
    *diep = nullptr;
    *has_children = false;
    return in.pos();
  }
  const abbrev_entry *abbrev =
      number > UINT32_MAX ? nullptr : reader->abbrevs->lookup_entry(uint32_t(number));
  if (!abbrev)
    raise_error("Dwarf Error: could not find abbrev number %d [in module %s]", int(number),
                unit_module(reader));
  obstack *ob = &reader->unit->unit_obstack;
  auto *die = static_cast<die_info *>(obstack_alloc(ob, sizeof(die_info)));
  size_t slots = size_t(abbrev->num_attrs) + size_t(extra);
  die->tag = uint16_t(abbrev->tag);
  die->num_attrs = abbrev->num_attrs;
  die->full_name_in_progress = die->in_process = false;
  die->abbrev = abbrev->number;
  die->sect_off = offset;
  die->child = die->sibling = die->parent = nullptr;
  die->attrs = static_cast<attribute *>(obstack_alloc(ob, (slots ? slots : 1) * sizeof(attribute)));
  for (unsigned i = 0; i < abbrev->num_attrs; ++i) {
    attribute *a = &die->attrs[i];
    a->name = abbrev->attrs[i].name;
    a->string_is_canonical = 0;
    a->u.unsnd = 0;
    decode_value(reader, a, abbrev->attrs[i].form, abbrev->attrs[i].implicit_const, in);
  }
  *diep = die;
  *has_children = abbrev->has_children != 0;
  return in.pos();
}

size_t read_die_traced(const die_reader_specs *reader, size_t pos, die_info **die,
                       bool *has_children) {
  size_t end = read_die(reader, pos, die, has_children, 0);
  if (dwarf_read_config.debug_dwarf_die && *die) {
    zek_stdlog->print_formatted("Read die from %s@0x%x of %s:\n", get_section_name(reader->section),
                                unsigned(pos), unit_module(reader));
    dump_die_tree(*die, int(dwarf_read_config.debug_dwarf_die));
  }
  return end;
}

namespace {

// One sibling list; children are read by an explicit stack of parents so
// that deeply nested hostile trees cannot overflow the native stack.
die_info *read_die_list(const die_reader_specs *reader, size_t pos, size_t *end, die_info *parent) {
  die_hash_table &hash = *reader->unit->die_hash;
  die_info *first = nullptr;
  struct level {
    die_info *parent;
    die_info *last;
  };
  std::vector<level> stack{{parent, nullptr}};
  while (!stack.empty()) {
    die_info *die;
    bool has_children;
    pos = read_die(reader, pos, &die, &has_children, 0);
    level &top = stack.back();
    if (!die) {
      stack.pop_back();
      continue;
    }
    hash.insert(die);
    die->parent = top.parent;
    if (top.last)
      top.last->sibling = die;
    else if (stack.size() > 1)
      top.parent->child = die;
    else
      first = die;
    top.last = die;
    if (has_children) stack.push_back({die, nullptr});
  }
  *end = pos;
  return first;
}

}  // namespace

die_info *read_die_tree(const die_reader_specs *reader, size_t pos, size_t *end, die_info *parent) {
  die_info *first = read_die_list(reader, pos, end, parent);
  if (dwarf_read_config.debug_dwarf_die && first) {
    zek_stdlog->print_formatted("Read die from %s@0x%x of %s:\n", get_section_name(reader->section),
                                unsigned(pos), unit_module(reader));
    dump_die_tree(first, int(dwarf_read_config.debug_dwarf_die));
  }
  return first;
}

namespace {

// The forms whose values the reader cannot use: skipping over them would
// only postpone the error reading them gives.
bool refused_form(const die_reader_specs *reader, unsigned form) {
  const dwarf2_cu *cu = reader->unit;
  switch (form) {
    case DW_FORM_ref_sup4:
    case DW_FORM_strp_sup:
    case DW_FORM_ref_sup8:
      return true;
    case DW_FORM_rnglistx:
      return reader->dwo_file || !cu->has_rnglists_base;
    case DW_FORM_loclistx:
      return reader->dwo_file || !cu->has_loclists_base;
    default:
      return false;
  }
}

void refuse_unusable(const die_reader_specs *reader, unsigned form) {
  const dwarf2_cu *cu = reader->unit;
  bool usable = true;
  switch (form) {
    case DW_FORM_ref_sup4:
    case DW_FORM_strp_sup:
    case DW_FORM_ref_sup8:
    case DW_FORM_rnglistx:
    case DW_FORM_loclistx:
      if (refused_form(reader, form)) cannot_handle(unit_module(reader), form);
      return;
    // A split unit has the tables these index; an ordinary unit has them
    // only when its unit DIE gave their base.
    case DW_FORM_addrx:
    case DW_FORM_GNU_addr_index:
    case DW_FORM_addrx1:
    case DW_FORM_addrx2:
    case DW_FORM_addrx3:
    case DW_FORM_addrx4:
      usable = reader->dwo_file || cu->has_addr_base;
      break;
    case DW_FORM_strx:
    case DW_FORM_GNU_str_index:
    case DW_FORM_strx1:
    case DW_FORM_strx2:
    case DW_FORM_strx3:
    case DW_FORM_strx4:
      usable = reader->dwo_file || cu->has_str_offsets_base;
      break;
    default:
      return;
  }
  if (!usable)
    raise_error("Dwarf Error: %s found in non-DWO CU [in module %s]", form_name(form),
                unit_module(reader));
}

[[noreturn, gnu::noinline, gnu::cold]] void skip_error(const die_reader_specs *reader,
                                                       unsigned form, dwarf_form_status status) {
  if (status == dwarf_form_status::truncated) {
    dwarf_form_layout layout = dwarf_form_shape_of(form).layout;
    if (layout == dwarf_form_layout::uleb || layout == dwarf_form_layout::sleb)
      raise_error("DWARF expression error: ran off end of buffer reading leb128 value");
    section_overflow_error(reader->section);
  }
  cannot_handle(unit_module(reader), form);
}

// Skips one value; the bounded skip of every form the reader knows.  In
// line in the loop over a DIE's attributes.
[[gnu::always_inline]] inline void skip_value_in(const die_reader_specs *reader, unsigned form,
                                                 vof_cursor &in) {
  if (form == DW_FORM_indirect) {
    uint64_t real = 0;
    int64_t constant = 0;
    if (dwarf_read_indirect_form(in, dwarf_reading::strict, &real, &constant) !=
        dwarf_form_status::ok)
      section_overflow_error(reader->section);
    if (real == DW_FORM_indirect || real > 0xffff)
      cannot_handle(unit_module(reader), unsigned(real));
    form = unsigned(real);
  }
  if (form >= DW_FORM_strx && refused_form(reader, form)) cannot_handle(unit_module(reader), form);
  dwarf_form_status status = dwarf_skip_form_value(in, form, form_unit(reader->unit->header), 0);
  if (status != dwarf_form_status::ok) [[unlikely]]
    skip_error(reader, form, status);
}

}  // namespace

bool usable_sibling(const die_reader_specs *reader, const attribute &attr, size_t after,
                    size_t *target) {
  if (attr.form == DW_FORM_ref_addr) {
    complaint("ignoring absolute DW_AT_sibling");
    return false;
  }
  uint64_t at = ref_die_offset(&attr);
  if (at < after) {
    complaint("DW_AT_sibling points backwards");
    return false;
  }
  if (at > reader->bytes.size()) {
    section_overflow_complaint(reader->section);
    return false;
  }
  *target = size_t(at);
  return true;
}

namespace {

// The size a form's value has in every DIE of the unit, or -1 where the
// bytes decide (and for forms skipping must refuse).
int32_t fixed_value_size(const die_reader_specs *reader, unsigned form) {
  if (refused_form(reader, form)) return -1;
  return dwarf_form_fixed_size(form, form_unit(reader->unit->header));
}

// The entry's skipping plan from its values' sizes, on the table's arena.
void plan_skipping(abbrev_table *table, abbrev_entry *e) {
  e->skip_plan = nullptr;
  e->skip_steps = 0;
  e->skip_tail = 0;
  if (e->fixed_size >= 0) return;
  std::vector<abbrev_skip_step> steps;
  uint64_t fixed = 0;
  for (unsigned i = 0; i < e->num_attrs; ++i) {
    const attr_spec &spec = e->attrs[i];
    if (spec.name == DW_AT_sibling) return;
    if (spec.skip_size >= 0) {
      fixed += uint64_t(spec.skip_size);
      continue;
    }
    switch (spec.form) {
      case DW_FORM_exprloc:
      case DW_FORM_block:
      case DW_FORM_block1:
      case DW_FORM_string:
      case DW_FORM_udata:
      case DW_FORM_sdata:
        break;
      default:
        return;
    }
    if (fixed > UINT32_MAX) return;
    steps.push_back({uint32_t(fixed), spec.form});
    fixed = 0;
  }
  if (fixed > UINT32_MAX) return;
  auto *plan = static_cast<abbrev_skip_step *>(
      obstack_alloc(&table->arena, steps.size() * sizeof(abbrev_skip_step)));
  std::copy(steps.begin(), steps.end(), plan);
  e->skip_plan = plan;
  e->skip_steps = uint32_t(steps.size());
  e->skip_tail = uint32_t(fixed);
}

// Gives every entry of the reader's table its skipping sizes for the
// reader's unit, once per table and unit shape.
void plan_name_reading(const die_reader_specs *reader, abbrev_entry *e) {
  e->name_offset = -1;
  e->name_step = 0;
  e->name_flags = 0;
  switch (e->tag) {
    case DW_TAG_class_type:
    case DW_TAG_interface_type:
    case DW_TAG_structure_type:
    case DW_TAG_union_type:
    case DW_TAG_enumeration_type:
      e->name_flags |= abbrev_name_tag;
      break;
    default:
      break;
  }
  int64_t at = 0;
  // Since the last value whose bytes decide its size, and how many came
  // before: where the name lies in the skipping plan's terms.
  int64_t since = 0;
  uint32_t variable = 0;
  for (unsigned i = 0; i < e->num_attrs; ++i) {
    const attr_spec &spec = e->attrs[i];
    switch (spec.form) {
      case DW_FORM_ref_addr:
      case DW_FORM_ref_sig8:
      case DW_FORM_GNU_ref_alt:
      case DW_FORM_GNU_strp_alt:
      case DW_FORM_ref_sup4:
      case DW_FORM_ref_sup8:
      case DW_FORM_strp_sup:
      case DW_FORM_indirect:
        e->name_flags |= abbrev_name_leaves_unit;
        break;
      default:
        break;
    }
    switch (spec.name) {
      case DW_AT_name:
        e->name_flags |= abbrev_name_any;
        if (spec.form == DW_FORM_strp && since <= INT32_MAX && e->name_offset < 0 &&
            (at >= 0 || e->skip_plan)) {
          e->name_offset = int32_t(since);
          e->name_step = variable;
        } else if (spec.form != DW_FORM_strp && spec.form != DW_FORM_string)
          e->name_flags |= abbrev_name_other_form;
        break;
      case DW_AT_linkage_name:
      case DW_AT_MIPS_linkage_name:
        e->name_flags |= abbrev_name_linkage;
        break;
      case DW_AT_specification:
      case DW_AT_abstract_origin:
      case DW_AT_extension:
        e->name_flags |= abbrev_name_decl_link;
        break;
      case DW_AT_main_subprogram:
        e->name_flags |= abbrev_name_main;
        break;
      case DW_AT_sibling:
        e->name_flags |= abbrev_name_sibling;
        break;
      default:
        break;
    }
    int32_t one = fixed_value_size(reader, spec.form);
    at = one < 0 || at < 0 ? -1 : at + one;
    if (one < 0) {
      ++variable;
      since = 0;
    } else {
      since += one;
    }
  }
}

// The table's quick steps over DIEs of one-byte numbers, from the
// entries' sizes and plans.
void plan_quick_skips(abbrev_table *table) {
  size_t n = std::min<size_t>(table->by_number.size(), 0x80);
  table->quick.assign(n, abbrev_table::quick_skip{});
  for (size_t number = 1; number < n; ++number) {
    const abbrev_entry *e = table->by_number[number];
    if (!e || e->sibling_offset >= 0) continue;
    abbrev_table::quick_skip &q = table->quick[number];
    q.has_children = e->has_children ? 1 : 0;
    if (e->fixed_size >= 0) {
      q.kind = abbrev_table::quick_fixed;
      q.before = uint32_t(e->fixed_size);
    } else if (e->skip_plan && e->skip_steps == 1 &&
               (e->skip_plan->form == DW_FORM_exprloc || e->skip_plan->form == DW_FORM_block) &&
               e->skip_tail <= UINT16_MAX) {
      q.kind = abbrev_table::quick_block;
      q.before = e->skip_plan->fixed_before;
      q.tail = uint16_t(e->skip_tail);
    }
  }
}

void size_abbrevs(const die_reader_specs *reader) {
  const comp_unit_head &h = reader->unit->header;
  uint32_t shape = 1u | uint32_t(h.address_size) << 8 | uint32_t(h.offset_size) << 16 |
                   uint32_t(h.version) << 24;
  abbrev_table *table = reader->abbrevs;
  if (table->sized_for == shape) return;
  for (unsigned b = 0; b < abbrev_table::ABBREV_HASH_SIZE; ++b) {
    for (abbrev_entry *e = table->buckets[b]; e; e = e->next) {
      int64_t size = 0;
      e->sibling_offset = -1;
      for (unsigned i = 0; i < e->num_attrs; ++i) {
        const attr_spec &spec = e->attrs[i];
        if (spec.name == DW_AT_sibling && size >= 0 && e->sibling_offset < 0 &&
            fixed_value_size(reader, spec.form) > 0)
          e->sibling_offset = int32_t(size);
        int32_t one = fixed_value_size(reader, spec.form);
        e->attrs[i].skip_size = int16_t(one);
        size = one < 0 || size < 0 ? -1 : size + one;
      }
      e->fixed_size = size > INT32_MAX ? -1 : int32_t(size);
      plan_skipping(table, e);
      plan_name_reading(reader, e);
    }
  }
  plan_quick_skips(table);
  table->sized_for = shape;
}

// Steps over the DIE's values by its abbreviation's plan, on the bytes
// themselves; false where a value does not end inside the section (or
// takes more bytes than any sound one would), which the full skip then
// reports.
inline bool skip_by_plan(const die_reader_specs *reader, size_t pos, const abbrev_entry *abbrev,
                         size_t *after, uint32_t mark_step = UINT32_MAX, size_t *mark = nullptr) {
  std::span<const uint8_t> bytes = reader->bytes.view();
  const uint8_t *data = bytes.data();
  const size_t size = bytes.size();
  size_t p = pos;
  // A LEB128 number of at most `most` bytes at p.
  auto leb = [&](unsigned most, uint64_t *value) {
    uint64_t v = 0;
    for (unsigned i = 0; i < most && p < size; ++i) {
      uint8_t b = data[p++];
      v |= uint64_t(b & 0x7f) << (7 * i);
      if (!(b & 0x80)) {
        *value = v;
        return true;
      }
    }
    return false;
  };
  const abbrev_skip_step *step = abbrev->skip_plan;
  for (uint32_t i = 0; i < abbrev->skip_steps; ++i, ++step) {
    if (i == mark_step) *mark = p;
    // p stays within the section before each step, so this cannot wrap.
    p += step->fixed_before;
    if (p >= size) return false;
    const uint8_t first = data[p];
    uint64_t n = 0;
    switch (step->form) {
      case DW_FORM_exprloc:
      case DW_FORM_block:
        // Mostly a length of one byte: a short location expression.
        if (first < 0x80) {
          ++p;
          n = first;
        } else if (!leb(4, &n)) {
          return false;
        }
        if (n > size - p) return false;
        p += size_t(n);
        break;
      case DW_FORM_block1:
        ++p;
        if (first > size - p) return false;
        p += first;
        break;
      case DW_FORM_string: {
        const void *nul = std::memchr(data + p, 0, size - p);
        if (!nul) return false;
        p = size_t(static_cast<const uint8_t *>(nul) - data) + 1;
        break;
      }
      default:  // udata, sdata
        if (first < 0x80)
          ++p;
        else if (!leb(9, &n))
          return false;
        break;
    }
  }
  if (mark_step == abbrev->skip_steps) *mark = p;
  if (abbrev->skip_tail > size || p > size - abbrev->skip_tail) return false;
  *after = p + abbrev->skip_tail;
  return true;
}

// Skips a DIE's attributes; a usable DW_AT_sibling ends the DIE at once
// (*jumped set) so whole subtrees are passed over without decoding them.
// Sizes the abbreviation fixes are stepped over at once.
size_t skip_attributes(const die_reader_specs *reader, size_t pos, const abbrev_entry *abbrev,
                       bool *jumped) {
  *jumped = false;
  size_t section_size = reader->bytes.size();
  bool sibling_checked = false;
  if (abbrev->sibling_offset >= 0 && pos + size_t(abbrev->sibling_offset) < section_size) {
    const attr_spec *spec = abbrev->attrs;
    while (spec->name != DW_AT_sibling) ++spec;
    attribute a{};
    a.name = spec->name;
    size_t after = decode_attribute(reader, &a, spec->form, spec->implicit_const,
                                    pos + size_t(abbrev->sibling_offset));
    size_t target;
    if (usable_sibling(reader, a, after, &target)) {
      *jumped = true;
      return target;
    }
    sibling_checked = true;
  }
  if (abbrev->fixed_size >= 0 && pos <= section_size &&
      size_t(abbrev->fixed_size) <= section_size - pos)
    return pos + size_t(abbrev->fixed_size);
  size_t planned;
  if (abbrev->skip_plan && skip_by_plan(reader, pos, abbrev, &planned)) return planned;
  vof_cursor in = cursor_at(reader, pos);
  for (unsigned i = 0; i < abbrev->num_attrs; ++i) {
    const attr_spec &spec = abbrev->attrs[i];
    if (spec.skip_size >= 0 && spec.name != DW_AT_sibling) {
      if (!in.skip(size_t(spec.skip_size))) section_overflow_error(reader->section);
      continue;
    }
    pos = in.pos();
    if (spec.name == DW_AT_sibling && !sibling_checked) {
      attribute a{};
      a.name = spec.name;
      // Decoded on a scratch attribute: no DIE owns it.
      size_t after = decode_attribute(reader, &a, spec.form, spec.implicit_const, pos);
      size_t target;
      if (usable_sibling(reader, a, after, &target)) {
        *jumped = true;
        return target;
      }
    }
    skip_value_in(reader, spec.form, in);
  }
  return in.pos();
}

}  // namespace

size_t skip_die_attributes(const die_reader_specs *reader, size_t pos, const abbrev_entry *abbrev,
                           bool *jumped) {
  return skip_attributes(reader, pos, abbrev, jumped);
}

void size_die_abbrevs(const die_reader_specs *reader) { size_abbrevs(reader); }

bool locate_die_name(const die_reader_specs *reader, size_t pos, const abbrev_entry *abbrev,
                     size_t *name_pos, size_t *after) {
  if (abbrev->name_offset < 0) return false;
  if (abbrev->name_step == 0) {
    *name_pos = pos + size_t(abbrev->name_offset);
    bool jumped;
    *after = skip_attributes(reader, pos, abbrev, &jumped);
    return true;
  }
  size_t mark = 0;
  if (!abbrev->skip_plan || !skip_by_plan(reader, pos, abbrev, after, abbrev->name_step, &mark))
    return false;
  *name_pos = mark + size_t(abbrev->name_offset);
  return true;
}

size_t scan_die_name(const die_reader_specs *reader, size_t pos, const abbrev_entry *abbrev,
                     die_name_scan *out) {
  *out = die_name_scan{};
  vof_cursor in = cursor_at(reader, pos);
  const comp_unit_head &h = reader->unit->header;
  for (unsigned i = 0; i < abbrev->num_attrs; ++i) {
    const attr_spec &spec = abbrev->attrs[i];
    if (spec.name == DW_AT_name && (spec.form == DW_FORM_strp || spec.form == DW_FORM_string) &&
        !reader->unit->per_cu->in_supplementary) {
      out->has_name = true;
      if (spec.form == DW_FORM_string) {
        std::string_view s = in.cstr();
        check(reader, in);
        out->name = s;
      } else {
        uint64_t offset = in.uval(h.offset_size);
        check(reader, in);
        dwarf2_per_objfile *state = reader->unit->per_cu->per_objfile;
        const char *s = read_string_at_section_offset(state->of, offset, &state->str,
                                                      "DW_FORM_strp", ".debug_str");
        if (s) out->name = s;
      }
      continue;
    }
    switch (spec.form) {
      case DW_FORM_ref_addr:
      case DW_FORM_ref_sig8:
      case DW_FORM_GNU_ref_alt:
      case DW_FORM_GNU_strp_alt:
      case DW_FORM_ref_sup4:
      case DW_FORM_ref_sup8:
      case DW_FORM_strp_sup:
      case DW_FORM_indirect:
        out->leaves_unit = true;
        break;
      default:
        break;
    }
    switch (spec.name) {
      case DW_AT_name:
        // Of a form read by the full decoder only.
        out->has_name = true;
        out->name_unread = true;
        break;
      case DW_AT_linkage_name:
      case DW_AT_MIPS_linkage_name:
        out->has_linkage_name = true;
        break;
      case DW_AT_specification:
      case DW_AT_abstract_origin:
      case DW_AT_extension: {
        out->has_decl_link = true;
        attribute a{};
        a.name = spec.name;
        size_t after = decode_attribute(reader, &a, spec.form, spec.implicit_const, in.pos());
        if (a.form_is_ref() && a.form != DW_FORM_ref_addr && a.form != DW_FORM_GNU_ref_alt &&
            a.form != DW_FORM_ref_sig8) {
          out->decl_offset = a.u.unsnd;
          out->decl_offset_known = true;
        }
        if (!in.seek(after)) section_overflow_error(reader->section);
        continue;
      }
      case DW_AT_main_subprogram:
        out->has_main_subprogram = true;
        break;
      default:
        break;
    }
    if (spec.skip_size >= 0) {
      if (!in.skip(size_t(spec.skip_size))) section_overflow_error(reader->section);
      continue;
    }
    skip_value_in(reader, spec.form, in);
  }
  return in.pos();
}

size_t skip_die(const die_reader_specs *reader, size_t pos, const abbrev_entry *abbrev) {
  size_abbrevs(reader);
  bool jumped;
  pos = skip_attributes(reader, pos, abbrev, &jumped);
  if (!jumped && abbrev->has_children) return skip_die_children(reader, pos);
  return pos;
}

size_t skip_die_children(const die_reader_specs *reader, size_t pos) {
  size_abbrevs(reader);
  // Whole bodies of functions come through here: the common DIE (a
  // one-byte number, no DW_AT_sibling, sizes fixed or planned) is stepped
  // over in place, anything else as skip_attributes does.
  const std::span<const uint8_t> bytes = reader->bytes.view();
  const uint8_t *data = bytes.data();
  const size_t size = bytes.size();
  const abbrev_table *table = reader->abbrevs;
  const abbrev_table::quick_skip *quick = table->quick.data();
  const size_t quick_count = table->quick.size();
  // Nesting is a count, not native recursion, so hostile depth is harmless.
  size_t depth = 1;
  while (depth > 0) {
    if (pos < size) {
      const uint8_t number = data[pos];
      if (number == 0) {
        ++pos;
        --depth;
        continue;
      }
      if (number < quick_count) {
        const abbrev_table::quick_skip q = quick[number];
        size_t p = pos + 1 + q.before;
        if (q.kind == abbrev_table::quick_fixed && p <= size) {
          pos = p;
          depth += q.has_children;
          continue;
        }
        if (q.kind == abbrev_table::quick_block && p < size && data[p] < 0x80) {
          p += 1 + size_t(data[p]) + q.tail;
          if (p <= size) {
            pos = p;
            depth += q.has_children;
            continue;
          }
        }
      }
    }
    const abbrev_entry *abbrev = nullptr;
    if (pos < size && data[pos] < 0x80) {
      if (data[pos] == 0) {
        ++pos;
        --depth;
        continue;
      }
      abbrev = table->lookup_entry(data[pos]);
      if (abbrev) ++pos;
    }
    if (!abbrev) {
      unsigned length;
      abbrev = peek_abbreviation(reader, pos, &length);
      pos += length;
      if (!abbrev) {
        --depth;
        continue;
      }
    }
    if (abbrev->sibling_offset < 0) {
      size_t after;
      if (abbrev->fixed_size >= 0 && pos <= size && size_t(abbrev->fixed_size) <= size - pos) {
        pos += size_t(abbrev->fixed_size);
        if (abbrev->has_children) ++depth;
        continue;
      }
      if (const abbrev_skip_step *plan = abbrev->skip_plan) {
        // Most often a location expression of a one-byte length among
        // values of fixed sizes (parameters, variables, functions).
        if (abbrev->skip_steps == 1 && plan->form == DW_FORM_exprloc) {
          size_t p = pos + plan->fixed_before;
          if (p < size && data[p] < 0x80) {
            p += 1 + size_t(data[p]) + abbrev->skip_tail;
            if (p <= size) {
              pos = p;
              if (abbrev->has_children) ++depth;
              continue;
            }
          }
        }
        if (skip_by_plan(reader, pos, abbrev, &after)) {
          pos = after;
          if (abbrev->has_children) ++depth;
          continue;
        }
      }
    }
    bool jumped;
    pos = skip_attributes(reader, pos, abbrev, &jumped);
    if (!jumped && abbrev->has_children) ++depth;
  }
  return pos;
}

uint64_t ref_die_offset(const attribute *attr) {
  if (attr->form_is_ref()) return attr->u.unsnd;
  complaint("unsupported die ref attribute form: '%s'", form_name(attr->form));
  return 0;
}

int64_t constant_attr_value(const attribute *attr, int64_t default_value) {
  switch (attr->form) {
    case DW_FORM_sdata:
    case DW_FORM_implicit_const:
      return attr->u.snd;
    case DW_FORM_udata:
    case DW_FORM_data1:
    case DW_FORM_data2:
    case DW_FORM_data4:
    case DW_FORM_data8:
      return int64_t(attr->u.unsnd);
    default:
      complaint("Attribute value is not a constant (%s)", form_name(attr->form));
      return default_value;
  }
}

namespace {

// The attribute of the DIE itself; *SPEC its last declaration link or
// origin, if any.
attribute *own_attr_or_link(die_info *die, unsigned name, attribute **spec) {
  *spec = nullptr;
  for (unsigned i = 0; i < die->num_attrs; ++i) {
    attribute *a = &die->attrs[i];
    if (a->name == name) return a;
    if (a->name == DW_AT_specification || a->name == DW_AT_abstract_origin) *spec = a;
  }
  return nullptr;
}

bool is_unit_die(const die_info *die) {
  return die->tag == DW_TAG_compile_unit || die->tag == DW_TAG_partial_unit ||
         die->tag == DW_TAG_type_unit;
}

void complain_of_cycle(const die_info *die, const attribute *spec, dwarf2_cu *cu) {
  complaint("%s of DIE at %s leads into a cycle [in module %s]", attr_name(spec->name),
            prefixed_hex_string(die->sect_off), objfile_name(cu->of()));
}

// A chain longer than find_die_attr keeps in place: the DIEs passed
// through so far, then the rest of the chain from DIE (whose link is
// SPEC), in a set.
[[gnu::noinline]] attribute *find_die_attr_long(die_info *die, attribute *spec, unsigned name,
                                                dwarf2_cu **cu, const die_info *const *passed,
                                                size_t count) {
  std::unordered_set<const die_info *> seen(passed, passed + count);
  for (;;) {
    seen.insert(die);
    die_info *next = follow_die_reference(die, spec, cu);
    if (seen.count(next)) {
      complain_of_cycle(die, spec, *cu);
      return nullptr;
    }
    die = next;
    if (!die) return nullptr;
    if (attribute *a = own_attr_or_link(die, name, &spec)) return a;
    if (!spec || is_unit_die(die)) return nullptr;
  }
}

}  // namespace

attribute *find_die_attr(die_info *die, unsigned name, dwarf2_cu **cu) {
  // The DIEs passed through: a declaration link or origin leading back to
  // one of them is a cycle in the data.  Chains are short (a definition,
  // its declaration, an abstract origin) and this runs for most attributes
  // of functions and variables, so they are kept in place; only a longer
  // chain goes on with a set.
  constexpr size_t in_place = 8;
  const die_info *passed[in_place];
  size_t count = 0;
  while (die) {
    attribute *spec;
    if (attribute *a = own_attr_or_link(die, name, &spec)) return a;
    if (!spec) return nullptr;
    // A unit's own DIE is no declaration of anything: following a link
    // from it would load other units from inside the unit's own read.
    if (is_unit_die(die)) return nullptr;
    if (count == in_place) return find_die_attr_long(die, spec, name, cu, passed, count);
    passed[count++] = die;
    die_info *next = follow_die_reference(die, spec, cu);
    for (size_t i = 0; i < count; ++i)
      if (passed[i] == next) {
        complain_of_cycle(die, spec, *cu);
        return nullptr;
      }
    die = next;
  }
  return nullptr;
}

attribute *die_attr(die_info *die, unsigned name, dwarf2_cu *cu) {
  dwarf2_cu *at = cu;
  return find_die_attr(die, name, &at);
}

bool attr_flag(die_info *die, unsigned name, dwarf2_cu *cu) {
  attribute *a = die_attr(die, name, cu);
  return a && a->u.unsnd != 0;
}

const char *string_attr(die_info *die, unsigned name, dwarf2_cu **cu) {
  attribute *a = find_die_attr(die, name, cu);
  if (!a) return nullptr;
  if (a->form_is_string()) return a->u.str;
  complaint("string type expected for attribute %s for DIE at %s in module %s", attr_name(name),
            prefixed_hex_string(die->sect_off), objfile_name((*cu)->of()));
  return nullptr;
}

attribute *own_attr(die_info *die, unsigned name) {
  for (unsigned i = 0; i < die->num_attrs; ++i)
    if (die->attrs[i].name == name) return &die->attrs[i];
  return nullptr;
}

// The unit DIE's own attribute: the top DIE is read before its unit is
// known to be sound, and a link followed from it could load other units
// from inside this one's read.
const char *dwo_name_attr(die_info *die, dwarf2_cu **cu) {
  for (unsigned name : {unsigned(DW_AT_GNU_dwo_name), unsigned(DW_AT_dwo_name)}) {
    attribute *a = own_attr(die, name);
    if (a == nullptr) continue;
    if (a->form_is_string()) return a->u.str;
    complaint("string type expected for attribute %s for DIE at %s in module %s", attr_name(name),
              prefixed_hex_string(die->sect_off), objfile_name((*cu)->of()));
    return nullptr;
  }
  return nullptr;
}

die_info *follow_die_offset(uint64_t offset, bool in_supplementary, dwarf2_cu **cup) {
  dwarf2_cu *cu = *cup;
  dwarf2_cu *target = cu;
  dwarf2_per_cu_data *p = cu->per_cu;
  if (cu->dwo_unit) {
    // A split unit refers only inside itself, in its own section.
    uint64_t start = cu->header.sect_off;
    if (offset < start || offset - start >= get_cu_length(cu->header)) return nullptr;
  } else if (p->is_debug_types) {
    if (offset < p->sect_off || offset >= p->sect_off + p->length) return nullptr;
  } else if (in_supplementary != p->in_supplementary || offset < p->sect_off ||
             offset >= p->sect_off + p->length) {
    dwarf2_per_cu_data *other =
        dwarf2_find_containing_comp_unit(offset, in_supplementary, p->per_objfile);
    if (queue_unit_if_needed(cu, other, cu->lang)) load_full_comp_unit(other, false, cu->lang);
    target = other->cu;
    if (!target) return nullptr;
  } else if (!cu->die_hash) {
    zek_assert_as(p->per_objfile->reading_partial_symbols,
                  "dwarf2_per_objfile->reading_partial_symbols");
    load_full_comp_unit(p, false, language_minimal);
    target = p->cu;
  }
  *cup = target;
  if (target != cu) target->referring_unit = cu;
  return target->die_hash ? target->die_hash->find(offset) : nullptr;
}

die_info *follow_die_reference(die_info *src, const attribute *attr, dwarf2_cu **cu) {
  uint64_t offset = ref_die_offset(attr);
  bool supplementary = attr->form == DW_FORM_GNU_ref_alt || (*cu)->per_cu->in_supplementary;
  objfile *of = (*cu)->of();
  die_info *die = follow_die_offset(offset, supplementary, cu);
  if (!die)
    raise_error("Dwarf Error: Cannot find DIE at %s referenced from DIE at %s [in module %s]",
                prefixed_hex_string(offset), prefixed_hex_string(src->sect_off), objfile_name(of));
  return die;
}

die_info *follow_reference_attr(die_info *src, const attribute *attr, dwarf2_cu **cu) {
  objfile *of = (*cu)->of();
  if (attr->form_is_ref()) return follow_die_reference(src, attr, cu);
  if (attr->form == DW_FORM_ref_sig8) {
    signatured_type *sig = find_signatured_type(*cu, attr->u.signature);
    if (!sig)
      raise_error(
          "Dwarf Error: Cannot find signatured DIE %s referenced from DIE at %s [in module %s]",
          prefixed_hex_string(attr->u.signature), prefixed_hex_string(src->sect_off),
          objfile_name(of));
    die_info *die = follow_die_sig_1(src, sig, cu);
    if (!die) {
      dump_die_header(zek_stderr, 0, src);
      raise_error(
          "Dwarf Error: Problem reading signatured DIE %s referenced from DIE at %s [in module "
          "%s]",
          prefixed_hex_string(attr->u.signature), prefixed_hex_string(src->sect_off),
          objfile_name(of));
    }
    return die;
  }
  dump_die_header(zek_stderr, 0, src);
  raise_error("Dwarf Error: Expected reference attribute [in module %s]", objfile_name(of));
}

die_info *follow_die_sig_1(die_info *, signatured_type *sig, dwarf2_cu **cu) {
  const std::unordered_set<dwarf2_per_cu_data *> *before = (*cu)->referenced_units.get();
  bool referenced = before && before->count(&sig->per_cu);
  if (queue_unit_if_needed(*cu, &sig->per_cu, language_minimal)) read_signatured_type(sig);
  dwarf2_cu *sig_cu = sig->per_cu.cu;
  zek_assert_as(sig_cu != nullptr, "sig_cu != NULL");
  zek_assert_as(sig->type_offset_in_section != 0,
                "to_underlying (sig_type->type_offset_in_section) != 0");
  die_info *found =
      sig_cu->die_hash ? sig_cu->die_hash->find(sig->type_offset_in_section) : nullptr;
  if (!found) return nullptr;
  // An index of version 7 or before names no type units' symbols of their
  // own: expanding the referring unit expands the type unit with it.
  const mapped_index *index = sig->per_cu.per_objfile->loaded_zek_index.get();
  if (index && index->version <= 7 && !referenced && sig_cu != *cu) {
    dwarf2_per_cu_data *referrer = (*cu)->per_cu;
    if (!referrer->imported_units)
      referrer->imported_units = std::make_unique<std::vector<dwarf2_per_cu_data *>>();
    referrer->imported_units->push_back(&sig->per_cu);
  }
  if (sig_cu != *cu) sig_cu->referring_unit = *cu;
  *cu = sig_cu;
  return found;
}

signatured_type *find_signatured_type(dwarf2_cu *cu, uint64_t signature) {
  dwarf2_per_objfile *state = cu->per_cu->per_objfile;
  // Through a name index, a split unit's type units are made on demand.
  if (cu->dwo_unit && state->using_index)
    return state->dwp ? lookup_dwp_signatured_type(cu, signature)
                      : lookup_dwo_signatured_type(cu, signature);
  auto &table = state->type_units_by_signature;
  if (!table) return nullptr;
  auto found = table->find(signature);
  return found == table->end() ? nullptr : found->second;
}

void dump_die_header(ui_file *f, int indent, const die_info *die) {
  f->print_formatted("%*sDie: %s (abbrev %d, offset %s)\n", indent, "", tag_name(die->tag),
                     int(die->abbrev), prefixed_hex_string(die->sect_off));
  if (die->parent)
    f->print_formatted("%*s  parent at offset: %s\n", indent, "",
                       prefixed_hex_string(die->parent->sect_off));
  f->print_formatted("%*s  has children: %s\n", indent, "", die->child ? "TRUE" : "FALSE");
  f->print_formatted("%*s  attributes:\n", indent, "");
  for (unsigned i = 0; i < die->num_attrs; ++i) {
    const attribute &a = die->attrs[i];
    f->print_formatted("%*s    %s (%s) ", indent, "", attr_name(a.name), form_name(a.form));
    switch (a.form) {
      case DW_FORM_addr:
      case DW_FORM_addrx:
      case DW_FORM_addrx1:
      case DW_FORM_addrx2:
      case DW_FORM_addrx3:
      case DW_FORM_addrx4:
      case DW_FORM_GNU_addr_index:
        f->print_formatted("address: %s", prefixed_hex_string(a.u.addr));
        break;
      case DW_FORM_block2:
      case DW_FORM_block4:
      case DW_FORM_block:
      case DW_FORM_block1:
        f->print_formatted("block: size %s", unsigned_decimal_string(a.u.blk->size));
        break;
      case DW_FORM_exprloc:
        f->print_formatted("expression: size %s", unsigned_decimal_string(a.u.blk->size));
        break;
      case DW_FORM_data16:
        f->print_formatted("constant of 16 bytes");
        break;
      case DW_FORM_ref_addr:
        f->print_formatted("ref address: %s", prefixed_hex_string(a.u.unsnd));
        break;
      case DW_FORM_GNU_ref_alt:
        f->print_formatted("alt ref address: %s", prefixed_hex_string(a.u.unsnd));
        break;
      case DW_FORM_ref1:
      case DW_FORM_ref2:
      case DW_FORM_ref4:
      case DW_FORM_ref8:
      case DW_FORM_ref_udata:
        f->print_formatted("constant ref: 0x%lx (adjusted)", static_cast<unsigned long>(a.u.unsnd));
        break;
      case DW_FORM_data1:
      case DW_FORM_data2:
      case DW_FORM_data4:
      case DW_FORM_data8:
      case DW_FORM_udata:
      case DW_FORM_sdata:
        f->print_formatted("constant: %s", unsigned_decimal_string(a.u.unsnd));
        break;
      case DW_FORM_sec_offset:
      case DW_FORM_rnglistx:
      case DW_FORM_loclistx:
        f->print_formatted("section offset: %s", unsigned_decimal_string(a.u.unsnd));
        break;
      case DW_FORM_ref_sig8:
        f->print_formatted("signature: %s", prefixed_hex_string(a.u.signature));
        break;
      case DW_FORM_string:
      case DW_FORM_strp:
      case DW_FORM_line_strp:
      case DW_FORM_strx:
      case DW_FORM_strx1:
      case DW_FORM_strx2:
      case DW_FORM_strx3:
      case DW_FORM_strx4:
      case DW_FORM_GNU_str_index:
      case DW_FORM_GNU_strp_alt:
        f->print_formatted("string: \"%s\" (%s canonicalized)", a.u.str ? a.u.str : "",
                           a.string_is_canonical ? "is" : "not");
        break;
      case DW_FORM_flag:
        f->print_formatted(a.u.unsnd ? "flag: TRUE" : "flag: FALSE");
        break;
      case DW_FORM_flag_present:
        f->print_formatted("flag: TRUE");
        break;
      case DW_FORM_indirect:
        f->print_formatted("unexpected attribute form: DW_FORM_indirect");
        break;
      case DW_FORM_implicit_const:
        f->print_formatted("constant: %s", signed_decimal_string(a.u.snd));
        break;
      default:
        f->print_formatted("unsupported attribute form: %d.", int(a.form));
        break;
    }
    f->print_formatted("\n");
  }
}

void dump_die_1(ui_file *f, int level, int max_level, const die_info *die) {
  zek_assert_as(die != nullptr, "die != NULL");
  // Siblings are walked by a loop, children by recursion bounded by the
  // maximum level.
  for (; die; die = level > 0 ? die->sibling : nullptr) {
    if (level >= max_level) return;
    dump_die_header(f, level * 4, die);
    if (die->child) {
      f->print_formatted("%*s  Children:", level * 4, "");
      if (level + 1 < max_level) {
        f->print_formatted("\n");
        dump_die_1(f, level + 1, max_level, die->child);
      } else {
        f->print_formatted(" [not printed, max nesting level reached]\n");
      }
    }
  }
}

void dump_die_tree(const die_info *die, int max_level) {
  dump_die_1(zek_stdlog, 0, max_level, die);
}

const char *form_name(unsigned form) {
  const char *name = dwarf_form_name(form);
  return name ? name : unknown_name("FORM", form);
}

const char *attr_name(unsigned attr) {
  if (attr == 0x2000) return "DW_AT_HP_block_index";
  const char *name = dwarf_attr_name(attr);
  return name ? name : unknown_name("AT", attr);
}

const char *tag_name(unsigned tag) {
  const char *name = dwarf_tag_name(tag);
  return name ? name : unknown_name("TAG", tag);
}

dwarf_const_value dwarf2_const_value_attr(const attribute *attr, type *t, const char *name,
                                          obstack *storage, dwarf2_cu *cu) {
  dwarf_const_value result;
  auto mismatch = [&](size_t got) {
    if (t && TYPE_LENGTH(t) != got)
      complaint("const value length mismatch for '%s', got %d, expected %d", name, int(got),
                int(TYPE_LENGTH(t)));
  };
  switch (attr->form) {
    case DW_FORM_addr:
    case DW_FORM_addrx:
    case DW_FORM_addrx1:
    case DW_FORM_addrx2:
    case DW_FORM_addrx3:
    case DW_FORM_addrx4:
    case DW_FORM_GNU_addr_index: {
      unsigned size = cu->header.address_size;
      mismatch(size);
      auto *baton =
          static_cast<dwarf2_locexpr_baton *>(obstack_alloc(storage, sizeof(dwarf2_locexpr_baton)));
      new (baton) dwarf2_locexpr_baton();
      auto *bytes = static_cast<zek_byte *>(obstack_alloc(storage, size + 2));
      bytes[0] = DW_OP_addr;
      bool big = section_cursor(cu->per_cu->section).big_endian();
      for (unsigned i = 0; i < size; ++i)
        bytes[1 + i] = zek_byte(attr->u.addr >> (8 * (big ? size - 1 - i : i)));
      bytes[1 + size] = DW_OP_stack_value;
      baton->data = bytes;
      baton->size = size + 2;
      baton->per_cu = cu->per_cu;
      result.baton = baton;
      return result;
    }
    case DW_FORM_block1:
    case DW_FORM_block2:
    case DW_FORM_block4:
    case DW_FORM_block:
    case DW_FORM_exprloc:
    case DW_FORM_data16:
      mismatch(attr->u.blk->size);
      result.bytes = attr->u.blk->data;
      result.size = attr->u.blk->size;
      return result;
    case DW_FORM_string:
    case DW_FORM_strp:
    case DW_FORM_strx:
    case DW_FORM_strx1:
    case DW_FORM_strx2:
    case DW_FORM_strx3:
    case DW_FORM_strx4:
    case DW_FORM_GNU_str_index:
    case DW_FORM_GNU_strp_alt:
      if (attr->u.str == nullptr) {
        complaint("const value string for '%s' cannot be read, form '%s'", name ? name : "",
                  form_name(attr->form));
        result.unreadable = true;
        return result;
      }
      result.bytes = reinterpret_cast<const unsigned char *>(attr->u.str);
      result.size = std::strlen(attr->u.str) + 1;
      return result;
    case DW_FORM_data1:
      result.value = int64_t(attr->u.unsnd & 0xff);
      break;
    case DW_FORM_data2:
      result.value = int64_t(attr->u.unsnd & 0xffff);
      break;
    case DW_FORM_data4:
      result.value = int64_t(attr->u.unsnd & 0xffffffffu);
      break;
    case DW_FORM_data8:
    case DW_FORM_udata:
      result.value = int64_t(attr->u.unsnd);
      break;
    case DW_FORM_sdata:
    case DW_FORM_implicit_const:
      result.value = attr->u.snd;
      break;
    default:
      complaint("unsupported const value attribute form: '%s'", form_name(attr->form));
      result.value = 0;
      break;
  }
  return result;
}
