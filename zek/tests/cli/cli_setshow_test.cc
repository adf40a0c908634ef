// Settings: parsing and limits of every kind, the change notice, and the
// show sentences.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_utils.h"
#include "zek/support/cli_out.h"
#include "zek/support/observable.h"
#include "zek/tests/zek_test_env.h"
#include "zek/lang/language.h"
#include "zek/value/eval.h"
#include "zek/value/internalvar.h"
#include "zeksupport/common_exceptions.h"

namespace {

// One variable for each kind of setting. The settings registered in SetUp hold pointers into it,
// so they must not be used after the fixture is gone. The defaults are what a refused value leaves
// behind, such as 10 for uint and int.
struct Vars {
  bool boolean = false;
  auto_boolean tri = AUTO_BOOLEAN_AUTO;
  unsigned int uinteger = 10;
  int integer = 10;
  // The four char pointers own their text, which TearDown frees. They start null, which free
  // accepts.
  char *string = nullptr;
  char *noescape = nullptr;
  char *optfile = nullptr;
  char *file = nullptr;
  int zinteger = 0;
  unsigned int zuinteger = 0;
  int zuunlimited = 0;
  const char *enumv = nullptr;
  int maint = 0;
  bool styled = true;
};

// The first letters differ, so a single letter is enough to pick an item. The null ends the list.
const char *const xyz_enums[] = {"xxx", "yyy", "zzz", nullptr};
// "ab" is also the beginning of "abc": the exact name must win, while "a" alone fits both.
const char *const ab_enums[] = {"ab", "abc", nullptr};

int handler_calls = 0;
// Counts calls for settings registered with it, so a test can tell a handler call from a change
// notice.
void count_handler(const char *, int, cmd_list_element *) { ++handler_calls; }

class SettingsTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Styling is off so that the text compared below holds no escape sequences.
    cli_styling = false;
    init_screen_size();
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
    builder_ = std::make_unique<cli_ui_out>(&out_);
    current_uiout = builder_.get();
    handler_calls = 0;
    // Settings that take numbers read them as expressions of the language.
    reset_language_state();
    select_language(language_c);
    v_ = Vars();
    // The enum pointer has no default in Vars, so it must point at an item before anything shows
    // it.
    v_.enumv = xyz_enums[0];
    add_prefix_command("set", class_support, nullptr, "Evaluate expression and set.",
                       &cli_lists.setlist, "set ", 0, &cli_lists.cmdlist);
    add_prefix_command("show", class_support, nullptr, "Generic command for showing things.",
                       &cli_lists.showlist, "show ", 0, &cli_lists.cmdlist);
    add_setshow_boolean_setting("bool", class_support, &v_.boolean, "Set b.", "Show the flag.",
                                nullptr, count_handler, nullptr, &cli_lists.setlist,
                                &cli_lists.showlist);
    add_setshow_auto_boolean_setting("tri", class_support, &v_.tri, "Set t.", "Show the tri.",
                                     nullptr, count_handler, nullptr, &cli_lists.setlist,
                                     &cli_lists.showlist);
    add_setshow_uinteger_setting("uint", class_support, &v_.uinteger, "Set u.",
                                 "Show the number of widgets.", nullptr, count_handler, nullptr,
                                 &cli_lists.setlist, &cli_lists.showlist);
    add_setshow_integer_setting("int", class_support, &v_.integer, "Set i.", "Show int.", nullptr,
                                count_handler, nullptr, &cli_lists.setlist, &cli_lists.showlist);
    add_setshow_string_setting("str", class_support, &v_.string, "Set s.", "Show str.", nullptr,
                               count_handler, nullptr, &cli_lists.setlist, &cli_lists.showlist);
    add_setshow_string_noescape_setting("noesc", class_support, &v_.noescape, "Set n.",
                                        "Show noesc.", nullptr, count_handler, nullptr,
                                        &cli_lists.setlist, &cli_lists.showlist);
    add_setshow_optional_filename_setting("optfile", class_support, &v_.optfile, "Set o.",
                                          "Show optfile.", nullptr, count_handler, nullptr,
                                          &cli_lists.setlist, &cli_lists.showlist);
    add_setshow_filename_setting("file", class_support, &v_.file, "Set f.", "Show file.", nullptr,
                                 count_handler, nullptr, &cli_lists.setlist, &cli_lists.showlist);
    add_setshow_zinteger_setting("zint", class_support, &v_.zinteger, "Set z.", "Show zint.",
                                 nullptr, count_handler, nullptr, &cli_lists.setlist,
                                 &cli_lists.showlist);
    add_setshow_zuinteger_setting("zuint", class_support, &v_.zuinteger, "Set zu.", "Show zuint.",
                                  nullptr, count_handler, nullptr, &cli_lists.setlist,
                                  &cli_lists.showlist);
    add_setshow_zuinteger_unlimited_setting("zuunl", class_support, &v_.zuunlimited, "Set zl.",
                                            "Show zuunl.", nullptr, count_handler, nullptr,
                                            &cli_lists.setlist, &cli_lists.showlist);
    add_setshow_enum_setting("xyz", class_support, xyz_enums, &v_.enumv, "Set e.", "Show xyz.",
                             nullptr, count_handler, nullptr, &cli_lists.setlist,
                             &cli_lists.showlist);
    // Shares v_.enumv with xyz. That is why a refused "ab a" still shows "xxx", an item of the
    // other list.
    add_setshow_enum_setting("ab", class_support, ab_enums, &v_.enumv, "Set ab.", "Show ab.",
                             nullptr, count_handler, nullptr, &cli_lists.setlist,
                             &cli_lists.showlist);
    // The one setting here with class_internals, which NoticeNamesAndValues uses to check that
    // such a change is not announced.
    add_setshow_zinteger_setting("maint", class_internals, &v_.maint, "Set m.", "Show m.", nullptr,
                                 nullptr, nullptr, &cli_lists.setlist, &cli_lists.showlist);
    // A second level under both set and show. Its list is separate, so the notice has to put
    // "style " in front of the setting's name.
    add_prefix_command("style", class_support, nullptr, "Style.", &cli_lists.setstylelist,
                       "set style ", 0, &cli_lists.setlist);
    add_prefix_command("style", class_support, nullptr, "Style.", &cli_lists.showstylelist,
                       "show style ", 0, &cli_lists.showlist);
    add_setshow_boolean_setting("enabled", class_support, &v_.styled, "Set styling.",
                                "Show styling.", nullptr, nullptr, nullptr, &cli_lists.setstylelist,
                                &cli_lists.showstylelist);
    // The lambda captures this, so it must be detached before the fixture dies; token_ is the
    // handle for that.
    zek::observers::events.command_param_changed.add_observer(
        [this](const char *name, const char *value) {
          notices_.push_back(std::string(name) + "=" + value);
        },
        &token_);
  }
  void TearDown() override {
    zek::observers::events.command_param_changed.remove_observer(token_);
    // The settings still point at these strings until the lists below are cleared, so nothing may
    // show or set them in between.
    for (char *text : {v_.string, v_.noescape, v_.optfile, v_.file}) std::free(text);
    clear_command_list(&cli_lists.setstylelist);
    clear_command_list(&cli_lists.showstylelist);
    // The command lists are global. Emptying them lets the next SetUp add the same names again.
    clear_command_list(&cli_lists.cmdlist);
    clear_command_list(&cli_lists.setlist);
    clear_command_list(&cli_lists.showlist);
    clear_all_internalvars();
    // builder_ dies with the fixture, so the global pointer to it must be dropped first.
    current_uiout = nullptr;
    UiTest::TearDown();
  }
  // Runs "set NAME ARG"; the error text, or "" when it succeeded.
  std::string set(const char *line) {
    try {
      const char *p = line;
      // The lookup moves p past the setting's name, so do_set_command gets just the argument. A
      // lookup error is caught as well.
      cmd_list_element *c = lookup_command(&p, &cli_lists.setlist, "set ", 0, 0);
      do_set_command(p, 0, c);
    } catch (const zek_exception &ex) {
      return ex.what();
    }
    return "";
  }
  std::string show(const char *name) {
    const char *p = name;
    cmd_list_element *c = lookup_command(&p, &cli_lists.showlist, "show ", 0, 0);
    // Earlier output is dropped so that the result is this one sentence.
    out_.clear();
    do_show_command(nullptr, 0, c);
    return out_.string();
  }

  Vars v_;
  std::vector<std::string> notices_;
  zek::observers::token token_;
  std::unique_ptr<cli_ui_out> builder_;
};

