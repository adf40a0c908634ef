// ELF answers to the core's file queries: address size and sign extension
// from the back-end record, the class that sets the printed address width,
// the alternative machine codes, and the back end's page sizes.
#include "vof/elf/elf_vof.h"
#include "vof/target.h"

namespace {

const vof_elf_backend *backend_of(const vof_format_vector *vector) {
  return static_cast<const vof_elf_backend *>(vector->backend);
}

}  // namespace

int _vof_elf_arch_size(const vof *file) {
  const vof_elf_backend *backend = backend_of(file->vector);
  return backend->size_info ? backend->size_info->arch_size : 32;
}

int _vof_elf_sign_extends_vma(const vof *file) {
  return backend_of(file->vector)->sign_extend_addresses;
}

bool _vof_elf_has_32bit_addresses(const vof *file) {
  return _vof_elf_file_class(file) == elf::ELFCLASS32;
}

bool _vof_elf_use_alternative_machine_code(vof *file, int alternative) {
  const vof_elf_backend *backend = backend_of(file->vector);
  if (!file->format_data) return false;
  auto *data = static_cast<vof_elf_file_data *>(file->format_data);
  int code;
  switch (alternative) {
    case 0:
      code = backend->machine_code;
      break;
    case 1:
      code = backend->machine_alt1;
      break;
    case 2:
      code = backend->machine_alt2;
      break;
    default:
      return false;
  }
  if (alternative != 0 && code == 0) return false;
  data->header.e_machine = static_cast<uint16_t>(code);
  return true;
}

void _vof_elf_page_sizes(const vof_format_vector *vector, vof_vma *max_page_size,
                         vof_vma *common_page_size, vof_vma *relro_page_size) {
  const vof_elf_backend *backend = backend_of(vector);
  *max_page_size = backend->max_page_size;
  *common_page_size = backend->common_page_size;
  *relro_page_size = backend->relro_page_size;
}
