// The Pascal expression parser: a lexer that classifies names by looking
// them up (in any case: as typed, upper case, then capitalised) and a
// recursive-descent grammar with the productions and precedences of the
// language's LALR grammar, which tracks the static type of what it has
// just read (members after ".", string records indexed, "/" between
// integers made a real division).  Every nesting level counts against the
// shared parse-stack bound.
#include <cctype>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/lang/grammar_support.h"
#include "zek/lang/language.h"
#include "zek/lang/pascal/p_lang.h"
#include "zek/support/utils.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/block.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/parse.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_access.h"
#include "zeksupport/errors.h"
#include "zek/symtab/symtab_lookup.h"

namespace {

// Named tokens start at 258, above the range of a char, so lex() can return a one-character
// operator such as '+' or '^' as its own character code. END is 0, and parse() demands it after a
// complete expression.
enum p_token : int {
  END = 0,
  INT = 258,
  FLOAT,
  STRING,
  FIELDNAME,
  COMPLETE,
  NAME,
  TYPENAME,
  NAME_OR_INT,
  STRUCT,
  CLASS,
  SIZEOF,
  COLONCOLON,
  ERROR,
  DOLLAR_VARIABLE,
  THIS,
  TRUEKEYWORD,
  FALSEKEYWORD,
  ABOVE_COMMA,
  ASSIGN,
  NOT,
  OR,
  XOR,
  ANDAND,
  NOTEQUAL,
  LEQ,
  GEQ,
  LSH,
  RSH,
  DIV,
  MOD,
  UNARY,
  INCREMENT,
  DECREMENT,
  ARROW,
  BLOCKNAME,
};

struct op_row {
  const char *text;
  int token;
};
// Matched without regard to case, and only when no name character follows: "shr" is a shift, but
// "shrink" falls through to the name code.
constexpr op_row three_char_ops[] = {
    {"shr", RSH}, {"shl", LSH},       {"and", ANDAND},    {"div", DIV}, {"not", NOT},
    {"mod", MOD}, {"inc", INCREMENT}, {"dec", DECREMENT}, {"xor", XOR},
};
// lex() tries these before single characters, so "<=" is one LEQ and not '<' then '='. Only "or"
// needs a word boundary after it; "<>" or ":=" may be followed directly by a name.
constexpr op_row two_char_ops[] = {
    {"or", OR}, {"<>", NOTEQUAL}, {"<=", LEQ}, {">=", GEQ}, {":=", ASSIGN}, {"::", COLONCOLON},
};

// The cast matters because std::isalnum is undefined for negative values, which a plain char can
// hold.
bool is_name_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

// The data of the current token. The lexer sets only the fields that the token uses and leaves the
// others from earlier tokens, so read a field only after checking the token: ival and t for INT, t
// and fbytes for FLOAT, t for TYPENAME, text for strings and names. An empty sym on a name means
// that no symbol was found.
struct token_value {
  std::string text;
  int64_t ival = 0;
  type *t = nullptr;
  uint8_t fbytes[16] = {};
  block_symbol sym;
};

// Parses with one token of lookahead and emits operations in postfix order while it reads. Each
// parse method starts with tok on its first token and leaves tok just past its last one, except
// parse_variable(), which leaves the advance to its caller. current_type follows the static type
// of the operand just read, and null means unknown.
class p_parser {
 public:
  explicit p_parser(parser_state *state)
      : ps(state),
        depth(grammar_message_form::with_article, state),
        bt(arch_builtin_types(state->arch())) {}

  int parse();

 private:
  int lex(token_value *v);
  int lex_number(token_value *v);
  int lex_name(token_value *v, const char *start, size_t length, const char *after);
  // Reading ahead runs name lookup at once, so whatever the lexer depends on (search_field,
  // current_type) must be set before this call. It also overwrites val, so callers copy out what
  // they still need first.
  void advance() { tok = lex(&val); }
  [[noreturn]] void syntax_error() {
    raise_grammar_error(grammar_message_form::with_article, "syntax error",
                        ps->prev_lexptr ? ps->prev_lexptr : ps->lexptr);
  }
  void expect(int t) {
    if (tok != t) syntax_error();
    advance();
  }
  // '^' counts as a type start only where an operand may begin. After an operand, parse_postfix()
  // takes it as a dereference.
  bool starts_type(int t) const { return t == TYPENAME || t == STRUCT || t == CLASS || t == '^'; }

  void parse_exp1();
  void parse_assign();
  void parse_binary(int min_level);
  void parse_unary();
  void parse_postfix();
  void parse_primary();
  void parse_variable();
  void parse_block_variable();
  type *parse_type();

