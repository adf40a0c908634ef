// The macro processor.  Definitions keep their body as collected text;
// an invocation binds arguments to formals and substitutes them into a
// copy of the body, which the reader then reads as pushed input.
#include "assembler/macros.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "assembler/assembly.h"
#include "assembler/conditional.h"
#include "assembler/expr.h"
#include "assembler/frags.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"
#include "assembler/read.h"
#include "assembler/statements.h"
#include "assembler/symbols.h"

namespace {}  // namespace

// The macro processor's state for one run, reached only through run_state(). The two syntax flags
// are consulted when text is parsed or expanded, so switching them also affects macros that
// already exist.
struct macros_state {
  // Keyed by lower-case name. The entries are plain pointers to objects that `definitions` owns,
  // so a definition has to leave this table before it is freed.
  hash_table_ptr macro_table;
  std::vector<std::unique_ptr<macro_definition>> definitions;
  bool macros_defined = false;
  bool alternate_syntax = false;
  bool mri_syntax = false;
  // The value of \@. It goes up after a body has been expanded, so the first macro expansion sees
  // 0 and the second sees 1.
  int expansion_count = 0;
  // Incremented before use, so the first LOCAL name of the run becomes .LL0001. It is not reset
  // between expansions, which keeps the labels distinct.
  int local_label_counter = 0;
  macro_expression_reader evaluate_expression;
  // Bytes charged so far by count_repeat_expansion. It stays at or below max_repeat_expansion, so
  // subtracting it from that limit cannot wrap.
  uint64_t repeat_expansion_total = 0;
};

namespace {

macros_state &run_state() { return *as_run().macros; }

// Text produced by .rept, .irp and .irpc over the whole run, nested ones
// included, is bounded like the largest .space: a huge count ends the run
// with a message instead of exhausting time or memory.
constexpr uint64_t max_repeat_expansion = uint64_t(1) << 30;

// Charges COUNT copies of BYTES against the run's budget. Callers do this before pushing the text
// as input.
void count_repeat_expansion(uint64_t count, uint64_t bytes) {
  uint64_t left = max_repeat_expansion - run_state().repeat_expansion_total;
  // Dividing avoids overflow in count * bytes: with 16-byte bodies and nothing used yet, 2^26
  // copies pass and one more is fatal. An empty body costs nothing and must not reach the
  // division.
  if (bytes != 0 && count > left / bytes)
    as_fatal_error("repetition expands to more than %llu bytes",
                   (unsigned long long)max_repeat_expansion);
  run_state().repeat_expansion_total += count * bytes;
}

// Macro expansions over the whole run are bounded as well: a macro that
// invokes itself twice doubles its work at every level, and the nesting
// bound alone lets that run for ever.
constexpr int max_macro_expansions = 1 << 20;

// Formals get small tables: a handful of names each.
constexpr unsigned formal_table_size = 7;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Newlines are not blanks here. The result is at most s.size(), so callers must test it before
// indexing.
size_t skip_blanks(size_t i, const std::string &s) {
  while (i < s.size() && is_blank(s[i])) ++i;
  return i;
}

// Takes at most one comma, so in "a,,b" the second comma is left to mark an empty argument.
size_t skip_comma(size_t i, const std::string &s) {
  i = skip_blanks(i, s);
  if (i < s.size() && s[i] == ',') i = skip_blanks(i + 1, s);
  return i;
}

// A name-beginning character followed by name characters; in the
// alternate syntax an "&" right after the token is skipped.
size_t get_token(size_t i, const std::string &s, std::string *out) {
  // An empty *out is how callers learn that no name starts here. Even then the index can move,
  // because the alternate syntax skips an "&" below.
  out->clear();
  if (i < s.size() && is_name_begin(s[i])) {
    size_t start = i++;
    while (i < s.size() && is_name_char(s[i])) ++i;
    out->assign(s, start, i - start);
  }
  if (run_state().alternate_syntax && i < s.size() && s[i] == '&') ++i;
  return i;
}

// The cast to unsigned char matters: tolower is undefined for negative values, which plain char
// can hold.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char &c : out) c = char(std::tolower((unsigned char)c));
  return out;
}

// «<...>» arguments belong to the alternate and the MRI syntax.
bool angle_brackets() { return run_state().alternate_syntax || run_state().mri_syntax; }

// Compares whole words without regard to case. The check on the following character keeps "rep"
// from matching the start of "rept".
bool word_matches(const std::string &s, size_t i, const char *word) {
  size_t n = std::strlen(word);
  if (i + n > s.size() || strncasecmp(s.c_str() + i, word, n) != 0) return false;
  return i + n == s.size() || !is_name_char(s[i + n]);
}

