// D's language record and its small pieces: the built-in types of each
// architecture, the operator table for printing expressions back, D
// demangling, the name of the main function and the printing of dynamic
// arrays (a length and a pointer) as the arrays they describe.  The
// record registers itself with the language table at start-up.
#include "zek/lang/d/d_lang.h"

#include <cstring>

#include "zek/arch/arch.h"
#include "zek/cli/cli_style.h"
#include "zek/value/c_chars.h"
#include "zek/lang/c_lang.h"
#include "zek/lang/c_typeprint.h"
#include "zek/lang/c_valprint.h"
#include "zek/lang/cp_support.h"
#include "zek/lang/grammar_support.h"
#include "zek/support/pager.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/expprint.h"
#include "zek/value/expression.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "libmoru/demangle.h"
#include "zeksupport/errors.h"

namespace {

// D joins with "~" and raises with "^^"; its prefix operators are C's.
constexpr operator_print_entry d_binary_operators[] = {
    {",", BINOP_COMMA, prec_comma, 0},
    {"=", BINOP_ASSIGN, prec_assign, 1},
    {"||", BINOP_LOGICAL_OR, prec_logical_or, 0},
    {"&&", BINOP_LOGICAL_AND, prec_logical_and, 0},
    {"|", BINOP_BITWISE_IOR, prec_bitwise_ior, 0},
    {"^", BINOP_BITWISE_XOR, prec_bitwise_xor, 0},
    {"&", BINOP_BITWISE_AND, prec_bitwise_and, 0},
    {"==", BINOP_EQUAL, prec_order, 0},
    {"!=", BINOP_NOTEQUAL, prec_order, 0},
    {"<=", BINOP_LEQ, prec_order, 0},
    {">=", BINOP_GEQ, prec_order, 0},
    {">", BINOP_GTR, prec_order, 0},
    {"<", BINOP_LESS, prec_order, 0},
    {">>", BINOP_RSH, prec_shift, 0},
    {"<<", BINOP_LSH, prec_shift, 0},
    {"+", BINOP_ADD, prec_add, 0},
    {"-", BINOP_SUB, prec_add, 0},
    {"~", BINOP_CONCAT, prec_add, 0},
    {"*", BINOP_MUL, prec_mul, 0},
    {"/", BINOP_DIV, prec_mul, 0},
    {"%", BINOP_REM, prec_mul, 0},
    {"^^", BINOP_EXP, prec_repeat, 0},
    {"@", BINOP_REPEAT, prec_repeat, 0},
};
// The language record keeps only a pointer to this table's first entry, taken with data(), so the
// table needs static storage and must not become a temporary.
constexpr auto d_op_print_tab = operator_table(d_binary_operators, c_family_prefix_operators);

// The first call registers the builder below and every later call returns the same key, because
// the local static is initialised once. The builder gets one architecture and returns the record
// kept for it, which d_builtin_types_of reads back through this key.
registry_data *d_types_key() {
  static registry_data *key = register_zekarch_data_post_init([](zekarch *arch) -> void * {
    // The record lives on the architecture's own obstack and is not freed separately. Nothing here
    // clears the memory, so each field of d_builtin_types_record has to be assigned before the
    // return; a field added to the struct needs a line here too.
    auto *t = static_cast<d_builtin_types_record *>(
        obstack_alloc(zekarch_own_obstack(arch), sizeof(d_builtin_types_record)));
    t->builtin_void = arch_type(arch, TYPE_CODE_VOID, 8, "void");
    t->builtin_bool = arch_type_boolean(arch, 8, 1, "bool");
    t->builtin_byte = arch_type_integer(arch, 8, 0, "byte");
    // In D byte and ubyte are numbers, and text has its own type, char. The flag keeps these
    // one-byte integers from being taken for characters.
    t->builtin_byte->instance_flags |= TYPE_INSTANCE_FLAG_NOTTEXT;
    t->builtin_ubyte = arch_type_integer(arch, 8, 1, "ubyte");
    t->builtin_ubyte->instance_flags |= TYPE_INSTANCE_FLAG_NOTTEXT;
    // D fixes the widths of its integers, so they are written out rather than asked of the
    // architecture. The argument after the width is 1 for an unsigned type, 0 for a signed one.
    t->builtin_short = arch_type_integer(arch, 16, 0, "short");
    t->builtin_ushort = arch_type_integer(arch, 16, 1, "ushort");
    t->builtin_int = arch_type_integer(arch, 32, 0, "int");
    t->builtin_uint = arch_type_integer(arch, 32, 1, "uint");
    t->builtin_long = arch_type_integer(arch, 64, 0, "long");
    t->builtin_ulong = arch_type_integer(arch, 64, 1, "ulong");
    t->builtin_cent = arch_type_integer(arch, 128, 0, "cent");
    t->builtin_ucent = arch_type_integer(arch, 128, 1, "ucent");
    t->builtin_float =
        arch_type_float(arch, zekarch_float_bit(arch), "float", zekarch_float_format(arch));
    t->builtin_double =
        arch_type_float(arch, zekarch_double_bit(arch), "double", zekarch_double_format(arch));
    // The floating types do follow the architecture: real takes the width and format of its long
    // double.
    t->builtin_real = arch_type_float(arch, zekarch_long_double_bit(arch), "real",
                                      zekarch_long_double_format(arch));
    // The imaginary types have the same width and format as float, double and real; only the name
    // differs.
    t->builtin_ifloat =
        arch_type_float(arch, zekarch_float_bit(arch), "ifloat", zekarch_float_format(arch));
    t->builtin_idouble =
        arch_type_float(arch, zekarch_double_bit(arch), "idouble", zekarch_double_format(arch));
    t->builtin_ireal = arch_type_float(arch, zekarch_long_double_bit(arch), "ireal",
                                       zekarch_long_double_format(arch));
    // A complex type is built from its component type, so these three lines must come after
    // builtin_float, builtin_double and builtin_real are set.
    t->builtin_cfloat = arch_type_complex(arch, "cfloat", t->builtin_float);
    t->builtin_cdouble = arch_type_complex(arch, "cdouble", t->builtin_double);
    t->builtin_creal = arch_type_complex(arch, "creal", t->builtin_real);
    t->builtin_char = arch_type_character(arch, 8, 1, "char");
    t->builtin_wchar = arch_type_character(arch, 16, 1, "wchar");
    t->builtin_dchar = arch_type_character(arch, 32, 1, "dchar");
    return t;
  });
  return key;
}

void d_primitive_types_setup(zekarch *arch, language_arch_types *entry) {
  const d_builtin_types_record *t = d_builtin_types_of(arch);
  // A type added to the per-architecture record does not become one of the language's primitive
  // types by that alone; it has to be listed here as well.
  entry->primitive_types = language_primitive_vector(
      arch, {t->builtin_void,    t->builtin_bool,   t->builtin_byte,   t->builtin_ubyte,
             t->builtin_short,   t->builtin_ushort, t->builtin_int,    t->builtin_uint,
             t->builtin_long,    t->builtin_ulong,  t->builtin_cent,   t->builtin_ucent,
             t->builtin_float,   t->builtin_double, t->builtin_real,   t->builtin_ifloat,
             t->builtin_idouble, t->builtin_ireal,  t->builtin_cfloat, t->builtin_cdouble,
             t->builtin_creal,   t->builtin_char,   t->builtin_wchar,  t->builtin_dchar});
  entry->string_char_type = t->builtin_char;
  entry->bool_type_name = "bool";
  entry->bool_type_default = t->builtin_bool;
}

// Whether field I of T lies within T's bytes.
bool field_inside(type *t, int i) {
  type *ft = check_typedef(TYPE_FIELD_TYPE(t, i));
  LONGEST bitpos = TYPE_FIELD_BITPOS(t, i);
  // The parts are later read from whole bytes, so a negative or unaligned position is refused. In
  // a 16-byte record an 8-byte pointer at bit 64 passes: 8 <= 16 and 8 <= 16 - 8. At bit 96 it
  // fails, as 8 > 16 - 12. The offset is compared with the length first because the subtraction is
  // unsigned and would wrap for an offset past the end.
  return bitpos >= 0 && bitpos % TARGET_CHAR_BIT == 0 &&
         static_cast<ULONGEST>(bitpos / TARGET_CHAR_BIT) <= TYPE_LENGTH(t) &&
         TYPE_LENGTH(ft) <= TYPE_LENGTH(t) - static_cast<ULONGEST>(bitpos / TARGET_CHAR_BIT);
}

const char *const d_suffixes[] = {".d", nullptr};

}  // namespace

