// Writing an a.out file: laying out the text, data and BSS for the magic the
// file's flags call for, section contents at their offsets, and on close the
// exec header, the symbols and strings and the two relocation runs.
#include <cstring>

#include "vof/aout/aout.h"
#include "vof/arch.h"

namespace {

// Works for powers of two only, because it masks the low bits: 0x1234 with 0x1000 gives 0x2000. An
// alignment of 0 or 1 leaves the value alone, so an unset segment size is harmless here.
vof_vma round_up(vof_vma value, vof_vma align) {
  if (align <= 1) return value;
  return (value + align - 1) & ~(align - 1);
}

// Turns the stored power into bytes, 3 into 8. A power of 63 or more counts as no alignment, which
// keeps the shift within the width of the type.
vof_vma alignment_of(const vof_section *s) {
  return s->alignment_power >= 63 ? 1 : vof_vma{1} << s->alignment_power;
}

// Packs the three sections with no padding for pages. With a 32-byte header, text of 0x100 and
// data of 0x40, an object gets data at file offset 0x120 and address 0x100, and BSS at address
// 0x140.
void layout_omagic(vof *file, aout_private_data *d) {
  vof_section *text = d->text, *data = d->data, *bss = d->bss;
  // Mended: an object is read back with text at 0 and data and BSS right
  // after it whatever addresses it was given (a copy from ELF gives 0 to
  // all three), so symbols and relocations are written for those places.
  bool fixed = !(file->flags & EXEC_P);
  text->file_offset = AOUT_HEADER_SIZE;
  if (fixed || !text->vma_set_by_user) text->vma = 0;
  data->file_offset = text->file_offset + file_ptr(text->size);
  if (fixed || !data->vma_set_by_user) data->vma = text->vma + text->size;
  vof_vma data_end = data->vma + data->size;
  if (fixed || !bss->vma_set_by_user) {
    // The header has no field for a BSS address; BSS is taken to start where data ends. A gap
    // below a user-set BSS is therefore closed by growing data: with data ending at 0x2140 and BSS
    // at 0x2180, data gains 0x40 bytes.
    bss->vma = data_end;
  } else if (bss->vma > data_end) {
    uint32_t grow = uint32_t(bss->vma - data_end);
    if (grow > 0) data->size += grow;
  }
  bss->file_offset = data->file_offset + file_ptr(data->size);
  // Sizes go into the header only now, since data may just have grown.
  d->header.a_text = text->size;
  d->header.a_data = data->size;
  d->header.a_bss = bss->size;
  // Replaces the magic in the low 16 bits and leaves the machine type and flags above it as they
  // are.
  d->header.a_info = (d->header.a_info & ~0xffffull) | AOUT_OMAGIC;
}

void layout_nmagic(vof *, aout_private_data *d) {
  vof_section *text = d->text, *data = d->data, *bss = d->bss;
  text->file_offset = AOUT_HEADER_SIZE;
  if (!text->vma_set_by_user) text->vma = 0;
  data->file_offset = text->file_offset + file_ptr(text->size);
  // Data moves to the next segment in memory but stays right behind text in the file, so text can
  // be write-protected by itself. Text of 0x1234 bytes at 0 with a segment of 0x2000 puts data at
  // address 0x2000 and, after a 32-byte header, at file offset 0x1254.
  if (!data->vma_set_by_user) data->vma = round_up(text->vma + text->size, d->segment_size);
  vof_vma data_end = data->vma + data->size;
  data->size = round_up(data_end, alignment_of(bss)) - data->vma;
  if (!bss->vma_set_by_user) bss->vma = data_end;
  d->header.a_text = text->size;
  d->header.a_data = data->size;
  d->header.a_bss = bss->size;
  d->header.a_info = (d->header.a_info & ~0xffffull) | AOUT_NMAGIC;
}

// Treats the exec header as the first bytes of the text segment, so that file pages can be mapped
// directly. Section sizes leave the header out, while a_text counts it.
void layout_zmagic(vof *file, aout_private_data *d) {
  vof_section *text = d->text, *data = d->data, *bss = d->bss;
  const aout_backend_record *be = aout_backend(file);
  vof_vma page = d->page_size ? d->page_size : AOUT_PAGE_SIZE;
  text->file_offset = AOUT_HEADER_SIZE;
  vof_vma pad = 0;
  if (!text->vma_set_by_user) {
    // The default start lies just past the header, which occupies the beginning of the first text
    // page. Output that keeps relocations starts at 0 instead.
    text->vma = (file->flags & HAS_RELOC) ? 0 : be->default_text_vma + AOUT_HEADER_SIZE;
  } else {
    // Adds nothing when the chosen address already agrees with the header size within a page:
    // 0x2020 with a 32-byte header gives 0.
    pad = (AOUT_HEADER_SIZE - text->vma) & (page - 1);
  }
  vof_vma text_end = AOUT_HEADER_SIZE + text->size;
  // Fills text up to a page end, counting the header. With a 32-byte header, a page of 0x2000 and
  // text of 0x1234, the end is 0x1254, the padding 0xdac and the new size 0x1fe0, so data starts
  // at file offset 0x2000 and a_text is 0x2000.
  pad += round_up(text_end, page) - text_end;
  text->size += pad;
  if (!data->vma_set_by_user)
    data->vma = round_up(text->vma + text->size, d->segment_size ? d->segment_size : page);
  data->file_offset = file_ptr(AOUT_HEADER_SIZE + text->size);
  d->header.a_text = text->size + AOUT_HEADER_SIZE;
  unsigned magic = d->subformat == aout_subformat_q ? AOUT_QMAGIC : AOUT_ZMAGIC;
  d->header.a_info = (d->header.a_info & ~0xffffull) | magic;
  data->size = round_up(data->size, alignment_of(bss));
  // The header counts whole pages of data, while the section keeps its smaller size. The
  // difference becomes data_pad below.
  d->header.a_data = round_up(data->size, page);
  vof_vma data_end = data->vma + data->size;
  if (!bss->vma_set_by_user) bss->vma = data_end;
  vof_vma data_pad = d->header.a_data - data->size;
  // When BSS follows data directly, its first bytes fall in the padding of the last data page and
  // must not be counted twice. Data of 0x1800 in a 0x2000 page leaves 0x800: a BSS of 0x1000 is
  // recorded as 0x800, and one of 0x500 as 0.
  if (round_up(bss->vma, alignment_of(bss)) == data_end)
    d->header.a_bss = data_pad > bss->size ? 0 : bss->size - data_pad;
  else
    d->header.a_bss = bss->size;
}

// Always returns false, so that a caller can report and fail in one statement. The casts match the
// %llx conversions.
bool refuse_address(vof *file, const vof_section *section, vof_vma linked, vof_vma implied) {
  _vof_report_error("%s: section `%s' is linked at 0x%llx but the a.out header places it at 0x%llx",
                    file->file_name, section->name, static_cast<unsigned long long>(linked),
                    static_cast<unsigned long long>(implied));
  vof_set_error(vof_error_nonrepresentable_section);
  return false;
}

// The header holds sizes only: a program is loaded where its magic and entry
// point say, so one linked for other addresses would run its code at the
// wrong place.  Objects are relocated wherever they go and are exempt.
bool addresses_fit_header(vof *file, const aout_private_data *d) {
  if (!(file->flags & EXEC_P)) return true;
  const aout_exec_header &h = d->header;
  aout_layout l;
  // Derives the segment addresses from the header alone, as a loader must, so that they can be
  // compared with what the link assumed.
  if (!aout_header_layout(file, h, &l)) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  const vof_section *text = d->text, *data = d->data, *bss = d->bss;
  // A section's address is its segment's address plus its distance from the segment's start in the
  // file. If the segment begins at offset 0 and address 0x2000, text at offset 0x20 has to be
  // linked at 0x2020. Empty sections are not checked, having no bytes to misplace.
  vof_vma text_at = l.text_vma + vof_vma(text->file_offset - l.text_offset);
  if (text->size != 0 && text->vma != text_at)
    return refuse_address(file, text, text->vma, text_at);
  vof_vma data_at = l.data_vma + vof_vma(data->file_offset - l.data_offset);
  if (data->size != 0 && data->vma != data_at)
    return refuse_address(file, data, data->vma, data_at);
  // The loader zeroes from the end of the data through the BSS size.
  vof_vma zero_from = data_at + data->size;
  vof_vma zero_end = data_at + h.a_data + h.a_bss;
  // BSS may begin later than the end of data, as long as all of it is zeroed. Data at 0x4000 of
  // size 0x1800, with a_data 0x2000 and a_bss 0x800, covers 0x5800 to 0x6800, just enough for
  // 0x1000 bytes of BSS at 0x5800.
  if (bss->size != 0 && (bss->vma < zero_from || bss->vma + bss->size > zero_end))
    return refuse_address(file, bss, bss->vma, zero_from);
  return true;
}

// A count of zero succeeds without moving the file position, and a short write counts as failure.
bool write_at(vof *file, file_ptr offset, const void *data, vof_size_type count) {
  if (count == 0) return true;
  if (vof_set_file_position(file, offset, SEEK_SET) != 0) return false;
  return vof_write_bytes(data, int64_t(count), file) == int64_t(count);
}

}  // namespace

