// The Rust expression parser.  A hand-written lexer feeds a recursive-descent
// grammar with the productions and precedences of the language's LALR
// grammar; it builds a syntax tree (paths can only be resolved once the whole
// expression is known), which is then written into the expression as
// postfix elements.  Every nesting level, of the parse and of the tree,
// counts against the shared parse-stack bound.
#include "zek/lang/rust/rust_exp.h"

#include <cerrno>
#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "zek/lang/grammar_support.h"
#include "zek/lang/language.h"
#include "zek/lang/rust/rust_lang.h"
#include "zek/lang/typeprint.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/lang/lookup_name.h"
#include "zek/types/types.h"
#include "zek/value/parse.h"
#include "zek/value/frame_print.h"
#include "zek/value/value_access.h"
#include "zeksupport/errors.h"

namespace {

constexpr char zek_source_file[] = "zek/rust-exp";

// A one-character token is returned as its own byte value, 0 to 255, so the named tokens start
// above that range. END shares the value 0 with the end of the text.
enum rust_token : int {
  END = 0,
  IDENT = 258,
  ZEKVAR,
  COMPLETE,
  INTEGER,
  DECIMAL_INTEGER,
  FLOAT,
  STRING,
  BYTESTRING,
  COMPOUND_ASSIGN,
  KW_AS,
  KW_TRUE,
  KW_FALSE,
  KW_SUPER,
  KW_SELF,
  KW_MUT,
  KW_EXTERN,
  KW_CONST,
  KW_FN,
  KW_SIZEOF,
  DOTDOT,
  DOTDOTEQ,
  OROR,
  ANDAND,
  EQEQ,
  NOTEQ,
  LTEQ,
  GTEQ,
  LSH,
  RSH,
  COLONCOLON,
  ARROW,
};

struct keyword_row {
  const char *text;
  int token;  // END: the word ends the expression
};
constexpr keyword_row keywords[] = {
    {"as", KW_AS},         {"false", KW_FALSE}, {"if", END},           {"mut", KW_MUT},
    {"const", KW_CONST},   {"self", KW_SELF},   {"super", KW_SUPER},   {"true", KW_TRUE},
    {"extern", KW_EXTERN}, {"fn", KW_FN},       {"sizeof", KW_SIZEOF},
};

// OP is read for COMPOUND_ASSIGN alone, where it names the arithmetic half of the operator; plain
// operators get theirs from binary_rows.
struct operator_row {
  const char *text;
  int token;
  exp_opcode op;
};
// The first row that matches wins, so a longer operator must stand before its own prefix: ">>="
// before ">>", "..=" before "..". In the other order "a >>= 1" would lex as ">>" and "=".
constexpr operator_row operators[] = {
    {">>=", COMPOUND_ASSIGN, BINOP_RSH},
    {"<<=", COMPOUND_ASSIGN, BINOP_LSH},
    {"<<", LSH, OP_NULL},
    {">>", RSH, OP_NULL},
    {"&&", ANDAND, OP_NULL},
    {"||", OROR, OP_NULL},
    {"==", EQEQ, OP_NULL},
    {"!=", NOTEQ, OP_NULL},
    {"<=", LTEQ, OP_NULL},
    {">=", GTEQ, OP_NULL},
    {"+=", COMPOUND_ASSIGN, BINOP_ADD},
    {"-=", COMPOUND_ASSIGN, BINOP_SUB},
    {"*=", COMPOUND_ASSIGN, BINOP_MUL},
    {"/=", COMPOUND_ASSIGN, BINOP_DIV},
    {"%=", COMPOUND_ASSIGN, BINOP_REM},
    {"&=", COMPOUND_ASSIGN, BINOP_BITWISE_AND},
    {"|=", COMPOUND_ASSIGN, BINOP_BITWISE_IOR},
    {"^=", COMPOUND_ASSIGN, BINOP_BITWISE_XOR},
    {"..=", DOTDOTEQ, OP_NULL},
    {"::", COLONCOLON, OP_NULL},
    {"..", DOTDOT, OP_NULL},
    {"->", ARROW, OP_NULL},
};

// Only ASCII letters count. A byte of 128 or more does not start a name and reaches the grammar as
// a one-byte token, which no production accepts.
bool rust_identifier_start_p(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}
bool is_ascii_alnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

struct rust_op;
using rust_op_list = std::vector<const rust_op *>;

struct set_field {
  std::string_view name;  // empty: the base written as ".. expr"
  const rust_op *init;
};
using rust_set_list = std::vector<set_field>;

// VALUE keeps the literal's 64 bits, so a u64 above 2^63 - 1 looks negative here and must be read
// together with T.
struct typed_integer {
  int64_t value;
  type *t;
  // A signed type's lowest value written as a literal: only its negation
  // is in range.
  bool needs_minus = false;
};
struct typed_float {
  uint8_t bytes[16];
  type *t;
};

// One operand of a node; which member is used depends on the opcode.
struct rust_operand {
  const rust_op *op = nullptr;
  // Call arguments, array elements, generic parameters, or the members of a tuple or function
  // type. On a path, null means that no generic list was written, which differs from an empty one.
  const rust_op_list *list = nullptr;
  const rust_set_list *set = nullptr;
  // A view, not a copy: the characters live in the parser's texts, in the input, or in a string
  // constant, and must outlast the conversion.
  std::string_view name;
  typed_integer ival{};
  typed_float fval{};
};

// Nodes are filled in by the function that makes them and are then linked as const. OPCODE decides
// which operand members carry meaning, so the makers and the convert functions have to agree on
// the layout.
struct rust_op {
  exp_opcode opcode = OP_NULL;
  // Used with OP_TYPE to say which kind of type was written. TYPE_CODE_COMPLEX is borrowed for
  // slices, "&[T]", and does not mean a complex number here.
  type_code code = TYPE_CODE_UNDEF;
  // Set for "a += b" and its like: OPCODE is then the arithmetic operator, and the conversion
  // wraps it in an assignment.
  bool compound = false;
  // Marks the field access whose name is being completed, so that the conversion can report its
  // place to the parser state.
  bool completing = false;
  bool inclusive = false;
  int depth = 1;  // of the subtree
  rust_operand left, right;
};

// The lexer writes just the members its token uses and leaves the rest from earlier tokens, so a
// member is meaningful only after checking which token was returned.
struct token_value {
  std::string_view sval;
  typed_integer ival{};
  typed_float fval{};
  exp_opcode op = OP_NULL;
};

// The parser owns the nodes, lists and strings of its tree, which are linked by plain pointers and
// views. parse() and then convert() must therefore run on one live object, as
// rust_parse_expression does.
class rust_parser {
 public:
  explicit rust_parser(parser_state *state)
      : ps(state), depth(grammar_message_form::without_article, state) {}

  int parse();
  bool has_result() const { return result_tree != nullptr; }
  // Writes the recorded tree into the expression.
  void convert() {
    if (result_tree) convert_ast_to_expression(result_tree, result_tree, false);
  }

 private:
  // Lexer.
  int next_token(token_value *v);
  int lex_number(token_value *v);
  // The fields N and M of a FLOAT token written N.M, as in "x.1.0".
  bool nested_tuple_fields(int64_t *first, int64_t *second);
  const rust_op *tuple_field(const rust_op *operand, int64_t index);
  int lex_identifier(token_value *v);
  int lex_string(token_value *v);
  int lex_character(token_value *v);
  uint32_t lex_escape(bool is_byte);
  uint32_t lex_hex(int min, int max);
  int lex_punctuation(token_value *v);
  void push_back(char c);
  type *get_type(const char *name);

  // Token stream of the grammar.
  void advance() {
    // A peeked token is not reused. peek() put the lexer back where it was, so the token is read
    // again here, and this time its effect on the position and on paren_depth stays.
    have_peek = false;
    tok = next_token(&val);
  }
  int peek();
  void expect(int t) {
    if (tok != t) syntax_error();
    advance();
  }
  // The position reported is the start of the token last read, that is of tok, since peek()
  // restores prev_lexptr after looking further.
  [[noreturn]] void syntax_error() {
    raise_grammar_error(grammar_message_form::without_article, "syntax error",
                        ps->prev_lexptr ? ps->prev_lexptr : ps->lexptr);
  }
  bool starts_expression(int t) const;

  // Grammar.
  const rust_op *parse_expr();
  const rust_op *parse_assign();
  const rust_op *parse_binary(int level);
  const rust_op *parse_cast();
  const rust_op *parse_unary();
  const rust_op *parse_postfix(const rust_op *operand);
  const rust_op *parse_primary();
  const rust_op *parse_paren();
  const rust_op *parse_array();
  const rust_op *parse_struct_literal(const rust_op *path);
  const rust_op *parse_path_for_expr();
  const rust_op *parse_identifier_path(bool for_type);
  const rust_op *parse_type();
  rust_op_list *parse_type_list(int close);
  rust_op_list *parse_expr_list(int close);
  void close_generic_list();

  // Node makers.
  rust_op *node(exp_opcode opcode);
  void take_depth(rust_op *n, const rust_op *child);
  const rust_op *binop(exp_opcode op, const rust_op *l, const rust_op *r, bool compound = false);
  const rust_op *unop(exp_opcode op, const rust_op *operand);
  const rust_op *path_node(std::string_view name, const rust_op_list *params);
  const rust_op *integer_node(int64_t value, type *t, bool needs_minus = false);
  std::string_view keep(std::string text);
  // The list sits behind a unique_ptr so that its address holds when node_lists grows; nodes keep
  // that address.
  rust_op_list *new_list() {
    return node_lists.emplace_back(std::make_unique<rust_op_list>()).get();
  }
  rust_set_list *new_set() {
    return set_lists.emplace_back(std::make_unique<rust_set_list>()).get();
  }
  const rust_op *super_name(const rust_op *path, int count);
  const rust_op *crate_name(const rust_op *path);

