// Line-location completion: the parser runs in completion mode as far as the
// text allows, and the word it leaves is completed as a function or file
// name, a label, an expression after a keyword, or a keyword.
#include <cstring>

#include "zek/symtab/symbol_completer.h"
#include "zek/breakpoint/line_location_parser.h"
#include "zek/cli/completer.h"
#include "zek/lang/language.h"
#include "zek/symtab/symbol_names.h"
#include "zek/symtab/symtab_completion.h"
#include "zeksupport/common_exceptions.h"

namespace {

// Offers completions for a half-typed location through the tracker. complete_linespec_text parses
// first, then reads from the parser which kind of component the text stopped in and where its word
// starts; complete_linespec_part acts on that kind, while labels go to complete_label_names. A
// function word gets a second look, since one that finds nothing, or is already whole, may be
// followed by a keyword. In that path the tracker's word point moves to the word's start before
// keywords are added. Two other entry points complete a label from separate file and function
// names, with no text to parse.
void complete_keywords(completion_tracker &tracker, const char *text) {
  size_t len = std::strlen(text);
  for (int i = 0; linespec_keywords[i]; ++i)
    if (std::strncmp(linespec_keywords[i], text, len) == 0)
      tracker.add_completion_text(linespec_keywords[i]);
}

// An empty WORD is a prefix of every keyword, which complete_linespec_text relies on when the text
// ends in a blank.
bool prefix_of_keyword(const char *word) {
  size_t len = std::strlen(word);
  for (int i = 0; linespec_keywords[i]; ++i)
    if (std::strncmp(linespec_keywords[i], word, len) == 0) return true;
  return false;
}

const char *source_file_of(const linespec_parser &parser) {
  const auto &file = parser.result.explicit_loc.source_filename;
  return file ? file->c_str() : nullptr;
}

}  // namespace

void complete_linespec_function_name(completion_tracker &tracker, const char *text,
                                     symbol_name_match_type match_type, const char *source_file) {
  if (source_file)
    complete_symbols_in_file(tracker, complete_symbol_mode::linespec, match_type, text, text,
                             source_file);
  else
    complete_symbol_names(tracker, complete_symbol_mode::linespec, match_type, text, text);
}

void complete_linespec_part(linespec_parser *parser, completion_tracker &tracker, const char *text,
                            linespec_completion_kind kind, const char *source_file) {
  switch (kind) {
    case LINESPEC_COMPLETE_KEYWORD:
      complete_keywords(tracker, text);
      return;
    case LINESPEC_COMPLETE_EXPRESSION: {
      const char *word = advance_to_expression_word(tracker, text);
      complete_expression_or_symbols(tracker, text, word);
      return;
    }
    case LINESPEC_COMPLETE_FUNCTION: {
      complete_linespec_function_name(
          tracker, text, parser->result.explicit_loc.func_name_match_type, source_file);
      // File names are offered only while no file is fixed yet and the text could be a bare file
      // name; "ns::f" holds a colon, so it stops here with functions alone.
      if (source_file || std::strpbrk(text, " \t\n*|\"';:?><")) return;
      std::vector<std::string> files = complete_source_file_names(text);
      if (files.size() == 1 && !tracker.have_completions()) {
        // One file: go straight on to a function of it.
        if (tracker.quote_char()) {
          // Inside an open quote "main.c" becomes "main.c'" and ':' takes over as the tracker's
          // quote character. That keeps it nonzero, so complete_linespec_text still treats the
          // name as open and offers no keyword.
          files[0] += static_cast<char>(tracker.quote_char());
          tracker.set_quote_char(':');
        } else {
          files[0] += ':';
        }
        tracker.set_suppress_append_ws(true);
      }
      for (std::string &file : files) tracker.add_completion_text(std::move(file));
      return;
    }
    // Labels end up here too and add nothing; they need the function's symbols and go through
    // complete_label_names.
    default:
      return;
  }
}

void complete_label_names(completion_tracker &tracker, linespec_parser *parser,
                          const char *label_text) {
  std::vector<block_symbol> label_functions;
  // An empty function list is passed as null, not as an empty vector.
  const std::vector<block_symbol> *functions =
      parser->result.function_symbols.empty() ? nullptr : &parser->result.function_symbols;
  std::vector<block_symbol> labels =
      find_label_candidates(&parser->state, functions, &label_functions, label_text, true);
  for (const block_symbol &label : labels)
    tracker.add_completion_text(symbol_search_name(label.sym));
}

