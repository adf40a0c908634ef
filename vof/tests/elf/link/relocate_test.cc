// SPARC relocation of input sections in a final link: the field each
// relocation number writes (expected words worked out by hand from the
// relocation formulas), overflow and undefined-symbol reports, the TLS
// rewrites of a static executable, and hostile relocation records.
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "vof/core/libvof.h"
#include "vof/sparc/elf_sparc.h"
#include "vof/tests/elf/link/final_link_fixtures.h"

namespace {

using namespace final_link_test;

// Load address of the output .text in these links. Being nonzero in its upper bits, it makes a
// formula that forgets to add or subtract the section address give a visibly different word.
constexpr uint32_t TEXT = 0x40000000;
// This is P in the formulas. PC-relative rows write their target as PLACE plus a distance, so the
// field can be read off directly: PLACE + 0x1000 stores 0x1000 >> 2 = 0x400.
constexpr uint32_t PLACE = TEXT + 4;  // the relocated word is the second one

// One row per relocation. The expected word keeps the opcode bits of word and fills in only the
// field. WDISP30_back: (PLACE - 8 - PLACE) >> 2 = -2, which is 0x3ffffffe in 30 bits, and with the
// call opcode 0x40000000 gives 0x7ffffffe.
struct reloc_case {
  const char *name;
  unsigned type;
  // Instruction rows start with a zero field, so the expected word is simply the opcode combined
  // with the field. NONE starts from 0x12345678 to show that nothing at all is written.
  uint32_t word;    // the word at the place before relocation
  // Bytes are stored big-endian, so narrow data fields land at the top of the checked word: a
  // 16-bit 0x1234 at offset 4 reads back as 0x12340000, and an 8-bit 0x7f as 0x7f000000.
  uint32_t target;  // value of the absolute symbol "target"
  // Added before the value is split. For HI22 and LO10, 0x40012345 + 0x10 = 0x40012355, whose
  // upper 22 bits are 0x100048 and whose low ten bits are 0x355.
  int32_t addend;
  // Some fields are split or inverted. WDISP16: 0x10004 >> 2 = 0x4001, whose low 14 bits give 1
  // and whose top two bits go to bits 20 and 21, adding 0x100000. HIX22 takes the upper 22 bits of
  // ~0x40012345, 0x2fffb7. LOX10 sets 0x1c00 above the low ten bits: 0x345 becomes 0x1f45.
  uint32_t expected;
  // Overflow is reported but does not fail the link, and the truncated field is still written.
  // SPARC13_overflow shows this with 0x2000: its low 13 bits are zero, so the word looks untouched
  // although a report is due.
  bool overflow;
};

// S = target, A = addend, P = 0x40000004.
const reloc_case cases[] = {
    {"WDISP30", R_SPARC_WDISP30, 0x40000000, PLACE + 0x1000, 0, 0x40000400, false},
    {"WDISP30_back", R_SPARC_WDISP30, 0x40000000, PLACE - 8, 0, 0x7ffffffe, false},
    {"WPLT30_no_plt", R_SPARC_WPLT30, 0x40000000, PLACE + 0x100, 0, 0x40000040, false},
    {"WDISP22", R_SPARC_WDISP22, 0x10800000, PLACE + 0x100, 0, 0x10800040, false},
    {"WDISP22_back", R_SPARC_WDISP22, 0x10800000, PLACE - 4, 0, 0x10bfffff, false},
    // +8 MiB is one word past the 22-bit reach: the low bits go in anyway.
    {"WDISP22_overflow", R_SPARC_WDISP22, 0x10800000, PLACE + 0x800000, 0, 0x10a00000, true},
    {"WDISP19", R_SPARC_WDISP19, 0x10480000, PLACE + 0x100, 0, 0x10480040, false},
    {"WDISP16", R_SPARC_WDISP16, 0x02c20000, PLACE + 0x10004, 0, 0x02d20001, false},
    {"WDISP10", R_SPARC_WDISP10, 0x00000000, PLACE + 0x404, 0, 0x00080020, false},
    {"HI22", R_SPARC_HI22, 0x03000000, 0x40012345, 0x10, 0x03100048, false},
    {"LO10", R_SPARC_LO10, 0x82106000, 0x40012345, 0x10, 0x82106355, false},
    {"LM22", R_SPARC_LM22, 0x03000000, 0x40012345, 0x10, 0x03100048, false},
    {"HH22_of_32_bits", R_SPARC_HH22, 0x03000000, 0x40012345, 0, 0x03000000, false},
    {"HM10_of_32_bits", R_SPARC_HM10, 0x82106000, 0x40012345, 0, 0x82106000, false},
    {"HIX22", R_SPARC_HIX22, 0x03000000, 0x40012345, 0, 0x032fffb7, false},
    {"LOX10", R_SPARC_LOX10, 0x82186000, 0x40012345, 0, 0x82187f45, false},
    {"SPARC13", R_SPARC_13, 0x82102000, 0xfff, 0, 0x82102fff, false},
    {"SPARC13_overflow", R_SPARC_13, 0x82102000, 0x2000, 0, 0x82102000, true},
    {"SPARC22", R_SPARC_22, 0x03000000, 0x3fffff, 0, 0x033fffff, false},
    {"PC22", R_SPARC_PC22, 0x03000000, 0x40012345, 0, 0x03000048, false},
    {"PC10", R_SPARC_PC10, 0x82106000, 0x40012345, 0, 0x82106341, false},
    {"SPARC32", R_SPARC_32, 0, 0x40012345, 4, 0x40012349, false},
    {"UA32", R_SPARC_UA32, 0, 0x40012345, 0, 0x40012345, false},
    {"PLT32_no_plt", R_SPARC_PLT32, 0, 0x40012345, 0, 0x40012345, false},
    {"DISP32", R_SPARC_DISP32, 0, PLACE + 0x100, 0, 0x100, false},
    {"DISP32_back", R_SPARC_DISP32, 0, PLACE - 4, 0, 0xfffffffc, false},
    {"SPARC16", R_SPARC_16, 0, 0x1234, 0, 0x12340000, false},
    {"SPARC16_overflow", R_SPARC_16, 0, 0x12345, 0, 0x23450000, true},
    {"DISP16", R_SPARC_DISP16, 0, PLACE + 0x10, 0, 0x00100000, false},
    {"SPARC8", R_SPARC_8, 0, 0x7f, 0, 0x7f000000, false},
    {"NONE", R_SPARC_NONE, 0x12345678, 0x40012345, 0, 0x12345678, false},
};

// .text: nop; the word; nop, with one relocation at the word against the
// absolute global "target".
ElfImage object_with(const reloc_case &c) {
  // The builder hands out section and symbol indexes as things are added, so both symbols must
  // exist before the relocation looks up "target".
  ElfBuilder b;
  // The nops on either side act as guards: a write that is too wide or at the wrong offset changes
  // one of them.
  int text = b.add_progbits(".text", SHF_AX, words({0x01000000, c.word, 0x01000000}));
  // An absolute symbol keeps its value through the link, so S in the formula is exactly c.target
  // wherever the sections are placed.
  b.add_symbol({"target", c.target, 0, GLOBAL, 0, 0, ABS});
  b.add_symbol({"_start", 0, 0, GLOBAL, FUNC, 0, uint16_t(text)});
  // The cast matches the ELF32 format, where the relocation number occupies the low eight bits of
  // the info word.
  b.add_reloc(text, {4, b.symbol_index("target"), uint8_t(c.type), c.addend});
  return b.build();
}

class Relocation : public testing::TestWithParam<reloc_case> {};

// Links one object per row and checks three things: the relocated word, its two neighbours, and
// the complete callback log.
TEST_P(Relocation, FieldMatchesTheFormula) {
  const reloc_case &c = GetParam();
  link_run run;
  vof *in = run.add(object_with(c), "in.o");
  ASSERT_NE(in, nullptr);
  // The input section has to be assigned to an output section with an address before link() runs,
  // because P is computed from that address.
  vof_section *text = run.section(".text", ALLOC | LOAD | CODE | READONLY | HAS_CONTENTS, TEXT);
  run.place(in, ".text", text);
  // Rows that overflow must get through here as well: the report goes to the log and the link
  // still succeeds.
  ASSERT_TRUE(run.link()) << vof_error_text(vof_last_error());
  std::string bytes = run.result().contents(".text");
  ASSERT_EQ(bytes.size(), 12u);
  // The words are compared as hexadecimal text so that a failure prints them in the notation of
  // the table. Ten characters and the terminator fit in 16 bytes.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%#010x", word_at(bytes, 4));
  char want[16];
  std::snprintf(want, sizeof want, "%#010x", c.expected);
  EXPECT_EQ(std::string(buf), std::string(want));
  EXPECT_EQ(word_at(bytes, 0), 0x01000000u);
  EXPECT_EQ(word_at(bytes, 8), 0x01000000u);
  // Stays empty unless the row overflows, so the comparison below also rejects unexpected
  // callbacks in ordinary rows.
  std::vector<std::string> expected_log;
  // The howto table is indexed by relocation number, so the name in the report is taken from the
  // row of the type under test.
  if (c.overflow)
    expected_log.push_back(std::string("overflow ") + sparc_elf_howtos[c.type].name +
                           " against target in in.o(.text+0x4)");
  EXPECT_EQ(run.log(), expected_log);
}

// The row names become part of the test names, which gtest requires to be unique within a suite
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sparc, Relocation, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<reloc_case> &p) {
                           return testsupport::param_name(p.param.name);
                         });

