// Scanner and parser of librarian scripts, written by hand: one token of
// look-ahead, commands run as soon as they are complete, and an error skips
// to the end of its line.
#include <algorithm>
#include <cstring>

#include "kitra/ar_script.h"

namespace {

// Both spellings are compared whole, so OPEN and open are keywords while Open comes back as a file
// name.
struct keyword {
  const char *upper;
  const char *lower;
  script_token token;
};

constexpr keyword keywords[] = {
    {"ADDLIB", "addlib", script_token::kw_addlib},
    {"ADDMOD", "addmod", script_token::kw_addmod},
    {"CLEAR", "clear", script_token::kw_clear},
    {"CREATE", "create", script_token::kw_create},
    {"DELETE", "delete", script_token::kw_delete},
    {"DIRECTORY", "directory", script_token::kw_directory},
    {"END", "end", script_token::kw_end},
    {"EXTRACT", "extract", script_token::kw_extract},
    {"FULLDIR", "fulldir", script_token::kw_fulldir},
    {"HELP", "help", script_token::kw_help},
    {"LIST", "list", script_token::kw_list},
    {"OPEN", "open", script_token::kw_open},
    {"REPLACE", "replace", script_token::kw_replace},
    {"VERBOSE", "verbose", script_token::kw_verbose},
    {"SAVE", "save", script_token::kw_save},
};

// The zero test is needed because strchr also finds the string's terminating null, which would
// make a zero byte part of a name.
bool file_name_char(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         (c != 0 && std::strchr("/\\$:.-_", c) != nullptr);
}

// run() takes the first token of a command, command() reads its arguments and calls the action,
// and on a false return recover() skips the line. Every false return inside a command starts in
// reject(), which leaves the token and line that recover() works from.
class script_parser {
 public:
  script_parser(script_scanner &scanner, librarian_actions &actions, FILE *messages)
      : scanner_(scanner), actions_(actions), messages_(messages) {}

  int run();

 private:
  // text_ and token_line_ describe the token taken last. A peeked token's text waits in peek_text_
  // until it is taken, so looking ahead does not disturb them.
  script_token take() {
    if (have_peek_) {
      have_peek_ = false;
      token_line_ = peek_line_;
      text_ = peek_text_;
      return peek_;
    }
    script_token t = scanner_.next();
    token_line_ = scanner_.token_line();
    text_ = scanner_.text();
    return t;
  }
  script_token peek() {
    if (!have_peek_) {
      peek_ = scanner_.next();
      peek_line_ = scanner_.token_line();
      peek_text_ = scanner_.text();
      have_peek_ = true;
    }
    return peek_;
  }
  // Records the token that does not fit; the caller returns false.
  bool reject(script_token t) {
    bad_ = t;
    bad_line_ = token_line_;
    return false;
  }
  bool file_name(std::string *out);
  bool optional_list(module_list *list, bool *present);
  bool end_of_line();
  bool command(script_token t, bool *finished);
  // Reports the rejected token and skips the rest of its line; false when
  // the input ended first.
  bool recover();

