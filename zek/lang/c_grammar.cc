// The C-family expression grammar, by recursive descent with precedence
// climbing: it accepts the language of the LALR grammar it stands for and
// writes the same postfix elements.  Every nesting level counts against the
// parse-stack bound, so deep nesting ends in "memory exhausted" instead of
// exhausting the host stack.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/c_lang.h"
#include "zek/lang/c_lexer.h"
#include "zek/lang/grammar_support.h"
#include "zek/lang/language.h"
#include "zek/value/objc_hooks.h"
#include "zek/types/type_hooks.h"
#include "zek/types/type_stack.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/value/value_access.h"
#include "zek/support/ui.h"
#include "zek/value/parse.h"
#include "zeksupport/errors.h"

namespace {

// Turns the text of a C-family expression into postfix elements in the parser state, operands
// before their operators. c_parse() runs a fresh c_parser, which first decides between a type and
// an expression. parse_exp() handles the binary operators and calls parse_unary(), which goes on
// to the primaries and their postfix forms; parentheses, arguments and subscripts lead back up.
// The methods share one current token and at most one token of look-ahead. Elements are written
// while the input is read, so the order of the emit calls is part of the result.
constexpr char zek_source_file[] = "zek/c-exp";

// Loosest to tightest. parse_exp() compares these as numbers and adds one to get the next tighter
// level, so the order and the absence of gaps both matter; P_NONE has to stay below the rest.
enum binop_prec {
  P_NONE = 0,
  P_ASSIGN,
  P_COND,
  P_OROR,
  P_ANDAND,
  P_BITOR,
  P_BITXOR,
  P_BITAND,
  P_EQUAL,
  P_ORDER,
  P_SHIFT,
  P_REPEAT,
  P_ADD,
  P_MUL,
};

// What a token means between two operands: how tightly it binds and which opcode is written after
// the operands.
struct binop_info {
  binop_prec prec;
  exp_opcode op;
};

// A token that is no binary operator gives P_NONE, which ends the loop in parse_exp(). The comma
// is left out on purpose of the grammar: parse_exp1() handles it, so an argument list can stop at
// its commas.
binop_info binop_of(int tok) {
  switch (tok) {
    case '=':
    // parse_exp() looks at the token itself to tell "=" from "+=" and the like, and takes the
    // combined operator from the token's value, not from the opcode given here.
    case ASSIGN_MODIFY:
      return {P_ASSIGN, BINOP_ASSIGN};
    case '?':
      return {P_COND, TERNOP_COND};
    case OROR:
      return {P_OROR, BINOP_LOGICAL_OR};
    case ANDAND:
      return {P_ANDAND, BINOP_LOGICAL_AND};
    case '|':
      return {P_BITOR, BINOP_BITWISE_IOR};
    case '^':
      return {P_BITXOR, BINOP_BITWISE_XOR};
    case '&':
      return {P_BITAND, BINOP_BITWISE_AND};
    case EQUAL:
      return {P_EQUAL, BINOP_EQUAL};
    case NOTEQUAL:
      return {P_EQUAL, BINOP_NOTEQUAL};
    case '<':
      return {P_ORDER, BINOP_LESS};
    case '>':
      return {P_ORDER, BINOP_GTR};
    case LEQ:
      return {P_ORDER, BINOP_LEQ};
    case GEQ:
      return {P_ORDER, BINOP_GEQ};
    case LSH:
      return {P_SHIFT, BINOP_LSH};
    case RSH:
      return {P_SHIFT, BINOP_RSH};
    // Repetition sits between the shifts and addition: "a@n+1" repeats n+1 times, and "p+1@3"
    // repeats from p+1.
    case '@':
      return {P_REPEAT, BINOP_REPEAT};
    case '+':
      return {P_ADD, BINOP_ADD};
    case '-':
      return {P_ADD, BINOP_SUB};
    case '*':
      return {P_MUL, BINOP_MUL};
    case '/':
      return {P_MUL, BINOP_DIV};
    case '%':
      return {P_MUL, BINOP_REM};
    default:
      return {P_NONE, OP_NULL};
  }
}

// Names of the named tokens, from INT on, for the parser trace.
const char *const token_names[] = {
    "INT",
    "FLOAT",
    "STRING",
    "NSSTRING",
    "SELECTOR",
    "CHAR",
    "NAME",
    "UNKNOWN_CPP_NAME",
    "COMPLETE",
    "TYPENAME",
    "CLASSNAME",
    "OBJC_LBRAC",
    "NAME_OR_INT",
    "OPERATOR",
    "STRUCT",
    "CLASS",
    "UNION",
    "ENUM",
    "SIZEOF",
    "ALIGNOF",
    "UNSIGNED",
    "COLONCOLON",
    "TEMPLATE",
    "ERROR",
    "NEW",
    "DELETE",
    "REINTERPRET_CAST",
    "DYNAMIC_CAST",
    "STATIC_CAST",
    "CONST_CAST",
    "ENTRY",
    "TYPEOF",
    "DECLTYPE",
    "TYPEID",
    "SIGNED_KEYWORD",
    "LONG",
    "SHORT",
    "INT_KEYWORD",
    "CONST_KEYWORD",
    "VOLATILE_KEYWORD",
    "DOUBLE_KEYWORD",
    "DOLLAR_VARIABLE",
    "ASSIGN_MODIFY",
    "TRUEKEYWORD",
    "FALSEKEYWORD",
    "ABOVE_COMMA",
    "OROR",
    "ANDAND",
    "EQUAL",
    "NOTEQUAL",
    "LEQ",
    "GEQ",
    "LSH",
    "RSH",
    "UNARY",
    "INCREMENT",
    "DECREMENT",
    "ARROW",
    "ARROW_STAR",
    "DOT_STAR",
    "BLOCKNAME",
    "FILENAME",
    "DOTDOTDOT",
};
// Catches a token added or removed without its name. It compares the counts alone, so two names in
// the wrong order would still compile and the trace would show the wrong one.
static_assert(sizeof(token_names) / sizeof(token_names[0]) == DOTDOTDOT - INT + 1);

// The token and its value as the parser trace shows them.
std::string token_trace_text(int tok, const c_token_value &v) {
  std::string name;
  // Named tokens are consecutive from INT to DOTDOTDOT and index the table; a token outside that
  // range is taken as the character itself, so '+' shows as "'+'".
  if (tok >= INT && tok <= DOTDOTDOT)
    name = token_names[tok - INT];
  else
    name = std::string("'") + static_cast<char>(tok) + "'";
  std::string value;
  switch (tok) {
    case INT:
      // An INT of type int and value 5 shows as "token INT (typed_val_int<int, 5>)"; a type
      // without a name leaves that place blank.
      value = std::string("typed_val_int<") + (TYPE_NAME(v.int_type) ? TYPE_NAME(v.int_type) : "") +
              ", " + std::to_string(v.int_val) + ">";
      break;
    case STRING:
    case CHAR:
      value =
          "tsval<type=" + std::to_string(v.string_kind) + ", " + std::string(v.ptr, v.length) + ">";
      break;
    case NAME:
    case UNKNOWN_CPP_NAME:
    case BLOCKNAME:
    case NAME_OR_INT:
      value = "ssym<name=" + std::string(v.ptr, v.length) +
              ", sym=" + (v.sym ? symbol_source_name(v.sym) : "(null)") +
              ", field_of_this=" + std::to_string(v.is_a_field_of_this ? 1 : 0) + ">";
      break;
    case TYPENAME:
      value = std::string("tsym<type=") +
              (v.tsym_type && TYPE_NAME(v.tsym_type) ? TYPE_NAME(v.tsym_type) : "<unnamed type>") +
              ", name=" + std::string(v.ptr, v.length) + ">";
      break;
    case DOLLAR_VARIABLE:
    case FLOAT:
    case OPERATOR:
      // The pointer is tested twice because building a string from a null pointer is undefined,
      // even for an empty piece.
      value = "sval<" + std::string(v.ptr ? v.ptr : "", v.ptr ? v.length : 0) + ">";
      break;
    default:
      break;
  }
  return "token " + name + " (" + value + ")";
}

// One object serves one parse. A parse method is entered with tok on the first token it is to read
// and returns with tok on the first one it did not read; a new method has to keep to this, since
// its callers test tok straight away.
class c_parser {
 public:
  // Reads nothing yet: the first token is fetched by parse_start(), so tok is not meaningful
  // before that.
  explicit c_parser(parser_state *state) : ps(state), lex(state) {}

