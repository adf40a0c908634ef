// The standard evaluator: walks the prefix elements from a position it
// moves past each sub-expression and carries out the operators through the
// value layer; also the operand promotions and the entry points.
#include "zek/value/eval.h"

#include <climits>
#include <optional>
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/inferior/target_access.h"
#include "zek/inferior/zekthread.h"

#include <cstring>
#include <string>

#include "vof/file.h"
#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/arch/regcache.h"
#include "zek/arch/user_regs.h"
#include "zek/types/builtin_types.h"
#include "zek/value/cxx_abi.h"
#include "zek/types/dyntype.h"
#include "zek/types/language_record.h"
#include "zek/types/types.h"
#include "zek/support/deep_stack.h"
#include "zek/value/demangle_flags.h"
#include "zek/value/internalvar.h"
#include "zek/value/objc_hooks.h"
#include "zek/value/parse.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_access.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_members.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

// Evaluates expressions stored as a flat array in prefix order: a step reads the operator at *pos,
// moves *pos past its own elements and recurses for the operands. evaluate_subexpression lets the
// language's evaluator go first, and standard_element holds the general rules, with helpers for
// the larger operators. The mode goes down with the calls: NOSIDE_NORMAL computes,
// NOSIDE_AVOID_SIDE_EFFECTS is for finding types and mostly yields zeroed values, and NOSIDE_SKIP
// walks past. In each mode *pos has to end just after the operands, because the next sibling is
// read from there.
static const char zek_source_file[] = "zek/eval";

namespace {

// An expression without an architecture of its own takes its types from the current one.
const builtin_types *types_of(expression *exp) {
  return arch_builtin_types(exp->arch ? exp->arch : current_architecture());
}

value *truth(expression *exp, bool b) {
  return value_from_integer(language_boolean_type(exp->language, exp->arch), b ? 1 : 0);
}

type *resolved(value *v) { return check_typedef(value_type(v)); }

int64_t long_at(expression *exp, int pos) { return exp->elts[pos].longconst; }

// Text groups: [op][length][text...][length][op]; the group is
// 4 + ceil((length + 1) / 16) elements.
int text_group_length(int length) { return 4 + bytes_to_exp_elem(length + 1); }

const char *symbol_print_name(const symbol *sym) {
  return demangle() ? symbol_source_name(sym) : sym->linkage_name;
}

[[noreturn]] void unknown_type_error(const char *name) {
  raise_error("'%s' has unknown type; cast it to its declared type", name);
}

[[noreturn]] void subscript_error(type *t) {
  if (TYPE_NAME(t) && *TYPE_NAME(t))
    raise_error("cannot subscript something of type `%s'", TYPE_NAME(t));
  raise_error("cannot subscript requested type");
}

bool is_integer_or_enum(type *t) {
  return TYPE_CODE(t) == TYPE_CODE_INT || TYPE_CODE(t) == TYPE_CODE_ENUM;
}

// The languages in which evaluate_with_coercion turns an array variable into a pointer to its
// first element.
bool casts_are_conversions(const language_defn *lang) {
  return lang->la_language == language_c || lang->la_language == language_objc ||
         lang->la_language == language_cplus;
}

}  // namespace

// Guards the type slots of the array: an index outside it or an empty slot raises an error, so
// callers can use the result without a null test.
type *expression_group_type(expression *exp, int index) {
  type *t = index >= 0 && index < exp->nelts ? exp->elts[index].type : nullptr;
  if (!t) raise_error("Invalid expression");
  return t;
}

// The result of a step that was only walked past: an int 1 whose number means nothing. It is not
// null, so code that asks a skipped operand for its type still works.
value *skipped_value(expression *exp) { return value_from_integer(types_of(exp)->bt_int, 1); }

// ---- promotion

void promote_unary_operand(const language_defn *, zekarch *arch, value **arg) {
  *arg = value_strip_reference(*arg);
  type *t = resolved(*arg);
  type *int_type = arch_builtin_types(arch)->bt_int;
  // Only types narrower than int are widened. An unsigned byte 200 becomes the int 200, so its
  // complement is -201 and not the byte 55; operands as wide as int or wider keep their type.
  if (is_integral_type(t) && TYPE_LENGTH(t) < TYPE_LENGTH(int_type))
    *arg = value_cast(int_type, *arg);
}

namespace {

// The first of LANG's own types of CODE (integer or float) of LEN bytes
// and, for an integer, the signedness asked (none: the language has no
// such type).
type *language_own_type(const language_defn *lang, zekarch *arch, int code, uint64_t len,
                        bool is_unsigned) {
  const language_arch_types *types = language_arch_info(lang, arch);
  if (types == nullptr || types->primitive_types == nullptr) return nullptr;
  // The list ends with a null entry and the first match wins, so its order decides between types
  // of equal size.
  for (type **t = types->primitive_types; *t != nullptr; ++t) {
    if (TYPE_CODE(*t) != code || TYPE_LENGTH(*t) != len || TYPE_NAME(*t) == nullptr) continue;
    // An integer type that is marked as having no sign is passed over, as it answers neither to
    // signed nor to unsigned.
    if (code == TYPE_CODE_INT &&
        (TYPE_NOSIGN(*t) || static_cast<bool>(TYPE_UNSIGNED(*t)) != is_unsigned))
      continue;
    return *t;
  }
  return nullptr;
}

}  // namespace

// Brings both operands to one common type, or leaves both alone apart from stripping references.
// Callers go on to the value operation in either case, so a pair this function does not handle is
// not an error here.
void promote_binary_operands(const language_defn *lang, zekarch *arch, value **arg1, value **arg2) {
  *arg1 = value_strip_reference(*arg1);
  *arg2 = value_strip_reference(*arg2);
  type *t1 = resolved(*arg1);
  type *t2 = resolved(*arg2);
  auto is_float = [](type *t) {
    return TYPE_CODE(t) == TYPE_CODE_FLT || TYPE_CODE(t) == TYPE_CODE_DECFLOAT;
  };
  // One operand that is neither a float nor integral, such as a pointer or a structure, is enough
  // to leave the pair unconverted.
  if ((!is_float(t1) && !is_integral_type(t1)) || (!is_float(t2) && !is_integral_type(t2))) return;
  // Decimal floats are not mixed with the binary types chosen below; the pair goes on as it is.
  if (TYPE_CODE(t1) == TYPE_CODE_DECFLOAT || TYPE_CODE(t2) == TYPE_CODE_DECFLOAT) return;

  const builtin_types *bt = arch_builtin_types(arch);
  const language l = lang->la_language;
  const bool c_like =
      l == language_c || l == language_cplus || l == language_objc || l == language_asm;
  type *promoted = nullptr;
  if (TYPE_CODE(t1) == TYPE_CODE_FLT || TYPE_CODE(t2) == TYPE_CODE_FLT) {
    // In these languages a pair with a float keeps its own types, so the choice of the result type
    // is left to the value operation.
    if (c_like || l == language_opencl) return;
    // With a 64-bit double, a 4-byte float and an 8-byte integer give 8 * 8 = 64 bits, which is
    // not above 64, so double is taken. Only an operand wider than that leads to long double, and
    // two 4-byte floats also become double.
    uint64_t widest = std::max(TYPE_LENGTH(t1), TYPE_LENGTH(t2));
    promoted = widest * TARGET_CHAR_BIT > static_cast<uint64_t>(zekarch_double_bit(arch))
                   ? bt->bt_long_double
                   : bt->bt_double;
    // Named in the language's own words when it has a float of that size.
    if (type *own = language_own_type(lang, arch, TYPE_CODE_FLT, TYPE_LENGTH(promoted), false))
      if (TYPE_CODE(own) == TYPE_CODE_FLT &&
          floatformat_from_type(own) == floatformat_from_type(promoted))
        promoted = own;
  } else if (TYPE_CODE(t1) == TYPE_CODE_BOOL && TYPE_CODE(t2) == TYPE_CODE_BOOL) {
    // Two booleans stay boolean; a boolean paired with an integer goes through the integer rules
    // below.
    return;
  } else {
    const uint64_t int_len = TYPE_LENGTH(bt->bt_int);
    uint64_t len1 = TYPE_LENGTH(t1), len2 = TYPE_LENGTH(t2);
    bool unsigned1 = TYPE_UNSIGNED(t1), unsigned2 = TYPE_UNSIGNED(t2);
    // A type narrower than int counts as a signed int even when it is unsigned, because int can
    // hold all its values. Without this an unsigned char would make the whole result unsigned.
    if (len1 < int_len) {
      len1 = int_len;
      unsigned1 = false;
    }
    if (len2 < int_len) {
      len2 = int_len;
      unsigned2 = false;
    }
    uint64_t result_len;
    bool is_unsigned;
    // The longer operand decides the sign, and at equal length one unsigned operand is enough. An
    // unsigned 4-byte and a signed 8-byte operand give signed 8 bytes; a signed and an unsigned
    // 4-byte operand give unsigned 4 bytes.
    if (len1 > len2) {
      result_len = len1;
      is_unsigned = unsigned1;
    } else if (len2 > len1) {
      result_len = len2;
      is_unsigned = unsigned2;
    } else {
      result_len = len1;
      is_unsigned = unsigned1 || unsigned2;
    }
    if (c_like) {
      // The sizes are tried from the smallest up, so where long and long long both have 8 bytes an
      // 8-byte result is called long.
      if (result_len <= TYPE_LENGTH(bt->bt_int))
        promoted = is_unsigned ? bt->bt_unsigned_int : bt->bt_int;
      else if (result_len <= TYPE_LENGTH(bt->bt_long))
        promoted = is_unsigned ? bt->bt_unsigned_long : bt->bt_long;
      else
        promoted = is_unsigned ? bt->bt_unsigned_long_long : bt->bt_long_long;
    } else if (l == language_opencl) {
      // OpenCL types are found by name in the language's own list. If neither "int" nor "long" is
      // found with enough room, promoted stays null and the operands are not cast.
      auto lookup = [&](const char *name) {
        return is_unsigned ? find_unsigned_type_by_name(lang, name)
                           : find_signed_type_by_name(lang, name);
      };
      type *int_t = lookup("int");
      if (int_t && result_len <= TYPE_LENGTH(int_t)) {
        promoted = int_t;
      } else {
        type *long_t = lookup("long");
        if (long_t && result_len <= TYPE_LENGTH(long_t)) promoted = long_t;
      }
    } else if (type *own = language_own_type(lang, arch, TYPE_CODE_INT, result_len, is_unsigned)) {
      // The result is named in the language's own words, not C's.
      promoted = own;
    } else if (result_len > static_cast<uint64_t>(zekarch_long_bit(arch)) / TARGET_CHAR_BIT) {
      promoted = is_unsigned ? bt->bt_unsigned_long_long : bt->bt_long_long;
    } else {
      // Results of int size also end here when the language lists no type of its own for them, so
      // 4-byte operands may widen to long.
      promoted = is_unsigned ? bt->bt_unsigned_long : bt->bt_long;
    }
  }
  // Both operands are cast to the same type, so the value operation does not have to reconcile
  // sizes or signs.
  if (promoted) {
    *arg1 = value_cast(promoted, *arg1);
    *arg2 = value_cast(promoted, *arg2);
  }
}

