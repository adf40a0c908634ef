// Generic value printing: printability checks and their markers, the
// dispatch to pretty-printers and to the language's printers, the
// per-type-code printer the languages fall back on, array elements with
// repeat compression, and the byte-image number printers.
#include "zek/value/valprint.h"

#include <cinttypes>
#include <climits>
#include <cstdio>
#include <string>
#include <cstring>
#include <optional>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/cli/cli_style.h"
#include "zek/types/builtin_types.h"
#include "zek/types/language_record.h"
#include "zek/types/type_print.h"
#include "zek/types/types.h"
#include "zek/value/demangle_flags.h"
#include "zek/value/extension.h"
#include "zek/support/pager.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/types/type_annotate.h"
#include "zek/value/internalvar.h"
#include "zek/value/scoped_language.h"
#include "zek/value/print_format.h"
#include "zek/value/symbolic_address.h"
#include "zek/value/target_float.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_hooks.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

// Turns a value, or a typed stretch inside one, into text on a stream. The entry points weed out
// what cannot be shown, offer the value to extension printers unless raw output is asked for, and
// then call the printer of the language. Array elements come back through print_value_of_type with
// a deeper recurse count, so each element gets the same checks as a whole value. Nested calls
// share one value and tell their parts apart by embedded_offset, which must lie inside its
// contents before bytes are read. Options are shared with siblings too, so a function that needs a
// change makes its own copy.
static const char zek_source_file[] = "zek/valprint";

namespace {

void metadata_text(const char *text, ui_file *stream) {
  puts_styled_paged(text, metadata_style().style(), stream);
}

// Typedefs are resolved again after each step, because the target of a reference may itself be a
// typedef that names another reference or hides the final type.
type *strip_references(type *t) {
  t = check_typedef(t);
  while (TYPE_CODE(t) == TYPE_CODE_REF || TYPE_CODE(t) == TYPE_CODE_RVALUE_REF)
    t = check_typedef(TYPE_TARGET_TYPE(t));
  return t;
}

// A "constant false" associated or allocated property.
bool property_false(type *t, int kind) {
  // Only a constant zero counts as false. A missing property, or one whose kind is not PROP_CONST,
  // gives false here, so the value is still treated as present.
  const dynamic_prop *p = find_dynamic_property(kind, t);
  return p != nullptr && p->kind == PROP_CONST && p->data.const_val == 0;
}

// Returns true when a marker was written, which tells the caller to stop; the check functions
// below return the opposite sense. Association is tested first, so a type with both properties
// false gets one marker and not two.
bool print_not_present_marker(type *t, ui_file *stream) {
  if (property_false(t, DYN_PROP_ASSOCIATED)) {
    metadata_text("<not associated>", stream);
    return true;
  }
  if (property_false(t, DYN_PROP_ALLOCATED)) {
    metadata_text("<not allocated>", stream);
    return true;
  }
  return false;
}

// A type without an architecture counts one byte per addressable unit. The result scales offsets
// held in units into positions in the byte buffer.
int unit_size_of(type *t) {
  zekarch *arch = get_type_arch(t);
  return arch ? zekarch_addressable_memory_unit_size(arch) : 1;
}

// Member and element offsets come from debug information; an extent that
// leaves the value's contents is refused before any byte is read.
void require_extent_in_contents(type *t, LONGEST embedded_offset, const value *val) {
  // A null value has no contents to measure against and passes. The error raised here becomes a
  // marker when print_value_of_type makes the call, but reaches the caller of
  // val_print_scalar_formatted as an error.
  if (val != nullptr && !value_contents_hold(val, embedded_offset, TYPE_LENGTH(t)))
    raise_error("value contents out of range");
}

bool string_type_of_language(const language_defn *language, type *t) {
  return language->la_string_type_test(t);
}

}  // namespace

// The offset is compared with the whole size before the subtraction, so the unsigned difference
// cannot wrap, and no sum of offset and length is formed that could overflow. With 16 bytes of
// contents and offset 12, a length of 4 passes and 5 is refused. A zero length at offset 16
// passes.
bool value_contents_hold(const value *val, LONGEST offset, ULONGEST length) {
  ULONGEST whole = TYPE_LENGTH(check_typedef(value_get_enclosing_type(val)));
  return offset >= 0 && static_cast<ULONGEST>(offset) <= whole &&
         length <= whole - static_cast<ULONGEST>(offset);
}

// Without an architecture the address is shown at a width of 64 bits.
void print_styled_address(zekarch *arch, CORE_ADDR address, ui_file *stream) {
  puts_styled_paged(target_address_string(arch ? zekarch_addr_bit(arch) : 64, address),
                    address_style(), stream);
}

// References are looked through first, so a reference to a structure is not scalar and is
// shortened to dots in summary mode, while a reference to an integer is printed.
bool scalar_type_for_print(type *t) { return is_scalar_type(strip_references(t)); }

// ---- markers

void print_optimized_out_marker(const value *val, ui_file *stream) {
  // A value that lives in a register gets the "not saved" wording instead of "optimized out". The
  // null test lets callers without a value use this as well.
  if (val != nullptr && value_lval_const(val) == lval_register)
    print_not_saved_marker(stream);
  else
    metadata_text("<optimized out>", stream);
}

