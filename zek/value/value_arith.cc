// Arithmetic on values.  Integers compute in 64 bits, signed or unsigned
// by the promoted type, and are stored back in the result type's length
// and byte order; floats go to the target floating-point layer.
#include "zek/value/value_arith.h"

#include <climits>
#include <cstring>
#include <string>

#include "zek/arch/arch.h"
#include "zek/types/builtin_types.h"
#include "zek/types/language_record.h"
#include "zek/types/types.h"
#include "zek/value/overload.h"
#include "zek/value/target_float.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_members.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"
#include "zek/value/value_hooks.h"
#include "zek/value_record/value_contents.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

// Evaluates binary and unary operators on values by looking at the operand types. value_binary_op
// is the hub: scalars go on to float, boolean or integer work, while vectors are split into
// elements that each come back through the hub. Equality, ordering and negation reuse it, and
// subscripts are resolved either by pointer addition or by cutting an element out of the array's
// value. Struct operands have a separate route, value_x_binop and value_x_unop, which the hub does
// not pick by itself. The current language steers operator lookup and subscripting, and bad
// operands leave by raising an error.
static const char zek_source_file[] = "zek/value-arith";

// Does not resolve typedefs, so callers pass a type that has already been through check_typedef; a
// typedef of a vector would otherwise test false.
static bool is_vector(type *t) { return TYPE_CODE(t) == TYPE_CODE_ARRAY && TYPE_VECTOR(t); }

// Narrows to int by range check instead of truncation, so a repeat count of 4294967297 raises an
// error and does not quietly become 1.
static int value_to_int_checked(value *v) {
  LONGEST n = value_to_longest(v);
  if (n < INT_MIN || n > INT_MAX) raise_error("Value out of range.");
  return static_cast<int>(n);
}

// ---- user-defined operators

static bool struct_operand_type(type *t) {
  // Typedefs are resolved twice, before and after a reference is removed, because a reference may
  // itself be named by a typedef and may also refer to one. A pointer to a struct does not count.
  t = check_typedef(t);
  if (is_reference_code(TYPE_CODE(t))) t = check_typedef(TYPE_TARGET_TYPE(t));
  return TYPE_CODE(t) == TYPE_CODE_STRUCT;
}

// One struct operand on either side is enough here, although value_x_binop goes on to demand that
// the left one be a struct. Assignment and concatenation are excluded whatever the types.
bool binop_types_are_user_defined(exp_opcode op, type *type1, type *type2) {
  if (op == BINOP_ASSIGN || op == BINOP_CONCAT) return false;
  return struct_operand_type(type1) || struct_operand_type(type2);
}

bool binop_operands_are_user_defined(exp_opcode op, value *arg1, value *arg2) {
  return binop_types_are_user_defined(op, value_type(arg1), value_type(arg2));
}

// Taking an address is excluded, so & on a struct yields its address and is not looked up as an
// overloaded operator.
bool unop_operand_is_user_defined(exp_opcode op, value *arg) {
  if (op == UNOP_ADDR) return false;
  return struct_operand_type(value_type(arg));
}

// Gives the text that follows "operator" in the function's name. otherop matters only for
// BINOP_ASSIGN_MODIFY, where it names the arithmetic half: with BINOP_ADD the result is "+=". An
// opcode with no spelling raises, so a null pointer is not returned.
static const char *binop_spelling(exp_opcode op, exp_opcode otherop) {
  switch (op) {
    case BINOP_ADD:
      return "+";
    case BINOP_SUB:
      return "-";
    case BINOP_MUL:
      return "*";
    case BINOP_DIV:
      return "/";
    case BINOP_REM:
      return "%";
    case BINOP_LSH:
      return "<<";
    case BINOP_RSH:
      return ">>";
    case BINOP_LOGICAL_AND:
      return "&&";
    case BINOP_LOGICAL_OR:
      return "||";
    case BINOP_BITWISE_AND:
      return "&";
    case BINOP_BITWISE_IOR:
      return "|";
    case BINOP_BITWISE_XOR:
      return "^";
    case BINOP_EQUAL:
      return "==";
    case BINOP_NOTEQUAL:
      return "!=";
    case BINOP_LESS:
      return "<";
    case BINOP_GTR:
      return ">";
    case BINOP_LEQ:
      return "<=";
    case BINOP_GEQ:
      return ">=";
    case BINOP_ASSIGN:
      return "=";
    case BINOP_SUBSCRIPT:
      return "[]";
    case BINOP_MIN:
      return "<?";
    case BINOP_MAX:
      return ">?";
    case BINOP_ASSIGN_MODIFY:
      switch (otherop) {
        case BINOP_ADD:
          return "+=";
        case BINOP_SUB:
          return "-=";
        case BINOP_MUL:
          return "*=";
        case BINOP_DIV:
          return "/=";
        case BINOP_REM:
          return "%=";
        case BINOP_BITWISE_AND:
          return "&=";
        case BINOP_BITWISE_IOR:
          return "|=";
        case BINOP_BITWISE_XOR:
          return "^=";
        default:
          break;
      }
      break;
    default:
      break;
  }
  raise_error("Invalid binary operation specified.");
}

// Prefix and postfix forms share a spelling, so extra_zero reports the postfix ones. It is set on
// each successful return, which lets value_x_unop leave its variable uninitialized.
static const char *unop_spelling(exp_opcode op, bool *extra_zero) {
  *extra_zero = false;
  switch (op) {
    case UNOP_NEG:
      return "-";
    case UNOP_LOGICAL_NOT:
      return "!";
    case UNOP_COMPLEMENT:
      return "~";
    case UNOP_IND:
      return "*";
    case UNOP_PREINCREMENT:
      return "++";
    case UNOP_POSTINCREMENT:
      *extra_zero = true;
      return "++";
    case UNOP_PREDECREMENT:
      return "--";
    case UNOP_POSTDECREMENT:
      *extra_zero = true;
      return "--";
    case UNOP_PLUS:
      return "+";
    case STRUCTOP_PTR:
      return "->";
    default:
      raise_error("Invalid unary operation specified.");
  }
}

