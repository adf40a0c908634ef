// What the hand-written expression grammars of the other languages share:
// the parse-stack bound (every nesting level counts one entry, so deep
// nesting ends in "memory exhausted" and never in a host stack overflow),
// the syntax-error message forms, and running a parse on a stack deep
// enough for the bound.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>

#include "zek/value/expprint.h"
#include "zeksupport/attributes.h"

struct parser_state;
struct type;

// The largest parse stack: 200 entries doubling up to this many.
constexpr int grammar_max_depth = 10000;

enum class grammar_message_form {
  with_article,     // "A %s in expression, near `%s'."
  without_article,  // "%s in expression, near `%s'."
};

// Raises the syntax-error form with MESSAGE ("syntax error", "memory
// exhausted") and the text from NEAR on.
[[noreturn]] void raise_grammar_error(grammar_message_form form, const char *message,
                                      const char *near);

// One parse's nesting count; a guard per entered construct.
class grammar_depth {
 public:
  grammar_depth(grammar_message_form form, parser_state *ps) : form_(form), ps_(ps) {}

  class guard {
   public:
    explicit guard(grammar_depth &d);
    ~guard() { --d_.depth_; }
    guard(const guard &) = delete;
    guard &operator=(const guard &) = delete;

   private:
    grammar_depth &d_;
  };

 private:
  grammar_message_form form_;
  parser_state *ps_;
  int depth_ = 0;
};

// Runs PARSE over the state's text on a stack deep enough for the bound;
// an exception PARSE throws is thrown again here.
int run_grammar(parser_state *ps, const std::function<int()> &parse);

// The row of ROWS (each with a `text` of LEN characters) that LEXPTR starts
// with, LEXPTR moved past it; null, LEXPTR unmoved, when none does.
template <class Row, size_t N>
const Row *grammar_take_op(const char *&lexptr, const Row (&rows)[N], size_t len) {
  for (const Row &row : rows)
    if (std::strncmp(lexptr, row.text, len) == 0) {
      lexptr += len;
      return &row;
    }
  return nullptr;
}

// The longest operator LEXPTR starts with: a row of THREE, else of TWO.
template <class Row, size_t N3, size_t N2>
const Row *grammar_take_op(const char *&lexptr, const Row (&three)[N3], const Row (&two)[N2]) {
  if (const Row *row = grammar_take_op(lexptr, three, 3)) return row;
  return grammar_take_op(lexptr, two, 2);
}

// Emits the constant N of type T.
void grammar_emit_long(parser_state *ps, type *t, int64_t n);
// Emits T as a type expression.
void grammar_emit_type(parser_state *ps, type *t);

// Reads the LEN digits at P in BASE with their `l' and `u' suffixes (either
// case), counting the `l's: false when a character is no digit of BASE or a
// digit follows a suffix; "Numeric constant too large." past 64 bits.
bool grammar_scan_c_integer(const char *p, int len, int base, uint64_t *value, int *long_count,
                            bool *unsigned_p);

// The punctuation the lexers treat alike, at the text's next character:
// a blank is skipped; a bracket of OPEN opens a nesting level and one of
// CLOSE closes it, except that at level 0 it ends the expression unread; a
// "," at level 0 ends the expression when the parse stops at commas.  The
// result is the character's token, END_TOKEN for an end, grammar_blank for
// a blank, or grammar_other when the character is none of these.
constexpr int grammar_blank = -1;
constexpr int grammar_other = -2;
int grammar_take_punctuation(parser_state *ps, int *depth, const char *open, const char *close,
                             int end_token);

// The operator rows the C family prints alike: the binary operators from
// "," to "@", and the prefix operators from "-" to "--" (without C's unary
// plus and alignof).
inline constexpr operator_print_entry c_family_binary_operators[] = {
    {",", BINOP_COMMA, prec_comma, 0},
    {"=", BINOP_ASSIGN, prec_assign, 1},
    {"||", BINOP_LOGICAL_OR, prec_logical_or, 0},
    {"&&", BINOP_LOGICAL_AND, prec_logical_and, 0},
    {"|", BINOP_BITWISE_IOR, prec_bitwise_ior, 0},
    {"^", BINOP_BITWISE_XOR, prec_bitwise_xor, 0},
    {"&", BINOP_BITWISE_AND, prec_bitwise_and, 0},
    {"==", BINOP_EQUAL, prec_equal, 0},
    {"!=", BINOP_NOTEQUAL, prec_equal, 0},
    {"<=", BINOP_LEQ, prec_order, 0},
    {">=", BINOP_GEQ, prec_order, 0},
    {">", BINOP_GTR, prec_order, 0},
    {"<", BINOP_LESS, prec_order, 0},
    {">>", BINOP_RSH, prec_shift, 0},
    {"<<", BINOP_LSH, prec_shift, 0},
    {"+", BINOP_ADD, prec_add, 0},
    {"-", BINOP_SUB, prec_add, 0},
    {"*", BINOP_MUL, prec_mul, 0},
    {"/", BINOP_DIV, prec_mul, 0},
    {"%", BINOP_REM, prec_mul, 0},
    {"@", BINOP_REPEAT, prec_repeat, 0},
};
inline constexpr operator_print_entry c_family_prefix_operators[] = {
    {"-", UNOP_NEG, prec_prefix, 0},           {"!", UNOP_LOGICAL_NOT, prec_prefix, 0},
    {"~", UNOP_COMPLEMENT, prec_prefix, 0},    {"*", UNOP_IND, prec_prefix, 0},
    {"&", UNOP_ADDR, prec_prefix, 0},          {"sizeof ", UNOP_SIZEOF, prec_prefix, 0},
    {"++", UNOP_PREINCREMENT, prec_prefix, 0}, {"--", UNOP_PREDECREMENT, prec_prefix, 0},
};

// An operator table made of RUNS of rows in order, ended by the row with
// no text.
template <size_t... N>
constexpr std::array<operator_print_entry, (N + ... + 0) + 1> operator_table(
    const operator_print_entry (&...runs)[N]) {
  std::array<operator_print_entry, (N + ... + 0) + 1> table{};
  size_t at = 0;
  ((std::copy(runs, runs + N, table.begin() + static_cast<ptrdiff_t>(at)), at += N), ...);
  table[at] = {nullptr, OP_NULL, prec_none, 0};
  return table;
}
