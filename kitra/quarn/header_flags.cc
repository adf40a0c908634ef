// The flags text of the ELF file header: the words each machine's e_flags
// bits stand for, appended in a fixed order after the hex value (-h).
#include <cinttypes>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "quarn/quarn.h"

namespace {
// Turns a nonzero e_flags word into the phrases that follow its hex value. elf_flags_text picks a
// branch by machine number, and the branches and their helpers append to one string, so the order
// of the code is the order of the text. Single bits mostly go through add_bits, and numbered
// fields through add_field, a switch or a table. Many branches pass over bits they have no words
// for, while some report them as unknown. Apart from its arguments, the result depends on one
// ident byte of the current object's header, used for machine 50.
struct flag_word {
  uint64_t bit;
  const char *text;
};

// The text follows the order of the list, not of the bits, so reordering a list changes the
// output. Set bits that are not listed add nothing.
void add_bits(std::string &s, uint64_t flags, std::initializer_list<flag_word> words) {
  for (auto &w : words)
    if (flags & w.bit) s += w.text;
}

// rest holds the bits not yet accounted for. Bit 0 and the version byte are taken out first, so
// that take does not meet them as unnamed bits. For 0x5000202 the version is 5, bit 0x2 has no
// name and 0x200 does, which gives ", Version5 EABI, soft-float ABI, <unknown>".
void arm_flags(std::string &s, uint64_t flags) {
  uint64_t rest = flags;
  bool unknown = false;
  if (rest & 1) s += ", relocatable executable", rest &= ~uint64_t{1};
  unsigned version = (flags >> 24) & 0xff;
  rest &= ~uint64_t{0xff000000};
  // Walks the remaining bits from the lowest up, so here the text follows bit order whatever the
  // order of the list. However many bits lack a name, the closing <unknown> appears once.
  auto take = [&](std::initializer_list<flag_word> words) {
    for (uint64_t bit = 1; bit && rest; bit <<= 1) {
      if (!(rest & bit)) continue;
      rest &= ~bit;
      bool named = false;
      for (auto &w : words)
        if (w.bit == bit) s += w.text, named = true;
      if (!named) unknown = true;
    }
  };
  switch (version) {
    case 0:
      s += ", TOLK EABI";
      take({{0x4, ", interworking enabled"},
            {0x8, ", uses APCS/26"},
            {0x10, ", uses APCS/float"},
            {0x20, ", position independent"},
            {0x40, ", 8 bit structure alignment"},
            {0x80, ", uses new ABI"},
            {0x100, ", uses old ABI"},
            {0x200, ", software FP"},
            {0x400, ", VFP"},
            {0x800, ", Maverick FP"}});
      break;
    case 1:
      s += ", Version1 EABI";
      take({{0x4, ", sorted symbol tables"}});
      break;
    case 2:
      s += ", Version2 EABI";
      take({{0x4, ", sorted symbol tables"},
            {0x8, ", dynamic symbols use segment index"},
            {0x10, ", mapping symbols precede others"}});
      break;
    case 3:
      s += ", Version3 EABI";
      // This version names no bits, and clearing rest drops any that are set without calling them
      // unknown.
      rest = 0;
      break;
    case 4:
      s += ", Version4 EABI";
      take({{0x400000, ", LE8"}, {0x800000, ", BE8"}});
      break;
    case 5:
      s += ", Version5 EABI";
      take({{0x200, ", soft-float ABI"},
            {0x400, ", hard-float ABI"},
            {0x400000, ", LE8"},
            {0x800000, ", BE8"}});
      break;
    default:
      s += ", <unrecognized EABI>";
      // With an unrecognized version the other bits cannot be interpreted, so any that remain
      // count as unknown.
      if (rest) unknown = true;
      rest = 0;
  }
  if (unknown) s += ", <unknown>";
}

// Besides single bits the word holds three numbers: the CPU in bits 16-23, the ABI in bits 12-15
// and the ISA in bits 28-31. For example, 0x70001007 gives ", noreorder, pic, cpic, o32,
// mips32r2".
void mips_flags(std::string &s, uint64_t f) {
  add_bits(s, f,
           {{0x1, ", noreorder"},
            {0x2, ", pic"},
            {0x4, ", cpic"},
            {0x10, ", ugen_reserved"},
            {0x20, ", abi2"},
            {0x80, ", odk first"},
            {0x100, ", 32bitmode"},
            {0x400, ", nan2008"},
            {0x200, ", fp64"}});
  switch ((f >> 16) & 0xff) {
    // Zero means that no particular CPU is recorded, so it adds nothing instead of falling to
    // "unknown CPU".
    case 0:
      break;
    case 129:
      s += ", 3900";
      break;
    case 130:
      s += ", 4010";
      break;
    case 131:
      s += ", 4100";
      break;
    case 133:
      s += ", 4650";
      break;
    case 135:
      s += ", 4120";
      break;
    case 136:
      s += ", 4111";
      break;
    case 138:
      s += ", sb1";
      break;
    case 139:
      s += ", octeon";
      break;
    case 140:
      s += ", xlr";
      break;
    case 141:
      s += ", octeon2";
      break;
    case 142:
      s += ", octeon3";
      break;
    case 145:
      s += ", 5400";
      break;
    case 152:
      s += ", 5500";
      break;
    case 153:
      s += ", 9000";
      break;
    case 160:
      s += ", loongson-2e";
      break;
    case 161:
      s += ", loongson-2f";
      break;
    case 162:
      s += ", loongson-3a";
      break;
    default:
      s += ", unknown CPU";
  }
  static constexpr const char *k_abi[] = {"", ", o32", ", o64", ", eabi32", ", eabi64"};
  unsigned abi = (f >> 12) & 0xf;
  // The field can reach 15 but the table has 5 entries, so the bound has to be tested before
  // indexing. Entry 0 is empty: an ABI of zero adds no text.
  s += abi < 5 ? k_abi[abi] : ", unknown ABI";
  add_bits(s, f, {{0x8000000, ", mdmx"}, {0x4000000, ", mips16"}, {0x2000000, ", micromips"}});
  static constexpr const char *k_isa[] = {", mips1",    ", mips2",    ", mips3",   ", mips4",
                                          ", mips5",    ", mips32",   ", mips64",  ", mips32r2",
                                          ", mips64r2", ", mips32r6", ", mips64r6"};
  unsigned isa = (f >> 28) & 0xf;
  // The same bound for the ISA: values 11 to 15 have no entry.
  s += isa < 11 ? k_isa[isa] : ", unknown ISA";
}

void msp430_flags(std::string &s, uint64_t f) {
  s += ": architecture variant: ";
  unsigned v = f & 0xff;
  char buf[32];
  // In these ranges the number is part of the name, so 11 prints as MSP430x11. The values 45 and
  // 110 have names that do not follow the pattern and get their own branches.
  if ((v >= 11 && v <= 16) || (v >= 31 && v <= 33) || (v >= 41 && v <= 44)) {
    snprintf(buf, sizeof buf, "MSP430x%u", v);
    s += buf;
  } else if (v == 45) {
    s += "MSP430X";
  } else if (v == 110) {
    s += "MSP430x11x1 ";
  } else {
    s += ": unknown";
  }
  // The variant takes the whole low byte, so anything above it is reported as extra.
  if (f & ~uint64_t{0xff}) s += ": unknown extra flag bits also present";
}

// NDS32: ABI and ELF version words, then the architecture; ABI v0 files
// carry one fixed description.  "V" (bits 1-3 not all clear) marks files of
// ELF version V1.3.1 and later, where some bits changed meaning.
void nds32_flags(std::string &s, uint64_t f) {
  static constexpr const char *k_abi[] = {"ABI v0",   "ABI v1", "ABI v2",
                                          "ABI v2fp", "AABI",   "ABI2 FP+"};
  static constexpr const char *k_version[] = {"Andes ELF V1.3 or older", "Andes ELF V1.3.1",
                                              "Andes ELF V1.4"};
  static constexpr const char *k_arch[] = {"Andes Star v1.0", "Andes Star v2.0", "Andes Star v3.0",
                                           "Andes Star v3.0m"};
  static constexpr const char *k_fpu_regs[] = {", FPU_REG:8/4", ", FPU_REG:16/8", ", FPU_REG:32/16",
                                               ", FPU_REG:32/32"};
  unsigned abi = (f >> 4) & 0xf, version = f & 0xf, arch = (f >> 28) & 0xf;
  // Both arms are made std::string so that the conditional has one type and the separator can be
  // joined to a table entry.
  s += abi < 6 ? std::string(", ") + k_abi[abi] : std::string(", <unrecognized ABI>");
  s += version < 3 ? std::string(", ") + k_version[version]
                   : std::string(", <unrecognized ELF version number>");
  // The architecture field is not decoded for this ABI, apart from the value 1 adding ", 16b".
  if (abi == 0) {
    s += ", Andes Star v1.0, N1213HC, MAC, PERF1";
    if (arch == 1) s += ", 16b";
    return;
  }
  // Architectures are numbered from 1, and this test is what keeps arch - 1 inside the four-entry
  // table below.
  if (arch < 1 || arch > 4) {
    s += ", <unrecognized architecture>";
    return;
  }
  s += ", ";
  s += k_arch[arch - 1];
  bool v = (f & 0xe) != 0;
  if (arch == 1) {
    add_bits(s, f, {{0x100, ", MFUSR_PC"}});
    // For architecture 1 this bit works in reverse: MAC is printed when it is clear. For the later
    // architectures the same bit, when set, means MAC_DX.
    if (!(f & 0x100000)) s += ", MAC";
    add_bits(s, f, {{0x2000, ", DIV"}, {0x4000, ", 16b"}});
  } else {
    if (f & 0x100) s += v ? ", EX9" : ", [B8]";
    add_bits(s, f, {{0x100000, ", MAC_DX"}, {0x2000, ", DIV_DX"}});
    if (f & 0x4000) s += v ? ", IFC" : ", 16b";
  }
  add_bits(s, f,
           {{0x200, ", PERF1"},
            {0x400, ", PERF2"},
            {0x800, ", FPU_SP"},
            {0x80000, ", FPU_DP"},
            {0x1000000, ", FPU_MAC"}});
  // Register field 0 is a real configuration (8/4), so it cannot stand for "no FPU"; the field is
  // printed only when one of the three FPU bits is set.
  if (f & (0x800 | 0x80000 | 0x1000000)) s += k_fpu_regs[(f >> 22) & 3];
  add_bits(s, f, {{0x1000, ", AUDIO"}, {0x8000, ", STR"}, {0x10000, ", 16REG"}});
  if (f & 0x20000) s += v ? ", SATURATION" : ", VIDEO";
  add_bits(s, f, {{0x40000, ", ENCRP"}, {0x200000, ", L2C"}});
}

// A field's value looked up in a list of value and text; `other` when the
// value is not listed (null: nothing).
struct field_word {
  unsigned value;
  const char *text;
};

// The first entry with the value wins. An entry with empty text is not the same as a missing one:
// it matches, adds nothing and keeps `other` from being printed.
void add_field(std::string &s, unsigned value, std::initializer_list<field_word> words,
               const char *other) {
  for (auto &w : words)
    if (w.value == value) {
      s += w.text;
      return;
    }
  if (other) s += other;
}

// 68000 family: the CPU mask names the classic processors; anything else is
// a ColdFire, described by its ISA, FPU and MAC unit.
void m68k_flags(std::string &s, uint64_t f) {
  // The classic names match on the whole masked value and return at once, so the ColdFire fields
  // below are not read for them.
  switch (f & 0x3818000) {
    case 0x1000000:
      s += ", m68000";
      return;
    case 0x810000:
      s += ", cpu32";
      return;
    case 0x2000000:
      s += ", fido_a";
      return;
  }
  s += ", cf, isa ";
  // For 0x65 the masked CPU value is 0, the low nibble 5 gives "B", bit 0x40 adds float and bits
  // 4-5 hold 2, so the text is ", cf, isa B, float, emac". A MAC field of 0 adds nothing.
  add_field(
      s, f & 0xf,
      {{1, "A, nodiv"}, {2, "A"}, {3, "A+"}, {4, "B, nousp"}, {5, "B"}, {6, "C"}, {7, "C, nodiv"}},
      "unknown");
  add_bits(s, f, {{0x40, ", float"}});
  add_field(s, (f >> 4) & 3, {{1, ", mac"}, {2, ", emac"}, {3, ", emac_b"}}, nullptr);
}

// V850 under the RH850 ABI: the fields left clear are named first, then
// each set bit of the low half, lowest first.
void rh850_flags(std::string &s, uint64_t f) {
  // All four top bits must be set for this name; a plain nonzero test would also accept some of
  // them.
  if ((f & 0xf0000000) == 0xf0000000) s += ", RH850 ABI";
  add_bits(s, f, {{0x100000, ", V3 architecture"}});
  static constexpr struct {
    uint64_t mask;
    const char *text;
  } k_clear[] = {{0x3, ", FPU not used"},   {0x60, ", regmode: COMMON"}, {0x300, ", r4 not used"},
                 {0xc00, ", r30 not used"}, {0x3000, ", r5 not used"},   {0xc000, ", r2 not used"}};
  // Each mask spans a two-bit field, and the "not used" or COMMON text needs both bits clear. With
  // 0x100 set, "r4 not used" is left out and the list below prints "r4 fixed".
  for (auto &c : k_clear)
    if (!(f & c.mask)) s += c.text;
  add_bits(s, f,
           {{0x1, ", double precision FPU"},
            {0x2, ", single precision FPU"},
            {0x20, ", regmode:22"},
            {0x40, ", regmode:23"},
            {0x100, ", r4 fixed"},
            {0x200, ", r4 free"},
            {0x400, ", r30 fixed"},
            {0x800, ", r30 free"},
            {0x1000, ", r5 fixed"},
            {0x2000, ", r5 free"},
            {0x4000, ", r2 fixed"},
            {0x8000, ", r2 free"}});
}

// The ISA numbers have gaps: 0, 7, 14, 15 and everything from 25 up end as unknown. A word with
// just 0x100 set therefore reads ", unknown ISA, pic".
void sh_flags(std::string &s, uint64_t f) {
  add_field(s, f & 0x1f,
            {{1, ", sh1"},
             {2, ", sh2"},
             {3, ", sh3"},
             {4, ", sh-dsp"},
             {5, ", sh3-dsp"},
             {6, ", sh4al-dsp"},
             {8, ", sh3e"},
             {9, ", sh4"},
             {10, ", sh5"},
             {11, ", sh2e"},
             {12, ", sh4a"},
             {13, ", sh2a"},
             {16, ", sh4-nofpu"},
             {17, ", sh4a-nofpu"},
             {18, ", sh4-nommu-nofpu"},
             {19, ", sh2a-nofpu"},
             {20, ", sh3-nommu"},
             {21, ", sh2a-nofpu-or-sh4-nommu-nofpu"},
             {22, ", sh2a-nofpu-or-sh3-nommu"},
             {23, ", sh2a-or-sh4"},
             {24, ", sh2a-or-sh3e"}},
            ", unknown ISA");
  add_bits(s, f, {{0x100, ", pic"}, {0x8000, ", fdpic"}});
}

void avr_flags(std::string &s, uint64_t f) {
  // The machine number stops at bit 6 because bit 7 is the link-relax mark: 0x85 gives ", avr:5,
  // link-relax".
  unsigned mach = f & 0x7f;
  bool known = (mach >= 1 && mach <= 6) || mach == 25 || mach == 31 || mach == 35 || mach == 51 ||
               (mach >= 100 && mach <= 107);
  if (known)
    s += ", avr:" + std::to_string(mach);
  else
    s += ", avr:<unknown>";
  add_bits(s, f, {{0x80, ", link-relax"}});
}

// Machines 93 and 195 share the field layout but not the meaning of the CPU numbers, so v2 chooses
// the list. For v2, 0x305 gives ", ARC EM, v3 no-legacy-syscalls ABI", and ABI values other than 3
// add nothing.
void arc_flags(std::string &s, uint64_t f, bool v2) {
  unsigned abi = (f >> 8) & 0xf;
  if (v2) {
    add_field(s, f & 0xff, {{5, ", ARC EM"}, {6, ", ARC HS"}}, ", unrecognized flag for ARCv2");
    if (abi == 3) s += ", v3 no-legacy-syscalls ABI";
    return;
  }
  add_field(s, f & 0xff, {{2, ", ARC 600"}, {3, ", ARC 700"}, {4, ", ARC 601"}},
            ", Generic ARCompact");
  // ABI value 0 has a name here, so it is printed even when the field is clear; values outside the
  // list add nothing.
  add_field(
      s, abi,
      {{0, ", legacy syscall ABI"}, {2, ", v2 syscall ABI"}, {3, ", v3 no-legacy-syscalls ABI"}},
      nullptr);
}

void mep_flags(std::string &s, uint64_t f) {
  add_field(s, (f >> 24) & 0xff,
            {{0, ", generic MeP"},
             {1, ", MeP C2"},
             {2, ", MeP C3"},
             {4, ", MeP C4"},
             {8, ", MeP C5"},
             {16, ", MeP H1"}},
            ", <unknown MeP cpu type>");
  // Coprocessor 0 is listed with empty text so that a file without one is not reported as unknown.
  add_field(s, (f >> 16) & 0xff,
            {{0, ""},
             {1, ", AVC coprocessor"},
             {2, ", AVC2 coprocessor"},
             {3, ", FMAX coprocessor"},
             {6, ", IVC2 coprocessor"}},
            "<unknown MeP copro type>");
  add_bits(s, f, {{0x100, ", Built for Library"}});
  char buf[48];
  if (f & 0xff) {
    snprintf(buf, sizeof buf, ", Configuration Index: %#x", static_cast<unsigned>(f & 0xff));
    s += buf;
  }
  // Bits 9 to 15 have no names here; bit 8 is left out of the mask because it was printed above.
  if (f & 0xfe00) {
    snprintf(buf, sizeof buf, ", unknown flags bits: %#x", static_cast<unsigned>(f & 0xfe00));
    s += buf;
  }
}
}  // namespace

