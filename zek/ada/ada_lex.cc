// The Ada expression scanner.  Written by hand: each rule is tried where
// its first character can start it, and where two rules could match the
// longer match wins, then the earlier rule.
#include "zek/ada/ada_lex.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "zek/arch/arch.h"
#include "zek/lang/language.h"
#include "zek/types/builtin_types.h"
#include "zek/value/parse.h"
#include "zeksupport/errors.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// The scanner's letters include the underscore.
bool is_letter(char c) {
  c = lower(c);
  return (c >= 'a' && c <= 'z') || c == '_';
}
bool is_hex(char c) {
  c = lower(c);
  return is_digit(c) || (c >= 'a' && c <= 'f');
}
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n'; }
// Graphic: printable ASCII other than the double quote.
bool is_graphic(char c) { return c >= ' ' && c <= '~' && c != '"'; }

// The length of an identifier at p (0 when none).
size_t identifier_length(const char *p) {
  // The bracketed form counts both brackets, so "<init>" has length 6. Without the closing '>', as
  // in "<y", the result is 0, and the caller leaves the '<' to the operator rules.
  if (p[0] == '<') {
    if (!is_letter(p[1])) return 0;
    size_t n = 2;
    while (is_letter(p[n]) || is_digit(p[n])) n++;
    return p[n] == '>' ? n + 1 : 0;
  }
  if (!is_letter(p[0])) return 0;
  size_t n = 1;
  while (is_letter(p[n]) || is_digit(p[n])) n++;
  return n;
}

// The first character must be a digit; underscores count after that, so "1_000" has length 5. The
// callers pass the text through squeeze before using its value.
size_t numeral_length(const char *p) {
  if (!is_digit(p[0])) return 0;
  size_t n = 1;
  while (is_digit(p[n]) || p[n] == '_') n++;
  return n;
}

// Hex digits are accepted whatever the base, since the base is not known here. scan_number later
// rejects a digit that is too large for it.
size_t based_numeral_length(const char *p) {
  if (!is_hex(p[0])) return 0;
  size_t n = 1;
  while (is_hex(p[n]) || p[n] == '_') n++;
  return n;
}

// A bracket group for one character: ["hh"] (its code in *code) or ["""].
size_t bracket_group_length(const char *p, int *code) {
  // On no match the result is 0 and *code is left alone. Each test fails on the terminating NUL
  // before a later index is read, so a short input is not overrun. For ["41"] the result is 6 with
  // code 65.
  if (p[0] != '[' || p[1] != '"') return 0;
  if (is_hex(p[2]) && is_hex(p[3]) && p[4] == '"' && p[5] == ']') {
    *code = static_cast<int>(std::strtol(std::string(p + 2, 2).c_str(), nullptr, 16));
    return 6;
  }
  if (p[2] == '"' && p[3] == '"' && p[4] == ']') {
    *code = '"';
    return 5;
  }
  return 0;
}

// Drops the underscores and lowers the case. The digit arithmetic in scan_number relies on both:
// it subtracts 'a' from anything that is not a decimal digit.
std::string squeeze(const char *p, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; i++)
    if (p[i] != '_') out += lower(p[i]);
  return out;
}

// A decimal count read without overflow: values past the cap stay at it.
uint64_t bounded_decimal(std::string_view text, uint64_t cap) {
  // An empty text gives 0, which is how a missing exponent becomes no scaling at all. Since v is
  // at most the cap before each step, the multiplication cannot overflow with the caps used here.
  uint64_t v = 0;
  for (char c : text) {
    if (!is_digit(c)) break;
    v = v * 10 + static_cast<uint64_t>(c - '0');
    if (v > cap) return cap;
  }
  return v;
}

struct attribute_row {
  const char *word;
  int token;
};
// The words must be in lower case, because both lookups lower only the user's side. Several words
// may share one token.
constexpr attribute_row attribute_table[] = {
    {"address", ADA_TICK_ADDRESS},
    {"unchecked_access", ADA_TICK_ACCESS},
    {"unrestricted_access", ADA_TICK_ACCESS},
    {"access", ADA_TICK_ACCESS},
    {"first", ADA_TICK_FIRST},
    {"last", ADA_TICK_LAST},
    {"length", ADA_TICK_LENGTH},
    {"max", ADA_TICK_MAX},
    {"min", ADA_TICK_MIN},
    {"modulus", ADA_TICK_MODULUS},
    {"pos", ADA_TICK_POS},
    {"range", ADA_TICK_RANGE},
    {"size", ADA_TICK_SIZE},
    {"tag", ADA_TICK_TAG},
    {"val", ADA_TICK_VAL},
};

