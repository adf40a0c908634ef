// The Go expression parser.  The lexer reads a name and looks two tokens
// ahead, so that pkg.Name is one name when pkg is a package, unsafe.Sizeof
// is known, and a name of the current package may be written without its
// package.  The grammar climbs Go's operator precedences; conversions
// type(x), the form {type} x and pointer types sit at the prefix level.
// Every nesting level counts against the shared parse-stack bound.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/lang/c_lang.h"
#include "zek/lang/go/go_lang.h"
#include "zek/lang/grammar_support.h"
#include "zek/lang/language.h"
#include "zek/support/utils.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/parse.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_access.h"
#include "zeksupport/errors.h"

namespace {

enum go_token : int {
  END = 0,
  INT = 258,
  FLOAT,
  RAW_STRING,
  STRING,
  CHAR,
  NAME,
  TYPENAME,
  COMPLETE,
  NAME_OR_INT,
  TRUE_KEYWORD,
  FALSE_KEYWORD,
  STRUCT_KEYWORD,
  INTERFACE_KEYWORD,
  TYPE_KEYWORD,
  CHAN_KEYWORD,
  SIZEOF_KEYWORD,
  LEN_KEYWORD,
  CAP_KEYWORD,
  NEW_KEYWORD,
  IOTA_KEYWORD,
  NIL_KEYWORD,
  CONST_KEYWORD,
  DOTDOTDOT,
  ENTRY,
  ERROR,
  BYTE_KEYWORD,
  DOLLAR_VARIABLE,
  ASSIGN_MODIFY,
  OROR = 287,
  ANDAND,
  ANDNOT,
  EQUAL,
  NOTEQUAL,
  LEQ,
  GEQ,
  LSH,
  RSH,
  INCREMENT = 297,
  DECREMENT,
  LEFT_ARROW,
};

struct op_row {
  const char *text;
  int token;
  exp_opcode op;
};
constexpr op_row three_char_ops[] = {
    {">>=", ASSIGN_MODIFY, BINOP_RSH},
    {"<<=", ASSIGN_MODIFY, BINOP_LSH},
    {"...", DOTDOTDOT, OP_NULL},
};
constexpr op_row two_char_ops[] = {
    {"+=", ASSIGN_MODIFY, BINOP_ADD},
    {"-=", ASSIGN_MODIFY, BINOP_SUB},
    {"*=", ASSIGN_MODIFY, BINOP_MUL},
    {"/=", ASSIGN_MODIFY, BINOP_DIV},
    {"%=", ASSIGN_MODIFY, BINOP_REM},
    {"|=", ASSIGN_MODIFY, BINOP_BITWISE_IOR},
    {"&=", ASSIGN_MODIFY, BINOP_BITWISE_AND},
    {"^=", ASSIGN_MODIFY, BINOP_BITWISE_XOR},
    {"++", INCREMENT, OP_NULL},
    {"--", DECREMENT, OP_NULL},
    {"<-", LEFT_ARROW, OP_NULL},
    {"&&", ANDAND, OP_NULL},
    {"||", OROR, OP_NULL},
    {"<<", LSH, OP_NULL},
    {">>", RSH, OP_NULL},
    {"==", EQUAL, OP_NULL},
    {"!=", NOTEQUAL, OP_NULL},
    {"<=", LEQ, OP_NULL},
    {">=", GEQ, OP_NULL},
};

struct word_row {
  const char *text;
  int token;
};
constexpr word_row keywords[] = {
    {"true", TRUE_KEYWORD},
    {"false", FALSE_KEYWORD},
    {"nil", NIL_KEYWORD},
    {"const", CONST_KEYWORD},
    {"struct", STRUCT_KEYWORD},
    {"type", TYPE_KEYWORD},
    {"interface", INTERFACE_KEYWORD},
    {"chan", CHAN_KEYWORD},
    {"byte", BYTE_KEYWORD},
    {"len", LEN_KEYWORD},
    {"cap", CAP_KEYWORD},
    {"new", NEW_KEYWORD},
    {"iota", IOTA_KEYWORD},
};

bool is_name_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

struct token_value {
  std::string text;
  int64_t ival = 0;
  type *t = nullptr;
  uint8_t fbytes[16] = {};
  exp_opcode op = OP_NULL;
  int kind = 0;
  block_symbol sym;
};

struct token {
  int code;
  token_value v;
};

class go_parser {
 public:
  explicit go_parser(parser_state *state)
      : ps(state),
        depth(grammar_message_form::with_article, state),
        bt(arch_builtin_types(state->arch())),
        gt(go_builtin_types(state->arch())) {}

