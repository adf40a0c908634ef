// Go's language record and what it holds of its own: the Go types of each
// architecture, the names of mangled Go symbols (package, object and the
// method's receiver), the package of the code in a block, the "main.main"
// entry, and Go strings printed as text.  The record registers itself with
// the language table at start-up.
#include "zek/lang/go/go_lang.h"

#include <cctype>
#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zek/arch/arch.h"
#include "zek/cli/cli_style.h"
#include "zek/value/c_chars.h"
#include "zek/lang/c_typeprint.h"
#include "zek/lang/c_valprint.h"
#include "zek/lang/grammar_support.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/expprint.h"
#include "zek/value/expression.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/valprint_string.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"
#include "libmoru/strutil.h"
#include "zeksupport/print_utils.h"

namespace {

// Turns mangled Go names into readable ones and prints Go types and strings, leaving the other
// printing to the C routines. Name work starts in unpack_mangled_go_symbol, which cuts a private
// copy of the name into pieces; the demangler and the package lookups copy what they need from it
// and free it. Strings are recognised by one struct test that both the type test and the value
// printer use. The Go types are built per architecture behind a registry key that is registered on
// first use, and the language table reaches everything here through go_language_defn.
constexpr char zek_source_file[] = "zek/go-lang";

// Go spells complement "^" and sizeof as unsafe.Sizeof; its ++ and --
// are statements, printed after the operand.
constexpr operator_print_entry go_prefix_operators[] = {
    {"-", UNOP_NEG, prec_prefix, 0},
    {"!", UNOP_LOGICAL_NOT, prec_prefix, 0},
    {"^", UNOP_COMPLEMENT, prec_prefix, 0},
    {"*", UNOP_IND, prec_prefix, 0},
    {"&", UNOP_ADDR, prec_prefix, 0},
    {"unsafe.Sizeof ", UNOP_SIZEOF, prec_prefix, 0},
    {"++", UNOP_POSTINCREMENT, prec_suffix, 0},
    {"--", UNOP_POSTDECREMENT, prec_suffix, 0},
};
// The array has static storage because the language record keeps a bare pointer to its rows. The
// joined table ends with a row whose text is null.
constexpr auto go_op_print_tab = operator_table(c_family_binary_operators, go_prefix_operators);

// The key is a function-local static, so it is registered once, by whichever caller comes first.
// The lambda fills one record for the architecture it is given.
registry_data *go_types_key() {
  static registry_data *key = register_zekarch_data_post_init([](zekarch *arch) -> void * {
    // The record sits on the architecture's own obstack, so it shares that architecture's lifetime
    // and has no separate free.
    auto *t = static_cast<go_builtin_types_record *>(
        obstack_alloc(zekarch_own_obstack(arch), sizeof(go_builtin_types_record)));
    t->builtin_void = arch_type(arch, TYPE_CODE_VOID, 8, "void");
    t->builtin_char = arch_type_character(arch, 8, 1, "char");
    t->builtin_bool = arch_type_boolean(arch, 8, 0, "bool");
    t->builtin_int = arch_type_integer(arch, zekarch_int_bit(arch), 0, "int");
    t->builtin_uint = arch_type_integer(arch, zekarch_int_bit(arch), 1, "uint");
    t->builtin_uintptr = arch_type_integer(arch, zekarch_ptr_bit(arch), 1, "uintptr");
    t->builtin_int8 = arch_type_integer(arch, 8, 0, "int8");
    t->builtin_int16 = arch_type_integer(arch, 16, 0, "int16");
    t->builtin_int32 = arch_type_integer(arch, 32, 0, "int32");
    t->builtin_int64 = arch_type_integer(arch, 64, 0, "int64");
    t->builtin_uint8 = arch_type_integer(arch, 8, 1, "uint8");
    t->builtin_uint16 = arch_type_integer(arch, 16, 1, "uint16");
    t->builtin_uint32 = arch_type_integer(arch, 32, 1, "uint32");
    t->builtin_uint64 = arch_type_integer(arch, 64, 1, "uint64");
    t->builtin_float32 = arch_type_float(arch, 32, "float32", zekarch_float_format(arch));
    t->builtin_float64 = arch_type_float(arch, 64, "float64", zekarch_double_format(arch));
    // The complex types are made from the float types, so those must be built first: complex64 is
    // a pair of float32 and complex128 a pair of float64.
    t->builtin_complex64 = arch_type_complex(arch, "complex64", t->builtin_float32);
    t->builtin_complex128 = arch_type_complex(arch, "complex128", t->builtin_float64);
    return t;
  });
  return key;
}

// Called through the record's la_setup_primitive_types slot when the language table fills its
// per-architecture block. It publishes the types built under go_types_key and creates no type of
// its own.
void go_setup_primitive_types(zekarch *arch, language_arch_types *entry) {
  const go_builtin_types_record *t = go_builtin_types(arch);
  entry->primitive_types = language_primitive_vector(
      arch,
      {t->builtin_void, t->builtin_char, t->builtin_bool, t->builtin_int, t->builtin_uint,
       t->builtin_uintptr, t->builtin_int8, t->builtin_int16, t->builtin_int32, t->builtin_int64,
       t->builtin_uint8, t->builtin_uint16, t->builtin_uint32, t->builtin_uint64,
       t->builtin_float32, t->builtin_float64, t->builtin_complex64, t->builtin_complex128});
  entry->string_char_type = t->builtin_char;
  entry->bool_type_name = "bool";
  entry->bool_type_default = t->builtin_bool;
}

// Splits at the last dot: the object after it, the package after the dot
// before (or all that is left).
void unpack_package_and_object(char *buf, const char **package, const char **object) {
  // For "go.main.Foo" the object is "Foo" and the package "main"; for "main.T", with no earlier
  // dot, the package is the whole of "main". Both results point into buf, so they last as long as
  // it does.
  char *last_dot = std::strrchr(buf, '.');
  // Callers must check for a dot first, since a name without one stops here.
  zek_assert_as(last_dot != nullptr, "last_dot != NULL");
  *object = last_dot + 1;
  *last_dot = '\0';
  // This second search finds the earlier dot because the last one has just been overwritten with
  // the terminator.
  char *before = std::strrchr(buf, '.');
  *package = before ? before + 1 : buf;
}

// Reads the type code directly, so callers pass a type already through check_typedef. Other field
// counts are refused at once, which lets the value printer read fields 0 and 1 without a check of
// its own.
bool is_go_string_struct(type *t) {
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT || TYPE_NFIELDS(t) != 2) return false;
  const char *first = TYPE_FIELD_NAME(t, 0), *second = TYPE_FIELD_NAME(t, 1);
  if (first && second && std::strcmp(first, "__data") == 0 &&
      std::strcmp(second, "__length") == 0) {
    type *data = check_typedef(TYPE_FIELD_TYPE(t, 0));
    type *length = check_typedef(TYPE_FIELD_TYPE(t, 1));
    if (TYPE_CODE(data) == TYPE_CODE_PTR && TYPE_CODE(length) == TYPE_CODE_INT) {
      type *target = check_typedef(TYPE_TARGET_TYPE(data));
      // The element must be a one-byte integer named "uint8"; a pointer to some other byte type
      // does not make the struct a string by its layout.
      if (TYPE_CODE(target) == TYPE_CODE_INT && TYPE_LENGTH(target) == 1 && TYPE_NAME(target) &&
          std::strcmp(TYPE_NAME(target), "uint8") == 0)
        return true;
    }
  }
  // A two-field struct whose layout did not match still counts when its own name is "string".
  return TYPE_NAME(t) && std::strcmp(TYPE_NAME(t), "string") == 0;
}

}  // namespace