  // Conversion into elements.
  void convert_ast_to_expression(const rust_op *op, const rust_op *top, bool want_type);
  type *convert_ast_to_type(const rust_op *op);
  std::string convert_name(const rust_op *op);
  std::vector<type *> convert_type_list(const rust_op_list *list);
  void convert_expression_list(const rust_op_list *list, const rust_op *top);
  type *find_type(const char *name, const block *b);
  block_symbol find_symbol(const char *name, const block *b, int domain);

  parser_state *ps;
  // Guards on this counter stand where the grammar recurses without another bound: brackets,
  // prefix operators, assignments and types.
  grammar_depth depth;
  // Brackets opened and not yet closed, counted by the lexer. It decides whether a comma belongs
  // to the expression or ends it.
  int paren_depth = 0;
  int tok = END;
  token_value val;
  bool have_peek = false;
  int peek_tok = END;
  token_value peek_val;
  const char *peek_prev = nullptr;
  // The tree that convert() writes. During completion parse_postfix may set it before the parse
  // ends, and parse() then leaves it alone.
  const rust_op *result_tree = nullptr;
  // A deque does not move its elements when one is added at the end, so pointers to earlier nodes
  // stay valid. A vector would break the links of the tree as it grew.
  std::deque<rust_op> arena;
  // The same need for a stable place: a short string may hold its characters inside the object,
  // and moving it would leave the views dangling.
  std::deque<std::string> texts;
  std::vector<std::unique_ptr<rust_op_list>> node_lists;
  std::vector<std::unique_ptr<rust_set_list>> set_lists;
};

// ---- Lexer ----

type *rust_parser::get_type(const char *name) {
  type *t = language_primitive_type_by_name(ps->language(), ps->arch(), name);
  if (t == nullptr) raise_error("Could not find Rust type %s", name);
  return t;
}

std::string_view rust_parser::keep(std::string text) {
  const std::string &kept = texts.emplace_back(std::move(text));
  return kept;
}

// Skips blanks, notes where the token starts in prev_lexptr, and picks a lexer from the first few
// bytes. Errors and nested_tuple_fields rely on that noted start.
int rust_parser::next_token(token_value *v) {
  while (*ps->lexptr == ' ' || *ps->lexptr == '\t' || *ps->lexptr == '\n' || *ps->lexptr == '\r')
    ++ps->lexptr;
  const char *p = ps->lexptr;
  if (*p == '\0') {
    // While completing, the end of the text is reported twice: first as COMPLETE with an empty
    // name, then, with prev_lexptr already here, as END. Thus "a." gives the grammar an empty
    // field name to complete and still finishes.
    if (p == ps->prev_lexptr) return END;
    ps->prev_lexptr = p;
    if (ps->parse_completion) {
      v->sval = {};
      return COMPLETE;
    }
    return END;
  }
  ps->prev_lexptr = p;
  if (*p >= '0' && *p <= '9') return lex_number(v);
  // The b and r prefixes are tested before names, because both letters could also start an
  // identifier.
  if (*p == 'b' && p[1] == '\'') return lex_character(v);
  if (*p == 'b' && (p[1] == '"' || (p[1] == 'r' && (p[2] == '"' || p[2] == '#'))))
    return lex_string(v);
  if (*p == 'r' && (p[1] == '"' || p[1] == '#')) {
    const char *q = p + 1;
    while (*q == '#') ++q;
    // Only a quote after the hashes makes a raw string. Otherwise the r is lexed as part of an
    // ordinary name.
    if (*q == '"') return lex_string(v);
  }
  if (rust_identifier_start_p(*p)) return lex_identifier(v);
  if (*p == '"') return lex_string(v);
  if (*p == '\'') return lex_character(v);
  // With stop_at_comma set, a comma outside brackets returns END and lexptr stays on it for the
  // caller. In "f(1, 2), x" the first comma is at depth 1 and is a token; the second ends the
  // expression.
  if (*p == '(' || *p == '[' || *p == '{')
    ++paren_depth;
  else if (*p == ')' || *p == ']' || *p == '}')
    --paren_depth;
  else if (*p == ',' && ps->stop_at_comma && paren_depth == 0)
    return END;
  return lex_punctuation(v);
}

int rust_parser::lex_punctuation(token_value *v) {
  for (const operator_row &row : operators) {
    size_t n = std::strlen(row.text);
    if (std::strncmp(ps->lexptr, row.text, n) == 0) {
      ps->lexptr += n;
      v->op = row.op;
      return row.token;
    }
  }
  // The cast to unsigned char keeps a byte of 128 or more from turning into a negative token
  // number.
  return static_cast<unsigned char>(*ps->lexptr++);
}

int rust_parser::lex_identifier(token_value *v) {
  const char *start = ps->lexptr;
  // A '$' inside a name is accepted when the name begins with one: "$$" is a single token, while
  // "a$b" stops after the a.
  bool dollar = *start == '$';
  const char *p = start + 1;
  while (is_ascii_alnum(*p) || *p == '_' || (dollar && *p == '$')) ++p;
  size_t length = static_cast<size_t>(p - start);
  const keyword_row *kw = nullptr;
  for (const keyword_row &row : keywords)
    if (std::strlen(row.text) == length && std::strncmp(row.text, start, length) == 0) {
      kw = &row;
      break;
    }
  // The word "if" is left unread, so the caller finds the condition at lexptr after the
  // expression.
  if (kw && kw->token == END) {
    ps->lexptr = start;
    return END;
  }
  if (kw == nullptr &&
      (std::strncmp(start, "thread", length) == 0 || std::strncmp(start, "task", length) == 0) &&
      length <= 6) {
    // A prefix of "thread" or "task" followed by blanks and a digit, such as "t 1" or "thread 2",
    // ends the expression before the word. With no digit after it, the word is an ordinary name.
    const char *q = p;
    if (*q == ' ' || *q == '\t') {
      while (*q == ' ' || *q == '\t') ++q;
      if (*q >= '0' && *q <= '9') {
        ps->lexptr = start;
        return END;
      }
    }
  }
  ps->lexptr = p;
  v->sval = kw ? std::string_view(start, length) : keep(std::string(start, length));
  // A word that touches the end of the text is the one to complete. Moving prev_lexptr to the end
  // makes the next read return END instead of a second, empty COMPLETE: "a.fo" gives '.', COMPLETE
  // with "fo", then END.
  if (ps->parse_completion && *p == '\0') {
    ps->prev_lexptr = p;
    return COMPLETE;
  }
  if (kw) return kw->token;
  return dollar ? ZEKVAR : IDENT;
}

// Builds OPERAND.INDEX. The i32 type only fills the integer slot, as the conversion writes the
// index value alone.
const rust_op *rust_parser::tuple_field(const rust_op *operand, int64_t index) {
  rust_op *n = node(STRUCTOP_ANONYMOUS);
  n->left.op = operand;
  n->right.ival = {index, get_type("i32")};
  take_depth(n, operand);
  return n;
}

// Reads the current token's text again, from prev_lexptr to lexptr, so it must be called before
// the next advance(). For "x.1.0" it yields 1 and 0.
bool rust_parser::nested_tuple_fields(int64_t *first, int64_t *second) {
  const char *p = ps->prev_lexptr;
  if (p == nullptr) return false;
  auto digits = [&p](int64_t *out) {
    const char *start = p;
    int64_t n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
      // The limit is tested before the multiplication, so N stays below about 2.2e10 and cannot
      // overflow 64 bits however long the run of digits is.
      if (n > 2147483647) return false;
      n = n * 10 + (*p - '0');
    }
    *out = n;
    return p != start;
  };
  if (!digits(first) || *p++ != '.' || !digits(second)) return false;
  // Both numbers must use up the whole token: "1.0e3" and "1.0f32" leave characters over and are
  // refused as fields.
  return p == ps->lexptr;
}

