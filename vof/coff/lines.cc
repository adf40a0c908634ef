// COFF source-line lookup: stabs first, then DWARF, then the file symbols and
// the section's line-number cache, walked from the last query's position
// when the new offset lies beyond it.
#include <cstring>

#include "vof/coff/coff.h"
#include "vof/dwarf/dwarf2.h"
#include "vof/link/liblink.h"

namespace {

// Auxiliary entries are ruled out first, because their storage has no class to compare.
bool is_file_symbol(const coff_native_entry &e) {
  return e.is_symbol && e.symbol.storage_class == COFF_C_FILE;
}

// The file whose symbols come nearest below the address.
const char *file_name_for(vof *file, vof_section *section, vof_vma offset) {
  coff_object_data *data = coff_data(file);
  coff_native_entry *table = data->native;
  uint64_t count = data->raw_count;
  uint64_t p = 0;
  while (p < count && !is_file_symbol(table[p])) p += 1 + table[p].symbol.aux_count;
  if (p >= count) return nullptr;
  const char *name = table[p].symbol.name;
  // The largest value lets the first start at or below the address win.
  vof_vma best = ~vof_vma(0);
  vof_vma address = offset + section->vma;
  for (;;) {
    // Each step passes over a symbol's auxiliary entries, which are not symbols themselves.
    uint64_t q = p + 1 + table[p].symbol.aux_count;
    for (; q < count && !is_file_symbol(table[q]); q += 1 + table[q].symbol.aux_count) {
      const coff_symbol_entry &e = table[q].symbol;
      if (e.section_number > 0 && coff_section_by_index(file, e.section_number) == section) break;
    }
    if (q < count && !is_file_symbol(table[q])) {
      const coff_symbol_entry &e = table[q].symbol;
      vof_vma start = e.value + coff_section_by_index(file, e.section_number)->vma;
      // The first test keeps the unsigned subtraction from wrapping. On equal distance the later
      // file wins.
      if (address >= start && address - start <= best) {
        name = table[p].symbol.name;
        best = address - start;
      }
    }
    // A file symbol's value is the index of the next file symbol. Requiring it to move forward
    // guarantees that the walk ends even if the chain is damaged.
    uint64_t next = table[p].symbol.value;
    if (next <= p || next >= count || !is_file_symbol(table[next])) break;
    p = next;
  }
  return name;
}

// The line base a function's ".bf" entry records, or false.
bool function_line_base(vof *file, const coff_symbol *function, uint32_t *base) {
  coff_object_data *data = coff_data(file);
  int64_t at = coff_native_index(file, function->native);
  if (at < 0) return false;
  uint64_t s = uint64_t(at) + 1 + function->native->symbol.aux_count;
  if (s < data->raw_count && data->native[s].is_symbol &&
      data->native[s].symbol.section_number == COFF_N_DEBUG)
    s += 1 + data->native[s].symbol.aux_count;
  // The line is read from entry s + 1, so that index must be inside the table and the symbol must
  // have an auxiliary entry.
  if (s + 1 >= data->raw_count || !data->native[s].is_symbol ||
      data->native[s].symbol.aux_count == 0)
    return false;
  *base = data->native[s + 1].aux.declaration_line;
  return true;
}

}  // namespace

// Returns the existing record if there is one. A new record is zeroed, so line_stop is 0 and the
// first lookup starts at the top. Null means the allocation failed.
coff_section_data *coff_section_data_create(vof *file, vof_section *section) {
  if (section->format_data) return coff_section_data_of(section);
  auto *data = static_cast<coff_section_data *>(vof_arena_zalloc(file, sizeof(coff_section_data)));
  section->format_data = data;
  return data;
}

bool coff_nearest_line(vof *file, asymbol **symbols, vof_section *section, vof_vma offset,
                       const char **file_name, const char **function_name, unsigned *line,
                       unsigned *discriminator) {
  // No discriminator is worked out on this path, so the caller gets 0.
  if (discriminator) *discriminator = 0;
  return coff_nearest_line_with_sections(file, symbols, section, offset, file_name, function_name,
                                         line, dwarf_debug_section_names);
}