// Delimited pieces next to each other are joined without their delimiters.
size_t read_delimited_argument(size_t i, const std::string &s, std::string *out) {
  // Each pass takes one delimited piece, and the first character that opens none ends the
  // argument. In the alternate syntax <a>"b" therefore gives ab.
  while (i < s.size()) {
    char c = s[i];
    if (c == '<' && (run_state().alternate_syntax || run_state().mri_syntax)) {
      int nest = 0;
      ++i;
      while (i < s.size()) {
        // "!" makes the next character literal, so <a!>b> gives a>b and the escaped bracket does
        // not touch the nesting count.
        if (s[i] == '!' && i + 1 < s.size()) {
          out->push_back(s[i + 1]);
          i += 2;
          continue;
        }
        if (s[i] == '>') {
          if (nest == 0) break;
          --nest;
        } else if (s[i] == '<') {
          // Inner brackets are kept and only the outermost pair is dropped: <a<b>c> gives a<b>c.
          ++nest;
        }
        out->push_back(s[i++]);
      }
      // Steps over the closing bracket. With none, the argument simply runs to the end of the
      // text.
      if (i < s.size()) ++i;
    } else if (c == '"' || (c == '\'' && run_state().alternate_syntax)) {
      char quote = c;
      ++i;
      // Counts the backslashes directly before the current character. After an odd number a quote
      // is escaped and does not close the string; the backslashes themselves are copied.
      int backslashes = 0;
      while (i < s.size()) {
        char d = s[i];
        if (run_state().alternate_syntax && d == '!' && i + 1 < s.size()) {
          out->push_back(s[i + 1]);
          i += 2;
          continue;
        }
        if (d == quote && backslashes % 2 == 0) {
          if (i + 1 < s.size() && s[i + 1] == quote) {
            out->push_back(quote);  // a doubled delimiter stands for one
            i += 2;
            continue;
          }
          break;
        }
        backslashes = d == '\\' ? backslashes + 1 : 0;
        out->push_back(d);
        ++i;
      }
      if (i < s.size()) ++i;
    } else {
      break;
    }
  }
  return i;
}

// One macro argument (or default value) at I into OUT; returns the index
// after it.
size_t read_macro_argument(size_t i, const std::string &s, std::string *out) {
  // Cleared first, so an absent argument yields an empty string, which the callers treat as not
  // given.
  out->clear();
  i = skip_blanks(i, s);
  if (i >= s.size()) return i;
  char c = s[i];
  // A radix letter with a quote, as in h'1f, is read up to a separator. The general loop below
  // would take the quote as the start of a string and swallow the commas after it. The test for 0
  // is needed because strchr also finds the terminator.
  if (i + 2 < s.size() && std::strchr("BbDdHhQq", c) != nullptr && c != 0 && s[i + 1] == '\'') {
    while (i < s.size() && !std::strchr(" \t\"(),;", s[i]) &&
           !(angle_brackets() && (s[i] == '<' || s[i] == '>')))
      out->push_back(s[i++]);
    return i;
  }
  // %expr is replaced by its value in decimal, so %1+2 passes the text 3. The evaluator moves i
  // past the expression.
  if (c == '%' && run_state().alternate_syntax) {
    ++i;
    int64_t value = 0;
    if (!run_state().evaluate_expression || !run_state().evaluate_expression(s, &i, &value))
      as_error("%% operator needs absolute expression");
    *out = std::to_string(value);
    return i;
  }
  if (c == '"' || (angle_brackets() && c == '<') || (run_state().alternate_syntax && c == '\'')) {
    // The alternate syntax keeps a string a string: both 'ab' and "ab" are passed as "ab" in
    // double quotes. Otherwise the quotes only group, and "a b" is passed as a b.
    if (run_state().alternate_syntax && c != '<') {
      out->push_back('"');
      i = read_delimited_argument(i, s, out);
      out->push_back('"');
    } else {
      i = read_delimited_argument(i, s, out);
    }
    return i;
  }
  // Blanks and commas inside parentheses or brackets belong to the argument: 4(a, b),c stops at
  // the second comma and gives 4(a, b). One counter serves both kinds of bracket.
  int depth = 0;
  while (i < s.size()) {
    char d = s[i];
    if (depth == 0 && (is_blank(d) || d == ',' || (angle_brackets() && d == '<'))) break;
    if (d == '(' || d == '[') {
      ++depth;
    } else if ((d == ')' || d == ']') && depth > 0) {
      --depth;
    } else if (d == '"' || d == '\'') {
      // A string inside an argument is copied with its quotes, so separators within it do not end
      // the argument.
      out->push_back(s[i++]);
      while (i < s.size() && s[i] != d) out->push_back(s[i++]);
      // An unterminated string has used up the text; the push below would read past its last
      // character.
      if (i >= s.size()) break;
    }
    out->push_back(s[i++]);
  }
  return i;
}

// Unused trailing arguments are passed as empty strings, so FORMAT may hold up to three %s.
void report_at(const macro_definition &m, const char *format, const std::string &a,
               const std::string &b = std::string(), const std::string &c = std::string()) {
  as_error_at(m.file.c_str(), m.line, format, a.c_str(), b.c_str(), c.c_str());
}

