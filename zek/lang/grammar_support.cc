// The shared bound and messages of the hand-written expression grammars.
#include "zek/lang/grammar_support.h"

#include <cstring>

#include "zek/support/deep_stack.h"
#include "zek/value/parse.h"
#include "zeksupport/errors.h"

void raise_grammar_error(grammar_message_form form, const char *message, const char *near) {
  if (form == grammar_message_form::with_article)
    raise_error("A %s in expression, near `%s'.", message, near ? near : "");
  raise_error("%s in expression, near `%s'.", message, near ? near : "");
}

grammar_depth::guard::guard(grammar_depth &d) : d_(d) {
  if (++d_.depth_ > grammar_max_depth) {
    --d_.depth_;
    const char *near = d_.ps_->prev_lexptr ? d_.ps_->prev_lexptr : d_.ps_->lexptr;
    raise_grammar_error(d_.form_, "memory exhausted", near);
  }
}

int run_grammar(parser_state *ps, const std::function<int()> &parse) {
  int result = 1;
  run_with_deep_stack(std::strlen(ps->lexptr), [&] { result = parse(); });
  return result;
}

void grammar_emit_long(parser_state *ps, type *t, int64_t n) {
  emit_opcode(ps, OP_LONG);
  emit_type(ps, t);
  emit_long_constant(ps, n);
  emit_opcode(ps, OP_LONG);
}

void grammar_emit_type(parser_state *ps, type *t) {
  emit_opcode(ps, OP_TYPE);
  emit_type(ps, t);
  emit_opcode(ps, OP_TYPE);
}
