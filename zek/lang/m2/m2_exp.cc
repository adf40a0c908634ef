// The Modula-2 expression parser: the upper-case reserved words and
// standard procedures, numbers with the H, B and C suffixes, and names
// classified as procedures and files (qualifiers before "::"), types and
// plain names.  The grammar climbs Modula-2's priorities, where the
// comparisons bind loosest; an integer literal is CARDINAL unless it is
// read inside the operand of a unary minus.  Every nesting level counts
// against the shared parse-stack bound.
#include <cctype>
#include <cstring>
#include <string>

#include "zek/arch/arch.h"
#include "zek/lang/grammar_support.h"
#include "zek/lang/language.h"
#include "zek/lang/m2/m2_lang.h"
#include "zek/symtab/block.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/parse.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_access.h"
#include "zeksupport/errors.h"
#include "zek/symtab/symtab_lookup.h"

namespace {

// Turns expression text into opcodes appended to the parser state, operands before their operator,
// by recursive descent with one token of lookahead. m2_parse builds a fresh m2_parser for each
// call; advance() puts the next token in tok and its value in val, and parse_exp, parse_unary,
// parse_postfix and parse_primary call down in that order, from loosest binding to tightest. The
// lexer is not independent of the parser: it classifies names through the symbol tables, reads
// number_sign, and emits the opcodes of a "$" name itself. Named tokens are numbered above the
// character codes, so a one-character operator can be its own token.
enum m2_token : int {
  END = 0,
  INT = 258,
  HEX,
  ERROR,
  UINT,
  M2_TRUE,
  M2_FALSE,
  CHAR,
  FLOAT,
  STRING,
  NAME,
  BLOCKNAME,
  IDENT,
  VARNAME,
  TYPENAME,
  SIZE,
  CAP,
  ORD,
  HIGH,
  ABS,
  MIN_FUNC,
  MAX_FUNC,
  FLOAT_FUNC,
  VAL,
  CHR,
  ODD,
  TRUNC,
  TSIZE,
  INC,
  DEC,
  INCL,
  EXCL,
  COLONCOLON,
  DOLLAR_VARIABLE,
  ASSIGN = 292,
  LEQ,
  GEQ,
  NOTEQUAL,
  IN,
  OROR,
  LOGICAL_AND,
  DIV,
  MOD,
  DOT = 302,
  NOT,
};

struct text_row {
  const char *text;
  int token;
};
constexpr text_row two_char_ops[] = {
    {"<>", NOTEQUAL}, {":=", ASSIGN}, {"<=", LEQ}, {">=", GEQ}, {"::", COLONCOLON},
};
// Matched exactly and before any symbol lookup, so a program's own symbol spelled like one of
// these is not found by that name. TSIZE yields the SIZE token, so the two spellings parse alike.
constexpr text_row reserved[] = {
    {"OR", OROR},          {"IN", IN},        {"AND", LOGICAL_AND}, {"ABS", ABS},
    {"CHR", CHR},          {"DEC", DEC},      {"NOT", NOT},         {"DIV", DIV},
    {"INC", INC},          {"MAX", MAX_FUNC}, {"MIN", MIN_FUNC},    {"MOD", MOD},
    {"ODD", ODD},          {"CAP", CAP},      {"ORD", ORD},         {"VAL", VAL},
    {"EXCL", EXCL},        {"HIGH", HIGH},    {"INCL", INCL},       {"SIZE", SIZE},
    {"FLOAT", FLOAT_FUNC}, {"TRUNC", TRUNC},  {"TSIZE", SIZE},
};

// A token fills just the fields it needs: ival for integers, characters and booleans, fbytes and t
// for reals, text for strings, text and sym for names, and also t for type names. The other fields
// keep what an earlier token left, so read a field only after checking tok.
struct token_value {
  std::string text;
  int64_t ival = 0;
  uint8_t fbytes[16] = {};
  type *t = nullptr;
  block_symbol sym;
};

class m2_parser {
 public:
  explicit m2_parser(parser_state *state)
      : ps(state),
        depth(grammar_message_form::with_article, state),
        types(m2_builtin_types(state->arch())) {}

