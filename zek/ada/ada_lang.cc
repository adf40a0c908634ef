// The Ada language record and what ties Ada into the debugger: the
// expression descriptor of the Ada opcodes, the primitive types, the
// settings under "set ada" and "maintenance set ada", "varsize-limit", and
// the initialisers the start-up runs.
#include "zek/ada/ada_arrays.h"
#include "zek/ada/ada_exceptions.h"
#include "zek/ada/ada_lang.h"

#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "libmoru/obstack.h"
#include "zek/ada/ada_lookup.h"
#include "zek/ada/ada_names.h"
#include "zek/ada/ada_parse.h"
#include "zek/ada/ada_resolve.h"
#include "zek/ada/ada_varobj.h"
#include "zek/arch/arch.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/lang/language.h"
#include "zek/lang/typeprint.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/support/ui.h"
#include "zek/inferior/progspace.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_completion.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/expprint.h"
#include "zek/value/expression.h"
#include "zek/value/parse.h"
#include "zek/value/valprint.h"
#include "zeksupport/errors.h"

namespace {

struct ada_settings {
  bool trust_pad_over_xvs = true;
  bool print_signatures = true;
  bool ignore_descriptive_types = false;
  unsigned varsize_limit = 65536;
  cmd_list set_list, show_list, maint_set_list, maint_show_list;
};
ada_settings &settings() {
  static ada_settings s;
  return s;
}

const char *const ada_file_suffixes[] = {".adb", ".ads", ".a", ".ada", ".dg", nullptr};

const char *ada_word_break_characters() { return " \t\n!@#$%^&*()+=|~`}{[]\";:?/,-"; }

int ada_parse_entry(parser_state *ps) {
  ada_reset_limited_warnings();
  return ada_parse(ps);
}

// Symbol completion takes a dotted name as one word ("." is part of Ada
// names), and a name in angle brackets with its bracket; minimal symbols
// of no known language are matched as Ada names.
void ada_collect_symbol_completion_matches(completion_tracker &tracker, int mode, int match_type,
                                           const char *text, const char *word, int code) {
  auto cmode = static_cast<complete_symbol_mode>(mode);
  const char *sym_text = text;
  if (cmode != complete_symbol_mode::linespec) {
    // Inside an open double quote nothing completes; after an open single
    // quote, what follows it.
    sym_text = completion_word_after_quotes(text, [](const char *t) {
      auto name_char = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == ':';
      };
      const char *start = t + std::strlen(t);
      while (start > t && name_char(start[-1])) start--;
      // "<" opens a verbatim name only where a name may begin, not after
      // one (a less-than).
      bool verbatim = start > t && start[-1] == '<' &&
                      (start - 1 == t || !(std::isalnum(static_cast<unsigned char>(start[-2])) ||
                                           start[-2] == '_' || start[-2] == ')'));
      return verbatim ? start - 1 : start;
    });
    if (!sym_text) return;
  }
  lookup_name_info lookup(sym_text, static_cast<symbol_name_match_type>(match_type), true);
  // Tags of one type code (struct, union, enum) are the default's alone.
  for (objfile *of : current_program_space()->objfiles) {
    if (!of->shared_data || code != TYPE_CODE_UNDEF) continue;
    for (minimal_symbol &m : of->shared_data->msymbols) {
      check_quit();
      if (!m.linkage_name ||
          (msymbol_language(&m) != language_auto && msymbol_language(&m) != language_cplus))
        continue;
      if (cmode == complete_symbol_mode::linespec && !minsym_is_function_like(&m)) continue;
      completion_list_add_name(tracker, language_ada, m.linkage_name, lookup, sym_text, word);
    }
  }
  default_symbol_completion_break_on(tracker, cmode,
                                     static_cast<symbol_name_match_type>(match_type), sym_text,
                                     word, sym_text[0] == '<' ? ".<" : ".", code);
}

