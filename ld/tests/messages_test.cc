// The linker's message formatter: address and number directives, files and
// archive members, symbol names with and without demangling, input records,
// script positions, and the two directives that decide a link's fate.
#include "ld/messages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ld/emul/emulation.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/options.h"
#include "ld/script/expressions.h"
#include "tests/support/param_name.h"
#include "vof/vof.h"

namespace {

// Checks the message formatter by printing into memory and comparing the whole text, and by
// watching what a directive does to the current link. Plain directives go through format(); tests
// of ld_info, ld_report and ld_map_info capture stdout or stderr instead. Messages that end the
// process run in exit tests, so a child process exits and the test run goes on. SetUp fixes
// program_name and the demangling flag first, because expected texts depend on both.
class MessagesTest : public testing::Test {
 protected:
  void SetUp() override {
    program_name = "ld";
    the_link().demangling = true;
  }

  // What ld_fprint writes for FORMAT and the arguments.
  template <class... Args>
  std::string format(const char *text, Args... args) {
    char *buffer = nullptr;
    size_t size = 0;
    FILE *stream = open_memstream(&buffer, &size);
    ld_fprint(stream, text, args...);
    // Closing flushes the stream and settles buffer and size, so neither may be read before this.
    // The buffer is then the caller's to free.
    std::fclose(stream);
    std::string result(buffer, size);
    std::free(buffer);
    return result;
  }
};

// The value is passed as the one argument, so a format must hold exactly one address directive.
struct address_case {
  const char *name;
  const char *format;
  vof_vma value;
  const char *expected;
};

class AddressDirective : public MessagesTest, public testing::WithParamInterface<address_case> {};

TEST_P(AddressDirective, Prints) {
  const address_case &c = GetParam();
  EXPECT_EQ(format(c.format, c.value), c.expected);
}

// %W fills to ten columns with the 0x counted in: 0x1234 is six characters and gets four spaces,
// while nine digits make eleven characters and are printed in full. %v has neither prefix nor
// padding, and %V fills with zeros to sixteen digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddressDirective,
    testing::Values(address_case{"W four digits", "[%W]", 0x1234, "[    0x1234]"},
                    address_case{"W zero", "[%W]", 0, "[       0x0]"},
                    address_case{"W eight digits", "[%W]", 0x12345678, "[0x12345678]"},
                    address_case{"W nine digits", "[%W]", 0x123456789, "[0x123456789]"},
                    address_case{"v zero", "%v", 0, "0"},
                    address_case{"v lower case", "%v", 0xDEADBEEF, "deadbeef"},
                    address_case{"V zero", "%V", 0, "0000000000000000"},
                    address_case{"V full width", "%V", 0xabcdef0123456789, "abcdef0123456789"}),
    testsupport::param_names(&address_case::name));

TEST_F(MessagesTest, PlainDirectivesAndUnknownOnes) {
  EXPECT_EQ(format("%d %u %s%%", -3, 7u, "x"), "-3 7 x%");
  EXPECT_EQ(format("%ld %lu", -5L, 6UL), "-5 6");
  // Unknown directives are printed as they stand, %l included.
  EXPECT_EQ(format("%q %lx"), "%q %lx");
  // %P takes no argument; it prints the program_name that SetUp stored.
  EXPECT_EQ(format("%P: done"), "ld: done");
}

TEST_F(MessagesTest, FileNamesMembersAndTheLinkerItself) {
  vof archive{};
  archive.file_name = const_cast<char *>("lib.a");
  vof member{};
  member.file_name = const_cast<char *>("m.o");
  member.containing_archive = &archive;
  EXPECT_EQ(format("%B", &member), "lib.a(m.o)");
  EXPECT_EQ(format("%B", &archive), "lib.a");
  // A null file stands for something the linker made itself. The cast gives the argument the
  // pointer type the directive reads.
  EXPECT_EQ(format("%B", static_cast<vof *>(nullptr)), "ld generated");
}

TEST_F(MessagesTest, SymbolNamesFollowTheDemanglingFlag) {
  EXPECT_EQ(format("%T", "_Z3fooi"), "foo(int)");
  // The flag is read at each call, so clearing it here affects the formats below. Null and empty
  // names both print as "no symbol".
  the_link().demangling = false;
  EXPECT_EQ(format("%T", "_Z3fooi"), "_Z3fooi");
  EXPECT_EQ(format("%T", ""), "no symbol");
  EXPECT_EQ(format("%T", static_cast<const char *>(nullptr)), "no symbol");
  EXPECT_EQ(format("%T", "plain_c_name"), "plain_c_name");
}

