// Decoding of command-line words against the generated option table:
// lookups, prefix mappings, aliases, argument checks and cancellation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ocra/driver/opts.h"
#include "tests/support/param_name.h"

namespace {

// Compares the full name including its dashes, so "-I" and "--param" are written as on a command
// line. A miss is a non-fatal failure that returns option_unknown, so the calling test runs on and
// reports its own mismatch too.
size_t row(const char *name) {
  for (size_t i = 0; i < OPTION_COUNT; i++)
    if (strcmp(option_table[i].name, name) == 0) return i;
  ADD_FAILURE() << "no row " << name;
  return option_unknown;
}

// Strict less-than between neighbours also rules out duplicate names, which an ordering test with
// less-or-equal would let through.
TEST(OptionTable, SortedWithDerivedLengthsAndChains) {
  for (size_t i = 1; i < OPTION_COUNT; i++)
    EXPECT_LT(strcmp(option_table[i - 1].name, option_table[i].name), 0) << i;
  for (size_t i = 0; i < OPTION_COUNT; i++) {
    const option_row &r = option_table[i];
    // The stored length leaves out the leading dash: "-o" has length 1 and "--param" has 6.
    EXPECT_EQ(r.name_length, strlen(r.name) - 1);
    // OPTION_COUNT is the end marker of a chain, so it must not be used as an index. Any other
    // value names a row that accepts a joined argument and whose whole name is a prefix of this
    // one.
    if (r.back_chain != OPTION_COUNT) {
      const option_row &b = option_table[r.back_chain];
      EXPECT_TRUE(b.flags & CL_JOINED) << r.name;
      EXPECT_EQ(strncmp(r.name, b.name, strlen(b.name)), 0) << r.name;
    }
  }
  // Counts the rows with the CL_DRIVER flag. Adding or removing such a row, or changing that flag
  // on one, means updating the number below.
  int driver_rows = 0;
  for (const option_row &r : option_table) driver_rows += (r.flags & CL_DRIVER) != 0;
  EXPECT_EQ(driver_rows, 161);
}

// One call of decode_cmdline_option and everything expected from it. The value is 0 for a negated
// switch, 1 for a plain one, the parsed number or enumeration value where the argument has one,
// and -1 for a number that does not parse.
struct decode_case {
  const char *label;
  std::vector<const char *> words;
  unsigned mask;
  const char *option;  // row name, or null for a special index
  // Read only when option is null; rows that name an option put 0 here as a filler.
  size_t special;
  // Null means the decoded argument must itself be null, which differs from an empty one: "-Wl,"
  // expects "".
  const char *arg;
  int value;
  int errors;
  // Words used up, the option itself included: 2 for "-I" "dir", but 1 for "-I" with nothing after
  // it.
  size_t consumed;
};

// Instantiated below under the prefix Options, so these run as Options/Decode and stay apart from
// the plain TEST(Decode, ...) cases further down.
class Decode : public ::testing::TestWithParam<decode_case> {};

TEST_P(Decode, Item) {
  const decode_case &c = GetParam();
  std::vector<const char *> words = c.words;
  // The call takes no word count, so the null is what marks the end. The missing_path case relies
  // on it: "-I" followed by null gives OPT_ERR_MISSING_ARG.
  words.push_back(nullptr);
  decoded_option d;
  size_t consumed = decode_cmdline_option(words.data(), c.mask, &d);
  EXPECT_EQ(consumed, c.consumed);
  size_t want = c.option ? row(c.option) : c.special;
  // Special indices such as option_unknown have no row in the table, so the message looks up a
  // name only below OPTION_COUNT.
  EXPECT_EQ(d.opt_index, want) << (d.opt_index < OPTION_COUNT ? option_table[d.opt_index].name
                                                              : "special");
  if (c.arg)
    EXPECT_STREQ(d.arg, c.arg);
  else
    EXPECT_EQ(d.arg, nullptr);
  EXPECT_EQ(d.value, c.value);
  // The whole error set is compared, not single bits. OPT_ERR_WRONG_LANG does not stop decoding:
  // "-fmax-errors=0x10" under CL_DRIVER still yields 16 along with that bit.
  EXPECT_EQ(d.errors, c.errors);
}

// An unknown word comes back whole as the argument: "-fno-bogus" keeps its "no-" and has value 1.
// A unique abbreviation such as "--hel" resolves, while ambiguous "--ver" is unknown. "-d" "x"
// becomes -foutput-class-dir=, but "-dx" stays -d, and "--dump" "x" stops at -d without following
// that second alias. The same "-mcpu=native" gives 21 for the driver and an enumeration error for
// the target, so the mask matters as much as the words.
const decode_case decode_cases[] = {
    {"unknown_negative", {"-fno-bogus"}, CL_DRIVER, nullptr, option_unknown, "-fno-bogus", 1, 0, 1},
    {"long_no_is_f_negative",
     {"--no-exceptions"},
     CL_DRIVER,
     "-fexceptions",
     0,
     nullptr,
     0,
     OPT_ERR_WRONG_LANG,
     1},
    {"machine_two_words",
     {"--machine", "no-fpu"},
     CL_DRIVER,
     "-mfpu",
     0,
     nullptr,
     0,
     OPT_ERR_WRONG_LANG,
     2},
    {"std_two_words",
     {"--std", "c99"},
     CL_DRIVER,
     "-std=c99",
     0,
     nullptr,
     1,
     OPT_ERR_WRONG_LANG,
     2},
    {"abbreviated_help", {"--hel"}, CL_DRIVER, "--help", 0, nullptr, 1, 0, 1},
    {"ambiguous_ver", {"--ver"}, CL_DRIVER, nullptr, option_unknown, "--ver", 1, 0, 1},
    {"ambiguous_out", {"--out"}, CL_DRIVER, nullptr, option_unknown, "--out", 1, 0, 1},
    {"ambiguous_print_multi",
     {"--print-multi"},
     CL_DRIVER,
     nullptr,
     option_unknown,
     "--print-multi",
     1,
     0,
     1},
    {"joined_sysroot", {"--sysroot=/x"}, CL_DRIVER, "--sysroot=", 0, "/x", 1, 0, 1},
    {"no_negative_form",
     {"-mno-cpu=v8"},
     CL_DRIVER,
     nullptr,
     option_unknown,
     "-mno-cpu=v8",
     1,
     OPT_ERR_NEGATIVE,
     1},
    {"separate_path", {"-I", "dir"}, CL_DRIVER, "-I", 0, "dir", 1, OPT_ERR_WRONG_LANG, 2},
    {"missing_path",
     {"-I"},
     CL_DRIVER,
     "-I",
     0,
     nullptr,
     1,
     OPT_ERR_MISSING_ARG | OPT_ERR_WRONG_LANG,
     1},
    {"bad_unsigned",
     {"-fmax-errors=x"},
     CL_DRIVER,
     "-fmax-errors=",
     0,
     "x",
     -1,
     OPT_ERR_UINT_ARG | OPT_ERR_WRONG_LANG,
     1},
    {"hex_unsigned",
     {"-fmax-errors=0x10"},
     CL_DRIVER,
     "-fmax-errors=",
     0,
     "0x10",
     16,
     OPT_ERR_WRONG_LANG,
     1},
    {"bad_enum",
     {"-fvisibility=bad"},
     CL_DRIVER,
     "-fvisibility=",
     0,
     "bad",
     1,
     OPT_ERR_ENUM_ARG | OPT_ERR_WRONG_LANG,
     1},
    {"native_for_driver",
     {"-mcpu=native"},
     CL_DRIVER,
     "-mcpu=",
     0,
     "native",
     21,
     OPT_ERR_WRONG_LANG,
     1},
    {"native_not_for_target",
     {"-mcpu=native"},
     CL_TARGET,
     "-mcpu=",
     0,
     "native",
     1,
     OPT_ERR_ENUM_ARG,
     1},
    {"ignored_pthread", {"-pthread"}, CL_DRIVER, nullptr, option_ignored, nullptr, 1, 0, 1},
    {"color_alias",
     {"-fdiagnostics-color"},
     CL_DRIVER,
     "-fdiagnostics-color=",
     0,
     "always",
     1,
     OPT_ERR_WRONG_LANG,
     1},
    {"color_alias_negative",
     {"-fno-diagnostics-color"},
     CL_DRIVER,
     "-fdiagnostics-color=",
     0,
     "never",
     0,
     OPT_ERR_WRONG_LANG,
     1},
    {"format_alias", {"-Wformat"}, CL_DRIVER, "-Wformat=", 0, "1", 1, OPT_ERR_WRONG_LANG, 1},
    {"format_alias_negative",
     {"-Wno-format"},
     CL_DRIVER,
     "-Wformat=",
     0,
     "0",
     0,
     OPT_ERR_WRONG_LANG,
     1},
    {"param_joined_to_separate",
     {"--param=x=1"},
     CL_DRIVER,
     "--param",
     0,
     "x=1",
     1,
     OPT_ERR_WRONG_LANG,
     1},
    {"d_separate_is_alias",
     {"-d", "x"},
     CL_DRIVER,
     "-foutput-class-dir=",
     0,
     "x",
     1,
     OPT_ERR_WRONG_LANG,
     2},
    {"dump_stops_at_d", {"--dump", "x"}, CL_DRIVER, "-d", 0, "x", 1, OPT_ERR_WRONG_LANG, 2},
    {"d_joined_stays", {"-dx"}, CL_DRIVER, "-d", 0, "x", 1, OPT_ERR_WRONG_LANG, 1},
    {"output_alias", {"--output", "a.out"}, CL_DRIVER, "-o", 0, "a.out", 1, 0, 2},
    {"wl_keeps_commas", {"-Wl,-Map,x"}, CL_DRIVER, "-Wl,", 0, "-Map,x", 1, 0, 1},
    {"optional_empty_joined", {"-Wl,"}, CL_DRIVER, "-Wl,", 0, "", 1, 0, 1},
    {"write_deps_no_arg_in_driver",
     {"-MD", "f"},
     CL_DRIVER,
     "-MD",
     0,
     nullptr,
     1,
     OPT_ERR_WRONG_LANG,
     1},
};

// The labels become test names, so each must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Options, Decode, ::testing::ValuesIn(decode_cases),
                         [](const auto &tp) { return std::string(tp.param.label); });

