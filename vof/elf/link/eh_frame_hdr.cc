// .eh_frame_hdr: whether the header stays, its size, and writing it with the
// sorted (initial location, FDE) table collected while .eh_frame was
// written; for the compact kind, the .eh_frame_entry inputs placed behind
// the header.  SPARC defines no compact encoding nor cannot-unwind word:
// their absence is an assertion, which fails the link.
#include <algorithm>
#include <cstring>
#include <vector>

#include "vof/byteorder.h"
#include "vof/elf/link/dynamic.h"
#include "vof/elf/link/eh_frame.h"
#include "vof/elf/link/link_internal.h"

namespace {

// The result is cached in the link state on the first successful lookup, so later calls don't
// consult the output's ELF data again. Null means there is no link state, no ELF output, or no
// header section recorded for it, and callers test for it.
vof_section *header_section(vof_link_info *info) {
  vof_elf_eh_frame_info *hdr = _vof_elf_eh_frame_info(info);
  if (!hdr) return nullptr;
  if (!hdr->header_section && info->output_file && vof_is_elf(info->output_file)) {
    vof_elf_output_data *out = elf_data_of(info->output_file)->output;
    if (out) hdr->header_section = out->eh_frame_hdr;
  }
  return hdr->header_section;
}

// Both references have to go: if just the cached pointer were cleared, the next header_section
// call would fetch the section again from the output's ELF data.
void forget_header(vof_link_info *info, vof_section *header) {
  header->flags |= EXCLUDE;
  _vof_elf_eh_frame_info(info)->header_section = nullptr;
  vof_elf_output_data *out = elf_data_of(info->output_file)->output;
  if (out && out->eh_frame_hdr == header) out->eh_frame_hdr = nullptr;
}

// A true result guarantees at least one recorded entry, which lets the fixup step read
// entry_sections[0] without a check of its own. Once the finishing step has removed the last entry
// this turns false, and the fixup then has nothing to do.
bool compact_kind(vof_link_info *info) {
  vof_elf_eh_frame_info *hdr = _vof_elf_eh_frame_info(info);
  return info->unwind_index_kind == 2 && hdr && hdr->entry_count != 0;
}

// The code section an .eh_frame_entry section describes.
vof_section *code_of(const vof_section *entry) {
  return static_cast<vof_section *>(elf_data_of(entry)->section_info);
}

// Dereferences output_section, so the section must already be placed. The finishing step filters
// with entry_excluded before it sorts by this address.
vof_vma output_address(const vof_section *s) { return s->output_section->vma + s->output_offset; }

// An entry goes when either it or the code it describes is excluded, has no output section, or was
// sent to the absolute section, since a row for code that isn't in the output would point nowhere.
bool entry_excluded(const vof_section *entry) {
  auto gone = [](const vof_section *s) {
    return (s->flags & EXCLUDE) || !s->output_section || vof_is_abs_section(s->output_section);
  };
  return gone(entry) || gone(code_of(entry));
}

uint32_t get32(const vof *output, const uint8_t *p) {
  return vof_big_endian(output) ? vof_get_be32(p) : vof_get_le32(p);
}

void put32(const vof *output, uint8_t *p, uint64_t value) {
  if (vof_big_endian(output))
    vof_put_be32(value, p);
  else
    vof_put_le32(value, p);
}

}  // namespace

// Looks for an input .eh_frame of more than 8 bytes that really lands in the output's .eh_frame.
// Smaller ones, such as a lone 4-byte zero terminator, hold no unwind data worth a header.
bool _vof_elf_eh_frame_present(vof_link_info *info) {
  vof_section *out = vof_section_by_name(info->output_file, ".eh_frame");
  if (!out) return false;
  for (vof *f = info->input_files; f; f = elf_next_input(f))
    for (vof_section *s = f->first_section; s; s = s->next)
      if (s->output_section == out && std::strcmp(s->name, ".eh_frame") == 0 && s->size > 8)
        return true;
  return false;
}

