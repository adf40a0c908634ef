// The skip list: functions and source files that "step" steps over rather
// than into, matched by name, regular expression or glob, with the "skip"
// commands that edit it and "info skip" that shows it.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "zeksupport/common_utils.h"

struct symtab_and_line;

class skiplist_entry {
  // Only append makes entries.
  struct private_key {};

 public:
  skiplist_entry(bool file_is_glob, std::string file, bool function_is_regexp, std::string function,
                 private_key);

  // Appends a new entry and numbers it; a function regular expression
  // that does not compile raises "regexp: ..." and adds nothing.
  static skiplist_entry *append(bool file_is_glob, std::string file, bool function_is_regexp,
                                std::string function);

  bool matches_file(const symtab_and_line &position) const;
  bool skip_function_p(const char *function_name) const;

  int number() const { return m_id; }
  bool enabled() const { return m_active; }
  void enable() { m_active = true; }
  void disable() { m_active = false; }
  bool file_is_glob() const { return m_glob_file; }
  const std::string &file() const { return m_file; }
  bool function_is_regexp() const { return m_regex_function; }
  const std::string &function() const { return m_function; }

 private:
  bool matches_plain_file(const symtab_and_line &position) const;
  bool matches_glob_file(const symtab_and_line &position) const;

  int m_id = -1;
  bool m_glob_file;
  std::string m_file;
  bool m_regex_function;
  std::string m_function;
  std::unique_ptr<regex_matcher> m_compiled_function_regexp;
  bool m_active = true;
};

// Whether an enabled entry says stepping must not enter the function
// NAME, which starts at POSITION.
bool function_is_skipped(const char *name, const symtab_and_line &position);

// The entries in creation order.
const std::list<std::unique_ptr<skiplist_entry>> &skip_entries_list();
// No entries and numbering from 1 again (tests run several scenarios).
void reset_skip_list();

extern bool skip_debug;

void _initialize_step_skip();
