// What completion asks of the symbol tables: symbol names, the symbols of
// one source file and the source file names.  No symbol table is loaded
// yet, so every collector finds nothing; the symbol-table layer replaces
// these bodies.
#pragma once

#include <string>
#include <vector>

class completion_tracker;

enum complete_symbol_mode {
  complete_symbol_mode_expression = 0,
  complete_symbol_mode_linespec = 1
};

// The expression match kind the completers ask for.
constexpr int symbol_name_match_type_expression = 3;

inline void collect_symbol_completion_matches(completion_tracker &, complete_symbol_mode, int,
                                              const char *, const char *) {}
inline void collect_file_symbol_completion_matches(completion_tracker &, complete_symbol_mode, int,
                                                   const char *, const char *, const char *) {}
inline std::vector<std::string> make_source_files_completion_list(const char *, const char *) {
  return {};
}

// Type names of one code (struct, union, enum) beginning with the text.
inline void collect_symbol_completion_matches_type(completion_tracker &, const char *, const char *,
                                                   int) {}
