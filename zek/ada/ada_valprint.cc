// Printing values in Ada syntax: characters and strings with the bracket
// notation, enumeration literals by name, floating point with Ada's ".0",
// arrays with their lower bound when it is not the default one, and
// records as name => value lists.  What it does not treat goes to the C
// printer.
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "zek/ada/ada_arrays.h"
#include "zek/ada/ada_components.h"
#include "zek/ada/ada_fix.h"
#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_names.h"
#include "zek/ada/ada_packed.h"
#include "zek/ada/ada_scalars.h"
#include "zek/ada/ada_tags.h"
#include "zek/arch/arch.h"
#include "zek/cli/cli_style.h"
#include "zek/lang/c_valprint.h"
#include "zek/lang/language.h"
#include "zek/lang/typeprint.h"
#include "zek/support/annotate.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/types/dyntype.h"
#include "zek/types/type_annotate.h"
#include "zek/types/types.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

namespace {

// Turns a value's bytes and type into Ada text on a ui_file. ada_print_value_top fixes the value
// and writes the type prefix some values carry; ada_print_value_contents then brings the type to
// its printable shape and chooses a printer by type code. Records, arrays, references and ranges
// lead back to it or to the common value printers, with RECURSE giving the depth. Offsets count
// from the start of the value's contents, and the address moves along with them, zero standing for
// no address. An error raised on the way is caught in ada_print_value_contents and becomes text in
// the output.
type *resolved(type *t) { return check_typedef(t); }

// An array's index type through its ranges (a bounded number of them).
type *index_base(type *index) {
  if (index) index = resolved(index);
  // The guard ends the walk after 64 steps when ranges refer to one another in a circle. What
  // comes back may then still be a range, so callers test the type code they get.
  for (int guard = 0;
       index && TYPE_CODE(index) == TYPE_CODE_RANGE && TYPE_TARGET_TYPE(index) && guard < 64;
       guard++)
    index = resolved(TYPE_TARGET_TYPE(index));
  return index;
}

// Ada's spelling of a floating-point text: "Inf", "NaN" and a ".0" on
// integral values.
std::string ada_float_text(std::string text) {
  // Infinities and NaNs are settled before the search for a point, or "inf" would end up as
  // "inf.0". Three characters are replaced in place, so a sign stays: "-inf" becomes "-Inf".
  for (const char *inf : {"inf", "Inf", "INF"}) {
    size_t at = text.find(inf);
    if (at != std::string::npos) {
      text.replace(at, 3, "Inf");
      return text;
    }
  }
  for (const char *nan : {"nan", "NaN", "Nan"}) {
    size_t at = text.find(nan);
    if (at != std::string::npos) {
      text[at] = 'N';
      text[at + 2] = 'N';
      // A NaN loses its sign but keeps what follows the word: "-nan(0x8000)" becomes
      // "NaN(0x8000)".
      if (!text.empty() && text[0] == '-') text.erase(0, 1);
      return text;
    }
  }
  // Without a point, the ".0" goes before the exponent if there is one: "3" becomes "3.0" and
  // "1e+20" becomes "1.0e+20", while "0.5" stays as it is.
  if (text.find('.') != std::string::npos) return text;
  size_t e = text.find('e');
  if (e == std::string::npos) return text + ".0";
  return text.substr(0, e) + ".0" + text.substr(e);
}

// The lower bound "N => " of an array when it is not the index type's
// default one.
void print_optional_low_bound(type *array_type, ui_file *stream,
                              const value_print_options *options) {
  // With array_indexes on, the elements are printed with their own indexes, so the lower bound
  // would be said twice.
  if (options->array_indexes) return;
  int64_t low, high;
  // An array that is empty, or whose bounds cannot be had, gets no prefix.
  if (!array_type_bounds(array_type, &low, &high) || low > high) return;
  type *index = index_base(TYPE_NFIELDS(array_type) > 0 ? TYPE_INDEX_TYPE(array_type) : nullptr);
  if (index && TYPE_CODE(index) == TYPE_CODE_UNDEF) index = nullptr;
  // Integer indexes count as starting at 1, whatever their subtype's own lower bound, so an array
  // over 3 .. 5 starts with "3 => ". Booleans and characters start at 0, and an enumeration at the
  // value of its first literal, which need not be 0.
  int64_t default_low = 1;
  if (index && (TYPE_CODE(index) == TYPE_CODE_BOOL || TYPE_CODE(index) == TYPE_CODE_CHAR))
    default_low = 0;
  else if (index && TYPE_CODE(index) == TYPE_CODE_ENUM)
    default_low = TYPE_NFIELDS(index) > 0 ? TYPE_FIELD(index, 0).loc.enumval : 0;
  if (low == default_low) return;
  // INDEX is the base type here, so an enumeration bound comes out as its literal and not as a
  // number. A null INDEX prints a plain number.
  ada_print_scalar(index, low, stream);
  puts_paged(" => ", stream);
}

// A bound that cannot be computed says nothing about the sign.
bool low_bound_not_negative(type *range) {
  try {
    return ada_discrete_type_low_bound(range) >= 0;
  } catch (const zek_exception_error &) {
    return false;
  }
}

// The value of ordinary field I of record T at OFFSET inside VAL.
void print_field_value(type *t, int i, int offset, uint64_t address, ui_file *stream, int recurse,
                       value *val, const value_print_options *local) {
  type *field_type = TYPE_FIELD_TYPE(t, i);
  LONGEST bitpos = TYPE_FIELD_BITPOS(t, i);
  // Such a field has a bit size but no bits worth reading, so this test comes before the packed
  // one, which would try to extract it.
  if (TYPE_FIELD_BITSIZE(t, i) != 0 && HAVE_CPLUS_STRUCT(t) &&
      type_field_bit_set(TYPE_CPLUS_SPECIFIC(t)->ignore_field_bits, i)) {
    printf_styled_paged(stream, metadata_style().style(), "<optimized out or zero length>");
  } else if (TYPE_FIELD_BITSIZE(t, i) != 0) {
    // The position comes from the program's debug information.
    LONGEST first = offset + bitpos / 8;
    ULONGEST span = (bitpos % 8 + TYPE_FIELD_BITSIZE(t, i) + 7) / 8;
    // The bytes must be known to lie within the value before the extraction below reads them. A
    // bad position spoils this component's text and the record goes on.
    if (bitpos < 0 || !value_contents_hold(val, first, span)) {
      printf_styled_paged(stream, metadata_style().style(), "<error reading variable>");
      return;
    }
    // A range that holds no negative value is read as unsigned, so that
    // its top bit is no sign.
    type *real_field = resolved(field_type);
    // Three bits 111 in a range 0 .. 7 then read as 7 and not as -1. The flag is set on the type
    // object itself, so it stays set after this call, and it must be set before the extraction.
    if (TYPE_CODE(real_field) == TYPE_CODE_RANGE && low_bound_not_negative(real_field))
      TYPE_UNSIGNED(real_field) = 1;
    const zek_byte *bytes = value_contents_for_printing_const(val);
    // Floats and records at any bit too, not only integers.  Bits the
    // type cannot hold end this component only, and the record goes on.
    value *field;
    // The error is caught here because the next handler up is the one in ada_print_value_contents,
    // which would end the whole record.
    try {
      field = ada_packed_component_value(nullptr, bytes, static_cast<uint64_t>(first) + span, first,
                                         static_cast<int>(bitpos % 8),
                                         static_cast<int>(TYPE_FIELD_BITSIZE(t, i)), field_type);
    } catch (const zek_exception_error &ex) {
      printf_styled_paged(stream, metadata_style().style(), "<error reading variable: %s>",
                          ex.what());
      return;
    }
    value_print_common(field, stream, recurse + 1, local, current_language());
  } else {
    // A field without a bit size is printed in place: the same value is passed on with the offset
    // moved to the field, and no separate value is made for it.
    print_value_of_type(field_type, offset + bitpos / 8, address, stream, recurse + 1, val, local,
                        current_language());
  }
}

// Flattens a record into one list of components. Wrappers and the selected variant are walked by
// recursion with the same RECURSE and the same COMMA, so their components are indented and
// separated like the record's own. OUTER, at OUTER_OFFSET in the value, is the record whose
// discriminants select variants.
void print_fields(type *t, int offset, uint64_t address, ui_file *stream, int recurse, value *val,
                  const value_print_options *options, type *outer, int outer_offset, bool *comma,
                  int depth) {
  // Ends the recursion for types that contain themselves through damaged debug information.
  // Components nested deeper are left out without a message.
  if (depth > 64) return;
  value_print_options local = *options;
  // ada_print_value_top turns deref_refs on for the outermost value; its components are printed
  // with it off.
  local.deref_refs = false;
  for (int i = 0; i < TYPE_NFIELDS(t); i++) {
    const char *name = TYPE_FIELD_NAME(t, i);
    // A field without a name is skipped along with the hidden ones, since the name is measured and
    // printed below.
    if (!name || ada_field_is_hidden(t, i)) continue;
    type *field_type = TYPE_FIELD_TYPE(t, i);
    LONGEST bitpos = TYPE_FIELD_BITPOS(t, i);
    if (ada_field_is_variant_part(t, i) || ada_field_is_wrapper(t, i)) {
      if (bitpos < 0) continue;
      int at = offset + static_cast<int>(bitpos / 8);
      type *inner = resolved(field_type);
      // A wrapper's components see the record holding it as theirs; a
      // variant's keep the record whose discriminants chose it.
      type *inner_outer = t;
      int inner_outer_offset = offset;
      if (ada_field_is_variant_part(t, i)) {
        // Only the variant the outer record's discriminant selects.
        const zek_byte *bytes = value_contents_for_printing_const(val);
        size_t length = TYPE_LENGTH(resolved(value_type(val)));
        // Tested before the subtraction below, which is unsigned and would wrap to a huge length
        // if the outer record started beyond the contents.
        if (outer_offset < 0 || static_cast<size_t>(outer_offset) > length) continue;
        int chosen = ada_select_variant(field_type, outer, bytes + outer_offset,
                                        length - static_cast<size_t>(outer_offset));
        // With no variant selected the record goes on without one. The order of the tests matters:
        // CHOSEN is checked against the field count before it is used to index the fields.
        if (TYPE_CODE(inner) == TYPE_CODE_PTR || chosen < 0 || chosen >= TYPE_NFIELDS(inner) ||
            TYPE_FIELD_BITPOS(inner, chosen) < 0)
          continue;
        // The variant's position is relative to the variant part. With OFFSET 0, a part at byte 8
        // and a variant at bit 32 within it, AT becomes 8 + 4 = 12.
        at += static_cast<int>(TYPE_FIELD_BITPOS(inner, chosen) / 8);
        inner = resolved(TYPE_FIELD_TYPE(inner, chosen));
        // Inside the variant, a nested variant part must look for its discriminants in the
        // enclosing record, because the variant itself may hold none.
        inner_outer = outer;
        inner_outer_offset = outer_offset;
      }
      // If what was found is no record, the field falls through and is printed below as an
      // ordinary component under its own name.
      if (TYPE_CODE(inner) == TYPE_CODE_STRUCT || TYPE_CODE(inner) == TYPE_CODE_UNION) {
        print_fields(inner, at, address, stream, recurse, val, options, inner_outer,
                     inner_outer_offset, comma, depth + 1);
        continue;
      }
    }
    // The separator is written before a component and not after it, so none is left at the end.
    // The flag is shared by all levels, so a wrapper without components adds no stray comma.
    if (*comma) puts_paged(", ", stream);
    const std::string indent(static_cast<size_t>(2 + 2 * recurse), ' ');
    // Pretty printing gives each component its own line, indented by 2 + 2 * RECURSE spaces, which
    // is 4 at depth 1. Otherwise the pager is told that it may break the line here, with the same
    // indentation.
    if (options->pretty_format == pretty_format_on) {
      puts_paged("\n", stream);
      puts_paged(indent.c_str(), stream);
    } else {
      mark_wrap_point(indent.c_str());
    }
    // The annotation calls bracket the name, the arrow and the value in this order, and the end
    // call follows the value even when the value printed as an error text.
    annotation_field_begin(field_type);
    // The length leaves out the encoding suffix, so a field named size___X is shown as size.
    printf_paged(stream, "%.*s", static_cast<int>(ada_name_prefix_length(name)), name);
    annotation_field_name_end();
    puts_paged(" => ", stream);
    annotation_field_value();
    print_field_value(t, i, offset, address, stream, recurse, val, &local);
    annotation_field_end();
    *comma = true;
  }
}

// The separator before an element other than the first.
void print_element_separator(ui_file *stream, int recurse, const value_print_options *options) {
  if (options->pretty_arrays) {
    puts_paged(",\n", stream);
    printf_paged(stream, "%*s", 2 + 2 * recurse, "");
  } else {
    puts_paged(", ", stream);
  }
}

// Elements stored at a bit stride: each taken out into a value of its
// own, equal neighbours printed once with their count.
void print_packed_elements(type *t, const zek_byte *bytes, uint64_t length, ui_file *stream,
                           int recurse, const value_print_options *options) {
  // Reading an element makes a new value, and a long array makes many; the mark limits them to
  // this call.
  scoped_value_mark mark;
  int bits = ada_array_element_bitsize(t);
  type *element = TYPE_TARGET_TYPE(t);
  type *index_type = TYPE_NFIELDS(t) > 0 ? TYPE_INDEX_TYPE(t) : nullptr;
  int64_t low = 0, high = 0;
  // If the bounds cannot be had, the count stays at 1 and a single element is printed.
  uint64_t count = 1;
  // Counted by positions, element I's index is the literal at position
  // FIRST_POSITION + I.
  type *literals = nullptr;
  int64_t first_position = 0;
  if (array_type_bounds(t, &low, &high)) {
    type *index = index_base(index_type);
    // An enumeration's values may leave gaps: count by positions.
    int64_t first = low, last = high;
    if (index && TYPE_CODE(index) == TYPE_CODE_ENUM) {
      // With literal values 1, 5 and 9 and bounds 1 .. 9, the positions run from 0 to 2, which
      // gives three elements and not nine.
      if (!discrete_value_index(index, low, &first) || !discrete_value_index(index, high, &last)) {
        report_warning("unable to get positions in array, use bounds instead");
        // Both are set again, since the first lookup may have succeeded and left a position in
        // FIRST while LAST still holds a value.
        first = low;
        last = high;
      } else {
        literals = index;
        first_position = first;
      }
    }
    // An empty array, with its last index below its first, must give 0 here, as the subtraction
    // would wrap once made unsigned.
    count = last < first ? 0 : static_cast<uint64_t>(last - first) + 1;
  }
  value_print_options local = *options;
  local.deref_refs = false;
  auto element_at = [&](uint64_t i) {
    // With elements of 3 bits, element 5 starts at bit 15, which is bit 7 of byte 1. LENGTH goes
    // along as the number of bytes available from BYTES on.
    uint64_t bit = i * static_cast<uint64_t>(bits);
    return ada_packed_component_value(nullptr, bytes, length, static_cast<int64_t>(bit / 8),
                                      static_cast<int>(bit % 8), bits, element);
  };
  auto index_prefix = [&](uint64_t i) {
    if (!index_type) return;
    int64_t at = low + static_cast<int64_t>(i);
    // The index shown is the literal's value, looked up by position. With literal values 1, 5 and
    // 9 and an array starting at 5, FIRST_POSITION is 1, so element 1 takes literal 2 and its
    // value 9.
    if (literals) at = TYPE_FIELD(literals, first_position + static_cast<int64_t>(i)).loc.enumval;
    print_array_index_if_enabled(index_type, at, stream, options);
  };
  const std::string indent(static_cast<size_t>(2 + 2 * recurse), ' ');
  // Each element after the first: its separator, wrap point and index.
  auto lead_in = [&](uint64_t k) {
    if (k > 0) print_element_separator(stream, recurse, options);
    mark_wrap_point(indent.c_str());
    index_prefix(k);
  };
  annotation_array_section_begin(0, element);
  uint64_t i = 0;
  while (i < count && i < options->max_elements) {
    check_quit();
    lead_in(i);
    // The run's elements, kept while it may still be printed one by one.
    std::vector<value *> run{element_at(i)};
    LONGEST width = static_cast<LONGEST>(TYPE_LENGTH(check_typedef(value_type(run[0]))));
    uint64_t length_of_run = 1;
    while (i + length_of_run < count) {
      value *next = element_at(i + length_of_run);
      // The lengths are compared first because the byte comparison covers WIDTH bytes of both
      // values, and the second must have that many.
      if (TYPE_LENGTH(check_typedef(value_type(next))) != static_cast<ULONGEST>(width) ||
          !value_byte_ranges_equal(run[0], 0, next, 0, width))
        break;
      // At most repeat_threshold + 1 values are kept. With a threshold of 10, a run of 10 is kept
      // whole for printing one by one, while a run of 1000 keeps 11 and goes on counting.
      if (run.size() <= options->repeat_threshold) run.push_back(next);
      length_of_run++;
    }
    value_print_common(run[0], stream, recurse + 1, &local, current_language());
    // The comparison is strict, so a run exactly as long as the threshold is still printed element
    // by element. In that branch RUN holds the entire run, which makes run[k] below valid.
    if (length_of_run > options->repeat_threshold) {
      annotation_elt_rep(static_cast<unsigned>(length_of_run));
      puts_paged(" ", stream);
      printf_styled_paged(stream, metadata_style().style(), "<repeats %u times>",
                          static_cast<unsigned>(length_of_run));
      annotation_elt_rep_end();
    } else {
      annotation_elt();
      // The run's first element is already out, so K starts at 1; lead_in gets the position in the
      // array, so a separator precedes each of these.
      for (uint64_t k = 1; k < length_of_run; k++) {
        lead_in(i + k);
        value_print_common(run[k], stream, recurse + 1, &local, current_language());
        annotation_elt();
      }
    }
    i += length_of_run;
  }
  annotation_array_section_end();
  // Reached with elements left over when max_elements stopped the loop.
  if (i < count) puts_paged("...", stream);
}

// Starts the walk with the record as its own outer record, so its variant parts take their
// discriminants from it.
void print_record_fields(type *t, int offset, uint64_t address, ui_file *stream, int recurse,
                         value *val, const value_print_options *options) {
  bool comma = false;
  print_fields(t, offset, address, stream, recurse, val, options, t, offset, &comma, 0);
  // COMMA now tells whether any component was printed. An empty record therefore stays "()" even
  // with pretty printing, where otherwise the closing parenthesis goes on a line of its own.
  if (comma && options->pretty_format == pretty_format_on) {
    puts_paged("\n", stream);
    printf_paged(stream, "%*s", 2 * recurse, "");
  }
}

}  // namespace

