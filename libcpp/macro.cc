// Macros: reading #define into a definition, redefinition checks and
// rendering, and expansion: the context stack, argument collection and
// pre-expansion, stringification, pasting, padding and the builtins.
#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

#include "libcpp/internal.h"

namespace {

// Pre-expanded argument lexemes alive at once beyond this mean an
// exponentially growing expansion: it is stopped with an error.
constexpr size_t max_expanded_argument = size_t(1) << 20;

// Arguments pre-expanded inside one another recurse once per level: deeper
// than this they are stopped with an error before the stack runs out.
constexpr unsigned max_argument_depth = 30000;

// Tracked locations cost a map entry per lexeme an expansion puts out, kept
// for the whole run, and nested expansions whose output holds all the
// levels inside them put out a number that grows with the square of the
// depth: past this many entries, later expansions go untracked (their
// lexemes keep their own locations), so that memory stays bounded.
constexpr size_t max_tracked_macro_lexemes = size_t(1) << 25;

// The names handed out here go to "%s", strcmp and std::string, so they rely on the spelling bytes
// ending in a zero.
const char *name_of(const cpp_ident *node) {
  return reinterpret_cast<const char *>(node->spelling);
}

// One argument of an invocation in up to three forms. The raw lexemes serve '#' and '##'. The
// expanded list serves a parameter used in other places. The stringified lexeme is made once and
// shared by later uses. The last two are filled by _cpp_substitute_arguments when the definition
// needs them, so an argument used just after '#' is not expanded.
struct cpp_macro_arg {
  // The raw lexemes.  Read straight from an argument being pre-expanded,
  // they stay a range of that argument's (which outlives this one): copying
  // them would make nested invocations quadratic in memory.  Otherwise they
  // are copied into raw_store.
  const cpp_lexeme **raw = nullptr;
  // Counts the lexemes in both states, in place or copied. pop_raw shortens an in-place run
  // through this count alone, leaving the borrowed list untouched.
  size_t raw_count = 0;
  // With tracking: the (possibly virtual) location of each raw lexeme;
  // null when each is the lexeme's own.
  const source_loc *raw_locs = nullptr;
  // For each raw '(', the distance to its ')' when what lies between may
  // be taken whole (see balanced_spans); null until worked out.
  const uint32_t *raw_match = nullptr;
  std::vector<const cpp_lexeme *> raw_store;
  std::vector<source_loc> raw_locs_store;
  std::vector<uint32_t> match_store;
  // Once true, raw points into raw_store and later lexemes are appended there; clear_raw alone
  // puts the argument back into the in-place state.
  bool stored = false;
  std::vector<const cpp_lexeme *> expanded;
  // With tracking: the (possibly virtual) location of each expanded lexeme.
  std::vector<source_loc> expanded_locs;
  // Set even when the expansion came out empty or was refused, so that an empty expanded list is
  // not taken for one still to be made.
  bool expanded_done = false;
  const cpp_lexeme *stringified = nullptr;
  // Marks a variable argument that was left out. A comma joined to it by '##' is then dropped from
  // the output.
  bool absent = false;

  bool raw_empty() const { return raw_count == 0; }
  const cpp_lexeme *raw_back() const { return raw[raw_count - 1]; }

  // Adds the lexeme next_token just returned, from pfile's current context.
  void add_raw(cpp_preprocessor *pfile, const cpp_lexeme *lexeme, source_loc location, bool track) {
    // Try to keep the argument as a range of the borrowed list. The lexeme just returned sits one
    // slot before first_ptr if it was handed out unchanged. If next_token returned something else,
    // such as a copy marked LEX_NO_EXPAND, that slot holds a different pointer and the argument
    // must be copied.
    if (!stored) {
      cpp_expansion_context *c = pfile->context;
      const cpp_lexeme **at =
          c->borrowed && c->first_ptr > c->begin_ptr ? c->first_ptr - 1 : nullptr;
      const source_loc *at_loc = at && c->begin_loc ? c->begin_loc + (at - c->begin_ptr) : nullptr;
      if (!track) at_loc = nullptr;
      bool in_place =
          at && *at == lexeme && (!track || location == (at_loc ? *at_loc : lexeme->location));
      // The first lexeme fixes where the range starts. The location and match tables are entered
      // at the same offset, so index k means the same lexeme in all three.
      if (in_place && raw_count == 0) {
        raw = at;
        raw_locs = at_loc;
        raw_match = c->begin_match ? c->begin_match + (at - c->begin_ptr) : nullptr;
        raw_count = 1;
        return;
      }
      if (in_place && at == raw + raw_count && (at_loc == nullptr) == (raw_locs == nullptr) &&
          (at_loc == nullptr || at_loc == raw_locs + raw_count)) {
        raw_count++;
        return;
      }
      // Leaving the in-place state: what was gathered so far is copied first. The match distances
      // describe the borrowed list, not the mixed one now being built, so they are dropped and
      // worked out again if the argument gets expanded.
      raw_store.assign(raw, raw + raw_count);
      raw_match = nullptr;
      raw_locs_store.clear();
      if (track)
        for (size_t k = 0; k < raw_count; k++)
          raw_locs_store.push_back(raw_locs ? raw_locs[k] : raw[k]->location);
      stored = true;
    }
    raw_store.push_back(lexeme);
    if (track) raw_locs_store.push_back(location);
    // push_back may move the vector's storage, so the raw pointers are taken afresh after it.
    raw = raw_store.data();
    raw_locs = track ? raw_locs_store.data() : nullptr;
    raw_count = raw_store.size();
  }
  void pop_raw() {
    raw_count--;
    if (!stored) return;
    raw_store.pop_back();
    if (!raw_locs_store.empty()) raw_locs_store.pop_back();
  }
  // Used to recycle the last slot when an invocation passes more arguments than there are slots:
  // the surplus lexemes are thrown away and just their number matters for the error.
  void clear_raw() {
    raw = nullptr;
    raw_locs = nullptr;
    raw_match = nullptr;
    raw_count = 0;
    raw_store.clear();
    raw_locs_store.clear();
    match_store.clear();
    stored = false;
  }
};

// What a run of paddings means to the readers of lexemes (the output
// writer, stringification, the look for a macro's '('): which lexeme's
// blank counts after it, whatever paddings came just before it, and which
// padding stands for it when put back.  At most four of the run's paddings
// give all three, so pre-expanded arguments keep their runs that short:
// each nesting level adds paddings of its own, and carried whole they
// would make nested invocations quadratic.
class padding_run {
 public:
  // To be called when a lexeme that is not a padding is stored; the next add then starts a new run
  // at the then end of the list.
  void end() { open_ = false; }
  // Appends P (at LOCATION) to the run at the end of LIST, with LOCS
  // beside it when tracking.
  void add(std::vector<const cpp_lexeme *> &list, std::vector<source_loc> *locs,
           const cpp_lexeme *p, source_loc location) {
    // The run is rewritten at the end of the list on each call, so the list is complete after any
    // padding and the caller needs no closing step.
    item it{p, location};
    if (!open_) {
      *this = padding_run();
      open_ = true;
      start_ = list.size();
      first_ = it;
    }
    // A padding with a blank of its own is kept as the one standing for
    // the run (see funlike_invocation): such runs stay as they are.
    if (whole_ || (p->flags & LEX_AFTER_SPACE)) {
      // From here on paddings are appended without shortening, since whole_ stays set until the
      // run ends.
      whole_ = true;
      put(list, locs, it);
      return;
    }
    const cpp_lexeme *from = p->val.source;
    if (first_null_.lexeme == nullptr) {
      // Before the first padding with no source: none of these changes a
      // blank already chosen, and only the first may choose one.
      if (from == nullptr) first_null_ = it;
    } else {
      // After it the choice starts afresh (the writer's rule).
      if (!after_first_.lexeme) after_first_ = it;
      // Same choice as in _cpp_stringify_argument: the first source wins, but a later padding with
      // no source cancels a source that has no blank. setter_ follows source_, so that the padding
      // which made the current choice can be kept.
      if (source_ == nullptr) {
        source_ = from;
        setter_ = from ? it : item();
      } else if (!(source_->flags & LEX_AFTER_SPACE) && from == nullptr) {
        source_ = nullptr;
        setter_ = item();
      }
      // A further padding with no source makes a new checkpoint: what had been chosen up to it is
      // saved, and the first padding after it is looked for again.
      if (from == nullptr) {
        last_null_ = it;
        setter_at_null_ = source_ ? setter_ : item();
        after_null_ = item();
      } else if (last_null_.lexeme && !after_null_.lexeme) {
        after_null_ = it;
      }
    }
    list.resize(start_);
    if (locs) locs->resize(start_);
    // With no sourceless padding so far, the first padding alone decides the blank, so a run of
    // ten such paddings is stored as one.
    if (first_null_.lexeme == nullptr) {
      put(list, locs, first_);
      return;
    }
    // The first padding matters beside first_null_ only if its source has a blank; otherwise the
    // sourceless one cancels it. If the first padding is itself the sourceless one, lead is null
    // and it is not stored twice.
    const cpp_lexeme *lead = first_.lexeme->val.source;
    if (lead != nullptr && (lead->flags & LEX_AFTER_SPACE)) put(list, locs, first_);
    put(list, locs, first_null_);
    if (last_null_.lexeme == nullptr) {
      if (after_first_.lexeme) put(list, locs, after_first_);
    } else if (setter_at_null_.lexeme) {
      // The longest result: first_, first_null_, setter_at_null_ and last_null_, four paddings in
      // all. The setter survived the last sourceless padding because its source has a blank, so
      // paddings after it cannot change the choice.
      put(list, locs, setter_at_null_);
      put(list, locs, last_null_);
    } else {
      // The last sourceless padding cancelled the choice, so what decides the blank is the first
      // padding after it, if there was one.
      put(list, locs, last_null_);
      if (after_null_.lexeme) put(list, locs, after_null_);
    }
  }

