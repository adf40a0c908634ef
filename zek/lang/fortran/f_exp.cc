// The Fortran expression parser: a lexer for Fortran's dot operators,
// logical literals, type keywords, intrinsics, numbers with the "d"
// exponent and apostrophe-quoted text, and a recursive-descent grammar with
// the productions and precedences of the language's LALR grammar.  It
// writes postfix elements as it goes; every nesting level counts against
// the shared parse-stack bound.
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/lang/fortran/f_lang.h"
#include "zek/lang/grammar_support.h"
#include "zek/lang/language.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/parse.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_access.h"
#include "zeksupport/errors.h"
#include "zek/symtab/symtab_lookup.h"

namespace {

// Turns the text at ps->lexptr into postfix elements, starting from f_parse, which runs one
// f_parser inside run_grammar. The parser holds one token of lookahead: advance() calls lex(),
// which moves ps->lexptr and leaves the token's kind in tok and its details in val. Productions
// call one another from loosest to tightest binding and write an operator after its operands.
// Since the next advance() may overwrite val, a production has to emit or copy what it needs from
// val first. Numbers go through f_parse_number, which also decides whether an unknown name can be
// read as digits.
enum f_token : int {
  END = 0,
  INT = 258,
  FLOAT,
  STRING_LITERAL,
  BOOLEAN_LITERAL,
  NAME,
  TYPENAME,
  NAME_OR_INT,
  SIZEOF,
  KIND,
  ERROR,
  INT_KEYWORD,
  INT_S2_KEYWORD,
  LOGICAL_S1_KEYWORD,
  LOGICAL_S2_KEYWORD,
  LOGICAL_S8_KEYWORD,
  LOGICAL_KEYWORD,
  REAL_KEYWORD,
  REAL_S8_KEYWORD,
  REAL_S16_KEYWORD,
  COMPLEX_KEYWORD,
  COMPLEX_S8_KEYWORD,
  COMPLEX_S16_KEYWORD,
  COMPLEX_S32_KEYWORD,
  BOOL_AND,
  BOOL_OR,
  BOOL_NOT,
  SINGLE,
  DOUBLE,
  PRECISION,
  CHARACTER,
  DOLLAR_VARIABLE,
  ASSIGN_MODIFY,
  UNOP_INTRINSIC,
  BINOP_INTRINSIC,
  EQUAL = 293,
  NOTEQUAL,
  LESSTHAN,
  GREATERTHAN,
  LEQ,
  GEQ,
  STARSTAR = 301,
  CONCAT,
};

// One fixed spelling and the token it gives. BINOP_END in op means that the token carries no
// opcode of its own; the parser then picks one from the token. Only lex_name looks at
// case_sensitive, while lex compares operators without regard to case.
struct token_row {
  const char *text;
  int token;
  exp_opcode op;
  bool case_sensitive;
};

// The relational operators in both of the language's spellings, and
// concatenation; a two-character one is tried before its one-character
// prefix.
constexpr token_row operator_tokens[] = {
    {".and.", BOOL_AND, BINOP_END, false}, {".or.", BOOL_OR, BINOP_END, false},
    {".not.", BOOL_NOT, BINOP_END, false}, {".eq.", EQUAL, BINOP_END, false},
    {".eqv.", EQUAL, BINOP_END, false},    {".neqv.", NOTEQUAL, BINOP_END, false},
    {".ne.", NOTEQUAL, BINOP_END, false},  {".le.", LEQ, BINOP_END, false},
    {".ge.", GEQ, BINOP_END, false},       {".gt.", GREATERTHAN, BINOP_END, false},
    {".lt.", LESSTHAN, BINOP_END, false},  {"==", EQUAL, BINOP_END, true},
    {"//", CONCAT, BINOP_CONCAT, true},    {"/=", NOTEQUAL, BINOP_END, true},
    {"<=", LEQ, BINOP_END, true},          {">=", GEQ, BINOP_END, true},
    {"<", LESSTHAN, BINOP_END, true},      {">", GREATERTHAN, BINOP_END, true},
};

// lex_name compares whole words, so the order of rows does not matter. Type keywords match in
// lower case only, whereas the intrinsics match in any case: "KIND" is the keyword, but "REAL"
// goes on to symbol and type lookup.
constexpr token_row keywords[] = {
    {"complex_16", COMPLEX_S16_KEYWORD, BINOP_END, true},
    {"complex_32", COMPLEX_S32_KEYWORD, BINOP_END, true},
    {"character", CHARACTER, BINOP_END, true},
    {"integer_2", INT_S2_KEYWORD, BINOP_END, true},
    {"logical_1", LOGICAL_S1_KEYWORD, BINOP_END, true},
    {"logical_2", LOGICAL_S2_KEYWORD, BINOP_END, true},
    {"logical_8", LOGICAL_S8_KEYWORD, BINOP_END, true},
    {"complex_8", COMPLEX_S8_KEYWORD, BINOP_END, true},
    {"integer", INT_KEYWORD, BINOP_END, true},
    {"logical", LOGICAL_KEYWORD, BINOP_END, true},
    {"real_16", REAL_S16_KEYWORD, BINOP_END, true},
    {"complex", COMPLEX_KEYWORD, BINOP_END, true},
    {"sizeof", SIZEOF, BINOP_END, true},
    {"real_8", REAL_S8_KEYWORD, BINOP_END, true},
    {"real", REAL_KEYWORD, BINOP_END, true},
    {"single", SINGLE, BINOP_END, true},
    {"double", DOUBLE, BINOP_END, true},
    {"precision", PRECISION, BINOP_END, true},
    {"kind", KIND, BINOP_END, false},
    {"abs", UNOP_INTRINSIC, UNOP_ABS, false},
    {"mod", BINOP_INTRINSIC, BINOP_MOD, false},
    {"floor", UNOP_INTRINSIC, UNOP_FORTRAN_FLOOR, false},
    {"ceiling", UNOP_INTRINSIC, UNOP_FORTRAN_CEILING, false},
    {"modulo", BINOP_INTRINSIC, BINOP_FORTRAN_MODULO, false},
    {"cmplx", BINOP_INTRINSIC, BINOP_FORTRAN_CMPLX, false},
};

struct token_value {
  // For a name this points into the input and is not null-terminated, so length must be used with
  // it. For a string literal it points into literal_buffer.
  const char *ptr = nullptr;
  int length = 0;
  int64_t ival = 0;
  type *t = nullptr;
  uint8_t fbytes[16] = {};
  block_symbol sym;
  exp_opcode op = OP_NULL;
};

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The literal text, reused from parse to parse.
std::string &literal_buffer() {
  // Static, so the text outlives the lex() call that built it. The next literal overwrites it, so
  // a literal must be emitted before the parser advances.
  static std::string buffer;
  return buffer;
}

class f_parser {
 public:
  explicit f_parser(parser_state *state)
      : ps(state),
        depth(grammar_message_form::with_article, state),
        ft(f_builtin_types(state->arch())) {}

