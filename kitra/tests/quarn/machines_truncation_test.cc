// The machine-specific reports on every prefix of the other machines'
// samples (unwind tables, attributes, the MIPS report, OpenVMS fixups): a
// cut file ends with a message and a failing status, never a crash or a
// read past the copy (the sanitizers watch), and the whole file succeeds.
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

class MachinePrefix : public ::testing::TestWithParam<const char *> {
 protected:
  void SetUp() override {
    program_name = "quarn";
    discard_output = true;
    saved = opts;
    quarn_options &o = opts;
    o.show_file_header = o.show_program_headers = o.show_section_headers = 1;
    o.show_section_groups = o.show_syms = o.show_dyn_syms = o.show_relocs = 1;
    o.show_dynamic = o.show_arch_specific = o.show_unwind = 1;
  }
  void TearDown() override {
    opts = saved;
    flush_output();
    discard_output = false;
  }
  quarn_options saved;
};

TEST_P(MachinePrefix, FailsWithMessage) {
  std::vector<uint8_t> whole = read_sample(GetParam());
  ASSERT_GT(whole.size(), 52u);
  for (int dynamic = 0; dynamic < 2; ++dynamic) {
    opts.use_dynamic = dynamic;
    EXPECT_EQ(process_image("whole", whole), 0);
    for (size_t n = 0; n < whole.size(); ++n) {
      std::vector<uint8_t> prefix(whole.begin(), whole.begin() + n);
      EXPECT_EQ(process_image("cut", prefix), 1) << "prefix of " << n << " bytes";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, MachinePrefix,
                         ::testing::Values("c6000-unwind.o", "ia64-unwind.o", "mips-dyn.so",
                                           "vms.exe", "armv7-unwind.o", "mips64el.o"),
                         [](const auto &c) { return testsupport::param_name(c.param); });

}  // namespace