// The header survives if it is placed in a real output section and the inputs hold data of the
// kind asked for: .eh_frame records for kind 1, .eh_frame_entry sections for kind 2. A header that
// isn't needed is no error, so dropping it also returns true.
bool _vof_elf_drop_unneeded_eh_frame_hdr(vof_link_info *info) {
  vof_section *header = header_section(info);
  if (!header) return true;
  vof_elf_eh_frame_info *hdr = _vof_elf_eh_frame_info(info);
  bool keep = header->output_section && !vof_is_abs_section(header->output_section) &&
              ((info->unwind_index_kind == 1 && _vof_elf_eh_frame_present(info)) ||
               (info->unwind_index_kind == 2 && _vof_elf_eh_frame_entry_present(info)));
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
    // Internal visibility is already stricter than hidden and is left alone; any other visibility
    // becomes hidden so that the symbol stays inside the output.
    if (elf_visibility(h->st_other) != STV_INTERNAL) elf_set_visibility(h, STV_HIDDEN);
    elf_hide_symbol(info, h, true);
  }
  // This is a provisional wish for a table. The writer still leaves the table out if the rows
  // collected don't match the FDE count.
  if (info->unwind_index_kind == 1) hdr->table = true;
  return true;
}

bool _vof_elf_eh_frame_entry_present(vof_link_info *info) {
  for (vof *f = info->input_files; f; f = elf_next_input(f))
    for (vof_section *s = f->first_section; s; s = s->next)
      if (std::strcmp(s->name, ".eh_frame_entry") == 0 && s->output_section &&
          !vof_is_abs_section(s->output_section))
        return true;
  return false;
}

// Fixes the header's size from fde_count, so that count must be final by now; the writer later
// checks its buffer against the same formula. Returns false when there is no header to size.
bool _vof_elf_discard_section_eh_frame_hdr(vof *output, vof_link_info *info) {
  vof_section *header = header_section(info);
  if (!header) return false;
  vof_elf_eh_frame_info *hdr = _vof_elf_eh_frame_info(info);
  // The buckets are cleared here, so a CIE looked up later would find none of the earlier ones to
  // merge with.
  if (info->unwind_index_kind == 1)
    for (vof_eh_cie *&bucket : hdr->cie_buckets) bucket = nullptr;
  vof_size_type size = 8;
  // The 8 fixed bytes are followed by a 4-byte row count and then 8 bytes a row, two 4-byte
  // offsets each. With 3 FDEs that is 12 + 24 = 36 bytes.
  if (info->unwind_index_kind == 1 && hdr->table) size = 12 + 8 * hdr->fde_count;
  header->size = size;
  if (vof_elf_output_data *out = elf_data_of(output)->output) out->eh_frame_hdr = header;
  return true;
}

namespace {

[[nodiscard]] bool write_compact_eh_frame_hdr(vof *output, vof_link_info *info,
                                              vof_section *header) {
  if (header->size != 8) VOF_ABORT("write_compact_eh_frame_hdr");
  const vof_elf_backend *bed = elf_backend(output);
  VOF_ASSERT(bed->compact_eh_encoding != nullptr);
  uint8_t buffer[8] = {2, 0, 0, 0, 0, 0, 0, 0};
  if (bed->compact_eh_encoding) buffer[1] = bed->compact_eh_encoding(info);
  // The count comes from the size of the whole output section, header included, so the entries and
  // their terminators must already be laid out. A 40-byte section gives (40 - 8) / 8 = 4.
  put32(output, &buffer[4], (header->output_section->size - 8) / 8);
  return vof_set_section_contents(output, header->output_section, buffer,
                                  file_ptr(header->output_offset), sizeof buffer);
}

}  // namespace

