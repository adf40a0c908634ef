// The symbol searcher and the info commands over it: patterns compiled
// once, expanded units' symbols collected in file, block and name order,
// then the minimal symbols that no debug information covers.
#include "zek/symtab/symtab_search.h"

#include <regex.h>

#include <cctype>
#include <cstring>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <algorithm>
#include <cstdlib>

#include "libmoru/strutil.h"
#include "zek/arch/arch.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_option.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/lang/typeprint.h"
#include "zek/types/types.h"
#include "zek/support/ui_file.h"
#include "zek/support/pager.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/symtab/block.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/source.h"
#include "zek/symtab/symbol_names.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"
#include "zek/symtab/symtab.h"
#include "zek/lang/lookup_name.h"

// Finds symbols by regular expression and prints them for the info commands. A command parses its
// options into one options object and hands the rest of the line on as the pattern. The searcher
// then expands units that may match, gathers their global and static symbols in an ordered set,
// and appends minimal symbols without debug information. Printing depends on that order, because a
// file heading appears only when the file changes. Module commands run two searches and join them
// by name prefix, while the source listing walks file tables and needs no searcher.
constexpr char zek_source_file[] = "zek/symtab";

// A regular expression compiled once; without one every text matches.
class compiled_pattern {
 public:
  // A null pattern leaves the object uncompiled, and that state stands for "match everything". A
  // pattern that regcomp rejects ends in an error, so no half-built object is ever used for
  // matching.
  explicit compiled_pattern(const char *pattern) {
    if (!pattern) return;
    // Callers need only a yes or no, hence REG_NOSUB and the empty match array given to regexec.
    // REG_EXTENDED is not set, so patterns follow the basic syntax, which literal_name_pattern
    // relies on when it chooses what to quote.
    int flags = REG_NOSUB;
    // Case sensitivity is read once, here; changing the setting later does not alter a pattern
    // that is already compiled.
    if (case_sensitivity == case_sensitive_off) flags |= REG_ICASE;
    if (regcomp(&m_re, pattern, flags) != 0) raise_error("Invalid regexp");
    // Set only after regcomp has succeeded, since the destructor may call regfree only on a
    // compiled expression.
    m_compiled = true;
  }
  ~compiled_pattern() {
    if (m_compiled) regfree(&m_re);
  }
  // A copy would share the memory behind m_re, and both destructors would free it.
  compiled_pattern(const compiled_pattern &) = delete;
  compiled_pattern &operator=(const compiled_pattern &) = delete;
  // Without a pattern every text matches.
  bool matches(const char *text) const {
    // regexec looks for a match anywhere in the text, so "count" also accepts "recount_all"; a
    // pattern must carry its own ^ or $ to be anchored.
    return !m_compiled || regexec(&m_re, text, 0, nullptr, 0) == 0;
  }

 private:
  regex_t m_re{};
  bool m_compiled = false;
};

