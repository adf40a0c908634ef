// Symbols: output symbol tables, the one-letter symbol classes shown by
// listers, symbol information records, value-and-flags printing, local
// labels, and the generic slots of formats with no symbol table.
#include <cstdlib>
#include <cstring>

#include "vof/alloc.h"
#include "vof/core/libvof.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/target.h"

namespace {

struct section_class {
  const char *prefix;
  char letter;
};

constexpr section_class section_classes[] = {
    {".bss", 'b'},     {"code", 't'},   {".data", 'd'},   {"*DEBUG*", 'N'},  {".debug", 'N'},
    {".drectve", 'i'}, {".edata", 'e'}, {".fini", 't'},   {".idata", 'i'},   {".init", 't'},
    {".pdata", 'p'},   {".rdata", 'r'}, {".rodata", 'r'}, {".sbss", 's'},    {".scommon", 'c'},
    {".sdata", 'g'},   {".text", 't'},  {"vars", 'd'},    {"zerovars", 'b'},
};

char class_from_section_name(const char *name) {
  for (const section_class &c : section_classes) {
    size_t length = strlen(c.prefix);
    if (strncmp(name, c.prefix, length) != 0) continue;
    char next = name[length];
    if (next == '\0' || next == '.' || next == '$' || (next >= '0' && next <= '9')) return c.letter;
  }
  return '?';
}

char class_from_section(const vof_section *section) {
  if (vof_is_abs_section(section)) return 'a';
  uint32_t flags = section->flags;
  if (flags & CODE) return 't';
  if (flags & DATA) {
    if (flags & READONLY) return 'r';
    if (flags & SMALL_DATA) return 'g';
    return 'd';
  }
  if (!(flags & HAS_CONTENTS)) return (flags & SMALL_DATA) ? 's' : 'b';
  if (flags & DEBUGGING) return 'N';
  if ((flags & READONLY) && (flags & HAS_CONTENTS)) return 'n';
  return class_from_section_name(section->name ? section->name : "");
}

}  // namespace

asymbol *_vof_generic_new_symbol(vof *file) {
  auto *symbol = static_cast<asymbol *>(vof_arena_zalloc(file, sizeof(asymbol)));
  if (symbol) symbol->owner = file;
  return symbol;
}

bool _vof_generic_is_local_label_name(vof *file, const char *name) {
  if (file->vector->leading_char == '_') return name[0] == 'L';
  return name[0] == '.';
}

bool vof_assign_symbol_table(vof *file, asymbol **symbols, unsigned count) {
  if (file->format != vof_object || (file->direction & read_direction)) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  file->output_symbols = symbols;
  file->symbol_count = count;
  return true;
}