// The path in parentheses appears only when filename and local_name differ, so a file named
// directly is not printed twice.
TEST_F(MessagesTest, InputRecordShowsTheOpenedPathWhenItDiffers) {
  input_statement library;
  library.filename = "/lib/libc.a";
  library.local_name = "-lc";
  EXPECT_EQ(format("%I", &library), "-lc (/lib/libc.a)");
  input_statement plain;
  plain.filename = "a.o";
  plain.local_name = "a.o";
  EXPECT_EQ(format("%I", &plain), "a.o");
}

TEST_F(MessagesTest, ScriptPositionOfAnExpressionNode) {
  expression_tree node;
  node.file = "memory.ld";
  node.line = 7;
  // %S yields only "memory.ld:7"; the colon after it comes from the format.
  EXPECT_EQ(format("%S: here", &node), "memory.ld:7: here");
}

TEST_F(MessagesTest, MarkFailedLetsTheLinkGoOn) {
  // The flag must be true beforehand, or the check after %X would prove nothing. %X itself adds no
  // text.
  ASSERT_TRUE(the_link().config.make_executable);
  EXPECT_EQ(format("%X%P: error\n"), "ld: error\n");
  EXPECT_FALSE(the_link().config.make_executable);
}

TEST_F(MessagesTest, FatalWarningsFailOnlyReports) {
  the_link().config.fatal_warnings = true;
  testing::internal::CaptureStdout();
  // The information message goes first: once ld_report has cleared make_executable, the flag could
  // no longer show that ld_info left it alone.
  ld_info("%P: information\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ld: information\n");
  EXPECT_TRUE(the_link().config.make_executable);
  testing::internal::CaptureStderr();
  ld_report("%P: warning: careful\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ld: warning: careful\n");
  EXPECT_FALSE(the_link().config.make_executable);
}

TEST_F(MessagesTest, FatalIsPrintedInFullBeforeTheExit) {
  // %F stands at the front, yet the text and its argument still come out before the exit. The
  // anchored pattern rejects any extra output.
  EXPECT_EXIT(ld_report("%F%P: stopped by %s\n", "this"), testing::ExitedWithCode(1),
              "^ld: stopped by this\n$");
}

TEST_F(MessagesTest, InternalErrorsStopTheLink) {
  EXPECT_EXIT(ld_assert_failed("x.cc", 12), testing::ExitedWithCode(1),
              "^ld: internal error x.cc 12\n$");
  EXPECT_EXIT(ld_internal_error("y.cc", 3, "walk"), testing::ExitedWithCode(1),
              "^ld: internal error: aborting at y.cc:3 in walk\nld: please report this bug\n$");
}

TEST_F(MessagesTest, MapInfoWithoutMapFileIsSilentAndQueuesAsNeededNotes) {
  the_link().config.map_file = nullptr;
  testing::internal::CaptureStdout();
  ld_map_info("%P: nothing\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // %! takes a library name, a file and a symbol name. With no map file they are queued as a note
  // for later instead of being printed.
  ld_map_info("%!", "libm.so", static_cast<vof *>(nullptr), "sin");
  ASSERT_EQ(the_link().messages->as_needed_notes.size(), 1u);
  EXPECT_EQ(the_link().messages->as_needed_notes[0].library, "libm.so");
  EXPECT_EQ(the_link().messages->as_needed_notes[0].symbol, "sin");
}

TEST_F(MessagesTest, VersionBannerLevels) {
  testing::internal::CaptureStdout();
  print_ld_version(0);
  std::string plain = testing::internal::GetCapturedStdout();
  EXPECT_EQ(plain.rfind("TOLK ld ", 0), 0u);
  // The first newline is also the last character, so level 0 prints exactly one line; level 1 must
  // begin with that same line.
  EXPECT_EQ(plain.find('\n'), plain.size() - 1);
  testing::internal::CaptureStdout();
  print_ld_version(1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            plain + "  Supported emulations:\n   elf32_sparc\n");
}

}  // namespace