void print_not_saved_marker(ui_file *stream) { metadata_text("<not saved>", stream); }
void print_unavailable_marker(ui_file *stream) { metadata_text("<unavailable>", stream); }
void print_invalid_address_marker(ui_file *stream) { metadata_text("<invalid address>", stream); }

// ---- checks

bool check_value_printable(value *val, ui_file *stream, const value_print_options *options) {
  // Returns false once something has been printed in place of the value, so callers just return.
  // The null test must come first, since the later tests look into the value. In summary mode a
  // missing aggregate shrinks to dots, while a missing scalar still says why it is missing.
  if (val == nullptr) {
    metadata_text("<address of value unknown>", stream);
    return false;
  }
  if (value_fully_optimized_out(val)) {
    if (options->summary && !scalar_type_for_print(value_type(val)))
      puts_paged("...", stream);
    else
      print_optimized_out_marker(val, stream);
    return false;
  }
  if (value_fully_unavailable(val)) {
    if (options->summary && !scalar_type_for_print(value_type(val)))
      puts_paged("...", stream);
    else
      print_unavailable_marker(stream);
    return false;
  }
  if (TYPE_CODE(value_type(val)) == TYPE_CODE_INTERNAL_FUNCTION) {
    printf_styled_paged(stream, metadata_style().style(), "<internal function %s>",
                        value_internal_function_name(val));
    return false;
  }
  return !print_not_present_marker(value_type(val), stream);
}

// Returns true if the caller should go on to print the contents. Unlike check_value_printable it
// judges just the bytes of this type at this offset, so one bad member does not hide its
// neighbours.
bool check_printable_contents(ui_file *stream, type *t, LONGEST embedded_offset, const value *val) {
  t = check_typedef(t);
  if (print_not_present_marker(t, stream)) return false;
  int code = TYPE_CODE(t);
  // Aggregates pass without a look at their bytes, because a partly missing array can still show
  // its good elements; each element is checked when it comes back through print_value_of_type.
  if (code == TYPE_CODE_ARRAY || code == TYPE_CODE_STRUCT || code == TYPE_CODE_UNION) return true;
  LONGEST bit_offset = embedded_offset * TARGET_CHAR_BIT;
  LONGEST bit_length = static_cast<LONGEST>(TYPE_LENGTH(t)) * TARGET_CHAR_BIT;
  if (value_bits_any_optimized_out(val, bit_offset, bit_length)) {
    print_optimized_out_marker(val, stream);
    return false;
  }
  // A synthetic pointer has no real address in its bytes. Anything but a TYPE_CODE_REF stops here
  // with the marker. Such a reference goes on, since print_reference can follow it to its target,
  // and the marker is left out if that target is in memory and so has an address to show.
  if (value_is_synthetic_pointer(val, bit_offset, static_cast<int>(bit_length))) {
    bool is_ref = code == TYPE_CODE_REF;
    bool in_memory = false;
    if (is_ref && value_lval_const(val) == lval_computed) {
      const lval_funcs *funcs = value_computed_funcs(val);
      if (funcs != nullptr && funcs->follow_pointer != nullptr)
        in_memory =
            value_lval_const(funcs->follow_pointer(const_cast<value *>(val))) == lval_memory;
    }
    if (!in_memory) metadata_text("<synthetic pointer>", stream);
    return is_ref;
  }
  if (!value_bytes_available(val, embedded_offset, static_cast<LONGEST>(TYPE_LENGTH(t)))) {
    print_unavailable_marker(stream);
    return false;
  }
  return true;
}

// Depth counts from 0 at the outermost value, and -1 means no limit. With max_depth 1 the outer
// structure is printed and an aggregate inside it, at recurse 1, becomes the ellipsis; with
// max_depth 0 even the outer one does.
bool val_print_check_max_depth(ui_file *stream, int recurse, const value_print_options *options,
                               const language_defn *language) {
  if (options->max_depth > -1 && recurse >= options->max_depth) {
    puts_paged(language->la_struct_too_deep_ellipsis, stream);
    return true;
  }
  return false;
}

// ---- entries

void print_value_top_level(value *val, ui_file *stream, const value_print_options *options) {
  if (!check_value_printable(val, stream, options)) return;
  // The extension printer takes precedence over the language, and a true result means it has done
  // the printing, so falling through would print the value twice.
  if (!options->raw) {
    if (apply_ext_lang_val_pretty_printer(value_type(val), value_get_embedded_offset(val),
                                          value_address(val), stream, 0, val, options,
                                          current_language()))
      return;
  }
  current_language()->la_print_value_top(val, stream, options);
}

void value_print_common(value *val, ui_file *stream, int recurse,
                        const value_print_options *options, const language_defn *language) {
  if (!check_value_printable(val, stream, options)) return;
  // A value printed in a language other than the current one (a frame's
  // argument in its function's) prints its members in that language too.
  std::optional<scoped_language> members_language;
  if (language != nullptr && language != current_language())
    members_language.emplace(language->la_language);
  // Ada values print under the type fixed for their object.
  if (language && language->la_language == language_ada)
    val = ada_printing_hooks().fix_for_printing(val);
  // Runs after the Ada step because that step may put another value in val. The type, offset and
  // address below are likewise read from the replacement, so that all three describe the same
  // object.
  if (value_lazy(val)) value_fetch_lazy(val);
  print_value_of_type(value_type(val), value_get_embedded_offset(val), value_address(val), stream,
                      recurse, val, options, language);
}