int rust_parser::lex_number(token_value *v) {
  // The scan gives extents only. The code below decides whether a final period belongs to the
  // number, picks the type, and turns the text into a value.
  const rust_number_extent x = rust_scan_number(ps->lexptr);
  if (x.end <= 0) raise_internal_error(zek_source_file, __LINE__, "%s", "x.end > 0");
  const char *text = ps->lexptr;
  int end = x.end;
  bool is_integer = x.is_integer;
  bool implicit_i32 = false;
  // Stays true for plain digits without suffix, underscore or radix prefix. Such a number is
  // returned as DECIMAL_INTEGER, the kind that may name a tuple field.
  bool could_be_decimal = true;
  int digits_end;
  std::string type_name;
  if (!is_integer) {
    int suffix = x.float_suffix;
    digits_end = suffix != -1 ? suffix : end;
    type_name =
        suffix != -1 ? std::string(text + suffix, static_cast<size_t>(end - suffix)) : "f64";
  } else {
    digits_end = x.int_digits_end;
    if (x.int_suffix != -1) {
      type_name.assign(text + x.int_suffix, static_cast<size_t>(end - x.int_suffix));
      could_be_decimal = false;
    } else {
      type_name = "i32";
      implicit_i32 = true;
    }
  }
  // "1.foo" and "1..2": the period belongs to what follows.
  if (text[end - 1] == '.') {
    const char *q = text + end;
    while (*q == ' ' || *q == '\t') ++q;
    // In "1..2" the scan takes "1." with end 2; the next character is a period, so end drops to 1,
    // the number is the integer 1, and ".." is lexed next. A "1." with nothing of the kind after
    // it stays a float. Blanks are skipped first, so "1. foo" is also a field access.
    if (rust_identifier_start_p(*q) || *q == '.') {
      --end;
      digits_end = end;
      is_integer = true;
      implicit_i32 = true;
      could_be_decimal = true;
      type_name = "i32";
    }
  }
  type *t = get_type(type_name.c_str());
  std::string digits;
  for (int i = 0; i < digits_end; ++i) {
    // The conversion functions would stop at an underscore, so it is dropped: "1_000" is converted
    // as "1000".
    if (text[i] == '_')
      could_be_decimal = false;
    else
      digits += text[i];
  }
  ps->lexptr = text + end;
  if (is_integer) {
    int radix = 10;
    size_t offset = 0;
    if (digits.size() >= 2 && digits[0] == '0' &&
        (digits[1] == 'x' || digits[1] == 'o' || digits[1] == 'b')) {
      // For "0x1f" the radix is 16 and the conversion starts after two characters, giving 31.
      radix = digits[1] == 'x' ? 16 : digits[1] == 'o' ? 8 : 2;
      offset = 2;
      could_be_decimal = false;
    }
    // strtoull sets errno on failure and does not clear it on success, so an old ERANGE would
    // otherwise be taken for a literal of more than 64 bits.
    errno = 0;
    uint64_t value = std::strtoull(digits.c_str() + offset, nullptr, radix);
    if (errno == ERANGE)
      raise_error("Integer literal %s is out of range for type %s", digits.c_str(), TYPE_NAME(t));
    // Without a suffix, 3000000000 becomes an i64. Smaller values get the type that marks an
    // unsuffixed literal, which the arithmetic may later change to the other operand's type.
    if (implicit_i32 && value > 2147483647u)
      t = get_type("i64");
    else if (implicit_i32)
      t = rust_unsuffixed_literal_type(ps->arch(), false);
    bool needs_minus = false;
    type *rt = check_typedef(t);
    if (TYPE_CODE(rt) == TYPE_CODE_INT && TYPE_LENGTH(rt) > 0 && TYPE_LENGTH(rt) <= 8) {
      const unsigned bits = static_cast<unsigned>(TYPE_LENGTH(rt)) * 8;
      // The 64-bit case is separate because shifting a 64-bit one by 64 is undefined. For u8 the
      // highest value is 255, for i8 it is 127.
      const uint64_t max = TYPE_UNSIGNED(rt) ? (bits == 64 ? UINT64_MAX : (uint64_t{1} << bits) - 1)
                                             : (uint64_t{1} << (bits - 1)) - 1;
      // With i8, 127 passes, 128 passes with the flag set, and 129 raises the error below. The
      // flag lets "-128i8" be written although the lexer sees 128 before the minus sign is
      // applied.
      needs_minus = !TYPE_UNSIGNED(rt) && value == max + 1;
      if (value > max && !needs_minus)
        raise_error("Integer literal %" PRIu64 " is out of range for type %s", value, TYPE_NAME(t));
    }
    v->ival = {static_cast<int64_t>(value), t, needs_minus};
    return could_be_decimal ? DECIMAL_INTEGER : INTEGER;
  }
  // The marker type replaces the f64 chosen above, so that rust_integer_operation can let an
  // unsuffixed 1.5 take the type of an f32 beside it.
  if (x.float_suffix == -1) t = rust_unsuffixed_literal_type(ps->arch(), true);
  v->fval.t = t;
  if (!parse_float_literal(digits.c_str(), static_cast<int>(digits.size()), t, v->fval.bytes))
    raise_internal_error(zek_source_file, __LINE__, "%s", "parsed");
  return FLOAT;
}

uint32_t rust_parser::lex_hex(int min, int max) {
  uint32_t result = 0;
  int len = 0;
  while (true) {
    char c = *ps->lexptr;
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      break;
    if (min == max && len == max) break;
    result = result * 16 + static_cast<uint32_t>(digit);
    ++len;
    ++ps->lexptr;
  }
  if (len < min) raise_error("Not enough hex digits seen");
  if (len > max) raise_error("Overlong hex escape");
  return result;
}

uint32_t rust_parser::lex_escape(bool is_byte) {
  // Entered with lexptr on the backslash and left with it just past the escape, so the callers do
  // not advance again.
  ++ps->lexptr;  // the backslash
  char c = *ps->lexptr;
  switch (c) {
    case '"':
      ++ps->lexptr;
      return 34;
    case '\'':
      ++ps->lexptr;
      return 39;
    case '0':
      ++ps->lexptr;
      return 0;
    case '\\':
      ++ps->lexptr;
      return 92;
    case 'n':
      ++ps->lexptr;
      return 10;
    case 'r':
      ++ps->lexptr;
      return 13;
    case 't':
      ++ps->lexptr;
      return 9;
    case 'x':
      ++ps->lexptr;
      return lex_hex(2, 2);
    case 'u': {
      ++ps->lexptr;
      if (is_byte) raise_error("Unicode escape in byte literal");
      if (*ps->lexptr != '{') raise_error("Missing '{' in Unicode escape");
      ++ps->lexptr;
      // One to six digits are at most 24 bits, so the 32-bit result holds them whole.
      uint32_t result = lex_hex(1, 6);
      if (*ps->lexptr != '}') raise_error("Missing '}' in Unicode escape");
      ++ps->lexptr;
      return result;
    }
    default:
      raise_error("Invalid escape \\%c in literal", c);
  }
}

int rust_parser::lex_character(token_value *v) {
  bool is_byte = false;
  if (*ps->lexptr == 'b') {
    is_byte = true;
    ++ps->lexptr;
  }
  zek_assert(*ps->lexptr == '\'');
  ++ps->lexptr;
  uint32_t value;
  if (*ps->lexptr == '\\')
    value = lex_escape(is_byte);
  else if (*ps->lexptr == '\0')
    raise_error("Unterminated character literal");
  else
    value = static_cast<unsigned char>(*ps->lexptr++);
  if (*ps->lexptr != '\'') raise_error("Unterminated character literal");
  ++ps->lexptr;
  // A byte character has type u8, any other has char. Both come back as INTEGER, which
  // parse_postfix does not take for a tuple field.
  v->ival = {static_cast<int64_t>(value), get_type(is_byte ? "u8" : "char")};
  return INTEGER;
}

void append_utf8(std::string &out, uint32_t cp) {
  // The code point's length class picks the lead byte, and six bits go into each byte after it.
  // U+00E9 gives c3 a9, and U+20AC gives e2 82 ac.
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xc0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xe0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | ((cp >> 18) & 0x07));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  }
}

int rust_parser::lex_string(token_value *v) {
  bool is_byte = false;
  if (*ps->lexptr == 'b') {
    is_byte = true;
    ++ps->lexptr;
  }
  std::string bytes;
  if (*ps->lexptr == 'r') {
    ++ps->lexptr;
    int hashes = 0;
    while (*ps->lexptr == '#') {
      ++hashes;
      ++ps->lexptr;
    }
    ++ps->lexptr;  // the opening quote
    while (true) {
      char c = *ps->lexptr;
      if (c == '\0') raise_error("Unexpected EOF in string");
      if (c == '"') {
        // In a raw string a quote closes the text only when as many hashes follow as were opened,
        // so r#"a"b"# holds a"b. The count stops at the first other character and thus cannot run
        // past the end of the input.
        int n = 0;
        while (n < hashes && ps->lexptr[1 + n] == '#') ++n;
        if (n == hashes) {
          ps->lexptr += 1 + hashes;
          break;
        }
      }
      if (is_byte && static_cast<unsigned char>(c) >= 128)
        raise_error("Non-ASCII value in raw byte string");
      bytes += c;
      ++ps->lexptr;
    }
  } else {
    ++ps->lexptr;  // the opening quote
    while (true) {
      char c = *ps->lexptr;
      if (c == '\0') raise_error("Unexpected EOF in string");
      if (c == '"') {
        ++ps->lexptr;
        break;
      }
      if (c == '\\') {
        uint32_t value = lex_escape(is_byte);
        if (is_byte)
          bytes += static_cast<char>(value);
        else
          append_utf8(bytes, value);
        continue;
      }
      if (is_byte && static_cast<unsigned char>(c) >= 128)
        raise_error("Non-ASCII value in byte string");
      bytes += c;
      ++ps->lexptr;
    }
  }
  // The text may contain zero bytes from "\0", so its length travels with the view and must not be
  // found by searching for a terminator.
  v->sval = keep(std::move(bytes));
  return is_byte ? BYTESTRING : STRING;
}

void rust_parser::push_back(char c) {
  // Gives back the last character read, and checks that it is the expected one. close_generic_list
  // uses it to split ">>".
  if (ps->prev_lexptr == nullptr)
    raise_internal_error(zek_source_file, __LINE__, "%s", "pstate->prev_lexptr != NULL");
  --ps->lexptr;
  if (*ps->lexptr != c)
    raise_internal_error(zek_source_file, __LINE__, "%s", "*pstate->lexptr == c");
}

int rust_parser::peek() {
  if (!have_peek) {
    // The look-ahead past the current token; put back before the next read.
    const char *saved_prev = ps->prev_lexptr;
    const char *saved_ptr = ps->lexptr;
    // The token looked at may be a bracket. Without restoring the depth it would be counted now
    // and once more when advance() reads it.
    int saved_depth = paren_depth;
    peek_tok = next_token(&peek_val);
    peek_prev = ps->prev_lexptr;
    ps->prev_lexptr = saved_prev;
    ps->lexptr = saved_ptr;
    paren_depth = saved_depth;
    have_peek = true;
  }
  return peek_tok;
}

// ---- Node makers ----

rust_op *rust_parser::node(exp_opcode opcode) {
  rust_op &n = arena.emplace_back();
  n.opcode = opcode;
  return &n;
}

