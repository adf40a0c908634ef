// The ELF symbol reader: minimal symbols from the symbol tables and the
// library's synthetic PLT symbols, and the choice of how the file's DWARF
// is read.
#pragma once

struct objfile;
struct sym_fns;

// The reader tables: the registered one, and the one an objfile switches
// to when it has DWARF to read lazily.
extern const sym_fns elf_sym_fns;
extern const sym_fns elf_sym_fns_lazy_psyms;

void _initialize_elfread();
