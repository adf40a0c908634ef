// The plug-in target with our test plug-in (platform/testplugin): loading a
// chosen plug-in or one from the installation's plug-in directory, claims,
// the reported symbols and their classes, archive members, and plug-ins that
// fail to load or report bad data.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "vof/dispatch.h"
#include "vof/plugin/libplugin.h"
#include "vof/target.h"
#include "vof/tests/archive/archive_fixtures.h"

namespace {

using archive_test::scratch_dir;

// Built beside the test programs: tests-bin/../plugins/libfenwo.so.
std::string test_plugin_path() {
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  std::string path(self, size_t(n));
  path.resize(path.rfind('/'));
  return path + "/../plugins/libfenwo.so";
}

const char ir_text[] =
    "FENWO-IR\n"
    "D main\n"
    "W helper\n"
    "U printf\n"
    "w maybe_there\n"
    "C buffer s:24\n";

class PluginTest : public testing::Test {
 protected:
  void SetUp() override {
    _vof_plugin_reset_state();
    plugin_ = test_plugin_path();
    ASSERT_EQ(access(plugin_.c_str(), R_OK), 0) << plugin_;
  }
  void TearDown() override {
    for (vof *file : open_) vof_close_without_writing(file);
    _vof_plugin_reset_state();
  }

  // Opens a file as the symbol lister does (the "plugin" target named).
  vof *open(const std::string &path, const char *target = "plugin") {
    vof *file = vof_open_for_reading(path.c_str(), target);
    if (file) open_.push_back(file);
    return file;
  }

  std::vector<asymbol *> symbols_of(vof *file) {
    int64_t size = vof_symtab_size(file);
    EXPECT_GT(size, 0);
    std::vector<asymbol *> table(size_t(size) / sizeof(asymbol *));
    int64_t count = vof_read_symtab(file, table.data());
    EXPECT_GE(count, 0);
    table.resize(size_t(count < 0 ? 0 : count));
    return table;
  }

  scratch_dir dir_;
  std::string plugin_;
  std::vector<vof *> open_;
};

TEST_F(PluginTest, ChosenPluginClaimsMarkedFile) {
  EXPECT_TRUE(vof_plugin_choose(plugin_.c_str()));
  EXPECT_TRUE(vof_plugin_specified());
  vof *file = open(dir_.write("a.fen", ir_text));
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(vof_test_format(file, vof_object));
  EXPECT_EQ(file->vector, &plugin_vec);
  EXPECT_TRUE(vof_is_plugin_vector(file->vector));
  EXPECT_EQ(file->plugin_state, 1u);
  EXPECT_TRUE(file->flags & HAS_SYMS);
  EXPECT_EQ(vof_symtab_size(file), 6 * int64_t(sizeof(asymbol *)));
}

struct symbol_case {
  const char *name;
  char letter;
  vof_section *section;
  uint32_t flags;
  vof_vma value = 0;  // a common symbol's is its size
};

class PluginSymbolTest : public PluginTest, public testing::WithParamInterface<symbol_case> {};

TEST_P(PluginSymbolTest, KindGivesSectionFlagsAndClass) {
  const symbol_case &c = GetParam();
  ASSERT_TRUE(vof_plugin_choose(plugin_.c_str()));
  vof *file = open(dir_.write("a.fen", ir_text));
  ASSERT_TRUE(file && vof_test_format(file, vof_object));
  std::vector<asymbol *> symbols = symbols_of(file);
  ASSERT_EQ(symbols.size(), 5u);
  const asymbol *found = nullptr;
  for (const asymbol *s : symbols)
    if (std::string(s->name) == c.name) found = s;
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->owner, file);
  EXPECT_EQ(found->value, c.value);
  EXPECT_EQ(found->section, c.section);
  EXPECT_EQ(found->flags, c.flags);
  EXPECT_EQ(vof_symbol_class_letter(found), c.letter);
  EXPECT_EQ(static_cast<const vof_plugin_symbol *>(found->client_data.p)->name, found->name);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PluginSymbolTest,
    testing::Values(symbol_case{"main", 'T', &_vof_plugin_code_section, SYM_GLOBAL},
                    symbol_case{"helper", 'W', &_vof_plugin_code_section, SYM_GLOBAL | SYM_WEAK},
                    symbol_case{"printf", 'U', vof_und_section_ptr, SYM_GLOBAL},
                    symbol_case{"maybe_there", 'w', vof_und_section_ptr, SYM_GLOBAL | SYM_WEAK},
                    symbol_case{"buffer", 'C', &_vof_plugin_common_section, SYM_GLOBAL, 24}),
    testsupport::param_names(&symbol_case::name));

