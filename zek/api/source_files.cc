// The program's source files, search path and libraries: see
// source_files.h.
#include "zek/api/source_files.h"

#include <fcntl.h>

#include <cstdlib>

#include "zek/api/source.h"
#include "zek/inferior/progspace.h"
#include "zek/symtab/line_table.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/solib.h"
#include "zek/symtab/source.h"
#include "zek/symtab/source_listing.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/symtab/symtab_handles.h"

// Lists and looks up source files, lines and shared libraries of the current program space, and
// manages the source search path. The path is one string shared with the symbol layer, which the
// functions here read, free or hand over by address. Line lookups by location text go through
// location_lines, and library records are copied into plain structs for listing.
bool default_source_position(source_position *position) {
  ensure_default_source_position();
  symtab_and_line sal = current_source_position();
  if (sal.st == nullptr) return false;
  position->file = handle_of(sal.st);
  position->line = sal.line;
  // A file without a compilation unit counts as having no macros.
  position->has_macros = sal.st->compunit != nullptr && sal.st->compunit->macros != nullptr;
  return true;
}

void for_each_source_file(const std::function<void(const char *name, const char *full)> &show) {
  // Walks the units already read in; names known to the indexes alone follow from the call after
  // the loop.
  for (objfile *of : current_program_space()->objfiles)
    for (compunit_symtab *cu = of->compunits; cu; cu = cu->next)
      for (symtab *st = cu->filetabs; st; st = st->next)
        show(symtab_display_file_name(st), symtab_full_path(st));
  map_symbol_filenames_all(show, true);
}

// The null test is needed because a std::string cannot be built from a null pointer.
std::string source_search_path() { return source_path ? source_path : ""; }

void reset_source_search_path() {
  // The string is released before the reset gives source_path its new value, as the pointer to it
  // would then be gone.
  std::free(source_path);
  reset_source_path();
}

void prepend_source_directories(const char *directories) {
  prepend_directories(directories, &source_path, false);
}

void forget_found_sources() { forget_source_locations(); }

int open_on_source_path(const char *name, std::string *full) {
  return openp(source_path, OPENP_TRY_AS_GIVEN | OPENP_REAL_PATH, name, O_RDONLY, full);
}

line_address_lookup file_line_address(const char *name, int line, uint64_t *pc) {
  symtab *st = find_symtab_by_file_name(name);
  // Keeps an unknown file apart from a known file that has no address for the line.
  if (!st) return line_address_lookup::no_file;
  return line_start_pc(st, line, pc) ? line_address_lookup::found : line_address_lookup::no_line;
}

bool location_line_range(const char *text, uint64_t *start, uint64_t *end) {
  std::vector<symtab_and_line> sals = location_lines(text);
  // When the text names several places, the first alone counts. The emptiness test must precede
  // front(), and a line of 0 is refused before any range is looked up.
  return !sals.empty() && sals.front().line > 0 && line_address_range(sals.front(), start, end);
}

// The two names are pointers into the library's record, not copies, so the result must not be used
// after that record goes.
shared_library shared_library_of(const so_list *so) {
  shared_library lib;
  lib.name = so->reported_name;
  lib.host_name = so->host_name;
  lib.symbols_loaded = so->symbols_read;
  lib.low_address = so->low_address;
  lib.high_address = so->high_address;
  return lib;
}

std::vector<shared_library> shared_libraries() {
  std::vector<shared_library> libs;
  for (so_list *so = current_program_space()->so_list_head; so; so = so->next)
    libs.push_back(shared_library_of(so));
  return libs;
}
