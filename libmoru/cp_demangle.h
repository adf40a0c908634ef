// Itanium C++ ABI demangler: the component tree, its constant tables, the
// parser that builds a tree from a mangled name, and the printer entry points.
// The debugger builds and prints trees of its own through these interfaces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "libmoru/alloc.h"
#include "libmoru/demangle.h"

// Node kinds.  The numbers are shared with the debugger and must not move.
enum demangle_component_type : int {
  DCK_NAME = 0,
  DCK_QUAL_NAME = 1,
  DCK_LOCAL_NAME = 2,
  DCK_TYPED_NAME = 3,
  DCK_TEMPLATE = 4,
  DCK_TEMPLATE_PARAM = 5,
  DCK_FUNCTION_PARAM = 6,
  DCK_CTOR = 7,
  DCK_DTOR = 8,
  DCK_VTABLE = 9,
  DCK_VTT = 10,
  DCK_CONSTRUCTION_VTABLE = 11,
  DCK_TYPEINFO = 12,
  DCK_TYPEINFO_NAME = 13,
  DCK_TYPEINFO_FN = 14,
  DCK_NONVIRTUAL_THUNK = 15,
  DCK_VIRTUAL_THUNK = 16,
  DCK_COVARIANT_THUNK = 17,
  DCK_JAVA_CLASS = 18,
  DCK_GUARD_VARIABLE = 19,
  DCK_TLS_INIT = 20,
  DCK_TLS_WRAPPER = 21,
  DCK_REFERENCE_TEMPORARY = 22,
  DCK_HIDDEN_ALIAS = 23,
  DCK_STD_ABBREVIATION = 24,
  DCK_RESTRICT = 25,
  DCK_VOLATILE = 26,
  DCK_CONST = 27,
  DCK_RESTRICT_METHOD = 28,
  DCK_VOLATILE_METHOD = 29,
  DCK_CONST_METHOD = 30,
  DCK_LVALUE_REF_METHOD = 31,
  DCK_RVALUE_REF_METHOD = 32,
  DCK_VENDOR_QUALIFIER = 33,
  DCK_POINTER = 34,
  DCK_LVALUE_REFERENCE = 35,
  DCK_RVALUE_REFERENCE = 36,
  DCK_COMPLEX = 37,
  DCK_IMAGINARY = 38,
  DCK_BUILTIN_TYPE = 39,
  DCK_VENDOR_TYPE = 40,
  DCK_FUNCTION_TYPE = 41,
  DCK_ARRAY_TYPE = 42,
  DCK_MEMBER_POINTER = 43,
  DCK_FIXED_POINT = 44,
  DCK_VECTOR_TYPE = 45,
  DCK_PARAM_LIST = 46,
  DCK_TEMPLATE_ARG_LIST = 47,
  DCK_TEMPLATE_PARAM_OBJECT = 48,
  DCK_INIT_LIST = 49,
  DCK_OPERATOR = 50,
  DCK_VENDOR_OPERATOR = 51,
  DCK_CAST = 52,
  DCK_CONVERSION = 53,
  DCK_NULLARY_EXPR = 54,
  DCK_UNARY_EXPR = 55,
  DCK_BINARY_EXPR = 56,
  DCK_BINARY_OPERANDS = 57,
  DCK_TERNARY_EXPR = 58,
  DCK_TERNARY_FIRST = 59,
  DCK_TERNARY_REST = 60,
  DCK_LITERAL = 61,
  DCK_NEGATIVE_LITERAL = 62,
  DCK_JAVA_RESOURCE = 63,
  DCK_NAME_PIECES = 64,
  DCK_CHARACTER = 65,
  DCK_NUMBER = 66,
  DCK_DECLTYPE = 67,
  DCK_GLOBAL_CTORS_KEYED = 68,
  DCK_GLOBAL_DTORS_KEYED = 69,
  DCK_LAMBDA = 70,
  DCK_DEFAULT_ARG_SCOPE = 71,
  DCK_UNNAMED_TYPE = 72,
  DCK_TRANSACTION_CLONE = 73,
  DCK_NONTRANSACTION_CLONE = 74,
  DCK_PACK_EXPANSION = 75,
  DCK_ABI_TAG = 76,
  DCK_TRANSACTION_SAFE = 77,
  DCK_CLONE_SUFFIX = 78,
  DCK_NOEXCEPT = 79,
  DCK_THROW_SPEC = 80,
};

inline constexpr int DCK_LAST_KIND = DCK_THROW_SPEC;

