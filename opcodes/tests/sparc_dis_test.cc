// The SPARC printer on instruction words: text, branch and data-reference
// results, architecture levels, pair annotation, byte order and fetch
// failures, through the default buffer reader and address printer.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "opcodes/dis_asm.h"
#include "opcodes/sparc_dis.h"
#include "opcodes/sparc_opcodes.h"
#include "tests/support/param_name.h"

namespace {

// Collects the printer's output. The stream is the std::string that run or a test gives to
// setup_disassemble_info, and it must stay alive while the printer runs. Output is joined in call
// order however many calls the printer makes, so a test can compare the whole line at once. A
// single call adds at most 255 characters.
int append(void *stream, const char *format, ...) {
  char text[256];
  va_list ap;
  va_start(ap, format);
  int n = std::vsnprintf(text, sizeof text, format, ap);
  va_end(ap);
  *static_cast<std::string *>(stream) += text;
  return n;
}

// What one call of the printer leaves behind: length is its return value, 4 for a printed word and
// -1 when the fetch fails, text is what it printed, and info carries the result fields. The record
// is meant for reading those fields, not for disassembling again, because run clears its buffer
// pointer.
struct run_result {
  int length;
  std::string text;
  disassemble_info info;
};

// Disassembles the last of words, laid out from base big-endian (unless
// little is set), on machine mach.
run_result run(uint64_t mach, const std::vector<uint32_t> &words, uint64_t base = 0,
               bool little = false) {
  // The words must be laid out as bytes because the printer fetches through the buffer reader and
  // assembles the word itself. That puts its byte order handling under test along with the
  // decoding.
  std::vector<uint8_t> bytes;
  for (uint32_t w : words) {
    // The bytes are split off by shifting, most significant first, so the layout does not depend
    // on the host. The word 0x9de3bf98 becomes 9d e3 bf 98, or 98 bf e3 9d when little is set.
    uint8_t b[4] = {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w)};
    if (little)
      bytes.insert(bytes.end(), {b[3], b[2], b[1], b[0]});
    else
      bytes.insert(bytes.end(), b, b + 4);
  }
  run_result r{};
  // This has to come before the assignments below: it fills in the defaults, among them an unknown
  // byte order, and would overwrite fields set earlier.
  setup_disassemble_info(&r.info, &r.text, append);
  r.info.arch = disasm_arch_sparc;
  r.info.mach = mach;
  r.info.endian = little ? disasm_endian_little : disasm_endian_big;
  r.info.buffer = bytes.data();
  r.info.buffer_address = base;
  r.info.buffer_byte_count = bytes.size();
  // The address is that of the last word, so words must not be empty. With three words from base 0
  // it is 8, and the words at 0 and 4 are there for the printer to look back at.
  r.length = sparc_disassemble_one(base + 4 * (words.size() - 1), &r.info);
  // The vector bytes ends with this function, so the pointer is cleared to keep the returned
  // record from referring to freed memory.
  r.info.buffer = nullptr;
  return r;
}

// One word with its expected text and result fields. A case without a known destination has target
// 0; this includes ret and jmp, whose destination depends on a register. The name in what also
// becomes part of the test name, so it must be unique within its instantiation.
struct print_case {
  const char *what;
  uint64_t mach;
  std::vector<uint32_t> words;  // the last one is printed
  uint64_t base;
  const char *text;
  insn_kind kind;
  // Delay slots after the instruction: 1 for the delayed branches, calls and jumps in the tables,
  // 0 for cwbe, which branches without one.
  int delay;
  uint64_t target;
};

class SparcPrint : public testing::TestWithParam<print_case> {};

// The checks on length and result_valid hold for words without a matching row too: "unknown" still
// consumes 4 bytes and gives a valid result, of kind dis_noninsn. That differs from a failed
// fetch, which returns -1 and leaves result_valid at 0.
TEST_P(SparcPrint, PrintsWordAndResults) {
  const print_case &c = GetParam();
  run_result r = run(c.mach, c.words, c.base);
  EXPECT_EQ(r.length, 4);
  EXPECT_EQ(r.text, c.text);
  EXPECT_EQ(r.info.result_kind, c.kind);
  EXPECT_EQ(r.info.delay_slot_count, c.delay);
  EXPECT_EQ(r.info.target, c.target);
  EXPECT_EQ(r.info.result_valid, 1);
}

// Machine numbers as stored in info.mach. They are not the indexes of sparc_opcode_arch_index: v9
// is machine 7 but index 6, and m8 is machine 22 but index 14. The numbers left out, such as 9 and
// 11, are accepted as well; sparc_mach_arch_masks turns a machine number into the set of
// architecture bits it may use.
constexpr uint64_t sparc = 1, sparclet = 2, sparclite = 3, v9 = 7, v9a = 8, v9b = 10, v9c = 12,
                   v9d = 14, v9e = 16, v9v = 18, v9m = 20, m8 = 22;

