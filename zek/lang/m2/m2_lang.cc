// Modula-2's language record: the types CHAR, INTEGER, CARDINAL, REAL and
// BOOLEAN of each architecture, the evaluation of HIGH and of subscripts on
// open arrays, and characters and strings with Modula-2 quoting and repeat
// counts.  The record registers itself with the language table at start-up.
#include "zek/lang/m2/m2_lang.h"

#include <cstring>

#include "zek/arch/arch.h"
#include "zek/cli/cli_style.h"
#include "zek/lang/c_typeprint.h"
#include "zek/lang/c_valprint.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/eval.h"
#include "zek/value/expprint.h"
#include "zek/value/expression.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_members.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

namespace {

// Supplies the table through which the debugger core works with Modula-2, with m2_language_defn
// tying the pieces together. Expressions enter through m2_evaluate_element, which handles HIGH,
// subscripts and binary arithmetic itself and hands the other operators to the standard evaluator.
// Strings and characters leave through the literal printers, which share one escaping routine
// reached by way of the current language. The basic types are built once per architecture and
// fetched under a single registry key; literal adaptation and the primitive type table both draw
// on them. The key has to be registered before an architecture's types can be fetched, so
// m2_builtin_types obtains it by calling the function that registers it.
registry_data *m2_types_key() {
  // The static local makes the registration happen once, on the first call; later calls just
  // return the key. The lambda is run per architecture, not here.
  static registry_data *key = register_zekarch_data_post_init([](zekarch *arch) -> void * {
    // The record lives on the architecture's own obstack, so it is never freed separately. Obstack
    // memory is not cleared, so a field added to the record must also be assigned below or it
    // holds garbage.
    auto *t = static_cast<m2_builtin_types_record *>(
        obstack_alloc(zekarch_own_obstack(arch), sizeof(m2_builtin_types_record)));
    t->builtin_char = arch_type_character(arch, 8, 1, "CHAR");
    // INTEGER and CARDINAL share the architecture's int width and differ in the unsigned flag, 0
    // against 1. adapt_literal relies on that difference to tell a literal from a signed operand.
    t->builtin_int = arch_type_integer(arch, zekarch_int_bit(arch), 0, "INTEGER");
    t->builtin_card = arch_type_integer(arch, zekarch_int_bit(arch), 1, "CARDINAL");
    t->builtin_real =
        arch_type_float(arch, zekarch_float_bit(arch), "REAL", zekarch_float_format(arch));
    t->builtin_bool = arch_type_boolean(arch, zekarch_int_bit(arch), 1, "BOOLEAN");
    return t;
  });
  return key;
}

// Fills the language's entry for one architecture. Fetching the record through m2_builtin_types
// registers the key if nobody has done so yet, so this does not depend on the start-up order.
void m2_setup_primitive_types(zekarch *arch, language_arch_types *entry) {
  const m2_builtin_types_record *t = m2_builtin_types(arch);
  entry->primitive_types = language_primitive_vector(
      arch, {t->builtin_char, t->builtin_int, t->builtin_card, t->builtin_real, t->builtin_bool});
  entry->string_char_type = t->builtin_char;
  entry->bool_type_name = "BOOLEAN";
  entry->bool_type_default = t->builtin_bool;
}

// Accepts a non-empty array whose elements are one byte wide and of character or integer code.
// ARRAY [0..9] OF CHAR passes, while an array of 4-byte INTEGER fails on the element length.
// Typedefs are resolved for the array and for its element, so aliases give the same answer.
bool m2_string_type_test(type *t) {
  t = check_typedef(t);
  if (TYPE_CODE(t) != TYPE_CODE_ARRAY || TYPE_LENGTH(t) == 0) return false;
  type *element = TYPE_TARGET_TYPE(t);
  if (element == nullptr || TYPE_LENGTH(element) == 0) return false;
  element = check_typedef(element);
  return TYPE_LENGTH(element) == 1 &&
         (TYPE_CODE(element) == TYPE_CODE_CHAR || TYPE_CODE(element) == TYPE_CODE_INT);
}

// Fetches one field of an open array's record: 0 is the contents pointer, 1 is the high bound.
// Callers test m2_is_open_array first, which guarantees that both fields exist and have names, so
// the name passed to the lookup is not null. The text in missing is raised as the error if the
// lookup finds nothing.
value *open_array_member(value *array, int field, const char *missing) {
  type *t = check_typedef(value_type(array));
  value *member = value_struct_member(&array, nullptr, TYPE_FIELD_NAME(t, field), nullptr,
                                      "unbounded structure");
  if (member == nullptr) raise_error("%s", missing);
  // The member is brought to the type the record declares for that field, so callers can do
  // pointer or integer work on it without checking again.
  if (value_type(member) != TYPE_FIELD_TYPE(t, field))
    member = value_cast(TYPE_FIELD_TYPE(t, field), member);
  return member;
}

// A whole-number literal is read as a CARDINAL, but takes the type its
// operand needs: the INTEGER of a signed operand, and INTEGER when both
// operands are literals, so that 2 - 4 is -2.
void adapt_literal(zekarch *arch, bool literal, value **lit, value *other, bool other_literal) {
  // The flag comes from the caller, which looked at the opcode; the value alone no longer shows
  // whether it was written as a literal.
  if (!literal) return;
  type *t = check_typedef(value_type(*lit));
  // Only unsigned integers are adapted. A literal that is already signed is left alone.
  if (TYPE_CODE(t) != TYPE_CODE_INT || !TYPE_UNSIGNED(t)) return;
  type *o = check_typedef(value_type(other));
  type *to = nullptr;
  // With two literals there is no operand type to follow, so INTEGER is chosen. In 2 - 4 the
  // caller runs this once for each side, both become INTEGER, and the result is -2 instead of a
  // large unsigned number.
  if (other_literal)
    to = m2_builtin_types(arch)->builtin_int;
  else if ((TYPE_CODE(o) == TYPE_CODE_INT || TYPE_CODE(o) == TYPE_CODE_RANGE) && !TYPE_UNSIGNED(o))
    to = value_type(other);
  if (!to) return;
  // A literal the signed type cannot hold stays a CARDINAL.
  ULONGEST n = ULONGEST(value_to_longest(*lit));
  unsigned bits = unsigned(TYPE_LENGTH(check_typedef(to))) * 8;
  // For a 32-bit INTEGER the limit is 2147483647, so 5 is cast and 3000000000 is left as it is.
  // The tests on bits come first because shifting a 64-bit value by 64 or more, or by a negative
  // count wrapped to unsigned, is undefined. For a subrange operand the limit comes from its
  // storage size, not from its bounds.
  if (bits == 0 || bits > 64 || n > (ULONGEST(1) << (bits - 1)) - 1) return;
  *lit = value_cast(to, *lit);
}

// On entry pos is at the operator's opcode. Each case handled here steps over it and then
// evaluates the operands in order, and each evaluation moves pos past what it consumed. The
// default case leaves pos untouched, because the standard evaluator expects to read the opcode
// itself.
value *m2_evaluate_element(type *expect_type, expression *exp, int *pos, noside mode) {
  exp_opcode op = exp->elts[*pos].opcode;
  switch (op) {
    case UNOP_HIGH: {
      ++*pos;
      value *arg = evaluate_with_coercion(exp, pos, mode);
      if (mode == NOSIDE_SKIP || mode == NOSIDE_AVOID_SIDE_EFFECTS) return arg;
      // A VAR parameter arrives as a reference; it is stripped so that the test below sees the
      // record and not the reference to it.
      arg = value_strip_reference(arg);
      if (m2_is_open_array(check_typedef(value_type(arg))))
        return open_array_member(arg, 1, "unbounded structure missing _m2_high field");
      return arg;
    }
    case BINOP_SUBSCRIPT: {
      ++*pos;
      // Both operands are evaluated even in skip mode, since that is what moves pos past them.
      // Returning earlier would leave pos in the middle of the expression.
      value *array = evaluate_with_coercion(exp, pos, mode);
      value *index = evaluate_with_coercion(exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      array = value_strip_reference(array);
      type *t = check_typedef(value_type(array));
      // This test must precede the array test: an open array has structure code and would
      // otherwise be refused as something that cannot be subscripted. The element is reached
      // through the contents pointer, with index 0 as the first one.
      if (m2_is_open_array(t)) {
        value *contents =
            open_array_member(array, 0, "unbounded structure missing _m2_contents field");
        return value_dereference(value_pointer_add(contents, value_to_longest(index)));
      }
      if (TYPE_CODE(t) != TYPE_CODE_ARRAY) {
        // The first message needs a name to print; a type without one falls to the general
        // message.
        if (TYPE_NAME(t)) raise_error("cannot subscript something of type `%s'", TYPE_NAME(t));
        raise_error("cannot subscript requested type");
      }
      // When only the type is wanted, a zero value of the element type stands in for the element
      // and the index is not applied. It keeps the array's kind of lvalue.
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS)
        return value_zeroed(TYPE_TARGET_TYPE(t), value_lval_const(array));
      return value_index_array(array, value_to_longest(index));
    }
    case BINOP_ADD:
    case BINOP_SUB:
    case BINOP_MUL:
    case BINOP_DIV:
    case BINOP_INTDIV:
    case BINOP_REM:
    case BINOP_EQUAL:
    case BINOP_NOTEQUAL:
    case BINOP_LESS:
    case BINOP_GTR:
    case BINOP_LEQ:
    case BINOP_GEQ: {
      ++*pos;
      // The opcode is looked at before the operand is evaluated, because the evaluation moves pos
      // on. At this moment pos is at the first operand, and two lines further on at the second.
      // Only a bare literal counts: in (1 + 2) - x the left operand starts with an operator, so it
      // is not adapted.
      bool a_literal = exp->elts[*pos].opcode == OP_LONG;
      value *a = evaluate_subexpression(nullptr, exp, pos, mode);
      bool b_literal = exp->elts[*pos].opcode == OP_LONG;
      value *b = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode == NOSIDE_SKIP) return skipped_value(exp);
      // The two calls pass the literal flags crosswise. With x an INTEGER, x - 5 leaves x alone in
      // the first call and casts 5 to the type of x in the second. The flags describe the source
      // text, so they stay valid after the first call has replaced a.
      adapt_literal(exp->arch, a_literal, &a, b, b_literal);
      adapt_literal(exp->arch, b_literal, &b, a, a_literal);
      return evaluate_binary_on_values(exp, op, a, b, mode);
    }
    default:
      return evaluate_subexp_standard(expect_type, exp, pos, mode);
  }
}