  int parse();

 private:
  int lex(token_value *v);
  int lex_number(token_value *v);
  int lex_name(token_value *v);
  void advance() { tok = lex(&val); }
  // prev_lexptr is where the lookahead token starts, so the message points at the offending token
  // and not past it.
  [[noreturn]] void syntax_error() {
    raise_grammar_error(grammar_message_form::with_article, "syntax error",
                        ps->prev_lexptr ? ps->prev_lexptr : ps->lexptr);
  }
  void expect(int t) {
    if (tok != t) syntax_error();
    advance();
  }
  bool starts_type(int t) const;
  bool starts_expression(int t) const;

  void parse_exp();
  void parse_assign();
  void parse_binary(int min_level);
  void parse_component();
  void parse_unary();
  void parse_primary();
  void parse_call_args();
  void parse_paren();
  void parse_variable();
  type *parse_type();
  type *parse_typebase();
  type *apply_kind(type *t, int64_t kind);

  parser_state *ps;
  grammar_depth depth;
  const f_builtin_types_record *ft;
  // Shared with grammar_take_punctuation through its address; parse_unary saves and restores it
  // when it rereads a "(".
  int paren_depth = 0;
  int tok = END;
  token_value val;
};

int f_parser::lex(token_value *v) {
  while (true) {
    // Recorded again after each blank, so that it ends up at the start of the token itself.
    ps->prev_lexptr = ps->lexptr;
    const char *p = ps->lexptr;
    if (*p == '.') {
      if (strncasecmp(p, ".true.", 6) == 0 || strncasecmp(p, ".false.", 7) == 0) {
        bool t = strncasecmp(p, ".true.", 6) == 0;
        ps->lexptr += t ? 6 : 7;
        v->ival = t ? 1 : 0;
        return BOOLEAN_LITERAL;
      }
    }
    // Runs before the single-character tokens below, so "a//b" is a concatenation and "a/=b" a
    // comparison, not a division followed by something else.
    for (const token_row &row : operator_tokens) {
      size_t n = std::strlen(row.text);
      if (strncasecmp(p, row.text, n) == 0) {
        ps->lexptr += n;
        v->op = row.op;
        return row.token;
      }
    }
    // Has to be seen before single characters are taken, or "2**3" would give two "*" tokens.
    if (p[0] == '*' && p[1] == '*') {
      ps->lexptr += 2;
      v->op = BINOP_EXP;
      return STARSTAR;
    }
    {
      // A blank restarts the loop, grammar_other leaves the character to the code below, and any
      // other result is already the token to return.
      int punctuation = grammar_take_punctuation(ps, &paren_depth, "(", ")", END);
      if (punctuation == grammar_blank) continue;
      if (punctuation != grammar_other) return punctuation;
    }
    char c = *p;
    switch (c) {
      case '\0':
        return END;
      case '.':
        // ".5" is a number. A lone "." becomes a token that no production accepts, so it ends in a
        // syntax error.
        if (is_digit(p[1])) return lex_number(v);
        ++ps->lexptr;
        return c;
      case '\'': {
        std::string &buffer = literal_buffer();
        buffer.clear();
        const char *q = p + 1;
        while (true) {
          if (*q == '\0') raise_error("Invalid character '%c' in expression.", '\'');
          // A doubled apostrophe stands for one in the text: 'it''s' gives the four characters
          // it's. A single one closes the literal.
          if (*q == '\'') {
            if (q[1] == '\'') {
              buffer += '\'';
              q += 2;
              continue;
            }
            break;
          }
          buffer += *q++;
        }
        // An empty literal is refused, with the same message as an unterminated one.
        if (buffer.empty()) raise_error("Invalid character '%c' in expression.", '\'');
        ps->lexptr = q + 1;
        v->ptr = buffer.c_str();
        v->length = static_cast<int>(buffer.size());
        return STRING_LITERAL;
      }
      default:
        break;
    }
    if (is_digit(c)) return lex_number(v);
    // The terminating null was handled in the switch; strchr would otherwise find it at the end of
    // this list and step past the input.
    if (std::strchr("!%&*+-/:<=>?[]^{|}~@", c)) {
      ++ps->lexptr;
      return c;
    }
    return lex_name(v);
  }
}

int f_parser::lex_number(token_value *v) {
  const char *start = ps->lexptr;
  const char *p = start;
  // When set, letters are digits, so "e" and "d" do not start an exponent. An input radix above 10
  // therefore reads "1e5" as an integer.
  bool hex = radix_config.input_radix > 10;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    p += 2;
    hex = true;
  } else if (p[0] == '0' && (p[1] == 'd' || p[1] == 'D' || p[1] == 't' || p[1] == 'T')) {
    // Stepping over the prefix keeps the "d" of "0d12" from being taken as an exponent. The prefix
    // stays in the text passed on, where f_parse_number uses it to choose base 10.
    p += 2;
    hex = false;
  }
  bool dot = false, e_exp = false, d_exp = false;
  // Finds the extent of the number and leaves validation to f_parse_number. "1.5d-3" is taken
  // whole because its "-" directly follows the exponent letter, while "1-2" stops after "1".
  // Letters are swallowed too, so "12abc" in radix 10 is one invalid number and not 12 followed by
  // a name.
  for (;; ++p) {
    char c = *p;
    if (!hex && !e_exp && (c == 'e' || c == 'E')) {
      // dot is set as well, so a "." after the exponent ends the number.
      e_exp = dot = true;
    } else if (!hex && !d_exp && (c == 'd' || c == 'D')) {
      d_exp = dot = true;
    } else if (!hex && !dot && c == '.') {
      dot = true;
    } else if ((c == '+' || c == '-') && ((e_exp && (p[-1] == 'e' || p[-1] == 'E')) ||
                                          (d_exp && (p[-1] == 'd' || p[-1] == 'D')))) {
      continue;
    } else if (!is_digit(c) && !is_letter(c)) {
      break;
    }
  }
  int length = static_cast<int>(p - start);
  int result = f_parse_number(ps, start, length, dot || e_exp || d_exp, &v->ival, &v->t, v->fbytes);
  if (result == ERROR)
    raise_error("Invalid number \"%s\".", std::string(start, static_cast<size_t>(length)).c_str());
  ps->lexptr = p;
  return result;
}

