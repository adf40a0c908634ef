// The skip list's matching: plain and regular-expression functions, plain
// and glob files (with the full-path fallback and the base-name shortcut),
// entries naming both, disabled entries, the numbering and the traces.
#include <gtest/gtest.h>

#include <string>

#include "zek/value/frame_print.h"
#include "zek/breakpoint/skip.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/inferior/progspace.h"
#include "zek/top/top.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/tests/zek_test_env.h"

namespace zektest {
namespace {

// The skip list and the two settings are global, so they are reset both before and after each test
// to keep one test's entries from matching in another.
class SkipTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Resets the numbering along with the list; a later test relies on its first entry being
    // number 1.
    reset_skip_list();
    skip_debug = false;
    basenames_may_differ = false;
  }
  void TearDown() override {
    reset_skip_list();
    skip_debug = false;
    basenames_may_differ = false;
    UiTest::TearDown();
  }

  // A position in a file recorded as NAME whose full path is FULL (none:
  // asking for it is a fault the test sees as a null name staying null).
  struct file_position {
    symtab st;
    symtab_and_line sal;
    std::string full;
    // The object points into itself: sal.st at st, and st.fullname at the buffer of full. It must
    // therefore not be copied or moved, and full must not change afterwards. The recorded name is
    // not copied, so the caller's string has to stay alive.
    file_position(const char *name, const char *full_path) {
      st.filename = name;
      if (full_path != nullptr) {
        full = full_path;
        st.fullname = full.data();
      }
      sal.st = &st;
    }
  };
};

TEST_F(SkipTest, FunctionEntries) {
  // The first flag of append makes the file a glob, the second makes the function a regular
  // expression. A plain name must match whole, which is why neither "adder" nor "ad" matches this
  // entry.
  skiplist_entry::append(false, "", false, "add");
  skiplist_entry::append(false, "", false, "pair (int)");
  skiplist_entry::append(false, "", true, "^std::");
  skiplist_entry::append(false, "", true, "alloc");
  file_position pos("prog.c", "/src/prog.c");
  const struct {
    const char *name;
    bool skipped;
  } cases[] = {
      {"add", true},          {"adder", false},
      {"ad", false},          {"pair(int)", true},  // blanks do not count
      {"pair (long)", false}, {"std::vector<int>::size", true},
      {"mystd::x", false},  // the anchor holds
      {"xmalloc", true},    // a match anywhere in the name
      {"main", false},
  };
  for (const auto &c : cases) EXPECT_EQ(function_is_skipped(c.name, pos.sal), c.skipped) << c.name;
  // Without a function name nothing matches, not even the unanchored expression.
  EXPECT_FALSE(function_is_skipped(nullptr, pos.sal));
}

TEST_F(SkipTest, PlainFileEntries) {
  // A plain entry may match the tail of a path, but only from the start of a component.
  // "/home/me/xsrc/a.c" also ends in "src/a.c", yet the character before that tail is an x and not
  // a slash.
  skiplist_entry::append(false, "src/a.c", false, "");
  const struct {
    const char *recorded;
    const char *full;
    bool skipped;
  } cases[] = {
      {"/home/me/src/a.c", "/home/me/src/a.c", true},
      {"src/a.c", "/home/me/src/a.c", true},
      {"a.c", "/home/me/src/a.c", true},  // found through the full path
      {"a.c", "/home/me/lib/a.c", false},
      {"/home/me/xsrc/a.c", "/home/me/xsrc/a.c", false},  // not at a directory boundary
  };
  for (const auto &c : cases) {
    file_position pos(c.recorded, c.full);
    EXPECT_EQ(function_is_skipped("f", pos.sal), c.skipped) << c.recorded << " " << c.full;
  }
}

TEST_F(SkipTest, DifferentBaseNamesNeedNoFullPath) {
  skiplist_entry::append(false, "dir/a.c", false, "");
  // The base names a.c and b.c differ, which settles the answer before the full path is needed.
  // The null fullname shows that it was not looked up.
  file_position pos("other/b.c", nullptr);
  EXPECT_FALSE(function_is_skipped("f", pos.sal));
  EXPECT_EQ(pos.st.fullname, nullptr) << "the full path was computed";
}

TEST_F(SkipTest, BaseNamesMayDifferAsksTheFullPath) {
  // Turns the base-name shortcut off. With it, b.c against a.c would be refused at once; without
  // it, the full path is tried and its tail dir/a.c matches.
  basenames_may_differ = true;
  skiplist_entry::append(false, "dir/a.c", false, "");
  file_position pos("b.c", "/top/dir/a.c");
  EXPECT_TRUE(function_is_skipped("f", pos.sal));
}

TEST_F(SkipTest, GlobFileEntries) {
  skiplist_entry::append(true, "*.h", false, "");
  // The star stands for exactly one directory here: the full path /p/lib/m/x.c matches from "lib"
  // on, while /p/lib/m/n/x.c has two directories in that place and does not.
  skiplist_entry::append(true, "lib/*/x.c", false, "");
  const struct {
    const char *recorded;
    const char *full;
    bool skipped;
  } cases[] = {
      {"defs.h", "/usr/include/defs.h", true},
      {"inc/defs.h", "/usr/inc/defs.h", true},  // a star does not cross a slash: full path
      {"defs.c", "/usr/include/defs.c", false},
      {"lib/m/x.c", "/p/lib/m/x.c", true},
      {"x.c", "/p/lib/m/x.c", true},
      {"x.c", "/p/lib/m/n/x.c", false},
  };
  for (const auto &c : cases) {
    file_position pos(c.recorded, c.full);
    EXPECT_EQ(function_is_skipped("f", pos.sal), c.skipped) << c.recorded << " " << c.full;
  }
}