bool is_pointer_arithmetic_type(const language_defn *lang, type *t) {
  t = check_typedef(t);
  // One reference is looked through, so a reference to a pointer takes part in pointer arithmetic
  // like the pointer itself.
  if (TYPE_CODE(t) == TYPE_CODE_REF || TYPE_CODE(t) == TYPE_CODE_RVALUE_REF)
    t = check_typedef(TYPE_TARGET_TYPE(t));
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_PTR:
    case TYPE_CODE_FUNC:
      return true;
    case TYPE_CODE_ARRAY:
      // Vectors are excluded so that adding to one is not taken for moving an address. Other
      // arrays count only in languages whose arrays behave as in C.
      return TYPE_VECTOR(t) ? false : lang->la_c_style_arrays != 0;
    default:
      return false;
  }
}

// ---- helpers

value *evaluate_variable_value(noside mode, const block *blk, symbol *var) {
  try {
    return variable_value_in_block(var, blk);
  } catch (const zek_exception_error &) {
    // A question about the type can be answered from the declaration even when the variable cannot
    // be read, so the error is dropped and a zero of the declared type is returned. In the other
    // modes the error stands.
    if (mode != NOSIDE_AVOID_SIDE_EFFECTS) throw;
    return value_zeroed(symbol_type(var), not_lval);
  }
}

// Chooses a type for a symbol that has no debug information, going by its section first and its
// kind second. ADDRESS_OUT may be null when only the type is wanted.
type *minsym_type_and_address(minimal_symbol *msym, objfile *of, CORE_ADDR *address_out) {
  bound_minimal_symbol bound{msym, of};
  obj_section *section = symbol_lookup_hooks().msymbol_obj_section(bound);
  minimal_symbol_type kind = msym->type;
  const objfile_builtin_type_table *types = objfile_builtin_types(of);
  CORE_ADDR addr = symbol_lookup_hooks().get_msymbol_address(of, msym);
  // The thread-local test has to come before the kind is looked at, since such a symbol would
  // otherwise pass for plain data. Its address is handed out as found, without the overlay step.
  if (section && section->the_vof_section && (section->the_vof_section->flags & THREAD_LOCAL)) {
    if (address_out) *address_out = addr;
    return types->ot_nodebug_tls;
  }
  if (symbol_lookup_hooks().overlay_debugging())
    addr = symbol_lookup_hooks().overlay_address_for_symbol(addr, section);
  if (address_out) *address_out = addr;
  switch (kind) {
    case mst_text:
    case mst_file_text:
    case mst_solib_trampoline:
      return types->ot_nodebug_text;
    // Kept apart from ordinary text because evaluate_minsym_value treats these symbols differently
    // even when only the type is asked for.
    case mst_text_gnu_ifunc:
      return types->ot_nodebug_text_ifunc;
    case mst_slot_got_plt:
      return types->ot_nodebug_got_plt;
    case mst_data:
    case mst_file_data:
    case mst_bss:
    case mst_file_bss:
      return types->ot_nodebug_data;
    default:
      return types->ot_nodebug_unknown;
  }
}

value *evaluate_minsym_value(noside mode, objfile *of, minimal_symbol *msym) {
  CORE_ADDR address = 0;
  type *t = minsym_type_and_address(msym, of, &address);
  // For a type question an ordinary symbol needs no address, so a zero of its type will do. An
  // ifunc symbol keeps its real address in this mode too.
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS && !TYPE_IFUNC(t)) return value_zeroed(t, not_lval);
  return value_lazy_at(t, address);
}

// Evaluates an operand the way C does where arrays decay. With "int a[1000]", the operand a
// becomes the address of a cast to int *, so the 4000 bytes (with a 4-byte int) need not be read.
// Only a variable named directly is handled like this; other operands take the normal path.
value *evaluate_with_coercion(expression *exp, int *pos, noside mode) {
  int pc = *pos;
  if (exp->elts[pc].opcode == OP_VAR_VALUE && casts_are_conversions(exp->language)) {
    symbol *var = exp->elts[pc + 2].symbol;
    type *t = check_typedef(symbol_type(var));
    // A vector keeps its type, because operators apply to it as a whole value and not as an
    // address.
    if (TYPE_CODE(t) == TYPE_CODE_ARRAY && !TYPE_VECTOR(t)) {
      *pos += 4;
      value *addr = address_of_variable(var, exp->elts[pc + 1].block);
      return value_cast(pointer_type_of(check_typedef(TYPE_TARGET_TYPE(t))), addr);
    }
  }
  return evaluate_subexpression(nullptr, exp, pos, mode);
}

// Handles a variable under a cast itself, as standard_element would refuse one whose type is
// unknown. This is why "(int) sym" works for a symbol that cannot be used bare: the cast supplies
// the type.
value *evaluate_for_cast(expression *exp, int *pos, noside mode, type *to_type) {
  int pc = *pos;
  exp_opcode op = exp->elts[pc].opcode;
  if (op == OP_VAR_VALUE || op == OP_VAR_MSYM_VALUE) {
    *pos += 4;
    value *val;
    if (op == OP_VAR_MSYM_VALUE) {
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(to_type, not_lval);
      val = evaluate_minsym_value(mode, exp->elts[pc + 1].objfile, exp->elts[pc + 2].msymbol);
    } else {
      val = evaluate_variable_value(mode, exp->elts[pc + 1].block, exp->elts[pc + 2].symbol);
    }
    if (mode == NOSIDE_SKIP) return skipped_value(exp);
    val = value_cast(to_type, val);
    // A reinterpreted variable is a new object: its address cannot be taken.
    if (value_lval_const(val) == lval_memory) {
      // A lazy value must be fetched while it still knows its place in memory; once it is marked
      // not_lval that place is no longer recorded as its source.
      if (value_lazy(val)) value_fetch_lazy(val);
      value_lval_ref(val) = not_lval;
    }
    return val;
  }
  // The target type goes down as the expected type too, so a brace list under the cast can be
  // built directly as that structure, array or set.
  value *val = evaluate_subexpression(to_type, exp, pos, mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  return value_cast(to_type, val);
}

// Finds the address of an operand without first evaluating it as a value where that can be
// avoided. It looks at the operator without moving *pos; cases that do not return have either set
// x or left *pos where it was for the general path at the end.
value *evaluate_for_address(expression *exp, int *pos, noside mode) {
  int pc = *pos;
  value *x = nullptr;
  switch (exp->elts[pc].opcode) {
    case UNOP_IND:
      (*pos)++;
      x = evaluate_subexpression(nullptr, exp, pos, mode);
      // The address of *p is p itself, so the memory p points to is not read and may even be
      // unreadable. An overloaded "*" has to be called, and the address of what it returned is
      // taken further down.
      if (!unop_operand_is_user_defined(UNOP_IND, x)) return value_decay_array(x);
      x = value_x_unop(x, UNOP_IND, mode);
      break;
    case UNOP_MEMVAL: {
      type *t = expression_group_type(exp, pc + 1);
      *pos += 3;
      // The operand is already the address of the object to be read as T, so casting it to a
      // pointer is the whole work.
      return value_cast(pointer_type_of(t), evaluate_subexpression(nullptr, exp, pos, mode));
    }
    case UNOP_MEMVAL_TYPE: {
      (*pos)++;
      type *t = value_type(evaluate_subexpression(nullptr, exp, pos, NOSIDE_AVOID_SIDE_EFFECTS));
      return value_cast(pointer_type_of(t), evaluate_subexpression(nullptr, exp, pos, mode));
    }
    case OP_VAR_VALUE: {
      symbol *var = exp->elts[pc + 2].symbol;
      type_code code = static_cast<type_code>(TYPE_CODE(check_typedef(symbol_type(var))));
      // A reference variable goes to the general path with *pos unchanged, so that the result is
      // the address of the object referred to and not that of the reference.
      if (code == TYPE_CODE_REF || code == TYPE_CODE_RVALUE_REF) break;
      *pos += 4;
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) {
        // In this mode address_of_variable is not called, so the refusal for registers and
        // constants has to be made here.
        if (var->aclass() == LOC_CONST || var->aclass() == LOC_CONST_BYTES ||
            var->aclass() == LOC_REGISTER)
          raise_error("Attempt to take address of register or constant.");
        return value_zeroed(pointer_type_of(symbol_type(var)), not_lval);
      }
      return address_of_variable(var, exp->elts[pc + 1].block);
    }
    case OP_VAR_MSYM_VALUE: {
      *pos += 4;
      value *v = evaluate_minsym_value(mode, exp->elts[pc + 1].objfile, exp->elts[pc + 2].msymbol);
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS)
        return value_zeroed(pointer_type_of(value_type(v)), not_lval);
      return value_take_address(v);
    }
    case OP_SCOPE: {
      // The group is one element longer than a plain text group because the class type comes
      // before the length. A name of 5 characters takes 4 + 1 + 1 = 6 elements.
      int len = static_cast<int>(long_at(exp, pc + 2));
      *pos += text_group_length(len) + 1;
      value *v = value_aggregate_elt(expression_group_type(exp, pc + 1), exp->elts[pc + 3].string,
                                     nullptr, 1, mode);
      if (!v) raise_error("There is no field named %s", exp->elts[pc + 3].string);
      return v;
    }
    default:
      break;
  }
  // Evaluation is left out only when an overloaded "*" has already produced the value above; a
  // second walk would read past the operand.
  if (!x) x = evaluate_subexpression(nullptr, exp, pos, mode);
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) {
    // Works out the pointer type without taking an address. A reference gives a pointer to what it
    // refers to, a value in memory gives a pointer to its own type, and the rest is refused just
    // as a type question about it should be.
    type *t = resolved(x);
    if (TYPE_CODE(t) == TYPE_CODE_REF || TYPE_CODE(t) == TYPE_CODE_RVALUE_REF)
      return value_zeroed(pointer_type_of(TYPE_TARGET_TYPE(t)), not_lval);
    if (value_lval_const(x) == lval_memory || value_must_live_in_target(x))
      return value_zeroed(pointer_type_of(value_type(x)), not_lval);
    raise_error("Attempt to take address of value not located in memory.");
  }
  return value_take_address(x);
}

// Counts the array levels from the outside in, so "int a[2][3]" gives 2. The walk ends at the
// first type that is not an array or at a missing target.
int array_dimension_count(type *array_type) {
  type *t = check_typedef(array_type);
  if (TYPE_CODE(t) != TYPE_CODE_ARRAY) raise_error("Can't get dimensions for a non-array type");
  int ndimen = 1;
  // Bounded by the type chain, which check_typedef keeps finite.
  for (type *tmp = check_typedef(TYPE_TARGET_TYPE(t)); tmp && TYPE_CODE(tmp) == TYPE_CODE_ARRAY;
       tmp = TYPE_TARGET_TYPE(tmp) ? check_typedef(TYPE_TARGET_TYPE(tmp)) : nullptr)
    ++ndimen;
  return ndimen;
}

