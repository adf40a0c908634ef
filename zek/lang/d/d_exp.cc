// The D expression parser.  The lexer cuts tokens and classifies names by
// looking them up; it reads a whole run of names and dots ahead so that
// mod.sub.Type and Type.Nested become single tokens.  The grammar is a
// recursive descent over D's layered expression grammar (one level per
// precedence, so casts, type expressions and the power operator take their
// places without precedence rules); every nesting level counts against the
// shared parse-stack bound.
#include <cctype>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/lang/c_lang.h"
#include "zek/lang/d/d_lang.h"
#include "zek/lang/grammar_support.h"
#include "zek/lang/language.h"
#include "zek/support/utils.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/types/types.h"
#include "zek/value/parse.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_access.h"
#include "zeksupport/errors.h"

namespace {

// Codes that lex_one and yylex hand to the grammar. Named codes start at 258, above any single
// character, so punctuation such as '(' or '+' travels as its own character value in the same int.
// UNKNOWN_NAME stays inside yylex and ERROR is parse_number's failure result, so the grammar sees
// neither of them.
enum d_token : int {
  END = 0,
  IDENTIFIER = 258,
  UNKNOWN_NAME,
  TYPENAME,
  COMPLETE,
  NAME_OR_INT,
  INTEGER_LITERAL,
  FLOAT_LITERAL,
  CHARACTER_LITERAL,
  STRING_LITERAL,
  ENTRY,
  ERROR,
  TRUE_KEYWORD,
  FALSE_KEYWORD,
  NULL_KEYWORD,
  SUPER_KEYWORD,
  CAST_KEYWORD,
  SIZEOF_KEYWORD,
  TYPEOF_KEYWORD,
  TYPEID_KEYWORD,
  INIT_KEYWORD,
  IMMUTABLE_KEYWORD,
  CONST_KEYWORD,
  SHARED_KEYWORD,
  STRUCT_KEYWORD,
  UNION_KEYWORD,
  CLASS_KEYWORD,
  INTERFACE_KEYWORD,
  ENUM_KEYWORD,
  TEMPLATE_KEYWORD,
  DELEGATE_KEYWORD,
  FUNCTION_KEYWORD,
  DOLLAR_VARIABLE,
  ASSIGN_MODIFY,
  OROR,
  ANDAND,
  EQUAL,
  NOTEQUAL,
  LEQ,
  GEQ,
  LSH,
  RSH,
  HATHAT,
  IDENTITY,
  NOTIDENTITY,
  INCREMENT,
  DECREMENT,
  DOTDOT,
};

// One operator spelling. The op matters for ASSIGN_MODIFY, where it names the arithmetic half of
// the assignment: "+=" carries BINOP_ADD. The other rows carry BINOP_END, and the grammar picks
// their opcode from the token.
struct op_row {
  const char *text;
  int token;
  exp_opcode op;
};
// Kept apart from the two-character table and passed ahead of it, because "<<=" begins with "<<"
// and "^^=" with "^^"; matching the shorter spelling first would split them.
constexpr op_row three_char_ops[] = {
    {"^^=", ASSIGN_MODIFY, BINOP_EXP},
    {"<<=", ASSIGN_MODIFY, BINOP_LSH},
    {">>=", ASSIGN_MODIFY, BINOP_RSH},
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
    {"++", INCREMENT, BINOP_END},
    {"--", DECREMENT, BINOP_END},
    {"&&", ANDAND, BINOP_END},
    {"||", OROR, BINOP_END},
    {"^^", HATHAT, BINOP_END},
    {"<<", LSH, BINOP_END},
    {">>", RSH, BINOP_END},
    {"==", EQUAL, BINOP_END},
    {"!=", NOTEQUAL, BINOP_END},
    {"<=", LEQ, BINOP_END},
    {">=", GEQ, BINOP_END},
    {"..", DOTDOT, BINOP_END},
};

struct word_row {
  const char *text;
  int token;
};
// Reserved spellings. lex_word searches this table before it looks at types or numbers, so a
// symbol with one of these names cannot be reached by its bare name.
constexpr word_row words[] = {
    {"is", IDENTITY},
    {"cast", CAST_KEYWORD},
    {"const", CONST_KEYWORD},
    {"immutable", IMMUTABLE_KEYWORD},
    {"shared", SHARED_KEYWORD},
    {"super", SUPER_KEYWORD},
    {"null", NULL_KEYWORD},
    {"true", TRUE_KEYWORD},
    {"false", FALSE_KEYWORD},
    {"init", INIT_KEYWORD},
    {"sizeof", SIZEOF_KEYWORD},
    {"typeof", TYPEOF_KEYWORD},
    {"typeid", TYPEID_KEYWORD},
    {"delegate", DELEGATE_KEYWORD},
    {"function", FUNCTION_KEYWORD},
    {"struct", STRUCT_KEYWORD},
    {"union", UNION_KEYWORD},
    {"class", CLASS_KEYWORD},
    {"interface", INTERFACE_KEYWORD},
    {"enum", ENUM_KEYWORD},
    {"template", TEMPLATE_KEYWORD},
};

// The cast to unsigned char is required: isalnum is undefined for negative char values, which
// bytes above 127 can be.
bool is_name_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

// What a token carries besides its code. Integers fill ival and t, floats fbytes and t, type names
// t and text, literals text and kind, and assignment operators op. Fields a token does not use
// keep the defaults given here.
struct token_value {
  std::string text;
  int64_t ival = 0;
  type *t = nullptr;
  uint8_t fbytes[16] = {};
  exp_opcode op = OP_NULL;
  int kind = 0;
};

struct token {
  int code;
  token_value v;
};

// What a primary expression turned out to be: a value that postfix
// operators may follow, a bare type expression, or a unary expression
// (a cast, T.sizeof) that ends the postfix level.
enum class shape { value, bare_type, unary };

class d_parser {
 public:
  explicit d_parser(parser_state *state)
      : ps(state),
        depth(grammar_message_form::with_article, state),
        types(d_builtin_types_of(state->arch())) {}

  int parse();
  int parse_number(const char *text, int length, bool parsed_float, token_value *v) const;