// A record of exactly "length" (an integer at its start) and "ptr" (a
// pointer to something), both inside it, none of its bytes optimized out.
// Damaged debug information may give anything else the name.
bool d_is_dynamic_array(type *t, value *val, int embedded_offset) {
  // T is examined as it stands, so the caller resolves typedefs first, as d_print_value_contents
  // does.
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT || TYPE_NFIELDS(t) != 2) return false;
  const char *first = TYPE_FIELD_NAME(t, 0), *second = TYPE_FIELD_NAME(t, 1);
  if (!first || !second || std::strcmp(first, "length") != 0 || std::strcmp(second, "ptr") != 0)
    return false;
  if (!TYPE_FIELD_TYPE(t, 0) || !TYPE_FIELD_TYPE(t, 1)) return false;
  if (TYPE_CODE(TYPE_FIELD_TYPE(t, 0)) != TYPE_CODE_INT) return false;
  type *ptr = check_typedef(TYPE_FIELD_TYPE(t, 1));
  if (TYPE_CODE(ptr) != TYPE_CODE_PTR || !TYPE_TARGET_TYPE(ptr)) return false;
  // The length must sit at bit 0 because d_dynamic_array_parts reads it from the record's first
  // byte without adding a field offset.
  if (TYPE_FIELD_BITPOS(t, 0) != 0 || !field_inside(t, 0) || !field_inside(t, 1)) return false;
  // The range is given in bits: a 16-byte record at embedded offset 8 is checked from bit 64 for
  // 128 bits.
  return !value_bits_any_optimized_out(val, TARGET_CHAR_BIT * embedded_offset,
                                       TARGET_CHAR_BIT * static_cast<LONGEST>(TYPE_LENGTH(t)));
}

