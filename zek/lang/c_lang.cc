// The C operator print table: spellings, precedences and associativity used
// to print expressions back with the parentheses they need.
#include "zek/lang/c_lang.h"

#include "zek/value/expprint.h"

// Maps operator opcodes to the text and binding strength needed to write an expression out again.
// Some spellings stand twice, such as "-" for BINOP_SUB and for UNOP_NEG, so the opcode and not
// the text tells rows apart. Only "=" has the last field set, which makes a chain of assignments
// group to the right. "sizeof " and "alignof " end in a blank that separates them from their
// operand. The row with the null spelling marks the end and must stay last.
const operator_print_entry c_op_print_tab[] = {
    {",", BINOP_COMMA, prec_comma, 0},
    {"=", BINOP_ASSIGN, prec_assign, 1},
    {"||", BINOP_LOGICAL_OR, prec_logical_or, 0},
    {"&&", BINOP_LOGICAL_AND, prec_logical_and, 0},
    {"|", BINOP_BITWISE_IOR, prec_bitwise_ior, 0},
    {"^", BINOP_BITWISE_XOR, prec_bitwise_xor, 0},
    {"&", BINOP_BITWISE_AND, prec_bitwise_and, 0},
    {"==", BINOP_EQUAL, prec_equal, 0},
    {"!=", BINOP_NOTEQUAL, prec_equal, 0},
    {"<=", BINOP_LEQ, prec_order, 0},
    {">=", BINOP_GEQ, prec_order, 0},
    {">", BINOP_GTR, prec_order, 0},
    {"<", BINOP_LESS, prec_order, 0},
    {">>", BINOP_RSH, prec_shift, 0},
    {"<<", BINOP_LSH, prec_shift, 0},
    {"+", BINOP_ADD, prec_add, 0},
    {"-", BINOP_SUB, prec_add, 0},
    {"*", BINOP_MUL, prec_mul, 0},
    {"/", BINOP_DIV, prec_mul, 0},
    {"%", BINOP_REM, prec_mul, 0},
    {"@", BINOP_REPEAT, prec_repeat, 0},
    {"+", UNOP_PLUS, prec_prefix, 0},
    {"-", UNOP_NEG, prec_prefix, 0},
    {"!", UNOP_LOGICAL_NOT, prec_prefix, 0},
    {"~", UNOP_COMPLEMENT, prec_prefix, 0},
    {"*", UNOP_IND, prec_prefix, 0},
    {"&", UNOP_ADDR, prec_prefix, 0},
    {"sizeof ", UNOP_SIZEOF, prec_prefix, 0},
    {"alignof ", UNOP_ALIGNOF, prec_prefix, 0},
    {"++", UNOP_PREINCREMENT, prec_prefix, 0},
    {"--", UNOP_PREDECREMENT, prec_prefix, 0},
    {nullptr, OP_NULL, prec_prefix, 0},
};
