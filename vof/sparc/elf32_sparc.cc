// The "elf32-sparc" vector: the SPARC back-end record, recognition of the
// SPARC machine variant, the machine and flags stamped on output, merging of
// SPARC flags and capability attributes, and the SPARC process-information
// core note.
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "vof/elf/link/dynamic.h"
#include "vof/elf/link/final_link.h"
#include "vof/elf/link/link_vector.h"
#include "vof/elf/reader.h"
#include "vof/sparc/elf32_sparc_dynamic.h"
#include "vof/sparc/elf_sparc.h"

namespace {

// The little-endian-data bit of the last merged input, kept for the whole run.
int last_ledata = -1;

}  // namespace

// Passes SPARC_ELF_DATA, the value that the relocation scan and the section sizing compare with
// object_id before they use a file's SPARC data.
bool _vof_sparc_elf_new_file_data(vof *file) {
  return vof_elf_alloc_file_data(file, sizeof(vof_elf_file_data), SPARC_ELF_DATA);
}

bool _vof_sparc_elf_new_section_hook(vof *file, vof_section *sec) {
  return vof_elf_new_section_hook(file, sec);
}

// Picks the machine variant from the capability attributes first and from e_flags only when those
// say nothing. Returning false means the file is not accepted as this format.
bool _vof_sparc_elf_object_p(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  unsigned long hw = vof_elf_get_int_attribute(file, ATTRIBUTE_VENDOR_GNU, Tag_GNU_Sparc_HWCAPS);
  unsigned long hw2 = vof_elf_get_int_attribute(file, ATTRIBUTE_VENDOR_GNU, Tag_GNU_Sparc_HWCAPS2);
  uint64_t f = t->header.e_flags;
  unsigned long mach;
  if (t->header.e_machine == EM_SPARC32PLUS) {
    // The tests run from the newest variant to the oldest and the first hit wins, so their order
    // matters. With hw2 zero and hw equal to 0x4080, the 0xc000 test matches before the 0x80 test
    // and the result is v8plusv, not v8plusc. US3 is tested before US1 because a v8plusb file
    // carries both flags.
    if (hw2 & 0x1fe0000)
      mach = vof_mach_sparc_v8plusm8;
    else if (hw2 & 0x78)
      mach = vof_mach_sparc_v8plusm;
    else if (hw & 0xc000)
      mach = vof_mach_sparc_v8plusv;
    else if (hw & 0x3ffe0000)
      mach = vof_mach_sparc_v8pluse;
    else if (hw & 0xd00)
      mach = vof_mach_sparc_v8plusd;
    else if (hw & 0x80)
      mach = vof_mach_sparc_v8plusc;
    else if (f & EF_SPARC_SUN_US3)
      mach = vof_mach_sparc_v8plusb;
    else if (f & EF_SPARC_SUN_US1)
      mach = vof_mach_sparc_v8plusa;
    else if (f & EF_SPARC_32PLUS)
      mach = vof_mach_sparc_v8plus;
    else
      return false;
  } else if (f & EF_SPARC_LEDATA) {
    mach = vof_mach_sparc_sparclite_le;
  } else {
    mach = vof_mach_sparc;
  }
  return vof_default_set_arch_and_mach(file, vof_arch_sparc, mach);
}

void sparc_final_write_processing(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  // Clears the old 32PLUS bits before setting the new ones, so flags copied from an input cannot
  // linger beside those of the final machine. Flags outside the mask are kept.
  auto stamp = [t](uint64_t flags) {
    t->header.e_machine = EM_SPARC32PLUS;
    t->header.e_flags = (t->header.e_flags & ~uint64_t(EF_SPARC_32PLUS_MASK)) | flags;
  };
  switch (vof_mach_of(file)) {
    case 0:
    case vof_mach_sparc:
    case vof_mach_sparc_sparclet:
    case vof_mach_sparc_sparclite:
      break;
    case vof_mach_sparc_v8plus:
      stamp(EF_SPARC_32PLUS);
      break;
    case vof_mach_sparc_v8plusa:
      stamp(EF_SPARC_32PLUS | EF_SPARC_SUN_US1);
      break;
    // These seven machines get identical flags. On reading the file back, only the capability
    // attributes tell them apart; without them _vof_sparc_elf_object_p reports v8plusb.
    case vof_mach_sparc_v8plusb:
    case vof_mach_sparc_v8plusc:
    case vof_mach_sparc_v8plusd:
    case vof_mach_sparc_v8pluse:
    case vof_mach_sparc_v8plusv:
    case vof_mach_sparc_v8plusm:
    case vof_mach_sparc_v8plusm8:
      stamp(EF_SPARC_32PLUS | EF_SPARC_SUN_US1 | EF_SPARC_SUN_US3);
      break;
    case vof_mach_sparc_sparclite_le:
      // Only adds a flag and leaves e_machine alone, since the reader looks for this bit on files
      // whose machine is not EM_SPARC32PLUS.
      t->header.e_flags |= EF_SPARC_LEDATA;
      break;
    default:
      // Reached by a machine number that a 32-bit output cannot carry, such as v9;
      // elf32_sparc_merge_private_data refuses inputs of that kind.
      VOF_ABORT("sparc_final_write_processing");
  }
}