// Prints a discrete value held as a 64-bit integer and not as bytes of a value. The array bounds
// printed here and the names of array children in the variable objects come from it.
void ada_print_scalar(type *t, int64_t v, ui_file *stream) {
  if (!t) {
    printf_paged(stream, "%" PRId64, v);
    return;
  }
  t = ada_resolved_type(t);
  // A range prints as its base, and a range over a reference (broken
  // debug information) as the referenced type; a chain of them that does
  // not end as a plain number.
  for (int guard = 0; t && (TYPE_CODE(t) == TYPE_CODE_RANGE || TYPE_CODE(t) == TYPE_CODE_REF);
       guard++)
    t = TYPE_TARGET_TYPE(t) && guard < 64 ? ada_resolved_type(TYPE_TARGET_TYPE(t)) : nullptr;
  // T is null here if a range or reference had no target or the chain went past 64 steps.
  if (!t) {
    printf_paged(stream, "%" PRId64, v);
    return;
  }
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_ENUM:
      // Literals are matched by value and not by position. In an enumeration with the values 1 and
      // 5, a 3 matches nothing and prints as "3".
      for (int i = 0; i < TYPE_NFIELDS(t); i++)
        if (TYPE_FIELD(t, i).loc.enumval == v) {
          puts_paged(ada_enumeral_display_name(TYPE_FIELD_NAME(t, i)), stream);
          return;
        }
      printf_paged(stream, "%" PRId64, v);
      return;
    case TYPE_CODE_INT:
      // V carries the bits of a 64-bit unsigned value in a signed variable: -1 with an unsigned
      // type prints as 18446744073709551615.
      if (TYPE_UNSIGNED(t))
        printf_paged(stream, "%" PRIu64, static_cast<uint64_t>(v));
      else
        printf_paged(stream, "%" PRId64, v);
      return;
    case TYPE_CODE_CHAR:
      // The literal is left to the current language's own printer, so the quoting follows the
      // language in force and not necessarily Ada.
      current_language()->la_print_char_literal(static_cast<int>(v), t, stream);
      return;
    case TYPE_CODE_BOOL:
      puts_paged(v ? "true" : "false", stream);
      return;
    case TYPE_CODE_TYPEDEF:
    case TYPE_CODE_ERROR:
    case TYPE_CODE_UNDEF:
      // A typedef that names nothing (or what its lookup found in its
      // place) or a type the reader could not read (damaged debug
      // information): the plain number.
      printf_paged(stream, "%" PRId64, v);
      return;
    // These raise an error where the cases above print a number, so a caller must be ready for an
    // exception.
    case TYPE_CODE_FLAGS:
    case TYPE_CODE_RVALUE_REF:
      raise_error("Invalid type code in symbol table.");
    default:
      if (TYPE_CODE(t) > TYPE_CODE_BOOL || TYPE_CODE(t) < TYPE_CODE_UNDEF)
        raise_error("Invalid type code in symbol table.");
      // Another kind of type where a scalar was expected (damaged debug
      // information): the plain number, as for a type that names nothing.
      printf_paged(stream, "%" PRId64, v);
  }
}