// Whether the word's characters occur in the entry in order.
bool is_abbreviation_of(std::string_view word, const char *entry) {
  // Greedy matching in order, with gaps allowed: "len" and "mn" fit "length" and "min". An empty
  // word would fit every entry.
  size_t i = 0;
  for (const char *e = entry; *e && i < word.size(); e++)
    if (lower(word[i]) == *e) i++;
  return i == word.size();
}

}  // namespace

// Exact matches are tried over the whole table before abbreviations. The order matters: "access"
// is also a subsequence of "unchecked_access" and "unrestricted_access", so a single abbreviation
// pass would call it ambiguous.
int ada_attribute_token(const char *word, size_t length) {
  std::string_view w(word, length);
  for (const attribute_row &row : attribute_table) {
    if (std::strlen(row.word) != length) continue;
    bool equal = true;
    for (size_t i = 0; i < length && equal; i++) equal = lower(w[i]) == row.word[i];
    if (equal) return row.token;
  }
  int found = -1;
  for (const attribute_row &row : attribute_table) {
    if (!is_abbreviation_of(w, row.word)) continue;
    // The search goes on after the first hit so that a second one is noticed: "m" fits both "max"
    // and "min" and raises an error.
    if (found != -1) raise_error("ambiguous attribute name: `%s'", std::string(w).c_str());
    found = row.token;
  }
  if (found == -1) raise_error("unrecognized attribute: `%s'", std::string(w).c_str());
  return found;
}

// Gives names one spelling for lookup: "Pck . Foo " becomes "pck.foo". A name that starts with '<'
// or contains "___" is returned as typed, apart from trailing white space.
std::string ada_canonical_name(const char *text, size_t length) {
  while (length > 0 && is_space(text[length - 1])) length--;
  std::string_view s(text, length);
  if (length > 0 && (s[0] == '<' || s.find("___") != std::string_view::npos)) return std::string(s);
  std::string out;
  for (size_t i = 0; i < length; i++) {
    char c = s[i];
    if (c == ' ' || c == '\t') continue;
    // Characters after an apostrophe are copied without folding, up to the next apostrophe or the
    // end of the name.
    if (c == '\'') {
      out += c;
      for (i++; i < length && s[i] != '\''; i++) out += s[i];
      continue;
    }
    out += is_letter(c) || is_digit(c) ? lower(c) : c;
  }
  return out;
}

// Ends the expression at the given place, leaving the text from there on unread for whoever
// continues from lexptr.
int ada_lexer::back_up_to(const char *at) {
  m_ps->lexptr = at;
  return ADA_EOF;
}

int ada_lexer::scan_attribute(const char *word, size_t length) {
  m_after_name_quote = false;
  return ada_attribute_token(word, length);
}