struct SetCase {
  const char *line;
  const char *error;  // "" for success
  const char *shown;  // the value text afterwards, or null to skip
};

class SetTable : public SettingsTest, public ::testing::WithParamInterface<SetCase> {};

// The show lookup reads the same line again but stops after the name, so the argument plays no
// part in it. Each case has its own fixture: an error followed by "10" means the start value was
// kept.
TEST_P(SetTable, ParsesAndLimits) {
  const SetCase &k = GetParam();
  EXPECT_EQ(set(k.line), k.error) << k.line;
  if (k.shown) {
    const char *p = k.line;
    cmd_list_element *c = lookup_command(&p, &cli_lists.showlist, "show ", 0, 0);
    EXPECT_EQ(get_setshow_command_value_string(c), k.shown) << k.line;
  }
}

// For uint and int a 0 means unlimited and is stored as the largest value, so 4294967295 and
// 2147483647 can't be typed as numbers, while 4294967294 can. For zint and zuint 0 is a plain
// zero, and zuunl takes -1 as unlimited. Words may be shortened while they stay unique: "of" is
// off, but "o" could be on or off. Numbers are expressions, so "3+4" gives 7 and an unknown name
// is looked up as a symbol.
const SetCase set_cases[] = {
    {"bool o", "\"on\" or \"off\" expected.", "off"},
    {"bool of", "", "off"},
    {"bool", "", "on"},
    {"bool y", "", "on"},
    {"bool en", "", "on"},
    {"bool 1", "", "on"},
    {"bool n", "", "off"},
    {"bool d", "", "off"},
    {"bool on foo", "\"on\" or \"off\" expected.", "off"},
    {"tri -1", "", "auto"},
    {"tri -", "\"on\", \"off\" or \"auto\" expected.", "auto"},
    {"tri auto   ", "", "auto"},
    {"tri off", "", "off"},
    {"tri", "\"on\", \"off\" or \"auto\" expected.", "auto"},
    {"uint 0", "", "unlimited"},
    {"uint 4294967295", "integer 4294967295 out of range", "10"},
    {"uint 4294967294", "", "4294967294"},
    {"uint unl", "", "unlimited"},
    {"uint", "Argument required (integer to set it to, or \"unlimited\".).", "10"},
    {"uint -1", "integer -1 out of range", "10"},
    {"uint unlimited x", "Junk after \"unlimited\": x", "10"},
    {"uint 3+4", "", "7"},
    {"int -5", "", "-5"},
    {"int 2147483647", "integer 2147483647 out of range", "10"},
    {"int u", "", "unlimited"},
    {"int 0", "", "unlimited"},
    {"int", "Argument required (integer to set it to, or \"unlimited\".).", "10"},
    // C types 2147483648 as unsigned int, so its negation stays positive.
    {"zint -2147483648", "integer 2147483648 out of range", "0"},
    {"zint -2147483647 - 1", "", "-2147483648"},
    {"zint 2147483648", "integer 2147483648 out of range", "0"},
    {"zint", "Argument required (integer to set it to.).", "0"},
    {"zuint 4294967295", "", "4294967295"},
    {"zuint 4294967296", "integer 4294967296 out of range", "0"},
    {"zuunl -2", "only -1 is allowed to set as unlimited", "0"},
    {"zuunl -1", "", "unlimited"},
    {"zuunl 0", "", "0"},
    {"zuunl unlimited", "", "unlimited"},
    {"zuunl 2147483648", "integer 2147483648 out of range", "0"},
    {"xyz x", "", "xxx"},
    {"xyz", "Requires an argument. Valid arguments are xxx, yyy, zzz.", "xxx"},
    {"xyz q", "Undefined item: \"q\".", "xxx"},
    {"xyz yyy junk", "Junk after item \"yyy\": junk", "xxx"},
    {"ab ab", "", "ab"},
    {"ab a", "Ambiguous item \"a\".", "xxx"},
    {"str a\\tb", "", "a\\tb"},
    {"str a\\0b", "", "a"},
    {"noesc a\\tb", "", "a\\tb"},
    {"file", "Argument required (filename to set it to.).", ""},
    {"file /x/y  ", "", "/x/y"},
    {"optfile", "", ""},
    {"int nosuch", "No symbol table is loaded.  Use the \"file\" command.", "10"},
};