void ada_write_char(int c, type *, ui_file *stream, int quoter, int width) {
  // The range test has to come first: isprint is defined for unsigned char values and EOF, while C
  // may be a wide character or a negative number.
  if (c >= 0 && c <= 127 && std::isprint(c)) {
    // A quote inside a string is doubled, as Ada writes it. An apostrophe in a character literal
    // is not, so that character prints as three apostrophes in a row.
    if (c == quoter && c == '"')
      puts_paged("\"\"", stream);
    else
      printf_paged(stream, "%c", c);
    return;
  }
  // Two hexadecimal digits per byte of the character type: a line feed is ["0a"] with width 1 and
  // ["000a"] with width 2.
  printf_paged(stream, "[\"%0*x\"]", width * 2, static_cast<unsigned>(c));
}

void ada_print_char_literal(int c, type *t, ui_file *stream) {
  puts_paged("'", stream);
  ada_write_char(c, t, stream, '\'', t ? static_cast<int>(TYPE_LENGTH(t)) : 1);
  puts_paged("'", stream);
}

void ada_print_string_literal(ui_file *stream, type *elttype, const uint8_t *bytes, unsigned length,
                              const char *, int force_ellipses,
                              const value_print_options *options) {
  unsigned width = elttype ? static_cast<unsigned>(TYPE_LENGTH(elttype)) : 1;
  // Characters are read as integers of at most 8 bytes, and a width of 0 would read the same place
  // over and over. Any other width is replaced by 1.
  if (width == 0 || width > 8) width = 1;
  // Without an element type the width is 1, so the byte order chosen for that case has no effect.
  int order = elttype ? type_byte_order(elttype) : ZEKARCH_BIG;
  auto read_char = [&](unsigned at) {
    return bytes_to_unsigned_integer(bytes + at * width, width, order);
  };
  if (length == 0) {
    puts_paged("\"\"", stream);
    return;
  }
  unsigned things = 0, i = 0;
  bool in_quote = false, need_comma = false;
  for (; i < length && things < options->max_elements;) {
    check_quit();
    uint64_t ch = read_char(i);
    unsigned run = 1;
    while (i + run < length && read_char(i + run) == ch) run++;
    // Two x's in a row stay inside the quotes. With a threshold of 10, "ab", twelve x's and "cd"
    // print as "ab", 'x' <repeats 12 times>, "cd", with the quotes closed before the run and
    // opened again after it.
    if (run > options->repeat_threshold) {
      if (in_quote) {
        puts_paged("\", ", stream);
        in_quote = false;
      } else if (need_comma) {
        puts_paged(", ", stream);
      }
      puts_paged("'", stream);
      ada_write_char(static_cast<int>(ch), elttype, stream, '\'', static_cast<int>(width));
      puts_paged("'", stream);
      puts_paged(" ", stream);
      printf_styled_paged(stream, metadata_style().style(), "<repeats %u times>", run);
      i += run;
      // A repeated run costs the threshold, however long it is. With a limit of 200 and a
      // threshold of 10, a run of 500 leaves 190 for the rest.
      things += options->repeat_threshold;
      need_comma = true;
    } else {
      if (!in_quote) {
        if (need_comma) puts_paged(", ", stream);
        puts_paged("\"", stream);
        in_quote = true;
      }
      ada_write_char(static_cast<int>(ch), elttype, stream, '"', static_cast<int>(width));
      i++;
      things++;
    }
  }
  // The closing quote comes before the dots, so that "abc"... cannot be taken for a string ending
  // in dots.
  if (in_quote) puts_paged("\"", stream);
  if (force_ellipses || i < length) puts_paged("...", stream);
}