// A relocation against a local symbol names it (not its entry) in the
// overflow report; a section symbol is named after its section.
TEST(RelocationReport, LocalSymbolOverflowNamesTheSymbol) {
  ElfBuilder b;
  // Only the first word is relocated, which puts the place at offset 0. The report prints that
  // offset as a bare 0, without the 0x prefix seen for offset 4.
  int text = b.add_progbits(".text", SHF_AX, words({0x82102000, 0x82102000}));
  // 0x3000 is 12288, far above 4095, the largest value a signed 13-bit field can hold. The binding
  // of 0 makes the symbol local.
  b.add_symbol({"near", 0x3000, 0, 0, 0, 0, ABS});
  b.add_reloc(text, {0, b.symbol_index("near"), R_SPARC_13, 0});
  link_run run;
  vof *in = run.add(b.build(), "local.o");
  vof_section *out = run.section(".text", ALLOC | LOAD | CODE | READONLY | HAS_CONTENTS, TEXT);
  run.place(in, ".text", out);
  ASSERT_TRUE(run.link());
  EXPECT_EQ(run.log(),
            std::vector<std::string>{"overflow R_SPARC_13 against near in local.o(.text+0)"});
}

// HIX22 rewrites one instruction word although its row describes eight
// bytes: the last word of a section is a valid place.
TEST(RelocationReport, Hix22InTheLastWord) {
  ElfBuilder b;
  // The section is exactly one instruction long, so a bounds check that used the eight bytes of
  // the row would refuse offset 0.
  int text = b.add_progbits(".text", SHF_AX, words({0x03000000}));
  b.add_symbol({"target", 0x40012345, 0, GLOBAL, 0, 0, ABS});
  b.add_reloc(text, {0, b.symbol_index("target"), R_SPARC_HIX22, 0});
  link_run run;
  vof *in = run.add(b.build(), "hix.o");
  run.place(in, ".text", run.section(".text", ALLOC | LOAD | CODE | READONLY | HAS_CONTENTS, TEXT));
  ASSERT_TRUE(run.link());
  // Same value as the HIX22 row of the table: ~0x40012345 = 0xbffedcba, shifted right by ten is
  // 0x2fffb7, combined with the opcode 0x03000000.
  EXPECT_EQ(word_at(run.result().contents(".text"), 0), 0x032fffb7u);
}