bool aout_32_adjust_sizes_and_vmas(vof *file) {
  aout_private_data *d = aout_data(file);
  if (!aout_32_make_sections(file)) return false;
  // The layout is done once. The layout functions pad section sizes in place, so running them
  // again on their own results could change a file that is already partly written.
  if (d->kind != aout_undecided) return true;
  d->text->size = round_up(d->text->size, alignment_of(d->text));
  // D_PAGED is tested first and wins when WP_TEXT is set too.
  if (file->flags & D_PAGED) {
    d->kind = aout_kind_z;
    layout_zmagic(file, d);
  } else if (file->flags & WP_TEXT) {
    d->kind = aout_kind_n;
    layout_nmagic(file, d);
  } else {
    d->kind = aout_kind_o;
    layout_omagic(file, d);
  }
  return true;
}

// Accepts read-only contents that lie wholly between the end of text and the start of data in a
// paged file; touching either neighbour is allowed. Before the sections exist the answer is false.
bool aout_section_merges_into_text(vof *file, const vof_section *section) {
  aout_private_data *d = aout_data(file);
  if (!d || !d->text || !d->data) return false;
  if ((section->flags & (HAS_CONTENTS | READONLY)) != (HAS_CONTENTS | READONLY)) return false;
  if (!(file->flags & D_PAGED)) return false;
  vof_vma text_end = d->text->vma + d->text->size;
  return section->vma >= text_end && section->vma + section->size <= d->data->vma;
}

