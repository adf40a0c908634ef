// Values in Rust syntax: structs as Name {field: value}, tuples and tuple
// structs in parentheses, enums as their active variant, "&str" as text,
// byte strings with a "b" prefix, characters with Rust's escapes and the
// unit value as "()".  Everything else is the generic printer's.
#include <cctype>
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/cli/cli_style.h"
#include "zek/value/c_chars.h"
#include "zek/lang/c_valprint.h"
#include "zek/value/charset.h"
#include "zek/lang/rust/rust_lang.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/types/types.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/valprint_string.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_members.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// Prints values in Rust syntax by choosing a printer from the resolved type code. Structs and
// enums are walked field by field, and each field goes back through print_value_of_type with a
// deeper recursion level and a larger embedded offset, while val and address stay the same.
// Strings and byte arrays are handed to the string printers with an explicit encoding, scalars go
// to the generic printer with these decorations, and what remains goes to the C printer. The
// character and string literal functions at the end supply the escapes and quotes.
const generic_print_decorations rust_decorations = {"",      " + ", " * I", "true",
                                                    "false", "()",  "[",    "]"};

// Handles structs, tuples and unions. The embedded offset is the position of this aggregate in
// bytes within val, so the object lies at address plus that offset.
void print_struct_value(type *t, int embedded_offset, uint64_t address, ui_file *stream,
                        int recurse, value *val, const value_print_options *options) {
  // A string slice is a struct of a pointer and a length. It is read again from target memory at
  // the object's address, then its text is fetched from the pointed-to bytes; the length counts
  // bytes, not characters.
  if (TYPE_NAME(t) && std::strcmp(TYPE_NAME(t), "&str") == 0) {
    value *slice = value_lazy_at(t, address + static_cast<uint64_t>(embedded_offset));
    value *base = value_struct_member(&slice, nullptr, "data_ptr", nullptr, "slice");
    value *len = value_struct_member(&slice, nullptr, "length", nullptr, "slice");
    print_inferior_string(TYPE_TARGET_TYPE(value_type(base)), "UTF-8", value_to_address(base),
                          static_cast<int>(value_to_longest(len)), stream, options);
    return;
  }
  bool is_tuple = rust_is_tuple_type(t);
  bool is_tuple_struct = !is_tuple && rust_is_tuple_struct_type(t);
  // A tuple's name is its type spelling and would only be noise before the value. Other types
  // print theirs, and one with no fields stops there, so a unit struct shows as its bare name.
  if (!is_tuple) {
    if (TYPE_NAME(t)) puts_paged(TYPE_NAME(t), stream);
    if (TYPE_NFIELDS(t) == 0) return;
    if (TYPE_NAME(t)) puts_paged(" ", stream);
  }
  bool parens = is_tuple || is_tuple_struct;
  puts_paged(parens ? "(" : "{", stream);
  // Fields are printed from a copy of the options with reference following turned off, so
  // references inside an aggregate are not expanded and the caller's options stay as they were.
  value_print_options opts = *options;
  opts.deref_refs = false;
  bool first = true;
  for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
    if (field_is_static(&TYPE_FIELD(t, i))) continue;
    if (!first) puts_paged(",", stream);
    if (options->pretty_structs) {
      puts_paged("\n", stream);
      // Each nesting level adds two columns: at recurse 1 the fields start at column 4 and the
      // closing bracket at column 2.
      spaces_paged(2 + 2 * recurse, stream);
    } else if (!first) {
      puts_paged(" ", stream);
    }
    first = false;
    if (!parens) printf_paged(stream, "%s: ", TYPE_FIELD_NAME(t, i));
    // Field positions are in bits. With an embedded offset of 16, a field at bit 64 is printed
    // from offset 16 + 8 = 24.
    print_value_of_type(TYPE_FIELD_TYPE(t, i), embedded_offset + TYPE_FIELD_BITPOS(t, i) / 8,
                        address, stream, recurse + 1, val, &opts, current_language());
  }
  if (options->pretty_structs) {
    puts_paged("\n", stream);
    spaces_paged(2 * recurse, stream);
  }
  puts_paged(parens ? ")" : "}", stream);
}

