// COFF output: sections placed in the file as their contents come, and at
// close the section headers, relocations, symbol table, line numbers,
// string table and the file and optional headers.  Symbols are reordered
// (locals and functions, other definitions, undefined) and numbered first,
// so that relocations and cross-references name their final indexes.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "vof/arch.h"
#include "vof/byteorder.h"
#include "vof/coff/coff.h"
#include "vof/link.h"
#include "vof/target.h"

namespace {

// Compares the whole name, so ".text" does not match ".text1". A section without a name matches
// nothing.
bool named(const vof_section *s, const char *name) {
  return s->name && std::strcmp(s->name, name) == 0;
}

// A section that was not mapped to another one is its own output, so the same code serves linked
// and directly written files.
vof_section *output_of(vof_section *section) {
  return section->output_section ? section->output_section : section;
}

// Rounds up to a multiple of 2 to the given power: for 13 and power 3, 13 + 7 = 20 and clearing
// the low three bits gives 16. When the result would not fit, the largest value is returned
// instead of a wrapped small one.
uint64_t align_up(uint64_t value, unsigned power) {
  if (power >= 63) return value == 0 ? 0 : ~uint64_t(0);
  uint64_t align = uint64_t(1) << power;
  uint64_t rounded = (value + align - 1) & ~(align - 1);
  return rounded < value ? ~uint64_t(0) : rounded;
}

bool write_at(vof *file, file_ptr position, const void *bytes, size_t count) {
  if (vof_set_file_position(file, position, SEEK_SET) != 0) return false;
  // A zero count succeeds once the seek has, so empty tables need no special case. A short write
  // counts as a failure.
  return count == 0 || vof_write_bytes(bytes, int64_t(count), file) == int64_t(count);
}

// Whether the link (or its absence) drops symbols of discarded sections.
bool strips_discarded(vof *file) {
  vof_link_info *info = coff_data(file)->link_info;
  // Without a link, symbols of discarded sections are dropped as well.
  return !info || info->strip_discarded_symbols;
}

// A section is discarded when it was mapped to the absolute section without being absolute itself.
// Symbols that were absolute from the start must not be caught by this.
bool discarded(asymbol *symbol) {
  vof_section *s = symbol->section;
  return s && !vof_is_abs_section(s) && s->output_section && vof_is_abs_section(s->output_section);
}

// The written symbol table: entries, the string table and their bookkeeping.
struct symbol_writer {
  vof *file;
  const coff_backend *backend;
  // The index the next symbol will get. It counts auxiliary entries, so it always equals the size
  // of numbered.
  uint64_t written = 0;
  std::string strings;
  std::vector<uint8_t> out;
  std::vector<asymbol *> numbered;

  // Where a name goes; fills the entry's name and, for file symbols, the
  // first auxiliary entry.
  void fix_name(asymbol *symbol, coff_native_entry *native) {
    if (!symbol->name) symbol->name = "strange";
    const char *name = symbol->name;
    coff_symbol_entry &e = native->symbol;
    std::memset(e.short_name, 0, sizeof e.short_name);
    if (e.storage_class == COFF_C_FILE && e.aux_count > 0) {
      // A file symbol is itself called ".file" and its real name goes to the auxiliary entry, cut
      // to the field's length. native must therefore have a second element.
      std::memcpy(e.short_name, ".file", 5);
      e.name_is_offset = false;
      coff_aux_entry &aux = native[1].aux;
      std::memset(aux.file_name, 0, sizeof aux.file_name);
      std::strncpy(aux.file_name, name, COFF_FILE_NAME_LENGTH);
      aux.file_name_is_offset = false;
      return;
    }
    size_t length = std::strlen(name);
    if (length <= COFF_SECTION_NAME_LENGTH) {
      // A name that fills the field exactly is stored without a terminator, and shorter ones end
      // in the zeros set above.
      std::memcpy(e.short_name, name, length);
      e.name_is_offset = false;
    } else {
      e.name_is_offset = true;
      // Offsets count from the start of the table's length word, which is not part of strings. The
      // first long name gets offset 4, and if it has 9 characters the next gets 14. The terminator
      // is stored with each name.
      e.name_offset = strings.size() + 4;
      strings.append(name, length + 1);
    }
  }