  parser_state *ps;
  grammar_depth depth;
  const builtin_types *bt;
  int paren_depth = 0;
  int tok = END;
  token_value val;
  // Shared by the grammar and the lexer within one parse.
  type *current_type = nullptr;
  // True only while the token after "." is being read. It lets the lexer return FIELDNAME, or
  // COMPLETE at the end of the input.
  bool search_field = false;
};

int p_parser::lex(token_value *v) {
  while (true) {
    // Marks where the token begins, for syntax_error(). Each blank restarts the loop, so the mark
    // ends up on the token and not on the space before it.
    ps->prev_lexptr = ps->lexptr;
    const char *p = ps->lexptr;
    size_t left = std::strlen(p);
    auto ends_word = [](const char *after) { return !is_name_char(*after); };
    if (left >= 3)
      for (const op_row &row : three_char_ops)
        if (strncasecmp(p, row.text, 3) == 0 && ends_word(p + 3)) {
          ps->lexptr += 3;
          return row.token;
        }
    if (left >= 2)
      for (const op_row &row : two_char_ops)
        if (strncasecmp(p, row.text, 2) == 0 && (!std::isalpha(row.text[0]) || ends_word(p + 2))) {
          ps->lexptr += 2;
          return row.token;
        }
    {
      // Parentheses and commas come from here, as neither the switch nor the single-character list
      // below accepts them. The call also keeps paren_depth, which parse() has to restore when it
      // rewinds.
      int punctuation = grammar_take_punctuation(ps, &paren_depth, "(", ")", END);
      if (punctuation == grammar_blank) continue;
      if (punctuation != grammar_other) return punctuation;
    }
    char c = *p;
    switch (c) {
      case '\0':
        if (search_field && ps->parse_completion) return COMPLETE;
        return END;
      case '.':
        // A dot followed by a digit starts a number, as in ".5"; otherwise it is the member
        // operator.
        if (!std::isdigit(static_cast<unsigned char>(p[1]))) {
          ++ps->lexptr;
          return c;
        }
        return lex_number(v);
      case '"': {
        std::string text;
        const char *q = p + 1;
        while (*q != '"') {
          if (*q == '\0') raise_error("Unterminated string in expression.");
          if (*q == '\\') {
            ++q;
            // parse_c_escape() moves q past the escape, so an escaped quote does not end the
            // string.
            text += static_cast<char>(parse_c_escape(ps->arch(), &q));
          } else {
            text += *q++;
          }
        }
        ps->lexptr = q + 1;
        v->text = std::move(text);
        return STRING;
      }
      case '\'': {
        const char *q = p + 1;
        int value;
        if (*q == '\\') {
          ++q;
          value = parse_c_escape(ps->arch(), &q);
        } else if (*q == '\'') {
          raise_error("Empty character constant.");
        } else if (*q == '\0') {
          raise_error("Unmatched single quote.");
        } else {
          value = static_cast<unsigned char>(*q++);
        }
        // One character followed at once by a quote is a character constant: 'A' becomes an INT of
        // value 65 with the char type. Anything longer is read again from the opening quote as a
        // name.
        if (*q == '\'') {
          ps->lexptr = q + 1;
          v->ival = value;
          v->t = bt->bt_char;
          return INT;
        }
        // A quoted name.
        const char *close = std::strchr(p + 1, '\'');
        if (close == nullptr) raise_error("Unmatched single quote.");
        if (close - p + 1 < 3) raise_error("Invalid character constant.");
        // The length leaves out both quotes and scanning resumes after the closing one: for 'foo',
        // close is p + 4 and the length is 3.
        return lex_name(v, p + 1, static_cast<size_t>(close - p - 1), close + 1);
      }
      default:
        break;
    }
    if (std::isdigit(static_cast<unsigned char>(c))) return lex_number(v);
    // strchr() also matches the terminating NUL, so the '\0' case above has to return before this
    // test.
    if (std::strchr("!&*+-/:<=>?@[]^{|}~", c)) {
      ++ps->lexptr;
      return c;
    }
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '$') {
      const char *q = p;
      while (is_name_char(*q)) {
        ++q;
        // Keeps a name such as "list<pair<int>>" in one token by counting nested brackets. In
        // "a<b" there is no matching '>', so q stays put, the name is "a" and '<' is read next as
        // an operator.
        if (*q == '<') {
          // A bracketed part runs to its matching '>'.
          int nest = 0;
          const char *r = q;
          for (; *r; ++r) {
            if (*r == '<')
              ++nest;
            else if (*r == '>' && --nest == 0)
              break;
          }
          if (*r == '>') q = r + 1;
        }
      }
      size_t length = static_cast<size_t>(q - p);
      // The word "if" ends the expression. lexptr is not moved, so the caller finds the condition
      // still unread.
      if (length == 2 && strncasecmp(p, "if", 2) == 0) return END;
      return lex_name(v, p, length, q);
    }
    raise_error("Invalid character '%c' in expression.", c);
  }
}

