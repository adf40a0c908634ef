// Address queries over the loaded object files: the section and the
// minimal symbol at a pc, the sections of the program space and the
// sections of symbols.  Tests install their own answers over the
// symbol_address_interface.
#pragma once

#include <cstdint>
#include <vector>

#include "zek/arch/symbols.h"
#include "zek/support/installed_interface.h"

struct objfile;

// The objfile section a bound minimal symbol lies in, or null.
obj_section *msymbol_obj_section(bound_minimal_symbol msym);
// Whether two objfile sections denote the same section (an executable's
// and its separate debug file's).
bool matching_obj_sections(const obj_section *first, const obj_section *second);

// Fills in the section index of a symbol of an objfile from its address
// when it is unknown (OF: its objfile, or null for the symbol's own).
symbol *fixup_symbol_section(symbol *sym, objfile *of);
// The section a symbol at ADDRESS lies in: the minimal symbol's of that
// name and address, else the first section holding the unrelocated
// address, else the first section.
void set_symbol_section_from_address(symbol *sym, uint64_t address, objfile *of);
// The section of the objfile holding an unrelocated address, or -1.
int objfile_section_holding(objfile *of, uint64_t address);

// Address lookups as the loaded object files answer them; tests install
// their own over them.
class symbol_address_interface {
 public:
  virtual ~symbol_address_interface() = default;
  virtual bound_minimal_symbol minimal_symbol_at_pc_in_section(uint64_t pc, obj_section *section);
  virtual obj_section *find_pc_section(uint64_t pc);
  // Every section of every object file of the current program space
  // (separate debug files skipped), and how many object files there are.
  virtual std::vector<obj_section *> program_space_sections();
  virtual int program_space_objfile_count();
};
symbol_address_interface &symbol_address_hooks();

// The best minimal symbol at or before the pc in the section (any section
// when null).
bound_minimal_symbol minimal_symbol_at_pc_in_section(uint64_t pc, obj_section *section);
obj_section *find_pc_section(uint64_t pc);
std::vector<obj_section *> program_space_sections();
int program_space_objfile_count();
// Whether the pc lies in a section of that name.
bool pc_in_named_section(uint64_t pc, const char *name);
