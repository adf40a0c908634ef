// Operator-precedence reading of expressions with constant folding.  What
// cannot be folded becomes an operation over anonymous expression symbols.
#include "assembler/expr.h"

#include <strings.h>

#include <cstdint>
#include <cstring>

#include "assembler/assembly.h"
#include "assembler/float_literals.h"
#include "assembler/frags.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"
#include "assembler/read.h"

// Reads one expression from the statement text and folds it as it goes. The helpers share one
// cursor, the reader's line_cursor, and each leaves it just behind what it consumed. expr reads an
// operand, then takes operators that bind tighter than the rank it was given, calling itself for
// each right side; operand calls expr again for brackets and itself for unary operators. Results
// travel in an expression_value: a constant, a symbol plus offset, a register, a big literal, or
// an operation whose sides are symbols. The nesting depth and the two flags in expressions_state
// are shared by all levels of this recursion.
bool is_name_begin(int c) {
  c &= 0xff;
  if (c == '?') return current_assembly != nullptr && as_run().reader->question_names;
  return c == '$' || c == '.' || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         c >= 128;
}
bool is_name_char(int c) { return is_name_begin(c) || ((c & 0xff) >= '0' && (c & 0xff) <= '9'); }
bool is_end_of_statement(int c) { return c == 0 || c == '\n' || c == ';'; }

// An empty result means either that no name starts here, with the cursor unmoved, or that the
// quotes held nothing, with the cursor behind them.
std::string read_name() {
  char *&line_cursor = as_run().reader->line_cursor;
  std::string name;
  if (*line_cursor == '"') {
    ++line_cursor;
    while (*line_cursor != '"' && !is_end_of_statement(*line_cursor)) {
      // The backslash is dropped and the byte after it taken as it stands, so "a\"b" reads as a"b.
      // A backslash right before the terminator is kept as a character instead, which stops the
      // cursor from stepping over the end of the text.
      if (*line_cursor == '\\' && line_cursor[1] != 0) ++line_cursor;
      name.push_back(*line_cursor++);
    }
    if (*line_cursor == '"') ++line_cursor;
    return name;
  }
  if (!is_name_begin(*line_cursor)) return name;
  while (is_name_char(*line_cursor)) name.push_back(*line_cursor++);
  return name;
}

