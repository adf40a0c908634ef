// Overlays: sections that share a run address while each keeps its own
// load address.  The mapped state per objfile section, the address
// translations symbol lookup and memory access use, the "overlay"
// commands and the reader of the inferior's overlay table.
#pragma once

#include <cstdint>

#include "vof/section.h"
#include "zek/inferior/progspace.h"
#include "zek/symtab/objfiles.h"

struct obj_section;

// 0 off, 1 manual, 2 automatic.
// Overlay debugging and whether the cached mapping is stale.  A fresh
// session has those start-up left.
struct overlay_settings {
  int overlay_debugging = 0;
  int overlay_cache_invalid = 0;
};
extern overlay_settings overlay_config;
// Set after a load: the next automatic query forgets every mapped state.

bool is_overlay_section(const obj_section *section);
bool overlay_section_is_mapped(obj_section *section);
bool pc_in_overlay_load_range(uint64_t pc, const obj_section *section);
bool pc_in_overlay_run_range(uint64_t pc, const obj_section *section);
uint64_t overlay_load_address(uint64_t pc, const obj_section *section);
uint64_t overlay_run_address(uint64_t pc, const obj_section *section);
uint64_t overlay_address_for_symbol(uint64_t address, obj_section *section);
obj_section *overlay_section_at_pc(uint64_t pc);
obj_section *mapped_overlay_section_at_pc(uint64_t pc);

// Every section of every objfile, in order, until F returns true.
template <typename F>
void for_each_section(F &&f) {
  for (objfile *of : current_program_space()->objfiles)
    for (obj_section &os : of->sections)
      if (os.the_vof_section && !vof_is_const_section(os.the_vof_section))
        if (f(os)) return;
}

void _initialize_overlay();