// Branch fields count words from the branch itself: 0x40000010 at 0x1000 holds 0x10, so the target
// is 0x1000 + 4 * 0x10 = 0x1040. In 0x22f23fff the 16-bit displacement is split into two fields, 3
// and 0x3fff, which join to 0xffff, or -1, giving 0x1ffc from 0x2000. Double registers keep bit 5
// of their number in the lowest field bit: 0x81a00843 has field 3, which is 2 + 32 = %f34. The
// third source of faligndata follows the same rule: field 8 is %f8 and field 9 is %f40.
INSTANTIATE_TEST_SUITE_P(
    Words, SparcPrint,
    testing::Values(
        print_case{"save", sparc, {0x9de3bf98}, 0, "save  %sp, -104, %sp", dis_nonbranch, 0, 0},
        print_case{"nop", sparc, {0x01000000}, 0, "nop ", dis_nonbranch, 0, 0},
        print_case{"ret", sparc, {0x81c7e008}, 0, "ret ", dis_branch, 1, 0},
        print_case{"retl", sparc, {0x81c3e008}, 0, "retl ", dis_branch, 1, 0},
        print_case{"restore", sparc, {0x81e80000}, 0, "restore ", dis_nonbranch, 0, 0},
        print_case{
            "call", sparc, {0x40000010}, 0x1000, "call  0x0000000000001040", dis_jsr, 1, 0x1040},
        print_case{"call backwards",
                   sparc,
                   {0x7fffffff},
                   0x1000,
                   "call  0x0000000000000ffc",
                   dis_jsr,
                   1,
                   0xffc},
        print_case{"annulled bne",
                   sparc,
                   {0x32800004},
                   0x2000,
                   "bne,a   0x0000000000002010",
                   dis_condbranch,
                   1,
                   0x2010},
        print_case{
            "b", sparc, {0x10bffffe}, 0x2000, "b  0x0000000000001ff8", dis_branch, 1, 0x1ff8},
        print_case{"bn is conditional",
                   sparc,
                   {0x00800001},
                   0x0,
                   "bn  0x0000000000000004",
                   dis_condbranch,
                   1,
                   4},
        print_case{"fbne,a",
                   sparc,
                   {0x23800004},
                   0x2000,
                   "fbne,a   0x0000000000002010",
                   dis_condbranch,
                   1,
                   0x2010},
        print_case{"ld", sparc, {0xd0062044}, 0, "ld  [ %i0 + 0x44 ], %o0", dis_nonbranch, 0, 0},
        print_case{"ld [reg]", sparc, {0xd0060000}, 0, "ld  [ %i0 ], %o0", dis_nonbranch, 0, 0},
        print_case{
            "st negative", sparc, {0xd027bff8}, 0, "st  %o0, [ %fp + -8 ]", dis_nonbranch, 0, 0},
        print_case{
            "sethi", sparc, {0x03000040}, 0, "sethi  %hi(0x10000), %g1", dis_nonbranch, 0, 0},
        print_case{"mov", sparc, {0x90100009}, 0, "mov  %o1, %o0", dis_nonbranch, 0, 0},
        print_case{"cmp", sparc, {0x80a22005}, 0, "cmp  %o0, 5", dis_nonbranch, 0, 0},
        print_case{"inc keeps rs1 = rd", sparc, {0x90022001}, 0, "inc  %o0", dis_nonbranch, 0, 0},
        print_case{"add 1 to another register",
                   sparc,
                   {0x90026001},
                   0,
                   "add  %o1, 1, %o0",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"neg", sparc, {0x90200008}, 0, "neg  %o0", dis_nonbranch, 0, 0},
        print_case{"jmp", sparc, {0x81c04000}, 0, "jmp  %g1", dis_branch, 1, 0},
        print_case{"jmpl", sparc, {0x9fc04000}, 0, "call  %g1", dis_jsr, 1, 0},
        print_case{"ta", sparc, {0x91d02005}, 0, "ta  5", dis_nonbranch, 0, 0},
        print_case{"ta register with zero immediate",
                   sparc,
                   {0x91d06000},
                   0,
                   "ta  %g1",
                   dis_nonbranch,
                   0,
                   0},
        // The %xcc selector is bit 12, inside the immediate field.
        print_case{"ta xcc immediate", v9, {0x91d03024}, 0, "ta  %xcc, 0x24", dis_nonbranch, 0, 0},
        print_case{"ta xcc register plus immediate",
                   v9,
                   {0x91d07005},
                   0,
                   "ta  %xcc, %g1 + 5",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"rd %y", sparc, {0x91400000}, 0, "rd  %y, %o0", dis_nonbranch, 0, 0},
        print_case{
            "rd %asr17 on sparc", sparc, {0x83444000}, 0, "rd  %asr17, %g1", dis_nonbranch, 0, 0},
        print_case{"rd %psr", sparc, {0x83480000}, 0, "rd  %psr, %g1", dis_nonbranch, 0, 0},
        print_case{"wr %psr", sparc, {0x81886020}, 0, "wr  %g1, 0x20, %psr", dis_nonbranch, 0, 0},
        print_case{"faddd", sparc, {0x81a00842}, 0, "faddd  %f0, %f2, %f0", dis_nonbranch, 0, 0},
        print_case{"fcmps", sparc, {0x81a80a21}, 0, "fcmps  %f0, %f1", dis_nonbranch, 0, 0},
        print_case{
            "ldd float", sparc, {0xc11fbff8}, 0, "ldd  [ %fp + -8 ], %f0", dis_nonbranch, 0, 0},
        print_case{"lda numeric asi",
                   sparc,
                   {0xd0804142},
                   0,
                   "lda  [ %g1 + %g2 ] (10), %o0",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"stbar", sparc, {0x8143c000}, 0, "stbar ", dis_nonbranch, 0, 0},
        print_case{"unimp", sparc, {0x00000000}, 0, "unimp  0", dis_nonbranch, 0, 0},
        print_case{"unimp large", sparc, {0x00000100}, 0, "unimp  0x100", dis_nonbranch, 0, 0},
        print_case{"membar is v9 only", sparc, {0x8143e00f}, 0, "unknown", dis_noninsn, 0, 0},
        print_case{
            "umac on leon", sparc, {0x95f20009}, 0, "umac  %o0, %o1, %o2", dis_nonbranch, 0, 0},
        print_case{"casa on leon",
                   sparc,
                   {0xd5e20149},
                   0,
                   "casa  [ %o0 ] (10), %o1, %o2",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"sparclet umuld",
                   sparclet,
                   {0x944a0009},
                   0,
                   "umuld  %o0, %o1, %o2",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"umuld is not v8", sparc, {0x944a0009}, 0, "unknown", dis_noninsn, 0, 0},
        print_case{"sparclite divscc",
                   sparclite,
                   {0x94ea0009},
                   0,
                   "divscc  %o0, %o1, %o2",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"illtrap", v9, {0x00000000}, 0, "illtrap  0", dis_nonbranch, 0, 0},
        print_case{"membar",
                   v9,
                   {0x8143e00f},
                   0,
                   "membar  #StoreStore|#LoadStore|#StoreLoad|#LoadLoad",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"membar sync", v9, {0x8143e040}, 0, "membar  #Sync", dis_nonbranch, 0, 0},
        print_case{"membar 0", v9, {0x8143e000}, 0, "membar  0", dis_nonbranch, 0, 0},
        print_case{"lda named asi",
                   v9,
                   {0xd0805002},
                   0,
                   "lda  [ %g1 + %g2 ] #ASI_P, %o0",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"lda from %asi",
                   v9,
                   {0xd0806010},
                   0,
                   "lda  [ %g1 + 0x10 ] %asi, %o0",
                   dis_nonbranch,
                   0,
                   0},
        print_case{
            "prefetch", v9, {0xc1686000}, 0, "prefetch  [ %g1 ], #n_reads", dis_nonbranch, 0, 0},
        print_case{
            "prefetch unnamed", v9, {0xcb686000}, 0, "prefetch  [ %g1 ], 5", dis_nonbranch, 0, 0},
        print_case{"bne,a %xcc",
                   v9,
                   {0x32680004},
                   0x2000,
                   "bne,a   %xcc, 0x0000000000002010",
                   dis_condbranch,
                   1,
                   0x2010},
        print_case{"bne,a,pn %xcc",
                   v9,
                   {0x32600004},
                   0x2000,
                   "bne,a,pn   %xcc, 0x0000000000002010",
                   dis_condbranch,
                   1,
                   0x2010},
        print_case{"bne %icc",
                   v9,
                   {0x12480004},
                   0x2000,
                   "bne  %icc, 0x0000000000002010",
                   dis_condbranch,
                   1,
                   0x2010},
        print_case{"brnz",
                   v9,
                   {0x0aca0004},
                   0x2000,
                   "brnz  %o0, 0x0000000000002010",
                   dis_condbranch,
                   1,
                   0x2010},
        print_case{"brz,a,pn backwards",
                   v9,
                   {0x22f23fff},
                   0x2000,
                   "brz,a,pn   %o0, 0x0000000000001ffc",
                   dis_condbranch,
                   1,
                   0x1ffc},
        print_case{"sllx", v9, {0x91283020}, 0, "sllx  %g0, 0x20, %o0", dis_nonbranch, 0, 0},
        print_case{"rd %pic on v9", v9, {0x83444000}, 0, "rd  %pic, %g1", dis_nonbranch, 0, 0},
        print_case{"rd reserved", v9, {0x83474000}, 0, "rd  %reserved, %g1", dis_nonbranch, 0, 0},
        print_case{"rdpr", v9, {0x83520000}, 0, "rdpr  %pil, %g1", dis_nonbranch, 0, 0},
        print_case{"rdpr ver", v9, {0x8357c000}, 0, "rdpr  %ver, %g1", dis_nonbranch, 0, 0},
        print_case{
            "fcmpd fcc2", v9, {0x85a80a42}, 0, "fcmpd  %fcc2, %f0, %f2", dis_nonbranch, 0, 0},
        print_case{"movne %icc", v9, {0x91666001}, 0, "movne  %icc, 1, %o0", dis_nonbranch, 0, 0},
        print_case{"fpadd16 is v9a",
                   v9,
                   {0x89b00a02},
                   0,
                   "impdep1  80, %g0, %g2, %g4",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"fpadd16", v9a, {0x89b00a02}, 0, "fpadd16  %f0, %f2, %f4", dis_nonbranch, 0, 0},
        print_case{"fsrc1", v9a, {0x89b08e80}, 0, "fsrc1  %f2, %f4", dis_nonbranch, 0, 0},
        print_case{"fcmpeq16 to an integer register",
                   v9a,
                   {0x91b00542},
                   0,
                   "fcmpeq16  %f0, %f2, %o0",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"siam", v9b, {0x81b01023}, 0, "siam  3", dis_nonbranch, 0, 0},
        print_case{"rdhpr", v9c, {0x83494000}, 0, "rdhpr  %htba, %g1", dis_nonbranch, 0, 0},
        print_case{
            "fmadds", v9d, {0x89b84622}, 0, "fmadds  %f1, %f2, %f3, %f4", dis_nonbranch, 0, 0},
        print_case{"cwbe",
                   v9e,
                   {0x12c20089},
                   0x2000,
                   "cwbe  %o0, %o1, 0x0000000000002010",
                   dis_condbranch,
                   0,
                   0x2010},
        print_case{
            "fpmaddx", v9v, {0x8db80802}, 0, "fpmaddx  %f0, %f2, %f4, %f6", dis_nonbranch, 0, 0},
        print_case{"faligndata four operands",
                   v9m,
                   {0x85b10926},
                   0,
                   "faligndata  %f4, %f6, %f4, %f2",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"faligndata third source f8",
                   v9m,
                   {0x85b11126},
                   0,
                   "faligndata  %f4, %f6, %f8, %f2",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"faligndata third source f40",
                   v9m,
                   {0x85b11326},
                   0,
                   "faligndata  %f4, %f6, %f40, %f2",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"bmask keeps its opf",
                   v9m,
                   {0x95b20329},
                   0,
                   "bmask  %o0, %o1, %o2",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"double register above f31",
                   v9,
                   {0x81a00843},
                   0,
                   "faddd  %f0, %f34, %f0",
                   dis_nonbranch,
                   0,
                   0}),
    testsupport::param_names(&print_case::what));