  void write(asymbol *symbol, coff_native_entry *native) {
    coff_symbol_entry &e = native->symbol;
    // With this flag an absolute file symbol gets the debug section number below, not the absolute
    // one.
    if (e.storage_class == COFF_C_FILE) symbol->flags |= SYM_DEBUGGING;
    vof_section *section = symbol->section;
    if (section && vof_is_abs_section(section))
      e.section_number = (symbol->flags & SYM_DEBUGGING) ? COFF_N_DEBUG : COFF_N_ABS;
    else if (!section || vof_is_und_section(section))
      e.section_number = COFF_N_UNDEF;
    else
      e.section_number = output_of(section)->target_index;
    fix_name(symbol, native);
    size_t at = out.size();
    // The buffer may move when it grows, so positions in it are kept as offsets and the pointers
    // are taken after the resize.
    out.resize(at + backend->symbol_size * (1 + uint64_t(e.aux_count)));
    backend->symbol_out(&e, out.data() + at);
    for (unsigned i = 0; i < e.aux_count; ++i)
      backend->aux_out(&native[1 + i].aux, e.type, e.storage_class, i, e.aux_count,
                       out.data() + at + backend->symbol_size * (1 + i));
    // Replaces the list position that coff_number_symbols left here by the index of the entry in
    // the written table.
    symbol->client_data.i = written;
    // Auxiliary slots stay null, so numbered can be looked up by entry index. A symbol at index 5
    // with two auxiliary entries takes 5 to 7, and the next one goes to 8.
    numbered.resize(written + 1 + e.aux_count, nullptr);
    numbered[written] = symbol;
    written += 1 + e.aux_count;
  }

  // The line block of a native symbol, placed with the symbol.
  void place_lines(coff_symbol *c) {
    // lines_done keeps the offsets below from being relocated twice, which would add the section
    // base a second time.
    if (!c->lines || c->lines_done || !c->symbol.section || !c->symbol.section->owner) return;
    vof_section *o = output_of(c->symbol.section);
    coff_line_entry *lines = c->lines;
    // The opening entry of a block names its function by symbol index. That index is the current
    // count, so this has to run just before the symbol is written.
    lines[0].offset = written;
    if (c->native->symbol.aux_count > 0)
      c->native[1].aux.line_pointer = uint64_t(o->moving_line_file_offset);
    uint32_t count = 1;
    for (; lines[count].line != 0; ++count)
      lines[count].offset += o->vma + c->symbol.section->output_offset;
    c->lines_done = true;
    vof_section *oo = output_of(o);
    if (!vof_is_const_section(oo)) oo->moving_line_file_offset += file_ptr(count) * COFF_LINE_SIZE;
  }

  void write_native(coff_symbol *c) {
    asymbol *symbol = &c->symbol;
    coff_native_entry *native = c->native;
    int kind;
    {
      // Just the kind is wanted here, so the warning that coff_symbol_kind gives for a local
      // symbol without a section is muted, and the previous handler is put back straight after.
      vof_error_handler previous = vof_install_error_handler(coff_silent_error_handler);
      kind = coff_symbol_kind(file, &native->symbol);
      vof_install_error_handler(previous);
    }
    uint8_t &sclass = native->symbol.storage_class;
    // The generic flags may have changed since the symbol was read, so the stored class is brought
    // into line with them. An external symbol made local becomes static, and a weak one that is
    // now plain global becomes external. The class is changed in the native entry itself.
    if (symbol->flags & SYM_WEAK)
      sclass = COFF_C_WEAKEXT;
    else if ((symbol->flags & SYM_LOCAL) && kind != coff_kind_local)
      sclass = COFF_C_STAT;
    else if ((symbol->flags & SYM_GLOBAL) && (kind != coff_kind_global || sclass == COFF_C_WEAKEXT))
      sclass = COFF_C_EXT;
    if (strips_discarded(file) && discarded(symbol)) {
      symbol->name = "";
      return;
    }
    place_lines(c);
    write(symbol, native);
  }