// Passing through go_types_key means that a call made before the initialiser still registers the
// key.
const go_builtin_types_record *go_builtin_types(zekarch *arch) {
  return static_cast<const go_builtin_types_record *>(zekarch_data(arch, go_types_key()));
}

// Works on a heap copy in two steps: find and cut off a receiver suffix, then split what is left.
// "go.main.Get.pN10_main.Point" gives receiver package "main", receiver type "Point" and the
// pointer flag, then package "main" and object "Get". For a plain function the receiver pieces
// stay null. Callers test the result before they read any piece.
char *unpack_mangled_go_symbol(const char *mangled, const char **package, const char **object,
                               const char **method_type_package, const char **method_type_object,
                               bool *method_type_is_pointer) {
  *package = *object = *method_type_package = *method_type_object = nullptr;
  *method_type_is_pointer = false;
  // These two names lack the "go." and "runko_" prefixes, so they must be handled before the
  // prefix test refuses them.
  if (std::strcmp(mangled, "__go_init_main") == 0 || std::strcmp(mangled, "main.main") == 0) {
    char *buf = static_cast<char *>(std::malloc(5));
    // Five bytes hold "main" and its terminator. For "main.main" package and object share this
    // buffer, while "init" is a literal; either way the caller frees just the returned pointer.
    std::memcpy(buf, "main", 5);
    *package = buf;
    *object = mangled[0] == '_' ? "init" : buf;
    return buf;
  }
  if (std::strncmp(mangled, "go.", 3) != 0 && std::strncmp(mangled, "runko_", 6) != 0)
    return nullptr;
  if (std::strchr(mangled, '@')) return nullptr;
  const char *first_dot = std::strchr(mangled, '.');
  const char *last_dot = std::strrchr(mangled, '.');
  // Two separate dots are required, so "go.main" is refused and "go.main.Foo" goes on. It also
  // means that last_dot has a character before it, which the next test reads.
  if (first_dot == nullptr || first_dot == last_dot) return nullptr;
  // Refuses an empty object, as in "go.main.", and an empty part before it, as in "go..Foo".
  if (last_dot[1] == '\0' || last_dot[-1] == '.') return nullptr;

  size_t len = std::strlen(mangled);
  char *buf = static_cast<char *>(std::malloc(len + 1));
  std::memcpy(buf, mangled, len + 1);
  // Backwards for the receiver: ".N<len>_<package>.<type>" or ".pN...".
  char *marker = nullptr, *underscore = nullptr;
  bool pointer = false;
  // The loop stops short of the first character so that p[-1] stays inside the buffer; at the
  // start p[1] is the terminator.
  for (char *p = buf + len - 1; p > buf; --p) {
    if (underscore == nullptr) {
      // A receiver's length ends in a digit followed by "_", so the scan first looks for that pair
      // and then walks left over the remaining digits.
      if (std::isdigit(static_cast<unsigned char>(*p)) && p[1] == '_') underscore = p + 1;
      continue;
    }
    if (std::isdigit(static_cast<unsigned char>(*p))) continue;
    if (*p == 'N' && (p[-1] == '.' || (p[-1] == 'p' && p - 1 > buf && p[-2] == '.'))) {
      long count = std::strtol(p + 1, nullptr, 10);
      // The number must equal the length of the text after the underscore. In ".N6_main.T" the 6
      // matches "main.T"; a chance "N" and digits with another length is passed over.
      if (count >= 0 && static_cast<size_t>(count) == std::strlen(underscore + 1)) {
        pointer = p[-1] == 'p';
        marker = pointer ? p - 2 : p - 1;
        break;
      }
    }
    // The candidate failed, so the scan starts afresh further left with a new digit and underscore
    // pair.
    underscore = nullptr;
    pointer = false;
  }
  // The receiver text needs a dot of its own, or unpack_package_and_object would assert. If a
  // condition fails, nothing is cut and the name is split as a plain function's.
  if (marker && marker != buf && marker[-1] != '.' && std::strchr(underscore + 1, '.')) {
    unpack_package_and_object(underscore + 1, method_type_package, method_type_object);
    *marker = '\0';
    *method_type_is_pointer = pointer;
  }
  // Cutting the receiver can remove the last dot: "runko_x.N6_main.T" becomes "runko_x", which has
  // no package and is refused.
  if (std::strchr(buf, '.') == nullptr) {
    std::free(buf);
    return nullptr;
  }
  unpack_package_and_object(buf, package, object);
  return buf;
}

