// A program's options as one table that drives both the command-line parser
// and the option lines of its usage text, so the two cannot drift apart.
#pragma once

#include <getopt.h>

#include <cstdio>
#include <span>
#include <string>
#include <vector>

// Argument kinds of either form; no_short marks an option without a short
// form (and a help-only row when it has no long name either).
inline constexpr int no_short = -1;

struct tool_option {
  // The value the parser returns: the short letter (also the long form's
  // value) or a long-only code above the character range.
  int code;
  // The long name, or null for an option with only a short form.
  const char *long_name;
  // Argument of the long form.
  int long_arg;
  // Argument of the short form, or no_short; the short letter is `code`.
  int short_arg;
  // Help text, printed with a newline in table order: null for a row
  // documented by another one, and a row that parses nothing may carry a
  // line of its own (for example "@FILE").  The text is a printf format
  // with at most one "%s", filled by the caller of print_option_help.
  const char *help;
  // Rows can be grouped for usage texts printed in parts.
  int group = 0;
};

// getopt_long over a table: the short-option string and the long-option
// array are made from the rows in order.
class option_parser {
 public:
  explicit option_parser(std::span<const tool_option> table);
  // The next option's code, '?' for an option outside the table (or one
  // missing its argument), -1 after the last option.
  int next(int argc, char **argv);
  const std::string &short_options() const { return shorts_; }
  const std::vector<option> &long_options() const { return longs_; }

 private:
  std::string shorts_;
  std::vector<option> longs_;
};

// Prints the help of every row of the group, in table order.
void print_option_help(FILE *stream, std::span<const tool_option> table, int group = 0,
                       const char *fill = "");
