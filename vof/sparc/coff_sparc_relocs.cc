// The relocation kinds of the "coff-sparc" vector: the howto table, the
// mapping from generic codes and from names, and the special function they
// share, which in a relocatable link only moves an entry with its section.
#include <strings.h>

#include "vof/coff/coff.h"

namespace {

// Builds the table of relocation kinds at compile time and offers three ways to look a row up: by
// generic code, by name and by the type number found in a file. Each row is made by row(), which
// turns a width of 1, 2, 4 or other bytes into size code 0, 1, 2 or 3 and attaches
// coff_sparc_reloc_hook. The lookups return pointers into the constant table, so callers must not
// free them, and they return null when nothing matches.
constexpr vof_reloc_howto row(uint32_t type, unsigned shift, unsigned bytes, unsigned bits,
                              bool pcrel, vof_overflow_check check, const char *name,
                              uint64_t dst_mask) {
  unsigned size_code = bytes == 1 ? 0 : bytes == 2 ? 1 : bytes == 4 ? 2 : 3;
  return vof_make_howto(type, shift, size_code, bits, pcrel, 0, check, coff_sparc_reloc_hook, name,
                        false, 0, dst_mask, true);
}

// Pairs a generic code with an index into coff_sparc_howto_table. Two codes may share a type, as
// VOF_RELOC_CTOR and VOF_RELOC_32 both give 3.
struct code_to_type {
  vof_reloc_code code;
  unsigned type;
};

// Searched in order; the first match wins.
constexpr code_to_type code_map[] = {
    {VOF_RELOC_NONE, 0},
    {VOF_RELOC_16, 2},
    {VOF_RELOC_8, 1},
    {VOF_RELOC_8_PCREL, 4},
    {VOF_RELOC_CTOR, 3},
    {VOF_RELOC_32, 3},
    {VOF_RELOC_32_PCREL, 6},
    {VOF_RELOC_HI22, 9},
    {VOF_RELOC_LO10, 12},
    {VOF_RELOC_32_PCREL_S2, 7},
    {VOF_RELOC_SPARC22, 10},
    {VOF_RELOC_SPARC13, 11},
    {VOF_RELOC_SPARC_GOT10, 13},
    {VOF_RELOC_SPARC_GOT13, 14},
    {VOF_RELOC_SPARC_GOT22, 15},
    {VOF_RELOC_SPARC_PC10, 16},
    {VOF_RELOC_SPARC_PC22, 17},
    {VOF_RELOC_SPARC_WPLT30, 18},
    {VOF_RELOC_SPARC_COPY, 19},
    {VOF_RELOC_SPARC_GLOB_DAT, 20},
    {VOF_RELOC_SPARC_JMP_SLOT, 21},
    {VOF_RELOC_SPARC_RELATIVE, 22},
    {VOF_RELOC_SPARC_WDISP22, 8},
};

}  // namespace

