// The SPARC ELF relocation table and its lookups: by relocation number, by
// generic code and by name, the howto hook used while reading relocations, the
// dynamic relocation classes, and the special functions of the odd rows.
#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "vof/link.h"
#include "vof/sparc/elf_sparc.h"
#include "vof/target.h"

namespace {

// Describes how each SPARC relocation patches its field and finds that description by number, code
// or name. Small constexpr builders produce the rows, and row_of is the single step from a number
// to a row, used by both the code lookup and the type lookup. Rows whose field the generic engine
// can't express point to a special function. The four instruction-patching functions share one
// preparation step, which either settles the relocation itself or hands back the value and the
// instruction word to modify. The tables are constant, so lookups return pointers that stay valid
// for the whole run.
constexpr uint64_t ALL_ONES = ~uint64_t(0);

// Takes the varying fields in the order the table reads best and passes them on in the order
// vof_make_howto wants, with the remaining arguments fixed. The size argument is a code, not a
// byte count: the rows use 0 for 8-bit fields, 1 for 16, 2 for 32 and 4 for 64.
constexpr vof_reloc_howto H(unsigned type, unsigned size, unsigned bits, unsigned shift,
                            vof_overflow_check ov, bool pcrel, bool pcoff, uint64_t dst,
                            vof_reloc_special_fn fn, const char *name) {
  return vof_make_howto(type, shift, size, bits, pcrel, 0, ov, fn, name, false, 0, dst, pcoff);
}

constexpr auto NONE = OVERFLOW_NONE;
constexpr auto BITF = OVERFLOW_BITFIELD;
constexpr auto SIGN = OVERFLOW_SIGNED;
constexpr auto UNS = OVERFLOW_UNSIGNED;
// These four aliases choose who applies a row: the generic ELF function, the refusal, or one of
// the two functions for the complemented high part and its low part.
constexpr vof_reloc_special_fn GEN = vof_elf_generic_reloc;
constexpr vof_reloc_special_fn UNSUP = sparc_reloc_unsupported;
constexpr vof_reloc_special_fn HIX = sparc_reloc_hix22_apply;
constexpr vof_reloc_special_fn LOX = sparc_reloc_lox10_apply;

// Marker rows: no field, nothing changed by the generic engine.
constexpr vof_reloc_howto M(unsigned type, const char *name) {
  return H(type, 0, 0, 0, NONE, false, true, 0, GEN, name);
}
// A whole 32-bit word, not PC-relative. The unaligned, PLT and size variants share this shape and
// differ only in number and name.
constexpr vof_reloc_howto W32(unsigned type, const char *name) {
  return H(type, 2, 32, 0, BITF, false, true, 0xffffffff, GEN, name);
}
// The 64-bit counterpart, with every bit of the field replaced.
constexpr vof_reloc_howto W64(unsigned type, const char *name) {
  return H(type, 4, 64, 0, BITF, false, true, ALL_ONES, GEN, name);
}
// Bits 10 to 31 of the value, placed in the low 22 bits of the instruction. There is no overflow
// check, so higher bits are dropped silently. For 0x12345678 the field is 0x48d15.
constexpr vof_reloc_howto HI22(unsigned type, const char *name) {
  return H(type, 2, 22, 10, NONE, false, true, 0x3fffff, GEN, name);
}
// The low 10 bits that complete a HI22 field. For 0x12345678 they are 0x278, and (0x48d15 << 10) +
// 0x278 gives the value back. Overflow is not checked because larger values are normal here; the
// upper bits belong to the partner relocation.
constexpr vof_reloc_howto LO10(unsigned type, const char *name) {
  return H(type, 2, 10, 0, NONE, false, true, 0x3ff, GEN, name);
}
// A PC-relative call. Instructions are 4-byte aligned, so the displacement is stored without its
// two low bits, and 30 signed bits reach 2 GiB either way.
constexpr vof_reloc_howto CALL30(unsigned type, const char *name) {
  return H(type, 2, 30, 2, SIGN, true, true, 0x3fffffff, GEN, name);
}
// Keeps the number and name known to the lookups while applying the relocation yields
// RELOC_NOT_SUPPORTED. Without such a row the later entries would move to wrong indices.
constexpr vof_reloc_howto UNSUPPORTED(unsigned type, const char *name) {
  return H(type, 0, 0, 0, NONE, false, true, 0, UNSUP, name);
}

}  // namespace

