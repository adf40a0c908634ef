// Directives: the directive table and the running of # lines, conditional
// compilation, #line and line markers, #error and #warning, the include
// directives' front half, pragmas and _Pragma, input-buffer pushing and
// popping, and the command-line style definitions.
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>

#include "libcpp/internal.h"

// Runs # lines. _cpp_process_directive lexes the word after the #, finds its table entry through
// the index stored in the identifier, and calls the handler between start_directive and
// end_directive; _cpp_init_directive_names must have marked the identifiers before that. Handlers
// read operands from the current buffer until a CPP_EOF lexeme marks the end of the line.
// Conditionals keep their frames on the buffer and share state.skipping, which decides whether
// other directives run. Command-line definitions, _Pragma and pop_macro push text as a temporary
// buffer and reuse the same handlers or the same definition reader.
struct cpp_directive_entry {
  void (*handler)(cpp_preprocessor *);
  const char *name;
  unsigned length;
  // One of the ORIGIN_ values; directive_diagnostics is what reads it, so it changes warnings and
  // not behaviour.
  int origin;
  unsigned flags;
};

namespace {

enum { ORIGIN_TRADITIONAL = 0, ORIGIN_C89 = 1, ORIGIN_EXTENSION = 2 };
enum : unsigned {
  // The directive runs in skipped groups too, since nesting must be followed there.
  DIR_CONDITIONAL = 0x01,
  // Leaves pfile->mi_valid as it was, so that push_conditional can still see whether the
  // conditional may be an include guard.
  DIR_OPENS_CONDITIONAL = 0x02,
  // Turns on header-name lexing and padding for the operand.
  DIR_INCLUDES = 0x04,
  // Still obeyed in input that is already preprocessed, provided the # is not indented.
  DIR_PREPROCESSED_OK = 0x08,
  // Read in traditional mode, where it tells the preparation step to expand the operand text.
  DIR_EXPANDS = 0x10,
  DIR_DEPRECATED = 0x20,
};

// Declared ahead because the table below names the handlers before they are defined, and some
// handlers in turn compare pfile->directive with table entries.
void _cpp_do_define(cpp_preprocessor *);
void _cpp_do_include(cpp_preprocessor *);
void _cpp_do_endif(cpp_preprocessor *);
void _cpp_do_ifdef(cpp_preprocessor *);
void _cpp_do_if(cpp_preprocessor *);
void _cpp_do_else(cpp_preprocessor *);
void _cpp_do_ifndef(cpp_preprocessor *);
void _cpp_do_undef(cpp_preprocessor *);
void _cpp_do_line(cpp_preprocessor *);
void _cpp_do_elif(cpp_preprocessor *);
void _cpp_do_error(cpp_preprocessor *);
void _cpp_do_pragma(cpp_preprocessor *);
void _cpp_do_warning(cpp_preprocessor *);
void _cpp_do_include_next(cpp_preprocessor *);
void _cpp_do_ident(cpp_preprocessor *);
void _cpp_do_import(cpp_preprocessor *);
void _cpp_do_assert(cpp_preprocessor *);
void _cpp_do_unassert(cpp_preprocessor *);
void _cpp_do_linemarker(cpp_preprocessor *);

// The size of the literal less its NUL gives the length: "if" is 3 bytes, so 2.
#define D(handler, name, origin, flags) \
  { handler, name, sizeof name - 1, origin, flags }
// The position in this table is the directive's number: the DIR_ constants index it, identifiers
// store it, and a conditional frame keeps it as its kind. An entry put in the wrong place would
// make DIR_ELIF or DIR_PRAGMA name another directive. "sccs" shares the handler of "ident", whose
// message takes the name from the entry in use.
constexpr cpp_directive_entry cpp_directive_table[DIR_COUNT] = {
    D(_cpp_do_define, "define", ORIGIN_TRADITIONAL, DIR_PREPROCESSED_OK),
    D(_cpp_do_include, "include", ORIGIN_TRADITIONAL, DIR_INCLUDES | DIR_EXPANDS),
    D(_cpp_do_endif, "endif", ORIGIN_TRADITIONAL, DIR_CONDITIONAL),
    D(_cpp_do_ifdef, "ifdef", ORIGIN_TRADITIONAL, DIR_CONDITIONAL | DIR_OPENS_CONDITIONAL),
    D(_cpp_do_if, "if", ORIGIN_TRADITIONAL, DIR_CONDITIONAL | DIR_OPENS_CONDITIONAL | DIR_EXPANDS),
    D(_cpp_do_else, "else", ORIGIN_TRADITIONAL, DIR_CONDITIONAL),
    D(_cpp_do_ifndef, "ifndef", ORIGIN_TRADITIONAL, DIR_CONDITIONAL | DIR_OPENS_CONDITIONAL),
    D(_cpp_do_undef, "undef", ORIGIN_TRADITIONAL, DIR_PREPROCESSED_OK),
    D(_cpp_do_line, "line", ORIGIN_TRADITIONAL, DIR_EXPANDS),
    D(_cpp_do_elif, "elif", ORIGIN_C89, DIR_CONDITIONAL | DIR_EXPANDS),
    D(_cpp_do_error, "error", ORIGIN_C89, 0),
    D(_cpp_do_pragma, "pragma", ORIGIN_C89, DIR_PREPROCESSED_OK),
    D(_cpp_do_warning, "warning", ORIGIN_EXTENSION, 0),
    D(_cpp_do_include_next, "include_next", ORIGIN_EXTENSION, DIR_INCLUDES | DIR_EXPANDS),
    D(_cpp_do_ident, "ident", ORIGIN_EXTENSION, DIR_PREPROCESSED_OK),
    D(_cpp_do_import, "import", ORIGIN_EXTENSION, DIR_INCLUDES | DIR_EXPANDS),
    D(_cpp_do_assert, "assert", ORIGIN_EXTENSION, DIR_DEPRECATED),
    D(_cpp_do_unassert, "unassert", ORIGIN_EXTENSION, DIR_DEPRECATED),
    D(_cpp_do_ident, "sccs", ORIGIN_EXTENSION, DIR_PREPROCESSED_OK),
};
// Kept out of the table so that no identifier leads to it; it is chosen when the lexeme after the
// # is a number.
constexpr cpp_directive_entry linemarker_entry =
    D(_cpp_do_linemarker, "#", ORIGIN_TRADITIONAL, DIR_PREPROCESSED_OK);
#undef D

const char *name_of(const cpp_ident *node) {
  return reinterpret_cast<const char *>(node->spelling);
}

void start_directive(cpp_preprocessor *pfile) {
  pfile->state.in_directive = true;
  pfile->state.save_comments = false;
  pfile->directive_result.kind = CPP_PADDING;
  pfile->directive_line = pfile->line_table ? pfile->line_table->highest_line : 0;
  pfile->eol_seen = false;
}

void end_directive(cpp_preprocessor *pfile, bool skip_line) {
  if (pfile->state.in_deferred_pragma) {
  } else if (skip_line) {
    _cpp_skip_rest_of_line(pfile);
    // Rewinding to the base run reuses the directive's lexemes as storage. A caller that still
    // needs its place in the run sets keep_tokens or saves and restores the position itself, as
    // _cpp_pragma_operator does.
    if (!pfile->keep_tokens) {
      pfile->cur_run = &pfile->base_run;
      pfile->cur_token = pfile->base_run.base;
    }
  }
  pfile->state.save_comments = !pfile->settings.discard_comments;
  pfile->state.in_directive = false;
  pfile->state.in_expression = false;
  pfile->state.angled_headers = false;
  pfile->directive = nullptr;
}

// At most one warning comes from each of the two chains. With pedantic on, #assert gets the
// extension message and not the deprecation one, which comes when pedantic is off. #import is
// exempt from both in Objective-C.
void directive_diagnostics(cpp_preprocessor *pfile, const cpp_directive_entry *dir, bool indented) {
  const cpp_settings &s = pfile->settings;
  if (!pfile->state.skipping) {
    if (dir->origin == ORIGIN_EXTENSION && !(dir == &cpp_directive_table[DIR_IMPORT] && s.objc) &&
        s.pedantic)
      cpp_report_pedantic(pfile, WARN_NONE, "#%s is a OCRA extension", dir->name);
    else if (((dir->flags & DIR_DEPRECATED) != 0 ||
              (dir == &cpp_directive_table[DIR_IMPORT] && !s.objc)) &&
             s.warn_deprecated)
      cpp_report_warning(pfile, WARN_DEPRECATED, "#%s is a deprecated OCRA extension", dir->name);
  }
  // Outside the skipping test above, so skipped groups get these warnings as well.
  if (s.warn_traditional) {
    if (dir == &cpp_directive_table[DIR_ELIF])
      cpp_report_warning(pfile, WARN_TRADITIONAL, "suggest not using #elif in traditional C");
    else if (indented && dir->origin == ORIGIN_TRADITIONAL)
      cpp_report_warning(pfile, WARN_TRADITIONAL, "traditional C ignores #%s with the # indented",
                         dir->name);
    else if (!indented && dir->origin != ORIGIN_TRADITIONAL)
      cpp_report_warning(pfile, WARN_TRADITIONAL,
                         "suggest hiding #%s from traditional C with an indented #", dir->name);
  }
}

// Reads through cpp_next_token, so macros in the operand are expanded unless
// state.prevent_expansion is raised. Handlers that need the word as written call _cpp_next_lexeme
// instead.
const cpp_lexeme *next_non_padding(cpp_preprocessor *pfile) {
  const cpp_lexeme *lexeme;
  do lexeme = cpp_next_token(pfile);
  while (lexeme->kind == CPP_PADDING);
  return lexeme;
}

// Reads the name unexpanded and returns null when it cannot be used. "defined" and the
// __has_include__ names are refused for #define and #undef but accepted for #ifdef and #ifndef. A
// poisoned identifier also gives null, with no message from this function, so callers must not
// assume that one was printed here.
cpp_ident *_cpp_lex_macro_name(cpp_preprocessor *pfile, bool is_def_or_undef) {
  const cpp_lexeme *lexeme = _cpp_next_lexeme(pfile);
  if (lexeme->kind == CPP_NAME) {
    cpp_ident *node = lexeme->val.node;
    if (is_def_or_undef && node == pfile->spec_defined)
      cpp_report(pfile, LEVEL_ERROR, "\"defined\" cannot be used as a macro name");
    else if (is_def_or_undef &&
             (node == pfile->spec_has_include || node == pfile->spec_has_include_next))
      cpp_report(pfile, LEVEL_ERROR, "\"__has_include__\" cannot be used as a macro name");
    else if (!(node->flags & ID_POISONED))
      return node;
  } else if (lexeme->flags & LEX_OPERATOR_WORD) {
    cpp_report(pfile, LEVEL_ERROR,
               "\"%s\" cannot be used as a macro name as it is an operator in C++",
               name_of(lexeme->val.node));
  } else if (lexeme->kind == CPP_EOF) {
    cpp_report(pfile, LEVEL_ERROR, "no macro name given in #%s directive",
               pfile->directive ? pfile->directive->name : "define");
  } else {
    cpp_report(pfile, LEVEL_ERROR, "macro names must be identifiers");
  }
  return nullptr;
}

void mark_used(cpp_preprocessor *pfile, cpp_ident *node) {
  bool is_macro = node->kind == IDK_MACRO;
  if (is_macro && !(node->flags & ID_BUILTIN) && node->value.macro) node->value.macro->used = true;
  // ID_USED makes the used_define or used_undef hook fire on the first use alone; _cpp_do_define
  // clears the flag so that a new definition is announced again. The plain used hook below runs on
  // each call.
  if (!(node->flags & ID_USED)) {
    node->flags |= ID_USED;
    if (is_macro) {
      // The client sees a builtin here before used_define is told of it.
      if ((node->flags & ID_BUILTIN) && pfile->hooks.user_builtin_macro)
        pfile->hooks.user_builtin_macro(pfile, node);
      if (pfile->hooks.used_define) pfile->hooks.used_define(pfile, pfile->directive_line, node);
    } else if (pfile->hooks.used_undef) {
      pfile->hooks.used_undef(pfile, pfile->directive_line, node);
    }
  }
  if (pfile->hooks.used) pfile->hooks.used(pfile, pfile->directive_line, node);
}

// Conditionals.
void push_conditional(cpp_preprocessor *pfile, bool skip, int kind, cpp_ident *guard) {
  cpp_input_buffer *buffer = pfile->buffer;
  cpp_cond_frame *frame = new cpp_cond_frame();
  frame->location = pfile->directive_line;
  frame->next = buffer->if_stack;
  // True means that later #else and #elif groups are to be skipped, because this group is taken or
  // the whole conditional lies in skipped text. For an outer #if 0, skip is true and skip_else
  // false, so its #else is read; for #if 1 it is the other way round.
  frame->skip_else = pfile->state.skipping || !skip;
  frame->was_skipping = pfile->state.skipping;
  frame->kind = kind;
  // The guard macro is kept only while mi_valid holds and no guard has been recorded yet.
  // Otherwise the frame has none and its #endif records nothing.
  frame->guard = pfile->mi_valid && pfile->mi_cmacro == nullptr ? guard : nullptr;
  pfile->state.skipping = skip;
  buffer->if_stack = frame;
}

void _cpp_do_ifdef(cpp_preprocessor *pfile) {
  // Stays true in skipped text and after a bad name, so the group is skipped. The frame is pushed
  // in those cases too, or the matching #endif would close an outer conditional.
  bool skip = true;
  if (!pfile->state.skipping) {
    cpp_ident *node = _cpp_lex_macro_name(pfile, false);
    if (node) {
      // A macro marked ID_CONDITIONAL counts as not defined.
      skip = !(node->kind == IDK_MACRO && !(node->flags & ID_CONDITIONAL));
      mark_used(pfile, node);
      _cpp_check_line_end(pfile, false);
    }
  }
  push_conditional(pfile, skip, DIR_IFDEF, nullptr);
}

// Mirrors #ifdef, with the same default of skipping on a bad name, but hands its name over as a
// possible include guard. With a bad name the guard is null.
void _cpp_do_ifndef(cpp_preprocessor *pfile) {
  bool skip = true;
  cpp_ident *node = nullptr;
  if (!pfile->state.skipping) {
    node = _cpp_lex_macro_name(pfile, false);
    if (node) {
      skip = node->kind == IDK_MACRO && !(node->flags & ID_CONDITIONAL);
      mark_used(pfile, node);
      _cpp_check_line_end(pfile, false);
    }
  }
  push_conditional(pfile, skip, DIR_IFNDEF, node);
}

void _cpp_do_if(cpp_preprocessor *pfile) {
  bool skip = true;
  // The expression is not evaluated in skipped text, so what it contains cannot cause an error
  // there; a frame is still pushed to match the #endif.
  if (!pfile->state.skipping) skip = !_cpp_eval_condition(pfile, true);
  push_conditional(pfile, skip, DIR_IF, pfile->mi_ind_cmacro);
}

void _cpp_do_else(cpp_preprocessor *pfile) {
  cpp_cond_frame *frame = pfile->buffer->if_stack;
  if (frame == nullptr) {
    cpp_report(pfile, LEVEL_ERROR, "#else without #if");
    return;
  }
  // Reported but still carried out: skip_else is already true after the first #else, so the second
  // group is skipped.
  if (frame->kind == DIR_ELSE) {
    cpp_report(pfile, LEVEL_ERROR, "#else after #else");
    cpp_report_at(pfile, LEVEL_ERROR, frame->location, 0, "the conditional began here");
  }
  frame->kind = DIR_ELSE;
  // After #if 0 skip_else is false and this group is read; after #if 1 it is true and the group is
  // skipped. Setting it true next closes the conditional to further groups.
  pfile->state.skipping = frame->skip_else;
  frame->skip_else = true;
  // With an alternative group the file may yield text even when the macro is defined, so the
  // conditional no longer works as an include guard.
  frame->guard = nullptr;
  if (!frame->was_skipping && pfile->settings.warn_endif_labels) _cpp_check_line_end(pfile, false);
}

void _cpp_do_elif(cpp_preprocessor *pfile) {
  cpp_cond_frame *frame = pfile->buffer->if_stack;
  if (frame == nullptr) {
    cpp_report(pfile, LEVEL_ERROR, "#elif without #if");
    return;
  }
  if (frame->kind == DIR_ELSE) {
    cpp_report(pfile, LEVEL_ERROR, "#elif after #else");
    cpp_report_at(pfile, LEVEL_ERROR, frame->location, 0, "the conditional began here");
  }
  frame->kind = DIR_ELIF;
  if (!frame->was_skipping) {
    // Skipping is lifted while the condition is read, because the group before this line may have
    // been a skipped one.
    pfile->state.skipping = false;
    bool value = _cpp_eval_condition(pfile, false);
    // The condition has been evaluated even if an earlier group was taken, and its value is then
    // ignored. For #if 0, #elif 1, #elif 1 the first #elif finds skip_else false, is read and sets
    // it true; the second finds it true and is skipped.
    if (frame->skip_else) {
      pfile->state.skipping = true;
    } else {
      pfile->state.skipping = !value;
      frame->skip_else = value;
    }
  }
  frame->guard = nullptr;
}

void _cpp_do_endif(cpp_preprocessor *pfile) {
  cpp_cond_frame *frame = pfile->buffer->if_stack;
  if (frame == nullptr) {
    cpp_report(pfile, LEVEL_ERROR, "#endif without #if");
    return;
  }
  if (!frame->was_skipping && pfile->settings.warn_endif_labels) _cpp_check_line_end(pfile, false);
  // An outermost conditional with a guard wraps the text seen so far. _cpp_process_directive
  // cleared mi_valid just before this call, so it is set again here along with the guard's name.
  if (frame->next == nullptr && frame->guard) {
    pfile->mi_valid = true;
    pfile->mi_cmacro = frame->guard;
  }
  pfile->buffer->if_stack = frame->next;
  // Back to the state before the #if: inside a skipped outer group the text after this line stays
  // skipped.
  pfile->state.skipping = frame->was_skipping;
  delete frame;
}

// Definitions.
void _cpp_do_define(cpp_preprocessor *pfile) {
  cpp_ident *node = _cpp_lex_macro_name(pfile, true);
  if (node == nullptr) return;
  // start_directive turned comment saving off; it comes back on here when the settings keep
  // comments inside macro bodies.
  if (!pfile->settings.discard_comments_in_macros) pfile->state.save_comments = true;
  if (pfile->hooks.before_define) pfile->hooks.before_define(pfile);
  // The define hook runs after the definition is made and only if that succeeded, while
  // before_define runs ahead of the change.
  if (_cpp_make_definition(pfile, node) && pfile->hooks.define)
    pfile->hooks.define(pfile, pfile->directive_line, node);
  // The next use counts as a first use again and reaches the used_define hook.
  node->flags &= ~ID_USED;
}

void _cpp_do_undef(cpp_preprocessor *pfile) {
  cpp_ident *node = _cpp_lex_macro_name(pfile, true);
  if (node) {
    if (pfile->hooks.before_define) pfile->hooks.before_define(pfile);
    // The hook is told of names that are not macros as well. It and the unused-macro check come
    // before the removal, while the definition can still be looked at.
    if (pfile->hooks.undef) pfile->hooks.undef(pfile, pfile->directive_line, node);
    if (node->kind == IDK_MACRO) {
      if (node->flags & ID_WARN_CHANGE)
        cpp_report(pfile, LEVEL_WARNING, "undefining \"%s\"", name_of(node));
      if (pfile->settings.warn_unused_macros) _cpp_check_unused_macro(pfile, node, nullptr);
      _cpp_remove_definition(node);
    }
  }
  _cpp_check_line_end(pfile, false);
}

// Includes.
void do_include_common(cpp_preprocessor *pfile, include_kind kind) {
  // start_directive turned saving off, so a comment on the line would be lost even when the client
  // keeps comments.
  if (!pfile->settings.discard_comments) pfile->state.save_comments = true;
  int angle = 0;
  std::string storage;
  source_loc location = 0;
  // The name returned points into storage, which lives until this function returns.
  const char *name = _cpp_parse_include_name(pfile, &angle, &storage, &location);
  if (name == nullptr) return;
  if (*name == '\0') {
    cpp_report_at(pfile, LEVEL_ERROR, location, 0, "empty filename in #%s", pfile->directive->name);
    return;
  }
  // Stops a file that includes itself without a guard. At depth 199 one more level is allowed; at
  // 200 it is refused.
  if (pfile->line_table && pfile->line_table->depth >= 200) {
    cpp_report(pfile, LEVEL_ERROR, "#include nested too deeply");
    return;
  }
  // The line has to be finished while its own buffer is on top. Once _cpp_stack_include pushes the
  // new file, the next lexemes would come from there.
  _cpp_skip_rest_of_line(pfile);
  if (pfile->hooks.include)
    pfile->hooks.include(pfile, pfile->directive_line,
                         reinterpret_cast<const unsigned char *>(pfile->directive->name), name,
                         angle, nullptr);
  _cpp_stack_include(pfile, name, angle, kind);
}

void _cpp_do_include(cpp_preprocessor *pfile) { do_include_common(pfile, IK_INCLUDE); }
void _cpp_do_import(cpp_preprocessor *pfile) { do_include_common(pfile, IK_IMPORT); }

void _cpp_do_include_next(cpp_preprocessor *pfile) {
  include_kind kind = IK_INCLUDE_NEXT;
  // The main file and the bottom buffer were not themselves found by an include search, so the
  // directive falls back to a plain #include after the warning.
  if (pfile->buffer->prev == nullptr || pfile->buffer->main_file) {
    cpp_report(pfile, LEVEL_WARNING, "#include_next in primary source file");
    kind = IK_INCLUDE;
  }
  do_include_common(pfile, kind);
}

// Reads a line number; false (after the message) when it is no number.
bool read_line_number(cpp_preprocessor *pfile, const cpp_lexeme *lexeme, unsigned *line,
                      bool *wrapped, const char *after) {
  if (lexeme->kind == CPP_EOF) {
    cpp_report(pfile, LEVEL_ERROR, "unexpected end of file after #line");
    return false;
  }
  bool ok = lexeme->kind == CPP_NUMBER && lexeme->val.text.length > 0;
  uint64_t value = 0;
  *wrapped = false;
  for (uint32_t i = 0; ok && i < lexeme->val.text.length; i++) {
    unsigned char c = lexeme->val.text.text[i];
    if (c < '0' || c > '9') {
      ok = false;
      break;
    }
    // The value is below 2^32 before each step, so ten times it plus a digit fits easily in 64
    // bits. For 4294967296 the last step gives 2^32, which is cut to 0 with *wrapped set; the flag
    // then stays set for any further digits.
    value = value * 10 + unsigned(c - '0');
    if (value > 0xFFFFFFFFu) {
      *wrapped = true;
      value &= 0xFFFFFFFFu;
    }
  }
  if (!ok) {
    cpp_report(pfile, LEVEL_ERROR, "\"%s\" after %s is not a positive integer",
               reinterpret_cast<const char *>(cpp_lexeme_text(pfile, lexeme)), after);
    return false;
  }
  *line = unsigned(value);
  return true;
}

bool string_to_filename(cpp_preprocessor *pfile, const cpp_lexeme *lexeme, std::string *out) {
  cpp_counted_text text;
  if (!cpp_join_strings_untranslated(pfile, &lexeme->val.text, 1, &text)) return false;
  // The joined length counts the terminating NUL: a.c has length 4 and gives 3 characters.
  out->assign(reinterpret_cast<const char *>(text.text), text.length ? text.length - 1 : 0);
  return true;
}

const char *intern_file_name(cpp_preprocessor *pfile, const std::string &name) {
  // The callers' std::string ends with its block while the pointer is used after it, so the name
  // is copied into storage that the preprocessor owns.
  unsigned char *copy = _cpp_unaligned_bytes(pfile, name.size() + 1);
  memcpy(copy, name.c_str(), name.size() + 1);
  return reinterpret_cast<const char *>(copy);
}

void _cpp_do_line(cpp_preprocessor *pfile) {
  const line_map *map = pfile->line_table ? line_maps_last_ordinary(pfile->line_table) : nullptr;
  unsigned sysp = map ? map->sysp : 0;
  const char *new_file = map ? map->file : "";
  const cpp_lexeme *lexeme = next_non_padding(pfile);
  unsigned line;
  bool wrapped;
  if (!read_line_number(pfile, lexeme, &line, &wrapped, "#line")) return;
  unsigned cap = pfile->settings.c99 ? 2147483647u : 32767u;
  if (pfile->settings.pedantic && (line == 0 || line > cap || wrapped))
    cpp_report_pedantic(pfile, WARN_NONE, "line number out of range");
  else if (wrapped)
    cpp_report(pfile, LEVEL_WARNING, "line number out of range");
  lexeme = next_non_padding(pfile);
  if (lexeme->kind == CPP_STRING) {
    std::string name;
    if (string_to_filename(pfile, lexeme, &name)) new_file = intern_file_name(pfile, name);
    _cpp_check_line_end(pfile, true);
  } else if (lexeme->kind != CPP_EOF) {
    cpp_report(pfile, LEVEL_ERROR, "\"%s\" is not a valid filename",
               reinterpret_cast<const char *>(cpp_lexeme_text(pfile, lexeme)));
    return;
  }
  // The line is used up before the change is noted, so that the new number applies to the text
  // after it.
  _cpp_skip_rest_of_line(pfile);
  _cpp_note_file_change(pfile, LC_RENAME_VERBATIM, new_file, line, sysp);
}

// Reads one flag of a line marker: 0 for none.
unsigned read_flag(cpp_preprocessor *pfile, unsigned last) {
  const cpp_lexeme *lexeme = _cpp_next_lexeme(pfile);
  if (lexeme->kind == CPP_NUMBER && lexeme->val.text.length == 1) {
    unsigned flag = unsigned(lexeme->val.text.text[0] - '0');
    // Flags must rise, 2 can only come first, and 4 must follow 3. In "1 3 4" the calls have last
    // at 0, 1 and 3 and accept each one; in "1 2" the 2 is refused because last is 1. A character
    // that is not a digit turns into a large unsigned number or 0 and fails the range test.
    if (flag > last && flag <= 4 && (flag != 4 || last == 3) && (flag != 2 || last == 0))
      return flag;
  }
  if (lexeme->kind != CPP_EOF)
    cpp_report(pfile, LEVEL_ERROR, "invalid flag \"%s\" in line directive",
               reinterpret_cast<const char *>(cpp_lexeme_text(pfile, lexeme)));
  return 0;
}

void _cpp_do_linemarker(cpp_preprocessor *pfile) {
  const line_map *map = pfile->line_table ? line_maps_last_ordinary(pfile->line_table) : nullptr;
  unsigned sysp = map ? map->sysp : 0;
  const char *new_file = map ? map->file : "";
  lc_reason reason = LC_RENAME_VERBATIM;
  // The number was already read as the directive's name, so it is put back to be read as the
  // operand.
  _cpp_back_up(pfile, 1);
  const cpp_lexeme *lexeme = next_non_padding(pfile);
  unsigned line;
  bool wrapped;
  if (lexeme->kind != CPP_NUMBER || !read_line_number(pfile, lexeme, &line, &wrapped, "#")) {
    // read_line_number has printed its own message for a bad number, so no second one is given.
    if (lexeme->kind == CPP_NUMBER || lexeme->kind == CPP_EOF) return;
    cpp_report(pfile, LEVEL_ERROR, "\"%s\" after # is not a positive integer",
               reinterpret_cast<const char *>(cpp_lexeme_text(pfile, lexeme)));
    return;
  }
  lexeme = next_non_padding(pfile);
  if (lexeme->kind == CPP_STRING) {
    std::string name;
    if (string_to_filename(pfile, lexeme, &name)) new_file = intern_file_name(pfile, name);
    // A marker that names a file states the system-header status afresh. For # 5 "x.h" 1 3 4 the
    // reason is LC_ENTER and sysp goes from 0 to 1 and then 2; with no flags it ends as 0.
    sysp = 0;
    unsigned flag = read_flag(pfile, 0);
    if (flag == 1) {
      reason = LC_ENTER;
      _cpp_fake_include(pfile, new_file);
      flag = read_flag(pfile, flag);
    } else if (flag == 2) {
      reason = LC_LEAVE;
      flag = read_flag(pfile, flag);
    }
    if (flag == 3) {
      sysp = 1;
      flag = read_flag(pfile, flag);
      if (flag == 4) sysp = 2;
    }
    pfile->buffer->sysp = uint8_t(sysp);
    _cpp_check_line_end(pfile, false);
  } else if (lexeme->kind != CPP_EOF) {
    cpp_report(pfile, LEVEL_ERROR, "\"%s\" is not a valid filename",
               reinterpret_cast<const char *>(cpp_lexeme_text(pfile, lexeme)));
    return;
  }
  _cpp_skip_rest_of_line(pfile);
  if (pfile->line_table && pfile->line_table->highest_location > 1)
    pfile->line_table->highest_location--;
  _cpp_note_file_change(pfile, reason, new_file, line, sysp);
}

void report_directive_line(cpp_preprocessor *pfile, int level, int reason, bool with_name) {
  pfile->state.prevent_expansion++;
  const unsigned char *text = cpp_line_to_text(
      pfile, with_name ? reinterpret_cast<const unsigned char *>(pfile->directive->name) : nullptr);
  pfile->state.prevent_expansion--;
  source_loc location = _cpp_report_core(pfile);
  // The line goes in as an argument to "%s" because it is the user's text: in #error 100% wrong
  // the percent sign must not be read as a format.
  if (level == LEVEL_WARNING && reason != WARN_NONE)
    cpp_report_warning_at(pfile, reason, location, 0, "%s", text);
  else if (level == LEVEL_SYSTEM_WARNING)
    cpp_report_system_warning_at(pfile, reason, location, 0, "%s", text);
  else
    cpp_report_at(pfile, level, location, 0, "%s", text);
}

void _cpp_do_error(cpp_preprocessor *pfile) {
  report_directive_line(pfile, LEVEL_ERROR, WARN_NONE, true);
}

void _cpp_do_warning(cpp_preprocessor *pfile) {
  report_directive_line(pfile, LEVEL_SYSTEM_WARNING, WARN_DIRECTIVE, true);
}

void _cpp_do_ident(cpp_preprocessor *pfile) {
  const cpp_lexeme *lexeme = next_non_padding(pfile);
  // Serves both #ident and #sccs, so the name in the message is taken from the running directive.
  if (lexeme->kind != CPP_STRING)
    cpp_report(pfile, LEVEL_ERROR, "invalid #%s directive", pfile->directive->name);
  else if (pfile->hooks.ident)
    pfile->hooks.ident(pfile, pfile->directive_line, &lexeme->val.text);
  _cpp_check_line_end(pfile, false);
}

// Assertions.  A predicate pred lives in the identifier #pred, apart from
// macros; its answers are lexeme lists compared lexeme by lexeme.
bool parse_answer(cpp_preprocessor *pfile, int type, source_loc pred_loc,
                  std::unique_ptr<cpp_answer> *answer) {
  const cpp_lexeme *paren = next_non_padding(pfile);
  if (paren->kind != CPP_OPEN_PAREN) {
    // In a condition, a predicate without parentheses asks whether it has any answer. The lexeme
    // read belongs to the rest of the expression and is put back; true with a null *answer carries
    // this meaning to the caller.
    if (type == DIR_IF) {
      _cpp_back_up(pfile, 1);
      return true;
    }
    // #unassert with no answer means all answers, again shown by a null *answer.
    if (type == DIR_UNASSERT && paren->kind == CPP_EOF) return true;
    cpp_report_at(pfile, LEVEL_ERROR, pred_loc, 0, "missing '(' after predicate");
    return false;
  }
  std::unique_ptr<cpp_answer> result(new cpp_answer());
  for (;;) {
    const cpp_lexeme *lexeme = next_non_padding(pfile);
    // The first closing parenthesis ends the answer; nested ones are not counted.
    if (lexeme->kind == CPP_CLOSE_PAREN) break;
    if (lexeme->kind == CPP_EOF) {
      cpp_report(pfile, LEVEL_ERROR, "missing ')' to complete answer");
      return false;
    }
    result->tokens.push_back(*lexeme);
  }
  if (result->tokens.empty()) {
    cpp_report_at(pfile, LEVEL_ERROR, pred_loc, 0, "predicate's answer is empty");
    return false;
  }
  // The hash takes in the flags, so without this ( x) and (x) would be filed as different answers.
  result->tokens[0].flags &= ~LEX_AFTER_SPACE;
  *answer = std::move(result);
  return true;
}

cpp_ident *parse_assertion(cpp_preprocessor *pfile, int type, std::unique_ptr<cpp_answer> *answer) {
  cpp_ident *result = nullptr;
  // Macros stay unexpanded, or a predicate that is also a macro name would be replaced before it
  // was looked up. Each path below reaches the matching decrement.
  pfile->state.prevent_expansion++;
  const cpp_lexeme *predicate = next_non_padding(pfile);
  if (predicate->kind == CPP_EOF) {
    cpp_report(pfile, LEVEL_ERROR, "assertion without predicate");
  } else if (predicate->kind != CPP_NAME) {
    cpp_report_at(pfile, LEVEL_ERROR, predicate->location, 0, "predicate must be an identifier");
  } else {
    cpp_ident *name = predicate->val.node;
    source_loc location = predicate->location;
    if (parse_answer(pfile, type, location, answer)) {
      // For the predicate cpu the node returned is that of "#cpu", so a macro cpu and its answers
      // never share a value field. Null means that an error was reported.
      std::string hashed = std::string("#") + name_of(name);
      result = _cpp_intern_identifier(pfile, hashed.c_str());
    }
  }
  pfile->state.prevent_expansion--;
  return result;
}

bool same_answer(const cpp_answer *a, const cpp_answer *b) {
  if (a->tokens.size() != b->tokens.size()) return false;
  for (size_t i = 0; i < a->tokens.size(); i++)
    if (!_cpp_same_lexeme(&a->tokens[i], &b->tokens[i])) return false;
  return true;
}

// Returns the address of the link and not the answer, so the caller can unlink the entry by
// assigning through it, at the head of the list as well. The link holds null when nothing matches.
cpp_answer **find_answer(cpp_ident *node, const cpp_answer *candidate) {
  cpp_answer **link = &node->value.answers;
  while (*link && !same_answer(*link, candidate)) link = &(*link)->next;
  return link;
}

// A hash that agrees with same_answer: equal answers hash alike.
size_t answer_hash(const cpp_answer *a) {
  size_t h = a->tokens.size();
  for (const cpp_lexeme &t : a->tokens) {
    h = h * 1000003u ^ (size_t(t.kind) * 131u + size_t(t.flags));
    switch (cpp_lexeme_value_field(&t)) {
      case CPP_FIELD_NODE:
        h ^= std::hash<const void *>()(t.val.node);
        break;
      case CPP_FIELD_TEXT:
        h ^= std::hash<std::string_view>()(
            std::string_view(reinterpret_cast<const char *>(t.val.text.text), t.val.text.length));
        break;
      case CPP_FIELD_ARG_NO:
        h ^= size_t(t.val.arg_no);
        break;
      case CPP_FIELD_PASTE_POS:
        h ^= size_t(t.val.paste_pos);
        break;
      // Other kinds add just their kind and flags. Answers that collide this way are still told
      // apart, because has_answer compares them in full.
      default:
        break;
    }
  }
  return h;
}

// Whether the predicate holds this answer, through the index.
bool has_answer(cpp_preprocessor *pfile, const cpp_ident *node, const cpp_answer *candidate) {
  auto found = pfile->answer_index.find(node);
  if (found == pfile->answer_index.end()) return false;
  // Different answers may share a hash, so each one in the range is compared.
  auto range = found->second.equal_range(answer_hash(candidate));
  for (auto it = range.first; it != range.second; ++it)
    if (same_answer(it->second, candidate)) return true;
  return false;
}

void forget_answer(cpp_preprocessor *pfile, const cpp_ident *node, const cpp_answer *answer) {
  auto found = pfile->answer_index.find(node);
  if (found == pfile->answer_index.end()) return;
  auto range = found->second.equal_range(answer_hash(answer));
  for (auto it = range.first; it != range.second; ++it)
    if (it->second == answer) {
      found->second.erase(it);
      return;
    }
}

void _cpp_do_assert(cpp_preprocessor *pfile) {
  std::unique_ptr<cpp_answer> answer;
  cpp_ident *node = parse_assertion(pfile, DIR_ASSERT, &answer);
  if (node == nullptr || answer == nullptr) return;
  if (node->kind == IDK_ASSERTION && has_answer(pfile, node, answer.get())) {
    cpp_report(pfile, LEVEL_WARNING, "\"%s\" re-asserted", name_of(node) + 1);
    return;
  }
  if (node->kind != IDK_ASSERTION) {
    node->kind = IDK_ASSERTION;
    node->value.answers = nullptr;
    // A node can turn plain without its index entries being dropped, as in cpp_undefine_all, so
    // old entries go before the first new answer is added.
    pfile->answer_index.erase(node);
  }
  // The index and the node's list hold bare pointers, and pfile->answers owns the object. Moving
  // the unique_ptr there does not move the answer itself, so both pointers stay valid.
  pfile->answer_index[node].emplace(answer_hash(answer.get()), answer.get());
  answer->next = node->value.answers;
  node->value.answers = answer.get();
  pfile->answers.push_back(std::move(answer));
  _cpp_check_line_end(pfile, false);
}

void _cpp_do_unassert(cpp_preprocessor *pfile) {
  std::unique_ptr<cpp_answer> answer;
  cpp_ident *node = parse_assertion(pfile, DIR_UNASSERT, &answer);
  // Retracting something that was not asserted is silently accepted.
  if (node == nullptr || node->kind != IDK_ASSERTION) return;
  if (answer) {
    if (has_answer(pfile, node, answer.get())) {
      cpp_answer **link = find_answer(node, answer.get());
      if (*link) {
        // The index entry goes first, since *link still leads to the answer at this point. The
        // object itself stays in pfile->answers.
        forget_answer(pfile, node, *link);
        *link = (*link)->next;
      }
    }
    // A predicate with no answers left must not stay an assertion, or a test without parentheses
    // would find it true.
    if (node->value.answers == nullptr) {
      node->kind = IDK_PLAIN;
      pfile->answer_index.erase(node);
    }
    _cpp_check_line_end(pfile, false);
  } else {
    node->kind = IDK_PLAIN;
    node->value.answers = nullptr;
    pfile->answer_index.erase(node);
  }
}

// Pragmas.
cpp_pragma_entry *lookup_pragma(cpp_pragma_entry *chain, const cpp_ident *name) {
  for (; chain; chain = chain->next)
    if (chain->name == name) return chain;
  return nullptr;
}

cpp_pragma_entry *_cpp_add_pragma_entry(cpp_preprocessor *pfile, const char *space,
                                        const char *name, bool internal,
                                        bool allow_name_expansion = false) {
  cpp_pragma_entry **chain = &pfile->pragmas;
  if (space == nullptr && allow_name_expansion) {
    cpp_report(pfile, LEVEL_INTERNAL,
               "registering pragma \"%s\" with name expansion and no namespace", name);
    return nullptr;
  }
  if (space) {
    cpp_ident *node = _cpp_intern_identifier(pfile, space);
    cpp_pragma_entry *entry = lookup_pragma(*chain, node);
    if (entry == nullptr) {
      pfile->pragma_storage.emplace_back(new cpp_pragma_entry());
      entry = pfile->pragma_storage.back().get();
      entry->name = node;
      entry->is_namespace = true;
      entry->allow_expansion = allow_name_expansion;
      entry->next = *chain;
      *chain = entry;
    } else if (!entry->is_namespace) {
      cpp_report(pfile, LEVEL_INTERNAL,
                 "registering \"%s\" as both a pragma and a pragma namespace", name_of(node));
      return nullptr;
    } else if (entry->allow_expansion != allow_name_expansion) {
      cpp_report(pfile, LEVEL_INTERNAL,
                 "registering pragmas in namespace \"%s\" with mismatched name expansion",
                 name_of(node));
      return nullptr;
    }
    // From here the namespace's chain stands in for the top one, so the same code serves both
    // levels.
    chain = &entry->space;
  }
  cpp_ident *node = _cpp_intern_identifier(pfile, name);
  cpp_pragma_entry *entry = lookup_pragma(*chain, node);
  if (entry) {
    if (entry->is_namespace)
      cpp_report(pfile, LEVEL_INTERNAL,
                 "registering \"%s\" as both a pragma and a pragma namespace", name_of(node));
    else if (space)
      cpp_report(pfile, LEVEL_INTERNAL, "#pragma %s %s is already registered", space, name);
    else
      cpp_report(pfile, LEVEL_INTERNAL, "#pragma %s is already registered", name);
    return nullptr;
  }
  pfile->pragma_storage.emplace_back(new cpp_pragma_entry());
  entry = pfile->pragma_storage.back().get();
  entry->name = node;
  entry->internal = internal;
  entry->next = *chain;
  *chain = entry;
  return entry;
}

void register_pragma(cpp_preprocessor *pfile, const char *space, const char *name,
                     void (*handler)(cpp_preprocessor *), bool internal) {
  cpp_pragma_entry *entry = _cpp_add_pragma_entry(pfile, space, name, internal);
  if (entry) entry->handler = handler;
}

bool in_main_file(cpp_preprocessor *pfile) {
  return pfile->buffer != nullptr && pfile->buffer->file == pfile->main_file;
}

void _cpp_pragma_once(cpp_preprocessor *pfile) {
  if (in_main_file(pfile)) cpp_report(pfile, LEVEL_WARNING, "#pragma once in main file");
  _cpp_check_line_end(pfile, false);
  if (pfile->buffer->file) _cpp_mark_once_only(pfile, pfile->buffer->file);
}

void _cpp_pragma_poison(cpp_preprocessor *pfile) {
  // Lets the directive list names that are already poisoned. Both ways out of the loop reach the
  // line that clears it.
  pfile->state.poisoned_ok = true;
  for (;;) {
    const cpp_lexeme *lexeme = _cpp_next_lexeme(pfile);
    if (lexeme->kind == CPP_EOF) break;
    if (lexeme->kind != CPP_NAME) {
      cpp_report(pfile, LEVEL_ERROR, "invalid #pragma OCRA poison directive");
      break;
    }
    cpp_ident *node = lexeme->val.node;
    if (node->flags & ID_POISONED) continue;
    if (node->kind == IDK_MACRO)
      cpp_report(pfile, LEVEL_WARNING, "poisoning existing macro \"%s\"", name_of(node));
    // An existing macro is warned about and then loses its definition. Names handled before an
    // invalid lexeme stay poisoned.
    _cpp_remove_definition(node);
    node->flags |= ID_POISONED | ID_CHECK_ON_LEX;
  }
  pfile->state.poisoned_ok = false;
}

void _cpp_pragma_system_header(cpp_preprocessor *pfile) {
  if (in_main_file(pfile)) {
    cpp_report(pfile, LEVEL_WARNING, "#pragma system_header ignored outside include file");
    return;
  }
  _cpp_check_line_end(pfile, false);
  _cpp_skip_rest_of_line(pfile);
  cpp_make_system_header(pfile, 1, 0);
}

void pragma_diagnostic(cpp_preprocessor *pfile, bool error) {
  const cpp_lexeme *lexeme = _cpp_next_lexeme(pfile);
  cpp_counted_text text{};
  // Just a plain string is accepted, read without macro expansion. A joined length of 1 is the NUL
  // alone, so an empty message is refused too.
  if (lexeme->kind != CPP_STRING ||
      !cpp_join_strings_untranslated(pfile, &lexeme->val.text, 1, &text) || text.length <= 1) {
    cpp_report(pfile, LEVEL_ERROR, "invalid \"#pragma OCRA %s\" directive",
               error ? "error" : "warning");
    return;
  }
  cpp_report(pfile, error ? LEVEL_ERROR : LEVEL_WARNING, "%s",
             reinterpret_cast<const char *>(text.text));
}

void _cpp_pragma_warning(cpp_preprocessor *pfile) { pragma_diagnostic(pfile, false); }
void _cpp_pragma_error(cpp_preprocessor *pfile) { pragma_diagnostic(pfile, true); }

void _cpp_pragma_dependency(cpp_preprocessor *pfile) {
  int angle = 0;
  std::string storage;
  source_loc location;
  const char *name = _cpp_parse_include_name(pfile, &angle, &storage, &location);
  if (name == nullptr) return;
  // Negative means that the file was not found, positive that it is newer than the current one,
  // and 0 gives no message.
  int ordering = _cpp_compare_file_date(pfile, name, angle);
  if (ordering < 0) {
    cpp_report(pfile, LEVEL_WARNING, "cannot find source file %s", name);
  } else if (ordering > 0) {
    cpp_report(pfile, LEVEL_WARNING, "current file is older than %s", name);
    // Text after the file name becomes a second warning. The lexeme read to test for it is put
    // back so that the message includes it.
    if (cpp_next_token(pfile)->kind != CPP_EOF) {
      _cpp_back_up(pfile, 1);
      report_directive_line(pfile, LEVEL_WARNING, WARN_NONE, false);
    }
  }
}

// The operand of push_macro and pop_macro: ( "name" ).
bool pragma_macro_name(cpp_preprocessor *pfile, const char *which, std::string *name) {
  const cpp_lexeme *lexeme = next_non_padding(pfile);
  bool ok = lexeme->kind == CPP_OPEN_PAREN;
  const cpp_lexeme *string = nullptr;
  if (ok) {
    string = next_non_padding(pfile);
    ok = string->kind == CPP_STRING || string->kind == CPP_WSTRING;
  }
  if (ok) {
    lexeme = next_non_padding(pfile);
    ok = lexeme->kind == CPP_CLOSE_PAREN;
  }
  if (!ok) {
    cpp_report(pfile, LEVEL_ERROR, "invalid #pragma %s directive", which);
    _cpp_check_line_end(pfile, false);
    _cpp_skip_rest_of_line(pfile);
    return false;
  }
  const unsigned char *text = string->val.text.text;
  size_t length = string->val.text.length;
  if (*text == 'L') {
    text++;
    length--;
  }
  name->clear();
  // Starts after the opening quote and stops before the closing one: "FOO" has length 5, so i runs
  // from 1 to 3. A backslash before a backslash or quote is dropped.
  for (size_t i = 1; i + 1 < length; i++) {
    if (text[i] == '\\' && (text[i + 1] == '\\' || text[i + 1] == '"')) i++;
    *name += char(text[i]);
  }
  _cpp_check_line_end(pfile, false);
  _cpp_skip_rest_of_line(pfile);
  return true;
}

void _cpp_pragma_push_macro(cpp_preprocessor *pfile) {
  std::string name;
  if (!pragma_macro_name(pfile, "push_macro", &name)) return;
  pfile->pushed_storage.emplace_back(new cpp_pushed_macro());
  cpp_pushed_macro *entry = pfile->pushed_storage.back().get();
  entry->name = name;
  entry->next = pfile->pushed_macros;
  pfile->pushed_macros = entry;
  cpp_ident *node = _cpp_intern_identifier(pfile, name.c_str());
  if (node->kind != IDK_MACRO || (node->flags & ID_BUILTIN)) {
    entry->is_undef = node->kind != IDK_MACRO;
    if (node->kind == IDK_MACRO) entry->is_undef = true;
    return;
  }
  entry->is_undef = false;
  // The definition is saved as text, since the macro object may be gone by the time it is popped.
  // The newline ends the line when the text is read again.
  entry->definition = reinterpret_cast<const char *>(cpp_macro_definition(pfile, node));
  entry->definition += '\n';
  // These would otherwise take the values of the place where pop_macro makes the definition anew.
  entry->line = node->value.macro->line;
  entry->syshdr = node->value.macro->syshdr;
  entry->used = node->value.macro->used;
}

void _cpp_pragma_pop_macro(cpp_preprocessor *pfile) {
  std::string name;
  if (!pragma_macro_name(pfile, "pop_macro", &name)) return;
  cpp_pushed_macro **link = &pfile->pushed_macros;
  while (*link && (*link)->name != name) link = &(*link)->next;
  if (*link == nullptr) return;
  cpp_pushed_macro *entry = *link;
  *link = entry->next;
  cpp_ident *node = ident_table_lookup(
      pfile->table, reinterpret_cast<const unsigned char *>(name.c_str()), name.size(), false);
  if (node == nullptr) return;
  if (pfile->hooks.before_define) pfile->hooks.before_define(pfile);
  if (node->kind == IDK_MACRO) {
    if (pfile->hooks.undef) pfile->hooks.undef(pfile, pfile->directive_line, node);
    if (pfile->settings.warn_unused_macros) _cpp_check_unused_macro(pfile, node, nullptr);
  }
  _cpp_remove_definition(node);
  // A name poisoned since the push becomes usable again, and its next use counts as a first one.
  node->flags &= ~(ID_POISONED | ID_BUILTIN | ID_IN_EXPANSION | ID_USED);
  // The name was saved as undefined, so removing the present definition is all there is to do.
  if (entry->is_undef) return;
  // The saved text is "NAME[(params)] expansion\n"; the definition starts
  // after the name.
  const std::string &text = entry->definition;
  // For "MAX(a,b) x" the text starts at the parenthesis, for "N 5" at the blank, and for an empty
  // "N" at the blank or newline after it. The name is left out because _cpp_make_definition is
  // given the node.
  size_t after_name = text.find_first_of("( \n");
  if (after_name == std::string::npos) return;
  cpp_input_buffer *buffer =
      cpp_push_input(pfile, reinterpret_cast<const unsigned char *>(text.c_str() + after_name),
                     text.size() - after_name, true);
  buffer->sysp = 1;
  buffer->return_at_eof = true;
  _cpp_clean_next_line(pfile);
  if (_cpp_make_definition(pfile, node)) {
    node->value.macro->line = entry->line;
    node->value.macro->syshdr = entry->syshdr;
    node->value.macro->used = entry->used;
  }
  // Reading to the end may already have popped this buffer; popping without the test could remove
  // the one below it.
  if (pfile->buffer == buffer) _cpp_pop_input(pfile);
}

void _cpp_do_pragma(cpp_preprocessor *pfile) {
  pfile->state.prevent_expansion++;
  const cpp_lexeme *first = cpp_next_token(pfile);
  const cpp_lexeme *second = nullptr;
  unsigned count = 1;
  cpp_pragma_entry *entry = nullptr;
  if (first->kind == CPP_NAME) {
    entry = lookup_pragma(pfile->pragmas, first->val.node);
    if (entry && entry->is_namespace) {
      // A namespace registered with name expansion lets the second name come from a macro, so the
      // count is lowered for that one read.
      if (entry->allow_expansion) pfile->state.prevent_expansion--;
      second = cpp_next_token(pfile);
      if (entry->allow_expansion) pfile->state.prevent_expansion++;
      count = 2;
      entry = second->kind == CPP_NAME ? lookup_pragma(entry->space, second->val.node) : nullptr;
    }
  }
  if (entry && entry->deferred) {
    // The client gets the pragma as lexemes; the lexer ends it with a
    // PRAGMA_EOL and lifts the prevention then.
    cpp_lexeme &result = pfile->directive_result;
    result.kind = CPP_PRAGMA;
    result.location = first->location;
    result.flags = first->flags;
    result.val.pragma = entry->ident;
    pfile->state.in_deferred_pragma = true;
    pfile->state.pragma_allow_expansion = entry->allow_expansion;
    // Returns with prevent_expansion still raised. If expansion is allowed, control falls to the
    // decrement at the end instead.
    if (!entry->allow_expansion) return;
  } else if (entry && entry->handler) {
    if (pfile->hooks.line_change) pfile->hooks.line_change(pfile, first, 0);
    // The count is put back from this copy, so a handler that leaves it changed cannot affect
    // later text.
    unsigned saved = pfile->state.prevent_expansion;
    if (entry->allow_expansion) pfile->state.prevent_expansion--;
    entry->handler(pfile);
    pfile->state.prevent_expansion = saved;
  } else if (pfile->hooks.unknown_pragma) {
    if (first->kind != CPP_EOF) {
      // Backing up over two lexemes is done just when no macro context is active; a single one can
      // be put back in either case.
      if (count == 1 || pfile->context->prev == nullptr) {
        _cpp_back_up(pfile, count);
      } else {
        // Both names go back as lists of their own, the second first,
        // marked so that they never expand.
        cpp_lexeme *b = _cpp_scratch_lexeme(pfile);
        *b = *second;
        b->flags |= LEX_NO_EXPAND;
        _cpp_push_token_list(pfile, nullptr, b, 1);
        cpp_lexeme *a = _cpp_scratch_lexeme(pfile);
        *a = *first;
        a->flags |= LEX_NO_EXPAND;
        _cpp_push_token_list(pfile, nullptr, a, 1);
      }
    }
    pfile->hooks.unknown_pragma(pfile, pfile->directive_line);
  }
  pfile->state.prevent_expansion--;
}

}  // namespace