type **primitive_vector(zekarch *arch, std::initializer_list<type *> types) {
  auto *v = static_cast<type **>(
      obstack_alloc(zekarch_own_obstack(arch), sizeof(type *) * (types.size() + 1)));
  size_t i = 0;
  for (type *t : types) v[i++] = t;
  v[i] = nullptr;
  return v;
}

// How "watch -location" names the watched object: its type and address.
char *ada_watch_location_text(type *t, uint64_t addr) {
  type *target = check_typedef(TYPE_TARGET_TYPE(check_typedef(t)));
  std::string name = type_as_string(target);
  size_t size = name.size() + 24;
  char *text = static_cast<char *>(std::malloc(size));
  std::snprintf(text, size, "{%s} 0x%016llx", name.c_str(), static_cast<unsigned long long>(addr));
  return text;
}

void ada_primitive_types_setup(zekarch *arch, language_arch_types *entry) {
  const builtin_types *bt = arch_builtin_types(arch);
  const floatformat *const *float_format = zekarch_float_format(arch);
  const floatformat *const *double_format = zekarch_double_format(arch);
  const floatformat *const *long_double_format = zekarch_long_double_format(arch);
  type *character = arch_type_character(arch, 8, 0, "character");
  type *void_byte = arch_type(arch, TYPE_CODE_VOID, 8, "void");
  type *address = pointer_type_of(void_byte);
  TYPE_NAME(address) = "system__address";
  type *integer = arch_type_integer(arch, zekarch_int_bit(arch), 0, "integer");
  // Natural and Positive are subtypes of Integer: their bounds are their own.
  const int64_t integer_last = (int64_t{1} << (zekarch_int_bit(arch) - 1)) - 1;
  type *natural = make_constant_range_type(nullptr, integer, 0, integer_last);
  TYPE_NAME(natural) = "natural";
  type *positive = make_constant_range_type(nullptr, integer, 1, integer_last);
  TYPE_NAME(positive) = "positive";
  entry->primitive_types = primitive_vector(
      arch,
      {
          integer,
          arch_type_integer(arch, zekarch_long_bit(arch), 0, "long_integer"),
          arch_type_integer(arch, zekarch_short_bit(arch), 0, "short_integer"),
          character,
          arch_type_float(arch, zekarch_float_bit(arch), "float", float_format),
          arch_type_float(arch, zekarch_double_bit(arch), "long_float", double_format),
          bt->bt_void,
          arch_type_integer(arch, zekarch_long_long_bit(arch), 0, "long_long_integer"),
          arch_type_float(arch, zekarch_long_double_bit(arch), "long_long_float",
                          long_double_format),
          natural,
          positive,
          address,
          arch_type_integer(arch, static_cast<int>(TYPE_LENGTH(address) * 8), 0, "storage_offset"),
      });
  entry->string_char_type = character;
  entry->bool_type_name = nullptr;
  entry->bool_type_default = bt->bt_bool;
}

void ada_print_escaped_char(int c, type *t, ui_file *stream, int quoter) {
  ada_write_char(c, t, stream, quoter, 1);
}

void ada_print_array_index(value *index, ui_file *stream, const value_print_options *options) {
  value_print_common(index, stream, 0, options, current_language());
  puts_paged(" => ", stream);
}

// Names after "'", indexed by opcode - 100.
const char *attribute_name(int opcode) {
  static const char *const names[] = {"<?>", "first",   "last", "length", "image", "max",
                                      "min", "modulus", "pos",  "size",   "tag",   "val"};
  int i = opcode - OP_ATR_FIRST + 1;
  if (i < 1 || i > 11) return names[0];
  return names[i];
}

void print_type_raw(type *t, ui_file *stream) {
  print_type_current_language_with(t, "", stream, -1, 0, &type_print_raw_options);
}

void print_sub(expression *exp, int *pos, ui_file *stream, int prec) {
  print_subexpression(exp, pos, stream, prec);
}

