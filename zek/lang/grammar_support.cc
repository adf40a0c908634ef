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
  // Each character may open a nesting level, and a level of the deepest of
  // these grammars (D's, a call per precedence level) takes a dozen or so
  // frames: a text of a few hundred characters already needs the big stack.
  constexpr size_t frames_per_level = 16;
  int result = 1;
  run_with_deep_stack(std::strlen(ps->lexptr) * frames_per_level, [&] { result = parse(); });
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

bool grammar_scan_c_integer(const char *p, int len, int base, uint64_t *value, int *long_count,
                            bool *unsigned_p) {
  uint64_t n = 0, prevn = 0;
  bool suffix_seen = false;
  for (int i = 0; i < len; ++i) {
    char c = p[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == 'l') {
      ++*long_count;
      suffix_seen = true;
      continue;
    }
    if (c == 'u') {
      *unsigned_p = true;
      suffix_seen = true;
      continue;
    }
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base > 10 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else
      return false;
    if (suffix_seen || digit >= base) return false;
    // A value past 64 bits is refused even when the wrapped product
    // happens to look larger than the previous one.
    if (__builtin_mul_overflow(n, static_cast<uint64_t>(base), &n) ||
        __builtin_add_overflow(n, static_cast<uint64_t>(digit), &n))
      raise_error("Numeric constant too large.");
    if (n != 0 && static_cast<int64_t>(n) <= static_cast<int64_t>(prevn)) {
      *unsigned_p = true;
      if (n <= prevn) raise_error("Numeric constant too large.");
    }
    prevn = n;
  }
  *value = n;
  return true;
}

int grammar_take_punctuation(parser_state *ps, int *depth, const char *open, const char *close,
                             int end_token) {
  char c = *ps->lexptr;
  if (c == '\0') return grammar_other;
  if (c == ' ' || c == '\t' || c == '\n') {
    ++ps->lexptr;
    return grammar_blank;
  }
  if (std::strchr(open, c)) {
    ++*depth;
    ++ps->lexptr;
    return c;
  }
  if (std::strchr(close, c)) {
    if (*depth == 0) return end_token;
    --*depth;
    ++ps->lexptr;
    return c;
  }
  if (c == ',') {
    if (ps->stop_at_comma && *depth == 0) return end_token;
    ++ps->lexptr;
    return c;
  }
  return grammar_other;
}
