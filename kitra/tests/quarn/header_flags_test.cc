// The flags text of the file header: machine by machine, the words of set
// bits, the forms of fields whose value has no name, and the order of the
// pieces.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "quarn/quarn.h"
#include "tests/support/param_name.h"

namespace {

struct FlagsCase {
  const char *name;
  unsigned machine;
  uint32_t flags;
  const char *text;
};

const FlagsCase k_cases[] = {
    // 68000 family: the three classic CPUs take no further words.
    {"m68k m68000", 4, 0x1000000, ", m68000"},
    {"m68k cpu32", 4, 0x810000, ", cpu32"},
    {"m68k fido", 4, 0x2000000, ", fido_a"},
    {"m68k m68000 float bit ignored", 4, 0x1000070, ", m68000"},
    {"m68k cf isa a nodiv", 4, 0x8001, ", cf, isa A, nodiv"},
    {"m68k cf isa a plus", 4, 0x8003, ", cf, isa A+"},
    {"m68k cf isa b nousp float emac b", 4, 0x8074, ", cf, isa B, nousp, float, emac_b"},
    {"m68k cf isa c mac", 4, 0x8016, ", cf, isa C, mac"},
    {"m68k cf isa c nodiv emac", 4, 0x8027, ", cf, isa C, nodiv, emac"},
    {"m68k cf unknown isa", 4, 0x800f, ", cf, isa unknown"},
    {"m68k cpu mask mix is coldfire", 4, 0x1810000, ", cf, isa unknown"},
    // V850 under the RH850 ABI: clear fields first, then set bits, lowest first.
    {"rh850 abi all clear", 36, 0xf0000000,
     ", RH850 ABI, FPU not used, regmode: COMMON, r4 not used, r30 not used, r5 not used, r2 not "
     "used"},
    {"rh850 v3 every field set", 36, 0x10b921,
     ", V3 architecture, double precision FPU, regmode:22, r4 fixed, r30 free, r5 fixed, r5 free, "
     "r2 free"},
    {"rh850 partial abi bits and unnamed bit", 36, 0x70000052,
     ", r4 not used, r30 not used, r5 not used, r2 not used, single precision FPU, regmode:23"},
    // SuperH.
    {"sh sh1", 42, 0x1, ", sh1"},
    {"sh sh2a", 42, 0xd, ", sh2a"},
    {"sh longest isa name", 42, 0x15, ", sh2a-nofpu-or-sh4-nommu-nofpu"},
    {"sh sh2a or sh3e", 42, 0x18, ", sh2a-or-sh3e"},
    {"sh gap in isa numbers", 42, 0x7, ", unknown ISA"},
    {"sh isa past table", 42, 0x19, ", unknown ISA"},
    {"sh sh4 pic fdpic", 42, 0x8109, ", sh4, pic, fdpic"},
    {"sh pic without isa", 42, 0x100, ", unknown ISA, pic"},
    // VAX.
    {"vax every word", 75, 0x301, ", non-PIC, D-Float, G-Float"},
    {"vax g float", 75, 0x200, ", G-Float"},
    {"vax unnamed bit", 75, 0x2, ""},
    // AVR.
    {"avr 5", 83, 0x5, ", avr:5"},
    {"avr 5 link relax", 83, 0x85, ", avr:5, link-relax"},
    {"avr 25", 83, 25, ", avr:25"},
    {"avr 51", 83, 51, ", avr:51"},
    {"avr 100", 83, 100, ", avr:100"},
    {"avr 107", 83, 107, ", avr:107"},
    {"avr 7 unknown", 83, 7, ", avr:<unknown>"},
    {"avr 108 unknown", 83, 108, ", avr:<unknown>"},
    {"avr relax only", 83, 0x80, ", avr:<unknown>, link-relax"},
    // V850, under both numbers.
    {"v850 base", 87, 0x1, ", v850"},
    {"v850e", 87, 0x10000000, ", v850e"},
    {"v850e1", 87, 0x20000000, ", v850e1"},
    {"v850e2", 87, 0x30000000, ", v850e2"},
    {"v850e3v5", 87, 0x60000000, ", v850e3v5"},
    {"v850 variant 5 unknown", 87, 0x50000000, ", unknown v850 architecture variant"},
    {"v850 old number e2v3", 0x9080, 0x40000000, ", v850e2v3"},
    // M32R: the word only when bits 28-29 are clear.
    {"m32r", 88, 0x1, ", m32r"},
    {"m32r arch bits set", 88, 0x10000000, ""},
    {"m32r old number", 0x9041, 0x40000000, ", m32r"},
    {"m32r old number arch bits", 0x9041, 0x20000000, ""},
    // picoJava, OpenRISC.
    {"picojava both", 91, 0x30, ", new calling convention, tolk calling convention"},
    {"picojava old number", 99, 0x10, ", new calling convention"},
    {"picojava unnamed bit", 91, 0x1, ""},
    {"openrisc no delay", 92, 0x1, ", no delay"},
    {"openrisc unnamed bit", 92, 0x2, ""},
    // ARCompact and ARCv2.
    {"arc 600 legacy", 93, 0x2, ", ARC 600, legacy syscall ABI"},
    {"arc 700 v2", 93, 0x203, ", ARC 700, v2 syscall ABI"},
    {"arc 601 v3", 93, 0x304, ", ARC 601, v3 no-legacy-syscalls ABI"},
    {"arc generic abi 1", 93, 0x105, ", Generic ARCompact"},
    {"arc generic legacy", 93, 0x5, ", Generic ARCompact, legacy syscall ABI"},
    {"arcv2 em", 195, 0x5, ", ARC EM"},
    {"arcv2 hs v3", 195, 0x306, ", ARC HS, v3 no-legacy-syscalls ABI"},
    {"arcv2 hs abi 2", 195, 0x206, ", ARC HS"},
    {"arcv2 unrecognized v3", 195, 0x302,
     ", unrecognized flag for ARCv2, v3 no-legacy-syscalls ABI"},
    // Blackfin.
    {"blackfin every word", 106, 0x33, ", PIC, FDPIC, code in L1, data in L1"},
    {"blackfin code in l1", 106, 0x10, ", code in L1"},
    {"blackfin unnamed bit", 106, 0x4, ""},
    // RX: the string word only with 0x40.
    {"rx low words", 173, 0xf, ", 64-bit doubles, dsp, pid, RX ABI"},
    {"rx bans strings", 173, 0x41, ", 64-bit doubles, bans String instructions"},
    {"rx uses strings", 173, 0xc0, ", uses String instructions"},
    {"rx uses bit alone", 173, 0x80, ""},
    // RL78: the core before the doubles.
    {"rl78 g10", 197, 0x4, ", G10"},
    {"rl78 g13 doubles", 197, 0x9, ", G13, 64-bit doubles"},
    {"rl78 g14 doubles", 197, 0xd, ", G14, 64-bit doubles"},
    {"rl78 doubles only", 197, 0x1, ", 64-bit doubles"},
    {"rl78 unnamed bit", 197, 0x2, ""},
    // Visium: mcm hides mcm24.
    {"visium mcm", 221, 0x1, ", mcm"},
    {"visium mcm over mcm24", 221, 0x3, ", mcm"},
    {"visium mcm24 gr6", 221, 0x6, ", mcm24, gr6"},
    {"visium gr6", 221, 0x4, ", gr6"},
    // FR-V.
    {"frv fr500", 21569, 0x1000000, ", fr500"},
    {"frv simple", 21569, 0x3000000, ", simple"},
    {"frv fr450", 21569, 0x8000000, ", fr450"},
    {"frv unknown cpu", 21569, 0x9000000, ", fr???"},
    {"frv no cpu", 21569, 0x1, ""},
    // MeP: the unknown coprocessor text has no leading comma.
    {"mep generic config", 0xf00d, 0x1, ", generic MeP, Configuration Index: 0x1"},
    {"mep c2 avc library", 0xf00d, 0x01010100, ", MeP C2, AVC coprocessor, Built for Library"},
    {"mep h1 ivc2", 0xf00d, 0x10060000, ", MeP H1, IVC2 coprocessor"},
    {"mep fmax avc2", 0xf00d, 0x02030000, ", MeP C3, FMAX coprocessor"},
    {"mep unknown cpu and copro", 0xf00d, 0x03050000,
     ", <unknown MeP cpu type><unknown MeP copro type>"},
    {"mep c5 config and unknown bits", 0xf00d, 0x0800fe2a,
     ", MeP C5, Configuration Index: 0x2a, unknown flags bits: 0xfe00"},
    {"mep one unknown bit", 0xf00d, 0x200, ", generic MeP, unknown flags bits: 0x200"},
    // No text: a flags word of 0, SPARC, and a machine without decoding.
    {"sh zero flags", 42, 0, ""},
    {"mep zero flags", 0xf00d, 0, ""},
    {"sparc", 2, 0x12345678, ""},
    {"unknown machine", 0x1234, 0xffffffff, ""},
};

class HeaderFlags : public ::testing::TestWithParam<FlagsCase> {};

TEST_P(HeaderFlags, Text) {
  const FlagsCase &c = GetParam();
  EXPECT_EQ(elf_flags_text(c.flags, c.machine), c.text);
}

INSTANTIATE_TEST_SUITE_P(Machines, HeaderFlags, ::testing::ValuesIn(k_cases),
                         [](const ::testing::TestParamInfo<FlagsCase> &param) {
                           return testsupport::param_name(param.param.name);
                         });

}  // namespace