// Call this only after d_is_dynamic_array has accepted the same arguments: the field types, the
// pointer's target and the field positions are used here without being checked again.
d_dynamic_array d_dynamic_array_parts(type *t, value *val, int embedded_offset) {
  const zek_byte *bytes = value_contents_for_printing_const(val) + embedded_offset;
  LONGEST length = unpack_as_longest(TYPE_FIELD_TYPE(t, 0), bytes);
  type *ptr_type = TYPE_FIELD_TYPE(t, 1);
  // Only the low 32 bits of the length are kept, read as signed: 0x100000003 gives 3 and
  // 0xFFFFFFFF gives -1, which the printer treats as empty.
  return {static_cast<int32_t>(static_cast<uint32_t>(length)),
          unpack_as_pointer(ptr_type, bytes + TYPE_FIELD_BITPOS(t, 1) / TARGET_CHAR_BIT),
          check_typedef(TYPE_TARGET_TYPE(check_typedef(ptr_type)))};
}

const d_builtin_types_record *d_builtin_types_of(zekarch *arch) {
  return static_cast<const d_builtin_types_record *>(zekarch_data(arch, d_types_key()));
}

// The result is a string literal or null, so the caller must not free it.
const char *d_main_program_name() {
  if (lookup_minimal_symbol_by_name("D main").minsym) return "D main";
  return nullptr;
}

char *d_demangle_name(const char *mangled, int options) {
  return safe_demangle_name(mangled, options | DEMANGLE_DLANG);
}

// The output is written on failure too, as null, and the return value is 1 exactly when it is not
// null.
int d_sniff_mangled_name(const char *mangled, char **demangled) {
  *demangled = safe_demangle_name(mangled, DEMANGLE_DLANG);
  return *demangled != nullptr;
}

