// .eh_frame_hdr: whether the header stays, its size, and writing it with the
// sorted (initial location, FDE) table collected while .eh_frame was
// written.  The compact kind needs back-end words SPARC does not define, so
// such a link keeps no header.
#include <algorithm>
#include <cstring>
#include <vector>

#include "vof/byteorder.h"
#include "vof/elf/link/dynamic.h"
#include "vof/elf/link/eh_frame.h"
#include "vof/elf/link/link_internal.h"

namespace {

vof_section *header_section(vof_link_info *info) {
  vof_elf_eh_frame_info *hdr = _vof_elf_eh_frame_info(info);
  if (!hdr) return nullptr;
  if (!hdr->header_section && info->output_file && vof_is_elf(info->output_file)) {
    vof_elf_output_data *out = elf_data_of(info->output_file)->output;
    if (out) hdr->header_section = out->eh_frame_hdr;
  }
  return hdr->header_section;
}

void forget_header(vof_link_info *info, vof_section *header) {
  header->flags |= EXCLUDE;
  _vof_elf_eh_frame_info(info)->header_section = nullptr;
  vof_elf_output_data *out = elf_data_of(info->output_file)->output;
  if (out && out->eh_frame_hdr == header) out->eh_frame_hdr = nullptr;
}

void put32(const vof *output, uint8_t *p, uint64_t value) {
  if (output->vector->data_byte_order == ENDIAN_BIG)
    vof_put_be32(value, p);
  else
    vof_put_le32(value, p);
}

}  // namespace

bool _vof_elf_eh_frame_present(vof_link_info *info) {
  vof_section *out = vof_section_by_name(info->output_file, ".eh_frame");
  if (!out) return false;
  for (vof *f = info->input_files; f; f = elf_next_input(f))
    for (vof_section *s = f->first_section; s; s = s->next)
      if (s->output_section == out && std::strcmp(s->name, ".eh_frame") == 0 && s->size > 8)
        return true;
  return false;
}

bool _vof_elf_drop_unneeded_eh_frame_hdr(vof_link_info *info) {
  vof_section *header = header_section(info);
  if (!header) return true;
  vof_elf_eh_frame_info *hdr = _vof_elf_eh_frame_info(info);
  bool keep = header->output_section && !vof_is_abs_section(header->output_section) &&
              info->unwind_index_kind == 1 && _vof_elf_eh_frame_present(info);
  if (info->unwind_index_kind == 2 && header->output_section &&
      !vof_is_abs_section(header->output_section))
    _vof_report_error("%pB: compact .eh_frame_hdr is not supported for this target", header->owner);
  if (!keep) {
    forget_header(info, header);
    return true;
  }
  vof_link_hash_entry *added = nullptr;
  if (!_vof_generic_link_add_one_symbol(info, header->owner, "__GNU_EH_FRAME_HDR", SYM_LOCAL,
                                        header, 0, nullptr, false, false, &added))
    return false;
  if (added) {
    vof_elf_link_hash_entry *h = elf_entry(added);
    h->defined_regular = 1;
    h->from_non_elf = 0;
    if (elf_visibility(h->st_other) != STV_INTERNAL) elf_set_visibility(h, STV_HIDDEN);
    elf_hide_symbol(info, h, true);
  }
  hdr->table = true;
  return true;
}

bool _vof_elf_discard_section_eh_frame_hdr(vof *output, vof_link_info *info) {
  vof_section *header = header_section(info);
  if (!header) return false;
  vof_elf_eh_frame_info *hdr = _vof_elf_eh_frame_info(info);
  for (vof_eh_cie *&bucket : hdr->cie_buckets) bucket = nullptr;
  vof_size_type size = 8;
  if (hdr->table) size = 12 + 8 * hdr->fde_count;
  header->size = size;
  if (vof_elf_output_data *out = elf_data_of(output)->output) out->eh_frame_hdr = header;
  return true;
}

bool _vof_elf_write_section_eh_frame_hdr(vof *output, vof_link_info *info) {
  vof_section *header = header_section(info);
  if (!header || info->unwind_index_kind != 1 || (header->flags & EXCLUDE)) return true;
  vof_elf_eh_frame_info *hdr = _vof_elf_eh_frame_info(info);
  bool table = hdr->table && hdr->array && hdr->array_count == hdr->fde_count;
  // The header was sized before .eh_frame was written: a table that did not
  // fill is left out, keeping the size.
  std::vector<uint8_t> buffer(size_t(header->size), 0);
  if (buffer.size() < 8 || (table && buffer.size() < 12 + 8 * hdr->fde_count)) {
    VOF_FAIL();
    return false;
  }
  vof_section *eh_frame = vof_section_by_name(output, ".eh_frame");
  if (!eh_frame) return false;
  vof_vma header_address = header->output_section->vma + header->output_offset;
  buffer[0] = 1;
  buffer[1] = 0x1b;  // pc-relative, signed 4 bytes
  buffer[2] = table ? 0x03 : 0xff;
  buffer[3] = table ? 0x3b : 0xff;
  put32(output, &buffer[4], eh_frame->vma - (header_address + 4));
  bool overflow = false, overlap = false;
  if (table) {
    put32(output, &buffer[8], hdr->fde_count);
    std::sort(hdr->array, hdr->array + hdr->array_count,
              [](const vof_eh_hdr_table_entry &a, const vof_eh_hdr_table_entry &b) {
                if (a.initial_location != b.initial_location)
                  return a.initial_location < b.initial_location;
                return a.range < b.range;
              });
    bool elf64 = elf_backend(output)->size_info->elfclass == 2;
    for (uint64_t i = 0; i < hdr->array_count; ++i) {
      const vof_eh_hdr_table_entry &row = hdr->array[i];
      int64_t location = int64_t(row.initial_location - header_address);
      int64_t fde = int64_t(row.fde - header_address);
      if (elf64 && (location != int32_t(location) || fde != int32_t(fde))) overflow = true;
      if (i > 0 &&
          row.initial_location < hdr->array[i - 1].initial_location + hdr->array[i - 1].range)
        overlap = true;
      put32(output, &buffer[12 + 8 * i], uint64_t(location));
      put32(output, &buffer[16 + 8 * i], uint64_t(fde));
    }
  } else if (buffer.size() > 8) {
    buffer.resize(8);
  }
  if (overflow) _vof_report_error(".eh_frame_hdr entry overflow");
  if (overlap) _vof_report_error(".eh_frame_hdr refers to overlapping FDEs");
  bool ok = vof_set_section_contents(output, header->output_section, buffer.data(),
                                     file_ptr(header->output_offset), buffer.size());
  hdr->array = nullptr;
  if (overflow || overlap) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  return ok;
}
