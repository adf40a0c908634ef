// Printing a parsed expression back as source text with the parentheses
// its precedences need, and the two debug dumps (raw elements, prefix tree).
#pragma once

#include "zek/value/expression.h"

class ui_file;

enum precedence {
  prec_none = 0,
  prec_comma,
  prec_above_comma,
  prec_assign,
  prec_logical_or,
  prec_logical_and,
  prec_bitwise_ior,
  prec_bitwise_and,
  prec_bitwise_xor,
  prec_equal,
  prec_order,
  prec_shift,
  prec_add,
  prec_mul,
  prec_repeat,
  prec_hyper,
  prec_prefix,
  prec_suffix,
  prec_builtin_function,
};

// One row of a language's operator table; the table ends with OP_NULL.
struct operator_print_entry {
  const char *text;
  exp_opcode opcode;
  precedence prec;
  int right_assoc;  // binary: right-associative; unary: postfix
};

void print_expression(expression *exp, ui_file *stream);
void print_subexpression(expression *exp, int *pos, ui_file *stream, int prec);
void print_element_standard(expression *exp, int *pos, ui_file *stream, int prec);
const char *operator_text(exp_opcode opcode);
const char *opcode_name_checked(expression *exp, int opcode);

void dump_raw_expression(expression *exp, ui_file *stream, const char *note);
void dump_prefix_expression(expression *exp, ui_file *stream);
int dump_subexpression(expression *exp, ui_file *stream, int elt);
int dump_element_body_standard(expression *exp, ui_file *stream, int elt);