// Gives "(*main.Point).Get" for a pointer receiver, "main.Point.Get" for a value receiver and
// "main.Foo" for a function. With a receiver, its package is printed in place of the function's
// own.
char *go_demangle_name(const char *mangled, int) {
  const char *package, *object, *rpackage, *robject;
  bool pointer;
  char *buf = unpack_mangled_go_symbol(mangled, &package, &object, &rpackage, &robject, &pointer);
  if (buf == nullptr) return nullptr;
  std::string text;
  if (robject) {
    if (pointer) text += "(*";
    text += std::string(rpackage) + "." + robject;
    if (pointer) text += ")";
    text += ".";
  } else {
    text = std::string(package) + ".";
  }
  text += object;
  // The text owns copies of the pieces by now, so the buffer they pointed into can go.
  std::free(buf);
  return checked_strdup(text.c_str());
}

int go_sniff_mangled_name(const char *mangled, char **demangled) {
  *demangled = go_demangle_name(mangled, 0);
  // Nonzero means that the name was Go's and the caller holds the new string; otherwise *demangled
  // has been set to null.
  return *demangled != nullptr;
}

char *go_symbol_package_name(const symbol *sym) {
  // The symbol must be Go's; go_block_package_name tests the language before it calls.
  zek_assert_as(sym->lang == language_go, "SYMBOL_LANGUAGE (sym) == language_go");
  const char *package, *object, *rpackage, *robject;
  bool pointer;
  char *buf =
      unpack_mangled_go_symbol(sym->linkage_name, &package, &object, &rpackage, &robject, &pointer);
  if (buf == nullptr) return nullptr;
  // The package points into buf, so it is copied before buf is freed. For a method this is the
  // package of the method, not the receiver's.
  char *result = checked_strdup(package);
  std::free(buf);
  return result;
}

// Walks outwards through the enclosing blocks. The first one that belongs to a function decides
// the answer, even when that answer is null.
char *go_block_package_name(const block *b) {
  for (; b; b = block_superblock(b)) {
    symbol *function = block_function(b);
    if (function == nullptr) continue;
    // A function of another language in a mixed program has no package.
    if (function->lang != language_go) return nullptr;
    return go_symbol_package_name(function);
  }
  return nullptr;
}

