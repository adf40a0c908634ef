// Completing symbol names: every minimal symbol, the symbols of expanded
// units and of the selected frame's scopes with their struct members,
// offered to the completion tracker through each language's name matcher;
// also the symbols of one source file, struct tags, and file names.
#pragma once

#include <string>
#include <vector>

#include "zek/arch/symbols.h"
#include "zek/lang/lookup_name.h"

class completion_tracker;

// Scoped: the location layer has a function named for line location completion.
enum class complete_symbol_mode {
  // A name inside an expression.
  expression = 0,
  // A breakpoint location: only functions, the text taken as it is.
  linespec = 1,
};

// Offers one name of a symbol of that language when the lookup name
// matches it.
void completion_list_add_name(completion_tracker &tracker, language symbol_language,
                              const char *symname, const lookup_name_info &lookup_name,
                              const char *text, const char *word);
// The current language's collector, any kind of symbol.
void complete_symbol_names(completion_tracker &tracker, complete_symbol_mode mode,
                           symbol_name_match_type match_type, const char *text, const char *word);
// Struct, union or enum tags (CODE is one of those type codes).
void collect_symbol_completion_matches_type(completion_tracker &tracker, const char *text,
                                            const char *word, int code);
// The default collector; BREAK_ON lists extra characters of a symbol word.
void default_symbol_completion(completion_tracker &tracker, int mode, int match_type,
                               const char *text, const char *word, int code);
void default_symbol_completion_break_on(completion_tracker &tracker, complete_symbol_mode mode,
                                        symbol_name_match_type match_type, const char *text,
                                        const char *word, const char *break_on, int code);
// The global and static symbols of the file tables SOURCE_FILE names.
void complete_symbols_in_file(completion_tracker &tracker, complete_symbol_mode mode,
                              symbol_name_match_type match_type, const char *text, const char *word,
                              const char *source_file);
// The source file names that complete TEXT.
std::vector<std::string> source_file_name_completions(const char *text, const char *word);

bool symbol_is_function_like(const symbol *sym);
bool minsym_is_function_like(const minimal_symbol *msymbol);

// The word to complete after the quote scan: after an open single quote,
// null inside an open double quote, else the tail the scan from the end
// accepts.
template <typename Tail>
const char *completion_word_after_quotes(const char *text, Tail &&unquoted_tail) {
  char quote = 0;
  const char *quote_pos = nullptr;
  for (const char *p = text; *p; ++p) {
    if (quote) {
      if (*p == '\\' && p[1] == quote)
        ++p;
      else if (*p == quote)
        quote = 0;
    } else if (*p == '\'' || *p == '"') {
      quote = *p;
      quote_pos = p;
    }
  }
  if (quote == '\'') return quote_pos + 1;
  if (quote == '"') return nullptr;
  return unquoted_tail(text);
}