namespace {

// Where a value made here lives, for printing its parts.
uint64_t address_of(value *v) { return value_lval_const(v) == lval_memory ? value_address(v) : 0; }

void print_whole_value(value *v, ui_file *stream, int recurse, const value_print_options *options) {
  // The contents must be fetched first, because ada_print_value_contents reads the bytes directly.
  if (value_lazy(v)) value_fetch_lazy(v);
  ada_print_value_contents(value_type(v), static_cast<int>(value_get_embedded_offset(v)),
                           address_of(v), stream, recurse, v, options);
}

// Descriptors and constrained packed arrays print as the plain arrays
// they stand for; a packed array that cannot be decoded is an error.
void ada_val_print_velk_array(type *t, type *real, const zek_byte *bytes, uint64_t address,
                              ui_file *stream, int recurse, const value_print_options *options) {
  scoped_value_mark mark;
  value *array;
  if (ada_is_array_descriptor(real)) {
    if (TYPE_CODE(real) == TYPE_CODE_TYPEDEF) {
      // An access to an unconstrained array: a pointer to the plain array.
      array = ada_array_to_simple_pointer(value_from_bytes(t, bytes));
      if (!array) {
        puts_paged("0x0", stream);
        return;
      }
    } else if (ada_is_thin_pointer(real)) {
      value *thin = value_from_bytes_at_address(t, bytes, address);
      // The pointer form is made just to find out whether the access is null. For any other thin
      // pointer the array itself is built below, so its elements are printed and not an address.
      if (!ada_array_to_simple_pointer(thin)) {
        puts_paged("0x0", stream);
        return;
      }
      array = ada_array_to_simple(thin);
    } else {
      array = ada_array_to_simple(value_from_bytes(t, bytes));
    }
  } else {
    array = ada_unpack_array_value(value_from_bytes_at_address(t, bytes, address));
  }
  // Goes back to ada_print_value_contents with the new value's own type, offset and address, at
  // the same depth, so the decoding leaves no trace in the indentation.
  print_whole_value(array, stream, recurse, options);
}

// The characters of a string type, as a literal.
void ada_val_print_string(type *t, const zek_byte *bytes, value *val, int offset, ui_file *stream,
                          int recurse, const value_print_options *options) {
  type *element = ada_array_element_type_of(t, 1);
  // The element and its width come from the program's debug information.
  ULONGEST width = element ? TYPE_LENGTH(resolved(element)) : 0;
  // A missing element type counts as width 0. Stopping here also keeps the divisions by WIDTH
  // below from dividing by zero.
  if (width == 0 || width > 8)
    raise_error("Cannot print a string of %u-byte characters", static_cast<unsigned>(width));
  element = resolved(element);
  // The check covers the whole string, so the loops below need no test of their own. BYTES already
  // points at the string, and OFFSET says where that is in VAL.
  if (!value_contents_hold(val, offset, TYPE_LENGTH(t))) raise_error("value is not available");
  // Bytes that do not fill a character are dropped: 7 bytes of 2-byte characters make 3
  // characters.
  ULONGEST length = TYPE_LENGTH(t) / width;
  if (options->pretty_arrays) printf_paged(stream, "%*s", 2 + 2 * recurse, "");
  // With null_stop the text ends before the first zero character: a, b, 0, c prints as "ab", and a
  // leading zero gives the empty string.
  if (options->null_stop) {
    int order = type_byte_order(element);
    ULONGEST n = 0;
    while (n < length && n < options->max_elements &&
           bytes_to_unsigned_integer(bytes + n * width, width, order) != 0)
      n++;
    length = n;
  }
  if (length > UINT32_MAX) length = UINT32_MAX;
  ada_print_string_literal(stream, element, bytes, static_cast<unsigned>(length), nullptr, 0,
                           options);
}

// Integers and ranges: fixed point scaled, ranges of enumerations,
// booleans and characters as their base, addresses as addresses.
void print_number(type *t, type *real, int offset, uint64_t address, ui_file *stream, int recurse,
                  value *val, const value_print_options *options) {
  const zek_byte *bytes = value_contents_for_printing_const(val) + offset;
  // The stored integer is multiplied by the type's scale: 5 with a scale of 0.25 prints as 1.25.
  // This comes before the formats are looked at, so a requested format does not change it.
  if (ada_is_encoded_fixed_point(real)) {
    LONGEST stored = unpack_as_longest(real, bytes);
    long double scaled = static_cast<long double>(stored) * ada_fixed_point_scale(real);
    char text[64];
    std::snprintf(text, sizeof text, TYPE_LENGTH(real) < 4 ? "%.11Lg" : "%.17Lg", scaled);
    puts_paged(text, stream);
    return;
  }
  if (TYPE_CODE(real) == TYPE_CODE_RANGE && TYPE_TARGET_TYPE(real)) {
    type *base = resolved(TYPE_TARGET_TYPE(real));
    if (TYPE_CODE(base) == TYPE_CODE_ENUM || TYPE_CODE(base) == TYPE_CODE_BOOL ||
        TYPE_CODE(base) == TYPE_CODE_CHAR) {
      // With equal lengths the base type can read the same bytes in place. A range may take fewer
      // bytes than its base, and reading in place would then take in neighbouring bytes; the
      // number is put into a new value of the base type, which has no address.
      if (TYPE_LENGTH(base) == TYPE_LENGTH(real)) {
        ada_print_value_contents(base, offset, address, stream, recurse, val, options);
      } else {
        scoped_value_mark mark;
        value *as_base = value_from_integer(base, unpack_as_longest(real, bytes));
        ada_print_value_contents(base, 0, 0, stream, recurse + 1, as_base, options);
      }
      return;
    }
  }
  value_print_options local = *options;
  // A format given for this print wins over the output format in force.
  if (!local.format) local.format = local.output_format;
  if (local.format) {
    val_print_scalar_formatted(t, offset, val, &local, 0, stream);
    return;
  }
  if (ada_is_system_address(t) || ada_is_system_address(real)) {
    puts_paged("(", stream);
    print_type_current_language(t, "", stream, -1);
    puts_paged(") ", stream);
    zekarch *arch = get_type_arch(real);
    int bits = arch ? zekarch_addr_bit(arch) : 64;
    // Shifting a 64-bit number by 64 is undefined, so that width gets its mask directly. With 32
    // address bits the mask is 0xffffffff.
    uint64_t mask = bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
    print_styled_address(arch, unpack_as_pointer(real, bytes) & mask, stream);
    return;
  }
  val_print_scalar_formatted(t, offset, val, &local, 0, stream);
  // An integer type that stands for characters shows both forms, such as 97 'a'.
  if (ada_is_character(real)) {
    puts_paged(" ", stream);
    ada_print_char_literal(static_cast<int>(unpack_as_longest(real, bytes)), real, stream);
  }
}

// The object a reference designates, never its address.
void print_reference(type *real, int offset, ui_file *stream, int recurse, value *val,
                     const value_print_options *options) {
  type *target = TYPE_TARGET_TYPE(real) ? resolved(TYPE_TARGET_TYPE(real)) : nullptr;
  if (!target || TYPE_CODE(target) == TYPE_CODE_UNDEF) {
    printf_styled_paged(stream, metadata_style().style(), "<ref to undefined type>");
    return;
  }
  value_print_options local = *options;
  local.deref_refs = false;
  const lval_funcs *funcs =
      value_lval_const(val) == lval_computed ? value_computed_funcs(val) : nullptr;
  // Such a value finds its object through its own function and not through an address in its
  // bytes. The function takes the value as a whole, hence the test for offset 0.
  if (offset == 0 && funcs && funcs->follow_pointer) {
    value *object = funcs->follow_pointer(val);
    if (ada_has_tag_field(value_type(object), true)) object = ada_value_at_base_address(object);
    value_print_common(object, stream, recurse + 1, &local, current_language());
    return;
  }
  const zek_byte *bytes = value_contents_for_printing_const(val) + offset;
  uint64_t where = bytes_to_unsigned_integer(bytes, TYPE_LENGTH(real), type_byte_order(real));
  // A zero address is caught before anything is dereferenced.
  if (where == 0) {
    puts_paged("(null)", stream);
    return;
  }
  // The address is made into a pointer to the target type, with its typedefs kept, so that the
  // usual Ada dereference finds the object.
  value *object = ada_dereference_pointer(
      value_from_integer(pointer_type_of(TYPE_TARGET_TYPE(real)), static_cast<LONGEST>(where)));
  if (ada_has_tag_field(value_type(object), true)) object = ada_value_at_base_address(object);
  // The object's size may come from the program's data, so it is checked before print_whole_value
  // fetches the contents.
  ada_check_varsize_limit(check_typedef(value_type(object)));
  print_whole_value(object, stream, recurse + 1, &local);
}

}  // namespace