// On entry args[0] is the address of the object, the form a method expects. A method match is
// preferred to a free function, and args is changed in place when a free function wins, so callers
// must read args again after the call.
value *find_cplus_operator(std::vector<value *> &args, const char *name, int *static_memfuncp,
                           noside mode) {
  value *method = nullptr;
  symbol *function = nullptr;
  find_overload_match(args, name, OLOAD_BOTH, &args[0], nullptr, &method, &function,
                      static_memfuncp, false, mode);
  if (method) return method;
  if (function) {
    // A free operator takes the object itself, not its address.
    args[0] = value_dereference(args[0]);
    // No block or frame is needed to read a function symbol, hence the null block.
    return variable_value_in_block(function, nullptr);
  }
  raise_error("Could not find %s.", name);
}

// Finds "operator<spelling>" for the object and calls it with the
// arguments (the object's address first): in C++ by overload resolution
// over methods and free functions, elsewhere as a member.
static value *call_user_operator(value *object, std::vector<value *> &args, const char *name,
                                 noside mode) {
  int static_memfunc = 0;
  value *fn;
  if (current_language()->la_language == language_cplus) {
    fn = find_cplus_operator(args, name, &static_memfunc, mode);
  } else {
    // The lookup takes the address of this pointer and could replace it, so a copy is passed and
    // object stays as it was for value_lval_const below.
    value *obj = object;
    try {
      fn = value_struct_member(&obj, &args, name, &static_memfunc, "structure");
    } catch (const zek_exception_error &ex) {
      // Only a failed lookup is reworded to name the operator; other errors, such as a failed
      // read, pass through unchanged.
      if (ex.error != ERRCODE_NOT_FOUND) throw;
      raise_error_with_code(ERRCODE_NOT_FOUND, "member function %s not found", name);
    }
  }
  // Built after the lookup because find_cplus_operator may have replaced args[0] with the object
  // itself. A static member function has no object parameter, so the first argument is dropped for
  // it.
  std::vector<value *> call_args(static_memfunc ? args.begin() + 1 : args.begin(), args.end());
  type *fn_type = check_typedef(value_type(fn));
  // An xmethod is not a function in the program being debugged, so it has its own call and its own
  // way to find the return type. It receives the full args, object included, which is why the
  // static case is asserted away.
  if (TYPE_CODE(fn_type) == TYPE_CODE_XMETHOD) {
    zek_assert_as(static_memfunc == 0, "static_memfuncp == 0");
    // When side effects are to be avoided nothing is called: a zero value of the return type
    // stands in, which is enough for a caller that needs only the type.
    if (mode == NOSIDE_AVOID_SIDE_EFFECTS) {
      type *rt = result_type_of_xmethod(fn, args);
      if (!rt) raise_error("Xmethod is missing return type.");
      return value_zeroed(rt, value_lval_const(object));
    }
    return call_xmethod(fn, args);
  }
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS)
    return value_zeroed(TYPE_TARGET_TYPE(fn_type), value_lval_const(object));
  return call_function_in_inferior(fn, nullptr, call_args);
}

// Builds the name, for example "operator+", and passes the left operand by address and the right
// one by value. References are removed first so that the struct test and the address both apply to
// the referenced object.
value *value_x_binop(value *arg1, value *arg2, exp_opcode op, exp_opcode otherop, noside mode) {
  arg1 = value_strip_reference(arg1);
  arg2 = value_strip_reference(arg2);
  if (TYPE_CODE(check_typedef(value_type(arg1))) != TYPE_CODE_STRUCT)
    raise_error("Can't do that binary op on that type");
  std::vector<value *> args{value_take_address(arg1), arg2};
  std::string name = std::string("operator") + binop_spelling(op, otherop);
  return call_user_operator(arg1, args, name.c_str(), mode);
}

// Works as value_x_binop does with a single operand, except that postfix ++ and -- gain a second
// argument.
value *value_x_unop(value *arg1, exp_opcode op, noside mode) {
  arg1 = value_strip_reference(arg1);
  if (TYPE_CODE(check_typedef(value_type(arg1))) != TYPE_CODE_STRUCT)
    raise_error("Can't do that unary op on that type");
  bool extra_zero;
  std::string name = std::string("operator") + unop_spelling(op, &extra_zero);
  std::vector<value *> args{value_take_address(arg1)};
  // C++ tells postfix from prefix by a dummy int parameter, so x++ is looked up as operator++(int)
  // with a 0 of the target's int type. Without it, overload resolution would be offered the prefix
  // form's arguments.
  if (extra_zero)
    args.push_back(
        value_from_integer(arch_builtin_types(get_type_arch(value_type(arg1)))->bt_int, 0));
  return call_user_operator(arg1, args, name.c_str(), mode);
}

// ---- scalar operations

static value *float_binop(value *arg1, value *arg2, exp_opcode op) {
  type *t1 = check_typedef(value_type(arg1));
  type *t2 = check_typedef(value_type(arg2));
  bool f1 = value_is_float_checked(arg1), f2 = value_is_float_checked(arg2);
  type *result_type;
  if (f1 && f2)
    result_type = TYPE_LENGTH(t2) > TYPE_LENGTH(t1) ? t2 : t1;
  else
    result_type = f1 ? t1 : t2;
  // The type codes differ when one operand is decimal and the other binary; these are refused
  // because no common format is chosen for them.
  if (f1 && f2 && TYPE_CODE(t1) != TYPE_CODE(t2))
    raise_error("Mixing decimal floating types with other floating types is not allowed.");
  size_t length = TYPE_LENGTH(result_type);
  // Both operands in the result's floating format: an integer operand is
  // converted into the other operand's type.
  std::vector<zek_byte> x(length), y(length);
  // Fills buf and returns the type its bytes are in. A float operand keeps its own type, so xt and
  // yt may differ in length, and both are passed on along with the result type.
  auto as_float = [&](value *arg, type *t, bool is_float, type *other,
                      std::vector<zek_byte> &buf) -> type * {
    if (is_float) {
      buf.assign(value_get_contents(arg), value_get_contents(arg) + TYPE_LENGTH(t));
      return t;
    }
    if (!is_integral_type(t))
      raise_error("Don't know how to convert from %s to %s.", TYPE_NAME(t) ? TYPE_NAME(t) : "",
                  TYPE_NAME(other) ? TYPE_NAME(other) : "");
    buf.assign(TYPE_LENGTH(other), 0);
    LONGEST n = value_to_longest(arg);
    // The signedness picks the conversion: the same 64 bits that mean -1 when signed mean
    // 18446744073709551615 when unsigned.
    if (TYPE_UNSIGNED(t))
      target_float_set_ulongest(buf.data(), other, static_cast<ULONGEST>(n));
    else
      target_float_set_longest(buf.data(), other, n);
    return other;
  };
  type *xt = as_float(arg1, t1, f1, f1 ? t1 : t2, x);
  type *yt = as_float(arg2, t2, f2, f2 ? t2 : t1, y);
  value *v = new_value(result_type);
  target_float_binop(op, x.data(), xt, y.data(), yt, value_get_raw_contents(v), result_type);
  return v;
}

