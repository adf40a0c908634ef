// The spec interpreter over small command lines: switch substitution,
// conditions, soft-matched bodies, liveness of overridden switches, removal
// and spec functions.  Only words are built; nothing is run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ocra/driver/driver.h"

// The C flavour's hooks, which the driver's library leaves to the program.
const int lang_specific_extra_outfiles = 0;
void lang_specific_driver(std::vector<decoded_option> &, int *) {}
int lang_specific_pre_link() { return 0; }

namespace {

// One row of a table-driven test. The options are what a user would type after the program name,
// and words must equal the joined result exactly; an empty string expects that the spec yields no
// word.
struct spec_case {
  const char *label;
  std::vector<const char *> options;
  const char *spec;
  const char *words;  // the words built, joined by single blanks
};

// Decodes the options into a fresh switch table, as the command line does.
void load_switches(const std::vector<const char *> &options) {
  driver_state &d = driver();
  // Assigning a fresh state through the reference clears the switches, inputs and words left by
  // the previous case, which would otherwise show up in this one.
  d = driver_state();
  // The diagnostic context outlives a case, so it is set up once, when there is no printer yet.
  if (!global_diag_context.printer) init_diagnostic_context(&global_diag_context, 0);
  std::vector<const char *> argv = {"ocra"};
  argv.insert(argv.end(), options.begin(), options.end());
  std::vector<decoded_option> decoded =
      decode_command_line(static_cast<int>(argv.size()), argv.data(), CL_DRIVER);
  option_handlers handlers;
  set_option_handlers(&handlers);
  // Index 0 is skipped because argv[0] holds just the program name put in above.
  for (size_t i = 1; i < decoded.size(); i++) {
    if (decoded[i].opt_index == option_input_file) {
      add_input(decoded[i].arg, nullptr);
      continue;
    }
    read_cmdline_option(&d.options, &d.options_set, &decoded[i], 0, CL_DRIVER, &handlers,
                        &global_diag_context);
  }
  init_builtin_specs();
  // With no input file among the options, infiles is empty and outfiles still gets one empty slot.
  d.outfiles.assign(d.infiles.size() + 1, std::string());
  // The fixed input name is what the specs see: the rows expect %b to give hello, %B to give
  // hello.c and the .c condition to hold.
  set_input("dir/hello.c");
}

// Needs load_switches first, since the spec is run against the state set up there. The words come
// from argbuf; joining them with blanks means that one word holding a blank looks the same as two
// words.
std::string built_words(const char *spec) {
  // An ASSERT macro cannot be used in a function that returns a value, so a nonzero result is
  // recorded as a failure and the words are still compared.
  EXPECT_EQ(run_spec_string(spec, nullptr), 0);
  std::string out;
  for (const std::string &w : driver().argbuf) {
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

class Spec : public ::testing::TestWithParam<spec_case> {};

TEST_P(Spec, Words) {
  const spec_case &c = GetParam();
  load_switches(c.options);
  EXPECT_EQ(built_words(c.spec), c.words);
}

// Some rows rest on small differences. Version fields compare as numbers: 1.10 is at least 1.9,
// and 2.10.3 is not below 2.9, so that row yields nothing. The ordered list keeps the command
// line's order across -I and -D. Of the four words given to pass-through-libs, -lm and x.a come
// out, while y.o and a bare -l are dropped.
const spec_case spec_cases[] = {
    {"switch_with_argument", {"-o", "out"}, "%{o*}", "-o out"},
    {"soft_match_keeps_argument", {"-c", "-o", "out"}, "%{c|S:%{o*:%*}}", "out"},
    {"exact_cpu_only", {"-mcpu=leon3v7"}, "%{mcpu=leon3:-Aleon}", ""},
    {"starred_cpu", {"-mcpu=leon3v7"}, "%{mcpu*:yes}", "yes"},
    {"earlier_O_overridden", {"-O1", "-O2"}, "%{O1:one} %{O2:two}", "two"},
    // A one-letter prefix is always live, so every -O is passed on.
    {"all_O_substituted", {"-O1", "-O2"}, "%{O*}", "-O1 -O2"},
    {"later_negative_wins", {"-fno-common", "-fcommon"}, "%{f*}", "-fcommon"},
    {"later_positive_loses", {"-fcommon", "-fno-common"}, "%{f*}", "-fno-common"},
    {"negated_condition", {}, "%{!c:link}", "link"},
    {"suffix_condition", {}, "%{.c:C source}", "C source"},
    {"n_way_otherwise", {"-S"}, "%{c:one;S:two;:three}", "two"},
    {"n_way_falls_through", {}, "%{c:one;S:two;:three}", "three"},
    {"ordered_list", {"-Ifoo", "-Dx", "-Ibar"}, "%{I*&D*}", "-I foo -D x -I bar"},
    {"basename_and_suffix", {}, "%b.s %B %O", "hello.s hello.c .o"},
    {"removed_switch_not_emitted", {"-fdump-final-insns"}, "%<fdump-final-insns %{fdump*}", ""},
    {"named_spec", {"-mcpu=leon3"}, "%(asm_cpu)", "-Aleon"},
    {"unknown_named_spec", {}, "a %(no_such_spec) b", "a b"},
    {"d_given_as_separate_word", {"-D", "FOO"}, "%{DFOO:seen}", "seen"},
    {"replace_extension", {}, "%:replace-extension(dir.x/name.c .dwo)", "dir.x/name.dwo"},
    {"replace_extension_dir_dot", {}, "%:replace-extension(dir.x/name .dwo)", "dir.x/name.dwo"},
    {"pass_through_libs",
     {},
     "%:pass-through-libs(-lm x.a y.o -l)",
     "-plugin-opt=-pass-through=-lm -plugin-opt=-pass-through=x.a"},
    {"version_compare_no_switch", {}, "%:version-compare(!< 1.2 mfoo= yes)", "yes"},
    {"version_compare_at_least", {"-mfoo=1.10"}, "%:version-compare(>= 1.9 mfoo= yes)", "yes"},
    {"version_compare_numeric_fields", {"-mfoo=2.10.3"}, "%:version-compare(< 2.9 mfoo= yes)", ""},
    {"version_compare_range", {"-mfoo=0.0.0"}, "%:version-compare(>< 0 1 mfoo= in)", "in"},
    {"escaped_percent", {}, "100%%", "100%"},
};

// The label becomes part of the test name, so it must be unique within the table and hold just
// letters, digits and underscores; gtest stops the program otherwise.
INSTANTIATE_TEST_SUITE_P(Driver, Spec, ::testing::ValuesIn(spec_cases),
                         [](const auto &tp) { return std::string(tp.param.label); });

// A text the version pattern refuses ends the driver.
struct bad_version {
  const char *label;
  const char *option;
  const char *spec;
  // Part of a regular expression, so a point in the version text is written escaped: "1\\."
  // matches the text 1. and nothing looser.
  const char *shown;
};

// The bad text may stand on either side of the comparison: zero_led_field has a valid switch
// value, 1.2, and the refused 1.02 is in the spec.
const bad_version bad_versions[] = {
    {"leading_zero", "-mfoo=01", "%:version-compare(>= 1 mfoo= yes)", "01"},
    {"trailing_point", "-mfoo=1.", "%:version-compare(>= 1 mfoo= yes)", "1\\."},
    {"zero_led_field", "-mfoo=1.2", "%:version-compare(>= 1.02 mfoo= yes)", "1\\.02"},
    {"empty_field", "-mfoo=1..2", "%:version-compare(>= 1 mfoo= yes)", "1\\.\\.2"},
};

class BadVersion : public ::testing::TestWithParam<bad_version> {};

TEST_P(BadVersion, IsFatal) {
  const bad_version &c = GetParam();
  // The block runs in a child process, so its exit and its changes to the driver state do not
  // reach the other tests. The printer is pointed at stderr because that is the stream EXPECT_EXIT
  // matches.
  EXPECT_EXIT(
      {
        load_switches({c.option});
        global_diag_context.printer->buffer.stream = stderr;
        built_words(c.spec);
      },
      testing::ExitedWithCode(1),
      std::string("fatal error: invalid version number '") + c.shown + "'");
}

INSTANTIATE_TEST_SUITE_P(Driver, BadVersion, ::testing::ValuesIn(bad_versions),
                         [](const auto &tp) { return std::string(tp.param.label); });

// Spec functions given the wrong number of arguments end the driver.
struct bad_call {
  const char *label;
  const char *spec;
  // Used as a regular expression too, but these texts hold no special characters and match
  // literally.
  const char *message;
};

// The rows step just outside the accepted counts: replace-extension fails with one and with three
// arguments, auxbase-opt with none and with two, and the last two functions with a single one.
const bad_call bad_calls[] = {
    {"replace_extension_one", "%:replace-extension(x.c)",
     "fatal error: too few arguments to %:replace-extension"},
    {"replace_extension_three", "%:replace-extension(x.c .o .s)",
     "fatal error: too many arguments to %:replace-extension"},
    {"auxbase_none", "%:compare-debug-auxbase-opt()",
     "fatal error: too few arguments to %:compare-debug-auxbase-opt"},
    {"auxbase_two", "%:compare-debug-auxbase-opt(a.gk b.gk)",
     "fatal error: too many arguments to %:compare-debug-auxbase-opt"},
    {"self_opt_argument", "%:compare-debug-self-opt(x)",
     "fatal error: too many arguments to %:compare-debug-self-opt"},
    {"dump_opt_argument", "%:compare-debug-dump-opt(x)",
     "fatal error: too many arguments to %:compare-debug-dump-opt"},
};

class BadCall : public ::testing::TestWithParam<bad_call> {};

TEST_P(BadCall, IsFatal) {
  const bad_call &c = GetParam();
  EXPECT_EXIT(
      {
        load_switches({});
        global_diag_context.printer->buffer.stream = stderr;
        built_words(c.spec);
      },
      testing::ExitedWithCode(1), c.message);
}

INSTANTIATE_TEST_SUITE_P(Driver, BadCall, ::testing::ValuesIn(bad_calls),
                         [](const auto &tp) { return std::string(tp.param.label); });

TEST(SpecFiles, DefineAppendsWithPlusBlank) {
  load_switches({});
  define_spec("lib", "+ -lextra", true);
  // " -lextra" is eight characters long, so just the tail is compared and the built-in text ahead
  // of it may change freely. A value shorter than eight characters would make substr throw.
  EXPECT_EQ(std::string(spec_value("lib")).substr(std::string(spec_value("lib")).size() - 8),
            " -lextra");
  // Without the leading plus the new text replaces the whole value, including what the first call
  // appended.
  define_spec("lib", "-lonly", true);
  EXPECT_STREQ(spec_value("lib"), "-lonly");
}

TEST(Compilers, SuffixesAndLanguages) {
  load_switches({});
  // Fills the compiler table that the lookups below search, so it has to come before them.
  copy_builtin_compilers();
  const compiler_entry *c = find_compiler_for_input("a.cc", 4, nullptr);
  ASSERT_NE(c, nullptr);
  EXPECT_STREQ(c->suffix, "@c++");
  c = find_compiler_for_input("a.f", 3, nullptr);
  ASSERT_NE(c, nullptr);
  EXPECT_STREQ(c->spec, "#Fortran");
  c = find_compiler_for_input("a.c", 3, nullptr);
  ASSERT_NE(c, nullptr);
  EXPECT_STREQ(c->suffix, "@c");
  // A library option is no source file: even with the language given as "*", no compiler may be
  // found for it.
  EXPECT_EQ(find_compiler_for_input("-lm", 3, "*"), nullptr);
}

}  // namespace