// Array descriptors and packed arrays leave first, then an aligner is taken off, the type is fixed
// for these bytes, and dynamic parts are resolved; the switch relies on the result. T and REAL
// must change together, REAL being T without its typedefs. Text written before an error stays in
// the output, followed by the error text.
void ada_print_value_contents(type *t, int embedded_offset, uint64_t address, ui_file *stream,
                              int recurse, value *val, const value_print_options *options) {
  try {
    type *real = ada_resolved_type(t);
    const zek_byte *bytes = value_contents_for_printing_const(val);
    // A packed array that is already a fixed instance is not decoded again, and a pointer is left
    // to the pointer printing below.
    if (ada_is_array_descriptor(real) ||
        (ada_is_constrained_packed_array(real) && !TYPE_FIXED_INSTANCE(resolved(real)) &&
         TYPE_CODE(real) != TYPE_CODE_PTR)) {
      ada_val_print_velk_array(t, real, bytes + embedded_offset, address, stream, recurse, options);
      return;
    }
    real = resolved(real);
    // The object inside its aligners, laid out for its own contents.
    if (ada_is_aligner(real)) {
      size_t shift = ada_aligner_offset(real);
      t = ada_aligned_type_of(real);
      real = resolved(t);
      // Damaged debug information may give the aligner fewer bytes than
      // the object it holds.
      if (!value_contents_hold(val, embedded_offset + static_cast<LONGEST>(shift),
                               TYPE_LENGTH(real)))
        raise_error("value is not available");
      embedded_offset += static_cast<int>(shift);
      // An address of zero means that there is none, and it must stay zero and not turn into the
      // bare shift.
      address += address ? shift : 0;
    }
    size_t have = TYPE_LENGTH(resolved(value_type(val)));
    // An offset past the end would make the remaining length wrap, so the type is then used
    // unfixed.
    if (static_cast<size_t>(embedded_offset) <= have) {
      type *fixed = ada_fixed_type_of(t, bytes + embedded_offset, have - embedded_offset);
      if (fixed != t) {
        t = fixed;
        real = resolved(t);
      }
    }
    if (type_is_dynamic(real)) {
      // Parts that depend on data are worked out from the object's bytes and its address, after
      // any aligner has been accounted for in both.
      t = type_resolve_dynamic(real, bytes + embedded_offset, address);
      real = resolved(t);
    }
    switch (TYPE_CODE(real)) {
      case TYPE_CODE_ENUM: {
        if (options->format) {
          val_print_scalar_formatted(t, embedded_offset, val, options, 0, stream);
          return;
        }
        LONGEST v = unpack_as_longest(real, bytes + embedded_offset);
        for (int i = 0; i < TYPE_NFIELDS(real); i++) {
          check_quit();
          if (TYPE_FIELD(real, i).loc.enumval != v) continue;
          const char *name = ada_enumeral_display_name(TYPE_FIELD_NAME(real, i));
          // A literal that is itself a character shows its value too: value 1 with the name 'B'
          // prints as 1 'B', while an identifier prints alone.
          if (name[0] == '\'')
            printf_paged(stream, "%" PRId64 " %s", static_cast<int64_t>(v), name);
          else
            puts_paged(name, stream);
          return;
        }
        printf_paged(stream, "%" PRId64, static_cast<int64_t>(v));
        return;
      }
      case TYPE_CODE_FLT: {
        // With a format requested, the number goes to the C printer after the switch.
        if (options->format) break;
        string_file text;
        // Printed to a string first, because the ".0" may have to go into the middle of the text.
        print_floating(bytes + embedded_offset, real, &text);
        puts_paged(ada_float_text(text.string()).c_str(), stream);
        return;
      }
      case TYPE_CODE_STRUCT:
      case TYPE_CODE_UNION:
        if (ada_is_malformed_descriptor(real)) {
          puts_paged("(...?)", stream);
          return;
        }
        puts_paged("(", stream);
        print_record_fields(real, embedded_offset, address, stream, recurse, val, options);
        puts_paged(")", stream);
        return;
      case TYPE_CODE_ARRAY: {
        // A format other than 's' makes a string print as a list of its elements, each in that
        // format.
        if (ada_is_string(real) && (options->format == 0 || options->format == 's')) {
          ada_val_print_string(real, bytes + embedded_offset, val, embedded_offset, stream, recurse,
                               options);
          return;
        }
        puts_paged("(", stream);
        print_optional_low_bound(real, stream, options);
        // A nonzero bit size means that the elements need not start on byte boundaries, so the
        // general array printer cannot step through them.
        if (ada_array_element_bitsize(real) != 0) {
          uint64_t start = static_cast<uint64_t>(embedded_offset);
          print_packed_elements(real, bytes + embedded_offset, have > start ? have - start : 0,
                                stream, recurse, options);
          puts_paged(")", stream);
          return;
        }
        print_array_elements_of_type(real, embedded_offset, address, stream, recurse, val, options,
                                     0);
        puts_paged(")", stream);
        return;
      }
      case TYPE_CODE_INT:
      case TYPE_CODE_RANGE:
        print_number(t, real, embedded_offset, address, stream, recurse, val, options);
        return;
      case TYPE_CODE_REF:
        print_reference(real, embedded_offset, stream, recurse, val, options);
        return;
      default:
        break;
    }
    c_print_value_contents(t, embedded_offset, address, stream, recurse, val, options);
    // The type's name follows the pointer that the C printer has just written, and a tag without a
    // readable name adds nothing.
    if (TYPE_CODE(real) == TYPE_CODE_PTR && ada_is_tag_pointer_type(real)) {
      value *tag = value_from_bytes(t, bytes + embedded_offset);
      if (const char *name = ada_tag_type_name(tag)) printf_paged(stream, " (%s)", name);
    }
  } catch (const zek_exception_error &ex) {
    printf_styled_paged(stream, metadata_style().style(), "<error reading variable: %s>",
                        ex.what());
  }
}