// Prints the part of val that starts at embedded_offset and has type t. The order matters: the
// extent is checked before the contents are examined, missing contents are ruled out before an
// extension printer sees them, and the summary and depth limits come after that printer, so it can
// still show what they would cut short.
void print_value_of_type(type *t, LONGEST embedded_offset, CORE_ADDR address, ui_file *stream,
                         int recurse, value *val, const value_print_options *options,
                         const language_defn *language) {
  // The copy settles a default pretty_format to on or off for the language printer, so code
  // further down need not know the default. The extension printer gets the caller's options
  // unchanged.
  value_print_options local = *options;
  if (local.pretty_format == pretty_format_default)
    local.pretty_format = local.pretty_structs ? pretty_format_on : pretty_format_off;
  check_quit();

  type *real = check_typedef(t);
  if (TYPE_STUB(real)) {
    metadata_text("<incomplete type>", stream);
    return;
  }
  if (val != nullptr && value_lazy(val)) value_fetch_lazy(val);
  // Errors end here as a marker, so a bad member or element does not abort the printing of the
  // value around it. pass_on_target_closed sees the exception first and may decide otherwise.
  try {
    require_extent_in_contents(real, embedded_offset, val);
  } catch (const zek_exception_error &ex) {
    pass_on_target_closed(ex);
    metadata_text("<error reading variable>", stream);
    return;
  }
  if (!check_printable_contents(stream, t, embedded_offset, val)) return;
  if (!options->raw && apply_ext_lang_val_pretty_printer(t, embedded_offset, address, stream,
                                                         recurse, val, options, language))
    return;
  if (options->summary && !scalar_type_for_print(t)) {
    puts_paged("...", stream);
    return;
  }
  // Scalars and strings are exempt from the depth limit, as they add no nesting worth cutting: a
  // string member of a structure at the limit still shows its text.
  if (!scalar_type_for_print(t) && !string_type_of_language(language, t) &&
      val_print_check_max_depth(stream, recurse, &local, language))
    return;
  try {
    language->la_print_value_contents(t, static_cast<int>(embedded_offset), address, stream,
                                      recurse, val, &local);
  } catch (const zek_exception_error &ex) {
    pass_on_target_closed(ex);
    metadata_text("<error reading variable>", stream);
  }
}

// ---- scalars

void val_print_scalar_formatted(type *t, LONGEST embedded_offset, value *val,
                                const value_print_options *options, int size, ui_file *stream) {
  zek_assert_as(val != nullptr, "val != NULL");
  // Format 's' has no scalar form of its own, so the value goes back through the full printer with
  // the format cleared, and its type and language decide the look. References are not followed on
  // this path.
  if (options->format == 's') {
    value_print_options copy = *options;
    copy.format = 0;
    copy.deref_refs = false;
    print_value_of_type(t, embedded_offset, 0, stream, 0, val, &copy, current_language());
    return;
  }
  const zek_byte *contents = value_get_printing_contents(val);
  type *real = check_typedef(t);
  LONGEST length = static_cast<LONGEST>(TYPE_LENGTH(real));
  // Must come before the pointer arithmetic at the end, since the offset is used to reach into the
  // contents. Missing bytes are then replaced by a marker, and only readable ones are formatted.
  require_extent_in_contents(real, embedded_offset, val);
  if (value_bits_any_optimized_out(val, embedded_offset * TARGET_CHAR_BIT,
                                   length * TARGET_CHAR_BIT))
    print_optimized_out_marker(val, stream);
  else if (!value_bytes_available(val, embedded_offset, length))
    print_unavailable_marker(stream);
  else
    print_scalar_formatted(contents + embedded_offset * unit_size_of(real), t, options, size,
                           stream);
}

// ---- the generic printer

