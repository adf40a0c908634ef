// COFF symbol services behind the vector's symbol slots: the canonical table,
// new plain and debugging symbols, symbol information and printing, the
// local-label test, and the native entries the debug readers ask for.
#include <cinttypes>
#include <cstring>

#include "vof/coff/coff.h"

namespace {

// A native entry's index in its file's table, or -1.
long index_of(vof *file, const coff_native_entry *entry) {
  return long(coff_native_index(file, entry));
}

}  // namespace

int64_t coff_symtab_size(vof *file) {
  if (!coff_load_symbols_once(file)) return -1;
  return int64_t(file->symbol_count + 1) * int64_t(sizeof(asymbol *));
}

int64_t coff_read_symtab(vof *file, asymbol **array) {
  if (!coff_load_symbols_once(file)) return -1;
  coff_object_data *data = coff_data(file);
  for (uint32_t i = 0; i < file->symbol_count; ++i) array[i] = &data->symbols[i].symbol;
  array[file->symbol_count] = nullptr;
  return file->symbol_count;
}

asymbol *coff_new_symbol(vof *file) {
  auto *symbol = static_cast<coff_symbol *>(vof_arena_zalloc(file, sizeof(coff_symbol)));
  if (!symbol) return nullptr;
  symbol->symbol.owner = file;
  return &symbol->symbol;
}

asymbol *coff_new_debug_symbol(vof *file, void *, unsigned long) {
  auto *symbol = static_cast<coff_symbol *>(vof_arena_zalloc(file, sizeof(coff_symbol)));
  if (!symbol) return nullptr;
  auto *native =
      static_cast<coff_native_entry *>(vof_arena_zalloc_array(file, 10, sizeof(coff_native_entry)));
  if (!native) return nullptr;
  native[0].is_symbol = true;
  symbol->native = native;
  symbol->symbol.owner = file;
  symbol->symbol.section = vof_abs_section_ptr;
  symbol->symbol.flags = SYM_DEBUGGING;
  return &symbol->symbol;
}

vof_line_number *coff_symbol_lines(vof *, asymbol *symbol) {
  coff_symbol *c = coff_symbol_from(symbol);
  return c ? reinterpret_cast<vof_line_number *>(c->lines) : nullptr;
}

uint32_t vof_coff_for_each_line(vof *, asymbol *symbol,
                                void (*fn)(uint32_t line, uint64_t offset, void *data),
                                void *data) {
  coff_symbol *c = coff_symbol_from(symbol);
  if (!c || !c->lines) return 0;
  uint32_t count = 0;
  // The section's cache ends with a line 0 entry, so the walk stops.
  for (const coff_line_entry *l = c->lines + 1; l->line != 0; ++l, ++count)
    fn(uint32_t(l->line), l->offset, data);
  return count;
}

void coff_symbol_info(vof *file, asymbol *symbol, vof_symbol_info *info) {
  vof_fill_symbol_info(symbol, info);
  coff_symbol *c = coff_symbol_from(symbol);
  if (c && c->native && c->native->value_is_reference)
    info->value = vof_vma(index_of(file, c->native->value_ref));
}

bool _vof_coff_is_local_label(vof *, const char *name) { return name[0] == '.' && name[1] == 'L'; }

void coff_print_symbol_entry(vof *file, FILE *stream, asymbol *symbol, vof_print_symbol_type how) {
  coff_symbol *c = coff_symbol_from(symbol);
  const char *name = symbol->name ? symbol->name : "";
  switch (how) {
    case vof_print_symbol_name:
      std::fputs(name, stream);
      return;
    case vof_print_symbol_more:
      std::fprintf(stream, "coff %s %s", c && c->native ? "n" : "g", c && c->lines ? "l" : " ");
      return;
    case vof_print_symbol_all:
      break;
  }
  if (!c || !c->native) {
    vof_print_symbol_value_and_flags(file, stream, symbol);
    std::fprintf(stream, " %-5s %s %s %s",
                 symbol->section && symbol->section->name ? symbol->section->name : "", "g",
                 c && c->lines ? "l" : " ", name);
    return;
  }
  coff_native_entry *native = c->native;
  vof *owner = symbol->owner ? symbol->owner : file;
  long index = index_of(owner, native);
  if (index < 0) {
    std::fprintf(stream, "<corrupt info> %s", name);
    return;
  }
  const coff_symbol_entry &e = native->symbol;
  std::fprintf(stream, "[%3ld]", index);
  std::fprintf(stream, "(sec %2d)(fl 0x%02x)(ty %3x)(scl %3d) (nx %d) 0x", int(e.section_number),
               unsigned(e.file_flags), unsigned(e.type), int(e.storage_class), int(e.aux_count));
  vof_vma value =
      native->value_is_reference ? vof_vma(index_of(owner, native->value_ref)) : e.value;
  vof_print_vma(owner, stream, value);
  std::fprintf(stream, " %s", name);

  const coff_backend *backend = coff_backend_of(owner);
  for (unsigned i = 0; i < e.aux_count; ++i) {
    coff_native_entry *aux = native + 1 + i;
    std::fputc('\n', stream);
    if (backend && backend->print_aux && backend->print_aux(owner, stream, native, aux, i))
      continue;
    const coff_aux_entry &a = aux->aux;
    long tag = aux->tag_is_reference ? index_of(owner, a.tag_ref) : long(a.tag_index);
    long end = aux->end_is_reference ? index_of(owner, a.end_ref) : long(a.end_index);
    unsigned sclass = e.storage_class;
    if (sclass == COFF_C_FILE) {
      std::fprintf(stream, "File ");
    } else if (sclass == COFF_C_STAT && e.type == 0) {
      std::fprintf(stream, "AUX scnlen 0x%lx nreloc %d nlnno %d", (unsigned long)a.section_length,
                   int(a.reloc_count), int(a.line_count));
      if (a.checksum != 0 || a.associated_section != 0 || a.selection != 0)
        std::fprintf(stream, " checksum 0x%lx assoc %d comdat %d", (unsigned long)a.checksum,
                     int(a.associated_section), int(a.selection));
    } else if ((sclass == COFF_C_EXT || sclass == COFF_C_NT_WEAK ||
                (sclass == COFF_C_STAT && e.type != 0)) &&
               coff_is_function_type(e.type)) {
      std::fprintf(stream, "AUX tagndx %ld ttlsiz 0x%lx lnnos %ld next %ld", tag,
                   (unsigned long)a.function_size, long(a.line_pointer), end);
    } else {
      std::fprintf(stream, "AUX lnno %d size 0x%x tagndx %ld", int(a.declaration_line),
                   unsigned(a.object_size), tag);
      if (aux->end_is_reference) std::fprintf(stream, " endndx %ld", end);
    }
  }
  if (c->lines) {
    coff_line_entry *l = c->lines;
    const char *function = l->function && l->function->symbol.name ? l->function->symbol.name : "";
    std::fprintf(stream, "\n%s :", function);
    vof_vma base = symbol->section ? symbol->section->vma : 0;
    for (++l; l->line != 0; ++l) {
      std::fprintf(stream, "\n%4d : ", int(l->line));
      vof_print_vma(owner, stream, l->offset + base);
    }
  }
}