namespace {

bool is_identifier_start(char c) {
  // The cast is needed because isalpha is undefined for negative values, which a plain char can
  // hold for bytes above 127. Digits do not count as a start.
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

// Where the operator symbol after "operator" starts, or null at the end of
// the text; errors for what no C++ operator is.
const char *find_operator_start(const char *p) {
  // Only a backslash that begins neither \* nor \[ goes round again; every other character returns
  // or raises an error at once.
  for (;;) {
    switch (*p) {
      case '\0':
        return nullptr;
      case '\\':
        // The backslash stays part of the result, because the text is later compiled as a regular
        // expression, where a bare * can mean repetition.
        if (p[1] == '*') return p;
        if (p[1] == '[') {
          if (p[2] == ']') raise_error("mismatched quoting on brackets, try 'operator\\[\\]'");
          // Both brackets must be quoted: "\[\]" is accepted here, while "\[]" has already been
          // refused above with a hint and "\[x" falls through to the error below.
          if (p[2] == '\\' && p[3] == ']') return p;
          raise_error("nothing is allowed between '[' and ']'");
        }
        ++p;  // a quoted character of no operator
        continue;
      case '!':
      case '%':
      case '&':
      case '*':
      case '+':
      case ',':
      case '-':
      case '/':
      case '<':
      case '=':
      case '>':
      case '^':
      case '|':
      case '~':
        return p;
      case '(':
        // Just the character right after the parenthesis is checked, so "()" passes and "( )" is
        // refused. The cases for ?: and [] work the same way.
        if (p[1] != ')') raise_error("`operator ()' must be specified without whitespace in `()'");
        return p;
      case '?':
        if (p[1] != ':') raise_error("`operator ?:' must be specified without whitespace in `?:'");
        return p;
      case '[':
        if (p[1] != ']') raise_error("`operator []' must be specified without whitespace in `[]'");
        return p;
      default:
        // The message quotes all the remaining text: "operator 5" is reported as `operator 5' not
        // supported.
        raise_error("`operator %s' not supported", p);
    }
  }
}

// Decides by section type which minimal symbols stand in for functions or variables. The sets are
// narrower than those of minsym_is_text and minsym_is_data: an mst_abs symbol, for one, counts as
// data there but is not offered as a variable here. Types and modules have no minimal symbols, so
// other kinds get false.
bool minsym_suits(const minimal_symbol *m, search_domain kind) {
  switch (kind) {
    case FUNCTIONS_DOMAIN:
      return m->type == mst_text || m->type == mst_text_gnu_ifunc ||
             m->type == mst_solib_trampoline || m->type == mst_file_text;
    case VARIABLES_DOMAIN:
      return m->type == mst_data || m->type == mst_bss || m->type == mst_file_data ||
             m->type == mst_file_bss;
    default:
      return false;
  }
}

// The minimal symbols the searcher considers for its kind and pattern.
template <typename F>
bool for_each_candidate_minsym(objfile *of, search_domain kind, const compiled_pattern &name,
                               F &&fn) {
  // True means the walk was not cut short, which is also the answer for an objfile without shared
  // data. False comes only from a callback that asked to stop, and search() then leaves its loop
  // over the objfiles too.
  if (!of->shared_data) return true;
  for (minimal_symbol &m : of->shared_data->msymbols) {
    check_quit();
    // The comparison relies on the order of the enumerators: every type declared after
    // mst_file_bss is left out. Symbols that a reader made itself are skipped as well.
    if (m.made_by_reader || m.type > mst_file_bss) continue;
    if (!minsym_suits(&m, kind) || !name.matches(msymbol_print_name(&m))) continue;
    if (!fn(m)) return false;
  }
  return true;
}

// Whether debug information describes the minimal symbol (looking expands
// the unit that holds it).
bool minsym_has_debug_info(objfile *of, minimal_symbol &m, search_domain kind) {
  // A function is judged by address, not by name: it counts as described as soon as some unit
  // covers its address, whatever that unit calls it.
  if (kind == FUNCTIONS_DOMAIN) return compunit_at_pc(get_msymbol_address(of, &m)) != nullptr;
  // Symbols are found by their search names: a mangled name is demangled
  // first, in its own language when the minimal symbol knows it.
  language lang = msymbol_language(&m) != language_auto && msymbol_language(&m) != language_unknown
                      ? msymbol_language(&m)
                      : current_language()->la_language;
  std::string name = demangle_name_for_lookup(m.linkage_name, lang);
  auto described = [](const char *n) {
    // Global symbols are tried first, then static ones, so a variable private to one file also
    // counts as described and is not listed a second time as non-debugging.
    return lookup_global_linkage_symbol(n, nullptr, VAR_DOMAIN).sym != nullptr ||
           lookup_static_linkage_symbol(n, VAR_DOMAIN).sym != nullptr;
  };
  // A D variable's symbol goes by the qualified name its minimal symbol
  // demangles to.
  if (described(name.c_str())) return true;
  // This second try is made only for D and only when a demangled name exists; for other languages
  // the failed lookup above is final.
  return lang == language_d && msymbol_demangled_name(&m) != nullptr &&
         described(msymbol_demangled_name(&m));
}

// The symbol's language is the current one while it is printed, unless the
// user fixed the language or the symbol's is none that prints.
class symbol_language_scope {
 public:
  explicit symbol_language_scope(const symbol *sym) {
    // In manual mode the user's choice stands and nothing is switched. The same holds for a symbol
    // whose language is unknown or auto, and the destructor then has nothing to undo.
    if (language_mode() != language_mode_manual && sym->lang != language_unknown &&
        sym->lang != language_auto) {
      // The value returned by the call is what the destructor selects again, so nested scopes must
      // end in reverse order, as block scoping ensures.
      m_saved = select_language(sym->lang);
      m_switched = true;
    }
  }
  ~symbol_language_scope() {
    if (m_switched) select_language(m_saved);
  }
  // A copy would restore the language twice, the second time possibly over a later choice.
  symbol_language_scope(const symbol_language_scope &) = delete;
  symbol_language_scope &operator=(const symbol_language_scope &) = delete;

 private:
  language m_saved = language_unknown;
  bool m_switched = false;
};

// Matches the pattern against the type as text, so the result depends on how the symbol's language
// spells it. A symbol without a type, or whose type prints as nothing, does not match.
bool treg_matches_sym_type_name(const compiled_pattern &type_regexp, const symbol *sym) {
  if (symbol_lookup_debug() > 1)
    printf_unpaged(zek_stdlog, "treg_matches_sym_type_name\n     sym %s\n",
                   symbol_source_name(sym));
  type *t = symbol_type(sym);
  if (!t) return false;
  std::string printed;
  {
    // The inner block ends the language switch as soon as the type is printed, before the debug
    // output and the match run.
    symbol_language_scope scope(sym);
    printed = type_as_string(t);
  }
  if (symbol_lookup_debug() > 1)
    printf_unpaged(zek_stdlog, "     sym_type_name %s\n", printed.c_str());
  return !printed.empty() && type_regexp.matches(printed.c_str());
}

bool file_filter_passes(const symbol *sym, const std::vector<std::string> &filenames) {
  // No file list means no restriction. Once there is one, a symbol that belongs to no file is
  // rejected, because nothing could match.
  if (filenames.empty()) return true;
  symtab *st = sym->sym_symtab;
  if (!st) return false;
  // The recorded name is tried first. If it fails, the full path must match, and so must the base
  // name, unless basenames_may_differ says that base names prove nothing.
  if (file_matches_any(st->filename, filenames, false)) return true;
  return file_matches_any(symtab_full_path(st), filenames, false) &&
         (basenames_may_differ || file_matches_any(path_basename(st->filename), filenames, true));
}

// Tells whether a symbol is of the wanted kind. The type pattern is consulted for variables and
// functions only; types and modules ignore it.
bool kind_passes(const symbol *sym, search_domain kind, const compiled_pattern &type_regexp,
                 bool have_type_pattern) {
  switch (kind) {
    case VARIABLES_DOMAIN: {
      // What remains after these exclusions counts as a variable, so a new address class is listed
      // as one unless it is added here.
      if (sym->aclass() == LOC_TYPEDEF || sym->aclass() == LOC_BLOCK ||
          sym->aclass() == LOC_UNRESOLVED)
        return false;
      // Enumerators are constants of an enumeration type, not variables.
      if (sym->aclass() == LOC_CONST && symbol_type(sym) &&
          TYPE_CODE(symbol_type(sym)) == TYPE_CODE_ENUM)
        return false;
      return !have_type_pattern || treg_matches_sym_type_name(type_regexp, sym);
    }
    case FUNCTIONS_DOMAIN:
      return sym->aclass() == LOC_BLOCK &&
             (!have_type_pattern || treg_matches_sym_type_name(type_regexp, sym));
    case TYPES_DOMAIN:
      // Modules are kept out of the type list by their domain, even if their class is LOC_TYPEDEF.
      return sym->aclass() == LOC_TYPEDEF && sym->domain != MODULE_DOMAIN;
    case MODULES_DOMAIN:
      // A module without a line number is not reported.
      return sym->domain == MODULE_DOMAIN && sym->line != 0;
    default:
      return false;
  }
}

const char *symbol_display_name(const symbol *sym) { return symbol_source_name(sym); }

const char *kind_noun(search_domain kind) {
  static const char *const nouns[] = {"variable", "function", "type", "module"};
  // The array is indexed by the enumerator values 0 to 3, so ALL_DOMAIN, which is 4, must not get
  // here. print_symbol_search_results builds its searcher first, and the constructor asserts
  // against that kind. The callers' formats add the plural "s".
  return nouns[kind];
}

void print_msymbol_info(const bound_minimal_symbol &msym) {
  zekarch *arch = objfile_architecture(msym.of);
  uint64_t addr = get_msymbol_address(msym.of, msym.minsym);
  // For targets of up to 32 bits the upper half is masked off and 8 digits are printed:
  // 0xffffffff80001000 appears with the digits 80001000. Wider targets get 16 digits, so addresses
  // line up in either case.
  const char *text = zekarch_addr_bit(arch) <= 32 ? hex_string_custom(addr & 0xffffffffu, 8)
                                                  : hex_string_custom(addr, 16);
  puts_styled_paged(text, address_style(), zek_stdout);
  puts_paged("  ", zek_stdout);
  const char *name = msymbol_print_name(msym.minsym);
  if (minsym_is_text(msym.minsym))
    puts_styled_paged(name, function_name_style().style(), zek_stdout);
  else
    puts_paged(name, zek_stdout);
  puts_paged("\n", zek_stdout);
}

}  // namespace

// Orders by file, then block index, then name. A missing file or symbol counts as an empty string.
// Zero means that all three agree; the symbol pointers themselves are not compared, so two
// distinct symbols can be equal here.
int symbol_search::compare_names(const symbol_search &a, const symbol_search &b) {
  int c = file_name_compare(a.file ? a.file : "", b.file ? b.file : "");
  if (c != 0) return c;
  if (a.block != b.block) return a.block - b.block;
  const char *na = a.sym ? symbol_source_name(a.sym) : "";
  const char *nb = b.sym ? symbol_source_name(b.sym) : "";
  return std::strcmp(na, nb);
}

std::string literal_name_pattern(const char *text) {
  // Only these are special in a basic expression: a quoted ( ) { } | + ?
  // would make a group, an interval or an alternative.
  std::string pattern;
  for (const char *c = text; *c; ++c) {
    // Turns "a.b*" into "a\.b\*" and "operator[]" into "operator\[]". The closing bracket needs no
    // quoting, since without an open bracket expression it stands for itself.
    if (std::strchr(".[*^$\\", *c)) pattern += '\\';
    pattern += *c;
  }
  return pattern;
}

// Brings the blanks after "operator" to one form, so that a pattern matches however the user
// spaced it. "operator *" becomes "operator*" and "operator   int" becomes "operator int". Only a
// pattern that begins with the word is touched: "foo::operator *" comes back unchanged. Text that
// names no C++ operator raises an error from find_operator_start.
std::string normalise_operator_pattern(const char *pattern) {
  if (std::strncmp(pattern, "operator", 8) != 0) return pattern;
  const char *after = pattern + 8;
  // The bare word, or a longer identifier such as "operators", is an ordinary name and not an
  // operator.
  if (*after == '\0' || is_identifier_start(*after)) return pattern;
  const char *p = after;
  while (*p == ' ' || *p == '\t') ++p;
  // -1 means the text can stay as it is; 0 and 1 are the number of blanks to write between
  // "operator" and what follows.
  int blanks = -1;
  const char *opname = p;
  if (is_identifier_start(*p)) {
    // A conversion operator needs exactly one space. "operator int" already has it and keeps -1,
    // while a tab or a run of blanks sets 1.
    if (p[-1] != ' ' || (p - 2 >= pattern && p[-2] == ' ')) blanks = 1;
  } else {
    opname = find_operator_start(p);
    if (!opname) return pattern;
    // A symbol operator takes no space, so one found right before it is dropped along with the
    // rest of the run.
    if (opname[-1] == ' ') blanks = 0;
  }
  if (blanks < 0) return pattern;
  return std::string("operator") + (blanks ? " " : "") + opname;
}

// A wider test than the searcher's choice of variables, because absolute symbols count as data
// here too.
bool minsym_is_data(const minimal_symbol *m) {
  return m->type == mst_data || m->type == mst_bss || m->type == mst_abs ||
         m->type == mst_file_data || m->type == mst_file_bss;
}

// Includes the GOT slot and data ifunc types, which minsym_suits does not offer as functions. In
// this file it only decides whether a name is printed in the function style.
bool minsym_is_text(const minimal_symbol *m) {
  return m->type == mst_text || m->type == mst_text_gnu_ifunc || m->type == mst_data_gnu_ifunc ||
         m->type == mst_slot_got_plt || m->type == mst_solib_trampoline || m->type == mst_file_text;
}

// Only the pointer to the pattern is kept, so the caller's text must outlive the searcher. The
// pattern is compiled later, in search(), and a bad one therefore raises its error there.
global_symbol_searcher::global_symbol_searcher(search_domain kind, const char *name_pattern)
    : m_kind(kind), m_name_pattern(name_pattern) {
  zek_assert_as(m_kind != ALL_DOMAIN, "m_kind != ALL_DOMAIN");
}

// Adds the matches from the units of one objfile that are already expanded; search() must expand
// the likely units first, or their symbols are missed. Returns false once the cap is reached,
// which ends the search over further objfiles.
bool global_symbol_searcher::collect_matching_symbols(objfile *of, const compiled_pattern &name,
                                                      const compiled_pattern &type,
                                                      std::set<symbol_search> &found) const {
  for (compunit_symtab *cu = of->compunits; cu; cu = cu->next) {
    if (!cu->bv) continue;
    // Only the two outermost blocks are searched, so locals and parameters of functions do not
    // show up.
    for (int which : {GLOBAL_BLOCK, STATIC_BLOCK}) {
      const block *b = blockvector_block(cu->bv, which);
      for (symbol *sym : block_symbols(b)) {
        check_quit();
        if (!file_filter_passes(sym, filenames)) continue;
        if (!name.matches(symbol_source_name(sym))) continue;
        // Tested last because it may have to print the symbol's type, which costs far more than
        // the file and name tests above.
        if (!kind_passes(sym, m_kind, type, type_pattern != nullptr)) continue;
        // The cap is tested before the insert, so the set never grows beyond max_search_results.
        if (found.size() >= max_search_results) return false;
        symbol_search r;
        r.block = which;
        r.sym = sym;
        // The name is borrowed from the symtab, not copied, so a result is valid only as long as
        // that symtab.
        r.file = sym->sym_symtab ? sym->sym_symtab->filename : nullptr;
        // The set sorts while it fills and drops a result that compares equal to one already
        // there.
        found.insert(r);
      }
    }
  }
  return true;
}

std::vector<symbol_search> global_symbol_searcher::search() const {
  zek_assert_as(m_kind != ALL_DOMAIN, "m_kind != ALL_DOMAIN");
  std::string name_text;
  if (m_name_pattern) name_text = normalise_operator_pattern(m_name_pattern);
  // The null pointer must be passed on when no pattern was given, as it is what makes every name
  // match.
  compiled_pattern name(m_name_pattern ? name_text.c_str() : nullptr);
  compiled_pattern type(type_pattern);
  bool minsym_kind = m_kind == VARIABLES_DOMAIN || m_kind == FUNCTIONS_DOMAIN;

  bool found_msymbol = false;
  std::set<symbol_search> found;
  // Unread units that hold a match are expanded first.
  quick_file_matcher file_matcher = [&](const char *file, bool base) {
    return file_matches_any(file, filenames, base);
  };
  quick_symbol_matcher name_matcher = [&](const char *search_name) {
    return name.matches(search_name);
  };
  for (objfile *of : current_program_space()->objfiles) {
    // The lookup name accepts everything, and the real choice is left to name_matcher with the
    // compiled expression. Without a file list a null matcher is passed in place of one that would
    // test against an empty list.
    of->debug_reader()->expand_symtabs_matching(of, filenames.empty() ? nullptr : &file_matcher,
                                                &lookup_name_info::match_everything(),
                                                &name_matcher, nullptr, m_kind);
    // This pass must come before the symbols are collected: asking about debug information can
    // expand further units, whose symbols the call below then finds. That is also why the callback
    // returns true instead of stopping at the first undescribed symbol. With a file list the pass
    // is skipped and found_msymbol stays false.
    if (filenames.empty() && minsym_kind)
      for_each_candidate_minsym(of, m_kind, name, [&](minimal_symbol &m) {
        if (!minsym_has_debug_info(of, m, m_kind)) found_msymbol = true;
        return true;
      });
    if (!collect_matching_symbols(of, name, type, found)) break;
  }
  // Debug symbols come out in set order, and minimal symbols are appended behind them. The printer
  // counts on this split to write its heading for non-debugging symbols just once.
  std::vector<symbol_search> results(found.begin(), found.end());

  // A minimal symbol carries no type to match, so a type pattern rules out the second pass as much
  // as the caller's own flag does.
  if (exclude_minsyms || type_pattern) return results;
  // Without an undescribed symbol from the first pass only a variable search with no file list
  // goes on. Types and modules never set the flag and return here, which is what the assertion
  // below depends on.
  if (!found_msymbol && !(filenames.empty() && m_kind == VARIABLES_DOMAIN)) return results;
  zek_assert_as(minsym_kind, "m_kind == VARIABLES_DOMAIN || m_kind == FUNCTIONS_DOMAIN");
  for (objfile *of : current_program_space()->objfiles) {
    bool more = for_each_candidate_minsym(of, m_kind, name, [&](minimal_symbol &m) {
      if (minsym_has_debug_info(of, m, m_kind)) return true;
      // The cap covers both sorts together: with a limit of 100 and 98 debug symbols, at most two
      // minimal symbols are added.
      if (results.size() >= max_search_results) return false;
      symbol_search r;
      // Only the minimal symbol is filled in. Readers of the results tell the two sorts apart by
      // testing sym first.
      r.msymbol = {&m, of};
      results.push_back(r);
      return true;
    });
    if (!more) break;
  }
  return results;
}

// Builds the declaration text of one result, for example "static int counter;" for a variable of a
// static block. The caller should have the symbol's language selected, as print_symbol_info_line
// does, because the type printers use the current one.
std::string symbol_to_info_string(symbol *sym, int block, search_domain kind) {
  zek_assert_as(block == GLOBAL_BLOCK || block == STATIC_BLOCK,
                "block == GLOBAL_BLOCK || block == STATIC_BLOCK");
  string_file text;
  // Types get no such prefix, even when they come from a static block.
  if (kind != TYPES_DOMAIN && block == STATIC_BLOCK) text.write_string("static ");
  type *t = symbol_type(sym);
  if (kind == TYPES_DOMAIN && sym->domain != STRUCT_DOMAIN) {
    // A typedef is printed as a whole definition, other named types by name alone. Neither gets
    // the semicolon that the next branch appends.
    if (t && TYPE_CODE(t) == TYPE_CODE_TYPEDEF)
      print_typedef_current_language(t, sym, &text);
    else if (t)
      print_type_current_language(t, "", &text, -1);
  } else if (kind == VARIABLES_DOMAIN || kind == FUNCTIONS_DOMAIN ||
             (kind == TYPES_DOMAIN && sym->domain == STRUCT_DOMAIN)) {
    // A tagged type is itself a LOC_TYPEDEF symbol, and its name is part of the printed type;
    // passing it as the declared name too would show it twice.
    const char *declared = sym->aclass() == LOC_TYPEDEF ? "" : symbol_source_name(sym);
    if (t) print_type_current_language(t, declared, &text, 0);
    text.write_string(";");
  } else if (kind == MODULES_DOMAIN) {
    text.write_string(symbol_source_name(sym));
  }
  return text.release();
}

// Prints one result, with file heading and line number only when last_file is given. The caller
// updates last_file after each call, since this function just compares with it. An empty string
// makes the next named file print its heading.
void print_symbol_info_line(search_domain kind, symbol *sym, int block,
                            const std::string *last_file) {
  symbol_language_scope scope(sym);
  if (last_file) {
    const char *file = sym->sym_symtab ? symtab_display_file_name(sym->sym_symtab) : "";
    if (file_name_compare(file, last_file->c_str()) != 0) {
      puts_paged("\nFile ", zek_stdout);
      puts_styled_paged(file, file_name_style().style(), zek_stdout);
      puts_paged(":\n", zek_stdout);
    }
    // A symbol without a line still gets the tab, so the declarations stay in one column.
    if (sym->line != 0)
      printf_paged(zek_stdout, "%u:\t", sym->line);
    else
      puts_paged("\t", zek_stdout);
  }
  std::string text = symbol_to_info_string(sym, block, kind);
  printf_paged(zek_stdout, "%s\n", text.c_str());
}

// Pairs each module with the symbols inside it. The link is purely textual: a symbol belongs to
// module "shapes" if its name begins with "shapes::".
std::vector<module_symbol_search> search_module_symbols(const char *module_regexp,
                                                        const char *regexp, const char *type_regexp,
                                                        search_domain kind) {
  global_symbol_searcher modules(MODULES_DOMAIN, module_regexp);
  modules.exclude_minsyms = true;
  std::vector<symbol_search> module_results = modules.search();
  global_symbol_searcher symbols(kind, regexp);
  symbols.type_pattern = type_regexp;
  // Leaving out minimal symbols guarantees that every result has a symbol, which the name
  // comparison below dereferences without a test.
  symbols.exclude_minsyms = true;
  std::vector<symbol_search> symbol_results = symbols.search();

  std::vector<module_symbol_search> pairs;
  for (const symbol_search &m : module_results) {
    check_quit();
    zek_assert_as(m.sym != nullptr, "p.symbol != nullptr");
    // The "::" is part of the prefix so that module "geo" does not claim the symbols of
    // "geometry".
    std::string prefix = std::string(symbol_display_name(m.sym)) + "::";
    for (const symbol_search &r : symbol_results)
      if (std::strncmp(symbol_display_name(r.sym), prefix.c_str(), prefix.size()) == 0)
        pairs.push_back({m, r});
  }
  return pairs;
}

void print_symbol_search_results(bool quiet, bool exclude_minsyms, const char *regexp,
                                 search_domain kind, const char *type_regexp) {
  // An empty pattern is treated as none, so the header says "All defined" instead of quoting an
  // empty expression.
  if (regexp && !*regexp) regexp = nullptr;
  global_symbol_searcher searcher(kind, regexp);
  searcher.type_pattern = type_regexp;
  searcher.exclude_minsyms = exclude_minsyms;
  // The search runs before anything is printed, so a bad expression gives its error without a
  // header in front of it.
  std::vector<symbol_search> results = searcher.search();

  if (!quiet) {
    const char *noun = kind_noun(kind);
    if (regexp && type_regexp)
      printf_paged(zek_stdout,
                   "All %ss matching regular expression \"%s\" with type matching regular "
                   "expression \"%s\":\n",
                   noun, regexp, type_regexp);
    else if (regexp)
      printf_paged(zek_stdout, "All %ss matching regular expression \"%s\":\n", noun, regexp);
    else if (type_regexp)
      printf_paged(zek_stdout, "All defined %ss with type matching regular expression \"%s\" :\n",
                   noun, type_regexp);
    else
      printf_paged(zek_stdout, "All defined %ss:\n", noun);
  }

  bool first_minsym = true;
  std::string last_file;
  for (const symbol_search &r : results) {
    check_quit();
    if (r.sym) {
      print_symbol_info_line(kind, r.sym, r.block, &last_file);
      if (r.sym->sym_symtab) last_file = symtab_display_file_name(r.sym->sym_symtab);
    } else if (r.msymbol.minsym) {
      // The heading is written before the first minimal symbol only, and quiet mode drops it along
      // with the header above.
      if (first_minsym && !quiet) printf_paged(zek_stdout, "\nNon-debugging symbols:\n");
      first_minsym = false;
      print_msymbol_info(r.msymbol);
    }
  }
}

namespace {

// The options of every search command; each command's table names the
// ones it takes.
struct symbol_search_options {
  bool quiet = false;
  bool exclude_minsyms = false;
  // The strings belong to this object and are released with free, so whatever stores them must
  // allocate with malloc. They stay null when the option is not given, and the search takes that
  // as no pattern.
  char *type_regexp = nullptr;
  char *module_regexp = nullptr;
  bool dirname = false;
  bool basename = false;
  symbol_search_options() = default;
  ~symbol_search_options() {
    std::free(type_regexp);
    std::free(module_regexp);
  }
  // Copies would free the same strings twice.
  symbol_search_options(const symbol_search_options &) = delete;
  symbol_search_options &operator=(const symbol_search_options &) = delete;
};

// Makes one plain function per member, which gives the option code the address to store a value
// at. The context must be a symbol_search_options, as nothing checks the cast.
template <auto Member>
void *option_field(void *ctx) {
  return &(static_cast<symbol_search_options *>(ctx)->*Member);
}

// Used for variables and functions. Keep "q" as the first entry: the table for types is a copy of
// element 0, taken by index.
const zek::option::option_def symbol_search_option_defs[] = {
    {"q", var_boolean, option_field<&symbol_search_options::quiet>, nullptr, true, nullptr, nullptr,
     nullptr, nullptr},
    {"n", var_boolean, option_field<&symbol_search_options::exclude_minsyms>, nullptr, true,
     nullptr, nullptr, nullptr, nullptr},
    {"t", var_string, option_field<&symbol_search_options::type_regexp>, nullptr, true, nullptr,
     nullptr, nullptr, nullptr},
};

// Has no "n" because the module search leaves out minimal symbols in any case.
const zek::option::option_def module_search_option_defs[] = {
    {"q", var_boolean, option_field<&symbol_search_options::quiet>, nullptr, true, nullptr, nullptr,
     nullptr, nullptr},
    {"t", var_string, option_field<&symbol_search_options::type_regexp>, nullptr, true, nullptr,
     nullptr, nullptr, nullptr},
    {"m", var_string, option_field<&symbol_search_options::module_regexp>, nullptr, true, nullptr,
     nullptr, nullptr, nullptr},
};

// Quiet only: the options of "info types".
const zek::option::option_def types_option_defs[] = {symbol_search_option_defs[0]};

// Moves past the leading options, stores their values in opts and returns what follows as the
// pattern, or null if nothing is left. With types set, only -q is recognised.
const char *parse_search_options(const char *args, symbol_search_options *opts, bool types) {
  zek::option::option_def_group group{
      types ? types_option_defs : symbol_search_option_defs,
      types ? std::size(types_option_defs) : std::size(symbol_search_option_defs), opts};
  zek::option::process_command_options(&args, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND,
                                       {group});
  return args && *args ? args : nullptr;
}

// Options first, then the pattern as a symbol name.
void search_command_completer(completion_tracker &tracker, const char *text, bool types) {
  // Values parsed on the way to the completion point land in this temporary object and are freed
  // on return.
  symbol_search_options opts;
  zek::option::option_def_group group{
      types ? types_option_defs : symbol_search_option_defs,
      types ? std::size(types_option_defs) : std::size(symbol_search_option_defs), &opts};
  // True means the word was completed as an option. Otherwise text may have been moved past the
  // options, and completion goes on from there with symbol names.
  if (zek::option::complete_command_options(
          tracker, &text, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND, {group}))
    return;
  const char *word = advance_to_expression_word(tracker, text);
  symbol_completer(nullptr, tracker, text, word);
}

void info_print_search_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                                 const char *) {
  search_command_completer(tracker, text, false);
}

void info_types_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                          const char *) {
  search_command_completer(tracker, text, true);
}