// This function and the four after it forward to the standard descriptor and read it at the time
// of the call. The table below therefore holds only function addresses and does not depend on the
// standard descriptor being initialised first.
void m2_print_element(expression *exp, int *pos, ui_file *stream, int prec) {
  exp_descriptor_standard.print_element(exp, pos, stream, prec);
}
void m2_element_length(const expression *exp, int end, int *oplen, int *args) {
  exp_descriptor_standard.element_length(exp, end, oplen, args);
}
int m2_operator_check(expression *exp, int pos, int (*callback)(objfile *of, void *data),
                      void *data) {
  return exp_descriptor_standard.operator_check(exp, pos, callback, data);
}
const char *m2_opcode_name(int opcode) { return exp_descriptor_standard.opcode_name(opcode); }
int m2_dump_element_body(expression *exp, ui_file *stream, int elt) {
  return exp_descriptor_standard.dump_element_body(exp, stream, elt);
}

// The entries are positional, so their order must follow the members of exp_descriptor. Only the
// evaluator has behaviour of its own.
const exp_descriptor exp_descriptor_m2 = {
    m2_print_element, m2_element_length,    m2_operator_check,
    m2_opcode_name,   m2_dump_element_body, m2_evaluate_element,
};

// Symbols with two meanings have a row per opcode: + and - appear as binary operators and again at
// prec_prefix. The row with a null name ends the table, so new rows belong above it.
const operator_print_entry m2_op_print_tab[] = {
    {"+", BINOP_ADD, prec_add, 0},
    {"+", UNOP_PLUS, prec_prefix, 0},
    {"-", BINOP_SUB, prec_add, 0},
    {"-", UNOP_NEG, prec_prefix, 0},
    {"*", BINOP_MUL, prec_mul, 0},
    {"/", BINOP_DIV, prec_mul, 0},
    {"DIV", BINOP_INTDIV, prec_mul, 0},
    {"MOD", BINOP_REM, prec_mul, 0},
    {":=", BINOP_ASSIGN, prec_assign, 1},
    {"OR", BINOP_LOGICAL_OR, prec_logical_or, 0},
    {"AND", BINOP_LOGICAL_AND, prec_logical_and, 0},
    {"NOT", UNOP_LOGICAL_NOT, prec_prefix, 0},
    {"=", BINOP_EQUAL, prec_equal, 0},
    {"<>", BINOP_NOTEQUAL, prec_equal, 0},
    {"<=", BINOP_LEQ, prec_order, 0},
    {">=", BINOP_GEQ, prec_order, 0},
    {">", BINOP_GTR, prec_order, 0},
    {"<", BINOP_LESS, prec_order, 0},
    {"^", UNOP_IND, prec_prefix, 0},
    {"@", BINOP_REPEAT, prec_repeat, 0},
    {"CAP", UNOP_CAP, prec_builtin_function, 0},
    {"CHR", UNOP_CHR, prec_builtin_function, 0},
    {"ORD", UNOP_ORD, prec_builtin_function, 0},
    {"FLOAT", UNOP_FLOAT, prec_builtin_function, 0},
    {"HIGH", UNOP_HIGH, prec_builtin_function, 0},
    {"MAX", UNOP_MAX, prec_builtin_function, 0},
    {"MIN", UNOP_MIN, prec_builtin_function, 0},
    {"ODD", UNOP_ODD, prec_builtin_function, 0},
    {"TRUNC", UNOP_TRUNC, prec_builtin_function, 0},
    {nullptr, OP_NULL, prec_none, 0},
};

}  // namespace

