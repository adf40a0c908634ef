// The ELF final link, per input: relocations read from the file and checked,
// each marked section relocated by the back end and copied to its output
// section, relocations carried into the output for -r and --emit-relocs,
// their final symbol indices and order, and relocation link orders.
#include <algorithm>
#include <cstring>
#include <numeric>

#include "vof/elf/link/eh_frame.h"
#include "vof/elf/link/final_link.h"
#include "vof/support/bytes.h"

namespace {

const vof_elf_size_info *size_info_of(const vof *file) { return elf_backend(file)->size_info; }

// A null header or a zero entry size counts as no entries, so callers pass d->rel.hdr and
// d->rela.hdr without testing them first. The division rounds down: sh_size 100 with 12-byte
// entries gives 8, and the 4 bytes left over are ignored.
uint64_t entries_of(const elf_section_header *header) {
  return header != nullptr && header->sh_entsize != 0 ? header->sh_size / header->sh_entsize : 0;
}

// With base ".ctors", both ".ctors" and ".ctors.100" match and ".ctorsx" does not. name[n] is read
// only after the first n characters compared equal, so name is known to reach that far.
bool name_is_or_dot(const char *name, const char *base) {
  size_t n = std::strlen(base);
  return std::strncmp(name, base, n) == 0 && (name[n] == '\0' || name[n] == '.');
}

// symbol_hashes starts at the first external symbol, so with first_external 5 the symbol index 7
// is slot 2. Only the lower bound is tested here; the upper bound rests on check_reloc_symbols, or
// the caller's own check, having run on the index.
vof_elf_link_hash_entry *global_entry(vof *input, uint64_t index, uint64_t first_external) {
  vof_elf_link_hash_entry **hashes = elf_data_of(input)->symbol_hashes;
  if (hashes == nullptr || index < first_external) return nullptr;
  return hashes[index - first_external];
}

// The passes over a section's relocations fetch the entry of the one this
// far ahead.
constexpr uint32_t named_entry_ahead = 16;
// This is only a hint to the processor: results are the same without it. The loops that call it
// jump to hash entries scattered in memory, and would otherwise wait for each one.
void prefetch_named_entry(vof *input, const elf_reloc_record *relocs, uint32_t i, uint32_t count,
                          uint64_t first_external) {
  if (i + named_entry_ahead >= count) return;
  const vof_elf_file_data *t = elf_data_of(input);
  elf_prefetch_named_entry(
      t->symbol_hashes, vof_elf32_r_symbol(relocs[i + named_entry_ahead].r_info), first_external,
      t->symtab_header.sh_size / elf::SYM_SIZE, sizeof(vof_elf_link_hash_entry));
}

}  // namespace

// ---------------------------------------------------------------------------
// Reading relocations
// ---------------------------------------------------------------------------

namespace {

// Every record's symbol index checked against the file's symbol table.
bool check_reloc_symbols(vof *file, vof_section *section, const elf_reloc_record *records,
                         uint64_t count) {
  vof_elf_file_data *t = elf_data_of(file);
  // A symbol table header with a zero entry size counts as having no symbols; index 0, which names
  // no symbol, is then the only one accepted.
  uint64_t symbol_count =
      t->symtab_header.sh_entsize != 0 ? t->symtab_header.sh_size / elf::SYM_SIZE : 0;
  for (uint64_t i = 0; i < count; ++i) {
    const elf_reloc_record &r = records[i];
    uint64_t index = vof_elf32_r_symbol(r.r_info);
    if (symbol_count == 0 && index != 0) {
      _vof_report_error(
          "%pB: non-zero symbol index (%#lx) for offset %#lx in section `%pA' when "
          "the object file has no symbol table",
          file, (unsigned long)index, (unsigned long)r.r_offset, section);
      vof_set_error(vof_error_bad_value);
      return false;
    }
    // With 10 symbols, index 9 passes and 10 is refused. The later passes index
    // internal_symbols_buffer, local_sections and symbol_hashes straight from r_info without a
    // bounds test, so every path that yields records has to go through this check.
    if (index >= symbol_count && index != 0) {
      _vof_report_error(
          "%pB: bad reloc symbol index (%#lx >= %#lx) for offset %#lx in section "
          "`%pA'",
          file, (unsigned long)index, (unsigned long)symbol_count, (unsigned long)r.r_offset,
          section);
      vof_set_error(vof_error_bad_value);
      return false;
    }
  }
  return true;
}

// The relocations the scan of the input kept in memory, when they are the
// ones the headers describe: records of the sizes the headers give.
bool kept_relocs_fit(vof *file, const vof_elf_section_data *d, uint64_t total) {
  // A header with an unexpected entry size makes the kept records unfit, which sends the caller to
  // the file path, where that size is reported as an error instead of being passed over.
  const vof_elf_size_info *si = size_info_of(file);
  return d->kept_relocs != nullptr && d->kept_reloc_count == total &&
         (d->rel.hdr == nullptr || d->rel.hdr->sh_entsize == si->sizeof_rel) &&
         (d->rela.hdr == nullptr || d->rela.hdr->sh_entsize == si->sizeof_rela);
}

}  // namespace

// Decodes one table, REL or RELA, into records, which the caller must have sized for every entry
// the header describes. On failure the array may be partly filled and must not be used.
bool _vof_elf_link_read_section_relocs(vof *file, vof_section *section,
                                       const elf_section_header *header,
                                       elf_reloc_record *records) {
  const vof_elf_size_info *si = size_info_of(file);
  // The entry size, not the section type, decides which form is decoded.
  bool rela = header->sh_entsize == si->sizeof_rela;
  if (!rela && header->sh_entsize != si->sizeof_rel) {
    _vof_report_error("%pB: relocation section for `%pA' has entry size %lu", file, section,
                      (unsigned long)header->sh_entsize);
    vof_set_error(vof_error_wrong_format);
    return false;
  }
  uint64_t count = entries_of(header);
  std::vector<uint8_t> bytes;
  // The range is tested against the file before it is read, so a header that claims a huge table
  // fails here. Only whole entries are read: count times the entry size, not sh_size.
  if (!_vof_elf_size_fits_file(file, uint64_t(header->sh_offset), count * header->sh_entsize) ||
      !_vof_read_range(file, header->sh_offset, count * header->sh_entsize, bytes)) {
    _vof_report_error("%pB: relocations of section `%pA' lie beyond the end of the file", file,
                      section);
    vof_set_error(vof_error_file_truncated);
    return false;
  }
  vof_cursor cursor(bytes.data(), bytes.size(), vof_header_big_endian(file));
  for (uint64_t i = 0; i < count; ++i) {
    elf_reloc_record &r = records[i];
    r.r_offset = cursor.u32();
    r.r_info = cursor.u32();
    // A REL entry has no addend field; its addend lies in the section contents, so the record gets
    // 0. A RELA addend is signed: the stored word 0xfffffffc becomes -4 in the wider field.
    r.r_addend = rela ? cursor.s32() : 0;
  }
  // The symbol check comes first and reports its own error; cursor.ok() then catches decoding that
  // ran past the bytes.
  return check_reloc_symbols(file, section, records, count) && cursor.ok();
}

