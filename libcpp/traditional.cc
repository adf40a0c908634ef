// Traditional (pre-standard) preprocessing: logical lines are copied as
// text while macros are substituted as text, also inside string literals.
// Directives still run through the directive code, over an overlay of the
// buffer that holds their expanded operands.
#include <cstring>

#include "libcpp/internal.h"

namespace {

// NUL counts as white space here, so a stray zero byte in the input is copied through like a blank
// and doesn't end a scan.
inline bool is_blank(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\0';
}
inline bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool is_start(cpp_preprocessor *pfile, unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
         (c == '$' && pfile->settings.dollars_in_identifiers);
}
inline bool is_idchar(cpp_preprocessor *pfile, unsigned char c) {
  return is_start(pfile, c) || is_digit(c);
}

// Macro names are expanded only in LS_NONE and LS_AFTER_FUNLIKE; the other states shield the names
// they cover. An LS_AFTER_ state lasts for one non-white item: the end of the scan loop drops it
// to LS_NONE unless that item set keep_state.
enum scan_state {
  LS_NONE = 0,
  LS_AFTER_FUNLIKE,
  LS_COLLECTING,
  LS_AFTER_DEFINED,
  LS_IN_DEFINED,
  LS_AFTER_HASH,
  LS_AFTER_PREDICATE,
  LS_IN_ANSWER,
  LS_AFTER_HAS_INCLUDE,
  LS_IN_HAS_INCLUDE
};

// A function-like invocation being collected: the offsets are into the
// output line.
struct invocation {
  cpp_ident *node = nullptr;
  // Where the macro name begins. Offsets are used because the output string may reallocate while
  // arguments are still being appended.
  size_t offset = 0;
  source_loc line = 0;
  unsigned argc = 0;
  // Holds paramc + 1 entries. Argument i, counted from 1, starts at args[i - 1] and ends one short
  // of args[i], since each later entry lies just past the ',' or ')' that closed the argument.
  std::vector<size_t> args;
};

// Text one logical line may push through macro substitution: a macro
// that invokes itself twice doubles the text at each of its 20 levels.
constexpr size_t max_line_expansion = size_t(1) << 20;

const char *name_of(const cpp_ident *node) {
  return reinterpret_cast<const char *>(node->spelling);
}

// A block is a 4-byte text length, a 2-byte parameter index, then the text. Sizes round up to a
// multiple of 8: 2 characters need 8 bytes and fill one unit, 3 need 9 and take 16.
constexpr size_t block_header = 6;
size_t block_size(size_t text_length) { return (text_length + block_header + 7) & ~size_t(7); }

// INDEX is the 1-based parameter that follows the text, or 0 for the closing block. The fields go
// in through memcpy because the vector holds plain bytes.
void append_block(std::vector<unsigned char> *to, const unsigned char *text, size_t length,
                  unsigned index) {
  size_t at = to->size();
  to->resize(at + block_size(length), 0);
  uint32_t len32 = uint32_t(length);
  uint16_t idx16 = uint16_t(index);
  memcpy(to->data() + at, &len32, 4);
  memcpy(to->data() + at + 4, &idx16, 2);
  if (length) memcpy(to->data() + at + block_header, text, length);
}

struct block_view {
  const unsigned char *text;
  size_t length;
  unsigned index;
};

// Walks the blocks of a traditional definition with parameters.
template <typename Fn>
void each_block(const cpp_macro_def *def, Fn fn) {
  size_t at = 0;
  while (at + block_header <= def->text.size()) {
    uint32_t len32;
    uint16_t idx16;
    memcpy(&len32, def->text.data() + at, 4);
    memcpy(&idx16, def->text.data() + at + 4, 2);
    fn(block_view{def->text.data() + at + block_header, len32, idx16});
    at += block_size(len32);
    // Index 0 belongs to the tail after the last parameter, so it ends the walk even if bytes
    // remain.
    if (idx16 == 0) break;
  }
}

// TEXT must end in a newline: the scanner has no other limit inside a context, and pops the
// context when it meets one. OWNED is null when the text belongs to a macro definition, which must
// then outlive the context. With a null MACRO neither the context count nor the expansion flag
// changes.
void _cpp_push_text(cpp_preprocessor *pfile, cpp_ident *macro, const unsigned char *text,
                    std::unique_ptr<unsigned char[]> owned) {
  cpp_expansion_context *context = new cpp_expansion_context();
  context->macro = macro;
  if (macro) pfile->macro_contexts++;
  context->text_cur = text;
  context->text_owned = std::move(owned);
  context->prev = pfile->context;
  pfile->context->next = context;
  pfile->context = context;
  if (macro) macro->flags |= ID_IN_EXPANSION;
}

bool _cpp_recursive_traditional(cpp_preprocessor *pfile, cpp_ident *node) {
  bool recursive = false;
  if (node->flags & ID_IN_EXPANSION) {
    // Object-like and built-in macros take no arguments, so meeting one while it is flagged as in
    // expansion is already a loop.
    if ((node->flags & ID_BUILTIN) || !node->value.macro->fun_like) {
      recursive = true;
    } else {
      // A function-like macro may legitimately appear in its own
      // arguments; only a deep chain of itself is a loop.
      unsigned depth = 0;
      // Depth counts the contexts passed on the way down, whichever macro they belong to, and the
      // base context, which has no prev, is left out. A use of NODE among the innermost 20
      // contexts is therefore tolerated; one lying deeper is reported.
      for (cpp_expansion_context *c = pfile->context; c->prev; c = c->prev) {
        depth++;
        if (c->macro == node && depth > 20) {
          recursive = true;
          break;
        }
      }
    }
  }
  if (recursive)
    cpp_report(pfile, LEVEL_ERROR, "detected recursion whilst expanding macro \"%s\"",
               name_of(node));
  return recursive;
}

// Copies an argument into a string: quotes (and backslashes inside the
// argument's own strings) get a backslash.
unsigned char *copy_argument(unsigned char *dest, const unsigned char *src, size_t length,
                             bool in_string) {
  bool in_arg_string = false;
  for (size_t i = 0; i < length; i++) {
    unsigned char c = src[i];
    if (in_string) {
      if (c == '"') {
        *dest++ = '\\';
        // A quote that follows a backslash is taken as escaped and doesn't open or close the
        // argument's string.
        if (i == 0 || src[i - 1] != '\\') in_arg_string = !in_arg_string;
      } else if (c == '\\' && in_arg_string) {
        *dest++ = '\\';
      }
    }
    *dest++ = c;
  }
  return dest;
}

// Builds the replacement text from the blocks of the definition and the arguments still lying in
// trad_out, so the caller may cut the invocation off that string only afterwards. Take f(a,b)
// defined as a+b and called as f(x,yz) at offset 0: trad_out holds "x,yz)" and args is 0, 2, 5,
// giving lengths 2-1-0 = 1 and 5-1-2 = 2, and the text x+yz.
size_t push_substitution(cpp_preprocessor *pfile, cpp_ident *node, const invocation &inv) {
  cpp_macro_def *def = node->value.macro;
  const std::string &out = pfile->trad_out;
  size_t room = def->text.size() + 1;
  // An upper bound: the block headers and padding are counted though not copied, and arguments
  // count double for escapes. In the x+yz example that is 24 + 1 + 2 * (2 + 3) = 35 bytes.
  for (unsigned i = 1; i <= def->paramc; i++) room += 2 * (inv.args[i] - inv.args[i - 1]);
  std::unique_ptr<unsigned char[]> buf(new unsigned char[room]);
  unsigned char *d = buf.get();
  bool in_string = false;
  // in_string carries over from block to block, because a string in the body is split wherever a
  // parameter name occurs in it.
  each_block(def, [&](const block_view &b) {
    for (size_t i = 0; i < b.length; i++) {
      if (b.text[i] == '"') in_string = !in_string;
      *d++ = b.text[i];
    }
    if (b.index) {
      const unsigned char *arg =
          reinterpret_cast<const unsigned char *>(out.data()) + inv.args[b.index - 1];
      size_t length = inv.args[b.index] - 1 - inv.args[b.index - 1];
      d = copy_argument(d, arg, length, in_string);
    }
  });
  *d = '\n';
  // The raw pointer is taken before the move; moving the unique_ptr hands over ownership but
  // leaves the bytes where they are.
  const unsigned char *text = buf.get();
  _cpp_push_text(pfile, node, text, std::move(buf));
  return room;
}

// Returns the number of bytes pushed, including the closing newline, for the caller to count.
// Built-in text is copied to add that newline; a null result is treated as empty text. An
// object-like definition already ends in one and is scanned in place.
size_t push_replacement(cpp_preprocessor *pfile, cpp_ident *node) {
  if (node->flags & ID_BUILTIN) {
    const unsigned char *text = _cpp_builtin_text(pfile, node);
    size_t length = text ? strlen(reinterpret_cast<const char *>(text)) : 0;
    std::unique_ptr<unsigned char[]> buf(new unsigned char[length + 1]);
    if (length) memcpy(buf.get(), text, length);
    buf[length] = '\n';
    const unsigned char *start = buf.get();
    _cpp_push_text(pfile, node, start, std::move(buf));
    return length + 1;
  }
  cpp_macro_def *def = node->value.macro;
  def->used = true;
  _cpp_push_text(pfile, node, def->text.data(), nullptr);
  return def->text.size();
}

// Counts substituted text against the line's bound (and a client's
// budget); false once either is spent, after one error.
bool within_bounds(cpp_preprocessor *pfile, size_t *pushed, size_t more) {
  if (*pushed == SIZE_MAX) return false;
  *pushed += more;
  bool over = *pushed > max_line_expansion;
  if (pfile->expansion_budget != SIZE_MAX) {
    if (pfile->expansion_budget < more)
      over = true;
    else
      pfile->expansion_budget -= more;
  }
  if (!over) return true;
  cpp_report(pfile, LEVEL_ERROR, "macro expansion is too large");
  *pushed = SIZE_MAX;
  return false;
}

// Copies (or drops) a block comment starting at the '/' before CUR.
const unsigned char *pass_comment(cpp_preprocessor *pfile, const unsigned char *cur, bool base,
                                  cpp_macro_def *macro) {
  std::string &out = pfile->trad_out;
  const unsigned char *start = cur - 1;  // the '/'
  bool unterminated = false;
  if (base) {
    // Read before the comment is passed, so that the error names the line where the comment opens.
    source_loc line = pfile->line_table ? pfile->line_table->highest_line : 0;
    pfile->buffer->cur = cur;
    if (_cpp_pass_block_comment(pfile)) {
      unterminated = true;
      cpp_report_at(pfile, LEVEL_ERROR, line, 0, "unterminated comment");
    }
    cur = pfile->buffer->cur;
  } else {
    cur++;
    while (*cur != '\n' && !(cur[0] == '*' && cur[1] == '/')) cur++;
    if (*cur == '\n')
      unterminated = true;
    else
      cur += 2;
  }
  bool copy;
  if (pfile->state.in_directive) {
    if (macro == nullptr) {
      out += ' ';
      return cur;
    }
    copy = !pfile->settings.discard_comments_in_macros;
  } else {
    copy = !pfile->settings.discard_comments;
  }
  if (copy) {
    const unsigned char *end = cur;
    if (unterminated && end > start && end[-1] == '\n') end--;
    out.append(reinterpret_cast<const char *>(start), size_t(end - start));
    // Closes the copied comment so that it can't swallow the text that follows it in the output.
    if (unterminated) out += "*/";
  }
  return cur;
}

}  // namespace

