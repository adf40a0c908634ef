// Values the Modula-2 way: sets as their members with runs shortened to
// lo..hi, long sets across their parts, open arrays as their contents and
// ", HIGH = n", arrays of characters as strings, pointers to bytes as the
// text they point to, constant pointers as [address] : value.  What the
// program holds bounds the walks: a set stops at the bits it has, an open
// array at the element limit.
#include <algorithm>
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/cli/cli_style.h"
#include "zek/lang/cp_valprint.h"
#include "zek/lang/m2/m2_lang.h"
#include "zek/lang/typeprint.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/types/types.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/valprint_string.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// Prints a value from its bytes according to its type. The entry point at the end resolves the
// type and sends sets, long sets, open arrays and pointers to helpers here, and leaves ordinary
// records and scalars to the shared printers. Sets are read bit by bit from the value's own
// contents, whereas open arrays and pointers lead to further reads from the program's memory. The
// same display options, above all the format letter and the element limit, travel through the
// helpers that can produce text or arrays.
const generic_print_decorations m2_decorations = {
    "", " + ", " * I", "TRUE", "FALSE", "void", "{", "}",
};

// One-byte integers count as text under any language, but the character code only while Modula-2
// is the current one. A format other than none or s turns text off, so asking for hexadecimal
// shows the elements as numbers.
bool is_text_element(type *element, const value_print_options *options) {
  element = check_typedef(element);
  bool byte_int = TYPE_LENGTH(element) == 1 && TYPE_CODE(element) == TYPE_CODE_INT;
  bool m2_char =
      TYPE_CODE(element) == TYPE_CODE_CHAR && current_language()->la_language == language_m2;
  return (byte_int || m2_char) && (options->format == 0 || options->format == 's');
}

void print_unpacked_pointer(type *ptr_type, CORE_ADDR address, const value_print_options *options,
                            ui_file *stream) {
  type *target = check_typedef(TYPE_TARGET_TYPE(ptr_type));
  if (TYPE_CODE(target) == TYPE_CODE_FUNC) {
    print_function_pointer(options, get_type_arch(ptr_type), address, stream);
    return;
  }
  // Remembers whether an address came first, so that a space is put between it and the text only
  // when both appear.
  bool printed_address = false;
  if (options->addresses && options->format != 's') {
    puts_paged(address_string(address), stream);
    printed_address = true;
  }
  // A null pointer is not followed; at most its address is shown.
  if (TYPE_LENGTH(target) == 1 && TYPE_CODE(target) == TYPE_CODE_INT &&
      (options->format == 0 || options->format == 's') && address != 0) {
    if (printed_address) puts_paged(" ", stream);
    print_inferior_string(TYPE_TARGET_TYPE(ptr_type), nullptr, address, -1, stream, options);
  }
}

void print_set(type *t, const zek_byte *contents, ui_file *stream) {
  type *range = check_typedef(TYPE_INDEX_TYPE(t));
  // The test comes before the opening brace, so an incomplete set prints the marker alone.
  if (TYPE_STUB(range)) {
    puts_styled_paged("<incomplete type>", metadata_style().style(), stream);
    return;
  }
  puts_paged("{", stream);
  int64_t low, high;
  if (discrete_type_bounds(range, &low, &high) < 0) {
    puts_styled_paged("<error value>", metadata_style().style(), stream);
    puts_paged("}", stream);
    return;
  }
  // The set holds TYPE_LENGTH * 8 bits: bounds that claim more end there.
  int64_t held = static_cast<int64_t>(TYPE_LENGTH(t)) * 8;
  // For example, a set claiming 0..999 but stored in 4 bytes holds 32 bits, so high becomes 0 + 32
  // - 1 = 31. A set of no bytes gets a high below its low, the loop does not run, and {} is
  // printed.
  if (high - low >= held) high = low + held - 1;
  bool first = true;
  for (int64_t i = low; i <= high; ++i) {
    check_quit();
    int member = set_member_bit(t, contents, i);
    // A negative answer means the bit could not be tested, which is different from 0 for a value
    // that is not a member.
    if (member < 0) {
      puts_styled_paged("<error value>", metadata_style().style(), stream);
      break;
    }
    if (member == 0) continue;
    if (!first) puts_paged(", ", stream);
    first = false;
    m2_print_bound_value(range, i, stream);
    // The next test looks at i + 1, which must not go past the last bit of the set.
    if (i == high) break;
    if (set_member_bit(t, contents, i + 1) <= 0) {
      // Value i + 1 is already known to be absent, so it is stepped over here and the loop moves
      // on from there.
      ++i;
      continue;
    }
    puts_paged("..", stream);
    int64_t last = i + 1;
    while (last + 1 <= high && set_member_bit(t, contents, last + 1) > 0) {
      check_quit();
      ++last;
    }
    m2_print_bound_value(range, last, stream);
    // The walk resumes beyond the value that ended the run. With members 1, 2, 3 and 5 in 0..7,
    // the run from 1 stops at last = 3, i becomes 4, the loop goes on to 5, and the output is
    // {1..3, 5}.
    i = last + 1;
  }
  puts_paged("}", stream);
}

