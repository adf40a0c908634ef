// Reading a source whole: a regular file is read into a buffer of its size
// from where the stream stands, a stream without a size in pieces; either
// stops at the bound instead of reading on.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "assembler/input.h"
#include "tests/support/param_name.h"
#include "tests/support/scratch_dir.h"

namespace {

struct bounded_case {
  const char *name;
  bool regular;    // a file on disk, else an in-memory stream (no descriptor)
  size_t skipped;  // bytes read before the call
  uint64_t limit;
  bool ok, too_large;
  const char *text;  // what is read when ok
};

const bounded_case bounded_cases[] = {
    {"file_whole", true, 0, 1024, true, false, "abcdefghij"},
    {"file_at_the_bound", true, 0, 10, true, false, "abcdefghij"},
    {"file_past_the_bound", true, 0, 9, false, true, ""},
    {"file_from_its_position", true, 4, 1024, true, false, "efghij"},
    {"file_rest_within_the_bound", true, 4, 6, true, false, "efghij"},
    {"file_at_its_end", true, 10, 0, true, false, ""},
    {"stream_whole", false, 0, 1024, true, false, "abcdefghij"},
    {"stream_past_the_bound", false, 0, 9, false, true, ""},
};

class ReadBounded : public testing::TestWithParam<bounded_case> {};

TEST_P(ReadBounded, ReadsTheRestOrRefuses) {
  const bounded_case &c = GetParam();
  static char contents[] = "abcdefghij";
  FILE *f = c.regular
                ? std::fopen(
                      testsupport::process_scratch_dir().write("bounded.s", contents).c_str(), "rb")
                : fmemopen(contents, 10, "rb");
  ASSERT_NE(f, nullptr);
  char skip[16];
  ASSERT_EQ(std::fread(skip, 1, c.skipped, f), c.skipped);
  std::string text = "left over";
  bool too_large = false;
  EXPECT_EQ(read_stream_bounded(f, c.limit, &text, &too_large), c.ok);
  EXPECT_EQ(too_large, c.too_large);
  if (c.ok) {
    EXPECT_EQ(text, c.text);
  }
  std::fclose(f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadBounded, testing::ValuesIn(bounded_cases),
                         [](const testing::TestParamInfo<bounded_case> &p) {
                           return testsupport::param_name(p.param.name);
                         });

}  // namespace