  int parse();
  int parse_number(const char *text, int length, bool parsed_float, token_value *v) const;

 private:
  int lex_one(token_value *v);
  int lex_number(token_value *v);
  int lex_literal(token_value *v);
  int lex_name(token_value *v, const char *start, size_t length);
  void classify(token_value *v) const;
  int yylex(token_value *v);
  void advance() { tok = yylex(&val); }
  [[noreturn]] void syntax_error() const {
    raise_grammar_error(grammar_message_form::with_article, "syntax error",
                        ps->prev_lexptr ? ps->prev_lexptr : ps->lexptr);
  }
  void expect(int t) {
    if (tok != t) syntax_error();
    advance();
  }

  void parse_exp(int level, bool type_allowed = false);
  // A prefix-level expression; a type standing alone is returned (and
  // nothing written) for the caller to use.
  type *parse_unary();
  void parse_postfix();
  void postfix_loop();
  void parse_primary();
  type *parse_type();
  type *parse_type_rest(type *t);
  void emit_variable(const token_value &name, bool entry);

  parser_state *ps;
  grammar_depth depth;
  const builtin_types *bt;
  const go_builtin_types_record *gt;
  int paren_depth = 0;
  bool last_was_dot = false;
  bool saw_name_at_eof = false;
  std::deque<token> queue;
  bool popping = false;
  int tok = END;
  token_value val;
};

int go_parser::lex_one(token_value *v) {
  bool after_dot = last_was_dot;
  last_was_dot = false;
  while (true) {
    ps->prev_lexptr = ps->lexptr;
    const char *p = ps->lexptr;
    if (const op_row *row = grammar_take_op(ps->lexptr, three_char_ops, two_char_ops)) {
      v->op = row->op;
      return row->token;
    }
    {
      int punctuation = grammar_take_punctuation(ps, &paren_depth, "([", ")]", END);
      if (punctuation == grammar_blank) continue;
      if (punctuation != grammar_other) return punctuation;
    }
    char c = *p;
    switch (c) {
      case '\0':
        if (saw_name_at_eof) {
          saw_name_at_eof = false;
          return COMPLETE;
        }
        if (after_dot) return COMPLETE;
        return END;
      case '.':
        if (std::isdigit(static_cast<unsigned char>(p[1]))) return lex_number(v);
        if (ps->parse_completion) last_was_dot = true;
        ++ps->lexptr;
        return c;
      case '@': {
        const char *q = p + 1;
        while (*q == ' ' || *q == '\t') ++q;
        if (std::strncmp(q, "entry", 5) == 0 && !std::isalnum(static_cast<unsigned char>(q[5])) &&
            q[5] != '_') {
          ps->lexptr = q + 5;
          return ENTRY;
        }
        ++ps->lexptr;
        return c;
      }
      case '"':
      case '\'':
      case '`':
        return lex_literal(v);
      default:
        break;
    }
    if (std::isdigit(static_cast<unsigned char>(c))) return lex_number(v);
    if (c == '$' || c == '_' || std::isalpha(static_cast<unsigned char>(c))) {
      const char *q = p;
      while (is_name_char(*q)) ++q;
      size_t length = static_cast<size_t>(q - p);
      if (length == 2 && p[0] == 'i' && p[1] == 'f') return END;
      if (length <= 6 && std::strncmp(p, "thread", length) == 0 && (*q == ' ' || *q == '\t')) {
        const char *r = q;
        while (*r == ' ' || *r == '\t') ++r;
        if (std::isdigit(static_cast<unsigned char>(*r))) return END;
      }
      ps->lexptr = q;
      int code = lex_name(v, p, length);
      if (code == NAME && ps->parse_completion && *q == '\0') saw_name_at_eof = true;
      return code;
    }
    if (c != '\0' && std::strchr("+-*/%|&^~!<>?:={}", c)) {
      ++ps->lexptr;
      return c;
    }
    raise_error("Invalid character '%c' in expression.", c);
  }
}

int go_parser::lex_number(token_value *v) {
  const char *start = ps->lexptr;
  const char *p = start;
  bool hex = radix_config.input_radix > 10;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    p += 2;
    hex = true;
  }
  bool got_dot = false, got_e = false;
  for (;; ++p) {
    char c = *p;
    if (!hex && !got_e && (c == 'e' || c == 'E')) {
      got_dot = got_e = true;
    } else if (!got_dot && c == '.') {
      got_dot = true;
    } else if (got_e && (p[-1] == 'e' || p[-1] == 'E') && (c == '-' || c == '+')) {
      continue;
    } else if (!std::isalnum(static_cast<unsigned char>(c))) {
      break;
    }
  }
  int length = static_cast<int>(p - start);
  int result = parse_number(start, length, got_dot, v);
  if (result == ERROR)
    raise_error("Invalid number \"%s\".", std::string(start, static_cast<size_t>(length)).c_str());
  ps->lexptr = p;
  return result;
}

