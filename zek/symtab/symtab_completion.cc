// Symbol completion: the default collector over minimal symbols, expanded
// units and the selected scopes, the file-restricted collector and the
// source file names.  The tracker deduplicates and keeps the common prefix.
#include "zek/symtab/symtab_completion.h"

#include <cctype>
#include <cstring>

#include "libmoru/strutil.h"
#include "zek/cli/completer.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/types/types.h"
#include "zek/support/warnings.h"
#include "zek/symtab/block.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symbol_names.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/symtab/symtab_lookup.h"
#include "zeksupport/errors.h"
#include "zek/symtab/symtab.h"
#include "zek/lang/lookup_name.h"

constexpr char zek_source_file[] = "zek/symtab";

namespace {

bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool skipped_in_mode(complete_symbol_mode mode, const symbol *sym) {
  return mode == complete_symbol_mode::linespec && !symbol_is_function_like(sym);
}

void completion_add_symbol(completion_tracker &tracker, const symbol *sym,
                           const lookup_name_info &lookup_name, const char *text,
                           const char *word) {
  completion_list_add_name(tracker, sym->lang, symbol_source_name(sym), lookup_name, text, word);
}

// The data members of a struct or union type symbol, base classes left out.
void completion_add_fields(completion_tracker &tracker, const symbol *sym,
                           const lookup_name_info &lookup_name, const char *text,
                           const char *word) {
  type *t = symbol_type(sym);
  if (!t) return;
  t = check_typedef(t);
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION) return;
  for (int j = type_n_baseclasses(t); j < TYPE_NFIELDS(t); ++j) {
    const char *name = TYPE_FIELD_NAME(t, j);
    if (name && *name) completion_list_add_name(tracker, sym->lang, name, lookup_name, text, word);
  }
}

bool is_tag_of_code(const symbol *sym, int code) {
  return sym->domain == STRUCT_DOMAIN && symbol_type(sym) && TYPE_CODE(symbol_type(sym)) == code;
}

void add_compunit_completions(const compunit_symtab *cust, completion_tracker &tracker,
                              complete_symbol_mode mode, const lookup_name_info &lookup_name,
                              const char *text, const char *word, int code) {
  if (!cust || !cust->bv) return;
  for (int which : {GLOBAL_BLOCK, STATIC_BLOCK}) {
    check_quit();
    for (symbol *sym : block_symbols(blockvector_block(cust->bv, which))) {
      if (skipped_in_mode(mode, sym)) continue;
      if (code != TYPE_CODE_UNDEF && !is_tag_of_code(sym, code)) continue;
      completion_add_symbol(tracker, sym, lookup_name, text, word);
    }
  }
}

// The Objective-C forms of a method name such as '-[Class(Category) sel:]'.
void add_objc_forms(completion_tracker &tracker, const char *name,
                    const lookup_name_info &lookup_name, const char *text, const char *word) {
  if (name[0] != '-' && name[0] != '+') return;
  bool word_bracket = word[0] == '[';
  if (word_bracket)
    completion_list_add_name(tracker, language_objc, name + 1, lookup_name, text, word);
  const char *paren = std::strchr(name, '(');
  const char *blank = std::strchr(name, ' ');
  if (paren && blank) {
    std::string without_category = std::string(name, paren) + " " + (blank + 1);
    completion_list_add_name(tracker, language_objc, without_category.c_str(), lookup_name, text,
                             word);
    if (word_bracket)
      completion_list_add_name(tracker, language_objc, without_category.c_str() + 1, lookup_name,
                               text, word);
  }
  if (blank) {
    std::string selector(blank + 1);
    size_t close = selector.find(']');
    if (close != std::string::npos) selector.resize(close);
    completion_list_add_name(tracker, language_objc, selector.c_str(), lookup_name, text, word);
  }
}