namespace {

// A higher rank binds tighter. The bitwise operators stand above add and subtract, unlike in C:
// 1+4|1 is 1+(4|1) = 6. Rank 0, given to illegal, is never above the rank expr was called with,
// which ends its loop.
int rank_of(expr_op op) {
  switch (op) {
    case expr_op::multiply:
    case expr_op::divide:
    case expr_op::modulus:
    case expr_op::lshift:
    case expr_op::rshift:
      return 8;
    case expr_op::bit_ior:
    case expr_op::bit_or_not:
    case expr_op::bit_xor:
    case expr_op::bit_and:
      return 7;
    case expr_op::add:
    case expr_op::subtract:
      return 5;
    case expr_op::eq:
    case expr_op::ne:
    case expr_op::lt:
    case expr_op::le:
    case expr_op::ge:
    case expr_op::gt:
      return 4;
    case expr_op::logical_and:
      return 3;
    case expr_op::logical_or:
      return 2;
    default:
      return 0;
  }
}

// The operator at the cursor and its length, or illegal.
expr_op peek_operator(int *length) {
  // The cursor is only looked at here. expr adds the length itself once it has decided by rank to
  // take the operator, so an operator left for an outer level is still there to be read again.
  char *&line_cursor = as_run().reader->line_cursor;
  // The second byte is read only behind a first one: the operand copies of
  // the encoder end at their terminator.
  char c = line_cursor[0], n = c != '\0' ? line_cursor[1] : '\0';
  *length = 1;
  switch (c) {
    case '*':
      return expr_op::multiply;
    case '/':
      return expr_op::divide;
    case '%':
      return expr_op::modulus;
    case '^':
      return expr_op::bit_xor;
    case '+':
      return expr_op::add;
    case '-':
      return expr_op::subtract;
    // Between two operands a lone «!» is or-not, while «!!» is another spelling of «^». The
    // logical not is a prefix operator and is handled in operand.
    case '!':
      if (n == '!') {
        *length = 2;
        return expr_op::bit_xor;
      }
      if (n == '=') {
        *length = 2;
        return expr_op::ne;
      }
      return expr_op::bit_or_not;
    case '&':
      if (n == '&') {
        *length = 2;
        return expr_op::logical_and;
      }
      return expr_op::bit_and;
    case '|':
      if (n == '|') {
        *length = 2;
        return expr_op::logical_or;
      }
      return expr_op::bit_ior;
    case '<':
      if (n == '<') {
        *length = 2;
        return expr_op::lshift;
      }
      if (n == '=') {
        *length = 2;
        return expr_op::le;
      }
      // «<>» means the same as «!=».
      if (n == '>') {
        *length = 2;
        return expr_op::ne;
      }
      return expr_op::lt;
    case '>':
      if (n == '>') {
        *length = 2;
        return expr_op::rshift;
      }
      if (n == '=') {
        *length = 2;
        return expr_op::ge;
      }
      return expr_op::gt;
    // A single «=» is no operator: the expression ends before it and the cursor stays on it.
    case '=':
      if (n == '=') {
        *length = 2;
        return expr_op::eq;
      }
      return expr_op::illegal;
    default:
      return expr_op::illegal;
  }
}

// Operands nest through parentheses and unary operators by recursion; more
// levels than this are refused rather than the stack overrun.
constexpr int max_operand_nesting = 1000;

expressions_state &run_state() { return *as_run().expressions; }

// Counts one level for as long as an operand call lives, so that the many early returns of operand
// all give their level back. Copying is disabled because a copy would lower the count a second
// time without having raised it.
struct operand_level {
  operand_level() { ++run_state().operand_depth; }
  ~operand_level() {
    if (--run_state().operand_depth == 0) run_state().nesting_refused = false;
  }
  operand_level(const operand_level &) = delete;
  operand_level &operator=(const operand_level &) = delete;
};

// Turns one side of an operation into a symbol. A plain symbol is used directly; sym+4 or a number
// has to be wrapped, since a bare symbol pointer has no place for the offset.
asm_symbol *as_symbol(const expression_value &e) {
  if (e.op == expr_op::symbol && e.add_number == 0) return e.add_symbol;
  return make_expr_symbol(e);
}

// A literal wider than 64 bits reads as kind `big` holding its low 64 bits:
// the data directives take such literals whole before the expression
// reader sees them, so here one is only an operand of an operator (which
// warns and uses 0) or, alone, its low bits.
void integer_constant(int radix, expression_value *r) {
  char *&line_cursor = as_run().reader->line_cursor;
  uint64_t v = 0;
  bool wide = false;
  char *start = line_cursor;
  for (;;) {
    int c = *line_cursor, d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      break;
    // A digit outside the radix ends the number without an error. This is also how the «f» of «1f»
    // is left at the cursor for the label test below: it counts as 15, which is no decimal digit.
    if (d >= radix) break;
    // Tests before multiplying whether v * radix + d would pass 64 bits. Sixteen hex digits f
    // still fit: before the last, v is 2^60-1, exactly the quotient. A seventeenth sets wide, and
    // v goes on modulo 2^64, which leaves the low 64 bits.
    if (v > (UINT64_MAX - uint64_t(d)) / uint64_t(radix)) wide = true;
    v = v * uint64_t(radix) + uint64_t(d);
    ++line_cursor;
  }
  // «1b» and «1f» refer to numbered labels, but only when the letter ends the word, so «1f2» is
  // not one. At most 18 digits keep the number below 10^18, so it cannot have wrapped.
  if (radix == 10 && line_cursor - start <= 18 && (*line_cursor == 'b' || *line_cursor == 'f') &&
      !is_name_char(line_cursor[1])) {
    bool forward = *line_cursor == 'f';
    ++line_cursor;
    // A forward reference may create its symbol, as the label is still to come. A backward one is
    // only looked up, and must already be defined.
    std::string name = fb_label_name(long(v), forward);
    asm_symbol *s = forward ? symbol_find_or_make(name) : symbol_find(name);
    if (s == nullptr || (!forward && !symbol_defined(s))) {
      // The suffix has been consumed by now, so reading goes on behind it with the value 0.
      as_error("backward ref to unknown label \"%d:\"", int(v));
      r->op = expr_op::constant;
      r->add_number = 0;
      return;
    }
    r->op = expr_op::symbol;
    r->add_symbol = s;
    r->add_number = 0;
    return;
  }
  if (radix == 10 && line_cursor - start <= 18 && *line_cursor == '$') {
    // A dollar label: the instance defined since the last ordinary label,
    // else the next one.
    ++line_cursor;
    asm_symbol *s = symbol_find_or_make(dollar_label_name(long(v), !dollar_label_defined(long(v))));
    mark_symbol_used(s);
    r->op = expr_op::symbol;
    r->add_symbol = s;
    r->add_number = 0;
    return;
  }
  r->op = wide ? expr_op::big : expr_op::constant;
  // The bits are kept and only the type changes: 0xffffffffffffffff becomes -1.
  r->add_number = int64_t(v);
  // A caller that keeps bignums gets the count of 16-bit digits instead.
  if (wide && run_state().keep_big) {
    // Decimal digits are counted as 4 bits each, so that count is an upper bound, and leading
    // zeros count too. Seventeen hex digits give (68 + 15) / 16 = 5. The count is above 0, which
    // is how expr tells a bignum from a floating literal, whose number is negative.
    int64_t digit_bits = radix == 2 ? 1 : radix == 8 ? 3 : 4;
    r->add_number = ((line_cursor - start) * digit_bits + 15) / 16;
  }
}

// «.startof.(NAME)» and «.sizeof.(NAME)»: the symbols ".startof.NAME" and
// ".sizeof.NAME", which the linker defines.
void start_or_size_of(const std::string &prefix, expression_value *r) {
  char *&line_cursor = as_run().reader->line_cursor;
  // Set first, so that both error returns hand back a constant 0.
  r->op = expr_op::constant;
  r->add_number = 0;
  if (*line_cursor == ' ') ++line_cursor;
  if (*line_cursor != '(') {
    as_error("syntax error in .startof. or .sizeof.");
    return;
  }
  ++line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  std::string name = read_name();
  if (*line_cursor == ' ') ++line_cursor;
  if (name.empty() || *line_cursor != ')') {
    as_error("syntax error in .startof. or .sizeof.");
    return;
  }
  ++line_cursor;
  // The two parts are simply joined: «.sizeof.(.text)» gives the symbol ".sizeof..text".
  asm_symbol *s = symbol_find_or_make(prefix + name);
  s->used = true;
  r->op = expr_op::symbol;
  r->add_symbol = s;
}

// «0f» is a floating literal only when a number follows that does not end
// on "f" or "b" (so that «0f-0b» stays two label references).
bool zero_f_is_float(const char *p) {
  // P points behind the «0f». With «0f1.5» the scan ends after the 5 and the answer is yes; with
  // «0f-0b» it ends on the «b», and with a bare «0f» there is no number, so both are left to the
  // label reading.
  if (is_end_of_statement(*p)) return false;
  const char *q = p;
  if (*q == '+' || *q == '-') ++q;
  const char *digits = q;
  while ((*q >= '0' && *q <= '9') || *q == '.') ++q;
  if (q == digits) return false;
  if ((*q == 'e' || *q == 'E') && (q[1] == '+' || q[1] == '-' || (q[1] >= '0' && q[1] <= '9'))) {
    // Steps over the «e» and the sign or first digit checked above; further digits are optional.
    q += 2;
    while (*q >= '0' && *q <= '9') ++q;
  }
  return *q != 'f' && *q != 'b';
}

// A floating literal after «0» and its type letter: kind `big` with minus
// the lower-case letter as its count.
void floating_operand(char letter, expression_value *r) {
  char *&line_cursor = as_run().reader->line_cursor;
  uint8_t bytes[16];
  // Setting bit 0x20 turns an upper-case letter into its lower-case form, so «0F» and «0f» give
  // the same count.
  char lower = char(letter | 0x20);
  r->op = expr_op::big;
  r->add_number = -int64_t(lower);
  // The bytes are dropped: the call serves to move the cursor over the literal and to learn
  // whether it is valid. A bad one gets -1, still negative, so expr goes on treating it as a
  // float.
  if (read_float_literal(lower == 'f' || lower == 's' ? 'f' : 'd', &line_cursor, bytes) < 0)
    r->add_number = -1;
}

// strchr also finds the terminator of its string, so a NUL has to be ruled out first.
bool is_float_letter(char n) { return n != '\0' && std::strchr("DEFGdefgrRsSpP", n) != nullptr; }

// Reads one operand with its prefix operators and brackets, and one space on either side of it.
// Brackets and unary operators recurse and return early, as the inner call has already skipped the
// space behind their operand.
void operand(expression_value *r, expr_mode mode) {
  char *&line_cursor = as_run().reader->line_cursor;
  operand_level level;
  *r = expression_value{};
  r->is_unsigned = true;
  if (*line_cursor == ' ') ++line_cursor;
  char c = *line_cursor;
  // The count includes this operand, so the 1000 levels allowed are those around it. Once refused,
  // the rest of the statement is skipped, and the enclosing levels find its end instead of more
  // text to recurse into.
  if (run_state().operand_depth - 1 > max_operand_nesting || run_state().nesting_refused) {
    if (!run_state().nesting_refused)
      as_error("expression nested too deeply (limit %d)", max_operand_nesting);
    run_state().nesting_refused = true;
    r->op = expr_op::constant;
    while (!is_end_of_statement(*line_cursor)) ++line_cursor;
    return;
  }
  // Nothing is consumed. expr turns an absent right side into 0 with a warning, but an absent
  // first operand reaches the caller as absent, which lets it tell «nothing there» from 0.
  if (is_end_of_statement(c) || c == ',') {
    r->op = expr_op::absent;
    return;
  }
  if (c >= '1' && c <= '9') {
    integer_constant(10, r);
  } else if (c == '0') {
    char n = line_cursor[1];
    // A leading 0 means octal only before a digit 0 to 7: «017» is 15, while «08» falls through to
    // the decimal reading and is 8.
    if (n >= '0' && n <= '7') {
      ++line_cursor;
      integer_constant(8, r);
    } else if (run_state().keep_big && is_float_letter(n) &&
               (n != 'f' || zero_f_is_float(line_cursor + 2))) {
      line_cursor += 2;
      floating_operand(n, r);
    } else if (n == 'x' || n == 'X') {
      line_cursor += 2;
      integer_constant(16, r);
    } else if ((n == 'b' || n == 'B') && (line_cursor[2] == '0' || line_cursor[2] == '1')) {
      line_cursor += 2;
      integer_constant(2, r);
    } else {
      integer_constant(10, r);
    }
  } else if (c == '(' || c == '[') {
    ++line_cursor;
    // Rank 0 admits every operator, whatever the rank outside the brackets.
    expr(0, r, mode);
    char close = c == '(' ? ')' : ']';
    if (*line_cursor == close) {
      ++line_cursor;
      if (*line_cursor == ' ') ++line_cursor;
    } else if (!run_state().nesting_refused) {
      as_error("missing '%c'", close);
    }
    return;
  } else if (c == '.' && !is_name_char(line_cursor[1])) {
    ++line_cursor;
    // A deferred expression is read again at each use, so it gets the location symbol itself.
    // Otherwise the place is fixed now: as a number in the absolute section, as a temporary symbol
    // elsewhere.
    if (mode == defer_mode) {
      r->op = expr_op::symbol;
      r->add_symbol = location_symbol();
    } else if (as_run().frags->now_section == as_run().frags->absolute_section) {
      r->op = expr_op::constant;
      r->add_number = as_run().frags->absolute_offset;
    } else {
      r->op = expr_op::symbol;
      r->add_symbol = symbol_temp_new_now();
    }
  } else if (c == '-' || c == '+' || c == '!' || c == '~') {
    ++line_cursor;
    // Only an operand is read, not an expression, so a prefix operator binds tighter than any
    // binary one: -2+3 is 1. Several are applied from the inside out: -~1 is -(-2) = 2.
    operand(r, mode);
    if (c == '+') return;
    if (r->op == expr_op::big && run_state().keep_big) {
      // A bignum or floating literal stays one («!» of a bignum is 0).
      if (c == '!') {
        r->op = expr_op::constant;
        r->add_number = 0;
      }
    } else if (r->op == expr_op::constant || r->op == expr_op::big) {
      if (c == '-') {
        // Negated as unsigned, because negating the lowest int64_t would overflow; here it yields
        // itself.
        r->add_number = int64_t(0 - uint64_t(r->add_number));
        r->is_unsigned = false;
      } else if (c == '~')
        r->add_number = ~r->add_number;
      else
        r->add_number = r->add_number == 0;
    } else if (r->op == expr_op::illegal || r->op == expr_op::absent) {
      as_warning("Unary operator %c ignored because bad operand follows", c);
    } else {
      // The operand is copied before *r is reset, since its value moves into the expression symbol
      // the new node refers to.
      expression_value inner = *r;
      *r = expression_value{};
      r->op = c == '-' ? expr_op::uminus : c == '~' ? expr_op::bit_not : expr_op::logical_not;
      r->add_symbol = make_expr_symbol(inner);
    }
    return;
  } else if (is_name_begin(c) || c == '"') {
    // Quoting turns off the special meaning: ".sizeof." in quotes is an ordinary symbol name.
    bool quoted = c == '"';
    std::string name = read_name();
    if (!quoted &&
        (strcasecmp(name.c_str(), ".startof.") == 0 || strcasecmp(name.c_str(), ".sizeof.") == 0)) {
      // The names are compared without regard to case and first differ at their third character,
      // «t» against «i».
      start_or_size_of(name[2] == 't' || name[2] == 'T' ? ".startof." : ".sizeof.", r);
      if (*line_cursor == ' ') ++line_cursor;
      return;
    }
    asm_symbol *s = symbol_find_or_make(name);
    mark_symbol_used(s);
    if (mode != defer_mode && s->forward_ref) {
      // Frozen here: the equate over the values its symbols have now.
      s = clone_forward_reference(s, false);
      resolved_value now = resolve_symbol_value(s);
      // Only a plain number folds here. Any other value goes through the cases below, with the
      // clone in place of the symbol.
      if (now.ok && now.section == as_run().frags->absolute_section && now.base == nullptr) {
        r->op = expr_op::constant;
        r->add_number = now.value;
        if (*line_cursor == ' ') ++line_cursor;
        return;
      }
    }
    // Must come before the folding cases: a symbol folded now could no longer change between uses.
    if (mode == defer_mode) {
      r->op = expr_op::symbol;
      r->add_symbol = s;
    } else if (s->section == as_run().frags->absolute_section && !symbol_needs_reloc(s) &&
               s->at_frag == nullptr) {
      r->op = expr_op::constant;
      r->add_number = s->value;
    } else if (s->section == as_run().frags->expression_section && !symbol_needs_reloc(s) &&
               s->expr.op == expr_op::constant) {
      r->op = expr_op::constant;
      r->add_number = s->expr.add_number;
    } else if (s->section == as_run().frags->register_section) {
      r->op = expr_op::register_;
      r->add_number = s->value;
    } else {
      // The value is not known yet, or is an address: the reference is kept, with no offset.
      r->op = expr_op::symbol;
      r->add_symbol = s;
    }
  } else {
    as_error("bad expression");
    r->op = expr_op::constant;
    r->add_number = 0;
    // One character is skipped so that reading advances. It cannot be the end of the statement,
    // which was handled further up.
    ++line_cursor;
  }
  if (*line_cursor == ' ') ++line_cursor;
}

// The distance A - B between two symbols when it is known now: one symbol,
// or labels in one frag or across frags of fixed size (as a listing makes
// one per line).
bool known_distance(const asm_symbol *a, const asm_symbol *b, int64_t *d) {
  *d = 0;
  // Holds even for an undefined symbol, as its value cancels out.
  if (a == b) return true;
  if (!a->is_label || !b->is_label || a->section != b->section) return false;
  // The distance from the start of B's frag to that of A's. With A at 4 in its frag, B at 10 in an
  // earlier one and 16 between the frags, A - B is 4 - 10 + 16 = 10.
  int64_t between = 0;
  if (a->at_frag != b->at_frag && !frag_fixed_distance(b->at_frag, a->at_frag, &between))
    return false;
  *d = a->value - b->value + between;
  return true;
}

}  // namespace

