// Tests of relocated installation directories: component matching, the
// "../" arithmetic, PATH search and link resolution.
#include "libmoru/relocate.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/param_name.h"

namespace {

// Takes over the allocated result and frees it, so a call can stand directly inside an
// expectation. Null becomes "(null)", which keeps it apart from an empty string.
std::string take(char *s) {
  if (s == nullptr) return "(null)";
  std::string out(s);
  std::free(s);
  return out;
}

// An expected text of "(null)" means that the function returns null, as take spells it.
struct RelocateCase {
  const char *name;
  const char *program, *bin_prefix, *prefix, *expected;
};

class Relocate : public ::testing::TestWithParam<RelocateCase> {};

// Uses the variant that keeps links, so the result follows from the three texts and these invented
// paths need not exist.
TEST_P(Relocate, ComputedFromTheComponents) {
  const RelocateCase c = GetParam();
  EXPECT_EQ(take(relocate_install_prefix_keep_links(c.program, c.bin_prefix, c.prefix)), c.expected)
      << c.program << " " << c.bin_prefix << " " << c.prefix;
}

// In two_levels_up, "/usr/bin/" and "/etc/conf" share just the root. The two components usr and
// bin remain, giving "../../", and then "etc/conf" follows the program's directory "/x/".
INSTANTIATE_TEST_SUITE_P(
    Cases, Relocate,
    ::testing::Values(
        // Installed where configured: nothing to do.
        RelocateCase{"not_moved", "/usr/local/bin/prog", "/usr/local/bin/", "/usr/local/lib",
                     "(null)"},
        // Moved: the program's directory, one "../" and the unshared rest.
        RelocateCase{"moved", "/a/b/prog", "/usr/local/bin/", "/usr/local/share", "/a/b/../share"},
        RelocateCase{"moved_deeper", "/opt/tools/bin/prog", "/usr/local/bin/",
                     "/usr/local/lib/ocra/", "/opt/tools/bin/../lib/ocra/"},
        RelocateCase{"two_levels_up", "/x/prog", "/usr/bin/", "/etc/conf", "/x/../../etc/conf"},
        // A program directory without its trailing "/" never matches.
        RelocateCase{"bin_prefix_without_slash", "/usr/local/bin/prog", "/usr/local/bin",
                     "/usr/local/share/data", "/usr/local/bin/../share/data"},
        // Separator runs belong to the component before them.
        RelocateCase{"separator_run", "/usr//local/bin/prog", "/usr/local/bin/", "/usr/local/lib",
                     "/usr//local/bin/../lib"},
        // Nothing shared, not even the root.
        RelocateCase{"relative_prefix", "/a/b/prog", "/usr/local/bin/", "relative/dir", "(null)"},
        RelocateCase{"empty_bin_prefix", "/a/b/prog", "", "/usr/lib", "(null)"},
        RelocateCase{"empty_prefix", "/a/b/prog", "/usr/bin/", "", "(null)"}),
    testsupport::param_names(&RelocateCase::name));

// Each argument is null in turn while the other two are valid.
TEST(RelocateNulls, AnyNullArgumentGivesNull) {
  EXPECT_EQ(relocate_install_prefix(nullptr, "/usr/bin/", "/usr/lib"), nullptr);
  EXPECT_EQ(relocate_install_prefix("/a/prog", nullptr, "/usr/lib"), nullptr);
  EXPECT_EQ(relocate_install_prefix("/a/prog", "/usr/bin/", nullptr), nullptr);
}

// Builds two directories that each hold a file "prog", of which just the second can be executed.
// PATH and the current directory belong to the whole process, so both are saved here and put back
// afterwards.
class RelocateOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/relocate_testXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    char real[PATH_MAX];
    // Expected results are compared as text with resolved paths. If /tmp were itself a link, an
    // unresolved dir_ would never match them.
    ASSERT_NE(realpath(pattern, real), nullptr);
    dir_ = real;
    ASSERT_EQ(mkdir((dir_ + "/first").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir_ + "/second").c_str(), 0755), 0);
    make_file("/first/prog", 0644);  // not executable: skipped
    make_file("/second/prog", 0755);
    const char *path = std::getenv("PATH");
    // Copied into a string because a later setenv may invalidate the pointer from getenv.
    saved_path_ = path != nullptr ? path : "";
    // The buffer can be used again, as dir_ already holds its own copy of the resolved path.
    ASSERT_NE(getcwd(real, sizeof real), nullptr);
    saved_cwd_ = real;
  }
  void TearDown() override {
    // PATH comes first because the shell needs it to find rm. The current directory is left before
    // the removal, since a test may have moved into the tree being deleted.
    setenv("PATH", saved_path_.c_str(), 1);
    EXPECT_EQ(chdir(saved_cwd_.c_str()), 0);
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  void make_file(const char *name, mode_t mode) {
    const int fd = open((dir_ + name).c_str(), O_WRONLY | O_CREAT, mode);
    ASSERT_GE(fd, 0);
    close(fd);
    // The mode given to open is cut down by the umask, so it is set again to be exact; the tests
    // depend on the execute bits.
    chmod((dir_ + name).c_str(), mode);
  }
  std::string dir_, saved_path_, saved_cwd_;
};

