// The C family's value printer: character arrays and character pointers
// as strings, integers that may be characters with their character,
// virtual-table pointers and members as functions, C++ objects through
// the C++ printer, "(type) " before pointers and run-time classes at the
// top level; everything else through the generic printer.
#include "zek/lang/c_valprint.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "zek/arch/arch.h"
#include "zek/value/c_chars.h"
#include "zek/lang/cp_abi.h"
#include "zek/lang/cp_valprint.h"
#include "zek/lang/demangle.h"
#include "zek/lang/language.h"
#include "zek/lang/typeprint.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/utils.h"
#include "zek/value/printcmd.h"
#include "zek/value/symbolic_address.h"
#include "zek/value/valprint_string.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

// Prints a value in two layers. c_print_value_top writes what comes before the value, such as
// "(type) " or a run-time class, and may replace the value with its complete object before passing
// it to print_value_of_type. c_print_value_contents picks a case by the type code once typedefs
// are stripped, while the type as declared travels alongside for the character test and the
// formatters. Arrays and pointers go to helpers that choose between text and other forms, and an
// array of size zero shares the pointer helper. The strings here give the generic printer its C
// spellings for the remaining types.
const generic_print_decorations c_decorations = {
    "", " + ", " * I", "true", "false", "void", "{", "}",
};

namespace {

// Works in stages: a function target ends at once, then comes the address, then either the text
// pointed to or, for a virtual-table member, the table's name and contents.
void c_print_unpacked_pointer(type *t, type *elttype, type *unresolved_elttype,
                              const zek_byte *contents, LONGEST offset, CORE_ADDR address,
                              ui_file *stream, int recurse, const value_print_options *options) {
  zekarch *arch = get_type_arch(t);
  if (TYPE_CODE(elttype) == TYPE_CODE_FUNC) {
    print_function_pointer(options, arch, address, stream);
    return;
  }
  // Turns true once something has been written, so the next piece knows to put a blank first. With
  // both symbols and addresses off, a character pointer prints as the bare string.
  bool want_space = false;
  if (options->symbols) {
    want_space = print_address_maybe_demangled(options, arch, address, stream, demangle());
  } else if (options->addresses) {
    print_styled_address(arch, address, stream);
    want_space = true;
  }
  // A null pointer stops at its address, since there is no text to read there. A pointer carries
  // no length, so -1 is passed in its place.
  if (c_textual_element_type(unresolved_elttype, options->format) && address != 0) {
    if (want_space) puts_paged(" ", stream);
    print_inferior_string(unresolved_elttype, nullptr, address, -1, stream, options);
    return;
  }
  if (!is_vtbl_member_type(t)) return;
  // Read from the contents because address is not the pointer's value in every call: for an array
  // of size zero it is the array's own location.
  CORE_ADDR vt_address = unpack_as_pointer(t, contents + offset);
  // The table's symbol is wanted only for its name or to print the table.
  if (options->symbols && !(vt_address != 0 && options->vtbl)) return;
  std::string table_name;
  type *table_type = nullptr;
  const bool named = minimal_symbol_starting_at(vt_address, &table_name, &table_type);
  // With symbols on, the pointer already went through print_address_maybe_demangled above, so the
  // name is added here only when symbols are off.
  if (named && !options->symbols) {
    printf_paged(stream, "%s<%s>", want_space ? " " : "", table_name.c_str());
    want_space = true;
  }
  if (vt_address != 0 && options->vtbl) {
    if (want_space) puts_paged(" ", stream);
    // The symbol's type is preferred because it describes the table itself; the pointer's target
    // type stands in when the lookup gave none.
    value *table = value_lazy_at(table_type ? table_type : unresolved_elttype, vt_address);
    value_print_common(table, stream, recurse + 1, options, current_language());
    if (options->pretty_format == pretty_format_on) {
      puts_paged("\n", stream);
      spaces_paged(2 + 2 * recurse, stream);
    }
  }
}

bool element_is_zero(const zek_byte *bytes, size_t width) {
  return std::all_of(bytes, bytes + width, [](zek_byte b) { return b == 0; });
}

void print_array(type *t, type *unresolved, LONGEST offset, CORE_ADDR address, ui_file *stream,
                 int recurse, value *val, const value_print_options *options) {
  type *unresolved_elttype = TYPE_TARGET_TYPE(t);
  type *elttype = check_typedef(unresolved_elttype);
  const zek_byte *contents = value_get_printing_contents(val);
  // Must come before the division by eltlen below. An array with no bytes is shown through its
  // location, address plus offset, as if a pointer to its first element had been given.
  if (TYPE_LENGTH(t) == 0 || TYPE_LENGTH(elttype) == 0) {
    c_print_unpacked_pointer(t, elttype, unresolved_elttype, contents, offset,
                             address + static_cast<CORE_ADDR>(offset), stream, recurse, options);
    return;
  }
  (void)unresolved;
  int64_t low, high;
  // The bounds only reject an array whose extent is unknown. The element count comes from the
  // sizes: 12 bytes of 4-byte elements give 3.
  if (!array_type_bounds(t, &low, &high)) raise_error("Could not determine the array high bound");
  size_t eltlen = TYPE_LENGTH(elttype);
  ULONGEST len = TYPE_LENGTH(t) / eltlen;
  if (options->pretty_arrays) spaces_paged(2 + 2 * recurse, stream);

  LONGEST length = static_cast<LONGEST>(TYPE_LENGTH(t));
  // Text needs every byte of the array, so one with missing or optimized-out parts is printed
  // element by element instead. The availability test counts bytes and the optimized-out test
  // counts bits, hence the multiplication.
  if (c_textual_element_type(unresolved_elttype, options->format) &&
      value_bytes_available(val, offset, length) &&
      !value_bits_any_optimized_out(val, offset * TARGET_CHAR_BIT, length * TARGET_CHAR_BIT)) {
    const zek_byte *bytes = contents + offset;
    bool force_ellipses = false;
    // Cuts the text at the first zero element: "abc" in a char[8] gives len 3. With max_elements 4
    // and eight nonzero characters, n stops at 4 and the ellipsis is forced, because the shortened
    // len would otherwise hide that more follows. Testing n against len first keeps the element
    // reads inside the array.
    if (options->null_stop) {
      ULONGEST n = 0;
      while (n < len && n < options->max_elements && !element_is_zero(bytes + n * eltlen, eltlen))
        ++n;
      if (n == options->max_elements && n < len && !element_is_zero(bytes + n * eltlen, eltlen))
        force_ellipses = true;
      len = n;
    }
    current_language()->la_print_string_literal(stream, unresolved_elttype, bytes,
                                                static_cast<unsigned>(len), nullptr, force_ellipses,
                                                options);
    return;
  }
  puts_paged("{", stream);
  unsigned first = 0;
  // Entry 0 is neither counted nor printed, so a table of 5 elements shows "4 vtable entries" and
  // printing starts at index 1.
  if (is_vtbl_ptr_type_name(elttype)) {
    first = 1;
    printf_paged(stream, "%d vtable entries", static_cast<int>(len) - 1);
  }
  print_array_elements_of_type(t, offset, address, stream, recurse, val, options, first);
  puts_paged("}", stream);
}

}  // namespace