void info_variables_command(const char *args, int) {
  symbol_search_options opts;
  args = parse_search_options(args, &opts, false);
  // The type pattern is still owned by opts, which therefore has to live until the printing is
  // done.
  print_symbol_search_results(opts.quiet, opts.exclude_minsyms, args, VARIABLES_DOMAIN,
                              opts.type_regexp);
}

void info_functions_command(const char *args, int) {
  symbol_search_options opts;
  args = parse_search_options(args, &opts, false);
  print_symbol_search_results(opts.quiet, opts.exclude_minsyms, args, FUNCTIONS_DOMAIN,
                              opts.type_regexp);
}

void info_modules_command(const char *args, int) {
  symbol_search_options opts;
  args = parse_search_options(args, &opts, true);
  // Takes the -q-only table, so no type pattern can be given, and always excludes minimal symbols.
  print_symbol_search_results(opts.quiet, true, args, MODULES_DOMAIN, nullptr);
}

void print_module_header(search_domain kind, const char *module_regexp, const char *regexp,
                         const char *type_regexp) {
  // Any kind but functions is called variables, which fits as long as those two are the only kinds
  // the module commands use.
  const char *what = kind == FUNCTIONS_DOMAIN ? "functions" : "variables";
  std::string text;
  if (!module_regexp) {
    if (!type_regexp && !regexp)
      text = printf_to_string("All %s in all modules:", what);
    else if (!type_regexp)
      text = printf_to_string("All %s matching regular expression \"%s\" in all modules:", what,
                              regexp);
    else if (!regexp)
      text = printf_to_string(
          "All %s with type matching regular expression \"%s\" in all modules:", what, type_regexp);
    else
      text = printf_to_string(
          "All %s matching regular expression \"%s\",\n\twith type matching regular "
          "expression \"%s\" in all modules:",
          what, regexp, type_regexp);
  } else {
    if (!type_regexp && !regexp)
      text = printf_to_string("All %s in all modules matching regular expression \"%s\":", what,
                              module_regexp);
    else if (!type_regexp)
      text = printf_to_string(
          "All %s matching regular expression \"%s\",\n\tin all modules matching regular "
          "expression \"%s\":",
          what, regexp, module_regexp);
    else if (!regexp)
      text = printf_to_string(
          "All %s with type matching regular expression \"%s\"\n\tin all modules matching "
          "regular expression \"%s\":",
          what, type_regexp, module_regexp);
    else
      text = printf_to_string(
          "All %s matching regular expression \"%s\",\n\twith type matching regular "
          "expression \"%s\",\n\tin all modules matching regular expression \"%s\":",
          what, regexp, type_regexp, module_regexp);
  }
  printf_paged(zek_stdout, "%s\n", text.c_str());
}

