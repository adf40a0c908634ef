// The ELF symbol reader: minimal symbols from the symbol tables and the
// library's synthetic PLT symbols, and the choice of how the file's DWARF
// is read.
#pragma once

struct objfile;
struct sym_fns;

// The reader tables: the registered one, the one an objfile switches to
// when it has DWARF to read lazily, and those of a name index.
extern const sym_fns elf_sym_fns;
extern const sym_fns elf_sym_fns_lazy_psyms;
extern const sym_fns elf_sym_fns_zek_index;
extern const sym_fns elf_sym_fns_debug_names;

// Where no name index serves the DWARF: partial symbols, built on first
// need.
void elf_install_lazy_psyms(objfile *of);

void _initialize_elfread();
