// ARM and TI C6000 unwind tables: one index entry per case, inline or
// through an exception-table entry, in an object built in memory; each
// instruction form, words that continue an entry, and damaged entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libtools/tool_base.h"
#include "quarn/quarn.h"
#include "tests/support/elf_builder.h"
#include "tests/support/param_name.h"

namespace {

// Builds a small ELF object in memory with a single unwind index entry, runs the displayer on it
// and compares the printed entry and the complete warning text with what the row expects. A row
// gives the machine, either the second index word itself or the table words it leads to, and both
// expected outputs. The test turns it into code, index and table sections at fixed addresses.
// Those addresses go into the encoded distances and into the expected strings, so they have to
// change together. The fixture saves and restores the global options around each case.
struct ArmCase {
  const char *name;
  uint16_t machine;             // 40 ARM, 140 TI C6000
  uint32_t entry;               // second index word; 0: the exception table
  // When this is empty the object gets no exception-table section at all.
  std::vector<uint32_t> extab;  // at 0x300
  const char *out;              // from the entry's line to the end
  const char *err;
  // Used only when entry is 0. The 0x5000 row points outside every section to get the warning
  // about a table that cannot be located.
  uint32_t table_at = 0x300;   // where the second word points
  bool corrupt_first = false;  // bit 31 of the first word set
};

// Instruction bytes are read from the high end of each word. In "vsp uleb across words",
// 0x8101b281 gives model 1, one further word and the opcode 0xb2, whose operand starts with 0x81
// and goes on with 0x01 in the next word. That operand is 1 + (1 << 7) = 129, and 0x204 + 129 * 4
// = 1032 is the printed adjustment.
const ArmCase k_cases[] = {
    {"compact finish",
     40,
     0x80b0b0b0,
     {},
     "0x100 <f>: 0x80b0b0b0\n  Compact model index: 0\n  0xb0      finish\n"
     "  0xb0      finish\n  0xb0      finish\n\n",
     ""},
    {"cantunwind", 40, 1, {}, "0x100 <f>: 0x1 [cantunwind]\n\n", ""},
    {"vsp uleb across words",
     40,
     0,
     {0x8101b281, 0x01b0b0b0},
     "0x100 <f>: @0x300\n  Compact model index: 1\n  0xb2 0x81 0x01 vsp = vsp + 1032\n"
     "  0xb0      finish\n  0xb0      finish\n  0xb0      finish\n\n",
     ""},
    {"corrupt vsp",
     40,
     0,
     {0x8102b2ff, 0xffffffff, 0xffffffff},
     "0x100 <f>: @0x300\n  Compact model index: 1\n"
     "  0xb2 0xff 0xff 0xff 0xff 0xff 0xff 0xff 0xff 0xff corrupt change to vsp\n\n",
     ""},
    {"further word missing",
     40,
     0,
     {0x8105b0b0},
     "0x100 <f>: @0x300\n  Compact model index: 1\n  0xb0      finish\n  0xb0      finish\n\n",
     ""},
    {"every arm form",
     40,
     0,
     {0x81068000, 0x8fffb100, 0xb105c703, 0xc612c1ba, 0x9d9c41ff, 0xa9b312c8, 0x00b0b0b0},
     "0x100 <f>: @0x300\n  Compact model index: 1\n"
     "  0x80 0x00 Refuse to unwind\n"
     "  0x8f 0xff pop {r4, r5, r6, r7, r8, r9, r10, r11, r12, r13, r14, r15}\n"
     "  0xb1 0x00 [Spare]\n"
     "  0xb1 0x05 pop {r0, r2}\n"
     "  0xc7 0x03 pop {wCGR0, wCGR1}\n"
     "  0xc6 0x12 pop {wR1-wR3}\n"
     "  0xc1      pop {wR10-wR11}\n"
     "  0xba pop {D8-D10}\n"
     "  0x9d      [Reserved]\n"
     "  0x9c      vsp = r12\n"
     "  0x41      vsp = vsp - 8\n"
     "  0xff      [unsupported opcode]\n"
     "  0xa9      pop {r4, r5, r14}\n"
     "  0xb3 0x12 pop {D1-D3}\n"
     "  0xc8 0x00 pop {D16}\n"
     "  0xb0      finish\n  0xb0      finish\n  0xb0      finish\n\n",
     ""},
    {"arm reserved index",
     40,
     0x83000000,
     {},
     "0x100 <f>: 0x83000000\n  Compact model index: 3\n  [reserved]\n\n",
     "quarn: Warning: Unknown ARM compact model index encountered\n"},
    {"arm corrupt compact bits",
     40,
     0x90b0b0b0,
     {},
     "0x100 <f>: 0x90b0b0b0\n  Compact model index: 16\n  [reserved]\n\n",
     "quarn: Warning: Corrupt ARM compact model table entry: 90b0b0b0 \n"
     "quarn: Warning: Unknown ARM compact model index encountered\n"},
    {"corrupt index entry",
     40,
     1,
     {},
     "0x100 <f>: 0x1 [cantunwind]\n\n",
     "quarn: Warning: corrupt index table entry: ffffff00\n",
     0x300,
     true},
    {"table not located",
     40,
     0,
     {},
     "0x100 <f>: @0x5000\n\n",
     "quarn: Warning: Could not locate .ARM.extab section containing 0x5000.\n",
     0x5000},
    {"personality without instructions",
     40,
     0,
     {0x7fffff00},
     "0x100 <f>: @0x300\n  Personality routine: 0x200 <f+0x100>\n\n",
     ""},
    {"c6000 corrupt sp adjust",
     140,
     0,
     {0x8102d2ff, 0xffffffff, 0xffffffff},
     "0x100 <f>: @0x300\n  Compact model index: 1\n"
     "  0xd2 0xff 0xff 0xff 0xff 0xff 0xff 0xff 0xff 0xff <corrupt sp adjust>\n\n",
     "quarn: Warning: Corrupt stack pointer adjustment detected\n"},
    {"c6000 frame with pad",
     140,
     0x80c1f2e7,
     {},
     "0x100 <f>: 0x80c1f2e7\n  Compact model index: 0\n  0xc1 0xf2 pop frame {B14, [pad]}\n"
     "  0xe7      RETURN\n\n",
     ""},
    {"c6000 pops",
     140,
     0x809fff00,
     {},
     "0x100 <f>: 0x809fff00\n  Compact model index: 0\n"
     "  0x9f 0xff pop {A10, A11, A12, A13, A14, B3, B10, B11, B12, B13, B14, B15, A15}\n"
     "  0x00      sp = sp + 8\n\n",
     ""},
};

// Encodes the distance from place to target in 31 bits, leaving bit 31 clear. The unsigned
// subtraction wraps for targets that lie below: for ARM, 0x100 seen from 0x200 is 0xffffff00,
// stored as 0x7fffff00.
uint32_t prel31(uint16_t machine, uint32_t target, uint32_t place) {
  uint32_t distance = target - place;
  // C6000 distances count halfwords. The signed shift keeps a backward distance negative, so
  // 0xffffff00 becomes 0xffffff80 before the top bit is masked off.
  if (machine == 140) distance = static_cast<uint32_t>(static_cast<int32_t>(distance) >> 1);
  return distance & 0x7fffffff;
}

class ArmUnwind : public ::testing::TestWithParam<ArmCase> {
 protected:
  // The options are global, so they are saved before unwind output is switched on.
  void SetUp() override {
    program_name = "quarn";
    saved = opts;
    opts.show_unwind = 1;
  }
  void TearDown() override { opts = saved; }
  quarn_options saved;
};

TEST_P(ArmUnwind, Entry) {
  const ArmCase &c = GetParam();
  testsupport::ElfBuilder b(false, c.machine);
  testsupport::ElfSectionDesc text;
  text.name = ".text", text.flags = 6, text.addr = 0x100, text.data.assign(0x40, 0);
  b.add_section(text);
  // The places 0x200 and 0x204 are the addresses of the two index words, so they must follow
  // index.addr. Setting bit 31 in the corrupt case gives the 0xffffff00 quoted in the warning.
  uint32_t first = prel31(c.machine, 0x100, 0x200) | (c.corrupt_first ? 0x80000000u : 0);
  uint32_t second = c.entry ? c.entry : prel31(c.machine, c.table_at, 0x204);
  testsupport::ElfSectionDesc index;
  index.name = ".ARM.exidx", index.type = 0x70000001, index.flags = 0x82, index.addr = 0x200;
  index.data = testsupport::ElfBuilder::words({first, second}, false);
  b.add_section(index);
  testsupport::ElfSectionDesc table;
  table.name = ".ARM.extab", table.flags = 2, table.addr = 0x300;
  table.data = testsupport::ElfBuilder::words(c.extab, false);
  // Without table words the section is left out, which the row with the unlocated table needs.
  if (!c.extab.empty()) b.add_section(table);
  // The symbol at 0x100 is what makes addresses print as <f>, and 0x200 as <f+0x100>.
  b.add_symbol({"f", 0x100, 0x40, 1, 2, 0, 1});
  testsupport::ElfImage img = b.build();
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  process_image("u.o", img.bytes);
  // Pending output has to reach stdout before the capture is read.
  flush_output();
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  size_t at = out.find("0x100 <f>: ");
  // This must stop the test, because substr throws when given npos.
  ASSERT_NE(at, std::string::npos) << out;
  EXPECT_EQ(out.substr(at), c.out);
  EXPECT_EQ(err, c.err);
}

INSTANTIATE_TEST_SUITE_P(Entries, ArmUnwind, ::testing::ValuesIn(k_cases),
                         [](const auto &c) { return testsupport::param_name(c.param.name); });

}  // namespace
