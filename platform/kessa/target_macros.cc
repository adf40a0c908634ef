// The target's predefined macros: clang is asked when the driver's tree is
// laid out (the plain set per language, and what each option that moves
// them changes), and a run applies the changes of its own options to the
// plain set, so that preprocessing starts no compiler.
//
// The record is text: "[LANG]" heads the plain set, "[LANG OPTION]" what
// OPTION changes; "+NAME=BODY" defines (or redefines) a macro, "-NAME"
// removes it.
#include "platform/kessa/target_macros.h"
#include "platform/kessa/clang_child.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A string shorter than P is no match and no error: compare() clamps the range to what S holds, so
// "-O" tested against "-Ofast" merely compares unequal.
bool starts_with(const std::string &s, const char *p) { return s.compare(0, strlen(p), p) == 0; }

// The record's last line.
constexpr std::string_view record_end = "[end]";

// What a query asks about an operand no table names.
constexpr const char unlisted_operand[] = "__kessa_unlisted__";
// The quotes are part of the operand, since __has_warning takes a string literal. They go into the
// probe as they stand and come back in clang's output, where parse_answers compares the operand
// with this same spelling.
constexpr const char unlisted_warning[] = "\"-Wkessa-unlisted\"";

// An answer is a decimal number, perhaps with L (clang's 201603L).
bool answer_is_number(const std::string &a) {
  // For "201603L" the first non-digit is at 6 and the size is 7, so the L is the last character
  // and the answer passes. "201603LL" fails because something follows the L, and "L" fails because
  // no digit comes before it.
  size_t digits = a.find_first_not_of("0123456789");
  if (digits == 0 || a.size() > 20) return false;
  return digits == std::string::npos || (digits + 1 == a.size() && a[digits] == 'L');
}

// The queries whose answers clang gives when the tree is laid out, with
// the operands asked about; any other operand gets clang's answer for one
// it does not know.
struct query_table {
  // The name is both what the probe writes as a call and what the record keeps after "?". The
  // position in the array below, not the name, ties a line of clang's output back to its row.
  const char *name;
  // These are pasted into the probe as they stand. An operand must hold no space, '=' or
  // parenthesis, or the reader's valid_key refuses the whole record that holds its answer.
  std::vector<const char *> operands;
  std::vector<const char *> scoped_names = {};  // also asked with gnu:: and clang::
  // Scoped names are asked about only when this is set and the language is C++, so scoped_names
  // alone has no effect.
  bool scoped = false;
  // Leaves the query out of the C probe altogether, so the [c] set holds no entry for it, not even
  // the answer for an unlisted operand.
  bool cxx_only = false;
  bool strings = false;  // the operands are string literals
};

// Adding a name costs one line in the probe; it reaches the record only where clang's answer
// differs from the one for an unlisted operand. These tables must stay above queries, which copies
// them during start-up: objects of one source file are initialised in the order they are written.
const std::vector<const char *> gnu_attributes = {"access",
                                                  "alias",
                                                  "aligned",
                                                  "alloc_align",
                                                  "alloc_size",
                                                  "always_inline",
                                                  "artificial",
                                                  "assume_aligned",
                                                  "cleanup",
                                                  "cold",
                                                  "common",
                                                  "const",
                                                  "constructor",
                                                  "copy",
                                                  "deprecated",
                                                  "designated_init",
                                                  "destructor",
                                                  "diagnose_if",
                                                  "enable_if",
                                                  "error",
                                                  "externally_visible",
                                                  "fallthrough",
                                                  "flatten",
                                                  "format",
                                                  "format_arg",
                                                  "gnu_inline",
                                                  "hot",
                                                  "ifunc",
                                                  "leaf",
                                                  "malloc",
                                                  "may_alias",
                                                  "minsize",
                                                  "mode",
                                                  "naked",
                                                  "no_builtin",
                                                  "no_instrument_function",
                                                  "no_sanitize",
                                                  "no_sanitize_address",
                                                  "no_split_stack",
                                                  "no_stack_protector",
                                                  "nocommon",
                                                  "nodebug",
                                                  "noduplicate",
                                                  "noescape",
                                                  "noinline",
                                                  "noipa",
                                                  "nomerge",
                                                  "nonnull",
                                                  "nonstring",
                                                  "noplt",
                                                  "noreturn",
                                                  "not_tail_called",
                                                  "nothrow",
                                                  "optimize",
                                                  "overloadable",
                                                  "packed",
                                                  "pure",
                                                  "retain",
                                                  "returns_nonnull",
                                                  "returns_twice",
                                                  "section",
                                                  "sentinel",
                                                  "target",
                                                  "tls_model",
                                                  "transparent_union",
                                                  "unavailable",
                                                  "uninitialized",
                                                  "unused",
                                                  "used",
                                                  "vector_size",
                                                  "visibility",
                                                  "warn_unused_result",
                                                  "warning",
                                                  "weak",
                                                  "weakref",
                                                  "zero_call_used_regs"};

// Shared by __has_cpp_attribute and __has_c_attribute. The two are separate queries with separate
// entries, so one name may be recorded with different numbers for each.
const std::vector<const char *> standard_attributes = {
    "carries_dependency", "deprecated", "fallthrough", "likely",   "maybe_unused",
    "no_unique_address",  "nodiscard",  "noreturn",    "unlikely", "_Noreturn"};