// machine is the header's e_machine number. Zero flags return an empty string before any branch
// runs, so fields whose zero value has a name, such as ", tso", are named only when some other bit
// is set. A machine without a branch also yields an empty string.
std::string elf_flags_text(uint64_t f, unsigned machine) {
  std::string s;
  if (f == 0) return s;
  char buf[64];
  switch (machine) {
    case 43:
      add_bits(s, f,
               {{0x100, ", v8+"},
                {0x200, ", ultrasparcI"},
                {0x800, ", ultrasparcIII"},
                {0x400, ", halr1"},
                {0x800000, ", ledata"}});
      // The memory model is a two-bit number, not two separate flags; the value 3 adds nothing.
      switch (f & 3) {
        case 0:
          s += ", tso";
          break;
        case 1:
          s += ", pso";
          break;
        case 2:
          s += ", rmo";
          break;
      }
      break;
    case 8:
    case 10:
      mips_flags(s, f);
      break;
    case 15:
      // The architecture is a number in the low 16 bits and has to match exactly; the bits above
      // it are independent flags.
      switch (f & 0xffff) {
        case 0x20b:
          s += ", PA-RISC 1.0";
          break;
        case 0x210:
          s += ", PA-RISC 1.1";
          break;
        case 0x214:
          s += ", PA-RISC 2.0";
          break;
      }
      add_bits(s, f,
               {{0x10000, ", trapnil"},
                {0x20000, ", ext"},
                {0x40000, ", lsb"},
                {0x80000, ", wide"},
                {0x100000, ", no kabp"},
                {0x400000, ", lazyswap"}});
      break;
    case 20:
      add_bits(s, f,
               {{0x80000000, ", emb"}, {0x10000, ", relocatable"}, {0x8000, ", relocatable-lib"}});
      break;
    case 21:
      if (f & 3) snprintf(buf, sizeof buf, ", abiv%u", static_cast<unsigned>(f & 3)), s += buf;
      break;
    case 22:
      add_bits(s, f, {{0x1, ", highgprs"}});
      break;
    case 40:
      arm_flags(s, f);
      break;
    case 50:
      // A clear bit has a meaning of its own here, so one of the two widths is printed whenever
      // the flags are not zero.
      s += (f & 0x10) ? ", 64-bit" : ", 32-bit";
      if (f & 0x20) s += ", reduced fp model";
      // The 0x80 text already includes the constant gp, so 0x40 is looked at only when 0x80 is
      // clear.
      if (f & 0x80)
        s += ", no function descriptors, constant gp";
      else if (f & 0x40)
        s += ", constant gp";
      if (f & 0x100) s += ", absolute";
      // These bits are decoded only for ident byte 7 equal to 13. The byte comes from fs, so the
      // header of the object on display must already be read.
      if (fs.file_header.e_ident[7] == 13) {
        if (f & 0x4) s += ", vms_linkages";
        static constexpr const char *k_sev[] = {"", ", warning", ", error", ", abort"};
        // The two-bit mask keeps the index within the four entries; severity 0 is empty text.
        s += k_sev[f & 3];
      }
      break;
    case 105:
      msp430_flags(s, f);
      break;
    case 140:
      add_bits(s, f, {{0x1, ", relocatable module"}});
      break;
    case 167:
      nds32_flags(s, f);
      break;
    case 4:
      m68k_flags(s, f);
      break;
    case 36:
      rh850_flags(s, f);
      break;
    case 42:
      sh_flags(s, f);
      break;
    case 75:
      add_bits(s, f, {{0x1, ", non-PIC"}, {0x100, ", D-Float"}, {0x200, ", G-Float"}});
      break;
    case 83:
      avr_flags(s, f);
      break;
    case 87:
    case 0x9080:
      // The variant is the top four bits; 5 is not listed and falls to the unknown text along with
      // 7 and above.
      add_field(s, (f >> 28) & 0xf,
                {{0, ", v850"},
                 {1, ", v850e"},
                 {2, ", v850e1"},
                 {3, ", v850e2"},
                 {4, ", v850e2v3"},
                 {6, ", v850e3v5"}},
                ", unknown v850 architecture variant");
      break;
    case 88:
    case 0x9041:
      if (!(f & 0x30000000)) s += ", m32r";
      break;
    case 91:
    case 99:
      add_bits(s, f, {{0x10, ", new calling convention"}, {0x20, ", tolk calling convention"}});
      break;
    case 92:
      add_bits(s, f, {{0x1, ", no delay"}});
      break;
    case 93:
      arc_flags(s, f, false);
      break;
    case 195:
      arc_flags(s, f, true);
      break;
    case 106:
      add_bits(s, f,
               {{0x1, ", PIC"}, {0x2, ", FDPIC"}, {0x10, ", code in L1"}, {0x20, ", data in L1"}});
      break;
    case 173:
      add_bits(s, f,
               {{0x1, ", 64-bit doubles"}, {0x2, ", dsp"}, {0x4, ", pid"}, {0x8, ", RX ABI"}});
      // 0x40 says that the object records a choice and 0x80 says which: 0xc0 prints "uses", 0x40
      // alone prints "bans", and 0x80 alone prints nothing.
      if (f & 0x40) s += (f & 0x80) ? ", uses String instructions" : ", bans String instructions";
      break;
    case 197:
      // The CPU is a number in bits 2-3, so 0x8 gives G13; 0 adds nothing.
      add_field(s, (f >> 2) & 3, {{1, ", G10"}, {2, ", G13"}, {3, ", G14"}}, nullptr);
      add_bits(s, f, {{0x1, ", 64-bit doubles"}});
      break;
    case 221:
      // When both bits are set the first test wins and only ", mcm" is printed.
      if (f & 0x1)
        s += ", mcm";
      else if (f & 0x2)
        s += ", mcm24";
      add_bits(s, f, {{0x4, ", gr6"}});
      break;
    case 21569:
      add_field(s, (f >> 24) & 0xff,
                {{0, ""},
                 {1, ", fr500"},
                 {2, ", fr300"},
                 {3, ", simple"},
                 {4, ", tomcat"},
                 {5, ", fr400"},
                 {6, ", fr550"},
                 {7, ", fr405"},
                 {8, ", fr450"}},
                ", fr???");
      break;
    case 0xf00d:
      mep_flags(s, f);
      break;
    default:
      break;
  }
  return s;
}
