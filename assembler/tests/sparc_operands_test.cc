// The operand letters of the opcode table that name registers, masks and
// functions by keyword (membar masks, prefetch functions, privileged,
// hyperprivileged and ancillary state registers, SPARClet coprocessor
// registers, crypto immediates): what each reads, its word, and the detail
// of the error when it does not read; rows beyond the assembler's levels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "vof/dispatch.h"
#include "vof/vof.h"

namespace {

namespace fs = std::filesystem;

struct operand_case {
  const char *what;
  const char *option;
  const char *line;
  uint32_t word;         // when the line assembles
  const char *messages;  // standard error after "t.s: Assembler messages:"
};

class SparcOperands : public testing::TestWithParam<operand_case> {};

// Returns false when the file cannot be opened or identified, has no .text, holds fewer than four
// bytes there, or cannot be read. Once opened, the file is closed on every path.
bool first_text_word(const fs::path &object, uint32_t *word) {
  vof *file = vof_open_for_reading(object.string().c_str(), nullptr);
  if (file == nullptr) return false;
  bool ok = false;
  if (vof_identify_format(file, vof_object, nullptr))
    if (vof_section *s = vof_section_by_name(file, ".text")) {
      uint8_t b[4];
      // The size is tested first because the read asks for four bytes. They are joined with the
      // first byte highest, so 81 43 e0 09 gives 0x8143e009.
      ok = s->size >= 4 && vof_get_section_contents(file, s, b, 0, 4);
      *word = uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
    }
  (void)vof_close_file(file);
  return ok;
}

TEST_P(SparcOperands, ReadsTheLetter) {
  const operand_case &c = GetParam();
  const std::string stem = "operands-" + testsupport::param_name(c.what);
  {
    // The stream's block ends before the command runs, which closes the file and puts the text on
    // disk for the assembler. The instruction is the first line, hence the ":1:" in the expected
    // messages.
    std::ofstream out(stem + ".s");
    out << "\t" << c.line << "\n";
  }
  // An object left by an earlier run would otherwise be read as this run's result, or break the
  // check that a failing run leaves none.
  fs::remove(stem + ".o");
  const std::string command = std::string(AS_PROGRAM) + " " + c.option + " -o " + stem + ".o " +
                              stem + ".s 2> " + stem + ".err";
  int status = std::system(command.c_str());
  std::ifstream err(stem + ".err");
  std::stringstream text;
  text << err.rdbuf();
  std::string messages = text.str();
  // Each pass searches from the start again; the loop ends because "t.s" does not contain the
  // stem. The 2 covers the ".s" after it.
  for (size_t at; (at = messages.find(stem + ".s")) != std::string::npos;)
    messages.replace(at, stem.size() + 2, "t.s");
  if (*c.messages == 0) {
    EXPECT_EQ(status, 0) << messages;
    uint32_t word = 0;
    // Stops the test here, since without a word the comparison below would only report a
    // misleading 0.
    ASSERT_TRUE(first_text_word(stem + ".o", &word));
    EXPECT_EQ(word, c.word) << std::hex << word;
  } else {
    EXPECT_NE(status, 0);
    EXPECT_EQ(messages, std::string("t.s: Assembler messages:\n") + c.messages);
    // A run with errors must not leave an object behind.
    EXPECT_FALSE(fs::exists(stem + ".o"));
  }
}

// Limits are tried on both sides: the membar mask has seven bits, so 0x7f assembles and 0x80 does
// not. Mask names are ORed together whether | or + joins them: #StoreStore and #LoadLoad give 0x09
// in the low bits of 0x8143e009. The prefetch function sits at bit 25, so 16 adds 0x20000000. For
// aes_kexpand1 on v9b, 5 reports the architecture but 32 reports the operand, so a bad operand is
// reported ahead of the level mismatch.
INSTANTIATE_TEST_SUITE_P(
    Letters, SparcOperands,
    testing::Values(
        operand_case{"membar names", "-Av9", "membar #StoreStore | #LoadLoad", 0x8143e009, ""},
        operand_case{"membar names with plus", "-Av9", "membar #Sync+#Lookaside", 0x8143e050, ""},
        operand_case{"membar number", "-Av9", "membar 0x7f", 0x8143e07f, ""},
        operand_case{"membar number too big", "-Av9", "membar 0x80", 0,
                     "t.s:1: Error: Illegal operands: invalid membar mask number\n"},
        operand_case{"membar name in the wrong case", "-Av9", "membar #sync", 0,
                     "t.s:1: Error: Illegal operands: invalid membar mask name\n"},
        operand_case{"prefetch name", "-Av9", "prefetch [%o0], #one_read", 0xc36a0000, ""},
        operand_case{"prefetch number", "-Av9", "prefetch [%o0+8], 16", 0xe16a2008, ""},
        operand_case{"prefetch number too big", "-Av9", "prefetch [%o0], 32", 0,
                     "t.s:1: Error: Illegal operands: invalid prefetch function number\n"},
        operand_case{"prefetch unknown name", "-Av9", "prefetch [%o0], #twice", 0,
                     "t.s:1: Error: Illegal operands: invalid prefetch function name\n"},
        operand_case{"privileged read", "-Av9", "rdpr %canrestore, %o0", 0x9152c000, ""},
        operand_case{"privileged write", "-Av9", "wrpr %o1, 3, %pil", 0x91926003, ""},
        operand_case{"privileged ver", "-Av9", "rdpr %ver, %g1", 0x8357c000, ""},
        operand_case{"privileged unknown", "-Av9", "rdpr %foo, %o0", 0,
                     "t.s:1: Error: Illegal operands: unrecognizable privileged register\n"},
        operand_case{"ancillary write", "-Av9", "wr %o0, %g1, %gsr", 0xa7820001, ""},
        operand_case{"ancillary read", "-Av9", "rd %softint, %o2", 0x95458000, ""},
        operand_case{"ancillary write only", "-Av9", "rd %softint_set, %o0", 0,
                     "t.s:1: Error: Illegal operands: rd on write only ancillary state register\n"},
        operand_case{
            "ancillary above v9a", "-Av9", "rd %stick, %o0", 0,
            "t.s:1: Error: Illegal operands: unrecognizable v9a ancillary state register\n"},
        operand_case{"ancillary unknown", "-Av9", "rd %foo, %o0", 0,
                     "t.s:1: Error: Illegal operands: unrecognizable v9a or v9b ancillary state "
                     "register\n"},
        operand_case{"sparclet register read", "-Asparclet", "crdcxt %ccfr, %o0", 0x91b04080, ""},
        operand_case{"sparclet register write", "-Asparclet", "cwrcxt %o1, %ccrstr", 0x8db24060,
                     ""},
        operand_case{"sparclet register unknown", "-Asparclet", "crdcxt %ccxx, %o0", 0,
                     "t.s:1: Error: Illegal operands: invalid cpreg name\n"},
        // Rows of levels above v9b are in the table for the printer only.
        operand_case{"entropy", "-Av9b", "rd %entropy, %o0", 0,
                     "t.s:1: Error: Architecture mismatch on \"rd\".\n"
                     "t.s:1:  (Requires m8; requested architecture is v9b.)\n"},
        operand_case{"crypto immediate", "-Av9b", "aes_kexpand1 %f0, %f2, 5, %f4", 0,
                     "t.s:1: Error: Architecture mismatch on \"aes_kexpand1\".\n"
                     "t.s:1:  (Requires v9e|v9v|v9m|m8; requested architecture is v9b.)\n"},
        operand_case{"crypto immediate too big", "-Av9b", "aes_kexpand1 %f0, %f2, 32, %f4", 0,
                     "t.s:1: Error: Illegal operands: crypto immediate must be between 0 and "
                     "31\n"},
        operand_case{"upper register on a later row", "-Av9b", "fmaddd %f0, %f2, %f34, %f4", 0,
                     "t.s:1: Error: Architecture mismatch on \"fmaddd\".\n"
                     "t.s:1:  (Requires v9d|v9e|v9v|v9m|m8; requested architecture is v9b.)\n"}),
    [](const testing::TestParamInfo<operand_case> &p) {
      // The descriptions contain blanks, so they pass through the same conversion as the file
      // stem; two cases need different converted names.
      return testsupport::param_name(p.param.what);
    });

}  // namespace
