// Command tables: registration, decoding by unique prefix, the error texts,
// replacement, deprecation, help and completion over lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libmoru/strutil.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/completer.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/common_exceptions.h"

namespace {

int runs_a = 0;
int runs_b = 0;
void handler_a(const char *, int) { ++runs_a; }
void handler_b(const char *, int) { ++runs_b; }

class CommandTableTest : public zektest::UiTest {
 protected:
  // The base class is set up first, then styling is turned off and the screen made unlimited, so
  // that the texts in out_ can be compared character for character. The counters are reset here
  // because they are file-wide and would otherwise carry over from an earlier case.
  void SetUp() override {
    UiTest::SetUp();
    cli_styling = false;
    init_screen_size();
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
    runs_a = runs_b = 0;
    // The tables as these cases build them, whatever ran before.
    clear_command_list(&cli_lists.cmdlist);
    clear_command_list(&cli_lists.setlist);
    clear_command_list(&cli_lists.showlist);
    // These two have no handler and serve as help classes. They are listed by plain help, can be
    // decoded like commands, but cannot be run.
    add_command_without_handler("support", class_support, "Support facilities.",
                                &cli_lists.cmdlist);
    add_command_without_handler("running", class_running, "Running the program.",
                                &cli_lists.cmdlist);
    // The prefix commands tie the sublists to the top level: what a case adds to cli_lists.setlist
    // is decoded as "set NAME", and what it adds to showlist as "show NAME".
    add_prefix_command("set", class_support, handler_a, "Evaluate expression and set.",
                       &cli_lists.setlist, "set ", 0, &cli_lists.cmdlist);
    add_prefix_command("show", class_support, handler_a, "Generic command for showing things.",
                       &cli_lists.showlist, "show ", 0, &cli_lists.cmdlist);
    add_command("step", class_running, handler_b, "Step program.", &cli_lists.cmdlist);
  }
  // The lists are global, so they are emptied before the base class is torn down; otherwise
  // commands of one case would stay registered into the next.
  void TearDown() override {
    clear_command_list(&cli_lists.cmdlist);
    clear_command_list(&cli_lists.setlist);
    clear_command_list(&cli_lists.showlist);
    UiTest::TearDown();
  }
  // The message of the error lookup_command raises, or "" when none.
  std::string lookup_error(const char *text, cmd_list *list = &cli_lists.cmdlist,
                           const char *type = "") {
    // Decoding moves the pointer it is given, so a local copy is passed. Only zek_exception is
    // turned into text; any other exception leaves the helper and fails the case.
    try {
      const char *p = text;
      lookup_command(&p, list, type, 0, 0);
    } catch (const zek_exception &ex) {
      return ex.what();
    }
    return "";
  }
  // Drops the position where decoding stopped and lets errors through. Cases that check the
  // remaining text call lookup_command with their own pointer.
  cmd_list_element *lookup(const char *text) {
    const char *p = text;
    return lookup_command(&p, &cli_lists.cmdlist, "", 0, 0);
  }
};

TEST_F(CommandTableTest, ListIsSortedByName) {
  // SetUp registers support, running, set, show and step in that order, so the expected sequence
  // cannot come from insertion order.
  std::vector<std::string> names;
  for (cmd_list_element *c = cli_lists.cmdlist.first; c; c = c->next) names.push_back(c->name);
  EXPECT_EQ(names, (std::vector<std::string>{"running", "set", "show", "step", "support"}));
}

// The index orders names as strcmp does: bytes unsigned, a name before
// the longer names it begins.
TEST_F(CommandTableTest, IndexKeepsStrcmpOrderOfBytes) {
  clear_command_list(&cli_lists.setlist);
  // Each name tests one boundary: '-' (0x2d) puts "a-b" before "aa", 'A' (0x41) comes before 'a'
  // (0x61), and 0xe9 must follow 0x7f. Compared as signed chars, 0xe9 would be -23 and that name
  // would come first.
  const char *added[] = {"b", "\xe9t\xe9", "ab", "a", "z", "a-b", "aa", "\x7f", "A"};
  for (const char *n : added) add_command(n, class_support, handler_a, "C.", &cli_lists.setlist);
  std::vector<std::string> names;
  for (cmd_list_element *c = cli_lists.setlist.first; c; c = c->next) names.push_back(c->name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"A", "a", "a-b", "aa", "ab", "b", "z", "\x7f", "\xe9t\xe9"}));
  // The dash belongs to the word, so "a-" is a prefix of "a-b" alone; the shorter name "a" is no
  // match for it.
  const char *p = "a-";
  EXPECT_STREQ(lookup_command(&p, &cli_lists.setlist, "set ", 0, 0)->name, "a-b");
}