  void parse_start();

 private:
  // Tokens: the look-ahead and, when asked, one more.
  void advance();
  int peek();
  void expect(int tok);
  void parse_objc_message();
  // Reports at the start of the current token, even when a further token has been peeked. Being
  // noreturn, it can end a method that has a result to return.
  [[noreturn]] void syntax_error() { lex.c_report_syntax_error("syntax error", val.start); }

  // Nesting bound; one level per entered construct.
  struct depth_guard {
    // The level is raised first and then compared, so grammar_max_depth nested guards are accepted
    // and the next one is refused.
    explicit depth_guard(c_parser *parser) : p(parser) {
      if (++p->depth > grammar_max_depth) p->lex.c_report_syntax_error("memory exhausted", nullptr);
    }
    // Runs on normal return and when an error unwinds through the construct, so the count follows
    // the real nesting without a call at each exit.
    ~depth_guard() { --p->depth; }
    // A copy would lower the depth a second time when destroyed.
    depth_guard(const depth_guard &) = delete;
    depth_guard &operator=(const depth_guard &) = delete;
    c_parser *p;
  };

  // Expressions.
  void parse_exp1();
  void parse_exp(int min_prec);
  void parse_unary();
  // Kept out of line so that its locals do not enlarge the frame of parse_unary(), through which
  // nested expressions recurse. The same goes for the other noinline methods here: the depth bound
  // protects the host stack only as far as a level stays small.
  [[gnu::noinline]] void parse_sizeof();
  [[gnu::noinline]] void parse_postfix_ops();
  [[gnu::noinline]] void parse_primary();
  void parse_call_or_method();
  void parse_member_access(exp_opcode op, bool arrow);
  void parse_variable_name();
  void emit_variable(symbol *sym, const block *blk);
  void parse_string_exp();
  [[gnu::noinline]] void parse_array_or_memval();
  [[gnu::noinline]] void parse_cast_after_paren();
  void parse_named_cast();
  int parse_arglist(int close);

  // Types.
  bool starts_type(int tok);
  bool starts_type_here();
  void parse_type_exp();
  type *parse_type();
  type *parse_typebase();
  type *parse_keyword_type();
  void parse_qualifiers(bool allow_empty);
  bool at_qualifier() const;
  type_stack *parse_abs_decl();
  bool starts_abs_decl(int tok);
  void parse_ptr_operator();
  type_stack *parse_direct_abs_decl();
  std::vector<type *> *parse_func_mod();
  std::vector<type *> *parse_parameter_typelist();
  type_stack *detach();

  // Names.
  std::string parse_oper_suffix();
  std::string parse_name_after_coloncolon();
  void emit_qualified_name(type *scope_type, const char *type_text, int type_len);

  type *lookup_type_named(const char *name);
  type *lookup_signed_named(const char *name);
  type *lookup_unsigned_named(const char *name);

  // Borrowed from the caller, and the same state the lexer works on; it has to outlive the parser.
  parser_state *ps;
  c_lexer lex;
  int tok = 0;
  // Overwritten by advance(). Whatever is needed from a token after moving on, such as its text,
  // opcode or type, has to be saved first.
  c_token_value val;
  // True while peek_tok and peek_val hold a token that has been read from the lexer but is not
  // current yet.
  bool have_peek = false;
  int peek_tok = 0;
  c_token_value peek_val;
  int depth = 0;

