// Copying an input file's private ELF data to an output file: header flags
// and ABI bytes, attributes, and the sh_link and sh_info of output headers
// mapped through the sections they came from.
#include "vof/elf/elf_vof.h"

namespace {

// Compares shape, not position. SHF_INFO_LINK is ignored because copy_linked_fields may not have
// set it on the output yet. Symbol and string tables may differ in size, since copying can drop
// entries.
bool headers_match(const elf_section_header *a, const elf_section_header *b) {
  if (a->sh_type != b->sh_type ||
      (a->sh_flags & ~SHF_INFO_LINK) != (b->sh_flags & ~SHF_INFO_LINK) ||
      a->sh_addralign != b->sh_addralign || a->sh_entsize != b->sh_entsize)
    return false;
  return a->sh_type == SHT_SYMTAB || a->sh_type == SHT_STRTAB || a->sh_size == b->sh_size;
}

// The output index of the header matching input header `index`, or 0.
unsigned find_matching_output_header(vof *input, vof *output, unsigned index) {
  // Tries the same index first, as sections often keep their place, and then scans from 1. Index 0
  // is the reserved null header, which leaves 0 free to mean no match. The index must be below the
  // input's section_count; callers check this.
  vof_elf_file_data *in = elf_data_of(input);
  vof_elf_file_data *out = elf_data_of(output);
  const elf_section_header *iheader = in->section_headers[index];
  if (index < out->section_count && out->section_headers[index] != nullptr &&
      headers_match(out->section_headers[index], iheader))
    return index;
  for (unsigned i = 1; i < out->section_count; ++i)
    if (out->section_headers[i] != nullptr && headers_match(out->section_headers[i], iheader))
      return i;
  return 0;
}

// Returns true when the output header has been dealt with. False tells the caller that nothing was
// copied, so it may try another input header.
bool copy_linked_fields(vof *input, vof *output, const elf_section_header *iheader,
                        elf_section_header *oheader, unsigned secnum) {
  // A NOBITS header takes the input's values as they are, without mapping them to output indexes,
  // and only where its own fields are still zero.
  if (oheader->sh_type == SHT_NOBITS) {
    if (oheader->sh_link == 0) oheader->sh_link = iheader->sh_link;
    if (oheader->sh_info == 0) oheader->sh_info = iheader->sh_info;
    return true;
  }
  const vof_elf_backend *backend = elf_backend(output);
  if (backend->copy_special_section_fields != nullptr &&
      backend->copy_special_section_fields(input, output, iheader, oheader))
    return true;
  bool changed = false;
  unsigned in_count = elf_data_of(input)->section_count;
  if (iheader->sh_link != 0) {
    // An index beyond the input's table stops the work here, before it is used to look up a
    // header.
    if (iheader->sh_link >= in_count) {
      _vof_report_error("%pB: invalid sh_link field (%d) in section number %d", input,
                        int(iheader->sh_link), int(secnum));
      return false;
    }
    unsigned link = find_matching_output_header(input, output, iheader->sh_link);
    if (link != 0) {
      oheader->sh_link = link;
      changed = true;
    } else {
      // A missing link target is reported but does not end the function; sh_info may still be
      // copied.
      _vof_report_error("%pB: failed to find link section for section %d", output, int(secnum));
    }
  }
  if (iheader->sh_info != 0) {
    // With SHF_INFO_LINK, sh_info is a section index and must be mapped to the output's numbering.
    // Without it, the field is a plain value and is copied unchanged.
    if ((iheader->sh_flags & SHF_INFO_LINK) != 0) {
      unsigned info = iheader->sh_info < in_count
                          ? find_matching_output_header(input, output, iheader->sh_info)
                          : 0;
      if (info != 0) {
        oheader->sh_info = info;
        oheader->sh_flags |= SHF_INFO_LINK;
        changed = true;
      } else {
        _vof_report_error("%pB: failed to find info section for section %d", output, int(secnum));
      }
    } else {
      oheader->sh_info = iheader->sh_info;
      changed = true;
    }
  }
  return changed;
}

}  // namespace