// Must list the names in the order of cpp_directive_table, since both are indexed by directive
// number.
const char *const cpp_directive_names[] = {
    "define", "include", "endif",  "ifdef",    "if",     "else",    "ifndef",
    "undef",  "line",    "elif",   "error",    "pragma", "warning", "include_next",
    "ident",  "import",  "assert", "unassert", "sccs",
};

void _cpp_init_directive_names(cpp_preprocessor *pfile) {
  for (unsigned i = 0; i < DIR_COUNT; i++) {
    cpp_ident *node = _cpp_intern_identifier(pfile, cpp_directive_table[i].name);
    node->is_directive = 1;
    // The field in the identifier is 7 bits wide, so the table can grow to 128 entries before
    // numbers would clash.
    node->directive_index = i & 0x7F;
  }
}

void _cpp_register_builtin_pragmas(cpp_preprocessor *pfile) {
  register_pragma(pfile, nullptr, "once", _cpp_pragma_once, true);
  register_pragma(pfile, nullptr, "push_macro", _cpp_pragma_push_macro, true);
  register_pragma(pfile, nullptr, "pop_macro", _cpp_pragma_pop_macro, true);
  register_pragma(pfile, "OCRA", "poison", _cpp_pragma_poison, true);
  register_pragma(pfile, "OCRA", "system_header", _cpp_pragma_system_header, true);
  register_pragma(pfile, "OCRA", "dependency", _cpp_pragma_dependency, true);
  register_pragma(pfile, "OCRA", "warning", _cpp_pragma_warning, true);
  register_pragma(pfile, "OCRA", "error", _cpp_pragma_error, true);
}