// Written here without a scope; probe_text puts both prefixes before each, so "cold" is asked as
// gnu::cold and clang::cold and takes two lines of the probe.
const std::vector<const char *> scoped_attributes = {"aligned",
                                                     "always_inline",
                                                     "cold",
                                                     "const",
                                                     "deprecated",
                                                     "fallthrough",
                                                     "format",
                                                     "hot",
                                                     "malloc",
                                                     "noinline",
                                                     "nonnull",
                                                     "noreturn",
                                                     "packed",
                                                     "pure",
                                                     "section",
                                                     "unused",
                                                     "used",
                                                     "visibility",
                                                     "warn_unused_result",
                                                     "weak"};

// Names that clang lacks for this target do no harm here: they get the same answer as an unlisted
// operand, and parse_answers drops them.
const std::vector<const char *> builtins = {"__builtin_abort",
                                            "__builtin_abs",
                                            "__builtin_add_overflow",
                                            "__builtin_addressof",
                                            "__builtin_alloca",
                                            "__builtin_assume",
                                            "__builtin_assume_aligned",
                                            "__builtin_bit_cast",
                                            "__builtin_bswap16",
                                            "__builtin_bswap32",
                                            "__builtin_bswap64",
                                            "__builtin_choose_expr",
                                            "__builtin_classify_type",
                                            "__builtin_clz",
                                            "__builtin_clzl",
                                            "__builtin_clzll",
                                            "__builtin_complex",
                                            "__builtin_constant_p",
                                            "__builtin_convertvector",
                                            "__builtin_copysign",
                                            "__builtin_ctz",
                                            "__builtin_ctzl",
                                            "__builtin_ctzll",
                                            "__builtin_dynamic_object_size",
                                            "__builtin_expect",
                                            "__builtin_expect_with_probability",
                                            "__builtin_fabs",
                                            "__builtin_fabsf",
                                            "__builtin_ffs",
                                            "__builtin_FILE",
                                            "__builtin_frame_address",
                                            "__builtin_FUNCTION",
                                            "__builtin_huge_val",
                                            "__builtin_huge_valf",
                                            "__builtin_inf",
                                            "__builtin_inff",
                                            "__builtin_is_constant_evaluated",
                                            "__builtin_isfinite",
                                            "__builtin_isinf",
                                            "__builtin_isinf_sign",
                                            "__builtin_isnan",
                                            "__builtin_labs",
                                            "__builtin_launder",
                                            "__builtin_LINE",
                                            "__builtin_longjmp",
                                            "__builtin_malloc",
                                            "__builtin_memcmp",
                                            "__builtin_memcpy",
                                            "__builtin_memmove",
                                            "__builtin_memset",
                                            "__builtin_mul_overflow",
                                            "__builtin_nan",
                                            "__builtin_nanf",
                                            "__builtin_object_size",
                                            "__builtin_offsetof",
                                            "__builtin_operator_delete",
                                            "__builtin_operator_new",
                                            "__builtin_parity",
                                            "__builtin_popcount",
                                            "__builtin_popcountl",
                                            "__builtin_popcountll",
                                            "__builtin_prefetch",
                                            "__builtin_return_address",
                                            "__builtin_setjmp",
                                            "__builtin_shufflevector",
                                            "__builtin_signbit",
                                            "__builtin_sqrt",
                                            "__builtin_strcmp",
                                            "__builtin_strlen",
                                            "__builtin_sub_overflow",
                                            "__builtin_trap",
                                            "__builtin_types_compatible_p",
                                            "__builtin_unreachable",
                                            "__builtin_va_arg",
                                            "__builtin_va_copy",
                                            "__builtin_va_end",
                                            "__builtin_va_start",
                                            "__atomic_always_lock_free",
                                            "__atomic_compare_exchange_n",
                                            "__atomic_exchange_n",
                                            "__atomic_fetch_add",
                                            "__atomic_fetch_and",
                                            "__atomic_fetch_or",
                                            "__atomic_fetch_sub",
                                            "__atomic_fetch_xor",
                                            "__atomic_is_lock_free",
                                            "__atomic_load_n",
                                            "__atomic_signal_fence",
                                            "__atomic_store_n",
                                            "__atomic_thread_fence",
                                            "__sync_bool_compare_and_swap",
                                            "__sync_fetch_and_add",
                                            "__sync_lock_release",
                                            "__sync_lock_test_and_set",
                                            "__sync_synchronize",
                                            "__sync_val_compare_and_swap",
                                            "__is_same",
                                            "__is_trivially_copyable",
                                            "__make_integer_seq",
                                            "__type_pack_element"};

