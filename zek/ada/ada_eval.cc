// Evaluating Ada expressions: the Ada meaning of arithmetic, membership,
// attributes, indexing and slices (by positions, through descriptors and
// accesses), dereference and component selection, and the types of all of
// these found without reading the program; every other opcode goes to the
// common evaluator.
#include <cstring>
#include <vector>

#include "zek/ada/ada_aggregate.h"
#include "zek/ada/ada_arrays.h"
#include "zek/ada/ada_components.h"
#include "zek/ada/ada_fix.h"
#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_packed.h"
#include "zek/ada/ada_resolve.h"
#include "zek/ada/ada_scalars.h"
#include "zek/ada/ada_tags.h"
#include "zek/lang/language.h"
#include "zek/lang/typeprint.h"
#include "zek/symtab/symtab.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/eval.h"
#include "zek/value/expression.h"
#include "zek/value/parse.h"
#include "zek/value/target_float.h"
#include "zek/value/value.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

namespace {

type *int_type(expression *exp) { return arch_builtin_types(exp->arch)->bt_int; }

// The result takes the boolean type of the expression's own language and architecture, not of the
// host, so comparisons and membership tests print and combine as the program's booleans do.
value *boolean_value(expression *exp, bool b) {
  return value_from_integer(language_boolean_type(exp->language, exp->arch), b ? 1 : 0);
}

// The evaluator's discrete types (characters are not among them).
bool is_discrete(type *t) {
  // Typedefs are stripped first, so a renamed type is judged by the type beneath it.
  // TYPE_CODE_CHAR is accepted along with enumerations, integers, ranges and booleans, so 'First,
  // 'Last and 'Val take character types by this test.
  int code = TYPE_CODE(check_typedef(t));
  return code == TYPE_CODE_ENUM || code == TYPE_CODE_INT || code == TYPE_CODE_RANGE ||
         code == TYPE_CODE_BOOL || code == TYPE_CODE_CHAR;
}

// The spelling serves error messages and is also handed to ada_array_index_type, which receives it
// as the name of the attribute being evaluated. An opcode outside the list still gets a printable
// string, so an error path never formats a null pointer.
const char *attribute_name(exp_opcode op) {
  switch (op) {
    case OP_ATR_FIRST:
      return "first";
    case OP_ATR_LAST:
      return "last";
    case OP_ATR_LENGTH:
      return "length";
    case OP_ATR_IMAGE:
      return "image";
    case OP_ATR_MAX:
      return "max";
    case OP_ATR_MIN:
      return "min";
    case OP_ATR_MODULUS:
      return "modulus";
    case OP_ATR_POS:
      return "pos";
    case OP_ATR_SIZE:
      return "size";
    case OP_ATR_TAG:
      return "tag";
    case OP_ATR_VAL:
      return "val";
    default:
      return "<?>";
  }
}

// Anything that is neither BINOP_DIV nor BINOP_REM reads as "mod". That suffices because
// evaluate_arithmetic asks for a symbol only after ruling out BINOP_MUL, and the dispatcher sends
// it just the four multiplying operators.
const char *operator_symbol(exp_opcode op) {
  return op == BINOP_DIV ? "/" : op == BINOP_REM ? "rem" : "mod";
}

// A fixed-point value as the number it stands for.
value *fixed_as_double(expression *exp, value *v) {
  // Values that are not fixed point come back untouched, so the caller may pass both operands
  // through here without testing them first.
  if (!ada_is_encoded_fixed_point(value_type(v))) return v;
  return ada_fixed_to_numeric(arch_builtin_types(exp->arch)->bt_double, v);
}

// The caller has already moved *pos past the operator. Both operands are evaluated before the mode
// is looked at, because that evaluation is what moves *pos over them; returning earlier under
// NOSIDE_SKIP would leave *pos inside the expression.
value *evaluate_arithmetic(expression *exp, int *pos, noside mode, exp_opcode op) {
  value *left = evaluate_subexpression(nullptr, exp, pos, mode);
  value *right = evaluate_subexpression(nullptr, exp, pos, mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) {
    // Promotion gives both operands their common type, and a zeroed value of that type answers a
    // question about the type alone. No division takes place, so the zero operands usual in this
    // mode cannot trigger the divisor error below.
    promote_binary_operands(exp->language, exp->arch, &left, &right);
    return value_zeroed(value_type(left), not_lval);
  }
  left = fixed_as_double(exp, left);
  right = fixed_as_double(exp, right);
  promote_binary_operands(exp->language, exp->arch, &left, &right);
  // The divisor is tested after promotion and through range base types, so a constrained integer
  // subtype counts as an integer. 7 mod 0 raises "second operand of mod must not be zero.", while
  // a floating-point divisor of zero is passed on to value_binary_op.
  if (op != BINOP_MUL && is_integral_type(ada_range_base_type(value_type(left))) &&
      is_integral_type(ada_range_base_type(value_type(right))) && value_to_longest(right) == 0)
    raise_error("second operand of %s must not be zero.", operator_symbol(op));
  return value_binary_op(left, right, op);
}

// A constrained packed array type as the array it stands for.
type *decoded_packed_type(type *t) {
  // The shadow type is the ordinary array type that stands for the packed one. When none can be
  // found the packed type itself is returned, so callers never have to handle null.
  if (!ada_is_constrained_packed_array(t)) return t;
  type *decoded = ada_packed_array_shadow_type(t);
  return decoded ? decoded : t;
}

// A length as an int, or as a 64-bit integer when an int cannot hold it.
value *length_value(expression *exp, int64_t length) {
  // The range is tested before the type is chosen: 2147483647 is returned as an int, 2147483648 as
  // a 64-bit integer, so neither is truncated.
  if (length >= INT32_MIN && length <= INT32_MAX) return value_from_integer(int_type(exp), length);
  return value_from_integer(arch_builtin_types(exp->arch)->bt_long_long, length);
}

// 'First, 'Last and 'Length of a type or an object, in a dimension from 1.
value *evaluate_bound_attribute(expression *exp, int *pos, noside mode, exp_opcode op) {
  const char *name = attribute_name(op);
  type *prefix_type = nullptr;
  value *prefix = nullptr;
  // A type prefix is read straight from the expression elements, since ada_evaluate_subexpression
  // raises an error for OP_TYPE in normal mode. It takes three elements, with the type in the
  // middle one, hence the step of 3. Exactly one of prefix and prefix_type is set afterwards.
  if (exp->elts[*pos].opcode == OP_TYPE) {
    prefix_type = check_typedef(exp->elts[*pos + 1].type);
    *pos += 3;
  } else {
    prefix = evaluate_subexpression(nullptr, exp, pos, mode);
  }
  // The dimension must follow the prefix as an integer literal. It is checked by opcode before it
  // is evaluated, so a malformed expression stops here rather than having some other operand taken
  // for a dimension.
  if (exp->elts[*pos].opcode != OP_LONG) raise_error("Invalid operand to '%s", name);
  int64_t dim = value_to_longest(evaluate_subexpression(nullptr, exp, pos, mode));
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  // The check comes before the narrowing cast: a dimension of 4294967297 would otherwise become 1
  // and quietly answer for the first dimension.
  if (dim < INT32_MIN || dim > INT32_MAX) raise_error("invalid dimension number to '%s", name);
  int n = static_cast<int>(dim);
  int which = op == OP_ATR_LAST ? 1 : 0;
  // The index type of the dimension gives the bounds their type.
  auto bound_type = [&](type *t) {
    // 'Length needs no index type, so it returns before ada_array_index_type is called. For 'First
    // and 'Last a dimension without a known index type falls back to int.
    if (op == OP_ATR_LENGTH) return int_type(exp);
    type *index = ada_array_index_type(t, n, name);
    return index ? index : int_type(exp);
  };
  // Only the type is wanted, so nothing is dereferenced or unpacked. For a discrete type the bound
  // has that type itself; for an array it has the index type of dimension n, taken from the
  // decoded form when the array is packed.
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) {
    type *t = decoded_packed_type(prefix ? value_type(prefix) : prefix_type);
    return value_zeroed(is_discrete(t) ? t : bound_type(t), not_lval);
  }
  if (prefix) {
    // The order matters: a reference is followed first, then an access value, and only then is a
    // packed array unpacked, because each test looks at the type the step before it produced. An
    // array descriptor is kept whole, even when its type is a pointer, so that the bound functions
    // receive it with its bounds.
    prefix = ada_dereference_reference(prefix);
    if (TYPE_CODE(check_typedef(value_type(prefix))) == TYPE_CODE_PTR &&
        !ada_is_array_descriptor(value_type(prefix)))
      prefix = value_dereference(prefix);
    if (ada_is_constrained_packed_array(value_type(prefix)))
      prefix = ada_unpack_array_value(prefix);
    type *result = bound_type(value_type(prefix));
    if (op == OP_ATR_LENGTH) return length_value(exp, ada_array_length_of_value(prefix, n));
    return value_from_integer(result, ada_array_bound_of_value(prefix, n, which));
  }
  type *t = decoded_packed_type(prefix_type);
  if (is_discrete(t)) {
    if (op == OP_ATR_LENGTH) raise_error("the 'length attribute applies only to array types");
    // A range type whose name encodes its bounds is turned into a real range type first, so that
    // the low and high bounds read next are those the name gives. Enumerations are left out, their
    // bounds coming from their literals.
    if (TYPE_CODE(t) != TYPE_CODE_ENUM && ada_name_has_range_encoding(TYPE_NAME(t)))
      t = to_fixed_range_type(t, nullptr);
    return value_from_integer(
        t, which ? ada_discrete_type_high_bound(t) : ada_discrete_type_low_bound(t));
  }
  if (TYPE_CODE(t) == TYPE_CODE_FLT) raise_error("unimplemented type attribute");
  type *result = bound_type(t);
  int64_t low = ada_array_bound_of_type(t, n, 0), high = ada_array_bound_of_type(t, n, 1);
  // An empty range may well have a negative length.
  int64_t length;
  // Both steps are checked for overflow, since the bounds may span all of int64_t. 1 .. 10 gives 9
  // + 1 = 10, 1 .. 0 gives -1 + 1 = 0 and 5 .. 1 gives -4 + 1 = -3; a range from the lowest to the
  // highest int64_t value raises the error.
  if (op == OP_ATR_LENGTH) {
    if (__builtin_sub_overflow(high, low, &length) || __builtin_add_overflow(length, 1, &length))
      raise_error("Value out of range.");
    return length_value(exp, length);
  }
  return value_from_integer(result, which ? high : low);
}