  int parse();

 private:
  int lex(token_value *v);
  int lex_number(token_value *v);
  int parse_number(const char *text, int length, token_value *v) const;
  int lex_name(token_value *v, const char *start, size_t length);
  void advance() { tok = lex(&val); }
  // A type of that name seen from the context block, else the language's
  // own type of that name.
  type *type_by_name(const char *name) const {
    // The context block's types come first, so a program type hides a built-in type of the same
    // name.
    if (type *t = find_type_by_name(ps->language(), name, ps->context_block, 1)) return t;
    return language_primitive_type_by_name(ps->language(), ps->arch(), name);
  }
  [[noreturn]] void syntax_error() const {
    // prev_lexptr is where the current lookahead token starts, so the message points at the token
    // that did not fit and not at the text after it.
    raise_grammar_error(grammar_message_form::with_article, "syntax error",
                        ps->prev_lexptr ? ps->prev_lexptr : ps->lexptr);
  }
  void expect(int t) {
    if (tok != t) syntax_error();
    advance();
  }

  void parse_exp1();
  void parse_exp(int level);
  void parse_unary();
  void parse_postfix();
  void parse_primary();
  type *parse_type();
  void parse_args(int close);
  void builtin_unary(exp_opcode op);
  void emit_symbol_value(const block_symbol &sym);
  void parse_qualified(const block *b);

