// The ELF symbol reader: minimal symbols from the symbol tables and the
// library's synthetic PLT symbols, and the choice of how the file's DWARF
// is read.
#pragma once

struct objfile;
struct quick_symbol_lookup;
struct sym_fns;

// The reader tables: the registered one and the one an objfile switches
// to when it has DWARF to read lazily.  The debug-information readers make
// theirs (a name index's, stabs') with make_elf_sym_fns.
extern const sym_fns elf_sym_fns;
extern const sym_fns elf_sym_fns_lazy_psyms;
sym_fns make_elf_sym_fns(bool lazy, const quick_symbol_lookup *qf);

// Where no name index serves the DWARF: partial symbols, built on first
// need.
void elf_install_lazy_psyms(objfile *of);

void _initialize_elfread();