  // Builds a native entry for a symbol that has none. Debugging symbols other than file symbols,
  // and those of discarded sections, are left out: their names are blanked and success is
  // returned.
  bool write_foreign(asymbol *symbol) {
    if (strips_discarded(file) && discarded(symbol)) {
      symbol->name = "";
      return true;
    }
    bool is_file = (symbol->flags & SYM_FILE) != 0;
    if ((symbol->flags & SYM_DEBUGGING) && !is_file) {
      symbol->name = "";
      return true;
    }
    // The second element is the auxiliary entry in which fix_name puts the file name.
    auto *native = static_cast<coff_native_entry *>(
        vof_arena_zalloc_array(file, is_file ? 2 : 1, sizeof(coff_native_entry)));
    if (!native) return false;
    native->is_symbol = true;
    coff_symbol_entry &e = native->symbol;
    vof_section *section = symbol->section;
    if (!section || vof_is_und_section(section) || vof_is_com_section(section)) {
      e.section_number = COFF_N_UNDEF;
      // A common symbol is stored as undefined with its size as the value, which is how
      // coff_symbol_kind recognizes it when the file is read back.
      e.value = symbol->value;
    } else if (is_file) {
      e.section_number = COFF_N_DEBUG;
      e.aux_count = 1;
    } else {
      vof_section *o = output_of(section);
      e.section_number = o->target_index;
      // The native value is an address: 0x10 in a section placed 0x200 into an output at 0x4000 is
      // written as 0x4210.
      e.value = symbol->value + section->output_offset + o->vma;
      if (symbol->owner) e.file_flags = uint16_t(symbol->owner->flags);
    }
    // Repeated for a file symbol that took the undefined branch above.
    if (is_file) e.aux_count = 1;
    e.type = 0;
    e.storage_class = is_file                       ? COFF_C_FILE
                      : (symbol->flags & SYM_LOCAL) ? COFF_C_STAT
                      : (symbol->flags & SYM_WEAK)  ? COFF_C_WEAKEXT
                                                    : COFF_C_EXT;
    write(symbol, native);
    return true;
  }
};

// Relocations against a section's own symbol when that symbol will not be
// written (not in the output table, or a foreign section symbol, which as a
// debugging symbol is left out): they are made to name the output section's
// symbol, added to the table, so that the entry is written against the
// right section instead of naming whatever its symbol's index word held.
bool add_section_symbols_of_relocs(vof *file) {
  std::vector<asymbol *> listed(file->output_symbols, file->output_symbols + file->symbol_count);
  // The sorted copy is for lookups. listed keeps the caller's order, with added symbols at the
  // end.
  std::vector<asymbol *> sorted = listed;
  std::sort(sorted.begin(), sorted.end());
  auto in_table = [&](asymbol *s) { return std::binary_search(sorted.begin(), sorted.end(), s); };
  size_t before = listed.size();
  for (vof_section *s = file->first_section; s; s = s->next) {
    if (s->reloc_count == 0 || !s->output_relocs) continue;
    for (uint32_t i = 0; i < s->reloc_count; ++i) {
      vof_reloc_entry *entry = s->output_relocs[i];
      asymbol *symbol = entry && entry->symbol_ref ? *entry->symbol_ref : nullptr;
      if (!symbol || !(symbol->flags & SYM_SECTION) || !symbol->section ||
          vof_is_const_section(symbol->section))
        continue;
      coff_symbol *native = coff_symbol_from(symbol);
      if (native && native->native && in_table(symbol)) continue;
      vof_section *out = output_of(symbol->section);
      // The output section must belong to this file and have a symbol to point at. Otherwise the
      // relocation is left as it is.
      if (out->owner != file || !out->symbol) continue;
      // The relocation will now count from the start of the output section, so the place of the
      // input section within it moves into the addend. For an input section 0x200 into the output,
      // addend 4 becomes 0x204.
      entry->addend += symbol->section->output_offset;
      entry->symbol_ref = &out->symbol;
      // sorted does not see the symbols added here, so the tail of listed is searched too. Without
      // that, two relocations against one section would add its symbol twice.
      if (!in_table(out->symbol) &&
          std::find(listed.begin() + long(before), listed.end(), out->symbol) == listed.end())
        listed.push_back(out->symbol);
    }
  }
  // With nothing added, the caller's table stays in use. The relocations may have been changed
  // even so.
  if (listed.size() == before) return true;
  auto *table =
      static_cast<asymbol **>(vof_arena_alloc_array(file, listed.size() + 1, sizeof(asymbol *)));
  if (!table) return false;
  std::copy(listed.begin(), listed.end(), table);
  table[listed.size()] = nullptr;
  file->output_symbols = table;
  file->symbol_count = uint32_t(listed.size());
  return true;
}

}  // namespace

// Does nothing. It is installed for a moment while write_native classifies a symbol.
void coff_silent_error_handler(const char *, va_list) {}

