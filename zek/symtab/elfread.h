// The ELF symbol reader: minimal symbols from the symbol tables and the
// library's synthetic PLT symbols, then the file's DWARF, stabs or CTF
// through the debug-information readers registered for them.
#pragma once

#include <memory>
#include <vector>

#include "zek/symtab/psymtab.h"

class probe;
struct objfile;

// The registered reader of ELF files.  Its read chooses the objfile's
// debug-information reader: DWARF's when the file has DWARF, else stabs',
// else CTF's, else the lookups of whatever partial symtabs there are.
class elf_symbol_reader final : public object_file_reader {
 public:
  void init(objfile *of) const override;
  const debug_info_reader *read(objfile *of, unsigned add_flags) const override;
  bool has_probes() const override;
  const std::vector<std::unique_ptr<probe>> &get_probes(objfile *of) const override;
};
extern const elf_symbol_reader elf_reader;

void _initialize_elfread();
