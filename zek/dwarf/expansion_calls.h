// The expansion's calls that the readers of function, structure and name
// DIEs make back into it (zek/dwarf/expand.h) for the DIEs they hold, so
// that they need not reach all the expansion reaches.  The reader's
// installer sets them before any unit is read.
#pragma once

#include <cstddef>
#include <cstdint>

struct attribute;
struct die_info;
struct dwarf2_cu;
struct obstack;
struct symbol;
struct type;

// A DW_AT_const_value decoded for a value of type t: a location baton
// (an address), else bytes (blocks and strings, size bytes long), else the
// integer.  name is for the complaints; batons go on the storage.
struct dwarf2_locexpr_baton;
struct dwarf_const_value {
  int64_t value = 0;
  const unsigned char *bytes = nullptr;
  size_t size = 0;
  dwarf2_locexpr_baton *baton = nullptr;
  bool unreadable = false;  // a string form whose string could not be read
};

struct dwarf_expansion_calls {
  // Processes one DIE by its tag.
  void (*process_die)(die_info *die, dwarf2_cu *cu) = nullptr;
  // The DIE's full symbol (SPACE: the record to fill, or null for a new one).
  symbol *(*new_symbol)(die_info *die, type *t, dwarf2_cu *cu, symbol *space) = nullptr;
  dwarf_const_value (*const_value_attr)(const attribute *attr, type *t, const char *name,
                                        obstack *storage, dwarf2_cu *cu) = nullptr;
};
dwarf_expansion_calls &expansion_calls();