// Returns a pointer into *buffer, so the records last only until that vector is next filled or
// resized. Null means either that there is nothing to read or that reading failed; a caller that
// has to tell them apart tests reloc_count first, as link_input_section does.
elf_reloc_record *_vof_elf_link_read_relocs(vof *file, vof_section *section,
                                            std::vector<elf_reloc_record> *buffer, bool) {
  vof_elf_section_data *d = elf_data_of(section);
  if (section->reloc_count == 0 || (d->rel.hdr == nullptr && d->rela.hdr == nullptr))
    return nullptr;
  // Nothing is allocated for a table that the file cannot hold.
  for (const elf_section_header *h : {d->rel.hdr, d->rela.hdr})
    if (h != nullptr && !_vof_elf_size_fits_file(file, uint64_t(h->sh_offset), h->sh_size)) {
      _vof_report_error("%pB: relocations of section `%pA' lie beyond the end of the file", file,
                        section);
      vof_set_error(vof_error_file_truncated);
      return nullptr;
    }
  // The REL records fill the front of the buffer and the RELA ones start at rel_count.
  // carry_relocs works out the same split from the same headers, so the two must agree on this
  // order.
  uint64_t rel_count = entries_of(d->rel.hdr);
  uint64_t total = rel_count + entries_of(d->rela.hdr);
  // The count was taken from the same headers when the file was read.
  if (total != section->reloc_count) {
    _vof_report_error("%pB: relocation count of section `%pA' does not match its headers", file,
                      section);
    vof_set_error(vof_error_bad_value);
    return nullptr;
  }
  // Kept records skip the file read but not the symbol check, which runs once for each part of the
  // buffer.
  if (kept_relocs_fit(file, d, total)) {
    // Read and decoded once already.
    buffer->resize(total);
    _vof_elf_unpack_kept_relocs(d->kept_relocs, total, buffer->data());
    return check_reloc_symbols(file, section, buffer->data(), rel_count) &&
                   check_reloc_symbols(file, section, buffer->data() + rel_count, total - rel_count)
               ? buffer->data()
               : nullptr;
  }
  buffer->assign(total, elf_reloc_record{});
  // Each table is decoded into its own part of the buffer. With 3 REL and 5 RELA entries the first
  // call fills records 0 to 2 and the second starts at record 3.
  if (d->rel.hdr != nullptr && rel_count != 0 &&
      !_vof_elf_link_read_section_relocs(file, section, d->rel.hdr, buffer->data()))
    return nullptr;
  if (d->rela.hdr != nullptr && total != rel_count &&
      !_vof_elf_link_read_section_relocs(file, section, d->rela.hdr, buffer->data() + rel_count))
    return nullptr;
  return buffer->data();
}

// ---------------------------------------------------------------------------
// Local symbols in special sections
// ---------------------------------------------------------------------------

vof_vma _vof_elf_local_symbol_relocation(vof *output, const elf_symbol_record *symbol,
                                         vof_section **section, elf_reloc_record *reloc) {
  // Computes the output address of a local symbol: st_value 0x10 in a section at output_offset
  // 0x200 of an output section at 0x8000 gives 0x8210. For a section symbol in a merged section it
  // also rewrites the addend, so callers must read reloc->r_addend after the call and not before.
  vof_section *sec = *section;
  vof_vma value = symbol->st_value;
  // Without a section there is nothing to add, and the raw value is the result.
  if (sec == nullptr) return value;
  vof_vma relocation =
      value + sec->output_offset + (sec->output_section != nullptr ? sec->output_section->vma : 0);
  if (vof_is_const_section(sec)) return vof_is_abs_section(sec) ? value : relocation;
  vof_elf_section_data *d = elf_data_of(sec);
  // With a section symbol, value plus addend is what picks the merged item, so the two have to be
  // looked up together. Other symbols skip this and keep their addend.
  if ((sec->flags & MERGE) != 0 && d != nullptr && d->merge_info != nullptr &&
      (symbol->st_info & 0xf) == STT_SECTION) {
    vof_section *kept = sec;
    vof_vma merged =
        _vof_merged_section_offset(output, &kept, d->merge_info, value + vof_vma(reloc->r_addend));
    // An excluded section remembers where its content went; local_target follows kept_section when
    // the output section is absolute.
    if (kept != sec && (sec->flags & EXCLUDE) != 0) sec->kept_section = kept;
    // The addend becomes the difference that brings relocation plus addend to the merged place. If
    // the section sits at 0x8100 and the item ended up at 0x8008, the addend is -0xf8, and 0x8100
    // - 0xf8 is 0x8008 again.
    reloc->r_addend =
        int64_t(merged + kept->output_offset +
                (kept->output_section != nullptr ? kept->output_section->vma : 0) - relocation);
  }
  return relocation;
}

// Maps an offset in the input section to its place after the section was edited or reversed; other
// sections keep their offsets. carry_relocs reads the two highest values as a sign that the
// relocation is not to be carried, so the result must be tested before it is added to anything.
vof_vma _vof_elf_adjusted_section_offset(vof *output, vof_link_info *info, vof_section *section,
                                         vof_vma offset) {
  vof_elf_section_data *d = elf_data_of(section);
  if (section->info_type == INFO_STABS && d != nullptr && d->section_info != nullptr)
    return _vof_stab_section_offset(section, d->section_info, offset);
  if (section->info_type == INFO_EH_FRAME && d != nullptr && d->section_info != nullptr)
    return _vof_elf_eh_frame_output_offset(output, info, section, offset);
  // Here the flag marks a table that check_reversed_table wants written backwards. With 4-byte
  // words, a size of 12 and one octet per byte, offsets 0, 4 and 8 become 8, 4 and 0, matching the
  // order in which write_contents stores the words.
  if ((section->flags & COFF_SHARED_LIBRARY) != 0) {
    unsigned word = unsigned(size_info_of(output)->arch_size / 8);
    return (section->size - word) / vof_section_octets_per_byte(output, section) - offset;
  }
  return offset;
}