const m2_builtin_types_record *m2_builtin_types(zekarch *arch) {
  return static_cast<const m2_builtin_types_record *>(zekarch_data(arch, m2_types_key()));
}

// The type is not resolved here, so a caller holding a typedef must pass it through check_typedef
// first. Both names are tested for null before they are compared, and the first field must also be
// a pointer, since its target serves as the element type.
bool m2_is_open_array(type *t) {
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT || TYPE_NFIELDS(t) != 2) return false;
  const char *first = TYPE_FIELD_NAME(t, 0), *second = TYPE_FIELD_NAME(t, 1);
  return first && second && std::strcmp(first, "_m2_contents") == 0 &&
         TYPE_CODE(TYPE_FIELD_TYPE(t, 0)) == TYPE_CODE_PTR && std::strcmp(second, "_m2_high") == 0;
}

void m2_print_escaped_char(int c, type *, ui_file *stream, int quoter) {
  // Only the low byte is kept, so a negative character is brought into 0..255: -23 becomes 233.
  c &= 0xff;
  // Codes 0x20 to 0x7e and 0xa0 to 0xff print as they are; 0x7f to 0x9f are escaped. With
  // sevenbit_strings set, everything from 0x80 up is escaped too.
  bool printable = (c >= 0x20 && c < 0x7f) || c >= 0xa0;
  if (printable && sevenbit_strings && c >= 0x80) printable = false;
  if (printable) {
    // Only the quote in use is escaped: a double quote gets a backslash inside a string but not
    // inside a character literal.
    if (c == '\\' || c == quoter) puts_paged("\\", stream);
    printf_paged(stream, "%c", c);
    return;
  }
  switch (c) {
    case '\n':
      puts_paged("\\n", stream);
      break;
    case '\b':
      puts_paged("\\b", stream);
      break;
    case '\t':
      puts_paged("\\t", stream);
      break;
    case '\f':
      puts_paged("\\f", stream);
      break;
    case '\r':
      puts_paged("\\r", stream);
      break;
    case 033:
      puts_paged("\\e", stream);
      break;
    case '\a':
      puts_paged("\\a", stream);
      break;
    default:
      // At least three octal digits are written, so code 1 gives \001 and a digit that follows in
      // the text cannot be taken as part of the escape.
      printf_paged(stream, "\\%.3o", static_cast<unsigned>(c));
      break;
  }
}

