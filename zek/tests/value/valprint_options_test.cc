// Value print options: the settings built from the option table, the same
// table parsing a command's dash options into a local record, and the radix
// settings with their refusals and announcements.
#include "zek/value/valprint_options.h"

#include <gtest/gtest.h>

#include "zek/lang/language.h"

#include <climits>
#include <string>

#include "tests/support/param_name.h"
#include "zek/cli/cli_cmds.h"
#include "zek/support/cli_out.h"
#include "zek/tests/zek_test_env.h"
#include "zek/top/top.h"
#include "zek/value/radix_cmds.h"
#include "zeksupport/common_exceptions.h"

namespace {

// Fixture whose state is mostly global: the user's print options, the radix configuration, the
// command lists and current_uiout. SetUp rebuilds what the commands need and TearDown undoes it,
// so one test's settings don't reach the next. Styling is off and the screen unlimited, which lets
// tests compare output as plain text.
class PrintOptionsTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    cli_styling = false;
    init_screen_size();
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
    builder_ = std::make_unique<cli_ui_out>(&out_);
    current_uiout = builder_.get();
    reset_valprint_options();
    // The radix settings read their numbers as C expressions.
    reset_language_state();
    select_language(language_c);
    // The "set" and "show" prefixes come before the two _initialize calls, because the print and
    // radix settings are reached through setlist and showlist.
    add_prefix_command("set", class_support, no_op_command_handler, "Set.", &cli_lists.setlist,
                       "set ", 0, &cli_lists.cmdlist);
    add_prefix_command("show", class_support, no_op_command_handler, "Show.", &cli_lists.showlist,
                       "show ", 0, &cli_lists.cmdlist);
    _initialize_valprint_options();
    _initialize_radix_commands();
  }
  void TearDown() override {
    // Inner lists go first: "print raw" sits inside "print", which sits inside "set" and "show",
    // which sit in cmdlist. Adding another prefix to SetUp means adding its list here, ahead of
    // the list that holds it.
    for (cmd_list *l : {&print_raw_lists().setprintrawlist, &print_raw_lists().showprintrawlist,
                        &cli_lists.setprintlist, &cli_lists.showprintlist, &cli_lists.setlist,
                        &cli_lists.showlist, &cli_lists.cmdlist})
      clear_command_list(l);
    reset_valprint_options();
    // builder_ owns the object this global points to and dies with the fixture, so the pointer
    // must not outlive the test.
    current_uiout = nullptr;
    UiTest::TearDown();
  }
  // Output of the command typed at the terminal, or its error's text.
  std::string run(const char *line) {
    out_.clear();
    try {
      execute_command(line, 1);
    } catch (const zek_exception &ex) {
      // On an error the text already in out_ is dropped and just the message comes back, so a test
      // sees either output or "error: ...", not a mix. Exceptions of other kinds pass through and
      // fail the test.
      return std::string("error: ") + ex.what();
    }
    return out_.string();
  }
  std::unique_ptr<cli_ui_out> builder_;
};

TEST_F(PrintOptionsTest, DefaultsAndCopies) {
  value_print_options o;
  copy_user_print_options(&o);
  EXPECT_EQ(o.pretty_format, pretty_format_default);
  EXPECT_EQ(o.max_elements, 200u);
  EXPECT_EQ(o.repeat_threshold, 10u);
  EXPECT_EQ(o.max_depth, 20);
  EXPECT_TRUE(o.unions && o.addresses && o.static_members && o.symbols && o.finish_print);
  user_print_options.pretty_structs = true;
  // Only pretty_format is turned off; pretty_structs still comes over from the user's record.
  copy_print_options_without_pretty(&o);
  EXPECT_EQ(o.pretty_format, pretty_format_off);
  EXPECT_TRUE(o.pretty_structs);
  // The copy starts again from the user's record, so pretty_format returns to its default although
  // o held pretty_format_off a moment ago.
  copy_print_options_with_format(&o, 'x');
  EXPECT_EQ(o.format, 'x');
  EXPECT_EQ(o.pretty_format, pretty_format_default);
}

// Each setting writes the user's record and shows its own line.
struct setting_case {
  const char *set;
  const char *show;
  // The whole expected output of the show command, final newline included, since the comparison is
  // exact.
  const char *line;
};