void cpp_add_pragma(cpp_preprocessor *pfile, const char *space, const char *name,
                    void (*handler)(cpp_preprocessor *), bool allow_expansion) {
  // _cpp_do_pragma treats an entry without a handler as unknown, so a null one is refused at
  // registration.
  if (handler == nullptr) {
    cpp_report(pfile, LEVEL_INTERNAL, "registering pragma with NULL handler");
    return;
  }
  cpp_pragma_entry *entry = _cpp_add_pragma_entry(pfile, space, name, false);
  if (entry) {
    entry->handler = handler;
    entry->allow_expansion = allow_expansion;
  }
}

void cpp_add_deferred_pragma(cpp_preprocessor *pfile, const char *space, const char *name,
                             unsigned ident, bool allow_expansion, bool allow_name_expansion) {
  cpp_pragma_entry *entry = _cpp_add_pragma_entry(pfile, space, name, false, allow_name_expansion);
  if (entry) {
    entry->deferred = true;
    entry->allow_expansion = allow_expansion;
    entry->ident = ident;
  }
}

namespace {

// Walk order: each chain from its first entry, a namespace's own chain
// before the namespace's name.
template <typename Fn>
void each_pragma(cpp_pragma_entry *chain, Fn &fn) {
  for (; chain; chain = chain->next) {
    if (chain->is_namespace) each_pragma(chain->space, fn);
    fn(chain);
  }
}

}  // namespace

