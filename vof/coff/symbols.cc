// COFF symbol tables: the raw entries read into native entries with their
// names and cross-references resolved, the string table, the symbol cache
// of generic symbols built from them, and each section's line-number cache.
#include <algorithm>
#include <cstring>
#include <vector>

#include "vof/coff/coff.h"

namespace {

// Used as the name of a symbol whose string offset lies beyond the table, so one bad offset leaves
// an odd name instead of failing the whole read.
constexpr const char corrupt_name[] = "<corrupt>";

// A static symbol of type zero describes a section. Its auxiliary entry does not hold tag or end
// indexes, so resolve_references must not turn those fields into pointers.
bool is_section_symbol(const coff_symbol_entry &s) {
  return s.storage_class == COFF_C_STAT && s.type == 0;
}

// A name at a string-table offset; "<corrupt>" outside the table.
const char *string_at(vof *file, uint64_t offset) {
  // The load has to come first because it sets string_length. Null means the table could not be
  // loaded, which fails resolve_names. Offsets 0 to 3 fall on the zeroed length word and give an
  // empty name.
  const char *strings = _vof_coff_load_string_table(file);
  if (!strings) return nullptr;
  if (offset >= coff_data(file)->string_length) return corrupt_name;
  return strings + offset;
}

// Reads the raw entries and converts them; null when the table does not
// hold what its symbols claim.
coff_native_entry *convert_entries(vof *file, const std::vector<uint8_t> &raw, uint64_t count) {
  const coff_backend *backend = coff_backend_of(file);
  // There is one zeroed slot per raw entry, auxiliary entries included, so a raw index can be used
  // directly on this table. A symbol at 4 with two auxiliary entries fills slots 4, 5 and 6, and
  // the next symbol is at 7.
  auto *table = static_cast<coff_native_entry *>(
      vof_arena_zalloc_array(file, count, sizeof(coff_native_entry)));
  if (!table) return nullptr;
  vof_cursor in(raw, true);
  for (uint64_t i = 0; i < count;) {
    coff_native_entry &sym = table[i];
    vof_cursor record = in.sub(backend->symbol_size);
    backend->symbol_in(record, &sym.symbol);
    sym.is_symbol = true;
    unsigned aux = sym.symbol.aux_count;
    // This must come before the inner loop, which writes up to table[i + aux]. As i < count, the
    // subtraction cannot wrap. With count 10 and i 8, one auxiliary entry fits and two are
    // rejected.
    if (aux > count - i - 1) {
      vof_set_error(vof_error_bad_value);
      _vof_report_error("%pB: symbol %lu has more auxiliary entries than the table holds", file,
                        (unsigned long)i);
      return nullptr;
    }
    for (unsigned j = 0; j < aux; ++j) {
      coff_native_entry &entry = table[i + 1 + j];
      backend->aux_in(in, sym.symbol.type, sym.symbol.storage_class, j, aux, &entry.aux);
      entry.is_symbol = false;
    }
    if (in.failed()) {
      vof_set_error(vof_error_file_truncated);
      return nullptr;
    }
    i += 1 + aux;
  }
  return table;
}

// Replaces tag and end indexes by pointers into the same table and flags each one. On output
// coff_resolve_symbol_references follows the flagged pointers to read the new index, so a
// reference survives reordering. An index left unflagged is written as the plain number it was.
void resolve_references(coff_native_entry *table, uint64_t count) {
  for (uint64_t i = 0; i < count;) {
    coff_native_entry &sym = table[i];
    unsigned aux = sym.symbol.aux_count;
    bool skip = is_section_symbol(sym.symbol) || sym.symbol.storage_class == COFF_C_FILE;
    bool has_end =
        coff_is_function_type(sym.symbol.type) || coff_is_tag_class(sym.symbol.storage_class) ||
        sym.symbol.storage_class == COFF_C_BLOCK || sym.symbol.storage_class == COFF_C_FCN;
    for (unsigned j = 0; !skip && j < aux; ++j) {
      coff_native_entry &entry = table[i + 1 + j];
      // Zero means no reference. An end index equal to count, one past the last entry, also stays
      // a number because there is no entry to point at: with count 20, index 12 becomes &table[12]
      // while 20 is left alone.
      if (has_end && entry.aux.end_index > 0 && entry.aux.end_index < count) {
        entry.aux.end_ref = &table[entry.aux.end_index];
        entry.end_is_reference = true;
      }
      if (entry.aux.tag_index > 0 && entry.aux.tag_index < count) {
        entry.aux.tag_ref = &table[entry.aux.tag_index];
        entry.tag_is_reference = true;
      }
    }
    i += 1 + aux;
  }
}

// Gives each symbol a non-null name, or fails at the first that cannot get one. Auxiliary entries
// are stepped over. The index where the walk ends is handed back so that the caller can check that
// it landed exactly on count.
bool resolve_names(vof *file, coff_native_entry *table, uint64_t count, uint64_t *walked) {
  uint64_t i = 0;
  for (; i < count; i += 1 + table[i].symbol.aux_count) {
    coff_symbol_entry &s = table[i].symbol;
    // The real name of a file symbol is in its first auxiliary entry, either inline or as a
    // string-table offset. Without an auxiliary entry the symbol falls through to the ordinary
    // name rules.
    if (s.storage_class == COFF_C_FILE && s.aux_count > 0) {
      const coff_aux_entry &aux = table[i + 1].aux;
      if (aux.file_name_is_offset) {
        s.name = string_at(file, aux.file_name_offset);
        if (!s.name) return false;
      } else {
        s.name = coff_copy_name(file, aux.file_name, COFF_FILE_NAME_LENGTH);
        if (!s.name) return false;
      }
    } else if (!s.name_is_offset) {
      // The length is passed because a name that fills the field has no terminator.
      s.name = coff_copy_name(file, s.short_name, sizeof s.short_name);
      if (!s.name) return false;
    } else if (s.name_offset == 0) {
      // Handled before string_at, so a nameless symbol does not force the string table to be
      // loaded.
      s.name = "";
    } else {
      s.name = string_at(file, s.name_offset);
      if (!s.name) return false;
    }
  }
  *walked = i;
  return true;
}

}  // namespace