int go_parser::lex_literal(token_value *v) {
  const char *p = ps->lexptr;
  char quote = *p;
  const char *q = p + 1;
  std::string bytes;
  int chars = 0;
  while (*q != quote) {
    if (*q == '\0' || (*q == '\\' && q[1] == '\0')) {
      if (quote == '"') raise_error("Unterminated string in expression.");
      raise_error("Unmatched single quote.");
    }
    if (*q == '\\') {
      ++q;
      if (*q == '\n') {
        ++q;
        continue;
      }
      bytes += static_cast<char>(parse_c_escape(ps->arch(), &q));
    } else {
      bytes += *q++;
    }
    ++chars;
  }
  ps->lexptr = q + 1;
  if (quote != '\'') {
    v->text = std::move(bytes);
    v->kind = C_STRING;
    return STRING;
  }
  if (chars == 0) raise_error("Empty character constant.");
  if (chars > 2) {
    v->text.assign(p + 1, static_cast<size_t>(q - p - 1));
    v->sym = {};
    return NAME;
  }
  if (chars == 2) raise_error("Invalid character constant.");
  v->text = std::move(bytes);
  v->kind = C_CHAR;
  return CHAR;
}

int go_parser::lex_name(token_value *v, const char *start, size_t length) {
  v->text.assign(start, length);
  v->sym = {};
  v->op = OP_NULL;
  for (const word_row &k : keywords)
    if (v->text == k.text) return k.token;
  if (start[0] == '$') return DOLLAR_VARIABLE;
  return NAME;
}

// A name standing alone: a primitive type, a symbol, a name of the block's
// package, a number in the input radix, else an unknown name.
void go_parser::classify(token_value *v) const {
  v->t = language_primitive_type_by_name(ps->language(), ps->arch(), v->text.c_str());
  if (v->t) {
    v->kind = TYPENAME;
    return;
  }
  v->kind = NAME;
  v->sym = lookup_symbol_in_scope(v->text.c_str(), ps->context_block, VAR_DOMAIN);
  if (v->sym.sym) return;
  if (char *package = go_block_package_name(ps->context_block)) {
    std::string qualified = std::string(package) + "." + v->text;
    std::free(package);
    block_symbol sym = lookup_symbol_in_scope(qualified.c_str(), ps->context_block, VAR_DOMAIN);
    if (sym.sym) {
      v->text = qualified;
      v->sym = sym;
      return;
    }
  }
  int radix = static_cast<int>(radix_config.input_radix);
  char c = v->text[0];
  if ((c >= 'a' && c < 'a' + radix - 10) || (c >= 'A' && c < 'A' + radix - 10)) {
    token_value number;
    if (parse_number(v->text.c_str(), static_cast<int>(v->text.size()), false, &number) == INT) {
      v->ival = number.ival;
      v->t = number.t;
      v->kind = NAME_OR_INT;
    }
  }
}