// A setting pair's docs: the set or show sentence, then a newline and the
// help text when there is one (an empty one included), whether the texts
// were the caller's own (gone once the pair is made) or literals.
TEST_F(CommandTableTest, SettingPairDocsAreJoined) {
  // A null set_whole or show_whole means that the expected text is built in the loop from
  // long_help. A null help means no help text at all, which differs from "": the latter still adds
  // the newline.
  struct row {
    const char *name;
    const char *set_doc, *show_doc, *help;
    bool callers_copy;
    const char *set_whole, *show_whole;
  };
  // The table below keeps this string's c_str(), so it must live as long as the rows do. At 20000
  // characters it would show up any joining through a small fixed buffer.
  static const std::string long_help(20000, 'h');
  const row rows[] = {
      {"no-help", "Set a.", "Show a.", nullptr, true, "Set a.", "Show a."},
      {"empty-help", "Set b.", "Show b.", "", true, "Set b.\n", "Show b.\n"},
      {"two-lines", "Set c.", "Show c.", "Line one.\nLine two.", true,
       "Set c.\nLine one.\nLine two.", "Show c.\nLine one.\nLine two."},
      {"long-help", "Set d.", "Show d.", long_help.c_str(), true, nullptr, nullptr},
      {"empty-docs", "", "", nullptr, true, "", ""},
      {"lit-help", "Set e.", "Show e.", "Help e.", false, "Set e.\nHelp e.", "Show e.\nHelp e."},
      {"lit-empty", "Set f.", "Show f.", "", false, "Set f.\n", "Show f.\n"},
      {"lit-none", "Set g.", "Show g.", nullptr, false, "Set g.", "Show g."},
      {"lit-lines", "Set h.\nMore.", "Show h.", "H.", false, "Set h.\nMore.\nH.", "Show h.\nH."},
  };
  for (const row &r : rows) {
    // Fresh copies for each row, so that overwriting them later leaves the literals in the table
    // intact. A null help becomes "" here only to make a valid string; the call below still tests
    // r.help and passes null on.
    std::string set_doc = r.set_doc, show_doc = r.show_doc, help = r.help ? r.help : "";
    cmd_list_element *set = nullptr, *show = nullptr;
    // The pair is registered with this address and stays in the lists until TearDown, after the
    // body's locals are gone, hence static storage.
    static bool flag;
    add_setshow_command_pair(
        r.name, class_support, var_boolean, &flag, r.callers_copy ? set_doc.c_str() : r.set_doc,
        r.callers_copy ? show_doc.c_str() : r.show_doc,
        !r.help          ? nullptr
        : r.callers_copy ? help.c_str()
                         : r.help,
        nullptr, nullptr, &cli_lists.setlist, &cli_lists.showlist, &set, &show);
    // Literals are kept as they are until first asked for.
    EXPECT_EQ(set->doc_tail != nullptr, !r.callers_copy && r.help) << r.name;
    // The caller's texts may be gone once the pair is made.
    std::fill(set_doc.begin(), set_doc.end(), 'x');
    std::fill(show_doc.begin(), show_doc.end(), 'x');
    std::fill(help.begin(), help.end(), 'x');
    // Only the "long-help" row leaves these null, which is why the docs "Set d." and "Show d." are
    // spelled out here.
    std::string set_whole = r.set_whole ? r.set_whole : "Set d.\n" + long_help;
    std::string show_whole = r.show_whole ? r.show_whole : "Show d.\n" + long_help;
    // An alias made before the first use has the whole text too.
    std::string alias_name = std::string(r.name) + "-alias";
    // The alias name is duplicated on the heap because alias_name ends with this pass of the loop
    // while the alias stays in setlist.
    cmd_list_element *alias = add_alias_cmd(checked_strdup(alias_name.c_str()), set, class_support,
                                            0, &cli_lists.setlist);
    // Hands the duplicated name to the element, which frees it when the alias is removed.
    alias->name_owned = 1;
    EXPECT_EQ(std::string(command_doc(set)), set_whole) << r.name;
    EXPECT_EQ(std::string(command_doc(show)), show_whole) << r.name;
    EXPECT_EQ(std::string(command_doc(alias)), set_whole) << r.name;
    // Asked again, the same text.
    EXPECT_EQ(std::string(command_doc(set)), set_whole) << r.name;
  }
  // A doc replaced after registration is the whole doc: no help text follows.
  cmd_list_element *set = nullptr;
  static bool flag;
  add_setshow_command_pair("replaced", class_support, var_boolean, &flag, "Set r.", "Show r.",
                           "Help r.", nullptr, nullptr, &cli_lists.setlist, &cli_lists.showlist,
                           &set, nullptr);
  // Replaces the doc of the set half only. The output below shows both sides: "set replaced"
  // prints the new sentence alone, while "show replaced" still gets "Help r." after its own.
  set_command_doc(set, "Set r, plainly.", false);
  EXPECT_STREQ(command_doc(set), "Set r, plainly.");
  print_help_for_text("set replaced", &out_);
  print_help_for_text("show replaced", &out_);
  EXPECT_EQ(out_.string(), "Set r, plainly.\nShow r.\nHelp r.\n");
}

