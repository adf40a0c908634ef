// The line location lexer: cuts a line location into keyword, colon, string, number,
// comma and end tokens, keeping C++ names, templates, operator names, quoted
// names and drive letters whole; and the scanners the location parser shares.
#include "zek/breakpoint/line_location_lexer.h"

#include <cctype>
#include <cstring>

#include "zek/breakpoint/line_location_parser.h"
#include "zek/lang/ada_operators.h"
#include "zek/lang/cp_abi.h"
#include "zek/lang/language.h"
#include "zek/types/types.h"
#include "zek/value/internalvar.h"
#include "zek/value/value.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

// Cuts the input into tokens, holding one current token in parser->lexer. Lexing returns that
// token until it is marked consumed; consuming marks it and lexes the next, and looking ahead does
// the same but then puts the state back. The consume step also maintains the word and quote fields
// that completion reads afterwards. Under the tokens lie scanners that find a character outside
// quotes, brackets and operator names, and readers for line offsets and "$" variables. Tokens
// point into the input text, so it must outlive them.
static const char zek_source_file[] = "zek/linespec";

// Indexed by linespec_token_type, so the order must follow the enum. LSTOKEN_CONSUMED has no entry
// and must not be used as an index.
const char *const linespec_token_kind_names[] = {"keyword", "colon", "string",
                                                 "number",  "comma", "end of input"};

// Ends with null, which stops the loops over it. "if" must stay first, since
// linespec_lexer_match_keyword treats index 0 specially.
const char *const linespec_keywords[] = {"if", "thread", "task", nullptr};

namespace {

bool is_ident_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A null language matches no code.
bool language_is(const language_defn *lang, language code) {
  return lang && lang->la_language == code;
}

}  // namespace

const char *location_quote_characters() { return "\"'"; }

// A keyword counts only with white space after it, so "if" at the very end of the input is still
// an ordinary word that completion can work on.
const char *linespec_lexer_match_keyword(const char *text) {
  if (!text) return nullptr;
  for (int i = 0; linespec_keywords[i]; ++i) {
    size_t len = std::strlen(linespec_keywords[i]);
    if (std::strncmp(text, linespec_keywords[i], len) != 0 || !is_location_space(text[len]))
      continue;
    // "if" is accepted whatever follows, because its condition may itself begin with such a word;
    // "task if x" is not a keyword.
    if (i != 0) {
      // "thread" or "task" followed by another keyword is a plain word.
      const char *p = skip_whitespace(text + len);
      for (int j = 0; linespec_keywords[j]; ++j) {
        size_t n = std::strlen(linespec_keywords[j]);
        if (std::strncmp(p, linespec_keywords[j], n) == 0 && is_location_space(p[n]))
          return nullptr;
      }
    }
    return linespec_keywords[i];
  }
  return nullptr;
}

const char *linespec_keyword_at(const char *text) {
  return text ? linespec_lexer_match_keyword(text) : nullptr;
}

// Gives the first WANTED outside quotes, parentheses and angle brackets, or null when there is
// none.
const char *scan_to_top_level_char(const char *text, char wanted) {
  char quote = 0;
  int depth = 0;
  for (const char *p = text; *p;) {
    if (quote) {
      if (*p == quote) {
        quote = 0;
      } else if (*p == '\\' && p[1]) {
        // Steps over the escaped character as well; the p[1] test keeps a final backslash from
        // carrying p past the terminator.
        ++p;
      }
      ++p;
      continue;
    }
    // Tested before the quote check, so that find_closing_quote can search for a quote character
    // itself.
    if (*p == wanted && depth == 0) return p;
    if (is_location_quote(*p)) {
      quote = *p;
    } else if (*p == '(' || *p == '<') {
      // One counter serves both bracket kinds, and a stray closer at depth 0 is ignored.
      ++depth;
    } else if ((*p == ')' || *p == '>') && depth > 0) {
      --depth;
    } else if (depth == 0 && std::strncmp(p, "operator", 8) == 0) {
      // The operator's own symbol must not open a bracket level. In "operator<(a):5" the '<' is
      // stepped over, "(a)" opens and closes, and the ':' is found at depth 0.
      p += 8;
      for (;;) {
        if (*p == wanted) return p;
        if (!is_location_space(*p)) break;
        ++p;
      }
      if (!*p) return nullptr;
      if ((p[0] == '<' && p[1] == '<') || (p[0] == '>' && p[1] == '>')) {
        if (p[1] == wanted) return p + 1;
        p += 2;
      } else {
        ++p;
      }
      continue;
    }
    ++p;
  }
  return nullptr;
}