char **_cpp_save_pragma_names(cpp_preprocessor *pfile) {
  size_t count = 0;
  auto counter = [&](cpp_pragma_entry *) { count++; };
  each_pragma(pfile->pragmas, counter);
  // One walk counts and a second copies, leaving a slot for the closing null. The array and its
  // strings pass to _cpp_restore_pragma_names, which frees both.
  char **saved = new char *[count + 1];
  size_t i = 0;
  auto saver = [&](cpp_pragma_entry *entry) {
    saved[i] = new char[entry->name->length + 1];
    memcpy(saved[i], entry->name->spelling, entry->name->length + 1);
    i++;
  };
  each_pragma(pfile->pragmas, saver);
  saved[count] = nullptr;
  return saved;
}

void _cpp_restore_pragma_names(cpp_preprocessor *pfile, char **saved) {
  size_t i = 0;
  auto restorer = [&](cpp_pragma_entry *entry) {
    entry->name = _cpp_intern_identifier(pfile, saved[i]);
    delete[] saved[i];
    i++;
  };
  each_pragma(pfile->pragmas, restorer);
  delete[] saved;
}

void cpp_scan_without_output(cpp_preprocessor *pfile) {
  if (pfile->buffer == nullptr) return;
  // Makes the end of this buffer appear as CPP_EOF, so the loop does not run on into the buffer
  // below.
  pfile->buffer->return_at_eof = true;
  pfile->state.discarding_output = true;
  // Held at 1 for ordinary text. _cpp_process_directive drops it to 0 so that conditions still
  // expand, then sets it to 1 again.
  pfile->state.prevent_expansion++;
  if (pfile->settings.traditional) {
    while (_cpp_read_logical_line(pfile)) {
    }
  } else {
    while (cpp_next_token(pfile)->kind != CPP_EOF) {
    }
  }
  pfile->state.discarding_output = false;
  pfile->state.prevent_expansion--;
}