// The row at index i must describe relocation i, since row_of indexes without comparing types; the
// placeholder at 42 keeps R_SPARC_7 at 43. A 64-bit value is split over four rows: HH22 takes bits
// 42 to 63, HM10 bits 32 to 41, LM22 bits 10 to 31 and LO10 bits 0 to 9. H44, M44 and L44 split a
// 44-bit value at bits 22 and 12. WDISP16 and WDISP10 have a zero mask because their fields are
// not contiguous and their special functions do the masking.
const vof_reloc_howto sparc_elf_howtos[89] = {
    H(R_SPARC_NONE, 3, 0, 0, NONE, false, true, 0, GEN, "R_SPARC_NONE"),
    H(R_SPARC_8, 0, 8, 0, BITF, false, true, 0xff, GEN, "R_SPARC_8"),
    H(R_SPARC_16, 1, 16, 0, BITF, false, true, 0xffff, GEN, "R_SPARC_16"),
    W32(R_SPARC_32, "R_SPARC_32"),
    H(R_SPARC_DISP8, 0, 8, 0, SIGN, true, true, 0xff, GEN, "R_SPARC_DISP8"),
    H(R_SPARC_DISP16, 1, 16, 0, SIGN, true, true, 0xffff, GEN, "R_SPARC_DISP16"),
    H(R_SPARC_DISP32, 2, 32, 0, SIGN, true, true, 0xffffffff, GEN, "R_SPARC_DISP32"),
    CALL30(R_SPARC_WDISP30, "R_SPARC_WDISP30"),
    H(R_SPARC_WDISP22, 2, 22, 2, SIGN, true, true, 0x3fffff, GEN, "R_SPARC_WDISP22"),
    HI22(R_SPARC_HI22, "R_SPARC_HI22"),
    H(R_SPARC_22, 2, 22, 0, BITF, false, true, 0x3fffff, GEN, "R_SPARC_22"),
    H(R_SPARC_13, 2, 13, 0, BITF, false, true, 0x1fff, GEN, "R_SPARC_13"),
    LO10(R_SPARC_LO10, "R_SPARC_LO10"),
    LO10(R_SPARC_GOT10, "R_SPARC_GOT10"),
    H(R_SPARC_GOT13, 2, 13, 0, SIGN, false, true, 0x1fff, GEN, "R_SPARC_GOT13"),
    HI22(R_SPARC_GOT22, "R_SPARC_GOT22"),
    H(R_SPARC_PC10, 2, 10, 0, NONE, true, true, 0x3ff, GEN, "R_SPARC_PC10"),
    H(R_SPARC_PC22, 2, 22, 10, BITF, true, true, 0x3fffff, GEN, "R_SPARC_PC22"),
    CALL30(R_SPARC_WPLT30, "R_SPARC_WPLT30"),
    M(R_SPARC_COPY, "R_SPARC_COPY"),
    M(R_SPARC_GLOB_DAT, "R_SPARC_GLOB_DAT"),
    M(R_SPARC_JMP_SLOT, "R_SPARC_JMP_SLOT"),
    M(R_SPARC_RELATIVE, "R_SPARC_RELATIVE"),
    W32(R_SPARC_UA32, "R_SPARC_UA32"),
    W32(R_SPARC_PLT32, "R_SPARC_PLT32"),
    UNSUPPORTED(R_SPARC_HIPLT22, "R_SPARC_HIPLT22"),
    UNSUPPORTED(R_SPARC_LOPLT10, "R_SPARC_LOPLT10"),
    UNSUPPORTED(R_SPARC_PCPLT32, "R_SPARC_PCPLT32"),
    UNSUPPORTED(R_SPARC_PCPLT22, "R_SPARC_PCPLT22"),
    UNSUPPORTED(R_SPARC_PCPLT10, "R_SPARC_PCPLT10"),
    H(R_SPARC_10, 2, 10, 0, BITF, false, true, 0x3ff, GEN, "R_SPARC_10"),
    H(R_SPARC_11, 2, 11, 0, BITF, false, true, 0x7ff, GEN, "R_SPARC_11"),
    W64(R_SPARC_64, "R_SPARC_64"),
    H(R_SPARC_OLO10, 2, 13, 0, SIGN, false, true, 0x1fff, UNSUP, "R_SPARC_OLO10"),
    H(R_SPARC_HH22, 2, 22, 42, UNS, false, true, 0x3fffff, GEN, "R_SPARC_HH22"),
    H(R_SPARC_HM10, 2, 10, 32, NONE, false, true, 0x3ff, GEN, "R_SPARC_HM10"),
    HI22(R_SPARC_LM22, "R_SPARC_LM22"),
    H(R_SPARC_PC_HH22, 2, 22, 42, UNS, true, true, 0x3fffff, GEN, "R_SPARC_PC_HH22"),
    H(R_SPARC_PC_HM10, 2, 10, 32, NONE, true, true, 0x3ff, GEN, "R_SPARC_PC_HM10"),
    H(R_SPARC_PC_LM22, 2, 22, 10, NONE, true, true, 0x3fffff, GEN, "R_SPARC_PC_LM22"),
    H(R_SPARC_WDISP16, 2, 16, 2, SIGN, true, true, 0, sparc_reloc_wdisp16_apply, "R_SPARC_WDISP16"),
    H(R_SPARC_WDISP19, 2, 19, 2, SIGN, true, true, 0x7ffff, GEN, "R_SPARC_WDISP19"),
    M(R_SPARC_UNUSED_42, "R_SPARC_UNUSED_42"),
    H(R_SPARC_7, 2, 7, 0, BITF, false, true, 0x7f, GEN, "R_SPARC_7"),
    H(R_SPARC_5, 2, 5, 0, BITF, false, true, 0x1f, GEN, "R_SPARC_5"),
    H(R_SPARC_6, 2, 6, 0, BITF, false, true, 0x3f, GEN, "R_SPARC_6"),
    H(R_SPARC_DISP64, 4, 64, 0, SIGN, true, true, ALL_ONES, GEN, "R_SPARC_DISP64"),
    W64(R_SPARC_PLT64, "R_SPARC_PLT64"),
    H(R_SPARC_HIX22, 4, 0, 0, BITF, false, false, ALL_ONES, HIX, "R_SPARC_HIX22"),
    H(R_SPARC_LOX10, 4, 0, 0, NONE, false, false, ALL_ONES, LOX, "R_SPARC_LOX10"),
    H(R_SPARC_H44, 2, 22, 22, UNS, false, false, 0x3fffff, GEN, "R_SPARC_H44"),
    H(R_SPARC_M44, 2, 10, 12, NONE, false, false, 0x3ff, GEN, "R_SPARC_M44"),
    H(R_SPARC_L44, 2, 13, 0, NONE, false, false, 0xfff, GEN, "R_SPARC_L44"),
    H(R_SPARC_REGISTER, 4, 0, 0, BITF, false, false, ALL_ONES, UNSUP, "R_SPARC_REGISTER"),
    W64(R_SPARC_UA64, "R_SPARC_UA64"),
    H(R_SPARC_UA16, 1, 16, 0, BITF, false, true, 0xffff, GEN, "R_SPARC_UA16"),
    HI22(R_SPARC_TLS_GD_HI22, "R_SPARC_TLS_GD_HI22"),
    LO10(R_SPARC_TLS_GD_LO10, "R_SPARC_TLS_GD_LO10"),
    M(R_SPARC_TLS_GD_ADD, "R_SPARC_TLS_GD_ADD"),
    CALL30(R_SPARC_TLS_GD_CALL, "R_SPARC_TLS_GD_CALL"),
    HI22(R_SPARC_TLS_LDM_HI22, "R_SPARC_TLS_LDM_HI22"),
    LO10(R_SPARC_TLS_LDM_LO10, "R_SPARC_TLS_LDM_LO10"),
    M(R_SPARC_TLS_LDM_ADD, "R_SPARC_TLS_LDM_ADD"),
    CALL30(R_SPARC_TLS_LDM_CALL, "R_SPARC_TLS_LDM_CALL"),
    H(R_SPARC_TLS_LDO_HIX22, 2, 0, 0, BITF, false, false, 0x3fffff, HIX, "R_SPARC_TLS_LDO_HIX22"),
    H(R_SPARC_TLS_LDO_LOX10, 2, 0, 0, NONE, false, false, 0x3ff, LOX, "R_SPARC_TLS_LDO_LOX10"),
    M(R_SPARC_TLS_LDO_ADD, "R_SPARC_TLS_LDO_ADD"),
    HI22(R_SPARC_TLS_IE_HI22, "R_SPARC_TLS_IE_HI22"),
    LO10(R_SPARC_TLS_IE_LO10, "R_SPARC_TLS_IE_LO10"),
    M(R_SPARC_TLS_IE_LD, "R_SPARC_TLS_IE_LD"),
    M(R_SPARC_TLS_IE_LDX, "R_SPARC_TLS_IE_LDX"),
    M(R_SPARC_TLS_IE_ADD, "R_SPARC_TLS_IE_ADD"),
    H(R_SPARC_TLS_LE_HIX22, 2, 0, 0, BITF, false, false, 0x3fffff, HIX, "R_SPARC_TLS_LE_HIX22"),
    H(R_SPARC_TLS_LE_LOX10, 2, 0, 0, NONE, false, false, 0x3ff, LOX, "R_SPARC_TLS_LE_LOX10"),
    M(R_SPARC_TLS_DTPMOD32, "R_SPARC_TLS_DTPMOD32"),
    M(R_SPARC_TLS_DTPMOD64, "R_SPARC_TLS_DTPMOD64"),
    W32(R_SPARC_TLS_DTPOFF32, "R_SPARC_TLS_DTPOFF32"),
    W64(R_SPARC_TLS_DTPOFF64, "R_SPARC_TLS_DTPOFF64"),
    M(R_SPARC_TLS_TPOFF32, "R_SPARC_TLS_TPOFF32"),
    M(R_SPARC_TLS_TPOFF64, "R_SPARC_TLS_TPOFF64"),
    H(R_SPARC_GOTDATA_HIX22, 2, 0, 0, BITF, false, false, 0x3fffff, HIX, "R_SPARC_GOTDATA_HIX22"),
    H(R_SPARC_GOTDATA_LOX10, 2, 0, 0, NONE, false, false, 0x3ff, LOX, "R_SPARC_GOTDATA_LOX10"),
    H(R_SPARC_GOTDATA_OP_HIX22, 2, 0, 0, BITF, false, false, 0x3fffff, HIX,
      "R_SPARC_GOTDATA_OP_HIX22"),
    H(R_SPARC_GOTDATA_OP_LOX10, 2, 0, 0, NONE, false, false, 0x3ff, LOX,
      "R_SPARC_GOTDATA_OP_LOX10"),
    M(R_SPARC_GOTDATA_OP, "R_SPARC_GOTDATA_OP"),
    H(R_SPARC_H34, 2, 22, 12, UNS, false, false, 0x3fffff, GEN, "R_SPARC_H34"),
    W32(R_SPARC_SIZE32, "R_SPARC_SIZE32"),
    W64(R_SPARC_SIZE64, "R_SPARC_SIZE64"),
    H(R_SPARC_WDISP10, 2, 10, 2, SIGN, true, true, 0, sparc_reloc_wdisp10_apply, "R_SPARC_WDISP10"),
};