// Tells native symbols from those of other formats: null means the symbol cannot be viewed as a
// coff_symbol. The cast relies on the asymbol being at the start of the coff_symbol, and the
// owner's format has to be checked before it.
coff_symbol *coff_symbol_from(asymbol *symbol) {
  if (!symbol || !symbol->owner || !symbol->owner->vector ||
      vof_flavour_of(symbol->owner) != FLAVOUR_COFF || !symbol->owner->format_data)
    return nullptr;
  return reinterpret_cast<coff_symbol *>(symbol);
}

// Turns a native entry pointer back into its raw index, counting auxiliary entries. The answer is
// -1 for a null file or entry, a table not yet read, or a pointer outside the table.
int64_t coff_native_index(vof *file, const coff_native_entry *entry) {
  coff_object_data *data = file ? coff_data(file) : nullptr;
  if (!data || !data->native || !entry) return -1;
  if (entry < data->native || entry >= data->native + data->raw_count) return -1;
  return entry - data->native;
}

// The table starts right after the raw symbols. With the symbols at offset 1000 and 10 entries of
// 18 bytes, its length word is at 1180. The result is cached in the file's data, and a failed load
// caches nothing, so a later call tries again.
const char *_vof_coff_load_string_table(vof *file) {
  coff_object_data *data = coff_data(file);
  if (data->strings) return data->strings;
  if (data->symtab_offset == 0) {
    vof_set_error(vof_error_no_symbols);
    return nullptr;
  }
  uint64_t start = uint64_t(data->symtab_offset) + data->raw_count * data->symbol_size;
  uint64_t file_size = vof_effective_file_size(file);
  // Four is the length of a table that holds just its own length word. It stands when the file
  // ends exactly where the table would start or when the read returns no bytes, so a missing
  // string table counts as empty. A partial length word is a failure.
  uint32_t length = 4;
  // A size of zero is taken as unknown, so the read is attempted and decides.
  if (file_size == 0 || start < file_size) {
    uint8_t field[4];
    if (vof_set_file_position(file, file_ptr(start), SEEK_SET) != 0) return nullptr;
    int64_t got = vof_read_bytes(field, 4, file);
    if (got == 4) {
      vof_cursor in(field, 4, true);
      length = in.u32();
    } else if (got != 0) {
      return nullptr;
    }
  } else if (start > file_size) {
    vof_set_error(vof_error_file_truncated);
    return nullptr;
  }
  // The stored length includes its own four bytes. A smaller value would make length - 4 wrap
  // around in the read below.
  if (length < 4) {
    _vof_report_error("%pB: bad string table size %lu", file, (unsigned long)length);
    vof_set_error(vof_error_bad_value);
    return nullptr;
  }
  std::vector<uint8_t> rest;
  if (!_vof_read_range(file, file_ptr(start + 4), length - 4, rest)) return nullptr;
  // The block keeps room for the length word, so symbol offsets index it unchanged and the first
  // string is at offset 4. The extra byte holds a terminator that ends the last string even if the
  // file does not.
  char *strings = static_cast<char *>(vof_arena_alloc(file, uint64_t(length) + 1));
  if (!strings) return nullptr;
  std::memset(strings, 0, 4);
  if (!rest.empty()) std::memcpy(strings + 4, rest.data(), rest.size());
  strings[length] = '\0';
  data->strings = strings;
  data->string_length = length;
  // Symbol names point straight into this block, so _vof_coff_release_symbol_buffers must not
  // forget it.
  data->keep_strings = true;
  return strings;
}

