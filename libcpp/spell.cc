// Turning lexemes back into text: spelling into buffers, kind names,
// printing, whole lines as text, and whether two lexemes printed side by
// side need a blank between them to lex the same way again.
#include <cstdlib>
#include <cstring>
#include <string>

#include "libcpp/internal.h"

namespace {

// Says where a kind's text comes from: the fixed spelling in kind_table, the identifier node, the
// lexeme's own text, or nowhere.
enum spell_class { SPELL_OPERATOR, SPELL_IDENT, SPELL_LITERAL, SPELL_NONE };

struct kind_row {
  const char *name;
  const char *spelling;
  spell_class spell;
};

// CPP_LEXEME_KINDS expands to one row per kind through these two macros. The rows are indexed by
// kind, so their order has to match cpp_lexeme_kind. TK leaves the spelling null; only operators
// have fixed text.
#define OP(e, s) {#e, s, SPELL_OPERATOR},
#define TK(e, s) {#e, nullptr, SPELL_##s},
constexpr kind_row kind_table[] = {CPP_LEXEME_KINDS};
#undef OP
#undef TK

// Indexed by kind minus CPP_HASH, so the entries must keep the order of the kinds from CPP_HASH to
// CPP_CLOSE_BRACE.
constexpr const char *digraph_spellings[] = {"%:", "%:%:", "<:", ":>", "<%", "%>"};

// Writes the UTF-8 character at TEXT (of at most ROOM bytes) as "\\U" and
// eight hexadecimal digits; returns the bytes the sequence used.
size_t utf8_as_ucn(unsigned char *buffer, const unsigned char *text, size_t room) {
  // The leading one bits of the first byte give the length. For C3 A9 that is 2: C3 & 1F is 3, and
  // (3 << 6) | 29 is E9, written as \U000000e9. A sequence cut off by ROOM ends early.
  unsigned char c = text[0];
  size_t length = 0;
  while (length < 6 && (c & (0x80 >> length))) length++;
  uint32_t value = c & ((1u << (7 - length)) - 1);
  size_t used = 1;
  for (; used < length && used < room; used++) value = (value << 6) | (text[used] & 0x3F);
  // Ten characters and a terminating zero, so BUFFER needs 11 bytes even though callers advance by
  // ten.
  snprintf(reinterpret_cast<char *>(buffer), 11, "\\U%08x", value);
  return used;
}

spell_class class_of(const cpp_lexeme *lexeme) {
  return lexeme->kind < CPP_KIND_COUNT ? kind_table[lexeme->kind].spell : SPELL_NONE;
}

const char *operator_spelling(const cpp_lexeme *lexeme) {
  if ((lexeme->flags & LEX_DIGRAPH) && lexeme->kind >= CPP_HASH && lexeme->kind <= CPP_CLOSE_BRACE)
    return digraph_spellings[lexeme->kind - CPP_HASH];
  return kind_table[lexeme->kind].spelling;
}

}  // namespace

const char *cpp_kind_name(cpp_lexeme_kind kind) {
  return kind < CPP_KIND_COUNT ? kind_table[kind].name : "???";
}

// A digraph flag wins over an operator word, and that over the fixed spelling. Kinds without fixed
// text give their kind name, so the result is never null.
const char *cpp_kind_spelling(cpp_lexeme_kind kind, uint16_t flags) {
  if (kind >= CPP_KIND_COUNT) return "???";
  if ((flags & LEX_DIGRAPH) && kind >= CPP_HASH && kind <= CPP_CLOSE_BRACE)
    return digraph_spellings[kind - CPP_HASH];
  if (flags & LEX_OPERATOR_WORD) {
    const char *word = cpp_operator_keyword(kind);
    if (word) return word;
  }
  const kind_row &row = kind_table[kind];
  return row.spelling ? row.spelling : row.name;
}

// An identifier byte grows to at most ten characters, the length of \U and eight digits. The
// terminating zero is not included; callers that allocate from this bound add one.
unsigned cpp_lexeme_spelling_bound(const cpp_lexeme *lexeme) {
  if (lexeme->flags & LEX_OPERATOR_WORD) return lexeme->val.node->length * 10;
  switch (class_of(lexeme)) {
    case SPELL_IDENT:
      return lexeme->val.node->length * 10;
    case SPELL_LITERAL:
      return lexeme->val.text.length;
    default:
      return 6;
  }
}

