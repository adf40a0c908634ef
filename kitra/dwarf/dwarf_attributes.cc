// Attribute values: reading each DW_FORM, printing it, decoding code-valued
// attributes, resolving indirect strings and addresses, and recording list
// offsets in the unit summary.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "kitra/dwarf/dwarf_units.h"
#include "kitra/dwarf/elf_support.h"
#include "libmoru/dwarf_constants.h"
#include "vof/dwarf/form_value.h"
#include "vof/dwarf/units.h"

namespace {

// Turns one encoded attribute value into display text and, where asked, into entries of a unit
// summary. show_attribute_value drives it: it resolves the form, reads the value, prints it by
// form, then passes the number to record and to decode_attribute, which adds the meaning that
// depends on the attribute. Strings and addresses held in other sections are looked up by helpers
// that return a bracketed message in place of the text when the lookup fails. frame_base_seen is
// shared by the recording and display paths and tells whether a frame base came before the current
// expression.
bool is_location_attribute(uint64_t a) {
  switch (a) {
    case DW_AT_location:
    case DW_AT_string_length:
    case DW_AT_return_addr:
    case DW_AT_data_member_location:
    case DW_AT_vtable_elem_location:
    case DW_AT_segment:
    case DW_AT_static_link:
    case DW_AT_use_location:
    case DW_AT_GNU_call_site_value:
    case DW_AT_GNU_call_site_data_value:
    case DW_AT_GNU_call_site_target:
    case DW_AT_GNU_call_site_target_clobbered:
    case DW_AT_frame_base:
      return true;
    default:
      return false;
  }
}

// Decides whether a number is an offset into a list section. DWARF 2 and 3 have no
// DW_FORM_sec_offset and use data4 or data8 for such offsets; from version 4 on those two are
// plain constants, so the same form means a list in version 3 and a number in version 4.
bool list_form(uint64_t form, int version) {
  return form == DW_FORM_sec_offset ||
         ((version == 2 || version == 3) && (form == DW_FORM_data4 || form == DW_FORM_data8));
}

// The text at `offset` of a loaded string section, never past its end.
std::string string_at(const dwarf_loaded_section &s, uint64_t offset) {
  // The cursor is bounded by the section, so a string with no terminator stops at the section's
  // end. Callers check the offset against the section size first.
  vof_cursor r = dwarf_cursor(s);
  r.set_pos(size_t(offset));
  return std::string(r.string_field());
}

// Follows two steps: the index selects an entry in the offsets table, and that entry is the
// string's offset in the string section. Each failure returns a readable message, so the caller
// can print the result without testing it.
std::string indexed_string(uint64_t index, unsigned offset_size, const dwarf_loaded_section *sec,
                           const package_unit_set *set) {
  // Split units keep their strings in the .dwo sections, so the name of the section being shown
  // selects both tables. They must be switched together, since offsets from one table mean nothing
  // in the other string section.
  bool dwo = sec != nullptr && dwarf_is_dwo_name(sec->name);
  const dwarf_loaded_section &table =
      dwarf_section(dwo ? dwarf_str_offsets_dwo : dwarf_str_offsets);
  const dwarf_loaded_section &strings = dwarf_section(dwo ? dwarf_str_dwo : dwarf_str);
  if (!table.loaded())
    return dwo ? "<no .debug_str_offsets.dwo section>" : "<no .debug_str_offsets section>";
  // With 4-byte offsets, index 3 gives byte 12 of the table. Dividing back exposes a product that
  // wrapped past 64 bits, and this is tested before the package base is added because the sum can
  // no longer be divided back.
  uint64_t entry = index * offset_size;
  bool wrapped = offset_size != 0 && entry / offset_size != index;
  // In a package file many units share one offsets table, so the unit's own part begins at the
  // base taken from its set.
  if (set != nullptr) entry += set->offsets[pkg_str_off];
  // The entry is compared with the size first, so the subtraction after it can't go below zero.
  // Writing the test as entry + offset_size could overflow and pass.
  if (wrapped || entry >= table.size || offset_size > table.size - entry) {
    warn("DW_FORM_GNU_str_index offset too big: %s\n", dwarf_value_text('x', entry, 0));
    return "<index offset is too big>";
  }
  if (!strings.loaded()) return dwo ? "<no .debug_str.dwo section>" : "<no .debug_str section>";
  vof_cursor r = dwarf_cursor(table);
  r.set_pos(size_t(entry));
  // Subtracting the section address turns a stored address into an offset. If the stored value is
  // below that address the result wraps to a huge number, which the size test below refuses.
  uint64_t offset = r.field(offset_size) - strings.address;
  if (offset >= strings.size) {
    warn("DW_FORM_GNU_str_index indirect offset too big: %s\n", dwarf_value_text('x', offset, 0));
    return "<indirect index offset is too big>";
  }
  return string_at(strings, offset);
}

// Reads the address at index * pointer_size, so index 2 with 8-byte pointers reads bytes 16 to 23.
// The result is text, either the address in hexadecimal without a 0x prefix or a message.
std::string indexed_address(uint64_t index, unsigned pointer_size) {
  const dwarf_loaded_section &addr = dwarf_section(dwarf_addr);
  if (!addr.loaded()) return "<no .debug_addr section>";
  uint64_t offset = index * pointer_size;
  if ((pointer_size != 0 && offset / pointer_size != index) || offset > addr.size ||
      pointer_size > addr.size - offset) {
    warn("Offset into section %s too big: %s\n", addr.name, dwarf_value_text('x', offset, 0));
    return "<offset too big>";
  }
  vof_cursor r = dwarf_cursor(addr);
  r.set_pos(size_t(offset));
  return dwarf_value_text('x', r.field(pointer_size), 0);
}

// Null means the code has no name here; the caller then decides between the implementation-defined
// range and an unknown code.
const char *language_text(uint64_t v) {
  switch (v) {
    case 0x1:
      return "(ANSI C)";
    case 0x2:
      return "(non-ANSI C)";
    case 0x3:
      return "(Ada)";
    case 0x4:
      return "(C++)";
    case 0x5:
      return "(Cobol 74)";
    case 0x6:
      return "(Cobol 85)";
    case 0x7:
      return "(FORTRAN 77)";
    case 0x8:
      return "(Fortran 90)";
    case 0x9:
      return "(ANSI Pascal)";
    case 0xa:
      return "(Modula 2)";
    case 0xb:
      return "(Java)";
    case 0xc:
      return "(ANSI C99)";
    case 0xd:
      return "(ADA 95)";
    case 0xe:
      return "(Fortran 95)";
    case 0xf:
      return "(PLI)";
    case 0x10:
      return "(Objective C)";
    case 0x11:
      return "(Objective C++)";
    case 0x12:
      return "(Unified Parallel C)";
    case 0x13:
      return "(D)";
    case 0x14:
      return "(Python)";
    case 0x16:
      return "(Go)";
    case 0x1a:
      return "(C++11)";
    case 0x1d:
      return "(C11)";
    case 0x21:
      return "(C++14)";
    case 0x22:
      return "(Fortran 03)";
    case 0x23:
      return "(Fortran 08)";
    case 0x8001:
      return "(MIPS assembler)";
    case 0x8765:
      return "(Unified Parallel C)";
    default:
      return nullptr;
  }
}

const char *encoding_text(uint64_t v) {
  static const char *const low[] = {
      "(void)",           "(machine address)", "(boolean)",  "(complex float)", "(float)",
      "(signed)",         "(signed char)",     "(unsigned)", "(unsigned char)", "(imaginary float)",
      "(packed_decimal)", "(numeric_string)",  "(edited)",   "(signed_fixed)",  "(unsigned_fixed)",
      "(decimal float)",  "(unicode string)"};
  static const char *const hp[] = {"(HP_float80)",           "(HP_complex_float80)",
                                   "(HP_float128)",          "(HP_complex_float128)",
                                   "(HP_floathpintel)",      "(HP_imaginary_float80)",
                                   "(HP_imaginary_float128)"};
  // The table must keep its 17 entries, for codes 0 to 0x10, because this bound is written by hand
  // and not taken from the array.
  if (v <= 0x10) return low[v];
  // Has to be tested before the user-defined range below, which also covers 0x80 to 0x86.
  if (v >= 0x80 && v <= 0x86) return hp[v - 0x80];
  if (v >= 0x80 && v <= 0xff) return "(user defined type)";
  return "(unknown type)";
}

// Looks a code up in a dense list whose first name stands for `first`. With first 1, accessibility
// 2 gives names[1], "(protected)". Testing v >= first keeps the unsigned subtraction from wrapping
// for 0, which falls through to `other`.
const char *pick(uint64_t v, std::initializer_list<const char *> names, uint64_t first,
                 const char *other) {
  if (v >= first && v - first < names.size()) return names.begin()[v - first];
  return other;
}

// Works in two stages: the switch handles attributes whose number is a code or a reference and
// returns, while the rest go on to be tested for location expressions. r is used for its data and
// bounds, so the caller's position is not moved.
void decode_attribute(uint64_t attribute, uint64_t form, uint64_t uvalue, bool have_block,
                      const vof_cursor &r, size_t block, uint64_t block_length,
                      uint64_t unit_offset, unsigned pointer_size, unsigned offset_size,
                      int version, const dwarf_loaded_section *sec, size_t attr_offset) {
  bool expression = false;
  switch (attribute) {
    case DW_AT_inline:
      std::printf("\t");
      if (uvalue <= 3)
        std::printf("%s", pick(uvalue,
                               {"(not inlined)", "(inlined)", "(declared as inline but ignored)",
                                "(declared as inline and inlined)"},
                               0, ""));
      else
        std::printf("  (Unknown inline attribute value: %s)", dwarf_value_text('x', uvalue, 0));
      return;
    case DW_AT_language: {
      std::printf("\t");
      const char *t = language_text(uvalue);
      if (t != nullptr)
        std::printf("%s", t);
      else if (uvalue >= 0x8000 && uvalue <= 0xffff)
        std::printf("(implementation defined: %s)", dwarf_value_text('x', uvalue, 0));
      else
        std::printf("(Unknown: %s)", dwarf_value_text('x', uvalue, 0));
      return;
    }
    case DW_AT_encoding:
      std::printf("\t%s", encoding_text(uvalue));
      return;
    case DW_AT_accessibility:
      std::printf("\t%s", pick(uvalue, {"(public)", "(protected)", "(private)"}, 1,
                               "(unknown accessibility)"));
      return;
    case DW_AT_visibility:
      std::printf("\t%s", pick(uvalue, {"(local)", "(exported)", "(qualified)"}, 1,
                               "(unknown visibility)"));
      return;
    case DW_AT_virtuality:
      std::printf("\t%s", pick(uvalue, {"(none)", "(virtual)", "(pure_virtual)"}, 0,
                               "(unknown virtuality)"));
      return;
    case DW_AT_identifier_case:
      std::printf(
          "\t%s",
          pick(uvalue, {"(case_sensitive)", "(up_case)", "(down_case)", "(case_insensitive)"}, 0,
               "(unknown case)"));
      return;
    case DW_AT_calling_convention:
      std::printf("\t");
      if (uvalue >= 0x40 && uvalue <= 0xff)
        std::printf("(user defined)");
      else
        std::printf("%s",
                    pick(uvalue, {"(normal)", "(program)", "(nocall)"}, 1, "(unknown convention)"));
      return;
    case DW_AT_ordering:
      std::printf("\t");
      // The all-ones value is what a signed -1 becomes in 64 bits. Other values print nothing
      // after the tab.
      if (uvalue == 0)
        std::printf("(row major)");
      else if (uvalue == 1)
        std::printf("(column major)");
      else if (uvalue == ~uint64_t{0})
        std::printf("(undefined)");
      return;
    case DW_AT_import: {
      // These two do not hold an offset into the current section: one is a type signature, the
      // other points into an alternate file.
      if (form == DW_FORM_ref_sig8 || form == DW_FORM_GNU_ref_alt) return;
      uint64_t target = uvalue;
      // These forms count from the start of their unit, so the unit's offset is added: 0x25 in a
      // unit at 0x100 refers to 0x125. DW_FORM_ref_addr already counts from the start of the
      // section.
      if (form == DW_FORM_ref1 || form == DW_FORM_ref2 || form == DW_FORM_ref4 ||
          form == DW_FORM_ref_udata)
        target += unit_offset;
      // Without a section the size is 0, so each target is refused and nothing is read.
      uint64_t section_size = sec != nullptr ? sec->size : 0;
      if (target >= section_size) {
        warn(
            "Offset %s used as value for DW_AT_import attribute of DIE at offset 0x%zx is too "
            "big.\n",
            dwarf_value_text('x', target, 0), attr_offset);
        return;
      }
      // An entry begins with its abbreviation number as an unsigned LEB128, so reading one number
      // at the target is enough to identify it.
      uint64_t number = dwarf_read_leb128(r.data(), size_t(target), r.whole(), nullptr, false);
      std::printf("\t[Abbrev Number: %" PRId64, static_cast<int64_t>(number));
      // DW_FORM_ref_addr may lead into another unit, where the same number can stand for a
      // different tag. The tag is therefore looked up just for the other forms.
      if (form != DW_FORM_ref_addr) {
        const abbreviation_record *a = find_abbreviation(number);
        if (a != nullptr) std::printf(" (%s)", tag_name_text(a->tag));
      }
      std::printf("]");
      return;
    }
    default:
      break;
  }
  // Shown as well as recorded: a display without the summaries must not
  // call every DW_OP_fbreg after it frameless.
  if (attribute == DW_AT_frame_base) frame_base_seen = 1;
  // Location attributes get their tab even without a block, because a location list is announced
  // here by its form alone. The bounds and similar attributes below may be plain constants, so
  // they print nothing more unless a block was read.
  if (is_location_attribute(attribute)) {
    std::printf("\t");
    if (list_form(form, version)) std::printf(" (location list)");
    expression = true;
  } else if (attribute == DW_AT_lower_bound || attribute == DW_AT_upper_bound ||
             attribute == DW_AT_allocated || attribute == DW_AT_associated ||
             attribute == DW_AT_data_location || attribute == DW_AT_byte_stride) {
    expression = true;
  }
  // A constant or list offset has no expression bytes to decode; the form's own output has already
  // shown it.
  if (expression && have_block) {
    std::printf("\t(");
    int uses_frame = show_location_expression(r, block, pointer_size, offset_size, version,
                                              block_length, unit_offset, sec);
    std::printf(")");
    if (uses_frame && !frame_base_seen) std::printf(" [without DW_AT_frame_base]");
  }
}

// Collects what the list displays need later. Location lists and frame flags are pushed together,
// so entry i of one vector belongs to entry i of the other; adding to one alone would shift all
// later pairs.
void record(unit_summary *target, uint64_t attribute, uint64_t form, uint64_t uvalue, int version,
            const package_unit_set *set) {
  // Set before the location test, so a frame base that is itself a location list is stored with
  // its flag already on.
  if (attribute == DW_AT_frame_base) frame_base_seen = 1;
  if (is_location_attribute(attribute)) {
    if (list_form(form, version)) {
      // In a package, list offsets count from the unit's part of the location section: 0x40 with a
      // base of 0x1000 is stored as 0x1040.
      target->location_offsets.push_back(uvalue + (set ? set->offsets[pkg_loc] : 0));
      target->frame_base_flags.push_back(frame_base_seen);
    }
  } else if (attribute == DW_AT_low_pc) {
    // Many entries have a low_pc, but the unit's base address is taken just while
    // base_address_wanted is set; otherwise a nested entry would overwrite it.
    if (base_address_wanted) target->base_address = uvalue;
  } else if (attribute == DW_AT_GNU_addr_base) {
    target->address_base = uvalue;
  } else if (attribute == DW_AT_GNU_ranges_base) {
    target->ranges_base = uvalue;
  } else if (attribute == DW_AT_ranges) {
    if (list_form(form, version)) target->range_offsets.push_back(uvalue);
  }
}

}  // namespace