// A strong reference that no input defines is reported through the callback with symbol, file and
// place, and flagged as an error.
TEST(RelocationReport, UndefinedSymbolReachesTheCallback) {
  ElfBuilder b;
  int text = b.add_progbits(".text", SHF_AX, words({0x01000000, 0x40000000}));
  // The last field is the section index, and index 0 is the undefined section in ELF, so this
  // entry is a reference and not a definition.
  b.add_symbol({"missing", 0, 0, GLOBAL, 0, 0, 0});
  b.add_reloc(text, {4, b.symbol_index("missing"), R_SPARC_WDISP30, 0});
  link_run run;
  vof *in = run.add(b.build(), "caller.o");
  vof_section *out = run.section(".text", ALLOC | LOAD | CODE | READONLY | HAS_CONTENTS, TEXT);
  run.place(in, ".text", out);
  // The result is deliberately left unchecked: the test is about the report, not about whether the
  // link goes on after it.
  run.link();
  // This has to be an ASSERT, since the next line reads the first element and would index an empty
  // vector otherwise.
  ASSERT_FALSE(run.log().empty());
  EXPECT_EQ(run.log()[0], "undefined missing in caller.o(.text+0x4) error");
}

// A weak reference without a definition counts as address zero and causes no callback, so only the
// addend reaches the field: (0 + 0x400) >> 10 = 1.
TEST(RelocationReport, UndefinedWeakResolvesToZero) {
  ElfBuilder b;
  int text = b.add_progbits(".text", SHF_AX, words({0x03000000}));
  b.add_symbol({"maybe", 0, 0, WEAK, 0, 0, 0});
  // An addend of 0x400 is the smallest that sets a bit in the HI22 field. With 0 the word would
  // stay as it was and the test could not tell a relocated word from a skipped one.
  b.add_reloc(text, {0, b.symbol_index("maybe"), R_SPARC_HI22, 0x400});
  link_run run;
  vof *in = run.add(b.build(), "weak.o");
  vof_section *out = run.section(".text", ALLOC | LOAD | CODE | READONLY | HAS_CONTENTS, TEXT);
  run.place(in, ".text", out);
  ASSERT_TRUE(run.link());
  EXPECT_TRUE(run.log().empty());
  EXPECT_EQ(word_at(run.result().contents(".text"), 0), 0x03000001u);
}

// ---------------------------------------------------------------------------
// Thread-local storage in a static executable
// ---------------------------------------------------------------------------

struct tls_case {
  const char *name;
  // The number picks the rewrite. Rows that carry an offset use x's distance from the thread
  // pointer, while the ADD, CALL and LD rows change only registers or the whole instruction and
  // ignore the value.
  unsigned type;
  // Register fields matter here. In 0x9005c008 the first source is register 23 (%l7), and the
  // rewrite to 0x9001c008 replaces it with register 7, %g7, the thread pointer.
  uint32_t word;
  // For x at -12, LE_HIX22 stores ~(-12) >> 10 = 11 >> 10 = 0 and leaves the word alone. LE_LOX10
  // stores the low ten bits 0x3f4 with 0x1c00 set, 0x1ff4. The REV32 row sums to 0x51002004, whose
  // bytes reversed are 0x04200051.
  uint32_t expected;
};

