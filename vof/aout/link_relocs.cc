// Relocating an input's text or data in the a.out final link, from its raw
// standard or extended records: against the output for a final link, or
// rewritten as output records for a relocatable one; and the relocations
// the linker's own link orders ask for.
#include <cstring>

#include "vof/aout/sunos_link.h"
#include "vof/byteorder.h"
#include "vof/link.h"
#include "vof/target.h"

namespace {

// For a relocation that is not external, the index is a section code and not a symbol number. The
// external bit is accepted as well, and unknown codes count as absolute.
vof_section *section_of_index(vof *input, uint32_t index) {
  aout_private_data *d = aout_data(input);
  switch (index) {
    case N_TEXT:
    case N_TEXT | N_EXT:
      return d->text;
    case N_DATA:
    case N_DATA | N_EXT:
      return d->data;
    case N_BSS:
    case N_BSS | N_EXT:
      return d->bss;
    default:
      return vof_abs_section_ptr;
  }
}

// A section that has no output section is measured from its own vma.
vof_vma output_address(const vof_section *section) {
  const vof_section *out = section->output_section ? section->output_section : section;
  return out->vma + section->output_offset;
}

// How far the section moved: where it ends up less where it was.
vof_vma section_move(const vof_section *section) { return output_address(section) - section->vma; }

// Used when a relocation against a defined symbol is turned into one against its output section;
// sections other than the three become absolute.
uint32_t output_code(vof *output, const vof_section *out) {
  aout_private_data *d = aout_data(output);
  if (out == d->text) return N_TEXT;
  if (out == d->data) return N_DATA;
  if (out == d->bss) return N_BSS;
  return N_ABS;
}

// For messages only: a bad index or string offset gives an empty name and sets no error.
const char *raw_name_or_empty(vof *input, uint32_t i) {
  aout_private_data *d = aout_data(input);
  if (i >= d->raw_symbol_count) return "";
  uint32_t strx = d->raw_symbols[i].strx;
  return strx < d->string_size && d->strings ? d->strings + strx : "";
}

// Accepts null, so an empty hash slot can be passed straight in. A weak undefined symbol is not
// defined.
bool defined(const vof_link_hash_entry *h) {
  return h && (h->type == link_hash_defined || h->type == link_hash_defweak);
}

vof_vma entry_address(const vof_link_hash_entry *h) {
  // Valid only after defined() has said yes, as it reads the `def` member of the union.
  return h->u.def.value + output_address(h->u.def.section);
}

bool unexpected(aout_final_link *state, vof *input, const char *what) {
  state->info->callbacks->report_error(state->info, what, input);
  vof_set_error(vof_error_bad_value);
  return false;
}

// For these types the index is a symbol number even if the record is not marked external, so it
// needs the same range check.
bool is_baserel(unsigned type) { return type == 14 || type == 15 || type == 16; }

// The output index of an external record in a relocatable link whose symbol
// is not defined: the symbol's output index, writing it now if stripping
// left it out.
bool external_index(aout_final_link *state, vof *input, vof_section *section, uint32_t index,
                    vof_link_hash_entry *h, int32_t address, uint32_t *out) {
  // The caller has already checked `index` against the input's symbol count.
  int32_t mapped = state->symbol_map[index];
  if (mapped == -1) {
    if (h) {
      aout_link_hash_entry *a = aout_entry(h);
      if (a->indx < 0) {
        // The -2 marks a symbol that has to be written because a relocation needs it; writing it
        // then supplies the real index.
        a->indx = -2;
        a->written = false;
        if (!aout_link_write_other_symbol(a, state)) return false;
      }
      mapped = a->indx;
    } else {
      state->info->callbacks->on_unattached_reloc(state->info, raw_name_or_empty(input, index),
                                                  input, section, vof_vma(address));
      // With no hash entry there is nothing to write, so the problem is reported and the record
      // refers to index 0.
      mapped = 0;
    }
  }
  *out = uint32_t(mapped);
  return true;
}

bool report_status(aout_final_link *state, vof_reloc_status status, vof_link_hash_entry *h,
                   const char *name, const vof_reloc_howto *howto, vof_vma addend, vof *input,
                   vof_section *section, int32_t address) {
  if (status == RELOC_OK) return true;
  // An overflow is reported but does not stop the link, so several can be shown in one run.
  if (status == RELOC_OVERFLOW) {
    state->info->callbacks->on_reloc_overflow(state->info, h, h ? nullptr : name, howto->name,
                                              addend, input, section, vof_vma(address));
    return true;
  }
  // Mended: a field outside the section is refused, not an abort.
  return unexpected(state, input, "%P: %pB: relocation outside its section\n");
}

// Extended records carry their own addend. A relocatable link therefore changes only the records,
// in place, and never the contents; a final link changes only the contents.
bool relocate_ext(aout_final_link *state, vof *input, vof_section *section, uint8_t *contents,
                  uint8_t *relocs, uint64_t count) {
  vof *output = state->output;
  vof_link_info *info = state->info;
  aout_private_data *d = aout_data(input);
  bool big = vof_header_big_endian(input);
  bool relocatable = vof_link_relocatable(info);
  vof_link_hash_entry **hashes = d->symbol_hashes;
  for (uint64_t n = 0; n < count; ++n) {
    uint8_t *rel = relocs + n * AOUT_EXT_RELOC_SIZE;
    aout_raw_reloc r = aout_decode_ext_reloc(std::span<const uint8_t>(rel, 12), big);
    // Must come before the howto table is indexed.
    if (r.type >= AOUT_EXT_HOWTO_COUNT)
      return unexpected(state, input, "%P: %pB: unexpected relocation type\n");
    const vof_reloc_howto *howto = &aout_32_ext_howto_table[r.type];
    bool baserel = is_baserel(r.type);
    // Mended: a symbol index past the input's symbols is refused.
    if ((r.external || baserel) && r.index >= d->raw_symbol_count)
      return unexpected(state, input, "%P: %pB: bad symbol index in relocation\n");
    vof_link_hash_entry *h = nullptr;
    vof_vma relocation = 0;
    if (relocatable) {
      if (r.external || baserel) {
        h = (r.external && hashes) ? hashes[r.index] : nullptr;
        if (defined(h)) {
          // The symbol is defined, so the record can name its output section instead, and the
          // symbol's whole address goes into the addend. Value 0x10 in a section placed at 0x4000
          // adds 0x4010.
          r.external = false;
          r.index = output_code(output, h->u.def.section->output_section);
          relocation = entry_address(h);
        } else if (!external_index(state, input, section, r.index, h, r.address, &r.index)) {
          return false;
        }
      } else {
        // A section-based addend shifts with its target: a section at 0x2000 that ends up at
        // 0x2400 adds 0x400.
        relocation = section_move(section_of_index(input, r.index));
      }
      // The place being relocated has moved too. If target and place lie in the same section the
      // two moves cancel and the addend stays as it was.
      if (howto->pc_relative && !howto->pc_offset) relocation -= section_move(section);
      // Computed without sign and then cut to 32 bits, so wrapping is well defined.
      if (relocation != 0) r.addend = int32_t(uint32_t(vof_vma(int64_t(r.addend)) + relocation));
      // Record addresses count from the start of the section, which is now the output section.
      r.address = int32_t(uint32_t(r.address) + uint32_t(section->output_offset));
      aout_encode_ext_reloc(r, big, rel);
      continue;
    }
    bool undefined = false;
    if (r.external) {
      h = hashes ? hashes[r.index] : nullptr;
      if (defined(h))
        relocation = entry_address(h);
      else if (h && h->type == link_hash_undefweak)
        relocation = 0;
      else
        undefined = true;
    } else if (baserel) {
      // A base-relative record that is not external names a local symbol, which has no hash entry;
      // its address is worked out from the raw record.
      const aout_raw_symbol &sym = d->raw_symbols[r.index];
      unsigned type = sym.type;
      vof_section *s = nullptr;
      if ((type & N_TYPE) == N_TEXT || type == N_WEAKT)
        s = d->text;
      else if ((type & N_TYPE) == N_DATA || type == N_WEAKD)
        s = d->data;
      else if ((type & N_TYPE) == N_BSS || type == N_WEAKB)
        s = d->bss;
      else if ((type & N_TYPE) == N_ABS || type == N_WEAKA)
        s = vof_abs_section_ptr;
      else
        return unexpected(state, input, "%P: %pB: bad symbol index in relocation\n");
      // The raw value is an input address, so the section's old vma comes off first. Value 0x4010
      // in data at 0x4000, placed at 0x6000, gives 0x6010.
      relocation = output_address(s) + (vof_vma(int64_t(sym.value)) - s->vma);
    } else {
      relocation = section_move(section_of_index(input, r.index));
      if (howto->pc_relative) relocation += section->vma;
    }
    bool skip = false;
    // Has to run before undefined symbols are reported and before the field is written, because it
    // may change `relocation` or take over the record altogether through `skip`.
    if (sunos_table(info) &&
        !sunos_check_dynamic_reloc(info, input, section, h, rel, &skip, &relocation))
      return false;
    if (skip) continue;
    // Shared and position-independent outputs may leave symbols to be resolved at run time, so
    // nothing is reported for them.
    if (undefined && info->output_kind != output_shared && info->output_kind != output_pie &&
        !baserel) {
      const char *name = h ? h->root.string : raw_name_or_empty(input, r.index);
      info->callbacks->on_undefined(info, name, input, section, vof_vma(r.address), true);
    }
    vof_reloc_status status;
    vof_vma addend = vof_vma(int64_t(r.addend));
    if (r.type == 26) {
      uint64_t at = uint32_t(r.address);
      // The first test keeps the subtraction from wrapping. With a size of 0x100, offset 0xfe
      // leaves 2 bytes and is refused, while 0xfc just fits.
      if (at > section->size || section->size - at < 4) {
        status = RELOC_OUT_OF_RANGE;
      } else {
        vof_vma x = input->vector->data_get32(contents + at);
        // The word is stored little-endian whatever order the input's data uses.
        vof_put_le32((x + relocation + addend) & 0xffffffffu, contents + at);
        status = RELOC_OK;
      }
    } else {
      status = _vof_apply_final_reloc(howto, input, section, contents, vof_vma(uint32_t(r.address)),
                                      relocation, addend);
    }
    // Only for messages: a hash entry brings its own name, otherwise the raw symbol or the section
    // is named.
    const char *name = h                         ? nullptr
                       : (r.external || baserel) ? raw_name_or_empty(input, r.index)
                                                 : section_of_index(input, r.index)->name;
    if (!report_status(state, status, h, name, howto, addend, input, section, r.address))
      return false;
  }
  return true;
}

// Standard records have no room for an addend, which sits in the section contents. Unlike
// relocate_ext, a relocatable link therefore has to patch the contents as well as the records.
bool relocate_std(aout_final_link *state, vof *input, vof_section *section, uint8_t *contents,
                  uint8_t *relocs, uint64_t count) {
  vof *output = state->output;
  vof_link_info *info = state->info;
  aout_private_data *d = aout_data(input);
  bool big = vof_header_big_endian(input);
  // Records are decoded and written back in the input's byte order, so the output must use the
  // same one.
  VOF_ASSERT(big == vof_header_big_endian(output));
  bool relocatable = vof_link_relocatable(info);
  vof_link_hash_entry **hashes = d->symbol_hashes;
  for (uint64_t n = 0; n < count; ++n) {
    uint8_t *rel = relocs + n * AOUT_STD_RELOC_SIZE;
    aout_raw_reloc r = aout_decode_std_reloc(std::span<const uint8_t>(rel, 8), big);
    const vof_reloc_howto *howto = aout_std_howto(r);
    // The howto is chosen from the record's bits, and some combinations have none.
    if (!howto) return unexpected(state, input, "%P: %pB: unexpected relocation type\n");
    if (r.external && r.index >= d->raw_symbol_count)
      return unexpected(state, input, "%P: %pB: bad symbol index in relocation\n");
    vof_link_hash_entry *h = nullptr;
    vof_vma relocation = 0;
    if (relocatable) {
      if (r.external) {
        h = hashes ? hashes[r.index] : nullptr;
        if (defined(h)) {
          r.external = false;
          r.index = output_code(output, h->u.def.section->output_section);
          relocation = entry_address(h);
        } else if (!external_index(state, input, section, r.index, h, r.address, &r.index)) {
          return false;
        }
      } else {
        relocation = section_move(section_of_index(input, r.index));
      }
      r.address = int32_t(uint32_t(r.address) + uint32_t(section->output_offset));
      if (r.pcrel) relocation -= section_move(section);
      aout_encode_std_reloc(r, big, rel);
      // If nothing moved, the addend in the contents is still right and the field is left alone.
      if (relocation != 0) {
        // Takes back the output offset added above, because `contents` holds just this input
        // section. Address 0x10 with an offset of 0x200 is written as 0x210 but patched at 0x10.
        uint64_t at = uint32_t(r.address) - section->output_offset;
        unsigned size = vof_get_reloc_size(howto);
        // The status stays out of range unless the whole field fits, and report_status then fails
        // the link.
        vof_reloc_status status = RELOC_OUT_OF_RANGE;
        if (at <= section->size && section->size - at >= size)
          status = _vof_relocate_contents(howto, input, relocation, contents + at);
        const char *name = h            ? nullptr
                           : r.external ? raw_name_or_empty(input, r.index)
                                        : section_of_index(input, r.index)->name;
        if (!report_status(state, status, h, name, howto, 0, input, section, r.address))
          return false;
      }
      continue;
    }
    bool undefined = false;
    if (r.external) {
      h = hashes ? hashes[r.index] : nullptr;
      if (defined(h))
        relocation = entry_address(h);
      else if (h && h->type == link_hash_undefweak)
        relocation = 0;
      else
        undefined = true;
    } else {
      vof_section *s = section_of_index(input, r.index);
      relocation = section_move(s);
      if (r.pcrel) relocation += section->vma;
    }
    if (undefined && info->output_kind != output_shared && info->output_kind != output_pie &&
        !r.baserel) {
      const char *name = h ? h->root.string : raw_name_or_empty(input, r.index);
      info->callbacks->on_undefined(info, name, input, section, vof_vma(r.address), true);
    }
    // The addend argument is 0 because the field already contains it.
    vof_reloc_status status = _vof_apply_final_reloc(howto, input, section, contents,
                                                     vof_vma(uint32_t(r.address)), relocation, 0);
    const char *name = h            ? nullptr
                       : r.external ? raw_name_or_empty(input, r.index)
                                    : section_of_index(input, r.index)->name;
    if (!report_status(state, status, h, name, howto, 0, input, section, r.address)) return false;
  }
  return true;
}

// Appends records at the caller's cursor and moves the cursor on, so successive inputs line up one
// after another. A failed write leaves the cursor where it was.
bool write_relocs(aout_final_link *state, file_ptr *reloff, const uint8_t *data, size_t size,
                  bool text) {
  if (size == 0) return true;
  vof *output = state->output;
  // Section contents are written in between, so the position must be set every time.
  if (vof_set_file_position(output, *reloff, SEEK_SET) != 0) return false;
  if (vof_write_bytes(data, int64_t(size), output) != int64_t(size)) return false;
  *reloff += file_ptr(size);
  // Each relocation area has a fixed end: data records must stop before the symbols, and text
  // records also before the data records.
  VOF_ASSERT(*reloff <= state->symoff_start);
  if (text) VOF_ASSERT(*reloff <= aout_data(output)->data->reloc_file_offset);
  return true;
}

}  // namespace

