// Expressions: operands read from the statement text, folded as far as
// the values known allow, and resolved once the frags have addresses.
#pragma once

#include "assembler/as.h"
#include "assembler/symbols.h"

// Operand nesting of the expression reader.
struct expressions_state {
  int operand_depth = 0;  // operands being read, the innermost included
  // Set when the bound was hit, so that the enclosing levels add no
  // messages of their own (one "missing ')'" each); cleared with the
  // outermost level.
  bool nesting_refused = false;
  // Set by a caller that reports bignums and floating literals itself
  // (symbol assignment): the result then keeps kind `big`, a floating
  // literal included, where other callers get the low 64 bits.
  bool keep_big = false;
};

// normal: symbols of known constant value fold as they are read; defer:
// symbols stay symbols (the equate of .eqv and "==" is re-read at each
// use); evaluate is the normal reading for callers that fold afterwards.
enum expr_mode : uint8_t { evaluate_mode, normal_mode, defer_mode };
void expr(int rank, expression_value *result, expr_mode mode = normal_mode);
// The section an operand's value lies in, as far as the reader knows.
section_info *operand_section(const expression_value &e);
bool is_name_begin(int c);
bool is_name_char(int c);
bool is_end_of_statement(int c);
// Reads a name (or a quoted name) at the cursor; empty when none.
std::string read_name();