// Accepts just the three bitwise operators and the two equality tests. The result takes the left
// operand's type, so operand order matters for mixed types: a boolean & an integer gives a
// boolean, the reverse gives an integer.
static value *bool_binop(value *arg1, value *arg2, exp_opcode op) {
  LONGEST v1 = value_to_longest(arg1), v2 = value_to_longest(arg2), r;
  switch (op) {
    case BINOP_BITWISE_AND:
      r = v1 & v2;
      break;
    case BINOP_BITWISE_IOR:
      r = v1 | v2;
      break;
    case BINOP_BITWISE_XOR:
      r = v1 ^ v2;
      break;
    case BINOP_EQUAL:
      r = v1 == v2;
      break;
    case BINOP_NOTEQUAL:
      r = v1 != v2;
      break;
    default:
      raise_error("Invalid operation on booleans.");
  }
  type *result_type = value_type(arg1);
  value *v = new_value(result_type);
  signed_integer_to_bytes(value_get_raw_contents(v), TYPE_LENGTH(check_typedef(result_type)),
                          type_byte_order(result_type), r);
  return v;
}

// Picks one operand's type, with no widening to int first: the longer one, or at equal length the
// unsigned one. A 4-byte unsigned with an 8-byte signed gives the 8-byte signed type. Shifts and
// powers keep the left type, since the right operand is only a count.
static type *promoted_integer_type(type *t1, type *t2, exp_opcode op) {
  if (op == BINOP_LSH || op == BINOP_RSH || op == BINOP_EXP) return t1;
  if (TYPE_LENGTH(t1) > TYPE_LENGTH(t2)) return t1;
  if (TYPE_LENGTH(t2) > TYPE_LENGTH(t1)) return t2;
  if (TYPE_UNSIGNED(t1)) return t1;
  if (TYPE_UNSIGNED(t2)) return t2;
  return t1;
}

// Squares the base once per exponent bit and multiplies in those whose bit is set. For 3 to the
// 5th, bits 101: r becomes 3, base goes 9 then 81, and r becomes 243. Overflow wraps modulo 2 to
// the 64th, and exponent 0 gives 1, even for base 0.
static ULONGEST integer_power(ULONGEST base, ULONGEST exponent) {
  ULONGEST r = 1;
  while (exponent) {
    if (exponent & 1) r *= base;
    base *= base;
    exponent >>= 1;
  }
  return r;
}

// signed_v2 is the right operand before its conversion to unsigned; it is used by BINOP_EXP alone,
// since a negative exponent can no longer be recognized in v2.
static ULONGEST unsigned_binop(ULONGEST v1, ULONGEST v2, exp_opcode op, LONGEST signed_v2) {
  switch (op) {
    case BINOP_ADD:
      return v1 + v2;
    case BINOP_SUB:
      return v1 - v2;
    case BINOP_MUL:
      return v1 * v2;
    case BINOP_DIV:
    case BINOP_INTDIV:
    case BINOP_REM:
      if (v2 == 0) raise_error("Division by zero");
      return op == BINOP_REM ? v1 % v2 : v1 / v2;
    // Modulus differs from remainder at zero: x mod 0 yields x, while x rem 0 raises.
    case BINOP_MOD:
      return v2 == 0 ? v1 : v1 % v2;
    // The count is reduced modulo 64 because C++ leaves a shift by 64 or more bits undefined; a
    // count of 65 shifts by 1.
    case BINOP_LSH:
      return v1 << (v2 % 64);
    case BINOP_RSH:
      return v1 >> (v2 % 64);
    case BINOP_LOGICAL_AND:
      return v1 && v2;
    case BINOP_LOGICAL_OR:
      return v1 || v2;
    case BINOP_BITWISE_AND:
      return v1 & v2;
    case BINOP_BITWISE_IOR:
      return v1 | v2;
    case BINOP_BITWISE_XOR:
      return v1 ^ v2;
    case BINOP_EQUAL:
      return v1 == v2;
    case BINOP_NOTEQUAL:
      return v1 != v2;
    case BINOP_LESS:
      return v1 < v2;
    case BINOP_GTR:
      return v1 > v2;
    case BINOP_LEQ:
      return v1 <= v2;
    case BINOP_GEQ:
      return v1 >= v2;
    case BINOP_EXP:
      // The exponent's sign is tested as it was read.
      if (signed_v2 < 0) {
        if (v1 == 0) raise_error("Attempt to raise 0 to negative power.");
        return 0;
      }
      return integer_power(v1, v2);
    case BINOP_MIN:
      return v1 < v2 ? v1 : v2;
    case BINOP_MAX:
      return v1 > v2 ? v1 : v2;
    default:
      raise_error("Invalid binary operation on numbers.");
  }
}

