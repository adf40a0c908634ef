// D's expression evaluation where it differs from C's: a[i] and a[i..j]
// on dynamic arrays (a length and a pointer) reach the elements, a slice
// holds j - i elements, and both check D's bounds.  D's character types
// print as the Unicode code units they hold.
#include <cinttypes>
#include <vector>

#include "zek/lang/d/d_lang.h"
#include "zek/arch/arch_values.h"
#include "zek/arch/blockframe.h"
#include "zek/infrun/infcall.h"
#include "zek/symtab/symtab.h"
#include "zek/support/pager.h"
#include "zek/types/types.h"
#include "zek/value/c_chars.h"
#include "zek/value/c_eval.h"
#include "zek/value/eval.h"
#include "zek/value/expression.h"
#include "zek/value/valprint_string.h"
#include "zek/value_record/value_contents.h"
#include "zek/value_record/value_record.h"
#include "zek/value/value.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

namespace {

// The parts of V when it is a dynamic array.
bool dynamic_parts(value *v, d_dynamic_array *parts) {
  // The type is tested first so that values of other types are not fetched from memory just to be
  // turned down. On false, parts is left unset and the caller must not read it.
  type *t = check_typedef(value_type(v));
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT) return false;
  // The length and pointer are read from the value's contents, so these must be present before the
  // record is examined.
  if (value_lazy(v)) value_fetch_lazy(v);
  if (!d_is_dynamic_array(t, v, 0)) return false;
  *parts = d_dynamic_array_parts(t, v, 0);
  return true;
}

value *elements_at(const d_dynamic_array &parts, LONGEST first, LONGEST count, noside mode) {
  // The upper bound is inclusive: three elements give the range 0 to 2, and an empty slice gives 0
  // to -1.
  type *array = array_type_for_range(parts.element, 0, count - 1);
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(array, lval_memory);
  // Nothing is read yet; the result only records its place. With elements at 0x1000, first 2 and
  // 4-byte elements, it starts at 0x1008.
  return value_lazy_at(array,
                       parts.elements + static_cast<CORE_ADDR>(first) * TYPE_LENGTH(parts.element));
}

// Returns null when the value is not a dynamic array, which tells d_evaluate_element to leave the
// subscript to C.
value *d_index(value *array, LONGEST index, noside mode) {
  d_dynamic_array parts;
  if (!dynamic_parts(array, &parts)) return nullptr;
  // Only the type of the result matters in this mode, so it is returned before the bounds are
  // looked at.
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(parts.element, lval_memory);
  if (index < 0 || index >= parts.count)
    raise_error("Index %" PRId64 " is out of bounds of a dynamic array of length %" PRId32,
                static_cast<int64_t>(index), parts.count);
  // Builds a one-element array at the wanted place and takes its element 0, so a large array is
  // not read for a single item.
  return value_index_array(elements_at(parts, index, 1, mode), 0);
}

// Takes the half-open range from low up to but not including high. Dynamic arrays are cut by
// address arithmetic in elements_at, fixed ones by value_subrange.
value *d_slice(value *array, LONGEST low, LONGEST high, noside mode) {
  d_dynamic_array parts;
  bool dynamic = dynamic_parts(array, &parts);
  LONGEST length = 0;
  if (dynamic) {
    length = parts.count;
  } else {
    type *t = check_typedef(value_type(array));
    if (TYPE_CODE(t) != TYPE_CODE_ARRAY && TYPE_CODE(t) != TYPE_CODE_STRING)
      raise_error("cannot take slice of non-array");
    int64_t lower, upper;
    if (discrete_type_bounds(TYPE_INDEX_TYPE(t), &lower, &upper) < 0)
      raise_error("slice from bad array or bitstring");
    // Both bounds belong to the range, hence the one added: bounds 0 and 3 give a length of 4.
    length = upper - lower + 1;
    low += lower;
    high += lower;
    length += lower;
  }
  // high may equal the length, since it is not part of the slice. For four elements, 1..3 yields
  // two, 4..4 is a valid empty slice, and 3..5 is refused.
  if (low < 0 || low > high || high > length)
    raise_error("Slice [%" PRId64 "..%" PRId64 "] is out of bounds of an array of length %" PRId64,
                static_cast<int64_t>(low), static_cast<int64_t>(high),
                static_cast<int64_t>(length));
  if (dynamic) return elements_at(parts, low, high - low, mode);
  // The last argument is a count and not an end position.
  return value_subrange(array, static_cast<int>(low), static_cast<int>(high - low));
}