enum tolk_v3_ctor_kinds : int {
  CTOR_COMPLETE = 1,
  CTOR_BASE = 2,
  CTOR_ALLOCATING = 3,
  CTOR_UNIFIED = 4,
  CTOR_GROUP = 5,
};

enum tolk_v3_dtor_kinds : int {
  DTOR_DELETING = 1,
  DTOR_COMPLETE = 2,
  DTOR_BASE = 3,
  DTOR_UNIFIED = 4,
  DTOR_GROUP = 5,
};

// How a literal of a builtin type prints.
enum builtin_print_kind : int {
  BPK_DEFAULT = 0,
  BPK_INT = 1,
  BPK_UNSIGNED = 2,
  BPK_LONG = 3,
  BPK_UNSIGNED_LONG = 4,
  BPK_LONG_LONG = 5,
  BPK_UNSIGNED_LONG_LONG = 6,
  BPK_BOOL = 7,
  BPK_FLOAT = 8,
  BPK_VOID = 9,
};

struct demangle_builtin_type_info {
  const char *name;
  int len;
  const char *java_name;
  int java_len;
  builtin_print_kind print;
};

// Rows 0-25 by code letter minus 'a'; rows 26-33 for the 'D' codes
// f, d, e, h, u, s, i, n in that order.  A null name is no builtin type.
inline constexpr demangle_builtin_type_info cplus_demangle_builtin_types[34] = {
    {"signed char", 11, "signed char", 11, BPK_DEFAULT},
    {"bool", 4, "boolean", 7, BPK_BOOL},
    {"char", 4, "byte", 4, BPK_DEFAULT},
    {"double", 6, "double", 6, BPK_FLOAT},
    {"long double", 11, "long double", 11, BPK_FLOAT},
    {"float", 5, "float", 5, BPK_FLOAT},
    {"__float128", 10, "__float128", 10, BPK_FLOAT},
    {"unsigned char", 13, "unsigned char", 13, BPK_DEFAULT},
    {"int", 3, "int", 3, BPK_INT},
    {"unsigned int", 12, "unsigned", 8, BPK_UNSIGNED},
    {nullptr, 0, nullptr, 0, BPK_DEFAULT},
    {"long", 4, "long", 4, BPK_LONG},
    {"unsigned long", 13, "unsigned long", 13, BPK_UNSIGNED_LONG},
    {"__int128", 8, "__int128", 8, BPK_DEFAULT},
    {"unsigned __int128", 17, "unsigned __int128", 17, BPK_DEFAULT},
    {nullptr, 0, nullptr, 0, BPK_DEFAULT},
    {nullptr, 0, nullptr, 0, BPK_DEFAULT},
    {nullptr, 0, nullptr, 0, BPK_DEFAULT},
    {"short", 5, "short", 5, BPK_DEFAULT},
    {"unsigned short", 14, "unsigned short", 14, BPK_DEFAULT},
    {nullptr, 0, nullptr, 0, BPK_DEFAULT},
    {"void", 4, "void", 4, BPK_VOID},
    {"wchar_t", 7, "char", 4, BPK_DEFAULT},
    {"long long", 9, "long", 4, BPK_LONG_LONG},
    {"unsigned long long", 18, "unsigned long long", 18, BPK_UNSIGNED_LONG_LONG},
    {"...", 3, "...", 3, BPK_DEFAULT},
    {"decimal32", 9, "decimal32", 9, BPK_DEFAULT},
    {"decimal64", 9, "decimal64", 9, BPK_DEFAULT},
    {"decimal128", 10, "decimal128", 10, BPK_DEFAULT},
    {"half", 4, "half", 4, BPK_FLOAT},
    {"char8_t", 7, "char8_t", 7, BPK_DEFAULT},
    {"char16_t", 8, "char16_t", 8, BPK_DEFAULT},
    {"char32_t", 8, "char32_t", 8, BPK_DEFAULT},
    {"decltype(nullptr)", 17, "decltype(nullptr)", 17, BPK_DEFAULT},
};

inline constexpr int DEMANGLE_BUILTIN_D_FIRST = 26;

struct demangle_operator_info {
  const char *code;
  const char *name;
  int len;
  int args;
};

