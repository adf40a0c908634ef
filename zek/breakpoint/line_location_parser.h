// The line location parser's record, shared by the lexer, the symbol search,
// the parser, the conversion to code positions and completion: the lexer
// fields, the decode state, the parse result and the completion fields.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "zek/breakpoint/line_location.h"
#include "zek/breakpoint/line_location_lexer.h"

enum linespec_completion_kind {
  LINESPEC_COMPLETE_NOTHING = 0,
  LINESPEC_COMPLETE_FUNCTION = 1,
  LINESPEC_COMPLETE_LABEL = 2,
  LINESPEC_COMPLETE_EXPRESSION = 3,
  LINESPEC_COMPLETE_KEYWORD = 4,
};

struct canonical_name_entry {
  std::unique_ptr<char[]> suffix;
  symtab *st = nullptr;
};

struct linespec_state {
  const language_defn *language = nullptr;
  program_space *pspace = nullptr;
  program_space *search_pspace = nullptr;
  symtab *default_symtab = nullptr;
  int default_line = 0;
  bool funfirstline = false;
  bool list_mode = false;
  linespec_result *canonical = nullptr;
  std::vector<canonical_name_entry> canonical_names;
  // (program space, address) pairs this decode produced already.
  std::set<std::pair<program_space *, CORE_ADDR>> addresses;
  bool is_linespec = false;
};

// What a line location or explicit location found.
struct linespec_record {
  explicit_location explicit_loc;
  // A null entry: no file was given.
  std::vector<symtab *> file_symtabs;
  std::vector<block_symbol> function_symbols;
  std::vector<bound_minimal_symbol> minimal_symbols;
  std::vector<block_symbol> labels;
  std::vector<block_symbol> label_functions;
};

struct linespec_lexer_fields {
  const char *saved_start = nullptr;
  const char *stream = nullptr;
  linespec_token current;
  bool quote_enclosed = false;
};

struct linespec_parser {
  linespec_parser(int flags, const language_defn *language, program_space *search_pspace,
                  symtab *default_symtab, int default_line, linespec_result *canonical);

  linespec_lexer_fields lexer;
  linespec_state state;
  linespec_record result;
  linespec_completion_kind complete_what = LINESPEC_COMPLETE_NOTHING;
  const char *completion_word = nullptr;
  int completion_quote_char = 0;
  const char *completion_quote_end = nullptr;
  completion_tracker *completion_tracker_ = nullptr;
};

// Lexer operations on the parser.
linespec_token linespec_lexer_lex_token(linespec_parser *parser);
linespec_token linespec_lexer_consume_token(linespec_parser *parser);
linespec_token linespec_lexer_look_ahead(linespec_parser *parser);
[[noreturn]] void report_unexpected_token(linespec_parser *parser);

// Symbol search.
void find_function_candidates(linespec_state *state, const std::vector<symtab *> &file_symtabs,
                              const char *name, symbol_name_match_type match_type,
                              std::vector<block_symbol> *symbols,
                              std::vector<bound_minimal_symbol> *minimal_symbols);
// Null-free result; LABEL_FUNCTIONS gets the function of each label.
std::vector<block_symbol> find_label_candidates(linespec_state *state,
                                                const std::vector<block_symbol> *functions,
                                                std::vector<block_symbol> *label_functions,
                                                const char *name, bool completion_mode);

// Whether a minimal symbol is a function, with its address.
bool minimal_symbol_is_callable(const bound_minimal_symbol &m, CORE_ADDR *address);
// Program space, then symbol identity: the order functions convert in.
void sort_function_symbols(std::vector<block_symbol> *symbols);

// Parser.
std::vector<symtab_and_line> parse_linespec_text(linespec_parser *parser, const char *text,
                                                 symbol_name_match_type match_type);
void explicit_to_linespec_parts(linespec_state *state, linespec_record *result,
                                const char *source_filename, const char *function_name,
                                symbol_name_match_type match_type, const char *label_name,
                                line_offset line);

[[noreturn]] void report_function_not_found(const char *function, const char *filename);
[[noreturn]] void report_undefined_label(const char *function, const char *label);

// Conversion.
std::vector<symtab_and_line> linespec_to_locations(linespec_state *state, linespec_record *ls);
void append_resolved_location(linespec_state *state, std::vector<symtab_and_line> *result,
                              const symtab_and_line &sal, const char *name, bool literal);
bool record_new_address(linespec_state *state, program_space *pspace, CORE_ADDR address);
std::vector<symtab_and_line> event_location_to_sals(linespec_parser *parser,
                                                    event_location *location);
std::string canonical_full_form(const canonical_name_entry &entry);

// Completion of one component, also used by the parser for "::".
void complete_linespec_part(linespec_parser *parser, completion_tracker &tracker, const char *text,
                            linespec_completion_kind kind, const char *source_file);
void complete_label_names(completion_tracker &tracker, linespec_parser *parser,
                          const char *label_text);

// The program space of a file table.
program_space *symtab_program_space(const symtab *st);