bool _vof_elf_write_section_eh_frame_hdr(vof *output, vof_link_info *info) {
  vof_section *header = header_section(info);
  // A header that was dropped or not requested is success with nothing written.
  if (!header || info->unwind_index_kind == 0 || (header->flags & EXCLUDE)) return true;
  if (info->unwind_index_kind == 2) return write_compact_eh_frame_hdr(output, info, header);
  vof_elf_eh_frame_info *hdr = _vof_elf_eh_frame_info(info);
  // A table is worth writing only if each counted FDE supplied a row; with a gap, a lookup could
  // miss code that does have an FDE.
  bool table = hdr->table && hdr->array && hdr->array_count == hdr->fde_count;
  // The header was sized before .eh_frame was written: a table that did not
  // fill is left out, keeping the size.
  std::vector<uint8_t> buffer(size_t(header->size), 0);
  // Guards the row writes below: if fde_count had grown since the header was sized, they would run
  // past the buffer.
  if (buffer.size() < 8 || (table && buffer.size() < 12 + 8 * hdr->fde_count)) {
    VOF_FAIL();
    return false;
  }
  vof_section *eh_frame = vof_section_by_name(output, ".eh_frame");
  if (!eh_frame) return false;
  vof_vma header_address = header->output_section->vma + header->output_offset;
  buffer[0] = 1;
  buffer[1] = 0x1b;  // pc-relative, signed 4 bytes
  // The two bytes tell the reader how to decode what follows: an unsigned 4-byte count, then
  // signed 4-byte values relative to the start of the header. 0xff marks each as absent.
  buffer[2] = table ? 0x03 : 0xff;
  buffer[3] = table ? 0x3b : 0xff;
  // The offset is relative to the field itself, which sits 4 bytes into the header. With the
  // header at 0x1000 and .eh_frame at 0x1040 the value is 0x3c.
  put32(output, &buffer[4], eh_frame->vma - (header_address + 4));
  bool overflow = false, overlap = false;
  if (table) {
    put32(output, &buffer[8], hdr->fde_count);
    // Readers search the table by address, so rows must ascend. For equal starts the smaller range
    // goes first: an empty row at 0x100 ahead of one covering 0x100 to 0x120 then doesn't count as
    // an overlap.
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
      // A 64-bit distance must survive the cut to a signed 32-bit field. For 32-bit output the
      // test is skipped, because addresses there wrap modulo 2^32 and the low 32 bits are enough.
      if (elf64 && (location != int32_t(location) || fde != int32_t(fde))) overflow = true;
      // Compares a row with the end of the one before it. After a row at 0x100 of range 0x20, a
      // start of 0x110 overlaps while 0x120 merely touches.
      if (i > 0 &&
          row.initial_location < hdr->array[i - 1].initial_location + hdr->array[i - 1].range)
        overlap = true;
      put32(output, &buffer[12 + 8 * i], uint64_t(location));
      put32(output, &buffer[16 + 8 * i], uint64_t(fde));
    }
  } else if (buffer.size() > 8) {
    // Without a table just the fixed 8 bytes are written, although the section keeps its larger
    // size.
    buffer.resize(8);
  }
  // Reported after the loop, so many bad rows still give one message of each kind.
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

// ---------------------------------------------------------------------------
// Compact entries
// ---------------------------------------------------------------------------

bool _vof_elf_parse_eh_frame_entry(vof_link_info *info, vof_section *section,
                                   vof_elf_reloc_cookie *cookie) {
  // The info_type test also keeps a section from being recorded twice, since a recorded one is
  // retyped below. Empty, already typed and discarded sections are passed over as success.
  if (section->size == 0 || section->info_type != INFO_NONE || elf_section_discarded(section))
    return true;
  // The cookie must stand at the section's first relocation, whose symbol identifies the code
  // being described. Without that relocation, or with symbol index 0, the entry can't be tied to
  // any code and parsing fails.
  if (!cookie->rel || cookie->rel >= cookie->relend) return false;
  uint64_t r_sym = cookie->rel->r_info >> cookie->r_sym_shift;
  if (r_sym == 0) return false;
  vof_section *code = _vof_elf_section_for_symbol(cookie, r_sym, false);
  if (!code) return false;
  vof_elf_eh_frame_info *hdr = _vof_elf_eh_frame_info(info);
  if (!hdr) return false;
  // Capacity grows 2, 4, 8 and so on. The old array is left to the output's arena, so nothing is
  // freed here.
  if (hdr->entry_count == hdr->entry_allocated) {
    uint32_t grown = hdr->entry_allocated ? hdr->entry_allocated * 2 : 2;
    auto *array = static_cast<vof_section **>(
        vof_arena_alloc_array(info->output_file, grown, sizeof(vof_section *)));
    if (!array) return false;
    if (hdr->entry_count) std::copy_n(hdr->entry_sections, hdr->entry_count, array);
    hdr->entry_sections = array;
    hdr->entry_allocated = grown;
  }
  // The link is kept in both directions: the code section learns its entry here, and section_info
  // below leads back from the entry to the code, which is what code_of reads.
  elf_data_of(code)->eh_frame_entry = section;
  // An entry for discarded code is still recorded, but the flag makes the finishing step remove it
  // from the array.
  if (elf_section_discarded(code)) section->flags |= EXCLUDE;
  section->info_type = INFO_EH_FRAME_ENTRY;
  elf_data_of(section)->section_info = code;
  hdr->entry_sections[hdr->entry_count++] = section;
  hdr->compact = true;
  return true;
}