TEST_F(PluginTest, FixedSectionsAreNamedPlug) {
  EXPECT_STREQ(_vof_plugin_code_section.name, "plug");
  EXPECT_EQ(_vof_plugin_code_section.flags, uint32_t(ALLOC | LOAD | CODE | HAS_CONTENTS));
  EXPECT_EQ(_vof_plugin_code_section.owner, nullptr);
  EXPECT_STREQ(_vof_plugin_common_section.name, "plug");
  EXPECT_EQ(_vof_plugin_common_section.flags, uint32_t(IS_COMMON));
}

TEST_F(PluginTest, UnmarkedFileIsNotClaimed) {
  ASSERT_TRUE(vof_plugin_choose(plugin_.c_str()));
  vof *file = open(dir_.write("notes.txt", "FENWO-IRX\nD main\n"));
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(vof_test_format(file, vof_object));
  EXPECT_EQ(vof_last_error(), vof_error_file_not_recognized);
  EXPECT_EQ(file->plugin_state, 2u);
}

TEST_F(PluginTest, ObjectsOfOtherFormatsKeepTheirVector) {
  ASSERT_TRUE(vof_plugin_choose(plugin_.c_str()));
  std::string object = archive_test::object_defining({"f"});
  for (const char *target : {"plugin", static_cast<const char *>(nullptr)}) {
    vof *file = open(dir_.write(target ? "named.o" : "default.o", object), target);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(vof_test_format(file, vof_object));
    EXPECT_EQ(file->vector, &sparc_elf32_vec) << (target ? target : "default");
  }
}

// The plug-in target is for what nothing else recognises: once another
// vector has matched, the plug-in is not even asked.
TEST_F(PluginTest, NotAskedWhenAnotherVectorMatched) {
  ASSERT_TRUE(vof_plugin_choose(plugin_.c_str()));
  vof *file =
      open(dir_.write("le.o", archive_test::object_defining({"f"}, "", "", false)), nullptr);
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(vof_test_format(file, vof_object));
  EXPECT_EQ(file->vector, &elf32_le_vec);
  EXPECT_EQ(file->plugin_state, 0u);
}

TEST_F(PluginTest, PluginMessagesArePrefixed) {
  ASSERT_TRUE(vof_plugin_choose(plugin_.c_str()));
  vof *file = open(dir_.write("m.fen", "FENWO-IR\nM hello 100%\nD x\n"));
  ASSERT_NE(file, nullptr);
  testing::internal::CaptureStdout();
  bool recognised = vof_test_format(file, vof_object);
  fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "vof plugin: hello 100%\n");
  EXPECT_TRUE(recognised);
}

// A plug-in reporting what cannot be right: the file is refused with a
// message instead of reaching the symbol reader.
struct bad_case {
  const char *label;
  const char *lines;
};

class PluginBadDataTest : public PluginTest, public testing::WithParamInterface<bad_case> {};

