// The command-line parser: word rewriting (-G, -l), one- and two-dash
// spellings, the settings and statements each option leaves, the checks
// after the last option, and the help layout.
#include "ld/options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ld/emul/emulation.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/script/expressions.h"
#include "ld/search.h"

namespace {

// Feeds word lists to the command-line parser and checks what it leaves in the current link:
// settings, input statements, segment addresses and search directories. parse() builds the
// argument array, and inputs() and address_statements() read the resulting statement lists. SetUp
// replaces the link and prepares the layout and emulation before any parse; tests call it again
// where a second command line must not see the settings of the first. Command lines that stop the
// linker run in exit tests, and the help text is printed to memory.
class OptionsTest : public testing::Test {
 protected:
  // Also called inside a test to start a link over.
  void SetUp() override {
    // The old link ends before the new one begins, so two links of this fixture are never nested.
    // The new one becomes what the_link() returns.
    link_.reset();
    link_.emplace();
    program_name = "ld";
    layout_init();
    // The emulation is selected before its defaults are set up, since emulation_init_defaults is
    // not told which one to use.
    select_emulation("elf32_sparc");
    emulation_init_defaults();
    add_search_arch("");
  }

  void parse(std::vector<std::string> words) {
    words.insert(words.begin(), "ld");
    // The words are kept in the fixture, so a setting that points into an argument, as soname may,
    // can still be read after parse() returns. The next parse() replaces them.
    storage_ = words;
    std::vector<char *> argv;
    for (std::string &w : storage_) argv.push_back(w.data());
    // As for main, the array ends in a null pointer that the count leaves out. storage_ must not
    // change while argv points into its strings.
    argv.push_back(nullptr);
    parse_link_options(static_cast<int>(storage_.size()), argv.data());
  }

  // Returns the inputs in chain order, which the tests match to the order of the words. Records
  // without a filename are skipped, as they name no file to check.
  static std::vector<input_statement *> inputs() {
    std::vector<input_statement *> all;
    for (input_statement *i = the_link().statements->input_statement_chain.head; i != nullptr;
         i = i->next_input)
      if (i->filename != nullptr) all.push_back(i);
    return all;
  }

  // Counts only the statements directly on the main list; it does not descend into groups or
  // output sections.
  static unsigned address_statements() {
    unsigned count = 0;
    for (link_statement *s = the_link().statements->statement_list_main.head; s != nullptr;
         s = s->next)
      if (s->kind == statement_kind::address) ++count;
    return count;
  }