TEST_F(CommandTableTest, AmbiguousWordListsCandidatesInOrder) {
  // Of the five commands only "running" does not begin with "s", so the other four are named, in
  // list order.
  EXPECT_EQ(lookup_error("s"), "Ambiguous command \"s\": set, show, step, support.");
  // The message quotes the whole text that was to be decoded, not just the ambiguous word.
  EXPECT_EQ(lookup_error("s x y"), "Ambiguous command \"s x y\": set, show, step, support.");
  // Once a command is called exactly "s", the word is no longer ambiguous, although four longer
  // names still begin with it. The lookup yields the alias's target, so the name seen is "step".
  add_alias_cmd("s", lookup("step"), class_running, 1, &cli_lists.cmdlist);
  EXPECT_EQ(lookup("s")->name, std::string("step"));
}

TEST_F(CommandTableTest, ExactNameWinsOverLongerNames) {
  // Now "step" is both a full name and the beginning of "stepi"; the exact match must settle it.
  // "stepix" is longer than either name and begins neither, so it is undefined rather than
  // shortened to "stepi".
  add_command("stepi", class_running, handler_a, "Step one instruction.", &cli_lists.cmdlist);
  EXPECT_EQ(lookup("step")->name, std::string("step"));
  EXPECT_EQ(lookup("stepi")->name, std::string("stepi"));
  EXPECT_EQ(lookup_error("stepix"), "Undefined command: \"stepix\".  Try \"help\".");
}