 private:
  // Lexer.
  int lex_one(token_value *v);
  int lex_number(token_value *v);
  int lex_literal(token_value *v);
  int lex_word(token_value *v, const char *start, size_t length);
  int classify(const std::string &name, const block *b, token_value *v) const;
  int yylex(token_value *v);
  // Replaces both tok and val as a whole, so a rule that still needs the current token's text,
  // type or op must copy it before calling this.
  void advance() { tok = yylex(&val); }
  // Reports at the start of the token cut last. As yylex reads ahead through names and dots, that
  // place can lie beyond the token the grammar is holding.
  [[noreturn]] void syntax_error() const {
    raise_grammar_error(grammar_message_form::with_article, "syntax error",
                        ps->prev_lexptr ? ps->prev_lexptr : ps->lexptr);
  }
  void expect(int t) {
    if (tok != t) syntax_error();
    advance();
  }
  // Rejects a bare type where an operand is required, as in "1 + int". Every rule that combines
  // operands runs its right-hand side through this; a bare left-hand side is returned at once, and
  // the operator left over then fails higher up.
  void need_value(shape s) const {
    if (s == shape::bare_type) syntax_error();
  }

  // Grammar; each returns what it read.
  shape parse_comma();
  shape parse_assign();
  shape parse_cond();
  shape parse_binary(int level);
  shape parse_cmp();
  shape parse_unary();
  shape parse_pow();
  shape parse_postfix();
  shape parse_primary();
  shape after_type(type *t, size_t emitted_at);
  type *parse_basic_type2(type *t);
  int parse_argument_list(int close);
  void emit_variable(const std::string &name);
  void emit_qualified(type *t, const std::string &name);
  // Tells whether a token can open a unary expression. It must list the same tokens that
  // parse_unary and parse_primary accept, since parse_primary uses it to tell a cast from a
  // parenthesised type.
  bool starts_unary(int t) const;

  parser_state *ps;
  grammar_depth depth;
  const d_builtin_types_record *types;
  int paren_depth = 0;
  // Set by a '.' while parsing for completion and cleared at the start of the next lex_one call,
  // so it speaks for the token directly after the dot.
  bool last_was_structop = false;
  // Set when an identifier ends exactly at the end of the text during completion; the next lex_one
  // call turns it into one COMPLETE token and clears it.
  bool saw_name_at_eof = false;
  // Tokens read ahead by yylex. While popping is set they are handed out from the front, and new
  // text is cut again once the queue is empty.
  std::deque<token> queue;
  bool popping = false;
  // The type of the last bare type expression read.
  type *bare_type = nullptr;
  // The one token of lookahead on which the grammar decides, with its value in val.
  int tok = END;
  token_value val;
};

int d_parser::lex_one(token_value *v) {
  // Taken before the loop so that blanks between a dot and the end of the text do not lose it: "a.
  // " still completes after the dot.
  bool after_dot = last_was_structop;
  last_was_structop = false;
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
        // In completion, "a.b" at the end of the text gives a, '.', b, COMPLETE, END, while "a."
        // gives a, '.', COMPLETE, END. Each flag is cleared before COMPLETE is returned, so the
        // following call yields END.
        if (saw_name_at_eof) {
          saw_name_at_eof = false;
          return COMPLETE;
        }
        if (after_dot) return COMPLETE;
        return END;
      case '.':
        // A dot followed by a digit starts a number, as in ".5". The ".." of a slice has already
        // been taken by the operator table above.
        if (!std::isdigit(static_cast<unsigned char>(p[1]))) {
          if (ps->parse_completion) last_was_structop = true;
          ++ps->lexptr;
          return c;
        }
        return lex_number(v);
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
      case '!':
        // "!is" counts as one operator when no name character follows; "!isEmpty" falls through
        // and is cut as '!' and the name isEmpty.
        if (p[1] == 'i' && p[2] == 's' && !is_name_char(p[3])) {
          ps->lexptr += 3;
          v->op = BINOP_END;
          return NOTIDENTITY;
        }
        break;
      case '"':
      case '\'':
      case '`':
        return lex_literal(v);
      default:
        break;
    }
    if (std::isdigit(static_cast<unsigned char>(c))) return lex_number(v);
    if (c != '\0' && std::strchr("!%&*+-/:<=>?^{|}~", c)) {
      ++ps->lexptr;
      return c;
    }
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '$') {
      const char *q = p;
      while (is_name_char(*q)) ++q;
      size_t length = static_cast<size_t>(q - p);
      // Returns END without moving lexptr, so the text from "if" onwards is left in place after
      // the expression.
      if (length == 2 && std::strncmp(p, "if", 2) == 0) return END;
      // "thread N" or "task N" after the expression belongs to the command.
      if ((std::strncmp(p, "thread", length) == 0 && length <= 6) ||
          (std::strncmp(p, "task", length) == 0 && length <= 4)) {
        // Shortened spellings match too, so "x thr 2" stops before "thr". Blanks and then a digit
        // must follow; "t + 2" therefore still reads t as a name.
        const char *r = q;
        if (*r == ' ' || *r == '\t') {
          while (*r == ' ' || *r == '\t') ++r;
          if (std::isdigit(static_cast<unsigned char>(*r))) return END;
        }
      }
      // The pointer moves here because lex_word works from the text it is given and does not touch
      // lexptr.
      ps->lexptr = q;
      int code = lex_word(v, p, length);
      if (code == IDENTIFIER && ps->parse_completion && *q == '\0') saw_name_at_eof = true;
      return code;
    }
    raise_error("Invalid character '%c' in expression", c);
  }
}