// Compares section pointers, not names. Anything but the file's own three sections, and any
// section of a file without private data, counts as absolute.
unsigned aout_section_code(const vof *file, const vof_section *section) {
  aout_private_data *d = aout_data(file);
  if (d) {
    if (section == d->text) return N_TEXT;
    if (section == d->data) return N_DATA;
    if (section == d->bss) return N_BSS;
  }
  return N_ABS;
}

bool aout_32_set_section_contents(vof *file, vof_section *section, const void *data,
                                  file_ptr offset, vof_size_type count) {
  if (!aout_is_aout(file)) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  aout_private_data *d = aout_data(file);
  // The first write fixes the layout, because file offsets depend on the final sizes. Sizes must
  // therefore be set before any contents are written.
  if (!file->output_started) {
    if (!aout_32_adjust_sizes_and_vmas(file)) return false;
    file->output_started = 1;
  }
  if (section == d->bss) {
    vof_set_error(vof_error_no_contents);
    return false;
  }
  if (section != d->text && section != d->data) {
    if (!aout_section_merges_into_text(file, section)) {
      _vof_report_error("%s: can not represent section `%s' in a.out object file format",
                        file->file_name, section->name);
      vof_set_error(vof_error_nonrepresentable_section);
      return false;
    }
    section->file_offset = d->text->file_offset + file_ptr(section->vma - d->text->vma);
  }
  if (count == 0) return true;
  // Compares the count with what is left after the offset, so that no sum can wrap around. A
  // section of 0x100 bytes written at 0xf0 takes at most 0x10 bytes.
  if (offset < 0 || uint64_t(offset) > section->size || count > section->size - uint64_t(offset)) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  return write_at(file, section->file_offset + offset, data, count);
}