// Appends one logical line to trad_out, reading from the innermost context. Expanding a macro cuts
// its name or invocation off the output and pushes the replacement, which the same loop then
// scans. With MACRO set, the line is a macro body and is cut into blocks at its parameters.
// Returns false if the line was a directive and has been handled here, true if trad_out holds
// text.
bool _cpp_scan_logical_line(cpp_preprocessor *pfile, cpp_macro_def *macro) {
  std::string &out = pfile->trad_out;
  out.clear();
  pfile->trad_first_line = pfile->line_table ? pfile->line_table->highest_line : 0;
  // A '<' opens a header name only as the first non-white character of the operand; afterwards it
  // is an ordinary character.
  bool header_ok = pfile->state.angled_headers;
  cpp_input_buffer *buffer = pfile->buffer;
  const unsigned char *line_start = buffer->cur;
  unsigned char quote = 0;
  unsigned depth = 0;
  scan_state state = LS_NONE;
  invocation inv;
  bool result = true;
  size_t pushed = 0;  // substituted text, SIZE_MAX once over the bound

  cpp_expansion_context *context = pfile->context;
  bool base = context->prev == nullptr;
  const unsigned char *cur = base ? buffer->cur : context->text_cur;

  for (;;) {
    // Marks refer to positions in the buffer, so they are checked only while the scan reads from
    // it and not from macro text.
    if (base && buffer->cur_mark < buffer->marks.size() &&
        cur >= buffer->marks[buffer->cur_mark].pos) {
      buffer->cur = cur;
      _cpp_apply_line_marks(pfile, false);
    }
    unsigned char c = *cur++;
    if (is_blank(c)) {
      out += char(c);
      continue;
    }
    bool keep_state = false;
    switch (c) {
      case '\n':
        // The end of a replacement isn't the end of the line. State is kept across the pop, so a
        // function-like name that ends a replacement can take its '(' from the text after it.
        if (!base) {
          _cpp_pop_context(pfile);
          context = pfile->context;
          base = context->prev == nullptr;
          cur = base ? buffer->cur : context->text_cur;
          continue;
        }
        buffer->cur = cur;
        buffer->need_line = true;
        if (cur < buffer->limit) _cpp_increment_line(pfile, 0);
        // An invocation may span lines, so the next one is fetched and scanned into the same
        // output. A directive ends at its newline, and an argument list still open there is
        // reported below.
        if ((state == LS_AFTER_FUNLIKE || state == LS_COLLECTING) && !pfile->state.in_directive) {
          unsigned char was = pfile->state.parsing_args;
          pfile->state.parsing_args = 1;
          bool more = _cpp_fetch_line(pfile);
          pfile->state.parsing_args = was;
          if (more) {
            // A newline within the arguments counts as white space.
            if (state == LS_COLLECTING) out += ' ';
            cur = buffer->cur;
            continue;
          }
        }
        goto done;
      case '<':
        if (header_ok && !quote) quote = '>';
        out += char(c);
        break;
      case '>':
        if (quote == '>') quote = 0;
        out += char(c);
        break;
      case '\'':
      case '"':
        if (!quote)
          quote = c;
        else if (quote == c)
          quote = 0;
        out += char(c);
        break;
      case '\\':
        out += char(c);
        if (*cur == '\\' || *cur == '"' || *cur == '\'') out += char(*cur++);
        break;
      case '/':
        if (!quote && *cur == '*') {
          cur = pass_comment(pfile, cur, base, macro);
          buffer = pfile->buffer;
          // Skipping the end of the loop keeps the state, so a comment may stand between a macro
          // name and its '('.
          continue;  // a comment counts as white space
        }
        out += char(c);
        break;
      case '(':
        out += char(c);
        if (quote) break;
        depth++;
        keep_state = true;
        if (state == LS_AFTER_FUNLIKE) {
          // Tested here and not at the name, because a function-like macro is invoked only once a
          // '(' follows.
          if (_cpp_recursive_traditional(pfile, inv.node)) {
            state = LS_NONE;
          } else {
            state = LS_COLLECTING;
            depth = 1;
            // Removes the name and everything up to the '(' from the output, so the first argument
            // starts at inv.offset.
            out.resize(inv.offset);
            inv.args[0] = out.size();
          }
        } else if (state == LS_AFTER_PREDICATE) {
          state = LS_IN_ANSWER;
        } else if (state == LS_AFTER_DEFINED) {
          state = LS_IN_DEFINED;
        } else if (state == LS_AFTER_HAS_INCLUDE) {
          state = LS_IN_HAS_INCLUDE;
        } else if (state != LS_COLLECTING && state != LS_IN_ANSWER && state != LS_IN_DEFINED &&
                   state != LS_IN_HAS_INCLUDE) {
          state = LS_NONE;
        }
        break;
      case ',':
        out += char(c);
        if (!quote && state == LS_COLLECTING && depth == 1) {
          // Surplus arguments are counted for the check at ')', but their offsets are not stored,
          // which keeps the index within args.
          if (++inv.argc <= inv.node->value.macro->paramc) inv.args[inv.argc] = out.size();
          keep_state = true;
        }
        break;
      case ')':
        out += char(c);
        if (quote) break;
        if (depth) depth--;
        if (state == LS_COLLECTING) {
          keep_state = true;
          if (depth == 0) {
            cpp_macro_def *def = inv.node->value.macro;
            def->used = true;
            if (++inv.argc <= def->paramc) inv.args[inv.argc] = out.size();
            // For a macro without parameters, f() adds only the ')' after args[0], so the one
            // argument counted so far is no argument at all. With f( ) the blank makes the size
            // differ and the count stays 1.
            if (def->paramc == 0 && inv.argc == 1 && out.size() == inv.args[0] + 1) inv.argc = 0;
            state = LS_NONE;
            if (_cpp_arguments_fit(pfile, def, inv.node, inv.argc)) {
              // Save the position, build the text from the arguments, then
              // drop the invocation from the line.
              if (base)
                buffer->cur = cur;
              else
                context->text_cur = cur;
              size_t more = push_substitution(pfile, inv.node, inv);
              out.resize(inv.offset);
              within_bounds(pfile, &pushed, more);
              context = pfile->context;
              base = false;
              cur = context->text_cur;
            }
          }
        } else if ((state == LS_IN_ANSWER || state == LS_IN_DEFINED ||
                    state == LS_IN_HAS_INCLUDE) &&
                   depth == 0) {
          state = LS_NONE;
        } else if (state == LS_IN_ANSWER || state == LS_IN_DEFINED || state == LS_IN_HAS_INCLUDE) {
          keep_state = true;
        }
        break;
      case '#':
        // Only a '#' in the first column of the line starts a directive. Since line_start is not
        // updated, a '#' on a further line fetched for an argument list is plain text.
        if (base && cur - 1 == line_start && !pfile->state.in_directive) {
          // A directive: white space and comments after the '#' are passed.
          const unsigned char *p = cur;
          for (;;) {
            while (is_blank(*p)) p++;
            if (p[0] == '/' && p[1] == '*') {
              p = pass_comment(pfile, p + 1, true, nullptr);
              buffer = pfile->buffer;
              continue;
            }
            break;
          }
          // A '#' alone on its line does nothing; the line is used up and yields no text.
          if (*p == '\n') {
            buffer->cur = p + 1;
            buffer->need_line = true;
            if (buffer->cur < buffer->limit) _cpp_increment_line(pfile, 0);
            result = false;
            goto done;
          }
          // In assembler input '#' may have other uses, so the line is a directive only if a known
          // directive name follows.
          bool directive = pfile->settings.language != LANG_ASM;
          if (!directive && is_start(pfile, *p)) {
            const unsigned char *q = p;
            while (is_idchar(pfile, *q)) q++;
            cpp_ident *node = ident_table_lookup(pfile->table, p, size_t(q - p), false);
            directive = node && node->is_directive;
          }
          if (directive) {
            // Drops any comments that were copied while looking for the directive name.
            out.clear();
            buffer->cur = p;
            _cpp_process_directive(pfile, false);
            result = false;
            goto done;
          }
        }
        out += char(c);
        if (pfile->state.in_expression && state == LS_NONE) {
          state = LS_AFTER_HASH;
          keep_state = true;
        }
        break;
      default:
        // Otherwise the "e" in 1e5 or the "x" in 0x10 could be replaced as a macro. A sign belongs
        // to the number only after e, E, p or P.
        if (is_digit(c) || (c == '.' && is_digit(*cur))) {
          // A number stays whole: its letters are not names.
          out += char(c);
          while (is_idchar(pfile, *cur) || *cur == '.' ||
                 ((*cur == '+' || *cur == '-') &&
                  (cur[-1] == 'e' || cur[-1] == 'E' || cur[-1] == 'p' || cur[-1] == 'P')))
            out += char(*cur++);
          break;
        }
        if (!is_start(pfile, c)) {
          out += char(c);
          break;
        }
        {
          const unsigned char *name = cur - 1;
          while (is_idchar(pfile, *cur)) cur++;
          size_t length = size_t(cur - name);
          out.append(reinterpret_cast<const char *>(name), length);
          // Names in quotes are left alone in ordinary text, but looked up in a macro body,
          // because parameters are replaced inside strings too.
          if (pfile->state.skipping || (quote && macro == nullptr)) break;
          cpp_ident *node = ident_table_lookup(pfile->table, name, length, false);
          if (node == nullptr) break;
          // While arguments are being collected, names in them stay as they are; they are expanded
          // when the substituted text is scanned.
          if (node->kind == IDK_MACRO && (state == LS_NONE || state == LS_AFTER_FUNLIKE) &&
              !pfile->state.prevent_expansion && pushed != SIZE_MAX) {
            // Needed here as well, because an object-like expansion continues the loop without
            // reaching the same assignment at its end.
            if (!pfile->state.in_directive) pfile->mi_valid = false;
            if (!(node->flags & ID_BUILTIN) && node->value.macro->fun_like) {
              // Overwrites an earlier name still waiting for its '('; that name simply stays in
              // the output as text.
              inv.node = node;
              inv.offset = out.size() - length;
              inv.line = pfile->line_table ? pfile->line_table->highest_line : 0;
              inv.argc = 0;
              inv.args.assign(node->value.macro->paramc + 1u, 0);
              state = LS_AFTER_FUNLIKE;
              keep_state = true;
            } else if (!_cpp_recursive_traditional(pfile, node)) {
              out.resize(out.size() - length);
              // The position must be stored where the pop will look for it, before the new context
              // goes on top.
              if (base)
                buffer->cur = cur;
              else
                context->text_cur = cur;
              within_bounds(pfile, &pushed, push_replacement(pfile, node));
              context = pfile->context;
              base = false;
              cur = context->text_cur;
              state = LS_NONE;
              continue;
            }
          } else if (macro && (node->flags & ID_PARAMETER)) {
            out.resize(out.size() - length);
            append_block(&macro->text, reinterpret_cast<const unsigned char *>(out.data()),
                         out.size(), unsigned(node->value.arg_index));
            out.clear();
          } else if (state == LS_AFTER_HASH) {
            state = LS_AFTER_PREDICATE;
            keep_state = true;
          } else if (pfile->state.in_expression && node == pfile->spec_defined) {
            state = LS_AFTER_DEFINED;
            keep_state = true;
          } else if (pfile->state.in_expression &&
                     (node == pfile->spec_has_include || node == pfile->spec_has_include_next)) {
            state = LS_AFTER_HAS_INCLUDE;
            keep_state = true;
          }
        }
        break;
    }
    // Any other non-white character.
    header_ok = false;
    if (!pfile->state.in_directive) pfile->mi_valid = false;
    if (!keep_state &&
        (state == LS_AFTER_FUNLIKE || state == LS_AFTER_DEFINED || state == LS_AFTER_HASH ||
         state == LS_AFTER_PREDICATE || state == LS_AFTER_HAS_INCLUDE))
      state = LS_NONE;
  }
done:
  if (state == LS_COLLECTING)
    cpp_report_at(pfile, LEVEL_ERROR, inv.line, 0,
                  "unterminated argument list invoking macro \"%s\"", name_of(inv.node));
  return result;
}