int go_parser::yylex(token_value *v) {
  if (popping && !queue.empty()) {
    token t = std::move(queue.front());
    queue.pop_front();
    *v = std::move(t.v);
    return t.code;
  }
  popping = false;
  token_value first;
  int code = lex_one(&first);
  if (code != NAME) {
    *v = std::move(first);
    return code;
  }
  token next;
  next.code = lex_one(&next.v);
  if (next.code == '.') {
    token second;
    second.code = lex_one(&second.v);
    if (second.code == NAME) {
      if (first.text == "unsafe") {
        popping = true;
        if (second.v.text != "Sizeof")
          raise_error("Unknown function in `unsafe' package: %s", second.v.text.c_str());
        *v = std::move(second.v);
        return SIZEOF_KEYWORD;
      }
      block_symbol package =
          lookup_symbol_in_scope(first.text.c_str(), ps->context_block, STRUCT_DOMAIN);
      if (package.sym && package.sym->aclass() == LOC_TYPEDEF &&
          TYPE_CODE(symbol_type(package.sym)) == TYPE_CODE_MODULE) {
        popping = true;
        v->text = first.text + "." + second.v.text;
        v->sym = lookup_symbol_in_scope(v->text.c_str(), ps->context_block, VAR_DOMAIN);
        return NAME;
      }
    }
    queue.push_back(std::move(next));
    queue.push_back(std::move(second));
  } else {
    queue.push_back(std::move(next));
  }
  popping = true;
  classify(&first);
  int kind = first.kind;
  *v = std::move(first);
  return kind;
}

int go_parser::parse_number(const char *text, int length, bool parsed_float, token_value *v) const {
  if (parsed_float) {
    int len = length;
    type *ft = gt->builtin_float64;
    if (len > 0 && (text[len - 1] == 'f' || text[len - 1] == 'F')) {
      ft = gt->builtin_float32;
      --len;
    } else if (len > 0 && (text[len - 1] == 'l' || text[len - 1] == 'L')) {
      ft = bt->bt_long_double;
      --len;
    }
    v->t = ft;
    return parse_float_literal(text, len, ft, v->fbytes) ? FLOAT : ERROR;
  }
  int base = static_cast<int>(radix_config.input_radix);
  const char *p = text;
  int len = length;
  if (p[0] == '0' && len > 1) {
    char c = p[1];
    if (std::strchr("bBdDtTxX", c)) {
      base = c == 'b' || c == 'B' ? 2 : c == 'x' || c == 'X' ? 16 : 10;
      if (len > 2) {
        p += 2;
        len -= 2;
      }
    } else {
      base = 8;
    }
  }
  uint64_t n = 0;
  int long_count = 0;
  bool unsigned_p = false;
  if (!grammar_scan_c_integer(p, len, base, &n, &long_count, &unsigned_p)) return ERROR;
  zekarch *arch = ps->arch();
  int int_bit = zekarch_int_bit(arch), long_bit = zekarch_long_bit(arch);
  int long_long_bit = zekarch_long_long_bit(arch);
  type *signed_type, *unsigned_type;
  int width;
  uint64_t quarter = n / 4;
  if (long_count == 0 && (int_bit - 2 >= 64 || (quarter >> (int_bit - 2)) == 0)) {
    signed_type = bt->bt_int;
    unsigned_type = bt->bt_unsigned_int;
    width = int_bit;
  } else if (long_count <= 1 && (long_bit - 2 >= 64 || (quarter >> (long_bit - 2)) == 0)) {
    signed_type = bt->bt_long;
    unsigned_type = bt->bt_unsigned_long;
    width = long_bit;
  } else {
    signed_type = bt->bt_long_long;
    unsigned_type = bt->bt_unsigned_long_long;
    width = long_long_bit > 64 ? 64 : long_long_bit;
  }
  uint64_t high_bit = uint64_t{1} << (width - 1);
  v->ival = static_cast<int64_t>(n);
  v->t = unsigned_p || (n & high_bit) ? unsigned_type : signed_type;
  return INT;
}