  // The declarator pieces of the type being read, and what they own.
  type_stack current_stack;
  // Declarator stacks refer to one another by raw pointer, so they are held here until the parser
  // goes. Owning them through unique_ptr keeps their addresses fixed while the vector grows.
  std::vector<std::unique_ptr<type_stack>> kept_stacks;
  // The parameter lists handed out as raw pointers by parse_func_mod() and
  // parse_parameter_typelist(), held for the same reason.
  std::vector<std::unique_ptr<std::vector<type *>>> kept_lists;
};

void c_parser::advance() {
  // A token already peeked is used up before the lexer is asked again; otherwise it would be lost
  // or read out of order.
  if (have_peek) {
    tok = peek_tok;
    val = peek_val;
    have_peek = false;
  } else {
    tok = lex.c_yylex(&val);
  }
  // Tracing happens when a token becomes current, not when it is peeked, so a peeked token appears
  // once.
  if (!parser_debug()) return;
  if (tok == 0) {
    puts_unpaged("Now at end of input.\n", zek_stderr);
    return;
  }
  std::string line = "Reading a token: Next token is " + token_trace_text(tok, val) + "\n";
  puts_unpaged(line.c_str(), zek_stderr);
}

int c_parser::peek() {
  // Repeated calls return the same token, and tok and val stay as they are. There is room for one
  // token, so nothing here can look two ahead.
  if (!have_peek) {
    peek_tok = lex.c_yylex(&peek_val);
    have_peek = true;
  }
  return peek_tok;
}

void c_parser::expect(int t) {
  // The check comes before the move, so the error points at the token found in place of the wanted
  // one.
  if (tok != t) syntax_error();
  advance();
}

type *c_parser::lookup_type_named(const char *name) {
  // The language's own primitive types win over a type of the same name in the program; the second
  // lookup starts from the block the expression is parsed in.
  if (type *t = language_primitive_type_by_name(ps->language(), ps->arch(), name)) return t;
  return find_type_by_name(ps->language(), name, ps->context_block, 0);
}

type *c_parser::lookup_signed_named(const char *name) {
  // For "int" this tries "signed int" as a primitive, then as a program type, and then plain
  // "int". The last step is needed because the plain name is a signed type for the usual integers.
  std::string full = std::string("signed ") + name;
  if (type *t = language_primitive_type_by_name(ps->language(), ps->arch(), full.c_str())) return t;
  if (type *t = find_type_by_name(ps->language(), full.c_str(), nullptr, 1)) return t;
  return lookup_type_named(name);
}

type *c_parser::lookup_unsigned_named(const char *name) {
  std::string full = std::string("unsigned ") + name;
  if (type *t = language_primitive_type_by_name(ps->language(), ps->arch(), full.c_str())) return t;
  // There is no fallback to the plain name as in lookup_signed_named(): "int" in place of
  // "unsigned int" would be a different type.
  return find_type_by_name(ps->language(), full.c_str(), nullptr, 0);
}

type_stack *c_parser::detach() {
  // Moves on from the pieces gathered so far: they become a stack of their own, which the caller
  // can push as a unit or append to. The pointer stays good for the life of the parser.
  kept_stacks.push_back(current_stack.create());
  return kept_stacks.back().get();
}

// start: exp1 | type_exp
void c_parser::parse_start() {
  if (parser_debug()) puts_unpaged("Starting parse\n", zek_stderr);
  advance();
  // A lone type such as "unsigned int" is a complete input too, so this choice comes before any
  // expression is tried.
  if (starts_type_here()) {
    parse_type_exp();
  } else {
    parse_exp1();
  }
  // Token 0 is the end of input. Without this check "a b" would be accepted as "a", with the rest
  // ignored.
  if (tok != 0) syntax_error();
}

// Looks at the token alone, so it can also be used on a peeked one. TYPEOF and DECLTYPE are
// missing because parse_typebase() cannot read them; starts_type_here() adds them for
// parse_type_exp().
bool c_parser::starts_type(int t) {
  switch (t) {
    case TYPENAME:
    case INT_KEYWORD:
    case LONG:
    case SHORT:
    case SIGNED_KEYWORD:
    case UNSIGNED:
    case DOUBLE_KEYWORD:
    case STRUCT:
    case CLASS:
    case UNION:
    case ENUM:
    case CONST_KEYWORD:
    case VOLATILE_KEYWORD:
    case TEMPLATE:
      return true;
    default:
      return false;
  }
}

// A type starts here, unless a type name begins a qualified name.
bool c_parser::starts_type_here() {
  if (tok == TYPEOF || tok == DECLTYPE) return true;
  if (!starts_type(tok)) return false;
  // In "A::b" the name opens a qualified expression, so it must not be taken for the type A.
  if (tok == TYPENAME && peek() == COLONCOLON) return false;
  return true;
}

void c_parser::parse_type_exp() {
  if (tok == TYPEOF || tok == DECLTYPE) {
    int which = tok;
    advance();
    expect('(');
    // "typeof (int)" is simply that type and is written like a plain type. With an expression the
    // operand comes first and the opcode after it, leaving its type to be found later; decltype
    // takes this second way alone.
    if (which == TYPEOF && starts_type_here()) {
      type *t = parse_type();
      expect(')');
      emit_opcode(ps, OP_TYPE);
      emit_type(ps, t);
      emit_opcode(ps, OP_TYPE);
      return;
    }
    parse_exp(P_ASSIGN);
    expect(')');
    emit_opcode(ps, which == TYPEOF ? OP_TYPEOF : OP_DECLTYPE);
    return;
  }
  type *t = parse_type();
  // The type stands between two copies of its opcode, a form used for elements that carry data of
  // their own; both copies have to match.
  emit_opcode(ps, OP_TYPE);
  emit_type(ps, t);
  emit_opcode(ps, OP_TYPE);
}

// exp1: exp | exp1 ',' exp
void c_parser::parse_exp1() {
  // "a, b, c" becomes a b , c , so the comma groups to the left. Starting the parts at P_ASSIGN
  // keeps assignments whole within them.
  parse_exp(P_ASSIGN);
  while (tok == ',') {
    advance();
    parse_exp(P_ASSIGN);
    emit_opcode(ps, BINOP_COMMA);
  }
}

// Binary operators by precedence climbing; '=' and '?:' group to the right.
void c_parser::parse_exp(int min_prec) {
  // Reads one operand, then goes on while the next operator binds at least as tightly as min_prec.
  // For "1+2*3" the "+" asks for a right operand at P_MUL, which takes in "2*3", and the output is
  // 1 2 3 * +.
  parse_unary();
  for (;;) {
    binop_info info = binop_of(tok);
    // The operator is left unread for the caller: a looser one belongs to an outer call, and a
    // token that is no operator ends the expression.
    if (info.prec == P_NONE || info.prec < min_prec) return;
    int optok = tok;
    // Saved before advance() replaces the token's value; it is meaningful for ASSIGN_MODIFY alone,
    // where "+=" carries BINOP_ADD.
    exp_opcode modify = val.opcode;
    advance();
    // The right-grouping operators nest their right operand: it counts
    // against the bound like any other nesting.
    if (optok == '?') {
      depth_guard guard(this);
      // Between "?" and ":" any assignment expression may stand, as if it were in parentheses.
      parse_exp(P_ASSIGN);
      expect(':');
      // Starting at P_COND makes "a ? b : c ? d : e" group as "a ? b : (c ? d : e)". An "=" after
      // the last operand is looser and goes back to the loop.
      parse_exp(P_COND);
      emit_opcode(ps, TERNOP_COND);
      continue;
    }
    if (info.prec == P_ASSIGN) {
      depth_guard guard(this);
      // The same level again, not one tighter, gives right grouping: "a = b = c" writes a b c = =.
      parse_exp(P_ASSIGN);
      if (optok == ASSIGN_MODIFY) {
        emit_opcode(ps, BINOP_ASSIGN_MODIFY);
        // The combined operator is data inside the element, framed by the two BINOP_ASSIGN_MODIFY
        // opcodes: "a += 1" writes a, 1, then this triple with BINOP_ADD in the middle.
        emit_opcode(ps, modify);
        emit_opcode(ps, BINOP_ASSIGN_MODIFY);
      } else {
        emit_opcode(ps, BINOP_ASSIGN);
      }
      continue;
    }
    // One level tighter on the right gives left grouping: in "8-3-2" the operand of the first "-"
    // stops at the second, so the result is (8-3)-2. After P_MUL no level is left and a single
    // unary expression is read.
    parse_exp(info.prec + 1);
    emit_opcode(ps, info.op);
  }
}

// Prefix operators, sizeof, alignof, casts; then the postfix forms.
void c_parser::parse_unary() {
  // Taken here because prefix operators, casts and parentheses all recurse through this method, so
  // a long run of "(" or "-" meets the bound.
  depth_guard guard(this);
  exp_opcode op = OP_NULL;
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
    case '+':
      op = UNOP_PLUS;
      break;
    case '!':
      op = UNOP_LOGICAL_NOT;
      break;
    case '~':
      op = UNOP_COMPLEMENT;
      break;
    case INCREMENT:
      op = UNOP_PREINCREMENT;
      break;
    case DECREMENT:
      op = UNOP_PREDECREMENT;
      break;
    case SIZEOF:
      parse_sizeof();
      return;
    case ALIGNOF:
      advance();
      expect('(');
      // Takes a type and no expression, unlike sizeof.
      parse_type_exp();
      expect(')');
      emit_opcode(ps, UNOP_ALIGNOF);
      return;
    case '(':
      // The token after "(" decides between a cast and a parenthesised expression, so the
      // parenthesis has to be consumed before the question is asked.
      advance();
      if (starts_type_here()) {
        parse_cast_after_paren();
        return;
      }
      parse_exp1();
      expect(')');
      // Postfix forms may follow the closing parenthesis, as in "(p)->x" or "(a, b)[1]".
      parse_postfix_ops();
      return;
    case '{':
      parse_array_or_memval();
      parse_postfix_ops();
      return;
    default:
      parse_primary();
      parse_postfix_ops();
      return;
  }
  advance();
  // The operand is read in full before the operator is written, so "-*p" gives p, UNOP_IND,
  // UNOP_NEG, and in "*p++" the increment is applied before the indirection.
  parse_unary();
  emit_opcode(ps, op);
}

// sizeof exp | sizeof ( type ): the length of the type, of the referenced
// type for a reference.
void c_parser::parse_sizeof() {
  advance();
  // This first test sees one token past "(" and cannot tell "A" from "A::b". Once the parenthesis
  // is consumed, starts_type_here() can look further and settles it.
  if (tok == '(' && starts_type(peek())) {
    advance();
    if (starts_type_here()) {
      type *t = parse_type();
      // parse_type() yields null when it met a completion mark after a tag keyword; there is no
      // type to measure then.
      if (t == nullptr) syntax_error();
      expect(')');
      // Typedefs are resolved before the reference test and again on the target, so a typedef for
      // a reference also gives the size of what it refers to.
      type *ct = check_typedef(t);
      if (TYPE_CODE(ct) == TYPE_CODE_REF || TYPE_CODE(ct) == TYPE_CODE_RVALUE_REF)
        ct = check_typedef(TYPE_TARGET_TYPE(ct));
      // The size is known at parse time, so a constant is written and no UNOP_SIZEOF: with a
      // four-byte int, "sizeof (int)" becomes the long constant 4.
      emit_opcode(ps, OP_LONG);
      emit_type(ps, size_result_type(arch_builtin_types(ps->arch()), TYPE_LENGTH(ct)));
      emit_long_constant(ps, static_cast<int64_t>(TYPE_LENGTH(ct)));
      emit_opcode(ps, OP_LONG);
      parse_postfix_ops();
      return;
    }
    // A parenthesised expression after all.
    parse_exp1();
    expect(')');
    // Comes before UNOP_SIZEOF so that "sizeof (a)[0]" measures the element, not the whole of a.
    parse_postfix_ops();
    emit_opcode(ps, UNOP_SIZEOF);
    return;
  }
  // A unary operand and no more: "sizeof a + 1" adds one to the size of a.
  parse_unary();
  emit_opcode(ps, UNOP_SIZEOF);
}

// The postfix forms bind tightest: member access, subscripts, calls,
// increments, member pointers.
void c_parser::parse_postfix_ops() {
  // The object's element is already written when this starts. Each form adds its own after it, so
  // "a.b[1]" gives a, the member b, 1, BINOP_SUBSCRIPT, and the loop groups from left to right.
  for (;;) {
    switch (tok) {
      case ARROW:
        advance();
        parse_member_access(STRUCTOP_PTR, true);
        break;
      case '.':
        advance();
        parse_member_access(STRUCTOP_STRUCT, false);
        break;
      case ARROW_STAR:
      case DOT_STAR: {
        // Chosen before advance() changes tok.
        exp_opcode op = tok == ARROW_STAR ? STRUCTOP_MPTR : STRUCTOP_MEMBER;
        advance();
        parse_unary();
        emit_opcode(ps, op);
        break;
      }
      case '[':
      // The lexer's bracket for an Objective-C message means an ordinary subscript once an
      // expression stands before it; as the first token of a primary, parse_primary() takes it for
      // a message.
      case OBJC_LBRAC: {
        advance();
        parse_exp1();
        expect(']');
        emit_opcode(ps, BINOP_SUBSCRIPT);
        break;
      }
      case '(':
        parse_call_or_method();
        break;
      case INCREMENT:
        advance();
        emit_opcode(ps, UNOP_POSTINCREMENT);
        break;
      case DECREMENT:
        advance();
        emit_opcode(ps, UNOP_POSTDECREMENT);
        break;
      default:
        return;
    }
  }
}

