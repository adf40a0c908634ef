// What "ptype" and "whatis" ask of expressions and values, in the least
// form, until the parser and the evaluator answer it.  Without an
// installed evaluator only type names are understood (`unsigned long`,
// `struct tag`, `char **`), against the built-in types of the default
// architecture; anything else is reported as an unknown symbol.
#pragma once

struct type;
struct value;

struct expression_seam_ops {
  // Parses TEXT.  A single type operand gives its type with *is_type set;
  // otherwise the expression is evaluated for its type only and the value
  // is stored in *val.
  type *(*type_of_expression)(const char *text, bool *is_type, value **val) = nullptr;
  // The last value of the value history, or null when it is empty.
  value *(*last_history_value)() = nullptr;
  // The run-time type of the object a value (a struct, or a pointer or
  // reference to one) denotes, with whether it is complete; null when
  // unknown.  Asked only when "print object" is on.
  type *(*value_rtti_type)(value *val, bool *full) = nullptr;
};

expression_seam_ops set_expression_seam_ops(const expression_seam_ops &ops);
const expression_seam_ops &current_expression_seam_ops();