// Asked under both __has_feature and __has_extension, as the answers can differ for one word: the
// first tells what the chosen standard has, the second also counts what clang offers beyond it.
const std::vector<const char *> features = {"address_sanitizer",
                                            "attribute_deprecated_with_message",
                                            "attribute_overloadable",
                                            "attribute_unavailable_with_message",
                                            "blocks",
                                            "c_alignas",
                                            "c_alignof",
                                            "c_atomic",
                                            "c_generic_selections",
                                            "c_static_assert",
                                            "c_thread_local",
                                            "cxx_aggregate_nsdmi",
                                            "cxx_alias_templates",
                                            "cxx_alignas",
                                            "cxx_alignof",
                                            "cxx_atomic",
                                            "cxx_attributes",
                                            "cxx_auto_type",
                                            "cxx_binary_literals",
                                            "cxx_constexpr",
                                            "cxx_contextual_conversions",
                                            "cxx_decltype",
                                            "cxx_decltype_auto",
                                            "cxx_default_function_template_args",
                                            "cxx_defaulted_functions",
                                            "cxx_delegating_constructors",
                                            "cxx_deleted_functions",
                                            "cxx_exceptions",
                                            "cxx_explicit_conversions",
                                            "cxx_generalized_initializers",
                                            "cxx_generic_lambdas",
                                            "cxx_inheriting_constructors",
                                            "cxx_init_captures",
                                            "cxx_inline_namespaces",
                                            "cxx_lambdas",
                                            "cxx_local_type_template_args",
                                            "cxx_noexcept",
                                            "cxx_nonstatic_member_init",
                                            "cxx_nullptr",
                                            "cxx_override_control",
                                            "cxx_range_for",
                                            "cxx_raw_string_literals",
                                            "cxx_reference_qualified_functions",
                                            "cxx_relaxed_constexpr",
                                            "cxx_return_type_deduction",
                                            "cxx_rtti",
                                            "cxx_rvalue_references",
                                            "cxx_static_assert",
                                            "cxx_strong_enums",
                                            "cxx_thread_local",
                                            "cxx_trailing_return",
                                            "cxx_unicode_literals",
                                            "cxx_unrestricted_unions",
                                            "cxx_user_literals",
                                            "cxx_variable_templates",
                                            "cxx_variadic_templates",
                                            "enumerator_attributes",
                                            "has_nothrow_assign",
                                            "has_trivial_destructor",
                                            "is_enum",
                                            "is_pod",
                                            "is_standard_layout",
                                            "is_trivially_copyable",
                                            "memory_sanitizer",
                                            "modules",
                                            "nullability",
                                            "safe_stack",
                                            "thread_sanitizer",
                                            "tls",
                                            "undefined_behavior_sanitizer"};

// Each entry carries its own quotes, as it is pasted between the parentheses of __has_warning. The
// reader's valid_key lets quotes through in an operand.
const std::vector<const char *> warnings = {"\"-Wall\"",
                                            "\"-Wcast-align\"",
                                            "\"-Wcomma\"",
                                            "\"-Wconversion\"",
                                            "\"-Wcovered-switch-default\"",
                                            "\"-Wdeprecated-declarations\"",
                                            "\"-Wdocumentation\"",
                                            "\"-Wdouble-promotion\"",
                                            "\"-Wextra\"",
                                            "\"-Wextra-semi\"",
                                            "\"-Wfloat-equal\"",
                                            "\"-Wformat\"",
                                            "\"-Wformat-nonliteral\"",
                                            "\"-Wimplicit-fallthrough\"",
                                            "\"-Wmissing-field-initializers\"",
                                            "\"-Wmissing-prototypes\"",
                                            "\"-Wold-style-cast\"",
                                            "\"-Wpedantic\"",
                                            "\"-Wreserved-id-macro\"",
                                            "\"-Wshadow\"",
                                            "\"-Wsign-conversion\"",
                                            "\"-Wstrict-prototypes\"",
                                            "\"-Wswitch-enum\"",
                                            "\"-Wundef\"",
                                            "\"-Wunknown-pragmas\"",
                                            "\"-Wunreachable-code\"",
                                            "\"-Wunused-function\"",
                                            "\"-Wunused-macros\"",
                                            "\"-Wunused-parameter\"",
                                            "\"-Wused-but-marked-unused\"",
                                            "\"-Wvla\"",
                                            "\"-Wzero-as-null-pointer-constant\""};

// Keywords and the compiler's own words, which are no identifiers.
const std::vector<const char *> keywords = {"_Alignas",
                                            "_Alignof",
                                            "_Atomic",
                                            "_Bool",
                                            "_Complex",
                                            "_Generic",
                                            "_Noreturn",
                                            "_Static_assert",
                                            "_Thread_local",
                                            "__alignof__",
                                            "__asm__",
                                            "__attribute__",
                                            "__builtin_offsetof",
                                            "__builtin_va_arg",
                                            "__extension__",
                                            "__imag__",
                                            "__inline__",
                                            "__label__",
                                            "__real__",
                                            "__restrict__",
                                            "__thread",
                                            "__typeof__",
                                            "alignas",
                                            "alignof",
                                            "asm",
                                            "auto",
                                            "bool",
                                            "break",
                                            "case",
                                            "catch",
                                            "char",
                                            "char16_t",
                                            "char32_t",
                                            "char8_t",
                                            "class",
                                            "co_await",
                                            "concept",
                                            "const",
                                            "consteval",
                                            "constexpr",
                                            "constinit",
                                            "continue",
                                            "decltype",
                                            "default",
                                            "delete",
                                            "do",
                                            "double",
                                            "else",
                                            "enum",
                                            "explicit",
                                            "export",
                                            "extern",
                                            "false",
                                            "float",
                                            "for",
                                            "friend",
                                            "goto",
                                            "if",
                                            "inline",
                                            "int",
                                            "long",
                                            "mutable",
                                            "namespace",
                                            "new",
                                            "noexcept",
                                            "nullptr",
                                            "operator",
                                            "private",
                                            "protected",
                                            "public",
                                            "register",
                                            "requires",
                                            "restrict",
                                            "return",
                                            "short",
                                            "signed",
                                            "sizeof",
                                            "static",
                                            "static_assert",
                                            "struct",
                                            "switch",
                                            "template",
                                            "this",
                                            "thread_local",
                                            "throw",
                                            "true",
                                            "try",
                                            "typedef",
                                            "typeid",
                                            "typename",
                                            "typeof",
                                            "union",
                                            "unsigned",
                                            "using",
                                            "virtual",
                                            "void",
                                            "volatile",
                                            "wchar_t",
                                            "while"};