// The formal list of a definition; false when the text could not all be
// used (the caller reports what is left over).
size_t parse_formals(macro_definition *m, const std::string &text, size_t i) {
  // Each round reads one formal with its optional qualifier and default, as in "a:req, b=5,
  // c:vararg". The index returned is where parsing stopped, and create_macro rejects a definition
  // with text left there.
  std::string name;
  for (;;) {
    i = skip_blanks(i, text);
    size_t next = get_token(i, text, &name);
    if (name.empty()) break;
    i = skip_blanks(next, text);
    auto formal = std::make_unique<macro_formal>();
    formal->name = name;
    if (!run_state().mri_syntax && i < text.size() && text[i] == ':') {
      std::string qualifier;
      i = get_token(skip_blanks(i + 1, text), text, &qualifier);
      i = skip_blanks(i, text);
      if (qualifier == "req")
        formal->kind = formal_kind::required;
      else if (qualifier == "vararg")
        formal->kind = formal_kind::vararg;
      else if (qualifier.empty())
        as_error_at(m->file.c_str(), m->line, "Missing parameter qualifier for `%s' in macro `%s'",
                    name.c_str(), m->name.c_str());
      else
        as_error_at(m->file.c_str(), m->line,
                    "`%s' is not a valid parameter qualifier for `%s' in macro `%s'",
                    qualifier.c_str(), name.c_str(), m->name.c_str());
    }
    // The default follows the same rules as an argument, so one containing a comma or blank needs
    // quotes or another form of grouping.
    if (i < text.size() && text[i] == '=') {
      i = read_macro_argument(i + 1, text, &formal->default_value);
      if (formal->kind == formal_kind::required && !formal->default_value.empty()) {
        as_warning_at(m->file.c_str(), m->line,
                      "Pointless default value for required parameter `%s' in macro `%s'",
                      name.c_str(), m->name.c_str());
        formal->default_value.clear();
      }
    }
    // Counts from 0 in order of declaration. Positional arguments are bound by this order, and the
    // MRI form \1 looks for index 0.
    formal->index = int(m->formals.size());
    if (hash_add(m->formal_hash.get(), formal->name, formal.get()) != nullptr)
      report_at(*m, "A parameter named `%s' already exists for macro `%s'", name, m->name);
    // Must be read before the move below, which leaves `formal` null. A vararg ends the list
    // because it takes the whole rest of the invocation.
    bool last = formal->kind == formal_kind::vararg;
    m->formals.push_back(std::move(formal));
    if (last) break;
    size_t after = skip_blanks(i, text);
    if (after >= text.size() || text[after] != ',') {
      i = after;
      break;
    }
    // When only blanks follow the comma, i still points before the comma, so "a," is refused by
    // the caller as a bad list.
    size_t following = skip_blanks(after + 1, text);
    if (following >= text.size()) break;  // a trailing comma stays as junk
    i = following;
  }
  // The MRI syntax counts the arguments of each invocation into NARG.
  if (run_state().mri_syntax) {
    if (hash_get(m->formal_hash.get(), "NARG") != nullptr) {
      report_at(*m, "Reserved word `%s' used as parameter in macro `%s'", "NARG", m->name);
    } else {
      auto narg = std::make_unique<macro_formal>();
      narg->name = "NARG";
      // The negative index keeps NARG out of the positional formals, and -2 tells this entry from
      // a formal the user wrote with that name.
      narg->index = -2;
      hash_add(m->formal_hash.get(), narg->name, narg.get());
      m->formals.push_back(std::move(narg));
    }
  }
  return i;
}

// «\name», «&name» and the alternate syntax's bare names.
size_t substitute_actual(size_t start, const std::string &in, hash_table *formals, char kind,
                         std::string *out, bool copy_if_absent) {
  // START is just after the character that introduced the name. An empty actual falls back to the
  // default, and the index returned is where the caller goes on in the body.
  std::string token;
  size_t i = get_token(start, in, &token);
  // A closing KIND character only marks the end of the name and is dropped: with x bound to 1,
  // &x&y gives 1y.
  if (!run_state().mri_syntax && i < in.size() && in[i] == kind) ++i;
  auto *f = token.empty() ? nullptr : static_cast<macro_formal *>(hash_get(formals, token));
  if (f != nullptr) {
    *out += f->actual.empty() ? f->default_value : f->actual;
  } else if (kind == '&') {
    out->push_back('&');
    *out += token;
    // Puts back a closing "&" taken after an unknown name, so &foo& comes out unchanged. Comparing
    // with start avoids mistaking the introducing "&" for a closing one.
    if (i != start && in[i - 1] == '&') out->push_back('&');
  } else if (copy_if_absent) {
    *out += token;
  } else {
    // No formal has this name, so the backslash returns; that is how \n in a string survives
    // expansion.
    out->push_back('\\');
    *out += token;
  }
  return i;
}

}  // namespace