static LONGEST signed_binop(LONGEST v1, LONGEST v2, exp_opcode op) {
  // Addition, subtraction, multiplication and left shift run on these unsigned copies, where
  // overflow wraps by definition; in the signed type it would be undefined behavior.
  const ULONGEST u1 = static_cast<ULONGEST>(v1), u2 = static_cast<ULONGEST>(v2);
  switch (op) {
    case BINOP_ADD:
      return static_cast<LONGEST>(u1 + u2);
    case BINOP_SUB:
      return static_cast<LONGEST>(u1 - u2);
    case BINOP_MUL:
      return static_cast<LONGEST>(u1 * u2);
    case BINOP_DIV:
    case BINOP_INTDIV:
      if (v2 == 0) raise_error("Division by zero");
      // The one quotient that does not fit wraps, as 64-bit hardware does.
      if (v2 == -1) return static_cast<LONGEST>(0 - u1);
      return v1 / v2;
    case BINOP_REM:
      if (v2 == 0) raise_error("Division by zero");
      // Any number divides evenly by -1, and answering here avoids the most negative value % -1,
      // which is undefined in C++ and can trap.
      if (v2 == -1) return 0;
      return v1 % v2;
    case BINOP_MOD: {
      if (v2 == 0) return v1;
      if (v2 == -1) return 0;
      // C++ truncates toward zero, so the raw remainder has the dividend's sign. For -7 mod 3 it
      // is -1, corrected to 2; for 7 mod -3 it is 1, corrected to -2. A zero remainder is left
      // alone.
      LONGEST r = v1 % v2;
      // Floored: the result takes the divisor's sign.
      if (r != 0 && ((r < 0) != (v2 < 0))) r += v2;
      return r;
    }
    case BINOP_LSH:
      return static_cast<LONGEST>(u1 << (u2 % 64));
    // v1 stays signed here so that the sign bit is copied in from the left: -8 >> 1 is -4. Only
    // the count uses the unsigned copy.
    case BINOP_RSH:
      return v1 >> (u2 % 64);
    case BINOP_LOGICAL_AND:
      return v1 && v2;
    case BINOP_LOGICAL_OR:
      return v1 || v2;
    case BINOP_BITWISE_AND:
      return v1 & v2;
    case BINOP_BITWISE_IOR:
      return v1 | v2;
    case BINOP_BITWISE_XOR:
      return v1 ^ v2;
    case BINOP_EQUAL:
      return v1 == v2;
    case BINOP_NOTEQUAL:
      return v1 != v2;
    case BINOP_LESS:
      return v1 < v2;
    case BINOP_GTR:
      return v1 > v2;
    case BINOP_LEQ:
      return v1 <= v2;
    case BINOP_GEQ:
      return v1 >= v2;
    case BINOP_EXP:
      if (v2 < 0) {
        if (v1 == 0) raise_error("Attempt to raise 0 to negative power.");
        return 0;
      }
      return static_cast<LONGEST>(integer_power(u1, u2));
    case BINOP_MIN:
      return v1 < v2 ? v1 : v2;
    case BINOP_MAX:
      return v1 > v2 ? v1 : v2;
    default:
      raise_error("Invalid binary operation on numbers.");
  }
}

// The order of the tests decides mixed cases: a float operand wins over a boolean one, and a
// boolean over an integer. Comparisons come through here as well, so 5 < 7 on ints yields a 1
// stored in an int.
static value *scalar_binop(value *arg1, value *arg2, exp_opcode op) {
  arg1 = value_strip_reference(arg1);
  arg2 = value_strip_reference(arg2);
  type *t1 = check_typedef(value_type(arg1));
  type *t2 = check_typedef(value_type(arg2));
  bool f1 = value_is_float_checked(arg1), f2 = value_is_float_checked(arg2);
  if ((!f1 && !is_integral_type(t1)) || (!f2 && !is_integral_type(t2)))
    raise_error("Argument to arithmetic operation not a number or boolean.");
  if (f1 || f2) return float_binop(arg1, arg2, op);
  if (TYPE_CODE(t1) == TYPE_CODE_BOOL || TYPE_CODE(t2) == TYPE_CODE_BOOL)
    return bool_binop(arg1, arg2, op);

  type *result_type = promoted_integer_type(t1, t2, op);
  value *v = new_value(result_type);
  zek_byte *out = value_get_raw_contents(v);
  size_t length = TYPE_LENGTH(result_type);
  int order = type_byte_order(result_type);
  LONGEST n1 = value_to_longest(arg1), n2 = value_to_longest(arg2);
  // The promoted type selects the signedness for the operation and the store. Both operands were
  // read as LONGEST, so the casts keep the 64-bit pattern and only change how it is read.
  if (TYPE_UNSIGNED(result_type)) {
    ULONGEST r = unsigned_binop(static_cast<ULONGEST>(n1), static_cast<ULONGEST>(n2), op, n2);
    unsigned_integer_to_bytes(out, length, order, r);
  } else {
    signed_integer_to_bytes(out, length, order, signed_binop(n1, n2, op));
  }
  return v;
}

// A negative return from array_type_bounds means that the bounds cannot be worked out; low and
// high must not be used in that case.
static bool vector_bounds(type *t, int64_t *low, int64_t *high) {
  return array_type_bounds(t, low, high) >= 0;
}

// Requires matching element code, length and signedness as well as identical bounds, and does not
// promote elements. That match is also what makes the fixed-size copy in the loop valid, because
// each element result then has the length of an operand element.
static value *vector_binop(value *arg1, value *arg2, exp_opcode op) {
  type *t1 = check_typedef(value_type(arg1));
  type *t2 = check_typedef(value_type(arg2));
  if (!is_vector(t1) || !is_vector(t2))
    raise_error("Vector operations are only supported among vectors");
  int64_t low1, high1, low2, high2;
  if (!vector_bounds(t1, &low1, &high1) || !vector_bounds(t2, &low2, &high2))
    raise_error("Could not determine the vector bounds");
  type *e1 = check_typedef(TYPE_TARGET_TYPE(t1));
  type *e2 = check_typedef(TYPE_TARGET_TYPE(t2));
  if (TYPE_CODE(e1) != TYPE_CODE(e2) || TYPE_LENGTH(e1) != TYPE_LENGTH(e2) ||
      TYPE_UNSIGNED(e1) != TYPE_UNSIGNED(e2) || low1 != low2 || high1 != high2)
    raise_error("Cannot perform operation on vectors with different types");
  // Created before the mark, so that the result is not among the temporaries made under it; each
  // pass of the loop creates several values.
  value *result = new_value(value_type(arg1));
  scoped_value_mark mark;
  for (int64_t i = 0; i < high1 - low1 + 1; ++i) {
    // Goes back through value_binary_op, so elements follow the ordinary scalar rules, including
    // the error for division by zero, which abandons the whole vector.
    value *r = value_binary_op(value_index_array(arg1, i), value_index_array(arg2, i), op);
    std::memcpy(value_get_writable_contents(result) + i * static_cast<int64_t>(TYPE_LENGTH(e1)),
                value_get_all_contents(r), TYPE_LENGTH(e1));
  }
  return result;
}

value *value_binary_op(value *arg1, value *arg2, exp_opcode op) {
  type *t1 = check_typedef(value_type(arg1));
  type *t2 = check_typedef(value_type(arg2));
  bool v1 = is_vector(t1), v2 = is_vector(t2);
  if (!v1 && !v2) return scalar_binop(arg1, arg2, op);
  if (v1 && v2) return vector_binop(arg1, arg2, op);
  // A reference to whichever parameter is not the vector. Assigning to it below replaces arg1 or
  // arg2 in place, which keeps the operand order for operators such as subtraction.
  value *&scalar = v1 ? arg2 : arg1;
  type *st = check_typedef(value_type(scalar));
  if (!is_floating_type(st) && !is_integral_type(st))
    raise_error("Argument to operation not a number or boolean.");
  scalar = value_vector_widen(scalar, v1 ? value_type(arg1) : value_type(arg2));
  return vector_binop(arg1, arg2, op);
}