  // Optional, so that SetUp can end one link and start another inside the same test.
  std::optional<link_run> link_;
  std::vector<std::string> storage_;
};

TEST_F(OptionsTest, SmallDataSizeOrShared) {
  parse({"-G", "8", "x.o"});
  EXPECT_EQ(the_link().command_line.gpsize, 8u);
  EXPECT_EQ(the_link().link_info.output_kind, output_executable);
  SetUp();
  // The word after -G is not a number here, so -G means a shared library. The same holds when no
  // word follows, as in the third command line.
  parse({"-G", "x.o"});
  EXPECT_EQ(the_link().link_info.output_kind, output_shared);
  SetUp();
  parse({"x.o", "-G"});
  EXPECT_EQ(the_link().link_info.output_kind, output_shared);
}

TEST_F(OptionsTest, LibraryWordsAreNeverLongOptions) {
  // After -l the rest of the word, or else the next word, is the library name. A leading colon is
  // dropped from filename and recorded as input_flag_full_name, while local_name keeps the word as
  // it was typed.
  parse({"-lite", "-l", "c", "-l:libx.a"});
  std::vector<input_statement *> all = inputs();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_STREQ(all[0]->filename, "ite");
  EXPECT_STREQ(all[0]->local_name, "-lite");
  EXPECT_STREQ(all[1]->filename, "c");
  EXPECT_STREQ(all[2]->filename, "libx.a");
  EXPECT_STREQ(all[2]->local_name, "-l:libx.a");
  EXPECT_TRUE(all[2]->has(input_flag_full_name));
}

TEST_F(OptionsTest, OneDashWordsOfTwoDashOptions) {
  // With one dash, -o wins and takes the rest of the word as its file name, so "-omagic" writes to
  // "magic" and the text stays read-only. Only the two-dash spelling reaches the long option,
  // which clears both settings.
  parse({"-omagic", "x.o"});
  EXPECT_EQ(the_link().output_filename, "magic");
  EXPECT_TRUE(the_link().config.text_read_only);
  SetUp();
  parse({"-output", "x.o"});
  EXPECT_EQ(the_link().output_filename, "utput");
  SetUp();
  parse({"--omagic", "x.o"});
  EXPECT_FALSE(the_link().config.text_read_only);
  EXPECT_FALSE(the_link().config.magic_demand_paged);
}

TEST_F(OptionsTest, RpathKeepsEachDirectoryOnceButRpathLinkDoesNot) {
  // The second "/a" is dropped and the order of first appearance stays, giving "/a:/b". For
  // -rpath-link both copies of "/c" are kept.
  parse({"-rpath", "/a", "-rpath", "/b", "-rpath", "/a", "-rpath-link", "/c", "-rpath-link", "/c"});
  EXPECT_EQ(the_link().command_line.rpath, "/a:/b");
  EXPECT_EQ(the_link().command_line.rpath_link, "/c:/c");
}

TEST_F(OptionsTest, JustSymbolsOrRpath) {
  // mkdtemp writes the chosen name into its argument, so this must be a writable array and not a
  // pointer to a literal.
  char dir_template[] = "/tmp/ld-options-XXXXXX";
  ASSERT_NE(mkdtemp(dir_template), nullptr);
  std::string dir = dir_template;
  std::string file = dir + "/syms.o";
  FILE *f = std::fopen(file.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  // What the path is decides the meaning of -R. The directory and the path that does not exist are
  // added to rpath; the existing file becomes an input read just for its symbols. An empty file is
  // enough for this.
  parse({"-R", dir, "-R", dir + "/nosuch", "-R", file});
  EXPECT_EQ(the_link().command_line.rpath, dir + ":" + dir + "/nosuch");
  std::vector<input_statement *> all = inputs();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_TRUE(all[0]->has(input_flag_just_syms));
  // The file goes first, because rmdir removes only an empty directory.
  std::remove(file.c_str());
  rmdir(dir.c_str());
}

TEST_F(OptionsTest, PushedStateComesBack) {
  ASSERT_NE(the_link().current_input_flags.bits & input_flag_dynamic, 0);
  // An input takes the flags in force when its word is reached. So a.o is static and
  // whole-archive, and b.o has the flags saved by --push-state, with both changes undone by a
  // single pop.
  parse({"--push-state", "-Bstatic", "--whole-archive", "a.o", "--pop-state", "b.o"});
  std::vector<input_statement *> all = inputs();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_FALSE(all[0]->has(input_flag_dynamic));
  EXPECT_TRUE(all[0]->has(input_flag_whole_archive));
  EXPECT_TRUE(all[1]->has(input_flag_dynamic));
  EXPECT_FALSE(all[1]->has(input_flag_whole_archive));
  EXPECT_TRUE(the_link().pushed_input_flags.empty());
}

TEST_F(OptionsTest, PopWithoutPushStops) {
  EXPECT_EXIT(parse({"--pop-state"}), testing::ExitedWithCode(1),
              "^ld: no state pushed before popping\n$");
}

TEST_F(OptionsTest, RelocatableAndSharedExcludeEachOther) {
  // The conflict is found in either order of the two options. -i counts as -r, and the message
  // names it so.
  EXPECT_EXIT(parse({"-r", "-shared"}), testing::ExitedWithCode(1),
              "^ld: -r and -shared may not be used together\n$");
  EXPECT_EXIT(parse({"-shared", "-r"}), testing::ExitedWithCode(1),
              "^ld: -r and -shared may not be used together\n$");
  EXPECT_EXIT(parse({"-pie", "-i"}), testing::ExitedWithCode(1),
              "^ld: -r and -pie may not be used together\n$");
}

TEST_F(OptionsTest, RelocatableStripAllMeansStripDebugAndDiscardLocals) {
  // A relocatable output can't lose all its symbols, so -s is reduced to dropping debugging
  // symbols and discarding local ones. section_check_mode also leaves its default of -1 for 0.
  parse({"-r", "-s", "x.o"});
  EXPECT_EQ(the_link().link_info.output_kind, output_relocatable);
  EXPECT_EQ(the_link().link_info.strip, strip_debugger);
  EXPECT_EQ(the_link().link_info.discard, discard_all);
  EXPECT_EQ(the_link().config.section_check_mode, 0);
  EXPECT_FALSE(the_link().config.build_constructors);
  SetUp();
  parse({"-Ur", "-s", "-X", "x.o"});
  EXPECT_TRUE(the_link().config.build_constructors);
  // The explicit -X is respected: discard_l stays and is not widened to discard_all as in the
  // first command line.
  EXPECT_EQ(the_link().link_info.discard, discard_l);
}

TEST_F(OptionsTest, SortCommonDefaultsToDescending) {
  parse({"--sort-common"});
  EXPECT_EQ(the_link().config.sort_common, sort_common_descending);
  // Parsed in the same link on purpose: the later option replaces the value left by the earlier
  // one.
  parse({"--sort-common=ascending"});
  EXPECT_EQ(the_link().config.sort_common, sort_common_ascending);
}

TEST_F(OptionsTest, UnresolvedSymbolHandling) {
  // The warning option comes first and still counts, because report-all says where to report and
  // not how severely. Both settings therefore end as warnings.
  parse({"--warn-unresolved-symbols", "--unresolved-symbols=report-all"});
  EXPECT_EQ(the_link().link_info.unresolved_in_objects, unresolved_warn);
  EXPECT_EQ(the_link().link_info.unresolved_in_libraries, unresolved_warn);
  SetUp();
  parse({"--unresolved-symbols=ignore-in-shared-libs"});
  EXPECT_EQ(the_link().link_info.unresolved_in_objects, unresolved_error);
  EXPECT_EQ(the_link().link_info.unresolved_in_libraries, unresolved_ignore);
  SetUp();
  // With no option about unresolved symbols, the output kind decides: a shared library ignores
  // them in objects, while an executable treats them as errors.
  parse({"-shared"});
  EXPECT_EQ(the_link().link_info.unresolved_in_objects, unresolved_ignore);
  SetUp();
  parse({"x.o"});
  EXPECT_EQ(the_link().link_info.unresolved_in_objects, unresolved_error);
  EXPECT_EQ(the_link().link_info.unresolved_in_libraries, unresolved_error);
}

TEST_F(OptionsTest, SegmentStartGivenTwiceUpdatesOneEntry) {
  parse({"-Tdata", "1000", "-Tdata", "0x2000", "-Ttext-segment", "40000000"});
  // Three options leave two statements: the second -Tdata changes the first one's entry from
  // 0x1000 to 0x2000 instead of adding another.
  EXPECT_EQ(address_statements(), 2u);
  ASSERT_NE(the_link().options->segment_starts, nullptr);
  // New entries go to the front of the list, so text-segment precedes data. Addresses are read as
  // hexadecimal even without 0x, which makes "40000000" 0x40000000.
  EXPECT_EQ(the_link().options->segment_starts->name, "text-segment");
  EXPECT_EQ(the_link().options->segment_starts->value, 0x40000000u);
  ASSERT_NE(the_link().options->segment_starts->next, nullptr);
  EXPECT_EQ(the_link().options->segment_starts->next->name, "data");
  EXPECT_EQ(the_link().options->segment_starts->next->value, 0x2000u);
}

TEST_F(OptionsTest, HashSizeZeroFailsTheLinkButParsingGoesOn) {
  testing::internal::CaptureStderr();
  // The -t comes after the bad value to show that later words are still handled: the error marks
  // the link failed but does not exit.
  parse({"--hash-size", "0", "-t"});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ld: --hash-size needs a numeric argument\n");
  EXPECT_FALSE(the_link().config.make_executable);
  EXPECT_TRUE(the_link().trace_files);
  SetUp();
  parse({"--reduce-memory-overheads"});
  EXPECT_EQ(the_link().config.hash_table_size, 1021u);
}

TEST_F(OptionsTest, LibraryDirectoriesFromEveryPlace) {
  // The sysroot must be set before parsing, since the "=" in -L= is replaced by it at that moment.
  // Clearing it afterwards does not change the names already stored.
  the_link().sysroot = "/sr";
  parse({"-lfoo", "-L/x", "-L=/usr/lib", "-Y", "P,/y1:/y2"});
  the_link().sysroot.clear();
  // -lfoo adds no directory. -L adds one each, and -Y drops its "P," prefix and splits the rest at
  // colons, which makes four in command-line order.
  ASSERT_EQ(the_link().search->search_dirs.size(), 4u);
  EXPECT_EQ(the_link().search->search_dirs[0].name, "/x");
  EXPECT_EQ(the_link().search->search_dirs[1].name, "/sr/usr/lib");
  EXPECT_EQ(the_link().search->search_dirs[2].name, "/y1");
  EXPECT_EQ(the_link().search->search_dirs[3].name, "/y2");
  EXPECT_TRUE(the_link().search->search_dirs[3].from_command_line);
}

TEST_F(OptionsTest, SymbolicModesNeedASharedLibrary) {
  parse({"-Bsymbolic", "x.o"});
  // The request is dropped without a message when the output is not a shared library, so the
  // binding stays off.
  EXPECT_EQ(the_link().link_info.bind_symbolic, 0u);
  SetUp();
  parse({"-Bsymbolic", "-shared", "x.o"});
  EXPECT_EQ(the_link().link_info.bind_symbolic, 1u);
  SetUp();
  parse({"-Bsymbolic-functions", "-shared"});
  // The functions-only form works through a dynamic list, with data exported, and not through the
  // plain setting tested above.
  EXPECT_EQ(the_link().link_info.export_data, 1u);
  EXPECT_EQ(the_link().link_info.has_dynamic_list, 1u);
}

TEST_F(OptionsTest, EmptySonameKeepsThePreviousOneOrIsDropped) {
  testing::internal::CaptureStderr();
  // An empty name never replaces a good one. The message tells whether an earlier name was kept
  // or, as in the second command line, there was none and soname stays null.
  parse({"-h", "libx.so.1", "-soname", ""});
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ld: SONAME must not be empty string; keeping previous one\n");
  EXPECT_STREQ(the_link().command_line.soname, "libx.so.1");
  SetUp();
  testing::internal::CaptureStderr();
  parse({"-soname", ""});
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ld: SONAME must not be empty string; ignored\n");
  EXPECT_EQ(the_link().command_line.soname, nullptr);
}

TEST_F(OptionsTest, GroupsLeftOpenAreClosed) {
  parse({"-(", "a.o", "--start-group", "b.o"});
  // Both spellings open a group, and neither is closed. The current list must be the main list
  // again after parsing, or later statements would land inside a group.
  EXPECT_EQ(the_link().statements->current_statement_list,
            &the_link().statements->statement_list_main);
}

TEST_F(OptionsTest, MissingArgumentOnlyForTheOptionsOwnDashes) {
  // -Map is known with one dash only, so the one-dash form lacks an argument while --Map is not an
  // option at all. --oformat is the reverse and is reported with its two dashes.
  EXPECT_EXIT(parse({"x.o", "-Map"}), testing::ExitedWithCode(1),
              "^ld: -Map: missing argument\nld: use the --help option for usage information\n$");
  EXPECT_EXIT(parse({"x.o", "--Map"}), testing::ExitedWithCode(1),
              "^ld: unrecognized option '--Map'\nld: use the --help option for usage "
              "information\n$");
  EXPECT_EXIT(parse({"x.o", "--oformat"}), testing::ExitedWithCode(1),
              "^ld: --oformat: missing argument\n");
}

TEST_F(OptionsTest, HelpLinesStartTheirTextAtColumn30) {
  char *buffer = nullptr;
  size_t size = 0;
  FILE *stream = open_memstream(&buffer, &size);
  print_help(stream);
  std::fclose(stream);
  std::string help(buffer, size);
  std::free(buffer);
  EXPECT_EQ(help.rfind("Usage: ld [options] file...\nOptions:\n", 0), 0u);
  // The option column is 30 characters wide: "  -a KEYWORD" takes 12 and is followed by 18 spaces.
  EXPECT_NE(help.find("\n  -a KEYWORD                  Shared library control for HP/UX "
                      "compatibility\n"),
            std::string::npos);
  EXPECT_NE(help.find("\n  -d, -dc, -dp                Force common symbols to be defined\n"),
            std::string::npos);
  EXPECT_NE(help.find("\n  --unique[=SECTION]          Don't merge input"), std::string::npos);
  // These spellings fill all 30 characters and leave no gap before the text, so the text moves to
  // the next line, indented by 30 spaces.
  EXPECT_NE(help.find("\n  -Bdynamic, -dy, -call_shared\n                              Link "
                      "against shared libraries\n"),
            std::string::npos);
  EXPECT_NE(help.find("\n  @FILE                       Read options from FILE\n"),
            std::string::npos);
  EXPECT_NE(help.find("ld: supported emulations: elf32_sparc\n"), std::string::npos);
  EXPECT_NE(help.find("  no emulation specific options.\n\nReport bugs to "), std::string::npos);
  // Rows kept out of the help.
  EXPECT_EQ(help.find("add-needed"), std::string::npos);
  // Some spellings are accepted but not advertised; they must not appear anywhere in the help.
  EXPECT_EQ(help.find("noinhibit_exec"), std::string::npos);
}

// Adding or removing a spelling in the option table changes this count, so the two have to be
// updated together.
TEST(OptionTable, HasOneRowPerSpelling) { EXPECT_EQ(ld_option_count, 169u); }

}  // namespace