void rust_parser::take_depth(rust_op *n, const rust_op *child) {
  if (child == nullptr) return;
  // A leaf has depth 1, a + b has 2, and (a + b) + c has 3. The conversion recurses once per
  // level, so this bound also limits its stack.
  if (child->depth + 1 > n->depth) n->depth = child->depth + 1;
  // A long chain of operators nests the tree without nesting the parse.
  if (n->depth > grammar_max_depth)
    raise_grammar_error(grammar_message_form::without_article, "memory exhausted",
                        ps->prev_lexptr ? ps->prev_lexptr : ps->lexptr);
}

const rust_op *rust_parser::binop(exp_opcode op, const rust_op *l, const rust_op *r,
                                  bool compound) {
  rust_op *n = node(op);
  n->left.op = l;
  n->right.op = r;
  n->compound = compound;
  take_depth(n, l);
  take_depth(n, r);
  return n;
}

const rust_op *rust_parser::unop(exp_opcode op, const rust_op *operand) {
  rust_op *n = node(op);
  n->left.op = operand;
  take_depth(n, operand);
  return n;
}

const rust_op *rust_parser::path_node(std::string_view name, const rust_op_list *params) {
  rust_op *n = node(OP_VAR_VALUE);
  n->left.name = name;
  n->right.list = params;
  if (params)
    for (const rust_op *p : *params) take_depth(n, p);
  return n;
}

const rust_op *rust_parser::integer_node(int64_t value, type *t, bool needs_minus) {
  rust_op *n = node(OP_LONG);
  n->left.ival = {value, t, needs_minus};
  return n;
}

// The top-level components of a scope ("a::b<c::d>::e" has three).
std::vector<size_t> scope_separators(const char *scope) {
  // Separators inside angle brackets belong to a type argument and are passed over: the example
  // yields the offsets 1 and 10.
  std::vector<size_t> seps;
  int angle = 0;
  for (size_t i = 0; scope[i]; ++i) {
    if (scope[i] == '<')
      ++angle;
    else if (scope[i] == '>')
      --angle;
    else if (angle == 0 && scope[i] == ':' && scope[i + 1] == ':') {
      seps.push_back(i);
      ++i;
    }
  }
  return seps;
}

const rust_op *rust_parser::crate_name(const rust_op *path) {
  // The crate is the first component of the current block's scope: within "krate::m", "::x"
  // becomes "::krate::x". The leading "::" tells the lookups to begin at the static scope.
  if (path->opcode != OP_VAR_VALUE)
    raise_internal_error(zek_source_file, __LINE__, "%s", "name->opcode == OP_VAR_VALUE");
  const char *scope = ps->context_block ? block_namespace_scope(ps->context_block) : "";
  if (scope == nullptr || *scope == '\0') raise_error("Could not find crate for current location");
  std::vector<size_t> seps = scope_separators(scope);
  std::string crate = seps.empty() ? std::string(scope) : std::string(scope, seps[0]);
  return path_node(keep("::" + crate + "::" + std::string(path->left.name)), path->right.list);
}

const rust_op *rust_parser::super_name(const rust_op *path, int count) {
  if (path->opcode != OP_VAR_VALUE)
    raise_internal_error(zek_source_file, __LINE__, "%s", "ident->opcode == OP_VAR_VALUE");
  const char *scope = ps->context_block ? block_namespace_scope(ps->context_block) : "";
  if (scope == nullptr || *scope == '\0') raise_error("Couldn't find namespace scope for self::");
  std::string prefix = scope;
  // The prefix is cut at the COUNT-th separator from the end: in scope "a::b::c", one super turns
  // x into "::a::b::x". COUNT must be smaller than the number of separators. A count of 0, for
  // "self::", keeps the whole scope.
  if (count > 0) {
    std::vector<size_t> seps = scope_separators(scope);
    if (static_cast<size_t>(count) >= seps.size())
      raise_error("Too many super:: uses from '%s'", scope);
    prefix.assign(scope, seps[seps.size() - static_cast<size_t>(count)]);
  }
  return path_node(keep("::" + prefix + "::" + std::string(path->left.name)), path->right.list);
}

// ---- Grammar ----

bool rust_parser::starts_expression(int t) const {
  switch (t) {
    case IDENT:
    case ZEKVAR:
    case INTEGER:
    case DECIMAL_INTEGER:
    case FLOAT:
    case STRING:
    case BYTESTRING:
    case KW_TRUE:
    case KW_FALSE:
    case KW_SUPER:
    case KW_SELF:
    case KW_EXTERN:
    case KW_SIZEOF:
    case COLONCOLON:
    case DOTDOT:
    case DOTDOTEQ:
    case '(':
    case '[':
    case '+':
    case '-':
    case '!':
    case '*':
    case '&':
      return true;
    default:
      return false;
  }
}

int rust_parser::parse() {
  advance();
  const rust_op *top = parse_expr();
  // Text left over after a complete expression is an error, apart from the places where the lexer
  // itself returned END early.
  if (tok != END) syntax_error();
  // A field recorded for completion takes precedence over the whole expression it stands in.
  if (result_tree == nullptr) result_tree = top;
  return 0;
}

// Level 1: ranges, not associative.
const rust_op *rust_parser::parse_expr() {
  const rust_op *low = nullptr;
  if (tok != DOTDOT && tok != DOTDOTEQ) {
    low = parse_assign();
    if (tok != DOTDOT && tok != DOTDOTEQ) return low;
  }
  bool inclusive = tok == DOTDOTEQ;
  advance();
  const rust_op *high = nullptr;
  // After "..=" a bound is required, so parse_assign is called regardless and raises the syntax
  // error itself when nothing follows.
  if (inclusive || starts_expression(tok)) high = parse_assign();
  if (low != nullptr && high == nullptr && inclusive) syntax_error();
  // Refuses "1..2..3", as a range cannot be the bound of another range without parentheses.
  if (tok == DOTDOT || tok == DOTDOTEQ) syntax_error();
  rust_op *n = node(OP_RANGE);
  n->left.op = low;
  n->right.op = high;
  n->inclusive = inclusive;
  take_depth(n, low);
  take_depth(n, high);
  return n;
}

// Level 2: assignments, right associative.
const rust_op *rust_parser::parse_assign() {
  const rust_op *lhs = parse_binary(3);
  if (tok == '=') {
    advance();
    // The right side recurses, so "a = b = c" groups as a = (b = c), and the guard counts each
    // step of such a chain.
    grammar_depth::guard g(depth);
    return binop(BINOP_ASSIGN, lhs, parse_assign());
  }
  if (tok == COMPOUND_ASSIGN) {
    // The operator must be copied before advance(), which overwrites val with the next token.
    exp_opcode op = val.op;
    advance();
    grammar_depth::guard g(depth);
    return binop(op, lhs, parse_assign(), true);
  }
  return lhs;
}

struct binary_row {
  int token;
  int level;
  exp_opcode op;
};
// A higher level binds tighter. The numbers continue those of the parse functions: ranges are 1,
// assignments 2, "as" 13, prefix operators 14.
constexpr binary_row binary_rows[] = {
    {OROR, 3, BINOP_LOGICAL_OR}, {ANDAND, 4, BINOP_LOGICAL_AND}, {EQEQ, 5, BINOP_EQUAL},
    {NOTEQ, 5, BINOP_NOTEQUAL},  {'<', 5, BINOP_LESS},           {'>', 5, BINOP_GTR},
    {LTEQ, 5, BINOP_LEQ},        {GTEQ, 5, BINOP_GEQ},           {'|', 6, BINOP_BITWISE_IOR},
    {'^', 7, BINOP_BITWISE_XOR}, {'&', 8, BINOP_BITWISE_AND},    {LSH, 9, BINOP_LSH},
    {RSH, 9, BINOP_RSH},         {'@', 10, BINOP_REPEAT},        {'+', 11, BINOP_ADD},
    {'-', 11, BINOP_SUB},        {'*', 12, BINOP_MUL},           {'/', 12, BINOP_DIV},
    {'%', 12, BINOP_REM},
};
const binary_row *binary_row_of(int t) {
  for (const binary_row &row : binary_rows)
    if (row.token == t) return &row;
  return nullptr;
}

// Levels 3 to 12 by precedence climbing; comparisons (5) do not chain.
const rust_op *rust_parser::parse_binary(int min_level) {
  const rust_op *lhs = parse_cast();
  while (true) {
    const binary_row *row = binary_row_of(tok);
    if (row == nullptr || row->level < min_level) return lhs;
    advance();
    // Asking for the next higher level makes operators group to the left: in "8 - 3 - 2" the first
    // right side is just 3, and the loop goes on to (8 - 3) - 2 = 3. In "1 + 2 * 3" the right side
    // is read at level 12 and takes 2 * 3. The level rises with each call, so this recursion is
    // short without a guard.
    const rust_op *rhs = parse_binary(row->level + 1);
    lhs = binop(row->op, lhs, rhs);
    if (row->level == 5) {
      // The operand on the right has been read, so a second comparison here means "a < b < c" or
      // "a < b == c", both refused.
      const binary_row *next = binary_row_of(tok);
      if (next && next->level == 5) syntax_error();
    }
  }
}

// Level 13: "as".
const rust_op *rust_parser::parse_cast() {
  const rust_op *operand = parse_unary();
  // The loop nests casts to the left, so "x as u8 as i32" goes through u8. The operand was read by
  // parse_unary, hence "-1 as u8" casts -1.
  while (tok == KW_AS) {
    advance();
    const rust_op *t = parse_type();
    rust_op *n = node(UNOP_CAST);
    n->left.op = operand;
    n->right.op = t;
    take_depth(n, operand);
    take_depth(n, t);
    operand = n;
  }
  return operand;
}

