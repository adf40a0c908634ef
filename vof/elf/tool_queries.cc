// The public ELF queries of vof/elf_info.h, answered from the ELF layer's
// own records so that programs need not include its headers.
#include "vof/elf_info.h"

#include "vof/elf/elf_vof.h"

namespace {

const vof_elf_symbol *elf_record_of(const asymbol *symbol) {
  // Synthetic symbols are plain records copied from ELF ones, and symbols
  // without an owner belong to the library's standard sections.
  if (symbol == nullptr || symbol->owner == nullptr || (symbol->flags & SYM_SYNTHETIC) != 0 ||
      !vof_is_elf(symbol->owner))
    return nullptr;
  return reinterpret_cast<const vof_elf_symbol *>(symbol);
}

}  // namespace

bool vof_is_elf_symbol(const asymbol *symbol) { return elf_record_of(symbol) != nullptr; }

vof_size_type vof_elf_symbol_size(const asymbol *symbol) {
  const vof_elf_symbol *elf = elf_record_of(symbol);
  return elf != nullptr ? elf->elf_record.st_size : 0;
}

unsigned vof_elf_symbol_type(const asymbol *symbol) {
  const vof_elf_symbol *elf = elf_record_of(symbol);
  return elf != nullptr ? elf_st_type(elf->elf_record.st_info) : 0;
}

unsigned vof_elf_machine(const vof *file) {
  if (file == nullptr || !vof_is_elf(file)) return 0;
  return elf_data_of(file)->header.e_machine;
}
