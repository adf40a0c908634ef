// The front ends' commands: a setting of each kind made through the
// interface is found under its name in both lists with its kind and
// storage, and "set" stores through it; lookups refuse ambiguous words;
// the front end's hooks are handed their own command; a script's command
// keeps its context and is told when it is replaced;
// the completions of a line come sorted, once each, after the word start.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "zek/api/commands.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/command_handle.h"
#include "zek/cli/completer.h"
#include "zek/lang/language.h"
#include "zek/support/cli_out.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/common_exceptions.h"

namespace {

void handler(const char *, int) {}

int element_runs = 0;
void element_handler(const char *, int, command_ref) { ++element_runs; }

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
    ASSERT_TRUE(made.set);
    ASSERT_TRUE(made.show);
    EXPECT_NE(made.set, made.show);
    EXPECT_STREQ(made.set.name(), r.name);
    EXPECT_STREQ(made.show.name(), r.name);
    for (command_ref c : {made.set, made.show}) {
      EXPECT_TRUE(c.is_setting());
      EXPECT_EQ(c.kind(), r.kind);
      EXPECT_EQ(c.storage(), r.var);
    }
    int runs = element_runs;
    made.set.set_from_text(r.text, 0);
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
  command_ref info = add_prefix_command_to("info", command_category::status, handler, "I.", sub,
                                           "info ", false, set_list_);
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
    command_ref e = find_command(&p, set_list_);
    if (!c.found) {
      EXPECT_FALSE(e);
      continue;
    }
    ASSERT_TRUE(e);
    EXPECT_STREQ(e.name(), c.found);
    EXPECT_EQ(std::string(p).size(), c.rest);
  }
  EXPECT_EQ(info.subcommands(), sub);
  const char *p = "print";
  EXPECT_EQ(find_command(&p, set_list_).subcommands(), nullptr);
  clear_commands(set_list_);
  delete_command_list(sub);
}

// What the table handed the front end's hooks, as handles.
std::vector<command_ref> handed;
void note_set(const char *, int, command_ref c) { handed.push_back(c); }
void note_show(ui_file *, int, command_ref c, const char *) { handed.push_back(c); }
void note_completion(command_ref c, completion_tracker &tracker, const char *, const char *) {
  handed.push_back(c);
  offer_completion(tracker, "ripe");
}

TEST_F(CommandsApiTest, HooksAreHandedTheirOwnCommand) {
  handed.clear();
  bool a = false, b = false;
  setting_commands first =
      add_setting("alpha", command_category::support, setting_kind::boolean, &a,
                  {"Set it.", "Show it.", nullptr}, note_set, note_show, set_list_, show_list_);
  setting_commands second =
      add_setting("beta", command_category::support, setting_kind::boolean, &b,
                  {"Set it.", "Show it.", nullptr}, note_set, note_show, set_list_, show_list_);
  second.set.set_from_text("on", 0);
  first.set.set_from_text("on", 0);
  // The settings are shown in the list's order.
  string_file shown;
  cli_ui_out builder(&shown);
  current_uiout = &builder;
  show_settings_in(show_list_, 0, "");
  current_uiout = nullptr;
  EXPECT_EQ(handed, (std::vector<command_ref>{second.set, first.set, first.show, second.show}));
  EXPECT_TRUE(a && b);
  // The handle stands for the table's entry and back.
  for (command_ref c : handed) EXPECT_EQ(handle_of(record_of(c)), c);
  EXPECT_FALSE(handle_of(nullptr));

  handed.clear();
  cmd_list *top = command_list_of(command_list_kind::top);
  command_ref pick = add_command_to("zzpick", command_category::none, handler, "P.", top);
  set_command_completion(pick, note_completion);
  EXPECT_EQ(complete_line_text("zzpick r").matches, std::vector<std::string>{"ripe"});
  EXPECT_EQ(handed, std::vector<command_ref>{pick});
  // A completer of the table's own kinds is the table's, as if the table
  // had set it: "command" offers the commands' names.
  command_ref with = add_command_to("zzwith", command_category::none, handler, "W.", top);
  set_command_completion(with, completer_kind::command);
  EXPECT_EQ(complete_line_text("zzwith zzp").matches, std::vector<std::string>{"zzpick"});
  EXPECT_EQ(record_of(with)->completer, command_name_completer);

  // An alias runs its command's handler, handed the alias it ran as.
  handed.clear();
  script_command spec;
  spec.name = "zzrun";
  spec.category = command_category::user;
  spec.doc = "R.";
  spec.handler = note_set;
  command_ref run = add_script_command(top, spec);
  command_ref alias = add_alias_of_command("zzalias", run, command_category::user, false, top);
  run.run("", 0);
  alias.run("", 0);
  EXPECT_EQ(handed, (std::vector<command_ref>{run, alias}));
}

std::vector<void *> forgotten;
std::vector<command_ref> forgotten_commands;
void forget(command_ref c, void *context) {
  release_script_prefix_text(c);
  forgotten.push_back(context);
  forgotten_commands.push_back(c);
}

TEST_F(CommandsApiTest, ScriptCommandKeepsContextAndIsToldWhenReplaced) {
  forgotten.clear();
  forgotten_commands.clear();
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
  command_ref c = add_script_command(set_list_, spec);
  // The table holds copies of the texts.
  name = "changed";
  doc.clear();
  EXPECT_STREQ(c.name(), "mine");
  EXPECT_EQ(c.context(), &context);
  c.run("", 0);
  EXPECT_EQ(element_runs, 1);
  EXPECT_TRUE(forgotten.empty());
  // A script that defines the name again replaces the command.
  int second = 0;
  name = "mine";
  spec.name = name.c_str();
  spec.doc = doc.c_str();
  spec.context = &second;
  command_ref again = add_script_command(set_list_, spec);
  EXPECT_EQ(forgotten, std::vector<void *>{&context});
  EXPECT_EQ(forgotten_commands, std::vector<command_ref>{c});
  const char *p = "mine";
  EXPECT_EQ(find_command(&p, set_list_), again);
  EXPECT_EQ(again.context(), &second);
}

void repeating_completer(command_ref, completion_tracker &tracker, const char *, const char *) {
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