int f_parser::lex_name(token_value *v) {
  const char *start = ps->lexptr;
  char c = *start;
  if (c != '$' && c != '_' && !is_letter(c))
    raise_error("Invalid character '%c' in expression.", c);
  // ":" is part of a name, so "mod::var" is looked up as a single word.
  const char *p = start + 1;
  while (*p == '$' || *p == '_' || *p == ':' || is_digit(*p) || is_letter(*p)) ++p;
  size_t length = static_cast<size_t>(p - start);
  // A lower-case "if" ends the expression. Returning before lexptr moves leaves "if" and what
  // follows it unread for the caller.
  if (length == 2 && start[0] == 'i' && start[1] == 'f') return END;
  ps->lexptr = p;
  for (const token_row &row : keywords) {
    if (std::strlen(row.text) != length) continue;
    bool same = row.case_sensitive ? std::strncmp(row.text, start, length) == 0
                                   : strncasecmp(row.text, start, length) == 0;
    if (same) {
      v->op = row.op;
      return row.token;
    }
  }
  v->ptr = start;
  v->length = static_cast<int>(length);
  // Clears the symbol of an earlier name, since parse_variable takes a non-null symbol here as
  // proof that lookup succeeded.
  v->sym = {};
  if (c == '$') {
    // The lexer itself writes the elements for a "$" name; parse_primary has nothing to emit for
    // DOLLAR_VARIABLE and just steps past it.
    emit_dollar_variable(ps, {start, static_cast<int>(length)});
    return DOLLAR_VARIABLE;
  }
  std::string name(start, length);
  // The first domain with a match wins, so a structure name hides a variable of the same name.
  static const int domains[] = {STRUCT_DOMAIN, VAR_DOMAIN, MODULE_DOMAIN};
  block_symbol found;
  for (int domain : domains) {
    found = lookup_symbol_in_scope(name.c_str(), ps->context_block, domain);
    if (found.sym) break;
  }
  if (found.sym && symbol_is_typedef(found.sym)) {
    v->t = found.sym->sym_type;
    return TYPENAME;
  }
  // Tested before the plain symbol below, so a primitive type name wins over a variable spelled
  // the same way.
  if (type *t = language_primitive_type_by_name(ps->language(), ps->arch(), name.c_str())) {
    v->t = t;
    return TYPENAME;
  }
  if (found.sym) {
    v->sym = found;
    return NAME;
  }
  int radix = static_cast<int>(radix_config.input_radix);
  // True for letters that are digits in the input radix: with radix 16 that is a to f, with radix
  // 10 or less none. An unknown "ff" in radix 16 thus becomes NAME_OR_INT with the value 255, and
  // ptr still holds its spelling for use after "%".
  bool digit_start = (c >= 'a' && c < 'a' + radix - 10) || (c >= 'A' && c < 'A' + radix - 10);
  if (digit_start) {
    uint8_t bytes[16];
    if (f_parse_number(ps, start, static_cast<int>(length), false, &v->ival, &v->t, bytes) == INT)
      return NAME_OR_INT;
  }
  // No symbol was found; parse_variable tries the minimal symbols next and raises the error if
  // that fails too.
  return NAME;
}