// Addition and subtraction: on an access value its address moves; on
// fixed-point values both must be of one type (their raw values add); the
// result has the first operand's type.
value *evaluate_additive(expression *exp, int *pos, noside mode, exp_opcode op) {
  // There is no branch for NOSIDE_AVOID_SIDE_EFFECTS. The operands are evaluated in that mode and
  // then combined as usual, so the result gets its type by the same path as in normal mode.
  value *left = evaluate_subexpression(nullptr, exp, pos, mode);
  value *right = evaluate_subexpression(nullptr, exp, pos, mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  // The offset counts bytes and is not scaled by the size of the designated type: an access value
  // of 4096 plus 4 is 4100 whether it designates a character or a large record.
  auto address_sum = [op](type *t, value *a, value *b) {
    LONGEST x = value_to_longest(a), y = value_to_longest(b);
    return value_from_integer(t, op == BINOP_ADD ? x + y : x - y);
  };
  // An access value on the left is handled before any fixed-point or promotion rule. On the right
  // it is accepted for addition only, as the next test shows, since a number minus an address is
  // no address.
  if (TYPE_CODE(check_typedef(value_type(left))) == TYPE_CODE_PTR)
    return address_sum(value_type(left), left, right);
  if (op == BINOP_ADD && TYPE_CODE(check_typedef(value_type(right))) == TYPE_CODE_PTR)
    return address_sum(value_type(right), left, right);
  // Types are compared after typedefs are stripped, so two names for one fixed-point type agree,
  // while a fixed-point value and an integer do not. Sharing a type means sharing a scale, which
  // is what lets raw values be added: at a scale of 1/16, raw 24 (1.5) plus raw 8 (0.5) is raw 32
  // (2.0).
  type *lt = value_type(left), *rt = value_type(right);
  if ((ada_is_encoded_fixed_point(lt) || ada_is_encoded_fixed_point(rt)) &&
      check_typedef(lt) != check_typedef(rt))
    raise_error(op == BINOP_ADD ? "Operands of fixed-point addition must have the same type"
                                : "Operands of fixed-point subtraction must have the same type");
  // The result type is recorded before promotion changes the operands. References are peeled off
  // it so that the final cast aims at the designated type and yields a plain value.
  type *result = lt;
  while (TYPE_CODE(check_typedef(result)) == TYPE_CODE_REF &&
         TYPE_TARGET_TYPE(check_typedef(result)))
    result = TYPE_TARGET_TYPE(check_typedef(result));
  promote_binary_operands(exp->language, exp->arch, &left, &right);
  // Promotion may have widened the operands. The cast brings the sum back to the left operand's
  // type, and for fixed point this also restores the type that carries the scale.
  return value_cast(result, value_binary_op(left, right, op));
}

// Arrays are equal when they hold the same bytes; other values compare
// as the common evaluator does.
value *evaluate_equality(expression *exp, int *pos, noside mode, exp_opcode op) {
  value *left = evaluate_subexpression(nullptr, exp, pos, mode);
  // The left operand's type is passed as the expected one, so a numeric literal on the right is
  // converted to it in the dispatcher's default case. Comparing a fixed-point variable with 0.5
  // depends on this, since the literal must take the variable's scale.
  value *right = evaluate_subexpression(value_type(left), exp, pos, mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  // The operands are not compared. The value returned is the one for unequal operands, and only
  // its boolean type matters in this mode.
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return boolean_value(exp, op == BINOP_NOTEQUAL);
  auto is_array = [](value *v) {
    return ada_is_array_descriptor(value_type(v)) ||
           TYPE_CODE(check_typedef(value_type(v))) == TYPE_CODE_ARRAY;
  };
  bool equal;
  if (is_array(left) || is_array(right)) {
    auto simple = [](value *v) {
      v = value_strip_reference(v);
      if (ada_is_array_descriptor(value_type(v))) v = ada_array_to_simple(v);
      return v;
    };
    // Both sides are reduced, even if only one looked like an array, because the other may be a
    // reference to one. The test that follows sees the reduced types, so an array against a number
    // raises an error instead of comparing unlike bytes.
    left = simple(left);
    right = simple(right);
    if (TYPE_CODE(check_typedef(value_type(left))) != TYPE_CODE_ARRAY ||
        TYPE_CODE(check_typedef(value_type(right))) != TYPE_CODE_ARRAY)
      raise_error("Attempt to compare array with non-array");
    // Sizes in bytes are compared first, so memcmp never runs past the shorter array. Bounds play
    // no part: an array over 1 .. 3 equals one over 5 .. 7 with the same contents. Two arrays of
    // zero length are equal without their contents being asked for.
    size_t length = TYPE_LENGTH(check_typedef(value_type(left)));
    equal = length == TYPE_LENGTH(check_typedef(value_type(right))) &&
            (length == 0 ||
             std::memcmp(value_get_contents(left), value_get_contents(right), length) == 0);
  } else {
    promote_binary_operands(exp->language, exp->arch, &left, &right);
    equal = values_compare_equal(left, right) != 0;
  }
  return boolean_value(exp, op == BINOP_EQUAL ? equal : !equal);
}

// What is assigned to an object of type LT: an array of as many elements,
// its integers widened one by one when the target's are longer.
value *coerce_for_assignment(type *lt, value *v) {
  // This compares type pointers and is a shortcut for the common case. Types that are equal but
  // distinct objects go through the checks below, which use the types with typedefs stripped.
  if (value_type(v) == lt) return v;
  type *l = check_typedef(lt);
  type *r = check_typedef(value_type(v));
  // An access to an array may stand for the array when the target is one. It is dereferenced here,
  // and r is read again so that the checks below see the array's type and not the pointer's.
  if (TYPE_CODE(r) == TYPE_CODE_PTR && TYPE_CODE(l) == TYPE_CODE_ARRAY) {
    v = value_dereference(v);
    r = check_typedef(value_type(v));
  }
  // Anything but array to array is returned as it came; the conversion of scalars and records is
  // left to ada_assign_value.
  if (TYPE_CODE(l) != TYPE_CODE_ARRAY || TYPE_CODE(r) != TYPE_CODE_ARRAY) return v;
  int64_t llow, lhigh, rlow, rhigh;
  if (!array_type_bounds(l, &llow, &lhigh) || !array_type_bounds(r, &rlow, &rhigh))
    raise_error("unable to determine array bounds");
  // Arrays match by number of elements, not by bounds: 1 .. 3 may receive 5 .. 7, as both count 3.
  // An empty range such as 3 .. 1 counts 0 rather than -1, so two empty arrays match whatever
  // their bounds.
  int64_t count = lhigh < llow ? 0 : lhigh - llow + 1;
  if (count != (rhigh < rlow ? 0 : rhigh - rlow + 1))
    raise_error("cannot assign arrays of different length");
  type *le = check_typedef(TYPE_TARGET_TYPE(l)), *re = check_typedef(TYPE_TARGET_TYPE(r));
  // Elements are converted one at a time only when the source integers are shorter. With 1-byte
  // sources and a 4-byte target, source element rlow + i is cast and copied to byte offset i * 4.
  // A plain byte copy would run neighbouring elements together.
  if (is_integral_type(le) && is_integral_type(re) && TYPE_LENGTH(re) < TYPE_LENGTH(le)) {
    // The limit is checked before new_value allocates, so that bounds giving an enormous size
    // raise an error instead of asking for that much memory.
    ada_check_varsize_limit(l);
    value *widened = new_value(lt);
    zek_byte *out = value_get_writable_contents(widened);
    for (int64_t i = 0; i < count; i++) {
      value *e = value_cast(TYPE_TARGET_TYPE(l), value_element_at(v, rlow + i, rlow));
      std::memcpy(out + i * TYPE_LENGTH(le), value_get_contents(e), TYPE_LENGTH(le));
    }
    return widened;
  }
  // Elements of equal size need no conversion: the same bytes are simply seen under the target's
  // type. A source whose integers are longer than the target's also ends here, with the error, so
  // nothing is narrowed silently.
  if (TYPE_LENGTH(le) != TYPE_LENGTH(re)) raise_error("Incompatible types in assignment");
  return ada_retype_value(v, lt);
}

// The value is promoted separately against each bound, in copies, because the two bounds may have
// different types and the first promotion must not alter what the second one sees. Both ends are
// included: for 3 .. 5 the value 5 is inside, while the range 5 .. 3 holds no integer.
value *in_range(expression *exp, value *x, value *low, value *high) {
  value *a = x, *l = low;
  promote_binary_operands(exp->language, exp->arch, &a, &l);
  value *b = x, *h = high;
  promote_binary_operands(exp->language, exp->arch, &b, &h);
  bool inside = !value_less_than(a, l) && !value_less_than(h, b);
  return boolean_value(exp, inside);
}

// Normal results are fixed for their object.
value *ada_fixed_value_of_mode(value *v, noside mode) {
  return mode == NOSIDE_NORMAL ? ada_fixed_value_of(v) : v;
}

// Skips an operator and its operands (measured forward).
value *skip_whole(expression *exp, int *pos) {
  // Measured with the Ada lengths all the way down: a nested aggregate's
  // associations are Ada operators too.
  int pending = 1;
  // pending counts the subexpressions still to be passed: each operator uses up one and adds its
  // own operands. For a binary operator over two leaves it goes 1, 2, 1, 0, and the loop ends with
  // *pos just past the whole. The bounds check stops a truncated expression from being read past
  // its last element.
  while (pending > 0) {
    int oplen, nargs;
    ada_operator_length_forward(exp, *pos, &oplen, &nargs);
    *pos += oplen;
    pending += nargs - 1;
    if (pending > 0 && *pos >= exp->nelts) raise_error("Invalid expression");
  }
  return skipped_value(exp);
}

// The position of V among the values of discrete type T: an
// enumeration's by its literal, any other's the value itself; false when
// V is no literal.
bool position_in(type *t, int64_t v, int64_t *pos) {
  // The range base type is used so that a subtype of an enumeration is still looked up by literal.
  // With literals represented as 10, 20 and 30, the value 20 has position 1 and the value 15 has
  // none, so false is returned.
  t = ada_range_base_type(t);
  if (TYPE_CODE(t) != TYPE_CODE_ENUM) {
    *pos = v;
    return true;
  }
  return discrete_value_index(t, v, pos);
}

// The index type of an array level, or null.
type *index_type_of(type *array) {
  array = check_typedef(array);
  return TYPE_CODE(array) == TYPE_CODE_ARRAY && TYPE_NFIELDS(array) > 0 ? TYPE_INDEX_TYPE(array)
                                                                        : nullptr;
}

// Callers need a real low bound to measure offsets from, so unknown bounds raise an error here
// instead of letting an arbitrary origin into an address.
int64_t level_low_bound(type *level) {
  int64_t low, high;
  if (!array_type_bounds(level, &low, &high)) raise_error("unable to determine array bounds");
  return low;
}

// How far the element at POSITION lies past the one at FIRST: addresses
// wrap as the program's own arithmetic does.
CORE_ADDR element_offset(int64_t position, int64_t first, uint64_t step) {
  // The subtraction is done unsigned, where overflow is defined. Position 2 against first position
  // 5 with a step of 4 gives -12 modulo 2^64, and adding that to an address moves it back 12
  // bytes.
  return static_cast<CORE_ADDR>((static_cast<uint64_t>(position) - static_cast<uint64_t>(first)) *
                                step);
}

// The element an access to an array designates at those indexes, by the
// positions of the indexes past each level's low bound.
value *subscript_through_pointer(value *pointer, int count, value **indexes) {
  // The array type is fixed before its bounds are used, so that the walk below works on the bounds
  // and element type that apply to this object.
  type *level =
      ada_fix_array_type(check_typedef(TYPE_TARGET_TYPE(check_typedef(value_type(pointer)))));
  // Elements packed into bits need not start at a byte address, so the byte arithmetic below
  // cannot reach them. They go to the packed subscript, on a lazy value at the array's address.
  if (ada_array_element_bitsize(level) != 0)
    return ada_packed_subscript(value_lazy_at(level, value_to_address(pointer)), count, indexes);
  // Only the address is moved, one level at a time, and the array itself is not read. For an array
  // over 1 .. 3 of arrays over 1 .. 4 with 4-byte elements, the indexes (2, 3) add 1 * 16 and then
  // 2 * 4, so the element lies 24 bytes in.
  CORE_ADDR address = value_to_address(pointer);
  type *element = level;
  for (int k = 0; k < count; k++) {
    // At this point k levels have been used up, so k is also the number of dimensions the array
    // really has, which is the count the message reports.
    if (TYPE_CODE(level) != TYPE_CODE_ARRAY) raise_error("too many subscripts (%d expected)", k);
    element = TYPE_TARGET_TYPE(level);
    type *index = index_type_of(level);
    int64_t first = 0, last = 0;
    if (!array_type_bounds(level, &first, &last)) raise_error("unable to determine array bounds");
    // Bounds of an enumeration index are turned into positions, as the index itself is below. With
    // literals represented as 10, 20 and 30, the element for 30 is two steps past the first;
    // subtracting the representations would place it twenty steps away.
    int64_t first_position = first, last_position = last;
    if (index) {
      first_position = ada_position_of(value_from_integer(ada_range_base_type(index), first));
      last_position = ada_position_of(value_from_integer(ada_range_base_type(index), last));
    }
    int64_t position = ada_position_of(indexes[k]);
    // As the generic subscript does: an index past the bounds of an array
    // of known size is warned of, then read where it points.
    if ((position < first_position || position > last_position) && last >= first)
      report_warning("array or string index out of range");
    // The address moves even after the warning, so an index outside the bounds yields what lies at
    // that place. An array whose last bound is below its first gets no warning, since its bounds
    // say nothing about its real size.
    address += element_offset(position, first_position, TYPE_LENGTH(check_typedef(element)));
    level = check_typedef(element);
  }
  // The element's type is that of the last level walked. With fewer indexes than dimensions it is
  // itself an array, so the result is a whole row.
  return value_dereference(value_from_target_address(pointer_type_of(element), address));
}

// Indexing an array or what an access value designates, or calling a
// function: the callee and the arguments are evaluated in the mode asked.
value *evaluate_call(type *expect_type, expression *exp, int *pos, noside mode) {
  int pc = *pos;
  int nargs = static_cast<int>(exp->elts[pc + 1].longconst);
  // The count is checked before it sizes the vector. Each argument takes at least one element of
  // the expression, so a count above nelts can only come from a malformed expression.
  if (nargs < 0 || nargs > exp->nelts) raise_error("Invalid expression");
  *pos += 3;
  if (exp->elts[*pos].opcode == OP_VAR_VALUE &&
      ada_is_unresolved_symbol(exp->elts[*pos + 2].symbol))
    raise_error("Unexpected unresolved symbol, %s, during evaluation",
                symbol_source_name(exp->elts[*pos + 2].symbol));
  // Slot 0 holds the callee and slots 1 to nargs the arguments; the extra slot stays null and ends
  // the list. indexes below starts at slot 1, so the subscript functions see the arguments alone.
  std::vector<value *> argvec(static_cast<size_t>(nargs) + 2, nullptr);
  argvec[0] = evaluate_subexpression(nullptr, exp, pos, mode);
  for (int i = 1; i <= nargs; i++) argvec[i] = evaluate_subexpression(nullptr, exp, pos, mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  value **indexes = argvec.data() + 1;
  value *callee = argvec[0];
  // The callee is brought to a form the switch below can handle. A constrained packed array is
  // unpacked, an array with bit-sized elements is left alone, a reference is followed and its
  // object fixed. An array in memory becomes its address, so that subscript_through_pointer can
  // fetch one element without reading the whole array.
  if (ada_is_constrained_packed_array(value_type(callee))) {
    callee = ada_unpack_array_value(callee);
  } else if (ada_array_element_bitsize(value_type(callee)) == 0) {
    int code = TYPE_CODE(check_typedef(value_type(callee)));
    if (code == TYPE_CODE_REF) {
      callee = ada_fixed_value_of(ada_dereference_reference(callee));
      code = TYPE_CODE(check_typedef(value_type(callee)));
    }
    if (code == TYPE_CODE_ARRAY && value_lval_const(callee) == lval_memory)
      callee = value_take_address(callee);
  }
  type *t = check_typedef(value_type(callee));
  // t becomes the type the switch decides on. For an access to a record or a function it is the
  // designated type, while for an access to an array it stays the pointer, which selects
  // subscript_through_pointer. Under NOSIDE_AVOID_SIDE_EFFECTS an access to a record is not read,
  // so callee then still has the pointer type.
  if (TYPE_CODE(t) == TYPE_CODE_PTR) {
    type *target = TYPE_TARGET_TYPE(t) ? check_typedef(TYPE_TARGET_TYPE(t)) : nullptr;
    int target_code = target ? TYPE_CODE(target) : TYPE_CODE_UNDEF;
    if (target_code == TYPE_CODE_STRUCT) {
      if (mode != NOSIDE_AVOID_SIDE_EFFECTS) callee = ada_dereference_pointer(callee);
      t = target;
    } else if (target_code == TYPE_CODE_FUNC) {
      callee = value_dereference(callee);
      t = target;
    } else if (target_code != TYPE_CODE_ARRAY) {
      raise_error("cannot subscript or call something of type `%s'",
                  type_as_string(value_type(callee)).c_str());
    }
  }
  // This answers a question about the element's type without reading an element. Aligner wrappers
  // are removed from the type, as ada_unwrap_value does for a real element, so both modes describe
  // the same thing.
  auto zero_element = [](type *element, lval_type lv) {
    if (!element) raise_error("element type of array unknown");
    return value_zeroed(ada_aligned_type_of(element), lv);
  };
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_FUNC:
    case TYPE_CODE_INTERNAL_FUNCTION:
      argvec[0] = callee;
      return call_function_value(exp, mode, nargs, argvec.data(), nullptr, expect_type);
    case TYPE_CODE_STRUCT: {
      // A record can be indexed only when it describes an array. Both types are tested because
      // callee may still be an access value while t is already the record it designates.
      if (!ada_is_array_descriptor(value_type(callee)) && !ada_is_array_descriptor(t))
        raise_error("cannot subscript or call a record");
      int dims = ada_array_dimensions(t);
      if (dims != nargs) raise_error("wrong number of subscripts; expecting %d", dims);
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS)
        return zero_element(ada_array_element_type_of(t, nargs), lval_memory);
      return ada_unwrap_value(ada_subscript_value(callee, nargs, indexes));
    }
    case TYPE_CODE_ARRAY:
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS)
        return zero_element(ada_array_element_type_of(t, nargs), lval_memory);
      return ada_unwrap_value(ada_subscript_value(callee, nargs, indexes));
    case TYPE_CODE_PTR:
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) {
        type *fixed = ada_fix_array_type(check_typedef(TYPE_TARGET_TYPE(t)));
        return zero_element(ada_array_element_type_of(fixed, nargs), lval_memory);
      }
      return subscript_through_pointer(callee, nargs, indexes);
    default:
      raise_error("Attempt to index or call something other than an array or function");
  }
}

