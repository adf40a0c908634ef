// Pascal's language record and its small pieces: the primitive types, the
// operator table for printing expressions back, character and string
// literals ('it''s', 'a'#9'b'), the record layouts compilers use for
// strings, and the name of the main program.  The record registers itself
// with the language table at start-up.
#include "zek/lang/pascal/p_lang.h"

#include <cstring>

#include "zek/arch/arch.h"
#include "zek/cli/cli_style.h"
#include "zek/lang/c_lang.h"
#include "zek/lang/c_typeprint.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/expprint.h"
#include "zek/value/expression.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_scalar.h"

namespace {

const operator_print_entry pascal_op_print_tab[] = {
    {",", BINOP_COMMA, prec_comma, 0},
    {":=", BINOP_ASSIGN, prec_assign, 1},
    {"or", BINOP_BITWISE_IOR, prec_bitwise_ior, 0},
    {"xor", BINOP_BITWISE_XOR, prec_bitwise_xor, 0},
    {"and", BINOP_BITWISE_AND, prec_bitwise_and, 0},
    {"=", BINOP_EQUAL, prec_equal, 0},
    {"<>", BINOP_NOTEQUAL, prec_equal, 0},
    {"<=", BINOP_LEQ, prec_order, 0},
    {">=", BINOP_GEQ, prec_order, 0},
    {">", BINOP_GTR, prec_order, 0},
    {"<", BINOP_LESS, prec_order, 0},
    {"shr", BINOP_RSH, prec_shift, 0},
    {"shl", BINOP_LSH, prec_shift, 0},
    {"+", BINOP_ADD, prec_add, 0},
    {"-", BINOP_SUB, prec_add, 0},
    {"*", BINOP_MUL, prec_mul, 0},
    {"/", BINOP_DIV, prec_mul, 0},
    {"div", BINOP_INTDIV, prec_mul, 0},
    {"mod", BINOP_REM, prec_mul, 0},
    {"@", BINOP_REPEAT, prec_repeat, 0},
    {"-", UNOP_NEG, prec_prefix, 0},
    {"not", UNOP_LOGICAL_NOT, prec_prefix, 0},
    {"^", UNOP_IND, prec_suffix, 1},
    {"@", UNOP_ADDR, prec_prefix, 0},
    {"sizeof", UNOP_SIZEOF, prec_prefix, 0},
    {nullptr, OP_NULL, prec_none, 0},
};

void pascal_primitive_types_setup(zekarch *arch, language_arch_types *entry) {
  const builtin_types *bt = arch_builtin_types(arch);
  entry->primitive_types = language_primitive_vector(
      arch, {bt->bt_int, bt->bt_long, bt->bt_short, bt->bt_char, bt->bt_float, bt->bt_double,
             bt->bt_void, bt->bt_long_long, bt->bt_signed_char, bt->bt_unsigned_char,
             bt->bt_unsigned_short, bt->bt_unsigned_int, bt->bt_unsigned_long,
             bt->bt_unsigned_long_long, bt->bt_long_double, bt->bt_complex, bt->bt_double_complex});
  entry->string_char_type = bt->bt_char;
  entry->bool_type_name = "boolean";
  entry->bool_type_default = bt->bt_bool;
}

bool pascal_string_type_test(type *t) {
  return pascal_string_type_layout(t, nullptr, nullptr, nullptr, nullptr, nullptr) != 0;
}

// One character of a literal, opening or closing the quotes around the
// printable runs.
void print_one_char(int c, ui_file *stream, bool *in_quotes) {
  if (c == '\'' || ((c >= 32 && c <= 126) || (c >= 160 && c <= 255 && !sevenbit_strings))) {
    if (!*in_quotes) {
      puts_paged("'", stream);
      *in_quotes = true;
    }
    if (c == '\'')
      puts_paged("''", stream);
    else
      printf_paged(stream, "%c", c);
    return;
  }
  if (*in_quotes) {
    puts_paged("'", stream);
    *in_quotes = false;
  }
  printf_paged(stream, "#%d", c);
}

const char *const pascal_suffixes[] = {".pas", ".p", ".pp", nullptr};

}  // namespace