namespace {

// The bounds of the OP_RANGE at *POS over an array level whose index type
// gives the defaults; bounds an int cannot hold are out of range.
void section_bounds(type *range, expression *exp, int *pos, noside mode, LONGEST *low,
                    LONGEST *high) {
  // The kind tells which bounds the user wrote. A bound left out has no elements in the array, so
  // evaluating it anyway would swallow the next operand.
  int kind = static_cast<int>(long_at(exp, *pos + 1));
  *pos += 3;
  int64_t index_low = 0, index_high = 0;
  // An index type without constant bounds gives 0 for both defaults.
  if (discrete_type_bounds(range, &index_low, &index_high) < 0) index_low = index_high = 0;
  if (kind == BOTH_BOUND_DEFAULT || kind == LOW_BOUND_DEFAULT)
    *low = index_low;
  else
    *low = value_to_longest(evaluate_subexpression(nullptr, exp, pos, mode));
  if (kind == BOTH_BOUND_DEFAULT || kind == HIGH_BOUND_DEFAULT)
    *high = index_high;
  else
    *high = value_to_longest(evaluate_subexpression(nullptr, exp, pos, mode));
  // By now the written bounds have been walked past. In skip mode their numbers mean nothing, so
  // they must not reach the range test.
  if (mode == NOSIDE_SKIP) return;
  LONGEST length = *high - *low + 1;
  // An empty section is allowed, one shorter than empty is not: 3 to 2 has length 0 and passes, 3
  // to 1 fails because 1 < 3 - 1. The limits are those of int, as the callers cast start and
  // length to int.
  if (*low < INT_MIN || *low > INT_MAX || *high < *low - 1 || length > INT_MAX)
    raise_error("slice out of range");
}

}  // namespace

value *evaluate_array_section(value *array, expression *exp, int *pos, noside mode) {
  LONGEST low, high;
  section_bounds(TYPE_INDEX_TYPE(resolved(array)), exp, pos, mode, &low, &high);
  if (mode == NOSIDE_SKIP) return array;
  return value_subrange(array, static_cast<int>(low), static_cast<int>(high - low + 1));
}

// Gives the field name when the element at *pos is a member access, and moves *pos to the object
// operand behind it. Otherwise the result is null and *pos is unchanged, so the caller can try
// something else. The name points into the expression and lives as long as that does.
const char *take_field_name_element(expression *exp, int *pos) {
  int pc = *pos;
  exp_opcode op = exp->elts[pc].opcode;
  if (op != STRUCTOP_STRUCT && op != STRUCTOP_PTR) return nullptr;
  int len = static_cast<int>(long_at(exp, pc + 1));
  *pos += text_group_length(len);
  return exp->elts[pc + 2].string;
}

// ---- literals

namespace {

// Fills the fields of a structure in order from N initializers. Static fields take no initializer,
// and fields left over when the list is short remain zero because the result starts out zeroed.
value *evaluate_struct_literal(type *struct_type, expression *exp, int *pos, noside mode, int n) {
  value *result = value_zeroed(struct_type, not_lval);
  type *t = check_typedef(struct_type);
  zek_byte *contents = value_get_writable_contents(result);
  int fieldno = -1;
  for (int i = 0; i < n; ++i) {
    do {
      ++fieldno;
      if (fieldno >= TYPE_NFIELDS(t)) raise_error("too many initializers");
    } while (field_is_static(&TYPE_FIELD(t, fieldno)));
    type *field_type = TYPE_FIELD_TYPE(t, fieldno);
    const char *name = TYPE_FIELD_NAME(t, fieldno);
    // A union field named with a leading '0' holds variants; an initializer given by position
    // cannot say which of them is meant.
    if (TYPE_CODE(check_typedef(field_type)) == TYPE_CODE_UNION && name && name[0] == '0')
      raise_error("don't know which variant you want to set");
    value *element = evaluate_subexpression(field_type, exp, pos, mode);
    if (value_type(element) != field_type) element = value_cast(field_type, element);
    LONGEST bitpos = TYPE_FIELD_BITPOS(t, fieldno);
    LONGEST bitsize = TYPE_FIELD_BITSIZE(t, fieldno);
    LONGEST byte = bitpos / 8;
    // The number of bytes the field touches, counted from the byte it starts in. A field at bit 13
    // with 6 bits starts in byte 1 at bit 5, and (5 + 6 + 7) / 8 gives 2 bytes.
    uint64_t length = bitsize ? static_cast<uint64_t>((bitpos % 8 + bitsize + 7) / 8)
                              : TYPE_LENGTH(check_typedef(field_type));
    // Field places come from debug information: keep the writes inside.
    if (bitpos < 0 || bitsize > 64 || static_cast<uint64_t>(byte) + length > TYPE_LENGTH(t))
      raise_error("Field %s lies outside its structure.", name ? name : "");
    // A bit field shares its bytes with its neighbours, so it is merged in; copying whole bytes
    // would wipe out fields set in earlier turns.
    if (bitsize)
      store_bit_field(field_type, contents + byte, value_to_longest(element), bitpos % 8,
                      static_cast<int>(bitsize));
    else
      std::memcpy(contents + byte, value_get_contents(element), length);
  }
  return result;
}

value *evaluate_array_literal(type *array_type, expression *exp, int *pos, noside mode, int n) {
  value *result = value_zeroed(array_type, not_lval);
  type *t = check_typedef(array_type);
  type *element_type = TYPE_TARGET_TYPE(t);
  uint64_t element_length = TYPE_LENGTH(check_typedef(element_type));
  zek_byte *contents = value_get_writable_contents(result);
  int64_t low, high;
  if (discrete_type_bounds(TYPE_INDEX_TYPE(t), &low, &high) < 0) {
    low = 0;
    // Without constant bounds the number of elements follows from the size: 12 bytes of 4-byte
    // elements give 0 to 2. Elements of size zero give -1, so no initializer is accepted.
    high = element_length ? static_cast<int64_t>(TYPE_LENGTH(t) / element_length) - 1 : -1;
  }
  int64_t index = low;
  for (int i = 0; i < n; ++i, ++index) {
    value *element = evaluate_subexpression(element_type, exp, pos, mode);
    if (value_type(element) != element_type) element = value_cast(element_type, element);
    if (index > high) raise_error("Too many array elements");
    // The place is counted from the lower bound: with low 1 and 4-byte elements, index 3 lands at
    // byte 8.
    uint64_t at = static_cast<uint64_t>(index - low) * element_length;
    // The bounds and the length of a type are recorded separately and may disagree, so the copy is
    // checked against the length as well.
    if (at + element_length > TYPE_LENGTH(t)) raise_error("Too many array elements");
    std::memcpy(contents + at, value_get_contents(element), element_length);
  }
  return result;
}

// Builds a set as a row of bits, one for each possible member, counted from the lowest value of
// the index type. Naming a member twice is harmless, since its bit is simply set again.
value *evaluate_set_literal(type *set_type, expression *exp, int *pos, noside mode, int n) {
  value *result = value_zeroed(set_type, not_lval);
  type *t = check_typedef(set_type);
  type *element_type = TYPE_INDEX_TYPE(t);
  int64_t low, high;
  if (discrete_type_bounds(element_type, &low, &high) < 0)
    raise_error("(power)set type with unknown size");
  zek_byte *contents = value_get_writable_contents(result);
  std::memset(contents, 0, TYPE_LENGTH(t));
  type *check_type = element_type;
  // Ranges and typedefs are peeled off, so that elements are compared with the underlying kind and
  // not with a subrange of it.
  while (TYPE_CODE(check_type) == TYPE_CODE_RANGE || TYPE_CODE(check_type) == TYPE_CODE_TYPEDEF)
    check_type = TYPE_CODE(check_type) == TYPE_CODE_RANGE ? TYPE_TARGET_TYPE(check_type)
                                                          : check_typedef(check_type);
  for (int i = 0; i < n; ++i) {
    value *element = evaluate_subexpression(element_type, exp, pos, mode);
    type *range_low_type = value_type(element);
    if (TYPE_CODE(range_low_type) == TYPE_CODE_RANGE)
      range_low_type = TYPE_TARGET_TYPE(range_low_type);
    // For most kinds matching type codes are enough, but an enumerator has to come from the very
    // same enum, because the numbers of another enum mean something else.
    if (TYPE_CODE(range_low_type) != TYPE_CODE(check_type) ||
        (TYPE_CODE(check_type) == TYPE_CODE_ENUM && range_low_type != check_type))
      raise_error("incompatible POWERSET tuple elements");
    LONGEST v = value_to_longest(element);
    if (v < low || v > high) raise_error("POWERSET tuple element out of range");
    uint64_t bit = static_cast<uint64_t>(v - low);
    if (bit / 8 >= TYPE_LENGTH(t)) raise_error("POWERSET tuple element out of range");
    // With low 0 the member 10 is bit 10, that is byte 1 and bit 2 within it. On a target whose
    // byte order is 0 the bits are counted from the other end, so the shift is 7 - 2 = 5.
    int shift = zekarch_byte_order_of(get_type_arch(t)) == 0 ? 7 - static_cast<int>(bit % 8)
                                                             : static_cast<int>(bit % 8);
    contents[bit / 8] |= static_cast<zek_byte>(1u << shift);
  }
  return result;
}

value *evaluate_array(type *expect_type, expression *exp, int *pos, noside mode, int pc) {
  int64_t low = long_at(exp, pc + 1);
  int64_t high = long_at(exp, pc + 2);
  *pos += 4;
  int n = static_cast<int>(high - low + 1);
  // The expected type decides what a brace list means. In skip mode it is ignored and the elements
  // are walked as those of a plain array, because the literal builders check and convert each
  // element.
  if (expect_type && mode != NOSIDE_SKIP) {
    type *t = check_typedef(expect_type);
    if (TYPE_CODE(t) == TYPE_CODE_STRUCT)
      return evaluate_struct_literal(expect_type, exp, pos, mode, n);
    if (TYPE_CODE(t) == TYPE_CODE_ARRAY)
      return evaluate_array_literal(expect_type, exp, pos, mode, n);
    if (TYPE_CODE(t) == TYPE_CODE_SET) return evaluate_set_literal(expect_type, exp, pos, mode, n);
  }
  // An empty list comes with high = low - 1 and so n = 0; the guard keeps a negative n from
  // turning into a huge size.
  std::vector<value *> elements(static_cast<size_t>(n > 0 ? n : 0));
  for (int i = 0; i < n; ++i) elements[i] = evaluate_with_coercion(exp, pos, mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  return value_array_from_elements(static_cast<int>(low), static_cast<int>(high), elements);
}

// ---- sizeof

static value *size_value(const builtin_types *bt, ULONGEST length) {
  return value_from_integer(size_result_type(bt, length), static_cast<LONGEST>(length));
}

// Finds the size of an operand from its type, reading the target only when the type depends on
// run-time data. The operator is looked at first, since most operands can be settled without
// evaluating them in full.
value *evaluate_sizeof(expression *exp, int *pos, noside mode) {
  const builtin_types *bt = types_of(exp);
  type *size_type = bt->bt_int;
  int pc = *pos;
  type *t;
  switch (exp->elts[pc].opcode) {
    case UNOP_IND: {
      (*pos)++;
      value *v = evaluate_subexpression(nullptr, exp, pos, NOSIDE_AVOID_SIDE_EFFECTS);
      type *pt = resolved(v);
      if (TYPE_CODE(pt) != TYPE_CODE_PTR && TYPE_CODE(pt) != TYPE_CODE_REF &&
          TYPE_CODE(pt) != TYPE_CODE_RVALUE_REF && TYPE_CODE(pt) != TYPE_CODE_ARRAY)
        raise_error("Attempt to take contents of a non-pointer value.");
      t = TYPE_TARGET_TYPE(pt);
      // When the target type is dynamic its size depends on the object itself, so the type is
      // taken from the dereferenced value.
      if (type_is_dynamic(t)) t = value_type(value_dereference(v));
      break;
    }
    case UNOP_MEMVAL:
      *pos += 3;
      t = expression_group_type(exp, pc + 1);
      // Only the type matters, yet the address operand still lies in the array, and *pos has to
      // get past it.
      evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP);
      break;
    case UNOP_MEMVAL_TYPE:
      (*pos)++;
      t = value_type(evaluate_subexpression(nullptr, exp, pos, NOSIDE_AVOID_SIDE_EFFECTS));
      evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP);
      break;
    case OP_VAR_VALUE: {
      symbol *var = exp->elts[pc + 2].symbol;
      t = symbol_type(var);
      if (type_is_dynamic(t)) {
        // A variable whose type depends on run-time data, such as an array sized by another
        // variable, is evaluated for real to settle its bounds. The call moves *pos itself, which
        // is why the step of 4 is on the other branch.
        value *v = evaluate_subexpression(nullptr, exp, pos, NOSIDE_NORMAL);
        t = value_type(v);
        type *rt = check_typedef(t);
        // If the upper bound could not be found the size is unknown, and the answer is an
        // optimized-out value, not a made-up number.
        if (TYPE_CODE(rt) == TYPE_CODE_ARRAY && type_is_dynamic(TYPE_INDEX_TYPE(rt)) &&
            TYPE_RANGE_DATA(TYPE_INDEX_TYPE(rt))->high.kind == PROP_UNDEFINED)
          return new_optimized_out_value(size_type);
      } else {
        *pos += 4;
      }
      break;
    }
    case OP_VAR_MSYM_VALUE: {
      *pos += 4;
      value *v = evaluate_minsym_value(mode, exp->elts[pc + 1].objfile, exp->elts[pc + 2].msymbol);
      t = value_type(v);
      if (TYPE_CODE(t) == TYPE_CODE_ERROR)
        unknown_type_error(exp->elts[pc + 2].msymbol->linkage_name);
      break;
    }
    case BINOP_SUBSCRIPT:
      if (mode == NOSIDE_NORMAL) {
        // The probe moves a position of its own, so *pos still stands on the subscript operator
        // for the real evaluation below or for the default case.
        int npc = pc + 1;
        value *array = evaluate_subexpression(nullptr, exp, &npc, NOSIDE_AVOID_SIDE_EFFECTS);
        type *at = resolved(array);
        if (TYPE_CODE(at) == TYPE_CODE_ARRAY) {
          type *inner = check_typedef(TYPE_TARGET_TYPE(at));
          type *inner_index = TYPE_CODE(inner) == TYPE_CODE_ARRAY && TYPE_NFIELDS(inner) > 0
                                  ? TYPE_INDEX_TYPE(inner)
                                  : nullptr;
          // Rows whose bounds were computed at run time have a size that only the real value
          // shows. With "int a[n][m]" the size of a[0] depends on m, so this subscript is
          // evaluated in normal mode.
          if (inner_index && TYPE_CODE(inner_index) == TYPE_CODE_RANGE &&
              TYPE_RANGE_DATA(inner_index)->flag_bound_evaluated) {
            value *whole = evaluate_subexpression(nullptr, exp, pos, NOSIDE_NORMAL);
            return size_value(bt, TYPE_LENGTH(resolved(whole)));
          }
        }
      }
      [[fallthrough]];
    default:
      t = value_type(evaluate_subexpression(nullptr, exp, pos, NOSIDE_AVOID_SIDE_EFFECTS));
      break;
  }
  t = check_typedef(t);
  // In C++ the size of a reference is the size of what it refers to.
  if (exp->language->la_language == language_cplus &&
      (TYPE_CODE(t) == TYPE_CODE_REF || TYPE_CODE(t) == TYPE_CODE_RVALUE_REF))
    t = check_typedef(TYPE_TARGET_TYPE(t));
  return size_value(bt, TYPE_LENGTH(t));
}