// Sorted by code in byte order for binary search; a row of nulls ends it.
inline constexpr demangle_operator_info cplus_demangle_operators[68] = {
    {"aN", "&=", 2, 2},
    {"aS", "=", 1, 2},
    {"aa", "&&", 2, 2},
    {"ad", "&", 1, 1},
    {"an", "&", 1, 2},
    {"at", "alignof ", 8, 1},
    {"az", "alignof ", 8, 1},
    {"cc", "const_cast", 10, 2},
    {"cl", "()", 2, 2},
    {"cm", ",", 1, 2},
    {"co", "~", 1, 1},
    {"dV", "/=", 2, 2},
    {"da", "delete[] ", 9, 1},
    {"dc", "dynamic_cast", 12, 2},
    {"de", "*", 1, 1},
    {"dl", "delete ", 7, 1},
    {"ds", ".*", 2, 2},
    {"dt", ".", 1, 2},
    {"dv", "/", 1, 2},
    {"eO", "^=", 2, 2},
    {"eo", "^", 1, 2},
    {"eq", "==", 2, 2},
    {"fL", "...", 3, 3},
    {"fR", "...", 3, 3},
    {"fl", "...", 3, 2},
    {"fr", "...", 3, 2},
    {"ge", ">=", 2, 2},
    {"gs", "::", 2, 1},
    {"gt", ">", 1, 2},
    {"ix", "[]", 2, 2},
    {"lS", "<<=", 3, 2},
    {"le", "<=", 2, 2},
    {"li", "operator\"\" ", 11, 1},
    {"ls", "<<", 2, 2},
    {"lt", "<", 1, 2},
    {"mI", "-=", 2, 2},
    {"mL", "*=", 2, 2},
    {"mi", "-", 1, 2},
    {"ml", "*", 1, 2},
    {"mm", "--", 2, 1},
    {"na", "new[]", 5, 3},
    {"ne", "!=", 2, 2},
    {"ng", "-", 1, 1},
    {"nt", "!", 1, 1},
    {"nw", "new", 3, 3},
    {"oR", "|=", 2, 2},
    {"oo", "||", 2, 2},
    {"or", "|", 1, 2},
    {"pL", "+=", 2, 2},
    {"pl", "+", 1, 2},
    {"pm", "->*", 3, 2},
    {"pp", "++", 2, 1},
    {"ps", "+", 1, 1},
    {"pt", "->", 2, 2},
    {"qu", "?", 1, 3},
    {"rM", "%=", 2, 2},
    {"rS", ">>=", 3, 2},
    {"rc", "reinterpret_cast", 16, 2},
    {"rm", "%", 1, 2},
    {"rs", ">>", 2, 2},
    {"sP", "sizeof...", 9, 1},
    {"sZ", "sizeof...", 9, 1},
    {"sc", "static_cast", 11, 2},
    {"st", "sizeof ", 7, 1},
    {"sz", "sizeof ", 7, 1},
    {"tr", "throw", 5, 0},
    {"tw", "throw ", 6, 1},
    {nullptr, nullptr, 0, 0},
};

inline constexpr int DEMANGLE_OPERATOR_COUNT = 67;

// The standard abbreviations 'S' + letter.  A null last-name text leaves the
// name given to constructors and destructors alone.
struct demangle_std_abbreviation {
  char code;
  const char *short_text;
  int short_len;
  const char *full_text;
  int full_len;
  const char *last_name;
  int last_name_len;
};

inline constexpr demangle_std_abbreviation std_abbreviations[7] = {
    {'t', "std", 3, "std", 3, nullptr, 0},
    {'a', "std::allocator", 14, "std::allocator", 14, "allocator", 9},
    {'b', "std::basic_string", 17, "std::basic_string", 17, "basic_string", 12},
    {'s', "std::string", 11,
     "std::basic_string<char, std::char_traits<char>, std::allocator<char> >", 70, "basic_string",
     12},
    {'i', "std::istream", 12, "std::basic_istream<char, std::char_traits<char> >", 49,
     "basic_istream", 13},
    {'o', "std::ostream", 12, "std::basic_ostream<char, std::char_traits<char> >", 49,
     "basic_ostream", 13},
    {'d', "std::iostream", 13, "std::basic_iostream<char, std::char_traits<char> >", 50,
     "basic_iostream", 14},
};

// How the node builder treats the operands of each kind: 'B' both required,
// 'R' right required, 'L' left required, 'O' both optional, 'D' never made by
// the builder (the reading step makes the node itself).
inline constexpr char demangle_builder_rules[DCK_LAST_KIND + 2] =
    "DBBBBDDDD"
    "LL"
    "B"
    "LLLLLLLLLLLL"
    "D"
    "OOOOOOOO"  // 0-32
    "B"
    "LLLLL"
    "D"
    "L"
    "O"
    "R"
    "B"
    "D"
    "B"
    "OO"
    "L"
    "R"  // 33-49
    "DD"
    "LLL"
    "BBBBB"
    "L"
    "BB"
    "L"
    "B"
    "DD"
    "LLL"  // 50-69
    "DDD"
    "LLL"
    "B"
    "O"
    "B"
    "OO";  // 70-80