// Directives and skipped lines produce no text for the client, so the loop goes on to the next
// line. Returns false when no line is left to fetch.
bool _cpp_read_logical_line(cpp_preprocessor *pfile) {
  for (;;) {
    if (!_cpp_fetch_line(pfile)) return false;
    if (_cpp_scan_logical_line(pfile, nullptr) && !pfile->state.skipping) break;
  }
  return pfile->buffer != nullptr;
}

// The pointer leads into trad_out and holds only until the next line is scanned. The text has no
// closing newline, so LENGTH is needed; FIRST_LINE may be null.
const unsigned char *cpp_traditional_line(cpp_preprocessor *pfile, size_t *length,
                                          source_loc *first_line) {
  *length = pfile->trad_out.size();
  if (first_line) *first_line = pfile->trad_first_line;
  return reinterpret_cast<const unsigned char *>(pfile->trad_out.data());
}

// Expects buffer->cur directly after the macro name. Returns false if the parameter list is bad.
bool _cpp_make_traditional_definition(cpp_preprocessor *pfile, cpp_macro_def *def,
                                      std::vector<std::pair<cpp_ident *, uintptr_t>> *saved) {
  cpp_input_buffer *buffer = pfile->buffer;
  def->traditional = true;
  const unsigned char *cur = buffer->cur;
  auto skip_white = [&](bool comments) {
    for (;;) {
      while (is_blank(*cur)) cur++;
      if (comments && cur[0] == '/' && cur[1] == '*') {
        buffer->cur = cur + 1;
        _cpp_pass_block_comment(pfile);
        cur = buffer->cur;
        continue;
      }
      return;
    }
  };
  // Tested before white space is skipped: "f(a)" has a parameter, while in "f (a)" the parenthesis
  // begins the body of an object-like macro.
  if (*cur == '(') {
    cur++;
    bool ok = false;
    skip_white(true);
    if (*cur == ')') {
      cur++;
      ok = true;
    } else {
      for (;;) {
        skip_white(true);
        if (!is_start(pfile, *cur)) break;
        const unsigned char *name = cur;
        while (is_idchar(pfile, *cur)) cur++;
        cpp_ident *node = cpp_find_identifier(pfile, name, size_t(cur - name));
        // A true result means that the parameter was not accepted, and the definition is given up.
        if (_cpp_add_parameter(pfile, def, node, saved)) {
          buffer->cur = cur;
          return false;
        }
        skip_white(true);
        if (*cur == ',') {
          cur++;
          continue;
        }
        if (*cur == ')') {
          cur++;
          ok = true;
        }
        break;
      }
    }
    // Reached for lists such as (a b) or (a,), where a name, ',' or ')' is missing. The rest of
    // the list is passed over up to its ')' or the end of the line.
    if (!ok) {
      cpp_report(pfile, LEVEL_ERROR, "syntax error in macro parameter list");
      while (*cur != '\n' && *cur != ')') cur++;
      if (*cur == ')') cur++;
      buffer->cur = cur;
      return false;
    }
    def->fun_like = true;
    def->paramc = uint16_t(def->params.size());
  }
  skip_white(!!pfile->settings.discard_comments_in_macros);
  buffer->cur = cur;
  // Macros named in the body must stay as names until the macro is used; only parameters are
  // picked out.
  pfile->state.prevent_expansion++;
  _cpp_scan_logical_line(pfile, def);
  pfile->state.prevent_expansion--;
  std::string &out = pfile->trad_out;
  while (!out.empty() && is_blank(static_cast<unsigned char>(out.back()))) out.pop_back();
  const unsigned char *text = reinterpret_cast<const unsigned char *>(out.data());
  if (def->fun_like) {
    // What remains in the output is the text after the last parameter. It is stored even when
    // empty, since index 0 is what ends a walk over the blocks.
    append_block(&def->text, text, out.size(), 0);
    def->count = uint32_t(def->text.size());
  } else {
    def->text.assign(text, text + out.size());
    // The count leaves out the newline added next, which is there only to end the scan of the
    // replacement. With parameters, count is the size of the blocks, headers included.
    def->count = uint32_t(out.size());
    def->text.push_back('\n');
  }
  return true;
}

