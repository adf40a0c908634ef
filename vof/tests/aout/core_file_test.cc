// SunOS core files: the three header layouts, the stack top chosen by the
// saved stack pointer, where the stack and data lie, refusals, the command
// name, and which executables a core belongs to.
#include <gtest/gtest.h>

#include "tests/support/param_name.h"
#include "vof/tests/aout/aout_fixtures.h"

namespace {

using aout_test::be32;
using aout_test::opened;

// A core of the given header length; for the SPARC layout the exec header
// and stack pointer given, then `data` and `stack` bytes of contents.
std::string core_bytes(uint32_t length, uint32_t sp, const aout_exec_header &exec,
                       uint32_t data_size, uint32_t stack_size, const std::string &command) {
  std::string h(length, '\0');
  auto put = [&](size_t at, uint32_t v) { h.replace(at, 4, be32(v)); };
  put(0, 0x080456);
  put(4, length);
  // The saved registers start at byte 8 and the stack pointer is word 17 of them, at byte 76.
  put(8 + 17 * 4, sp);
  // The exec header follows the registers directly: 8 + 72 = 80 in the 826-byte layout, 8 + 76 =
  // 84 in the 432-byte one.
  size_t base = length == 826 ? 80 : 84;
  // The 456-byte layout has no exec header, so `exec` is ignored there and the data address is
  // stored outright.
  if (length != 456) {
    uint8_t raw[32];
    aout_32_swap_exec_header_out(exec, raw);
    h.replace(base, 32, reinterpret_cast<const char *>(raw), 32);
    put(base + 32, 11);  // signal
    put(base + 40, data_size);
    put(base + 44, stack_size);
    // Both counts are at most 17, so the replacement keeps the header's length and the fields
    // after it stay in place. A name of 17 characters or more fills the field without a
    // terminating zero.
    h.replace(base + 48, std::min<size_t>(command.size(), 17), command.substr(0, 17));
  } else {
    put(128, 0x40000);  // data origin
    put(136, 6);
    put(144, data_size);
    put(148, stack_size);
    h.replace(152, std::min<size_t>(command.size(), 17), command.substr(0, 17));
  }
  put(length - 4, 0x55);
  // The data comes first, so the stack's contents start at length + data_size.
  return h + std::string(data_size + stack_size, '\x5a');
}

// With this entry point and text size, a ZMAGIC program has its data at 0x6000, which the section
// test expects of the core's data.
aout_exec_header sparc_exec() {
  aout_exec_header e{};
  e.a_info = (3u << 16) | AOUT_ZMAGIC;
  e.a_text = 0x4000;
  e.a_data = 0x100;
  e.a_entry = 0x2020;
  return e;
}

vof_section *section(vof *file, const char *name) { return vof_section_by_name(file, name); }

// `top` is the address just past the end of the stack section, not its start.
struct stack_case {
  const char *name;
  uint32_t sp;
  vof_vma top;
};

class StackTop : public testing::TestWithParam<stack_case> {};

// The section's start depends on the stack size, so the test compares its end, start + size.
TEST_P(StackTop, BySavedStackPointer) {
  opened f(core_bytes(432, GetParam().sp, sparc_exec(), 0x4000, 0x100, "prog"), "a.out-sunos-big",
           vof_core);
  ASSERT_TRUE(f) << vof_error_text(vof_last_error());
  vof_section *stack = section(f.file, ".stack");
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack->vma + stack->size, GetParam().top);
}

// The first two rows sit on either side of the boundary: a pointer of 0xf0000000 cannot lie below
// a top of that value and selects 0xf8000000, while 0xefffffff still selects 0xf0000000.
INSTANTIATE_TEST_SUITE_P(Aout, StackTop,
                         testing::Values(stack_case{"above", 0xf0000000, 0xf8000000},
                                         stack_case{"at_limit", 0xefffffff, 0xf0000000},
                                         stack_case{"low", 0x1000, 0xf0000000}),
                         [](const auto &p) { return testsupport::param_name(p.param.name); });

TEST(AoutCore, SectionsOfTheSparcLayout) {
  opened f(core_bytes(432, 0xf7fff000, sparc_exec(), 0x4000, 0x100, "a-very-long-command-name"),
           "a.out-sunos-big", vof_core);
  ASSERT_TRUE(f);
  vof_section *stack = section(f.file, ".stack");
  vof_section *data = section(f.file, ".data");
  vof_section *reg = section(f.file, ".reg");
  vof_section *fp = section(f.file, ".reg2");
  ASSERT_TRUE(stack && data && reg && fp);
  // The stack follows 432 header bytes and 0x4000 bytes of data.
  EXPECT_EQ(stack->file_offset, 0x4000 + 432);
  EXPECT_EQ(data->file_offset, 432);
  EXPECT_EQ(data->vma, 0x6000u);  // the ZMAGIC program's data address
  EXPECT_EQ(reg->size, 76u);
  EXPECT_EQ(reg->file_offset, 8);
  EXPECT_EQ(fp->file_offset, 152);
  // The section runs from 152 to 428, leaving out the header's last word.
  EXPECT_EQ(fp->size, 432u - 156);
  EXPECT_EQ(stack->alignment_power, 2u);
  // The command filled all 17 bytes of its field, yet the name read back has 16 characters, which
  // leaves room for the terminator.
  EXPECT_STREQ(vof_core_failing_command(f.file), "a-very-long-comm");
  EXPECT_EQ(vof_core_failing_signal(f.file), 11);
}