// x is at offset 4 of a 16-byte .tdata at 0x40002000: its offset from the
// thread pointer (the end of the TLS block) is -12.
const tls_case tls_cases[] = {
    {"LE_HIX22", R_SPARC_TLS_LE_HIX22, 0x03000000, 0x03000000},
    {"LE_LOX10", R_SPARC_TLS_LE_LOX10, 0x82186000, 0x82187ff4},
    // Alone in its section a GD_HI22 number is R_SPARC_REV32: the word plus
    // x's address (0x11000000 + 0x40002004), stored little-endian.
    {"GD_HI22_alone_is_REV32", R_SPARC_TLS_GD_HI22, 0x11000000, 0x04200051},
    {"GD_LO10_to_xor", R_SPARC_TLS_GD_LO10, 0x90022000, 0x901a3ff4},
    {"GD_ADD_takes_g7", R_SPARC_TLS_GD_ADD, 0x9005c008, 0x9001c008},
    {"GD_CALL_is_nop", R_SPARC_TLS_GD_CALL, 0x40000000, 0x01000000},
    {"LDM_CALL_clears_o0", R_SPARC_TLS_LDM_CALL, 0x40000000, 0x90100000},
    {"LDM_HI22_is_nop", R_SPARC_TLS_LDM_HI22, 0x11000000, 0x01000000},
    {"LDO_ADD_takes_g7", R_SPARC_TLS_LDO_ADD, 0x90020008, 0x9001c008},
    // ld [%o0 + %o2], %o1 becomes mov %o2, %o1; with %o1 twice, a nop.
    {"IE_LD_becomes_mov", R_SPARC_TLS_IE_LD, 0xd202000a, 0x9210000a},
    {"IE_LD_same_register_nop", R_SPARC_TLS_IE_LD, 0xd2020009, 0x01000000},
};

class TlsRelocation : public testing::TestWithParam<tls_case> {};

// Links a one-instruction .text with the .tdata that holds x as a static executable, then compares
// the single rewritten word.
TEST_P(TlsRelocation, StaticExecutableModel) {
  const tls_case &c = GetParam();
  ElfBuilder b;
  int text = b.add_progbits(".text", SHF_AX, words({c.word}));
  // The size takes part in the result: the block ends at 16 and x sits at 4, so the thread-pointer
  // offset is 4 - 16 = -12. Changing either number changes the expected words.
  int tdata = b.add_progbits(".tdata", SHF_WA | 0x400, std::vector<uint8_t>(16, 0));
  b.add_symbol({"x", 4, 4, GLOBAL, 6 /* STT_TLS */, 0, uint16_t(tdata)});
  // Each object carries exactly one relocation. The GD_HI22 row depends on this, because that
  // number is read as R_SPARC_REV32 when it stands alone in its section.
  b.add_reloc(text, {0, b.symbol_index("x"), uint8_t(c.type), 0});
  link_run run;
  vof *in = run.add(b.build(), "tls.o");
  vof_section *out_text = run.section(".text", ALLOC | LOAD | CODE | READONLY | HAS_CONTENTS, TEXT);
  // The address enters the result only in the REV32 row. The other rows use offsets within the TLS
  // block or no value at all.
  vof_section *out_tdata =
      run.section(".tdata", ALLOC | LOAD | DATA | THREAD_LOCAL | HAS_CONTENTS, 0x40002000);
  run.place(in, ".text", out_text);
  run.place(in, ".tdata", out_tdata);
  ASSERT_TRUE(run.link()) << vof_error_text(vof_last_error());
  char buf[16], want[16];
  std::snprintf(buf, sizeof buf, "%#010x", word_at(run.result().contents(".text"), 0));
  std::snprintf(want, sizeof want, "%#010x", c.expected);
  EXPECT_EQ(std::string(buf), std::string(want));
}

INSTANTIATE_TEST_SUITE_P(Sparc, TlsRelocation, testing::ValuesIn(tls_cases),
                         [](const testing::TestParamInfo<tls_case> &p) {
                           return testsupport::param_name(p.param.name);
                         });

// ---------------------------------------------------------------------------
// Calls turned into branches in relaxed sections
// ---------------------------------------------------------------------------

struct relax_case {
  const char *name;
  // Selects whether the relaxation hook is called for the section before linking. Without that
  // call even a near target keeps its call instruction.
  bool relax;
  // The call together with the instruction before it and the one in its delay slot. The first is
  // needed because a save of %o7 may sit there, paired with a restore in the delay slot.
  uint32_t before, call, delay;
  // Measured in bytes from the call itself, not from the start of the section. Negative values
  // point backward.
  int32_t distance;  // from the call to "target"
  // The delay word changes only when the restoring move is dropped, and then it becomes the nop
  // 0x01000000. The section keeps its length, so later addresses do not shift.
  uint32_t want_call, want_delay;
};

// The limit is the signed 22-bit word displacement of a branch. 0x7ffffc >> 2 = 0x1fffff is the
// largest that fits and gives 0x109fffff. 0x800000 >> 2 = 0x200000 does not, so the call stays as
// 0x40200000. Backward, -8 >> 2 = -2 becomes 0x3ffffe and gives 0x10bffffe.
const relax_case relax_cases[] = {
    {"near_call_before_restore", true, 0x01000000, 0x40000000, 0x81e80000, 0x7ffffc, 0x109fffff,
     0x81e80000},
    {"one_word_too_far", true, 0x01000000, 0x40000000, 0x81e80000, 0x800000, 0x40200000,
     0x81e80000},
    {"backward", true, 0x01000000, 0x40000000, 0x81e80000, -8, 0x10bffffe, 0x81e80000},
    // add %o7, 8, %o7 reads %o7: the call must stay.
    {"delay_reads_o7", true, 0x01000000, 0x40000000, 0x9e03e008, 0x100, 0x40000040, 0x9e03e008},
    {"section_not_relaxed", false, 0x01000000, 0x40000000, 0x81e80000, 0x100, 0x40000040,
     0x81e80000},
    // mov %o7, %l0; call; mov %l0, %o7: the restoring move goes.
    {"saved_o7_move_dropped", true, 0xa013c000, 0x40000000, 0x9e140000, 0x100, 0x10800040,
     0x01000000},
    // The same through %g0 is no save: kept.
    {"g0_move_kept", true, 0x8013c000, 0x40000000, 0x9e100000, 0x100, 0x10800040, 0x9e100000},
};