// Creates the table that definition, lookup of invocations and removal use without a check, so it
// has to run before them. Only find_macro copes with there being no table.
void start_macro_processor(bool alternate, bool mri, macro_expression_reader evaluate) {
  run_state().macro_table = hash_make();
  run_state().macros_defined = false;
  run_state().alternate_syntax = alternate;
  run_state().mri_syntax = mri;
  run_state().evaluate_expression = std::move(evaluate);
}

void set_alternate_macro_syntax(bool on) { run_state().alternate_syntax = on; }
void set_macro_mri_syntax(bool on) { run_state().mri_syntax = on; }
bool alternate_macro_syntax() { return run_state().alternate_syntax; }
// Set by the first successful definition and not cleared when macros are purged, so true does not
// mean that one still exists.
bool any_macro_defined() { return run_state().macros_defined; }
int macro_expansion_count() { return run_state().expansion_count; }

// Appends lines to *out until the CLOSE that matches, and returns 1 with that line cut off, or 0
// if input ends first. Inner pairs stay in the text, to be handled when the body is read again.
int collect_nested_body(const char *open, const char *close, std::string *out,
                        const macro_line_reader &reader) {
  static const char *const repeat_openers[] = {"irpc", "irp", "irepc", "irep", "rept", "rep"};
  // .endr closes each of the repeat directives, so they all count as openers and OPEN is not
  // consulted.
  bool close_is_endr = strcasecmp(close, "endr") == 0;
  int depth = 0;
  for (;;) {
    // Remembers where this line begins, so that it can be cut off again if it does not belong in
    // the body.
    size_t line_start = out->size();
    if (reader(out) == 0) return 0;
    const std::string &s = *out;
    size_t i = skip_blanks(line_start, s);
    // Labels before the directive.
    for (;;) {
      std::string token;
      size_t after = get_token(i, s, &token);
      if (token.empty()) break;
      after = skip_blanks(after, s);
      if (after >= s.size() || s[after] != ':') break;
      // Goes round again, so several labels may precede the directive, as in "a: b: .macro".
      i = skip_blanks(after + 1, s);
    }
    // The MRI syntax writes these directives without the dot as well.
    if (i < s.size() && s[i] == '.')
      ++i;
    else if (!run_state().mri_syntax)
      continue;
    bool opens = false;
    if (close_is_endr) {
      for (const char *word : repeat_openers) opens = opens || word_matches(s, i, word);
    } else if (open != nullptr) {
      opens = word_matches(s, i, open);
    }
    if (opens) {
      ++depth;
    } else if (word_matches(s, i, close)) {
      if (depth == 0) {
        out->resize(line_start);
        return 1;
      }
      // This closes an inner construct, so its line stays in the body.
      --depth;
    } else if (word_matches(s, i, "linefile")) {
      // The line is applied at once and left out of the body. The operands must be copied before
      // the resize, because s is a reference to *out.
      std::string operands = s.substr(skip_blanks(i + 8, s));
      out->resize(line_start);
      apply_linefile_operands(operands);
    }
  }
}

// Returns null on success, else a message format taking *name as its one argument. It accepts the
// name before the formals, or from LABEL with the formals optionally in parentheses.
const char *create_macro(const std::string &text, const std::string *label,
                         const macro_line_reader &reader, const std::string &file, unsigned line,
                         std::string *name) {
  auto m = std::make_unique<macro_definition>();
  m->file = file;
  m->line = line;
  m->formal_hash = hash_make_sized(formal_table_size);
  const char *error = nullptr;
  // The body is read before the formals are parsed, so a faulty definition still consumes its
  // lines instead of leaving them to be assembled.
  if (collect_nested_body("macro", "endm", &m->body, reader) == 0)
    error = "unexpected end of file in macro `%s' definition";
  size_t i = skip_blanks(0, text);
  if (label != nullptr) {
    m->name = *label;
    if (i < text.size() && text[i] == '(') {
      i = skip_blanks(parse_formals(m.get(), text, i + 1), text);
      if (i < text.size() && text[i] == ')')
        i = skip_blanks(i + 1, text);
      else if (error == nullptr)
        error = "missing `)' after formals in macro definition `%s'";
    } else {
      i = parse_formals(m.get(), text, i);
    }
  } else {
    i = get_token(i, text, &m->name);
    if (m->name.empty()) {
      error = "Missing macro name";
    } else {
      // The comma between the name and the first formal is optional.
      i = skip_comma(i, text);
      i = parse_formals(m.get(), text, i);
    }
  }
  // Invocations are looked up in lower case too, so macro names ignore case.
  m->name = lower(m->name);
  *name = m->name;
  i = skip_blanks(i, text);
  if (error == nullptr && !m->name.empty() && i < text.size())
    error = "Bad parameter list for macro `%s'";
  // The earlier definition stays in force. The new one was never entered in the table and is freed
  // on return.
  if (!m->name.empty() && hash_get(run_state().macro_table.get(), m->name) != nullptr)
    error = "Macro `%s' was already defined";
  if (error != nullptr) return error;
  // Moving the unique_ptr below does not move the object, so the pointer stored here remains
  // valid.
  hash_add(run_state().macro_table.get(), m->name, m.get());
  run_state().definitions.push_back(std::move(m));
  run_state().macros_defined = true;
  return nullptr;
}