// Tells what to do when a relocation in this section names a symbol of a discarded section.
// Debugging sections turn quietly to the kept copy, the two unwind-related names get no action at
// all, and the rest both complain and use the kept copy. The flag is tested before the names, so
// it wins.
unsigned _vof_elf_discarded_target_action(const vof_section *section) {
  if ((section->flags & DEBUGGING) != 0) return RELOC_PRETEND;
  if (std::strcmp(section->name, ".eh_frame") == 0 ||
      std::strcmp(section->name, ".ocra_except_table") == 0)
    return 0;
  return RELOC_COMPLAIN | RELOC_PRETEND;
}

// ---------------------------------------------------------------------------
// Writing relocations into the output
// ---------------------------------------------------------------------------

namespace {

// reloc_count of the output relocation section serves as the write position, so the contents must
// be allocated at full size and the count must start at zero. With 12-byte entries the third
// relocation goes to offset 24.
bool append_reloc(vof *output, vof_section *section, const elf_reloc_record *reloc, bool rela) {
  const vof_elf_size_info *si = size_info_of(output);
  uint64_t size = rela ? si->sizeof_rela : si->sizeof_rel;
  uint64_t at = uint64_t(section->reloc_count) * size;
  // A full table means the sizing pass counted fewer relocations than are now being written. The
  // test comes before the write, so nothing lands past the contents.
  if (section->contents == nullptr || at + size > section->size) {
    VOF_FAIL();
    return false;
  }
  (rela ? si->swap_reloca_out : si->swap_reloc_out)(output, reloc, section->contents + at);
  ++section->reloc_count;
  return true;
}

}  // namespace

bool _vof_elf_append_rela(vof *output, vof_section *section, const elf_reloc_record *reloc) {
  return append_reloc(output, section, reloc, true);
}

bool _vof_elf_append_rel(vof *output, vof_section *section, const elf_reloc_record *reloc) {
  return append_reloc(output, section, reloc, false);
}

// Turns the number of expected relocations into table memory: 10 entries of 8 bytes make 80. Later
// count serves as the number written so far, so it must be back at zero before the first entry
// goes in, or the capacity test in _vof_elf_link_output_relocs fails.
bool _vof_elf_size_output_reloc_data(vof *output, vof_elf_reloc_data *data) {
  elf_section_header *h = data->hdr;
  h->sh_size = uint64_t(data->count) * h->sh_entsize;
  if (h->sh_size != 0) {
    h->contents = static_cast<unsigned char *>(vof_arena_zalloc(output, h->sh_size));
    if (h->contents == nullptr) return false;
  }
  // One hash slot runs parallel to each table entry. The zero fill matters: a null slot tells
  // elf_link_adjust_relocs that the entry already has its final symbol index.
  if (data->hashes == nullptr && data->count != 0) {
    data->hashes = static_cast<vof_elf_link_hash_entry **>(
        vof_arena_zalloc_array(output, data->count, sizeof(vof_elf_link_hash_entry *)));
    if (data->hashes == nullptr) return false;
  }
  return true;
}

bool _vof_elf_link_output_relocs(vof *output, vof_section *input_section,
                                 const elf_section_header *input_header,
                                 const elf_reloc_record *relocs, vof_elf_link_hash_entry **) {
  vof_section *osec = input_section->output_section;
  vof_elf_section_data *od = elf_data_of(osec);
  vof_elf_reloc_data *data = nullptr;
  // The output table is chosen by entry size, so an input table is never converted from one form
  // to the other; if neither output table has its size, the link fails.
  if (od->rel.hdr != nullptr && od->rel.hdr->sh_entsize == input_header->sh_entsize)
    data = &od->rel;
  else if (od->rela.hdr != nullptr && od->rela.hdr->sh_entsize == input_header->sh_entsize)
    data = &od->rela;
  if (data == nullptr) {
    _vof_report_error("%pB: relocation size mismatch in %pB section %pA", output,
                      input_section->owner, input_section);
    vof_set_error(vof_error_wrong_format);
    return false;
  }
  const vof_elf_size_info *si = size_info_of(output);
  bool rela = data->hdr->sh_type == SHT_RELA;
  auto swap_out = rela ? si->swap_reloca_out : si->swap_reloc_out;
  uint64_t count = entries_of(input_header);
  uint64_t entsize = data->hdr->sh_entsize;
  // All the entries are measured against the space left before the first is written, so a table
  // that would overflow is not partly filled.
  if ((uint64_t(data->count) + count) * entsize > data->hdr->sh_size) {
    VOF_FAIL();
    vof_set_error(vof_error_bad_value);
    return false;
  }
  unsigned char *at = data->hdr->contents + uint64_t(data->count) * entsize;
  for (uint64_t i = 0; i < count; ++i, at += entsize) swap_out(output, &relocs[i], at);
  // The count moves only after the entries are stored. carry_relocs took its hash slots from the
  // count before this call, which is what keeps slot and entry in step: with 5 entries already
  // present, the first new one uses slot 5 and entry 5.
  data->count += uint32_t(count);
  return true;
}