void c_print_value_contents(type *t, int embedded_offset, uint64_t address, ui_file *stream,
                            int recurse, value *val, const value_print_options *options) {
  type *unresolved = t;
  t = check_typedef(t);
  LONGEST offset = embedded_offset;
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_PTR: {
      const zek_byte *contents = value_get_printing_contents(val);
      // Format 's' is let through so that a character pointer can still print as a string; another
      // format, such as 'x', prints the pointer as a plain scalar.
      if (options->format && options->format != 's') {
        val_print_scalar_formatted(unresolved, offset, val, options, 0, stream);
      } else if (options->vtbl && (is_vtbl_ptr_type_name(unresolved) || is_vtbl_ptr_type_name(t))) {
        CORE_ADDR target = extract_typed_address(contents + offset, t);
        print_function_pointer(options, get_type_arch(t), target, stream);
      } else {
        type *unresolved_elttype = TYPE_TARGET_TYPE(t);
        CORE_ADDR target = unpack_as_pointer(t, contents + offset);
        c_print_unpacked_pointer(t, check_typedef(unresolved_elttype), unresolved_elttype, contents,
                                 offset, target, stream, recurse, options);
      }
      break;
    }
    case TYPE_CODE_ARRAY:
      print_array(t, unresolved, offset, address, stream, recurse, val, options);
      break;
    case TYPE_CODE_UNION:
      // Only nested unions are collapsed; at recurse 0 the union is what was asked for, so it is
      // expanded like a struct.
      if (recurse > 0 && !options->unions) {
        puts_paged("{...}", stream);
        break;
      }
      [[fallthrough]];
    case TYPE_CODE_STRUCT:
      if (options->vtbl && is_vtbl_ptr_type_name(t) && TYPE_NFIELDS(t) > 2) {
        // The old ABI's table entry: the function is its third field.
        const zek_byte *contents = value_get_printing_contents(val);
        // The field position is in bits: 64 becomes byte 8, counted from where this object starts
        // in the contents.
        LONGEST at = offset + TYPE_FIELD_BITPOS(t, 2) / 8;
        type *field = check_typedef(TYPE_FIELD_TYPE(t, 2));
        if (!value_contents_hold(val, at, TYPE_LENGTH(field)))
          raise_error("value contents out of range");
        CORE_ADDR target = extract_typed_address(contents + at, field);
        print_function_pointer(options, get_type_arch(t), target, stream);
      } else {
        cp_print_class_contents_rtti(t, value_get_printing_contents(val), offset, address, stream,
                                     recurse, val, options, nullptr, false);
      }
      break;
    case TYPE_CODE_INT:
      // An explicit format wins over output_format. The options are const, so the choice goes into
      // a copy.
      if (options->format || options->output_format) {
        value_print_options opts = *options;
        opts.format = options->format ? options->format : options->output_format;
        val_print_scalar_formatted(unresolved, offset, val, &opts, 0, stream);
      } else {
        val_print_scalar_formatted(unresolved, offset, val, options, 0, stream);
        // A character-like integer shows its number and then its character, as in 65 'A'.
        if (c_textual_element_type(unresolved, options->format)) {
          const zek_byte *contents = value_get_printing_contents(val);
          puts_paged(" ", stream);
          current_language()->la_print_char_literal(
              static_cast<int>(unpack_as_longest(t, contents + offset)), unresolved, stream);
        }
      }
      break;
    case TYPE_CODE_METHODPTR:
      cxx_abi_print_method_pointer(value_get_printing_contents(val) + offset, t, stream);
      break;
    case TYPE_CODE_MEMBERPTR:
      // With a format set, a member pointer falls through to the generic printer instead of being
      // shown as a member.
      if (!options->format) {
        cp_print_member_pointer(value_get_printing_contents(val) + offset, t, stream, "&");
        break;
      }
      [[fallthrough]];
    default:
      generic_print_value(unresolved, offset, address, stream, recurse, val, options,
                          &c_decorations);
      break;
  }
}