const char *go_main_name() {
  // The result is a literal, so unlike the package names it must not be freed.
  if (lookup_minimal_symbol("main.main", nullptr).minsym) return "main.main";
  return nullptr;
}

bool go_string_type_test(type *t) { return is_go_string_struct(check_typedef(t)); }

void go_print_type_decl(type *t, const char *varstring, ui_file *stream, int show, int level,
                        const type_print_options *flags) {
  // A typedef is looked through just when its contents are to be shown; otherwise it reaches the C
  // printer under its own name.
  if (show > 0) t = check_typedef(t);
  if (TYPE_CODE(t) == TYPE_CODE_ARRAY && TYPE_TARGET_TYPE(t) &&
      TYPE_CODE(TYPE_TARGET_TYPE(t)) == TYPE_CODE_CHAR) {
    // The variable name is not printed here: a character array comes out as the bare word
    // "string".
    puts_paged("string", stream);
    return;
  }
  c_print_declaration(t, varstring, stream, show, level, flags);
}

void go_print_value_contents(type *t, int embedded_offset, uint64_t address, ui_file *stream,
                             int recurse, value *val, const value_print_options *options) {
  type *resolved = check_typedef(t);
  // With the raw option a string is printed as the plain struct it is, by the C printer below.
  if (!options->raw && is_go_string_struct(resolved)) {
    const zek_byte *bytes = value_contents_for_printing_const(val);
    LONGEST data, length;
    if (!unpack_value_field_as_long(resolved, bytes, embedded_offset, 0, val, &data))
      raise_error("Unable to read string address");
    if (!unpack_value_field_as_long(resolved, bytes, embedded_offset, 1, val, &length))
      raise_error("Unable to read string length");
    // The address is printed before the length is checked, so it also appears ahead of the
    // invalid-length text.
    if (options->addresses) {
      puts_paged(address_string(static_cast<uint64_t>(data)), stream);
      puts_paged(" ", stream);
    }
    // A negative length is reported in place of the text, and no target memory is read for it.
    if (length < 0) {
      puts_paged("<invalid length: ", stream);
      printf_styled_paged(stream, metadata_style().style(), "%" PRId64,
                          static_cast<int64_t>(length));
      puts_paged(">", stream);
      return;
    }
    type *element = TYPE_TARGET_TYPE(check_typedef(TYPE_FIELD_TYPE(resolved, 0)));
    // The length is capped at 0x7fffffff because it is passed as an int; 0x100000000 would
    // otherwise be cut down to 0 and print as empty.
    print_inferior_string(element, nullptr, static_cast<CORE_ADDR>(data),
                          static_cast<int>(length > 0x7fffffff ? 0x7fffffff : length), stream,
                          options);
    return;
  }
  // The original type is handed on, not the resolved one, so the C printer still sees a typedef.
  c_print_value_contents(t, embedded_offset, address, stream, recurse, val, options);
}

// Slots not named here keep the defaults of language_defn. The expression operations and the
// literal printers are C's; the parser, type and value printers, name handling and primitive types
// are Go's.
const language_defn go_language_defn = {
    .la_short_name = "go",
    .la_display_name = "Go",
    .la_language = language_go,
    .la_range_checking = range_check_off,
    .la_expression_ops = &exp_descriptor_c,
    .la_parse_expression = go_parse,
    .la_print_char_literal = c_print_char_literal,
    .la_print_string_literal = c_print_string_literal,
    .la_print_escaped_char = c_print_escaped_char,
    .la_print_type_decl = go_print_type_decl,
    .la_print_typedef_decl = c_typedef_printer,
    .la_print_value_contents = go_print_value_contents,
    .la_print_value_top = c_print_value_top,
    .la_nonlocal_symbol_lookup = basic_nonlocal_symbol_lookup,
    .la_transparent_type_lookup = basic_transparent_type_lookup,
    .la_demangle_name = go_demangle_name,
    .la_sniff_mangled_name = go_sniff_mangled_name,
    .la_operator_table = go_op_print_tab.data(),
    .la_setup_primitive_types = go_setup_primitive_types,
    .la_watch_location_text = c_watch_location_text,
    .la_string_type_test = go_string_type_test,
};

namespace {
// Installed in the language table at start-up; the main-name search asks Go
// after Ada and D.
class go_language final : public go_language_interface {
 public:
  // The language table's record_of asks for this and uses it in place of its own "go" entry.
  const language_defn *record() override { return &go_language_defn; }
  const char *main_program_name() override { return go_main_name(); }
};

}  // namespace

void _install_go_lang() {
  // Static, so the object is still there after the installer returns.
  static go_language answers;
  install_hooks<go_language_interface>(answers);
}

// Called for its side effect of registering the key; the returned key is not needed.
void _initialize_go_language() { go_types_key(); }
