// The front ends' commands: a setting of each kind made through the
// interface is found under its name in both lists with its kind and
// storage, and "set" stores through it; lookups refuse ambiguous words;
// a script's command keeps its context and is told when it is replaced;
// the completions of a line come sorted, once each, after the word start.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "zek/api/commands.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/completer.h"
#include "zek/lang/language.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/common_exceptions.h"

namespace {

void handler(const char *, int) {}

int element_runs = 0;
void element_handler(const char *, int, cmd_list_element *) { ++element_runs; }

struct storage {
  bool flag = true;
  auto_boolean tri = AUTO_BOOLEAN_TRUE;
  unsigned uinteger = 5;
  int integer = 5;
  char *text = nullptr;
  const char *choice = nullptr;
};

const char *const colours[] = {"red", "green", "blue", nullptr};

class CommandsApiTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Numbers in "set" are read as expressions of the language.
    reset_language_state();
    select_language(language_c);
    set_list_ = new_command_list();
    show_list_ = new_command_list();
    element_runs = 0;
    v_ = storage();
    v_.choice = colours[0];
  }
  void TearDown() override {
    clear_commands(set_list_);
    clear_commands(show_list_);
    delete_command_list(set_list_);
    delete_command_list(show_list_);
    std::free(v_.text);
    clear_command_list(&cli_lists.cmdlist);
    max_completions = 200;
    UiTest::TearDown();
  }
  cmd_list *set_list_ = nullptr;
  cmd_list *show_list_ = nullptr;
  storage v_;
};

TEST_F(CommandsApiTest, SettingOfEachKindIsFoundAndSetThroughIt) {
  struct row {
    const char *name;
    setting_kind kind;
    void *var;
    const char *const *choices;
    const char *text;  // what "set" is given
  };
  const row rows[] = {
      {"flag", setting_kind::boolean, &v_.flag, nullptr, "off"},
      {"tri", setting_kind::auto_boolean, &v_.tri, nullptr, "auto"},
      {"uint", setting_kind::uinteger, &v_.uinteger, nullptr, "unlimited"},
      {"zint", setting_kind::zinteger, &v_.integer, nullptr, "-3"},
      {"text", setting_kind::string_noescape, &v_.text, nullptr, "a\\b"},
      {"colour", setting_kind::enumeration, &v_.choice, colours, "gr"},
  };
  for (const row &r : rows) {
    SCOPED_TRACE(r.name);
    setting_commands made = add_setting(r.name, command_category::support, r.kind, r.var,
                                        {"Set it.", "Show it.", nullptr}, element_handler, nullptr,
                                        set_list_, show_list_, r.choices);
    ASSERT_NE(made.set, nullptr);
    ASSERT_NE(made.show, nullptr);
    EXPECT_NE(made.set, made.show);
    EXPECT_STREQ(command_ref(made.set).name(), r.name);
    EXPECT_STREQ(command_ref(made.show).name(), r.name);
    for (cmd_list_element *c : {made.set, made.show}) {
      EXPECT_TRUE(command_ref(c).is_setting());
      EXPECT_EQ(command_ref(c).kind(), r.kind);
      EXPECT_EQ(command_ref(c).storage(), r.var);
    }
    int runs = element_runs;
    command_ref(made.set).set_from_text(r.text, 0);
    EXPECT_EQ(element_runs, runs + 1);
  }
  EXPECT_FALSE(v_.flag);
  EXPECT_EQ(v_.tri, AUTO_BOOLEAN_AUTO);
  EXPECT_EQ(v_.uinteger, UINT_MAX);
  EXPECT_EQ(v_.integer, -3);
  EXPECT_STREQ(v_.text, "a\\b");
  EXPECT_STREQ(v_.choice, "green");
}

TEST_F(CommandsApiTest, FindRefusesAmbiguousAndUnknownWords) {
  add_command_to("print", command_category::data, handler, "P.", set_list_);
  add_command_to("ptype", command_category::data, handler, "T.", set_list_);
  cmd_list *sub = new_command_list();
  cmd_list_element *info = add_prefix_command_to("info", command_category::status, handler, "I.",
                                                 sub, "info ", false, set_list_);
  const struct {
    const char *line;
    const char *found;  // null: nothing
    size_t rest;        // what is left of the line after the word
  } cases[] = {
      {"print x", "print", 2}, {"pr", "print", 0},  {"p", nullptr, 0},
      {"frob", nullptr, 0},    {"info", "info", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    const char *p = c.line;
    cmd_list_element *e = find_command(&p, set_list_);
    if (!c.found) {
      EXPECT_EQ(e, nullptr);
      continue;
    }
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(command_ref(e).name(), c.found);
    EXPECT_EQ(std::string(p).size(), c.rest);
  }
  EXPECT_EQ(command_ref(info).subcommands(), sub);
  const char *p = "print";
  EXPECT_EQ(command_ref(find_command(&p, set_list_)).subcommands(), nullptr);
  clear_commands(set_list_);
  delete_command_list(sub);
}

std::vector<void *> forgotten;
void forget(cmd_list_element *c, void *context) {
  release_script_prefix_text(c);
  forgotten.push_back(context);
}

TEST_F(CommandsApiTest, ScriptCommandKeepsContextAndIsToldWhenReplaced) {
  forgotten.clear();
  int context = 0;
  std::string name = "mine";
  std::string doc = "Mine.";
  script_command spec;
  spec.name = name.c_str();
  spec.category = command_category::user;
  spec.doc = doc.c_str();
  spec.handler = element_handler;
  spec.context = &context;
  spec.forget = forget;
  cmd_list_element *c = add_script_command(set_list_, spec);
  // The table holds copies of the texts.
  name = "changed";
  doc.clear();
  EXPECT_STREQ(command_ref(c).name(), "mine");
  EXPECT_EQ(command_ref(c).context(), &context);
  command_ref(c).run("", 0);
  EXPECT_EQ(element_runs, 1);
  EXPECT_TRUE(forgotten.empty());
  // A script that defines the name again replaces the command.
  int second = 0;
  name = "mine";
  spec.name = name.c_str();
  spec.doc = doc.c_str();
  spec.context = &second;
  cmd_list_element *again = add_script_command(set_list_, spec);
  EXPECT_EQ(forgotten, std::vector<void *>{&context});
  const char *p = "mine";
  EXPECT_EQ(find_command(&p, set_list_), again);
  EXPECT_EQ(command_ref(again).context(), &second);
}

void repeating_completer(cmd_list_element *, completion_tracker &tracker, const char *,
                         const char *) {
  for (const char *text : {"pear", "apple", "pear", "fig"}) offer_completion(tracker, text);
}

TEST_F(CommandsApiTest, LineCompletionsSortedOnceAfterWordStart) {
  cmd_list *top = command_list_of(command_list_kind::top);
  set_command_completion(add_command_to("fruit", command_category::none, handler, "F.", top),
                         repeating_completer);
  line_completions one = complete_line_text("fru");
  EXPECT_EQ(one.word_start, 0u);
  EXPECT_EQ(one.matches, std::vector<std::string>{"fruit"});
  line_completions many = complete_line_text("fruit x");
  EXPECT_EQ(many.word_start, 6u);
  EXPECT_EQ(many.matches, (std::vector<std::string>{"apple", "fig", "pear"}));
  EXPECT_FALSE(many.limit_reached);
  max_completions = 3;
  EXPECT_TRUE(complete_line_text("fruit x").limit_reached);
  max_completions = 0;
  EXPECT_THROW(complete_line_text("fruit x"), zek_exception);
}

}  // namespace