bool _vof_coff_release_symbol_buffers(vof *file) {
  coff_object_data *data = coff_data(file);
  // Arena blocks go with the file; forgetting an unkept table is all there is.
  if (!data->keep_strings) {
    data->strings = nullptr;
    data->string_length = 0;
  }
  return true;
}

// The result points either into the caller's buffer or into the string table, so the buffer must
// live as long as the name is used. The ninth byte is for the terminator of a full eight-byte
// name. An offset outside the table gives null here, not the placeholder that string_at returns.
const char *_vof_coff_symbol_name(vof *file, const coff_symbol_entry *entry, char buffer[9]) {
  if (!entry->name_is_offset) {
    std::memcpy(buffer, entry->short_name, 8);
    buffer[8] = '\0';
    return buffer;
  }
  const char *strings = _vof_coff_load_string_table(file);
  if (!strings) return nullptr;
  if (entry->name_offset >= coff_data(file)->string_length) return nullptr;
  return strings + entry->name_offset;
}

bool _vof_coff_load_external_symbols(vof *file, std::vector<uint8_t> &raw) {
  coff_object_data *data = coff_data(file);
  raw.clear();
  // No symbols is a success with an empty buffer, so callers can tell it from a failed read.
  if (data->raw_count == 0) return true;
  return _vof_read_range(file, data->symtab_offset, data->raw_count * data->symbol_size, raw);
}

// Null means either an empty table or a failure, so callers check raw_count first, as
// coff_load_symbols does. The table is stored in the file's data after the names are resolved,
// which keeps a half-built one from being reused.
coff_native_entry *coff_read_native_symbols(vof *file) {
  coff_object_data *data = coff_data(file);
  if (data->native) return data->native;
  uint64_t count = data->raw_count;
  if (count == 0) return nullptr;
  std::vector<uint8_t> raw;
  if (!_vof_coff_load_external_symbols(file, raw)) return nullptr;
  coff_native_entry *table = convert_entries(file, raw, count);
  if (!table) return nullptr;
  resolve_references(table, count);
  // Conversion is finished with the raw bytes. clear alone keeps the capacity, so shrink_to_fit is
  // what asks for the memory back before names are copied and strings loaded.
  raw.clear();
  raw.shrink_to_fit();
  uint64_t walked = 0;
  if (!resolve_names(file, table, count, &walked)) return nullptr;
  VOF_ASSERT(walked == count);
  data->native = table;
  return table;
}

// An external symbol without a section is undefined if its value is zero and common otherwise, the
// value then being its size: 0 is undefined, 64 is a 64-byte common. A local symbol without a
// section is still local and just draws a warning.
int coff_symbol_kind(vof *file, const coff_symbol_entry *entry) {
  unsigned sclass = entry->storage_class;
  if (sclass == COFF_C_EXT || sclass == COFF_C_SYSTEM || sclass == COFF_C_WEAKEXT) {
    if (entry->section_number == COFF_N_UNDEF)
      return entry->value == 0 ? coff_kind_undefined : coff_kind_common;
    return coff_kind_global;
  }
  if (entry->section_number == COFF_N_UNDEF)
    _vof_report_error("warning: %pB: local symbol `%s' has no section", file,
                      entry->name ? entry->name : "");
  return coff_kind_local;
}