TEST_P(PluginBadDataTest, RefusedWithMessage) {
  ASSERT_TRUE(vof_plugin_choose(plugin_.c_str()));
  std::string path = dir_.write("bad.fen", std::string("FENWO-IR\nD fine\n") + GetParam().lines);
  vof *file = open(path);
  ASSERT_NE(file, nullptr);
  testing::internal::CaptureStderr();
  bool recognised = vof_test_format(file, vof_object);
  std::string report = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(recognised);
  EXPECT_EQ(vof_last_error(), vof_error_file_not_recognized);
  EXPECT_NE(report.find(path + ": plugin reported invalid symbols"), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(Reports, PluginBadDataTest,
                         testing::Values(bad_case{"null_name", "N\n"},
                                         bad_case{"unknown_kind", "X odd\n"},
                                         bad_case{"negative_count", "Z -1\n"},
                                         bad_case{"huge_count", "Z 2000000000\n"}),
                         testsupport::param_names(&bad_case::label));

TEST_F(PluginTest, EmptySymbolListIsClaimedWithoutSymbols) {
  ASSERT_TRUE(vof_plugin_choose(plugin_.c_str()));
  vof *file = open(dir_.write("empty.fen", "FENWO-IR\n"));
  ASSERT_TRUE(file && vof_test_format(file, vof_object));
  EXPECT_FALSE(file->flags & HAS_SYMS);
  EXPECT_EQ(vof_symtab_size(file), int64_t(sizeof(asymbol *)));
}

TEST_F(PluginTest, UnloadablePluginIsReportedOnceAndTurnsPluginsOff) {
  std::string missing = dir_.file("libnothere.so");
  ASSERT_TRUE(vof_plugin_choose(missing.c_str()));
  vof *first = open(dir_.write("a.fen", ir_text));
  vof *second = open(dir_.write("b.fen", ir_text));
  ASSERT_TRUE(first && second);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(vof_test_format(first, vof_object));
  EXPECT_FALSE(vof_test_format(second, vof_object));
  std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find(missing), std::string::npos) << report;
  EXPECT_EQ(report.find(missing), report.rfind(missing)) << report;
  EXPECT_FALSE(vof_plugin_specified());
}

TEST_F(PluginTest, WithoutProgramNameOrChoiceNothingIsLoaded) {
  vof *file = open(dir_.write("a.fen", ir_text));
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(vof_test_format(file, vof_object));
  EXPECT_FALSE(vof_plugin_specified());
}

TEST_F(PluginTest, ChoosingNoneTurnsPluginsOff) {
  EXPECT_FALSE(vof_plugin_choose(nullptr));
  vof_plugin_program_name(dir_.file("bin/prog").c_str());
  vof *file = open(dir_.write("a.fen", ir_text));
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(vof_test_format(file, vof_object));
}

// An installation tree: the program in bin/, the plug-ins in
// lib/vof-plugins/ among a subdirectory and a dangling link.
TEST_F(PluginTest, InstallationDirectoryIsSearched) {
  dir_.make_dir("bin");
  dir_.make_dir("lib");
  std::string plugins = dir_.make_dir("lib/vof-plugins");
  dir_.make_dir("lib/vof-plugins/a-subdirectory");
  ASSERT_EQ(symlink(dir_.file("nowhere.so").c_str(), (plugins + "/dangling.so").c_str()), 0);
  ASSERT_EQ(symlink(plugin_.c_str(), (plugins + "/libfenwo.so").c_str()), 0);
  vof_plugin_program_name(dir_.file("bin/prog").c_str());

  vof *file = open(dir_.write("a.fen", ir_text));
  ASSERT_NE(file, nullptr);
  testing::internal::CaptureStderr();
  bool recognised = vof_test_format(file, vof_object);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(recognised);
  EXPECT_EQ(file->vector, &plugin_vec);
  EXPECT_TRUE(vof_plugin_specified());
}

// Both configured directories lead to lib/vof-plugins here; it is searched
// once, so a library that fails to load is reported once, and after that
// no plug-in is usable.
TEST_F(PluginTest, InstallationDirectorySearchedOnce) {
  dir_.make_dir("bin");
  dir_.make_dir("lib");
  dir_.make_dir("lib/vof-plugins");
  dir_.write("lib/vof-plugins/junk.so", "not a library");
  const std::string junk = "/lib/vof-plugins/junk.so";
  vof_plugin_program_name(dir_.file("bin/prog").c_str());
  vof *first = open(dir_.write("a.fen", ir_text));
  vof *second = open(dir_.write("b.fen", ir_text));
  ASSERT_TRUE(first && second);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(vof_test_format(first, vof_object));
  EXPECT_FALSE(vof_test_format(second, vof_object));
  std::string report = testing::internal::GetCapturedStderr();
  ASSERT_NE(report.find(junk), std::string::npos) << report;
  EXPECT_EQ(report.find(junk), report.rfind(junk)) << report;
  EXPECT_FALSE(vof_plugin_specified());
}

TEST_F(PluginTest, MissingInstallationDirectoryFindsNothing) {
  dir_.make_dir("bin");
  vof_plugin_program_name(dir_.file("bin/prog").c_str());
  vof *file = open(dir_.write("a.fen", ir_text));
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(vof_test_format(file, vof_object));
  EXPECT_FALSE(vof_plugin_specified());
}

TEST_F(PluginTest, ArchiveMemberIsPresentedInsideItsArchive) {
  std::string fen = "FENWO-IR\nD in_member\n";
  std::string bytes = std::string("!<arch>\n") + archive_test::member("first.txt/", "odd") +
                      archive_test::member("m.fen/", fen);
  std::string path = dir_.write("lib.a", bytes);
  ASSERT_TRUE(vof_plugin_choose(plugin_.c_str()));
  vof *archive = archive_test::open_archive(path, "plugin");
  ASSERT_NE(archive, nullptr);
  open_.push_back(archive);
  vof *first = vof_next_archive_member(archive, nullptr);
  ASSERT_NE(first, nullptr);
  vof *member = vof_next_archive_member(archive, first);
  ASSERT_NE(member, nullptr);

  vof_plugin_input input{};
  ASSERT_TRUE(vof_plugin_open_input(member, &input));
  close(input.descriptor);
  EXPECT_EQ(std::string(input.name), path);
  EXPECT_EQ(input.offset, int64_t(8 + 60 + 4 + 60));
  EXPECT_EQ(input.size, int64_t(fen.size()));
  EXPECT_EQ(input.handle, member);

  ASSERT_TRUE(vof_test_format(member, vof_object));
  std::vector<asymbol *> symbols = symbols_of(member);
  ASSERT_EQ(symbols.size(), 1u);
  EXPECT_STREQ(symbols[0]->name, "in_member");
  EXPECT_FALSE(vof_test_format(first, vof_object));
}

TEST_F(PluginTest, WholeFileInputHasItsSize) {
  std::string path = dir_.write("a.fen", ir_text);
  vof *file = open(path);
  ASSERT_NE(file, nullptr);
  vof_plugin_input input{};
  ASSERT_TRUE(vof_plugin_open_input(file, &input));
  EXPECT_GE(fcntl(input.descriptor, F_GETFD), 0);
  close(input.descriptor);
  EXPECT_EQ(input.offset, 0);
  EXPECT_EQ(input.size, int64_t(sizeof ir_text - 1));
}

TEST_F(PluginTest, FileWithoutNameOnDiskHasNoInput) {
  vof *file = vof_create_empty("in-memory", nullptr);
  ASSERT_NE(file, nullptr);
  vof_plugin_input input{};
  EXPECT_FALSE(vof_plugin_open_input(file, &input));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  vof_close_without_writing(file);
}

TEST_F(PluginTest, FrontEndProbeDecides) {
  vof_plugin_set_object_probe([](vof *) { return true; });
  vof *file = open(dir_.write("anything", "not an object"));
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(vof_link_plugin_object_probe(file));
  ASSERT_TRUE(vof_test_format(file, vof_object));
  EXPECT_EQ(file->vector, &plugin_vec);
  EXPECT_EQ(vof_symtab_size(file), int64_t(sizeof(asymbol *)));
}

TEST_F(PluginTest, ArchiveOfPluginObjectsGetsTheirSymbolsInItsIndex) {
  ASSERT_TRUE(vof_plugin_choose(plugin_.c_str()));
  std::string a = dir_.write("a.fen", "FENWO-IR\nD alpha\nU needed\nC shared\n");
  std::string b = dir_.write("b.fen", "FENWO-IR\nW beta\nw perhaps\n");
  std::string path = dir_.file("lib.a");
  archive_test::write_options options;
  options.target = "plugin";
  ASSERT_TRUE(archive_test::write_archive_of(path, {a, b}, options));

  vof *archive = archive_test::open_archive(path, "plugin");
  ASSERT_NE(archive, nullptr);
  open_.push_back(archive);
  std::vector<std::string> names;
  vof_armap_entry *entry = nullptr;
  for (unsigned long i = vof_next_armap_entry(archive, VOF_ARMAP_END, &entry); i != VOF_ARMAP_END;
       i = vof_next_armap_entry(archive, i, &entry))
    names.push_back(entry->name);
  EXPECT_EQ(names, (std::vector<std::string>{"alpha", "shared", "beta"}));
}

}  // namespace
