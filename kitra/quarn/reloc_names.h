// Relocation type names of every processor the displayer knows, held as
// sorted constexpr tables so that tests can walk them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

struct reloc_name_entry {
  uint32_t number;
  const char *name;
};

struct reloc_name_table {
  const char *label;
  std::span<const reloc_name_entry> entries;
};

extern const reloc_name_table k_reloc_name_tables[];
extern const size_t k_reloc_name_table_count;

const char *sparc_reloc_name(uint32_t type);
const char *i386_reloc_name(uint32_t type);
const char *mips_reloc_name(uint32_t type);
const char *parisc_reloc_name(uint32_t type);
const char *ppc_reloc_name(uint32_t type);
const char *ppc64_reloc_name(uint32_t type);
const char *s390_reloc_name(uint32_t type);
const char *v800_reloc_name(uint32_t type);
const char *arm_reloc_name(uint32_t type);
const char *sh_reloc_name(uint32_t type);
const char *arc_reloc_name(uint32_t type);
const char *h8_reloc_name(uint32_t type);
const char *ia64_reloc_name(uint32_t type);
const char *v850_reloc_name(uint32_t type);
const char *xtensa_reloc_name(uint32_t type);
const char *bfin_reloc_name(uint32_t type);
const char *nios2_reloc_name(uint32_t type);
const char *c6000_reloc_name(uint32_t type);
const char *nds32_reloc_name(uint32_t type);
const char *rx_reloc_name(uint32_t type);
const char *metag_reloc_name(uint32_t type);
const char *aarch64_reloc_name(uint32_t type);
const char *tilepro_reloc_name(uint32_t type);
const char *tilegx_reloc_name(uint32_t type);
const char *rl78_reloc_name(uint32_t type);
const char *msp430x_reloc_name(uint32_t type);
const char *msp430_reloc_name(uint32_t type);

// The table of a machine (MSP430's choice depends on the header's flags and
// OS ABI); empty for a machine without names.
std::span<const reloc_name_entry> reloc_table_for_machine(unsigned machine, uint64_t flags,
                                                          unsigned osabi);
// 1 for RELA, 0 for REL, -1 when a table of undecided kind warns and is read
// as REL, -2 for a machine the list does not know.
int machine_reloc_kind_of(unsigned machine);

const char *reloc_type_name(unsigned machine, uint64_t flags, unsigned osabi, uint32_t type);