bool coff_link_output_started(vof *file) { return file->output_started; }

bool coff_link_postscript_ok(vof *, vof_link_info *) { return true; }

// The optional header is counted unless the link is relocatable. A null info therefore counts it.
int coff_headers_size(vof *file, vof_link_info *info) {
  int size = COFF_FILE_HEADER_SIZE;
  if (!info || !vof_link_relocatable(info)) size += COFF_OPTIONAL_HEADER_SIZE;
  return size + int(file->section_count) * COFF_SECTION_HEADER_SIZE;
}

// Numbers the sections from 1 and gives those with contents their file offsets, after the space
// for the headers. It runs once, at the first write of section contents or at close, so the
// section count and the executable flag must be settled by then.
bool coff_place_sections(vof *file) {
  coff_object_data *data = coff_data(file);
  // A nonzero entry address makes the file executable, which adds the optional header to the space
  // reserved below and so has to be decided first.
  if (file->entry_address != 0) file->flags |= EXEC_P;
  bool exec = (file->flags & EXEC_P) != 0;
  uint64_t position = COFF_FILE_HEADER_SIZE + (exec ? COFF_OPTIONAL_HEADER_SIZE : 0) +
                      uint64_t(file->section_count) * COFF_SECTION_HEADER_SIZE;
  int index = 1;
  for (vof_section *s = file->first_section; s; s = s->next, ++index) {
    if (unsigned(index) >= COFF_MAX_SECTIONS) {
      vof_set_error(vof_error_file_too_big);
      _vof_report_error("%pB: too many sections (%d)", file, index);
      return false;
    }
    s->target_index = index;
  }
  vof_section *previous = nullptr;
  bool last_rounded = false;
  for (vof_section *s = file->first_section; s; s = s->next) {
    if (!(s->flags & HAS_CONTENTS)) continue;
    s->raw_size = s->size;
    if (exec) {
      uint64_t aligned = align_up(position, s->alignment_power);
      // In an executable the gap before an aligned section is added to the size of the one before
      // it, so the sections follow each other in the file without unowned bytes.
      if (previous) previous->size += aligned - position;
      position = aligned;
    }
    // Makes the file offset and the address agree modulo 0x10000, so that pages can be mapped. At
    // position 0x400 with address 0x2000 the step is 0x1c00, which gives 0x2000. The subtraction
    // may wrap without harm because 0x10000 divides the range of the type.
    if ((file->flags & D_PAGED) && (s->flags & ALLOC)) position += (s->vma - position) % 0x10000;
    s->file_offset = file_ptr(position);
    position += s->size;
    uint64_t before = position;
    if (!exec) {
      uint64_t old_size = s->size;
      s->size = align_up(s->size, s->alignment_power);
      position += s->size - old_size;
    } else {
      position = align_up(position, s->alignment_power);
      s->size += position - before;
    }
    last_rounded = position != before;
    // The load address of this section serves as a counter of library records:
    // coff_write_section_bytes raises it from zero and the section header carries it as the
    // physical address.
    if (named(s, ".lib")) s->vma = s->lma = 0;
    previous = s;
    // File offsets in the headers are 32 bits wide, so the contents must end below 4 GiB.
    if (position >= (uint64_t(1) << 32)) {
      vof_set_error(vof_error_file_too_big);
      return false;
    }
  }
  // If the last section was padded, no contents may ever be written to its end. One zero byte at
  // the final position makes the file reach its full size.
  if (last_rounded) {
    uint8_t zero = 0;
    if (!write_at(file, file_ptr(position - 1), &zero, 1)) return false;
  }
  // Relocations start at the next multiple of 8 after the contents.
  data->reloc_base = file_ptr(align_up(position, 3));
  data->sections_placed = true;
  file->output_started = 1;
  return true;
}