void ada_print_subexpression(expression *exp, int *pos, ui_file *stream, int prec) {
  int pc = *pos;
  int op = exp->elts[pc].opcode;
  int oplen, nargs;
  switch (op) {
    case OP_VAR_VALUE:
      puts_paged(symbol_source_name(exp->elts[pc + 2].symbol), stream);
      *pos += 4;
      return;
    case BINOP_IN_BOUNDS: {
      int64_t dim = exp->elts[pc + 1].longconst;
      *pos += 3;
      print_sub(exp, pos, stream, prec_suffix);
      puts_paged(" in ", stream);
      print_sub(exp, pos, stream, prec_suffix);
      puts_paged("'range", stream);
      if (dim > 1) printf_paged(stream, "(%" PRId64 ")", dim);
      return;
    }
    case TERNOP_IN_RANGE: {
      *pos += 1;
      bool paren = prec >= prec_equal;
      if (paren) puts_paged("(", stream);
      print_sub(exp, pos, stream, prec_suffix);
      puts_paged(" in ", stream);
      print_sub(exp, pos, stream, prec_equal);
      puts_paged(" .. ", stream);
      print_sub(exp, pos, stream, prec_equal);
      if (paren) puts_paged(")", stream);
      return;
    }
    case OP_ATR_FIRST:
    case OP_ATR_LAST:
    case OP_ATR_LENGTH:
    case OP_ATR_IMAGE:
    case OP_ATR_MAX:
    case OP_ATR_MIN:
    case OP_ATR_MODULUS:
    case OP_ATR_POS:
    case OP_ATR_SIZE:
    case OP_ATR_TAG:
    case OP_ATR_VAL: {
      ada_operator_length_forward(exp, pc, &oplen, &nargs);
      *pos += oplen;
      if (exp->elts[*pos].opcode == OP_TYPE) {
        type *t = exp->elts[*pos + 1].type;
        if (TYPE_CODE(t) != TYPE_CODE_VOID) print_type_raw(t, stream);
        *pos += 3;
      } else {
        print_sub(exp, pos, stream, prec_suffix);
      }
      printf_paged(stream, "'%s", attribute_name(op));
      if (nargs > 1) {
        for (int i = 0; i < nargs - 1; i++) {
          puts_paged(i == 0 ? " (" : ", ", stream);
          print_sub(exp, pos, stream, prec_above_comma);
        }
        puts_paged(")", stream);
      }
      return;
    }
    case UNOP_QUAL:
      *pos += 3;
      print_type_raw(exp->elts[pc + 1].type, stream);
      puts_paged("'(", stream);
      print_sub(exp, pos, stream, prec_prefix);
      puts_paged(")", stream);
      return;
    case UNOP_IN_RANGE:
      *pos += 3;
      print_sub(exp, pos, stream, prec_suffix);
      puts_paged(" in ", stream);
      print_type_raw(exp->elts[pc + 1].type, stream);
      return;
    case OP_DISCRETE_RANGE:
      *pos += 1;
      print_sub(exp, pos, stream, prec_suffix);
      puts_paged("..", stream);
      print_sub(exp, pos, stream, prec_suffix);
      return;
    case OP_OTHERS:
      *pos += 1;
      puts_paged("others => ", stream);
      print_sub(exp, pos, stream, prec_none);
      return;
    case OP_CHOICES: {
      int64_t n = exp->elts[pc + 1].longconst;
      *pos += 3;
      for (int64_t i = 0; i < n; i++) {
        if (i) puts_paged("|", stream);
        print_sub(exp, pos, stream, prec_none);
      }
      puts_paged(" => ", stream);
      print_sub(exp, pos, stream, prec_none);
      return;
    }
    case OP_POSITIONAL:
      *pos += 3;
      print_sub(exp, pos, stream, prec_none);
      return;
    case OP_AGGREGATE: {
      int64_t n = exp->elts[pc + 1].longconst;
      *pos += 3;
      puts_paged("(", stream);
      for (int64_t i = 0; i < n; i++) {
        if (i) puts_paged(", ", stream);
        print_sub(exp, pos, stream, prec_none);
      }
      puts_paged(")", stream);
      return;
    }
    default:
      print_element_standard(exp, pos, stream, prec);
  }
}