// ---- operators

// A binary operator whose operands go through the standard rules.
value *binary_arith(expression *exp, exp_opcode op, value *a, value *b, noside mode) {
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  // Overloads are tried before promotion, while the operands still have the types the user wrote.
  if (binop_operands_are_user_defined(op, a, b)) return value_x_binop(a, b, op, OP_NULL, mode);
  // For these operators the right operand is only a count or an exponent, so the left one is
  // promoted alone and the width of the right one does not change the result type.
  bool shift_like = op == BINOP_LSH || op == BINOP_RSH || op == BINOP_EXP;
  // Variables stand for zero in this mode, so an ordinary "x / y" would seem to divide by zero. A
  // one of the same type keeps the result type unchanged.
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS &&
      (op == BINOP_DIV || op == BINOP_REM || op == BINOP_MOD || op == BINOP_INTDIV) &&
      value_is_false(b)) {
    // A type question never divides by zero.
    b = value_one(value_type(b));
    promote_binary_operands(exp->language, exp->arch, &a, &b);
  } else if (shift_like && is_integral_type(resolved(b))) {
    promote_unary_operand(exp->language, exp->arch, &a);
  } else {
    promote_binary_operands(exp->language, exp->arch, &a, &b);
  }
  return value_binary_op(a, b, op);
}

// Builds all six comparisons from two primitives, equal and less-than, swapping the operands where
// the direction is reversed. The default case is greater-or-equal, so a caller must pass only
// comparison operators.
value *comparison(expression *exp, exp_opcode op, value *a, value *b, noside mode) {
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  if (binop_operands_are_user_defined(op, a, b)) return value_x_binop(a, b, op, OP_NULL, mode);
  promote_binary_operands(exp->language, exp->arch, &a, &b);
  bool r;
  switch (op) {
    case BINOP_EQUAL:
      r = values_compare_equal(a, b);
      break;
    case BINOP_NOTEQUAL:
      r = !values_compare_equal(a, b);
      break;
    case BINOP_LESS:
      r = value_less_than(a, b);
      break;
    case BINOP_GTR:
      r = value_less_than(b, a);
      break;
    case BINOP_LEQ:
      // Two tests and not the negation of b < a: the negation would come out true for a pair that
      // is neither less nor equal, as with a NaN.
      r = value_less_than(a, b) || values_compare_equal(a, b);
      break;
    default:
      r = value_less_than(b, a) || values_compare_equal(a, b);
      break;
  }
  return truth(exp, r);
}

value *logical(expression *exp, int *pos, noside mode, bool is_and) {
  value *a = evaluate_subexpression(nullptr, exp, pos, mode);
  if (mode == NOSIDE_SKIP) {
    evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP);
    return skipped_value(exp);
  }
  // The right operand is first evaluated for its type alone, to find out whether the operator is
  // overloaded. The position is then put back, so the operand can be evaluated for real or skipped
  // as the left one requires.
  int oldpos = *pos;
  value *b = evaluate_subexpression(nullptr, exp, pos, NOSIDE_AVOID_SIDE_EFFECTS);
  *pos = oldpos;
  exp_opcode op = is_and ? BINOP_LOGICAL_AND : BINOP_LOGICAL_OR;
  if (binop_operands_are_user_defined(op, a, b)) {
    b = evaluate_subexpression(nullptr, exp, pos, mode);
    return value_x_binop(a, b, op, OP_NULL, mode);
  }
  bool a_false = value_is_false(a);
  // The two flags are equal just when the left operand settles the result: "0 && x" has is_and
  // true and a_false true and gives false, "1 || x" has both false and gives true. In the other
  // cases the right operand decides.
  if (is_and == a_false) {
    // The result is decided: the other operand is only walked past.
    evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP);
    return truth(exp, !is_and);
  }
  b = evaluate_subexpression(nullptr, exp, pos, mode);
  return truth(exp, !value_is_false(b));
}

// Tries the pointer forms before ordinary arithmetic. Adding accepts the pointer on either side,
// subtracting only on the left, and a difference of two pointers yields a long.
value *pointer_or_arith_add(expression *exp, value *a, value *b, bool subtract) {
  if (subtract) {
    if (is_pointer_arithmetic_type(exp->language, value_type(a)) &&
        is_pointer_arithmetic_type(exp->language, value_type(b)))
      return value_from_integer(types_of(exp)->bt_long, value_ptrdiff(a, b));
    // Subtraction is an addition of the negated count, so "p - 2" moves p by -2 elements.
    if (is_pointer_arithmetic_type(exp->language, value_type(a)) && is_integral_type(resolved(b)))
      return value_pointer_add(a, -value_to_longest(b));
  } else {
    if (is_pointer_arithmetic_type(exp->language, value_type(a)) && is_integral_type(resolved(b)))
      return value_pointer_add(a, value_to_longest(b));
    if (is_pointer_arithmetic_type(exp->language, value_type(b)) && is_integral_type(resolved(a)))
      return value_pointer_add(b, value_to_longest(a));
  }
  promote_binary_operands(exp->language, exp->arch, &a, &b);
  return value_binary_op(a, b, subtract ? BINOP_SUB : BINOP_ADD);
}

// Evaluates "a op= b", whose header takes three elements with the inner operator in the middle
// one. The left operand is evaluated once, so its side effects do not happen twice.
value *assign_modify(expression *exp, int *pos, noside mode, int pc) {
  exp_opcode op = exp->elts[pc + 1].opcode;
  *pos += 3;
  value *a = evaluate_subexpression(nullptr, exp, pos, mode);
  value *b = evaluate_subexpression(value_type(a), exp, pos, mode);
  // Both operands have been walked past by now. Returning the left one gives the type of the
  // assignment without storing anything.
  if (mode == NOSIDE_SKIP || mode == NOSIDE_AVOID_SIDE_EFFECTS) return a;
  if (binop_operands_are_user_defined(BINOP_ASSIGN_MODIFY, a, b))
    return value_x_binop(a, b, BINOP_ASSIGN_MODIFY, op, mode);
  // The computation works on tmp because promotion replaces the value; a itself must keep its
  // location, as it is the target of the assignment. For a char holding 100, "+= 100" is computed
  // as the int 200 and only then stored into the char.
  value *tmp = a;
  if ((op == BINOP_ADD || op == BINOP_SUB) &&
      is_pointer_arithmetic_type(exp->language, value_type(a)) && is_integral_type(resolved(b))) {
    LONGEST n = value_to_longest(b);
    tmp = value_pointer_add(a, op == BINOP_SUB ? -n : n);
  } else {
    if ((op == BINOP_LSH || op == BINOP_RSH || op == BINOP_EXP) && is_integral_type(resolved(b)))
      promote_unary_operand(exp->language, exp->arch, &tmp);
    else
      promote_binary_operands(exp->language, exp->arch, &tmp, &b);
    tmp = value_binary_op(tmp, b, op);
  }
  return value_assign(a, tmp);
}