TEST_F(RelocateOnDisk, BareNameFoundInTheSecondPathElement) {
  setenv("PATH", (dir_ + "/first:" + dir_ + "/second").c_str(), 1);
  // The shared part of the two configured paths is "/opt/x/", so one "../" stands for bin and
  // "lib" follows the directory where the program was found.
  EXPECT_EQ(take(relocate_install_prefix("prog", "/opt/x/bin/", "/opt/x/lib")),
            dir_ + "/second/../lib");
}

TEST_F(RelocateOnDisk, EmptyPathElementMeansTheCurrentDirectory) {
  ASSERT_EQ(chdir((dir_ + "/second").c_str()), 0);
  // The empty element comes last, first and in the middle, in that order.
  for (const std::string path : {"/nonexistent:", ":/nonexistent", "/nonexistent::/nonexistent"}) {
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(take(relocate_install_prefix("prog", "/opt/x/bin/", "/opt/x/lib")),
              dir_ + "/second/../lib")
        << path;
  }
  // With no empty element the current directory is not searched, although it does hold prog.
  setenv("PATH", "/nonexistent", 1);
  // Not found: the bare name stays, and its directory is empty.
  EXPECT_EQ(take(relocate_install_prefix_keep_links("prog", "/opt/x/bin/", "/opt/x/lib")),
            "../lib");
}

// The link lies in the configured directory while its target lies in another, so the two functions
// must disagree.
TEST_F(RelocateOnDisk, LinksResolvedUnlessKept) {
  ASSERT_EQ(mkdir((dir_ + "/bin").c_str(), 0755), 0);
  ASSERT_EQ(symlink((dir_ + "/second/prog").c_str(), (dir_ + "/bin/prog").c_str()), 0);
  const std::string link = dir_ + "/bin/prog";
  const std::string configured_bin = dir_ + "/bin/";
  const std::string configured_lib = dir_ + "/lib";
  // Seen through the link, the program is where it was configured to be, so nothing has moved and
  // the result is null.
  EXPECT_EQ(take(relocate_install_prefix_keep_links(link.c_str(), configured_bin.c_str(),
                                                    configured_lib.c_str())),
            "(null)");
  // The resolved program lies in "second", which counts as moved. The configured paths share dir_,
  // leaving one "../" and "lib".
  EXPECT_EQ(
      take(relocate_install_prefix(link.c_str(), configured_bin.c_str(), configured_lib.c_str())),
      dir_ + "/second/../lib");
}

// The program resolved once, then relocated keeping links, lands where the
// resolving relocation does: through a link, and by bare name along PATH.
TEST_F(RelocateOnDisk, ResolvedOnceLandsAlike) {
  ASSERT_EQ(mkdir((dir_ + "/bin").c_str(), 0755), 0);
  ASSERT_EQ(symlink((dir_ + "/second/prog").c_str(), (dir_ + "/bin/prog").c_str()), 0);
  // The plain file in "first" is passed over for want of execute permission, so the bare name is
  // found as the link in "bin".
  setenv("PATH", (dir_ + "/first:" + dir_ + "/bin").c_str(), 1);
  const std::string link = dir_ + "/bin/prog";
  // The full path skips the PATH search and the bare name needs it; both must end at the same
  // target.
  for (const char *program : {link.c_str(), "prog"}) {
    char *real = resolve_program_path(program);
    ASSERT_NE(real, nullptr) << program;
    const std::string expected =
        take(relocate_install_prefix(program, "/opt/x/bin/", "/opt/x/lib"));
    // Checked against a fixed text as well, so the two ways can't pass by agreeing on a wrong
    // answer.
    EXPECT_EQ(expected, dir_ + "/second/../lib") << program;
    EXPECT_EQ(take(relocate_install_prefix_keep_links(real, "/opt/x/bin/", "/opt/x/lib")), expected)
        << program;
    // The resolved path is allocated for the caller and is still needed by the call above.
    std::free(real);
  }
  EXPECT_EQ(resolve_program_path(nullptr), nullptr);
  // A name that does not resolve stays as it is, as the relocation takes it.
  EXPECT_EQ(take(resolve_program_path((dir_ + "/none").c_str())), dir_ + "/none");
}

}  // namespace