int ada_operator_check(expression *exp, int pos, int (*callback)(objfile *of, void *data),
                       void *data) {
  int op = exp->elts[pos].opcode;
  if (op == UNOP_QUAL || op == UNOP_IN_RANGE) {
    type *t = exp->elts[pos + 1].type;
    if (t && TYPE_OBJFILE(t)) return callback(TYPE_OBJFILE(t), data);
    return 0;
  }
  if (op >= BINOP_IN_BOUNDS && op <= OP_DISCRETE_RANGE) return 0;
  return operator_check_standard(exp, pos, callback, data);
}

int ada_dump_subexpression(expression *exp, ui_file *stream, int elt) {
  int op = exp->elts[elt].opcode;
  if (op == OP_NAME || op == OP_STRING) {
    int length = 0;
    const char *text = element_string(exp, elt, &length);
    printf_unpaged(stream, "Text: `%.*s'\n", length, text);
    int oplen, nargs;
    ada_operator_length_forward(exp, elt, &oplen, &nargs);
    return elt + oplen;
  }
  if (op < BINOP_IN_BOUNDS || op > OP_DISCRETE_RANGE)
    return dump_element_body_standard(exp, stream, elt);
  int oplen, nargs;
  ada_operator_length_forward(exp, elt, &oplen, &nargs);
  if (op == BINOP_IN_BOUNDS)
    printf_unpaged(stream, " (%d)", static_cast<int>(exp->elts[elt + 1].longconst));
  if (op == UNOP_QUAL || op == UNOP_IN_RANGE) {
    printf_unpaged(stream, "Type @%p (", static_cast<void *>(exp->elts[elt + 1].type));
    print_type_raw(exp->elts[elt + 1].type, stream);
    puts_unpaged(")", stream);
  }
  puts_unpaged("\n", stream);
  elt += oplen;
  for (int i = 0; i < nargs; i++) elt = dump_subexpression(exp, stream, elt);
  return elt;
}

void show_varsize_limit(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "The maximum number of bytes allowed in a variable-size object is %s.\n",
               value);
}

void ada_set_command(const char *, int) {
  printf_unpaged(zek_stdout, "\"set ada\" must be followed by the name of a setting.\n");
  print_help_list(&settings().set_list, "set ada ", class_none, zek_stdout);
}
void ada_show_command(const char *, int from_tty) {
  show_settings_list(&settings().show_list, from_tty, "");
}
void ada_maint_set_command(const char *, int) {
  print_help_list(&settings().maint_set_list, "maintenance set ada ", class_none, zek_stdout);
}
void ada_maint_show_command(const char *, int from_tty) {
  show_settings_list(&settings().maint_show_list, from_tty, "");
}

}  // namespace

const exp_descriptor ada_expression_ops = {
    ada_print_subexpression, ada_operator_length_backward, ada_operator_check,
    ada_operator_name,       ada_dump_subexpression,       ada_evaluate_subexpression,
};