void c_parser::parse_member_access(exp_opcode op, bool arrow) {
  // Writes the member's name between two copies of the access opcode, after the object that is
  // already in the output.
  auto emit_member = [&](const std::string &name) {
    emit_opcode(ps, op);
    emit_string(ps, {name.c_str(), static_cast<int>(name.size())});
    emit_opcode(ps, op);
  };
  if (tok == COMPLETE) {
    // Completion right after "." or "->": the access is marked for the completer and written with
    // an empty name, so that the expression is still well formed. The mark is made before the
    // element is written, here and in the branches below.
    ps->mark_struct_expression();
    advance();
    emit_member("");
    return;
  }
  if (tok == '~') {
    advance();
    std::string name;
    switch (tok) {
      case NAME:
      case BLOCKNAME:
      case TYPENAME:
      case NAME_OR_INT:
      case UNKNOWN_CPP_NAME:
        name.assign(val.ptr, val.length);
        advance();
        break;
      case OPERATOR:
        name = parse_oper_suffix();
        break;
      default:
        syntax_error();
    }
    if (tok == COMPLETE) {
      ps->mark_struct_expression();
      advance();
    }
    emit_member("~" + name);
    return;
  }
  if (tok == TYPENAME && peek() == COLONCOLON) {
    // exp -> A::m and exp . A::m: pointers to members.
    type *scope_type = val.tsym_type;
    std::string type_text(val.ptr, val.length);
    advance();
    emit_qualified_name(scope_type, type_text.c_str(), static_cast<int>(type_text.size()));
    // The object is already written; the qualified name and UNOP_ADDR then make a pointer to
    // member, so "p->A::m" is evaluated like "p->*&A::m".
    emit_opcode(ps, UNOP_ADDR);
    emit_opcode(ps, arrow ? STRUCTOP_MPTR : STRUCTOP_MEMBER);
    return;
  }
  std::string name;
  switch (tok) {
    case NAME:
    case BLOCKNAME:
    case TYPENAME:
    case NAME_OR_INT:
    case UNKNOWN_CPP_NAME:
    // The built-in type words are accepted as member names here, since after "." or "->" a type
    // cannot begin.
    case DOUBLE_KEYWORD:
    case INT_KEYWORD:
    case LONG:
    case SHORT:
    case SIGNED_KEYWORD:
    case UNSIGNED:
      name.assign(val.ptr, val.length);
      advance();
      break;
    case OPERATOR:
      name = parse_oper_suffix();
      break;
    default:
      syntax_error();
  }
  // The name may be unfinished: a completion mark right after it keeps the part typed so far as
  // the member's name.
  if (tok == COMPLETE) {
    ps->mark_struct_expression();
    advance();
  }
  emit_member(name);
}

// exp ( arglist ), exp ( ), and the method forms with a parameter list.
void c_parser::parse_call_or_method() {
  advance();  // '('
  // A type after "(" means a parameter list that selects a function, as in "f(int)", and not a
  // call.
  if (starts_type_here()) {
    std::vector<type *> *list = parse_parameter_typelist();
    expect(')');
    parse_qualifiers(true);
    // Collects the qualifiers that parse_qualifiers() has just put on the shared stack, as for
    // "A::f(int) const", and so must follow it directly.
    type_instance_flags flags = current_stack.follow_type_instance_flags();
    emit_opcode(ps, TYPE_INSTANCE);
    emit_long_constant(ps, flags);
    // The count is written on both sides of the types; the two have to agree.
    emit_long_constant(ps, static_cast<int64_t>(list->size()));
    for (type *t : *list) emit_type(ps, t);
    emit_long_constant(ps, static_cast<int64_t>(list->size()));
    emit_opcode(ps, TYPE_INSTANCE);
  } else if (tok == ')') {
    advance();
    // "f()" alone is a call without arguments. A qualifier or "::" after it shows that the
    // parentheses were an empty parameter list, written as a TYPE_INSTANCE with two zero counts.
    if (at_qualifier() || tok == COLONCOLON) {
      parse_qualifiers(true);
      type_instance_flags flags = current_stack.follow_type_instance_flags();
      emit_opcode(ps, TYPE_INSTANCE);
      emit_long_constant(ps, flags);
      emit_long_constant(ps, 0);
      emit_long_constant(ps, 0);
      emit_opcode(ps, TYPE_INSTANCE);
    } else {
      ps->start_argument_list();
      emit_opcode(ps, OP_FUNCALL);
      emit_long_constant(ps, ps->end_argument_list());
      emit_opcode(ps, OP_FUNCALL);
      return;
    }
  } else {
    // Opens a fresh count for this call; it has to be closed by end_argument_list() after the
    // arguments, because calls may be nested within them.
    ps->start_argument_list();
    parse_arglist(')');
    expect(')');
    emit_opcode(ps, OP_FUNCALL);
    emit_long_constant(ps, ps->end_argument_list());
    emit_opcode(ps, OP_FUNCALL);
    return;
  }
  // function_method_void_or_typelist :: name
  if (tok == COLONCOLON) {
    advance();
    std::string name = parse_name_after_coloncolon();
    emit_opcode(ps, OP_FUNC_STATIC_VAR);
    emit_string(ps, {name.c_str(), static_cast<int>(name.size())});
    emit_opcode(ps, OP_FUNC_STATIC_VAR);
  }
}

// arglist: empty | exp | arglist ',' exp.  Counts into the parser state.
int c_parser::parse_arglist(int close) {
  // An empty list leaves the count as start_argument_list() set it, so the caller has to have
  // called that first.
  if (tok == close) return ps->argument_count;
  parse_exp(P_ASSIGN);
  // Set after the first argument is parsed, then raised by one for each further argument. An
  // argument may hold a call of its own, as in "f(g(1), 2)", so the inner call must have put this
  // count back when it closed its list.
  ps->argument_count = 1;
  while (tok == ',') {
    advance();
    parse_exp(P_ASSIGN);
    ++ps->argument_count;
  }
  return ps->argument_count;
}

std::string c_parser::parse_name_after_coloncolon() {
  std::string name;
  switch (tok) {
    case NAME:
    case BLOCKNAME:
    case TYPENAME:
    case NAME_OR_INT:
    case UNKNOWN_CPP_NAME:
      // Copied before advance() replaces the token's value.
      name.assign(val.ptr, val.length);
      advance();
      return name;
    case OPERATOR:
      return parse_oper_suffix();
    default:
      syntax_error();
  }
}