// A marker like R_SPARC_JMP_SLOT, kept as a separate object because its number, 248, lies beyond
// the table.
const vof_reloc_howto sparc_jmp_irel_howto = M(R_SPARC_JMP_IREL, "R_SPARC_JMP_IREL");
const vof_reloc_howto sparc_irelative_howto = M(R_SPARC_IRELATIVE, "R_SPARC_IRELATIVE");
// The special function is null here, unlike in the table rows, so code that calls through a howto
// has to test the pointer first.
const vof_reloc_howto sparc_vtinherit_howto =
    H(R_SPARC_GNU_VTINHERIT, 2, 0, 0, NONE, false, false, 0, nullptr, "R_SPARC_GNU_VTINHERIT");
// Has no field bits and a zero mask as well, but goes through the ELF vtable function instead of a
// null pointer.
const vof_reloc_howto sparc_vtentry_howto = H(R_SPARC_GNU_VTENTRY, 2, 0, 0, NONE, false, false, 0,
                                              _vof_elf_vtable_reloc_fn, "R_SPARC_GNU_VTENTRY");
// Same field as R_SPARC_32; nothing in the row itself says how the bytes are ordered.
const vof_reloc_howto sparc_rev32_howto = W32(R_SPARC_REV32, "R_SPARC_REV32");