int p_parser::lex_number(token_value *v) {
  const char *start = ps->lexptr;
  const char *p = start;
  // With a radix above 10, 'e' is a digit and not an exponent mark. A 0x, 0d or 0t prefix
  // overrides the radix.
  bool hex = radix_config.input_radix > 10;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    p += 2;
    hex = true;
  } else if (p[0] == '0' && (p[1] == 'd' || p[1] == 'D' || p[1] == 't' || p[1] == 'T')) {
    p += 2;
    hex = false;
  }
  bool got_dot = false, got_e = false;
  for (;; ++p) {
    char c = *p;
    // An exponent also sets got_dot, which makes "1e5" a float and lets a later '.' end the token.
    // A sign belongs to the number only straight after the 'e': "1e-5" is one token, while
    // "0x1e-5" is 0x1e, then '-', then 5.
    if (!hex && !got_e && (c == 'e' || c == 'E')) {
      got_dot = got_e = true;
    } else if (!got_dot && c == '.') {
      got_dot = true;
    } else if (got_e && (p[-1] == 'e' || p[-1] == 'E') && (c == '-' || c == '+')) {
      // Letters are taken along with the digits, so the whole of "12abc" goes to
      // pascal_parse_number() instead of splitting into a number and a name.
      continue;
    } else if (!std::isalnum(static_cast<unsigned char>(c))) {
      break;
    }
  }
  int length = static_cast<int>(p - start);
  int result = pascal_parse_number(ps, start, length, got_dot, &v->ival, &v->t, v->fbytes);
  if (result == ERROR)
    raise_error("Invalid number \"%s\".", std::string(start, static_cast<size_t>(length)).c_str());
  ps->lexptr = p;
  return result;
}

// Classifies a name in a fixed order: keywords, $ variables, members and symbols in the three
// spellings, source files, primitive types, and last a number in a high radix. The order decides
// which meaning wins when a name has several.
int p_parser::lex_name(token_value *v, const char *start, size_t length, const char *after) {
  std::string typed(start, length);
  std::string upper = typed;
  for (char &c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ps->lexptr = after;
  if (upper == "CLASS" || upper == "OBJECT") return CLASS;
  if (upper == "RECORD") return STRUCT;
  if (upper == "SIZEOF") return SIZEOF;
  if (upper == "TRUE" || upper == "FALSE") {
    v->ival = upper == "TRUE";
    return upper == "TRUE" ? TRUEKEYWORD : FALSEKEYWORD;
  }
  // "self" is special only where a "this" symbol is in scope; elsewhere it is looked up like other
  // names.
  if (upper == "SELF" && lookup_symbol_in_scope("this", ps->context_block, VAR_DOMAIN).sym)
    return THIS;
  v->text = typed;
  v->sym = {};
  if (typed[0] == '$') {
    // The variable is emitted while it is being read, before the grammar acts on the token. Code
    // that must come before it in the output therefore has to be emitted before the advance() that
    // reads it.
    emit_dollar_variable(ps, {start, static_cast<int>(length)});
    return DOLLAR_VARIABLE;
  }
  std::string capitalised = upper;
  for (size_t i = 1; i < capitalised.size(); ++i)
    capitalised[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(capitalised[i])));
  const std::string spellings[] = {typed, upper, capitalised};
  block_symbol found;
  const std::string *matched = &spellings[2];
  // Each spelling is tried first as a member, when one is wanted, and then as a symbol, before the
  // next spelling gets its turn.
  for (const std::string &spelling : spellings) {
    if (search_field && current_type &&
        struct_member_type_by_name(check_typedef(current_type), spelling.c_str(), true)) {
      // Stores the spelling that matched, so typing "count" for a member declared as COUNT emits
      // the declared name.
      v->text = spelling;
      return FIELDNAME;
    }
    found = lookup_symbol_in_scope(spelling.c_str(), ps->context_block, VAR_DOMAIN);
    if (found.sym) {
      matched = &spelling;
      break;
    }
  }
  if (found.sym) {
    // A function gives BLOCKNAME, since it may precede "::". Then a typedef gives TYPENAME, and a
    // primitive type of the same spelling wins over a remaining symbol such as a variable.
    if (found.sym->aclass() == LOC_BLOCK) {
      v->sym = found;
      return BLOCKNAME;
    }
    if (symbol_is_typedef(found.sym)) {
      v->t = found.sym->sym_type;
      return TYPENAME;
    }
    if (type *t = language_primitive_type_by_name(ps->language(), ps->arch(), matched->c_str())) {
      v->t = t;
      return TYPENAME;
    }
    v->sym = found;
    return NAME;
  }
  // Here sym stays empty, which is how parse_block_variable() tells a source file from a function.
  if (find_symtab_by_file_name(capitalised.c_str())) return BLOCKNAME;
  if (type *t = language_primitive_type_by_name(ps->language(), ps->arch(), capitalised.c_str())) {
    v->t = t;
    return TYPENAME;
  }
  if (type *t = language_primitive_type_by_name(ps->language(), ps->arch(), typed.c_str())) {
    v->t = t;
    return TYPENAME;
  }
  int radix = static_cast<int>(radix_config.input_radix);
  char c = typed[0];
  // With radix 16 the range is 'a' to 'f', so "ff" can be 255; with radix 10 it is empty. This
  // comes after the lookups, so a symbol named ff wins over the number.
  if ((c >= 'a' && c < 'a' + radix - 10) || (c >= 'A' && c < 'A' + radix - 10)) {
    int64_t n;
    type *t;
    uint8_t bytes[16];
    if (pascal_parse_number(ps, typed.c_str(), static_cast<int>(typed.size()), false, &n, &t,
                            bytes) == INT) {
      v->ival = n;
      v->t = t;
      return NAME_OR_INT;
    }
  }
  // An unknown name is no error yet: it may be a member name, or a minimal symbol that
  // parse_variable() finds.
  return NAME;
}