TEST_F(CommandTableTest, UndefinedMessages) {
  EXPECT_EQ(lookup_error("frob"), "Undefined command: \"frob\".  Try \"help\".");
  // After a prefix has been decoded, the error speaks for its sublist: it names the prefix, quotes
  // only the text left after it and points to that prefix's help.
  EXPECT_EQ(lookup_error("set frob"), "Undefined set command: \"frob\".  Try \"help set\".");
  EXPECT_EQ(lookup_error("show frob x"), "Undefined show command: \"frob x\".  Try \"help show\".");
  try {
    lookup("frob");
    FAIL();
  } catch (const zek_exception &ex) {
    // Callers can tell an unknown command from other failures by this code, without reading the
    // message.
    EXPECT_EQ(ex.error, ERRCODE_UNDEFINED_COMMAND);
  }
  // A null text raises an error as well, instead of yielding a null element.
  const char *p = nullptr;
  EXPECT_THROW(lookup_command(&p, &cli_lists.cmdlist, "", 0, 0), zek_exception);
}

TEST_F(CommandTableTest, AmbiguityMessageStaysShort) {
  // Joined with ", ", all six names would take 131 characters. The first four take 88, or 90 with
  // the closing "..", while a fifth would bring the list to 111, past the bound of 100 checked
  // below.
  static const char *const names[] = {"zzalpha-one-long-name", "zzbravo-two-long-name",
                                      "zzcharlie-three-long",  "zzdelta-four-long-nm",
                                      "zzecho-five-long-name", "zzfoxtrot-six-long"};
  for (const char *n : names) add_command(n, class_support, handler_a, "X.", &cli_lists.cmdlist);
  std::string msg = lookup_error("zz");
  std::string prefix = "Ambiguous command \"zz\": ";
  ASSERT_EQ(msg.compare(0, prefix.size(), prefix), 0) << msg;
  // Cuts off the fixed beginning and, by the extra 1, the full stop that ends the message, leaving
  // just the candidate list.
  std::string list = msg.substr(prefix.size(), msg.size() - prefix.size() - 1);
  EXPECT_LT(list.size(), 100u);
  EXPECT_EQ(list.substr(list.size() - 2), "..");
  EXPECT_EQ(list,
            "zzalpha-one-long-name, zzbravo-two-long-name, zzcharlie-three-long, "
            "zzdelta-four-long-nm..");
}

TEST_F(CommandTableTest, SpecialCharactersAreOneWord) {
  add_command("!", class_support, handler_a, "Run a shell.", &cli_lists.cmdlist);
  add_command("|", class_support, handler_b, "Pipe.", &cli_lists.cmdlist);
  // No space follows "!", yet it ends the word at once. The pointer is left on "ls -l", which then
  // serves as the argument.
  const char *p = "!ls -l";
  EXPECT_EQ(lookup_command(&p, &cli_lists.cmdlist, "", 0, 0)->name, std::string("!"));
  EXPECT_STREQ(p, "ls -l");
  p = "|cat";
  EXPECT_EQ(lookup_command(&p, &cli_lists.cmdlist, "", 0, 0)->name, std::string("|"));
  EXPECT_STREQ(p, "cat");
}

TEST_F(CommandTableTest, SetCommandNeedsSpaceBeforeArgument) {
  static bool var = false;
  add_setshow_command_pair("var", class_support, var_boolean, &var, "Set var.", "Show var.",
                           nullptr, nullptr, nullptr, &cli_lists.setlist, &cli_lists.showlist,
                           nullptr, nullptr);
  // The word ends at '=', so "var" is recognised as a setting and the error is about the missing
  // space, not about an undefined "var=1".
  EXPECT_EQ(lookup_error("set var=1"), "Argument must be preceded by space.");
  const char *p = "set var";
  cmd_list_element *c = lookup_command(&p, &cli_lists.cmdlist, "", 0, 0);
  EXPECT_EQ(get_command_type(c), set_cmd);
  EXPECT_STREQ(p, "");
  // An element found in the sublist points back to the prefix command that it was reached through.
  EXPECT_EQ(c->prefix, lookup("set"));
}

