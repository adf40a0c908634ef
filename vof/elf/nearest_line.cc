// The line-lookup slots of the ELF vectors: an address is asked of the
// DWARF 2 to 5 reader, then of DWARF 1, then of stabs, and last the symbol
// table names the function around it.  The readers keep their state in the
// file's ELF data until the file is closed.
#include "vof/dwarf/dwarf2.h"
#include "vof/elf/elf_vof.h"
#include "vof/link/liblink.h"

namespace {

// The ELF data of an object or core file; archives carry other data.
vof_elf_file_data *line_data_of(vof *file) {
  if (file->format != vof_object && file->format != vof_core) return nullptr;
  return elf_data_of(file);
}

}  // namespace

bool _vof_elf_nearest_line(vof *file, asymbol **symbols, vof_section *section, vof_vma offset,
                           const char **file_name, const char **function_name, unsigned *line,
                           unsigned *discriminator) {
  vof_elf_file_data *data = line_data_of(file);
  if (data == nullptr || section == nullptr) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  // A caller that does not want the function name still gets the
  // nearest-line query, which is the one that looks for it; outputs a
  // caller leaves out are filled here.
  const char *unused_file = nullptr, *unused_function = nullptr;
  unsigned unused_line = 0;
  if (file_name == nullptr) file_name = &unused_file;
  if (function_name == nullptr) function_name = &unused_function;
  if (line == nullptr) line = &unused_line;
  if (_vof_dwarf2_nearest_line(file, symbols, nullptr, section, offset, file_name, function_name,
                               line, discriminator, dwarf_debug_section_names,
                               &data->dwarf2_state) != 0)
    return true;
  if (_vof_dwarf1_nearest_line(file, section, symbols, offset, file_name, function_name, line,
                               &data->dwarf1_state)) {
    if (*function_name == nullptr)
      _vof_elf_function_at_if_elf(file, symbols, section, offset,
                                  *file_name != nullptr ? nullptr : file_name, function_name);
    return true;
  }
  bool found = false;
  if (!_vof_stabs_nearest_line(file, symbols, section, offset, &found, file_name, function_name,
                               line, &data->stabs_state))
    return false;
  if (found && (*function_name != nullptr || *line != 0)) return true;
  if (symbols == nullptr ||
      _vof_elf_function_at(file, symbols, section, offset, file_name, function_name) == nullptr)
    return false;
  *line = 0;
  return true;
}

bool _vof_elf_line_of_symbol(vof *file, asymbol **symbols, asymbol *symbol, const char **file_name,
                             unsigned *line) {
  vof_elf_file_data *data = line_data_of(file);
  if (data == nullptr || symbol == nullptr) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  const char *unused_file = nullptr;
  unsigned unused_line = 0;
  if (file_name == nullptr) file_name = &unused_file;
  if (line == nullptr) line = &unused_line;
  return _vof_dwarf2_nearest_line(file, symbols, symbol, nullptr, 0, file_name, nullptr, line,
                                  nullptr, dwarf_debug_section_names, &data->dwarf2_state) != 0;
}

bool _vof_elf_inliner_info(vof *file, const char **file_name, const char **function_name,
                           unsigned *line) {
  vof_elf_file_data *data = line_data_of(file);
  if (data == nullptr) return false;
  return _vof_dwarf2_inliner_info(file, file_name, function_name, line, &data->dwarf2_state);
}

void _vof_elf_release_line_data(vof *file) {
  if (vof_flavour_of(file) != FLAVOUR_ELF || file->format_data == nullptr) return;
  vof_elf_file_data *data = line_data_of(file);
  if (data == nullptr) return;
  _vof_dwarf2_cleanup(file, &data->dwarf2_state);
  _vof_dwarf1_cleanup(&data->dwarf1_state);
  _vof_elf_function_cache_cleanup(&data->function_cache);
}