// Handles the four forms of ++ and --. The one added has the operand's own type and both are then
// promoted, while pointers move by one element.
value *increment(type *expect_type, expression *exp, int *pos, noside mode, exp_opcode op) {
  value *a = evaluate_subexpression(expect_type, exp, pos, mode);
  if (mode == NOSIDE_SKIP || mode == NOSIDE_AVOID_SIDE_EFFECTS) return a;
  if (unop_operand_is_user_defined(op, a)) return value_x_unop(a, op, mode);
  bool up = op == UNOP_PREINCREMENT || op == UNOP_POSTINCREMENT;
  bool post = op == UNOP_POSTINCREMENT || op == UNOP_POSTDECREMENT;
  // A postfix form returns the value from before the store, so a copy separate from the variable
  // has to be made before value_assign.
  value *old = post ? value_detached_copy(a) : nullptr;
  value *next;
  if (is_pointer_arithmetic_type(exp->language, value_type(a))) {
    next = value_pointer_add(a, up ? 1 : -1);
  } else {
    value *tmp = a;
    value *one = value_one(value_type(a));
    promote_binary_operands(exp->language, exp->arch, &tmp, &one);
    next = value_binary_op(tmp, one, up ? BINOP_ADD : BINOP_SUB);
  }
  value *assigned = value_assign(a, next);
  return post ? old : assigned;
}

value *dereference(type *expect_type, expression *exp, int *pos, noside mode) {
  if (expect_type && TYPE_CODE(expect_type) == TYPE_CODE_PTR)
    expect_type = check_typedef(TYPE_TARGET_TYPE(check_typedef(expect_type)));
  value *a = evaluate_subexpression(expect_type, exp, pos, mode);
  type *t = resolved(a);
  // A pointer to member holds no address of its own, so it is refused here; member_pointer handles
  // it together with an object.
  if (TYPE_CODE(t) == TYPE_CODE_METHODPTR || TYPE_CODE(t) == TYPE_CODE_MEMBERPTR)
    raise_error("Attempt to dereference pointer to member without an object");
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  if (unop_operand_is_user_defined(UNOP_IND, a)) return value_x_unop(a, UNOP_IND, mode);
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) {
    switch (TYPE_CODE(t)) {
      case TYPE_CODE_PTR:
      case TYPE_CODE_ARRAY:
      case TYPE_CODE_REF:
      case TYPE_CODE_RVALUE_REF:
        // Marked as lying in memory so that the type of "&*p" can still be worked out:
        // evaluate_for_address refuses values that are neither in memory nor meant to live in the
        // target.
        return value_zeroed(TYPE_TARGET_TYPE(t), lval_memory);
      case TYPE_CODE_INT:
        return value_zeroed(types_of(exp)->bt_int, lval_memory);
      default:
        raise_error("Attempt to take contents of a non-pointer value.");
    }
  }
  // An integer dereferenced reads an int at that address.
  if (TYPE_CODE(t) == TYPE_CODE_INT)
    return value_lazy_at(types_of(exp)->bt_int, static_cast<CORE_ADDR>(value_to_longest(a)));
  return value_dereference(a);
}

// Joins an object and a pointer to member. For ".*" the left side is an object and its address is
// taken, for "->*" it already is a pointer, so both continue with an address in a.
value *member_pointer(expression *exp, int *pos, noside mode, exp_opcode op) {
  value *a = op == STRUCTOP_MEMBER ? evaluate_for_address(exp, pos, mode)
                                   : evaluate_subexpression(nullptr, exp, pos, mode);
  value *b = evaluate_subexpression(nullptr, exp, pos, mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  type *t = resolved(b);
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_METHODPTR: {
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(TYPE_TARGET_TYPE(t), not_lval);
      // The object pointer is passed by address, so the ABI can replace it while it resolves the
      // method.
      value *fn = cxx_abi_method_pointer_to_value(&a, b);
      zek_assert_as(TYPE_CODE(check_typedef(value_type(fn))) == TYPE_CODE_PTR,
                    "TYPE_CODE (value_type (arg2)) == TYPE_CODE_PTR");
      return value_dereference(fn);
    }
    case TYPE_CODE_MEMBERPTR: {
      type *self = internal_type_self_type(t);
      // The object is first cast to the class the member pointer belongs to, because the offset
      // counts from the start of that class and not of one derived from it.
      a = value_cast_pointers(pointer_type_of(self), a, 1);
      LONGEST mem_offset = value_to_longest(b);
      // With the object at 0x1000 and a member offset of 8, the result is read at 0x1008 as the
      // member's type.
      value *p = value_from_integer(pointer_type_of(TYPE_TARGET_TYPE(t)),
                                    value_to_longest(a) + mem_offset);
      return value_dereference(p);
    }
    default:
      raise_error("non-pointer-to-member value used in pointer-to-member construct");
  }
}

value *multi_subscript(expression *exp, int *pos, noside mode, int pc) {
  int nargs = static_cast<int>(long_at(exp, pc + 1));
  *pos += 3;
  value *array = evaluate_with_coercion(exp, pos, mode);
  for (int i = 0; i < nargs; ++i) {
    value *sub = evaluate_with_coercion(exp, pos, mode);
    if (mode == NOSIDE_SKIP) {
      if (i == nargs - 1) return skipped_value(exp);
      continue;
    }
    if (mode == NOSIDE_AVOID_SIDE_EFFECTS) {
      type *at = resolved(array);
      type *target = TYPE_TARGET_TYPE(at);
      if (!target) subscript_error(value_type(array));
      array = value_zeroed(target, value_lval_const(array));
      mode = NOSIDE_SKIP;
      if (i == nargs - 1 && nargs > 1) return skipped_value(exp);
      continue;
    }
    if (binop_operands_are_user_defined(MULTI_SUBSCRIPT, array, sub)) {
      array = value_x_binop(array, sub, MULTI_SUBSCRIPT, OP_NULL, mode);
      continue;
    }
    array = value_strip_reference(array);
    type *at = resolved(array);
    switch (TYPE_CODE(at)) {
      case TYPE_CODE_PTR:
      case TYPE_CODE_ARRAY:
      case TYPE_CODE_STRING:
        // One subscript takes off one level, and the next is applied to the result, so "a[1, 2]"
        // means the same as "a[1][2]".
        array = value_index_array(array, value_to_longest(sub));
        break;
      default:
        subscript_error(at);
    }
  }
  return array;
}

// One subscript of a Fortran array section: a single index, or a range.
struct section_dimension {
  // The index type of the dimension this subscript belongs to; section_bounds takes the default
  // bounds from it.
  type *index_type = nullptr;
  bool is_range = false;
  // A single index is stored with low equal to high, so low is the starting coordinate for both
  // kinds.
  LONGEST low = 0, high = 0;
};

// The section of a multi-dimensional array: a new array of the selected
// elements, one dimension per range, the first subscript varying fastest
// as in the array itself.
value *fortran_array_section(value *array, const section_dimension *dims, int n, noside mode) {
  type *element = resolved(array);
  // Goes down one array level per subscript to reach the element whose size is copied. result_type
  // is peeled in step but keeps its typedef name.
  for (int i = 0; i < n; ++i) element = check_typedef(TYPE_TARGET_TYPE(element));
  ULONGEST element_size = TYPE_LENGTH(element);
  type *result_type = TYPE_TARGET_TYPE(resolved(array));
  for (int i = 0; i < n - 1; ++i) result_type = TYPE_TARGET_TYPE(check_typedef(result_type));
  ULONGEST count = 1;
  for (int i = 0; i < n; ++i) {
    if (!dims[i].is_range) continue;
    ULONGEST extent = ULONGEST(dims[i].high - dims[i].low + 1);
    // Tested by division before multiplying, so the product cannot overflow. The test for zero
    // protects the division once an empty range has made the count 0.
    if (count != 0 && extent > ULONGEST(INT_MAX) / count) raise_error("slice out of range");
    count *= extent;
    type *base = TYPE_TARGET_TYPE(dims[i].index_type) ? TYPE_TARGET_TYPE(dims[i].index_type)
                                                      : dims[i].index_type;
    // Each range wraps the type built so far, so the first range ends up innermost and varies
    // fastest. Single subscripts add no dimension: a section "(2, 1:3)" is an array of 3.
    result_type = make_array_type(
        nullptr, result_type, make_constant_range_type(nullptr, base, dims[i].low, dims[i].high));
  }
  // A limit of -1 means no limit. The check comes before the result is allocated and divides
  // instead of multiplying, for the same reason as above.
  int limit = max_value_size();
  if (limit != -1 && element_size != 0 && count > ULONGEST(limit) / element_size)
    raise_error("value requires %s bytes, which is more than max-value-size",
                unsigned_decimal_string(count * element_size));
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(result_type, not_lval);
  value *result = value_zeroed(result_type, not_lval);
  zek_byte *out = value_get_writable_contents(result);
  std::vector<LONGEST> at(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) at[size_t(i)] = dims[i].low;
  for (ULONGEST k = 0; k < count; ++k) {
    value *v = array;
    // The outermost array level belongs to the last subscript, so indexing starts there and ends
    // at the first.
    for (int i = n - 1; i >= 0; --i) {
      int64_t low = 0, high = 0;
      // When the bounds are unknown the lower bound is taken as 1, the usual one in Fortran.
      if (discrete_type_bounds(TYPE_INDEX_TYPE(resolved(v)), &low, &high) < 0) low = 1;
      v = value_element_at(v, at[size_t(i)], low);
    }
    std::memcpy(out + k * element_size, value_get_contents(v), size_t(element_size));
    // The next index, the first range varying fastest.
    for (int i = 0; i < n; ++i) {
      // Works like an odometer: a range at its end returns to its low bound and passes the step on
      // to the next one. Ranges 1:2 and 3:4 give (1,3), (2,3), (1,4), (2,4), which is the order in
      // which the results are stored.
      if (!dims[i].is_range) continue;
      if (++at[size_t(i)] <= dims[i].high) break;
      at[size_t(i)] = dims[i].low;
    }
  }
  return result;
}

// Reads the callee and leaves *pos on the first argument, which is where fortran_apply_arglist
// expects it.
value *fortran_arglist(type *expect_type, expression *exp, int *pos, noside mode, int pc) {
  int nargs = static_cast<int>(long_at(exp, pc + 1));
  *pos += 3;
  value *callee = evaluate_subexpression(nullptr, exp, pos, mode);
  return fortran_apply_arglist(expect_type, exp, pos, mode, nargs, callee);
}

}  // namespace