bool vof_elf_scan_eh_frame_entries(vof *, vof_link_info *info) {
  for (vof *file = info->input_files; file; file = elf_next_input(file)) {
    if (!vof_is_elf(file) || !file->first_section ||
        file->first_section->info_type == INFO_JUST_SYMS)
      continue;
    vof_elf_reloc_cookie cookie;
    if (!_vof_elf_init_cookie_symbols(&cookie, info, file)) return false;
    bool ok = true;
    for (vof_section *s = file->first_section; s && ok; s = s->next) {
      // Comparing 15 characters matches the name as a prefix, so a name such as
      // .eh_frame_entry.foo is taken too.
      if (std::strncmp(s->name, ".eh_frame_entry", 15) != 0) continue;
      if (!_vof_elf_init_cookie_relocs(&cookie, info, s)) {
        // Unreadable relocations leave the section alone; the failed read
        // released the symbols too.
        ok = _vof_elf_init_cookie_symbols(&cookie, info, file);
        continue;
      }
      ok = _vof_elf_parse_eh_frame_entry(info, s, &cookie);
      // The relocations are released before the result is acted on, so a failed parse doesn't leak
      // them. Clearing the pointers afterwards keeps the cookie from referring to freed memory
      // when it is reused or finished.
      if (cookie.relocs_owned) std::free(cookie.relocs);
      cookie.relocs = cookie.rel = cookie.relend = nullptr;
      cookie.relocs_owned = false;
    }
    _vof_elf_fini_cookie(&cookie);
    if (!ok) return false;
  }
  return true;
}

// Turns the recorded entries into their final order and sizes. Code sections must already have
// output offsets, because both the sort and the search for gaps use output addresses.
void _vof_elf_finish_eh_frame_parsing(vof_link_info *info) {
  if (!compact_kind(info)) return;
  vof_elf_eh_frame_info *hdr = _vof_elf_eh_frame_info(info);
  vof_section **begin = hdr->entry_sections;
  vof_section **end = std::remove_if(begin, begin + hdr->entry_count, entry_excluded);
  hdr->entry_count = uint32_t(end - begin);
  // Sorting by code address makes the concatenated entries one ascending index; a stable sort
  // keeps recording order where addresses are equal.
  std::stable_sort(begin, end, [](const vof_section *a, const vof_section *b) {
    return output_address(code_of(a)) < output_address(code_of(b));
  });
  for (uint32_t i = 0; i < hdr->entry_count; ++i) {
    vof_section *entry = begin[i];
    vof_section *code = code_of(entry);
    // A terminator is needed where the described code isn't directly continued by the next entry's
    // code. For code at 0x1000 of size 0x40, a successor at 0x1040 needs none, while one at 0x1050
    // leaves a gap that must be closed. The last entry has no successor and gets one.
    bool followed = i + 1 < hdr->entry_count &&
                    output_address(code) + code->size == output_address(code_of(begin[i + 1]));
    // A nonzero raw_size shows that the section already differs from its input size, so a repeated
    // pass doesn't add another 8 bytes.
    if (followed || entry->raw_size != 0) continue;
    // The input size is saved before growing; the writer uses it to tell the section's own bytes
    // from the appended terminator.
    entry->raw_size = entry->size;
    entry->size += 8;
  }
}