// Handles slices and single subscripts of dynamic arrays and passes the rest to C. Each evaluation
// moves pos past what it consumed, so pos must be back at the operator before C takes over.
value *d_evaluate_element(type *expect_type, expression *exp, int *pos, noside mode) {
  int at = *pos;
  switch (exp->elts[at].opcode) {
    case TERNOP_SLICE: {
      ++*pos;
      value *array = evaluate_subexpression(nullptr, exp, pos, mode);
      value *low = evaluate_subexpression(nullptr, exp, pos, mode);
      value *high = evaluate_subexpression(nullptr, exp, pos, mode);
      // The operands are evaluated even when skipping, because that is what moves pos past them.
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      return d_slice(value_strip_reference(array), value_to_longest(low), value_to_longest(high),
                     mode);
    }
    case MULTI_SUBSCRIPT: {
      // A subscript with several indexes, or one that is being skipped, goes to C unchanged.
      if (mode == NOSIDE_SKIP || exp->elts[at + 1].longconst != 1) break;
      // Learn the array's type first, so that C's subscript sees the rest
      // with no second evaluation.
      int probe = at + 3;
      // Uses its own position and a mode without side effects, so neither pos nor the debugged
      // program changes if the array turns out to be C's business.
      value *shape = evaluate_subexpression(nullptr, exp, &probe, NOSIDE_AVOID_SIDE_EFFECTS);
      d_dynamic_array parts;
      if (!dynamic_parts(value_strip_reference(shape), &parts)) break;
      *pos = at + 3;
      value *array = value_strip_reference(evaluate_subexpression(nullptr, exp, pos, mode));
      value *index = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      // A null result means the evaluated value is not a dynamic array after all; the position is
      // then rewound for C.
      if (value *element = d_index(array, value_to_longest(index), mode)) return element;
      *pos = at;
      break;
    }
    default:
      break;
  }
  *pos = at;
  return c_evaluate_element(expect_type, exp, pos, mode);
}

// A D character type of two or four bytes is UTF-16 or UTF-32; the rest
// take C's choice.
const char *d_charset_of(type *t) {
  type *real = check_typedef(t);
  if (TYPE_CODE(real) == TYPE_CODE_CHAR || TYPE_CODE(real) == TYPE_CODE_INT) {
    if (TYPE_LENGTH(real) == 2) return charset_for_c_string_kind(C_STRING_16, get_type_arch(t));
    if (TYPE_LENGTH(real) == 4) return charset_for_c_string_kind(C_STRING_32, get_type_arch(t));
  }
  const char *charset = nullptr;
  c_char_kind_of(t, get_type_arch(t), &charset);
  return charset;
}

// ldc passes a slice as its length and pointer, two words, where C would
// pass a record by reference.
bool d_slice_argument_parts(CORE_ADDR function, value *arg, type *param_type,
                            std::vector<value *> *parts) {
  symbol *callee = find_function_at_pc(function);
  // The two-word passing belongs to D callees alone, so without a symbol that marks the function
  // as D the argument is declined.
  if (callee == nullptr || callee->lang != language_d) return false;
  // The argument's own type stands in when no parameter type is known.
  type *t = check_typedef(param_type != nullptr ? param_type : value_type(arg));
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT ||
      TYPE_CODE(check_typedef(value_type(arg))) != TYPE_CODE_STRUCT)
    return false;
  d_dynamic_array slice;
  if (!dynamic_parts(arg, &slice)) return false;
  type *record = check_typedef(value_type(arg));
  // The length must go first and the pointer second, matching fields 0 and 1 of the record. A
  // slice of 3 elements at 0x2000 is passed as 3 and then 0x2000.
  parts->push_back(value_from_integer(TYPE_FIELD_TYPE(record, 0), slice.count));
  parts->push_back(value_from_target_address(TYPE_FIELD_TYPE(record, 1), slice.elements));
  return true;
}

class d_call_arguments final : public call_argument_parts_interface {
 public:
  bool argument_parts(CORE_ADDR function, value *arg, type *param_type,
                      std::vector<value *> *parts) override {
    return d_slice_argument_parts(function, arg, param_type, parts);
  }
};

}  // namespace

void _install_d_eval() {
  // Static, so that the object handed over as a hook outlives this call.
  static d_call_arguments answers;
  install_hooks<call_argument_parts_interface>(answers);
}

// The entries are matched by position, so the evaluator has to stay last; the others are taken
// from C.
const exp_descriptor exp_descriptor_d = {
    exp_descriptor_c.print_element,     exp_descriptor_c.element_length,
    exp_descriptor_c.operator_check,    exp_descriptor_c.opcode_name,
    exp_descriptor_c.dump_element_body, d_evaluate_element,
};

void d_print_escaped_char(int c, type *t, ui_file *stream, int quoter) {
  emit_char_generic(c, t, stream, quoter, d_charset_of(t));
}

void d_print_char_literal(int c, type *t, ui_file *stream) {
  puts_paged("'", stream);
  d_print_escaped_char(c, t, stream, '\'');
  puts_paged("'", stream);
}

void d_print_string_literal(ui_file *stream, type *elttype, const uint8_t *bytes, unsigned length,
                            const char *encoding, int force_ellipses,
                            const value_print_options *options) {
  // Without a given encoding the element type decides, so two-byte characters are read as UTF-16.
  if (encoding == nullptr || *encoding == '\0') encoding = d_charset_of(elttype);
  // The largest unsigned value is turned into the count -1 explicitly; other lengths are passed on
  // as numbers.
  int count = length == UINT32_MAX ? -1 : static_cast<int>(length);
  print_string_generic(stream, elttype, bytes, count, encoding, force_ellipses != 0, '"', true,
                       options);
}