// A bound of a slice: an int.
int slice_bound(value *v) {
  // Bounds are checked before being narrowed to int, the form in which evaluate_slice hands them
  // to the array functions; a larger value raises an error instead of wrapping to another index.
  LONGEST b = value_to_longest(value_strip_reference(v));
  if (b < INT32_MIN || b > INT32_MAX) raise_error("Value out of range.");
  return static_cast<int>(b);
}

// The type of ARRAY's slice LOW .. HIGH: its elements over a range of its
// index's base type.
type *slice_type_of(type *array, int64_t low, int64_t high) {
  type *index = index_type_of(array);
  if (!index) raise_error("cannot take slice of non-array");
  // The range is built on the index's base type, not on the index subtype. The slice therefore has
  // its own bounds, free of the array's, yet keeps the kind of index, so a slice over an
  // enumeration is still indexed by its literals.
  type *range = make_constant_range_type(nullptr, ada_range_base_type(index), low, high);
  type *element = TYPE_TARGET_TYPE(array);
  type *slice;
  // A byte stride has to be carried over to the new type; without it the slice's elements would be
  // taken to follow each other directly.
  if (const dynamic_prop *stride = find_dynamic_property(DYN_PROP_BYTE_STRIDE, array))
    slice = make_array_type_with_stride(nullptr, element, range, stride, 0);
  else
    slice = make_array_type(nullptr, element, range);
  TYPE_FIELD_BITSIZE(slice, 0) = TYPE_FIELD_BITSIZE(array, 0);
  return slice;
}