int _cpp_process_directive(cpp_preprocessor *pfile, bool indented) {
  unsigned char was_parsing_args = pfile->state.parsing_args;
  bool was_discarding_output = pfile->state.discarding_output;
  // The result is nonzero when the line was consumed as a directive, and 0 when it is to pass
  // through as ordinary text.
  int skip = 1;
  if (was_discarding_output) pfile->state.prevent_expansion = 0;
  if (was_parsing_args) {
    if (pfile->settings.pedantic)
      cpp_report_pedantic(pfile, WARN_NONE,
                          "embedding a directive within macro arguments is not portable");
    // The directive has to be read as if no macro call were open, or its operands would be taken
    // for arguments and left unexpanded.
    pfile->state.parsing_args = 0;
    pfile->state.prevent_expansion = 0;
  }
  start_directive(pfile);
  const cpp_lexeme *dname = _cpp_next_lexeme(pfile);
  const cpp_directive_entry *dir = nullptr;
  const cpp_settings &s = pfile->settings;
  if (dname->kind == CPP_NAME) {
    if (dname->val.node->is_directive) dir = &cpp_directive_table[dname->val.node->directive_index];
  } else if (dname->kind == CPP_NUMBER && s.language != LANG_ASM) {
    dir = &linemarker_entry;
    if (s.pedantic && !s.preprocessed && !pfile->state.skipping)
      cpp_report_pedantic(pfile, WARN_NONE, "style of line directive is a OCRA extension");
  }
  if (dir) {
    // Any recognised directive but an opening conditional counts as content outside an include
    // guard. _cpp_do_endif may set the flag again afterwards.
    if (!(dir->flags & DIR_OPENS_CONDITIONAL)) pfile->mi_valid = false;
    if (s.preprocessed && !s.directives_only && (indented || !(dir->flags & DIR_PREPROCESSED_OK))) {
      skip = 0;
      dir = nullptr;
    } else {
      pfile->state.angled_headers = (dir->flags & DIR_INCLUDES) != 0;
      pfile->state.directive_wants_padding = (dir->flags & DIR_INCLUDES) != 0;
      if (!s.preprocessed) directive_diagnostics(pfile, dir, indented);
      // In a skipped group just the conditionals run. The rest of the line is still dropped, since
      // skip stays 1.
      if (pfile->state.skipping && !(dir->flags & DIR_CONDITIONAL)) dir = nullptr;
    }
  } else if (dname->kind == CPP_EOF) {
    // The null directive.
  } else if (s.language == LANG_ASM) {
    skip = 0;
  } else if (!pfile->state.skipping) {
    cpp_report(pfile, LEVEL_ERROR, "invalid preprocessing directive #%s",
               reinterpret_cast<const char *>(cpp_lexeme_text(pfile, dname)));
  }
  pfile->directive = dir;
  // Traditional operands are expanded as text first, then lexed from an
  // overlay of the buffer; #define reads its text itself.
  bool overlaid = dir && s.traditional && dir->handler != _cpp_do_define;
  if (overlaid)
    _cpp_prepare_directive_traditional(pfile, (dir->flags & DIR_EXPANDS) != 0,
                                       dir->handler == _cpp_do_if || dir->handler == _cpp_do_elif);
  if (dir)
    dir->handler(pfile);
  else if (skip == 0)
    _cpp_back_up(pfile, 1);
  if (overlaid) _cpp_remove_overlay(pfile);
  end_directive(pfile, skip != 0);
  if (was_parsing_args && !pfile->state.in_deferred_pragma) {
    pfile->state.parsing_args = 2;
    pfile->state.prevent_expansion = 1;
  }
  if (was_discarding_output) pfile->state.prevent_expansion = 1;
  return skip;
}