TEST_F(CommandTableTest, ReplacementKeepsAliasesAndHooks) {
  cmd_list_element *orig =
      add_command("frob", class_support, handler_a, "Frob.", &cli_lists.cmdlist);
  add_alias_cmd("fr", orig, class_support, 0, &cli_lists.cmdlist);
  cmd_list_element *hook =
      add_command("hook-frob", class_user_defined, handler_b, "H.", &cli_lists.cmdlist);
  // A hook is linked in both directions, from the command to its hook and back. A replacement has
  // to redirect the back link too, or the hook would still point at the old element.
  orig->rare_for_write().pre_hook = hook;
  hook->rare_for_write().pre_hook_of = orig;
  cmd_list_element *repl =
      add_command("frob", class_support, handler_b, "New frob.", &cli_lists.cmdlist);
  EXPECT_EQ(repl->rare().pre_hook, hook);
  EXPECT_EQ(hook->rare().pre_hook_of, repl);
  cmd_list_element *alias = lookup("fr");
  EXPECT_EQ(alias, repl);  // decoding follows the alias to its target
  run_command_element(alias, nullptr, 0);
  // The hook shares handler_b with the replacement, so a count of 1 also shows that
  // run_command_element runs the command alone, without its pre-hook. With runs_a still 0, the old
  // handler was not called.
  EXPECT_EQ(runs_b, 1);
  EXPECT_EQ(runs_a, 0);
}

int removals = 0;
void note_removal(cmd_list_element *, void *) { ++removals; }
// Never expected to run: the table below only compares its address, as it does with that of
// quiet_flag.
void no_brkchars(cmd_list_element *, completion_tracker &, const char *, const char *) {}
int quiet_flag = 0;

// A command made of NAME and a suffix, its name freed with it.
cmd_list_element *add_named(const char *name, const char *suffix) {
  // The joined name is a local string, so the command gets a heap copy and owns it.
  std::string whole = std::string(name) + suffix;
  cmd_list_element *c = add_command(checked_strdup(whole.c_str()), class_user_defined, handler_b,
                                    "N.", &cli_lists.cmdlist);
  c->name_owned = 1;
  return c;
}