int p_parser::parse() {
  advance();
  // A type alone is a whole expression, but the same tokens can also open a cast. If input remains
  // after the type, as in "integer(x)", the state is wound back and everything is read again as an
  // expression.
  if (starts_type(tok)) {
    const char *save_ptr = ps->lexptr, *save_prev = ps->prev_lexptr;
    int save_depth = paren_depth, save_tok = tok;
    token_value save_val = val;
    type *t = parse_type();
    if (tok == END) {
      grammar_emit_type(ps, t);
      return 0;
    }
    ps->lexptr = save_ptr;
    ps->prev_lexptr = save_prev;
    // Without this the '(' already read as lookahead in "integer(x)" would be counted twice.
    paren_depth = save_depth;
    tok = save_tok;
    val = save_val;
  }
  parse_exp1();
  if (tok != END) syntax_error();
  return 0;
}

void p_parser::parse_exp1() {
  parse_assign();
  while (tok == ',') {
    advance();
    parse_assign();
    emit_opcode(ps, BINOP_COMMA);
  }
}

// Assignment groups to the right through the recursion: "a := b := c" emits a, b, c, ASSIGN,
// ASSIGN. Level 3 is the lowest in binary_rows, so the left side takes in a full binary
// expression.
void p_parser::parse_assign() {
  parse_binary(3);
  if (tok == ASSIGN) {
    grammar_depth::guard g(depth);
    advance();
    parse_assign();
    emit_opcode(ps, BINOP_ASSIGN);
  }
}

// A higher level binds tighter. Comparisons stand above "and" and "or", so "a = 1 and b = 2"
// groups as (a = 1) and (b = 2).
struct binary_row {
  int token;
  int level;
  exp_opcode op;
  bool boolean;
};
constexpr binary_row binary_rows[] = {
    {OR, 3, BINOP_BITWISE_IOR, false},
    {XOR, 4, BINOP_BITWISE_XOR, false},
    {ANDAND, 5, BINOP_BITWISE_AND, false},
    {'=', 6, BINOP_EQUAL, true},
    {NOTEQUAL, 6, BINOP_NOTEQUAL, true},
    {'<', 7, BINOP_LESS, true},
    {'>', 7, BINOP_GTR, true},
    {LEQ, 7, BINOP_LEQ, true},
    {GEQ, 7, BINOP_GEQ, true},
    {LSH, 8, BINOP_LSH, false},
    {RSH, 8, BINOP_RSH, false},
    {'+', 9, BINOP_ADD, false},
    {'-', 9, BINOP_SUB, false},
    // div and mod are multiplying operators, as in ISO 7185.
    {'*', 10, BINOP_MUL, false},
    {'/', 10, BINOP_DIV, false},
    {DIV, 10, BINOP_INTDIV, false},
    {MOD, 10, BINOP_REM, false},
};

