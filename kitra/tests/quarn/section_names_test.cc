// Section type names by machine (the processor, OS and user ranges) and the
// long form of section flags with the machine-specific words.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "quarn/quarn.h"
#include "tests/support/param_name.h"

namespace {

struct TypeCase {
  const char *name;
  unsigned machine;
  uint32_t type;
  const char *text;
};

const TypeCase k_types[] = {
    {"generic versym", 2, 0x6fffffff, "VERSYM"},
    {"sparc os range", 2, 0x6ffffff5, "LOOS+ffffff5"},
    {"unknown below os range", 2, 12, "0000000c: <unknown>"},
    {"sparc proc range", 2, 0x70000003, "LOPROC+3"},
    {"sparc user range", 2, 0x80000000, "LOUSER+0"},
    // MIPS: the first run, the gap at 0x7000000a, and the second run's ends.
    {"mips liblist", 8, 0x70000000, "MIPS_LIBLIST"},
    {"mips reld", 8, 0x70000009, "MIPS_RELD"},
    {"mips gap", 8, 0x7000000a, "LOPROC+a"},
    {"mips iface", 10, 0x7000000b, "MIPS_IFACE"},
    {"mips content", 8, 0x7000000c, "MIPS_CONTENT"},
    {"mips options", 8, 0x7000000d, "MIPS_OPTIONS"},
    {"mips between runs", 8, 0x7000000e, "LOPROC+e"},
    {"mips shdr", 8, 0x70000010, "MIPS_SHDR"},
    {"mips dwarf", 8, 0x7000001e, "MIPS_DWARF"},
    {"mips pdr exception", 8, 0x70000029, "MIPS_PDR_EXCEPTION"},
    {"mips abiflags", 8, 0x7000002a, "MIPS_ABIFLAGS"},
    {"mips past last", 8, 0x7000002b, "LOPROC+2b"},
    // V850 family under its three numbers.
    {"v850 small common", 87, 0x70000000, "V850 Small Common"},
    {"rh850 tiny common", 36, 0x70000001, "V850 Tiny Common"},
    {"v850 old zero common", 0x9080, 0x70000002, "V850 Zero Common"},
    {"v850 iop", 87, 0x80000000, "RENESAS IOP"},
    {"v850 info", 36, 0xa0000000, "RENESAS INFO"},
    {"v850 other user", 87, 0x80000001, "LOUSER+1"},
    // TI C6000.
    {"c6000 unwind", 140, 0x70000001, "C6000_UNWIND"},
    {"c6000 preemptmap", 140, 0x70000002, "C6000_PREEMPTMAP"},
    {"c6000 attributes", 140, 0x70000003, "C6000_ATTRIBUTES"},
    {"c6000 icode", 140, 0x7f000000, "TI_ICODE"},
    {"c6000 phattrs", 140, 0x7f000004, "TI_PHATTRS"},
    {"c6000 past phattrs", 140, 0x7f000005, "LOPROC+f000005"},
    // IA-64: OpenVMS section types in the OS range, the OS ABI range.
    {"ia64 vms trace", 50, 0x60000000, "VMS_TRACE"},
    {"ia64 vms fixup", 50, 0x60000006, "VMS_FIXUP"},
    {"ia64 past vms", 50, 0x60000007, "LOOS+7"},
    {"ia64 osabi range", 50, 0x780d0000, "VMS - OpenVMS"},
};

class SectionTypeName : public ::testing::TestWithParam<TypeCase> {};

TEST_P(SectionTypeName, Text) {
  const TypeCase &c = GetParam();
  fs = file_state{};
  fs.file_header.e_machine = static_cast<uint16_t>(c.machine);
  EXPECT_STREQ(section_type_name(c.type), c.text);
}

INSTANTIATE_TEST_SUITE_P(Machines, SectionTypeName, ::testing::ValuesIn(k_types),
                         [](const ::testing::TestParamInfo<TypeCase> &param) {
                           return testsupport::param_name(param.param.name);
                         });

struct FlagsCase {
  const char *name;
  unsigned machine, osabi;
  uint64_t flags;
  const char *text;
};

const FlagsCase k_flags[] = {
    {"write alloc", 2, 0, 0x3, "[0000000000000003]: WRITE, ALLOC"},
    {"sparc ordered", 2, 0, 0x40000002, "[0000000040000002]: ALLOC, ORDERED"},
    {"mips proc bit", 8, 0, 0x10000000, "[0000000010000000]: PROC (0000000010000000)"},
    {"ia64 short norecov", 50, 0, 0x30000000, "[0000000030000000]: SHORT, NORECOV"},
    {"ia64 vms bits", 50, 13, 0x2100000002, "[0000002100000002]: ALLOC, VMS_GLOBAL, VMS_PROTECTED"},
    {"ia64 bit 38 unknown", 50, 13, 0x4000000000, "[0000004000000000]: UNKNOWN (0000004000000000)"},
    {"vms bits need openvms", 50, 0, 0x100000000, "[0000000100000000]: UNKNOWN (0000000100000000)"},
};

class SectionFlagsLong : public ::testing::TestWithParam<FlagsCase> {};

TEST_P(SectionFlagsLong, Text) {
  const FlagsCase &c = GetParam();
  fs = file_state{};
  fs.is_32bit = false;
  fs.file_header.e_machine = static_cast<uint16_t>(c.machine);
  fs.file_header.e_ident[7] = static_cast<uint8_t>(c.osabi);
  EXPECT_EQ(section_flags_text(c.flags, true), c.text);
}

INSTANTIATE_TEST_SUITE_P(Machines, SectionFlagsLong, ::testing::ValuesIn(k_flags),
                         [](const ::testing::TestParamInfo<FlagsCase> &param) {
                           return testsupport::param_name(param.param.name);
                         });

}  // namespace
