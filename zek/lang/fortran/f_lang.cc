// Fortran's language record and what it holds of its own: the Fortran types
// of each architecture, the evaluator of the intrinsics (KIND, ABS, MOD,
// MODULO, FLOOR, CEILING, CMPLX), characters and strings with apostrophes,
// and the by-reference passing of call arguments.  The record registers
// itself with the language table at start-up.
#include "zek/lang/fortran/f_lang.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/lang/c_lang.h"
#include "zek/lang/c_valprint.h"
#include "zek/support/installed_interface.h"
#include "zek/value/charset.h"
#include "zek/lang/cp_namespace.h"
#include "zek/infrun/infcall.h"
#include "zek/lang/cp_support.h"
#include "zek/support/pager.h"
#include "zek/target/target.h"
#include "zek/types/builtin_types.h"
#include "zek/types/type_print.h"
#include "zek/types/types.h"
#include "zek/value/eval.h"
#include "zek/value/expprint.h"
#include "zek/value/expression.h"
#include "zek/value/parse.h"
#include "zek/value/target_float.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_string.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

namespace {

// Evaluates, prints and dumps Fortran's own operators in an expression stored as a flat run of
// elements, and passes other opcodes on to the standard descriptor. The functions share a cursor
// or index into that run, and each must leave it just past the operation it handled. Call
// arguments go through two steps, conversion to the dummy's type and then replacement by an
// address. Types come from a per-architecture record reached through one registry key.
// f_language_defn ties the functions to the language, _install_f_lang puts it in the language
// table, and _initialize_f_language, which must run later, checks that it is there.
constexpr char zek_source_file[] = "zek/f-lang";

// The static local registers the builder on the first call, and later calls return the same key.
// Registering twice would give two keys and two sets of types, and types made under different keys
// would not be the same pointers.
registry_data *f_types_key() {
  static registry_data *key = register_zekarch_data_post_init([](zekarch *arch) -> void * {
    auto *ft = static_cast<f_builtin_types_record *>(
        obstack_alloc(zekarch_own_obstack(arch), sizeof(f_builtin_types_record)));
    // No constructor runs on this memory, so a field added to the record must also be set here
    // before anything reads it. The memory belongs to the architecture's obstack and is not freed
    // on its own.
    ft->builtin_void = arch_type(arch, TYPE_CODE_VOID, 8, "void");
    ft->builtin_character = arch_type(arch, TYPE_CODE_CHAR, 8, "character");
    ft->builtin_logical_s1 = arch_type_boolean(arch, 8, 1, "logical*1");
    // The names are fixed but the widths follow the architecture's C types: integer*2 is as wide
    // as its short, integer*8 as its long long.
    ft->builtin_integer_s2 = arch_type_integer(arch, zekarch_short_bit(arch), 0, "integer*2");
    ft->builtin_integer_s8 = arch_type_integer(arch, zekarch_long_long_bit(arch), 0, "integer*8");
    ft->builtin_logical_s2 = arch_type_boolean(arch, zekarch_short_bit(arch), 1, "logical*2");
    ft->builtin_logical_s8 = arch_type_boolean(arch, zekarch_long_long_bit(arch), 1, "logical*8");
    ft->builtin_integer = arch_type_integer(arch, zekarch_int_bit(arch), 0, "integer");
    ft->builtin_logical = arch_type_boolean(arch, zekarch_int_bit(arch), 1, "logical*4");
    ft->builtin_real =
        arch_type_float(arch, zekarch_float_bit(arch), "real", zekarch_float_format(arch));
    ft->builtin_real_s8 =
        arch_type_float(arch, zekarch_double_bit(arch), "real*8", zekarch_double_format(arch));
    // real*16 is a working float type where long double takes 128 bits. With a 64-bit or 96-bit
    // long double the name and the 128-bit size stay, but the type code is TYPE_CODE_ERROR.
    if (zekarch_long_double_bit(arch) == 128)
      ft->builtin_real_s16 =
          arch_type_float(arch, 128, "real*16", zekarch_long_double_format(arch));
    else
      ft->builtin_real_s16 = arch_type(arch, TYPE_CODE_ERROR, 128, "real*16");
    // The complex types are built on the real types set above, so this step must come after them.
    // With a 32-bit float, complex*8 is a pair of 4-byte reals.
    ft->builtin_complex_s8 = arch_type_complex(arch, "complex*8", ft->builtin_real);
    ft->builtin_complex_s16 = arch_type_complex(arch, "complex*16", ft->builtin_real_s8);
    ft->builtin_complex_s32 = arch_type_complex(arch, "complex*32", ft->builtin_real_s16);
    return ft;
  });
  return key;
}

const char *type_name_or_unnamed(type *t) { return TYPE_NAME(t) ? TYPE_NAME(t) : "<unnamed type>"; }

// The floating intrinsics compute in the host's double, so a real*16 operand is reduced to that
// precision before the operation.
double host_double_of(value *v) {
  return target_float_as_host_double(value_get_contents(v), value_type(v));
}

// MOD keeps the sign of the first operand and MODULO takes that of the second. MOD(-8, 5) is -3;
// MODULO(-8, 5) adds 5 to that and gives 2; MODULO(8, -5) turns 3 into -2. The operands must agree
// in type code but not in length, so an integer*2 may be paired with an integer*8, and the result
// has the first operand's type.
value *f_mod(value *a, value *p, bool modulo) {
  // Typedefs are stripped for the comparison alone. The result is built with value_type(a), so it
  // keeps the type name the operand came with.
  type *ta = check_typedef(value_type(a)), *tp = check_typedef(value_type(p));
  if (TYPE_CODE(ta) != TYPE_CODE(tp))
    raise_error(modulo ? "non-matching types for parameters to MODULO ()"
                       : "non-matching types for parameters to MOD ()");
  switch (TYPE_CODE(ta)) {
    case TYPE_CODE_INT: {
      LONGEST x = value_to_longest(a), y = value_to_longest(p);
      if (y == 0) raise_error("calling %s (N, 0) is undefined", modulo ? "MODULO" : "MOD");
      // The remainder of the most negative number by -1 is 0, without
      // trapping.
      LONGEST r = y == -1 ? 0 : x % y;
      // An exact multiple must stay 0: without the r != 0 test MODULO(-10, 5) would give 5. A
      // nonzero r has the sign of x, which here is opposite to that of y, so the sum cannot
      // overflow.
      if (modulo && r != 0 && ((x < 0) != (y < 0))) r += y;
      return value_from_integer(value_type(a), r);
    }
    case TYPE_CODE_FLT: {
      double x = host_double_of(a), y = host_double_of(p);
      // A zero divisor raises no error here, unlike in the integer case: fmod returns NaN, and
      // that becomes the result.
      double r = std::fmod(x, y);
      // The same correction as for integers: MODULO(-8.5, 5.0) has an fmod of -3.5, and adding 5.0
      // gives 1.5.
      if (modulo && r != 0 && ((x < 0) != (y < 0))) r += y;
      if (modulo && std::isnan(r)) r += y;
      return value_from_host_double(value_type(a), r);
    }
    default:
      raise_error(modulo ? "MODULO of type %s not supported" : "MOD of type %s not supported",
                  type_name_or_unnamed(ta));
  }
}

// Logicals count as numbers, so they are converted to a numeric dummy's type. Characters do not,
// so argument_for_dummy refuses a character passed to an integer dummy.
bool numeric_code(int code) {
  return code == TYPE_CODE_INT || code == TYPE_CODE_FLT || code == TYPE_CODE_BOOL ||
         code == TYPE_CODE_COMPLEX;
}

// The callee reads what is passed by reference as its dummy's type: a
// number of another type is converted to it first, as C converts its
// arguments, and what is no number is refused for a numeric dummy.
// Pointers stay pointers.
value *argument_for_dummy(value *arg, type *dummy, int index) {
  // With no type recorded for the dummy there is nothing to convert to, so the argument goes
  // through as it is.
  if (dummy == nullptr) return arg;
  type *a = check_typedef(value_type(arg)), *d = check_typedef(dummy);
  // The pointer test comes before the numeric one, as a pointer given for a numeric dummy would
  // otherwise be refused below.
  if (TYPE_CODE(a) == TYPE_CODE_PTR || !numeric_code(TYPE_CODE(d))) return arg;
  if (!numeric_code(TYPE_CODE(a)))
    raise_error("Argument %d of type %s cannot be passed to a dummy of type %s", index + 1,
                type_as_string(value_type(arg)).c_str(), type_as_string(dummy).c_str());
  // A matching argument is returned as the same value, so a variable in memory keeps its address
  // and the callee can write to it. An integer*2 given for a 4-byte integer differs in length, 2
  // against 4, and is cast.
  if (TYPE_CODE(a) == TYPE_CODE(d) && TYPE_LENGTH(a) == TYPE_LENGTH(d) &&
      TYPE_UNSIGNED(a) == TYPE_UNSIGNED(d))
    return arg;
  return value_cast(dummy, arg);
}

}  // namespace