int go_parser::parse() {
  advance();
  parse_exp(0, true);
  while (tok == ',') {
    grammar_depth::guard g(depth);
    advance();
    parse_exp(0);
    emit_opcode(ps, BINOP_COMMA);
  }
  if (tok != END) syntax_error();
  return 0;
}

// The binary levels, loosest first: assignment (0) and the conditional (1)
// group to the right.
struct binary_row {
  int token;
  int level;
  exp_opcode op;
};
constexpr binary_row binary_rows[] = {
    {'=', 0, BINOP_ASSIGN},
    {ASSIGN_MODIFY, 0, BINOP_ASSIGN_MODIFY},
    {'?', 1, TERNOP_COND},
    {OROR, 2, BINOP_LOGICAL_OR},
    {ANDAND, 3, BINOP_LOGICAL_AND},
    {'|', 4, BINOP_BITWISE_IOR},
    {'^', 5, BINOP_BITWISE_XOR},
    {'&', 6, BINOP_BITWISE_AND},
    {EQUAL, 7, BINOP_EQUAL},
    {NOTEQUAL, 7, BINOP_NOTEQUAL},
    {'<', 8, BINOP_LESS},
    {'>', 8, BINOP_GTR},
    {LEQ, 8, BINOP_LEQ},
    {GEQ, 8, BINOP_GEQ},
    {LSH, 9, BINOP_LSH},
    {RSH, 9, BINOP_RSH},
    {'@', 10, BINOP_REPEAT},
    {'+', 11, BINOP_ADD},
    {'-', 11, BINOP_SUB},
    {'*', 12, BINOP_MUL},
    {'/', 12, BINOP_DIV},
    {'%', 12, BINOP_REM},
};

void go_parser::parse_exp(int min_level, bool type_allowed) {
  if (type *t = parse_unary()) {
    // A type written alone is the whole expression.
    if (!type_allowed || tok != END) syntax_error();
    grammar_emit_type(ps, t);
    return;
  }
  while (true) {
    const binary_row *row = nullptr;
    for (const binary_row &r : binary_rows)
      if (r.token == tok) row = &r;
    if (row == nullptr || row->level < min_level) return;
    grammar_depth::guard g(depth);
    exp_opcode modify = val.op;
    advance();
    if (row->op == TERNOP_COND) {
      parse_exp(0);
      while (tok == ',') {
        advance();
        parse_exp(0);
        emit_opcode(ps, BINOP_COMMA);
      }
      expect(':');
      parse_exp(1);
      emit_opcode(ps, TERNOP_COND);
      continue;
    }
    // Assignment and the conditional group to the right.
    parse_exp(row->level <= 1 ? row->level : row->level + 1);
    if (row->op == BINOP_ASSIGN_MODIFY) {
      emit_opcode(ps, BINOP_ASSIGN_MODIFY);
      emit_opcode(ps, modify);
      emit_opcode(ps, BINOP_ASSIGN_MODIFY);
    } else {
      emit_opcode(ps, row->op);
    }
  }
}

// "*" type makes a pointer type; a type followed by "(" converts.
type *go_parser::parse_type_rest(type *t) {
  if (tok != '(') return t;
  grammar_depth::guard g(depth);
  advance();
  parse_exp(0);
  expect(')');
  emit_opcode(ps, UNOP_CAST);
  emit_type(ps, t);
  emit_opcode(ps, UNOP_CAST);
  return nullptr;
}