// Level 14: prefix operators.
const rust_op *rust_parser::parse_unary() {
  exp_opcode op = OP_NULL;
  switch (tok) {
    case '+':
      op = UNOP_PLUS;
      break;
    case '-':
      op = UNOP_NEG;
      break;
    case '!':
      op = UNOP_COMPLEMENT;
      break;
    case '*':
      op = UNOP_IND;
      break;
    case '&':
      op = UNOP_ADDR;
      break;
    case KW_SIZEOF: {
      grammar_depth::guard g(depth);
      advance();
      expect('(');
      // The operand is parsed as an expression even if it is a type name; the conversion is what
      // later accepts a type in this place.
      const rust_op *operand = parse_expr();
      expect(')');
      return parse_postfix(unop(UNOP_SIZEOF, operand));
    }
    default:
      // Field, index and call bind tighter than a prefix operator, so "-a.b" negates the field.
      return parse_postfix(parse_primary());
  }
  grammar_depth::guard g(depth);
  advance();
  // "&mut x" and "&x" build the same node; the mutability is not kept.
  if (op == UNOP_ADDR && tok == KW_MUT) advance();
  const rust_op *operand = parse_unary();
  // -128i8 is the literal -128: negating a signed literal folds into it.
  if (op == UNOP_NEG && operand->opcode == OP_LONG && operand->left.ival.t != nullptr &&
      (operand->left.ival.value >= 0 || operand->left.ival.needs_minus)) {
    type *t = check_typedef(operand->left.ival.t);
    // The subtraction is done unsigned since the lowest i64 has no positive counterpart: its bits
    // come out unchanged, without signed overflow. The new node has no needs_minus flag and so
    // passes the conversion. In "--5" the inner literal is already -5, so the outer minus stays an
    // operator.
    if (TYPE_CODE(t) == TYPE_CODE_INT && !TYPE_UNSIGNED(t))
      return integer_node(static_cast<int64_t>(0 - static_cast<uint64_t>(operand->left.ival.value)),
                          operand->left.ival.t);
  }
  return unop(op, operand);
}

// Level 15: index, field and call.
const rust_op *rust_parser::parse_postfix(const rust_op *operand) {
  // Each round wraps what was read so far, so "a.b[1](2)" calls the element of the field, from the
  // inside out.
  while (true) {
    if (tok == '[') {
      grammar_depth::guard g(depth);
      advance();
      const rust_op *index = parse_expr();
      expect(']');
      operand = binop(BINOP_SUBSCRIPT, operand, index);
    } else if (tok == '.') {
      advance();
      // A COMPLETE token is accepted in this one place, so completion works on field names after a
      // period.
      if (tok == IDENT || tok == COMPLETE) {
        rust_op *n = node(STRUCTOP_STRUCT);
        n->left.op = operand;
        n->right.name = val.sval;
        n->completing = tok == COMPLETE;
        take_depth(n, operand);
        operand = n;
        // Recording the node now lets it outlive a later error: in "f(a.b" the closing parenthesis
        // is missing, yet a.b is kept and converted alone.
        if (tok == COMPLETE && result_tree == nullptr) result_tree = n;
        advance();
      } else if (tok == DECIMAL_INTEGER) {
        operand = tuple_field(operand, val.ival.value);
        advance();
      } else if (int64_t first, second; tok == FLOAT && nested_tuple_fields(&first, &second)) {
        // "x.1.0" lexes its fields as the number 1.0.
        operand = tuple_field(tuple_field(operand, first), second);
        advance();
      } else {
        syntax_error();
      }
    } else if (tok == '(') {
      grammar_depth::guard g(depth);
      advance();
      rust_op_list *args = parse_expr_list(')');
      expect(')');
      rust_op *n = node(OP_FUNCALL);
      n->left.op = operand;
      n->right.list = args;
      take_depth(n, operand);
      for (const rust_op *a : *args) take_depth(n, a);
      operand = n;
    } else {
      return operand;
    }
  }
}

// The closing token is left for the caller to check. After a comma another expression is required,
// so "f(1,)" is a syntax error, while "f()" yields an empty list.
rust_op_list *rust_parser::parse_expr_list(int close) {
  rust_op_list *list = new_list();
  if (tok == close) return list;
  list->push_back(parse_expr());
  while (tok == ',') {
    advance();
    list->push_back(parse_expr());
  }
  return list;
}

const rust_op *rust_parser::parse_primary() {
  switch (tok) {
    case INTEGER:
    case DECIMAL_INTEGER: {
      // The literal is copied into the node before advance() reuses val.
      const rust_op *n = integer_node(val.ival.value, val.ival.t, val.ival.needs_minus);
      advance();
      return n;
    }
    case FLOAT: {
      rust_op *n = node(OP_FLOAT);
      n->left.fval = val.fval;
      advance();
      return n;
    }
    case BYTESTRING: {
      rust_op *n = node(OP_STRING);
      n->left.name = val.sval;
      advance();
      return n;
    }
    case STRING: {
      // A "&str" struct of the bytes and their count.
      rust_op *bytes = node(OP_STRING);
      bytes->left.name = val.sval;
      rust_set_list *fields = new_set();
      // The struct's pointer is the address of the byte string; its length counts bytes of UTF-8,
      // not characters, so "é" has length 2.
      fields->push_back({"data_ptr", unop(UNOP_ADDR, bytes)});
      fields->push_back(
          {"length", integer_node(static_cast<int64_t>(val.sval.size()), get_type("usize"))});
      advance();
      rust_op *n = node(OP_AGGREGATE);
      // The type is named here and looked up during the conversion, on the same path as a struct
      // literal in the text.
      n->left.op = path_node("&str", nullptr);
      n->right.set = fields;
      // Set by hand because the fields are not passed to take_depth: the struct, the address
      // operator and the bytes make three levels.
      n->depth = 3;
      return n;
    }
    case KW_TRUE:
    case KW_FALSE: {
      const rust_op *n =
          integer_node(tok == KW_TRUE ? 1 : 0, language_boolean_type(ps->language(), ps->arch()));
      advance();
      return n;
    }
    case ZEKVAR: {
      const rust_op *n = path_node(val.sval, nullptr);
      advance();
      return n;
    }
    case KW_SELF:
      // Looks one token ahead to tell the variable self from a path such as "self::x".
      if (peek() != COLONCOLON) {
        advance();
        return path_node("self", nullptr);
      }
      [[fallthrough]];
    case IDENT:
    case KW_SUPER:
    case KW_EXTERN:
    case COLONCOLON: {
      const rust_op *path = parse_path_for_expr();
      // A brace after a path is taken as a struct literal, with no other reading tried.
      if (tok == '{') return parse_struct_literal(path);
      return path;
    }
    case '(':
      return parse_paren();
    case '[':
      return parse_array();
    case DOTDOT:
    case DOTDOTEQ:
      return parse_expr();
    default:
      syntax_error();
  }
}

const rust_op *rust_parser::parse_paren() {
  grammar_depth::guard g(depth);
  advance();
  if (tok == ')') {
    advance();
    // The unit value "()" is stored as an integer 0 of the unit type.
    return integer_node(0, get_type("()"));
  }
  const rust_op *inner = parse_expr();
  // The rest of the tuple is parsed before it is refused, so a mistake inside it is reported as
  // the syntax error it is.
  if (tok == ',') {
    advance();
    parse_expr_list(')');
    expect(')');
    raise_error("Tuple expressions not supported yet");
  }
  expect(')');
  // Parentheses leave no node of their own. Thus "-(5)" folds like "-5", and a type name in
  // parentheses still counts as the top of the tree.
  return inner;
}

const rust_op *rust_parser::parse_array() {
  grammar_depth::guard g(depth);
  advance();
  if (tok == KW_MUT) advance();
  rust_op_list *list = new_list();
  // An expression is demanded at once, so an empty "[]" is refused. The token after it decides
  // between "[v; n]" and a list of elements.
  const rust_op *first = parse_expr();
  if (tok == ';') {
    advance();
    const rust_op *count = parse_expr();
    expect(']');
    return binop(OP_RUST_ARRAY, first, count);
  }
  list->push_back(first);
  while (tok == ',') {
    advance();
    list->push_back(parse_expr());
  }
  expect(']');
  rust_op *n = node(OP_ARRAY);
  n->right.list = list;
  for (const rust_op *e : *list) take_depth(n, e);
  return n;
}

// Built from its end, as the grammar's right recursion does: the base
// comes first, then the named fields in reverse order of the text.
const rust_op *rust_parser::parse_struct_literal(const rust_op *path) {
  grammar_depth::guard g(depth);
  advance();
  std::vector<set_field> in_order;
  bool have_base = false;
  set_field base{};
  while (tok != '}') {
    // The base is the last item: the loop ends after it, and just the closing brace may follow.
    if (tok == DOTDOT) {
      advance();
      base = {{}, parse_expr()};
      have_base = true;
      break;
    }
    if (tok != IDENT) syntax_error();
    std::string_view name = val.sval;
    advance();
    const rust_op *init;
    if (tok == ':') {
      advance();
      init = parse_expr();
    } else {
      // The short form "P { x }" stands for "P { x: x }", with the value looked up as a variable.
      init = path_node(name, nullptr);
    }
    in_order.push_back({name, init});
    if (tok == ',') {
      advance();
      // The loop tests for the brace again, so a comma after the last field is allowed, unlike in
      // call arguments.
      continue;
    }
    break;
  }
  expect('}');
  rust_set_list *fields = new_set();
  // For "P { x: 1, y: 2, ..b }" the order is b, y, x, and the conversion writes the elements in
  // that order.
  if (have_base) fields->push_back(base);
  for (auto it = in_order.rbegin(); it != in_order.rend(); ++it) fields->push_back(*it);
  rust_op *n = node(OP_AGGREGATE);
  n->left.op = path;
  n->right.set = fields;
  take_depth(n, path);
  for (const set_field &f : *fields) take_depth(n, f.init);
  return n;
}

