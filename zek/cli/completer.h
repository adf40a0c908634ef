// Completion: the tracker that collects the candidates of one completion
// request, the walk of a command line through the command tables, the
// word-break rules, the line editor's hooks and match-list display, and the
// argument completers commands attach to their elements.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "zek/support/installed_interface.h"
#include "zek/support/match_list_displayer.h"
#include "zeksupport/symbol_compare.h"

struct cmd_list_element;

// The matched text of one candidate, as a symbol matcher reports it.
class completion_match {
 public:
  const char *match() const { return m_match; }
  void set_match(const char *match) { m_match = match; }
  std::string &storage() { return m_storage; }
  void clear() {
    m_match = nullptr;
    m_storage.clear();
  }

 private:
  const char *m_match = nullptr;
  std::string m_storage;
};

struct completion_match_result {
  completion_match match;
  completion_match_for_lcd match_for_lcd;
  void clear() {
    match.clear();
    match_for_lcd.clear();
  }
};

// What the line editor or a caller gets: entry 0 of the array is the
// replacement text, entries 1 to N the candidates, then a null entry.  The
// array and every string are malloc'ed, as the line editor frees them.
class completion_result {
 public:
  completion_result() = default;
  completion_result(char **list, size_t count, bool suppress_append)
      : match_list(list), number_matches(count), completion_suppress_append(suppress_append) {}
  ~completion_result();
  completion_result(completion_result &&other) noexcept;
  completion_result &operator=(completion_result &&other) noexcept;
  completion_result(const completion_result &) = delete;
  completion_result &operator=(const completion_result &) = delete;

  // Hands the array over to the caller.
  char **release_match_list();
  // Sorts the candidates (entries 1 to N) with strcmp.
  void sort_match_list();

  char **match_list = nullptr;
  size_t number_matches = 0;
  bool completion_suppress_append = false;
};

class completion_tracker {
 public:
  completion_tracker();
  completion_tracker(const completion_tracker &) = delete;
  completion_tracker &operator=(const completion_tracker &) = delete;

  // Adds the candidate, or raises the completion-limit error (code 15,
  // "Max completions reached.") when the limit refuses it.  Duplicates are
  // dropped quietly.  The prefix-match record and text/word, when given,
  // choose what is folded into the common prefix.
  void add_completion_text(std::string name, completion_match_for_lcd *match_for_lcd = nullptr,
                           const char *text = nullptr, const char *word = nullptr);
  // False only when the limit refuses the candidate.
  bool try_add_completion(std::string name, completion_match_for_lcd *match_for_lcd = nullptr,
                          const char *text = nullptr, const char *word = nullptr);
  // The older name of add_completion_text without a prefix-match record.
  void add_completion(std::string name) { add_completion_text(std::move(name)); }

  void discard_completions();
  void clear() { discard_completions(); }
  bool have_completions() const { return !m_entries.empty(); }
  size_t size() const { return m_entries.size(); }
  // The candidates in the order they were added.
  std::vector<std::string> matches() const { return {m_entries.begin(), m_entries.end()}; }

  bool use_custom_word_point() const { return m_use_custom_word_point; }
  void set_use_custom_word_point(bool enable) { m_use_custom_word_point = enable; }
  int custom_word_point() const { return m_custom_word_point; }
  void set_custom_word_point(int point) { m_custom_word_point = point; }
  void advance_custom_word_point_by(int delta) { m_custom_word_point += delta; }

  int quote_char() const { return m_quote_char; }
  void set_quote_char(int quote_char) { m_quote_char = quote_char; }
  bool suppress_append_ws() const { return m_suppress_append_ws; }
  void set_suppress_append_ws(bool suppress) { m_suppress_append_ws = suppress; }

  // The common prefix of the candidates so far, and whether every
  // candidate gave the same one.
  const std::string &common_prefix() const { return m_lowest_common_denominator; }
  bool common_prefix_unique() const { return m_lowest_common_denominator_unique; }

  // The unique common prefix begins the word (blanks ignored) and the word
  // ends with a blank: the user has typed the whole candidate already.
  bool matches_saved_word(const char *word) const;

  completion_match_result &reset_completion_match_result() {
    m_completion_match_result.clear();
    return m_completion_match_result;
  }

  completion_result build_result(const char *text, int start, int end);

 private:
  void recompute_lowest_common_denominator(const std::string &new_match);

  // deque: the hash set points into its strings, which never move.
  std::deque<std::string> m_entries;
  std::unordered_set<std::string_view> m_entries_hash;
  completion_match_result m_completion_match_result;
  int m_quote_char = 0;
  bool m_use_custom_word_point = false;
  int m_custom_word_point = 0;
  bool m_suppress_append_ws = false;
  std::string m_lowest_common_denominator;
  bool m_have_lowest_common_denominator = false;
  bool m_lowest_common_denominator_unique = false;
};

