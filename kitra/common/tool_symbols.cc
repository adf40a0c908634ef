// Shared symbol helpers and the symbol-table loader.
#include "kitra/common/tool_symbols.h"

#include <cstring>

#include "libmoru/alloc.h"
#include "vof/dispatch.h"
#include "vof/symbol.h"

// A null name is simply unmarked, and the mark counts anywhere in the name, not just as the whole
// of it.
bool symbol_has_compiler_mark(const char *name) {
  return name != nullptr && (std::strstr(name, "tolk_compiled") != nullptr ||
                             std::strstr(name, "ocra2_compiled") != nullptr);
}

bool symbol_looks_like_file_name(const asymbol *symbol) {
  if (symbol->flags & SYM_FILE) return true;
  if (symbol->name == nullptr) return false;
  size_t n = std::strlen(symbol->name);
  // The length test keeps n - 2 from wrapping on names of one character or none.
  return n >= 2 && symbol->name[n - 2] == '.' &&
         (symbol->name[n - 1] == 'o' || symbol->name[n - 1] == 'a');
}

void *checked_block(size_t bytes) { return checked_malloc(bytes); }

symbol_read load_symbol_table(vof *file, bool dynamic, symbol_table &table) {
  // Emptied first, and the count set last, so after either failure the table shows no symbols. A
  // storage size of zero still gives one element, so the read has a real block to fill.
  table.symbols.reset();
  table.count = 0;
  int64_t storage = dynamic ? vof_dynamic_symtab_size(file) : vof_symtab_size(file);
  if (storage < 0) return symbol_read::size_failed;
  table.symbols = checked_array<asymbol *>::for_bytes(static_cast<size_t>(storage));
  int64_t count = dynamic ? vof_read_dynamic_symtab(file, table.symbols.data())
                          : vof_read_symtab(file, table.symbols.data());
  if (count < 0) return symbol_read::read_failed;
  table.count = static_cast<long>(count);
  return symbol_read::ok;
}