// The start of an unquoted word for the file-restricted collector; an
// Objective-C method name may hold ":", blanks and parentheses.
const char *language_word_start(const char *text) {
  const char *p = text + std::strlen(text);
  bool objc = current_language()->la_language == language_objc;
  while (p > text) {
    char c = p[-1];
    if (is_word_char(c)) {
      --p;
      continue;
    }
    if (!objc) break;
    if (c == ':') {
      --p;
      continue;
    }
    if (c == '[' && p - 1 > text && (p[-2] == '-' || p[-2] == '+')) return p - 2;
    if (c == ' ' || c == '(' || c == ')') {
      const char *q = p - 1;
      while (q > text &&
             (is_word_char(q[-1]) || q[-1] == ' ' || q[-1] == ':' || q[-1] == '(' || q[-1] == ')'))
        --q;
      if (q > text && q[-1] == '[' && q - 1 > text && (q[-2] == '-' || q[-2] == '+')) return q - 2;
    }
    break;
  }
  return p;
}

}  // namespace

bool symbol_is_function_like(const symbol *sym) {
  type *t = symbol_type(sym);
  return t && (TYPE_CODE(t) == TYPE_CODE_FUNC || TYPE_CODE(t) == TYPE_CODE_METHOD);
}

bool minsym_is_function_like(const minimal_symbol *m) {
  return m->type == mst_text || m->type == mst_text_gnu_ifunc || m->type == mst_solib_trampoline ||
         m->type == mst_file_text;
}

void completion_list_add_name(completion_tracker &tracker, language symbol_language,
                              const char *symname, const lookup_name_info &lookup_name,
                              const char *text, const char *word) {
  completion_match_result &match_res = tracker.reset_completion_match_result();
  symbol_name_matcher_ftype matcher =
      symbol_name_matcher_for(language_by_code(symbol_language), lookup_name);
  if (!matcher(symname, lookup_name, &match_res)) return;
  const char *name = match_res.match.match();
  zek_assert_as(name != nullptr, "symname != NULL");
  tracker.add_completion_text(completion_match_text(name, text, word), &match_res.match_for_lcd,
                              text, word);
}

void default_symbol_completion_break_on(completion_tracker &tracker, complete_symbol_mode mode,
                                        symbol_name_match_type match_type, const char *text,
                                        const char *word, const char *break_on, int code) {
  const char *sym_text = text;
  if (mode != complete_symbol_mode::linespec) {
    sym_text = completion_word_after_quotes(text, [break_on](const char *t) {
      const char *p = t + std::strlen(t);
      while (p > t &&
             (is_word_char(p[-1]) || p[-1] == ':' || (break_on && std::strchr(break_on, p[-1]))))
        --p;
      return p;
    });
    if (!sym_text) return;
  }
  lookup_name_info lookup_name(sym_text, match_type, true);

  if (code == TYPE_CODE_UNDEF) {
    for (objfile *of : current_program_space()->objfiles) {
      if (!of->shared_data) continue;
      for (minimal_symbol &m : of->shared_data->msymbols) {
        check_quit();
        if (mode == complete_symbol_mode::linespec && !minsym_is_function_like(&m)) continue;
        const char *name = msymbol_print_name(&m);
        completion_list_add_name(tracker, msymbol_language(&m), name, lookup_name, sym_text, word);
        add_objc_forms(tracker, name, lookup_name, sym_text, word);
      }
    }
  }

  for (objfile *of : current_program_space()->objfiles)
    for (compunit_symtab *cu = of->compunits; cu; cu = cu->next)
      add_compunit_completions(cu, tracker, mode, lookup_name, sym_text, word, code);
  // Unread units that hold a matching name are expanded and offered.
  quick_expansion_notifier notify = [&](compunit_symtab *cust) {
    add_compunit_completions(cust, tracker, mode, lookup_name, sym_text, word, code);
  };
  expand_symtabs_matching_all(nullptr, &lookup_name, nullptr, &notify, ALL_DOMAIN);

  const block *b = get_selected_block();
  const block *surrounding_static = b ? block_static_scope(b) : nullptr;
  if (surrounding_static) {
    for (; b && b != surrounding_static; b = block_superblock(b)) {
      check_quit();
      for (symbol *sym : block_symbols(b)) {
        if (code == TYPE_CODE_UNDEF) {
          completion_add_symbol(tracker, sym, lookup_name, sym_text, word);
          if (sym->aclass() == LOC_TYPEDEF)
            completion_add_fields(tracker, sym, lookup_name, sym_text, word);
        } else if (is_tag_of_code(sym, code)) {
          completion_add_symbol(tracker, sym, lookup_name, sym_text, word);
        }
      }
      // An inlined function's body ends the walk; other functions do not.
      if (block_is_inlined_function(b)) break;
    }
    if (code == TYPE_CODE_UNDEF)
      for (const block *file_block : {surrounding_static, block_superblock(surrounding_static)}) {
        if (!file_block) continue;
        for (symbol *sym : block_symbols(file_block))
          if (sym->aclass() == LOC_TYPEDEF)
            completion_add_fields(tracker, sym, lookup_name, sym_text, word);
      }
  }
}