namespace {

// Operator printing rows, in the order of the Ada spellings.
const operator_print_entry ada_op_print_table[] = {
    {":=", BINOP_ASSIGN, prec_assign, 1},
    {"or else", BINOP_LOGICAL_OR, prec_logical_or, 0},
    {"and then", BINOP_LOGICAL_AND, prec_logical_and, 0},
    {"or", BINOP_BITWISE_IOR, prec_bitwise_ior, 0},
    {"xor", BINOP_BITWISE_XOR, prec_bitwise_xor, 0},
    {"and", BINOP_BITWISE_AND, prec_bitwise_and, 0},
    {"=", BINOP_EQUAL, prec_equal, 0},
    {"/=", BINOP_NOTEQUAL, prec_equal, 0},
    {"<=", BINOP_LEQ, prec_order, 0},
    {">=", BINOP_GEQ, prec_order, 0},
    {">", BINOP_GTR, prec_order, 0},
    {"<", BINOP_LESS, prec_order, 0},
    {">>", BINOP_RSH, prec_shift, 0},
    {"<<", BINOP_LSH, prec_shift, 0},
    {"+", BINOP_ADD, prec_add, 0},
    {"-", BINOP_SUB, prec_add, 0},
    {"&", BINOP_CONCAT, prec_add, 0},
    {"*", BINOP_MUL, prec_mul, 0},
    {"/", BINOP_DIV, prec_mul, 0},
    {"rem", BINOP_REM, prec_mul, 0},
    {"mod", BINOP_MOD, prec_mul, 0},
    {"**", BINOP_EXP, prec_repeat, 0},
    {"@", BINOP_REPEAT, prec_repeat, 0},
    {"-", UNOP_NEG, prec_prefix, 0},
    {"+", UNOP_PLUS, prec_prefix, 0},
    {"not ", UNOP_LOGICAL_NOT, prec_prefix, 0},
    {"not ", UNOP_COMPLEMENT, prec_prefix, 0},
    {"abs ", UNOP_ABS, prec_prefix, 0},
    {".all", UNOP_IND, prec_suffix, 1},
    {"'access", UNOP_ADDR, prec_suffix, 1},
    {"'size", OP_ATR_SIZE, prec_suffix, 1},
    {nullptr, OP_NULL, prec_suffix, 0},
};

}  // namespace

const language_defn ada_language_record = {
    .la_short_name = "ada",
    .la_display_name = "Ada",
    .la_language = language_ada,
    .la_file_suffixes = ada_file_suffixes,
    .la_expression_ops = &ada_expression_ops,
    .la_parse_expression = ada_parse_entry,
    .la_after_parse = ada_resolve_expression,
    .la_print_char_literal = ada_print_char_literal,
    .la_print_string_literal = ada_print_string_literal,
    .la_print_escaped_char = ada_print_escaped_char,
    .la_print_type_decl = ada_print_type_description,
    .la_print_typedef_decl = ada_print_typedef_description,
    .la_print_value_contents = ada_print_value_contents,
    .la_print_value_top = ada_print_value_top,
    .la_read_var_value = ada_read_variable_value,
    .la_linkage_names_stored = true,
    .la_nonlocal_symbol_lookup = ada_lookup_nonlocal,
    .la_demangle_name = ada_demangle_copy,
    .la_sniff_mangled_name = ada_sniff_encoded_name,
    .la_operator_table = ada_op_print_table,
    .la_c_style_arrays = 0,
    .la_string_lower_bound = 1,
    .la_word_break_chars = ada_word_break_characters,
    .la_collect_completions = ada_collect_symbol_completion_matches,
    .la_setup_primitive_types = ada_primitive_types_setup,
    .la_print_array_index_prefix = ada_print_array_index,
    .la_watch_location_text = ada_watch_location_text,
    .la_symbol_name_matcher = ada_symbol_name_matcher_for,
    .la_iterate_symbols = ada_iterate_symbols,
    .la_varobj_language_ops = &ada_varobj_ops,
    .la_string_type_test = ada_is_string,
    .la_struct_too_deep_ellipsis = "(...)",
};

bool ada_trust_pad_over_xvs() { return settings().trust_pad_over_xvs; }
bool ada_print_signatures() { return settings().print_signatures; }
bool ada_ignore_descriptive_types() { return settings().ignore_descriptive_types; }
unsigned ada_varsize_limit() { return settings().varsize_limit; }