class CallToBranch : public testing::TestWithParam<relax_case> {};

// Builds the three words, optionally relaxes the section, links, and checks each word. The
// instruction before the call must be unchanged in every row.
TEST_P(CallToBranch, RewrittenWhenNear) {
  const relax_case &c = GetParam();
  ElfBuilder b;
  int text = b.add_progbits(".text", SHF_AX, words({c.before, c.call, c.delay}));
  // The sum is done in 64 signed bits so that a negative distance subtracts, and is then narrowed
  // to the 32-bit symbol value.
  b.add_symbol({"target", uint32_t(int64_t(PLACE) + c.distance), 0, GLOBAL, FUNC, 0, ABS});
  b.add_reloc(text, {4, b.symbol_index("target"), R_SPARC_WDISP30, 0});
  link_run run;
  vof *in = run.add(b.build(), "relax.o");
  vof_section *out = run.section(".text", ALLOC | LOAD | CODE | READONLY | HAS_CONTENTS, TEXT);
  run.place(in, ".text", out);
  // The hook runs after the section is placed and before link(), so that the final link can take
  // the request into account.
  if (c.relax) {
    // Starts as true so that the check below proves the hook cleared it. False tells the caller
    // that no further relaxation pass is wanted.
    bool again = true;
    ASSERT_TRUE(run.output()->vector->op_relax_section(in, vof_section_by_name(in, ".text"),
                                                       &run.info(), &again));
    EXPECT_FALSE(again);
  }
  ASSERT_TRUE(run.link());
  std::string bytes = run.result().contents(".text");
  EXPECT_EQ(word_at(bytes, 0), c.before);
  EXPECT_EQ(word_at(bytes, 4), c.want_call);
  EXPECT_EQ(word_at(bytes, 8), c.want_delay);
  // The row that is too far to become a branch logs nothing either, since the 30-bit word
  // displacement of a call reaches the whole 32-bit address space.
  EXPECT_TRUE(run.log().empty());
}

INSTANTIATE_TEST_SUITE_P(Sparc, CallToBranch, testing::ValuesIn(relax_cases),
                         [](const testing::TestParamInfo<relax_case> &p) {
                           return testsupport::param_name(p.param.name);
                         });

// The hook itself refuses a relocatable output, so the test neither places a section nor links.
TEST(CallToBranchRefused, RelaxWithRelocatableOutput) {
  ElfBuilder b;
  b.add_progbits(".text", SHF_AX, words({0x40000000, 0x81e80000}));
  link_run run(output_relocatable);
  vof *in = run.add(b.build(), "relax.o");
  bool again = true;
  EXPECT_FALSE(run.output()->vector->op_relax_section(in, vof_section_by_name(in, ".text"),
                                                      &run.info(), &again));
  // The expected text contains %P%F literally: the log holds the message with its directives
  // unexpanded.
  EXPECT_EQ(run.log(),
            std::vector<std::string>{"report %P%F: --relax and -r may not be used together"});
}

// ---------------------------------------------------------------------------
// Expression symbols and complex relocations
// ---------------------------------------------------------------------------

struct expression_case {
  const char *name;
  // Prefix notation with colons between the parts. #10 is hexadecimal, so 16. s1:a is a name of
  // one character looked up as a symbol first, and S5:.data one of five looked up as a section
  // first. A lone dot is the place, and 0- is negation.
  const char *text;
  // Chooses unsigned (8) or signed (9) evaluation. The same text <:0-:#1:#1 asks whether -1 < 1:
  // unsigned, -1 is the largest value and the answer is 0; signed, it is 1.
  uint8_t type;  // STT_RELC or STT_SRELC
  // Only the low 32 bits are stored, so the negation of 4 appears as 0xfffffffc. For the shift
  // row, #44 is 0x44 = 68, whose low six bits are 4, and 1 << 4 = 0x10.
  uint32_t expected;
};

// Both the address of the output .data and the place of the relocation, because the relocated word
// is the first one. That is why the rows "." and "S5:.data" expect the same value.
constexpr uint32_t DATA = 0x40001000;