void d_print_value_contents(type *t, int embedded_offset, uint64_t address, ui_file *stream,
                            int recurse, value *val, const value_print_options *options) {
  // This has to come first, since both the empty-array test and d_is_dynamic_array look at the
  // type code directly.
  t = check_typedef(t);
  // An empty slice is an array of no elements, not C's flexible array
  // printed as its address.
  if (TYPE_CODE(t) == TYPE_CODE_ARRAY && TYPE_LENGTH(t) == 0 &&
      TYPE_LENGTH(check_typedef(TYPE_TARGET_TYPE(t))) != 0) {
    // An int[0] has length 0 but a 4-byte element, so it ends here. An array whose elements
    // themselves have no size goes on to the C printer.
    puts_paged("{}", stream);
    return;
  }
  if (!d_is_dynamic_array(t, val, embedded_offset)) {
    c_print_value_contents(t, embedded_offset, address, stream, recurse, val, options);
    return;
  }
  d_dynamic_array parts = d_dynamic_array_parts(t, val, embedded_offset);
  CORE_ADDR elements = parts.elements;
  // An empty slice, or one whose length went negative, has no elements to
  // read.
  if (parts.count <= 0) {
    puts_paged("{}", stream);
    return;
  }
  // Both bounds are inclusive, so a count of 3 gives the range 0 to 2. The check above keeps a
  // count of 0 from producing an upper bound of -1.
  type *array = array_type_for_range(parts.element, 0, static_cast<int64_t>(parts.count) - 1);
  // The value is created lazily, so the elements are read by the fetch inside the try block, where
  // a failure can be caught.
  value *contents = value_lazy_at(array, elements);
  try {
    value_fetch_lazy(contents);
  } catch (const zek_exception_error &e) {
    // Too large for max-value-size, or unreadable: the reason ends this
    // value's printing.
    printf_styled_paged(stream, metadata_style().style(), "<error: %s>", e.what());
    // Returning normally, instead of letting the error pass on, lets the printing of an enclosing
    // value continue after this one.
    return;
  }
  // The type is now an array rather than a length and pointer record, so this second call takes
  // the C path. The offset comes from the fetched value, because the outer embedded_offset belongs
  // to the record.
  d_print_value_contents(value_type(contents),
                         static_cast<int>(value_get_embedded_offset(contents)), elements, stream,
                         recurse + 1, contents, options);
}

// D supplies its own parser, literal printers, symbol lookup and value contents printer, and
// borrows C's functions for declarations, top-level values and watch locations. C++ requires these
// designated initialisers to keep the order in which language_defn declares its members.
const language_defn d_language_defn = {
    .la_short_name = "d",
    .la_display_name = "D",
    .la_language = language_d,
    .la_range_checking = range_check_off,
    .la_file_suffixes = d_suffixes,
    .la_expression_ops = &exp_descriptor_d,
    .la_parse_expression = d_parse,
    .la_print_char_literal = d_print_char_literal,
    .la_print_string_literal = d_print_string_literal,
    .la_print_escaped_char = d_print_escaped_char,
    .la_print_type_decl = c_print_declaration,
    .la_print_typedef_decl = c_typedef_printer,
    .la_print_value_contents = d_print_value_contents,
    .la_print_value_top = c_print_value_top,
    .la_this_name = "this",
    .la_nonlocal_symbol_lookup = d_nonlocal_symbol_lookup,
    .la_transparent_type_lookup = basic_transparent_type_lookup,
    .la_demangle_name = d_demangle_name,
    .la_sniff_mangled_name = d_sniff_mangled_name,
    .la_operator_table = d_op_print_tab.data(),
    .la_setup_primitive_types = d_primitive_types_setup,
    .la_watch_location_text = c_watch_location_text,
    .la_symbol_name_matcher = d_get_symbol_name_matcher,
    .la_string_type_test = c_string_type_test,
};

namespace {
// Installed in the language table at start-up; the main-name search asks D
// after Ada.
class d_language final : public d_language_interface {
 public:
  const language_defn *record() override { return &d_language_defn; }
  const char *main_program_name() override { return d_main_program_name(); }
};

}  // namespace

// The object is static because the hooks are handed a reference to it, which must stay valid after
// this function returns.
void _install_d_lang() {
  static d_language answers;
  install_hooks<d_language_interface>(answers);
}

// The call is made for its side effect: it registers the type builder at start-up instead of at
// the first request for a D type.
void _initialize_d_language() { d_types_key(); }