bool coff_write_section_bytes(vof *file, vof_section *section, const void *bytes, file_ptr offset,
                              vof_size_type count) {
  coff_object_data *data = coff_data(file);
  // The first write fixes the layout, since no offset is known before that.
  if (!data->sections_placed && !coff_place_sections(file)) return false;
  if (named(section, ".lib") && count > 0) {
    // Each record counts one shared library; the length word is in words.
    vof_cursor in(static_cast<const uint8_t *>(bytes), count, true);
    while (!in.at_end()) {
      uint64_t words = in.u32();
      // A zero length would never advance: the run is broken there.
      if (in.failed() || words == 0 || !in.skip((words - 1) * 4)) {
        VOF_FAIL();
        break;
      }
      ++section->lma;
    }
  }
  // Placed sections come after the headers, so offset zero means that the section has no room in
  // the file. The bytes are ignored and the call succeeds.
  if (section->file_offset == 0) return true;
  if (vof_set_file_position(file, section->file_offset + offset, SEEK_SET) != 0) return false;
  if (count == 0) return true;
  return vof_write_bytes(bytes, int64_t(count), file) == int64_t(count);
}

// Without output symbols the sections' own counts are added up. Otherwise the counts are rebuilt
// from the line blocks of the symbols being written and stored in the output sections. They must
// start at zero, or entries would be counted twice.
unsigned coff_count_line_numbers(vof *file) {
  unsigned total = 0;
  if (file->symbol_count == 0 || !file->output_symbols) {
    for (vof_section *s = file->first_section; s; s = s->next) total += s->line_count;
    return total;
  }
  for (vof_section *s = file->first_section; s; s = s->next) VOF_ASSERT(s->line_count == 0);
  for (uint32_t i = 0; i < file->symbol_count; ++i) {
    coff_symbol *c = coff_symbol_from(file->output_symbols[i]);
    if (!c || !c->lines || !c->symbol.section || !c->symbol.section->owner) continue;
    vof_section *o = output_of(c->symbol.section);
    coff_line_entry *l = c->lines;
    // The opening entry has line zero itself, so it is counted before the test. The next line zero
    // ends the block.
    do {
      if (!vof_is_const_section(o)) ++o->line_count;
      ++total;
      ++l;
    } while (l->line != 0);
  }
  return total;
}

// Reorders the symbols into three groups and then assigns entry indexes. The three passes have
// conditions that exclude each other and together cover every symbol, which the assertion checks.
// Order within a group is kept. A change to one condition needs a matching change in the others,
// or a symbol is lost or listed twice.
bool coff_number_symbols(vof *file, uint64_t *first_undefined) {
  uint32_t count = file->symbol_count;
  asymbol **symbols = file->output_symbols;
  auto *ordered =
      static_cast<asymbol **>(vof_arena_alloc_array(file, uint64_t(count) + 1, sizeof(asymbol *)));
  if (!ordered) return false;
  auto undefined = [](const asymbol *s) { return !s->section || vof_is_und_section(s->section); };
  auto common = [](const asymbol *s) { return vof_is_com_section(s->section); };
  uint32_t n = 0;
  for (uint32_t i = 0; i < count; ++i) {
    asymbol *s = symbols[i];
    // SYM_NOT_AT_END puts a symbol in this first group whatever its section, so the other two
    // passes have to exclude it.
    if ((s->flags & SYM_NOT_AT_END) ||
        (!undefined(s) && !common(s) &&
         ((s->flags & SYM_FUNCTION) || !(s->flags & (SYM_GLOBAL | SYM_WEAK)))))
      ordered[n++] = s;
  }
  for (uint32_t i = 0; i < count; ++i) {
    asymbol *s = symbols[i];
    if (!(s->flags & SYM_NOT_AT_END) && !undefined(s) &&
        (common(s) || (!(s->flags & SYM_FUNCTION) && (s->flags & (SYM_GLOBAL | SYM_WEAK)))))
      ordered[n++] = s;
  }
  *first_undefined = n;
  for (uint32_t i = 0; i < count; ++i) {
    asymbol *s = symbols[i];
    if (!(s->flags & SYM_NOT_AT_END) && undefined(s)) ordered[n++] = s;
  }
  VOF_ASSERT(n == count);
  ordered[n] = nullptr;
  file->output_symbols = ordered;

  uint64_t native_index = 0;
  coff_symbol_entry *last_file = nullptr;
  for (uint32_t i = 0; i < n; ++i) {
    asymbol *s = ordered[i];
    s->client_data.i = i;
    coff_symbol *c = coff_symbol_from(s);
    if (!c || !c->native) {
      ++native_index;
      continue;
    }
    coff_symbol_entry &e = c->native->symbol;
    if (e.storage_class == COFF_C_FILE) {
      // File symbols form a chain: each one's value is the index of the next file symbol. The last
      // one has no successor and keeps the value it had.
      if (last_file) last_file->value = native_index;
      last_file = &e;
    } else if (vof_is_com_section(s->section)) {
      e.section_number = COFF_N_UNDEF;
      e.value = s->value;
    } else if (s->flags & SYM_DEBUGGING) {
      // keeps its value
    } else if (vof_is_und_section(s->section)) {
      e.section_number = COFF_N_UNDEF;
      e.value = 0;
    } else if (!s->section) {
      VOF_FAIL();
      e.section_number = COFF_N_ABS;
      e.value = s->value;
    } else {
      vof_section *o = output_of(s->section);
      e.section_number = o->target_index;
      // Values become final addresses here, so the sections must have their addresses already. A
      // static label is based on the load address, the others on the virtual one.
      e.value = s->value + s->section->output_offset +
                (e.storage_class == COFF_C_STATLAB ? o->lma : o->vma);
    }
    // The auxiliary entries are numbered too, with the symbol itself at j = 0. With two auxiliary
    // entries at index 3, the indexes are 3, 4 and 5, and the next symbol gets 6.
    for (unsigned j = 0; j <= e.aux_count; ++j)
      c->native[j].output_index = uint32_t(native_index + j);
    native_index += 1 + e.aux_count;
  }
  coff_data(file)->conversion_size = native_index;
  return true;
}