// Returns fixed text, so the pointer stays valid and needs no release.
const char *report_string_offset_too_big(uint64_t offset) {
  warn("DW_FORM_strp offset too big: %s\n", dwarf_value_text('x', offset, 0));
  return "<offset is too big>";
}

std::string indirect_string(uint64_t offset) {
  const dwarf_loaded_section &str = dwarf_section(dwarf_str);
  if (!str.loaded()) return "<no .debug_str section>";
  if (offset >= str.size) return report_string_offset_too_big(offset);
  return string_at(str, offset);
}

// Prints the stated length even when fewer bytes are there, then as many bytes as exist. Returns
// the position after the last byte printed, or the end of the data when the block starts beyond
// it.
size_t show_block_bytes(const vof_cursor &r, size_t start, uint64_t length) {
  std::printf(" %s byte block: ", dwarf_value_text('u', length, 0));
  if (start >= r.size()) return r.size();
  vof_cursor b = r.at(start, r.size());
  std::string line;
  char buf[24];
  for (uint64_t i = 0; i < length && b.more(); ++i) {
    // Bytes have no leading zero: 0x91 0x08 0x7f prints as "91 8 7f ".
    std::snprintf(buf, sizeof buf, "%" PRIx64 " ", b.field(1));
    line += buf;
  }
  std::fputs(line.c_str(), stdout);
  return b.pos();
}