// Runs a whole command line through decoding and cancellation, and returns the original texts of
// the options left, in order. The list is taken by value because the program name is put in front
// of it.
std::vector<std::string> surviving(std::vector<const char *> words) {
  words.insert(words.begin(), "ocra");
  std::vector<decoded_option> d =
      decode_command_line(static_cast<int>(words.size()), words.data(), CL_DRIVER);
  std::vector<std::string> out;
  // Entry 0 is the program name, so the results start at 1.
  for (size_t i = 1; i < d.size(); i++) out.push_back(d[i].orig_option_with_args_text);
  return out;
}

// An option can be cancelled by its own negative or by a different option of the same group, as
// -fPIC is by -fpie. Repeated "-Wl," options accumulate instead. In the last case -pie is dropped
// although an input file stands between it and -shared, and the input keeps its place.
TEST(Cancellation, LaterFormWins) {
  EXPECT_EQ(surviving({"-fexceptions", "-fno-exceptions"}),
            std::vector<std::string>{"-fno-exceptions"});
  EXPECT_EQ(surviving({"-fPIC", "-fpie"}), std::vector<std::string>{"-fpie"});
  EXPECT_EQ(surviving({"-Wl,a", "-Wl,b"}), (std::vector<std::string>{"-Wl,a", "-Wl,b"}));
  EXPECT_EQ(surviving({"-pie", "x.c", "-shared"}), (std::vector<std::string>{"x.c", "-shared"}));
}