// One family or more per architecture level past the base set: which row
// wins among aliases, and words that an older level does not know.
INSTANTIATE_TEST_SUITE_P(
    Extensions, SparcPrint,
    testing::Values(
        print_case{"sparclet context read",
                   sparclet,
                   {0x91b08080},
                   0,
                   "crdcxt  %cccrcr, %o0",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"sparclet context write, unnamed",
                   sparclet,
                   {0x8fb24060},
                   0,
                   "cwrcxt  %o1, %cpreg(7)",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"cpush", sparclet, {0x81b20009}, 0, "cpush  %o0, %o1", dis_nonbranch, 0, 0},
        print_case{
            "cpush of one register", sparclet, {0x81b20000}, 0, "cpush  %o0", dis_nonbranch, 0, 0},
        print_case{"cpull", sparclet, {0x95b00040}, 0, "cpull  %o2", dis_nonbranch, 0, 0},
        print_case{"sparclet coprocessor branch",
                   sparclet,
                   {0x03c00004},
                   0x2000,
                   "cbe  0x0000000000002010",
                   dis_condbranch,
                   1,
                   0x2010},
        print_case{"same word is cb123 elsewhere",
                   sparc,
                   {0x03c00004},
                   0x2000,
                   "cb123  0x0000000000002010",
                   dis_condbranch,
                   1,
                   0x2010},
        print_case{"annulled negated sparclet branch",
                   sparclet,
                   {0x3fc00001},
                   0x100,
                   "cbnefr,a   0x0000000000000104",
                   dis_condbranch,
                   1,
                   0x104},
        print_case{"embedded float add",
                   sparclite,
                   {0x89b00842},
                   0,
                   "efaddd  %f0, %f2, %f4",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"same word is cpop1 on sparc",
                   sparc,
                   {0x89b00842},
                   0,
                   "cpop1  66, %g0, %g2, %c4",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"embedded float compare",
                   sparclite,
                   {0x81b84a22},
                   0,
                   "efcmps  %f1, %f2",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"quad divide, not its x synonym",
                   v9,
                   {0x81a109e8},
                   0,
                   "fdivq  %f4, %f8, %f0",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"impdep1 on plain v9",
                   v9,
                   {0x81b03e00},
                   0,
                   "impdep1  496, %g0, %g0, %g0",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"no impdep1 from v9a on", v9a, {0x81b03e00}, 0, "unknown", dis_noninsn, 0, 0},
        print_case{"fzero, not fzerod", v9a, {0x89b00c00}, 0, "fzero  %f4", dis_nonbranch, 0, 0},
        print_case{"fcmpgt16, not fpcmpgt16",
                   v9a,
                   {0x91b00502},
                   0,
                   "fcmpgt16  %f0, %f2, %o0",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"edge8cc, not edge8",
                   v9a,
                   {0x95b20009},
                   0,
                   "edge8cc  %o0, %o1, %o2",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"shutdown", v9a, {0x81b01000}, 0, "shutdown ", dis_nonbranch, 0, 0},
        print_case{"addxc", v9d, {0x95b20229}, 0, "addxc  %o0, %o1, %o2", dis_nonbranch, 0, 0},
        print_case{"addxc is not v9c", v9c, {0x95b20229}, 0, "unknown", dis_noninsn, 0, 0},
        print_case{"fnaddd", v9d, {0x89a00a42}, 0, "fnaddd  %f0, %f2, %f4", dis_nonbranch, 0, 0},
        print_case{"fnaddd is not v9", v9, {0x89a00a42}, 0, "unknown", dis_noninsn, 0, 0},
        print_case{"lzcnt, not lzd", v9d, {0x91b002e9}, 0, "lzcnt  %o1, %o0", dis_nonbranch, 0, 0},
        print_case{"preferred fpcmpeq8",
                   v9d,
                   {0x91b02542},
                   0,
                   "fpcmpeq8  %f0, %f2, %o0",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"fpcmpule8, not fucmple8",
                   v9d,
                   {0x91b02402},
                   0,
                   "fpcmpule8  %f0, %f2, %o0",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"flcmpd into fcc1",
                   v9d,
                   {0x83b02a42},
                   0,
                   "flcmpd  %fcc1, %f0, %f2",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"movxtod", v9d, {0x85b02309}, 0, "movxtod  %o1, %f2", dis_nonbranch, 0, 0},
        print_case{"ldx into efsr with an offset",
                   v9d,
                   {0xc7086008},
                   0,
                   "ldx  [ %g1 + 8 ], %efsr",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"aes round",
                   v9e,
                   {0x8cc80802},
                   0,
                   "aes_eround01  %f0, %f2, %f4, %f6",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"md5", v9e, {0x81b02800}, 0, "md5 ", dis_nonbranch, 0, 0},
        print_case{"crc32c", v9e, {0x89b028e2}, 0, "crc32c  %f0, %f2, %f4", dis_nonbranch, 0, 0},
        print_case{"mpmul", v9e, {0x81b02903}, 0, "mpmul  3", dis_nonbranch, 0, 0},
        print_case{"des_kexpand immediate",
                   v9e,
                   {0x89b026c1},
                   0,
                   "des_kexpand  %f0, 1, %f4",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"unfused multiply-add",
                   v9v,
                   {0x8df80842},
                   0,
                   "fumaddd  %f0, %f2, %f4, %f6",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"fpadd8", v9m, {0x89b02482}, 0, "fpadd8  %f0, %f2, %f4", dis_nonbranch, 0, 0},
        print_case{"rd mcdper", v9m, {0x91438000}, 0, "rd  %mcdper, %o0", dis_nonbranch, 0, 0},
        print_case{"same register numbered on v9",
                   v9,
                   {0x91438000},
                   0,
                   "rd  %asr14, %o0",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"xmpmul", v9m, {0x81b06905}, 0, "xmpmul  5", dis_nonbranch, 0, 0},
        print_case{"xmpmul is not v9e", v9e, {0x81b06905}, 0, "unknown", dis_noninsn, 0, 0},
        print_case{"mwait", v9m, {0xb9800009}, 0, "mwait  %o1", dis_nonbranch, 0, 0},
        print_case{"mwait as a write on v9",
                   v9,
                   {0xb9800009},
                   0,
                   "wr  %g0, %o1, %mwait",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"sha3", m8, {0x81b028a0}, 0, "sha3 ", dis_nonbranch, 0, 0},
        print_case{"sha3 is not v9m", v9m, {0x81b028a0}, 0, "unknown", dis_noninsn, 0, 0},
        print_case{"compare with shift",
                   m8,
                   {0x91b01854},
                   0,
                   "fpcmpeq8shl  %f0, %f52, 2, %o0",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"monitored load, not ldmux",
                   m8,
                   {0xd1606008},
                   0,
                   "ldmx  [ %g1 + 8 ], %o0",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"monitored load from an address space",
                   m8,
                   {0xd1605002},
                   0,
                   "ldmxa  [ %g1 + %g2 ] #ASI_P, %o0",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"monitored load, identifier zero",
                   m8,
                   {0xd1604002},
                   0,
                   "ldmx  [ %g1 + %g2 ], %o0",
                   dis_nonbranch,
                   0,
                   0},
        print_case{"rd entropy", m8, {0x91434000}, 0, "rd  %entropy, %o0", dis_nonbranch, 0, 0},
        print_case{"revbytesx", m8, {0x91b01ee9}, 0, "revbytesx  %o1, %o0", dis_nonbranch, 0, 0}),
    testsupport::param_names(&print_case::what));

