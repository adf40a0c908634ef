// The a.out relocation howtos: the 41-row standard table indexed by the
// flag bits of an 8-byte record, and the 27-row extended table of the
// 12-byte records SPARC files use, indexed by the record's type.
#include "vof/aout/aout.h"

namespace {

// Marks an unused row. Zero can not do so, because type 0 is a real relocation in both tables.
constexpr uint32_t kEmpty = 0xffffffffu;

// Builds a row whose addend lies in the section contents: the one mask serves as both source and
// destination mask, so the bits read as the addend are the bits written back. There is no right
// shift in this table.
constexpr vof_reloc_howto std_row(uint32_t type, unsigned size, unsigned bits, bool pcrel,
                                  vof_overflow_check check, const char *name, bool in_place,
                                  uint64_t mask) {
  return vof_make_howto(type, 0, size, bits, pcrel, 0, check, nullptr, name, in_place, mask, mask,
                        false);
}

// Fills a flag combination that has no relocation. It holds the place of that index, so the rows
// after it stay where the lookup expects them; its name is null, so it must be skipped before
// names are compared.
constexpr vof_reloc_howto empty_row() {
  return vof_make_howto(kEmpty, 0, 0, 0, false, 0, OVERFLOW_NONE, nullptr, nullptr, false, 0, 0,
                        false);
}

// Builds a row whose addend comes from the record: nothing is kept in place and the source mask is
// 0, so old bits of the field do not enter the sum. The shift is applied to the value before it is
// stored, and pc_offset is off unless asked for.
constexpr vof_reloc_howto ext_row(uint32_t type, unsigned size, unsigned bits, unsigned shift,
                                  bool pcrel, vof_overflow_check check, const char *name,
                                  uint64_t dst_mask, bool pc_offset = false) {
  return vof_make_howto(type, shift, size, bits, pcrel, 0, check, nullptr, name, false, 0, dst_mask,
                        pc_offset);
}

}  // namespace

// A row's position is length + 4 * pcrel + 8 * baserel + 16 * jmptable + 32 * relative, where
// length is the log2 of the field's bytes. DISP32 has length 2 and pcrel, so 2 + 4 = 6; BASE16 has
// length 1 and baserel, so 1 + 8 = 9. Moving or removing a row, even an empty one, breaks this for
// those behind it.
const vof_reloc_howto aout_32_std_howto_table[AOUT_STD_HOWTO_COUNT] = {
    std_row(0, 0, 8, false, OVERFLOW_BITFIELD, "8", true, 0xff),
    std_row(1, 1, 16, false, OVERFLOW_BITFIELD, "16", true, 0xffff),
    std_row(2, 2, 32, false, OVERFLOW_BITFIELD, "32", true, 0xffffffff),
    std_row(3, 4, 64, false, OVERFLOW_BITFIELD, "64", true, 0xdeaddead),
    std_row(4, 0, 8, true, OVERFLOW_SIGNED, "DISP8", true, 0xff),
    std_row(5, 1, 16, true, OVERFLOW_SIGNED, "DISP16", true, 0xffff),
    std_row(6, 2, 32, true, OVERFLOW_SIGNED, "DISP32", true, 0xffffffff),
    std_row(7, 4, 64, true, OVERFLOW_SIGNED, "DISP64", true, 0xfeedface),
    std_row(8, 2, 0, false, OVERFLOW_BITFIELD, "GOT_REL", false, 0),
    std_row(9, 1, 16, false, OVERFLOW_BITFIELD, "BASE16", false, 0xffffffff),
    std_row(10, 2, 32, false, OVERFLOW_BITFIELD, "BASE32", false, 0xffffffff),
    empty_row(),
    empty_row(),
    empty_row(),
    empty_row(),
    empty_row(),
    std_row(16, 2, 0, false, OVERFLOW_BITFIELD, "JMP_TABLE", false, 0),
    empty_row(),
    empty_row(),
    empty_row(),
    empty_row(),
    empty_row(),
    empty_row(),
    empty_row(),
    empty_row(),
    empty_row(),
    empty_row(),
    empty_row(),
    empty_row(),
    empty_row(),
    empty_row(),
    empty_row(),
    std_row(32, 2, 0, false, OVERFLOW_BITFIELD, "RELATIVE", false, 0),
    empty_row(),
    empty_row(),
    empty_row(),
    empty_row(),
    empty_row(),
    empty_row(),
    empty_row(),
    std_row(40, 2, 0, false, OVERFLOW_BITFIELD, "BASEREL", false, 0),
};