TEST_F(SkipTest, AnEntryWithFileAndFunctionNeedsBoth) {
  skiplist_entry::append(true, "*.c", false, "foo");
  file_position in_c("a.c", "/p/a.c");
  file_position in_h("a.h", "/p/a.h");
  EXPECT_TRUE(function_is_skipped("foo", in_c.sal));
  EXPECT_FALSE(function_is_skipped("foo", in_h.sal)) << "that function in another file";
  EXPECT_FALSE(function_is_skipped("bar", in_c.sal)) << "another function in that file";
  // A position without a symtab cannot satisfy the file half, so the matching function name is not
  // enough.
  symtab_and_line no_file;
  EXPECT_FALSE(function_is_skipped("foo", no_file));
}

TEST_F(SkipTest, DisabledEntriesNeverMatch) {
  // The list keeps the entry and append returns a pointer to it, so the same entry can be switched
  // off and on without being added again.
  skiplist_entry *e = skiplist_entry::append(false, "", false, "add");
  file_position pos("prog.c", "/src/prog.c");
  e->disable();
  EXPECT_FALSE(function_is_skipped("add", pos.sal));
  e->enable();
  EXPECT_TRUE(function_is_skipped("add", pos.sal));
}

TEST_F(SkipTest, ABadExpressionAddsNothingAndTakesNoNumber) {
  EXPECT_EQ(skiplist_entry::append(false, "", false, "a")->number(), 1);
  // The expression is compiled while the entry is being added, so the error comes out of append
  // and not out of a later match.
  std::string message = error_of([] { skiplist_entry::append(false, "", true, "(unclosed"); });
  // Finding the text at position 0 is a check of the prefix only; the rest of the message is left
  // open.
  EXPECT_EQ(message.rfind("regexp: ", 0), 0u) << message;
  EXPECT_EQ(skip_entries_list().size(), 1u);
  // Number 2 and not 3: the failed attempt did not use one up.
  EXPECT_EQ(skiplist_entry::append(false, "", false, "b")->number(), 2);
}

TEST_F(SkipTest, TracesOneLinePerTest) {
  skip_debug = true;
  skiplist_entry::append(false, "a.c", false, "");
  skiplist_entry::append(true, "*.h", true, "^g");
  file_position pos("a.c", "/p/a.c");
  EXPECT_TRUE(function_is_skipped("f", pos.sal));
  // The first entry matches, so the search ends there and the second entry leaves no trace.
  EXPECT_EQ(log_.string(), "skip: checking if file a.c matches non-glob a.c...yes.\n");
  log_.clear();
  file_position other("b.c", "/p/b.c");
  EXPECT_FALSE(function_is_skipped("f", other.sal));
  // For the second entry the function is tested, and traced, even though its file has already
  // failed to match.
  EXPECT_EQ(log_.string(),
            "skip: checking if file b.c matches non-glob a.c...no.\n"
            "skip: checking if file b.c matches glob *.h...no.\n"
            "skip: checking if function f matches regex ^g...no.\n");
}

// Without an argument "skip", "skip function" and "skip file" take the
// last shown location.
class SkipDefaultTest : public SkipTest {
 protected:
  // Registers the skip commands, without which execute_command could not find them.
  void SetUp() override {
    SkipTest::SetUp();
    _initialize_step_skip();
  }
  // The last shown location can refer to a symtab local to the test body, so it is forgotten here.
  // The command lists are emptied so that the next SetUp registers into clean ones.
  void TearDown() override {
    clear_last_displayed_location();
    for (cmd_list *l : {&cli_lists.setdebuglist, &cli_lists.showdebuglist, &cli_lists.infolist,
                        &cli_lists.cmdlist})
      clear_command_list(l);
    SkipTest::TearDown();
  }
  // Clears the output first, so each result belongs to one command. Errors come back as text after
  // anything already printed, which lets a test compare success and failure alike.
  std::string run(const char *line) {
    out_.clear();
    try {
      execute_command(line, 0);
    } catch (const zek_exception &ex) {
      return out_.string() + "error: " + ex.what();
    }
    return out_.string();
  }
};

TEST_F(SkipDefaultTest, TheShownFunctionAndFile) {
  EXPECT_EQ(run("skip"), "error: No default function now.");
  EXPECT_EQ(run("skip file"), "error: No default file now.");
  symtab st;
  st.filename = "shown.c";
  std::string full = "/src/shown.c";
  // Filled in beforehand, so the full name is at hand without a search for the file.
  st.fullname = full.data();
  // A shown place in no known function.
  set_last_displayed_location(current_program_space(), 0x9000, &st, 4);
  EXPECT_EQ(run("skip"), "error: No function found containing current program point 0x9000.");
  EXPECT_EQ(run("skip function"),
            "error: No function found containing current program point 0x9000.");
  // Needs only the symtab, so it works where the function forms fail. The full name is used, not
  // the recorded "shown.c".
  EXPECT_EQ(run("skip file"), "File /src/shown.c will be skipped when stepping.\n");
  // A single entry also proves that the failed commands before it added nothing.
  ASSERT_EQ(skip_entries_list().size(), 1u);
  EXPECT_EQ(skip_entries_list().front()->file(), "/src/shown.c");
}

}  // namespace
}  // namespace zektest