// .text (12 bytes at TEXT) defines a at +8 and b.end at +4; the word at
// .data+0 (DATA) is relocated against the expression symbol.
const expression_case expression_cases[] = {
    {"symbol_plus_constant", "+:s1:a:#10", 8, TEXT + 8 + 16},
    {"section_end", "S9:.text.end", 8, TEXT + 12},
    {"section_start", "S5:.data", 8, DATA},
    {"place", ".", 8, DATA},
    {"place_minus_section", "-:.:S5:.text", 8, DATA - TEXT},
    {"negation", "0-:#4", 8, 0xfffffffc},
    {"shift_uses_low_six_bits", "<<:#1:#44", 8, 0x10},
    {"end_name_that_is_a_symbol", "S5:b.end", 8, TEXT + 4},
    {"symbol_first", "s9:.text.end", 8, TEXT + 12},
    {"unsigned_compare", "<:0-:#1:#1", 8, 0},
    {"signed_compare", "<:0-:#1:#1", 9, 1},
    {"logical", "&&:!:#0:||:#0:#5", 8, 1},
};

// Shared by the good and the bad expressions. The result is an object whose only relocation refers
// to a symbol that has the expression as its name.
ElfImage expression_object(const char *text, uint8_t type) {
  ElfBuilder b;
  // .text must be added first: the two function symbols below refer to it by the fixed section
  // index 1.
  b.add_progbits(".text", SHF_AX, words({0x01000000, 0x01000000, 0x01000000}));
  int data = b.add_progbits(".data", SHF_WA, words({0}));
  b.add_symbol({"a", 8, 0, GLOBAL, FUNC, 0, 1});
  b.add_symbol({"b.end", 4, 0, GLOBAL, FUNC, 0, 1});
  // The symbol has no section and no value. Its type is what makes the linker evaluate the name
  // instead of reporting an undefined symbol.
  b.add_symbol({text, 0, 0, GLOBAL, type, 0, 0});
  // A plain 32-bit relocation with addend 0 stores the value of the expression unmodified, so the
  // word in .data is the result itself.
  b.add_reloc(data, {0, b.symbol_index(text), R_SPARC_32, 0});
  return b.build();
}

class ExpressionSymbol : public testing::TestWithParam<expression_case> {};

// Evaluates one expression through a full link and reads the answer back from the first word of
// .data.
TEST_P(ExpressionSymbol, ValueAtThePlace) {
  const expression_case &c = GetParam();
  link_run run;
  vof *in = run.add(expression_object(c.text, c.type), "expr.o");
  // Both sections need an output address even though only .data is checked, as the expressions
  // refer to symbols in .text and to its start and end.
  run.place(in, ".text", run.section(".text", ALLOC | LOAD | CODE | READONLY | HAS_CONTENTS, TEXT));
  run.place(in, ".data", run.section(".data", ALLOC | LOAD | DATA | HAS_CONTENTS, DATA));
  ASSERT_TRUE(run.link()) << vof_error_text(vof_last_error());
  char got[16], want[16];
  // The alternate form prints no 0x for a value of zero, as in the unsigned comparison row. Both
  // sides are formatted alike, so the comparison still holds.
  std::snprintf(got, sizeof got, "%#010x", word_at(run.result().contents(".data"), 0));
  std::snprintf(want, sizeof want, "%#010x", c.expected);
  EXPECT_EQ(std::string(got), std::string(want));
}

INSTANTIATE_TEST_SUITE_P(Complex, ExpressionSymbol, testing::ValuesIn(expression_cases),
                         [](const testing::TestParamInfo<expression_case> &p) {
                           return testsupport::param_name(p.param.name);
                         });

struct bad_expression_case {
  const char *name;
  const char *text;
  // Looked for as a part of the captured diagnostics, so text before or after it does not matter.
  const char *message;
};

// Two groups of failure. Operators, names and divisors that are understood but unusable get a
// specific message. Text that cannot be parsed is quoted whole: s9:ab promises nine characters and
// has two, and +:#1 lacks its second operand.
const bad_expression_case bad_expressions[] = {
    {"unknown_operator", "?:#1:#2", "unknown operator '?' in complex symbol"},
    {"undefined_symbol", "s3:zzz", "undefined symbol reference in complex symbol: zzz"},
    {"undefined_section", "S5:.nope", "undefined section reference in complex symbol: .nope"},
    {"division_by_zero", "/:#1:#0", "division by zero in complex symbol"},
    {"name_runs_past_the_text", "s9:ab", "cannot evaluate expression symbol `s9:ab'"},
    {"missing_operand", "+:#1", "cannot evaluate expression symbol `+:#1'"},
};

class BadExpressionSymbol : public testing::TestWithParam<bad_expression_case> {};

TEST_P(BadExpressionSymbol, LinkFailsWithMessage) {
  const bad_expression_case &c = GetParam();
  // Created before the link so that everything written to stderr during evaluation is captured.
  stderr_capture diag;
  link_run run;
  vof *in = run.add(expression_object(c.text, 8), "expr.o");
  run.place(in, ".text", run.section(".text", ALLOC | LOAD | CODE | READONLY | HAS_CONTENTS, TEXT));
  run.place(in, ".data", run.section(".data", ALLOC | LOAD | DATA | HAS_CONTENTS, DATA));
  // Unlike an overflow, an expression that cannot be evaluated makes the whole link fail.
  EXPECT_FALSE(run.link());
  EXPECT_NE(diag.text().find(c.message), std::string::npos) << diag.text();
}

INSTANTIATE_TEST_SUITE_P(Complex, BadExpressionSymbol, testing::ValuesIn(bad_expressions),
                         [](const testing::TestParamInfo<bad_expression_case> &p) {
                           return testsupport::param_name(p.param.name);
                         });