// The order of entries doesn't matter to the result as long as each code appears once. Six of the
// 94 rows have no generic code and can't be reached from here: the five built by UNSUPPORTED and
// R_SPARC_UNUSED_42. A new entry also needs the array size raised here and in the header.
const sparc_reloc_map sparc_reloc_code_map[88] = {
    {VOF_RELOC_NONE, R_SPARC_NONE},
    {VOF_RELOC_16, R_SPARC_16},
    {VOF_RELOC_16_PCREL, R_SPARC_DISP16},
    {VOF_RELOC_8, R_SPARC_8},
    {VOF_RELOC_8_PCREL, R_SPARC_DISP8},
    {VOF_RELOC_32_PCREL, R_SPARC_DISP32},
    {VOF_RELOC_32_PCREL_S2, R_SPARC_WDISP30},
    {VOF_RELOC_32, R_SPARC_32},
    {VOF_RELOC_64, R_SPARC_64},
    {VOF_RELOC_64_PCREL, R_SPARC_DISP64},
    {VOF_RELOC_HI22, R_SPARC_HI22},
    {VOF_RELOC_LO10, R_SPARC_LO10},
    {VOF_RELOC_VTABLE_INHERIT, R_SPARC_GNU_VTINHERIT},
    {VOF_RELOC_VTABLE_ENTRY, R_SPARC_GNU_VTENTRY},
    {VOF_RELOC_SPARC_WDISP22, R_SPARC_WDISP22},
    {VOF_RELOC_SPARC22, R_SPARC_22},
    {VOF_RELOC_SPARC13, R_SPARC_13},
    {VOF_RELOC_SPARC_GOT10, R_SPARC_GOT10},
    {VOF_RELOC_SPARC_GOT13, R_SPARC_GOT13},
    {VOF_RELOC_SPARC_GOT22, R_SPARC_GOT22},
    {VOF_RELOC_SPARC_PC10, R_SPARC_PC10},
    {VOF_RELOC_SPARC_PC22, R_SPARC_PC22},
    {VOF_RELOC_SPARC_WPLT30, R_SPARC_WPLT30},
    {VOF_RELOC_SPARC_COPY, R_SPARC_COPY},
    {VOF_RELOC_SPARC_GLOB_DAT, R_SPARC_GLOB_DAT},
    {VOF_RELOC_SPARC_JMP_SLOT, R_SPARC_JMP_SLOT},
    {VOF_RELOC_SPARC_RELATIVE, R_SPARC_RELATIVE},
    {VOF_RELOC_SPARC_UA16, R_SPARC_UA16},
    {VOF_RELOC_SPARC_UA32, R_SPARC_UA32},
    {VOF_RELOC_SPARC_UA64, R_SPARC_UA64},
    {VOF_RELOC_SPARC_GOTDATA_HIX22, R_SPARC_GOTDATA_HIX22},
    {VOF_RELOC_SPARC_GOTDATA_LOX10, R_SPARC_GOTDATA_LOX10},
    {VOF_RELOC_SPARC_GOTDATA_OP_HIX22, R_SPARC_GOTDATA_OP_HIX22},
    {VOF_RELOC_SPARC_GOTDATA_OP_LOX10, R_SPARC_GOTDATA_OP_LOX10},
    {VOF_RELOC_SPARC_GOTDATA_OP, R_SPARC_GOTDATA_OP},
    {VOF_RELOC_SPARC_JMP_IREL, R_SPARC_JMP_IREL},
    {VOF_RELOC_SPARC_IRELATIVE, R_SPARC_IRELATIVE},
    {VOF_RELOC_SPARC_10, R_SPARC_10},
    {VOF_RELOC_SPARC_11, R_SPARC_11},
    {VOF_RELOC_SPARC_OLO10, R_SPARC_OLO10},
    {VOF_RELOC_SPARC_HH22, R_SPARC_HH22},
    {VOF_RELOC_SPARC_HM10, R_SPARC_HM10},
    {VOF_RELOC_SPARC_LM22, R_SPARC_LM22},
    {VOF_RELOC_SPARC_PC_HH22, R_SPARC_PC_HH22},
    {VOF_RELOC_SPARC_PC_HM10, R_SPARC_PC_HM10},
    {VOF_RELOC_SPARC_PC_LM22, R_SPARC_PC_LM22},
    {VOF_RELOC_SPARC_WDISP16, R_SPARC_WDISP16},
    {VOF_RELOC_SPARC_WDISP19, R_SPARC_WDISP19},
    {VOF_RELOC_SPARC_7, R_SPARC_7},
    {VOF_RELOC_SPARC_6, R_SPARC_6},
    {VOF_RELOC_SPARC_5, R_SPARC_5},
    {VOF_RELOC_SPARC_PLT32, R_SPARC_PLT32},
    {VOF_RELOC_SPARC_PLT64, R_SPARC_PLT64},
    {VOF_RELOC_SPARC_HIX22, R_SPARC_HIX22},
    {VOF_RELOC_SPARC_LOX10, R_SPARC_LOX10},
    {VOF_RELOC_SPARC_H44, R_SPARC_H44},
    {VOF_RELOC_SPARC_M44, R_SPARC_M44},
    {VOF_RELOC_SPARC_L44, R_SPARC_L44},
    {VOF_RELOC_SPARC_REGISTER, R_SPARC_REGISTER},
    {VOF_RELOC_SPARC_H34, R_SPARC_H34},
    {VOF_RELOC_SPARC_SIZE32, R_SPARC_SIZE32},
    {VOF_RELOC_SPARC_SIZE64, R_SPARC_SIZE64},
    {VOF_RELOC_SPARC_WDISP10, R_SPARC_WDISP10},
    {VOF_RELOC_SPARC_REV32, R_SPARC_REV32},
    {VOF_RELOC_SPARC_TLS_GD_HI22, R_SPARC_TLS_GD_HI22},
    {VOF_RELOC_SPARC_TLS_GD_LO10, R_SPARC_TLS_GD_LO10},
    {VOF_RELOC_SPARC_TLS_GD_ADD, R_SPARC_TLS_GD_ADD},
    {VOF_RELOC_SPARC_TLS_GD_CALL, R_SPARC_TLS_GD_CALL},
    {VOF_RELOC_SPARC_TLS_LDM_HI22, R_SPARC_TLS_LDM_HI22},
    {VOF_RELOC_SPARC_TLS_LDM_LO10, R_SPARC_TLS_LDM_LO10},
    {VOF_RELOC_SPARC_TLS_LDM_ADD, R_SPARC_TLS_LDM_ADD},
    {VOF_RELOC_SPARC_TLS_LDM_CALL, R_SPARC_TLS_LDM_CALL},
    {VOF_RELOC_SPARC_TLS_LDO_HIX22, R_SPARC_TLS_LDO_HIX22},
    {VOF_RELOC_SPARC_TLS_LDO_LOX10, R_SPARC_TLS_LDO_LOX10},
    {VOF_RELOC_SPARC_TLS_LDO_ADD, R_SPARC_TLS_LDO_ADD},
    {VOF_RELOC_SPARC_TLS_IE_HI22, R_SPARC_TLS_IE_HI22},
    {VOF_RELOC_SPARC_TLS_IE_LO10, R_SPARC_TLS_IE_LO10},
    {VOF_RELOC_SPARC_TLS_IE_LD, R_SPARC_TLS_IE_LD},
    {VOF_RELOC_SPARC_TLS_IE_LDX, R_SPARC_TLS_IE_LDX},
    {VOF_RELOC_SPARC_TLS_IE_ADD, R_SPARC_TLS_IE_ADD},
    {VOF_RELOC_SPARC_TLS_LE_HIX22, R_SPARC_TLS_LE_HIX22},
    {VOF_RELOC_SPARC_TLS_LE_LOX10, R_SPARC_TLS_LE_LOX10},
    {VOF_RELOC_SPARC_TLS_DTPMOD32, R_SPARC_TLS_DTPMOD32},
    {VOF_RELOC_SPARC_TLS_DTPMOD64, R_SPARC_TLS_DTPMOD64},
    {VOF_RELOC_SPARC_TLS_DTPOFF32, R_SPARC_TLS_DTPOFF32},
    {VOF_RELOC_SPARC_TLS_DTPOFF64, R_SPARC_TLS_DTPOFF64},
    {VOF_RELOC_SPARC_TLS_TPOFF32, R_SPARC_TLS_TPOFF32},
    {VOF_RELOC_SPARC_TLS_TPOFF64, R_SPARC_TLS_TPOFF64},
};

