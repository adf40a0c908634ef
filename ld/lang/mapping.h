// Section mapping: wild statements (a file pattern and section patterns that
// pick input sections for an output section), their scanners and sort
// orders, the table of output section statements by name, and the walk
// that attaches every selected input section to its output section.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "ld/lang/statement_records.h"

enum sort_kind : int {
  sort_none = 0,
  sort_by_name = 1,
  sort_by_alignment = 2,
  sort_by_name_alignment = 3,
  sort_by_alignment_name = 4,
  sort_explicitly_none = 5,
  sort_by_init_priority = 6,
};

// One name of an INPUT_SECTION_FLAGS list, newest first.
struct section_flag_list {
  section_flag_list *next = nullptr;
  const char *name = nullptr;
  bool negated = false;
  bool valid = false;
};

struct section_flag_info {
  uint32_t required = 0;
  uint32_t forbidden = 0;
  section_flag_list *list = nullptr;
  bool evaluated = false;
};

struct wildcard_spec {
  const char *name = nullptr;  // null: every section (or file)
  name_node *exclude_list = nullptr;
  int sorted = sort_none;
  section_flag_info *section_flags = nullptr;
};

struct section_pattern {
  section_pattern *next = nullptr;
  wildcard_spec spec;
};

struct wild_statement;
struct sorted_section_node {
  vof_section *section = nullptr;
  sorted_section_node *left = nullptr;
  sorted_section_node *right = nullptr;
};

using wild_callback = void (*)(wild_statement *, section_pattern *, vof_section *,
                               section_flag_info *, input_statement *, void *);
using wild_scanner = void (*)(wild_statement *, section_pattern *, input_statement *, wild_callback,
                              void *);

// The scanner a wild statement uses (the specialised ones look names up
// instead of matching every section).
enum class wild_scanner_kind : int {
  general,
  one_exact,   // scan_sections_1_exact
  one_prefix,  // scan_sections_1_prefix
  two_one,     // scan_sections_2_1
  three_two,   // scan_sections_3_2
  four_two,    // scan_sections_4_2
};

struct wild_statement : link_statement {
  wild_statement() : link_statement(statement_kind::wild) {}
  const char *filename = nullptr;  // null: every file
  bool filenames_sorted = false;
  section_pattern *section_list = nullptr;  // script order
  bool keep_sections = false;
  statement_list children;
  wild_scanner_kind scanner_kind = wild_scanner_kind::general;
  wild_scanner scanner = nullptr;  // set by the mapping pass from scanner_kind
  section_pattern *handler_data[4] = {};
  sorted_section_node *tree = nullptr;
  section_flag_info *section_flags = nullptr;
};

// Appends a wild statement; PATTERNS arrive newest first (the grammar builds
// them so) and are put back into script order.
wild_statement *lang_new_wild(wildcard_spec *file_spec, section_pattern *patterns, bool keep);

// The output section statement called NAME with CONSTRAINT; made (and
// appended to the current list and to output_section_list) when CREATE.
output_section_statement *output_section_get(const char *name, int constraint, bool create);
output_section_statement *next_same_name_output_section(output_section_statement *statement,
                                                        int constraint);

// The scanner lang_new_wild picks (for tests).
const char *wild_scanner_name(const wild_statement *statement);

// Calls CALLBACK for every input section WILD selects, file by file.
void walk_wild_statement(wild_statement *wild, wild_callback callback, void *data);
// Whether PATTERN (archive, ':', member) accepts INPUT.
bool matches_archive_member(const char *pattern, const input_statement *input);
// Shell-style wildcard match of a whole name: "*", "?", bracket expressions
// (ranges, "!" or "^" negation, "[:class:]") and backslash escapes, compared
// byte by byte.
bool match_glob(const char *pattern, const char *name);
bool match_name(const char *pattern, const char *name);
bool match_prefix_star(const char *pattern, const char *name);

int compare_section(int kind, const vof_section *a, const vof_section *b);
// The priority a .init_array.N / .ctors.N style name encodes; 0 for others.
unsigned long init_priority_of(const char *name);

void make_output_section(output_section_statement *statement, uint32_t flags);
void prepare_expression_sections(expression_tree *tree);
void attach_input_section(statement_list *list, vof_section *section, section_flag_info *flags,
                          output_section_statement *output);
void map_inputs_to_outputs(link_statement *first, const char *target,
                           output_section_statement *output);
void apply_sort_section_option(link_statement *first);
void clear_output_section_maps();
// For an output file section: the statement it belongs to.
output_section_statement *section_user_data(const vof_section *section);
void add_unique_section_name(const char *pattern);
bool is_unique_section(const vof_section *section, const output_section_statement *output);

// The input statement an object file joined the link with, or null.
input_statement *input_of(const vof *file);
// The input statement called NAME if its file is loaded (or it has none).
input_statement *loaded_input_named(const char *name);

// The section mapping's state in a link.
struct mapping_state {
  // Same-name statements in chain order.
  std::unordered_map<std::string, std::vector<output_section_statement *>> output_section_table;
  // Patterns of --unique=SECTION, in the order given.
  std::vector<std::string> unique_section_patterns;
  // Once link orders are built the output sections' map lists hold them.
  bool output_section_maps_cleared = false;
  // The input a wild statement names, loaded when it is not yet: the
  // inputs set it when they are opened; until then a loaded input only.
  input_statement *(*named_input)(const char *name) = loaded_input_named;
};