// Turns the pointers between entries back into indexes. It must run after coff_number_symbols,
// which sets each output_index, and before the entries are written. Each flag is cleared once
// used, so a second run does not convert a value again.
bool coff_resolve_symbol_references(vof *file) {
  for (uint32_t i = 0; i < file->symbol_count; ++i) {
    coff_symbol *c = coff_symbol_from(file->output_symbols[i]);
    if (!c || !c->native) continue;
    coff_native_entry *native = c->native;
    coff_symbol_entry &e = native->symbol;
    if (native->value_is_reference && native->value_ref) {
      e.value = native->value_ref->output_index;
      native->value_is_reference = false;
    } else if (native->line_is_pointer) {
      vof_section *o = c->symbol.section ? output_of(c->symbol.section) : nullptr;
      // The value was a count of line entries and becomes a file offset, so the sections' line
      // offsets must be known first.
      e.value = (o ? uint64_t(o->line_file_offset) : 0) + e.value * COFF_LINE_SIZE;
      VOF_ASSERT(c->symbol.flags & SYM_DEBUGGING);
      // An absolute section together with the debugging flag is what makes symbol_writer give the
      // entry the debug section number.
      c->symbol.section = vof_abs_section_ptr;
      c->symbol.flags |= SYM_DEBUGGING;
      native->line_is_pointer = false;
    }
    for (unsigned j = 1; j <= e.aux_count; ++j) {
      coff_native_entry &aux = native[j];
      if (aux.tag_is_reference && aux.aux.tag_ref) {
        aux.aux.tag_index = aux.aux.tag_ref->output_index;
        aux.tag_is_reference = false;
      }
      if (aux.end_is_reference && aux.aux.end_ref) {
        aux.aux.end_index = aux.aux.end_ref->output_index;
        aux.end_is_reference = false;
      }
      if (aux.length_is_reference && aux.aux.length_ref) {
        aux.aux.section_length = aux.aux.length_ref->output_index;
        aux.length_is_reference = false;
      }
    }
  }
  return true;
}

bool coff_write_symbol_table(vof *file) {
  coff_object_data *data = coff_data(file);
  // The zero is the count of entries written so far, and the empty members are the strings, the
  // records and the index table.
  symbol_writer w{file, coff_backend_of(file), 0, {}, {}, {}};
  for (uint32_t i = 0; i < file->symbol_count; ++i) {
    asymbol *symbol = file->output_symbols[i];
    coff_symbol *c = coff_symbol_from(symbol);
    if (c && c->native) {
      w.write_native(c);
    } else if (!w.write_foreign(symbol)) {
      return false;
    }
  }
  if (!write_at(file, data->symtab_offset, w.out.data(), w.out.size())) return false;
  uint8_t length[4];
  // The length includes its own four bytes, so a table without long names is written as 4. It
  // follows the symbol records directly, and no seek is needed.
  vof_put_be32((w.strings.size() + 4) & 0xffffffffu, length);
  if (vof_write_bytes(length, 4, file) != 4) return false;
  if (!w.strings.empty() && vof_write_bytes(w.strings.data(), int64_t(w.strings.size()), file) !=
                                int64_t(w.strings.size()))
    return false;
  // The count now covers the entries actually written, auxiliary ones included. coff_write_object
  // puts it in the file header, which is why that header is written later.
  data->raw_count = w.written;
  data->numbered_count = w.written;
  data->numbered =
      static_cast<asymbol **>(vof_arena_zalloc_array(file, w.written + 1, sizeof(asymbol *)));
  if (!data->numbered) return false;
  std::copy(w.numbered.begin(), w.numbered.end(), data->numbered);
  return true;
}