// The probe and parse_answers share this array's indexes within one run, while the record holds
// names. Rows can therefore be moved without making older records unreadable. For __is_identifier
// the usual answer is 1, so what gets recorded are the words answered with 0: "class" appears in
// the C++ set, but not in the C set, where it is a plain identifier.
const query_table queries[] = {
    {"__has_attribute", gnu_attributes},
    {"__has_cpp_attribute", standard_attributes, scoped_attributes, true, true},
    {"__has_c_attribute", standard_attributes},
    {"__has_declspec_attribute", {"dllexport", "dllimport", "noreturn", "selectany", "thread"}},
    {"__has_builtin", builtins},
    {"__has_feature", features},
    {"__has_extension", features},
    {"__has_warning", warnings, {}, false, false, true},
    {"__is_identifier", keywords},
};

// The CPUs clang knows for 32-bit SPARC; some set macros of their own.
constexpr const char *cpus[] = {"v8",           "supersparc", "sparclite", "f934",     "hypersparc",
                                "sparclite86x", "sparclet",   "tsc701",    "v9",       "ultrasparc",
                                "ultrasparc3",  "niagara",    "niagara2",  "niagara3", "niagara4",
                                "leon2",        "leon3",      "leon4"};

// Options that move clang's macros (besides -std=, -mcpu= and -O).
constexpr const char *options_that_move_macros[] = {
    "-ansi",
    "-O1",
    "-Os",
    "-Oz",
    "-Ofast",
    "-msoft-float",
    "-mhard-float",
    "-funsigned-char",
    "-fno-signed-char",
    "-fpic",
    "-fPIC",
    "-fpie",
    "-fPIE",
    "-ffast-math",
    "-ffinite-math-only",
    "-fno-math-errno",
    "-fshort-wchar",
    "-fexceptions",
    "-fno-exceptions",
    "-fno-rtti",
    "-fstack-protector",
    "-fstack-protector-strong",
    "-fstack-protector-all",
    "-fopenmp",
    "-fgnu89-inline",
    "-ffreestanding",
};

// Options of one group replace each other, the last one counting: the
// group's name, or "" for an option that moves no macro.
std::string group_of(const std::string &o) {
  // Bare "-O" and every level fall into one group, so in "-O2 -O0" the second replaces the first.
  // No variant in this file's list is -O0, so key_of's result for it finds no section there and
  // the plain set stands.
  if (starts_with(o, "-O")) return "O";
  // -ansi chooses a dialect just as -std= does, so whichever of them comes last on the command
  // line wins.
  if (o == "-ansi" || starts_with(o, "-std=")) return "std";
  if (starts_with(o, "-mcpu=")) return "cpu";
  if (o == "-msoft-float" || o == "-mhard-float") return "float";
  // The empty group makes recorded_target_macros skip the option. A new entry in
  // options_that_move_macros that begins with neither -O nor -f needs a case above this line, or
  // its section would be recorded and never applied.
  if (!starts_with(o, "-f")) return "";
  std::string name = o.substr(2);
  // Dropping "no-" puts an option and its negation in one group: -fexceptions and -fno-exceptions
  // both end as "fexceptions", and the later one replaces the earlier.
  if (starts_with(name, "no-")) name = name.substr(3);
  // The four spellings exclude each other. -fno-pic lands here as well; it has no section of its
  // own in the list above, so after -fPIC it takes that option's changes away and adds none.
  if (name == "pic" || name == "PIC" || name == "pie" || name == "PIE") return "pic";
  // One setting has two names: -funsigned-char and -fno-signed-char must replace each other, and
  // -fsigned-char must cancel either.
  if (name == "signed-char" || name == "unsigned-char") return "char";
  // Matches by prefix, so that -fstack-protector, its -strong and -all forms and
  // -fno-stack-protector replace each other.
  if (starts_with(name, "stack-protector")) return "ssp";
  // Any other -f option is a group of its own, whether or not it was recorded. An option without a
  // section costs one failed lookup and changes nothing. The "f" keeps these names apart from most
  // of the short ones above.
  return "f" + name;
}

// The recorded option an option stands for: every optimisation level but
// 0, s, z and fast sets the same macros.
std::string key_of(const std::string &o) {
  // -O, -O2, -O3 and -Og all become -O1, the one such level that options_that_move_macros lists.
  // The result must be spelled exactly as in a section head, because the reader looks up the
  // language, a space and this string.
  if (starts_with(o, "-O") && o != "-O0" && o != "-Os" && o != "-Oz" && o != "-Ofast") return "-O1";
  return o;
}

// The key under which two definitions count as the same macro. "F(x)=x+1" gives "F" and "A=(1)"
// gives "A", as the first of the two characters decides. An answer such as "?__has_feature
// blocks=1" gives all that stands before its '=', so each query and operand pair is an entry of
// its own.
std::string name_of(const std::string &definition) {
  return definition.substr(0, definition.find_first_of("(="));
}