// Fields few commands have, set after registration: seen on that command
// only; a replacement keeps the aliases and hooks, not the rest.
TEST_F(CommandTableTest, RareFieldsAfterRegistration) {
  // Each row sets one field through `set` and tests it through `has`. `kept` tells whether the
  // test must still hold on the command that replaces it, and `removals` how many removal
  // callbacks the replacement triggers.
  struct row {
    const char *name;
    void (*set)(cmd_list_element *c);
    bool (*has)(const cmd_list_element *c);
    bool kept;
    int removals;
  };
  const row rows[] = {
      {"r-replacement", [](cmd_list_element *c) { deprecate_command(c, "newer"); },
       [](const cmd_list_element *c) {
         return c->rare().replacement && std::string(c->rare().replacement) == "newer";
       },
       false, 0},
      {"r-brkchars", [](cmd_list_element *c) { set_command_completer_brkchars(c, no_brkchars); },
       [](const cmd_list_element *c) { return c->rare().completer_brkchars == no_brkchars; }, false,
       0},
      {"r-quiet", [](cmd_list_element *c) { c->rare_for_write().notify_suppressor = &quiet_flag; },
       [](const cmd_list_element *c) { return c->rare().notify_suppressor == &quiet_flag; }, false,
       0},
      {"r-removal", [](cmd_list_element *c) { c->rare_for_write().remove_callback = note_removal; },
       [](const cmd_list_element *c) { return c->rare().remove_callback == note_removal; }, false,
       1},
      {"r-alias",
       [](cmd_list_element *c) {
         // The alias gets an owned name as well, since this string is gone when the lambda
         // returns.
         std::string name = std::string(c->name) + "-al";
         add_alias_cmd(checked_strdup(name.c_str()), c, class_support, 0, &cli_lists.cmdlist)
             ->name_owned = 1;
       },
       [](const cmd_list_element *c) {
         // The test runs on the old element and again on its replacement, so the alias must point
         // to, and decode to, whichever element is given.
         const char *p = "r-alias-al";
         return c->rare().aliases && c->rare().aliases->aliased_command == c &&
                lookup_command(&p, &cli_lists.cmdlist, "", 0, 0) == c;
       },
       true, 0},
      {"r-pre",
       [](cmd_list_element *c) {
         // For the row "r-pre" this makes the command "r-pre-hook", linked both ways as a hook
         // must be.
         cmd_list_element *hook = add_named(c->name, "-hook");
         c->rare_for_write().pre_hook = hook;
         hook->rare_for_write().pre_hook_of = c;
       },
       [](const cmd_list_element *c) {
         return c->rare().pre_hook && c->rare().pre_hook->rare().pre_hook_of == c;
       },
       true, 0},
      {"r-post",
       [](cmd_list_element *c) {
         cmd_list_element *hook = add_named(c->name, "-hook");
         c->rare_for_write().post_hook = hook;
         hook->rare_for_write().post_hook_of = c;
       },
       [](const cmd_list_element *c) {
         return c->rare().post_hook && c->rare().post_hook->rare().post_hook_of == c;
       },
       true, 0},
  };
  for (const row &r : rows) {
    removals = 0;
    cmd_list_element *c = add_command(r.name, class_support, handler_a, "R.", &cli_lists.cmdlist);
    // A command whose name differs by a single added letter, such as "r-quietx" beside "r-quiet".
    // It has none of the uncommon fields set, so its rare_fields must stay null while c gets its
    // own.
    cmd_list_element *neighbour = add_named(r.name, "x");
    r.set(c);
    EXPECT_TRUE(r.has(c)) << r.name;
    EXPECT_EQ(neighbour->rare_fields, nullptr) << r.name;
    // Registering the same name again replaces the element. From here on the case uses `again`,
    // not c, except where a row's test finds the old links redirected.
    cmd_list_element *again =
        add_command(r.name, class_support, handler_b, "Again.", &cli_lists.cmdlist);
    // The neighbour's name begins with the same letters, so this also relies on the exact name
    // winning.
    EXPECT_EQ(lookup(r.name), again) << r.name;
    EXPECT_EQ(r.has(again), r.kept) << r.name;
    // Only the "r-removal" row expects 1: replacing a command counts as removing the old one, and
    // its callback is called once.
    EXPECT_EQ(removals, r.removals) << r.name;
  }
  // Removed, then registered again: nothing of the old one is left.
  cmd_list_element *gone = add_command("gone", class_support, handler_a, "G.", &cli_lists.cmdlist);
  deprecate_command(gone, "else");
  // An alias to a null command creates nothing and returns null, but an existing command of that
  // name is still removed, as the next lookup shows.
  EXPECT_EQ(add_alias_cmd("gone", nullptr, class_support, 0, &cli_lists.cmdlist), nullptr);
  EXPECT_EQ(lookup_error("gone"), "Undefined command: \"gone\".  Try \"help\".");
  cmd_list_element *back = add_command("gone", class_support, handler_b, "B.", &cli_lists.cmdlist);
  EXPECT_EQ(lookup("gone"), back);
  // The replacement text and the deprecated flag are checked apart, because both are set by
  // deprecate_command but kept in different places.
  EXPECT_EQ(back->rare().replacement, nullptr);
  EXPECT_FALSE(back->deprecated);
}

TEST_F(CommandTableTest, DeprecatedAliasWarnsOnce) {
  cmd_list_element *alias =
      add_alias_cmd("stp", lookup("step"), class_running, 0, &cli_lists.cmdlist);
  deprecate_command(alias, "step");
  // Decoding itself prints the warning into out_; nothing has to be run.
  lookup("stp");
  EXPECT_EQ(out_.string(),
            "Warning: 'stp', an alias for the command 'step' is deprecated.\nUse 'step'.\n\n");
  // Empties the output so that the second lookup is judged alone: it must add nothing.
  out_.clear();
  lookup("stp");
  EXPECT_EQ(out_.string(), "");
}

