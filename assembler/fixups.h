// Fixups: bytes whose value is settled at the end of assembly, either into
// the bytes or into a relocation of the object.
#pragma once

#include "assembler/as.h"

// Fixups are bounded per run: each costs far more memory than the bytes it
// covers, so a short source (".space 0x1000000, sym", a repeated ".word
// sym") could otherwise ask for gigabytes.  Two million is far past what a
// real source makes; past it the run ends.
constexpr int max_fixups = 1 << 21;
int64_t fixups_left();

fixup *fix_new_expression(frag *f, int64_t where, unsigned size, const expression_value &e,
                          bool pcrel, int reloc_kind);
fixup *fix_new_symbol(frag *f, int64_t where, unsigned size, asm_symbol *s, int64_t offset,
                      bool pcrel, int reloc_kind);
void number_to_chars_bigendian(uint8_t *bytes, uint64_t value, unsigned n);