namespace {

void formatted(type *t, LONGEST embedded_offset, value *val, const value_print_options *options,
               ui_file *stream) {
  val_print_scalar_formatted(t, embedded_offset, val, options, 0, stream);
}

// Formatted with the format, else the output format.
void formatted_or_output(type *t, LONGEST embedded_offset, value *val,
                         const value_print_options *options, ui_file *stream) {
  value_print_options copy = *options;
  // An explicit format wins: 'd' stays 'd' whatever the output format is, while format 0 with
  // output format 'x' gives 'x'. The change is made in a copy because the caller's options also
  // serve the values printed next.
  if (!copy.format) copy.format = copy.output_format;
  formatted(t, embedded_offset, val, &copy, stream);
}

void print_reference(type *t, LONGEST embedded_offset, ui_file *stream, int recurse, value *val,
                     const value_print_options *options) {
  type *real = check_typedef(t);
  type *target = check_typedef(TYPE_TARGET_TYPE(real));
  bool defined = TYPE_CODE(target) != TYPE_CODE_UNDEF;
  const zek_byte *contents = value_get_printing_contents(val);
  bool synthetic =
      value_is_synthetic_pointer(val, embedded_offset * TARGET_CHAR_BIT,
                                 static_cast<int>(TYPE_LENGTH(real) * TARGET_CHAR_BIT));
  value *referenced = nullptr;
  // The target is needed to print it, and also to find the address of a synthetic reference, whose
  // own bytes hold none. Computed values are followed through their own hook; for others the
  // stored address is read and a lazy value is made there.
  if (((options->addresses && synthetic) || options->deref_refs) && defined) {
    const lval_funcs *funcs =
        value_lval_const(val) == lval_computed ? value_computed_funcs(val) : nullptr;
    if (funcs != nullptr && funcs->follow_pointer != nullptr) {
      // The hook takes the whole value and no offset, so it could not follow a reference that sits
      // further inside.
      zek_assert_as(embedded_offset == 0, "embedded_offset == 0");
      referenced = funcs->follow_pointer(val);
    } else {
      CORE_ADDR at = extract_typed_address(contents + embedded_offset, real);
      referenced = value_lazy_at(TYPE_TARGET_TYPE(real), at);
    }
  }
  if (options->addresses) {
    bool print_it = true;
    CORE_ADDR address = 0;
    // The address of a synthetic reference is that of its target, which exists only if the target
    // is in memory. If it is in a register, say, the address and its ": " are both dropped.
    if (synthetic && defined) {
      if (referenced != nullptr && value_lval_const(referenced) == lval_memory) {
        value *pointer = value_take_address(referenced);
        address = extract_typed_address(value_get_printing_contents(pointer),
                                        check_typedef(value_type(pointer)));
      } else {
        print_it = false;
      }
    } else {
      address = extract_typed_address(contents + embedded_offset, real);
    }
    if (print_it) {
      puts_paged("@", stream);
      print_styled_address(get_type_arch(real), address, stream);
      if (options->deref_refs) puts_paged(": ", stream);
    }
  }
  if (options->deref_refs) {
    if (defined)
      value_print_common(referenced, stream, recurse, options, current_language());
    else
      puts_paged("???", stream);
  }
}

// One-bit fields of the architecture's boolean type show their name only when set; other named
// fields show name=value. For value 0x15 with boolean A at bit 0 and a 3-bit integer M at bit 2, A
// is set and M is (0x15 >> 2) & 7 = 5, which gives "[ A M=5 ]".
void print_flags(type *t, LONGEST val, ui_file *stream) {
  ULONGEST bits = static_cast<ULONGEST>(val);
  zekarch *arch = get_type_arch(t);
  type *boolean = arch ? arch_builtin_types(arch)->bt_bool : nullptr;
  puts_paged("[", stream);
  for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
    const type_field &f = TYPE_FIELD(t, i);
    if (f.name == nullptr || f.name[0] == '\0') continue;
    LONGEST pos = f.loc.bitpos;
    unsigned size = f.bitsize;
    // A shift of 64 or more would be undefined, so fields placed outside the 64-bit image are
    // skipped.
    if (pos < 0 || pos >= 64) continue;
    if (f.field_type == boolean && size == 1) {
      if (bits & (ULONGEST(1) << pos)) printf_paged(stream, " %s", f.name);
      continue;
    }
    ULONGEST field = bits >> pos;
    // A field of 64 bits needs no mask, and building one would shift by the full width.
    if (size < 64) field &= (ULONGEST(1) << size) - 1;
    printf_paged(stream, " %s=", f.name);
    if (TYPE_CODE(check_typedef(f.field_type)) == TYPE_CODE_ENUM)
      print_enum_value(check_typedef(f.field_type), static_cast<LONGEST>(field), stream);
    else
      print_integer_in_format(stream, 'd', false, static_cast<LONGEST>(field));
  }
  puts_paged(" ]", stream);
}

}  // namespace