void info_module_subcommand(bool quiet, const char *module_regexp, const char *regexp,
                            const char *type_regexp, search_domain kind) {
  if (!quiet) print_module_header(kind, module_regexp, regexp, type_regexp);
  std::vector<module_symbol_search> pairs =
      search_module_symbols(module_regexp, regexp, type_regexp, kind);
  // Pairs of one module must be adjacent, or its heading would be printed again each time it came
  // back. Both directions are tested because only "less" is available: if neither module is less
  // they are equal, and the symbols decide.
  std::sort(pairs.begin(), pairs.end(),
            [](const module_symbol_search &a, const module_symbol_search &b) {
              if (a.module < b.module) return true;
              if (b.module < a.module) return false;
              return a.symbol < b.symbol;
            });
  const symbol *last_module = nullptr;
  std::string last_file;
  for (const module_symbol_search &p : pairs) {
    check_quit();
    if (p.module.sym != last_module) {
      last_module = p.module.sym;
      printf_paged(zek_stdout, "\nModule \"%s\":\n", symbol_display_name(p.module.sym));
      // Clearing the name makes the file heading appear again under the new module, even when the
      // last symbol of the previous one came from the same file.
      last_file.clear();
    }
    zek_assert_as(p.symbol.sym != nullptr, "q.symbol != nullptr");
    print_symbol_info_line(kind, p.symbol.sym, p.symbol.block, &last_file);
    if (p.symbol.sym->sym_symtab) last_file = symtab_display_file_name(p.symbol.sym->sym_symtab);
  }
}

