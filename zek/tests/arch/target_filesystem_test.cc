// Target file names read as Unix or DOS names: the base names, and the
// shared-library search that finds a DOS-named library under the system
// root by its drive or without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "tests/support/scratch_dir.h"
#include "zek/arch/target_filesystem.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/cli_out.h"
#include "zek/support/session_flags.h"
#include "zek/symtab/solib.h"
#include "zek/tests/zek_test_env.h"

namespace zektest {
namespace {

struct basename_case {
  const char *kind;
  const char *name;
  const char *base;
};

class TargetFileSystemTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    builder_ = std::make_unique<cli_ui_out>(&out_);
    current_uiout = builder_.get();
    add_prefix_command("set", class_support, no_op_command_handler, "Set.", &cli_lists.setlist,
                       "set ", 0, &cli_lists.cmdlist);
    add_prefix_command("show", class_support, no_op_command_handler, "Show.", &cli_lists.showlist,
                       "show ", 0, &cli_lists.cmdlist);
    _initialize_target_file_system_kind();
    old_sysroot_ = zek_session.zek_sysroot;
    zek_session.zek_sysroot = dir_.path();
  }
  void TearDown() override {
    zek_session.zek_sysroot = old_sysroot_;
    execute_command("set target-file-system-kind auto", 0);
    for (cmd_list *l :
         {&cli_lists.setlist, &cli_lists.showlist, &cli_lists.infolist, &cli_lists.cmdlist})
      clear_command_list(l);
    current_uiout = nullptr;
    UiTest::TearDown();
  }
  std::string show() {
    out_.clear();
    execute_command("show target-file-system-kind", 0);
    return out_.string();
  }
  std::unique_ptr<cli_ui_out> builder_;
  testsupport::scratch_dir dir_{"zek-fskind"};
  std::string old_sysroot_;
};

TEST_F(TargetFileSystemTest, BaseNamesFollowTheKind) {
  const basename_case cases[] = {
      {file_system_kind_unix, "/usr/lib/libc.so", "libc.so"},
      {file_system_kind_unix, "c:\\lib\\libc.so", "c:\\lib\\libc.so"},
      {file_system_kind_unix, "a\\b/c", "c"},
      {file_system_kind_dos_based, "c:\\lib\\libc.so", "libc.so"},
      {file_system_kind_dos_based, "c:libc.so", "libc.so"},
      {file_system_kind_dos_based, "d:/x/y\\z.dll", "z.dll"},
      {file_system_kind_dos_based, "/usr/lib/libc.so", "libc.so"},
  };
  for (const basename_case &c : cases)
    EXPECT_STREQ(target_path_basename(c.kind, c.name), c.base) << c.kind << " " << c.name;
}

TEST_F(TargetFileSystemTest, AutoAsksTheArchitectureAndTheShowTellsBoth) {
  EXPECT_EQ(show(),
            "The assumed file system kind for target reported file names is \"auto\" "
            "(currently \"unix\").\n");
  EXPECT_EQ(effective_target_file_system_kind(), file_system_kind_unix);
  execute_command("set target-file-system-kind dos-based", 0);
  EXPECT_EQ(effective_target_file_system_kind(), file_system_kind_dos_based);
  EXPECT_EQ(show(),
            "The assumed file system kind for target reported file names is \"dos-based\".\n");
  execute_command("set target-file-system-kind unix", 0);
  EXPECT_EQ(show(), "The assumed file system kind for target reported file names is \"unix\".\n");
}

// A drive becomes a folder under the system root, and failing that is
// dropped; backslashes separate.  Read as Unix names only the plain one
// is there.
TEST_F(TargetFileSystemTest, DosNamesAreFoundUnderTheSystemRoot) {
  dir_.make_dir("c");
  dir_.make_dir("c/lib");
  dir_.make_dir("lib");
  std::string by_drive = dir_.write("c/lib/liba.so", "a");
  std::string without = dir_.write("lib/libb.so", "b");
  const struct {
    const char *name;
    std::string as_unix, as_dos;
  } cases[] = {
      {"c:\\lib\\liba.so", "", by_drive}, {"c:lib\\liba.so", "", by_drive},
      {"C:\\lib\\libb.so", "", without},  {"\\lib\\libb.so", "", without},
      {"/lib/libb.so", without, without}, {"e:\\lib\\libc.so", "", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(find_library_file(c.name), c.as_unix) << c.name;
  execute_command("set target-file-system-kind dos-based", 0);
  for (const auto &c : cases) EXPECT_EQ(find_library_file(c.name), c.as_dos) << c.name;
}

// A DOS program the target names without its extension has one here.
TEST_F(TargetFileSystemTest, DosProgramsMayLackTheirExtension) {
  dir_.make_dir("c");
  dir_.make_dir("c/bin");
  std::string program = dir_.write("c/bin/prog.exe", "p");
  EXPECT_EQ(find_executable_file("c:\\bin\\prog"), "c:\\bin\\prog");
  execute_command("set target-file-system-kind dos-based", 0);
  EXPECT_EQ(find_executable_file("c:\\bin\\prog"), program);
  EXPECT_EQ(find_executable_file("c:\\bin\\none"), "");
}

// The search path finds a library by its base name, split as the kind
// says.
TEST_F(TargetFileSystemTest, TheSearchPathFindsTheBaseName) {
  _initialize_solib();
  dir_.make_dir("root");
  dir_.make_dir("libs");
  zek_session.zek_sysroot = dir_.file("root");
  char *real = realpath(dir_.path().c_str(), nullptr);
  std::string libs = std::string(real) + "/libs";
  std::free(real);
  dir_.write("libs/liba.so", "a");
  execute_command(("set solib-search-path " + libs).c_str(), 0);
  const struct {
    const char *name;
    std::string as_unix, as_dos;
  } cases[] = {
      {"/opt/lib/liba.so", libs + "/liba.so", libs + "/liba.so"},
      {"c:\\opt\\liba.so", "", libs + "/liba.so"},
      {"/opt/lib/libc.so", "", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(find_library_file(c.name), c.as_unix) << c.name;
  execute_command("set target-file-system-kind dos-based", 0);
  for (const auto &c : cases) EXPECT_EQ(find_library_file(c.name), c.as_dos) << c.name;
  execute_command("set solib-search-path", 0);
}

}  // namespace
}  // namespace zektest
