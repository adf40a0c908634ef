// a.out symbols: the nlist records and the string table read into generic
// symbols (with desc, other and type kept beside them), written back from
// generic symbols, and the vector's symbol slots: count, table, printing,
// symbol information and compact symbols.
#include <cstring>

#include "vof/alloc.h"
#include "vof/aout/aout.h"
#include "vof/byteorder.h"
#include "vof/support/bytes.h"

namespace {

// Past this many records the compact form is the raw record buffer itself.
constexpr uint32_t kRawCompactThreshold = 20833;

// Masks the code with N_TYPE first, so the external bit and the stab bits don't matter: stab 0x24
// masks to 4, which is N_TEXT. A code that is not text, data or bss gives the absolute section, so
// callers never get null from the default case.
vof_section *section_by_type(vof *file, unsigned type) {
  aout_private_data *d = aout_data(file);
  switch (type & N_TYPE) {
    case N_TEXT:
      return d->text;
    case N_DATA:
      return d->data;
    case N_BSS:
      return d->bss;
    default:
      return vof_abs_section_ptr;
  }
}

// Fills one generic symbol from a raw record; false on a bad string index.
bool translate_one(vof *file, aout_symbol *out, const aout_raw_symbol &raw, const char *strings,
                   uint64_t string_size, bool dynamic) {
  // The symbol's name is a pointer into `strings`, not a copy, so that buffer has to live as long
  // as the symbol does.
  aout_private_data *d = aout_data(file);
  asymbol &s = out->symbol;
  s.owner = file;
  // In the ordinary table, offset 0 falls in the size word and so means "no name". In a dynamic
  // table it is a real offset and goes through the bounds check below.
  if (raw.strx == 0 && !dynamic) {
    s.name = "";
  } else if (raw.strx < string_size && strings) {
    s.name = strings + raw.strx;
  } else {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  // The 32-bit value is sign-extended, so a stored 0xfffffffc becomes -4 here. aout_32_write_syms
  // masks it back to 32 bits on the way out.
  vof_vma value = vof_vma(int64_t(raw.value));
  out->desc = raw.desc;
  out->other = raw.other;
  out->type = raw.type;
  s.client_data.i = 0;
  uint8_t type = raw.type;
  // File values are addresses, while a generic symbol holds an offset in its section: value 0x2010
  // with text at 0x2000 becomes 0x10. output_type_and_value adds the vma again.
  auto relative_to = [&](vof_section *section) {
    s.section = section;
    s.value = value - section->vma;
  };
  // Tested before the switch because a stab code uses the whole type byte, and its low bit must
  // not be taken for N_EXT. The code itself survives in out->type.
  if ((type & N_STAB) || type == N_FN) {
    s.flags = SYM_DEBUGGING;
    vof_section *section = section_by_type(file, type);
    relative_to(section);
  } else {
    uint32_t visibility = (type & N_EXT) ? SYM_GLOBAL : SYM_LOCAL;
    switch (type) {
      case N_UNDF | N_EXT:
        // An external undefined symbol with a nonzero value is a common symbol, and the value is
        // its size. Only a zero value means a plain undefined reference.
        if (value != 0) {
          s.section = vof_com_section_ptr;
          s.value = value;
          s.flags = SYM_GLOBAL;
        } else {
          s.section = vof_und_section_ptr;
          s.value = 0;
          s.flags = 0;
        }
        break;
      case N_TEXT:
      case N_TEXT | N_EXT:
        relative_to(d->text);
        s.flags = visibility;
        break;
      case N_DATA:
      case N_DATA | N_EXT:
      case N_SETV:
      case N_SETV | N_EXT:
        relative_to(d->data);
        s.flags = visibility;
        break;
      case N_BSS:
      case N_BSS | N_EXT:
        relative_to(d->bss);
        s.flags = visibility;
        break;
      case N_SETA:
      case N_SETA | N_EXT:
      case N_SETT:
      case N_SETT | N_EXT:
      case N_SETD:
      case N_SETD | N_EXT:
      case N_SETB:
      case N_SETB | N_EXT: {
        // The set codes lie in the same order and spacing as the plain ones, so one subtraction
        // maps N_SETA to N_ABS, N_SETT to N_TEXT and so on. The value stays as the file has it,
        // with no section vma subtracted.
        unsigned proper = (type & N_TYPE) - (N_SETA - N_ABS);
        s.section = section_by_type(file, proper);
        s.value = value;
        s.flags = SYM_CONSTRUCTOR;
        break;
      }
      case N_WARNING:
        s.section = vof_abs_section_ptr;
        s.value = value;
        s.flags = SYM_DEBUGGING | SYM_WARNING;
        break;
      case N_INDR:
      case N_INDR | N_EXT:
        s.section = vof_ind_section_ptr;
        s.value = value;
        s.flags = SYM_DEBUGGING | SYM_INDIRECT | visibility;
        break;
      // The weak codes are matched whole, without an N_EXT variant, because the low bit is part of
      // the code here.
      case N_WEAKU:
        s.section = vof_und_section_ptr;
        s.value = value;
        s.flags = SYM_WEAK;
        break;
      case N_WEAKA:
        s.section = vof_abs_section_ptr;
        s.value = value;
        s.flags = SYM_WEAK;
        break;
      case N_WEAKT:
        relative_to(d->text);
        s.flags = SYM_WEAK;
        break;
      case N_WEAKD:
        relative_to(d->data);
        s.flags = SYM_WEAK;
        break;
      case N_WEAKB:
        relative_to(d->bss);
        s.flags = SYM_WEAK;
        break;
      // Lands here for N_ABS, and for N_UNDF without N_EXT, which becomes an absolute local symbol
      // rather than an undefined one.
      default:
        s.section = vof_abs_section_ptr;
        s.value = value;
        s.flags = visibility;
        break;
    }
  }
  if (dynamic) s.flags |= SYM_DYNAMIC;
  return true;
}

}  // namespace

// Reads the fields in file order, 4 + 1 + 1 + 2 + 4 = 12 bytes. The order of the calls is the
// record layout, so they can't be rearranged.
aout_raw_symbol aout_decode_raw_symbol(std::span<const uint8_t, AOUT_SYMBOL_SIZE> bytes) {
  vof_cursor c(bytes, true);
  aout_raw_symbol r;
  r.strx = c.u32();
  r.type = c.u8();
  r.other = c.s8();
  r.desc = c.s16();
  r.value = c.s32();
  return r;
}

// Loads the raw records and the strings into the file's arena, each only if not already held, so
// repeated calls are cheap. Success with raw_symbols still null means the file has no symbols.
bool aout_get_external_symbols(vof *file) {
  aout_private_data *d = aout_data(file);
  const aout_exec_header &h = d->header;
  if (!d->raw_symbols) {
    // Less than one record counts as an empty table, and the string table is then not read at all.
    if (h.a_syms < AOUT_SYMBOL_SIZE) return true;
    std::vector<uint8_t> bytes;
    if (!_vof_read_range(file, d->sym_offset, h.a_syms, bytes)) return false;
    // Rounds down: an a_syms of 30 gives 2 records and the last 6 bytes are ignored.
    uint64_t count = h.a_syms / AOUT_SYMBOL_SIZE;
    auto *raw =
        static_cast<aout_raw_symbol *>(vof_arena_alloc_array(file, count, sizeof(aout_raw_symbol)));
    if (!raw) return false;
    for (uint64_t i = 0; i < count; ++i)
      raw[i] = aout_decode_raw_symbol(
          std::span<const uint8_t, AOUT_SYMBOL_SIZE>(bytes.data() + i * AOUT_SYMBOL_SIZE, 12));
    d->raw_symbols = raw;
    d->raw_symbol_count = uint32_t(count);
  }
  // Tested apart from the records, so a call that got the records but failed on the strings can be
  // repeated to fetch just the strings.
  if (!d->strings && h.a_syms != 0) {
    std::vector<uint8_t> word;
    if (!_vof_read_range(file, d->str_offset, 4, word)) return false;
    uint64_t size = vof_get_be32(word.data());
    // Mended: a size word below its own four bytes holds no strings.
    if (size < 4) size = 4;
    std::vector<uint8_t> bytes;
    if (!_vof_read_range(file, d->str_offset + 4, size - 4, bytes)) return false;
    // The buffer also covers the four bytes of the size word, left zero, so a record's strx
    // indexes it directly. An strx of 1 to 3 thus gives an empty name.
    auto *strings = static_cast<char *>(vof_arena_zalloc(file, size + 1));
    if (!strings) return false;
    if (!bytes.empty()) memcpy(strings + 4, bytes.data(), bytes.size());
    strings[0] = 0;
    // Forces a terminator into the last byte, so a name accepted by the strx < string_size check
    // ends inside the buffer even if the file left its last string open.
    strings[size - 1] = 0;
    d->strings = strings;
    d->string_size = size;
  }
  return true;
}

bool aout_translate_symbol_table(vof *file, aout_symbol *out, const aout_raw_symbol *raw,
                                 uint32_t count, const char *strings, uint64_t string_size,
                                 bool dynamic) {
  // Stops at the first bad record, leaving the earlier entries of `out` filled; the caller should
  // use none of them after a false return.
  for (uint32_t i = 0; i < count; ++i)
    if (!translate_one(file, &out[i], raw[i], strings, string_size, dynamic)) return false;
  return true;
}

bool aout_32_slurp_symbol_table(vof *file) {
  if (!aout_is_aout(file)) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  aout_private_data *d = aout_data(file);
  if (d->symbols) return true;
  // Remembers whether the raw records were there before this call. If so, someone else relies on
  // them, as the compact symbol functions do, and they must stay.
  bool held = d->raw_symbols != nullptr;
  if (!aout_get_external_symbols(file)) return false;
  uint32_t count = d->raw_symbol_count;
  if (count == 0) {
    file->symbol_count = 0;
    return true;
  }
  auto *symbols =
      static_cast<aout_symbol *>(vof_arena_zalloc_array(file, count, sizeof(aout_symbol)));
  if (!symbols) return false;
  if (!aout_translate_symbol_table(file, symbols, d->raw_symbols, count, d->strings, d->string_size,
                                   false))
    return false;
  // Published only after every record translated, so a failed attempt is not cached as a finished
  // table.
  file->symbol_count = count;
  d->symbols = symbols;
  d->symbol_count = count;
  if (!held) {
    d->raw_symbols = nullptr;
    d->raw_symbol_count = 0;
  }
  return true;
}

int64_t aout_32_get_symtab_upper_bound(vof *file) {
  if (!aout_32_slurp_symbol_table(file)) return -1;
  // The result is in bytes and has room for the closing null pointer that
  // aout_32_canonicalize_symtab stores: 3 symbols need 4 pointers.
  return int64_t((uint64_t(aout_data(file)->symbol_count) + 1) * sizeof(asymbol *));
}

int64_t aout_32_canonicalize_symtab(vof *file, asymbol **out) {
  if (!aout_32_slurp_symbol_table(file)) return -1;
  aout_private_data *d = aout_data(file);
  // Hands out pointers into the cached array, so repeated calls give the same symbol objects.
  for (uint32_t i = 0; i < d->symbol_count; ++i) out[i] = &d->symbols[i].symbol;
  out[d->symbol_count] = nullptr;
  return d->symbol_count;
}

// Allocates the full aout_symbol though it returns the generic part. aout_32_minisymbol_to_symbol
// depends on this, since it writes desc, other and type into the storage it is given.
asymbol *aout_32_make_empty_symbol(vof *file) {
  auto *s = static_cast<aout_symbol *>(vof_arena_zalloc(file, sizeof(aout_symbol)));
  if (!s) return nullptr;
  s->symbol.owner = file;
  return &s->symbol;
}

namespace {

// Guards the cast in as_aout when writing: a symbol from another format, or a synthetic one, has
// no desc, other and type beside it to read.
bool is_aout_symbol(const asymbol *symbol) {
  return symbol->owner && symbol->owner->vector && vof_flavour_of(symbol->owner) == FLAVOUR_AOUT &&
         symbol->owner->format == vof_object && !(symbol->flags & SYM_SYNTHETIC);
}

// Valid only for a symbol that is the first member of an aout_symbol; nothing is checked here.
const aout_symbol *as_aout(const asymbol *symbol) {
  return reinterpret_cast<const aout_symbol *>(symbol);
}

}  // namespace

void aout_32_print_symbol(vof *file, FILE *stream, asymbol *symbol, vof_print_symbol_type how) {
  const aout_symbol *a = as_aout(symbol);
  switch (how) {
    case vof_print_symbol_name:
      if (symbol->name) fputs(symbol->name, stream);
      break;
    case vof_print_symbol_more:
      // The casts through unsigned 16-bit and 8-bit types keep negative fields short: a desc of -1
      // prints as ffff, not ffffffff.
      fprintf(stream, "%4x %2x %2x", unsigned(uint16_t(a->desc)), unsigned(uint8_t(a->other)),
              unsigned(a->type));
      break;
    case vof_print_symbol_all: {
      vof_print_symbol_value_and_flags(file, stream, symbol);
      const char *section_name = symbol->section ? symbol->section->name : "*unknown*";
      fprintf(stream, " %-5s %04x %02x %02x", section_name, unsigned(uint16_t(a->desc)),
              unsigned(uint8_t(a->other)), unsigned(a->type));
      if (symbol->name) fprintf(stream, " %s", symbol->name);
      break;
    }
  }
}

void aout_32_get_symbol_info(vof *, asymbol *symbol, vof_symbol_info *info) {
  vof_fill_symbol_info(symbol, info);
  // Only a symbol the generic code could not classify gets the stab fields; for the rest they are
  // left as vof_fill_symbol_info set them.
  if (info->class_letter != '?') return;
  // Debugging symbols: their stab fields, and a name for codes without one.
  static char unnamed[10];
  const aout_symbol *a = as_aout(symbol);
  info->class_letter = '-';
  info->stab_type = a->type;
  info->stab_other = static_cast<char>(a->other);
  info->stab_desc = a->desc;
  info->stab_name = vof_stab_type_name(a->type);
  if (!info->stab_name) {
    // The buffer is static and shared, so the name holds only until the next unnamed code is
    // looked up. The longest text, "(255)", fits easily.
    snprintf(unnamed, sizeof unnamed, "(%d)", int(a->type));
    info->stab_name = unnamed;
  }
}

int64_t aout_32_read_minisymbols(vof *file, bool dynamic, void **data, unsigned *entry_size) {
  if (!aout_is_aout(file)) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  if (dynamic) return _vof_generic_read_compact_symbols(file, dynamic, data, entry_size);
  // Loading the records here also keeps them: aout_32_slurp_symbol_table then finds them held and
  // leaves raw_symbol_count alone, which aout_32_minisymbol_to_symbol needs for its own threshold
  // test.
  if (!aout_get_external_symbols(file)) return -1;
  aout_private_data *d = aout_data(file);
  if (d->raw_symbol_count < kRawCompactThreshold)
    return _vof_generic_read_compact_symbols(file, dynamic, data, entry_size);
  // The raw records, re-encoded, are the compact form of a large table.
  uint32_t count = d->raw_symbol_count;
  // The caller gets its own copy, separate from the arena records.
  auto *copy =
      static_cast<aout_raw_symbol *>(vof_allocate(uint64_t(count) * sizeof(aout_raw_symbol)));
  if (!copy) return -1;
  memcpy(copy, d->raw_symbols, uint64_t(count) * sizeof(*copy));
  *data = copy;
  *entry_size = sizeof(aout_raw_symbol);
  return count;
}

asymbol *aout_32_minisymbol_to_symbol(vof *file, bool dynamic, const void *data, const void *entry,
                                      asymbol *storage) {
  if (!aout_is_aout(file)) {
    vof_set_error(vof_error_invalid_operation);
    return nullptr;
  }
  aout_private_data *d = aout_data(file);
  // This must choose the same form as aout_32_read_minisymbols did. With a different test, a raw
  // record would be taken for a generic entry or the reverse.
  if (dynamic || d->raw_symbol_count < kRawCompactThreshold)
    return _vof_generic_compact_symbol_to_symbol(file, dynamic, data, entry, storage);
  // The storage has to be a whole aout_symbol, such as aout_32_make_empty_symbol returns, because
  // the translation fills the fields after the generic part too.
  aout_symbol *out = reinterpret_cast<aout_symbol *>(storage);
  if (!out) return nullptr;
  const auto *raw = static_cast<const aout_raw_symbol *>(entry);
  if (!translate_one(file, out, *raw, d->strings, d->string_size, false)) return nullptr;
  return storage;
}

namespace {

// Releases the string table on every way out of aout_32_write_syms, including the early error
// returns.
struct string_table_owner {
  vof_string_table *table;
  ~string_table_owner() {
    if (table) _vof_string_table_release(table);
  }
};

// The type bits and value of one output symbol; false (with the error set
// and a message printed) for a symbol a.out cannot hold.
bool output_type_and_value(vof *file, const asymbol *symbol, uint8_t *type, vof_vma *value) {
  // `type` is both input and output: the caller passes the stab and external bits, and most cases
  // add the section's code to them. The undefined, indirect and common cases replace them.
  aout_private_data *d = aout_data(file);
  vof_section *section = symbol->section;
  vof_vma offset = 0;
  // An input section is replaced by the output section it was placed in, and its offset there is
  // added to the value. Value 0x10 in a section at offset 0x200 of an output section at 0x2000
  // gives 0x2210.
  if (section && section->output_section) {
    offset = section->output_offset;
    section = section->output_section;
  }
  if (!section) {
    _vof_report_error("%s: can not represent section for symbol `%s' in a.out object file format",
                      file->file_name, symbol->name ? symbol->name : "*unknown*");
    vof_set_error(vof_error_nonrepresentable_section);
    return false;
  }
  if (vof_is_abs_section(section))
    *type |= N_ABS;
  else if (section == d->text)
    *type |= N_TEXT;
  else if (section == d->data)
    *type |= N_DATA;
  else if (section == d->bss)
    *type |= N_BSS;
  else if (vof_is_und_section(section))
    *type = N_UNDF | N_EXT;
  else if (vof_is_ind_section(section))
    *type = N_INDR;
  else if (vof_is_com_section(section))
    *type = N_UNDF | N_EXT;
  else if (aout_section_merges_into_text(file, section))
    *type |= N_TEXT;
  else {
    _vof_report_error("%s: can not represent section `%s' in a.out object file format",
                      file->file_name, section->name);
    vof_set_error(vof_error_nonrepresentable_section);
    return false;
  }
  *value = symbol->value + section->vma + offset;
  return true;
}

}  // namespace

bool aout_symbol_is_written(const asymbol *symbol) {
  // Mended: a.out has no section symbols (relocations name sections by
  // type code); a foreign one would read back as a stray local symbol.
  return !(symbol->flags & SYM_SECTION);
}

uint32_t aout_written_symbol_count(const vof *file) {
  // Applies the same test as the loop in aout_32_write_syms, so the count matches the records
  // written. A change to one filter must reach both, which is why they share
  // aout_symbol_is_written.
  uint32_t count = 0;
  for (uint32_t i = 0; i < file->symbol_count; ++i)
    if (aout_symbol_is_written(file->output_symbols[i])) ++count;
  return count;
}

bool aout_32_write_syms(vof *file) {
  string_table_owner strings{_vof_string_table_create()};
  if (!strings.table) return false;
  bool share = !(file->flags & TRADITIONAL);
  asymbol **symbols = file->output_symbols;
  std::vector<uint8_t> out;
  // An upper bound, since skipped section symbols still count in symbol_count.
  out.reserve(size_t(file->symbol_count) * AOUT_SYMBOL_SIZE);
  uint32_t index = 0;
  for (uint32_t i = 0; i < file->symbol_count; ++i) {
    asymbol *symbol = symbols[i];
    if (!aout_symbol_is_written(symbol)) continue;
    // Stays 0 for a symbol without a name, which translate_one reads back as an empty name.
    uint64_t strx = 0;
    if (symbol->name && symbol->name[0]) {
      uint64_t offset = _vof_string_table_add(strings.table, symbol->name, share, false);
      if (offset == ~uint64_t{0}) return false;
      // File offsets count from the size word, so an offset of 10 in the string table is stored as
      // 14.
      strx = offset + 4;
    }
    int16_t desc = 0;
    int8_t other = 0;
    uint8_t type = 0;
    if (is_aout_symbol(symbol)) {
      desc = as_aout(symbol)->desc;
      other = as_aout(symbol)->other;
      type = as_aout(symbol)->type;
    }
    // Keeps the full original code, because the next line cuts `type` down to its stab and
    // external bits before the section code is added.
    uint8_t own_type = type;
    type &= N_STAB | N_EXT;
    vof_vma value = 0;
    if (!output_type_and_value(file, symbol, &type, &value)) return false;
    // The warning test comes before the debugging one because translate_one sets both flags on a
    // warning symbol. Debugging symbols get their original code back, so stab codes do not pick up
    // section bits.
    if (symbol->flags & SYM_WARNING)
      type = N_WARNING;
    else if (symbol->flags & SYM_DEBUGGING)
      type = own_type;
    else if (symbol->flags & SYM_GLOBAL)
      type |= N_EXT;
    else if (symbol->flags & SYM_LOCAL)
      type &= uint8_t(~N_EXT);
    // Starts again from the original code. A plain one is shifted to its set form, N_TEXT | N_EXT
    // becoming N_SETT | N_EXT; one already in set form matches no case and is written unchanged.
    if (symbol->flags & SYM_CONSTRUCTOR) {
      type = own_type;
      switch (type & N_TYPE) {
        case N_ABS:
          type = uint8_t(type + (N_SETA - N_ABS));
          break;
        case N_TEXT:
          type = uint8_t(type + (N_SETT - N_TEXT));
          break;
        case N_DATA:
          type = uint8_t(type + (N_SETD - N_DATA));
          break;
        case N_BSS:
          type = uint8_t(type + (N_SETB - N_BSS));
          break;
      }
    }
    // Comes last because a weak code replaces the whole type byte, external bit included. Sections
    // without a weak code of their own fall to N_WEAKA.
    if (symbol->flags & SYM_WEAK) {
      switch (type & N_TYPE) {
        case N_UNDF:
          type = N_WEAKU;
          break;
        case N_TEXT:
          type = N_WEAKT;
          break;
        case N_DATA:
          type = N_WEAKD;
          break;
        case N_BSS:
          type = N_WEAKB;
          break;
        default:
          type = N_WEAKA;
          break;
      }
    }
    uint8_t record[AOUT_SYMBOL_SIZE];
    vof_put_be32(strx, record);
    record[4] = type;
    record[5] = uint8_t(other);
    vof_put_be16(uint16_t(desc), record + 6);
    // Drops the upper half that sign extension may have set: -4 is stored as 0xfffffffc.
    vof_put_be32(value & 0xffffffffu, record + 8);
    out.insert(out.end(), record, record + AOUT_SYMBOL_SIZE);
    // Numbers the records actually written, not the places in output_symbols: with a section
    // symbol between two others, those two get 0 and 1.
    symbol->client_data.i = index++;
  }
  // The file order is fixed: records, then the size word, then the strings. Nothing is written
  // until all symbols have been converted, so a symbol a.out can't hold fails before any output.
  if (vof_write_bytes(out.data(), int64_t(out.size()), file) != int64_t(out.size())) return false;
  uint8_t size_word[4];
  // The size word counts its own four bytes, as aout_get_external_symbols expects: 20 bytes of
  // strings are stored as 24, and an empty table as 4.
  vof_put_be32(_vof_string_table_size(strings.table) + 4, size_word);
  if (vof_write_bytes(size_word, 4, file) != 4) return false;
  return _vof_string_table_write(file, strings.table);
}