// The positions of two bounds in ARRAY's index type, the values
// themselves (after a warning) when either is no literal.
void slice_positions(type *array, int64_t a, int64_t b, int64_t *pa, int64_t *pb) {
  type *index = index_type_of(array);
  // Either both results are positions or both are raw values. If the first bound converts and the
  // second does not, the first is overwritten as well, since callers subtract one from the other
  // and a mix of the two units would give a meaningless distance.
  if (!index || !position_in(index, a, pa) || !position_in(index, b, pb)) {
    report_warning("unable to get positions in slice, use bounds instead");
    *pa = a;
    *pb = b;
  }
}

// An array in memory is turned into its address, so that the slice can be a lazy value at a
// computed place; an array held only in the debugger is cut out of its contents instead. All three
// operands are evaluated before the mode is tested, which leaves *pos past the slice.
value *evaluate_slice(expression *exp, int *pos, noside mode) {
  value *array = evaluate_subexpression(nullptr, exp, pos, mode);
  value *low_value = evaluate_subexpression(nullptr, exp, pos, mode);
  value *high_value = evaluate_subexpression(nullptr, exp, pos, mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  int low = slice_bound(low_value), high = slice_bound(high_value);
  if (TYPE_CODE(check_typedef(value_type(array))) == TYPE_CODE_REF) {
    array = ada_dereference_reference(array);
    if (ada_is_aligner(value_type(array))) array = ada_unwrap_value(array);
  }
  // Slices are placed at whole bytes, which packed elements need not occupy, so packed arrays are
  // refused before any address is worked out.
  if (ada_is_constrained_packed_array(value_type(array)) ||
      ada_array_element_bitsize(value_type(array)) != 0)
    raise_error("cannot slice a packed array");
  if (TYPE_CODE(check_typedef(value_type(array))) == TYPE_CODE_ARRAY &&
      value_lval_const(array) == lval_memory)
    array = value_take_address(array);
  // A descriptor is answered from its type alone, before ada_array_to_simple_pointer is called on
  // it, so asking for the type of a slice does not need a descriptor with valid bounds.
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS && ada_is_array_descriptor(value_type(array)))
    return ada_empty_array_value(ada_simple_array_type_of(value_type(array)), low, high);
  array = ada_array_to_simple_pointer(array);
  if (!array) raise_error("Bounds unavailable for null array pointer.");
  // Accesses to accesses are followed until what is designated is no longer a pointer. The count
  // of 64 bounds the work when a type leads back to itself.
  for (int guard = 0; guard < 64; guard++) {
    type *t = check_typedef(value_type(array));
    if (TYPE_CODE(t) != TYPE_CODE_PTR || !TYPE_TARGET_TYPE(t) ||
        TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(t))) != TYPE_CODE_PTR)
      break;
    array = value_dereference(array);
  }
  type *t = check_typedef(value_type(array));
  bool pointer = TYPE_CODE(t) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(t) &&
                 TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(t))) == TYPE_CODE_ARRAY;
  if (!pointer && TYPE_CODE(t) != TYPE_CODE_ARRAY) raise_error("cannot take slice of non-array");
  if (pointer) {
    type *target = check_typedef(TYPE_TARGET_TYPE(t));
    if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return ada_empty_array_value(target, low, high);
    // An empty slice of an object stays a place in it, so that an empty
    // slice may be assigned to.
    if (high < low)
      return value_lazy_at(value_type(ada_empty_array_value(target, low, high)),
                           value_to_address(array));
    target = ada_fix_array_type(target);
    type *slice = slice_type_of(target, low, high);
    int64_t low_position, first_position;
    // The slice's start is measured in positions from the array's own low bound. For an array over
    // 5 .. 20 with 4-byte elements, the slice 8 .. 10 starts (8 - 5) * 4 = 12 bytes past the
    // array's address.
    slice_positions(target, low, level_low_bound(target), &low_position, &first_position);
    CORE_ADDR address = value_to_address(array) +
                        element_offset(low_position, first_position,
                                       TYPE_LENGTH(check_typedef(TYPE_TARGET_TYPE(target))));
    // Nothing is read yet. The slice remains an object in the program's memory at this address, so
    // it can be assigned to, and its contents are fetched only when they are needed.
    return value_lazy_at(slice, address);
  }
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return array;
  if (high < low) return ada_empty_array_value(t, low, high);
  type *slice = slice_type_of(t, low, high);
  int64_t low_position, high_position;
  slice_positions(t, low, high, &low_position, &high_position);
  // The number of elements comes from positions, so an enumeration index with gaps counts
  // properly: from the literal represented as 10 to the one represented as 30, with 20 between, it
  // is 2 - 0 + 1 = 3. The difference of the raw values would give 21.
  int64_t count = high_position - low_position + 1;
  if (count < 0 || count > INT32_MAX) raise_error("slice out of range");
  return ada_retype_value(value_subrange(array, low, static_cast<int>(count)), slice);
}

