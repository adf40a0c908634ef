// The generic ELF back end and the "elf32-big" / "elf32-little" vectors,
// which read any machine's ELF32 files without knowing their relocations.
#include "vof/elf/elf_vector.h"

// The generic vectors know no relocations: an input carrying some cannot be
// linked through them.  Adding the symbols themselves comes with the ELF linker.
bool _vof_elf32_generic_link_add_symbols(vof *file, vof_link_info *) {
  bool failed = false;
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    if ((s->flags & RELOC) == 0) continue;
    _vof_report_error("%pB: relocations in generic ELF (EM: %d)", file,
                      int(elf_data_of(file)->header.e_machine));
    vof_set_error(vof_error_wrong_format);
    failed = true;
  }
  if (failed) return false;
  vof_set_error(vof_error_invalid_operation);
  return false;
}

namespace {

// Back-end records name only the members they set; the rest stay empty.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const vof_elf_backend elf32_generic_backend = {
    .architecture = vof_arch_unknown,
    .target_id = GENERIC_ELF_DATA,
    .machine_code = int(EM_NONE),
    .os_abi = 0,
    .max_page_size = 1,
    .min_page_size = 1,
    .common_page_size = 1,
    .relro_page_size = 1,
    .dynamic_section_flags = 0x104103,
    .reloc_to_howto = _vof_elf_generic_reloc_to_howto,
    .rel_to_howto = _vof_elf_generic_reloc_to_howto,
    .section_from_header = _vof_elf_make_section_from_header,
    .special_section_lookup = _vof_elf_special_section_of,
    .section_from_segment = _vof_elf_make_section_from_segment,
    .reloc_type_class = _vof_elf_reloc_type_class_default,
    .image_from_memory = vof_elf32_image_from_memory,
    .core_find_build_id = vof_elf32_core_find_build_id,
    .reloc_target_section = vof_elf_plt_reloc_target_section,
    .link_order_error = _vof_report_error,
    .machine_alt1 = 0,
    .machine_alt2 = 0,
    .size_info = &_vof_elf32_size_info,
    .got_header_size = 0,
    .attributes_section_type = SHT_GNU_ATTRIBUTES,
    .static_tls_alignment = 1,
    .stack_align = 16,
    .may_use_rela = 1,
    .default_use_rela = 1,
    .rela_plts_and_copies = 1,
    .plt_alignment = 2,
    .want_got_symbol = 1,
    .want_dynbss = 1,
    .default_execstack = 1,
};
#pragma GCC diagnostic pop

constexpr vof_elf32_vector_parts generic_parts(const char *name, vof_endian order,
                                               const vof_format_vector *alternate) {
  return {
      .name = name,
      .byte_order = order,
      .match_rank = 2,
      .backend = &elf32_generic_backend,
      .alternate = alternate,
      .start_object = vof_elf_start_object,
      .section_created = vof_elf_new_section_hook,
      .merge_private_file_data = _vof_true<bool, vof *, vof_link_info *>,
      .howto_by_code = vof_default_howto_for_code,
      .howto_by_name = _vof_no_howto_by_name,
      .relax_section = _vof_generic_relax_section,
      .link_add_symbols = _vof_elf32_generic_link_add_symbols,
  };
}

}  // namespace

extern const vof_format_vector elf32_be_vec;
extern const vof_format_vector elf32_le_vec;
constexpr vof_format_vector elf32_be_vec =
    vof_elf32_make_vector(generic_parts("elf32-big", ENDIAN_BIG, &elf32_le_vec));
constexpr vof_format_vector elf32_le_vec =
    vof_elf32_make_vector(generic_parts("elf32-little", ENDIAN_LITTLE, &elf32_be_vec));