// The escaping goes through the current language's routine, so it follows whichever language is
// selected at the time.
void m2_print_char_literal(int c, type *t, ui_file *stream) {
  puts_paged("'", stream);
  current_language()->la_print_escaped_char(c, t, stream, '\'');
  puts_paged("'", stream);
}

// Writes quoted stretches and repeat groups, separated by commas. With a threshold of 10, twelve
// a's followed by one b print as 'a' <repeats 12 times>, "b". The length counts elements, not
// bytes.
void m2_print_string_literal(ui_file *stream, type *elttype, const uint8_t *bytes, unsigned length,
                             const char *, int force_ellipses, const value_print_options *options) {
  if (length == 0) {
    puts_paged("\"\"", stream);
    return;
  }
  type *resolved = check_typedef(elttype);
  unsigned width = static_cast<unsigned>(TYPE_LENGTH(resolved));
  // A width of zero would make every index address the same byte, so it is treated as one.
  if (width == 0) width = 1;
  int order = type_byte_order(resolved);
  auto char_at = [&](unsigned i) {
    return static_cast<int>(bytes_to_unsigned_integer(bytes + i * width, width, order));
  };
  bool in_quotes = false, need_comma = false;
  unsigned printed = 0, i = 0;
  for (; i < length && printed < options->max_elements; ++i) {
    check_quit();
    // The comma is held back until another element is known to follow, so a repeat group at the
    // end leaves no trailing comma.
    if (need_comma) {
      puts_paged(", ", stream);
      need_comma = false;
    }
    int c = char_at(i);
    unsigned reps = 1;
    while (i + reps < length && char_at(i + reps) == c) ++reps;
    // A run at or below the threshold is not grouped: its first element goes out through the other
    // branch and the rest are counted again on the next passes.
    if (reps > options->repeat_threshold) {
      if (in_quotes) {
        puts_paged("\", ", stream);
        in_quotes = false;
      }
      m2_print_char_literal(c, elttype, stream);
      printf_paged(stream, " <repeats %u times>", reps);
      // One less than the run, because the loop adds the last step. A group costs only
      // repeat_threshold against max_elements, however long the run is.
      i += reps - 1;
      printed += options->repeat_threshold;
      need_comma = true;
    } else {
      if (!in_quotes) {
        puts_paged("\"", stream);
        in_quotes = true;
      }
      current_language()->la_print_escaped_char(c, elttype, stream, '"');
      ++printed;
    }
  }
  if (in_quotes) puts_paged("\"", stream);
  // The loop leaves i below length only when the element limit stopped it, so the dots mark text
  // that was left out.
  if (force_ellipses || i < length) puts_paged("...", stream);
}

