// Tests of the librarian script language: the scanner's tokens, comments,
// continuations and echoed characters, and the parser's commands, module
// list order, syntax errors with their line numbers and recovery.
#include "kitra/ar_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/param_name.h"

namespace {

// An in-memory stream for writing, read back as a string.
class memory_output {
 public:
  // data_ and size_ are declared before stream_, so their initial values are set before
  // open_memstream takes their addresses; the other order would reset them afterwards.
  memory_output() : stream_(open_memstream(&data_, &size_)) {}
  ~memory_output() {
    // Closing flushes and may still move the buffer, so the buffer is freed afterwards. It belongs
    // to the caller of open_memstream, not to the stream.
    std::fclose(stream_);
    std::free(data_);
  }
  // A copy would close the same stream and free the same buffer twice.
  memory_output(const memory_output &) = delete;
  memory_output &operator=(const memory_output &) = delete;
  FILE *stream() { return stream_; }
  std::string text() {
    // The buffer address and size are current only after a flush. The string is built from the
    // size, so a zero byte in the output does not cut it.
    std::fflush(stream_);
    return std::string(data_, size_);
  }

 private:
  char *data_ = nullptr;
  size_t size_ = 0;
  FILE *stream_;
};

// A script text as an input stream.
class memory_input {
 public:
  explicit memory_input(const std::string &text) : text_(text) {
    // fmemopen may refuse a size of zero, so an empty script reads from /dev/null and ends at
    // once. Otherwise the stream reads text_ in place, and the object's own copy keeps that buffer
    // alive.
    stream_ =
        text_.empty() ? std::fopen("/dev/null", "r") : fmemopen(text_.data(), text_.size(), "r");
  }
  // The body runs before text_ is destroyed, so the stream is closed while its buffer still
  // exists.
  ~memory_input() { std::fclose(stream_); }
  memory_input(const memory_input &) = delete;
  memory_input &operator=(const memory_input &) = delete;
  FILE *stream() { return stream_; }