// The text of "operator X": the token after "operator" decides it.
std::string c_parser::parse_oper_suffix() {
  advance();  // OPERATOR
  std::string suffix;
  switch (tok) {
    case NEW:
    case DELETE: {
      suffix = tok == NEW ? " new" : " delete";
      advance();
      // "operator new []" is put together without the space, as " new" and "[]", giving "operator
      // new[]".
      if (tok == '[' || tok == OBJC_LBRAC) {
        advance();
        expect(']');
        suffix += "[]";
      }
      return "operator" + suffix;
    }
    // Parentheses and brackets take two tokens, so they are handled ahead of the table of
    // single-token operators below.
    case '(':
      advance();
      expect(')');
      return "operator()";
    case '[':
    case OBJC_LBRAC:
      advance();
      expect(']');
      return "operator[]";
    case ASSIGN_MODIFY: {
      const char *text;
      // The lexer gives one token for all the combined assignments, so the spelling is rebuilt
      // from the opcode: BINOP_RSH becomes ">>=".
      switch (val.opcode) {
        case BINOP_RSH:
          text = ">>=";
          break;
        case BINOP_LSH:
          text = "<<=";
          break;
        case BINOP_ADD:
          text = "+=";
          break;
        case BINOP_SUB:
          text = "-=";
          break;
        case BINOP_MUL:
          text = "*=";
          break;
        case BINOP_DIV:
          text = "/=";
          break;
        case BINOP_REM:
          text = "%=";
          break;
        case BINOP_BITWISE_IOR:
          text = "|=";
          break;
        case BINOP_BITWISE_AND:
          text = "&=";
          break;
        case BINOP_BITWISE_XOR:
          text = "^=";
          break;
        default:
          text = " unknown";
          break;
      }
      advance();
      return std::string("operator") + text;
    }
    default:
      break;
  }
  static const struct {
    // Hides the member of the same name inside this struct; the loop below compares the two as
    // s.tok and tok.
    int tok;
    const char *text;
  } simple[] = {
      {'+', "+"},    {'-', "-"},        {'*', "*"},        {'/', "/"},  {'%', "%"},
      {'^', "^"},    {'&', "&"},        {'|', "|"},        {'~', "~"},  {'!', "!"},
      {'=', "="},    {'<', "<"},        {'>', ">"},        {LSH, "<<"}, {RSH, ">>"},
      {EQUAL, "=="}, {NOTEQUAL, "!="},  {LEQ, "<="},       {GEQ, ">="}, {ANDAND, "&&"},
      {OROR, "||"},  {INCREMENT, "++"}, {DECREMENT, "--"}, {',', ","},  {ARROW_STAR, "->*"},
      {ARROW, "->"},
  };
  for (const auto &s : simple) {
    if (s.tok != tok) continue;
    advance();
    return std::string("operator") + s.text;
  }
  // Tried last, since no operator symbol in the table starts a type.
  if (starts_type(tok)) {
    // A conversion operator: the type, then pointer and reference marks.
    type *t = parse_typebase();
    while (tok == '*' || tok == '&' || tok == ANDAND) parse_ptr_operator();
    t = current_stack.follow_types(t);
    std::string text = TYPE_NAME(t) ? TYPE_NAME(t) : "";
    return "operator " + text;
  }
  syntax_error();
}

// TYPENAME :: name (and the destructor and nested forms).
void c_parser::emit_qualified_name(type *scope_type, const char *type_text, int type_len) {
  // The look-ahead is the "::".
  expect(COLONCOLON);
  // Typedefs are looked through for this test, while the element written below keeps the type as
  // it was named. Among enums, those declared as "enum class" may qualify a name.
  type *t = check_typedef(scope_type);
  int code = TYPE_CODE(t);
  if (code != TYPE_CODE_STRUCT && code != TYPE_CODE_UNION && code != TYPE_CODE_NAMESPACE &&
      !(code == TYPE_CODE_ENUM && TYPE_DECLARED_CLASS(t)))
    raise_error("`%s' is not defined as an aggregate type.",
                TYPE_NAME(t) ? TYPE_NAME(t) : "<unnamed type>");
  std::string name;
  if (tok == '~') {
    advance();
    name = "~" + parse_name_after_coloncolon();
    // Destructor names are checked against the class by its member search.
  } else {
    name = parse_name_after_coloncolon();
    // One level of qualification is read here: a further "::" after the name is reported with the
    // name and the scope it was looked for in.
    if (tok == COLONCOLON) {
      raise_error(
          "No type \"%s\" within class or namespace \"%s\".", name.c_str(),
          TYPE_NAME(scope_type) ? TYPE_NAME(scope_type) : std::string(type_text, type_len).c_str());
    }
  }
  emit_opcode(ps, OP_SCOPE);
  emit_type(ps, scope_type);
  emit_string(ps, {name.c_str(), static_cast<int>(name.size())});
  emit_opcode(ps, OP_SCOPE);
}

// An Objective-C message: "[" receiver (an expression or a class name),
// then the selector's parts with their arguments, then "]".
void c_parser::parse_objc_message() {
  objc_support_interface &hooks = objc_hooks();
  // Without Objective-C support installed, a message is a syntax error like any other misplaced
  // token.
  if (!hooks.parses_messages()) syntax_error();
  advance();  // OBJC_LBRAC
  if (tok == TYPENAME) {
    std::string name(val.ptr, val.length);
    // The class is looked up in the running program by its name; its address becomes the receiver
    // as an int constant. Zero means the name is not a class.
    uint64_t cls = hooks.runtime_class(ps->arch(), name.c_str());
    if (cls == 0) raise_error("%s is not an ObjC Class", name.c_str());
    emit_opcode(ps, OP_LONG);
    emit_type(ps, arch_builtin_types(ps->arch())->bt_int);
    emit_long_constant(ps, static_cast<int64_t>(cls));
    emit_opcode(ps, OP_LONG);
    advance();
  } else if (tok == CLASSNAME) {
    emit_opcode(ps, OP_LONG);
    emit_type(ps, arch_builtin_types(ps->arch())->bt_int);
    emit_long_constant(ps, static_cast<int64_t>(val.class_addr));
    emit_opcode(ps, OP_LONG);
    advance();
  } else {
    // The receiver may itself be a message, which is then read completely before this one's
    // selector is begun.
    parse_exp(P_ASSIGN);
  }
  // Begin, the parts, then end: the hooks gather the selector between these calls. An argument can
  // be a message as well, so such sequences may be nested.
  hooks.selector_begin();
  auto is_name = [this] {
    return tok == NAME || tok == BLOCKNAME || tok == TYPENAME || tok == NAME_OR_INT ||
           tok == UNKNOWN_CPP_NAME;
  };
  if (is_name()) {
    std::string name(val.ptr, val.length);
    advance();
    if (tok == ']') {
      // A selector of a single word, as in "[obj count]"; false says that the part takes no
      // argument.
      hooks.selector_add(name.c_str(), static_cast<int>(name.size()), false);
      goto done;
    }
    expect(':');
    hooks.selector_add(name.c_str(), static_cast<int>(name.size()), true);
    parse_exp(P_ASSIGN);
  } else if (tok == ':') {
    advance();
    // A part may have no name, just the colon, as the first or any later one.
    hooks.selector_add(nullptr, 0, true);
    parse_exp(P_ASSIGN);
  } else {
    syntax_error();
  }
  // Each further round adds a selector part and then its argument: "[obj a: 1 b: 2]" adds a with 1
  // above and b with 2 here.
  while (tok != ']') {
    if (is_name()) {
      std::string name(val.ptr, val.length);
      advance();
      expect(':');
      hooks.selector_add(name.c_str(), static_cast<int>(name.size()), true);
    } else if (tok == ':') {
      advance();
      hooks.selector_add(nullptr, 0, true);
    } else if (tok == ',') {
      advance();
      // A comma adds one more argument without a name or colon, for methods that take a variable
      // number of them.
      hooks.selector_add(nullptr, 0, false);
    } else {
      syntax_error();
    }
    parse_exp(P_ASSIGN);
  }
done:
  expect(']');
  // A selector the program does not know raises between the call's two
  // opcodes: the half-written call is taken back, so that a parse kept
  // for completion never holds it.
  int start = ps->used;
  emit_opcode(ps, OP_OBJC_MSGCALL);
  try {
    hooks.selector_end(ps);
  } catch (...) {
    ps->used = start;
    throw;
  }
  emit_opcode(ps, OP_OBJC_MSGCALL);
}