// The resolved type selects the case and decodes the bytes, while the unresolved t goes to the
// formatters and the type printer, so a typedef name is not lost on the way. The caller is
// expected to have checked the extent, since several cases read the bytes directly.
void generic_print_value(type *t, LONGEST embedded_offset, CORE_ADDR address, ui_file *stream,
                         int recurse, value *val, const value_print_options *options,
                         const generic_print_decorations *decorations) {
  type *real = check_typedef(t);
  const zek_byte *contents = value_get_printing_contents(val);
  const zek_byte *bytes = contents + embedded_offset * unit_size_of(real);
  switch (TYPE_CODE(real)) {
    case TYPE_CODE_ARRAY: {
      type *element = check_typedef(TYPE_TARGET_TYPE(real));
      if (TYPE_LENGTH(real) > 0 && TYPE_LENGTH(element) > 0) {
        int64_t low, high;
        if (!array_type_bounds(real, &low, &high))
          raise_error("Could not determine the array high bound");
        if (options->pretty_arrays) spaces_paged(2 + 2 * recurse, stream);
        puts_paged(decorations->array_start, stream);
        print_array_elements_of_type(real, embedded_offset, address, stream, recurse, val, options,
                                     0);
        puts_paged(decorations->array_end, stream);
      } else {
        // With no element bytes to print, the array is shown like a pointer to where its first
        // element would be.
        print_unpacked_pointer(real, element, address + static_cast<CORE_ADDR>(embedded_offset),
                               stream, options);
      }
      break;
    }
    case TYPE_CODE_MEMBERPTR:
      formatted(t, embedded_offset, val, options, stream);
      break;
    case TYPE_CODE_REF:
    case TYPE_CODE_RVALUE_REF:
      print_reference(t, embedded_offset, stream, recurse, val, options);
      break;
    case TYPE_CODE_ENUM:
      if (options->format)
        formatted(t, embedded_offset, val, options, stream);
      else
        print_enum_value(real, unpack_as_longest(real, bytes), stream);
      break;
    case TYPE_CODE_FLAGS:
      if (options->format)
        formatted(t, embedded_offset, val, options, stream);
      else
        print_flags(real,
                    static_cast<LONGEST>(
                        bytes_to_unsigned_integer(bytes, TYPE_LENGTH(real), type_byte_order(real))),
                    stream);
      break;
    case TYPE_CODE_FUNC:
    case TYPE_CODE_METHOD:
      if (options->format) {
        formatted(t, embedded_offset, val, options, stream);
        break;
      }
      puts_paged("{", stream);
      print_type_current_language(t, "", stream, -1);
      puts_paged("} ", stream);
      print_address_maybe_demangled(options, get_type_arch(real),
                                    address + static_cast<CORE_ADDR>(embedded_offset), stream,
                                    demangle());
      break;
    case TYPE_CODE_BOOL:
      if (options->format || options->output_format) {
        formatted_or_output(t, embedded_offset, val, options, stream);
      } else {
        // A boolean may hold something other than 0 or 1 in memory. A byte of 2 is printed as the
        // number 2, so the odd content stays visible and is not folded into true.
        LONGEST v = unpack_as_longest(real, bytes);
        if (v == 0)
          puts_paged(decorations->false_name, stream);
        else if (v == 1)
          puts_paged(decorations->true_name, stream);
        else
          print_integer_in_format(stream, 'd', false, v);
      }
      break;
    case TYPE_CODE_RANGE:
    case TYPE_CODE_INT:
      formatted_or_output(t, embedded_offset, val, options, stream);
      break;
    case TYPE_CODE_CHAR:
      if (options->format || options->output_format) {
        formatted_or_output(t, embedded_offset, val, options, stream);
      } else {
        LONGEST v = unpack_as_longest(real, bytes);
        // The number comes first and the language's literal follows. A byte of 0xff reads 255 if
        // the type is unsigned and -1 if it is signed.
        if (TYPE_UNSIGNED(real))
          printf_paged(stream, "%u", static_cast<unsigned>(v));
        else
          printf_paged(stream, "%d", static_cast<int>(v));
        puts_paged(" ", stream);
        current_language()->la_print_char_literal(static_cast<int>(v), t, stream);
      }
      break;
    case TYPE_CODE_FLT:
    case TYPE_CODE_DECFLOAT:
      if (options->format)
        formatted(t, embedded_offset, val, options, stream);
      else
        print_floating(bytes, real, stream);
      break;
    case TYPE_CODE_VOID:
      puts_paged(decorations->void_name, stream);
      break;
    case TYPE_CODE_ERROR:
      printf_paged(stream, "%s", TYPE_NAME(real) ? TYPE_NAME(real) : "<error type>");
      break;
    case TYPE_CODE_UNDEF:
      metadata_text("<incomplete type>", stream);
      break;
    case TYPE_CODE_COMPLEX: {
      type *part = TYPE_TARGET_TYPE(real);
      LONGEST part_length = static_cast<LONGEST>(TYPE_LENGTH(check_typedef(part)));
      // The extent checked earlier came from the complex type, but the reads below use twice the
      // length of the part type. Debug information may make the two disagree, so the pair is
      // checked on its own: with 8-byte parts, 16 bytes must be there.
      if (!value_contents_hold(val, embedded_offset, 2 * static_cast<ULONGEST>(part_length)))
        raise_error("value contents out of range");
      printf_paged(stream, "%s", decorations->complex_prefix);
      if (options->format)
        formatted(part, embedded_offset, val, options, stream);
      else
        print_floating(bytes, check_typedef(part), stream);
      printf_paged(stream, "%s", decorations->complex_infix);
      if (options->format)
        formatted(part, embedded_offset + part_length, val, options, stream);
      else
        print_floating(bytes + part_length * unit_size_of(real), check_typedef(part), stream);
      printf_paged(stream, "%s", decorations->complex_suffix);
      break;
    }
    case TYPE_CODE_PTR:
      // Format 's' is handled like no format. Sent to the scalar formatter, it would only have the
      // format cleared and come back to this printing.
      if (options->format && options->format != 's') {
        formatted(t, embedded_offset, val, options, stream);
      } else {
        CORE_ADDR at = unpack_as_pointer(real, bytes);
        print_unpacked_pointer(real, check_typedef(TYPE_TARGET_TYPE(real)), at, stream, options);
      }
      break;
    default:
      raise_error("Unhandled type code %d in symbol table.", TYPE_CODE(real));
  }
}

// ---- pointers

void print_unpacked_pointer(type *pointer_type, type *target_type, CORE_ADDR address,
                            ui_file *stream, const value_print_options *options) {
  zekarch *arch = get_type_arch(pointer_type);
  // Function targets are tested before the options, so they are printed even with symbols and
  // addresses both off. A data pointer prints nothing in that case.
  if (TYPE_CODE(target_type) == TYPE_CODE_FUNC) {
    print_function_pointer(options, arch, address, stream);
    return;
  }
  if (options->symbols)
    print_address_maybe_demangled(options, arch, address, stream, demangle());
  else if (options->addresses)
    print_styled_address(arch, address, stream);
}