// The list has to agree with the cases of parse_typebase: a token missing here is never tried as a
// type, and one missing there ends in a syntax error.
bool f_parser::starts_type(int t) const {
  switch (t) {
    case TYPENAME:
    case INT_KEYWORD:
    case INT_S2_KEYWORD:
    case CHARACTER:
    case LOGICAL_S8_KEYWORD:
    case LOGICAL_KEYWORD:
    case LOGICAL_S2_KEYWORD:
    case LOGICAL_S1_KEYWORD:
    case REAL_KEYWORD:
    case REAL_S8_KEYWORD:
    case REAL_S16_KEYWORD:
    case COMPLEX_KEYWORD:
    case COMPLEX_S8_KEYWORD:
    case COMPLEX_S16_KEYWORD:
    case COMPLEX_S32_KEYWORD:
    case SINGLE:
    case DOUBLE:
      return true;
    default:
      return false;
  }
}

// Asked after "sizeof(type)" to see whether a cast operand follows. "*", "&" and "-" count as
// openers, so in that place they are read as prefix operators and not as binary ones.
bool f_parser::starts_expression(int t) const {
  switch (t) {
    case INT:
    case FLOAT:
    case STRING_LITERAL:
    case BOOLEAN_LITERAL:
    case NAME:
    case NAME_OR_INT:
    case SIZEOF:
    case KIND:
    case BOOL_NOT:
    case DOLLAR_VARIABLE:
    case UNOP_INTRINSIC:
    case BINOP_INTRINSIC:
    case '(':
    case '*':
    case '&':
    case '-':
    case '~':
      return true;
    default:
      return false;
  }
}

int f_parser::parse() {
  advance();
  // Input that opens with a type must be a type to its end, as in "integer*8"; a type element is
  // then all that is written.
  if (starts_type(tok)) {
    type *t = parse_type();
    if (tok != END) syntax_error();
    grammar_emit_type(ps, t);
    return 0;
  }
  parse_exp();
  if (tok != END) syntax_error();
  return 0;
}

void f_parser::parse_exp() { parse_assign(); }

// "=" is right associative.
void f_parser::parse_assign() {
  // 5 is the lowest level in binary_rows, so the left side takes in every binary operator before
  // "=" is looked at. "a=b=3" comes out as a, b, 3, assign, assign.
  parse_binary(5);
  if (tok == '=') {
    grammar_depth::guard g(depth);
    advance();
    parse_assign();
    emit_opcode(ps, BINOP_ASSIGN);
  }
}

// A higher level binds tighter, and rows with equal levels group together. Apart from "**", they
// do so from the left.
struct binary_row {
  int token;
  int level;
  exp_opcode op;
};
// "@" sits below "+", so "a@n+1" repeats a n+1 times. Concatenation sits above the comparisons, so
// "a//b==c" compares the joined text.
constexpr binary_row binary_rows[] = {
    {BOOL_OR, 5, BINOP_LOGICAL_OR}, {BOOL_AND, 6, BINOP_LOGICAL_AND},
    {'|', 7, BINOP_BITWISE_IOR},    {'^', 8, BINOP_BITWISE_XOR},
    {'&', 9, BINOP_BITWISE_AND},    {EQUAL, 10, BINOP_EQUAL},
    {NOTEQUAL, 10, BINOP_NOTEQUAL}, {LESSTHAN, 11, BINOP_LESS},
    {GREATERTHAN, 11, BINOP_GTR},   {LEQ, 11, BINOP_LEQ},
    {GEQ, 11, BINOP_GEQ},           {CONCAT, 12, BINOP_CONCAT},
    {'@', 13, BINOP_REPEAT},        {'+', 14, BINOP_ADD},
    {'-', 14, BINOP_SUB},           {'*', 15, BINOP_MUL},
    {'/', 15, BINOP_DIV},           {STARSTAR, 16, BINOP_EXP},
};

