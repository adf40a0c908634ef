// Every prefix of the displayer's sample files, shown with all reports on:
// a cut file ends with a message and a failing status, never a crash or an
// out-of-bounds read (the sanitizers watch), and the whole file succeeds.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "libtools/tool_base.h"
#include "quarn/quarn.h"
#include "tests/support/param_name.h"

namespace {

std::vector<uint8_t> read_sample(const std::string &name) {
  std::ifstream in(std::string(QUARN_SAMPLES) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TruncatedPrefix : public ::testing::TestWithParam<const char *> {
 protected:
  void SetUp() override {
    program_name = "quarn";
    discard_output = true;
    saved = opts;
    quarn_options &o = opts;
    o.show_file_header = o.show_program_headers = o.show_section_headers = 1;
    o.show_section_groups = o.show_syms = o.show_dyn_syms = o.show_relocs = 1;
    o.show_dynamic = o.show_version_info = o.show_arch_specific = o.show_notes = 1;
    o.show_histogram = o.show_unwind = o.decompress = 1;
    request_dump_by_number(1, dump_hex);
    request_dump_by_number(2, dump_strings);
    o.dump_request_count = 2;
    cmdline_dump_sects = dump_sects;
  }
  void TearDown() override {
    opts = saved;
    dump_sects.clear(), cmdline_dump_sects.clear();
    flush_output();
    discard_output = false;
  }
  quarn_options saved;
};

TEST_P(TruncatedPrefix, FailsWithMessage) {
  std::vector<uint8_t> whole = read_sample(GetParam());
  ASSERT_GT(whole.size(), 52u);
  EXPECT_EQ(process_image("whole", whole), 0);
  for (size_t n = 0; n < whole.size(); ++n) {
    // A copy of exactly n bytes, so that a read past it is caught.
    std::vector<uint8_t> prefix(whole.begin(), whole.begin() + n);
    EXPECT_EQ(process_image("cut", prefix), 1) << "prefix of " << n << " bytes";
  }
}

// Executables, a shared object, a core file and relocatable objects.
INSTANTIATE_TEST_SUITE_P(Samples, TruncatedPrefix,
                         ::testing::Values("static.exe", "small.so", "versioned.so", "core.elf",
                                           "notes.o", "hello.o", "debug.o", "v4.o",
                                           "parisc-unwind.o"),
                         [](const auto &c) { return testsupport::param_name(c.param); });

}  // namespace