namespace {

// White space runs outside quotes become one blank.
void canonicalize(const unsigned char *s, size_t n, unsigned char *quote, std::string *to) {
  for (size_t i = 0; i < n; i++) {
    unsigned char c = s[i];
    if (!*quote && is_blank(c)) {
      while (i + 1 < n && is_blank(s[i + 1])) i++;
      *to += ' ';
      continue;
    }
    // Copies an escape as a pair, so that an escaped quote doesn't toggle QUOTE.
    if (c == '\\' && i + 1 < n) {
      *to += char(c);
      *to += char(s[++i]);
      continue;
    }
    if (c == '"' || c == '\'') {
      if (!*quote)
        *quote = c;
      else if (*quote == c)
        *quote = 0;
    }
    *to += char(c);
  }
}

std::string canonical_text(const cpp_macro_def *def) {
  std::string out;
  unsigned char quote = 0;
  if (!def->fun_like) {
    canonicalize(def->text.data(), def->count, &quote, &out);
    return out;
  }
  each_block(def, [&](const block_view &b) {
    canonicalize(b.text, b.length, &quote, &out);
    // Records which parameter follows and not its name, so the texts of f(a) a+1 and f(b) b+1
    // compare equal.
    out += '\x01';
    out += char(b.index & 0xFF);
    out += char(b.index >> 8);
  });
  return out;
}

}  // namespace

