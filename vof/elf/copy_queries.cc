// The public ELF queries of vof/elf_info.h that the copier uses on the
// sections it copies: section types, group chains and group signatures.
#include "vof/elf/elf_vof.h"
#include "vof/elf_info.h"

namespace {

vof_elf_section_data *elf_section_of(const vof_section *section) {
  if (section == nullptr || section->owner == nullptr || !vof_is_elf(section->owner))
    return nullptr;
  return elf_data_of(section);
}

}  // namespace

unsigned vof_elf_section_type(const vof_section *section) {
  vof_elf_section_data *data = elf_section_of(section);
  return data != nullptr ? data->this_header.sh_type : 0;
}

vof_section *vof_elf_next_in_group(const vof_section *section) {
  vof_elf_section_data *data = elf_section_of(section);
  return data != nullptr ? data->next_in_group : nullptr;
}

bool vof_elf_group_signature_index(vof *file, const vof_section *section, unsigned *index) {
  vof_elf_section_data *data = elf_section_of(section);
  if (data == nullptr || file == nullptr || !vof_is_elf(file)) return false;
  const elf_section_header &group = data->this_header;
  vof_elf_file_data *fd = elf_data_of(file);
  if (group.sh_link >= fd->section_count || fd->section_headers == nullptr) return false;
  const elf_section_header *table = fd->section_headers[group.sh_link];
  if (table == nullptr || table->sh_type != SHT_SYMTAB || table->sh_entsize == 0) return false;
  if (group.sh_info >= table->sh_size / table->sh_entsize) return false;
  *index = group.sh_info;
  return true;
}

bool vof_elf_set_group_symbol(vof_section *section, asymbol *symbol) {
  vof_elf_section_data *data = elf_section_of(section);
  if (data == nullptr) return false;
  data->group.symbol = symbol;
  return true;
}

bool vof_elf_set_machine(vof *file, unsigned machine) {
  if (file == nullptr || !vof_is_elf(file)) return false;
  elf_data_of(file)->header.e_machine = static_cast<uint16_t>(machine);
  return true;
}

unsigned vof_elf_symbol_other(const asymbol *symbol) {
  if (!vof_is_elf_symbol(symbol)) return 0;
  return reinterpret_cast<const vof_elf_symbol *>(symbol)->elf_record.st_other;
}