void _cpp_check_line_end(cpp_preprocessor *pfile, bool expand) {
  // Once the end has been read, another read would take a lexeme from the next line.
  if (pfile->eol_seen) return;
  const cpp_lexeme *lexeme = expand ? next_non_padding(pfile) : _cpp_next_lexeme(pfile);
  if (lexeme->kind != CPP_EOF)
    cpp_report_pedantic(pfile, WARN_NONE, "extra tokens at end of #%s directive",
                        pfile->directive ? pfile->directive->name : "");
}

void _cpp_skip_rest_of_line(cpp_preprocessor *pfile) {
  while (pfile->context->prev) _cpp_pop_context(pfile);
  if (!pfile->eol_seen)
    while (_cpp_next_lexeme(pfile)->kind != CPP_EOF) {
    }
}

const char *_cpp_parse_include_name(cpp_preprocessor *pfile, int *angle, std::string *storage,
                                    source_loc *location) {
  const cpp_lexeme *header = next_non_padding(pfile);
  *location = header->location;
  *angle = 0;
  // The spelling includes its delimiters: "a.h" has length 5 and gives 3 characters. Raw strings,
  // which begin with R, are refused.
  if ((header->kind == CPP_STRING && header->val.text.text[0] != 'R') ||
      header->kind == CPP_HEADER_NAME) {
    storage->assign(reinterpret_cast<const char *>(header->val.text.text) + 1,
                    header->val.text.length - 2);
    *angle = header->kind == CPP_HEADER_NAME;
  } else if (header->kind == CPP_LESS) {
    storage->clear();
    for (;;) {
      const cpp_lexeme *lexeme = cpp_next_token(pfile);
      if (lexeme->kind == CPP_GREATER) break;
      if (lexeme->kind == CPP_EOF) {
        cpp_report(pfile, LEVEL_ERROR, "missing terminating > character");
        break;
      }
      if (lexeme->kind == CPP_PADDING) continue;
      if (!storage->empty() && (lexeme->flags & LEX_AFTER_SPACE)) *storage += ' ';
      *storage += reinterpret_cast<const char *>(cpp_lexeme_text(pfile, lexeme));
    }
    *angle = 1;
  } else {
    const char *dir = pfile->directive == &cpp_directive_table[DIR_PRAGMA] ? "pragma dependency"
                      : pfile->directive                                   ? pfile->directive->name
                                                                           : "include";
    cpp_report(pfile, LEVEL_ERROR, "#%s expects \"FILENAME\" or <FILENAME>", dir);
    return nullptr;
  }
  if (pfile->directive == &cpp_directive_table[DIR_PRAGMA]) return storage->c_str();
  _cpp_check_line_end(pfile, true);
  return storage->c_str();
}