struct demangle_component {
  demangle_component_type kind;
  // How often the printer is currently inside this node.
  int printing;
  union {
    struct {
      const char *s;
      int len;
    } text;
    struct {
      const demangle_operator_info *op;
    } oper;
    struct {
      int args;
      demangle_component *name;
    } vendor_op;
    struct {
      demangle_component *length;
      short accum;
      short sat;
    } fixed;
    struct {
      tolk_v3_ctor_kinds kind;
      demangle_component *name;
    } ctor;
    struct {
      tolk_v3_dtor_kinds kind;
      demangle_component *name;
    } dtor;
    struct {
      const demangle_builtin_type_info *type;
    } builtin;
    struct {
      int64_t number;
    } number;
    struct {
      int character;
    } character;
    struct {
      demangle_component *left;
      demangle_component *right;
    } pair;
    struct {
      demangle_component *sub;
      int num;
    } node_num;
  } u;
};

// One parse.  The caller supplies both arrays with the capacities set by
// demangle_parser_init.
struct demangle_parser_state {
  const char *start;
  const char *end;
  int options;
  const char *pos;
  demangle_component *nodes;
  int next_node;
  int node_capacity;
  demangle_component **subs;
  int next_sub;
  int sub_capacity;
  // Node of the most recent source name: the name of constructors and
  // destructors.
  demangle_component *last_name;
  int in_expression;
  int in_conversion;
  int function_depth;
  // Nesting of the recursive readers; bounded so that hostile input cannot
  // exhaust the stack.
  int depth;
};

// Node and substitution arrays for one parse of `length` characters, with
// the capacities demangle_parser_init sets: inline for the short names that
// make up nearly every symbol table, else on the heap.
struct demangle_parse_arrays {
  static constexpr size_t kInline = 256;
  demangle_component inline_nodes[2 * kInline];
  demangle_component *inline_subs[kInline];
  demangle_component *nodes;
  demangle_component **subs;

  explicit demangle_parse_arrays(size_t length) : nodes(inline_nodes), subs(inline_subs) {
    if (length > kInline) {
      nodes = static_cast<demangle_component *>(
          checked_malloc(2 * length * sizeof(demangle_component)));
      subs =
          static_cast<demangle_component **>(checked_malloc(length * sizeof(demangle_component *)));
    }
  }
  ~demangle_parse_arrays() {
    if (nodes != inline_nodes) {
      free(nodes);
      free(subs);
    }
  }
  demangle_parse_arrays(const demangle_parse_arrays &) = delete;
  demangle_parse_arrays &operator=(const demangle_parse_arrays &) = delete;
};

// Deepest nesting of the recursive readers before a parse is refused.
inline constexpr int DEMANGLE_MAX_PARSE_DEPTH = 2048;

// Building trees by hand: 1 on success, 0 (node untouched) on refusal.
int demangle_fill_name(demangle_component *node, const char *text, int length);
int demangle_fill_extended_operator(demangle_component *node, int args, demangle_component *name);
int demangle_fill_ctor(demangle_component *node, tolk_v3_ctor_kinds kind, demangle_component *name);
int demangle_fill_dtor(demangle_component *node, tolk_v3_dtor_kinds kind, demangle_component *name);
int demangle_fill_component(demangle_component *node, demangle_component_type kind,
                            demangle_component *left, demangle_component *right);
int demangle_fill_builtin_type(demangle_component *node, const char *name);
int demangle_fill_operator(demangle_component *node, const char *name, int args);

void demangle_parser_init(const char *text, int options, size_t length,
                          demangle_parser_state *state);

// The top-level parse shared by the printing entry points (no length
// refusal here).  Null when the input is not accepted.
demangle_component *demangle_parse_top_level(demangle_parser_state *state);

// Parses a mangled name (or a bare type with DEMANGLE_TYPES).  On success the
// node block is handed over through *block (free it with free() when done;
// the tree also points into `mangled`).
demangle_component *demangle_to_components(const char *mangled, int options, void **block);

int mangled_ctor_kind(const char *mangled);
int mangled_dtor_kind(const char *mangled);

// Printer.
struct growable_string {
  char *text;
  size_t length;
  size_t allocated;
  int allocation_failed;
};

void growable_string_append(const char *chunk, size_t length, void *string);

int print_demangle_tree_callback(int options, demangle_component *tree, demangle_callback callback,
                                 void *opaque);
char *print_demangle_tree(int options, demangle_component *tree, int estimated_length,
                          size_t *allocated_size);