// Returns the end of the text and adds no terminator of its own. PFILE is used only to report an
// unspellable kind. RAW keeps identifiers in UTF-8 instead of turning them into universal
// character names.
unsigned char *cpp_write_spelling(cpp_preprocessor *pfile, const cpp_lexeme *lexeme,
                                  unsigned char *buffer, bool raw) {
  const cpp_ident *node = nullptr;
  switch (class_of(lexeme)) {
    case SPELL_OPERATOR:
      if (lexeme->flags & LEX_OPERATOR_WORD) {
        node = lexeme->val.node;
        break;
      } else {
        const char *s = operator_spelling(lexeme);
        size_t n = strlen(s);
        memcpy(buffer, s, n);
        return buffer + n;
      }
    case SPELL_IDENT:
      node = lexeme->val.node;
      break;
    case SPELL_LITERAL:
      memcpy(buffer, lexeme->val.text.text, lexeme->val.text.length);
      return buffer + lexeme->val.text.length;
    case SPELL_NONE:
      cpp_report(pfile, LEVEL_INTERNAL, "unspellable token %s", cpp_kind_name(lexeme->kind));
      return buffer;
  }
  if (raw) {
    memcpy(buffer, node->spelling, node->length);
    return buffer + node->length;
  }
  // i steps over the whole UTF-8 sequence while the buffer moves ten characters, so the next
  // character overwrites the zero left by snprintf. An "a" followed by the bytes C3 A9 comes out
  // as 11 characters.
  for (uint32_t i = 0; i < node->length; i++) {
    unsigned char c = node->spelling[i];
    if (c < 0x80) {
      *buffer++ = c;
      continue;
    }
    // UTF-8 in identifiers is written as a universal character name.
    i += utf8_as_ucn(buffer, node->spelling + i, node->length - i) - 1;
    buffer += 10;
  }
  return buffer;
}

const unsigned char *cpp_lexeme_text(cpp_preprocessor *pfile, const cpp_lexeme *lexeme) {
  unsigned bound = cpp_lexeme_spelling_bound(lexeme);
  unsigned char *start = _cpp_unaligned_bytes(pfile, bound + 1);
  unsigned char *end = cpp_write_spelling(pfile, lexeme, start, false);
  *end = '\0';
  return start;
}

// Takes no preprocessor, so an unspellable kind prints nothing here, where cpp_write_spelling
// would report it.
void cpp_print_lexeme(const cpp_lexeme *lexeme, FILE *stream) {
  const cpp_ident *node = nullptr;
  switch (class_of(lexeme)) {
    case SPELL_OPERATOR:
      if (lexeme->flags & LEX_OPERATOR_WORD) {
        node = lexeme->val.node;
        break;
      }
      fputs(operator_spelling(lexeme), stream);
      return;
    case SPELL_IDENT:
      node = lexeme->val.node;
      break;
    case SPELL_LITERAL:
      fwrite(lexeme->val.text.text, 1, lexeme->val.text.length, stream);
      return;
    case SPELL_NONE:
      return;
  }
  bool plain = true;
  // A pure ASCII name goes out unchanged in one write; only other names need the buffer of ten
  // characters per byte.
  for (uint32_t i = 0; i < node->length; i++)
    if (node->spelling[i] >= 0x80) plain = false;
  if (plain) {
    fwrite(node->spelling, 1, node->length, stream);
    return;
  }
  std::string text(size_t(node->length) * 10 + 1, '\0');
  cpp_lexeme copy = *lexeme;
  // As a CPP_NAME the copy takes the identifier branch even if the lexeme was an operator word.
  // That branch never looks at the preprocessor, which is why null can be passed.
  copy.kind = CPP_NAME;
  unsigned char *start = reinterpret_cast<unsigned char *>(text.data());
  unsigned char *end = cpp_write_spelling(nullptr, &copy, start, false);
  fwrite(start, 1, size_t(end - start), stream);
}

void cpp_print_rest_of_line(cpp_preprocessor *pfile, FILE *stream) {
  const cpp_lexeme *lexeme = cpp_next_token(pfile);
  bool first = true;
  while (lexeme->kind != CPP_EOF) {
    if (lexeme->kind != CPP_PADDING) {
      if (!first && (lexeme->flags & LEX_AFTER_SPACE)) putc(' ', stream);
      cpp_print_lexeme(lexeme, stream);
      first = false;
    }
    lexeme = cpp_next_token(pfile);
  }
  putc('\n', stream);
}

