// Finding source files: openp's search, the substitute-path rules and
// commands, the order in which a symbol table's file is looked for, and
// the full and displayed names.  Files live in a fresh temporary folder
// that stands as the debugger's working directory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "libmoru/strutil.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/cli_out.h"
#include "zek/inferior/progspace.h"
#include "zek/support/pager.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/source.h"
#include "zek/symtab/source_cache.h"
#include "zek/symtab/source_listing.h"
#include "zek/symtab/symtab.h"
#include "zek/support/observable.h"
#include "zek/tests/source_test_env.h"
#include "zek/top/top.h"

namespace zektest {
namespace {

// One row of the table behind the Openp test. A row with found set expects success and its error
// is not looked at; a row with a null found expects -1, exactly this errno and an empty opened
// name. The name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
struct openp_case {
  const char *name;
  const char *path;  // "W" stands for the working directory
  int flags;
  const char *file;
  const char *found;  // relative to W; null when it fails
  int error;
};

// Puts dir in place of each capital W, one character at a time. No other capital W may therefore
// appear in a table's text. The inserted text is not scanned again, so a W inside dir itself does
// no harm: "W/b:W/a" with "/tmp/W1" gives "/tmp/W1/b:/tmp/W1/a".
std::string with_dir(const std::string &text, const std::string &dir) {
  std::string out;
  for (char c : text) {
    if (c == 'W')
      out += dir;
    else
      out += c;
  }
  return out;
}

class Openp : public SourceTest, public ::testing::WithParamInterface<openp_case> {};

// Each case gets the same tree: a/x.c and sub/y.c are files, b/x.c is a directory. The opened name
// starts as "stale" so that a failing search must be seen to clear it, not merely leave it alone.
TEST_P(Openp, Search) {
  const openp_case &c = GetParam();
  write_file("a/x.c", "int x;\n");
  write_file("sub/y.c", "int y;\n");
  // A directory that bears the name of the wanted file: the search has to pass over it and go on
  // to the next element.
  std::filesystem::create_directories(dir_ / "b" / "x.c");
  std::string path = with_dir(c.path, dir_.string());
  std::string opened = "stale";
  errno = 0;
  int fd = openp(path.c_str(), c.flags, c.file, O_RDONLY, &opened);
  // errno is copied at once, since close and the code behind the assertions may change it.
  int error = errno;
  if (fd >= 0) close(fd);
  if (c.found) {
    EXPECT_GE(fd, 0);
    EXPECT_EQ(opened, (dir_ / c.found).string());
  } else {
    EXPECT_EQ(fd, -1);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(opened, "");
  }
}

// The rows come in pairs that differ in one thing. With b before a, the directory b/x.c is skipped
// and a/x.c is found; with b alone, the failure is EISDIR and not ENOENT. "/./x.c" is looked up
// under W/a only with OPENP_SEARCH_PATH_ALWAYS, and the result is then W/a/x.c, with nothing left
// of the leading "/./". "W/a//" likewise must not leave extra slashes in the opened name.
const openp_case openp_cases[] = {
    {"EmptyName", "W/a", 0, "", nullptr, ENOENT},
    {"OnPath", "W/a", 0, "x.c", "a/x.c", 0},
    {"DirectorySkipped", "W/b:W/a", 0, "x.c", "a/x.c", 0},
    {"OnlyADirectory", "W/b", 0, "x.c", nullptr, EISDIR},
    {"CwdElement", "$cwd", 0, "sub/y.c", "sub/y.c", 0},
    {"CdirSkipped", "$cdir:W/a", 0, "x.c", "a/x.c", 0},
    {"TrailingSlashes", "W/a//", 0, "x.c", "a/x.c", 0},
    // Tried as given (relative to the process), then not searched.
    {"DirectoryPartNotSearched", "W", OPENP_TRY_AS_GIVEN, "sub/y.c", nullptr, ENOENT},
    {"DirectoryPartSearched", "W", OPENP_TRY_AS_GIVEN | OPENP_SEARCH_PATH_ALWAYS, "sub/y.c",
     "sub/y.c", 0},
    {"AbsoluteStripped", "W/a", OPENP_SEARCH_PATH_ALWAYS, "/./x.c", "a/x.c", 0},
    {"AbsoluteNotSearched", "W/a", 0, "/./x.c", nullptr, ENOENT},
    {"Missing", "W/a:W/sub", 0, "z.c", nullptr, ENOENT},
};

INSTANTIATE_TEST_SUITE_P(Cases, Openp, ::testing::ValuesIn(openp_cases),
                         [](const auto &p) { return std::string(p.param.name); });

// The same link is opened twice. Without OPENP_REAL_PATH the name stays the one found on the path,
// link.c; with it, the name is that of the link's target, a/x.c.
TEST_F(SourceTest, OpenpRealPath) {
  write_file("a/x.c", "int x;\n");
  std::filesystem::create_symlink(dir_ / "a" / "x.c", dir_ / "link.c");
  std::string opened;
  int fd = openp(dir_.c_str(), 0, "link.c", O_RDONLY, &opened);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_EQ(opened, (dir_ / "link.c").string());
  fd = openp(dir_.c_str(), OPENP_REAL_PATH, "link.c", O_RDONLY, &opened);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_EQ(opened, (dir_ / "a" / "x.c").string());
}

// A rule matches whole path components, not just leading characters: "/usr/srcx/a.c" begins with
// "/usr/src", but the next character is neither "/" nor the end. By the same test an empty FROM
// matches "/any/a.c", whose next character is "/", and not "rel/a.c".
TEST(SubstituteRule, Matching) {
  const struct {
    const char *from, *path;
    bool matches;
  } cases[] = {
      {"/usr/src", "/usr/src", true},
      {"/usr/src", "/usr/src/a.c", true},
      {"/usr/src", "/usr/srcx/a.c", false},
      {"/usr/src", "/usr/sr", false},
      {"", "/any/a.c", true},
      {"", "rel/a.c", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(substitute_rule_matches(c.from, c.path), c.matches) << c.from << " " << c.path;
}

// The steps share one list of rules, so their order matters: each expected text depends on the
// commands run before it.
TEST_F(SourceTest, SubstitutePathCommands) {
  EXPECT_EQ(run("set substitute-path /old /new"), "");
  EXPECT_EQ(run("set substitute-path /other /x"), "");
  // The same FROM again replaces the rule and moves it to the end; one
  // trailing "/" goes from each side.
  EXPECT_EQ(run("set substitute-path /old/ /newer//"), "");
  EXPECT_EQ(run("show substitute-path"),
            "List of all source path substitution rules:\n"
            "  `/other' -> `/x'.\n"
            "  `/old' -> `/newer/'.\n");
  EXPECT_EQ(run("show substitute-path /old/x.c"),
            "Source path substitution rule matching `/old/x.c':\n"
            "  `/old' -> `/newer/'.\n");
  // Only the FROM part is replaced: "/old" becomes "/newer/" and the rest, "/x.c", keeps its own
  // slash, hence the double one. Without a matching rule the result is empty, which value_or shows
  // as "none".
  EXPECT_EQ(apply_substitute_path("/old/x.c").value_or("none"), "/newer//x.c");
  EXPECT_EQ(apply_substitute_path("/older/x.c").value_or("none"), "none");

  EXPECT_EQ(run("set substitute-path /a"), "error: Incorrect usage, too few arguments in command");
  EXPECT_EQ(run("set substitute-path /a /b /c"),
            "error: Incorrect usage, too many arguments in command");
  EXPECT_EQ(run("set substitute-path '' /b"),
            "error: First argument must be at least one character long");
  EXPECT_EQ(run("show substitute-path a b"), "error: Too many arguments in command");
  EXPECT_EQ(run("unset substitute-path /nosuch"),
            "error: No substitution rule defined for `/nosuch'");
  EXPECT_EQ(run("unset substitute-path /other"), "");
  EXPECT_EQ(run("unset substitute-path /other"),
            "error: No substitution rule defined for `/other'");
  EXPECT_EQ(run("unset substitute-path"),
            "Delete all source path substitution rules? (y or n) [answered Y; input not from "
            "terminal]\n");
  // The rule for /old was still there before the deletion of all rules, so this error shows that
  // the list was really emptied.
  EXPECT_EQ(run("unset substitute-path /old"), "error: No substitution rule defined for `/old'");
}

// Where a table's file is found: with the compilation directory in place
// of $cdir, then the compilation directory joined to the name and
// searched, then the base name.
TEST_F(SourceTest, LocateOrder) {
  // In each row, placed is the one file that exists, so the name found tells which step of the
  // search succeeded. In the last row the recorded "/zek-gone/a.c" does not exist, and the file is
  // found under W with the whole recorded path kept below it.
  const struct {
    const char *name;
    const char *placed;  // under W
    const char *dirname;
    const char *filename;
  } cases[] = {
      {"CompilationDirectory", "build/src/a.c", "W/build", "src/a.c"},
      {"WorkingDirectory", "src/a.c", "W/elsewhere", "src/a.c"},
      {"PrefixRemovedAtBuild", "zek-missing-cdir/src/a.c", "/zek-missing-cdir", "src/a.c"},
      {"BaseName", "a.c", "/zek-missing-cdir", "src/a.c"},
      {"AbsoluteRecordedName", "zek-gone/a.c", "/zek-missing-cdir", "/zek-gone/a.c"},
  };
  for (const auto &c : cases) {
    // Files of earlier rows must go: W/src/a.c, left from WorkingDirectory, would be found before
    // the W/a.c that BaseName expects.
    std::filesystem::remove_all(dir_);
    write_file(c.placed, "int a;\n");
    std::string dirname = with_dir(c.dirname, dir_.string());
    std::string fullname;
    int fd = locate_source_file(c.filename, dirname.c_str(), &fullname);
    EXPECT_GE(fd, 0) << c.name;
    if (fd >= 0) close(fd);
    EXPECT_EQ(fullname, (dir_ / c.placed).string()) << c.name;
  }
}

// The full name is both input and output. The file name "nosuch.c" and the null directory offer
// nothing to find, so a success can come only from the known name. The link is opened, but the
// name handed back is that of its target.
TEST_F(SourceTest, LocateKnownFullName) {
  write_file("real/a.c", "int a;\n");
  std::filesystem::create_symlink(dir_ / "real" / "a.c", dir_ / "link.c");
  std::string fullname = (dir_ / "link.c").string();
  int fd = locate_source_file("nosuch.c", nullptr, &fullname);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_EQ(fullname, (dir_ / "real" / "a.c").string());

  // A known name that went away is forgotten; the search finds nothing.
  fullname = (dir_ / "moved.c").string();
  EXPECT_EQ(locate_source_file("nosuch.c", nullptr, &fullname), -1);
  EXPECT_EQ(fullname, "");

  // Rules rewrite the known name before it is opened.
  append_substitute_rule("/zek-old-tree", (dir_ / "real").c_str());
  fullname = "/zek-old-tree/a.c";
  fd = locate_source_file("nosuch.c", nullptr, &fullname);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_EQ(fullname, (dir_ / "real" / "a.c").string());
}

// Styled text is kept in the cache: a change of the styling reads the
// files afresh.
TEST_F(SourceTest, StylingChangeEmptiesTheCache) {
  write_file("s.c", "one\n");
  source_unit u("s.c", dir_.string());
  std::string lines;
  ASSERT_TRUE(g_source_cache.get_lines(&u.st, 1, 1, &lines));
  EXPECT_EQ(lines, "one\n");
  // The file on disk now differs from the cached text, so the next read tells the two apart: "one"
  // comes from the cache, and "two", after the notification, from the disk.
  write_file("s.c", "two\n");
  ASSERT_TRUE(g_source_cache.get_lines(&u.st, 1, 1, &lines));
  EXPECT_EQ(lines, "one\n");
  zek::observers::events.source_styling_changed.notify();
  ASSERT_TRUE(g_source_cache.get_lines(&u.st, 1, 1, &lines));
  EXPECT_EQ(lines, "two\n");
}

TEST_F(SourceTest, FullAndDisplayedNames) {
  source_unit missing("src/a.c", "/zek-missing");
  // Only the table of missing is tied to the program space, through this objfile, and only it is
  // looked up again after the locations are forgotten. The objfile is local, so the list must drop
  // its pointer before the test returns.
  objfile of(nullptr, "prog");
  of.compunits = &missing.cu;
  current_program_space()->objfiles.push_back(&of);
  // Not found: the place it was looked for.
  EXPECT_STREQ(symtab_full_path(&missing.st), "/zek-missing/src/a.c");
  // Forgetting comes before the second lookup of the same table, so that the name is worked out
  // anew with the rule in force.
  forget_source_locations();
  append_substitute_rule("/zek-missing", "/zek-elsewhere");
  EXPECT_STREQ(symtab_full_path(&missing.st), "/zek-elsewhere/src/a.c");

  source_unit absolute("/zek-gone/b.c", "/zek-missing");
  EXPECT_STREQ(symtab_full_path(&absolute.st), "/zek-gone/b.c");

  write_file("tree/src/c.c", "int c;\n");
  source_unit found("src/c.c", (dir_ / "tree").c_str());
  // One table under the three settings: "c.c", then the full path W/tree/src/c.c, then "src/c.c".
  // The relative form is the name as recorded, not a path from the working directory, which would
  // begin with "tree/".
  EXPECT_EQ(run("set filename-display basename"), "");
  EXPECT_STREQ(symtab_display_file_name(&found.st), "c.c");
  EXPECT_EQ(run("set filename-display absolute"), "");
  EXPECT_EQ(symtab_display_file_name(&found.st), (dir_ / "tree" / "src" / "c.c").string());
  EXPECT_STREQ(symtab_display_file_name(&missing.st), "/zek-elsewhere/src/a.c");
  EXPECT_EQ(run("show filename-display"), "Filenames are displayed as \"absolute\".\n");
  EXPECT_EQ(run("set filename-display relative"), "");
  EXPECT_STREQ(symtab_display_file_name(&found.st), "src/c.c");
  current_program_space()->objfiles.pop_back();
}

// New directories go in front of the path in the order given, made absolute against the working
// directory, while "$cdir:$cwd" stays at the end. Each step builds on the path left by the one
// before.
TEST_F(SourceTest, DirectoryCommand) {
  std::filesystem::create_directories(dir_ / "a");
  std::filesystem::create_directories(dir_ / "b");
  std::string w = dir_.string();
  // The second "a" is a duplicate within the same command.
  EXPECT_EQ(run("directory a:b a"), "");
  EXPECT_EQ(std::string(source_path), w + "/a:" + w + "/b:$cdir:$cwd");
  EXPECT_EQ(run("directory ."), "");
  EXPECT_EQ(std::string(source_path), w + ":" + w + "/a:" + w + "/b:$cdir:$cwd");
  // Not from a terminal: reset without asking.
  EXPECT_EQ(run("directory"), "");
  EXPECT_EQ(std::string(source_path), "$cdir:$cwd");
  // A directory that does not exist only causes a warning; it is put on the path all the same.
  EXPECT_EQ(run("directory nosuch"), "Warning: " + w + "/nosuch: No such file or directory.\n");
  EXPECT_EQ(std::string(source_path), w + "/nosuch:$cdir:$cwd");
}

}  // namespace
}  // namespace zektest