const char *find_top_level_scope_operator(const char *text) {
  for (const char *p = text;;) {
    const char *colon = scan_to_top_level_char(p, ':');
    if (!colon) return nullptr;
    if (colon[1] == ':') return colon;
    // A single colon is passed over: in "f.c:ns::g" the one after "f.c" is skipped and the result
    // points at "::g".
    p = colon + 1;
    if (!*p) return nullptr;
  }
}

// Prefers a quote followed by ':' or the end of the text, so the apostrophe in "it's x'" is passed
// over for the last one. If no quote is so placed, the last one found is returned; null means
// there was none.
const char *find_closing_quote(const char *text, char quote) {
  const char *found = scan_to_top_level_char(text, quote);
  while (found && found[1] != ':' && found[1] != '\0') {
    const char *next = scan_to_top_level_char(found + 1, quote);
    if (!next) break;
    found = next;
  }
  return found;
}

// QUOTE must point at the quote character itself, as scanning starts one past it.
bool closing_quote_ends_linespec(const char *quote) {
  const char *p = skip_whitespace(quote + 1);
  return *p == '\0' || linespec_lexer_match_keyword(p) != nullptr;
}

line_offset parse_line_offset_text(const char *text) {
  line_offset result;
  const char *p = text;
  if (*p == '+') {
    result.sign = line_offset::LINE_OFFSET_PLUS;
    ++p;
  } else if (*p == '-') {
    result.sign = line_offset::LINE_OFFSET_MINUS;
    ++p;
  } else {
    result.sign = line_offset::LINE_OFFSET_NONE;
  }
  // A missing number is accepted: "+" alone gives offset 0 with a plus sign, and an empty text
  // gives 0 with no sign.
  if (*p != '\0' && !std::isdigit(static_cast<unsigned char>(*p)))
    raise_error("malformed line offset: \"%s\"", text);
  // The largest number read exactly is 2147483639, from 214748363 * 10 + 9. Anything above becomes
  // 2147483647 and stays there for further digits.
  long value = 0;
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
    // Saturate rather than overflow on absurd numbers.
    if (value < 0x7fffffff / 10)
      value = value * 10 + (*p - '0');
    else
      value = 0x7fffffff;
  }
  result.offset = static_cast<int>(value);
  return result;
}

// TEXT starts with '$'. "$5" reads history entry 5 and "$$3" entry -3; a name with any other
// character is looked up as a convenience variable.
line_offset line_offset_from_variable(const char *text) {
  line_offset result;
  const char *name = text + 1;
  const char *digits = name;
  bool back = false;
  if (*digits == '$') {
    back = true;
    ++digits;
    if (*digits == '$') ++digits;
  }
  bool all_digits = true;
  for (const char *p = digits; *p; ++p)
    if (!std::isdigit(static_cast<unsigned char>(*p))) all_digits = false;
  if (all_digits) {
    long n = 0;
    // Stops taking digits before n can exceed the int range.
    for (const char *p = digits; *p && n < 0x7fffffff / 10; ++p) n = n * 10 + (*p - '0');
    value *v = value_history_entry(back ? -static_cast<int>(n) : static_cast<int>(n));
    // Typedefs are resolved first, so a value whose type is a typedef of an integer type is
    // accepted.
    if (TYPE_CODE(check_typedef(value_type(v))) != TYPE_CODE_INT)
      raise_error("History values used in line specs must have integer values.");
    result.sign = line_offset::LINE_OFFSET_NONE;
    result.offset = static_cast<int>(value_to_longest(v));
    return result;
  }
  internalvar *var = lookup_only_internalvar(name);
  // An unknown variable is no error: the default result goes back with its sign never set, while a
  // variable without an integer value raises.
  if (!var) return result;
  LONGEST n = 0;
  if (!get_internalvar_integer(var, &n))
    raise_error("Convenience variables used in line specs must have integer values.");
  result.sign = line_offset::LINE_OFFSET_NONE;
  result.offset = static_cast<int>(n);
  return result;
}

