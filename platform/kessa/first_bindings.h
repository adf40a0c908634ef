// The word order of 64-bit values in clang's SPARC location lists.
// clang keeps such a value in two word fragments and writes its pieces
// in the order of the fragments' offsets, which is memory order (high
// word first) for most bindings, but not for an argument's first binding
// (it names the low word fragment 0) nor for a pair spilled whole (it
// puts fragment 0 at the slot's second word).  Its verbose comments
// (!DEBUG_VALUE) tell each fragment's register or slot, and the code
// between them which word each holds; from these the list is written in
// memory order, an entry ending where clang binds the variable again.
// The registers of an entry that begins with first bindings only are
// written as DW_OP_regx (which means what DW_OP_regN means): the
// debugger's own word-order check still looks for that.
#pragma once

#include <string>
#include <string_view>

// TEXT with its location lists so written; sets *CHANGED when one was.
// Text without verbose comments, or whose DWARF it does not follow,
// comes back as it was.
std::string mend_location_lists(std::string_view text, bool *changed);
