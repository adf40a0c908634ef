// The Ada operator table.
#include "zek/lang/ada_operators.h"

// A constant table that joins an Ada operator's encoded name and quoted spelling to its opcode.
// "Oadd" and "Osubtract" occur twice: a scan from the top meets BINOP_ADD and BINOP_SUB first, and
// telling UNOP_PLUS or UNOP_NEG apart takes the opcode too. New rows go above the null one.
const ada_opname_entry ada_opname_table[] = {
    {"Oadd", "\"+\"", BINOP_ADD},          {"Osubtract", "\"-\"", BINOP_SUB},
    {"Omultiply", "\"*\"", BINOP_MUL},     {"Odivide", "\"/\"", BINOP_DIV},
    {"Omod", "\"mod\"", BINOP_MOD},        {"Orem", "\"rem\"", BINOP_REM},
    {"Oexpon", "\"**\"", BINOP_EXP},       {"Olt", "\"<\"", BINOP_LESS},
    {"Ole", "\"<=\"", BINOP_LEQ},          {"Ogt", "\">\"", BINOP_GTR},
    {"Oge", "\">=\"", BINOP_GEQ},          {"Oeq", "\"=\"", BINOP_EQUAL},
    {"One", "\"/=\"", BINOP_NOTEQUAL},     {"Oand", "\"and\"", BINOP_BITWISE_AND},
    {"Oor", "\"or\"", BINOP_BITWISE_IOR},  {"Oxor", "\"xor\"", BINOP_BITWISE_XOR},
    {"Oconcat", "\"&\"", BINOP_CONCAT},    {"Oabs", "\"abs\"", UNOP_ABS},
    {"Onot", "\"not\"", UNOP_LOGICAL_NOT}, {"Oadd", "\"+\"", UNOP_PLUS},
    {"Osubtract", "\"-\"", UNOP_NEG},      {nullptr, nullptr, OP_NULL},
};