// The object slots refuse a core file instead of reading its record as
// a.out data (a fuzzer finding).
TEST(AoutCore, ObjectRequestsAreInvalid) {
  opened f(core_bytes(432, 0, sparc_exec(), 0x10, 0x10, "p"), "a.out-sunos-big", vof_core);
  ASSERT_TRUE(f);
  EXPECT_EQ(vof_symtab_size(f.file), -1);
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_EQ(vof_dynamic_symtab_size(f.file), -1);
  // The section exists in the core, so the refusals below do not come from a missing section.
  vof_section *data = section(f.file, ".data");
  EXPECT_EQ(vof_reloc_vector_size(f.file, data), -1);
  const char *file = nullptr, *function = nullptr;
  unsigned line = 0;
  EXPECT_FALSE(vof_nearest_line(f.file, nullptr, data, 0, &file, &function, &line, nullptr));
}

TEST(AoutCore, Sun3AndSolarisLayouts) {
  opened sun3(core_bytes(826, 0, sparc_exec(), 0x10, 0x10, "three"), "a.out-sunos-big", vof_core);
  ASSERT_TRUE(sun3);
  EXPECT_EQ(section(sun3.file, ".reg")->size, 72u);
  // The stack ends at 0x0e000000 in this layout, so 0x10 bytes of it start at 0x0dfffff0.
  EXPECT_EQ(section(sun3.file, ".stack")->vma, 0x0e000000u - 0x10);
  EXPECT_STREQ(vof_core_failing_command(sun3.file), "three");

  // The empty exec header is never written; the address 0x40000 and signal 6 checked below come
  // from the words at 128 and 136.
  opened solaris(core_bytes(456, 0, {}, 0x10, 0x10, "sol"), "a.out-sunos-big", vof_core);
  ASSERT_TRUE(solaris);
  EXPECT_EQ(section(solaris.file, ".data")->vma, 0x40000u);
  EXPECT_EQ(section(solaris.file, ".reg2")->file_offset, 176);
  EXPECT_EQ(vof_core_failing_signal(solaris.file), 6);
}

TEST(AoutCore, Refusals) {
  std::string big = core_bytes(432, 0, sparc_exec(), 0, 0, "x");
  // Only the length word changes; the file still has a 432-byte header.
  big.replace(4, 4, be32(20001));
  opened oversized(big, "a.out-sunos-big", vof_core);
  EXPECT_FALSE(oversized);

  std::string odd = core_bytes(432, 0, sparc_exec(), 0, 0, "x");
  // 400 is none of the three known header lengths.
  odd.replace(4, 4, be32(400));
  // Opened without the holder, which would close the file on refusal, because the probe is called
  // on it directly.
  vof *file = testsupport::open_bytes(odd, "a.out-sunos-big");
  ASSERT_NE(file, nullptr);
  // The probe itself reports the unknown length as a system call error.
  EXPECT_EQ(sunos_core_file_p(file), nullptr);
  // Read before the format check below, which may set another error.
  EXPECT_EQ(vof_last_error(), vof_error_system_call);
  EXPECT_FALSE(vof_test_format(file, vof_core));
  EXPECT_TRUE(vof_close_file(file));

  // The length word still says 432, but only 300 bytes are there.
  std::string cut = core_bytes(432, 0, sparc_exec(), 0, 0, "x").substr(0, 300);
  opened short_header(cut, "a.out-sunos-big", vof_core);
  EXPECT_FALSE(short_header);
}

TEST(AoutCore, MatchingExecutables) {
  aout_test::image exec_image;
  exec_image.magic = AOUT_ZMAGIC;
  exec_image.a_entry = 0x2020;
  exec_image.text = std::string(0x4000, '\0');
  exec_image.data = std::string(0x100, '\0');
  opened exec(exec_image.bytes());
  ASSERT_TRUE(exec);

  // The core embeds the very header that the executable was written with, so the two agree in
  // every field.
  aout_exec_header same = exec_image.header();
  opened matching(core_bytes(432, 0, same, 0, 0, "p"), "a.out-sunos-big", vof_core);
  ASSERT_TRUE(matching);
  EXPECT_TRUE(vof_core_matches_executable(matching.file, exec.file));

  aout_exec_header other = same;
  // A single differing field is enough to break the match.
  other.a_bss = 0x10;
  opened different(core_bytes(432, 0, other, 0, 0, "p"), "a.out-sunos-big", vof_core);
  ASSERT_TRUE(different);
  EXPECT_FALSE(vof_core_matches_executable(different.file, exec.file));

  // This layout carries no exec header to compare, so the core is accepted for the executable.
  opened solaris(core_bytes(456, 0, {}, 0, 0, "p"), "a.out-sunos-big", vof_core);
  ASSERT_TRUE(solaris);
  EXPECT_TRUE(vof_core_matches_executable(solaris.file, exec.file));
}

}  // namespace
