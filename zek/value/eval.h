// Expression evaluation: the walk over a parsed expression in normal, skip
// and type-only modes, the operand promotions and function calls.
#pragma once

#include <vector>

#include "zek/value/expression.h"
#include "zek/value/value.h"

struct language_defn;
struct symbol;
struct block;
struct minimal_symbol;
struct objfile;

// The entry used everywhere, by the evaluator itself too: dispatches to the
// expression language's evaluator.
value *evaluate_subexpression(type *expect_type, expression *exp, int *pos, noside mode);
// The evaluator every language falls back on.
value *evaluate_subexp_standard(type *expect_type, expression *exp, int *pos, noside mode);

value *evaluate_full_expression(expression *exp);
value *evaluate_expression_type(expression *exp);
value *evaluate_type_at(expression *exp, int index);

// The watchpoint fetch: *valp is the fetched result (or null when it could
// not be read), *resultp the result, *chain every value made.
void fetch_expression_value(expression *exp, int *pos, value **valp, value **resultp,
                            std::vector<value_counted_ref> *chain, bool keep_memory_errors);

// For a STRUCTOP_STRUCT or STRUCTOP_PTR group at *pos: its member name,
// with *pos moved past the group; null otherwise.
const char *take_field_name_element(expression *exp, int *pos);

// The operand promotions of unary and binary operators.
void promote_unary_operand(const language_defn *lang, zekarch *arch, value **arg);
void promote_binary_operands(const language_defn *lang, zekarch *arch, value **arg1, value **arg2);
bool is_pointer_arithmetic_type(const language_defn *lang, type *t);

// Helpers of the standard evaluator that language evaluators share.
value *evaluate_for_address(expression *exp, int *pos, noside mode);
value *evaluate_for_cast(expression *exp, int *pos, noside mode, type *to_type);
value *evaluate_with_coercion(expression *exp, int *pos, noside mode);
value *evaluate_variable_value(noside mode, const block *blk, symbol *var);
value *evaluate_minsym_value(noside mode, objfile *of, minimal_symbol *msym);
// The type an expression gives a symbol without debug information (by its
// kind) and its address.
type *minsym_type_and_address(minimal_symbol *msym, objfile *of, CORE_ADDR *address_out);
value *evaluate_array_section(value *array, expression *exp, int *pos, noside mode);
// A Fortran argument list (subscripts, a section or a call's arguments, at
// *POS) applied to CALLEE, evaluated once already.
value *fortran_apply_arglist(type *expect_type, expression *exp, int *pos, noside mode, int nargs,
                             value *callee);
int array_dimension_count(type *array_type);

// The type element at the index; a group missing its type (a completion
// parse cut short) is an invalid expression.
type *expression_group_type(expression *exp, int index);

// What a skipped sub-expression yields: an int holding 1.
value *skipped_value(expression *exp);
// A binary operator of the standard set (arithmetic, additive, comparison)
// on operands a language has already evaluated.
value *evaluate_binary_on_values(expression *exp, exp_opcode op, value *a, value *b, noside mode);

// Function calls.
value *evaluate_funcall(type *expect_type, expression *exp, int *pos, noside mode);
value *call_function_value(expression *exp, noside mode, int nargs, value **argvec,
                           const char *function_name, type *default_return_type);

// A stand-alone method type for TYPE_INSTANCE, living for one evaluation.
class fake_method {
 public:
  fake_method(unsigned instance_flags, int num_types, type **param_types);
  ~fake_method();
  fake_method(const fake_method &) = delete;
  fake_method &operator=(const fake_method &) = delete;

  type *method_type();

 private:
  struct storage;
  storage *m_storage;
};
