#include "zek/value/parse_eval.h"

#include <string>

#include "zek/cli/cli_hooks.h"
#include "zek/value/eval.h"
#include "zek/value/parse.h"
#include "zek/value_record/value_record.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

value *parse_eval_expression(const char *text) {
  expression_up exp = parse_whole_expression(text);
  return evaluate_full_expression(exp.get());
}

// The number is all that is kept: the values go with it.
CORE_ADDR parse_eval_to_address(const char *text) {
  scoped_value_mark mark;
  return value_to_address(parse_eval_expression(text));
}

LONGEST parse_eval_to_long(const char *text) {
  scoped_value_mark mark;
  return value_to_longest(parse_eval_expression(text));
}

value *parse_eval_up_to_comma(const char **cursor) {
  expression_up exp = parse_expression_prefix(cursor, 0, nullptr, 1);
  return evaluate_full_expression(exp.get());
}

type *parse_eval_to_type(const char *text, int length) {
  std::string wrapped = "(" + std::string(text, static_cast<size_t>(length)) + ")0";
  expression_up exp = parse_whole_expression(wrapped.c_str());
  // The C grammar writes a cast as UNOP_CAST_TYPE over an OP_TYPE group.
  if (exp->nelts >= 4 && exp->elts[0].opcode == UNOP_CAST_TYPE && exp->elts[1].opcode == OP_TYPE)
    return exp->elts[2].type;
  if (exp->nelts < 2 || exp->elts[0].opcode != UNOP_CAST)
    raise_error("Internal error in eval_type.");
  return exp->elts[1].type;
}

namespace {

// The conditions of the command scripts and the integer settings are
// evaluated here.
class cli_evaluator final : public cli_expression_interface {
 public:
  LONGEST parse_eval_to_long(const char *text) override { return ::parse_eval_to_long(text); }
  bool eval_condition(const char *text) override {
    // The values the condition makes go as soon as its truth is known.
    scoped_value_mark mark;
    return !value_is_false(parse_eval_expression(text));
  }
};

}  // namespace

void _install_parse_eval() {
  static cli_evaluator answers;
  install_hooks<cli_expression_interface>(answers);
}
