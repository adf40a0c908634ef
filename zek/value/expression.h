// The parsed form of an expression: one block of fixed-size elements in
// prefix order, the opcode set with the element layout of each opcode, and
// the per-language descriptor that measures, checks, names, prints, dumps and
// evaluates elements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class zekarch;
class ui_file;
struct language_defn;
struct block;
struct symbol;
struct minimal_symbol;
struct objfile;
struct type;
struct internalvar;
struct value;

// Numbering is fixed: language modules extend the set from OP_EXTENDED0.
enum exp_opcode : uint8_t {
  OP_NULL = 0,
  BINOP_ADD = 1,
  BINOP_SUB = 2,
  BINOP_MUL = 3,
  BINOP_DIV = 4,
  BINOP_REM = 5,
  BINOP_MOD = 6,
  BINOP_LSH = 7,
  BINOP_RSH = 8,
  BINOP_LOGICAL_AND = 9,
  BINOP_LOGICAL_OR = 10,
  BINOP_BITWISE_AND = 11,
  BINOP_BITWISE_IOR = 12,
  BINOP_BITWISE_XOR = 13,
  BINOP_EQUAL = 14,
  BINOP_NOTEQUAL = 15,
  BINOP_LESS = 16,
  BINOP_GTR = 17,
  BINOP_LEQ = 18,
  BINOP_GEQ = 19,
  BINOP_REPEAT = 20,
  BINOP_ASSIGN = 21,
  BINOP_COMMA = 22,
  BINOP_SUBSCRIPT = 23,
  BINOP_EXP = 24,
  BINOP_MIN = 25,
  BINOP_MAX = 26,
  STRUCTOP_MEMBER = 27,
  STRUCTOP_MPTR = 28,
  TYPE_INSTANCE = 29,
  BINOP_INTDIV = 30,
  BINOP_ASSIGN_MODIFY = 31,
  BINOP_VAL = 32,
  BINOP_CONCAT = 33,
  BINOP_END = 34,
  TERNOP_COND = 35,
  TERNOP_SLICE = 36,
  MULTI_SUBSCRIPT = 37,
  OP_LONG = 38,
  OP_FLOAT = 39,
  OP_VAR_VALUE = 40,
  OP_VAR_ENTRY_VALUE = 41,
  OP_VAR_MSYM_VALUE = 42,
  OP_LAST = 43,
  OP_REGISTER = 44,
  OP_INTERNALVAR = 45,
  OP_FUNCALL = 46,
  OP_OBJC_MSGCALL = 47,
  OP_F77_UNDETERMINED_ARGLIST = 48,
  OP_COMPLEX = 49,
  OP_STRING = 50,
  OP_ARRAY = 51,
  UNOP_CAST = 52,
  UNOP_CAST_TYPE = 53,
  UNOP_DYNAMIC_CAST = 54,
  UNOP_REINTERPRET_CAST = 55,
  UNOP_MEMVAL = 56,
  UNOP_MEMVAL_TYPE = 57,
  UNOP_NEG = 58,
  UNOP_LOGICAL_NOT = 59,
  UNOP_COMPLEMENT = 60,
  UNOP_IND = 61,
  UNOP_ADDR = 62,
  UNOP_PREINCREMENT = 63,
  UNOP_POSTINCREMENT = 64,
  UNOP_PREDECREMENT = 65,
  UNOP_POSTDECREMENT = 66,
  UNOP_SIZEOF = 67,
  UNOP_ALIGNOF = 68,
  UNOP_PLUS = 69,
  UNOP_CAP = 70,
  UNOP_CHR = 71,
  UNOP_ORD = 72,
  UNOP_ABS = 73,
  UNOP_FLOAT = 74,
  UNOP_HIGH = 75,
  UNOP_MAX = 76,
  UNOP_MIN = 77,
  UNOP_ODD = 78,
  UNOP_TRUNC = 79,
  OP_BOOL = 80,
  OP_M2_STRING = 81,
  STRUCTOP_STRUCT = 82,
  STRUCTOP_PTR = 83,
  STRUCTOP_ANONYMOUS = 84,
  OP_THIS = 85,
  OP_OBJC_SELECTOR = 86,
  OP_SCOPE = 87,
  OP_FUNC_STATIC_VAR = 88,
  OP_TYPE = 89,
  OP_NAME = 90,
  OP_OBJC_NSSTRING = 91,
  OP_RANGE = 92,
  OP_ADL_FUNC = 93,
  OP_TYPEOF = 94,
  OP_DECLTYPE = 95,
  OP_TYPEID = 96,
  OP_RUST_ARRAY = 97,
  OP_EXTENDED0 = 98,
  BINOP_IN_BOUNDS = 99,
  TERNOP_IN_RANGE = 100,
  OP_ATR_FIRST = 101,
  OP_ATR_LAST = 102,
  OP_ATR_LENGTH = 103,
  OP_ATR_IMAGE = 104,
  OP_ATR_MAX = 105,
  OP_ATR_MIN = 106,
  OP_ATR_MODULUS = 107,
  OP_ATR_POS = 108,
  OP_ATR_SIZE = 109,
  OP_ATR_TAG = 110,
  OP_ATR_VAL = 111,
  UNOP_QUAL = 112,
  UNOP_IN_RANGE = 113,
  OP_AGGREGATE = 114,
  OP_OTHERS = 115,
  OP_CHOICES = 116,
  OP_POSITIONAL = 117,
  OP_DISCRETE_RANGE = 118,
  UNOP_FORTRAN_KIND = 119,
  UNOP_FORTRAN_FLOOR = 120,
  UNOP_FORTRAN_CEILING = 121,
  BINOP_FORTRAN_CMPLX = 122,
  BINOP_FORTRAN_MODULO = 123,
};