 private:
  std::string text_;
  FILE *stream_;
};

// Keywords map to their upper-case spelling whatever case the script used, so open and OPEN give
// the same expected text.
const char *token_name(script_token t) {
  switch (t) {
    case script_token::end_of_input:
      return "EOF";
    case script_token::newline:
      return "NL";
    case script_token::open_paren:
      return "(";
    case script_token::close_paren:
      return ")";
    case script_token::comma:
      return ",";
    case script_token::file_name:
      return "name";
    case script_token::kw_addlib:
      return "ADDLIB";
    case script_token::kw_addmod:
      return "ADDMOD";
    case script_token::kw_clear:
      return "CLEAR";
    case script_token::kw_create:
      return "CREATE";
    case script_token::kw_delete:
      return "DELETE";
    case script_token::kw_directory:
      return "DIRECTORY";
    case script_token::kw_end:
      return "END";
    case script_token::kw_extract:
      return "EXTRACT";
    case script_token::kw_fulldir:
      return "FULLDIR";
    case script_token::kw_help:
      return "HELP";
    case script_token::kw_list:
      return "LIST";
    case script_token::kw_open:
      return "OPEN";
    case script_token::kw_replace:
      return "REPLACE";
    case script_token::kw_verbose:
      return "VERBOSE";
    case script_token::kw_save:
      return "SAVE";
  }
  return "?";
}

struct scan_case {
  const char *label;
  const char *input;
  const char *tokens;  // blank-separated; a file name as name:TEXT
  // The exact text the scanner must write to its echo stream; blanks and comments leave nothing
  // there.
  const char *echo;
};

class ScriptScanner : public testing::TestWithParam<scan_case> {};

TEST_P(ScriptScanner, Tokens) {
  const scan_case &c = GetParam();
  memory_input in(c.input);
  memory_output echo;
  script_scanner scanner(in.stream(), echo.stream());
  std::string seen;
  for (;;) {
    script_token t = scanner.next();
    // The end token is not added to seen, so expected lists stop at the last real token.
    if (t == script_token::end_of_input) break;
    if (!seen.empty()) seen += ' ';
    seen += token_name(t);
    if (t == script_token::file_name) seen += ":" + scanner.text();
  }
  EXPECT_EQ(seen, c.tokens);
  EXPECT_EQ(echo.text(), c.echo);
}

// A keyword must be all upper or all lower case and fill the whole run of name characters: Open
// and SAVE2 are names. A plus sign before a newline joins the lines; in a+b it is echoed and
// separates two names. A star comment stops short of its newline, so NL still follows.
INSTANTIATE_TEST_SUITE_P(
    Script, ScriptScanner,
    testing::Values(
        scan_case{"upper_keyword", "OPEN lib.a\n", "OPEN name:lib.a NL", ""},
        scan_case{"lower_keyword", "open lib.a", "OPEN name:lib.a", ""},
        scan_case{"mixed_case_is_a_name", "Open AddMod", "name:Open name:AddMod", ""},
        scan_case{"longer_run_is_a_name", "ADDMODX SAVE2", "name:ADDMODX name:SAVE2", ""},
        scan_case{"punctuation", "ADDMOD(a.o,b.o)", "ADDMOD ( name:a.o , name:b.o )", ""},
        scan_case{"name_characters", "d/x\\y$z:1.o-_", "name:d/x\\y$z:1.o-_", ""},
        scan_case{"star_comment_keeps_newline", "* say (x)\nEND", "NL END", ""},
        scan_case{"semicolon_comment", "SAVE ; and more", "SAVE", ""},
        scan_case{"continuation", "ADDMOD +\n(a)", "ADDMOD ( name:a )", ""},
        scan_case{"lone_plus_echoed", "a+b", "name:a name:b", "+"},
        scan_case{"tab_and_return_echoed", "\tLIST\r\n", "LIST NL", "\t\r"},
        scan_case{"other_characters_echoed", "END&!", "END", "&!"},
        scan_case{"all_keywords",
                  "ADDLIB CLEAR CREATE DELETE DIRECTORY END EXTRACT FULLDIR HELP LIST "
                  "REPLACE VERBOSE save",
                  "ADDLIB CLEAR CREATE DELETE DIRECTORY END EXTRACT FULLDIR HELP LIST REPLACE "
                  "VERBOSE SAVE",
                  ""}),
    testsupport::param_names(&scan_case::label));

TEST(ScriptScanner, LinesCountNewlinesAndContinuations) {
  memory_input in("A +\nB\nC");
  memory_output echo;
  script_scanner scanner(in.stream(), echo.stream());
  EXPECT_EQ(scanner.next(), script_token::file_name);  // A
  EXPECT_EQ(scanner.next(), script_token::file_name);  // B, after the continuation
  // Lines count from zero as newlines passed. The joined newline after A counts too, so B is on 1
  // although no newline token was returned.
  EXPECT_EQ(scanner.token_line(), 1);
  EXPECT_EQ(scanner.next(), script_token::newline);
  // A newline token carries the line it ends, not the one it starts.
  EXPECT_EQ(scanner.token_line(), 1);
  EXPECT_EQ(scanner.next(), script_token::file_name);  // C
  EXPECT_EQ(scanner.token_line(), 2);
  EXPECT_EQ(scanner.line(), 2);
}

// Writes each call as a line, with module lists in the order handed over.
class recording_actions : public librarian_actions {
 public:
  std::string calls;
  // Counted apart from calls, so that prompting does not show up in the logs the parser cases
  // compare.
  int prompts = 0;

  void open(const std::string &name, bool create) override {
    add(std::string(create ? "create " : "open ") + name);
  }
  void addlib(const std::string &library, const module_list *modules) override {
    add("addlib " + library + list(modules));
  }
  void addmod(const module_list *modules) override { add("addmod" + list(modules)); }
  void clear() override { add("clear"); }
  void remove(const module_list *modules) override { add("delete" + list(modules)); }
  void directory(const std::string &library, const module_list *modules,
                 const std::string *output) override {
    add("directory " + library + list(modules) + (output ? " > " + *output : ""));
  }
  void extract(const module_list *modules) override { add("extract" + list(modules)); }
  void list() override { add("list"); }
  void replace(const module_list *modules) override { add("replace" + list(modules)); }
  void save() override { add("save"); }
  void toggle_verbose() override { add("verbose"); }
  void end() override { add("end"); }
  void prompt() override { ++prompts; }