// Settles the extent of the literal first, as base, digits and exponent texts, then computes the
// value. Real literals return early. "16#FF#e1" gives base 16, digits "ff" and exponent 1, hence
// 255 * 16 = 4080.
int ada_lexer::scan_number(const char *start, ada_token_value *value) {
  const char *&p = m_ps->lexptr;
  size_t n = numeral_length(start);
  zekarch *arch = m_ps->arch();
  const builtin_types *bt = arch_builtin_types(arch);

  std::string base_text, digits, exponent;
  const char *after = start + n;
  bool based = false;
  // A '#' counts only when a closing one follows. Otherwise the number before it stands as a
  // decimal literal and the '#' is left for the next call, which rejects it.
  if (after[0] == '#') {
    size_t b = based_numeral_length(after + 1);
    if (b > 0 && after[1 + b] == '.' && based_numeral_length(after + 2 + b) > 0) {
      size_t f = based_numeral_length(after + 2 + b);
      if (after[2 + b + f] == '#') raise_error("Based real literals not implemented yet.");
    }
    if (b > 0 && after[1 + b] == '#') {
      based = true;
      base_text = squeeze(start, n);
      digits = squeeze(after + 1, b);
      after += b + 2;
    }
  }
  if (!based && n == 1 && start[0] == '0' && lower(start[1]) == 'x' && is_hex(start[2])) {
    const char *q = start + 2;
    while (is_hex(*q)) q++;
    base_text.append("16");
    digits = squeeze(start + 2, static_cast<size_t>(q - start - 2));
    after = q;
    based = true;
  } else if (!based && after[0] == '.' && is_digit(after[1])) {
    // A real literal, with an exponent only when it carries its sign.
    size_t f = numeral_length(after + 1);
    const char *q = after + 1 + f;
    if (lower(q[0]) == 'e' && (q[1] == '+' || q[1] == '-') && numeral_length(q + 2) > 0)
      q += 2 + numeral_length(q + 2);
    std::string text = squeeze(start, static_cast<size_t>(q - start));
    p = q;
    value->value_type = bt->bt_long_double;
    if (!parse_float_literal(text.c_str(), static_cast<int>(text.size()), value->value_type,
                             value->float_bytes))
      raise_error("Error in expression, near `%s'.", start);
    return ADA_FLOAT;
  } else if (!based) {
    // "1..5" arrives here too: the dot is not followed by a digit, so the literal is 1 and the
    // ".." stays unread for the range token.
    digits = squeeze(start, n);
  }
  // A positive exponent: e, an optional +, a numeral.
  if (lower(after[0]) == 'e') {
    // "1e3" takes the exponent. In "1e-3" no numeral follows the 'e', so the literal ends at 1 and
    // the 'e' is left unread.
    const char *q = after + 1;
    if (*q == '+') q++;
    if (size_t e = numeral_length(q)) {
      exponent = squeeze(q, e);
      after = q + e;
    }
  }
  p = after;

  uint64_t base = base_text.empty() ? 10 : bounded_decimal(base_text, 1000000);
  if (base < 2 || base > 16) raise_error("Invalid base: %d.", static_cast<int>(base));
  uint64_t v = 0;
  for (char c : digits) {
    unsigned d = is_digit(c) ? static_cast<unsigned>(c - '0') : static_cast<unsigned>(c - 'a' + 10);
    if (d >= base) raise_error("Invalid digit `%c' in based literal", c);
    // Tested before multiplying, so v * base + d cannot wrap. In base 10, v = 1844674407370955161
    // passes with d = 5, giving the largest 64-bit value, and fails with d = 6.
    if (v > (UINT64_MAX - d) / base) raise_error("Integer literal out of range");
    v = v * base + d;
  }
  uint64_t e = bounded_decimal(exponent, 1000000);
  // Stopping at zero makes "0e999999" cheap. A nonzero v at least doubles each round, so it
  // overflows and raises within 64 rounds; the cap on the exponent therefore changes no result.
  for (uint64_t i = 0; i < e && v != 0; i++) {
    if (v > UINT64_MAX / base) raise_error("Integer literal out of range");
    v *= base;
  }
  value->integer = v;
  int int_bit = zekarch_int_bit(arch), long_bit = zekarch_long_bit(arch);
  // Picks the first type that holds the value. With a 32-bit int and a 64-bit long, 2147483647 is
  // an int, 2147483648 a long, and 2 to the power 63 an unsigned long.
  if ((v >> (int_bit - 1)) == 0)
    value->value_type = bt->bt_int;
  else if ((v >> (long_bit - 1)) == 0)
    value->value_type = bt->bt_long;
  else if ((v >> (long_bit - 1)) <= 1)
    value->value_type = bt->bt_unsigned_long;
  else
    value->value_type = bt->bt_long_long;
  return ADA_INT;
}