type *go_parser::parse_unary() {
  exp_opcode op;
  switch (tok) {
    case '*': {
      grammar_depth::guard g(depth);
      advance();
      if (type *t = parse_unary()) {
        t = parse_type_rest(pointer_type_of(t));
        if (t == nullptr) postfix_loop();
        return t;
      }
      emit_opcode(ps, UNOP_IND);
      return nullptr;
    }
    case TYPENAME:
    case BYTE_KEYWORD: {
      type *t = tok == TYPENAME ? val.t : gt->builtin_uint8;
      advance();
      if (parse_type_rest(t) == nullptr) {
        postfix_loop();
        return nullptr;
      }
      return t;
    }
    case '{': {
      grammar_depth::guard g(depth);
      advance();
      ps->start_argument_list();
      type *t = parse_type();
      expect('}');
      ps->end_argument_list();
      if (parse_unary()) syntax_error();
      emit_opcode(ps, UNOP_MEMVAL);
      emit_type(ps, t);
      emit_opcode(ps, UNOP_MEMVAL);
      return nullptr;
    }
    case '&':
      op = UNOP_ADDR;
      break;
    case '-':
      op = UNOP_NEG;
      break;
    case '+':
      op = UNOP_PLUS;
      break;
    case '!':
      op = UNOP_LOGICAL_NOT;
      break;
    case '^':
      op = UNOP_COMPLEMENT;
      break;
    default:
      parse_postfix();
      return nullptr;
  }
  grammar_depth::guard g(depth);
  advance();
  if (parse_unary()) syntax_error();
  emit_opcode(ps, op);
  return nullptr;
}

type *go_parser::parse_type() {
  grammar_depth::guard g(depth);
  if (tok == '*') {
    advance();
    return pointer_type_of(parse_type());
  }
  if (tok == TYPENAME || tok == BYTE_KEYWORD) {
    type *t = tok == TYPENAME ? val.t : gt->builtin_uint8;
    advance();
    return t;
  }
  syntax_error();
}

void go_parser::parse_postfix() {
  parse_primary();
  postfix_loop();
}

void go_parser::postfix_loop() {
  while (true) {
    if (tok == INCREMENT || tok == DECREMENT) {
      emit_opcode(ps, tok == INCREMENT ? UNOP_POSTINCREMENT : UNOP_POSTDECREMENT);
      advance();
    } else if (tok == '.') {
      advance();
      if (tok == COMPLETE) {
        ps->mark_struct_expression();
        emit_opcode(ps, STRUCTOP_STRUCT);
        emit_string(ps, {"", 0});
        emit_opcode(ps, STRUCTOP_STRUCT);
        advance();
        continue;
      }
      if (tok != NAME) syntax_error();
      std::string name = val.text;
      advance();
      if (tok == COMPLETE) {
        ps->mark_struct_expression();
        advance();
      }
      emit_opcode(ps, STRUCTOP_STRUCT);
      emit_string(ps, {name.c_str(), static_cast<int>(name.size())});
      emit_opcode(ps, STRUCTOP_STRUCT);
    } else if (tok == '[') {
      grammar_depth::guard g(depth);
      advance();
      parse_exp(0);
      while (tok == ',') {
        advance();
        parse_exp(0);
        emit_opcode(ps, BINOP_COMMA);
      }
      expect(']');
      emit_opcode(ps, BINOP_SUBSCRIPT);
    } else if (tok == '(') {
      grammar_depth::guard g(depth);
      advance();
      ps->start_argument_list();
      if (tok != ')') {
        parse_exp(0);
        ps->argument_count = 1;
        while (tok == ',') {
          advance();
          parse_exp(0);
          ++ps->argument_count;
        }
      }
      expect(')');
      emit_opcode(ps, OP_FUNCALL);
      emit_long_constant(ps, ps->end_argument_list());
      emit_opcode(ps, OP_FUNCALL);
    } else {
      return;
    }
  }
}