 private:
  struct item {
    const cpp_lexeme *lexeme = nullptr;
    source_loc location = 0;
  };
  static void put(std::vector<const cpp_lexeme *> &list, std::vector<source_loc> *locs,
                  const item &it) {
    list.push_back(it.lexeme);
    if (locs) locs->push_back(it.location);
  }
  bool open_ = false, whole_ = false;
  size_t start_ = 0;
  item first_, first_null_;
  // The part after the first padding with no source, read from no blank.
  item after_first_, setter_, last_null_, setter_at_null_, after_null_;
  // The lexeme whose blank counts at this point in the run, null while none is chosen.
  const cpp_lexeme *source_ = nullptr;
};

// For each '(' of LIST, the distance to its matching ')' when every lexeme
// between is read back from a borrowed context as it stands (no paste to
// make, no comment a directive drops), else 0.  Argument collection steps
// over such a span at once, so that each nesting level does not rescan the
// levels inside it.
std::vector<uint32_t> balanced_spans(const cpp_lexeme *const *list, size_t count) {
  // Zero can stand for "no span" because a ')' is at least one place after its '('. For ( a ( b )
  // ) the result is 5 at index 0, 2 at index 2 and zero elsewhere.
  std::vector<uint32_t> spans(count, 0);
  std::vector<size_t> open;
  size_t last_barrier = SIZE_MAX;
  for (size_t k = 0; k < count && k < UINT32_MAX; k++) {
    const cpp_lexeme *lexeme = list[k];
    // A '(' that carries the paste flag lands here too and is not put on the stack. Its ')' then
    // closes an enclosing '(' instead, but this barrier lies inside that pair, so the pair gets 0
    // and no wrong distance is stored.
    if ((lexeme->flags & LEX_PASTE_NEXT) || lexeme->kind == CPP_COMMENT ||
        lexeme->kind == CPP_PRAGMA || lexeme->kind == CPP_EOF) {
      last_barrier = k;
    } else if (lexeme->kind == CPP_OPEN_PAREN) {
      open.push_back(k);
    } else if (lexeme->kind == CPP_CLOSE_PAREN && !open.empty()) {
      size_t from = open.back();
      open.pop_back();
      // A barrier before the '(' does no harm, one after it forbids the span. Comparing with the
      // last barrier is enough, because if that one comes before the '(' all earlier ones do as
      // well.
      if (last_barrier == SIZE_MAX || last_barrier < from) spans[from] = uint32_t(k - from);
    }
  }
  return spans;
}

// A padding prints nothing itself: it points to the lexeme whose LEX_AFTER_SPACE flag decides
// whether a blank goes before what follows. A new one is made for each use, since the source
// differs.
cpp_lexeme *padding_lexeme(cpp_preprocessor *pfile, const cpp_lexeme *source) {
  cpp_lexeme *result = _cpp_scratch_lexeme(pfile);
  result->location = source->location;
  result->kind = CPP_PADDING;
  result->val.source = source;
  result->flags = 0;
  return result;
}

// macro_contexts counts the contexts on the stack that belong to a macro. _cpp_pop_context takes
// the same count back, and step_over_span relies on it being zero when no macro is being
// rescanned.
void push_context(cpp_preprocessor *pfile, cpp_expansion_context *context) {
  if (context->macro) pfile->macro_contexts++;
  context->prev = pfile->context;
  pfile->context->next = context;
  pfile->context = context;
}

void _cpp_push_pointer_list(cpp_preprocessor *pfile, cpp_ident *macro,
                            std::vector<const cpp_lexeme *> &&list) {
  cpp_expansion_context *context = new cpp_expansion_context();
  context->kind = CONTEXT_INDIRECT;
  context->macro = macro;
  // The list is moved into the context before the pointers are taken, as they must point into the
  // context's own vector. That vector must not grow afterwards; it is freed with the context.
  context->owned = std::move(list);
  context->first_ptr = context->begin_ptr = context->owned.data();
  context->last_ptr = context->owned.data() + context->owned.size();
  push_context(pfile, context);
}

// The two lists must have the same length: next_token finds a lexeme's location by its offset from
// begin_ptr.
void _cpp_push_located_list(cpp_preprocessor *pfile, cpp_ident *macro,
                            std::vector<const cpp_lexeme *> &&list,
                            std::vector<source_loc> &&locations) {
  cpp_expansion_context *context = new cpp_expansion_context();
  context->kind = CONTEXT_EXTENDED;
  context->macro = macro;
  context->owned = std::move(list);
  context->locations = std::move(locations);
  context->first_ptr = context->begin_ptr = context->owned.data();
  context->last_ptr = context->owned.data() + context->owned.size();
  context->begin_loc = context->locations.data();
  push_context(pfile, context);
}

// The bottom context stands for the input itself and is the one with no prev.
bool in_macro_expansion(const cpp_preprocessor *pfile) { return pfile->context->prev != nullptr; }

// Virtual locations for expanded lexemes: on unless off or traditional.
bool tracking_macros(const cpp_preprocessor *pfile) {
  return pfile->settings.track_macro_expansion && pfile->line_table && !pfile->settings.traditional;
}

// Gives the address of the node's spelling field, not the spelling, so the result is usable as
// long as the node stays where it is.
const char *const *macro_name_of(const cpp_ident *node) {
  return reinterpret_cast<const char *const *>(&node->spelling);
}

// --------------------------------------------------------------- definitions

bool warn_of_redefinition(cpp_preprocessor *pfile, cpp_ident *node, const cpp_macro_def *def) {
  // The order of these tests matters. A flagged name warns even if the new text is the same, and a
  // builtin is settled before value.macro is read as a definition, which it need not be.
  if (node->flags & ID_WARN_CHANGE) return true;
  if (node->flags & ID_BUILTIN)
    return pfile->hooks.user_builtin_macro && pfile->hooks.user_builtin_macro(pfile, node);
  if (node->flags & ID_CONDITIONAL) return false;
  const cpp_macro_def *old = node->value.macro;
  if (old->traditional || def->traditional) {
    if (old->traditional != def->traditional || old->paramc != def->paramc ||
        old->fun_like != def->fun_like)
      return true;
    for (size_t i = 0; i < old->params.size(); i++)
      if (old->params[i] != def->params[i]) return true;
    return _cpp_traditional_expansions_differ(old, def);
  }
  // Equal parameter counts are established before the names are compared by index, and equal
  // lexeme counts before the lexemes are. Parameter names count: f(a) a and f(b) b are different
  // definitions.
  if (old->paramc != def->paramc || old->fun_like != def->fun_like ||
      old->variadic != def->variadic)
    return true;
  for (size_t i = 0; i < old->params.size(); i++)
    if (old->params[i] != def->params[i]) return true;
  if (old->count != def->count) return true;
  for (uint32_t i = 0; i < old->count; i++)
    if (!_cpp_same_lexeme(&old->expansion[i], &def->expansion[i])) return true;
  return false;
}

}  // namespace

// Returns true on failure, the reverse of parse_params. The node's old value goes to *saved and
// has to be put back by the caller, also when the definition is given up.
bool _cpp_add_parameter(cpp_preprocessor *pfile, cpp_macro_def *def, cpp_ident *node,
                        std::vector<std::pair<cpp_ident *, uintptr_t>> *saved) {
  if (node->flags & ID_PARAMETER) {
    cpp_report(pfile, LEVEL_ERROR, "duplicate macro parameter \"%s\"", name_of(node));
    return true;
  }
  saved->push_back({node, node->value.arg_index});
  node->flags |= ID_PARAMETER;
  def->params.push_back(node);
  // Taken after the push, so numbers start at 1: the first parameter gets 1, and users of arg_no
  // subtract one to index params or the arguments.
  node->value.arg_index = def->params.size();
  return false;
}

namespace {

// Reads from after the '(' through the ')'. prev_ident says whether a name was the last thing
// read, which tells (a b) and (a,) from a good list.
bool parse_params(cpp_preprocessor *pfile, cpp_macro_def *def,
                  std::vector<std::pair<cpp_ident *, uintptr_t>> *saved) {
  bool prev_ident = false;
  for (;;) {
    const cpp_lexeme *lexeme = _cpp_next_lexeme(pfile);
    switch (lexeme->kind) {
      case CPP_NAME:
        if (prev_ident) {
          cpp_report(pfile, LEVEL_ERROR, "macro parameters must be comma-separated");
          return false;
        }
        prev_ident = true;
        if (_cpp_add_parameter(pfile, def, lexeme->val.node, saved)) return false;
        continue;
      case CPP_CLOSE_PAREN:
        // "()" is accepted because no parameter was read yet, while "(a,)" gets here with
        // prev_ident false and one parameter, and is an error.
        if (prev_ident || def->params.empty()) return true;
        cpp_report(pfile, LEVEL_ERROR, "parameter name missing");
        return false;
      case CPP_COMMA:
        if (!prev_ident) {
          cpp_report(pfile, LEVEL_ERROR, "parameter name missing");
          return false;
        }
        prev_ident = false;
        continue;
      case CPP_ELLIPSIS:
        def->variadic = true;
        // A bare "..." gets spec_va_args as its parameter and allows that name in the body. After
        // a name, as in "args...", the parameter was already added and just becomes the variable
        // one.
        if (!prev_ident) {
          _cpp_add_parameter(pfile, def, pfile->spec_va_args, saved);
          pfile->state.va_args_ok = true;
          if (pfile->settings.pedantic && pfile->settings.warn_variadic_macros &&
              !pfile->settings.c99)
            cpp_report_pedantic(pfile, WARN_VARIADIC_MACROS,
                                "anonymous variadic macros were introduced in C99");
        } else if (pfile->settings.pedantic && pfile->settings.warn_variadic_macros) {
          cpp_report_pedantic(pfile, WARN_VARIADIC_MACROS,
                              "ISO C does not permit named variadic macros");
        }
        lexeme = _cpp_next_lexeme(pfile);
        if (lexeme->kind == CPP_CLOSE_PAREN) return true;
        cpp_report(pfile, LEVEL_ERROR, "missing ')' in macro parameter list");
        return false;
      case CPP_EOF:
        cpp_report(pfile, LEVEL_ERROR, "missing ')' in macro parameter list");
        return false;
      case CPP_COMMENT:
        // When comments are kept in macros a comment between parameters is skipped; otherwise it
        // is reported like any other unexpected lexeme.
        if (!pfile->settings.discard_comments_in_macros) continue;
        [[fallthrough]];
      default:
        cpp_report(pfile, LEVEL_ERROR, "\"%s\" may not appear in macro parameter list",
                   reinterpret_cast<const char *>(cpp_lexeme_text(pfile, lexeme)));
        return false;
    }
  }
}

// Reads the replacement list; false after an error.  A '#' before a
// parameter and a '##' are not kept: they become flags of the lexemes.
bool read_expansion(cpp_preprocessor *pfile, cpp_macro_def *def, const cpp_lexeme *first) {
  std::vector<cpp_lexeme> &out = def->expansion;
  const cpp_lexeme *lexeme = first;
  bool asm_lang = pfile->settings.language == LANG_ASM;
  bool last_is_hash = false;  // out.back() is a '#' still waiting for its parameter
  for (;;) {
    // A lexeme may be waiting: the one the caller had already read, or the one read after a '##'
    // to see whether the list ends there. It is handled before a new one is read.
    if (lexeme == nullptr) lexeme = _cpp_next_lexeme(pfile);
    cpp_lexeme copy = *lexeme;
    lexeme = nullptr;
    // Parameter names become numbered placeholders here, while the nodes still carry ID_PARAMETER;
    // _cpp_make_definition takes that flag away as soon as the body is read.
    if (copy.kind == CPP_NAME && (copy.val.node->flags & ID_PARAMETER)) {
      copy.val.arg_no = uint32_t(copy.val.node->value.arg_index);
      copy.kind = CPP_MACRO_ARG;
    }
    if (last_is_hash) {
      last_is_hash = false;
      if (copy.kind == CPP_MACRO_ARG) {
        cpp_lexeme &hash = out.back();
        // '#' and its parameter become one lexeme in the slot of the '#'. The blank before the '#'
        // becomes the lexeme's own, and the blank between the two moves to LEX_ARG_AFTER_SPACE. So
        // "a # x" is stored as a, then x with LEX_STRINGIFY and both blank flags.
        if (copy.flags & LEX_AFTER_SPACE) copy.flags |= LEX_ARG_AFTER_SPACE;
        if (hash.flags & LEX_DIGRAPH) copy.flags |= LEX_ARG_DIGRAPH;
        copy.flags &= ~LEX_AFTER_SPACE;
        copy.flags |= LEX_STRINGIFY | (hash.flags & LEX_AFTER_SPACE);
        hash = copy;
        continue;
      }
      // In assembler a '#' may stand before anything; it stays in the list as an ordinary lexeme
      // and the current one is still handled below.
      if (!asm_lang) {
        cpp_report(pfile, LEVEL_ERROR, "'#' is not followed by a macro parameter");
        return false;
      }
    }
    // Tested after the '#' check, so that a function-like macro ending in '#' is reported and not
    // accepted silently.
    if (copy.kind == CPP_EOF) break;
    if (copy.kind == CPP_PASTE) {
      if (out.empty()) {
        cpp_report(pfile, LEVEL_ERROR, "'##' cannot appear at either end of a macro expansion");
        return false;
      }
      // Looks one lexeme ahead, since a '##' at the end is an error. The lexeme stays pending for
      // the next round, so "a ## b" ends as two lexemes with LEX_PASTE_NEXT on a.
      lexeme = _cpp_next_lexeme(pfile);
      if (lexeme->kind == CPP_EOF) {
        cpp_report(pfile, LEVEL_ERROR, "'##' cannot appear at either end of a macro expansion");
        return false;
      }
      // A second ## right after another pastes nothing more.
      if (!(out.back().flags & LEX_PASTE_NEXT)) {
        out.back().flags |= LEX_PASTE_NEXT;
        if (copy.flags & LEX_DIGRAPH) out.back().flags |= LEX_ARG_DIGRAPH;
        if (copy.flags & LEX_AFTER_SPACE) out.back().flags |= LEX_ARG_AFTER_SPACE;
      }
      continue;
    }
    // In an object-like macro '#' has no special meaning and is kept as it is.
    if (copy.kind == CPP_HASH && def->fun_like) last_is_hash = true;
    out.push_back(copy);
  }
  return true;
}

}  // namespace

