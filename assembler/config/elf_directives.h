// The ELF object-format layer of the assembler: what the writer and the
// other directives ask of it besides the directive table itself.
#pragma once

#include <string>

#include "assembler/as.h"

// An ELF type name of .section ("progbits", "nobits", ...) or 0.
unsigned elf_section_type_by_name(const std::string &name, bool warn);

// Switches to (or makes) the section NAME of GROUP ("" none); TYPE 0 and
// ATTRIBUTES 0 mean "whatever the name implies".
void elf_change_section(const std::string &name, unsigned type, unsigned attributes,
                        unsigned entity_size, const std::string &group, bool link_once, bool push);

// A file symbol heading the symbol list; with APPFILE none is made when the
// list already starts with one.
void elf_make_file_symbol(const std::string &name, bool appfile);

// Writer hooks, in the order the writer calls them.
// Drops unused undefined symbols that are weak or versioned.
void elf_prune_symbols();
// Settles .size expressions and .symver names of every symbol.
void elf_finish_symbols();
// Whether the writer leaves SYMBOL out of the table.
bool elf_symbol_left_out(const asm_symbol *symbol);
// Makes the .group sections (after fixups are settled: relocation sections
// of members take a word each).
void elf_build_groups();
// Names each group's signature once the symbol table has library symbols.
void elf_set_group_signatures();