// A short run of instructions whose last word may complete an address begun by an earlier one. The
// expected text then ends in a tab, an exclamation mark and the address. These cases run on
// machine sparc.
struct pair_case {
  const char *what;
  std::vector<uint32_t> words;
  uint64_t base;
  const char *text;
  // Zero means that no address is expected, so a case cannot ask for an annotation of address 0.
  uint64_t target;
};

class SparcPair : public testing::TestWithParam<pair_case> {};

// Completing an address changes more than the text. The result turns from dis_nonbranch into
// dis_dref with a data size of 4, even where the second instruction is an or, add or mov and not a
// load.
TEST_P(SparcPair, AnnotatesAddressBuiltByPair) {
  const pair_case &c = GetParam();
  run_result r = run(sparc, c.words, c.base);
  EXPECT_EQ(r.text, c.text);
  if (c.target != 0) {
    EXPECT_EQ(r.info.result_kind, dis_dref);
    EXPECT_EQ(r.info.data_size, 4);
    EXPECT_EQ(r.info.target, c.target);
  } else {
    EXPECT_EQ(r.info.result_kind, dis_nonbranch);
  }
}

// The word 0x11000010 sets %o0 to 0x10 << 10 = 0x4000; the or adds 0x10 for 0x4010, and the add of
// -4 gives 0x3ffc. After a call the printer looks one word further back, since its delay slot
// holds the second half of the pair. A nop is a sethi of 0 into %g0, so a mov of 5, which reads
// %g0, pairs with it and yields 5. The last cases must print the bare instruction: another
// register, no word before address 0, none before the call at 0, and an earlier word that cannot
// be fetched, which must not add an error message.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SparcPair,
    testing::Values(
        pair_case{"sethi then or",
                  {0x11000010, 0x90122010},
                  0,
                  "or  %o0, 0x10, %o0\t! 0x0000000000004010",
                  0x4010},
        pair_case{"or in a call's delay slot",
                  {0x11000010, 0x40000004, 0x90122010},
                  0,
                  "or  %o0, 0x10, %o0\t! 0x0000000000004010",
                  0x4010},
        pair_case{"sethi then add",
                  {0x11000010, 0x90022ff0},
                  0x100,
                  "add  %o0, 0xff0, %o0\t! 0x0000000000004ff0",
                  0x4ff0},
        pair_case{"add of a negative offset",
                  {0x11000010, 0x90023ffc},
                  0,
                  "add  %o0, -4, %o0\t! 0x0000000000003ffc",
                  0x3ffc},
        pair_case{"load through the pair",
                  {0x11000010, 0xd0022010},
                  0,
                  "ld  [ %o0 + 0x10 ], %o0\t! 0x0000000000004010",
                  0x4010},
        pair_case{
            "mov after a nop", {0x01000000, 0x90102005}, 0, "mov  5, %o0\t! 0x0000000000000005", 5},
        pair_case{"different register", {0x13000010, 0x90122010}, 0, "or  %o0, 0x10, %o0", 0},
        pair_case{"first word of memory", {0x90122010}, 0, "or  %o0, 0x10, %o0", 0},
        pair_case{"delay slot at address 4", {0x40000004, 0x90122010}, 0, "or  %o0, 0x10, %o0", 0},
        pair_case{
            "previous word outside the buffer", {0x90122010}, 0x100, "or  %o0, 0x10, %o0", 0}),
    testsupport::param_names(&pair_case::what));