namespace {

// Maps a relocation number to its row without reporting anything, leaving that to the callers.
// Numbers 0 to 88 index the table, 248 to 252 select the separate objects, and everything else
// gives null: 88 returns the R_SPARC_WDISP10 row, while 89 falls through to the default case. A
// relocation added outside the table needs a case here, or both the type lookup and the code
// lookup will miss it.
const vof_reloc_howto *row_of(unsigned type) {
  if (type < R_SPARC_max_std) return &sparc_elf_howtos[type];
  switch (type) {
    case R_SPARC_JMP_IREL:
      return &sparc_jmp_irel_howto;
    case R_SPARC_IRELATIVE:
      return &sparc_irelative_howto;
    case R_SPARC_GNU_VTINHERIT:
      return &sparc_vtinherit_howto;
    case R_SPARC_GNU_VTENTRY:
      return &sparc_vtentry_howto;
    case R_SPARC_REV32:
      return &sparc_rev32_howto;
    default:
      return nullptr;
  }
}

}  // namespace

// Walks the map linearly and resolves the number found through row_of, so codes for the separate
// rows work like the others.
const vof_reloc_howto *_vof_sparc_elf_howto_for_code(vof *file, vof_reloc_code code) {
  // The uninitialized code skips the walk and goes straight to the error path, so it can never
  // match an entry.
  if (code != VOF_RELOC_UNINITIALIZED) {
    for (const sparc_reloc_map &m : sparc_reloc_code_map)
      if (m.code == code) return row_of(m.type);
  }
  // The number printed is the generic code, not an R_SPARC number, because no SPARC number is
  // known at this point.
  _vof_report_error("%pB: unsupported relocation type %#x", file, unsigned(code));
  vof_set_error(vof_error_bad_value);
  return nullptr;
}