// The type an object of type T is worked with when only its type is
// asked: through its aligners, its template at the declared types.
type *static_aligned_type(type *t) {
  type *u = ada_static_unwrap_type(ada_aligned_type_of(t));
  return ada_static_fixed_type(u);
}

// What an access value, a reference, an array descriptor or an address
// designates.
value *evaluate_dereference(type *expect_type, expression *exp, int *pos, noside mode) {
  // The operand's place is remembered because a tagged object has to be evaluated a second time in
  // normal mode, and the first evaluation has already moved *pos past it.
  int operand = *pos;
  value *v =
      evaluate_subexpression(nullptr, exp, pos, mode == NOSIDE_NORMAL ? NOSIDE_NORMAL : mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) {
    if (ada_is_array_descriptor(value_type(v))) {
      type *array = ada_simple_array_type_of(value_type(v));
      if (!array) raise_error("Attempt to dereference null array pointer.");
      // The value is lazy, so address 0 is not read here; in this mode only its array type is of
      // use.
      return value_lazy_at(array, 0);
    }
    type *t = check_typedef(value_type(v));
    int code = TYPE_CODE(t);
    if (code == TYPE_CODE_PTR || code == TYPE_CODE_REF || code == TYPE_CODE_ARRAY) {
      type *target = TYPE_TARGET_TYPE(t);
      if (!target) raise_error("Attempt to take contents of a non-pointer value.");
      // A tagged object is read to learn its actual type.
      if (code != TYPE_CODE_ARRAY && ada_has_tag_field(target, false)) {
        *pos = operand;
        // The operand is evaluated again, now in normal mode, although the caller asked for no
        // side effects: the actual type of a tagged object is known only from the tag in memory.
        // The value returned is zeroed and keeps just the type that was found.
        value *p =
            ada_dereference_reference(evaluate_subexpression(nullptr, exp, pos, NOSIDE_NORMAL));
        value *object = TYPE_CODE(check_typedef(value_type(p))) == TYPE_CODE_PTR
                            ? ada_dereference_pointer(p)
                            : p;
        return value_zeroed(value_type(object), lval_memory);
      }
      type *designated = static_aligned_type(target);
      // The size is checked before value_zeroed allocates the object, so a type of excessive size
      // raises an error first.
      ada_check_varsize_limit(designated);
      return value_zeroed(designated, lval_memory);
    }
    // This mirrors the integer case of normal mode below: the operand is taken as an address of
    // the expected type, or of an int when no type is expected.
    if (code == TYPE_CODE_INT)
      return value_zeroed(expect_type ? static_aligned_type(expect_type) : int_type(exp), not_lval);
    raise_error("Attempt to take contents of a non-pointer value.");
  }
  v = ada_dereference_reference(v);
  type *t = check_typedef(value_type(v));
  if (TYPE_CODE(t) == TYPE_CODE_INT) {
    // An integer is an address: of an object of the type expected, or of an
    // int.
    if (expect_type) return value_dereference(value_cast(pointer_type_of(expect_type), v));
    return value_lazy_at(int_type(exp), static_cast<CORE_ADDR>(value_to_longest(v)));
  }
  if (ada_is_array_descriptor(value_type(v))) return ada_array_to_simple(v);
  if (TYPE_CODE(t) != TYPE_CODE_PTR) return value_dereference(v);
  return ada_dereference_pointer(v);
}

