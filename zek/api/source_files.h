// The program's source files, the source search path and the shared
// libraries, as the front ends list and set them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "zek/api/handles.h"

struct so_list;

// The current source position, made the default one first if there is
// none; false when there is no source file.
struct source_position {
  source_file file;
  int line = 0;
  bool has_macros = false;
};
bool default_source_position(source_position *position);

// Calls SHOW for every source file of the program's symbol tables with its
// name and full path, then for the files only the indexes know (whose full
// path may be null).
void for_each_source_file(const std::function<void(const char *name, const char *full)> &show);

// The directories searched for sources; empty when none are set.
std::string source_search_path();
// Back to the default search path.
void reset_source_search_path();
// Puts DIRECTORIES first in the search path and forgets where sources
// were found.
void prepend_source_directories(const char *directories);
// Opens NAME for reading as given, else along the search path, its real
// full path in *FULL; -1 when it is found nowhere.
int open_on_source_path(const char *name, std::string *full);
void forget_found_sources();

enum class line_address_lookup { found, no_file, no_line };
// The first address of LINE in the file NAME names.
line_address_lookup file_line_address(const char *name, int line, uint64_t *pc);
// The addresses [START, END) of the line the location TEXT names; false
// when it names no line with code.
bool location_line_range(const char *text, uint64_t *start, uint64_t *end);

// A shared library as listings show it.
struct shared_library {
  const char *name = "";       // as the target reports it
  const char *host_name = "";  // empty when no file is known here
  bool symbols_loaded = false;
  uint64_t low_address = 0;  // both 0: the range is unknown
  uint64_t high_address = 0;
};
shared_library shared_library_of(const so_list *so);
// The libraries of the current program, in load order.
std::vector<shared_library> shared_libraries();