// The kind is a template argument because both commands are registered as plain functions with the
// same signature.
template <search_domain Kind>
void info_module_command(const char *args, int) {
  symbol_search_options opts;
  zek::option::option_def_group group{module_search_option_defs,
                                      std::size(module_search_option_defs), &opts};
  zek::option::process_command_options(&args, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND,
                                       {group});
  // Options have been consumed by now, and an empty remainder becomes null, so that the header and
  // the search both see no pattern.
  const char *regexp = args && *args ? args : nullptr;
  info_module_subcommand(opts.quiet, opts.module_regexp, regexp, opts.type_regexp, Kind);
}

cmd_list &info_module_cmdlist() {
  // Built on the first call, so the prefix command and its subcommands all share one list whatever
  // the order of registration.
  static cmd_list list;
  return list;
}

void info_module_prefix_command(const char *, int) {
  print_help_list(&info_module_cmdlist(), "info module ", class_none, zek_stdout);
}

void info_types_command(const char *args, int) {
  symbol_search_options opts;
  args = parse_search_options(args, &opts, true);
  // Passing false for the minimal symbols changes nothing here, as search() returns before that
  // step for types.
  print_symbol_search_results(opts.quiet, false, args, TYPES_DOMAIN, nullptr);
}

// These entries carry help texts, which take the place of %OPTIONS% in the documentation of "info
// sources".
const zek::option::option_def info_sources_option_defs[] = {
    {"dirname", var_boolean, option_field<&symbol_search_options::dirname>, nullptr, true, nullptr,
     "Show only the files having a dirname matching REGEXP.", nullptr, nullptr},
    {"basename", var_boolean, option_field<&symbol_search_options::basename>, nullptr, true,
     nullptr, "Show only the files having a basename matching REGEXP.", nullptr, nullptr},
};