// A component of a record, searched through wrappers, the selected
// variants and parent parts (through accesses).
value *evaluate_component(expression *exp, int *pos, noside mode) {
  int pc = *pos;
  // The operator is laid out as opcode, length, the name's bytes with a closing NUL, then length
  // and opcode again. That makes four elements plus as many as len + 1 bytes fill, and *pos is set
  // to the record operand that follows.
  int len = static_cast<int>(exp->elts[pc + 1].longconst);
  const char *name = exp->elts[pc + 2].string;
  *pos = pc + 4 + bytes_to_exp_elem(len + 1);
  int operand = *pos;
  value *record = evaluate_subexpression(nullptr, exp, pos, mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) {
    type *t = value_type(record);
    // References and accesses are peeled off to check that a record lies beneath, at most 16
    // levels deep, so that a type designating itself cannot keep the loop going. The search below
    // still starts from t, the type as it came.
    type *r = check_typedef(t);
    for (int guard = 0;
         guard < 16 && (TYPE_CODE(r) == TYPE_CODE_PTR || TYPE_CODE(r) == TYPE_CODE_REF) &&
         TYPE_TARGET_TYPE(r);
         guard++)
      r = check_typedef(TYPE_TARGET_TYPE(r));
    if (TYPE_CODE(r) != TYPE_CODE_STRUCT && TYPE_CODE(r) != TYPE_CODE_UNION)
      raise_error("Attempt to extract a component of a value that is not a record.");
    // For a tagged type a failed search is not yet an error, because the component may belong to
    // the object's actual, derived type. For an untagged type no_error is false, so a missing
    // component raises its error in this first search.
    bool tagged = ada_has_tag_field(t, true);
    type *component = ada_field_type_by_name(t, name, true, tagged);
    if (!component) {
      // A component of the object's actual type: read the object for it.
      *pos = operand;
      value *object =
          ada_component_record(evaluate_subexpression(nullptr, exp, pos, NOSIDE_NORMAL));
      // The tag gives the object its actual type, and this second search reports a missing
      // component as an error. Only here does asking for a component's type read the program.
      object = ada_tagged_value_of(object);
      component = ada_field_type_by_name(value_type(object), name, true, false);
    }
    return value_zeroed(ada_aligned_type_of(component), lval_memory);
  }
  value *target = ada_component_record(record);
  int code = TYPE_CODE(check_typedef(value_type(target)));
  // *pos goes back to the operator because the common evaluator decodes the name and evaluates the
  // operand itself; handing it the operand's position would make it read the wrong element.
  if (code == TYPE_CODE_UNION) {
    // A union's members are the common evaluator's.
    *pos = pc;
    return evaluate_subexp_standard(nullptr, exp, pos, mode);
  }
  if (code != TYPE_CODE_STRUCT)
    raise_error("Attempt to extract a component of a value that is not a record.");
  // The component may itself be a record or array whose layout depends on its contents, so it is
  // fixed before it is returned.
  return ada_fixed_value_of(ada_component_value(target, name, false));
}

// A variable.  For its type only, a tagged object is read for the type
// its tag names, and a variable-size record is its static form.
value *evaluate_variable(type *expect_type, expression *exp, int *pos, noside mode) {
  // The operator takes four elements, with the symbol in the third. The paths that do not call the
  // common evaluator must therefore step over all four themselves.
  int pc = *pos;
  symbol *sym = exp->elts[pc + 2].symbol;
  if (mode == NOSIDE_SKIP) {
    *pos += 4;
    return skipped_value(exp);
  }
  if (ada_is_unresolved_symbol(sym))
    raise_error("Unexpected unresolved symbol, %s, during evaluation", symbol_source_name(sym));
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) {
    // The symbol may have no type, in which case t is null; the tests below then fall through to
    // the common evaluator, which deals with such a symbol.
    type *t = ada_static_unwrap_type(symbol_type(sym));
    type *real = t ? check_typedef(t) : nullptr;
    bool reference = real && TYPE_CODE(real) == TYPE_CODE_REF && TYPE_TARGET_TYPE(real);
    if (real && (ada_has_tag_field(real, false) ||
                 (reference && ada_has_tag_field(TYPE_TARGET_TYPE(real), false)))) {
      // The variable is read in normal mode despite the mode asked, since its tag must come from
      // memory. The common evaluator moves *pos past the variable here, so this path takes no step
      // of its own.
      value *object = evaluate_subexp_standard(expect_type, exp, pos, NOSIDE_NORMAL);
      // A reference stays a reference, now to the object seen with its actual type, so that the
      // expression's type keeps the form in which it was declared.
      if (reference) {
        value *designated = ada_tagged_value_of(ada_dereference_reference(object));
        return value_ref(designated, TYPE_CODE_REF);
      }
      // When the object has no "_tag" component, or the tag leads to no known type, the declared
      // type is used instead of raising an error.
      type *actual = nullptr;
      if (value *tag = ada_component_value(object, "_tag", true)) actual = ada_type_from_tag(tag);
      return value_zeroed(actual ? actual : t, not_lval);
    }
    bool dynamic =
        real &&
        ((TYPE_CODE(real) == TYPE_CODE_STRUCT && ada_dynamic_template_type(real)) ||
         (TYPE_CODE(real) == TYPE_CODE_UNION && ada_find_parallel_type_suffixed(real, "___XVU")));
    if (dynamic) {
      *pos += 4;
      // A type already fixed for an object is used as it is; any other is reduced to its static
      // form, which can be worked out without reading the variable.
      return value_zeroed(TYPE_FIXED_INSTANCE(real) ? t : ada_static_fixed_type(t), not_lval);
    }
  }
  value *v = evaluate_subexp_standard(expect_type, exp, pos, mode);
  return ada_fixed_value_of_mode(v, mode);
}

// Assignment: of an aggregate, component by component; else of a value
// converted for the left operand.
value *evaluate_assignment(expression *exp, int *pos, noside mode) {
  int pc = *pos;
  exp_opcode op = exp->elts[pc].opcode;
  switch (op) {
    case BINOP_ASSIGN: {
      // This is tested while *pos is still on the operator, because the aggregate evaluator takes
      // the whole assignment from there. Aggregates met anywhere else in normal mode raise an
      // error in the dispatcher.
      if (ada_assignment_has_aggregate(exp, pc))
        return ada_evaluate_aggregate_assignment(exp, pos, mode);
      *pos += 1;
      value *left = evaluate_subexpression(nullptr, exp, pos, mode);
      // A convenience variable takes what is assigned as it is.
      bool internal = value_lval_const(left) == lval_internalvar;
      // The left operand's type is the one expected on the right, so a literal is converted to it
      // at once. A convenience variable expects nothing, since its present type must not shape the
      // new value.
      value *right = evaluate_subexpression(internal ? nullptr : value_type(left), exp, pos, mode);
      // Nothing is written in these modes. The left operand is returned because an assignment has
      // the type of its target.
      if (mode == NOSIDE_SKIP || mode == NOSIDE_AVOID_SIDE_EFFECTS) return left;
      if (!internal) {
        // Fixed-point targets convert the right side to their own scale. The reverse, a
        // fixed-point value into another kind of target, is refused, as its raw number would be
        // stored without its scale.
        bool left_fixed = ada_is_encoded_fixed_point(value_type(left));
        if (!left_fixed && ada_is_encoded_fixed_point(value_type(right)))
          raise_error("Fixed-point values must be assigned to fixed-point variables");
        if (left_fixed)
          right = ada_cast_value(value_type(left), right);
        else
          right = coerce_for_assignment(value_type(left), right);
      }
      return ada_assign_value(left, right);
    }
    default:
      break;
  }
  raise_error("Invalid expression");
}