void print_function_pointer(const value_print_options *options, zekarch *arch, CORE_ADDR address,
                            ui_file *stream) {
  // SPARC calls code addresses directly: no function descriptors to follow.
  CORE_ADDR func = address;
  if (options->addresses && func != address) {
    puts_paged("@", stream);
    print_styled_address(arch, address, stream);
    puts_paged(": ", stream);
  }
  print_address_maybe_demangled(options, arch, func, stream, demangle());
}

// ---- arrays

void print_array_index_if_enabled(type *index_type, LONGEST index, ui_file *stream,
                                  const value_print_options *options) {
  if (!options->array_indexes) return;
  // Taken before the index value is made, so that this temporary falls within the scope of the
  // mark; one is made for each element printed.
  scoped_value_mark mark;
  value *index_value = value_from_integer(index_type, index);
  const language_defn *lang = current_language();
  lang->la_print_array_index_prefix(index_value, stream, options);
}

// The index goes through the language's printer like other values, so its form follows its type.
// An integer index of 3 gives "[3] = ".
void print_array_index_default(value *index, ui_file *stream, const value_print_options *options) {
  puts_paged("[", stream);
  current_language()->la_print_value_top(index, stream, options);
  puts_paged("] = ", stream);
}

void print_array_elements(value *val, ui_file *stream, int recurse,
                          const value_print_options *options, unsigned first_index) {
  print_array_elements_of_type(value_type(val), value_get_embedded_offset(val), value_address(val),
                               stream, recurse, val, options, first_index);
}

// Prints elements from first_index on, until the array or the max_elements budget runs out.
// Offsets are relative to the contents of val, so embedded_offset must be that of the array itself
// and not of the first element wanted.
void print_array_elements_of_type(type *t, LONGEST embedded_offset, CORE_ADDR address,
                                  ui_file *stream, int recurse, value *val,
                                  const value_print_options *options, unsigned first_index) {
  type *array = check_typedef(t);
  type *element = TYPE_TARGET_TYPE(array);
  LONGEST element_units = static_cast<LONGEST>(type_length_in_units(check_typedef(element)));
  type *index_type = TYPE_INDEX_TYPE(array);

  int64_t low, high;
  if (!array_type_bounds(array, &low, &high)) {
    report_warning("unable to get bounds of array, assuming null array");
    return;
  }
  int64_t low_pos = low, high_pos = high;
  // Bounds are values of the index type, which need not be consecutive, so the element count is
  // taken from their positions. If bounds 10 and 30 have positions 0 and 2, there are 3 elements,
  // not 21. A range type is replaced by the type it ranges over before the lookup.
  type *positions =
      TYPE_CODE(index_type) == TYPE_CODE_RANGE ? TYPE_TARGET_TYPE(index_type) : index_type;
  if (positions == nullptr || !discrete_value_index(check_typedef(positions), low, &low_pos) ||
      !discrete_value_index(check_typedef(positions), high, &high_pos)) {
    report_warning("unable to get positions in array, use bounds instead");
    low_pos = low;
    high_pos = high;
  }
  // A high position below the low one means an empty array: 0 and -1 give a count of 0 and not a
  // huge unsigned number.
  ULONGEST count = high_pos < low_pos ? 0 : static_cast<ULONGEST>(high_pos - low_pos) + 1;

  annotation_array_section_begin(static_cast<int>(first_index), element);
  const language_defn *lang = current_language();
  // UINT_MAX stands for no limit on repeats. No run can exceed it, so the comparisons are skipped
  // and reps stays 1.
  bool counting = options->repeat_threshold != UINT_MAX;
  // Counts output against max_elements, not elements passed. A compressed run costs
  // repeat_threshold: with threshold 10 and a limit of 200, 1000 equal elements use 10 of the
  // budget and the loop moves on by 1000.
  ULONGEST things = 0;
  // The end of the last run counted, so that elements inside a run too
  // short to compress are not compared again.
  ULONGEST run_end = 0;
  const std::string indent(static_cast<size_t>(2 + 2 * recurse), ' ');
  ULONGEST i = first_index;
  for (; i < count && things < options->max_elements;) {
    if (i != 0) {
      if (options->pretty_arrays) {
        puts_paged(",\n", stream);
        spaces_paged(2 + 2 * recurse, stream);
      } else {
        puts_paged(", ", stream);
      }
    }
    mark_wrap_point(indent.c_str());
    print_array_index_if_enabled(index_type, low + static_cast<LONGEST>(i), stream, options);

    LONGEST offset = embedded_offset + static_cast<LONGEST>(i) * element_units;
    ULONGEST reps = 1;
    if (counting) {
      // For 5, 5, 5, 7 and a threshold of 10, the first element finds run_end 3 and prints alone.
      // The next two get reps 2 and 1 by subtraction alone, and index 3 starts a new comparison.
      // What is left of a short run is shorter still, so it cannot turn into a compressed one
      // halfway.
      if (i < run_end) {
        reps = run_end - i;
      } else {
        ULONGEST j = i + 1;
        while (j < count &&
               value_byte_ranges_equal(val, offset, val,
                                       embedded_offset + static_cast<LONGEST>(j) * element_units,
                                       element_units))
          ++j;
        reps = j - i;
        run_end = j;
      }
    }
    // The address stays that of the whole value, and the element's place is carried by offset
    // alone. generic_print_value adds the two, so advancing the address here as well would count
    // the offset twice.
    print_value_of_type(element, offset, address, stream, recurse + 1, val, options, lang);
    if (reps > options->repeat_threshold) {
      annotation_elt_rep(static_cast<unsigned>(reps));
      puts_paged(" ", stream);
      printf_styled_paged(stream, metadata_style().style(), "<repeats %u times>",
                          static_cast<unsigned>(reps));
      annotation_elt_rep_end();
      i += reps;
      things += options->repeat_threshold;
    } else {
      annotation_elt();
      ++i;
      ++things;
    }
  }
  annotation_array_section_end();
  // Reached with elements left over only when the budget stopped the loop, so the dots mark a list
  // that was cut short.
  if (i < count) puts_paged("...", stream);
}