// Copies BODY to *out, replacing formals in a single pass; substituted text is not scanned again.
// DEFINITION is null for .irp and .irpc, which therefore have no LOCAL and no numbered formals.
std::string expand_body_text(const std::string &body, std::string *out, hash_table *formals,
                             const macro_definition *definition) {
  std::string error;
  std::vector<std::unique_ptr<macro_formal>> locals;
  bool in_quote = false;
  unsigned body_line = 0;
  size_t i = 0;
  const bool mri = run_state().mri_syntax;
  auto formal_named = [&](const std::string &name) {
    return name.empty() ? nullptr : static_cast<macro_formal *>(hash_get(formals, name));
  };
  while (i < body.size()) {
    char c = body[i];
    if (c == '&' && mri) {
      // «&&name» substitutes; a single "&" is itself.
      std::string token;
      // For a single "&" the token stays empty, so the lookup fails and the character is copied as
      // it is.
      size_t next = i + 1 < body.size() && body[i + 1] == '&' ? get_token(i + 2, body, &token) : i;
      if (macro_formal *f = formal_named(token)) {
        *out += f->actual.empty() ? f->default_value : f->actual;
        i = next;
      } else {
        out->push_back('&');
        ++i;
      }
    } else if (c == '&') {
      i = substitute_actual(i + 1, body, formals, '&', out, false);
    } else if (c == '=' && mri && i + 1 < body.size() && body[i + 1] == '=') {
      // «==name»: whether the argument was given.
      std::string token;
      size_t next = get_token(i + 2, body, &token);
      if (macro_formal *f = formal_named(token)) {
        *out += f->actual.empty() ? "0" : "-1";
        i = next;
      } else {
        *out += "==";
        i += 2;
      }
    } else if (c == '\\') {
      ++i;
      // \(text) copies the text unsubstituted. The empty form separates a name from what follows:
      // with a bound to x, \a\()b gives xb, while \ab would look for a formal called ab.
      if (i < body.size() && body[i] == '(') {
        size_t close = body.find(')', i + 1);
        if (close == std::string::npos) {
          out->append(body, i + 1, std::string::npos);
          i = body.size();
          if (definition == nullptr)
            error = "missing `)'";
          else
            as_error_at(definition->file.c_str(), definition->line + body_line, "missing `)'");
        } else {
          out->append(body, i + 1, close - i - 1);
          i = close + 1;
        }
      } else if (i < body.size() && body[i] == '@') {
        *out += std::to_string(run_state().expansion_count);
        ++i;
      } else if (i < body.size() && body[i] == '&') {
        *out += "\\&";
        // Both characters are copied and skipped together, so the "&" cannot start a substitution.
        ++i;
      } else if (mri && i < body.size() && std::isalnum((unsigned char)body[i])) {
        // A formal by its number: \1 is the first, \A the tenth.
        char d = body[i++];
        // Turns the character into a 0-based index: 3 gives 2, and A gives 0 + 10 - 1 = 9. 0 gives
        // -1, which no formal has, so \0 expands to nothing.
        int index = (std::isdigit((unsigned char)d) ? d - '0' : std::tolower(d) - 'a' + 10) - 1;
        if (definition != nullptr)
          for (const auto &f : definition->formals)
            if (f->index == index) {
              *out += f->actual.empty() ? f->default_value : f->actual;
              break;
            }
      } else {
        i = substitute_actual(i, body, formals, '\'', out, false);
      }
    } else if ((run_state().alternate_syntax || mri) && is_name_begin(c)) {
      // LOCAL counts only outside quotes and when followed by a blank. The length test comes first
      // so that body[i + 5] exists.
      if (definition != nullptr && !in_quote && i + 5 < body.size() &&
          strncasecmp(body.c_str() + i, "local", 5) == 0 && is_blank(body[i + 5])) {
        // LOCAL names: each becomes a label unique to this expansion.
        i = skip_blanks(i + 5, body);
        // The newline is left for the main loop, which copies it and counts the line.
        while (i < body.size() && body[i] != '\n') {
          auto f = std::make_unique<macro_formal>();
          size_t next = get_token(i, body, &f->name);
          if (f->name.empty()) {
            ++i;  // nothing to name here; keep going to the line end
            continue;
          }
          char text[32];
          std::snprintf(text, sizeof text, ".LL%04x", unsigned(++run_state().local_label_counter));
          f->actual = text;
          f->index = -3;
          // On a clash the new formal is freed and kept out of `locals`; otherwise the cleanup at
          // the end would delete the parameter's own entry.
          if (hash_add(formals, f->name, f.get()) != nullptr)
            as_error_at(definition->file.c_str(), definition->line + body_line,
                        "`%s' was already used as parameter (or another local) name",
                        f->name.c_str());
          else
            locals.push_back(std::move(f));
          i = skip_comma(next, body);
        }
      } else {
        // Any word may be a formal here, so one that is not is copied plain, without a backslash.
        i = substitute_actual(i, body, formals, '\'', out, true);
      }
    } else if (c == '"' || (mri && c == '\'')) {
      // Tracked only for LOCAL; formals are substituted inside strings as well.
      in_quote = !in_quote;
      out->push_back(c);
      ++i;
    } else {
      if (c == '\n') ++body_line;
      out->push_back(c);
      ++i;
    }
  }
  // The table belongs to the definition and outlives this call. Entries left in it would point to
  // freed locals and clash with the same LOCAL names in the next expansion.
  for (const auto &f : locals) hash_delete(formals, f->name, false);
  return error;
}

