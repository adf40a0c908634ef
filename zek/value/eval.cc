// The standard expression evaluator: walks the prefix element array from a
// position it moves past each sub-expression, in one of three modes, and
// carries out the operators through the value layer.
#include "zek/value/eval.h"

#include "zeksupport/errors.h"

value *evaluate_subexpression(type *, expression *, int *, noside) { raise_error("not supported"); }
value *evaluate_subexp_standard(type *, expression *, int *, noside) {
  raise_error("not supported");
}
value *evaluate_full_expression(expression *) { raise_error("not supported"); }
value *evaluate_expression_type(expression *) { raise_error("not supported"); }
value *evaluate_type_at(expression *, int) { raise_error("not supported"); }
value *parse_eval_expression(const char *) { raise_error("not supported"); }
CORE_ADDR parse_eval_to_address(const char *) { raise_error("not supported"); }
LONGEST parse_eval_to_long(const char *) { raise_error("not supported"); }
value *parse_eval_up_to_comma(const char **) { raise_error("not supported"); }
type *parse_eval_to_type(const char *, int) { raise_error("not supported"); }
void fetch_expression_value(expression *, int *, value **, value **, std::vector<value_counted_ref> *,
                            bool) {
  raise_error("not supported");
}
const char *take_field_name_element(expression *, int *) { raise_error("not supported"); }
void promote_unary_operand(const language_defn *, zekarch *, value **) {
  raise_error("not supported");
}
void promote_binary_operands(const language_defn *, zekarch *, value **, value **) {
  raise_error("not supported");
}
bool is_pointer_arithmetic_type(const language_defn *, type *) { raise_error("not supported"); }
value *evaluate_for_address(expression *, int *, noside) { raise_error("not supported"); }
value *evaluate_for_cast(expression *, int *, noside, type *) { raise_error("not supported"); }
value *evaluate_with_coercion(expression *, int *, noside) { raise_error("not supported"); }
value *evaluate_variable_value(noside, const block *, symbol *) { raise_error("not supported"); }
value *evaluate_minsym_value(noside, objfile *, minimal_symbol *) { raise_error("not supported"); }
value *evaluate_array_section(value *, expression *, int *, noside) {
  raise_error("not supported");
}
int array_dimension_count(type *) { raise_error("not supported"); }
value *skipped_value(expression *) { raise_error("not supported"); }
value *evaluate_funcall(type *, expression *, int *, noside) { raise_error("not supported"); }
value *call_function_value(expression *, noside, int, value **, const char *, type *) {
  raise_error("not supported");
}
struct fake_method::storage {};
fake_method::fake_method(unsigned, int, type **) : m_storage(nullptr) {
  raise_error("not supported");
}
fake_method::~fake_method() = default;
type *fake_method::method_type() { raise_error("not supported"); }