// The record belongs to the architecture and is shared by its users, so callers read it and do not
// free it.
const f_builtin_types_record *f_builtin_types(zekarch *arch) {
  return static_cast<const f_builtin_types_record *>(zekarch_data(arch, f_types_key()));
}

// On entry *pos stands on the opcode, and on return it must stand past the last operand, also when
// nothing is computed. The caller finds the next operand by that position alone.
value *f_evaluate_element(type *expect_type, expression *exp, int *pos, noside mode) {
  int pc = *pos;
  exp_opcode op = exp->elts[pc].opcode;
  switch (op) {
    case BINOP_MOD:
    case BINOP_FORTRAN_MODULO:
    case BINOP_FORTRAN_CMPLX: {
      ++*pos;
      value *a = evaluate_subexpression(nullptr, exp, pos, mode);
      // The second operand gets the first one's type as its expected type, so the order of these
      // two calls matters for more than the position.
      value *b = evaluate_subexpression(value_type(a), exp, pos, mode);
      // The skip test waits until both operands have been walked, because evaluating them is what
      // moves *pos. Returning earlier would leave it inside this operation.
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      if (op == BINOP_FORTRAN_CMPLX) {
        // Both parts are cast to real*8, so the result is complex*16 whatever the arguments were:
        // CMPLX(1, 2) becomes (1.0, 2.0).
        type *real8 = f_builtin_types(exp->arch)->builtin_real_s8;
        return value_complex_literal(value_cast(real8, a), value_cast(real8, b),
                                     f_builtin_types(exp->arch)->builtin_complex_s16);
      }
      return f_mod(a, b, op == BINOP_FORTRAN_MODULO);
    }
    case UNOP_ABS:
    case UNOP_FORTRAN_FLOOR:
    case UNOP_FORTRAN_CEILING: {
      ++*pos;
      value *a = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      type *t = check_typedef(value_type(a));
      if (op == UNOP_ABS) {
        if (TYPE_CODE(t) == TYPE_CODE_INT) {
          LONGEST n = value_to_longest(a);
          return value_from_integer(value_type(a), n < 0 ? -n : n);
        }
        if (TYPE_CODE(t) == TYPE_CODE_FLT)
          return value_from_host_double(value_type(a), std::fabs(host_double_of(a)));
        raise_error("ABS of type %s not supported", type_name_or_unnamed(t));
      }
      bool floor = op == UNOP_FORTRAN_FLOOR;
      // Integers are refused too, not just non-numbers. The result keeps the argument's floating
      // type: FLOOR(-2.5) is -3.0 and CEILING(-2.5) is -2.0, neither being turned into an integer.
      if (TYPE_CODE(t) != TYPE_CODE_FLT)
        raise_error(floor ? "argument to FLOOR must be of type float"
                          : "argument to CEILING must be of type float");
      double d = host_double_of(a);
      return value_from_host_double(value_type(a), floor ? std::floor(d) : std::ceil(d));
    }
    case UNOP_FORTRAN_KIND: {
      ++*pos;
      // KIND needs the operand's type and not its value, so the operand is evaluated without side
      // effects even when the expression around it runs normally.
      value *a = evaluate_subexpression(nullptr, exp, pos, NOSIDE_AVOID_SIDE_EFFECTS);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      type *t = check_typedef(value_type(a));
      switch (TYPE_CODE(t)) {
        case TYPE_CODE_STRUCT:
        case TYPE_CODE_UNION:
        case TYPE_CODE_FUNC:
        case TYPE_CODE_MODULE:
          raise_error("argument to kind must be an intrinsic type");
        default:
          break;
      }
      // A type with a target is measured by that target: a one-dimensional array of ten 8-byte
      // reals gives 8, not 80.
      type *target = TYPE_TARGET_TYPE(t);
      ULONGEST length = target ? TYPE_LENGTH(target) : TYPE_LENGTH(t);
      return value_from_integer(arch_builtin_types(exp->arch)->bt_int,
                                static_cast<LONGEST>(length));
    }
    case OP_F77_UNDETERMINED_ARGLIST: {
      // A call passes its arguments by reference; subscripts and sections
      // are the standard evaluator's.  The callee is evaluated once: a
      // chain of sections a(:)(:)... stays linear.
      int nargs = static_cast<int>(exp->elts[pc + 1].longconst);
      *pos += 3;
      // The operator with its argument count takes three elements, so *pos now stands on the
      // callee, and after this call on the first argument.
      value *callee = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) {
        // The arguments must still be walked when skipping, so that *pos ends up past the whole
        // list.
        for (int i = 0; i < nargs; ++i) evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP);
        return skipped_value(exp);
      }
      type *ct = check_typedef(value_type(callee));
      // A pointer to a function is called like the function itself. For another pointer, ct
      // changes but callee does not, so fortran_apply_arglist receives the pointer.
      if (TYPE_CODE(ct) == TYPE_CODE_PTR) ct = check_typedef(TYPE_TARGET_TYPE(ct));
      // A call and a subscript look alike in the source, as in f(3) and a(3), and share this
      // opcode, so the callee's type decides. *pos is still on the first argument here, and
      // fortran_apply_arglist takes over from there.
      if (TYPE_CODE(ct) != TYPE_CODE_FUNC)
        return fortran_apply_arglist(expect_type, exp, pos, mode, nargs, callee);
      // Slot 0 holds the callee, the arguments start at slot 1 and the last slot stays null: two
      // arguments make four slots.
      std::vector<value *> argv(static_cast<size_t>(nargs) + 2, nullptr);
      argv[0] = callee;
      for (int i = 0; i < nargs; ++i) {
        value *arg = evaluate_subexpression(nullptr, exp, pos, mode);
        // Arguments beyond the declared parameters have no dummy: they count as not artificial,
        // are not converted to a type, and are still passed by address.
        bool artificial = i < TYPE_NFIELDS(ct) && TYPE_FIELD_ARTIFICIAL(ct, i);
        if (i < TYPE_NFIELDS(ct) && !artificial)
          arg = argument_for_dummy(arg, TYPE_FIELD_TYPE(ct, i), i);
        // This must follow argument_for_dummy. Taking the address first would make the argument a
        // pointer, which that function lets through unconverted. It is limited to normal
        // evaluation because it may allocate and write memory in the program.
        if (mode == NOSIDE_NORMAL) arg = f_convert_call_argument(arg, artificial);
        argv[static_cast<size_t>(i) + 1] = arg;
      }
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      return call_function_value(exp, mode, nargs, argv.data(), nullptr, expect_type);
    }
    default:
      return evaluate_subexp_standard(expect_type, exp, pos, mode);
  }
}

