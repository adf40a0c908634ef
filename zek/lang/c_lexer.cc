// Scanning C-family expression text into tokens: see c_lexer.h.  Macros
// are expanded through the symbol layer's macro scopes.  Symbol lookups,
// source files and Objective-C classes come from the symbol tables; until
// those exist a name is found only among the language's primitive types and
// the typedefs the type layer's lookup hooks know.
#include "zek/lang/c_lexer.h"

#include <cctype>
#include <cstring>

#include "libmoru/c_escape.h"
#include "zek/arch/arch.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/c_lang.h"
#include "zek/lang/cp_namespace.h"
#include "zek/lang/language.h"
#include "zek/types/type_hooks.h"
#include "zek/value/objc_hooks.h"
#include "zek/value/valprint_options.h"
#include "zeksupport/errors.h"

// Turns the text at ps->lexptr into tokens, with c_yylex as the entry. It calls c_scan_token for
// one raw token, which hands numbers, literals and names to their own helpers, and then looks a
// plain name up with c_classify_name. In C++ it also reads ahead into m_queue and joins a
// qualified name such as A::B::c into one token through classify_inner_name. Flags set by one
// token steer the reading of the next, so tokens must be scanned in text order. Operators of three
// characters are tried before those of two, so ">>=" is not split.
const token_entry operator_tokens_3[4] = {
    {">>=", ASSIGN_MODIFY, BINOP_RSH, 0},
    {"<<=", ASSIGN_MODIFY, BINOP_LSH, 0},
    {"->*", ARROW_STAR, BINOP_END, token_flag_cplus_only},
    {"...", DOTDOTDOT, BINOP_END, 0},
};

// Tried once no operator of three characters has matched. Rows with ASSIGN_MODIFY share one token
// and differ in the opcode, which c_scan_token copies into the token value; the other rows carry
// BINOP_END because their token already says everything.
const token_entry operator_tokens_2[21] = {
    {"+=", ASSIGN_MODIFY, BINOP_ADD, 0},
    {"-=", ASSIGN_MODIFY, BINOP_SUB, 0},
    {"*=", ASSIGN_MODIFY, BINOP_MUL, 0},
    {"/=", ASSIGN_MODIFY, BINOP_DIV, 0},
    {"%=", ASSIGN_MODIFY, BINOP_REM, 0},
    {"|=", ASSIGN_MODIFY, BINOP_BITWISE_IOR, 0},
    {"&=", ASSIGN_MODIFY, BINOP_BITWISE_AND, 0},
    {"^=", ASSIGN_MODIFY, BINOP_BITWISE_XOR, 0},
    {"++", INCREMENT, BINOP_END, 0},
    {"--", DECREMENT, BINOP_END, 0},
    {"->", ARROW, BINOP_END, 0},
    {"&&", ANDAND, BINOP_END, 0},
    {"||", OROR, BINOP_END, 0},
    {"::", COLONCOLON, BINOP_END, 0},
    {"<<", LSH, BINOP_END, 0},
    {">>", RSH, BINOP_END, 0},
    {"==", EQUAL, BINOP_END, 0},
    {"!=", NOTEQUAL, BINOP_END, 0},
    {"<=", LEQ, BINOP_END, 0},
    {">=", GEQ, BINOP_END, 0},
    {".*", DOT_STAR, BINOP_END, token_flag_cplus_only},
};

// Matched against a whole name by scan_name_tail. The word forms give the same tokens as the
// signs: "and" yields ANDAND just as "&&" does, and "bitand" yields the character '&'. No spelling
// stands twice, which lets the search stop at the first row that matches, even when its flags then
// reject it.
const token_entry keyword_tokens[42] = {
    {"unsigned", UNSIGNED, OP_NULL, 0},
    {"template", TEMPLATE, OP_NULL, token_flag_cplus_only},
    {"volatile", VOLATILE_KEYWORD, OP_NULL, 0},
    {"struct", STRUCT, OP_NULL, 0},
    {"signed", SIGNED_KEYWORD, OP_NULL, 0},
    {"sizeof", SIZEOF, OP_NULL, 0},
    {"_Alignof", ALIGNOF, OP_NULL, 0},
    {"alignof", ALIGNOF, OP_NULL, token_flag_cplus_only},
    {"double", DOUBLE_KEYWORD, OP_NULL, 0},
    {"false", FALSEKEYWORD, OP_NULL, token_flag_cplus_only},
    {"class", CLASS, OP_NULL, token_flag_cplus_only},
    {"union", UNION, OP_NULL, 0},
    {"short", SHORT, OP_NULL, 0},
    {"const", CONST_KEYWORD, OP_NULL, 0},
    {"enum", ENUM, OP_NULL, 0},
    {"long", LONG, OP_NULL, 0},
    {"true", TRUEKEYWORD, OP_NULL, token_flag_cplus_only},
    {"int", INT_KEYWORD, OP_NULL, 0},
    {"new", NEW, OP_NULL, token_flag_cplus_only},
    {"delete", DELETE, OP_NULL, token_flag_cplus_only},
    {"operator", OPERATOR, OP_NULL, token_flag_cplus_only},
    {"and", ANDAND, BINOP_END, token_flag_cplus_only},
    {"and_eq", ASSIGN_MODIFY, BINOP_BITWISE_AND, token_flag_cplus_only},
    {"bitand", '&', OP_NULL, token_flag_cplus_only},
    {"bitor", '|', OP_NULL, token_flag_cplus_only},
    {"compl", '~', OP_NULL, token_flag_cplus_only},
    {"not", '!', OP_NULL, token_flag_cplus_only},
    {"not_eq", NOTEQUAL, BINOP_END, token_flag_cplus_only},
    {"or", OROR, BINOP_END, token_flag_cplus_only},
    {"or_eq", ASSIGN_MODIFY, BINOP_BITWISE_IOR, token_flag_cplus_only},
    {"xor", '^', OP_NULL, token_flag_cplus_only},
    {"xor_eq", ASSIGN_MODIFY, BINOP_BITWISE_XOR, token_flag_cplus_only},
    {"const_cast", CONST_CAST, OP_NULL, token_flag_cplus_only},
    {"dynamic_cast", DYNAMIC_CAST, OP_NULL, token_flag_cplus_only},
    {"static_cast", STATIC_CAST, OP_NULL, token_flag_cplus_only},
    {"reinterpret_cast", REINTERPRET_CAST, OP_NULL, token_flag_cplus_only},
    {"__typeof__", TYPEOF, OP_TYPEOF, 0},
    {"__typeof", TYPEOF, OP_TYPEOF, 0},
    {"typeof", TYPEOF, OP_TYPEOF, token_flag_shadowable},
    {"__decltype", DECLTYPE, OP_DECLTYPE, token_flag_cplus_only},
    {"decltype", DECLTYPE, OP_DECLTYPE, token_flag_cplus_only | token_flag_shadowable},
    {"typeid", TYPEID, OP_TYPEID, token_flag_cplus_only},
};