void ada_check_varsize_limit(type *t) {
  unsigned limit = settings().varsize_limit;
  if (limit != 0 && TYPE_LENGTH(t) > limit) raise_error("object size is larger than varsize-limit");
}

void ada_operator_length_backward(const expression *exp, int end, int *oplen, int *args) {
  if (end < 1) raise_error("Invalid expression");
  int op = exp->elts[end - 1].opcode;
  auto count_at = [&](int back) -> int {
    if (end - back < 0) raise_error("Invalid expression");
    int64_t n = exp->elts[end - back].longconst;
    if (n < 0 || n > exp->nelts) raise_error("Invalid expression");
    return static_cast<int>(n);
  };
  switch (op) {
    case BINOP_IN_BOUNDS:
      *oplen = 3, *args = 2;
      return;
    case TERNOP_IN_RANGE:
    case OP_ATR_MAX:
    case OP_ATR_MIN:
      *oplen = 1, *args = 3;
      return;
    case OP_ATR_FIRST:
    case OP_ATR_LAST:
    case OP_ATR_LENGTH:
    case OP_ATR_IMAGE:
    case OP_ATR_POS:
    case OP_ATR_VAL:
    case OP_DISCRETE_RANGE:
      *oplen = 1, *args = 2;
      return;
    case OP_ATR_MODULUS:
    case OP_ATR_SIZE:
    case OP_ATR_TAG:
    case OP_OTHERS:
      *oplen = 1, *args = 1;
      return;
    case UNOP_QUAL:
    case UNOP_IN_RANGE:
    case OP_POSITIONAL:
      *oplen = 3, *args = 1;
      return;
    case OP_AGGREGATE:
      *oplen = 3, *args = count_at(2);
      return;
    case OP_CHOICES:
      *oplen = 3, *args = count_at(2) + 1;
      return;
    default:
      operator_length_standard(exp, end, oplen, args);
  }
}

void ada_operator_length_forward(const expression *exp, int pos, int *oplen, int *args) {
  if (pos < 0 || pos >= exp->nelts) raise_error("Invalid expression");
  int op = exp->elts[pos].opcode;
  if (op < BINOP_IN_BOUNDS || op > OP_DISCRETE_RANGE) {
    operator_length_at_start(exp, pos, oplen, args);
    return;
  }
  int len = op == BINOP_IN_BOUNDS || op == UNOP_QUAL || op == UNOP_IN_RANGE || op == OP_AGGREGATE ||
                    op == OP_CHOICES || op == OP_POSITIONAL
                ? 3
                : 1;
  if (pos + len > exp->nelts) raise_error("Invalid expression");
  ada_operator_length_backward(exp, pos + len, oplen, args);
}

const char *ada_operator_name(int opcode) {
  static const char *const names[] = {
      "BINOP_IN_BOUNDS", "TERNOP_IN_RANGE", "OP_ATR_FIRST", "OP_ATR_LAST",    "OP_ATR_LENGTH",
      "OP_ATR_IMAGE",    "OP_ATR_MAX",      "OP_ATR_MIN",   "OP_ATR_MODULUS", "OP_ATR_POS",
      "OP_ATR_SIZE",     "OP_ATR_TAG",      "OP_ATR_VAL",   "UNOP_QUAL",      "UNOP_IN_RANGE",
      "OP_AGGREGATE",    "OP_OTHERS",       "OP_CHOICES",   "OP_POSITIONAL",  "OP_DISCRETE_RANGE",
  };
  if (opcode >= BINOP_IN_BOUNDS && opcode <= OP_DISCRETE_RANGE)
    return names[opcode - BINOP_IN_BOUNDS];
  if (opcode == OP_NAME) return "OP_NAME";
  if (opcode == OP_VAR_VALUE) return "OP_VAR_VALUE";
  return op_name_standard(opcode);
}