// The same reversed bytes go to two machines. On sparc the printer has to undo the reversal that
// run applied, while on sparclite it must ignore the little-endian setting for instruction words.
// The two outcomes are different instructions, so a mix-up shows in the text.
TEST(SparcPrinter, ByteOrderFollowsEndianExceptOnSparclite) {
  EXPECT_EQ(run(sparc, {0x01000000}, 0, true).text, "nop ");
  // Sparclite code is big-endian even when data is little-endian: the
  // little-endian layout of nop reads as 0x00000001 (unimp 1).
  EXPECT_EQ(run(sparclite, {0x01000000}, 0, true).text, "unimp  0x1");
}

// Calls the printer directly, because run derives the address from its words and so stays inside
// the buffer. Here 4 bytes are supplied and address 4 is the first one past them.
TEST(SparcPrinter, FetchFailureReportsAndKeepsResults) {
  std::string text;
  disassemble_info info;
  setup_disassemble_info(&info, &text, append);
  info.mach = sparc;
  info.endian = disasm_endian_big;
  // These bytes are a nop, whose result kind would be dis_nonbranch, so decoding them by mistake
  // would be noticed.
  const uint8_t bytes[4] = {0x01, 0, 0, 0};
  info.buffer = bytes;
  info.buffer_byte_count = 4;
  // A marker set before the call: neither a failed fetch nor the nop in the buffer would produce
  // dis_jsr, so finding it afterwards shows that the result fields were left alone.
  info.result_kind = dis_jsr;
  EXPECT_EQ(sparc_disassemble_one(4, &info), -1);
  EXPECT_EQ(text, "Address 0x0000000000000004 is out of bounds.\n");
  EXPECT_EQ(info.result_kind, dis_jsr);
  EXPECT_EQ(info.result_valid, 0);
}

