// Debugger expressions compiled to agent bytecode for one code address:
// for collection (everything read is also recorded), for evaluation
// (conditions, teval) and for target-side printf.
#pragma once

#include <vector>

#include "zek/arch/ax.h"

struct expression;
struct symbol;

// The sub-expression at *PC; *PC moves past it.
void gen_expr(expression *exp, int *pc, agent_expr *ax, axs_value *value);

agent_expr_up compile_variable_collection(CORE_ADDR scope, zekarch *arch, symbol *var,
                                          int string_limit);
agent_expr_up compile_expression_collection(CORE_ADDR scope, expression *exp, int string_limit);
agent_expr_up compile_expression_evaluation(CORE_ADDR scope, expression *exp);
agent_expr_up compile_return_address_collection(CORE_ADDR scope, zekarch *arch, int string_limit);
agent_expr_up compile_printf_call(CORE_ADDR scope, zekarch *arch, CORE_ADDR function,
                                  LONGEST channel, const char *format, int format_length,
                                  const std::vector<expression *> &args);

// Records what a compiled final value denotes (when tracing), leaving
// nothing on the stack.
void gen_collect_and_pop(agent_expr *ax, axs_value *value);

// The collect modifier ("/s" with an optional limit) at the start of TEXT:
// sets *LIMIT (0 without one) and answers the text after it.
const char *parse_collect_modifiers(const char *text, int *limit);