// Precedence climbing over the binary levels; "**" is right associative.
void f_parser::parse_binary(int min_level) {
  parse_component();
  while (true) {
    const binary_row *row = nullptr;
    for (const binary_row &r : binary_rows)
      if (r.token == tok) row = &r;
    // A token that is no binary operator, such as ")" or END, stops the loop, as does one that
    // binds too loosely for this call; the token stays in tok for the caller.
    if (row == nullptr || row->level < min_level) return;
    advance();
    grammar_depth::guard g(depth);
    // One level up makes an operator left associative: in "8-3-2" the right operand is just 3, and
    // the loop then subtracts 2, giving 3. Staying on the same level for "**" lets the recursion
    // take the rest: "2**3**2" is 2**9, or 512.
    parse_binary(row->op == BINOP_EXP ? row->level : row->level + 1);
    emit_opcode(ps, row->op);
  }
}

// "%" selects a component of what a prefix operator made; calls and
// subscripts of the component follow.
void f_parser::parse_component() {
  parse_unary();
  while (tok == '%') {
    advance();
    // The lexer classifies a word without knowing that it follows "%", so a component whose name
    // is also a type, or reads as digits in the input radix, arrives as TYPENAME or NAME_OR_INT.
    if (tok != NAME && tok != TYPENAME && tok != NAME_OR_INT) syntax_error();
    // An element that carries data has its opcode on both sides of the data; other productions
    // here write theirs the same way.
    emit_opcode(ps, STRUCTOP_STRUCT);
    emit_string(ps, {val.ptr, val.length});
    emit_opcode(ps, STRUCTOP_STRUCT);
    advance();
    while (tok == '(') parse_call_args();
  }
}

void f_parser::parse_unary() {
  exp_opcode op;
  switch (tok) {
    case '*':
      op = UNOP_IND;
      break;
    case '&':
      op = UNOP_ADDR;
      break;
    case '-':
      op = UNOP_NEG;
      break;
    case BOOL_NOT:
      op = UNOP_LOGICAL_NOT;
      break;
    case '~':
      op = UNOP_COMPLEMENT;
      break;
    case SIZEOF: {
      grammar_depth::guard g(depth);
      advance();
      if (tok == '(') {
        const char *save_ptr = ps->lexptr, *save_prev = ps->prev_lexptr;
        int save_depth = paren_depth;
        token_value save_val = val;
        advance();
        // The token after "(" decides between the size of a type and the size of a parenthesized
        // expression.
        if (starts_type(tok)) {
          type *t = parse_type();
          expect(')');
          if (starts_expression(tok)) {
            // The size of a cast.
            parse_unary();
            emit_opcode(ps, UNOP_CAST);
            emit_type(ps, t);
            emit_opcode(ps, UNOP_CAST);
            emit_opcode(ps, UNOP_SIZEOF);
            return;
          }
          // The length is known while parsing, so a plain integer constant is written and there is
          // no UNOP_SIZEOF to evaluate.
          grammar_emit_long(ps, ft->builtin_integer,
                            static_cast<int64_t>(TYPE_LENGTH(check_typedef(t))));
          return;
        }
        ps->lexptr = save_ptr;
        ps->prev_lexptr = save_prev;
        paren_depth = save_depth;
        val = save_val;
        tok = '(';
      }
      parse_unary();
      emit_opcode(ps, UNOP_SIZEOF);
      return;
    }
    default:
      parse_primary();
      while (tok == '(') parse_call_args();
      return;
  }
  // Shared by the five simple prefix operators. Subscripts have been applied to the operand by the
  // time op is written, so "-a(2)" negates the element. Binary operators come later, so "-a**b"
  // raises the negated a.
  grammar_depth::guard g(depth);
  advance();
  parse_unary();
  emit_opcode(ps, op);
}

// exp "(" arglist ")": a call, subscripts or a section.
void f_parser::parse_call_args() {
  grammar_depth::guard g(depth);
  advance();
  // Must be paired with end_argument_list, which gives the count written at the end. A range such
  // as "2:5" raises argument_count by one, like a single expression, and "()" does not raise it at
  // all.
  ps->start_argument_list();
  if (tok != ')') {
    while (true) {
      // Bounds that are present are written first, and the constant inside OP_RANGE tells which
      // are missing: ":" gives BOTH_BOUND_DEFAULT, ":5" LOW_BOUND_DEFAULT, "2:" HIGH_BOUND_DEFAULT
      // and "2:5" NONE_BOUND_DEFAULT. Whoever adds a form must keep the constant and the number of
      // bounds written in step.
      if (tok == ':') {
        advance();
        if (tok == ',' || tok == ')') {
          emit_opcode(ps, OP_RANGE);
          emit_long_constant(ps, BOTH_BOUND_DEFAULT);
          emit_opcode(ps, OP_RANGE);
        } else {
          parse_exp();
          emit_opcode(ps, OP_RANGE);
          emit_long_constant(ps, LOW_BOUND_DEFAULT);
          emit_opcode(ps, OP_RANGE);
        }
      } else {
        parse_exp();
        if (tok == ':') {
          advance();
          if (tok == ',' || tok == ')') {
            emit_opcode(ps, OP_RANGE);
            emit_long_constant(ps, HIGH_BOUND_DEFAULT);
            emit_opcode(ps, OP_RANGE);
          } else {
            parse_exp();
            emit_opcode(ps, OP_RANGE);
            emit_long_constant(ps, NONE_BOUND_DEFAULT);
            emit_opcode(ps, OP_RANGE);
          }
        }
      }
      ++ps->argument_count;
      if (tok != ',') break;
      advance();
    }
  }
  expect(')');
  int count = ps->end_argument_list();
  // The grammar cannot tell a call from a subscript or substring, so it writes a neutral opcode
  // with the argument count and leaves the choice to evaluation.
  emit_opcode(ps, OP_F77_UNDETERMINED_ARGLIST);
  emit_long_constant(ps, count);
  emit_opcode(ps, OP_F77_UNDETERMINED_ARGLIST);
}