namespace {

// What the carrying of one input section's relocations needs. When first_external is 0, symbols
// may be in mixed order and local_count alone does not separate local from global ones; a null in
// local_sections then marks a global.
struct carry_state {
  vof_elf_final_link_state *state;
  vof *input;
  vof_section *section;
  uint64_t local_count;
  uint64_t first_external;
  bool relocatable;
  // Not fixed for the section: carry_relocs sets it again for each relocation, because REL and
  // RELA records of one section can differ in it.
  bool rela_normal;
};

// Returns 0 when the section has no symbol in the output or its index is beyond the table. Since 0
// is also the index that names no symbol, callers have to treat it as missing.
vof_vma section_symbol_index(vof_elf_final_link_state *state, vof_section *osec) {
  unsigned index = elf_data_of(osec)->this_index;
  return index < state->section_symbol_index.size() ? state->section_symbol_index[index] : 0;
}

// The output symbol of a local symbol that a carried relocation names.
[[nodiscard]] bool local_target(const carry_state &c, elf_reloc_record *rel, uint64_t *index) {
  // Leaves the output symbol index in *index and, for section symbols, corrects the addend for the
  // change from input section to output section.
  vof_elf_final_link_state *state = c.state;
  uint64_t r_sym = vof_elf32_r_symbol(rel->r_info);
  const elf_symbol_record &sym = state->internal_symbols_buffer[r_sym];
  vof_section *sec = state->local_sections[r_sym];
  // An ordinary local symbol keeps its identity. Its index is -1 until it is written, so one that
  // was not written earlier is added to the output here, the first time a carried relocation names
  // it.
  if ((sym.st_info & 0xf) != STT_SECTION) {
    if (state->local_indices[r_sym] == -1 && !_vof_elf_write_local_symbol(state, c.input, r_sym))
      return false;
    *index = uint64_t(state->local_indices[r_sym]);
    return true;
  }
  if (sec != nullptr && vof_is_abs_section(sec)) {
    *index = 0;
    return true;
  }
  if (sec == nullptr || sec->owner == nullptr) {
    _vof_report_error("%pB: relocation in `%pA' against a section symbol without a section",
                      c.input, c.section);
    vof_set_error(vof_error_bad_value);
    return false;
  }
  vof_section *osec = sec->output_section;
  // The section was discarded but a kept copy exists, so the relocation moves to the output
  // section of that copy, with the addend lowered by that section's address.
  if (osec != nullptr && vof_is_abs_section(osec) && sec->kept_section != nullptr &&
      sec->kept_section->output_section != nullptr) {
    osec = sec->kept_section->output_section;
    rel->r_addend -= int64_t(osec->vma);
  }
  if (osec == nullptr || vof_is_abs_section(osec)) {
    *index = 0;
  } else {
    *index = section_symbol_index(state, osec);
    // The output section has no symbol of its own, so a nearby section that has one stands in and
    // the addend makes up the distance: for a section at 0x9000 and a neighbour at 0x8000 it grows
    // by 0x1000. With no neighbour the index stays 0 and the addend carries the whole address.
    if (*index == 0) {
      rel->r_addend += int64_t(osec->vma);
      vof_section *near = _vof_nearby_section(state->output, osec, osec->vma);
      if (near != nullptr) {
        *index = section_symbol_index(state, near);
        rel->r_addend -= int64_t(near->vma);
      }
    }
  }
  // The symbol now stands for the start of the output section, not of the input section, so the
  // input section's place in it goes into the addend: addend 4 with output_offset 0x40 becomes
  // 0x44.
  if (c.rela_normal) rel->r_addend += int64_t(sec->output_offset);
  return true;
}

// Renumbers the relocations of one input section for the output and writes
// them: REL ones first, then RELA ones.
[[nodiscard]] bool carry_relocs(const carry_state &base, elf_reloc_record *relocs) {
  // A private copy, because rela_normal changes from one relocation to the next. The records are
  // rewritten in place, so the back end must have finished with them.
  carry_state c = base;
  vof_elf_final_link_state *state = c.state;
  vof_section *o = c.section;
  vof_section *osec = o->output_section;
  vof_elf_section_data *id = elf_data_of(o);
  vof_elf_section_data *od = elf_data_of(osec);
  uint64_t rel_count = entries_of(id->rel.hdr);
  uint64_t total = rel_count + entries_of(id->rela.hdr);
  // Relocation offsets count from the start of the section in a relocatable output and are
  // addresses otherwise. An input offset of 8 at output_offset 0x40 becomes 0x48 with -r, and
  // 0x8048 in a section at 0x8000.
  vof_vma base_address = o->output_offset + (c.relocatable ? 0 : osec->vma);
  vof_vma last_offset = base_address;
  for (uint64_t i = 0; i < total; ++i) {
    bool in_rela = i >= rel_count;
    vof_elf_reloc_data &data = in_rela ? od->rela : od->rel;
    // The tables' counts do not move during this loop, so the slot is the place the record will
    // get when it is written after the loop.
    uint64_t slot = data.count + (in_rela ? i - rel_count : i);
    vof_elf_link_hash_entry **hash_at = data.hashes != nullptr ? &data.hashes[slot] : nullptr;
    c.rela_normal = in_rela && elf_backend(state->output)->rela_normal;
    elf_reloc_record *rel = &relocs[i];
    vof_vma offset = _vof_elf_adjusted_section_offset(state->output, state->info, o, rel->r_offset);
    // The two highest values mean that no relocation is wanted at this place. The record is
    // blanked and not dropped, since the table was sized for it and later slots count on its
    // position; reusing the last offset avoids adding an entry that is out of order. Its hash slot
    // is left untouched.
    if (offset >= ~vof_vma(1)) {
      rel->r_info = 0;
      rel->r_addend = 0;
      rel->r_offset = last_offset;
      continue;
    }
    rel->r_offset = offset + base_address;
    last_offset = rel->r_offset;
    uint64_t r_sym = vof_elf32_r_symbol(rel->r_info);
    // A relocation without a symbol keeps its r_info and needs only the new offset.
    if (r_sym == 0) continue;
    uint64_t index = 0;
    // The second half serves inputs whose symbol table mixes locals and globals: local_count then
    // covers every symbol, and a missing section is what marks a global.
    bool global = r_sym >= c.local_count ||
                  (c.first_external == 0 && state->local_sections[r_sym] == nullptr);
    if (global) {
      vof_elf_link_hash_entry *h = global_entry(c.input, r_sym, c.first_external);
      if (h == nullptr) {
        vof_set_error(vof_error_bad_value);
        return false;
      }
      // The output index of a global symbol is not known yet, so the entry is marked as needed and
      // stored in the hash slot. The record goes out with symbol 0, and elf_link_adjust_relocs
      // fills in the index later. Links are followed first, so that the mark lands on the entry
      // that is really written.
      h = elf_follow_links(h);
      VOF_ASSERT(h->output_index < 0);
      h->output_index = OUTPUT_INDEX_NEEDED;
      if (hash_at != nullptr) *hash_at = h;
    } else {
      if (hash_at != nullptr) *hash_at = nullptr;
      if (!local_target(c, rel, &index)) return false;
    }
    // Only the symbol half of r_info is replaced; the relocation type passes through unchanged.
    rel->r_info = vof_elf32_make_r_info(index, vof_elf32_r_type(rel->r_info));
  }
  // Written only now that all records are renumbered, because these calls advance the counts from
  // which the slots were computed.
  if (rel_count != 0 &&
      !_vof_elf_link_output_relocs(state->output, o, id->rel.hdr, relocs, nullptr))
    return false;
  if (total != rel_count &&
      !_vof_elf_link_output_relocs(state->output, o, id->rela.hdr, relocs + rel_count, nullptr))
    return false;
  return true;
}

// A .ctors or .dtors placed in .init_array or .fini_array runs in the
// opposite order: each word needs its own relocation.
[[nodiscard]] bool check_reversed_table(vof_elf_final_link_state *state, vof *input,
                                        vof_section *o) {
  vof_section *osec = o->output_section;
  unsigned word = unsigned(size_info_of(state->output)->arch_size / 8);
  // Only the matching pairs count: .ctors into .init_array and .dtors into .fini_array. Any other
  // placement keeps its order.
  bool ctors = name_is_or_dot(o->name, ".ctors") && std::strcmp(osec->name, ".init_array") == 0;
  bool dtors = name_is_or_dot(o->name, ".dtors") && std::strcmp(osec->name, ".fini_array") == 0;
  // A table of a single word reads the same in both directions.
  if ((!ctors && !dtors) || o->size <= word) return true;
  // Words can be swapped only if each one has its relocation. With 4-byte words, one internal
  // relocation per external one and a size of 12, exactly 3 relocations are needed; with 2 the
  // link stops.
  if (o->size * size_info_of(input)->int_rels_per_ext_rel != uint64_t(o->reloc_count) * word) {
    _vof_report_error("error: %pB: size of section %pA is not multiple of address size", input, o);
    vof_set_error(vof_error_bad_value);
    return false;
  }
  // The flag is borrowed as a marker for reversal. Both _vof_elf_adjusted_section_offset and
  // write_contents read it, so it has to be set before relocations are carried or contents are
  // written; setting it for only one of them would part the words from their relocations.
  o->flags |= COFF_SHARED_LIBRARY;
  return true;
}

// Relocations against symbols of discarded sections: reported, or moved to
// the kept copy of a link-once section.
void handle_discarded_targets(vof_elf_final_link_state *state, vof *input, vof_section *o,
                              elf_reloc_record *relocs, uint64_t local_count,
                              uint64_t first_external) {
  vof_link_info *info = state->info;
  vof_elf_file_data *t = elf_data_of(input);
  unsigned action = _vof_elf_discarded_target_action(o);
  // Stabs and unwind sections are left out because they have handling of their own, as is a
  // section whose action is 0.
  if (o->info_type == INFO_STABS || o->info_type == INFO_EH_FRAME ||
      o->info_type == INFO_EH_FRAME_ENTRY || action == 0)
    return;
  for (uint32_t i = 0; i < o->reloc_count; ++i) {
    prefetch_named_entry(input, relocs, i, o->reloc_count, first_external);
    uint64_t r_sym = vof_elf32_r_symbol(relocs[i].r_info);
    if (r_sym == 0) continue;
    vof_section *sec = nullptr;
    const char *name = nullptr;
    if (r_sym >= local_count) {
      vof_elf_link_hash_entry *h = global_entry(input, r_sym, first_external);
      if (h == nullptr) continue;
      h = elf_follow_links(h);
      vof_link_hash_entry *e = link_entry_of(h);
      // Only a defined symbol has a section in its union; for the other types u.def must not be
      // read.
      if (e->type != link_hash_defined && e->type != link_hash_defweak) continue;
      sec = e->u.def.section;
      name = elf_entry_name(h);
    } else {
      sec = state->local_sections[r_sym];
      if (sec == nullptr) continue;
      name = vof_elf_symbol_name(input, &t->symtab_header, &state->internal_symbols_buffer[r_sym],
                                 sec);
    }
    // A discarded section is one that is not itself absolute but whose output section is. Merged
    // sections and those of the just-symbols kind are passed over even when they look like that.
    if (sec == nullptr || vof_is_const_section(sec) || sec->output_section == nullptr ||
        !vof_is_abs_section(sec->output_section) || sec->info_type == INFO_MERGE ||
        sec->info_type == INFO_JUST_SYMS)
      continue;
    if ((action & RELOC_COMPLAIN) != 0 && info->callbacks != nullptr &&
        info->callbacks->report_error != nullptr)
      info->callbacks->report_error(
          info,
          "%X`%s' referenced in section `%pA' of %pB: defined in discarded section `%pA' of "
          "%pB\n",
          name, o, input, sec, sec->owner);
    // The slot is replaced for the whole input, not just for this relocation: the back end,
    // carry_relocs and the input's later sections all see the kept copy from now on. Global
    // symbols are not redirected.
    if ((action & RELOC_PRETEND) != 0 && r_sym < local_count && sec->kept_section != nullptr)
      state->local_sections[r_sym] = sec->kept_section;
  }
}

// Writes the relocated contents at their place in the output section.
[[nodiscard]] bool write_contents(vof_elf_final_link_state *state, vof_section *o,
                                  uint8_t *contents) {
  vof *output = state->output;
  vof_section *osec = o->output_section;
  // Discarded and excluded sections have no place in the output, which counts as success.
  if (osec == nullptr || vof_is_abs_section(osec) || (osec->flags & EXCLUDE) != 0) return true;
  const vof_elf_backend *bed = elf_backend(output);
  // A back end hook that returns true has taken over the writing. It is asked first, before any of
  // the special section kinds.
  if (bed->write_section_hook != nullptr &&
      bed->write_section_hook(output, state->info, o, contents))
    return true;
  vof_elf_section_data *d = elf_data_of(o);
  if (o->info_type == INFO_MERGE && d->merge_info != nullptr)
    return _vof_write_merged_section(output, o, d->merge_info);
  vof_elf_link_hash_table *table = elf_hash_table(state->info);
  if (o->info_type == INFO_STABS && d->section_info != nullptr && table != nullptr)
    return _vof_write_section_stabs(output, &table->stab_info, o, d->section_info, contents);
  if (o->info_type == INFO_EH_FRAME && d->section_info != nullptr)
    return _vof_elf_write_section_eh_frame(output, state->info, o, contents);
  if (o->info_type == INFO_EH_FRAME_ENTRY)
    return _vof_elf_write_section_eh_frame_entry(output, state->info, o, contents);
  // The output offset is counted in target bytes but the file position in octets, which differ on
  // some targets.
  unsigned opb = vof_section_octets_per_byte(output, osec);
  file_ptr at = file_ptr(o->output_offset * opb);
  if ((o->flags & COFF_SHARED_LIBRARY) == 0)
    return vof_set_section_contents(output, osec, contents, at, o->size * opb);
  unsigned word = unsigned(size_info_of(output)->arch_size / 8);
  // Takes words from the end of the buffer and writes them from the front of the output: for 12
  // bytes holding A, B, C it stores C, then B, then A. Bytes within a word keep their order.
  for (vof_size_type left = o->size; left >= word; left -= word, at += word)
    if (!vof_set_section_contents(output, osec, contents + left - word, at, word)) return false;
  return true;
}

// Expression symbols take their value at the place of each relocation that
// names them: a local one becomes absolute, a global one defined in the
// absolute section.
[[nodiscard]] bool settle_expression_symbols(vof_elf_final_link_state *state, vof *input,
                                             vof_section *o, const elf_reloc_record *relocs,
                                             uint64_t local_count, uint64_t first_external) {
  vof_elf_file_data *t = elf_data_of(input);
  // The address of the section's first byte in the output. Added to r_offset it gives the place at
  // which the expression is evaluated: 0x8000 + 0x40 + 8 is 0x8048.
  vof_vma base = o->output_offset + (o->output_section != nullptr ? o->output_section->vma : 0);
  for (uint32_t i = 0; i < o->reloc_count; ++i) {
    prefetch_named_entry(input, relocs, i, o->reloc_count, first_external);
    uint64_t r_sym = vof_elf32_r_symbol(relocs[i].r_info);
    if (r_sym == 0) continue;
    bool global =
        r_sym >= local_count || (first_external == 0 && state->local_sections[r_sym] == nullptr);
    elf_symbol_record *local = global ? nullptr : &state->internal_symbols_buffer[r_sym];
    // The entry is followed without a null test, so link_input_section must first have checked
    // that every global symbol named here has one.
    vof_elf_link_hash_entry *h =
        global ? elf_follow_links(global_entry(input, r_sym, first_external)) : nullptr;
    unsigned type = global ? h->elf_type : local->st_info & 0xf;
    if (type != STT_RELC && type != STT_SRELC) continue;
    const char *text =
        global ? elf_entry_name(h) : vof_elf_symbol_name(input, &t->symtab_header, local, nullptr);
    vof_vma value = 0;
    if (!_vof_elf_eval_complex_symbol(text, input, state, base + relocs[i].r_offset,
                                      state->internal_symbols_buffer.data(), type == STT_SRELC,
                                      &value)) {
      _vof_report_error("%pB: cannot evaluate expression symbol `%s' in section `%pA'", input, text,
                        o);
      return false;
    }
    // From here on the symbol looks like a plain absolute one, so the back end needs no knowledge
    // of expressions. For a local symbol both the record and local_sections change, since the back
    // end is handed both arrays.
    if (global) {
      h->link_entry.type = link_hash_defined;
      h->link_entry.u.def.section = vof_abs_section_ptr;
      h->link_entry.u.def.value = value;
    } else {
      local->st_value = value;
      local->st_shndx = SHN_ABS;
      state->local_sections[r_sym] = vof_abs_section_ptr;
    }
  }
  return true;
}

// In a relocatable link the output group section names its signature
// symbol by its output index.
[[nodiscard]] bool note_group_signature(vof_elf_final_link_state *state, vof *input, vof_section *o,
                                        uint64_t local_count, uint64_t first_external) {
  vof_section *osec = o->output_section;
  elf_section_header *out = &elf_data_of(osec)->this_header;
  // In a group section sh_info is the symbol table index of the signature symbol. It comes from
  // the file and is not covered by the relocation checks, so it is tested against the symbol count
  // before use; 0 names no symbol and is refused too.
  uint64_t index = elf_data_of(o)->this_header.sh_info;
  vof_elf_file_data *t = elf_data_of(input);
  uint64_t symbol_count = t->symtab_header.sh_size / elf::SYM_SIZE;
  if (index == 0 || index >= symbol_count) {
    _vof_report_error("%pB: group section `%pA' names symbol %lu of %lu", input, o,
                      (unsigned long)index, (unsigned long)symbol_count);
    vof_set_error(vof_error_bad_value);
    return false;
  }
  bool global =
      index >= local_count || (first_external == 0 && state->local_sections[index] == nullptr);
  // A global signature has no output index yet. The section and entry are queued in
  // group_signatures, and until that queue is worked through sh_info holds no real index.
  if (global) {
    vof_elf_link_hash_entry *h = global_entry(input, index, first_external);
    if (h == nullptr) {
      vof_set_error(vof_error_bad_value);
      return false;
    }
    h = elf_follow_links(h);
    h->output_index = OUTPUT_INDEX_NEEDED;
    out->sh_info = 0xfffffffeu;
    state->group_signatures.emplace_back(osec, h);
    return true;
  }
  const elf_symbol_record &sym = state->internal_symbols_buffer[index];
  // A section symbol of the input is not copied as such; the symbol of its output section takes
  // its place, or 0 if that section was discarded or has none.
  if ((sym.st_info & 0xf) == STT_SECTION) {
    vof_section *sec = state->local_sections[index];
    out->sh_info = sec != nullptr && sec->output_section != nullptr &&
                           !vof_is_const_section(sec->output_section)
                       ? uint32_t(section_symbol_index(state, sec->output_section))
                       : 0;
    return true;
  }
  // As in local_target, a local symbol that has not been written yet is written on first need.
  if (state->local_indices[index] == -1 && !_vof_elf_write_local_symbol(state, input, index))
    return false;
  out->sh_info = uint32_t(state->local_indices[index]);
  return true;
}

// Takes one section from its file bytes to its place in the output. The order matters: relocations
// are read and checked, symbols settled and redirected, then the back end patches the contents,
// then the records are renumbered for the output, and the patched bytes are written last.
[[nodiscard]] bool link_input_section(vof_elf_final_link_state *state, vof *input, vof_section *o,
                                      uint64_t local_count, uint64_t first_external) {
  vof_link_info *info = state->info;
  // An empty section still goes through if it has relocations; sections made by the linker are not
  // taken from the input here.
  if ((o->flags & HAS_CONTENTS) == 0 || (o->size == 0 && (o->flags & RELOC) == 0) ||
      (o->flags & CREATED_BY_LINKER) != 0)
    return true;
  // A section grown past its bytes in the file is relocated in a buffer of
  // its new size; one that shrank (edited stabs) keeps its file bytes.
  vof_heap_ptr<uint8_t> contents;
  if (o->raw_size != 0 && o->raw_size < o->size) {
    contents.reset(static_cast<uint8_t *>(vof_allocate_zeroed(o->size)));
    if (contents == nullptr) return false;
  }
  // The call may fill the buffer offered to it or supply another one. Only a different pointer is
  // handed to contents, which then owns it; the same pointer is owned already.
  uint8_t *raw = contents.get();
  if (!vof_get_full_section_contents(input, o, &raw)) return false;
  if (raw != contents.get()) contents.reset(raw);
  if (contents == nullptr && o->size != 0) return false;

  if ((o->flags & RELOC) != 0 && o->reloc_count != 0) {
    elf_reloc_record *relocs =
        _vof_elf_link_read_relocs(input, o, &state->internal_relocs_buffer, false);
    // The relocation count is known not to be zero here, so null can only mean failure.
    if (relocs == nullptr) return false;
    if (o->output_section != nullptr && !check_reversed_table(state, input, o)) return false;
    // Every global symbol named must have a hash entry before the later passes run, because
    // settle_expression_symbols follows it without a test. In a mixed symbol table index 0 also
    // has no section, so it is excluded by hand to keep it from passing for a global.
    for (uint32_t i = 0; i < o->reloc_count; ++i) {
      uint64_t r_sym = vof_elf32_r_symbol(relocs[i].r_info);
      bool global = r_sym >= local_count ||
                    (first_external == 0 && r_sym != 0 && state->local_sections[r_sym] == nullptr);
      if (!global) continue;
      if (global_entry(input, r_sym, first_external) == nullptr) {
        _vof_report_error(
            "error: %pB contains a reloc (%#lx) for section %pA that references a "
            "non-existent global symbol",
            input, (unsigned long)relocs[i].r_info, o);
        vof_set_error(vof_error_bad_value);
        return false;
      }
    }
    // A relocatable output leaves expression symbols unevaluated, as final addresses are not
    // settled until the last link.
    if (!vof_link_relocatable(info) &&
        !settle_expression_symbols(state, input, o, relocs, local_count, first_external))
      return false;
    // Must come before the back end runs, which takes its targets from the local_sections array
    // that this call may redirect.
    handle_discarded_targets(state, input, o, relocs, local_count, first_external);
    const vof_elf_backend *bed = elf_backend(state->output);
    if (bed->relocate_section == nullptr) {
      _vof_report_error("%pB: relocating sections is not supported for this target", input);
      vof_set_error(vof_error_sorry);
      return false;
    }
    int done =
        bed->relocate_section(state->output, info, input, o, contents.get(), relocs,
                              state->internal_symbols_buffer.data(), state->local_sections.data());
    if (done == 0) return false;
    // The result 2 asks for the relocations to be carried even when no option wants them. This has
    // to follow relocate_section, which needs input offsets and symbol indices that carry_relocs
    // overwrites.
    if ((done == 2 || vof_link_relocatable(info) || info->keep_relocs) &&
        o->output_section != nullptr && !vof_is_abs_section(o->output_section)) {
      carry_state c{state, input, o, local_count, first_external, vof_link_relocatable(info),
                    false};
      if (!carry_relocs(c, relocs)) return false;
    }
  }
  return write_contents(state, o, contents.get());
}

}  // namespace