// The sorted rows are shared state built for one machine at a time, so a call for another machine
// must rebuild them. The order goes back and forth between sparc and v9, with words that the two
// read differently: 0x00000000 is unimp on one and illtrap on the other. Rows kept from the
// previous machine would give the wrong name. The second round starts on sparc with the rows that
// v9 left.
TEST(SparcPrinter, AlternatingMachinesGiveTheSameText) {
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(run(sparc, {0x00000000}).text, "unimp  0");
    EXPECT_EQ(run(v9, {0x00000000}).text, "illtrap  0");
    EXPECT_EQ(run(sparc, {0x8143e00f}).text, "unknown");
    EXPECT_EQ(run(v9, {0x8143e040}).text, "membar  #Sync");
  }
}

// Every machine prints any word without reading outside its tables: words
// built from each usable row with random free fields, and plain random words.
TEST(SparcPrinter, AnyWordOnAnyMachinePrintsSomething) {
  // A fixed seed makes the words the same in each run, so a failure can be repeated. It must not
  // be zero: the shifts and exclusive ors below would then yield zero for ever.
  uint32_t seed = 0x12345678;
  // A 32-bit xorshift generator. It captures seed by reference, so successive calls advance one
  // sequence; adding or removing a call changes the words that follow.
  auto next = [&seed] {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed;
  };
  // The range 0 to 22 covers the machine numbers the printer accepts, including those without a
  // constant above; 23 ends the program.
  for (uint64_t mach = 0; mach <= 22; ++mach) {
    // Every seventh row is enough here, as the test repeats for 23 machines. Rows the current
    // machine cannot use are not skipped: their words must print something too, if only "unknown".
    for (int i = 0; i < sparc_num_opcodes; i += 7) {
      const sparc_opcode_entry &row = sparc_opcodes[i];
      // Clears the bits the row needs as 0, then sets those it needs as 1, and leaves the rest
      // random. With zero_bits 0x40000000 and match_bits 0x80000000, for instance, the top two
      // bits become 10 and the other 30 stay as drawn. Plain random words would seldom hit rows
      // that fix many bits.
      uint32_t w =
          (next() & ~static_cast<uint32_t>(row.zero_bits)) | static_cast<uint32_t>(row.match_bits);
      // The nop in front gives the printer a readable word to look back at, at 0x1000, while w is
      // printed at 0x1004. As a sethi into %g0 it can also start a pair, so the address annotation
      // is reached with random operands.
      run_result r = run(mach, {0x01000000, w}, 0x1000);
      // An assertion, not an expectation, so that one broken row stops the test at once and does
      // not repeat its failure for thousands of words.
      ASSERT_EQ(r.length, 4);
      ASSERT_FALSE(r.text.empty());
    }
    for (int i = 0; i < 2000; ++i) {
      // Both words are random, so the earlier one may itself be a delayed branch. The printer then
      // looks back to 0xffc, below the buffer, and must still print the second word.
      run_result r = run(mach, {next(), next()}, 0x1000);
      ASSERT_EQ(r.length, 4);
      ASSERT_FALSE(r.text.empty());
    }
  }
}

