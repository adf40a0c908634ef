// clang's SPARC code describes a 64-bit argument still in the registers it
// came in with its two word pieces in the order of the value's bits, low
// word first, where DWARF lists pieces in memory order (the high word
// first on big-endian SPARC).  The reader puts such pieces in memory order
// as it reads the parameter's location.
#pragma once

struct die_info;
struct dwarf2_cu;
struct symbol;

// Rewrites SYM's location (just decoded from DIE, a parameter of a
// function) into memory order where its unit is clang's 32-bit SPARC code
// and the location has the argument's known shape; otherwise leaves it.
void dwarf_fix_argument_word_order(die_info *die, symbol *sym, dwarf2_cu *cu);
