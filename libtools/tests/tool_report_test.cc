// Tests of the tools' shared reporting and support unit: member-path
// safety, mode strings, temporary names, address arguments, operand checks,
// archive display names and the --info column groups.
#include "libtools/tool_report.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <toolchain_config.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "tests/support/param_name.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/section.h"
#include "vof/target.h"

namespace {

// Runs the support functions on real temporary files, captured streams and hand-filled vof
// objects, and compares the exact text. Much of the outcome hangs on process-wide state, which the
// tests set before the call: program_name begins the messages, the library's last error ends many
// of them, and COLUMNS sets the table width. Functions that end the process run in death tests,
// which check the exit code and standard error of a child. The helper here escapes punctuation, so
// that the release text is matched literally in such a pattern.
std::string regex_quote(const std::string &text) {
  std::string quoted;
  for (char c : text) {
    // isalnum is defined only for unsigned char values and EOF, hence the cast.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ') quoted += '\\';
    quoted += c;
  }
  return quoted;
}

struct path_case {
  const char *path;
  bool safe;
};

class SafeMemberPath : public testing::TestWithParam<path_case> {};

TEST_P(SafeMemberPath, Decides) {
  EXPECT_EQ(safe_archive_member_path(GetParam().path), GetParam().safe) << GetParam().path;
}

// A path is refused when it begins with a slash or when one whole component is "..": "a//../b" is
// refused, while "..b", "b.." and "..." are ordinary names. An empty path passes.
INSTANTIATE_TEST_SUITE_P(Paths, SafeMemberPath,
                         testing::Values(path_case{"a/../b", false}, path_case{"..", false},
                                         path_case{"a/..", false}, path_case{"a/b/", true},
                                         path_case{"/etc/passwd", false}, path_case{"/", false},
                                         path_case{"a/..b", true}, path_case{"b../c", true},
                                         path_case{"./a", true}, path_case{"a//b", true},
                                         path_case{"", true}, path_case{"a//../b", false},
                                         path_case{"...", true}),
                         testsupport::param_names(&path_case::path));

struct mode_case {
  mode_t mode;
  const char *text;
};

class FileMode : public testing::TestWithParam<mode_case> {};

TEST_P(FileMode, Formats) {
  char out[12];
  // The filler makes a write past the tenth character visible. The function adds no terminator, so
  // the test puts one in before comparing.
  std::memset(out, '#', sizeof out);
  format_file_mode(GetParam().mode, out);
  EXPECT_EQ(out[10], '#') << "writes exactly ten characters";
  out[10] = '\0';
  EXPECT_STREQ(out, GetParam().text);
}

// Set-user, set-group and sticky bits share the execute columns: lower case when execute is set as
// well, upper case when it is not. 04755 has owner digit 7 and gives "rws"; 04655 has owner digit
// 6 and gives "rwS". A mode with no type bits starts with '-', like a regular file.
INSTANTIATE_TEST_SUITE_P(
    Modes, FileMode,
    testing::Values(
        mode_case{S_IFREG | 04755, "-rwsr-xr-x"}, mode_case{S_IFREG | 04655, "-rwSr-xr-x"},
        mode_case{S_IFDIR | 01777, "drwxrwxrwt"}, mode_case{S_IFDIR | 01776, "drwxrwxrwT"},
        mode_case{S_IFREG | 02750, "-rwxr-s---"}, mode_case{S_IFREG | 02740, "-rwxr-S---"},
        mode_case{S_IFLNK | 0777, "lrwxrwxrwx"}, mode_case{S_IFBLK | 0640, "brw-r-----"},
        mode_case{S_IFCHR | 0620, "crw--w----"}, mode_case{S_IFSOCK | 0755, "srwxr-xr-x"},
        mode_case{S_IFIFO | 0644, "prw-r--r--"}, mode_case{0, "----------"}),
    testsupport::param_names(&mode_case::text));

// Everything up to the last slash is kept and the file name is replaced; a path without a slash
// gives a bare name. The six X's are the ending that mkstemp and mkdtemp require.
TEST(TempName, TemplateBesideThePath) {
  struct {
    const char *path;
    const char *expected;
  } cases[] = {
      {"out.o", "stXXXXXX"},
      {"dir/out.o", "dir/stXXXXXX"},
      {"/abs/dir/out.o", "/abs/dir/stXXXXXX"},
      {"/out.o", "/stXXXXXX"},
  };
  for (const auto &c : cases) {
    // The caller owns the returned string and releases it with free.
    char *name = temp_name_template(c.path);
    EXPECT_STREQ(name, c.expected) << c.path;
    std::free(name);
  }
}

class TempDir : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be an array and not a pointer to
    // a literal.
    char dir_template[] = "/tmp/kitra-test-XXXXXX";
    ASSERT_NE(mkdtemp(dir_template), nullptr);
    dir_ = dir_template;
  }
  // Removes the directory with its contents, so the tests need not delete what they create.
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
  std::string dir_;
};

