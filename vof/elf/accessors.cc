// What the core asks of ELF files' private records, and the hooks record
// through which it asks: section groups for diagnostics, the SHF_COMPRESSED
// flag, the file class and the gp value.  The answers for compression and the
// file queries are in compress.cc and queries.cc beside this file.
#include "vof/elf/elf_vof.h"
#include "vof/target.h"

namespace {

// Answers questions about ELF private records for callers that may hold a file of another family.
// elf_backend_of is the gate: it yields a backend only for a vector of the ELF family, and the
// section and file lookups cast format_data only after it has let them through. Where it refuses,
// queries give null, false or 0 and setters change nothing. The core reaches these functions
// through the hooks record at the end.
const vof_elf_backend *elf_backend_of(const vof_format_vector *vector) {
  if (!vector || vector->format_family != FLAVOUR_ELF) return nullptr;
  return static_cast<const vof_elf_backend *>(vector->backend);
}

// A section without an owner gives null too, since the owner's vector is what tells how to read
// format_data.
const vof_elf_section_data *elf_section_data_of(const vof_section *section) {
  if (!section->owner || !elf_backend_of(section->owner->vector)) return nullptr;
  return static_cast<const vof_elf_section_data *>(section->format_data);
}

vof_elf_file_data *elf_file_data_of(const vof *file) {
  if (!elf_backend_of(file->vector)) return nullptr;
  return static_cast<vof_elf_file_data *>(file->format_data);
}

vof_vma gp_value(const vof *file) {
  const vof_elf_file_data *data = elf_file_data_of(file);
  return data ? data->gp : 0;
}

void set_gp_value(vof *file, vof_vma value) {
  if (vof_elf_file_data *data = elf_file_data_of(file)) data->gp = value;
}

}  // namespace

// A section that carries GROUP itself gets null; only one linked through next_in_group has a name
// to give.
const char *_vof_elf_section_group_name(const vof_section *section) {
  const vof_elf_section_data *data = elf_section_data_of(section);
  if (!data || !data->next_in_group || (section->flags & GROUP)) return nullptr;
  return data->group.name;
}

bool _vof_elf_section_is_compressed(const vof_section *section) {
  const vof_elf_section_data *data = elf_section_data_of(section);
  return data && (data->this_header.sh_flags & SHF_COMPRESSED) != 0;
}

void _vof_elf_section_set_compressed(vof_section *section, bool compressed) {
  // The lookup serves only as the test here: it returns a const pointer, so the record is fetched
  // again to be changed.
  if (!elf_section_data_of(section)) return;
  auto *data = static_cast<vof_elf_section_data *>(section->format_data);
  if (compressed)
    data->this_header.sh_flags |= SHF_COMPRESSED;
  else
    data->this_header.sh_flags &= ~SHF_COMPRESSED;
}

int _vof_elf_file_class(const vof *file) {
  const vof_elf_backend *backend = elf_backend_of(file->vector);
  // 0 stands for no class: the file is not ELF, or its backend has no size_info.
  if (!backend || !backend->size_info) return 0;
  return backend->size_info->elfclass;
}

const vof_format_hooks _vof_elf_format_hooks = {
    .section_group_name = _vof_elf_section_group_name,
    .compression_header_size = _vof_elf_compression_header_size,
    .read_compression_header = _vof_elf_read_compression_header,
    .write_compression_header = _vof_elf_write_compression_header,
    .converted_section_size = _vof_elf_converted_section_size,
    .reencode_section_contents = _vof_elf_reencode_section_contents,
    .arch_size = _vof_elf_arch_size,
    .sign_extends_vma = _vof_elf_sign_extends_vma,
    .has_32bit_addresses = _vof_elf_has_32bit_addresses,
    .gp_value = gp_value,
    .set_gp_value = set_gp_value,
    .record_segment = _vof_elf_record_segment,
    .use_alternative_machine_code = _vof_elf_use_alternative_machine_code,
    .page_sizes = _vof_elf_page_sizes,
};
