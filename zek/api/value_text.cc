// Expressions read from a command's arguments: see value_text.h.
#include "zek/api/value_text.h"

#include "zek/api/value_display.h"
#include "zek/value/eval.h"
#include "zek/value/parse.h"
#include "zek/value/value.h"

value_scope::value_scope() : mark_(value_chain_mark()) {}

value_scope::~value_scope() { value_chain_release_to_mark(mark_); }

uint64_t evaluate_to_address(const char *text) { return parse_eval_to_address(text); }

int64_t evaluate_to_integer(const char *text) { return parse_eval_to_long(text); }

std::string evaluated_text(const char *text) {
  expression_up expr = parse_whole_expression(text);
  return expression_value_text(evaluate_full_expression(expr.get()));
}

listed_expression evaluate_for_listing(const char *text, frame_values_shown values) {
  expression_up expr = parse_whole_expression(text);
  bool simple = values == frame_values_shown::simple;
  value *val = simple ? evaluate_expression_type(expr.get()) : evaluate_full_expression(expr.get());
  listed_expression listed;
  listed.has_value = values == frame_values_shown::all;
  if (simple) {
    listed.type = type_text(value_type(val));
    listed.has_value = simple_listing_shows(value_type(val));
  }
  if (listed.has_value) listed.value = listed_value_text(val, nullptr);
  return listed;
}