// After "<" of a generic list: ">" closes it, and ">>" closes it and one
// outer list.
void rust_parser::close_generic_list() {
  if (tok == '>') {
    advance();
  } else if (tok == RSH) {
    // In "A<B<u8>>" the lexer has read both signs as a shift. Stepping back one character closes
    // the inner list and lets advance() read the other '>' for the outer one.
    push_back('>');
    have_peek = false;
    advance();
  } else {
    syntax_error();
  }
}

rust_op_list *rust_parser::parse_type_list(int close) {
  rust_op_list *list = new_list();
  if (tok == close) return list;
  list->push_back(parse_type());
  while (tok == ',') {
    advance();
    list->push_back(parse_type());
  }
  return list;
}

const rust_op *rust_parser::parse_identifier_path(bool for_type) {
  // In a type, '<' after the name opens the generic list. In an expression '<' is a comparison, so
  // the list must be written "name::<T>". Either way the list ends the path, and what follows is
  // left to the caller.
  if (tok != IDENT) syntax_error();
  // Copied because the name grows with each component and advance() replaces val.
  std::string name(val.sval);
  advance();
  const rust_op_list *params = nullptr;
  while (true) {
    if (!for_type && tok == COLONCOLON) {
      // Looks past "::" before consuming it, since either a generic list or a further component
      // may come next.
      if (peek() == '<') {
        advance();
        advance();
        params = parse_type_list('>');
        close_generic_list();
        break;
      }
      advance();
      if (tok != IDENT) syntax_error();
      name += "::";
      name += val.sval;
      advance();
      continue;
    }
    if (for_type && tok == COLONCOLON) {
      advance();
      if (tok != IDENT) syntax_error();
      name += "::";
      name += val.sval;
      advance();
      continue;
    }
    if (for_type && tok == '<') {
      advance();
      params = parse_type_list('>');
      close_generic_list();
    }
    break;
  }
  return path_node(keep(std::move(name)), params);
}

const rust_op *rust_parser::parse_path_for_expr() {
  if (tok == KW_SELF) {
    advance();
    expect(COLONCOLON);
    // Every super climbs one scope, and "self::super::x" means the same as "super::x".
    if (tok == KW_SUPER) {
      int count = 0;
      while (tok == KW_SUPER) {
        advance();
        expect(COLONCOLON);
        ++count;
      }
      return super_name(parse_identifier_path(false), count);
    }
    return super_name(parse_identifier_path(false), 0);
  }
  if (tok == KW_SUPER) {
    int count = 0;
    while (tok == KW_SUPER) {
      advance();
      expect(COLONCOLON);
      ++count;
    }
    return super_name(parse_identifier_path(false), count);
  }
  if (tok == COLONCOLON) {
    advance();
    return crate_name(parse_identifier_path(false));
  }
  if (tok == KW_EXTERN) {
    advance();
    const rust_op *path = parse_identifier_path(false);
    // "extern a::b" names the path from the outermost scope and becomes "::a::b". A plain "::b"
    // differs in that crate_name puts the current crate in front.
    return path_node(keep("::" + std::string(path->left.name)), path->right.list);
  }
  return parse_identifier_path(false);
}

const rust_op *rust_parser::parse_type() {
  grammar_depth::guard g(depth);
  switch (tok) {
    case '[': {
      advance();
      const rust_op *element = parse_type();
      expect(';');
      // The length must be a literal; "[u8; 2 + 1]" is refused, because no expression is evaluated
      // while types are parsed.
      if (tok != INTEGER && tok != DECIMAL_INTEGER) syntax_error();
      rust_op *n = node(OP_TYPE);
      n->code = TYPE_CODE_ARRAY;
      n->left.op = element;
      // Has to be taken before the advance() below replaces the token's value.
      n->right.ival = val.ival;
      take_depth(n, element);
      advance();
      expect(']');
      return n;
    }
    case '&': {
      advance();
      rust_op *n = node(OP_TYPE);
      if (tok == '[') {
        advance();
        n->code = TYPE_CODE_COMPLEX;
        n->left.op = parse_type();
        expect(']');
      } else {
        n->code = TYPE_CODE_REF;
        n->left.op = parse_type();
      }
      take_depth(n, n->left.op);
      return n;
    }
    case '*': {
      advance();
      // A raw pointer must say mut or const, but the word is then dropped and both give the same
      // pointer type.
      if (tok != KW_MUT && tok != KW_CONST) syntax_error();
      advance();
      rust_op *n = node(OP_TYPE);
      n->code = TYPE_CODE_PTR;
      n->left.op = parse_type();
      take_depth(n, n->left.op);
      return n;
    }
    case KW_FN: {
      advance();
      expect('(');
      rust_op_list *params = parse_type_list(')');
      expect(')');
      expect(ARROW);
      rust_op *n = node(OP_TYPE);
      n->code = TYPE_CODE_FUNC;
      n->left.op = parse_type();
      n->right.list = params;
      take_depth(n, n->left.op);
      for (const rust_op *p : *params) take_depth(n, p);
      return n;
    }
    case '(': {
      advance();
      rust_op_list *members = parse_type_list(')');
      expect(')');
      rust_op *n = node(OP_TYPE);
      n->code = TYPE_CODE_STRUCT;
      // Null marks the unit type; convert_type_list turns it into no members, and the name becomes
      // "()".
      n->left.list = members->empty() ? nullptr : members;
      for (const rust_op *p : *members) take_depth(n, p);
      return n;
    }
    case KW_SELF:
    case KW_SUPER: {
      int count = 0;
      if (tok == KW_SELF) {
        advance();
        expect(COLONCOLON);
      }
      while (tok == KW_SUPER) {
        advance();
        expect(COLONCOLON);
        ++count;
      }
      return super_name(parse_identifier_path(true), count);
    }
    case COLONCOLON:
      advance();
      return crate_name(parse_identifier_path(true));
    case KW_EXTERN: {
      advance();
      const rust_op *path = parse_identifier_path(true);
      return path_node(keep("::" + std::string(path->left.name)), path->right.list);
    }
    default:
      return parse_identifier_path(true);
  }
}

// ---- Conversion into expression elements ----

block_symbol rust_parser::find_symbol(const char *name, const block *b, int domain) {
  // A leading "::", as the path functions write it, is cut off, and the search then begins at the
  // static scope instead of the local block.
  if (std::strncmp(name, "::", 2) == 0) {
    name += 2;
    b = b ? block_static_scope(b) : nullptr;
  }
  block_symbol result = lookup_symbol_in_scope(name, b, domain);
  // A variable that lives in a frame has its block reported to the recorder, which ties the
  // expression to that block. Symbols that need no frame add nothing.
  if (result.sym && symbol_needs_frame_to_read(result.sym))
    track_innermost_block(ps->block_recorder, result.blk, TRACK_SYMBOL_BLOCKS);
  return result;
}

type *rust_parser::find_type(const char *name, const block *b) {
  // Searches primitive types first, then type names visible from the block, then types by name
  // alone. A null result is left for the callers to report, or, for a call, to take as "not a
  // type".
  if (std::strncmp(name, "::", 2) == 0) {
    name += 2;
    b = b ? block_static_scope(b) : nullptr;
  }
  // The language's primitive names are its own: a C unit's one-byte char
  // is not Rust's char.
  if (type *t = language_primitive_type_by_name(ps->language(), ps->arch(), name)) return t;
  block_symbol result = lookup_symbol_in_scope(name, b, STRUCT_DOMAIN);
  if (result.sym) {
    if (symbol_needs_frame_to_read(result.sym))
      track_innermost_block(ps->block_recorder, result.blk, TRACK_SYMBOL_BLOCKS);
    return result.sym->sym_type;
  }
  if (type *t = find_type_by_name(ps->language(), name, nullptr, 1)) return t;
  return language_primitive_type_by_name(ps->language(), ps->arch(), name);
}

std::string rust_parser::convert_name(const rust_op *op) {
  if (op->opcode != OP_VAR_VALUE)
    raise_internal_error(zek_source_file, __LINE__, "%s", "operation->opcode == OP_VAR_VALUE");
  std::string name(op->left.name);
  if (op->right.list == nullptr) return name;
  std::vector<type *> types = convert_type_list(op->right.list);
  name += '<';
  for (size_t i = 0; i < types.size(); ++i) {
    // The text is a lookup key, so its form matters: Pair with i32 and u8 is searched as
    // "Pair<i32,u8>", with no blank after the comma.
    if (i) name += ',';
    name += type_as_string(types[i]);
  }
  name += '>';
  return name;
}

std::vector<type *> rust_parser::convert_type_list(const rust_op_list *list) {
  std::vector<type *> types;
  if (list)
    for (const rust_op *op : *list) types.push_back(convert_ast_to_type(op));
  return types;
}