zek::option::option_def_group info_sources_group(symbol_search_options *opts) {
  return {info_sources_option_defs, std::size(info_sources_option_defs), opts};
}

// Prints each file name once per list, ", " between them, the pattern
// matched against the part the options chose.
class source_name_printer {
 public:
  source_name_printer(const compiled_pattern &pattern, const symbol_search_options &opts)
      : m_pattern(pattern), m_opts(opts) {}
  void print(const char *name) {
    // The cache keeps only the pointer, and callers' names may end with
    // the call (a full name made for it): it records the list's own copy.
    const std::string &kept = m_names.emplace_back(name);
    // A name is recorded before the pattern is tried, so a rejected one is not tested again when
    // it recurs. For a repeat the fresh copy is dropped, since the cache already points to the
    // earlier one.
    if (m_seen.seen(kept.c_str())) {
      m_names.pop_back();
      return;
    }
    if (m_opts.dirname) {
      if (!m_pattern.matches(directory_part(name).c_str())) return;
    } else if (m_opts.basename) {
      if (!m_pattern.matches(path_basename(name))) return;
    } else if (!m_pattern.matches(name)) {
      return;
    }
    // The separator goes before each name but the first, and only once a name has passed, so
    // rejected names leave no stray commas.
    if (!m_first) puts_paged(", ", zek_stdout);
    m_first = false;
    puts_styled_paged(name, file_name_style().style(), zek_stdout);
  }
  void reset() {
    // The cache goes first because it holds pointers into the strings that the next line destroys.
    m_seen.clear();
    m_names.clear();
    m_first = true;
  }