// The test name comes from the line typed. Lines hold blanks and signs that gtest doesn't allow in
// names, so they pass through param_name, and no two may end up with the same name.
INSTANTIATE_TEST_SUITE_P(Kinds, SetTable, ::testing::ValuesIn(set_cases),
                         [](const ::testing::TestParamInfo<SetCase> &p) {
                           return testsupport::param_name(p.param.line, true);
                         });

TEST_F(SettingsTest, StringEscapeStoredAsCharacter) {
  // The C++ literal stands for four characters: a, backslash, t, b. The plain string setting turns
  // the middle two into one tab, and the noescape kind keeps all four.
  EXPECT_EQ(set("str a\\tb"), "");
  EXPECT_STREQ(v_.string, "a\tb");
  EXPECT_EQ(set("noesc a\\tb"), "");
  EXPECT_STREQ(v_.noescape, "a\\tb");
}

TEST_F(SettingsTest, ConvenienceVariableAsValue) {
  set_internalvar_integer(lookup_internalvar("n"), 42);
  // The argument is evaluated, so 42 * 2 is stored. $void was never given a value, and a void
  // value has no integer form.
  EXPECT_EQ(set("zint $n * 2"), "");
  EXPECT_EQ(v_.zinteger, 84);
  EXPECT_EQ(set("zint $void"), "Value can't be converted to integer.");
}