bool coff_nearest_line_with_sections(vof *file, asymbol **symbols, vof_section *section,
                                     vof_vma offset, const char **file_name,
                                     const char **function_name, unsigned *line,
                                     const void *dwarf_sections) {
  // Outputs the caller does not want go to locals, so the code below can write through all three
  // pointers.
  const char *unused_file = nullptr, *unused_function = nullptr;
  unsigned unused_line = 0;
  if (!file_name) file_name = &unused_file;
  if (!function_name) function_name = &unused_function;
  if (!line) line = &unused_line;
  if (file->format != vof_object || vof_flavour_of(file) != FLAVOUR_COFF || !coff_data(file) ||
      !section) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  coff_object_data *data = coff_data(file);

  bool found = false;
  // A false return is an error and ends the lookup; finding nothing is reported through found and
  // lets the search go on.
  if (!_vof_stabs_nearest_line(file, symbols, section, offset, &found, file_name, function_name,
                               line, &data->stabs_state))
    return false;
  if (found) return true;

  auto *names = static_cast<const dwarf_debug_section_name *>(dwarf_sections);
  if (_vof_dwarf2_nearest_line(file, symbols, nullptr, section, offset, file_name, function_name,
                               line, nullptr, names, &data->dwarf2_state) != 0)
    return true;
  if (data->dwarf2_state) {
    // The debug information may use addresses shifted from those of the symbols. The query is
    // repeated with the shift added, but only when it is nonzero, as otherwise it would repeat the
    // failed one.
    int64_t bias = _vof_dwarf2_symbol_bias(symbols, &data->dwarf2_state);
    if (bias != 0 &&
        _vof_dwarf2_nearest_line(file, symbols, nullptr, section, offset + vof_vma(bias), file_name,
                                 function_name, line, nullptr, names, &data->dwarf2_state) != 0)
      return true;
  }

  *file_name = nullptr;
  *function_name = nullptr;
  *line = 0;
  // Without loaded symbols there is nothing left to search, and the outputs have just been cleared
  // of anything the earlier attempts wrote.
  if (!data->native) return false;

  *file_name = file_name_for(file, section, offset);

  auto *cache = static_cast<coff_line_entry *>(section->line_numbers);
  // With no cached lines the walk is skipped, but the call still succeeds with the file name
  // alone.
  uint32_t count = cache ? section->line_count : 0;
  uint32_t i = 0;
  uint32_t line_base = 0;
  // The resume position is kept only for sections this file owns.
  coff_section_data *sdata = section->owner == file ? coff_section_data_of(section) : nullptr;
  // Restarting is valid only for an offset at or beyond the last one, as entries are walked in
  // ascending order. A smaller offset starts again from entry 0.
  if (sdata && sdata->line_stop > 0 && offset >= sdata->line_offset) {
    i = sdata->line_stop;
    *function_name = sdata->line_function;
    line_base = sdata->line_base;
  }
  bool seen_function = false;
  vof_vma last_value = 0;
  for (; i < count; ++i) {
    const coff_line_entry &l = cache[i];
    if (l.line == 0) {
      const coff_symbol *function = l.function;
      if (!function || function->symbol.value > offset) break;
      *function_name = function->symbol.name;
      last_value = function->symbol.value;
      seen_function = true;
      uint32_t base = 0;
      if (function->native && function_line_base(file, function, &base)) {
        line_base = base;
        *line = base;
      }
    } else {
      if (l.offset > offset) break;
      *line = unsigned(l.line + int64_t(line_base) - 1);
    }
  }
  // After the last entry nothing bounds the final function, so an offset more than 0x100 past its
  // start is not credited to it. For a start of 0x40, offset 0x140 still counts and 0x150 does
  // not.
  if (i >= count && seen_function && offset - last_value > 0x100) {
    *function_name = nullptr;
    *line = 0;
  }
  // If this allocation fails, the answer is still returned and just not remembered.
  if (!sdata && section->owner == file) sdata = coff_section_data_create(file, section);
  if (sdata) {
    sdata->line_offset = offset;
    // A walk that stopped at the first entry has nowhere to resume from.
    sdata->line_stop = i > 0 ? i - 1 : 0;
    // A resumed walk starts past the function's entry, so the name and line base must be saved
    // with the position.
    sdata->line_function = *function_name;
    sdata->line_base = line_base;
  }
  return true;
}

// Uses the same dwarf2_state that the line lookup passes to the DWARF reader, so it depends on
// what an earlier lookup left there.
bool coff_inliner_info(vof *file, const char **file_name, const char **function_name,
                       unsigned *line) {
  if (file->format != vof_object || !coff_data(file)) return false;
  return _vof_dwarf2_inliner_info(file, file_name, function_name, line,
                                  &coff_data(file)->dwarf2_state);
}