// Precedence climbing: handles operators of min_level or above and leaves the rest to the caller.
// For "2+3*4", '+' (level 9) calls parse_binary(10), which takes 3*4 first, giving 2, 3, 4, MUL,
// ADD.
void p_parser::parse_binary(int min_level) {
  parse_unary();
  while (true) {
    const binary_row *row = nullptr;
    for (const binary_row &r : binary_rows)
      if (r.token == tok) row = &r;
    if (row == nullptr || row->level < min_level) return;
    // "/" between integers is a real division.
    bool left_integer = row->op == BINOP_DIV && current_type && is_integral_type(current_type);
    // left_integer has to be worked out before this point, because reading the right operand
    // replaces tok and current_type.
    advance();
    grammar_depth::guard g(depth);
    // The + 1 groups equal levels to the left: in "8-3-2" the inner call stops at the second '-',
    // so 8-3 is emitted first.
    parse_binary(row->level + 1);
    // Only the right operand, the last one emitted, is cast: "7/2" gives 7, 2, cast to long
    // double, DIV. The result then counts as long double, so the second "/" in "7/2/2" adds no
    // cast. "div" has its own opcode and is unaffected.
    if (left_integer && current_type && is_integral_type(current_type)) {
      emit_opcode(ps, UNOP_CAST);
      emit_type(ps, bt->bt_long_double);
      emit_opcode(ps, UNOP_CAST);
      current_type = bt->bt_long_double;
    }
    emit_opcode(ps, row->op);
    if (row->boolean) current_type = language_boolean_type(ps->language(), ps->arch());
  }
}

// Prefix operators nest by recursion and are emitted after their operand. They bind looser than
// postfix operators and tighter than binary ones: "-p^" negates the target, and "not a = b" is
// (not a) = b.
void p_parser::parse_unary() {
  exp_opcode op;
  switch (tok) {
    case '-':
      op = UNOP_NEG;
      break;
    case '@':
      op = UNOP_ADDR;
      break;
    case NOT:
      op = UNOP_LOGICAL_NOT;
      break;
    default:
      parse_postfix();
      return;
  }
  grammar_depth::guard g(depth);
  advance();
  parse_unary();
  emit_opcode(ps, op);
  // If the type has no pointer type recorded, this yields null and the static type is unknown from
  // here on.
  if (op == UNOP_ADDR && current_type) current_type = current_type->pointer_type;
}

void p_parser::parse_postfix() {
  parse_primary();
  while (true) {
    if (tok == '^') {
      advance();
      emit_opcode(ps, UNOP_IND);
      if (current_type) current_type = TYPE_TARGET_TYPE(current_type);
    } else if (tok == '.') {
      // Set for this one token only, while current_type is still the type of the operand before
      // the dot, in which the lexer looks up the member.
      search_field = true;
      advance();
      search_field = false;
      if (tok == COMPLETE) {
        ps->mark_struct_expression();
        emit_opcode(ps, STRUCTOP_STRUCT);
        // With nothing typed after the dot, completion gets an empty member name. The following
        // advance() runs with search_field off and so reads END.
        emit_string(ps, {"", 0});
        emit_opcode(ps, STRUCTOP_STRUCT);
        advance();
        continue;
      }
      // A member may share its name with a function, type or file, or look like a hex number, so
      // the other name tokens are accepted too; just the text is used.
      if (tok != FIELDNAME && tok != NAME && tok != BLOCKNAME && tok != TYPENAME &&
          tok != NAME_OR_INT)
        syntax_error();
      std::string name = val.text;
      advance();
      if (tok == COMPLETE) ps->mark_struct_expression();
      emit_opcode(ps, STRUCTOP_STRUCT);
      emit_string(ps, {name.c_str(), static_cast<int>(name.size())});
      emit_opcode(ps, STRUCTOP_STRUCT);
      if (tok == COMPLETE) {
        advance();
        continue;
      }
      if (current_type) {
        // Typedefs and pointers are followed down to the record, so "p.x" is typed the same for a
        // record and for a pointer to one.
        type *t = check_typedef(current_type);
        while (TYPE_CODE(t) == TYPE_CODE_PTR) t = check_typedef(TYPE_TARGET_TYPE(t));
        current_type = struct_member_type_by_name(t, name.c_str(), false);
      }
    } else if (tok == '[') {
      grammar_depth::guard g(depth);
      if (current_type) {
        const char *member = nullptr;
        type *char_type = nullptr;
        // Indexing a string record indexes its character member: "s[1]" is emitted as a selection
        // of that member followed by the subscript. This is emitted before advance(), since
        // reading a $ variable as the index emits at once.
        if (pascal_string_type_layout(current_type, nullptr, nullptr, nullptr, &char_type,
                                      &member)) {
          current_type = struct_member_type_by_name(current_type, member, true);
          emit_opcode(ps, STRUCTOP_STRUCT);
          emit_string(ps, {member, static_cast<int>(std::strlen(member))});
          emit_opcode(ps, STRUCTOP_STRUCT);
        }
      }
      // The index expression overwrites current_type, so the array's type is set aside and
      // restored to find the element type.
      type *saved = current_type;
      current_type = nullptr;
      advance();
      parse_exp1();
      expect(']');
      current_type = saved;
      emit_opcode(ps, BINOP_SUBSCRIPT);
      if (current_type) current_type = TYPE_TARGET_TYPE(current_type);
    } else if (tok == '(') {
      grammar_depth::guard g(depth);
      type *saved = current_type;
      current_type = nullptr;
      // Nested calls share argument_count in the parser state, so this must stay paired with
      // end_argument_list(). In "f(1, g(2, 3))" the inner call counts its own two arguments while
      // the outer count is still in progress.
      ps->start_argument_list();
      advance();
      if (tok != ')') {
        // Arguments use parse_assign() and not parse_exp1(), which would take the separating
        // commas as comma operators.
        parse_assign();
        ps->argument_count = 1;
        while (tok == ',') {
          advance();
          parse_assign();
          ++ps->argument_count;
        }
      }
      expect(')');
      emit_opcode(ps, OP_FUNCALL);
      // Operations that carry data are emitted with the same opcode before and after the data;
      // keep both ends in step when changing one.
      emit_long_constant(ps, ps->end_argument_list());
      emit_opcode(ps, OP_FUNCALL);
      current_type = saved;
      if (current_type) current_type = TYPE_TARGET_TYPE(current_type);
    } else {
      return;
    }
  }
}

