// LLVM's 32-bit SPARC code describes a 64-bit value that came in as an
// argument in two registers low word first ("%i1 piece 4, %i0 piece 4"),
// where DWARF lists pieces in memory order, high word first on SPARC; the
// values it computes, and an argument it reaches through the register it
// was copied to across blocks, it lists in memory order.  The two look
// alike, so the reader proves the order from the code: it follows the
// function's incoming argument words from its entry and puts the pieces
// in memory order where they hold an argument's words low word first, or
// makes them optimized out where that cannot be proved.
#pragma once

struct die_info;
struct dwarf2_cu;
struct symbol;

// Rewrites SYM's location (just decoded from DIE, a parameter or variable
// of a function or of a block or inlined call in one) where its unit is
// LLVM's 32-bit SPARC code and the location names registers or frame
// slots for the words of a 64-bit scalar, or of the 64-bit scalar members
// of a record; otherwise leaves it.
void dwarf_fix_llvm_sparc_word_order(die_info *die, symbol *sym, dwarf2_cu *cu);

// What the reader keeps of the function it looked at last.
struct word_order_proof;