// The entry is compared from the opening quote on, since lex_string passes the text at its '"'.
// The first match in table order wins, and 0 means no operator.
int ada_operator_length(const char *text) {
  for (const ada_opname_entry *row = ada_opname_table; row->decoded; row++) {
    size_t len = std::strlen(row->decoded);
    if (std::strncmp(text, row->decoded, len) == 0) return static_cast<int>(len);
  }
  return 0;
}

std::string linespec_token_text(const linespec_token &token) {
  if (token.type == LSTOKEN_KEYWORD) return token.keyword;
  // Trailing blanks do get into string tokens: for "foo " lex_string runs on to the end of the
  // text and gives length 4.
  int len = token.length;
  while (len > 0 && is_location_space(token.ptr[len - 1])) --len;
  return std::string(token.ptr, static_cast<size_t>(len));
}

// ---------------------------------------------------------------------------
// Tokens.

namespace {

// Where a balanced group that opens at P ends.
const char *skip_balanced(const char *p, char open, char close) {
  // P stands on the opening character, so one level is already open.
  int depth = 1;
  for (++p; *p; ++p) {
    if (*p == open) {
      ++depth;
    } else if (*p == close && --depth == 0) {
      return p + 1;
    }
  }
  // An unclosed group runs to the end of the text, which keeps a half-typed "foo(int" in one
  // token.
  return p;
}

// Whether the 8 characters before P (blanks skipped back over) spell
// "operator" as a word of its own, within the token starting at START.
bool preceded_by_operator(const char *start, const char *p) {
  while (p > start && is_location_space(p[-1])) --p;
  // The length test comes first so that p - 8 never points before the token.
  if (p - start < 8 || std::strncmp(p - 8, "operator", 8) != 0) return false;
  // "my_operator<" fails here because the character before "operator" belongs to the same
  // identifier.
  return p - 8 == start || !is_ident_char(p[-9]);
}

// Changes neither the token nor the stream on failure, so the caller can lex the same text again
// as a string; "3d.c" takes that way.
bool lex_number(linespec_parser *parser, linespec_token *token) {
  const char *start = parser->lexer.stream;
  const char *p = start;
  if (*p == '+' || *p == '-') ++p;
  while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
  // A quote may end the number because the whole location can be quoted, as in 'foo.c:10'.
  if (*p != '\0' && *p != ':' && *p != ',' && !is_location_space(*p) && !is_location_quote(*p))
    return false;
  token->type = LSTOKEN_NUMBER;
  token->ptr = start;
  token->length = static_cast<int>(p - start);
  parser->lexer.stream = p;
  return true;
}

linespec_token lex_string(linespec_parser *parser) {
  linespec_token token;
  token.type = LSTOKEN_STRING;
  const char *stream = parser->lexer.stream;
  const bool cplus = language_is(parser->state.language, language_cplus);
  if (is_location_quote(*stream)) {
    if (language_is(parser->state.language, language_ada) && *stream == '"') {
      int len = ada_operator_length(stream);
      if (len) {
        token.ptr = stream;
        token.length = len;
        parser->lexer.stream = stream + len;
        return token;
      }
    }
    char quote = *stream;
    const char *start = stream + 1;
    const char *end = find_closing_quote(start, quote);
    // Recorded even when no closing quote exists; completion tells an open name from a closed one
    // by the null end.
    parser->completion_quote_char = quote;
    parser->completion_quote_end = end;
    token.ptr = start;
    if (end) {
      token.length = static_cast<int>(end - start);
      parser->lexer.stream = end + 1;
      return token;
    }
    // While completing, the rest of the text is taken as the open name; otherwise a missing quote
    // is an error.
    if (parser->completion_tracker_) {
      token.length = static_cast<int>(std::strlen(start));
      parser->lexer.stream = start + token.length;
      return token;
    }
    raise_error("unmatched quote");
  }

  const char *start = stream;
  const char *p = start;
  for (;;) {
    if (is_location_space(*p)) {
      const char *after = skip_whitespace(p);
      // A blank ends the token only before a keyword: "foo if x" gives "foo", whereas "foo (int)"
      // stays in one piece.
      if (linespec_lexer_match_keyword(after)) break;
      p = after;
      continue;
    }
    if (*p == '\0') break;
    if (p[0] == ':' && p[1] == ':') {
      p += 2;
      continue;
    }
    if (*p == ':') {
      // Two lone colons stay in the name: the one after a drive letter, as in "C:/x.c", and the
      // one in an ABI tag such as "f[abi:cxx11]".
      if ((p - start == 1 && p[1] == '/') ||
          (p - start >= 5 && std::strncmp(p - 4, "[abi", 4) == 0)) {
        ++p;
        continue;
      }
      break;
    }
    if (is_location_quote(*p) && parser->lexer.quote_enclosed) {
      if (closing_quote_ends_linespec(p)) break;
      ++p;
      continue;
    }
    if (*p == '<') {
      // After "operator" the '<' is part of the name, not the start of template arguments, so no
      // closing '>' is looked for.
      if (cplus && preceded_by_operator(start, p)) {
        ++p;
        if (*p == '<') ++p;
        continue;
      }
      // Skipping the whole group keeps commas and colons inside template arguments from ending the
      // token.
      p = skip_balanced(p, '<', '>');
      continue;
    }
    if (*p == '(') {
      p = skip_balanced(p, '(', ')');
      continue;
    }
    if (*p == ',') {
      if (cplus && p - start > 8) {
        std::string so_far(start, static_cast<size_t>(p - start));
        size_t op = so_far.find("operator");
        if (op != std::string::npos) {
          // The candidate includes the comma: for "A::operator," it is "operator,", and the comma
          // stays in the token if is_operator_name accepts that.
          std::string candidate(start + op, static_cast<size_t>(p + 1 - (start + op)));
          if (is_operator_name(candidate.c_str())) {
            ++p;
            continue;
          }
        }
      }
      break;
    }
    ++p;
  }
  token.ptr = start;
  token.length = static_cast<int>(p - start);
  parser->lexer.stream = p;
  return token;
}

}  // namespace