// Casts the scalar to the element type once and copies its bytes into each slot, so 7 widened to
// four elements is 7, 7, 7, 7.
value *value_vector_widen(value *scalar, type *vector_type) {
  type *vt = check_typedef(vector_type);
  zek_assert_as(TYPE_CODE(vt) == TYPE_CODE_ARRAY && TYPE_VECTOR(vt),
                "TYPE_CODE (vector_type) == TYPE_CODE_ARRAY && TYPE_VECTOR (vector_type)");
  int64_t low, high;
  if (!vector_bounds(vt, &low, &high)) raise_error("Could not determine the vector bounds");
  type *element = check_typedef(TYPE_TARGET_TYPE(vt));
  value *elval = value_cast(element, scalar);
  type *st = check_typedef(value_type(scalar));
  // Loss is possible only when the element is shorter, so only then is the cast value compared
  // with the original. With 1-byte elements, 300 casts to 44, differs and raises, while 7 passes.
  if (TYPE_LENGTH(element) < TYPE_LENGTH(st) && !values_compare_equal(elval, scalar))
    raise_error("conversion of scalar to vector involves truncation");
  value *v = new_value(vector_type);
  for (int64_t i = 0; i < high - low + 1; ++i)
    std::memcpy(value_get_raw_contents(v) + i * static_cast<int64_t>(TYPE_LENGTH(element)),
                value_get_contents(elval), TYPE_LENGTH(element));
  return v;
}

// ---- comparisons

// Both operands as target floats of the longer length; -1, 0 or 1.
static int float_compare(value *arg1, value *arg2) {
  type *t1 = check_typedef(value_type(arg1));
  type *t2 = check_typedef(value_type(arg2));
  bool f1 = is_floating_type(t1), f2 = is_floating_type(t2);
  if (f1 && f2 && TYPE_CODE(t1) != TYPE_CODE(t2))
    raise_error("Mixing decimal floating types with other floating types is not allowed.");
  // The format an integer operand is converted to. At least one operand must be a float; callers
  // deal with two integers before coming here.
  type *ft = f1 ? t1 : t2;
  // Sized to the longer operand so that either one fits. An 8-byte integer against a 4-byte float
  // gets 8-byte buffers, of which the converted integer's format uses the first 4.
  size_t length = std::max(TYPE_LENGTH(t1), TYPE_LENGTH(t2));
  std::vector<zek_byte> x(length), y(length);
  auto fill = [&](value *arg, type *t, bool is_float, std::vector<zek_byte> &buf) -> type * {
    if (is_float) {
      std::memcpy(buf.data(), value_get_contents(arg), TYPE_LENGTH(t));
      return t;
    }
    LONGEST n = value_to_longest(arg);
    if (TYPE_UNSIGNED(t))
      target_float_set_ulongest(buf.data(), ft, static_cast<ULONGEST>(n));
    else
      target_float_set_longest(buf.data(), ft, n);
    return ft;
  };
  type *xt = fill(arg1, t1, f1, x);
  type *yt = fill(arg2, t2, f2, y);
  return target_float_compare(x.data(), xt, y.data(), yt);
}

// Tests the cheap integral case first, so value_is_float_checked is asked only about values of
// other types.
static bool is_float_or_integral(value *v, type *t) {
  return is_integral_type(t) || value_is_float_checked(v);
}

// The cases run from specific to general. Arrays decay first, then integers, floats and
// pointer-with-integer pairs are tried, and what is left is compared byte by byte if code and
// length agree. Two pointers of equal length take that last path, as do structs, whose padding
// therefore counts.
int values_compare_equal(value *arg1, value *arg2) {
  arg1 = value_decay_array(arg1);
  arg2 = value_decay_array(arg2);
  type *t1 = check_typedef(value_type(arg1));
  type *t2 = check_typedef(value_type(arg2));
  int code1 = TYPE_CODE(t1), code2 = TYPE_CODE(t2);
  bool i1 = is_integral_type(t1), i2 = is_integral_type(t2);
  if (i1 && i2) return value_to_int_checked(value_binary_op(arg1, arg2, BINOP_EQUAL));
  if (is_float_or_integral(arg1, t1) && is_float_or_integral(arg2, t2))
    return float_compare(arg1, arg2) == 0;
  if (code1 == TYPE_CODE_PTR && i2)
    return value_to_address(arg1) == static_cast<CORE_ADDR>(value_to_longest(arg2));
  if (code2 == TYPE_CODE_PTR && i1)
    return static_cast<CORE_ADDR>(value_to_longest(arg1)) == value_to_address(arg2);
  if (code1 == code2 && TYPE_LENGTH(t1) == TYPE_LENGTH(t2))
    return std::memcmp(value_get_contents(arg1), value_get_contents(arg2), TYPE_LENGTH(t1)) == 0;
  // Reached only by strings of different lengths, since equal lengths were settled above.
  // value_string_compare is nonzero for these, so they come out unequal and do not raise.
  if (code1 == TYPE_CODE_STRING && code2 == TYPE_CODE_STRING)
    return value_string_compare(arg1, arg2) == 0;
  raise_error("Invalid type combination in equality test.");
}

// Follows the same order as values_compare_equal but has no byte comparison to fall back on, so
// two structs raise. Callers can get "greater than" by swapping the arguments.
int value_less_than(value *arg1, value *arg2) {
  arg1 = value_decay_array(arg1);
  arg2 = value_decay_array(arg2);
  type *t1 = check_typedef(value_type(arg1));
  type *t2 = check_typedef(value_type(arg2));
  int code1 = TYPE_CODE(t1), code2 = TYPE_CODE(t2);
  bool i1 = is_integral_type(t1), i2 = is_integral_type(t2);
  if (i1 && i2) return value_to_int_checked(value_binary_op(arg1, arg2, BINOP_LESS));
  if (is_float_or_integral(arg1, t1) && is_float_or_integral(arg2, t2))
    return float_compare(arg1, arg2) == -1;
  // Addresses compare as unsigned numbers, so one with the top bit set sorts above the low ones.
  // The integer in the mixed cases is cast for the same reason: -1 acts as the highest address.
  if (code1 == TYPE_CODE_PTR && code2 == TYPE_CODE_PTR)
    return value_to_address(arg1) < value_to_address(arg2);
  if (code1 == TYPE_CODE_PTR && i2)
    return value_to_address(arg1) < static_cast<CORE_ADDR>(value_to_longest(arg2));
  if (code2 == TYPE_CODE_PTR && i1)
    return static_cast<CORE_ADDR>(value_to_longest(arg1)) < value_to_address(arg2);
  if (code1 == TYPE_CODE_STRING && code2 == TYPE_CODE_STRING)
    return value_string_compare(arg1, arg2) < 0;
  raise_error("Invalid type combination in ordering comparison.");
}