namespace {

// Bytes from 0x80 up count as name characters, so a UTF-8 name stays in one piece. The cast
// matters because std::isalnum is undefined for a negative char. The terminating null is not a
// name character, so loops built on this test stop at the end of the text.
bool is_ident_char(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return c == '_' || c == '$' || std::isalnum(u) || u >= 0x80;
}

// Which characters the operator tables hold second and the keywords
// first: a token whose characters none of them has skips the tables' walk.
struct lexer_table_chars {
  // Indexed by the unsigned byte. No operator row has a null as its second character, so a sign at
  // the very end of the text skips both operator tables.
  bool operator_second[256] = {};
  // Indexed by the first byte of a name; false means that no keyword can match and scan_name_tail
  // need not search.
  bool keyword_first[256] = {};
};

// Filled on the first call from the token tables themselves, so a new row there is picked up
// without a change here.
const lexer_table_chars &table_chars() {
  static const lexer_table_chars chars = [] {
    lexer_table_chars made;
    for (const token_entry &t : operator_tokens_3)
      made.operator_second[static_cast<unsigned char>(t.oper[1])] = true;
    for (const token_entry &t : operator_tokens_2)
      made.operator_second[static_cast<unsigned char>(t.oper[1])] = true;
    for (const token_entry &k : keyword_tokens)
      made.keyword_first[static_cast<unsigned char>(k.oper[0])] = true;
    return made;
  }();
  return chars;
}

// Whether the macro expander could act at text starting with C: only a
// macro name (a letter or '_'), a comment or a blank it skips begins
// anything it expands; numbers, operators and "$" names are left alone.
bool may_start_macro(char c) {
  // Vertical tab and form feed are listed because c_scan_token's own blank loop skips just space,
  // tab and newline.
  return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/' || c == '\v' ||
         c == '\f';
}

// Tells c_scan_token that the "<" after a name such as static_cast opens a cast's type and must
// stay a token of its own, not become part of a template name. The length test keeps a name longer
// than the operator from matching.
bool is_cast_operator(const char *token, int len) {
  static const char *const casts[] = {"dynamic_cast", "static_cast", "reinterpret_cast",
                                      "const_cast"};
  for (const char *name : casts)
    if (static_cast<size_t>(len) <= std::strlen(name) && std::strncmp(token, name, len) == 0)
      return true;
  return false;
}

// The type a name stands for when it names a type: a primitive type of the
// language or a typedef the lookup hooks know.
type *type_of_type_name(parser_state *ps, const char *name, const block *b) {
  // The language's own types are tried first, so a name like "int" never reaches the symbol
  // lookup. A type that the hooks report without the typedef flag is dropped, and the name is then
  // treated as no type at all.
  if (type *t = language_primitive_type_by_name(ps->language(), ps->arch(), name)) return t;
  bool is_typedef = false;
  type *t = current_type_lookup_hooks().lookup_symbol_type(name, b, VAR_DOMAIN, &is_typedef);
  return t && is_typedef ? t : nullptr;
}

// Objective-C prints a structure, union or enumeration by its bare tag
// ("(Thing *) 0x..."), so the tag reads back as that type, as "struct
// Thing" would, when no variable, function or typedef has the name.  A
// function without debugging information keeps a name its tag shares (a
// library's "stat" beside "struct stat").
type *objc_tag_type(const char *name, const block *b) {
  bool is_typedef = false;
  type *t = current_type_lookup_hooks().lookup_symbol_type(name, b, STRUCT_DOMAIN, &is_typedef);
  if (t == nullptr || !is_typedef) return nullptr;
  if (symbol_lookup_hooks().lookup_minimal_symbol_by_name(name).minsym != nullptr) return nullptr;
  return t;
}

}  // namespace

// Decides whether "[" opens a message, whether "@selector" and @"..." are read, and whether a name
// may be a run-time class. C++ qualifies only when the context block takes such messages.
bool c_lexer::objc_messages() const {
  language lang = ps->language()->la_language;
  return lang == language_objc ||
         (lang == language_cplus && block_takes_objc_messages(ps->context_block));
}

c_lexer::c_lexer(parser_state *state) : ps(state) {
  // The scope of the context pc's line, else of the program's position,
  // else the user's macros alone.
  if (ps->context_block != nullptr)
    m_macro_scope = symbol_lookup_hooks().macro_scope_for_position(
        symbol_lookup_hooks().source_line_at_pc(ps->context_pc, 0));
  if (m_macro_scope == nullptr) m_macro_scope = symbol_lookup_hooks().default_scope_for_macros();
}

