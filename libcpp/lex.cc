// Input buffers, line cleaning and the lexer: logical lines are cleaned in
// place (backslash-newlines joined, trigraphs replaced, each change leaving
// a line mark), then cut into lexemes that live in reusable lexeme runs.
#include <cctype>
#include <cstring>
#include <string>

#include "libcpp/internal.h"

namespace {

// Returns 0 for a character that ends no trigraph, so callers use the result both as the
// replacement and as the test for a match.
constexpr unsigned char make_trigraph(unsigned char c) {
  switch (c) {
    case '=':
      return '#';
    case '(':
      return '[';
    case '/':
      return '\\';
    case ')':
      return ']';
    case '\'':
      return '^';
    case '<':
      return '{';
    case '!':
      return '|';
    case '>':
      return '}';
    case '-':
      return '~';
    default:
      return 0;
  }
}

// Built at compile time, so a lookup is one array read. The loop counter is a plain unsigned
// because an unsigned char could never reach 256 and would loop forever.
struct trigraph_table {
  unsigned char map[256];
  constexpr trigraph_table() : map() {
    for (unsigned c = 0; c < 256; c++) map[c] = make_trigraph(static_cast<unsigned char>(c));
  }
};

constexpr trigraph_table trigraphs;

// NUL counts as a blank here, so a backslash followed by stray NULs or spaces and then a newline
// still joins the lines.
inline bool is_blank(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\0';
}
inline bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool is_letter(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
inline bool is_idnum(unsigned char c) { return is_letter(c) || is_digit(c); }

// pos is a place in the cleaned text, not in the text as read. kind is '\\' for a joined line, ' '
// for one with blanks after the backslash, '\n' for the line's end, or the third character of a
// trigraph. The capacity grows 0, 200, 600, 1400, and clearing the vector between lines keeps it,
// so marks seldom allocate.
void add_line_mark(cpp_input_buffer *buffer, const unsigned char *pos, unsigned kind) {
  if (buffer->marks.size() == buffer->marks.capacity())
    buffer->marks.reserve(buffer->marks.capacity() * 2 + 200);
  buffer->marks.push_back({pos, kind});
}

void warn_line_mark(cpp_preprocessor *pfile, const char *format, unsigned column) {
  cpp_report_at(pfile, LEVEL_WARNING, pfile->line_table ? pfile->line_table->highest_line : 0,
                column, format);
}

}  // namespace

// The run owns its array through storage; base and limit are plain pointers into it, with limit
// one past the last slot. The trailing () zero-initializes the lexemes. prev is not set here, so a
// caller that chains runs must set it.
void _cpp_init_lexeme_run(cpp_lexeme_run *run, unsigned count) {
  run->storage.reset(new cpp_lexeme[count]());
  run->base = run->storage.get();
  run->limit = run->base + count;
  run->next = nullptr;
}

// Runs are added on demand and stay linked, so a later pass over the same chain reuses them
// instead of allocating again.
cpp_lexeme_run *next_lexeme_run(cpp_lexeme_run *run) {
  if (run->next == nullptr) {
    run->next = new cpp_lexeme_run();
    run->next->prev = run;
    _cpp_init_lexeme_run(run->next, 250);
  }
  return run->next;
}

// base_run is a member of the preprocessor and is not deleted; just the runs chained after it are.
// next is read before the delete because the node is gone afterwards. cur_run and cur_token are
// left alone, so they must not be used afterwards if they pointed into a freed run.
void _cpp_free_lexeme_runs(cpp_preprocessor *pfile) {
  cpp_lexeme_run *run = pfile->base_run.next;
  while (run) {
    cpp_lexeme_run *next = run->next;
    delete run;
    run = next;
  }
  pfile->base_run.next = nullptr;
}

void _cpp_increment_line(cpp_preprocessor *pfile, unsigned hint) {
  line_maps *set = pfile->line_table;
  if (set == nullptr || set->ordinary.empty()) return;
  const line_map *map = &set->ordinary.back();
  if (set->highest_line < map->start) return;
  unsigned line = map->first_line + ((set->highest_line - map->start) >> map->column_bits);
  line_maps_start_line(set, line + 1, hint);
}

// Prepares one logical line: afterwards cur and line_base are at its start, it ends in exactly one
// '\n', and next_line points past the text consumed. Clearing the marks drops those of the old
// line, so callers must apply pending marks before asking for a new line.
void _cpp_clean_next_line(cpp_preprocessor *pfile) {
  cpp_input_buffer *buffer = pfile->buffer;
  buffer->cur_mark = 0;
  buffer->marks.clear();
  buffer->need_line = false;
  // The line is rewritten where it stands, so the buffer's text has to be writable. The scans
  // below have no bounds test of their own and count on a newline or carriage return at limit to
  // stop them.
  unsigned char *s = const_cast<unsigned char *>(buffer->next_line);
  const unsigned char *limit = buffer->limit;
  buffer->cur = buffer->line_base = s;

  // Text from this kind of buffer gets no joining and no trigraph replacement; just its line
  // ending is normalized, with "\r\n" taken as one ending.
  if (buffer->from_stage3) {
    while (*s != '\n' && *s != '\r') s++;
    unsigned char *end = s;
    if (*s == '\r' && s < limit && s[1] == '\n') s++;
    *end = '\n';
    add_line_mark(buffer, end + 1, '\n');
    buffer->next_line = s + 1;
    return;
  }

  unsigned char *d = s;  // write position; never ahead of s
  unsigned char *logical_start = s;
  for (;;) {
    unsigned char c = *s++;
    if (c == '\n' || c == '\r') {
      unsigned char *terminator = s - 1;
      // "\r\n" is one line ending. The '\n' is looked at only while the '\r' lies before limit, so
      // nothing past the terminator at limit is read.
      if (c == '\r' && terminator < limit && *s == '\n') s++;
      // A terminator at limit is the one that closes the buffer, not a line of the text, so it
      // ends the logical line even after a backslash. next_line then becomes limit + 1, which
      // other methods use as the sign that the line ran into the end.
      if (terminator >= limit) break;
      // Step back over blanks to a backslash that joins the next line.
      unsigned char *p = d;
      while (p > logical_start && is_blank(p[-1])) p--;
      // Moving d back to the backslash drops it and the blanks after it, so the next physical line
      // is copied right behind. "ab\" followed by "cd" becomes "abcd\n", with a '\\' mark at
      // offset 2 and the '\n' mark at offset 5.
      if (p > logical_start && p[-1] == '\\') {
        add_line_mark(buffer, p - 1, p == d ? '\\' : ' ');
        d = p - 1;
        if (s > limit) break;
        continue;
      }
      break;
    }
    if (c == '?' && s[0] == '?' && trigraphs.map[s[1]]) {
      add_line_mark(buffer, d, s[1]);
      if (pfile->settings.trigraphs) {
        *d++ = trigraphs.map[s[1]];
        s += 2;
        continue;
      }
    }
    *d++ = c;
  }
  *d = '\n';
  // The end mark sits one past the newline, so it is reached only after the lexer has consumed the
  // newline itself.
  add_line_mark(buffer, d + 1, '\n');
  buffer->next_line = s;
}

// Handles the marks at or before cur and advances cur_mark, so each one takes effect once. This is
// where the line number catches up with joined lines, which makes it necessary before any location
// is taken. in_comment silences the warnings about spaces and trigraphs but not the line counting.
void _cpp_apply_line_marks(cpp_preprocessor *pfile, bool in_comment) {
  cpp_input_buffer *buffer = pfile->buffer;
  for (;;) {
    if (buffer->cur_mark >= buffer->marks.size()) return;
    const cpp_line_mark &mark = buffer->marks[buffer->cur_mark];
    if (mark.pos > buffer->cur) return;
    buffer->cur_mark++;
    unsigned column = unsigned(mark.pos - buffer->line_base + 1);
    if (mark.kind == '\\' || mark.kind == ' ') {
      if (mark.kind == ' ' && !in_comment)
        warn_line_mark(pfile, "backslash and newline separated by space", column);
      // next_line is limit + 1 when the logical line ran into the terminator at limit. Pulling it
      // back to limit also keeps a further joined-line mark of the same line from repeating the
      // message.
      if (buffer->next_line > buffer->limit) {
        cpp_report_pedantic(pfile, WARN_NONE, "backslash-newline at end of file");
        buffer->next_line = buffer->limit;
      }
      // Columns after a joined line count from the join. Without this the text of the second
      // physical line would get columns that continue those of the first.
      buffer->line_base = mark.pos;
      _cpp_increment_line(pfile, 0);
    } else if (mark.kind == '\n' || mark.kind == 0) {
      // The end of the line, or a mark the raw-string lexer consumed.
    } else if (trigraphs.map[mark.kind & 0xFF]) {
      if (pfile->settings.warn_trigraphs && !in_comment) {
        if (pfile->settings.trigraphs)
          cpp_report_warning_at(pfile, WARN_TRIGRAPHS, pfile->line_table->highest_line, column,
                                "trigraph ??%c converted to %c", int(mark.kind),
                                int(trigraphs.map[mark.kind]));
        else
          cpp_report_warning_at(pfile, WARN_TRIGRAPHS, pfile->line_table->highest_line, column,
                                "trigraph ??%c ignored, use -trigraphs to enable", int(mark.kind));
      }
    }
  }
}

// Makes sure the current buffer has a cleaned line to read, going back to the including buffers as
// the inner ones run out. False means the caller must produce an end-of-input lexeme.
bool _cpp_fetch_line(cpp_preprocessor *pfile) {
  // A directive ends with its line, so no further line may be fetched until in_directive is
  // cleared. need_line stays set, and the first fetch afterwards moves on.
  if (pfile->state.in_directive) return false;
  for (;;) {
    cpp_input_buffer *buffer = pfile->buffer;
    if (buffer == nullptr) return false;
    if (!buffer->need_line) return true;
    if (buffer->next_line < buffer->limit) {
      _cpp_clean_next_line(pfile);
      return true;
    }
    // While macro arguments are being collected the buffer is not popped: an argument list may
    // cross lines but not the end of its buffer.
    if (pfile->state.parsing_args) return false;
    if (buffer->text != buffer->limit && buffer->next_line > buffer->limit && !buffer->from_stage3)
      buffer->next_line = buffer->limit;
    // The last buffer stays until the run is finished.
    if (buffer->prev == nullptr && !buffer->return_at_eof) return false;
    // Read before the pop, which takes this buffer off the stack. When it is set, reading stops
    // here and does not run on into the buffer below.
    bool return_at_eof = buffer->return_at_eof;
    _cpp_pop_input(pfile);
    if (pfile->buffer == nullptr || return_at_eof) return false;
  }
}

bool _cpp_pass_block_comment(cpp_preprocessor *pfile) {
  cpp_input_buffer *buffer = pfile->buffer;
  const unsigned char *cur = buffer->cur;  // at the '*'
  cur++;
  if (*cur == '/') cur++;
  for (;;) {
    unsigned char c = *cur++;
    if (c == '/') {
      // The test looks backwards from a '/', so only slashes need care. A '*' and '/' parted by a
      // backslash-newline are already adjacent after cleaning and close the comment; parted by a
      // real newline they do not, as the byte before a line's start is a line ending.
      if (cur[-2] == '*') break;
      if (pfile->settings.warn_comments && cur[0] == '*' && cur[1] != '/') {
        buffer->cur = cur;
        cpp_report_warning_at(pfile, WARN_COMMENTS, pfile->line_table->highest_line,
                              unsigned(cur - buffer->line_base), "\"/*\" within comment");
      }
    } else if (c == '\n') {
      // The order matters: the marks of the finished line are applied while they still exist, then
      // the next line is cleaned, then the line number advances. The scan for end measures the new
      // line so that its length can be passed on as the column hint.
      buffer->cur = cur - 1;
      _cpp_apply_line_marks(pfile, true);
      if (buffer->next_line >= buffer->limit) return true;
      _cpp_clean_next_line(pfile);
      const unsigned char *end = buffer->cur;
      while (*end != '\n') end++;
      _cpp_increment_line(pfile, unsigned(end - buffer->line_base));
      cur = buffer->cur;
    }
  }
  buffer->cur = cur;
  _cpp_apply_line_marks(pfile, true);
  return false;
}

namespace {

// Skips a // comment; true when it went on over a backslash-newline.
bool pass_line_comment(cpp_preprocessor *pfile) {
  // Continuation lines were joined during cleaning, so the first '\n' is the true end of the
  // comment. Applying the marks then raises highest_line if a join was passed, and comparing it
  // with the earlier value tells whether the comment spanned lines. The '\n' itself is left for
  // the lexer.
  cpp_input_buffer *buffer = pfile->buffer;
  source_loc before = pfile->line_table ? pfile->line_table->highest_line : 0;
  while (*buffer->cur != '\n') buffer->cur++;
  _cpp_apply_line_marks(pfile, true);
  return pfile->line_table && pfile->line_table->highest_line != before;
}

void skip_blanks(cpp_preprocessor *pfile) {
  cpp_input_buffer *buffer = pfile->buffer;
  bool saw_nul = false;
  // Starts one byte back because the caller has already consumed the first blank, which must be
  // looked at too in case it is a NUL, form feed or vertical tab. A whole run of blanks gives at
  // most one warning about NULs.
  const unsigned char *cur = buffer->cur - 1;
  for (;;) {
    unsigned char c = *cur;
    if (c == '\0')
      saw_nul = true;
    else if ((c == '\f' || c == '\v') && pfile->state.in_directive && pfile->settings.pedantic)
      cpp_report_pedantic(pfile, WARN_NONE, "%s in preprocessing directive",
                          c == '\f' ? "form feed" : "vertical tab");
    else if (!(c == ' ' || c == '\t' || c == '\f' || c == '\v'))
      break;
    cur++;
  }
  if (saw_nul) cpp_report(pfile, LEVEL_WARNING, "null character(s) ignored");
  buffer->cur = cur;
}

bool dollar_ok(cpp_preprocessor *pfile) {
  if (!pfile->settings.dollars_in_identifiers) return false;
  if (pfile->settings.warn_dollars && !pfile->state.skipping) {
    // Cleared on first use, so the message appears once for the whole run. Text being skipped
    // neither reports nor uses up that one message.
    pfile->settings.warn_dollars = 0;
    cpp_report_pedantic(pfile, WARN_NONE, "'$' in identifier or number");
  }
  return true;
}

// Takes a "$" or a UCN that continues (or, when first, starts) an
// identifier at the buffer's position; false, position kept, otherwise.
bool continues_identifier(cpp_preprocessor *pfile, bool first, cpp_normalize_state *nst) {
  cpp_input_buffer *buffer = pfile->buffer;
  const unsigned char *cur = buffer->cur;
  if (*cur == '$') {
    if (!dollar_ok(pfile)) return false;
    buffer->cur = cur + 1;
    return true;
  }
  if (pfile->settings.extended_identifiers && cur[0] == '\\' && (cur[1] == 'u' || cur[1] == 'U')) {
    const unsigned char *p = cur + 2;
    // The 1 or 2 tells the check whether the character stands at the start or inside of an
    // identifier. p is a local copy, so a refused UCN leaves the buffer's position untouched.
    if (_cpp_valid_ucn(pfile, &p, buffer->limit, first ? 1 : 2, nst)) {
      buffer->cur = p;
      return true;
    }
  }
  return false;
}

void warn_unnormalized(cpp_preprocessor *pfile, const cpp_normalize_state &nst,
                       const unsigned char *spelling, size_t length) {
  if (nst.level > pfile->settings.warn_normalize && !pfile->state.skipping)
    cpp_report_warning(pfile, WARN_NORMALIZE, "`%.*s' is not in NFC", int(length),
                       reinterpret_cast<const char *>(spelling));
}

// An identifier from base (its first byte already taken, unless it starts
// with "$" or a UCN, which the slow path takes again).
cpp_ident *lex_name(cpp_preprocessor *pfile, const unsigned char *base) {
  cpp_input_buffer *buffer = pfile->buffer;
  const unsigned char *cur = buffer->cur;
  // The hash is built while the characters are scanned, so an ordinary name is read once and
  // looked up without a second pass. It has to cover the first byte, which the caller has already
  // consumed.
  uint32_t hash = ident_hash_step(0, *base);
  while (is_idnum(*cur)) hash = ident_hash_step(hash, *cur++);
  cpp_ident *node;
  // A '$' or a backslash next to the plain characters means the fast scan may have stopped too
  // early. The slow path starts again from base, discards the hash, and takes the name piece by
  // piece. In "foo\" the backslash starts no UCN, so the result is still the name "foo".
  if (*cur == '$' || *base == '$' || *cur == '\\' || *base == '\\') {
    cpp_normalize_state nst;
    bool ucn = false;
    buffer->cur = base;
    bool first = true;
    for (;;) {
      if (is_idnum(*buffer->cur) && !(first && is_digit(*buffer->cur))) {
        nst.previous = *buffer->cur++;
        nst.prev_class = 0;
      } else if (*buffer->cur == '\\' && continues_identifier(pfile, first, &nst)) {
        ucn = true;
      } else if (!(*buffer->cur == '$' && continues_identifier(pfile, first, &nst))) {
        break;
      }
      first = false;
    }
    // The length can be 0 when base holds a UCN or '$' that was refused. lex_direct notices this
    // because cur is still equal to base.
    size_t length = size_t(buffer->cur - base);
    node = ucn ? _cpp_ucn_identifier(pfile, base, length)
               : ident_table_lookup(pfile->table, base, length, true);
    warn_unnormalized(pfile, nst, base, length);
  } else {
    buffer->cur = cur;
    node = ident_table_lookup_hashed(pfile->table, base, size_t(cur - base),
                                     ident_hash_finish(hash, size_t(cur - base)), true);
  }
  // One flag guards all the rarer checks, so an ordinary name costs a single test. A node that
  // needs one of the diagnostics below must therefore carry ID_CHECK_ON_LEX as well as its own
  // flag.
  if ((node->flags & ID_CHECK_ON_LEX) && !pfile->state.skipping) {
    if ((node->flags & ID_POISONED) && !pfile->state.poisoned_ok)
      cpp_report(pfile, LEVEL_ERROR, "attempt to use poisoned \"%s\"",
                 reinterpret_cast<const char *>(node->spelling));
    if (node == pfile->spec_va_args && !pfile->state.va_args_ok)
      cpp_report_pedantic(pfile, WARN_NONE,
                          "__VA_ARGS__ can only appear in the expansion of a C99 variadic macro");
    if (node->flags & ID_WARN_OPERATOR)
      cpp_report_warning(pfile, WARN_CXX_OPERATOR_NAMES,
                         "identifier \"%s\" is a special operator name in C++",
                         reinterpret_cast<const char *>(node->spelling));
  }
  return node;
}

// Takes a preprocessing number, which is wider than a valid constant: "1.2.3" and "0xe+1" are each
// one lexeme. A sign belongs to it only after an exponent letter, so "0x1p-3" is one lexeme with
// extended_numbers and "0x1p", "-", "3" without. The caller has consumed at least one byte, so
// cur[-1] is always part of the number.
void lex_pp_number(cpp_preprocessor *pfile, cpp_lexeme *result, const unsigned char *base) {
  cpp_input_buffer *buffer = pfile->buffer;
  const unsigned char *cur = buffer->cur;
  for (;;) {
    unsigned char c = *cur;
    if (is_idnum(c) || c == '.') {
      cur++;
    } else if ((c == '+' || c == '-') &&
               (cur[-1] == 'e' || cur[-1] == 'E' ||
                ((cur[-1] == 'p' || cur[-1] == 'P') && pfile->settings.extended_numbers))) {
      cur++;
    } else if (c == '\'' && pfile->settings.digit_separators && is_idnum(cur[1])) {
      cur++;
    } else if (c == '$' || c == '\\') {
      cpp_normalize_state nst;
      buffer->cur = cur;
      if (!continues_identifier(pfile, false, &nst)) break;
      cur = buffer->cur;
    } else {
      break;
    }
  }
  buffer->cur = cur;
  _cpp_make_literal(pfile, result, base, size_t(cur - base), CPP_NUMBER);
}

// Whether the identifier spelled from BEGIN to END is a macro (nothing is
// entered).
bool names_macro(cpp_preprocessor *pfile, const unsigned char *begin, const unsigned char *end) {
  return cpp_is_defined_name(pfile, begin, size_t(end - begin));
}

// base is the first byte of the lexeme, prefix included, while cur is just after the opening quote
// or '<'. The delimiter is therefore read from cur[-1] and the encoding from base: for u8"x" these
// are '"' and "u8".
void lex_quoted(cpp_preprocessor *pfile, cpp_lexeme *result, const unsigned char *base) {
  cpp_input_buffer *buffer = pfile->buffer;
  const unsigned char *cur = buffer->cur;  // after the opening quote
  unsigned char terminator = cur[-1];
  cpp_lexeme_kind kind;
  if (terminator == '"')
    kind = *base == 'L'   ? CPP_WSTRING
           : *base == 'U' ? CPP_STRING32
           : *base == 'u' ? (base[1] == '8' ? CPP_UTF8STRING : CPP_STRING16)
                          : CPP_STRING;
  else if (terminator == '\'')
    kind = *base == 'L'   ? CPP_WCHAR
           : *base == 'U' ? CPP_CHAR32
           : *base == 'u' ? CPP_CHAR16
                          : CPP_CHAR;
  else {
    kind = CPP_HEADER_NAME;
    terminator = '>';
  }
  bool saw_nul = false;
  for (;;) {
    unsigned char c = *cur++;
    if (c == '\\' && kind != CPP_HEADER_NAME && *cur != '\n') {
      cur++;
    } else if (c == terminator) {
      break;
    } else if (c == '\n') {
      cur--;
      if (kind == CPP_HEADER_NAME) {
        // Not a header name after all: the caller lexes a '<'.
        result->kind = CPP_LESS;
        return;
      }
      // An unterminated literal becomes one CPP_OTHER lexeme that holds the rest of the line. cur
      // was moved back onto the newline so that the line still ends normally.
      kind = CPP_OTHER;
      if (pfile->settings.language != LANG_ASM)
        cpp_report_pedantic(pfile, WARN_NONE, "missing terminating %c character", int(terminator));
      break;
    } else if (c == '\0') {
      saw_nul = true;
    }
  }
  if (saw_nul && !pfile->state.skipping)
    cpp_report(pfile, LEVEL_WARNING, "null character(s) preserved in literal");
  if (kind != CPP_OTHER && kind != CPP_HEADER_NAME && pfile->settings.user_literals &&
      is_letter(*cur)) {
    const unsigned char *suffix = cur;
    while (is_idnum(*cur)) cur++;
    // A macro name directly after the quote stays a lexeme of its own: in "%"PRId64 with PRId64
    // defined, the literal ends at the quote and the macro can expand. An undefined name, as in
    // "abc"_s, joins the literal and changes its kind.
    if (names_macro(pfile, suffix, cur)) {
      if (pfile->settings.warn_literal_suffix && !pfile->state.skipping)
        cpp_report_warning(pfile, WARN_LITERAL_SUFFIX,
                           "invalid suffix on literal; C++11 requires a space between literal "
                           "and string macro");
      cur = suffix;
    } else if (terminator == '"') {
      kind = cpp_userdef_string_mark(kind);
    } else {
      kind = cpp_userdef_char_mark(kind);
    }
  }
  buffer->cur = cur;
  _cpp_make_literal(pfile, result, base, size_t(cur - base), kind);
}

// A raw string: quote is just after the opening '"'.  Line cleaning is undone
// inside it (backslash-newlines and trigraphs come back as written) and it
// may go on over several lines.
void lex_raw_string(cpp_preprocessor *pfile, cpp_lexeme *result, const unsigned char *base,
                    const unsigned char *quote, cpp_lexeme_kind kind) {
  cpp_input_buffer *buffer = pfile->buffer;
  const unsigned char *p = quote;
  // The range test already rules out spaces, control characters and NUL. The NUL matters because
  // strchr would find it at the end of its string.
  auto delimiter_char = [](unsigned char d) {
    return d >= '!' && d <= '~' && !strchr("$()@\\`", d);
  };
  while (p - quote < 16 && delimiter_char(*p)) p++;
  // Takes a seventeenth character if there is one, so that p - quote > 16 separates a delimiter
  // that is too long from a bad character after exactly 16.
  if (p - quote == 16 && delimiter_char(*p)) p++;
  if (*p != '(' || p - quote > 16) {
    unsigned column = unsigned(p - buffer->line_base + 1);
    source_loc where = result->location;
    if (p - quote > 16)
      cpp_report_at(pfile, LEVEL_ERROR, where, column,
                    "raw string delimiter longer than 16 characters");
    else if (*p == '\n')
      cpp_report_at(pfile, LEVEL_ERROR, where, column, "invalid new-line in raw string delimiter");
    else
      cpp_report_at(pfile, LEVEL_ERROR, where, column,
                    "invalid character '%c' in raw string delimiter", int(*p));
    // The prefix up to the quote is a lexeme of its own; lexing goes on at
    // the quote.
    buffer->cur = quote - 1;
    _cpp_make_literal(pfile, result, base, size_t(quote - 1 - base), CPP_OTHER);
    return;
  }
  std::string delimiter(reinterpret_cast<const char *>(quote), size_t(p - quote));
  // For R"ab(x)ab" the delimiter is "ab" and closing is )ab" in full. text begins with everything
  // from the prefix through the '(', because the lexeme keeps its whole spelling.
  std::string closing = ")" + delimiter + "\"";
  std::string text(reinterpret_cast<const char *>(base), size_t(p + 1 - base));
  p++;
  for (;;) {
    // Undo the cleaning marks at this position.
    bool skip_byte = false;
    while (buffer->cur_mark < buffer->marks.size() && buffer->marks[buffer->cur_mark].pos <= p) {
      cpp_line_mark &mark = buffer->marks[buffer->cur_mark];
      // The end mark lies beyond the newline and restores nothing, so it is left in place.
      if (mark.kind == '\n') break;
      buffer->cur_mark++;
      if (mark.kind == '\\' || mark.kind == ' ') {
        text += '\\';
        if (mark.kind == ' ') text += ' ';
        text += '\n';
        buffer->line_base = mark.pos;
        _cpp_increment_line(pfile, 0);
      } else if (mark.kind != 0 && pfile->settings.trigraphs) {
        text += "??";
        text += char(mark.kind);
        skip_byte = true;
      }
      mark.kind = 0;
    }
    unsigned char c = *p;
    if (skip_byte) {
      p++;
    } else if (c == '\n') {
      // A directive cannot continue on another line, and past limit there is nothing to read. cur
      // is left at the newline so the line, and with it the directive, ends normally.
      if (pfile->state.in_directive || buffer->next_line >= buffer->limit) {
        cpp_report(pfile, LEVEL_ERROR, "unterminated raw string");
        buffer->cur = p;
        _cpp_make_literal(pfile, result, reinterpret_cast<const unsigned char *>(text.data()),
                          text.size(), CPP_OTHER);
        return;
      }
      // The newline is part of the string. Cleaning the next line replaces marks, cur and
      // line_base, so p is taken from the buffer again and the loop restarts to see the new line's
      // marks first.
      text += '\n';
      buffer->cur = p;
      _cpp_increment_line(pfile, 0);
      _cpp_clean_next_line(pfile);
      p = buffer->cur;
      continue;
    } else {
      text += char(c);
      p++;
    }
    // Only a '"' can complete the closing sequence, so the end of text is compared just then. In
    // R"ab(x)" y)ab" the first quote follows ")" without the delimiter and the string goes on.
    if (c == '"' && text.size() >= closing.size() &&
        text.compare(text.size() - closing.size(), closing.size(), closing) == 0)
      break;
  }
  buffer->cur = p;
  if (pfile->settings.user_literals && is_letter(*p)) {
    while (is_idnum(*p)) text += char(*p++);
    buffer->cur = p;
    kind = cpp_userdef_string_mark(kind);
  }
  _cpp_make_literal(pfile, result, reinterpret_cast<const unsigned char *>(text.data()),
                    text.size(), kind);
}

void save_comment(cpp_preprocessor *pfile, cpp_lexeme *result, const unsigned char *from,
                  bool line_comment) {
  // from points at the character after the opening '/'.
  const unsigned char *end = pfile->buffer->cur;
  // Counts the opening '/', which lies before from. For "//ab" the distance from from to end is 3,
  // so length is 4.
  size_t length = size_t(end - from) + 1;
  if (line_comment && (pfile->state.in_directive || pfile->state.parsing_args)) {
    // Written as a block comment so that it cannot swallow what follows.
    unsigned char *text = _cpp_unaligned_bytes(pfile, length + 3);
    text[0] = '/';
    memcpy(text + 1, from, length - 1);
    text[1] = '*';
    for (size_t i = 2; i < length; i++)
      if (text[i] == '/' && (text[i - 1] == '*' || text[i + 1] == '*')) text[i] = '|';
    text[length] = '*';
    text[length + 1] = '/';
    text[length + 2] = '\0';
    result->kind = CPP_COMMENT;
    result->val.text.text = text;
    result->val.text.length = uint32_t(length + 2);
    return;
  }
  unsigned char *text = _cpp_unaligned_bytes(pfile, length + 1);
  text[0] = '/';
  memcpy(text + 1, from, length - 1);
  text[length] = '\0';
  result->kind = CPP_COMMENT;
  result->val.text.text = text;
  result->val.text.length = uint32_t(length);
}

// Two-character operators: the second character c2 makes kind2.
bool lex_operator(cpp_preprocessor *pfile, cpp_lexeme *result, unsigned char c) {
  cpp_input_buffer *buffer = pfile->buffer;
  const unsigned char *cur = buffer->cur;
  const cpp_settings &s = pfile->settings;
  // n counts the characters beyond the first, which the caller has already consumed. Characters
  // further ahead are read only after the nearer one has matched something other than the newline,
  // so looking ahead does not leave the line.
  auto take = [&](cpp_lexeme_kind kind, unsigned n) {
    result->kind = kind;
    buffer->cur = cur + n;
  };
  switch (c) {
    case '<':
      if (*cur == '=')
        take(CPP_LESS_EQ, 1);
      else if (*cur == '<')
        cur[1] == '=' ? take(CPP_LSHIFT_EQ, 2) : take(CPP_LSHIFT, 1);
      else if (s.digraphs && *cur == ':') {
        // The C++11 exception for "<::": in foo<::bar> the '<' stands alone and "::" follows,
        // instead of "<:" being read as '['. With another ':' or a '>' next, the digraph is kept.
        if (s.cplusplus && s.language != LANG_EXT_CXX98 && s.language != LANG_STD_CXX98 &&
            cur[1] == ':' && cur[2] != ':' && cur[2] != '>')
          take(CPP_LESS, 0);
        else {
          take(CPP_OPEN_SQUARE, 1);
          // A digraph gets the kind of the ordinary spelling, and the flag alone records the
          // difference. It also makes _cpp_same_lexeme treat "<:" and "[" as different.
          result->flags |= LEX_DIGRAPH;
        }
      } else if (s.digraphs && *cur == '%') {
        take(CPP_OPEN_BRACE, 1);
        result->flags |= LEX_DIGRAPH;
      } else
        take(CPP_LESS, 0);
      return true;
    case '>':
      if (*cur == '=')
        take(CPP_GREATER_EQ, 1);
      else if (*cur == '>')
        cur[1] == '=' ? take(CPP_RSHIFT_EQ, 2) : take(CPP_RSHIFT, 1);
      else
        take(CPP_GREATER, 0);
      return true;
    case '%':
      if (*cur == '=')
        take(CPP_MOD_EQ, 1);
      else if (s.digraphs && *cur == ':') {
        // All four characters of "%:%:" are needed for the paste operator. "%:%" followed by
        // anything else gives a '#' digraph and leaves the second '%' for the next call.
        if (cur[1] == '%' && cur[2] == ':') {
          take(CPP_PASTE, 3);
          result->val.paste_pos = 0;
        } else
          take(CPP_HASH, 1);
        result->flags |= LEX_DIGRAPH;
      } else if (s.digraphs && *cur == '>') {
        take(CPP_CLOSE_BRACE, 1);
        result->flags |= LEX_DIGRAPH;
      } else
        take(CPP_MOD, 0);
      return true;
    case '.':
      // Two dots without a third are two separate CPP_DOT lexemes.
      if (*cur == '.' && cur[1] == '.')
        take(CPP_ELLIPSIS, 2);
      else if (*cur == '*' && s.cplusplus)
        take(CPP_DOT_STAR, 1);
      else
        take(CPP_DOT, 0);
      return true;
    case '+':
      *cur == '+' ? take(CPP_PLUS_PLUS, 1) : *cur == '=' ? take(CPP_PLUS_EQ, 1) : take(CPP_PLUS, 0);
      return true;
    case '-':
      if (*cur == '>')
        (s.cplusplus && cur[1] == '*') ? take(CPP_DEREF_STAR, 2) : take(CPP_DEREF, 1);
      else
        *cur == '-'   ? take(CPP_MINUS_MINUS, 1)
        : *cur == '=' ? take(CPP_MINUS_EQ, 1)
                      : take(CPP_MINUS, 0);
      return true;
    case '&':
      *cur == '&' ? take(CPP_AND_AND, 1) : *cur == '=' ? take(CPP_AND_EQ, 1) : take(CPP_AND, 0);
      return true;
    case '|':
      *cur == '|' ? take(CPP_OR_OR, 1) : *cur == '=' ? take(CPP_OR_EQ, 1) : take(CPP_OR, 0);
      return true;
    case ':':
      if (*cur == ':' && s.cplusplus)
        take(CPP_SCOPE, 1);
      else if (*cur == '>' && s.digraphs) {
        take(CPP_CLOSE_SQUARE, 1);
        result->flags |= LEX_DIGRAPH;
      } else
        take(CPP_COLON, 0);
      return true;
    case '*':
      *cur == '=' ? take(CPP_MULT_EQ, 1) : take(CPP_MULT, 0);
      return true;
    case '=':
      *cur == '=' ? take(CPP_EQ_EQ, 1) : take(CPP_EQ, 0);
      return true;
    case '!':
      *cur == '=' ? take(CPP_NOT_EQ, 1) : take(CPP_NOT, 0);
      return true;
    case '^':
      *cur == '=' ? take(CPP_XOR_EQ, 1) : take(CPP_XOR, 0);
      return true;
    case '#':
      if (*cur == '#') {
        take(CPP_PASTE, 1);
        result->val.paste_pos = 0;
      } else
        take(CPP_HASH, 0);
      return true;
    case '?':
      take(CPP_QUERY, 0);
      return true;
    case '~':
      take(CPP_COMPL, 0);
      return true;
    case ',':
      take(CPP_COMMA, 0);
      return true;
    case '(':
      take(CPP_OPEN_PAREN, 0);
      return true;
    case ')':
      take(CPP_CLOSE_PAREN, 0);
      return true;
    case '[':
      take(CPP_OPEN_SQUARE, 0);
      return true;
    case ']':
      take(CPP_CLOSE_SQUARE, 0);
      return true;
    case '{':
      take(CPP_OPEN_BRACE, 0);
      return true;
    case '}':
      take(CPP_CLOSE_BRACE, 0);
      return true;
    case ';':
      take(CPP_SEMICOLON, 0);
      return true;
    case '@':
      take(CPP_ATSIGN, 0);
      return true;
    // Not an operator: the caller makes a one-byte CPP_OTHER of it. '/' is not listed above
    // because lex_direct handles it together with comments.
    default:
      return false;
  }
}

// The direct lexer.  With fixed null the lexeme takes the next slot of the
// current run (which a fresh line may rewind); otherwise it fills fixed.
cpp_lexeme *lex_direct(cpp_preprocessor *pfile, cpp_lexeme *fixed) {
  // Claims a slot without a bounds check. _cpp_next_lexeme makes sure there is room first, and any
  // other caller with a null fixed must do the same.
  cpp_lexeme *result = fixed ? fixed : pfile->cur_token++;
fresh_line:
  // Cleared again for every new line, so a space seen at the end of one line does not mark the
  // first lexeme of the next.
  result->flags = 0;
  cpp_input_buffer *buffer = pfile->buffer;
  if (buffer == nullptr || buffer->need_line) {
    if (pfile->state.in_deferred_pragma) {
      result->kind = CPP_PRAGMA_EOL;
      pfile->state.in_deferred_pragma = false;
      if (!pfile->state.pragma_allow_expansion && pfile->state.prevent_expansion)
        pfile->state.prevent_expansion--;
      return result;
    }
    if (buffer == nullptr || !_cpp_fetch_line(pfile)) {
      result->kind = CPP_EOF;
      // The end of a directive belongs to the directive's line, not to the
      // line the lexer has moved on to.
      result->location = pfile->state.in_directive ? pfile->directive_line
                         : pfile->line_table       ? pfile->line_table->highest_line
                                                   : 0;
      if (!pfile->state.in_directive)
        result->flags = LEX_LINE_START;
      else
        pfile->eol_seen = true;
      return result;
    }
    // A new line reuses the slots from the start of the base run, overwriting the previous
    // lexemes. A pointer to a lexeme is therefore good only until the next line unless keep_tokens
    // is raised. result has changed, so its flags are set afresh below.
    if (fixed == nullptr && !pfile->keep_tokens) {
      pfile->cur_run = &pfile->base_run;
      result = pfile->base_run.base;
      pfile->cur_token = result + 1;
      _cpp_reset_scratch_lexemes(pfile);
    }
    result->flags = LEX_LINE_START;
    // Inside macro arguments a line break counts as white space before the next lexeme.
    if (pfile->state.parsing_args == 2) result->flags |= LEX_AFTER_SPACE;
  }
  // Fetching a line may have popped the buffer, so the local pointer is read again.
  buffer = pfile->buffer;
update_location:
  // Must come before the location is computed: the marks move highest_line and line_base, and both
  // go into it.
  if (buffer->cur_mark < buffer->marks.size() && buffer->cur >= buffer->marks[buffer->cur_mark].pos)
    _cpp_apply_line_marks(pfile, false);
  if (pfile->forced_location)
    result->location = *pfile->forced_location;
  else if (pfile->line_table)
    result->location =
        line_maps_column_location(pfile->line_table, unsigned(buffer->cur - buffer->line_base + 1));
  else
    result->location = 0;

  const unsigned char *base = buffer->cur;
  unsigned char c = *buffer->cur++;
  switch (c) {
    case ' ':
    case '\t':
    case '\f':
    case '\v':
    case '\0':
      result->flags |= LEX_AFTER_SPACE;
      skip_blanks(pfile);
      goto update_location;

    case '\n':
      // No new line is started once cur has reached limit after the newline, so an end of input
      // that follows keeps the current highest_line.
      if (buffer->cur < buffer->limit) _cpp_increment_line(pfile, 0);
      buffer->need_line = true;
      goto fresh_line;

    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
      lex_pp_number(pfile, result, base);
      break;

    case 'L':
    case 'u':
    case 'U':
    case 'R': {
      const cpp_settings &s = pfile->settings;
      const unsigned char *p = buffer->cur;
      bool literal = false;
      if (c == 'L' && (*p == '"' || *p == '\'')) {
        literal = true;
      } else if ((c == 'u' || c == 'U') && s.utf_literals) {
        // Both quotes may follow 'u' or 'U', but "u8" opens only a string here; in u8'a' the u8 is
        // lexed as a name.
        if (*p == '"' || *p == '\'')
          literal = true;
        else if (c == 'u' && p[0] == '8' && p[1] == '"') {
          p++;
          literal = true;
        }
      }
      if (literal) {
        // Moves past the opening quote, because lex_quoted finds the delimiter at cur[-1].
        buffer->cur = p + 1;
        lex_quoted(pfile, result, base);
        break;
      }
      if (s.raw_literals) {
        // R", LR", uR", UR" and u8R" open raw strings.
        const unsigned char *r = buffer->cur - 1;
        if (c != 'R') {
          r = buffer->cur;
          if (c == 'u' && *r == '8') r++;
          if (c != 'L' && !s.utf_literals) r = nullptr;
        }
        if (r && *r == 'R' && r[1] == '"') {
          cpp_lexeme_kind kind = c == 'L'   ? CPP_WSTRING
                                 : c == 'U' ? CPP_STRING32
                                 : c == 'u' ? (base[1] == '8' ? CPP_UTF8STRING : CPP_STRING16)
                                            : CPP_STRING;
          lex_raw_string(pfile, result, base, r + 2, kind);
          break;
        }
      }
      result->kind = CPP_NAME;
      result->val.node = lex_name(pfile, base);
      break;
    }

    case '"':
    case '\'':
      lex_quoted(pfile, result, base);
      break;

    case '/':
      if (*buffer->cur == '*') {
        if (_cpp_pass_block_comment(pfile)) cpp_report(pfile, LEVEL_ERROR, "unterminated comment");
      } else if (*buffer->cur == '/' &&
                 (pfile->settings.cplusplus_comments || (buffer->sysp != 0))) {
        // Reported once per buffer, with the flag kept in the buffer so that each input file gets
        // its own message.
        if (pfile->settings.language == LANG_EXT_C89 && pfile->settings.pedantic &&
            !buffer->warned_cplusplus_comments) {
          cpp_report_pedantic(pfile, WARN_NONE, "C++ style comments are not allowed in ISO C90");
          cpp_report_pedantic(pfile, WARN_NONE, "(this will be reported only once per input file)");
          buffer->warned_cplusplus_comments = true;
        }
        // The call comes first in the condition because it also does the skipping; it has to run
        // whether or not the warning is enabled.
        if (pass_line_comment(pfile) && pfile->settings.warn_comments)
          cpp_report_warning(pfile, WARN_COMMENTS, "multi-line comment");
      } else if (*buffer->cur == '=') {
        buffer->cur++;
        result->kind = CPP_DIV_EQ;
        break;
      } else {
        result->kind = CPP_DIV;
        break;
      }
      if (!pfile->state.save_comments) {
        result->flags |= LEX_AFTER_SPACE;
        goto update_location;
      }
      save_comment(pfile, result, base + 1, base[1] == '/');
      if (pfile->saved_comments.empty()) pfile->saved_comments.reserve(256);
      pfile->saved_comments.push_back(
          {reinterpret_cast<const char *>(result->val.text.text), result->location});
      break;

    case '<':
      // lex_quoted reports CPP_LESS when no '>' is found on the line. The position is then put
      // back just after the '<' and it is lexed as an operator, so "<<" and "<=" still work.
      if (pfile->state.angled_headers) {
        lex_quoted(pfile, result, base);
        if (result->kind != CPP_LESS) break;
        buffer->cur = base + 1;
      }
      lex_operator(pfile, result, c);
      break;

    case '$':
    case '\\': {
      // Peeked without side effects first: a lone "$" or "\\" is an OTHER.
      bool starts = false;
      if (c == '$') {
        starts = pfile->settings.dollars_in_identifiers;
      } else if (pfile->settings.extended_identifiers &&
                 (*buffer->cur == 'u' || *buffer->cur == 'U')) {
        unsigned digits = *buffer->cur == 'u' ? 4 : 8, n = 0;
        while (n < digits && isxdigit(buffer->cur[1 + n])) n++;
        starts = n == digits;
      }
      if (starts) {
        result->kind = CPP_NAME;
        result->val.node = lex_name(pfile, base);
        // The digits may be there and the character still not be allowed in a name. lex_name then
        // leaves cur at base, and one byte is taken as CPP_OTHER so that the lexer always moves
        // forward.
        if (buffer->cur > base) break;
        buffer->cur = base + 1;
      }
      _cpp_make_literal(pfile, result, base, 1, CPP_OTHER);
      break;
    }

    default:
      if (is_letter(c)) {
        result->kind = CPP_NAME;
        result->val.node = lex_name(pfile, base);
        // A named operator takes the kind stored in its node, so a parser sees the same kind as
        // for the symbol. The flag and the node are kept so that the spelling as a word is not
        // lost.
        if (result->val.node->flags & ID_OPERATOR) {
          result->flags |= LEX_OPERATOR_WORD;
          result->kind = cpp_lexeme_kind(result->val.node->directive_index);
        }
        break;
      }
      // ".5" is a number, while a '.' without a digit after it goes on to the operators.
      if (c == '.' && is_digit(*buffer->cur)) {
        lex_pp_number(pfile, result, base);
        break;
      }
      if (lex_operator(pfile, result, c)) break;
      _cpp_make_literal(pfile, result, base, 1, CPP_OTHER);
      break;
  }
  return result;
}

}  // namespace

cpp_lexeme *_cpp_lex_from_buffer(cpp_preprocessor *pfile) { return lex_direct(pfile, nullptr); }

// Fills the caller's lexeme. It takes no slot from the runs and does not rewind them at a new
// line, so lexemes held there stay intact.
void _cpp_lex_into(cpp_preprocessor *pfile, cpp_lexeme *result) { lex_direct(pfile, result); }

// Returns the next lexeme without macro expansion, after carrying out directives and dropping
// skipped text. It is the layer that keeps room in the runs and replays lexemes that were backed
// up.
const cpp_lexeme *_cpp_next_lexeme(cpp_preprocessor *pfile) {
  const cpp_lexeme *result;
  for (;;) {
    // Checked before either branch, since both take a slot at cur_token.
    if (pfile->cur_token == pfile->cur_run->limit) {
      pfile->cur_run = next_lexeme_run(pfile->cur_run);
      pfile->cur_token = pfile->cur_run->base;
    }
    // Backed-up lexemes still lie in the runs from cur_token on, so they are handed out again and
    // not lexed a second time.
    if (pfile->lookaheads) {
      pfile->lookaheads--;
      result = pfile->cur_token++;
    } else {
      result = _cpp_lex_from_buffer(pfile);
    }
    if (result->flags & LEX_LINE_START) {
      // Only a '#' that starts a line can open a directive. If _cpp_process_directive returns
      // false, the '#' itself is returned as an ordinary lexeme. If it returns true, a padding
      // result means there is nothing to hand on and reading continues; any other result replaces
      // the '#'.
      if (result->kind == CPP_HASH && pfile->state.parsing_args != 1) {
        if (_cpp_process_directive(pfile, (result->flags & LEX_AFTER_SPACE) != 0)) {
          if (pfile->directive_result.kind == CPP_PADDING) continue;
          result = &pfile->directive_result;
        }
      } else if (pfile->state.in_deferred_pragma) {
        result = &pfile->directive_result;
      }
      if (pfile->hooks.line_change && !pfile->state.skipping)
        pfile->hooks.line_change(pfile, result, pfile->state.parsing_args);
    }
    if (pfile->state.in_directive || pfile->state.in_deferred_pragma) break;
    pfile->mi_valid = false;
    // In a skipped group the lexemes are discarded here until a directive ends the skipping. The
    // end of input always gets out, or the loop would never finish.
    if (!pfile->state.skipping || result->kind == CPP_EOF) break;
  }
  return result;
}

// n counts from 0. Pending macro contexts are searched first, innermost outwards, and then the
// buffer is read. If the contexts hold 2 lexemes and n is 3, n drops to 1, two lexemes are read,
// and the second is returned. Reading goes through _cpp_next_lexeme, so a directive met on the way
// is really carried out.
const cpp_lexeme *cpp_look_ahead(cpp_preprocessor *pfile, unsigned n) {
  for (cpp_expansion_context *context = pfile->context; context->prev; context = context->prev) {
    unsigned count = _cpp_context_lexeme_count(context);
    if (n < count)
      return context->kind == CONTEXT_DIRECT ? &context->first_direct[n] : context->first_ptr[n];
    n -= count;
  }
  // Keeps a fresh line from rewinding the run, which would overwrite lexemes that are about to be
  // backed up and the one being returned. It is a counter, so such calls can nest.
  pfile->keep_tokens++;
  const cpp_lexeme *peek = nullptr;
  unsigned read = 0;
  do {
    peek = _cpp_next_lexeme(pfile);
    read++;
    // Stops at the end of input, so the result may be CPP_EOF when fewer than n more lexemes
    // exist. The end lexeme is included in read and is backed up with the others.
    if (peek->kind == CPP_EOF) break;
  } while (n--);
  _cpp_back_up(pfile, read);
  pfile->keep_tokens--;
  return peek;
}

// Compares flags as well as kind, so a difference in preceding white space or in digraph spelling
// makes two lexemes unequal.
bool _cpp_same_lexeme(const cpp_lexeme *a, const cpp_lexeme *b) {
  if (a->kind != b->kind || a->flags != b->flags) return false;
  switch (cpp_lexeme_value_field(a)) {
    case CPP_FIELD_NODE:
      return a->val.node == b->val.node;
    case CPP_FIELD_TEXT:
      // The lengths are compared first, so memcmp never runs past the shorter text.
      return a->val.text.length == b->val.text.length &&
             memcmp(a->val.text.text, b->val.text.text, a->val.text.length) == 0;
    case CPP_FIELD_ARG_NO:
      return a->val.arg_no == b->val.arg_no;
    case CPP_FIELD_PASTE_POS:
      return a->val.paste_pos == b->val.paste_pos;
    // Lexemes with any other value field, or none, are told apart by kind and flags alone.
    default:
      return true;
  }
}

// Matches only plain names: a C++ operator word such as "and" has an operator's kind and gives
// false here.
bool cpp_lexeme_is_name(const cpp_lexeme *lexeme, const char *text) {
  if (lexeme->kind != CPP_NAME) return false;
  size_t n = strlen(text);
  return lexeme->val.node->length == n && memcmp(lexeme->val.node->spelling, text, n) == 0;
}

// Tells which member of val is in use, and must be consulted before reading one. The operator-word
// flag is tested first, because such a lexeme has an operator's kind but carries a node.
cpp_value_field cpp_lexeme_value_field(const cpp_lexeme *lexeme) {
  if (lexeme->flags & LEX_OPERATOR_WORD) return CPP_FIELD_NODE;
  switch (lexeme->kind) {
    case CPP_NAME:
    case CPP_AT_NAME:
      return CPP_FIELD_NODE;
    case CPP_PADDING:
      return CPP_FIELD_SOURCE;
    case CPP_MACRO_ARG:
      return CPP_FIELD_ARG_NO;
    case CPP_PASTE:
      return CPP_FIELD_PASTE_POS;
    case CPP_PRAGMA:
      return CPP_FIELD_PRAGMA;
    default:
      // Depends on the order of the enumeration: the kinds from CPP_NUMBER to CPP_COMMENT must all
      // store text, so a new kind placed between them is treated as text too.
      if (lexeme->kind >= CPP_NUMBER && lexeme->kind <= CPP_COMMENT) return CPP_FIELD_TEXT;
      return CPP_FIELD_NONE;
  }
}