// Stricter than values_compare_equal: arrays do not decay and nothing is converted. A different
// type code or length gives false instead of an error, while signedness and type name are not
// looked at.
bool value_contents_identical(value *val1, value *val2) {
  type *t1 = check_typedef(value_type(val1));
  type *t2 = check_typedef(value_type(val2));
  if (TYPE_CODE(t1) != TYPE_CODE(t2) || TYPE_LENGTH(t1) != TYPE_LENGTH(t2)) return false;
  return std::memcmp(value_get_contents(val1), value_get_contents(val2), TYPE_LENGTH(t1)) == 0;
}

// Compares bytes up to the shorter length, then lets the shorter string sort first: "ab" against
// "abc" is -1, "b" against "abc" is 1. Lengths come from the types, so a zero byte does not end
// the comparison.
int value_string_compare(value *arg1, value *arg2) {
  size_t len1 = TYPE_LENGTH(check_typedef(value_type(arg1)));
  size_t len2 = TYPE_LENGTH(check_typedef(value_type(arg2)));
  const zek_byte *s1 = value_get_contents(arg1);
  const zek_byte *s2 = value_get_contents(arg2);
  size_t n = std::min(len1, len2);
  for (size_t i = 0; i < n; ++i) {
    if (s1[i] < s2[i]) return -1;
    if (s1[i] > s2[i]) return 1;
  }
  if (len1 < len2) return -1;
  if (len1 > len2) return 1;
  return 0;
}

// ---- pointers and subscripts

value *value_pointer_add(value *arg1, LONGEST count) {
  arg1 = value_decay_array(arg1);
  type *ptr_type = check_typedef(value_type(arg1));
  zek_assert_as(TYPE_CODE(ptr_type) == TYPE_CODE_PTR, "TYPE_CODE (ptr_type) == TYPE_CODE_PTR");
  type *target = check_typedef(TYPE_TARGET_TYPE(ptr_type));
  LONGEST size = static_cast<LONGEST>(type_length_in_units(target));
  // A zero size would make each element land on the same address, so it is refused. The name is
  // read from the unresolved target type, so the message shows the typedef name the user knows.
  if (size == 0) {
    const char *name = TYPE_NAME(TYPE_TARGET_TYPE(ptr_type));
    if (name)
      raise_error(
          "Cannot perform pointer math on incomplete type \"%s\", try casting to a known "
          "type, or void *.",
          name);
    raise_error(
        "Cannot perform pointer math on incomplete types, try casting to a known type, or "
        "void *.");
  }
  LONGEST offset;
  if (__builtin_mul_overflow(size, count, &offset))
    raise_error(
        "Pointer arithmetic overflows: %lld elements of %lld bytes do not fit in 64 "
        "bits.",
        static_cast<long long>(count), static_cast<long long>(size));
  // The offset is added as an unsigned number, so a negative one wraps around to a subtraction.
  CORE_ADDR address = value_to_address(arg1) + static_cast<CORE_ADDR>(offset);
  // Built from the unresolved type, which keeps a typedef name on the result.
  value *r = value_from_target_address(value_type(arg1), address);
  set_value_component_location(r, arg1);
  return r;
}

// Counts elements between two pointers: 0x1010 minus 0x1004 with 4-byte targets is 12 / 4 = 3.
// Only target lengths must match, so pointers to a signed and an unsigned type of one size can be
// subtracted.
LONGEST value_ptrdiff(value *arg1, value *arg2) {
  arg1 = value_decay_array(arg1);
  arg2 = value_decay_array(arg2);
  type *type1 = check_typedef(value_type(arg1));
  type *type2 = check_typedef(value_type(arg2));
  zek_assert_as(TYPE_CODE(type1) == TYPE_CODE_PTR, "TYPE_CODE (type1) == TYPE_CODE_PTR");
  zek_assert_as(TYPE_CODE(type2) == TYPE_CODE_PTR, "TYPE_CODE (type2) == TYPE_CODE_PTR");
  if (TYPE_LENGTH(check_typedef(TYPE_TARGET_TYPE(type1))) !=
      TYPE_LENGTH(check_typedef(TYPE_TARGET_TYPE(type2))))
    raise_error(
        "First argument of `-' is a pointer and second argument is neither\nan integer nor "
        "a pointer of the same type.");
  LONGEST size = static_cast<LONGEST>(type_length_in_units(check_typedef(TYPE_TARGET_TYPE(type1))));
  // Replacing 0 with 1 avoids a division by zero and yields a plain distance in bytes or units.
  if (size == 0) {
    report_warning("Type size unknown, assuming 1. Try casting to a known type, or void *.");
    size = 1;
  }
  // Subtracted unsigned to avoid signed overflow, then turned back to signed so that the division
  // keeps a negative distance: the reversed example gives -3. A distance that is not a multiple of
  // the size is truncated toward zero.
  LONGEST diff = static_cast<LONGEST>(static_cast<ULONGEST>(value_to_longest(arg1)) -
                                      static_cast<ULONGEST>(value_to_longest(arg2)));
  return diff / size;
}