void c_parser::parse_primary() {
  switch (tok) {
    case OBJC_LBRAC:
      parse_objc_message();
      return;
    case INT: {
      emit_opcode(ps, OP_LONG);
      emit_type(ps, val.int_type);
      emit_long_constant(ps, static_cast<int64_t>(val.int_val));
      emit_opcode(ps, OP_LONG);
      advance();
      return;
    }
    case NAME_OR_INT: {
      c_token_value number;
      // Here the token stands for a number, so its text is parsed again into a separate value.
      // After ".", "->" or "::" the same token is used as a name instead.
      if (lex.c_parse_number(val.ptr, val.length, false, &number) != INT) syntax_error();
      emit_opcode(ps, OP_LONG);
      emit_type(ps, number.int_type);
      emit_long_constant(ps, static_cast<int64_t>(number.int_val));
      emit_opcode(ps, OP_LONG);
      advance();
      return;
    }
    case CHAR: {
      typed_stoken piece{val.string_kind, val.ptr, val.length};
      // A character literal is a string vector of one piece; its kind carries both the character
      // set and the fact that it is a character.
      emit_string_vector(ps, val.string_kind, {piece});
      advance();
      return;
    }
    case FLOAT:
      emit_opcode(ps, OP_FLOAT);
      emit_type(ps, val.float_type);
      emit_float_constant(ps, val.float_bytes);
      emit_opcode(ps, OP_FLOAT);
      advance();
      return;
    case DOLLAR_VARIABLE:
      emit_dollar_variable(ps, {val.ptr, val.length});
      advance();
      return;
    case STRING:
      parse_string_exp();
      return;
    case NSSTRING: {
      std::string text(val.ptr, val.length);
      emit_opcode(ps, OP_OBJC_NSSTRING);
      emit_string(ps, {text.c_str(), static_cast<int>(text.size())});
      emit_opcode(ps, OP_OBJC_NSSTRING);
      advance();
      return;
    }
    case TRUEKEYWORD:
    case FALSEKEYWORD:
      emit_opcode(ps, OP_LONG);
      emit_type(ps, arch_builtin_types(ps->arch())->bt_bool);
      emit_long_constant(ps, tok == TRUEKEYWORD ? 1 : 0);
      emit_opcode(ps, OP_LONG);
      advance();
      return;
    case SELECTOR: {
      advance();
      expect('(');
      // A selector's parts each end in ':' when they take an argument.
      std::string name = parse_name_after_coloncolon();
      // Rebuilds the selector's text: "a:b:" is read as a, ":", b, ":". The lexer joins two colons
      // into COLONCOLON, which stands for two parts where the second has no name.
      while (tok == ':' || tok == COLONCOLON) {
        name += tok == ':' ? ":" : "::";
        advance();
        // A name may be left out after a colon, so it is read only if another colon or the closing
        // parenthesis does not come first.
        if (tok != ':' && tok != COLONCOLON && tok != ')') name += parse_name_after_coloncolon();
      }
      expect(')');
      emit_opcode(ps, OP_OBJC_SELECTOR);
      emit_string(ps, {name.c_str(), static_cast<int>(name.size())});
      emit_opcode(ps, OP_OBJC_SELECTOR);
      return;
    }
    case TYPEID: {
      advance();
      expect('(');
      if (starts_type_here())
        parse_type_exp();
      else
        parse_exp(P_ASSIGN);
      expect(')');
      emit_opcode(ps, OP_TYPEID);
      return;
    }
    case REINTERPRET_CAST:
    case STATIC_CAST:
    case CONST_CAST:
    case DYNAMIC_CAST:
      parse_named_cast();
      return;
    case UNKNOWN_CPP_NAME:
      // The name is unknown, but a "(" after it makes it a call, so the failure to find it is put
      // off until evaluation.
      if (peek() == '(') {
        // Argument-dependent lookup: the callee is found once the
        // arguments' types are known.
        std::string name(val.ptr, val.length);
        advance();
        // The first call moves to the "(" and this one past it, to the first argument.
        advance();
        emit_opcode(ps, OP_ADL_FUNC);
        // The block is kept so that the later lookup starts in the right scope; the symbol is null
        // as a place to be filled.
        emit_block(ps, ps->context_block);
        emit_symbol(ps, nullptr);
        emit_string(ps, {name.c_str(), static_cast<int>(name.size())});
        emit_opcode(ps, OP_ADL_FUNC);
        ps->start_argument_list();
        parse_arglist(')');
        expect(')');
        emit_opcode(ps, OP_FUNCALL);
        emit_long_constant(ps, ps->end_argument_list());
        emit_opcode(ps, OP_FUNCALL);
        return;
      }
      parse_variable_name();
      return;
    case NAME:
    case BLOCKNAME:
    case FILENAME:
    case COLONCOLON:
    case OPERATOR:
      parse_variable_name();
      return;
    case TYPENAME: {
      type *scope_type = val.tsym_type;
      std::string type_text(val.ptr, val.length);
      advance();
      // A type name in an expression can only qualify another name; types on their own were taken
      // by starts_type_here() earlier.
      if (tok != COLONCOLON) syntax_error();
      emit_qualified_name(scope_type, type_text.c_str(), static_cast<int>(type_text.size()));
      return;
    }
    default:
      syntax_error();
  }
}

// After "(" with a type ahead: "( type_exp ) exp", a cast of a unary
// expression.
void c_parser::parse_cast_after_paren() {
  // The type is written first, then the operand, then the opcode. The operand is a unary
  // expression, so "(char) a + b" casts a and then adds b.
  parse_type_exp();
  expect(')');
  parse_unary();
  emit_opcode(ps, UNOP_CAST_TYPE);
}

// lcurly type_exp rcurly exp | lcurly arglist rcurly
void c_parser::parse_array_or_memval() {
  advance();  // '{'
  // Opened before it is known whether a type or a list follows, so the type branch has to close it
  // as well.
  ps->start_argument_list();
  if (starts_type_here()) {
    parse_type_exp();
    expect('}');
    ps->end_argument_list();
    // "{int} addr" reads the value of that type at an address; like a cast it takes one unary
    // expression.
    parse_unary();
    emit_opcode(ps, UNOP_MEMVAL_TYPE);
    return;
  }
  parse_arglist('}');
  expect('}');
  // The element holds the bounds, not the count: "{1, 2, 3}" has three elements and gives 0 and 2.
  int count = ps->end_argument_list() - 1;
  emit_opcode(ps, OP_ARRAY);
  emit_long_constant(ps, 0);
  emit_long_constant(ps, count);
  emit_opcode(ps, OP_ARRAY);
}

void c_parser::parse_named_cast() {
  // Kept for the switch at the end, because the opcode follows the type and the operand.
  int which = tok;
  advance();
  expect('<');
  parse_type_exp();
  expect('>');
  expect('(');
  parse_exp1();
  expect(')');
  switch (which) {
    case REINTERPRET_CAST:
      emit_opcode(ps, UNOP_REINTERPRET_CAST);
      break;
    case DYNAMIC_CAST:
      emit_opcode(ps, UNOP_DYNAMIC_CAST);
      break;
    // static_cast and const_cast are written just like a C-style cast.
    default:
      emit_opcode(ps, UNOP_CAST_TYPE);
      break;
  }
}

// string_exp: STRING | string_exp STRING; adjacent literals join.
void c_parser::parse_string_exp() {
  std::vector<typed_stoken> pieces;
  // Starts as plain and takes the kind of the first piece that is not plain: "a" L"b" is wide,
  // while L"a" u"b" mixes two kinds and is an error.
  int kind = C_STRING;
  while (tok == STRING) {
    int piece_kind = val.string_kind;
    if (piece_kind == C_STRING) {
      // Plain pieces take any kind.
    } else if (piece_kind == C_WIDE_STRING || piece_kind == C_STRING_16 ||
               piece_kind == C_STRING_32) {
      if (kind == C_STRING)
        kind = piece_kind;
      else if (kind != piece_kind)
        raise_error("Undefined string concatenation.");
    } else {
      raise_internal_error(zek_source_file, __LINE__, "unrecognized type in string concatenation");
    }
    // The piece keeps its own kind next to the joined one passed below.
    pieces.push_back({piece_kind, val.ptr, val.length});
    advance();
  }
  emit_string_vector(ps, kind, pieces);
}

// A symbol's value; a symbol read through a frame makes its block count
// for where the expression is valid.
void c_parser::emit_variable(symbol *sym, const block *blk) {
  // The innermost block seen decides where the expression stays meaningful, so a local variable
  // ties it to its block. A symbol that needs no frame adds no such limit.
  if (symbol_read_needs(sym) == NEEDS_FRAME)
    track_innermost_block(ps->block_recorder, blk, TRACK_SYMBOL_BLOCKS);
  emit_opcode(ps, OP_VAR_VALUE);
  emit_block(ps, blk);
  emit_symbol(ps, sym);
  emit_opcode(ps, OP_VAR_VALUE);
}

