// The a.out final link: one input at a time (its symbols, then its text and
// data relocated and written, with their relocations for relocatable
// output), then the globals no input wrote, the linker's own relocations
// and the string table, all written straight into the output file.
#include <cctype>
#include <cstring>

#include "vof/aout/sunos_link.h"
#include "vof/byteorder.h"
#include "vof/link.h"
#include "vof/target.h"

namespace {

// Writes a linked a.out image in one pass, with every piece placed by file offset. Relocation
// sizes are totalled first because the layout depends on them; symbols and strings come last in
// the file, so their number may stay open until the end. The link state carries the running
// offsets, the string table and the current input's symbol map. Each input's symbols go out before
// its sections, then a walk over the hash table adds the globals still unwritten. An entry's
// written flag keeps it from being output twice, and its index records where it went.
bool write_at(vof *file, file_ptr offset, const void *data, size_t size) {
  if (size == 0) return true;
  if (vof_set_file_position(file, offset, SEEK_SET) != 0) return false;
  return vof_write_bytes(data, int64_t(size), file) == int64_t(size);
}

// Lays out the 12-byte record: string offset in bytes 0-3, type in 4, other in 5, desc in 6-7 and
// value in 8-11, big-endian. A value wider than 32 bits loses its upper half.
void nlist_bytes(uint64_t strx, uint8_t type, uint8_t other, uint16_t desc, vof_vma value,
                 uint8_t out[AOUT_SYMBOL_SIZE]) {
  vof_put_be32(strx, out);
  out[4] = type;
  out[5] = other;
  vof_put_be16(desc, out + 6);
  vof_put_be32(value & 0xffffffffu, out + 8);
}

// Offsets in the file count the four-byte size word ahead of the strings, so a string at table
// offset 0 is recorded as 4. The all-ones failure value is passed on without the 4, since callers
// compare against it. Equal names share one copy unless the output is marked traditional.
uint64_t add_string(aout_final_link *state, const char *name, bool copy) {
  bool share = !(state->output->flags & TRADITIONAL);
  uint64_t offset = _vof_string_table_add(state->strtab, name, share, copy);
  return offset == ~uint64_t{0} ? offset : offset + 4;
}

// Without a keep table no name counts as kept, so strip_some then strips like strip_all.
bool kept(vof_link_info *info, const char *name) {
  return info->keep_hash && vof_hash_lookup(info->keep_hash, name, false, false) != nullptr;
}

// The mask drops the external and debugging bits, so a stab of type 0x24 gives 4, N_TEXT, and is
// relocated with the text. Weak codes are not built from those bits and must be compared whole.
// Null means the type names no section.
vof_section *section_of_type(vof *input, uint8_t type) {
  aout_private_data *d = aout_data(input);
  unsigned proper = type & N_TYPE;
  if (proper == N_TEXT || type == N_WEAKT) return d->text;
  if (proper == N_DATA || type == N_WEAKD) return d->data;
  if (proper == N_BSS || type == N_WEAKB) return d->bss;
  if (proper == N_ABS || type == N_WEAKA) return vof_abs_section_ptr;
  return nullptr;
}

// An input section placed 0x120 into an output section at 0x4000 gives 0x4120. A section without
// an output section counts as its own, and null gives 0.
vof_vma output_address(const vof_section *section) {
  if (!section) return 0;
  const vof_section *out = section->output_section ? section->output_section : section;
  return out->vma + section->output_offset;
}

// The section-type code of an output section for a defined or weak entry.
uint8_t code_for(vof *output, const vof_section *out, bool weak) {
  // Sections are matched by identity, so a symbol in any section other than these three comes out
  // as absolute.
  aout_private_data *d = aout_data(output);
  if (out == d->text) return weak ? N_WEAKT : N_TEXT;
  if (out == d->data) return weak ? N_WEAKD : N_DATA;
  if (out == d->bss) return weak ? N_WEAKB : N_BSS;
  return weak ? N_WEAKA : N_ABS;
}

// A string offset beyond the table yields an empty name instead of a read past its end, so callers
// need no null test.
const char *raw_name_or_empty(vof *input, uint32_t i) {
  aout_private_data *d = aout_data(input);
  uint32_t strx = d->raw_symbols[i].strx;
  return strx < d->string_size && d->strings ? d->strings + strx : "";
}

// The checksum of an include file's stabs: the signed sum of the names at
// its own depth, file numbers after '(' left out.
int64_t include_checksum(vof *input, uint32_t begin) {
  // Leaving out the file number lets the same header match across inputs that numbered it
  // differently: "(1,3)" and "(22,3)" both sum to 40 + 44 + 51 + 41 = 176. Nested include files
  // are skipped here because each gets a checksum of its own. Without a closing record the sum
  // runs to the end of the table.
  aout_private_data *d = aout_data(input);
  int64_t sum = 0;
  int nest = 0;
  for (uint32_t i = begin + 1; i < d->raw_symbol_count; ++i) {
    uint8_t type = d->raw_symbols[i].type;
    if (type == 0xa2) {
      if (nest == 0) break;
      --nest;
    } else if (type == 0x82) {
      ++nest;
    } else if (nest == 0) {
      for (const char *s = raw_name_or_empty(input, i); *s; ++s) {
        sum += static_cast<signed char>(*s);
        if (*s == '(') {
          while (isdigit(static_cast<unsigned char>(s[1]))) ++s;
        }
      }
    }
  }
  return sum;
}

// Marks the records of a duplicate include file up to its end as not written.
void exclude_include(aout_final_link *state, vof *input, uint32_t begin) {
  // The depth count must follow the same rule as the checksum. Records of nested include files
  // stay unmarked, so the main loop still meets them and judges each by its own name and sum. The
  // closing record at depth 0 goes too.
  aout_private_data *d = aout_data(input);
  int nest = 0;
  for (uint32_t i = begin + 1; i < d->raw_symbol_count; ++i) {
    uint8_t type = d->raw_symbols[i].type;
    if (type == 0xa2) {
      if (nest == 0) {
        state->symbol_map[i] = -1;
        break;
      }
      --nest;
    } else if (type == 0x82) {
      ++nest;
    } else if (nest == 0) {
      state->symbol_map[i] = -1;
    }
  }
}

// The type and value of a global record from its hash entry (`resolved`
// follows indirection); a set element without an entry gives its section,
// by which the caller relocates the raw value.
vof_section *global_value(vof *output, vof *input, const aout_link_hash_entry *h,
                          const aout_link_hash_entry *resolved, uint8_t *type, vof_vma *value) {
  aout_private_data *d = aout_data(input);
  if (!h) {
    switch (*type & N_TYPE) {
      case N_SETT:
        return d->text;
      case N_SETD:
        return d->data;
      case N_SETB:
        return d->bss;
      case N_SETA:
        return vof_abs_section_ptr;
      default:
        *value = 0;
        return nullptr;
    }
  }
  // An entry whose chain leads nowhere is treated as new and gets value 0.
  vof_link_hash_type kind = resolved ? resolved->root.type : link_hash_new;
  if (kind == link_hash_defined || kind == link_hash_defweak) {
    vof_section *in = resolved->root.u.def.section;
    vof_section *out_section = in && in->output_section ? in->output_section : in;
    *value = resolved->root.u.def.value + output_address(in);
    // Only the section code is replaced, the other bits stay: an undefined external reference, 1,
    // to a symbol defined in text becomes 1 | 4 = 5. Set types gain the external bit first, since
    // the result is now an ordinary global.
    uint8_t t = *type;
    if (t == N_SETT || t == N_SETD || t == N_SETB || t == N_SETA) t |= N_EXT;
    t &= ~N_TYPE;
    *type = t | code_for(output, out_section, kind == link_hash_defweak);
  } else if (kind == link_hash_common) {
    *value = resolved->root.u.common.size;
  } else if (kind == link_hash_undefweak) {
    *value = 0;
    *type = N_WEAKU;
  } else {
    *value = 0;
  }
  // Null tells the caller that the value is already final and must not be relocated again.
  return nullptr;
}

bool write_input_symbols(aout_final_link *state, vof *input) {
  vof *output = state->output;
  vof_link_info *info = state->info;
  aout_private_data *d = aout_data(input);
  aout_link_hash_table *table = aout_table(info);
  bool keep_memory = table && table->keep_memory;
  std::vector<uint8_t> out;
  uint8_t record[AOUT_SYMBOL_SIZE];

  bool named_file = info->strip != strip_all && info->discard != discard_all &&
                    !(info->strip == strip_some && !kept(info, input->file_name));
  // One text symbol named after the input file goes ahead of its own symbols, with the address
  // where its text starts in the output.
  if (named_file && input->file_name) {
    uint64_t strx = add_string(state, input->file_name, false);
    if (strx == ~uint64_t{0}) return false;
    nlist_bytes(strx, N_TEXT, 0, 0, output_address(d->text), record);
    out.insert(out.end(), record, record + AOUT_SYMBOL_SIZE);
    ++output->symbol_count;
  }

  uint32_t count = d->raw_symbol_count;
  // Zero means not yet visited. A -1 found on arrival was set by an earlier duplicate include
  // file, and a -1 left afterwards means the record has no output symbol.
  state->symbol_map.assign(count, 0);
  vof_link_hash_entry **hashes = d->symbol_hashes;
  // Indirect and warning records come in pairs. With pass set the second record is copied with its
  // raw type, name and value; with skip_next set it is dropped because its first half no longer
  // needs it.
  bool pass = false, skip_next = false;
  for (uint32_t i = 0; i < count; ++i) {
    if (state->symbol_map[i] == -1) continue;
    state->symbol_map[i] = -1;
    const aout_raw_symbol &raw = d->raw_symbols[i];
    uint8_t type = raw.type;
    const char *name = raw_name_or_empty(input, i);
    aout_link_hash_entry *h = nullptr;
    vof_vma value = vof_vma(int64_t(raw.value));
    if (pass) {
      pass = false;
    } else if (skip_next) {
      skip_next = false;
      continue;
    } else {
      h = hashes ? aout_entry(hashes[i]) : nullptr;
      if (h && h->root.type != link_hash_warning) name = h->root.root.string;
      aout_link_hash_entry *resolved = h;
      if (h && (h->root.type == link_hash_indirect || h->root.type == link_hash_warning)) {
        // The end of the chain is stored back in the input's table, so later readers find the real
        // symbol. The flags and index below still belong to the entry the record named.
        vof_link_hash_entry *r = h->root.u.indirect.link;
        while (r && (r->type == link_hash_indirect || r->type == link_hash_warning))
          r = r->u.indirect.link;
        resolved = aout_entry(r);
        hashes[i] = r;
      }
      // Another input, or the early __DYNAMIC step, has dealt with this global already. Its index
      // is reused so that references from this input reach the same output symbol.
      if (h && h->written) {
        if ((type & N_TYPE) == N_INDR || type == N_WARNING) skip_next = true;
        state->symbol_map[i] = h->indx;
        continue;
      }
      bool skip = info->strip == strip_all || (info->strip == strip_debugger && (type & N_STAB)) ||
                  (info->strip == strip_some && !kept(info, name));
      if (skip) {
        // Marking a stripped global as written keeps the later hash table walk from putting it out
        // after all.
        if (h) h->written = true;
        continue;
      }
      vof_section *symsec = section_of_type(input, type);
      bool resolved_defined = resolved && (resolved->root.type == link_hash_defined ||
                                           resolved->root.type == link_hash_defweak ||
                                           resolved->root.type == link_hash_common);
      if (symsec) {
        // Relocated below (stabs of these types too: their values are addresses).
      } else if (((type & N_TYPE) == N_INDR && !resolved_defined) || type == N_WARNING) {
        pass = true;
        symsec = nullptr;
      } else if (type & N_STAB) {
        symsec = nullptr;
      } else {
        if ((type & N_TYPE) == N_INDR) skip_next = true;
        symsec = global_value(output, input, h, resolved, &type, &value);
      }
      // The input's own base is taken out before the new one is added: raw 0x110 in a section at
      // 0x100, placed 0x40 into output at 0x4000, becomes 0x4050.
      if (symsec) value = output_address(symsec) + (vof_vma(int64_t(raw.value)) - symsec->vma);

      if (h) {
        h->written = true;
        // The count rises only once the record is appended, so this index equals the one stored in
        // the symbol map below.
        h->indx = int32_t(output->symbol_count);
      } else if ((type & N_TYPE) != N_SETT && (type & N_TYPE) != N_SETD &&
                 (type & N_TYPE) != N_SETB && (type & N_TYPE) != N_SETA) {
        // Discarding applies to records without a hash entry; set elements are exempt because the
        // test above leaves them out. With discard_l, stabs stay and the target decides which
        // names are local labels.
        bool drop =
            info->discard == discard_all || (info->discard == discard_l && !(type & N_STAB) &&
                                             input->vector->op_is_local_label_name(input, name));
        if (drop) {
          pass = false;
          continue;
        }
      }

      if (type == 0x82) {
        value = vof_vma(include_checksum(input, i));
        // One name may have several sums, as when a header expands differently between inputs.
        // Each new sum is kept in full; a repeat is reduced to a single 0xc2 record carrying the
        // sum that identifies the earlier copy.
        std::vector<int64_t> &totals = state->includes[name];
        bool seen = false;
        for (int64_t t : totals) seen = seen || t == int64_t(value);
        if (!seen) {
          totals.push_back(int64_t(value));
        } else {
          type = 0xc2;
          exclude_include(state, input, i);
        }
      }
    }
    // Raw names live in the input's string memory, so the string table needs its own copy unless
    // that memory is kept. Names in hash entries are used without copying.
    bool copy = false;
    if (!keep_memory) {
      if (h)
        name = h->root.root.string;
      else
        copy = true;
    }
    uint64_t strx = add_string(state, name, copy);
    if (strx == ~uint64_t{0}) return false;
    nlist_bytes(strx, type, uint8_t(raw.other), uint16_t(raw.desc), value, record);
    out.insert(out.end(), record, record + AOUT_SYMBOL_SIZE);
    state->symbol_map[i] = int32_t(output->symbol_count);
    ++output->symbol_count;
  }
  // All records of one input are written together, and symoff moves by the same amount, so file
  // position and symbol index stay in step.
  if (!write_at(output, state->symoff, out.data(), out.size())) return false;
  state->symoff += file_ptr(out.size());
  return true;
}

bool link_input(aout_final_link *state, vof *input) {
  // A dynamic input contributes nothing of its own to the output.
  if (input->flags & DYNAMIC) return true;
  if (!aout_get_external_symbols(input)) return false;
  // The symbol map is rebuilt for each input, so this input's sections must be handled before the
  // next input's symbols overwrite it.
  if (!write_input_symbols(state, input)) return false;
  aout_private_data *d = aout_data(input);
  // Unmarked sections appear in no link order of the output and are left out.
  if (d->text->linker_mark &&
      !aout_link_input_section(state, input, d->text, &state->treloff, d->header.a_trsize))
    return false;
  if (d->data->linker_mark &&
      !aout_link_input_section(state, input, d->data, &state->dreloff, d->header.a_drsize))
    return false;
  return true;
}

bool write_other(vof_link_hash_entry *h, void *data) {
  auto *state = static_cast<aout_final_link *>(data);
  // The caller ignores what the table walk returns, so a failure is kept in the state for it to
  // test afterwards.
  if (!aout_link_write_other_symbol(aout_entry(h), state)) state->failed = true;
  return !state->failed;
}

}  // namespace