// Cuts the element out of the array's value at a computed offset, without going through a pointer,
// so it also works for arrays that are not in memory. index is in the language's own numbering,
// and lowerbound is subtracted here.
value *value_element_at(value *array, LONGEST index, LONGEST lowerbound) {
  type *array_type = check_typedef(value_type(array));
  type *element = check_typedef(TYPE_TARGET_TYPE(array_type));
  LONGEST elt_size = static_cast<LONGEST>(type_length_in_units(element));
  type *range = TYPE_INDEX_TYPE(array_type);
  if (TYPE_CODE(range) == TYPE_CODE_RANGE && TYPE_RANGE_DATA(range)->stride.kind == PROP_CONST &&
      TYPE_RANGE_DATA(range)->stride.data.const_val != 0) {
    // The stride replaces the element size as the step between elements. It is handled in bits,
    // and a byte stride is converted first: 16 bytes become 128 bits, which with 1-byte memory
    // units is a step of 16.
    LONGEST stride = TYPE_RANGE_DATA(range)->stride.data.const_val;
    if (TYPE_RANGE_DATA(range)->flag_is_byte_stride) stride *= 8;
    elt_size = stride / (8 * zekarch_addressable_memory_unit_size(get_type_arch(array_type)));
  }
  // A subscript far outside the bounds (a huge float converted) must not
  // wrap its byte offset back inside them.
  LONGEST distance = 0, offset = 0;
  bool wraps = __builtin_sub_overflow(index, lowerbound, &distance) ||
               __builtin_mul_overflow(elt_size, distance, &offset);
  bool high_defined = TYPE_RANGE_DATA(range)->high.kind == PROP_CONST;
  // An array optimized out has its elements optimized out, whatever its
  // bounds would have been.
  if (array->lval != lval_memory && value_fully_optimized_out(array))
    return new_optimized_out_value(TYPE_TARGET_TYPE(array_type));
  // For ten 4-byte elements the length is 40, so subscript 9 at offset 36 passes and 10 at offset
  // 40 fails. A memory array without a constant upper bound takes any index from the lower bound
  // up, while a non-memory array without one is refused.
  if (wraps || index < lowerbound ||
      (high_defined && offset >= static_cast<LONGEST>(type_length_in_units(array_type))) ||
      (array->lval != lval_memory && !high_defined)) {
    // The error is already certain at this point; these properties only choose a message that
    // tells an unassociated or unallocated array from a bad subscript.
    const dynamic_prop *assoc = find_dynamic_property(DYN_PROP_ASSOCIATED, array_type);
    const dynamic_prop *alloc = find_dynamic_property(DYN_PROP_ALLOCATED, array_type);
    if (assoc && assoc->kind == PROP_CONST && assoc->data.const_val == 0)
      raise_error("no such vector element (vector not associated)");
    if (alloc && alloc->kind == PROP_CONST && alloc->data.const_val == 0)
      raise_error("no such vector element (vector not allocated)");
    raise_error("no such vector element");
  }
  return value_component_at(array, element, offset);
}

// Arrays outside memory have no address and go to value_element_at. In a C-style language, memory
// arrays and pointers are indexed by pointer arithmetic with no bounds check, so a[12] on a
// ten-element array reads past its end. Other languages try the bounds first.
value *value_index_array(value *array, LONGEST index) {
  const bool c_style = current_language()->la_c_style_arrays != 0;
  array = value_strip_reference(array);
  type *t = check_typedef(value_type(array));
  if (TYPE_CODE(t) == TYPE_CODE_ARRAY || TYPE_CODE(t) == TYPE_CODE_STRING) {
    int64_t low = 0, high = 0;
    // An index type without known bounds is treated as starting at 0, which leaves the subscript
    // unshifted.
    if (discrete_type_bounds(TYPE_INDEX_TYPE(t), &low, &high) < 0) low = high = 0;
    if (array->lval != lval_memory) return value_element_at(array, index, low);
    if (!c_style) {
      // An in-range subscript is finished here. One outside the range only warns, and not even
      // that when high is negative, then falls through to the pointer arithmetic used for C.
      if (index >= low && index <= high) return value_element_at(array, index, low);
      if (high >= 0) report_warning("array or string index out of range");
    }
    // The pointer made next refers to the first element, so the index has to be made zero-based:
    // with a lower bound of 1, subscript 3 becomes 2.
    index -= low;
    array = value_array_to_pointer(array);
  } else if (!c_style || TYPE_CODE(t) != TYPE_CODE_PTR) {
    raise_error("not an array or string");
  }
  return value_dereference(value_pointer_add(array, index));
}

// ---- unary operators

value *value_unary_plus(value *arg) {
  arg = value_strip_reference(arg);
  type *t = check_typedef(value_type(arg));
  if (is_integral_type(t) || value_is_float_checked(arg) || is_vector(t)) {
    value *v = new_value(value_type(arg));
    std::memcpy(value_get_raw_contents(v), value_get_contents(arg), TYPE_LENGTH(t));
    return v;
  }
  raise_error("Argument to positive operation not a number.");
}

value *value_negate(value *arg) {
  arg = value_strip_reference(arg);
  type *t = check_typedef(value_type(arg));
  // A binary float changes its sign bit alone: -0.0 is not 0 - 0.0.
  if (TYPE_CODE(t) == TYPE_CODE_FLT) {
    value *v = new_value(value_type(arg));
    std::memcpy(value_get_raw_contents(v), value_get_contents(arg), TYPE_LENGTH(t));
    target_float_negate(value_get_raw_contents(v), t);
    return v;
  }
  // The zero has the operand's own type, so the result does too and wraps in it: negating a 4-byte
  // unsigned 5 gives 4294967291. Decimal floats also come this way, as the branch above takes
  // binary ones only.
  if (is_integral_type(t) || is_floating_type(t))
    return value_binary_op(value_zeroed(value_type(arg), not_lval), arg, BINOP_SUB);
  if (is_vector(t)) {
    int64_t low, high;
    if (!vector_bounds(t, &low, &high)) raise_error("Could not determine the vector bounds");
    type *element = check_typedef(TYPE_TARGET_TYPE(t));
    value *v = new_value(value_type(arg));
    // Each element is negated by a recursive call, so float elements get the sign-bit treatment
    // too.
    for (int64_t i = 0; i < high - low + 1; ++i) {
      value *e = value_negate(value_index_array(arg, i));
      value_contents_copy_raw(v, i * static_cast<LONGEST>(TYPE_LENGTH(element)), e, 0,
                              static_cast<LONGEST>(TYPE_LENGTH(element)));
    }
    return v;
  }
  raise_error("Argument to negate operation not a number.");
}

// Inverts the 64-bit reading of the value and packs it into the operand's type, so a signed 5
// becomes -6. Vectors are handled element by element, and floats are refused.
value *value_bitwise_complement(value *arg) {
  arg = value_strip_reference(arg);
  type *t = check_typedef(value_type(arg));
  if (is_integral_type(t)) return value_from_integer(value_type(arg), ~value_to_longest(arg));
  if (is_vector(t)) {
    int64_t low, high;
    if (!vector_bounds(t, &low, &high)) raise_error("Could not determine the vector bounds");
    type *element = check_typedef(TYPE_TARGET_TYPE(t));
    value *v = new_value(value_type(arg));
    for (int64_t i = 0; i < high - low + 1; ++i) {
      value *e = value_bitwise_complement(value_index_array(arg, i));
      value_contents_copy_raw(v, i * static_cast<LONGEST>(TYPE_LENGTH(element)), e, 0,
                              static_cast<LONGEST>(TYPE_LENGTH(element)));
    }
    return v;
  }
  raise_error("Argument to complement operation not an integer, boolean.");
}