TEST_F(CommandTableTest, DeprecatedCommandNamesPrefix) {
  static bool var = false;
  cmd_list_element *set = nullptr;
  add_setshow_command_pair("oldvar", class_support, var_boolean, &var, "Set var.", "Show var.",
                           nullptr, nullptr, nullptr, &cli_lists.setlist, &cli_lists.showlist, &set,
                           nullptr);
  deprecate_command(set, nullptr);
  // The warning is asked for with a whole command line. It names "set oldvar", with the prefix and
  // without the argument "on". The null replacement given above yields "No alternative known."
  deprecated_command_warning("set oldvar on");
  EXPECT_EQ(out_.string(),
            "Warning: command 'set oldvar' is deprecated.\nNo alternative known.\n\n");
}

TEST_F(CommandTableTest, CompletionPrefersCurrentCommands) {
  // With "stepnew" this gives three names that begin with "step", one of them deprecated. The
  // deprecated one is offered for "stepo", where nothing else matches, but dropped for "step",
  // where current commands do.
  deprecate_command(add_command("stepold", class_running, handler_a, "Old.", &cli_lists.cmdlist),
                    nullptr);
  add_command("stepnew", class_running, handler_a, "New.", &cli_lists.cmdlist);
  completion_tracker tracker;
  complete_on_command_list(&cli_lists.cmdlist, tracker, "stepn", "stepn", 1);
  EXPECT_EQ(tracker.matches(), (std::vector<std::string>{"stepnew"}));
  // The tracker gathers matches over calls, so it is emptied before each new word.
  tracker.clear();
  complete_on_command_list(&cli_lists.cmdlist, tracker, "stepo", "stepo", 1);
  EXPECT_EQ(tracker.matches(), (std::vector<std::string>{"stepold"}));
  tracker.clear();
  complete_on_command_list(&cli_lists.cmdlist, tracker, "step", "step", 1);
  EXPECT_EQ(tracker.matches(), (std::vector<std::string>{"step", "stepnew"}));
  tracker.clear();
  // Help classes are left out when asked; prefixes stay.
  complete_on_command_list(&cli_lists.cmdlist, tracker, "s", "s", 1);
  // "support" begins with "s" too, but is a help class and so is missing here.
  EXPECT_EQ(tracker.matches(), (std::vector<std::string>{"set", "show", "step", "stepnew"}));
}

TEST_F(CommandTableTest, HelpListsClassesOnly) {
  // A null text asks for the overview. It lists the two commands without a handler; set, show and
  // step have one and do not appear.
  print_help_for_text(nullptr, &out_);
  EXPECT_EQ(out_.string(),
            "List of classes of commands:\n\n"
            "running -- Running the program.\n"
            "support -- Support facilities.\n\n"
            "Type \"help\" followed by a class name for a list of commands in that class.\n"
            "Type \"help all\" for the list of all commands.\n"
            "Type \"help\" followed by command name for full documentation.\n"
            "Type \"apropos word\" to search for commands related to \"word\".\n"
            "Type \"apropos -v word\" for full documentation of commands related to \"word\".\n"
            "Command name abbreviations are allowed if unambiguous.\n");
}

