// The machine interface's line parser, option scanner and value readers:
// tokens, general options, quoted arguments and their errors, and the
// command table's lookup.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_parse.h"
#include "zeksupport/common_exceptions.h"

namespace zektest {
namespace {

struct parse_case {
  const char *name;
  const char *line;
  int kind;
  const char *token;
  const char *command;
  std::vector<std::string> args;
  int thread = -1, frame = -1, group = -1, all = 0;
};

class MiParse : public ::testing::TestWithParam<parse_case> {};

TEST_P(MiParse, Splits) {
  const parse_case &c = GetParam();
  std::string token;
  std::unique_ptr<mi_parsed_command> p = mi_parse_command(c.line, &token);
  EXPECT_EQ(token, c.token);
  EXPECT_EQ(p->command_kind, c.kind);
  EXPECT_EQ(p->command, c.command);
  if (c.kind == 0 && p->row->handler) {
    std::vector<std::string> got(p->arg_texts.begin(), p->arg_texts.end());
    EXPECT_EQ(got, c.args);
    ASSERT_EQ(p->argv.size(), c.args.size() + 1);
    EXPECT_EQ(p->argv.back(), nullptr);
    EXPECT_EQ(p->argc, static_cast<int>(c.args.size()));
  } else if (c.kind == 0) {
    EXPECT_EQ(p->args, c.args.empty() ? "" : c.args[0]);
  }
  EXPECT_EQ(p->thread, c.thread);
  EXPECT_EQ(p->frame, c.frame);
  EXPECT_EQ(p->thread_group, c.group);
  EXPECT_EQ(p->all, c.all);
}

const parse_case parse_cases[] = {
    {"token", "123-break-list", 0, "123", "break-list", {}},
    {"blanks_no_token", "   -break-list", 0, "", "break-list", {}},
    {"cli_with_token", "123info frame", 1, "123", "info frame", {}},
    {"blank_before_dash_is_cli", "7 -break-list", 1, "7", "-break-list", {}},
    {"thread_and_frame",
     "-stack-info-frame --thread 2 --frame 0",
     0,
     "",
     "stack-info-frame",
     {},
     2,
     0},
    {"all_then_thread",
     "-exec-continue --all --thread 1",
     0,
     "",
     "exec-continue",
     {},
     1,
     -1,
     -1,
     1},
    {"thread_then_all",
     "-exec-continue --thread 1 --all",
     0,
     "",
     "exec-continue",
     {},
     1,
     -1,
     -1,
     1},
    {"group", "-exec-run --thread-group i2 --start", 0, "", "exec-run", {"--start"}, -1, -1, 2},
    {"quoted", "-interpreter-exec \"a b\\\"c\" d", 0, "", "interpreter-exec", {"a b\"c", "d"}},
    {"escapes", "-interpreter-exec \"\\t\\101\\e\\\\\"", 0, "", "interpreter-exec", {"\tAe\\"}},
    {"dashdash_kept", "-interpreter-exec -- -x", 0, "", "interpreter-exec", {"--", "-x"}},
    {"pass_through_text",
     "-break-condition 1 \"x == 2\"",
     0,
     "",
     "break-condition",
     {"1 \"x == 2\""}},
};

INSTANTIATE_TEST_SUITE_P(Cases, MiParse, ::testing::ValuesIn(parse_cases),
                         [](const auto &p) { return std::string(p.param.name); });

struct error_case {
  const char *name;
  std::string line;
  const char *token;
  const char *message;
  zek_error_code code = ERRCODE_GENERIC;
};

class MiParseError : public ::testing::TestWithParam<error_case> {};

TEST_P(MiParseError, Refuses) {
  const error_case &c = GetParam();
  std::string token = "unset";
  try {
    mi_parse_command(c.line.c_str(), &token);
    ADD_FAILURE() << "no error";
  } catch (const zek_exception &ex) {
    EXPECT_STREQ(ex.what(), c.message);
    EXPECT_EQ(ex.error, c.code);
  }
  EXPECT_EQ(token, c.token);
}

const error_case error_cases[] = {
    {"undefined", "12-foo", "12", "Undefined MI command: foo", ERRCODE_UNDEFINED_COMMAND},
    {"lone_dash", "-", "", "Undefined MI command: ", ERRCODE_UNDEFINED_COMMAND},
    {"high_bytes", "-br\351ak", "", "Undefined MI command: br\351ak", ERRCODE_UNDEFINED_COMMAND},
    {"longer_name", "-break-insertx", "", "Undefined MI command: break-insertx",
     ERRCODE_UNDEFINED_COMMAND},
    {"thread_junk", "-thread-info --thread 2x", "", "Invalid value for the '--thread' option"},
    {"thread_too_big", "-thread-info --thread 4294967297", "",
     "Invalid value for the '--thread' option"},
    {"frame_too_small", "-thread-info --frame -99999999999", "",
     "Invalid value for the '--frame' option"},
    {"group_without_i", "-thread-info --thread-group 2", "", "Invalid thread group id"},
    {"group_junk", "-thread-info --thread-group i2z", "",
     "Invalid value for the '--thread-group' option"},
    {"duplicate_thread", "-thread-info --thread 1 --thread 2", "", "Duplicate '--thread' option"},
    {"duplicate_frame", "-thread-info --frame 1 --frame 2", "", "Duplicate '--frame' option"},
    {"duplicate_group", "-thread-info --thread-group i1 --thread-group i2", "",
     "Duplicate '--thread-group' option"},
    {"bad_language", "-thread-info --language klingon", "", "Invalid --language argument: klingon"},
    {"auto_language", "-thread-info --language auto", "", "Invalid --language argument: auto"},
    {"unterminated", "9-interpreter-exec \"abc", "9",
     "Problem parsing arguments: interpreter-exec \"abc"},
    {"backslash_at_end", "-interpreter-exec \"abc\\", "",
     "Problem parsing arguments: interpreter-exec \"abc\\"},
    {"octal_zero", "-interpreter-exec \"a\\0\"", "",
     "Problem parsing arguments: interpreter-exec \"a\\0\""},
    {"letters_after_quote", "-interpreter-exec \"a\"b", "",
     "Problem parsing arguments: interpreter-exec \"a\"b"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MiParseError, ::testing::ValuesIn(error_cases),
                         [](const auto &p) { return std::string(p.param.name); });

TEST(MiParseLong, LongTokenIsKept) {
  std::string token;
  std::string line = std::string(10000, '7') + "-foo";
  EXPECT_THROW(mi_parse_command(line.c_str(), &token), zek_exception);
  EXPECT_EQ(token, std::string(10000, '7'));
}

TEST(MiParseLong, ManyArgumentsAreLinear) {
  // 100 000 arguments: each appended once, the vector not re-copied per
  // argument (a hang guard only; no verdict on speed).
  std::string line = "-interpreter-exec";
  for (int i = 0; i < 100000; ++i) line += " a";
  std::string token;
  std::unique_ptr<mi_parsed_command> p = mi_parse_command(line.c_str(), &token);
  EXPECT_EQ(p->argc, 100000);
  EXPECT_STREQ(p->argv[99999], "a");
}

struct getopt_case {
  const char *name;
  std::vector<std::string> argv;
  std::vector<int> found;
  int end;
  const char *error;
};

class MiGetopt : public ::testing::TestWithParam<getopt_case> {};

TEST_P(MiGetopt, Scans) {
  static const mi_option opts[] = {{"a", 1, 0}, {"-start", 2, 0}, {"f", 3, 1}, {nullptr, 0, 0}};
  const getopt_case &c = GetParam();
  std::vector<std::string> storage = c.argv;
  std::vector<char *> argv;
  for (std::string &s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  int oind = 0;
  char *oarg = nullptr;
  std::vector<int> found;
  try {
    int opt;
    while ((opt = mi_getopt_strict("-cmd", static_cast<int>(storage.size()), argv.data(), opts,
                                   &oind, &oarg)) >= 0)
      found.push_back(opt);
    EXPECT_EQ(c.error, nullptr);
  } catch (const zek_exception &ex) {
    ASSERT_NE(c.error, nullptr);
    EXPECT_STREQ(ex.what(), c.error);
    return;
  }
  EXPECT_EQ(found, c.found);
  EXPECT_EQ(oind, c.end);
}

const getopt_case getopt_cases[] = {
    {"none", {}, {}, 0, nullptr},
    {"positional_first", {"x", "-a"}, {}, 0, nullptr},
    {"options_then_positional", {"-a", "--start", "-f", "v", "pos"}, {1, 2, 3}, 4, nullptr},
    {"dashdash_consumed", {"-a", "--", "-a"}, {1}, 2, nullptr},
    {"missing_value", {"-f"}, {}, 0, "-cmd: Option -f requires an argument"},
    {"unknown", {"-zz"}, {}, 0, "-cmd: Unknown option ``zz''"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MiGetopt, ::testing::ValuesIn(getopt_cases),
                         [](const auto &p) { return std::string(p.param.name); });

TEST(MiValues, PrintValues) {
  EXPECT_EQ(mi_read_print_values("0"), PRINT_NO_VALUES);
  EXPECT_EQ(mi_read_print_values("--all-values"), PRINT_ALL_VALUES);
  EXPECT_EQ(mi_read_print_values("2"), PRINT_SIMPLE_VALUES);
  EXPECT_THROW(mi_read_print_values("3"), zek_exception);
  EXPECT_EQ(mi_read_max_results("12"), 12u);
  for (const char *bad : {"", "-1", "1x", "99999999999999999999"})
    EXPECT_THROW(mi_read_max_results(bad), zek_exception) << bad;
}

TEST(MiCommandTable, EveryRowIsFoundAndNothingElse) {
  int rows = 0;
  for (const mi_command *c = mi_command_rows(); c->name; ++c, ++rows) {
    EXPECT_EQ(mi_lookup_command(c->name), c) << c->name;
    EXPECT_EQ(mi_lookup_command((std::string(c->name) + "x").c_str()), nullptr);
    EXPECT_TRUE((c->handler == nullptr) || (c->cli_command == nullptr)) << c->name;
  }
  EXPECT_EQ(rows, 123);
  EXPECT_EQ(mi_lookup_command(""), nullptr);
  EXPECT_EQ(mi_lookup_command("\xe9\xe9"), nullptr);
}

}  // namespace
}  // namespace zektest