namespace {

// Compares exact names without stripping typedefs, so "unsigned char" or a typedef of char does
// not match, and a pointer to it keeps its "(type) " prefix. A null type or a type without a name
// gives false.
bool names_a_character_type(type *t) {
  const char *name = t ? TYPE_NAME(t) : nullptr;
  if (name == nullptr) return false;
  return std::strcmp(name, "char") == 0 || std::strcmp(name, "wchar_t") == 0 ||
         std::strcmp(name, "char16_t") == 0 || std::strcmp(name, "char32_t") == 0;
}

}  // namespace

void c_print_value_top(value *val, ui_file *stream, const value_print_options *options) {
  value_print_options opts = *options;
  opts.deref_refs = true;
  type *t = check_typedef(value_type(val));
  if (type_is_pointer_like(t)) {
    type *original = value_type(val);
    type *target = check_typedef(TYPE_TARGET_TYPE(t));
    // Tests the declared type, not the stripped one: a typedef such as "string" for char * still
    // prints "(string) ", since its name tells the reader something the text does not.
    if (TYPE_CODE(original) == TYPE_CODE_PTR && TYPE_NAME(original) == nullptr &&
        names_a_character_type(TYPE_TARGET_TYPE(original))) {
      // The string that follows shows the type.
    } else if (options->actual_objects && TYPE_CODE(target) == TYPE_CODE_STRUCT) {
      bool is_ref = TYPE_CODE(t) == TYPE_CODE_REF || TYPE_CODE(t) == TYPE_CODE_RVALUE_REF;
      int refcode = TYPE_CODE(t);
      puts_paged("(", stream);
      value *pointer = is_ref ? value_take_address(val) : val;
      // Finding the run-time class needs the pointer's value, so a pointer that is not fully
      // available keeps its declared type.
      if (value_fully_available(pointer)) {
        int full = 0, using_enc = 0;
        LONGEST top = 0;
        type *real = value_rtti_pointer_type(pointer, &full, &top, &using_enc);
        // Moves the pointer back to the start of the full object: with top 16, a pointer to 0x1010
        // becomes one to 0x1000.
        if (real != nullptr)
          pointer = value_from_target_address(
              real, value_to_address(pointer) - static_cast<CORE_ADDR>(top));
      }
      if (is_ref)
        val = value_ref(value_dereference(pointer), refcode);
      else
        val = pointer;
      print_type_current_language(value_type(val), "", stream, -1);
      puts_paged(") ", stream);
    } else {
      puts_paged("(", stream);
      print_type_current_language(value_type(val), "", stream, -1);
      puts_paged(") ", stream);
    }
  }
  if (!value_is_initialized(val)) puts_paged(" [uninitialized] ", stream);

  // t is still the stripped type from the start, so pointers and references handled above do not
  // enter here.
  if (options->actual_objects && TYPE_CODE(t) == TYPE_CODE_STRUCT) {
    int full = 0, using_enc = 0;
    int64_t top = 0;
    type *real = value_runtime_class_type(val, &full, &top, &using_enc);
    if (real != nullptr) {
      val = value_complete_object(val, real, full, top, using_enc);
      printf_paged(stream, "(%s%s) ", TYPE_NAME(real) ? TYPE_NAME(real) : "",
                   full ? "" : " [incomplete object]");
      print_value_of_type(value_get_enclosing_type(val), 0, value_address(val), stream, 0, val,
                          &opts, current_language());
      return;
    }
    type *enclosing = value_get_enclosing_type(val);
    // No run-time class was found, yet the value is known to sit in an object of another type.
    // That type is printed whole from offset 0, with "?" marking it as unconfirmed.
    if (check_typedef(enclosing) != t) {
      printf_paged(stream, "(%s ?) ", TYPE_NAME(enclosing) ? TYPE_NAME(enclosing) : "");
      print_value_of_type(enclosing, 0, value_address(val), stream, 0, val, &opts,
                          current_language());
      return;
    }
  }
  // The usual path prints the declared type at its embedded offset, so a base-class part shows
  // just its own members.
  print_value_of_type(value_type(val), value_get_embedded_offset(val), value_address(val), stream,
                      0, val, &opts, current_language());
}