// TEXT's lines, without their line feeds.
std::vector<std::string> lines_of(const std::string &text) {
  // Empty lines in the middle are kept as empty strings, and a last line without a line feed is
  // kept too. A line feed at the very end adds no empty line: "a\n\nb\n" gives "a", "" and "b".
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// clang's -dM text as NAME=BODY, in its order.
std::vector<std::string> parse_definitions(const std::string &text) {
  // Walks clang's mixed output and takes just the #define lines, so the probe's "?" lines pass
  // through untouched for parse_answers. "#define A 1" becomes "A=1", "#define A" becomes "A=",
  // and "#define F(x) x+1" becomes "F(x)=x+1".
  std::vector<std::string> macros;
  for (std::string line : lines_of(text)) {
    if (!starts_with(line, "#define ")) continue;
    line = line.substr(strlen("#define "));
    // The name ends at a space, or after the parameter list.
    size_t name_end = line.find_first_of(" (");
    // A '(' found before any space opens a parameter list, which may itself hold spaces, so the
    // name runs through the ')'. Without a ')' find() gives npos, and adding 1 wraps it to 0,
    // which the next test catches.
    if (name_end != std::string::npos && line[name_end] == '(') name_end = line.find(')') + 1;
    // npos means a name with no body; 0 means no usable name end was found. Either way the whole
    // rest of the line is kept, with an empty body.
    if (name_end == std::string::npos || name_end == 0) {
      macros.push_back(line + "=");
      continue;
    }
    // Skips the single space between name and body. When that space is the last character, body
    // equals the line's size and substr gives an empty string rather than throwing.
    size_t body = name_end < line.size() && line[name_end] == ' ' ? name_end + 1 : name_end;
    macros.push_back(line.substr(0, name_end) + "=" + line.substr(body));
  }
  return macros;
}

// The answers of the probe's lines ("?INDEX OPERAND ANSWER"): each query
// clang knows as "?QUERY=ANSWER" with its answer for an operand it does not
// know, and as "?QUERY OPERAND=ANSWER" each answer that differs from that.
// A query clang does not know is left as it stands, and is no number.
void parse_answers(const std::string &text, std::vector<std::string> &entries) {
  // Answers are held back until all lines are read, because an entry is kept or dropped by
  // comparing it with its query's answer for the unlisted operand, and probe_text writes that line
  // last for each query.
  std::vector<std::array<std::string, 3>> answers;  // query, operand, answer
  std::map<std::string, std::string> unlisted;
  for (const std::string &line : lines_of(text)) {
    // Operands hold no space, so the first and last spaces bound the operand. In "?0 aligned 1"
    // they stand at 2 and 10, giving index 0, operand "aligned" and answer "1".
    size_t space1 = line.find(' '), space2 = line.rfind(' ');
    // An empty line is handled by the first test: indexing a std::string at its size yields a null
    // character, which is not '?'. Equal spaces mean that a part is missing.
    if (line[0] != '?' || space1 == std::string::npos || space2 == space1) continue;
    std::string answer = line.substr(space2 + 1);
    size_t index = strtoul(line.c_str() + 1, nullptr, 10);
    // If clang does not know the query, the last word is still the call itself, such as
    // __has_declspec_attribute(thread), and fails the number test. The index check keeps a stray
    // line from reading past the table.
    if (!answer_is_number(answer) || index >= std::size(queries)) continue;
    std::string query = std::string("?") + queries[index].name;
    std::string operand = line.substr(space1 + 1, space2 - space1 - 1);
    if (operand == unlisted_operand || operand == unlisted_warning)
      unlisted[query] = answer;
    else
      answers.push_back({query, operand, answer});
  }
  // These come first, in the map's name order. An entry without an operand is what tells a user of
  // the record that the query exists at all.
  for (const auto &[query, answer] : unlisted) entries.push_back(query + "=" + answer);
  for (const auto &[query, operand, answer] : answers) {
    // With 0 for an unlisted attribute, "aligned" answered 1 is recorded as "?__has_attribute
    // aligned=1", while an attribute answered 0 is dropped. Operands of a query with no answer for
    // the unlisted one are dropped too, as there is nothing to compare them with.
    auto u = unlisted.find(query);
    if (u != unlisted.end() && u->second != answer)
      entries.push_back(query + " " + operand + "=" + answer);
  }
}

// clang's macros and answers to the queries for the language with the
// options; false when it failed.
bool ask_clang(const std::string &clang, const char *language, const std::vector<std::string> &base,
               const std::vector<std::string> &extra, const std::string &probe,
               std::vector<std::string> &macros) {
  // -dD keeps the preprocessed text along with the definitions, so a single run yields both the
  // macros and the answers. -P leaves out line markers, and -x is needed because the probe's file
  // name has no suffix that names a language.
  std::vector<std::string> args = {
      clang, "--target=sparc-unknown-elf", "-nostdinc", "-E", "-dD", "-P", "-x", language};
  // The extra options follow the base ones so that, where clang lets the last option count, the
  // variant being asked about overrides the base. The probe comes after -x, which applies to the
  // inputs that follow it.
  args.insert(args.end(), base.begin(), base.end());
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back(probe);
  std::string text;
  if (!capture_clang(args, text)) return false;
  // The assignment replaces whatever the vector held; the answers are then appended, so macros and
  // "?" entries travel in one list and are compared by the same code in changes().
  macros = parse_definitions(text);
  parse_answers(text, macros);
  return true;
}

// One line per query and operand, and one with an operand no table names.
std::string probe_text(bool cxx) {
  // With index 1 for __has_cpp_attribute, a line reads "?1 gnu::cold
  // __has_cpp_attribute(gnu::cold)". Clang's preprocessor replaces the call by its answer and
  // leaves the first two words, from which parse_answers rebuilds the entry.
  std::string text;
  for (const query_table &q : queries) {
    // A skipped row does not shift the others' numbers, since the index is taken from the row's
    // address in the table and not from a count of the rows written.
    if (q.cxx_only && !cxx) continue;
    std::vector<std::string> operands(q.operands.begin(), q.operands.end());
    if (q.scoped && cxx)
      for (const char *scope : {"gnu::", "clang::"})
        for (const char *name : q.scoped_names) operands.push_back(std::string(scope) + name);
    // Must match the kind of operand the query takes, a string literal or a name. Without this
    // line the query would have no answer to compare with, and parse_answers would record nothing
    // for it.
    operands.push_back(q.strings ? unlisted_warning : unlisted_operand);
    // The query is named by its place in the table: its name would expand.
    for (const std::string &o : operands)
      text += "?" + std::to_string(&q - queries) + " " + o + " " + q.name + "(" + o + ")\n";
  }
  return text;
}

// What turns FROM into TO: removals, then definitions.
std::string changes(const std::vector<std::string> &from, const std::vector<std::string> &to) {
  // The maps point into FROM and TO and copy no definitions, so both vectors must stay unchanged
  // while this runs. From A=1, B=2, C=3 to A=1, B=5, D=4 the result is "-C", "+B=5", "+D=4".
  std::map<std::string, const std::string *> before, after;
  for (const std::string &d : from) before[name_of(d)] = &d;
  for (const std::string &d : to) after[name_of(d)] = &d;
  std::string out;
  // Answers are removed in the same way as macros: when -fno-rtti brings __has_feature(cxx_rtti)
  // down to the unlisted answer, its entry is missing from TO and "-?__has_feature cxx_rtti" is
  // written.
  for (const auto &[name, d] : before)
    if (!after.count(name)) out += "-" + name + "\n";
  // A changed body needs no removal first, since "+" replaces whatever is held under that name,
  // even when a macro turns from object-like to function-like.
  for (const std::string &d : to) {
    auto it = before.find(name_of(d));
    if (it == before.end() || *it->second != d) out += "+" + d + "\n";
  }
  return out;
}

}  // namespace