// A lone "-" is an input file, not an unknown option.
TEST(Cancellation, InputsAndDash) {
  std::vector<const char *> words = {"ocra", "-", "x.c"};
  std::vector<decoded_option> d = decode_command_line(3, words.data(), CL_DRIVER);
  // Fatal on a wrong size, because the lines below index the first three entries.
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].opt_index, option_program_name);
  EXPECT_EQ(d[1].opt_index, option_input_file);
  EXPECT_EQ(d[2].opt_index, option_input_file);
}

// Without the quotes the text would end in a bare blank and hide that an empty argument was given.
TEST(Decode, EmptySeparateWordIsShownQuoted) {
  const char *words[] = {"-I", "", nullptr};
  decoded_option d;
  decode_cmdline_option(words, CL_DRIVER, &d);
  EXPECT_STREQ(d.orig_option_with_args_text, "-I \"\"");
}

// The old spelling never shows up as the resulting index: the decoded option is the new one, and
// the warning text is the only trace of the rename.
TEST(Decode, RenamedOptionWarnsAndBecomesTarget) {
  const char *words[] = {"-fhandle-exceptions", nullptr};
  decoded_option d;
  decode_cmdline_option(words, CL_DRIVER, &d);
  EXPECT_EQ(d.opt_index, row("-fexceptions"));
  ASSERT_NE(d.warning_message, nullptr);
  EXPECT_STREQ(d.warning_message,
               "-fhandle-exceptions has been renamed -fexceptions (and is now on by default)");
}