linespec_token linespec_lexer_lex_token(linespec_parser *parser) {
  linespec_lexer_fields &lx = parser->lexer;
  if (lx.current.type != LSTOKEN_CONSUMED) return lx.current;
  lx.stream = skip_whitespace(lx.stream);
  linespec_token token;
  // The stream stays on the keyword instead of moving past it; linespec_skip_to_end relies on this
  // to leave its caller's pointer there.
  if (const char *keyword = linespec_lexer_match_keyword(lx.stream)) {
    token.type = LSTOKEN_KEYWORD;
    token.keyword = keyword;
    token.ptr = lx.stream;
    token.length = static_cast<int>(std::strlen(keyword));
  } else {
    char c = *lx.stream;
    if (c == '\0') {
      token.type = LSTOKEN_EOI;
      token.ptr = lx.stream;
    } else if (is_location_quote(c)) {
      // In a location quoted as a whole, the closing quote acts as the end of input and is stepped
      // over.
      if (lx.quote_enclosed && closing_quote_ends_linespec(lx.stream)) {
        ++lx.stream;
        token.type = LSTOKEN_EOI;
        token.ptr = lx.stream;
      } else {
        token = lex_string(parser);
      }
    } else if (c == '+' || c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
      if (!lex_number(parser, &token)) token = lex_string(parser);
    } else if (c == ',') {
      token.type = LSTOKEN_COMMA;
      token.ptr = lx.stream;
      token.length = 1;
      ++lx.stream;
    } else if (c == ':' && lx.stream[1] != ':') {
      token.type = LSTOKEN_COLON;
      token.ptr = lx.stream;
      token.length = 1;
      ++lx.stream;
    } else {
      token = lex_string(parser);
    }
  }
  lx.current = token;
  return token;
}

