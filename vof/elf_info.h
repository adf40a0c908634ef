// ELF details that programs read through the library instead of the ELF
// back end's records: an ELF symbol's recorded size and type, and the
// machine code of an ELF file's header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "vof/types.h"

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

// The file's symbol table (DYNAMIC: its dynamic one) as vof_read_symtab
// gives it, a bunch of symbols at a time in table order, each bunch in
// memory reused for the next: for a reader that keeps of the symbols no
// more than their names, which live as long as the file, the whole table
// is never held.  Returns the number of symbols, or -1 with the
// library's error set (an invalid operation for a file whose back end
// needs the table whole).
[[nodiscard]] int64_t vof_elf_visit_symbols(
    vof *file, bool dynamic, void (*visit)(void *arg, asymbol **symbols, size_t count), void *arg);

// The machine field of an ELF file's header (2 SPARC, 18 SPARC32PLUS,
// 43 SPARC V9, ...); 0 for a file that is not ELF.
[[nodiscard]] unsigned vof_elf_machine(const vof *file);

// A section's index in its ELF file's section-header table, and the
// number of entries the ELF header gives that table; 0 for a section or
// file that is not ELF.  Package files name their sections by index.
[[nodiscard]] unsigned vof_elf_section_number(const vof_section *section);
[[nodiscard]] unsigned vof_elf_section_count(const vof *file);

// What an assembler sets on an ELF file it writes.  Each returns false (and
// does nothing) for a file, section or symbol that is not ELF.

// Adds an integer object attribute (vendor 0 the processor's, 1 "gnu").
void vof_elf_add_int_attribute(vof *file, int vendor, unsigned tag, unsigned value);
void vof_elf_add_string_attribute(vof *file, int vendor, unsigned tag, const char *value);
void vof_elf_add_int_string_attribute(vof *file, int vendor, unsigned tag, unsigned value,
                                      const char *text);
// What a tag's value is: 1 integer, 2 string, 3 both.
int _vof_elf_obj_attrs_arg_type(vof *file, int vendor, unsigned tag);
// Size of the attribute section the file's attributes need (0: none), its
// name and ELF type, and writing its bytes into BUFFER of that size.
[[nodiscard]] vof_size_type vof_elf_attributes_section_size(vof *file);
[[nodiscard]] const char *vof_elf_attributes_section_name(const vof *file);
[[nodiscard]] unsigned vof_elf_attributes_section_type(const vof *file);
void vof_elf_set_obj_attr_contents(vof *file, uint8_t *buffer, vof_size_type size);
// The ELF section type to write for SECTION (e.g. 1 progbits, 8 nobits).
[[nodiscard]] bool vof_elf_set_section_type(vof_section *section, unsigned type);
// Entry size of a merge section (written as the header's entry size).
[[nodiscard]] bool vof_elf_set_section_entsize(vof_section *section, unsigned entsize);
// The size and the visibility byte an ELF symbol record is written with.
[[nodiscard]] bool vof_elf_set_symbol_size(asymbol *symbol, vof_size_type size);
[[nodiscard]] bool vof_elf_set_symbol_other(asymbol *symbol, unsigned other);
// Flags ORed into the ELF header's flags word.
[[nodiscard]] bool vof_elf_add_header_flags(vof *file, uint32_t flags);
// The alignment a common symbol's record carries in its value field.
[[nodiscard]] bool vof_elf_set_common_alignment(asymbol *symbol, vof_vma alignment);
// Section groups an assembler builds: a member's group name (kept alive by
// the caller until the file is written) and the next section of the group's
// circular list; for the group section itself the next is its first member.
[[nodiscard]] bool vof_elf_set_group_name(vof_section *section, const char *group_name);
[[nodiscard]] bool vof_elf_set_next_in_group(vof_section *section, vof_section *next);
// The OS ABI byte of the file's identification (0 until something sets it).
[[nodiscard]] unsigned vof_elf_os_abi(const vof *file);
[[nodiscard]] bool vof_elf_set_os_abi(vof *file, unsigned abi);
// The 16 identification bytes of an ELF file's header; false when not ELF.
[[nodiscard]] bool vof_elf_identification(const vof *file, unsigned char ident[16]);

// What the copier asks of ELF sections it copies.  Each answers 0, null or
// false for a section that is not ELF.
// The section's ELF type (SHT_*).
[[nodiscard]] unsigned vof_elf_section_type(const vof_section *section);
// The next section of the group chain: for a group section its first member,
// for a member the member after it (the chain comes back to the first).
[[nodiscard]] vof_section *vof_elf_next_in_group(const vof_section *section);
// The symbol index a group section names as its signature, when its link
// field names a symbol table of the file and the index lies inside it.
[[nodiscard]] bool vof_elf_group_signature_index(vof *file, const vof_section *section,
                                                 unsigned *index);
// Makes SYMBOL the signature of the output group section SECTION.
[[nodiscard]] bool vof_elf_set_group_symbol(vof_section *section, asymbol *symbol);
// Sets the 16-bit machine field of an ELF file's header.
[[nodiscard]] bool vof_elf_set_machine(vof *file, unsigned machine);
// The visibility byte (st_other) of an ELF symbol's record.
[[nodiscard]] unsigned vof_elf_symbol_other(const asymbol *symbol);

// What a linker sets on an ELF output it writes.  False for a file that is
// not an ELF output.
// WRITER runs once the output's contents are written; it fills the
// build-ID note SECTION (an input section) for STYLE.
[[nodiscard]] bool vof_elf_set_build_id_writer(vof *output, bool (*writer)(vof *output),
                                               const char *style, vof_section *section);
// The style and note section registered with vof_elf_set_build_id_writer.
[[nodiscard]] bool vof_elf_build_id_note(const vof *output, const char **style,
                                         vof_section **section);
// Feeds the bytes of the written output to SINK in file order, section
// offsets cleared (what a build-ID digest covers).
[[nodiscard]] bool vof_elf_checksum_contents(vof *output,
                                             void (*sink)(const void *, size_t, void *),
                                             void *sink_state);

// The descriptors of the file's SystemTap notes (owner "stapsdt", type 3),
// newest first; empty for a file without them or one that is not ELF.
[[nodiscard]] std::vector<std::span<const uint8_t>> elf_sdt_notes(const vof *file);