  script_scanner &scanner_;
  librarian_actions &actions_;
  FILE *messages_;
  bool have_peek_ = false;
  script_token peek_ = script_token::end_of_input;
  int peek_line_ = 0;
  std::string peek_text_;
  int token_line_ = 0;
  std::string text_;
  script_token bad_ = script_token::end_of_input;
  int bad_line_ = 0;
};

bool script_parser::file_name(std::string *out) {
  script_token t = take();
  // A file named like a keyword, such as list, arrives as that keyword's token and is refused
  // here.
  if (t != script_token::file_name) return reject(t);
  *out = text_;
  return true;
}

// A missing list is a success with *present false; only a malformed one fails. Commas are
// optional: (a b) and (a,b) both end as b, a in the list, while (a,) and (a,,b) fail because a
// comma must be followed by a name.
bool script_parser::optional_list(module_list *list, bool *present) {
  *present = false;
  list->clear();
  if (peek() != script_token::open_paren) return true;
  take();
  *present = true;
  script_token t = take();
  if (t == script_token::close_paren) return true;
  if (t != script_token::file_name) return reject(t);
  list->push_back(text_);
  for (;;) {
    t = take();
    if (t == script_token::close_paren) break;
    if (t == script_token::comma) t = take();
    if (t != script_token::file_name) return reject(t);
    list->push_back(text_);
  }
  // Each name goes to the head of the list as it is read.
  std::reverse(list->begin(), list->end());
  return true;
}

bool script_parser::end_of_line() {
  // By now the action has run, so SAVE x saves first and then reports x. A command that ends the
  // input without a newline is an error too, since end_of_input is not newline.
  script_token t = take();
  if (t != script_token::newline) return reject(t);
  actions_.prompt();
  return true;
}

bool script_parser::command(script_token t, bool *finished) {
  module_list list;
  bool has_list = false;
  std::string name;
  auto modules = [&]() -> const module_list * {
    // An empty list () reaches the action as null, the same as no list at all.
    return has_list && !list.empty() ? &list : nullptr;
  };
  switch (t) {
    case script_token::newline:
      actions_.prompt();
      return true;
    case script_token::kw_open:
    case script_token::kw_create:
      if (!file_name(&name)) return false;
      actions_.open(name, t == script_token::kw_create);
      break;
    case script_token::kw_addlib:
      if (!file_name(&name) || !optional_list(&list, &has_list)) return false;
      actions_.addlib(name, modules());
      break;
    case script_token::kw_addmod:
      if (!optional_list(&list, &has_list)) return false;
      actions_.addmod(modules());
      break;
    case script_token::kw_delete:
      if (!optional_list(&list, &has_list)) return false;
      actions_.remove(modules());
      break;
    case script_token::kw_extract:
      if (!optional_list(&list, &has_list)) return false;
      actions_.extract(modules());
      break;
    case script_token::kw_replace:
      if (!optional_list(&list, &has_list)) return false;
      actions_.replace(modules());
      break;
    case script_token::kw_directory: {
      if (!file_name(&name) || !optional_list(&list, &has_list)) return false;
      std::string output;
      // The output name is optional. The peek has already seen a file name, so the call below
      // cannot fail.
      bool has_output = peek() == script_token::file_name;
      if (has_output) file_name(&output);
      actions_.directory(name, modules(), has_output ? &output : nullptr);
      break;
    }
    case script_token::kw_clear:
      actions_.clear();
      break;
    case script_token::kw_list:
      actions_.list();
      break;
    case script_token::kw_save:
      actions_.save();
      break;
    case script_token::kw_verbose:
      actions_.toggle_verbose();
      break;
    case script_token::kw_end:
      // END returns without end_of_line(), so the rest of its line stays unread and no prompt
      // follows.
      actions_.end();
      *finished = true;
      return true;
    default:
      // A file name, FULLDIR, HELP or punctuation cannot begin a command.
      return reject(t);
  }
  return end_of_line();
}

bool script_parser::recover() {
  std::fprintf(messages_, "Syntax error in archive script, line %d\n", bad_line_ + 1);
  std::fflush(messages_);
  // Starting from the rejected token matters when it is the newline itself: after OPEN with no
  // name nothing more is read, and the next line is kept as a command of its own.
  script_token t = bad_;
  while (t != script_token::newline) {
    if (t == script_token::end_of_input) return false;
    t = take();
  }
  actions_.prompt();
  return true;
}

int script_parser::run() {
  actions_.prompt();
  for (;;) {
    script_token t = take();
    // Input that ends between commands is a normal finish, and errors that recover() got past
    // still end in 0. Status 1 means the input ended inside a faulty line.
    if (t == script_token::end_of_input) return 0;
    bool finished = false;
    if (!command(t, &finished) && !recover()) return 1;
    if (finished) return 0;
  }
}

}  // namespace

script_token script_scanner::next() {
  for (;;) {
    // Set again on each pass, so after skipped blanks or a joined line it is the line the token
    // starts on.
    token_line_ = line_;
    int c = std::fgetc(in_);
    switch (c) {
      case EOF:
        return script_token::end_of_input;
      case '\n':
        ++line_;
        return script_token::newline;
      case '(':
        return script_token::open_paren;
      case ')':
        return script_token::close_paren;
      case ',':
        return script_token::comma;
      case ' ':
        continue;
      case '*':
      case ';':
        // A comment runs to the end of the line, which still ends the command.
        while ((c = std::fgetc(in_)) != EOF && c != '\n') {
        }
        if (c == '\n') std::ungetc(c, in_);
        continue;
      case '+': {
        // Only a + directly before the newline joins two lines: the newline is counted but gives
        // no token. With a space between them the + is echoed and the newline ends the command.
        int after = std::fgetc(in_);
        if (after == '\n') {
          ++line_;
          continue;
        }
        if (after != EOF) std::ungetc(after, in_);
        std::fputc(c, echo_);
        continue;
      }
      default:
        break;
    }
    // Characters that fit nowhere, a tab for example, are echoed and dropped without a token, so
    // a#b reads as two names, a and b.
    if (!file_name_char(c)) {
      std::fputc(c, echo_);
      continue;
    }
    text_.clear();
    while (file_name_char(c)) {
      text_.push_back(static_cast<char>(c));
      c = std::fgetc(in_);
    }
    if (c != EOF) std::ungetc(c, in_);
    for (const keyword &k : keywords)
      if (text_ == k.upper || text_ == k.lower) return k.token;
    return script_token::file_name;
  }
}

int parse_librarian_script(script_scanner &scanner, librarian_actions &actions, FILE *messages) {
  script_parser parser(scanner, actions, messages);
  return parser.run();
}