type *p_parser::parse_type() {
  grammar_depth::guard g(depth);
  // The recursion wraps from the inside out, so "^^integer" is a pointer to a pointer to integer.
  if (tok == '^') {
    advance();
    return pointer_type_of(parse_type());
  }
  if (tok == TYPENAME) {
    type *t = val.t;
    advance();
    return t;
  }
  if (tok == STRUCT || tok == CLASS) {
    advance();
    if (tok != NAME && tok != BLOCKNAME && tok != TYPENAME && tok != NAME_OR_INT) syntax_error();
    std::string name = val.text;
    advance();
    return find_struct_type(name.c_str(), ps->context_block);
  }
  syntax_error();
}

// Emits the name held in val without advancing. The symbol found by the lexer comes first, then a
// minimal symbol, which carries no static type; if both are missing, the error depends on whether
// symbols are loaded at all.
void p_parser::parse_variable() {
  const std::string name = val.text;
  // A symbol that needs a frame to be read also records its block, so that the expression is tied
  // to the scope it depends on.
  if (val.sym.sym) {
    if (symbol_needs_frame_to_read(val.sym.sym))
      track_innermost_block(ps->block_recorder, val.sym.blk, TRACK_SYMBOL_BLOCKS);
    emit_opcode(ps, OP_VAR_VALUE);
    emit_block(ps, val.sym.blk);
    emit_symbol(ps, val.sym.sym);
    emit_opcode(ps, OP_VAR_VALUE);
    current_type = val.sym.sym->sym_type;
    return;
  }
  bound_minimal_symbol msym = lookup_minimal_symbol_by_name(name.c_str());
  if (msym.minsym) {
    emit_minimal_symbol(ps, msym);
    current_type = nullptr;
    return;
  }
  if (!any_objfile_has_full_symbols() && !any_objfile_has_partial_symbols())
    raise_error("No symbol table is loaded.  Use the \"file\" command.");
  raise_error("No symbol \"%s\" in current context.", name.c_str());
}

// block "::" name, for a function or a source file's scope.
void p_parser::parse_block_variable() {
  const block *b = nullptr;
  if (val.sym.sym && val.sym.sym->aclass() == LOC_BLOCK) {
    b = val.sym.sym->value.blk;
  } else if (symtab *st = find_symtab_by_file_name(val.text.c_str())) {
    // A file name stands for its static block, the one holding the file's own non-exported
    // symbols.
    b = blockvector_block(st->compunit->bv, STATIC_BLOCK);
  } else {
    raise_error("No file or function \"%s\".", val.text.c_str());
  }
  advance();
  while (true) {
    expect(COLONCOLON);
    std::string name = val.text;
    if (tok != NAME && tok != BLOCKNAME && tok != TYPENAME && tok != NAME_OR_INT) syntax_error();
    advance();
    block_symbol sym = lookup_symbol_in_block(name.c_str(), b, VAR_DOMAIN);
    // Another "::" means the name just read is itself a scope, so it must be a function: in
    // "f::g::x", g is looked up in f and x in g.
    if (tok == COLONCOLON) {
      if (sym.sym == nullptr || sym.sym->aclass() != LOC_BLOCK)
        raise_error("No function \"%s\" in specified context.", name.c_str());
      b = sym.sym->value.blk;
      continue;
    }
    if (sym.sym == nullptr) raise_error("No symbol \"%s\" in specified context.", name.c_str());
    emit_opcode(ps, OP_VAR_VALUE);
    emit_block(ps, sym.blk);
    emit_symbol(ps, sym.sym);
    emit_opcode(ps, OP_VAR_VALUE);
    current_type = sym.sym->sym_type;
    return;
  }
}