void print_long_set(type *t, const zek_byte *contents, ui_file *stream) {
  t = check_typedef(t);
  puts_paged("{", stream);
  int64_t low, high;
  if (!m2_long_set_bounds(t, &low, &high)) {
    puts_paged("}", stream);
    return;
  }
  int part = type_n_baseclasses(t);
  // Loads the bounds of part p and the type its members are written in, which is the range itself
  // if it has no base type.
  auto part_bounds = [&](int p, int64_t *lo, int64_t *hi, type **element) {
    type *range = TYPE_INDEX_TYPE(check_typedef(TYPE_FIELD_TYPE(t, p)));
    *element = TYPE_TARGET_TYPE(range) ? TYPE_TARGET_TYPE(range) : range;
    return discrete_type_bounds(range, lo, hi) >= 0;
  };
  int64_t part_low, part_high;
  type *element;
  if (!part_bounds(part, &part_low, &part_high, &element)) return;
  if (low > high) {
    puts_paged("}", stream);
    return;
  }
  // The run's state is kept outside the parts so that a run can cross from one to the next. With
  // parts 0..31 and 32..63 and members 30 to 33, the output is 30..33 and not two pieces.
  bool first = true, run_open = false;
  int64_t run_start = 0, last = 0;
  auto close_run = [&] {
    // A run of one member has been printed in full already; only a longer one needs its end.
    if (run_open && last > run_start) {
      puts_paged("..", stream);
      m2_print_bound_value(element, last, stream);
    }
    run_open = false;
  };
  for (int64_t j = low; j <= high; ++j) {
    check_quit();
    type *set = check_typedef(TYPE_FIELD_TYPE(t, part));
    // The contents are offset to the part's own bytes, but j stays the value in the whole set's
    // numbering, because each part's range continues that numbering.
    int member = set_member_bit(set, contents + TYPE_FIELD_BITPOS(t, part) / 8, j);
    if (member < 0) raise_error("bit test is out of range");
    if (member) {
      last = j;
      if (!run_open) {
        if (!first) puts_paged(", ", stream);
        first = false;
        m2_print_bound_value(element, j, stream);
        run_open = true;
        run_start = j;
      }
    } else {
      close_run();
    }
    // The last value of a part has been handled, so the walk moves to the next part before j grows
    // past this one.
    if (j == part_high) {
      if (++part >= TYPE_NFIELDS(t)) break;
      // A part that says it holds no more than before ends the walk.
      int64_t next_low;
      if (!part_bounds(part, &next_low, &part_high, &element) || part_high < j) break;
    }
  }
  // A run that reaches the end of the set meets no absent value to close it, so it is closed here.
  close_run();
  puts_paged("}", stream);
}

// The output has an outer pair of braces around the contents and the bound, as in {{1, 2, 3}, HIGH
// = 2}, or {"abc", HIGH = 2} for text.
void print_open_array(type *t, const zek_byte *contents, ui_file *stream, int recurse,
                      const value_print_options *options) {
  type *ptr_type = TYPE_FIELD_TYPE(t, 0);
  CORE_ADDR address = unpack_as_pointer(ptr_type, contents + TYPE_FIELD_BITPOS(t, 0) / 8);
  LONGEST high = unpack_as_longest(TYPE_FIELD_TYPE(t, 1), contents + TYPE_FIELD_BITPOS(t, 1) / 8);
  // A negative HIGH has no elements; a huge one shows the element limit.
  LONGEST count = high < 0 ? 0 : high == INT64_MAX ? high : high + 1;
  puts_paged("{", stream);
  type *element = check_typedef(TYPE_TARGET_TYPE(check_typedef(ptr_type)));
  if (TYPE_LENGTH(element) > 0) {
    if (options->pretty_arrays) printf_paged(stream, "%*s", 2 + 2 * recurse, "");
    LONGEST shown = std::min<LONGEST>(count, options->max_elements);
    // Text is given the full count, cut to what an int can hold, and is read by the string
    // printer; only the other branch uses shown.
    if (is_text_element(element, options)) {
      print_inferior_string(TYPE_TARGET_TYPE(check_typedef(ptr_type)), nullptr, address,
                            static_cast<int>(std::min<LONGEST>(count, 0x7fffffff)), stream,
                            options);
    } else {
      puts_paged("{", stream);
      // With nothing to show, the range below would run from 0 to -1, so an empty pair of braces
      // is printed instead.
      if (shown > 0) {
        // The array type covers only the elements that will be shown, so no more than those are
        // read. With HIGH = 999 and a limit of 200, the count is 1000, the type spans 0..199, and
        // dots follow.
        type *array = array_type_for_range(element, 0, shown - 1);
        value *elements = value_lazy_at(array, address);
        value_fetch_lazy(elements);
        print_array_elements(elements, stream, recurse, options, 0);
        if (shown < count) puts_paged("...", stream);
      }
      puts_paged("}", stream);
    }
  }
  printf_paged(stream, ", HIGH = %d}", static_cast<int>(high));
}

}  // namespace