bool sunos_write_object_contents(vof *file) {
  aout_private_data *d = aout_data(file);
  if (!d) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  if (!aout_32_make_sections(file)) return false;
  aout_exec_header &h = d->header;
  unsigned type = 0;
  if (file->architecture->arch == vof_arch_sparc) {
    unsigned long mach = file->architecture->mach;
    // A file that is not SPARC keeps type 0, and every SPARC machine but the two named here is
    // written as 3.
    type = mach == vof_mach_sparc_sparclet ? 131 : mach == vof_mach_sparc_sparclite_le ? 243 : 3;
  }
  // Clears everything above the magic before adding the type at bit 16, so flags left from an
  // earlier header do not survive. The backend's flags then go in from bit 24.
  h.a_info = (h.a_info & 0xffff) | (uint64_t(type) << 16);
  // Must be set before a_trsize and a_drsize are worked out, which multiply by it.
  d->reloc_entry_size =
      file->architecture->arch == vof_arch_sparc ? AOUT_EXT_RELOC_SIZE : AOUT_STD_RELOC_SIZE;
  h.a_info |= uint64_t(aout_backend(file)->exec_header_flags) << 24;
  if (file->flags & DYNAMIC)
    h.a_info |= 0x80000000u;
  else
    h.a_info &= ~uint64_t{0x80000000u};
  // Reached with no layout yet when no section contents were written. The layout changes only the
  // low 16 bits of a_info, so the type and flags set above remain.
  if (d->kind == aout_undecided && !aout_32_adjust_sizes_and_vmas(file)) return false;
  // After a link that wrote its own symbols the count is already final; otherwise it comes from
  // the symbols that will really be written, and is 0 when none were given.
  uint32_t symbol_count = d->link_wrote_symbols  ? file->symbol_count
                          : file->output_symbols ? aout_written_symbol_count(file)
                                                 : 0;
  h.a_syms = uint64_t(symbol_count) * AOUT_SYMBOL_SIZE;
  h.a_entry = file->entry_address;
  h.a_trsize = uint64_t(d->text->reloc_count) * d->reloc_entry_size;
  h.a_drsize = uint64_t(d->data->reloc_count) * d->reloc_entry_size;
  // Checked with the final header, after the link has reported its own
  // errors.
  if (!addresses_fit_header(file, d)) return false;

  uint8_t bytes[AOUT_HEADER_SIZE];
  aout_32_swap_exec_header_out(h, bytes);
  if (!write_at(file, 0, bytes, sizeof bytes)) return false;

  aout_layout layout;
  // The places of the symbols and relocations follow from the sizes in the header, so this has to
  // wait until the header is final.
  if (!aout_compute_layout(h, &layout)) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  // The link has already put its symbols and relocations into the file, so only the header was
  // still owed.
  if (d->link_wrote_symbols) return true;
  if (symbol_count != 0) {
    if (vof_set_file_position(file, layout.sym_offset, SEEK_SET) != 0) return false;
    if (!aout_32_write_syms(file)) return false;
  }
  // Each part is preceded by its own seek, so the order of writing need not match the order in the
  // file.
  if (vof_set_file_position(file, layout.treloc_offset, SEEK_SET) != 0) return false;
  if (!aout_32_squirt_out_relocs(file, d->text)) return false;
  if (vof_set_file_position(file, layout.dreloc_offset, SEEK_SET) != 0) return false;
  return aout_32_squirt_out_relocs(file, d->data);
}