// The attributes of scalars and objects: 'Size, 'Min, 'Max, 'Pos, 'Val,
// 'Modulus and 'Tag.
value *evaluate_scalar_attribute(expression *exp, int *pos, noside mode) {
  int pc = *pos;
  exp_opcode op = exp->elts[pc].opcode;
  switch (op) {
    case OP_ATR_SIZE: {
      *pos += 1;
      value *v = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      type *t = check_typedef(value_type(v));
      // The size of a reference is that of the object it designates, not of the address that
      // implements it.
      if (TYPE_CODE(t) == TYPE_CODE_REF) t = check_typedef(TYPE_TARGET_TYPE(t));
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(int_type(exp), not_lval);
      // TYPE_LENGTH counts bytes and 'Size counts bits, so a 4-byte integer gives 32.
      return value_from_integer(int_type(exp), static_cast<LONGEST>(TYPE_LENGTH(t)) * 8);
    }
    case OP_ATR_MIN:
    case OP_ATR_MAX: {
      *pos += 4;  // the operator and its type prefix
      value *a = evaluate_subexpression(nullptr, exp, pos, mode);
      value *b = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      // The result is of the prefix's type: an enumeration's min is one
      // of its values.
      type *result = exp->elts[pc + 1].opcode == OP_TYPE ? exp->elts[pc + 2].type : value_type(a);
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(result, not_lval);
      promote_binary_operands(exp->language, exp->arch, &a, &b);
      // The operands are compared in their promoted common type, and the cast then returns the
      // result to the type chosen above.
      return value_cast(result, value_binary_op(a, b, op == OP_ATR_MIN ? BINOP_MIN : BINOP_MAX));
    }
    case OP_ATR_POS: {
      *pos += 4;
      value *v = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(int_type(exp), not_lval);
      return value_from_integer(int_type(exp), ada_position_of(v));
    }
    case OP_ATR_VAL: {
      type *t = exp->elts[pc + 2].type;
      *pos += 4;
      value *v = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(t, not_lval);
      type *real = check_typedef(t);
      if (!is_discrete(real)) raise_error("'VAL only defined on discrete types");
      if (!is_integral_type(check_typedef(value_type(v))))
        raise_error("'VAL requires integral argument");
      LONGEST n = value_to_longest(v);
      // The argument is an index into the literals, and the result is the value that literal is
      // represented by. With 10, 20 and 30, 'Val (1) yields 20 and 'Val (3) is out of range. This
      // undoes 'Pos; for other types position and value are the same.
      if (TYPE_CODE(real) == TYPE_CODE_ENUM) {
        if (n < 0 || n >= TYPE_NFIELDS(real)) raise_error("argument to 'VAL out of range");
        return value_from_integer(t, TYPE_FIELD(real, n).loc.enumval);
      }
      return value_from_integer(t, n);
    }
    case OP_ATR_MODULUS: {
      type *t = exp->elts[pc + 2].type;
      *pos += 4;
      // No operand is evaluated, as this attribute has only a type prefix. The step of 4, one for
      // the operator and three for the type, already covers the whole expression.
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      type *real = check_typedef(t);
      if (!ada_is_modular(real)) raise_error("'modulus must be applied to modular type");
      type *base = ada_range_base_type(real);
      // A 1-byte type with modulus 256 shows the need for the test below: 256 >> 8 is 1, so the
      // result moves to a wider type, while a modulus of 100 stays in the base. The test for fewer
      // than 8 bytes also keeps the shift below 64, beyond which it would be undefined.
      ULONGEST modulus = ada_modulus_of(real);
      // A base as narrow as the type cannot hold its modulus.
      if (TYPE_LENGTH(base) < 8 && (modulus >> (8 * TYPE_LENGTH(base))) != 0)
        base = arch_builtin_types(exp->arch)->bt_unsigned_long_long;
      return value_from_unsigned_integer(base, modulus);
    }
    case OP_ATR_TAG: {
      *pos += 1;
      value *object = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      // A missing tag is an error here, unlike in evaluate_variable, where the same lookup merely
      // falls back to the declared type.
      value *tag = ada_component_value(object, "_tag", false);
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(value_type(tag), not_lval);
      return tag;
    }
    default:
      break;
  }
  raise_error("Invalid expression");
}

// Membership: in a range, in the bounds of an array's dimension, in a
// type.
value *evaluate_membership(expression *exp, int *pos, noside mode) {
  int pc = *pos;
  exp_opcode op = exp->elts[pc].opcode;
  switch (op) {
    case TERNOP_IN_RANGE: {
      *pos += 1;
      value *x = evaluate_subexpression(nullptr, exp, pos, mode);
      value *low = evaluate_subexpression(nullptr, exp, pos, mode);
      value *high = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      return in_range(exp, x, low, high);
    }
    case BINOP_IN_BOUNDS: {
      // The dimension is stored in the operator itself and is not an operand, so the step of 3
      // goes over opcode, dimension and closing opcode to reach the tested value.
      int64_t dim = exp->elts[pc + 1].longconst;
      *pos += 3;
      value *x = evaluate_subexpression(nullptr, exp, pos, mode);
      value *array = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return boolean_value(exp, false);
      if (dim < INT32_MIN || dim > INT32_MAX) raise_error("invalid dimension number to 'range");
      int n = static_cast<int>(dim);
      type *index = ada_array_index_type(value_type(array), n, "range");
      // The bounds take the index type of that dimension, or the type of the tested value when the
      // index type is unknown, so that in_range has comparable operands either way.
      type *bound_type = index ? index : value_type(x);
      return in_range(exp, x, value_from_integer(bound_type, ada_array_bound_of_value(array, n, 0)),
                      value_from_integer(bound_type, ada_array_bound_of_value(array, n, 1)));
    }
    case UNOP_IN_RANGE: {
      type *t = exp->elts[pc + 1].type;
      *pos += 3;
      value *x = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      // Only range types can be tested here. For any other type the answer is true together with a
      // warning, so the result must not be taken as a real test.
      if (TYPE_CODE(check_typedef(t)) != TYPE_CODE_RANGE) {
        ada_limited_warning("Membership test incompletely implemented; always returns true");
        return boolean_value(exp, true);
      }
      // The bounds come from the type and the test includes both: for a range of 1 .. 10, the
      // values 1 and 10 are members and 11 is not.
      return in_range(exp, x, value_from_integer(t, ada_discrete_type_low_bound(t)),
                      value_from_integer(t, ada_discrete_type_high_bound(t)));
    }
    default:
      break;
  }
  raise_error("Invalid expression");
}

// Conversions, powers, signs and absolute values.
value *evaluate_conversion_or_sign(expression *exp, int *pos, noside mode) {
  int pc = *pos;
  exp_opcode op = exp->elts[pc].opcode;
  switch (op) {
    case UNOP_CAST: {
      type *t = exp->elts[pc + 1].type;
      *pos += 3;
      exp_opcode operand = exp->elts[*pos].opcode;
      if (operand != OP_VAR_VALUE && operand != OP_VAR_MSYM_VALUE) {
        // The target type is also passed as the expected one, so a literal operand is read in it
        // directly, a fixed-point literal by its scale; the cast that follows then finds it
        // already converted.
        value *v = evaluate_subexpression(t, exp, pos, mode);
        if (mode == NOSIDE_SKIP) return skipped_value(exp);
        return ada_cast_value(t, v);
      }
      // A variable converted is read as it is, and the result is a new
      // object, no longer the variable.
      int var = *pos;
      *pos += 4;
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      value *v;
      if (operand == OP_VAR_MSYM_VALUE) {
        if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(t, not_lval);
        v = evaluate_minsym_value(mode, exp->elts[var + 1].objfile, exp->elts[var + 2].msymbol);
      } else {
        symbol *sym = exp->elts[var + 2].symbol;
        if (ada_is_unresolved_symbol(sym))
          raise_error("Unexpected unresolved symbol, %s, during evaluation",
                      symbol_source_name(sym));
        v = evaluate_variable_value(mode, exp->elts[var + 1].block, sym);
      }
      v = ada_cast_value(t, v);
      // The order is essential. A lazy value can be fetched only while it still knows that it
      // lives in memory, so its contents are read before it is marked as no lvalue. After that,
      // assigning to the conversion cannot reach the variable.
      if (value_lval_const(v) == lval_memory) {
        if (value_lazy(v)) value_fetch_lazy(v);
        value_lval_ref(v) = not_lval;
      }
      return v;
    }
    case BINOP_EXP: {
      *pos += 1;
      value *base = evaluate_subexpression(nullptr, exp, pos, mode);
      value *exponent = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(value_type(base), not_lval);
      type *exponent_type = ada_range_base_type(value_type(exponent));
      // With an integer exponent only the base is promoted, so the base's type decides the result.
      // A real exponent brings both operands to a common type. 2 ** (-1) raises the error below,
      // while 2.0 ** (-1) goes on to value_binary_op.
      if (is_integral_type(exponent_type)) {
        promote_unary_operand(exp->language, exp->arch, &base);
        // An integer raised to a negative power has no integer value.
        if (is_integral_type(ada_range_base_type(value_type(base))) &&
            !TYPE_UNSIGNED(exponent_type) && value_to_longest(exponent) < 0)
          raise_error("Attempt to raise an integer to a negative power.");
      } else {
        promote_binary_operands(exp->language, exp->arch, &base, &exponent);
      }
      return value_binary_op(base, exponent, BINOP_EXP);
    }
    case UNOP_PLUS:
      *pos += 1;
      return evaluate_subexpression(nullptr, exp, pos, mode);
    case UNOP_NEG: {
      *pos += 1;
      value *v = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      // A fixed-point value is negated by its raw number: at a scale of 1/16, raw 24 (1.5) becomes
      // raw -24 (-1.5). The cast restores the fixed-point type, and with it the scale.
      if (ada_is_encoded_fixed_point(value_type(v)))
        return value_cast(value_type(v), value_negate(v));
      promote_unary_operand(exp->language, exp->arch, &v);
      return value_negate(v);
    }
    case UNOP_ABS: {
      *pos += 1;
      value *v = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      promote_unary_operand(exp->language, exp->arch, &v);
      // The value is compared with a zero of its own promoted type, so no further conversion is
      // needed and one test serves integers and floating-point numbers alike.
      if (value_less_than(v, value_zeroed(value_type(v), not_lval))) return value_negate(v);
      return v;
    }
    default:
      break;
  }
  raise_error("Invalid expression");
}

}  // namespace