int d_parser::lex_number(token_value *v) {
  const char *start = ps->lexptr;
  const char *p = start;
  // With an input radix above 10, 'e' is a digit and the exponent marker is 'p'. So "1e5" is a
  // float in radix 10 and the integer 0x1e5 in radix 16.
  bool hex = radix_config.input_radix > 10;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    p += 2;
    hex = true;
  }
  bool got_dot = false;
  for (;; ++p) {
    char c = *p;
    bool exponent = hex ? (c == 'p' || c == 'P') : (c == 'e' || c == 'E');
    // An exponent marker makes the number a float even without a dot, so got_dot really means that
    // the text goes to the float branch of parse_number.
    if (exponent && !got_dot) {
      got_dot = true;
    } else if (exponent && got_dot) {
      // A second marker is an ordinary letter of the text.
    } else if (c == '.' && !got_dot) {
      // Leaves ".." for the slice operator: in "a[1..3]" the number is "1", not "1.".
      if (p[1] == '.') break;
      got_dot = true;
    } else if ((c == '+' || c == '-') && p > start &&
               (hex ? (p[-1] == 'p' || p[-1] == 'P') : (p[-1] == 'e' || p[-1] == 'E'))) {
      // A sign belongs to the number directly after an exponent marker. "1e-5" is one number, but
      // "0x1e-5" stops at the minus, since 'e' is a hex digit there, and becomes 0x1e minus 5.
      continue;
    } else if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
      break;
    }
  }
  int length = static_cast<int>(p - start);
  int result = parse_number(start, length, got_dot, v);
  if (result == ERROR)
    raise_error("Invalid number \"%s\".", std::string(start, static_cast<size_t>(length)).c_str());
  // Moved once the text has been accepted; parse_number works on the span found above and leaves
  // lexptr alone.
  ps->lexptr = p;
  return result;
}