type *rust_parser::convert_ast_to_type(const rust_op *op) {
  if (op->opcode == OP_VAR_VALUE) {
    std::string name = convert_name(op);
    type *t = find_type(name.c_str(), ps->context_block);
    if (t == nullptr) raise_error("No typed name '%s' in current context", name.c_str());
    return t;
  }
  if (op->opcode != OP_TYPE)
    raise_internal_error(zek_source_file, __LINE__, "%s", "operation->opcode == OP_TYPE");
  type *result = nullptr;
  switch (op->code) {
    case TYPE_CODE_PTR:
    case TYPE_CODE_REF:
      // References and raw pointers both turn into plain pointer types; the difference is not
      // carried further.
      result = pointer_type_of(convert_ast_to_type(op->left.op));
      break;
    case TYPE_CODE_ARRAY: {
      type *element = convert_ast_to_type(op->left.op);
      // The length is held as a signed number, so a literal above 2^63 - 1 shows up as negative.
      if (op->right.ival.value < 0) raise_error("Negative array length");
      // The range includes its upper end: length 3 gives 0 to 2, and length 0 gives an upper bound
      // of -1.
      result = array_type_for_range(element, 0, op->right.ival.value - 1);
      break;
    }
    case TYPE_CODE_STRUCT: {
      std::vector<type *> members = convert_type_list(op->left.list);
      std::string name = "(";
      for (size_t i = 0; i < members.size(); ++i) {
        if (i) name += ',';
        name += type_as_string(members[i]);
      }
      name += ')';
      // A tuple type is not built but found under its printed name, for example "(i32,u8)", so one
      // that the lookup does not know is an error.
      result = find_type(name.c_str(), ps->context_block);
      if (result == nullptr) raise_error("could not find tuple type '%s'", name.c_str());
      break;
    }
    case TYPE_CODE_FUNC: {
      std::vector<type *> params = convert_type_list(op->right.list);
      type *ret = convert_ast_to_type(op->left.op);
      // A function type in the text stands for a pointer to the function, hence the extra pointer
      // around it.
      result = pointer_type_of(lookup_function_type_with_arguments(
          ret, static_cast<int>(params.size()), params.empty() ? nullptr : params.data()));
      break;
    }
    case TYPE_CODE_COMPLEX: {
      type *usize = get_type("usize");
      result = rust_make_slice_type("&[*zek*]", convert_ast_to_type(op->left.op), usize);
      break;
    }
    default:
      raise_internal_error(zek_source_file, __LINE__, "unhandled opcode in convert_ast_to_type");
  }
  if (result == nullptr) raise_internal_error(zek_source_file, __LINE__, "%s", "result != NULL");
  return result;
}

void rust_parser::convert_expression_list(const rust_op_list *list, const rust_op *top) {
  for (const rust_op *op : *list) convert_ast_to_expression(op, top, false);
}

void emit_counted(parser_state *ps, exp_opcode op, std::string_view text) {
  // The opcode is written on both sides of the text, as it is for the other elements that carry
  // data. The length goes along, so zero bytes in a string are kept.
  emit_opcode(ps, op);
  emit_string(ps, {text.data(), static_cast<int>(text.size())});
  emit_opcode(ps, op);
}

void emit_unit(parser_state *ps, type *unit) { grammar_emit_long(ps, unit, 0); }

// Writes the operands first and their operator after them. TOP stays the root throughout the
// recursion, so a type name can tell whether it is the whole expression. WANT_TYPE is set for the
// operand of sizeof and allows a type there.
void rust_parser::convert_ast_to_expression(const rust_op *op, const rust_op *top, bool want_type) {
  switch (op->opcode) {
    case OP_LONG:
      // A flag still set means that no minus was folded in: "128i8" fails here, while "-128i8"
      // became a new node without it. The value is printed as unsigned, as 2^63 is stored as a
      // negative number.
      if (op->left.ival.needs_minus)
        raise_error("Integer literal %" PRIu64 " is out of range for type %s",
                    static_cast<uint64_t>(op->left.ival.value), TYPE_NAME(op->left.ival.t));
      grammar_emit_long(ps, op->left.ival.t, op->left.ival.value);
      return;
    case OP_FLOAT:
      emit_opcode(ps, OP_FLOAT);
      emit_type(ps, op->left.fval.t);
      emit_float_constant(ps, op->left.fval.bytes);
      emit_opcode(ps, OP_FLOAT);
      return;
    case OP_STRING:
      emit_counted(ps, OP_STRING, op->left.name);
      return;
    case OP_ARRAY:
      if (op->left.op != nullptr)
        raise_internal_error(zek_source_file, __LINE__, "%s", "operation->left.op == NULL");
      convert_expression_list(op->right.list, top);
      emit_opcode(ps, OP_ARRAY);
      emit_long_constant(ps, 0);
      // The elements are followed by their lowest and highest index, so three elements give 0 and
      // 2.
      emit_long_constant(ps, static_cast<int64_t>(op->right.list->size()) - 1);
      emit_opcode(ps, OP_ARRAY);
      return;
    case UNOP_CAST:
      convert_ast_to_expression(op->left.op, top, false);
      emit_opcode(ps, UNOP_CAST);
      emit_type(ps, convert_ast_to_type(op->right.op));
      emit_opcode(ps, UNOP_CAST);
      return;
    case UNOP_NEG:
    case UNOP_COMPLEMENT:
    case UNOP_IND:
    case UNOP_ADDR:
    case UNOP_PLUS:
      convert_ast_to_expression(op->left.op, top, false);
      emit_opcode(ps, op->opcode);
      return;
    case UNOP_SIZEOF:
      convert_ast_to_expression(op->left.op, top, true);
      emit_opcode(ps, UNOP_SIZEOF);
      return;
    case STRUCTOP_STRUCT:
      convert_ast_to_expression(op->left.op, top, false);
      // The mark has to fall after the object's elements and before the field's own, so that it
      // points at the field being completed.
      if (op->completing) ps->mark_struct_expression();
      emit_counted(ps, STRUCTOP_STRUCT, op->right.name);
      return;
    case STRUCTOP_ANONYMOUS:
      convert_ast_to_expression(op->left.op, top, false);
      emit_opcode(ps, STRUCTOP_ANONYMOUS);
      emit_long_constant(ps, op->right.ival.value);
      emit_opcode(ps, STRUCTOP_ANONYMOUS);
      return;
    case OP_RANGE: {
      int kind;
      // The kind names the bounds that are missing: "a..b" and "a..=b" have none missing, "a.."
      // lacks the high one, "..b" the low one, and ".." both. The exclusive kinds are for a
      // written upper end that does not belong to the range.
      if (op->left.op && op->right.op)
        kind = op->inclusive ? NONE_BOUND_DEFAULT : NONE_BOUND_DEFAULT_EXCLUSIVE;
      else if (op->left.op) {
        if (op->inclusive)
          raise_internal_error(zek_source_file, __LINE__, "%s", "!operation->inclusive");
        kind = HIGH_BOUND_DEFAULT;
      } else if (op->right.op)
        kind = op->inclusive ? LOW_BOUND_DEFAULT : LOW_BOUND_DEFAULT_EXCLUSIVE;
      else
        kind = BOTH_BOUND_DEFAULT;
      if (op->left.op) convert_ast_to_expression(op->left.op, top, false);
      if (op->right.op) convert_ast_to_expression(op->right.op, top, false);
      emit_opcode(ps, OP_RANGE);
      emit_long_constant(ps, kind);
      emit_opcode(ps, OP_RANGE);
      return;
    }
    case OP_FUNCALL: {
      const rust_op *callee = op->left.op;
      if (callee->opcode == OP_VAR_VALUE && callee->left.name.substr(0, 1) != "$") {
        // A call may really build a tuple struct, so the name is tried as a type first. Names with
        // '$' skip this and go straight to the ordinary call.
        std::string name = convert_name(callee);
        type *t = find_type(name.c_str(), ps->context_block);
        if (t != nullptr && TYPE_CODE(t) != TYPE_CODE_NAMESPACE) {
          if (!rust_is_tuple_struct_type(t))
            raise_error("Type %s is not a tuple struct", name.c_str());
          int i = 0;
          for (const rust_op *arg : *op->right.list) {
            // The fields of a tuple struct are named by position, "__0", "__1" and so on, so S(7,
            // 8) sets these two.
            std::string field = "__" + std::to_string(i++);
            emit_counted(ps, OP_NAME, field);
            convert_ast_to_expression(arg, top, false);
          }
          emit_opcode(ps, OP_AGGREGATE);
          emit_type(ps, t);
          // Each argument wrote two elements, a name and a value, so two arguments count as 4.
          emit_long_constant(ps, 2 * static_cast<int64_t>(op->right.list->size()));
          emit_opcode(ps, OP_AGGREGATE);
          return;
        }
      }
      if (callee->opcode == OP_VAR_VALUE && callee->left.name.substr(0, 1) != "$") {
        std::string name = convert_name(callee);
        // Generic instances are considered only if no variable or function has exactly this name.
        if (find_symbol(name.c_str(), ps->context_block, VAR_DOMAIN).sym == nullptr) {
          std::vector<symbol *> instances = rust_generic_instances(name.c_str());
          if (!instances.empty()) {
            // Left without a block: the evaluator takes the instance
            // whose parameters fit the arguments.
            emit_opcode(ps, OP_VAR_VALUE);
            emit_block(ps, nullptr);
            emit_symbol(ps, instances.front());
            emit_opcode(ps, OP_VAR_VALUE);
            convert_expression_list(op->right.list, top);
            emit_opcode(ps, OP_FUNCALL);
            emit_long_constant(ps, static_cast<int64_t>(op->right.list->size()));
            emit_opcode(ps, OP_FUNCALL);
            return;
          }
        }
      }
      convert_ast_to_expression(callee, top, false);
      convert_expression_list(op->right.list, top);
      emit_opcode(ps, OP_FUNCALL);
      emit_long_constant(ps, static_cast<int64_t>(op->right.list->size()));
      emit_opcode(ps, OP_FUNCALL);
      return;
    }
    case OP_AGGREGATE: {
      int64_t count = 0;
      // A named field counts as 2, its name and its value; the base counts as 1. "P { x: 1, ..b }"
      // thus gives 3, and this count must match what was written before the aggregate.
      for (const set_field &f : *op->right.set) {
        if (!f.name.empty()) {
          emit_counted(ps, OP_NAME, f.name);
          convert_ast_to_expression(f.init, top, false);
          count += 2;
        } else {
          convert_ast_to_expression(f.init, top, false);
          emit_opcode(ps, OP_OTHERS);
          count += 1;
        }
      }
      std::string name = convert_name(op->left.op);
      type *t = find_type(name.c_str(), ps->context_block);
      if (t == nullptr) raise_error("Could not find type '%s'", name.c_str());
      // Tuples and tuple structs are refused, as their fields have no written names. String
      // literals also pass this way, with the type "&str".
      if (TYPE_CODE(t) != TYPE_CODE_STRUCT || rust_is_tuple_type(t) || rust_is_tuple_struct_type(t))
        raise_error("Struct expression applied to non-struct type");
      emit_opcode(ps, OP_AGGREGATE);
      emit_type(ps, t);
      emit_long_constant(ps, count);
      emit_opcode(ps, OP_AGGREGATE);
      return;
    }
    case OP_VAR_VALUE: {
      if (!op->left.name.empty() && op->left.name[0] == '$') {
        emit_dollar_variable(ps, {op->left.name.data(), static_cast<int>(op->left.name.size())});
        return;
      }
      std::string name = convert_name(op);
      block_symbol sym = find_symbol(name.c_str(), ps->context_block, VAR_DOMAIN);
      if (sym.sym == nullptr && !want_type) {
        // A generic function: its one instance, or none of several.
        std::vector<symbol *> instances = rust_generic_instances(name.c_str());
        // Outside a call there are no arguments to choose by, so several instances are an error
        // that lists them; the call case above deals with them on its own.
        if (instances.size() > 1) {
          std::string names;
          for (symbol *s : instances)
            names += std::string(names.empty() ? "" : ", ") + symbol_print_name(s);
          raise_error("'%s' has more than one instance: %s", name.c_str(), names.c_str());
        }
        if (instances.size() == 1) sym = {instances.front(), nullptr};
      }
      // A typedef symbol names a type, not a value, and goes on to the type handling below.
      if (sym.sym && !symbol_is_typedef(sym.sym)) {
        emit_opcode(ps, OP_VAR_VALUE);
        emit_block(ps, sym.blk);
        emit_symbol(ps, sym.sym);
        emit_opcode(ps, OP_VAR_VALUE);
        return;
      }
      type *t = language_primitive_type_by_name(ps->language(), ps->arch(), name.c_str());
      if (t == nullptr)
        t = sym.sym ? sym.sym->sym_type : find_type(name.c_str(), ps->context_block);
      if (t == nullptr && !want_type) {
        // A name of the program with no debug information (C's run time).
        bound_minimal_symbol msym = lookup_minimal_symbol_by_name(name.c_str());
        if (msym.minsym) {
          emit_minimal_symbol(ps, msym);
          return;
        }
      }
      if (t == nullptr) raise_error("No symbol '%s' in current context", name.c_str());
      // A struct without fields is its own single value, so its bare name gives an empty
      // aggregate. Under sizeof the name stays a type.
      if (!want_type && TYPE_CODE(t) == TYPE_CODE_STRUCT && TYPE_NFIELDS(t) == 0) {
        emit_opcode(ps, OP_AGGREGATE);
        emit_type(ps, t);
        emit_long_constant(ps, 0);
        emit_opcode(ps, OP_AGGREGATE);
        return;
      }
      // A type may be the entire expression or the operand of sizeof. In "i32 + 1" it is neither,
      // and the error below is raised.
      if (want_type || op == top) {
        grammar_emit_type(ps, t);
        return;
      }
      raise_error("Found type '%s', which can't be evaluated in this context", name.c_str());
    }
    case BINOP_ASSIGN:
      convert_ast_to_expression(op->left.op, top, false);
      convert_ast_to_expression(op->right.op, top, false);
      emit_opcode(ps, BINOP_ASSIGN);
      // An assignment has the value "()" in Rust: the unit constant and the comma operator after
      // it discard the assigned value.
      emit_unit(ps, get_type("()"));
      emit_opcode(ps, BINOP_COMMA);
      return;
    default:
      break;
  }
  // These tests depend on the order of the exp_opcode enumeration, so an opcode inserted into one
  // of the ranges would be treated as a binary operator here. The comma is left out by name.
  bool binary =
      (op->opcode >= BINOP_ADD && op->opcode <= BINOP_REM) ||
      (op->opcode >= BINOP_LSH && op->opcode <= BINOP_SUBSCRIPT && op->opcode != BINOP_COMMA) ||
      op->opcode == OP_RUST_ARRAY;
  if (!binary)
    raise_internal_error(zek_source_file, __LINE__,
                         "unhandled opcode in convert_ast_to_expression");
  convert_ast_to_expression(op->left.op, top, false);
  convert_ast_to_expression(op->right.op, top, false);
  if (op->compound) {
    // The arithmetic opcode stands between two BINOP_ASSIGN_MODIFY, so "x += 1" is written as one
    // element, followed by the unit value as for a plain assignment.
    emit_opcode(ps, BINOP_ASSIGN_MODIFY);
    emit_opcode(ps, op->opcode);
    emit_opcode(ps, BINOP_ASSIGN_MODIFY);
    emit_unit(ps, get_type("()"));
    emit_opcode(ps, BINOP_COMMA);
  } else {
    emit_opcode(ps, op->opcode);
  }
}

}  // namespace

