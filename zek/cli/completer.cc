// The completion engine: the tracker, building the match list, the walk of a
// command line through the command tables, the word-break rules and the line
// editor's two hooks.  The argument completers are in completer_args.cc.
#include "zek/cli/completer.h"

#include <readline/readline.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/word_breaks.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"
#include "zeksupport/symbol_compare.h"

// Works out what can complete a command line and hands the candidates to readline or a direct
// caller. A first pass (handle_brkchars) settles where the word starts and what breaks words; a
// second gathers candidates, unless the first set a custom word point and so already holds them.
// Both passes run complete_line_internal_1, which looks up the command and calls its completer.
// The tracker drops duplicates, applies max_completions and keeps the common prefix that
// build_result turns into a match list. The two readline hooks share one completion_state and
// depend on being called in order.
static const char zek_source_file[] = "zek/completer";

// 0 turns completion off. -1 means no limit, because the count is compared with this value as
// unsigned, where -1 is the largest number.
int max_completions = 200;

const char zek_completer_command_word_break_characters[] = " \t\n!@#$%^&*()+=|~`}{[]\"';:?/><,";
const char zek_completer_file_name_break_characters[] = " \t\n*|\"';:?><";

namespace {

// Plain malloc, because readline releases the match list and its strings with free.
char *xstrdup_malloc(const char *text, size_t length) {
  char *copy = static_cast<char *>(std::malloc(length + 1));
  if (!copy) raise_error("virtual memory exhausted.");
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  return copy;
}

// The line editor's own basic quote characters, saved before anything
// changes them; and the completion state the two line-editor hooks share.
struct completion_state {
  std::string saved_basic_quote_characters;
  const char *word_break_characters = nullptr;
  std::unique_ptr<completion_tracker> current;
  // Set when the word-break hook caught an error, so that the attempted-completion hook offers
  // nothing for the same key press.
  bool aborted = false;
  // Backs the one-character string given to readline, which goes on using it after the hook
  // returns; a local buffer would be gone by then.
  char single_break[2] = {0, 0};
};

// Built on the first call, which therefore has to come before the word-break hook sets
// rl_basic_quote_characters to null. The install and initialize functions call it early for this
// reason.
completion_state &state() {
  static completion_state s = [] {
    completion_state init;
    init.saved_basic_quote_characters =
        rl_basic_quote_characters ? rl_basic_quote_characters : "\"'";
    init.word_break_characters = completion_word_breaks_default();
    return init;
  }();
  return s;
}

const char *skip_blanks(const char *p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

}  // namespace

// ---------------------------------------------------------------------------
// Match-result records.

completion_result::~completion_result() {
  if (!match_list) return;
  // The list ends at its first null pointer, so a list that was only partly filled is released
  // correctly too.
  for (char **p = match_list; *p; ++p) std::free(*p);
  std::free(match_list);
}

completion_result::completion_result(completion_result &&other) noexcept
    : match_list(other.match_list),
      number_matches(other.number_matches),
      completion_suppress_append(other.completion_suppress_append) {
  // Leaves OTHER without a list, so the strings are freed once.
  other.match_list = nullptr;
  other.number_matches = 0;
}

completion_result &completion_result::operator=(completion_result &&other) noexcept {
  if (this != &other) {
    // Takes over the old list and frees it at the end of this block; without it the assignment
    // would leak that list.
    completion_result dying(std::move(*this));
    match_list = other.match_list;
    number_matches = other.number_matches;
    completion_suppress_append = other.completion_suppress_append;
    other.match_list = nullptr;
    other.number_matches = 0;
  }
  return *this;
}

// Ownership passes to the caller, and the destructor then finds nothing to free. number_matches
// keeps its value.
char **completion_result::release_match_list() {
  char **list = match_list;
  match_list = nullptr;
  return list;
}

void completion_result::sort_match_list() {
  if (number_matches <= 1) return;
  // Slot 0 holds the replacement text and stays in front; the candidates start at slot 1. A single
  // match has no slot 1 entry, hence the early return above.
  std::sort(match_list + 1, match_list + 1 + number_matches,
            [](const char *a, const char *b) { return std::strcmp(a, b) < 0; });
}

// ---------------------------------------------------------------------------
// The tracker.

completion_tracker::completion_tracker() { m_entries_hash.reserve(200); }

// MATCH is written relative to TEXT, but the caller replaces from WORD, and both point into the
// same string. With "foobar" and WORD three characters after TEXT the result is "bar"; with WORD
// two characters earlier, at "a.", it is "a.foobar". A skip longer than the match gives an empty
// string.
std::string completion_match_text(const char *match, const char *text, const char *word) {
  if (word == text) return match;
  if (word > text) {
    size_t skip = static_cast<size_t>(word - text);
    size_t length = std::strlen(match);
    return std::string(match + std::min(skip, length));
  }
  return std::string(word, static_cast<size_t>(text - word)) + match;
}

std::string completion_match_text_owned(std::string match, const char *text, const char *word) {
  if (word == text) return match;
  if (word > text) {
    match.erase(0, std::min(static_cast<size_t>(word - text), match.size()));
    return match;
  }
  return std::string(word, static_cast<size_t>(text - word)) + match;
}

std::string make_completion_match_str(const char *match_name, const char *text, const char *word) {
  return completion_match_text(match_name, text, word);
}

void completion_tracker::recompute_lowest_common_denominator(const std::string &new_match) {
  if (!m_have_lowest_common_denominator) {
    m_lowest_common_denominator = new_match;
    m_have_lowest_common_denominator = true;
    m_lowest_common_denominator_unique = true;
    return;
  }
  std::string &lcd = m_lowest_common_denominator;
  size_t i = 0;
  while (i < lcd.size() && i < new_match.size() && lcd[i] == new_match[i]) ++i;
  // Uniqueness is lost for good once a match differs, even if it is only longer: "break" and
  // "breakpoint" share the prefix "break" but are two candidates. Only discard_completions or a
  // new tracker starts afresh.
  if (i != lcd.size() || i != new_match.size()) m_lowest_common_denominator_unique = false;
  lcd.resize(i);
}

bool completion_tracker::try_add_completion(std::string name,
                                            completion_match_for_lcd *match_for_lcd,
                                            const char *text, const char *word) {
  if (max_completions == 0) return false;
  // Tested before the duplicate check, so once the tracker is full even a known name returns
  // false.
  if (m_entries_hash.size() >= static_cast<unsigned>(max_completions)) return false;
  if (m_entries_hash.count(name)) return true;

  const char *lcd_text = match_for_lcd ? match_for_lcd->finish() : nullptr;
  // NAME is already relative to the word; the full match text is not.
  std::string prefix = name;
  // The matcher may supply a different text for the common prefix than the one listed. It is cut
  // or extended to start at WORD, so that it lines up with the other prefixes.
  if (lcd_text) {
    prefix = lcd_text;
    if (text && word) prefix = completion_match_text_owned(std::move(prefix), text, word);
  }
  recompute_lowest_common_denominator(prefix);

  // NAME is moved away here, so the duplicate check and the prefix work above have to come first.
  m_entries.push_back(std::move(name));
  m_entries_hash.insert(m_entries.back());
  return true;
}

void completion_tracker::add_completion_text(std::string name,
                                             completion_match_for_lcd *match_for_lcd,
                                             const char *text, const char *word) {
  // This error is the way out of a completer's loop at the limit. complete_line_guarded catches
  // it, and the candidates gathered so far stay in the tracker.
  if (!try_add_completion(std::move(name), match_for_lcd, text, word))
    raise_error_with_code(ERRCODE_MAX_COMPLETIONS, "Max completions reached.");
}

void add_completion_list(completion_tracker &tracker, std::vector<std::string> list) {
  for (std::string &text : list) tracker.add_completion_text(std::move(text));
}

// Clears the candidates and their prefix. The word point, quote character and append flag keep
// their values.
void completion_tracker::discard_completions() {
  m_entries_hash.clear();
  m_entries_hash.reserve(200);
  m_entries.clear();
  m_lowest_common_denominator.clear();
  m_have_lowest_common_denominator = false;
  m_lowest_common_denominator_unique = false;
}

bool completion_tracker::matches_saved_word(const char *word) const {
  if (!m_lowest_common_denominator_unique) return false;
  const std::string &lcd = m_lowest_common_denominator;
  if (compare_prefix_ignoring_whitespace(word, lcd.c_str(), lcd.size()) != 0) return false;
  size_t length = std::strlen(word);
  // Having one candidate that compares equal is not enough: the typed word must also end in a
  // blank or tab, which shows that the user has gone past it.
  return length > 0 && (word[length - 1] == ' ' || word[length - 1] == '\t');
}

// TEXT is the word being completed, and START and END are its bounds in the line, used here for
// its length. With no entries the result is empty.
completion_result completion_tracker::build_result(const char *text, int start, int end) {
  if (m_entries.empty()) return {};
  size_t text_length = static_cast<size_t>(end - start);
  std::string_view typed(text, std::min(text_length, std::strlen(text)));
  const std::string &lcd = m_lowest_common_denominator;

  // The typed text keeps its blanks; the rest comes from the prefix, so a
  // completion may change letter case.
  std::string replacement;
  size_t j = 0;
  // Typed "a  b" with the prefix "a bcd" becomes "a  bcd": both typed blanks stay, the prefix's
  // single blank is skipped, and "cd" is added after the loop.
  for (size_t i = 0; i < typed.size(); ++i) {
    char c = typed[i];
    if (c == ' ' || c == '\t') {
      while (i < typed.size() && (typed[i] == ' ' || typed[i] == '\t')) replacement += typed[i++];
      // The inner loop stops on the first character after the blanks; stepping back lets the outer
      // ++i land on it instead of skipping it.
      --i;
      while (j < lcd.size() && (lcd[j] == ' ' || lcd[j] == '\t')) ++j;
      continue;
    }
    // If the prefix is shorter than the typed text, the typed characters are kept, so input is not
    // lost.
    replacement += j < lcd.size() ? lcd[j] : c;
    ++j;
  }
  if (j < lcd.size()) replacement.append(lcd, j);

  // A single candidate gives a list with just the replacement in slot 0, which readline inserts as
  // a complete match. The closing quote is added here, since the word is finished.
  if (m_lowest_common_denominator_unique) {
    if (m_quote_char) replacement += static_cast<char>(m_quote_char);
    char **list = static_cast<char **>(std::calloc(2, sizeof(char *)));
    if (!list) raise_error("virtual memory exhausted.");
    list[0] = xstrdup_malloc(replacement.c_str(), replacement.size());
    bool suppress = m_suppress_append_ws || (!replacement.empty() && replacement.back() == ' ');
    return completion_result(list, 1, suppress);
  }

  size_t n = m_entries.size();
  // One slot for the replacement, n for the candidates and one for the null at the end, which
  // calloc has already set.
  char **list = static_cast<char **>(std::calloc(n + 2, sizeof(char *)));
  if (!list) raise_error("virtual memory exhausted.");
  // Takes ownership before the strings are copied, so an error in xstrdup_malloc frees the list
  // and what it holds so far.
  completion_result result(list, n, false);
  list[0] = xstrdup_malloc(replacement.c_str(), replacement.size());
  for (size_t i = 0; i < n; ++i)
    list[i + 1] = xstrdup_malloc(m_entries[i].c_str(), m_entries[i].size());
  // The entries are used up: a second call on this tracker returns an empty result.
  m_entries_hash.clear();
  m_entries.clear();
  return result;
}

// ---------------------------------------------------------------------------
// Word breaks.

const char *current_word_break_characters() { return state().word_break_characters; }

// The pointer is stored as it is, here and in readline's variable, so TEXT must stay valid until
// the next call. Both are set together so that the two sides split words alike.
void set_word_break_characters(const char *text) {
  state().word_break_characters = text;
  rl_completer_word_break_characters = const_cast<char *>(text);
}

const char *completer_quote_characters() { return "'"; }

const char *max_completions_reached_message() {
  return "*** List may be truncated, max-completions reached. ***";
}

// Finds the start of the last word in TEXT up to POINT. An unclosed quote puts it after that
// quote; otherwise it is found by walking back to a break character. For "break foo" the walk
// stops on the blank at 5 and the word starts at 6. OPEN_QUOTE and DELIMITER may be null.
const char *find_completion_word_start(const char *breakchars, const char *quote_characters,
                                       const char *basic_quote_characters, const char *text,
                                       int point, int *open_quote, int *delimiter) {
  if (open_quote) *open_quote = 0;
  if (delimiter) *delimiter = 0;
  if (point == 0) return text;
  int end = point;
  char quote_char = '\0';
  if (quote_characters) {
    bool pass_next = false;
    for (int scan = 0; scan < end; ++scan) {
      if (pass_next) {
        pass_next = false;
        continue;
      }
      // A backslash hides the next character from the quote search, except inside single quotes,
      // where it is an ordinary character.
      if (quote_char != '\'' && text[scan] == '\\') {
        pass_next = true;
        continue;
      }
      if (quote_char != '\0') {
        if (text[scan] == quote_char) {
          quote_char = '\0';
          // The quote was closed, so its position no longer matters and the backward walk below is
          // wanted again.
          point = end;
        }
      } else if (std::strchr(quote_characters, text[scan])) {
        quote_char = text[scan];
        point = scan + 1;
      }
    }
  }
  // An opening quote as the last character also leaves point at end, so quote_char has to be
  // tested as well.
  if (point == end && quote_char == '\0') {
    while (--point >= 0 && !std::strchr(breakchars, text[point])) {
    }
  }
  if (point < 0) {
    point = 0;
  } else {
    char scan = text[point];
    // strchr also finds the terminating null, so without the first test the end of the text would
    // count as a break character.
    if (scan != '\0' && std::strchr(breakchars, scan)) {
      // The break character is reported as a delimiter if it is also a quote and at least one
      // character follows it: "fo after a double quote reports that quote, while a lone quote at
      // the end does not.
      if (delimiter && basic_quote_characters && std::strchr(basic_quote_characters, scan) &&
          end - point > 1)
        *delimiter = scan;
      ++point;
    }
  }
  if (open_quote) *open_quote = quote_char;
  return text + point;
}

const char *advance_word_point_to_word(completion_tracker &tracker, const char *breakchars,
                                       const char *text) {
  int delimiter = 0;
  const char *start = find_completion_word_start(
      breakchars, completer_quote_characters(), state().saved_basic_quote_characters.c_str(), text,
      static_cast<int>(std::strlen(text)), nullptr, &delimiter);
  tracker.advance_custom_word_point_by(static_cast<int>(start - text));
  // The word began at a quote. build_result closes it after a sole match, and no blank is to
  // follow.
  if (delimiter) {
    tracker.set_quote_char(delimiter);
    tracker.set_suppress_append_ws(true);
  }
  return start;
}

// The base version raises an error for any completer, so an installed implementation has to
// override it.
completer_handle_brkchars_ftype completer_word_break_interface::word_break_function(
    completer_ftype) {
  raise_not_supported("Completing a location");
}

completer_word_break_interface &completer_word_break_hooks() {
  return *installed_interface<completer_word_break_interface>();
}

completer_handle_brkchars_ftype completer_brkchars_function(completer_ftype completer) {
  if (completer == filename_completer) return filename_completer_brkchars;
  // A null answer from the interface means it has no rule for this completer, and the choice falls
  // through to the tests below.
  if (completer_handle_brkchars_ftype brkchars =
          completer_word_break_hooks().word_break_function(completer))
    return brkchars;
  if (completer == command_name_completer) return command_name_completer_brkchars;
  return default_completer_brkchars;
}

// ---------------------------------------------------------------------------
// The command-line walk.

namespace {

// The list the last word was found in, as the lookup reports it.
cmd_list *reported_list(cmd_list_element *result_list) {
  return result_list && result_list->prefixlist ? result_list->prefixlist : &cli_lists.cmdlist;
}

void complete_command_arguments(completion_tracker &tracker, const char *command, const char *word,
                                const char *args, complete_line_internal_reason reason,
                                cmd_list_element *c) {
  const char *p = args;
  // WORD is null in the word-break pass, so the walk back is left to the candidate pass and the
  // break function gets all the arguments.
  if (c->completer == filename_completer && word) {
    // Only the last of several file names is completed.
    for (p = word; p > command && !std::strchr(zek_completer_file_name_break_characters, p[-1]);
         --p) {
    }
  }
  if (reason == handle_brkchars) {
    // A command's own break function takes precedence over the one derived from its completer. It
    // is called even if the command has no completer.
    completer_handle_brkchars_ftype brk = c->rare().completer_brkchars
                                              ? c->rare().completer_brkchars
                                              : completer_brkchars_function(c->completer);
    brk(c, tracker, p, word);
  } else if (c->completer) {
    c->completer(c, tracker, p, word);
  }
}

}  // namespace

// One walk serves all reasons. TEXT must be null for handle_brkchars and otherwise the last part
// of LINE before POINT. The break characters it leaves set are a result too, which the caller
// reads afterwards.
void complete_line_internal_1(completion_tracker &tracker, const char *text, const char *line,
                              int point, complete_line_internal_reason reason) {
  set_word_break_characters(current_language_word_break_characters());
  // Cut at the cursor, so text to its right has no influence. P and WORD point into this copy,
  // which ends with the call.
  std::string buffer(line, static_cast<size_t>(point));
  const char *command = buffer.c_str();
  const char *word = nullptr;
  if (reason == handle_brkchars) {
    zek_assert_as(text == nullptr, "text == NULL");
  } else {
    word = command + point - std::strlen(text);
  }
  bool ignore_help_classes = reason != handle_help;

  const char *p = skip_blanks(command);
  cmd_list_element *c = nullptr;
  cmd_list_element *result_list = nullptr;
  if (*p == '\0') {
    // A blank line is handled like an ambiguous command with no list reported, which offers the
    // top-level commands.
    c = CMD_LIST_AMBIGUOUS;
  } else {
    c = lookup_command_1(&p, &cli_lists.cmdlist, &result_list, ignore_help_classes);
  }
  p = skip_blanks(p);
  // Moves the word point past the command words, so completers that advance it further count from
  // the start of the arguments.
  tracker.advance_custom_word_point_by(static_cast<int>(p - command));

  if (!c) return;

  if (c == CMD_LIST_AMBIGUOUS) {
    const char *q = p;
    while (valid_command_char(static_cast<unsigned char>(*q))) ++q;
    // Text follows the ambiguous word, so it is not known which command's arguments these are, and
    // nothing is offered.
    if (*q != '\0') return;
    if (reason != handle_brkchars) {
      complete_on_command_list(reported_list(result_list), tracker, p, word, ignore_help_classes);
    }
    set_word_break_characters(zek_completer_command_word_break_characters);
    return;
  }

  if (*p == '\0') {
    // The blank decides what is completed: after "info " it is the next word, after "info" it is
    // the command name itself.
    if (p > command && (p[-1] == ' ' || p[-1] == '\t')) {
      if (c->prefixlist) {
        if (reason != handle_brkchars)
          complete_on_command_list(c->prefixlist, tracker, p, word, ignore_help_classes);
        set_word_break_characters(zek_completer_command_word_break_characters);
      } else if (reason == handle_help) {
        // Help of a plain command takes nothing more.
      } else if (c->enums) {
        if (reason != handle_brkchars) complete_on_enum_texts(tracker, setting_enums(c), p, word);
        set_word_break_characters(zek_completer_command_word_break_characters);
      } else {
        complete_command_arguments(tracker, command, word, p, reason, c);
      }
    } else {
      // "p" names a command but also begins others: offer them all.
      const char *q = p;
      while (q > command && valid_command_char(static_cast<unsigned char>(q[-1]))) --q;
      // Takes back the advance made above for the command word, so that the word point is at the
      // start of the name being completed.
      tracker.advance_custom_word_point_by(-static_cast<int>(p - q));
      if (reason != handle_brkchars)
        complete_on_command_list(reported_list(result_list), tracker, q, word, ignore_help_classes);
      set_word_break_characters(zek_completer_command_word_break_characters);
    }
    return;
  }

  if (reason == handle_help) return;
  // The lookup stopped at a prefix command with text left over, so that text is not one of its
  // subcommands. It is treated as arguments only if the command allows unknown ones.
  if (c->prefixlist && !c->allow_unknown) return;
  if (c->enums) {
    if (reason != handle_brkchars) complete_on_enum_texts(tracker, setting_enums(c), p, word);
    return;
  }
  complete_command_arguments(tracker, command, word, p, reason, c);
}

void complete_line_guarded(completion_tracker &tracker, const char *text, const char *line,
                           int point, complete_line_internal_reason reason) {
  // Reaching the limit is a normal end, and the tracker keeps its candidates. Any other error goes
  // on to the caller.
  try {
    complete_line_internal_1(tracker, text, line, point, reason);
  } catch (const zek_exception &ex) {
    if (ex.error != ERRCODE_MAX_COMPLETIONS) throw;
  }
}

void complete_line_normal(completion_tracker &tracker, const char *text, const char *line,
                          int point) {
  if (max_completions == 0) return;
  complete_line_guarded(tracker, text, line, point, handle_completions);
}

const char *completion_find_completion_word(completion_tracker &tracker, const char *text,
                                            int *quote_char) {
  int point = static_cast<int>(std::strlen(text));
  // This pass has to run first: it either sets a custom word point or leaves the break characters
  // that the search below uses.
  complete_line_guarded(tracker, nullptr, text, point, handle_brkchars);
  if (tracker.use_custom_word_point()) {
    zek_assert_as(tracker.custom_word_point() > 0, "tracker.custom_word_point () > 0");
    *quote_char = tracker.quote_char();
    return text + tracker.custom_word_point();
  }
  return find_completion_word_start(current_word_break_characters(), completer_quote_characters(),
                                    state().saved_basic_quote_characters.c_str(), text, point,
                                    quote_char, nullptr);
}

void complete_nested_command_line(completion_tracker &tracker, const char *text) {
  zek_assert_as(tracker.use_custom_word_point(), "tracker.use_custom_word_point ()");
  // Switched off so that, after the pass below, the flag tells whether the nested command set a
  // word point of its own.
  tracker.set_use_custom_word_point(false);
  int saved_point = tracker.custom_word_point();
  int quote_char = 0;
  const char *word = completion_find_completion_word(tracker, text, &quote_char);
  // The nested command chose its own word point: its candidates are in.
  if (tracker.use_custom_word_point()) return;
  // The nested walk advances the word point of this same tracker, so the outer command's point is
  // put back before candidates are collected.
  tracker.set_custom_word_point(saved_point);
  tracker.set_use_custom_word_point(true);
  if (max_completions == 0) return;
  complete_line_guarded(tracker, word, text, static_cast<int>(std::strlen(text)),
                        handle_completions);
}

// Completion without readline. After an error the result is empty; WORD points to the end of LINE
// and QUOTE_CHAR is 0 if the error came before they were worked out.
completion_result complete_command_line(const char *line, const char **word, int *quote_char) {
  completion_tracker brkchars_tracker;
  completion_tracker completion;
  *word = line + std::strlen(line);
  *quote_char = 0;
  completion_tracker *chosen = &completion;
  try {
    *word = completion_find_completion_word(brkchars_tracker, line, quote_char);
    // With a custom word point the first pass has already collected the candidates, so its tracker
    // is used and no second pass is run.
    if (brkchars_tracker.use_custom_word_point())
      chosen = &brkchars_tracker;
    else
      complete_line_normal(completion, *word, line, static_cast<int>(std::strlen(line)));
  } catch (const zek_exception &) {
    return {};
  }
  int start = static_cast<int>(*word - line);
  return chosen->build_result(*word, start, static_cast<int>(std::strlen(line)));
}

// ---------------------------------------------------------------------------
// Line-editor hooks.

namespace {

void replace_current_tracker() { state().current = std::make_unique<completion_tracker>(); }

char *word_break_hook_for_readline() { return zek_completion_word_break_characters_throw(); }

}  // namespace

// Readline calls this before it looks for the word. It returns the characters that break words; an
// error is caught here, because it must not pass through readline's C code, and gives null.
char *zek_completion_word_break_characters_throw() {
  completion_state &s = state();
  s.aborted = false;
  try {
    replace_current_tracker();
    complete_line_guarded(*s.current, nullptr, rl_line_buffer, rl_point, handle_brkchars);
    if (!s.current->use_custom_word_point())
      return const_cast<char *>(current_word_break_characters());
    int point = s.current->custom_word_point();
    zek_assert_as(point > 0, "tracker.custom_word_point () > 0");
    // Readline steps over a break character at rl_point, so pointing at the character before the
    // word makes the word start where the tracker wants it. For "p foo" with word point 2,
    // rl_point becomes 1 and the blank there is the sole break character.
    rl_point = point - 1;
    zek_assert_as(rl_point >= 0 && rl_point < static_cast<int>(std::strlen(rl_line_buffer)),
                  "rl_point >= 0 && rl_point < strlen (rl_line_buffer)");
    s.single_break[0] = rl_line_buffer[rl_point];
    s.single_break[1] = '\0';
    rl_completer_word_break_characters = s.single_break;
    // Without quote characters readline does no quote search of its own that could move the word.
    // zek_attempted_completion_hook puts both variables back.
    rl_completer_quote_characters = nullptr;
    rl_basic_quote_characters = nullptr;
    return s.single_break;
  } catch (const zek_exception &) {
    s.aborted = true;
    return nullptr;
  }
}

char **zek_attempted_completion_hook(const char *text, int start, int end) {
  completion_state &s = state();
  rl_basic_quote_characters = const_cast<char *>(s.saved_basic_quote_characters.c_str());
  rl_completer_quote_characters = const_cast<char *>(completer_quote_characters());
  // Stops readline from falling back to its own file name completion when the list is null.
  rl_attempted_completion_over = 1;
  if (s.aborted) return nullptr;
  try {
    // Readline skips the word-break hook when the cursor is at column 0, so the stored tracker may
    // belong to an earlier line. Otherwise a tracker with a custom word point already has its
    // candidates; one without gets a fresh tracker and the candidate pass.
    if (end == 0 || !s.current || !s.current->use_custom_word_point()) {
      replace_current_tracker();
      complete_line_normal(*s.current, text, rl_line_buffer, rl_point);
    }
    completion_result result = s.current->build_result(text, start, end);
    rl_completion_suppress_append = result.completion_suppress_append;
    // Readline takes over the list and frees it.
    return result.release_match_list();
  } catch (const zek_exception &) {
    return nullptr;
  }
}

void install_completion_hooks() {
  // Saves readline's basic quote characters before the hooks installed below can change them.
  state();
  rl_completion_word_break_hook = word_break_hook_for_readline;
  rl_attempted_completion_function = zek_attempted_completion_hook;
  rl_completer_quote_characters = const_cast<char *>(completer_quote_characters());
  set_word_break_characters(current_language_word_break_characters());
  install_match_list_display();
}

// ---------------------------------------------------------------------------
// The setting.

static void show_max_completions(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Maximum number of completion candidates is %s.\n", value);
}

void _initialize_completer() {
  state();
  // Both "unlimited" and -1 end up as -1 in max_completions.
  add_setshow_zuinteger_unlimited_setting(
      "max-completions", class_obscure, &max_completions,
      "Set maximum number of completion candidates.",
      "Show maximum number of completion candidates.",
      "Use this to limit the number of candidates considered\nduring completion.  Specifying "
      "\"unlimited\" or -1\ndisables limiting.  Note that setting either no limit or\na very "
      "large limit can make completion slow.",
      nullptr, show_max_completions, &cli_lists.setlist, &cli_lists.showlist);
}

void _install_completer() {
  register_session_snapshot(max_completions);
  // This is readline's own variable: the number of matches above which it asks before listing
  // them.
  register_session_snapshot(rl_completion_query_items);
}
