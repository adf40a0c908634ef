// What the reader notes, while it reads a unit, of LLVM's 32-bit SPARC
// locations made of the words of 64-bit values: their pieces and what
// their DIEs tell of the function, for the proof of their word order
// (llvm_sparc_word_order.h) when they are first read.
#pragma once

struct die_info;
struct dwarf2_cu;
struct symbol;

// Notes SYM's location (just decoded from DIE, a parameter or variable of
// a function or of a block or inlined call in one) for its proof where
// its unit is LLVM's 32-bit SPARC code and the location names registers
// or frame slots for the words of a 64-bit scalar, or of the 64-bit
// scalar members of a record; otherwise leaves it.
void dwarf_fix_llvm_sparc_word_order(die_info *die, symbol *sym, dwarf2_cu *cu);