// Finds the active variant from the bytes of the value, then prints its name and fields. The
// variant's fields are positioned relative to the variant, not to the enum.
void print_enum_value(type *t, int embedded_offset, uint64_t address, ui_file *stream, int recurse,
                      value *val, const value_print_options *options) {
  value_print_options opts = *options;
  opts.deref_refs = false;
  // An enum without variants has nothing to select, so it must be dealt with before the variant
  // lookup.
  if (rust_empty_enum_p(t)) {
    printf_paged(stream, "%s {", TYPE_NAME(t) ? TYPE_NAME(t) : "");
    puts_styled_paged("<No data fields>", metadata_style().style(), stream);
    puts_paged("}", stream);
    return;
  }
  const zek_byte *contents = value_contents_for_printing_const(val) + embedded_offset;
  // The lookup gets the bytes from this enum to the end of the enclosing value as its limit. An
  // enum at offset 8 in a 24-byte value leaves 16.
  type_field *variant = rust_enum_variant(
      t, contents,
      TYPE_LENGTH(value_get_enclosing_type(val)) - static_cast<size_t>(embedded_offset));
  // Moves the base to the start of the variant; the field offsets below are added to this new
  // base.
  embedded_offset += static_cast<int>(variant->loc.bitpos / 8);
  type *vt = variant->field_type;
  printf_paged(stream, "%s", TYPE_NAME(vt) ? TYPE_NAME(vt) : "");
  // A variant without fields prints as its name, with no brackets.
  if (TYPE_NFIELDS(vt) == 0) return;
  bool tuple = rust_has_numbered_fields(vt);
  puts_paged(tuple ? "(" : "{", stream);
  bool first = true;
  for (int i = 0; i < TYPE_NFIELDS(vt); ++i) {
    if (field_is_static(&TYPE_FIELD(vt, i))) continue;
    if (!first) puts_paged(", ", stream);
    first = false;
    if (!tuple) printf_paged(stream, "%s: ", TYPE_FIELD_NAME(vt, i));
    print_value_of_type(TYPE_FIELD_TYPE(vt, i), embedded_offset + TYPE_FIELD_BITPOS(vt, i) / 8,
                        address, stream, recurse + 1, val, &opts, current_language());
  }
  puts_paged(tuple ? ")" : "}", stream);
}

}  // namespace

