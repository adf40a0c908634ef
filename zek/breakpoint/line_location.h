// Turning event locations and location texts into code positions: the
// decoding entry points with their canonical result and the menu for
// ambiguous names, the file and symbol searches behind them, and line location
// completion.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zek/breakpoint/location.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_lookup.h"

class completion_tracker;
struct program_space;
struct language_defn;

enum decode_line_flags {
  DECODE_LINE_FUNFIRSTLINE = 1,
  DECODE_LINE_LIST_MODE = 2,
};

struct linespec_sal_group {
  std::unique_ptr<char[]> canonical;
  std::vector<symtab_and_line> sals;
};

struct linespec_result {
  bool special_display = false;
  bool pre_expanded = false;
  event_location_up location;
  std::vector<linespec_sal_group> lsals;
};

// The select modes a caller may pass (null lets the setting decide).
extern const char multiple_symbols_all[];
extern const char multiple_symbols_ask[];
extern const char multiple_symbols_cancel[];

void decode_line_full(event_location *location, int flags, program_space *search_pspace,
                      symtab *default_symtab, int default_line, linespec_result *canonical,
                      const char *select_mode, const char *filter);
std::vector<symtab_and_line> decode_location_lines(event_location *location, int flags,
                                                   program_space *search_pspace,
                                                   symtab *default_symtab, int default_line);
std::vector<symtab_and_line> decode_spec_at_current_source(const char *text, int flags);
std::vector<symtab_and_line> decode_spec_at_last_displayed(const char *text, int flags);
// The location at the head of *TEXT (advanced past it) in list mode,
// against DEFAULT_FILE and DEFAULT_LINE: what "list" and "info line" name.
std::vector<symtab_and_line> decode_list_location_text(const char **text, symtab *default_file,
                                                       int default_line);

// What the location parser asks the Objective-C language: the methods a
// method name ("-[Foo bar]") or bare selector at the head of TEXT stands
// for, appended to NAMES, and the text after it; null when TEXT starts with
// neither.  Installed by the Objective-C language; by default no text names
// methods.
class method_location_interface {
 public:
  virtual ~method_location_interface() = default;
  virtual const char *find_methods(const char *text, std::vector<std::string> *names);
};
method_location_interface &method_location_hooks();

// The names the rest of the debugger calls these by.
inline std::vector<symtab_and_line> decode_line_1(event_location *location, int flags,
                                                  program_space *search_pspace,
                                                  symtab *default_symtab, int default_line) {
  return decode_location_lines(location, flags, search_pspace, default_symtab, default_line);
}
inline std::vector<symtab_and_line> decode_line_with_current_source(const char *text, int flags) {
  return decode_spec_at_current_source(text, flags);
}
inline std::vector<symtab_and_line> decode_line_with_last_displayed(const char *text, int flags) {
  return decode_spec_at_last_displayed(text, flags);
}

// Source files: the symtabs a file name names, in every program space or
// the one given.  The first raises when there are none.
std::vector<symtab *> symtabs_for_file_name(const char *name, program_space *search_pspace);
std::vector<symtab *> gather_symtabs_for_file_name(const char *name, program_space *search_pspace);

// Every symbol and minimal symbol of a name, whatever its class.
struct symbol_searcher {
  std::vector<block_symbol> symbols;
  std::vector<bound_minimal_symbol> minimal_symbols;
  void search_all_matching_symbols(const char *name, const language_defn *language,
                                   search_domain domain, std::vector<symtab *> *symtabs,
                                   program_space *search_pspace);
};

// Completion of a line location text and of the options of explicit locations.
void complete_linespec_text(completion_tracker &tracker, const char *text,
                            symbol_name_match_type match_type);
void complete_linespec_function_name(completion_tracker &tracker, const char *text,
                                     symbol_name_match_type match_type, const char *source_file);
void complete_location_label(completion_tracker &tracker, const language_defn *language,
                             const char *source_file, const char *function_name,
                             symbol_name_match_type match_type, const char *label_name);

// The names the location completer calls them by.
inline void complete_linespec(completion_tracker &tracker, const char *text,
                              symbol_name_match_type match_type) {
  complete_linespec_text(tracker, text, match_type);
}
inline void complete_linespec_function(completion_tracker &tracker, const char *text,
                                       symbol_name_match_type match_type, const char *source_file) {
  complete_linespec_function_name(tracker, text, match_type, source_file);
}
void complete_linespec_label(completion_tracker &tracker, const char *source_file,
                             const char *function_name, symbol_name_match_type match_type,
                             const char *label_name);
