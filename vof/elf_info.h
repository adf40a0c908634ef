// ELF details that programs read through the library instead of the ELF
// back end's records: an ELF symbol's recorded size and type, and the
// machine code of an ELF file's header.
#pragma once

#include "vof/vof.h"

// True for a symbol of an ELF file's own tables (symbol table, dynamic
// symbol table or section symbols); false for the library's synthetic and
// generic symbols, which carry no ELF record.  The symbol queries below
// answer from that record and give 0 for any other symbol.
[[nodiscard]] bool vof_is_elf_symbol(const asymbol *symbol);

// The size the symbol's ELF record gives (for a common symbol, what its
// table entry holds in that field).
[[nodiscard]] vof_size_type vof_elf_symbol_size(const asymbol *symbol);

// The symbol's ELF type, 0 to 15: 0 none, 1 object, 2 function, 3 section,
// 4 file, 5 common, 6 thread-local, higher values reserved.
[[nodiscard]] unsigned vof_elf_symbol_type(const asymbol *symbol);

// The machine field of an ELF file's header (2 SPARC, 18 SPARC32PLUS,
// 43 SPARC V9, ...); 0 for a file that is not ELF.
[[nodiscard]] unsigned vof_elf_machine(const vof *file);