// Needs an identifier at start, which next() has checked. It first finds the longest dotted name,
// then may shorten it or turn it into a keyword or the end of the expression. Writing p moves the
// parser's own lexptr.
int ada_lexer::scan_name(const char *start, ada_token_value *value) {
  const char *&p = m_ps->lexptr;
  size_t id = identifier_length(start);
  // The longest name: identifiers joined by dots (or quoted operators),
  // then blanks and one apostrophe.
  const char *end = start + id;
  // The end moves only past a complete part. In "a..b" no identifier or operator follows the first
  // dot, so the name stays "a" and ".." remains for the next call.
  for (;;) {
    const char *q = end;
    while (is_space(*q)) q++;
    if (*q != '.') break;
    q++;
    while (is_space(*q)) q++;
    if (size_t n = identifier_length(q)) {
      end = q + n;
      continue;
    }
    if (*q == '"') {
      const char *close = std::strchr(q + 1, '"');
      if (close && close > q + 1) {
        end = close + 1;
        continue;
      }
    }
    break;
  }
  const char *name_end = end;
  const char *q = end;
  while (*q == ' ' || *q == '\t') q++;
  // The apostrophe is noted but not made part of the name. It also moves the end, which keeps a
  // word such as "new" before an apostrophe from being taken as a keyword.
  bool quote = *q == '\'';
  if (quote) end = q + 1;

  std::string word(start, id);
  for (char &c : word) c = lower(c);
  // Keywords and the stopping words count only when they stand alone, so "pck.new" stays a name.
  if (end == start + id) {
    static constexpr struct {
      const char *word;
      int token;
    } keywords[] = {
        {"abs", ADA_ABS},       {"and", ADA_AND},          {"else", ADA_ELSE},
        {"in", ADA_IN},         {"mod", ADA_MOD},          {"new", ADA_NEW},
        {"not", ADA_NOT},       {"null", ADA_NULL_PTR},    {"or", ADA_OR},
        {"others", ADA_OTHERS}, {"rem", ADA_REM},          {"then", ADA_THEN},
        {"xor", ADA_XOR},       {"true", ADA_TRUEKEYWORD}, {"false", ADA_FALSEKEYWORD},
    };
    // The words that end a location's expression before a condition or a
    // thread.
    if (word == "if" || word == "task") return back_up_to(start);
    for (const auto &k : keywords)
      if (word == k.word) {
        p = end;
        return k.token;
      }
  }
  // The word stops the expression only before white space and a digit, as in "thread 3". Otherwise
  // it is an ordinary name.
  if (word == "thread") {
    const char *t = start + id;
    if (is_space(*t)) {
      while (is_space(*t)) t++;
      if (is_digit(*t)) return back_up_to(start);
    }
  }
  // A ".all" inside the name ends it there.
  for (const char *d = start + id; d < name_end; d++) {
    if (*d != '.') continue;
    const char *a = d + 1;
    while (is_space(*a)) a++;
    if (lower(a[0]) == 'a' && lower(a[1]) == 'l' && lower(a[2]) == 'l' && !is_letter(a[3]) &&
        !is_digit(a[3])) {
      // For "p.all.x" the name returned is "p". The next calls then read ".all" and ".x" through
      // the '.' rule. "p.allocated" is not cut, because a letter follows the "all".
      const char *cut = d;
      while (cut > start && is_space(cut[-1])) cut--;
      value->text = ada_canonical_name(start, static_cast<size_t>(cut - start));
      p = cut;
      return ADA_NAME;
    }
  }
  value->text = ada_canonical_name(start, static_cast<size_t>(name_end - start));
  if (quote) {
    // The apostrophe stays unread and the flag tells the next call that it follows a name. Without
    // it, the start of t'('a') would be read as the character literal '('.
    p = q;
    m_after_name_quote = true;
  } else {
    p = name_end;
  }
  return ADA_NAME;
}