namespace {

// END is one past the operation, and its opcode is the last element, with the operands before it.
// The evaluator, printer and dumper instead meet the opcode first. OPLEN counts the operator's own
// elements and must agree with the single step that those functions take over the opcode.
void f_element_length(const expression *exp, int end, int *oplen, int *args) {
  switch (exp->elts[end - 1].opcode) {
    case UNOP_FORTRAN_KIND:
    case UNOP_FORTRAN_FLOOR:
    case UNOP_FORTRAN_CEILING:
      *oplen = 1;
      *args = 1;
      return;
    case BINOP_FORTRAN_CMPLX:
    case BINOP_FORTRAN_MODULO:
      *oplen = 1;
      *args = 2;
      return;
    default:
      operator_length_standard(exp, end, oplen, args);
  }
}

// These operators consist of an opcode alone and hold nothing that could refer to an object file,
// so the result is 0 without a call of the callback.
int f_operator_check(expression *exp, int pos, int (*callback)(objfile *of, void *data),
                     void *data) {
  switch (exp->elts[pos].opcode) {
    case UNOP_FORTRAN_KIND:
    case UNOP_FORTRAN_FLOOR:
    case UNOP_FORTRAN_CEILING:
    case BINOP_FORTRAN_CMPLX:
    case BINOP_FORTRAN_MODULO:
      return 0;
    default:
      return operator_check_standard(exp, pos, callback, data);
  }
}

const char *f_opcode_name(int opcode) {
  switch (opcode) {
    case UNOP_FORTRAN_KIND:
      return "UNOP_FORTRAN_KIND";
    case UNOP_FORTRAN_FLOOR:
      return "UNOP_FORTRAN_FLOOR";
    case UNOP_FORTRAN_CEILING:
      return "UNOP_FORTRAN_CEILING";
    case BINOP_FORTRAN_CMPLX:
      return "BINOP_FORTRAN_CMPLX";
    case BINOP_FORTRAN_MODULO:
      return "BINOP_FORTRAN_MODULO";
    default:
      return exp_descriptor_standard.opcode_name(opcode);
  }
}

void f_print_element(expression *exp, int *pos, ui_file *stream, int prec) {
  int pc = *pos;
  exp_opcode op = exp->elts[pc].opcode;
  const char *name = nullptr;
  int nargs = 0;
  switch (op) {
    case UNOP_FORTRAN_KIND:
      name = "KIND";
      nargs = 1;
      break;
    case UNOP_FORTRAN_FLOOR:
      name = "FLOOR";
      nargs = 1;
      break;
    case UNOP_FORTRAN_CEILING:
      name = "CEILING";
      nargs = 1;
      break;
    case BINOP_FORTRAN_CMPLX:
      name = "CMPLX";
      nargs = 2;
      break;
    case BINOP_FORTRAN_MODULO:
      name = "MODULO";
      nargs = 2;
      break;
    default:
      exp_descriptor_standard.print_element(exp, pos, stream, prec);
      return;
  }
  // The position moves only after the switch, because the standard printer in the default case
  // needs *pos still on the opcode.
  ++*pos;
  printf_paged(stream, "%s(", name);
  print_subexpression(exp, pos, stream, prec_suffix);
  if (nargs == 2) {
    puts_paged(",", stream);
    // The comma is printed here and not by the operand, so the second argument is printed with
    // prec_above_comma. The text comes out as MODULO(a,b).
    print_subexpression(exp, pos, stream, prec_above_comma);
  }
  puts_paged(")", stream);
}

int f_dump_element_body(expression *exp, ui_file *stream, int elt) {
  switch (exp->elts[elt].opcode) {
    case UNOP_FORTRAN_KIND:
    case UNOP_FORTRAN_FLOOR:
    case UNOP_FORTRAN_CEILING:
      return dump_subexpression(exp, stream, elt + 1);
    case BINOP_FORTRAN_CMPLX:
    case BINOP_FORTRAN_MODULO:
      // The inner call dumps the first operand and returns the index where the second begins; the
      // outer call dumps that one and returns the index after it.
      return dump_subexpression(exp, stream, dump_subexpression(exp, stream, elt + 1));
    default:
      return exp_descriptor_standard.dump_element_body(exp, stream, elt);
  }
}

// The functions are matched to the descriptor's fields by position. Each has its own list of the
// Fortran opcodes, so a new operator needs a case in all six. ABS, MOD and the argument list
// appear only in the evaluator, and the other functions leave them to the standard ones.
const exp_descriptor exp_descriptor_f = {
    f_print_element, f_element_length,    f_operator_check,
    f_opcode_name,   f_dump_element_body, f_evaluate_element,
};

// Unary and binary forms may share a spelling, so an entry is told apart by its opcode and not by
// its text. The entry with the null spelling ends the table and must stay last.
const operator_print_entry f_op_print_tab[] = {
    {"+", BINOP_ADD, prec_add, 0},
    {"+", UNOP_PLUS, prec_prefix, 0},
    {"-", BINOP_SUB, prec_add, 0},
    {"-", UNOP_NEG, prec_prefix, 0},
    {"*", BINOP_MUL, prec_mul, 0},
    {"/", BINOP_DIV, prec_mul, 0},
    {"DIV", BINOP_INTDIV, prec_mul, 0},
    {"MOD", BINOP_REM, prec_mul, 0},
    {"=", BINOP_ASSIGN, prec_assign, 1},
    {".OR.", BINOP_LOGICAL_OR, prec_logical_or, 0},
    {".AND.", BINOP_LOGICAL_AND, prec_logical_and, 0},
    {".NOT.", UNOP_LOGICAL_NOT, prec_prefix, 0},
    {".EQ.", BINOP_EQUAL, prec_equal, 0},
    {".NE.", BINOP_NOTEQUAL, prec_equal, 0},
    {".LE.", BINOP_LEQ, prec_order, 0},
    {".GE.", BINOP_GEQ, prec_order, 0},
    {".GT.", BINOP_GTR, prec_order, 0},
    {".LT.", BINOP_LESS, prec_order, 0},
    {"//", BINOP_CONCAT, prec_shift, 0},
    {"**", UNOP_IND, prec_prefix, 0},
    {"**", BINOP_EXP, prec_repeat, 1},
    {"@", BINOP_REPEAT, prec_repeat, 0},
    {nullptr, OP_NULL, prec_none, 0},
};

void f_setup_primitive_types(zekarch *arch, language_arch_types *entry) {
  const f_builtin_types_record *ft = f_builtin_types(arch);
  // The integers too: arithmetic names its results by them.
  type *list[] = {ft->builtin_character,   ft->builtin_logical,    ft->builtin_logical_s1,
                  ft->builtin_logical_s2,  ft->builtin_logical_s8, ft->builtin_real,
                  ft->builtin_real_s8,     ft->builtin_real_s16,   ft->builtin_complex_s8,
                  ft->builtin_complex_s16, ft->builtin_void,       ft->builtin_integer,
                  ft->builtin_integer_s2,  ft->builtin_integer_s8};
  // The list is a local array, so its pointers are copied to memory that lives as long as the
  // architecture. One slot more is taken for the closing null: 14 types need 15 slots.
  auto *v = static_cast<type **>(
      obstack_alloc(zekarch_own_obstack(arch), sizeof(type *) * (std::size(list) + 1)));
  int n = 0;
  for (type *t : list) v[n++] = t;
  v[n] = nullptr;
  entry->primitive_types = v;
  entry->string_char_type = ft->builtin_character;
  entry->bool_type_name = "logical";
  entry->bool_type_default = ft->builtin_logical_s2;
}

// Four-byte characters are read as UTF-32 in the byte order of their own type. Other widths than 1
// and 4, such as 2, raise an error.
const char *f_char_encoding(type *t) {
  switch (TYPE_LENGTH(t)) {
    case 1:
      return current_target_charset(get_type_arch(t));
    case 4:
      return type_byte_order(t) == ZEKARCH_BIG ? "UTF-32BE" : "UTF-32LE";
    default:
      raise_error("unrecognized character type");
  }
}

// An array counts as a string only if its elements have the character type code, so an array of
// one-byte integers does not.
bool f_string_type_test(type *t) {
  t = check_typedef(t);
  return TYPE_CODE(t) == TYPE_CODE_STRING ||
         (TYPE_CODE(t) == TYPE_CODE_ARRAY &&
          TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(t))) == TYPE_CODE_CHAR);
}