// False means the statement does not start with a macro's name. True means it does, even if *error
// is set, so the caller must check that before using *out. The name has to begin at the first
// character.
bool find_macro_invocation(std::string_view statement, std::string *out, std::string *error) {
  out->clear();
  error->clear();
  std::string s(statement);
  size_t i = 0;
  if (i >= s.size() || !is_name_begin(s[i])) return false;
  while (i < s.size() && is_name_char(s[i])) ++i;
  auto *m = static_cast<macro_definition *>(
      hash_get(run_state().macro_table.get(), lower(s.substr(0, i))));
  if (m == nullptr) return false;
  size_t end = s.find_first_of("\n\r", i);
  std::string args = s.substr(i, end == std::string::npos ? std::string::npos : end - i);

  const bool mri = run_state().mri_syntax;
  // Arguments are bound in the definition itself, so values from the previous invocation must go.
  // A macro that invokes itself is no problem: its whole text is built before the reader sees the
  // inner call.
  for (auto &f : m->formals) f->actual.clear();
  // The formals positional arguments fill (NARG takes none); in the MRI
  // syntax arguments past them get unnamed formals for this invocation.
  std::vector<macro_formal *> positional;
  for (auto &f : m->formals)
    if (f->index >= 0) positional.push_back(f.get());
  // Remembered so that the unnamed formals added below can be removed again.
  size_t declared = m->formals.size();
  size_t idx = skip_blanks(0, args);
  size_t next_positional = 0;
  bool keyword_seen = false;
  int given = 0;
  while (idx < args.size()) {
    size_t scan = idx;
    // Looks ahead for "=" before any separator, to tell b=5 from a positional argument. The
    // alternate syntax takes "=" as ordinary text.
    while (scan < args.size() && !std::strchr(" \t\"(),;", args[scan]) &&
           !(angle_brackets() && (args[scan] == '<' || args[scan] == '>')) &&
           !(mri && args[scan] == '\'') && (run_state().alternate_syntax || args[scan] != '='))
      ++scan;
    size_t before = idx;
    if (!run_state().alternate_syntax && scan < args.size() && args[scan] == '=') {
      keyword_seen = true;
      std::string name;
      idx = get_token(idx, args, &name);
      // An "=" was found, but what precedes it is not a plain name, as in 1+2=3.
      if (idx >= args.size() || args[idx] != '=') {
        *error = "confusion in formal parameters";
        break;
      }
      auto *f = name.empty() ? nullptr
                             : static_cast<macro_formal *>(hash_get(m->formal_hash.get(), name));
      if (f == nullptr) {
        as_error("Parameter named `%s' does not exist for macro `%s'", name.c_str(),
                 m->name.c_str());
        // The value is still read, so that parsing goes on at the next argument.
        std::string dropped;
        idx = read_macro_argument(idx + 1, args, &dropped);
      } else {
        if (!f->actual.empty()) {
          as_warning("Value for parameter `%s' of macro `%s' was already specified", name.c_str(),
                     m->name.c_str());
          f->actual.clear();
        }
        idx = read_macro_argument(idx + 1, args, &f->actual);
        if (!f->actual.empty()) ++given;
      }
    } else {
      // Positional arguments may come before keywords but not after them: "1, c=3" is accepted and
      // "c=3, 1" is not.
      if (keyword_seen) {
        *error = "can't mix positional and keyword arguments";
        break;
      }
      if (next_positional >= positional.size()) {
        if (!mri) {
          *error = "too many positional arguments";
          break;
        }
        auto unnamed = std::make_unique<macro_formal>();
        // Continues the numbering: with two declared formals, a third argument gets index 2 and is
        // reached as \3.
        unnamed->index = int(positional.size());
        positional.push_back(unnamed.get());
        m->formals.push_back(std::move(unnamed));
      }
      macro_formal *f = positional[next_positional];
      if (f->kind != formal_kind::vararg) {
        idx = read_macro_argument(idx, args, &f->actual);
      } else {
        // Takes the rest of the line as written, with its commas and quotes.
        f->actual = args.substr(idx);
        idx = args.size();
      }
      if (!f->actual.empty()) ++given;
      ++next_positional;
    }
    if (mri) {
      // Arguments are separated by commas; a blank ends the list.
      if (idx >= args.size() || args[idx] != ',') break;
      ++idx;
      continue;
    }
    // A comma, blanks or both separate arguments, so "1 2" and "1, 2" bind alike.
    idx = skip_comma(idx, args);
    if (idx == before) ++idx;  // a stray character that no rule takes
  }
  if (error->empty()) {
    // A missing value is reported, but the body is expanded all the same.
    for (const auto &f : m->formals)
      if (f->kind == formal_kind::required && f->actual.empty())
        as_error("Missing value for required parameter `%s' of macro `%s'", f->name.c_str(),
                 m->name.c_str());
    // Only arguments with text were counted, so "a,,c" sets NARG to 2.
    if (mri)
      if (auto *narg = static_cast<macro_formal *>(hash_get(m->formal_hash.get(), "NARG")))
        if (narg->index == -2) narg->actual = std::to_string(given);
    *error = expand_body_text(m->body, out, m->formal_hash.get(), m);
  }
  // Also reached after an error, so the definition always gets back its declared formals.
  m->formals.resize(declared);
  // Incremented after the body was expanded, so each \@ in one expansion gave the same number.
  if (error->empty() && ++run_state().expansion_count > max_macro_expansions)
    as_fatal_error("too many macro expansions (limit %d)", max_macro_expansions);
  return true;
}