// Reads a #define after its name was found to be node. The new definition is built apart and put
// in place at the end, so a false return leaves an earlier definition of the name as it was.
bool _cpp_make_definition(cpp_preprocessor *pfile, cpp_ident *node) {
  std::unique_ptr<cpp_macro_def> def(new cpp_macro_def());
  def->line = pfile->directive_line;
  // With the warning off, the macro counts as used from the start and _cpp_check_unused_macro
  // stays silent about it.
  def->used = !pfile->settings.warn_unused_macros;
  def->syshdr = pfile->buffer && pfile->buffer->sysp != 0;
  std::vector<std::pair<cpp_ident *, uintptr_t>> saved;
  bool ok = true;
  const cpp_lexeme *first = nullptr;
  if (pfile->settings.traditional) {
    ok = _cpp_make_traditional_definition(pfile, def.get(), &saved);
  } else if ((first = _cpp_next_lexeme(pfile))->kind == CPP_OPEN_PAREN &&
             !(first->flags & LEX_AFTER_SPACE)) {
    // The '(' must touch the name: "#define f(x)" takes a parameter, "#define f (x)" is an
    // object-like macro whose body starts with '('. In the second case the '(' already read is
    // handed on to read_expansion as its first lexeme.
    def->fun_like = true;
    ok = parse_params(pfile, def.get(), &saved);
    first = nullptr;
  } else if (first->kind != CPP_EOF && !(first->flags & LEX_AFTER_SPACE)) {
    if (pfile->settings.c99) {
      cpp_report_pedantic(pfile, WARN_NONE, "ISO C99 requires whitespace after the macro name");
    } else {
      // Before C99, a stray character outside the listed punctuation makes this a pedantic matter:
      // a '`' read as CPP_OTHER does, a '\\' gives the plain warning.
      bool pedantic = first->kind == CPP_ATSIGN || first->kind == CPP_AT_NAME ||
                      first->kind == CPP_OBJC_STRING ||
                      (first->kind == CPP_OTHER &&
                       !strchr("!\"#%&'()*+,-./:;<=>?[\\]^{|}~", first->val.text.text[0]));
      if (pedantic)
        cpp_report_pedantic(pfile, WARN_NONE, "missing whitespace after the macro name");
      else
        cpp_report(pfile, LEVEL_WARNING, "missing whitespace after the macro name");
    }
  }
  if (ok && !def->traditional) {
    def->paramc = uint16_t(def->params.size());
    ok = read_expansion(pfile, def.get(), first);
  }
  pfile->state.va_args_ok = false;
  // Runs on failure too, or the names would stay marked as parameters. It also has to come before
  // node's old definition is looked at: in "#define f(f) f" the macro and its parameter are one
  // node, whose value was overwritten with a number.
  for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
    it->first->flags &= ~ID_PARAMETER;
    it->first->value.arg_index = it->second;
  }
  if (!ok) return false;
  if (!def->traditional) def->count = uint32_t(def->expansion.size());
  // The blank between the name and the body is no part of the definition. Dropping it makes
  // "#define A 1" and "#define A   1" equal, and in use the blank before the macro's name counts
  // instead.
  if (!def->expansion.empty()) def->expansion[0].flags &= ~LEX_AFTER_SPACE;

  if (node->kind == IDK_MACRO) {
    // The old definition is about to vanish, so this is the last moment to report that it was not
    // used.
    if (pfile->settings.warn_unused_macros && !(node->flags & ID_BUILTIN))
      _cpp_check_unused_macro(pfile, node, nullptr);
    if (warn_of_redefinition(pfile, node, def.get())) {
      bool builtin = (node->flags & ID_BUILTIN) != 0;
      // A warning does not stop the redefinition, the new text replaces the old either way. The
      // note needs a line to point to, which a builtin does not have, and would make no sense
      // without the warning before it.
      bool shown =
          cpp_report_pedantic_at(pfile, builtin ? WARN_BUILTIN_REDEFINED : WARN_NONE,
                                 pfile->directive_line, 0, "\"%s\" redefined", name_of(node));
      if (shown && !builtin)
        cpp_report_at(pfile, LEVEL_NOTE, node->value.macro->line, 0,
                      "this is the location of the previous definition");
    }
    _cpp_remove_definition(node);
  }
  // The node holds a plain pointer and pfile->macros owns the definition. A replaced definition
  // stays in that list, so contexts and lexeme lists that still point into its expansion remain
  // valid.
  node->kind = IDK_MACRO;
  node->value.macro = def.get();
  pfile->macros.push_back(std::move(def));
  // Names starting with __STDC_ warn on a later redefinition even if it is identical. The three
  // exempt names are switches that C++ programs define themselves, often more than once, before
  // including <stdint.h> or <inttypes.h>.
  if (node->length > 7 && memcmp(node->spelling, "__STDC_", 7) == 0 &&
      strcmp(name_of(node), "__STDC_FORMAT_MACROS") != 0 &&
      strcmp(name_of(node), "__STDC_LIMIT_MACROS") != 0 &&
      strcmp(name_of(node), "__STDC_CONSTANT_MACROS") != 0)
    node->flags |= ID_WARN_CHANGE;
  node->flags &= ~ID_CONDITIONAL;
  return true;
}

// Unhooks the definition without freeing it, as pfile->macros still owns it. Clearing
// ID_IN_EXPANSION and ID_USED lets a later definition of the name start afresh.
void _cpp_remove_definition(cpp_ident *node) {
  node->kind = IDK_PLAIN;
  node->flags &= ~(ID_BUILTIN | ID_IN_EXPANSION | ID_USED);
  node->value.macro = nullptr;
}

int _cpp_check_unused_macro(cpp_preprocessor *pfile, cpp_ident *node, void *) {
  if (node->kind == IDK_MACRO && !(node->flags & ID_BUILTIN) && node->value.macro &&
      !node->value.macro->used) {
    // Macros from included files are left out: a map with included_from below zero is one that no
    // other file included. The warning is also given when no map is found. The return value is 1
    // in all cases.
    const line_map *map =
        pfile->line_table ? line_maps_lookup(pfile->line_table, node->value.macro->line) : nullptr;
    if (map == nullptr || map->included_from < 0)
      cpp_report_warning_at(pfile, WARN_UNUSED_MACROS, node->value.macro->line, 0,
                            "macro \"%s\" is not used", name_of(node));
  }
  return 1;
}