namespace {

// The forms the display shows; the rest are reported as unrecognized.
bool shown_form(uint64_t form) {
  switch (form) {
    case DW_FORM_addr:
    case DW_FORM_ref_addr:
    case DW_FORM_strp:
    case DW_FORM_sec_offset:
    case DW_FORM_GNU_ref_alt:
    case DW_FORM_GNU_strp_alt:
    case DW_FORM_data1:
    case DW_FORM_flag:
    case DW_FORM_ref1:
    case DW_FORM_data2:
    case DW_FORM_ref2:
    case DW_FORM_data4:
    case DW_FORM_ref4:
    case DW_FORM_data8:
    case DW_FORM_ref8:
    case DW_FORM_ref_sig8:
    case DW_FORM_flag_present:
    case DW_FORM_sdata:
    case DW_FORM_udata:
    case DW_FORM_ref_udata:
    case DW_FORM_GNU_str_index:
    case DW_FORM_GNU_addr_index:
    case DW_FORM_string:
    case DW_FORM_block:
    case DW_FORM_exprloc:
    case DW_FORM_block1:
    case DW_FORM_block2:
    case DW_FORM_block4:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Returns the position of the next attribute, which the caller needs to step through an entry.
// Quiet mode reads and records in the same way but prints no values, so both modes must move the
// position alike; warnings still appear.
size_t show_attribute_value(uint64_t attribute, uint64_t form, vof_cursor r, uint64_t unit_offset,
                            unsigned pointer_size, unsigned offset_size, int version,
                            unit_summary *target, bool quiet, const dwarf_loaded_section *sec,
                            const package_unit_set *set) {
  // Taken before any indirect form is read, so that a warning names the place where the
  // attribute's value starts.
  const size_t attr_offset = r.pos();
  // Each DW_FORM_indirect nests one level; a chain of them ends at the data.
  // The level read stays read even when the form it names is refused: the
  // value is then read from after it.  The form alone is read, also for
  // DW_FORM_implicit_const, which is one of the refused ones here.
  while (form == DW_FORM_indirect) {
    if (!r.more()) {
      warn("Corrupt attribute\n");
      return r.pos();
    }
    form = r.uleb_field();
    if (!quiet) std::printf(" %s", form_name_text(form));
  }
  // DW_FORM_flag_present takes no bytes, so it is valid exactly at the end of the data, where the
  // other forms have nothing left to read.
  if (r.pos() > r.size() || (r.pos() == r.size() && form != DW_FORM_flag_present)) {
    warn("Corrupt attribute\n");
    return r.pos();
  }
  if (!shown_form(form)) {
    warn("Unrecognized form: %" PRIu64 "\n", form);
    return r.pos();
  }
  // An 8-byte value is shown by its halves, which read as 0 when cut off.
  const bool whole_eight = r.remaining() >= 8;
  dwarf_form_value v;
  static_cast<void>(
      dwarf_read_form_value(r, form, 0, {pointer_size, offset_size, static_cast<unsigned>(version)},
                            dwarf_reading::lenient, &v));
  uint64_t uvalue = v.u;
  // For 0x1122334455667788, high is 0x11223344 and low is 0x55667788.
  const uint64_t high = whole_eight ? v.u >> 32 : 0, low = whole_eight ? v.u & 0xffffffff : 0;
  bool have_block = false;
  size_t block = 0;
  uint64_t block_length = 0;
  switch (form) {
    case DW_FORM_ref_addr:
      if (!quiet) std::printf(" <0x%s>", dwarf_value_text('x', uvalue, 0));
      break;
    case DW_FORM_GNU_ref_alt:
      if (!quiet) std::printf(" <alt 0x%s>", dwarf_value_text('x', uvalue, 0));
      break;
    case DW_FORM_ref1:
    case DW_FORM_ref2:
    case DW_FORM_ref4:
    case DW_FORM_ref_udata:
      // Prints the reference as a section offset, while uvalue keeps the unit-relative number;
      // decode_attribute adds the unit offset itself where it needs it.
      if (!quiet) std::printf(" <0x%s>", dwarf_value_text('x', uvalue + unit_offset, 0));
      break;
    case DW_FORM_data4:
    case DW_FORM_addr:
    case DW_FORM_sec_offset:
      if (!quiet) std::printf(" 0x%s", dwarf_value_text('x', uvalue, 0));
      break;
    case DW_FORM_flag_present:
    case DW_FORM_flag:
    case DW_FORM_data1:
    case DW_FORM_data2:
    case DW_FORM_sdata:
    case DW_FORM_udata:
      if (!quiet) std::printf(" %s", dwarf_value_text('d', uvalue, 0));
      break;
    case DW_FORM_data8:
    case DW_FORM_ref8: {
      uint64_t shown_high = high, shown_low = low;
      if (!quiet) {
        if (form == DW_FORM_ref8) {
          uint64_t sum = low + unit_offset;
          if (sum < low) ++shown_high;
          shown_low = sum;
        }
        char buf[64];
        std::printf(" 0x%s", dwarf_value64_text(shown_high, shown_low, buf));
      }
      // The summaries take the whole value; the display the low half shown.
      if (!((quiet || dwarf_options.show_debug_loc || dwarf_options.show_debug_ranges) &&
            unit_summary_count == 0))
        uvalue = quiet ? 0 : shown_low;
      break;
    }
    case DW_FORM_string:
      // The string is printed by length, because the bytes are a bounded view and printing must
      // not depend on a terminator.
      if (!quiet)
        std::printf(" %.*s", static_cast<int>(v.bytes.size()),
                    reinterpret_cast<const char *>(v.bytes.data()));
      break;
    case DW_FORM_block:
    case DW_FORM_exprloc:
    case DW_FORM_block1:
    case DW_FORM_block2:
    case DW_FORM_block4: {
      block_length = v.u;
      block = v.data_pos;
      // Testing the start first keeps r.size() - block from wrapping. A length that runs too far
      // is cut to what is left: 100 bytes claimed with 12 remaining becomes 12.
      if (block >= r.size()) {
        warn("Block ends prematurely\n");
        block_length = 0;
        block = r.size();
      } else if (block_length > r.size() - block) {
        warn("Corrupt attribute block length: %" PRIx64 "\n", block_length);
        block_length = r.size() - block;
      }
      have_block = true;
      // From here on the attribute's number is the block's length; the contents are reached
      // through block and block_length.
      uvalue = block_length;
      // Both branches end after the block: quiet mode jumps there, the other prints its way there.
      // The clamping above keeps this position within the data.
      r.set_pos(quiet ? block + size_t(block_length) : show_block_bytes(r, block, block_length));
      break;
    }
    case DW_FORM_strp:
      if (!quiet)
        std::printf(" (indirect string, offset: 0x%s): %s", dwarf_value_text('x', uvalue, 0),
                    indirect_string(uvalue).c_str());
      break;
    case DW_FORM_GNU_str_index:
      if (!quiet)
        std::printf(" (indexed string: 0x%s): %s", dwarf_value_text('x', uvalue, 0),
                    indexed_string(uvalue, offset_size, sec, set).c_str());
      break;
    case DW_FORM_GNU_strp_alt:
      if (!quiet)
        std::printf(" (alt indirect string, offset: 0x%s)", dwarf_value_text('x', uvalue, 0));
      break;
    case DW_FORM_ref_sig8:
      uvalue = 0;  // a signature is no number the attribute displays use
      if (!quiet) {
        char buf[64];
        std::printf(" signature: 0x%s", dwarf_value64_text(high, low, buf));
      }
      break;
    case DW_FORM_GNU_addr_index:
      if (!quiet)
        std::printf(" (addr_index: 0x%s): %s", dwarf_value_text('x', uvalue, 0),
                    indexed_address(uvalue, pointer_size).c_str());
      break;
    default:
      break;
  }
  // The lenient read may leave the position beyond the end, so it is pulled back before it is used
  // as a bound or returned.
  if (r.pos() > r.size()) r.set_pos(r.size());
  // Recording happens while no summaries are counted yet; once they exist, showing the units again
  // would add each list offset a second time.
  if (target != nullptr && unit_summary_count == 0 &&
      (quiet || dwarf_options.show_debug_loc || dwarf_options.show_debug_ranges))
    record(target, attribute, form, uvalue, version, set);
  // Attribute 0 means a value without a named attribute, so there is no meaning to add after the
  // plain value.
  if (quiet || attribute == 0) return r.pos();
  decode_attribute(attribute, form, uvalue, have_block, r, block, block_length, unit_offset,
                   pointer_size, offset_size, version, sec, attr_offset);
  return r.pos();
}
