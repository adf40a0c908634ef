// The disassembler record's defaults: the bounds of the buffer reader, the
// memory-error and address reporters, and the option-string helpers.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "opcodes/dis_asm.h"
#include "tests/support/param_name.h"

namespace {

// Print callback for the record: it formats into text and appends to the std::string behind
// stream, so several calls build up one result. One call adds at most 255 characters, since text
// has room for 256 bytes including the terminator.
int append(void *stream, const char *format, ...) {
  char text[256];
  va_list ap;
  va_start(ap, format);
  int n = std::vsnprintf(text, sizeof text, format, ap);
  va_end(ap);
  *static_cast<std::string *>(stream) += text;
  return n;
}

struct read_case {
  uint64_t address;
  uint32_t length;
  // Zero means no stop limit: the first case reads at 0x1000 with stop 0 and succeeds.
  uint64_t stop_address;
  int status;
};

class BufferReader : public testing::TestWithParam<read_case> {};

TEST_P(BufferReader, ServesOnlyBytesInsideBufferAndStop) {
  const read_case &c = GetParam();
  // Bytes hold their own index, so the first byte read equals the offset into the buffer: a read
  // at 0x100c must yield 12.
  const uint8_t bytes[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  std::string text;
  disassemble_info info;
  setup_disassemble_info(&info, &text, append);
  info.buffer = bytes;
  info.buffer_address = 0x1000;
  info.buffer_byte_count = sizeof bytes;
  info.stop_address = c.stop_address;
  // The filler 0xee lies outside 0 to 15, so a rejected read that still wrote to out would show.
  uint8_t out[4] = {0xee, 0xee, 0xee, 0xee};
  EXPECT_EQ(read_insn_from_buffer(c.address, out, c.length, &info), c.status);
  if (c.status == 0)
    EXPECT_EQ(out[0], c.address - 0x1000);
  else
    EXPECT_EQ(out[0], 0xee);
}

// The buffer covers 0x1000 up to but not including 0x1010. A read at 0x100c ends exactly there and
// passes; one at 0x100d would end at 0x1011. At 0xffffffffffffffff address plus length wraps round
// to 3, which a bare comparison of the end would let through.
INSTANTIATE_TEST_SUITE_P(
    Bounds, BufferReader,
    testing::Values(read_case{0x1000, 4, 0, 0}, read_case{0x100c, 4, 0, 0},  // ends at the end
                    read_case{0x100d, 4, 0, 5}, read_case{0x0fff, 4, 0, 5},  // below the buffer
                    read_case{0x0, 4, 0, 5}, read_case{0xffffffffffffffff, 4, 0, 5},
                    read_case{0x1004, 4, 0x1008, 0},  // ends at stop
                    read_case{0x1006, 4, 0x1008, 5}, read_case{0x1008, 4, 0x1008, 5}),
    [](const testing::TestParamInfo<read_case> &p) {
      char name[48];
      int n = std::snprintf(name, sizeof name, "at_%llx", (unsigned long long)p.param.address);
      if (p.param.stop_address != 0)
        std::snprintf(name + n, sizeof name - n, "_stop_%llx",
                      (unsigned long long)p.param.stop_address);
      return std::string(name);
    });

TEST(DisassemblerReporters, MemoryErrorAndAddressText) {
  std::string text;
  disassemble_info info;
  setup_disassemble_info(&info, &text, append);
  // Status 5 is what the buffer reader returns for an out-of-range read, and it gets the address
  // text; status 3 is reported by number.
  info.memory_error(5, 0x10, &info);
  EXPECT_EQ(text, "Address 0x0000000000000010 is out of bounds.\n");
  text.clear();
  info.memory_error(3, 0x10, &info);
  EXPECT_EQ(text, "Unknown error 3\n");
  text.clear();
  info.print_address(0xdeadbeef, &info);
  EXPECT_EQ(text, "0x00000000deadbeef");
  EXPECT_EQ(info.symbol_at_address(0, &info), 1);
  EXPECT_TRUE(info.symbol_shown(nullptr, &info));
  EXPECT_EQ(info.bytes_per_unit, 1u);
  EXPECT_EQ(info.endian, disasm_endian_unknown);
}

struct normalize_case {
  const char *input;
  const char *output;  // null: nothing left
};

class NormalizeOptions : public testing::TestWithParam<normalize_case> {};

TEST_P(NormalizeOptions, SqueezesSeparators) {
  const normalize_case &c = GetParam();
  char buffer[64];
  // The function takes a writable char pointer, so the literal is copied first; inputs must stay
  // under 64 characters.
  std::strcpy(buffer, c.input);
  char *result = normalize_disassembler_options(buffer);
  if (c.output == nullptr)
    EXPECT_EQ(result, nullptr);
  else
    EXPECT_STREQ(result, c.output);
}

INSTANTIATE_TEST_SUITE_P(Texts, NormalizeOptions,
                         testing::Values(normalize_case{" a  b,,c , ", "a,b,c"},
                                         normalize_case{",,,", nullptr},
                                         normalize_case{"   ", nullptr}, normalize_case{"x", "x"},
                                         normalize_case{",,a\t\nb", "a,b"}),
                         [](const testing::TestParamInfo<normalize_case> &p) {
                           return testsupport::param_name(p.param.input, true);
                         });

// Null needs its own test, since the parameterized body would hand it to strcpy.
TEST(NormalizeOptions, NullStaysNull) {
  EXPECT_EQ(normalize_disassembler_options(nullptr), nullptr);
}

// The result has the sign of a strcmp in which a comma also ends the string, on either side. A
// mere prefix is no match: "abc" sorts before "abcd".
TEST(CompareOptions, CommaEndsAnOption) {
  EXPECT_EQ(compare_disassembler_option("abc", "abc,def"), 0);
  EXPECT_EQ(compare_disassembler_option("a,b", "a"), 0);
  EXPECT_LT(compare_disassembler_option("abc", "abcd"), 0);
  EXPECT_GT(compare_disassembler_option("abd", "abc"), 0);
}

}  // namespace