void p_parser::parse_primary() {
  switch (tok) {
    case INT:
    case NAME_OR_INT:
      grammar_emit_long(ps, val.t, val.ival);
      current_type = val.t;
      advance();
      return;
    case FLOAT:
      emit_opcode(ps, OP_FLOAT);
      emit_type(ps, val.t);
      emit_float_constant(ps, val.fbytes);
      emit_opcode(ps, OP_FLOAT);
      current_type = val.t;
      advance();
      return;
    case TRUEKEYWORD:
    case FALSEKEYWORD:
      emit_opcode(ps, OP_BOOL);
      emit_long_constant(ps, val.ival);
      emit_opcode(ps, OP_BOOL);
      current_type = language_boolean_type(ps->language(), ps->arch());
      advance();
      return;
    case STRING: {
      // Each character is emitted as an element, followed by a zero. The bounds are inclusive, so
      // "ab" gives three elements with bounds 0 and 2.
      for (char c : val.text) grammar_emit_long(ps, bt->bt_char, static_cast<unsigned char>(c));
      grammar_emit_long(ps, bt->bt_char, 0);
      emit_opcode(ps, OP_ARRAY);
      emit_long_constant(ps, 0);
      emit_long_constant(ps, static_cast<int64_t>(val.text.size()));
      emit_opcode(ps, OP_ARRAY);
      current_type = nullptr;
      advance();
      return;
    }
    case DOLLAR_VARIABLE:
      // Nothing is emitted here because lex_name() has already emitted the variable.
      current_type = nullptr;
      advance();
      return;
    case THIS:
      emit_opcode(ps, OP_THIS);
      emit_opcode(ps, OP_THIS);
      current_type = nullptr;
      advance();
      return;
    case SIZEOF: {
      grammar_depth::guard g(depth);
      advance();
      expect('(');
      if (starts_type(tok)) {
        type *t = parse_type();
        expect(')');
        // The size of a type is known now and becomes a plain constant; for an expression,
        // UNOP_SIZEOF is emitted instead.
        grammar_emit_long(ps, bt->bt_int, static_cast<int64_t>(TYPE_LENGTH(check_typedef(t))));
      } else {
        parse_exp1();
        expect(')');
        emit_opcode(ps, UNOP_SIZEOF);
      }
      current_type = bt->bt_int;
      return;
    }
    case INCREMENT:
    case DECREMENT: {
      grammar_depth::guard g(depth);
      exp_opcode op = tok == INCREMENT ? UNOP_PREINCREMENT : UNOP_PREDECREMENT;
      advance();
      expect('(');
      parse_assign();
      expect(')');
      emit_opcode(ps, op);
      return;
    }
    case '(': {
      grammar_depth::guard g(depth);
      advance();
      parse_exp1();
      expect(')');
      return;
    }
    case COLONCOLON: {
      advance();
      if (tok != NAME && tok != BLOCKNAME && tok != TYPENAME && tok != NAME_OR_INT) syntax_error();
      std::string name = val.text;
      advance();
      // The null block leaves local scopes out of the search, so a leading "::" reaches a global
      // hidden by a local.
      block_symbol sym = lookup_symbol_in_scope(name.c_str(), nullptr, VAR_DOMAIN);
      if (sym.sym) {
        emit_opcode(ps, OP_VAR_VALUE);
        emit_block(ps, nullptr);
        emit_symbol(ps, sym.sym);
        emit_opcode(ps, OP_VAR_VALUE);
        current_type = sym.sym->sym_type;
        return;
      }
      // advance() has already replaced val, so the name is put back for parse_variable(). No
      // advance follows, as tok is already past the name.
      val.text = name;
      val.sym = {};
      parse_variable();
      return;
    }
    case BLOCKNAME: {
      // Looks for "::" in the raw text and not through advance(), because parse_block_variable()
      // still needs this name's val. Without "::" the name stands for the function itself.
      const char *save = ps->lexptr;
      const char *p = save;
      while (*p == ' ' || *p == '\t') ++p;
      if (p[0] == ':' && p[1] == ':') {
        parse_block_variable();
        return;
      }
      parse_variable();
      advance();
      return;
    }
    case NAME:
      parse_variable();
      advance();
      return;
    case TYPENAME:
    case STRUCT:
    case CLASS:
    case '^': {
      grammar_depth::guard g(depth);
      type *t = parse_type();
      if (tok != '(') syntax_error();
      type *operand_type = current_type;
      advance();
      current_type = nullptr;
      parse_exp1();
      expect(')');
      operand_type = current_type;
      type *cast = check_typedef(t);
      // A cast from a pointer to a record into a record type dereferences the pointer first, so
      // UNOP_IND goes out before the cast.
      if (operand_type && TYPE_CODE(check_typedef(operand_type)) == TYPE_CODE_PTR &&
          TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(operand_type))) == TYPE_CODE_STRUCT &&
          TYPE_CODE(cast) == TYPE_CODE_STRUCT)
        emit_opcode(ps, UNOP_IND);
      emit_opcode(ps, UNOP_CAST);
      emit_type(ps, t);
      emit_opcode(ps, UNOP_CAST);
      current_type = t;
      return;
    }
    default:
      syntax_error();
  }
}

}  // namespace

