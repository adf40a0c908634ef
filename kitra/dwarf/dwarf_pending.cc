// Displays not written yet.
#include <cstdio>
#include "kitra/dwarf/dwarf_units.h"
// Placeholders that print nothing: the show and read functions return 0, the lookup finds no set,
// and loading and resetting have no effect.
int show_macinfo_section(dwarf_loaded_section *, void *) { return 0; }
int show_macro_section(dwarf_loaded_section *, void *) { return 0; }
int show_zek_index_section(dwarf_loaded_section *, void *) { return 0; }
int read_package_index(dwarf_loaded_section *, bool) { return 0; }
void load_package_indexes(void *) {}
const package_unit_set *find_package_set(uint64_t, bool) { return nullptr; }
void reset_package_indexes() {}