// In Fortran "name(...)" may be an index, a section, a substring or a call, and the parser cannot
// tell which. The choice is made here from the type of the callee, which must already be
// evaluated, with *pos on the first of NARGS arguments.
value *fortran_apply_arglist(type *expect_type, expression *exp, int *pos, noside mode, int nargs,
                             value *callee) {
  type *t = resolved(callee);
  // A pointer to an array, string or function is followed first, so it is used like the thing it
  // points to; other pointers stay as they are and take the call path.
  if (TYPE_CODE(t) == TYPE_CODE_PTR) {
    type *target = check_typedef(TYPE_TARGET_TYPE(t));
    if (TYPE_CODE(target) == TYPE_CODE_ARRAY || TYPE_CODE(target) == TYPE_CODE_STRING ||
        TYPE_CODE(target) == TYPE_CODE_FUNC) {
      callee = value_dereference(callee);
      t = resolved(callee);
    }
  }
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_ARRAY: {
      // A call without arguments has no element after it to look at.
      if (nargs == 1 && exp->elts[*pos].opcode == OP_RANGE)
        return evaluate_array_section(callee, exp, pos, mode);
      if (mode == NOSIDE_SKIP) {
        for (int i = 0; i < nargs; ++i) evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP);
        return callee;
      }
      constexpr int max_fortran_dims = 7;
      if (nargs > max_fortran_dims)
        raise_error("Too many subscripts for F77 (%d Max)", max_fortran_dims);
      // Partial indexing is refused, because the loops below take off exactly one array level per
      // subscript.
      if (nargs != array_dimension_count(t)) raise_error("Wrong number of subscripts");
      section_dimension dims[max_fortran_dims];
      bool any_range = false;
      type *level = t;
      // The types nest the other way round from the subscripts: for "a(i, j)" the outer level is
      // indexed by j. The index types are therefore handed out from the last subscript to the
      // first.
      for (int i = nargs - 1; i >= 0; --i) {
        dims[i].index_type = TYPE_INDEX_TYPE(level);
        level = check_typedef(TYPE_TARGET_TYPE(level));
      }
      LONGEST subscripts[max_fortran_dims];
      for (int i = 0; i < nargs; ++i) {
        // The arguments are evaluated from left to right, as they lie in the expression, though
        // they are applied in reverse. A range leaves its subscripts entry unset, which is
        // harmless since a list with a range returns before that array is read.
        if (exp->elts[*pos].opcode == OP_RANGE) {
          dims[i].is_range = any_range = true;
          section_bounds(dims[i].index_type, exp, pos, mode, &dims[i].low, &dims[i].high);
        } else {
          subscripts[i] = dims[i].low = dims[i].high =
              value_to_longest(evaluate_with_coercion(exp, pos, mode));
        }
      }
      if (any_range) return fortran_array_section(callee, dims, nargs, mode);
      value *array = callee;
      // The outermost level is indexed first with the last subscript, matching the way the index
      // types were assigned.
      for (int i = nargs - 1; i >= 0; --i) {
        type *at = resolved(array);
        int64_t low = 0, high = 0;
        if (discrete_type_bounds(TYPE_INDEX_TYPE(at), &low, &high) < 0) low = 1;
        array = value_element_at(array, subscripts[i], low);
      }
      return array;
    }
    case TYPE_CODE_STRING:
      if (nargs > 0 && exp->elts[*pos].opcode == OP_RANGE)
        return evaluate_array_section(callee, exp, pos, mode);
      if (mode == NOSIDE_SKIP) {
        for (int i = 0; i < nargs; ++i) evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP);
        return callee;
      }
      // A string takes one subscript, which is all the elements hold.
      if (nargs != 1) raise_error("Wrong number of subscripts");
      return value_index_array(callee, value_to_longest(evaluate_with_coercion(exp, pos, mode)));
    case TYPE_CODE_PTR:
    case TYPE_CODE_FUNC:
    case TYPE_CODE_INTERNAL_FUNCTION: {
      // Room for the callee, the arguments and one null entry at the end: with 2 arguments the
      // vector has 4 slots.
      std::vector<value *> argvec(static_cast<size_t>(nargs) + 2, nullptr);
      argvec[0] = callee;
      for (int i = 0; i < nargs; ++i) argvec[i + 1] = evaluate_with_coercion(exp, pos, mode);
      // The arguments had to be walked for the sake of *pos, but nothing may be called in skip
      // mode.
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      return call_function_value(exp, mode, nargs, argvec.data(), nullptr, expect_type);
    }
    default:
      raise_error("Cannot perform substring on this type");
  }
}

namespace {

value *register_value(expression *exp, noside mode, int pc) {
  int len;
  const char *name = element_string(exp, pc, &len);
  zekarch *arch = exp->arch ? exp->arch : current_architecture();
  int regno = register_number_by_name(arch, name, len);
  if (regno == -1) raise_error("Register $%s not available.", name);
  // The type of a real register is known from the architecture, so a type question needs no frame
  // and works without a running program. Registers with higher numbers have to be read to learn
  // their type.
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS && regno < zekarch_num_cooked_regs(arch))
    return value_zeroed(register_type(arch, regno), not_lval);
  value *v = register_value_in_frame(regno, get_selected_frame(nullptr));
  if (!v) raise_error("Value of register %s not available.", name);
  return v;
}

value *struct_member(expression *exp, int *pos, noside mode, int pc, bool through_pointer) {
  int len = static_cast<int>(long_at(exp, pc + 1));
  const char *name = exp->elts[pc + 2].string;
  *pos += text_group_length(len);
  // The object operand lies behind the field name in the array, so *pos is moved over the name
  // before this call.
  value *a = evaluate_subexpression(nullptr, exp, pos, mode);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  if (through_pointer) {
    // An overloaded "->" is followed until a class no longer has one.
    while (unop_operand_is_user_defined(STRUCTOP_PTR, a)) {
      try {
        a = value_x_unop(a, STRUCTOP_PTR, mode);
      } catch (const zek_exception_error &ex) {
        // Not finding an operator here means the chain has ended at something to be used as it is.
        // Other errors come from calling the operator and are passed on.
        if (ex.error == ERRCODE_NOT_FOUND) break;
        throw;
      }
    }
    // When the user wants actual objects, the pointer is cast to the run-time class, so that
    // members of a derived class can be reached through a pointer to its base.
    if (user_print_options.actual_objects) {
      type *target = TYPE_TARGET_TYPE(value_type(a));
      if (target && TYPE_CODE(check_typedef(target)) == TYPE_CODE_STRUCT) {
        int full = 0, using_enc = 0;
        LONGEST top = 0;
        if (type *real = value_rtti_pointer_type(a, &full, &top, &using_enc))
          a = value_cast(real, a);
      }
    }
  }
  value *member = value_struct_member(&a, nullptr, name, nullptr,
                                      through_pointer ? "structure pointer" : "structure");
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS)
    return value_zeroed(value_type(member), value_lval_const(member));
  return member;
}

value *decltype_value(expression *exp, int *pos, noside mode, exp_opcode op) {
  if (mode == NOSIDE_SKIP) {
    evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP);
    return skipped_value(exp);
  }
  // The operand stands for a type and has no value of its own, so this is accepted only where a
  // type is being asked for.
  if (mode != NOSIDE_AVOID_SIDE_EFFECTS) raise_error("Attempt to use a type as an expression");
  // The operator has to be read before the evaluation moves *pos past it, because the decltype
  // rule below depends on it.
  exp_opcode sub_op = exp->elts[*pos].opcode;
  value *v = evaluate_subexpression(nullptr, exp, pos, NOSIDE_AVOID_SIDE_EFFECTS);
  if (op == OP_DECLTYPE) {
    switch (sub_op) {
      case BINOP_SUBSCRIPT:
      case STRUCTOP_MEMBER:
      case STRUCTOP_MPTR:
      case UNOP_IND:
      case STRUCTOP_STRUCT:
      case STRUCTOP_PTR:
      case OP_SCOPE: {
        // decltype of these forms is a reference, while typeof keeps the plain type: for "int *p",
        // decltype(*p) is int & and typeof(*p) is int. A type that already is a reference is not
        // wrapped again.
        type *t = value_type(v);
        if (TYPE_CODE(check_typedef(t)) != TYPE_CODE_REF &&
            TYPE_CODE(check_typedef(t)) != TYPE_CODE_RVALUE_REF)
          return new_value(lvalue_reference_type_of(t));
        break;
      }
      default:
        break;
    }
  }
  return v;
}

value *standard_element(type *expect_type, expression *exp, int *pos, noside mode);

}  // namespace

// Applies the rules of standard_element to operands that are already evaluated, for callers that
// have no position to walk. Array variables have not been turned into pointers here, as that
// happens while an operand is being read.
value *evaluate_binary_on_values(expression *exp, exp_opcode op, value *a, value *b, noside mode) {
  switch (op) {
    case BINOP_ADD:
    case BINOP_SUB:
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      if (binop_operands_are_user_defined(op, a, b)) return value_x_binop(a, b, op, OP_NULL, mode);
      return pointer_or_arith_add(exp, a, b, op == BINOP_SUB);
    case BINOP_EQUAL:
    case BINOP_NOTEQUAL:
    case BINOP_LESS:
    case BINOP_GTR:
    case BINOP_LEQ:
    case BINOP_GEQ:
      return comparison(exp, op, a, b, mode);
    default:
      return binary_arith(exp, op, a, b, mode);
  }
}

namespace {

// How deep the current thread is inside an evaluation walk.  The walk
// recurses once per level of nesting, so the outermost call moves it to a
// stack sized for the deepest tree the parser admits.
int &walk_nesting() {
  // Counted per thread, since each thread walks on a stack of its own.
  thread_local int depth = 0;
  return depth;
}

// Counts a nesting level for as long as it exists. The destructor also runs when an error unwinds
// the walk, so the next expression is again recognised as an outermost one.
struct walk_scope {
  walk_scope() { ++walk_nesting(); }
  ~walk_scope() { --walk_nesting(); }
  walk_scope(const walk_scope &) = delete;
  walk_scope &operator=(const walk_scope &) = delete;
};

template <typename F>
value *on_walk_stack(expression *exp, F &&step) {
  if (walk_nesting() > 0) return step();
  value *result = nullptr;
  // A nesting level takes at least one element, so the element count is an upper limit for the
  // depth and can serve to size the stack. Calls made from within the walk run directly, as the
  // stack is already large enough.
  run_with_deep_stack(static_cast<size_t>(exp->nelts), [&] {
    walk_scope scope;
    result = step();
  });
  return result;
}

}  // namespace

// The way back to the general rules for a language evaluator that does not handle an element
// itself. The position is checked here too, because such a caller may not have come through
// evaluate_subexpression.
value *evaluate_subexp_standard(type *expect_type, expression *exp, int *pos, noside mode) {
  if (*pos < 0 || *pos >= exp->nelts) raise_error("Invalid expression");
  return on_walk_stack(exp, [&] { return standard_element(expect_type, exp, pos, mode); });
}