// ---- enumerations, floats and integers

void print_enum_value(type *enum_type, LONGEST val, ui_file *stream) {
  // An exact match is tried first, so an enumerator that stands for a combination is shown by its
  // own name and not split up. If two enumerators share a value, the earlier one is used.
  int n = TYPE_NFIELDS(enum_type);
  for (int i = 0; i < n; ++i)
    if (TYPE_FIELD(enum_type, i).loc.enumval == val) {
      puts_paged(TYPE_FIELD_NAME(enum_type, i), stream);
      return;
    }
  if (!enum_type->main_type->flag_flag_enum) {
    print_integer_in_format(stream, 'd', false, val);
    return;
  }
  puts_paged("(", stream);
  bool first = true;
  // With A=1, B=2 and C=4, value 3 gives "(A | B)" and value 9 gives "(A | unknown: 8)". Printed
  // bits are removed from rest, so what remains at the end is exactly what no enumerator accounted
  // for.
  ULONGEST rest = static_cast<ULONGEST>(val);
  for (int i = 0; i < n; ++i) {
    ULONGEST bits = static_cast<ULONGEST>(TYPE_FIELD(enum_type, i).loc.enumval);
    if ((rest & bits) == 0) continue;
    if (!first) puts_paged(" | ", stream);
    first = false;
    puts_paged(TYPE_FIELD_NAME(enum_type, i), stream);
    rest &= ~bits;
  }
  // The first test catches a value that matched nothing, including zero, which has no bits left
  // over: it prints "(unknown: 0)" instead of empty parentheses.
  if (first || rest != 0) {
    if (!first) puts_paged(" | ", stream);
    puts_paged("unknown: ", stream);
    print_integer_in_format(stream, 'd', false, static_cast<LONGEST>(rest));
  }
  puts_paged(")", stream);
}

void print_floating(const zek_byte *bytes, type *float_type, ui_file *stream) {
  std::string text = target_float_to_string(bytes, float_type);
  puts_paged(text.c_str(), stream);
}

// The letter selects base and width: 'b', 'h', 'w' and 'g' give hexadecimal padded to 2, 4, 8 and
// 16 digits. The c_style flag matters for 'x' and 'o' only. The same bits print as -1 under 'd'
// and as 18446744073709551615 under 'u'. Other letters, and 0, fail the assertion, so callers must
// choose a format first.
void print_integer_in_format(ui_file *stream, int format, bool c_style, LONGEST val) {
  ULONGEST u = static_cast<ULONGEST>(val);
  switch (format) {
    case 'd':
      puts_paged(integer_string(u, 10, true, 0, false), stream);
      break;
    case 'u':
      puts_paged(integer_string(u, 10, false, 0, false), stream);
      break;
    case 'x':
      puts_paged(integer_string(u, 16, false, 0, c_style), stream);
      break;
    case 'o':
      puts_paged(integer_string(u, 8, false, 0, c_style), stream);
      break;
    case 'b':
      puts_paged(hex_string_custom(u, 2), stream);
      break;
    case 'h':
      puts_paged(hex_string_custom(u, 4), stream);
      break;
    case 'w':
      puts_paged(hex_string_custom(u, 8), stream);
      break;
    case 'g':
      puts_paged(hex_string_custom(u, 16), stream);
      break;
    default:
      zek_assert_not_reached("failed internal consistency check");
  }
}

// Raises an error where a plain cast would silently drop the high bits: 2147483647 passes,
// 2147483648 does not, and 4294967296 does not quietly become 0.
int narrow_longest_to_int(LONGEST val) {
  if (val < INT32_MIN || val > INT32_MAX) raise_error("Value out of range.");
  return static_cast<int>(val);
}

// ---- byte images

namespace {

// Byte K counted from the most significant end.
zek_byte significant_byte(const zek_byte *bytes, size_t length, int byte_order, size_t k) {
  // K must be below length. For the little-endian bytes 34 12, K 0 gives 12 and K 1 gives 34, so
  // the callers can work on either order in the same way.
  return byte_order == ZEKARCH_BIG ? bytes[k] : bytes[length - 1 - k];
}

}  // namespace

void print_bytes_as_binary(ui_file *stream, const zek_byte *bytes, size_t length, int byte_order,
                           bool zero_pad) {
  std::string text;
  text.reserve(length * 8);
  // Padding is done by acting as if a one had been seen already. Byte 0x05 gives 101, or 00000101
  // with zero_pad.
  bool seen_one = zero_pad;
  for (size_t k = 0; k < length; ++k) {
    zek_byte b = significant_byte(bytes, length, byte_order, k);
    for (int bit = 7; bit >= 0; --bit) {
      bool one = (b >> bit) & 1;
      if (one) seen_one = true;
      if (seen_one) text += one ? '1' : '0';
    }
  }
  // Without padding an all-zero image leaves no digits, and one zero stands for it.
  if (text.empty()) text = "0";
  puts_paged(text.c_str(), stream);
}

