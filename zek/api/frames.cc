// What the front ends show of a frame: see frames.h.
#include "zek/api/frames.h"

#include "zek/symtab/symtab.h"

bool frame_lists_symbol(const symbol *sym) {
  switch (sym->aclass()) {
    case LOC_STATIC:
    case LOC_REGISTER:
    case LOC_ARG:
    case LOC_REF_ARG:
    case LOC_REGPARM_ADDR:
    case LOC_LOCAL:
    case LOC_COMPUTED:
      return true;
    default:
      return false;
  }
}