// Lays the entries out in sorted order behind the 8-byte header, so it has to follow the finishing
// step. Entry sizes 16 and 24 get offsets 8 and 24.
bool _vof_elf_fixup_eh_frame_hdr(vof_link_info *info) {
  if (!compact_kind(info)) return true;
  vof_elf_eh_frame_info *hdr = _vof_elf_eh_frame_info(info);
  vof_section *out = hdr->entry_sections[0]->output_section;
  vof_vma offset = 8;
  for (uint32_t i = 0; i < hdr->entry_count; ++i) {
    vof_section *entry = hdr->entry_sections[i];
    if (entry->output_section != out) {
      _vof_report_error("invalid output section for .eh_frame_entry: %pA", entry->output_section);
      return false;
    }
    entry->output_offset = offset;
    offset += entry->size;
  }
  // The header is a piece of the same output section, at offset 0: it is
  // not one of the entries counted.
  uint32_t pieces = 0;
  for (auto *p = static_cast<vof_link_order *>(out->map_head); p; p = p->next) {
    if (p->kind != link_order_indirect) VOF_ABORT("_vof_elf_fixup_eh_frame_hdr");
    // The link orders take over the offsets just assigned, so this walk must come after the loop
    // above.
    p->offset = p->u.indirect.section->output_offset;
    if (p->u.indirect.section != hdr->header_section) ++pieces;
  }
  // A mismatch means the output section holds a piece that isn't a recorded entry, or lacks one
  // that is, and the offsets assigned above wouldn't describe its contents.
  if (pieces != hdr->entry_count) {
    _vof_report_error("invalid contents in %pA section", out);
    return false;
  }
  return true;
}

bool _vof_elf_write_section_eh_frame_entry(vof *output, vof_link_info *info, vof_section *section,
                                           uint8_t *contents) {
  VOF_ASSERT(section->info_type == INFO_EH_FRAME_ENTRY);
  if (section->info_type != INFO_EH_FRAME_ENTRY || entry_excluded(section)) return true;
  // Just the input's own bytes are in contents; the terminator is made below, so the grown size
  // must not be used here.
  vof_vma own_size = section->raw_size ? section->raw_size : section->size;
  vof_section *out = section->output_section;
  if (!vof_set_section_contents(output, out, contents, file_ptr(section->output_offset), own_size))
    return false;
  vof_vma address = output_address(section);
  vof_vma last = 0;
  for (vof_vma at = 0; at + 8 <= own_size; at += 8) {
    // The first word of each 8-byte row is a signed offset from the row's own address. A row at
    // 0x2008 holding -0x1000 starts at 0x1008. Starts must strictly increase within the section.
    vof_vma start = address + at + vof_vma(int64_t(int32_t(get32(output, contents + at))));
    if (at != 0 && start <= last) {
      _vof_report_error("%pB: %pA not in order", section->owner, section);
      return false;
    }
    last = start;
  }
  vof_section *code = code_of(section);
  // The low bit is cleared from the code's end, so an odd end_offset below can come only from an
  // odd terminator address, that is, from a misplaced or oddly sized section.
  vof_vma end = (output_address(code) + code->size) & ~vof_vma(1);
  vof_vma terminator = address + own_size;
  int64_t end_offset = int64_t(end - terminator);
  if (end_offset & 1) {
    _vof_report_error("%pB: %pA invalid input section size", section->owner, section);
    vof_set_error(vof_error_bad_value);
    return false;
  }
  // The last row must start before its code ends, otherwise the terminator, whose start is that
  // end, would break the ascending order.
  if (own_size >= 8 && end <= last) {
    _vof_report_error("%pB: %pA points past end of text section", section->owner, section);
    vof_set_error(vof_error_bad_value);
    return false;
  }
  // Sizes are equal when the finishing step found the next code adjacent, and then no terminator
  // is due.
  if (section->size == own_size) return true;
  VOF_ASSERT(section->size == own_size + 8);
  const vof_elf_backend *bed = elf_backend(output);
  VOF_ASSERT(bed->cant_unwind_opcode != nullptr);
  uint8_t word[8];
  // The terminator has the form of an ordinary row: its start, relative to its own address, is the
  // end of the code, and its second word says that nothing from there on can be unwound.
  put32(output, word, uint64_t(end_offset));
  put32(output, word + 4, bed->cant_unwind_opcode ? bed->cant_unwind_opcode(info) : 0);
  return vof_set_section_contents(output, out, word, file_ptr(section->output_offset + own_size),
                                  sizeof word);
}