 private:
  void add(const std::string &call) { calls += call + "\n"; }
  // A null list prints as a dash and an empty one would print as brackets, so the log tells the
  // two apart.
  static std::string list(const module_list *modules) {
    if (modules == nullptr) return " -";
    std::string text = " [";
    for (size_t i = 0; i < modules->size(); ++i) text += (i ? "," : "") + (*modules)[i];
    return text + "]";
  }
};

struct parse_case {
  const char *label;
  const char *script;
  const char *calls;
  const char *messages;
  // The parser returns 0 even after errors it recovered from, and 1 when an error meets the end of
  // input with no newline to resume at.
  int result;
};

class ScriptParser : public testing::TestWithParam<parse_case> {};

TEST_P(ScriptParser, Commands) {
  const parse_case &c = GetParam();
  memory_input in(c.script);
  memory_output echo;
  memory_output messages;
  script_scanner scanner(in.stream(), echo.stream());
  recording_actions actions;
  EXPECT_EQ(parse_librarian_script(scanner, actions, messages.stream()), c.result);
  EXPECT_EQ(actions.calls, c.calls);
  EXPECT_EQ(messages.text(), c.messages);
}

// The number is stringized and adjacent literals join, so SYNTAX(1) SYNTAX(2) expects two messages
// in that order. The argument must be a plain number, since an expression would appear as its
// text.
#define SYNTAX(n) "Syntax error in archive script, line " #n "\n"

// Lists arrive last module first: (a.o b.o c.o) becomes [c.o,b.o,a.o]. A command runs before the
// rest of its line is checked, so ADDMOD a logs a call without a list and then reports the error,
// while ADDMOD (a,) fails inside the list and logs nothing. After an error the rest of the line is
// dropped and parsing goes on with the next. Message line numbers start at one.
INSTANTIATE_TEST_SUITE_P(
    Script, ScriptParser,
    testing::Values(
        parse_case{"create_addmod_save_end", "CREATE l.a\nADDMOD (a.o b.o c.o)\nSAVE\nEND\n",
                   "create l.a\naddmod [c.o,b.o,a.o]\nsave\nend\n", "", 0},
        parse_case{"commas_are_optional", "DELETE (a, b c)\n", "delete [c,b,a]\n", "", 0},
        parse_case{"empty_and_absent_lists", "REPLACE ()\nEXTRACT\n", "replace -\nextract -\n", "",
                   0},
        parse_case{"addlib_with_and_without_list", "ADDLIB x.a\nADDLIB y.a (m1)\n",
                   "addlib x.a -\naddlib y.a [m1]\n", "", 0},
        parse_case{"directory_forms", "DIRECTORY x.a\nDIRECTORY x.a (m) out\nDIRECTORY x.a out\n",
                   "directory x.a -\ndirectory x.a [m] > out\ndirectory x.a - > out\n", "", 0},
        parse_case{"plain_commands", "open o.a\nclear\nlist\nverbose\nsave\n",
                   "open o.a\nclear\nlist\nverbose\nsave\n", "", 0},
        parse_case{"empty_lines_and_comments", "\n* nothing\n; nothing\n\nSAVE\n", "save\n", "", 0},
        parse_case{"end_stops_at_once", "END junk\nSAVE\n", "end\n", "", 0},
        parse_case{"end_of_input_without_end", "SAVE\n", "save\n", "", 0},
        parse_case{"line_starting_with_a_name", "AddMod (a)\nSAVE\n", "save\n", SYNTAX(1), 0},
        parse_case{"fulldir_and_help", "FULLDIR\nHELP x\nLIST\n", "list\n", SYNTAX(1) SYNTAX(2), 0},
        parse_case{"missing_file_name", "OPEN\nCREATE (x)\nSAVE\n", "save\n", SYNTAX(1) SYNTAX(2),
                   0},
        parse_case{"command_runs_before_trailing_junk", "OPEN a.a b.a\nLIST\n", "open a.a\nlist\n",
                   SYNTAX(1), 0},
        parse_case{"bad_list_skips_the_line", "ADDMOD (a,)\nADDMOD (a\nADDMOD a\nLIST\n",
                   "addmod -\nlist\n", SYNTAX(1) SYNTAX(2) SYNTAX(3), 0},
        parse_case{"continuation_counts_lines", "CREATE +\nx.a\nHELP\n", "create x.a\n", SYNTAX(3),
                   0},
        parse_case{"error_at_end_of_input_gives_up", "ADDMOD (a", "", SYNTAX(1), 1},
        parse_case{"last_line_needs_its_newline", "LIST\nSAVE", "list\nsave\n", SYNTAX(2), 1}),
    testsupport::param_names(&parse_case::label));

TEST(ScriptParser, PromptsBeforeFirstLineAndAfterEachLine) {
  memory_input in("SAVE\n\nHELP\nLIST\n");
  memory_output echo;
  memory_output messages;
  script_scanner scanner(in.stream(), echo.stream());
  recording_actions actions;
  EXPECT_EQ(parse_librarian_script(scanner, actions, messages.stream()), 0);
  // One prompt comes before the first line and one after each of the four newlines; the blank line
  // and the failed HELP line prompt too.
  EXPECT_EQ(actions.prompts, 5);
}

}  // namespace
