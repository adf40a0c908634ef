// Macro expansion over shared views of the source text: tokens and
// arguments point into the text, only results are copied.  Rescanning keeps
// a list of the macros being expanded so that none expands inside itself.
#include "zek/symtab/macroexp.h"

#include <cstring>
#include <deque>
#include <string>

#include "zek/lang/c_lexer.h"
#include "zeksupport/errors.h"

namespace {

constexpr char zek_source_file[] = "zek/macroexp";

// Hostile debug information can chain or double macros without end; an
// expression never needs results or nesting near these.
constexpr int max_expansion_bytes = 1 << 20;
// Depth counts replacements nested inside one another: each maybe_expand entry in the list adds
// one to its parent's depth, so this also bounds the recursion between scan and maybe_expand along
// such a chain.
constexpr int max_expansion_depth = 1000;

bool macro_is_whitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f';
}
bool macro_is_digit(char c) { return c >= '0' && c <= '9'; }
bool macro_is_identifier_nondigit(char c) {
  return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A piece of text, owned or shared.  Owned text keeps a NUL after its end,
// so that the escape parser, which reads to a NUL, stays inside it.
struct macro_buffer {
  char *text = nullptr;
  int len = 0;
  // Capacity without the extra byte for the NUL; 0 for a shared view and for an owner that has
  // allocated nothing yet.
  int size = 0;
  bool shared = false;
  // Offset in text where the last token starts, or -1 while it is not tracked. A value equal to
  // len means that nothing at the end needs keeping apart from what is appended next.
  int last_token = -1;
  int is_ident = 0;

  macro_buffer() = default;
  explicit macro_buffer(int n) {
    if (n > 0) resize_buffer(n);
  }
  macro_buffer(const char *addr, int n) { set_shared(addr, n); }
  // Only an owner frees its text. A shared view must not outlive the buffer or string it points
  // into.
  ~macro_buffer() {
    if (!shared) delete[] text;
  }
  macro_buffer(const macro_buffer &) = delete;
  // Works between views only: copying an owner's pointer would free the text twice. Size is not
  // copied because set_shared leaves it 0 on both sides.
  macro_buffer &operator=(const macro_buffer &src) {
    zek_assert(src.shared);
    zek_assert(shared);
    text = src.text;
    len = src.len;
    last_token = src.last_token;
    is_ident = src.is_ident;
    return *this;
  }

  void set_shared(const char *addr, int n) {
    text = const_cast<char *>(addr);
    len = n;
    size = 0;
    shared = true;
  }

  // The first allocation is exactly N; later ones double until they exceed N, so size 1 asked for
  // 2 becomes 4. As N is capped first, the doubling stops at twice max_expansion_bytes at most and
  // cannot overflow an int. Views into the old text dangle after this call.
  void resize_buffer(int n) {
    zek_assert_as(!shared, "! shared");
    if (n > max_expansion_bytes) raise_error("Macro expansion too large.");
    if (size == 0)
      size = n;
    else
      while (size <= n) size *= 2;
    // One byte beyond size holds the NUL that appendc and appendmem write after the text.
    char *grown = new char[static_cast<size_t>(size) + 1];
    if (len > 0) std::memcpy(grown, text, static_cast<size_t>(len));
    grown[len] = '\0';
    delete[] text;
    text = grown;
  }

  void appendc(char c) {
    if (len + 1 > size) resize_buffer(len + 1);
    text[len++] = c;
    text[len] = '\0';
  }

  void appendmem(const char *addr, int n) {
    if (n <= 0) return;
    if (len + n > size) resize_buffer(len + n);
    std::memcpy(text + len, addr, static_cast<size_t>(n));
    len += n;
    text[len] = '\0';
  }

  // Hands the new[] text to the caller and leaves the buffer empty, so the destructor has nothing
  // to free. The assert wants storage to exist: a buffer that never received a byte would yield
  // null.
  char *release() {
    zek_assert_as(!shared, "! shared");
    zek_assert(size);
    char *result = text;
    text = nullptr;
    len = size = 0;
    return result;
  }

  bool is(const char *s) const {
    return static_cast<size_t>(len) == std::strlen(s) && std::memcmp(text, s, len) == 0;
  }
};

// Nodes and the names they point to are locals of active maybe_expand calls, each linked to its
// caller's node. The list is valid only during those nested calls and must not be stored.
struct macro_name_list {
  const std::string *name;
  macro_name_list *next;
  int depth;
};

bool currently_rescanning(const macro_name_list *list, const std::string &name) {
  for (; list != nullptr; list = list->next)
    if (*list->name == name) return true;
  return false;
}

// Follows C's preprocessing numbers, which are looser than real numbers: a sign right after e or p
// belongs to the token. Thus "1e+5" is one token, and so is "0xe+1". A lone "." gives 0 and is
// left to the punctuators.
int pp_number_length(const char *p, const char *end) {
  if (!(macro_is_digit(p[0]) || (p[0] == '.' && p + 1 < end && macro_is_digit(p[1])))) return 0;
  const char *q = p;
  while (q < end) {
    char c = *q;
    if ((c == 'e' || c == 'E' || c == 'p' || c == 'P') && q + 1 < end &&
        (q[1] == '+' || q[1] == '-'))
      q += 2;
    else if (macro_is_identifier_nondigit(c) || macro_is_digit(c) || c == '.')
      ++q;
    else
      break;
  }
  return static_cast<int>(q - p);
}

bool is_prefix_letter(char c) { return c == 'L' || c == 'u' || c == 'U'; }

// Past one escape sequence; Q is just after the backslash.
const char *skip_escape(const char *q, const char *end, const char *unterminated) {
  // A backslash as the last character leaves nothing to parse.
  if (q >= end) raise_error("%s", unterminated);
  // The parser does not know END, and a view such as a macro argument can stop in the middle of a
  // longer text. It may therefore step past END, which the next check turns into the caller's
  // error.
  c_scan_escape(&q, nullptr);
  if (q > end) raise_error("%s", unterminated);
  return q;
}

// Returns 0 when no character constant starts at P, and raises an error when one starts but is
// malformed. P must be before END, since the first character is read unchecked.
int character_constant_length(const char *p, const char *end) {
  const char *q = p;
  // The letter counts as a prefix only with the quote directly behind it; otherwise it starts an
  // ordinary identifier such as "Lx".
  if (is_prefix_letter(*q) && q + 1 < end && q[1] == '\'') ++q;
  if (*q != '\'') return 0;
  ++q;
  int chars = 0;
  for (;;) {
    if (q >= end) raise_error("Unmatched single quote.");
    if (*q == '\'') {
      if (chars == 0) raise_error("A character constant must contain at least one character.");
      ++q;
      break;
    }
    // An escape is skipped as a unit so that the quote in '\'' does not end the constant.
    if (*q == '\\')
      q = skip_escape(q + 1, end, "Unmatched single quote.");
    else
      ++q;
    ++chars;
  }
  return static_cast<int>(q - p);
}

// Same contract as character_constant_length, except that an empty literal is accepted and a raw
// newline is an error.
int string_literal_length(const char *p, const char *end) {
  const char *q = p;
  if (is_prefix_letter(*q) && q + 1 < end && q[1] == '"') ++q;
  if (*q != '"') return 0;
  ++q;
  for (;;) {
    if (q >= end) raise_error("Unterminated string in expression.");
    if (*q == '"') return static_cast<int>(q + 1 - p);
    if (*q == '\n') raise_error("Newline characters may not appear in string constants.");
    if (*q == '\\')
      q = skip_escape(q + 1, end, "Unterminated string in expression.");
    else
      ++q;
  }
}

int identifier_length(const char *p, const char *end) {
  if (!macro_is_identifier_nondigit(*p)) return 0;
  const char *q = p + 1;
  while (q < end && (macro_is_identifier_nondigit(*q) || macro_is_digit(*q))) ++q;
  return static_cast<int>(q - p);
}

// Longer punctuators come before their prefixes.
constexpr const char *punctuators[] = {
    "[",   "]",    "(",  ")",  "{",  "}",  "?",   ";",  ",",  "~",  "...", ".",  "->", "--",
    "-=",  "-",    "++", "+=", "+",  "*=", "*",   "!=", "!",  "&&", "&=",  "&",  "/=", "/",
    "%>",  "%:%:", "%:", "%=", "%",  "^=", "^",   "##", "#",  ":>", ":",   "||", "|=", "|",
    "<<=", "<<",   "<=", "<:", "<%", "<",  ">>=", ">>", ">=", ">",  "==",  "="};

// The first match in table order wins, and ROOM keeps the comparison inside the view. For "<<="
// cut off after two characters, "<<=" no longer fits and "<<" matches with length 2.
int punctuator_length(const char *p, const char *end) {
  size_t room = static_cast<size_t>(end - p);
  for (const char *punct : punctuators) {
    size_t n = std::strlen(punct);
    if (n <= room && std::memcmp(p, punct, n) == 0) return static_cast<int>(n);
  }
  return 0;
}

// Skips blanks and comments, makes TOK a view of the next token and moves SRC just behind it. When
// no token is left it returns false with SRC unchanged, which scan relies on to copy trailing
// blanks. TOK must not own text, because its pointer is simply overwritten.
bool get_token(macro_buffer *tok, macro_buffer *src) {
  zek_assert(src->shared);
  const char *p = src->text;
  const char *end = p + src->len;
  for (;;) {
    if (p == end) return false;
    if (macro_is_whitespace(*p)) {
      ++p;
    } else if (*p == '/' && p + 1 < end && p[1] == '*') {
      const char *q = p + 2;
      while (q + 1 < end && !(q[0] == '*' && q[1] == '/')) ++q;
      if (q + 1 >= end) raise_error("Unterminated comment in macro expansion.");
      p = q + 2;
    } else if (*p == '/' && p + 1 < end && p[1] == '/') {
      p += 2;
      while (p < end && *p != '\n') ++p;
    } else {
      break;
    }
  }
  int n = 0;
  bool ident = false;
  // Order matters. Numbers go before punctuators because ".5" starts with a dot, and quoted
  // literals go before identifiers because L'a' starts with a letter.
  if ((n = pp_number_length(p, end)) == 0 && (n = character_constant_length(p, end)) == 0 &&
      (n = string_literal_length(p, end)) == 0) {
    if ((n = identifier_length(p, end)) != 0)
      ident = true;
    else if ((n = punctuator_length(p, end)) == 0)
      n = 1;
  }
  tok->set_shared(p, n);
  // A single token starts at its own offset 0, which lets append_tokens_without_splicing take it
  // as a source.
  tok->last_token = 0;
  tok->is_ident = ident;
  src->text = const_cast<char *>(p + n);
  src->len = static_cast<int>(end - (p + n));
  return true;
}

// Whether the first token of TEXT ends exactly at END.
bool first_token_ends_at(const char *text, int len, const char *end) {
  macro_buffer tail(text, len);
  macro_buffer tok;
  return get_token(&tok, &tail) && tok.text + tok.len == end;
}

// Appends SRC so that its first token cannot merge with the last token of DEST. It tries plain
// joining first and rereads the text from last_token: "+" followed by "+" reads as "++", ending at
// 2 instead of 1, so the result becomes "+ +" with last_token 2. Both buffers must have last_token
// set.
void append_tokens_without_splicing(macro_buffer *dest, macro_buffer *src) {
  int original_len = dest->len;
  zek_assert(src->last_token != -1);
  zek_assert(dest->last_token != -1);
  dest->appendmem(src->text, src->len);
  // DEST ends in blanks or in text marked as closed, so there is no token to protect.
  if (dest->last_token == original_len) {
    dest->last_token = original_len + src->last_token;
    return;
  }
  if (first_token_ends_at(dest->text + dest->last_token, dest->len - dest->last_token,
                          dest->text + original_len)) {
    dest->last_token = original_len + src->last_token;
    return;
  }
  // The two texts would have run together: keep them apart by a blank.
  dest->len = original_len;
  dest->appendc(' ');
  dest->appendmem(src->text, src->len);
  if (first_token_ends_at(dest->text + dest->last_token, dest->len - dest->last_token,
                          dest->text + original_len)) {
    dest->last_token = original_len + 1 + src->last_token;
    return;
  }
  raise_internal_error(zek_source_file, __LINE__, "%s",
                       "unable to avoid splicing tokens during macro expansion");
}

// Implements the "#" operator: outer blanks go, inner runs become one blank, and quotes and
// backslashes are escaped. The text a, two blanks, "b" becomes "a \"b\"". Empty text gives an
// empty literal.
void stringify_into(macro_buffer *dest, const char *text, int len) {
  while (len > 0 && macro_is_whitespace(*text)) {
    ++text;
    --len;
  }
  while (len > 0 && macro_is_whitespace(text[len - 1])) --len;
  dest->appendc('"');
  while (len > 0) {
    if (macro_is_whitespace(*text)) {
      while (len > 0 && macro_is_whitespace(*text)) {
        ++text;
        --len;
      }
      dest->appendc(' ');
    } else {
      if (*text == '"' || *text == '\\') dest->appendc('\\');
      dest->appendc(*text);
      ++text;
      --len;
    }
  }
  dest->appendc('"');
  // The literal is marked as closed, so the next token is appended without a splicing check.
  dest->last_token = dest->len;
}

void scan(macro_buffer *dest, macro_buffer *src, macro_name_list *no_loop,
          macro_lookup_ftype lookup, void *argument);

// Arguments of an invocation at the head of SRC, moving SRC past the
// closing parenthesis; false when no "(" follows.  NARGS is the parameter
// count of a variadic macro, else -1.
bool gather_macro_arguments(const std::string &name, macro_buffer *src, int nargs,
                            std::deque<macro_buffer> *args) {
  // Looking for the parenthesis on a copy keeps SRC in place when there is none, so a
  // function-like name without arguments stays plain text and what follows it is still read.
  macro_buffer mark(src->text, src->len);
  macro_buffer tok;
  if (!get_token(&tok, &mark) || !tok.is("(")) return false;
  *src = mark;
  for (;;) {
    // A deque, because macro_buffer can be neither copied nor moved on construction, and growing
    // at the end leaves existing elements where they are. The starting view is empty, so "f()"
    // yields one argument of length 0.
    args->emplace_back(src->text, 0);
    macro_buffer *arg = &args->back();
    bool empty = true;
    int depth = 0;
    for (;;) {
      if (!get_token(&tok, src))
        raise_error("Malformed argument list for macro `%s'.", name.c_str());
      if (tok.is("(")) {
        ++depth;
      } else if (tok.is(")")) {
        if (depth == 0) {
          // The variadic part was omitted: with parameters (a, ...) NARGS is 2, and "f(1)" has
          // collected one argument at this point. Adding an empty one lets substitution treat it
          // like "f(1,)".
          if (nargs != -1 && static_cast<int>(args->size()) == nargs - 1)
            args->emplace_back(src->text, 0);
          return true;
        }
        --depth;
      } else if (tok.is(",") && depth == 0 &&
                 !(nargs != -1 && static_cast<int>(args->size()) == nargs)) {
        break;
      }
      if (empty) arg->text = tok.text;
      empty = false;
      // The argument runs from the start of its first token to the end of its latest, so outer
      // blanks are dropped while inner blanks and comments stay.
      arg->len = static_cast<int>(tok.text + tok.len - arg->text);
    }
  }
}

struct substitution {
  const macro_definition *def;
  bool is_varargs;
  const std::string *va_name;
  const std::deque<macro_buffer> *args;
};

int find_parameter_index(const macro_buffer &tok, const substitution &s) {
  if (!tok.is_ident) return -1;
  for (unsigned i = 0; i < s.def->param_count; ++i)
    if (tok.is(s.def->param_names[i])) return static_cast<int>(i);
  // The last parameter is stored with its dots, as "..." or "args...", and never equals an
  // identifier token; the name used in the replacement is matched here instead.
  if (s.is_varargs && tok.is(s.va_name->c_str())) return static_cast<int>(s.def->param_count) - 1;
  return -1;
}

// A pasting operand: a parameter's unexpanded argument or the token itself.
void append_raw_operand(macro_buffer *dest, const macro_buffer &tok, const substitution &s) {
  int idx = find_parameter_index(tok, s);
  if (idx >= 0) {
    const macro_buffer &a = (*s.args)[static_cast<size_t>(idx)];
    dest->appendmem(a.text, a.len);
  } else {
    dest->appendmem(tok.text, tok.len);
  }
}

// Builds the replacement text with arguments filled in; maybe_expand then rescans it. The loop
// keeps one token of lookahead, LA, because a token followed by "##" must be used raw while any
// other parameter is expanded first.
void substitute_arguments(macro_buffer *dest, const substitution &s, macro_name_list *no_loop,
                          macro_lookup_ftype lookup, void *argument) {
  const macro_definition *def = s.def;
  macro_buffer rl(def->replacement, static_cast<int>(std::strlen(def->replacement)));
  dest->last_token = 0;
  const bool va_empty = !s.args->empty() && s.args->back().len == 0;
  // End of the last token dealt with. The gap between it and the next token is copied, so blanks
  // in the replacement survive.
  const char *before = rl.text;
  macro_buffer tok;
  bool have_tok = get_token(&tok, &rl);
  // 0 outside __VA_OPT__, 1 just after the name, 2 inside its parentheses, and one more for each
  // nested "(". For "__VA_OPT__(a(b))" it goes 1, 2, 3, 2 and back to 0.
  int vaopt_state = 0;
  while (have_tok) {
    macro_buffer la;
    bool have_la = get_token(&la, &rl);
    bool handle = true;
    if (tok.is_ident && tok.is("__VA_OPT__")) {
      if (vaopt_state > 0) raise_error("__VA_OPT__ cannot appear inside __VA_OPT__");
      if (!s.is_varargs) raise_error("__VA_OPT__ is only valid in a variadic macro");
      vaopt_state = 1;
      handle = false;
    } else if (vaopt_state == 1) {
      if (!tok.is("(")) raise_error("__VA_OPT__ must be followed by an open parenthesis");
      vaopt_state = 2;
      handle = false;
    } else if (vaopt_state >= 2) {
      if (tok.is("(")) {
        ++vaopt_state;
      } else if (tok.is(")")) {
        --vaopt_state;
        // This parenthesis closes __VA_OPT__ itself and is dropped, whereas nested ones are kept
        // as ordinary tokens.
        if (vaopt_state == 1) {
          vaopt_state = 0;
          handle = false;
        }
      }
      // With no variadic argument the whole content is skipped, but the state is still tracked to
      // find its end.
      if (va_empty) handle = false;
    }
    if (handle) {
      if (tok.text > before) {
        dest->appendmem(before, static_cast<int>(tok.text - before));
        dest->last_token = dest->len;
      }
      if (tok.is("#")) {
        if (!have_la) raise_error("Stringification operator requires an argument.");
        int idx = find_parameter_index(la, s);
        if (idx < 0)
          raise_error("Argument to stringification operator must name a macro parameter.");
        const macro_buffer &a = (*s.args)[static_cast<size_t>(idx)];
        stringify_into(dest, a.text, a.len);
        before = la.text + la.len;
        // LA was used up as the operand, so the next token is read afresh instead of being taken
        // from LA.
        have_tok = get_token(&tok, &rl);
        continue;
      }
      if (tok.is("##")) raise_error("Stray splicing operator");
      if (have_la && la.is("##")) {
        // A comma before "##" is held back until its right operand is known. If that is an empty
        // variadic argument, the comma goes too: "p(fmt, ##__VA_ARGS__)" called with just "x"
        // gives p("x").
        bool held_comma = tok.is(",");
        if (!held_comma) append_raw_operand(dest, tok, s);
        do {
          if (!get_token(&tok, &rl)) raise_error("Splicing operator at end of macro");
          if (held_comma) {
            bool drop = s.is_varargs && tok.is_ident && tok.is(s.va_name->c_str()) && va_empty;
            if (!drop) dest->appendc(',');
            held_comma = false;
          }
          if (tok.is(","))
            held_comma = true;
          else
            append_raw_operand(dest, tok, s);
          before = tok.text + tok.len;
          have_la = get_token(&la, &rl);
        } while (have_la && la.is("##"));
        dest->last_token = dest->len;
        // A comma that ends the chain has no right operand to decide about, so it is written out
        // now.
        if (held_comma) {
          dest->appendc(',');
          dest->last_token = dest->len;
        }
        if (have_la) tok = la;
        have_tok = have_la;
        continue;
      }
      int idx = find_parameter_index(tok, s);
      if (idx >= 0) {
        const macro_buffer &a = (*s.args)[static_cast<size_t>(idx)];
        macro_buffer arg_src(a.text, a.len);
        // Arguments are expanded with the caller's list, in which this macro's name is not barred.
        // With f(x) defined as "x+1", "f(f(1))" therefore becomes "1+1+1".
        scan(dest, &arg_src, no_loop, lookup, argument);
      } else {
        append_tokens_without_splicing(dest, &tok);
      }
    }
    before = tok.text + tok.len;
    // Guarded because an LA that received no token is not shared, and the assignment asserts that
    // it is.
    if (have_la) tok = la;
    have_tok = have_la;
  }
  if (vaopt_state > 0) raise_error("Unterminated __VA_OPT__");
}

// Expands SRC_FIRST into DEST if it names a macro that may expand here. On false nothing was
// written and SRC_REST has not moved, so the caller copies the token as it stands. SRC_REST is
// only consumed for the arguments of function-like macros.
bool maybe_expand(macro_buffer *dest, macro_buffer *src_first, macro_buffer *src_rest,
                  macro_name_list *no_loop, macro_lookup_ftype lookup, void *argument) {
  zek_assert(src_first->shared);
  zek_assert(src_rest->shared);
  zek_assert_as(!dest->shared, "! dest->shared");
  if (!src_first->is_ident) return false;
  std::string id(src_first->text, static_cast<size_t>(src_first->len));
  if (currently_rescanning(no_loop, id)) return false;
  const macro_definition *def = lookup(id.c_str(), argument);
  if (def == nullptr) return false;
  macro_name_list new_no_loop{&id, no_loop, no_loop != nullptr ? no_loop->depth + 1 : 1};
  if (new_no_loop.depth > max_expansion_depth) raise_error("Macro expansion too deep.");

  if (def->kind == macro_object_like) {
    macro_buffer replacement(def->replacement, static_cast<int>(std::strlen(def->replacement)));
    // Scanned with its own name barred: "foo" defined as "foo + 1" gives "foo + 1" and stops
    // there.
    scan(dest, &replacement, &new_no_loop, lookup, argument);
    return true;
  }

  bool is_varargs = false;
  std::string va_name;
  if (def->param_count >= 1) {
    const char *last = def->param_names[def->param_count - 1];
    size_t n = std::strlen(last);
    if (std::strcmp(last, "...") == 0) {
      is_varargs = true;
      va_name = "__VA_ARGS__";
    } else if (n > 3 && std::strcmp(last + n - 3, "...") == 0) {
      is_varargs = true;
      va_name.assign(last, n - 3);
    }
  }
  std::deque<macro_buffer> args;
  if (!gather_macro_arguments(id, src_rest, is_varargs ? static_cast<int>(def->param_count) : -1,
                              &args))
    return false;
  int argc = static_cast<int>(args.size());
  int want = static_cast<int>(def->param_count);
  if (argc != want) {
    if (is_varargs && argc == want - 1) {
      // The variadic part was left out.
    } else if (want == 0 && argc == 1 && args[0].len == 0) {
      args.clear();
    } else {
      raise_error("Wrong number of arguments to macro `%s' (expected %d, got %d).", id.c_str(),
                  want, argc);
    }
  }
  macro_buffer substituted(0);
  substitute_arguments(&substituted, substitution{def, is_varargs, &va_name, &args}, no_loop,
                       lookup, argument);
  // A view of SUBSTITUTED, which must stay alive and unchanged until the rescan has copied its
  // text into DEST.
  macro_buffer substituted_src(substituted.text, substituted.len);
  // The rescan bars this macro's name, unlike the argument expansion before it.
  scan(dest, &substituted_src, &new_no_loop, lookup, argument);
  return true;
}

// Copies SRC to DEST token by token, replacing invocations. It and maybe_expand call each other,
// and DEST grows through all levels, so its last_token must be set before the first call.
void scan(macro_buffer *dest, macro_buffer *src, macro_name_list *no_loop,
          macro_lookup_ftype lookup, void *argument) {
  zek_assert_as(!dest->shared, "! dest->shared");
  for (;;) {
    const char *original = src->text;
    macro_buffer tok;
    if (!get_token(&tok, src)) break;
    if (tok.text > original) {
      // Blanks and comments before the token are kept verbatim, and the gap already separates it
      // from the previous token.
      dest->appendmem(original, static_cast<int>(tok.text - original));
      dest->last_token = dest->len;
    }
    if (!maybe_expand(dest, &tok, src, no_loop, lookup, argument))
      append_tokens_without_splicing(dest, &tok);
  }
  // Only blanks or comments can be left, since get_token found no further token and did not move
  // SRC.
  if (src->len > 0) {
    dest->appendmem(src->text, src->len);
    dest->last_token = dest->len;
  }
}

}  // namespace

