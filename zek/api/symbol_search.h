// The symbol searches the front ends list: functions, variables, types and
// modules by name and type patterns, the symbols of modules, and a source
// file's line table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "zek/api/symbol_handles.h"

enum class symbol_search_kind { variables, functions, types, modules };

// A symbol with debug information the search found.
struct found_symbol {
  symbol_ref sym;
  int block = 0;      // the global or the static block
  source_file file;   // none when the symbol has no source file
  unsigned line = 0;  // 0: unknown
  std::string name;   // as the user sees it
};
// A symbol without debug information: its relocated address.
struct found_minimal_symbol {
  bool section_known = true;  // false: its section index was never set
  uint64_t address = 0;
  int address_bits = 0;
  std::string name;
};
struct symbol_search_result {
  // In file order; all of one file together.
  std::vector<found_symbol> debug;
  std::vector<found_minimal_symbol> nondebug;
};
// What KIND of symbols NAME and TYPE (regexps, null: any) match, at most MAX;
// symbols without debug information too unless EXCLUDE_NONDEBUG.
symbol_search_result search_symbols(symbol_search_kind kind, const char *name, const char *type,
                                    bool exclude_nondebug, size_t max);

// A symbol found in a module.
struct found_module_symbol {
  symbol_ref module;
  std::string module_name;
  found_symbol member;
};
// The KIND of symbols (functions or variables) of the modules MODULE
// matches, with NAME and TYPE matching, grouped by module then file.
std::vector<found_module_symbol> search_symbols_of_modules(const char *module, const char *name,
                                                           const char *type,
                                                           symbol_search_kind kind);

// FOUND's one-line description, as "info functions" and "info variables"
// show it.
std::string found_symbol_description(const found_symbol &found, symbol_search_kind kind);

// A source file's line table: each entry's address and line.
struct line_table_entry {
  uint64_t pc = 0;
  int line = 0;
};
// The line table of the file NAME names, and the width of its addresses;
// false when no file has that name.
bool source_file_lines(const char *name, std::vector<line_table_entry> *lines, int *address_bits);