// Zero differs between settings: "elements 0" means unlimited, while "max-depth 0" is a real depth
// of 0. "null-stop" without a value means on, and "p" and "pr" check that "print" may be
// abbreviated.
const setting_case setting_cases[] = {
    {"set print address off", "show print address", "Printing of addresses is off.\n"},
    {"set print array on", "show print array", "Pretty formatting of arrays is on.\n"},
    {"set print elements 0", "show print elements",
     "Limit on string chars or array elements to print is unlimited.\n"},
    {"set print elements unlimited", "show print elements",
     "Limit on string chars or array elements to print is unlimited.\n"},
    {"set print elements 4", "show print elements",
     "Limit on string chars or array elements to print is 4.\n"},
    {"set print max-depth unlimited", "show print max-depth",
     "Maximum print depth is unlimited.\n"},
    {"set print max-depth 0", "show print max-depth", "Maximum print depth is 0.\n"},
    {"set print null-stop", "show print null-stop",
     "Printing of char arrays to stop at first null char is on.\n"},
    {"set print object on", "show print object",
     "Printing of object's derived type based on vtable info is on.\n"},
    {"set p pretty on", "show pr pretty", "Pretty formatting of structures is on.\n"},
    {"set print repeats unlimited", "show print repeats",
     "Threshold for repeated print elements is unlimited.\n"},
    {"set print static-members off", "show print static-members",
     "Printing of C++ static members is off.\n"},
    {"set print symbol off", "show print symbol",
     "Printing of symbols when printing pointers is off.\n"},
    {"set print union off", "show print union",
     "Printing of unions interior to structures is off.\n"},
    {"set print vtbl on", "show print vtbl", "Printing of C++ virtual function tables is on.\n"},
    {"set input-radix 16", "show input-radix", "Default input radix for entering numbers is 16.\n"},
    {"set output-radix 8", "show output-radix",
     "Default output radix for printing of values is 8.\n"},
};

class PrintSetting : public PrintOptionsTest, public ::testing::WithParamInterface<setting_case> {};

