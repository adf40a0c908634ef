// Finding inputs: the library search through each directory, candidates
// skipped for another architecture or another OUTPUT_FORMAT, the sysroot,
// -nostdlib, missing files and the verbose trace of every attempt.
#include "ld/search.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "ld/emul/emulation.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/script/expressions.h"
#include "ld/script/grammar.h"
#include "ld/script/lexer.h"
#include "tests/support/elf_builder.h"
#include "vof/vof.h"

namespace {

class SearchTest : public testing::Test {
 protected:
  void SetUp() override {
    program_name = "ld";
    layout_init();
    select_emulation("elf32_sparc");
    emulation_init_defaults();
    add_search_arch("");
    the_link().default_target = "elf32-sparc";
    char dir[] = "/tmp/ld-search-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    root_ = dir;
  }

  void TearDown() override {
    for (vof *file : opened_)
      if (file != nullptr) (void)vof_close_without_writing(file);
    std::string command = "rm -rf " + root_;
    ASSERT_EQ(std::system(command.c_str()), 0);
  }

  std::string write(const std::string &relative, const std::string &bytes) {
    std::string path = root_ + "/" + relative;
    std::string dir = path.substr(0, path.rfind('/'));
    std::string command = "mkdir -p " + dir;
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // A SPARC object standing in for the output, whose architecture the
  // candidates must match.
  void sparc_output() {
    std::string path = write("out-standin.o", testsupport::make_call_object().as_string());
    vof *file = vof_open_for_reading(path.c_str(), nullptr);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(vof_test_format(file, vof_object));
    opened_.push_back(file);
    the_link().link_info.output_file = file;
  }

  input_statement *library(const char *name) {
    input_statement *input = make_input_statement(name, input_kind_library, nullptr, false);
    return input;
  }

  void keep(input_statement *input) { opened_.push_back(input->the_file); }

  std::string root_;
  std::vector<vof *> opened_;
};

TEST_F(SearchTest, IncompatibleLibraryIsSkippedForTheNextDirectory) {
  sparc_output();
  write("a/libc.a", testsupport::make_call_object(false, 3).as_string());
  std::string good = write("b/libc.a", testsupport::make_call_object().as_string());
  add_library_search_dir((root_ + "/a").c_str(), true);
  add_library_search_dir((root_ + "/b").c_str(), true);
  input_statement *input = library("c");
  testing::internal::CaptureStderr();
  open_input_file(input);
  keep(input);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ld: skipping incompatible " + root_ + "/a/libc.a when searching for -lc\n");
  ASSERT_NE(input->the_file, nullptr);
  EXPECT_EQ(std::string(input->filename), good);
  EXPECT_FALSE(input->has(input_flag_search_dirs));
  EXPECT_FALSE(input->has(input_flag_missing));
}

TEST_F(SearchTest, SkippingIsSilentWithoutSearchMismatchWarnings) {
  sparc_output();
  the_link().command_line.warn_search_mismatch = false;
  write("a/libc.a", testsupport::make_call_object(false, 3).as_string());
  add_library_search_dir((root_ + "/a").c_str(), true);
  input_statement *input = library("c");
  testing::internal::CaptureStderr();
  open_input_file(input);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ld: cannot find -lc\n");
  EXPECT_TRUE(input->has(input_flag_missing));
  EXPECT_NE(the_link().current_input_flags.bits & input_flag_missing, 0);
}

TEST_F(SearchTest, TextFileNamingAnotherFormatIsSkipped) {
  sparc_output();
  write("a/libfoo.a", "OUTPUT_FORMAT(\"elf32-littlearm\")\n");
  std::string good = write("b/libfoo.a", "/* ok */ OUTPUT_FORMAT(elf32-sparc)\nGROUP(x.o)\n");
  add_library_search_dir((root_ + "/a").c_str(), true);
  add_library_search_dir((root_ + "/b").c_str(), true);
  input_statement *input = library("foo");
  testing::internal::CaptureStderr();
  open_input_file(input);
  keep(input);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ld: skipping incompatible " + root_ + "/a/libfoo.a when searching for -lfoo\n");
  EXPECT_EQ(std::string(input->filename), good);
  EXPECT_EQ(lex_input_depth(), 0);
}

TEST_F(SearchTest, VerboseListsEveryAttemptSharedLibraryFirst) {
  the_link().verbose = true;
  add_library_search_dir(root_.c_str(), true);
  input_statement *input = library("zz");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  open_input_file(input);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ld: cannot find -lzz\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "attempt to open " + root_ +
                                                        "/libzz.so failed\n" + "attempt to open " +
                                                        root_ + "/libzz.a failed\n");
}

TEST_F(SearchTest, AbsoluteNameIsTriedOnlyAsItStands) {
  add_library_search_dir(root_.c_str(), true);
  input_statement *input =
      make_input_statement("/nonexistent/dir/x.o", input_kind_file, nullptr, false);
  testing::internal::CaptureStderr();
  open_input_file(input);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ld: cannot find /nonexistent/dir/x.o: No such file or directory\n");
  EXPECT_TRUE(input->has(input_flag_missing));
}

TEST_F(SearchTest, SysrootedScriptNamesAreLookedUpInsideTheSysroot) {
  std::string object = write("sr/lib/crt0.o", testsupport::make_call_object().as_string());
  the_link().sysroot = root_ + "/sr";
  input_statement *input =
      make_input_statement("/lib/crt0.o", input_kind_search_file, nullptr, false);
  input->flags |= input_flag_sysrooted;
  ASSERT_TRUE(search_input_file("", input, "lib", ".a"));
  keep(input);
  the_link().sysroot.clear();
  EXPECT_EQ(std::string(input->filename), object);
}

TEST_F(SearchTest, NostdlibKeepsOnlyCommandLineDirectories) {
  the_link().config.only_cmd_line_lib_dirs = true;
  add_library_search_dir("/from/script", false);
  add_library_search_dir("/from/command/line", true);
  ASSERT_EQ(the_link().search->search_dirs.size(), 1u);
  EXPECT_EQ(the_link().search->search_dirs[0].name, "/from/command/line");
}

TEST_F(SearchTest, ArchitectureNamesAreLowerCased) {
  add_search_arch("SPARC");
  ASSERT_EQ(the_link().search->search_arch_names.size(), 2u);
  EXPECT_EQ(the_link().search->search_arch_names[1], "sparc");
  EXPECT_EQ(the_link().search->output_machine_name, "SPARC");
}

TEST_F(SearchTest, UnknownMachineWithoutDefaultStops) {
  EXPECT_EXIT(set_output_arch("vax", nullptr), testing::ExitedWithCode(1),
              "^ld: cannot represent machine `vax'\n$");
}

TEST_F(SearchTest, ScriptsAreFoundInTheSearchDirectories) {
  write("scripts/memory.ld", "MEMORY { ram : ORIGIN = 0, LENGTH = 4K }\n");
  add_library_search_dir((root_ + "/scripts").c_str(), true);
  open_command_script("memory.ld");
  ASSERT_NE(the_link().saved_script_handle, nullptr);
  EXPECT_EQ(std::string(lex_current_file_name()), root_ + "/scripts/memory.ld");
  std::fclose(the_link().saved_script_handle);
  the_link().saved_script_handle = nullptr;
}

}  // namespace
