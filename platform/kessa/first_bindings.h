// Which location-list entries of clang's SPARC assembly begin with a
// variable's first binding.  clang describes a 64-bit argument's first
// binding low word first and every later one in memory order, and the
// bytes of the two look alike; its verbose comments (!DEBUG_VALUE) tell
// them apart.  The stand-in writes the registers of an entry that begins
// with first bindings only as DW_OP_regx (which means what DW_OP_regN
// means), so that the debugger knows which order the pieces are in.
#pragma once

#include <string>
#include <string_view>

// TEXT with those entries' registers as DW_OP_regx; sets *CHANGED when
// one was.  Text without verbose comments, or whose DWARF it does not
// follow, comes back as it was.
std::string mark_first_bindings(std::string_view text, bool *changed);
