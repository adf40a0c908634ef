// The message module: the header printed once, the location forms, -W,
// the 1999-character cut, and the "out of range" and "out of domain" texts
// of the fixup checks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "assembler/as.h"
#include "assembler/assembly.h"
#include "assembler/messages.h"

namespace {

// Checks the text that the message module writes to standard error and the error and warning
// counts it keeps. Each test sets the source location or passes one, starts capturing, makes the
// calls and compares the whole captured text. The location and the counts live in the module, not
// in the test, and the expected texts hold only if no header has been printed and both counts are
// zero when a test starts.
struct range_case {
  const char *name;
  int64_t value, minimum, maximum;
  bool is_error;
  const char *expected;
};

// Worked out by hand from the three forms of the text.
const range_case range_cases[] = {
    {"decimal", 300, -256, 255, true,
     "a.s: Assembler messages:\n"
     "a.s:7: Error: reloc out of range (300 is not between -256 and 255)\n"},
    {"hex_when_large", 5000, -4096, 4095, false,
     "a.s: Assembler messages:\n"
     "a.s:7: Warning: reloc out of range (0x0000000000001388 is not between "
     "0xfffffffffffff000 and 0x0000000000000fff)\n"},
    {"domain_when_in_range", 6, 0, 8, true,
     "a.s: Assembler messages:\n"
     "a.s:7: Error: reloc out of domain (6 is not a multiple of 8)\n"},
};

class ValueOutOfRange : public testing::TestWithParam<range_case> {};

TEST_P(ValueOutOfRange, Text) {
  const range_case &c = GetParam();
  testing::internal::CaptureStderr();
  as_value_out_of_range("reloc", c.value, c.minimum, c.maximum, "a.s", 7, c.is_error);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected);
  // One call raises exactly one of the two counters, chosen by the last argument.
  EXPECT_EQ(as_error_count(), c.is_error ? 1 : 0);
  EXPECT_EQ(as_warning_count(), c.is_error ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, ValueOutOfRange, testing::ValuesIn(range_cases),
                         [](const testing::TestParamInfo<range_case> &p) {
                           return std::string(p.param.name);
                         });

TEST(Messages, HeaderOnceAndLineZeroForm) {
  set_source_location("a.s", 12);
  testing::internal::CaptureStderr();
  as_warning("first");
  set_source_location("a.s", 0);
  as_error("second");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "a.s: Assembler messages:\n"
            "a.s:12: Warning: first\n"
            "a.s: Error: second\n");
}

TEST(Messages, SuppressedWarningsAreNotCounted) {
  as_run().settings->warnings_suppressed = true;
  set_source_location("a.s", 3);
  testing::internal::CaptureStderr();
  as_warning("hidden");
  as_error("shown");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "a.s: Assembler messages:\na.s:3: Error: shown\n");
  // The hidden warning leaves no trace in the count either, while the error after it still prints
  // the header.
  EXPECT_EQ(as_warning_count(), 0);
  EXPECT_EQ(as_error_count(), 1);
}

TEST(Messages, LongTextIsCut) {
  // With no location set, neither the header nor the message starts with a file name.
  clear_source_location();
  std::string text(2500, 'x');
  testing::internal::CaptureStderr();
  // The cut applies to the expanded text: 501 of the 2500 characters go, while "Error: " and the
  // newline are not part of the 1999.
  as_error("%s", text.c_str());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Assembler messages:\nError: " + std::string(1999, 'x') + "\n");
}

}  // namespace
