// DWARF unit headers, abbreviations and attribute forms for every reader of
// .debug_info: the header fields after the version in each version's order,
// the attribute/form pairs of an abbreviation, and how each form lays out
// its value (fixed sizes, LEB128, strings, blocks), so that the
// library's reader and the tools' dumps agree on every size.
// Header-only, like the cursor, for the tools that do without the library.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "vof/dwarf/reading.h"
#include "vof/support/bytes.h"

// The fields of a unit header.
struct dwarf_unit_header {
  uint64_t length = 0;
  unsigned offset_size = 4;
  unsigned initial_length_size = 4;
  unsigned version = 0;
  unsigned unit_type = DW_UT_compile;  // version 5; earlier units are compile units
  uint64_t abbrev_offset = 0;
  unsigned address_size = 0;
};

// An initial length: 0xffffffff announces 64-bit DWARF, whose length
// follows in 8 bytes and whose offsets are 8 bytes wide.
struct dwarf_initial_length {
  uint64_t length = 0;
  unsigned offset_size = 4;
  unsigned size = 4;  // of the field itself
};

// Lenient reads.
inline dwarf_initial_length dwarf_read_initial_length(vof_cursor &r) {
  dwarf_initial_length l;
  l.length = r.field(4);
  if (l.length == 0xffffffff) {
    l.length = r.field(8);
    l.offset_size = 8;
    l.size = 12;
  }
  return l;
}

inline void dwarf_read_initial_length(vof_cursor &r, dwarf_unit_header &h) {
  dwarf_initial_length l = dwarf_read_initial_length(r);
  h.length = l.length;
  h.offset_size = l.offset_size;
  h.initial_length_size = l.size;
}

// The fields after the version, in the layout of version 5 (unit type,
// address size, abbreviation offset) or of the versions before it
// (abbreviation offset, address size).  Lenient reads: a cut-off header
// leaves the cursor past its end, which the caller tests.
inline void dwarf_read_unit_header_fields(vof_cursor &r, dwarf_unit_header &h,
                                          bool version5_layout) {
  if (version5_layout) {
    h.unit_type = r.field_u8();
    h.address_size = r.field_u8();
    h.abbrev_offset = r.field(h.offset_size);
  } else {
    h.unit_type = DW_UT_compile;
    h.abbrev_offset = r.field(h.offset_size);
    h.address_size = r.field_u8();
  }
}

// The same in the layout of the header's own version.
inline void dwarf_read_unit_header_fields(vof_cursor &r, dwarf_unit_header &h) {
  dwarf_read_unit_header_fields(r, h, h.version >= 5);
}

// One attribute/form pair of an abbreviation: the attribute, the form
// and, for DW_FORM_implicit_const, the constant that follows the form.  A
// declaration's list ends with the attribute/form pair (0, 0).
struct dwarf_attr_spec {
  uint64_t attribute = 0;
  uint64_t form = 0;
  int64_t implicit_const = 0;
};

// Reads one attribute/form pair; the constant of DW_FORM_implicit_const
// only when `implicit_consts` (DWARF 5 readers).
inline dwarf_attr_spec dwarf_read_attr_spec(vof_cursor &r, dwarf_reading mode,
                                            bool implicit_consts) {
  dwarf_numbers in(r, mode);
  dwarf_attr_spec spec;
  spec.attribute = in.uleb();
  spec.form = in.uleb();
  if (implicit_consts && spec.form == DW_FORM_implicit_const) spec.implicit_const = in.sleb();
  return spec;
}

// One abbreviation declaration: its number, tag, children byte and
// attribute/form pairs, the terminating one (attribute 0) included when it
// was read.
struct dwarf_abbrev_decl {
  uint64_t number = 0;
  uint64_t tag = 0;
  uint8_t children = 0;
  std::vector<dwarf_attr_spec> specs;
};

// Where the reading of a table stopped.
enum class dwarf_abbrev_end : uint8_t {
  terminator,     // a number 0; the cursor stands after it
  data_end,       // the data ended between declarations
  known_number,   // a number the caller has already, before its tag
  cut_off_head,   // lenient reading: the data ended within a number or a tag
  cut_off_pairs,  // lenient reading: the data ended within the pairs
};