unsigned char *cpp_line_to_text(cpp_preprocessor *pfile, const unsigned char *directive_name) {
  std::string text;
  if (directive_name) {
    text += '#';
    text += reinterpret_cast<const char *>(directive_name);
    text += ' ';
  }
  // Marks the end of the directive prefix, whose blank is already there: "define" with the lexemes
  // A and 1 gives "#define A 1", not two blanks before A.
  size_t start = text.size();
  for (;;) {
    const cpp_lexeme *lexeme = cpp_next_token(pfile);
    if (lexeme->kind == CPP_EOF) break;
    if (lexeme->kind == CPP_PADDING) continue;
    if (text.size() != start && (lexeme->flags & LEX_AFTER_SPACE)) text += ' ';
    std::string spelled(cpp_lexeme_spelling_bound(lexeme) + 1, '\0');
    unsigned char *b = reinterpret_cast<unsigned char *>(spelled.data());
    unsigned char *e = cpp_write_spelling(pfile, lexeme, b, false);
    text.append(reinterpret_cast<char *>(b), size_t(e - b));
  }
  unsigned char *out = _cpp_unaligned_bytes(pfile, text.size() + 1);
  memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

// Looks at the kind of FIRST and the first character of SECOND, and may ask for a blank that is
// not strictly needed. Operator words count as names, since "and" before x would otherwise read as
// "andx".
bool cpp_needs_separator(cpp_preprocessor *pfile, const cpp_lexeme *first,
                         const cpp_lexeme *second) {
  cpp_lexeme_kind a = first->kind, b = second->kind;
  if (first->flags & LEX_OPERATOR_WORD) a = CPP_NAME;
  if (second->flags & LEX_OPERATOR_WORD) b = CPP_NAME;
  int c = -1;
  // c stays -1 when SECOND is no operator, so none of the character comparisons below can match.
  if (b <= CPP_LAST_OPERATOR && b != CPP_EOF) c = operator_spelling(second)[0];
  // Catches '+' before '=', which would lex as "+=", and also '+' before "==", whose first
  // character would be taken the same way.
  if (a <= CPP_LAST_EQ && c == '=') return true;
  // Reads val.text, so it is called only for a CPP_NUMBER. After the name x, 12 would merge into
  // x12, but .5 starts with a dot and stays apart.
  auto idchar_number = [&]() {
    const cpp_counted_text &t = second->val.text;
    for (uint32_t i = 0; i < t.length; i++) {
      unsigned char ch = t.text[i];
      bool id = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                ch == '_' || (ch == '$' && pfile->settings.dollars_in_identifiers);
      if (!id) return false;
    }
    return true;
  };
  switch (a) {
    case CPP_GREATER:
      return c == '>';
    // ':' and '%' matter because "<:" and "<%" are digraphs, just as "%:", "%>" and ":>" are in
    // the cases for CPP_MOD and CPP_COLON.
    case CPP_LESS:
      return c == ':' || c == '<' || c == '%';
    case CPP_PLUS:
      return c == '+';
    case CPP_MINUS:
      return c == '-' || c == '>';
    case CPP_DIV:
      return c == '/' || c == '*';
    case CPP_MOD:
    case CPP_COLON:
      return c == ':' || c == '>';
    case CPP_AND:
      return c == '&';
    case CPP_OR:
      return c == '|';
    case CPP_DEREF:
      return c == '*';
    case CPP_DOT:
      return c == '.' || c == '%' || b == CPP_NUMBER;
    case CPP_HASH:
      return c == '#' || c == '%';
    // A name directly before a quote may become its prefix: L and "x" would lex as one wide
    // string.
    case CPP_NAME:
      return b == CPP_NAME || b == CPP_CHAR || b == CPP_STRING ||
             (b == CPP_NUMBER && idchar_number());
    // A number takes in a sign after an exponent letter, so 1e and + would lex as "1e+". The
    // digits are not examined: 12 before + gets a blank as well.
    case CPP_NUMBER:
      return b == CPP_NUMBER || b == CPP_NAME || c == '.' || c == '+' || c == '-';
    case CPP_OTHER:
      // A backslash and the name u00e9 would together read as a universal character name.
      if (first->val.text.text[0] == '\\' && b == CPP_NAME) return true;
      if (pfile->settings.objc && first->val.text.text[0] == '@' &&
          (b == CPP_NAME || b == CPP_STRING))
        return true;
      return false;
    case CPP_STRING:
    case CPP_WSTRING:
    case CPP_STRING16:
    case CPP_STRING32:
    case CPP_UTF8STRING:
      // With user-defined literals, a name straight after a string becomes its suffix. A literal
      // that starts with a letter, such as L'a', would be taken the same way.
      if (!pfile->settings.user_literals) return false;
      if (b == CPP_NAME) return true;
      if (b >= CPP_NUMBER && b <= CPP_COMMENT) {
        unsigned char ch = second->val.text.text[0];
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_';
      }
      return false;
    default:
      return false;
  }
}
