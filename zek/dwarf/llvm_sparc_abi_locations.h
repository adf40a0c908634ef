// Locations LLVM's 32-bit SPARC code gets short of what the ABI says,
// completed as a variable's location is read: the local a function
// returns by value, which lives where the struct-return slot points, a
// 64-bit argument split between %i5 and the caller's stack, and an
// aggregate argument passed on the stack, which is its address.
#pragma once

struct die_info;
struct dwarf2_cu;
struct symbol;

struct type;

// T through its typedefs, without resolving anything (DIEs are still
// being read where this is asked).
type *llvm_sparc_strip_typedefs(type *t);

// Whether T (through its typedefs) is a 64-bit integer, character,
// enumeration, subrange or floating type, which LLVM keeps in two words.
bool llvm_sparc_two_word_scalar(type *t);

// The register FN's frame base is, when it is %fp or %sp itself (as
// LLVM writes it), else -1.
int llvm_sparc_frame_base_register(die_info *fn, dwarf2_cu *cu);

// SYM, the variable of DIE just decoded: where LLVM describes the
// struct a function returns as the struct-return slot itself
// (DW_OP_fbreg 64 over %fp or %sp), it is read through that slot.
void dwarf_fix_llvm_sparc_struct_return_local(die_info *die, symbol *sym, dwarf2_cu *cu);

// SYM, the parameter of DIE just decoded: a 64-bit scalar that LLVM
// places in %i5 alone from the function's entry (its whole location, or
// its list's first entry from there) gets its second word from the
// caller's stack, [%fp+92], where the ABI passes it.
void dwarf_fix_llvm_sparc_split_argument(die_info *die, symbol *sym, dwarf2_cu *cu);

// SYM, the parameter of DIE just decoded: a structure, union or quad
// float that LLVM places at an argument word on the caller's stack
// (DW_OP_fbreg 92 and up over %fp) is where that word points: the ABI
// passes such arguments by address, and the word holds it.
void dwarf_fix_llvm_sparc_stack_aggregate_argument(die_info *die, symbol *sym, dwarf2_cu *cu);