bool aout_link_input_section(aout_final_link *state, vof *input, vof_section *section,
                             file_ptr *reloff, uint64_t rel_size) {
  aout_private_data *d = aout_data(input);
  // The buffers belong to the link state and are reused; their contents hold only until the next
  // input section.
  std::vector<uint8_t> &contents = state->contents;
  contents.assign(section->size, 0);
  if (!contents.empty() &&
      !vof_get_section_contents(input, section, contents.data(), 0, section->size))
    return false;
  unsigned entry = d->reloc_entry_size;
  // Rounds down, so a trailing part of a record is neither read nor applied.
  uint64_t count = rel_size / entry;
  std::vector<uint8_t> &relocs = state->relocs;
  if (!_vof_read_range(input, section->reloc_file_offset, count * entry, relocs)) return false;
  // The input's record size alone decides which of the two formats is used.
  bool ok = entry == AOUT_EXT_RELOC_SIZE
                ? relocate_ext(state, input, section, contents.data(), relocs.data(), count)
                : relocate_std(state, input, section, contents.data(), relocs.data(), count);
  if (!ok) return false;
  // Written after relocation, so the output receives the patched bytes.
  if (!contents.empty() &&
      !vof_set_section_contents(state->output, section->output_section, contents.data(),
                                file_ptr(section->output_offset), contents.size()))
    return false;
  // A final link has applied the records already; only a relocatable one passes them on.
  if (vof_link_relocatable(state->info))
    return write_relocs(state, reloff, relocs.data(), relocs.size(), section == d->text);
  return true;
}