// Must not be called once the end of input is current. The token returned is the new current one,
// not the one consumed.
linespec_token linespec_lexer_consume_token(linespec_parser *parser) {
  linespec_lexer_fields &lx = parser->lexer;
  zek_assert_as(lx.current.type != LSTOKEN_EOI, "parser->lexer.current.type != LSTOKEN_EOI");
  // Worked out before the next token is lexed: when a string ran up to the end of the text, the
  // completion word must stay on that string and not move to the empty end.
  bool advance_word = !(lx.current.type == LSTOKEN_STRING && *lx.stream == '\0');
  if (parser->completion_quote_char) {
    zek_assert_as(lx.current.type == LSTOKEN_STRING,
                  "parser->lexer.current.type == LSTOKEN_STRING");
    // Text after the quoted token means that it is not the one being completed. This has to
    // precede lexing, as lex_string may set both fields for the next token.
    if (*lx.stream != '\0') {
      parser->completion_quote_char = 0;
      parser->completion_quote_end = nullptr;
    }
  }
  lx.current.type = LSTOKEN_CONSUMED;
  linespec_token token = linespec_lexer_lex_token(parser);
  if (token.type == LSTOKEN_STRING)
    parser->completion_word = token.ptr;
  else if (advance_word)
    parser->completion_word = lx.stream;
  return token;
}

linespec_token linespec_lexer_look_ahead(linespec_parser *parser) {
  // Consuming changes all five of these, so each must be put back. If the current token is still
  // marked consumed, as at the start of linespec_skip_to_end, the token seen is the first one.
  const char *saved_stream = parser->lexer.stream;
  linespec_token saved_token = parser->lexer.current;
  int saved_quote = parser->completion_quote_char;
  const char *saved_quote_end = parser->completion_quote_end;
  const char *saved_word = parser->completion_word;
  linespec_token next = linespec_lexer_consume_token(parser);
  parser->lexer.stream = saved_stream;
  parser->lexer.current = saved_token;
  parser->completion_quote_char = saved_quote;
  parser->completion_quote_end = saved_quote_end;
  parser->completion_word = saved_word;
  return next;
}

void report_unexpected_token(linespec_parser *parser) {
  // Returns the cached token if there is one, so the error names the token at which the parse
  // stopped.
  linespec_token token = linespec_lexer_lex_token(parser);
  if (token.type == LSTOKEN_STRING || token.type == LSTOKEN_NUMBER ||
      token.type == LSTOKEN_KEYWORD) {
    std::string text = linespec_token_text(token);
    raise_error("malformed linespec error: unexpected %s, \"%s\"",
                linespec_token_kind_names[token.type], text.c_str());
  }
  raise_error("malformed linespec error: unexpected %s", linespec_token_kind_names[token.type]);
}

void linespec_skip_to_end(const char **text) {
  if (!*text) return;
  linespec_parser parser(0, current_language(), nullptr, nullptr, 0, nullptr);
  parser.lexer.saved_start = parser.lexer.stream = *text;
  parser.completion_word = *text;
  for (;;) {
    // Looking ahead leaves the stream before the comma, so the caller finds the comma still there
    // to read, perhaps after blanks.
    if (linespec_lexer_look_ahead(&parser).type == LSTOKEN_COMMA) break;
    linespec_token token = linespec_lexer_consume_token(&parser);
    // Stopping at the end of input also keeps the next pass from consuming past it, which the
    // assertion forbids.
    if (token.type == LSTOKEN_EOI || token.type == LSTOKEN_KEYWORD) break;
  }
  *text = parser.lexer.stream;
}