// generate_option builds a decoded option from a row, an argument and a value, with no words to
// parse. Value 0 puts "no-" after "-f". A separate argument is shown after a blank, as in "-o
// a.out", while a joined one is part of the first canonical word, as in "-mcpu=v8".
TEST(Canonical, NegativeSpellingAndJoinedArgument) {
  decoded_option d;
  generate_option(row("-fexceptions"), nullptr, 0, CL_DRIVER, &d);
  EXPECT_STREQ(d.canonical_option[0], "-fno-exceptions");
  generate_option(row("-o"), "a.out", 1, CL_DRIVER, &d);
  EXPECT_STREQ(d.orig_option_with_args_text, "-o a.out");
  generate_option(row("-mcpu="), "v8", 1, CL_DRIVER, &d);
  EXPECT_STREQ(d.canonical_option[0], "-mcpu=v8");
  EXPECT_EQ(d.errors, OPT_ERR_WRONG_LANG);
}

// Names of an enumeration value: a canonical one first (driver-only names
// only for the driver), else the first name with the value.
TEST(Enumeration, NameOfValue) {
  // In the third field, 1 marks the canonical name and 2 a driver-only one. So "uno" beats the
  // earlier "one" for value 1, "two" beats "deux" by position, and "tri" is found for 3 only under
  // CL_DRIVER, with "three" as the fallback. The null name ends the list.
  const option_enum_value values[] = {{"one", 1, 0},  {"uno", 1, 1},     {"two", 2, 0},
                                      {"deux", 2, 0}, {"tri", 3, 2 | 1}, {"three", 3, 0},
                                      {nullptr, 0, 0}};
  struct name_case {
    int value;
    unsigned mask;
    const char *name;
    bool canonical;
  };
  const name_case cases[] = {
      {1, 0, "uno", true},         {2, 0, "two", false},   {3, 0, "three", false},
      {3, CL_DRIVER, "tri", true}, {4, 0, nullptr, false},
  };
  for (const name_case &c : cases) {
    // Reset for each case, so that value 4, which has no name, is seen to leave it null.
    const char *name = nullptr;
    EXPECT_EQ(enum_name_of_value(values, c.value, &name, c.mask), c.canonical) << c.value;
    if (c.name)
      EXPECT_STREQ(name, c.name) << c.value;
    else
      EXPECT_EQ(name, nullptr);
  }
}

// An empty argument counts as 0, but "0x" without digits is an error, reported as -1. A
// hexadecimal digit without the prefix spoils the whole word, so "1a" is -1 and not 1.
TEST(UnsignedArgument, Forms) {
  EXPECT_EQ(parse_unsigned_argument("12"), 12);
  EXPECT_EQ(parse_unsigned_argument(""), 0);
  EXPECT_EQ(parse_unsigned_argument("0x1F"), 31);
  EXPECT_EQ(parse_unsigned_argument("0x"), -1);
  EXPECT_EQ(parse_unsigned_argument("1a"), -1);
}

}  // namespace