 private:
  const compiled_pattern &m_pattern;
  const symbol_search_options &m_opts;
  filename_seen_cache m_seen;
  // A deque and not a vector: adding or removing at the end leaves the other strings where they
  // are, while a growing vector would move them and break the pointers in the cache.
  std::deque<std::string> m_names;
  bool m_first = true;
};

void print_sources_header(const char *what, const char *regexp, const symbol_search_options &opts) {
  printf_paged(zek_stdout, "%s\n", what);
  if (regexp) {
    const char *part = opts.dirname ? "dirname" : opts.basename ? "basename" : "filename";
    printf_paged(zek_stdout, "(%s matching regular expression \"%s\")", part, regexp);
  }
  // Ends the line of the pattern note or, without a pattern, leaves a blank line under the title.
  puts_paged("\n", zek_stdout);
}

void info_sources_command(const char *args, int) {
  if (!any_objfile_has_full_symbols() && !any_objfile_has_partial_symbols())
    raise_error("No symbol table is loaded.  Use the \"file\" command.");
  symbol_search_options opts;
  // Unlike in the symbol searches, an unknown option is an error here and is not taken as the
  // start of the pattern.
  zek::option::process_command_options(&args, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR,
                                       {info_sources_group(&opts)});
  const char *regexp = args && *args ? args : nullptr;
  if (opts.dirname && opts.basename)
    raise_error("You cannot give both -basename and -dirname to 'info sources'.");
  // -dirname and -basename only choose what the pattern is matched against, so they mean nothing
  // without one. All these checks come before the first output.
  if ((opts.dirname || opts.basename) && !regexp) raise_error("Missing REGEXP for 'info sources'.");
  compiled_pattern pattern(regexp);
  source_name_printer printer(pattern, opts);

  print_sources_header("Source files for which symbols have been read in:", regexp, opts);
  for (objfile *of : current_program_space()->objfiles)
    for (compunit_symtab *cu = of->compunits; cu; cu = cu->next)
      for (symtab *st = cu->filetabs; st; st = st->next) {
        check_quit();
        printer.print(symtab_full_path(st));
      }
  puts_paged("\n\n", zek_stdout);

  print_sources_header("Source files for which symbols will be read in on demand:", regexp, opts);
  // Forgets the names of the first list, so the second starts without a comma and may show a file
  // that was already printed above.
  printer.reset();
  map_symbol_filenames_all(
      [&](const char *name, const char *full) {
        check_quit();
        // The full name is preferred, which matches the full paths of the first list; the recorded
        // name serves only when there is none.
        printer.print(full ? full : name);
      },
      true);
  puts_paged("\n", zek_stdout);
}