// The cases differ in where they leave *pos. Some step over the operator before calling, because
// the function starts at the first operand; others leave it on the operator, because the function
// reads a name, type or count from the elements there. A case and its function must agree on this,
// and on return *pos lies past the whole subexpression.
value *ada_evaluate_subexpression(type *expect_type, expression *exp, int *pos, noside mode) {
  int pc = *pos;
  exp_opcode op = exp->elts[pc].opcode;
  switch (op) {
    case BINOP_ASSIGN:
      return evaluate_assignment(exp, pos, mode);
    case OP_ATR_SIZE:
    case OP_ATR_MIN:
    case OP_ATR_MAX:
    case OP_ATR_POS:
    case OP_ATR_VAL:
    case OP_ATR_MODULUS:
    case OP_ATR_TAG:
      return evaluate_scalar_attribute(exp, pos, mode);
    case TERNOP_IN_RANGE:
    case BINOP_IN_BOUNDS:
    case UNOP_IN_RANGE:
      return evaluate_membership(exp, pos, mode);
    case BINOP_LOGICAL_AND:
    case BINOP_LOGICAL_OR:
    case UNOP_LOGICAL_NOT: {
      // The common evaluator does the work, and the cast gives the result the language's boolean
      // type in place of the type it came with. A skipped value is passed back without a cast.
      value *v = evaluate_subexp_standard(expect_type, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return v;
      return value_cast(language_boolean_type(exp->language, exp->arch), v);
    }
    case UNOP_CAST:
    case BINOP_EXP:
    case UNOP_PLUS:
    case UNOP_NEG:
    case UNOP_ABS:
      return evaluate_conversion_or_sign(exp, pos, mode);
    case BINOP_MUL:
    case BINOP_DIV:
    case BINOP_REM:
    case BINOP_MOD:
      *pos += 1;
      return evaluate_arithmetic(exp, pos, mode, op);
    case BINOP_ADD:
    case BINOP_SUB:
      *pos += 1;
      return evaluate_additive(exp, pos, mode, op);
    case BINOP_EQUAL:
    case BINOP_NOTEQUAL:
      *pos += 1;
      return evaluate_equality(exp, pos, mode, op);
    case BINOP_BITWISE_AND:
    case BINOP_BITWISE_IOR:
    case BINOP_BITWISE_XOR: {
      // Boolean "and" stays boolean, a modular type keeps its type.
      int first = pc + 1;
      // A separate cursor is used, so *pos stays on the operator for the full evaluation that
      // follows. This first pass runs only to learn the left operand's type, to which the result
      // is then cast.
      type *t = value_type(evaluate_subexpression(nullptr, exp, &first, NOSIDE_AVOID_SIDE_EFFECTS));
      value *v = evaluate_subexp_standard(expect_type, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return v;
      return value_cast(t, v);
    }
    case OP_ATR_FIRST:
    case OP_ATR_LAST:
    case OP_ATR_LENGTH:
      *pos += 1;
      return evaluate_bound_attribute(exp, pos, mode, op);
    case OP_FUNCALL:
      return evaluate_call(expect_type, exp, pos, mode);
    case TERNOP_SLICE:
      *pos += 1;
      return evaluate_slice(exp, pos, mode);
    case STRUCTOP_STRUCT:
      return evaluate_component(exp, pos, mode);
    case UNOP_IND:
      *pos += 1;
      return evaluate_dereference(expect_type, exp, pos, mode);
    case OP_STRING: {
      value *v = evaluate_subexp_standard(expect_type, exp, pos, mode);
      type *t = check_typedef(value_type(v));
      if (mode == NOSIDE_SKIP || TYPE_CODE(t) != TYPE_CODE_STRING) return v;
      int length = 0;
      // The text is taken again from the expression elements, with its explicit length, and
      // rebuilt as an array of characters, so that a string literal can be compared with or
      // assigned to the program's own arrays.
      const char *text = element_string(exp, pc, &length);
      return value_from_char_array(text, length,
                                   language_string_char_type_for(exp->language, exp->arch));
    }
    case UNOP_QUAL: {
      type *t = exp->elts[pc + 1].type;
      *pos += 3;
      // Qualification only tells the operand which type is expected; a literal is converted to it,
      // and any other operand is returned with the type it already has, without a cast.
      return evaluate_subexpression(t, exp, pos, mode);
    }
    case OP_TYPE:
      if (mode == NOSIDE_NORMAL) {
        *pos += 3;
        raise_error("Attempt to use a type name as an expression");
      }
      return evaluate_subexp_standard(expect_type, exp, pos, mode);
    case OP_NAME:
    case OP_AGGREGATE:
    case OP_CHOICES:
    case OP_OTHERS:
    case OP_POSITIONAL:
    case OP_DISCRETE_RANGE:
      // These operators have a meaning only inside an aggregate, which the aggregate assignment
      // evaluates itself. Reaching them here in normal mode is an error; in the other modes the
      // whole subtree is stepped over, so that *pos stays in order for the caller.
      if (mode == NOSIDE_NORMAL) {
        if (op == OP_NAME) {
          int length = 0;
          const char *text = element_string(exp, pc, &length);
          raise_error(
              "Undefined name, ambiguous name, or renaming used in component "
              "association: %.*s.",
              length, text);
        }
        if (op == OP_AGGREGATE)
          raise_error("Aggregates only allowed on the right of an assignment");
        raise_error("aggregate apparently mangled");
      }
      return skip_whole(exp, pos);
    case OP_VAR_VALUE:
      return evaluate_variable(expect_type, exp, pos, mode);
    case OP_ATR_IMAGE:
      raise_error("not supported");
    default: {
      value *v = evaluate_subexp_standard(expect_type, exp, pos, mode);
      // A literal takes the scalar type its context expects (fixed point by
      // its scale; against an array it stays a number, for the operator to
      // refuse).
      if ((op == OP_LONG || op == OP_FLOAT) && expect_type && mode != NOSIDE_SKIP &&
          is_scalar_type(expect_type))
        return ada_cast_value(expect_type, v);
      // Whatever the common evaluator returns is fixed for its object in normal mode only. In the
      // other modes it passes unchanged, as fixing a type may need the object's contents.
      return ada_fixed_value_of_mode(v, mode);
    }
  }
}