int pascal_string_type_layout(type *t, int *length_pos, int *length_size, int *string_pos,
                              type **char_type, const char **arrayname) {
  if (t == nullptr || TYPE_CODE(t) != TYPE_CODE_STRUCT) return 0;
  auto named = [t](int i, const char *name) {
    return TYPE_FIELD_NAME(t, i) && std::strcmp(TYPE_FIELD_NAME(t, i), name) == 0;
  };
  if (TYPE_NFIELDS(t) == 2 && named(0, "length") && named(1, "st")) {
    if (length_pos) *length_pos = static_cast<int>(TYPE_FIELD_BITPOS(t, 0) / 8);
    if (length_size) *length_size = static_cast<int>(TYPE_LENGTH(TYPE_FIELD_TYPE(t, 0)));
    if (string_pos) *string_pos = static_cast<int>(TYPE_FIELD_BITPOS(t, 1) / 8);
    if (char_type) *char_type = TYPE_TARGET_TYPE(TYPE_FIELD_TYPE(t, 1));
    if (arrayname) *arrayname = TYPE_FIELD_NAME(t, 1);
    return 2;
  }
  if (TYPE_NFIELDS(t) == 3 && named(0, "Capacity") && named(1, "length")) {
    if (length_pos) *length_pos = static_cast<int>(TYPE_FIELD_BITPOS(t, 1) / 8);
    if (length_size) *length_size = static_cast<int>(TYPE_LENGTH(TYPE_FIELD_TYPE(t, 1)));
    if (string_pos) *string_pos = static_cast<int>(TYPE_FIELD_BITPOS(t, 2) / 8);
    if (char_type) {
      type *element = TYPE_TARGET_TYPE(TYPE_FIELD_TYPE(t, 2));
      if (element && TYPE_CODE(element) == TYPE_CODE_ARRAY) element = TYPE_TARGET_TYPE(element);
      *char_type = element;
    }
    if (arrayname) *arrayname = TYPE_FIELD_NAME(t, 2);
    return 3;
  }
  return 0;
}

const char *pascal_main_program_name() {
  if (lookup_minimal_symbol_by_name("_p_initialize").minsym == nullptr) return nullptr;
  if (lookup_minimal_symbol_by_name("_p__M0_main_program").minsym) return "_p__M0_main_program";
  if (lookup_minimal_symbol_by_name("pascal_main_program").minsym) return "pascal_main_program";
  return nullptr;
}

void pascal_print_char_literal(int c, type *, ui_file *stream) {
  bool in_quotes = false;
  print_one_char(c, stream, &in_quotes);
  if (in_quotes) puts_paged("'", stream);
}

void pascal_print_escaped_char(int c, type *t, ui_file *stream, int) {
  pascal_print_char_literal(c, t, stream);
}

void pascal_print_string_literal(ui_file *stream, type *elttype, const uint8_t *bytes,
                                 unsigned length, const char *, int force_ellipses,
                                 const value_print_options *options) {
  type *resolved = check_typedef(elttype);
  unsigned width = static_cast<unsigned>(TYPE_LENGTH(resolved));
  if (width == 0) width = 1;
  int order = type_byte_order(resolved);
  auto char_at = [&](unsigned i) {
    return static_cast<unsigned>(bytes_to_unsigned_integer(bytes + i * width, width, order));
  };
  if (length == 0) {
    puts_paged("''", stream);
    return;
  }
  if (!force_ellipses && char_at(length - 1) == 0) --length;
  if (length == 0) {
    puts_paged("''", stream);
    return;
  }
  bool in_quotes = false, need_comma = false;
  unsigned things_printed = 0, i = 0;
  for (; i < length && things_printed < options->max_elements; ++i) {
    check_quit();
    unsigned c = char_at(i);
    unsigned reps = 1;
    while (i + reps < length && char_at(i + reps) == c) ++reps;
    if (reps > options->repeat_threshold) {
      if (in_quotes) {
        puts_paged("', ", stream);
        in_quotes = false;
      } else if (need_comma) {
        puts_paged(", ", stream);
      }
      pascal_print_char_literal(static_cast<int>(c), elttype, stream);
      puts_paged(" ", stream);
      printf_styled_paged(stream, metadata_style().style(), "<repeats %u times>", reps);
      i += reps - 1;
      things_printed += options->repeat_threshold;
      need_comma = true;
    } else {
      if (need_comma && !in_quotes) puts_paged(", ", stream);
      need_comma = false;
      print_one_char(static_cast<int>(c), stream, &in_quotes);
      ++things_printed;
    }
  }
  if (in_quotes) puts_paged("'", stream);
  if (force_ellipses || i < length) puts_paged("...", stream);
}

const language_defn pascal_language_defn = {
    .la_short_name = "pascal",
    .la_display_name = "Pascal",
    .la_language = language_pascal,
    .la_range_checking = range_check_on,
    .la_file_suffixes = pascal_suffixes,
    .la_parse_expression = pascal_parse,
    .la_print_char_literal = pascal_print_char_literal,
    .la_print_string_literal = pascal_print_string_literal,
    .la_print_escaped_char = pascal_print_escaped_char,
    .la_print_type_decl = pascal_print_type_decl,
    .la_print_typedef_decl = pascal_print_typedef_decl,
    .la_print_value_contents = pascal_print_value_contents,
    .la_print_value_top = pascal_print_value_top,
    .la_this_name = "this",
    .la_operator_table = pascal_op_print_tab,
    .la_setup_primitive_types = pascal_primitive_types_setup,
    .la_watch_location_text = c_watch_location_text,
    .la_string_type_test = pascal_string_type_test,
};

namespace {
// Installed in the language table at start-up; the main-name search asks
// Pascal after the object files' own names.
class pascal_language final : public pascal_language_interface {
 public:
  const language_defn *record() override { return &pascal_language_defn; }
  const char *main_program_name() override { return pascal_main_program_name(); }
};

}  // namespace

void _install_p_lang() {
  static pascal_language answers;
  install_hooks<pascal_language_interface>(answers);
}