// The default word breaks without ':', so "module::name" stays one word.
const char *f_word_break_chars() {
  // The string is built once and kept in a static, so the pointer returned below stays valid after
  // the call.
  static const std::string breaks = [] {
    std::string s = completion_word_breaks_default();
    size_t colon = s.find(':');
    if (colon != std::string::npos) {
      // The last character fills the gap and the string is cut by one: "a:bc" becomes "acb". The
      // order changes, which is harmless for a set of characters, and a colon in last place is
      // simply dropped.
      s[colon] = s.back();
      s.pop_back();
    }
    return s;
  }();
  return breaks.c_str();
}

const char *const f_suffixes[] = {".f",   ".F",   ".for", ".FOR", ".ftn", ".FTN",
                                  ".fpp", ".FPP", ".f90", ".F90", ".f95", ".F95",
                                  ".f03", ".F03", ".f08", ".F08", nullptr};

}  // namespace

void f_print_escaped_char(int c, type *t, ui_file *stream, int quoter) {
  emit_char_generic(c, t, stream, quoter, f_char_encoding(t));
}

void f_print_char_literal(int c, type *t, ui_file *stream) {
  puts_paged("'", stream);
  // The character goes through the current language's record and not straight to
  // f_print_escaped_char, so the language in force decides how it is escaped.
  current_language()->la_print_escaped_char(c, t, stream, '\'');
  puts_paged("'", stream);
}