// The one reader of an abbreviation table: declarations from the cursor up
// to a number 0, each passed to `take` (by rvalue).  `known(number)` stops
// the reading before a declaration the caller holds already.  Strict
// reading takes a cut-off field as 0 and stands at the end; lenient reading
// (the dumps') stops where the data ends inside a declaration, passing on
// the declaration with the attribute/form pairs read whole when that happens
// among them.
template <class Known, class Take>
dwarf_abbrev_end dwarf_read_abbrev_table(vof_cursor &r, dwarf_reading mode, bool implicit_consts,
                                         Known &&known, Take &&take) {
  const bool strict = mode == dwarf_reading::strict;
  dwarf_numbers in(r, mode);
  while (!r.at_end()) {
    dwarf_abbrev_decl d;
    d.number = in.uleb();
    if (!strict && r.at_end()) return dwarf_abbrev_end::cut_off_head;
    if (d.number == 0) return dwarf_abbrev_end::terminator;
    if (known(d.number)) return dwarf_abbrev_end::known_number;
    d.tag = in.uleb();
    if (!strict && r.at_end()) return dwarf_abbrev_end::cut_off_head;
    d.children = strict ? (r.at_end() ? 0 : r.u8()) : r.field_u8();
    for (;;) {
      dwarf_attr_spec spec = dwarf_read_attr_spec(r, mode, implicit_consts);
      if (!strict && r.at_end()) {
        take(std::move(d));
        return dwarf_abbrev_end::cut_off_pairs;
      }
      d.specs.push_back(spec);
      if (spec.attribute == 0) break;
    }
    take(std::move(d));
  }
  return dwarf_abbrev_end::data_end;
}

// How a form lays out its value.
enum class dwarf_form_layout : uint8_t {
  unknown,   // no form this layer knows
  fixed,     // `size` bytes
  address,   // the unit's address size
  offset,    // the unit's offset size
  ref_addr,  // the address size in version 2, the offset size later
  uleb,
  sleb,
  string,    // NUL-terminated, in place
  block,     // a length of `size` bytes (0: ULEB128), then that many bytes
  none,      // no bytes (DW_FORM_flag_present)
  implicit,  // the value is in the abbreviation (DW_FORM_implicit_const)
  indirect,  // a ULEB128 form, then a value of that form
};

struct dwarf_form_shape {
  dwarf_form_layout layout;
  uint8_t size;
};

constexpr dwarf_form_shape dwarf_form_shape_of(uint64_t form) {
  using L = dwarf_form_layout;
  switch (form) {
    case DW_FORM_addr:
      return {L::address, 0};
    case DW_FORM_block2:
      return {L::block, 2};
    case DW_FORM_block4:
      return {L::block, 4};
    case DW_FORM_data2:
    case DW_FORM_ref2:
    case DW_FORM_strx2:
    case DW_FORM_addrx2:
      return {L::fixed, 2};
    case DW_FORM_data4:
    case DW_FORM_ref4:
    case DW_FORM_ref_sup4:
    case DW_FORM_strx4:
    case DW_FORM_addrx4:
      return {L::fixed, 4};
    case DW_FORM_data8:
    case DW_FORM_ref8:
    case DW_FORM_ref_sig8:
    case DW_FORM_ref_sup8:
      return {L::fixed, 8};
    case DW_FORM_data16:
      return {L::fixed, 16};
    case DW_FORM_strx3:
    case DW_FORM_addrx3:
      return {L::fixed, 3};
    case DW_FORM_string:
      return {L::string, 0};
    case DW_FORM_block:
    case DW_FORM_exprloc:
      return {L::block, 0};
    case DW_FORM_block1:
      return {L::block, 1};
    case DW_FORM_data1:
    case DW_FORM_flag:
    case DW_FORM_ref1:
    case DW_FORM_strx1:
    case DW_FORM_addrx1:
      return {L::fixed, 1};
    case DW_FORM_sdata:
      return {L::sleb, 0};
    case DW_FORM_udata:
    case DW_FORM_ref_udata:
    case DW_FORM_strx:
    case DW_FORM_addrx:
    case DW_FORM_loclistx:
    case DW_FORM_rnglistx:
    case DW_FORM_GNU_addr_index:
    case DW_FORM_GNU_str_index:
      return {L::uleb, 0};
    case DW_FORM_strp:
    case DW_FORM_sec_offset:
    case DW_FORM_strp_sup:
    case DW_FORM_line_strp:
    case DW_FORM_GNU_ref_alt:
    case DW_FORM_GNU_strp_alt:
      return {L::offset, 0};
    case DW_FORM_ref_addr:
      return {L::ref_addr, 0};
    case DW_FORM_indirect:
      return {L::indirect, 0};
    case DW_FORM_flag_present:
      return {L::none, 0};
    case DW_FORM_implicit_const:
      return {L::implicit, 0};
    default:
      return {L::unknown, 0};
  }
}

// The size of a form's value where the unit alone decides it; 0 where the
// bytes do (LEB128, strings, blocks) or the form has no bytes or is unknown.
constexpr unsigned dwarf_form_value_size(uint64_t form, unsigned address_size, unsigned offset_size,
                                         unsigned version) {
  dwarf_form_shape s = dwarf_form_shape_of(form);
  switch (s.layout) {
    case dwarf_form_layout::fixed:
      return s.size;
    case dwarf_form_layout::address:
      return address_size;
    case dwarf_form_layout::offset:
      return offset_size;
    case dwarf_form_layout::ref_addr:
      return version == 2 ? address_size : offset_size;
    default:
      return 0;
  }
}

// The size of a block form's length field (0 for ULEB128).
constexpr unsigned dwarf_block_length_size(uint64_t form) { return dwarf_form_shape_of(form).size; }