bool vof_elf_copy_private_file_data(vof *input, vof *output) {
  if (!vof_is_elf(input) || !vof_is_elf(output)) return true;
  vof_elf_file_data *it = elf_data_of(input);
  vof_elf_file_data *ot = elf_data_of(output);
  // The flags are copied only if nothing has set them, so with several calls the first one wins
  // and a deliberate earlier choice survives.
  if (ot->output != nullptr && !ot->output->header_flags_set) {
    ot->header.e_flags = it->header.e_flags;
    ot->output->header_flags_set = true;
  }
  ot->gp = it->gp;
  ot->header.e_ident[elf::EI_OSABI] = it->header.e_ident[elf::EI_OSABI];
  // A zero ABI version does not overwrite one the output already has.
  if (it->header.e_ident[elf::EI_ABIVERSION] != 0)
    ot->header.e_ident[elf::EI_ABIVERSION] = it->header.e_ident[elf::EI_ABIVERSION];
  _vof_elf_copy_obj_attributes(input, output);

  vof_elf_file_data *in = elf_data_of(input);
  vof_elf_file_data *out = elf_data_of(output);
  // The link fields can only be mapped once both files have section header tables; until then the
  // call ends successfully with the file-level data copied.
  if (in->section_headers == nullptr || out->section_headers == nullptr) return true;
  const vof_elf_backend *backend = elf_backend(output);
  for (unsigned i = 1; i < out->section_count; ++i) {
    elf_section_header *oheader = out->section_headers[i];
    if (oheader == nullptr) continue;
    // Only NOBITS and types from SHT_LOOS upward are handled here. Empty sections, and headers
    // with both fields already set, are left alone.
    if ((oheader->sh_type != SHT_NOBITS && oheader->sh_type < SHT_LOOS) || oheader->sh_size == 0 ||
        (oheader->sh_info != 0 && oheader->sh_link != 0))
      continue;
    bool done = false;
    // Direct mapping: the input header whose section went to this one.
    for (unsigned j = 1; j < in->section_count && !done; ++j) {
      elf_section_header *iheader = in->section_headers[j];
      // Matching goes through the section objects, so it works even if sections were renumbered or
      // removed. Only the first such header is tried; if it yields nothing, the search by shape
      // follows.
      if (iheader == nullptr || iheader->section == nullptr ||
          iheader->section->output_section == nullptr ||
          iheader->section->output_section != oheader->section)
        continue;
      done = copy_linked_fields(input, output, iheader, oheader, i);
      break;
    }
    // Otherwise deduce it from the header's shape.
    for (unsigned j = 1; j < in->section_count && !done; ++j) {
      elf_section_header *iheader = in->section_headers[j];
      if (iheader == nullptr) continue;
      // A NOBITS output may come from an input of another type, so the type is not compared for
      // it.
      if (oheader->sh_type != SHT_NOBITS && iheader->sh_type != oheader->sh_type) continue;
      // Address, size, flags, alignment and entry size must all agree. A candidate whose link and
      // info already equal the output's has nothing to offer and is passed over.
      if ((iheader->sh_flags & ~SHF_INFO_LINK) != (oheader->sh_flags & ~SHF_INFO_LINK) ||
          iheader->sh_addralign != oheader->sh_addralign ||
          iheader->sh_entsize != oheader->sh_entsize || iheader->sh_size != oheader->sh_size ||
          iheader->sh_addr != oheader->sh_addr ||
          (iheader->sh_info == oheader->sh_info && iheader->sh_link == oheader->sh_link))
        continue;
      done = copy_linked_fields(input, output, iheader, oheader, i);
    }
    // The last resort for special types lets the backend fill the fields with no input header at
    // all, so its hook must accept a null one.
    if (!done && oheader->sh_type >= SHT_LOOS && backend->copy_special_section_fields != nullptr)
      backend->copy_special_section_fields(input, output, nullptr, oheader);
  }
  return true;
}