void go_parser::emit_variable(const token_value &name, bool entry) {
  symbol *sym = name.sym.sym;
  if (entry) {
    if (sym == nullptr || !sym->is_argument || symbol_read_needs(sym) != NEEDS_FRAME)
      raise_error("@entry can be used only for function parameters, not for \"%s\"",
                  name.text.c_str());
    emit_opcode(ps, OP_VAR_ENTRY_VALUE);
    emit_symbol(ps, sym);
    emit_opcode(ps, OP_VAR_ENTRY_VALUE);
    return;
  }
  if (sym) {
    if (symbol_needs_frame_to_read(sym))
      track_innermost_block(ps->block_recorder, name.sym.blk, TRACK_SYMBOL_BLOCKS);
    emit_opcode(ps, OP_VAR_VALUE);
    emit_block(ps, name.sym.blk);
    emit_symbol(ps, sym);
    emit_opcode(ps, OP_VAR_VALUE);
    return;
  }
  bound_minimal_symbol msym = lookup_minimal_symbol_by_name(name.text.c_str());
  if (msym.minsym) {
    emit_minimal_symbol(ps, msym);
    return;
  }
  if (!any_objfile_has_full_symbols() && !any_objfile_has_partial_symbols())
    raise_error("No symbol table is loaded.  Use the \"file\" command.");
  raise_error("No symbol \"%s\" in current context.", name.text.c_str());
}

void go_parser::parse_primary() {
  switch (tok) {
    case INT:
    case NAME_OR_INT:
      grammar_emit_long(ps, val.t, val.ival);
      advance();
      return;
    case FLOAT:
      emit_opcode(ps, OP_FLOAT);
      emit_type(ps, val.t);
      emit_float_constant(ps, val.fbytes);
      emit_opcode(ps, OP_FLOAT);
      advance();
      return;
    case CHAR: {
      std::string text = val.text;
      typed_stoken piece{C_CHAR, text.c_str(), static_cast<int>(text.size())};
      emit_string_vector(ps, C_CHAR, {piece});
      advance();
      return;
    }
    case STRING: {
      std::vector<std::string> texts{val.text};
      advance();
      // "a" + "b" joins literals.
      while (tok == '+') {
        advance();
        if (tok != STRING) syntax_error();
        texts.push_back(val.text);
        advance();
      }
      std::vector<typed_stoken> pieces;
      for (const std::string &t : texts)
        pieces.push_back({C_STRING, t.c_str(), static_cast<int>(t.size())});
      emit_string_vector(ps, C_STRING, pieces);
      return;
    }
    case TRUE_KEYWORD:
    case FALSE_KEYWORD:
      emit_opcode(ps, OP_BOOL);
      emit_long_constant(ps, tok == TRUE_KEYWORD ? 1 : 0);
      emit_opcode(ps, OP_BOOL);
      advance();
      return;
    case DOLLAR_VARIABLE: {
      std::string name = val.text;
      emit_dollar_variable(ps, {name.c_str(), static_cast<int>(name.size())});
      advance();
      return;
    }
    case SIZEOF_KEYWORD: {
      grammar_depth::guard g(depth);
      advance();
      expect('(');
      if (tok == TYPENAME || tok == BYTE_KEYWORD) {
        // A type, unless it converts: unsafe.Sizeof(int(x)).
        type *t = tok == TYPENAME ? val.t : gt->builtin_uint8;
        advance();
        if (tok == ')') {
          advance();
          grammar_emit_long(ps, bt->bt_unsigned_int,
                            static_cast<int64_t>(TYPE_LENGTH(check_typedef(t))));
          return;
        }
        if (parse_type_rest(t) != nullptr) syntax_error();
        postfix_loop();
        expect(')');
        emit_opcode(ps, UNOP_SIZEOF);
        return;
      }
      parse_exp(0);
      expect(')');
      emit_opcode(ps, UNOP_SIZEOF);
      return;
    }
    case '(': {
      grammar_depth::guard g(depth);
      advance();
      parse_exp(0);
      while (tok == ',') {
        advance();
        parse_exp(0);
        emit_opcode(ps, BINOP_COMMA);
      }
      expect(')');
      return;
    }
    case NAME: {
      token_value name = val;
      advance();
      bool entry = tok == ENTRY;
      if (entry) advance();
      emit_variable(name, entry);
      return;
    }
    default:
      syntax_error();
  }
}

}  // namespace

int go_parse(parser_state *ps) {
  if (ps == nullptr) raise_internal_error("zek/go-exp", __LINE__, "%s", "par_state != NULL");
  return run_grammar(ps, [ps] {
    go_parser parser(ps);
    return parser.parse();
  });
}