char *expand_all_macros(const char *source, macro_lookup_ftype lookup, void *argument) {
  macro_buffer src(source, static_cast<int>(std::strlen(source)));
  macro_buffer dest(0);
  dest.last_token = 0;
  scan(&dest, &src, nullptr, lookup, argument);
  // Besides ending the string, this forces an allocation: for an empty source nothing was
  // appended, and release requires storage.
  dest.appendc('\0');
  return dest.release();
}

// On null, *lexptr is unchanged, also for a function-like macro whose name has no "(" after it.
char *expand_next_macro_token(const char **lexptr, macro_lookup_ftype lookup, void *argument) {
  // The lexer asks at every token: settle the common cases (no identifier,
  // or a name that is no macro) without measuring the rest of the text.
  const char *p = *lexptr;
  while (macro_is_whitespace(*p)) ++p;
  // A leading comment skips the shortcut, because get_token has to step over it first.
  if (!(p[0] == '/' && (p[1] == '*' || p[1] == '/'))) {
    if (!macro_is_identifier_nondigit(*p) ||
        ((*p == 'L' || *p == 'u' || *p == 'U') && (p[1] == '\'' || p[1] == '"')))
      return nullptr;
    const char *q = p + 1;
    while (macro_is_identifier_nondigit(*q) || macro_is_digit(*q)) ++q;
    std::string name(p, static_cast<size_t>(q - p));
    if (lookup(name.c_str(), argument) == nullptr) return nullptr;
  }
  macro_buffer src(*lexptr, static_cast<int>(std::strlen(*lexptr)));
  macro_buffer tok;
  if (!get_token(&tok, &src)) return nullptr;
  macro_buffer dest(0);
  dest.last_token = 0;
  if (!maybe_expand(&dest, &tok, &src, nullptr, lookup, argument)) return nullptr;
  *lexptr = src.text;
  dest.appendc('\0');
  return dest.release();
}

void expand_macros_once(const char *, macro_lookup_ftype, void *) {
  raise_error("Expand-once not implemented yet.");
}

char *stringify_text(const char *text) {
  int len = static_cast<int>(std::strlen(text));
  // Reserves the bare length only; the quotes and any escapes make the buffer grow.
  macro_buffer buf(len);
  stringify_into(&buf, text, len);
  buf.appendc('\0');
  return buf.release();
}