// Designated initialisers must keep the order in which language_defn declares its members, and
// members not named are zero. Top-level values and watch locations use the C routines; the
// literal, type and value contents printers are Modula-2's own.
const language_defn m2_language_defn = {
    .la_short_name = "modula-2",
    .la_display_name = "Modula-2",
    .la_language = language_m2,
    .la_range_checking = range_check_on,
    .la_expression_ops = &exp_descriptor_m2,
    .la_parse_expression = m2_parse,
    .la_print_char_literal = m2_print_char_literal,
    .la_print_string_literal = m2_print_string_literal,
    .la_print_escaped_char = m2_print_escaped_char,
    .la_print_type_decl = m2_print_type_decl,
    .la_print_typedef_decl = m2_print_typedef_decl,
    .la_print_value_contents = m2_print_value_contents,
    .la_print_value_top = c_print_value_top,
    .la_nonlocal_symbol_lookup = basic_nonlocal_symbol_lookup,
    .la_transparent_type_lookup = basic_transparent_type_lookup,
    .la_operator_table = m2_op_print_tab,
    .la_c_style_arrays = 0,
    .la_setup_primitive_types = m2_setup_primitive_types,
    .la_watch_location_text = c_watch_location_text,
    .la_string_type_test = m2_string_type_test,
};

void _install_m2_lang() {
  // Installed in the language table.
  static roof_language_record<m2_language_interface> answers(&m2_language_defn);
  // The wrapper is static, so it is still there after this function returns.
  install_hooks<m2_language_interface>(answers);
}

// Called for its effect, not its result: it registers the type builder at start-up instead of at
// the first lookup.
void _initialize_m2_language() { m2_types_key(); }