c_lexer::~c_lexer() = default;

// Token values hold bare pointers, so text that is not part of the input, such as joined names,
// unescaped strings and macro expansions, is parked here. Those pointers are used after later
// calls, so m_storage must not relocate its strings when it grows.
const char *c_lexer::keep(std::string text) {
  m_storage.push_back(std::move(text));
  return m_storage.back().c_str();
}

// A non-null position moves ps->lexptr back first, so the message quotes the text from there to
// the end; with null it quotes from wherever the scanner stands.
void c_lexer::c_report_syntax_error(const char *msg, const char *at) {
  if (at) ps->lexptr = at;
  raise_error("A %s in expression, near `%s'.", msg, ps->lexptr);
}

// Hex, octal and universal escapes are kept in escaped form, for the
// evaluator to convert after the character set; the letters become their
// control characters here.
constexpr c_escape_rules lexer_escapes = {
    .control_letters = "abefnrtv",
    .octal_digits = 3,
    .octal_takes_8_9 = false,
    .hex = true,
    .hex_upper_x = false,
    .universal = true,
    .value_bits = 64,
};

// Expects *pos just after the backslash and moves it past the escape. The result is the number of
// characters the escape adds to the literal, 0 or 1, which scan_string_literal sums up. A null
// output scans without storing.
int c_scan_escape(const char **pos, std::string *output) {
  const c_escape e = decode_c_escape(*pos, nullptr, lexer_escapes);
  switch (e.kind) {
    case c_escape_kind::end:
      // A backslash at the very end: nothing to copy, and the caller then
      // finds the literal unterminated.
      return 0;
    case c_escape_kind::hex:
      if (e.digits == 0) raise_error("\\x escape without a following hex digit");
      break;
    case c_escape_kind::universal:
      if (e.digits == 0) raise_error("\\%c escape without a following hex digit", e.letter);
      break;
    case c_escape_kind::octal:
      break;
    case c_escape_kind::control:
      if (output) output->push_back(static_cast<char>(e.value));
      *pos = e.next;
      return 1;
    case c_escape_kind::other:
      *pos = e.next;
      // A backslash before a newline joins the two lines: both characters are consumed and nothing
      // is added or counted.
      if (e.letter == '\n') return 0;
      if (output) {
        // Other escapes stay in the bytes with their backslash, so a literal backslash must stay
        // doubled or the evaluator would read it as the start of an escape. An escaped quote needs
        // no such care and is stored as the quote alone.
        if (e.letter == '\\') output->push_back('\\');
        output->push_back(e.letter);
      }
      return 1;
  }
  // Hex, octal and universal escapes arrive here and are copied as written: \x41 adds four bytes
  // to the output yet counts as one character.
  if (output) {
    output->push_back('\\');
    output->append(*pos, e.next);
  }
  *pos = e.next;
  return 1;
}

// Reads len characters at p as a FLOAT or an INT, filling the matching fields of out. ERROR means
// that the text is no number, and the caller decides what that means: c_scan_token raises an
// error, while c_classify_name goes on treating the text as a name. An integer that is too large
// raises an error here instead.
int c_lexer::c_parse_number(const char *p, int len, bool parsed_float, c_token_value *out) {
  const builtin_types *bt = arch_builtin_types(ps->arch());
  if (parsed_float) {
    type *t = bt->bt_double;
    // The two-letter decimal suffixes have to be tested before the single letters. In "1.5df" the
    // "f" test would otherwise win and leave "1.5d" to be parsed as a float.
    if (len >= 2 && p[len - 2] == 'd' && p[len - 1] == 'f') {
      t = bt->bt_decfloat;
      len -= 2;
    } else if (len >= 2 && p[len - 2] == 'd' && p[len - 1] == 'd') {
      t = bt->bt_decdouble;
      len -= 2;
    } else if (len >= 2 && p[len - 2] == 'd' && p[len - 1] == 'l') {
      t = bt->bt_declong;
      len -= 2;
    } else if (len >= 1 && (p[len - 1] == 'f' || p[len - 1] == 'F')) {
      t = bt->bt_float;
      len -= 1;
    } else if (len >= 1 && (p[len - 1] == 'l' || p[len - 1] == 'L')) {
      t = bt->bt_long_double;
      len -= 1;
    }
    out->float_type = t;
    if (!parse_float_literal(p, len, t, out->float_bytes)) return ERROR;
    return FLOAT;
  }

  uint64_t n = 0, prevn = 0;
  // The user's input radix holds unless a prefix overrides it: with radix 16, "10" is 16 while
  // "0d10" is 10.
  int base = static_cast<int>(radix_config.input_radix);
  if (p[0] == '0' && len > 1) {
    switch (p[1]) {
      case 'x':
      case 'X':
        base = 16;
        // A bare "0x" keeps its two characters, so the digit loop meets the "x" and returns ERROR
        // instead of accepting an empty number. The other prefixes work the same way.
        if (len >= 3) {
          p += 2;
          len -= 2;
        }
        break;
      case 'b':
      case 'B':
        base = 2;
        if (len >= 3) {
          p += 2;
          len -= 2;
        }
        break;
      case 't':
      case 'T':
      case 'd':
      case 'D':
        base = 10;
        if (len >= 3) {
          p += 2;
          len -= 2;
        }
        break;
      default:
        // A leading zero with no prefix letter means octal whatever the input radix is, so "017"
        // is 15 and "08" fails the digit test below.
        base = 8;
        break;
    }
  }
  int unsigned_p = 0, long_p = 0, found_suffix = 0, digit = 0;
  while (len-- > 0) {
    int c = std::tolower(static_cast<unsigned char>(*p++));
    if (c >= '0' && c <= '9') {
      // Once an "l" or "u" has been seen no digit may follow, so "1u2" is refused.
      if (found_suffix) return ERROR;
      digit = c - '0';
      n = n * base + digit;
    } else if (base > 10 && c >= 'a' && c <= 'f') {
      if (found_suffix) return ERROR;
      digit = c - 'a' + 10;
      n = n * base + digit;
    } else if (c == 'l') {
      ++long_p;
      found_suffix = 1;
    } else if (c == 'u') {
      unsigned_p = 1;
      found_suffix = 1;
    } else {
      return ERROR;
    }
    // A suffix letter leaves digit at its last value, which has already passed this test, so the
    // check affects real digits alone.
    if (digit >= base) return ERROR;
    // The value has to grow with each digit. The n != 0 part lets leading zeros through: in 0x00ff
    // both n and prevn are still zero at the second digit.
    if (c != 'l' && c != 'u' && n != 0 && prevn >= n) raise_error("Numeric constant too large.");
    prevn = n;
  }

  zekarch *arch = ps->arch();
  // Shifting by two here and by the width less two below adds up to the full width, without one
  // shift by 64, which is undefined for a 64-bit value. With a 32-bit int, 0xffffffff gives 0 and
  // stays in the int branch, while 0x100000000 gives 1 and moves on to long.
  uint64_t un = n >> 2;
  uint64_t high_bit;
  type *signed_type, *unsigned_type;
  if (long_p == 0 && (un >> (zekarch_int_bit(arch) - 2)) == 0) {
    high_bit = uint64_t{1} << (zekarch_int_bit(arch) - 1);
    signed_type = bt->bt_int;
    unsigned_type = bt->bt_unsigned_int;
  } else if (long_p <= 1 && (un >> (zekarch_long_bit(arch) - 2)) == 0) {
    high_bit = uint64_t{1} << (zekarch_long_bit(arch) - 1);
    signed_type = bt->bt_long;
    unsigned_type = bt->bt_unsigned_long;
  } else {
    // The cap keeps the shift below the width of uint64_t even if the target's long long is wider.
    int shift = std::min(zekarch_long_long_bit(arch) - 1, 63);
    high_bit = uint64_t{1} << shift;
    signed_type = bt->bt_long_long;
    unsigned_type = bt->bt_unsigned_long_long;
  }
  out->int_val = n;
  // A set top bit selects the unsigned type even without a "u": with a 32-bit int, 2147483647 is
  // an int and 2147483648 an unsigned int.
  out->int_type = (unsigned_p || (n & high_bit)) ? unsigned_type : signed_type;
  return INT;
}

