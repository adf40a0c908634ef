// The argument completers commands attach to their elements that need only
// the command tables (file names, command names, signals), the completers
// of symbols and expressions, which ask the symbol tables through the
// hooks, their word-break functions, and the small text functions other
// completers use.  Locations and registers have their completers on the
// floors that own them.
#include <readline/readline.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_hooks.h"
#include "zek/cli/completer.h"
#include "zek/cli/word_breaks.h"
#include "zeksupport/errors.h"
#include "zeksupport/signals.h"

// ---------------------------------------------------------------------------
// File and command names.

void filename_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                        const char *word) {
  int subsequent = 0;
  for (;;) {
    // Readline keeps the directory scan between calls: state 0 starts a new scan for text, a
    // nonzero state asks for the next name, and null ends it.
    char *p = rl_filename_completion_function(text, subsequent);
    if (!p) break;
    subsequent = 1;
    // The name is malloc'ed by readline, so it is copied and freed before anything else: neither
    // the skip below nor a completion-limit error raised by the tracker can then leak it.
    std::string name(p);
    std::free(p);
    // Editor backup files.
    if (!name.empty() && name.back() == '~') continue;
    tracker.add_completion_text(completion_match_text(name.c_str(), text, word));
  }
}

void filename_completer_brkchars(cmd_list_element *, completion_tracker &, const char *,
                                 const char *) {
  set_word_break_characters(zek_completer_file_name_break_characters);
}

void command_name_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                            const char *word) {
  // The argument is itself a command line: text, where it begins, becomes the line to walk, and
  // word becomes the part being completed.
  complete_line_guarded(tracker, word, text, static_cast<int>(std::strlen(text)), handle_help);
}

void command_name_completer_brkchars(cmd_list_element *, completion_tracker &, const char *,
                                     const char *) {
  set_word_break_characters(zek_completer_command_word_break_characters);
}

// ---------------------------------------------------------------------------
// Symbols and expressions.

void symbol_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                      const char *word) {
  symbol_completion_hooks().complete_symbols(tracker, text, word);
}

void default_completer_brkchars(cmd_list_element *, completion_tracker &, const char *,
                                const char *) {
  // The language is asked on each call, so the break characters follow a change of the current
  // language.
  set_word_break_characters(current_language_word_break_characters());
}

void null_completer(cmd_list_element *, completion_tracker &, const char *, const char *) {}

void expression_text_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                               const char *word) {
  symbol_completion_hooks().complete_expression(tracker, text, word);
}

const char *advance_to_expression_word(completion_tracker &tracker, const char *text) {
  return advance_word_point_to_word(tracker, current_language_word_break_characters(), text);
}

const char *advance_to_filename_word(completion_tracker &tracker, const char *text) {
  return advance_word_point_to_word(tracker, zek_completer_file_name_break_characters, text);
}

// ---------------------------------------------------------------------------
// Signals.

void signal_name_completer(cmd_list_element *, completion_tracker &tracker, const char *,
                           const char *word) {
  size_t length = std::strlen(word);
  // Numbers without a name, null or "?", are skipped. The comparison ignores case but the
  // candidate keeps the table's spelling, so a word "sigi" can give "SIGINT"; an empty word has
  // length 0 and fits each named signal.
  for (int sig = 1; sig <= 151; ++sig) {
    const char *name = zek_signal_name(static_cast<zek_signal>(sig));
    if (!name || std::strcmp(name, "?") == 0) continue;
    if (strncasecmp(name, word, length) == 0) tracker.add_completion_text(name);
  }
}

// ---------------------------------------------------------------------------
// Text functions.

const char *skip_quoted_text(const char *text, const char *quote_characters,
                             const char *break_characters) {
  if (!quote_characters) quote_characters = completer_quote_characters();
  if (!break_characters) break_characters = current_language_word_break_characters();
  char quote = 0;
  const char *p = text;
  for (; *p; ++p) {
    if (quote) {
      // Only the character that opened the quote closes it, and break characters inside it are
      // passed over. An unclosed quote runs to the end of the text.
      if (*p == quote) {
        ++p;
        break;
      }
    } else if (std::strchr(quote_characters, *p)) {
      quote = *p;
    } else if (std::strchr(break_characters, *p)) {
      break;
    }
  }
  return p;
}

const char *skip_quoted_word(const char *text) { return skip_quoted_text(text, nullptr, nullptr); }

int skip_completion_keyword(completion_tracker &tracker, const char *const *keywords,
                            const char **text) {
  const char *start = *text;
  const char *end = start;
  while (*end && *end != ' ' && *end != '\t') ++end;
  // A word that touches the end of the line may still grow, so it is not skipped; -1 leaves *text
  // and the word point as they were.
  if (*end == '\0') return -1;
  size_t length = static_cast<size_t>(end - start);
  int found = -1;
  for (int i = 0; keywords[i]; ++i) {
    if (std::strncmp(keywords[i], start, length) != 0) continue;
    // A second keyword with the same beginning makes the word ambiguous. With keywords "alpha" and
    // "beta", the text "al x" has length 2 and fits index 0 alone.
    if (found != -1) return -1;
    found = i;
  }
  if (found == -1) return -1;
  const char *after = end + 1;
  // The word point moves by the same distance as *text, the word and one blank: 3 for "al x". If
  // only one of them moved, the tracker and the caller would disagree on where the next word
  // starts.
  tracker.advance_custom_word_point_by(static_cast<int>(after - start));
  *text = after;
  return found;
}