int d_parser::lex_literal(token_value *v) {
  const char *p = ps->lexptr;
  char quote = *p;
  const char *q = p + 1;
  std::string bytes;
  // Counts characters after escapes are decoded, so '\n' is one character although it takes two in
  // the text.
  int chars = 0;
  while (*q != quote) {
    if (*q == '\0') {
      if (quote == '\'') raise_error("Unmatched single quote.");
      raise_error("Unterminated string in expression.");
    }
    if (*q == '\\') {
      ++q;
      if (*q == '\0') {
        if (quote == '\'') raise_error("Unmatched single quote.");
        raise_error("Unterminated string in expression.");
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
    return STRING_LITERAL;
  }
  if (chars == 0) raise_error("Empty character constant.");
  // Longer text in single quotes is a quoted name, not a character: 'abc' goes to lex_word without
  // its quotes and can come back as an identifier, a type or a keyword.
  if (chars > 2) return lex_word(v, p + 1, static_cast<size_t>(q - p - 1));
  if (chars == 2) raise_error("Invalid character constant.");
  v->text = std::move(bytes);
  v->kind = C_CHAR;
  return CHARACTER_LITERAL;
}

// A name already passed over: a word, a "$" name, a type, a number in the
// input radix, else an identifier.
int d_parser::lex_word(token_value *v, const char *start, size_t length) {
  // The order of the tests decides which meaning wins: reserved word, "$" name, primitive type,
  // number in the input radix, and last a plain identifier for yylex to classify.
  std::string name(start, length);
  for (const word_row &w : words)
    if (name == w.text) {
      v->op = w.token == IDENTITY ? BINOP_END : OP_NULL;
      return w.token;
    }
  v->text = name;
  if (name[0] == '$') return DOLLAR_VARIABLE;
  if (type *t = language_primitive_type_by_name(ps->language(), ps->arch(), name.c_str())) {
    v->t = t;
    return TYPENAME;
  }
  int radix = static_cast<int>(radix_config.input_radix);
  char c = name[0];
  // True for names that start with a letter digit of the input radix. In radix 10 both ranges are
  // empty; in radix 16 they cover a to f, so "ff" becomes 255, while "fog" fails in parse_number
  // and stays an identifier.
  if ((c >= 'a' && c < 'a' + radix - 10) || (c >= 'A' && c < 'A' + radix - 10)) {
    // A separate value, so that v takes on a number and its type only after the whole name has
    // parsed as an integer.
    token_value number;
    if (parse_number(name.c_str(), static_cast<int>(name.size()), false, &number) ==
        INTEGER_LITERAL) {
      v->ival = number.ival;
      v->t = number.t;
      return NAME_OR_INT;
    }
  }
  return IDENTIFIER;
}

// Looks a name up as seen from block b. Variables and functions win over a module or aggregate of
// the same name. A module is reported as TYPENAME like a type, which is what lets yylex step
// through "mod.Type" with one loop. The text is set whatever the outcome.
int d_parser::classify(const std::string &name, const block *b, token_value *v) const {
  block_symbol sym = lookup_symbol_in_scope(name.c_str(), b, VAR_DOMAIN);
  v->text = name;
  if (sym.sym) {
    if (sym.sym->aclass() == LOC_TYPEDEF) {
      v->t = symbol_type(sym.sym);
      return TYPENAME;
    }
    return IDENTIFIER;
  }
  for (int domain : {static_cast<int>(MODULE_DOMAIN), static_cast<int>(STRUCT_DOMAIN)}) {
    sym = lookup_symbol_in_scope(name.c_str(), b, domain);
    if (sym.sym) {
      v->t = symbol_type(sym.sym);
      return TYPENAME;
    }
  }
  return UNKNOWN_NAME;
}

int d_parser::yylex(token_value *v) {
  // Tokens handed out here were classified, if at all, when their run was read. Names left after a
  // variable stay plain IDENTIFIERs, which is what parse_postfix expects for field names.
  if (popping && !queue.empty()) {
    token t = std::move(queue.front());
    queue.pop_front();
    *v = std::move(t.v);
    return t.code;
  }
  popping = false;
  token first;
  first.code = lex_one(&first.v);
  if (first.code != IDENTIFIER && first.code != '.') {
    *v = std::move(first.v);
    return first.code;
  }
  queue.push_back(std::move(first));
  // Reads on while names and dots alternate. The token that breaks the pattern has been cut as
  // well, so it is queued behind the run: "a.b + 1" queues a, '.', b and '+'.
  while (true) {
    token next;
    next.code = lex_one(&next.v);
    int last = queue.back().code;
    bool alternates =
        (last == IDENTIFIER && next.code == '.') || (last == '.' && next.code == IDENTIFIER);
    queue.push_back(std::move(next));
    if (!alternates) break;
  }
  popping = true;
  // Leaves out that last token, which is not part of the run.
  size_t examined = queue.size() - 1;
  // True when a dot and a name stand at i and i + 1 inside the run, which is the unit by which a
  // qualified name grows.
  auto pair_at = [&](size_t i) {
    return i + 1 < examined && queue[i].code == '.' && queue[i + 1].code == IDENTIFIER;
  };
  token current = queue[0];
  if (current.code == IDENTIFIER)
    current.code = classify(current.v.text, ps->context_block, &current.v);
  if (current.code == UNKNOWN_NAME) {
    std::string text = current.v.text;
    // Handles packages, whose first part alone means nothing. For "pkg.mod.x", pkg is unknown but
    // "pkg.mod" names a module, so the three tokens shrink to one TYPENAME. The loop stops at the
    // first longer name that is not a type.
    while (pair_at(1)) {
      token_value whole;
      std::string extended = text + "." + queue[2].v.text;
      if (classify(extended, ps->context_block, &whole) != TYPENAME) break;
      text = extended;
      queue[0] = {TYPENAME, whole};
      queue.erase(queue.begin() + 1, queue.begin() + 3);
      examined -= 2;
    }
    // When nothing was joined this brings back the raw IDENTIFIER, so an unknown name goes on to
    // emit_variable, which tries other lookups and raises the error if they fail.
    current = queue[0];
  }
  if (current.code == TYPENAME || current.code == '.') {
    const block *b = ps->context_block;
    type *t = nullptr;
    std::string text;
    size_t i = 0;
    token result = current;
    if (current.code == TYPENAME) {
      t = current.v.t;
      text = current.v.text;
      i = 1;
    } else {
      // A leading dot is D's module-scope operator: the name after it is looked up without the
      // current block, so locals do not hide it.
      b = nullptr;
    }
    bool accepted = false;
    // Walks member by member. Here t is the type reached so far, i the index of the next dot, and
    // result the longest prefix that resolved. t is null just for the first name after a leading
    // dot.
    while (pair_at(i)) {
      const std::string &name = queue[i + 1].v.text;
      token_value found;
      int code;
      if (t == nullptr) {
        code = classify(name, b, &found);
        if (code != IDENTIFIER && code != TYPENAME) break;
      } else {
        type *resolved = check_typedef(t);
        int tc = TYPE_CODE(resolved);
        // D's named enumerations always scope their members.
        if (!(tc == TYPE_CODE_STRUCT || tc == TYPE_CODE_UNION || tc == TYPE_CODE_MODULE ||
              tc == TYPE_CODE_ENUM))
          break;
        // When no nested symbol is found, the rest of the run stays queued and the grammar reads
        // it as T.name or T.sizeof.
        block_symbol sym = d_lookup_nested_symbol(t, name.c_str(), b);
        if (sym.sym == nullptr) break;
        if (sym.sym->aclass() == LOC_TYPEDEF) {
          code = TYPENAME;
          found.t = symbol_type(sym.sym);
        } else {
          code = IDENTIFIER;
        }
      }
      text = text.empty() ? name : text + "." + name;
      i += 2;
      // A function nested in the function found is named by its scopes.
      while (code == IDENTIFIER && pair_at(i)) {
        // Tries "mod.func.inner" as a whole and accepts it only if it is a function; otherwise
        // ".inner" is left for parse_postfix as a field access.
        std::string nested = text + "." + queue[i + 1].v.text;
        block_symbol inner = lookup_symbol_in_scope(nested.c_str(), b, VAR_DOMAIN);
        if (inner.sym == nullptr || inner.sym->aclass() != LOC_BLOCK) break;
        text = nested;
        i += 2;
      }
      found.text = text;
      result = {code, found};
      accepted = true;
      // A variable or function has no types nested below it to walk through, so any further dots
      // belong to the postfix level.
      if (code == IDENTIFIER) break;
      t = found.t;
    }
    if (accepted || result.code == TYPENAME) {
      // Collapses the tokens covered by the result into the first slot. A type with no accepted
      // member has i at 1, so nothing is erased, but the slot must still be replaced because it
      // holds the name with its unclassified IDENTIFIER code.
      queue.erase(queue.begin() + 1, queue.begin() + static_cast<long>(i == 0 ? 1 : i));
      queue[0] = result;
    }
  }
  token out = std::move(queue.front());
  queue.pop_front();
  *v = std::move(out.v);
  return out.code;
}

// Converts a number's text and returns FLOAT_LITERAL, INTEGER_LITERAL or ERROR; v gets its type in
// each successful case. lex_word also uses it to test whether a name is a number, which is why
// malformed digits return ERROR instead of raising.
int d_parser::parse_number(const char *text, int length, bool parsed_float, token_value *v) const {
  if (parsed_float) {
    std::string s;
    for (int i = 0; i < length; ++i)
      if (text[i] != '_') s += text[i];
    type *t;
    auto last_is = [&s](char a, char b) { return !s.empty() && (s.back() == a || s.back() == b); };
    // Suffixes are peeled from the end, the imaginary 'i' first and then the size. "2.5Li" loses
    // 'i', then 'L', takes builtin_ireal and leaves "2.5" to convert.
    if (last_is('i', 'I')) {
      s.pop_back();
      if (last_is('f', 'F')) {
        t = types->builtin_ifloat;
        s.pop_back();
      } else if (last_is('l', 'L')) {
        t = types->builtin_ireal;
        s.pop_back();
      } else {
        t = types->builtin_idouble;
      }
    } else if (last_is('f', 'F')) {
      t = types->builtin_float;
      s.pop_back();
    } else if (last_is('l', 'L')) {
      t = types->builtin_real;
      s.pop_back();
    } else {
      t = types->builtin_double;
    }
    v->t = t;
    return parse_float_literal(s.c_str(), static_cast<int>(s.size()), t, v->fbytes) ? FLOAT_LITERAL
                                                                                    : ERROR;
  }
  int base = static_cast<int>(radix_config.input_radix);
  const char *p = text;
  int len = length;
  // A prefix overrides the input radix: 0x gives 16, 0b gives 2 and any other leading zero 8, so
  // "017" is 15 and "08" is an error. The prefix is skipped only if something follows it; a lone
  // "0x" keeps its 'x', which the digit loop refuses.
  if (len > 1 && p[0] == '0') {
    char c = p[1];
    if (c == 'x' || c == 'X' || c == 'b' || c == 'B') {
      base = c == 'x' || c == 'X' ? 16 : 2;
      if (len > 2) {
        p += 2;
        len -= 2;
      }
    } else {
      base = 8;
    }
  }
  uint64_t n = 0;
  bool long_p = false, unsigned_p = false;
  for (int i = 0; i < len; ++i) {
    char c = p[i];
    if (c == '_') continue;
    if (c == 'l' || c == 'L') {
      if (long_p) return ERROR;
      long_p = true;
      continue;
    }
    if (c == 'u' || c == 'U') {
      if (unsigned_p) return ERROR;
      unsigned_p = true;
      continue;
    }
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base > 10 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base > 10 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return ERROR;
    // Suffixes must come last, so "1u2" is refused while "12uL" passes. This test also refuses
    // digits too large for the base.
    if (long_p || unsigned_p || digit >= base) return ERROR;
    // Overflow past 64 bits raises at once rather than wrapping to a smaller value.
    if (__builtin_mul_overflow(n, static_cast<uint64_t>(base), &n) ||
        __builtin_add_overflow(n, static_cast<uint64_t>(digit), &n))
      raise_error("Numeric constant too large.");
  }
  type *t;
  // Picks the type from size, suffix and base. Decimal 2147483648 becomes long, but 0x80000000
  // becomes uint, since an unsuffixed decimal turns unsigned only when bit 63 is set.
  if (long_p || (n >> 32) != 0) {
    t = unsigned_p || (n >> 63) ? types->builtin_ulong : types->builtin_long;
  } else if (base == 10 && !unsigned_p) {
    t = (n >> 31) ? types->builtin_long : types->builtin_int;
  } else if (unsigned_p) {
    t = types->builtin_uint;
  } else {
    t = (n >> 31) ? types->builtin_uint : types->builtin_int;
  }
  // Keeps the bit pattern: a ulong with bit 63 set is negative in ival, and the type in t says how
  // to read it.
  v->ival = static_cast<int64_t>(n);
  v->t = t;
  return INTEGER_LITERAL;
}

int d_parser::parse() {
  advance();
  parse_comma();
  // Anything the grammar could not use, such as a second '<' after a comparison or an operator
  // after a bare type, is still in tok here and becomes a syntax error.
  if (tok != END) syntax_error();
  return 0;
}

shape d_parser::parse_comma() {
  shape s = parse_assign();
  if (s == shape::bare_type || tok != ',') return s;
  grammar_depth::guard g(depth);
  advance();
  // Recursion makes the comma group to the right, so "a, b, c" is written as a, b, c, BINOP_COMMA,
  // BINOP_COMMA.
  need_value(parse_comma());
  emit_opcode(ps, BINOP_COMMA);
  return shape::value;
}

shape d_parser::parse_assign() {
  shape s = parse_cond();
  if (s == shape::bare_type) return s;
  if (tok == '=' || tok == ASSIGN_MODIFY) {
    grammar_depth::guard g(depth);
    int op_tok = tok;
    // Saved now because advance overwrites val. For "x += 2" the output is x, 2, then BINOP_ADD
    // between two BINOP_ASSIGN_MODIFY marks.
    exp_opcode modify = val.op;
    advance();
    // Recursing into the same level makes assignment right-associative: "a = b = c" assigns c to b
    // first.
    need_value(parse_assign());
    if (op_tok == '=') {
      emit_opcode(ps, BINOP_ASSIGN);
    } else {
      emit_opcode(ps, BINOP_ASSIGN_MODIFY);
      emit_opcode(ps, modify);
      emit_opcode(ps, BINOP_ASSIGN_MODIFY);
    }
  }
  return shape::value;
}

shape d_parser::parse_cond() {
  shape s = parse_binary(0);
  if (s == shape::bare_type || tok != '?') return s;
  grammar_depth::guard g(depth);
  advance();
  // The middle operand may be a full comma expression because ':' closes it. The last operand
  // recurses into this level, so "a ? b : c ? d : e" groups as a ? b : (c ? d : e).
  need_value(parse_comma());
  expect(':');
  need_value(parse_cond());
  emit_opcode(ps, TERNOP_COND);
  return shape::value;
}

// The left-associative levels, loosest first; level 5 is the comparison.
struct binary_row {
  int token;
  exp_opcode op;
};
// The index is the level, and the empty row holds the comparison's place. Adding or removing a row
// means changing cmp_level and level_count to match.
const std::vector<binary_row> binary_levels[] = {
    {{OROR, BINOP_LOGICAL_OR}},
    {{ANDAND, BINOP_LOGICAL_AND}},
    {{'|', BINOP_BITWISE_IOR}},
    {{'^', BINOP_BITWISE_XOR}},
    {{'&', BINOP_BITWISE_AND}},
    {},
    {{LSH, BINOP_LSH}, {RSH, BINOP_RSH}},
    {{'+', BINOP_ADD}, {'-', BINOP_SUB}, {'~', BINOP_CONCAT}},
    {{'*', BINOP_MUL}, {'/', BINOP_DIV}, {'%', BINOP_REM}},
};
constexpr int cmp_level = 5;
constexpr int level_count = 9;

shape d_parser::parse_binary(int level) {
  if (level == level_count) return parse_unary();
  if (level == cmp_level) return parse_cmp();
  shape s = parse_binary(level + 1);
  if (s == shape::bare_type) return s;
  while (true) {
    const binary_row *row = nullptr;
    for (const binary_row &r : binary_levels[level])
      if (r.token == tok) row = &r;
    if (row == nullptr) return s;
    // Scoped to one pass of the loop, so a long flat chain such as a + b + c + d does not add up
    // one level per operator.
    grammar_depth::guard g(depth);
    advance();
    need_value(parse_binary(level + 1));
    // Writing the operator straight after its right operand gives left grouping: "a - b - c" comes
    // out as a, b, BINOP_SUB, c, BINOP_SUB.
    emit_opcode(ps, row->op);
    s = shape::value;
  }
}

// Comparisons do not chain: a < b < c is a syntax error.
shape d_parser::parse_cmp() {
  shape s = parse_binary(cmp_level + 1);
  if (s == shape::bare_type) return s;
  exp_opcode op;
  switch (tok) {
    case EQUAL:
    // Identity is treated as equality: "a is b" and "a == b" yield the same opcode, and likewise
    // "!is" and "!=".
    case IDENTITY:
      op = BINOP_EQUAL;
      break;
    case NOTEQUAL:
    case NOTIDENTITY:
      op = BINOP_NOTEQUAL;
      break;
    case '<':
      op = BINOP_LESS;
      break;
    case LEQ:
      op = BINOP_LEQ;
      break;
    case '>':
      op = BINOP_GTR;
      break;
    case GEQ:
      op = BINOP_GEQ;
      break;
    default:
      return s;
  }
  grammar_depth::guard g(depth);
  advance();
  need_value(parse_binary(cmp_level + 1));
  emit_opcode(ps, op);
  return shape::value;
}

bool d_parser::starts_unary(int t) const {
  switch (t) {
    case '&':
    case INCREMENT:
    case DECREMENT:
    case '*':
    case '-':
    case '+':
    case '!':
    case '~':
    case CAST_KEYWORD:
    case '(':
    case '[':
    case IDENTIFIER:
    case TYPENAME:
    case DOLLAR_VARIABLE:
    case NAME_OR_INT:
    case NULL_KEYWORD:
    case TRUE_KEYWORD:
    case FALSE_KEYWORD:
    case INTEGER_LITERAL:
    case FLOAT_LITERAL:
    case CHARACTER_LITERAL:
    case STRING_LITERAL:
    case TYPEOF_KEYWORD:
      return true;
    default:
      return false;
  }
}

shape d_parser::parse_unary() {
  exp_opcode op;
  switch (tok) {
    case '&':
      op = UNOP_ADDR;
      break;
    case INCREMENT:
      op = UNOP_PREINCREMENT;
      break;
    case DECREMENT:
      op = UNOP_PREDECREMENT;
      break;
    case '*':
      op = UNOP_IND;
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
    case '~':
      op = UNOP_COMPLEMENT;
      break;
    case CAST_KEYWORD: {
      grammar_depth::guard g(depth);
      advance();
      expect('(');
      // A type expression can begin only with a type name or a parenthesis, so other tokens are
      // refused before anything is parsed.
      if (tok != TYPENAME && tok != '(') syntax_error();
      // Parsing the type also writes it out, so it precedes the operand, and UNOP_CAST_TYPE comes
      // after both.
      shape inner = parse_comma();
      if (inner != shape::bare_type) syntax_error();
      expect(')');
      need_value(parse_unary());
      emit_opcode(ps, UNOP_CAST_TYPE);
      return shape::value;
    }
    default:
      return parse_pow();
  }
  grammar_depth::guard g(depth);
  advance();
  // The operand is a unary expression, which takes in the power operator and all postfix forms:
  // "-2 ^^ 2" is -(2 ^^ 2), and "*p++" dereferences the result of p++.
  need_value(parse_unary());
  emit_opcode(ps, op);
  return shape::value;
}

shape d_parser::parse_pow() {
  shape s = parse_postfix();
  if (s != shape::value || tok != HATHAT) return s;
  grammar_depth::guard g(depth);
  advance();
  // The right side is parsed as a unary expression, so "2 ^^ -1" is allowed and the operator
  // groups to the right: "2 ^^ 3 ^^ 2" is 2 ^^ 9.
  need_value(parse_unary());
  emit_opcode(ps, BINOP_EXP);
  return shape::value;
}

// Returns the number of arguments read and leaves the closing token for the caller to check. A
// comma must be followed by another argument, so "f(a,)" is a syntax error.
int d_parser::parse_argument_list(int close) {
  int count = 0;
  if (tok == close) return 0;
  while (true) {
    need_value(parse_assign());
    ++count;
    if (tok != ',') return count;
    advance();
  }
}

shape d_parser::parse_postfix() {
  shape s = parse_primary();
  // Bare types and finished unary forms leave here, so nothing such as a call or an index can
  // attach to them.
  if (s != shape::value) return s;
  while (true) {
    if (tok == '.') {
      advance();
      if (tok == COMPLETE) {
        // The expression is marked for completion before the STRUCTOP_STRUCT is written, here and
        // in the named case below. With no name typed after the dot, an empty field name stands in
        // the operation.
        ps->mark_struct_expression();
        emit_opcode(ps, STRUCTOP_STRUCT);
        emit_string(ps, {"", 0});
        emit_opcode(ps, STRUCTOP_STRUCT);
        advance();
        continue;
      }
      if (tok == SIZEOF_KEYWORD) {
        emit_opcode(ps, UNOP_SIZEOF);
        advance();
        continue;
      }
      if (tok != IDENTIFIER) syntax_error();
      // Copied before advance replaces val. The copy also keeps c_str valid for emit_string.
      std::string name = val.text;
      advance();
      if (tok == COMPLETE) {
        ps->mark_struct_expression();
        advance();
      }
      emit_opcode(ps, STRUCTOP_STRUCT);
      emit_string(ps, {name.c_str(), static_cast<int>(name.size())});
      emit_opcode(ps, STRUCTOP_STRUCT);
    } else if (tok == INCREMENT || tok == DECREMENT) {
      emit_opcode(ps, tok == INCREMENT ? UNOP_POSTINCREMENT : UNOP_POSTDECREMENT);
      advance();
    } else if (tok == '(') {
      grammar_depth::guard g(depth);
      advance();
      ps->start_argument_list();
      // Stored after all arguments are read, because a call nested among them writes the same
      // field: in "f(g(1, 2, 3), 4)" g leaves 3 there before f sets 2.
      ps->argument_count = parse_argument_list(')');
      expect(')');
      emit_opcode(ps, OP_FUNCALL);
      emit_long_constant(ps, ps->end_argument_list());
      emit_opcode(ps, OP_FUNCALL);
    } else if (tok == '[') {
      grammar_depth::guard g(depth);
      advance();
      // "a[]" means the whole of a, so nothing is written and the operand stays as it is.
      if (tok == ']') {
        advance();
        continue;
      }
      // Opened before it is known whether an index or a slice follows. The slice branch must
      // therefore close it again, and it drops the count, since TERNOP_SLICE takes a fixed number
      // of operands.
      ps->start_argument_list();
      need_value(parse_assign());
      if (tok == DOTDOT) {
        ps->end_argument_list();
        advance();
        need_value(parse_assign());
        expect(']');
        emit_opcode(ps, TERNOP_SLICE);
        continue;
      }
      int count = 1;
      while (tok == ',') {
        advance();
        need_value(parse_assign());
        ++count;
      }
      ps->argument_count = count;
      expect(']');
      emit_opcode(ps, MULTI_SUBSCRIPT);
      emit_long_constant(ps, ps->end_argument_list());
      emit_opcode(ps, MULTI_SUBSCRIPT);
    } else {
      return shape::value;
    }
  }
}

// BasicType2: "*" and "[N]" pieces, applied in the order written.
type *d_parser::parse_basic_type2(type *t) {
  while (true) {
    // Pieces wrap from left to right: "int*[3]" first becomes a pointer to int, then an array of
    // three such pointers.
    if (tok == '*') {
      t = pointer_type_of(t);
      advance();
    } else if (tok == '[') {
      advance();
      if (tok != INTEGER_LITERAL) syntax_error();
      int64_t n = val.ival;
      advance();
      expect(']');
      // The bounds are inclusive, so [3] gives 0 to 2.
      t = array_type_for_range(t, 0, n - 1);
    } else {
      return t;
    }
  }
}

// After a type expression: T.sizeof, T.name, else the type itself.
shape d_parser::after_type(type *t, size_t emitted_at) {
  if (tok != '.') {
    if (emitted_at == static_cast<size_t>(-1)) grammar_emit_type(ps, t);
    bare_type = t;
    return shape::bare_type;
  }
  advance();
  if (tok == SIZEOF_KEYWORD) {
    if (emitted_at == static_cast<size_t>(-1)) grammar_emit_type(ps, t);
    emit_opcode(ps, UNOP_SIZEOF);
    advance();
    return shape::unary;
  }
  if (tok != IDENTIFIER) syntax_error();
  std::string name = val.text;
  // The type is not an operand here: what was written of it goes.
  if (emitted_at != static_cast<size_t>(-1)) ps->used = static_cast<int>(emitted_at);
  // By now the name has been copied and the output cut back, so emit_qualified writes its
  // operation in the place the type had.
  advance();
  emit_qualified(t, name);
  return shape::value;
}

// Writes T.name. A module member is resolved now, an enumerator becomes a constant, and an
// aggregate member is written as a type and a name under OP_SCOPE, without checking here that the
// member exists.
void d_parser::emit_qualified(type *t, const std::string &name) {
  type *resolved = check_typedef(t);
  if (TYPE_CODE(resolved) == TYPE_CODE_MODULE) {
    const char *module = TYPE_NAME(resolved) ? TYPE_NAME(resolved) : "<unnamed type>";
    std::string whole = std::string(module) + "." + name;
    // Module members are looked up by their full dotted name, such as "mod.var", and from no
    // block, so the current scope has no influence.
    block_symbol sym = lookup_symbol_in_scope(whole.c_str(), nullptr, VAR_DOMAIN);
    if (sym.sym) {
      emit_opcode(ps, OP_VAR_VALUE);
      emit_block(ps, sym.blk);
      emit_symbol(ps, sym.sym);
      emit_opcode(ps, OP_VAR_VALUE);
      return;
    }
    bound_minimal_symbol msym = lookup_minimal_symbol_by_name(whole.c_str());
    if (msym.minsym) {
      emit_minimal_symbol(ps, msym);
      return;
    }
    if (!any_objfile_has_full_symbols() && !any_objfile_has_partial_symbols())
      raise_error("No symbol table is loaded.  Use the \"file\" command.");
    raise_error("No symbol \"%s\" in current context.", whole.c_str());
  }
  int tc = TYPE_CODE(resolved);
  if (tc == TYPE_CODE_ENUM && !TYPE_DECLARED_CLASS(resolved)) {
    // A member of one of D's enumerations, whose enumerators are stored by
    // their own names: the constant.
    for (int i = 0; i < TYPE_NFIELDS(resolved); ++i) {
      const char *member = TYPE_FIELD_NAME(resolved, i);
      if (member && TYPE_FIELD(resolved, i).loc_kind == FIELD_LOC_KIND_ENUMVAL && name == member) {
        // Uses t rather than the resolved type, so the constant keeps the type as the user named
        // it, typedef included.
        grammar_emit_long(ps, t, TYPE_FIELD(resolved, i).loc.enumval);
        return;
      }
    }
    raise_error("no constant named \"%s\" in enum \"%s\"", name.c_str(),
                TYPE_NAME(resolved) ? TYPE_NAME(resolved) : "");
  }
  if (!(tc == TYPE_CODE_STRUCT || tc == TYPE_CODE_UNION || tc == TYPE_CODE_ENUM))
    raise_error("`%s' is not defined as an aggregate type.",
                TYPE_NAME(resolved) ? TYPE_NAME(resolved) : "<unnamed type>");
  emit_opcode(ps, OP_SCOPE);
  emit_type(ps, t);
  emit_string(ps, {name.c_str(), static_cast<int>(name.size())});
  emit_opcode(ps, OP_SCOPE);
}

// Writes the access for a name, which may be a dotted one joined by yylex. The order is symbol,
// then member of the enclosing object, then minimal symbol, and the first match wins. If none
// matches, the error depends on whether any symbols are loaded.
void d_parser::emit_variable(const std::string &name) {
  this_field_lookup_result hit;
  block_symbol sym = lookup_symbol_in_language_scope(name.c_str(), ps->context_block, VAR_DOMAIN,
                                                     language_d, &hit);
  if (sym.sym && sym.sym->aclass() != LOC_TYPEDEF) {
    // A symbol that lives in a frame ties the expression to its block, so that block is recorded
    // for the caller.
    if (symbol_needs_frame_to_read(sym.sym))
      track_innermost_block(ps->block_recorder, sym.blk, TRACK_SYMBOL_BLOCKS);
    emit_opcode(ps, OP_VAR_VALUE);
    emit_block(ps, sym.blk);
    emit_symbol(ps, sym.sym);
    emit_opcode(ps, OP_VAR_VALUE);
    return;
  }
  // The name is a member of the type that "this" has in the current scope, so it is written as
  // this->name. Reading "this" needs a frame, hence the context block is recorded.
  if (hit.of_type) {
    track_innermost_block(ps->block_recorder, ps->context_block, TRACK_SYMBOL_BLOCKS);
    emit_opcode(ps, OP_THIS);
    emit_opcode(ps, OP_THIS);
    emit_opcode(ps, STRUCTOP_PTR);
    emit_string(ps, {name.c_str(), static_cast<int>(name.size())});
    emit_opcode(ps, STRUCTOP_PTR);
    return;
  }
  bound_minimal_symbol msym = lookup_minimal_symbol_by_name(name.c_str());
  if (msym.minsym) {
    emit_minimal_symbol(ps, msym);
    return;
  }
  if (!any_objfile_has_full_symbols() && !any_objfile_has_partial_symbols())
    raise_error("No symbol table is loaded.  Use the \"file\" command");
  raise_error("No symbol \"%s\" in current context.", name.c_str());
}

shape d_parser::parse_primary() {
  switch (tok) {
    case '(': {
      grammar_depth::guard g(depth);
      advance();
      // Remembers where the contents of the parentheses start in the output, so that after_type
      // can drop a type written there when "(T).name" follows.
      auto start = static_cast<size_t>(ps->used);
      shape s = parse_comma();
      expect(')');
      // Parentheses turn any operand back into a plain value, so "(T.sizeof)" can take postfix
      // operators though T.sizeof itself cannot.
      if (s != shape::bare_type) return shape::value;
      // (TypeExp): its type is the one just written.
      type *t = bare_type;
      if (tok == '.') return after_type(t, start);
      // "(int) x" is a cast, recognised by what follows the parenthesis. Tokens that are both
      // prefix and binary count as prefix: "(int) - 3" casts -3. The type is already in the
      // output, so the operand and UNOP_CAST_TYPE follow as they do for cast(int).
      if (starts_unary(tok)) {
        need_value(parse_unary());
        emit_opcode(ps, UNOP_CAST_TYPE);
        return shape::unary;
      }
      bare_type = t;
      return shape::bare_type;
    }
    case TYPENAME: {
      grammar_depth::guard g(depth);
      type *t = val.t;
      advance();
      t = parse_basic_type2(t);
      // The -1 tells after_type that the type has not been written yet.
      return after_type(t, static_cast<size_t>(-1));
    }
    case IDENTIFIER: {
      std::string name = val.text;
      advance();
      emit_variable(name);
      return shape::value;
    }
    case DOLLAR_VARIABLE: {
      std::string name = val.text;
      emit_dollar_variable(ps, {name.c_str(), static_cast<int>(name.size())});
      advance();
      return shape::value;
    }
    case NAME_OR_INT:
    case INTEGER_LITERAL:
      // NAME_OR_INT is taken as a number here; its text is not looked up as a symbol.
      grammar_emit_long(ps, val.t, val.ival);
      advance();
      return shape::value;
    case NULL_KEYWORD:
      grammar_emit_long(ps, pointer_type_of(types->builtin_void), 0);
      advance();
      return shape::value;
    case TRUE_KEYWORD:
    case FALSE_KEYWORD:
      emit_opcode(ps, OP_BOOL);
      // Must come before advance, because the value is read from tok itself.
      emit_long_constant(ps, tok == TRUE_KEYWORD ? 1 : 0);
      emit_opcode(ps, OP_BOOL);
      advance();
      return shape::value;
    case FLOAT_LITERAL:
      emit_opcode(ps, OP_FLOAT);
      emit_type(ps, val.t);
      emit_float_constant(ps, val.fbytes);
      emit_opcode(ps, OP_FLOAT);
      advance();
      return shape::value;
    case CHARACTER_LITERAL: {
      std::string text = val.text;
      typed_stoken piece{val.kind, text.c_str(), static_cast<int>(text.size())};
      emit_string_vector(ps, val.kind, {piece});
      advance();
      return shape::value;
    }
    case STRING_LITERAL: {
      // Adjacent string literals are joined into one constant, so all of them are gathered first.
      std::vector<std::string> texts;
      while (tok == STRING_LITERAL) {
        texts.push_back(val.text);
        advance();
      }
      // Built in a second pass because the pieces point into the strings of texts. Growing texts
      // while taking pointers could move the strings and leave those pointers dangling. Lengths
      // are passed along, so bytes after an embedded null are kept.
      std::vector<typed_stoken> pieces;
      for (const std::string &t : texts)
        pieces.push_back({C_STRING, t.c_str(), static_cast<int>(t.size())});
      emit_string_vector(ps, C_STRING, pieces);
      return shape::value;
    }
    case '[': {
      grammar_depth::guard g(depth);
      advance();
      ps->start_argument_list();
      ps->argument_count = parse_argument_list(']');
      expect(']');
      int count = ps->end_argument_list();
      emit_opcode(ps, OP_ARRAY);
      emit_long_constant(ps, 0);
      // An array literal is written with its lowest and highest index: [7, 8, 9] gives 0 and 2.
      emit_long_constant(ps, count - 1);
      emit_opcode(ps, OP_ARRAY);
      return shape::value;
    }
    case TYPEOF_KEYWORD: {
      grammar_depth::guard g(depth);
      advance();
      expect('(');
      need_value(parse_comma());
      expect(')');
      emit_opcode(ps, OP_TYPEOF);
      return shape::value;
    }
    default:
      syntax_error();
  }
}

}  // namespace

int d_parse(parser_state *ps) {
  if (ps == nullptr) raise_internal_error("zek/d-exp", __LINE__, "%s", "par_state != NULL");
  return run_grammar(ps, [ps] {
    // Built inside the callback, so each run starts with an empty queue, cleared completion flags
    // and its own nesting count.
    d_parser parser(ps);
    return parser.parse();
  });
}