int rust_parse_expression(parser_state *ps) {
  return run_grammar(ps, [ps] {
    rust_parser parser(ps);
    int status;
    try {
      status = parser.parse();
    } catch (const zek_exception_error &) {
      // A completion parse keeps what it recorded before the error.
      if (!ps->parse_completion || !parser.has_result()) throw;
      status = 0;
    }
    // The conversion runs outside the try block, so an unknown name is reported even when
    // completing. It must also run before the parser goes out of scope, since the tree belongs to
    // it.
    parser.convert();
    return status;
  });
}

void _initialize_rust_exp() {
  // The record's installer has run before any module initialises.
  zek_assert(language_by_code(language_rust) == &rust_language_defn);
}

// --- number literals ---------------------------------------------------------

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Past the "[0-9_]*" that follows a literal's first digit.
int skip_digits_and_underscores(const char *s, int i) {
  while (is_digit(s[i]) || s[i] == '_') ++i;
  return i;
}

// Past "[eE][-+]?[0-9][0-9_]*" at I, or -1.
int skip_exponent(const char *s, int i) {
  if (s[i] != 'e' && s[i] != 'E') return -1;
  ++i;
  if (s[i] == '-' || s[i] == '+') ++i;
  // Without a digit there is no exponent: in "1e" or "1e+" the number ends at 1 and the e is left
  // for the next token.
  if (!is_digit(s[i])) return -1;
  return skip_digits_and_underscores(s, i + 1);
}

bool has_float_suffix(const char *s, int i) {
  // The tests run left to right and stop at the first mismatch, so the end of the string is not
  // passed.
  return s[i] == 'f' &&
         ((s[i + 1] == '3' && s[i + 2] == '2') || (s[i + 1] == '6' && s[i + 2] == '4'));
}

// The digits of "0x", "0o" and "0b" integers, "[0-9]" for the rest.
bool in_radix(char radix, char c) {
  switch (radix) {
    case 'x':
      return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '_';
    case 'o':
      return (c >= '0' && c <= '7') || c == '_';
    default:
      return c == '0' || c == '1' || c == '_';
  }
}

// The length of "[iu](size|8|16|32|64)" at I, or 0.
int integer_suffix_length(const char *s, int i) {
  if (s[i] != 'i' && s[i] != 'u') return 0;
  for (const char *width : {"size", "16", "32", "64", "8"}) {
    size_t n = std::strlen(width);
    // The length includes the letter: "u8" gives 2 and "usize" gives 5.
    if (std::strncmp(s + i + 1, width, n) == 0) return 1 + static_cast<int>(n);
  }
  return 0;
}

}  // namespace

// Tries the forms of a number in turn and keeps the longest. On equal length the earlier candidate
// stays, because both comparisons ask for a strictly greater end. If the text does not start with
// a digit, the result keeps its defaults.
rust_number_extent rust_scan_number(const char *s) {
  rust_number_extent best;
  if (!is_digit(s[0])) return best;
  const int digits = skip_digits_and_underscores(s, 1);
  auto consider_float = [&](int end, int suffix) {
    if (end <= best.end) return;
    // Starting from a fresh record clears what a shorter candidate had set, such as its suffix.
    best = rust_number_extent{};
    best.end = end;
    best.float_suffix = suffix;
  };
  auto with_float_suffix = [&](int at) {
    if (has_float_suffix(s, at))
      consider_float(at + 3, at);
    else
      consider_float(at, -1);
  };
  // "1.5", "1.5e3", "1.5f32".
  if (s[digits] == '.' && is_digit(s[digits + 1])) {
    int at = skip_digits_and_underscores(s, digits + 2);
    // In "1.5e3f32" the digits end at 3, the exponent at 5, and the suffix runs from 5 to 8.
    int exponent = skip_exponent(s, at);
    with_float_suffix(exponent != -1 ? exponent : at);
  }
  // "1e3", "1e3f64".
  if (int exponent = skip_exponent(s, digits); exponent != -1) with_float_suffix(exponent);
  // "1.": the period may yet go to what follows.
  if (s[digits] == '.') consider_float(digits + 1, -1);
  // Integers.
  int number_end = digits;
  if (s[0] == '0' && (s[1] == 'x' || s[1] == 'o' || s[1] == 'b') && in_radix(s[1], s[2])) {
    // The plain scan saw just the 0 of "0x1f"; with the radix the end moves to 4. The condition
    // above asks for a digit after the prefix, so "0x" alone remains the number 0 followed by a
    // name.
    number_end = 3;
    while (in_radix(s[1], s[number_end])) ++number_end;
  }
  int suffix = integer_suffix_length(s, number_end);
  // An integer wins only by being longer: "1u8" has 3 characters and no float form, while in "1.5"
  // the float's 3 beat the integer's 1.
  if (number_end + suffix > best.end) {
    best = rust_number_extent{};
    best.end = number_end + suffix;
    best.is_integer = true;
    best.int_digits_end = number_end;
    // The suffix begins where the digits end, and lex_number reads the type name from there to
    // END; -1 says that there is none.
    best.int_suffix = suffix != 0 ? number_end : -1;
  }
  return best;
}