bool aout_link_write_other_symbol(aout_link_hash_entry *h, aout_final_link *state) {
  vof *output = state->output;
  vof_link_info *info = state->info;
  if (h->root.type == link_hash_warning) {
    h = aout_entry(h->root.u.indirect.link);
    if (!h || h->root.type == link_hash_new) return true;
  }
  // This comes before the written test, so the dynamic symbol is handled even for globals that an
  // input has already put in the ordinary symbol table.
  if (sunos_table(info) && !sunos_write_dynamic_symbol(output, info, &h->root)) {
    // An internal error of the link, reported and failed rather than aborted.
    VOF_FAIL();
    return false;
  }
  if (h->written) return true;
  h->written = true;
  const char *name = h->root.root.string;
  // An index of -2 overrides stripping. A stripped entry is already marked as written, so a later
  // call returns early.
  if (h->indx != -2 &&
      (info->strip == strip_all || (info->strip == strip_some && !kept(info, name))))
    return true;
  uint8_t type;
  vof_vma value;
  switch (h->root.type) {
    case link_hash_undefined:
      type = N_UNDF | N_EXT;
      value = 0;
      break;
    case link_hash_defined:
    case link_hash_defweak: {
      vof_section *in = h->root.u.def.section;
      vof_section *out = in && in->output_section ? in->output_section : in;
      bool weak = h->root.type == link_hash_defweak;
      type = code_for(output, out, weak);
      // Weak codes stand by themselves and take no external bit.
      if (!weak) type |= N_EXT;
      value = h->root.u.def.value + output_address(in);
      break;
    }
    case link_hash_common:
      // A common symbol looks like an undefined one except for its nonzero value, which is the
      // size.
      type = N_UNDF | N_EXT;
      value = h->root.u.common.size;
      break;
    case link_hash_undefweak:
      type = N_WEAKU;
      value = 0;
      break;
    default:
      // New and indirect entries are not written.
      return true;
  }
  uint64_t strx = add_string(state, name, false);
  uint8_t record[AOUT_SYMBOL_SIZE];
  nlist_bytes(strx, type, 0, 0, value, record);
  if (strx == ~uint64_t{0} || !write_at(output, state->symoff, record, sizeof record)) {
    // An internal error of the link, reported and failed rather than aborted.
    VOF_FAIL();
    return false;
  }
  state->symoff += AOUT_SYMBOL_SIZE;
  h->indx = int32_t(output->symbol_count++);
  return true;
}