// Converts a number's text and returns INT, FLOAT or ERROR. Floats fill fbytes and integers fill
// ival; t is the chosen type.
int pascal_parse_number(parser_state *ps, const char *text, int length, bool parsed_float,
                        int64_t *ival, type **t, uint8_t fbytes[16]) {
  const builtin_types *bt = arch_builtin_types(ps->arch());
  if (parsed_float) {
    int len = length;
    type *ft = bt->bt_double;
    // The suffix selects the type and is cut off before conversion: "1.5f" converts "1.5" as
    // float, an 'l' gives long double, and no suffix gives double.
    if (len > 0 && (text[len - 1] == 'f' || text[len - 1] == 'F')) {
      ft = bt->bt_float;
      --len;
    } else if (len > 0 && (text[len - 1] == 'l' || text[len - 1] == 'L')) {
      ft = bt->bt_long_double;
      --len;
    }
    *t = ft;
    return parse_float_literal(text, len, ft, fbytes) ? FLOAT : ERROR;
  }
  int base = static_cast<int>(radix_config.input_radix);
  const char *p = text;
  int len = length;
  // A leading zero overrides the radix: "0x1F" is 31, "0d10" is 10 and "017" is octal 15. A prefix
  // with no digits after it is not skipped, so the scan sees it as written.
  if (p[0] == '0') {
    char c = len > 1 ? p[1] : '\0';
    if (c == 'd' || c == 'D' || c == 't' || c == 'T' || c == 'x' || c == 'X') {
      base = c == 'x' || c == 'X' ? 16 : 10;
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
  // Takes the first type wide enough for the value and the 'l' suffixes. The width test comes
  // first because shifting a 64-bit value by 64 is undefined.
  if (long_count == 0 && (int_bit >= 64 || (n >> int_bit) == 0)) {
    signed_type = bt->bt_int;
    unsigned_type = bt->bt_unsigned_int;
    width = int_bit;
  } else if (long_count <= 1 && (long_bit >= 64 || (n >> long_bit) == 0)) {
    signed_type = bt->bt_long;
    unsigned_type = bt->bt_unsigned_long;
    width = long_bit;
  } else {
    signed_type = bt->bt_long_long;
    unsigned_type = bt->bt_unsigned_long_long;
    // Capped so that the shift for high_bit stays below 64.
    width = long_long_bit > 64 ? 64 : long_long_bit;
  }
  // A value that reaches the type's top bit becomes unsigned. With 32-bit int, 2147483647 is int
  // and 2147483648 is unsigned int, while 4294967296 does not fit and moves on to long.
  uint64_t high_bit = uint64_t{1} << (width - 1);
  *ival = static_cast<int64_t>(n);
  *t = unsigned_p || (n & high_bit) ? unsigned_type : signed_type;
  return INT;
}

int pascal_parse(parser_state *ps) {
  if (ps == nullptr) raise_internal_error("zek/p-exp", __LINE__, "%s", "par_state != NULL");
  // The parser is built inside the callback, so lookahead, nesting and static type start fresh for
  // each parse.
  return run_grammar(ps, [ps] {
    p_parser parser(ps);
    return parser.parse();
  });
}