// The position of a row must equal its type number, because the lookups index the table directly.
// Shift and mask work together: for the value 0x12345678, HI22 shifts right by 10 and stores
// 0x48d15, and LO10 keeps the low ten bits, 0x278. WDISP30 shifts by 2, so a distance of 0x100
// bytes is stored as 0x40 words.
const vof_reloc_howto coff_sparc_howto_table[COFF_SPARC_RELOC_TYPES] = {
    row(0, 0, 0, 0, false, OVERFLOW_NONE, "R_SPARC_NONE", 0),
    row(1, 0, 1, 8, false, OVERFLOW_BITFIELD, "R_SPARC_8", 0xff),
    row(2, 0, 2, 16, false, OVERFLOW_BITFIELD, "R_SPARC_16", 0xffff),
    row(3, 0, 4, 32, false, OVERFLOW_BITFIELD, "R_SPARC_32", 0xffffffff),
    row(4, 0, 1, 8, true, OVERFLOW_SIGNED, "R_SPARC_DISP8", 0xff),
    row(5, 0, 2, 16, true, OVERFLOW_SIGNED, "R_SPARC_DISP16", 0xffff),
    row(6, 0, 4, 32, true, OVERFLOW_SIGNED, "R_SPARC_DISP32", 0xffffffff),
    row(7, 2, 4, 30, true, OVERFLOW_SIGNED, "R_SPARC_WDISP30", 0x3fffffff),
    row(8, 2, 4, 22, true, OVERFLOW_SIGNED, "R_SPARC_WDISP22", 0x3fffff),
    row(9, 10, 4, 22, false, OVERFLOW_NONE, "R_SPARC_HI22", 0x3fffff),
    row(10, 0, 4, 22, false, OVERFLOW_BITFIELD, "R_SPARC_22", 0x3fffff),
    row(11, 0, 4, 13, false, OVERFLOW_BITFIELD, "R_SPARC_13", 0x1fff),
    row(12, 0, 4, 10, false, OVERFLOW_NONE, "R_SPARC_LO10", 0x3ff),
    row(13, 0, 4, 10, false, OVERFLOW_BITFIELD, "R_SPARC_GOT10", 0x3ff),
    row(14, 0, 4, 13, false, OVERFLOW_BITFIELD, "R_SPARC_GOT13", 0x1fff),
    row(15, 10, 4, 22, false, OVERFLOW_BITFIELD, "R_SPARC_GOT22", 0x3fffff),
    row(16, 0, 4, 10, false, OVERFLOW_BITFIELD, "R_SPARC_PC10", 0x3ff),
    row(17, 0, 4, 22, false, OVERFLOW_BITFIELD, "R_SPARC_PC22", 0x3fffff),
    row(18, 0, 1, 0, false, OVERFLOW_NONE, "R_SPARC_WPLT30", 0),
    row(19, 0, 1, 0, false, OVERFLOW_NONE, "R_SPARC_COPY", 0),
    row(20, 0, 1, 0, false, OVERFLOW_NONE, "R_SPARC_GLOB_DAT", 0),
    row(21, 0, 1, 0, false, OVERFLOW_NONE, "R_SPARC_JMP_SLOT", 0),
    row(22, 0, 1, 0, false, OVERFLOW_NONE, "R_SPARC_RELATIVE", 0),
    row(23, 0, 1, 0, false, OVERFLOW_NONE, "R_SPARC_UA32", 0),
};

// A code that is not in the map gives null with no error set, so the caller has to report it.
const vof_reloc_howto *coff_sparc_howto_for_code(vof *, vof_reloc_code code) {
  for (const code_to_type &m : code_map)
    if (m.code == code) return &coff_sparc_howto_table[m.type];
  return nullptr;
}

// Compares without regard to case, so "r_sparc_hi22" finds row 9.
const vof_reloc_howto *coff_sparc_howto_for_name(vof *, const char *name) {
  if (!name) return nullptr;
  for (const vof_reloc_howto &h : coff_sparc_howto_table)
    if (strcasecmp(h.name, name) == 0) return &h;
  return nullptr;
}

const vof_reloc_howto *coff_sparc_howto_for_type(unsigned type) {
  // The type comes from a file and may be out of range, so it is checked before it is used as an
  // index.
  if (type >= COFF_SPARC_RELOC_TYPES) {
    _vof_report_assertion("coff-sparc", __LINE__);
    return nullptr;
  }
  return &coff_sparc_howto_table[type];
}

vof_reloc_status coff_sparc_reloc_hook(vof *, vof_reloc_entry *entry, asymbol *symbol, void *,
                                       vof_section *input_section, vof *output, char **) {
  // An entry at 0x10 in a section placed at offset 0x200 of its output section moves to 0x210, and
  // RELOC_OK ends the work on it. Without an output file, without a symbol, or for a section
  // symbol, RELOC_CONTINUE hands the entry back to the caller's ordinary processing.
  if (output && symbol && !(symbol->flags & SYM_SECTION)) {
    entry->address += input_section->output_offset;
    return RELOC_OK;
  }
  return RELOC_CONTINUE;
}