// Appends one copy of the body per value, so ".irp r,1,2" gives two copies with r as 1 and then 2.
// Returns an error text, empty on success.
std::string expand_iteration(bool per_character, const std::string &text, std::string *out,
                             const macro_line_reader &reader) {
  std::string body;
  // Read before the operands are checked, so the lines up to .endr are consumed even if the model
  // name is missing.
  if (collect_nested_body(nullptr, "endr", &body, reader) == 0)
    return "unexpected end of file in irp or irpc";
  macro_formal model;
  size_t i = get_token(skip_blanks(0, text), text, &model.name);
  if (model.name.empty()) return "missing model parameter";
  model.index = 1;
  hash_table_ptr formals = hash_make_sized(formal_table_size);
  hash_add(formals.get(), model.name, &model);
  i = skip_comma(i, text);
  // With no values the body is still expanded once, with the model empty.
  if (i >= text.size()) return expand_body_text(body, out, formals.get(), nullptr);
  bool in_quotes = false;
  if (per_character && text[i] == '"') {
    in_quotes = true;
    ++i;
  }
  while (i < text.size()) {
    size_t before = i;
    if (!per_character) {
      i = read_macro_argument(i, text, &model.actual);
    } else {
      // The quote that ends the text stops the loop: "ab" gives a, then b. A quote with more text
      // after it is itself used as a value.
      if (text[i] == '"') {
        in_quotes = !in_quotes;
        size_t next = skip_blanks(i + 1, text);
        if (next >= text.size()) break;
      }
      model.actual.assign(1, text[i]);
      ++i;
    }
    std::string error = expand_body_text(body, out, formals.get(), nullptr);
    if (!error.empty()) return error;
    // Stop while the text is built, not after.
    if (out->size() > max_repeat_expansion - run_state().repeat_expansion_total)
      count_repeat_expansion(1, out->size());
    // .irpc has no separators, so a comma is a value like any other character. Blanks are skipped
    // outside quotes and are values inside them.
    if (!per_character)
      i = skip_comma(i, text);
    else if (!in_quotes)
      i = skip_blanks(i, text);
    // Each pass has to move i, or the loop would not end.
    if (i == before) ++i;
  }
  return std::string();
}

// NAME must already be in lower case, since it is not converted here. Pointers obtained from
// find_macro die with the definition, but text already expanded is a separate copy and stays
// usable.
void remove_macro(std::string_view name) {
  auto *m =
      static_cast<macro_definition *>(hash_delete(run_state().macro_table.get(), name, false));
  if (m == nullptr) return;
  auto it = std::find_if(run_state().definitions.begin(), run_state().definitions.end(),
                         [m](const std::unique_ptr<macro_definition> &d) { return d.get() == m; });
  if (it != run_state().definitions.end()) run_state().definitions.erase(it);
}

// Accepts a name in any case. The pointer is good only until that macro is removed.
const macro_definition *find_macro(std::string_view name) {
  if (!run_state().macro_table) return nullptr;
  return static_cast<macro_definition *>(hash_get(run_state().macro_table.get(), lower(name)));
}

// ---------------------------------------------------------------------------
// Directives

namespace {

std::string statement_text() {
  // A reference, so the assignment below moves the reader itself. It stops at the statement's end
  // without passing it, which is why callers follow with ignore_rest_of_line.
  char *&line_cursor = as_run().reader->line_cursor;
  char *end = find_end_of_statement(line_cursor);
  std::string text(line_cursor, end);
  line_cursor = end;
  return text;
}

const macro_line_reader source_lines = [](std::string *out) { return read_statement_line(out); };

}  // namespace