// Expects tokstart at the opening quote or at the single prefix character before it, and leaves
// ps->lexptr after the closing quote. The result counts an escape as one character, whereas
// lval->length counts stored bytes, in which an escape may take several. The caller uses the count
// to judge character constants.
int c_lexer::scan_string_literal(c_token_value *lval, bool *host_char, const char *tokstart) {
  const char *p = tokstart;
  int kind = C_STRING;
  if (*p == 'L') {
    kind = C_WIDE_STRING;
    ++p;
  } else if (*p == 'u') {
    kind = C_STRING_16;
    ++p;
  } else if (*p == 'U') {
    kind = C_STRING_32;
    ++p;
  } else if (*p == '@') {
    ++p;
  }
  char quote = *p++;
  // The character flag is combined with the width kind, so L'a' carries both C_WIDE_STRING and
  // C_CHAR.
  if (quote == '\'') kind |= C_CHAR;
  std::string bytes;
  int host_chars = 0;
  while (*p) {
    char c = *p;
    // The escape is consumed as a whole, so an escaped quote does not reach the test that ends the
    // literal.
    if (c == '\\') {
      ++p;
      host_chars += c_scan_escape(&p, &bytes);
    } else if (c == quote) {
      break;
    } else {
      bytes.push_back(c);
      ++p;
      ++host_chars;
    }
  }
  // The loop stops at the closing quote or at the end of the text; anything but the quote here
  // means the literal was never closed.
  if (*p != quote) {
    if (quote == '"') raise_error("Unterminated string in expression.");
    raise_error("Unmatched single quote.");
  }
  ++p;
  ps->lexptr = p;
  lval->string_kind = kind;
  // The size is taken before the next line moves the string away.
  lval->length = static_cast<int>(bytes.size());
  lval->ptr = keep(std::move(bytes));
  *host_char = true;
  return host_chars;
}