// Stamps the header first, so that the generic step already finds the final machine and flags in
// place.
bool elf32_sparc_final_write(vof *file) {
  sparc_final_write_processing(file);
  return _vof_elf_generic_final_write(file);
}

bool _vof_sparc_elf_merge_attributes(vof *input, vof_link_info *info) {
  vof *output = info->output_file;
  vof_elf_attribute *out_attr = elf_data_of(output)->attributes[ATTRIBUTE_VENDOR_GNU];
  // Slot 0 of the processor vendor's attributes serves as a "first input seen" mark. While it is
  // 0, the input's attributes are copied whole and the mark is set; later inputs are merged into
  // them.
  if (elf_data_of(output)->attributes[ATTRIBUTE_VENDOR_PROC][0].int_value == 0) {
    _vof_elf_copy_obj_attributes(input, output);
    elf_data_of(output)->attributes[ATTRIBUTE_VENDOR_PROC][0].int_value = 1;
    return true;
  }
  vof_elf_attribute *in_attr = elf_data_of(input)->attributes[ATTRIBUTE_VENDOR_GNU];
  for (unsigned tag :
       std::initializer_list<unsigned>{Tag_GNU_Sparc_HWCAPS, Tag_GNU_Sparc_HWCAPS2}) {
    // Capabilities add up: inputs with 0x80 and 0x4000 give an output with 0x4080. The type is set
    // each time because the first input may not have had this tag at all.
    out_attr[tag].int_value |= in_attr[tag].int_value;
    out_attr[tag].type = ATTRIBUTE_INT;
  }
  _vof_elf_merge_object_attributes(input, info);
  return true;
}

// Checks one input against the output and collects errors in a flag, so that a file wrong in both
// word size and byte order gets both messages before the call fails.
bool elf32_sparc_merge_private_data(vof *input, vof_link_info *info) {
  vof *output = info->output_file;
  if (!vof_is_elf(input) || !vof_is_elf(output)) return true;
  bool error = false;
  unsigned long imach = vof_mach_of(input);
  // 64-bit machines: v9 and v9a, then every even number up to 20, and beyond 21.
  bool is64 = imach == vof_mach_sparc_v9 || imach == vof_mach_sparc_v9a ||
              (imach >= vof_mach_sparc_v9b && imach <= vof_mach_sparc_v9m && imach % 2 == 0) ||
              imach > vof_mach_sparc_v8plusm8;
  if (is64) {
    error = true;
    _vof_report_error("%pB: compiled for a 64 bit system and target is 32 bit", input);
  } else if ((input->flags & DYNAMIC) == 0 && imach > vof_mach_of(output)) {
    // The output's machine only ever rises here, to the highest number among the inputs. Shared
    // libraries are left out, since their code does not become part of the output.
    output->vector->op_set_arch_mach(output, vof_arch_sparc, imach);
  }
  int ledata = (elf_data_of(input)->header.e_flags & EF_SPARC_LEDATA) != 0;
  // The value -1 means no earlier input, so the first ELF file is never in conflict.
  if (last_ledata != -1 && last_ledata != ledata) {
    error = true;
    _vof_report_error("%pB: linking little endian files with big endian files", input);
  }
  // Updated after a mismatch too, so each file is compared with the one just before it. For big,
  // little, little, only the second file is reported.
  last_ledata = ledata;
  if (error) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  return _vof_sparc_elf_merge_attributes(input, info);
}

// Takes the program name and command line from a note whose layout is known only by its size. A
// note of another size, or a file without a core record, gives false and changes nothing.
bool elf32_sparc_read_psinfo(vof *file, elf_note_record *note) {
  vof_elf_core_record *core = elf_data_of(file)->core;
  if (core == nullptr) return false;
  switch (note->descsz) {
    // The two fields are adjacent: 16 bytes at 84 end at 100, where the 80-byte command begins. In
    // the 336-byte form both sit 4 bytes further on.
    case 260:
      core->program = _vof_elf_note_string(file, note, 84, 16);
      core->command = _vof_elf_note_string(file, note, 100, 80);
      return true;
    case 336:
      core->program = _vof_elf_note_string(file, note, 88, 16);
      core->command = _vof_elf_note_string(file, note, 104, 80);
      return true;
    default:
      return false;
  }
}