struct complex_field_case {
  const char *name;
  // Start and length are in bits, the two sizes in bytes. The word is read and written in pieces
  // of chunk_size, so the same field has to come out the same with one 4-byte chunk or two 2-byte
  // ones.
  unsigned start, length, word_size, chunk_size;
  // With lsb0, start is the field's highest bit counted from the least significant end: start 11,
  // length 8 covers bits 11 to 4. Without it, start is counted from the most significant end:
  // start 0, length 8 is the top byte.
  bool lsb0, is_signed, truncate;
  uint64_t value;
  // Starting from all ones shows both that the field was replaced and that the bits around it
  // survived: clearing bits 11 to 4 leaves 0xfffff00f.
  uint32_t expected;  // the word after, from 0xffffffff
  // An overflow still writes the field, whereas RELOC_OTHER leaves the word as it was.
  vof_reloc_status status;
};

// In the signed row 0x80 = 128 exceeds 127, the largest signed 8-bit value, and overflows. With
// truncate set, 0x180 is cut to 0x80 without complaint. The last two rows describe an impossible
// layout: a chunk of three bytes, and eight bits that would have to end below bit 0.
const complex_field_case complex_fields[] = {
    {"low_half_lsb0", 15, 16, 4, 4, true, false, false, 0x1234, 0xffff1234, RELOC_OK},
    {"top_byte_msb0", 0, 8, 4, 4, false, false, false, 0xab, 0xabffffff, RELOC_OK},
    {"two_half_chunks", 15, 16, 4, 2, true, false, false, 0x1234, 0xffff1234, RELOC_OK},
    {"middle_bits", 11, 8, 4, 1, true, false, false, 0x00, 0xfffff00f, RELOC_OK},
    {"signed_overflow", 7, 8, 4, 4, true, true, false, 0x80, 0xffffff80, RELOC_OVERFLOW},
    {"truncated", 7, 8, 4, 4, true, true, true, 0x180, 0xffffff80, RELOC_OK},
    {"chunk_of_three", 7, 8, 4, 3, true, false, false, 0, 0xffffffff, RELOC_OTHER},
    {"field_outside_word", 3, 8, 4, 4, true, false, false, 0, 0xffffffff, RELOC_OTHER},
};

class ComplexRelocation : public testing::TestWithParam<complex_field_case> {};

// Calls the field writer directly on a buffer, without a link. The object file is only there to
// supply a file and a section for the call.
TEST_P(ComplexRelocation, FieldAsDescribed) {
  const complex_field_case &c = GetParam();
  ElfBuilder b;
  b.add_progbits(".text", SHF_AX, words({0xffffffff, 0xffffffff}));
  std::string bytes = b.build().as_string();
  vof *in = testsupport::open_bytes(bytes, "elf32-sparc", "cx.o");
  ASSERT_NE(in, nullptr);
  ASSERT_TRUE(vof_identify_format(in, vof_object, nullptr));
  vof_section *text = vof_section_by_name(in, ".text");
  std::vector<uint8_t> contents(8, 0xff);
  // Packs the description into one number. For low_half_lsb0 this is 15 + (16 << 6) + (4 << 18) +
  // (4 << 22) + (1 << 27) = 0x0910040f.
  uint64_t code = c.start | c.length << 6 | uint64_t(c.word_size) << 18 |
                  uint64_t(c.chunk_size) << 22 | uint64_t(c.lsb0) << 27 |
                  uint64_t(c.is_signed) << 28 | uint64_t(c.truncate) << 29;
  // The packed description travels in the addend, so the value to store has to be passed as a
  // separate argument.
  elf_reloc_record r{0, 0, int64_t(code)};
  stderr_capture diag;
  EXPECT_EQ(vof_elf_apply_complex_relocation(in, text, contents.data(), &r, c.value), c.status);
  EXPECT_EQ(word_at(std::string(contents.begin(), contents.end()), 0), c.expected);
  // A diagnostic is printed exactly when the description is refused. An overflow is only returned,
  // leaving the report to the caller.
  EXPECT_EQ(diag.text().empty(), c.status != RELOC_OTHER);
  EXPECT_TRUE(vof_close_file(in));
}

INSTANTIATE_TEST_SUITE_P(Complex, ComplexRelocation, testing::ValuesIn(complex_fields),
                         [](const testing::TestParamInfo<complex_field_case> &p) {
                           return testsupport::param_name(p.param.name);
                         });

// ---------------------------------------------------------------------------
// Relocations appended to linker-made sections
// ---------------------------------------------------------------------------

