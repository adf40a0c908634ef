// The keys the names pass files a unit's names under and a lookup asks
// for: the last component of a name, up to its template arguments or
// parameters, hashed.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The key of a name: names that can match share it; 0 where a name could
// match names of any key (an operator, brackets that do not pair).
uint64_t dwarf_psymbol_name_key(std::string_view name);

// The NUL-terminated string at the start of BYTES and its key, in one
// pass over it for a plain identifier; false when no NUL ends it there.
bool names_string_key(std::span<const uint8_t> bytes, std::string_view *name, uint64_t *key);

// A key folded to the 32 bits the pass keeps of it (never 0).
inline uint32_t names_slot_key(uint64_t key) {
  auto low = uint32_t(key ^ key >> 32);
  return low ? low : 1;
}

// The key a tag (struct, union, enum) is filed under in a language where
// no lookup of other names finds one (C): a lookup that no tag answers
// passes over the units that have the name as a tag only.
inline uint64_t dwarf_psymbol_tag_key(uint64_t key) {
  uint64_t salted = key ^ 0x243f6a8885a308d3ull;
  return salted ? salted : 1;
}