namespace {

// The record over the table's placeholder; the main-name search asks Ada
// first; lookups of Ada symbols go by the encoded names.
class ada_language final : public ada_language_interface {
 public:
  const language_defn *record() override { return &ada_language_record; }
  const char *main_program_name() override { return ada_main_program_name(); }
  std::string lookup_text(const lookup_name_info &lookup) override {
    return ada_lookup_text(lookup);
  }
};

class ada_symbol_names final : public ada_symbol_name_interface {
 public:
  const char *decoded_name(const char *linkage_name) override {
    return ada_decoded_name_interned(linkage_name);
  }
};

}  // namespace

void _initialize_ada_exp() {
  static ada_language language;
  install_hooks<ada_language_interface>(language);
  static ada_symbol_names names;
  install_hooks<ada_symbol_name_interface>(names);
}

void ada_language_initialize() {
  _initialize_ada_exceptions();
  ada_lookup_initialize();
  ada_settings &s = settings();
  add_prefix_command("ada", class_none, ada_set_command,
                     "Prefix command for changing Ada-specific settings.", &s.set_list, "set ada ",
                     0, &cli_lists.setlist);
  add_prefix_command("ada", class_none, ada_show_command,
                     "Generic command for showing Ada-specific settings.", &s.show_list,
                     "show ada ", 0, &cli_lists.showlist);
  add_setshow_boolean_setting(
      "trust-PAD-over-XVS", class_obscure, &s.trust_pad_over_xvs,
      "Enable or disable an optimization trusting PAD types over XVS types.",
      "Show whether an optimization trusting PAD types over XVS types is activated.",
      "This is related to the encoding used by the VELK compiler.  The debugger\n"
      "should normally trust the contents of PAD types, but certain older versions\n"
      "of VELK have a bug that sometimes causes the information in the PAD type\n"
      "to be incorrect.  Turning this setting \"off\" allows the debugger to\n"
      "work around this bug.  It is always safe to turn this option \"off\", but\n"
      "this incurs a slight performance penalty, so it is recommended to NOT change\n"
      "this option to \"off\" unless necessary.",
      nullptr, nullptr, &s.set_list, &s.show_list);
  add_setshow_boolean_setting(
      "print-signatures", class_data, &s.print_signatures,
      "Enable or disable the output of formal and return types for functions in the overloads "
      "selection menu.",
      "Show whether the output of formal and return types for functions in the overloads "
      "selection menu is activated.",
      nullptr, nullptr, nullptr, &s.set_list, &s.show_list);
  s.varsize_limit = 65536;
  add_setshow_uinteger_setting(
      "varsize-limit", class_support, &s.varsize_limit,
      "Set the maximum number of bytes allowed in a variable-size object.",
      "Show the maximum number of bytes allowed in a variable-size object.",
      "Attempts to access an object whose size is not a compile-time constant\n"
      "and exceeds this limit will cause an error.",
      nullptr, show_varsize_limit, &cli_lists.setlist, &cli_lists.showlist);
  add_prefix_command("ada", class_internals, ada_maint_set_command,
                     "Set Ada maintenance-related variables.", &s.maint_set_list,
                     "maintenance set ada ", 0, &cli_lists.maintenance_set_cmdlist);
  add_prefix_command("ada", class_internals, ada_maint_show_command,
                     "Show Ada maintenance-related variables.", &s.maint_show_list,
                     "maintenance show ada ", 0, &cli_lists.maintenance_show_cmdlist);
  add_setshow_boolean_setting(
      "ignore-descriptive-types", class_internals, &s.ignore_descriptive_types,
      "Set whether descriptive types generated by VELK should be ignored.",
      "Show whether descriptive types generated by VELK should be ignored.",
      "When enabled, the debugger will stop using the DW_AT_VAZA_descriptive_type\n"
      "DWARF attribute.",
      nullptr, nullptr, &s.maint_set_list, &s.maint_show_list);
}