  parser_state *ps;
  grammar_depth depth;
  const m2_builtin_types_record *types;
  int paren_depth = 0;
  // 1, or -1 while the operand of a unary minus is being read. parse_number reads it at the moment
  // a literal is lexed, to choose between UINT and INT and to pick the overflow test.
  int number_sign = 1;
  int tok = END;
  // The one lookahead value, overwritten by each advance(). Copy any name, symbol or type out of
  // it before advancing if it is needed afterwards.
  token_value val;
};

int m2_parser::lex(token_value *v) {
  while (true) {
    // Set again on each pass, so after skipped blanks it marks the token itself and not the space
    // before it.
    ps->prev_lexptr = ps->lexptr;
    const char *p = ps->lexptr;
    // Pairs are tried before single characters; otherwise "<=" would come out as '<' followed by
    // '='.
    if (const text_row *row = grammar_take_op(ps->lexptr, two_char_ops, 2)) {
      return row->token;
    }
    {
      int punctuation = grammar_take_punctuation(ps, &paren_depth, "(", ")", END);
      if (punctuation == grammar_blank) continue;
      if (punctuation != grammar_other) return punctuation;
    }
    char c = *p;
    switch (c) {
      case '\0':
        return END;
      case '.':
        // A real must start with a digit: "0.5" is read as a number, while ".5" is refused here.
        // Any other dot is the field selector.
        if (std::isdigit(static_cast<unsigned char>(p[1])))
          raise_error("Invalid character '%c' in expression.", c);
        ++ps->lexptr;
        return DOT;
      case '"':
      case '\'': {
        const char *q = p + 1;
        // An empty constant is a STRING with empty text, never a CHAR, since it has no character
        // to give as a value.
        if (*q == c) {
          ps->lexptr = q + 1;
          v->text.clear();
          return STRING;
        }
        while (*q != c) {
          if (*q == '\0') raise_error("Unterminated string or character constant.");
          // The character after a backslash is stepped over, so an escaped quote does not end the
          // constant. The escapes are not decoded; the text keeps its backslashes.
          if (*q == '\\') {
            ++q;
            if (*q == '\0') raise_error("Unterminated string or character constant.");
            if (std::isdigit(static_cast<unsigned char>(*q))) {
              ++q;
              if (std::isdigit(static_cast<unsigned char>(*q))) ++q;
            }
            if (*q == '\0') raise_error("Unterminated string or character constant.");
            ++q;
            continue;
          }
          ++q;
        }
        v->text.assign(p + 1, static_cast<size_t>(q - p - 1));
        ps->lexptr = q + 1;
        // The length is that of the raw text between the quotes, whichever quote is used: "a" and
        // 'a' are both CHAR with value 97, while 'ab' is a STRING.
        if (v->text.size() == 1) {
          // The value is sign-extended, so a byte of 0xE9 becomes -23.
          v->ival = static_cast<signed char>(v->text[0]);
          return CHAR;
        }
        return STRING;
      }
      default:
        break;
    }
    // strchr also matches the terminating null of its list, hence the test for '\0' first.
    if (c != '\0' && std::strchr("#&*+-/<=>[]^{}~@", c)) {
      ++ps->lexptr;
      return c;
    }
    if (std::isdigit(static_cast<unsigned char>(c))) return lex_number(v);
    if (c == '$' || c == '_' || std::isalpha(static_cast<unsigned char>(c))) {
      const char *q = p;
      while (*q == '$' || *q == '_' || std::isalnum(static_cast<unsigned char>(*q))) ++q;
      size_t length = static_cast<size_t>(q - p);
      // A lower-case "if" ends the expression, as in "x = 1 if y". lexptr is left on the word, so
      // the caller can go on reading from there.
      if (length == 2 && p[0] == 'i' && p[1] == 'f') return END;
      ps->lexptr = q;
      return lex_name(v, p, length);
    }
    raise_error("Invalid character '%c' in expression.", c);
  }
}

// Finds the extent of the number first and leaves its meaning to parse_number. The scan is wide,
// taking A to F and H in any base, because the suffix that sets the base comes last.
int m2_parser::lex_number(token_value *v) {
  const char *start = ps->lexptr;
  const char *p = start;
  bool got_dot = false, got_e = false;
  for (;; ++p) {
    char c = *p;
    if (!got_e && (c == 'e' || c == 'E')) {
      // An exponent also rules out a later dot. 'E' is a hexadecimal digit too, so "1E5H" passes
      // through here and is still read as base 16.
      got_dot = got_e = true;
    } else if (!got_dot && c == '.') {
      got_dot = true;
    } else if (got_e && (p[-1] == 'e' || p[-1] == 'E') && (c == '-' || c == '+')) {
      continue;
    } else if (!(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F') ||
                 c == 'H')) {
      break;
    }
  }
  int length = static_cast<int>(p - start);
  int result = parse_number(start, length, v);
  if (result == ERROR)
    raise_error("Invalid number \"%s\".", std::string(start, static_cast<size_t>(length)).c_str());
  ps->lexptr = p;
  return result;
}

// Converts the text in the base given by its suffix, or in the input radix without one. "0FFH" is
// 255, "17B" is 15, and "101C" is the character with code 65. The value is stored in v and the
// token kind returned; ERROR leaves the message to lex_number.
int m2_parser::parse_number(const char *text, int length, token_value *v) const {
  int base = static_cast<int>(radix_config.input_radix);
  bool char_code = false;
  int len = length;
  // The suffix is taken off before the digits are checked and overrides the input radix, so a
  // final B or C means octal even when the radix is 16.
  if (len > 0 && text[len - 1] == 'H') {
    base = 16;
    --len;
  } else if (len > 0 && (text[len - 1] == 'B' || text[len - 1] == 'C')) {
    base = 8;
    char_code = text[len - 1] == 'C';
    --len;
  }
  // A first pass, because a dot anywhere makes the literal a real and the integer loop below must
  // not see it. An exponent without a dot, as in "1E5", is an invalid digit in base 10; "1.0E5" is
  // accepted.
  for (int i = 0; i < len; ++i) {
    if (text[i] == '.') {
      if (base != 10) raise_error("Floating point numbers must be base 10.");
      v->t = types->builtin_real;
      return parse_float_literal(text, length, types->builtin_real, v->fbytes) ? FLOAT : ERROR;
    }
    if (base == 10 && !std::isdigit(static_cast<unsigned char>(text[i])))
      raise_error("Invalid digit '%c' in number.", text[i]);
  }
  bool unsigned_p = number_sign == 1;
  uint64_t n = 0;
  for (int i = 0; i < len; ++i) {
    char c = text[i];
    int digit;
    if (base == 8 && (c == '8' || c == '9')) raise_error("Invalid digit '%c' in octal number.", c);
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return ERROR;
    if (digit >= base) return ERROR;
    uint64_t prevn = n;
    n = n * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    // Skipped for leading zeros, the first significant digit and any zero digit. For a CARDINAL
    // the low 32 bits must grow with each digit tested: at the last digit of 4294967296 they go
    // from 429496729 to 0, which is reported, while 4294967295 passes. Under a unary minus the
    // full 64-bit signed values are compared instead.
    if (n != static_cast<uint64_t>(digit) && digit != 0 && range_check() != range_check_off) {
      if ((unsigned_p && static_cast<uint32_t>(prevn) >= static_cast<uint32_t>(n)) ||
          (!unsigned_p && number_sign == -1 &&
           static_cast<int64_t>(prevn) >= static_cast<int64_t>(n)))
        report_range_error("Overflow on numeric constant.");
    }
  }
  v->ival = static_cast<int64_t>(n);
  if (char_code) return CHAR;
  if (unsigned_p && number_sign == 1) return UINT;
  if (unsigned_p && static_cast<int64_t>(n) < 0)
    report_range_error("Overflow on numeric constant -- number too large.");
  return INT;
}

// The order of the tests is the rule for clashes: reserved word, "$" name, source file, procedure,
// type, other symbol, and last TRUE and FALSE. A name that matches nothing is still a NAME.
int m2_parser::lex_name(token_value *v, const char *start, size_t length) {
  std::string name(start, length);
  for (const text_row &row : reserved)
    if (name == row.text) return row.token;
  v->text = name;
  v->sym = {};
  if (name[0] == '$') {
    // The opcodes are written while lexing, so parse_primary has only to step past the token. This
    // keeps the order right because the left operand is already emitted when the token after an
    // operator is read.
    emit_dollar_variable(ps, {start, static_cast<int>(length)});
    return DOLLAR_VARIABLE;
  }
  // Returns with sym still empty, which is how parse_primary tells a file from a procedure.
  if (find_symtab_by_file_name(name.c_str())) return BLOCKNAME;
  block_symbol sym = lookup_symbol_in_scope(name.c_str(), ps->context_block, VAR_DOMAIN);
  v->sym = sym;
  if (sym.sym && sym.sym->aclass() == LOC_BLOCK) return BLOCKNAME;
  // Tested before the symbol's own class, so where a type and a variable share a name the type is
  // chosen.
  if (type *t = type_by_name(name.c_str())) {
    v->t = t;
    return TYPENAME;
  }
  if (sym.sym) {
    switch (sym.sym->aclass()) {
      case LOC_TYPEDEF:
        v->t = symbol_type(sym.sym);
        return TYPENAME;
      case LOC_UNDEF:
        raise_error("internal:  Undefined class in m2lex()");
      case LOC_LABEL:
      case LOC_UNRESOLVED:
        raise_error("internal:  Unforseen case in m2lex()");
      case LOC_COMMON_BLOCK:
        raise_error("unhandled token in m2lex()");
      default:
        return NAME;
    }
  }
  // Reached only when no symbol was found, so a program that defines its own TRUE or FALSE gets
  // its own.
  if (name == "TRUE") {
    v->ival = 1;
    return M2_TRUE;
  }
  if (name == "FALSE") {
    v->ival = 0;
    return M2_FALSE;
  }
  return NAME;
}

int m2_parser::parse() {
  advance();
  if (tok == TYPENAME) {
    // A type alone, unless it converts, selects or starts a set.
    const char *after = ps->lexptr;
    while (*after == ' ' || *after == '\t') ++after;
    // Looks at the raw text because advancing would lose the choice: a type name followed by
    // anything else has to reach parse_primary as the start of a conversion. "INTEGER" alone emits
    // a type, "INTEGER(x)" a cast.
    if (*after == '\0') {
      type *t = val.t;
      advance();
      grammar_emit_type(ps, t);
      return 0;
    }
  }
  parse_exp1();
  // END also stands for a stop before the end of the text, such as at "if"; any other token left
  // over is an error.
  if (tok != END) syntax_error();
  return 0;
}

void m2_parser::parse_exp1() {
  parse_exp(0);
  while (tok == ',') {
    grammar_depth::guard g(depth);
    advance();
    parse_exp(0);
    emit_opcode(ps, BINOP_COMMA);
  }
}

struct binary_row {
  int token;
  int level;
  exp_opcode op;
};
// A higher level binds tighter. AND and OR sit above the comparisons, so "a < b AND c" is a < (b
// AND c), and "a@2+1" repeats a three times. IN carries OP_NULL because it raises an error before
// an opcode would be emitted.
constexpr binary_row binary_rows[] = {
    {ASSIGN, 0, BINOP_ASSIGN},
    {'<', 1, BINOP_LESS},
    {'>', 1, BINOP_GTR},
    {LEQ, 1, BINOP_LEQ},
    {GEQ, 1, BINOP_GEQ},
    {'=', 1, BINOP_EQUAL},
    {NOTEQUAL, 1, BINOP_NOTEQUAL},
    {'#', 1, BINOP_NOTEQUAL},
    {IN, 1, OP_NULL},
    {OROR, 2, BINOP_LOGICAL_OR},
    {LOGICAL_AND, 3, BINOP_LOGICAL_AND},
    {'@', 4, BINOP_REPEAT},
    {'+', 5, BINOP_ADD},
    {'-', 5, BINOP_SUB},
    {'*', 6, BINOP_MUL},
    {'/', 6, BINOP_DIV},
    {DIV, 6, BINOP_INTDIV},
    {MOD, 6, BINOP_REM},
};

// Reads an operand, then each operator whose level is at least min_level, and leaves a looser one
// in tok for the caller.
void m2_parser::parse_exp(int min_level) {
  parse_unary();
  while (true) {
    const binary_row *row = nullptr;
    for (const binary_row &r : binary_rows)
      if (r.token == tok) row = &r;
    if (row == nullptr || row->level < min_level) return;
    grammar_depth::guard g(depth);
    advance();
    if (row->token == IN) {
      // exp IN set: the set is read, and refused.
      parse_unary();
      raise_error("Sets are not implemented.");
    }
    // One level higher makes operators of equal level group to the left: in "a - b - c" the right
    // operand stops at the second minus, so a - b is emitted first.
    parse_exp(row->level + 1);
    emit_opcode(ps, row->op);
  }
}

// Prefix operators bind tighter than the binary ones and looser than the postfix ones: "NOT a = b"
// is (NOT a) = b, and "-p^" negates what p points to.
void m2_parser::parse_unary() {
  if (tok != '-' && tok != '+' && tok != NOT && tok != '~' && tok != SIZE && tok != '{') {
    parse_postfix();
    return;
  }
  grammar_depth::guard g(depth);
  switch (tok) {
    case '-':
      // Must come before advance(), which lexes the operand: the 5 in "-5" is then an INT. In "-5
      // + 3" the sign is back to 1 before the 3 is lexed, so that one is a UINT.
      number_sign = -1;
      advance();
      parse_unary();
      number_sign = 1;
      emit_opcode(ps, UNOP_NEG);
      return;
    case '+':
      advance();
      parse_unary();
      emit_opcode(ps, UNOP_PLUS);
      return;
    case NOT:
    case '~':
      advance();
      parse_unary();
      emit_opcode(ps, UNOP_LOGICAL_NOT);
      return;
    case SIZE: {
      advance();
      if (tok == '(') {
        // SIZE(T) for a type name alone is a constant.
        const char *q = ps->lexptr;
        while (*q == ' ' || *q == '\t') ++q;
        const char *r = q;
        while (*r == '_' || std::isalnum(static_cast<unsigned char>(*r))) ++r;
        const char *close = r;
        while (*close == ' ' || *close == '\t') ++close;
        // The parenthesis is already consumed, so this peek checks for a single word up to ")". A
        // bare type name needs it, since parse_primary would demand a conversion after it;
        // "SIZE(INTEGER(x))" fails the test and is parsed as an ordinary operand.
        if (r > q && *close == ')') {
          advance();
          if (tok == TYPENAME) {
            type *t = parse_type();
            expect(')');
            grammar_emit_long(ps, arch_builtin_types(ps->arch())->bt_int,
                              static_cast<int64_t>(TYPE_LENGTH(t)));
            return;
          }
          parse_exp1();
          expect(')');
          emit_opcode(ps, UNOP_SIZEOF);
          return;
        }
      }
      parse_unary();
      emit_opcode(ps, UNOP_SIZEOF);
      return;
    }
    case '{': {
      advance();
      if (tok == TYPENAME) {
        const char *q = ps->lexptr;
        while (*q == ' ' || *q == '\t') ++q;
        // "{T} address" reads memory at the address as a T. Only a type name directly followed by
        // the brace counts; anything else in braces is taken for a set.
        if (*q == '}') {
          type *t = parse_type();
          expect('}');
          parse_unary();
          // The address was emitted just before. An opcode with operands of its own, here the
          // type, is written on both sides of them, as elsewhere in this parser.
          emit_opcode(ps, UNOP_MEMVAL);
          emit_type(ps, t);
          emit_opcode(ps, UNOP_MEMVAL);
          return;
        }
      }
      // A set: its elements are read, and refused.
      ps->start_argument_list();
      parse_args('}');
      raise_error("Sets are not implemented.");
    }
    default:
      parse_postfix();
  }
}

// Leaves the closing token for the caller to check. An empty list gives a count of 0.
void m2_parser::parse_args(int close) {
  ps->argument_count = 0;
  if (tok == close) return;
  parse_exp(0);
  ps->argument_count = 1;
  while (tok == ',') {
    advance();
    parse_exp(0);
    ++ps->argument_count;
  }
}

void m2_parser::parse_postfix() {
  parse_primary();
  while (true) {
    if (tok == '^') {
      emit_opcode(ps, UNOP_IND);
      advance();
    } else if (tok == DOT) {
      advance();
      if (tok != NAME) syntax_error();
      // Copied before advance() replaces val. The field needs no symbol, because lex_name returns
      // NAME for a name it cannot find.
      std::string name = val.text;
      advance();
      emit_opcode(ps, STRUCTOP_STRUCT);
      emit_string(ps, {name.c_str(), static_cast<int>(name.size())});
      emit_opcode(ps, STRUCTOP_STRUCT);
    } else if (tok == '[') {
      grammar_depth::guard g(depth);
      advance();
      parse_exp1();
      expect(']');
      emit_opcode(ps, BINOP_SUBSCRIPT);
    } else if (tok == '(') {
      grammar_depth::guard g(depth);
      advance();
      // parse_args resets the one count in the parser state, and in "f(g(1), 2)" the inner call
      // does so while f's arguments are still being counted. Each call therefore opens its own
      // list here and takes its count from end_argument_list.
      ps->start_argument_list();
      parse_args(')');
      expect(')');
      emit_opcode(ps, OP_FUNCALL);
      emit_long_constant(ps, ps->end_argument_list());
      emit_opcode(ps, OP_FUNCALL);
    } else {
      return;
    }
  }
}

type *m2_parser::parse_type() {
  if (tok != TYPENAME) syntax_error();
  // Looked up again by name, with the type found by the lexer as the fallback; that one may come
  // from a typedef symbol which the lookup by name misses.
  type *t = type_by_name(val.text.c_str());
  if (t == nullptr) t = val.t;
  if (t == nullptr) raise_error("No type named %s.", val.text.c_str());
  advance();
  return t;
}

// NAME(exp) for the standard procedures of one operand.
void m2_parser::builtin_unary(exp_opcode op) {
  grammar_depth::guard g(depth);
  advance();
  expect('(');
  parse_exp(0);
  expect(')');
  emit_opcode(ps, op);
}

void m2_parser::emit_symbol_value(const block_symbol &sym) {
  // A variable that lives in a frame ties the expression to its block, which is recorded; one that
  // needs no frame leaves the record alone.
  if (symbol_needs_frame_to_read(sym.sym))
    track_innermost_block(ps->block_recorder, sym.blk, TRACK_SYMBOL_BLOCKS);
  emit_opcode(ps, OP_VAR_VALUE);
  emit_block(ps, sym.blk);
  emit_symbol(ps, sym.sym);
  emit_opcode(ps, OP_VAR_VALUE);
}

// block "::" NAME, or block "::" BLOCKNAME naming a procedure within it.
void m2_parser::parse_qualified(const block *b) {
  while (tok == COLONCOLON) {
    advance();
    std::string name = val.text;
    if (tok == BLOCKNAME) {
      // The lexer resolved the name from the context block, so its symbol may be a different
      // procedure; the lookup is repeated in the block to the left of "::".
      block_symbol sym = lookup_symbol_in_scope(name.c_str(), b, VAR_DOMAIN);
      if (sym.sym == nullptr || sym.sym->aclass() != LOC_BLOCK)
        raise_error("No function \"%s\" in specified context.", name.c_str());
      advance();
      if (tok != COLONCOLON) {
        emit_opcode(ps, OP_VAR_VALUE);
        emit_block(ps, nullptr);
        emit_symbol(ps, sym.sym);
        emit_opcode(ps, OP_VAR_VALUE);
        return;
      }
      // Another "::" follows, so this procedure becomes the scope for the next name:
      // "outer::inner::x" looks for inner in outer, then x in inner.
      b = sym.sym->value.blk;
      continue;
    }
    if (tok != NAME) syntax_error();
    block_symbol sym = lookup_symbol_in_scope(name.c_str(), b, VAR_DOMAIN);
    if (sym.sym == nullptr) raise_error("No symbol \"%s\" in specified context.", name.c_str());
    advance();
    emit_symbol_value(sym);
    return;
  }
  syntax_error();
}

void m2_parser::parse_primary() {
  switch (tok) {
    case INT:
      grammar_emit_long(ps, types->builtin_int, val.ival);
      advance();
      return;
    case UINT:
      grammar_emit_long(ps, types->builtin_card, val.ival);
      advance();
      return;
    case CHAR:
      grammar_emit_long(ps, types->builtin_char, val.ival);
      advance();
      return;
    case FLOAT:
      emit_opcode(ps, OP_FLOAT);
      emit_type(ps, types->builtin_real);
      emit_float_constant(ps, val.fbytes);
      emit_opcode(ps, OP_FLOAT);
      advance();
      return;
    case M2_TRUE:
    case M2_FALSE:
      emit_opcode(ps, OP_BOOL);
      emit_long_constant(ps, val.ival);
      emit_opcode(ps, OP_BOOL);
      advance();
      return;
    case STRING: {
      std::string text = val.text;
      emit_opcode(ps, OP_M2_STRING);
      emit_string(ps, {text.c_str(), static_cast<int>(text.size())});
      emit_opcode(ps, OP_M2_STRING);
      advance();
      return;
    }
    case DOLLAR_VARIABLE:
      advance();
      return;
    case CAP:
      builtin_unary(UNOP_CAP);
      return;
    case ORD:
      builtin_unary(UNOP_ORD);
      return;
    case ABS:
      builtin_unary(UNOP_ABS);
      return;
    case HIGH:
      builtin_unary(UNOP_HIGH);
      return;
    case FLOAT_FUNC:
      builtin_unary(UNOP_FLOAT);
      return;
    case CHR:
      builtin_unary(UNOP_CHR);
      return;
    case ODD:
      builtin_unary(UNOP_ODD);
      return;
    case TRUNC:
      builtin_unary(UNOP_TRUNC);
      return;
    case MIN_FUNC:
    case MAX_FUNC: {
      grammar_depth::guard g(depth);
      // Chosen before advance() replaces tok. MIN and MAX take a type here, not values to compare.
      exp_opcode op = tok == MIN_FUNC ? UNOP_MIN : UNOP_MAX;
      advance();
      expect('(');
      type *t = parse_type();
      expect(')');
      emit_opcode(ps, op);
      emit_type(ps, t);
      emit_opcode(ps, op);
      return;
    }
    case VAL: {
      grammar_depth::guard g(depth);
      advance();
      expect('(');
      type *t = parse_type();
      expect(',');
      parse_exp(0);
      expect(')');
      emit_opcode(ps, BINOP_VAL);
      emit_type(ps, t);
      emit_opcode(ps, BINOP_VAL);
      return;
    }
    case INC:
    case DEC: {
      grammar_depth::guard g(depth);
      bool inc = tok == INC;
      advance();
      expect('(');
      parse_exp(0);
      // "INC(x, 3)" becomes a modifying assignment with BINOP_ADD, and "INC(x)" a pre-increment;
      // DEC does the same with the subtracting forms.
      if (tok == ',') {
        advance();
        parse_exp(0);
        expect(')');
        emit_opcode(ps, BINOP_ASSIGN_MODIFY);
        emit_opcode(ps, inc ? BINOP_ADD : BINOP_SUB);
        emit_opcode(ps, BINOP_ASSIGN_MODIFY);
        return;
      }
      expect(')');
      emit_opcode(ps, inc ? UNOP_PREINCREMENT : UNOP_PREDECREMENT);
      return;
    }
    case INCL:
    case EXCL: {
      grammar_depth::guard g(depth);
      advance();
      expect('(');
      parse_exp(0);
      expect(',');
      parse_exp(0);
      expect(')');
      // Raised only after both operands and the parenthesis are read, so a syntax error inside the
      // call is reported in preference to this.
      raise_error("Sets are not implemented.");
    }
    case '(': {
      grammar_depth::guard g(depth);
      advance();
      parse_exp1();
      expect(')');
      return;
    }
    case TYPENAME: {
      grammar_depth::guard g(depth);
      type *t = parse_type();
      if (tok == '{') {
        advance();
        ps->start_argument_list();
        parse_args('}');
        raise_error("Sets are not implemented.");
      }
      expect('(');
      parse_exp(0);
      expect(')');
      emit_opcode(ps, UNOP_CAST);
      emit_type(ps, t);
      emit_opcode(ps, UNOP_CAST);
      return;
    }
    case BLOCKNAME: {
      block_symbol sym = val.sym;
      std::string name = val.text;
      advance();
      if (tok == COLONCOLON) {
        const block *b = nullptr;
        // A procedure gives its own block as the scope. A file name came without a symbol, so the
        // file is looked up again and its static block is used.
        if (sym.sym && sym.sym->aclass() == LOC_BLOCK) {
          b = sym.sym->value.blk;
        } else if (symtab *st = find_symtab_by_file_name(name.c_str())) {
          b = blockvector_block(st->compunit->bv, STATIC_BLOCK);
        } else {
          raise_error("No function \"%s\" in specified context.", name.c_str());
        }
        parse_qualified(b);
        return;
      }
      // A file's name that names no symbol has no value to write.
      if (sym.sym == nullptr) raise_error("No symbol \"%s\" in current context.", name.c_str());
      emit_opcode(ps, OP_VAR_VALUE);
      emit_block(ps, nullptr);
      emit_symbol(ps, sym.sym);
      emit_opcode(ps, OP_VAR_VALUE);
      return;
    }
    case NAME: {
      std::string name = val.text;
      block_symbol sym = val.sym;
      advance();
      if (sym.sym) {
        emit_symbol_value(sym);
        return;
      }
      // Without a full symbol the name may still be in the minimal symbols. Failing that too, the
      // error depends on whether any symbols are loaded at all.
      bound_minimal_symbol msym = lookup_minimal_symbol_by_name(name.c_str());
      if (msym.minsym) {
        emit_minimal_symbol(ps, msym);
        return;
      }
      if (!any_objfile_has_full_symbols() && !any_objfile_has_partial_symbols())
        raise_error("No symbol table is loaded.  Use the \"symbol-file\" command.");
      raise_error("No symbol \"%s\" in current context.", name.c_str());
    }
    default:
      syntax_error();
  }
}

}  // namespace

int m2_parse(parser_state *ps) {
  if (ps == nullptr) raise_internal_error("zek/m2-exp", __LINE__, "%s", "par_state != NULL");
  // The parser is built inside the callback, so its lookahead, sign and depth start afresh and
  // last only for this run.
  return run_grammar(ps, [ps] {
    m2_parser parser(ps);
    return parser.parse();
  });
}