void f_print_string_literal(ui_file *stream, type *elttype, const uint8_t *bytes, unsigned length,
                            const char *encoding, int force_ellipses,
                            const value_print_options *options) {
  // A string of four-byte characters carries its kind as a prefix, as in 4_'abc'.
  if (TYPE_LENGTH(elttype) == 4) puts_paged("4_", stream);
  // A null or empty encoding falls back to the one for the element type. With an encoding given,
  // f_char_encoding is not called, so its error for unusual widths does not arise.
  const char *chosen = encoding && *encoding ? encoding : f_char_encoding(elttype);
  print_string_generic(stream, elttype, bytes, static_cast<int>(length), chosen,
                       force_ellipses != 0, '\'', false, options);
}

// Returns a pointer to the argument, except for an artificial one, which goes by value.
value *f_convert_call_argument(value *arg, bool is_artificial) {
  if (is_artificial) return arg;
  // A literal, a computed result or a variable in a register has no address in memory, so its
  // bytes are first copied into the program. The callee then works on the copy, and what it stores
  // there does not reach the register.
  if (value_lval_const(arg) != lval_memory) {
    type *t = value_type(arg);
    ULONGEST length = TYPE_LENGTH(check_typedef(t));
    value *space = allocate_inferior_memory(static_cast<LONGEST>(length));
    CORE_ADDR at = value_to_address(space);
    write_memory_or_error(at, value_get_contents(arg), length);
    // The value is rebuilt with its new address, since value_take_address needs one that lies in
    // memory.
    arg = value_from_bytes_at_address(t, value_get_contents(arg), at);
  }
  return value_take_address(arg);
}