void ada_print_value_top(value *val, ui_file *stream, const value_print_options *options) {
  // Fixed here, once: the value is then printed through the common entry
  // below that would fix an Ada value again.
  val = ada_fixed_value_of(val);
  type *t = resolved(value_type(val));
  auto prefix = [&] {
    puts_paged("(", stream);
    print_type_current_language(value_type(val), "", stream, -1);
    puts_paged(") ", stream);
  };
  // A pointer to a signed one-byte integer counts as a pointer to characters and gets no type in
  // front. Other pointers do, those without a target included.
  if (TYPE_CODE(t) == TYPE_CODE_PTR) {
    type *target = TYPE_TARGET_TYPE(t) ? resolved(TYPE_TARGET_TYPE(t)) : nullptr;
    // A pointer to characters prints as its string, without its type.
    if (!target || TYPE_LENGTH(target) != 1 || TYPE_CODE(target) != TYPE_CODE_INT ||
        TYPE_UNSIGNED(target))
      prefix();
  } else if (type *access = ada_resolved_type(value_type(val));
             TYPE_CODE(access) == TYPE_CODE_TYPEDEF && ada_is_array_descriptor(access)) {
    // An access to an unconstrained array shows its access type.
    prefix();
  } else if (TYPE_CODE(t) == TYPE_CODE_STRUCT && ada_is_malformed_descriptor(t)) {
    prefix();
    puts_paged("(...?)", stream);
    return;
  }
  value_print_options local = *options;
  local.deref_refs = true;
  // Tested before the fetch, so a value that cannot be printed is not read.
  if (!check_value_printable(val, stream, &local)) return;
  if (value_lazy(val)) value_fetch_lazy(val);
  print_value_of_type(value_type(val), value_get_embedded_offset(val), value_address(val), stream,
                      0, val, &local, current_language());
}