enum range_bounds_kind {
  BOTH_BOUND_DEFAULT = 0,
  LOW_BOUND_DEFAULT = 1,
  HIGH_BOUND_DEFAULT = 2,
  NONE_BOUND_DEFAULT = 3,
  NONE_BOUND_DEFAULT_EXCLUSIVE = 4,
  LOW_BOUND_DEFAULT_EXCLUSIVE = 5,
};

// One 16-byte element: an opcode, a constant, a borrowed pointer, the raw
// bytes of a floating constant or a piece of text.
union expression_element {
  exp_opcode opcode;
  int64_t longconst;
  const ::block *block;
  ::symbol *symbol;
  ::minimal_symbol *msymbol;
  ::objfile *objfile;
  ::type *type;
  ::internalvar *internalvar;
  uint8_t floatconst[16];
  char string[16];
};
static_assert(sizeof(expression_element) == 16);

// Elements needed to hold a text of `length` bytes and its terminating NUL.
constexpr int bytes_to_exp_elem(int length) {
  return (length + static_cast<int>(sizeof(expression_element)) - 1) /
         static_cast<int>(sizeof(expression_element));
}

// One heap block: this header, then the elements.  Release with
// free_expression (or hold in an expression_up).
struct expression {
  const language_defn *language;
  zekarch *arch;
  int nelts;
  expression_element *elts;  // points just past the header, in the same block
};

void free_expression(expression *exp);
struct expression_deleter {
  void operator()(expression *exp) const { free_expression(exp); }
};
using expression_up = std::unique_ptr<expression, expression_deleter>;

// A fresh block for `nelts` elements (contents zero), and its regrowth.
expression *allocate_expression(const language_defn *lang, zekarch *arch, int nelts);
expression *reallocate_expression(expression *exp, int nelts);

enum noside { NOSIDE_NORMAL = 0, NOSIDE_SKIP = 1, NOSIDE_AVOID_SIDE_EFFECTS = 2 };

struct exp_descriptor {
  // Prints the element at *pos; advances *pos past it and its operands.
  void (*print_element)(expression *exp, int *pos, ui_file *stream, int prec);
  // Length and argument count of the group whose last element is end - 1.
  void (*element_length)(const expression *exp, int end, int *oplen, int *args);
  int (*operator_check)(expression *exp, int pos, int (*callback)(objfile *of, void *data),
                        void *data);
  const char *(*opcode_name)(int opcode);
  int (*dump_element_body)(expression *exp, ui_file *stream, int elt);
  value *(*evaluate_element)(type *expect_type, expression *exp, int *pos, noside side);
};

extern const exp_descriptor exp_descriptor_standard;
extern const exp_descriptor exp_descriptor_c;

// Geometry of groups.
void operator_length_standard(const expression *exp, int end, int *oplen, int *args);
void operator_length_dispatch(const expression *exp, int end, int *oplen, int *args);
int subexpression_length(const expression *exp, int end);
// The same measures read from a group's first element (prefix order), and
// the index just past the whole sub-expression starting at `pos`.
void operator_length_at_start(const expression *exp, int pos, int *oplen, int *args);
int subexpression_end_prefix(const expression *exp, int pos);
// Reorders the postfix array in place; returns the prefix index of the group
// that started at postfix index `marked`, or -1.  `depth`, when given,
// receives the nesting depth of the operator tree.
int prefixify_expression(expression *exp, int marked = -1, int *depth = nullptr);

// The deepest operator tree an expression may hold: every reader walks it
// recursively, so the parse bounds it.
constexpr int max_expression_depth = 10000;

int operator_check_standard(expression *exp, int pos, int (*callback)(objfile *of, void *data),
                            void *data);
bool exp_uses_objfile(expression *exp, objfile *of);

// The names of the standard opcodes; "<unknown %d>" for the rest.
const char *op_name_standard(int opcode);