// Back-end records name only the members they set; the rest stay empty.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const vof_elf_backend elf32_sparc_backend = {
    .architecture = vof_arch_sparc,
    .target_id = SPARC_ELF_DATA,
    .machine_code = int(EM_SPARC),
    .os_abi = 0,
    .max_page_size = 0x10000,
    .min_page_size = 0x2000,
    .common_page_size = 0x2000,
    .relro_page_size = 0x2000,
    .dynamic_section_flags = 0x104103,
    .reloc_to_howto = _vof_sparc_elf_set_howto,
    .object_recognised = _vof_sparc_elf_object_p,
    .section_from_header = _vof_elf_make_section_from_header,
    .special_section_lookup = _vof_elf_special_section_of,
    .section_from_segment = _vof_elf_make_section_from_segment,
    .create_dynamic_sections = _vof_sparc_elf_create_dynamic_sections,
    .omit_section_dynsym = _vof_sparc_elf_omit_section_dynsym,
    .check_relocs = _vof_sparc_elf_check_relocs,
    .adjust_dynamic_symbol = _vof_sparc_elf_adjust_dynamic_symbol,
    .size_dynamic_sections = _vof_sparc_elf_size_dynamic_sections,
    .relocate_section = _vof_sparc_elf_relocate_section,
    .finish_dynamic_symbol = _vof_sparc_elf_finish_dynamic_symbol,
    .finish_dynamic_sections = _vof_sparc_elf_finish_dynamic_sections,
    .final_write_processing = elf32_sparc_final_write,
    .gc_mark_hook = _vof_sparc_elf_gc_mark_hook,
    .copy_indirect_symbol = _vof_sparc_elf_copy_indirect_symbol,
    .fixup_symbol = _vof_sparc_elf_adjust_output_symbol,
    .read_psinfo_note = elf32_sparc_read_psinfo,
    .reloc_type_class = elf32_sparc_reloc_type_class,
    .image_from_memory = vof_elf32_image_from_memory,
    .core_find_build_id = vof_elf32_core_find_build_id,
    .plt_symbol_value = _vof_sparc_elf_plt_entry_address,
    .reloc_target_section = vof_elf_plt_reloc_target_section,
    .link_order_error = _vof_report_error,
    .machine_alt1 = int(EM_SPARC32PLUS),
    .machine_alt2 = 0,
    .size_info = &_vof_elf32_size_info,
    .got_header_size = 4,
    .attributes_section_type = SHT_GNU_ATTRIBUTES,
    .static_tls_alignment = 1,
    .stack_align = 16,
    .may_use_rela = 1,
    .default_use_rela = 1,
    .rela_plts_and_copies = 1,
    .rela_normal = 1,
    .want_plt_symbol = 1,
    .plt_alignment = 2,
    .can_gc_sections = 1,
    .can_refcount = 1,
    .want_got_symbol = 1,
    .want_dynbss = 1,
    .want_dynrelro = 1,
    .default_execstack = 1,
    .linux_prpsinfo32_ugid16 = 1,
};
#pragma GCC diagnostic pop

namespace {

// The generic link slots go in first and the two SPARC ones after, as the other order could let
// the generic helper overwrite them. The hash table slot matters most: the SPARC link hooks
// recognise their table by what its creator stores in it.
constexpr vof_format_vector with_sparc_link_slots(vof_format_vector v) {
  v = vof_elf_with_link_slots(v);
  v.op_new_link_hash_table = _vof_sparc_elf_link_hash_table_create;
  v.op_link_check_relocs = _vof_elf_link_check_relocs;
  return v;
}

}  // namespace

// Built from the inside out at compile time: the 32-bit ELF base, then the final link slots, then
// the SPARC link slots.
constexpr vof_format_vector sparc_elf32_vec =
    with_sparc_link_slots(vof_elf_with_final_link(vof_elf32_make_vector({
        .name = "elf32-sparc",
        .byte_order = ENDIAN_BIG,
        .match_rank = 1,
        .backend = &elf32_sparc_backend,
        .alternate = nullptr,
        .start_object = _vof_sparc_elf_new_file_data,
        .section_created = _vof_sparc_elf_new_section_hook,
        .merge_private_file_data = elf32_sparc_merge_private_data,
        .howto_by_code = _vof_sparc_elf_howto_for_code,
        .howto_by_name = _vof_sparc_elf_howto_for_name,
        .relax_section = _vof_sparc_elf_relax_section,
    })));