// Reads one token and advances ps->lexptr past it. A result of 0 ends the expression and can come
// before the end of the text, with lexptr then left on the character that stopped it. A NAME from
// here has not been looked up yet; c_yylex does that.
int c_lexer::c_scan_token(c_token_value *lval, bool *is_quoted_name) {
  // What the previous token set becomes visible for this one token and is then cleared. This
  // stands before the retry label, so crossing the end of a macro expansion between "->" and a
  // name does not lose the mark.
  m_last_was_structop = m_after_member_access;
  m_after_member_access = false;
  m_last_was_objc_bracket = m_after_objc_bracket;
  m_after_objc_bracket = false;
  *is_quoted_name = false;
  bool cplus = ps->language()->la_language == language_cplus;

retry:
  // Blanks go before the macro check, which would skip them anyway.
  while (*ps->lexptr == ' ' || *ps->lexptr == '\t' || *ps->lexptr == '\n') ps->lexptr++;
  // A non-null m_macro_original_text means that an expansion is being read, and nothing inside it
  // is expanded again.
  if (m_macro_original_text == nullptr && may_start_macro(*ps->lexptr)) {
    const char *rest = ps->lexptr;
    if (char *expanded =
            symbol_lookup_hooks().expand_next_macro_token(&rest, m_macro_scope.get())) {
      std::string text(expanded);
      delete[] expanded;
      // Remembers where the input goes on after the macro, then points the scanner at the
      // expansion. Reaching the null that ends the expansion switches back.
      m_macro_original_text = rest;
      ps->lexptr = keep(std::move(text));
    }
  }
  const char *tokstart = ps->lexptr;
  ps->prev_lexptr = tokstart;
  *lval = c_token_value{};
  lval->start = tokstart;

  // No operator starts with a letter, digit, blank or quote.
  if (std::ispunct(static_cast<unsigned char>(tokstart[0])) && tokstart[0] != '_' &&
      tokstart[0] != '$' && tokstart[0] != '"' && tokstart[0] != '\'' &&
      table_chars().operator_second[static_cast<unsigned char>(tokstart[1])]) {
    for (const token_entry &t : operator_tokens_3) {
      if (tokstart[0] != t.oper[0] || std::strncmp(tokstart, t.oper, 3) != 0) continue;
      // Leaving the loop lets the shorter operators have their turn: outside C++ "->*" is read as
      // "->" followed by "*".
      if ((t.flags & token_flag_cplus_only) && !cplus) break;
      ps->lexptr += 3;
      lval->opcode = t.opcode;
      return t.token;
    }
    for (const token_entry &t : operator_tokens_2) {
      if (tokstart[0] != t.oper[0] || tokstart[1] != t.oper[1]) continue;
      // Outside C++ ".*" falls through to the switch and is read as "." followed by "*".
      if ((t.flags & token_flag_cplus_only) && !cplus) break;
      ps->lexptr += 2;
      lval->opcode = t.opcode;
      if (t.token == ARROW) m_after_member_access = true;
      return t.token;
    }
  }

  char c = *tokstart;
  switch (c) {
    case '\0':
      // The end of an expansion is not the end of the expression, so this test must come before
      // the ones for completion and for the real end.
      if (m_macro_original_text != nullptr) {
        ps->lexptr = m_macro_original_text;
        m_macro_original_text = nullptr;
        goto retry;
      }
      // COMPLETE is given once: the flag is cleared, so the next call returns 0. The same holds
      // after "p->" with nothing behind it, because the member access mark lasts for one token.
      if (m_name_at_end_seen) {
        m_name_at_end_seen = false;
        return COMPLETE;
      }
      if (ps->parse_completion && m_last_was_structop) return COMPLETE;
      return 0;
    // Still needed although blanks were skipped above: that loop ran before lexptr was moved to an
    // expansion, which may itself start with a blank.
    case ' ':
    case '\t':
    case '\n':
      ps->lexptr++;
      goto retry;
    case '[':
    case '(':
      ++m_bracket_depth;
      ps->lexptr++;
      if (c == '[' && objc_messages()) {
        // Lets c_classify_name ask the run time about the next name, which stands where a
        // message's receiver does.
        m_after_objc_bracket = true;
        return OBJC_LBRAC;
      }
      return c;
    case ']':
    case ')':
      // A closing bracket that was not opened inside the expression ends it and is left unread.
      if (m_bracket_depth == 0) return 0;
      --m_bracket_depth;
      ps->lexptr++;
      return c;
    case ',':
      // A comma ends the expression only outside brackets, so in "f(a, b), c" the first comma is
      // returned as a token and the second one stops the scan.
      if (ps->stop_at_comma && m_bracket_depth == 0) return 0;
      ps->lexptr++;
      return c;
    case '.':
      if (!(tokstart[1] >= '0' && tokstart[1] <= '9')) {
        m_after_member_access = true;
        ps->lexptr++;
        return c;
      }
      [[fallthrough]];
    case '0' ... '9': {
      bool got_dot = false, got_e = false, toktype_float = false;
      const char *p = tokstart;
      // In a base above 10 an "e" is a digit and not an exponent. So "1e+2" is one number, but
      // "0x1e+2" is 0x1e, a plus sign and 2.
      bool hex = radix_config.input_radix > 10;
      if (c == '0' && (p[1] == 'x' || p[1] == 'X')) {
        p += 2;
        hex = true;
      } else if (c == '0' && (p[1] == 't' || p[1] == 'T' || p[1] == 'd' || p[1] == 'D')) {
        p += 2;
        hex = false;
      }
      for (;; ++p) {
        if (!hex && !got_e && (*p == 'e' || *p == 'E')) {
          // Setting got_dot as well keeps a "." from being accepted inside the exponent.
          got_dot = got_e = true;
        } else if (!got_dot && *p == '.') {
          got_dot = true;
        } else if (got_e && (p[-1] == 'e' || p[-1] == 'E') && (*p == '-' || *p == '+')) {
          continue;
        } else if (!std::isalnum(static_cast<unsigned char>(*p))) {
          // Letters that cannot belong to the number are still taken in, so "12xyz" is reported
          // whole as an invalid number instead of being split into 12 and a name.
          break;
        }
      }
      toktype_float = got_dot || got_e;
      int len = static_cast<int>(p - tokstart);
      int toktype = c_parse_number(tokstart, len, toktype_float, lval);
      if (toktype == ERROR)
        raise_error("Invalid number \"%s\".", std::string(tokstart, len).c_str());
      ps->lexptr = p;
      return toktype;
    }
    case '@': {
      const char *p = tokstart + 1;
      if (objc_messages()) {
        size_t len = std::strlen("selector");
        // @selector(name) as the language writes it, or with a blank.
        if (std::strncmp(p, "selector", len) == 0 && !is_ident_char(p[len])) {
          ps->lexptr = p + len;
          return SELECTOR;
        }
        // The literal scanner steps over the "@" itself, and the token then becomes NSSTRING
        // because *tokstart is still "@".
        if (*p == '"') goto parse_string;
      }
      while (std::isspace(static_cast<unsigned char>(*p))) ++p;
      // The word has to end after "entry", so "@entry2" is read as the "@" operator followed by a
      // name.
      size_t len = std::strlen("entry");
      if (std::strncmp(p, "entry", len) == 0 && !is_ident_char(p[len])) {
        ps->lexptr = p + len;
        return ENTRY;
      }
      ps->lexptr++;
      return c;
    }
    case 'L':
    case 'u':
    case 'U':
      // Without a quote right behind it the letter simply begins a name, such as "unsigned".
      if (tokstart[1] != '"' && tokstart[1] != '\'') break;
      [[fallthrough]];
    case '\'':
    case '"':
    parse_string : {
      bool host_char = false;
      int host_len = scan_string_literal(lval, &host_char, tokstart);
      bool is_char = (lval->string_kind & C_CHAR) != 0;
      if (!is_char) return *tokstart == '@' ? NSSTRING : STRING;
      if (host_len == 0) raise_error("Empty character constant.");
      // Three or more characters between plain single quotes form a name, and exactly two are an
      // error. The name is taken from the raw text: 'file.c' spans eight characters, less two
      // quotes gives six. A prefixed literal such as L'abc' does not qualify.
      if (host_len > 2 && c == '\'') {
        // A quoted name such as 'file.c'.
        *is_quoted_name = true;
        const char *name = tokstart + 1;
        int namelen = static_cast<int>(ps->lexptr - tokstart) - 2;
        return scan_name_tail(lval, name, namelen, true);
      }
      if (host_len > 1) raise_error("Invalid character constant.");
      return CHAR;
    }
    case '+':
    case '-':
    case '*':
    case '/':
    case '%':
    case '|':
    case '&':
    case '^':
    case '~':
    case '!':
    case '<':
    case '>':
    case '?':
    case ':':
    case '=':
    case '{':
    case '}':
      ps->lexptr++;
      return c;
    default:
      break;
  }

  if (!(c == '_' || c == '$' || std::isalpha(static_cast<unsigned char>(c)) ||
        static_cast<unsigned char>(c) >= 0x80))
    raise_error("Invalid character '%c' in expression.", c);

  int namelen = 0;
  for (char ch = tokstart[0]; is_ident_char(ch) || ch == '<';) {
    if (ch == '<') {
      // Template arguments become part of the name, so "Box<int>" is one token. When
      // template_name_end finds no end, as may happen in "a < b" written without blanks, the name
      // stops before the "<".
      if (!is_cast_operator(tokstart, namelen)) {
        if (const char *end = template_name_end(tokstart + namelen))
          namelen = static_cast<int>(end - tokstart);
      }
      break;
    }
    ch = tokstart[++namelen];
  }

  // An expression ends before "if", and before "thread N" or "task N";
  // not inside a macro expansion.
  if (m_macro_original_text == nullptr && namelen == 2 && tokstart[0] == 'i' && tokstart[1] == 'f')
    return 0;
  if (m_macro_original_text == nullptr) {
    const char *p = tokstart + namelen;
    // Comparing just namelen characters also accepts shortened words: "th 3" ends the expression
    // as "thread 3" does. A digit must follow the blanks, so "thread + 1" still reads a variable
    // called thread.
    if (((namelen <= 6 && std::strncmp(tokstart, "thread", namelen) == 0) ||
         (namelen <= 4 && std::strncmp(tokstart, "task", namelen) == 0)) &&
        (*p == ' ' || *p == '\t')) {
      while (*p == ' ' || *p == '\t') ++p;
      if (*p >= '0' && *p <= '9') return 0;
    }
  }
  // The text position moves first because scan_name_tail checks whether the name reaches the end
  // of the text.
  ps->lexptr += namelen;
  return scan_name_tail(lval, tokstart, namelen, false);
}