// Names that are not types: variables, functions, qualified names.
void c_parser::parse_variable_name() {
  bool global = false;
  if (tok == COLONCOLON) {
    advance();
    global = true;
  }
  if (!global && (tok == FILENAME || tok == BLOCKNAME)) {
    // A file name is of use before "::" alone; a function's name without it falls through and is
    // treated as an ordinary variable.
    if (peek() != COLONCOLON) {
      if (tok == FILENAME) syntax_error();
    } else {
      // block :: name, the block a file's static block or a function's.
      const block *scope = tok == FILENAME ? val.bval : val.sym->value.blk;
      advance();
      advance();
      std::string name = parse_name_after_coloncolon();
      block_symbol found = symbol_lookup_hooks().lookup_symbol_in_language_scope(
          name.c_str(), scope, VAR_DOMAIN, ps->language()->la_language, nullptr);
      if (found.sym == nullptr) raise_error("No symbol \"%s\" in specified context.", name.c_str());
      emit_variable(found.sym, found.blk);
      return;
    }
  }
  std::string name;
  symbol *sym = nullptr;
  const block *sym_block = nullptr;
  bool field_of_this = false;
  if (tok == OPERATOR) {
    name = parse_oper_suffix();
  } else if (tok == NAME || tok == BLOCKNAME || tok == UNKNOWN_CPP_NAME) {
    name.assign(val.ptr, val.length);
    sym = val.sym;
    sym_block = val.sym_block;
    field_of_this = val.is_a_field_of_this;
    advance();
  } else {
    syntax_error();
  }
  if (tok == ENTRY) {
    // The value at function entry exists for an argument read through a frame; a global name, an
    // unknown name or any other symbol is refused.
    if (global || sym == nullptr || !sym->is_argument || symbol_read_needs(sym) != NEEDS_FRAME)
      raise_error("@entry can be used only for function parameters, not for \"%s\"", name.c_str());
    advance();
    emit_opcode(ps, OP_VAR_ENTRY_VALUE);
    emit_symbol(ps, sym);
    emit_opcode(ps, OP_VAR_ENTRY_VALUE);
    return;
  }
  if (global) {
    // A leading "::" discards the symbol the lexer found, which may be a local one, and searches
    // again without a block.
    block_symbol found = symbol_lookup_hooks().lookup_symbol_in_language_scope(
        name.c_str(), nullptr, VAR_DOMAIN, ps->language()->la_language, nullptr);
    sym = found.sym;
    sym_block = found.blk;
  }
  if (sym != nullptr) {
    emit_variable(sym, sym_block);
    return;
  }
  if (field_of_this && !global) {
    // A member of the implicit object: this->name.
    track_innermost_block(ps->block_recorder, ps->context_block, TRACK_SYMBOL_BLOCKS);
    // Written as if the user had typed "this->name". The enclosing block is tracked first, since
    // the implicit object comes from the frame.
    emit_opcode(ps, OP_THIS);
    emit_opcode(ps, OP_THIS);
    emit_opcode(ps, STRUCTOP_PTR);
    emit_string(ps, {name.c_str(), static_cast<int>(name.size())});
    emit_opcode(ps, STRUCTOP_PTR);
    return;
  }
  // No full symbol by that name: a minimal symbol, else the error that
  // says whether any symbols are loaded at all.
  bound_minimal_symbol msym = symbol_lookup_hooks().lookup_minimal_symbol_by_name(name.c_str());
  if (msym.minsym) {
    emit_minimal_symbol(ps, msym);
    return;
  }
  if (!symbol_lookup_hooks().any_objfile_has_full_symbols() &&
      !symbol_lookup_hooks().any_objfile_has_partial_symbols())
    raise_error("No symbol table is loaded.  Use the \"file\" command.");
  raise_error("No symbol \"%s\" in current context.", name.c_str());
}

// Types.

bool c_parser::at_qualifier() const {
  // In a type, "@" introduces the name of an address space; after an operand the same token is the
  // repeat operator of binop_of().
  return tok == CONST_KEYWORD || tok == VOLATILE_KEYWORD || tok == '@';
}

// const_or_volatile_or_space_identifier: the pieces go into the current
// stack, qualifiers just above its bottom.
void c_parser::parse_qualifiers(bool allow_empty) {
  bool any = false;
  while (at_qualifier()) {
    if (tok == CONST_KEYWORD) {
      current_stack.insert(tp_const);
      advance();
    } else if (tok == VOLATILE_KEYWORD) {
      current_stack.insert(tp_volatile);
      advance();
    } else {
      advance();  // '@'
      if (tok != NAME && tok != UNKNOWN_CPP_NAME) syntax_error();
      // Copied because the name has to end in a null for the stack, and the token gives a pointer
      // and a length.
      std::string space(val.ptr, val.length);
      current_stack.insert(ps->arch(), space.c_str());
      advance();
    }
    any = true;
  }
  // Callers that have already seen a qualifier pass false; those for which it is optional pass
  // true.
  if (!any && !allow_empty) syntax_error();
}

// type: ptype; ptype: typebase | typebase abs_decl
type *c_parser::parse_type() {
  // Types nest through parameter lists and template arguments, so they count against the same
  // bound as expressions.
  depth_guard guard(this);
  type *t = parse_typebase();
  if (starts_abs_decl(tok)) {
    type_stack *decl = parse_abs_decl();
    // A piece's operand is pushed before its tag, here and below, so that the tag is on top when
    // the stack is followed.
    current_stack.push(decl);
    current_stack.push(tp_type_stack);
    t = current_stack.follow_types(t);
  }
  return t;
}

bool c_parser::starts_abs_decl(int t) {
  // These tokens continue a type with no name in it, such as "int *" or "int (*)[3]". OBJC_LBRAC
  // counts as "[" here.
  return t == '*' || t == '&' || t == ANDAND || t == '(' || t == '[' || t == OBJC_LBRAC;
}

type *c_parser::parse_typebase() {
  bool leading = at_qualifier();
  if (leading) parse_qualifiers(false);
  type *t = nullptr;
  switch (tok) {
    case TYPENAME:
      t = val.tsym_type;
      advance();
      break;
    case STRUCT:
    case CLASS:
    case UNION:
    case ENUM: {
      int which = tok;
      advance();
      if (tok == COMPLETE) {
        // The tag's kind and the text typed so far are recorded for the completer, and null is
        // returned because there is no type. "class" is recorded as a struct.
        ps->mark_completion_tag(which == UNION  ? TYPE_CODE_UNION
                                : which == ENUM ? TYPE_CODE_ENUM
                                                : TYPE_CODE_STRUCT,
                                "", 0);
        advance();
        return nullptr;
      }
      if (tok != NAME && tok != TYPENAME && tok != BLOCKNAME && tok != NAME_OR_INT &&
          tok != UNKNOWN_CPP_NAME)
        syntax_error();
      std::string name(val.ptr, val.length);
      advance();
      if (tok == COMPLETE) {
        ps->mark_completion_tag(which == UNION  ? TYPE_CODE_UNION
                                : which == ENUM ? TYPE_CODE_ENUM
                                                : TYPE_CODE_STRUCT,
                                name.c_str(), static_cast<int>(name.size()));
        advance();
        return nullptr;
      }
      if (which == UNION)
        t = find_union_type(name.c_str(), ps->context_block);
      else if (which == ENUM)
        t = find_enum_type(name.c_str(), ps->context_block);
      else
        t = find_struct_type(name.c_str(), ps->context_block);
      break;
    }
    case TEMPLATE: {
      advance();
      if (tok != NAME && tok != TYPENAME && tok != UNKNOWN_CPP_NAME) syntax_error();
      std::string name(val.ptr, val.length);
      advance();
      // One template argument is read, and it has to be a type.
      expect('<');
      type *arg = parse_type();
      expect('>');
      t = find_template_type(name.c_str(), arg, ps->context_block);
      break;
    }
    case INT_KEYWORD:
    case LONG:
    case SHORT:
    case SIGNED_KEYWORD:
    case UNSIGNED:
    case DOUBLE_KEYWORD:
      t = parse_keyword_type();
      break;
    default:
      syntax_error();
  }
  bool trailing = at_qualifier();
  if (trailing) parse_qualifiers(false);
  // Applied here, before the declarator is read, so that in "const char *" the const belongs to
  // char and not to the pointer. "char const" takes the same path through trailing.
  if (leading || trailing) t = current_stack.follow_types(t);
  return t;
}