void print_bytes_as_octal(ui_file *stream, const zek_byte *bytes, size_t length, int byte_order) {
  // Digits from the least significant end, three bits each.
  std::string digits;
  unsigned carry = 0;
  int carry_bits = 0;
  for (size_t k = length; k-- > 0;) {
    // Octal digits straddle byte borders, so up to two bits left from the lower byte stay below
    // the new one. Byte 0xff yields 7 and 7, and the last two bits give 3, which prints as 0377.
    carry |= static_cast<unsigned>(significant_byte(bytes, length, byte_order, k)) << carry_bits;
    carry_bits += 8;
    while (carry_bits >= 3) {
      digits += static_cast<char>('0' + (carry & 7));
      carry >>= 3;
      carry_bits -= 3;
    }
  }
  if (carry_bits > 0) digits += static_cast<char>('0' + (carry & 7));
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  // This zero is the octal prefix and, when all digits were stripped as leading zeros, also the
  // whole text of the value zero.
  std::string text = "0";
  text.append(digits.rbegin(), digits.rend());
  puts_paged(text.c_str(), stream);
}

void print_bytes_as_hex(ui_file *stream, const zek_byte *bytes, size_t length, int byte_order,
                        bool zero_pad) {
  std::string text = "0x";
  size_t k = 0;
  // Stops before the last byte, so a zero value keeps one byte to print and becomes 0x0. The first
  // byte printed also loses its own leading zero: 00 0a 05 gives 0xa05, or 0x000a05 when padded.
  if (!zero_pad)
    while (k + 1 < length && significant_byte(bytes, length, byte_order, k) == 0) ++k;
  char piece[4];
  for (bool first = true; k < length; ++k, first = false) {
    std::snprintf(piece, sizeof piece, first && !zero_pad ? "%x" : "%02x",
                  significant_byte(bytes, length, byte_order, k));
    text += piece;
  }
  puts_paged(text.c_str(), stream);
}

void print_bytes_as_decimal(ui_file *stream, const zek_byte *bytes, size_t length, int byte_order,
                            bool is_signed) {
  // Wider images, and empty ones, take the digit-by-digit path below.
  if (length > 0 && length <= sizeof(ULONGEST)) {
    // The common sizes fit a host integer.
    ULONGEST u = 0;
    for (size_t k = 0; k < length; ++k)
      u = (u << 8) | significant_byte(bytes, length, byte_order, k);
    bool negative = is_signed && (u >> (8 * length - 1)) & 1;
    // Extends the sign over the unused high bits, so that negating the unsigned number gives the
    // magnitude. Signed byte 0xfe becomes 2^64 - 2, whose negation is 2, printed as -2. Eight
    // bytes need no extension, and the shift would be undefined. Unsigned negation also handles
    // the lowest 64-bit value, which has no positive counterpart.
    if (negative && length < sizeof(ULONGEST)) u |= ~ULONGEST(0) << (8 * length);
    char text[24];
    if (negative)
      std::snprintf(text, sizeof text, "-%llu", static_cast<unsigned long long>(-u));
    else
      std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(u));
    puts_paged(text, stream);
    return;
  }
  std::vector<zek_byte> image(length);
  for (size_t k = 0; k < length; ++k) image[k] = significant_byte(bytes, length, byte_order, k);
  std::string text;
  if (is_signed) {
    // A signed number needs a top byte to hold its sign. An empty unsigned image is accepted and
    // prints 0.
    zek_assert_as(length > 0, "len > 0");
    if (image[0] & 0x80) {
      text += '-';
      // Negates in place by inverting the bytes and adding one, starting at the least significant
      // end so the carry moves upward. The digits built afterwards are then those of the
      // magnitude, behind the minus sign already written.
      unsigned carry = 1;
      for (size_t k = length; k-- > 0;) {
        unsigned b = static_cast<unsigned>(static_cast<zek_byte>(~image[k])) + carry;
        image[k] = static_cast<zek_byte>(b);
        carry = b >> 8;
      }
    }
  }
  // Base-10 digits, least significant first: multiply by 16, add a nibble.
  std::vector<unsigned char> digits(4 * length + 1, 0);
  // Nibbles are taken from the most significant down. If the digits so far make 1 and the next
  // nibble is 0xf, 1 * 16 + 15 = 31 leaves digit 1 and carries 3, giving 31. A carry never exceeds
  // 15, since 9 * 16 + 15 is 159, and four digits per byte are more than the number can need.
  for (size_t k = 0; k < 2 * length; ++k) {
    unsigned nibble = k % 2 == 0 ? image[k / 2] >> 4 : image[k / 2] & 0xf;
    unsigned carry = nibble;
    for (unsigned char &d : digits) {
      unsigned v = d * 16u + carry;
      d = static_cast<unsigned char>(v % 10);
      carry = v / 10;
    }
  }
  // Drops the unused high digits but keeps at least one, so zero prints as 0.
  size_t top = digits.size();
  while (top > 1 && digits[top - 1] == 0) --top;
  for (size_t k = top; k-- > 0;) text += static_cast<char>('0' + digits[k]);
  puts_paged(text.c_str(), stream);
}