bool aout_final_link_output(vof *output, vof_link_info *info) {
  aout_private_data *od = aout_data(output);
  if (!od) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  bool relocatable = vof_link_relocatable(info);
  if (info->output_kind == output_shared || info->output_kind == output_pie)
    output->flags |= DYNAMIC;
  if (!aout_32_make_sections(output)) return false;
  unsigned entry_size = od->reloc_entry_size;

  uint64_t trsize = 0, drsize = 0;
  for (vof *input = info->input_files; input; input = static_cast<vof *>(input->link_slot)) {
    bool is_aout = aout_is_aout(input);
    if (relocatable && !is_aout) {
      _vof_report_error("%s: relocatable link from %s to %s not supported", output->file_name,
                        input->vector->format_name, output->vector->format_name);
      vof_set_error(vof_error_invalid_operation);
      return false;
    }
    // Only a relocatable output carries the inputs' relocations.
    if (is_aout && relocatable) {
      trsize += aout_data(input)->header.a_trsize;
      drsize += aout_data(input)->header.a_drsize;
    }
  }
  if (relocatable) {
    trsize +=
        uint64_t(_vof_link_order_reloc_count(static_cast<vof_link_order *>(od->text->map_head))) *
        entry_size;
    drsize +=
        uint64_t(_vof_link_order_reloc_count(static_cast<vof_link_order *>(od->data->map_head))) *
        entry_size;
  }
  // The layout is computed from the header, so the relocation sizes must be in place before it.
  // The symbol size can wait, as only the string table comes after the symbols.
  od->header.a_trsize = trsize;
  od->header.a_drsize = drsize;
  od->header.a_entry = output->entry_address;
  if (!aout_32_adjust_sizes_and_vmas(output)) return false;
  aout_layout layout;
  if (!aout_compute_layout(od->header, &layout)) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  aout_final_link state{};
  state.output = output;
  state.info = info;
  state.treloff = od->text->reloc_file_offset = layout.treloc_offset;
  state.dreloff = od->data->reloc_file_offset = layout.dreloc_offset;
  state.symoff = state.symoff_start = layout.sym_offset;
  output->symbol_count = 0;
  output->output_symbols = nullptr;
  od->link_wrote_symbols = true;
  state.strtab = _vof_string_table_create();
  if (!state.strtab) return false;
  // The destructor frees the string table on every return below, early failures included.
  struct release_strings {
    vof_string_table *table;
    ~release_strings() { _vof_string_table_release(table); }
  } release{state.strtab};

  // Handled while the symbol count is still 0, so when written it becomes symbol 0, ahead of every
  // input's records.
  if (vof_link_hash_entry *dyn = vof_link_hash_lookup(info->hash, "__DYNAMIC", false, false, false))
    if (!aout_link_write_other_symbol(aout_entry(dyn), &state)) return false;

  // All marks are cleared before any is set, so leftovers from earlier use cannot pull in a
  // section that the output does not include.
  for (vof *input = info->input_files; input; input = static_cast<vof *>(input->link_slot))
    for (vof_section *s = input->first_section; s; s = s->next) s->linker_mark = 0;
  for (vof_section *o = output->first_section; o; o = o->next)
    for (auto *p = static_cast<vof_link_order *>(o->map_head); p; p = p->next)
      if (p->kind == link_order_indirect && p->u.indirect.section)
        p->u.indirect.section->linker_mark = 1;

  std::vector<vof *> processed;
  std::vector<std::pair<vof_section *, vof_link_order *>> deferred;
  for (vof_section *o = output->first_section; o; o = o->next) {
    for (auto *p = static_cast<vof_link_order *>(o->map_head); p; p = p->next) {
      if (p->kind == link_order_indirect && p->u.indirect.section &&
          aout_is_aout(p->u.indirect.section->owner)) {
        vof *input = p->u.indirect.section->owner;
        bool done = false;
        // The first section met brings in the whole input, text and data alike, so further link
        // orders for the same input are passed over.
        for (vof *f : processed) done = done || f == input;
        if (done) continue;
        processed.push_back(input);
        if (!link_input(&state, input)) return false;
      } else if (p->kind == link_order_section_reloc || p->kind == link_order_symbol_reloc) {
        // These relocations may refer to globals by symbol index, and some indexes are given only
        // in the hash table walk, so they wait until after it.
        deferred.emplace_back(o, p);
      } else if (!_vof_default_link_order(output, info, o, p)) {
        return false;
      }
    }
  }
  vof_link_hash_for_each(info->hash, write_other, &state);
  if (state.failed) return false;
  for (auto &[o, p] : deferred)
    if (!aout_link_reloc_link_order(&state, o, p)) return false;
  if (!sunos_finish_dynamic_link(output, info)) return false;

  // With 100 symbols this is 1200 bytes, and the string table starts 1200 bytes after the first
  // symbol.
  uint64_t a_syms = uint64_t(output->symbol_count) * AOUT_SYMBOL_SIZE;
  od->header.a_syms = a_syms;
  od->text->reloc_count = uint32_t(trsize / entry_size);
  od->data->reloc_count = uint32_t(drsize / entry_size);
  od->text->output_relocs = nullptr;
  od->data->output_relocs = nullptr;
  file_ptr str_offset = state.symoff_start + file_ptr(a_syms);
  uint8_t size_word[4];
  if (output->symbol_count == 0) {
    vof_put_be32(0, size_word);
    return write_at(output, str_offset, size_word, 4);
  }
  // The size word counts itself: 10 bytes of strings give 14, in line with the 4 added to each
  // string offset. The strings are then written from the current position, so nothing may move it
  // in between.
  vof_put_be32(_vof_string_table_size(state.strtab) + 4, size_word);
  if (!write_at(output, str_offset, size_word, 4)) return false;
  return _vof_string_table_write(output, state.strtab);
}

bool sunos_final_link(vof *output, vof_link_info *info) {
  // The sizing check applies only when a SunOS table needs dynamic sections or a global offset
  // table, and it stops the link before any output is written. Other links go straight on.
  if (sunos_link_hash_table *t = sunos_table(info);
      t && (t->dynamic_sections_needed || t->got_needed) && !sunos_check_sized(info))
    return false;
  return aout_final_link_output(output, info);
}