// Decides whether a name is a keyword, a "$" name or a plain NAME. It expects ps->lexptr to stand
// already after the name, including the closing quote of a quoted one. The name is copied because
// its source text has no terminator of its own.
int c_lexer::scan_name_tail(c_token_value *lval, const char *name, int namelen, bool quoted) {
  bool cplus = ps->language()->la_language == language_cplus;
  lval->ptr = keep(std::string(name, namelen));
  lval->length = namelen;
  (void)quoted;
  const bool maybe_keyword = table_chars().keyword_first[static_cast<unsigned char>(name[0])];
  for (const token_entry &k : keyword_tokens) {
    if (!maybe_keyword) break;  // no keyword starts so
    // The null test demands an equal length, so "in" does not match "int". It runs only after the
    // first namelen characters agree, which keeps the index within the keyword.
    if (k.oper[0] != name[0] || std::strncmp(k.oper, name, namelen) != 0 || k.oper[namelen] != '\0')
      continue;
    // Outside C++ a word such as "class" or "new" is an ordinary name.
    if ((k.flags & token_flag_cplus_only) && !cplus) break;
    // A shadowable keyword yields to a visible symbol of that name.
    if (k.flags & token_flag_shadowable) {
      this_field_lookup_result field;
      std::string text(name, namelen);
      block_symbol found = symbol_lookup_hooks().lookup_symbol_in_language_scope(
          text.c_str(), ps->context_block, VAR_DOMAIN, ps->language()->la_language, &field);
      // A field of the implicit object hides the keyword as well, not just a symbol in scope.
      if (found.sym != nullptr || field.of_type != nullptr) break;
    }
    lval->opcode = k.opcode;
    return k.token;
  }
  if (name[0] == '$') {
    // A "$" name at the end of the text is being completed; history
    // references ("$", "$$", "$N", "$$N") are not names.
    if (ps->parse_completion && *ps->lexptr == '\0' &&
        (namelen == 1 || (name[1] != '$' && !std::isdigit(static_cast<unsigned char>(name[1])))))
      ps->mark_completion_dollar(name + 1, namelen - 1);
    return DOLLAR_VARIABLE;
  }
  // The next scan finds the end of the text and returns COMPLETE. Keywords and "$" names have
  // returned by now and do not set the mark.
  if (ps->parse_completion && *ps->lexptr == '\0') m_name_at_end_seen = true;
  return NAME;
}