TEST(AppendRelocation, FillsEntriesUpToTheSectionSize) {
  elfwrite_test::output_path path("append");
  vof *out = elfwrite_test::new_output(path.c_str(), EXEC_P);
  ASSERT_NE(out, nullptr);
  vof_section *rela = vof_new_section_with_flags(out, ".rela.dyn", ALLOC | HAS_CONTENTS);
  // Room for exactly two entries, as an ELF32 relocation with addend takes 12 bytes.
  ASSERT_TRUE(vof_set_section_size(rela, 24));
  std::vector<uint8_t> contents(24, 0xee);
  // The section borrows the vector's memory, so the vector must not be resized from here on and
  // the pointer must be taken back before the file is closed.
  rela->contents = contents.data();
  // The info word is the symbol index shifted left by eight plus the type: 5 << 8 | 3 = 0x503. The
  // addend -4 is stored as 0xfffffffc.
  elf_reloc_record r{0x40001000, vof_elf32_make_r_info(5, R_SPARC_32), -4};
  EXPECT_TRUE(_vof_elf_append_rela(out, rela, &r));
  r.r_offset += 4;
  EXPECT_TRUE(_vof_elf_append_rela(out, rela, &r));
  stderr_capture diag;
  EXPECT_FALSE(_vof_elf_append_rela(out, rela, &r));  // a third does not fit
  EXPECT_NE(diag.text().find("assertion fail"), std::string::npos);
  // The count is also the position of the next entry. The refused third call must leave it at 2.
  EXPECT_EQ(rela->reloc_count, 2u);
  std::string bytes(contents.begin(), contents.end());
  EXPECT_EQ(word_at(bytes, 0), 0x40001000u);
  EXPECT_EQ(word_at(bytes, 4), 0x503u);
  EXPECT_EQ(word_at(bytes, 8), 0xfffffffcu);
  // The second entry starts right after the first, at byte 12, and carries the offset that was
  // advanced by 4.
  EXPECT_EQ(word_at(bytes, 12), 0x40001004u);
  // Detaches the vector's memory, which the section does not own, before the file is closed.
  rela->contents = nullptr;
  EXPECT_TRUE(vof_close_without_writing(out));
}

// ---------------------------------------------------------------------------
// Relocations the link refuses, with a message naming the file
// ---------------------------------------------------------------------------

struct refused_case {
  const char *name;
  unsigned type;
  // The section is 8 bytes long. Offset 8 is just past it, and offset 6 starts inside but a 4-byte
  // field would end at 10.
  uint32_t offset;
  // Zero keeps the valid symbol. With 7 the index becomes 1 + 7 = 8, while the table has three
  // entries: the null symbol, target and _start.
  uint32_t symbol_delta;  // added to the index of "target"
  const char *message;
};

// The range rows cover a data word, a call and a TLS marker, so the bounds rule is checked for
// each kind. The unknown number 200 is printed as 0xc8. The last two rows are known relocations
// that this link cannot carry out.
const refused_case refused[] = {
    {"past_the_section", R_SPARC_32, 8, 0,
     "bad.o: relocation R_SPARC_32 at offset 0x8 lies outside section `.text'"},
    {"word_straddles_the_end", R_SPARC_WDISP30, 6, 0,
     "bad.o: relocation R_SPARC_WDISP30 at offset 0x6 lies outside section `.text'"},
    {"tls_marker_straddles_the_end", R_SPARC_TLS_GD_ADD, 6, 0,
     "bad.o: relocation R_SPARC_TLS_GD_ADD at offset 0x6 lies outside section `.text'"},
    {"symbol_index_out_of_range", R_SPARC_32, 0, 7,
     "bad.o: bad reloc symbol index (0x8 >= 0x3) for offset 0 in section `.text'"},
    {"unknown_number", 200, 0, 0, "bad.o: unrecognized relocation type 0xc8 in section `.text'"},
    {"got_without_table", R_SPARC_GOT22, 0, 0,
     "bad.o(.text+0): relocation R_SPARC_GOT22 is not supported without a global offset table"},
    {"plt_form_unsupported", R_SPARC_HIPLT22, 0, 0,
     "bad.o(.text+0): relocation R_SPARC_HIPLT22 is not supported by this linker"},
};

class RefusedRelocation : public testing::TestWithParam<refused_case> {};

// Each row must fail the link, name the file in the message, and leave no additional descriptor
// open.
TEST_P(RefusedRelocation, LinkFailsWithMessage) {
  const refused_case &c = GetParam();
  ElfBuilder b;
  int text = b.add_progbits(".text", SHF_AX, words({0x40000000, 0x01000000}));
  b.add_symbol({"target", 0x1000, 0, GLOBAL, 0, 0, ABS});
  b.add_symbol({"_start", 0, 0, GLOBAL, FUNC, 0, uint16_t(text)});
  b.add_reloc(text, {c.offset, b.symbol_index("target") + c.symbol_delta, uint8_t(c.type), 0});
  stderr_capture diag;
  // Read before the run exists, so the comparison at the end covers what the link opened.
  int open_before = _vof_cache_open_count();
  link_run run;
  vof *in = run.add(b.build(), "bad.o");
  ASSERT_NE(in, nullptr);
  vof_section *out = run.section(".text", ALLOC | LOAD | CODE | READONLY | HAS_CONTENTS, TEXT);
  run.place(in, ".text", out);
  EXPECT_FALSE(run.link());
  EXPECT_NE(diag.text().find(c.message), std::string::npos) << diag.text();
  // The refused output is gone, not left open in the descriptor cache.
  EXPECT_EQ(_vof_cache_open_count(), open_before);
}

INSTANTIATE_TEST_SUITE_P(Sparc, RefusedRelocation, testing::ValuesIn(refused),
                         [](const testing::TestParamInfo<refused_case> &p) {
                           return testsupport::param_name(p.param.name);
                         });

}  // namespace