void complete_linespec_text(completion_tracker &tracker, const char *text,
                            symbol_name_match_type match_type) {
  linespec_parser parser(0, current_language(), nullptr, nullptr, 0, nullptr);
  parser.lexer.saved_start = parser.lexer.stream = text;
  parser.result.explicit_loc.func_name_match_type = match_type;
  parser.completion_tracker_ = &tracker;
  parser.state.is_linespec = true;
  // Unfinished text often fails to parse. The error is dropped because the completion fields set
  // before the throw are what matters here; the returned locations are ignored as well.
  try {
    parse_linespec_text(&parser, text, match_type);
  } catch (const zek_exception_error &) {
  }
  const char *word = parser.completion_word ? parser.completion_word : text;

  // The text ends exactly on the closing quote, as in 'foo()'. The word is offered back unchanged,
  // with no symbol lookup, and the quote character is zeroed before the tracker gets it below.
  if (parser.completion_quote_char && parser.completion_quote_end &&
      parser.completion_quote_end[1] == '\0') {
    parser.complete_what = LINESPEC_COMPLETE_NOTHING;
    parser.completion_quote_char = 0;
    tracker.add_completion_text(word);
  }
  tracker.set_quote_char(parser.completion_quote_char);

  if (parser.complete_what == LINESPEC_COMPLETE_LABEL) {
    parser.complete_what = LINESPEC_COMPLETE_NOTHING;
    if (parser.result.explicit_loc.function_name) {
      // The lookup below starts from empty lists, so nothing the parse left in them is kept; if it
      // throws with nothing found, labels are searched without a function.
      parser.result.function_symbols.clear();
      parser.result.minimal_symbols.clear();
      try {
        find_function_candidates(&parser.state, parser.result.file_symtabs,
                                 parser.result.explicit_loc.function_name->c_str(), match_type,
                                 &parser.result.function_symbols, &parser.result.minimal_symbols);
      } catch (const zek_exception_error &) {
      }
    }
    complete_label_names(tracker, &parser, word);
  } else if (parser.complete_what == LINESPEC_COMPLETE_FUNCTION) {
    complete_linespec_part(&parser, tracker, word, LINESPEC_COMPLETE_FUNCTION,
                           source_file_of(parser));
    // Functions and files have just been added, so this keeps the second complete_linespec_part
    // call below from adding them again.
    parser.complete_what = LINESPEC_COMPLETE_NOTHING;
    if (tracker.quote_char()) {
      // The name is still open: nothing more.
    } else if (!tracker.have_completions()) {
      // Only a word after a blank can be the start of a keyword.
      size_t len = std::strlen(word);
      const char *last = word + len;
      while (last > word && !is_location_space(last[-1])) --last;
      // For "foo i", last stops at "i" and the word moves on by 4. For "foo " it stays at the end,
      // and the empty rest matches all keywords. A lone "i" has no blank before it and remains a
      // function word.
      if (last > word && prefix_of_keyword(last)) {
        word = last;
        parser.complete_what = LINESPEC_COMPLETE_KEYWORD;
      }
    } else if (tracker.matches_saved_word(word)) {
      // The name is already whole, so its own match is dropped and the word moves to the end of
      // the text, where the empty prefix brings up each keyword.
      parser.complete_what = LINESPEC_COMPLETE_KEYWORD;
      word += std::strlen(word);
      tracker.discard_completions();
    }
  }

  // Both pointers lie in the same text: with "ma" as the word in "foo.c:ma" the point advances by
  // 6.
  tracker.advance_custom_word_point_by(static_cast<int>(word - text));
  complete_linespec_part(&parser, tracker, word, parser.complete_what, source_file_of(parser));

  size_t text_len = std::strlen(text);
  // Nothing matched, yet a trailing blank shows that the name is finished, so keywords are offered
  // even for a name that is not known.
  if (!parser.completion_quote_char &&
      (parser.complete_what == LINESPEC_COMPLETE_NOTHING ||
       parser.complete_what == LINESPEC_COMPLETE_FUNCTION ||
       parser.complete_what == LINESPEC_COMPLETE_LABEL) &&
      !tracker.have_completions() && text_len > 0 && is_location_space(text[text_len - 1])) {
    // The point was already advanced to word, so only the remaining distance to the end of the
    // text is added.
    tracker.advance_custom_word_point_by(static_cast<int>(text + text_len - word));
    complete_keywords(tracker, "");
  }
}

void complete_location_label(completion_tracker &tracker, const language_defn *language,
                             const char *source_file, const char *function_name,
                             symbol_name_match_type match_type, const char *label_name) {
  linespec_parser parser(0, language, nullptr, nullptr, 0, nullptr);
  try {
    // The label goes in as null because it is only partly typed; the call is needed just for the
    // file and function.
    explicit_to_linespec_parts(&parser.state, &parser.result, source_file, function_name,
                               match_type, nullptr, line_offset{});
  } catch (const zek_exception_error &) {
    return;
  }
  complete_label_names(tracker, &parser, label_name);
}

void complete_linespec_label(completion_tracker &tracker, const char *source_file,
                             const char *function_name, symbol_name_match_type match_type,
                             const char *label_name) {
  // Empty strings count as not given, so they are not looked up as names.
  if (source_file && !*source_file) source_file = nullptr;
  if (function_name && !*function_name) function_name = nullptr;
  complete_location_label(tracker, current_language(), source_file, function_name, match_type,
                          label_name);
}
