// C-family language support shared by the language records: the operator
// print table and the parse slot, with the kinds of string and character
// literals the values' C strings use (zek/value/c_chars.h).
#pragma once

#include "zek/lang/grammar_support.h"
#include "zek/value/c_chars.h"

struct parser_state;

// C's own prefix rows beside the family's: unary plus and alignof.
inline constexpr operator_print_entry c_own_prefix_operators[] = {
    {"+", UNOP_PLUS, prec_prefix, 0},
    {"alignof ", UNOP_ALIGNOF, prec_prefix, 0},
};
inline constexpr auto c_op_print_table =
    operator_table(c_family_binary_operators, c_own_prefix_operators, c_family_prefix_operators);
// The C operator print table, ended by its null row.
inline constexpr const operator_print_entry *c_op_print_tab = c_op_print_table.data();

// Parses the text of the parser state as a C-family expression (or type).
int c_parse(parser_state *ps);
