// clang's SPARC debug information made right as written, from what its
// verbose comments (!DEBUG_VALUE, the DWARF's attribute names) and the
// code between its labels show:
//  - 64-bit values' word pieces in memory order (high word first).
//    clang writes them in the order of the fragments' offsets, which is
//    memory order for most bindings but not for an argument's first
//    binding (it names the low word fragment 0) nor for a pair spilled
//    whole (it puts fragment 0 at the slot's second word);
//  - a list entry ended where clang binds the variable again;
//  - ranges clear of the delay slots that fill or overwrite their
//    registers or frame words (clang's labels stay where they were when
//    its filler moved an instruction into a slot);
//  - the deref of a value described by the word that holds its address
//    (the struct-return local, a record argument on the stack), and the
//    second word of an 8-byte argument split between %i5 and the stack.
// The unit's producer then states the step after clang's text, so that
// a reader knows the DWARF needs none of its LLVM corrections.
#pragma once

#include <string>
#include <string_view>

// TEXT with its debug information so written; sets *CHANGED when it
// was.  Text without verbose comments, or whose DWARF it does not
// follow, comes back as it was.
std::string mend_location_lists(std::string_view text, bool *changed);
