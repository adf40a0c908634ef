// The C++ name parser: a hand-written lexer, the node builders the grammar
// actions call, and the LALR(1) driver over the generated tables
// (cp_name_grammar.cc).  The parse stack lives on the heap and is bounded,
// so deeply nested input ends in "memory exhausted", never in a host stack
// overflow.
#include "zek/lang/cp_name_parser.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "libmoru/c_escape.h"
#include "libmoru/cp_demangle.h"
#include "libmoru/demangle.h"
#include "zek/lang/cp_name_state.h"
#include "zek/support/session_reset.h"
#include "zeksupport/errors.h"

// Turns the text of a C++ name into a tree of demangle_component nodes, and can print a tree or
// merge one into another. cp_parse_demangled_name creates the record that owns the nodes and the
// state that carries the read position, the first error and the result. cpname_parse pulls tokens
// from cpname_lex and hands each reduction to cpname_reduce along with that state. The lexer
// builds nodes for names and literals itself, so tokens and grammar draw on the same record. An
// error can be flagged while the driver still runs on, so success needs both its return value and
// the state's flag.
int cpnameyydebug = 0;

namespace {

constexpr char zek_source_file[] = "zek/cp-name-parser";

// Token numbers: the order of the grammar's %token lines, from 258.
enum cpname_token : int {
  // Starting above 255 lets the lexer return a single character as its own code without a clash.
  // The values index cpname_translate, so a token inserted in the middle shifts all later ones and
  // the tables must change with it.
  INT = 258,
  FLOAT,
  NAME,
  STRUCT,
  CLASS,
  UNION,
  ENUM,
  SIZEOF,
  UNSIGNED,
  COLONCOLON,
  TEMPLATE,
  ERROR,
  NEW,
  DELETE,
  OPERATOR,
  STATIC_CAST,
  REINTERPRET_CAST,
  DYNAMIC_CAST,
  SIGNED_KEYWORD,
  LONG,
  SHORT,
  INT_KEYWORD,
  CONST_KEYWORD,
  VOLATILE_KEYWORD,
  DOUBLE_KEYWORD,
  BOOL,
  ELLIPSIS,
  RESTRICT,
  VOID,
  FLOAT_KEYWORD,
  CHAR,
  WCHAR_T,
  ASSIGN_MODIFY,
  TRUEKEYWORD,
  FALSEKEYWORD,
  DEMANGLER_SPECIAL,
  CONSTRUCTION_VTABLE,
  CONSTRUCTION_IN,
  OROR,
  ANDAND,
  EQUAL,
  NOTEQUAL,
  LEQ,
  GEQ,
  LSH,
  RSH,
  UNARY,
  INCREMENT,
  DECREMENT,
  ARROW,
};

// Parse stack: bison's usual start and limit.
constexpr size_t initial_depth = 200;
constexpr size_t max_depth = 10000;
// Action entries share one short: 0 is an error, n above 0 shifts to state n - 1, n below 0
// reduces by rule -n, and this value accepts. It is positive too, so the driver must test it
// before the shifts.
constexpr short accept_action = 32767;

// Bytes from 128 up count as letters, which keeps UTF-8 names whole. The parameter is unsigned
// because a signed char would never reach 128.
bool is_word_start(unsigned char c) {
  return c == '_' || c == '$' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 128;
}
bool is_word_char(unsigned char c) { return is_word_start(c) || (c >= '0' && c <= '9'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_alnum(char c) { return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// One character of the input, never stepping past its end.
int next_char(const char **p) {
  int c = static_cast<unsigned char>(**p);
  if (c != 0) ++*p;
  return c;
}

constexpr c_escape_rules name_escapes = {
    .control_letters = "abefnrtv",
    .octal_digits = 3,
    .octal_takes_8_9 = false,
    .hex = false,
    .hex_upper_x = false,
    .universal = false,
    .value_bits = 64,
};

// How far an escape after a backslash reaches (its value is computed as
// well, though a character constant keeps only its text).  "\^" chains are
// walked in a loop, not by recursion.
int parse_escape(const char **p) {
  int carets = 0;
  int value;
  for (;;) {
    if (**p == '^') {
      ++*p;
      int x = next_char(p);
      if (x == '\\') {
        ++carets;
        continue;
      }
      // A control character keeps the low five bits: for "\^A", 65 & 037 gives 1.
      value = x == '?' ? 127 : (x & 037);
      break;
    }
    const c_escape e = decode_c_escape(*p, nullptr, name_escapes);
    *p = e.next;
    value = e.letter == '\n' ? -2 : static_cast<int>(e.value);
    break;
  }
  // Applies the carets that were counted on the way in. Two rounds are enough: the first leaves
  // 127 or a value below 32, the second turns 127 into 31 and leaves the rest alone, and further
  // rounds would change nothing.
  for (int i = 0; i < carets && i < 2; ++i) value = value == '?' ? 127 : (value & 037);
  return value;
}

struct special_prefix {
  const char *text;
  demangle_component_type kind;
};

// Each text includes its trailing blank, so the read position lands on the name that follows and a
// plain identifier "vtable" does not match. No text is a prefix of another, so their order is
// free.
constexpr special_prefix special_prefixes[] = {
    {"VTT for ", DCK_VTT},
    {"non-virtual thunk to ", DCK_NONVIRTUAL_THUNK},
    {"guard variable for ", DCK_GUARD_VARIABLE},
    {"vtable for ", DCK_VTABLE},
    {"virtual thunk to ", DCK_VIRTUAL_THUNK},
    {"typeinfo for ", DCK_TYPEINFO},
    {"typeinfo fn for ", DCK_TYPEINFO_FN},
    {"typeinfo name for ", DCK_TYPEINFO_NAME},
    {"covariant return thunk to ", DCK_COVARIANT_THUNK},
    {"reference temporary for ", DCK_REFERENCE_TEMPORARY},
};

struct keyword {
  const char *text;
  int token;
};

// Matched by full length in cpname_lex, so "integer" is not taken for "int" and the order does not
// matter.
constexpr keyword keywords[] = {
    {"new", NEW},
    {"int", INT_KEYWORD},
    {"void", VOID},
    {"bool", BOOL},
    {"char", CHAR},
    {"enum", ENUM},
    {"long", LONG},
    {"true", TRUEKEYWORD},
    {"false", FALSEKEYWORD},
    {"class", CLASS},
    {"union", UNION},
    {"float", FLOAT_KEYWORD},
    {"short", SHORT},
    {"const", CONST_KEYWORD},
    {"delete", DELETE},
    {"struct", STRUCT},
    {"signed", SIGNED_KEYWORD},
    {"sizeof", SIZEOF},
    {"double", DOUBLE_KEYWORD},
    {"wchar_t", WCHAR_T},
    {"operator", OPERATOR},
    {"restrict", RESTRICT},
    {"unsigned", UNSIGNED},
    {"template", TEMPLATE},
    {"volatile", VOLATILE_KEYWORD},
    {"static_cast", STATIC_CAST},
    {"dynamic_cast", DYNAMIC_CAST},
    {"reinterpret_cast", REINTERPRET_CAST},
};

bool starts_with(const char *p, const char *prefix) {
  return std::strncmp(p, prefix, std::strlen(prefix)) == 0;
}

// A number's literal: its type from its suffixes, its digits as written.
int make_number(cpname_state *state, const char *p, int len, bool parsed_float,
                cpname_value *lval) {
  demangle_component_type literal = DCK_LITERAL;
  // The sign goes into the node kind and out of the text: "-5" becomes a negative literal with the
  // digits "5".
  if (p[0] == '-') {
    literal = DCK_NEGATIVE_LITERAL;
    ++p;
    --len;
  }
  if (parsed_float) {
    const char *type_name;
    char last = p[len - 1];
    if (last == 'f') {
      type_name = "float";
      --len;
    } else if (last == 'l') {
      type_name = "long double";
      --len;
    } else if (is_digit(last) || last == '.') {
      type_name = "double";
    } else {
      return ERROR;
    }
    if (len < 1) return ERROR;
    lval->comp =
        state->fill_comp(literal, state->make_builtin_type(type_name), state->make_name(p, len));
    return FLOAT;
  }
  int longs = 0;
  bool is_unsigned = false;
  // Strips suffix letters from the end in whatever order they come, but keeps at least one
  // character. For "10ul", 'l' sets longs to 1, 'u' sets is_unsigned and '0' stops the loop: type
  // "unsigned long", text "10".
  while (len > 1) {
    char c = p[len - 1];
    if (c == 'l' || c == 'L') {
      ++longs;
    } else if (c == 'u' || c == 'U') {
      is_unsigned = true;
    } else {
      break;
    }
    --len;
  }
  static constexpr const char *types[2][3] = {
      {"int", "long", "long long"}, {"unsigned int", "unsigned long", "unsigned long long"}};
  // Three or more l's count as two, which keeps the index inside the table.
  const char *type_name = types[is_unsigned][longs > 2 ? 2 : longs];
  lval->comp =
      state->fill_comp(literal, state->make_builtin_type(type_name), state->make_name(p, len));
  return INT;
}

int lex_number(cpname_state *state, const char *tokstart, cpname_value *lval) {
  const char *p = tokstart;
  if (*p == '-') ++p;
  bool hex = false, got_dot = false, got_e = false;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    p += 2;
    hex = true;
  } else if (p[0] == '0' && (p[1] == 't' || p[1] == 'T' || p[1] == 'd' || p[1] == 'D')) {
    p += 2;
  }
  // An exponent also sets got_dot, so "1e5" counts as floating and a later '.' ends the token. A
  // sign is taken just after the 'e': "1.5e-3" is one number, while "1.5-3" stops at the minus. In
  // hex, 'e' is a digit, so "0x1e+2" stops at the plus.
  for (;; ++p) {
    if (!hex && !got_e && (*p == 'e' || *p == 'E')) {
      got_dot = got_e = true;
    } else if (!got_dot && *p == '.') {
      got_dot = true;
    } else if (got_e && (p[-1] == 'e' || p[-1] == 'E') && (*p == '-' || *p == '+')) {
      continue;
    } else if (!is_alnum(*p)) {
      break;
    }
  }
  int token = make_number(state, tokstart, static_cast<int>(p - tokstart), got_dot, lval);
  if (token == ERROR) {
    state->error("invalid number", tokstart);
    return ERROR;
  }
  // Moved on success alone; after an error the read position stays at the start of the number.
  state->lexptr = p;
  return token;
}

int lex_character(cpname_state *state, const char *tokstart, cpname_value *lval) {
  const char *p = tokstart + 1;
  int c = next_char(&p);
  if (c == '\\') {
    parse_escape(&p);
  } else if (c == '\'') {
    state->error("empty character constant", tokstart);
    return ERROR;
  }
  // The closing quote must follow at once, so 'ab' is refused. In unterminated input next_char
  // returns 0 at the end without moving, and the same test fails there.
  if (next_char(&p) != '\'') {
    state->error("invalid character constant", tokstart);
    return ERROR;
  }
  // The literal's text keeps its quotes, so 'a' is stored as three characters. Returning INT lets
  // the grammar treat it like an integer constant.
  lval->comp = state->fill_comp(DCK_LITERAL, state->make_builtin_type("char"),
                                state->make_name(tokstart, static_cast<int>(p - tokstart)));
  state->lexptr = p;
  return INT;
}

// Two-character tokens and compound assignments; the text of an
// ASSIGN_MODIFY goes to the value.
int lex_operator(cpname_state *state, const char *p, cpname_value *lval) {
  struct op {
    const char *text;
    int token;
  };
  static constexpr op ops[] = {
      {"<<=", ASSIGN_MODIFY},
      {">>=", ASSIGN_MODIFY},
      {"...", ELLIPSIS},
      {"+=", ASSIGN_MODIFY},
      {"-=", ASSIGN_MODIFY},
      {"*=", ASSIGN_MODIFY},
      {"/=", ASSIGN_MODIFY},
      {"%=", ASSIGN_MODIFY},
      {"&=", ASSIGN_MODIFY},
      {"|=", ASSIGN_MODIFY},
      {"^=", ASSIGN_MODIFY},
      {"!=", NOTEQUAL},
      {"==", EQUAL},
      {"<=", LEQ},
      {">=", GEQ},
      {"<<", LSH},
      {">>", RSH},
      {"&&", ANDAND},
      {"||", OROR},
      {"++", INCREMENT},
      {"--", DECREMENT},
      {"->", ARROW},
      {"::", COLONCOLON},
  };
  // The first match wins, so longer texts must stand before their own prefixes: with "<<" ahead of
  // "<<=", the input "<<=" would split into LSH and '='.
  for (const op &o : ops) {
    if (!starts_with(p, o.text)) continue;
    state->lexptr = p + std::strlen(o.text);
    // Points at the static table's text, which outlives the call.
    if (o.token == ASSIGN_MODIFY) lval->opname = o.text;
    return o.token;
  }
  state->lexptr = p + 1;
  return static_cast<unsigned char>(*p);
}

int cpname_lex(cpname_value *lval, cpname_state *state) {
  *lval = cpname_value{};
  for (;;) {
    const char *tokstart = state->lexptr;
    // Set anew after each skipped blank, so the driver's error position is the token itself and
    // not the space before it.
    state->prev_lexptr = tokstart;
    char c = *tokstart;
    switch (c) {
      case '\0':
        // The read position stays on the terminator, so another call would again return 0.
        return 0;
      case ' ':
      case '\t':
      case '\n':
        ++state->lexptr;
        continue;
      case '\'':
        return lex_character(state, tokstart, lval);
      case '(':
        // Tested before the plain parenthesis, so that the 21 characters become a single NAME.
        if (starts_with(tokstart, "(anonymous namespace)")) {
          state->lexptr += 21;
          lval->comp = state->make_name(tokstart, 21);
          return NAME;
        }
        state->lexptr = tokstart + 1;
        return c;
      case '.':
        if (is_digit(tokstart[1])) return lex_number(state, tokstart, lval);
        return lex_operator(state, tokstart, lval);
      case '-':
        // This must come before the operators, or the text would split into '-', a name and
        // another '-'.
        if (starts_with(tokstart, "-in-")) {
          state->lexptr += 4;
          return CONSTRUCTION_IN;
        }
        // A minus directly before a digit belongs to the number, so "-5" is one INT token.
        if (is_digit(tokstart[1])) return lex_number(state, tokstart, lval);
        return lex_operator(state, tokstart, lval);
      case '"':
        state->error("unexpected string literal", tokstart);
        return ERROR;
      case ')':
      case ',':
      case '?':
      case '@':
      case '[':
      case ']':
      case '{':
      case '}':
      case '~':
        state->lexptr = tokstart + 1;
        return c;
      case '+':
      case '*':
      case '/':
      case '%':
      case '|':
      case '&':
      case '^':
      case '!':
      case '<':
      case '>':
      case '=':
      case ':':
        return lex_operator(state, tokstart, lval);
      default:
        break;
    }
    if (is_digit(c)) return lex_number(state, tokstart, lval);
    if (!is_word_start(static_cast<unsigned char>(c))) {
      state->error("invalid character", tokstart);
      return ERROR;
    }
    // These phrases begin like ordinary words and have to be tried first, or "vtable" would come
    // back as a NAME.
    for (const special_prefix &sp : special_prefixes) {
      if (starts_with(tokstart, sp.text)) {
        state->lexptr = tokstart + std::strlen(sp.text);
        lval->lval = sp.kind;
        return DEMANGLER_SPECIAL;
      }
    }
    if (starts_with(tokstart, "construction vtable for ")) {
      state->lexptr = tokstart + 24;
      return CONSTRUCTION_VTABLE;
    }
    // The key runs to the next blank and is taken here as one name because it need not be an
    // identifier: "foo.cc" would otherwise fall apart at the dot. With nothing after the phrase,
    // comp stays null.
    for (auto [text, kind] : {std::pair{"global constructors keyed to ", DCK_GLOBAL_CTORS_KEYED},
                              std::pair{"global destructors keyed to ", DCK_GLOBAL_DTORS_KEYED}}) {
      if (!starts_with(tokstart, text)) continue;
      const char *name = tokstart + std::strlen(text);
      const char *end = name;
      while (*end != '\0' && *end != ' ' && *end != '\t' && *end != '\n') ++end;
      lval->lval = kind;
      if (end > name) lval->comp = state->make_name(name, static_cast<int>(end - name));
      state->lexptr = end;
      return DEMANGLER_SPECIAL;
    }
    int len = 0;
    while (is_word_char(static_cast<unsigned char>(tokstart[len]))) ++len;
    state->lexptr = tokstart + len;
    for (const keyword &k : keywords) {
      if (std::strlen(k.text) == static_cast<size_t>(len) &&
          std::strncmp(k.text, tokstart, len) == 0)
        return k.token;
    }
    lval->comp = state->make_name(tokstart, len);
    return NAME;
  }
}

void print_stack(const std::vector<short> &states) {
  std::fputs("Stack now", stderr);
  for (short s : states) std::fprintf(stderr, " %d", s);
  std::fputc('\n', stderr);
}

const char *symbol_kind(int index) { return index < cpname_nterms ? "token" : "nterm"; }

// 0 on success, 1 on failure (the message is in the state).
int cpname_parse(cpname_state *state) {
  std::vector<short> states;
  std::vector<cpname_value> values;
  states.reserve(initial_depth);
  values.reserve(initial_depth);
  // State 0 gets an empty value beside it, so both stacks keep the same length and one index
  // serves both.
  states.push_back(0);
  values.emplace_back();
  // End of input is token 0, so "none read" needs a negative mark. A shift sets it again; a
  // reduction leaves the token in place to be looked up in the new state.
  int token = -1;  // none read yet
  cpname_value lval;
  auto push = [&](short s, const cpname_value &v) {
    // Checked before growing; the start state counts, so the stack holds at most 10000 entries.
    if (states.size() >= max_depth) {
      state->error("memory exhausted", state->prev_lexptr);
      return false;
    }
    if (cpnameyydebug && states.size() == states.capacity())
      std::fprintf(stderr, "Stack size increased to %lu\n",
                   static_cast<unsigned long>(states.capacity() * 2));
    states.push_back(s);
    values.push_back(v);
    return true;
  };
  for (;;) {
    int s = states.back();
    if (cpnameyydebug) std::fprintf(stderr, "Entering state %d\n", s);
    if (token < 0) {
      if (cpnameyydebug) std::fputs("Reading a token: ", stderr);
      token = cpname_lex(&lval, state);
      if (cpnameyydebug && token == 0) std::fputs("Now at end of input.\n", stderr);
    }
    // Translates the token number to its table column. A number beyond the table gets -1 and ends
    // as a syntax error below.
    int t = token <= cpname_maxtoken ? cpname_translate[token] : -1;
    if (cpnameyydebug && token != 0 && t >= 0)
      std::fprintf(stderr, "Next token is %s %s ()\n", symbol_kind(t), cpname_symbol_names[t]);
    short act = t < 0 ? 0 : cpname_action[s * cpname_nterms + t];
    if (act == accept_action) return 0;
    if (act == 0) {
      // When the lexer returned ERROR it has already recorded its own message, and error() keeps
      // that first one.
      state->error("syntax error", state->prev_lexptr);
      if (cpnameyydebug) {
        std::fputs("Cleanup: discarding lookahead\n", stderr);
        print_stack(states);
      }
      return 1;
    }
    if (act > 0) {
      if (cpnameyydebug)
        std::fprintf(stderr, "Shifting %s %s ()\n", symbol_kind(t), cpname_symbol_names[t]);
      if (!push(static_cast<short>(act - 1), lval)) return 1;
      // The shifted token is used up, so the next round reads a new one.
      token = -1;
      continue;
    }
    int rule = -act;
    size_t n = static_cast<size_t>(cpname_rule_length[rule]);
    if (cpnameyydebug) {
      std::fprintf(stderr, "Reducing stack by rule %d (line %lu):\n", rule,
                   static_cast<unsigned long>(cpname_rule_line[rule]));
      for (int i = cpname_rule_rhs_start[rule]; i < cpname_rule_rhs_start[rule + 1]; ++i)
        std::fprintf(stderr, "   $%d = %s %s ()\n", i - cpname_rule_rhs_start[rule] + 1,
                     symbol_kind(cpname_rule_rhs[i]), cpname_symbol_names[cpname_rule_rhs[i]]);
    }
    // Points at the rule's n values on top of the stack, the first being $1. With n at 0 it points
    // past the end, and result starts empty instead of copying $1.
    cpname_value *rhs = values.data() + (values.size() - n);
    cpname_value result = n > 0 ? rhs[0] : cpname_value{};
    if (!cpname_reduce(rule, state, &result, rhs)) return 1;
    // Popped only after the action, which reads its operands in place through rhs. result is a
    // separate copy and survives.
    states.resize(states.size() - n);
    values.resize(values.size() - n);
    int lhs = cpname_rule_lhs[rule];
    if (cpnameyydebug) {
      std::fprintf(stderr, "-> $$ = nterm %s ()\n", cpname_symbol_names[cpname_nterms + lhs]);
      print_stack(states);
    }
    // The row is that of the state uncovered by the pop. With states 0 4 7 and a rule of length 2,
    // 0 is on top again and the new state comes from row 0 at column lhs.
    short next = cpname_goto[states.back() * cpname_nnonterms + lhs];
    zek_assert(next >= 0);
    if (!push(next, result)) return 1;
  }
}

}  // namespace

// --- the parse record ---------------------------------------------------------

demangle_parse_record::demangle_parse_record() = default;

demangle_parse_record::~demangle_parse_record() {
  for (chunk &c : chunks) delete[] c.comps;
}

// Hands out nodes from fixed arrays. When chunks grows, only its descriptors move, so node
// pointers stay valid until the record dies. Nodes are not freed singly. After a merge, the last
// chunk may be one taken over, and its free rest is used next.
demangle_component *demangle_parse_record::new_component() {
  if (chunks.empty() || chunks.back().used == chunk_size) {
    // Zeroed whole: value-initialising the union would leave its padding.
    auto *comps = new demangle_component[chunk_size];
    std::memset(static_cast<void *>(comps), 0, sizeof(demangle_component) * chunk_size);
    chunks.push_back({comps, 0});
  }
  return &chunks.back().comps[chunks.back().used++];
}

// --- node builders ------------------------------------------------------------

demangle_component *cpname_state::allocate_component() { return m_record->new_component(); }

demangle_component *cpname_state::make_empty(demangle_component_type kind) {
  demangle_component *comp = allocate_component();
  comp->kind = kind;
  return comp;
}

demangle_component *cpname_state::fill_comp(demangle_component_type kind, demangle_component *lhs,
                                            demangle_component *rhs) {
  demangle_component *comp = allocate_component();
  int i = demangle_fill_component(comp, kind, lhs, rhs);
  zek_assert(i);
  return comp;
}

// args is the operand count: unary_node passes 1, binary_node 2.
demangle_component *cpname_state::make_operator(const char *name, int args) {
  demangle_component *comp = allocate_component();
  int i = demangle_fill_operator(comp, name, args);
  zek_assert(i);
  return comp;
}

demangle_component *cpname_state::make_dtor(tolk_v3_dtor_kinds kind, demangle_component *name) {
  demangle_component *comp = allocate_component();
  int i = demangle_fill_dtor(comp, kind, name);
  zek_assert(i);
  return comp;
}

demangle_component *cpname_state::make_builtin_type(const char *name) {
  demangle_component *comp = allocate_component();
  int i = demangle_fill_builtin_type(comp, name);
  zek_assert(i);
  return comp;
}

demangle_component *cpname_state::make_name(const char *name, int len) {
  demangle_component *comp = allocate_component();
  int i = demangle_fill_name(comp, name, len);
  zek_assert(i);
  return comp;
}

// Wraps inner in the requested qualifiers in a fixed order, restrict outermost and const
// innermost, and steps over those already there so none is doubled. For T with const and volatile,
// the second pass makes volatile(T) and moves slot to its child, and the third makes const there:
// volatile(const(T)). inner must not be null.
demangle_component *cpname_state::qualify(demangle_component *inner, int qualifiers,
                                          bool is_method) {
  struct level {
    int bit;
    demangle_component_type plain, method;
  };
  static constexpr level levels[] = {
      {QUAL_RESTRICT, DCK_RESTRICT, DCK_RESTRICT_METHOD},
      {QUAL_VOLATILE, DCK_VOLATILE, DCK_VOLATILE_METHOD},
      {QUAL_CONST, DCK_CONST, DCK_CONST_METHOD},
  };
  demangle_component **slot = &inner;
  for (const level &l : levels) {
    demangle_component_type kind = (*slot)->kind;
    bool present = kind == l.plain || kind == l.method;
    if ((qualifiers & l.bit) && !present) {
      *slot = fill_comp(is_method ? l.method : l.plain, *slot, nullptr);
      slot = &(*slot)->u.pair.left;
    } else if (present) {
      slot = &(*slot)->u.pair.left;
    }
  }
  // slot began at inner itself, so inner now holds the outermost node.
  return inner;
}

demangle_component *cpname_state::integer_type(int flags) {
  struct entry {
    int flags;
    const char *name;
  };
  // Flags must match an entry exactly. "long long" carries INT_LONG as well as INT_LLONG, and
  // signed matters to the name only for char.
  static constexpr entry table[] = {
      {0, "int"},
      {INT_SIGNED, "int"},
      {INT_CHAR, "char"},
      {INT_SHORT, "short"},
      {INT_SHORT | INT_SIGNED, "short"},
      {INT_LONG, "long"},
      {INT_LONG | INT_SIGNED, "long"},
      {INT_LONG | INT_LLONG, "long long"},
      {INT_LONG | INT_LLONG | INT_SIGNED, "long long"},
      {INT_CHAR | INT_SIGNED, "signed char"},
      {INT_UNSIGNED, "unsigned int"},
      {INT_UNSIGNED | INT_CHAR, "unsigned char"},
      {INT_UNSIGNED | INT_SHORT, "unsigned short"},
      {INT_UNSIGNED | INT_LONG, "unsigned long"},
      {INT_UNSIGNED | INT_LONG | INT_LLONG, "unsigned long long"},
  };
  for (const entry &e : table)
    if (e.flags == flags) return make_builtin_type(e.name);
  // No such type ("short char"): refused here rather than leaving a hole
  // in the tree.
  error("syntax error", prev_lexptr);
  // Gives the caller a usable node, so the parse can go on; the failed flag set above still makes
  // cp_parse_demangled_name return null.
  return make_builtin_type("int");
}

demangle_component *cpname_state::unary_node(const char *op, demangle_component *lhs) {
  return fill_comp(DCK_UNARY_EXPR, make_operator(op, 1), lhs);
}

demangle_component *cpname_state::binary_node(const char *op, demangle_component *lhs,
                                              demangle_component *rhs) {
  // A node has two children, so the operands are paired in a node of their own beside the
  // operator.
  return fill_comp(DCK_BINARY_EXPR, make_operator(op, 2), fill_comp(DCK_BINARY_OPERANDS, lhs, rhs));
}

demangle_component *cpname_state::cast_node(demangle_component *type, demangle_component *operand) {
  // A literal keeps its type as the left child, so the cast replaces that type in the operand
  // itself. Other operands are wrapped in a unary expression with the cast as its operator.
  if (operand->kind == DCK_LITERAL || operand->kind == DCK_NEGATIVE_LITERAL) {
    operand->u.pair.left = type;
    return operand;
  }
  return fill_comp(DCK_UNARY_EXPR, fill_comp(DCK_CAST, type, nullptr), operand);
}

// Overwrites last with a copy of its own left child, which removes that link without having to
// find its parent. If scope and last are the same node, scope becomes that child. The result's
// right side is left null. last must have a left child.
demangle_component *cpname_state::member_pointer(demangle_component *scope,
                                                 demangle_component *last) {
  *last = *last->u.pair.left;
  demangle_component *comp = make_empty(DCK_MEMBER_POINTER);
  comp->u.pair.left = scope;
  return comp;
}

// Puts the pending function into the declarator's open slot and makes the function's own slot the
// new open one. Clearing fn turns a second call into a no-op.
void cpname_state::fold_pending_function(cpname_abstract *decl) {
  if (decl->fn.comp == nullptr) return;
  *decl->last = decl->fn.comp;
  decl->last = decl->fn.last;
  decl->fn = {nullptr, nullptr};
}

// The first message and position win, since later errors are often just consequences, but failed
// is set each time.
void cpname_state::error(const char *message, const char *where) {
  if (global_errmsg.empty()) {
    global_errmsg = message;
    error_lexptr = where;
  }
  failed = true;
}

// --- entry points -------------------------------------------------------------

std::unique_ptr<demangle_parse_record> cp_parse_demangled_name(const char *text,
                                                               std::string *errmsg) {
  auto record = std::make_unique<demangle_parse_record>();
  cpname_state state(text, record.get());
  // The driver can accept even though a builder flagged an error, as integer_type does, so all
  // three tests are needed. On failure the nodes go with the record.
  if (cpname_parse(&state) != 0 || state.failed || state.global_result == nullptr) {
    if (errmsg != nullptr)
      *errmsg = state.global_errmsg.empty() ? "syntax error" : state.global_errmsg;
    return nullptr;
  }
  record->tree = state.global_result;
  return record;
}

char *cp_components_to_string(demangle_component *tree, int estimated_len) {
  size_t allocated = 0;
  return print_demangle_tree(DEMANGLE_PARAMS | DEMANGLE_ANSI, tree, estimated_len, &allocated);
}

void merge_parse_records(demangle_parse_record *dest, demangle_component *dest_node,
                         std::unique_ptr<demangle_parse_record> src) {
  *dest_node = *src->tree;
  // The root was copied into dest_node, so existing links to that node now reach the new tree. Its
  // children still lie in src's arrays, so dest must take those over.
  for (demangle_parse_record::chunk &c : src->chunks) dest->chunks.push_back(c);
  // Without this the destructor of src would delete arrays that dest now owns.
  src->chunks.clear();
  for (auto &s : src->string_pool) dest->string_pool.push_back(std::move(s));
}

void _install_cp_name_parser() { register_session_snapshot(cpnameyydebug); }