// The bucket walk finds the row a plain scan of the sorted rows finds: the
// first usable row the word is an instance of whose register constraints
// hold.  Words are instances of every row, with random free fields.
TEST(SparcPrinter, BucketWalkAgreesWithScanOfSortedRows) {
  // A non-zero start value as in the test before, but a different one, so the two tests draw
  // different words.
  uint32_t seed = 0x9e3779b9;
  auto next = [&seed] {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed;
  };
  // The twelve machines named by the constants above. Unlike the test before, this one goes
  // through the whole table for each of them, since a bucket could be wrong for a single row.
  for (uint64_t mach :
       {uint64_t{1}, uint64_t{2}, uint64_t{3}, uint64_t{7}, uint64_t{8}, uint64_t{10}, uint64_t{12},
        uint64_t{14}, uint64_t{16}, uint64_t{18}, uint64_t{20}, uint64_t{22}}) {
    // Needed before the loop, not merely for speed: the scan below reads sparc_sorted_rows before
    // w is printed, and would otherwise see the order of the previous machine, or no rows at all
    // on the first pass.
    run(mach, {0x01000000});  // builds the sorted rows for mach
    for (int i = 0; i < sparc_num_opcodes; ++i) {
      const sparc_opcode_entry &row = sparc_opcodes[i];
      uint32_t w =
          (next() & ~static_cast<uint32_t>(row.zero_bits)) | static_cast<uint32_t>(row.match_bits);
      // Random fields of 5 bits agree only once in 32 draws, so in half of the words rd is copied
      // into both source fields. The mask 0x7c01f covers rs1 at bits 14 to 18 and rs2 at bits 0 to
      // 4; with rd = 8 the value put in is 0x20008. This may overwrite bits that row fixes, and w
      // may then belong to another row. That does no harm, because the expected name comes from
      // the scan and not from row.
      if (next() & 1)  // often satisfy the rs1 = rd and rs2 = rd spellings
        w = (w & ~0x7c01fu) | ((w >> 25 & 31) << 14) | (w >> 25 & 31);
      // Stays in place when the scan finds no row, and equals the text the printer gives for such
      // a word.
      const char *expected = "unknown";
      // Row order decides between aliases: several rows may accept the same word, and the first in
      // sorted order names it. Hence the scan uses sparc_sorted_rows and not sparc_opcodes, and
      // stops at the first hit.
      for (int j = 0; j < sparc_num_opcodes; ++j) {
        const sparc_opcode_entry *r = sparc_sorted_rows[j];
        // A row is usable when its architecture mask shares at least one bit with that of the
        // machine; the word must then agree with its fixed bits.
        if (!(r->arch_mask & sparc_mach_arch_masks[mach]) || !sparc_word_matches(*r, w)) continue;
        unsigned rd = w >> 25 & 31;
        // An r among the operands means that rs1 must equal rd, and an O that rs2 must. The fixed
        // bits cannot express this, so it is checked apart. In 0x90022001 rd and rs1 are both 8
        // and an r row may take it; in 0x90026001 they are 8 and 9, so the scan moves on to a
        // later row, which can show both registers.
        if (std::strchr(r->operands, 'r') && (w >> 14 & 31) != rd) continue;
        if (std::strchr(r->operands, 'O') && (w & 31) != rd) continue;
        expected = r->name;
        break;
      }
      // Printed alone at address 0, so there is no earlier word and no pair annotation.
      std::string text = run(mach, {w}).text;
      // Cuts the text at the first space or comma to leave the bare mnemonic: "bne,a   0x10" gives
      // "bne". In "unknown" neither occurs, and substr then keeps the whole text.
      ASSERT_EQ(text.substr(0, text.find_first_of(" ,")), expected)
          << "machine " << mach << " word " << std::hex << w << ": " << text;
    }
  }
}

// The printer ends the process for such a machine, so the call runs in a child process, whose exit
// code must be 1 and whose standard error must contain the message. The suite name ends in
// DeathTest, which makes GoogleTest run it ahead of the other suites.
TEST(SparcPrinterDeathTest, MachineAbove22EndsTheProgram) {
  EXPECT_EXIT(run(23, {0x01000000}), testing::ExitedWithCode(1), "unknown SPARC machine 23");
}

// Compares function addresses, so the selector must return the printer itself and not a wrapper.
// Architecture number 3 stands for one without a printer, and the caller gets null for it.
TEST(SparcPrinter, SelectedOnlyForSparc) {
  EXPECT_EQ(select_disassembler(disasm_arch_sparc, true, 1, nullptr), &sparc_disassemble_one);
  EXPECT_EQ(select_disassembler(3, true, 1, nullptr), nullptr);
}

}  // namespace