TEST_F(SettingsTest, UnchangedValueCallsHandlerWithoutNotice) {
  EXPECT_EQ(set("zint 3"), "");
  EXPECT_EQ(handler_calls, 1);
  EXPECT_EQ(notices_, std::vector<std::string>{"zint=3"});
  // Setting the same value again succeeds and still calls the handler, but observers hear of
  // changes alone, so the notice count stays at 1.
  EXPECT_EQ(set("zint 3"), "");
  EXPECT_EQ(handler_calls, 2);
  EXPECT_EQ(notices_.size(), 1u);
}

TEST_F(SettingsTest, NoticeNamesAndValues) {
  EXPECT_EQ(set("style enabled off"), "");
  EXPECT_EQ(set("maint 5"), "");
  EXPECT_EQ(set("uint 0"), "");
  EXPECT_EQ(set("int unlimited"), "");
  EXPECT_EQ(set("tri on"), "");
  EXPECT_EQ(set("xyz z"), "");
  // The notice carries the stored number rather than the word "unlimited", so "uint 0" is reported
  // as 4294967295. The shortened "z" is reported as the full item. The change of maint is left out
  // because of its class, not its missing handler, since "style enabled" has none either.
  EXPECT_EQ(notices_, (std::vector<std::string>{"style enabled=off", "uint=4294967295",
                                                "int=2147483647", "tri=on", "xyz=zzz"}));
}

TEST_F(SettingsTest, FailedSetLeavesValueAndSkipsHandler) {
  // The range is checked before anything is stored, so variable, handler and observers are all
  // untouched.
  EXPECT_NE(set("uint 4294967295"), "");
  EXPECT_EQ(v_.uinteger, 10u);
  EXPECT_EQ(handler_calls, 0);
  EXPECT_TRUE(notices_.empty());
}

TEST_F(SettingsTest, ShowSentences) {
  // No show function was registered, so the sentence is built from the show text: "Show the number
  // of widgets." loses its verb and gets the value.
  EXPECT_EQ(show("uint"), "The number of widgets is 10.\n");
  EXPECT_EQ(set("str a\\tb"), "");
  // The stored tab is written as an escape again, inside quotes. Further down, the null optfile is
  // shown as an empty string.
  EXPECT_EQ(show("str"), "Str is \"a\\tb\".\n");
  EXPECT_EQ(show("bool"), "The flag is off.\n");
  EXPECT_EQ(show("optfile"), "Optfile is \"\".\n");
}

TEST_F(SettingsTest, ShowWholeListWithPrefixes) {
  out_.clear();
  // The caller supplies the prefix text, which is printed before the setting's name and a colon,
  // followed by the usual sentence.
  show_settings_list(&cli_lists.showstylelist, 0, "style ");
  EXPECT_EQ(out_.string(), "style enabled:  Styling is on.\n");
}

// These parsers need no command tables, so there is no fixture. A result of -1 means no boolean
// word was found, and the cursor then stays where it was. On a match it moves past the word and
// the blanks: "yes  y" leaves "y". The word must end there, so "enablex" is no match.
TEST(SettingParsers, BooleanWords) {
  struct {
    const char *text;
    int value;
    const char *rest;
  } cases[] = {{"on x", 1, "x"},          {"o", -1, "o"},     {"of", 0, ""},
               {"yes  y", 1, "y"},        {"disable", 0, ""}, {"2", -1, "2"},
               {"enablex", -1, "enablex"}};
  for (const auto &k : cases) {
    const char *p = k.text;
    EXPECT_EQ(parse_boolean_word(&p), k.value) << k.text;
    EXPECT_STREQ(p, k.rest) << k.text;
  }
  // No text at all counts as on, just as "bool" without an argument does in the table above.
  EXPECT_EQ(parse_boolean_text(nullptr), 1);
  EXPECT_EQ(parse_boolean_text("off  "), 0);
}

TEST(SettingParsers, UnlimitedOutsideExpressions) {
  const char *p = "  unl rest";
  // Leading blanks are skipped and a shortened word is enough. The cursor stops right behind the
  // word, so the blank before "rest" is still there.
  EXPECT_TRUE(match_unlimited_keyword(&p, false));
  EXPECT_STREQ(p, " rest");
  p = "12";
  EXPECT_EQ(parse_unsigned_setting_value(var_zuinteger, &p, false), 12u);
  // A hexadecimal prefix is understood, and the given end character is left unread for the caller.
  p = "0x10,";
  EXPECT_EQ(parse_ulongest_argument(&p, ','), 16u);
  EXPECT_STREQ(p, ",");
}

}  // namespace