// The spellings of the integer and double keywords.
type *c_parser::parse_keyword_type() {
  // The keywords, as letters: L long, S signed, U unsigned, H short, I int,
  // D double.
  std::string seq;
  std::string tname;  // a type name after signed/unsigned
  type *named = nullptr;
  for (;;) {
    char letter = 0;
    switch (tok) {
      case LONG:
        letter = 'L';
        break;
      case SIGNED_KEYWORD:
        letter = 'S';
        break;
      case UNSIGNED:
        letter = 'U';
        break;
      case SHORT:
        letter = 'H';
        break;
      case INT_KEYWORD:
        letter = 'I';
        break;
      case DOUBLE_KEYWORD:
        letter = 'D';
        break;
      case TYPENAME:
        // "signed" or "unsigned" may be followed by a type name, as in "unsigned char"; after
        // other keywords a type name is not part of the spelling.
        if (seq == "S" || seq == "U") {
          tname.assign(val.ptr, val.length);
          named = val.tsym_type;
          letter = 'T';
        }
        break;
      default:
        break;
    }
    if (letter == 0) break;
    // The accepted spellings in letters. A keyword is taken if the sequence with it added still
    // begins one of these: "unsigned long int" goes U, UL, ULI.
    static const char *const prefixes[] = {
        "L",    "LI",  "LSI", "LS",   "SLI", "ULI",  "LUI", "LU",   "LL", "LLI",
        "LLSI", "LLS", "SLL", "SLLI", "ULL", "ULLI", "LLU", "LLUI", "H",  "HI",
        "HSI",  "HS",  "UHI", "HU",   "HUI", "D",    "LD",  "I",    "UT", "UI",
        "UL",   "UH",  "U",   "ST",   "SI",  "SL",   "SH",  "S",
    };
    std::string extended = seq + letter;
    bool continues = false;
    for (const char *p : prefixes)
      if (std::strncmp(p, extended.c_str(), extended.size()) == 0) continues = true;
    // The keyword that does not fit stays unread for the caller: after "int", a "long" makes "IL",
    // which begins no spelling.
    if (!continues) break;
    seq = extended;
    advance();
    if (letter == 'T') break;
  }
  (void)named;
  // Different orders of the same words come together here, so "long signed int" and "signed long"
  // name one type. An order added to the prefixes above has to be added to one of these tests too.
  if (seq == "L" || seq == "LI" || seq == "LSI" || seq == "LS" || seq == "SLI" || seq == "SL")
    return lookup_signed_named("long");
  if (seq == "ULI" || seq == "LUI" || seq == "LU" || seq == "UL")
    return lookup_unsigned_named("long");
  if (seq == "LL" || seq == "LLI" || seq == "LLSI" || seq == "LLS" || seq == "SLL" || seq == "SLLI")
    return lookup_signed_named("long long");
  if (seq == "ULL" || seq == "ULLI" || seq == "LLU" || seq == "LLUI")
    return lookup_unsigned_named("long long");
  if (seq == "H" || seq == "HI" || seq == "HSI" || seq == "HS" || seq == "SH")
    return lookup_signed_named("short");
  if (seq == "UHI" || seq == "HU" || seq == "HUI" || seq == "UH")
    return lookup_unsigned_named("short");
  if (seq == "D") return lookup_type_named("double");
  if (seq == "LD") return lookup_type_named("long double");
  if (seq == "I" || seq == "SI" || seq == "S") return lookup_signed_named("int");
  if (seq == "UI" || seq == "U") return lookup_unsigned_named("int");
  // "unsigned char" looks up "unsigned " followed by the type name as it was typed.
  if (seq == "UT") return lookup_unsigned_named(tname.c_str());
  if (seq == "ST") return lookup_signed_named(tname.c_str());
  syntax_error();
}

// ptr_operator: '*' qualifiers | '&' | ANDAND, repeated.
void c_parser::parse_ptr_operator() {
  // A "*" is read together with the qualifiers after it, so "* const" makes the pointer itself
  // constant; the reference marks take none.
  if (tok == '*') {
    advance();
    current_stack.insert(tp_pointer);
    parse_qualifiers(true);
  } else if (tok == '&') {
    advance();
    current_stack.insert(tp_reference);
  } else if (tok == ANDAND) {
    advance();
    current_stack.insert(tp_rvalue_reference);
  } else {
    syntax_error();
  }
}

// abs_decl: ptr_operator_ts direct_abs_decl | ptr_operator_ts | direct_abs_decl
type_stack *c_parser::parse_abs_decl() {
  depth_guard guard(this);
  type_stack *ptrs = nullptr;
  if (tok == '*' || tok == '&' || tok == ANDAND) {
    while (tok == '*' || tok == '&' || tok == ANDAND) parse_ptr_operator();
    // Set apart before the array and function pieces are read, so that the two do not mix on the
    // shared stack.
    ptrs = detach();
  }
  if (tok == '(' || tok == '[' || tok == OBJC_LBRAC) {
    type_stack *direct = parse_direct_abs_decl();
    // Appending puts the pointers on top, to be applied first: "int *[3]" is an array of three
    // pointers to int.
    if (ptrs) direct->append(ptrs);
    return direct;
  }
  if (ptrs == nullptr) syntax_error();
  return ptrs;
}

// direct_abs_decl: '(' abs_decl ')' | [direct_abs_decl] array_mod |
// [direct_abs_decl] func_mod
type_stack *c_parser::parse_direct_abs_decl() {
  depth_guard guard(this);
  type_stack *result = nullptr;
  // A "(" groups a declarator if one starts right after it, as in "(*)"; otherwise, as in "()" or
  // "(int)", it opens a parameter list.
  if (tok == '(' && starts_abs_decl(peek())) {
    advance();
    result = parse_abs_decl();
    expect(')');
  }
  for (;;) {
    if (tok == '[' || tok == OBJC_LBRAC) {
      advance();
      // Stays -1 when the brackets are empty, which marks an array without a bound.
      int64_t count = -1;
      if (tok == INT) {
        // The bound is the constant's whole value, as wide as its type.
        if (val.int_val > static_cast<uint64_t>(INT64_MAX)) array_too_large_error();
        count = static_cast<int64_t>(val.int_val);
        advance();
      }
      expect(']');
      // The earlier part is pushed below the new one, so the array is applied first: for "int
      // (*)[3]" that gives a pointer to an array of three ints.
      if (result) {
        current_stack.push(result);
        current_stack.push(tp_type_stack);
      }
      current_stack.push(count);
      current_stack.push(tp_array);
      result = detach();
    } else if (tok == '(') {
      std::vector<type *> *list = parse_func_mod();
      if (result) {
        current_stack.push(result);
        current_stack.push(tp_type_stack);
      }
      current_stack.push(list);
      current_stack.push(tp_function_with_arguments);
      result = detach();
    } else {
      break;
    }
  }
  if (result == nullptr) syntax_error();
  return result;
}

// func_mod: '(' ')' | '(' parameter_typelist ')'
std::vector<type *> *c_parser::parse_func_mod() {
  advance();  // '('
  if (tok == ')') {
    advance();
    // "()" gives an empty list, not a null one, so callers can use the result without a test.
    kept_lists.push_back(std::make_unique<std::vector<type *>>());
    return kept_lists.back().get();
  }
  std::vector<type *> *list = parse_parameter_typelist();
  expect(')');
  return list;
}

// nonempty_typelist [',' DOTDOTDOT], checked for misplaced void.
std::vector<type *> *c_parser::parse_parameter_typelist() {
  kept_lists.push_back(std::make_unique<std::vector<type *>>());
  std::vector<type *> *list = kept_lists.back().get();
  // The parameters' declarators must not mix with the pieces already
  // gathered for the enclosing type.
  type_stack saved = std::move(current_stack);
  // A moved-from object has no state to rely on, so a fresh stack is assigned before the
  // parameters are read.
  current_stack = type_stack();
  list->push_back(parse_type());
  while (tok == ',') {
    advance();
    if (tok == DOTDOTDOT) {
      advance();
      // A null at the end stands for "...", so "(int, ...)" is a list of two. It has to come last:
      // the loop stops and the caller expects ")".
      list->push_back(nullptr);
      break;
    }
    list->push_back(parse_type());
  }
  current_stack = std::move(saved);
  for (size_t i = 0; i < list->size(); ++i) {
    type *t = (*list)[i];
    if (t == nullptr) continue;
    // A typedef for void counts as void. "(void)" passes as the sole entry; "(void, int)" fails on
    // the first test and "(int, void)" on the second.
    t = check_typedef(t);
    if (TYPE_CODE(t) != TYPE_CODE_VOID) continue;
    if (i == 0 && list->size() > 1) raise_error("parameter types following 'void'");
    if (i > 0) raise_error("'void' invalid as parameter type");
  }
  return list;
}

int run_c_parse(parser_state *ps) {
  // The parser is local, so the stacks and lists it owns go when the parse ends, whether by return
  // or by exception; what remains is in the parser state.
  c_parser parser(ps);
  parser.parse_start();
  return 0;
}

}  // namespace

int c_parse(parser_state *ps) {
  // The grammar goes in as a callable, and run_grammar() decides how it is run. A return of 0
  // means the whole input was accepted.
  return run_grammar(ps, [ps] { return run_c_parse(ps); });
}
