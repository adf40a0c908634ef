// Source lines of an a.out file from the stabs in its symbol table: the
// nearest line entry and function at or below an offset, with the source
// file and directory in force there.
#include <cstring>
#include <string>

#include "vof/aout/aout.h"

namespace {

const aout_symbol *as_aout(const asymbol *s) { return reinterpret_cast<const aout_symbol *>(s); }

// A null name counts as the empty string, and the length test keeps name + n - 2 from pointing
// before the start of a shorter one.
bool ends_in_dot_o(const char *name) {
  size_t n = name ? strlen(name) : 0;
  return n >= 2 && strcmp(name + n - 2, ".o") == 0;
}

}  // namespace

bool aout_32_find_nearest_line(vof *file, asymbol **symbols, vof_section *section, vof_vma offset,
                               const char **file_name, const char **function_name, unsigned *line,
                               unsigned *discriminator) {
  if (!aout_is_aout(file)) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  aout_private_data *d = aout_data(file);
  *file_name = file->file_name;
  *function_name = nullptr;
  *line = 0;
  if (discriminator) *discriminator = 0;
  if (!symbols) {
    d->line_buffer = nullptr;
    return true;
  }
  const char *main_file = nullptr, *current_file = nullptr, *directory = nullptr;
  const char *line_file = nullptr, *line_directory = nullptr;
  const asymbol *function = nullptr;
  vof_vma low_line = 0, low_function = 0;
  bool have_line = false;
  // Drops the best line or function so far when a new object or source file starts above it, since
  // that entry belongs to the file before. With a line at 0x100, a new file at 0x200 and offset
  // 0x250, the line at 0x100 is forgotten rather than reported.
  auto forget_above = [&](vof_vma value) {
    if (value > low_line) {
      have_line = false;
      *line = 0;
      line_file = nullptr;
    }
    if (value > low_function) function = nullptr;
  };
  for (asymbol **p = symbols; *p; ++p) {
    const asymbol *s = *p;
    if (!s->owner || vof_flavour_of(s->owner) != FLAVOUR_AOUT) continue;
    const aout_symbol *q = as_aout(s);
    vof_vma value = s->value;
    bool done = false;
    switch (q->type) {
      case N_TEXT:
        if (value <= offset &&
            ((value > low_line && (have_line || line_file)) ||
             (value > low_function && function)) &&
            ends_in_dot_o(s->name))
          forget_above(value);
        break;
      case 0x64:  // N_SO
        if (value <= offset) forget_above(value);
        main_file = current_file = s->name;
        // The array ends in a null pointer, so the next entry must be tested before its type is
        // read.
        if (!p[1]) {
          done = true;
          break;
        }
        if (as_aout(p[1])->type == 0x64) {
          // A directory, then the file.
          directory = s->name;
          ++p;
          main_file = current_file = (*p)->name;
          if (section != d->text) done = true;
        }
        break;
      case 0x84:  // N_SOL
        current_file = s->name;
        break;
      case 0x44:
      case 0x46:
      case 0x48:
        // The test is >=, so of several line entries at one address the last wins.
        if (value >= low_line && value <= offset) {
          *line = unsigned(uint16_t(q->desc));
          have_line = true;
          low_line = value;
          // The file and directory are saved with the line, because later source entries change
          // current_file and directory while the scan goes on.
          line_file = current_file;
          line_directory = directory;
        }
        break;
      case 0x24:  // N_FUN
        if (value >= low_function && value <= offset) {
          low_function = value;
          function = s;
        } else if (value > offset) {
          // The first function above the offset ends the scan, which relies on functions coming in
          // address order.
          done = true;
        }
        break;
      default:
        break;
    }
    if (done) break;
  }
  if (have_line) {
    main_file = line_file;
    directory = line_directory;
  }
  std::string name;
  if (main_file) {
    // The two parts are joined without a separator, so the directory must bring its own slash:
    // "/src/" and "a.c" give "/src/a.c".
    if (main_file[0] == '/' || !directory)
      name = main_file;
    else
      name = std::string(directory) + main_file;
  }
  std::string func;
  if (function && function->name) {
    char lead = vof_leading_char(file);
    if (lead) func.push_back(lead);
    // A function stab carries its type after a colon, which is cut off: "main:F1" with the leading
    // character '_' becomes "_main".
    const char *colon = strchr(function->name, ':');
    func.append(function->name, colon ? size_t(colon - function->name) : strlen(function->name));
  }
  if (name.empty() && func.empty()) {
    d->line_buffer = nullptr;
    return true;
  }
  // One arena block holds both strings, the file name first and the function after its terminating
  // NUL, so the returned pointers live as long as the file's arena.
  auto *buffer = static_cast<char *>(vof_arena_alloc(file, name.size() + func.size() + 3));
  if (!buffer) return false;
  memcpy(buffer, name.c_str(), name.size() + 1);
  char *fn = buffer + name.size() + 1;
  memcpy(fn, func.c_str(), func.size() + 1);
  d->line_buffer = buffer;
  if (!name.empty()) *file_name = buffer;
  if (!func.empty()) *function_name = fn;
  return true;
}