TEST_F(TempDir, TempOutputFileAndDirectoryAreCreatedBesideTheOutput) {
  const std::string output = dir_ + "/result.o";
  char *file = make_temp_output_file(output.c_str());
  ASSERT_NE(file, nullptr);
  // rfind from position 0 can match only at the start, so this is a prefix check: the new name
  // lies in the output's own directory.
  EXPECT_EQ(std::string(file).rfind(dir_ + "/st", 0), 0u) << file;
  struct stat status;
  ASSERT_EQ(stat(file, &status), 0);
  EXPECT_TRUE(S_ISREG(status.st_mode));
  // The file exists already and is empty; the call creates it and does not merely choose a name.
  EXPECT_EQ(status.st_size, 0);

  char *directory = make_temp_output_dir(output.c_str());
  ASSERT_NE(directory, nullptr);
  ASSERT_EQ(stat(directory, &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
  EXPECT_STRNE(file, directory);
  std::free(file);
  std::free(directory);

  // A missing parent directory is reported by null, and the process goes on.
  EXPECT_EQ(make_temp_output_file((dir_ + "/missing/result.o").c_str()), nullptr);
  EXPECT_EQ(make_temp_output_dir((dir_ + "/missing/result.o").c_str()), nullptr);
}

TEST_F(TempDir, CheckedFileSizeReportsEachKindOfOperand) {
  program_name = "size";
  const std::string regular = dir_ + "/five";
  std::ofstream(regular) << "12345";

  testing::internal::CaptureStderr();
  // The size is returned without a message; each of the three refusals returns -1 and prints one
  // line.
  EXPECT_EQ(checked_file_size(regular.c_str()), 5);
  EXPECT_EQ(checked_file_size((dir_ + "/none").c_str()), -1);
  EXPECT_EQ(checked_file_size(dir_.c_str()), -1);
  // A path below a regular file fails with "Not a directory", not with a missing name, so it gets
  // the message that carries the system's reason.
  EXPECT_EQ(checked_file_size((regular + "/below").c_str()), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "size: '" + dir_ + "/none': No such file\n" + "size: Warning: '" + dir_ +
                "' is not an ordinary file\n" + "size: Warning: could not locate '" + regular +
                "/below'.  reason: Not a directory\n");
}

// The prefix chooses the base, as in C: "010" is octal and gives 8, "0x10" is hexadecimal and
// gives 16, and "12" stays decimal.
TEST(AddressArgument, ReadsCPrefixes) {
  struct {
    const char *text;
    vof_vma value;
  } cases[] = {{"0x10", 16}, {"010", 8}, {"12", 12}, {"0", 0}, {"0XfF", 255}};
  for (const auto &c : cases) EXPECT_EQ(parse_address_or_die(c.text, "--start-address"), c.value);
}

TEST(AddressArgumentDeathTest, TrailingTextIsFatal) {
  program_name = "vexil";
  // The digits before "zz" would read as 16, but one unread character is enough to refuse the
  // argument.
  EXPECT_EXIT(parse_address_or_die("0x10zz", "--start-address"), testing::ExitedWithCode(1),
              "^vexil: --start-address: bad number: 0x10zz\n$");
}

TEST(Messages, PrefixAndLibraryText) {
  program_name = "nm";
  vof_set_error(vof_error_file_not_recognized);
  testing::internal::CaptureStderr();
  vof_error_report("x.o");
  // Without a name the message goes straight from the program to the library's text.
  vof_error_report(nullptr);
  // tool_error prints its own text alone, though a library error is still set.
  tool_error("%s: no symbols", "y.o");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            std::string("nm: x.o: ") + vof_error_text(vof_error_file_not_recognized) + "\nnm: " +
                vof_error_text(vof_error_file_not_recognized) + "\nnm: y.o: no symbols\n");
}

TEST(Messages, ErrorMessageNamesFileSectionAndText) {
  program_name = "trasp";
  vof_set_error(vof_error_bad_value);
  // Only the fields that the message reads are filled in; no file is opened.
  vof file{};
  char name[] = "in.o";
  file.file_name = name;
  vof_section section{};
  section.name = ".text";
  const std::string bad = vof_error_text(vof_error_bad_value);

  testing::internal::CaptureStderr();
  vof_error_message(nullptr, &file, &section, "cannot copy %d bytes", 4);
  // A given name takes the place of the file's, and a null format drops the middle part, leaving
  // name and library text.
  vof_error_message("out.o", nullptr, nullptr, nullptr);
  vof_error_message(nullptr, &file, nullptr, "no section");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "trasp:in.o[.text]: cannot copy 4 bytes: " + bad + "\ntrasp:out.o: " + bad +
                "\ntrasp:in.o: no section: " + bad + "\n");
}

