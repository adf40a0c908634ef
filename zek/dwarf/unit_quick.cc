// The quick data of a unit served by a name index, made on first use.
#include "zek/dwarf/unit_quick.h"

#include <new>

#include "libmoru/obstack.h"
#include "zek/dwarf/units.h"
#include "zek/symtab/objfiles.h"

unit_quick_data *unit_quick(dwarf2_per_cu_data *unit) {
  // A type unit first met while another unit expands has none yet.
  if (unit->v == nullptr) {
    void *space = obstack_alloc(&unit->per_objfile->of->objfile_obstack, sizeof(unit_quick_data));
    unit->v = new (space) unit_quick_data{};
  }
  return static_cast<unit_quick_data *>(unit->v);
}