bool elf_link_input_vof(vof_elf_final_link_state *state, vof *input) {
  // A shared library is only linked against; none of its sections are copied.
  if ((input->flags & DYNAMIC) != 0) return true;
  vof_elf_file_data *t = elf_data_of(input);
  uint64_t symbol_count = t->symtab_header.sh_size / elf::SYM_SIZE;
  // Normally sh_info is the number of local symbols: with 40 symbols and sh_info 12 both values
  // are 12. In a file with a bad symbol table that split cannot be relied on, so they become 40
  // and 0, and each use then tells globals by their missing section.
  uint64_t local_count = t->bad_symtab ? symbol_count : t->symtab_header.sh_info;
  uint64_t first_external = t->bad_symtab ? 0 : local_count;
  if (local_count > symbol_count) {
    _vof_report_error("%pB: symbol table claims %lu local symbols of %lu", input,
                      (unsigned long)local_count, (unsigned long)symbol_count);
    vof_set_error(vof_error_bad_value);
    return false;
  }
  // Has to come before the sections, which look up the state's symbol, section and index arrays by
  // this input's symbol numbers.
  if (!_vof_elf_link_output_local_symbols(state, input, local_count, first_external)) return false;
  for (vof_section *o = input->first_section; o != nullptr; o = o->next) {
    if (!o->linker_mark) continue;
    // Runs before the group section itself is linked, and only in a relocatable link that keeps
    // groups.
    if (vof_link_relocatable(state->info) && !state->info->resolve_groups &&
        (o->flags & (GROUP | CREATED_BY_LINKER)) == GROUP && o->output_section != nullptr &&
        !vof_is_abs_section(o->output_section) &&
        !note_group_signature(state, input, o, local_count, first_external))
      return false;
    if (!link_input_section(state, input, o, local_count, first_external)) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Final symbol indices and order of output relocations
// ---------------------------------------------------------------------------

bool _vof_elf_sort_relocs_by_offset(vof *output, uint8_t *first, size_t count, size_t entry_size) {
  // Sorts packed entries by their first field, the relocation offset, without decoding the rest.
  if (count < 2) return true;
  bool big = vof_header_big_endian(output);
  auto key = [&](size_t i) {
    vof_cursor c(first + i * entry_size, entry_size, big);
    // The entry size tells the class: 32-bit entries take 8 or 12 bytes and start with a 4-byte
    // offset, 64-bit ones take 16 or 24 and start with an 8-byte one.
    return entry_size >= 16 ? c.u64() : c.u32();
  };
  // Keys are decoded once up front, not at each comparison, which also makes the test for an
  // already sorted table cheap.
  std::vector<uint64_t> keys(count);
  for (size_t i = 0; i < count; ++i) keys[i] = key(i);
  if (std::is_sorted(keys.begin(), keys.end())) return true;
  std::vector<uint32_t> order(count);
  std::iota(order.begin(), order.end(), 0u);
  // Indices are sorted, not the entries. Stability is required, since several relocations at one
  // offset may act together in sequence: keys 8, 4, 4 give the order 1, 2, 0 and never 2, 1, 0.
  std::stable_sort(order.begin(), order.end(),
                   [&](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
  // The entries are gathered in a second buffer because copying straight into the table would
  // overwrite ones not yet moved.
  std::vector<uint8_t> sorted(count * entry_size);
  for (size_t i = 0; i < count; ++i)
    std::memcpy(sorted.data() + i * entry_size, first + size_t(order[i]) * entry_size, entry_size);
  std::memcpy(first, sorted.data(), sorted.size());
  return true;
}

// Fills in the symbol indices that carry_relocs and elf_reloc_link_order left at 0 for global
// symbols. It can run only once those symbols have their output indices, and works on the table in
// memory.
bool elf_link_adjust_relocs(vof *output, vof_section *section, vof_elf_reloc_data *data, bool sort,
                            vof_link_info *info) {
  elf_section_header *h = data->hdr;
  const vof_elf_size_info *si = size_info_of(output);
  void (*swap_in)(vof *, const unsigned char *, elf_reloc_record *);
  void (*swap_out)(vof *, const elf_reloc_record *, unsigned char *);
  if (h->sh_entsize == si->sizeof_rel) {
    swap_in = si->swap_reloc_in;
    swap_out = si->swap_reloc_out;
  } else if (h->sh_entsize == si->sizeof_rela) {
    swap_in = si->swap_reloca_in;
    swap_out = si->swap_reloca_out;
  } else {
    VOF_ABORT("elf_link_adjust_relocs");
  }
  // The entries lie anywhere in the table's memory: one some relocations
  // ahead is fetched early rather than waited for at every relocation.
  constexpr uint32_t entry_ahead = 16;
  for (uint32_t i = 0; i < data->count && data->hashes != nullptr; ++i) {
    if (i + entry_ahead < data->count && data->hashes[i + entry_ahead] != nullptr)
      __builtin_prefetch(data->hashes[i + entry_ahead]);
    vof_elf_link_hash_entry *entry = data->hashes[i];
    if (entry == nullptr) continue;
    // A symbol still marked as needed was never written. With garbage collection on and exported
    // symbols not kept, removal is the likely cause, so this case gets its own message with a
    // hint.
    if (entry->output_index == OUTPUT_INDEX_NEEDED && info->collect_garbage &&
        !info->keep_exported) {
      _vof_report_error(
          "%pB:%pA: error: relocation references symbol %s which was removed by "
          "garbage collection",
          output, section, elf_entry_name(entry));
      _vof_report_error("%pB:%pA: error: try relinking with --gc-keep-exported enabled", output,
                        section);
      vof_set_error(vof_error_invalid_operation);
      return false;
    }
    if (entry->output_index < 0) {
      // Never written: the relocation cannot name it.
      _vof_report_error(
          "%pB: relocation in section `%pA' refers to symbol `%s' that is not in "
          "the output symbol table",
          output, section, elf_entry_name(entry));
      vof_set_error(vof_error_bad_value);
      return false;
    }
    unsigned char *at = h->contents + uint64_t(i) * h->sh_entsize;
    elf_reloc_record r;
    // The entry is decoded and encoded again so that its offset, type and addend survive while
    // only the symbol changes.
    swap_in(output, at, &r);
    r.r_info = vof_elf32_make_r_info(uint64_t(entry->output_index), vof_elf32_r_type(r.r_info));
    swap_out(output, &r, at);
  }
  // Sorting has to wait until all indices are in, because hashes[i] belongs to entry i and the
  // sort moves the entries alone.
  if (sort && data->count != 0 &&
      !_vof_elf_sort_relocs_by_offset(output, h->contents, data->count, h->sh_entsize))
    return false;
  // After a sort the slots no longer match their entries, so the array is dropped.
  data->hashes = nullptr;
  return true;
}

// ---------------------------------------------------------------------------
// Relocation link orders
// ---------------------------------------------------------------------------

bool elf_reloc_link_order(vof *output, vof_link_info *info, vof_elf_final_link_state *state,
                          vof_section *section, vof_link_order *order) {
  // Writes one relocation that the link itself asks for, against a section or a named symbol, into
  // the output section's table.
  vof_link_order_reloc *req = order->u.reloc.p;
  const vof_reloc_howto *howto = vof_howto_for_reloc_code(output, req->code);
  if (howto == nullptr) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  vof_elf_section_data *od = elf_data_of(section);
  // The REL table is preferred when the section has one; the RELA table is used only without it.
  vof_elf_reloc_data *data = od->rel.hdr != nullptr ? &od->rel : &od->rela;
  if (data->hdr == nullptr) {
    VOF_FAIL();
    vof_set_error(vof_error_bad_value);
    return false;
  }
  vof_vma addend = req->addend;
  uint64_t index = 0;
  vof_elf_link_hash_entry *stored = nullptr;
  const char *name = nullptr;
  if (order->kind == link_order_section_reloc) {
    vof_section *target = req->target.section;
    name = target->name;
    index =
        target->output_section != nullptr ? section_symbol_index(state, target->output_section) : 0;
    VOF_ASSERT(index != 0);
  } else {
    name = req->target.name;
    vof_link_hash_entry *e = vof_link_hash_lookup_wrapped(output, info, name, false, false, true);
    // A symbol defined in this link is expressed through its output section's symbol, with the
    // section's address moved into the addend.
    if (e != nullptr && (e->type == link_hash_defined || e->type == link_hash_defweak)) {
      vof_section *s = e->u.def.section;
      index = s->output_section != nullptr ? section_symbol_index(state, s->output_section) : 0;
      addend += s->output_offset + (s->output_section != nullptr ? s->output_section->vma : 0);
    } else if (e != nullptr) {
      // Not defined here, so the relocation has to name the symbol itself. Its index comes later
      // through the hash slot, as for carried relocations.
      stored = elf_entry(e);
      stored->output_index = OUTPUT_INDEX_NEEDED;
    } else {
      if (info->callbacks != nullptr && info->callbacks->on_unattached_reloc != nullptr)
        info->callbacks->on_unattached_reloc(info, name, nullptr, nullptr, 0);
    }
  }
  // For a type that keeps its addend in the section contents, the addend is written there and then
  // cleared, so that it is not also put into the relocation entry. The field starts as zeros and
  // therefore holds nothing but the addend.
  if (howto->in_place && addend != 0) {
    unsigned size = vof_get_reloc_size(howto);
    std::vector<uint8_t> field(size);
    vof_reloc_status s = _vof_relocate_contents(howto, output, addend, field.data());
    // An overflow is passed to the callback and the link goes on with the field as it was
    // computed; any other failure aborts.
    if (s == RELOC_OVERFLOW) {
      if (info->callbacks != nullptr && info->callbacks->on_reloc_overflow != nullptr)
        info->callbacks->on_reloc_overflow(info, nullptr, name, howto->name, addend, nullptr,
                                           nullptr, 0);
    } else if (s != RELOC_OK) {
      VOF_ABORT("elf_reloc_link_order");
    }
    if (!vof_set_section_contents(output, section, field.data(), file_ptr(order->offset), size))
      return false;
    addend = 0;
  }
  // Checked before writing: the entry at position count must still lie inside the table.
  if (data->count * data->hdr->sh_entsize >= data->hdr->sh_size) {
    VOF_FAIL();
    vof_set_error(vof_error_bad_value);
    return false;
  }
  elf_reloc_record r{};
  r.r_offset = order->offset + (vof_link_relocatable(info) ? 0 : section->vma);
  r.r_info = vof_elf32_make_r_info(index, howto->type);
  r.r_addend = int64_t(addend);
  const vof_elf_size_info *si = size_info_of(output);
  unsigned char *at = data->hdr->contents + uint64_t(data->count) * data->hdr->sh_entsize;
  if (data->hdr->sh_type == SHT_RELA)
    si->swap_reloca_out(output, &r, at);
  else
    si->swap_reloc_out(output, &r, at);
  // The slot is set even when it is null, which marks an index that is already final. It must use
  // the count before the increment, so that it matches the entry just written.
  if (data->hashes != nullptr) data->hashes[data->count] = stored;
  ++data->count;
  return true;
}