TEST(MessagesDeathTest, FatalRunsTheCleanUpAndExitsWithOne) {
  program_name = "ar";
  // tool_fatal does not return, so it is run in a child process whose status and output are
  // checked.
  EXPECT_EXIT(tool_fatal("%s: cannot open", "lib.a"), testing::ExitedWithCode(1),
              "^ar: lib.a: cannot open\n$");
}

TEST(ArchiveDisplayName, MemberNamesItsArchiveAndTheBufferGrowsByHalf) {
  std::string archive_name(20, 'a');
  std::string member_name(30, 'm');
  vof archive{};
  archive.file_name = archive_name.data();
  vof member{};
  member.file_name = member_name.data();
  member.containing_archive = &archive;

  // A file outside any archive is shown by its own name.
  EXPECT_STREQ(vof_get_archive_filename(&archive), archive_name.c_str());
  EXPECT_EQ(vof_get_archive_filename(&member), archive_name + "(" + member_name + ")");
  // The member's name needs 53 bytes: 20 and 30 characters, two parentheses and the null. Half of
  // that, rounded down to 26, is added and makes 79.
  EXPECT_EQ(archive_filename_capacity(), 79u);

  // A shorter name reuses the buffer.
  std::string short_member = "x.o";
  // This name needs 26 bytes, so the capacity of 79 stays as it was.
  member.file_name = short_member.data();
  EXPECT_EQ(vof_get_archive_filename(&member), archive_name + "(x.o)");
  EXPECT_EQ(archive_filename_capacity(), 79u);
}

// A vector whose member status is fixed, so a listing line can be checked
// without an archive on disk.
int fixed_member_status(vof *, struct stat *status) {
  *status = {};
  status->st_mode = S_IFREG | 0644;
  status->st_uid = 1000;
  status->st_gid = 100;
  status->st_size = 1234;
  status->st_mtime = 0;
  return 0;
}

// A failing status call makes the verbose line fall back to the bare name.
int no_member_status(vof *, struct stat *) { return -1; }

TEST(ArchiveListing, VerboseLineShowsModeOwnerSizeAndTime) {
  // The line shows local time, so the zone is fixed: st_mtime 0 then reads as midnight on 1
  // January 1970 wherever the test runs. tzset makes the C library take up the change.
  setenv("TZ", "UTC", 1);
  tzset();
  static vof_format_vector with_status{};
  with_status.op_stat_member = fixed_member_status;
  static vof_format_vector without_status{};
  without_status.op_stat_member = no_member_status;
  char name[] = "m.o";
  vof member{};
  member.file_name = name;

  char *text = nullptr;
  size_t length = 0;
  FILE *stream = open_memstream(&text, &length);
  member.vector = &with_status;
  print_archive_member_line(stream, &member, true);
  print_archive_member_line(stream, &member, false);
  member.vector = &without_status;
  print_archive_member_line(stream, &member, true);
  // Closing the stream flushes it and brings text and length up to date, so both are read only
  // afterwards.
  std::fclose(stream);
  // The verbose line shows nine permission characters, without the type letter in front.
  EXPECT_EQ(std::string(text, length),
            "rw-r--r-- 1000/100   1234 Jan  1 00:00 1970 m.o\nm.o\nm.o\n");
  std::free(text);
}