// Gives the options to pass to record_target_macros as its variants. The dialects come without
// their prefix: "c99" becomes "-std=c99". Each string later serves as part of a section head, so
// its spelling has to agree with what key_of returns for a user's option.
std::vector<std::string> macro_variant_options(const std::vector<std::string> &dialects) {
  std::vector<std::string> out(std::begin(options_that_move_macros),
                               std::end(options_that_move_macros));
  for (const std::string &d : dialects) out.push_back("-std=" + d);
  for (const char *cpu : cpus) out.push_back(std::string("-mcpu=") + cpu);
  return out;
}

// Writes the whole record, or leaves the file as it was, and returns 0 or 1 with a message on
// stderr. For each language clang runs once for the plain set and once more per variant, and the
// differences are gathered in memory. BASE applies to every run, so its effects are part of the
// plain set and appear in no delta.
int record_target_macros(const std::string &prog, const std::string &clang,
                         const std::vector<std::string> &base,
                         const std::vector<std::string> &variants, const std::string &file) {
  std::string text;
  for (const char *language : {"c", "c++"}) {
    // The probe is clang's input, beside the record.
    std::string probe = file + ".probe";
    // "c" has its terminating null at index 1 and "c++" has a '+', which is enough to tell the two
    // apart.
    std::string probe_lines = probe_text(language[1] == '+');
    FILE *pf = fopen(probe.c_str(), "w");
    bool written =
        pf && fwrite(probe_lines.data(), 1, probe_lines.size(), pf) == probe_lines.size();
    // Buffered data may reach the disk only at fclose, so a full disk can show here after fwrite
    // has reported success.
    if (pf && fclose(pf) != 0) written = false;
    if (!written) {
      fprintf(stderr, "%s: %s: %s\n", prog.c_str(), probe.c_str(), strerror(errno));
      // The guard that removes the probe is not set up yet at this point, so a half-written file
      // has to be removed by hand.
      unlink(probe.c_str());
      return 1;
    }
    // Calls unlink on every way out of this round of the loop, the error return included. It holds
    // a pointer into the string probe, which must therefore be declared earlier and left
    // unmodified: locals are destroyed in reverse order, so the string outlives the guard.
    std::unique_ptr<const char, int (*)(const char *)> remove_probe(probe.c_str(), unlink);
    std::vector<std::string> plain;
    // Fatal, unlike a refused variant, because every delta is measured against this set. Nothing
    // has been written to the record's path yet.
    if (!ask_clang(clang, language, base, {}, probe, plain)) {
      fprintf(stderr, "%s: clang gave no macros for %s\n", prog.c_str(), language);
      return 1;
    }
    text += std::string("[") + language + "]\n";
    for (const std::string &d : plain) text += "+" + d + "\n";
    // An option clang refuses for the language moves nothing.
    for (const std::string &v : variants) {
      // Each variant is asked about alone and compared with the plain set, never with another
      // variant. A reader may thus apply any choice of sections in turn, a later one overriding an
      // earlier one where both touch a name.
      std::vector<std::string> moved;
      if (!ask_clang(clang, language, base, {v}, probe, moved)) continue;
      std::string delta = changes(plain, moved);
      // An option that changes nothing leaves no section, just like one that clang refuses, and
      // recorded_target_macros treats a missing section as no change.
      if (!delta.empty()) text += std::string("[") + language + " " + v + "]\n" + delta;
    }
  }
  // The reader demands this line and its line feed, so a record that lost its tail is reported
  // instead of being taken for a smaller set.
  text += std::string(record_end) + "\n";
  // Beside the final file, and so in the same directory, which lets rename() replace the old
  // record in one step. Someone reading meanwhile sees either the old record or the new one, not a
  // part.
  std::string tmp = file + ".tmp";
  FILE *f = fopen(tmp.c_str(), "w");
  bool ok = f && fwrite(text.data(), 1, text.size(), f) == text.size();
  // Checked before the rename, so that a failed flush does not put an incomplete file in the
  // record's place.
  if (f && fclose(f) != 0) ok = false;
  if (!ok || rename(tmp.c_str(), file.c_str()) != 0) {
    fprintf(stderr, "%s: %s: %s\n", prog.c_str(), file.c_str(), strerror(errno));
    unlink(tmp.c_str());
    return 1;
  }
  return 0;
}

