// The librarian script language of `ar -M`: its scanner, a parser that
// hands each command to a set of actions, and the actions that work on
// the archiver's output archive.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

enum class script_token {
  end_of_input,
  newline,
  open_paren,
  close_paren,
  comma,
  file_name,
  kw_addlib,
  kw_addmod,
  kw_clear,
  kw_create,
  kw_delete,
  kw_directory,
  kw_end,
  kw_extract,
  kw_fulldir,
  kw_help,
  kw_list,
  kw_open,
  kw_replace,
  kw_verbose,
  kw_save,
};

// Tokens of a script read from IN; characters that make no token are
// copied to ECHO.
class script_scanner {
 public:
  script_scanner(FILE *in, FILE *echo) : in_(in), echo_(echo) {}
  script_token next();
  // The text of the last file name.
  const std::string &text() const { return text_; }
  // Newlines and continuations read so far, and that count where the last
  // token began.
  int line() const { return line_; }
  int token_line() const { return token_line_; }

 private:
  FILE *in_;
  FILE *echo_;
  std::string text_;
  int line_ = 0;
  int token_line_ = 0;
};

// Module names in the order the commands process them: the reverse of the
// order written, as each name is put at the head of the list.
using module_list = std::vector<std::string>;

// What the parser calls for each command.
class librarian_actions {
 public:
  virtual ~librarian_actions() = default;
  virtual void open(const std::string &name, bool create) = 0;
  virtual void addlib(const std::string &library, const module_list *modules) = 0;
  virtual void addmod(const module_list *modules) = 0;
  virtual void clear() = 0;
  virtual void remove(const module_list *modules) = 0;
  virtual void directory(const std::string &library, const module_list *modules,
                         const std::string *output) = 0;
  virtual void extract(const module_list *modules) = 0;
  virtual void list() = 0;
  virtual void replace(const module_list *modules) = 0;
  virtual void save() = 0;
  virtual void toggle_verbose() = 0;
  virtual void end() = 0;
  // Before the first line and after every command line.
  virtual void prompt() = 0;
};

// Reads the script to END or the end of input: 0, or 1 when the input ends
// while skipping a line in error.  Syntax errors go to MESSAGES.
int parse_librarian_script(script_scanner &scanner, librarian_actions &actions, FILE *messages);