void f_parser::parse_paren() {
  grammar_depth::guard g(depth);
  advance();
  if (starts_type(tok)) {
    type *t = parse_type();
    expect(')');
    // The cast covers one unary operand with its subscripts: "(real) a+b" casts a alone.
    parse_unary();
    emit_opcode(ps, UNOP_CAST);
    emit_type(ps, t);
    emit_opcode(ps, UNOP_CAST);
    return;
  }
  parse_exp();
  // "(1,2)" is a complex literal. Both parts are written before OP_COMPLEX, and the type is
  // builtin_complex_s16 whatever the types of the parts.
  if (tok == ',') {
    advance();
    parse_exp();
    expect(')');
    emit_opcode(ps, OP_COMPLEX);
    emit_type(ps, ft->builtin_complex_s16);
    emit_opcode(ps, OP_COMPLEX);
    return;
  }
  // Plain parentheses write nothing, since the postfix order already holds the grouping.
  expect(')');
}

void f_parser::parse_variable() {
  if (val.sym.sym) {
    // A symbol that needs a frame has its block reported to the recorder, so that the expression
    // is known to depend on that block.
    if (symbol_needs_frame_to_read(val.sym.sym))
      track_innermost_block(ps->block_recorder, val.sym.blk, TRACK_SYMBOL_BLOCKS);
    emit_opcode(ps, OP_VAR_VALUE);
    emit_block(ps, val.sym.blk);
    emit_symbol(ps, val.sym.sym);
    emit_opcode(ps, OP_VAR_VALUE);
    return;
  }
  // val.ptr is not null-terminated, so a bounded copy is made for the lookup and the messages.
  std::string name(val.ptr, static_cast<size_t>(val.length));
  bound_minimal_symbol msym = lookup_minimal_symbol_by_name(name.c_str());
  if (msym.minsym) {
    emit_minimal_symbol(ps, msym);
    return;
  }
  // The two errors separate an unknown name from having no symbols loaded at all.
  if (any_objfile_has_full_symbols() || any_objfile_has_partial_symbols())
    raise_error("No symbol \"%s\" in current context.", name.c_str());
  raise_error("No symbol table is loaded.  Use the \"file\" command.");
}

void f_parser::parse_primary() {
  switch (tok) {
    case '(':
      parse_paren();
      return;
    case INT:
    case NAME_OR_INT: {
      // NAME_OR_INT counts as a number here, because lex_name returns it only when no symbol was
      // found. The value must be written before advance() replaces val.
      grammar_emit_long(ps, val.t, val.ival);
      advance();
      return;
    }
    case FLOAT:
      emit_opcode(ps, OP_FLOAT);
      emit_type(ps, val.t);
      emit_float_constant(ps, val.fbytes);
      emit_opcode(ps, OP_FLOAT);
      advance();
      return;
    case BOOLEAN_LITERAL:
      emit_opcode(ps, OP_BOOL);
      emit_long_constant(ps, val.ival);
      emit_opcode(ps, OP_BOOL);
      advance();
      return;
    case STRING_LITERAL:
      emit_opcode(ps, OP_STRING);
      emit_string(ps, {val.ptr, val.length});
      emit_opcode(ps, OP_STRING);
      advance();
      return;
    case DOLLAR_VARIABLE:
      advance();
      return;
    case NAME:
      parse_variable();
      advance();
      return;
    case KIND:
    case UNOP_INTRINSIC: {
      grammar_depth::guard g(depth);
      // Copied before the argument is parsed, because operators inside it overwrite val.op. The
      // keyword row for "kind" holds no opcode, so that one is chosen by token.
      exp_opcode op = tok == KIND ? UNOP_FORTRAN_KIND : val.op;
      advance();
      expect('(');
      parse_exp();
      expect(')');
      emit_opcode(ps, op);
      return;
    }
    case BINOP_INTRINSIC: {
      grammar_depth::guard g(depth);
      // Saved for the same reason; "mod(7,3)" comes out as 7, 3, BINOP_MOD.
      exp_opcode op = val.op;
      advance();
      expect('(');
      parse_exp();
      expect(',');
      parse_exp();
      expect(')');
      emit_opcode(ps, op);
      return;
    }
    default:
      syntax_error();
  }
}

