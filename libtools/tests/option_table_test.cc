// Tests of the option tables: the parser made from a table accepts exactly
// the table's short and long forms with their own argument kinds, and the
// usage lines come out of the same rows in order, by group, with the fill.
#include "libtools/option_table.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

enum : int { OPTION_LONG_ONLY = 300 };

constexpr tool_option table[] = {
    {'a', "all", no_argument, no_argument, "  -a, --all     Everything"},
    {'C', "demangle", optional_argument, no_argument, "  -C, --demangle[=STYLE]\n  (more)"},
    {'f', "format", required_argument, required_argument, "  -f FORMAT     Default %s"},
    {'W', "dwarf", optional_argument, optional_argument, nullptr},
    {'x', nullptr, no_argument, required_argument, "  -x ARG        Short only", 1},
    {OPTION_LONG_ONLY, "long-only", required_argument, no_short, "      --long-only=N", 1},
    {'a', "everything", no_argument, no_short, nullptr},
    {0, nullptr, no_argument, no_short, "  @FILE         Options from FILE"},
};

// Every option the parser reports for a command line, with its argument.
std::vector<std::pair<int, std::string>> parse(std::vector<std::string> words) {
  std::vector<char *> argv;
  words.insert(words.begin(), "prog");
  for (std::string &w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  option_parser parser(table);
  optind = 0;  // a fresh scan
  opterr = 0;
  std::vector<std::pair<int, std::string>> seen;
  int c;
  while ((c = parser.next(static_cast<int>(argv.size()) - 1, argv.data())) != -1)
    seen.emplace_back(c, optarg != nullptr ? optarg : "-");
  return seen;
}

using seen_list = std::vector<std::pair<int, std::string>>;

TEST(OptionParser, FormsComeFromTheRows) {
  option_parser parser(table);
  EXPECT_EQ(parser.short_options(), "aCf:W::x:");
  std::vector<std::string> names;
  for (const option &o : parser.long_options())
    if (o.name != nullptr) names.emplace_back(o.name);
  EXPECT_EQ(names, (std::vector<std::string>{"all", "demangle", "format", "dwarf", "long-only",
                                             "everything"}));
  EXPECT_EQ(parser.long_options().back().name, nullptr);
}

TEST(OptionParser, ShortAndLongFormsKeepTheirOwnArgumentKinds) {
  // -C takes no argument, --demangle an optional one; -W takes one attached.
  EXPECT_EQ(parse({"-C", "auto", "--demangle=java", "-Wli", "-W"}),
            (seen_list{{'C', "-"}, {'C', "java"}, {'W', "li"}, {'W', "-"}}));
  EXPECT_EQ(parse({"-fsysv", "--format", "bsd", "-x", "32_64", "--long-only=3"}),
            (seen_list{{'f', "sysv"}, {'f', "bsd"}, {'x', "32_64"}, {OPTION_LONG_ONLY, "3"}}));
}

TEST(OptionParser, AliasesAndAbbreviationsGiveTheRowCode) {
  EXPECT_EQ(parse({"--everything", "--al", "--long=7"}),
            (seen_list{{'a', "-"}, {'a', "-"}, {OPTION_LONG_ONLY, "7"}}));
}

TEST(OptionParser, FormsOutsideTheTableAreRefused) {
  // --x has no long form, -l no short one, and -f needs its argument.
  EXPECT_EQ(parse({"--x"}), (seen_list{{'?', "-"}}));
  EXPECT_EQ(parse({"-l"}), (seen_list{{'?', "-"}}));
  EXPECT_EQ(parse({"-f"}), (seen_list{{'?', "-"}}));
}

TEST(OptionHelp, RowsOfTheGroupInTableOrderWithTheFill) {
  char *text = nullptr;
  size_t size = 0;
  FILE *stream = open_memstream(&text, &size);
  ASSERT_NE(stream, nullptr);
  print_option_help(stream, table, 0, "bsd");
  std::fputs("--\n", stream);
  print_option_help(stream, table, 1);
  std::fclose(stream);
  EXPECT_EQ(std::string(text, size),
            "  -a, --all     Everything\n"
            "  -C, --demangle[=STYLE]\n  (more)\n"
            "  -f FORMAT     Default bsd\n"
            "  @FILE         Options from FILE\n"
            "--\n"
            "  -x ARG        Short only\n"
            "      --long-only=N\n");
  std::free(text);
}

}  // namespace