// Searches the table first and then the separate rows listed below it. A miss is silent, unlike in
// the code and type lookups, so the caller decides whether it is an error. The name must not be
// null, since strcasecmp reads it.
const vof_reloc_howto *_vof_sparc_elf_howto_for_name(vof *, const char *r_name) {
  for (const vof_reloc_howto &h : sparc_elf_howtos)
    if (h.name != nullptr && strcasecmp(h.name, r_name) == 0) return &h;
  for (const vof_reloc_howto *h :
       {&sparc_vtinherit_howto, &sparc_vtentry_howto, &sparc_rev32_howto})
    if (strcasecmp(h->name, r_name) == 0) return h;
  return nullptr;
}

// The constant false lets a bool hook report the problem and fail in a single return statement.
bool _vof_sparc_elf_unsupported_type(vof *file, unsigned type) {
  _vof_report_error("%pB: unsupported relocation type %#x", file, type);
  vof_set_error(vof_error_bad_value);
  return false;
}

// Adds the error report that row_of leaves out. A caller that gets null needs no message of its
// own.
const vof_reloc_howto *_vof_sparc_elf_howto_for_type(vof *file, unsigned r_type) {
  const vof_reloc_howto *h = row_of(r_type);
  if (h == nullptr) (void)_vof_sparc_elf_unsupported_type(file, r_type);
  return h;
}

// The type comes from the r_info word of the record as read, so it may hold a number that has no
// row.
bool _vof_sparc_elf_set_howto(vof *file, vof_reloc_entry *entry, const elf_reloc_record *dst) {
  unsigned r_type = vof_elf32_r_type(dst->r_info);
  // Stored before the test, so a failed call leaves a null howto in the entry and not a stale one.
  entry->howto = _vof_sparc_elf_howto_for_type(file, r_type);
  if (entry->howto == nullptr) {
    // The type lookup has already set this same error; setting it again leaves the outcome
    // unchanged.
    vof_set_error(vof_error_bad_value);
    return false;
  }
  return true;
}