cpp_input_buffer *cpp_push_input(cpp_preprocessor *pfile, const unsigned char *text, size_t length,
                                 bool from_stage3) {
  cpp_input_buffer *buffer = new cpp_input_buffer();
  // The text is referenced and not copied, so it must outlive the buffer.
  buffer->next_line = buffer->text = text;
  buffer->limit = text + length;
  buffer->from_stage3 = from_stage3;
  buffer->need_line = true;
  buffer->prev = pfile->buffer;
  pfile->buffer = buffer;
  return buffer;
}

void _cpp_pop_input(cpp_preprocessor *pfile) {
  cpp_input_buffer *buffer = pfile->buffer;
  if (buffer == nullptr) return;
  // Conditionals belong to the buffer they began in, so those still open are reported here,
  // innermost first. The name shown is that of the last group: an #if that reached its #else is
  // reported as #else.
  while (buffer->if_stack) {
    cpp_cond_frame *frame = buffer->if_stack;
    cpp_report_at(pfile, LEVEL_ERROR, frame->location, 0, "unterminated #%s",
                  cpp_directive_table[frame->kind].name);
    buffer->if_stack = frame->next;
    delete frame;
  }
  // An unterminated #if 0 in an included file must not make the rest of the including file
  // disappear.
  pfile->state.skipping = false;
  pfile->buffer = buffer->prev;
  // Read before the buffer is deleted. The change is announced once the including buffer is on top
  // again, so a hook sees that buffer as the current one.
  cpp_include_file *file = buffer->file;
  delete buffer;
  if (file) {
    _cpp_pop_file_buffer(pfile, file);
    _cpp_note_file_change(pfile, LC_LEAVE, nullptr, 0, 0);
  }
}

