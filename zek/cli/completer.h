// Completion: the tracker that collects the candidates of one completion
// request, the adjustment of a candidate to the word being completed, and
// the completers commands get by default.
#pragma once

#include <set>
#include <string>
#include <vector>

struct cmd_list_element;

class completion_tracker {
 public:
  // Adds a candidate once; later duplicates are dropped.
  void add_completion(std::string name);
  const std::vector<std::string> &matches() const { return m_matches; }
  size_t size() const { return m_matches.size(); }
  void clear();

 private:
  std::vector<std::string> m_matches;
  std::set<std::string> m_seen;
};

// The candidate name as the word being completed wants it: text is where the
// candidate's name starts on the line, word where the word being replaced
// starts.
std::string make_completion_match_str(const char *match_name, const char *text, const char *word);

// Symbol names; there is no symbol table yet, so nothing is offered.
void symbol_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                      const char *word);
// File names in the file system.
void filename_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                        const char *word);

// "set max-completions": -1 unlimited.
extern int max_completions;

struct completion_result {
  std::vector<std::string> matches;
  // Offset in the line of the word the matches replace.
  size_t word_start = 0;
  char quote_char = 0;
  bool truncated = false;
};

// Completes a whole command line: command words through the tables, then
// the command's own completer on its arguments.  Matches are sorted.
completion_result complete_command_line(const char *line);

void _initialize_completer();