// f_convert_call_argument has already turned an integer argument into a pointer, while the
// declared parameter is still an integer. Returning the pointer's own type keeps the call from
// converting the address to that integer type.
type *f_keep_pointer_parameter(value *arg, type *param_type) {
  type *t = value_type(arg);
  return TYPE_CODE(check_typedef(t)) == TYPE_CODE_PTR ? t : param_type;
}

// Some entries are borrowed: the top-level value printer from C, and the symbol lookup, name
// matcher and name hash from C++. The matcher and the hash belong together, since names that match
// must also hash alike.
const language_defn f_language_defn = {
    .la_short_name = "fortran",
    .la_display_name = "Fortran",
    .la_language = language_fortran,
    .la_range_checking = range_check_on,
    .la_case_mode = case_sensitive_off,
    .la_array_order = array_column_major,
    .la_file_suffixes = f_suffixes,
    .la_expression_ops = &exp_descriptor_f,
    .la_parse_expression = f_parse,
    .la_print_char_literal = f_print_char_literal,
    .la_print_string_literal = f_print_string_literal,
    .la_print_escaped_char = f_print_escaped_char,
    .la_print_type_decl = f_print_type_decl,
    .la_print_typedef_decl = f_print_typedef_decl,
    .la_print_value_contents = f_print_value_contents,
    .la_print_value_top = c_print_value_top,
    .la_nonlocal_symbol_lookup = cp_lookup_symbol_nonlocal,
    .la_operator_table = f_op_print_tab,
    .la_c_style_arrays = 0,
    .la_string_lower_bound = 1,
    .la_word_break_chars = f_word_break_chars,
    .la_setup_primitive_types = f_setup_primitive_types,
    .la_symbol_name_matcher = cp_get_symbol_name_matcher,
    .la_name_hash = cxx_search_name_hash,
    .la_string_type_test = f_string_type_test,
    .la_struct_too_deep_ellipsis = "(...)",
};

// Both hook objects are static because they must outlive this call.
void _install_f_lang() {
  // Installed in the language table before any module initialises.
  static roof_language_record<fortran_language_interface> answers(&f_language_defn);
  install_hooks<fortran_language_interface>(answers);
  // Calls made while the language is Fortran keep pointer arguments pointers.
  static class : public fortran_call_interface {
    type *parameter_type(value *arg, type *param_type) override {
      return f_keep_pointer_parameter(arg, param_type);
    }
  } calls;
  install_hooks<fortran_call_interface>(calls);
}

void _initialize_f_language() {
  // Asks for the key just to have the type builder registered at start-up and not at the first use
  // of a Fortran type.
  f_types_key();
  zek_assert(language_by_code(language_fortran) == &f_language_defn);
}