void s_define_macro(int) {
  // The location and the label are taken first, because reading the body moves the input on.
  source_location where = current_source_location();
  asm_symbol *label = as_run().reader->statement_label;
  std::string text = statement_text();
  // The input must be past this statement before create_macro reads the first line of the body.
  ignore_rest_of_line();
  std::string label_name = label != nullptr ? label->name : std::string();
  std::string name;
  const char *error = create_macro(text, label != nullptr ? &label_name : nullptr, source_lines,
                                   where.file, where.line, &name);
  if (error != nullptr) {
    // The error is itself the format, with the name as its argument.
    as_error_at(where.file.c_str(), where.line, error, name.c_str());
    return;
  }
  if (label != nullptr) {
    // The label named the macro; it marks no location.
    label->section = as_run().frags->absolute_section;
    label->at_frag = nullptr;
    label->value = 0;
    label->is_label = false;
  }
  if (name.size() > 1 && name[0] == '.' && is_pseudo_op(name.substr(1)))
    as_warning_at(where.file.c_str(), where.line, "attempt to redefine pseudo-op `%s' ignored",
                  name.c_str());
}

// The loops that collect bodies remove their own closing lines, so a .endm or .endr that gets here
// had no opener.
void s_stray_end(int is_endr) {
  as_warning(".end%c encountered without preceding %s", is_endr ? 'r' : 'm',
             is_endr ? ".rept, .irp, or .irpc" : ".macro");
  demand_empty_rest_of_line();
}

void s_exit_macro(int) {
  if (macro_nesting_level() == 0) {
    as_warning("ignoring macro exit outside a macro definition.");
    ignore_rest_of_line();
    return;
  }
  ignore_rest_of_line();
  // Closes the conditionals opened inside the expansion. This must come before leaving it, while
  // the nesting depth is still that of the expansion.
  drop_conditionals(input_nesting_depth());
  exit_current_expansion();
}

void s_purge_macros(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  do {
    if (*line_cursor == ' ') ++line_cursor;
    std::string name = lower(read_name());
    if (name.empty()) break;
    if (find_macro(name) == nullptr)
      as_warning("Attempt to purge non-existant macro `%s'", name.c_str());
    else
      remove_macro(name);
    // In the loop condition the increment only steps over the comma; the pointer it yields is not
    // null, so the comma alone decides.
    if (*line_cursor == ' ') ++line_cursor;
  } while (*line_cursor == ',' && ++line_cursor);
  demand_empty_rest_of_line();
}

void s_set_alternate_syntax(int on) {
  demand_empty_rest_of_line();
  set_alternate_macro_syntax(on != 0);
}

void s_iterate(int per_character) {
  source_location where = current_source_location();
  std::string text = statement_text();
  ignore_rest_of_line();
  std::string out;
  // After an error, the text built up to that point is still charged and pushed.
  std::string error = expand_iteration(per_character != 0, text, &out, source_lines);
  if (!error.empty()) as_error_at(where.file.c_str(), where.line, "%s", error.c_str());
  count_repeat_expansion(1, out.size());
  push_input_text(out, true, 1);
}

// The body is pushed as collected, with no substitution, to be read COUNT times.
void s_repeat(int) {
  int64_t count = read_absolute_expression();
  demand_empty_rest_of_line();
  std::string body;
  if (collect_nested_body("rept", "endr", &body, source_lines) == 0) {
    as_error("%s without %s", "REPT", "ENDR");
    return;
  }
  // Tested only after the body was collected, so a zero or negative count skips those lines. It
  // also makes the conversion to unsigned below exact.
  if (count <= 0) return;
  // Charges all the copies at once: 3 repeats of a 10-byte body cost 30 bytes. An inner .rept is
  // charged again each time the outer one brings it round.
  count_repeat_expansion(uint64_t(count), body.size());
  push_input_text(body, true, count);
}

// The number is the handler's argument and selects the variant, so one function can serve several
// directives. The null entry ends the table.
const pseudo_op_entry macro_pseudo_table[] = {
    {"altmacro", s_set_alternate_syntax, 1},
    {"noaltmacro", s_set_alternate_syntax, 0},
    {"macro", s_define_macro, 0},
    {"endm", s_stray_end, 0},
    {"endr", s_stray_end, 1},
    {"exitm", s_exit_macro, 0},
    {"mexit", s_exit_macro, 0},
    {"purgem", s_purge_macros, 0},
    {"irp", s_iterate, 0},
    {"irep", s_iterate, 0},
    {"irpc", s_iterate, 1},
    {"irepc", s_iterate, 1},
    {"rept", s_repeat, 0},
    {"rep", s_repeat, 0},
    {nullptr, nullptr, 0},
};

// macros_state is defined only in this source file, so the templates that create and destroy it
// are instantiated here, where the type is complete.
template struct state_deleter<macros_state>;
template owned_state<macros_state> make_state<macros_state>();