type *f_parser::parse_typebase() {
  type *t = nullptr;
  switch (tok) {
    case TYPENAME:
      t = val.t;
      break;
    case INT_KEYWORD:
      t = ft->builtin_integer;
      break;
    case INT_S2_KEYWORD:
      t = ft->builtin_integer_s2;
      break;
    case CHARACTER:
      t = ft->builtin_character;
      break;
    case LOGICAL_S8_KEYWORD:
      t = ft->builtin_logical_s8;
      break;
    case LOGICAL_KEYWORD:
      t = ft->builtin_logical;
      break;
    case LOGICAL_S2_KEYWORD:
      t = ft->builtin_logical_s2;
      break;
    case LOGICAL_S1_KEYWORD:
      t = ft->builtin_logical_s1;
      break;
    case REAL_KEYWORD:
      t = ft->builtin_real;
      break;
    case REAL_S8_KEYWORD:
      t = ft->builtin_real_s8;
      break;
    case REAL_S16_KEYWORD:
      t = ft->builtin_real_s16;
      break;
    // Without a size suffix the default is the 8-byte type, so both keywords give the same result.
    case COMPLEX_KEYWORD:
    case COMPLEX_S8_KEYWORD:
      t = ft->builtin_complex_s8;
      break;
    case COMPLEX_S16_KEYWORD:
      t = ft->builtin_complex_s16;
      break;
    case COMPLEX_S32_KEYWORD:
      t = ft->builtin_complex_s32;
      break;
    case SINGLE:
    case DOUBLE: {
      // Remembered before advance() replaces tok. "double precision" gives builtin_real_s8 and
      // "double complex" builtin_complex_s16; "double" on its own is a syntax error.
      bool single = tok == SINGLE;
      advance();
      if (tok == PRECISION)
        t = single ? ft->builtin_real : ft->builtin_real_s8;
      else if (tok == COMPLEX_KEYWORD)
        t = single ? ft->builtin_complex_s8 : ft->builtin_complex_s16;
      else
        syntax_error();
      break;
    }
    default:
      syntax_error();
  }
  advance();
  return t;
}

// Matches the type by pointer against the default builtin types, so a typedef of integer has no
// row and raises the error. For complex the kind is the size of one part: kind 8 gives
// builtin_complex_s16. Kinds may follow one another only while the result is again a type in the
// from column.
type *f_parser::apply_kind(type *t, int64_t kind) {
  struct kind_row {
    type *from;
    int kind;
    type *to;
  };
  const kind_row rows[] = {
      {ft->builtin_character, 1, ft->builtin_character},
      {ft->builtin_complex_s8, 4, ft->builtin_complex_s8},
      {ft->builtin_complex_s8, 8, ft->builtin_complex_s16},
      {ft->builtin_complex_s8, 16, ft->builtin_complex_s32},
      {ft->builtin_real, 4, ft->builtin_real},
      {ft->builtin_real, 8, ft->builtin_real_s8},
      {ft->builtin_real, 16, ft->builtin_real_s16},
      {ft->builtin_logical, 1, ft->builtin_logical_s1},
      {ft->builtin_logical, 2, ft->builtin_logical_s2},
      {ft->builtin_logical, 4, ft->builtin_logical},
      {ft->builtin_logical, 8, ft->builtin_logical_s8},
      {ft->builtin_integer, 2, ft->builtin_integer_s2},
      {ft->builtin_integer, 4, ft->builtin_integer},
      {ft->builtin_integer, 8, ft->builtin_integer_s8},
  };
  for (const kind_row &row : rows)
    if (row.from == t && row.kind == kind) return row.to;
  raise_error("unsupported kind %d for type %s", static_cast<int>(kind),
              TYPE_NAME(t) ? TYPE_NAME(t) : "<unnamed type>");
}

// typebase and its declarator pieces, applied in the order written.
type *f_parser::parse_type() {
  grammar_depth::guard g(depth);
  type *t = parse_typebase();
  while (true) {
    if (tok == '*') {
      advance();
      // A number after "*" is a kind, as in "integer*8"; without one the "*" makes a pointer.
      if (tok == INT) {
        // The unsigned comparison also catches values whose top bit makes ival negative, and it
        // keeps the later narrowing of kind to int exact.
        if (static_cast<uint64_t>(val.ival) > 0x7fffffff) raise_error("kind value out of range");
        int64_t kind = val.ival;
        advance();
        t = apply_kind(t, kind);
      } else {
        t = pointer_type_of(t);
      }
    } else if (tok == '&') {
      advance();
      t = lvalue_reference_type_of(t);
    } else if (tok == '(') {
      advance();
      // "(kind=8)" selects a kind; any other parenthesis after a type is read as a parameter list,
      // so "integer(real)" is a function returning integer.
      if (tok == KIND) {
        advance();
        expect('=');
        if (tok != INT) syntax_error();
        if (static_cast<uint64_t>(val.ival) > 0x7fffffff) raise_error("kind value out of range");
        int64_t kind = val.ival;
        advance();
        expect(')');
        t = apply_kind(t, kind);
      } else {
        // A function type; its parameter types are not kept.
        if (tok != ')') {
          parse_type();
          while (tok == ',') {
            advance();
            parse_type();
          }
        }
        expect(')');
        t = function_type_returning(t);
      }
    } else {
      return t;
    }
  }
}

}  // namespace