// Whether NAME is a class the program's Objective-C run-time knows, and
// its address.  A lookup the program cannot answer (the name cannot be
// placed in its memory) leaves the name an ordinary one.  A structure of
// that name was taken as a type name before the run time is asked.
bool c_lexer::objc_class_name(c_token_value *lval, const char *name) {
  uint64_t cls = 0;
  try {
    cls = objc_hooks().runtime_class(ps->arch(), name);
  } catch (zek_exception_error &) {
    return false;
  }
  if (cls == 0) return false;
  lval->class_addr = cls;
  lval->tsym_type = nullptr;
  return true;
}

// Looks a name up in a fixed order and returns at the first match, filling the fields of lval that
// the token needs. Symbols in scope come first, so a variable hides a file, a built-in type or a
// hex number with the same spelling. Number and unknown-name checks come last, when nothing else
// fits.
int c_lexer::c_classify_name(c_token_value *lval, const block *b, bool is_quoted_name,
                             bool is_after_structop) {
  std::string copy(lval->ptr, lval->length);
  lval->sym = nullptr;
  lval->sym_block = nullptr;
  this_field_lookup_result field;
  block_symbol found = symbol_lookup_hooks().lookup_symbol_in_language_scope(
      copy.c_str(), b, VAR_DOMAIN, ps->language()->la_language, &field);
  lval->is_a_field_of_this = field.of_type != nullptr;
  if (found.sym != nullptr) {
    // A function keeps its symbol and block under a token of its own, while a typedef passes on
    // its type alone.
    if (found.sym->aclass() == LOC_BLOCK) {
      lval->sym = found.sym;
      lval->sym_block = found.blk;
      return BLOCKNAME;
    }
    if (found.sym->aclass() == LOC_TYPEDEF) {
      lval->tsym_type = symbol_type(found.sym);
      return TYPENAME;
    }
    lval->sym = found.sym;
    lval->sym_block = found.blk;
    return NAME;
  }
  // A constructor of the implicit object names its class.
  if (lval->is_a_field_of_this && field.method_list != nullptr) {
    block_symbol tag = symbol_lookup_hooks().lookup_symbol_in_language_scope(
        copy.c_str(), b, STRUCT_DOMAIN, ps->language()->la_language, nullptr);
    if (tag.sym != nullptr) {
      lval->tsym_type = symbol_type(tag.sym);
      return TYPENAME;
    }
  }
  // An unquoted name behind "." or "->", or one that is a field of the implicit object, is meant
  // as a member and is not tried as a file. Quotes ask for the file lookup in either case.
  if (is_quoted_name || (!lval->is_a_field_of_this && !is_after_structop)) {
    if (symtab *file = symbol_lookup_hooks().find_symtab_by_file_name(copy.c_str())) {
      // The file's static block becomes the scope in which c_yylex looks up a name after "::".
      lval->bval = blockvector_block(file->compunit->bv, STATIC_BLOCK);
      return FILENAME;
    }
  }
  bool objc = ps->language()->la_language == language_objc;
  if (type *t = type_of_type_name(ps, copy.c_str(), b)) {
    lval->tsym_type = t;
    return TYPENAME;
  }
  if (objc) {
    if (type *t = objc_tag_type(copy.c_str(), b)) {
      lval->tsym_type = t;
      return TYPENAME;
    }
  }
  // The grammar reads a class only as a message's receiver; anywhere else
  // the class token would turn "struct Crate" or "(Crate *) p" into a
  // syntax error, and each name would cost a call into the program.  A
  // type name there is looked up as a class by the grammar, once.
  if (m_last_was_objc_bracket && objc_messages() && objc_class_name(lval, copy.c_str()))
    return CLASSNAME;
  unsigned radix = radix_config.input_radix;
  char first = copy.empty() ? '\0' : copy[0];
  // With radix 16 the bound is 'a' + 6, so a to f qualify; with radix 10 or less the range is
  // empty. The name "fade" then also reads as 64222, and NAME_OR_INT leaves the choice to the
  // grammar.
  if ((first >= 'a' && first < static_cast<char>('a' + radix - 10)) ||
      (first >= 'A' && first < static_cast<char>('A' + radix - 10))) {
    // A separate value is used so that a failed parse leaves the name's own fields untouched.
    c_token_value newlval;
    if (c_parse_number(copy.c_str(), static_cast<int>(copy.size()), false, &newlval) == INT) {
      lval->int_val = newlval.int_val;
      lval->int_type = newlval.int_type;
      return NAME_OR_INT;
    }
  }
  // No minimal symbol can be found either.
  if (ps->language()->la_language == language_cplus && !lval->is_a_field_of_this &&
      symbol_lookup_hooks().lookup_minimal_symbol_by_name(copy.c_str()).minsym == nullptr)
    return UNKNOWN_CPP_NAME;
  // Here sym is null, and is_a_field_of_this tells whether the name is a member of the implicit
  // object.
  return NAME;
}

