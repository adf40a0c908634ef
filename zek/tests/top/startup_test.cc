// Start-up pieces: the fixed list of module initialisers, and the source
// path that -d and the "directories" setting change (normalising, making
// absolute, moving a directory named again to the front).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "libmoru/strutil.h"
#include "tests/support/param_name.h"
#include "tests/support/scratch_dir.h"
#include "zek/cli/cli_cmds.h"
#include "zek/symtab/source.h"
#include "zek/tests/zek_test_env.h"
#include "zek/top/main.h"
#include "zek/top/top.h"
#include "zek/value/internalvar.h"
#include "zek/value/value.h"

namespace {

// Three separate parts of start-up are checked against tables written out by hand. The initialiser
// list is compared by position, since its order is the order in which modules are set up. The
// version test passes texts in and reads the two convenience variables back. The path test builds
// a scratch directory, makes it the debugger's current directory and compares both the resulting
// path and the error stream.
TEST(ModuleInitialisers, FixedOrder) {
  auto list = module_initialisers();
  // This must stop the test on failure: the anchors below index the list up to element 156 without
  // a check of their own.
  ASSERT_EQ(list.size(), 157u);
  // Positions counted from 1, as the list is numbered.
  const struct {
    size_t position;
    const char *module;
  } anchors[] = {
      {1, "zek/sparc-tdep"},
      {3, "zek/ser-unix"},
      {20, "zek/elfread"},
      {28, "annotations"},
      {42, "zek/completer"},
      {43, "licence commands"},
      {64, "zek/exec"},
      {84, "zek/infcmd"},
      {87, "zek/interps"},
      {93, "zek/maint"},
      {100, "observer debugging setting"},
      {120, "serial front end"},
      {124, "zek/source"},
      {143, "zek/utils"},
      {148, "zek/xml-support"},
      {149, "zek/cli/cli-cmds"},
      {151, "console interpreter"},
      {154, "zek/cli/cli-style"},
      {156, "zek/compile/compile-cplus-types"},
      {157, "zek/source-commands"},
  };
  // Positions count from 1 and the list from 0, so the anchor at 157 reads list[156].
  for (const auto &a : anchors) EXPECT_STREQ(list[a.position - 1].module, a.module);

  // The modules built so far, and only those, have an initialiser: a
  // function in the wrong slot would run out of order.
  std::set<size_t> built = {
      26,  1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,
      18,  19,  20,  21,  22,  23,  24,  25,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,
      37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  54,  56,
      57,  58,  59,  60,  61,  62,  63,  64,  65,  66,  67,  68,  69,  71,  72,  73,  74,  75,
      76,  77,  79,  80,  81,  82,  83,  84,  85,  86,  87,  89,  90,  91,  92,  93,  94,  95,
      96,  97,  98,  100, 101, 102, 103, 104, 105, 106, 107, 109, 110, 111, 112, 113, 114, 115,
      116, 118, 119, 120, 121, 122, 123, 124, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135,
      138, 139, 140, 141, 142, 143, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154};
  // The compile commands, their C++ types and the JIT readers.
  built.insert({88, 155, 156});
  // The Objective-C language's commands.
  built.insert(99);
  // The source commands, beside the listing.
  built.insert(157);
  std::set<std::string> names;
  for (size_t i = 0; i < list.size(); ++i) {
    // Both directions are checked: a listed position without a function fails, and so does a
    // function at a position not listed. Position 53 is not in the set, so list[52].init has to be
    // null.
    EXPECT_EQ(list[i].init != nullptr, built.count(i + 1) == 1) << "position " << i + 1;
    // insert gives false for a name already present, so no module may appear twice.
    EXPECT_TRUE(names.insert(list[i].module).second) << list[i].module;
  }
}

TEST(VersionVariables, FromVersionText) {
  const struct {
    const char *version;
    int64_t major, minor;
  } cases[] = {
      {"1.0", 1, 0}, {"2.3.1", 2, 4}, {"2.3.0", 2, 3}, {"7", 7, 0}, {"", 0, 0}, {"12.5.2", 12, 6},
  };
  for (const auto &c : cases) {
    // A third component other than 0 raises the minor number by one, whatever its size: "2.3.1"
    // gives 2 and 4, "12.5.2" gives 12 and 6, while "2.3.0" stays at 3. A missing component reads
    // as 0, so "7" gives 7 and 0, and the empty text gives 0 for both.
    set_version_convenience_variables(c.version);
    // No case expects -1, so a value that was never stored cannot pass for a right one.
    int64_t major = -1, minor = -1;
    EXPECT_TRUE(get_internalvar_integer(lookup_internalvar("_zek_major"), &major));
    EXPECT_TRUE(get_internalvar_integer(lookup_internalvar("_zek_minor"), &minor));
    EXPECT_EQ(major, c.major) << c.version;
    EXPECT_EQ(minor, c.minor) << c.version;
  }
  // The variables outlive the test, so they are cleared for whatever runs next in this process.
  clear_all_internalvars();
}

// One call of prepend_directories: the path before it, the text added, and the path and warning it
// must leave. All four texts go through expand, so none can hold a literal @.
struct prepend_case {
  const char *name;
  const char *text;
  // When true, "a:b a" is split at colons and blanks; when false, "a:b" is a single directory
  // name.
  bool parse_separators;
  const char *before;  // @ stands for the working directory
  const char *after;
  const char *warning;  // on the error stream, or null
};

std::string expand(const char *text, const std::string &w) {
  std::string out;
  for (const char *p = text; *p; ++p) {
    if (*p == '@')
      out += w;
    else
      out += *p;
  }
  return out;
}

class PrependDirectories : public zektest::UiTest,
                           public ::testing::WithParamInterface<prepend_case> {};

TEST_P(PrependDirectories, Path) {
  const prepend_case &c = GetParam();
  testsupport::scratch_dir dir("prepend");
  const std::string w = dir.path();
  dir.make_dir("a");
  dir.make_dir("b");
  // "ab" has to exist so that its case gives no warning. It starts with "a" and is itself the
  // start of "abc", so matching by prefix instead of by whole element would remove a neighbour.
  dir.make_dir("ab");
  dir.write("file", "x");
  // The global owns a heap string, so the old one is freed and a copy put in its place. Relative
  // names come out below it: "a" becomes "@/a".
  std::free(current_directory);
  current_directory = checked_strdup(w.c_str());
  // The path is passed by address and may come back as another pointer, so it has to be a heap
  // string, and the one freed at the end is whatever is there by then.
  char *path = checked_strdup(expand(c.before, w).c_str());
  prepend_directories(expand(c.text, w).c_str(), &path, c.parse_separators);
  EXPECT_EQ(std::string(path), expand(c.after, w));
  // A case without a warning demands an empty error stream, so a needless warning fails too.
  EXPECT_EQ(err_.string(), c.warning ? expand(c.warning, w) : "");
  std::free(path);
}

// In "list" the text names a, b and a again: the repeat adds nothing and a stays ahead of b. In
// "named-again-moves" the a in the middle of x:@/a:y is taken out before it goes to the front.
// Names starting with $ are kept as they are, not made absolute. A missing directory or a plain
// file is still added; it only causes a warning.
const prepend_case prepend_cases[] = {
    {"list", "a:b a", true, "$cdir:$cwd", "@/a:@/b:$cdir:$cwd", nullptr},
    {"dot", ".", false, "$cdir:$cwd", "@:$cdir:$cwd", nullptr},
    {"trailing-dot", "a/.", false, "$cdir:$cwd", "@/a:$cdir:$cwd", nullptr},
    {"root-dot", "/.", false, "$cdir:$cwd", "/:$cdir:$cwd", nullptr},
    {"trailing-slashes", "a//", false, "$cdir:$cwd", "@/a:$cdir:$cwd", nullptr},
    {"variable-moves", "$cwd", true, "$cdir:$cwd", "$cwd:$cdir", nullptr},
    {"named-again-moves", "a", false, "x:@/a:y", "@/a:x:y", nullptr},
    {"only-element", "a", false, "@/a", "@/a", nullptr},
    {"empty-path", "a", false, "", "@/a", nullptr},
    {"whole-elements-only", "@/ab", false, "@/a:@/abc", "@/ab:@/a:@/abc", nullptr},
    {"no-split-without-parsing", "a:b", false, "$cdir", "@/a:b:$cdir",
     "Warning: @/a:b: No such file or directory.\n"},
    {"missing-warns", "missing", false, "$cdir", "@/missing:$cdir",
     "Warning: @/missing: No such file or directory.\n"},
    {"not-a-directory", "file", false, "$cdir", "@/file:$cdir",
     "\nwarning: @/file is not a directory.\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PrependDirectories, ::testing::ValuesIn(prepend_cases),
                         testsupport::param_names(&prepend_case::name));

}  // namespace