// Entry point for a value at embedded_offset within val. Cases that return have printed the whole
// value; those that break fall through to the C printer at the end.
void rust_print_value(type *t, int embedded_offset, uint64_t address, ui_file *stream, int recurse,
                      value *val, const value_print_options *options) {
  t = check_typedef(t);
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_PTR: {
      type *target = check_typedef(TYPE_TARGET_TYPE(t));
      int64_t low, high;
      // A pointer to a u8 array with known bounds is how a byte string such as b"abc" appears.
      // Other pointers leave the switch.
      if (TYPE_CODE(target) == TYPE_CODE_ARRAY &&
          rust_u8_type_p(check_typedef(TYPE_TARGET_TYPE(target))) &&
          array_type_bounds(target, &low, &high)) {
        const zek_byte *contents = value_contents_for_printing_const(val);
        CORE_ADDR addr = unpack_as_pointer(t, contents + embedded_offset);
        if (options->addresses) {
          puts_paged(address_string(addr), stream);
          puts_paged(" ", stream);
        }
        puts_paged("b", stream);
        // The text lies at the pointer's target, not in val, so it is read from target memory. The
        // inclusive bounds give the length: 0 and 2 mean 3 bytes.
        print_inferior_string(TYPE_TARGET_TYPE(target), "ASCII", addr,
                              static_cast<int>(high - low + 1), stream, options);
        return;
      }
      break;
    }
    case TYPE_CODE_METHODPTR:
    case TYPE_CODE_MEMBERPTR:
      break;
    case TYPE_CODE_ARRAY: {
      int64_t low, high;
      // An empty array has its high bound one below the low one, for example 0 and -1.
      if (array_type_bounds(t, &low, &high) && high + 1 == low) {
        puts_paged("[]", stream);
        return;
      }
      generic_print_value(t, embedded_offset, address, stream, recurse, val, options,
                          &rust_decorations);
      return;
    }
    case TYPE_CODE_STRUCT:
      if (rust_enum_p(t))
        print_enum_value(t, embedded_offset, address, stream, recurse, val, options);
      else
        print_struct_value(t, embedded_offset, address, stream, recurse, val, options);
      return;
    case TYPE_CODE_UNION:
      print_struct_value(t, embedded_offset, address, stream, recurse, val, options);
      return;
    case TYPE_CODE_INT:
      // The unit type can be described as an unsigned integer of zero length named "()". There are
      // no bytes to read, so it must not reach the integer printer.
      if (TYPE_UNSIGNED(t) && TYPE_LENGTH(t) == 0 && TYPE_NAME(t) &&
          std::strcmp(TYPE_NAME(t), "()") == 0) {
        puts_paged("()", stream);
        return;
      }
      generic_print_value(t, embedded_offset, address, stream, recurse, val, options,
                          &rust_decorations);
      return;
    case TYPE_CODE_STRING: {
      int64_t low, high;
      if (!array_type_bounds(t, &low, &high)) raise_error("Could not determine the array bounds");
      puts_paged("b", stream);
      // Here the bytes are part of the value itself, so they are passed from val's contents rather
      // than fetched through a pointer.
      rust_print_string_literal(stream, TYPE_TARGET_TYPE(t),
                                value_contents_for_printing_const(val) + embedded_offset,
                                static_cast<unsigned>(high - low + 1), "ASCII", 0, options);
      return;
    }
    default:
      generic_print_value(t, embedded_offset, address, stream, recurse, val, options,
                          &rust_decorations);
      return;
  }
  c_print_value_contents(t, embedded_offset, address, stream, recurse, val, options);
}

// Writes one character with Rust's escapes. The quoter is the delimiter in use, so a double quote
// inside a character literal stays unescaped.
void rust_emit_char(int c, type *t, ui_file *stream, int quoter) {
  if (!rust_chartype_p(t)) {
    emit_char_generic(c, t, stream, quoter, current_target_charset(get_type_arch(t)));
    return;
  }
  // The backslash and the delimiter are tested first because both are printable and would
  // otherwise be written bare.
  if (c == '\\' || c == quoter)
    printf_paged(stream, "\\%c", c);
  else if (c == '\n')
    puts_paged("\\n", stream);
  else if (c == '\r')
    puts_paged("\\r", stream);
  else if (c == '\t')
    puts_paged("\\t", stream);
  else if (c == '\0')
    puts_paged("\\0", stream);
  else if (c >= 32 && c <= 127 && std::isprint(c))
    printf_paged(stream, "%c", c);
  else if (c <= 255)
    printf_paged(stream, "\\x%02x", c);
  else
    printf_paged(stream, "\\u{%06x}", c);
}

void rust_print_char_literal(int c, type *t, ui_file *stream) {
  puts_paged("'", stream);
  // Goes through the current language's hook with a single quote as delimiter, so the escaping
  // follows that language.
  current_language()->la_print_escaped_char(c, t, stream, '\'');
  puts_paged("'", stream);
}

void rust_print_string_literal(ui_file *stream, type *elttype, const uint8_t *bytes,
                               unsigned length, const char *encoding, int force_ellipses,
                               const value_print_options *options) {
  // Without an encoding, u8 elements are taken as UTF-8, the encoding of Rust strings. Elements of
  // other types go to the C printer.
  if (encoding == nullptr || *encoding == '\0') {
    if (rust_u8_type_p(check_typedef(elttype))) {
      encoding = "UTF-8";
    } else {
      c_print_string_literal(stream, elttype, bytes, length, encoding, force_ellipses, options);
      return;
    }
  }
  print_string_generic(stream, elttype, bytes, static_cast<int>(length), encoding,
                       force_ellipses != 0, '"', false, options);
}
