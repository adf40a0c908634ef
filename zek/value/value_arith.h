// The operators on values: integer, boolean and floating arithmetic with
// C's promotion, vectors, comparisons, pointer arithmetic, subscripts,
// unary operators, concatenation and set membership.
#pragma once

#include <vector>

#include "zek/value/exp_opcode.h"
#include "zek/value/value.h"

// Whether a user-defined operator may apply (a struct operand).
bool binop_types_are_user_defined(exp_opcode op, type *type1, type *type2);
bool binop_operands_are_user_defined(exp_opcode op, value *arg1, value *arg2);
bool unop_operand_is_user_defined(exp_opcode op, value *arg);

// Calls of user-defined operators on class operands.
value *value_x_binop(value *arg1, value *arg2, exp_opcode op, exp_opcode otherop, noside mode);
value *value_x_unop(value *arg1, exp_opcode op, noside mode);
// The C++ operator of that name for ARGS (the object's address first);
// a free function gets the object itself in ARGS[0].
value *find_cplus_operator(std::vector<value *> &args, const char *name, int *static_memfuncp,
                           noside mode);

value *value_binary_op(value *arg1, value *arg2, exp_opcode op);
value *value_vector_widen(value *scalar, type *vector_type);
int values_compare_equal(value *arg1, value *arg2);
int value_less_than(value *arg1, value *arg2);
bool value_contents_identical(value *val1, value *val2);
int value_string_compare(value *arg1, value *arg2);
value *value_pointer_add(value *arg1, LONGEST count);
LONGEST value_ptrdiff(value *arg1, value *arg2);
value *value_index_array(value *array, LONGEST index);
value *value_element_at(value *array, LONGEST index, LONGEST lowerbound);
value *value_unary_plus(value *arg);
value *value_negate(value *arg);
value *value_bitwise_complement(value *arg);
value *value_concatenate(value *arg1, value *arg2);
int value_set_contains(value *element, value *set);
int set_member_bit(type *set_type, const zek_byte *bytes, LONGEST index);