// Only the type in r_info decides the class, and the section is ignored. A null info or a null
// hash table is accepted; a hash table of another kind than ELF raises an assertion report.
int elf32_sparc_reloc_type_class(vof_link_info *info, vof_section *, const elf_reloc_record *rela) {
  // The SPARC link hash table arrives with the linker; until then the class
  // comes from the relocation number alone.
  if (info != nullptr && info->hash != nullptr && info->hash->kind != link_hash_table_elf)
    _vof_report_assertion(__FILE__, __LINE__);
  switch (vof_elf32_r_type(rela->r_info)) {
    case R_SPARC_IRELATIVE:
      return reloc_class_ifunc;
    case R_SPARC_RELATIVE:
      return reloc_class_relative;
    case R_SPARC_JMP_SLOT:
      return reloc_class_plt;
    case R_SPARC_COPY:
      return reloc_class_copy;
    default:
      return reloc_class_normal;
  }
}

// ---------------------------------------------------------------------------
// Special functions
// ---------------------------------------------------------------------------

namespace {

// What the preparation step hands to an apply function. The members are filled in only when the
// status is RELOC_OTHER.
struct Prepared {
  // The relocated value in bytes, already relative to the instruction for PC-relative rows. It is
  // not yet shifted or masked.
  vof_vma value;
  // The instruction word as it stands in the section, with the old field bits still in it.
  vof_vma insn;
};

// Does the work common to the instruction-patching functions. RELOC_OTHER serves as a private
// signal meaning that out is filled and the caller must patch the word; any other status is final
// and the callers return it unchanged. With an output file the relocation is being kept, so the
// section data is never touched; without one the value is computed here.
vof_reloc_status sparc_insn_reloc_prepare(vof *file, vof_reloc_entry *reloc_entry, asymbol *symbol,
                                          void *data, vof_section *input_section, vof *output,
                                          Prepared *out) {
  // A relocation kept against an ordinary symbol needs only its address moved to the section's
  // place in the output. This holds when no addend is stored in the section data, or when the
  // addend is zero.
  if (output != nullptr && (symbol->flags & SYM_SECTION) == 0 &&
      (!reloc_entry->howto->in_place || reloc_entry->addend == 0)) {
    reloc_entry->address += input_section->output_offset;
    return RELOC_OK;
  }
  // Other kept relocations, such as those against section symbols, are passed on to the generic
  // code.
  if (output != nullptr) return RELOC_CONTINUE;
  // When a file is not being written and a raw size is recorded, that size bounds the data;
  // otherwise the current size does. In the test that follows, comparing address with limit first
  // keeps the subtraction from wrapping. With a limit of 8, address 4 passes, while address 5
  // leaves only 3 bytes and is refused.
  vof_size_type limit = input_section->raw_size != 0 && file->direction != write_direction
                            ? input_section->raw_size
                            : input_section->size;
  // The instruction word must lie wholly inside the section.
  if (reloc_entry->address > limit || limit - reloc_entry->address < 4) return RELOC_OUT_OF_RANGE;
  vof_section *ssec = symbol->section;
  vof_vma relocation = symbol->value;
  // A symbol without a section contributes just its value, and a section without an output section
  // adds only its output offset.
  if (ssec != nullptr) {
    if (ssec->output_section != nullptr) relocation += ssec->output_section->vma;
    relocation += ssec->output_offset;
  }
  relocation += reloc_entry->addend;
  // Subtracts the final address of the instruction itself. For a target at 0x2000 and an
  // instruction at offset 0x10 of a section placed at 0x1000, the value is 0x2000 - 0x1010 =
  // 0xff0. A backward target wraps in unsigned arithmetic, which the callers undo with a signed
  // cast.
  if (reloc_entry->howto->pc_relative) {
    if (input_section->output_section != nullptr) relocation -= input_section->output_section->vma;
    relocation -= input_section->output_offset;
    relocation -= reloc_entry->address;
  }
  out->value = relocation;
  // Reads 4 bytes in the byte order of the file's vector, whatever size the howto row gives;
  // R_SPARC_HIX22, for one, has the 64-bit size code.
  out->insn = file->vector->data_get32(static_cast<uint8_t *>(data) + reloc_entry->address);
  return RELOC_OTHER;
}

// Writes the word back in the same byte order it was read in. There is no bounds check here, so
// the address must be one that the preparation step has accepted.
void store_insn(vof *file, void *data, vof_vma address, vof_vma insn) {
  file->vector->data_put32(insn & 0xffffffff, static_cast<uint8_t *>(data) + address);
}

}  // namespace