// The position is the type number in the record, and each row has a name, which lets a search by
// name compare without a null test. The shift drops low bits that the instruction does not hold:
// for 0x12345678, HI22 stores 0x12345678 >> 10 = 0x48d15 and LO10 stores the remaining 0x278.
// WDISP30 and WDISP22 shift by 2 because SPARC branches count words, so a distance of 0x1000 bytes
// is stored as 0x400.
const vof_reloc_howto aout_32_ext_howto_table[AOUT_EXT_HOWTO_COUNT] = {
    ext_row(0, 0, 8, 0, false, OVERFLOW_BITFIELD, "8", 0xff),
    ext_row(1, 1, 16, 0, false, OVERFLOW_BITFIELD, "16", 0xffff),
    ext_row(2, 2, 32, 0, false, OVERFLOW_BITFIELD, "32", 0xffffffff),
    ext_row(3, 0, 8, 0, true, OVERFLOW_SIGNED, "DISP8", 0xff),
    ext_row(4, 1, 16, 0, true, OVERFLOW_SIGNED, "DISP16", 0xffff),
    ext_row(5, 2, 32, 0, true, OVERFLOW_SIGNED, "DISP32", 0xffffffff),
    ext_row(6, 2, 30, 2, true, OVERFLOW_SIGNED, "WDISP30", 0x3fffffff),
    ext_row(7, 2, 22, 2, true, OVERFLOW_SIGNED, "WDISP22", 0x3fffff),
    ext_row(8, 2, 22, 10, false, OVERFLOW_BITFIELD, "HI22", 0x3fffff),
    ext_row(9, 2, 22, 0, false, OVERFLOW_BITFIELD, "22", 0x3fffff),
    ext_row(10, 2, 13, 0, false, OVERFLOW_BITFIELD, "13", 0x1fff),
    ext_row(11, 2, 10, 0, false, OVERFLOW_NONE, "LO10", 0x3ff),
    ext_row(12, 2, 32, 0, false, OVERFLOW_BITFIELD, "SFA_BASE", 0xffffffff),
    ext_row(13, 2, 32, 0, false, OVERFLOW_BITFIELD, "SFA_OFF13", 0xffffffff),
    ext_row(14, 2, 10, 0, false, OVERFLOW_NONE, "BASE10", 0x3ff),
    ext_row(15, 2, 13, 0, false, OVERFLOW_SIGNED, "BASE13", 0x1fff),
    ext_row(16, 2, 22, 10, false, OVERFLOW_BITFIELD, "BASE22", 0x3fffff),
    ext_row(17, 2, 10, 0, true, OVERFLOW_NONE, "PC10", 0x3ff, true),
    ext_row(18, 2, 22, 10, true, OVERFLOW_SIGNED, "PC22", 0x3fffff, true),
    ext_row(19, 2, 30, 2, true, OVERFLOW_SIGNED, "JMP_TBL", 0x3fffffff),
    ext_row(20, 2, 0, 0, false, OVERFLOW_BITFIELD, "SEGOFF16", 0),
    ext_row(21, 2, 0, 0, false, OVERFLOW_BITFIELD, "GLOB_DAT", 0),
    ext_row(22, 2, 0, 0, false, OVERFLOW_BITFIELD, "JMP_SLOT", 0),
    ext_row(23, 2, 0, 0, false, OVERFLOW_BITFIELD, "RELATIVE", 0),
    ext_row(0, 3, 0, 0, false, OVERFLOW_NONE, "R_SPARC_NONE", 0, true),
    ext_row(0, 3, 0, 0, false, OVERFLOW_NONE, "R_SPARC_NONE", 0, true),
    ext_row(26, 2, 32, 0, false, OVERFLOW_NONE, "R_SPARC_REV32", 0xffffffff),
};
