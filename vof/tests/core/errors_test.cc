// Error codes and texts, and the default diagnostic handler's formatting
// language: positional arguments, star widths, %pA and %pB, and the
// internal aborts on malformed formats.
#include <cerrno>
#include <cstring>

#include "tests/support/param_name.h"
#include "vof/target.h"
#include "vof/tests/core_fixtures.h"

using vof_test::captured_report;

namespace {

TEST(ErrorText, CodesAndOutOfRange) {
  EXPECT_STREQ(vof_error_text(vof_error_none), "no error");
  EXPECT_STREQ(vof_error_text(vof_error_bad_value), "bad value");
  // The invalid code is itself an enumerator with a text of its own, and a number outside the
  // enumeration such as 99 gets that same text.
  EXPECT_STREQ(vof_error_text(vof_error_invalid_error_code), "#<invalid error code>");
  EXPECT_STREQ(vof_error_text(static_cast<vof_error_code>(99)), "#<invalid error code>");
  // The text for a failed system call is taken from errno when the text is asked for, so errno has
  // to be set just before the call.
  errno = ENOENT;
  EXPECT_STREQ(vof_error_text(vof_error_system_call), strerror(ENOENT));
}

TEST(ErrorText, OnInputUsesMemberNameAndReplacesItsText) {
  vof *archive = vof_test::new_object(&binary_vec, "lib.a");
  vof *member = vof_test::new_object(&binary_vec, "in.o");
  // The containing archive is set to show that it stays out of this text: the message says "in.o",
  // whereas %pB would print "lib.a(in.o)" for such a member.
  member->containing_archive = archive;
  vof_set_input_error(member, vof_error_file_truncated);
  EXPECT_EQ(vof_last_error(), vof_error_on_input);
  // Copied into a string because the next call replaces the text that the returned pointer refers
  // to.
  std::string first = vof_error_text(vof_last_error());
  EXPECT_EQ(first, "error reading in.o: file truncated");
  // Asking again must not leak the first text (leak checking is on).
  EXPECT_STREQ(vof_error_text(vof_last_error()), "error reading in.o: file truncated");
  _vof_delete_file_object(member);
  _vof_delete_file_object(archive);
  // Leaves no error that names the deleted member to later tests in the same process.
  vof_set_error(vof_error_none);
}

TEST(ErrorText, SetErrorAboveSorryAborts) {
  // This code needs an input file to go with it, which vof_set_input_error takes and vof_set_error
  // does not. The abort exits with status 1, in the child process that EXPECT_EXIT starts.
  EXPECT_EXIT(vof_set_error(vof_error_on_input), testing::ExitedWithCode(1),
              "internal error, aborting at .* in vof_set_error");
}

TEST(PrintError, MessagePrefixAndBareText) {
  vof_set_error(vof_error_no_symbols);
  testing::internal::CaptureStderr();
  vof_print_error("prog");
  // An empty message drops the colon and space too, not just the word before them.
  vof_print_error("");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "prog: no symbols\nno symbols\n");
}

struct format_case {
  const char *name;
  void (*emit)();
  const char *expected;
};

// The arguments are passed as int, then string, but printed the other way round. The result "x 5"
// shows that each one was fetched with its own type.
void emit_positional() { _vof_report_error("%2$s %1$d", 5, "x"); }
// Standard printf reads a negative star width as left-justify and would give "[7   ]". This
// formatter uses the absolute value, so -4 pads on the left to four columns.
void emit_star_width() { _vof_report_error("[%*d]", -4, 7); }
// The long does not fit in 32 bits, so fetching it as an int would show in the output.
void emit_long_and_string() { _vof_report_error("%ld-%s-%x-%c", 123456789012L, "s", 255, 'q'); }
void emit_percent() { _vof_report_error("100%% %u", 3u); }
void emit_precision_star() { _vof_report_error("%.*s|", 2, "abcdef"); }