// The reserved numbers are answered before the walk over the sections. A number that matches no
// section gives the undefined section, so callers need no null check.
vof_section *coff_section_by_index(vof *file, int section_number) {
  if (section_number == COFF_N_DEBUG || section_number == COFF_N_ABS) return vof_abs_section_ptr;
  if (section_number == COFF_N_UNDEF) return vof_und_section_ptr;
  for (vof_section *s = file->first_section; s; s = s->next)
    if (s->target_index == section_number) return s;
  return vof_und_section_ptr;
}

namespace {

// Native values are addresses while generic values are relative to their section: 0x1040 in a
// section at 0x1000 becomes 0x40. The constant sections have no base to subtract.
vof_vma relative_to(const coff_symbol_entry &e, const vof_section *section) {
  return vof_is_const_section(section) ? e.value : e.value - section->vma;
}

// Fills one cache entry from its native entry; false for an unknown class.
bool fill_symbol(vof *file, coff_symbol *dst, coff_native_entry *native) {
  coff_symbol_entry &e = native->symbol;
  asymbol &sym = dst->symbol;
  sym.owner = file;
  sym.name = e.name ? e.name : "";
  sym.section = coff_section_by_index(file, e.section_number);
  sym.flags = 0;
  sym.value = 0;
  dst->native = native;
  dst->lines = nullptr;
  dst->lines_done = false;
  sym.client_data.i = 0;
  // The link back from the native entry is how load_section_lines gets from a raw symbol index to
  // the cached symbol, so the cache must be filled before line numbers are read.
  e.cached = dst;
  bool function = coff_is_function_type(e.type);
  switch (e.storage_class) {
    case COFF_C_EXT:
    case COFF_C_SYSTEM:
    case COFF_C_WEAKEXT:
      switch (coff_symbol_kind(file, &e)) {
        case coff_kind_global:
          sym.flags = SYM_GLOBAL;
          sym.value = relative_to(e, sym.section);
          if (function) sym.flags |= SYM_FUNCTION | SYM_NOT_AT_END;
          break;
        case coff_kind_common:
          // Replaces the undefined section found by number above, since a common symbol is stored
          // with the undefined section number.
          sym.section = vof_com_section_ptr;
          sym.value = e.value;
          break;
        case coff_kind_undefined:
          sym.section = vof_und_section_ptr;
          sym.value = 0;
          break;
        default:
          sym.flags = SYM_LOCAL;
          sym.value = relative_to(e, sym.section);
          if (function) sym.flags |= SYM_FUNCTION | SYM_NOT_AT_END;
          break;
      }
      // Added after the kind is settled, so a weak symbol keeps the mark whether it is defined or
      // undefined.
      if (e.storage_class == COFF_C_WEAKEXT) sym.flags |= SYM_WEAK;
      return true;
    case COFF_C_STAT:
    case COFF_C_LABEL:
      sym.flags = e.section_number == COFF_N_DEBUG ? SYM_DEBUGGING : SYM_LOCAL;
      sym.value = relative_to(e, sym.section);
      return true;
    case COFF_C_AUTO:
    case COFF_C_REG:
    case COFF_C_MOS:
    case COFF_C_ARG:
    case COFF_C_STRTAG:
    case COFF_C_MOU:
    case COFF_C_UNTAG:
    case COFF_C_TPDEF:
    case COFF_C_ENTAG:
    case COFF_C_MOE:
    case COFF_C_REGPARM:
    case COFF_C_FIELD:
    case COFF_C_AUTOARG:
    case COFF_C_EXTLAB:
    case COFF_C_EOS:
    case COFF_C_FILE:
    case COFF_C_HIDDEN:
      // Values in these classes are such things as register numbers, frame offsets or member
      // offsets, so no section base is subtracted.
      sym.flags = SYM_DEBUGGING;
      sym.value = e.value;
      return true;
    case COFF_C_STATLAB:
      sym.flags = SYM_GLOBAL;
      sym.value = e.value;
      return true;
    case COFF_C_BLOCK:
    case COFF_C_FCN:
    case COFF_C_EFCN:
      sym.flags = SYM_LOCAL;
      sym.value = relative_to(e, sym.section);
      return true;
    case COFF_C_NULL:
      // A wholly zero entry is accepted as an empty symbol with no flags. Anything else of this
      // class is reported as unrecognized.
      if (e.type == 0 && e.value == 0 && e.section_number == 0) return true;
      [[fallthrough]];
    default:
      _vof_report_error("%pB: Unrecognized storage class %d for %s symbol `%s'", file,
                        int(e.storage_class), sym.section->name ? sym.section->name : "", sym.name);
      sym.flags = SYM_DEBUGGING;
      sym.value = e.value;
      // The entry is usable even so. coff_load_symbols goes on filling the rest and reports the
      // failure at the end.
      return false;
  }
}

// A section's line-number cache; false on a failed read or a rejected
// function entry.
bool load_section_lines(vof *file, vof_section *section) {
  coff_object_data *data = coff_data(file);
  const coff_backend *backend = coff_backend_of(file);
  uint32_t count = section->line_count;
  // The extra slot is for the terminator. No more entries are kept than were read, so the cache
  // cannot overflow.
  auto *cache = static_cast<coff_line_entry *>(
      vof_arena_zalloc_array(file, uint64_t(count) + 1, sizeof(coff_line_entry)));
  if (!cache) {
    section->line_count = 0;
    return false;
  }
  std::vector<uint8_t> raw;
  if (!_vof_read_range(file, section->line_file_offset, uint64_t(count) * backend->line_size,
                       raw)) {
    _vof_report_error("%pB: warning: line number table read failed", file);
    section->line_count = 0;
    return false;
  }
  vof_cursor in(raw, true);
  uint32_t kept = 0;
  bool rejected_any = false;
  // Line entries count only after a good function entry: those before the
  // first one, like those after a rejected one, belong to no function.
  bool in_rejected_block = true;
  bool have_function = false;
  bool out_of_order = false;
  vof_vma previous_value = 0;
  for (uint32_t i = 0; i < count; ++i) {
    coff_line_record record{};
    backend->line_in(in, &record);
    // Line zero opens a function's block and its address field is then a raw symbol index. In
    // other records the field is a code address.
    if (record.line == 0) {
      uint64_t index = record.address;
      // The range test comes first, so a file without symbols, whose native table is null, is
      // rejected before the table is touched. An index that names an auxiliary entry is rejected
      // too.
      if (index >= data->raw_count || !data->native[index].is_symbol) {
        _vof_report_error("%pB: warning: illegal symbol index 0x%lx in line number entry %d", file,
                          (unsigned long)index, int(i));
        rejected_any = in_rejected_block = true;
        continue;
      }
      coff_symbol *symbol = data->native[index].symbol.cached;
      if (!symbol || symbol < data->symbols || symbol >= data->symbols + data->raw_count) {
        _vof_report_error("%pB: warning: illegal symbol in line number entry %d", file, int(i));
        rejected_any = in_rejected_block = true;
        continue;
      }
      in_rejected_block = false;
      coff_line_entry &entry = cache[kept++];
      entry.line = 0;
      entry.function = symbol;
      if (symbol->lines)
        _vof_report_error("%pB: warning: duplicate line number information for `%s'", file,
                          symbol->symbol.name);
      // With duplicate blocks for one function, the later block replaces the earlier as the
      // symbol's lines.
      symbol->lines = &entry;
      vof_vma value = symbol->native->symbol.value;
      if (have_function && value < previous_value) out_of_order = true;
      previous_value = value;
      have_function = true;
    } else {
      if (in_rejected_block) continue;
      coff_line_entry &entry = cache[kept++];
      entry.line = int32_t(record.line);
      entry.offset = record.address - section->vma;
    }
  }
  // Code that walks a block stops at the next entry of line zero, which is either the next
  // function or this terminator.
  cache[kept] = coff_line_entry{0, nullptr, 0};
  section->line_count = kept;
  section->line_numbers = cache;

  if (out_of_order) {
    // Reorder whole blocks by the value of their function symbol.
    std::vector<uint32_t> starts;
    for (uint32_t i = 0; i < kept; ++i)
      if (cache[i].line == 0) starts.push_back(i);
    std::vector<coff_line_entry *> order;
    for (uint32_t s : starts) order.push_back(&cache[s]);
    // Stable, so blocks of equal value stay in file order. Blocks for functions at 0x200 and then
    // 0x100 come out with the 0x100 block first.
    std::stable_sort(order.begin(), order.end(), [](coff_line_entry *a, coff_line_entry *b) {
      return coff_compare_function_lines(&a, &b) < 0;
    });
    std::vector<coff_line_entry> sorted;
    sorted.reserve(kept + 1);
    for (coff_line_entry *block : order) {
      uint32_t at = uint32_t(block - cache);
      size_t new_start = sorted.size();
      sorted.push_back(cache[at]);
      for (uint32_t i = at + 1; i < kept && cache[i].line != 0; ++i) sorted.push_back(cache[i]);
      // Symbols point into the cache, so they must follow their moved blocks. The new position is
      // right once the copy below is done, and until then the cache still holds the old order
      // being read.
      if (coff_symbol *f = cache[at].function) f->lines = &cache[new_start];
    }
    VOF_ASSERT(sorted.size() == kept);
    std::copy(sorted.begin(), sorted.end(), cache);
  }
  // A rejected entry fails the load; say why.
  if (rejected_any) vof_set_error(vof_error_bad_value);
  return !rejected_any;
}

}  // namespace

