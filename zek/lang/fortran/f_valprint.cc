// Values the Fortran way: arrays in parentheses walked dimension by
// dimension under one element limit, character arrays and strings between
// apostrophes, derived types as "( name = value, ... )", logicals as
// ".TRUE." and ".FALSE.".
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/lang/fortran/f_lang.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/eval.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/valprint_string.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

namespace {

constexpr int max_fortran_dims = 7;

const generic_print_decorations f_decorations = {"(",       ",",    ")", ".TRUE.",
                                                 ".FALSE.", "void", "{", "}"};

void print_dimension(int nss, int ndimensions, type *t, int embedded_offset, uint64_t address,
                     ui_file *stream, int recurse, value *val, const value_print_options *options,
                     unsigned *elts) {
  type *range = TYPE_INDEX_TYPE(check_typedef(t));
  int64_t low, high;
  if (discrete_type_bounds(range, &low, &high) < 0)
    raise_error("Could not determine the array bounds");
  type *element = TYPE_TARGET_TYPE(check_typedef(t));
  if (nss != ndimensions) {
    uint64_t stride = TYPE_LENGTH(check_typedef(element));
    int64_t offset = 0;
    int64_t i = low;
    for (; i <= high && *elts < options->max_elements; ++i) {
      value *sub = value_from_bytes_at_address(
          element, value_contents_for_printing_const(val) + embedded_offset + offset,
          address + static_cast<uint64_t>(embedded_offset + offset));
      puts_paged("( ", stream);
      print_dimension(nss + 1, ndimensions, value_type(sub), 0, value_address(sub), stream, recurse,
                      sub, options, elts);
      puts_paged(") ", stream);
      offset += static_cast<int64_t>(stride);
    }
    if (*elts >= options->max_elements && i <= high) puts_paged("...", stream);
    return;
  }
  for (int64_t i = low; i <= high && *elts < options->max_elements; ++i, ++*elts) {
    value *element_value = value_element_at(val, i, low);
    value_print_common(element_value, stream, recurse, options, current_language());
    if (i != high) {
      puts_paged(", ", stream);
      if (*elts == options->max_elements - 1) puts_paged("...", stream);
    }
  }
}

}  // namespace

void f_print_value_contents(type *t, int embedded_offset, uint64_t address, ui_file *stream,
                            int recurse, value *val, const value_print_options *options) {
  type *resolved = check_typedef(t);
  const zek_byte *contents = value_contents_for_printing_const(val) + embedded_offset;
  switch (TYPE_CODE(resolved)) {
    case TYPE_CODE_STRING:
      current_language()->la_print_string_literal(
          stream, arch_builtin_types(get_type_arch(resolved))->bt_char, contents,
          static_cast<unsigned>(TYPE_LENGTH(resolved)), nullptr, 0, options);
      return;
    case TYPE_CODE_ARRAY: {
      type *element = check_typedef(TYPE_TARGET_TYPE(resolved));
      if (TYPE_CODE(element) == TYPE_CODE_CHAR) {
        unsigned count = TYPE_LENGTH(element)
                             ? static_cast<unsigned>(TYPE_LENGTH(resolved) / TYPE_LENGTH(element))
                             : 0;
        current_language()->la_print_string_literal(stream, TYPE_TARGET_TYPE(resolved), contents,
                                                    count, nullptr, 0, options);
        return;
      }
      int ndimensions = array_dimension_count(resolved);
      if (ndimensions > max_fortran_dims)
        raise_error("Type node corrupt! F77 arrays cannot have %d subscripts (%d Max)", ndimensions,
                    max_fortran_dims);
      puts_paged("(", stream);
      unsigned elts = 0;
      value *whole = value_from_bytes_at_address(resolved, contents,
                                                 address + static_cast<uint64_t>(embedded_offset));
      print_dimension(1, ndimensions, resolved, 0, address + static_cast<uint64_t>(embedded_offset),
                      stream, recurse, whole, options, &elts);
      puts_paged(")", stream);
      return;
    }
    case TYPE_CODE_INT:
      if (options->format || options->output_format) {
        value_print_options opts = *options;
        opts.format = options->format ? options->format : options->output_format;
        val_print_scalar_formatted(resolved, embedded_offset, val, &opts, 0, stream);
      } else {
        val_print_scalar_formatted(resolved, embedded_offset, val, options, 0, stream);
      }
      return;
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION: {
      puts_paged("( ", stream);
      bool first = true;
      for (int i = 0; i < TYPE_NFIELDS(resolved); ++i) {
        type *field_type = check_typedef(TYPE_FIELD_TYPE(resolved, i));
        if (TYPE_CODE(field_type) == TYPE_CODE_FUNC) continue;
        if (!first) puts_paged(", ", stream);
        first = false;
        if (TYPE_FIELD_NAME(resolved, i))
          printf_paged(stream, "%s = ", TYPE_FIELD_NAME(resolved, i));
        print_value_of_type(TYPE_FIELD_TYPE(resolved, i),
                            embedded_offset + TYPE_FIELD_BITPOS(resolved, i) / 8, address, stream,
                            recurse + 1, val, options, current_language());
      }
      puts_paged(" )", stream);
      return;
    }
    default:
      generic_print_value(t, embedded_offset, address, stream, recurse, val, options,
                          &f_decorations);
      return;
  }
}

void _initialize_f_valprint() {}