// Classifies a name that follows "::". A null context means that no type has been named yet, so
// the ordinary lookup runs in block b. Otherwise the context must be a structure, union, namespace
// or scoped enumeration. ERROR raises nothing; it makes c_yylex stop joining and leave the
// remaining tokens separate.
int c_lexer::classify_inner_name(c_token_value *lval, const block *b, type *context) {
  if (context == nullptr) return c_classify_name(lval, b, false, false);
  type *t = check_typedef(context);
  int code = TYPE_CODE(t);
  if (code != TYPE_CODE_STRUCT && code != TYPE_CODE_UNION && code != TYPE_CODE_NAMESPACE &&
      !(code == TYPE_CODE_ENUM && TYPE_DECLARED_CLASS(t)))
    return ERROR;
  std::string copy(lval->ptr, lval->length);
  block_symbol member = cp_lookup_nested_symbol(context, copy.c_str(), b, VAR_DOMAIN);
  if (member.sym != nullptr && member.sym->aclass() == LOC_TYPEDEF) {
    lval->tsym_type = symbol_type(member.sym);
    return TYPENAME;
  }
  if (member.sym == nullptr || member.sym->aclass() == LOC_BLOCK ||
      member.sym->aclass() == LOC_LABEL) {
    // A base class of that name is named by its type.
    if (type *base = cp_base_class_by_name(context, copy.c_str())) {
      lval->tsym_type = base;
      return TYPENAME;
    }
    return ERROR;
  }
  lval->sym = member.sym;
  lval->sym_block = member.blk;
  return NAME;
}

// Gives the grammar its next token, first from tokens read ahead earlier and then from the text.
// Queued tokens are handed out just as they were stored, with no second classification.
int c_lexer::c_yylex(c_token_value *lval) {
  if (m_replaying_queue && !m_queue.empty()) {
    c_token_and_value current = m_queue.front();
    m_queue.pop_front();
    *lval = current.value;
    return current.token;
  }
  m_replaying_queue = false;

  bool is_quoted_name = false;
  int token = c_scan_token(lval, &is_quoted_name);
  if (token == NAME)
    token = c_classify_name(lval, ps->context_block, is_quoted_name, m_last_was_structop);
  // Only a type, a file or a leading "::" can begin a qualified name here, so other tokens are
  // returned without reading ahead.
  if (ps->language()->la_language != language_cplus ||
      (token != TYPENAME && token != COLONCOLON && token != FILENAME))
    return token;

  // Queue "::" and names alternately until the pattern breaks.
  c_token_and_value current{token, *lval};
  m_queue.push_back(current);
  bool last_was_coloncolon = current.token == COLONCOLON;
  for (;;) {
    bool ignore = false;
    c_token_and_value next{};
    next.token = c_scan_token(&next.value, &ignore);
    // The token that breaks the pattern is queued too, even the 0 at the end, since the scanner
    // has already moved past it.
    m_queue.push_back(next);
    if (next.token == NAME && last_was_coloncolon) {
      last_was_coloncolon = false;
    } else if (next.token == COLONCOLON && !last_was_coloncolon) {
      last_was_coloncolon = true;
    } else {
      break;
    }
  }

  const block *search_block = nullptr;
  type *context_type = nullptr;
  std::string glued;
  // The first token fixes where the search starts: a file gives its static block, a leading "::"
  // gives neither block nor type, and a type gives itself as the context and opens the joined
  // name.
  if (current.token == FILENAME) {
    search_block = current.value.bval;
  } else if (current.token == COLONCOLON) {
    // Search everywhere.
  } else if (current.token == TYPENAME) {
    search_block = ps->context_block;
    glued.assign(current.value.ptr, current.value.length);
    context_type = current.value.tsym_type;
  } else {
    raise_internal_error("zek/c-exp", __LINE__, "%s: Assertion `%s' failed.", __func__,
                         "current.token == TYPENAME");
  }

  // Counts the tokens at the front of the queue that the joined name replaces; 0 means that
  // nothing could be joined. It advances only after a name has been resolved, so a trailing "::"
  // is never swallowed.
  size_t checkpoint = 0;
  size_t next_to_examine = 1;
  size_t last_to_examine = m_queue.size() - 1;
  last_was_coloncolon = current.token == COLONCOLON;
  while (next_to_examine <= last_to_examine) {
    c_token_and_value next = m_queue[next_to_examine];
    ++next_to_examine;
    if (next.token == NAME && last_was_coloncolon) {
      // Working on a copy keeps the last good result in current when this name cannot be
      // classified.
      c_token_value inner = next.value;
      int classification = classify_inner_name(&inner, search_block, context_type);
      if (classification != TYPENAME && classification != NAME) break;
      checkpoint = next_to_examine;
      // After a file or a leading "::" there is no context type yet, so the joined name starts
      // with the first member and has no "::" in front.
      if (context_type != nullptr) glued += "::";
      glued.append(next.value.ptr, next.value.length);
      current.value = inner;
      current.token = classification;
      last_was_coloncolon = false;
      // A variable or other non-type cannot qualify a further name, whereas a type becomes the
      // context for the next one.
      if (classification == NAME) break;
      context_type = inner.tsym_type;
    } else if (next.token == COLONCOLON && !last_was_coloncolon) {
      last_was_coloncolon = true;
    } else {
      break;
    }
  }

  if (checkpoint > 0) {
    current.value.ptr = keep(glued);
    current.value.length = static_cast<int>(glued.size());
    // Taken before slot 0 is overwritten, so that the joined token starts where the whole
    // qualified name does in the text.
    current.value.start = m_queue.front().value.start;
    m_queue[0] = current;
    // For "A::B::c + 1" with all names resolved the queue holds six tokens and checkpoint is 5.
    // Slots 1 to 4 go, leaving the joined name and "+".
    m_queue.erase(m_queue.begin() + 1, m_queue.begin() + static_cast<std::ptrdiff_t>(checkpoint));
  }

  // The following calls drain the rest of the queue before any new text is scanned, which keeps
  // the tokens in order.
  m_replaying_queue = true;
  c_token_and_value first = m_queue.front();
  m_queue.pop_front();
  *lval = first.value;
  return first.token;
}