void m2_print_value_contents(type *t, int embedded_offset, uint64_t address, ui_file *stream,
                             int recurse, value *val, const value_print_options *options) {
  type *resolved = check_typedef(t);
  // Helpers that take bytes get contents, which already includes the offset. Those that take val
  // get embedded_offset as well and must be passed that, or the offset would be lost or applied
  // twice.
  const zek_byte *contents = value_get_printing_contents(val) + embedded_offset;
  switch (TYPE_CODE(resolved)) {
    case TYPE_CODE_ARRAY: {
      type *element = check_typedef(TYPE_TARGET_TYPE(resolved));
      if (TYPE_LENGTH(resolved) > 0 && TYPE_LENGTH(element) > 0) {
        if (options->pretty_arrays) printf_paged(stream, "%*s", 2 + 2 * recurse, "");
        if (is_text_element(element, options)) {
          unsigned length = static_cast<unsigned>(TYPE_LENGTH(resolved) / TYPE_LENGTH(element));
          // With null_stop set, the text ends before its first zero byte, or at the element limit
          // if none comes sooner.
          if (options->null_stop) {
            unsigned n = 0;
            while (n < length && n < options->max_elements && contents[n] != 0) ++n;
            length = n;
          }
          current_language()->la_print_string_literal(stream, TYPE_TARGET_TYPE(resolved), contents,
                                                      length, nullptr, 0, options);
        } else {
          puts_paged("{", stream);
          print_array_elements_of_type(resolved, embedded_offset, address, stream, recurse, val,
                                       options, 0);
          puts_paged("}", stream);
        }
        return;
      }
      // An array of no size has no contents to print, so it is shown as a pointer to the place
      // where it begins.
      print_unpacked_pointer(resolved, address, options, stream);
      return;
    }
    case TYPE_CODE_PTR: {
      if (TYPE_CONST(resolved)) {
        CORE_ADDR target = unpack_as_pointer(resolved, contents);
        printf_paged(stream, "[%s] : ",
                     target_address_string(zekarch_addr_bit(get_type_arch(resolved)), target));
        type *target_type = check_typedef(TYPE_TARGET_TYPE(resolved));
        if (TYPE_CODE(target_type) != TYPE_CODE_UNDEF)
          value_print_common(value_fetch_at(TYPE_TARGET_TYPE(resolved), target), stream, recurse,
                             options, current_language());
        else
          puts_paged("???", stream);
        return;
      }
      // An explicit format applies to the pointer itself, printed as a scalar. Format s is
      // excepted because it asks for the text behind the pointer.
      if (options->format && options->format != 's') {
        val_print_scalar_formatted(resolved, embedded_offset, val, options, 0, stream);
        return;
      }
      print_unpacked_pointer(resolved, unpack_as_pointer(resolved, contents), options, stream);
      return;
    }
    case TYPE_CODE_UNION:
      // Only nested unions are shortened, and only when the option is off; a union printed on its
      // own has recurse 0 and is shown in full by the record code below.
      if (recurse > 0 && !options->unions) {
        puts_paged("{...}", stream);
        return;
      }
      [[fallthrough]];
    case TYPE_CODE_STRUCT:
      // The two special shapes are tested before the class printer, which would print the parts or
      // the pointer and bound as plain fields.
      if (m2_is_long_set(resolved)) {
        print_long_set(resolved, contents, stream);
      } else if (m2_is_open_array(resolved)) {
        print_open_array(resolved, contents, stream, recurse, options);
      } else {
        cp_print_class_contents(resolved, resolved, embedded_offset, address, stream, recurse, val,
                                options, nullptr, false);
      }
      return;
    case TYPE_CODE_SET:
      print_set(resolved, contents, stream);
      return;
    case TYPE_CODE_RANGE:
      // A subrange is printed as its base type so that its values appear in that type's words. The
      // sizes must agree, since the base type would otherwise read a different number of bytes; if
      // they differ, the generic printer takes the value.
      if (TYPE_TARGET_TYPE(resolved) &&
          TYPE_LENGTH(TYPE_TARGET_TYPE(resolved)) == TYPE_LENGTH(resolved)) {
        m2_print_value_contents(TYPE_TARGET_TYPE(resolved), embedded_offset, address, stream,
                                recurse, val, options);
        return;
      }
      [[fallthrough]];
    default:
      // The type is passed as it was given, not resolved, so the generic printer still sees any
      // typedef.
      generic_print_value(t, embedded_offset, address, stream, recurse, val, options,
                          &m2_decorations);
  }
}
