// Build attributes (-A): the container's length checks and the value forms
// of the vendor printers, on attribute sections built in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libtools/tool_base.h"
#include "quarn/quarn.h"
#include "tests/support/elf_builder.h"
#include "tests/support/param_name.h"

namespace {

struct AttributeCase {
  const char *name;
  uint16_t machine;
  uint32_t type;      // section type
  const char *bytes;  // the section, as a C string with escapes
  size_t size;        // its length
  const char *out;    // expected report
  const char *err;    // expected messages
};

#define BYTES(s) s, sizeof(s) - 1

const AttributeCase k_cases[] = {
    {"unknown format", 2, 0x6ffffff5, BYTES("B"), "Unknown format 'B' (66)\n", ""},
    {"vendor length too small", 2, 0x6ffffff5, BYTES("A\0\0\0\3gnu\0"), "",
     "quarn: Error: Attribute length of 3 is too small\n"},
    {"vendor length cut to section", 2, 0x6ffffff5, BYTES("A\0\0\0\x40gnu\0\1\0\0\0\7\4\x10"),
     "Attribute Section: gnu\nFile Attributes\n  Tag_GNU_Sparc_HWCAPS: popc\n",
     "quarn: Error: Bad attribute length (64 > 15)\n"},
    {"vendor name without end", 2, 0x6ffffff5, BYTES("A\0\0\0\x08gnux"), "",
     "quarn: Error: Corrupt attribute section name\n"},
    {"group too short", 2, 0x6ffffff5, BYTES("A\0\0\0\x0egnu\0\1\0\0\0\5\0"),
     "Attribute Section: gnu\n", "quarn: Error: Bad subsection length (5 < 6)\n"},
    {"unused bytes after group", 2, 0x6ffffff5, BYTES("A\0\0\0\x11gnu\0\1\0\0\0\6\4\0\0\0"),
     "Attribute Section: gnu\nFile Attributes\n  Tag_GNU_Sparc_HWCAPS: 0\n",
     "quarn: Error: Unused bytes at end of section\n"},
    {"tag section ends prematurely", 2, 0x6ffffff5, BYTES("A\0\0\0"), "",
     "quarn: Error: Tag section ends prematurely\n"},
    {"unknown vendor dumps raw", 2, 0x6ffffff5,
     BYTES("A\0\0\0\x0f"
           "acme\0\7\0\0\0\6\x41"),
     "Attribute Section: acme\nUnknown tag: 7\n  Unknown attribute:\n"
     "  0x00000000 41                                  A\n\n",
     ""},
    {"gnu compatibility without vendor", 2, 0x6ffffff5, BYTES("A\0\0\0\x0fgnu\0\1\0\0\0\7\x20\1"),
     "Attribute Section: gnu\nFile Attributes\nflag = 1, vendor = <corrupt>\n",
     "quarn: Warning: corrupt vendor attribute\n"},
    {"string tag with one byte left", 2, 0x6ffffff5, BYTES("A\0\0\0\x0fgnu\0\1\0\0\0\7\5x"),
     "Attribute Section: gnu\nFile Attributes\n  Tag_unknown_5: \"<corrupt string tag>\"\n", ""},
    {"gnu vendor on arm is raw", 40, 0x70000003, BYTES("A\x0f\0\0\0gnu\0\1\7\0\0\0\4\1"),
     "Attribute Section: gnu\nFile Attributes\n  Unknown attribute:\n"
     "  0x00000000 0401                                ..\n\n",
     ""},
    {"arm coded tags", 40, 0x70000003,
     BYTES("A\x1d\0\0\0"
           "aeabi\0\1\x13\0\0\0\7M\7X\x19\5\x18\3\x40\0\x41\6\x0a\0"),
     "Attribute Section: aeabi\nFile Attributes\n"
     "  Tag_CPU_arch_profile: Microcontroller\n"
     "  Tag_CPU_arch_profile: ??? (88)\n"
     "  Tag_ABI_align_preserved: 8-byte and up to 32-byte extended\n"
     "  Tag_ABI_align_needed: ??? 3\n"
     "  Tag_nodefaults: True\n"
     "  Tag_also_compatible_with: v7\n",
     ""},
    {"tic6x values", 140, 0x70000003,
     BYTES("A\x17\0\0\0"
           "c6xabi\0\1\x0c\0\0\0\4\2\x10\1\x43x\0"),
     "Attribute Section: c6xabi\nFile Attributes\n  Tag_ISA: ??? (2)\n"
     "  Tag_ABI_PIC: Code addressing position-independent\n  Tag_ABI_conformance: \"x\"\n",
     ""},
};
#undef BYTES

class Attributes : public ::testing::TestWithParam<AttributeCase> {
 protected:
  void SetUp() override {
    program_name = "quarn";
    saved = opts;
    opts.show_arch_specific = 1;
  }
  void TearDown() override { opts = saved; }
  quarn_options saved;
};

TEST_P(Attributes, Report) {
  const AttributeCase &c = GetParam();
  testsupport::ElfBuilder b(c.machine == 2, c.machine);
  testsupport::ElfSectionDesc sec;
  sec.name = ".attributes";
  sec.type = c.type;
  sec.addralign = 1;
  sec.data.assign(c.bytes, c.bytes + c.size);
  b.add_section(sec);
  testsupport::ElfImage img = b.build();
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  process_image("a.o", img.bytes);
  flush_output();
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, c.out);
  EXPECT_EQ(err, c.err);
}

INSTANTIATE_TEST_SUITE_P(Sections, Attributes, ::testing::ValuesIn(k_cases),
                         [](const auto &c) { return testsupport::param_name(c.param.name); });

}  // namespace
