// Evaluating Ada expressions: the Ada meaning of integer division,
// remainder and modulus, membership tests and the attributes of arrays and
// discrete types; every other opcode goes to the common evaluator.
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
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

namespace {

type *int_type(expression *exp) { return arch_builtin_types(exp->arch)->bt_int; }

value *boolean_value(expression *exp, bool b) {
  return value_from_integer(language_boolean_type(exp->language, exp->arch), b ? 1 : 0);
}

// Ranges and typedefs seen through to the base type.
type *base_type_of(type *t) {
  t = check_typedef(t);
  while (TYPE_CODE(t) == TYPE_CODE_RANGE && TYPE_TARGET_TYPE(t))
    t = check_typedef(TYPE_TARGET_TYPE(t));
  return t;
}

bool is_discrete(type *t) {
  int code = TYPE_CODE(check_typedef(t));
  return code == TYPE_CODE_ENUM || code == TYPE_CODE_INT || code == TYPE_CODE_RANGE ||
         code == TYPE_CODE_BOOL || code == TYPE_CODE_CHAR;
}

// The bounds of a discrete type; integers by their size and sign.
void discrete_bounds(type *t, int64_t *low, int64_t *high) {
  int code = TYPE_CODE(t);
  if (code == TYPE_CODE_INT || code == TYPE_CODE_CHAR) {
    unsigned bits = static_cast<unsigned>(TYPE_LENGTH(t) * 8);
    if (bits == 0 || bits > 64) raise_error("unable to determine bounds");
    if (TYPE_UNSIGNED(t) || code == TYPE_CODE_CHAR) {
      *low = 0;
      *high = bits == 64 ? -1 : static_cast<int64_t>((uint64_t{1} << bits) - 1);
    } else {
      *low = bits == 64 ? INT64_MIN : -(int64_t{1} << (bits - 1));
      *high = bits == 64 ? INT64_MAX : (int64_t{1} << (bits - 1)) - 1;
    }
    return;
  }
  if (code == TYPE_CODE_BOOL) {
    *low = 0;
    *high = 1;
    return;
  }
  if (code == TYPE_CODE_ENUM && TYPE_NFIELDS(t) > 0) {
    *low = TYPE_FIELD(t, 0).loc.enumval;
    *high = TYPE_FIELD(t, TYPE_NFIELDS(t) - 1).loc.enumval;
    return;
  }
  *low = ada_discrete_type_low_bound(t);
  *high = ada_discrete_type_high_bound(t);
}

const char *operator_symbol(exp_opcode op) {
  return op == BINOP_DIV ? "/" : op == BINOP_REM ? "rem" : "mod";
}

// A fixed-point value as the number it stands for.
value *fixed_as_double(expression *exp, value *v) {
  if (!ada_is_encoded_fixed_point(value_type(v))) return v;
  return ada_fixed_to_numeric(arch_builtin_types(exp->arch)->bt_double, v);
}

value *evaluate_arithmetic(expression *exp, int *pos, noside mode, exp_opcode op) {
  value *left = evaluate_subexpression(nullptr, exp, pos, mode);
  value *right = evaluate_subexpression(nullptr, exp, pos, mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) {
    promote_binary_operands(exp->language, exp->arch, &left, &right);
    return value_zeroed(value_type(left), not_lval);
  }
  left = fixed_as_double(exp, left);
  right = fixed_as_double(exp, right);
  promote_binary_operands(exp->language, exp->arch, &left, &right);
  if (op != BINOP_MUL && is_integral_type(base_type_of(value_type(left))) &&
      is_integral_type(base_type_of(value_type(right))) && value_to_longest(right) == 0)
    raise_error("second operand of %s must not be zero.", operator_symbol(op));
  return value_binary_op(left, right, op);
}

// The bounds of an array value or type in a dimension (from 1), for the
// attribute of that name.
void array_bounds(type *t, int64_t dim, int64_t *low, int64_t *high, type **index,
                  const char *attribute) {
  t = check_typedef(t);
  if (TYPE_CODE(t) != TYPE_CODE_ARRAY)
    raise_error("attempt to take bound of something that is not an array");
  if (dim < 1) raise_error("invalid dimension number to '%s", attribute);
  for (int64_t d = 1; d < dim; d++) {
    t = check_typedef(TYPE_TARGET_TYPE(t));
    if (TYPE_CODE(t) != TYPE_CODE_ARRAY) raise_error("invalid dimension number to '%s", attribute);
  }
  if (!array_type_bounds(t, low, high)) raise_error("unable to determine array bounds");
  *index = TYPE_NFIELDS(t) > 0 ? TYPE_INDEX_TYPE(t) : nullptr;
}

value *evaluate_bound_attribute(expression *exp, int *pos, noside mode, exp_opcode op) {
  type *prefix_type = nullptr;
  value *prefix = nullptr;
  if (exp->elts[*pos].opcode == OP_TYPE) {
    prefix_type = check_typedef(exp->elts[*pos + 1].type);
    *pos += 3;
  } else {
    prefix = evaluate_subexpression(nullptr, exp, pos, mode);
  }
  if (exp->elts[*pos].opcode != OP_LONG)
    raise_error("Invalid operand to '%s", op == OP_ATR_FIRST  ? "first"
                                          : op == OP_ATR_LAST ? "last"
                                                              : "length");
  int64_t dim = value_to_longest(evaluate_subexpression(nullptr, exp, pos, mode));
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  if (prefix && ada_is_array_descriptor(value_type(prefix))) prefix = ada_array_to_simple(prefix);
  if (prefix && ada_is_constrained_packed_array(value_type(prefix)))
    prefix = ada_unpack_array_value(prefix);
  if (!prefix && ada_is_constrained_packed_array(prefix_type)) {
    type *decoded = ada_packed_array_shadow_type(prefix_type);
    if (decoded) prefix_type = decoded;
  }
  type *t = prefix ? check_typedef(value_type(prefix)) : prefix_type;
  if (prefix && TYPE_CODE(t) == TYPE_CODE_PTR) {
    prefix = value_dereference(prefix);
    t = check_typedef(value_type(prefix));
  }
  if (!prefix && is_discrete(t)) {
    if (op == OP_ATR_LENGTH) raise_error("the 'length attribute applies only to array types");
    int64_t low, high;
    discrete_bounds(t, &low, &high);
    if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(t, not_lval);
    return value_from_integer(t, op == OP_ATR_FIRST ? low : high);
  }
  if (!prefix && TYPE_CODE(t) == TYPE_CODE_FLT) raise_error("unimplemented type attribute");
  int64_t low, high;
  type *index = nullptr;
  static const char *const names[] = {"first", "last", "length"};
  array_bounds(t, dim, &low, &high, &index, names[op - OP_ATR_FIRST]);
  type *result = op == OP_ATR_LENGTH || !index ? int_type(exp) : index;
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(result, not_lval);
  // An empty range may well have a negative length.
  if (op == OP_ATR_LENGTH) return value_from_integer(result, high - low + 1);
  return value_from_integer(result, op == OP_ATR_FIRST ? low : high);
}

// Addition and subtraction: on an access value its address moves; on
// fixed-point values both must be of one type (their raw values add); the
// result has the first operand's type.
value *evaluate_additive(expression *exp, int *pos, noside mode, exp_opcode op) {
  value *left = evaluate_subexpression(nullptr, exp, pos, mode);
  value *right = evaluate_subexpression(nullptr, exp, pos, mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  auto address_sum = [op](type *t, value *a, value *b) {
    LONGEST x = value_to_longest(a), y = value_to_longest(b);
    return value_from_integer(t, op == BINOP_ADD ? x + y : x - y);
  };
  if (TYPE_CODE(check_typedef(value_type(left))) == TYPE_CODE_PTR)
    return address_sum(value_type(left), left, right);
  if (op == BINOP_ADD && TYPE_CODE(check_typedef(value_type(right))) == TYPE_CODE_PTR)
    return address_sum(value_type(right), left, right);
  type *lt = value_type(left), *rt = value_type(right);
  if ((ada_is_encoded_fixed_point(lt) || ada_is_encoded_fixed_point(rt)) &&
      check_typedef(lt) != check_typedef(rt))
    raise_error(op == BINOP_ADD ? "Operands of fixed-point addition must have the same type"
                                : "Operands of fixed-point subtraction must have the same type");
  type *result = lt;
  while (TYPE_CODE(check_typedef(result)) == TYPE_CODE_REF &&
         TYPE_TARGET_TYPE(check_typedef(result)))
    result = TYPE_TARGET_TYPE(check_typedef(result));
  promote_binary_operands(exp->language, exp->arch, &left, &right);
  return value_cast(result, value_binary_op(left, right, op));
}

// Arrays are equal when they hold the same bytes; other values compare
// as the common evaluator does.
value *evaluate_equality(expression *exp, int *pos, noside mode, exp_opcode op) {
  value *left = evaluate_subexpression(nullptr, exp, pos, mode);
  value *right = evaluate_subexpression(value_type(left), exp, pos, mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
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
    left = simple(left);
    right = simple(right);
    if (TYPE_CODE(check_typedef(value_type(left))) != TYPE_CODE_ARRAY ||
        TYPE_CODE(check_typedef(value_type(right))) != TYPE_CODE_ARRAY)
      raise_error("Attempt to compare array with non-array");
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
  if (value_type(v) == lt) return v;
  type *l = check_typedef(lt);
  type *r = check_typedef(value_type(v));
  if (TYPE_CODE(r) == TYPE_CODE_PTR && TYPE_CODE(l) == TYPE_CODE_ARRAY) {
    v = value_dereference(v);
    r = check_typedef(value_type(v));
  }
  if (TYPE_CODE(l) != TYPE_CODE_ARRAY || TYPE_CODE(r) != TYPE_CODE_ARRAY) return v;
  int64_t llow, lhigh, rlow, rhigh;
  if (!array_type_bounds(l, &llow, &lhigh) || !array_type_bounds(r, &rlow, &rhigh))
    raise_error("unable to determine array bounds");
  int64_t count = lhigh < llow ? 0 : lhigh - llow + 1;
  if (count != (rhigh < rlow ? 0 : rhigh - rlow + 1))
    raise_error("cannot assign arrays of different length");
  type *le = check_typedef(TYPE_TARGET_TYPE(l)), *re = check_typedef(TYPE_TARGET_TYPE(r));
  if (is_integral_type(le) && is_integral_type(re) && TYPE_LENGTH(re) < TYPE_LENGTH(le)) {
    ada_check_varsize_limit(l);
    value *widened = new_value(lt);
    zek_byte *out = value_get_writable_contents(widened);
    for (int64_t i = 0; i < count; i++) {
      value *e = value_cast(TYPE_TARGET_TYPE(l), value_element_at(v, rlow + i, rlow));
      std::memcpy(out + i * TYPE_LENGTH(le), value_get_contents(e), TYPE_LENGTH(le));
    }
    return widened;
  }
  if (TYPE_LENGTH(le) != TYPE_LENGTH(re)) raise_error("Incompatible types in assignment");
  return ada_retype_value(v, lt);
}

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
  while (pending > 0) {
    int oplen, nargs;
    ada_operator_length_forward(exp, *pos, &oplen, &nargs);
    *pos += oplen;
    pending += nargs - 1;
    if (pending > 0 && *pos >= exp->nelts) raise_error("Invalid expression");
  }
  return skipped_value(exp);
}

}  // namespace

value *ada_evaluate_subexpression(type *expect_type, expression *exp, int *pos, noside mode) {
  int pc = *pos;
  exp_opcode op = exp->elts[pc].opcode;
  switch (op) {
    case BINOP_ASSIGN: {
      if (ada_assignment_has_aggregate(exp, pc))
        return ada_evaluate_aggregate_assignment(exp, pos, mode);
      *pos += 1;
      value *left = evaluate_subexpression(nullptr, exp, pos, mode);
      // A convenience variable takes what is assigned as it is.
      bool internal = value_lval_const(left) == lval_internalvar;
      value *right = evaluate_subexpression(internal ? nullptr : value_type(left), exp, pos, mode);
      if (mode == NOSIDE_SKIP || mode == NOSIDE_AVOID_SIDE_EFFECTS) return left;
      if (!internal) {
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
    case OP_ATR_SIZE: {
      *pos += 1;
      value *v = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      type *t = check_typedef(value_type(v));
      if (TYPE_CODE(t) == TYPE_CODE_REF) t = check_typedef(TYPE_TARGET_TYPE(t));
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(int_type(exp), not_lval);
      return value_from_integer(int_type(exp), static_cast<LONGEST>(TYPE_LENGTH(t)) * 8);
    }
    case OP_ATR_MIN:
    case OP_ATR_MAX: {
      *pos += 4;  // the operator and its type prefix
      value *a = evaluate_subexpression(nullptr, exp, pos, mode);
      value *b = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(value_type(a), not_lval);
      promote_binary_operands(exp->language, exp->arch, &a, &b);
      return value_binary_op(a, b, op == OP_ATR_MIN ? BINOP_MIN : BINOP_MAX);
    }
    case OP_ATR_POS: {
      *pos += 4;
      value *v = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(int_type(exp), not_lval);
      type *t = check_typedef(value_type(v));
      if (TYPE_CODE(t) == TYPE_CODE_REF) {
        v = value_dereference(v);
        t = check_typedef(value_type(v));
      }
      if (!is_discrete(t)) raise_error("'POS only defined on discrete types");
      int64_t position;
      if (!discrete_value_index(t, value_to_longest(v), &position))
        raise_error("enumeration value is invalid: can't find 'POS");
      return value_from_integer(int_type(exp), position);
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
      if (TYPE_CODE(real) == TYPE_CODE_ENUM) {
        if (n < 0 || n >= TYPE_NFIELDS(real)) raise_error("argument to 'VAL out of range");
        return value_from_integer(t, TYPE_FIELD(real, n).loc.enumval);
      }
      return value_from_integer(t, n);
    }
    case TERNOP_IN_RANGE: {
      *pos += 1;
      value *x = evaluate_subexpression(nullptr, exp, pos, mode);
      value *low = evaluate_subexpression(nullptr, exp, pos, mode);
      value *high = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      return in_range(exp, x, low, high);
    }
    case BINOP_IN_BOUNDS: {
      int64_t dim = exp->elts[pc + 1].longconst;
      *pos += 3;
      value *x = evaluate_subexpression(nullptr, exp, pos, mode);
      value *array = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return boolean_value(exp, false);
      int64_t low, high;
      type *index = nullptr;
      array_bounds(value_type(array), dim, &low, &high, &index, "range");
      type *bound_type = index ? index : value_type(x);
      return in_range(exp, x, value_from_integer(bound_type, low),
                      value_from_integer(bound_type, high));
    }
    case UNOP_IN_RANGE: {
      type *t = exp->elts[pc + 1].type;
      *pos += 3;
      value *x = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      type *real = check_typedef(t);
      if (TYPE_CODE(real) != TYPE_CODE_RANGE) {
        ada_limited_warning("Membership test incompletely implemented; always returns true");
        return boolean_value(exp, true);
      }
      return in_range(exp, x, value_from_integer(t, ada_discrete_type_low_bound(real)),
                      value_from_integer(t, ada_discrete_type_high_bound(real)));
    }
    case OP_FUNCALL: {
      // Indexing an array (or what an access value designates) is written
      // as a call; everything else is a call.
      int nargs = static_cast<int>(exp->elts[pc + 1].longconst);
      int save = *pos;
      *pos += 3;
      value *callee = evaluate_subexpression(nullptr, exp, pos, NOSIDE_AVOID_SIDE_EFFECTS);
      bool descriptor = ada_is_array_descriptor(value_type(callee));
      bool packed = ada_is_constrained_packed_array(value_type(callee));
      type *t = check_typedef(value_type(callee));
      if (descriptor) t = check_typedef(value_type(callee));
      if (TYPE_CODE(t) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(t) &&
          TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(t))) == TYPE_CODE_ARRAY)
        t = check_typedef(TYPE_TARGET_TYPE(t));
      if (TYPE_CODE(t) != TYPE_CODE_ARRAY && !descriptor && !packed) {
        type *called = t;
        if (TYPE_CODE(called) == TYPE_CODE_PTR) {
          type *target =
              TYPE_TARGET_TYPE(called) ? check_typedef(TYPE_TARGET_TYPE(called)) : nullptr;
          if (!target ||
              (TYPE_CODE(target) != TYPE_CODE_FUNC && TYPE_CODE(target) != TYPE_CODE_STRUCT)) {
            raise_error("cannot subscript or call something of type `%s'",
                        type_as_string(value_type(callee)).c_str());
          }
          called = target;
        }
        if (TYPE_CODE(called) == TYPE_CODE_STRUCT) raise_error("cannot subscript or call a record");
        if (TYPE_CODE(called) != TYPE_CODE_FUNC && TYPE_CODE(called) != TYPE_CODE_INTERNAL_FUNCTION)
          raise_error("Attempt to index or call something other than an array or function");
        *pos = save;
        return evaluate_subexp_standard(expect_type, exp, pos, mode);
      }
      if (descriptor && ada_descriptor_dimensions(value_type(callee)) != nargs)
        raise_error("wrong number of subscripts; expecting %d",
                    ada_descriptor_dimensions(value_type(callee)));
      *pos = save + 3;
      value *array = evaluate_subexpression(nullptr, exp, pos, mode);
      std::vector<value *> indexes;
      for (int i = 0; i < nargs; i++)
        indexes.push_back(evaluate_subexpression(nullptr, exp, pos, mode));
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      if (descriptor) array = ada_array_to_simple(array);
      if (TYPE_CODE(check_typedef(value_type(array))) == TYPE_CODE_PTR)
        array = value_dereference(array);
      if (ada_is_constrained_packed_array(value_type(array))) array = ada_unpack_array_value(array);
      if (ada_array_element_bitsize(value_type(array)) != 0) {
        if (mode == NOSIDE_AVOID_SIDE_EFFECTS) {
          type *element = check_typedef(value_type(array));
          for (int i = 0; i < nargs && TYPE_CODE(element) == TYPE_CODE_ARRAY; i++)
            element = check_typedef(TYPE_TARGET_TYPE(element));
          return value_zeroed(element, not_lval);
        }
        return ada_packed_subscript(array, nargs, indexes.data());
      }
      for (int i = 0; i < nargs; i++) {
        type *level = check_typedef(value_type(array));
        if (TYPE_CODE(level) != TYPE_CODE_ARRAY)
          raise_error("too many subscripts (%d expected)", i);
        int64_t low, high;
        if (!array_type_bounds(level, &low, &high)) raise_error("unable to determine array bounds");
        LONGEST index = value_to_longest(indexes[i]);
        if (mode == NOSIDE_AVOID_SIDE_EFFECTS && i == nargs - 1)
          return value_zeroed(check_typedef(TYPE_TARGET_TYPE(level)), lval_memory);
        array = value_element_at(array, index, low);
      }
      return array;
    }
    case TERNOP_SLICE: {
      *pos += 1;
      value *array = evaluate_subexpression(nullptr, exp, pos, mode);
      value *low = evaluate_subexpression(nullptr, exp, pos, mode);
      value *high = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      if (ada_is_constrained_packed_array(value_type(array)) ||
          ada_array_element_bitsize(value_type(array)) != 0)
        raise_error("cannot slice a packed array");
      if (ada_is_array_descriptor(value_type(array))) array = ada_array_to_simple(array);
      // For its type only, a slice is the array itself.
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS &&
          TYPE_CODE(check_typedef(value_type(array))) == TYPE_CODE_ARRAY)
        return array;
      LONGEST l = value_to_longest(low), h = value_to_longest(high);
      if (l < INT32_MIN || l > INT32_MAX || h < INT32_MIN || h > INT32_MAX)
        raise_error("Value out of range.");
      LONGEST length = h < l ? 0 : h - l + 1;
      return value_subrange(array, static_cast<int>(l), static_cast<int>(length));
    }
    case STRUCTOP_STRUCT: {
      // Components inside wrappers and the selected variant are the
      // record's own; what this search does not find the common
      // evaluator reports.
      int len = static_cast<int>(exp->elts[pc + 1].longconst);
      const char *name = exp->elts[pc + 2].string;
      int after = pc + 4 + bytes_to_exp_elem(len + 1);
      *pos = after;
      value *record = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      value *target = ada_component_record(record);
      type *t = check_typedef(value_type(target));
      // For its type only, the component is the record type's own.
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS)
        if (type *component = ada_field_type_by_name(value_type(target), name, true, true))
          return value_zeroed(ada_aligned_type_of(component), lval_memory);
      if (TYPE_CODE(t) == TYPE_CODE_STRUCT) return ada_component_value(target, name, false);
      if (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION)
        raise_error("Attempt to extract a component of a value that is not a record.");
      *pos = pc;
      return evaluate_subexp_standard(expect_type, exp, pos, mode);
    }
    case UNOP_IND: {
      // An access to an unconstrained array designates the array with the
      // descriptor's bounds.
      *pos += 1;
      int operand = *pos;
      value *v = evaluate_subexpression(nullptr, exp, pos, NOSIDE_AVOID_SIDE_EFFECTS);
      if (!ada_is_array_descriptor(value_type(v))) {
        type *real = check_typedef(value_type(v));
        int code = TYPE_CODE(real);
        bool designated = code == TYPE_CODE_PTR || code == TYPE_CODE_REF;
        // For its type, a tagged object is read to learn its actual type.
        if (mode == NOSIDE_AVOID_SIDE_EFFECTS && designated &&
            ada_has_tag_field(TYPE_TARGET_TYPE(real), false)) {
          *pos = operand;
          value *p =
              ada_dereference_reference(evaluate_subexpression(nullptr, exp, pos, NOSIDE_NORMAL));
          value *object = TYPE_CODE(check_typedef(value_type(p))) == TYPE_CODE_PTR
                              ? ada_dereference_pointer(p)
                              : p;
          return value_zeroed(value_type(object), lval_memory);
        }
        if (!designated && code != TYPE_CODE_INT && code != TYPE_CODE_ARRAY)
          raise_error("Attempt to take contents of a non-pointer value.");
        if (mode != NOSIDE_NORMAL || !designated) {
          *pos = pc;
          return evaluate_subexp_standard(expect_type, exp, pos, mode);
        }
        // A tagged object designated through an interface is the whole
        // object.
        *pos = operand;
        v = ada_dereference_reference(evaluate_subexpression(nullptr, exp, pos, NOSIDE_NORMAL));
        if (TYPE_CODE(check_typedef(value_type(v))) != TYPE_CODE_PTR) return v;
        return ada_dereference_pointer(v);
      }
      *pos = operand;
      v = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      return ada_array_to_simple(v);
    }
    case OP_STRING: {
      value *v = evaluate_subexp_standard(expect_type, exp, pos, mode);
      type *t = check_typedef(value_type(v));
      if (mode != NOSIDE_NORMAL || TYPE_CODE(t) != TYPE_CODE_STRING) return v;
      int length = 0;
      const char *text = element_string(exp, pc, &length);
      return value_from_char_array(text, length,
                                   language_string_char_type_for(exp->language, exp->arch));
    }
    case UNOP_CAST: {
      type *t = exp->elts[pc + 1].type;
      *pos += 3;
      value *v = evaluate_subexpression(t, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      return ada_cast_value(t, v);
    }
    case UNOP_ABS: {
      *pos += 1;
      value *v = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      promote_unary_operand(exp->language, exp->arch, &v);
      if (value_less_than(v, value_zeroed(value_type(v), not_lval))) return value_negate(v);
      return v;
    }
    case UNOP_QUAL: {
      type *t = exp->elts[pc + 1].type;
      *pos += 3;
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
    case OP_ATR_MODULUS: {
      type *t = exp->elts[pc + 2].type;
      *pos += 4;
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      type *real = check_typedef(t);
      if (!ada_is_modular(real)) raise_error("'modulus must be applied to modular type");
      int64_t low, high;
      discrete_bounds(real, &low, &high);
      type *base = check_typedef(TYPE_TARGET_TYPE(real));
      ULONGEST modulus = static_cast<ULONGEST>(high) + 1;
      // A base as narrow as the type cannot hold its modulus.
      if (TYPE_LENGTH(base) < 8 && (modulus >> (8 * TYPE_LENGTH(base))) != 0)
        base = arch_builtin_types(exp->arch)->bt_unsigned_long_long;
      return value_from_unsigned_integer(base, modulus);
    }
    case OP_VAR_VALUE:
      if (mode != NOSIDE_SKIP && ada_is_unresolved_symbol(exp->elts[pc + 2].symbol))
        raise_error("Unexpected unresolved symbol, %s, during evaluation",
                    symbol_source_name(exp->elts[pc + 2].symbol));
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS &&
          ada_has_tag_field(symbol_type(exp->elts[pc + 2].symbol), false)) {
        // The static type of a tagged object is the one its tag names.
        value *object = evaluate_subexp_standard(expect_type, exp, pos, NOSIDE_NORMAL);
        return value_zeroed(value_type(ada_tagged_value_of(object)), not_lval);
      }
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) {
        type *t = symbol_type(exp->elts[pc + 2].symbol);
        if (t && ada_dynamic_template_type(t)) {
          *pos += 4;
          return value_zeroed(ada_static_fixed_type(t), not_lval);
        }
      }
      return ada_fixed_value_of_mode(evaluate_subexp_standard(expect_type, exp, pos, mode), mode);
    case OP_ATR_TAG: {
      *pos += 1;
      value *object = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      object = value_strip_reference(object);
      type *t = check_typedef(value_type(object));
      if (TYPE_CODE(t) != TYPE_CODE_STRUCT || !ada_has_tag_field(t, false))
        raise_error("There is no member named _tag.");
      type *container;
      int fieldno, offset;
      if (!ada_find_component("_tag", t, value_get_contents(object), TYPE_LENGTH(t), &container,
                              &fieldno, &offset))
        raise_error("There is no member named _tag.");
      value *tag = value_primitive_field(object, offset, fieldno, container);
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(value_type(tag), not_lval);
      return tag;
    }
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
      return ada_fixed_value_of_mode(v, mode);
    }
  }
}