void default_symbol_completion(completion_tracker &tracker, int mode, int match_type,
                               const char *text, const char *word, int code) {
  default_symbol_completion_break_on(tracker, static_cast<complete_symbol_mode>(mode),
                                     static_cast<symbol_name_match_type>(match_type), text, word,
                                     "", code);
}

void complete_symbol_names(completion_tracker &tracker, complete_symbol_mode mode,
                           symbol_name_match_type match_type, const char *text, const char *word) {
  const language_defn *lang = current_language();
  lang->la_collect_completions(tracker, static_cast<int>(mode), match_type, text, word,
                               TYPE_CODE_UNDEF);
}

void collect_symbol_completion_matches_type(completion_tracker &tracker, const char *text,
                                            const char *word, int code) {
  zek_assert_as(code == TYPE_CODE_UNION || code == TYPE_CODE_STRUCT || code == TYPE_CODE_ENUM,
                "code == TYPE_CODE_UNION || code == TYPE_CODE_STRUCT || code == TYPE_CODE_ENUM");
  const language_defn *lang = current_language();
  lang->la_collect_completions(tracker, static_cast<int>(complete_symbol_mode::expression),
                               symbol_name_match_expression, text, word, code);
}

void complete_symbols_in_file(completion_tracker &tracker, complete_symbol_mode mode,
                              symbol_name_match_type match_type, const char *text, const char *word,
                              const char *source_file) {
  const char *sym_text = text;
  if (mode != complete_symbol_mode::linespec) {
    sym_text = completion_word_after_quotes(text, language_word_start);
    if (!sym_text) return;
  }
  lookup_name_info lookup_name(sym_text, match_type, true);
  iterate_over_symtabs(source_file, [&](symtab *st) {
    add_compunit_completions(st->compunit, tracker, mode, lookup_name, sym_text, word,
                             TYPE_CODE_UNDEF);
    return false;
  });
}

std::vector<std::string> source_file_name_completions(const char *text, const char *word) {
  std::vector<std::string> list;
  if (!any_objfile_has_full_symbols() && !any_objfile_has_partial_symbols()) return list;
  size_t n = std::strlen(text);
  filename_seen_cache seen;
  auto offer = [&](const char *name) {
    if (!seen.seen(name) && file_name_compare_prefix(name, text, n) == 0) {
      list.push_back(completion_match_text(name, text, word));
      return;
    }
    // The user may type the base name of a recorded path.
    const char *base = path_basename(name);
    if (base != name && !seen.seen(base) && file_name_compare_prefix(base, text, n) == 0)
      list.push_back(completion_match_text(base, text, word));
  };
  for (objfile *of : current_program_space()->objfiles)
    for (compunit_symtab *cu = of->compunits; cu; cu = cu->next)
      for (symtab *st = cu->filetabs; st; st = st->next)
        if (file_name_compare(st->filename, "_globals_") != 0) offer(st->filename);
  // Then the unread units.
  map_symbol_filenames_all([&](const char *name, const char *) { offer(name); }, false);
  return list;
}