TEST_P(PrintSetting, SetThenShow) {
  // The text of the set command is ignored, because the radix settings announce themselves and the
  // others need not. A refused set shows up in the next line, as a wrong value.
  run(GetParam().set);
  EXPECT_EQ(run(GetParam().show), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Table, PrintSetting, ::testing::ValuesIn(setting_cases),
                         [](const auto &p) { return testsupport::param_name(p.param.set); });

TEST_F(PrintOptionsTest, SettingsWriteTheUserRecord) {
  run("set print elements unlimited");
  // Unlimited is stored as the largest unsigned value here but as -1 for max_depth, where 0
  // already means something.
  EXPECT_EQ(user_print_options.max_elements, UINT_MAX);
  run("set print max-depth unlimited");
  EXPECT_EQ(user_print_options.max_depth, -1);
  run("set print raw-values on");
  EXPECT_TRUE(user_print_options.raw);
  run("set print address off");
  EXPECT_FALSE(user_print_options.addresses);
}

TEST_F(PrintOptionsTest, CommandOptionsFillALocalRecord) {
  value_print_options local;
  copy_user_print_options(&local);
  // Covers an option with a number, a boolean without a value (meaning on), one with "off", and
  // "unlimited". The "--" ends the options.
  const char *args = "-elements 4 -pretty -array-indexes off -max-depth unlimited -- x + 1";
  EXPECT_TRUE(zek::option::process_command_options(&args,
                                                   zek::option::PROCESS_OPTIONS_REQUIRE_DELIMITER,
                                                   {make_value_print_options_def_group(&local)}));
  // Parsing moves args itself past the "--" and the blank after it, leaving the pointer at the
  // expression.
  EXPECT_STREQ(args, "x + 1");
  EXPECT_EQ(local.max_elements, 4u);
  EXPECT_TRUE(local.pretty_structs);
  EXPECT_EQ(local.max_depth, -1);
  // The user's record is untouched.
  EXPECT_EQ(user_print_options.max_elements, 200u);
  EXPECT_FALSE(user_print_options.pretty_structs);
  // A null record is enough for help, which reads names from the table and stores nothing. Index
  // 13 is the last of the 14 entries, so a new option changes the count and perhaps these
  // positions.
  zek::option::option_def_group help = make_value_print_options_def_group(nullptr);
  EXPECT_EQ(help.count, 14u);
  EXPECT_STREQ(help.options[0].name, "address");
  EXPECT_STREQ(help.options[13].name, "vtbl");
}

TEST_F(PrintOptionsTest, OutputRadix) {
  // The announcement gives one number in three bases: sixteen is 10 in hex and 20 in octal.
  EXPECT_EQ(run("set output-radix 16"), "Output radix now set to decimal 16, hex 10, octal 20.\n");
  EXPECT_EQ(user_print_options.output_format, 'x');
  EXPECT_EQ(radix_config.output_radix, 16u);
  run("set output-radix 8");
  EXPECT_EQ(user_print_options.output_format, 'o');
  EXPECT_EQ(run("set output-radix 2"),
            "error: Unsupported output radix ``decimal 2''; output radix unchanged.");
  // The radix in effect and the variable the set command writes are separate. A refusal has to
  // leave both at 8, or "show output-radix" would report a radix that isn't used.
  EXPECT_EQ(radix_config.output_radix, 8u);
  EXPECT_EQ(radix_config.output_radix_setting, 8u);
  EXPECT_EQ(user_print_options.output_format, 'o');
  run("set output-radix 10");
  // Radix 10 is stored as format 0, meaning no forced format, rather than as 'd'.
  EXPECT_EQ(user_print_options.output_format, 0);
}

TEST_F(PrintOptionsTest, InputRadix) {
  EXPECT_EQ(run("set input-radix 1"),
            "error: Nonsense input radix ``decimal 1''; input radix unchanged.");
  EXPECT_EQ(radix_config.input_radix_setting, 10u);
  // Base 2 is accepted for input although OutputRadix shows it refused for output.
  EXPECT_EQ(run("set input-radix 2"), "Input radix now set to decimal 2, hex 2, octal 2.\n");
  EXPECT_EQ(radix_config.input_radix, 2u);
  // The radices differ here, so each gets its own line; equal ones share a single line, as
  // BothRadices checks.
  EXPECT_EQ(run("show radix"),
            "Input radix set to decimal 2, hex 2, octal 2.\n"
            "Output radix set to decimal 10, hex a, octal 12.\n");
}

TEST_F(PrintOptionsTest, BothRadices) {
  run("set input-radix 16");
  // Without an argument both radices go back to ten, whatever they were; input was 16 just before.
  EXPECT_EQ(run("set radix"), "Input and output radices now set to decimal 10, hex a, octal 12.\n");
  EXPECT_EQ(radix_config.input_radix, 10u);
  EXPECT_EQ(run("set radix 16"),
            "Input and output radices now set to decimal 16, hex 10, octal 20.\n");
  EXPECT_EQ(run("show radix"), "Input and output radices set to decimal 16, hex 10, octal 20.\n");
  // An unsupported output radix fails before the input radix changes.
  EXPECT_EQ(run("set radix 7"),
            "error: Unsupported output radix ``decimal 7''; output radix unchanged.");
  EXPECT_EQ(radix_config.input_radix, 16u);
  EXPECT_EQ(radix_config.output_radix, 16u);
}

TEST_F(PrintOptionsTest, BarePrefixes) {
  std::string text = run("set print");
  // Searching backwards from position 0 can match only at the start, so this checks that the text
  // begins with the sentence. The finds below accept a match anywhere in the list that follows.
  EXPECT_EQ(text.rfind("\"set print\" must be followed by the name of a print subcommand.\n", 0),
            0u);
  EXPECT_NE(text.find("set print vtbl -- Set printing of C++ virtual function tables."),
            std::string::npos);
  EXPECT_EQ(
      run("set print raw")
          .rfind("\"set print raw\" must be followed by the name of a \"print raw\" subcommand.\n",
                 0),
      0u);
  text = run("show print");
  EXPECT_NE(text.find("elements:  Limit on string chars or array elements to print is 200.\n"),
            std::string::npos);
  EXPECT_NE(text.find("vtbl:  Printing of C++ virtual function tables is off.\n"),
            std::string::npos);
}

}  // namespace