// Takes pointers to entry pointers, as qsort passes them, and compares the native values of their
// functions. Both must be function entries. A missing function makes the pair compare equal.
int coff_compare_function_lines(const void *a, const void *b) {
  const coff_line_entry *x = *static_cast<coff_line_entry *const *>(a);
  const coff_line_entry *y = *static_cast<coff_line_entry *const *>(b);
  if (!x->function || !y->function) return 0;
  vof_vma vx = x->function->native->symbol.value;
  vof_vma vy = y->function->native->symbol.value;
  return vx < vy ? -1 : vx > vy ? 1 : 0;
}

bool coff_load_symbols(vof *file) {
  coff_object_data *data = coff_data(file);
  // A non-null cache marks the load as already done. A load that failed after the cache was set
  // keeps failing without being repeated.
  if (data->symbols) return !data->symbols_failed;
  uint64_t count = data->raw_count;
  coff_symbol *cache = nullptr;
  uint32_t *conversion = nullptr;
  uint32_t cached = 0;
  bool unknown_class = false;
  if (count > 0) {
    coff_native_entry *native = coff_read_native_symbols(file);
    if (!native) return false;
    cache = static_cast<coff_symbol *>(vof_arena_zalloc_array(file, count, sizeof(coff_symbol)));
    conversion = static_cast<uint32_t *>(vof_arena_zalloc_array(file, count, sizeof(uint32_t)));
    if (!cache || !conversion) return false;
    for (uint64_t i = 0; i < count; i += 1 + native[i].symbol.aux_count) {
      // Maps a raw index to its place in the cache, which has no auxiliary entries. If raw symbol
      // 0 has one auxiliary entry, the next symbol is raw 2 and conversion[2] is 1. The slots of
      // auxiliary entries stay zero.
      conversion[i] = cached;
      if (!fill_symbol(file, &cache[cached], &native[i])) unknown_class = true;
      ++cached;
    }
  } else {
    // Even an empty table needs a non-null cache pointer, since that pointer is what marks the
    // load as done.
    cache = static_cast<coff_symbol *>(vof_arena_zalloc(file, sizeof(coff_symbol)));
    if (!cache) return false;
  }
  // Must be set before the line numbers are loaded: load_section_lines checks each function symbol
  // against the bounds of this cache.
  data->symbols = cache;
  data->conversion = conversion;
  file->symbol_count = cached;
  for (vof_section *s = file->first_section; s; s = s->next) {
    if (s->line_count == 0) continue;
    if (!load_section_lines(file, s)) {
      // Later sections keep no line table.
      for (vof_section *t = s->next; t; t = t->next) t->line_count = 0;
      data->symbols_failed = true;
      return false;
    }
  }
  // Checked last, so that the symbols and line numbers are in place even though the load is
  // reported as failed.
  if (unknown_class) {
    data->symbols_failed = true;
    vof_set_error(vof_error_bad_value);
    return false;
  }
  return true;
}

bool coff_load_symbols_once(vof *file) {
  coff_object_data *data = coff_data(file);
  if (data->symbols) return !data->symbols_failed;
  return coff_load_symbols(file);
}