// Returns INT with ival and t set, FLOAT with t and fbytes set, or ERROR for malformed text. The
// text need not be null-terminated, and lex_name also passes names through here to test them as
// digits.
int f_parse_number(parser_state *ps, const char *text, int length, bool is_float, int64_t *ival,
                   type **t, uint8_t fbytes[16]) {
  const f_builtin_types_record *ft = f_builtin_types(ps->arch());
  if (is_float) {
    // Works on a copy because the "d" exponent has to become "e" for the float parser: "1.5d3" is
    // read as 1.5e3. The type is builtin_real_s8 with either letter.
    std::string copy(text, static_cast<size_t>(length));
    for (char &c : copy)
      if (c == 'd' || c == 'D') c = 'e';
    *t = ft->builtin_real_s8;
    return parse_float_literal(copy.c_str(), length, *t, fbytes) ? FLOAT : ERROR;
  }
  int base = static_cast<int>(radix_config.input_radix);
  const char *p = text;
  int len = length;
  // A leading zero overrides the input radix: "0x1f" is 31, "0d12" is 12 and "010" is 8. A single
  // "0" has no prefix to look at.
  if (p[0] == '0' && len > 1) {
    char c = p[1];
    if (c == 'd' || c == 'D' || c == 't' || c == 'T' || c == 'x' || c == 'X') {
      base = c == 'x' || c == 'X' ? 16 : 10;
      // A bare prefix such as "0x" is left in place, and its letter then fails as a digit below
      // and gives ERROR.
      if (len > 2) {
        p += 2;
        len -= 2;
      }
    } else {
      base = 8;
    }
  }
  int64_t n = 0;
  bool unsigned_p = false, long_p = false;
  for (int i = 0; i < len; ++i) {
    char c = p[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // A suffix counts only as the last character, so "12l" and "12u" are accepted while "12ul" is
    // an error at the "u".
    if (i == len - 1 && c == 'l') {
      long_p = true;
      continue;
    }
    if (i == len - 1 && c == 'u') {
      unsigned_p = true;
      continue;
    }
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else
      return ERROR;
    if (digit >= base) return ERROR;
    int64_t prev = n;
    uint64_t wide = static_cast<uint64_t>(n);
    // A value past 64 bits is an overflow even when the wrapped product
    // happens to look larger than the previous one.
    if (__builtin_mul_overflow(wide, static_cast<uint64_t>(base), &wide) ||
        __builtin_add_overflow(wide, static_cast<uint64_t>(digit), &wide))
      report_range_error("Overflow on numeric constant.");
    n = static_cast<int64_t>(wide);
    // A value that grows into the sign bit turns negative as int64_t and so falls below prev.
    // 0xffffffffffffffff ends as -1 and is marked unsigned; the test for zero keeps leading zeros
    // from doing that.
    if (n != 0 && n <= prev) unsigned_p = true;
    if (range_check() != range_check_off && unsigned_p &&
        static_cast<uint32_t>(prev) >= static_cast<uint32_t>(n))
      report_range_error("Overflow on numeric constant.");
  }
  zekarch *arch = ps->arch();
  const builtin_types *bt = arch_builtin_types(arch);
  int int_bit = zekarch_int_bit(arch), long_bit = zekarch_long_bit(arch);
  // Picks long when bits remain above the width of int: with 32-bit int and 64-bit long,
  // 5000000000 leaves 1 after the shifts. Splitting the shift keeps each step below 64 bits even
  // for a 64-bit int.
  if (int_bit != long_bit && ((static_cast<uint64_t>(n) >> 2) >> (int_bit - 2)) != 0) long_p = true;
  int width = long_p ? long_bit : int_bit;
  // A value wider than its type would be cut silently.
  if (width < 64 && (static_cast<uint64_t>(n) >> width) != 0)
    report_range_error("Overflow on numeric constant.");
  // The sign bit of the chosen width decides the type when there is no suffix: with 32-bit int,
  // 0x7fffffff is int and 0x80000000 is unsigned int.
  uint64_t high_bit = uint64_t{1} << (width - 1);
  type *signed_type = long_p ? bt->bt_long : bt->bt_int;
  type *unsigned_type = long_p ? bt->bt_unsigned_long : bt->bt_unsigned_int;
  *ival = n;
  *t = unsigned_p || (static_cast<uint64_t>(n) & high_bit) ? unsigned_type : signed_type;
  return INT;
}

int f_parse(parser_state *ps) {
  if (ps == nullptr) raise_internal_error("zek/f-exp", __LINE__, "%s", "par_state != NULL");
  // The parser object lives for one run, so lookahead and parenthesis count start fresh with each
  // expression.
  return run_grammar(ps, [ps] {
    f_parser parser(ps);
    return parser.parse();
  });
}