// Makes one relocation record that the linker itself asked for, against a section or a named
// symbol, and adds it to the text or data records of the output.
bool aout_link_reloc_link_order(aout_final_link *state, vof_section *o, vof_link_order *p) {
  vof *output = state->output;
  vof_link_info *info = state->info;
  aout_private_data *od = aout_data(output);
  vof_link_order_reloc *pr = p->u.reloc.p;
  uint32_t index;
  bool external;
  const char *name = nullptr;
  if (p->kind == link_order_section_reloc) {
    vof_section *target = pr->target.section;
    // Other sections use the code that aout_32_new_section_hook stored in them.
    index = vof_is_abs_section(target) ? (N_ABS | N_EXT) : uint32_t(target->target_index);
    external = false;
    name = target->name;
  } else {
    name = pr->target.name;
    vof_link_hash_entry *h = vof_link_hash_lookup_wrapped(output, info, name, false, false, true);
    // A symbol that already has an output index is used as it is; otherwise it is written now to
    // obtain one, in the same way as in external_index.
    if (h && aout_entry(h)->indx >= 0) {
      index = uint32_t(aout_entry(h)->indx);
    } else if (h) {
      aout_entry(h)->indx = -2;
      aout_entry(h)->written = false;
      if (!aout_link_write_other_symbol(aout_entry(h), state)) return false;
      index = uint32_t(aout_entry(h)->indx);
    } else {
      info->callbacks->on_unattached_reloc(info, name, nullptr, nullptr, 0);
      // An unknown name is reported, and the record is still written, with index 0.
      index = 0;
    }
    external = true;
  }
  const vof_reloc_howto *howto = vof_howto_for_reloc_code(output, pr->code);
  if (!howto) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  file_ptr *reloff;
  // Only text and data have a relocation area in this format, so an order for another section is
  // an error.
  if (o == od->text)
    reloff = &state->treloff;
  else if (o == od->data)
    reloff = &state->dreloff;
  else {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  bool big = vof_header_big_endian(output);
  aout_raw_reloc r{};
  r.address = int32_t(uint32_t(p->offset));
  r.index = index;
  r.external = external;
  uint8_t record[AOUT_EXT_RELOC_SIZE];
  size_t size;
  if (od->reloc_entry_size == AOUT_STD_RELOC_SIZE) {
    r.pcrel = howto->pc_relative;
    // The howto's type number doubles as the flag bits of a standard record: a type of 40, which
    // is 32 + 8, sets both `relative` and `baserel`.
    r.baserel = howto->type & 8;
    r.jmptable = howto->type & 16;
    r.relative = howto->type & 32;
    // The record has two bits for the length, so size code 4 is stored as 3.
    r.length = howto->size_code == 4 ? 3 : howto->size_code & 3;
    aout_encode_std_reloc(r, big, record);
    size = AOUT_STD_RELOC_SIZE;
    // A standard record cannot hold the addend, so it is written into the section at the relocated
    // place.
    if (pr->addend != 0) {
      unsigned field = vof_get_reloc_size(howto);
      // Starts from zeros, so the field will hold the addend alone. At least one byte is reserved,
      // which gives data() something to point at even for an empty field.
      std::vector<uint8_t> buffer(field ? field : 1, 0);
      vof_reloc_status status = _vof_relocate_contents(howto, output, pr->addend, buffer.data());
      if (status == RELOC_OVERFLOW)
        info->callbacks->on_reloc_overflow(info, nullptr, name, howto->name, pr->addend, nullptr,
                                           nullptr, 0);
      else if (status != RELOC_OK)
        VOF_FAIL();
      if (!vof_set_section_contents(output, o, buffer.data(), file_ptr(p->offset), field))
        return false;
    }
  } else {
    r.type = howto->type;
    // An extended record keeps the addend itself, so the section contents are not touched.
    r.addend = int32_t(uint32_t(pr->addend));
    aout_encode_ext_reloc(r, big, record);
    size = AOUT_EXT_RELOC_SIZE;
  }
  return write_relocs(state, reloff, record, size, o == od->text);
}