bool _cpp_traditional_expansions_differ(const cpp_macro_def *old_def,
                                        const cpp_macro_def *new_def) {
  return canonical_text(old_def) != canonical_text(new_def);
}

// The length of the body as written, with parameter names put back: a+b gives 3, although its
// blocks take 24 bytes. It must agree with what _cpp_copy_traditional_text writes.
size_t _cpp_traditional_text_length(const cpp_macro_def *def) {
  if (!def->fun_like) return def->count;
  size_t length = 0;
  each_block(def, [&](const block_view &b) {
    length += b.length;
    if (b.index) length += def->params[b.index - 1]->length;
  });
  return length;
}

// DEST needs room for _cpp_traditional_text_length bytes. Returns the end of the copy, without
// adding a terminator.
unsigned char *_cpp_copy_traditional_text(const cpp_macro_def *def, unsigned char *dest) {
  if (!def->fun_like) {
    if (def->count) memcpy(dest, def->text.data(), def->count);
    return dest + def->count;
  }
  each_block(def, [&](const block_view &b) {
    if (b.length) memcpy(dest, b.text, b.length);
    dest += b.length;
    if (b.index) {
      const cpp_ident *param = def->params[b.index - 1];
      memcpy(dest, param->spelling, param->length);
      dest += param->length;
    }
  });
  return dest;
}