// Patches a branch whose 16-bit word displacement is split in two: bits 14 and 15 go to
// instruction bits 20 and 21, and the low 14 bits stay at the bottom. For a value of 0x10004, v is
// 0x4001 and the field bits become 0x100000 | 0x1.
vof_reloc_status sparc_reloc_wdisp16_apply(vof *file, vof_reloc_entry *reloc_entry, asymbol *symbol,
                                           void *data, vof_section *input_section, vof *output,
                                           char **) {
  Prepared p{};
  vof_reloc_status status =
      sparc_insn_reloc_prepare(file, reloc_entry, symbol, data, input_section, output, &p);
  if (status != RELOC_OTHER) return status;
  vof_vma v = p.value >> 2;
  // The mask 0x303fff clears both parts of the old field first, as the new bits are merged with OR
  // and would otherwise mix with leftovers.
  vof_vma insn = (p.insn & ~vof_vma(0x303fff)) | ((v << 6) & 0x300000) | (v & 0x3fff);
  // The word is stored before the range is tested, so an overflow status still leaves the
  // truncated displacement in the section data.
  store_insn(file, data, reloc_entry->address, insn);
  auto sv = vof_signed_vma(p.value);
  return (sv < -0x40000 || sv > 0x3ffff) ? RELOC_OVERFLOW : RELOC_OK;
}

// The same scheme for a 10-bit word displacement: bits 8 and 9 go to instruction bits 19 and 20,
// and the low 8 bits to bits 5 to 12. For a value of 0x404, v is 0x101 and the field bits become
// 0x80000 | 0x20.
vof_reloc_status sparc_reloc_wdisp10_apply(vof *file, vof_reloc_entry *reloc_entry, asymbol *symbol,
                                           void *data, vof_section *input_section, vof *output,
                                           char **) {
  Prepared p{};
  vof_reloc_status status =
      sparc_insn_reloc_prepare(file, reloc_entry, symbol, data, input_section, output, &p);
  if (status != RELOC_OTHER) return status;
  vof_vma v = p.value >> 2;
  // The second shift also pushes bits 8 and 9 of v past bit 12; the mask 0x1fe0 removes them
  // there, since the first term has already placed them.
  vof_vma insn = (p.insn & ~vof_vma(0x181fe0)) | ((v << 11) & 0x180000) | ((v << 5) & 0x1fe0);
  store_insn(file, data, reloc_entry->address, insn);
  auto sv = vof_signed_vma(p.value);
  return (sv < -0x1000 || sv > 0xfff) ? RELOC_OVERFLOW : RELOC_OK;
}

// Stores bits 10 to 31 of the complemented value, for a sequence that sets the high part and then
// XORs in a negative immediate from the LOX10 partner. For -0x1000 the complement is 0xfff and the
// field is 3.
vof_reloc_status sparc_reloc_hix22_apply(vof *file, vof_reloc_entry *reloc_entry, asymbol *symbol,
                                         void *data, vof_section *input_section, vof *output,
                                         char **) {
  Prepared p{};
  vof_reloc_status status =
      sparc_insn_reloc_prepare(file, reloc_entry, symbol, data, input_section, output, &p);
  if (status != RELOC_OTHER) return status;
  vof_vma complement = ~p.value;
  vof_vma insn = (p.insn & ~vof_vma(0x3fffff)) | ((complement >> 10) & 0x3fffff);
  store_insn(file, data, reloc_entry->address, insn);
  // The pair can only build values whose upper 32 bits are all ones, which makes the complement
  // fit in 32 bits. A value of 0x1000 has a complement with high bits set and is reported as
  // overflow.
  return (complement >> 32) != 0 ? RELOC_OVERFLOW : RELOC_OK;
}

// Supplies the low 10 bits together with three ones in bits 10 to 12, so that the 13-bit immediate
// sign-extends to a negative number. For -0x1000 it is 0x1c00, or -0x400; XORed with the high part
// 3 << 10 = 0xc00, that gives -0x1000 again.
vof_reloc_status sparc_reloc_lox10_apply(vof *file, vof_reloc_entry *reloc_entry, asymbol *symbol,
                                         void *data, vof_section *input_section, vof *output,
                                         char **) {
  Prepared p{};
  vof_reloc_status status =
      sparc_insn_reloc_prepare(file, reloc_entry, symbol, data, input_section, output, &p);
  if (status != RELOC_OTHER) return status;
  vof_vma insn = (p.insn & ~vof_vma(0x1fff)) | (p.value & 0x3ff) | 0x1c00;
  store_insn(file, data, reloc_entry->address, insn);
  // No range test is needed here, because the upper bits are judged when the HIX22 partner is
  // applied.
  return RELOC_OK;
}

// Refuses in every case, even when relocations are only being kept for an output file, and leaves
// both entry and data untouched. Besides the UNSUPPORTED rows, R_SPARC_OLO10 and R_SPARC_REGISTER
// use it.
vof_reloc_status sparc_reloc_unsupported(vof *, vof_reloc_entry *, asymbol *, void *, vof_section *,
                                         vof *, char **) {
  return RELOC_NOT_SUPPORTED;
}