void _cpp_note_file_change(cpp_preprocessor *pfile, lc_reason reason, const char *name,
                           unsigned line, unsigned sysp) {
  const line_map *map = nullptr;
  if (pfile->line_table) {
    map = line_maps_add(pfile->line_table, reason, sysp, name, line);
    // The map may be null, in which case no line is started, but the hook is still called and must
    // accept null.
    if (map != nullptr) line_maps_start_line(pfile->line_table, map->first_line, 127);
  }
  if (pfile->hooks.file_change) pfile->hooks.file_change(pfile, map);
}

void _cpp_run_directive_text(cpp_preprocessor *pfile, int index, const char *text, size_t length) {
  // TEXT is the operand without the directive's name, because the handler is called directly. The
  // copy adds the newline that ends the line and lives until the buffer has been popped.
  std::unique_ptr<unsigned char[]> copy(new unsigned char[length + 2]);
  memcpy(copy.get(), text, length);
  copy[length] = '\n';
  copy[length + 1] = '\0';
  cpp_input_buffer *buffer = cpp_push_input(pfile, copy.get(), length, true);
  buffer->return_at_eof = true;
  // The text is not a file: its lexemes take no file location.
  cpp_expansion_context *saved_context = pfile->context;
  // With the base context current, operands come from the new buffer and not from a macro
  // expansion in progress.
  pfile->context = &pfile->base_context;
  start_directive(pfile);
  _cpp_clean_next_line(pfile);
  pfile->directive = &cpp_directive_table[index];
  cpp_directive_table[index].handler(pfile);
  end_directive(pfile, true);
  pfile->context = saved_context;
  // The skip in end_directive may already have popped the buffer.
  if (pfile->buffer == buffer) _cpp_pop_input(pfile);
}

void _cpp_define_plain(cpp_preprocessor *pfile, const char *text) {
  _cpp_run_directive_text(pfile, DIR_DEFINE, text, strlen(text));
}

void cpp_define_text(cpp_preprocessor *pfile, const char *text) {
  std::string definition = text;
  // The first = alone is replaced: A=b=c becomes "A b=c", A= gives an empty definition, and A
  // alone becomes "A 1".
  size_t equals = definition.find('=');
  if (equals != std::string::npos)
    definition[equals] = ' ';
  else
    definition += " 1";
  _cpp_run_directive_text(pfile, DIR_DEFINE, definition.c_str(), definition.size());
}

void cpp_define_printf(cpp_preprocessor *pfile, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  char *text = nullptr;
  // A failed format defines nothing. The text is copied while the directive runs, so it can be
  // freed right after.
  if (vasprintf(&text, format, ap) >= 0 && text) {
    cpp_define_text(pfile, text);
    free(text);
  }
  va_end(ap);
}

void cpp_undefine_text(cpp_preprocessor *pfile, const char *name) {
  _cpp_run_directive_text(pfile, DIR_UNDEF, name, strlen(name));
}

// PRED=ANSWER is written PRED(ANSWER).
static std::string assertion_text(const char *text) {
  std::string line = text;
  // cpu=x becomes cpu(x). Without = the text is unchanged, so cpp_unassert_text given just cpu
  // removes all its answers, while cpp_assert_text reports a missing parenthesis.
  size_t equals = line.find('=');
  if (equals != std::string::npos) {
    line[equals] = '(';
    line += ')';
  }
  return line;
}

void cpp_assert_text(cpp_preprocessor *pfile, const char *text) {
  std::string line = assertion_text(text);
  _cpp_run_directive_text(pfile, DIR_ASSERT, line.c_str(), line.size());
}

void cpp_unassert_text(cpp_preprocessor *pfile, const char *text) {
  std::string line = assertion_text(text);
  _cpp_run_directive_text(pfile, DIR_UNASSERT, line.c_str(), line.size());
}

void cpp_undefine_all(cpp_preprocessor *pfile) {
  ident_table_each(
      pfile->table,
      [](cpp_preprocessor *, cpp_ident *node, void *) {
        // Names are reset in bulk, so neither the undef hook nor the unused-macro check runs.
        // Assertions become plain identifiers too.
        node->kind = IDK_PLAIN;
        node->flags &= ~(ID_POISONED | ID_BUILTIN | ID_IN_EXPANSION | ID_USED);
        return 1;
      },
      nullptr);
}

int _cpp_test_assertion(cpp_preprocessor *pfile, unsigned *value) {
  std::unique_ptr<cpp_answer> answer;
  cpp_ident *node = parse_assertion(pfile, DIR_IF, &answer);
  *value = 0;
  if (node)
    *value =
        node->kind == IDK_ASSERTION && (answer == nullptr || has_answer(pfile, node, answer.get()));
  return node == nullptr;
}

int _cpp_pragma_operator(cpp_preprocessor *pfile) {
  pfile->directive_result.kind = CPP_PADDING;
  const cpp_lexeme *paren = next_non_padding(pfile);
  const cpp_lexeme *string = nullptr;
  bool ok = paren->kind == CPP_OPEN_PAREN;
  if (ok) {
    string = next_non_padding(pfile);
    ok = string->kind == CPP_STRING || string->kind == CPP_WSTRING ||
         string->kind == CPP_STRING16 || string->kind == CPP_STRING32 ||
         string->kind == CPP_UTF8STRING;
  }
  if (ok) {
    const cpp_lexeme *close = next_non_padding(pfile);
    ok = close->kind == CPP_CLOSE_PAREN;
  }
  if (!ok) {
    cpp_report(pfile, LEVEL_ERROR, "_Pragma takes a parenthesized string literal");
    return 0;
  }
  // De-stringise: drop the prefix and quotes, undo \\ and \".
  const unsigned char *text = string->val.text.text;
  size_t length = string->val.text.length;
  size_t open = 0;
  while (open < length && text[open] != '"') open++;
  std::string line;
  for (size_t i = open + 1; i + 1 < length; i++) {
    if (text[i] == '\\' && (text[i + 1] == '\\' || text[i + 1] == '"')) i++;
    line += char(text[i]);
  }
  size_t n = line.size();
  // The line is copied into the preprocessor's own storage, so it does not depend on the local
  // string.
  unsigned char *copy = _cpp_unaligned_bytes(pfile, n + 2);
  memcpy(copy, line.data(), n);
  copy[n] = '\n';
  copy[n + 1] = '\0';

  // The _Pragma may stand in the middle of a macro expansion, and end_directive can rewind the
  // lexeme run. The context and the run position are saved and put back so that reading resumes
  // where it was. Clearing lookaheads makes the lexer read the pushed text and not lexemes fetched
  // earlier.
  cpp_expansion_context *saved_context = pfile->context;
  cpp_lexeme *saved_token = pfile->cur_token;
  cpp_lexeme_run *saved_run = pfile->cur_run;
  unsigned saved_lookaheads = pfile->lookaheads;
  pfile->lookaheads = 0;
  cpp_expansion_context fresh;
  pfile->context = &fresh;
  cpp_input_buffer *buffer = cpp_push_input(pfile, copy, n, true);
  buffer->return_at_eof = true;
  if (buffer->prev) buffer->file = nullptr;
  const cpp_directive_entry *saved_directive = pfile->directive;
  start_directive(pfile);
  _cpp_clean_next_line(pfile);
  pfile->directive = &cpp_directive_table[DIR_PRAGMA];
  _cpp_do_pragma(pfile);
  end_directive(pfile, true);
  pfile->directive = saved_directive;
  // A deferred pragma goes back to the client as its lexemes, up to its
  // PRAGMA_EOL, none of them expanded again.
  std::vector<const cpp_lexeme *> collected;
  if (pfile->directive_result.kind == CPP_PRAGMA) {
    const cpp_lexeme *lexeme = &pfile->directive_result;
    for (;;) {
      // The lexemes are copied because the run position is restored below and that storage may be
      // written again.
      cpp_lexeme *kept = _cpp_scratch_lexeme(pfile);
      *kept = *lexeme;
      kept->flags |= LEX_NO_EXPAND;
      collected.push_back(kept);
      if (lexeme->kind == CPP_PRAGMA_EOL || lexeme->kind == CPP_EOF) break;
      lexeme = cpp_next_token(pfile);
    }
    pfile->directive_result.kind = CPP_PADDING;
  }
  while (pfile->context != &fresh && pfile->context->prev) _cpp_pop_context(pfile);
  if (pfile->buffer == buffer) _cpp_pop_input(pfile);
  pfile->context = saved_context;
  pfile->cur_token = saved_token;
  pfile->cur_run = saved_run;
  pfile->lookaheads = saved_lookaheads;
  if (!collected.empty()) {
    cpp_expansion_context *context = new cpp_expansion_context();
    context->kind = CONTEXT_INDIRECT;
    // The vector is moved into the context first and the two pointers are taken from it
    // afterwards, so they refer to the storage that the context owns.
    context->owned = std::move(collected);
    context->first_ptr = context->owned.data();
    context->last_ptr = context->owned.data() + context->owned.size();
    context->prev = pfile->context;
    pfile->context->next = context;
    pfile->context = context;
  }
  return 1;
}