char vof_symbol_class_letter(const asymbol *symbol) {
  const vof_section *section = symbol->section;
  uint32_t flags = symbol->flags;
  if (section && (section->flags & IS_COMMON)) return 'C';
  if (section && vof_is_und_section(section)) {
    if (flags & SYM_WEAK) return (flags & SYM_OBJECT) ? 'v' : 'w';
    return 'U';
  }
  if (section && vof_is_ind_section(section)) return 'I';
  if (flags & SYM_INDIRECT_FUNCTION) return 'i';
  if (flags & SYM_WEAK) return (flags & SYM_OBJECT) ? 'V' : 'W';
  if (flags & SYM_UNIQUE) return 'u';
  if (!(flags & (SYM_LOCAL | SYM_GLOBAL))) return '?';
  if (!section) return '?';
  char c = class_from_section(section);
  if ((flags & SYM_GLOBAL) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return c;
}

bool vof_class_letter_is_undefined(char letter) {
  return letter == 'U' || letter == 'v' || letter == 'w';
}

void vof_fill_symbol_info(const asymbol *symbol, vof_symbol_info *info) {
  info->class_letter = vof_symbol_class_letter(symbol);
  if (vof_class_letter_is_undefined(info->class_letter))
    info->value = 0;
  else
    info->value = symbol->value + (symbol->section ? symbol->section->vma : 0);
  info->name = symbol->name;
}

void vof_print_symbol_value_and_flags(vof *file, FILE *stream, const asymbol *symbol) {
  vof_vma value = symbol->value + (symbol->section ? symbol->section->vma : 0);
  vof_print_vma(file, stream, value);
  uint32_t f = symbol->flags;
  char c1 = ((f & SYM_LOCAL) && (f & SYM_GLOBAL)) ? '!'
            : (f & SYM_LOCAL)                     ? 'l'
            : (f & SYM_GLOBAL)                    ? 'g'
            : (f & SYM_UNIQUE)                    ? 'u'
                                                  : ' ';
  char c5 = (f & SYM_INDIRECT) ? 'I' : (f & SYM_INDIRECT_FUNCTION) ? 'i' : ' ';
  char c6 = (f & SYM_DEBUGGING) ? 'd' : (f & SYM_DYNAMIC) ? 'D' : ' ';
  char c7 = (f & SYM_FUNCTION) ? 'F' : (f & SYM_FILE) ? 'f' : (f & SYM_OBJECT) ? 'O' : ' ';
  fprintf(stream, " %c%c%c%c%c%c%c", c1, (f & SYM_WEAK) ? 'w' : ' ',
          (f & SYM_CONSTRUCTOR) ? 'C' : ' ', (f & SYM_WARNING) ? 'W' : ' ', c5, c6, c7);
}

bool vof_symbol_is_local_label(vof *file, const asymbol *symbol) {
  if (symbol->flags & (SYM_GLOBAL | SYM_WEAK | SYM_SECTION | SYM_FILE)) return false;
  if (!symbol->name) return false;
  return file->vector->op_is_local_label_name(file, symbol->name);
}

int64_t _vof_generic_read_compact_symbols(vof *file, bool dynamic, void **data,
                                          unsigned *entry_size) {
  int64_t size =
      dynamic ? file->vector->op_dynamic_symtab_size(file) : file->vector->op_symtab_size(file);
  if (size < 0) {
    vof_set_error(vof_error_no_symbols);
    return -1;
  }
  if (size == 0) return 0;
  vof_heap_ptr<asymbol *[]> array(
      static_cast<asymbol **>(vof_allocate(static_cast<vof_size_type>(size))));
  if (!array) {
    vof_set_error(vof_error_no_symbols);
    return -1;
  }
  int64_t count = dynamic ? file->vector->op_read_dynamic_symtab(file, array.get())
                          : file->vector->op_read_symtab(file, array.get());
  if (count < 0) {
    vof_set_error(vof_error_no_symbols);
    return -1;
  }
  if (count == 0) return 0;
  *data = array.release();
  *entry_size = sizeof(asymbol *);
  return count;
}

asymbol *_vof_generic_compact_symbol_to_symbol(vof *, bool, const void *, const void *entry,
                                               asymbol *) {
  return *static_cast<asymbol *const *>(entry);
}

int64_t _vof_no_symbols_read(vof *, asymbol **) { return 0; }
void _vof_no_symbols_print(vof *, FILE *, asymbol *, vof_print_symbol_type) {}
void _vof_no_symbols_info(vof *, asymbol *, vof_symbol_info *) {}

const char *_vof_no_symbols_version_string(vof *, asymbol *, bool *) {
  vof_set_error(vof_error_invalid_operation);
  return nullptr;
}

bool _vof_no_symbols_local_label(vof *, const char *) { return false; }

vof_line_number *_vof_no_symbols_line_number(vof *, asymbol *) {
  vof_set_error(vof_error_invalid_operation);
  return nullptr;
}

bool _vof_no_symbols_nearest_line(vof *, asymbol **, vof_section *, vof_vma, const char **,
                                  const char **, unsigned *, unsigned *) {
  vof_set_error(vof_error_invalid_operation);
  return false;
}

bool _vof_no_symbols_find_line(vof *, asymbol **, asymbol *, const char **, unsigned *) {
  vof_set_error(vof_error_invalid_operation);
  return false;
}

bool _vof_no_symbols_inliner_info(vof *, const char **, const char **, unsigned *) {
  vof_set_error(vof_error_invalid_operation);
  return false;
}

asymbol *_vof_no_symbols_debug_symbol(vof *, void *, unsigned long) {
  vof_set_error(vof_error_invalid_operation);
  return nullptr;
}

int64_t _vof_no_symbols_compact_read(vof *, bool, void **, unsigned *) {
  vof_set_error(vof_error_invalid_operation);
  return -1;
}

asymbol *_vof_no_symbols_compact_to_symbol(vof *, bool, const void *, const void *, asymbol *) {
  vof_set_error(vof_error_invalid_operation);
  return nullptr;
}

int64_t _vof_no_symbols_synthetic(vof *, int64_t, asymbol **, int64_t, asymbol **, asymbol **) {
  vof_set_error(vof_error_invalid_operation);
  return -1;
}
