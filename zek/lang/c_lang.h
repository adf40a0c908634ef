// C-family language support shared by the language records: the kinds of
// string and character literals, the operator print table and the parse
// slot.
#pragma once

#include "zek/lang/grammar_support.h"

struct parser_state;

// The kind a literal token carries; character literals add C_CHAR.
enum c_string_kind : int {
  C_STRING = 0,
  C_WIDE_STRING = 1,
  C_STRING_16 = 2,
  C_STRING_32 = 3,
  C_CHAR = 4,
  C_WIDE_CHAR = 5,
  C_CHAR_16 = 6,
  C_CHAR_32 = 7,
};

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