// The section an operand's value lies in, as far as the reader knows.
section_info *operand_section(const expression_value &e) {
  switch (e.op) {
    case expr_op::constant:
      return as_run().frags->absolute_section;
    case expr_op::register_:
      return as_run().frags->register_section;
    case expr_op::symbol:
      // A common symbol counts as undefined, whatever section it carries.
      return e.add_symbol->is_common ? as_run().frags->undefined_section : e.add_symbol->section;
    default:
      return as_run().frags->expression_section;
  }
}

// RANK is that of the operator to the left, or 0 at the start. Only stronger operators are taken,
// so equal ones group from the left: in 10-4-3 the inner call reads 4 and stops at the second «-»,
// giving 6 and then 3. In 2+3*4 the inner call takes the «*» first.
void expr(int rank, expression_value *result, expr_mode mode) {
  operand(result, mode);
  int length;
  expr_op op = peek_operator(&length);
  while (op != expr_op::illegal && rank_of(op) > rank) {
    as_run().reader->line_cursor += length;
    expression_value right;
    expr(rank_of(op), &right, mode);
    if (right.op == expr_op::absent) {
      as_warning("missing operand; zero assumed");
      right.op = expr_op::constant;
      right.add_number = 0;
    }
    if (result->op == expr_op::big) {
      // Only a caller that keeps bignums sees floats; elsewhere the
      // number is a bignum's low bits.
      if (!run_state().keep_big || result->add_number > 0)
        as_warning("left operand is a bignum; integer 0 assumed");
      else
        as_warning("left operand is a float; integer 0 assumed");
      *result = expression_value{};
      result->op = expr_op::constant;
      result->is_unsigned = true;
    }
    if (right.op == expr_op::big) {
      if (!run_state().keep_big || right.add_number > 0)
        as_warning("right operand is a bignum; integer 0 assumed");
      else
        as_warning("right operand is a float; integer 0 assumed");
      right = expression_value{};
      right.op = expr_op::constant;
      right.is_unsigned = true;
    }
    int next_length;
    expr_op next = peek_operator(&next_length);
    // Symbols of two different real sections cannot be combined; anything
    // involving an undefined, absolute or not yet known value can.
    section_info *left_section = operand_section(*result), *right_section = operand_section(right);
    if (left_section != right_section && !left_section->pseudo && !right_section->pseudo)
      as_error("operation combines symbols in different segments");
    int64_t d = 0;
    if (result->op == expr_op::constant && right.op == expr_op::constant) {
      int64_t r = right.add_number;
      if ((op == expr_op::divide || op == expr_op::modulus) && r == 0) {
        as_warning("division by zero");
        // Dividing by 1 instead keeps the fold defined: 7/0 gives 7 and 7%0 gives 0.
        r = 1;
      }
      // As unsigned, a negative count becomes huge, so one comparison catches both ends of the
      // range. The result is then 0.
      if ((op == expr_op::lshift || op == expr_op::rshift) && uint64_t(r) >= 64) {
        source_location here = current_source_location();
        as_value_out_of_range("shift count", r, 0, 63, here.known ? here.file.c_str() : nullptr,
                              here.line, false);
        result->add_number = 0;
      } else {
        result->add_number = apply_operator(op, result->add_number, r);
      }
    } else if (op == expr_op::add && right.op == expr_op::constant &&
               result->op == expr_op::symbol) {
      result->add_number = int64_t(uint64_t(result->add_number) + uint64_t(right.add_number));
    } else if (op == expr_op::add && result->op == expr_op::constant &&
               right.op == expr_op::symbol) {
      // The number is saved because *result is overwritten by the symbol side: 4 + (sym+8) becomes
      // sym+12.
      int64_t n = result->add_number;
      *result = right;
      result->add_number = int64_t(uint64_t(result->add_number) + uint64_t(n));
    } else if (op == expr_op::subtract && right.op == expr_op::constant &&
               result->op == expr_op::symbol) {
      result->add_number = int64_t(uint64_t(result->add_number) - uint64_t(right.add_number));
    } else if (op == expr_op::subtract && result->op == expr_op::symbol &&
               right.op == expr_op::symbol &&
               known_distance(result->add_symbol, right.add_symbol, &d)) {
      // The two offsets join the distance: (a+6) - (b+2) with a 10 bytes behind b is 6 - 2 + 10 =
      // 14.
      result->op = expr_op::constant;
      result->add_number = result->add_number - right.add_number + d;
      result->add_symbol = nullptr;
    } else if (op == expr_op::subtract && result->op == expr_op::symbol &&
               right.op == expr_op::symbol) {
      // The distance is not known yet, so the difference stays open with one net offset: (a+8) -
      // (b+3) is kept as a - b + 5. fix_new_expression reads just these three fields.
      result->op = expr_op::subtract;
      result->right_symbol = right.add_symbol;
      result->add_number -= right.add_number;
    } else {
      // Built aside, since as_symbol still needs the old *result. Offsets stay with the wrapped
      // sides.
      expression_value node;
      node.op = op;
      node.add_symbol = as_symbol(*result);
      node.right_symbol = as_symbol(right);
      *result = node;
    }
    op = next;
    length = next_length;
  }
  // A wide literal standing alone keeps its low 64 bits for the callers.
  if (rank == 0 && result->op == expr_op::big && !run_state().keep_big)
    result->op = expr_op::constant;
}

template struct state_deleter<expressions_state>;
template owned_state<expressions_state> make_state<expressions_state>();