TEST_F(CommandTableTest, HelpForPrefixNamesSubcommands) {
  static bool var = false;
  add_setshow_command_pair("var", class_support, var_boolean, &var, "Set var.", "Show var.",
                           nullptr, nullptr, nullptr, &cli_lists.setlist, &cli_lists.showlist,
                           nullptr, nullptr);
  // The prefix's own doc comes first, then its sublist, where only "set var" is registered; "show
  // var" belongs to the other list.
  print_help_for_text("set", &out_);
  EXPECT_EQ(out_.string(),
            "Evaluate expression and set.\n\n"
            "List of set subcommands:\n\n"
            "set var -- Set var.\n\n"
            "Type \"help set\" followed by set subcommand name for full documentation.\n"
            "Type \"apropos word\" to search for commands related to \"word\".\n"
            "Type \"apropos -v word\" for full documentation of commands related to \"word\".\n"
            "Command name abbreviations are allowed if unambiguous.\n");
}

TEST_F(CommandTableTest, HelpAllListsClassesThenUnclassified) {
  // A command of class_none belongs under neither heading, so it is printed last. The classes come
  // in name order, each with the commands registered in it.
  add_command("zap", class_none, handler_a, "Zap it.", &cli_lists.cmdlist);
  print_help_for_text("all", &out_);
  EXPECT_EQ(out_.string(),
            "\nCommand class: running\n\n"
            "step -- Step program.\n"
            "\nCommand class: support\n\n"
            "set -- Evaluate expression and set.\n"
            "show -- Generic command for showing things.\n"
            "\nUnclassified commands\n\n"
            "zap -- Zap it.\n");
}

TEST_F(CommandTableTest, RunningWithoutDispatcherFails) {
  // "support" decodes without error; it is running it that fails, for want of a handler.
  const char *p = "support";
  cmd_list_element *c = lookup_command(&p, &cli_lists.cmdlist, "", 0, 0);
  EXPECT_THROW(run_command_element(c, nullptr, 0), zek_exception);
  int flag = 0;
  // The handler is passed as a plain function pointer, so the lambda cannot capture anything and
  // reaches the flag through statics.
  static int *seen_flag;
  static int seen;
  seen_flag = &flag;
  cmd_list_element *n = add_command_suppressing_notification(
      "quiet", class_support, [](const char *, int) { seen = *seen_flag; }, "Q.",
      &cli_lists.cmdlist, &flag);
  run_command_element(n, nullptr, 0);
  // The flag is 1 only while the handler runs: the handler copies it into `seen`, and by the time
  // the call returns it is 0 again.
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(flag, 0);
}

TEST_F(CommandTableTest, UserDefinedNames) {
  EXPECT_TRUE(valid_user_defined_command_name("my-cmd_1.x"));
  EXPECT_FALSE(valid_user_defined_command_name(""));
  EXPECT_FALSE(valid_user_defined_command_name("a$b"));
  // Five characters, "a$b+c", up to the space. '$' counts towards the length here although the
  // check above refuses it in a user-defined name.
  EXPECT_EQ(command_name_length("a$b+c d"), 5);
  EXPECT_EQ(command_name_length_with_special("!x"), 1);
}

// Many commands: registration and decoding stay fast (an ordered index,
// not a list walk per insertion).
TEST_F(CommandTableTest, ManyCommandsDecodeQuickly) {
  std::vector<std::string> names;
  // Counts down from 59999 to 0: the test compares i before the decrement, so the body sees one
  // less.
  for (int i = 60000; i-- > 0;) names.push_back("cmd" + std::to_string(i));
  for (const std::string &n : names)
    add_command(n.c_str(), class_support, handler_a, "C.", &cli_lists.cmdlist);
  for (const std::string &n : names) {
    const char *p = n.c_str();
    // Many of these names begin others, as "cmd1" begins "cmd10" and "cmd19999", so each lookup
    // also needs the exact match to win. ASSERT stops at the first failure instead of reporting
    // thousands.
    ASSERT_EQ(lookup_command(&p, &cli_lists.cmdlist, "", 0, 0)->name, n);
  }
  // The commands were registered with pointers into `names`, which is destroyed when the body
  // ends. TearDown would clear the list only after that.
  clear_command_list(&cli_lists.cmdlist);
}

}  // namespace