// Gathers the blocks of each section in output symbol order and writes them in one piece. It has
// to follow coff_write_symbol_table, where place_lines turned the opening entries into symbol
// indexes and the offsets into addresses.
bool coff_write_line_numbers(vof *file) {
  const coff_backend *backend = coff_backend_of(file);
  for (vof_section *s = file->first_section; s; s = s->next) {
    if (s->line_count == 0) continue;
    std::vector<uint8_t> block;
    uint8_t record[COFF_LINE_SIZE];
    for (uint32_t i = 0; i < file->symbol_count; ++i) {
      asymbol *q = file->output_symbols[i];
      if (!q->section || !q->owner || output_of(q->section) != s) continue;
      auto *l = reinterpret_cast<coff_line_entry *>(q->owner->vector->op_line_number(q->owner, q));
      if (!l || !coff_symbol_from(q)) continue;
      // The opening record has line zero and carries the symbol index in its address field. The
      // loop after it starts at the second entry and stops at the next line zero.
      coff_line_record out{l->offset, 0};
      backend->line_out(&out, record);
      block.insert(block.end(), record, record + COFF_LINE_SIZE);
      for (++l; l->line != 0; ++l) {
        out = coff_line_record{l->offset, uint32_t(l->line)};
        backend->line_out(&out, record);
        block.insert(block.end(), record, record + COFF_LINE_SIZE);
      }
    }
    if (!write_at(file, s->line_file_offset, block.data(), block.size())) return false;
  }
  return true;
}