namespace {

value *standard_element(type *expect_type, expression *exp, int *pos, noside mode) {
  // pc stays on the operator while *pos moves on, so the element's own fields are read relative to
  // pc and the operands from *pos.
  const int pc = *pos;
  const exp_opcode op = exp->elts[pc].opcode;
  const builtin_types *bt = types_of(exp);
  switch (op) {
    // The element has the shape operator, type, constant, operator, hence the step of 4. The
    // operator is repeated at the end, so elements with fields take two more places than they have
    // fields.
    case OP_LONG:
      *pos += 4;
      return value_from_integer(expression_group_type(exp, pc + 1), long_at(exp, pc + 2));
    case OP_FLOAT:
      *pos += 4;
      return value_from_bytes(expression_group_type(exp, pc + 1), exp->elts[pc + 2].floatconst);
    case OP_ADL_FUNC:
    case OP_VAR_VALUE: {
      symbol *sym;
      const block *blk;
      if (op == OP_ADL_FUNC) {
        *pos += text_group_length(static_cast<int>(long_at(exp, pc + 3))) + 2;
        sym = exp->elts[pc + 2].symbol;
        blk = exp->elts[pc + 1].block;
        // Unresolved outside a call: only a completion parse cut short
        // leaves one here.
        if (!sym)
          raise_error_with_code(ERRCODE_NOT_FOUND, "No symbol \"%s\" in current context.",
                                exp->elts[pc + 4].string);
      } else {
        *pos += 4;
        sym = exp->elts[pc + 2].symbol;
        blk = exp->elts[pc + 1].block;
      }
      if (TYPE_CODE(symbol_type(sym)) == TYPE_CODE_ERROR)
        unknown_type_error(symbol_print_name(sym));
      // A skipped variable keeps its type but is not read, so skipping works even where its memory
      // is out of reach.
      if (mode == NOSIDE_SKIP) return new_value(symbol_type(sym));
      return evaluate_variable_value(mode, blk, sym);
    }
    case OP_VAR_ENTRY_VALUE: {
      *pos += 3;
      symbol *sym = exp->elts[pc + 1].symbol;
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(symbol_type(sym), not_lval);
      // No symbol's location operations offer a value at function entry
      // until location expressions are read.
      raise_error("Symbol \"%s\" does not have any specific entry value", symbol_print_name(sym));
    }
    case OP_VAR_MSYM_VALUE: {
      *pos += 4;
      value *v = evaluate_minsym_value(mode, exp->elts[pc + 1].objfile, exp->elts[pc + 2].msymbol);
      // A symbol of unknown type is let through only when it is the whole expression and just its
      // type is wanted. Used within something larger, or for its value, it needs a cast.
      if (TYPE_CODE(value_type(v)) == TYPE_CODE_ERROR &&
          !(mode == NOSIDE_AVOID_SIDE_EFFECTS && pc == 0))
        unknown_type_error(msymbol_print_name(exp->elts[pc + 2].msymbol));
      return v;
    }
    case OP_LAST:
      *pos += 3;
      return value_history_entry(static_cast<int>(long_at(exp, pc + 1)));
    case OP_REGISTER:
      *pos += text_group_length(static_cast<int>(long_at(exp, pc + 1)));
      return register_value(exp, mode, pc);
    case OP_BOOL:
      *pos += 3;
      return truth(exp, long_at(exp, pc + 1) != 0);
    case OP_INTERNALVAR:
      *pos += 3;
      return internalvar_value(exp->arch, exp->elts[pc + 1].internalvar);
    case OP_STRING: {
      int len = static_cast<int>(long_at(exp, pc + 1));
      *pos += text_group_length(len);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      return value_string_from_bytes(exp->elts[pc + 2].string, len,
                                     language_string_char_type_for(exp->language, exp->arch));
    }
    case OP_OBJC_SELECTOR: {
      int len = static_cast<int>(long_at(exp, pc + 1));
      *pos += text_group_length(len);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      std::string name(exp->elts[pc + 2].string, static_cast<size_t>(len));
      uint64_t selector = objc_hooks().runtime_selector(exp->arch, name.c_str());
      return value_from_integer(arch_builtin_types(exp->arch)->bt_data_ptr,
                                static_cast<LONGEST>(selector));
    }
    case OP_OBJC_NSSTRING: {
      int len = static_cast<int>(long_at(exp, pc + 1));
      *pos += text_group_length(len);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      // The length handed over includes the terminating null that follows the text.
      value *string = objc_hooks().make_nsstring(exp->arch, exp->elts[pc + 2].string, len + 1);
      // No string object is made without a live process.
      if (string == nullptr) raise_error("You can't do that without a process to debug.");
      return string;
    }
    case OP_ARRAY:
      return evaluate_array(expect_type, exp, pos, mode, pc);
    case TERNOP_SLICE: {
      (*pos)++;
      value *array = evaluate_subexpression(nullptr, exp, pos, mode);
      LONGEST low = value_to_longest(evaluate_subexpression(nullptr, exp, pos, mode));
      LONGEST high = value_to_longest(evaluate_subexpression(nullptr, exp, pos, mode));
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      // The second bound is inclusive, so a slice from 2 to 5 has 5 - 2 + 1 = 4 elements.
      return value_subrange(array, static_cast<int>(low), static_cast<int>(high - low + 1));
    }
    case TERNOP_COND: {
      (*pos)++;
      value *cond = evaluate_subexpression(nullptr, exp, pos, mode);
      // Both branches lie one after the other and both must be passed, but just one is evaluated.
      // For a false condition the first is skipped and the second gives the result; otherwise it
      // is the other way round.
      if (mode != NOSIDE_SKIP && value_is_false(cond)) {
        evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP);
        return evaluate_subexpression(nullptr, exp, pos, mode);
      }
      value *then_part = evaluate_subexpression(nullptr, exp, pos, mode);
      evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP);
      return mode == NOSIDE_SKIP ? skipped_value(exp) : then_part;
    }
    case OP_FUNCALL:
      return evaluate_funcall(expect_type, exp, pos, mode);
    case OP_OBJC_MSGCALL:
      return objc_hooks().evaluate_message(expect_type, exp, pos, mode);
    case OP_F77_UNDETERMINED_ARGLIST:
      return fortran_arglist(expect_type, exp, pos, mode, pc);
    case OP_COMPLEX: {
      type *t = expression_group_type(exp, pc + 1);
      *pos += 3;
      value *real = evaluate_subexpression(nullptr, exp, pos, mode);
      value *imag = evaluate_subexpression(nullptr, exp, pos, mode);
      return value_complex_literal(real, imag, t);
    }
    case STRUCTOP_STRUCT:
    case STRUCTOP_PTR:
      return struct_member(exp, pos, mode, pc, op == STRUCTOP_PTR);
    case STRUCTOP_MEMBER:
    case STRUCTOP_MPTR:
      (*pos)++;
      return member_pointer(exp, pos, mode, op);
    case TYPE_INSTANCE: {
      unsigned flags = static_cast<unsigned>(long_at(exp, pc + 1));
      int n = static_cast<int>(long_at(exp, pc + 2));
      std::vector<type *> types(static_cast<size_t>(n));
      // Only the last may be null (a variable argument list).
      for (int i = 0; i < n; ++i)
        types[i] = i == n - 1 ? exp->elts[pc + 3 + i].type : expression_group_type(exp, pc + 3 + i);
      *pos += 5 + n;
      // The parameter types are dressed up as a method type and passed down as the expected type,
      // so an overloaded name in the operand can be matched against them. The object has to live
      // until the operand has been evaluated.
      fake_method fake(flags, n, types.data());
      return evaluate_subexp_standard(fake.method_type(), exp, pos, mode);
    }
    case BINOP_CONCAT: {
      (*pos)++;
      value *a = evaluate_with_coercion(exp, pos, mode);
      value *b = evaluate_with_coercion(exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      if (binop_operands_are_user_defined(op, a, b)) return value_x_binop(a, b, op, OP_NULL, mode);
      return value_concatenate(a, b);
    }
    case BINOP_ASSIGN: {
      (*pos)++;
      value *a = evaluate_subexpression(nullptr, exp, pos, mode);
      // A convenience variable takes the type of what is assigned.
      type *hint = value_lval_const(a) == lval_internalvar ? nullptr : value_type(a);
      value *b = evaluate_subexpression(hint, exp, pos, mode);
      // Both sides have been walked by now; returning the left one answers a type question without
      // writing to the target.
      if (mode == NOSIDE_SKIP || mode == NOSIDE_AVOID_SIDE_EFFECTS) return a;
      if (binop_operands_are_user_defined(op, a, b)) return value_x_binop(a, b, op, OP_NULL, mode);
      return value_assign(a, b);
    }
    case BINOP_ASSIGN_MODIFY:
      return assign_modify(exp, pos, mode, pc);
    case BINOP_ADD:
    case BINOP_SUB: {
      (*pos)++;
      // Addition and subtraction read their operands with coercion, unlike the operators below, so
      // "a + 1" on an array moves an address.
      value *a = evaluate_with_coercion(exp, pos, mode);
      value *b = evaluate_with_coercion(exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      if (binop_operands_are_user_defined(op, a, b)) return value_x_binop(a, b, op, OP_NULL, mode);
      return pointer_or_arith_add(exp, a, b, op == BINOP_SUB);
    }
    case BINOP_EXP:
    case BINOP_MUL:
    case BINOP_DIV:
    case BINOP_INTDIV:
    case BINOP_REM:
    case BINOP_MOD:
    case BINOP_LSH:
    case BINOP_RSH:
    case BINOP_BITWISE_AND:
    case BINOP_BITWISE_IOR:
    case BINOP_BITWISE_XOR: {
      (*pos)++;
      value *a = evaluate_subexpression(nullptr, exp, pos, mode);
      value *b = evaluate_subexpression(nullptr, exp, pos, mode);
      return binary_arith(exp, op, a, b, mode);
    }
    case BINOP_SUBSCRIPT: {
      (*pos)++;
      value *a = evaluate_subexpression(nullptr, exp, pos, mode);
      // Evaluated even when the array side will turn out to be unusable, since the checks come
      // after both operands are passed.
      value *b = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      if (binop_operands_are_user_defined(op, a, b)) return value_x_binop(a, b, op, OP_NULL, mode);
      a = value_strip_reference(a);
      type *t = resolved(a);
      if (TYPE_CODE(t) != TYPE_CODE_ARRAY && TYPE_CODE(t) != TYPE_CODE_PTR) subscript_error(t);
      // Only the element type is needed, so neither the index nor the bounds are looked at. The
      // kind of location is kept for an address that may be taken.
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS)
        return value_zeroed(TYPE_TARGET_TYPE(t), value_lval_const(a));
      return value_index_array(a, value_to_longest(b));
    }
    case MULTI_SUBSCRIPT:
      return multi_subscript(exp, pos, mode, pc);
    case BINOP_LOGICAL_AND:
    case BINOP_LOGICAL_OR:
      (*pos)++;
      return logical(exp, pos, mode, op == BINOP_LOGICAL_AND);
    case BINOP_EQUAL:
    case BINOP_NOTEQUAL:
    case BINOP_LESS:
    case BINOP_GTR:
    case BINOP_LEQ:
    case BINOP_GEQ: {
      (*pos)++;
      value *a = evaluate_subexpression(nullptr, exp, pos, mode);
      // The type of the left operand is passed as a hint, for a right operand whose meaning
      // depends on what is expected.
      value *b = evaluate_subexpression(value_type(a), exp, pos, mode);
      return comparison(exp, op, a, b, mode);
    }
    case BINOP_REPEAT: {
      (*pos)++;
      value *a = evaluate_subexpression(nullptr, exp, pos, mode);
      value *b = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      if (!is_integer_or_enum(resolved(b)))
        raise_error("Non-integral right operand for \"@\" operator.");
      LONGEST n = value_to_longest(b);
      // The count is passed on as an int, so a larger number is refused before the cast could
      // change it.
      if (n < INT32_MIN || n > INT32_MAX) raise_error("Value out of range.");
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS)
        return new_repeat_value(value_type(a), static_cast<int>(n));
      return value_repeated_in_memory(a, static_cast<int>(n));
    }
    case BINOP_COMMA:
      (*pos)++;
      // The value is dropped, but the operand is evaluated in the full mode because its side
      // effects are wanted.
      evaluate_subexpression(nullptr, exp, pos, mode);
      return evaluate_subexpression(nullptr, exp, pos, mode);
    case UNOP_PLUS:
    case UNOP_NEG:
    case UNOP_COMPLEMENT:
    case UNOP_LOGICAL_NOT: {
      (*pos)++;
      value *a = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      if (unop_operand_is_user_defined(op, a)) return value_x_unop(a, op, mode);
      // Logical not tests the operand as it stands; promotion matters only to the arithmetic
      // operators after it.
      if (op == UNOP_LOGICAL_NOT) return truth(exp, value_is_false(a));
      promote_unary_operand(exp->language, exp->arch, &a);
      if (op == UNOP_PLUS) return value_unary_plus(a);
      if (op == UNOP_NEG) return value_negate(a);
      return value_bitwise_complement(a);
    }
    case UNOP_IND:
      (*pos)++;
      return dereference(expect_type, exp, pos, mode);
    case UNOP_ADDR:
      (*pos)++;
      if (mode == NOSIDE_SKIP) {
        evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP);
        return skipped_value(exp);
      }
      return evaluate_for_address(exp, pos, mode);
    case UNOP_SIZEOF:
      (*pos)++;
      if (mode == NOSIDE_SKIP) {
        evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP);
        return skipped_value(exp);
      }
      return evaluate_sizeof(exp, pos, mode);
    case UNOP_ALIGNOF: {
      (*pos)++;
      type *t = value_type(evaluate_subexpression(nullptr, exp, pos, NOSIDE_AVOID_SIDE_EFFECTS));
      unsigned long align = type_alignment(t);
      if (align == 0) raise_error("could not determine alignment of type");
      return value_from_integer(bt->bt_int, static_cast<LONGEST>(align));
    }
    case UNOP_CAST: {
      type *t = expression_group_type(exp, pc + 1);
      *pos += 3;
      return evaluate_for_cast(exp, pos, mode, t);
    }
    case UNOP_CAST_TYPE: {
      (*pos)++;
      // The first operand denotes a type. OP_TYPE raises an error in normal mode, so it is
      // evaluated for its type whatever the mode of the cast is.
      type *t = value_type(evaluate_subexpression(nullptr, exp, pos, NOSIDE_AVOID_SIDE_EFFECTS));
      return evaluate_for_cast(exp, pos, mode, t);
    }
    case UNOP_DYNAMIC_CAST:
    case UNOP_REINTERPRET_CAST: {
      (*pos)++;
      type *t = value_type(evaluate_subexpression(nullptr, exp, pos, NOSIDE_AVOID_SIDE_EFFECTS));
      value *a = evaluate_subexpression(t, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      return op == UNOP_DYNAMIC_CAST ? value_cast_dynamic(t, a) : value_cast_reinterpret(t, a);
    }
    case UNOP_MEMVAL:
    case UNOP_MEMVAL_TYPE: {
      type *t;
      if (op == UNOP_MEMVAL) {
        t = expression_group_type(exp, pc + 1);
        *pos += 3;
      } else {
        (*pos)++;
        t = value_type(evaluate_subexpression(nullptr, exp, pos, NOSIDE_AVOID_SIDE_EFFECTS));
      }
      value *a = evaluate_subexpression(expect_type, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      // Marked as memory, so a type question about the address of the result can be answered.
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return value_zeroed(t, lval_memory);
      // The value is lazy: nothing is read at the address until its contents are needed.
      return value_lazy_at(t, value_to_address(a));
    }
    case UNOP_PREINCREMENT:
    case UNOP_PREDECREMENT:
    case UNOP_POSTINCREMENT:
    case UNOP_POSTDECREMENT:
      (*pos)++;
      return increment(expect_type, exp, pos, mode, op);
    case OP_THIS:
      *pos += 2;
      return value_this_in_frame(exp->language);
    case OP_SCOPE: {
      int len = static_cast<int>(long_at(exp, pc + 2));
      *pos += text_group_length(len) + 1;
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      value *v = value_aggregate_elt(expression_group_type(exp, pc + 1), exp->elts[pc + 3].string,
                                     expect_type, 0, mode);
      if (!v) raise_error("There is no field named %s", exp->elts[pc + 3].string);
      return v;
    }
    case OP_FUNC_STATIC_VAR: {
      int len = static_cast<int>(long_at(exp, pc + 1));
      *pos += text_group_length(len);
      const char *name = exp->elts[pc + 2].string;
      if (mode == NOSIDE_SKIP) {
        evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP);
        return skipped_value(exp);
      }
      value *fn = evaluate_subexp_standard(nullptr, exp, pos, mode);
      // The address of the function leads to its own block, and the lookup of the static variable
      // starts there and not in the selected frame.
      const block *blk = symbol_lookup_hooks().block_at_pc(value_address(fn));
      block_symbol found = symbol_lookup_hooks().lookup_symbol_in_scope(name, blk, VAR_DOMAIN);
      if (!found.sym) raise_error("No symbol \"%s\" in specified context.", name);
      return evaluate_variable_value(mode, found.blk, found.sym);
    }
    case OP_TYPE:
      *pos += 3;
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      // The value serves merely to carry the type, which is how operators that take a type operand
      // receive it.
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return new_value(expression_group_type(exp, pc + 1));
      raise_error("Attempt to use a type name as an expression");
    case OP_TYPEOF:
    case OP_DECLTYPE:
      (*pos)++;
      return decltype_value(exp, pos, mode, op);
    case OP_TYPEID: {
      (*pos)++;
      exp_opcode sub = exp->elts[*pos].opcode;
      // A type inside typeid has no value and would raise in normal mode, so it is evaluated for
      // its type. Other operands keep the caller's mode.
      noside sub_mode = sub == OP_TYPE || sub == OP_DECLTYPE || sub == OP_TYPEOF
                            ? NOSIDE_AVOID_SIDE_EFFECTS
                            : mode;
      value *v = evaluate_subexpression(nullptr, exp, pos, sub_mode);
      if (mode != NOSIDE_NORMAL) return new_value(cxx_abi_typeid_type(exp->arch));
      return cxx_abi_typeid_value(v);
    }
    default:
      raise_error("ZEK does not (yet) know how to evaluate that kind of expression");
  }
}

}  // namespace