void info_sources_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                            const char *) {
  symbol_search_options opts;
  zek::option::complete_command_options(
      tracker, &text, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR, {info_sources_group(&opts)});
}

}  // namespace

void _initialize_symtab_search() {
  _initialize_symtab_by_file();

  // The static owner keeps the text for the rest of the run, while the command below is handed a
  // bare pointer to it. The deleter is free, to suit the way the text is allocated.
  static std::unique_ptr<char, decltype(&std::free)> variables_doc(
      info_print_args_help_text("All global and static variable names or those matching REGEXPs.\n"
                                "Usage: info variables [-q] [-n] [-t TYPEREGEXP] [NAMEREGEXP]\n"
                                "Prints the global and static variables.\n",
                                "global and static variables", true),
      std::free);
  cmd_list_element *c = add_info_command("variables", info_variables_command, variables_doc.get());
  // The same function serves for completion and for finding the break characters, since where the
  // word starts depends on the options parsed before it.
  set_command_completer(c, info_print_search_completer);
  set_command_completer_brkchars(c, info_print_search_completer);

  static std::unique_ptr<char, decltype(&std::free)> functions_doc(
      info_print_args_help_text("All function names or those matching REGEXPs.\n"
                                "Usage: info functions [-q] [-n] [-t TYPEREGEXP] [NAMEREGEXP]\n"
                                "Prints the functions.\n",
                                "functions", true),
      std::free);
  // Checked once at start-up, so turning the setting on later does not add "whereis". The command
  // is a second name for "info variables" and takes the same options.
  if (zek_session.dbx_commands) {
    static std::unique_ptr<char, decltype(&std::free)> whereis_doc(
        info_print_args_help_text(
            "All global and static variable names, or those matching REGEXPs.\n"
            "Usage: whereis [-q] [-n] [-t TYPEREGEXP] [NAMEREGEXP]\n"
            "Prints the global and static variables.\n",
            "global and static variables", true),
        std::free);
    c = add_top_command("whereis", class_status, info_variables_command, whereis_doc.get());
    set_command_completer(c, info_print_search_completer);
    set_command_completer_brkchars(c, info_print_search_completer);
  }

  c = add_info_command("functions", info_functions_command, functions_doc.get());
  set_command_completer(c, info_print_search_completer);
  set_command_completer_brkchars(c, info_print_search_completer);

  c = add_info_command(
      "types", info_types_command,
      "All type names, or those matching REGEXP.\nUsage: info types [-q] "
      "[REGEXP]\nPrint information about all types matching REGEXP, or all types "
      "if no\nREGEXP is given.  The optional flag -q disables printing of headers.");
  set_command_completer(c, info_types_completer);
  set_command_completer_brkchars(c, info_types_completer);

  c = add_info_command("modules", info_modules_command,
                       "All module names, or those matching REGEXP.");
  set_command_completer(c, info_types_completer);
  set_command_completer_brkchars(c, info_types_completer);
  // The subcommands below are added to the same list, so typing the prefix alone prints their
  // help.
  add_prefix_command("module", class_status, info_module_prefix_command,
                     "Print information about modules.", &info_module_cmdlist(), "info module ", 0,
                     &cli_lists.infolist);
  add_command(
      "functions", class_status, info_module_command<FUNCTIONS_DOMAIN>,
      "Display functions arranged by modules.\nUsage: info module functions [-q] [-m "
      "MODREGEXP] [-t TYPEREGEXP] [REGEXP]\nPrint a summary of all functions within each "
      "Fortran module, grouped by\nmodule and file.  For each function the line on which the "
      "function is\ndefined is given along with the type signature and name of the "
      "function.\n\nIf REGEXP is provided then only functions whose name matches REGEXP "
      "are\nlisted.  If MODREGEXP is provided then only functions in modules matching\nMODREGEXP "
      "are listed.  If TYPEREGEXP is given then only functions whose\ntype signature matches "
      "TYPEREGEXP are listed.\n\nThe -q flag suppresses printing some header information.",
      &info_module_cmdlist());
  add_command(
      "variables", class_status, info_module_command<VARIABLES_DOMAIN>,
      "Display variables arranged by modules.\nUsage: info module variables [-q] [-m "
      "MODREGEXP] [-t TYPEREGEXP] [REGEXP]\nPrint a summary of all variables within each "
      "Fortran module, grouped by\nmodule and file.  For each variable the line on which the "
      "variable is\ndefined is given along with the type and name of the variable.\n\nIf "
      "REGEXP is provided then only variables whose name matches REGEXP are\nlisted.  If "
      "MODREGEXP is provided then only variables in modules matching\nMODREGEXP are listed.  If "
      "TYPEREGEXP is given then only variables whose\ntype matches TYPEREGEXP are "
      "listed.\n\nThe -q flag suppresses printing some header information.",
      &info_module_cmdlist());

  // Only the help text is built here, so the group has no options object behind it. The static
  // string outlives the registration, which receives a pointer into it.
  static const std::string sources_doc = zek::option::expand_options_help(
      "All source files in the program or those matching REGEXP.\nUsage: info sources "
      "[OPTION]... [REGEXP]\nBy default, REGEXP is used to match anywhere in the "
      "filename.\n\nOptions:\n%OPTIONS%",
      {info_sources_group(nullptr)});
  c = add_info_command("sources", info_sources_command, sources_doc.c_str());
  set_command_completer(c, info_sources_completer);
  set_command_completer_brkchars(c, info_sources_completer);
}