// The text is not copied, so it must stay unchanged until the overlay is removed. There is one set
// of saved fields, so overlays can't be nested.
void _cpp_overlay_buffer(cpp_preprocessor *pfile, const unsigned char *text, size_t length) {
  cpp_input_buffer *buffer = pfile->buffer;
  pfile->overlaid_buffer = buffer;
  pfile->saved_cur = buffer->cur;
  pfile->saved_limit = buffer->limit;
  pfile->saved_line_base = buffer->line_base;
  pfile->saved_mark = buffer->cur_mark;
  buffer->cur_mark = unsigned(buffer->marks.size());  // its marks belong to the real text
  buffer->need_line = false;
  buffer->cur = buffer->line_base = text;
  buffer->limit = text + length;
}

void _cpp_remove_overlay(cpp_preprocessor *pfile) {
  // Uses the remembered buffer, as pfile->buffer may be a different one by now.
  cpp_input_buffer *buffer = pfile->overlaid_buffer;
  if (buffer == nullptr) return;
  buffer->cur = pfile->saved_cur;
  buffer->limit = pfile->saved_limit;
  buffer->line_base = pfile->saved_line_base;
  buffer->cur_mark = pfile->saved_mark;
  buffer->need_line = true;
  pfile->overlaid_buffer = nullptr;
  // Balances the increment made at the end of _cpp_prepare_directive_traditional.
  pfile->state.prevent_expansion--;
}

void _cpp_prepare_directive_traditional(cpp_preprocessor *pfile, bool expands, bool is_if) {
  bool was_skipping = pfile->state.skipping;
  if (!expands) pfile->state.prevent_expansion++;
  if (is_if) {
    // The operands of a conditional have to be scanned like active text, even if skipping was on;
    // the old value is put back after the scan.
    pfile->state.skipping = false;
    pfile->state.in_expression = true;
  }
  // Runs before the overlay is set up, so the position saved there is already past the directive's
  // line and reading resumes after it.
  _cpp_scan_logical_line(pfile, nullptr);
  if (!expands) pfile->state.prevent_expansion--;
  pfile->state.skipping = was_skipping;
  pfile->trad_out += '\n';
  _cpp_overlay_buffer(pfile, reinterpret_cast<const unsigned char *>(pfile->trad_out.data()),
                      pfile->trad_out.size());
  // The operands are expanded by now; reading them from the overlay must not expand them again.
  pfile->state.prevent_expansion++;
}