// Returns one token and leaves lexptr just after it. At an end of expression inside the text,
// lexptr stays on the stopping character. The order of the rules matters, since an earlier one
// hides a later one that starts the same way.
int ada_lexer::next(ada_token_value *value) {
  const char *&p = m_ps->lexptr;
  while (is_space(*p)) p++;
  const char *start = p;
  char c = *p;
  if (c == '\0') return ADA_EOF;
  if (c == '-' && p[1] == '-') {
    p += std::strlen(p);
    return ADA_EOF;
  }
  if (is_digit(c)) return scan_number(start, value);

  if (c == '\'') {
    // An attribute: tick, white space, a letter and more letters.
    const char *w = p + 1;
    while (is_space(*w)) w++;
    size_t n = 0;
    while (is_letter(w[n])) n++;
    if (!m_after_name_quote) {
      int code;
      if (p[1] >= ' ' && p[1] <= '~' && p[2] == '\'' && n < 2) {
        p += 3;
        value->integer = static_cast<unsigned char>(start[1]);
        value->value_type = language_string_char_type_for(m_ps->language(), m_ps->arch());
        return ADA_CHARLIT;
      }
      // Only the two-digit group is accepted here. The 8 characters skipped are the group's 6 and
      // the two apostrophes, so '["41"]' yields 65.
      if (size_t b = bracket_group_length(p + 1, &code); b == 6 && p[7] == '\'' && n < 2) {
        p += 8;
        value->integer = static_cast<uint64_t>(code);
        value->value_type = language_string_char_type_for(m_ps->language(), m_ps->arch());
        return ADA_CHARLIT;
      }
    }
    if (!m_after_name_quote) {
      // 'file.adb' :: — a scope named verbatim, kept with its apostrophes.
      const char *close = std::strchr(p + 1, '\'');
      // Has to come before the attribute rule, which would take "file" in 'file.adb' as an
      // attribute name and raise an error. The "::" is checked but left unread for the next call.
      if (close && close > p + 1) {
        const char *after = close + 1;
        while (is_space(*after)) after++;
        if (after[0] == ':' && after[1] == ':') {
          value->text.assign(p, static_cast<size_t>(close + 1 - p));
          p = close + 1;
          return ADA_NAME;
        }
      }
    }
    // A single letter is not enough for an attribute. The word may stand apart from its
    // apostrophe, as in "x' first".
    if (n >= 2) {
      p = w + n;
      return scan_attribute(w, n);
    }
    // A bare apostrophe after a name is a token of its own, as in "t'(x)". Clearing the flag lets
    // a character literal follow.
    if (m_after_name_quote) {
      p++;
      m_after_name_quote = false;
      return '\'';
    }
    raise_error("Invalid character '%s' in expression.", "'");
  }
  m_after_name_quote = false;

  if (c == '"') {
    std::string text;
    const char *q = p + 1;
    for (;;) {
      int code;
      // Bracket groups go first because '[' is itself graphic and would be taken as plain text,
      // after which the group's quote would end the string. "a["41"]b" yields aAb.
      if (size_t b = bracket_group_length(q, &code)) {
        text += static_cast<char>(code);
        q += b;
      } else if (is_graphic(*q)) {
        text += *q++;
      } else {
        break;
      }
    }
    if (*q != '"') raise_error("ill-formed or non-terminated string literal");
    p = q + 1;
    value->text = std::move(text);
    return ADA_STRING;
  }
  if (is_letter(c) || (c == '<' && identifier_length(p) > 0)) return scan_name(start, value);

  static constexpr struct {
    const char *text;
    int token;
  } pairs[] = {{"=>", ADA_ARROW},  {"..", ADA_DOTDOT},    {"**", ADA_STARSTAR},
               {":=", ADA_ASSIGN}, {"/=", ADA_NOTEQUAL},  {"<=", ADA_LEQ},
               {">=", ADA_GEQ},    {"::", ADA_COLONCOLON}};
  // Tried before the single characters, so that ":=" is not split into ':' and '='.
  for (const auto &pair : pairs)
    if (p[0] == pair.text[0] && p[1] == pair.text[1]) {
      p += 2;
      return pair.token;
    }
  // Reached when the dot was not absorbed by a name, for instance after a closing parenthesis or
  // where scan_name cut at ".all". The whole identifier is compared, so ".allocated" is a
  // component.
  if (c == '.') {
    const char *q = p + 1;
    while (is_space(*q)) q++;
    if (size_t n = identifier_length(q)) {
      std::string word(q, n);
      for (char &ch : word) ch = lower(ch);
      p = q + n;
      if (word == "all") return ADA_DOT_ALL;
      value->text = ada_canonical_name(q, n);
      return ADA_DOT_ID;
    }
    p++;
    return '.';
  }
  if (c == ',') {
    // Only a comma outside parentheses can end the expression: with the setting on, "f(a, b), c"
    // stops at the second comma and leaves it unread.
    if (m_paren_nesting == 0 && m_ps->stop_at_comma) return ADA_EOF;
    p++;
    return ',';
  }
  if (c == '(') {
    m_paren_nesting++;
    p++;
    return '(';
  }
  if (c == ')') {
    // An unmatched ')' belongs to the surrounding text, so it ends the expression unread. This
    // also keeps the decrement below from running at zero.
    if (m_paren_nesting == 0) return ADA_EOF;
    m_paren_nesting--;
    p++;
    return ')';
  }
  // c cannot be NUL here, since that case returned at the top; strchr would otherwise match the
  // list's own terminator.
  if (std::strchr("-&*+/:<>=|;[]{}@", c)) {
    p++;
    return c;
  }
  if (c == '$') {
    const char *q = p + 1;
    while (is_letter(*q) || is_digit(*q) || *q == '$') q++;
    // The text keeps its dollar signs, so "$", "$1" and "$$2" stay distinct for the parser.
    value->text.assign(p, static_cast<size_t>(q - p));
    p = q;
    return ADA_DOLLAR_VARIABLE;
  }
  char text[2] = {c, '\0'};
  raise_error("Invalid character '%s' in expression.", text);
}