// ---- strings and sets

value *value_concatenate(value *arg1, value *arg2) {
  type *t1 = check_typedef(value_type(arg1));
  type *t2 = check_typedef(value_type(arg2));
  int c1 = TYPE_CODE(t1), c2 = TYPE_CODE(t2);
  // Tested first because an integer is valid only as the left operand; the branches exist to word
  // the error.
  if (c2 == TYPE_CODE_INT) {
    if (c1 == TYPE_CODE_INT) raise_error("can't repeat values of that type");
    if (c1 == TYPE_CODE_STRING || c1 == TYPE_CODE_CHAR)
      raise_error("Strings can only be concatenated with other strings.");
    if (c1 == TYPE_CODE_BOOL)
      raise_error("Booleans can only be concatenated with other bitstrings or booleans.");
    raise_error("illegal operands for concatenation.");
  }
  if (c1 == TYPE_CODE_INT) {
    int count = value_to_int_checked(arg1);
    if (c2 == TYPE_CODE_STRING || c2 == TYPE_CODE_CHAR) {
      size_t len2 = TYPE_LENGTH(t2);
      // A negative count acts as zero and gives an empty string. This comes before the conversion
      // to unsigned, where -1 would turn into a huge count.
      if (count < 0) count = 0;
      // The repeat is checked before it is made: a count from the user
      // times a long string may be far past what a value may hold.
      check_value_size_limit(static_cast<ULONGEST>(count) * len2, nullptr);
      std::vector<char> buf(static_cast<size_t>(count) * len2, 0);
      if (c2 == TYPE_CODE_CHAR) {
        char c = static_cast<char>(unpack_as_longest(t2, value_get_contents(arg2)));
        for (int i = 0; i < count; ++i) buf[static_cast<size_t>(i)] = c;
      } else if (len2 > 0) {
        for (int i = 0; i < count; ++i)
          std::memcpy(buf.data() + static_cast<size_t>(i) * len2, value_get_contents(arg2), len2);
      }
      // The result needs a character type: a character operand supplies its own, a string its
      // element type.
      type *char_type = c2 == TYPE_CODE_CHAR ? t2 : TYPE_TARGET_TYPE(t2);
      return value_string_from_bytes(buf.data(), static_cast<int>(buf.size()), char_type);
    }
    if (c2 == TYPE_CODE_BOOL) raise_error("unimplemented support for boolean repeats");
    raise_error("can't repeat values of that type");
  }
  if (c1 == TYPE_CODE_STRING || c1 == TYPE_CODE_CHAR) {
    if (c2 != TYPE_CODE_STRING && c2 != TYPE_CODE_CHAR)
      raise_error("Strings can only be concatenated with other strings.");
    std::vector<char> buf;
    // A character adds one byte and a string adds all of its bytes, so "ab" joined with 'c' gives
    // the three bytes "abc".
    auto append = [&buf](value *arg, type *t) {
      if (TYPE_CODE(t) == TYPE_CODE_CHAR) {
        buf.push_back(static_cast<char>(unpack_as_longest(t, value_get_contents(arg))));
      } else {
        const zek_byte *b = value_get_contents(arg);
        buf.insert(buf.end(), b, b + TYPE_LENGTH(t));
      }
    };
    append(arg1, t1);
    append(arg2, t2);
    // The left operand's character type is used for the whole result, even if the right one's
    // differs.
    type *char_type = c1 == TYPE_CODE_CHAR ? t1 : TYPE_TARGET_TYPE(t1);
    return value_string_from_bytes(buf.data(), static_cast<int>(buf.size()), char_type);
  }
  if (c1 == TYPE_CODE_BOOL) {
    if (c2 == TYPE_CODE_BOOL) raise_error("unimplemented support for boolean concatenation.");
    raise_error("Booleans can only be concatenated with other bitstrings or booleans.");
  }
  raise_error("illegal operands for concatenation.");
}

// Returns the bit, 0 or 1, or a negative code: -1 if index is outside the set's range and -2 if
// the range is unknown. set_type must have its typedefs resolved already, and bytes must hold the
// whole set.
int set_member_bit(type *set_type, const zek_byte *bytes, LONGEST index) {
  type *index_type = TYPE_INDEX_TYPE(set_type);
  int64_t low, high;
  if (discrete_type_bounds(index_type, &low, &high) < 0) return -2;
  if (index < low || index > high) return -1;
  // Bit 0 stands for the lowest member, not for the number 0. In a set over 10 to 30, member 21
  // has rel 11, which is bit 3 of byte 1.
  LONGEST rel = index - low;
  unsigned bit = static_cast<unsigned>(rel % 8);
  // Big-endian targets number the bits of a byte from the top, so bit 3 in that example is read as
  // bit 4.
  if (zekarch_byte_order_of(get_type_arch(set_type)) == ZEKARCH_BIG) bit = 7 - bit;
  return (bytes[rel / 8] >> bit) & 1;
}

// Raises for an element outside the set's range, so a result of 0 means that the element could be
// in the set but is not.
int value_set_contains(value *element, value *set) {
  type *et = check_typedef(value_type(element));
  // A subrange variable is judged by its base type, so an element declared as a range of integers
  // is accepted like an integer.
  if (TYPE_CODE(et) == TYPE_CODE_RANGE) et = check_typedef(TYPE_TARGET_TYPE(et));
  type *st = check_typedef(value_type(set));
  if (TYPE_CODE(st) != TYPE_CODE_SET) raise_error("Second argument of 'IN' has wrong type");
  int c = TYPE_CODE(et);
  if (c != TYPE_CODE_INT && c != TYPE_CODE_CHAR && c != TYPE_CODE_ENUM && c != TYPE_CODE_BOOL)
    raise_error("First argument of 'IN' has wrong type");
  int bit = set_member_bit(st, value_get_contents(set), value_to_longest(element));
  // Both negative codes end in the same error, so a set with unknown bounds is reported as an
  // element out of range.
  if (bit < 0) raise_error("First argument of 'IN' not in range");
  return bit;
}