// Adds each text, in order.
void add_completion_list(completion_tracker &tracker, std::vector<std::string> list);

// The candidate as the word being completed wants it: text is where the
// candidate's name starts on the line, word where the word being replaced
// starts.
std::string completion_match_text(const char *match, const char *text, const char *word);
std::string completion_match_text_owned(std::string match, const char *text, const char *word);
// The older name of completion_match_text.
std::string make_completion_match_str(const char *match_name, const char *text, const char *word);

enum complete_line_internal_reason { handle_brkchars = 0, handle_completions = 1, handle_help = 2 };

// The command-line walk; the guarded form swallows the completion-limit
// error.  Point is the length of line to consider.
void complete_line_internal_1(completion_tracker &tracker, const char *text, const char *line,
                              int point, complete_line_internal_reason reason);
void complete_line_guarded(completion_tracker &tracker, const char *text, const char *line,
                           int point, complete_line_internal_reason reason);
void complete_line_normal(completion_tracker &tracker, const char *text, const char *line,
                          int point);
const char *completion_find_completion_word(completion_tracker &tracker, const char *text,
                                            int *quote_char);
void complete_nested_command_line(completion_tracker &tracker, const char *text);
// The whole completion of one line: word start and quote character out.
completion_result complete_command_line(const char *line, const char **word, int *quote_char);

// Word breaks.
extern const char zek_completer_command_word_break_characters[];
extern const char zek_completer_file_name_break_characters[];
// The characters that currently end a word (what the line editor uses).
const char *current_word_break_characters();
void set_word_break_characters(const char *text);
const char *completer_quote_characters();
const char *advance_word_point_to_word(completion_tracker &tracker, const char *breakchars,
                                       const char *text);
// Start of the word to complete in text[0..point]: word-break set, quote
// characters and basic quote characters; the open quote and the delimiter
// out (either may be null).
const char *find_completion_word_start(const char *breakchars, const char *quote_characters,
                                       const char *basic_quote_characters, const char *text,
                                       int point, int *open_quote, int *delimiter);
using completer_handle_brkchars_ftype = void (*)(cmd_list_element *c, completion_tracker &tracker,
                                                 const char *text, const char *word);
using completer_ftype = void (*)(cmd_list_element *c, completion_tracker &tracker, const char *text,
                                 const char *word);
completer_handle_brkchars_ftype completer_brkchars_function(completer_ftype completer);
// The word-break function of a completer of a floor above (the location
// completer, whose word the location parser finds), which that floor
// (zek/breakpoint/location_completer.cc) installs at load; its answer for
// this floor's own completers is null.
class completer_word_break_interface {
 public:
  virtual ~completer_word_break_interface() = default;
  // COMPLETER's own word-break function, or null.
  virtual completer_handle_brkchars_ftype word_break_function(completer_ftype completer);
};
completer_word_break_interface &completer_word_break_hooks();

const char *max_completions_reached_message();

// "set max-completions": -1 unlimited, 0 disables completion.
extern int max_completions;

// Line-editor hooks.
char *zek_completion_word_break_characters_throw();
char **zek_attempted_completion_hook(const char *text, int start, int end);
// Installs both hooks in the line editor.
void install_completion_hooks();

// Matches as the line editor passes them: entry 0 the common text, then
// count candidates; longest is the length of the longest.
void zek_display_match_list(char **matches, int count, int longest,
                            const match_list_displayer *displayer);
// The console's display of match lists in the line editor.
void install_match_list_display();

// Completers and their word-break functions.
void filename_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                        const char *word);
void filename_completer_brkchars(cmd_list_element *c, completion_tracker &tracker, const char *text,
                                 const char *word);
void command_name_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                            const char *word);
void command_name_completer_brkchars(cmd_list_element *c, completion_tracker &tracker,
                                     const char *text, const char *word);
void default_completer_brkchars(cmd_list_element *c, completion_tracker &tracker, const char *text,
                                const char *word);
// Symbol names, from the symbol tables (none when they are not linked).
void symbol_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                      const char *word);
void null_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                    const char *word);
// An expression ending at the text, completed by the symbol tables.
void expression_text_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                               const char *word);
void signal_name_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                           const char *word);

// Supporting text functions.
const char *advance_to_expression_word(completion_tracker &tracker, const char *text);
const char *advance_to_filename_word(completion_tracker &tracker, const char *text);
const char *skip_quoted_text(const char *text, const char *quote_characters,
                             const char *break_characters);
const char *skip_quoted_word(const char *text);
int skip_completion_keyword(completion_tracker &tracker, const char *const *keywords,
                            const char **text);

void _initialize_completer();