namespace {

// A record is a few hundred lines per language: far below this.
constexpr size_t max_record_bytes = size_t(16) << 20;

// The cast matters where char is signed: passing a negative value other than EOF to isalpha or
// isalnum is undefined.
bool identifier_start(char c) { return isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool identifier_char(char c) { return isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// NAME or NAME(PARAMETERS) of a definition, or ?QUERY [OPERAND] of an
// answer, as the writer spells them.
bool valid_key(std::string_view key) {
  // Must accept whatever parse_definitions and parse_answers can write for clang's output;
  // anything spelled otherwise makes the reader refuse the whole record. Changes to the writer's
  // spelling have to be matched here.
  if (key.empty()) return false;
  if (key[0] == '?') {
    size_t space = key.find(' ');
    // In "?__has_feature blocks" the space is at 14, so 13 characters after the '?' are the query.
    // A space right after the '?' gives a length of 0, which the next test refuses.
    std::string_view query = key.substr(1, space == std::string_view::npos ? space : space - 1);
    if (query.empty() || !identifier_start(query[0])) return false;
    for (char c : query)
      if (!identifier_char(c)) return false;
    // A query without an operand is the entry for unlisted operands.
    if (space == std::string_view::npos) return true;
    std::string_view operand = key.substr(space + 1);
    if (operand.empty()) return false;
    // A second space would make the operand ambiguous, and name_of cuts at '(' or '=', so an
    // operand holding one would be filed under a shortened key.
    for (char c : operand)
      if (c == ' ' || c == '=' || c == '(' || c == ')') return false;
    return true;
  }
  if (!identifier_start(key[0])) return false;
  size_t i = 1;
  while (i < key.size() && identifier_char(key[i])) i++;
  if (i == key.size()) return true;
  // Since key[i] is '(' and the last character is ')', the two are different positions. The length
  // size - i - 2 below therefore cannot wrap, and "F()" checks an empty list.
  if (key[i] != '(' || key.back() != ')') return false;
  // The dot admits variadic macros such as F(x,...). The order and number of the parameters are
  // not looked at.
  for (char c : key.substr(i + 1, key.size() - i - 2))
    if (!identifier_char(c) && c != ',' && c != ' ' && c != '.') return false;
  return true;
}

// A line of the record: a head, "+KEY=BODY", "-KEY"; printable ASCII only
// (a carriage return or random bytes are no record's).
bool valid_line(std::string_view line) {
  // Tab is the one control character let through. The cast keeps bytes from 0x80 up from turning
  // negative and passing as small values.
  for (char c : line)
    if (static_cast<unsigned char>(c) < 0x20 ? c != '\t' : static_cast<unsigned char>(c) >= 0x7f)
      return false;
  // "[c]" and "[c -O1]" pass. "[c ]" does not: its head is 2 characters and the language 1, and a
  // head with a space must be longer than the language plus that space. The option itself is not
  // checked against any list.
  if (line.size() >= 3 && line.front() == '[' && line.back() == ']') {
    std::string_view head = line.substr(1, line.size() - 2);
    std::string_view language = head.substr(0, head.find(' '));
    return (language == "c" || language == "c++") &&
           (language.size() == head.size() || head.size() > language.size() + 1);
  }
  // Refuses an empty line and a lone sign, and guarantees the callers that line[0] exists once
  // this function has returned true.
  if (line.size() < 2) return false;
  std::string_view rest = line.substr(1);
  if (line[0] == '-') return valid_key(rest);
  if (line[0] != '+') return false;
  // A body may hold further '=' characters: "+A=x==y" has key "A" and body "x==y".
  size_t eq = rest.find('=');
  if (eq == std::string_view::npos) return false;
  // Parameters may hold no '=', so the first one ends the key.
  std::string_view key = rest.substr(0, eq);
  if (!valid_key(key)) return false;
  // A macro's body may be any printable text, but an answer must have the form that parse_answers
  // writes.
  return key[0] != '?' || answer_is_number(std::string(rest.substr(eq + 1)));
}

// The record's text: a regular file of a bounded size, read whole (a FIFO
// is not waited on).  False with the reason when it cannot be.
bool read_record(const std::string &file, std::string &text, std::string &error) {
  // Opening a FIFO for reading would wait for a writer; with O_NONBLOCK it returns at once and the
  // file type test below refuses it. For a regular file the flag makes no practical difference.
  int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = strerror(errno);
    return false;
  }
  // The open descriptor is examined, not the path, so the type and size belong to the very file
  // that is read, even if the path is replaced in between.
  struct stat st;
  bool ok = false;
  if (fstat(fd, &st) != 0)
    error = strerror(errno);
  else if (S_ISDIR(st.st_mode))
    error = strerror(EISDIR);
  else if (!S_ISREG(st.st_mode))
    error = "not a regular file";
  else if (uintmax_t(st.st_size) > max_record_bytes)
    error = "too large for a record of target macros (" + std::to_string(st.st_size) +
            " bytes, more than " + std::to_string(max_record_bytes) + ")";
  else
    ok = true;
  if (ok) {
    // The size from fstat fixes how much is read. Bytes appended to the file afterwards are not
    // picked up.
    text.resize(size_t(st.st_size));
    size_t total = 0;
    while (total < text.size()) {
      ssize_t n = read(fd, text.data() + total, text.size() - total);
      // A signal that arrives before any data is no failure, so the read is tried again.
      if (n < 0 && errno == EINTR) continue;
      // End of file and a read error both stop here and are told apart from success by the byte
      // count, giving the same "cut short" message.
      if (n <= 0) break;
      total += size_t(n);
    }
    if (total < text.size()) {
      error = "the record of target macros is cut short";
      ok = false;
    }
  }
  // Reached on success and on each failure after the open, so the descriptor is not leaked.
  close(fd);
  return ok;
}

}  // namespace

// Checks the entire record before using any of it, then starts from the language's plain set and
// applies the sections of the options that count. OUT receives NAME=BODY definitions and the "?"
// answers together. On false, ERROR holds the reason and OUT is left untouched; on true, ERROR is
// not written.
bool recorded_target_macros(const std::string &file, bool cxx,
                            const std::vector<std::string> &options, std::vector<std::string> &out,
                            std::string &error) {
  std::string text;
  if (!read_record(file, text, error)) return false;
  // The sections by their heads; the record ends with its end line, so
  // that one cut short shows.
  std::map<std::string, std::string_view> sections;
  // The views kept in sections point into text, which must therefore not be modified or destroyed
  // until the last section has been applied.
  std::string_view all = text;
  std::string current;
  // start is where the open section's first line begins, and npos means that no section is open;
  // the check for lines before the first head relies on this.
  size_t start = std::string::npos, pos = 0, line_number = 0;
  bool ended = false;
  // END is the position of the line that closes the section, so the stored view runs through the
  // last line feed. A head directly followed by another head stores an empty view.
  auto close_section = [&](size_t end) {
    if (start != std::string::npos) sections[current] = all.substr(start, end - start);
    start = std::string::npos;
  };
  while (pos < all.size()) {
    size_t end = all.find('\n', pos);
    line_number++;
    // A last line without a line feed is not consumed, which leaves pos short of the size for the
    // test after the loop. "[c]", "+A=1" and an "[end]" lacking its line feed are thus reported as
    // cut short.
    if (end == std::string::npos || ended) break;
    std::string_view line = all.substr(pos, end - pos);
    // Has to come before valid_line, which accepts only heads that name a language and would
    // refuse "[end]".
    if (line == record_end) {
      close_section(pos);
      ended = true;
    } else if (!valid_line(line) || (start == std::string::npos && line[0] != '[')) {
      error = "line " + std::to_string(line_number) + ": not a line of a record of target macros";
      return false;
    } else if (line[0] == '[') {
      close_section(pos);
      current = std::string(line.substr(1, line.size() - 2));
      // Tested after the previous section is closed and stored, so two equal heads in direct
      // succession are caught as well.
      if (sections.count(current)) {
        error = "line " + std::to_string(line_number) + ": [" + current + "] a second time";
        return false;
      }
      start = end + 1;
    }
    pos = end + 1;
  }
  if (!ended || pos != all.size()) {
    error = ended ? "line " + std::to_string(line_number) + ": text after the end"
                  : "the record of target macros is cut short";
    return false;
  }
  // Spelled as in the section heads; it serves both as the key of the plain set and as the first
  // word of the key for an option's section.
  const std::string language = cxx ? "c++" : "c";
  auto plain = sections.find(language);
  if (plain == sections.end()) {
    error = "the record of target macros has no [" + language + "] set";
    return false;
  }
  // The last option of each group, in the order of the command line.
  std::vector<std::pair<std::string, std::string>> chosen;  // group, key
  // For "-O2 -fPIC -Os" the list ends as -fPIC, then -Os: the earlier -O entry is erased and the
  // new one goes to the back. Options of different groups keep the order in which they last
  // appeared.
  for (const std::string &o : options) {
    std::string group = group_of(o);
    if (group.empty()) continue;
    std::erase_if(chosen, [&](const auto &c) { return c.first == group; });
    chosen.push_back({group, key_of(o)});
  }
  // Keyed by name_of, so "+F(x)=x" replaces an earlier "F=1" and "-F" removes either. As '?' sorts
  // before letters and the underscore, the answers come out ahead of the macros.
  std::map<std::string, std::string> macros;  // name, NAME=BODY: clang's order is the names'
  auto apply = [&](std::string_view lines) {
    // The views hold whole lines that valid_line has already accepted, so nothing is validated
    // again. Removing a name that is not there has no effect, which matters when two options both
    // remove the same macro.
    while (!lines.empty()) {
      size_t end = lines.find('\n');
      std::string line(lines.substr(0, end));
      lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
      if (line.empty()) continue;
      if (line[0] == '-')
        macros.erase(line.substr(1));
      else if (line[0] == '+')
        macros[name_of(line.substr(1))] = line.substr(1);
    }
  };
  // The plain set must go in first: the sections hold only differences from it, and a "-" line
  // means nothing until the name is present.
  apply(plain->second);
  for (const auto &c : chosen) {
    // No section is found for an option that moved nothing, was refused for this language or was
    // not recorded, for instance an -mcpu= value outside the table. Such an option is passed over
    // without an error.
    auto it = sections.find(language + " " + c.second);
    if (it != sections.end()) apply(it->second);
  }
  // The caller's vector is first touched here, after every check has passed, and its earlier
  // contents are dropped.
  out.clear();
  out.reserve(macros.size());
  // The strings can be moved out because the map is local and is not read again.
  for (auto &[name, d] : macros) out.push_back(std::move(d));
  return true;
}