// Writes the definition back as text: name, parameters, one blank, body. A builtin is accepted
// only when the user_builtin_macro hook returns true for it, because value.macro is read right
// after.
const unsigned char *cpp_macro_definition(cpp_preprocessor *pfile, cpp_ident *node) {
  if (node->kind != IDK_MACRO || (node->flags & ID_BUILTIN)) {
    if (!(node->flags & ID_BUILTIN) || !pfile->hooks.user_builtin_macro ||
        !pfile->hooks.user_builtin_macro(pfile, node)) {
      cpp_report(pfile, LEVEL_INTERNAL, "invalid hash type %d in cpp_macro_definition",
                 int(node->kind));
      return nullptr;
    }
  }
  const cpp_macro_def *def = node->value.macro;
  std::string text = name_of(node);
  if (def->fun_like) {
    text += '(';
    for (size_t i = 0; i < def->params.size(); i++) {
      if (i) text += ',';
      // An unnamed variable argument shows just as "...", giving f(a,...), while a named one gives
      // f(a,args...).
      if (def->params[i] != pfile->spec_va_args) text += name_of(def->params[i]);
    }
    if (def->variadic) text += "...";
    text += ')';
  }
  text += ' ';
  if (def->traditional) {
    // Makes room for the longest text first, lets it be copied straight into the string, then cuts
    // the string where the copy ended.
    size_t at = text.size();
    text.resize(at + _cpp_traditional_text_length(def));
    unsigned char *end =
        _cpp_copy_traditional_text(def, reinterpret_cast<unsigned char *>(&text[at]));
    text.resize(size_t(end - reinterpret_cast<unsigned char *>(&text[0])));
  }
  for (uint32_t i = 0; !def->traditional && i < def->count; i++) {
    const cpp_lexeme &lexeme = def->expansion[i];
    // Blanks follow the stored flags, but the one before "##" is fixed: a body written x##y comes
    // out as "x ##y".
    if (lexeme.flags & LEX_AFTER_SPACE) text += ' ';
    if (lexeme.flags & LEX_STRINGIFY) text += '#';
    if (lexeme.kind == CPP_MACRO_ARG) {
      const cpp_ident *param = def->params[lexeme.val.arg_no - 1];
      text += name_of(param);
    } else {
      text += reinterpret_cast<const char *>(cpp_lexeme_text(pfile, &lexeme));
    }
    if (lexeme.flags & LEX_PASTE_NEXT) text += " ##";
  }
  // The string dies with this call, so the text is copied, with its final zero, into pfile's
  // memory.
  unsigned char *out = _cpp_unaligned_bytes(pfile, text.size() + 1);
  memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

// ----------------------------------------------------------------- contexts

void _cpp_push_token_list(cpp_preprocessor *pfile, cpp_ident *macro, const cpp_lexeme *first,
                          unsigned count) {
  // The lexemes are read where they are and not copied, so they must outlive the context. That
  // holds for a macro's own expansion and for scratch lexemes, and spares a copy per expansion.
  cpp_expansion_context *context = new cpp_expansion_context();
  context->kind = CONTEXT_DIRECT;
  context->macro = macro;
  context->first_direct = first;
  context->last_direct = first + count;
  push_context(pfile, context);
}

// Popping the bottom context does nothing. Lists the context owns are freed here, so pointers into
// them are dead afterwards; the lexemes they pointed to are not touched.
void _cpp_pop_context(cpp_preprocessor *pfile) {
  cpp_expansion_context *context = pfile->context;
  if (context->prev == nullptr) return;
  if (context->macro != nullptr) pfile->macro_contexts--;
  // The macro may expand again once its last context is gone. If the context below belongs to the
  // same macro, the expansion is still going on and the flag stays.
  if (context->macro != nullptr && context->prev->macro != context->macro)
    context->macro->flags &= ~ID_IN_EXPANSION;
  pfile->context = context->prev;
  pfile->context->next = nullptr;
  delete context;
}

bool cpp_system_macro_now(cpp_preprocessor *pfile) {
  const cpp_ident *node = pfile->context->macro;
  return node != nullptr && node->kind == IDK_MACRO && !(node->flags & ID_BUILTIN) &&
         node->value.macro != nullptr && node->value.macro->syshdr;
}

unsigned _cpp_context_lexeme_count(const cpp_expansion_context *context) {
  return context->kind == CONTEXT_DIRECT ? unsigned(context->last_direct - context->first_direct)
                                         : unsigned(context->last_ptr - context->first_ptr);
}

void _cpp_back_up(cpp_preprocessor *pfile, unsigned count) {
  if (pfile->context->prev == nullptr) {
    // At the bottom the lexemes lie in linked runs, so going back may cross into the previous run,
    // whose limit is one past its last lexeme. lookaheads tells the lexer how many to hand out
    // again.
    pfile->lookaheads += count;
    while (count--) {
      pfile->cur_token--;
      if (pfile->cur_token == pfile->cur_run->base && pfile->cur_run->prev != nullptr) {
        pfile->cur_run = pfile->cur_run->prev;
        pfile->cur_token = pfile->cur_run->limit;
      }
    }
  } else if (pfile->context->kind == CONTEXT_DIRECT) {
    // Inside an expansion this steps back one lexeme whatever count says, so callers there pass 1.
    // The lexeme must have come from the context now on top.
    pfile->context->first_direct--;
  } else {
    pfile->context->first_ptr--;
  }
}

// Reports a wrong number of arguments. The variable argument alone may be missing: f(a, ...)
// called as f(1) has argc 1 against paramc 2 and passes, with a pedantic note outside system
// headers.
bool _cpp_arguments_fit(cpp_preprocessor *pfile, cpp_macro_def *macro, cpp_ident *node,
                        unsigned argc) {
  if (argc == macro->paramc) return true;
  if (argc < macro->paramc) {
    if (argc + 1 == macro->paramc && macro->variadic) {
      if (pfile->settings.pedantic && !macro->syshdr)
        cpp_report_pedantic(pfile, WARN_NONE, "ISO C99 requires rest arguments to be used");
      return true;
    }
    cpp_report(pfile, LEVEL_ERROR, "macro \"%s\" requires %u arguments, but only %u given",
               name_of(node), unsigned(macro->paramc), argc);
  } else {
    cpp_report(pfile, LEVEL_ERROR, "macro \"%s\" passed %u arguments, but takes just %u",
               name_of(node), argc, unsigned(macro->paramc));
  }
  return false;
}

namespace {

const cpp_lexeme *next_token(cpp_preprocessor *pfile, source_loc *location);

// After a '(' ARG took in place from a borrowed context: the lexemes up to
// its ')' join ARG at once when reading them one by one would return each
// as it stands, which holds while no macro is being rescanned (none of them
// is then painted).
void step_over_span(cpp_preprocessor *pfile, cpp_macro_arg &arg) {
  // The checks make sure that the argument is still in place and ends exactly at the '(' just
  // read. With a macro on the stack the lexemes must go through next_token one by one, since it
  // may have to mark some with LEX_NO_EXPAND.
  cpp_expansion_context *c = pfile->context;
  if (!c->borrowed || c->begin_match == nullptr || pfile->macro_contexts != 0 || arg.stored ||
      arg.raw_count == 0 || c->first_ptr == c->begin_ptr || arg.raw + arg.raw_count != c->first_ptr)
    return;
  uint32_t span = c->begin_match[c->first_ptr - 1 - c->begin_ptr];
  // Below 2 there is nothing between the parentheses or no usable span. Otherwise the ')' itself
  // is left to be read, so the caller's depth count stays right. With '(' in slot 4 and ')' in
  // slot 9 the span is 5: first_ptr goes from slot 5 to slot 9 and raw_count grows by 4.
  if (span < 2 || size_t(c->last_ptr - c->first_ptr) < span - 1) return;
  c->first_ptr += span - 1;
  arg.raw_count += span - 1;
}

// A deferred pragma inside the arguments (its lexemes up to PRAGMA_EOL)
// is set aside in *pragmas, to come out before the expansion.
bool _cpp_collect_arguments(cpp_preprocessor *pfile, cpp_ident *node,
                            std::vector<cpp_macro_arg> *args,
                            std::vector<const cpp_lexeme *> *pragmas) {
  cpp_macro_def *macro = node->value.macro;
  // At least one slot even for a macro without parameters, so that whatever stands between its
  // parentheses can be gathered and counted.
  unsigned slots = macro->paramc ? macro->paramc : 1;
  args->assign(slots, cpp_macro_arg());
  unsigned argc = 0;
  const cpp_lexeme *lexeme;
  do {
    unsigned depth = 0;
    argc++;
    cpp_macro_arg &arg = (*args)[argc <= slots ? argc - 1 : slots - 1];
    if (argc > slots) arg.clear_raw();
    bool track = tracking_macros(pfile);
    for (;;) {
      source_loc location = 0;
      lexeme = next_token(pfile, &location);
      if (lexeme->kind == CPP_PADDING) {
        // Paddings before the first real lexeme of an argument are dropped here, those after the
        // last one at the end of the loop, as blanks around an argument do not count.
        if (arg.raw_empty()) continue;
      } else if (lexeme->kind == CPP_OPEN_PAREN) {
        depth++;
      } else if (lexeme->kind == CPP_CLOSE_PAREN) {
        // The '(' of the invocation was read before the loop, so a ')' at depth 0 is the one that
        // ends it.
        if (depth-- == 0) break;
      } else if (lexeme->kind == CPP_COMMA) {
        // The variable argument swallows its commas: f(a, ...) called with 1, 2, 3 gets "1" and
        // "2, 3".
        if (depth == 0 && !(macro->variadic && argc == macro->paramc)) break;
      } else if (lexeme->kind == CPP_EOF ||
                 (lexeme->kind == CPP_HASH && (lexeme->flags & LEX_LINE_START))) {
        break;
      } else if (lexeme->kind == CPP_PRAGMA) {
        // The PRAGMA lexeme lives in the directive's result, which the next
        // directive overwrites.
        cpp_lexeme *copy = _cpp_scratch_lexeme(pfile);
        *copy = *lexeme;
        lexeme = copy;
        // Replayed later with expansion allowed, the names of a pragma
        // that does not expand keep that promise through the no-expand flag.
        bool expands = pfile->state.pragma_allow_expansion;
        for (;;) {
          if (!expands && lexeme->kind == CPP_NAME) {
            cpp_lexeme *name = _cpp_scratch_lexeme(pfile);
            *name = *lexeme;
            name->flags |= LEX_NO_EXPAND;
            lexeme = name;
          }
          pragmas->push_back(lexeme);
          if (lexeme->kind == CPP_PRAGMA_EOL) break;
          lexeme = next_token(pfile, nullptr);
          if (lexeme->kind == CPP_EOF) break;
        }
        pfile->state.parsing_args = 2;
        pfile->state.prevent_expansion = 1;
        if (lexeme->kind == CPP_EOF) break;
        continue;
      }
      arg.add_raw(pfile, lexeme, location, track);
      if (lexeme->kind == CPP_OPEN_PAREN) step_over_span(pfile, arg);
    }
    while (!arg.raw_empty() && arg.raw_back()->kind == CPP_PADDING) arg.pop_raw();
  } while (lexeme->kind != CPP_CLOSE_PAREN && lexeme->kind != CPP_EOF);

  if (lexeme->kind == CPP_EOF) {
    // Inside an expansion or a directive the end marker is put back, so that whoever reads that
    // argument or line still meets its end.
    if (pfile->context->prev || pfile->state.in_directive) _cpp_back_up(pfile, 1);
    cpp_report(pfile, LEVEL_ERROR, "unterminated argument list invoking macro \"%s\"",
               name_of(node));
    return false;
  }
  // "f()" reads as one empty argument. For a macro without parameters that means none; for one
  // with a single parameter it stays an empty argument.
  if (argc == 1 && macro->paramc == 0 && (*args)[0].raw_empty()) argc = 0;
  if (!_cpp_arguments_fit(pfile, macro, node, argc)) return false;
  // Besides too few arguments, an empty "()" for a macro whose single parameter is the variable
  // one counts as left out, unless settings.std asks for the strict reading.
  if (macro->variadic &&
      (argc < macro->paramc || (argc == 1 && (*args)[0].raw_empty() && !pfile->settings.std)))
    (*args)[macro->paramc - 1].absent = true;
  return true;
}

// Looks for the '(' of a function-like macro's invocation.
bool funlike_invocation(cpp_preprocessor *pfile, cpp_ident *node, std::vector<cpp_macro_arg> *args,
                        std::vector<const cpp_lexeme *> *pragmas) {
  // Arguments are gathered unexpanded, since '#' and '##' need them as written;
  // _cpp_expand_argument expands them later. keep_tokens is raised because the arguments hold
  // pointers to lexemes read from the input. Both are put back on the way out, found or not.
  pfile->state.prevent_expansion++;
  pfile->keep_tokens++;
  pfile->state.parsing_args = 1;
  const cpp_lexeme *padding = nullptr;
  const cpp_lexeme *lexeme = next_token(pfile, nullptr);
  while (lexeme->kind == CPP_PADDING) {
    // From the paddings skipped on the way to the '(' the one that decides the blank is
    // remembered, by the rule stringification uses.
    if (padding == nullptr ||
        (!(padding->flags & LEX_AFTER_SPACE) && lexeme->val.source == nullptr))
      padding = lexeme;
    lexeme = next_token(pfile, nullptr);
  }
  bool found = false;
  if (lexeme->kind == CPP_OPEN_PAREN) {
    pfile->state.parsing_args = 2;
    found = _cpp_collect_arguments(pfile, node, args, pragmas);
  } else {
    // With no '(' the lexeme goes back and the padding is pushed on top of it, so the blank after
    // the name is not lost. pfile->eof, the marker under an argument being expanded, goes back
    // too, as the loop in _cpp_expand_argument waits for it; another CPP_EOF does not.
    if (lexeme->kind != CPP_EOF || lexeme == &pfile->eof) {
      _cpp_back_up(pfile, 1);
      if (padding) _cpp_push_token_list(pfile, nullptr, padding, 1);
    }
  }
  pfile->state.parsing_args = 0;
  pfile->keep_tokens--;
  pfile->state.prevent_expansion--;
  return found;
}

void _cpp_expand_argument(cpp_preprocessor *pfile, cpp_macro_arg *arg) {
  // Expands the argument as if it were the whole input. Results end up in expanded, with locations
  // beside them when tracking.
  arg->expanded_done = true;
  if (arg->raw_empty()) return;
  if (pfile->argument_depth >= max_argument_depth) {
    // SIZE_MAX in expanded_argument_lexemes means that expansion has been stopped: next_token then
    // returns names as they are. The test keeps the error from being given again at every level on
    // the way out.
    if (pfile->expanded_argument_lexemes != SIZE_MAX) {
      cpp_report(pfile, LEVEL_ERROR, "macro invocations nested too deeply");
      pfile->expanded_argument_lexemes = SIZE_MAX;
    }
    return;
  }
  pfile->argument_depth++;
  // An argument taken in place brings its part of the outer table along. One that was copied gets
  // its own, kept in match_store for as long as the argument lives.
  if (arg->raw_match == nullptr) {
    arg->match_store = balanced_spans(arg->raw, arg->raw_count);
    arg->raw_match = arg->match_store.data();
  }
  // Off during pre-expansion, so that a function-like name without a '(' inside the argument does
  // not warn here.
  uint8_t saved_warn = pfile->settings.warn_traditional;
  pfile->settings.warn_traditional = 0;
  cpp_expansion_context *below = pfile->context;
  bool track = tracking_macros(pfile);
  // The raw lexemes are read in place, followed by the end of the argument.
  _cpp_push_token_list(pfile, nullptr, &pfile->eof, 1);
  // This context lies above the end marker pushed just before. When the argument runs out it is
  // popped and the marker comes next, so a function-like name at its end cannot take a '(' from
  // the text after the invocation.
  cpp_expansion_context *context = new cpp_expansion_context();
  context->kind = track && arg->raw_locs ? CONTEXT_EXTENDED : CONTEXT_INDIRECT;
  context->first_ptr = context->begin_ptr = arg->raw;
  context->last_ptr = arg->raw + arg->raw_count;
  context->begin_loc = track ? arg->raw_locs : nullptr;
  context->begin_match = arg->raw_match;
  // Tells add_raw and step_over_span that the lexemes outlive this context, so the arguments of
  // inner invocations may point straight into this list.
  context->borrowed = true;
  push_context(pfile, context);
  padding_run run;
  for (;;) {
    source_loc location = 0;
    const cpp_lexeme *lexeme = next_token(pfile, &location);
    if (lexeme->kind == CPP_EOF) break;
    // Past the limit, lexemes are read but no longer stored. The loop still has to reach the end
    // marker to leave the context stack in order, and it gets there because the stop mark ends
    // further expansion.
    if (arg->expanded.size() >= max_expanded_argument) {
      if (pfile->expanded_argument_lexemes != SIZE_MAX) {
        cpp_report(pfile, LEVEL_ERROR, "macro argument expansion is too large");
        pfile->expanded_argument_lexemes = SIZE_MAX;
      }
      continue;
    }
    if (lexeme->kind == CPP_PADDING) {
      run.add(arg->expanded, track ? &arg->expanded_locs : nullptr, lexeme, location);
      continue;
    }
    run.end();
    arg->expanded.push_back(lexeme);
    if (track) arg->expanded_locs.push_back(location);
  }
  // The argument's own context is exhausted; pop it and any leftovers.
  while (pfile->context != below && pfile->context->prev) _cpp_pop_context(pfile);
  pfile->settings.warn_traditional = saved_warn;
  pfile->argument_depth--;
}

// Spells the raw argument into one string literal and has it made into a CPP_STRING lexeme. An
// empty argument gives "".
const cpp_lexeme *_cpp_stringify_argument(cpp_preprocessor *pfile, const cpp_macro_arg *arg) {
  std::string text = "\"";
  const cpp_lexeme *source = nullptr;
  unsigned backslash_count = 0;
  for (size_t k = 0; k < arg->raw_count; k++) {
    const cpp_lexeme *lexeme = arg->raw[k];
    if (lexeme->kind == CPP_PADDING) {
      // The first padding's source decides about the blank, but a padding with no source cancels a
      // choice that has no blank.
      if (source == nullptr ||
          (!(source->flags & LEX_AFTER_SPACE) && lexeme->val.source == nullptr))
        source = lexeme->val.source;
      continue;
    }
    // Quotes and backslashes are escaped just within literals. The argument "a\n", quotes
    // included, becomes "\"a\\n\"", while a stray backslash outside a literal is copied as it is.
    bool escape = lexeme->kind == CPP_STRING || lexeme->kind == CPP_CHAR ||
                  lexeme->kind == CPP_WSTRING || lexeme->kind == CPP_WCHAR ||
                  lexeme->kind == CPP_STRING32 || lexeme->kind == CPP_CHAR32 ||
                  lexeme->kind == CPP_STRING16 || lexeme->kind == CPP_CHAR16 ||
                  lexeme->kind == CPP_UTF8STRING;
    // The size is above 1 once something follows the opening quote, so a blank before the first
    // lexeme is not written. Without a chosen padding the lexeme's own flag decides, and any
    // amount of white space becomes one blank.
    if (text.size() > 1) {
      if (source == nullptr) source = lexeme;
      if (source->flags & LEX_AFTER_SPACE) text += ' ';
    }
    source = nullptr;
    std::string spelled(cpp_lexeme_spelling_bound(lexeme) + 1, '\0');
    unsigned char *b = reinterpret_cast<unsigned char *>(spelled.data());
    unsigned char *e = cpp_write_spelling(pfile, lexeme, b, true);
    if (escape) {
      for (unsigned char *p = b; p < e; p++) {
        if (*p == '\\' || *p == '"') text += '\\';
        text += char(*p);
      }
    } else {
      text.append(reinterpret_cast<char *>(b), size_t(e - b));
    }
    // Counts stray backslashes at the very end. An odd number would escape the closing quote and
    // leave the string open, so one is removed below; two in a row form a complete escape and
    // stay.
    if (lexeme->kind == CPP_OTHER && lexeme->val.text.text[0] == '\\')
      backslash_count++;
    else
      backslash_count = 0;
  }
  if (backslash_count & 1) {
    cpp_report(pfile, LEVEL_WARNING, "invalid string literal, ignoring final '\\'");
    text.pop_back();
  }
  text += '"';
  cpp_lexeme *result = _cpp_scratch_lexeme(pfile);
  _cpp_make_literal(pfile, result, reinterpret_cast<const unsigned char *>(text.data()),
                    text.size(), CPP_STRING);
  result->flags = 0;
  return result;
}

// Pastes lhs and rhs; on failure *lhs becomes a copy without the paste flag.
bool _cpp_paste_pair(cpp_preprocessor *pfile, const cpp_lexeme **plhs, const cpp_lexeme *rhs,
                     source_loc location) {
  // Writes both spellings one after the other as a line of input and lexes it. The paste is good
  // when one lexeme uses up the whole line: '+' and '+' give "++", but '+' and 'a' leave the 'a'
  // unread.
  const cpp_lexeme *lhs = *plhs;
  size_t length = cpp_lexeme_spelling_bound(lhs) + cpp_lexeme_spelling_bound(rhs) + 3;
  unsigned char *text = _cpp_unaligned_bytes(pfile, length + 1);
  unsigned char *end = cpp_write_spelling(pfile, lhs, text, true);
  unsigned char *lhs_end = end;
  // Without the blank, '/' before '/' or '*' would be read as the start of a comment. With it the
  // lexer stops after the first '/' and the paste fails as it must; "/=" is the case let through.
  if (lhs->kind == CPP_DIV && rhs->kind != CPP_EQ) *end++ = ' ';
  if (rhs->kind != CPP_PADDING) end = cpp_write_spelling(pfile, rhs, end, true);
  *end = '\n';
  cpp_input_buffer *buffer = cpp_push_input(pfile, text, size_t(end - text), true);
  // Keeps the lexer from going on into the surrounding input when this short buffer is used up.
  buffer->return_at_eof = true;
  _cpp_clean_next_line(pfile);
  cpp_lexeme *result = _cpp_scratch_lexeme(pfile);
  source_loc pinned = lhs->location;
  source_loc *saved_pin = pfile->forced_location;
  // The result takes the left lexeme's location instead of a place in the temporary buffer. The
  // pointer refers to a local variable, so it has to be put back before returning.
  pfile->forced_location = &pinned;
  bool saved_directive = pfile->state.in_directive;
  bool saved_eol = pfile->eol_seen;
  // in_directive makes the line's end the end of input for the lexer. It is restored together with
  // eol_seen, so the surrounding line does not seem to have ended.
  pfile->state.in_directive = true;
  _cpp_lex_into(pfile, result);
  pfile->state.in_directive = saved_directive;
  pfile->eol_seen = saved_eol;
  pfile->forced_location = saved_pin;
  bool complete = pfile->buffer == buffer && buffer->cur == buffer->limit;
  if (pfile->buffer == buffer) _cpp_pop_input(pfile);
  if (!complete) {
    // The left lexeme may belong to a macro's definition, so the flag is cleared in a copy. The
    // caller puts the right one back, and both then come out separately.
    cpp_lexeme *copy = _cpp_scratch_lexeme(pfile);
    *copy = *lhs;
    copy->flags &= ~LEX_PASTE_NEXT;
    *plhs = copy;
    *lhs_end = '\0';
    if (pfile->settings.language != LANG_ASM)
      cpp_report_at(pfile, LEVEL_ERROR, location, 0,
                    "pasting \"%s\" and \"%s\" does not give a valid preprocessing token",
                    reinterpret_cast<const char *>(text),
                    reinterpret_cast<const char *>(cpp_lexeme_text(pfile, rhs)));
    return false;
  }
  // The new lexeme stands where the left one stood, so it takes that one's blank. Whether it is
  // pasted further depends on the right operand's flag, which _cpp_paste_all looks at.
  result->flags = uint16_t((result->flags & ~(LEX_PASTE_NEXT | LEX_LINE_START)) |
                           (lhs->flags & LEX_AFTER_SPACE));
  *plhs = result;
  return true;
}

// Works through a chain from the left: for a ## b ## c, lhs becomes ab and then abc, and the
// operand without LEX_PASTE_NEXT is the last. Operands are taken straight from the context lhs
// came from.
void _cpp_paste_all(cpp_preprocessor *pfile, const cpp_lexeme *lhs, source_loc lhs_location) {
  cpp_expansion_context *context = pfile->context;
  const cpp_lexeme *rhs = nullptr;
  bool extended = context->kind == CONTEXT_EXTENDED;
  source_loc location = extended ? lhs_location : pfile->invocation_location;
  for (;;) {
    bool exhausted = context->kind == CONTEXT_DIRECT ? context->first_direct == context->last_direct
                                                     : context->first_ptr == context->last_ptr;
    if (exhausted) break;
    rhs = context->kind == CONTEXT_DIRECT ? context->first_direct++ : *context->first_ptr++;
    if (rhs->kind == CPP_PADDING) {
      // Paddings with no source between the operands are passed over; a padding with a source ends
      // the chain with what has been pasted so far.
      if (rhs->val.source == nullptr) continue;
      break;
    }
    if (!_cpp_paste_pair(pfile, &lhs, rhs, location)) {
      // The operand that did not fit is read again as an ordinary lexeme.
      _cpp_back_up(pfile, 1);
      break;
    }
    if (!(rhs->flags & LEX_PASTE_NEXT)) break;
  }
  // The result goes on a context of its own with no macro, so next_token reads it like any other
  // lexeme and may expand it, while the macro it came from stays barred.
  if (extended)
    _cpp_push_located_list(pfile, nullptr, {lhs}, {location});
  else
    _cpp_push_token_list(pfile, nullptr, lhs, 1);
}

// The lexemes of an expansion with what their virtual locations are made of.
struct located_output {
  bool track;
  std::vector<const cpp_lexeme *> lexemes;
  std::vector<source_loc> spelling, definition;
  std::vector<uint32_t> origin;  // index in the definition; UINT32_MAX: no map entry

  // The four lists stay in step through add and pop; without tracking just lexemes is filled.
  void add(const cpp_lexeme *lexeme, source_loc spell, source_loc def, uint32_t from) {
    lexemes.push_back(lexeme);
    if (!track) return;
    spelling.push_back(spell);
    definition.push_back(def);
    origin.push_back(from);
  }
  void pop() {
    lexemes.pop_back();
    if (!track) return;
    spelling.pop_back();
    definition.pop_back();
    origin.pop_back();
  }
};

// Pushes an expansion: with tracking, through a new macro map whose token i
// is output lexeme i (level 2) or definition lexeme i (level 1).
void push_expansion(cpp_preprocessor *pfile, cpp_ident *node, source_loc location,
                    located_output &&out, uint32_t definition_count) {
  const line_map *map = nullptr;
  // Level 2 makes an entry per output lexeme. Level 1 makes one per definition lexeme, so an
  // argument of three lexemes replacing definition lexeme 2 sets entry 2 three times and all three
  // share its location.
  bool full = pfile->settings.track_macro_expansion >= 2;
  size_t entries = full ? out.lexemes.size() : definition_count;
  if (out.track && !out.lexemes.empty() &&
      pfile->tracked_macro_lexemes + entries <= max_tracked_macro_lexemes) {
    map =
        line_maps_enter_macro(pfile->line_table, macro_name_of(node), location, unsigned(entries));
    if (map != nullptr) pfile->tracked_macro_lexemes += entries;
  }
  // Over the limit, or when no map could be made, the expansion is still pushed and its lexemes
  // report their own locations.
  if (map == nullptr) {
    _cpp_push_pointer_list(pfile, node, std::move(out.lexemes));
    return;
  }
  std::vector<source_loc> locations(out.lexemes.size());
  for (size_t k = 0; k < locations.size(); k++)
    locations[k] =
        out.origin[k] == UINT32_MAX
            ? out.spelling[k]
            : macro_map_set_token(pfile->line_table, map, full ? unsigned(k) : out.origin[k],
                                  out.spelling[k], out.definition[k]);
  _cpp_push_located_list(pfile, node, std::move(out.lexemes), std::move(locations));
}

void _cpp_substitute_arguments(cpp_preprocessor *pfile, cpp_ident *node, cpp_macro_def *macro,
                               std::vector<cpp_macro_arg> &args, source_loc location) {
  // Runs before the macro gets ID_IN_EXPANSION, so f(f(1)) expands the inner f while the argument
  // is worked on. This first pass prepares the forms the definition uses; a parameter beside '##'
  // needs none, as it goes in raw.
  const cpp_lexeme *tokens = macro->expansion.data();
  uint32_t count = macro->count;
  for (uint32_t i = 0; i < count; i++) {
    const cpp_lexeme *src = &tokens[i];
    if (src->kind != CPP_MACRO_ARG) continue;
    cpp_macro_arg &arg = args[src->val.arg_no - 1];
    if (src->flags & LEX_STRINGIFY) {
      if (!arg.stringified) arg.stringified = _cpp_stringify_argument(pfile, &arg);
    } else if ((src->flags & LEX_PASTE_NEXT) || (i > 0 && (src[-1].flags & LEX_PASTE_NEXT))) {
    } else if (!arg.expanded_done) {
      _cpp_expand_argument(pfile, &arg);
    }
  }
  located_output out;
  out.track = tracking_macros(pfile);
  out.lexemes.reserve(count);
  for (uint32_t i = 0; i < count; i++) {
    const cpp_lexeme *src = &tokens[i];
    if (src->kind != CPP_MACRO_ARG) {
      out.add(src, src->location, src->location, i);
      continue;
    }
    cpp_macro_arg &arg = args[src->val.arg_no - 1];
    const cpp_lexeme *const *from;
    const source_loc *from_locs = nullptr;
    size_t n;
    // A one-element list in a local variable, so the copy loop below treats a stringified argument
    // like the other forms.
    const cpp_lexeme *stringified = arg.stringified;
    source_loc stringified_loc = stringified ? stringified->location : 0;
    // Set to an index when a lexeme already put out must gain or lose LEX_PASTE_NEXT; -1 means no
    // change.
    long paste_flag = -1;  // index in out of a lexeme whose paste flag changes
    bool raw = false;
    if (src->flags & LEX_STRINGIFY) {
      from = &stringified;
      from_locs = &stringified_loc;
      n = 1;
    } else if (src->flags & LEX_PASTE_NEXT) {
      raw = true;
    } else if (i > 0 && (src[-1].flags & LEX_PASTE_NEXT)) {
      raw = true;
      if (!out.lexemes.empty()) {
        const cpp_lexeme *last = out.lexemes.back();
        // In ", ## args" the comma is not pasted. If the variable argument was left out the comma
        // goes too, so g(fmt, ## args) becomes g(fmt); otherwise it loses its paste flag and
        // stays.
        if (last->kind == CPP_COMMA && macro->variadic && src->val.arg_no == macro->paramc) {
          if (arg.absent)
            out.pop();
          else
            paste_flag = long(out.lexemes.size() - 1);
        } else if (arg.raw_empty()) {
          paste_flag = long(out.lexemes.size() - 1);
        }
      }
    }
    if (raw) {
      from = arg.raw;
      n = arg.raw_count;
      from_locs = arg.raw_locs;
    } else if (!(src->flags & LEX_STRINGIFY)) {
      from = arg.expanded.data();
      n = arg.expanded.size();
      if (arg.expanded_locs.size() == n) from_locs = arg.expanded_locs.data();
    }
    // The padding carries the blank that stood before the parameter in the definition. After a
    // '##' it would come between the two operands, and before the first lexeme the blank of the
    // macro's name counts.
    if ((!pfile->state.in_directive || pfile->state.directive_wants_padding) && i > 0 &&
        !(src[-1].flags & LEX_PASTE_NEXT))
      out.add(padding_lexeme(pfile, src), src->location, src->location, i);
    if (n) {
      for (size_t k = 0; k < n; k++)
        out.add(from[k], from_locs ? from_locs[k] : from[k]->location, src->location, i);
      // Just the last lexeme of the argument is pasted: with x as "a b", x ## c gives a and bc.
      if (src->flags & LEX_PASTE_NEXT) paste_flag = long(out.lexemes.size() - 1);
    } else if (pfile->settings.pedantic && !pfile->settings.c99 && !macro->syshdr &&
               !(pfile->buffer && pfile->buffer->sysp)) {
      cpp_report_pedantic(pfile, WARN_NONE,
                          "invoking macro %s argument %d: empty macro arguments are undefined in "
                          "ISO C90 and ISO C++98",
                          name_of(node), int(src->val.arg_no));
    }
    // Keeps the argument's last lexeme from running into what follows when printed, as a '-'
    // before another '-' would. It belongs to no definition lexeme, so it gets no map entry.
    if (!pfile->state.in_directive && !(src->flags & LEX_PASTE_NEXT))
      out.add(&pfile->avoid_paste, pfile->avoid_paste.location, 0, UINT32_MAX);
    if (paste_flag >= 0) {
      // The lexeme is shared with the argument or the definition, which may be used again, so the
      // flag is changed in a copy.
      cpp_lexeme *copy = _cpp_scratch_lexeme(pfile);
      *copy = *out.lexemes[size_t(paste_flag)];
      if (src->flags & LEX_PASTE_NEXT)
        copy->flags |= LEX_PASTE_NEXT;
      else
        copy->flags &= ~LEX_PASTE_NEXT;
      out.lexemes[size_t(paste_flag)] = copy;
    }
  }
  if (pfile->line_table) pfile->line_table->num_macro_tokens += long(out.lexemes.size());
  push_expansion(pfile, node, location, std::move(out), count);
}

int _cpp_expand_builtin(cpp_preprocessor *pfile, cpp_ident *node, source_loc location);

// Expands node: 0 when it is returned as it stands, 1 when an expansion
// was pushed.
int _cpp_expand_macro(cpp_preprocessor *pfile, cpp_ident *node, const cpp_lexeme *name,
                      source_loc location) {
  pfile->state.angled_headers = false;
  pfile->mi_valid = false;
  // While this is set, names met when looking for the '(' and gathering arguments do not move
  // invocation_location away from the outermost macro. Every return puts the old value back, as
  // expansions nest.
  bool saved_about = pfile->about_to_expand;
  pfile->about_to_expand = true;
  // Builtins have no definition to read, so they leave before value.macro is used. The first use
  // is reported to the client unless the user_builtin_macro hook answers for the name.
  if (node->flags & ID_BUILTIN) {
    if (!(node->flags & ID_USED)) {
      node->flags |= ID_USED;
      if ((!pfile->hooks.user_builtin_macro || !pfile->hooks.user_builtin_macro(pfile, node)) &&
          pfile->hooks.used_define)
        pfile->hooks.used_define(pfile, pfile->directive_line, node);
    }
    int result = _cpp_expand_builtin(pfile, node, location);
    pfile->about_to_expand = saved_about;
    return result;
  }
  cpp_macro_def *macro = node->value.macro;
  // SIZE_MAX means no limit. The extra 1 charges for empty macros as well. When the budget runs
  // out both counters go to SIZE_MAX, which gives the error once and stops all further expansion
  // in next_token.
  if (pfile->expansion_budget != SIZE_MAX) {
    size_t cost = size_t(macro->count) + 1;
    if (pfile->expansion_budget < cost) {
      cpp_report(pfile, LEVEL_ERROR, "macro expansion limit reached");
      pfile->expansion_budget = SIZE_MAX;
      pfile->expanded_argument_lexemes = SIZE_MAX;
      pfile->about_to_expand = saved_about;
      return 0;
    }
    pfile->expansion_budget -= cost;
  }
  std::vector<const cpp_lexeme *> pragmas;
  if (macro->fun_like) {
    std::vector<cpp_macro_arg> args;
    // A function-like name without its '(' is no invocation and is returned as a plain name.
    if (!funlike_invocation(pfile, node, &args, &pragmas)) {
      if (pfile->settings.warn_traditional && !macro->syshdr)
        cpp_report_warning(
            pfile, WARN_TRADITIONAL,
            "function-like macro \"%s\" must be used with arguments in traditional C",
            name_of(node));
      pfile->about_to_expand = saved_about;
      return 0;
    }
    // Must happen inside this block, where args lives. The pushed list holds copies of the lexeme
    // pointers, so nothing in it refers to args afterwards.
    if (macro->paramc > 0) _cpp_substitute_arguments(pfile, node, macro, args, location);
  }
  // Set after the arguments were substituted and before the result is read: from here on the name
  // inside its own expansion is left alone, until _cpp_pop_context clears the flag.
  node->flags |= ID_IN_EXPANSION;
  if (!(node->flags & ID_USED)) {
    node->flags |= ID_USED;
    if (pfile->hooks.used_define) pfile->hooks.used_define(pfile, pfile->directive_line, node);
  }
  if (pfile->hooks.used) pfile->hooks.used(pfile, location, node);
  macro->used = true;
  if (macro->paramc == 0) {
    // Locations need a list of their own. Without tracking the definition's lexemes are read in
    // place, with no copy.
    if (tracking_macros(pfile) && macro->count) {
      located_output out;
      out.track = true;
      out.lexemes.reserve(macro->count);
      for (uint32_t i = 0; i < macro->count; i++) {
        const cpp_lexeme *lexeme = &macro->expansion[i];
        out.add(lexeme, lexeme->location, lexeme->location, i);
      }
      push_expansion(pfile, node, location, std::move(out), macro->count);
    } else {
      _cpp_push_token_list(pfile, node, macro->expansion.data(), macro->count);
    }
    if (pfile->line_table) pfile->line_table->num_macro_tokens += macro->count;
  }
  if (!pragmas.empty()) {
    // The pragma comes out first, then the expansion.
    if (!pfile->state.in_directive)
      _cpp_push_token_list(pfile, nullptr, padding_lexeme(pfile, name), 1);
    if (pfile->line_table) pfile->line_table->num_macro_tokens += long(pragmas.size());
    _cpp_push_pointer_list(pfile, nullptr, std::move(pragmas));
    pfile->about_to_expand = saved_about;
    return 2;
  }
  pfile->about_to_expand = saved_about;
  return 1;
}

// Returns the next lexeme after expansion. It reads from the top context, or from the lexer at the
// bottom. Pushing an expansion or a pasted lexeme, or using up a context, mostly returns a padding
// first and leaves the real lexeme for the next call, so callers must expect paddings.
const cpp_lexeme *next_token(cpp_preprocessor *pfile, source_loc *location) {
  const cpp_lexeme *result;
  bool saved_about = pfile->about_to_expand;
  source_loc virtual_location = 0;
  for (;;) {
    cpp_expansion_context *context = pfile->context;
    if (context->prev == nullptr) {
      result = _cpp_next_lexeme(pfile);
      virtual_location = result->location;
    } else {
      bool more = context->kind == CONTEXT_DIRECT ? context->first_direct < context->last_direct
                                                  : context->first_ptr < context->last_ptr;
      if (more) {
        if (context->kind == CONTEXT_EXTENDED) {
          virtual_location = context->begin_loc[context->first_ptr - context->begin_ptr];
          result = *context->first_ptr++;
        } else {
          result =
              context->kind == CONTEXT_DIRECT ? context->first_direct++ : *context->first_ptr++;
          virtual_location = result->location;
        }
        // The pasted lexeme now waits on a context of its own. Outside a directive a padding with
        // the left operand's blank goes ahead of it.
        if (result->flags & LEX_PASTE_NEXT) {
          _cpp_paste_all(pfile, result, virtual_location);
          if (pfile->state.in_directive) continue;
          result = padding_lexeme(pfile, result);
          break;
        }
      } else {
        if (context->macro && pfile->line_table) pfile->line_table->num_expanded_macros++;
        // Read before the pop, which deletes the context.
        bool borrowed = context->borrowed;
        _cpp_pop_context(pfile);
        // The padding keeps the last lexeme of an expansion apart from the next one when printed.
        // Directives do not need it, and the end of a borrowed argument is not the end of an
        // expansion.
        if (borrowed || pfile->state.in_directive || pfile->state.in_deferred_pragma) continue;
        result = &pfile->avoid_paste;
        virtual_location = result->location;
        break;
      }
    }
    if (pfile->state.in_directive && result->kind == CPP_COMMENT) continue;
    if (result->kind != CPP_NAME) break;
    cpp_ident *node = result->val.node;
    if (node->kind != IDK_MACRO || (result->flags & LEX_NO_EXPAND)) break;
    // A macro's own name inside its expansion is barred for good, also when it is later read
    // elsewhere, so the mark goes on the lexeme. It is a copy because the lexeme may be the
    // definition's. With "#define f f + 1", f gives f + 1 once. This comes before the
    // prevent_expansion test, so names are marked while arguments are gathered too.
    if (node->flags & ID_IN_EXPANSION) {
      cpp_lexeme *copy = _cpp_scratch_lexeme(pfile);
      *copy = *result;
      copy->flags |= LEX_NO_EXPAND;
      result = copy;
      break;
    }
    // The outermost invocation's place is where the name was spelled.
    if (!in_macro_expansion(pfile) && !pfile->about_to_expand)
      pfile->invocation_location = result->location;
    if (pfile->state.prevent_expansion || pfile->expanded_argument_lexemes == SIZE_MAX) break;
    // For a conditional macro the client decides at each use, and may name another node to expand.
    // With no hook or a null answer the name stays as it is.
    if (node->flags & ID_CONDITIONAL) {
      if (pfile->hooks.macro_to_expand == nullptr) break;
      cpp_ident *other = pfile->hooks.macro_to_expand(pfile, result);
      if (other == nullptr) break;
      node = other;
    }
    int ret = _cpp_expand_macro(pfile, node, result,
                                tracking_macros(pfile) ? virtual_location : result->location);
    if (ret) {
      // In a directive paddings are of no use, so reading goes on at once.
      if (pfile->state.in_directive || ret == 2) continue;
      // Hands the blank before the macro's name to the first lexeme of the expansion, whose own
      // blank was removed when it was defined.
      result = padding_lexeme(pfile, result);
      break;
    }
    break;
  }
  if (location) {
    // With tracking each lexeme has its own virtual location. Without it everything inside an
    // expansion is reported at the place of the outermost invocation.
    if (tracking_macros(pfile))
      *location = virtual_location;
    else
      *location = in_macro_expansion(pfile) ? pfile->invocation_location : result->location;
  }
  pfile->about_to_expand = saved_about;
  return result;
}

// ----------------------------------------------------------------- builtins

const unsigned char *quoted_name(cpp_preprocessor *pfile, const char *name) {
  size_t n = strlen(name);
  // Room for the worst case: every byte escaped, two quotes and the final zero.
  unsigned char *out = _cpp_unaligned_bytes(pfile, n * 2 + 3);
  unsigned char *p = out;
  *p++ = '"';
  p = cpp_quote_string(p, reinterpret_cast<const unsigned char *>(name), n);
  *p++ = '"';
  *p = '\0';
  return out;
}

const unsigned char *number_text(cpp_preprocessor *pfile, unsigned long value) {
  // The largest 64-bit value, 18446744073709551615, has 20 digits, which with the final zero makes
  // 21 bytes.
  unsigned char *out = _cpp_unaligned_bytes(pfile, 21);
  snprintf(reinterpret_cast<char *>(out), 21, "%lu", value);
  return out;
}

// Sets both texts from one reading of the clock, so date and time in a run agree and do not change
// between uses. If the clock cannot be read, both get question marks in the same layout and are
// not tried again.
void set_date_time(cpp_preprocessor *pfile) {
  static constexpr const char *months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  errno = 0;
  time_t now = time(nullptr);
  struct tm parts;
  if (now == time_t(-1) || localtime_r(&now, &parts) == nullptr) {
    cpp_report(pfile, LEVEL_WARNING, "%s: %s", "could not determine date and time",
               strerror(errno));
    pfile->date = reinterpret_cast<const unsigned char *>("\"??? ?? ????\"");
    pfile->time = reinterpret_cast<const unsigned char *>("\"??:??:??\"");
    return;
  }
  unsigned char *date = _cpp_unaligned_bytes(pfile, 32);
  // The day is padded with a blank, not a zero, as in "Feb  3 2024".
  snprintf(reinterpret_cast<char *>(date), 32, "\"%s %2d %4d\"", months[parts.tm_mon],
           parts.tm_mday, parts.tm_year + 1900);
  unsigned char *clock = _cpp_unaligned_bytes(pfile, 32);
  snprintf(reinterpret_cast<char *>(clock), 32, "\"%02d:%02d:%02d\"", parts.tm_hour, parts.tm_min,
           parts.tm_sec);
  pfile->date = date;
  pfile->time = clock;
}

const cpp_lexeme *next_non_padding_token(cpp_preprocessor *pfile) {
  const cpp_lexeme *lexeme;
  do lexeme = cpp_next_token(pfile);
  while (lexeme->kind == CPP_PADDING);
  return lexeme;
}

// QUERY ( OPERAND ): the operand's lexemes (macros expanded, as the
// compiler reads them) spelled without spaces, and the client's answer.
const unsigned char *query_text(cpp_preprocessor *pfile, cpp_ident *node) {
  // Each failure is reported and answered with "0", so the expression around the query can still
  // be evaluated.
  const unsigned char *zero = reinterpret_cast<const unsigned char *>("0");
  if (next_non_padding_token(pfile)->kind != CPP_OPEN_PAREN) {
    // The lexeme that was not a '(' is put back for the surrounding text to read.
    _cpp_back_up(pfile, 1);
    cpp_report(pfile, LEVEL_ERROR, "missing '(' after \"%s\"", name_of(node));
    return zero;
  }
  std::string operand;
  for (;;) {
    const cpp_lexeme *lexeme = next_non_padding_token(pfile);
    if (lexeme->kind == CPP_CLOSE_PAREN) break;
    if (lexeme->kind == CPP_EOF) {
      _cpp_back_up(pfile, 1);
      cpp_report(pfile, LEVEL_ERROR, "missing ')' after \"%s\" operand", name_of(node));
      return zero;
    }
    // Blanks are lost, as paddings are skipped and the spellings are joined directly: a :: b
    // reaches the client as "a::b".
    operand += reinterpret_cast<const char *>(cpp_lexeme_text(pfile, lexeme));
  }
  if (operand.empty()) {
    cpp_report(pfile, LEVEL_ERROR, "macro \"%s\" requires an operand", name_of(node));
    return zero;
  }
  const char *answer =
      pfile->hooks.query ? pfile->hooks.query(pfile, node, operand.c_str()) : nullptr;
  // No hook and a null answer both count as "0".
  return answer ? reinterpret_cast<const unsigned char *>(answer) : zero;
}

int _cpp_expand_builtin(cpp_preprocessor *pfile, cpp_ident *node, source_loc location) {
  if (node->value.builtin == BUILTIN_PRAGMA) {
    // Returning 0 leaves the name in place, since the operator is not carried out inside a
    // directive.
    if (pfile->state.in_directive) return 0;
    return _cpp_pragma_operator(pfile);
  }
  const unsigned char *text = node->value.builtin == BUILTIN_QUERY ? query_text(pfile, node)
                                                                   : _cpp_builtin_text(pfile, node);
  size_t n = strlen(reinterpret_cast<const char *>(text));
  // The text becomes a line of its own and goes through the lexer, like a pasted pair, so a number
  // or string gets the right kind without being built by hand. The length given to cpp_push_input
  // leaves out the '\n'.
  unsigned char *copy = _cpp_unaligned_bytes(pfile, n + 2);
  memcpy(copy, text, n);
  copy[n] = '\n';
  copy[n + 1] = '\0';
  cpp_input_buffer *buffer = cpp_push_input(pfile, copy, n, true);
  buffer->return_at_eof = true;
  _cpp_clean_next_line(pfile);
  cpp_lexeme *result = _cpp_scratch_lexeme(pfile);
  // The lexeme is placed at the location passed in for the use of the builtin, not in the
  // temporary buffer.
  source_loc pinned = location;
  source_loc *saved_pin = pfile->forced_location;
  pfile->forced_location = &pinned;
  bool saved_directive = pfile->state.in_directive;
  bool saved_eol = pfile->eol_seen;
  pfile->state.in_directive = true;
  _cpp_lex_into(pfile, result);
  pfile->state.in_directive = saved_directive;
  pfile->eol_seen = saved_eol;
  pfile->forced_location = saved_pin;
  if (pfile->buffer == buffer) {
    // A builtin's text has to form exactly one lexeme; text left over is an internal error.
    if (buffer->cur != buffer->limit)
      cpp_report(pfile, LEVEL_INTERNAL, "invalid built-in macro \"%s\"", name_of(node));
    _cpp_pop_input(pfile);
  }
  result->flags &= ~LEX_LINE_START;
  // No macro is given, so popping this context has no flag to clear.
  _cpp_push_token_list(pfile, nullptr, result, 1);
  return 1;
}

}  // namespace

// Gives the text a builtin stands for. Some of these have effects: the counter moves on, and date
// and file time are worked out at first use and kept.
const unsigned char *_cpp_builtin_text(cpp_preprocessor *pfile, cpp_ident *node) {
  switch (node->value.builtin) {
    case BUILTIN_LINE: {
      source_loc location = pfile->settings.traditional && pfile->line_table
                                ? pfile->line_table->highest_line
                                : _cpp_report_core(pfile);
      return number_text(pfile, location_source_line(pfile->line_table, location));
    }
    case BUILTIN_FILE:
    case BUILTIN_BASE_FILE: {
      const char *name = nullptr;
      if (node->value.builtin == BUILTIN_FILE)
        name = pfile->line_table
                   ? location_source_file(pfile->line_table, pfile->line_table->highest_line)
                   : nullptr;
      else
        name = _cpp_main_file_name(pfile);
      return quoted_name(pfile, name ? name : "");
    }
    case BUILTIN_INCLUDE_LEVEL:
      // The main file has depth 1 and shows as 0. The test also gives 0 when no file is open,
      // where depth - 1 would go below zero.
      return number_text(pfile, pfile->line_table && pfile->line_table->depth > 0
                                    ? pfile->line_table->depth - 1
                                    : 0);
    case BUILTIN_DATE:
    case BUILTIN_TIME:
      // Warns at each use, though the texts are made just once.
      if (pfile->settings.warn_date_time)
        cpp_report_warning(pfile, WARN_DATE_TIME, "macro \"%s\" might prevent reproducible builds",
                           name_of(node));
      if (pfile->date == nullptr) set_date_time(pfile);
      return node->value.builtin == BUILTIN_DATE ? pfile->date : pfile->time;
    case BUILTIN_TIMESTAMP: {
      if (pfile->settings.warn_date_time)
        cpp_report_warning(pfile, WARN_DATE_TIME, "macro \"%s\" might prevent reproducible builds",
                           name_of(node));
      cpp_input_buffer *buffer = pfile->buffer;
      if (buffer == nullptr || buffer->file == nullptr)
        return reinterpret_cast<const unsigned char *>("1");
      // Kept with the buffer, so repeated uses in one file do not format it again, and each buffer
      // shows the time of its own file.
      if (buffer->timestamp == nullptr) {
        cpp_include_file *file = buffer->file;
        time_t mtime = file->st.st_mtime;
        struct tm parts;
        char text[64];
        if (!file->have_stat || localtime_r(&mtime, &parts) == nullptr ||
            asctime_r(&parts, text) == nullptr) {
          cpp_report(pfile, LEVEL_WARNING, "%s: %s", "could not determine file timestamp",
                     strerror(errno));
          buffer->timestamp =
              reinterpret_cast<const unsigned char *>("\"??? ??? ?? ??:??:?? ????\"");
        } else {
          size_t n = strlen(text);
          // asctime_r ends its text with a newline, which may not stand inside a string literal.
          if (n && text[n - 1] == '\n') n--;
          unsigned char *out = _cpp_unaligned_bytes(pfile, n + 3);
          out[0] = '"';
          memcpy(out + 1, text, n);
          out[n + 1] = '"';
          out[n + 2] = '\0';
          buffer->timestamp = out;
        }
      }
      return buffer->timestamp;
    }
    case BUILTIN_COUNTER:
      if (pfile->settings.directives_only && pfile->state.in_directive)
        cpp_report(pfile, LEVEL_ERROR,
                   "__COUNTER__ expanded inside directive with -fdirectives-only");
      // Uses the value first and then adds one, so two uses in a run differ.
      return number_text(pfile, pfile->counter++);
    case BUILTIN_STDC:
      return reinterpret_cast<const unsigned char *>(pfile->buffer && pfile->buffer->sysp ? "0"
                                                                                          : "1");
    default:
      cpp_report(pfile, LEVEL_INTERNAL, "invalid built-in macro \"%s\"", name_of(node));
      return reinterpret_cast<const unsigned char *>("1");
  }
}

// Writes neither the surrounding quotes nor a final zero; the caller adds them after the returned
// end. dest needs room for twice length.
unsigned char *cpp_quote_string(unsigned char *dest, const unsigned char *src, size_t length) {
  for (size_t i = 0; i < length; i++) {
    if (src[i] == '\\' || src[i] == '"') *dest++ = '\\';
    *dest++ = src[i];
  }
  return dest;
}

// For callers that do not need a location. Like the located version it may return paddings, so a
// caller that does not print has to skip them.
const cpp_lexeme *cpp_next_token(cpp_preprocessor *pfile) { return next_token(pfile, nullptr); }

const cpp_lexeme *cpp_next_token_located(cpp_preprocessor *pfile, source_loc *location) {
  return next_token(pfile, location);
}