// Finishes the file. The layout after the contents is relocations, line numbers, then symbols and
// strings. Those offsets are fixed first because section headers and symbols quote them, and the
// file header is written last because it needs the final symbol count.
bool coff_write_object(vof *file) {
  coff_object_data *data = coff_data(file);
  const coff_backend *backend = coff_backend_of(file);
  // Done before anything is counted or numbered, because it can add symbols to the output table.
  if (file->output_symbols && !add_section_symbols_of_relocs(file)) return false;
  // Set in advance so that a later failure that records no reason of its own, such as a short
  // write, is reported as a system error.
  vof_set_error(vof_error_system_call);
  // Called for the counts it stores in the sections. The line offsets below are computed from
  // them.
  coff_count_line_numbers(file);
  if (!data->sections_placed && !coff_place_sections(file)) return false;
  bool exec = (file->flags & EXEC_P) != 0;

  file_ptr position = data->reloc_base;
  for (vof_section *s = file->first_section; s; s = s->next) {
    if (s->reloc_count) {
      s->reloc_file_offset = position;
      position += file_ptr(s->reloc_count) * backend->reloc_size;
    } else {
      s->reloc_file_offset = 0;
    }
  }
  for (vof_section *s = file->first_section; s; s = s->next) {
    if (s->line_count) {
      s->line_file_offset = position;
      // place_lines moves this copy forward block by block, while line_file_offset keeps the start
      // of the table.
      s->moving_line_file_offset = position;
      position += file_ptr(s->line_count) * backend->line_size;
    } else {
      s->line_file_offset = 0;
    }
  }
  bool have_symbols = file->symbol_count != 0 && file->output_symbols;
  data->symtab_offset = have_symbols ? position : 0;

  std::vector<uint8_t> headers(uint64_t(file->section_count) * backend->section_header_size);
  vof_section *text = nullptr, *data_section = nullptr, *bss = nullptr;
  bool any_relocs = false, any_lines = false;
  size_t at = 0;
  for (vof_section *s = file->first_section; s; s = s->next) {
    coff_section_header h{};
    // A name that fills the field is stored without a terminator, and a longer one is cut.
    std::strncpy(h.name, s->name ? s->name : "", sizeof h.name);
    h.virtual_address = named(s, ".lib") ? 0 : s->vma;
    h.physical_address = s->lma;
    h.size = s->size;
    // An empty section, or one with neither contents nor the load flag, gets offset zero so that
    // nothing is looked for in the file.
    h.contents_offset = s->size != 0 && (s->flags & (HAS_CONTENTS | LOAD)) ? s->file_offset : 0;
    h.reloc_offset = s->reloc_file_offset;
    h.line_offset = s->line_file_offset;
    // The count has 16 bits in the header. Too many relocations stop the write, while too many
    // line numbers just give a warning and a count capped at 0xffff.
    if (s->reloc_count > 0xffff) {
      _vof_report_error("%s: %s: reloc overflow: 0x%lx > 0xffff", file->file_name, s->name,
                        (unsigned long)s->reloc_count);
      vof_set_error(vof_error_file_truncated);
      return false;
    }
    h.reloc_count = s->reloc_count;
    if (s->line_count > 0xffff) {
      _vof_report_error("%s: warning: %s: line number overflow: 0x%lx > 0xffff", file->file_name,
                        s->name, (unsigned long)s->line_count);
      h.line_count = 0xffff;
    } else {
      h.line_count = s->line_count;
    }
    h.flags = coff_section_type_flags(s);
    any_relocs |= s->reloc_count != 0;
    any_lines |= s->line_count != 0;
    if (named(s, ".text")) text = s;
    if (named(s, ".data")) data_section = s;
    if (named(s, ".bss")) bss = s;
    backend->section_header_out(&h, headers.data() + at);
    at += backend->section_header_size;
  }
  // coff_place_sections reserved this space using the COFF_ size constants, so the backend's sizes
  // have to agree with them or the headers would run into the contents.
  file_ptr headers_at = backend->file_header_size + (exec ? backend->optional_header_size : 0);
  if (!write_at(file, headers_at, headers.data(), headers.size())) return false;

  uint64_t first_undefined = 0;
  if (have_symbols) {
    // The order matters: numbering gives the indexes, resolving puts them into the entries,
    // writing the symbols places the line blocks, and the line numbers are written from those.
    if (!coff_number_symbols(file, &first_undefined) || !coff_resolve_symbol_references(file) ||
        !coff_write_symbol_table(file) || !coff_write_line_numbers(file))
      return false;
  }
  // Relocations are written even without symbols: the headers promise them.
  if (!coff_write_relocs(file, first_undefined)) return false;

  coff_file_header fh{};
  fh.magic = vof_arch_of(file) == vof_arch_sparc ? 0x0160 : 0;
  fh.section_count = uint16_t(file->section_count);
  fh.time_stamp = 0;
  fh.optional_header_size = exec ? COFF_OPTIONAL_HEADER_SIZE : 0;
  uint16_t flags = 0;
  if (!any_relocs) flags |= COFF_F_NO_RELOCS;
  if (!any_lines) flags |= COFF_F_NO_LINES;
  if (exec) flags |= COFF_F_EXEC;
  flags |= file->vector->data_byte_order == ENDIAN_LITTLE ? COFF_F_LITTLE : COFF_F_BIG;
  if (have_symbols) {
    fh.symtab_offset = data->symtab_offset;
    fh.symbol_count = int64_t(data->raw_count);
  } else {
    fh.symtab_offset = 0;
    flags |= COFF_F_NO_LOCALS;
  }
  fh.flags = flags;

  coff_optional_header oh{};
  oh.magic = 0x0107;
  if (text) {
    oh.text_size = text->size;
    oh.text_start = text->size ? text->vma : 0;
  }
  if (data_section) {
    oh.data_size = data_section->size;
    oh.data_start = data_section->size ? data_section->vma : 0;
  }
  if (bss) {
    oh.bss_size = bss->size;
    // The data start is lowered when .bss lies below it: with data at 0x4000 and .bss at 0x3000 it
    // becomes 0x3000.
    if (bss->size && bss->vma < oh.data_start) oh.data_start = bss->vma;
  }
  oh.entry = file->entry_address;
  oh.version = 0;

  uint8_t header[COFF_FILE_HEADER_SIZE + COFF_OPTIONAL_HEADER_SIZE];
  // The optional header goes directly behind the file header and both are written in one call.
  // Their offset is zero, ahead of the section headers already written.
  unsigned size = backend->file_header_out(&fh, header);
  if (exec) size += backend->optional_header_out(&oh, header + size);
  return write_at(file, 0, header, size);
}