bool vof_coff_get_syment(vof *, asymbol *symbol, coff_symbol_entry *out) {
  coff_symbol *c = coff_symbol_from(symbol);
  if (!c || !c->native || !c->native->is_symbol) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  *out = c->native->symbol;
  if (c->native->value_is_reference)
    out->value = uint64_t(index_of(symbol->owner, c->native->value_ref));
  return true;
}

bool vof_coff_get_auxent(vof *, asymbol *symbol, int index, coff_aux_entry *out) {
  coff_symbol *c = coff_symbol_from(symbol);
  if (!c || !c->native || !c->native->is_symbol || index < 0 ||
      index >= int(c->native->symbol.aux_count)) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  coff_native_entry *aux = c->native + 1 + index;
  if (aux->is_symbol) {
    _vof_report_assertion("coff-vof", __LINE__);
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  *out = aux->aux;
  vof *owner = symbol->owner;
  if (aux->tag_is_reference) out->tag_index = uint64_t(index_of(owner, aux->aux.tag_ref));
  if (aux->end_is_reference) out->end_index = uint64_t(index_of(owner, aux->aux.end_ref));
  if (aux->length_is_reference)
    out->section_length = uint64_t(index_of(owner, aux->aux.length_ref));
  return true;
}

bool vof_coff_set_symbol_class(vof *file, asymbol *symbol, unsigned sclass) {
  coff_symbol *c = coff_symbol_from(symbol);
  if (!c) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  if (c->native) {
    c->native->symbol.storage_class = uint8_t(sclass);
    return true;
  }
  auto *native =
      static_cast<coff_native_entry *>(vof_arena_zalloc(file, sizeof(coff_native_entry)));
  if (!native) return false;
  native->is_symbol = true;
  coff_symbol_entry &e = native->symbol;
  e.type = 0;
  e.storage_class = uint8_t(sclass);
  vof_section *section = symbol->section;
  if (!section || vof_is_und_section(section) || vof_is_com_section(section)) {
    e.section_number = 0;
    e.value = symbol->value;
  } else {
    vof_section *out = section->output_section ? section->output_section : section;
    e.section_number = out->target_index;
    e.value = symbol->value + section->output_offset + out->vma;
  }
  if (symbol->owner) e.file_flags = uint16_t(symbol->owner->flags);
  c->native = native;
  return true;
}

bool vof_coff_layout_of(vof *file, vof_coff_layout *out) {
  if (file == nullptr || vof_flavour_of(file) != FLAVOUR_COFF || coff_data(file) == nullptr) {
    vof_set_error(vof_error_wrong_format);
    return false;
  }
  const coff_object_data *data = coff_data(file);
  out->symbol_size = data->symbol_size;
  out->aux_size = data->aux_size;
  out->line_size = data->line_size;
  out->base_type_mask = data->base_type_mask;
  out->base_type_bits = data->base_type_bits;
  out->derived_type_mask = data->derived_type_mask;
  out->derived_type_bits = data->derived_type_bits;
  out->symtab_position = data->symtab_offset;
  out->entry_count = data->raw_count;
  return true;
}

void vof_coff_swap_symbol_in(vof *file, const uint8_t *raw, coff_symbol_entry *out) {
  vof_cursor in(raw, coff_data(file)->symbol_size, vof_header_big_endian(file));
  coff_read_symbol_record(in, out);
}

void vof_coff_swap_aux_in(vof *file, const uint8_t *raw, unsigned type, unsigned sclass,
                          unsigned index, unsigned count, coff_aux_entry *out) {
  vof_cursor in(raw, coff_data(file)->aux_size, vof_header_big_endian(file));
  coff_read_aux_record(in, type, sclass, index, count, out);
}

void vof_coff_swap_line_in(vof *file, const uint8_t *raw, vof_coff_line *out) {
  vof_cursor in(raw, coff_data(file)->line_size, vof_header_big_endian(file));
  coff_line_record record{};
  coff_read_line_record(in, &record);
  out->address = record.address;
  out->line = record.line;
}