// Unset, empty and "0" all give the default of 80.
TEST(InfoTable, WidthFromColumns) {
  struct {
    const char *columns;
    size_t width;
  } cases[] = {{nullptr, 80}, {"", 80}, {"0", 80}, {"120", 120}, {"40", 40}};
  for (const auto &c : cases) {
    if (c.columns == nullptr)
      unsetenv("COLUMNS");
    else
      setenv("COLUMNS", c.columns, 1);
    EXPECT_EQ(info_table_width(), c.width) << (c.columns ? c.columns : "(unset)");
  }
  unsetenv("COLUMNS");
}

// Each result lists where the groups end, as the index one past the last name. A row begins with
// 15 columns, and each name costs its length and one space, which is how the first name reaches
// 27.
TEST(InfoTable, GroupsFitTheWidth) {
  const std::vector<const char *> names = {"elf32-sparc", "elf32-little", "elf32-big", "srec",
                                           "binary"};
  // 11+16=27, +13=40, +10=50, +5=55, +7=62.
  EXPECT_EQ(info_table_groups(names, 80), (std::vector<size_t>{5}));
  // At 50 the third name would reach the width and starts a new group.
  EXPECT_EQ(info_table_groups(names, 50), (std::vector<size_t>{2, 5}));
  // With one column more, the third name brings the row to 50, still below the width, and stays in
  // the group.
  EXPECT_EQ(info_table_groups(names, 51), (std::vector<size_t>{3, 5}));
  // A name wider than the output still forms a group of its own.
  EXPECT_EQ(info_table_groups(names, 10), (std::vector<size_t>{1, 2, 3, 4, 5}));
}

TEST(InfoTable, ReportListsEveryTargetAndCutsTheMatrixByWidth) {
  // At 40 columns elf32-sparc takes the row to 27, and elf32-little would make it 40, so the first
  // stands alone. The next row starts again at 15: elf32-little makes 28 and elf32-big 38, which
  // fits.
  setenv("COLUMNS", "40", 1);
  testing::internal::CaptureStdout();
  int status = print_target_arch_table();
  std::string out = testing::internal::GetCapturedStdout();
  unsetenv("COLUMNS");
  EXPECT_EQ(status, 0) << out;
  // The match must be at position 0, so the release line comes first and the first target follows
  // it directly.
  EXPECT_EQ(out.rfind(std::string("VOF header file version ") + TOOLCHAIN_RELEASE_TEXT +
                          "\n"
                          "elf32-sparc\n (header big endian, data big endian)\n",
                      0),
            0u)
      << out;
  for (const char *part :
       {"\nelf32-little\n (header little endian, data little endian)\n",
        "\nbinary\n (header endianness unknown, data endianness unknown)\n",
        // Width 40: the second name would reach the width.
        "\n\n               elf32-sparc \n", "\n\n               elf32-little elf32-big \n"})
    EXPECT_NE(out.find(part), std::string::npos) << part << "\nin\n" << out;
}

// The three lists go to one stream in turn. Looking for the later headings after a newline also
// shows that the list before them ended its line.
TEST(SupportedLists, NameOrCapitalisedHeading) {
  char *text = nullptr;
  size_t length = 0;
  FILE *stream = open_memstream(&text, &length);
  print_supported_targets("nm", stream);
  print_supported_targets(nullptr, stream);
  print_supported_architectures(nullptr, stream);
  std::fclose(stream);
  std::string out(text, length);
  std::free(text);
  EXPECT_EQ(out.rfind("nm: supported targets: elf32-sparc", 0), 0u) << out;
  EXPECT_NE(out.find("\nSupported targets: elf32-sparc"), std::string::npos) << out;
  EXPECT_NE(out.find("\nSupported architectures: "), std::string::npos) << out;
  EXPECT_EQ(out.back(), '\n');
}

TEST(MatchingFormats, ListedOnStandardError) {
  program_name = "size";
  // The null entry ends the list, since no count is passed.
  const char *names[] = {"elf32-big", "elf32-sparc", nullptr};
  testing::internal::CaptureStderr();
  print_matching_formats(const_cast<char **>(names));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "size: Matching formats: elf32-big elf32-sparc\n");
}

// The pattern has no closing "$", so it fixes the first line and leaves open what follows it.
TEST(VersionDeathTest, PrintsToolNameAndReleaseAndExitsZero) {
  // Standard output goes to standard error so the death test can see it.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        print_tool_version("nm");
      },
      testing::ExitedWithCode(0),
      "^" + regex_quote(std::string("TOLK nm ") + TOOLCHAIN_RELEASE_TEXT) + "\n");
}

}  // namespace