// Evaluates the sub-expression at *pos, giving the language's own evaluator the first turn. The
// recursion in this code comes back through here, so a language can take over an operator at
// whatever depth it occurs.
value *evaluate_subexpression(type *expect_type, expression *exp, int *pos, noside mode) {
  if (*pos < 0 || *pos >= exp->nelts) raise_error("Invalid expression");
  // A C++ expression may call a method on what a call returned: those
  // values stay in the dummy frames' space until the whole expression is
  // done, and a result still living there is copied out.
  std::optional<enable_thread_stack_temporaries> temporaries;
  thread_info *thread = nullptr;
  // Position 0 marks the outermost call, so temporaries are set up once per expression and only
  // for C++ with a process that can run.
  if (*pos == 0 && exp->language->la_language == language_cplus &&
      target_supplies_execution_current())
    thread = current_thread_or_null();
  // An evaluation started from within another on the same thread finds them enabled already and
  // leaves them to the outer one.
  if (thread != nullptr && !thread_stack_temporaries_enabled(thread)) temporaries.emplace(thread);
  const exp_descriptor *ops = exp->language->la_expression_ops;
  value *result = on_walk_stack(exp, [&] {
    if (ops->evaluate_element) return ops->evaluate_element(expect_type, exp, pos, mode);
    return evaluate_subexp_standard(expect_type, exp, pos, mode);
  });
  // The copy is made here because temporaries is destroyed on return, and the space the value
  // lives in is given up with it.
  if (temporaries && value_in_thread_stack_temporaries(result, thread))
    result = value_detached_copy(result);
  return result;
}

// ---- entry points

namespace {

// The position is taken by value, so the walk moves a copy and the caller's own index does not
// change.
value *evaluate_from(expression *exp, int pos, noside mode) {
  if (exp->nelts <= 0) raise_error("Invalid expression");
  return evaluate_subexpression(nullptr, exp, &pos, mode);
}

}  // namespace

value *evaluate_full_expression(expression *exp) { return evaluate_from(exp, 0, NOSIDE_NORMAL); }

// Answers what type the expression has without carrying out assignments, so it can be asked about
// "x = 5" and leave x alone.
value *evaluate_expression_type(expression *exp) {
  return evaluate_from(exp, 0, NOSIDE_AVOID_SIDE_EFFECTS);
}

// INDEX must be the start of a sub-expression, since the element there is read as an operator.
value *evaluate_type_at(expression *exp, int index) {
  return evaluate_from(exp, index, NOSIDE_AVOID_SIDE_EFFECTS);
}

// Evaluates and reports how far it got: *RESULTP is the value formed, *VALP the same value only if
// its contents could be read, and CHAIN the values made on the way. The caller's *pos is not
// moved, because evaluate_from works on a copy.
void fetch_expression_value(expression *exp, int *pos, value **valp, value **resultp,
                            std::vector<value_counted_ref> *chain, bool keep_memory_errors) {
  *valp = nullptr;
  *resultp = nullptr;
  if (chain) chain->clear();
  // Remembers the newest value so that those created by this evaluation can be told apart from
  // older ones.
  const value *mark = value_chain_mark();
  value *result = nullptr;
  try {
    result = evaluate_from(exp, *pos, NOSIDE_NORMAL);
  } catch (const zek_exception_error &ex) {
    // Unreadable memory counts as an ordinary outcome unless the caller asks for the error; other
    // errors are passed on in any case.
    if (ex.error != ERRCODE_MEMORY || keep_memory_errors) throw;
  }
  // When no value was created there is nothing to report, and the outputs keep the null and empty
  // state set above.
  if (value_chain_mark() == mark) return;
  *resultp = result;
  if (result) {
    if (!value_lazy(result)) {
      *valp = result;
    } else {
      try {
        // A failed fetch leaves *valp null while *resultp is already set, so the caller still
        // learns which value could not be read. This holds even when memory errors are to be kept.
        value_fetch_lazy(result);
        *valp = result;
      } catch (const zek_exception_error &) {
      }
    }
  }
  // Takes over the values made since the mark, including intermediate ones, so the caller holds on
  // to them through the references in its list.
  if (chain) *chain = value_chain_take_after_mark(mark);
}

// Without the Objective-C support a message is skipped and refused.
value *objc_support_interface::evaluate_message(type *, expression *exp, int *pos, noside mode) {
  const int pc = *pos;
  *pos += 4;
  int nargs = static_cast<int>(long_at(exp, pc + 2));
  // One more operand than the argument count is walked, so a message with 2 arguments passes 3
  // sub-expressions. The error comes only afterwards, so skipping a message works without the
  // language support.
  for (int i = 0; i <= nargs; ++i) evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP);
  if (mode == NOSIDE_SKIP) return skipped_value(exp);
  raise_error("not supported");
}
