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