// Both member cases share these two objects, which are made on the first call and kept for the
// whole run. A case that changes them must put them back.
vof *member_file() {
  static vof *archive = vof_test::new_object(&binary_vec, "lib.a");
  static vof *member = vof_test::new_object(&binary_vec, "m.o");
  member->containing_archive = archive;
  return member;
}
void emit_member() { _vof_report_error("%pB: bad", member_file()); }
void emit_thin_member() {
  vof *member = member_file();
  member->containing_archive->thin_archive = 1;
  _vof_report_error("%pB", member);
  // The flag is cleared again because emit_member expects "lib.a(m.o)" from the same archive,
  // whichever case runs first.
  member->containing_archive->thin_archive = 0;
}

const format_case format_cases[] = {
    {"positional", emit_positional, "VOF: x 5\n"},
    {"star_width_absolute", emit_star_width, "VOF: [   7]\n"},
    {"long_string_hex_char", emit_long_and_string, "VOF: 123456789012-s-ff-q\n"},
    {"percent", emit_percent, "VOF: 100% 3\n"},
    {"precision_star", emit_precision_star, "VOF: ab|\n"},
    {"archive_member", emit_member, "VOF: lib.a(m.o): bad\n"},
    {"thin_archive_member", emit_thin_member, "VOF: m.o\n"},
};

class HandlerFormat : public testing::TestWithParam<format_case> {};

TEST_P(HandlerFormat, PrintsAsTheDirectivesSay) {
  EXPECT_EQ(captured_report(GetParam().emit), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandlerFormat, testing::ValuesIn(format_cases),
                         testsupport::param_names(&format_case::name));

TEST(Handler, ProgramNamePrefix) {
  vof_set_program_name_for_errors("tool");
  std::string out = captured_report([] { _vof_report_error("hello %d", 1); });
  // Null brings back the default "VOF: " prefix that the other expected texts in this file rely
  // on.
  vof_set_program_name_for_errors(nullptr);
  EXPECT_EQ(out, "tool: hello 1\n");
}

TEST(Handler, AssertionReportsAndContinues) {
  std::string out = captured_report([] { _vof_report_assertion("x.cc", 12); });
  // The first "VOF: " is the handler's prefix and the second "VOF " opens the assertion message
  // itself. What stands between that and " assertion fail" is left unchecked. Reaching these lines
  // at all shows that the report returned.
  EXPECT_NE(out.find("VOF: VOF "), std::string::npos);
  EXPECT_NE(out.find(" assertion fail x.cc:12\n"), std::string::npos);
}

TEST(Handler, InstalledHandlerReceivesFormat) {
  // Static, so that the lambda can use it without a capture and still convert to a plain function
  // pointer.
  static std::string seen;
  auto previous = vof_install_error_handler([](const char *format, va_list) { seen = format; });
  _vof_report_error("abc %d", 1);
  vof_install_error_handler(previous);
  EXPECT_EQ(seen, "abc %d");
}

TEST(HandlerDeath, TenArgumentsAbort) {
  EXPECT_EXIT(_vof_report_error("%d%d%d%d%d%d%d%d%d%d", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10),
              testing::ExitedWithCode(1), "in _vof_doprnt_scan");
}

TEST(HandlerDeath, UnknownConversionAborts) {
  EXPECT_EXIT(_vof_report_error("%q", 1), testing::ExitedWithCode(1), "in _vof_doprnt_scan");
}

TEST(HandlerDeath, PositionalGapAborts) {
  // Nothing tells the type of argument 1, so the argument list cannot be stepped over it to reach
  // argument 2. The scan lets this format through, and its caller aborts.
  EXPECT_EXIT(_vof_report_error("%2$d", 1, 2), testing::ExitedWithCode(1),
              "in error_handler_internal");
}

TEST(HandlerDeath, NullSectionAborts) {
  // The directive itself is well formed, so the scan passes it and the abort comes later, while
  // printing.
  EXPECT_EXIT(_vof_report_error("%pA", static_cast<void *>(nullptr)), testing::ExitedWithCode(1),
              "in _vof_doprnt");
}

}  // namespace
